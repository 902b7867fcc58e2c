#include "doppler/forms.h"

namespace doppler {

void registerForms(ui::App& app) {
  (void)app;
}

}  // namespace doppler
