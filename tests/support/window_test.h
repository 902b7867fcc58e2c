#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/program.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "ui/driver.h"

namespace testsupport {

// A program with its main window open, driven as script mode drives it: message boxes are
// recorded, the drawing area records what is drawn.
class WindowTest : public ::testing::Test {
 protected:
  WindowTest();
  ~WindowTest() override;

  // Carries out script lines; a line the driver refuses fails the test.
  void run(std::initializer_list<std::string> lines);
  // The text a control shows (what `print` prints after " = ").
  std::string text(const std::string& target);
  // That text read as a number.
  double number(const std::string& target);
  // The message boxes shown since the last call, and forgets them.
  std::vector<core::Message> takeMessages();
  // What the drawing area recorded since the last call, and forgets it.
  std::vector<ui::DrawOp> takeOps();
  // The figures of one kind among `ops`, and of one colour where it is given.
  static std::vector<ui::DrawOp> only(const std::vector<ui::DrawOp>& ops, ui::DrawOp::Kind kind,
                                      std::optional<ui::Color> color = std::nullopt);
  // The messages expected, in the form takeMessages() gives them.
  static std::vector<core::Message> messages(std::initializer_list<core::Message> m) { return m; }

  core::Program P;
  ui::RecordingDialogs dialogs;
  ui::App app{P, dialogs};
  std::ostringstream out;
  ui::Driver driver{app, dialogs, out};
};

}  // namespace testsupport
