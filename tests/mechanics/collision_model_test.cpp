#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/failure.h"
#include "core/run.h"
#include "mechanics/collision_model.h"

namespace {

using mechanics::CollisionModel;
using mechanics::MassLoss;
using mechanics::Mechanics;
using mechanics::RelativisticMasses;

const double kPi = std::acos(-1.0);

struct Ball {
  double m0, D, C, x, y, vx, vy;
};

// The window's defaults: ball 1 along x at 1 m/s, ball 2 along y at 10 m/s, meeting at 45°.
const Ball kBall1{1, 1, 400, -0.8071, 0, 1, 0};
const Ball kBall2{1, 1, 400, 0, -1.7071, 0, 10};

// One output cycle of a run.
struct Output {
  double T, overlap, F12, dR1, dR2;
  int contact;
};

// Drives the model through the shared run loop as the window does, with an output cycle after
// every step, until the model time reaches `until`.
class RecordedRun : public core::Experiment, public core::RunHost {
 public:
  RecordedRun(core::Program& P, CollisionModel& M) : P(P), M(M) {}

  int stateSize() const override { return CollisionModel::kStateSize; }
  void Diffur11() override { M.Diffur11(); }
  AfterStep afterStep() override { return M.afterStep() ? AfterStep::Continue : AfterStep::End; }
  bool countsBeforeTime() const override { return true; }
  void outputCycle() override {
    outputs.push_back({P.T, M.overlap(), M.F12, M.dR1, M.dR2, M.contact});
    if (P.T >= until - P.dt / 2) P.StopFlag = 1;
  }
  bool windowGone() const override { return false; }
  core::Message failureMessage() const override { return {"failed", "test"}; }
  std::optional<core::Message> noWindowMessage() const override { return std::nullopt; }
  bool yield() override { return true; }
  void message(const core::Message& m) override { messages.push_back(m); }

  core::Program& P;
  CollisionModel& M;
  double until = 0;
  std::vector<Output> outputs;
  std::vector<core::Message> messages;
};

class CollisionModelTest : public ::testing::Test {
 protected:
  CollisionModelTest() {
    P.setSharedConstants();
    P.Vs = 20;
    P.Vs2 = 400;
    P.ML = 0.25;
  }

  // What the start does once the boxes are read.
  void place(const Ball& b1, const Ball& b2) {
    core::clearFpFlags();
    M.m10 = b1.m0;
    M.D1 = b1.D;
    M.C1 = b1.C;
    P.X(1) = b1.x;
    P.Y(1) = b1.y;
    P.VX(1) = b1.vx;
    P.VY(1) = b1.vy;
    M.m20 = b2.m0;
    M.D2 = b2.D;
    M.C2 = b2.C;
    P.X(2) = b2.x;
    P.Y(2) = b2.y;
    P.VX(2) = b2.vx;
    P.VY(2) = b2.vy;
    M.setContactStiffness();
    M.measureSpeeds();
    M.start();
  }

  void runUntil(double until, double dt = 5e-6) {
    P.dt = dt;
    P.NC0 = 1;
    P.NC = 0;
    P.StopFlag = 0;
    run.until = until;
    core::clearFpFlags();
    core::runLoop(P, run, run);
    ASSERT_TRUE(run.messages.empty()) << run.messages.front().text;
  }

  // The last output time in contact, and the first one after it.
  std::pair<double, double> contactEnd() const {
    for (std::size_t i = 1; i < run.outputs.size(); ++i) {
      if (run.outputs[i - 1].overlap >= 0 && run.outputs[i].overlap < 0) {
        return {run.outputs[i - 1].T, run.outputs[i].T};
      }
    }
    ADD_FAILURE() << "the contact never ended";
    return {0, 0};
  }

  double angularMomentum() const {
    return M.m10 * (P.X(1) * P.VY(1) - P.Y(1) * P.VX(1)) +
           M.m20 * (P.X(2) * P.VY(2) - P.Y(2) * P.VX(2));
  }

  core::Program P;
  CollisionModel M{P};
  RecordedRun run{P, M};
};

TEST_F(CollisionModelTest, DefaultBallsTouchWhenTheirDistanceFirstEqualsTheSumOfRadii) {
  place(kBall1, kBall2);
  EXPECT_DOUBLE_EQ(M.C, 200);
  EXPECT_DOUBLE_EQ(M.Rk, 1);
  runUntil(0.3);
  // |(0.8071, -1.7071) + (-1, 10) t| = 1, the smaller root.
  const double touch = 0.09999876706094896;
  EXPECT_EQ(M.contact, 1);
  EXPECT_LE(M.Tc, touch);
  EXPECT_GT(M.Tc, touch - P.dt);
  // The balls also slide past each other, so they part sooner than a head-on pair would
  // (pi sqrt(mu / C) = 0.157 s); 0.110792 s is from an independent integration.
  const auto [lastIn, firstOut] = contactEnd();
  EXPECT_LT(lastIn, touch + 0.1107918 + 1e-6);
  EXPECT_GT(firstOut, touch + 0.1107918 - 1e-6);
}

TEST_F(CollisionModelTest, DefaultImpactKeepsMomentumEnergyAndAngularMomentum) {
  place(kBall1, kBall2);
  EXPECT_DOUBLE_EQ(M.momentum(false), std::sqrt(101.0));
  EXPECT_DOUBLE_EQ(M.energy(false), 50.5);
  const double L0 = angularMomentum();
  runUntil(0.3);
  EXPECT_LT(M.overlap(), 0);
  M.measureSpeeds();
  EXPECT_NEAR(M.momentum(false), std::sqrt(101.0), 1e-12);
  EXPECT_NEAR(M.energy(false), 50.5, 1e-6);
  EXPECT_NEAR(angularMomentum(), L0, 1e-9);
  // An independent integration of the same equations.
  EXPECT_NEAR(P.VX(1), -2.4529253945, 1e-7);
  EXPECT_NEAR(P.VY(1), 0.9342612461, 1e-7);
  EXPECT_NEAR(P.VX(2), 3.4529253945, 1e-7);
  EXPECT_NEAR(P.VY(2), 9.0657387539, 1e-7);
  EXPECT_NEAR(P.X(1), -1.0005675103, 1e-7);
  EXPECT_NEAR(P.Y(2), 1.1362026514, 1e-7);
}

// Head-on, along any line: the contact is half a period of the reduced mass on the two springs
// in series, and the balls leave with the velocities of the one-dimensional elastic impact.
struct HeadOn {
  const char* name;
  double m1, m2, C1, C2;
  double ux, uy;  // direction of the line of centres
  double v1, v2;  // velocities along it
};

TEST_F(CollisionModelTest, HeadOnImpactLastsHalfAPeriodAndEndsElastic) {
  const HeadOn cases[] = {
      {"equal balls along x", 1, 1, 400, 400, 1, 0, 1, -1},
      {"heavy target along y, unequal springs", 1, 3, 300, 600, 0, 1, 2, 0},
      {"light ball catches up along -x", 2, 0.5, 1000, 250, -1, 0, 3, 0.5},
      {"along the diagonal", 1.5, 1, 400, 100, std::sqrt(0.5), std::sqrt(0.5), 1, -2},
  };
  for (const HeadOn& c : cases) {
    SCOPED_TRACE(c.name);
    P = core::Program();
    P.setSharedConstants();
    P.Vs = 20;
    P.Vs2 = 400;
    P.ML = 0.25;
    run.outputs.clear();
    // Ball 2 at the origin, ball 1 two metres back along the line.
    place({c.m1, 1, c.C1, -2 * c.ux, -2 * c.uy, c.v1 * c.ux, c.v1 * c.uy},
          {c.m2, 1, c.C2, 0, 0, c.v2 * c.ux, c.v2 * c.uy});
    const double C = c.C1 * c.C2 / (c.C1 + c.C2);
    const double mu = c.m1 * c.m2 / (c.m1 + c.m2);
    const double touch = 1 / (c.v1 - c.v2);
    const double duration = kPi * std::sqrt(mu / C);
    runUntil(touch + duration + 0.05, 1e-5);

    EXPECT_GT(M.Tc, touch - P.dt);
    EXPECT_LE(M.Tc, touch + 1e-12);
    const auto [lastIn, firstOut] = contactEnd();
    EXPECT_LT(lastIn, touch + duration + 1e-9);
    EXPECT_GT(firstOut, touch + duration - 1e-9);

    // Deepest overlap: relative speed times sqrt(mu / C), shared inversely to the stiffness.
    double deepest = 0, dR1 = 0, dR2 = 0;
    for (const Output& o : run.outputs) {
      if (o.overlap > deepest) {
        deepest = o.overlap;
        dR1 = o.dR1;
        dR2 = o.dR2;
      }
    }
    EXPECT_NEAR(deepest, (c.v1 - c.v2) * std::sqrt(mu / C), 1e-6);
    EXPECT_NEAR(dR1, deepest * c.C2 / (c.C1 + c.C2), 1e-6);
    EXPECT_NEAR(dR2, deepest * c.C1 / (c.C1 + c.C2), 1e-6);

    const double w1 = ((c.m1 - c.m2) * c.v1 + 2 * c.m2 * c.v2) / (c.m1 + c.m2);
    const double w2 = ((c.m2 - c.m1) * c.v2 + 2 * c.m1 * c.v1) / (c.m1 + c.m2);
    EXPECT_NEAR(P.VX(1), w1 * c.ux, 1e-8);
    EXPECT_NEAR(P.VY(1), w1 * c.uy, 1e-8);
    EXPECT_NEAR(P.VX(2), w2 * c.ux, 1e-8);
    EXPECT_NEAR(P.VY(2), w2 * c.uy, 1e-8);
  }
}

// The step of a run is the classic Runge-Kutta step in its documented order, bit for bit: a
// second model integrated here by that order from the same start agrees to the last bit, in
// and out of contact, under the mechanics with the most arithmetic.
TEST_F(CollisionModelTest, StepIsTheDocumentedRungeKuttaOrderBitForBit) {
  core::Program Q;
  CollisionModel R{Q};
  for (auto* model : {&M, &R}) {
    model->options = {Mechanics::Relativistic, RelativisticMasses::LongitudinalAndTransverse,
                      MassLoss::TwoCaps};
  }
  place(kBall1, kBall2);
  Q = P;
  R.m10 = M.m10, R.m20 = M.m20, R.D1 = M.D1, R.D2 = M.D2, R.C1 = M.C1, R.C2 = M.C2;
  R.setContactStiffness();
  R.start();

  const double dt = 5e-6;
  P.dt = Q.dt = dt;
  for (int step = 0; step < 60000; ++step) {  // 0.3 s: through the whole impact
    M.step();
    double Z0[13], K1[13], K2[13], K3[13], K4[13];
    for (int i = 1; i <= 12; ++i) Z0[i] = Q.Z(i);
    R.Diffur11();
    for (int i = 1; i <= 12; ++i) {
      K1[i] = dt * Q.DZ(i);
      Q.Z(i) = K1[i] / 2 + Z0[i];
    }
    R.Diffur11();
    for (int i = 1; i <= 12; ++i) {
      K2[i] = dt * Q.DZ(i);
      Q.Z(i) = K2[i] / 2 + Z0[i];
    }
    R.Diffur11();
    for (int i = 1; i <= 12; ++i) {
      K3[i] = dt * Q.DZ(i);
      Q.Z(i) = Z0[i] + K3[i];
    }
    R.Diffur11();
    for (int i = 1; i <= 12; ++i) K4[i] = dt * Q.DZ(i);
    for (int i = 1; i <= 12; ++i) Q.Z(i) = (K2[i] * 2 + K1[i] + K3[i] * 2 + K4[i]) / 6 + Z0[i];
    P.T = P.T + dt;
    Q.T = Q.T + dt;
    for (int i = 1; i <= 12; ++i)
      ASSERT_EQ(P.Z(i), Q.Z(i)) << "step " << step << ", Z(" << i << ")";
  }
  core::checkFp();
  EXPECT_EQ(M.contact, 1);
  EXPECT_LT(M.overlap(), 0);  // apart again
  EXPECT_EQ(M.FX12, R.FX12);
  EXPECT_EQ(M.m1Long, R.m1Long);
  EXPECT_EQ(M.Tc, R.Tc);
}

TEST_F(CollisionModelTest, RelativityWithRestMassesMovesAsClassicalMechanics) {
  place(kBall1, kBall2);
  runUntil(0.3);
  const double classical[] = {P.X(1), P.Y(1), P.X(2), P.Y(2), P.VX(1), P.VY(1), P.VX(2), P.VY(2)};

  M.options.mechanics = Mechanics::Relativistic;
  M.options.masses = RelativisticMasses::Rest;
  place(kBall1, kBall2);
  runUntil(0.3);
  const double relativistic[] = {P.X(1),  P.Y(1),  P.X(2),  P.Y(2),
                                 P.VX(1), P.VY(1), P.VX(2), P.VY(2)};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(relativistic[i], classical[i], 1e-10) << i;
}

TEST_F(CollisionModelTest, LongitudinalAndTransverseMassesKeepRelativisticMomentumAndEnergy) {
  M.options.mechanics = Mechanics::Relativistic;
  M.options.masses = RelativisticMasses::LongitudinalAndTransverse;
  place(kBall1, kBall2);
  // m0 V / sqrt(1 - V^2/Vs^2) and m0 Vs^2 (1 / sqrt(1 - V^2/Vs^2) - 1) with Vs = 20.
  const double k1 = std::sqrt(1 - 1.0 / 400), k2 = std::sqrt(1 - 100.0 / 400);
  const double p0 = std::hypot(1 / k1, 10 / k2);
  const double E0 = 400 * (1 / k1 - 1) + 400 * (1 / k2 - 1);
  EXPECT_NEAR(M.momentum(true), p0, 1e-12);
  EXPECT_NEAR(M.energy(true), E0, 1e-10);
  runUntil(0.3);
  EXPECT_LT(M.overlap(), 0);
  M.measureSpeeds();
  EXPECT_NEAR(M.momentum(true), p0, 1e-9);
  EXPECT_NEAR(M.energy(true), E0, 1e-6);
}

// A ball of mass 1 and speed V along direction theta pushed by a contact force of 20 N along
// or across its velocity: longitudinal mass m0 / k^3, transverse mass m0 / k.
TEST_F(CollisionModelTest, ForceAlongTheVelocityMovesTheLongitudinalMass) {
  struct Case {
    const char* name;
    double theta;  // direction of ball 2's velocity
    bool along;    // force along the velocity (else across it)
  };
  const Case cases[] = {
      {"along x, pushed along", 0, true},
      {"at 45 degrees, pushed along", kPi / 4, true},
      {"at 30 degrees, pushed across", kPi / 6, false},
      {"at 120 degrees, pushed along", 2 * kPi / 3, true},
      {"at 200 degrees, pushed across", 200 * kPi / 180, false},
  };
  M.options.mechanics = Mechanics::Relativistic;
  M.options.masses = RelativisticMasses::LongitudinalAndTransverse;
  const double V = 12, k = std::sqrt(1 - V * V / 400);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ball 1 at rest, ball 2 overlapping it by 0.1 m, on the side the force must push it to.
    const double push = c.along ? c.theta : c.theta + kPi / 2;
    place({1, 1, 400, 0, 0, 0, 0}, {1, 1, 400, 0.9 * std::cos(push), 0.9 * std::sin(push),
                                    V * std::cos(c.theta), V * std::sin(c.theta)});
    P.Tstage = 0;
    M.Diffur11();
    core::checkFp();
    EXPECT_NEAR(M.F12, 20, 1e-9);
    const double a = 20 * (c.along ? k * k * k : k);
    EXPECT_NEAR(P.DZ(8), a * std::cos(push), 1e-9);
    EXPECT_NEAR(P.DZ(10), a * std::sin(push), 1e-9);
    // Ball 1 is at rest: both its masses are the rest mass.
    EXPECT_NEAR(P.DZ(7), -20 * std::cos(push), 1e-9);
    EXPECT_NEAR(P.DZ(9), -20 * std::sin(push), 1e-9);
    EXPECT_NEAR(M.m2Long, 1 / (k * k * k), 1e-12);
    EXPECT_NEAR(M.m2Perp, 1 / k, 1e-12);
  }
}

TEST_F(CollisionModelTest, TransverseMassSlowsEveryComponentAlike) {
  M.options.mechanics = Mechanics::Relativistic;
  M.options.masses = RelativisticMasses::Transverse;
  const double V = 16, k = std::sqrt(1 - V * V / 400);  // k = 0.6
  place({1, 1, 400, 0, 0, 0, 0}, {2, 1, 400, 0.9 * std::cos(1.0), 0.9 * std::sin(1.0), 0, V});
  M.Diffur11();
  EXPECT_NEAR(P.DZ(8), 20 * std::cos(1.0) * k / 2, 1e-9);
  EXPECT_NEAR(P.DZ(10), 20 * std::sin(1.0) * k / 2, 1e-9);
  // Shown as mass times acceleration: the force itself.
  EXPECT_NEAR(M.FX12, 20 * std::cos(1.0), 1e-9);
  EXPECT_NEAR(M.FY12, 20 * std::sin(1.0), 1e-9);
  EXPECT_NEAR(M.m2Long / M.m20, 1 / k, 1e-12);
}

TEST_F(CollisionModelTest, FlattenedCapsTakeTheirVolumeFromTheMass) {
  // Overlap 0.1 m of two unit balls; with C1 = 100 and C2 = 300 ball 1 is flattened by 0.075,
  // ball 2 by 0.025. Cap of height h of a ball of diameter 1: h^2 pi (1/2 - h/3), over pi/6.
  auto share = [](double h) { return h * h * (0.5 - h / 3) * 6; };
  struct Case {
    MassLoss loss;
    double caps;
  };
  for (const Case c :
       {Case{MassLoss::None, 0}, Case{MassLoss::Cap, 1}, Case{MassLoss::TwoCaps, 2}}) {
    SCOPED_TRACE(c.caps);
    M.options.loss = c.loss;
    place({1, 1, 100, 0, 0, 0, 0}, {2, 1, 300, 0.9, 0, 0, 0});
    M.Diffur11();
    EXPECT_NEAR(M.dR1, 0.075, 1e-12);
    EXPECT_NEAR(M.dR2, 0.025, 1e-12);
    const double f1 = 1 - c.caps * share(0.075), f2 = 1 - c.caps * share(0.025);
    EXPECT_NEAR(M.m1Long / M.m10, f1, 1e-12);
    EXPECT_NEAR(M.m2Perp / M.m20, f2, 1e-12);
    // F = 0.1 * 75 N pushes ball 1 to -x and ball 2 to +x.
    EXPECT_NEAR(P.DZ(7), -7.5 / f1, 1e-9);
    EXPECT_NEAR(P.DZ(8), 7.5 / (2 * f2), 1e-9);
  }
}

TEST_F(CollisionModelTest, BallsThatNeverMeetMoveUniformlyWithoutForce) {
  // Side by side 1.5 m apart, both moving along x.
  place({1, 1, 400, 0, 0, 2, 0}, {1, 1, 400, 0, 1.5, 3, 0});
  M.dR1 = 0.25;  // left by an earlier contact: kept while apart
  runUntil(0.5, 1e-4);
  EXPECT_EQ(M.contact, 0);
  EXPECT_EQ(M.Tc, 0);
  EXPECT_NEAR(P.X(1), 1, 1e-12);
  EXPECT_NEAR(P.X(2), 1.5, 1e-12);
  EXPECT_EQ(P.Y(2), 1.5);
  EXPECT_EQ(M.F12, 0);
  EXPECT_EQ(M.FX21, 0);
  EXPECT_EQ(M.FY12, 0);
  EXPECT_NEAR(M.overlap(), 1 - std::hypot(0.5, 1.5), 1e-12);
  EXPECT_EQ(M.dR1, 0.25);
  EXPECT_DOUBLE_EQ(M.m1Long / M.m10, 1);
}

TEST_F(CollisionModelTest, TouchingExactlyIsAContactWithoutForce) {
  place({1, 1, 400, 0, 0, 0, 0}, {1, 1, 400, 0, 1, 0, 0});
  P.T = 0.25;
  M.Diffur11();
  EXPECT_EQ(M.contact, 1);
  EXPECT_EQ(M.Tc, 0.25);
  EXPECT_EQ(M.F12, 0);
  EXPECT_EQ(M.dR1, 0);
  EXPECT_NEAR(M.QF12, kPi / 2, 1e-13);
  EXPECT_NEAR(M.QF21, 3 * kPi / 2, 1e-13);
}

TEST_F(CollisionModelTest, ASpeedNotBelowVsHasNoLorentzRoot) {
  struct Case {
    double vx, vy;
    bool fails;
  };
  const Case cases[] = {{0, 20, true}, {12, 16, true}, {-25, 0, true}, {0, 19.999, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vx);
    P.VX(2) = c.vx;
    P.VY(2) = c.vy;
    core::clearFpFlags();
    if (c.fails) {
      EXPECT_THROW(M.measureSpeeds(), core::Failure);
    } else {
      EXPECT_NO_THROW(M.measureSpeeds());
    }
  }
}

TEST_F(CollisionModelTest, RelativisticContactAtTheSpeedOfTheSignalFails) {
  struct Case {
    RelativisticMasses masses;
    double speed;
  };
  // At Vs the masses become infinite; past it even the rest-mass variant has no Lorentz root.
  const Case cases[] = {{RelativisticMasses::Rest, 21},
                        {RelativisticMasses::Transverse, 20},
                        {RelativisticMasses::LongitudinalAndTransverse, 20}};
  M.options.mechanics = Mechanics::Relativistic;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    M.options.masses = c.masses;
    place({1, 1, 400, 0, 0, 0, 0}, {1, 1, 400, 0.9, 0, 0, 19});
    P.Z(10) = c.speed;  // sped up by the time of the evaluation
    core::clearFpFlags();
    M.Diffur11();
    EXPECT_THROW(core::checkFp(), core::Failure);
  }
}

TEST_F(CollisionModelTest, TrajectoryStoreEndsTheRunOncePastItsLimit) {
  place(kBall1, kBall2);
  EXPECT_EQ(M.NP, 0);
  EXPECT_DOUBLE_EQ(M.centres(0).x1, -0.8071 / 0.25);
  EXPECT_DOUBLE_EQ(M.centres(0).y2, -1.7071 / 0.25);
  for (int k = 1; k <= 8998; ++k) M.storeCentres();
  EXPECT_FALSE(M.storeFull());
  EXPECT_TRUE(M.afterStep());
  M.storeCentres();
  EXPECT_EQ(M.NP, 8999);
  EXPECT_TRUE(M.storeFull());
  EXPECT_FALSE(M.afterStep());
  // One more point would still fit, but none beyond 9000.
  M.storeCentres();
  EXPECT_THROW(M.storeCentres(), core::Failure);
  EXPECT_EQ(M.NP, 9000);

  // A fresh start empties it.
  place(kBall1, kBall2);
  EXPECT_EQ(M.NP, 0);
  EXPECT_FALSE(M.storeFull());
}

}  // namespace
