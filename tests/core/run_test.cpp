#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "core/run.h"

namespace {

using core::Experiment;

// A host whose yield runs what the test wants "during" the run.
class FakeHost : public core::RunHost {
 public:
  bool yield() override {
    ++yields;
    if (onYield) onYield(yields);
    return windowsOpen;
  }
  void message(const core::Message& m) override { messages.push_back(m); }

  int yields = 0;
  bool windowsOpen = true;
  std::function<void(int)> onYield;
  std::vector<core::Message> messages;
};

// x'' = -w^2 x with x(0) = 1, v(0) = 0: x = cos wt, v = -w sin wt.
class Oscillator : public Experiment {
 public:
  explicit Oscillator(core::Program& P, double w = 2) : P(P), w(w) {}

  void start(double dt, int NC0) {
    P.dt = dt;
    P.NC0 = NC0;
    P.T = 0;
    P.NC = 0;
    P.StopFlag = 0;
    P.Z(1) = 1;
    P.Z(2) = 0;
  }

  int stateSize() const override { return 2; }
  void Diffur11() override {
    ++evaluations;
    stages.push_back(P.Tstage);
    if (failAt >= 0 && P.Tstage >= failAt) {
      volatile double zero = 0;
      P.DZ(1) = 1 / zero;  // a division by zero, as a faulty model would make
      return;
    }
    P.DZ(1) = P.Z(2);
    P.DZ(2) = -w * w * P.Z(1);
  }
  AfterStep afterStep() override {
    ++steps;
    if (afterStepHook) return afterStepHook();
    return AfterStep::Continue;
  }
  bool countsBeforeTime() const override { return countFirst; }
  void outputCycle() override {
    outputTimes.push_back(P.T);
    outputX.push_back(P.Z(1));
  }
  bool finished() override {
    return finishAfterOutputs > 0 && int(outputTimes.size()) >= finishAfterOutputs;
  }
  bool windowGone() const override { return gone; }
  core::Message failureMessage() const override { return {"Ошибка решения", "Vornel"}; }
  std::optional<core::Message> noWindowMessage() const override { return noWindow; }

  core::Program& P;
  double w;
  int evaluations = 0, steps = 0;
  std::vector<double> stages, outputTimes, outputX;
  double failAt = -1;
  bool countFirst = false;
  bool gone = false;
  int finishAfterOutputs = 0;
  std::function<AfterStep()> afterStepHook;
  std::optional<core::Message> noWindow;
};

TEST(RungeKutta, OneStepIsTheFourthOrderTaylorPolynomial) {
  core::Program P;
  Oscillator osc(P, 3);
  osc.start(0.1, 1);
  P.T = 5;
  core::rk4Step(P, 2, osc);
  // For x' = v, v' = -w^2 x the classic step multiplies by the series of exp(hA) to h^4.
  const double h = 0.1, a = 9 * h * h;
  EXPECT_NEAR(P.Z(1), 1 - a / 2 + a * a / 24, 1e-15);
  EXPECT_NEAR(P.Z(2), -9 * h * (1 - a / 6), 1e-15);
  // Stages at T, T + h/2 (twice) and T + h; T itself is the loop's business.
  EXPECT_EQ(osc.stages, (std::vector<double>{5, 5.05, 5.05, 5.1}));
  EXPECT_EQ(P.T, 5);
}

// A model told which stage it is about to evaluate, before each evaluation.
TEST(RungeKutta, ModelsThatAskAreToldTheStage) {
  struct Staged {
    core::Program& P;
    std::vector<std::pair<int, double>> told;  // stage and its time, when told
    int evaluations = 0;
    void beforeStage(int k) { told.push_back({k, P.Tstage}); }
    void Diffur11() {
      ++evaluations;
      ASSERT_EQ(static_cast<int>(told.size()), evaluations);
      P.DZ(1) = 1;
    }
  };
  core::Program P;
  P.dt = 0.5;
  P.T = 2;
  Staged m{P, {}, 0};
  core::rk4Step(P, 1, m);
  EXPECT_EQ(m.told, (std::vector<std::pair<int, double>>{{1, 2}, {2, 2.25}, {3, 2.25}, {4, 2.5}}));
  EXPECT_EQ(P.Z(1), 0.5);
}

TEST(RunLoop, FollowsTheClosedFormSolution) {
  core::Program P;
  FakeHost host;
  Oscillator osc(P);
  osc.start(0.001, 100);
  host.onYield = [&](int n) {
    if (n == 9) P.StopFlag = 1;  // Stop pressed in the ninth yield: the tenth output ends it
  };
  core::runLoop(P, host, osc);
  ASSERT_EQ(osc.outputTimes.size(), 10u);
  for (std::size_t k = 0; k < 10; ++k) {
    EXPECT_NEAR(osc.outputTimes[k], 0.1 * (k + 1), 1e-12);
    EXPECT_NEAR(osc.outputX[k], std::cos(2 * osc.outputTimes[k]), 1e-11);
  }
  EXPECT_EQ(osc.steps, 1000);
  EXPECT_NEAR(P.Tout, 1.0, 1e-12);
  EXPECT_EQ(P.NC, 0);
  EXPECT_EQ(host.yields, 9);
  EXPECT_TRUE(host.messages.empty());
}

TEST(RunLoop, StepsPerOutputBelowOneMeanOutputAfterEveryStep) {
  for (int NC0 : {1, 0, -5}) {
    SCOPED_TRACE(NC0);
    core::Program P;
    FakeHost host;
    Oscillator osc(P);
    osc.start(0.01, NC0);
    osc.finishAfterOutputs = 4;
    core::runLoop(P, host, osc);
    EXPECT_EQ(osc.steps, 4);
    EXPECT_EQ(osc.outputTimes.size(), 4u);
  }
}

TEST(RunLoop, StepsAfterAStopAdvanceExactlyNC0StepsAndStopAgain) {
  core::Program P;
  FakeHost host;
  Oscillator osc(P);
  osc.start(0.001, 50);
  host.onYield = [&](int n) {
    if (n == 2) P.StopFlag = 1;
  };
  core::runLoop(P, host, osc);  // stops at the third output, t = 0.15
  ASSERT_EQ(osc.outputTimes.size(), 3u);
  const double stoppedAt = P.T;
  EXPECT_NEAR(stoppedAt, 0.15, 1e-12);

  // "Сделать NC0 шагов": StopFlag 1, then the loop: NC0 steps, one output, the end.
  host.onYield = nullptr;
  for (int press = 1; press <= 2; ++press) {
    P.StopFlag = 1;
    core::runLoop(P, host, osc);
    EXPECT_EQ(osc.outputTimes.size(), 3u + press);
    EXPECT_NEAR(P.T, stoppedAt + press * 0.05, 1e-12);
  }
  // Continue resumes from where the model stands: the solution is still the closed form.
  P.StopFlag = 0;
  osc.finishAfterOutputs = 7;
  core::runLoop(P, host, osc);
  EXPECT_NEAR(P.T, 0.35, 1e-12);
  EXPECT_NEAR(P.Z(1), std::cos(0.7), 1e-11);
}

TEST(RunLoop, AFailureEndsTheRunWithTheWindowsMessageAndKeepsTheState) {
  core::Program P;
  FakeHost host;
  Oscillator osc(P);
  osc.start(0.01, 10);
  osc.failAt = 0.255;
  core::runLoop(P, host, osc);
  EXPECT_EQ(host.messages, (std::vector<core::Message>{{"Ошибка решения", "Vornel"}}));
  // The step from 0.25 failed in its second stage; T and the outputs so far stay.
  EXPECT_NEAR(P.T, 0.25, 1e-12);
  EXPECT_EQ(osc.outputTimes.size(), 2u);
  EXPECT_EQ(P.StopFlag, 0);
}

// x' = a x (overflowing once x is large enough) and y' = b with dt = 1 from x = 1, y = 0. A
// failed step leaves the values it reached: an overflow in the second stage leaves the state
// of the first stage's update and the derivatives of the second evaluation, and the work after
// the step is not done; an overflow in the final sum of the stages leaves the summed state, on
// which the work after the step has already been done.
TEST(RunLoop, AFailedStepEndsTheRunWithTheValuesItReached) {
  struct Case {
    const char* what;
    double a, b;      // x' = a x, or a itself when constant
    bool constant;    // x' = a
    double x, y, dx;  // Z(1), Z(2), DZ(1) after the failure
    int stepsAfter;   // steps whose after-step work was done
  };
  const double inf = INFINITY;
  const std::vector<Case> cases = {
      // Stage 1: x' = 1e300, so x = 1e300 / 2 + 1 = 5e299; stage 2: 5e299 * 1e300 overflows.
      {"second stage", 1e300, 1, false, 5e299, 0.5, inf, 0},
      // Every stage gives 1e308; the sum 2 * 1e308 + ... overflows, the stages do not.
      {"final sum", 1e308, 1, true, inf, 1, 1e308, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    struct Model : Experiment {
      core::Program& P;
      const Case& c;
      int steps = 0, outputs = 0;
      Model(core::Program& P, const Case& c) : P(P), c(c) {}
      int stateSize() const override { return 2; }
      void Diffur11() override {
        P.DZ(1) = c.constant ? c.a : c.a * P.Z(1);
        P.DZ(2) = c.b;
      }
      AfterStep afterStep() override {
        ++steps;
        return AfterStep::Continue;
      }
      void outputCycle() override { ++outputs; }
      bool windowGone() const override { return false; }
      core::Message failureMessage() const override { return {"Ошибка решения", "Vornel"}; }
      std::optional<core::Message> noWindowMessage() const override { return std::nullopt; }
    };
    core::Program P;
    FakeHost host;
    Model m(P, c);
    P.dt = 1;
    P.NC0 = 1;
    P.Z(1) = 1;
    P.Z(2) = 0;
    core::runLoop(P, host, m);
    EXPECT_EQ(host.messages, (std::vector<core::Message>{{"Ошибка решения", "Vornel"}}));
    EXPECT_EQ(P.Z(1), c.x);
    EXPECT_EQ(P.Z(2), c.y);
    EXPECT_EQ(P.DZ(1), c.dx);
    EXPECT_EQ(P.K1(1), c.constant ? 1e308 : 1e300);
    EXPECT_EQ(m.steps, c.stepsAfter);
    EXPECT_EQ(m.outputs, 0);
    EXPECT_EQ(P.T, 0);
    EXPECT_EQ(P.NC, 0);
  }
}

TEST(RunLoop, AFailureCanBringItsOwnMessage) {
  core::Program P;
  FakeHost host;
  Oscillator osc(P);
  osc.start(0.01, 1);
  osc.afterStepHook = []() -> Experiment::AfterStep {
    throw core::Failure::withMessage("plot", {"Несовместимость", "Vornel1"});
  };
  core::runLoop(P, host, osc);
  EXPECT_EQ(host.messages, (std::vector<core::Message>{{"Несовместимость", "Vornel1"}}));
}

TEST(RunLoop, NoWindowLeftEndsTheRunWithOrWithoutAMessage) {
  for (const bool withMessage : {true, false}) {
    core::Program P;
    FakeHost host;
    Oscillator osc(P);
    osc.start(0.01, 5);
    if (withMessage) osc.noWindow = core::Message{"Ошибка решения", "Vornel"};
    host.onYield = [&](int n) {
      if (n == 3) host.windowsOpen = false;  // "Выход" pressed during the run
    };
    core::runLoop(P, host, osc);
    EXPECT_EQ(osc.outputTimes.size(), 3u);
    EXPECT_EQ(host.messages.size(), withMessage ? 1u : 0u);
  }
}

TEST(RunLoop, ClosingTheRunsWindowEndsItSilently) {
  core::Program P;
  FakeHost host;
  Oscillator osc(P);
  osc.start(0.01, 5);
  host.onYield = [&](int n) {
    if (n == 2) osc.gone = true;
  };
  core::runLoop(P, host, osc);
  EXPECT_EQ(osc.outputTimes.size(), 2u);
  EXPECT_TRUE(host.messages.empty());
}

TEST(RunLoop, StartPressedDuringARunRunsNestedOnTheSameArrays) {
  core::Program P;
  FakeHost host;
  Oscillator outer(P);
  Oscillator inner(P);
  outer.start(0.001, 100);
  host.onYield = [&](int n) {
    if (n != 2) return;
    // A second Start inside the yield: it restarts the shared model and runs to its own end.
    inner.start(0.001, 100);
    inner.finishAfterOutputs = 3;
    core::runLoop(P, host, inner);
    P.StopFlag = 1;  // then Stop, still inside the outer yield
  };
  core::runLoop(P, host, outer);
  EXPECT_EQ(inner.outputTimes.size(), 3u);
  // The outer run goes on from the state the inner one left and ends at its next output.
  ASSERT_EQ(outer.outputTimes.size(), 3u);
  EXPECT_NEAR(outer.outputTimes[2], 0.3 + 0.1, 1e-12);
  EXPECT_NEAR(P.Z(1), std::cos(2 * 0.4), 1e-11);
}

TEST(RunLoop, WindowVariationsOfTheStepCount) {
  core::Program P;
  FakeHost host;
  Oscillator osc(P);

  // Counting before the time: T advances, Tout is not kept.
  osc.start(0.01, 2);
  osc.countFirst = true;
  P.Tout = -1;
  osc.finishAfterOutputs = 1;
  core::runLoop(P, host, osc);
  EXPECT_NEAR(P.T, 0.02, 1e-15);
  EXPECT_EQ(P.Tout, -1);

  // A step that asks for an output at once is not counted and ends the run here.
  osc.countFirst = false;
  osc.outputTimes.clear();
  osc.start(0.01, 100);
  osc.afterStepHook = [&] {
    return osc.steps == 3 ? Experiment::AfterStep::Output : Experiment::AfterStep::Continue;
  };
  osc.steps = 0;
  core::runLoop(P, host, osc);
  ASSERT_EQ(osc.outputTimes.size(), 1u);
  EXPECT_NEAR(osc.outputTimes[0], 0.02, 1e-15);

  // A step that ends the run leaves T and NC as they were.
  osc.start(0.01, 100);
  osc.steps = 0;
  osc.afterStepHook = [&] {
    return osc.steps == 4 ? Experiment::AfterStep::End : Experiment::AfterStep::Continue;
  };
  core::runLoop(P, host, osc);
  EXPECT_NEAR(P.T, 0.03, 1e-15);
  EXPECT_EQ(P.NC, 3);
}

}  // namespace
