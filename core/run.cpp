/*
 * Drives a run. Each pass takes one step and tests the floating-point flags once, then advances
 * time and the cycle count. Every NC0 cycles it gives output and lets the host yield. It stops on
 * StopFlag, on finishing, on a closed window or on a Failure, whose message the host shows.
 */
#include "core/run.h"

namespace core {

void stateSizeFailure(int n) {
  indexFailure(n, 0, kMaxStateSize);
}

void Experiment::step(Program& P, int n) {
  rk4Step(P, n, *this);
}

void runLoop(Program& P, RunHost& host, Experiment& e) {
  RunScope scope(host);
  try {
    const int n = e.stateSize();
    clearFpFlags();
    for (;;) {
      e.step(P, n);
      const Experiment::AfterStep after = e.afterStep();
      // The one test of the step's flags (and the work after it), before anything is shown.
      if (raisedStepFlags() != 0) [[unlikely]] {
        e.stepFailed(P, n);
        checkFp("step");
      }
      if (after == Experiment::AfterStep::End) return;
      if (after == Experiment::AfterStep::Continue) {
        if (e.countsBeforeTime()) {
          P.NC = P.NC + 1;
          P.T = P.T + P.dt;
        } else {
          P.T = P.T + P.dt;
          P.Tout = P.T;
          P.NC = P.NC + 1;
        }
        // With NC0 of 10, output comes on every tenth step; an after other than Continue goes
        // straight to output.
        if (P.NC < P.NC0) continue;
      }

      P.NC = 0;
      e.outputCycle();
      checkFp("output");
      host.outputCycleDone();
      if (P.StopFlag == 1 || e.finished()) return;

      if (!host.yield()) {
        if (const auto m = e.noWindowMessage()) host.message(*m);
        return;
      }
      if (e.windowGone()) return;
    }
  } catch (const Failure& f) {
    host.message(f.message() ? *f.message() : e.failureMessage());
  }
}

}  // namespace core
