// Vornel1: experiments on mathematical models of bodies for checking principles of relativity.

#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <tuple>
#include <vector>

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

void howToRunAnyway(std::ostream& out, const char* program) {
  out << "Run it under a virtual display, for example:  xvfb-run -a " << program
      << "\n"
         "or drive the windows without one:  "
      << program << " --script FILE\n";
}

// The toolkit ends the process with an abort (and a core dump) when the display it is given
// cannot be opened, a stale DISPLAY after ssh for one. While the application object is built,
// its notes are held back and a fatal message is taken as that: the program says so plainly,
// with the toolkit's first note as the reason, and ends with code 1.
QtMessageHandler toolkitHandler = nullptr;
const char* programName = "vornel1";
std::vector<std::tuple<QtMsgType, QString>> heldNotes;

void startupHandler(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type != QtFatalMsg) {
    heldNotes.emplace_back(type, text);
    return;
  }
  const char* display = std::getenv("DISPLAY");
  std::cerr << "vornel1: no display could be opened"
            << (display != nullptr && *display != '\0' ? std::string(" (DISPLAY=") + display + ")"
                                                       : std::string())
            << ", so the windows cannot be shown";
  const QString reason = heldNotes.empty() ? text : std::get<1>(heldNotes.front());
  std::cerr << ": " << reason.section('\n', 0, 0).toStdString() << "\n";
  howToRunAnyway(std::cerr, programName);
  std::cerr.flush();
  std::_Exit(1);
}

// Passes the notes held while starting on to where they go.
void releaseHeldNotes() {
  for (const auto& [type, text] : heldNotes) {
    if (toolkitHandler != nullptr) toolkitHandler(type, QMessageLogContext(), text);
  }
  heldNotes.clear();
}

bool haveDisplay() {
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* v = std::getenv(var);
    if (v != nullptr && *v != '\0') return true;
  }
  return false;
}

int runScript(int argc, char** argv, const std::string& file) {
  // The script is opened before anything else starts: a folder or a file that cannot be read
  // ends here, with the code of a script that cannot be carried out.
  std::ifstream script;
  if (file != "-") {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
      std::cerr << "vornel1: " << file << " is a folder, not a script\n";
      return 2;
    }
    script.open(file);
    if (!script) {
      std::cerr << "vornel1: cannot read " << file << '\n';
      return 2;
    }
  }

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
  return driver.runScript(file == "-" ? std::cin : script, std::cerr);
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
  programName = argv[0];
  if (!haveDisplay()) {
    std::cerr << "vornel1: there is no display to show the windows on.\n";
    howToRunAnyway(std::cerr, programName);
    return 1;
  }

  app::quietPlatformNotes();
  toolkitHandler = qInstallMessageHandler(startupHandler);
  QApplication qt(argc, argv);
  qInstallMessageHandler(toolkitHandler);
  releaseHeldNotes();
  app::applyLook(qt);
  core::Program program;
  ui::QtDialogs dialogs;
  ui::App application(program, dialogs);
  application.onAllClosed = [] { QCoreApplication::exit(0); };
  app::registerForms(application);
  application.open("Form1");
  return qt.exec();
}
