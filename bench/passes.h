#pragma once

#include <benchmark/benchmark.h>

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
