// What an output cycle of the collision window costs, headless but with its windows shown on
// the screen-less platform (so the repaints happen as on a screen): the 20 steps of the
// defaults, the result boxes, the animation over the stored trajectory, the plots and the
// yield. Measured with 100 and with 8000 trajectory points stored, since the redrawing of the
// trajectory is what could grow with the store. And what one yield of a run costs.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "app/session.h"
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
// `stored` points (made with the clock stopped), for 200 output cycles.
void outputCycle(benchmark::State& state) {
  const int stored = static_cast<int>(state.range(0));
  const int cyclesPerRun = 200;
  Session s;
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
BENCHMARK(outputCycle)->Arg(100)->Arg(8000)->Unit(benchmark::kMillisecond);

// One yield of a run with nothing to do: what a window that yields after every step pays.
void yieldInARun(benchmark::State& state) {
  Session s;
  s.app.runStarting();
  for (auto _ : state) benchmark::DoNotOptimize(s.app.yield());
}
BENCHMARK(yieldInARun);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  app::quietPlatformNotes();
  QApplication qt(argc, argv);
  app::applyLook(qt);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
