#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/failure.h"
#include "core/run.h"
#include "mechanics/accelerator_model.h"

namespace {

using mechanics::AcceleratorModel;
using mechanics::AcceleratorOptions;
using mechanics::EnergyMeasure;
using mechanics::ForceFactor;
using mechanics::MeanMass;
using mechanics::RelativisticMass;
using mechanics::SecondLaw;

const double c = 2.9979e8;
const double m0 = 9.1095e-31;
const double e = 1.60218e-19;

// Drives the model through the shared run loop as the window does, until the model time
// reaches `until` or the electron leaves (the count is made full and the run stops after the
// output cycle).
class AcceleratorRun : public core::Experiment, public core::RunHost {
 public:
  AcceleratorRun(core::Program& P, AcceleratorModel& M) : P(P), M(M) {}

  int stateSize() const override { return AcceleratorModel::kStateSize; }
  void Diffur11() override { M.Diffur11(); }
  AfterStep afterStep() override {
    if (M.afterStep()) {
      P.NC = P.NC0;
      P.StopFlag = 1;
    }
    return AfterStep::Continue;
  }
  void outputCycle() override {
    ++outputs;
    if (P.T >= until - P.dt / 2) P.StopFlag = 1;
  }
  bool windowGone() const override { return false; }
  core::Message failureMessage() const override { return {"failed", "test"}; }
  std::optional<core::Message> noWindowMessage() const override { return std::nullopt; }
  bool yield() override { return true; }
  void message(const core::Message& m) override { messages.push_back(m); }

  core::Program& P;
  AcceleratorModel& M;
  double until = 1e300;
  int outputs = 0;
  std::vector<core::Message> messages;
};

class AcceleratorModelTest : public ::testing::Test {
 protected:
  AcceleratorModelTest() {
    P.setSharedConstants();
    P.Vs = P.LightSpeed;
    P.Vs2 = P.LightSpeed * P.LightSpeed;
  }

  // The window's start: the electron at (0, 100) with speed V0, m/s.
  void start(double EuMeV, double Lu, double V0 = 0) {
    core::clearFpFlags();
    M.m0 = m0;
    M.Eu = EuMeV;
    M.Lu = Lu;
    M.setEnergyInJoules();
    M.setForce();
    P.X(1) = 0;
    P.Y(1) = 100;
    P.VX(1) = V0;
    P.VY(1) = 0;
    M.start();
  }

  // A force giving a = 3e15 m/s^2 in an accelerator too long to leave: c / a is 0.1 us.
  static constexpr double a = 3e15;
  void startFast(const AcceleratorOptions& o) {
    M.options = o;
    start(0, 1e9);
    M.F0 = m0 * a;
  }

  void runUntil(double until, int NC0, double dt) {
    P.dt = dt;
    P.NC0 = NC0;
    P.NC = 0;
    P.StopFlag = 0;
    run.until = until;
    run.messages.clear();
    core::runLoop(P, run, run);
  }

  core::Program P;
  AcceleratorModel M{P};
  AcceleratorRun run{P, M};
};

TEST_F(AcceleratorModelTest, ElectronFromRestLeavesWithTheEnergyOfTheAccelerator) {
  start(0.025, 100);
  EXPECT_NEAR(M.EuJ, 0.025e6 * e, 1e-30);
  EXPECT_NEAR(M.F0, 0.025e6 * e / 100, 1e-32);
  EXPECT_EQ(M.E0k, 0);
  EXPECT_EQ(M.E0r, 0);
  runUntil(1, 100, 1e-11);
  ASSERT_TRUE(run.messages.empty());

  // Uniform acceleration over Lu: t = sqrt(2 Lu m0 / F0), v = F0 t / m0.
  const double t = std::sqrt(2 * 100 * m0 / M.F0);
  EXPECT_NEAR(t, 2.13e-6, 0.01e-6);
  EXPECT_GT(P.T, t);
  EXPECT_LE(P.T, t + P.dt + 1e-18);
  EXPECT_NEAR(P.VX(1), M.F0 * P.T / m0, 1e-6 * P.VX(1));
  EXPECT_NEAR(P.VX(1), 9.38e7, 0.01e7);
  EXPECT_GT(P.X(1), 100);

  const EnergyMeasure kinetic = EnergyMeasure::Kinetic;
  EXPECT_NEAR(M.MeV(M.energy(kinetic)), 0.025, 1e-6);
  EXPECT_NEAR(M.efficiency(kinetic), 100, 1e-3);
  // The work of the force is the force times the path.
  EXPECT_NEAR(M.W, M.F0 * P.X(1), 1e-5 * M.W);
  EXPECT_EQ(M.MeV(M.massGain()), 0);  // no mass grows without a relativistic mass
  EXPECT_EQ(M.massRatio, 1);
  EXPECT_EQ(M.meanMassRatio, 1);
}

TEST_F(AcceleratorModelTest, SpeedAndPathFollowTheClosedFormsOfEachLaw) {
  struct Case {
    const char* name;
    AcceleratorOptions options;
    double (*v)(double s);  // V / c at s = a t / c
    double (*x)(double s);  // X a / c^2
  };
  auto uniformV = [](double s) { return s; };
  auto uniformX = [](double s) { return s * s / 2; };
  auto relativisticV = [](double s) { return s / std::sqrt(1 + s * s); };
  auto relativisticX = [](double s) { return std::sqrt(1 + s * s) - 1; };
  const Case cases[] = {
      {"Euler, no corrections", {}, uniformV, uniformX},
      {"Newton without a relativistic mass", {.law = SecondLaw::Newton}, uniformV, uniformX},
      {"force 1 - V/Vs",
       {.force = ForceFactor::Linear},
       [](double s) { return 1 - std::exp(-s); },
       [](double s) { return s - (1 - std::exp(-s)); }},
      {"force (1 - V/Vs)^2",
       {.force = ForceFactor::Square},
       [](double s) { return s / (1 + s); },
       [](double s) { return s - std::log(1 + s); }},
      // dV/dt = a sqrt(1 - V^2/c^2)
      {"Euler, m _|_",
       {.mass = RelativisticMass::Transverse},
       [](double s) { return std::sin(s); },
       [](double s) { return 1 - std::cos(s); }},
      // d(gamma V)/dt = a
      {"Newton, m _|_",
       {.mass = RelativisticMass::Transverse, .law = SecondLaw::Newton},
       relativisticV,
       relativisticX},
      {"Newton, m _|_, Maple",
       {.mass = RelativisticMass::Transverse, .law = SecondLaw::Newton, .maple = true},
       relativisticV,
       relativisticX},
      // dV/dt = a (1 - V^2/c^2)^1.5 is again d(gamma V)/dt = a
      {"Euler, m ||", {.mass = RelativisticMass::Longitudinal}, relativisticV, relativisticX},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    startFast(k.options);
    runUntil(1e-7, 1000, 1e-11);
    ASSERT_TRUE(run.messages.empty());
    const double s = a * P.T / c;
    EXPECT_NEAR(P.VX(1) / c, k.v(s), 1e-9);
    EXPECT_NEAR(P.X(1) * a / (c * c), k.x(s), 1e-9);
  }
}

TEST_F(AcceleratorModelTest, NewtonWithTheLongitudinalMassKeepsGammaCubedVGrowingUniformly) {
  for (bool maple : {false, true}) {
    SCOPED_TRACE(maple);
    startFast({.mass = RelativisticMass::Longitudinal, .law = SecondLaw::Newton, .maple = maple});
    runUntil(2e-7, 1000, 1e-11);
    ASSERT_TRUE(run.messages.empty());
    // d(gamma^3 V)/dt = a: the momentum of the longitudinal mass grows as a t.
    const double V = P.VX(1);
    EXPECT_GT(V, 0.5 * c);
    EXPECT_NEAR(V / std::pow(1 - V * V / (c * c), 1.5), a * P.T, 1e-9 * a * P.T);
  }
}

TEST_F(AcceleratorModelTest, BothFormsOfTheMomentumSlopeAgreeUpToRounding) {
  for (RelativisticMass mass : {RelativisticMass::Longitudinal, RelativisticMass::Transverse}) {
    for (double beta : {0.0, 1e-4, 0.1, 0.5, 0.9, 0.99, 0.9999}) {
      SCOPED_TRACE(beta);
      M.options = {.mass = mass, .law = SecondLaw::Newton};
      const double plain = M.momentumSlope(beta * c);
      M.options.maple = true;
      const double maple = M.momentumSlope(beta * c);
      const double g = 1 - beta * beta;
      const double expected = mass == RelativisticMass::Transverse
                                  ? std::pow(g, -1.5)
                                  : 3 * beta * beta * std::pow(g, -2.5) + std::pow(g, -1.5);
      EXPECT_NEAR(plain, expected, 1e-12 * expected);
      EXPECT_NEAR(maple, expected, 1e-12 * expected);
    }
  }
}

TEST_F(AcceleratorModelTest, MeanMassesOverTimePathAndSpeed) {
  struct Case {
    MeanMass mean;
    double (*ratio)(double s);  // msr / m0 at s = a t / c, with m = m0 / cos s
  };
  const Case cases[] = {
      // (1/t) integral of m dt
      {MeanMass::Time, [](double s) { return std::log(1 / std::cos(s) + std::tan(s)) / s; }},
      // (1/x) integral of m dx
      {MeanMass::Path, [](double s) { return -std::log(std::cos(s)) / (1 - std::cos(s)); }},
      // (1/V) integral of m dV
      {MeanMass::Speed, [](double s) { return s / std::sin(s); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.mean));
    startFast({.mass = RelativisticMass::Transverse, .mean = k.mean});
    runUntil(1e-7, 1000, 1e-11);
    ASSERT_TRUE(run.messages.empty());
    const double s = a * P.T / c;
    EXPECT_NEAR(M.m / m0, 1 / std::cos(s), 1e-9);
    EXPECT_NEAR(M.massRatio, 1 / std::cos(s), 1.1e-6);
    // Sums over the steps of 10 ps: right-hand rectangles, good to some 1e-4.
    EXPECT_NEAR(M.msr / m0, k.ratio(s), 1e-4 * k.ratio(s));
    EXPECT_NEAR(M.meanMassRatio, M.msr / m0, 1e-6);
    EXPECT_GT(M.m / M.msr, 1.3);  // far from the current mass
  }
}

TEST_F(AcceleratorModelTest, WorkOfTheForceIsTheGrowthOfTheRelativisticMassUnderNewton) {
  startFast({.mass = RelativisticMass::Transverse, .law = SecondLaw::Newton});
  runUntil(2e-7, 1000, 1e-11);
  ASSERT_TRUE(run.messages.empty());
  const double gamma = 1 / std::sqrt(1 - P.VX(1) * P.VX(1) / (c * c));
  EXPECT_GT(gamma, 2);
  EXPECT_NEAR(M.W, m0 * c * c * (gamma - 1), 1e-4 * M.W);
  EXPECT_NEAR(M.energy(EnergyMeasure::MassGrowth), M.W, 1e-4 * M.W);
  EXPECT_NEAR(M.energy(EnergyMeasure::Work), M.W, 0);
}

TEST_F(AcceleratorModelTest, InitialEnergiesShowInMeVCutToWholeElectronvolts) {
  start(0.025, 100, 0.6 * c);
  EXPECT_NEAR(M.E0k, 0.18 * m0 * c * c, 1e-12 * M.E0k);
  EXPECT_NEAR(M.E0r, 0.25 * m0 * c * c, 1e-12 * M.E0r);
  // m0 c^2 is some 511 keV, and 0.18 of it some 92 keV.
  const double eV = 0.18 * m0 * c * c / e;
  EXPECT_EQ(M.MeV(M.E0k), std::trunc(eV) / 1e6);
  EXPECT_NEAR(M.MeV(M.E0k), 0.092, 1e-4);
  EXPECT_EQ(M.MeV(-1.5 * e), -1e-6);  // toward zero
  EXPECT_EQ(M.cut(-2.0000019), -2.000001);
  EXPECT_NEAR(AcceleratorModel::heating(9.1), 2.36e13, 1e-2);
}

TEST_F(AcceleratorModelTest, StartSpeedNotBelowVsIsRefused) {
  for (double V0 : {c, -c, 1.5 * c}) {
    SCOPED_TRACE(V0);
    EXPECT_THROW(start(0.025, 100, V0), core::Failure);
  }
  EXPECT_NO_THROW(start(0.025, 100, 0.999999 * c));
  P.Vs = 0;
  P.Vs2 = 0;
  EXPECT_THROW(start(0.025, 100, 0), core::Failure);
  P.Vs = c;
  P.Vs2 = c * c;
  EXPECT_THROW(start(0.025, 0), core::Failure);  // no length to spread the energy over
}

TEST_F(AcceleratorModelTest, FailedStepsKeepTheMassRatiosOfTheLastOneThatGotThatFar) {
  // The mean mass over the path or the speed while neither has grown: 0 / 0.
  for (MeanMass mean : {MeanMass::Path, MeanMass::Speed}) {
    SCOPED_TRACE(static_cast<int>(mean));
    M.massRatioSet = M.meanMassRatioSet = false;
    M.options = {.mean = mean};
    start(0, 100);
    runUntil(1, 1, 1e-11);
    EXPECT_EQ(run.messages, std::vector<core::Message>{run.failureMessage()});
    EXPECT_EQ(run.outputs, 0);
    EXPECT_TRUE(M.massRatioSet);  // m / m0 came before the failure
    EXPECT_EQ(M.massRatio, 1);
    EXPECT_FALSE(M.meanMassRatioSet);
  }

  // Under Euler with m _|_ the speed reaches c at s = pi / 2, where the mass has no value.
  startFast({.mass = RelativisticMass::Transverse});
  runUntil(1e-6, 1000, 1e-11);
  EXPECT_EQ(run.messages, std::vector<core::Message>{run.failureMessage()});
  EXPECT_GT(P.T, 1.5 * c / a);
  EXPECT_LT(P.T, 1.58 * c / a);
  EXPECT_GT(M.massRatio, 10);
  EXPECT_TRUE(std::isfinite(M.massRatio));
}

}  // namespace
