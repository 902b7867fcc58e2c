// The Mercury test of the potentials window run headless to ten model years, 105 million
// steps of 3 s, with an output cycle every NC0 = 100000 steps as a user would set it: the
// step, the orbit analysis after every step, and at the output cycles the observed values
// and the report (no window, nothing drawn). Under the post-Newtonian law 7, the law the
// test is meant for, and beside it under the Schwarzschild law 8 and under Newton's law.
// One iteration each takes some twenty seconds of CPU (the CPU column; the run is on one
// thread); the counters give the turning of the
// perihelion the run measured, in angular seconds per century (known value: 43).

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/headless_mercury.h"
#include "forces/laws.h"

namespace {

constexpr double kModelYears = 10;

void mercuryTenYears(benchmark::State& state, int law) {
  double perCentury = 0;
  long long steps = 0;
  bench::QuietHost host;
  for (auto _ : state) {
    state.PauseTiming();
    auto test = std::make_unique<forces::HeadlessTest>(forces::ReferenceTest::Mercury, law, 100000);
    core::Program& P = test->P;
    bench::HeadlessMercury experiment(*test, kModelYears * forces::kYear);
    state.ResumeTiming();

    core::runLoop(P, host, experiment);

    // The rate is in degrees per year.
    perCentury = P.forces.dAlfaA * 3600 * 100;
    steps += static_cast<long long>(P.T / P.dt + 0.5);
  }
  if (!host.failed.empty()) state.SkipWithError(host.failed.c_str());
  state.counters["arcsec_per_century"] = perCentury;
  state.counters["steps_per_second"] =
      benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(mercuryTenYears, law7_post_newtonian, forces::kPostNewton2)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(mercuryTenYears, law8_schwarzschild, forces::kSchwarzschild)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(mercuryTenYears, law1_newton, forces::kNewton)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
