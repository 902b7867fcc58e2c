#include "core/run.h"

namespace core {

namespace {

void evaluate(Experiment& e) {
  e.Diffur11();
  checkFp("Diffur11");
}

}  // namespace

void rk4Step(Program& P, int n, Experiment& e) {
  const double dt = P.dt;
  P.Tstage = P.T;
  for (int i = 1; i <= n; ++i) P.Z0(i) = P.Z(i);

  evaluate(e);
  for (int i = 1; i <= n; ++i) {
    P.K1(i) = dt * P.DZ(i);
    P.Z(i) = P.K1(i) / 2 + P.Z0(i);
  }

  P.Tstage = dt / 2 + P.T;
  evaluate(e);
  for (int i = 1; i <= n; ++i) {
    P.K2(i) = dt * P.DZ(i);
    P.Z(i) = P.K2(i) / 2 + P.Z0(i);
  }

  evaluate(e);
  for (int i = 1; i <= n; ++i) {
    P.K3(i) = dt * P.DZ(i);
    P.Z(i) = P.Z0(i) + P.K3(i);
  }

  P.Tstage = P.T + dt;
  evaluate(e);
  for (int i = 1; i <= n; ++i) P.K4(i) = dt * P.DZ(i);

  for (int i = 1; i <= n; ++i) {
    P.Z(i) = (P.K2(i) * 2 + P.K1(i) + P.K3(i) * 2 + P.K4(i)) / 6 + P.Z0(i);
  }
}

void runLoop(Program& P, RunHost& host, Experiment& e) {
  try {
    const int n = e.stateSize();
    clearFpFlags();
    host.runStarting();
    for (;;) {
      rk4Step(P, n, e);
      const Experiment::AfterStep after = e.afterStep();
      checkFp("step");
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
        if (P.NC < P.NC0) continue;
      }

      P.NC = 0;
      e.outputCycle();
      checkFp("output");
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
