/*
 * Tests for Form12's run controls and for forces::drawOutput. Form12RunTest drives the window with
 * scripted commands (set, select, check, click, stop-after, answer), then reads box texts,
 * messages and the shared program state P. DrawingTest skips the window: it puts scales and
 * positions straight into P, calls drawOutput with a DrawOptions, and checks the recorded draw
 * ops. Numbers in boxes use a decimal comma, so expected texts read "0,001" and "-3,75".
 */
#include <cmath>
#include <string>
#include <vector>

#include "core/numtext.h"
#include "forces/drawing.h"
#include "forces/form12.h"
#include "support/window_test.h"

namespace {

using Kind = ui::DrawOp::Kind;
using Messages = std::vector<core::Message>;

// Compared whole against takeMessages(), so both the text and the title must match exactly.
const core::Message kBadInput{"Введите правильно данные", "Vornel"};
const core::Message kSolveFailed{"Ошибка решения", "Vornel"};

class Form12RunTest : public testsupport::WindowTest {
 protected:
  // Opening draws and may report; draining both here leaves each test only what its own commands
  // produce.
  Form12RunTest() {
    run({"open Form12"});
    takeOps();
    takeMessages();
  }

  // Starts a run that ends at its n-th output cycle.
  void start(int cycles) { run({"stop-after " + std::to_string(cycles), "click Form12.Command1"}); }
  // The time box; after a run it shows how far model time went, e.g. 0.1 per default output cycle.
  double T() { return number("Form12.Text17"); }

  core::ForcesState& S = P.forces;
};

TEST_F(Form12RunTest, DefaultRunDrawsAPointPerBodyEveryTenthOfASecond) {
  // Three output cycles of 0.1 s; body 1 starts at 100 with 6 m/s, so its x is 100 + 6 * 0.3 =
  // 101.8.
  start(3);
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_NEAR(T(), 0.3, 1e-12);
  EXPECT_NEAR(number("Form12.Text13"), 100 + 6 * 0.3, 1e-3);

  const std::vector<ui::DrawOp> ops = takeOps();
  // Before the motion: the axes through the origin and the data.
  const std::vector<ui::DrawOp> texts = only(ops, Kind::Text);
  ASSERT_GE(texts.size(), 5u);
  EXPECT_EQ(texts[0].text, "m1= 20");
  EXPECT_EQ(texts[1].text, "m2= 1");
  EXPECT_EQ(texts[2].text, "K=  100");
  EXPECT_EQ(texts[3].text, "Vs=      20");
  EXPECT_EQ(texts[4].text, "VXiso= 0");
  // The data block starts at (0.5, 20.8) in picture units.
  EXPECT_EQ(texts[0].x1, 0.5);
  EXPECT_EQ(texts[0].y1, 20.8);
  // The trajectories: a filled point per body per output cycle, in the colour of Newton's law.
  int points = 0;
  // Trajectory points are told apart from other circles by their 0.02 diameter: 2 bodies times 3
  // cycles gives 6.
  for (const ui::DrawOp& op : only(ops, Kind::Circle)) {
    if (op.x2 == 0.02) {
      ++points;
      EXPECT_EQ(op.color, ui::kBlack);
    }
  }
  EXPECT_EQ(points, 6);
  // The last drawn position of body 1 is kept in Xp1 so the next cycle can erase or join it.
  EXPECT_EQ(S.Xp1, P.X(1));
}

TEST_F(Form12RunTest, NoStepsPerOutputMeansOneStepAndTheEnd) {
  // Zero steps per output still makes one 1 ms step, then the run ends.
  run({"set Form12.Text10 0", "click Form12.Command1"});
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_EQ(text("Form12.Text17"), "0,001");
}

TEST_F(Form12RunTest, StopAfterNC0StepsAndContinueByOneCycle) {
  // Check9 stops after NC0 steps (one cycle, 0.1 s); Command3 continues one more cycle to 0.2;
  // Command4 with NC0 = 50 adds 50 steps of 1 ms, reaching 0.25.
  run({"check Form12.Check9 on", "stop-after 5", "click Form12.Command1"});
  EXPECT_NEAR(T(), 0.1, 1e-12);
  run({"stop-after 5", "click Form12.Command3"});
  EXPECT_NEAR(T(), 0.2, 1e-12);
  // "сделать NC0 шагов=" also makes exactly NC0 steps.
  run({"check Form12.Check9 off", "set Form12.Text10 50", "click Form12.Command4"});
  EXPECT_NEAR(T(), 0.25, 1e-12);
}

TEST_F(Form12RunTest, TimeDilationOfTheStep) {
  // A frame at 12 m/s with Vs = 20 gives sqrt(1 - 144 / 400) = 0.8, so each 1 ms step shrinks to
  // 0.8 ms and one cycle ends at 0.08.
  run({"set Form12.Text28 12", "check Form12.Check27 on"});
  start(1);
  EXPECT_NEAR(T(), 0.08, 1e-12);
  EXPECT_DOUBLE_EQ(P.dt, 0.0008);
}

TEST_F(Form12RunTest, RefusedStartsAndTheMassWarning) {
  run({"select Form12.Option4", "set Form12.Text20 3", "check Form12.Check8 on",
       "click Form12.Command1"});
  EXPECT_EQ(takeMessages(),
            (Messages{{"Программа с этим вариантом работает только для Ньютона", "Vornel"}}));
  run({"select Form12.Option1", "check Form12.Check4 on", "click Form12.Command1"});
  EXPECT_EQ(takeMessages(),
            (Messages{{"При движение по направляющим масса m3 не используется", "Vornel"}}));
  // A version number that names no law is refused as bad input, with or without body 3.
  run({"check Form12.Check4 off", "select Form12.Option4", "set Form12.Text20 4",
       "click Form12.Command1", "check Form12.Check8 off", "click Form12.Command1"});
  EXPECT_EQ(takeMessages(), (Messages{kBadInput, kBadInput}));
  EXPECT_EQ(text("Form12.Text17"), "");

  // m1 = 1 below m2 = 2 only warns: the run still completes its cycle to 0.1.
  run({"select Form12.Option1", "set Form12.Text49 1", "set Form12.Text80 2"});
  start(1);
  EXPECT_EQ(takeMessages(), (Messages{{"Я не рекомендую задавать m1 < m2", "Vornel"}}));
  EXPECT_NEAR(T(), 0.1, 1e-12);
}

TEST_F(Form12RunTest, FailuresOfReadingAndOfTheRun) {
  // An unreadable number is refused before any run; the settings after it read fine but make the
  // solver fail.
  run({"set Form12.Text9 x", "click Form12.Command1"});
  EXPECT_EQ(takeMessages(), Messages{kBadInput});
  run({"set Form12.Text9 0,001", "set Form12.Text2 100", "set Form12.Text6 100",
       "set Form12.Text4 6", "click Form12.Command1"});
  EXPECT_EQ(takeMessages(), Messages{kSolveFailed});
  // Continue reads its boxes too.
  run({"set Form12.Text10 abc", "click Form12.Command3"});
  EXPECT_EQ(takeMessages(), Messages{kBadInput});
}

TEST_F(Form12RunTest, SchwarzschildHoldsBodyOneAndRenamesTheBoxes) {
  // Under this law body 1 is held at 100 with zero speed and the labels are renamed; Text18 shows
  // Rsh = 2 * 100 * 20 / 400 = 10.
  run({"select Form12.Option4", "set Form12.Text20 3"});
  start(2);
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_EQ(text("Form12.Label16"), "Ar2");
  EXPECT_EQ(text("Form12.Label27"), "Q3");
  EXPECT_EQ(text("Form12.Check25"), "on");
  EXPECT_EQ(text("Form12.Text13"), "100");
  EXPECT_EQ(text("Form12.Text7"), "0");
  // Body 2 is shown in the plane, at the polar radius the state holds.
  EXPECT_NEAR(std::hypot(number("Form12.Text14") - 100, number("Form12.Text51") - 100), P.Z(4),
              1e-9);
  EXPECT_EQ(text("Form12.Text18"), core::formatGeneral(core::cutTo(2 * 100 * 20 / 400.0, 1e6)));

  // Switching back to law 1 restores the usual labels on the next start.
  run({"select Form12.Option1", "check Form12.Check25 off"});
  start(1);
  EXPECT_EQ(text("Form12.Label16"), "FX21");
  EXPECT_EQ(text("Form12.Label27"), "Q31");
}

TEST_F(Form12RunTest, LorentzViewWithTheEventTimes) {
  // Lorentz view at 12 m/s, Vs = 20, factor 0.8: the event time of body i is (t - 12 X(i) / 400) /
  // 0.8, and body 1's x and vx go through the same transform.
  run({"check Form12.Check3 on", "select Form12.Option6", "set Form12.Text28 12",
       "select Form12.Option12", "check Form12.Check36 on"});
  start(1);
  EXPECT_TRUE(takeMessages().empty());
  // No reconciliation: the time box shows the rest frame's time, the event times are each
  // body's own.
  const double t = P.T;
  EXPECT_NEAR(number("Form12.Text17"), t, 1e-14);
  EXPECT_NEAR(number("Form12.Text32"), (t - 12 * P.X(1) / 400) / 0.8, 1e-12);
  EXPECT_NEAR(number("Form12.Text33"), (t - 12 * P.X(2) / 400) / 0.8, 1e-12);
  EXPECT_NEAR(number("Form12.Text13"), (P.X(1) - 12 * t) / 0.8, 1e-9);
  EXPECT_NEAR(number("Form12.Text7"), (P.VX(1) - 12) / (1 - 12 * P.VX(1) / 400), 1e-9);
}

TEST_F(Form12RunTest, RealValuesWithoutAConversionSinceOpening) {
  // Check26 converts the model to real units once, giving Vs = 3e8; a second start must not
  // convert again, so m01 keeps its value.
  run({"check Form12.Check26 on"});
  start(1);
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_EQ(P.Vs, 3e8);
  EXPECT_EQ(S.Kxx, 15000000);
  EXPECT_EQ(P.X(3), 0);
  // Converted once: a second start runs the model as the conversion left it.
  const double m1 = S.m01;
  start(1);
  EXPECT_EQ(S.m01, m1);
  EXPECT_EQ(P.Vs, 3e8);
}

TEST_F(Form12RunTest, ClosingTheWindowEndsItsRun) {
  // The hook closes the window while the run yields; the run has to end with no message. It is
  // cleared before the checks so later commands do not close anything.
  app.onYield = [this] { run({"close Form12"}); };
  start(5);
  app.onYield = nullptr;
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_EQ(app.find("Form12"), nullptr);
}

// --- The drawing of an output cycle
// ----------------------------------------------------------------

class DrawingTest : public testsupport::WindowTest {
 protected:
  // Scales: ML 10 length units per drawing unit, MF 0.5 per force unit, MV 2 per speed unit. Xo
  // and Yo hold the bodies' current positions, and Tout = 3 is the x of every plotted point.
  DrawingTest() {
    P.setSharedConstants();
    P.ML = 10;
    P.MT = 1;
    P.MF = 0.5;
    P.MV = 2;
    P.MA = 0.2;
    P.Vs = 20;
    S.DotDiam = 0.02;
    S.Xo1 = 100;
    S.Yo1 = 50;
    S.Xo2 = 20;
    S.Yo2 = 30;
    P.Tout = 3;
    takeOps();
  }
  core::ForcesState& S = P.forces;
  forces::DrawOptions o;
};

TEST_F(DrawingTest, TestReportIsBlankedAndPrinted) {
  S.TestKind = 2;
  S.NRsol = 1;
  // Defl is in degrees; times 3600 it gives 3.515625 arcseconds, which the report prints cut to
  // three decimals and the plot puts at (Tout, 3.515625).
  S.Defl = 1.0 / 1024;   // degrees: 3,515625 angular seconds
  // Both speeds of 25 exceed Vs = 20, which must bring the warning text.
  P.V(1) = P.V(2) = 25;  // faster than the signal
  o.trajectories = true;
  o.ray = true;
  o.pulsar = false;
  forces::drawOutput(app.picture(), P, o);
  const std::vector<ui::DrawOp> ops = takeOps();
  bool blanked = false, printed = false, warned = false, plotted = false;
  for (const ui::DrawOp& op : ops) {
    if (op.kind == Kind::Line && op.x1 == 1 && op.y1 == 19.3 && op.x2 == 15 &&
        op.color == app.picture().background()) {
      blanked = true;
    }
    if (op.kind == Kind::Text && op.x1 == 0 && op.y1 == 21) {
      printed = true;
      EXPECT_EQ(op.text,
                " на расстоянии  1  радиусов Солнца (Rsol)\r\n"
                " отклонение луча =   3,515  угловых секунд\r\n");
    }
    if (op.kind == Kind::Text && op.text == " Внимание. Скорость тела превысила Vs") warned = true;
    if (op.kind == Kind::Point && op.x1 == 3 && op.y1 == 3.515625 &&
        op.color == ui::RGB(200, 0, 200)) {
      plotted = true;
    }
  }
  EXPECT_TRUE(blanked);
  EXPECT_TRUE(printed);
  EXPECT_TRUE(warned);
  EXPECT_TRUE(plotted);
  EXPECT_EQ(app.picture().drawWidth(), 1);
  EXPECT_EQ(app.picture().fillStyle(), ui::FillStyle::Transparent);
}

TEST_F(DrawingTest, PointsTracesVectorsAndTheRelativeView) {
  // Old points erase in white at Xp1 / ML = 9 and Yp1 / ML = 4, new points go at Xo1 / ML = 10,
  // and traces come from X(12) / ML = 8. Afterwards Xp1 takes the current 100 and X(11) takes
  // X(12).
  S.DotNo = 3;
  S.FX(21) = 1;
  S.FY(21) = 0;
  S.FX(12) = -1;
  S.FY(12) = 0.5;
  S.Xp1 = 90;
  S.Yp1 = 40;
  P.X(12) = 80;
  P.Y(12) = 10;
  o.newton = true;
  o.colourByNumber = true;
  o.trajectories = false;
  o.traces = true;
  o.vectors = true;
  forces::drawOutput(app.picture(), P, o);
  std::vector<ui::DrawOp> ops = only(takeOps(), Kind::Circle);
  // The last points erased in white, then the new ones and the traces in the colour number 3.
  ASSERT_EQ(ops.size(), 8u);
  EXPECT_EQ(ops[0].color, ui::kWhite);
  EXPECT_EQ(ops[0].x1, 9);
  EXPECT_EQ(ops[0].y1, 4);
  EXPECT_EQ(ops[4].color, ui::RGB(255, 0, 0));
  EXPECT_EQ(ops[4].x1, 10);
  EXPECT_EQ(ops[6].x1, 8);
  EXPECT_EQ(S.Xp1, 100);
  EXPECT_EQ(P.X(11), 80);

  // Body 2 about body 1 at the origin of the drawing, with the vectors' colours swapped.
  o.relative = true;
  P.X0 = 5;
  P.Y0 = 2;
  forces::drawOutput(app.picture(), P, o);
  const std::vector<ui::DrawOp> all = takeOps();
  ops = only(all, Kind::Circle);
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[1].x1, (20 - 100) / 10.0 + 5);
  EXPECT_EQ(ops[1].y1, (30 - 50) / 10.0 + 2);
  const std::vector<ui::DrawOp> lines = only(all, Kind::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].color, ui::RGB(0, 0, 160));
  EXPECT_EQ(lines[1].x1, 5);
  EXPECT_EQ(lines[1].x2, 5 + 1 / 0.5);
  EXPECT_EQ(lines[1].color, ui::RGB(200, 0, 0));
}

TEST_F(DrawingTest, PlotsByLawAndOfTheMotion) {
  S.F(21) = 2;
  S.F(12) = 3;
  S.R(21) = 40;
  S.R(12) = 50;
  S.R12 = 60;
  P.VX(1) = 4;
  o.lienard = true;
  o.plotF21 = o.plotF12 = o.plotR = o.plotVX = true;
  // Each plotted value is divided by its scale: F(21) 2 / 0.5 = 4, R(21) 40 / 10 = 4, R(12) 50 /
  // 10 = 5, VX(1) 4 / 2 = 2. DotCol records the colour of the chosen law.
  forces::drawOutput(app.picture(), P, o);
  const std::vector<ui::DrawOp> points = only(takeOps(), Kind::Point);
  ASSERT_EQ(points.size(), 6u);
  EXPECT_EQ(points[0].y1, 4);
  EXPECT_EQ(points[0].color, ui::RGB(180, 0, 0));
  EXPECT_EQ(points[2].y1, 4);  // R(21) / ML
  EXPECT_EQ(points[3].y1, 5);
  EXPECT_EQ(points[3].color, ui::RGB(255, 0, 0));
  EXPECT_EQ(points[4].y1, 2);  // VX(1) / MV
  EXPECT_EQ(S.DotCol, static_cast<std::int32_t>(ui::RGB(255, 0, 0).value()));
  for (const ui::DrawOp& p : points) EXPECT_EQ(p.x1, 3);

  // No law chosen among the options and none in force: nothing plotted, black points.
  o = {};
  o.plotF21 = true;
  forces::drawOutput(app.picture(), P, o);
  EXPECT_TRUE(only(takeOps(), Kind::Point).empty());
  EXPECT_EQ(S.DotCol, 0);
}

}  // namespace
