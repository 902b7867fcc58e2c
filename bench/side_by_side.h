#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

// Runs two loops of the same work alternately, a chunk of steps each, and reports their rates on
// the thread's CPU clock and the ratio of the first to the second: on a machine shared with other
// work, a load that comes and goes weighs on both alike. `first` and `second` each make `steps`
// steps.
template <class First, class Second>
void sideBySide(benchmark::State& state, long steps, First&& first, Second&& second) {
  auto cpu = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
  };
  double a = 0, b = 0;
  for (auto _ : state) {
    const double t0 = cpu();
    first();
    const double t1 = cpu();
    second();
    const double t2 = cpu();
    a += t1 - t0;
    b += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations()) * static_cast<double>(steps);
  state.counters["first_steps_per_s"] = n / a;
  state.counters["second_steps_per_s"] = n / b;
  state.counters["ratio"] = b / a;
}

// Steps of two loops side by side, `chunk` steps of each in turn; each loop is put back at its
// start every `stepsPerPass` of its steps (within the time of its chunk, which is a small share
// when passes are long), so that it stays in the regime it is meant to measure.
template <class FirstStep, class FirstRestart, class SecondStep, class SecondRestart>
void sideBySidePasses(benchmark::State& state, long chunk, long stepsPerPass, FirstStep&& firstStep,
                      FirstRestart&& firstRestart, SecondStep&& secondStep,
                      SecondRestart&& secondRestart) {
  firstRestart();
  secondRestart();
  long n1 = 0, n2 = 0;
  auto run = [&](auto& step, auto& restart, long& n) {
    for (long i = 0; i < chunk; ++i) {
      step();
      if (++n == stepsPerPass) {
        n = 0;
        restart();
      }
    }
  };
  sideBySide(
      state, chunk, [&] { run(firstStep, firstRestart, n1); },
      [&] { run(secondStep, secondRestart, n2); });
}
