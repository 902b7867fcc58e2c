// Steps per second of the Doppler run with variable potentials, whose loop lets the window
// system work after every step. With the window's defaults (Newton's law, the default bodies and
// step), twice:
//  - the model alone: the step and the period bookkeeping, as the loop makes them between two
//    yields, for each law and retardation option;
//  - the whole run of the window, headless as script mode runs it (offscreen platform, windows
//    shown there): Start pressed and the run made to its last record, yields and drawing
//    included. The same with the windows not shown, as the tests run it, for comparison.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/forms.h"
#include "core/program.h"
#include "doppler/form9.h"
#include "doppler/potential_model.h"
#include "ui/app.h"
#include "ui/dialogs.h"

namespace {

using doppler::PotentialModel;
using doppler::SourceLaw;

struct Variant {
  SourceLaw law;
  bool realRetardation;
  bool fromSource;
};

void modelStep(benchmark::State& state, Variant v) {
  core::Program P;
  P.setSharedConstants();
  P.Vs = 20;
  P.Vs2 = 400;
  P.dt = 1e-4;
  PotentialModel m(P);
  m.K = 100;
  m.m1 = 1;
  m.m20 = 2;
  m.dm2 = 2;
  m.options.realRetardation = v.realRetardation;
  m.options.fromSource = v.fromSource;
  auto restart = [&] {
    P.X(1) = 150;
    P.Y(1) = 50;
    P.VX(1) = 6;
    P.VY(1) = 0;
    P.X(2) = 0;
    P.Y(2) = 0;
    P.VX(2) = 12;
    P.VY(2) = 0;
    P.T = 0;
    m.v0 = 0.5;
    m.start(v.law, v.realRetardation, false, false);
  };
  restart();
  core::clearFpFlags();
  long steps = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(m.step());
    core::checkFp("step");
    // The default run makes its 20 boundaries in some 385 000 steps.
    if (++steps % 380000 == 0) restart();
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(modelStep, newton, Variant{SourceLaw::Newton, false, false});
BENCHMARK_CAPTURE(modelStep, newton_retarded_from_source, Variant{SourceLaw::Newton, true, true});
BENCHMARK_CAPTURE(modelStep, newton_retarded_to_receiver, Variant{SourceLaw::Newton, true, false});
BENCHMARK_CAPTURE(modelStep, lorentz, Variant{SourceLaw::Lorentz, false, false});
BENCHMARK_CAPTURE(modelStep, lienard_wiechert, Variant{SourceLaw::LienardWiechert, false, true});
BENCHMARK_CAPTURE(modelStep, post_newtonian_2, Variant{SourceLaw::PostNewton2, false, false});

// The whole run of the window with its defaults; range(0) is 1 when the windows are shown.
void windowRun(benchmark::State& state) {
  core::Program P;
  ui::RecordingDialogs dialogs;
  ui::App app(P, dialogs);
  app.showWindows = state.range(0) != 0;
  app::registerForms(app);
  app.open("Form1");
  auto& f9 = static_cast<doppler::Form9&>(app.open("Form9"));
  double steps = 0;
  for (auto _ : state) {
    f9.Command9.click();
    steps += P.T / P.dt;
  }
  if (!dialogs.messages().empty()) state.SkipWithError("the run failed");
  state.SetItemsProcessed(static_cast<std::int64_t>(steps + 0.5));
}

BENCHMARK(windowRun)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qt(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
