#pragma once

#include "core/program.h"
#include "forces/lean_evaluation.h"

namespace forces {

// The options the equations of motion read at every evaluation. The window keeps them in step
// with its check boxes and option buttons, so a change during a run acts from the next
// evaluation on.
struct MotionFlags {
  bool massFromSpeed = false;  // "m= f (V)": masses grow with speed
  bool charges = false;        // "+ заряды": the laws keep the typed charges
  bool body3 = false;          // "+ m3"
  bool newton = false;         // "Ньютон" is the chosen law option
  bool newtonDX2 = false;      // "Ньютон + DX2" is the chosen law option
  bool sphere = false;         // body 3 is a point mass ("сфера"), not a flat field
};

// The state vector: Z(1..6) the positions and Z(7..12) the velocities of bodies 1 and 2, with
// the z components kept at zero. Under law 8 Z(4), Z(5), Z(10), Z(11) hold body 2 in polar
// form (radius, angle, radial and angular speed).
inline constexpr int kStateSize = 12;

// The right-hand sides of the two bodies' equations of motion for Z: unpacks the state into
// the body arrays, sets the masses, computes the forces of the law in force and of body 3,
// and writes DZ(1..12). Everything it computes on the way stays in the program's variables
// for the display.
void Diffur11(core::Program& P, const MotionFlags& f);

// Whether an evaluation whose results only the step reads (the first three of a Runge-Kutta
// step: the fourth leaves what the display shows) may be made by Diffur11Lean: laws 1, 6, 7
// and 8 with the bodies free, no body 3 acting, masses that do not grow with speed and, under
// laws 6 and 7, no shares of the terms. Inline: the loop asks at every step.
inline bool leanEvaluation(const core::Program& P, const MotionFlags& f) {
  const core::ForcesState& S = P.forces;
  if (S.Guides == 1 || f.massFromSpeed || (f.body3 && (f.newton || f.newtonDX2))) return false;
  switch (S.Law) {
    case kNewton:
    case kSchwarzschild:
      return true;
    case kPostNewton1:
    case kPostNewton2:
      return S.Analysis != 1;
    default:
      return false;
  }
}

// The lean evaluation itself is Diffur11Lean (forces/lean_evaluation.h).

}  // namespace forces
