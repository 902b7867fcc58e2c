#include <QLabel>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/numtext.h"
#include "mechanics/form6.h"
#include "support/window_test.h"

namespace {

using Kind = ui::DrawOp::Kind;

const core::Message kBadInput{"Введите правильно данные", "Vornel"};
const core::Message kStepFailed{"Ошибка решения", "Vornel"};

const double c = 2.9979e8;
const double m0 = 9.1095e-31;
const double e = 1.60218e-19;

class Form6Test : public testsupport::WindowTest {
 protected:
  Form6Test() {
    run({"open Form6"});
    takeOps();
    takeMessages();
  }

  mechanics::Form6& form() { return *app.find<mechanics::Form6>("Form6"); }

  // Starts a run that ends by itself when the electron leaves.
  void startToTheEnd() { run({"click Form6.Command1"}); }

  double T() { return number("Form6.Text12"); }
  // The speed, m/s, as shown in km/s.
  double V() { return number("Form6.Text7") * 1000; }
};

TEST_F(Form6Test, OpensWithItsScalesGridAndDefaults) {
  EXPECT_EQ(text("Form6"), "Vornel1      Form6       Линейный ускоритель     ");
  const char* scales[][2] = {{"Form1.Text18", "2E-07"}, {"Form1.Text19", "10"},
                             {"Form1.Text27", "1E-17"}, {"Form1.Text57", "20000000"},
                             {"Form1.Text1", "0,1"},    {"Form1.Text2", "0,2"},
                             {"Form1.Text3", "0"},      {"Form1.Text12", "20"}};
  for (const auto& [box, shown] : scales) EXPECT_EQ(text(box), shown) << box;
  EXPECT_EQ(P.Vs, 2.9979e8);
  EXPECT_EQ(P.Vs2, 2.9979e8 * 2.9979e8);
  EXPECT_EQ(P.ElementaryCharge, 1e-19 * 1.60218);
  EXPECT_DOUBLE_EQ(app.picture().scaleLeft(), -2);
  EXPECT_DOUBLE_EQ(app.picture().scaleTop(), 21);
  EXPECT_DOUBLE_EQ(app.picture().scaleRight(), 46);
  EXPECT_DOUBLE_EQ(app.picture().scaleBottom(), -1);

  const char* defaults[][2] = {
      {"Text1", "9,1095E-31"},
      {"Text4", "0"},
      {"Text2", "0,025"},
      {"Text5", "100"},
      {"Text10", "1E-11"},
      {"Text9", "100"},
      {"Frame1", "эффект c - V"},
      {"Option5", "on"},
      {"Option1", "off"},
      {"Option2", "off"},
      {"Frame2", "релятивистская масса"},
      {"Option6", "on"},
      {"Option3", "off"},
      {"Option4", "off"},
      {"Frame5", "2-ой закон Ньютона"},
      {"Option15", "on"},
      {"Option14", "off"},
      {"Check3", "off"},
      {"Frame3", "средняя масса по"},
      {"Option12", "on"},
      {"Option7", "off"},
      {"Option8", "off"},
      {"Option9", "off"},
      {"Frame4", "прирост кинетической энергии электрона"},
      {"Option10", "on"},
      {"Option13", "off"},
      {"Option11", "off"},
      {"Command1", "Начать эксперимент с шагом, с"},
      {"Command2", "Остановить"},
      {"Command3", "Продолжить"},
      {"Command4", "Сделать NC0 шагов"},
      {"Command5", "Очистить рисунок"},
      {"Command6", "Закрыть форму"},
  };
  for (const auto& [control, shown] : defaults) {
    EXPECT_EQ(text(std::string("Form6.") + control), shown) << control;
  }
  const std::pair<ui::Pressable*, const char*> captions[] = {
      {&form().Option5, "нет"},
      {&form().Option1, "1 - V/Vs"},
      {&form().Option2, "(1 - V/Vs)^2"},
      {&form().Option6, "нет"},
      {&form().Option3, "m ||"},
      {&form().Option4, "m _|_"},
      {&form().Option15, "Эйлер"},
      {&form().Option14, "Ньютон"},
      {&form().Check3, "Maple"},
      {&form().Option12, "нет"},
      {&form().Option7, "t"},
      {&form().Option8, "x"},
      {&form().Option9, "v"},
      {&form().Option10, "dE, МэВ= m0 * V^2/2 - E0 ="},
      {&form().Option13, "dE, МэВ= (m - m0) * Vs^2 - E0="},
      {&form().Option11, "dE, МэВ= Sum (F(t) * V(t) * dt) ="},
  };
  for (const auto& [control, caption] : captions) EXPECT_EQ(control->caption(), caption);

  const std::pair<ui::TextBox*, const char*> labelled[] = {
      {&form().Text1, "m0, кг"},   {&form().Text4, "V0, км/с"},
      {&form().Text2, "Eu, МэВ"},  {&form().Text5, "Lu, м"},
      {&form().Text3, "Eu, Дж"},   {&form().Text6, "F0, Н"},
      {&form().Text19, "E0, МэВ"}, {&form().Text17, "m/m0"},
      {&form().Text21, "msr/m0"},  {&form().Text12, "Время эксперимента, с"},
      {&form().Text7, "V, км/с"},  {&form().Text13, "V / Vs"},
      {&form().Text14, "X, м"},    {&form().Text15, "F(v), Н"},
      {&form().Text11, "E, МэВ"},  {&form().Text8, "КПД, %"},
      {&form().Text16, "dT,град"},
  };
  for (const auto& [box, label] : labelled) {
    ASSERT_NE(box->label(), nullptr) << label;
    EXPECT_EQ(box->label()->text().toStdString(), label);
    EXPECT_FALSE(box->toolTip().empty()) << label;
  }
  for (ui::TextBox* box : std::initializer_list<ui::TextBox*>{
           &form().Text10, &form().Text9, &form().Text20, &form().Text22, &form().Text18}) {
    EXPECT_FALSE(box->toolTip().empty()) << box->name();
  }
  EXPECT_EQ(form().defaultButton(), &form().Command1);
}

TEST_F(Form6Test, LauncherOpensIt) {
  run({"close Form6", "click Form1.Command2"});  // "Ускоритель"
  EXPECT_NE(app.find("Form6"), nullptr);
}

TEST_F(Form6Test, ElectronFromRestLeavesWithTheEnergyOfTheAccelerator) {
  run({"set Form6.Text9 10000"});
  startToTheEnd();
  EXPECT_TRUE(takeMessages().empty());
  const double EuJ = 0.025e6 * e, F0 = EuJ / 100;
  EXPECT_EQ(text("Form6.Text3"), "4,00545E-15");
  EXPECT_EQ(text("Form6.Text6"), "4,00545E-17");
  EXPECT_EQ(text("Form6.Text19"), "0");

  // Uniform acceleration: it leaves in the first step that ends past sqrt(2 Lu m0 / F0).
  const double t = std::sqrt(2 * 100 * m0 / F0);
  EXPECT_NEAR(t, 2.13e-6, 0.01e-6);
  EXPECT_GT(T(), t);
  EXPECT_LE(T(), t + 1e-11);
  EXPECT_NEAR(V(), F0 * T() / m0, 1e-2);  // 1e-10 of it: the rounding of 213 000 steps
  EXPECT_NEAR(V(), 9.38e7, 0.01e7);
  EXPECT_NEAR(number("Form6.Text13"), F0 * T() / m0 / c, 1.1e-6);
  EXPECT_GT(number("Form6.Text14"), 100);
  EXPECT_LT(number("Form6.Text14"), 100.001);
  EXPECT_EQ(text("Form6.Text15"), "4,00545E-17");

  // 25 000 eV however measured, all of the accelerator's energy.
  for (const char* box : {"Text20", "Text18", "Text11"}) {
    EXPECT_EQ(text(std::string("Form6.") + box), "0,025") << box;
  }
  EXPECT_EQ(text("Form6.Text22"), "0");  // no mass grows
  EXPECT_GE(number("Form6.Text8"), 100);
  EXPECT_LT(number("Form6.Text8"), 100.001);
  EXPECT_NEAR(number("Form6.Text16"), EuJ * 2.36e13 / 9.1, 1e-5);
  EXPECT_EQ(text("Form6.Text17"), "1");
  EXPECT_EQ(text("Form6.Text21"), "1");

  // Going on makes one more step, finds the electron outside again and stops.
  const double left = T();
  run({"click Form6.Command3"});
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_NEAR(T(), left + 1e-11, 1e-20);
}

TEST_F(Form6Test, TransverseMassUnderEulerAndNewtonFollowsItsClosedForm) {
  // 0.1 MeV over 100 m: a = F0 / m0 = 1.76e14 m/s^2, so c / a = 1.7 us.
  const double a = 1e6 * (0.1 * e) / 100 / m0;
  struct Case {
    const char* law;
    const char* maple;
    double (*v)(double s);  // V / c at s = a t / c
    double (*x)(double s);  // X a / c^2
  };
  const Case cases[] = {
      // dV/dt = a sqrt(1 - V^2/c^2)
      {"Form6.Option15", "off", [](double s) { return std::sin(s); },
       [](double s) { return 1 - std::cos(s); }},
      {"Form6.Option15", "on", [](double s) { return std::sin(s); },
       [](double s) { return 1 - std::cos(s); }},
      // dV/dt = a (1 - V^2/c^2)^1.5, that is d(gamma V)/dt = a
      {"Form6.Option14", "off", [](double s) { return s / std::sqrt(1 + s * s); },
       [](double s) { return std::sqrt(1 + s * s) - 1; }},
      {"Form6.Option14", "on", [](double s) { return s / std::sqrt(1 + s * s); },
       [](double s) { return std::sqrt(1 + s * s) - 1; }},
  };
  run({"set Form6.Text2 0,1", "set Form6.Text9 100000", "select Form6.Option4"});
  std::vector<std::string> plain;
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.law) + " Maple " + k.maple);
    run({std::string("select ") + k.law, std::string("check Form6.Check3 ") + k.maple});
    startToTheEnd();
    EXPECT_TRUE(takeMessages().empty());
    const double s = a * T() / c;
    EXPECT_NEAR(V(), c * k.v(s), 2e-2);
    EXPECT_NEAR(number("Form6.Text14"), c * c / a * k.x(s), 1.5e-6);
    EXPECT_GT(number("Form6.Text14"), 100);
    // The mass shown is m0 / sqrt(1 - V^2/c^2) at the last step.
    const double beta = k.v(s);
    EXPECT_NEAR(number("Form6.Text17"), 1 / std::sqrt(1 - beta * beta), 1.5e-6);

    // "Maple" writes the same derivative another way: the results differ by rounding only.
    const std::vector<std::string> shown = {text("Form6.Text12"), text("Form6.Text7"),
                                            text("Form6.Text14"), text("Form6.Text17")};
    if (std::string(k.maple) == "off") {
      plain = shown;
    } else {
      EXPECT_EQ(shown[0], plain[0]);
      for (int i = 1; i < 4; ++i)
        EXPECT_NEAR(core::parseNumber(shown[i]), core::parseNumber(plain[i]), 1.1e-6);
    }
  }
}

TEST_F(Form6Test, EnergyMeasuresAndEfficiency) {
  // The electron enters at 10 000 km/s.
  run({"set Form6.Text4 10000", "set Form6.Text9 100000"});
  startToTheEnd();
  const double V0 = 1e7, E0k = m0 * V0 * V0 / 2;
  const double E0r = m0 * c * c * (1 / std::sqrt(1 - V0 * V0 / (c * c)) - 1);
  const double EuJ = 0.025e6 * e, F0 = EuJ / 100;
  EXPECT_EQ(text("Form6.Text19"), "0,000284");  // 284.3 eV
  auto MeV = [](double J) { return std::trunc(J / e) / 1e6; };
  const double V = P.VX(1), X = number("Form6.Text14");
  // Classical kinetic energy, against the start's.
  EXPECT_NEAR(number("Form6.Text20"), MeV(m0 * V * V / 2 - E0k), 1.1e-6);
  EXPECT_NEAR(number("Form6.Text20"), 0.025, 2e-6);
  EXPECT_NEAR(number("Form6.Text22"), MeV(0 - E0r), 1.1e-6);
  EXPECT_NEAR(number("Form6.Text18"), MeV(F0 * X), 1.1e-6);
  EXPECT_NEAR(number("Form6.Text11"), MeV(m0 * V * V / 2), 1.1e-6);
  EXPECT_NEAR(number("Form6.Text8"), 100 * (m0 * V * V / 2 - E0k) / EuJ, 1e-6);

  // The mass grown: none without a relativistic mass; measured against the relativistic start.
  run({"select Form6.Option13", "click Form6.Command3"});
  EXPECT_EQ(text("Form6.Text11"), "0");
  EXPECT_NEAR(number("Form6.Text8"), -100 * E0r / EuJ, 1e-6);
  EXPECT_LT(number("Form6.Text8"), -1);
  EXPECT_EQ(text("Form6.Text16"), "0");

  // The work of the force added to the start's energy.
  run({"select Form6.Option11", "click Form6.Command3"});
  EXPECT_NEAR(number("Form6.Text11"), MeV(E0k + F0 * P.X(1)), 1.1e-6);
  // Eu is the work over 100 m, so in per cent the work is the path in metres, summed with the
  // speed at the end of each step: dt (V - V0) / 2 more than the path.
  EXPECT_NEAR(number("Form6.Text8"), P.X(1) + 1e-11 * (P.VX(1) - V0) / 2, 2e-6);
  EXPECT_GT(number("Form6.Text8"), 100);
  EXPECT_NEAR(number("Form6.Text16"), (E0k + F0 * P.X(1)) * 2.36e13 / 9.1, 1e-5);
  EXPECT_TRUE(takeMessages().empty());
}

TEST_F(Form6Test, MassBoxesShowTheLastStepAtEveryYield) {
  // Newton with m _|_ from rest: the mass shown after each output cycle is that of the step
  // before it, m0 / sqrt(1 - V^2/c^2) with the speed shown.
  run({"set Form6.Text2 0,1", "set Form6.Text9 20000", "select Form6.Option4",
       "select Form6.Option14", "select Form6.Option7"});
  int yields = 0;
  app.onYield = [&] {
    ++yields;
    const double beta = number("Form6.Text13");
    EXPECT_NEAR(number("Form6.Text17"), 1 / std::sqrt(1 - beta * beta), 3e-6);
    EXPECT_GT(number("Form6.Text17"), number("Form6.Text21"));
    EXPECT_GE(number("Form6.Text21"), 1);
  };
  startToTheEnd();
  EXPECT_GT(yields, 4);
  EXPECT_TRUE(takeMessages().empty());
}

TEST_F(Form6Test, FailedStepsLeaveTheMassBoxesOfTheLastStepThatGotThatFar) {
  // The mean mass over the path with no force: the first step finds m/m0 = 1, then 0 / 0.
  run({"set Form6.Text2 0", "select Form6.Option8"});
  startToTheEnd();
  EXPECT_EQ(takeMessages(), messages({kStepFailed}));
  EXPECT_EQ(text("Form6.Text17"), "1");
  EXPECT_EQ(text("Form6.Text21"), "");
  EXPECT_EQ(text("Form6.Text12"), "");

  // Under Euler with m _|_ the speed of 10 MeV reaches c within 5 m.
  run({"set Form6.Text2 10", "select Form6.Option12", "select Form6.Option4",
       "set Form6.Text9 1000"});
  int yields = 0;
  double lastShownBeta = 0;
  app.onYield = [&] {
    ++yields;
    lastShownBeta = number("Form6.Text13");
  };
  startToTheEnd();
  EXPECT_EQ(takeMessages(), messages({kStepFailed}));
  EXPECT_GT(yields, 0);
  EXPECT_EQ(number("Form6.Text13"), lastShownBeta);  // the last output stays
  EXPECT_LT(number("Form6.Text14"), 5.2);
  // The mass boxes show the step before the failed one, nearer to c than the last output.
  EXPECT_GT(number("Form6.Text17"), 1 / std::sqrt(1 - lastShownBeta * lastShownBeta));
  EXPECT_EQ(text("Form6.Text17"), text("Form6.Text21"));
}

TEST_F(Form6Test, StartSpeedMustStayBelowTheSpeedOfThePotential) {
  run({"set Form6.Text4 299790"});  // c in km/s
  startToTheEnd();
  EXPECT_EQ(takeMessages(), messages({kBadInput}));
  EXPECT_EQ(text("Form6.Text12"), "");

  // A run of the box window takes Vs from the main window: 20 m/s, until this window is
  // opened anew.
  run({"open Form5", "stop-after 1", "click Form5.Command1", "set Form6.Text4 0,1",
       "click Form6.Command1"});
  EXPECT_EQ(takeMessages(), messages({kBadInput}));
  run({"set Form6.Text4 0,01", "stop-after 1", "click Form6.Command1"});
  EXPECT_TRUE(takeMessages().empty());
  run({"close Form6", "open Form6", "set Form6.Text4 0,1", "stop-after 1", "click Form6.Command1"});
  EXPECT_TRUE(takeMessages().empty());
}

TEST_F(Form6Test, TextThatIsNoNumberFailsTheStartInEveryBox) {
  const char* boxes[] = {"Form6.Text1",  "Form6.Text4",  "Form6.Text2",  "Form6.Text5",
                         "Form6.Text10", "Form6.Text9",  "Form1.Text4",  "Form1.Text3",
                         "Form1.Text18", "Form1.Text19", "Form1.Text27", "Form1.Text57"};
  for (const char* box : boxes) {
    SCOPED_TRACE(box);
    const std::string old = text(box);
    for (const char* bad : {"x", "", "1,2,3"}) {
      run({std::string("set ") + box + " " + bad, "click Form6.Command1"});
      EXPECT_EQ(takeMessages(), messages({kBadInput}));
    }
    run({std::string("set ") + box + " " + old});
  }
  EXPECT_EQ(text("Form6.Text12"), "");
  // What the start worked out before the bad box stays shown.
  EXPECT_EQ(text("Form6.Text6"), "4,00545E-17");

  struct Case {
    const char* box;
    const char* value;
  };
  for (const Case k : {Case{"Form6.Text5", "0"}, Case{"Form6.Text9", "3000000000"},
                       Case{"Form6.Text1", "1E300"}}) {
    SCOPED_TRACE(k.box);
    const std::string old = text(k.box);
    run({std::string("set ") + k.box + " " + k.value, "click Form6.Command1"});
    EXPECT_EQ(takeMessages(), messages({kBadInput}));
    run({std::string("set ") + k.box + " " + old});
  }
  EXPECT_EQ(text("Form6.Text12"), "");

  run({"set Form6.Text9 many", "click Form6.Command3", "click Form6.Command4"});
  EXPECT_EQ(takeMessages(), messages({kBadInput, kBadInput}));
}

TEST_F(Form6Test, LargestStepCountStillShowsTheElectronLeaving) {
  run({"set Form6.Text9 2147483647"});
  startToTheEnd();
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_NEAR(T(), 2.1327e-6, 1e-10);
  EXPECT_GT(number("Form6.Text14"), 100);
}

TEST_F(Form6Test, DrawsTheElectronItsPlotsAndTheMeanMass) {
  run({"set Form6.Text9 1000", "stop-after 2", "select Form6.Option7", "click Form6.Command1"});
  const auto ops = takeOps();
  const auto electron = only(ops, Kind::Circle, ui::kValue1);
  const auto erased = only(ops, Kind::Circle, ui::kWhite);
  ASSERT_EQ(electron.size(), 2u);
  ASSERT_EQ(erased.size(), 1u);  // nothing to erase before the first
  EXPECT_EQ(erased[0].x1, electron[0].x1);
  EXPECT_EQ(erased[0].y1, electron[0].y1);
  EXPECT_EQ(electron[1].x2, 0.5);
  EXPECT_EQ(electron[1].y1, 100 / 10.0);
  const double X = number("Form6.Text14"), t = 2000 * 1e-11;
  EXPECT_NEAR(electron[1].x1, X / 10, 1e-6);

  const double v = V(), F = 4.00545e-17;
  struct Plot {
    ui::Color color;
    double x, y;
  };
  const Plot plots[] = {
      {ui::RGB(0, 0, 255), X / 10, v / 2e7},   {ui::RGB(0, 0, 200), t / 2e-7, v / 2e7},
      {ui::RGB(255, 0, 0), X / 10, F / 1e-17}, {ui::RGB(200, 0, 0), t / 2e-7, F / 1e-17},
      {ui::RGB(230, 0, 0), t / 2e-7, 1},  // the mean mass over time, m0 throughout
  };
  for (const Plot& p : plots) {
    const auto points = only(ops, Kind::Point, p.color);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[1].x1, p.x, 1e-6);
    EXPECT_NEAR(points[1].y1, p.y, 1e-6);
  }

  for (const char* mean : {"Option8", "Option9"}) {
    run({std::string("select Form6.") + mean, "click Form6.Command4"});
    const auto more = takeOps();
    const ui::Color color =
        std::string(mean) == "Option8" ? ui::RGB(0, 230, 0) : ui::RGB(0, 0, 230);
    ASSERT_EQ(only(more, Kind::Point, color).size(), 1u) << mean;
  }
}

TEST_F(Form6Test, ClosingEveryWindowDuringARunSaysSoOnce) {
  app.onYield = [&] { app.closeAll(); };
  startToTheEnd();
  EXPECT_FALSE(app.anyOpen());
  EXPECT_EQ(takeMessages(), messages({kStepFailed}));
}

}  // namespace
