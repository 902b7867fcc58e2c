#pragma once

#include "core/program.h"

namespace forces {

// What the motion on guides reads at every step.
struct GuideOptions {
  bool circles = false;  // "круговое движение с R2": circles about the centre, else straight lines
  bool retarded = false;  // a retarded law option ("Ньютон + DX2" or "Лиенар-Вихерт") is chosen
};

// The fixed centre of the circular guides, in metres on both axes.
inline constexpr double kGuideCentre = 100;

// One step of the bodies held on guides, in place of the Runge-Kutta step: body 3 moved a whole
// step on, the two bodies carried along their straight lines (with their velocities) or their
// circles about (100, 100) (with the angular speeds DZ(41), DZ(42) and radii R(41), R(42) of the
// circular set-up), the retarded positions (exact for uniform motion on straight lines; passes
// for bodies opposite on the circles, whose velocities and centripetal accelerations are then
// those at the retarded phases), the geometry the laws expect, and the forces of the law in
// force on that geometry. The bodies answer no force; the state vector is not advanced.
void guidedStep(core::Program& P, const GuideOptions& o);

}  // namespace forces
