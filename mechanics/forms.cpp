/*
 * Registers the three mechanics windows with the application, each under its name with a factory
 * that builds a new form for the given ui::App.
 */
#include "mechanics/forms.h"

#include "mechanics/form13.h"
#include "mechanics/form5.h"
#include "mechanics/form6.h"

namespace mechanics {

void registerForms(ui::App& app) {
  app.registerForm("Form5", [](ui::App& a) { return std::make_unique<Form5>(a); });
  app.registerForm("Form6", [](ui::App& a) { return std::make_unique<Form6>(a); });
  app.registerForm("Form13", [](ui::App& a) { return std::make_unique<Form13>(a); });
}

}  // namespace mechanics
