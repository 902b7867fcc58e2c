// Steps per second of the linear accelerator, the model alone: one Runge-Kutta step (four
// evaluations of the right-hand sides) and the work done after it (force, work, mass and mean
// mass, the shown values tested by the step's one test of the flags), as the run makes them
// between two output cycles; beside it the same arithmetic as a plain loop over local arrays
// with no checks at all.

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/passes.h"
#include "bench/plain_rk4.h"
#include "bench/side_by_side.h"
#include "core/run.h"
#include "mechanics/accelerator_model.h"

namespace {

using mechanics::AcceleratorModel;
using mechanics::AcceleratorOptions;
using mechanics::ForceFactor;
using mechanics::MeanMass;
using mechanics::RelativisticMass;
using mechanics::SecondLaw;

// Only what the step needs of an experiment.
class Step : public core::Experiment {
 public:
  explicit Step(AcceleratorModel& m) : m_(m) {}
  int stateSize() const override { return AcceleratorModel::kStateSize; }
  void Diffur11() override { m_.Diffur11(); }
  void step(core::Program&, int) override { m_.step(); }
  AfterStep afterStep() override {
    benchmark::DoNotOptimize(m_.afterStepUntested());
    return AfterStep::Continue;
  }
  void stepFailed(core::Program&, int) override { m_.stepAgain(); }
  void outputCycle() override {}
  bool windowGone() const override { return false; }
  core::Message failureMessage() const override { return {}; }
  std::optional<core::Message> noWindowMessage() const override { return std::nullopt; }

 private:
  AcceleratorModel& m_;
};

// The window's electron and step, 0.025 MeV over 100 m; restarted every 200 000 steps, before
// it leaves (some 213 000 steps from rest without corrections).
constexpr double kM0 = 9.1095e-31;
constexpr double kDt = 1e-11;
constexpr double kC = 2.9979e8;
constexpr double kF0 = 1e6 * (0.025 * 1e-19 * 1.60218) / 100;
constexpr int kStepsPerPass = 200000;

// The model, its step made as the run loop makes it.
struct ModelLoop {
  explicit ModelLoop(AcceleratorOptions options) {
    P.setSharedConstants();
    P.Vs = P.LightSpeed;
    P.Vs2 = P.LightSpeed * P.LightSpeed;
    P.dt = kDt;
    m.options = options;
    m.m0 = kM0;
    m.Eu = 0.025;
    m.Lu = 100;
    m.setEnergyInJoules();
    m.setForce();
  }
  void restart() {
    P.X(1) = 0;
    P.Y(1) = 100;
    P.VX(1) = 0;
    P.VY(1) = 0;
    m.start();
    core::clearFpFlags();
  }
  void step() { loopStep(P, stepper, AcceleratorModel::kStateSize); }

  core::Program P;
  AcceleratorModel m{P};
  Step stepper{m};
};

void acceleratorStep(benchmark::State& state, AcceleratorOptions options) {
  ModelLoop model(options);
  timedPasses(
      state, kStepsPerPass, [&] { model.step(); }, [&] { model.restart(); });
}

// --- The same arithmetic, plain -------------------------------------------------------------

struct PlainAccelerator {
  AcceleratorOptions o;
  double Vs = kC, Vs2 = kC * kC, m0 = kM0, F0 = kF0, dt = kDt, Lu = 100;
  double z[7] = {}, dz[7] = {};
  PlainRk4<6> rk;
  double T = 0, W = 0, F = 0, m = 0, msr = 0, Sm = 0, Xprev = 0, Vprev = 0;
  double massRatio = 0, meanMassRatio = 0;
  bool left = false;

  void restart() {
    for (double& v : z) v = 0;
    z[2] = 100;
    T = W = Sm = Xprev = Vprev = 0;
  }

  double phi(double V) const {
    switch (o.force) {
      case ForceFactor::None:
        return 1;
      case ForceFactor::Linear:
        return 1 - V / Vs;
      case ForceFactor::Square: {
        const double q = 1 - V / Vs;
        return q * q;
      }
    }
    return 1;
  }
  double mass(double V) const {
    switch (o.mass) {
      case RelativisticMass::None:
        return m0;
      case RelativisticMass::Longitudinal:
        return m0 / std::pow(1 - V * V / Vs2, 1.5);
      case RelativisticMass::Transverse:
        return m0 / std::sqrt(1 - V * V / Vs2);
    }
    return m0;
  }
  double slope(double V) const {
    const double b = V / Vs, b2 = b * b, g = 1 - b2;
    if (o.mass == RelativisticMass::Longitudinal) {
      return o.maple ? 3 * b2 / std::pow(g, 2.5) + 1 / std::pow(g, 1.5)
                     : (b2 + b2 + 1) / std::pow(g, 2.5);
    }
    return o.maple ? (std::sqrt(g) * V * V + std::pow(g, 1.5) * Vs2) / (g * g * Vs2)
                   : 1 / std::pow(g, 1.5);
  }

  void rhs() {
    const double V = z[4];
    const double force = phi(V) * F0;
    dz[1] = z[4];
    dz[2] = z[5];
    dz[3] = dz[5] = dz[6] = 0;
    if (o.law == SecondLaw::Euler || o.mass == RelativisticMass::None) {
      dz[4] = force / mass(V);
    } else {
      dz[4] = force / slope(V) / m0;
    }
  }

  void step() {
    rk.step(z, dz, dt, [this](int) { rhs(); });

    const double X = z[1], V = z[4];
    F = phi(V) * F0;
    W = F * V * dt + W;
    m = mass(V);
    // The ratios are cut to what the boxes show only when they are shown.
    massRatio = m / m0;
    msr = m;
    switch (o.mean) {
      case MeanMass::None:
        break;
      case MeanMass::Time:
        Sm = m * dt + Sm;
        msr = Sm / (T + dt);
        break;
      case MeanMass::Path:
        Sm = (X - Xprev) * m + Sm;
        msr = Sm / X;
        break;
      case MeanMass::Speed:
        Sm = (V - Vprev) * m + Sm;
        msr = Sm / V;
        break;
    }
    meanMassRatio = msr / m0;
    Xprev = X;
    Vprev = V;
    left = X > Lu;
    T = T + dt;
  }
};

void acceleratorStepPlain(benchmark::State& state, AcceleratorOptions options) {
  PlainAccelerator a;
  a.o = options;
  timedPasses(
      state, kStepsPerPass,
      [&] {
        a.step();
        benchmark::DoNotOptimize(a.left);
        benchmark::DoNotOptimize(a.meanMassRatio);
      },
      [&] { a.restart(); });
}

// The model and the plain loop side by side in one run: the ratio is the model's speed over
// the plain loop's.
void acceleratorSideBySide(benchmark::State& state, AcceleratorOptions options) {
  ModelLoop model(options);
  PlainAccelerator a;
  a.o = options;
  sideBySidePasses(
      state, 1000, kStepsPerPass, [&] { model.step(); }, [&] { model.restart(); },
      [&] {
        a.step();
        benchmark::DoNotOptimize(a.left);
        benchmark::DoNotOptimize(a.meanMassRatio);
      },
      [&] { a.restart(); });
}

const AcceleratorOptions kDefaults{};
// The most work per evaluation: a weakening force, the longitudinal mass under Newton's law in
// its longer form, and the mean mass over time.
const AcceleratorOptions kHeaviest{ForceFactor::Square, RelativisticMass::Longitudinal,
                                   SecondLaw::Newton, true, MeanMass::Time};

BENCHMARK_CAPTURE(acceleratorStep, euler_no_corrections, kDefaults);
BENCHMARK_CAPTURE(acceleratorStepPlain, euler_no_corrections, kDefaults);
BENCHMARK_CAPTURE(acceleratorStep, newton_longitudinal_maple_square_mean_t, kHeaviest);
BENCHMARK_CAPTURE(acceleratorStepPlain, newton_longitudinal_maple_square_mean_t, kHeaviest);
BENCHMARK_CAPTURE(acceleratorSideBySide, euler_no_corrections, kDefaults);
BENCHMARK_CAPTURE(acceleratorSideBySide, newton_longitudinal_maple_square_mean_t, kHeaviest);

}  // namespace
