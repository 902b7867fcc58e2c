#include <gtest/gtest.h>

#include <cmath>

#include "forces/laws.h"
#include "forces/loop.h"
#include "forces/scenario.h"
#include "support/forces_loop_fixture.h"

namespace {

using namespace forces;

// Runs of the loop with the bodies held on guides, the time advanced as the run loop does.
class GuidesTest : public testsupport::LoopFixture {
 protected:
  GuidesTest() { S.Guides = 1; }

  // The default circular set-up: body 2 on a circle of 50 m, body 1 of 2.5 m, about the centre
  // of mass, at one angular speed.
  void circles() {
    S.R2 = 50;
    S.kV1 = S.kV2 = 1;
    circularSetup(P, CircleLayout::OnX);
    measureBodies(P);
    flags.circularGuides = true;
  }
  double dist(double xa, double ya, double xb, double yb) const {
    return std::hypot(xa - xb, ya - yb);
  }
};

TEST_F(GuidesTest, CirclesKeepTheBodiesOppositeAndComeBackAfterWholePeriods) {
  circles();
  start();
  const double w = P.DZ(42);
  S.dt0 = 2 * M_PI / w / 500;
  for (int i = 0; i < 1000; ++i) {
    steps(1);
    // Opposite about (100, 100), on their circles.
    EXPECT_NEAR((P.X(1) - 100) / 2.5, -(P.X(2) - 100) / 50, 1e-12);
    EXPECT_NEAR((P.Y(1) - 100) / 2.5, -(P.Y(2) - 100) / 50, 1e-12);
    EXPECT_NEAR(dist(P.X(2), P.Y(2), 100, 100), 50, 1e-12);
  }
  // Two periods: back at the start points, body 2 moving along +y.
  EXPECT_NEAR(P.X(2), 150, 1e-9);
  EXPECT_NEAR(P.Y(2), 100, 1e-9);
  EXPECT_NEAR(P.X(1), 97.5, 1e-9);
  EXPECT_NEAR(P.Y(1), 100, 1e-9);
  EXPECT_NEAR(P.VY(2), w * 50, 1e-9);
  EXPECT_NEAR(P.VX(2), 0, 1e-9);
  // Newton's law acts at once: from the bodies where they are, 52.5 m apart.
  EXPECT_EQ(P.X(12), P.X(1));
  EXPECT_EQ(P.Y(21), P.Y(2));
  EXPECT_NEAR(S.F(21), 20 * 100 / (52.5 * 52.5), 1e-12);
  // The state vector is not what moves the bodies.
  EXPECT_EQ(P.Z(4), 50);
}

TEST_F(GuidesTest, CircleRetardationAndTheCentripetalAccelerations) {
  circles();
  S.Law = kLienard;
  flags.lienard = true;
  // Without a pass the signal crosses the diameter.
  P.Niter = 0;
  start();
  steps(1);
  EXPECT_EQ(P.T1, 52.5 / 20);
  EXPECT_EQ(P.T2, 52.5 / 20);

  P.Niter = 10;
  steps(100);
  const double w = P.DZ(42);
  // The passes converge on the signal that left the other body's retarded place and covers the
  // distance to the receiver now at the speed Vs.
  EXPECT_NEAR(dist(P.X(2), P.Y(2), P.X(12), P.Y(12)), 20 * P.T1, 1e-9);
  EXPECT_NEAR(dist(P.X(1), P.Y(1), P.X(21), P.Y(21)), 20 * P.T2, 1e-9);
  // Turned back along its circle, the source was nearer than across the diameter.
  EXPECT_LT(P.T1, 52.5 / 20);
  // The sources' accelerations are centripetal at their retarded places, w^2 r toward the
  // centre; their velocities are tangent there.
  EXPECT_NEAR(S.A1, w * w * 2.5, 1e-12);
  EXPECT_NEAR(S.A2, w * w * 50, 1e-12);
  EXPECT_NEAR(S.A1x, -w * w * (P.X(12) - 100), 1e-12);
  EXPECT_NEAR(S.A1y, -w * w * (P.Y(12) - 100), 1e-12);
  EXPECT_NEAR(S.A2x, -w * w * (P.X(21) - 100), 1e-12);
  EXPECT_NEAR(S.A2y, -w * w * (P.Y(21) - 100), 1e-12);
  EXPECT_NEAR(P.VX(2) * (P.X(21) - 100) + P.VY(2) * (P.Y(21) - 100), 0, 1e-9);
  EXPECT_NEAR(std::hypot(P.VX(2), P.VY(2)), w * 50, 1e-12);
  EXPECT_TRUE(std::isfinite(S.FX(12)) && std::isfinite(S.FY(21)));
}

// Straight lines: uniform motion with the velocities of the start, the exact retardation of
// uniform motion for the retarded laws, the current positions for the others.
TEST_F(GuidesTest, StraightGuidesMoveUniformlyWithTheExactRetardation) {
  struct Case {
    std::int32_t law;
    bool retarded;
  };
  for (const Case c : {Case{kNewton, false}, Case{kNewtonDX2, true}}) {
    SCOPED_TRACE(c.law);
    S.Law = c.law;
    flags.newtonDX2 = c.retarded;
    P.X(1) = 100;
    P.Y(1) = 100;
    P.VX(1) = 6;
    P.VY(1) = 0;
    P.X(2) = 0;
    P.Y(2) = 50;
    P.VX(2) = 0;
    P.VY(2) = 0;
    start();
    steps(1000);
    // Whatever the forces: 1 s of uniform motion.
    EXPECT_NEAR(P.X(1), 106, 1e-9);
    EXPECT_EQ(P.Y(1), 100);
    EXPECT_EQ(P.X(2), 0);
    EXPECT_EQ(P.V(1), 6);
    const double d = dist(P.X(1), P.Y(1), P.X(2), P.Y(2));
    EXPECT_NEAR(S.F(21), 20 * 100 / (d * d), 1e-12);
    if (!c.retarded) {
      EXPECT_EQ(P.X(12), P.X(1));
      EXPECT_EQ(P.X(21), P.X(2));
      continue;
    }
    // Body 2 at rest: its potential takes distance / Vs to reach body 1 and left where it is.
    EXPECT_NEAR(P.T2, d / 20, 1e-12);
    EXPECT_EQ(P.X(21), P.X(2));
    // Body 1 moving: its potential left from behind it, one signal time of its motion back.
    EXPECT_NEAR(P.X(12), P.X(1) - 6 * P.T1, 1e-12);
    EXPECT_EQ(P.Y(12), P.Y(1));
    const double r12 = dist(P.X(2), P.Y(2), P.X(12), P.Y(12));
    EXPECT_NEAR(r12, 20 * P.T1, 1e-9);
    EXPECT_NEAR(S.F(12), 20 * 100 / (r12 * r12), 1e-12);
  }
}

TEST_F(GuidesTest, NoSignalCanJoinBodiesFasterThanItIsAFailure) {
  S.Law = kNewtonDX2;
  flags.newtonDX2 = true;
  P.X(1) = 0;
  P.Y(1) = 0;
  P.VX(1) = 0;
  P.VY(1) = 0;
  P.X(2) = 100;
  P.Y(2) = 0;
  P.VX(2) = 20;  // at the speed of the signal
  P.VY(2) = 0;
  start();
  EXPECT_THROW(steps(1), core::Failure);
}

}  // namespace
