// Steps per second of the box with two balls, the model alone: one Runge-Kutta step (four
// evaluations of the right-hand sides) and the work done after it, as the run makes them between
// two output cycles; beside it the same arithmetic as a plain loop over local arrays, which is
// what the model's step would cost with no shared state and no checked indices.

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/passes.h"
#include "bench/plain_rk4.h"
#include "bench/side_by_side.h"
#include "core/run.h"
#include "mechanics/box_model.h"

namespace {

using mechanics::BoxModel;

// Only what the step needs of an experiment.
class Step : public core::Experiment {
 public:
  explicit Step(BoxModel& m) : m_(m) {}
  int stateSize() const override { return BoxModel::kStateSize; }
  void Diffur11() override { m_.Diffur11(); }
  void step(core::Program&, int) override { m_.step(); }
  AfterStep afterStep() override {
    benchmark::DoNotOptimize(m_.afterStep());
    return AfterStep::Continue;
  }
  void stepFailed(core::Program&, int) override { m_.stepAgain(); }
  void outputCycle() override {}
  bool windowGone() const override { return false; }
  core::Message failureMessage() const override { return {}; }
  std::optional<core::Message> noWindowMessage() const override { return std::nullopt; }

 private:
  BoxModel& m_;
};

// The window's defaults with the balls flying apart at 0.3 m/s: within the first 20 s they meet
// the walls and each other several times, so steps in contact and steps apart both count.
constexpr double kBallSpeed = 0.3;
constexpr double kDt = 1e-5;
constexpr int kStepsPerPass = 2000000;

// The model, its step made as the run loop makes it.
struct ModelLoop {
  ModelLoop() {
    P.setSharedConstants();
    P.dt = kDt;
    m.m = 1;
    m.m3 = 10;
    m.k = 1000;
    m.F3 = 1;
    m.R = 1;
    m.L3 = 10;
  }
  void restart() {
    P.VX(1) = kBallSpeed;
    P.VX(2) = -kBallSpeed;
    P.VX(3) = 0;
    m.place();
    m.launch(true);
    core::clearFpFlags();
  }
  void step() { loopStep(P, stepper, BoxModel::kStateSize); }

  core::Program P;
  BoxModel m{P};
  Step stepper{m};
};

void boxStep(benchmark::State& state) {
  ModelLoop model;
  timedPasses(
      state, kStepsPerPass, [&] { model.step(); }, [&] { model.restart(); });
}

// --- The same arithmetic, plain -------------------------------------------------------------

struct PlainBox {
  double m = 1, m3 = 10, k = 1000, F3 = 1, R = 1, L3 = 10, dt = kDt;
  double z[13] = {}, dz[13] = {};
  PlainRk4<12> rk;
  double A = 0, Vcm = 0, V[4] = {};

  void restart() {
    for (double& v : z) v = 0;
    z[5] = L3 / 2;
    z[6] = L3 / 2;
    z[1] = R + z[5];
    z[2] = L3 / 2;
    z[3] = z[5] - R;
    z[4] = L3 / 2;
    z[7] = kBallSpeed;
    z[9] = -kBallSpeed;
    A = 0;
  }

  void rhs() {
    const double X1 = z[1], X2 = z[3], X3 = z[5];
    const double XR = L3 / 2 + X3, XL = X3 - L3 / 2;
    double FX31 = 0, FX13 = 0, FX32 = 0, FX23 = 0, FX21 = 0, FX12 = 0;
    if (R + X1 > XR) {
      FX31 = -k * (R + X1 - XR);
      FX13 = -FX31;
    }
    if (X2 - R < XL) {
      FX32 = -k * (X2 - R - XL);
      FX23 = -FX32;
    }
    if (X1 - R < R + X2) {
      const double kk = k * k / (k + k);
      FX21 = (R + (R + X2 - X1)) * kk;
      FX12 = -FX21;
    }
    for (int i = 1; i <= 6; ++i) dz[i] = z[i + 6];
    dz[7] = (FX21 + FX31) / m;
    dz[9] = (FX12 + FX32) / m;
    dz[11] = (F3 + FX13 + FX23) / m3;
    dz[8] = dz[10] = dz[12] = 0;
  }

  void step() {
    rk.step(z, dz, dt, [this](int) { rhs(); });
    for (int i = 1; i <= 3; ++i) {
      V[i] = std::sqrt(z[2 * i + 5] * z[2 * i + 5] + z[2 * i + 6] * z[2 * i + 6]);
    }
    A = F3 * z[11] * dt + A;
    Vcm = (m * z[7] + m * z[9] + m3 * z[11]) / (m3 + (m + m));
  }
};

void boxStepPlain(benchmark::State& state) {
  PlainBox b;
  timedPasses(
      state, kStepsPerPass,
      [&] {
        b.step();
        benchmark::DoNotOptimize(b.Vcm);
        benchmark::DoNotOptimize(b.V);
      },
      [&] { b.restart(); });
}

// The model and the plain loop side by side in one run: the ratio is the model's speed over
// the plain loop's.
void boxSideBySide(benchmark::State& state) {
  ModelLoop model;
  PlainBox b;
  sideBySidePasses(
      state, 1000, kStepsPerPass, [&] { model.step(); }, [&] { model.restart(); },
      [&] {
        b.step();
        benchmark::DoNotOptimize(b.Vcm);
        benchmark::DoNotOptimize(b.V);
      },
      [&] { b.restart(); });
}

BENCHMARK(boxStep);
BENCHMARK(boxStepPlain);
BENCHMARK(boxSideBySide);

}  // namespace
