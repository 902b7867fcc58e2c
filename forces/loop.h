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
  bool circularGuides = false;  // "круговое движение с R2": guides are circles, else lines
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
  // follows it, up to the time that the run loop advances; its floating-point flags tested
  // once at its end, a failed step made again at once (stepAgain).
  void step();
  // The same step with its flags left for the run loop to test once, after the analysis that
  // follows it; when the test finds a failure, stepAgain makes the Runge-Kutta step and the
  // work after it again from the step's start, tested after every evaluation, so that the run
  // ends where the failure arose with the values reached there.
  void stepUntested();
  void stepAgain();

  // Stage k (1 .. 4) of the Runge-Kutta step is about to be evaluated: body 3 moves with it.
  void beforeStage(int k);
  // The right-hand sides, each evaluation in full, with the accelerations of the stage recorded.
  void Diffur11();
  // The step is made again from its start: every evaluation keeps what it computes.
  void beforeStepAgain();

  // What the steps left to be shown (forces::takeShownValues, and under law 8 body 2's
  // velocity and forces in the plane), worked out before the output cycle shows anything.
  void takeShownValues();

 private:
  void beforeStep();
  void afterRungeKutta();
  void planeFromPolar();
  void planeVelocityAndForces();
  void retardationRecords();
  void guidedStep();
  void keepRecords();
  void restoreRecords();
  // The accelerations of stage k, for their Runge-Kutta mean over the step.
  void recordStage(int k);

  // The stages of a step whose first three evaluations are lean (Diffur11Lean) under `law`,
  // the law in force chosen once for the step. Made again after a failure, every evaluation is
  // made in full.
  template <std::int32_t law>
  struct LeanStages;
  template <std::int32_t law>
  void leanStep();

  // Under Newton's law the fourth evaluation of a step may be lean too: its inputs are kept,
  // and the evaluation is made in full from them only when what it leaves is read (at the
  // output cycle, or before a step that fails or that is not made so). Two sets of inputs: the
  // last step's, and the one's before it, which a failing step shows.
  bool fourthLeanAllowed() const;
  void keepFourth();
  void fourthInFull(int slot);
  void earlierFourthInFull();
  // What Newton's evaluation reads of the state, besides what goes only to its right-hand
  // sides: Z(1), Z(2), Z(4), Z(5), Z(7), Z(8), Z(10), Z(11).
  struct Fourth {
    double x1, y1, x2, y2, vx1, vy1, vx2, vy2;
  };
  Fourth fourth_[2]{};
  bool fourthPending_[2] = {false, false};
  int fourthNow_ = 0;
  bool fourthLean_ = false;  // the step being made makes its fourth evaluation lean

  core::Program& P;
  const MotionFlags& motion_;
  const LoopFlags& flags_;
  // The records of accelerations that the work after the stages changes and the evaluations
  // read, as the step found them: the accelerations always, the running means and rates only
  // while a retarded law's records are kept.
  struct Kept {
    double AX1, AY1, AX2, AY2;
    double AX11, AY11, AX12, AY12;
    double rates[4], previous[4];  // DZ(37, 38, 40, 41) and DZ(27, 28, 30, 31)
    double A[6];                   // A1x, A1y, A1, A2x, A2y, A2
  };
  // DZ(17, 18, 20, 21): the accelerations whose rates and previous values the records keep.
  static constexpr int kRecordIndex[4] = {17, 18, 20, 21};
  Kept kept_{};
  bool keptAll_ = false;
  int stage_ = 0;
  // The first three evaluations of the step being made leave only their right-hand sides
  // (Diffur11Lean): the fourth leaves everything the display reads, and a step made again
  // makes all four in full.
  bool lean_ = false;
  bool planeLater_ = false;  // law 8's plane velocity and forces wait for the display
};

}  // namespace forces
