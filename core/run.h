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

// The stages of one classic Runge-Kutta step of Z(1..n), in the arithmetic order the results
// depend on bit for bit. With `checked` the floating-point flags are tested after every
// evaluation, so that a failed evaluation ends the step at once and leaves what it reached.
template <bool checked, class Rhs>
void rk4Stages(Program& P, int n, Rhs& rhs) {
  const double dt = P.dt;

  P.Tstage = P.T;
  for (int i = 1; i <= n; ++i) P.Z0.unchecked(i) = P.Z.unchecked(i);

  evaluateStage(rhs, 1);
  if constexpr (checked) checkFp("Diffur11");
  for (int i = 1; i <= n; ++i) {
    P.K1.unchecked(i) = dt * P.DZ.unchecked(i);
    P.Z.unchecked(i) = P.K1.unchecked(i) / 2 + P.Z0.unchecked(i);
  }

  P.Tstage = dt / 2 + P.T;
  evaluateStage(rhs, 2);
  if constexpr (checked) checkFp("Diffur11");
  for (int i = 1; i <= n; ++i) {
    P.K2.unchecked(i) = dt * P.DZ.unchecked(i);
    P.Z.unchecked(i) = P.K2.unchecked(i) / 2 + P.Z0.unchecked(i);
  }

  evaluateStage(rhs, 3);
  if constexpr (checked) checkFp("Diffur11");
  for (int i = 1; i <= n; ++i) {
    P.K3.unchecked(i) = dt * P.DZ.unchecked(i);
    P.Z.unchecked(i) = P.Z0.unchecked(i) + P.K3.unchecked(i);
  }

  P.Tstage = P.T + dt;
  evaluateStage(rhs, 4);
  if constexpr (checked) checkFp("Diffur11");
  for (int i = 1; i <= n; ++i) P.K4.unchecked(i) = dt * P.DZ.unchecked(i);

  for (int i = 1; i <= n; ++i) {
    P.Z.unchecked(i) =
        (P.K2.unchecked(i) * 2 + P.K1.unchecked(i) + P.K3.unchecked(i) * 2 + P.K4.unchecked(i)) /
            6 +
        P.Z0.unchecked(i);
  }
}

// The step again from its start, its flags tested after every evaluation: made when the step
// raised a failing flag somewhere, so that it ends where the failure arose with the values it
// had reached there. Out of line: it is the rare way.
template <class Rhs>
[[gnu::noinline, gnu::cold]] void rk4Again(Program& P, int n, Rhs& rhs) {
  for (int i = 1; i <= n; ++i) P.Z.unchecked(i) = P.Z0.unchecked(i);
  clearFpFlags();
  rk4Stages<true>(P, n, rhs);
}

// One classic Runge-Kutta step of Z(1..n) with rhs.Diffur11() (an Experiment, or a model whose
// Diffur11 the compiler can then see). The floating-point flags are tested once, after the
// step: testing them waits for all the arithmetic before it, so a test after every evaluation
// would cost more than the rest of a cheap step. When the step has failed somewhere it is made
// again, tested after every evaluation, and ends where the failure arose, as it would end
// anywhere else. This asks two things: the flags are clear when the step starts (the run loop
// tests them after every step and every output cycle), and an evaluation depends on nothing
// but Z, Tstage and what the evaluations of the step leave unchanged, so that the step made
// again is the same step. An evaluation that fails outright (an index outside an array, an
// angle that cannot be taken) may do so only because an earlier one failed quietly and handed
// it what that failure made: the step is made again then too. A failure in the final sum of
// the stages is no evaluation's: the step made again completes and leaves the flag for the
// caller's test after the step.
template <class Rhs>
void rk4Step(Program& P, int n, Rhs& rhs) {
  // The indices 1..n are checked here once; the loops below need no check per element.
  if (n > kMaxStateSize) stateSizeFailure(n);
  try {
    rk4Stages<false>(P, n, rhs);
  } catch (const Failure&) {
    rk4Again(P, n, rhs);
    throw;
  }
  if (raisedFpFlags() != 0) [[unlikely]]
    rk4Again(P, n, rhs);
}

// The run: steps, output every NC0 steps, yield, until StopFlag, the window's end condition,
// a failure (reported with the window's message) or no window left.
void runLoop(Program& P, RunHost& host, Experiment& e);

}  // namespace core
