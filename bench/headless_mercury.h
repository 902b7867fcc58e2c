#pragma once

// The Mercury test of the potentials window run headless on the shared run loop, as the window
// runs it: the step with its flags left to the run loop's one test, the orbit analysis only
// after a step known to have gone well (a failed step is made again and analysed), and at each
// output cycle what the window works out before it draws: the values left to the display, the
// observed values and the report. Nothing is drawn.

#include <memory>
#include <string>

#include "core/run.h"
#include "forces/analysis.h"
#include "forces/loop.h"
#include "forces/observation.h"
#include "forces/reference_tests.h"

namespace bench {

class HeadlessMercury : public core::Experiment {
 public:
  // With `endTime` > 0 the run ends at that model time; else at the first output cycle after a
  // stop (the run's StopFlag set before it starts: NC0 steps and one output cycle).
  HeadlessMercury(forces::HeadlessTest& test, double endTime = 0)
      : P(test.P), loop_(test.loop), endTime_(endTime) {
    options_.pulsar = false;
    options_.mercury = true;
  }
  int stateSize() const override { return forces::kStateSize; }
  void Diffur11() override { loop_.Diffur11(); }
  void step(core::Program&, int) override { loop_.stepUntested(); }
  AfterStep afterStep() override {
    if (core::raisedStepFlags() == 0) [[likely]]
      forces::perStepWork(P, options_, P.T + P.dt);
    return AfterStep::Continue;
  }
  void stepFailed(core::Program&, int) override {
    loop_.stepAgain();
    forces::perStepWork(P, options_, P.T + P.dt);
  }
  void outputCycle() override {
    loop_.takeShownValues();
    forces::observe(P, {});
    forces::refreshReport(P);
  }
  bool finished() override { return endTime_ > 0 && P.T >= endTime_; }
  bool windowGone() const override { return false; }
  core::Message failureMessage() const override { return {"Ошибка решения", "Vornel"}; }
  std::optional<core::Message> noWindowMessage() const override { return std::nullopt; }

 private:
  core::Program& P;
  forces::Loop& loop_;
  forces::AnalysisOptions options_;
  double endTime_;
};

// A host with nothing to show: it keeps the text of a message.
class QuietHost : public core::RunHost {
 public:
  bool yield() override { return true; }
  void message(const core::Message& m) override { failed = m.text; }
  std::string failed;
};

}  // namespace bench
