#pragma once

#include <benchmark/benchmark.h>

#include "core/run.h"

// Times one step per benchmark iteration and puts the run back at its start, untimed, every
// `stepsPerPass` steps, so that a long measurement never leaves the regime it is meant to
// measure (balls apart or in contact, a particle inside the accelerator).
template <class Step, class Restart>
void timedPasses(benchmark::State& state, int stepsPerPass, Step&& step, Restart&& restart) {
  restart();
  int n = 0;
  for (auto _ : state) {
    step();
    if (++n == stepsPerPass) {
      state.PauseTiming();
      n = 0;
      restart();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
}

// One step as the run loop makes it between two output cycles: the experiment's step and the
// work after it, then the one test of the floating-point flags (a failed step is made again).
inline void loopStep(core::Program& P, core::Experiment& e, int n) {
  e.step(P, n);
  benchmark::DoNotOptimize(e.afterStep());
  if (core::raisedStepFlags() != 0) [[unlikely]] {
    e.stepFailed(P, n);
    core::checkFp("step");
  }
  P.T = P.T + P.dt;
}
