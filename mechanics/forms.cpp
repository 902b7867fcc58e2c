#include "mechanics/forms.h"

namespace mechanics {

void registerForms(ui::App& app) {
  (void)app;
}

}  // namespace mechanics
