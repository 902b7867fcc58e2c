#include "mechanics/box_model.h"

#include <cmath>

#include "core/failure.h"
#include "core/run.h"

namespace mechanics {

void BoxModel::place() {
  P.X(3) = L3 / 2;
  P.Y(3) = L3 / 2;
  X30 = P.X(3);
  Y30 = P.Y(3);
  P.X(1) = R + P.X(3);
  P.Y(1) = L3 / 2;
  P.X(2) = P.X(3) - R;
  P.Y(2) = L3 / 2;
  core::checkFp("placing the box");
}

void BoxModel::launch(bool relativeToBox) {
  if (relativeToBox) {
    P.VX(1) = P.VX(1) + P.VX(3);
    P.VX(2) = P.VX(2) + P.VX(3);
  }
  for (int i = 1; i <= 3; ++i) P.VY(i) = 0;
  FX21 = FX12 = FX31 = FX13 = FX32 = FX23 = FX1 = FX2 = 0;

  const double VX1 = P.VX(1), VX2 = P.VX(2), VX3 = P.VX(3);
  E0 = VX3 * VX3 * m3 / 2 + (VX2 * VX2 * m / 2 + VX1 * VX1 * m / 2);
  A = 0;
  P.T = 0;
  // A run that passes its target speed in the first step shows its time before any step has
  // counted: that is this run's start, not where an earlier run ended.
  P.Tout = 0;
  core::checkFp("initial energy");

  P.Z(1) = P.X(1);
  P.Z(2) = P.Y(1);
  P.Z(3) = P.X(2);
  P.Z(4) = P.Y(2);
  P.Z(5) = P.X(3);
  P.Z(6) = P.Y(3);
  P.Z(7) = P.VX(1);
  P.Z(8) = P.VY(1);
  P.Z(9) = P.VX(2);
  P.Z(10) = P.VY(2);
  P.Z(11) = P.VX(3);
  P.Z(12) = P.VY(3);
}

void BoxModel::Diffur11() {
  const double X1 = P.Z(1), X2 = P.Z(3), X3 = P.Z(5);
  const double XR = L3 / 2 + X3;
  const double XL = X3 - L3 / 2;

  FX21 = FX12 = FX31 = FX13 = FX32 = FX23 = 0;
  if (R + X1 > XR) {
    FX31 = -k * (R + X1 - XR);
    FX13 = -FX31;
  }
  if (X2 - R < XL) {
    FX32 = -k * (X2 - R - XL);
    FX23 = -FX32;
  }
  if (X1 - R < R + X2) {
    kk = k * k / (k + k);
    FX21 = (R + (R + X2 - X1)) * kk;
    FX12 = -FX21;
  }
  FX1 = FX21 + FX31;
  FX2 = FX12 + FX32;

  for (int i = 1; i <= 6; ++i) P.DZ(i) = P.Z(i + 6);
  P.DZ(7) = FX1 / m;
  P.DZ(9) = FX2 / m;
  P.DZ(11) = (F3 + FX13 + FX23) / m3;
  // Nothing pushes along y.
  P.DZ(8) = 0;
  P.DZ(10) = 0;
  P.DZ(12) = 0;
}

void BoxModel::step() {
  keptA_ = A;
  core::rk4StepUntested<kStateSize>(P, kStateSize, *this);
}

bool BoxModel::stepAgain() {
  A = keptA_;
  core::rk4Again(P, kStateSize, *this);
  return afterStep();
}

bool BoxModel::afterStep() {
  for (int i = 1; i <= 3; ++i) {
    P.X(i) = P.Z(2 * i - 1);
    P.Y(i) = P.Z(2 * i);
    P.VX(i) = P.Z(2 * i + 5);
    P.VY(i) = P.Z(2 * i + 6);
    P.V(i) = std::sqrt(P.VX(i) * P.VX(i) + P.VY(i) * P.VY(i));
  }
  const double VX1 = P.VX(1), VX2 = P.VX(2), VX3 = P.VX(3);
  A = F3 * VX3 * P.dt + A;
  Vcm = (m * VX1 + m * VX2 + m3 * VX3) / (m3 + (m + m));
  return stopAtTarget && Vcm > targetSpeed;
}

double BoxModel::energy(bool withElastic) const {
  const double VX1 = P.VX(1), VX2 = P.VX(2), VX3 = P.VX(3);
  double E = VX3 * VX3 * m3 / 2 + (VX2 * VX2 * m / 2 + VX1 * VX1 * m / 2);
  if (!withElastic) return E;

  const double X1 = P.X(1), X2 = P.X(2), X3 = P.X(3);
  const double XR = L3 / 2 + X3;
  const double XL = X3 - L3 / 2;
  double U13 = 0, U23 = 0, U12 = 0;
  if (R + X1 > XR) U13 = (R + X1 - XR) * (R + X1 - XR) * k / 2;
  if (X2 - R < XL) U23 = (X2 - R - XL) * (X2 - R - XL) * k / 2;
  if (X1 - R < R + X2) {
    // The series stiffness as Diffur11 has it; worked out here too, since the last evaluation
    // of a step need not have found the balls pressed together when its end does.
    const double kSeries = k * k / (k + k);
    U12 = (R + X2 - X1 + R) * (R + X2 - X1 + R) * kSeries / 2;
  }
  return E + U13 + U23 + U12;
}

}  // namespace mechanics
