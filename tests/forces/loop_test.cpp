#include <gtest/gtest.h>

#include <cmath>

#include "forces/laws.h"
#include "forces/loop.h"
#include "forces/scenario.h"
#include "support/forces_loop_fixture.h"

namespace {

using namespace forces;

// The loop of the potentials window under Newton's law, body 1 free to move.
class LoopTest : public testsupport::LoopFixture {
 protected:
  LoopTest() {
    S.Move1 = 1;
    motion.newton = true;
  }

  // Energy and angular momentum of the two bodies under Newton's law.
  double energy() const {
    const double r = std::hypot(P.X(1) - P.X(2), P.Y(1) - P.Y(2));
    return S.m1 * (P.VX(1) * P.VX(1) + P.VY(1) * P.VY(1)) / 2 +
           S.m2 * (P.VX(2) * P.VX(2) + P.VY(2) * P.VY(2)) / 2 - S.K * S.m1 * S.m2 / r;
  }
  double angularMomentum() const {
    return S.m1 * (P.X(1) * P.VY(1) - P.Y(1) * P.VX(1)) +
           S.m2 * (P.X(2) * P.VY(2) - P.Y(2) * P.VX(2));
  }
};

TEST_F(LoopTest, CircularOrbitKeepsItsRadiusAndPeriod) {
  S.R2 = 50;
  S.kV1 = S.kV2 = 1;
  circularSetup(P, CircleLayout::OnX);
  start();
  const double w = P.DZ(42);
  // Steps of 2^-10 s, so that the time adds up exactly.
  S.dt0 = 1.0 / 1024;
  const double period = 2 * M_PI / w;
  const long n = std::lround(period / S.dt0);
  double rMin = 1e9, rMax = 0;
  for (long i = 0; i < n; ++i) {
    steps(1);
    const double r = std::hypot(P.X(1) - P.X(2), P.Y(1) - P.Y(2));
    rMin = std::fmin(rMin, r);
    rMax = std::fmax(rMax, r);
  }
  EXPECT_NEAR(rMin, 52.5, 1e-9);
  EXPECT_NEAR(rMax, 52.5, 1e-9);
  // After one period 2 pi / w (to within the last part of a step) body 2 is back at its start.
  const double late = P.T - period;  // how far past the period the last step went
  EXPECT_NEAR(P.X(2), 50 * std::cos(w * late), 1e-6);
  EXPECT_NEAR(P.Y(2), 50 * std::sin(w * late), 1e-6);
  EXPECT_NEAR(P.X(1), -2.5 * std::cos(w * late), 1e-6);
}

// An ellipse of eccentricity 0.5: energy and angular momentum stay to the error of the
// integration, and under Newton's law the orbit does not turn.
TEST_F(LoopTest, KeplerEllipseConservesAndDoesNotTurn) {
  const double mu = S.K * (S.m1 + S.m2);
  const double a = 50, e = 0.5;
  const double rp = a * (1 - e), vp = std::sqrt(mu * (1 + e) / rp);  // at the periapsis
  // Relative orbit about the centre of mass at the origin, periapsis along +x.
  const double f1 = S.m2 / (S.m1 + S.m2), f2 = S.m1 / (S.m1 + S.m2);
  P.X(1) = -f1 * rp;
  P.X(2) = f2 * rp;
  P.Y(1) = P.Y(2) = 0;
  P.VX(1) = P.VX(2) = 0;
  P.VY(1) = -f1 * vp;
  P.VY(2) = f2 * vp;
  start();
  const double E0 = energy(), L0 = angularMomentum();
  const double period = 2 * M_PI * std::sqrt(a * a * a / mu);

  // Through two orbits, finding the periapses as the nearest approaches.
  double rPrev = rp, rPrev2 = rp, anglePrev = 0;
  int periapses = 0;
  double maxDE = 0, maxDL = 0;
  double angleAtPeri = 0;
  const long n = std::lround(2.2 * period / S.dt0);
  for (long i = 0; i < n; ++i) {
    steps(1);
    const double dx = P.X(2) - P.X(1), dy = P.Y(2) - P.Y(1);
    const double r = std::hypot(dx, dy);
    if (rPrev < rPrev2 && rPrev < r) {
      ++periapses;
      angleAtPeri = anglePrev;
    }
    rPrev2 = rPrev;
    rPrev = r;
    anglePrev = std::atan2(dy, dx);
    maxDE = std::fmax(maxDE, std::fabs(energy() - E0));
    maxDL = std::fmax(maxDL, std::fabs(angularMomentum() - L0));
  }
  EXPECT_EQ(periapses, 2);
  EXPECT_LT(maxDE, 1e-9 * std::fabs(E0));
  EXPECT_LT(maxDL, 1e-9 * std::fabs(L0));
  // The periapsis stays where it was, to the angle one step covers there.
  EXPECT_LT(std::fabs(angleAtPeri), vp / rp * S.dt0);
}

TEST_F(LoopTest, StageAccelerationsAndTheirRungeKuttaMean) {
  P.X(1) = 100;
  P.Y(1) = 100;
  P.VX(1) = 6;
  P.X(2) = 0;
  P.Y(2) = 50;
  P.VX(2) = 12;
  start();
  steps(1);
  for (int i = 17; i <= 22; ++i) {
    EXPECT_EQ(P.DZ(i), (P.K2(i) * 2 + P.K1(i) + P.K3(i) * 2 + P.K4(i)) / 6) << i;
    // Each stage's acceleration times the step is that stage's increment.
    EXPECT_EQ(P.K1(i - 10), P.dt * P.K1(i)) << i;
    EXPECT_EQ(P.K4(i - 10), P.dt * P.K4(i)) << i;
  }
  EXPECT_EQ(P.DZ(19), 0);
  EXPECT_EQ(P.DZ(22), 0);
  EXPECT_EQ(S.AX(1), P.DZ(17));
  EXPECT_EQ(S.AY(2), P.DZ(21));
  // The step's last evaluation found the forces with the full step's state.
  EXPECT_EQ(P.X(1), P.Z(1));
  EXPECT_EQ(P.VY(2), P.Z(11));
  for (int i : {3, 6, 9, 12}) EXPECT_EQ(P.Z(i), 0);
  // The instantaneous laws leave the "retarded" positions where the bodies are.
  EXPECT_EQ(P.X(21), P.X(2));
  EXPECT_EQ(P.Y(12), P.Y(1));
}

TEST_F(LoopTest, BodyThreeMovesThroughTheStages) {
  motion.body3 = true;
  motion.sphere = true;
  P.X(1) = 0;
  P.Y(1) = 0;
  P.X(2) = 50;
  P.Y(2) = 0;
  P.X(3) = 10;
  P.Y(3) = -300;
  P.VX(3) = 4;
  P.VY(3) = 0;
  S.m3 = 1;
  start();
  S.dt0 = 0.5;
  loop.step();
  // After the step body 3 stands a full step on; its pull at the first stage came from where it
  // started: the first stage's acceleration of body 1 points along (10, -300).
  EXPECT_EQ(P.X(3), 12);
  EXPECT_EQ(P.X(30), 10);
  const double ax = P.K1(17), ay = P.K1(18);
  const double fNewton = S.m1 * S.m2 * S.K / 2500;  // body 2 pulls body 1 along +x
  const double f3 = S.m1 * S.m3 * S.K / (10 * 10 + 300 * 300);
  const double d3 = std::hypot(10, 300);
  EXPECT_NEAR(ax * S.m1, fNewton + f3 * 10 / d3, 1e-12);
  EXPECT_NEAR(ay * S.m1, -f3 * 300 / d3, 1e-12);
}

// Body 2 flies at body 1 so fast that the second stage puts it on body 1: the step fails there
// and leaves what that stage reached, body 3 half a step on and nothing recorded for the step.
TEST_F(LoopTest, AStepFailingInItsSecondStageLeavesThatStage) {
  motion.body3 = true;
  motion.sphere = true;
  S.m3 = 1;
  P.X(1) = 0;
  P.Y(1) = 0;
  P.X(2) = 10;
  P.Y(2) = 0;
  P.VX(2) = -20000;  // 0.001 s * 20000 m/s = 20 m: half of it in the first stage
  P.X(3) = 7;
  P.Y(3) = -300;
  P.VX(3) = 4;
  start();
  EXPECT_THROW(loop.step(), core::Failure);
  EXPECT_EQ(P.Z(4), 0);
  EXPECT_EQ(P.X(2), 0);
  EXPECT_EQ(P.X(3), 0.001 * 4 / 2 + 7);
  EXPECT_EQ(P.DZ(10), INFINITY);  // the pull of body 1 on body 2 at distance 0
  EXPECT_EQ(P.T, 0);
  EXPECT_EQ(S.AX(2), 0);
}

TEST_F(LoopTest, TimeDilationShrinksTheStep) {
  flags.timeDilation = true;
  P.X(2) = 50;
  start();
  P.VXiso = 0;
  steps(1);
  EXPECT_EQ(P.dt, 0.001);
  P.VXiso = 12;  // 0.6 Vs
  steps(1);
  EXPECT_DOUBLE_EQ(P.dt, 0.0008);
  EXPECT_DOUBLE_EQ(P.T, 0.0018);
}

// Running means of the accelerations for the retarded Newton law: zero while the run has made
// no more than N steps, then each new value weighs 1 / (N + 1).
TEST_F(LoopTest, RunningMeanOfTheAccelerations) {
  S.Law = kNewtonDX2;
  motion.newton = false;
  motion.newtonDX2 = true;
  flags.newtonDX2 = true;
  flags.meanA = true;
  S.N = 100;
  P.X(1) = 100;
  P.Y(1) = 100;
  P.X(2) = 0;
  P.Y(2) = 50;
  start();
  S.dt0 = 1.0 / 1024;  // the time adds up exactly, so T / dt0 counts the steps
  for (int i = 1; i <= 101; ++i) {
    steps(1);
    ASSERT_EQ(S.AX(1), 0) << i;
    ASSERT_EQ(S.AY(2), 0) << i;
  }
  steps(1);
  EXPECT_EQ(S.AX(1), P.DZ(17) / 101);
  EXPECT_EQ(S.AY(2), P.DZ(21) / 101);
  const double prev = S.AX(1);
  steps(1);
  EXPECT_EQ(S.AX(1), (100 * prev + P.DZ(17)) / 101);
  EXPECT_EQ(S.AX(11), S.AX(1));
}

TEST_F(LoopTest, LienardWiechertAccelerationsAtTheRetardedTimes) {
  S.Law = kLienard;
  motion.newton = false;
  flags.lienard = true;
  flags.withA = true;
  P.X(1) = 100;
  P.Y(1) = 100;
  P.X(2) = 0;
  P.Y(2) = 50;
  start();
  steps(1);
  EXPECT_EQ(S.A1x, P.DZ(17));
  EXPECT_EQ(S.A2y, P.DZ(21));
  EXPECT_EQ(S.A2, std::sqrt(S.A2x * S.A2x + S.A2y * S.A2y));
  EXPECT_EQ(P.DZ(27), P.DZ(17));

  flags.retardedA = true;
  S.N = 0;
  const double a17 = P.DZ(17);
  steps(1);
  // N = 0: the rate is the last change of the acceleration over the step.
  const double rate = (P.DZ(17) - a17) / P.dt;
  EXPECT_EQ(P.DZ(37), rate);
  EXPECT_EQ(S.A1x, P.DZ(17) - P.T1 * rate);
}

TEST_F(LoopTest, SchwarzschildBodyTwoInThePlaneBetweenSteps) {
  S.Law = kSchwarzschild;
  motion.newton = false;
  P.X(1) = 10;
  P.Y(1) = 20;
  P.VX(1) = 3;
  P.X(2) = 10;
  P.Y(2) = 120;  // 100 above body 1
  P.VX(2) = -4;  // moving round it counter-clockwise
  P.VY(2) = 0;
  loop.toPolar();
  EXPECT_EQ(P.X(2), 100);
  EXPECT_DOUBLE_EQ(P.Y(2), P.Pi / 2);
  EXPECT_NEAR(P.VX(2), 0, 1e-13);  // the program's Pi is cut at 15 digits
  EXPECT_DOUBLE_EQ(P.VY(2), 0.04);
  S.Move1 = 0;
  start();
  steps(1);
  loop.takeShownValues();
  // Body 1 held with zero velocity; body 2 in the plane, at its polar radius about body 1.
  EXPECT_EQ(P.X(1), 10);
  EXPECT_EQ(P.Y(1), 20);
  EXPECT_EQ(P.VX(1), 0);
  EXPECT_DOUBLE_EQ(std::hypot(P.X(2) - 10, P.Y(2) - 20), P.Z(4));
  EXPECT_DOUBLE_EQ(std::hypot(P.VX(2), P.VY(2)), std::hypot(P.Z(10), P.Z(4) * P.Z(11)));
  EXPECT_EQ(S.F(21), 0);
  EXPECT_DOUBLE_EQ(S.AX(2), S.FX(12) / S.m2);
}

}  // namespace
