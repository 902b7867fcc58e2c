#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "core/failure.h"
#include "core/run.h"
#include "mechanics/box_model.h"

namespace {

using mechanics::BoxModel;

// Drives the model through the shared run loop as the window does, calling `onOutput` at every
// output cycle, until the model time reaches `until` or the model's own end.
class BoxRun : public core::Experiment, public core::RunHost {
 public:
  BoxRun(core::Program& P, BoxModel& M) : P(P), M(M) {}

  int stateSize() const override { return BoxModel::kStateSize; }
  void Diffur11() override { M.Diffur11(); }
  AfterStep afterStep() override { return M.afterStep() ? AfterStep::Output : AfterStep::Continue; }
  void outputCycle() override {
    ++outputs;
    if (onOutput) onOutput();
    if (P.T >= until - P.dt / 2) P.StopFlag = 1;
  }
  bool finished() override { return M.passedTarget(centreOfMass); }
  bool windowGone() const override { return false; }
  core::Message failureMessage() const override { return {"failed", "test"}; }
  std::optional<core::Message> noWindowMessage() const override { return std::nullopt; }
  bool yield() override { return true; }
  void message(const core::Message& m) override { messages.push_back(m); }

  core::Program& P;
  BoxModel& M;
  double until = 1e300;
  bool centreOfMass = true;
  int outputs = 0;
  std::function<void()> onOutput;
  std::vector<core::Message> messages;
};

class BoxModelTest : public ::testing::Test {
 protected:
  BoxModelTest() { P.setSharedConstants(); }

  // The window's defaults: balls of 1 kg, box of 10 kg, 1 N, k = 1000 N/m, L3 = 10 m, R = 1 m.
  void start(double V1 = 0, double V3 = 0, bool relative = true) {
    core::clearFpFlags();
    M.m = 1;
    M.m3 = 10;
    M.k = 1000;
    M.F3 = 1;
    M.R = 1;
    M.L3 = 10;
    P.VX(1) = V1;
    P.VX(2) = -V1;
    P.VX(3) = V3;
    M.place();
    M.launch(relative);
  }

  void runUntil(double until, int NC0, double dt = 1e-5) {
    P.dt = dt;
    P.NC0 = NC0;
    P.NC = 0;
    P.StopFlag = 0;
    run.until = until;
    core::runLoop(P, run, run);
    ASSERT_TRUE(run.messages.empty()) << run.messages.front().text;
  }

  bool inContact() const { return M.FX13 != 0 || M.FX23 != 0 || M.FX21 != 0; }

  core::Program P;
  BoxModel M{P};
  BoxRun run{P, M};
};

TEST_F(BoxModelTest, StartPlacesTheBallsTouchingAtTheCentreOfTheBox) {
  struct Case {
    bool relative;
    double VX1, VX2, E0;
  };
  // V1 = 0.3, V3 = 0.2: relative to the box the balls move at 0.5 and -0.1 m/s.
  for (const Case c : {Case{true, 0.5, -0.1, 0.2 + 0.125 + 0.005}, Case{false, 0.3, -0.3, 0.29}}) {
    SCOPED_TRACE(c.relative);
    start(0.3, 0.2, c.relative);
    EXPECT_DOUBLE_EQ(P.X(3), 5);
    EXPECT_DOUBLE_EQ(P.Y(3), 5);
    EXPECT_DOUBLE_EQ(P.X(1), 6);
    EXPECT_DOUBLE_EQ(P.X(2), 4);
    EXPECT_DOUBLE_EQ(P.Y(1), 5);
    EXPECT_DOUBLE_EQ(P.Y(2), 5);
    EXPECT_DOUBLE_EQ(M.X30, 5);
    EXPECT_DOUBLE_EQ(M.Y30, 5);
    EXPECT_DOUBLE_EQ(P.Z(7), c.VX1);
    EXPECT_DOUBLE_EQ(P.Z(9), c.VX2);
    EXPECT_DOUBLE_EQ(P.Z(11), 0.2);
    EXPECT_DOUBLE_EQ(M.E0, c.E0);
    EXPECT_EQ(M.A, 0);
  }
}

TEST_F(BoxModelTest, ContactForcesAreTheOverlapsTimesTheStiffness) {
  struct Case {
    const char* name;
    double X1, X2, X3;
    double FX31, FX32, FX21;
  };
  // k = 1000 N/m; the two balls together: 500 N/m. Box centre 5: walls at 0 and 10.
  const Case cases[] = {
      {"apart, touching nothing", 6, 4, 5, 0, 0, 0},
      {"ball 1 0.2 m into the right wall", 9.2, 2, 5, -200, 0, 0},
      {"ball 2 0.1 m into the left wall", 8, 0.9, 5, 0, 100, 0},
      {"balls 0.3 m into each other", 5.8, 4.1, 5, 0, 0, 150},
      {"both walls at once, box moved", 10.05, 1.8, 6, -50, 200, 0},
  };
  start();
  M.F3 = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    P.Z(1) = c.X1;
    P.Z(3) = c.X2;
    P.Z(5) = c.X3;
    P.Z(7) = 0.5;
    P.Z(11) = -0.25;
    M.Diffur11();
    EXPECT_NEAR(M.FX31, c.FX31, 1e-9);
    EXPECT_NEAR(M.FX13, -c.FX31, 1e-9);
    EXPECT_NEAR(M.FX32, c.FX32, 1e-9);
    EXPECT_NEAR(M.FX23, -c.FX32, 1e-9);
    EXPECT_NEAR(M.FX21, c.FX21, 1e-9);
    EXPECT_NEAR(M.FX12, -c.FX21, 1e-9);
    EXPECT_NEAR(P.DZ(7), c.FX31 + c.FX21, 1e-9);  // m = 1
    EXPECT_NEAR(P.DZ(9), c.FX32 - c.FX21, 1e-9);
    EXPECT_NEAR(P.DZ(11), (2 - c.FX31 - c.FX32) / 10, 1e-9);
    EXPECT_EQ(P.DZ(1), 0.5);
    EXPECT_EQ(P.DZ(5), -0.25);
  }
}

TEST_F(BoxModelTest, LeftWallMeetsBall2OnceTheBoxHasMovedThreeMetres) {
  start();
  double lastFreeT = 0;
  bool ballsMoved = false;
  run.onOutput = [&] {
    if (inContact()) {
      P.StopFlag = 1;
      return;
    }
    lastFreeT = P.T;
    // Only the box is pushed: the balls rest where they started.
    if (P.X(1) != 6 || P.X(2) != 4 || P.VX(1) != 0 || P.VX(2) != 0) ballsMoved = true;
  };
  runUntil(20, 1);
  // x = F t^2 / (2 m3) = 3 m.
  const double t = std::sqrt(2 * 3 * 10 / 1.0);
  EXPECT_NEAR(t, 7.746, 1e-3);
  EXPECT_FALSE(ballsMoved);
  EXPECT_LE(lastFreeT, t + 1e-9);
  EXPECT_GT(lastFreeT, t - 2 * P.dt);
  EXPECT_NEAR(P.X(3) - M.X30, 3, 1e-4);
  EXPECT_GT(M.FX32, 0);  // the wall pushes ball 2 on
  EXPECT_LT(M.FX23, 0);  // and ball 2 holds the box back
}

TEST_F(BoxModelTest, EnergyWithTheSpringsIsTheInitialEnergyPlusTheWorkThroughTheBounces) {
  start(0.3, 0);
  EXPECT_NEAR(M.E0, 0.09, 1e-15);
  double worstWithSprings = 0, largestSpringShare = 0;
  int contacts = 0;
  run.onOutput = [&] {
    worstWithSprings = std::max(worstWithSprings, std::abs(M.energy(true) - M.E0 - M.A));
    largestSpringShare = std::max(largestSpringShare, M.E0 + M.A - M.energy(false));
    if (inContact()) ++contacts;
  };
  runUntil(30, 100);
  // The balls bounced many times off the walls and each other.
  EXPECT_GT(contacts, 100);
  EXPECT_GT(M.A, 30);
  EXPECT_LT(worstWithSprings, 1e-4);
  // Without the springs, the energy they hold in a contact is missing.
  EXPECT_GT(largestSpringShare, 1e-2);
}

TEST_F(BoxModelTest, CentreOfMassMovesAsIfTheForcePushedTheWholeSystem) {
  start(0.3, 0.2);
  double worst = 0;
  run.onOutput = [&] { worst = std::max(worst, std::abs(M.Vcm - (0.2 + P.T / 12))); };
  runUntil(25, 100);
  EXPECT_GT(run.outputs, 2000);
  EXPECT_LT(worst, 1e-9);
  EXPECT_NEAR(M.shownSpeed(true), 0.2 + 25.0 / 12, 1e-9);
  EXPECT_EQ(M.shownSpeed(false), P.VX(3));
}

TEST_F(BoxModelTest, TargetSpeedAsksForAnOutputOnceTheCentreOfMassPassesIt) {
  start();
  M.targetSpeed = 0.01;  // the centre of mass passes it at 0.12 s, the box at 0.1 s
  P.dt = 1e-3;
  P.StopFlag = 0;
  run.centreOfMass = true;
  for (int i = 0; i < 130; ++i) {
    core::rk4Step(P, BoxModel::kStateSize, run);
    P.T = P.T + P.dt;
    EXPECT_FALSE(M.afterStep()) << "not watched";
  }
  M.stopAtTarget = true;
  EXPECT_TRUE(M.afterStep());
  EXPECT_TRUE(M.passedTarget(true));
  EXPECT_TRUE(M.passedTarget(false));
  M.targetSpeed = 0.012;  // above the centre of mass (0.0108), below the box (0.013)
  EXPECT_FALSE(M.afterStep());
  EXPECT_FALSE(M.passedTarget(true));
  EXPECT_TRUE(M.passedTarget(false));
}

TEST_F(BoxModelTest, MassesThatCannotMoveFailTheFirstStep) {
  struct Case {
    const char* name;
    double m, m3;
  };
  for (const Case c : {Case{"balls of no mass", 0, 10}, Case{"box of no mass", 1, 0},
                       Case{"no mass in all", -5, 10}}) {
    SCOPED_TRACE(c.name);
    start();
    M.m = c.m;
    M.m3 = c.m3;
    run.messages.clear();
    run.outputs = 0;
    P.NC0 = 1;
    P.StopFlag = 0;
    core::runLoop(P, run, run);
    EXPECT_EQ(run.messages, std::vector<core::Message>{run.failureMessage()});
    EXPECT_EQ(run.outputs, 0);
  }
}

}  // namespace
