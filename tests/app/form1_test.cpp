/*
 * Tests the main window through the shared window fixture: its default texts and drawing area, the
 * constants it sets when it opens, saving the drawing as a BMP, marking a pressed point, and
 * closing and reopening windows. Tests drive the windows with script lines through run and read
 * back through text, takeMessages and takeOps, which hand over what was recorded since the
 * previous call. SaveTest moves the process into a fresh temporary working folder for each test
 * and restores the old one in its destructor, so saved files never mix with other tests.
 */
#include <unistd.h>
#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <filesystem>
#include <fstream>

#include "app/form1.h"
#include "support/window_test.h"

namespace fs = std::filesystem;

namespace {

class Form1Test : public testsupport::WindowTest {
 protected:
  // Typed access to the main window's members, such as Command4 and Picture1, which script lines
  // reach only by name.
  app::Form1& form1() { return *app.find<app::Form1>("Form1"); }
};

TEST_F(Form1Test, ShowsItsTitleScaleFieldsAndLaunchers) {
  EXPECT_EQ(text("Form1"), "Vornel1        form1        Принципы относительности   ");
  const std::pair<const char*, const char*> fields[] = {
      {"Text19", "10"},  {"Text18", "1"}, {"Text57", "2"}, {"Text2", "0,2"}, {"Text1", "0,1"},
      {"Text27", "0,5"}, {"Text4", "0"},  {"Text3", "0"},  {"Text12", "20"}, {"Text20", "1"},
  };
  // Boxes show numbers as text with a comma as decimal separator, so the expected values are
  // strings like "0,2".
  for (const auto& [box, value] : fields) EXPECT_EQ(text(std::string("Form1.") + box), value);
  const std::pair<const char*, const char*> buttons[] = {
      {"Command12", "Относительность одновременности"},
      {"Command18", "Преобразования Галилея и Лоренца"},
      {"Command17", "Эффект Доплера"},
      {"Command19", "Потенциалы и силы"},
      {"Command1", "Ящик"},
      {"Command2", "Ускоритель"},
      {"Command5", "Удар"},
      {"Command4", "TimeZap"},
      {"Command6", "Сохранить рисунок с №"},
      {"Command3", "About"},
      {"Command16", "Выход"},
  };
  for (const auto& [button, caption] : buttons) {
    EXPECT_EQ(text(std::string("Form1.") + button), caption);
  }
  EXPECT_TRUE(form1().Command4.isEnabled());
  EXPECT_TRUE(form1().Command3.isEnabled());
  EXPECT_EQ(app.picture().widthPx(), 787);
  EXPECT_EQ(app.picture().heightPx(), 363);
  EXPECT_EQ(app.picture().pixel(400, 200), ui::kWhite);
}

TEST_F(Form1Test, SetsTheSharedConstantsWhenItOpens) {
  EXPECT_EQ(P.Pi, 3.14159265358979);
  EXPECT_EQ(P.RadToDeg, 180 / 3.14159265358979);
  EXPECT_EQ(P.RoundFactor, 1000000);
  EXPECT_EQ(P.LightSpeed, 2.9979e8);
  EXPECT_DOUBLE_EQ(P.ElementaryCharge, 1.60218e-19);
  // The upper bound is inclusive: element 100 exists and starts at zero.
  EXPECT_EQ(P.WorkArray.upper(), 100);
  EXPECT_EQ(P.WorkArray(100), 0);
}

// Each save test works in a folder of its own, which is the program's working folder meanwhile.
class SaveTest : public Form1Test {
 protected:
  SaveTest() : old_(fs::current_path()) {
    // The process id keeps parallel test processes apart, and remove_all clears what an earlier
    // process with the same id left behind.
    dir_ = fs::temp_directory_path() / ("vornel-save-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "work");
    // Working in a subfolder leaves one level above it to watch, so a name that climbs out with
    // ".." is caught rather than landing outside the test's folder.
    fs::current_path(dir_ / "work");
  }
  ~SaveTest() override {
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  fs::path old_, dir_;
};

TEST_F(SaveTest, WritesVornelNumberBmpInTheWorkingFolder) {
  app.picture().line(0, 0, 3000, 3000, ui::RGB(250, 0, 0));
  run({"set Form1.Text20 7", "click Form1.Command6"});
  EXPECT_TRUE(takeMessages().empty());
  QImage saved;
  ASSERT_TRUE(saved.load("Vornel7.bmp", "BMP"));
  EXPECT_EQ(saved.size(), QSize(787, 363));
  EXPECT_EQ(QColor(saved.pixel(100, 100)), QColor(250, 0, 0));

  // An empty number still saves, with no digits in the name.
  run({"set Form1.Text20 ", "click Form1.Command6"});
  EXPECT_TRUE(fs::exists("Vornel.bmp"));

  // An existing file is overwritten.
  std::ofstream("Vornel1.bmp") << "old";
  run({"set Form1.Text20 1", "click Form1.Command6"});
  EXPECT_GT(fs::file_size("Vornel1.bmp"), 3u);
  EXPECT_TRUE(takeMessages().empty());
}

TEST_F(SaveTest, ANumberLeadingOutOfTheFolderIsASaveFailure) {
  const core::Message failure{"Ошибка сохранения изображения", "Vornel"};
  // Each number holds a path separator or "..", so the file name would leave the working folder.
  for (const char* number : {"/../escaped", "/x", "\\x", "..", "1..2", "../../x"}) {
    SCOPED_TRACE(number);
    run({std::string("set Form1.Text20 ") + number, "click Form1.Command6"});
    EXPECT_EQ(takeMessages(), std::vector<core::Message>{failure});
  }
  EXPECT_TRUE(fs::is_empty(dir_ / "work"));
  // The temporary folder holds only "work", so no file was written one level up either.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(SaveTest, AFileThatCannotBeWrittenIsReported) {
  fs::create_directory("Vornel3.bmp");  // a folder stands where the file should go
  run({"set Form1.Text20 3", "click Form1.Command6"});
  EXPECT_EQ(takeMessages(),
            (std::vector<core::Message>{{"Ошибка сохранения изображения", "Vornel"}}));
}

TEST_F(Form1Test, MousePressMarksThePointInTheCurrentUnits) {
  takeOps();
  // Before any window set a scale the area counts in twips: 15 to a pixel.
  form1().Picture1.press(100, 50);
  auto ops = takeOps();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].kind, ui::DrawOp::Kind::Circle);
  EXPECT_DOUBLE_EQ(ops[0].x1, 1500);
  EXPECT_DOUBLE_EQ(ops[0].y1, 750);
  EXPECT_DOUBLE_EQ(ops[0].x2, 0.1);
  EXPECT_EQ(ops[0].color, ui::kValue1);

  run({"open Form8"});
  takeOps();
  // The grid of the retardation window: x from -9 to 32.4 over 787 pixels, y from 14 to -4.
  form1().Picture1.press(787.0 / 2, 363.0 / 2);
  ops = takeOps();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_NEAR(ops[0].x1, (-9 + 32.4) / 2, 1e-9);
  EXPECT_NEAR(ops[0].y1, 5, 1e-9);
  // A 9 by 9 pixel square around the pressed point 393.5, 181.5; the bounds allow for how the
  // small circle is rasterised.
  int marked = 0;  // a circle of about two pixels round the pressed pixel
  for (int y = 177; y <= 185; ++y) {
    for (int x = 389; x <= 397; ++x) marked += app.picture().pixel(x, y) == ui::kValue1;
  }
  EXPECT_GE(marked, 8);
  EXPECT_LE(marked, 20);
  EXPECT_TRUE(takeMessages().empty());
}

TEST_F(Form1Test, ExitClosesEveryWindowAndEndsTheProgram) {
  int ended = 0;
  app.onAllClosed = [&] { ++ended; };
  run({"open Form8", "open Form2"});
  QPointer<QWidget> form8 = app.find("Form8");
  run({"click Form1.Command16"});
  EXPECT_FALSE(app.anyOpen());
  EXPECT_EQ(ended, 1);
  // Closed windows are deleted later through the event loop; delivering the pending deletions
  // makes the guarded pointer null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(form8.isNull());
}

TEST_F(Form1Test, CloseBoxOfTheMainWindowEndsTheProgramOfOtherWindowsOnlyThemselves) {
  run({"open Form8", "open Form2", "close Form2"});
  EXPECT_EQ(app.openNames(), (std::vector<std::string>{"Form1", "Form8"}));
  run({"close Form1"});
  EXPECT_FALSE(app.anyOpen());
}

TEST_F(Form1Test, OpeningAnOpenWindowOnlyBringsItForward) {
  run({"open Form8", "set Form8.Text1 5", "set Form1.Text19 3", "open Form8"});
  EXPECT_EQ(text("Form8.Text1"), "5");
  EXPECT_EQ(text("Form1.Text19"), "3");
  // A freshly opened Form8 resets both its own box and the main window's Text19 to their defaults,
  // which bringing the open window forward did not.
  run({"close Form8", "open Form8"});
  EXPECT_EQ(text("Form8.Text1"), "200");
  EXPECT_EQ(text("Form1.Text19"), "10");
}

}  // namespace
