#include "ui/driver.h"

#include <QPixmap>
#include <cstdio>
#include <sstream>

#include "core/numtext.h"
#include "ui/app.h"
#include "ui/form.h"

namespace ui {

namespace {

std::string trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Splits "Form8.Text27" into window and control.
std::pair<std::string, std::string> splitTarget(const std::string& target) {
  const auto dot = target.find('.');
  if (dot == std::string::npos) return {target, {}};
  return {target.substr(0, dot), target.substr(dot + 1)};
}

std::string coordinate(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15G", v);
  std::string s = buf;
  // The C library may write a decimal comma under some locales; the script output uses points.
  for (char& c : s) {
    if (c == ',') c = '.';
  }
  return s;
}

}  // namespace

Driver::Driver(App& app, RecordingDialogs& dialogs, std::ostream& out)
    : app_(app), dialogs_(dialogs), out_(out) {}

void Driver::run(const std::string& rawLine) {
  std::string line = rawLine;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const std::string t = trimmed(line);
  if (t.empty() || t.front() == '#') return;

  // The command, its first argument, and the rest of the line after that argument.
  const auto lead = line.find_first_not_of(" \t");
  const auto cmdEnd = line.find(' ', lead);
  const std::string cmd =
      line.substr(lead, cmdEnd == std::string::npos ? std::string::npos : cmdEnd - lead);
  std::string args = cmdEnd == std::string::npos ? std::string() : line.substr(cmdEnd + 1);
  const auto argEnd = args.find(' ');
  const std::string target = trimmed(args.substr(0, argEnd));
  const std::string rest = argEnd == std::string::npos ? std::string() : args.substr(argEnd + 1);

  auto formOf = [&](const std::string& name) -> Form& {
    Form* f = app_.find(name);
    if (f == nullptr) throw ScriptError("window " + name + " is not open");
    return *f;
  };
  auto controlOf = [&](const std::string& tgt) -> Control& {
    const auto [formName, controlName] = splitTarget(tgt);
    if (controlName.empty()) throw ScriptError("expected Window.Control, got \"" + tgt + "\"");
    Control* c = formOf(formName).find(controlName);
    if (c == nullptr) throw ScriptError("window " + formName + " has no control " + controlName);
    return *c;
  };
  auto expectNoRest = [&] {
    if (!trimmed(rest).empty()) throw ScriptError("unexpected \"" + trimmed(rest) + "\"");
  };

  if (cmd == "open") {
    expectNoRest();
    if (!app_.canOpen(target)) throw ScriptError("no window " + target + " to open");
    app_.open(target);
  } else if (cmd == "set") {
    Control& c = controlOf(target);
    if (auto* box = dynamic_cast<TextBox*>(&c)) {
      box->setText(rest);
    } else if (auto* area = dynamic_cast<TextArea*>(&c)) {
      area->setText(rest);
    } else {
      throw ScriptError(target + " is not a text box");
    }
  } else if (cmd == "check") {
    auto* box = dynamic_cast<CheckBox*>(&controlOf(target));
    if (box == nullptr) throw ScriptError(target + " is not a check box");
    const std::string state = trimmed(rest);
    if (state != "on" && state != "off") throw ScriptError("check takes on or off");
    if (box->checked() != (state == "on")) box->click();
  } else if (cmd == "select") {
    expectNoRest();
    auto* option = dynamic_cast<OptionButton*>(&controlOf(target));
    if (option == nullptr) throw ScriptError(target + " is not an option button");
    option->click();
  } else if (cmd == "click") {
    expectNoRest();
    auto* button = dynamic_cast<Button*>(&controlOf(target));
    if (button == nullptr) throw ScriptError(target + " is not a button");
    if (!button->isEnabled()) throw ScriptError(target + " is disabled");
    button->click();
  } else if (cmd == "answer") {
    expectNoRest();
    if (target != "yes" && target != "no") throw ScriptError("answer takes yes or no");
    dialogs_.queueAnswer(target == "yes");
  } else if (cmd == "stop-after") {
    expectNoRest();
    int n = 0;
    try {
      n = core::parseCount(target);
    } catch (const core::Failure&) {
      n = 0;
    }
    if (n < 1) throw ScriptError("stop-after takes a whole number from 1 on");
    app_.stopAfter(n);
  } else if (cmd == "print") {
    expectNoRest();
    const auto [formName, controlName] = splitTarget(target);
    if (controlName.empty()) {
      out_ << target << " = " << formOf(formName).windowTitle().toStdString() << '\n';
    } else {
      out_ << target << " = " << oneLine(controlOf(target).describe()) << '\n';
    }
  } else if (cmd == "save-canvas") {
    const std::string path = trimmed(args);
    if (path.empty()) throw ScriptError("save-canvas needs a file name");
    if (!app_.picture().save(path)) throw ScriptError("cannot write " + path);
  } else if (cmd == "save-window") {
    // The window as it is drawn now, frame contents only, at the screen's pixel ratio.
    const std::string path = trimmed(rest);
    if (path.empty()) throw ScriptError("save-window needs a window and a file name");
    Form& form = formOf(target);
    core::FpFlagsKeeper keep;
    if (!form.grab().save(QString::fromStdString(path))) throw ScriptError("cannot write " + path);
  } else if (cmd == "texts") {
    expectNoRest();
    Canvas* canvas = &app_.picture();
    if (!target.empty()) {
      auto* pic = dynamic_cast<PictureBox*>(&controlOf(target));
      if (pic == nullptr) throw ScriptError(target + " is not a drawing area");
      canvas = &pic->canvas();
    }
    for (const DrawnText& t : canvas->texts()) {
      out_ << "text (" << coordinate(t.x) << ", " << coordinate(t.y) << ") " << oneLine(t.text)
           << '\n';
    }
  } else if (cmd == "close") {
    expectNoRest();
    formOf(target).closeBox();
  } else {
    throw ScriptError("unknown command \"" + cmd + "\"");
  }
  out_.flush();
}

int Driver::runScript(std::istream& in, std::ostream& err) {
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    try {
      run(line);
    } catch (const ScriptError& e) {
      out_.flush();
      err << "script line " << number << ": " << e.what() << '\n';
      return 2;
    }
    // "Выход", or the last window closed: the program has ended.
    if (!app_.anyOpen()) return 0;
  }
  return 0;
}

}  // namespace ui
