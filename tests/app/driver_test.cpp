#include <QDir>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <sstream>

#include "support/window_test.h"
#include "ui/form.h"

namespace {

using DriverTest = testsupport::WindowTest;

TEST_F(DriverTest, RefusesWhatItCannotCarryOut) {
  const char* bad[] = {
      "frobnicate Form8",       // unknown command
      "open Form99",            // no such window
      "click Form8.Command13",  // window not open
      "click Form1.Command99",  // no such control
      "click Form1.Text19",     // not a button
      "set Form1.Command6 x",   // not a text box
      "check Form1.Text19 on",  // not a check box
      "answer maybe",
      "stop-after 0",
      "stop-after x",
      "save-window Form1",        // no file
      "save-window Form8 x.png",  // window not open
  };
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    EXPECT_THROW(driver.run(line), ui::ScriptError);
  }
}

TEST_F(DriverTest, ScriptStopsAtTheFirstBadLineWithExitCodeTwo) {
  std::istringstream script(
      "# a comment\n\nopen Form8\r\nprint Form8.Text1\nbogus\nprint Form8.Text3\n");
  std::ostringstream err;
  EXPECT_EQ(driver.runScript(script, err), 2);
  EXPECT_EQ(out.str(), "Form8.Text1 = 200\n");
  EXPECT_EQ(err.str(), "script line 5: unknown command \"bogus\"\n");
}

TEST_F(DriverTest, MessagesArePrintedOnOneLine) {
  std::ostringstream printed;
  dialogs.sink = [&](const std::string& line) { printed << line << '\n'; };
  dialogs.message("a\r\nb", "T");
  dialogs.queueAnswer(true);
  EXPECT_TRUE(dialogs.ask("q?", "T"));
  EXPECT_FALSE(dialogs.ask("again?", "T"));  // nothing queued: No
  EXPECT_EQ(printed.str(),
            "message [T] a\\nb\nquestion [T] q? -> yes\nquestion [T] again? -> no\n");
}

TEST_F(DriverTest, ScriptEndsWhenTheProgramEnds) {
  std::istringstream script("click Form1.Command16\nprint Form1.Text19\n");
  std::ostringstream err;
  EXPECT_EQ(driver.runScript(script, err), 0);
  EXPECT_EQ(out.str(), "");
  EXPECT_FALSE(app.anyOpen());
}

TEST_F(DriverTest, TextsListsWhatWasWrittenSinceTheLastClear) {
  run({"open Form8"});
  out.str("");
  run({"texts"});
  const std::string listed = out.str();
  EXPECT_EQ(listed.rfind("text (-8.3, -3.3) -8\n", 0), 0u);
  EXPECT_NE(listed.find("text (-0.3, -3.3)  0\n"), std::string::npos);
  EXPECT_NE(listed.find("text (-9, 14.5)  14\n"), std::string::npos);
}

TEST_F(DriverTest, SaveWindowWritesTheWindowAsDrawn) {
  run({"open Form8"});
  const QString file = QDir::temp().filePath("vornel_driver_window.png");
  QFile::remove(file);
  run({"save-window Form8 " + file.toStdString()});
  const QImage shot(file);
  EXPECT_EQ(shot.size(), app.find("Form8")->size());
  // The window's own grey, not an empty picture.
  EXPECT_EQ(shot.pixelColor(1, 1), app.find("Form8")->palette().color(QPalette::Window));
  QFile::remove(file);
}

}  // namespace
