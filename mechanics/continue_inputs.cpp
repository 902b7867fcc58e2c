#include "mechanics/continue_inputs.h"

#include "app/form1.h"

namespace mechanics {

void readContinueInputs(core::Program& P, ui::App& app, const ui::TextBox& steps,
                        const ui::TextBox& dt) {
  P.NC0 = steps.count();
  P.dt = dt.value();
  app::Form1& f1 = app::mainForm(app);
  P.MT = f1.Text18.value();
  P.ML = f1.Text19.value();
}

}  // namespace mechanics
