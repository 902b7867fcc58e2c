#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "forces/field_picture.h"
#include "forces/laws.h"

namespace {

using namespace forces;

// Body 1 of 20 kg at (50, 50), body 2 of 2 kg on the circle of 50 m about it, K = 100, Vs = 20.
class FieldPictureTest : public ::testing::Test {
 protected:
  FieldPictureTest() {
    P.setSharedConstants();
    P.Vs = 20;
    P.Vs2 = 400;
    S.m01 = S.m1 = 20;
    S.m02 = S.m2 = 2;
    S.K = 100;
    S.Guides = 1;
    placeForField(P, 50);
    std::feclearexcept(FE_ALL_EXCEPT);
  }
  void velocities(double vx1, double vy1, double vx2, double vy2) {
    P.VX(1) = vx1;
    P.VY(1) = vy1;
    P.VX(2) = vx2;
    P.VY(2) = vy2;
    P.V(1) = std::hypot(vx1, vy1);
    P.V(2) = std::hypot(vx2, vy2);
  }
  void at(int n) {
    bodyTwoAt(P, n);
    fieldOnBodyTwo(P);
    core::checkFp("field");
  }

  core::Program P;
  core::ForcesState& S = P.forces;
};

// A source at rest: the Newtonian field m1 K / R^2 toward it, the retarded law included (its
// potential left from where it is, R / Vs ago).
TEST_F(FieldPictureTest, SourceAtRestGivesTheNewtonianField) {
  velocities(0, 0, 3, -4);
  for (const std::int32_t law : {kNewton, kNewtonDX2}) {
    SCOPED_TRACE(law);
    S.Law = law;
    for (int n = 0; n < kFieldDirections; ++n) {
      at(n);
      const double phi = 5 * n * M_PI / 180;
      EXPECT_NEAR(P.X(2), 50 + 50 * std::cos(phi), 1e-12);
      EXPECT_NEAR(S.FX(12), -0.8 * std::cos(phi), 1e-12) << n;
      EXPECT_NEAR(S.FY(12), -0.8 * std::sin(phi), 1e-12) << n;
      // The force itself, not per unit mass.
      EXPECT_NEAR(S.F(12), 1.6, 1e-12);
      if (law == kNewtonDX2) {
        EXPECT_NEAR(P.T1, 2.5, 1e-12);
      }
    }
  }
}

TEST_F(FieldPictureTest, RetardedFieldPointsToWhereTheSourceWas) {
  velocities(6, 0, 0, 0);
  S.Law = kNewtonDX2;
  for (int n = 0; n < kFieldDirections; n += 9) {
    at(n);
    SCOPED_TRACE(n);
    EXPECT_NEAR(P.X(12), 50 - 6 * P.T1, 1e-12);
    EXPECT_EQ(P.Y(12), 50);
    const double dx = P.X(12) - P.X(2), dy = P.Y(12) - P.Y(2);
    const double r = std::hypot(dx, dy);
    EXPECT_NEAR(r, 20 * P.T1, 1e-9);
    EXPECT_NEAR(S.FX(12), 20 * 100 * dx / (r * r * r), 1e-12);
    EXPECT_NEAR(S.FY(12), 20 * 100 * dy / (r * r * r), 1e-12);
  }
}

TEST_F(FieldPictureTest, SchwarzschildFieldInPolarForm) {
  S.Law = kSchwarzschild;
  // g = 1 - 2 K m1 / (r Vs^2) = 0.8: at rest body 2 falls with g K m1 / r^2 toward body 1.
  velocities(0, 0, 0, 0);
  for (int n = 0; n < kFieldDirections; n += 18) {
    at(n);
    const double phi = 5 * n * M_PI / 180;
    EXPECT_NEAR(S.FX(12), -0.64 * std::cos(phi), 1e-12) << n;
    EXPECT_NEAR(S.FY(12), -0.64 * std::sin(phi), 1e-12) << n;
  }
  // A circular orbit in Schwarzschild coordinates keeps Kepler's angular speed in coordinate
  // time: at phi = 0 moving along y with sqrt(K m1 / r), body 2 feels no net field.
  velocities(0, 0, 0, std::sqrt(100 * 20 / 50.0));
  at(0);
  EXPECT_NEAR(S.FX(12), 0, 1e-12);
  EXPECT_NEAR(S.FY(12), 0, 1e-12);
  EXPECT_NEAR(P.V(42), std::sqrt(40.0), 1e-12);
}

// A source at rest but accelerated along x: beside the Coulomb-like field toward it, the
// Liénard-Wiechert law adds the radiation field m1 K a / (R Vs^2) across the line of sight.
TEST_F(FieldPictureTest, AcceleratedSourceAddsTheRadiationField) {
  velocities(0, 0, 0, 0);
  S.Law = kLienard;
  S.A1x = 2;
  S.A1 = 2;
  at(18);  // body 2 straight above body 1
  EXPECT_NEAR(S.FX(12), 20 * 100 * 2 / (50 * 400.0), 1e-12);
  EXPECT_NEAR(S.FY(12), -0.8, 1e-12);
}

}  // namespace
