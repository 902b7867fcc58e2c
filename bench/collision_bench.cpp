// Steps per second of the collision of two balls, the model alone: one Runge-Kutta step (four
// evaluations of the right-hand sides) and the unpacking after it, as the run makes them
// between two output cycles.

#include <benchmark/benchmark.h>

#include "core/run.h"
#include "mechanics/collision_model.h"

namespace {

using mechanics::CollisionModel;
using mechanics::CollisionOptions;
using mechanics::MassLoss;
using mechanics::Mechanics;
using mechanics::RelativisticMasses;

// Only what the step needs of an experiment.
class Step : public core::Experiment {
 public:
  explicit Step(CollisionModel& m) : m_(m) {}
  int stateSize() const override { return CollisionModel::kStateSize; }
  void Diffur11() override { m_.Diffur11(); }
  AfterStep afterStep() override { return AfterStep::Continue; }
  void outputCycle() override {}
  bool windowGone() const override { return false; }
  core::Message failureMessage() const override { return {}; }
  std::optional<core::Message> noWindowMessage() const override { return std::nullopt; }

 private:
  CollisionModel& m_;
};

enum class Phase { Apart, InContact };

void collisionStep(benchmark::State& state, CollisionOptions options, Phase phase) {
  core::Program P;
  P.setSharedConstants();
  P.Vs = 20;
  P.Vs2 = 400;
  P.ML = 0.25;
  P.dt = 5e-6;
  CollisionModel m(P);
  m.options = options;
  m.m10 = m.m20 = 1;
  m.D1 = m.D2 = 1;
  m.C1 = m.C2 = 400;
  m.setContactStiffness();
  Step step(m);

  // The window's defaults at the moment they touch, or two balls passing far from each other.
  // The contact lasts some 0.11 s: restarting every 0.1 s keeps every step in it.
  auto restart = [&] {
    P.X(1) = -0.7071;
    P.Y(1) = phase == Phase::Apart ? 5 : 0;
    P.X(2) = 0;
    P.Y(2) = -0.7071;
    P.VX(1) = 1;
    P.VY(1) = 0;
    P.VX(2) = 0;
    P.VY(2) = 10;
    m.start();
  };
  restart();
  const int stepsPerPass = 20000;
  int n = 0;
  for (auto _ : state) {
    core::rk4Step(P, CollisionModel::kStateSize, step);
    benchmark::DoNotOptimize(m.afterStep());
    P.T = P.T + P.dt;
    if (++n == stepsPerPass) {
      state.PauseTiming();
      n = 0;
      restart();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
}

const CollisionOptions kClassical{};
const CollisionOptions kLongitudinalAndTransverse{
    Mechanics::Relativistic, RelativisticMasses::LongitudinalAndTransverse, MassLoss::None};
const CollisionOptions kTransverseTwoCaps{Mechanics::Relativistic, RelativisticMasses::Transverse,
                                          MassLoss::TwoCaps};

BENCHMARK_CAPTURE(collisionStep, classical_apart, kClassical, Phase::Apart);
BENCHMARK_CAPTURE(collisionStep, classical_contact, kClassical, Phase::InContact);
BENCHMARK_CAPTURE(collisionStep, relativistic_long_and_transverse_contact,
                  kLongitudinalAndTransverse, Phase::InContact);
BENCHMARK_CAPTURE(collisionStep, relativistic_transverse_two_caps_contact, kTransverseTwoCaps,
                  Phase::InContact);

}  // namespace
