#include "forces/motion.h"

#include <cmath>

#include "core/retardation.h"
#include "forces/laws.h"

namespace forces {

namespace {

// Direction of the line from body 3 (or where it was) to a body. Taken in degrees and turned
// into radians, so that a body standing on body 3 gets Pi / 2, as the degree function gives.
double lineFromBody3(const core::Program& P, double dx, double dy) {
  return core::AngleDeg(P, dx, dy) / P.RadToDeg;
}

// Body 3 as a point mass: distances and directions to both bodies, at its current x or, with
// the retarded law, where its x was when the potential left it (its y is taken as it is now).
// The retarded passes start from the current geometry, so that without a pass body 3 acts from
// where it is instead of from where an earlier evaluation left it.
void pointMassGeometry(core::Program& P, const MotionFlags& f) {
  core::ForcesState& S = P.forces;
  const double x1 = P.X(1), y1 = P.Y(1), x2 = P.X(2), y2 = P.Y(2);
  const double x3 = P.X(3), y3 = P.Y(3);
  S.R(31) = std::sqrt((x1 - x3) * (x1 - x3) + (y1 - y3) * (y1 - y3));
  S.Q31 = lineFromBody3(P, x1 - x3, y1 - y3);
  S.R(32) = std::sqrt((x2 - x3) * (x2 - x3) + (y2 - y3) * (y2 - y3));
  S.Q32 = lineFromBody3(P, x2 - x3, y2 - y3);
  if (f.newton) return;

  P.Tret(31) = S.R(31) / P.Vs;
  P.Tret(32) = S.R(32) / P.Vs;
  for (int pass = 1; pass <= P.Niter; ++pass) {
    const double x31 = P.X(3) - P.VX(3) * P.Tret(31);
    P.X(31) = x31;
    S.R(31) = std::sqrt((x1 - x31) * (x1 - x31) + (y1 - y3) * (y1 - y3));
    S.Q31 = lineFromBody3(P, x1 - x31, y1 - y3);
    P.Tret(31) = S.R(31) / P.Vs;
    const double x32 = P.X(3) - P.VX(3) * P.Tret(32);
    P.X(32) = x32;
    S.R(32) = std::sqrt((x2 - x32) * (x2 - x32) + (y2 - y3) * (y2 - y3));
    S.Q32 = lineFromBody3(P, x2 - x32, y2 - y3);
    P.Tret(32) = S.R(32) / P.Vs;
  }
}

void body3(core::Program& P, const MotionFlags& f) {
  core::ForcesState& S = P.forces;
  if (!f.sphere) {
    // A uniform field along -y.
    S.FX(31) = 0;
    S.FX(32) = 0;
    S.FY(31) = -S.m1 * S.Em3;
    S.FY(32) = -S.m2 * S.Em3;
    return;
  }
  pointMassGeometry(P, f);
  S.F(31) = S.m1 * S.m3 * S.K / (S.R(31) * S.R(31));
  S.FX(31) = -S.F(31) * std::cos(S.Q31);
  S.FY(31) = -S.F(31) * std::sin(S.Q31);
  S.F(32) = S.m2 * S.m3 * S.K / (S.R(32) * S.R(32));
  S.FX(32) = -S.F(32) * std::cos(S.Q32);
  S.FY(32) = -S.F(32) * std::sin(S.Q32);
}

}  // namespace

void Diffur11(core::Program& P, const MotionFlags& f) {
  core::ForcesState& S = P.forces;
  const double vx1 = P.Z(7), vy1 = P.Z(8), vx2 = P.Z(10), vy2 = P.Z(11);
  P.X(1) = P.Z(1);
  P.Y(1) = P.Z(2);
  P.X(2) = P.Z(4);
  P.Y(2) = P.Z(5);
  P.VX(1) = vx1;
  P.VY(1) = vy1;
  P.VX(2) = vx2;
  P.VY(2) = vy2;
  // The speeds wait for the display where nothing else reads them: not the masses, not the law,
  // not the gravity manoeuvre's analysis. The geometry step keeps the velocities for them.
  const bool speedsRead = f.massFromSpeed || readsSpeeds(S.Law) || S.TestKind == 3 ||
                          S.Guides == 1 || !core::lengthTakesLater(vx1, vy1) ||
                          !core::lengthTakesLater(vx2, vy2);
  S.later.speeds = !speedsRead;
  double v1 = 0, v2 = 0;
  if (speedsRead) {
    v1 = std::sqrt(vx1 * vx1 + vy1 * vy1);
    v2 = std::sqrt(vx2 * vx2 + vy2 * vy2);
    P.V(1) = v1;
    P.V(2) = v2;
  }

  S.m1 = S.m01;
  S.m2 = S.m02;
  S.mi1 = S.m01;
  S.mi2 = S.m02;
  if (f.massFromSpeed) {
    const double vs2 = P.Vs * P.Vs;
    S.m1 = S.m01 / std::sqrt(1 - v1 * v1 / vs2);
    S.m2 = S.m02 / std::sqrt(1 - v2 * v2 / vs2);
    S.mi1 = S.m1;
    S.mi2 = S.m2;
  }
  // Charges keep their size whatever their speed; their inertia still grows with it.
  if (f.charges) {
    S.m1 = S.m01;
    S.m2 = S.m02;
  }

  computeForces(P);

  // Body 3 acts only beside Newton's laws. When it does not act it pulls with nothing, also
  // when "+ m3" is cleared during a run (its last force would otherwise stay frozen in).
  if (f.body3 && (f.newton || f.newtonDX2)) {
    body3(P, f);
  } else {
    S.FX(31) = 0;
    S.FY(31) = 0;
    S.FX(32) = 0;
    S.FY(32) = 0;
  }

  P.DZ(1) = P.Z(7);
  P.DZ(2) = P.Z(8);
  P.DZ(3) = P.Z(9);
  P.DZ(4) = P.Z(10);
  P.DZ(5) = P.Z(11);
  P.DZ(6) = P.Z(12);
  P.DZ(7) = (S.FX(21) + S.FX(31)) / S.mi1;
  P.DZ(8) = (S.FY(21) + S.FY(31)) / S.mi1;
  P.DZ(9) = 0;
  P.DZ(10) = (S.FX(12) + S.FX(32)) / S.mi2;
  P.DZ(11) = (S.FY(12) + S.FY(32)) / S.mi2;
  P.DZ(12) = 0;
  // Body 1 held to its velocity (at rest, it stays where it is).
  if (S.Move1 == 0) {
    P.DZ(7) = 0;
    P.DZ(8) = 0;
    P.DZ(9) = 0;
  }
}

}  // namespace forces
