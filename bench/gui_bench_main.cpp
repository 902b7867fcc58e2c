// The entry of the benchmarks that run real windows: a screen-less platform, the program's own
// look (so texts are measured in its fonts) and no platform notes on the console.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/session.h"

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
