#pragma once

#include <cmath>

#include "core/program.h"

namespace core {

// Direction angle of the vector (x, y): degrees in [0, 360), (0, 0) giving 90.
double AngleDeg(const Program& P, double x, double y);
[[noreturn]] void angleOverflow();

// Direction angle of the vector (x, y): radians in [0, 2 Pi), (0, 0) giving 0. Inline: the
// collision takes three of them in every evaluation of its equations.
inline double AngleRad(const Program& P, double x, double y) {
  if (x == 0) return y == 0 ? 0 : (y > 0 ? P.Pi / 2 : 3 * P.Pi / 2);
  // A quotient beyond the range of a real is an overflow.
  const double q = y / x;
  if (!std::isfinite(q)) angleOverflow();
  const double a = std::atan(q);
  if (x < 0) return a + P.Pi;
  if (y < 0) return a + 2 * P.Pi;
  return a;
}

// Whether the direction of (x, y) and its length can be taken later with no failure that
// taking them now would raise: the slope y / x and x^2 + y^2 stay within the range of a real
// (then |x| >= 2^-64 and |x|, |y| <= 2^500; a NaN is no such vector).
inline bool takesLater(double x, double y) {
  const double ax = std::fabs(x), ay = std::fabs(y);
  return ax >= 0x1p-64 && ax <= 0x1p500 && ay <= 0x1p500;
}

// Whether the length of (x, y) can be taken later with no failure that taking it now would
// raise: x^2 + y^2 stays within the range of a real.
inline bool lengthTakesLater(double x, double y) {
  return std::fabs(x) <= 0x1p500 && std::fabs(y) <= 0x1p500;
}

// Fails as AngleRad(x, y) and AngleDeg(x, y) fail (a slope y / x beyond the range of a real),
// without taking the angle: for a caller that takes the angle only when it is shown.
inline void checkAngle(double x, double y) {
  if (takesLater(x, y)) [[likely]]
    return;
  if (x != 0 && !std::isfinite(y / x)) angleOverflow();
}

// AngleRad of (x, y) and of (-x, -y), the two directions of one line, with one arctangent:
// the two quotients are the same number, so the results are those of two calls.
inline void AngleRadBothWays(const Program& P, double x, double y, double& forward, double& back) {
  if (x == 0) {
    forward = AngleRad(P, x, y);
    back = AngleRad(P, -x, -y);
    return;
  }
  const double q = y / x;
  if (!std::isfinite(q)) angleOverflow();
  const double a = std::atan(q);
  forward = x < 0 ? a + P.Pi : (y < 0 ? a + 2 * P.Pi : a);
  back = -x < 0 ? a + P.Pi : (-y < 0 ? a + 2 * P.Pi : a);
}

// Travel times of a signal spreading at P.Vs between point a (xa, ya) and point b (xb, yb)
// when one of them moves with (vx, vy). All four leave xa - xb and ya - yb in P.DX, P.DY.
// A moving speed equal to Vs, or two points no signal can join, is a Failure.

// How long ago moving source a emitted the signal that b receives now.
double TimeZap1(Program& P, double xa, double ya, double xb, double yb, double vx, double vy);
// How long ago moving source b emitted the signal that a receives now.
double TimeZap2(Program& P, double xa, double ya, double xb, double yb, double vx, double vy);
// When moving receiver a meets the signal that b emits now.
double TimeBud1(Program& P, double xa, double ya, double xb, double yb, double vx, double vy);
// As TimeZap2, but both roots go to P.T1 and P.T2 (in the opposite order) and the first
// non-negative of them is the result.
double Zap(Program& P, double xa, double ya, double xb, double yb, double vx, double vy);

}  // namespace core
