/*
 * Turns text commands into actions on the live windows, one line at a time. readScriptLine splits
 * a line into command, target, rest and args, and carryOut dispatches on the command. The commands
 * open and close windows, type into and click controls, queue dialog answers, print window state,
 * save images and choose what a plot shows. Anything carryOut cannot do is thrown as ScriptError.
 * run adds a flush and lets the App free closed windows. runScript repeats run over a stream and
 * turns the first error into exit code 2 with the script line number.
 */
#include "ui/driver.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>

#include "core/numtext.h"
#include "ui/app.h"
#include "ui/canvas.h"
#include "ui/form.h"
#include "ui/plot_quantities.h"
#include "ui/plot_window.h"
#include "ui/save_file.h"
#include "ui/script_line.h"
#include "ui/setup.h"

namespace ui {

namespace {

// %.15G gives up to 15 significant digits with trailing zeros dropped and an upper-case exponent,
// e.g. 0.5 -> "0.5" and 1e20 -> "1E+20"; 40 bytes hold the longest such form.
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

// "Text12" -> ("Text", 12): controls are listed Text2 before Text10, as the window numbers them.
std::pair<std::string, long> nameKey(const std::string& name) {
  // d walks back over the trailing digits, so it ends at the length of the name's non-digit
  // prefix.
  std::size_t d = name.size();
  while (d > 0 && name[d - 1] >= '0' && name[d - 1] <= '9') --d;
  const std::string digits = name.substr(d);
  // No digits, or more than 9, give -1, which keeps std::stol within range and sorts an unnumbered
  // name before the numbered ones of the same prefix: "Label" -> ("Label", -1), "Text10" ->
  // ("Text", 10).
  return {name.substr(0, d), digits.empty() || digits.size() > 9 ? -1 : std::stol(digits)};
}

// Flattens to one line and escapes only double quotes, so a"b becomes "a\"b"; backslashes already
// in the text are left as they are.
std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : oneLine(s)) {
    if (c == '"') out += '\\';
    out += c;
  }
  return out + '"';
}

// One line of `list`: name, kind, caption or text, on/off for check boxes and option buttons,
// enabled or disabled, and the caption of a text box's label where it has one.
std::string listing(const std::string& formName, const Control& c) {
  // value starts as the control's own description; only check boxes, option buttons and pictures
  // replace it, and only the first two set state.
  std::string kind, value = c.describe(), state, label;
  if (const auto* box = dynamic_cast<const TextBox*>(&c)) {
    // A text box that is also a ResultBox is reported as result-box; only text boxes carry a
    // label.
    kind = dynamic_cast<const ResultBox*>(&c) != nullptr ? "result-box" : "text-box";
    if (box->label() != nullptr) label = box->label()->text().toStdString();
  } else if (dynamic_cast<const TextArea*>(&c) != nullptr) {
    kind = "text-area";
  } else if (dynamic_cast<const Label*>(&c) != nullptr) {
    kind = "label";
  } else if (dynamic_cast<const Button*>(&c) != nullptr) {
    kind = "button";
  } else if (const auto* check = dynamic_cast<const CheckBox*>(&c)) {
    kind = "check-box";
    value = check->caption();
    state = check->checked() ? " on" : " off";
  } else if (const auto* option = dynamic_cast<const OptionButton*>(&c)) {
    kind = "option";
    value = option->caption();
    state = option->checked() ? " on" : " off";
  } else if (dynamic_cast<const Frame*>(&c) != nullptr) {
    kind = "frame";
  } else if (const auto* pic = dynamic_cast<const PictureBox*>(&c)) {
    kind = "picture";
    // A picture shows its canvas size in pixels, e.g. "320x200".
    value =
        std::to_string(pic->canvas().widthPx()) + "x" + std::to_string(pic->canvas().heightPx());
  } else {
    kind = "control";
  }
  // e.g. Form1.Check1 check-box "Show" on enabled, with label "..." added for a captioned text
  // box.
  std::string line = formName + "." + c.name() + " " + kind + " " + quoted(value) + state +
                     (c.isEnabled() ? " enabled" : " disabled");
  if (!label.empty()) line += " label " + quoted(label);
  return line;
}

}  // namespace

// Holds references only: the app, dialogs and stream must outlive the driver.
Driver::Driver(App& app, RecordingDialogs& dialogs, std::ostream& out)
    : app_(app), dialogs_(dialogs), out_(out) {}

void Driver::run(const std::string& rawLine) {
  // out_ is flushed here only on success; runScript flushes after a ScriptError escapes.
  carryOut(rawLine);
  out_.flush();
  // Between two lines no handler runs: the windows closed meanwhile can go.
  app_.freeClosed();
}

void Driver::carryOut(const std::string& rawLine) {
  const std::optional<ScriptLine> line = readScriptLine(rawLine);
  // A line that readScriptLine yields nothing for is skipped with no output and no error.
  if (!line) return;
  const auto& [cmd, target, rest, args] = *line;

  auto formOf = [&](const std::string& name) -> Form& {
    if (name.empty()) throw ScriptError(cmd + " needs a window");
    Form* f = app_.find(name);
    if (f == nullptr) throw ScriptError("window " + name + " is not open");
    return *f;
  };
  // The target must be dotted, Window.Control; a bare window name is rejected before any lookup.
  auto controlOf = [&](const std::string& tgt) -> Control& {
    const ScriptTarget to = splitTarget(tgt);
    if (to.control.empty()) throw ScriptError("expected Window.Control, got \"" + tgt + "\"");
    Control* c = formOf(to.form).find(to.control);
    if (c == nullptr) throw ScriptError("window " + to.form + " has no control " + to.control);
    return *c;
  };
  // A control the user could use: a disabled one takes no clicks and no typing.
  auto requireEnabled = [&](const Control& c) {
    if (!c.isEnabled()) throw ScriptError(target + " is disabled");
  };
  auto expectNoRest = [&] {
    if (!rest.empty()) throw ScriptError("unexpected \"" + rest + "\"");
  };

  if (cmd == "open") {
    expectNoRest();
    // Checked first, so an unknown name gives a script error instead of reaching App::open.
    if (!app_.canOpen(target)) throw ScriptError("no window " + target + " to open");
    app_.open(target);
  } else if (cmd == "set" || cmd == "check" || cmd == "select") {
    // readInput decides whether the command fits the control and its words; each InputFault
    // becomes a message, and only a valid InputStep reaches applyInput.
    const auto step = readInput(cmd, controlOf(target), rest);
    if (const auto* fault = std::get_if<InputFault>(&step)) {
      switch (*fault) {
        case InputFault::NotATextBox:
          throw ScriptError(target + " is not a text box");
        case InputFault::NotACheckBox:
          throw ScriptError(target + " is not a check box");
        case InputFault::NotAnOption:
          throw ScriptError(target + " is not an option button");
        case InputFault::CheckNeedsOnOff:
          throw ScriptError("check takes on or off");
        case InputFault::UnexpectedWords:
          throw ScriptError("unexpected \"" + rest + "\"");
        case InputFault::Disabled:
          throw ScriptError(target + " is disabled");
      }
    }
    applyInput(std::get<InputStep>(step));
  } else if (cmd == "click") {
    Control& c = controlOf(target);
    if (auto* pic = dynamic_cast<PictureBox*>(&c)) {
      // A press on a drawing area at a pixel, "X Y".
      std::istringstream at(rest);
      std::string x, y, more;
      at >> x >> y >> more;
      double px = 0, py = 0;
      try {
        // Both numbers sit in one try, so a failure in either gives the same message.
        px = core::parseNumber(x);
        py = core::parseNumber(y);
      } catch (const core::Failure&) {
        throw ScriptError("click on a drawing area takes the pixel pressed: X Y");
      }
      // The extra word is rejected only after both numbers parse, and enabledness is checked last,
      // so syntax errors are reported first.
      if (!more.empty()) throw ScriptError("unexpected \"" + more + "\"");
      requireEnabled(c);
      pic->press(px, py);
      return;
    }
    expectNoRest();
    // Every other control must be Pressable and takes no further words.
    auto* pressable = dynamic_cast<Pressable*>(&c);
    if (pressable == nullptr) throw ScriptError(target + " is not a button");
    requireEnabled(c);
    pressable->click();
  } else if (cmd == "answer") {
    expectNoRest();
    if (target != "yes" && target != "no") throw ScriptError("answer takes yes or no");
    // Nothing is answered now: the answer is stored with the recording dialogs.
    dialogs_.queueAnswer(target == "yes");
  } else if (cmd == "stop-after") {
    expectNoRest();
    int n = 0;
    try {
      n = core::parseCount(target);
    } catch (const core::Failure&) {
      // A non-number is mapped to 0 so it shares the "from 1 on" message with counts below 1.
      n = 0;
    }
    if (n < 1) throw ScriptError("stop-after takes a whole number from 1 on");
    app_.stopAfter(n);
  } else if (cmd == "record") {
    // From the next run on, a CSV row for every output cycle of the running window.
    if (args.empty()) throw ScriptError("record needs a file name, or off");
    // The word off is taken as the command to stop, never as a file name.
    if (args == "off") {
      app_.stopRecording();
    } else if (!app_.startRecording(args)) {
      throw ScriptError("cannot write " + args);
    }
  } else if (cmd == "print") {
    expectNoRest();
    // Everything is looked up before a word is written: a bad target leaves no half line.
    const ScriptTarget to = splitTarget(target);
    // A dotted target prints the control's description on one line; a bare one prints the window
    // title.
    const std::string value = to.dotted ? oneLine(controlOf(target).describe())
                                        : formOf(to.form).windowTitle().toStdString();
    out_ << target << " = " << value << '\n';
  } else if (cmd == "geometry") {
    // Where a window's frame (title bar included, where the platform draws one) or a control
    // stands on the screen, in the screen's logical pixels.
    expectNoRest();
    QRect r;
    if (splitTarget(target).dotted) {
      const QWidget* w = controlOf(target).widget();
      // A control's origin mapped to screen coordinates plus its own size; windows use the frame
      // geometry instead.
      r = QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    } else {
      r = formOf(target).frameGeometry();
    }
    out_ << target << " geometry " << r.x() << ' ' << r.y() << ' ' << r.width() << ' ' << r.height()
         << '\n';
  } else if (cmd == "list") {
    expectNoRest();
    if (splitTarget(target).dotted)
      throw ScriptError("list takes a window, not \"" + target + "\"");
    const Form& form = formOf(target);
    std::vector<Control*> all = form.controls();
    // Sorting by nameKey puts Text2 before Text10, since (Text, 2) < (Text, 10); stable_sort keeps
    // the form's order for equal keys.
    std::stable_sort(all.begin(), all.end(), [](const Control* a, const Control* b) {
      return nameKey(a->name()) < nameKey(b->name());
    });
    std::string lines = target + " window " + quoted(form.windowTitle().toStdString()) + '\n';
    for (const Control* c : all) lines += listing(target, *c) + '\n';
    out_ << lines;
  } else if (cmd == "save-canvas") {
    const std::string& path = args;
    if (path.empty()) throw ScriptError("save-canvas needs a file name");
    if (!isPictureFileName(path)) {
      throw ScriptError("save-canvas writes .png or .bmp files only, not \"" + path + "\"");
    }
    // Writes the app's main picture, not a picture box of any window.
    if (!app_.picture().save(path)) throw ScriptError("cannot write " + path);
  } else if (cmd == "save-window") {
    // The window as it is drawn now, frame contents only, at the screen's pixel ratio.
    const std::string path = trimmed(rest);
    if (path.empty()) throw ScriptError("save-window needs a window and a file name");
    Form& form = formOf(target);
    core::FpFlagsKeeper keep;
    if (!saveImage(form.grab().toImage(), path)) throw ScriptError("cannot write " + path);
  } else if (cmd == "plot") {
    // plot FormN.TextA [FormN.TextB ...] [vs FormN.TextC]: what the window's plot shows from
    // the next output cycle on.
    std::istringstream words(args);
    std::vector<std::string> up;
    std::string word, across, window;
    bool vs = false;
    // Only the first vs switches to the box across; a second vs is taken as a box name and fails
    // the lookup below.
    while (words >> word) {
      if (word == "vs" && !vs) {
        vs = true;
        continue;
      }
      if (vs && !across.empty()) throw ScriptError("plot takes one box after vs");
      const ScriptTarget to = splitTarget(word);
      // The first box fixes the window, and every later box, including the one after vs, must
      // belong to it.
      if (window.empty()) window = to.form;
      if (to.form != window) throw ScriptError("plot takes boxes of one window");
      if (!dynamic_cast<ResultBox*>(&controlOf(word))) {
        throw ScriptError(word + " is not a result box");
      }
      (vs ? across : up.emplace_back()) = to.control;
    }
    if (up.empty()) throw ScriptError("plot needs Window.Box [...] [vs Window.Box]");
    if (vs && across.empty()) throw ScriptError("plot needs a box after vs");
    Form& form = formOf(window);
    if (!plotsRuns(window)) throw ScriptError("window " + window + " makes no runs to plot");
    // All boxes are checked before the plot window is opened, so a bad box opens nothing.
    PlotWindow::open(form).choose(up, across);
  } else if (cmd == "save-plot") {
    const std::string path = trimmed(rest);
    if (path.empty()) throw ScriptError("save-plot needs a window and a file name");
    Form& form = formOf(target);
    if (form.plot() == nullptr) throw ScriptError("window " + target + " has no plot");
    // saveTo returns a message only on failure.
    if (const auto failure = form.plot()->saveTo(path)) throw ScriptError(*failure);
  } else if (cmd == "texts") {
    expectNoRest();
    // Without a target, lists the texts of the app's main picture; with one, the texts of that
    // picture box's canvas.
    Canvas* canvas = &app_.picture();
    if (!target.empty()) {
      auto* pic = dynamic_cast<PictureBox*>(&controlOf(target));
      if (pic == nullptr) throw ScriptError(target + " is not a drawing area");
      canvas = &pic->canvas();
    }
    std::string lines;
    for (const DrawnText& dt : canvas->texts()) {
      lines +=
          "text (" + coordinate(dt.x) + ", " + coordinate(dt.y) + ") " + oneLine(dt.text) + '\n';
    }
    out_ << lines;
  } else if (cmd == "help") {
    // As F1 in the window: the help opens at the window's page.
    expectNoRest();
    Form& form = formOf(target);
    form.handle([&form] { form.showHelp(); });
  } else if (cmd == "close") {
    expectNoRest();
    // The window is only asked to close here; run frees it after this line.
    formOf(target).closeBox();
  } else {
    throw ScriptError("unknown command \"" + cmd + "\"");
  }
}

int Driver::runScript(std::istream& in, std::ostream& err) {
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counts every line read, including those readScriptLine skips, so the number matches the line
    // in the file.
    ++number;
    try {
      run(line);
    } catch (const ScriptError& e) {
      // Output written before the failing line is flushed first, so it precedes the error when
      // both streams share a terminal.
      out_.flush();
      err << "script line " << number << ": " << e.what() << '\n';
      return 2;
    }
    // "Выход", or the last window closed: the program has ended.
    if (!app_.anyOpen()) return 0;
  }
  // bad() tells a read failure apart from the plain end of input that also ends the loop.
  if (in.bad()) {
    err << "script: reading stopped after line " << number << '\n';
    return 2;
  }
  return 0;
}

}  // namespace ui
