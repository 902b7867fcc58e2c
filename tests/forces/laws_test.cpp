#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/numtext.h"
#include "forces/laws.h"

namespace {

using namespace forces;

// Two bodies, their motion and what they feel. Vectors are plain pairs here, so the expected
// forces below are written from the physics, not from the program's formulas.
struct Vec {
  double x, y;
};
Vec operator-(Vec a, Vec b) {
  return {a.x - b.x, a.y - b.y};
}
Vec operator*(double k, Vec a) {
  return {k * a.x, k * a.y};
}
double dot(Vec a, Vec b) {
  return a.x * b.x + a.y * b.y;
}
double norm(Vec a) {
  return std::sqrt(dot(a, a));
}

struct Bodies {
  Vec x1, v1, x2, v2;
  Vec a1{0, 0}, a2{0, 0};
};

// The forces on body 1 (from 2) and on body 2 (from 1).
struct Forces {
  Vec on1, on2;
};

constexpr double kVs = 20;
constexpr double m1 = 20, m2 = 1, K = 100;

// Newton's attraction of a body at `at` toward a body at `toward`.
Vec newtonPull(Vec at, Vec toward, double ma, double mb, double k = K) {
  const Vec d = toward - at;
  const double r = norm(d);
  return (ma * mb * k / (r * r * r)) * d;
}

// The field of a charge moving uniformly with velocity v, at `at`, from its present position
// `source`: Heaviside's field, radial from the present position.
Vec heavisidePull(Vec at, Vec source, Vec v) {
  const Vec d = at - source;  // from the source to the receiver
  const double r = norm(d);
  const double b2 = dot(v, v) / (kVs * kVs);
  const double cosPsi = dot(d, v) / (r * norm(v));
  const double sin2 = 1 - cosPsi * cosPsi;
  const double e = m1 * m2 * K / (r * r) * (1 - b2) / std::pow(1 - b2 * sin2, 1.5);
  return (-e / r) * d;
}

class LawsTest : public ::testing::Test {
 protected:
  LawsTest() {
    P.setSharedConstants();
    P.Vs = kVs;
    P.Vs2 = kVs * kVs;
    P.Niter = 10;
    S.m1 = m1;
    S.m2 = m2;
    S.K = K;
  }

  // Puts the bodies into the program's arrays and computes the forces of `law`.
  Forces compute(int law, const Bodies& b) {
    S.Law = law;
    P.X(1) = b.x1.x;
    P.Y(1) = b.x1.y;
    P.VX(1) = b.v1.x;
    P.VY(1) = b.v1.y;
    P.X(2) = b.x2.x;
    P.Y(2) = b.x2.y;
    P.VX(2) = b.v2.x;
    P.VY(2) = b.v2.y;
    P.V(1) = norm(b.v1);
    P.V(2) = norm(b.v2);
    S.AX(1) = b.a1.x;
    S.AY(1) = b.a1.y;
    S.AX(2) = b.a2.x;
    S.AY(2) = b.a2.y;
    std::feclearexcept(FE_ALL_EXCEPT);
    computeForces(P);
    core::checkFp("law");
    takeShownValues(P);
    return {{S.FX(21), S.FY(21)}, {S.FX(12), S.FY(12)}};
  }

  core::Program P;
  core::ForcesState& S = P.forces;
};

void expectNear(Vec got, Vec want, const std::string& what) {
  const double scale = std::fmax(norm(want), 1e-300);
  EXPECT_NEAR(got.x, want.x, 1e-12 * scale) << what << " x";
  EXPECT_NEAR(got.y, want.y, 1e-12 * scale) << what << " y";
}

struct LawCase {
  const char* name;
  int law;
  int Niter;
  Bodies bodies;
  std::function<Forces(const Bodies&)> expected;
};

TEST_F(LawsTest, EachLawAgainstThePhysicsItStandsFor) {
  const Vec at0{0, 0}, b2{6, 8}, rest{0, 0};
  const Bodies still{at0, rest, b2, rest};
  auto newtonBoth = [](const Bodies& b) {
    return Forces{newtonPull(b.x1, b.x2, m1, m2), newtonPull(b.x2, b.x1, m1, m2)};
  };
  // Laws 6 and 7 at rest: Newton's force times (1 - k2 / Vs^2), k2 the potential terms.
  auto postNewtonAtRest = [&](double k2on1, double k2on2) {
    return [=](const Bodies& b) {
      const double c = kVs * kVs;
      return Forces{(1 - k2on1 / c) * newtonPull(b.x1, b.x2, m1, m2),
                    (1 - k2on2 / c) * newtonPull(b.x2, b.x1, m1, m2)};
    };
  };
  // A source moving uniformly at 0.6 Vs, a receiver at rest off its line.
  const Bodies movingSource{{0, 30}, rest, {-5, 0}, {12, 0}};
  // Both bodies moving.
  const Bodies bothMoving{{1, 2}, {3, -4}, {7, 9}, {-2, 5}};

  const std::vector<LawCase> cases = {
      {"Newton", kNewton, 10, still, newtonBoth},
      {"Newton with retarded positions, bodies at rest", kNewtonDX2, 10, still, newtonBoth},
      {"Newton with retarded positions, no pass", kNewtonDX2, 0, bothMoving, newtonBoth},
      {"Hall", kHall, 10, still,
       [](const Bodies& b) {
         const double f = m1 * m2 * K / std::pow(norm(b.x2 - b.x1), 2.0000001574);
         const Vec u = (1 / norm(b.x2 - b.x1)) * (b.x2 - b.x1);
         return Forces{f * u, -f * u};
       }},
      {"Lorentz, both at rest", kLorentz, 10, still, newtonBoth},
      {"Lorentz, moving source", kLorentz, 10, movingSource,
       [](const Bodies& b) {
         return Forces{heavisidePull(b.x1, b.x2, b.v2), newtonPull(b.x2, b.x1, m1, m2)};
       }},
      {"Liénard-Wiechert, both at rest", kLienard, 10, still, newtonBoth},
      // For a uniformly moving source the retarded field is Heaviside's field of its present
      // position; 80 passes solve the retardation to the last bit.
      {"Liénard-Wiechert, uniformly moving source", kLienard, 80, movingSource,
       [](const Bodies& b) {
         return Forces{heavisidePull(b.x1, b.x2, b.v2), newtonPull(b.x2, b.x1, m1, m2)};
       }},
      {"post-Newtonian 1, at rest", kPostNewton1, 10, still,
       postNewtonAtRest((5 * m1 + 4 * m2) * K / 10, (5 * m2 + 4 * m1) * K / 10)},
      {"post-Newtonian 2, at rest", kPostNewton2, 10, still,
       postNewtonAtRest((4 * m2 + m1) * K / 10, (4 * m1 + m2) * K / 10)},
      {"linear", kLinear, 10, still,
       [](const Bodies& b) {
         return Forces{K * (b.x2 - b.x1), K * (b.x1 - b.x2)};
       }},
  };
  for (const LawCase& c : cases) {
    P.Niter = c.Niter;
    const Forces got = compute(c.law, c.bodies);
    const Forces want = c.expected(c.bodies);
    expectNear(got.on1, want.on1, std::string(c.name) + ": on body 1");
    expectNear(got.on2, want.on2, std::string(c.name) + ": on body 2");
  }
}

// A caller that prepares the geometry itself gets, for the same geometry, the force on body 1
// that the full step of each law computes.
TEST_F(LawsTest, ForceOnBody1AloneIsTheLawsForceOnBody1) {
  const Bodies b{{1, 2}, {3, -4}, {7, 9}, {-2, 5}};
  for (int law :
       {kNewton, kNewtonDX2, kHall, kLorentz, kLienard, kPostNewton1, kPostNewton2, kLinear}) {
    const Forces full = compute(law, b);
    const double f = S.F(21);
    // Wipe the force on body 1, keep the geometry of the full step.
    S.FX(21) = S.FY(21) = S.F(21) = 0;
    if (law == kLienard) S.R(21) = norm(b.x1 - Vec{P.X(21), P.Y(21)});
    forceOnBody1(P, law, P.X(1) - P.X(21), P.Y(1) - P.Y(21));
    EXPECT_EQ(S.FX(21), full.on1.x) << "law " << law;
    EXPECT_EQ(S.FY(21), full.on1.y) << "law " << law;
    EXPECT_EQ(S.F(21), f) << "law " << law;
  }
}

TEST_F(LawsTest, NewtonExampleWithTheAnglesOfTheLine) {
  compute(kNewton, {{0, 0}, {0, 0}, {10, 0}, {0, 0}});
  EXPECT_DOUBLE_EQ(S.F(21), 20);
  EXPECT_DOUBLE_EQ(S.F(12), 20);
  EXPECT_DOUBLE_EQ(S.FX(21), 20);
  EXPECT_NEAR(S.FY(21), 0, 1e-12);
  EXPECT_DOUBLE_EQ(S.FX(12), -20);
  EXPECT_DOUBLE_EQ(S.Q21, P.Pi);
  EXPECT_DOUBLE_EQ(S.Q12, 0);
  EXPECT_DOUBLE_EQ(P.T1, 10 / kVs);
}

// The explicit-acceleration law with the Newtonian accelerations put in for the other body's
// acceleration is the law with those accelerations eliminated, whatever the velocities.
TEST_F(LawsTest, PostNewtonianLawsAgreeWhenTheAccelerationsAreNewtonian) {
  Bodies b{{1, 2}, {3, -4}, {7, 9}, {-2, 5}};
  const Forces eliminated = compute(kPostNewton1, b);
  b.a1 = (1 / m1) * newtonPull(b.x1, b.x2, m1, m2);
  b.a2 = (1 / m2) * newtonPull(b.x2, b.x1, m1, m2);
  const Forces explicitA = compute(kPostNewton2, b);
  expectNear(explicitA.on1, eliminated.on1, "on body 1");
  expectNear(explicitA.on2, eliminated.on2, "on body 2");
}

TEST_F(LawsTest, SharesOfThePostNewtonianTermsOnlyWithAnalysis) {
  const Bodies still{{0, 0}, {0, 0}, {60, 80}, {0, 0}};
  P.X(41) = P.Y(41) = -1;
  compute(kPostNewton1, still);
  EXPECT_EQ(P.X(41), -1);
  S.Analysis = 1;
  compute(kPostNewton1, still);
  // At rest the force on body 1 is k1 (Vs^2 - k2) (x2 - x1) m1 / Vs^2 and the k2 term alone
  // k1 k2 (x1 - x2) m1 / Vs^2: its x component over the magnitude of the whole force is
  // (x1 - x2) / r times k2 / (Vs^2 - k2). The acceleration terms are absent.
  const double k2on1 = (5 * m1 + 4 * m2) * K / 100, k2on2 = (5 * m2 + 4 * m1) * K / 100;
  EXPECT_NEAR(P.Y(41), -0.6 * k2on1 / (kVs * kVs - k2on1), 1e-12);
  EXPECT_NEAR(P.X(41), 0.6 * k2on2 / (kVs * kVs - k2on2), 1e-12);
  for (int i : {42, 43}) {
    EXPECT_EQ(P.X(i), 0);
    EXPECT_EQ(P.Y(i), 0);
  }
}

// Law 8: the generalised forces over the mass of body 2 are the second derivatives of the
// radius and the angle of a test body in the Schwarzschild field.
TEST_F(LawsTest, SchwarzschildRadialAccelerationAndCircularOrbit) {
  const double r = 40, rg = 2 * K * m1 / (kVs * kVs);
  auto polar = [&](double rdot, double phidot) {
    S.Law = kSchwarzschild;
    P.X(1) = P.Y(1) = 0;
    P.X(2) = r;
    P.Y(2) = 0.3;
    P.VX(2) = rdot;
    P.VY(2) = phidot;
    std::feclearexcept(FE_ALL_EXCEPT);
    computeForces(P);
    core::checkFp("law 8");
  };
  polar(0, 0);
  EXPECT_NEAR(S.FX(12) / m2, -K * m1 / (r * r) * (1 - rg / r), 1e-12);
  EXPECT_EQ(S.FY(12), 0);
  EXPECT_EQ(S.R12, r);
  EXPECT_EQ(S.Q21, 0.3);

  // In Schwarzschild coordinates a circular orbit keeps Kepler's angular speed exactly.
  polar(0, std::sqrt(K * m1 / (r * r * r)));
  EXPECT_NEAR(S.FX(12), 0, 1e-12);
  EXPECT_EQ(S.FY(12), 0);
  EXPECT_DOUBLE_EQ(P.V(42), r * std::sqrt(K * m1 / (r * r * r)));
}

TEST_F(LawsTest, NoLawLeavesTheForcesAsTheyWere) {
  compute(kNewton, {{0, 0}, {0, 0}, {6, 8}, {0, 0}});
  const double fx = S.FX(21), fy12 = S.FY(12);
  compute(kNoLaw, {{0, 0}, {0, 0}, {60, 80}, {0, 0}});
  EXPECT_EQ(S.FX(21), fx);
  EXPECT_EQ(S.FY(12), fy12);
}

TEST_F(LawsTest, FailuresOfTheLaws) {
  // Faster than Vs across the line of sight: the base of the power 1.5 is negative.
  EXPECT_THROW(compute(kLorentz, {{0, 0}, {0, 0}, {10, 0}, {0, 25}}), core::Failure);
  // Coincident bodies.
  EXPECT_THROW(compute(kNewton, {{5, 5}, {0, 0}, {5, 5}, {0, 0}}), core::Failure);
  // A direction that cannot be taken (its slope beyond the range of a real) fails the
  // evaluation also where the law leaves the angle to the display: the line under law 7, the
  // velocity of body 1 under law 1.
  EXPECT_THROW(compute(kPostNewton2, {{0, 0}, {0, 0}, {1e-300, 1e10}, {0, 0}}), core::Failure);
  EXPECT_THROW(compute(kNewton, {{0, 0}, {1e-300, 1e10}, {10, 0}, {0, 0}}), core::Failure);
}

// The angles and magnitudes a law does not read are shown from the inputs of the last
// evaluation, whatever the body arrays hold by the time they are shown (a step unpacks its
// final state into them). Body 1 at the origin moving along +y, body 2 on the x axis moving
// along -x: the line is at 0 and Pi, the velocities at Pi/2 and Pi.
TEST_F(LawsTest, ValuesLeftToTheDisplayAreThoseOfTheLastEvaluation) {
  const Bodies b{{0, 0}, {0, 2}, {10, 0}, {-3, 0}};
  for (int law : {kNewton, kNewtonDX2, kHall, kLinear, kPostNewton1, kPostNewton2}) {
    SCOPED_TRACE(law);
    S.Law = law;
    P.Niter = 10;
    P.X(1) = b.x1.x;
    P.Y(1) = b.x1.y;
    P.VX(1) = b.v1.x;
    P.VY(1) = b.v1.y;
    P.X(2) = b.x2.x;
    P.Y(2) = b.x2.y;
    P.VX(2) = b.v2.x;
    P.VY(2) = b.v2.y;
    P.V(1) = norm(b.v1);
    P.V(2) = norm(b.v2);
    S.Q1 = S.Q2 = S.F(21) = S.F(12) = -1;
    computeForces(P);
    for (int i = 1; i <= 2; ++i) P.X(i) = P.Y(i) = P.VX(i) = P.VY(i) = 1;
    takeShownValues(P);
    // The velocities against the present line, also where the law measures from retarded
    // positions (then Q12 is the retarded direction of the law).
    EXPECT_DOUBLE_EQ(S.Q1, P.Pi / 2);
    EXPECT_DOUBLE_EQ(S.Q2, 0);
    if (law != kNewtonDX2) {
      EXPECT_EQ(S.Q12, 0);
      EXPECT_DOUBLE_EQ(S.Q21, P.Pi);
    }
    EXPECT_DOUBLE_EQ(S.F(21), std::hypot(S.FX(21), S.FY(21)));
    EXPECT_DOUBLE_EQ(S.F(12), std::hypot(S.FX(12), S.FY(12)));
  }
}

// The retarded position of a source in uniform motion solves |x1 - (x2 - v t)| = Vs t.
TEST_F(LawsTest, RetardedPositionsConvergeToTheSignalTime) {
  P.Niter = 60;
  compute(kNewtonDX2, {{0, 30}, {0, 0}, {-5, 0}, {12, 0}});
  const double t = P.T2;
  EXPECT_NEAR(std::hypot(0 - (-5 - 12 * t), 30 - 0), kVs * t, 1e-9);
  EXPECT_NEAR(P.X(21), -5 - 12 * t, 1e-9);
  EXPECT_DOUBLE_EQ(S.R(21), std::hypot(P.X(21), 30));
  // Body 1 at rest: its retarded position is where it is.
  EXPECT_DOUBLE_EQ(P.X(12), 0);
  EXPECT_DOUBLE_EQ(P.Y(12), 30);
}

TEST(LawSelection, OptionsAndTheRoundedNumberOfTheVersion) {
  LawOptions o;
  EXPECT_EQ(selectLaw(o), kNoLaw);
  o.newton = true;
  EXPECT_EQ(selectLaw(o), kNewton);
  o = {};
  o.lienardWiechert = true;
  EXPECT_EQ(selectLaw(o), kLienard);
  const std::pair<const char*, int> versions[] = {
      {"1", kPostNewton1},   {"2", kPostNewton2}, {"3", kSchwarzschild}, {"2,6", kSchwarzschild},
      {"2,5", kPostNewton2}, {"4", kNoLaw},       {"0", kNoLaw}};
  for (const auto& [text, law] : versions) {
    o = {};
    o.oto = true;
    o.otoNumber = core::parseCount(text);
    EXPECT_EQ(selectLaw(o), law) << text;
  }
}

TEST(DirectionTable, BracketingPairOrTheNearestEntry) {
  core::Program P;
  P.setSharedConstants();
  core::ForcesState& S = P.forces;
  // A frame at rest: every direction has the speed Vs; here the speeds are marked by index.
  for (int i = 0; i <= 3600; ++i) {
    S.DirAngle(i) = i / P.RadToDeg / 10;
    S.DirSpeed(i) = 1000 + i;
  }
  EXPECT_EQ(tableSpeed(P, 0), 1000);
  EXPECT_EQ(tableSpeed(P, 45.05 / P.RadToDeg), 1000 + 450);
  // Entries that leave the directions above 300 degrees uncovered: the nearest entry stands
  // in, measured round the circle.
  for (int i = 3000; i <= 3600; ++i) S.DirAngle(i) = 200 / P.RadToDeg;
  EXPECT_EQ(tableSpeed(P, 310 / P.RadToDeg), 1000 + 2999);
  EXPECT_EQ(S.TableSpeed, 1000 + 2999);
  EXPECT_EQ(tableSpeed(P, 350 / P.RadToDeg), 1000);
}

}  // namespace
