#pragma once

#include "ui/canvas.h"

namespace app {

// The coordinate grids of the windows that draw on the shared drawing area. Drawing one sets
// the user coordinate system of the area for every window.
enum class Grid {
  Mechanics,    // box with balls, linear accelerator, potentials and forces
  Retardation,  // retardation functions, relativity of simultaneity
  Doppler,      // Doppler effect for variable potentials
  Collision,    // collision of two balls
  Transforms,   // Galilean and Lorentz transforms, with its legend
};

// Sets the window's scale and draws its grid: grey unit lines, numbered axes (except the
// transforms grid), the two axes in colour value 1 over them, and the legend where there is one.
void drawGrid(ui::Canvas& canvas, Grid grid);

// What the windows' clear buttons do: erase the whole area, then draw the window's grid.
void clearAndDrawGrid(ui::Canvas& canvas, Grid grid);

}  // namespace app
