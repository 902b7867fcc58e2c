#include "mechanics/forms.h"

#include "mechanics/form13.h"

namespace mechanics {

void registerForms(ui::App& app) {
  app.registerForm("Form13", [](ui::App& a) { return std::make_unique<Form13>(a); });
}

}  // namespace mechanics
