#include "doppler/transforms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "core/failure.h"

namespace {

using doppler::Body;
using doppler::Formula;
using doppler::Retardation;
using doppler::Shown;
using doppler::TimeMatching;
using doppler::TransformInput;
using doppler::TransformOptions;

// Keeps what the calculation shows, and refuses what a box would refuse.
class Recorder : public doppler::TransformDisplay {
 public:
  void show(Shown what, double v) override { values[what] = core::checkedValue(v); }
  void drawBodies(doppler::Frame frame, const Body&, const Body&) override {
    core::checkFp();
    frames.push_back(frame);
  }
  bool has(Shown what) const { return values.count(what) != 0; }
  double operator[](Shown what) const { return values.at(what); }

  std::map<Shown, double> values;
  std::vector<doppler::Frame> frames;
};

class TransformsTest : public ::testing::Test {
 protected:
  TransformsTest() { P.setShortPi(); }

  // The window's reading: VXiso into the Program, the working Vs starts as the typed one.
  Recorder calculate(const TransformInput& in, const TransformOptions& opt, double VXiso) {
    P.VXiso = VXiso;
    P.Vs = in.Vs0;
    core::clearFpFlags();
    Recorder r;
    doppler::calculateTransforms(P, in, opt, r);
    return r;
  }

  static TransformOptions plain(Formula f) {
    TransformOptions o;
    o.formula = f;
    o.retardation = Retardation::None;
    o.matching = TimeMatching::None;
    return o;
  }

  core::Program P;
};

// Receiver and source in general position, at taso = 0.5 with Vs = 20.
const TransformInput kGeneral{{6, 6, 16, 3}, {1, 2, 12, -4}, 0.5, 20};
// The window's defaults.
const TransformInput kDefaults{{6, 6, 16, 0}, {1, 1, 12, 0}, 0, 20};

TEST_F(TransformsTest, LorentzTransformOfPositionsTimesAndVelocities) {
  // VXiso = 8: k = sqrt(0.84); x' = (x - V t) / k, t' = (t - V x / Vs^2) / k and the
  // relativistic addition of velocities, worked out by hand.
  const Recorder r = calculate(kGeneral, plain(Formula::Relativistic), 8);
  EXPECT_NEAR(r[Shown::LorentzRoot], 0.916515139, 1e-9);
  EXPECT_NEAR(r[Shown::X1Lorentz], 2.182178902, 1e-9);
  EXPECT_NEAR(r[Shown::X2Lorentz], -3.273268354, 1e-9);
  EXPECT_DOUBLE_EQ(r[Shown::T1iso], 0.414613);  // cut, not rounded, from 0.4146139914
  EXPECT_DOUBLE_EQ(r[Shown::T2iso], 0.523722);
  EXPECT_DOUBLE_EQ(r[Shown::DtIso], -0.109108);  // -0.10910894...
  EXPECT_NEAR(r[Shown::VX1iso], 8 / 0.68, 1e-12);
  EXPECT_NEAR(r[Shown::VY1iso], 3 * 0.916515139 / 0.68, 1e-8);
  EXPECT_NEAR(r[Shown::VX2iso], 4 / 0.76, 1e-12);
  EXPECT_NEAR(r[Shown::VY2iso], -4 * 0.916515139 / 0.76, 1e-8);
  EXPECT_EQ(r[Shown::Y1iso], 6);
  EXPECT_EQ(r[Shown::Y2iso], 2);
  // The Lorentz times stay in the shared T1, T2 when nothing solves a retardation after.
  EXPECT_NEAR(P.T1, 0.4146139914, 1e-9);
  EXPECT_NEAR(P.T2, 0.5237229366, 1e-9);
}

TEST_F(TransformsTest, SourceRetardedInTheAbsoluteFrameKeepsTasoForItsPosition) {
  // Defaults with VXiso = 5: the source is moved back by dT = 0.7346191 s to x = 1 - 12 dT.
  // Its time transforms as the emission event's, the very time the retardation in the moving
  // frame finds for the same signal; its position is taken at taso like the receiver's.
  TransformOptions o;
  o.retardation = Retardation::InAso;
  o.matching = TimeMatching::None;
  const Recorder inAso = calculate(kDefaults, o, 5);
  const double k = std::sqrt(1 - 0.0625), dT = (120 + std::sqrt(65600.0)) / 512;
  EXPECT_NEAR(inAso[Shown::X2Lorentz], (1 - 12 * dT) / k, 1e-9);
  EXPECT_NEAR(P.T2, (-dT - 5 * (1 - 12 * dT) / 400) / k, 1e-9);

  const Recorder inIso = calculate(kDefaults, TransformOptions{}, 5);
  EXPECT_NEAR(inIso[Shown::T2Retarded], (-dT - 5 * (1 - 12 * dT) / 400) / k, 1e-9);
}

TEST_F(TransformsTest, AnglesAndTheirRanges) {
  // Receiver below and left of the source: the line of sight points at 225 degrees. The
  // absolute-frame angles stay as AngleRad gives them, the moving-frame ones are brought to
  // (-180, 180] for the line of sight and measured from there.
  const Recorder r =
      calculate({{0, 0, 16, 0}, {5, 5, 12, 0}, 0, 20}, plain(Formula::Relativistic), 0);
  EXPECT_NEAR(r[Shown::Q3aso], 225, 1e-6);
  EXPECT_NEAR(r[Shown::Q1aso], -225, 1e-6);
  EXPECT_NEAR(r[Shown::Q3iso], -135, 1e-6);
  EXPECT_NEAR(r[Shown::Q1iso], 135, 1e-6);
  EXPECT_NEAR(r[Shown::Q2iso], 135, 1e-6);
  EXPECT_NEAR(r[Shown::Q12iso], 135, 1e-6);
}

TEST_F(TransformsTest, TimeMatchingPutsEachBodyOnItsOwnWorldLine) {
  // Expected: the absolute-frame event on each body's track whose moving-frame time is the
  // chosen one, Lorentz-transformed (solved by hand for VXiso = 8).
  struct Case {
    TimeMatching matching;
    double x1, y1, t1, x2, y2, t2;
  };
  const Case cases[] = {
      {TimeMatching::ToSource, 3.46581355081, 6.44117647059, 0.523722, -3.27326835354, 2, 0.523722},
      {TimeMatching::ToReceiver, 2.18217890236, 6, 0.414613, -3.84752595942, 2.52631578947,
       0.414613},
      {TimeMatching::ToOrigin, -2.69563276174, 4.32352941176, 0, -6.02970486178, 4.52631578947, 0},
      {TimeMatching::None, 2.18217890236, 6, 0.414613, -3.27326835354, 2, 0.523722},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.matching));
    TransformOptions o = plain(Formula::Relativistic);
    o.matching = c.matching;
    const Recorder r = calculate(kGeneral, o, 8);
    EXPECT_NEAR(r[Shown::X1Matched], c.x1, 1e-9);
    EXPECT_NEAR(r[Shown::Y1Matched], c.y1, 1e-9);
    EXPECT_NEAR(r[Shown::X2Matched], c.x2, 1e-9);
    EXPECT_NEAR(r[Shown::Y2Matched], c.y2, 1e-9);
    EXPECT_DOUBLE_EQ(r[Shown::T1Matched], c.t1);
    EXPECT_DOUBLE_EQ(r[Shown::T2Matched], c.t2);
    // Without retardation the final state is the matched one.
    EXPECT_EQ(r[Shown::X1iso], r[Shown::X1Matched]);
    EXPECT_EQ(r[Shown::X2iso], r[Shown::X2Matched]);
  }
}

TEST_F(TransformsTest, DopplerRatioOfSimpleMotions) {
  struct Case {
    const char* what;
    Formula formula;
    Body receiver, source;
    double taso, VXiso, ratio;
  };
  const Case cases[] = {
      // Galilean: (1 - 4/20) / (1 - 10/20); the positions shift by VXiso * taso.
      {"classical, both along the line",
       Formula::Classical,
       {10, 0, 8, 0},
       {0, 0, 14, 0},
       2,
       4,
       1.6},
      {"classical, receiver running away",
       Formula::Classical,
       {10, 0, 5, 0},
       {0, 0, 0, 0},
       0,
       0,
       0.75},
      // sqrt((1 + b) / (1 - b)) with b = 0.6, in the source's frame and in the moving frames.
      {"relativistic, approaching source",
       Formula::Relativistic,
       {10, 0, 0, 0},
       {0, 0, 12, 0},
       0,
       0,
       2},
      {"relativistic, seen from the source",
       Formula::Relativistic,
       {10, 0, 0, 0},
       {0, 0, 12, 0},
       0,
       12,
       2},
      {"relativistic, seen from a frame running back",
       Formula::Relativistic,
       {10, 0, 0, 0},
       {0, 0, 12, 0},
       0,
       -5,
       2},
      // Source moving across the line of sight: only its slow clock, sqrt(1 - 0.36).
      {"relativistic, transverse", Formula::Relativistic, {0, 10, 0, 0}, {0, 0, 12, 0}, 0, 0, 0.8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Recorder r = calculate({c.receiver, c.source, c.taso, 20}, plain(c.formula), c.VXiso);
    EXPECT_NEAR(r[Shown::Ratio], c.ratio, 1e-8);
  }
  const Recorder shifted =
      calculate({{10, 0, 8, 0}, {0, 0, 14, 0}, 2, 20}, plain(Formula::Classical), 4);
  EXPECT_EQ(shifted[Shown::X1iso], 2);
  EXPECT_EQ(shifted[Shown::X2iso], -8);
}

TEST_F(TransformsTest, RelativisticRatioIsTheSameInEveryMovingFrame) {
  // The receiver's event, the source brought to its time and the emission event found in
  // the moving frame are the same events in every frame, so nu / nu0 cannot depend on VXiso.
  const TransformOptions o;  // Lorentz, retardation in the moving frame, to the receiver's time
  const double atRest = calculate(kGeneral, o, 0)[Shown::Ratio];
  for (double VXiso : {-15.0, -8.0, 5.0, 12.0, 19.5}) {
    SCOPED_TRACE(VXiso);
    EXPECT_NEAR(calculate(kGeneral, o, VXiso)[Shown::Ratio], atRest, 1e-8);
  }
}

TEST_F(TransformsTest, GalileanRetardationTimeIsAbsoluteWhenTheMediumRests) {
  // Time is the same in both frames, so the source is moved back by the absolute-frame time
  // of 0.7346191 s ((120 + sqrt(65600)) / 512) whatever VXiso; with VXiso = -8 the source
  // moves exactly at the nominal Vs in the moving frame, which must not matter.
  TransformOptions o;
  o.formula = Formula::Classical;
  for (double VXiso : {-8.0, 0.0, 5.0, 12.0}) {
    SCOPED_TRACE(VXiso);
    const Recorder r = calculate(kDefaults, o, VXiso);
    EXPECT_NEAR(r[Shown::RetardTime], 0.7346190810, 1e-9);
    EXPECT_NEAR(r[Shown::T2Retarded], -0.7346190810, 1e-9);
    // The signal leaves the retarded source towards the receiver at Vs0 in the absolute frame.
    const double a = std::atan2(5, 5 + 12 * 0.7346190810);
    EXPECT_NEAR(r[Shown::SignalSpeed], std::hypot(20 * std::cos(a) - VXiso, 20 * std::sin(a)),
                1e-8);
    EXPECT_NEAR(P.X(2), 1 - 12 * 0.7346190810, 1e-8);
    EXPECT_EQ(P.Y(2), 1);
  }
}

TEST_F(TransformsTest, SharedStateLeftByTheDefaultCalculation) {
  calculate(kDefaults, TransformOptions{}, 0);
  // The last retardation solved: (B -+ s) / 2Q with Q = -256, B = -120, s = sqrt(65600).
  EXPECT_NEAR(P.T1, 0.7346190810, 1e-9);
  EXPECT_NEAR(P.T2, -0.2658690810, 1e-9);
  EXPECT_EQ(P.Vs, 20);
}

TEST_F(TransformsTest, FailuresStopWhereTheyHappen) {
  // VXiso = Vs: k = 0 is shown, the times that divide by it are not.
  {
    Recorder r;
    P.VXiso = 20;
    P.Vs = 20;
    core::clearFpFlags();
    EXPECT_THROW(doppler::calculateTransforms(P, kDefaults, TransformOptions{}, r), core::Failure);
    EXPECT_EQ(r[Shown::LorentzRoot], 0);
    EXPECT_EQ(r[Shown::T1iso], 0);  // only the 0 every calculation starts with
    EXPECT_FALSE(r.has(Shown::X1iso));
  }
  // A receiver as fast as the signal keeps that speed in a moving frame; the relativistic
  // ratio then divides by zero after everything else is shown and drawn.
  {
    Recorder r;
    P.VXiso = 8;
    P.Vs = 20;
    core::clearFpFlags();
    const TransformInput in{{10, 0, 12, 16}, {0, 0, 0, 0}, 0, 20};
    EXPECT_THROW(doppler::calculateTransforms(P, in, plain(Formula::Relativistic), r),
                 core::Failure);
    EXPECT_NEAR(r[Shown::V1iso], 20, 1e-12);
    EXPECT_EQ(r.frames, std::vector<doppler::Frame>{doppler::Frame::Iso});
    EXPECT_FALSE(r.has(Shown::Ratio));
  }
}

}  // namespace
