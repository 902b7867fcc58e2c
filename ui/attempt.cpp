/*
 * Clears the floating-point flags, runs the phase, checks the flags, and turns a thrown
 * core::Failure into a message box and false.
 */
#include "ui/attempt.h"

namespace ui {

bool attempt(Dialogs& dialogs, const core::Message& onFailure, const std::function<void()>& fn) {
  core::clearFpFlags();
  try {
    fn();
    core::checkFp("phase");
    return true;
  } catch (const core::Failure& f) {
    dialogs.message(f.message() ? *f.message() : onFailure);
    return false;
  }
}

}  // namespace ui
