// The Mercury test of the potentials window, headless, under laws 1, 7 and 8: the model on the
// shared run loop as the window runs it (the step, the recorded accelerations and the orbit
// analysis after every step; at each output cycle the values the display takes, with nothing
// drawn), beside a lean plain loop of the same arithmetic over local values: the same forces, the
// same Runge-Kutta step, the same recorded accelerations and the same analysis, and none of the
// work that nothing reads during the run. One iteration is 100 000 steps of 3 s.
//
// Before it is timed each plain loop runs beside the model and must reach the same state, the
// same recorded accelerations and the same analysis bit for bit; if it does not, the benchmark
// reports an error instead of a time.
//
// The side_by_side benchmarks run model and plain loop interleaved, an iteration of each in
// turn, and give the ratio of their rates measured in that one run (1 is the plain loop's
// speed).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/headless_mercury.h"
#include "bench/side_by_side.h"
#include "forces/laws.h"

namespace {

constexpr int kStepsPerIteration = 100000;

// --- The model ----------------------------------------------------------------------------------

struct Model {
  explicit Model(int law)
      : test(std::make_unique<forces::HeadlessTest>(forces::ReferenceTest::Mercury, law,
                                                    kStepsPerIteration)),
        experiment(*test) {}
  // NC0 steps and one output cycle, as "сделать NC0 шагов=" makes them.
  void run() {
    test->P.StopFlag = 1;
    core::runLoop(test->P, host, experiment);
  }
  std::unique_ptr<forces::HeadlessTest> test;
  bench::HeadlessMercury experiment;
  bench::QuietHost host;
};

// --- The plain loop -----------------------------------------------------------------------------

// The direction of (x, y) in radians in [0, 2 Pi), as the program's angle function takes it.
double angleRad(double Pi, double x, double y) {
  if (x == 0) return y == 0 ? 0 : (y > 0 ? Pi / 2 : 3 * Pi / 2);
  const double a = std::atan(y / x);
  if (x < 0) return a + Pi;
  if (y < 0) return a + 2 * Pi;
  return a;
}

// The same in degrees in (-180, 180], as the orbit analysis takes the direction of body 2.
double direction(double RadToDeg, double x, double y) {
  double a;
  if (x == 0) {
    a = y >= 0 ? 90 : 270;
  } else {
    a = std::atan(y / x) * RadToDeg;
    if (x < 0) {
      a = a + 180;
    } else if (y < 0) {
      a = a + 360;
    }
  }
  return a > 180 ? a - 360 : a;
}

struct Plain {
  int law;
  double Pi, RadToDeg, m1, m2, K, Vs, Vs2, dt;
  double z[13]{}, dz[13]{}, z0[13]{}, k1[13]{}, k2[13]{}, k3[13]{}, k4[13]{};
  double a[4][13]{};  // the accelerations of each stage, by component
  double ax1 = 0, ay1 = 0, ax2 = 0, ay2 = 0;
  double x1 = 0, y1 = 0;  // law 8: where body 1 is held
  double T = 0;
  // The orbit analysis about the centre of mass.
  double rmin, rmax = 0, rprev = 0, alfaX = 0, alfaY = 0, prevX = 0, prevY = 0;
  int apoFlag = 1;
  double alfaA = 0, rMean = 0, eks = 0;

  explicit Plain(const core::Program& P) : law(P.forces.Law) {
    const core::ForcesState& S = P.forces;
    Pi = P.Pi;
    RadToDeg = P.RadToDeg;
    m1 = S.m1;
    m2 = S.m2;
    K = S.K;
    Vs = P.Vs;
    Vs2 = P.Vs2;
    dt = P.dt;
    for (int i = 1; i <= 12; ++i) z[i] = P.Z(i);
    x1 = S.Xstart(1);
    y1 = S.Ystart(1);
    rmin = S.Rmin;
  }

  // The post-Newtonian force (law 7) on the receiver r from the source s.
  void postNewton(double xr, double yr, double vxr, double vyr, double vr, double xs, double ys,
                  double vxs, double vys, double vs, double axs, double ays, double mr, double ms,
                  double r, double& fx, double& fy) const {
    const double dx = xr - xs, dy = yr - ys;
    const double c1 = ms * K / (r * r * r);
    const double c2 = 4 * (K * ms / r) + K * mr / r;
    const double c3 = vr * vr + 2 * (vs * vs);
    const double c4 = 4 * (vxr * vxs + vyr * vys);
    const double radial = (dx * vxs + dy * vys) / r;
    const double c5 = radial * radial * 3 / 2;
    const double c6 = (-dx * axs - dy * ays) / 2;
    const double c7 = (4 * vxr - 3 * vxs) * dx + (4 * vyr - 3 * vys) * dy;
    const double c8 = ms * 7 * K / 2 / r;
    const double b = Vs2 - c2 + c3 - c4 - c5 + c6;
    fx = mr * (-c1 * b * dx + c1 * c7 * (vxr - vxs) + c8 * axs) / Vs2;
    fy = mr * (-c1 * b * dy + c1 * c7 * (vyr - vys) + c8 * ays) / Vs2;
  }

  void rhs(int stage) {
    for (int i = 1; i <= 6; ++i) dz[i] = z[i + 6];
    dz[9] = 0;
    dz[12] = 0;
    double fx21 = 0, fy21 = 0, fx12 = 0, fy12 = 0;
    if (law == forces::kSchwarzschild) {
      // Body 2 in polar form about the held body 1: r, phi and their rates.
      const double r = z[4], w = z[11], vr = z[10] / Vs;
      const double g = 1 - K * 2 * m1 / r / Vs2;
      fx12 = w * w * (m2 * r * g) + (g - vr * vr * 3 / g) * (-m2 * m1 * K / (r * r));
      fy12 = (1 - (K * m1 / r / g) / Vs2) * (m2 * (-2) * z[10] * w) / r;
      dz[7] = dz[8] = 0;
    } else {
      const double xa = z[1], ya = z[2], xb = z[4], yb = z[5];
      const double r = std::sqrt((xa - xb) * (xa - xb) + (ya - yb) * (ya - yb));
      if (law == forces::kNewton) {
        const double q21 = angleRad(Pi, xa - xb, ya - yb);
        const double f = m1 * m2 * K / (r * r);
        fx21 = -f * std::cos(q21);
        fy21 = -f * std::sin(q21);
        fx12 = -fx21;
        fy12 = -fy21;
      } else {
        const double vxa = z[7], vya = z[8], vxb = z[10], vyb = z[11];
        const double va = std::sqrt(vxa * vxa + vya * vya);
        const double vb = std::sqrt(vxb * vxb + vyb * vyb);
        postNewton(xa, ya, vxa, vya, va, xb, yb, vxb, vyb, vb, ax2, ay2, m1, m2, r, fx21, fy21);
        postNewton(xb, yb, vxb, vyb, vb, xa, ya, vxa, vya, va, ax1, ay1, m2, m1, r, fx12, fy12);
      }
      dz[7] = (fx21 + 0.0) / m1;
      dz[8] = (fy21 + 0.0) / m1;
    }
    dz[10] = (fx12 + 0.0) / m2;
    dz[11] = (fy12 + 0.0) / m2;
    // A copy of a fixed size, which the compiler makes inline: written as a loop it became a
    // call to the library's memmove, which a plain loop need not pay.
    std::memcpy(&a[stage][7], &dz[7], 6 * sizeof(double));
  }

  void step() {
    for (int i = 1; i <= 12; ++i) z0[i] = z[i];
    rhs(0);
    for (int i = 1; i <= 12; ++i) {
      k1[i] = dt * dz[i];
      z[i] = k1[i] / 2 + z0[i];
    }
    rhs(1);
    for (int i = 1; i <= 12; ++i) {
      k2[i] = dt * dz[i];
      z[i] = k2[i] / 2 + z0[i];
    }
    rhs(2);
    for (int i = 1; i <= 12; ++i) {
      k3[i] = dt * dz[i];
      z[i] = z0[i] + k3[i];
    }
    rhs(3);
    for (int i = 1; i <= 12; ++i) k4[i] = dt * dz[i];
    for (int i = 1; i <= 12; ++i) z[i] = (k2[i] * 2 + k1[i] + k3[i] * 2 + k4[i]) / 6 + z0[i];

    // The accelerations of the step, its stages weighed as the step weighs them.
    double mean[13];
    for (int i = 7; i <= 12; ++i) mean[i] = (a[1][i] * 2 + a[0][i] + a[2][i] * 2 + a[3][i]) / 6;
    ax1 = mean[7];
    ay1 = mean[8];
    ax2 = mean[10];
    ay2 = mean[11];

    T = T + dt;
    // Body 2 in the plane, for the analysis.
    double xa = z[1], ya = z[2], xb = z[4], yb = z[5];
    if (law == forces::kSchwarzschild) {
      xa = x1;
      ya = y1;
      xb = z[4] * std::cos(z[5]) + x1;
      yb = z[4] * std::sin(z[5]) + y1;
    }
    analyse(xa, ya, xb, yb);
  }

  void analyse(double xa, double ya, double xb, double yb) {
    const double xc = (m1 * xa + m2 * xb) / (m2 + m1), yc = (m1 * ya + m2 * yb) / (m2 + m1);
    const double dx = xb - xc, dy = yb - yc;
    const double r = std::sqrt(dx * dx + dy * dy);
    if (rmin > r) rmin = r;
    if (rmax < r) rmax = r;
    prevX = alfaX;
    prevY = alfaY;
    alfaX = dx;
    alfaY = dy;
    if (rprev < r) {
      apoFlag = 0;
    } else if (rprev > r && apoFlag == 0) {
      apoFlag = 1;
      alfaA = (direction(RadToDeg, alfaX, alfaY) + direction(RadToDeg, prevX, prevY)) / 2;
      rMean = (rmin + rmax) / 2;
      eks = 1 - 2 * rmin / (rmin + rmax);
      rmin = 1e12;
      rmax = 0;
    }
    rprev = r;
  }
};

// The state a plain loop reaches agrees with the model's bit for bit.
bool agrees(const Plain& p, const core::Program& P) {
  const core::ForcesState& S = P.forces;
  for (int i = 1; i <= 12; ++i) {
    if (p.z[i] != P.Z(i)) return false;
  }
  if (p.law != forces::kSchwarzschild &&
      (p.ax1 != S.AX(1) || p.ay1 != S.AY(1) || p.ax2 != S.AX(2) || p.ay2 != S.AY(2))) {
    return false;
  }
  return p.rmin == S.Rmin && p.rmax == S.Rmax && p.rprev == S.Rprev && p.apoFlag == S.ApoFlag;
}

// --- The benchmarks -----------------------------------------------------------------------------

void model(benchmark::State& state, int law) {
  Model m(law);
  for (auto _ : state) m.run();
  if (!m.host.failed.empty()) state.SkipWithError(m.host.failed.c_str());
  state.SetItemsProcessed(state.iterations() * kStepsPerIteration);
}

void plain(benchmark::State& state, int law) {
  {
    // Side by side from the start through the first apoapsis (the second step) and beyond.
    Model m(law);
    Plain p(m.test->P);
    m.run();
    for (int n = 0; n < kStepsPerIteration; ++n) p.step();
    if (!agrees(p, m.test->P)) {
      state.SkipWithError("the plain loop does not follow the model");
      return;
    }
  }
  Model start(law);
  Plain p(start.test->P);
  for (auto _ : state) {
    for (int n = 0; n < kStepsPerIteration; ++n) p.step();
    benchmark::DoNotOptimize(p);
  }
  state.SetItemsProcessed(state.iterations() * kStepsPerIteration);
}

// Model and plain loop in turn, from the same start.
void sideBySideRun(benchmark::State& state, int law) {
  Model m(law);
  Plain p(m.test->P);
  sideBySide(
      state, kStepsPerIteration, [&] { m.run(); },
      [&] {
        for (int n = 0; n < kStepsPerIteration; ++n) p.step();
        benchmark::DoNotOptimize(p);
      });
  if (!m.host.failed.empty()) state.SkipWithError(m.host.failed.c_str());
}

double minimum(const std::vector<double>& v) {
  return *std::min_element(v.begin(), v.end());
}

#define MERCURY(kind, name, law)      \
  BENCHMARK_CAPTURE(kind, name, law)  \
      ->Unit(benchmark::kMillisecond) \
      ->ComputeStatistics("min", minimum)

MERCURY(model, law1_newton, forces::kNewton);
MERCURY(plain, law1_newton, forces::kNewton);
MERCURY(model, law7_post_newtonian, forces::kPostNewton2);
MERCURY(plain, law7_post_newtonian, forces::kPostNewton2);
MERCURY(model, law8_schwarzschild, forces::kSchwarzschild);
MERCURY(plain, law8_schwarzschild, forces::kSchwarzschild);
MERCURY(sideBySideRun, law1_newton, forces::kNewton);
MERCURY(sideBySideRun, law7_post_newtonian, forces::kPostNewton2);
MERCURY(sideBySideRun, law8_schwarzschild, forces::kSchwarzschild);

}  // namespace
