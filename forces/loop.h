#pragma once

#include "core/program.h"
#include "forces/motion.h"

namespace forces {

// The options the loop reads at every step; the window keeps them in step with its controls.
struct LoopFlags {
  bool timeDilation = false;  // "T= f(V)": the step shrinks by the moving frame's factor
  bool newtonDX2 = false;     // "Ньютон + DX2" is the chosen law option
  bool lienard = false;       // "Лиенар-Вихерт" is the chosen law option
  bool withA = false;         // "+A": accelerations go to the Liénard-Wiechert law
  bool meanA = false;         // running means of the accelerations for the retardation
  bool retardedA = false;     // Liénard-Wiechert with the accelerations at the retarded times
};

// The experiment loop of the potentials window, one step at a time: the step size, body 3
// moving through the stages of the Runge-Kutta step, the accelerations of every stage and
// their Runge-Kutta mean, law 8's polar state turned back into the plane, and the records of
// accelerations that the retarded laws read. Plain arithmetic on the program's variables.
class Loop {
 public:
  Loop(core::Program& P, const MotionFlags& motion, const LoopFlags& flags)
      : P(P), motion_(motion), flags_(flags) {}

  // The state and the records a new run starts from (the bodies in the body arrays, the law
  // and the flags set): law 8's body 2 goes to polar form about the held body 1 first when
  // that law is in force.
  void start();

  // Law 8 holds body 1 and integrates body 2 in polar form about it.
  void toPolar();

  // One step: what comes before it, the Runge-Kutta step (or the motion on guides) and what
  // follows it, up to the time that the run loop advances.
  void step();

  // Stage k (1 .. 4) of the Runge-Kutta step is about to be evaluated: body 3 moves with it.
  void beforeStage(int k);
  // The right-hand sides, with the accelerations of the stage recorded.
  void Diffur11();

 private:
  void beforeStep();
  void afterRungeKutta();
  void planeFromPolar();
  void retardationRecords();
  void guidedStep();

  core::Program& P;
  const MotionFlags& motion_;
  const LoopFlags& flags_;
  int stage_ = 0;
};

}  // namespace forces
