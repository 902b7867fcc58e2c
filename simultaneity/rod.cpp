#include "simultaneity/rod.h"

#include <cmath>

#include "core/failure.h"
#include "core/retardation.h"

namespace simultaneity {

namespace {

// A direction angle of [0, 2 Pi) brought into (-Pi, Pi], so that directions just below the
// x axis sort after those just above it.
double halfTurn(const core::Program& P, double a) {
  return a > P.Pi ? a - 2 * P.Pi : a;
}

double distanceToObserver(double x, double y, double Xn) {
  return std::sqrt((x - Xn) * (x - Xn) + y * y);
}

}  // namespace

// --- Direction table ---------------------------------------------------------------------------

void DirectionTable::start(int nDir) {
  nDir_ = nDir;
  rows_.clear();
  rows_.reserve(static_cast<std::size_t>(nDir) + 1);
}

const DirectionRow& DirectionTable::addRow(const core::Program& P, double VXiso) {
  const int i = rows();
  if (i > nDir_) throw core::Failure("direction table: too many rows");
  DirectionRow r{};
  // From 179.9 degrees down to -0.1 degrees: the tenth of a degree past each end keeps the
  // directions straight along the axis inside the table.
  r.AlfaASO = 179.9 / P.RadToDeg - i * (180 / P.RadToDeg / nDir_);
  r.wx = P.Vs * std::cos(r.AlfaASO) + VXiso;
  r.wy = P.Vs * std::sin(r.AlfaASO);
  r.VsISO = std::sqrt(r.wx * r.wx + r.wy * r.wy);
  r.AlfaISO = halfTurn(P, core::AngleRad(P, r.wx, r.wy));
  rows_.push_back(r);
  return rows_.back();
}

double DirectionTable::lookup(const core::Program& P, double x, double y, double Xn,
                              bool strictly) {
  const double theta = halfTurn(P, core::AngleRad(P, x - Xn, y));
  for (const DirectionRow& r : rows_) {
    if (strictly ? r.AlfaISO < theta : r.AlfaISO <= theta) {
      lastSpeed_ = r.VsISO;
      return r.VsISO;
    }
  }
  // No row: keep the speed of the previous lookup. Without one there is no speed to give,
  // and inventing one would show a travel time that nothing supports.
  if (!lastSpeed_) throw core::Failure("direction table: no signal speed for this direction");
  return *lastSpeed_;
}

// --- Light travel times ------------------------------------------------------------------------

double lorentzFactor(double VXiso, double Vs) {
  return std::sqrt(1 - (VXiso / Vs) * (VXiso / Vs));
}

void transformLorentz(core::Program& P, double k) {
  const double X1 = P.X(1);
  const double X2 = P.X(2);
  const double c2 = P.Vs * P.Vs;
  // Both ends at absolute time 0: t' = (t - v x / c^2) / k, x' = (x - v t) / k. Each value is
  // checked before it is stored: a frame as fast as light fails at the first division and must
  // leave the rest of the shared state as it was, for the matching reads it.
  P.T1 = core::checkedValue((0 - P.VXiso * X1 / c2) / k);
  P.T2 = core::checkedValue((0 - P.VXiso * X2 / c2) / k);
  P.X(1) = core::checkedValue(X1 / k);
  P.X(2) = core::checkedValue(X2 / k);
  P.VX(1) = core::checkedValue((P.VX(10) - P.VXiso) / (1 - P.VXiso * P.VX(10) / c2));
  P.VX(2) = core::checkedValue((P.VX(20) - P.VXiso) / (1 - P.VXiso * P.VX(20) / c2));
}

void travelClassicIso(core::Program& P, Rod& rod) {
  P.VX(1) = P.VX(10) - P.VXiso;
  P.VX(2) = P.VX(20) - P.VXiso;
  rod.s1 = rod.table.lookup(P, P.X(1), P.Y(1), rod.Xn, false);
  P.T1 = distanceToObserver(P.X(1), P.Y(1), rod.Xn) / rod.s1;
  rod.s2 = rod.table.lookup(P, P.X(2), P.Y(2), rod.Xn, false);
  P.T2 = distanceToObserver(P.X(2), P.Y(2), rod.Xn) / rod.s2;
  P.Tret(10) = P.T1;
  P.Tret(20) = P.T2;
}

void travelClassicAso(core::Program& P, const Rod& rod) {
  P.VX(1) = P.VX(10) - P.VXiso;
  P.VX(2) = P.VX(20) - P.VXiso;
  P.T1 = core::TimeBud1(P, rod.Xn, 0, P.X(1), P.Y(1), P.VXiso, 0);
  P.T2 = core::TimeBud1(P, rod.Xn, 0, P.X(2), P.Y(2), P.VXiso, 0);
  P.Tret(10) = P.T1;
  P.Tret(20) = P.T2;
  P.X(21) = P.VXiso * P.T1 + rod.Xn;
  P.X(22) = P.VXiso * P.T2 + rod.Xn;
}

// --- Matching the emissions ---------------------------------------------------------------------

LeftForMatching LeftForMatching::keep(const core::Program& P) {
  LeftForMatching m;
  m.Y1 = P.Y(1);
  m.VX1 = P.VX(1);
  m.Y2 = P.Y(2);
  m.VX2 = P.VX(2);
  m.X10 = P.X(10);
  m.VX10 = P.VX(10);
  m.X20 = P.X(20);
  m.VX20 = P.VX(20);
  m.X12 = P.X(12);
  m.X21 = P.X(21);
  m.X22 = P.X(22);
  m.VXiso = P.VXiso;
  m.Vs = P.Vs;
  m.ML = P.ML;
  return m;
}

void LeftForMatching::restore(core::Program& P) const {
  P.Y(1) = Y1;
  P.VX(1) = VX1;
  P.Y(2) = Y2;
  P.VX(2) = VX2;
  P.X(10) = X10;
  P.VX(10) = VX10;
  P.X(20) = X20;
  P.VX(20) = VX20;
  P.X(12) = X12;
  P.X(21) = X21;
  P.X(22) = X22;
  P.VXiso = VXiso;
  P.Vs = Vs;
  P.ML = ML;
}

void matchLorentz(core::Program& P, Rod& rod, Target target) {
  if (target == Target::T1) {
    rod.dt2 = P.T1 - P.T2;
    P.X(2) = rod.dt2 * P.VX(2) + P.X(2);
    P.T2 = P.T1;
  } else {
    rod.dt1 = P.T2 - P.T1;
    P.X(1) = rod.dt1 * P.VX(1) + P.X(1);
    P.T1 = P.T2;
  }
  P.Tret(10) = distanceToObserver(P.X(1), P.Y(1), rod.Xn) / P.Vs;
  P.Tret(1) = rod.dt1 + P.Tret(10);
  P.Tret(20) = distanceToObserver(P.X(2), P.Y(2), rod.Xn) / P.Vs;
  P.Tret(2) = rod.dt2 + P.Tret(20);
}

double matchClassicIsoStep(core::Program& P, Rod& rod, Target target) {
  if (target == Target::T1) {
    rod.dt2 = rod.dt2 + (P.T1 - P.Tret(2)) / 4;
    P.X(2) = rod.dt2 * P.VX(2) + P.X(20);
    const double s = rod.table.lookup(P, P.X(2), P.Y(2), rod.Xn, true);
    P.Tret(20) = distanceToObserver(P.X(2), P.Y(2), rod.Xn) / s;
    P.Tret(2) = rod.dt2 + P.Tret(20);
    P.T2 = P.Tret(2);
    return s;
  }
  rod.dt1 = rod.dt1 + (P.T2 - P.Tret(1)) / 4;
  P.X(1) = rod.dt1 * P.VX(1) + P.X(10);
  const double s = rod.table.lookup(P, P.X(1), P.Y(1), rod.Xn, true);
  P.Tret(10) = distanceToObserver(P.X(1), P.Y(1), rod.Xn) / s;
  P.Tret(1) = rod.dt1 + P.Tret(10);
  P.T1 = P.Tret(1);
  return s;
}

void matchClassicAsoStep(core::Program& P, Rod& rod, Target target) {
  if (target == Target::T1) {
    rod.dt2 = rod.dt2 + (P.T1 - P.Tret(2)) / 4;
    P.X(2) = rod.dt2 * P.VX(20) + P.X(20);
    P.X(13) = P.VXiso * rod.dt2 + rod.Xn;
    P.Tret(20) = core::TimeBud1(P, P.X(13), 0, P.X(2), P.Y(2), P.VXiso, 0);
    P.Tret(2) = rod.dt2 + P.Tret(20);
  } else {
    rod.dt1 = rod.dt1 + (P.T2 - P.Tret(1)) / 4;
    P.X(1) = rod.dt1 * P.VX(10) + P.X(10);
    P.X(13) = P.VXiso * rod.dt1 + rod.Xn;
    P.Tret(10) = core::TimeBud1(P, P.X(13), 0, P.X(1), P.Y(1), P.VXiso, 0);
    P.Tret(1) = rod.dt1 + P.Tret(10);
  }
}

void finishClassicAso(core::Program& P, Target target) {
  if (target == Target::T1) {
    P.X(13) = P.VXiso * P.Tret(20) + P.X(13);
    P.T2 = P.Tret(2);
  } else {
    P.X(13) = P.VXiso * P.Tret(10) + P.X(13);
    P.T1 = P.Tret(1);
  }
}

}  // namespace simultaneity
