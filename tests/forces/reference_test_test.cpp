// The reference tests of the potentials window ("Выполнить тест") and the window comparing the
// two post-Newtonian laws, driven as a user drives them.

#include <QFontMetrics>
#include <QLineEdit>
#include <QWidget>
#include <cmath>
#include <string>
#include <vector>

#include "core/numtext.h"
#include "forces/form12.h"
#include "support/window_test.h"
#include "ui/form.h"

namespace {

using Kind = ui::DrawOp::Kind;
using Messages = std::vector<core::Message>;

const core::Message kBadInput{"Введите правильно данные", "Vornel"};
const core::Message kSolveFailed{"Ошибка решения", "Vornel"};
const core::Message kManoeuvreLaws{
    "Этот вариант теста выполняется только для Ньютон или Ньютон+DX2", "Vornel"};

class ReferenceTestTest : public testsupport::WindowTest {
 protected:
  ReferenceTestTest() {
    run({"open Form12"});
    takeOps();
    takeMessages();
  }

  // Runs the test chosen by `option` to its n-th output cycle, NC0 steps apart.
  void runTest(const std::string& option, int nc0, int cycles) {
    run({"select Form12." + option, "set Form12.Text10 " + std::to_string(nc0),
         "stop-after " + std::to_string(cycles), "click Form12.Command10"});
  }

  // The texts drawn since the last look, and the circles.
  std::vector<ui::DrawOp> drawn(Kind kind) {
    std::vector<ui::DrawOp> out;
    for (const ui::DrawOp& op : takeOps()) {
      if (op.kind == kind) out.push_back(op);
    }
    return out;
  }

  // The report of the test as last printed at the top left of the drawing area.
  std::string lastReport(const std::vector<ui::DrawOp>& texts) {
    std::string r;
    for (const ui::DrawOp& op : texts) {
      if (op.x1 == 0 && op.y1 == 21) r = op.text;
    }
    return r;
  }

  ui::Form& form3() {
    ui::Form* f = app.find("Form3");
    EXPECT_NE(f, nullptr);
    return *f;
  }

  core::ForcesState& S = P.forces;
};

bool hasText(const std::vector<ui::DrawOp>& texts, double x, double y, const std::string& s) {
  for (const ui::DrawOp& op : texts) {
    if (op.x1 == x && op.y1 == y && op.text == s) return true;
  }
  return false;
}

// --- The four scenarios -------------------------------------------------------------------------

struct Scenario {
  const char* option;
  const char* dt;  // Text9
  const char* MT;  // Form1 Text18
  const char* ML;  // Form1 Text19
  double X0, Y0;
  // Two of the printed lines and the model's own value of body 2's start where they differ.
  const char* firstLine;
  const char* lastLine;
  double lastLineY;
  double X2, Y2, VY2;
};

TEST_F(ReferenceTestTest, EachScenarioSetsItsDataScalesAndPrintedLines) {
  const Scenario scenarios[] = {
      {"Option8", "1", "100000", "200000000", 20, 10, "m2= 2,8254592*10^30 кг (1,42*Msol)",
       "VX1= 0    VY1= -107200,668216 м/с", 16.7, 1570.81168613e6, 0, 106445.733933},
      // The printed data of Mercury are rounded otherwise than the model's.
      {"Option13", "3", "10000000", "10000000000", 20, 10, "m1= 1,98976*10^30 кг (1,0*Msol)",
       "VX2= 0    VY2= 38865,446 м/с", 16.7, 69824.687e6, 0, 38865.305},
      {"Option15", "0,0001", "1", "200000000", 10, 5, "m1= 1,98976*10^30 кг (1,0*Msol)",
       "VX2= 299,49   VY2= 0  тыс.км/с", 16.7, 0, 696e6, 0},
      {"Option20", "30", "10000000", "25000000000", 5, 10, "m1= 1,98976*10^30 кг (1,0*Msol)",
       "Rsol= 696    Rjup= 67 тыс.км", 14.3, 780508e6, 100000e6, -10000},
  };
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.option);
    run({"select Form12." + std::string(s.option), "set Form12.Text10 0",
         "click Form12.Command10"});
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(text("Form12.Text9"), s.dt);
    EXPECT_EQ(text("Form1.Text18"), s.MT);
    EXPECT_EQ(text("Form1.Text19"), s.ML);
    // The origin of the drawing is the test's; the boxes of the main window keep theirs, and
    // so do the boxes of the model.
    EXPECT_EQ(P.X0, s.X0);
    EXPECT_EQ(P.Y0, s.Y0);
    EXPECT_EQ(text("Form1.Text4"), "0");
    EXPECT_EQ(text("Form12.Text81"), "100");
    EXPECT_EQ(text("Form12.Text2"), "0");
    EXPECT_EQ(P.Vs, 299792500);
    EXPECT_EQ(S.K, 66.7259e-12);

    const std::vector<ui::DrawOp> ops = takeOps();
    std::vector<ui::DrawOp> texts;
    for (const ui::DrawOp& op : ops) {
      if (op.kind == Kind::Text) texts.push_back(op);
    }
    EXPECT_TRUE(hasText(texts, 37.3, 3.9, " Vs= 299,79 тыс.км/с"));
    EXPECT_TRUE(hasText(texts, 37.3, 2.9, " G= 66,7259*10^-12"));
    EXPECT_TRUE(hasText(texts, 33.3, 20.7, s.firstLine));
    EXPECT_TRUE(hasText(texts, 33.3, s.lastLineY, s.lastLine));
    // The axes through the model's origin.
    int axes = 0;
    for (const ui::DrawOp& op : ops) {
      if (op.kind == Kind::Line && op.x1 == -2 && op.y1 == s.Y0 && op.x2 == 46) ++axes;
      if (op.kind == Kind::Line && op.x1 == s.X0 && op.y1 == -1 && op.y2 == 21) ++axes;
    }
    EXPECT_EQ(axes, 2);

    // The one step made moves body 2 by its step times its speed at most.
    EXPECT_NEAR(P.X(2), s.X2, 3.1e5);
    EXPECT_NEAR(P.Y(2), s.Y2, 3.1e5);
    EXPECT_NEAR(P.VY(2), s.VY2, 1);
    EXPECT_EQ(text("Form12.Check8"), std::string(s.option) == "Option20" ? "on" : "off");
  }
}

TEST_F(ReferenceTestTest, TheRayStartsTheGivenSolarRadiiAboveTheSunWhateverItPrints) {
  run({"set Form12.Text42 2", "set Form12.Text80 5", "select Form12.Option15",
       "set Form12.Text10 0", "click Form12.Command10"});
  EXPECT_EQ(S.Ystart(2), 1392e6);
  EXPECT_EQ(S.Xstart(2), 0);
  EXPECT_EQ(S.m2, 5);
  EXPECT_EQ(S.NRsol, 2);
  const std::vector<ui::DrawOp> ops = takeOps();
  std::vector<ui::DrawOp> texts;
  bool sun = false;
  for (const ui::DrawOp& op : ops) {
    if (op.kind == Kind::Text) texts.push_back(op);
    // The Sun: 696 thousand km at 200 thousand km a unit, about the model's origin.
    if (op.kind == Kind::Circle && op.x1 == 10 && op.y1 == 5 && op.x2 == 3.48 &&
        op.color == ui::kValue1) {
      sun = true;
    }
  }
  EXPECT_TRUE(sun);
  EXPECT_TRUE(hasText(texts, 33.3, 19.9, "m2= 1  кг "));
  EXPECT_TRUE(hasText(texts, 33.3, 18.3, "X2= 0    Y2= 696  тыс.км"));
  EXPECT_NE(lastReport(texts).find(" на расстоянии  2  радиусов Солнца (Rsol)"), std::string::npos);
}

TEST_F(ReferenceTestTest, TheManoeuvreDrawsSunAndJupiterAndRunsOnlyUnderNewton) {
  run({"select Form12.Option20", "set Form12.Text10 0", "click Form12.Command10"});
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_EQ(text("Form12.Option18"), "on");
  int bodies = 0;
  for (const ui::DrawOp& op : drawn(Kind::Circle)) {
    if (op.x1 == 5 && op.y1 == 10 && op.x2 == 0.6 && op.color == ui::RGB(0, 200, 0)) ++bodies;
    // Jupiter at 778 million km, 25 million km a unit.
    if (std::abs(op.x1 - 36.12) < 1e-12 && op.y1 == 10 && op.x2 == 0.2 &&
        op.color == ui::RGB(250, 0, 0)) {
      ++bodies;
    }
  }
  EXPECT_EQ(bodies, 2);
  // Body 3 moves along y at 13 km/s, a step of 30 s.
  EXPECT_NEAR(P.Y(3), 13000 * 30, 1e-6);
  // The main window's length scale, 25 million km a cell, shows all its eleven digits.
  EXPECT_EQ(text("Form1.Text19"), "25000000000");
  const auto* ml = qobject_cast<const QLineEdit*>(app.find("Form1")->find("Text19")->widget());
  ASSERT_NE(ml, nullptr);
  EXPECT_GE(ml->contentsRect().width() - 8, ml->fontMetrics().horizontalAdvance(ml->text()));

  run({"select Form12.Option2", "click Form12.Command10"});
  EXPECT_TRUE(takeMessages().empty());

  const char* refused[] = {"Option7", "Option16", "Option3", "Option4"};
  for (const char* law : refused) {
    SCOPED_TRACE(law);
    run({"set Form12.Text17 -", "select Form12." + std::string(law), "click Form12.Command10"});
    EXPECT_EQ(takeMessages(), Messages{kManoeuvreLaws});
    // Nothing ran, but the data and the drawing were set before the law was looked at.
    EXPECT_EQ(text("Form12.Text17"), "-");
    EXPECT_TRUE(hasText(drawn(Kind::Text), 33.3, 14.3, "Rsol= 696    Rjup= 67 тыс.км"));
  }
}

TEST_F(ReferenceTestTest, UnderSchwarzschildTheSunIsHeldAndBody2GoesPolar) {
  run({"select Form12.Option4", "set Form12.Text20 3", "select Form12.Option13"});
  runTest("Option13", 1000, 2);
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_EQ(text("Form12.Check25"), "on");
  EXPECT_EQ(text("Form12.Label16"), "Ar2");
  EXPECT_EQ(text("Form12.Label29"), "Rsh");
  EXPECT_EQ(text("Form12.Label27"), "Q3");
  EXPECT_TRUE(hasText(drawn(Kind::Text), 20.5, 20.8, "Внимание. Здесь VX1=0 и VY1=0"));
  EXPECT_EQ(number("Form12.Text13"), 0);
  EXPECT_EQ(number("Form12.Text7"), 0);
  // The gravitational radius of the Sun, 2GM / c² (hand computed: 2954.50 m).
  EXPECT_NEAR(number("Form12.Text18"), 2954.50, 0.01);
  // Body 2 in the plane, 6000 s along its orbit from the x axis.
  EXPECT_NEAR(number("Form12.Text14"), 69824.687e6, 2e6);
  EXPECT_NEAR(number("Form12.Text51"), 38865.305 * 6000, 1e5);

  // Another law restores the captions.
  run({"select Form12.Option1", "check Form12.Check25 off"});
  runTest("Option13", 1000, 1);
  EXPECT_EQ(text("Form12.Label16"), "FX21");
  EXPECT_EQ(text("Form12.Label29"), "R21");
}

TEST_F(ReferenceTestTest, WhatFailsWhere) {
  struct Case {
    const char* option;
    const char* box;
    core::Message expected;
  };
  const Case cases[] = {
      {"Option15", "Form12.Text80", kBadInput}, {"Option15", "Form12.Text42", kBadInput},
      {"Option8", "Form12.Text10", kBadInput},  {"Option8", "Form12.Text15", kBadInput},
      {"Option8", "Form12.Text62", kBadInput},  {"Option8", "Form12.Text82", kBadInput},
      {"Option8", "Form12.Text31", kBadInput},  {"Option8", "Form1.Text27", kBadInput},
      {"Option8", "Form1.Text57", kBadInput},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    run({"set Form12.Text17 -", "select Form12." + std::string(c.option),
         "set " + std::string(c.box) + " x", "click Form12.Command10"});
    EXPECT_EQ(takeMessages(), Messages{c.expected});
    EXPECT_EQ(text("Form12.Text17"), "-");
    run({"set " + std::string(c.box) + " 1"});
  }
  // The law is read after the data are printed: a failure there is one of the solution.
  run({"select Form12.Option4", "set Form12.Text20 x", "click Form12.Command10"});
  EXPECT_EQ(takeMessages(), Messages{kSolveFailed});
  EXPECT_TRUE(hasText(drawn(Kind::Text), 37.3, 2.9, " G= 66,7259*10^-12"));
  // A number that names no version is refused as for an ordinary start.
  run({"set Form12.Text20 4", "click Form12.Command10"});
  EXPECT_EQ(takeMessages(), Messages{kBadInput});
  EXPECT_EQ(text("Form12.Text17"), "-");
}

TEST_F(ReferenceTestTest, ATestStartsCleanAfterOtherRuns) {
  // A run with body 3 acting, then the set-up converted to real values.
  run({"check Form12.Check8 on", "select Form12.Option18", "stop-after 2",
       "click Form12.Command1"});
  EXPECT_NE(S.FX(31), 0);
  run({"check Form12.Check26 on", "click Form12.Command7"});
  runTest("Option13", 100, 1);
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_EQ(text("Form12.Check8"), "off");
  EXPECT_EQ(S.FX(31), 0);
  EXPECT_EQ(S.FY(32), 0);
  // The next start with real values asked reads and converts the boxes again instead of
  // running the test's model as if it were the converted one.
  run({"stop-after 1", "click Form12.Command1"});
  EXPECT_NEAR(S.m1, 20 * S.Kmm, 20 * S.Kmm * 1e-12);
  EXPECT_EQ(P.Vs, 3e8);
}

// --- The comparison window -----------------------------------------------------------------------

const char* const kShares[] = {"Text1",  "Text2",  "Text3",  "Text4",  "Text5",  "Text6",
                               "Text7",  "Text8",  "Text9",  "Text10", "Text11", "Text12",
                               "Text13", "Text14", "Text15", "Text16"};

TEST_F(ReferenceTestTest, TheAnalysisBoxOpensAndClosesTheComparisonWindow) {
  run({"check Form12.Check33 on"});
  ui::Form& f3 = form3();
  EXPECT_EQ(f3.pos(), QPoint(ui::px(1300), ui::px(400)));
  for (const char* box : kShares) EXPECT_EQ(text(std::string("Form3.") + box), box);
  EXPECT_EQ(text("Form3.Check1"), "off");
  EXPECT_EQ(text("Form3.Check2"), "off");
  // A share with 15 digits and an exponent shows whole, and the columns stay columns where
  // the check boxes widen their rows.
  auto box = [&f3](const char* name) { return f3.find(name)->widget()->geometry(); };
  const QWidget* wide = f3.find("Text6")->widget();
  EXPECT_GE(box("Text6").width(),
            QFontMetrics(wide->font()).horizontalAdvance("-2,55058781814342E-08"));
  EXPECT_EQ(box("Text3").left(), box("Text6").left());
  EXPECT_EQ(box("Text7").left(), box("Text8").left());
  EXPECT_EQ(box("Text11").left(), box("Text14").left());
  EXPECT_GT(box("Text6").left(), box("Check1").right());
  run({"check Form3.Check1 on", "check Form12.Check33 off"});
  app.freeClosed();
  EXPECT_EQ(app.find("Form3"), nullptr);
  run({"check Form12.Check33 on"});
  EXPECT_EQ(text("Form3.Check1"), "off");
}

// Bodies at rest 100 m apart on the x axis (m1 = 20, m2 = 1, K = 100, Vs = 20): after the
// first step they have hardly moved, and the shares are those of the bracket of the
// post-Newtonian force, k2 / (Vs² − k2) with the sign of the force's x component.
TEST_F(ReferenceTestTest, TheComparisonShowsTheSharesOfTheLawThatRuns) {
  run({"set Form12.Text1 0", "set Form12.Text5 0", "set Form12.Text3 0", "set Form12.Text2 100",
       "set Form12.Text6 0", "set Form12.Text4 0", "check Form12.Check33 on",
       "select Form12.Option4", "set Form12.Text20 1", "set Form12.Text10 1", "stop-after 1",
       "click Form12.Command1"});
  EXPECT_TRUE(takeMessages().empty());
  // Law 6: on body 2, k2 = (5 m2 + 4 m1) K / R = 85; on body 1, (5 m1 + 4 m2) K / R = 104.
  EXPECT_NEAR(number("Form3.Text1"), 85.0 / 315, 1e-9);
  EXPECT_NEAR(number("Form3.Text9"), -104.0 / 296, 1e-9);
  for (const char* zero : {"Form3.Text2", "Form3.Text3", "Form3.Text10", "Form3.Text11"}) {
    EXPECT_EQ(text(zero), "0");
  }
  EXPECT_EQ(number("Form3.Text7"), std::trunc(100 * number("Form3.Text1") * 1e6) / 1e6);
  EXPECT_NEAR(number("Form3.Text7"), 26.984126, 2e-6);
  EXPECT_EQ(text("Form3.Text4"), "Text4");
  const std::string law6 = text("Form3.Text1");

  // Law 7, first step: no accelerations recorded yet, so only the k2 term, k2 = 4 K m1 / R +
  // K m2 / R = 81 on body 2.
  run({"set Form12.Text20 2", "stop-after 1", "click Form12.Command1"});
  EXPECT_NEAR(number("Form3.Text4"), 81.0 / 319, 1e-9);
  // The rows of law 6 keep what its run wrote.
  EXPECT_EQ(text("Form3.Text1"), law6);
  // Further steps bring in the accelerations: the k8 share is shown but left out of the sum
  // until its box asks for it.
  run({"set Form12.Text10 100", "stop-after 2", "click Form12.Command3"});
  const double k2 = number("Form3.Text4"), k6 = number("Form3.Text5"), k8 = number("Form3.Text6");
  EXPECT_NE(k8, 0);
  EXPECT_NE(k6, 0);
  EXPECT_EQ(number("Form3.Text8"), std::trunc(100 * (k2 + k6) * 1e6) / 1e6);
  run({"check Form3.Check1 on", "check Form3.Check2 on", "stop-after 1", "click Form12.Command3"});
  EXPECT_EQ(
      number("Form3.Text8"),
      std::trunc(100 * (number("Form3.Text4") + number("Form3.Text5") + number("Form3.Text6")) *
                 1e6) /
          1e6);
  EXPECT_EQ(
      number("Form3.Text16"),
      std::trunc(100 * (number("Form3.Text12") + number("Form3.Text13") + number("Form3.Text14")) *
                 1e6) /
          1e6);
}

TEST_F(ReferenceTestTest, OtherLawsAndRunsStartedWithoutAnalysisWriteNothing) {
  run({"check Form12.Check33 on", "stop-after 2", "click Form12.Command1"});
  run({"select Form12.Option4", "set Form12.Text20 3", "stop-after 2", "click Form12.Command1"});
  // Opened during a run that was started without it.
  run({"check Form12.Check33 off", "set Form12.Text20 2"});
  app.onYield = [this] {
    if (app.find("Form3") == nullptr) app.find<forces::Form12>("Form12")->Check33.click();
  };
  run({"stop-after 3", "click Form12.Command1"});
  app.onYield = nullptr;
  EXPECT_TRUE(takeMessages().empty());
  for (const char* box : kShares) EXPECT_EQ(text(std::string("Form3.") + box), box);
}

// Closed by its close box during a run, the window stays closed and the run goes on; the
// analysis box says it is closed, and opens it again at the next click.
TEST_F(ReferenceTestTest, ClosingTheComparisonWindowDuringARun) {
  run({"check Form12.Check33 on", "select Form12.Option4"});
  int yields = 0;
  app.onYield = [this, &yields] {
    if (++yields == 2) run({"close Form3"});
  };
  run({"stop-after 4", "click Form12.Command1"});
  app.onYield = nullptr;
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_NEAR(number("Form12.Text17"), 0.4, 1e-12);
  app.freeClosed();
  EXPECT_EQ(app.find("Form3"), nullptr);
  EXPECT_EQ(text("Form12.Check33"), "off");
  run({"check Form12.Check33 on"});
  EXPECT_EQ(text("Form3.Text4"), "Text4");
}

}  // namespace
