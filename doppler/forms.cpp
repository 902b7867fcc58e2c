/*
 * Registers the four doppler windows with the app under their names. Each comes with a factory
 * that builds a fresh form, so app.open and app.find can reach them by name.
 */
#include "doppler/forms.h"

#include "doppler/form11.h"
#include "doppler/form4.h"
#include "doppler/form7.h"
#include "doppler/form9.h"

namespace doppler {

void registerForms(ui::App& app) {
  app.registerForm("Form11", [](ui::App& a) { return std::make_unique<Form11>(a); });
  app.registerForm("Form7", [](ui::App& a) { return std::make_unique<Form7>(a); });
  app.registerForm("Form9", [](ui::App& a) { return std::make_unique<Form9>(a); });
  app.registerForm("Form4", [](ui::App& a) { return std::make_unique<Form4>(a); });
}

}  // namespace doppler
