#include "mechanics/collision_model.h"

#include <cmath>

#include "core/failure.h"
#include "core/retardation.h"
#include "core/run.h"

namespace mechanics {

namespace {

// sqrt(1 - V^2 / Vs^2). At V = Vs the root is 0 and every relativistic mass infinite, so a
// speed that reaches Vs fails here as plainly as one beyond it.
double lorentzRoot(double V, double Vs2) {
  const double q = 1 - V * V / Vs2;
  core::checkFp("Lorentz root");
  if (!(q > 0)) throw core::Failure("a speed is not below Vs");
  return std::sqrt(q);
}

}  // namespace

CollisionModel::CollisionModel(core::Program& P) : P(P), store_(std::make_unique<Store>()) {}

void CollisionModel::setContactStiffness() {
  C = C1 * C2 / (C1 + C2);
  core::checkFp("contact stiffness");
}

void CollisionModel::unpack() {
  P.X(1) = P.Z(1);
  P.X(2) = P.Z(2);
  P.Y(1) = P.Z(3);
  P.Y(2) = P.Z(4);
  P.VX(1) = P.Z(7);
  P.VX(2) = P.Z(8);
  P.VY(1) = P.Z(9);
  P.VY(2) = P.Z(10);
}

void CollisionModel::measureSpeedsOnly() {
  P.V(1) = std::sqrt(P.VX(1) * P.VX(1) + P.VY(1) * P.VY(1));
  P.V(2) = std::sqrt(P.VX(2) * P.VX(2) + P.VY(2) * P.VY(2));
}

void CollisionModel::measureSpeeds() {
  measureSpeedsOnly();
  k1 = lorentzRoot(P.V(1), P.Vs2);
  k2 = lorentzRoot(P.V(2), P.Vs2);
}

double CollisionModel::momentum(bool relativistic) const {
  double m1 = m10, m2 = m20;
  if (relativistic) {
    m1 = m10 / k1;
    m2 = m20 / k2;
  }
  const double px = m1 * P.VX(1) + m2 * P.VX(2);
  const double py = m1 * P.VY(1) + m2 * P.VY(2);
  return std::sqrt(px * px + py * py);
}

double CollisionModel::energy(bool relativistic) const {
  if (relativistic) return m10 * P.Vs2 * (1 / k1 - 1) + P.Vs2 * m20 * (1 / k2 - 1);
  return (P.V(2) * P.V(2) * m20 + P.V(1) * P.V(1) * m10) / 2;
}

void CollisionModel::start() {
  Rk = (D1 + D2) / 2;
  f1 = 1;
  f2 = 1;
  // Until the balls touch, the masses in the equations are the rest masses (the mass boxes
  // show 1), not whatever an earlier run left.
  m1Long = m1Perp = m10;
  m2Long = m2Perp = m20;
  Tc = 0;
  P.T = 0;
  NP = 0;
  contact = 0;

  store_->PX1(0) = P.X(1) / P.ML;
  store_->PY1(0) = P.Y(1) / P.ML;
  store_->PX2(0) = P.X(2) / P.ML;
  store_->PY2(0) = P.Y(2) / P.ML;
  core::checkFp("trajectory");

  P.Z(1) = P.X(1);
  P.Z(2) = P.X(2);
  P.Z(3) = P.Y(1);
  P.Z(4) = P.Y(2);
  P.Z(5) = 0;
  P.Z(6) = 0;
  P.Z(7) = P.VX(1);
  P.Z(8) = P.VX(2);
  P.Z(9) = P.VY(1);
  P.Z(10) = P.VY(2);
  P.Z(11) = 0;
  P.Z(12) = 0;
}

void CollisionModel::Diffur11() {
  // The positions and velocities are read from Z as they are. The body arrays get them after
  // the step (afterStep): nothing reads them between the stages.
  const double X1 = P.Z(1), X2 = P.Z(2), Y1 = P.Z(3), Y2 = P.Z(4);
  const double VX1 = P.Z(7), VX2 = P.Z(8), VY1 = P.Z(9), VY2 = P.Z(10);

  P.DZ(1) = P.Z(7);
  P.DZ(2) = P.Z(8);
  P.DZ(3) = P.Z(9);
  P.DZ(4) = P.Z(10);
  P.DZ(5) = P.Z(11);
  P.DZ(6) = P.Z(12);
  P.DZ(7) = 0;
  P.DZ(8) = 0;
  P.DZ(9) = 0;
  P.DZ(10) = 0;

  const double DX = X2 - X1;
  const double DY = Y2 - Y1;
  R12 = std::sqrt(DX * DX + DY * DY);

  // The directions fail where taking them would; they are taken only where needed. Each
  // vector is kept once it passed, so that what is shown after a failure is what the
  // evaluations before it found.
  core::checkAngle(DX, DY);
  line_ = {DX, DY};
  core::checkAngle(VX1, VY1);
  velocity1_ = {VX1, VY1};
  core::checkAngle(VX2, VY2);
  velocity2_ = {VX2, VY2};

  F12 = F21 = 0;
  FX12 = FX21 = FY12 = FY21 = 0;
  if (R12 > Rk) return;  // apart: both move uniformly
  takeLineDirection();

  if (contact == 0) {
    contact = 1;
    Tc = P.T;
  }

  F12 = (Rk - R12) * C;
  F21 = F12;
  FX12 = std::cos(QF12) * F12;
  FX21 = -FX12;
  FY12 = std::sin(QF12) * F12;
  FY21 = -FY12;

  // The stiffer ball gives way less: the overlap is shared in inverse proportion.
  dR1 = (Rk - R12) * C2 / (C2 + C1);
  dR2 = (Rk - R12) - dR1;

  f1 = 1;
  f2 = 1;
  switch (options.loss) {
    case MassLoss::None:
      break;
    case MassLoss::Cap:
      f1 = 1 - capShare(D1, dR1);
      f2 = 1 - capShare(D2, dR2);
      break;
    case MassLoss::TwoCaps:
      f1 = 1 - 2 * capShare(D1, dR1);
      f2 = 1 - 2 * capShare(D2, dR2);
      break;
  }
  m1Long = m1Perp = m10 * f1;
  m2Long = m2Perp = m20 * f2;

  if (options.mechanics == Mechanics::Classical) {
    P.DZ(7) = FX21 / m1Long;
    P.DZ(9) = FY21 / m1Long;
    P.DZ(8) = FX12 / m2Long;
    P.DZ(10) = FY12 / m2Long;
    return;
  }

  P.V(1) = std::sqrt(VX1 * VX1 + VY1 * VY1);
  P.V(2) = std::sqrt(VX2 * VX2 + VY2 * VY2);
  k1 = std::sqrt(1 - P.V(1) * P.V(1) / P.Vs2);
  k2 = std::sqrt(1 - P.V(2) * P.V(2) / P.Vs2);
  switch (options.masses) {
    case RelativisticMasses::Rest:
      break;
    case RelativisticMasses::Transverse:
      m1Long = m1Perp = m10 * f1 / k1;
      m2Long = m2Perp = m20 * f2 / k2;
      break;
    case RelativisticMasses::LongitudinalAndTransverse:
      m1Long = m10 * f1 / (k1 * k1 * k1);
      m1Perp = m10 * f1 / k1;
      m2Long = m20 * f2 / (k2 * k2 * k2);
      m2Perp = m20 * f2 / k2;
      break;
  }

  QV1 = core::AngleRad(P, VX1, VY1);
  QV2 = core::AngleRad(P, VX2, VY2);
  double ax = 0, ay = 0;
  accelerate(QV1, FX21, FY21, m1Long, m1Perp, ax, ay);
  P.DZ(7) = ax;
  P.DZ(9) = ay;
  FX21 = m1Long * P.DZ(7);
  FY21 = m1Long * P.DZ(9);

  accelerate(QV2, FX12, FY12, m2Long, m2Perp, ax, ay);
  P.DZ(8) = ax;
  P.DZ(10) = ay;
  FX12 = m2Perp * P.DZ(8);
  FY12 = m2Perp * P.DZ(10);
}

// Flattened: the four evaluations and the loops over the twelve components compile into one
// function. While the balls are apart a step is little more than those calls and loops, and
// flattening halves its time.
[[gnu::flatten]] void CollisionModel::step() {
  kept_ = {dR1, dR2, f1, f2, m1Long, m1Perp, m2Long, m2Perp, k1, k2, contact, Tc};
  core::rk4StepUntested<kStateSize>(P, kStateSize, *this);
}

void CollisionModel::stepAgain() {
  core::rk4Again(P, kStateSize, *this);
}

void CollisionModel::beforeStepAgain() {
  dR1 = kept_.dR1;
  dR2 = kept_.dR2;
  f1 = kept_.f1;
  f2 = kept_.f2;
  m1Long = kept_.m1Long;
  m1Perp = kept_.m1Perp;
  m2Long = kept_.m2Long;
  m2Perp = kept_.m2Perp;
  k1 = kept_.k1;
  k2 = kept_.k2;
  contact = kept_.contact;
  Tc = kept_.Tc;
}

void CollisionModel::takeLineDirection() {
  QF12 = core::AngleRad(P, line_.x, line_.y);
  QF21 = QF12 + P.Pi;
  if (QF21 > 2 * P.Pi) QF21 = QF21 - 2 * P.Pi;
}

void CollisionModel::takeDirections() {
  takeLineDirection();
  QV1 = core::AngleRad(P, velocity1_.x, velocity1_.y);
  QV2 = core::AngleRad(P, velocity2_.x, velocity2_.y);
}

void CollisionModel::accelerate(double theta, double fx, double fy, double mLong, double mPerp,
                                double& ax, double& ay) {
  // Into the frame of the velocity (a along it, b across it) and back.
  const double c = std::cos(theta), s = std::sin(theta);
  const double a = (c * fx + s * fy) / mLong;
  const double b = (c * fy - s * fx) / mPerp;
  ax = c * a - s * b;
  ay = s * a + c * b;
}

double CollisionModel::capShare(double D, double h) const {
  // A cap of height h cut off a ball of diameter D, as a share of the ball's volume.
  const double ball = D * D * D * P.Pi / 6;
  const double cap = h * h * P.Pi * (D / 2 - h / 3);
  return cap / ball;
}

bool CollisionModel::afterStep() {
  unpack();
  measureSpeedsOnly();
  return !storeFull();
}

void CollisionModel::storeCentres() {
  const int k = NP + 1;
  store_->PX1(k) = P.X(1) / P.ML;
  store_->PX2(k) = P.X(2) / P.ML;
  store_->PY1(k) = P.Y(1) / P.ML;
  store_->PY2(k) = P.Y(2) / P.ML;
  NP = k;
}

CollisionModel::Centres CollisionModel::centres(int k) const {
  return {store_->PX1(k), store_->PY1(k), store_->PX2(k), store_->PY2(k)};
}

}  // namespace mechanics
