#pragma once

#include <functional>

#include "core/failure.h"
#include "ui/dialogs.h"

namespace ui {

// Runs one phase of a handler (reading the boxes, computing, ...): it starts with clean
// floating-point flags and ends with a check of them. A failure anywhere in it shows the
// phase's message box (or the failure's own, where it brings one) and the phase is abandoned
// where it failed; what it wrote or drew before stays. True when the phase went through.
bool attempt(Dialogs& dialogs, const core::Message& onFailure, const std::function<void()>& fn);

}  // namespace ui
