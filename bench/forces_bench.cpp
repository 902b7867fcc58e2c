// The potentials-and-forces window's model: one evaluation of its right-hand sides (Diffur11)
// under several laws, and runs of NC0 = 10000 steps per output cycle on the shared run loop as
// the window makes them (no window: the output cycle computes the observed values only).
// Beside them the same arithmetic for law 7 written plainly on local values (no program-wide
// state, no checked arrays, no options): the ratios are what the model's structure costs.

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/plain_rk4.h"
#include "core/run.h"
#include "forces/laws.h"
#include "forces/loop.h"
#include "forces/motion.h"
#include "forces/observation.h"

namespace {

// The default scenario of the window: m1 = 20, m2 = 1, K = 100, Vs = 20, bodies apart and
// moving.
void setUp(core::Program& P, int law) {
  P.setSharedConstants();
  P.Vs = 20;
  P.Vs2 = 400;
  P.Niter = 10;
  core::ForcesState& S = P.forces;
  S.m01 = 20;
  S.m02 = 1;
  S.K = 100;
  S.Law = law;
  S.Move1 = 1;
  P.Z.fill(0);
  if (law == forces::kSchwarzschild) {
    P.Z(1) = 0;
    P.Z(2) = 0;
    P.Z(4) = 111.8;  // radius
    P.Z(5) = 0.46;   // polar angle
    P.Z(10) = 3;     // radial speed
    P.Z(11) = 0.1;   // angular speed
    S.Move1 = 0;
    return;
  }
  P.Z(1) = 100;
  P.Z(2) = 100;
  P.Z(4) = 0;
  P.Z(5) = 50;
  P.Z(7) = 6;
  P.Z(10) = 12;
  S.AX(1) = 0.01;
  S.AY(1) = -0.02;
  S.AX(2) = -0.2;
  S.AY(2) = 0.3;
  S.A1x = S.AX(1);
  S.A1y = S.AY(1);
  S.A1 = std::hypot(S.A1x, S.A1y);
  S.A2x = S.AX(2);
  S.A2y = S.AY(2);
  S.A2 = std::hypot(S.A2x, S.A2y);
}

void diffur11(benchmark::State& state, int law) {
  core::Program P;
  setUp(P, law);
  forces::MotionFlags flags;
  flags.newton = law == forces::kNewton;
  for (auto _ : state) {
    forces::Diffur11(P, flags);
    benchmark::DoNotOptimize(P.DZ(10));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(diffur11, law1_newton, forces::kNewton);
BENCHMARK_CAPTURE(diffur11, law5_lienard_wiechert, forces::kLienard);
BENCHMARK_CAPTURE(diffur11, law7_post_newtonian, forces::kPostNewton2);
BENCHMARK_CAPTURE(diffur11, law8_schwarzschild, forces::kSchwarzschild);

// --- The same arithmetic for law 7, written plainly ---------------------------------------------

struct Plain {
  double z[13];
  double dz[13];
  double m01, m02, K, Vs, Vs2, Pi;
  double ax1, ay1, ax2, ay2;
  // What the model leaves for the display.
  double q12, q21, q1, q2, r12, f21, f12, t1, t2;
};

double angleRad(double Pi, double x, double y) {
  if (x == 0) return y >= 0 ? Pi / 2 : 3 * Pi / 2;
  const double a = std::atan(y / x);
  if (x < 0) return a + Pi;
  if (y < 0) return a + 2 * Pi;
  return a;
}

void plainLaw7(Plain& s) {
  const double x1 = s.z[1], y1 = s.z[2], x2 = s.z[4], y2 = s.z[5];
  const double vx1 = s.z[7], vy1 = s.z[8], vx2 = s.z[10], vy2 = s.z[11];
  const double v1 = std::sqrt(vx1 * vx1 + vy1 * vy1);
  const double v2 = std::sqrt(vx2 * vx2 + vy2 * vy2);
  const double m1 = s.m01, m2 = s.m02, K = s.K, Vs2 = s.Vs2;

  // One arctangent for the line both ways, as the model takes it.
  const double lx = x2 - x1, ly = y2 - y1;
  if (lx == 0) {
    s.q12 = angleRad(s.Pi, lx, ly);
    s.q21 = angleRad(s.Pi, -lx, -ly);
  } else {
    const double a = std::atan(ly / lx);
    s.q12 = lx < 0 ? a + s.Pi : (ly < 0 ? a + 2 * s.Pi : a);
    s.q21 = -lx < 0 ? a + s.Pi : (-ly < 0 ? a + 2 * s.Pi : a);
  }
  const double r = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
  s.r12 = r;
  s.t2 = r / s.Vs;
  s.t1 = s.t2;
  s.q1 = angleRad(s.Pi, vx1, vy1) - s.q12;
  s.q2 = angleRad(s.Pi, vx2, vy2) - s.q21;

  // Body 1.
  double dx = x1 - x2, dy = y1 - y2;
  double k1 = m2 * K / (r * r * r);
  double k2 = 4 * (K * m2 / r) + K * m1 / r;
  double k3 = v1 * v1 + 2 * (v2 * v2);
  const double k4 = 4 * (vx1 * vx2 + vy1 * vy2);
  double radial = (dx * vx2 + dy * vy2) / r;
  double k5 = radial * radial * 3 / 2;
  double k6 = (-dx * s.ax2 - dy * s.ay2) / 2;
  double k7 = (4 * vx1 - 3 * vx2) * dx + (4 * vy1 - 3 * vy2) * dy;
  double k8 = m2 * 7 * K / 2 / r;
  double b = Vs2 - k2 + k3 - k4 - k5 + k6;
  const double fx21 = m1 * (-k1 * b * dx + k1 * k7 * (vx1 - vx2) + k8 * s.ax2) / Vs2;
  const double fy21 = m1 * (-k1 * b * dy + k1 * k7 * (vy1 - vy2) + k8 * s.ay2) / Vs2;
  s.f21 = std::sqrt(fx21 * fx21 + fy21 * fy21);

  // Body 2.
  dx = x2 - x1;
  dy = y2 - y1;
  k1 = m1 * K / (r * r * r);
  k2 = 4 * (K * m1 / r) + K * m2 / r;
  k3 = v2 * v2 + 2 * (v1 * v1);
  radial = (dx * vx1 + dy * vy1) / r;
  k5 = radial * radial * 3 / 2;
  k6 = (-dx * s.ax1 - dy * s.ay1) / 2;
  k7 = (4 * vx2 - 3 * vx1) * dx + (4 * vy2 - 3 * vy1) * dy;
  k8 = m1 * 7 * K / 2 / r;
  b = Vs2 - k2 + k3 - k4 - k5 + k6;
  const double fx12 = m2 * (-k1 * b * dx + k1 * k7 * (vx2 - vx1) + k8 * s.ax1) / Vs2;
  const double fy12 = m2 * (-k1 * b * dy + k1 * k7 * (vy2 - vy1) + k8 * s.ay1) / Vs2;
  s.f12 = std::sqrt(fx12 * fx12 + fy12 * fy12);

  for (int i = 1; i <= 6; ++i) s.dz[i] = s.z[i + 6];
  s.dz[7] = fx21 / m1;
  s.dz[8] = fy21 / m1;
  s.dz[9] = 0;
  s.dz[10] = fx12 / m2;
  s.dz[11] = fy12 / m2;
  s.dz[12] = 0;
}

// The model's state and constants as local values.
Plain plainState(const core::Program& P) {
  Plain s{};
  for (int i = 1; i <= 12; ++i) s.z[i] = P.Z(i);
  const core::ForcesState& S = P.forces;
  s.m01 = S.m01;
  s.m02 = S.m02;
  s.K = S.K;
  s.Vs = P.Vs;
  s.Vs2 = P.Vs2;
  s.Pi = P.Pi;
  s.ax1 = S.AX(1);
  s.ay1 = S.AY(1);
  s.ax2 = S.AX(2);
  s.ay2 = S.AY(2);
  return s;
}

void plainLaw7Evaluation(benchmark::State& state) {
  core::Program P;
  setUp(P, forces::kPostNewton2);
  Plain s = plainState(P);
  for (auto _ : state) {
    benchmark::DoNotOptimize(s);
    plainLaw7(s);
    benchmark::DoNotOptimize(s.dz[10]);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(plainLaw7Evaluation);

// --- Runs ---------------------------------------------------------------------------------------

class Headless : public core::Experiment {
 public:
  Headless(core::Program& P, forces::Loop& loop) : P(P), loop_(loop) {}
  int stateSize() const override { return forces::kStateSize; }
  void Diffur11() override { loop_.Diffur11(); }
  void step(core::Program&, int) override { loop_.step(); }
  AfterStep afterStep() override { return AfterStep::Continue; }
  void outputCycle() override { forces::observe(P, {}); }
  bool windowGone() const override { return false; }
  core::Message failureMessage() const override { return {}; }
  std::optional<core::Message> noWindowMessage() const override { return std::nullopt; }

 private:
  core::Program& P;
  forces::Loop& loop_;
};

class Host : public core::RunHost {
 public:
  bool yield() override { return true; }
  void message(const core::Message& m) override { failed = m.text; }
  std::string failed;
};

constexpr int kStepsPerOutput = 10000;

void run(benchmark::State& state, int law) {
  core::Program P;
  setUp(P, law);
  forces::MotionFlags motion;
  motion.newton = law == forces::kNewton;
  forces::LoopFlags flags;
  forces::Loop loop(P, motion, flags);
  // The bodies of the state as the start puts them there.
  P.X(1) = P.Z(1);
  P.Y(1) = P.Z(2);
  P.X(2) = P.Z(4);
  P.Y(2) = P.Z(5);
  P.VX(1) = P.Z(7);
  P.VX(2) = P.Z(10);
  P.forces.dt0 = 1e-4;
  loop.start();
  P.NC0 = kStepsPerOutput;
  Headless experiment(P, loop);
  Host host;
  for (auto _ : state) {
    P.StopFlag = 1;  // one output cycle, as "сделать NC0 шагов=" runs it
    core::runLoop(P, host, experiment);
  }
  if (!host.failed.empty()) state.SkipWithError(host.failed.c_str());
  state.SetItemsProcessed(state.iterations() * kStepsPerOutput);
}

BENCHMARK_CAPTURE(run, law1_newton, forces::kNewton)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run, law7_post_newtonian, forces::kPostNewton2)->Unit(benchmark::kMillisecond);

// The classic Runge-Kutta step over local arrays with the plain law-7 evaluation.
void plainLaw7Run(benchmark::State& state) {
  core::Program P;
  setUp(P, forces::kPostNewton2);
  Plain s = plainState(P);
  const double dt = 1e-4;
  PlainRk4<12> rk;
  for (auto _ : state) {
    for (int n = 0; n < kStepsPerOutput; ++n) {
      rk.step(s.z, s.dz, dt, [&s](int) { plainLaw7(s); });
      // The accelerations of the step for the next one, as the model records them.
      s.ax1 = rk.mean(7, dt);
      s.ay1 = rk.mean(8, dt);
      s.ax2 = rk.mean(10, dt);
      s.ay2 = rk.mean(11, dt);
    }
    benchmark::DoNotOptimize(s);
  }
  state.SetItemsProcessed(state.iterations() * kStepsPerOutput);
}

BENCHMARK(plainLaw7Run)->Unit(benchmark::kMillisecond);

}  // namespace
