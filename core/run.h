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
  //
  // The run loop tests the floating-point flags once a step, after the step and the work after
  // it. The shared step (rk4Step) tests them once more itself, at its end. An experiment that
  // makes its step untested instead (rk4StepUntested), to save that test, makes the step again
  // in stepFailed when the loop's test finds a failure: from its start, its flags tested after
  // every evaluation (rk4Again) and then the work after it as that work would have gone, so that
  // the run ends where the failure arose with the values reached there. Until its step is known
  // to have gone well, such an experiment's work after the step shows nothing.
  virtual void step(Program& P, int n);
  // The step or the work after it raised a failing flag. Nothing to do where the step tested
  // itself; the run loop then ends the run.
  virtual void stepFailed(Program& /*P*/, int /*n*/) {}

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
// N > 0 is the size n known when the program is built: the loops then take their known length.
template <bool checked, int N, class Rhs>
void rk4Stages(Program& P, int n, Rhs& rhs) {
  if constexpr (N > 0) n = N;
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

// The step again from its start (Z0), its flags tested after every evaluation: made when the
// step raised a failing flag somewhere, so that it ends where the failure arose with the values
// it had reached there. A failure in the final sum of the stages is no evaluation's: the step
// made again completes and leaves the flag raised. A model whose evaluations keep values from
// one to the next (a first contact, what the last contact left) has beforeStepAgain() put
// them back as the step found them. Out of line: it is the rare way.
template <class Rhs>
[[gnu::noinline, gnu::cold]] void rk4Again(Program& P, int n, Rhs& rhs) {
  if constexpr (requires { rhs.beforeStepAgain(); }) rhs.beforeStepAgain();
  for (int i = 1; i <= n; ++i) P.Z.unchecked(i) = P.Z0.unchecked(i);
  clearFpFlags();
  rk4Stages<true, 0>(P, n, rhs);
}

// One classic Runge-Kutta step of Z(1..n) with rhs.Diffur11() (an Experiment, or a model whose
// Diffur11 the compiler can then see), its floating-point flags left untested for the caller to
// test once after it (and after the work that follows it); on a failure the caller makes the step
// again with rk4Again. Testing the flags waits for all the arithmetic before the test, so a test
// after every evaluation would cost more than the rest of a cheap step. Making the step again
// asks two things: the flags are clear when the step starts (the run loop tests them after every
// step and every output cycle), and an evaluation depends on nothing but Z, Tstage and what the
// evaluations of the step leave unchanged, so that the step made again is the same step. An
// evaluation that fails outright (an index outside an array, an angle that cannot be taken) may
// do so only because an earlier one failed quietly and handed it what that failure made: the
// step is made again here then, and ends where the first failure arose.
// With N > 0 the size of the state is N, known when the program is built (n is then N).
template <int N = 0, class Rhs>
void rk4StepUntested(Program& P, int n, Rhs& rhs) {
  static_assert(N <= kMaxStateSize);
  if constexpr (N > 0) n = N;
  // The indices 1..n are checked here once; the loops below need no check per element.
  if (n > kMaxStateSize) stateSizeFailure(n);
  try {
    rk4Stages<false, N>(P, n, rhs);
  } catch (const Failure&) {
    rk4Again(P, n, rhs);
    throw;
  }
}

// The same step, its flags tested once at its end: a step that failed is made again at once
// with rk4Again.
template <int N = 0, class Rhs>
void rk4Step(Program& P, int n, Rhs& rhs) {
  rk4StepUntested<N>(P, n, rhs);
  if (raisedStepFlags() != 0) [[unlikely]] {
    rk4Again(P, N > 0 ? N : n, rhs);
  }
}

// The run: steps, output every NC0 steps, yield, until StopFlag, the window's end condition,
// a failure (reported with the window's message) or no window left.
void runLoop(Program& P, RunHost& host, Experiment& e);

}  // namespace core
