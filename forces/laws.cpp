#include "forces/laws.h"

#include <cmath>

#include "core/retardation.h"

namespace forces {

namespace {

using core::AngleRad;

// The magnitude of a force from its components, as every law that takes it so writes it.
double magnitudeOf(double fx, double fy) {
  return std::sqrt(fx * fx + fy * fy);
}

// A positive magnitude f attracts the receiver toward the source; q is the direction of the
// line from the source to the receiver.
template <int pair>
void central(core::ForcesState& S, double q) {
  S.FX(pair) = -S.F(pair) * std::cos(q);
  S.FY(pair) = -S.F(pair) * std::sin(q);
}

// Laws 1 and 3: equal and opposite forces along the current line.
void opposite(core::ForcesState& S) {
  central<21>(S, S.Q21);
  S.FX(12) = -S.FX(21);
  S.FY(12) = -S.FY(21);
}

// The magnitudes of the central laws over distance r.
double hallMagnitude(const core::ForcesState& S, double r) {
  return S.m1 * S.m2 * S.K / std::pow(r, 2.0000001574);
}

double linearMagnitude(const core::ForcesState& S, double r) {
  return S.K * r;
}

void newton(core::ForcesState& S) {
  S.F(21) = inverseSquare(S, S.R(21));
  S.F(12) = S.F(21);
  opposite(S);
}

void newtonRetarded(core::ForcesState& S) {
  S.F(21) = inverseSquare(S, S.R(21));
  central<21>(S, S.Q21);
  S.F(12) = inverseSquare(S, S.R(12));
  central<12>(S, S.Q12);
}

void hall(core::ForcesState& S) {
  S.F(21) = hallMagnitude(S, S.R(21));
  S.F(12) = S.F(21);
  opposite(S);
}

// Heaviside's field of a source moving uniformly with speed v at angle q to the line of sight.
// A source faster than Vs across the line makes the base of the power negative: a failure.
double heaviside(const core::Program& P, double r, double v, double q) {
  const core::ForcesState& S = P.forces;
  const double vs2 = P.Vs * P.Vs;
  const double s = std::sin(q);
  return S.m1 * S.m2 * S.K / (r * r) * (1 - v * v / vs2) /
         std::pow(1 - (s * s) * (v * v) / vs2, 1.5);
}

void lorentz(core::Program& P) {
  core::ForcesState& S = P.forces;
  S.F(21) = heaviside(P, S.R(21), P.V(2), S.Q2);
  central<21>(S, S.Q21);
  S.F(12) = heaviside(P, S.R(12), P.V(1), S.Q1);
  central<12>(S, S.Q12);
}

// The Liénard-Wiechert force on the receiver from the source at its retarded position.
// `pair` is 21 (source 2, receiver 1) or 12; q is the velocity angle of the pair (Q2 or Q1),
// (dx, dy) the line from the source's retarded position to the receiver, (ax, ay, a) the
// acceleration of the source handed over by the run. Leaves the effective distance in Rs.
template <int pair, int source>
void lienardOne(core::Program& P, double t, double& q, double lineQ, double dx, double dy,
                double ax, double ay, double a) {
  core::ForcesState& S = P.forces;
  const double vx = P.VX(source) - t * S.AX(source);
  const double vy = P.VY(source) - t * S.AY(source);
  P.VX(pair) = vx;
  P.VY(pair) = vy;
  const double v = std::sqrt(vx * vx + vy * vy);
  P.V(pair) = v;
  q = AngleRad(P, vx, vy) - lineQ;
  const double r = S.R(pair);
  const double cq = std::cos(q);
  const double rs = r - r * v * cq / P.Vs;
  S.Rs = rs;
  const double f = -S.m1 * S.m2 * S.K / (rs * rs * rs) / P.Vs2;
  const double w = a * r * cq + P.Vs2 - v * v;
  const double fx = (w * (dx - r * vx / P.Vs) - rs * r * ax) * f;
  const double fy = (w * (dy - r * vy / P.Vs) - rs * r * ay) * f;
  S.FX(pair) = fx;
  S.FY(pair) = fy;
  S.F(pair) = magnitudeOf(fx, fy);
}

void lienardWiechert(core::Program& P) {
  core::ForcesState& S = P.forces;
  lienardOne<21, 2>(P, P.T2, S.Q2, S.Q21, P.X(1) - P.X(21), P.Y(1) - P.Y(21), S.A2x, S.A2y, S.A2);
  S.R(21) = S.Rs;
  lienardOne<12, 1>(P, P.T1, S.Q1, S.Q12, P.X(2) - P.X(12), P.Y(2) - P.Y(12), S.A1x, S.A1y, S.A1);
  S.R(12) = S.Rs;
}

// The coefficients of the post-Newtonian force whose terms the comparison window weighs, and
// the x difference of the pair that the first two terms are multiplied by.
struct PostNewtonTerms {
  double k1, k2, k6, k8, dx;
};

// The post-Newtonian force on `receiver` from `source` (laws 6 and 7). rHere is the distance
// as the receiver's force uses it (R(21) for body 1), rThere the other one; mr and ms are the
// masses of receiver and source.
// The pair indices are template arguments so that the arrays are indexed by constants, and so
// is the law (`explicitA` for law 7), so that each law's arithmetic is all its own.
// With `magnitude` false the magnitude F(pair) is left to takeShownValues.
template <bool explicitA, int pair, int receiver, int source>
PostNewtonTerms postNewtonOne(core::Program& P, double rHere, double rThere, double mr, double ms,
                              bool magnitude = true) {
  core::ForcesState& S = P.forces;
  const double dx = P.X(receiver) - P.X(source);
  const double dy = P.Y(receiver) - P.Y(source);
  const PostNewtonForce f = postNewtonForce<explicitA>(
      S, P.Vs2, dx, dy, P.VX(receiver), P.VY(receiver), P.V(receiver), P.VX(source), P.VY(source),
      P.V(source), S.AX(source), S.AY(source), rHere, rThere, mr, ms);
  S.FX(pair) = f.fx;
  S.FY(pair) = f.fy;
  if (magnitude) S.F(pair) = magnitudeOf(f.fx, f.fy);
  return {f.k1, f.k2, f.k6, f.k8, dx};
}

// With Analysis on, the x components of the k2, k6 and k8 terms of each force over the
// magnitude of that force: the shares the comparison window shows. All three are components,
// so the first two carry the x difference of the pair as the force itself does.
// Without Analysis nothing in a run reads the magnitudes: with `shown` Later they wait for the
// display.
template <bool explicitA>
void postNewton(core::Program& P, Shown shown) {
  core::ForcesState& S = P.forces;
  const bool later = S.Analysis != 1 && shown == Shown::Later;
  const PostNewtonTerms t1 =
      postNewtonOne<explicitA, 21, 1, 2>(P, S.R(21), S.R(12), S.m1, S.m2, !later);
  if (S.Analysis == 1) {
    P.Y(41) = t1.k1 * t1.k2 * t1.dx * S.m1 / P.Vs2 / S.F(21);
    P.Y(42) = -t1.k1 * t1.k6 * t1.dx * S.m1 / P.Vs2 / S.F(21);
    P.Y(43) = t1.k8 * S.AX(2) * S.m1 / P.Vs2 / S.F(21);
  }
  const PostNewtonTerms t2 =
      postNewtonOne<explicitA, 12, 2, 1>(P, S.R(12), S.R(21), S.m2, S.m1, !later);
  // A magnitude whose square goes beyond the range of a real fails the evaluation now.
  if (later &&
      !(core::lengthTakesLater(S.FX(21), S.FY(21)) && core::lengthTakesLater(S.FX(12), S.FY(12)))) {
    S.F(21) = magnitudeOf(S.FX(21), S.FY(21));
    S.F(12) = magnitudeOf(S.FX(12), S.FY(12));
    return;
  }
  S.later.forces = later;
  if (S.Analysis == 1) {
    P.X(41) = t2.k1 * t2.k2 * t2.dx * S.m2 / P.Vs2 / S.F(12);
    P.X(42) = -t2.k1 * t2.k6 * t2.dx * S.m2 / P.Vs2 / S.F(12);
    P.X(43) = t2.k8 * S.AX(1) * S.m2 / P.Vs2 / S.F(12);
  }
}

// Body 2 about the fixed body 1 in Schwarzschild coordinates: X(2) is the radius, Y(2) the
// polar angle, VX(2) the radial and VY(2) the angular speed. The forces are generalised: over
// the inertial mass they give the second derivatives of the radius and the angle.
void schwarzschild(core::Program& P) {
  core::ForcesState& S = P.forces;
  S.R12 = P.X(2);
  S.Q21 = P.Y(2);
  P.V(32) = P.VX(2);
  P.DZ(42) = P.VY(2);
  P.V(42) = S.R12 * P.DZ(42);
  S.R(21) = S.R12;
  S.R(12) = S.R12;
  S.Q12 = 0;
  schwarzschildForces(S, P.Vs, P.Vs2, S.R12, P.V(32), P.DZ(42), S.F(32), S.F(42));
  S.FX(12) = S.F(32);
  S.FY(12) = S.F(42);
}

void linear(core::ForcesState& S) {
  S.F(21) = linearMagnitude(S, S.R(21));
  central<21>(S, S.Q21);
  S.F(12) = linearMagnitude(S, S.R(12));
  central<12>(S, S.Q12);
}

// The signal time over distance r in direction q.
double signalTime(core::Program& P, double r, double q) {
  if (P.forces.IsoTable == 1) return r / tableSpeed(P, q);
  return r / P.Vs;
}

}  // namespace

std::int32_t selectLaw(const LawOptions& o) {
  std::int32_t law = kNoLaw;
  if (o.newton) law = kNewton;
  if (o.newtonDX2) law = kNewtonDX2;
  if (o.hall) law = kHall;
  if (o.lorentz) law = kLorentz;
  if (o.lienardWiechert) law = kLienard;
  if (o.oto) {
    if (o.otoNumber == 1) law = kPostNewton1;
    if (o.otoNumber == 2) law = kPostNewton2;
    if (o.otoNumber == 3) law = kSchwarzschild;
  }
  return law;
}

void retardedPasses(core::Program& P) {
  core::ForcesState& S = P.forces;
  const double x1 = P.X(1), y1 = P.Y(1), x2 = P.X(2), y2 = P.Y(2);
  // Without a pass the sources stand where they are now: the Liénard-Wiechert law measures
  // from these positions, and a position left from an earlier run would not match R12.
  P.X(21) = x2;
  P.Y(21) = y2;
  P.X(12) = x1;
  P.Y(12) = y1;
  // Each pass moves the source back along its velocity and acceleration by the signal time of
  // the previous pass and takes the new distance over the signal speed as the next time.
  for (int pass = 1; pass <= P.Niter; ++pass) {
    const double t2 = P.T2;
    P.X(21) = t2 * t2 * S.AX(2) / 2 + (x2 - t2 * P.VX(2));
    P.Y(21) = t2 * t2 * S.AY(2) / 2 + (y2 - t2 * P.VY(2));
    const double dx21 = x1 - P.X(21), dy21 = y1 - P.Y(21);
    S.R(21) = std::sqrt(dx21 * dx21 + dy21 * dy21);
    S.Q21 = AngleRad(P, dx21, dy21);
    P.T2 = signalTime(P, S.R(21), S.Q21);

    const double t1 = P.T1;
    P.X(12) = t1 * t1 * S.AX(1) / 2 + (x1 - t1 * P.VX(1));
    P.Y(12) = t1 * t1 * S.AY(1) / 2 + (y1 - t1 * P.VY(1));
    const double dx12 = x2 - P.X(12), dy12 = y2 - P.Y(12);
    S.R(12) = std::sqrt(dx12 * dx12 + dy12 * dy12);
    S.Q12 = AngleRad(P, dx12, dy12);
    P.T1 = signalTime(P, S.R(12), S.Q12);
  }
}

double tableSpeed(core::Program& P, double q) {
  core::ForcesState& S = P.forces;
  for (int i = 0; i < 3600; ++i) {
    if (S.DirAngle(i) <= q && q <= S.DirAngle(i + 1)) {
      S.TableSpeed = S.DirSpeed(i);
      return S.TableSpeed;
    }
  }
  int nearest = 0;
  double best = INFINITY;
  for (int i = 0; i <= 3600; ++i) {
    double d = std::fabs(S.DirAngle(i) - q);
    d = std::fmin(d, std::fabs(2 * P.Pi - d));
    if (d < best) {
      best = d;
      nearest = i;
    }
  }
  S.TableSpeed = S.DirSpeed(nearest);
  return S.TableSpeed;
}

void lawStep(core::Program& P, Shown shown) {
  core::ForcesState& S = P.forces;
  S.later.forces = false;
  switch (S.Law) {
    case kNewton:
      newton(S);
      break;
    case kNewtonDX2:
      newtonRetarded(S);
      break;
    case kHall:
      hall(S);
      break;
    case kLorentz:
      lorentz(P);
      break;
    case kLienard:
      lienardWiechert(P);
      break;
    case kPostNewton1:
      postNewton<false>(P, shown);
      break;
    case kPostNewton2:
      postNewton<true>(P, shown);
      break;
    case kSchwarzschild:
      schwarzschild(P);
      break;
    case kLinear:
      linear(S);
      break;
    default:
      // No law: the forces keep the values they last had.
      break;
  }
}

void forceOnBody1(core::Program& P, std::int32_t law, double dx, double dy) {
  core::ForcesState& S = P.forces;
  switch (law) {
    case kNewton:
    case kNewtonDX2:
      S.F(21) = inverseSquare(S, S.R(21));
      central<21>(S, S.Q21);
      break;
    case kHall:
      S.F(21) = hallMagnitude(S, S.R(21));
      central<21>(S, S.Q21);
      break;
    case kLorentz:
      S.F(21) = heaviside(P, S.R(21), P.V(2), S.Q2);
      central<21>(S, S.Q21);
      break;
    case kLienard:
      lienardOne<21, 2>(P, P.T2, S.Q2, S.Q21, dx, dy, S.A2x, S.A2y, S.A2);
      break;
    case kPostNewton1:
      postNewtonOne<false, 21, 1, 2>(P, S.R(21), S.R(21), S.m1, S.m2);
      break;
    case kPostNewton2:
      postNewtonOne<true, 21, 1, 2>(P, S.R(21), S.R(21), S.m1, S.m2);
      break;
    case kLinear:
      S.F(21) = linearMagnitude(S, S.R(21));
      central<21>(S, S.Q21);
      break;
    default:
      // Law 8 moves body 2 only; with no law nothing is computed.
      break;
  }
}

void takeShownValues(core::Program& P) {
  core::ForcesState& S = P.forces;
  core::ForcesState::ShownLater& later = S.later;
  double q12 = later.base12, q21 = later.base21;
  if (later.line || (later.velocities && later.againstLine)) {
    core::AngleRadBothWays(P, later.lineX, later.lineY, q12, q21);
  }
  if (later.line) {
    S.Q12 = q12;
    S.Q21 = q21;
  }
  if (later.velocities) {
    S.Q1 = AngleRad(P, later.vx1, later.vy1) - q12;
    S.Q2 = AngleRad(P, later.vx2, later.vy2) - q21;
  }
  if (later.speeds) {
    P.V(1) = std::sqrt(later.vx1 * later.vx1 + later.vy1 * later.vy1);
    P.V(2) = std::sqrt(later.vx2 * later.vx2 + later.vy2 * later.vy2);
  }
  if (later.forces) {
    S.F(21) = magnitudeOf(S.FX(21), S.FY(21));
    S.F(12) = magnitudeOf(S.FX(12), S.FY(12));
  }
  later = {};
}

}  // namespace forces
