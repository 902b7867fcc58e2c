/*
 * Sets up the window tests: the constructor opens the main window unshown, with the drawing area
 * keeping texts and recording what it draws. `run` hands script lines to the driver, and `text`
 * and `number` read a control back through its `print` output. The take methods return what was
 * recorded and then forget it.
 */
#include "support/window_test.h"

#include "app/forms.h"
#include "core/numtext.h"
#include "ui/form.h"

namespace testsupport {

WindowTest::WindowTest() {
  // With this false, `open` never places or shows a window.
  app.showWindows = false;
  app.picture().keepTexts(true);
  app.picture().recordOps(true);
  app::registerForms(app);
  app.open("Form1");
}

WindowTest::~WindowTest() = default;

void WindowTest::run(std::initializer_list<std::string> lines) {
  for (const std::string& line : lines) {
    try {
      driver.run(line);
    } catch (const ui::ScriptError& e) {
      ADD_FAILURE() << "script line \"" << line << "\": " << e.what();
    }
  }
}

std::string WindowTest::text(const std::string& target) {
  // Emptied first, so only this `print` line is read.
  out.str("");
  run({"print " + target});
  std::string line = out.str();
  out.str("");
  const std::string head = target + " = ";
  // `rfind` at position 0 tests whether the output begins with "target = ".
  if (line.rfind(head, 0) != 0) {
    ADD_FAILURE() << "unexpected output: " << line;
    return {};
  }
  line = line.substr(head.size());
  if (!line.empty() && line.back() == '\n') line.pop_back();
  return line;
}

double WindowTest::number(const std::string& target) {
  const std::string t = text(target);
  try {
    return core::parseNumber(t);
  } catch (const core::Failure&) {
    ADD_FAILURE() << target << " shows \"" << t << "\", not a number";
    return 0;
  }
}

std::vector<core::Message> WindowTest::takeMessages() {
  std::vector<core::Message> m = dialogs.messages();
  dialogs.clear();
  return m;
}

std::vector<ui::DrawOp> WindowTest::takeOps() {
  std::vector<ui::DrawOp> ops = app.picture().ops();
  app.picture().clearOps();
  return ops;
}

std::vector<ui::DrawOp> WindowTest::only(const std::vector<ui::DrawOp>& ops, ui::DrawOp::Kind kind,
                                         std::optional<ui::Color> color) {
  std::vector<ui::DrawOp> out;
  for (const ui::DrawOp& op : ops) {
    // With no colour given, figures of the kind match in every colour.
    if (op.kind == kind && (!color || op.color == *color)) out.push_back(op);
  }
  return out;
}

}  // namespace testsupport
