#pragma once

#include "core/program.h"

namespace core {

// Direction angle of the vector (x, y): degrees in [0, 360), (0, 0) giving 90.
double AngleDeg(const Program& P, double x, double y);
// Direction angle of the vector (x, y): radians in [0, 2 Pi), (0, 0) giving 0.
double AngleRad(const Program& P, double x, double y);
// AngleRad of (x, y) and of (-x, -y), the two directions of one line, with one arctangent:
// the two quotients are the same number, so the results are those of two calls.
void AngleRadBothWays(const Program& P, double x, double y, double& forward, double& back);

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
