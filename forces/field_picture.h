#pragma once

#include "core/program.h"

namespace forces {

// The field picture: body 1 stands at (R, R), R = S.R2, and body 2 is placed in turn at the
// directions of a circle of radius R about it, each with the velocities typed for the two
// bodies; at each place the force of body 1 on body 2 per unit mass of body 2 is computed by the
// law in force. No motion is integrated.

// Directions 0, 5, ... 360 degrees: the last one repeats the first.
inline constexpr int kFieldDirections = 73;

// Body 1 at (R, R) and body 2 one radius to its right, R12 = R (S.R2 := R).
void placeForField(core::Program& P, double R);

// Direction n (0 .. 72, at 5 n degrees, kept in WorkArray(1)): body 2 on the circle.
void bodyTwoAt(core::Program& P, int n);

// The field at body 2: the position of body 1 its potential left from (retarded for laws 2 and
// 5, with T1), the geometry, and the field FX(12), FY(12) of law S.Law per unit mass of body 2
// (F(12) stays the force the law gives). Law 8 is the Schwarzschild field of body 1 in polar
// form, computed here per unit mass, with the radial and tangential speeds of body 2 in V(32),
// V(42) and the radial and tangential terms in F(32), F(42). The laws take the body arrays'
// velocities and the accelerations as they stand in AX, AY and A1x .. A2.
void fieldOnBodyTwo(core::Program& P);

}  // namespace forces
