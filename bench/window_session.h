#pragma once

#include <sstream>
#include <string>

#include "app/forms.h"
#include "core/program.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "ui/driver.h"

// The program with its main window and one experiment window open, as a user has them, driven
// as script mode drives it.
struct WindowSession {
  explicit WindowSession(const std::string& window) {
    app::registerForms(app);
    app.open("Form1");
    app.open(window);
  }
  void run(const std::string& line) { driver.run(line); }

  core::Program P;
  ui::RecordingDialogs dialogs;
  ui::App app{P, dialogs};
  std::ostringstream out;
  ui::Driver driver{app, dialogs, out};
};
