// The Mercury test of the potentials window run headless to ten model years, 105 million
// steps of 3 s, with an output cycle every NC0 = 100000 steps as a user would set it: the
// step, the orbit analysis after every step, and at the output cycles the observed values
// and the report (no window, nothing drawn). Under the post-Newtonian law 7, the law the
// test is meant for, and beside it under the Schwarzschild law 8 and under Newton's law.
// One iteration each takes about half a minute; the counters give the turning of the
// perihelion the run measured, in angular seconds per century (known value: 43).

#include <benchmark/benchmark.h>

#include <memory>

#include "core/run.h"
#include "forces/analysis.h"
#include "forces/laws.h"
#include "forces/loop.h"
#include "forces/observation.h"
#include "forces/reference_tests.h"

namespace {

constexpr double kModelYears = 10;

class Headless : public core::Experiment {
 public:
  Headless(core::Program& P, forces::Loop& loop) : P(P), loop_(loop) {
    options_.pulsar = false;
    options_.mercury = true;
  }
  int stateSize() const override { return forces::kStateSize; }
  void Diffur11() override { loop_.Diffur11(); }
  void step(core::Program&, int) override { loop_.step(); }
  AfterStep afterStep() override {
    forces::perStepWork(P, options_, P.T + P.dt);
    return AfterStep::Continue;
  }
  void outputCycle() override {
    forces::observe(P, {});
    forces::refreshReport(P);
  }
  bool finished() override { return P.T >= kModelYears * forces::kYear; }
  bool windowGone() const override { return false; }
  core::Message failureMessage() const override { return {"Ошибка решения", "Vornel"}; }
  std::optional<core::Message> noWindowMessage() const override { return std::nullopt; }

 private:
  core::Program& P;
  forces::Loop& loop_;
  forces::AnalysisOptions options_;
};

class Host : public core::RunHost {
 public:
  bool yield() override { return true; }
  void message(const core::Message& m) override { failed = m.text; }
  std::string failed;
};

void mercuryTenYears(benchmark::State& state, int law) {
  double perCentury = 0;
  long long steps = 0;
  Host host;
  for (auto _ : state) {
    state.PauseTiming();
    auto test = std::make_unique<forces::HeadlessTest>(forces::ReferenceTest::Mercury, law, 100000);
    core::Program& P = test->P;
    Headless experiment(P, test->loop);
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
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(mercuryTenYears, law8_schwarzschild, forces::kSchwarzschild)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(mercuryTenYears, law1_newton, forces::kNewton)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
