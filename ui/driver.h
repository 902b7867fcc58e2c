#pragma once

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>

namespace ui {

class App;
class RecordingDialogs;

// A script line the driver cannot carry out: an unknown command, window or control.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Drives the real windows from text commands, one per line (script mode and the end-to-end
// tests). Message boxes are printed instead of shown.
class Driver {
 public:
  Driver(App& app, RecordingDialogs& dialogs, std::ostream& out);

  // Carries out one line; throws ScriptError when it cannot.
  void run(const std::string& line);
  // Carries out a whole script. Returns the process exit code: 0, or 2 after a line that
  // could not be carried out (reported on err with its line number).
  int runScript(std::istream& in, std::ostream& err);

 private:
  void carryOut(const std::string& line);

  App& app_;
  RecordingDialogs& dialogs_;
  std::ostream& out_;
};

}  // namespace ui
