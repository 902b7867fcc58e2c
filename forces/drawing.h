#pragma once

#include <string>

#include "core/program.h"
#include "ui/canvas.h"

namespace forces {

// The check boxes and options the drawing of an output cycle follows, as they stand then.
struct DrawOptions {
  // The law frame's options (laws 1 to 5 are recognised by them, 6 to 8 by the law in force).
  bool newton = false, newtonDX2 = false, hall = false, lorentz = false, lienard = false;
  // Plots of the forces and the distance against time.
  bool plotF21 = false, plotF12 = false, plotR = false;
  // Body 3 as a point mass, drawn.
  bool body3 = false, sphere = false, drawBody3 = false;
  bool colourByNumber = false;  // "цвет точек №"
  bool trajectories = true;     // "+ траектории от m1 и m2"
  bool traces = false;          // "+ следы от масс": the retarded positions
  bool relative = false;        // "+ рисовать m2 относительно m1"
  bool vectors = false;         // "+ F12 и F21"
  // Plots of coordinates, velocities and accelerations against time.
  bool plotXY = false, plotVX = false, plotVY = false, plotAX = false, plotAY = false;
  // The reference test options, for the plots of the report.
  bool pulsar = true, mercury = false, ray = false, manoeuvre = false;
};

// Everything an output cycle draws, in its order: plots of forces and distance by law, body 3,
// the bodies with their trajectories, traces and force vectors (or body 2 about body 1), the
// test report, the speed warning and the plots of coordinates, velocities and accelerations.
void drawOutput(ui::Canvas& pic, core::Program& P, const DrawOptions& o);

// What the step itself draws: the line of a reference apoapsis of the orbit test, and the
// marks of the gravitational radius at the time T.
void drawReference(ui::Canvas& pic, const std::string& line);
void drawRgMarks(ui::Canvas& pic, const core::Program& P, int marks, double T);

}  // namespace forces
