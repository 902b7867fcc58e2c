// What an output cycle of the collision window costs, headless but with its windows shown on
// the screen-less platform (so the repaints happen as on a screen): the 20 steps of the
// defaults, the result boxes, the animation over the stored trajectory, the plots and the
// yield. Measured with 100 and with many trajectory points stored, since the redrawing of the
// trajectory is what could grow with the store; over short runs of 200 cycles, whose first and
// last frames (always shown) weigh on every cycle, and over runs of 2000 cycles, long enough
// for the frames to come at the screen's rate, as in a run a user watches. And what one yield
// of a run costs.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "window_session.h"

namespace {

// The program with its main window and the collision window open, as a user has them.
struct Session : WindowSession {
  Session() : WindowSession("Form13") {}
  // Starts a run of the defaults and lets it make `frames` output cycles.
  void startFor(int frames) {
    run("stop-after " + std::to_string(frames));
    run("click Form13.Command1");
  }
};

// Each measured run goes on ("Продолжить") from a run of the defaults that has stored
// `stored` points (made with the clock stopped), for `cycles` output cycles; with the screen's
// frames, or without them (but the first and the last of a run).
void cycles(benchmark::State& state, bool frames) {
  const int stored = static_cast<int>(state.range(0));
  const int cyclesPerRun = static_cast<int>(state.range(1));
  Session s;
  if (!frames) s.app.frameInterval = std::chrono::hours(1);
  for (auto _ : state) {
    state.PauseTiming();
    s.startFor(stored);
    state.ResumeTiming();
    s.run("stop-after " + std::to_string(cyclesPerRun));
    s.run("click Form13.Command3");
  }
  if (!s.dialogs.messages().empty()) state.SkipWithError(s.dialogs.messages().front().text.c_str());
  state.counters["per_cycle"] = benchmark::Counter(
      cyclesPerRun, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void outputCycle(benchmark::State& state) {
  cycles(state, true);
}
// The store holds 8998 points: the long runs start from fewer.
BENCHMARK(outputCycle)
    ->ArgNames({"stored", "cycles"})
    ->Args({100, 200})
    ->Args({8000, 200})
    ->Args({100, 2000})
    ->Args({6000, 2000})
    ->Unit(benchmark::kMillisecond);

// What a cycle itself costs (its steps, boxes and drawing), apart from the repaints of the
// windows, which come at the screen's rate whatever the cycles do.
void outputCycleWithoutFrames(benchmark::State& state) {
  cycles(state, false);
}
BENCHMARK(outputCycleWithoutFrames)
    ->ArgNames({"stored", "cycles"})
    ->Args({100, 2000})
    ->Args({6000, 2000})
    ->Unit(benchmark::kMillisecond);

// One yield of a run with nothing to do: what a window that yields after every step pays.
void yieldInARun(benchmark::State& state) {
  Session s;
  s.app.runStarting();
  for (auto _ : state) benchmark::DoNotOptimize(s.app.yield());
}
BENCHMARK(yieldInARun);

}  // namespace
