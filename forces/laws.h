#pragma once

#include <cmath>
#include <cstdint>

#include "core/program.h"
#include "core/retardation.h"

namespace forces {

// The laws of interaction between body 1 and body 2. Each law reads the positions, velocities
// and recorded accelerations of the two bodies from the program's arrays and writes the force
// of body 2 on body 1 (FX(21), FY(21), F(21)) and of body 1 on body 2 (FX(12), FY(12), F(12))
// together with the geometry it used. Nothing here reads a window: the windows turn their
// options into P.forces.Law and the flags of P.forces before they call in.
enum LawNumber : std::int32_t {
  kNoLaw = 0,          // forces are left as they were
  kNewton = 1,         // instantaneous
  kNewtonDX2 = 2,      // toward the retarded position of the other body
  kHall = 3,           // exponent 2.0000001574
  kLorentz = 4,        // field of a uniformly moving charge
  kLienard = 5,        // Liénard-Wiechert, retarded
  kPostNewton1 = 6,    // post-Newtonian two-body law, accelerations eliminated
  kPostNewton2 = 7,    // the same with the other body's acceleration explicit
  kSchwarzschild = 8,  // body 2 about a fixed body 1 in polar variables
  kLinear = 11,        // force proportional to the distance
};

// The option buttons of the law frame as they stand. `otoNumber` is the number typed beside
// "ОТО №", rounded; the window reads it only when that option is on.
struct LawOptions {
  bool newton = false;
  bool newtonDX2 = false;
  bool hall = false;
  bool lorentz = false;
  bool lienardWiechert = false;
  bool oto = false;
  std::int32_t otoNumber = 0;
};

// The law the options select; 0 when "ОТО №" carries a number other than 1, 2 or 3.
std::int32_t selectLaw(const LawOptions& o);

// When the angles and magnitudes that the law in force does not read are worked out: at once,
// or when they are shown (takeShownValues), as a run leaves them.
enum class Shown { Now, Later };

// The step of law P.forces.Law alone, on the geometry already in place (the field picture and
// the guides prepare it themselves).
void lawStep(core::Program& P, Shown shown = Shown::Now);

// The values a run's evaluations left to be shown (the directions Q12, Q21, the angles Q1, Q2,
// the speeds V(1), V(2), the magnitudes F(21), F(12)), worked out from the inputs of the last
// evaluation exactly as the evaluation would have worked them out. Done before anything shows them.
void takeShownValues(core::Program& P);

// The force of body 2 on body 1 alone (FX(21), FY(21), F(21)) by law `law`, for a caller that
// prepares the geometry itself instead of the geometry step: R(21) and Q21 the distance and
// direction from where the source is taken to be to where the receiver is taken to be, (dx, dy)
// the components of that line (the Liénard-Wiechert law measures along it), Q2 the angle of the
// source's velocity against it, V(1), V(2) the speeds and T2 the signal time. Laws 6 and 7
// measure from the current positions and take R(21) for both distances (they act instantly, so
// the two are the same). Accelerations are those recorded in AX, AY and A2x, A2y, A2. Law 8
// moves body 2 only and law 0 nothing: both leave the force as it was.
void forceOnBody1(core::Program& P, std::int32_t law, double dx, double dy);

// The arithmetic of the laws on plain numbers, shared by the evaluations that keep what they
// compute in the program's variables and those whose results only the step reads.

// Newton's magnitude over distance r, between masses m1 and m2 or the program's m1 and m2.
inline double inverseSquare(double m1, double m2, double K, double r) {
  return m1 * m2 * K / (r * r);
}
inline double inverseSquare(const core::ForcesState& S, double r) {
  return inverseSquare(S.m1, S.m2, S.K, r);
}

// The post-Newtonian force on a receiver from a source (laws 6 and 7, `explicitA` for law 7):
// (dx, dy) from the source to the receiver, their velocities and speeds, the source's recorded
// acceleration, rHere the distance as the receiver's force uses it and rThere the other one,
// mr and ms the masses of receiver and source. With the terms the comparison window weighs.
struct PostNewtonForce {
  double fx, fy, k1, k2, k6, k8;
};
template <bool explicitA>
inline PostNewtonForce postNewtonForce(const core::ForcesState& S, double Vs2, double dx, double dy,
                                       double vxr, double vyr, double vr, double vxs, double vys,
                                       double vs, double axs, double ays, double rHere,
                                       double rThere, double mr, double ms) {
  const double k1 = ms * S.K / (rHere * rHere * rHere);
  const double k2 =
      explicitA ? 4 * (S.K * ms / rHere) + S.K * mr / rThere : (5 * mr + 4 * ms) * S.K / rHere;
  const double k3 = vr * vr + 2 * (vs * vs);
  const double k4 = 4 * (vxr * vxs + vyr * vys);
  const double radial = (dx * vxs + dy * vys) / rHere;
  const double k5 = radial * radial * 3 / 2;
  const double k6 = explicitA ? (-dx * axs - dy * ays) / 2 : 0;
  const double k7 = (4 * vxr - 3 * vxs) * dx + (4 * vyr - 3 * vys) * dy;
  const double k8 = explicitA ? ms * 7 * S.K / 2 / rHere : 0;
  const double bracket = Vs2 - k2 + k3 - k4 - k5 + k6;
  double fx = -k1 * bracket * dx + k1 * k7 * (vxr - vxs) + k8 * axs;
  double fy = -k1 * bracket * dy + k1 * k7 * (vyr - vys) + k8 * ays;
  fx = mr * fx / Vs2;
  fy = mr * fy / Vs2;
  return {fx, fy, k1, k2, k6, k8};
}

// Law 8's generalised forces on body 2 at radius r with radial speed v32 and angular speed w:
// f32 along the radius, f42 along the angle.
inline void schwarzschildForces(const core::ForcesState& S, double Vs, double Vs2, double r,
                                double v32, double w, double& f32, double& f42) {
  const double vr = v32 / Vs;
  const double g = 1 - S.K * 2 * S.m1 / r / Vs2;
  f32 = w * w * (S.m2 * r * g) + (g - vr * vr * 3 / g) * (-S.m2 * S.m1 * S.K / (r * r));
  f42 = (1 - (S.K * S.m1 / r / g) / Vs2) * (S.m2 * (-2) * v32 * w) / r;
}

// Whether law `law` reads the speeds V(1), V(2) of the bodies (laws 4, 6 and 7).
inline bool readsSpeeds(std::int32_t law) {
  return law == kLorentz || law == kPostNewton1 || law == kPostNewton2;
}

// The retarded laws' (2 and 5) Niter passes, which move each source back along its motion by
// the signal time of the pass before: the retarded positions, distances and directions.
void retardedPasses(core::Program& P);

// Current distance and directions of the two bodies, signal times R12 / Vs, and for the
// retarded laws (2 and 5) the passes that move each source back along its motion. The
// directions of the line and the angles of the velocities against it that the law does not
// read are left to takeShownValues; an angle that could not be taken fails here all the same.
// Inline: it runs four times in every step of a run.
inline void geometryStep(core::Program& P) {
  core::ForcesState& S = P.forces;
  core::ForcesState::ShownLater& later = S.later;
  const double x1 = P.X(1), y1 = P.Y(1), x2 = P.X(2), y2 = P.Y(2);
  const std::int32_t law = S.Law;
  const bool retarded = law == kNewtonDX2 || law == kLienard;
  // Laws 1, 3, 4 and 11 take their directions from the line; the retarded laws without a pass
  // too. With passes they, and law 8, put directions of their own in its place.
  const bool lineRead = law == kNewton || law == kHall || law == kLorentz || law == kLinear ||
                        (retarded && P.Niter < 1);
  const bool lineReplaced = (retarded && P.Niter >= 1) || law == kSchwarzschild;
  // Law 4 takes the angles of the velocities against the line; law 5 its own against its line.
  const bool velocitiesRead = law == kLorentz;
  const bool velocitiesReplaced = law == kLienard;

  // The line between the bodies both ways (x1 - x2 is exactly -(x2 - x1)).
  const double lx = x2 - x1, ly = y2 - y1;
  if (lineRead) {
    core::AngleRadBothWays(P, lx, ly, S.Q12, S.Q21);
  } else {
    core::checkAngle(lx, ly);
  }
  later.line = !lineRead && !lineReplaced;
  later.lineX = lx;
  later.lineY = ly;
  S.R12 = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
  S.R(21) = S.R12;
  S.R(12) = S.R12;
  P.T2 = S.R12 / P.Vs;
  P.T1 = P.T2;
  const double vx1 = P.VX(1), vy1 = P.VY(1), vx2 = P.VX(2), vy2 = P.VY(2);
  if (velocitiesRead) {
    S.Q1 = core::AngleRad(P, vx1, vy1) - S.Q12;
    S.Q2 = core::AngleRad(P, vx2, vy2) - S.Q21;
  } else {
    core::checkAngle(vx1, vy1);
    core::checkAngle(vx2, vy2);
  }
  later.velocities = !velocitiesRead && !velocitiesReplaced;
  later.againstLine = true;
  later.vx1 = vx1;
  later.vy1 = vy1;
  later.vx2 = vx2;
  later.vy2 = vy2;
  if (retarded) retardedPasses(P);
}

// The force computation of one evaluation of a run: the geometry step (unless the bodies move
// on guides, whose step prepares the geometry itself) and then the step of law P.forces.Law.
// What only the display reads is left to takeShownValues.
inline void computeForces(core::Program& P) {
  if (P.forces.Guides != 1) geometryStep(P);
  lawStep(P, Shown::Later);
}

// The speed of the potential in direction q (radians) from the direction table of the moving
// frame: the entry of the first pair of neighbours that brackets q. Where no pair brackets it
// (the table covers every direction only while the frame is slower than the potential) the
// nearest direction of the table is taken, instead of a stale speed that would silently
// carry the previous direction's value, or 0 that would end the run.
double tableSpeed(core::Program& P, double q);

}  // namespace forces
