#pragma once

#include "core/program.h"
#include "forces/observation.h"

namespace forces {

// The start data of bodies 1 and 2, given in the rest frame at its time 0, as the frame moving
// along x with VXiso sees them: positions X, Y and velocities VX, VY of both bodies are
// replaced. Galilean: only the x velocities change (body 3's too when o.body3Too). Lorentz:
// the events of the two bodies at rest-frame time 0 carry different local times in the moving
// frame, T1 and T2 (the positions before the transform are kept in X(16), X(17)); unless
// o.reconcile is None, each body is then moved along its new velocity to the common time, which
// goes to Tstage and to both T1 and T2. Body 3 is not Lorentz-transformed. A frame as fast as
// the signal or faster is a failure of the arithmetic.
void transformStart(core::Program& P, const ObservationOptions& o);

// The direction table of the moving frame: for each tenth of a degree i / 10 of the direction
// of a potential spreading with Vs from a point at rest in the rest frame, its direction
// DirAngle(i) (radians) and speed DirSpeed(i) as the moving frame sees them (the Galilean
// view), i = 0 .. 3600.
void buildDirectionTable(core::Program& P);

}  // namespace forces
