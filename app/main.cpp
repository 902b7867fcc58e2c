// Vornel1: experiments on mathematical models of bodies for checking principles of relativity.

#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "app/forms.h"
#include "app/session.h"
#include "core/program.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "ui/driver.h"

namespace {

void usage(std::ostream& out) {
  out << "usage: vornel1                 start the program\n"
         "       vornel1 --script FILE   run the windows from a script (FILE or - for standard "
         "input)\n";
}

bool haveDisplay() {
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* v = std::getenv(var);
    if (v != nullptr && *v != '\0') return true;
  }
  return false;
}

int runScript(int argc, char** argv, const std::string& file) {
  // The screen-less platform, with its options when they are given (a screen of another size
  // or pixel ratio, to look at the windows as they would open there).
  if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen")) qputenv("QT_QPA_PLATFORM", "offscreen");
  app::quietPlatformNotes();
  QApplication qt(argc, argv);
  app::applyLook(qt);

  core::Program program;
  ui::RecordingDialogs dialogs;
  dialogs.sink = [](const std::string& line) { std::cout << line << std::endl; };
  ui::App application(program, dialogs);
  application.picture().keepTexts(true);
  app::registerForms(application);
  application.open("Form1");

  ui::Driver driver(application, dialogs, std::cout);
  if (file == "-") return driver.runScript(std::cin, std::cerr);
  std::ifstream in(file);
  if (!in) {
    std::cerr << "vornel1: cannot read " << file << '\n';
    return 2;
  }
  return driver.runScript(in, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    usage(std::cout);
    return 0;
  }
  if (argc >= 2 && std::strcmp(argv[1], "--script") == 0) {
    if (argc != 3) {
      usage(std::cerr);
      return 2;
    }
    return runScript(argc, argv, argv[2]);
  }
  if (argc >= 2) {
    usage(std::cerr);
    return 2;
  }
  if (!haveDisplay()) {
    std::cerr << "vornel1: there is no display to show the windows on.\n"
                 "Run it under a virtual display, for example:  xvfb-run -a "
              << argv[0]
              << "\n"
                 "or drive the windows without one:  "
              << argv[0] << " --script FILE\n";
    return 1;
  }

  app::quietPlatformNotes();
  QApplication qt(argc, argv);
  app::applyLook(qt);
  core::Program program;
  ui::QtDialogs dialogs;
  ui::App application(program, dialogs);
  application.onAllClosed = [] { QCoreApplication::exit(0); };
  app::registerForms(application);
  application.open("Form1");
  return qt.exec();
}
