#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "forces/laws.h"
#include "forces/motion.h"

namespace {

using namespace forces;

// The program's Pi is cut at 15 digits, so directions carry an error of some 1E-15.
void expectClose(double got, double want) {
  EXPECT_NEAR(got, want, 1e-12 * std::fabs(want));
}

class MotionTest : public ::testing::Test {
 protected:
  MotionTest() {
    P.setSharedConstants();
    P.Vs = 20;
    P.Vs2 = 400;
    P.Niter = 10;
    S.m01 = 20;
    S.m02 = 1;
    S.m3 = 50;
    S.K = 100;
    S.Law = kNewton;
    S.Move1 = 1;
    flags.newton = true;
    // Body 1 at the origin, body 2 at (6, 8); velocities as the cases set them.
    P.Z.fill(0);
    P.Z(4) = 6;
    P.Z(5) = 8;
  }

  void evaluate() {
    std::feclearexcept(FE_ALL_EXCEPT);
    Diffur11(P, flags);
    core::checkFp("Diffur11");
  }

  core::Program P;
  core::ForcesState& S = P.forces;
  MotionFlags flags;
};

TEST_F(MotionTest, NewtonianAccelerationsAndTheUnpackedState) {
  P.Z(7) = 3;
  P.Z(8) = 4;
  P.Z(10) = -1;
  evaluate();
  // Newton: m1 m2 K / r^2 = 20 toward the other body, along (0.6, 0.8).
  expectClose(P.DZ(7), 20 * 0.6 / 20);
  expectClose(P.DZ(8), 20 * 0.8 / 20);
  expectClose(P.DZ(10), -20 * 0.6 / 1);
  expectClose(P.DZ(11), -20 * 0.8 / 1);
  EXPECT_EQ(P.DZ(1), 3);
  EXPECT_EQ(P.DZ(2), 4);
  EXPECT_EQ(P.DZ(4), -1);
  for (int i : {3, 6, 9, 12}) EXPECT_EQ(P.DZ(i), 0) << i;
  EXPECT_EQ(P.X(2), 6);
  EXPECT_EQ(P.Y(2), 8);
  EXPECT_EQ(P.VX(1), 3);
  // The law does not read the speed: the display takes it.
  takeShownValues(P);
  EXPECT_EQ(P.V(1), 5);
  EXPECT_EQ(S.m1, 20);
  EXPECT_EQ(S.mi2, 1);
}

TEST_F(MotionTest, MassesGrowWithSpeedAndChargesKeepTheirSize) {
  P.Z(7) = 12;  // 0.6 Vs: the mass grows by 1 / 0.8
  S.m1 = S.mi1 = 99;
  evaluate();
  EXPECT_EQ(S.m1, 20);
  EXPECT_EQ(S.mi1, 20);

  flags.massFromSpeed = true;
  evaluate();
  EXPECT_DOUBLE_EQ(S.m1, 25);
  EXPECT_DOUBLE_EQ(S.mi1, 25);
  expectClose(P.DZ(7), 25 * 1 * 100 / 100.0 * 0.6 / 25);

  // Charges: the law uses the typed charge, the inertia the grown mass.
  flags.charges = true;
  evaluate();
  EXPECT_EQ(S.m1, 20);
  EXPECT_DOUBLE_EQ(S.mi1, 25);
  expectClose(P.DZ(7), 20 * 1 * 100 / 100.0 * 0.6 / 25);
}

TEST_F(MotionTest, BodyOneHeldToItsVelocity) {
  S.Move1 = 0;
  P.Z(7) = 2;
  evaluate();
  EXPECT_EQ(P.DZ(1), 2);
  EXPECT_EQ(P.DZ(7), 0);
  EXPECT_EQ(P.DZ(8), 0);
  EXPECT_NE(P.DZ(10), 0);
}

TEST_F(MotionTest, FlatFieldOfBodyThree) {
  flags.body3 = true;
  S.Em3 = 0.5;
  evaluate();
  expectClose(P.DZ(8), (20 * 0.8 - 20 * 0.5) / 20);
  expectClose(P.DZ(11), (-20 * 0.8 - 1 * 0.5) / 1);
  expectClose(P.DZ(7), 20 * 0.6 / 20);

  // Only Newton's laws take body 3 into account.
  flags.newton = false;
  S.Law = kHall;
  evaluate();
  EXPECT_NEAR(P.DZ(8), 0.8, 1e-6);
}

TEST_F(MotionTest, PointMassBodyThreeNowAndRetarded) {
  flags.body3 = true;
  flags.sphere = true;
  P.X(3) = 0;
  P.Y(3) = -30;
  evaluate();
  // Body 1 is 30 above body 3: m1 m3 K / 30^2 pulls it straight down.
  EXPECT_DOUBLE_EQ(S.F(31), 20 * 50 * 100 / 900.0);
  EXPECT_NEAR(S.FX(31), 0, 1e-9);
  EXPECT_DOUBLE_EQ(S.FY(31), -20 * 50 * 100 / 900.0);
  EXPECT_DOUBLE_EQ(S.R(32), std::hypot(6, 38));

  // Retarded: body 3 moving along x is felt where it was when the potential left it, at the
  // time t that solves |x1 - (x3 - v t)| = Vs t (its y is taken as it is now).
  flags.newton = false;
  flags.newtonDX2 = true;
  S.Law = kNewtonDX2;
  P.VX(3) = 16;
  P.Niter = 200;
  evaluate();
  const double t = P.Tret(31);
  EXPECT_NEAR(std::hypot(0 - (0 - 16 * t), 30), 20 * t, 1e-9);
  EXPECT_NEAR(S.FX(31), -S.F(31) * (16 * t) / S.R(31), 1e-9);

  // Without a pass body 3 acts from where it is now.
  P.Niter = 0;
  evaluate();
  EXPECT_DOUBLE_EQ(S.R(31), 30);
}

TEST_F(MotionTest, FasterThanTheSignalWithGrowingMassFails) {
  flags.massFromSpeed = true;
  P.Z(10) = 20;
  EXPECT_THROW(evaluate(), core::Failure);
}

}  // namespace
