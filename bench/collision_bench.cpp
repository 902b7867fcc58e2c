// Steps per second of the collision of two balls, the model alone: one Runge-Kutta step (four
// evaluations of the right-hand sides) and the unpacking after it, as the run makes them
// between two output cycles. Beside it, the same arithmetic as a plain C++ loop over local
// arrays, with no checks, no shared state and no calls through an interface: what the model's
// step costs above that is the price of its bookkeeping.

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/passes.h"
#include "bench/plain_rk4.h"
#include "bench/side_by_side.h"
#include "core/run.h"
#include "mechanics/collision_model.h"

namespace {

using mechanics::CollisionModel;
using mechanics::CollisionOptions;
using mechanics::MassLoss;
using mechanics::Mechanics;
using mechanics::RelativisticMasses;

enum class Phase { Apart, InContact };

// The collision as the run loop sees it (only what the step needs).
class Step : public core::Experiment {
 public:
  explicit Step(CollisionModel& m) : m_(m) {}
  int stateSize() const override { return CollisionModel::kStateSize; }
  void Diffur11() override { m_.Diffur11(); }
  void step(core::Program&, int) override { m_.step(); }
  AfterStep afterStep() override { return m_.afterStep() ? AfterStep::Continue : AfterStep::End; }
  void stepFailed(core::Program&, int) override {
    m_.stepAgain();
    m_.afterStep();
  }
  void outputCycle() override {}
  bool windowGone() const override { return false; }
  core::Message failureMessage() const override { return {}; }
  std::optional<core::Message> noWindowMessage() const override { return std::nullopt; }

 private:
  CollisionModel& m_;
};

// The window's defaults at the moment they touch, or two balls passing far from each other.
// The contact lasts some 0.11 s: restarting every 0.1 s (20000 steps) keeps every step in it.
struct Start {
  double x1, y1, x2, y2, vx1, vy1, vx2, vy2;
};
Start startOf(Phase phase) {
  return {-0.7071, phase == Phase::Apart ? 5.0 : 0.0, 0, -0.7071, 1, 0, 0, 10};
}
constexpr int kStepsPerPass = 20000;
constexpr double kDt = 5e-6;

// The model, its step made as the run loop makes it.
struct ModelLoop {
  ModelLoop(CollisionOptions options, Phase phase) : phase(phase) {
    P.setSharedConstants();
    P.Vs = 20;
    P.Vs2 = 400;
    P.ML = 0.25;
    P.dt = kDt;
    m.options = options;
    m.m10 = m.m20 = 1;
    m.D1 = m.D2 = 1;
    m.C1 = m.C2 = 400;
    m.setContactStiffness();
  }
  void restart() {
    const Start s = startOf(phase);
    P.X(1) = s.x1;
    P.Y(1) = s.y1;
    P.X(2) = s.x2;
    P.Y(2) = s.y2;
    P.VX(1) = s.vx1;
    P.VY(1) = s.vy1;
    P.VX(2) = s.vx2;
    P.VY(2) = s.vy2;
    m.start();
    core::clearFpFlags();
  }
  void step() { loopStep(P, stepper, CollisionModel::kStateSize); }

  Phase phase;
  core::Program P;
  CollisionModel m{P};
  Step stepper{m};
};

void collisionStep(benchmark::State& state, CollisionOptions options, Phase phase) {
  ModelLoop model(options, phase);
  timedPasses(
      state, kStepsPerPass, [&] { model.step(); }, [&] { model.restart(); });
}

// --- The same step as a plain loop ----------------------------------------------------------

struct Plain {
  CollisionOptions o;
  double Pi = 3.14159265358979, Vs2 = 400;
  double m10 = 1, m20 = 1, D1 = 1, D2 = 1, C1 = 400, C2 = 400, C = 200, Rk = 1;
  double T = 0, Tstage = 0, Tc = 0;
  int contact = 0;
  double z[13]{}, dz[13]{};
  PlainRk4<12> rk;
  double QF12 = 0, QV1 = 0, QV2 = 0, R12 = 0, F12 = 0, F21 = 0;
  double FX12 = 0, FY12 = 0, FX21 = 0, FY21 = 0, dR1 = 0, dR2 = 0, f1 = 1, f2 = 1;
  double m1L = 1, m1P = 1, m2L = 1, m2P = 1, kk1 = 1, kk2 = 1, V1 = 0, V2 = 0;
  double X[3]{}, Y[3]{}, VX[3]{}, VY[3]{}, V[3]{};

  double angle(double x, double y) const {
    if (x == 0) return y == 0 ? 0 : (y > 0 ? Pi / 2 : 3 * Pi / 2);
    const double a = std::atan(y / x);
    if (x < 0) return a + Pi;
    if (y < 0) return a + 2 * Pi;
    return a;
  }
  double cap(double D, double h) const {
    return h * h * Pi * (D / 2 - h / 3) / (D * D * D * Pi / 6);
  }
  static void accelerate(double th, double fx, double fy, double mL, double mP, double& ax,
                         double& ay) {
    const double c = std::cos(th), s = std::sin(th);
    const double a = (c * fx + s * fy) / mL;
    const double b = (c * fy - s * fx) / mP;
    ax = c * a - s * b;
    ay = s * a + c * b;
  }

  void diffur() {
    X[1] = z[1], X[2] = z[2], Y[1] = z[3], Y[2] = z[4];
    VX[1] = z[7], VX[2] = z[8], VY[1] = z[9], VY[2] = z[10];
    dz[1] = z[7], dz[2] = z[8], dz[3] = z[9], dz[4] = z[10], dz[5] = z[11], dz[6] = z[12];
    dz[7] = dz[8] = dz[9] = dz[10] = 0;
    const double DX = X[2] - X[1], DY = Y[2] - Y[1];
    R12 = std::sqrt(DX * DX + DY * DY);
    F12 = F21 = FX12 = FX21 = FY12 = FY21 = 0;
    if (R12 > Rk) return;
    // The directions only where the equations read them.
    QF12 = angle(DX, DY);
    if (contact == 0) {
      contact = 1;
      Tc = T;
    }
    F12 = (Rk - R12) * C;
    F21 = F12;
    FX12 = std::cos(QF12) * F12;
    FX21 = -FX12;
    FY12 = std::sin(QF12) * F12;
    FY21 = -FY12;
    dR1 = (Rk - R12) * C2 / (C2 + C1);
    dR2 = (Rk - R12) - dR1;
    f1 = f2 = 1;
    if (o.loss == MassLoss::Cap) f1 = 1 - cap(D1, dR1), f2 = 1 - cap(D2, dR2);
    if (o.loss == MassLoss::TwoCaps) f1 = 1 - 2 * cap(D1, dR1), f2 = 1 - 2 * cap(D2, dR2);
    m1L = m1P = m10 * f1;
    m2L = m2P = m20 * f2;
    if (o.mechanics == Mechanics::Classical) {
      dz[7] = FX21 / m1L;
      dz[9] = FY21 / m1L;
      dz[8] = FX12 / m2L;
      dz[10] = FY12 / m2L;
      return;
    }
    V[1] = std::sqrt(VX[1] * VX[1] + VY[1] * VY[1]);
    V[2] = std::sqrt(VX[2] * VX[2] + VY[2] * VY[2]);
    kk1 = std::sqrt(1 - V[1] * V[1] / Vs2);
    kk2 = std::sqrt(1 - V[2] * V[2] / Vs2);
    QV1 = angle(VX[1], VY[1]);
    QV2 = angle(VX[2], VY[2]);
    if (o.masses == RelativisticMasses::Transverse) {
      m1L = m1P = m10 * f1 / kk1;
      m2L = m2P = m20 * f2 / kk2;
    } else if (o.masses == RelativisticMasses::LongitudinalAndTransverse) {
      m1L = m10 * f1 / (kk1 * kk1 * kk1);
      m1P = m10 * f1 / kk1;
      m2L = m20 * f2 / (kk2 * kk2 * kk2);
      m2P = m20 * f2 / kk2;
    }
    accelerate(QV1, FX21, FY21, m1L, m1P, dz[7], dz[9]);
    FX21 = m1L * dz[7];
    FY21 = m1L * dz[9];
    accelerate(QV2, FX12, FY12, m2L, m2P, dz[8], dz[10]);
    FX12 = m2P * dz[8];
    FY12 = m2P * dz[10];
  }

  void step(double dt) {
    // The stages are evaluated at the start, twice at the middle and at the end of the step.
    const double stageTime[4] = {T, dt / 2 + T, dt / 2 + T, T + dt};
    rk.step(z, dz, dt, [&](int stage) {
      Tstage = stageTime[stage];
      diffur();
    });
    X[1] = z[1], X[2] = z[2], Y[1] = z[3], Y[2] = z[4];
    VX[1] = z[7], VX[2] = z[8], VY[1] = z[9], VY[2] = z[10];
    V[1] = std::sqrt(VX[1] * VX[1] + VY[1] * VY[1]);
    V[2] = std::sqrt(VX[2] * VX[2] + VY[2] * VY[2]);
  }

  void restart(Phase phase) {
    const Start s = startOf(phase);
    for (double& v : z) v = 0;
    z[1] = s.x1, z[2] = s.x2, z[3] = s.y1, z[4] = s.y2;
    z[7] = s.vx1, z[8] = s.vx2, z[9] = s.vy1, z[10] = s.vy2;
    T = 0;
    contact = 0;
  }
};

void plainStep(benchmark::State& state, CollisionOptions options, Phase phase) {
  Plain p;
  p.o = options;
  timedPasses(
      state, kStepsPerPass,
      [&] {
        p.step(kDt);
        benchmark::DoNotOptimize(p.V);
        p.T = p.T + kDt;
      },
      [&] { p.restart(phase); });
}

// The model and the plain loop side by side in one run: the ratio is the model's speed over
// the plain loop's.
void sideBySideStep(benchmark::State& state, CollisionOptions options, Phase phase) {
  ModelLoop model(options, phase);
  Plain p;
  p.o = options;
  sideBySidePasses(
      state, 1000, kStepsPerPass, [&] { model.step(); }, [&] { model.restart(); },
      [&] {
        p.step(kDt);
        benchmark::DoNotOptimize(p.V);
        p.T = p.T + kDt;
      },
      [&] { p.restart(phase); });
}

const CollisionOptions kClassical{};
const CollisionOptions kLongitudinalAndTransverse{
    Mechanics::Relativistic, RelativisticMasses::LongitudinalAndTransverse, MassLoss::None};
const CollisionOptions kTransverseTwoCaps{Mechanics::Relativistic, RelativisticMasses::Transverse,
                                          MassLoss::TwoCaps};

#define COLLISION_CASES(fn)                                                                   \
  BENCHMARK_CAPTURE(fn, classical_apart, kClassical, Phase::Apart);                           \
  BENCHMARK_CAPTURE(fn, classical_contact, kClassical, Phase::InContact);                     \
  BENCHMARK_CAPTURE(fn, relativistic_long_and_transverse_contact, kLongitudinalAndTransverse, \
                    Phase::InContact);                                                        \
  BENCHMARK_CAPTURE(fn, relativistic_transverse_two_caps_contact, kTransverseTwoCaps,         \
                    Phase::InContact)

COLLISION_CASES(collisionStep);
COLLISION_CASES(plainStep);
COLLISION_CASES(sideBySideStep);

}  // namespace
