#include "simultaneity/forms.h"

namespace simultaneity {

void registerForms(ui::App& app) {
  (void)app;
}

}  // namespace simultaneity
