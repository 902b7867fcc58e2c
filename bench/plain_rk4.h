#pragma once

// The classic Runge-Kutta step written out over plain arrays indexed from 1, as the baselines
// of the benchmarks take it: the same arithmetic as the program's step without any of its
// structure. `rhs(stage)` (stages 0 to 3) leaves the derivatives of z in dz.
template <int N>
struct PlainRk4 {
  double z0[N + 1]{}, k1[N + 1]{}, k2[N + 1]{}, k3[N + 1]{}, k4[N + 1]{};

  template <class Rhs>
  void step(double* z, const double* dz, double dt, Rhs&& rhs) {
    for (int i = 1; i <= N; ++i) z0[i] = z[i];
    rhs(0);
    for (int i = 1; i <= N; ++i) {
      k1[i] = dt * dz[i];
      z[i] = k1[i] / 2 + z0[i];
    }
    rhs(1);
    for (int i = 1; i <= N; ++i) {
      k2[i] = dt * dz[i];
      z[i] = k2[i] / 2 + z0[i];
    }
    rhs(2);
    for (int i = 1; i <= N; ++i) {
      k3[i] = dt * dz[i];
      z[i] = z0[i] + k3[i];
    }
    rhs(3);
    for (int i = 1; i <= N; ++i) k4[i] = dt * dz[i];
    for (int i = 1; i <= N; ++i) z[i] = (k2[i] * 2 + k1[i] + k3[i] * 2 + k4[i]) / 6 + z0[i];
  }

  // The derivative of component i averaged over the last step.
  double mean(int i, double dt) const { return (k2[i] * 2 + k1[i] + k3[i] * 2 + k4[i]) / 6 / dt; }
};
