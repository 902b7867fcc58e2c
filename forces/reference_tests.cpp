#include "forces/reference_tests.h"

#include "core/tr.h"
#include "forces/laws.h"

namespace forces {

std::int32_t testKind(ReferenceTest t) {
  switch (t) {
    case ReferenceTest::Ray:
      return 2;
    case ReferenceTest::Manoeuvre:
      return 3;
    default:
      return 1;
  }
}

void setTestConstants(core::Program& P) {
  P.Vs = P.RoundFactor * 299.7925;
  P.Vs2 = P.Vs * P.Vs;
  P.forces.K = 1e-12 * 66.7259;
  P.X0 = 20;
  P.Y0 = 10;
}

namespace {

void setMasses(core::ForcesState& S, double m1, double m2) {
  S.m01 = m1;
  S.m1 = m1;
  S.m02 = m2;
  S.m2 = m2;
}

void setBody(core::Program& P, int i, double x, double y, double vx, double vy) {
  P.X(i) = x;
  P.Y(i) = y;
  P.VX(i) = vx;
  P.VY(i) = vy;
}

}  // namespace

// Lengths in thousands of km are given as RoundFactor times the number, as the scenarios
// are quoted.
void setTestData(core::Program& P, ReferenceTest t, double rayMass, std::int32_t raySolarRadii) {
  core::ForcesState& S = P.forces;
  const double k = P.RoundFactor;
  const double sun = 1e30 * 1.98976;
  switch (t) {
    case ReferenceTest::Pulsar:
      setMasses(S, 1e30 * 2.8055616, 1e30 * 2.8254592);
      setBody(P, 1, k * -1581.95219454, 0, 0, -107200.668216);
      setBody(P, 2, k * 1570.81168613, 0, 0, 106445.733933);
      P.dt = 1;
      P.ML = k * 200;
      P.MT = 100000;
      S.Rref = k * 971.437;
      break;
    case ReferenceTest::Mercury:
      setMasses(S, sun, 1e23 * 3.30326);
      setBody(P, 1, 0, 0, 0, 0);
      setBody(P, 2, k * 69824.687, 0, 0, 38865.305);
      P.dt = 3;
      P.ML = k * 10000;
      P.MT = 10000000;
      S.Rref = k * 57917.297;
      break;
    case ReferenceTest::Ray:
      S.NRsol = raySolarRadii;
      setMasses(S, sun, rayMass);
      setBody(P, 1, 0, 0, 0, 0);
      setBody(P, 2, 0, k * (S.NRsol * 696.0), P.Vs * kRaySpeed, 0);
      S.Xstart(2) = P.X(2);
      S.Ystart(2) = P.Y(2);
      P.dt = 0.0001;
      P.ML = k * 200;
      P.MT = 1;
      P.X0 = 10;
      P.Y0 = 5;
      break;
    case ReferenceTest::Manoeuvre:
      setMasses(S, sun, 1000);
      S.m3 = 1e27 * 1.9;
      setBody(P, 1, 0, 0, 0, 0);
      setBody(P, 2, k * 780508, k * 100000, 0, -10000);
      setBody(P, 3, k * 778000, 0, 0, 13000);
      S.R(11) = k * 696;
      S.R(33) = k * 69.9;
      P.dt = 30;
      P.ML = k * 25000;
      P.MT = 10000000;
      P.X0 = 5;
      P.Y0 = 10;
      S.Vmax = 0;
      break;
  }
}

double knownEccentricity(ReferenceTest t) {
  // The values the test prints beside the known mean radius.
  switch (t) {
    case ReferenceTest::Pulsar:
      return 0.616998;
    case ReferenceTest::Mercury:
      return 0.205595;
    default:
      return 0;
  }
}

void startTestAnalysis(core::Program& P, ReferenceTest t) {
  core::ForcesState& S = P.forces;
  S.TestKind = testKind(t);
  S.Rcur = 0;
  S.Alfa = 0;
  S.AlfaPrev = 0;
  S.alfaPending = false;  // no direction of an earlier run waits to be taken
  S.alfaPrevPending = false;
  S.dAlfaA = 0;
  S.dR = 0;
  S.dEks = 0;
  S.Defl = 0;
  P.Tret(0) = 0;       // T0
  P.WorkArray(0) = 0;  // AlfaA2
  // Until an orbit of the run gives a reference eccentricity, its rate is measured from the
  // known orbit's, as the mean radius's is from its known value: a law that keeps the orbit's
  // shape then shows a rate near 0.
  S.Eks2 = knownEccentricity(t);
  S.Rmin = P.RoundFactor * P.RoundFactor;
  // The manoeuvre tracks two closest approaches, both from far away.
  S.Rmax = S.TestKind == 3 ? S.Rmin : 0;
  S.ApoFlag = 1;
  S.Rprev = 0;
  S.Apsides.restart();
}

void startTestRun(core::Program& P, Loop& loop, ReferenceTest t, bool bodyOneHeld, bool analysis) {
  core::ForcesState& S = P.forces;
  P.T = 0;
  P.StopFlag = 0;
  P.NC = 0;
  startTestAnalysis(P, t);

  // Nothing of an earlier run acts on the first step: no recorded accelerations, no body 3.
  S.clearAccelerations();
  for (int i = 1; i <= 43; ++i) P.DZ(i) = 0;
  S.FX(31) = 0;
  S.FY(31) = 0;
  S.FX(32) = 0;
  S.FY(32) = 0;

  if (S.Law == kSchwarzschild) {
    P.VX(1) = 0;
    P.VY(1) = 0;
    loop.toPolar();
  }
  S.Guides = 0;
  S.IsoObs = 0;
  S.IsoTable = 0;
  S.Move1 = bodyOneHeld ? 0 : 1;
  S.Analysis = analysis ? 1 : 0;
  // The state from the bodies, as an ordinary start makes it; the analysis is the test's.
  loop.start();
  S.TestKind = testKind(t);
}

HeadlessTest::HeadlessTest(ReferenceTest t, std::int32_t law, std::int32_t nc0) {
  P.setSharedConstants();
  setTestConstants(P);
  setTestData(P, t, 1, 1);
  P.forces.dt0 = P.dt;
  P.Niter = 10;
  P.NC0 = nc0;
  P.forces.Law = law;
  motion.newton = law == kNewton;
  startTestRun(P, loop, t, law == kSchwarzschild, false);
}

std::vector<PrintedLine> testDataLines(ReferenceTest t) {
  std::vector<PrintedLine> lines = {{37.3, 3.9, core::translate("Form12", " Vs= 299,79 тыс.км/с")},
                                    {37.3, 2.9, " G= 66,7259*10^-12"}};
  // The data stand in a column at the right, a line every 0.8 units down from the top.
  auto column = [&](std::initializer_list<const char*> texts) {
    static constexpr double kRows[] = {20.7, 19.9, 19.1, 18.3, 17.5, 16.7, 15.9, 15.1, 14.3};
    const double* y = kRows;
    for (const char* s : texts) lines.push_back({33.3, *y++, core::translate("Form12", s)});
  };
  switch (t) {
    case ReferenceTest::Pulsar:
      column({VTR_NOOP("Form12", "m2= 2,8254592*10^30 кг (1,42*Msol)"),
              VTR_NOOP("Form12", "m1= 2,8055616*10^30 кг (1,41*Msol)"),
              VTR_NOOP("Form12", "X2= 1570,81168613 тыс.км     Y1= 0"),
              VTR_NOOP("Form12", "X1= -1581,95219454 тыс.км    Y2= 0"),
              VTR_NOOP("Form12", "VX2= 0    VY2= 106445,733933 м/с"),
              VTR_NOOP("Form12", "VX1= 0    VY1= -107200,668216 м/с")});
      lines.push_back(
          {29.3, 1.9,
           core::translate("Form12", " R2= 971437 км    Eks2= 0,616998     AlfaP2= 0 град.")});
      break;
    case ReferenceTest::Mercury:
      column({VTR_NOOP("Form12", "m1= 1,98976*10^30 кг (1,0*Msol)"),
              VTR_NOOP("Form12", "m2= 3,30326*10^23 кг (1,66*10^-7*Msol)"),
              VTR_NOOP("Form12", "X1= 0        тыс.км     Y1= 0"),
              VTR_NOOP("Form12", "X2= 69824,80 тыс.км     Y2= 0"),
              VTR_NOOP("Form12", "VX1= 0    VY1= 0 м/с"),
              VTR_NOOP("Form12", "VX2= 0    VY2= 38865,446 м/с")});
      lines.push_back(
          {29.3, 1.9,
           core::translate("Form12", " R2= 57917297 км    Eks2= 0,205595     AlfaA2= 0 град.")});
      break;
    case ReferenceTest::Ray:
      column({VTR_NOOP("Form12", "m1= 1,98976*10^30 кг (1,0*Msol)"),
              VTR_NOOP("Form12", "m2= 1  кг "), VTR_NOOP("Form12", "X1= 0    Y1= 0  тыс.км"),
              VTR_NOOP("Form12", "X2= 0    Y2= 696  тыс.км"),
              VTR_NOOP("Form12", "VX1= 0        VY1= 0 м/с"),
              VTR_NOOP("Form12", "VX2= 299,49   VY2= 0  тыс.км/с")});
      break;
    case ReferenceTest::Manoeuvre:
      column({VTR_NOOP("Form12", "m1= 1,98976*10^30 кг (1,0*Msol)"),
              VTR_NOOP("Form12", "m2= 1000    m3= 1,9*10^27 кг "),
              VTR_NOOP("Form12", "X1= 0        Y1= 0  тыс.км  "),
              VTR_NOOP("Form12", "X2= 780508   Y2= 100000 тыс.км "),
              VTR_NOOP("Form12", "X3= 778000   Y3= 0 тыс.км "),
              VTR_NOOP("Form12", "VX1= 0       VY1= 0     м/с"),
              VTR_NOOP("Form12", "VX2= 0       VY2= -10000 м/с"),
              VTR_NOOP("Form12", "VX3= 0       VY3= 13000 м/с"),
              VTR_NOOP("Form12", "Rsol= 696    Rjup= 67 тыс.км")});
      break;
  }
  return lines;
}

}  // namespace forces
