#include "mechanics/accelerator_model.h"

#include <cfenv>
#include <cmath>

#include "core/failure.h"
#include "core/numtext.h"
#include "core/run.h"

namespace mechanics {

void AcceleratorModel::setEnergyInJoules() {
  EuJ = 1e6 * (Eu * P.ElementaryCharge);
  core::checkFp("energy of the accelerator");
}

void AcceleratorModel::setForce() {
  F0 = EuJ / Lu;
  core::checkFp("force");
}

void AcceleratorModel::start() {
  m = m0;
  P.T = 0;
  W = 0;
  P.Z(1) = P.X(1);
  P.Z(2) = P.Y(1);
  P.Z(3) = 0;
  P.Z(4) = P.VX(1);
  P.Z(5) = P.VY(1);
  P.Z(6) = 0;
  Sm = 0;
  Xprev = P.X(1);
  Vprev = P.VX(1);

  const double V = P.VX(1);
  E0k = V * V * m0 / 2;
  // At V = Vs the root is 0 and beyond it the root of a negative number: both fail here.
  E0r = m0 * P.Vs2 * (1 / std::sqrt(1 - V * V / P.Vs2) - 1);
  core::checkFp("initial energy");
}

void AcceleratorModel::Diffur11() {
  const double V = P.Z(4);
  const double force = forceFactor(V) * F0;
  P.DZ(1) = P.Z(4);
  P.DZ(2) = P.Z(5);
  P.DZ(3) = 0;
  P.DZ(5) = 0;  // nothing pushes along y
  P.DZ(6) = 0;
  if (options.law == SecondLaw::Euler || options.mass == RelativisticMass::None) {
    P.DZ(4) = force / mass(V);
  } else {
    P.DZ(4) = force / momentumSlope(V) / m0;
  }
}

// A mass ratio worked out after the step, shown cut: tested at once, or left to the run's one
// test of the step, for which a ratio whose cut would be no number counts as an invalid
// operation. The ratio is kept as it is; it is cut when shown.
template <bool tested>
double AcceleratorModel::shownRatio(double r, const char* what) const {
  if constexpr (tested) {
    core::checkedValue(cut(r), what);
  } else {
    // cut(r) is trunc(r * RoundFactor) / RoundFactor: with the factor of a million it is a
    // number exactly when that product is one, and raises no flag the product does not raise.
    if (!std::isfinite(r * P.RoundFactor)) [[unlikely]]
      std::feraiseexcept(FE_INVALID);
  }
  return r;
}

template <bool tested>
bool AcceleratorModel::workAfterStep() {
  if constexpr (!tested) {
    // Kept here rather than before the step: the stages touch none of it, and the last step's
    // stores have long reached the cache, where the step's start would wait for them.
    kept_ = {m,         msr,           Sm,           Xprev,           Vprev, W, F,
             massRatio, meanMassRatio, massRatioSet, meanMassRatioSet};
  }
  P.X(1) = P.Z(1);
  P.Y(1) = P.Z(2);
  P.VX(1) = P.Z(4);
  P.VY(1) = P.Z(5);
  const double X = P.X(1), V = P.VX(1);

  F = forceFactor(V) * F0;
  W = F * V * P.dt + W;
  if constexpr (tested) core::checkFp("work");

  m = mass(V);
  massRatio = shownRatio<tested>(m / m0, "m/m0");
  massRatioSet = true;

  msr = m;
  switch (options.mean) {
    case MeanMass::None:
      break;
    case MeanMass::Time:
      Sm = m * P.dt + Sm;
      msr = Sm / (P.T + P.dt);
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
  meanMassRatio = shownRatio<tested>(msr / m0, "msr/m0");
  meanMassRatioSet = true;

  Xprev = X;
  Vprev = V;
  return X > Lu;
}

bool AcceleratorModel::afterStep() {
  return workAfterStep<true>();
}

bool AcceleratorModel::afterStepUntested() {
  return workAfterStep<false>();
}

void AcceleratorModel::step() {
  core::rk4StepUntested<kStateSize>(P, kStateSize, *this);
}

bool AcceleratorModel::stepAgain() {
  m = kept_.m;
  msr = kept_.msr;
  Sm = kept_.Sm;
  Xprev = kept_.Xprev;
  Vprev = kept_.Vprev;
  W = kept_.W;
  F = kept_.F;
  massRatio = kept_.massRatio;
  meanMassRatio = kept_.meanMassRatio;
  massRatioSet = kept_.massRatioSet;
  meanMassRatioSet = kept_.meanMassRatioSet;
  core::rk4Again(P, kStateSize, *this);
  return afterStep();
}

double AcceleratorModel::kineticGain() const {
  const double V = P.VX(1);
  return V * V * m0 / 2 - E0k;
}

double AcceleratorModel::massGain() const {
  return (msr - m0) * P.Vs2 - E0r;
}

double AcceleratorModel::energy(EnergyMeasure measure) const {
  const double V = P.VX(1);
  switch (measure) {
    case EnergyMeasure::Kinetic:
      return V * V * msr / 2;
    case EnergyMeasure::MassGrowth:
      return (msr - m0) * P.Vs2;
    case EnergyMeasure::Work:
      return E0k + W;
  }
  return 0;
}

double AcceleratorModel::MeV(double joules) const {
  return core::cutTo(joules / P.ElementaryCharge, 1) / 1e6;
}

double AcceleratorModel::cut(double v) const {
  return core::cutTo(v, P.RoundFactor);
}

double AcceleratorModel::efficiency(EnergyMeasure measure) const {
  return cut(100 * (energy(measure) - energyReference(measure)) / EuJ);
}

}  // namespace mechanics
