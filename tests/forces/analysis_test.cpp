#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/tr.h"
#include "forces/analysis.h"
#include "forces/apsis_fit.h"
#include "forces/known_values.h"
#include "forces/observation.h"
#include "forces/reference_tests.h"

namespace {

using namespace forces;

class ObservationTest : public ::testing::Test {
 protected:
  ObservationTest() {
    P.setSharedConstants();
    P.Vs = 20;
    P.Vs2 = 400;
    P.X(1) = 100;
    P.Y(1) = 7;
    P.VX(1) = 5;
    P.VY(1) = 3;
    P.X(2) = 40;
    P.Y(2) = -2;
    P.X(3) = 9;
    P.Y(3) = -300;
  }
  core::Program P;
  core::ForcesState& S = P.forces;
  ObservationOptions o{true, Transform::Lorentz, Reconcile::None, false};
};

TEST_F(ObservationTest, RestFrameViewAndFramesAtRest) {
  P.Tout = P.T = 2;
  o.fromMovingFrame = false;
  P.VXiso = 10;
  observe(P, o);
  EXPECT_EQ(S.Xo1, 100);
  EXPECT_EQ(S.VYo1, 3);
  EXPECT_EQ(P.X(33), 9);

  // A frame that does not move sees the rest frame, and every event at the time of the output.
  P.VXiso = 0;
  o.fromMovingFrame = true;
  for (Reconcile r : {Reconcile::ToBody1, Reconcile::ToBody2, Reconcile::ToOrigin}) {
    o.reconcile = r;
    P.Tout = 2;
    observe(P, o);
    EXPECT_EQ(S.Xo1, 100);
    EXPECT_EQ(S.Yo2, -2);
    EXPECT_EQ(S.VXo1, 5);
    EXPECT_EQ(P.Tout, 2);
    EXPECT_EQ(P.Tret(30), 2);
    EXPECT_EQ(P.Tret(31), 2);
    EXPECT_EQ(P.Tret(32), 2);
  }
}

TEST_F(ObservationTest, Galilean) {
  o.transform = Transform::Galilean;
  o.body3Too = true;
  P.VXiso = 10;
  P.Tout = P.T = 2;
  observe(P, o);
  EXPECT_EQ(S.Xo1, 80);
  EXPECT_EQ(S.Xo2, 20);
  EXPECT_EQ(S.Yo1, 7);
  EXPECT_EQ(S.VXo1, -5);
  EXPECT_EQ(S.VYo1, 3);
  EXPECT_EQ(P.X(33), -11);
  EXPECT_EQ(P.Tret(31), 2);
  EXPECT_EQ(P.Tret(32), 2);
  EXPECT_EQ(P.Tout, 2);
}

TEST_F(ObservationTest, LorentzBodyAtRestWithoutReconciliation) {
  P.VXiso = 12;  // 1 / gamma = 0.8
  P.Tout = 0;
  P.X(2) = 100;
  P.Y(2) = 0;
  observe(P, o);
  EXPECT_DOUBLE_EQ(S.Xo2, 125);
  EXPECT_DOUBLE_EQ(S.VXo2, -12);
  EXPECT_DOUBLE_EQ(S.VYo2, 0);
  EXPECT_DOUBLE_EQ(P.Tret(32), -3.75);
  EXPECT_EQ(P.X(33), 9);  // body 3 is not transformed
}

// Brought to body 2's time, body 1 is where its uniform motion puts it at that time of the
// moving frame: the event on its world line with that moving-frame time, transformed.
TEST_F(ObservationTest, LorentzReconciledToTheTimeOfBodyTwo) {
  const double v = 12, c = 20, g = 1 / std::sqrt(1 - v * v / (c * c));
  P.VXiso = v;
  P.Tout = 1;
  o.reconcile = Reconcile::ToBody2;
  observe(P, o);

  const double t2 = g * (1 - v * 40 / (c * c));  // body 2's event in the moving frame
  // Body 1's world line x = 100 + 5 (t - 1), y = 7 + 3 (t - 1): the rest-frame time t at which
  // g (t - v x(t) / c^2) = t2.
  const double t = (t2 / g + v * (100 - 5) / (c * c)) / (1 - v * 5 / (c * c));
  const double x = 100 + 5 * (t - 1), y = 7 + 3 * (t - 1);
  EXPECT_NEAR(S.Xo1, g * (x - v * t), 1e-12);
  EXPECT_NEAR(S.Yo1, y, 1e-12);
  EXPECT_DOUBLE_EQ(S.Xo2, g * (40 - v * 1));
  EXPECT_EQ(S.Yo2, -2);
  EXPECT_DOUBLE_EQ(P.Tout, t2);
  EXPECT_EQ(P.Tret(31), P.Tret(32));
}

TEST_F(ObservationTest, LorentzReconciledToTheOrigin) {
  P.VXiso = 12;
  P.Tout = 1;
  o.reconcile = Reconcile::ToOrigin;
  observe(P, o);
  // The origin of the moving frame is at x = v Tout: its event time is Tout / gamma.
  EXPECT_DOUBLE_EQ(P.X(0), 12);
  EXPECT_DOUBLE_EQ(P.Tout, 0.8);
  EXPECT_DOUBLE_EQ(P.Tret(31), 0.8);
  EXPECT_DOUBLE_EQ(P.Tret(32), 0.8);
  // Body 2 at rest in the rest frame moves with -v in the moving frame.
  const double t2 = 1.25 * (1 - 12 * 40 / 400.0);
  EXPECT_NEAR(S.Xo2, 1.25 * (40 - 12) + 12 * (t2 - 0.8), 1e-12);
}

// A body sampled at the whole times `from` .. `from` + 2, whose distance is a parabola in
// time with its top at `top` and whose direction turns evenly by `turn` degrees a second from
// `start` at time 0.
void sampleAround(ApsisFit& fit, double from, double top, double start, double turn) {
  for (double t = from; t <= from + 2; ++t) {
    const double r = 1e8 - (t - top) * (t - top) * 1e5;
    const double a = (start + turn * t) / 180 * M_PI;
    fit.sample(t, r * std::cos(a), r * std::sin(a), r);
  }
}

TEST(ApsisFitTest, FindsTheTopBetweenTheStepsAndTheDirectionThere) {
  struct Case {
    double top, start, turn;
  };
  // A top on a step, between steps, halfway to the last one (the farthest sample is still the
  // middle one); directions across the half turn where they jump from 180 to -180 degrees.
  for (const Case& c :
       {Case{11, 10, 2}, Case{10.7, 30, -3}, Case{11.5, 170, 1}, Case{10.6, 160, 2}}) {
    ApsisFit fit;
    fit.restart();
    sampleAround(fit, 10, c.top, c.start, c.turn);
    const Apsis a = fit.apoapsis(false, false);
    EXPECT_NEAR(a.time, c.top, 1e-6) << c.top;
    EXPECT_NEAR(std::remainder(a.angle - (c.start + c.turn * c.top), 360), 0, 1e-6) << c.top;
  }
}

TEST(ApsisFitTest, RateOfTurningFromTheReferenceThroughTheHalfTurn) {
  ApsisFit fit;
  fit.restart();
  // One apoapsis at 175 degrees taken as the reference, the next a year later at 185 (which
  // the directions give as -175): the turning goes on through the half turn.
  sampleAround(fit, 100, 101, 175, 0);
  EXPECT_NEAR(fit.apoapsis(true, false).angle, 175, 1e-9);
  EXPECT_EQ(fit.rate(), 0);
  sampleAround(fit, 100 + kYear, 101 + kYear, 185, 0);
  const Apsis next = fit.apoapsis(false, true);
  EXPECT_NEAR(next.angle, 185, 1e-9);
  EXPECT_NEAR(fit.rate(), 10, 1e-9);
  EXPECT_NEAR(fit.reference().angle, 175, 1e-9);

  // Right after a start at an apoapsis there is no sample before the farthest one: it stands
  // as sampled.
  fit.restart();
  fit.sample(3, 0, 5e7, 5e7);
  fit.sample(6, -1, 4e7, 4e7);
  const Apsis first = fit.apoapsis(false, false);
  EXPECT_EQ(first.time, 3);
  EXPECT_NEAR(first.angle, 90, 1e-9);
}

// Far from the Sun the chord's fall tends to half the whole deflection: 2 G M / (b v^2) for a
// particle under Newton's law and 4 G M / (b c^2) for light in general relativity; a slower
// particle is deflected more, by the factor (1 + v^2/c^2) / (2 v^2/c^2) over light.
TEST(RayDeflectionTest, FarAwayHalfTheKnownDeflections) {
  const double gm = 1.32712e20, c = 299792458, b = 6.96e8, far = 1e22;
  const RayDeflection light = expectedRayDeflection(gm, c, b, c, far);
  EXPECT_NEAR(light.newton, -gm / (b * c * c), 1e-9 * gm / (b * c * c));
  EXPECT_NEAR(light.relativity, -2 * gm / (b * c * c), 1e-9 * gm / (b * c * c));
  // 1.75 angular seconds for light passing the Sun's edge, the classic figure.
  EXPECT_NEAR(2 * light.relativity * 180 / M_PI * 3600, -1.75, 0.005);
  const double v = 0.5 * c;
  const RayDeflection slow = expectedRayDeflection(gm, c, b, v, far);
  EXPECT_NEAR(slow.newton, -gm / (b * v * v), 1e-9 * gm / (b * v * v));
  EXPECT_NEAR(slow.relativity, -gm * (1 + 0.25) / (b * v * v), 1e-9 * gm / (b * v * v));
  // Below the Sun the ray falls upward by as much.
  const RayDeflection below = expectedRayDeflection(gm, c, -b, v, 1.5e11);
  const RayDeflection above = expectedRayDeflection(gm, c, b, v, 1.5e11);
  EXPECT_EQ(below.newton, -above.newton);
  EXPECT_EQ(below.relativity, -above.relativity);
  // Near the start the chord has hardly turned: the ray bends along its path.
  EXPECT_LT(std::fabs(expectedRayDeflection(gm, c, b, c, b / 10).relativity),
            0.1 * std::fabs(light.relativity));
}

class AnalysisTest : public ::testing::Test {
 protected:
  AnalysisTest() {
    P.setSharedConstants();
    S.m1 = 20;
    S.m2 = 1;
    S.Rmin = 1e12;
    S.Rmax = 0;
    S.ApoFlag = 1;
    S.Rprev = 0;
    o.aboutCentreOfMass = false;
  }
  // Body 2 at (x, y), body 1 at the origin; distances and directions on the axes are exact.
  StepMarks at(double x, double y, double T) {
    P.X(2) = x;
    P.Y(2) = y;
    return perStepWork(P, o, T);
  }
  core::Program P;
  core::ForcesState& S = P.forces;
  AnalysisOptions o;
};

TEST_F(AnalysisTest, OrbitReportAtTheApoapsis) {
  S.TestKind = 1;
  at(5e7, 0, 100);
  at(1e8, 0, 200);
  at(0, 1.5e8, 300);
  EXPECT_EQ(S.ReportText, "");
  EXPECT_EQ(S.ApoFlag, 0);
  // The first step that comes nearer again counts the apoapsis (between 90 and 180 degrees):
  // one year after the start, after Tlim, so the rates against the (zero) reference too.
  at(-1.4e8, 0, kYear);
  EXPECT_EQ(S.ApoFlag, 1);
  // The sampled analysis, then the turning measured between the steps and the sky's.
  auto expectReport = [&](const std::string& sampled, const std::string& end) {
    const std::string head = sampled + "\r\n между шагами: dAlfaA= ";
    EXPECT_EQ(S.ReportText.substr(0, head.size()), head);
    EXPECT_TRUE(S.ReportText.ends_with(end)) << S.ReportText;
  };
  expectReport(
      " прошло 1  года\r\n"
      " AlfaA= 135   dAlfaA= 135 градусов за год\r\n"
      " R= 100000   dR= 100 тыс.км за год\r\n"
      " Eks= 0,5   dEks= 0,5 единиц за год",
      " градусов за год\r\n наблюдения: 4,2266 градусов за год (Weisberg 2010)");
  EXPECT_EQ(S.Rmin, 1e12);
  EXPECT_EQ(S.Rmax, 0);
  EXPECT_EQ(P.WorkArray(10), 60000);

  // Mercury's report gives the turning in angular seconds per ten years.
  o.pulsar = false;
  o.mercury = true;
  S.ApoFlag = 0;
  S.Rmin = 5e7;
  S.Rmax = 1.5e8;
  S.Rprev = 1.5e8;
  S.Alfa = 90;
  at(-1.4e8, 0, 2 * kYear);
  expectReport(
      " прошло 2  года\r\n"
      " AlfaA= 135   dAlfaA= 2430000 угл.сек за 10 лет\r\n"
      " R= 100000   dR= 50 тыс.км за год\r\n"
      " Eks= 0,5   dEks= 0,25 единиц за год",
      " угл.сек за 10 лет\r\n наблюдения: 4,298 угл.сек за 10 лет (Will 2014)");
}

TEST_F(AnalysisTest, EqualDistancesCountNoApoapsis) {
  S.TestKind = 1;
  at(1e8, 0, 100);
  at(0, 1e8, 200);
  EXPECT_EQ(S.ApoFlag, 0);
  at(-1.2e8, 0, 300);
  at(0, -1.2e8, 400);
  EXPECT_EQ(S.ApoFlag, 0);
  EXPECT_EQ(S.ReportText, "");
  // Nor do they reset the flag once an apoapsis was counted.
  S.ApoFlag = 1;
  at(1.2e8, 0, 500);
  EXPECT_EQ(S.ApoFlag, 1);
}

TEST_F(AnalysisTest, ReferenceApoapsisBeforeTlimIsPrinted) {
  S.TestKind = 1;
  o.newReference = true;
  at(5e7, 0, 40000);
  at(0, 1.5e8, 40001);
  const StepMarks m = at(-1.4e8, 0, 40002.7);
  EXPECT_EQ(m.referenceLine, "T0= 40002    R2= 100000   Eks2= 0,5     AlfaA2= 135");
  EXPECT_EQ(P.Tret(0), 40002.7);
  EXPECT_EQ(S.Rref, 1e8);
  EXPECT_EQ(S.Eks2, 0.5);
  EXPECT_EQ(P.WorkArray(0), 135);
  // Before Tlim no rates; the report of the same apoapsis follows.
  EXPECT_EQ(S.ReportText.rfind(" прошло 0,001  года\r\n AlfaA= 135   dAlfaA= 0 ", 0), 0u)
      << S.ReportText;

  // Before the time from which references are shown, the reference is taken but not printed.
  S.ApoFlag = 0;
  S.Rprev = 2e8;
  S.Rmin = 5e7;
  S.Rmax = 2e8;
  EXPECT_EQ(at(0, 1.9e8, 20000).referenceLine, "");
  EXPECT_EQ(P.Tret(0), 20000);
}

TEST_F(AnalysisTest, RayDeflectionAndItsEnd) {
  S.TestKind = 2;
  S.NRsol = 2;
  S.Xstart(2) = 0;
  S.Ystart(2) = 1e9;
  P.X(2) = 1e11;
  P.Y(2) = 1e9 - 1e11 * std::tan(1.75 / 3600 / P.RadToDeg);
  perStepWork(P, o, 1);
  EXPECT_NEAR(S.Defl, -1.75 / 3600, 1e-9);
  EXPECT_EQ(P.StopFlag, 0);
  // The deflections expected at the end follow; a field of no mass deflects nothing.
  P.Vs = 3e8;
  refreshReport(P);
  EXPECT_EQ(S.ReportText,
            " на расстоянии  2  радиусов Солнца (Rsol)\r\n"
            " отклонение луча =   -1,75  угловых секунд\r\n"
            " ожидаемое: Ньютон 0   ОТО 0  угловых секунд\r\n"
            " (формулы Зольднера и ОТО; VLBI: 1,75 у края Солнца)\r\n");
  P.X(2) = 149597e6 + 1;
  perStepWork(P, o, 2);
  EXPECT_EQ(P.StopFlag, 1);
}

TEST_F(AnalysisTest, ManoeuvreClosestApproachesAndSpeeds) {
  S.TestKind = 3;
  S.Rmin = 1e12;
  S.Rmax = 1e12;
  P.X(1) = P.Y(1) = 0;
  P.X(3) = 7e11;
  P.Y(3) = 0;
  P.X(2) = 7e11;
  P.Y(2) = 3e8;
  P.V(2) = 20000;
  perStepWork(P, o, 1);
  P.Y(2) = 5e8;
  P.V(2) = 15000;
  perStepWork(P, o, 2);
  EXPECT_EQ(S.Rmin, 3e8);
  EXPECT_DOUBLE_EQ(S.Rmax, std::hypot(7e11, 3e8));
  EXPECT_EQ(S.Vmax, 20000);
  refreshReport(P);
  EXPECT_EQ(
      S.ReportText.rfind(" пролет на расстоянии  300  тыс.км  \r\n пролет на расстоянии  ", 0), 0u)
      << S.ReportText;
  EXPECT_NE(
      S.ReportText.find("текущая скорость  15  км/с  \r\nмаксимальная скорость  20  км/с  \r\n"),
      std::string::npos);
}

TEST_F(AnalysisTest, MarksOfTheGravitationalRadius) {
  o.rgMarks = true;
  S.R(22) = 1000;
  const std::pair<double, int> cases[] = {{1000.95, 1}, {999.05, 1},  {1001.5, 0},
                                          {1000.5, 0},  {3002.85, 1}, {3010, 0}};
  for (const auto& [r12, marks] : cases) {
    S.R12 = r12;
    EXPECT_EQ(perStepWork(P, o, 1).rgMarks, marks) << r12;
  }
  o.rgMarks = false;
  S.R12 = 1000.95;
  EXPECT_EQ(perStepWork(P, o, 1).rgMarks, 0);
}

// In another language every Russian fragment of the reports and of the reference tests' data is
// the potentials window's to translate; the numbers and symbols between them stay as they are.
TEST_F(AnalysisTest, EveryWordOfTheReportsIsTranslated) {
  struct Marker {
    Marker() {
      core::setTranslator([](const char* context, const char* source) {
        return std::string(context) == "Form12" ? std::string("~") : std::string(source);
      });
    }
    ~Marker() { core::setTranslator(nullptr); }
  } marker;
  // Cyrillic letters start with these bytes in UTF-8.
  auto expectNoRussian = [](const std::string& text) {
    EXPECT_EQ(text.find_first_of("\xD0\xD1"), std::string::npos) << text;
  };

  S.TestKind = 1;
  at(5e7, 0, 100);
  at(1e8, 0, 200);
  at(0, 1.5e8, 300);
  at(-1.4e8, 0, kYear);
  expectNoRussian(S.ReportText);
  const std::string pulsar =
      "~1~\r\n AlfaA= 135   dAlfaA= 135~\r\n R= 100000   dR= 100~\r\n"
      " Eks= 0,5   dEks= 0,5~\r\n~";
  EXPECT_EQ(S.ReportText.substr(0, pulsar.size()), pulsar);
  EXPECT_TRUE(S.ReportText.ends_with("~\r\n~4,2266~")) << S.ReportText;
  o.pulsar = false;
  o.mercury = true;
  S.ApoFlag = 0;
  S.Rmin = 5e7;
  S.Rmax = 1.5e8;
  S.Rprev = 1.5e8;
  S.Alfa = 90;
  at(-1.4e8, 0, 2 * kYear);
  expectNoRussian(S.ReportText);
  EXPECT_TRUE(S.ReportText.ends_with("~\r\n~4,298~")) << S.ReportText;

  S.TestKind = 2;
  S.NRsol = 2;
  S.Ystart(2) = 1e9;
  P.Vs = 3e8;
  refreshReport(P);
  EXPECT_EQ(S.ReportText.rfind("~2~\r\n~0~\r\n~0~0~\r\n~\r\n", 0), 0u) << S.ReportText;

  S.TestKind = 3;
  S.Rmin = 3e8;
  S.Rmax = 7e11;
  S.Vmax = 20000;
  P.V(2) = 15000;
  refreshReport(P);
  EXPECT_EQ(S.ReportText, "~300~\r\n~700000~\r\n~15~\r\n~20~\r\n");

  for (const ReferenceTest t : {ReferenceTest::Pulsar, ReferenceTest::Mercury, ReferenceTest::Ray,
                                ReferenceTest::Manoeuvre}) {
    for (const PrintedLine& line : testDataLines(t)) expectNoRussian(line.text);
  }
}

}  // namespace
