#pragma once

#include <array>
#include <string>

#include "core/program.h"

namespace forces {

// The default scenario of the window, as the set-initial-data operation writes it into the
// boxes of the bodies (in the window's order: X1, Y1, VX1, VY1, X2, Y2, VX2, VY2, m1, m2, m3, K).
struct DefaultScenario {
  const char* X1 = "100";
  const char* Y1 = "100";
  const char* VX1 = "6";
  const char* VY1 = "0";
  const char* X2 = "0";
  const char* Y2 = "50";
  const char* VX2 = "12";
  const char* VY2 = "0";
  const char* m1 = "20";
  const char* m2 = "1";
  const char* m3 = "1";
  const char* K = "100";
};

// Which axis the circular set-up puts the two bodies on.
enum class CircleLayout {
  OnX,  // "VX1=VX2=0": bodies on the x axis, moving along y
  OnY,  // "VY1=VY2=0": bodies on the y axis, moving along x
};

// Places the two bodies on a line through their centre of mass at the origin with the speeds
// of a circular orbit of the two-body problem, body 2 at radius R2 (read beforehand, like
// kV1 and kV2, the factors of the two speeds). Also sets the circles' radii R(41), R(42) and
// the angular speeds DZ(41), DZ(42) that the motion on circular guides follows.
void circularSetup(core::Program& P, CircleLayout layout);

// Speeds and distance of the bodies as typed or set up: V(1), V(2) and R12.
void measureBodies(core::Program& P);

// A line the conversion prints on the drawing area, with its top-left corner in grid units.
struct PrintedLine {
  double x, y;
  std::string text;
};

// Rescales the model to the real speed of light (3E8 m/s) and the real gravitational constant
// with time unchanged: lengths and speeds by Kxx, masses by Kmm, and the scales ML, MV, MF to
// match (ML with the radius R2 of the orbit). Returns the six lines the window prints. The
// speeds and the distance of the printed lines are those measured before the rescaling,
// multiplied by Kxx.
std::array<PrintedLine, 6> convertToReal(core::Program& P);

}  // namespace forces
