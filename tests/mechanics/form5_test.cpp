#include <QLabel>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/tr.h"
#include "mechanics/form5.h"
#include "support/window_test.h"

namespace {

using Kind = ui::DrawOp::Kind;

const core::Message kBadInput{"Введите правильно данные", "Vornel"};
const core::Message kStepFailed{"Ошибка решения", "Vornel"};

const ui::Color kBlue = ui::RGB(0, 0, 255);

class Form5Test : public testsupport::WindowTest {
 protected:
  Form5Test() {
    run({"open Form5"});
    takeOps();
    takeMessages();
  }

  mechanics::Form5& form() { return *app.find<mechanics::Form5>("Form5"); }

  // Runs the start and lets the run end at its n-th output cycle.
  void start(int cycles) { run({"stop-after " + std::to_string(cycles), "click Form5.Command1"}); }

  double T() { return number("Form5.Text12"); }
};

TEST_F(Form5Test, OpensWithItsScalesGridAndDefaults) {
  EXPECT_EQ(text("Form5"), "Vornel1     Form5    Разгон ящика с шарами");
  const char* scales[][2] = {{"Form1.Text18", "1"}, {"Form1.Text19", "1"},  {"Form1.Text27", "100"},
                             {"Form1.Text57", "1"}, {"Form1.Text1", "0,1"}, {"Form1.Text2", "0,2"},
                             {"Form1.Text3", "15"}, {"Form1.Text12", "20"}};
  for (const auto& [box, shown] : scales) EXPECT_EQ(text(box), shown) << box;
  EXPECT_DOUBLE_EQ(app.picture().scaleLeft(), -2);
  EXPECT_DOUBLE_EQ(app.picture().scaleTop(), 21);
  EXPECT_DOUBLE_EQ(app.picture().scaleRight(), 46);
  EXPECT_DOUBLE_EQ(app.picture().scaleBottom(), -1);

  const char* defaults[][2] = {
      {"Text1", "1"},
      {"Text2", "10"},
      {"Text3", "0"},
      {"Text4", "0"},
      {"Text5", "1"},
      {"Text6", "1000"},
      {"Text7", "10"},
      {"Text8", "1"},
      {"Text20", "10"},
      {"Text9", "100"},
      {"Text10", "0,00001"},
      {"Option4", "on"},
      {"Option5", "off"},
      {"Check8", "on"},
      {"Check5", "on"},
      {"Check6", "off"},
      {"Check7", "on"},
      {"Check9", "off"},
      {"Check1", "on"},
      {"Check2", "on"},
      {"Check3", "on"},
      {"Check4", "on"},
      {"Text12", ""},
      {"Text15", ""},
      {"Command1", "Начать эксперимент"},
      {"Command2", "Остановить"},
      {"Command3", "Продолжить"},
      {"Command4", "Сделать NC0 шагов"},
      {"Command5", "Очистить рисунок"},
      {"Command6", "Закрыть форму"},
  };
  for (const auto& [control, shown] : defaults) {
    EXPECT_EQ(text(std::string("Form5.") + control), shown) << control;
  }
  const auto captions = {
      std::pair{&form().Check8, "+ потенциальная энергия"},
      std::pair{&form().Check5, "считать V1 и V2 заданными относительно ящика"},
      std::pair{&form().Check6, "рисовать положение шаров относительно ящика"},
      std::pair{&form().Check7, "показывать скорость центра масс системы"},
      std::pair{&form().Check9, "до V="},
      std::pair{&form().Check1, "Энергия, Дж"},
      std::pair{&form().Check2, "Скорость, м/с"},
      std::pair{&form().Check3, "Начальная энергия"},
      std::pair{&form().Check4, "Затраченная работа"},
  };
  for (const auto& [check, caption] : captions) EXPECT_EQ(check->caption(), caption);
  EXPECT_EQ(form().Option4.caption(), "разгон ящика");
  EXPECT_EQ(form().Option5.caption(), "перетаскивание массы");
  EXPECT_FALSE(form().Option5.isEnabled());

  const std::pair<ui::TextBox*, const char*> labelled[] = {
      {&form().Text1, "m1=m2, кг"}, {&form().Text2, "m3, кг"},   {&form().Text3, "V2= - V1=, м/с"},
      {&form().Text4, "V3, м/с"},   {&form().Text5, "FX3, Н"},   {&form().Text6, "k1=k2, Н/м"},
      {&form().Text7, "L3=H3, м"},  {&form().Text8, "R1=R2, м"}, {&form().Text10, "шаг решения, с"},
      {&form().Text12, "Время, с"}, {&form().Text17, "FX1"},     {&form().Text18, "FX2"},
      {&form().Text11, "FX13"},     {&form().Text19, "FX23"},
  };
  for (const auto& [box, label] : labelled) {
    ASSERT_NE(box->label(), nullptr) << label;
    EXPECT_EQ(box->label()->text().toStdString(), label);
  }
  // Every box says what it holds.
  for (ui::TextBox* box : std::initializer_list<ui::TextBox*>{
           &form().Text1,  &form().Text2,  &form().Text3,  &form().Text4,  &form().Text5,
           &form().Text6,  &form().Text7,  &form().Text8,  &form().Text20, &form().Text9,
           &form().Text10, &form().Text12, &form().Text16, &form().Text13, &form().Text14,
           &form().Text15, &form().Text17, &form().Text18, &form().Text11, &form().Text19}) {
    EXPECT_FALSE(box->toolTip().empty()) << box->name();
  }
  EXPECT_EQ(form().defaultButton(), &form().Command1);
}

TEST_F(Form5Test, LauncherOpensIt) {
  run({"close Form5", "click Form1.Command1"});  // "Ящик"
  EXPECT_NE(app.find("Form5"), nullptr);
}

TEST_F(Form5Test, StartWritesWhereTheBallsStandAndTheBoxGainsSpeed) {
  start(10);
  EXPECT_TRUE(takeMessages().empty());
  const std::vector<ui::DrawnText> texts = app.picture().texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back().x, 15);
  EXPECT_EQ(texts.back().y, 20);
  EXPECT_EQ(texts.back().text, "X(1) = X(3) + R1=   6        X(2) = X(3) - R2=   4");

  // 10 output cycles of 100 steps of 10 us; only the box is pushed, at 0.1 m/s^2.
  const double t = 0.01;
  EXPECT_NEAR(T(), t, 1e-12);
  EXPECT_NEAR(number("Form5.Text16"), t / 12, 1e-12);  // the centre of mass
  EXPECT_EQ(text("Form5.Text13"), "0");
  EXPECT_NEAR(number("Form5.Text15"), 10 * (t / 10) * (t / 10) / 2, 1e-15);
  // The work, with the box speed at the end of each step: F^2 dt^2 / m3 times 1 + 2 + ... + n.
  const double n = 1000;
  EXPECT_NEAR(number("Form5.Text14"), 1e-10 / 10 * n * (n + 1) / 2, 1e-15);
  for (const char* force : {"Text17", "Text18", "Text11", "Text19"}) {
    EXPECT_EQ(text(std::string("Form5.") + force), "0") << force;
  }

  run({"check Form5.Check7 off"});
  start(10);
  EXPECT_NEAR(number("Form5.Text16"), t / 10, 1e-12);  // the box itself
}

TEST_F(Form5Test, BallSpeedsGivenRelativeToTheBoxOrNot) {
  struct Case {
    const char* check5;
    double E0;
  };
  // V1 = 0.3, V3 = 0.2: relative to the box the balls start at 0.5 and -0.1 m/s.
  for (const Case c : {Case{"on", 0.2 + 0.125 + 0.005}, Case{"off", 0.2 + 0.09}}) {
    SCOPED_TRACE(c.check5);
    run({"set Form5.Text3 0,3", "set Form5.Text4 0,2",
         std::string("check Form5.Check5 ") + c.check5});
    start(1);
    EXPECT_NEAR(number("Form5.Text13"), c.E0, 1e-15);
  }
}

TEST_F(Form5Test, WithTheSpringsTheEnergyFollowsTheWorkThroughTheFirstImpact) {
  // 78 output cycles of 0.1 s: the left wall met ball 2 at 7.746 s and is pressing it now.
  run({"set Form5.Text9 10000"});
  start(78);
  EXPECT_NEAR(T(), 7.8, 1e-9);
  ASSERT_LT(number("Form5.Text19"), -1);  // ball 2 holds the box back
  const double withSprings = number("Form5.Text15");
  const double A = number("Form5.Text14");
  EXPECT_NEAR(withSprings, A, 1e-5);

  run({"check Form5.Check8 off"});
  start(78);
  EXPECT_EQ(number("Form5.Text14"), A);
  EXPECT_LT(number("Form5.Text15"), A - 1e-3);
}

TEST_F(Form5Test, TargetBelowTheInitialSpeedEndsTheRunAfterOneStepWithTheTimeAtZero) {
  start(3);  // an earlier run ended at a later time
  run({"check Form5.Check9 on", "set Form5.Text20 -1", "click Form5.Command1"});
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_EQ(text("Form5.Text12"), "0");
  EXPECT_NEAR(number("Form5.Text16"), 1e-5 / 12, 1e-15);  // one step
  EXPECT_EQ(P.T, 0);
}

TEST_F(Form5Test, CentreOfMassPastTheTargetFreezesTheTimeUntilTheShownSpeedPassesIt) {
  // The box moves left at 1 m/s and is slowed by 1 N; the balls rest, so the centre of mass
  // moves at -10/12 m/s, past the target of -0.9055 m/s from the start on. The box speed
  // passes it after 95 steps of 0.01 s: -1 + 0.001 * 95 = -0.905.
  run({"check Form5.Check5 off", "check Form5.Check7 off", "check Form5.Check9 on",
       "set Form5.Text4 -1", "set Form5.Text10 0,01", "set Form5.Text20 -0,9055"});
  int yields = 0;
  app.onYield = [&] { ++yields; };
  run({"click Form5.Command1"});
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_EQ(yields, 94);  // an output cycle after every step, the 95th ends the run
  EXPECT_EQ(text("Form5.Text12"), "0");
  EXPECT_NEAR(number("Form5.Text16"), -0.905, 1e-12);
}

TEST_F(Form5Test, DrawsTheBallsAndTheBoxAndErasesThemAtTheNextOutput) {
  start(1);
  auto ops = takeOps();
  // Nothing drawn before, so nothing to erase.
  EXPECT_TRUE(only(ops, Kind::Circle, ui::kWhite).empty());
  EXPECT_TRUE(only(ops, Kind::Box, ui::kWhite).empty());
  const auto balls = only(ops, Kind::Circle, ui::kValue1);
  ASSERT_EQ(balls.size(), 2u);
  EXPECT_DOUBLE_EQ(balls[0].x1, 6);
  EXPECT_DOUBLE_EQ(balls[0].y1, 5 + 15);
  EXPECT_DOUBLE_EQ(balls[0].x2, 1);
  EXPECT_DOUBLE_EQ(balls[1].x1, 4);
  const auto box = only(ops, Kind::Box, kBlue);
  ASSERT_EQ(box.size(), 1u);
  const double x3 = 5 + 0.1 * 1e-3 * 1e-3 / 2;  // moved by a t^2 / 2 after 1 ms
  EXPECT_NEAR(box[0].x1, x3 + 5, 1e-12);
  EXPECT_DOUBLE_EQ(box[0].y1, 15);
  EXPECT_NEAR(box[0].x2, x3 - 5, 1e-12);
  EXPECT_DOUBLE_EQ(box[0].y2, 25);

  // The four plots at x = T / MT, the energies over MF = 100.
  const double t = 1e-3;
  const auto energy = only(ops, Kind::Point, kBlue);
  const auto speed = only(ops, Kind::Point, ui::kValue1);
  const auto initial = only(ops, Kind::Point, ui::RGB(255, 0, 0));
  const auto work = only(ops, Kind::Point, ui::RGB(0, 240, 0));
  ASSERT_EQ(energy.size(), 1u);
  ASSERT_EQ(speed.size(), 1u);
  ASSERT_EQ(initial.size(), 1u);
  ASSERT_EQ(work.size(), 1u);
  EXPECT_NEAR(energy[0].x1, t, 1e-15);
  EXPECT_NEAR(energy[0].y1, number("Form5.Text15") / 100, 1e-18);
  EXPECT_NEAR(speed[0].y1, t / 12, 1e-15);
  EXPECT_EQ(initial[0].y1, 0);
  EXPECT_NEAR(work[0].y1, number("Form5.Text14") / 100, 1e-18);

  // The next output erases the same figures in white first.
  run({"check Form5.Check1 off", "check Form5.Check2 off", "check Form5.Check3 off",
       "check Form5.Check4 off", "click Form5.Command4"});
  ops = takeOps();
  ASSERT_EQ(ops.size(), 6u);  // no plots now
  EXPECT_EQ(ops[0].kind, Kind::Circle);
  EXPECT_EQ(ops[0].color, ui::kWhite);
  EXPECT_DOUBLE_EQ(ops[0].x1, balls[0].x1);
  EXPECT_EQ(ops[1].x1, balls[1].x1);
  EXPECT_EQ(ops[2].kind, Kind::Box);
  EXPECT_EQ(ops[2].color, ui::kWhite);
  EXPECT_EQ(ops[2].x1, box[0].x1);
  EXPECT_EQ(ops[2].y2, box[0].y2);
  EXPECT_EQ(ops[5].kind, Kind::Box);
  EXPECT_EQ(ops[5].color, kBlue);
  EXPECT_GT(ops[5].x1, box[0].x1);
}

TEST_F(Form5Test, BallsRelativeToTheBoxAndTheLengthScale) {
  // Box and balls on their way, balls relative to the box, at 2 m per unit and shifted.
  run({"set Form5.Text4 3", "set Form5.Text3 0,5", "check Form5.Check6 on", "set Form1.Text19 2",
       "set Form1.Text4 1", "set Form1.Text3 2", "set Form5.Text9 1000"});
  start(5);  // 0.05 s
  const auto ops = takeOps();
  const auto box = only(ops, Kind::Box, kBlue);
  const auto balls = only(ops, Kind::Circle, ui::kValue1);
  ASSERT_FALSE(box.empty());
  ASSERT_GE(balls.size(), 2u);
  // The box stays drawn where it started: corners (10, 0) and (0, 10) in metres.
  EXPECT_DOUBLE_EQ(box.back().x1, 10 / 2.0 + 1);
  EXPECT_DOUBLE_EQ(box.back().y1, 0 / 2.0 + 2);
  EXPECT_DOUBLE_EQ(box.back().x2, 0 / 2.0 + 1);
  EXPECT_DOUBLE_EQ(box.back().y2, 10 / 2.0 + 2);
  const ui::DrawOp& ball1 = balls[balls.size() - 2];
  // Ball 1 keeps its speed while the box gains 0.1 m/s^2 on it.
  const double t = 0.05;
  EXPECT_NEAR(ball1.x1, (6 + 0.5 * t - 0.1 * t * t / 2) / 2 + 1, 1e-9);
  EXPECT_DOUBLE_EQ(ball1.y1, 5 / 2.0 + 2);
  EXPECT_DOUBLE_EQ(ball1.x2, 0.5);
}

TEST_F(Form5Test, TextThatIsNoNumberFailsTheStartInEveryBox) {
  const char* boxes[] = {
      "Form5.Text1", "Form5.Text2", "Form5.Text3",  "Form5.Text4",  "Form5.Text5",  "Form5.Text6",
      "Form5.Text7", "Form5.Text8", "Form5.Text20", "Form5.Text9",  "Form5.Text10", "Form1.Text12",
      "Form1.Text4", "Form1.Text3", "Form1.Text18", "Form1.Text19", "Form1.Text27", "Form1.Text57"};
  for (const char* box : boxes) {
    SCOPED_TRACE(box);
    const std::string old = text(box);
    for (const char* bad : {"x", "", "1,2,3"}) {
      run({std::string("set ") + box + " " + bad, "click Form5.Command1"});
      EXPECT_EQ(takeMessages(), messages({kBadInput}));
    }
    run({std::string("set ") + box + " " + old});
  }
  // Neither did any run start, nor was the positions line written.
  EXPECT_EQ(text("Form5.Text12"), "");
  for (const ui::DrawnText& t : app.picture().texts()) EXPECT_NE(t.text.rfind("X(1)", 0), 0u);

  // The buttons that go on read their boxes too.
  run({"set Form5.Text9 many", "click Form5.Command3", "click Form5.Command4"});
  EXPECT_EQ(takeMessages(), messages({kBadInput, kBadInput}));
  EXPECT_EQ(text("Form5.Text12"), "");
}

// A language chosen after the window opened: its messages are shown in it, each translated in
// the window's context when it is shown.
TEST_F(Form5Test, MessagesFollowALanguageChosenWhileTheWindowIsOpen) {
  struct Marker {
    Marker() {
      core::setTranslator([](const char* context, const char* source) {
        return std::string(context) == "Form5" ? "~" + std::string(source) : std::string(source);
      });
    }
    ~Marker() { core::setTranslator(nullptr); }
  } marker;
  run({"set Form5.Text1 x", "click Form5.Command1", "set Form5.Text1 1", "click Form5.Command3"});
  EXPECT_EQ(takeMessages(),
            messages({{"~Введите правильно данные", "Vornel"}, {"~Ошибка решения", "Vornel"}}));
}

TEST_F(Form5Test, ImpossibleMassesFailTheRun) {
  struct Case {
    const char* box;
    const char* value;
  };
  for (const Case c :
       {Case{"Form5.Text1", "0"}, Case{"Form5.Text2", "0"}, Case{"Form5.Text2", "-2"}}) {
    SCOPED_TRACE(std::string(c.box) + " " + c.value);
    const std::string old = text(c.box);
    run({std::string("set ") + c.box + " " + c.value});
    start(3);
    EXPECT_EQ(takeMessages(), messages({kStepFailed}));
    run({std::string("set ") + c.box + " " + old});
  }
}

TEST_F(Form5Test, ContinueBeforeAnyStartFailsWithTheStepMessage) {
  run({"click Form5.Command3"});
  EXPECT_EQ(takeMessages(), messages({kStepFailed}));
}

TEST_F(Form5Test, ContinueAndNC0StepsGoOnFromWhereTheRunStopped) {
  start(2);
  EXPECT_NEAR(T(), 2e-3, 1e-15);
  run({"click Form5.Command4"});
  EXPECT_NEAR(T(), 3e-3, 1e-15);
  // Continue reads the count and the step again.
  run({"set Form5.Text9 10", "set Form5.Text10 0,001", "stop-after 2", "click Form5.Command3"});
  EXPECT_NEAR(T(), 3e-3 + 2 * 10 * 1e-3, 1e-12);
  run({"set Form5.Text9 4", "click Form5.Command4"});
  EXPECT_NEAR(T(), 3e-3 + 24e-3, 1e-12);
  EXPECT_NEAR(number("Form5.Text16"), T() / 12, 1e-12);
  EXPECT_TRUE(takeMessages().empty());
}

TEST_F(Form5Test, DraggingAMassOnlyReadsTheScales) {
  form().Option5.setChecked(true);
  run({"set Form1.Text18 3", "set Form1.Text27 7", "click Form5.Command1"});
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_EQ(P.MT, 3);
  EXPECT_EQ(P.MF, 7);
  EXPECT_EQ(text("Form5.Text12"), "");
  EXPECT_TRUE(takeOps().empty());
}

TEST_F(Form5Test, ClosingTheWindowsDuringARun) {
  // Its own window closed: the run ends without a word.
  app.onYield = [&] { run({"close Form5"}); };
  run({"click Form5.Command1"});
  EXPECT_EQ(app.find("Form5"), nullptr);
  EXPECT_TRUE(takeMessages().empty());

  // Every window closed: the run says so once.
  run({"open Form5"});
  app.onYield = [&] { app.closeAll(); };
  run({"click Form5.Command1"});
  EXPECT_FALSE(app.anyOpen());
  EXPECT_EQ(takeMessages(), messages({kStepFailed}));
}

TEST_F(Form5Test, ClearingRedrawsTheGridAndClosingLeavesTheDrawing) {
  start(1);
  takeOps();
  run({"click Form5.Command5"});
  const auto ops = takeOps();
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops.front().kind, Kind::Clear);
  EXPECT_EQ(ops.back().color, ui::kValue1);  // the last axis of the grid
  run({"click Form5.Command6"});
  EXPECT_EQ(app.find("Form5"), nullptr);
  EXPECT_TRUE(takeOps().empty());
}

}  // namespace
