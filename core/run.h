#pragma once

#include <optional>

#include "core/failure.h"
#include "core/program.h"

namespace core {

// What an experiment run needs from the window system: the yield and the message box.
class RunHost {
 public:
  virtual ~RunHost() = default;
  // Let the user interface process every pending event (clicks of any window, typing,
  // repainting). False when no window of the program is open any more.
  virtual bool yield() = 0;
  virtual void message(const Message& m) = 0;
  // A run is about to make its first step.
  virtual void runStarting() {}
  // The run has ended, however it ended (after its last message).
  virtual void runEnded() {}
  // An output cycle of the run has finished: the window's result boxes hold its values.
  virtual void outputCycleDone() {}
};

// Tells the host that a run starts, and that it ended on every way out of it (a loop of a
// window's own holds one too).
class RunScope {
 public:
  explicit RunScope(RunHost& host) : host_(host) { host_.runStarting(); }
  ~RunScope() { host_.runEnded(); }
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;

 private:
  RunHost& host_;
};

// One experiment window's part of the run: its state vector and right-hand sides, the work it
// does after each step and at each output cycle, and the ways its runs end.
class Experiment {
 public:
  virtual ~Experiment() = default;

  // n: the loop integrates Z(1) .. Z(n).
  virtual int stateSize() const = 0;
  // Reads Z and Tstage, writes DZ.
  virtual void Diffur11() = 0;
  // One Runge-Kutta step of Z(1..n). An experiment whose right-hand sides are cheap overrides
  // it with rk4Step on its model, so that the four evaluations are direct calls rather than
  // calls through this interface.
  virtual void step(Program& P, int n);

  enum class AfterStep {
    Continue,  // count the step and go on
    Output,    // skip the count and make an output cycle now
    End,       // end the run at once (the window has said why)
  };
  // Unpacks Z into the body arrays and does the work due after every step.
  virtual AfterStep afterStep() = 0;
  // Some windows count the step before they advance the time, and keep no Tout.
  virtual bool countsBeforeTime() const { return false; }

  // Derived values, result boxes, drawing.
  virtual void outputCycle() = 0;
  // A window's own end condition, tested after the output cycle.
  virtual bool finished() { return false; }

  // The window of the run has been closed: the run ends without touching it.
  virtual bool windowGone() const = 0;
  // What a failed step or output cycle says.
  virtual Message failureMessage() const = 0;
  // What the run says when the yield finds every window closed; nothing when it says nothing.
  virtual std::optional<Message> noWindowMessage() const = 0;
};

// The largest state vector the integration arrays hold from index 1 on.
inline constexpr int kMaxStateSize = 13;
static_assert(decltype(Program::Z)::holds(1, kMaxStateSize) &&
              decltype(Program::Z0)::holds(1, kMaxStateSize) &&
              decltype(Program::DZ)::holds(1, kMaxStateSize) &&
              decltype(Program::K1)::holds(1, kMaxStateSize));

[[noreturn]] void stateSizeFailure(int n);

// Evaluates stage k (1 .. 4) of a Runge-Kutta step. A model whose evaluations depend on the
// stage besides Z and Tstage (a body moved outside the state vector, a record kept per stage)
// has beforeStage(k), told before each evaluation.
template <class Rhs>
void evaluateStage(Rhs& rhs, int k) {
  if constexpr (requires { rhs.beforeStage(k); }) rhs.beforeStage(k);
  rhs.Diffur11();
}

// One classic Runge-Kutta step of Z(1..n) with rhs.Diffur11() (an Experiment, or a model whose
// Diffur11 the compiler can then see), in the arithmetic order the results depend on bit for
// bit. A failed evaluation ends the step at once, as it would end it anywhere else.
template <class Rhs>
void rk4Step(Program& P, int n, Rhs& rhs) {
  // The indices 1..n are checked here once; the loops below need no check per element.
  if (n > kMaxStateSize) stateSizeFailure(n);
  const double dt = P.dt;

  P.Tstage = P.T;
  for (int i = 1; i <= n; ++i) P.Z0.unchecked(i) = P.Z.unchecked(i);

  evaluateStage(rhs, 1);
  checkFp("Diffur11");
  for (int i = 1; i <= n; ++i) {
    P.K1.unchecked(i) = dt * P.DZ.unchecked(i);
    P.Z.unchecked(i) = P.K1.unchecked(i) / 2 + P.Z0.unchecked(i);
  }

  P.Tstage = dt / 2 + P.T;
  evaluateStage(rhs, 2);
  checkFp("Diffur11");
  for (int i = 1; i <= n; ++i) {
    P.K2.unchecked(i) = dt * P.DZ.unchecked(i);
    P.Z.unchecked(i) = P.K2.unchecked(i) / 2 + P.Z0.unchecked(i);
  }

  evaluateStage(rhs, 3);
  checkFp("Diffur11");
  for (int i = 1; i <= n; ++i) {
    P.K3.unchecked(i) = dt * P.DZ.unchecked(i);
    P.Z.unchecked(i) = P.Z0.unchecked(i) + P.K3.unchecked(i);
  }

  P.Tstage = P.T + dt;
  evaluateStage(rhs, 4);
  checkFp("Diffur11");
  for (int i = 1; i <= n; ++i) P.K4.unchecked(i) = dt * P.DZ.unchecked(i);

  for (int i = 1; i <= n; ++i) {
    P.Z.unchecked(i) =
        (P.K2.unchecked(i) * 2 + P.K1.unchecked(i) + P.K3.unchecked(i) * 2 + P.K4.unchecked(i)) /
            6 +
        P.Z0.unchecked(i);
  }
}

// The run: steps, output every NC0 steps, yield, until StopFlag, the window's end condition,
// a failure (reported with the window's message) or no window left.
void runLoop(Program& P, RunHost& host, Experiment& e);

}  // namespace core
