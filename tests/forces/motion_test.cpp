#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>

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

// The first three evaluations of a step leave only their right-hand sides: for every law they
// serve, the right-hand sides, the floating-point flags raised and a failure to take an angle
// are those of the full evaluation, bit for bit.
struct LeanCase {
  const char* name;
  std::int32_t law;
  double vx2, vy2;  // body 2's velocity (under law 8 its radial and angular speeds)
  std::int32_t move1, testKind;
  double vs;
};

class LeanEvaluationTest : public MotionTest, public ::testing::WithParamInterface<LeanCase> {};

TEST_P(LeanEvaluationTest, LeavesTheRightHandSidesOfTheFullEvaluation) {
  const LeanCase& c = GetParam();
  S.Law = c.law;
  flags.newton = c.law == kNewton;
  S.Move1 = c.move1;
  S.TestKind = c.testKind;
  P.Vs = c.vs;
  P.Vs2 = c.vs * c.vs;
  P.Z(7) = 0.5;
  P.Z(8) = -0.25;
  P.Z(10) = c.vx2;
  P.Z(11) = c.vy2;
  S.AX(1) = 0.125;
  S.AY(1) = -0.5;
  S.AX(2) = -3;
  S.AY(2) = 2;
  S.FX(21) = 0;
  S.FY(21) = 0;
  ASSERT_TRUE(leanEvaluation(P, flags));

  auto run = [&](bool lean, core::Array<0, 43>& dz, int& raised) {
    std::feclearexcept(FE_ALL_EXCEPT);
    bool failed = false;
    try {
      if (lean) {
        Diffur11Lean(P);
      } else {
        Diffur11(P, flags);
      }
    } catch (const core::Failure&) {
      failed = true;
    }
    raised = std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
    dz = P.DZ;
    return failed;
  };
  core::Array<0, 43> full, lean;
  int fullFlags = 0, leanFlags = 0;
  P.DZ.fill(-7);
  const bool fullFailed = run(false, full, fullFlags);
  P.DZ.fill(-7);
  const bool leanFailed = run(true, lean, leanFlags);
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(leanFailed, fullFailed);
  EXPECT_EQ(leanFlags, fullFlags);
  for (int i = 1; i <= 12; ++i) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(lean(i)), std::bit_cast<std::uint64_t>(full(i)))
        << "DZ(" << i << ") " << lean(i) << " against " << full(i);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Laws, LeanEvaluationTest,
    ::testing::Values(LeanCase{"Newton", kNewton, -1, 2, 1, 0, 20},
                      LeanCase{"NewtonBodyOneHeld", kNewton, -1, 2, 0, 0, 20},
                      LeanCase{"NewtonSpeedsRead", kNewton, -1, 2, 1, 3, 20},
                      // A signal speed of 0 divides the signal time by zero.
                      LeanCase{"NewtonNoSignalSpeed", kNewton, -1, 2, 1, 0, 0},
                      // A velocity whose slope is beyond the range of a real: no angle.
                      LeanCase{"NewtonVelocityWithoutAngle", kNewton, 1e-300, 1e300, 1, 0, 20},
                      LeanCase{"PostNewtonian", kPostNewton1, -1, 2, 1, 0, 20},
                      LeanCase{"PostNewtonianWithAccelerations", kPostNewton2, -1, 2, 1, 0, 20},
                      LeanCase{"PostNewtonianOverflowing", kPostNewton2, 1e200, 1e200, 1, 0, 20},
                      LeanCase{"Schwarzschild", kSchwarzschild, -0.5, 0.1, 1, 0, 20},
                      LeanCase{"SchwarzschildOverflowing", kSchwarzschild, -0.5, 1e300, 1, 0, 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MotionTest, LeanEvaluationsOnlyWhereNothingElseIsRead) {
  S.Law = kPostNewton2;
  EXPECT_TRUE(leanEvaluation(P, flags));
  S.Analysis = 1;  // the comparison window reads the terms
  EXPECT_FALSE(leanEvaluation(P, flags));
  S.Analysis = 0;
  flags.massFromSpeed = true;
  EXPECT_FALSE(leanEvaluation(P, flags));
  flags.massFromSpeed = false;
  S.Law = kNewton;
  flags.body3 = true;
  EXPECT_FALSE(leanEvaluation(P, flags));
  flags.body3 = false;
  S.Guides = 1;
  EXPECT_FALSE(leanEvaluation(P, flags));
  S.Guides = 0;
  for (std::int32_t law : {kNewtonDX2, kHall, kLorentz, kLienard, kLinear}) {
    S.Law = law;
    EXPECT_FALSE(leanEvaluation(P, flags)) << law;
  }
}

}  // namespace
