#include "forces/guides.h"

#include <cmath>

#include "core/retardation.h"
#include "forces/laws.h"

namespace forces {

namespace {

using core::AngleRad;

// Distances and directions from the retarded positions to the receivers, and the angles of
// the velocities against them: taken at once where the law reads them (law 4; law 5 puts its
// own in their place), else when they are shown.
void guidedGeometry(core::Program& P) {
  core::ForcesState& S = P.forces;
  core::ForcesState::ShownLater& later = S.later;
  const double dx21 = P.X(1) - P.X(21), dy21 = P.Y(1) - P.Y(21);
  S.R(21) = std::sqrt(dx21 * dx21 + dy21 * dy21);
  S.Q21 = AngleRad(P, dx21, dy21);
  const double dx12 = P.X(2) - P.X(12), dy12 = P.Y(2) - P.Y(12);
  S.R(12) = std::sqrt(dx12 * dx12 + dy12 * dy12);
  S.Q12 = AngleRad(P, dx12, dy12);
  const double vx1 = P.VX(1), vy1 = P.VY(1), vx2 = P.VX(2), vy2 = P.VY(2);
  later.line = false;
  later.velocities = false;
  later.speeds = false;
  if (S.Law == kLorentz) {
    S.Q1 = AngleRad(P, vx1, vy1) - S.Q12;
    S.Q2 = AngleRad(P, vx2, vy2) - S.Q21;
    return;
  }
  core::checkAngle(vx1, vy1);
  core::checkAngle(vx2, vy2);
  later.velocities = S.Law != kLienard;
  later.againstLine = false;
  later.base12 = S.Q12;
  later.base21 = S.Q21;
  later.vx1 = vx1;
  later.vy1 = vy1;
  later.vx2 = vx2;
  later.vy2 = vy2;
}

// Uniform motion: the sum moves the bodies exactly, and the signal times of uniform motion are
// the exact retardation.
void straight(core::Program& P, bool retarded) {
  const double dt = P.dt;
  P.X(1) = dt * P.VX(1) + P.X(1);
  P.Y(1) = dt * P.VY(1) + P.Y(1);
  P.X(2) = dt * P.VX(2) + P.X(2);
  P.Y(2) = dt * P.VY(2) + P.Y(2);
  P.X(12) = P.X(1);
  P.X(21) = P.X(2);
  P.Y(12) = P.Y(1);
  P.Y(21) = P.Y(2);
  if (retarded) {
    P.T2 = core::TimeZap2(P, P.X(1), P.Y(1), P.X(2), P.Y(2), P.VX(2), P.VY(2));
    P.X(21) = P.X(2) - P.T2 * P.VX(2);
    P.Y(21) = P.Y(2) - P.T2 * P.VY(2);
    P.T1 = core::TimeZap1(P, P.X(1), P.Y(1), P.X(2), P.Y(2), P.VX(1), P.VY(1));
    P.X(12) = P.X(1) - P.T1 * P.VX(1);
    P.Y(12) = P.Y(1) - P.T1 * P.VY(1);
  }
  P.V(1) = std::sqrt(P.VX(1) * P.VX(1) + P.VY(1) * P.VY(1));
  P.V(2) = std::sqrt(P.VX(2) * P.VX(2) + P.VY(2) * P.VY(2));
}

// Position and velocity of a body at phase psi of its circle of radius r, angular speed w.
void onCircle(core::Program& P, int i, double r, double w, double psi) {
  P.X(i) = r * std::cos(psi) + kGuideCentre;
  P.Y(i) = r * std::sin(psi) + kGuideCentre;
  P.VX(i) = -w * r * std::sin(psi);
  P.VY(i) = w * r * std::cos(psi);
}

// The phases follow from the time at every step, so the motion does not drift. The speeds
// V(1), V(2) stay those of the circular set-up.
void circles(core::Program& P, bool retarded) {
  core::ForcesState& S = P.forces;
  const double r1 = S.R(41), r2 = S.R(42);
  const double w1 = P.DZ(41), w2 = P.DZ(42);
  // Body 1 stands on the far side of the centre from body 2 while the angular speeds agree.
  double psi1 = P.Tstage * w1 + P.Pi;
  double psi2 = P.Tstage * w2;
  onCircle(P, 1, r1, w1, psi1);
  onCircle(P, 2, r2, w2, psi2);
  P.X(12) = P.X(1);
  P.X(21) = P.X(2);
  P.Y(12) = P.Y(1);
  P.Y(21) = P.Y(2);
  if (retarded) {
    // Each pass takes the distance from a body to the other one turned back by the angle the
    // other has gone since the signal left (exact for bodies opposite at equal angular speeds).
    P.T2 = (r1 + r2) / P.Vs;
    P.T1 = P.T2;
    for (int pass = 1; pass <= P.Niter; ++pass) {
      double th = P.T1 * w1;
      double a = std::sin(th) * r1, b = std::cos(th) * r1 + r2;
      S.R(12) = std::sqrt(a * a + b * b);
      P.T1 = S.R(12) / P.Vs;
      th = P.T2 * w2;
      a = std::sin(th) * r2;
      b = std::cos(th) * r2 + r1;
      S.R(21) = std::sqrt(a * a + b * b);
      P.T2 = S.R(21) / P.Vs;
    }
    psi1 = psi1 - P.T1 * w1;
    psi2 = psi2 - P.T2 * w2;
    // The sources as they were when their signals left: where, how fast, how accelerated (the
    // centripetal acceleration the Liénard-Wiechert law takes).
    P.X(12) = std::cos(psi1) * r1 + kGuideCentre;
    P.Y(12) = std::sin(psi1) * r1 + kGuideCentre;
    P.X(21) = std::cos(psi2) * r2 + kGuideCentre;
    P.Y(21) = std::sin(psi2) * r2 + kGuideCentre;
    P.VX(1) = -w1 * r1 * std::sin(psi1);
    P.VY(1) = w1 * r1 * std::cos(psi1);
    P.VX(2) = -w2 * r2 * std::sin(psi2);
    P.VY(2) = w2 * r2 * std::cos(psi2);
    S.A1x = -(w1 * w1) * r1 * std::cos(psi1);
    S.A1y = -(w1 * w1) * r1 * std::sin(psi1);
    S.A1 = std::sqrt(S.A1x * S.A1x + S.A1y * S.A1y);
    S.A2x = -(w2 * w2) * r2 * std::cos(psi2);
    S.A2y = -(w2 * w2) * r2 * std::sin(psi2);
    S.A2 = std::sqrt(S.A2x * S.A2x + S.A2y * S.A2y);
  }
}

}  // namespace

void guidedStep(core::Program& P, const GuideOptions& o) {
  P.Tstage = P.T + P.dt;
  P.X(3) = P.dt * P.VX(3) + P.X(30);
  P.Y(3) = P.dt * P.VY(3) + P.Y(30);
  if (o.circles) {
    circles(P, o.retarded);
  } else {
    straight(P, o.retarded);
  }
  guidedGeometry(P);
  // The geometry is in place: the law's step alone.
  lawStep(P, Shown::Later);
}

}  // namespace forces
