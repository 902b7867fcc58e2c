/*
 * Refreshes the run's steps between outputs, integration step, and time and length scales before a
 * run resumes.
 */
#include "mechanics/continue_inputs.h"

#include "app/run_control.h"

namespace mechanics {

void readContinueInputs(core::Program& P, ui::App& app, const ui::TextBox& steps,
                        const ui::TextBox& dt) {
  app::readSteps(P, steps);
  P.dt = dt.value();
  app::readScales(P, app, {app::Scale::MT, app::Scale::ML});
}

}  // namespace mechanics
