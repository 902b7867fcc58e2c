// What a plot adds to a run. The collision window (NC0 = 20) and the potentials window
// (NC0 = 100) run their defaults for a number of output cycles with their windows shown on the
// screen-less platform, without a plot and with one (three curves against T, or the orbit of
// body 2), its window shown too, so that its chart is brought up to date and painted as on a
// screen. And what a point costs a curve that has grown long.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cmath>
#include <string>
#include <vector>

#include "core/plot_series.h"
#include "ui/form.h"
#include "ui/plot_window.h"
#include "window_session.h"

namespace {

struct Window {
  const char* name;
  std::vector<std::string> before;  // what a run of the defaults needs first
  const char* start;
  int cycles;  // output cycles per run
  // The plots compared: none, three quantities against T, and an orbit (the fourth case, the
  // plot's window open with nothing chosen, needs no line).
  const char* plots[3];
};

const Window kWindows[] = {
    {"Form13",
     {},
     "Command1",
     8000,
     {"", "plot Form13.Text63 Form13.Text35 Form13.Text36", "plot Form13.Text6 vs Form13.Text40"}},
    {"Form12",
     {"click Form12.Command7"},
     "Command1",
     20000,
     {"", "plot Form12.Text11 Form12.Text14 Form12.Text51", "plot Form12.Text51 vs Form12.Text14"}},
};

struct Session : WindowSession {
  explicit Session(const Window& w) : WindowSession(w.name) {
    for (const std::string& line : w.before) run(line);
  }
};

// range(0): the window; range(1): no plot, three curves against T, the orbit, or the plot's
// window open with nothing chosen. Compare the processor times (the clock's time stretches on
// a busy machine), at best of a few repetitions interleaved at random:
//   plot_bench --benchmark_filter=runWithPlot --benchmark_repetitions=5
//              --benchmark_enable_random_interleaving=true
void runWithPlot(benchmark::State& state) {
  const Window& w = kWindows[state.range(0)];
  const bool empty = state.range(1) == 3;
  const char* plot = empty ? "" : w.plots[state.range(1)];
  Session s(w);
  if (*plot != '\0') s.driver.run(plot);
  if (empty) ui::PlotWindow::open(*s.app.find(w.name));
  ui::PlotWindow* shown = s.app.find(w.name)->plot();
  for (auto _ : state) {
    // Each run is the plot's first, as when a user has just chosen what to plot.
    if (shown != nullptr) {
      state.PauseTiming();
      shown->clear();
      // The emptied chart laid out and painted before the run, as it is when a user starts.
      QCoreApplication::processEvents();
      state.ResumeTiming();
    }
    s.driver.run("stop-after " + std::to_string(w.cycles));
    s.driver.run(std::string("click ") + w.name + "." + w.start);
  }
  if (!s.dialogs.messages().empty()) state.SkipWithError(s.dialogs.messages().front().text.c_str());
  state.SetLabel(std::string(w.name) + (empty           ? " plot window, no curve"
                                        : *plot == '\0' ? " no plot"
                                                        : " " + std::string(plot)));
  state.counters["per_cycle"] = benchmark::Counter(
      w.cycles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(runWithPlot)
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// A point added to a curve against time, and to an orbit, both already long enough to be
// reduced over and over.
void addPoint(benchmark::State& state) {
  const bool orbit = state.range(0) == 1;
  core::PlotSeries series;
  long i = 0;
  for (auto _ : state) {
    const double a = i * 2e-3;
    series.add(orbit ? core::PlotPoint{std::cos(a) / (1 + 0.2 * std::cos(a - i * 2e-6)),
                                       std::sin(a) / (1 + 0.2 * std::cos(a - i * 2e-6))}
                     : core::PlotPoint{a, std::sin(a)});
    ++i;
  }
  benchmark::DoNotOptimize(series.points().data());
  state.SetLabel(orbit ? "orbit" : "against time");
}
BENCHMARK(addPoint)->Arg(0)->Arg(1);

}  // namespace
