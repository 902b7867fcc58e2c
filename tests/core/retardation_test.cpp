/*
 * Checks the direction functions, which take pi from the Program, and the solvers TimeZap1,
 * TimeZap2, TimeBud1 and Zap, which find the time a signal of speed P.Vs needs between a receiver
 * and a moving body. Each time found is put back into mismatch, and the offset a - b must be left
 * in P.DX and P.DY even when a solver fails.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/failure.h"
#include "core/retardation.h"

namespace {

core::Program program(double Vs) {
  core::Program P;
  P.setSharedConstants();
  // Vs is set after setSharedConstants so that call cannot replace it.
  P.Vs = Vs;
  return P;
}

struct AngleCase {
  double x, y, degrees, radiansOverPi;
};

TEST(Angles, DirectionOfAVectorInBothUnits) {
  const core::Program P = program(20);
  // Expected from the definition: counter-clockwise from +x, (0, 0) is 90 degrees but 0 rad.
  const AngleCase cases[] = {
      {0, 0, 90, 0},       {0, -1, 270, 1.5},  {-1, 0, 180, 1},   {1, -1, 315, 1.75},
      {-1, -1, 225, 1.25}, {0, 5, 90, 0.5},    {0, -5, 270, 1.5}, {1, 0, 0, 0},
      {1, 1, 45, 0.25},    {-1, 1, 135, 0.75}, {2, -0.0, 0, 0},
  };
  for (const AngleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    EXPECT_NEAR(core::AngleDeg(P, c.x, c.y), c.degrees, 1e-12);
    // Comparing with a multiple of P.Pi keeps the check valid for whichever pi the Program holds;
    // (2, -0.0) must give 0, not a full turn.
    EXPECT_NEAR(core::AngleRad(P, c.x, c.y), c.radiansOverPi * P.Pi, 1e-12);
  }
}

TEST(Angles, FollowTheShorterPi) {
  core::Program P = program(20);
  P.setShortPi();
  // After setShortPi, AngleRad uses the ten-digit 3.141592654 for pi.
  EXPECT_DOUBLE_EQ(core::AngleRad(P, -1, 0), std::atan(0.0) + 3.141592654);
  EXPECT_DOUBLE_EQ(core::AngleRad(P, 0, 1), 3.141592654 / 2);
}

// Distance from the receiver to where the source was, against Vs * t.
double mismatch(double ax, double ay, double bx, double by, double Vs, double t) {
  return std::hypot(ax - bx, ay - by) - Vs * t;
}

TEST(Retardation, SourceSlowerThanTheSignal) {
  core::Program P = program(20);
  // Moving source b (100, 0) with (12, 0), receiver a (200, 100): Q = -256, B = 2400.
  const double t = core::TimeZap2(P, 200, 100, 100, 0, 12, 0);
  EXPECT_NEAR(t, 14.6924, 1e-4);
  EXPECT_NEAR(mismatch(200, 100, 100 - 12 * t, 0, 20, t), 0, 1e-9);
  EXPECT_EQ(P.DX, 100);
  EXPECT_EQ(P.DY, 100);

  // Presetting T1 and T2 shows that Zap writes both: T1 gets the positive root and T2 the negative
  // root of 256t² - 2400t - 20000 = 0, about -5.3174.
  P.T1 = P.T2 = 123;
  const double z = core::Zap(P, 200, 100, 100, 0, 12, 0);
  EXPECT_DOUBLE_EQ(z, t);
  EXPECT_DOUBLE_EQ(P.T1, t);
  EXPECT_NEAR(P.T2, -5.3174, 1e-4);
}

TEST(Retardation, MovingSourceAndMovingReceiver) {
  core::Program P = program(20);
  // Body 1 at (200, 100) moving with (6, 0); body 2 at rest at (100, 0).
  const double back = core::TimeZap1(P, 200, 100, 100, 0, 6, 0);
  EXPECT_NEAR(back, 5.9452, 1e-4);
  EXPECT_NEAR(mismatch(200 - 6 * back, 100, 100, 0, 20, back), 0, 1e-9);
  const double ahead = core::TimeBud1(P, 200, 100, 100, 0, 6, 0);
  EXPECT_NEAR(ahead, 9.2419, 1e-4);
  EXPECT_NEAR(mismatch(200 + 6 * ahead, 100, 100, 0, 20, ahead), 0, 1e-9);
}

TEST(Retardation, CoincidentPointsNeedNoTime) {
  core::Program P = program(20);
  // Zero distance gives exactly zero, whatever the velocity.
  EXPECT_EQ(core::TimeZap1(P, 5, 5, 5, 5, 3, 4), 0);
  EXPECT_EQ(core::TimeZap2(P, 5, 5, 5, 5, 3, 4), 0);
  EXPECT_EQ(core::TimeBud1(P, 5, 5, 5, 5, 3, 4), 0);
  EXPECT_EQ(core::Zap(P, 5, 5, 5, 5, 3, 4), 0);
}

TEST(Retardation, SourceFasterThanTheSignalBehindTheReceiver) {
  core::Program P = program(20);
  // a (200, 0), b (100, 0), b moving with (30, 0): both roots negative.
  EXPECT_DOUBLE_EQ(core::TimeZap2(P, 200, 0, 100, 0, 30, 0), -10);
  EXPECT_DOUBLE_EQ(core::Zap(P, 200, 0, 100, 0, 30, 0), -2);
  EXPECT_DOUBLE_EQ(P.T1, -10);
  EXPECT_DOUBLE_EQ(P.T2, -2);
}

TEST(Retardation, ImpossibleSignalsFailAndLeaveTheTimesAlone) {
  core::Program P = program(20);
  struct Case {
    const char* what;
    double xa, ya, xb, yb, vx, vy;
  };
  // Velocities (20, 0) and (12, 16) both have speed Vs and leave no quadratic term; in the third
  // case (100 - 30t)² + 10000 = 400t² reduces to t² - 12t + 40 = 0, which has no real root.
  const Case cases[] = {
      {"speed equal to Vs", 200, 100, 100, 0, 20, 0},
      {"speed equal to Vs diagonally", 200, 100, 100, 0, 12, 16},
      {"receiver out of reach of a faster source", 100, 100, 0, 0, -30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    P.T1 = 7;
    P.T2 = 8;
    EXPECT_THROW(core::TimeZap1(P, c.xa, c.ya, c.xb, c.yb, c.vx, c.vy), core::Failure);
    EXPECT_THROW(core::TimeZap2(P, c.xa, c.ya, c.xb, c.yb, c.vx, c.vy), core::Failure);
    EXPECT_THROW(core::TimeBud1(P, c.xa, c.ya, c.xb, c.yb, c.vx, c.vy), core::Failure);
    EXPECT_THROW(core::Zap(P, c.xa, c.ya, c.xb, c.yb, c.vx, c.vy), core::Failure);
    EXPECT_EQ(P.T1, 7);
    EXPECT_EQ(P.T2, 8);
    // DX and DY are written even though the solver fails.
    EXPECT_EQ(P.DX, c.xa - c.xb);
    EXPECT_EQ(P.DY, c.ya - c.yb);
  }
}

// The two directions of one line from one arctangent are those of two calls, bit for bit.
TEST(AngleRadBothWays, SameAsTwoCalls) {
  core::Program P;
  P.setSharedConstants();
  const double v[][2] = {{3, 4}, {-3, 4}, {3, -4},   {-3, -4},  {0, 5},      {0, -5},     {0, 0},
                         {5, 0}, {-5, 0}, {5, -0.0}, {-0.0, 2}, {1e-3, 7e5}, {-2.5, 1e-9}};
  for (const auto& xy : v) {
    // Starting both outputs at -1 shows that each one is written.
    double forward = -1, back = -1;
    core::AngleRadBothWays(P, xy[0], xy[1], forward, back);
    EXPECT_EQ(forward, core::AngleRad(P, xy[0], xy[1])) << xy[0] << "," << xy[1];
    EXPECT_EQ(back, core::AngleRad(P, -xy[0], -xy[1])) << xy[0] << "," << xy[1];
  }
  double f = 0, b = 0;
  EXPECT_THROW(core::AngleRadBothWays(P, 1e-300, 1e300, f, b), core::Failure);
}

}  // namespace
