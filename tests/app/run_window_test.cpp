// The run machinery with real windows: a small experiment window defined here runs an oscillator
// through the shared loop while other windows are used, closed or the program is left.

#include <QCoreApplication>
#include <QPointer>
#include <cmath>

#include "app/form1.h"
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
    app.picture().point(P.T, P.Z(1), ui::RGB(250, 0, 0));
  }
  bool windowGone() const override { return isClosed(); }
  core::Message failureMessage() const override { return {"Ошибка решения", "Vornel"}; }
  std::optional<core::Message> noWindowMessage() const override {
    return core::Message{"Ошибка решения", "Vornel"};
  }

  int outputs = 0;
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

TEST_F(RunWindowTest, ExitDuringARunEndsItWithItsMessageOnce) {
  int ended = 0;
  app.onAllClosed = [&] { ++ended; };
  atYield(2, [this] { run({"click Form1.Command16"}); });
  run({"click RunA.Command1"});
  EXPECT_EQ(takeMessages(), (std::vector<core::Message>{{"Ошибка решения", "Vornel"}}));
  EXPECT_EQ(ended, 1);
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

}  // namespace
