#pragma once

#include "core/program.h"

namespace mechanics {

// A box pushed along x by a constant force, with two equal balls inside. Ball 1 starts right of
// the box centre and ball 2 left of it, touching each other there; ball 1 can meet only the
// right wall and ball 2 only the left one. Every contact is a linear spring: a ball against a
// wall with the ball's stiffness, the two balls with their two springs in series.
//
// Bodies 1 and 2 are the balls, body 3 the box; their positions and velocities live in the
// program's body arrays and in the state vector Z. The step (Diffur11, afterStep) touches
// nothing but numbers, so a run can make many thousands of steps between two frames.
class BoxModel {
 public:
  // Z(1..6) = X1, Y1, X2, Y2, X3, Y3; Z(7..12) = VX1, VY1, VX2, VY2, VX3, VY3.
  static constexpr int kStateSize = 12;

  explicit BoxModel(core::Program& P) : P(P) {}

  // --- What the start reads -------------------------------------------------------------------
  double m = 0;   // mass of each ball, kg
  double m3 = 0;  // mass of the box, kg
  double k = 0;   // stiffness of each ball, N/m
  double F3 = 0;  // force on the box, N
  double R = 0;   // radius of each ball, m
  double L3 = 0;  // inner length (and height) of the box, m
  double targetSpeed = 0;
  // The run ends once the speed passes targetSpeed ("до V="). Read at every step, so a change
  // during a run acts from the next step on.
  bool stopAtTarget = false;

  // --- Start ------------------------------------------------------------------------------------
  // The box with its lower left corner at the origin and the balls touching at its centre;
  // positions into the body arrays, the box centre kept as X30, Y30.
  void place();
  // The velocities in the body arrays become the initial state: with `relativeToBox` the ball
  // speeds are taken as given relative to the box. Then E0, no work yet, T = 0 and Z filled.
  void launch(bool relativeToBox);

  // --- The step ---------------------------------------------------------------------------------
  // Right-hand sides of the equations of motion for Z.
  void Diffur11();
  // After every step: the body arrays from Z, the work of the force over the step (with the box
  // speed at its end) and the speed of the centre of mass. True when the target speed is to be
  // watched and the centre of mass has passed it: an output cycle is due at once.
  bool afterStep();

  // The step as the run makes it, its floating-point flags tested once by the run after the work
  // that follows it; when that test finds a failure, stepAgain makes the step again from its
  // start, tested after every evaluation, and the work after it (afterStep, returned).
  void step();
  bool stepAgain();

  // --- Output -----------------------------------------------------------------------------------
  // The kinetic energy of the three bodies, with the energy of the compressed springs if asked.
  double energy(bool withElastic) const;
  // The speed shown and plotted: the box's, or the centre of mass's.
  double shownSpeed(bool centreOfMass) const { return centreOfMass ? Vcm : P.VX(3); }
  // The run's own end: the target is watched and the shown speed has passed it.
  bool passedTarget(bool centreOfMass) const {
    return stopAtTarget && shownSpeed(centreOfMass) > targetSpeed;
  }

  double E0 = 0;   // kinetic energy at the start
  double A = 0;    // work of the force on the box
  double Vcm = 0;  // speed of the centre of mass after the last step
  double X30 = 0, Y30 = 0;

  // What the last evaluation of Diffur11 found: the contact forces, named by the body they come
  // from and the body they act on (FX31: from the right wall on ball 1), and their totals on
  // the balls.
  double FX21 = 0, FX12 = 0, FX31 = 0, FX13 = 0, FX32 = 0, FX23 = 0;
  double FX1 = 0, FX2 = 0;
  double kk = 0;  // the two balls' springs in series

 private:
  double keptA_ = 0;  // the work as the step found it, for a step made again
  core::Program& P;
};

}  // namespace mechanics
