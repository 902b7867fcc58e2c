#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QPointer>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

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
      "print Form1.",             // no control named
      "print .Text19",            // no window named
      "list Form8",               // window not open
      "list Form1.Text19",        // a control is no window
      "list",                     // nothing to list
      "click Form1.Picture1",     // a press needs its pixel
      "click Form1.Picture1 1 2 3",
      "click Form1.Picture1 a b",
      "save-canvas picture.jpg",  // only PNG and BMP
      "save-canvas picture",
      "save-canvas dir.png/picture",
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

// A run writes its report over the same place at every output: the texts kept are those that
// show, as many after a long run as after a short one, with the last report among them.
TEST_F(DriverTest, TextsKeepsWhatShowsSoALongRunKeepsNoMoreThanAShortOne) {
  auto listing = [&](int cycles) {
    run({"stop-after " + std::to_string(cycles), "click Form12.Command10"});
    out.str("");
    run({"texts"});
    return out.str();
  };
  run({"open Form12", "select Form12.Option15"});
  const std::string shortRun = listing(5), longRun = listing(500);
  EXPECT_EQ(std::count(longRun.begin(), longRun.end(), '\n'),
            std::count(shortRun.begin(), shortRun.end(), '\n'));
  const std::string report = "text (0, 21)  на расстоянии  1  радиусов Солнца (Rsol)\\n";
  EXPECT_EQ(longRun.find(report), longRun.rfind(report));
  EXPECT_NE(longRun.find(report), std::string::npos);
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

TEST_F(DriverTest, HandWrittenLinesWithTabsBlanksAndAByteOrderMark) {
  std::istringstream script(
      "\xEF\xBB\xBFopen Form8\n"
      "set\tForm8.Text1 \t  250  \t\n"
      "  print   Form8.Text1  \n"
      "\tselect\t\tForm8.Option6\t\r\n"
      "print Form8.Option6 \r\n"
      "check  Form8.Option6   on\n");
  std::ostringstream err;
  EXPECT_EQ(driver.runScript(script, err), 2);
  EXPECT_EQ(out.str(), "Form8.Text1 = 250\nForm8.Option6 = on\n");
  EXPECT_EQ(err.str(), "script line 6: Form8.Option6 is not a check box\n");
}

TEST_F(DriverTest, PrintWritesNothingForATargetItCannotFind) {
  for (const char* bad : {"print Form1.Label99", "print Form8.Text1", "print Form1."}) {
    SCOPED_TRACE(bad);
    out.str("");
    EXPECT_THROW(driver.run(bad), ui::ScriptError);
    EXPECT_EQ(out.str(), "");
  }
  run({"open Form2"});
  EXPECT_EQ(text("Form2.Label1").empty(), false);
  EXPECT_EQ(text("Form1"), "Vornel1        form1        Принципы относительности   ");
}

TEST_F(DriverTest, ListShowsEveryControlOnceWithItsKindTextAndState) {
  run({"open Form13", "list Form13"});
  const std::string listed = out.str();
  std::istringstream lines(listed);
  std::string line;
  std::vector<std::string> all;
  while (std::getline(lines, line)) all.push_back(line);
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.front(),
            "Form13 window \"Vornel1    форма13         Удар двух абсолютно упругих шаров\"");
  // Every named control of the window, and nothing else.
  EXPECT_EQ(all.size(), 1 + app.find("Form13")->controls().size());
  for (const char* expected : {
           "Form13.Command5 button \"Очистить  рисунок\" enabled",
           "Form13.Check1 check-box \"без анимации\" off enabled",
           "Form13.Check6 check-box \"FX12\" on enabled",
           "Form13.Option1 option \"классика\" on enabled",
           "Form13.Frame2 frame \"рассчет ускорений в сто по\" enabled",
       }) {
    EXPECT_NE(std::find(all.begin(), all.end(), expected), all.end()) << expected;
  }
  // Numbers in their order: Text2 before Text10, Command5 before Command10.
  auto at = [&](const std::string& head) {
    return std::find_if(all.begin(), all.end(),
                        [&](const std::string& l) { return l.rfind(head, 0) == 0; });
  };
  EXPECT_LT(at("Form13.Command5 "), at("Form13.Command10 "));
  EXPECT_LT(at("Form13.Text9 "), at("Form13.Text10 "));

  out.str("");
  run({"list Form1"});
  EXPECT_NE(out.str().find("\nForm1.Command19 button \"Потенциалы и силы\" enabled\n"),
            std::string::npos);
  EXPECT_NE(out.str().find("\nForm1.Picture1 picture \"787x363\" enabled\n"), std::string::npos);
  out.str("");
  run({"open Form8", "list Form8"});
  EXPECT_NE(out.str().find("\nForm8.Text1 text-box \"200\" enabled label \"X1\"\n"),
            std::string::npos);
}

TEST_F(DriverTest, ClickActsOnEveryControlAUserCanClick) {
  run({"open Form13", "click Form13.Check1", "click Form13.Option2"});
  EXPECT_EQ(text("Form13.Check1"), "on");
  EXPECT_EQ(text("Form13.Option2"), "on");
  EXPECT_EQ(text("Form13.Option1"), "off");
  // A press on the drawing area marks the point, as the mouse does.
  takeOps();
  run({"click Form1.Picture1 100 50,5"});
  const auto ops = takeOps();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].kind, ui::DrawOp::Kind::Circle);
  // A disabled control takes no click.
  run({"open Form5"});
  EXPECT_THROW(driver.run("click Form5.Option5"), ui::ScriptError);
}

TEST_F(DriverTest, ABoxKeepsALongTextWhole) {
  // Cut at the toolkit's default limit, these leading zeros would read as 0.
  const std::string longNumber = std::string(40000, '0') + "5";
  run({"set Form1.Text19 " + longNumber});
  EXPECT_EQ(text("Form1.Text19"), longNumber);
  EXPECT_EQ(number("Form1.Text19"), 5);
}

TEST_F(DriverTest, AClosedWindowIsFreedBeforeTheNextLine) {
  // Whichever way a window goes, it is destroyed at once, so a long script holds flat memory.
  run({"open Form13", "close Form13", "open Form8", "click Form8.Command16"});
  const auto widgets = QApplication::allWidgets().size();
  for (int i = 0; i < 40; ++i) {
    run({"open Form13"});
    QPointer<QWidget> collision = app.find("Form13");
    run({"close Form13", "open Form8"});
    QPointer<QWidget> retard = app.find("Form8");
    run({"click Form8.Command16"});
    ASSERT_TRUE(collision.isNull());
    ASSERT_TRUE(retard.isNull());
  }
  EXPECT_EQ(QApplication::allWidgets().size(), widgets);
}

}  // namespace
