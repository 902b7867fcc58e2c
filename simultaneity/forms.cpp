/*
 * Registers the name "Form10" with a factory that builds a new Form10 for each call.
 */
#include "simultaneity/forms.h"

#include <memory>

#include "simultaneity/form10.h"

namespace simultaneity {

void registerForms(ui::App& app) {
  app.registerForm("Form10", [](ui::App& a) { return std::make_unique<Form10>(a); });
}

}  // namespace simultaneity
