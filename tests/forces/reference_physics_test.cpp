// The reference tests measured precisely: Mercury's scenario run to its first return to
// aphelion under the laws whose turning of the perihelion is known, with the aphelion found
// between the steps (the window's own analysis samples it at the steps, which needs years of
// model time to beat its resolution).

#include <gtest/gtest.h>

#include <cmath>

#include "core/run.h"
#include "forces/laws.h"
#include "forces/loop.h"
#include "forces/reference_tests.h"

namespace {

constexpr double kCentury = 100 * 365.25 * 86400;
constexpr double kArcsecPerRadian = 180 / M_PI * 3600;

// The run of a test's scenario without its window, to the first aphelion of body 2 about
// body 1 after the start.
class ToAphelion : public core::Experiment {
 public:
  ToAphelion(core::Program& P, forces::Loop& loop) : P(P), loop_(loop) {}

  int stateSize() const override { return forces::kStateSize; }
  void Diffur11() override { loop_.Diffur11(); }
  void step(core::Program&, int) override { loop_.step(); }

  AfterStep afterStep() override {
    const double x = P.X(2) - P.X(1), y = P.Y(2) - P.Y(1);
    r_[0] = r_[1];
    r_[1] = r_[2];
    r_[2] = std::hypot(x, y);
    angle_[0] = angle_[1];
    angle_[1] = angle_[2];
    angle_[2] = std::atan2(y, x);
    ++steps_;
    if (steps_ < 3 || !(r_[1] > r_[0] && r_[1] >= r_[2])) return AfterStep::Continue;
    // The parabola through the last three distances has its top `s` steps after the middle
    // one; the direction and the time there follow.
    const double s = (r_[0] - r_[2]) / (2 * (r_[0] - 2 * r_[1] + r_[2]));
    aphelionAngle = angle_[1] + s * (angle_[2] - angle_[0]) / 2;
    aphelionTime = P.T + s * P.dt;  // the middle distance is that of the time before this step
    return AfterStep::End;
  }

  void outputCycle() override {}
  bool windowGone() const override { return false; }
  core::Message failureMessage() const override { return {"Ошибка решения", "Vornel"}; }
  std::optional<core::Message> noWindowMessage() const override { return std::nullopt; }

  double aphelionAngle = 0, aphelionTime = 0;

 private:
  core::Program& P;
  forces::Loop& loop_;
  double r_[3] = {}, angle_[3] = {};
  int steps_ = 0;
};

class Host : public core::RunHost {
 public:
  bool yield() override { return true; }
  void message(const core::Message& m) override { ADD_FAILURE() << m.text; }
};

// The turning of Mercury's perihelion under `law`, in angular seconds per century, from its
// first orbit: Mercury starts at aphelion on the x axis (its velocity across the line to the
// Sun), so the direction of its next aphelion is the turning of one orbit.
double mercuryTurning(int law) {
  forces::HeadlessTest test(forces::ReferenceTest::Mercury, law, 1000000);
  ToAphelion run(test.P, test.loop);
  Host host;
  core::runLoop(test.P, host, run);
  // One orbit is about 88 days.
  EXPECT_NEAR(run.aphelionTime / 86400, 87.97, 0.05);
  return run.aphelionAngle * kArcsecPerRadian * kCentury / run.aphelionTime;
}

// Known value: the relativistic turning of Mercury's perihelion is 42.98″ per century
// (6πGM / (c²a(1 − e²)) per orbit), what the post-Newtonian two-body law and the exact
// Schwarzschild motion both give for a planet of Mercury's small mass.
TEST(MercuryTest, PerihelionTurnsByTheKnownAmountUnderRelativisticLaws) {
  EXPECT_NEAR(mercuryTurning(forces::kPostNewton2), 42.98, 0.25);
  EXPECT_NEAR(mercuryTurning(forces::kSchwarzschild), 42.98, 0.25);
  EXPECT_NEAR(mercuryTurning(forces::kPostNewton1), 42.98, 0.25);
}

// Newton's law alone closes the orbit: the perihelion stands still.
TEST(MercuryTest, PerihelionStandsUnderNewton) {
  EXPECT_NEAR(mercuryTurning(forces::kNewton), 0, 0.05);
}

}  // namespace
