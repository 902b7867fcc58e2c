// The reference tests measured precisely: the scenarios of the orbit tests run without their
// window, with the window's own analysis after every step, long enough to be compared with the
// known turning of their apsides. The analysis samples an apoapsis at the steps, which takes
// years of model time to beat its resolution; the turning found between the steps does not.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/run.h"
#include "forces/analysis.h"
#include "forces/apsis_fit.h"
#include "forces/laws.h"
#include "forces/loop.h"
#include "forces/reference_tests.h"
#include "support/report_numbers.h"

namespace {

using testsupport::reportedNumber;

constexpr double kCentury = 100 * forces::kYear;

// A test's scenario on the window's loop, without the window: no output, no yield.
class Scenario : public core::Experiment {
 public:
  explicit Scenario(forces::HeadlessTest& test) : P(test.P), loop_(test.loop) {}

  int stateSize() const override { return forces::kStateSize; }
  void Diffur11() override { loop_.Diffur11(); }
  void step(core::Program&, int) override { loop_.step(); }
  void outputCycle() override {}
  bool windowGone() const override { return false; }
  core::Message failureMessage() const override { return {"Ошибка решения", "Vornel"}; }
  std::optional<core::Message> noWindowMessage() const override { return std::nullopt; }

  void run() {
    struct Host : core::RunHost {
      bool yield() override { return true; }
      void message(const core::Message& m) override { ADD_FAILURE() << m.text; }
    } host;
    core::runLoop(P, host, *this);
  }

 protected:
  core::Program& P;

 private:
  forces::Loop& loop_;
};

// To the first aphelion of body 2 about body 1 after the start, found between the steps.
class ToAphelion : public Scenario {
 public:
  using Scenario::Scenario;

  AfterStep afterStep() override {
    const double x = P.X(2) - P.X(1), y = P.Y(2) - P.Y(1);
    // The step has not yet advanced the time.
    fit_.sample(P.T + P.dt, x, y, std::hypot(x, y));
    r_[0] = r_[1];
    r_[1] = r_[2];
    r_[2] = std::hypot(x, y);
    if (++steps_ < 3 || !(r_[1] > r_[0] && r_[1] >= r_[2])) return AfterStep::Continue;
    aphelion = fit_.apoapsis(false, false);
    return AfterStep::End;
  }

  forces::Apsis aphelion;

 private:
  forces::ApsisFit fit_;
  double r_[3] = {};
  int steps_ = 0;
};

// For `years` of model time with the window's analysis after every step, as the window
// would have it with its test options.
class ForYears : public Scenario {
 public:
  ForYears(forces::HeadlessTest& test, const forces::AnalysisOptions& o, double years)
      : Scenario(test), options_(o), end_(years * forces::kYear) {}

  AfterStep afterStep() override {
    const double T = P.T + P.dt;
    forces::perStepWork(P, options_, T);
    return T >= end_ ? AfterStep::End : AfterStep::Continue;
  }

 private:
  forces::AnalysisOptions options_;
  double end_;
};

// The turning of Mercury's perihelion under `law`, in angular seconds per century, from its
// first orbit: Mercury starts at aphelion on the x axis (its velocity across the line to the
// Sun), so the direction of its next aphelion is the turning of one orbit.
double mercuryTurning(int law) {
  forces::HeadlessTest test(forces::ReferenceTest::Mercury, law, 1000000);
  ToAphelion run(test);
  run.run();
  // One orbit is about 88 days.
  EXPECT_NEAR(run.aphelion.time / 86400, 87.97, 0.05);
  return run.aphelion.angle * 3600 * kCentury / run.aphelion.time;
}

// Known value: the relativistic turning of Mercury's perihelion is 42.98″ per century
// (6πGM / (c²a(1 − e²)) per orbit), what the post-Newtonian two-body law and the exact
// Schwarzschild motion both give for a planet of Mercury's small mass.
TEST(MercuryTest, PerihelionTurnsByTheKnownAmountUnderRelativisticLaws) {
  EXPECT_NEAR(mercuryTurning(forces::kPostNewton2), 42.98, 0.25);
  EXPECT_NEAR(mercuryTurning(forces::kSchwarzschild), 42.98, 0.25);
  EXPECT_NEAR(mercuryTurning(forces::kPostNewton1), 42.98, 0.25);
}

// Newton's law alone closes the orbit: the perihelion stands still.
TEST(MercuryTest, PerihelionStandsUnderNewton) {
  EXPECT_NEAR(mercuryTurning(forces::kNewton), 0, 0.05);
}

// The report after ten model years of the Mercury test, as the window prints it.
std::string mercuryReportAfterTenYears(int law) {
  forces::HeadlessTest test(forces::ReferenceTest::Mercury, law, 1000000);
  forces::AnalysisOptions o;
  o.pulsar = false;
  o.mercury = true;
  ForYears run(test, o, 10);
  run.run();
  return test.P.forces.ReportText;
}

// Ten years of Mercury: the turning found between the steps is within 0.3 % of the 4.298″ per
// ten years of general relativity (Newton's within 0.005″ of none), while the sampled figure
// keeps what an independent reading of the analysis prints: its last aphelion before ten
// years came up to a step late, which that figure turns into a fraction of an angular second.
class MercuryTenYearsTest : public ::testing::TestWithParam<std::tuple<int, double>> {};

TEST_P(MercuryTenYearsTest, TurningBetweenTheStepsAgreesWithTheSky) {
  const auto [law, sampled] = GetParam();
  const std::string report = mercuryReportAfterTenYears(law);
  // The last aphelion before ten years is the 41st, after 41 orbits of 87.97 days.
  EXPECT_NEAR(reportedNumber(report, "прошло"), 41 * 87.97 / 365.25, 0.002);
  EXPECT_EQ(reportedNumber(report, "  dAlfaA="), sampled) << report;
  const double refined = reportedNumber(report, "между шагами: dAlfaA=");
  if (law == forces::kNewton) {
    EXPECT_NEAR(refined, 0, 0.005) << report;
  } else {
    EXPECT_NEAR(refined, 4.298, 0.003 * 4.298) << report;
  }
  EXPECT_NE(report.find(" наблюдения: 4,298 угл.сек за 10 лет"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Laws, MercuryTenYearsTest,
                         ::testing::Values(std::tuple{forces::kNewton, 0.089},
                                           std::tuple{forces::kPostNewton1, 4.558},
                                           std::tuple{forces::kPostNewton2, 4.558},
                                           std::tuple{forces::kSchwarzschild, 4.609}));

// The advance of the periastron that the first post-Newtonian order gives for the pulsar
// scenario's own orbit, degrees per year: 6πGM / (c²a(1 − e²)) per orbit, with the elements of
// the relative orbit from the start (the stars start at apastron, across the line between
// them).
double pulsarFirstOrderAdvance() {
  forces::HeadlessTest test(forces::ReferenceTest::Pulsar, forces::kNewton, 1);
  const core::Program& P = test.P;
  const double gm = P.forces.K * (P.forces.m1 + P.forces.m2);
  const double r = P.X(2) - P.X(1), v = P.VY(2) - P.VY(1);
  const double a = 1 / (2 / r - v * v / gm);
  const double e = r / a - 1;
  const double period = 2 * M_PI * std::sqrt(a * a * a / gm);
  const double perOrbit = 6 * M_PI * gm / (P.Vs * P.Vs * a * (1 - e * e));
  return perOrbit * 180 / M_PI * forces::kYear / period;
}

// One model year of the pulsar under the post-Newtonian law with the accelerations: the
// turning found between the steps is that of the first post-Newtonian order for the model's
// orbit within 0.1 % (4.2283° a year; the sky's 4.2266 belongs to the real stars' masses),
// where the sampled figure prints 4.231.
TEST(PulsarTest, OneYearTurningBetweenTheStepsAgreesWithTheFirstOrder) {
  const double expected = pulsarFirstOrderAdvance();
  EXPECT_NEAR(expected, 4.2283, 0.0001);
  forces::HeadlessTest test(forces::ReferenceTest::Pulsar, forces::kPostNewton2, 1000000);
  forces::AnalysisOptions o;
  ForYears run(test, o, 1);
  run.run();
  const std::string& report = test.P.forces.ReportText;
  EXPECT_EQ(reportedNumber(report, "  dAlfaA="), 4.231) << report;
  EXPECT_NEAR(reportedNumber(report, "между шагами: dAlfaA="), expected, 0.001 * expected)
      << report;
  EXPECT_NE(report.find(" наблюдения: 4,2266 градусов за год (Weisberg 2010)"), std::string::npos);
}

}  // namespace
