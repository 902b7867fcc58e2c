#pragma once

#include "core/program.h"
#include "ui/app.h"
#include "ui/form.h"

namespace mechanics {

// What "Продолжить" of the box and the accelerator windows reads before the run goes on: the
// steps between outputs and the integration step from the window's own boxes, then the time and
// length scales from the main window. A box that is no number fails the reading there, the
// values read before it kept.
void readContinueInputs(core::Program& P, ui::App& app, const ui::TextBox& steps,
                        const ui::TextBox& dt);

}  // namespace mechanics
