#include "simultaneity/rod.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/failure.h"

namespace {

using simultaneity::DirectionTable;
using simultaneity::Rod;
using simultaneity::Target;

class RodTest : public ::testing::Test {
 protected:
  RodTest() {
    P.setSharedConstants();
    P.Vs = 20;
    P.VXiso = 10;
  }

  void build(DirectionTable& table, int nDir) {
    table.start(nDir);
    for (int i = 0; i <= nDir; ++i) table.addRow(P, P.VXiso);
  }

  double deg(double rad) const { return rad * P.RadToDeg; }

  core::Program P;
};

TEST_F(RodTest, TableRunsFromJustAboveTheAxisBehindToJustBelowItAhead) {
  DirectionTable table;
  build(table, 5000);
  ASSERT_EQ(table.rows(), 5001);
  EXPECT_NEAR(deg(table.row(0).AlfaASO), 179.9, 1e-9);
  EXPECT_NEAR(deg(table.row(5000).AlfaASO), -0.1, 1e-9);
  // Row 0: a signal running almost along +x at 20 reaches an observer running along +x at 10
  // from behind at about 10, the slope of its path doubled.
  EXPECT_NEAR(table.row(0).VsISO, 10.00003046, 1e-8);
  EXPECT_NEAR(deg(table.row(0).AlfaISO), 179.8, 1e-6);
  EXPECT_NEAR(table.row(5000).VsISO, 29.99999, 1e-5);
  EXPECT_LT(table.row(5000).AlfaISO, 0);
  // Galilean addition: the speed in the moving frame is |Vs u + V| for every direction u.
  for (int i : {1, 1250, 2500, 3751, 4999}) {
    const double a = table.row(i).AlfaASO;
    EXPECT_NEAR(table.row(i).VsISO, std::hypot(20 * std::cos(a) + 10, 20 * std::sin(a)), 1e-12);
  }
}

TEST_F(RodTest, FrameAtRestSeesTheSignalSpeedEverywhere) {
  P.VXiso = 0;
  DirectionTable table;
  build(table, 6);
  for (int i = 0; i <= 6; ++i) {
    EXPECT_NEAR(table.row(i).VsISO, 20, 1e-12);
    EXPECT_NEAR(table.row(i).AlfaISO, table.row(i).AlfaASO, 1e-12);
  }
}

TEST_F(RodTest, LookupTakesTheFirstRowAtOrBelowTheEndsDirection) {
  DirectionTable table;
  build(table, 5000);
  // The observer at 150 on the axis.
  EXPECT_NEAR(table.lookup(P, 100, 0, 150, false), table.row(0).VsISO, 0);
  EXPECT_NEAR(table.lookup(P, 200, 0, 150, false), table.row(4998).VsISO, 0);
  EXPECT_NEAR(table.lookup(P, 150, 50, 150, false), std::sqrt(20 * 20 - 10 * 10), 1e-2);

  // An end lying exactly in the direction of row 2000 (seen from an observer at 0): "at most"
  // takes that row, the strict form of the matching the next one.
  const auto& r = table.row(2000);
  EXPECT_EQ(table.lookup(P, r.wx, r.wy, 0, false), r.VsISO);
  EXPECT_EQ(table.lookup(P, r.wx, r.wy, 0, true), table.row(2001).VsISO);
}

TEST_F(RodTest, DirectionBelowTheTableReusesThePreviousSpeedOrFails) {
  DirectionTable table;
  build(table, 5000);
  // 11 degrees below the axis ahead of the observer: no row is that low.
  EXPECT_THROW(table.lookup(P, 200, -10, 150, false), core::Failure);
  const double ahead = table.lookup(P, 200, 0, 150, false);
  EXPECT_EQ(table.lookup(P, 100, -10, 150, false), ahead);
  // A rebuilt table keeps the speed of the last lookup.
  build(table, 6);
  EXPECT_EQ(table.lookup(P, 200, -10, 150, true), ahead);
}

// Rod 100 ... 200 at rest in the absolute frame, observer from 150 moving at 10, Vs = 20.
// Each relaxation step removes a fixed share of the remaining difference of arrival times:
// with target T1 end 2 is ahead and the observer closes in on it at 30 (factor 5/6); with
// target T2 end 1 is behind, the signal gains 10 on it (factor 1/2).
struct ConvergenceCase {
  Target target;
  double factor;
  double limitShift;  // emission shift at which both signals arrive together
};

TEST_F(RodTest, AbsoluteFrameMatchingShrinksTheDifferenceGeometrically) {
  const ConvergenceCase cases[] = {{Target::T1, 5.0 / 6, 5}, {Target::T2, 0.5, -5.0 / 3}};
  for (const ConvergenceCase& c : cases) {
    SCOPED_TRACE(c.target == Target::T1 ? "T1" : "T2");
    Rod rod;
    rod.Xn = 150;
    P.X(10) = P.X(1) = 100;
    P.X(20) = P.X(2) = 200;
    P.Y(1) = P.Y(2) = 0;
    P.VX(10) = P.VX(20) = 0;
    P.T1 = P.Tret(1) = P.Tret(10) = 5;
    P.T2 = P.Tret(2) = P.Tret(20) = 5.0 / 3;

    auto difference = [&] { return c.target == Target::T1 ? P.T1 - P.Tret(2) : P.T2 - P.Tret(1); };
    double before = difference();
    for (int n = 0; n < 20; ++n) {
      simultaneity::matchClassicAsoStep(P, rod, c.target);
      const double now = difference();
      EXPECT_NEAR(now / before, c.factor, 1e-9);
      before = now;
    }
    for (int n = 20; n < 100; ++n) simultaneity::matchClassicAsoStep(P, rod, c.target);
    const double shift = c.target == Target::T1 ? rod.dt2 : rod.dt1;
    EXPECT_NEAR(shift, c.limitShift, 1e-7);
  }
}

}  // namespace
