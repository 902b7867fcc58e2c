#include "forces/field_picture.h"

#include <cmath>

#include "core/retardation.h"
#include "forces/laws.h"

namespace forces {

namespace {

// Body 2 about body 1 in Schwarzschild coordinates, per unit mass: the radial term F(32) and the
// tangential one F(42), turned into plane components at the polar angle of body 2.
void schwarzschildField(core::Program& P) {
  core::ForcesState& S = P.forces;
  const double q = P.WorkArray(1) / P.RadToDeg;
  S.Q21 = q;
  const double c = std::cos(q), s = std::sin(q);
  P.V(32) = c * P.VX(2) + s * P.VY(2);
  P.V(42) = c * P.VY(2) - s * P.VX(2);
  P.DZ(42) = P.V(42) / S.R12;
  const double r = S.R12, w = P.DZ(42), vr = P.V(32) / P.Vs;
  const double g = 1 - S.K * 2 * S.m1 / r / (P.Vs * P.Vs);
  S.F(32) = w * w * (r * g) + (g - vr * vr * 3 / g) * (-S.m1 * S.K) / (r * r);
  S.F(42) = (1 - (S.K * S.m1 / r / g) / (P.Vs * P.Vs)) * (-2 * P.V(32) * w) / r;
  S.F(42) = r * S.F(42);
  S.FX(12) = c * S.F(32) - s * S.F(42);
  S.FY(12) = s * S.F(32) + c * S.F(42);
  S.F(12) = std::sqrt(S.FX(12) * S.FX(12) + S.FY(12) * S.FY(12));
}

}  // namespace

void placeForField(core::Program& P, double R) {
  core::ForcesState& S = P.forces;
  S.R2 = R;
  S.R12 = R;
  P.X(2) = S.R12 * 2;
  P.Y(2) = S.R12;
  P.X(1) = S.R12;
  P.Y(1) = S.R12;
}

void bodyTwoAt(core::Program& P, int n) {
  const double R = P.forces.R2;
  P.WorkArray(1) = 5 * n;
  const double phi = P.WorkArray(1) / P.RadToDeg;
  P.X(2) = R + R * std::cos(phi);
  P.Y(2) = R + R * std::sin(phi);
  P.X(21) = P.X(2);
  P.Y(21) = P.Y(2);
  P.X(12) = P.X(1);
  P.Y(12) = P.Y(1);
}

void fieldOnBodyTwo(core::Program& P) {
  core::ForcesState& S = P.forces;
  // Where body 1, moving uniformly, was when the potential now at body 2 left it.
  if (S.Law == kNewtonDX2 || S.Law == kLienard) {
    P.T1 = core::TimeZap1(P, P.X(1), P.Y(1), P.X(2), P.Y(2), P.VX(1), P.VY(1));
    P.X(12) = P.X(1) - P.T1 * P.VX(1);
    P.Y(12) = P.Y(1) - P.T1 * P.VY(1);
  }
  const double dx = P.X(2) - P.X(12), dy = P.Y(2) - P.Y(12);
  S.R12 = std::sqrt(dx * dx + dy * dy);
  S.R(12) = S.R12;
  S.R(21) = S.R12;
  S.Q12 = core::AngleDeg(P, dx, dy) / P.RadToDeg;
  S.Q1 = core::AngleDeg(P, P.VX(1), P.VY(1)) / P.RadToDeg - S.Q12;
  S.Q21 = S.Q12 + P.Pi;
  S.Q2 = S.Q1 + P.Pi;
  // The picture shows what it has just worked out, not what a run left to be shown.
  S.later = {};
  if (S.Law == kSchwarzschild) {
    schwarzschildField(P);
    return;
  }
  lawStep(P);
  // The field: the force per unit mass of body 2.
  S.FX(12) = S.FX(12) / S.m2;
  S.FY(12) = S.FY(12) / S.m2;
}

}  // namespace forces
