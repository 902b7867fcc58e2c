// Vornel1: experiments on mathematical models of bodies for checking principles of relativity.

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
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

// The README that documents the program: the installed one beside the program, or, run from
// its build, the one of its sources; empty when there is neither.
std::filesystem::path readme() {
  std::vector<std::filesystem::path> candidates;
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) candidates.push_back(program.parent_path() / VORNEL_DOC_FROM_BIN / "README.md");
  candidates.push_back(std::filesystem::path(VORNEL_SOURCE_DIR) / "README.md");
  for (const std::filesystem::path& p : candidates) {
    if (std::filesystem::is_regular_file(p, ec)) return p.lexically_normal();
  }
  return {};
}

void usage(std::ostream& out) {
  const std::filesystem::path doc = readme();
  out << "usage: vornel1                 start the program\n"
         "       vornel1 --script FILE   run the windows from a script (FILE or - for standard "
         "input)\n"
         "       vornel1 --lang ru|en    the language of the interface (and of a script's "
         "messages)\n"
         "       vornel1 --version       print the version\n"
         "       vornel1 --help          print this help\n"
         "\n"
         "Vornel1 checks principles of relativity on small mathematical models of bodies.\n"
         "The script commands are listed in "
      << (doc.empty() ? std::string("the README") : doc.string()) << ".\n";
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

int runScript(int argc, char** argv, const std::string& file, const QString& language) {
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
  // A script's messages are Russian unless another language is asked for, so that what a
  // script printed yesterday it prints today.
  app::setInterfaceLanguage(language.isEmpty() ? QStringLiteral("ru") : language);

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
  // The command line is read before any toolkit object exists: a wrong option ends the
  // program with its usage even where no display could ever be opened.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help({"h", "help"}, "print this help");
  const QCommandLineOption version({"v", "version"}, "print the version");
  const QCommandLineOption script({"s", "script"}, "run the windows from a script", "FILE");
  const QCommandLineOption lang({"l", "lang"}, "the language of the interface", "ru|en");
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(script);
  parser.addOption(lang);
  const bool parsed = parser.parse(arguments);
  // The languages the program speaks are known before the toolkit starts: they are built in.
  const QString language = parsed ? parser.value(lang) : QString();
  const bool languageKnown = language.isEmpty() || app::interfaceLanguages().contains(language);
  if (!parsed || !parser.positionalArguments().isEmpty() || parser.values(script).size() > 1 ||
      parser.values(lang).size() > 1 || !languageKnown) {
    if (!parser.errorText().isEmpty()) {
      std::cerr << "vornel1: " << parser.errorText().toStdString() << '\n';
    } else if (!languageKnown) {
      std::cerr << "vornel1: no interface in the language \"" << language.toStdString()
                << "\"; it speaks " << app::interfaceLanguages().join(", ").toStdString() << '\n';
    }
    usage(std::cerr);
    return 2;
  }
  if (parser.isSet(help)) {
    usage(std::cout);
    return 0;
  }
  if (parser.isSet(version)) {
    std::cout << "vornel1 " << VORNEL_VERSION << '\n';
    return 0;
  }
  if (parser.isSet(script)) {
    return runScript(argc, argv, parser.value(script).toLocal8Bit().toStdString(), language);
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
  // The interface speaks the language chosen, Russian unless the user or the desktop asks for
  // another the program speaks, and so do the toolkit's own dialogs within it.
  app::setInterfaceLanguage(language.isEmpty() ? app::startingLanguage() : language);
  // Where the program is installed, its windows carry its icon and the desktop pairs them with
  // its entry.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.vornel.Vornel1"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.vornel.Vornel1")));
  core::Program program;
  ui::QtDialogs dialogs;
  ui::App application(program, dialogs);
  application.onAllClosed = [] { QCoreApplication::exit(0); };
  app::registerForms(application);
  application.open("Form1");
  return qt.exec();
}
