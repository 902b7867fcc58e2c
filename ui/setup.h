#pragma once

#include <stdexcept>
#include <string>
#include <variant>

namespace ui {

class Control;
class Form;

// --- The input lines of a script: set, check, select --------------------------------------------

// A set, check or select line for one control: what it does to it.
struct InputStep {
  enum class Kind { Set, Check, Select };
  Kind kind;
  Control* control;
  std::string text;  // Set: the text typed
  bool on = false;   // Check: the state asked for
};

// Why such a line cannot be carried out on its control.
enum class InputFault {
  NotATextBox,      // set on something that takes no typing
  NotACheckBox,     // check on something else
  NotAnOption,      // select on something else
  CheckNeedsOnOff,  // check without on or off
  UnexpectedWords,  // select followed by more words
  Disabled,         // the user could not use the control now
};

// Reads the line `cmd control rest` (cmd one of set, check, select), for the control found.
std::variant<InputStep, InputFault> readInput(const std::string& cmd, Control& control,
                                              const std::string& rest);
// Carries the line out as the user would: types the text, clicks a check box whose state
// differs, clicks the option button.
void applyInput(const InputStep& step);

// --- Set-ups: the state of a window's inputs in a file -------------------------------------------

// Whether the window has inputs a set-up keeps: text boxes (not result boxes), check boxes and
// option buttons.
bool hasInputs(const Form& form);

// A saved or loaded set-up that cannot be carried out; the text says why, for the message box.
class SetupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The set-up of the window as a script that replays it: a comment naming the program, its
// version and the window, `open`, then the choices (check and select, so that whatever they do
// to other controls happens first) and then the texts of the boxes. Controls the user cannot
// use now are left out. A box holding a line break is a SetupError: no line could hold it.
std::string setupScript(const Form& form);

// Writes the set-up to the file; a SetupError when it cannot.
void saveSetup(const Form& form, const std::string& path);

// Reads a set-up file and carries its lines out on the window. Every line is checked first: a
// line that is not for this window or cannot be carried out on it is a SetupError naming the
// line, and the window is left as it was.
void loadSetup(Form& form, const std::string& path);

}  // namespace ui
