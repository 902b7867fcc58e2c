#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "forces/moving_frame.h"

namespace {

using namespace forces;

class MovingFrameTest : public ::testing::Test {
 protected:
  MovingFrameTest() {
    P.setSharedConstants();
    P.Vs = 20;
    P.Vs2 = 400;
    P.VXiso = 12;
    std::feclearexcept(FE_ALL_EXCEPT);
  }
  void body(int i, double x, double y, double vx, double vy) {
    P.X(i) = x;
    P.Y(i) = y;
    P.VX(i) = vx;
    P.VY(i) = vy;
  }
  ObservationOptions lorentz(Reconcile r) const {
    ObservationOptions o;
    o.transform = Transform::Lorentz;
    o.reconcile = r;
    return o;
  }

  core::Program P;
};

TEST_F(MovingFrameTest, LorentzWithoutSynchronisation) {
  body(1, 100, 7, 0, 0);
  body(2, 0, 30, 0, 10);
  transformStart(P, lorentz(Reconcile::None));
  core::checkFp();
  // 1 / gamma = 0.8.
  EXPECT_NEAR(P.X(1), 125, 1e-12);
  EXPECT_EQ(P.Y(1), 7);
  EXPECT_NEAR(P.VX(1), -12, 1e-12);
  EXPECT_EQ(P.VY(1), 0);
  EXPECT_NEAR(P.T1, -3.75, 1e-12);
  EXPECT_EQ(P.X(16), 100);
  // Moving along y only: the x velocity is the frame's, the y velocity shrinks by 1 / gamma.
  EXPECT_NEAR(P.VX(2), -12, 1e-12);
  EXPECT_NEAR(P.VY(2), 8, 1e-12);
  EXPECT_EQ(P.T2, 0);
  EXPECT_EQ(P.Tstage, 0);
}

// Synchronised, each body stands where the Lorentz transform puts its world line at the common
// time of the moving frame.
TEST_F(MovingFrameTest, SynchronisedStartLiesOnTheWorldLines) {
  const double V = 12, c2 = 400, g = 0.8;
  struct Body {
    double x, y, vx, vy;
  };
  const Body b1{100, 7, 6, 4}, b2{40, -20, -5, 3};
  // Local time of a body's event at rest-frame time 0, and its place at moving-frame time tp.
  const auto localTime = [&](const Body& b) { return -V * b.x / c2 / g; };
  const auto placeAt = [&](const Body& b, double tp, double& x, double& y) {
    const double t = (tp * g + V * b.x / c2) / (1 - V * b.vx / c2);
    x = (b.x + b.vx * t - V * t) / g;
    y = b.y + b.vy * t;
  };
  struct Case {
    Reconcile r;
    double common;
  };
  for (const Case c : {Case{Reconcile::ToBody1, localTime(b1)},
                       Case{Reconcile::ToBody2, localTime(b2)}, Case{Reconcile::ToOrigin, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.r));
    body(1, b1.x, b1.y, b1.vx, b1.vy);
    body(2, b2.x, b2.y, b2.vx, b2.vy);
    transformStart(P, lorentz(c.r));
    double x, y;
    placeAt(b1, c.common, x, y);
    EXPECT_NEAR(P.X(1), x, 1e-9);
    EXPECT_NEAR(P.Y(1), y, 1e-9);
    placeAt(b2, c.common, x, y);
    EXPECT_NEAR(P.X(2), x, 1e-9);
    EXPECT_NEAR(P.Y(2), y, 1e-9);
    EXPECT_NEAR(P.Tstage, c.common, 1e-12);
    EXPECT_EQ(P.T1, P.Tstage);
    EXPECT_EQ(P.T2, P.Tstage);
    // The velocities are the relativistic sums.
    const double d = 1 - V * b1.vx / c2;
    EXPECT_NEAR(P.VX(1), (b1.vx - V) / d, 1e-12);
    EXPECT_NEAR(P.VY(1), g * b1.vy / d, 1e-12);
  }
  core::checkFp();
}

TEST_F(MovingFrameTest, GalileanChangesTheXVelocitiesOnly) {
  body(1, 100, 7, 6, 4);
  body(2, 40, -20, -5, 3);
  body(3, 0, -300, 2, 0);
  ObservationOptions o;
  o.body3Too = true;
  transformStart(P, o);
  EXPECT_EQ(P.X(1), 100);
  EXPECT_EQ(P.VX(1), -6);
  EXPECT_EQ(P.VY(1), 4);
  EXPECT_EQ(P.VX(2), -17);
  EXPECT_EQ(P.VX(3), -10);
  EXPECT_EQ(P.T1, 0);
  EXPECT_EQ(P.T2, 0);
  EXPECT_EQ(P.Tstage, 0);
}

TEST_F(MovingFrameTest, FrameAsFastAsTheSignalFails) {
  P.VXiso = 20;
  body(1, 100, 7, 0, 0);
  body(2, 0, 30, 0, 0);
  transformStart(P, lorentz(Reconcile::ToBody2));
  EXPECT_THROW(core::checkFp(), core::Failure);
}

TEST_F(MovingFrameTest, DirectionTable) {
  // At rest the frame sees the potential as it is sent.
  P.VXiso = 0;
  buildDirectionTable(P);
  const core::ForcesState& S = P.forces;
  for (int i = 0; i <= 3600; ++i) {
    EXPECT_NEAR(S.DirSpeed(i), 20, 1e-12) << i;
    EXPECT_NEAR(S.DirAngle(i), i * M_PI / 1800, 1e-12) << i;
  }
  EXPECT_LT(S.DirAngle(3600), 2 * M_PI);

  // Moving with 12 m/s along x: 8 m/s with the frame, 32 against it, sqrt(20^2 + 12^2)
  // crosswise; the directions still go once round in order.
  P.VXiso = 12;
  buildDirectionTable(P);
  EXPECT_NEAR(S.DirSpeed(0), 8, 1e-12);
  EXPECT_NEAR(S.DirSpeed(1800), 32, 1e-12);
  EXPECT_NEAR(S.DirSpeed(900), std::sqrt(544.0), 1e-12);
  EXPECT_NEAR(S.DirAngle(900), M_PI - std::atan(20.0 / 12), 1e-12);
  for (int i = 0; i < 3600; ++i) EXPECT_LT(S.DirAngle(i), S.DirAngle(i + 1)) << i;
}

}  // namespace
