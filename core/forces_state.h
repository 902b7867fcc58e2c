#pragma once

#include <cstdint>
#include <string>

#include "core/array.h"
#include "forces/apsis_fit.h"

namespace core {

// The program-wide variables of the potentials-and-forces family: the masses and the coupling
// constant, the pair arrays of the force laws, the flags a run is started with, the observed
// values and what the drawing and the orbit analysis keep between output cycles. Pair elements
// are indexed by the digit of the source body followed by that of the receiving body: F(21) is
// the force of body 2 on body 1.
struct ForcesState {
  // --- Masses (or charges) and the coupling constant ---------------------------------------
  double m01 = 0, m02 = 0;  // as typed
  double m1 = 0, m2 = 0;    // as the force laws use them
  double mi1 = 0, mi2 = 0;  // inertial: the divisors of the forces
  double m3 = 0;            // body 3
  double K = 0;             // coupling constant of every law (law 11: its linear coefficient)

  // --- Pair and auxiliary arrays -------------------------------------------------------------
  Array<0, 43> R, F, FX, FY, AX, AY;

  // --- Geometry of the last force computation ------------------------------------------------
  double R12 = 0;           // distance of the bodies (law 8: the polar radius)
  double Q12 = 0;           // direction of the line from body 1 to body 2, radians
  double Q21 = 0;           // direction of the line from body 2 to body 1, radians
  double Q1 = 0, Q2 = 0;    // velocity of body 1 (2) against Q12 (Q21), radians
  double Rs = 0;            // effective distance of the Liénard-Wiechert law
  double Q31 = 0, Q32 = 0;  // direction of the lines from body 3 to bodies 1 and 2, radians

  // The angles and magnitudes only the display reads. Where the law in force reads no direction
  // of the line between the bodies (Q12, Q21), no angle of a velocity against it (Q1, Q2), no
  // speed (V(1), V(2)) or no magnitude of its forces (F(21), F(12)), an evaluation of a run
  // leaves them to be taken when they are shown, from its inputs kept here
  // (forces::takeShownValues).
  struct ShownLater {
    bool line = false;         // Q12, Q21: the line from body 1 to body 2, both ways
    bool velocities = false;   // Q1, Q2: the velocities against the line
    bool againstLine = false;  // ... against that line; else against base12, base21
    bool speeds = false;       // V(1), V(2)
    bool forces = false;       // F(21), F(12): from FX, FY
    double lineX = 0, lineY = 0;
    double vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    double base12 = 0, base21 = 0;
  };
  ShownLater later;

  // --- The law and the flags a run is started with -------------------------------------------
  std::int32_t Law = 0;
  std::int32_t Guides = 0;    // 1: the bodies move on guides; the force step skips its geometry
  std::int32_t IsoTable = 0;  // 1: signal speeds from the direction table of the moving frame
  std::int32_t IsoObs = 0;    // 1: the output shows the model from the moving frame
  std::int32_t Move1 = 1;     // 0: body 1 keeps its velocity whatever the forces
  std::int32_t Analysis = 0;  // 1: laws 6 and 7 compute the shares of their terms
  std::int32_t TestKind = 0;  // 0 ordinary run, 1 orbit, 2 ray, 3 gravity manoeuvre

  // Direction table of the moving frame: direction (radians) and speed of the potential for
  // every tenth of a degree of its direction in the rest frame.
  Array<0, 3600> DirAngle, DirSpeed;
  // The speed the last table lookup found; it stands when a lookup finds no entry.
  double TableSpeed = 0;

  // --- Accelerations handed to the Liénard-Wiechert law --------------------------------------
  double A1x = 0, A1y = 0, A1 = 0;
  double A2x = 0, A2y = 0, A2 = 0;

  // A start forgets the accelerations an earlier run handed on or recorded.
  void clearAccelerations() {
    A1x = A1y = A1 = 0;
    A2x = A2y = A2 = 0;
    AX(1) = AX(2) = 0;
    AY(1) = AY(2) = 0;
  }

  // --- Run parameters -------------------------------------------------------------------------
  double Em3 = 0;              // strength of the flat field of body 3
  double dt0 = 0;              // the integration step as typed
  double N = 0;                // steps of the running means of accelerations
  double DotDiam = 0;          // radius of the drawn points, grid units
  std::int32_t DotNo = 0;      // number of the colour of the drawn points
  std::int32_t DotCol = 0;     // colour value of the drawn points
  Array<0, 2> Xstart, Ystart;  // held position of body 1 (law 8), start of the ray (body 2)

  // --- Set-up and conversion to real values ----------------------------------------------------
  double R2 = 0;            // radius of body 2's circle about the centre of mass
  double kV1 = 0, kV2 = 0;  // factors of the circular speeds
  double Kxx = 0, Kmm = 0;  // length-and-speed factor and mass factor of the conversion

  // --- Observation ---------------------------------------------------------------------------
  double Xo1 = 0, Yo1 = 0, Xo2 = 0, Yo2 = 0;
  double VXo1 = 0, VYo1 = 0, VXo2 = 0, VYo2 = 0;
  double phi2 = 0;  // polar angle of body 2 under law 8

  // --- Drawing: what the previous output cycle drew -------------------------------------------
  double Xp1 = 0, Yp1 = 0, Xp2 = 0, Yp2 = 0;

  // --- Analysis of the reference tests -------------------------------------------------------
  double Rcur = 0, Rprev = 0;
  double Rmin = 0, Rmax = 0;
  std::int32_t ApoFlag = 0;
  double Alfa = 0, AlfaPrev = 0;
  // Only an apoapsis reads Alfa and AlfaPrev: until one does, each waits as the vector from the
  // reference point to body 2 at its step.
  bool alfaPending = false, alfaPrevPending = false;
  double alfaX = 0, alfaY = 0, alfaPrevX = 0, alfaPrevY = 0;
  double Rref = 0;
  double Eks2 = 0;
  double dAlfaA = 0, dR = 0, dEks = 0;
  double Defl = 0;
  double Vmax = 0;
  std::int32_t NRsol = 0;
  std::string ReportText;
  // The same apoapses located between the steps, for the turning measured finer than a step.
  forces::ApsisFit Apsides;
};

}  // namespace core
