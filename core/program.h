#pragma once

#include <cstdint>

#include "core/array.h"
#include "core/forces_state.h"

namespace core {

// All program-wide state: one object, made by main (or by a test) and handed by reference to
// every window. Names are those the windows show and the models use.
struct Program {
  // --- Shared constants, set when the main window opens -------------------------------------
  double Pi = 0;
  double RadToDeg = 0;
  double RoundFactor = 0;
  double LightSpeed = 0;
  double ElementaryCharge = 0;
  DynArray WorkArray;

  // The constants as the main window (and the potentials window) set them.
  void setSharedConstants();
  // The shorter pi the transform window sets; it stays until the constants are set again.
  void setShortPi();

  // --- Drawing scales and the signal speed, read from the main window's fields -------------
  double ML = 0;  // m per grid unit
  double MT = 0;  // s per grid unit
  double MV = 0;  // (m/s) per grid unit
  double MA = 0;  // (m/s^2) per grid unit
  double Mv = 0;  // nu/nu0 per grid unit
  double MF = 0;  // N per grid unit
  double X0 = 0;  // origin shift, grid units
  double Y0 = 0;
  double Vs = 0;   // speed of the signal or potential, m/s
  double Vs2 = 0;  // Vs squared

  // --- Run variables and integration arrays ---------------------------------------------------
  std::int32_t StopFlag = 0;
  std::int32_t NC0 = 0;
  std::int32_t NC = 0;
  double dt = 0;
  double T = 0;
  double Tstage = 0;
  double Tout = 0;
  Array<0, 13> Z;
  Array<0, 13> Z0;
  Array<0, 43> DZ;
  Array<0, 23> K1, K2, K3, K4;

  // --- Body arrays: element i of 1, 2, 3 is body i, the others pair and auxiliary values ----
  Array<0, 43> X, Y, VX, VY, V;
  // Signal travel times by body or pair index.
  Array<0, 43> Tret;

  // --- The moving frame and the retardation solution ------------------------------------------
  double VXiso = 0;        // velocity of the moving frame along x, m/s
  std::int32_t Niter = 0;  // passes or iterations of a retardation solution

  // --- Scratch values and times of the retardation functions ----------------------------------
  double DX = 0;
  double DY = 0;
  double T1 = 0;
  double T2 = 0;

  // --- The potentials-and-forces family (its window, and the field laws others reuse) -------
  ForcesState forces;
};

}  // namespace core
