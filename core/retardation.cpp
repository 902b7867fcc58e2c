#include "core/retardation.h"

#include <cmath>

namespace core {

namespace {

// y / x for the angle functions; a quotient beyond the range of a real is an overflow.
double slope(double y, double x) {
  const double q = y / x;
  if (!std::isfinite(q)) angleOverflow();
  return q;
}

// The quadratic Q t^2 + B t + C = 0 shared by the four retardation functions. `sign` is -1
// for a moving source seen from where it was (TimeZap1, Zap), +1 for the others.
struct Quadratic {
  double B;
  double Q;
  double s;  // square root of the discriminant
};

Quadratic solve(Program& P, double xa, double ya, double xb, double yb, double vx, double vy,
                double sign) {
  P.DX = xa - xb;
  P.DY = ya - yb;
  const double Q = vx * vx + vy * vy - P.Vs * P.Vs;
  const double B = sign * 2 * P.DX * vx + sign * 2 * P.DY * vy;
  const double C = P.DX * P.DX + P.DY * P.DY;
  const double D = B * B - 4 * Q * C;
  // No signal joins the two points, or the arithmetic went beyond the range of a real.
  if (!(D >= 0) || !std::isfinite(D)) throw Failure("retardation: no real root");
  // The moving body keeps pace with the signal: the equation has no quadratic term.
  if (Q == 0) throw Failure("retardation: division by zero");
  return {B, Q, std::sqrt(D)};
}

double root(double numerator, double Q) {
  const double r = numerator / 2 / Q;
  if (!std::isfinite(r)) throw Failure("retardation: overflow");
  return r;
}

// TimeZap1, TimeZap2 and TimeBud1 take the root (-B + s) / 2Q when it is not negative and
// the other one otherwise, without looking at its sign.
double firstNonNegative(const Quadratic& q) {
  const double r1 = root(-q.B + q.s, q.Q);
  const double r2 = root(-q.B - q.s, q.Q);
  return r1 >= 0 ? r1 : r2;
}

}  // namespace

void angleOverflow() {
  throw Failure("angle: overflow");
}

double AngleDeg(const Program& P, double x, double y) {
  if (x == 0) return y >= 0 ? 90 : 270;
  const double a = std::atan(slope(y, x)) * P.RadToDeg;
  if (x < 0) return a + 180;
  if (y >= 0) return a;
  return a + 360;
}

double TimeZap1(Program& P, double xa, double ya, double xb, double yb, double vx, double vy) {
  return firstNonNegative(solve(P, xa, ya, xb, yb, vx, vy, -1));
}

double TimeZap2(Program& P, double xa, double ya, double xb, double yb, double vx, double vy) {
  return firstNonNegative(solve(P, xa, ya, xb, yb, vx, vy, +1));
}

double TimeBud1(Program& P, double xa, double ya, double xb, double yb, double vx, double vy) {
  return firstNonNegative(solve(P, xa, ya, xb, yb, vx, vy, +1));
}

double Zap(Program& P, double xa, double ya, double xb, double yb, double vx, double vy) {
  // Zap's B has the sign of TimeZap1's, and its roots are (B -+ s) / 2Q: those of the
  // TimeZap2 equation in the opposite order.
  const Quadratic q = solve(P, xa, ya, xb, yb, vx, vy, -1);
  const double r1 = root(q.B - q.s, q.Q);
  const double r2 = root(q.B + q.s, q.Q);
  P.T1 = r1;
  P.T2 = r2;
  return P.T1 >= 0 ? P.T1 : P.T2;
}

}  // namespace core
