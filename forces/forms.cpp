/*
 * Registers a factory for each of the two windows, under the names by which the application opens
 * and finds them.
 */
#include "forces/forms.h"

#include "forces/form12.h"
#include "forces/form3.h"

namespace forces {

void registerForms(ui::App& app) {
  app.registerForm("Form12", [](ui::App& a) { return std::make_unique<Form12>(a); });
  app.registerForm("Form3", [](ui::App& a) { return std::make_unique<Form3>(a); });
}

}  // namespace forces
