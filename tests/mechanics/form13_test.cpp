#include <QImage>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/forms.h"
#include "mechanics/form13.h"
#include "support/window_test.h"

namespace {

using Kind = ui::DrawOp::Kind;

const core::Message kBadInput{"Введите правильно данные", "Vornel1"};
const core::Message kStepFailed{"Ошибка решения уравнений", "Vornel1"};
const core::Message kStoreFull{"Увеличьте NC0 (не хватает массива для точек траектории)", "Vornel1",
                               core::MessageKind::Warning};
const core::Message kPlotFailed{
    "                Несовместимость параметров\r\n"
    "Быстрее всего получились слишком большие силы \r\n"
    "а следоватедьно ускорения, скорости и координаты, что при\r\n"
    "заданных масштабах не позволяет вывести их на зкран",
    "Vornel1"};

const ui::Color kErase = ui::RGB(250, 250, 250);
const ui::Color kRed = ui::RGB(250, 0, 0);
const ui::Color kBlue = ui::RGB(0, 0, 250);

class Form13Test : public testsupport::WindowTest {
 protected:
  Form13Test() {
    run({"open Form13"});
    takeOps();
    takeMessages();
  }

  // Runs the start and lets the run end at its n-th output cycle.
  void start(int cycles) { run({"stop-after " + std::to_string(cycles), "click Form13.Command1"}); }

  double T() { return number("Form13.Text60"); }
};

TEST_F(Form13Test, OpensWithItsScalesGridAndDefaults) {
  EXPECT_EQ(text("Form13"), "Vornel1    форма13         Удар двух абсолютно упругих шаров");
  const char* scales[][2] = {{"Form1.Text18", "0,01"}, {"Form1.Text19", "0,25"},
                             {"Form1.Text27", "10"},   {"Form1.Text57", "2"},
                             {"Form1.Text1", "0,1"},   {"Form1.Text2", "0,2"}};
  for (const auto& [box, shown] : scales) EXPECT_EQ(text(box), shown) << box;
  EXPECT_DOUBLE_EQ(app.picture().scaleLeft(), -9);
  EXPECT_DOUBLE_EQ(app.picture().scaleTop(), 9);
  EXPECT_DOUBLE_EQ(app.picture().scaleRight(), 32.4);
  EXPECT_DOUBLE_EQ(app.picture().scaleBottom(), -9);

  const char* defaults[][2] = {
      {"Text1", "1"},
      {"Text3", "1"},
      {"Text4", "400"},
      {"Text9", "-0,8071"},
      {"Text10", "0"},
      {"Text7", "1"},
      {"Text8", "0"},
      {"Text11", "1"},
      {"Text13", "1"},
      {"Text14", "400"},
      {"Text19", "0"},
      {"Text20", "-1,7071"},
      {"Text17", "0"},
      {"Text18", "10"},
      {"Text54", "0,000005"},
      {"Text55", "20"},
      {"Option1", "on"},
      {"Option2", "off"},
      {"Option6", "on"},
      {"Option7", "off"},
      {"Option8", "off"},
      {"Option3", "on"},
      {"Option4", "off"},
      {"Option5", "off"},
      {"Check1", "off"},
      {"Check2", "off"},
      {"Check3", "off"},
      {"Check4", "off"},
      {"Check5", "off"},
      {"Check6", "on"},
      {"Check7", "on"},
      {"Check8", "off"},
      {"Check9", "off"},
      {"Check10", "off"},
      {"Check11", "off"},
      {"Text26", "1"},
      {"Text27", "1"},
      {"Text28", "1"},
      {"Text29", "1"},
      {"Command1", " Начать эксперимент  "},
      {"Command5", "Очистить  рисунок"},
      {"Command10", "Сделать NC0 шагов"},
      {"Frame2", "рассчет ускорений в сто по"},
      {"Check2", "off"},
      {"Frame3", "уменьшение масс"},
  };
  for (const auto& [control, shown] : defaults) {
    EXPECT_EQ(text(std::string("Form13.") + control), shown) << control;
  }
}

TEST_F(Form13Test, LauncherOpensItAndItLeavesTheOriginShiftAlone) {
  run({"close Form13", "set Form1.Text3 15", "click Form1.Command5"});  // "Удар"
  ASSERT_NE(app.find("Form13"), nullptr);
  EXPECT_EQ(text("Form1.Text3"), "15");
}

TEST_F(Form13Test, DefaultCollisionKeepsMomentumAndEnergy) {
  // 30 output cycles of 2000 steps of 5 microseconds: 0.3 s, well after the impact.
  run({"set Form13.Text55 2000"});
  start(30);
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_NEAR(T(), 0.3, 1e-12);
  EXPECT_EQ(text("Form13.Text52"), "10,0498756211209");  // sqrt(101)
  EXPECT_EQ(text("Form13.Text62"), "50,5");
  EXPECT_NEAR(number("Form13.Text53"), std::sqrt(101.0), 1e-12);
  EXPECT_NEAR(number("Form13.Text63"), 50.5, 1e-6);
  // The balls are apart again; an independent integration of the same equations gives these.
  EXPECT_LT(number("Form13.Text44"), 0);
  EXPECT_NEAR(number("Form13.Text31"), -2.4529253945, 1e-7);
  EXPECT_NEAR(number("Form13.Text33"), 0.9342612461, 1e-7);
  EXPECT_NEAR(number("Form13.Text32"), 3.4529253945, 1e-7);
  EXPECT_NEAR(number("Form13.Text34"), 9.0657387539, 1e-7);
  EXPECT_NEAR(number("Form13.Text35"), std::hypot(2.4529253945, 0.9342612461), 1e-7);
  EXPECT_NEAR(number("Form13.Text39"), -1.0005675103, 1e-7);
  EXPECT_NEAR(number("Form13.Text6"), 1.1362026514, 1e-7);
  EXPECT_NEAR(number("Form13.Text59"), std::atan2(0.9342612461, -2.4529253945) * 180 / M_PI, 1e-5);
  for (const char* force : {"Text41", "Text22", "Text23", "Text24", "Text25"}) {
    EXPECT_EQ(text(std::string("Form13.") + force), "0") << force;
  }
}

TEST_F(Form13Test, FirstOutputsBeforeTheContactShowUniformMotion) {
  start(2);
  // NC0 = 20 steps of 5 microseconds per output cycle.
  EXPECT_NEAR(T(), 2e-4, 1e-15);
  EXPECT_NEAR(number("Form13.Text39"), -0.8071 + 2e-4, 1e-12);
  EXPECT_NEAR(number("Form13.Text6"), -1.7071 + 10 * 2e-4, 1e-12);
  EXPECT_EQ(text("Form13.Text41"), "0");
  EXPECT_EQ(text("Form13.Text59"), "0");
  EXPECT_EQ(text("Form13.Text64"), "90");
  // Centre line at the end of the step, from ball 1 to ball 2.
  const double dx = 0.8071 - 2e-4, dy = -1.7071 + 10 * 2e-4;
  EXPECT_NEAR(number("Form13.Text12"), 360 + std::atan2(dy, dx) * 180 / M_PI, 1e-9);
  EXPECT_NEAR(number("Form13.Text21"), 180 + std::atan2(dy, dx) * 180 / M_PI, 1e-9);
  EXPECT_NEAR(number("Form13.Text44"), 1 - std::hypot(dx, dy), 1e-12);
  EXPECT_EQ(text("Form13.Text26"), "1");
  EXPECT_EQ(text("Form13.Text29"), "1");
}

TEST_F(Form13Test, StepsPerOutputBelowOneAreTakenAsOneAndHalvesRoundToEven) {
  struct Case {
    const char* NC0;
    int steps;
  };
  for (const Case c : {Case{"0", 1}, Case{"-7", 1}, Case{"2,5", 2}, Case{"3,5", 4}}) {
    SCOPED_TRACE(c.NC0);
    run({std::string("set Form13.Text55 ") + c.NC0});
    start(3);
    EXPECT_NEAR(T(), 3 * c.steps * 5e-6, 1e-15);
  }
}

TEST_F(Form13Test, ContinueAndNC0StepsGoOnWithTheStartsStepAndCount) {
  start(2);
  run({"set Form13.Text55 1000", "set Form13.Text54 1"});  // not read again
  run({"stop-after 3", "click Form13.Command3"});
  EXPECT_NEAR(T(), 5 * 20 * 5e-6, 1e-15);
  run({"click Form13.Command10"});
  EXPECT_NEAR(T(), 6 * 20 * 5e-6, 1e-15);
  run({"click Form13.Command10"});
  EXPECT_NEAR(T(), 7 * 20 * 5e-6, 1e-15);
  EXPECT_TRUE(takeMessages().empty());
}

TEST_F(Form13Test, StopPressedDuringTheRunEndsItAtTheNextOutputCycle) {
  int yields = 0;
  app.onYield = [&] {
    if (++yields == 2) run({"click Form13.Command2"});
  };
  run({"click Form13.Command1"});
  EXPECT_NEAR(T(), 3 * 20 * 5e-6, 1e-15);
  EXPECT_EQ(P.StopFlag, 1);
}

TEST_F(Form13Test, OptionsChosenDuringARunActFromTheNextStep) {
  run({"check Form13.Check2 on", "check Form13.Check3 on", "set Form13.Text55 4000"});
  int yields = 0;
  app.onYield = [&] {
    if (++yields == 5) run({"select Form13.Option2", "select Form13.Option8"});
  };
  start(15);  // output cycles every 0.02 s up to 0.3 s; the fifth ends as the balls touch
  EXPECT_NEAR(T(), 0.3, 1e-12);
  // The longitudinal and transverse masses governed the impact: the relativistic momentum and
  // energy come out as they went in.
  EXPECT_NEAR(number("Form13.Text53"), number("Form13.Text52"), 1e-6);
  EXPECT_NEAR(number("Form13.Text63"), number("Form13.Text62"), 1e-5);
}

TEST_F(Form13Test, ClosingTheWindowsDuringARunEndsItSilently) {
  app.onYield = [&] { run({"close Form13"}); };
  run({"click Form13.Command1"});
  EXPECT_EQ(app.find("Form13"), nullptr);
  EXPECT_TRUE(takeMessages().empty());

  run({"open Form13"});
  app.onYield = [&] { app.closeAll(); };
  run({"click Form13.Command1"});
  EXPECT_FALSE(app.anyOpen());
  EXPECT_TRUE(takeMessages().empty());
}

TEST_F(Form13Test, TextThatIsNoNumberFailsTheStartInEveryBox) {
  const char* boxes[] = {"Form13.Text1",  "Form13.Text3",  "Form13.Text4",  "Form13.Text7",
                         "Form13.Text8",  "Form13.Text9",  "Form13.Text10", "Form13.Text11",
                         "Form13.Text13", "Form13.Text14", "Form13.Text17", "Form13.Text18",
                         "Form13.Text19", "Form13.Text20", "Form13.Text54", "Form13.Text55",
                         "Form1.Text12",  "Form1.Text18",  "Form1.Text19",  "Form1.Text27",
                         "Form1.Text57",  "Form1.Text2"};
  for (const char* box : boxes) {
    SCOPED_TRACE(box);
    const std::string old = text(box);
    for (const char* bad : {"x", "", "1,2,3"}) {
      run({std::string("set ") + box + " " + bad, "click Form13.Command1"});
      EXPECT_EQ(takeMessages(), messages({kBadInput}));
    }
    run({std::string("set ") + box + " " + old});
  }
  // No run started, and the start never clears the drawing.
  EXPECT_EQ(text("Form13.Text60"), "");
  for (const ui::DrawOp& op : takeOps()) EXPECT_NE(op.kind, Kind::Clear);
}

TEST_F(Form13Test, ImpossibleStartsAreRefused) {
  struct Case {
    const char* box;
    const char* value;
  };
  const Case cases[] = {
      {"Form13.Text18", "20"},          // as fast as the signal
      {"Form13.Text7", "-30"},          // faster
      {"Form1.Text12", "0"},            // no signal speed at all
      {"Form1.Text19", "0"},            // no length scale
      {"Form13.Text14", "-400"},        // springs in series of zero total stiffness
      {"Form13.Text55", "3000000000"},  // more steps than a count holds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    const std::string old = text(c.box);
    run({std::string("set ") + c.box + " " + c.value, "click Form13.Command1"});
    EXPECT_EQ(takeMessages(), messages({kBadInput}));
    EXPECT_EQ(text("Form13.Text60"), "");
    run({std::string("set ") + c.box + " " + old});
  }
  run({"set Form13.Text18 19,99", "stop-after 1", "click Form13.Command1"});
  EXPECT_TRUE(takeMessages().empty());
}

TEST_F(Form13Test, RelativisticMomentumAndEnergyAtTheStart) {
  run({"check Form13.Check2 on", "check Form13.Check3 on"});
  start(1);
  const double k1 = std::sqrt(1 - 1.0 / 400), k2 = std::sqrt(1 - 100.0 / 400);
  EXPECT_NEAR(number("Form13.Text52"), std::hypot(1 / k1, 10 / k2), 1e-12);
  EXPECT_NEAR(number("Form13.Text62"), 400 * (1 / k1 - 1) + 400 * (1 / k2 - 1), 1e-11);
}

TEST_F(Form13Test, MassBoxesShowTheRelativisticMassesInContact) {
  // 4000 steps of 5 microseconds: 0.12 s, inside the contact.
  run({"select Form13.Option2", "select Form13.Option8", "set Form13.Text55 4000"});
  start(6);
  ASSERT_GT(number("Form13.Text44"), 0);
  // The masses are those of the last evaluation, whose state is the end of the step to within
  // the integration error.
  const double k1 = std::sqrt(1 - std::pow(number("Form13.Text35"), 2) / 400);
  const double k2 = std::sqrt(1 - std::pow(number("Form13.Text36"), 2) / 400);
  EXPECT_NEAR(number("Form13.Text26"), 1 / (k1 * k1 * k1), 1e-6);
  EXPECT_NEAR(number("Form13.Text27"), 1 / k1, 1e-6);
  EXPECT_NEAR(number("Form13.Text28"), 1 / (k2 * k2 * k2), 1e-6);
  EXPECT_NEAR(number("Form13.Text29"), 1 / k2, 1e-6);

  // A new start shows 1 again until the balls touch.
  start(1);
  for (const char* box : {"Text26", "Text27", "Text28", "Text29"}) {
    EXPECT_EQ(text(std::string("Form13.") + box), "1") << box;
  }
}

TEST_F(Form13Test, RestMassRelativityShowsTheClassicalMotion) {
  run({"set Form13.Text55 4000"});
  start(6);
  const char* boxes[] = {"Text31", "Text32", "Text33", "Text34", "Text39", "Text40",
                         "Text5",  "Text6",  "Text22", "Text25", "Text44"};
  std::vector<double> classical;
  for (const char* b : boxes) classical.push_back(number(std::string("Form13.") + b));
  run({"select Form13.Option2"});
  start(6);
  for (std::size_t i = 0; i < classical.size(); ++i) {
    EXPECT_NEAR(number(std::string("Form13.") + boxes[i]), classical[i], 1e-9) << boxes[i];
  }
}

TEST_F(Form13Test, ASpeedDrivenPastVsFailsTheOutputCycleEvenClassically) {
  // A light ball 1 is thrown off at more than 12 m/s; an independent integration has it reach
  // 12 m/s at 0.11673 s, so the output cycle at 0.12 s fails and the one at 0.115 s stays.
  run({"set Form13.Text1 0,01", "set Form1.Text12 12", "set Form13.Text55 1000"});
  start(100);
  EXPECT_EQ(takeMessages(), messages({kStepFailed}));
  EXPECT_NEAR(T(), 0.115, 1e-12);
  EXPECT_LT(number("Form13.Text35"), 12);
}

TEST_F(Form13Test, AZeroMassFailsTheRun) {
  run({"set Form13.Text11 0"});
  start(3);
  // The first output cycle fails at the mass ratio of ball 2; what it wrote before stays.
  EXPECT_EQ(takeMessages(), messages({kStepFailed}));
  EXPECT_NEAR(T(), 20 * 5e-6, 1e-15);
}

TEST_F(Form13Test, ContinueBeforeAnyStartFailsWithTheStepMessage) {
  run({"click Form13.Command3"});
  EXPECT_EQ(takeMessages(), messages({kStepFailed}));
}

TEST_F(Form13Test, PlotsOffTheDrawingFailWithTheirOwnMessage) {
  // Without the animation nothing else is drawn: the first plot point is past any drawing.
  run({"check Form13.Check1 on", "set Form1.Text18 1E-300"});
  start(5);
  EXPECT_EQ(takeMessages(), messages({kPlotFailed}));
  EXPECT_NEAR(T(), 1e-4, 1e-15);  // the boxes were written before the plot failed

  // With the animation, a force scale that puts the vectors off the drawing fails the frame.
  run({"check Form13.Check1 off", "set Form1.Text18 0,01", "set Form1.Text27 1E-300",
       "set Form13.Text55 4000"});
  start(10);
  EXPECT_EQ(takeMessages(), messages({kStepFailed}));
}

TEST_F(Form13Test, FirstFrameErasesAtTheStartAndDrawsBallsVectorsAndPlots) {
  start(1);
  const std::vector<ui::DrawOp> ops = takeOps();
  const double x1 = -0.8071 / 0.25, y2 = -1.7071 / 0.25;

  // Erased at the initial centres with the start's velocities (scale 2) and no forces yet.
  const auto erasedLines = only(ops, Kind::Line, kErase);
  ASSERT_EQ(erasedLines.size(), 4u);
  EXPECT_DOUBLE_EQ(erasedLines[0].x1, x1);
  EXPECT_DOUBLE_EQ(erasedLines[0].x2, x1 + 0.5);
  EXPECT_DOUBLE_EQ(erasedLines[1].y1, y2);
  EXPECT_DOUBLE_EQ(erasedLines[1].y2, y2 + 5);
  EXPECT_DOUBLE_EQ(erasedLines[2].x2, x1);
  const auto erasedCircles = only(ops, Kind::Circle, kErase);
  ASSERT_EQ(erasedCircles.size(), 4u);
  EXPECT_DOUBLE_EQ(erasedCircles[0].x2, 2);  // ball 1: 1 m across at 0.25 m per unit
  EXPECT_DOUBLE_EQ(erasedCircles[1].x2, 0.1);
  EXPECT_DOUBLE_EQ(erasedCircles[3].y1, y2);

  // One trajectory point each, then the balls where they are now.
  const double t = 20 * 5e-6;
  EXPECT_EQ(only(ops, Kind::Point, kRed).size(), 1u);
  EXPECT_EQ(only(ops, Kind::Point, kBlue).size(), 1u);
  const auto ball1 = only(ops, Kind::Circle, kRed);
  ASSERT_EQ(ball1.size(), 2u);
  EXPECT_NEAR(ball1[0].x1, (-0.8071 + t) / 0.25, 1e-12);
  EXPECT_DOUBLE_EQ(ball1[0].x2, 2);
  const auto velocity2 = only(ops, Kind::Line, ui::RGB(0, 0, 180));
  ASSERT_EQ(velocity2.size(), 1u);
  EXPECT_NEAR(velocity2[0].y2 - velocity2[0].y1, 5, 1e-12);

  // The two force plots checked by default, at (T / MT, F / MF) = (0.01, 0).
  const auto fx12 = only(ops, Kind::Point, ui::RGB(0, 0, 255));
  const auto fy12 = only(ops, Kind::Point, ui::RGB(0, 0, 220));
  ASSERT_EQ(fx12.size(), 1u);
  ASSERT_EQ(fy12.size(), 1u);
  EXPECT_NEAR(fx12[0].x1, 0.01, 1e-15);
  EXPECT_EQ(fx12[0].y1, 0);
  for (const ui::DrawOp& op : ops) EXPECT_NE(op.kind, Kind::Clear);
}

TEST_F(Form13Test, EachFrameErasesTheVectorsThePreviousFrameDrew) {
  // Frames 0.01 s apart, well inside the contact, so both velocities and forces change.
  run({"set Form13.Text55 2000"});
  start(11);
  takeOps();
  run({"stop-after 1", "click Form13.Command3"});
  const auto before = takeOps();
  run({"stop-after 1", "click Form13.Command3"});
  const auto after = takeOps();

  const auto velocity1 = only(before, Kind::Line, ui::RGB(180, 0, 0));
  const auto velocity2 = only(before, Kind::Line, ui::RGB(0, 0, 180));
  const auto force1 = only(before, Kind::Line, kRed);
  const auto force2 = only(before, Kind::Line, kBlue);
  const auto erased = only(after, Kind::Line, kErase);
  ASSERT_EQ(velocity1.size(), 1u);
  ASSERT_EQ(velocity2.size(), 1u);
  ASSERT_EQ(force1.size(), 1u);
  ASSERT_EQ(force2.size(), 1u);
  ASSERT_EQ(erased.size(), 4u);
  const ui::DrawOp* expected[] = {&velocity1[0], &velocity2[0], &force1[0], &force2[0]};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(erased[i].x1, expected[i]->x1);
    EXPECT_DOUBLE_EQ(erased[i].y1, expected[i]->y1);
    EXPECT_DOUBLE_EQ(erased[i].x2, expected[i]->x2);
    EXPECT_DOUBLE_EQ(erased[i].y2, expected[i]->y2);
  }
  EXPECT_NE(force1[0].x2, force1[0].x1);  // a real force vector, not a point
}

TEST_F(Form13Test, ForceVectorIsTheContactForceOverTheForceScale) {
  // 0.13 s: well inside the contact.
  run({"set Form13.Text55 2000"});
  start(13);
  const auto ops = takeOps();
  const double F = number("Form13.Text41");
  ASSERT_GT(F, 5);
  const auto forces1 = only(ops, Kind::Line, kRed);
  ASSERT_FALSE(forces1.empty());
  const ui::DrawOp& last = forces1.back();
  EXPECT_NEAR(std::hypot(last.x2 - last.x1, last.y2 - last.y1), F / 10, 1e-9);
  // Each frame stored one centre per ball and drew it; the points drawn before are kept in the
  // picture wherever the erasing bit into them (compared pixel by pixel below).
  EXPECT_EQ(only(ops, Kind::Point, kBlue).size(), 13u);
}

TEST_F(Form13Test, WithoutAnimationOnlyTheBoxesAndPlotsUpdate) {
  run({"check Form13.Check1 on", "check Form13.Check8 on", "check Form13.Check9 on",
       "check Form13.Check10 on", "check Form13.Check11 on", "check Form13.Check4 on",
       "check Form13.Check5 on", "set Form13.Text55 4000"});
  // Output cycles at 0.02 s .. 0.12 s; the balls touch at 0.0999988 s.
  start(6);
  const auto ops = takeOps();
  for (const ui::DrawOp& op : ops) EXPECT_EQ(op.kind, Kind::Point);
  EXPECT_EQ(ops.size(), 6u * 8u);
  EXPECT_EQ(only(ops, Kind::Point, kRed).size(), 0u);  // no trajectory

  // Position plots begin at the place on the time axis where the contact began: before it,
  // at the position alone.
  const auto f21x = only(ops, Kind::Point, ui::RGB(0, 255, 0));
  ASSERT_EQ(f21x.size(), 6u);
  EXPECT_NEAR(f21x[0].x1, (-0.8071 + 0.02) / 0.25, 1e-9);
  EXPECT_EQ(f21x[0].y1, 0);
  const double touch = 0.0999988 / 0.01, step = 5e-6 / 0.01;
  EXPECT_NEAR(f21x[5].x1 - number("Form13.Text39") / 0.25, touch - step / 2, step / 2 + 1e-6);
  EXPECT_NEAR(f21x[5].y1, number("Form13.Text41") / 10, 1e-12);
  const auto v1x = only(ops, Kind::Point, ui::RGB(0, 220, 0));
  ASSERT_EQ(v1x.size(), 6u);
  EXPECT_NEAR(v1x[5].y1, number("Form13.Text35") / 2, 1e-12);

  // FX21, F21 and V1 against time share one red.
  const auto red = only(ops, Kind::Point, ui::RGB(255, 0, 0));
  ASSERT_EQ(red.size(), 18u);
  EXPECT_NEAR(red.back().x1, 0.12 / 0.01, 1e-9);
  EXPECT_NEAR(red.back().y1, number("Form13.Text35") / 2, 1e-12);
  EXPECT_EQ(only(ops, Kind::Point, ui::RGB(220, 0, 0)).size(), 6u);
}

TEST_F(Form13Test, ClearingRedrawsTheGridAndTheNextFrameTheWholeTrajectory) {
  start(3);
  run({"click Form13.Command5"});
  auto ops = takeOps();
  EXPECT_EQ(ops.back().kind, Kind::Line);
  EXPECT_EQ(ops.back().color, ui::kValue1);  // the last axis of the grid
  run({"click Form13.Command10"});
  ops = takeOps();
  EXPECT_EQ(only(ops, Kind::Point, kRed).size(), 4u);
  run({"click Form13.Command4"});
  EXPECT_EQ(app.find("Form13"), nullptr);
  EXPECT_NE(app.find("Form1"), nullptr);
}

TEST_F(Form13Test, FullTrajectoryStoreEndsOnlyAnimatedRuns) {
  // Every frame redraws the whole store: keep no record of the millions of points.
  app.picture().recordOps(false);
  run({"set Form13.Text55 1", "stop-after 9500", "click Form13.Command1"});
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].kind, core::MessageKind::Warning);  // advice, not a failure
  EXPECT_EQ(takeMessages(), messages({kStoreFull}));
  // 8999 frames of one step each were drawn; the step after the last one ended the run.
  EXPECT_NEAR(T(), 8999 * 5e-6, 1e-12);
  run({"click Form13.Command3"});
  EXPECT_EQ(takeMessages(), messages({kStoreFull}));
  run({"click Form13.Command10"});
  EXPECT_EQ(takeMessages(), messages({kStoreFull}));
  EXPECT_NEAR(T(), 8999 * 5e-6, 1e-12);

  // Without the animation no point is stored, so the full store ends nothing: the run goes on
  // for three frames, then for one more.
  run({"check Form13.Check1 on", "stop-after 3", "click Form13.Command3"});
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_NEAR(T(), 9002 * 5e-6, 1e-12);
  run({"click Form13.Command10"});
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_NEAR(T(), 9003 * 5e-6, 1e-12);
  // The animation switched back on during a run: the next step ends it.
  app.onYield = [this] {
    app.onYield = nullptr;
    run({"check Form13.Check1 off"});
  };
  run({"stop-after 5", "click Form13.Command3"});
  EXPECT_EQ(takeMessages(), messages({kStoreFull}));
  EXPECT_NEAR(T(), 9004 * 5e-6, 1e-12);
  run({"check Form13.Check1 off", "click Form13.Command3"});
  EXPECT_EQ(takeMessages(), messages({kStoreFull}));

  // Without the animation no point is stored, and a new start begins with an empty store.
  run({"check Form13.Check1 on", "stop-after 9500", "click Form13.Command1"});
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_NEAR(T(), 9500 * 5e-6, 1e-12);
}

// --- The picture of a run ------------------------------------------------------------------------

// What a script draws, in a program of its own. `at` acts at the given yields of its runs
// (counted over all of them), as a user would during a run. With `whole`, the trajectories are
// drawn again point by point at every frame, as the drawing area alone would draw them.
struct Scenario {
  const char* name;
  std::vector<std::string> script;
  std::map<int, std::function<void(ui::App&, ui::Driver&)>> at;
};

QImage drawn(const Scenario& s, bool whole) {
  core::Program P;
  ui::RecordingDialogs dialogs;
  ui::App app{P, dialogs};
  std::ostringstream out;
  ui::Driver driver{app, dialogs, out};
  app.showWindows = false;
  app.picture().redrawTrailsWhole = whole;
  app::registerForms(app);
  app.open("Form1");
  int yields = 0;
  app.onYield = [&] {
    const auto it = s.at.find(++yields);
    if (it != s.at.end()) it->second(app, driver);
  };
  for (const std::string& line : s.script) driver.run(line);
  EXPECT_TRUE(dialogs.messages().empty());
  return app.picture().image().copy();
}

std::function<void(ui::App&, ui::Driver&)> script(std::vector<std::string> lines) {
  return [lines](ui::App&, ui::Driver& d) {
    for (const std::string& l : lines) d.run(l);
  };
}

TEST(Form13Picture, IsThePictureOfRedrawingTheWholeTrajectoryEveryFrame) {
  const std::vector<std::string> open = {"open Form13", "set Form13.Text55 100"};
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> all = open;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const Scenario scenarios[] = {
      {"every plot, through the impact, then single frames and a continued run",
       with({"check Form13.Check4 on", "check Form13.Check5 on", "check Form13.Check8 on",
             "check Form13.Check9 on", "check Form13.Check10 on", "check Form13.Check11 on",
             "stop-after 300", "click Form13.Command1", "click Form13.Command10",
             "click Form13.Command10", "stop-after 50", "click Form13.Command3"}),
       {}},
      {"cleared, another window's grid and a text over the run, then its own grid again",
       with({"stop-after 260", "click Form13.Command1"}),
       {{40, script({"click Form13.Command5"})},
        {90, script({"open Form8"})},
        {120, [](ui::App& a, ui::Driver&) { a.picture().text(0, 0, "Проба текста поверх"); }},
        {150, script({"close Form8"})},
        {180, script({"click Form13.Command5"})}}},
      {"a wide pen for a while, the animation off and on again",
       with({"stop-after 200", "click Form13.Command1"}),
       {{30, [](ui::App& a, ui::Driver&) { a.picture().setDrawWidth(3); }},
        {60, [](ui::App& a, ui::Driver&) { a.picture().setDrawWidth(1); }},
        {80, script({"check Form13.Check1 on"})},
        {120, script({"check Form13.Check1 off"})}}},
      {"a second start over the first run's picture",
       with({"stop-after 150", "click Form13.Command1", "set Form13.Text9 -1,2",
             "set Form13.Text18 8", "stop-after 200", "click Form13.Command1"}),
       {}},
  };
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.name);
    const QImage reference = drawn(s, true);
    const QImage image = drawn(s, false);
    ASSERT_EQ(image.size(), reference.size());
    int differing = 0, trajectory = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        differing += image.pixel(x, y) != reference.pixel(x, y);
        trajectory += reference.pixel(x, y) == qRgb(250, 0, 0);
      }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(trajectory, 100);  // the runs drew something to compare
  }
}

}  // namespace
