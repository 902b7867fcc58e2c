#include "doppler/forms.h"

#include "doppler/form11.h"
#include "doppler/form7.h"

namespace doppler {

void registerForms(ui::App& app) {
  app.registerForm("Form11", [](ui::App& a) { return std::make_unique<Form11>(a); });
  app.registerForm("Form7", [](ui::App& a) { return std::make_unique<Form7>(a); });
}

}  // namespace doppler
