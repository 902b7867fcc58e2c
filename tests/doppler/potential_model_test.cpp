#include "doppler/potential_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "core/failure.h"
#include "core/tr.h"
#include "doppler/frequency_graph.h"
#include "doppler/report.h"

namespace {

using namespace doppler;

// A run host that lets every step through, or presses Stop so that the next run makes n steps.
class Host : public core::RunHost {
 public:
  explicit Host(core::Program& P) : P_(P) {}
  void stopAfter(int n) { stopAfter_ = n; }
  void runStarting() override {
    yields_ = 0;
    if (stopAfter_ == 1) P_.StopFlag = 1;
  }
  bool yield() override {
    if (++yields_ == stopAfter_ - 1) P_.StopFlag = 1;
    return true;
  }
  void message(const core::Message&) override {}

 private:
  core::Program& P_;
  int stopAfter_ = 0;
  int yields_ = 0;
};

// A view that counts what the run shows and answers the questions from a queue (No when empty).
class View : public PotentialView {
 public:
  void showBoundary(int) override { ++boundaries; }
  void showFrequencies(int) override {}
  bool askContinue() override {
    ++questions;
    if (answers.empty()) return false;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  void outputCycle() override { ++outputs; }
  bool windowGone() const override { return false; }

  int boundaries = 0, questions = 0, outputs = 0;
  std::deque<bool> answers;
};

// The bodies and the source of a run; the defaults are the window's.
struct Experiment {
  double X1 = 150, Y1 = 50, VX1 = 6, VY1 = 0;
  double X2 = 0, Y2 = 0, VX2 = 12, VY2 = 0;
  double K = 100, m1 = 1, m20 = 2, dm2 = 2, v0 = 0.5;
  double dt = 1e-4;
  int NC0 = 20;
  SourceLaw law = SourceLaw::Newton;
  bool realRetardation = false;
  bool fromSource = false;
  bool kT1 = false, kT2 = false;
};

class PotentialModelTest : public ::testing::Test {
 protected:
  PotentialModelTest() {
    P.setSharedConstants();
    P.Vs = 20;
    P.Vs2 = 400;
    P.ML = 15;
    P.MT = 1.25;
    P.Mv = 0.1;
    P.MF = 0.05;
  }

  // Start as the window does once it has read its boxes.
  void start(const Experiment& s) {
    P.X(1) = s.X1;
    P.Y(1) = s.Y1;
    P.VX(1) = s.VX1;
    P.VY(1) = s.VY1;
    P.X(2) = s.X2;
    P.Y(2) = s.Y2;
    P.VX(2) = s.VX2;
    P.VY(2) = s.VY2;
    m.K = s.K;
    m.m1 = s.m1;
    m.m20 = s.m20;
    m.dm2 = s.dm2;
    m.v0 = s.v0;
    P.dt = s.dt;
    P.NC0 = s.NC0;
    P.T = 0;
    P.T2 = 0;
    m.options.realRetardation = s.realRetardation;
    m.options.fromSource = s.fromSource;
    core::clearFpFlags();
    m.start(s.law, s.realRetardation, s.kT1, s.kT2);
  }

  RunEnd run() { return runPotential(P, m, host, view); }

  // Start and run to the last record.
  void runThrough(const Experiment& s) {
    start(s);
    ASSERT_EQ(run(), RunEnd::Ended);
    ASSERT_EQ(m.boundaries, kMaxBoundaries);
  }

  core::Program P;
  PotentialModel m{P};
  Host host{P};
  View view;
};

// Both bodies at rest: the field follows the source's strength exactly, every maximum of it is
// a boundary, and both the observed and the calculated frequency are the source's.
TEST_F(PotentialModelTest, BothBodiesAtRestGiveTheSourceFrequency) {
  Experiment s;
  s.VX1 = 0;
  s.VX2 = 0;
  runThrough(s);
  const PeriodRecords& r = m.records;
  // sin(pi t) is largest at t = 0.5 s, 2.5 s, ...; the field is seen falling one step later.
  EXPECT_GT(r.Tk1(1), 0.5);
  EXPECT_LE(r.Tk1(1), 0.5 + 2 * s.dt);
  for (int k = 1; k < kMaxBoundaries; ++k) {
    m.periodFrequencies(k);
    EXPECT_EQ(r.vn(k), 0.5) << k;
    EXPECT_EQ(r.vk(k), 0.5) << k;
    EXPECT_EQ(r.vsr(k), 0.5) << k;
    // The boundaries stand on the grid of steps: a period is 2 s to within one step.
    EXPECT_NEAR(1 / r.vobs(k), 2, s.dt * 1.000001) << k;
  }
  EXPECT_EQ(view.boundaries, kMaxBoundaries);
}

// A source or a receiver moving straight along the line of view, far enough away that the
// changing distance does not shift the maxima: the observed frequency is the classical
// Doppler frequency to within the detection error (a boundary is found up to one step late,
// so a period is known to within one step), and the calculated one is that frequency.
TEST_F(PotentialModelTest, ReceivedFrequencyFollowsTheClassicalDopplerFormula) {
  struct Case {
    const char* name;
    double VX1, VX2;
    bool fromSource;
    double expected;  // v0 (1 - V1/Vs) / (1 - V2/Vs), signed speeds along the line of view
  };
  const double v0 = 0.5, Vs = 20;
  const Case cases[] = {
      {"approaching source", 0, 5, true, v0 / (1 - 5 / Vs)},
      {"receding source", 0, -5, true, v0 / (1 + 5 / Vs)},
      {"receding receiver", 5, 0, false, v0 * (1 - 5 / Vs)},
      {"approaching receiver", -5, 0, false, v0 * (1 + 5 / Vs)},
  };
  for (const Case& c : cases) {
    Experiment s;
    s.X1 = 1e5;
    s.Y1 = 0;
    s.VX1 = c.VX1;
    s.VX2 = c.VX2;
    s.dt = 1e-3;
    s.realRetardation = true;
    s.fromSource = c.fromSource;
    runThrough(s);
    const PeriodRecords& r = m.records;
    for (int k = 1; k < kMaxBoundaries; ++k) {
      m.periodFrequencies(k);
      EXPECT_NEAR(1 / r.vobs(k), 1 / c.expected, s.dt * 1.000001) << c.name << ", period " << k;
      EXPECT_NEAR(r.vsr(k), c.expected, 1e-12) << c.name << ", period " << k;
    }
  }
}

// With the receiver's clock factor every reception time is multiplied by kT1, so the observed
// frequencies grow by 1 / kT1; with the source's, the calculated frequencies use v0 / kT2 while
// the source keeps its frequency.
TEST_F(PotentialModelTest, ClockFactorsScaleObservedAndCalculatedFrequencies) {
  Experiment plain;
  runThrough(plain);
  const PeriodRecords base = m.records;

  Experiment withKT1 = plain;
  withKT1.kT1 = true;
  runThrough(withKT1);
  const double kT1 = std::sqrt(1 - 0.3 * 0.3);  // receiver at 6 m/s, Vs = 20 m/s
  EXPECT_NEAR(m.kT1, kT1, 1e-15);
  for (int k = 1; k < kMaxBoundaries; ++k) {
    EXPECT_NEAR(m.records.vobs(k), base.vobs(k) / kT1, 1e-12 * base.vobs(k)) << k;
  }

  Experiment withKT2 = plain;
  withKT2.kT2 = true;
  runThrough(withKT2);
  const double kT2 = std::sqrt(1 - 0.6 * 0.6);  // source at 12 m/s
  EXPECT_NEAR(m.v0, 0.5 / kT2, 1e-15);
  for (int k = 1; k < kMaxBoundaries; ++k) {
    EXPECT_EQ(m.records.vobs(k), base.vobs(k)) << k;
    EXPECT_NEAR(m.records.vsr(k), base.vsr(k) / kT2, 1e-12 * base.vsr(k)) << k;
  }
}

// Continue after the last record makes one step at a time; a maximum passed in those steps is
// not recorded beyond the records, and nothing fails.
TEST_F(PotentialModelTest, NoRecordBeyondTheLastAlsoAfterContinue) {
  Experiment s;
  s.VX1 = 0;
  s.VX2 = 0;
  s.dt = 0.01;  // a period of 200 steps
  runThrough(s);
  const PeriodRecords full = m.records;
  // Two more periods' worth of Continue presses.
  for (int press = 0; press < 400; ++press) {
    const double T = P.T;
    P.StopFlag = 0;
    ASSERT_NO_THROW(run()) << press;
    ASSERT_NEAR(P.T, T + s.dt, 1e-9) << press;
  }
  EXPECT_EQ(m.boundaries, kMaxBoundaries);
  EXPECT_EQ(m.records.Tk1(kMaxBoundaries), full.Tk1(kMaxBoundaries));
  EXPECT_EQ(view.boundaries, kMaxBoundaries);
}

// Not running through: a question after each boundary; No ends the run after the output
// cycle of that step. Output cycles come every NC0 steps, after every step with NC0 below 1,
// and at the next step when Continue brings an NC0 smaller than the steps already counted.
TEST_F(PotentialModelTest, QuestionAndOutputCycles) {
  Experiment s;
  start(s);
  m.options.autoRun = false;
  view.answers = {true, false};
  host.stopAfter(0);
  EXPECT_EQ(run(), RunEnd::Ended);
  EXPECT_EQ(m.boundaries, 2);
  EXPECT_EQ(view.questions, 2);
  EXPECT_EQ(P.NC, 0);
  EXPECT_EQ(P.StopFlag, 1);

  // Stopped after 15 steps of a cycle of 20, continued with 10 per cycle.
  start(s);
  host.stopAfter(15);
  view.outputs = 0;
  run();
  EXPECT_EQ(P.NC, 15);
  EXPECT_EQ(view.outputs, 0);
  P.NC0 = 10;
  host.stopAfter(1);
  run();
  EXPECT_EQ(view.outputs, 1);

  s.NC0 = 0;
  start(s);
  host.stopAfter(5);
  view.outputs = 0;
  run();
  EXPECT_EQ(view.outputs, 5);
}

}  // namespace

namespace {

// A field that starts out falling has passed no maximum: with a negative coupling constant the
// field is largest where the source is weakest, at t = 1.5 s, 3.5 s, ...
TEST_F(PotentialModelTest, FirstBoundaryIsTheFirstMaximum) {
  Experiment s;
  s.VX1 = 0;
  s.VX2 = 0;
  s.K = -100;
  runThrough(s);
  EXPECT_GT(m.records.Tk1(1), 1.5);
  EXPECT_LE(m.records.Tk1(1), 1.5 + 2 * s.dt);
}

// What the report writes, in order.
struct Written {
  double x, y;
  std::string text;
};

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t br = text.find("\r\n", start);
    out.push_back(text.substr(start, br - start));
    if (br == std::string::npos) return out;
    start = br + 2;
  }
}

class ReportAndGraphTest : public ::testing::Test {
 protected:
  ReportAndGraphTest() {
    P.setSharedConstants();
    P.Vs = 20;
    m.v0 = 0.5;
    m.law = 1;
    write = [this](double x, double y, const std::string& t) { written.push_back({x, y, t}); };
  }

  // Three boundaries two seconds apart, bodies at rest, everything along the x axis.
  void threeBoundaries() {
    m.boundaries = 3;
    for (int k = 1; k <= 3; ++k) {
      m.records.Tk1(k) = 0.5 + 2 * (k - 1);
      m.records.Tn2(k) = 0.4 + 2 * (k - 1);
      m.records.Xn2(k) = 10;
      m.records.Xk1(k) = 1.25;
    }
  }

  core::Program P;
  PotentialModel m{P};
  std::vector<Written> written;
  ReportWriter write;
};

TEST_F(ReportAndGraphTest, HeaderNamesThePeriodAndFrequencyOfTheSource) {
  writeReportHeader(m, write);
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[0].y, 599.9);
  EXPECT_EQ(written[0].text, "        1- приемник  2- источник  i - нимер условного периода");
  EXPECT_EQ(written[1].x, 0);
  EXPECT_EQ(written[1].y, 599.3);
  const std::vector<std::string> l = lines(written[1].text);
  ASSERT_EQ(l.size(), 10u);
  EXPECT_EQ(l[0], " Tn2(i)- время передачи сигнала начала i-го периода");
  EXPECT_EQ(l[4], " QV1= 0 - угол между скоростью приемника и осью X");
  EXPECT_EQ(l[8], " T00=  2    - условный период колебаний передатчика");
  EXPECT_EQ(l[9], " v0=1/T00  0,5     - частота передатчика ");

  // A source moving along -y, the frequency as divided by its clock factor 0,8.
  written.clear();
  m.QV2 = 3 * P.Pi / 2;
  m.v0 = 0.5 / 0.8;
  writeReportHeader(m, write);
  const std::vector<std::string> k = lines(written[1].text);
  EXPECT_EQ(k[6], " QV2= 4,71 - угол между скоростью источника и осью X");
  EXPECT_EQ(k[8], " T00=  1,6    - условный период колебаний передатчика");
  EXPECT_EQ(k[9], " v0=1/T00  0,625     - частота передатчика ");
}

// Three boundaries: only period 1 is reported (the last completed one is not), and the table
// stands at 601 - 8 * 2.
TEST_F(ReportAndGraphTest, BodyReportsAllButTheLastCompletedPeriod) {
  threeBoundaries();
  writeReportBody(P, m, write);
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[0].y, 600 - 7);
  const std::vector<std::string> b = lines(written[0].text);
  ASSERT_EQ(b.size(), 15u);
  EXPECT_EQ(b[0], "             обрабатываем сигналы условного периода № 1");
  EXPECT_EQ(b[2],
            " Tn2(1) = 0,4        Xn2(1) = 10               Tk1(1) = 0,5        Xk1(1) = 1,25");
  EXPECT_EQ(b[3],
            " Tn2(2) = 2,4        Xn2(2) = 10               Tk1(2) = 2,5        Xk1(2) = 1,25");
  EXPECT_EQ(b[4], "");
  EXPECT_EQ(b[9], " расчетная частота принимаемого сигнала в начале периода vn(1) = 0,5");
  EXPECT_EQ(b[13], " dT= Tk1(2) - Tk1(1) = 2      v(1) = 1/dT= 0,5");
  EXPECT_EQ(b[14], "");

  EXPECT_EQ(written[1].y, 601 - 16);
  const std::vector<std::string> t = lines(written[1].text);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[1], "   1" + std::string(15, ' ') + "0" + std::string(15, ' ') + "0" +
                      std::string(9, ' ') + "0,5" + std::string(8, ' ') + "0,5");
}

// In another language every Russian fragment of the report is the report window's to translate;
// the numbers and symbols put between them stay as they are.
TEST_F(ReportAndGraphTest, EveryWordOfTheReportIsTranslated) {
  struct Marker {
    Marker() {
      core::setTranslator([](const char* context, const char* source) {
        return std::string(context) == "Form4" ? std::string("~") : std::string(source);
      });
    }
    ~Marker() { core::setTranslator(nullptr); }
  } marker;
  threeBoundaries();
  writeReportHeader(m, write);
  writeReportBody(P, m, write);
  ASSERT_EQ(written.size(), 4u);
  // Cyrillic letters start with these bytes in UTF-8.
  for (const Written& w : written) {
    EXPECT_EQ(w.text.find_first_of("\xD0\xD1"), std::string::npos) << w.text;
  }
  EXPECT_EQ(written[0].text, "~");
  const std::vector<std::string> h = lines(written[1].text);
  ASSERT_EQ(h.size(), 10u);
  EXPECT_EQ(h[4], " QV1= 0~");
  EXPECT_EQ(h[9], " v0=1/T00  0,5~");
  const std::vector<std::string> b = lines(written[2].text);
  ASSERT_EQ(b.size(), 15u);
  EXPECT_EQ(b[0], "~1");
  EXPECT_EQ(b[7], "~1~1) = 0      Q2(1) = 0");
  EXPECT_EQ(b[9], "~1) = 0,5");
  EXPECT_EQ(lines(written[3].text)[0], "~");
}

// Two equal reception times: the body fails at that period; the blocks before it stay written.
TEST_F(ReportAndGraphTest, BodyFailsWhereAPeriodHasNoLength) {
  threeBoundaries();
  m.boundaries = 5;
  m.records.Tk1(4) = m.records.Tk1(3);
  core::clearFpFlags();
  EXPECT_THROW(writeReportBody(P, m, write), core::Failure);
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[1].y, 600 - 14);
}

// The calculated curve for the window's defaults runs from (1 - 6/20) / (1 - 12/20) = 1.75 at
// 0 degrees to (1 + 6/20) / (1 + 12/20) = 0.8125 at 180; a receiver moving to the left counts
// with a negative speed.
TEST_F(ReportAndGraphTest, CalculatedCurveAndObservedPoints) {
  P.Mv = 0.1;
  P.VX(1) = 6;
  P.V(1) = 6;
  P.VX(2) = 12;
  P.V(2) = 12;
  core::clearFpFlags();
  const CurvePoint first = calculatedPoint(P, m, Formula::Classical, 0);
  EXPECT_DOUBLE_EQ(first.x, -20);
  EXPECT_DOUBLE_EQ(first.y, 17.5);
  const CurvePoint last = calculatedPoint(P, m, Formula::Classical, kCurvePoints - 1);
  EXPECT_DOUBLE_EQ(last.x, (179.964 / 90 - 1) * 20);
  EXPECT_NEAR(last.y, 8.125, 1e-6);
  // Relativistic: both clocks slowed, the source's by 0,8 and the receiver's by sqrt(0,91).
  EXPECT_DOUBLE_EQ(calculatedPoint(P, m, Formula::Relativistic, 0).y, 17.5 * 0.8 / std::sqrt(0.91));
  P.VX(1) = -6;
  EXPECT_DOUBLE_EQ(calculatedPoint(P, m, Formula::Classical, 0).y, 32.5);
  core::checkFp();

  // A period the run completed, seen at 0 degrees at its start and 90 at its end.
  threeBoundaries();
  m.records.Q3(2) = P.Pi / 2;
  const std::optional<ObservedPoint> p = observedPoint(P, m, 1);
  ASSERT_TRUE(p);
  EXPECT_DOUBLE_EQ(p->angleDeg, 45);
  EXPECT_DOUBLE_EQ(p->x, -10);
  EXPECT_DOUBLE_EQ(p->y, 10);
  EXPECT_FALSE(observedPoint(P, m, 3));  // no fourth reception
}

}  // namespace
