#pragma once

#include <cmath>
#include <cstdint>

#include "core/program.h"
#include "core/retardation.h"
#include "forces/laws.h"

namespace forces {

namespace lean {

// A value computed only for the floating-point flags it may raise: the compiler must make it.
inline void raiseItsFlags(double v) {
  asm volatile("" : : "g"(v));
}

template <bool explicitA>
inline void postNewtonLean(const core::Program& P, double x1, double y1, double x2, double y2,
                           double vx1, double vy1, double vx2, double vy2, double v1, double v2,
                           double r12, double& fx21, double& fy21, double& fx12, double& fy12) {
  const core::ForcesState& S = P.forces;
  const PostNewtonForce f21 =
      postNewtonForce<explicitA>(S, P.Vs2, x1 - x2, y1 - y2, vx1, vy1, v1, vx2, vy2, v2, S.AX(2),
                                 S.AY(2), r12, r12, S.m1, S.m2);
  const PostNewtonForce f12 =
      postNewtonForce<explicitA>(S, P.Vs2, x2 - x1, y2 - y1, vx2, vy2, v2, vx1, vy1, v1, S.AX(1),
                                 S.AY(1), r12, r12, S.m2, S.m1);
  fx21 = f21.fx;
  fy21 = f21.fy;
  fx12 = f12.fx;
  fy12 = f12.fy;
  // The magnitudes are taken at once where taking them later could not raise their failure.
  if (!(core::lengthTakesLater(fx21, fy21) && core::lengthTakesLater(fx12, fy12))) {
    raiseItsFlags(std::sqrt(fx21 * fx21 + fy21 * fy21));
    raiseItsFlags(std::sqrt(fx12 * fx12 + fy12 * fy12));
  }
}

}  // namespace lean

// The right-hand sides DZ(1..12) as Diffur11 writes them, with the same arithmetic and the same
// failures (every operation that can raise a floating-point flag is made, every angle that
// could not be taken fails), leaving nothing else in the program's variables. Made where
// leanEvaluation allows it, with `law` the law in force (1, 6, 7 or 8; the loop chooses it once
// for the step). Inline: the loop's step makes three of them in a row, and the calls would cost
// as much as a good part of their arithmetic.
// With `keepsRead` (Newton's law only) it leaves besides what the work after the step reads of
// an evaluation: the masses and the distance R12.
template <std::int32_t law, bool keepsRead = false>
inline void Diffur11Lean(core::Program& P) {
  static_assert(!keepsRead || law == kNewton);
  static_assert(law == kNewton || law == kPostNewton1 || law == kPostNewton2 ||
                law == kSchwarzschild);
  core::ForcesState& S = P.forces;
  const double x1 = P.Z(1), y1 = P.Z(2), x2 = P.Z(4), y2 = P.Z(5);
  const double vx1 = P.Z(7), vy1 = P.Z(8), vx2 = P.Z(10), vy2 = P.Z(11);
  // Velocities whose angles can be taken later can have their lengths taken later too: the
  // usual case asks for neither now, and is told by one test instead of two.
  const bool velocitiesLater = core::takesLater(vx1, vy1) && core::takesLater(vx2, vy2);
  double v1 = 0, v2 = 0;
  if (readsSpeeds(law) || S.TestKind == 3 ||
      (!velocitiesLater &&
       !(core::lengthTakesLater(vx1, vy1) && core::lengthTakesLater(vx2, vy2)))) {
    v1 = std::sqrt(vx1 * vx1 + vy1 * vy1);
    v2 = std::sqrt(vx2 * vx2 + vy2 * vy2);
    lean::raiseItsFlags(v1);
    lean::raiseItsFlags(v2);
  }
  // The masses at rest, as Diffur11 sets them: the laws other than Newton's read them from the
  // program; Newton's law reads them here, and the evaluation that the display reads sets them.
  const double m1 = S.m01, m2 = S.m02;
  if constexpr (law != kNewton || keepsRead) {
    S.m1 = m1;
    S.m2 = m2;
    S.mi1 = m1;
    S.mi2 = m2;
  }

  // The geometry step: the line (its direction where Newton's law reads it), the distance, the
  // signal time and the velocities' angles.
  // Newton's law reads the direction from body 2 to body 1 only: the same angle, with the same
  // failure, as the one the geometry step takes of the line (x1 - x2 is exactly -(x2 - x1)).
  double q21 = 0;
  if constexpr (law == kNewton) {
    q21 = core::AngleRad(P, x1 - x2, y1 - y2);
  } else {
    core::checkAngle(x2 - x1, y2 - y1);
  }
  const double r12 = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
  lean::raiseItsFlags(r12 / P.Vs);
  if constexpr (keepsRead) S.R12 = r12;
  if (!velocitiesLater) {
    core::checkAngle(vx1, vy1);
    core::checkAngle(vx2, vy2);
  }

  double fx21 = 0, fy21 = 0, fx12 = 0, fy12 = 0;
  if constexpr (law == kNewton) {
    const double f = inverseSquare(m1, m2, S.K, r12);
    fx21 = -f * std::cos(q21);
    fy21 = -f * std::sin(q21);
    fx12 = -fx21;
    fy12 = -fy21;
  } else if constexpr (law == kPostNewton1 || law == kPostNewton2) {
    lean::postNewtonLean<law == kPostNewton2>(P, x1, y1, x2, y2, vx1, vy1, vx2, vy2, v1, v2, r12,
                                              fx21, fy21, fx12, fy12);
  } else {
    // Law 8: body 2 in polar form about the held body 1, which keeps the force it has.
    lean::raiseItsFlags(x2 * vy2);
    schwarzschildForces(S, P.Vs, P.Vs2, x2, vx2, vy2, fx12, fy12);
    fx21 = S.FX(21);
    fy21 = S.FY(21);
  }

  // No body 3 acts: its forces are zero.
  P.DZ(1) = vx1;
  P.DZ(2) = vy1;
  P.DZ(3) = P.Z(9);
  P.DZ(4) = vx2;
  P.DZ(5) = vy2;
  P.DZ(6) = P.Z(12);
  P.DZ(7) = (fx21 + 0.0) / m1;
  P.DZ(8) = (fy21 + 0.0) / m1;
  P.DZ(9) = 0;
  P.DZ(10) = (fx12 + 0.0) / m2;
  P.DZ(11) = (fy12 + 0.0) / m2;
  P.DZ(12) = 0;
  if (S.Move1 == 0) {
    P.DZ(7) = 0;
    P.DZ(8) = 0;
    P.DZ(9) = 0;
  }
}

// The same with the law read from the program: law 1, 6 or 7, any other taken as law 8.
inline void Diffur11Lean(core::Program& P) {
  switch (P.forces.Law) {
    case kNewton:
      Diffur11Lean<kNewton>(P);
      break;
    case kPostNewton1:
      Diffur11Lean<kPostNewton1>(P);
      break;
    case kPostNewton2:
      Diffur11Lean<kPostNewton2>(P);
      break;
    default:
      Diffur11Lean<kSchwarzschild>(P);
      break;
  }
}

}  // namespace forces
