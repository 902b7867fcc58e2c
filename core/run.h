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

// One classic Runge-Kutta step of Z(1..n) with the experiment's Diffur11, in the arithmetic
// order the results depend on bit for bit.
void rk4Step(Program& P, int n, Experiment& e);

// The run: steps, output every NC0 steps, yield, until StopFlag, the window's end condition,
// a failure (reported with the window's message) or no window left.
void runLoop(Program& P, RunHost& host, Experiment& e);

}  // namespace core
