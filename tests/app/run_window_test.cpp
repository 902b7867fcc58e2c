// The run machinery with real windows: a small experiment window defined here runs an oscillator
// through the shared loop while other windows are used, closed or the program is left.

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "app/form1.h"
#include "core/numtext.h"
#include "core/run.h"
#include "support/window_test.h"
#include "ui/attempt.h"
#include "ui/form.h"

namespace {

// x'' = -4 x from x = 1 at rest: x = cos 2t.
class RunForm : public ui::Form, public core::Experiment {
 public:
  RunForm(ui::App& app, const std::string& name) : ui::Form(app, name, name) {
    Command1.onClick([this] {
      P.dt = 0.001;
      P.NC0 = 100;
      P.T = 0;
      P.NC = 0;
      P.Z(1) = 1;
      P.Z(2) = 0;
      P.StopFlag = 0;
      core::runLoop(P, this->app, *this);
    });
    Command2.onClick([this] { P.StopFlag = 1; });
    Command3.onClick([this] {
      P.StopFlag = 0;
      core::runLoop(P, this->app, *this);
    });
  }
  ~RunForm() override { ++destroyed; }

  ui::Button Command1{*this, "Command1", "Начать эксперимент", ui::Cell{0, 0}};
  ui::Button Command2{*this, "Command2", "Остановить", ui::Cell{0, 1}};
  ui::Button Command3{*this, "Command3", "Продолжить", ui::Cell{0, 2}};
  ui::TextBox Text1{*this, "Text1", "", ui::Cell{1, 0}, "x"};

  int stateSize() const override { return 2; }
  void Diffur11() override {
    P.DZ(1) = P.Z(2);
    P.DZ(2) = -4 * P.Z(1);
  }
  AfterStep afterStep() override { return AfterStep::Continue; }
  void outputCycle() override {
    ++outputs;
    Text1.setNumber(P.Z(1));
    if (outputs == failAtOutput) throw core::Failure("output");
    app.picture().point(P.T, P.Z(1), ui::RGB(250, 0, 0));
  }
  bool windowGone() const override { return isClosed(); }
  core::Message failureMessage() const override { return {"Ошибка решения", "Vornel"}; }
  std::optional<core::Message> noWindowMessage() const override {
    return core::Message{"Ошибка решения", "Vornel"};
  }

  int outputs = 0;
  int failAtOutput = 0;
  static int destroyed;
};
int RunForm::destroyed = 0;

class RunWindowTest : public testsupport::WindowTest {
 protected:
  RunWindowTest() {
    RunForm::destroyed = 0;
    for (const char* name : {"RunA", "RunB"}) {
      app.registerForm(name, [name](ui::App& a) { return std::make_unique<RunForm>(a, name); });
    }
    run({"open RunA", "open RunB"});
    takeMessages();
  }
  RunForm& form(const char* name) { return *app.find<RunForm>(name); }
  // What the box of RunA shows on the screen.
  std::string onScreen() {
    return qobject_cast<QLineEdit*>(form("RunA").Text1.widget())->text().toStdString();
  }
  // Acts once, at the given yield of the run.
  void atYield(int n, std::function<void()> act) {
    app.onYield = [this, n, act, count = 0]() mutable {
      if (++count == n) act();
    };
  }
};

TEST_F(RunWindowTest, StopAfterEndsTheRunAtTheRequestedOutput) {
  run({"stop-after 5", "click RunA.Command1"});
  EXPECT_EQ(form("RunA").outputs, 5);
  EXPECT_NEAR(P.T, 0.5, 1e-12);
  EXPECT_NEAR(number("RunA.Text1"), std::cos(1.0), 1e-10);
  run({"stop-after 1", "click RunA.Command3"});
  EXPECT_EQ(form("RunA").outputs, 6);
}

TEST_F(RunWindowTest, StopInAnotherWindowStopsTheRun) {
  atYield(3, [this] { run({"click RunB.Command2"}); });
  run({"click RunA.Command1"});
  EXPECT_EQ(form("RunA").outputs, 4);
}

TEST_F(RunWindowTest, ClosingTheRunningWindowEndsTheRunAndThenDestroysIt) {
  QPointer<QWidget> a = app.find("RunA");
  atYield(2, [this] { run({"close RunA"}); });
  run({"click RunA.Command1"});
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_EQ(app.find("RunA"), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(a.isNull());
  EXPECT_EQ(RunForm::destroyed, 1);
  EXPECT_NE(app.find("RunB"), nullptr);
}

TEST_F(RunWindowTest, ExitDuringARunEndsItWithItsMessageOnceAndThenTheProgram) {
  int ended = 0;
  std::size_t shownBeforeTheEnd = 0;
  app.onAllClosed = [&] {
    ++ended;
    shownBeforeTheEnd = dialogs.messages().size();
  };
  atYield(2, [this] { run({"click Form1.Command16"}); });
  run({"click RunA.Command1"});
  EXPECT_EQ(takeMessages(), (std::vector<core::Message>{{"Ошибка решения", "Vornel"}}));
  EXPECT_EQ(ended, 1);
  // The program ends once the box was shown: ending it first would close the box unseen.
  EXPECT_EQ(shownBeforeTheEnd, 1u);
  EXPECT_FALSE(app.anyOpen());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(RunForm::destroyed, 2);
}

TEST_F(RunWindowTest, StartInsideTheYieldRunsNestedOnTheSameState) {
  atYield(2, [this] {
    app.onYield = nullptr;
    run({"stop-after 3", "click RunB.Command1"});  // a fresh run from x = 1, three outputs
  });
  run({"click RunA.Command1"});
  EXPECT_EQ(form("RunB").outputs, 3);
  // The inner run ended with StopFlag 1: the outer run ends at its next output, from the state
  // the inner run left.
  EXPECT_EQ(form("RunA").outputs, 3);
  EXPECT_NEAR(P.T, 0.4, 1e-12);
  EXPECT_NEAR(number("RunA.Text1"), std::cos(0.8), 1e-10);
}

TEST_F(RunWindowTest, ClearingDuringARunErasesAndTheRunDrawsOnTheNewGrid) {
  run({"open Form8"});
  atYield(2, [this] { run({"click Form8.Command5"}); });
  run({"stop-after 4", "click RunA.Command1"});
  const auto ops = takeOps();
  std::size_t clear = 0, pointsAfter = 0;
  for (std::size_t k = 0; k < ops.size(); ++k) {
    if (ops[k].kind == ui::DrawOp::Kind::Clear) clear = k;
  }
  for (std::size_t k = clear; k < ops.size(); ++k)
    pointsAfter += ops[k].kind == ui::DrawOp::Kind::Point;
  EXPECT_EQ(pointsAfter, 2u);
  EXPECT_EQ(form("RunA").outputs, 4);
}

// Frames are timed by whatever the monotonic clock reads: on a machine up for hours, and on one
// booted a moment ago, when the clock is still near its zero.
struct FrameClock {
  const char* name;
  ui::App::Clock::time_point (*now)();
};
void PrintTo(const FrameClock& c, std::ostream* os) {
  *os << c.name;
}

ui::App::Clock::time_point justBooted() {
  static const auto start = ui::App::Clock::now();
  return ui::App::Clock::time_point{} + std::chrono::milliseconds(1500) +
         (ui::App::Clock::now() - start);
}

class RunWindowFrameTest : public RunWindowTest, public ::testing::WithParamInterface<FrameClock> {
 protected:
  RunWindowFrameTest() { app.clock = GetParam().now; }
};

INSTANTIATE_TEST_SUITE_P(Clocks, RunWindowFrameTest,
                         ::testing::Values(FrameClock{"Monotonic", &ui::App::Clock::now},
                                           FrameClock{"JustBooted", &justBooted}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(RunWindowFrameTest, BoxesAreCurrentDuringARunAndReachTheScreenAtItsFrames) {
  // A frame longer than the run: the first yield shows the first output, the end the last.
  app.frameInterval = std::chrono::hours(1);
  std::vector<std::string> read, shown;
  app.onYield = [&] {
    read.push_back(text("RunA.Text1"));
    shown.push_back(onScreen());
  };
  run({"stop-after 5", "click RunA.Command1"});
  ASSERT_EQ(read.size(), 4u);
  for (std::size_t k = 0; k < read.size(); ++k) {
    // Outputs every 0.1 s of x = cos 2t.
    EXPECT_NEAR(core::parseNumber(read[k]), std::cos(0.2 * double(k + 1)), 1e-10) << k;
    EXPECT_EQ(shown[k], k == 0 ? "" : read[0]) << k;
  }
  EXPECT_NEAR(number("RunA.Text1"), std::cos(1.0), 1e-10);
  EXPECT_EQ(onScreen(), text("RunA.Text1"));
}

TEST_P(RunWindowFrameTest, YieldsLetEventsThroughOnceAFrame) {
  int yields = 0, handledAt = 0;
  auto postAtSecondYield = [&] {
    if (++yields == 2) QTimer::singleShot(0, [&] { handledAt = yields; });
  };
  app.onYield = postAtSecondYield;
  app.frameInterval = std::chrono::hours(1);
  run({"stop-after 5", "click RunA.Command1"});
  EXPECT_EQ(handledAt, 0);  // waits for the next frame: after this run
  QCoreApplication::processEvents();
  EXPECT_EQ(handledAt, 4);  // the run's four yields had passed

  yields = 0;
  handledAt = 0;
  app.frameInterval = std::chrono::nanoseconds(0);
  run({"stop-after 5", "click RunA.Command1"});
  EXPECT_EQ(handledAt, 2);  // a frame at every yield: at once
}

TEST_P(RunWindowFrameTest, AMessageOfARunComesOverBoxesShowingItsLastValues) {
  app.frameInterval = std::chrono::hours(1);
  std::string shownAtMessage;
  dialogs.sink = [&](const std::string&) { shownAtMessage = onScreen(); };
  form("RunA").failAtOutput = 3;
  run({"click RunA.Command1"});
  EXPECT_EQ(takeMessages(), (std::vector<core::Message>{{"Ошибка решения", "Vornel"}}));
  EXPECT_NEAR(core::parseNumber(shownAtMessage), std::cos(0.6), 1e-10);
}

TEST_F(RunWindowTest, AfterARunOfAnyWindowItsBoxesReachTheScreenAtOnceAgain) {
  // Each window's main action, stopped early; its own loop or the shared one.
  const std::pair<const char*, const char*> starts[] = {{"Form5", "Command1"},
                                                        {"Form6", "Command1"},
                                                        {"Form9", "Command9"},
                                                        {"Form12", "Command1"},
                                                        {"Form13", "Command1"}};
  for (const auto& [window, button] : starts) {
    SCOPED_TRACE(window);
    run({std::string("open ") + window, "stop-after 3",
         std::string("click ") + window + "." + button});
    takeMessages();
    EXPECT_FALSE(app.deferringDisplay());
    run({"set RunA.Text1 7"});
    form("RunA").Text1.setNumber(8);
    EXPECT_EQ(onScreen(), "8");
  }
}

// A box keeps its text when a run writes it the number it shows: but not once anything else
// has written it since.
TEST_F(RunWindowTest, ABoxWrittenItsNumberAgainShowsItAfterItsTextChanged) {
  ui::TextBox& box = form("RunA").Text1;
  auto* edit = qobject_cast<QLineEdit*>(box.widget());
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"typed", [&] { edit->selectAll(), edit->insert("7"); }},
      {"written as text", [&] { box.setText("x"); }},
      {"set by a script", [&] { run({"set RunA.Text1 9"}); }},
  };
  for (const auto& [how, change] : changes) {
    SCOPED_TRACE(how);
    box.setNumber(2.5);
    EXPECT_EQ(onScreen(), "2,5");
    change();
    EXPECT_NE(onScreen(), "2,5");
    box.setNumber(2.5);
    EXPECT_EQ(onScreen(), "2,5");
  }
}

}  // namespace
