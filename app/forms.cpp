/*
 * Registers a factory for each window under its name, so the application builds a window only when
 * it is opened. It also routes help requests to the help window's page for the asking window.
 */
#include "app/forms.h"

#include "app/form1.h"
#include "app/form2.h"
#include "app/help.h"
#include "doppler/forms.h"
#include "forces/forms.h"
#include "mechanics/forms.h"
#include "retard/form8.h"
#include "simultaneity/forms.h"

namespace app {

namespace {

template <class F>
void add(ui::App& app, const char* name) {
  app.registerForm(name, [](ui::App& a) { return std::make_unique<F>(a); });
}

}  // namespace

void registerForms(ui::App& app) {
  add<Form1>(app, "Form1");
  add<Form2>(app, "Form2");
  add<HelpWindow>(app, "Help");
  // The hook keeps a reference to app, so the application must outlive any call to onHelp.
  app.onHelp = [&app](const std::string& formName) { showHelp(app, formName); };
  add<retard::Form8>(app, "Form8");
  simultaneity::registerForms(app);
  doppler::registerForms(app);
  mechanics::registerForms(app);
  forces::registerForms(app);
}

}  // namespace app
