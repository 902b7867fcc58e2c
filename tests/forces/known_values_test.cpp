// The reference tests run long enough to compare what the window reports with known values.

#include <string>

#include "support/report_numbers.h"
#include "support/window_test.h"

namespace {

class KnownValuesTest : public testsupport::WindowTest {
 protected:
  KnownValuesTest() { run({"open Form12"}); }

  // Runs the test chosen by `option` to its n-th output cycle (or its own end), NC0 steps
  // apart, and returns the report it printed last at the top left of the drawing area.
  std::string runTest(const std::string& option, int nc0, int cycles) {
    takeOps();
    run({"select Form12." + option, "set Form12.Text10 " + std::to_string(nc0),
         "stop-after " + std::to_string(cycles), "click Form12.Command10"});
    EXPECT_TRUE(takeMessages().empty());
    std::string report;
    for (const ui::DrawOp& op : takeOps()) {
      if (op.kind == ui::DrawOp::Kind::Text && op.x1 == 0 && op.y1 == 21) report = op.text;
    }
    return report;
  }
};

using testsupport::reportedNumber;

// Known value: the periastron of the binary pulsar B1913+16 turns by 4.2266° per year (the
// relativistic advance of its two neutron stars of 1.44 and 1.39 solar masses). About 40
// orbits of 7.75 hours, an output at every orbit.
TEST_F(KnownValuesTest, PulsarPeriastronTurnsByTheKnownRateUnderThePostNewtonianLaw) {
  run({"select Form12.Option4", "set Form12.Text20 2"});
  const std::string report = runTest("Option8", 27907, 40);
  // The last periastron passed, in years.
  EXPECT_NEAR(reportedNumber(report, "прошло"), 0.034, 0.0015);
  EXPECT_NEAR(reportedNumber(report, "dAlfaA="), 4.2266, 0.04 * 4.2266);
  // The orbit keeps its size and shape (mean radius 971437 km, eccentricity 0.617).
  EXPECT_NEAR(reportedNumber(report, " R="), 971437, 50);
  EXPECT_NEAR(reportedNumber(report, "Eks="), 0.617, 0.001);

  // Newton's law closes the orbit: what is left is the resolution of one step.
  run({"select Form12.Option1"});
  const std::string newton = runTest("Option8", 27907, 40);
  EXPECT_NEAR(reportedNumber(newton, "dAlfaA="), 0, 0.1);
  // Nor does it change the orbit's shape: the eccentricity of its start (0.616998 from the
  // energy and the distance, worked out by hand) is the one known.
  EXPECT_NEAR(reportedNumber(newton, "dEks="), 0, 1e-4);
}

// Under Newton's law Mercury keeps its orbit's shape: its eccentricity from the start values,
// 0.205602 (energy and aphelion worked out by hand), is within 7e-6 of the known 0.205595 that
// the test measures the drift from. A year of orbits, an output every 1.2 days.
TEST_F(KnownValuesTest, MercuryUnderNewtonShowsNoDriftOfItsEccentricity) {
  run({"select Form12.Option1"});
  const std::string report = runTest("Option13", 35000, 300);
  EXPECT_GT(reportedNumber(report, "прошло"), 0.9);
  EXPECT_NEAR(reportedNumber(report, "Eks="), 0.205602, 2e-6);
  EXPECT_NEAR(reportedNumber(report, "dEks="), 0, 2e-5);
}

// Known value: light passing the Sun's edge is deflected by 1.75″ in general relativity, twice
// the 0.875″ of Newton's law. The ray starts at its closest approach, so up to 1 AU away it
// turns by half of that (the outgoing half of the path; the chord from the start lags the
// direction by the Sun's radius over the distance, 0.5 %).
TEST_F(KnownValuesTest, RayDeflectionUnderSchwarzschildIsTwiceNewtons) {
  const double newton = reportedNumber(runTest("Option15", 100000, 1000), "отклонение луча =");
  EXPECT_NEAR(newton, -0.875 / 2, 0.01 * 0.875 / 2);
  run({"select Form12.Option4", "set Form12.Text20 3"});
  const double schwarzschild =
      reportedNumber(runTest("Option15", 100000, 1000), "отклонение луча =");
  EXPECT_NEAR(schwarzschild, -1.75 / 2, 0.01 * 1.75 / 2);
  // The run ended by itself past 1 AU.
  EXPECT_GT(P.X(2), 149597e6);
  EXPECT_LT(P.X(2), 149597e6 + 3.1e9);
}

}  // namespace
