#include "forces/analysis.h"

#include <cmath>

#include "core/numtext.h"
#include "core/retardation.h"
#include "core/tr.h"
#include "forces/known_values.h"

namespace forces {

namespace {

const char* const kBreak = "\r\n";

std::string num(double v) {
  return core::formatGeneral(core::checkedValue(v, "report"));
}

// x cut toward zero to as many decimals as the factor has zeros.
std::string cut(double v, double factor) {
  return num(core::cutTo(v, factor));
}

std::string fixed(double v) {
  return num(std::trunc(v));
}

// One more apoapsis of the orbit of body 2: the reference point before Tlim, the rates after
// it, and the report; then the next orbit is measured afresh. A reference line goes to `marks`.
void apoapsis(core::Program& P, const AnalysisOptions& o, double T, StepMarks& marks) {
  core::ForcesState& S = P.forces;
  S.ApoFlag = 1;
  if (o.pulsar) P.WorkArray(10) = 60000;
  if (o.mercury) P.WorkArray(10) = 17000000;
  const double Tlim = P.WorkArray(10);
  const double alfaA = (S.Alfa + S.AlfaPrev) / 2;
  const double rMean = (S.Rmin + S.Rmax) / 2;

  if (o.newReference && T < Tlim) {
    P.WorkArray(0) = alfaA;  // AlfaA2
    S.Rref = rMean;
    S.Eks2 = 1 - S.Rmin / S.Rref;
    P.Tret(0) = T;  // T0
    if (o.pulsar) P.WorkArray(20) = 30000;
    if (o.mercury) P.WorkArray(20) = 9000000;
    if (T > P.WorkArray(20)) {
      S.ReportText = "T0= " + fixed(T) + "    R2= " + num(std::trunc(S.Rref) / 1000) +
                     "   Eks2= " + cut(S.Eks2, P.RoundFactor) +
                     "     AlfaA2= " + cut(P.WorkArray(0), P.RoundFactor);
      marks.referenceLine = S.ReportText;
    }
  }
  if (T > Tlim) {
    const double perYear = kYear / (T - P.Tret(0));
    S.dAlfaA = (alfaA - P.WorkArray(0)) * perYear;
    S.dR = (rMean - S.Rref) * perYear;
    S.dEks = (1 - 2 * S.Rmin / (S.Rmin + S.Rmax) - S.Eks2) * perYear;
  }

  std::string r = core::translate("Form12", " прошло ") + cut(T / kYear, 1000) +
                  core::translate("Form12", "  года") + kBreak;
  if (o.pulsar) {
    r += " AlfaA= " + cut(alfaA, 1000) + "   dAlfaA= " + cut(S.dAlfaA, 1000) +
         core::translate("Form12", " градусов за год") + kBreak;
  }
  if (o.mercury) {
    r += " AlfaA= " + cut(alfaA, P.RoundFactor) +
         "   dAlfaA= " + num(std::trunc(S.dAlfaA * 3.6e7) / 1000) +
         core::translate("Form12", " угл.сек за 10 лет") + kBreak;
  }
  S.Apsides.apoapsis(o.newReference && T<Tlim, T> Tlim);
  r += " R= " + num(std::trunc(rMean) / 1000) + "   dR= " + num(std::trunc(S.dR / 1000) / 1000) +
       core::translate("Form12", " тыс.км за год") + kBreak +
       " Eks= " + cut(1 - 2 * S.Rmin / (S.Rmin + S.Rmax), P.RoundFactor) +
       "   dEks= " + cut(S.dEks, P.RoundFactor) + core::translate("Form12", " единиц за год");
  S.ReportText = r + orbitReportEnd(S.Apsides, o.pulsar, o.mercury);

  S.Rmin = P.RoundFactor * P.RoundFactor;
  S.Rmax = 0;
}

// The direction of body 2 in degrees in (-180, 180] from a vector kept by its step.
void takeDirection(const core::Program& P, double& alfa, bool& pending, double x, double y) {
  if (!pending) return;
  alfa = core::AngleDeg(P, x, y);
  if (alfa > 180) alfa = alfa - 360;
  pending = false;
}

// The orbit's measures after a step; what is to be drawn at once goes to `marks` (filled in
// place: a step that passes no apoapsis, nearly every step, then makes no string).
void orbit(core::Program& P, const AnalysisOptions& o, double T, StepMarks& marks) {
  core::ForcesState& S = P.forces;
  P.X(15) = P.X(1);
  P.Y(15) = P.Y(1);
  if (o.aboutCentreOfMass) {
    P.X(15) = (S.m1 * P.X(1) + S.m2 * P.X(2)) / (S.m2 + S.m1);
    P.Y(15) = (S.m1 * P.Y(1) + S.m2 * P.Y(2)) / (S.m2 + S.m1);
  }
  const double dx = P.X(2) - P.X(15), dy = P.Y(2) - P.Y(15);
  S.Rcur = std::sqrt(dx * dx + dy * dy);
  S.Apsides.sample(T, dx, dy, S.Rcur);
  if (S.Rmin > S.Rcur) S.Rmin = S.Rcur;
  if (S.Rmax < S.Rcur) S.Rmax = S.Rcur;
  // AlfaPrev := Alfa; Alfa := the direction now. Comparing the distances decides whether an
  // apoapsis has passed; only then are the two directions around it taken.
  core::checkAngle(dx, dy);
  S.AlfaPrev = S.Alfa;
  S.alfaPrevPending = S.alfaPending;
  S.alfaPrevX = S.alfaX;
  S.alfaPrevY = S.alfaY;
  S.alfaPending = true;
  S.alfaX = dx;
  S.alfaY = dy;

  if (S.Rprev < S.Rcur) {
    S.ApoFlag = 0;
  } else if (S.Rprev > S.Rcur && S.ApoFlag == 0) {
    takeDirection(P, S.Alfa, S.alfaPending, S.alfaX, S.alfaY);
    takeDirection(P, S.AlfaPrev, S.alfaPrevPending, S.alfaPrevX, S.alfaPrevY);
    apoapsis(P, o, T, marks);
  }
  S.Rprev = S.Rcur;
}

void ray(core::Program& P) {
  core::ForcesState& S = P.forces;
  S.Defl = core::AngleDeg(P, P.X(2) - S.Xstart(2), P.Y(2) - S.Ystart(2));
  if (S.Defl > 180) S.Defl = S.Defl - 360;
  if (P.X(2) > rayEnd(P)) P.StopFlag = 1;
}

double distance(const core::Program& P, int a, int b) {
  const double dx = P.X(a) - P.X(b), dy = P.Y(a) - P.Y(b);
  return std::sqrt(dx * dx + dy * dy);
}

void manoeuvre(core::Program& P) {
  core::ForcesState& S = P.forces;
  S.Rcur = distance(P, 2, 3);
  if (S.Rmin > S.Rcur) S.Rmin = S.Rcur;
  S.Rcur = distance(P, 2, 1);
  if (S.Rmax > S.Rcur) S.Rmax = S.Rcur;
  if (S.Vmax < P.V(2)) S.Vmax = P.V(2);
}

// A mark when the distance passes within one per mille of the multiple k of the gravitational
// radius (the narrow band may be jumped over by a step).
bool nearRadius(const core::Program& P, double k) {
  const double rg = P.forces.R(22);
  const double v = std::fabs(P.forces.R12 - k * rg) / k / rg;
  return 0.0009 < v && v < 0.001;
}

}  // namespace

StepMarks perStepWork(core::Program& P, const AnalysisOptions& o, double T) {
  StepMarks marks;
  switch (P.forces.TestKind) {
    case 1:
      orbit(P, o, T, marks);
      break;
    case 2:
      ray(P);
      break;
    case 3:
      manoeuvre(P);
      break;
    default:
      break;
  }
  if (o.rgMarks) {
    if (nearRadius(P, 1)) ++marks.rgMarks;
    if (nearRadius(P, 3)) ++marks.rgMarks;
  }
  return marks;
}

void refreshReport(core::Program& P) {
  core::ForcesState& S = P.forces;
  if (S.TestKind == 2) {
    S.ReportText = core::translate("Form12", " на расстоянии  ") + num(S.NRsol) +
                   core::translate("Form12", "  радиусов Солнца (Rsol)") + kBreak +
                   core::translate("Form12", " отклонение луча =   ") +
                   num(std::trunc(S.Defl * 1000 * 3600) / 1000) +
                   core::translate("Form12", "  угловых секунд") + kBreak + rayReportEnd(P);
  } else if (S.TestKind == 3) {
    S.ReportText = core::translate("Form12", " пролет на расстоянии  ") +
                   num(S.Rmin / P.RoundFactor) + core::translate("Form12", "  тыс.км  ") + kBreak +
                   core::translate("Form12", " пролет на расстоянии  ") +
                   num(S.Rmax / P.RoundFactor) + core::translate("Form12", "  тыс.км  ") + kBreak +
                   core::translate("Form12", "текущая скорость  ") + num(P.V(2) / 1000) +
                   core::translate("Form12", "  км/с  ") + kBreak +
                   core::translate("Form12", "максимальная скорость  ") + num(S.Vmax / 1000) +
                   core::translate("Form12", "  км/с  ") + kBreak;
  }
}

}  // namespace forces
