#pragma once

#include <cmath>

#include "core/program.h"

namespace mechanics {

// How the force weakens as the electron approaches the speed of the potential ("эффект c - V":
// "нет", "1 - V/Vs", "(1 - V/Vs)^2").
enum class ForceFactor { None, Linear, Square };
// The mass in the second law ("релятивистская масса": "нет", "m ||", "m _|_").
enum class RelativisticMass { None, Longitudinal, Transverse };
// The form of the second law ("Эйлер": a = F / m; "Ньютон": F = d(m V) / dt).
enum class SecondLaw { Euler, Newton };
// The mean mass over time, path or speed ("средняя масса по": "нет", "t", "x", "v").
enum class MeanMass { None, Time, Path, Speed };
// Which gain of kinetic energy is shown as E and enters the efficiency: m0 V^2 / 2, the mass
// grown times Vs^2, or the work of the force.
enum class EnergyMeasure { Kinetic, MassGrowth, Work };

struct AcceleratorOptions {
  ForceFactor force = ForceFactor::None;
  RelativisticMass mass = RelativisticMass::None;
  SecondLaw law = SecondLaw::Euler;
  // Under "Ньютон", d(m V)/dV in the other of its two equal forms ("Maple").
  bool maple = false;
  MeanMass mean = MeanMass::None;
};

// An electron pushed along a straight accelerator of length Lu by a force that would give it the
// energy Eu over the whole length, with the force and the mass depending on the speed as the
// options say. The speed of the potential is the program's Vs.
//
// The position and velocity live in element 1 of the program's body arrays and in the state
// vector Z; everything else is here. The step (Diffur11, afterStep) touches nothing but numbers.
class AcceleratorModel {
 public:
  // Z(1) = X, Z(2) = Y, Z(4) = VX, Z(5) = VY; Z(3) and Z(6) stay 0.
  static constexpr int kStateSize = 6;

  explicit AcceleratorModel(core::Program& P) : P(P) {}

  // --- What the start reads ----------------------------------------------------------------------
  double m0 = 0;   // rest mass, kg
  double Lu = 0;   // length of the accelerator, m
  double Eu = 0;   // energy of the accelerator, MeV
  double EuJ = 0;  // the same in joules
  double F0 = 0;   // the force without any weakening, N
  // Read at every evaluation, so an option changed during a run acts from the next step on.
  AcceleratorOptions options;

  // --- Start -------------------------------------------------------------------------------------
  // EuJ from Eu; a Failure when it cannot be worked out.
  void setEnergyInJoules();
  // F0 = EuJ / Lu.
  void setForce();
  // The electron as it stands in the body arrays (X, Y, VX) becomes the initial state: T = 0,
  // no work, no mean mass yet, Z filled; then the initial energies, classical and relativistic.
  // A start speed that is not below Vs has no relativistic energy and fails here.
  void start();

  // --- The step ----------------------------------------------------------------------------------
  // Right-hand sides of the equations of motion for Z.
  void Diffur11();
  // After every step: the body arrays from Z, the force and its work over the step, the mass and
  // the mean mass, each shown value tested as it is worked out. True when the electron has left
  // the accelerator.
  bool afterStep();

  // The step as the run makes it, its floating-point flags tested once by the run after the work
  // that follows it (afterStepUntested): a ratio that could not be shown raises the invalid flag.
  // The work keeps what it overwrites. When that test finds a failure, stepAgain puts it back and
  // makes the step and the work again from the step's start, tested as they go (afterStep), so
  // that the run ends where the failure arose with the values reached there; it returns what
  // afterStep returns.
  void step();
  bool afterStepUntested();
  bool stepAgain();

  // --- Values ------------------------------------------------------------------------------------
  // The force factor and the mass at speed V, by the options. Inline: the step evaluates them
  // five times.
  double forceFactor(double V) const;
  double mass(double V) const;
  // d(m V)/dV divided by m0, for the relativistic masses under "Ньютон".
  double momentumSlope(double V) const;

  // The shown energies of the output cycle, in joules.
  double kineticGain() const;  // V^2 m0 / 2 - E0k
  double massGain() const;     // (msr - m0) Vs^2 - E0r
  double energy(EnergyMeasure measure) const;
  double energyReference(EnergyMeasure measure) const {
    return measure == EnergyMeasure::MassGrowth ? E0r : E0k;
  }
  // Joules as MeV cut to whole electronvolts.
  double MeV(double joules) const;
  // Cut to six decimals.
  double cut(double v) const;
  // The share of the accelerator's energy the electron gained, %.
  double efficiency(EnergyMeasure measure) const;
  // The heating equivalent to the energy E, degrees.
  static double heating(double E) { return E * 2.36e13 / 9.1; }

  double m = 0;    // mass at the end of the last step
  double msr = 0;  // mean mass
  double Sm = 0;   // the sum the mean mass is made of
  double Xprev = 0, Vprev = 0;
  double W = 0;  // work of the force, sum of F V dt
  double F = 0;  // force at the end of the last step
  double E0k = 0, E0r = 0;

  // m / m0 and msr / m0 as the last step that worked them out left them: the window shows them
  // cut whenever the screen can next show anything, and after a failed step they still hold the
  // values of the last one that got that far. A step fails where one of them, cut, would be no
  // number.
  double massRatio = 0, meanMassRatio = 0;
  bool massRatioSet = false, meanMassRatioSet = false;

 private:
  template <bool tested>
  bool workAfterStep();
  template <bool tested>
  double shownRatio(double r, const char* what) const;

  // What the work after a step changes, kept by the untested work as it found it (the stages of
  // the step leave all of it alone), to make the step again.
  struct Kept {
    double m, msr, Sm, Xprev, Vprev, W, F, massRatio, meanMassRatio;
    bool massRatioSet, meanMassRatioSet;
  };
  Kept kept_{};

  core::Program& P;
};

inline double AcceleratorModel::forceFactor(double V) const {
  switch (options.force) {
    case ForceFactor::None:
      return 1;
    case ForceFactor::Linear:
      return 1 - V / P.Vs;
    case ForceFactor::Square: {
      const double q = 1 - V / P.Vs;
      return q * q;
    }
  }
  return 1;
}

inline double AcceleratorModel::mass(double V) const {
  switch (options.mass) {
    case RelativisticMass::None:
      return m0;
    case RelativisticMass::Longitudinal:
      return m0 / std::pow(1 - V * V / P.Vs2, 1.5);
    case RelativisticMass::Transverse:
      return m0 / std::sqrt(1 - V * V / P.Vs2);
  }
  return m0;
}

inline double AcceleratorModel::momentumSlope(double V) const {
  const double b = V / P.Vs;
  const double b2 = b * b;
  const double g = 1 - b2;
  switch (options.mass) {
    case RelativisticMass::None:
      return 1;
    case RelativisticMass::Longitudinal:
      if (options.maple) return 3 * b2 / std::pow(g, 2.5) + 1 / std::pow(g, 1.5);
      return (b2 + b2 + 1) / std::pow(g, 2.5);
    case RelativisticMass::Transverse:
      if (options.maple) {
        return (std::sqrt(g) * V * V + std::pow(g, 1.5) * P.Vs2) / (g * g * P.Vs2);
      }
      return 1 / std::pow(g, 1.5);
  }
  return 1;
}

}  // namespace mechanics
