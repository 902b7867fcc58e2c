#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "simultaneity/form10.h"
#include "support/window_test.h"

namespace {

using Kind = ui::DrawOp::Kind;

const ui::Color kBlue = ui::RGB(0, 0, 250);
const ui::Color kGreen = ui::RGB(0, 220, 0);
const ui::Color kRed = ui::RGB(250, 0, 0);

// The defaults: rod 100 ... 200 on the axis at rest, observer at 150, VXiso = 10, Vs = 20,
// ML = 10. k = sqrt(1 - 1/4).
const double k = std::sqrt(0.75);

class Form10Test : public testsupport::WindowTest {
 protected:
  Form10Test() {
    run({"click Form1.Command12"});
    takeOps();
    takeMessages();
  }

  std::string box(const std::string& name) { return text("Form10." + name); }
  double value(const std::string& name) { return number("Form10." + name); }

  void calculate(const char* option) {
    run({std::string("select Form10.") + option, "click Form10.Command13"});
  }

  std::vector<ui::DrawOp> drawn(Kind kind, ui::Color color, const std::vector<ui::DrawOp>& ops) {
    std::vector<ui::DrawOp> result;
    for (const ui::DrawOp& op : ops) {
      if (op.kind == kind && (kind == Kind::Text || op.color == color)) result.push_back(op);
    }
    return result;
  }

  const std::vector<core::Message> kReadFailure{{"Введите правильно данные", "Vornel1"}};
  const std::vector<core::Message> kCalcFailure{{"Ошибка рассчета", "Vornel1"}};
  const std::vector<core::Message> kMatchFailure{{"Ошибка решения", "Vornel1"}};
};

TEST_F(Form10Test, OpensFromTheLauncherWithItsDefaultsAndGrid) {
  EXPECT_EQ(text("Form10"), "Vornel1     form10    Относительность одновременности");
  EXPECT_EQ(text("Form1.Text19"), "10");
  const std::pair<const char*, const char*> defaults[] = {
      {"Text1", "100"},  {"Text3", "0"},    {"Text10", "0"},    {"Text2", "200"},
      {"Text4", "0"},    {"Text17", "0"},   {"Text9", "10"},    {"Text6", "150"},
      {"Text24", "100"}, {"Option1", "on"}, {"Option5", "off"}, {"Option6", "off"},
      {"Check1", "off"}, {"Option8", "on"}, {"Option9", "off"}, {"Frame1", "теория"},
      {"Frame2", "по"}};
  for (const auto& [name, expected] : defaults) EXPECT_EQ(box(name), expected) << name;
  EXPECT_DOUBLE_EQ(app.picture().scaleLeft(), -9);
  EXPECT_DOUBLE_EQ(app.picture().scaleTop(), 14);
  EXPECT_DOUBLE_EQ(app.picture().scaleRight(), 32.4);
  EXPECT_DOUBLE_EQ(app.picture().scaleBottom(), -4);

  // Nothing to match before a calculation has filled the times and distances.
  run({"click Form10.Command1"});
  EXPECT_EQ(takeMessages(), kReadFailure);
  EXPECT_TRUE(takeOps().empty());
}

// Expected values: relativity by hand (t' = -v x / c^2 / k, x' = x / k), the absolute frame
// from the observer closing in at 30 on end 2 and at 10 on end 1, the moving frame from the
// speeds of rows 0 and 4998 of the direction table.
struct TheoryCase {
  const char* option;
  double T1, T2, X1iso, X2iso, s1, s2;
  const char *dt1, *dt2, *diff, *Xn1aso, *Xn2aso;
  double Xn1, Xn2;  // where the observer receives each signal
};

TEST_F(Form10Test, DefaultsUnderEachTheory) {
  const double sBehind = 10.00003046168785, sAhead = 29.999999203933147;
  const TheoryCase cases[] = {
      {"Option1", -2.5 / k, -5 / k, 100 / k, 200 / k, 20, 20, "-2,886751", "2,886751", "115,470053",
       "", "", 150, 150},
      {"Option6", 5, 5.0 / 3, 100, 200, 20, 20, "-3,333333", "3,333333", "133,333333", "200",
       "166,666666666667", 200, 500.0 / 3},
      {"Option5", 50 / sBehind, 50 / sAhead, 100, 200, sBehind, sAhead, "-3,333318", "3,333318",
       "100", "", "", 150, 150},
  };
  for (const TheoryCase& c : cases) {
    SCOPED_TRACE(c.option);
    run({"set Form10.Text37 stale", "set Form10.Text12 stale"});
    calculate(c.option);
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(box("Text5"), "0,866025");
    EXPECT_NEAR(value("Text27"), c.T1, 1e-12);
    EXPECT_NEAR(value("Text28"), c.T2, 1e-12);
    EXPECT_NEAR(value("Text39"), c.X1iso, 1e-11);
    EXPECT_NEAR(value("Text40"), c.X2iso, 1e-11);
    EXPECT_NEAR(value("Text18"), -10, 1e-12);
    EXPECT_NEAR(value("Text20"), -10, 1e-12);
    EXPECT_NEAR(value("Text19"), c.s1, 1e-12);
    EXPECT_NEAR(value("Text21"), c.s2, 1e-12);
    EXPECT_EQ(box("Text35"), "150");
    EXPECT_EQ(box("Text36"), "150");
    EXPECT_EQ(box("Text37"), c.Xn1aso);
    EXPECT_EQ(box("Text38"), c.Xn2aso);
    EXPECT_NEAR(value("Text7"), c.X1iso - c.Xn1, 1e-11);
    EXPECT_NEAR(value("Text8"), c.X2iso - c.Xn2, 1e-11);
    EXPECT_EQ(box("Text22"), c.dt1);
    EXPECT_EQ(box("Text23"), c.dt2);
    EXPECT_EQ(box("Text31"), c.diff);
    for (const char* name : {"Text41", "Text42", "Text11", "Text12", "Text13", "Text14", "Text15",
                             "Text16", "Text25", "Text26"}) {
      EXPECT_EQ(box(name), "0") << name;
    }
  }
}

TEST_F(Form10Test, LorentzTransformOfMovingEnds) {
  // k = 0.8 for VXiso = 12; t' = -12 x / 400 / 0.8; velocities by relativistic subtraction,
  // (u - v) / (1 - u v / c^2); an end moving at Vs keeps that speed.
  run({"set Form10.Text1 50", "set Form10.Text10 5", "set Form10.Text2 120", "set Form10.Text17 20",
       "set Form10.Text9 12", "set Form10.Text6 0", "click Form10.Command13"});
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_EQ(box("Text5"), "0,8");
  EXPECT_NEAR(value("Text27"), -1.875, 1e-12);
  EXPECT_NEAR(value("Text28"), -4.5, 1e-12);
  EXPECT_NEAR(value("Text39"), 62.5, 1e-12);
  EXPECT_NEAR(value("Text40"), 150, 1e-12);
  EXPECT_NEAR(value("Text18"), -7 / 0.85, 1e-12);
  EXPECT_NEAR(value("Text20"), 20, 1e-12);
  EXPECT_EQ(box("Text22"), "-2,625");

  // Matching on T1 moves end 2 back along its velocity for T1 - T2 = 2.625.
  run({"click Form10.Command1"});
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_EQ(box("Text23"), "2,625");
  EXPECT_NEAR(value("Text12"), 150 + 2.625 * 20, 1e-12);
  EXPECT_NEAR(value("Text26"), (150 + 2.625 * 20) / 20, 1e-6);
}

TEST_F(Form10Test, CalculationDrawsTheRodAsReadAsCalculatedAndTheLightPaths) {
  calculate("Option1");
  const auto ops = takeOps();
  const auto blue = drawn(Kind::Line, kBlue, ops);
  const auto green = drawn(Kind::Line, kGreen, ops);
  const auto circles = drawn(Kind::Circle, ui::kValue1, ops);
  const auto texts = drawn(Kind::Text, {}, ops);
  ASSERT_EQ(blue.size(), 4u);
  ASSERT_EQ(green.size(), 6u);
  ASSERT_EQ(circles.size(), 2u);
  ASSERT_EQ(texts.size(), 2u);

  // As read: 10 ... 20 in grid units, one unit high.
  EXPECT_DOUBLE_EQ(blue[0].x1, 10);
  EXPECT_DOUBLE_EQ(blue[0].x2, 20);
  EXPECT_DOUBLE_EQ(blue[1].y1, 1);
  EXPECT_EQ(texts[0].text, "dX= 100   T1= 0   T2= 0");
  EXPECT_DOUBLE_EQ(texts[0].x1, 20.5);
  EXPECT_DOUBLE_EQ(texts[0].y1, 0.7);

  // Transformed, one unit up: the rod stretched by 1/k, times cut to two decimals.
  EXPECT_NEAR(green[0].x1, 10 / k, 1e-12);
  EXPECT_NEAR(green[0].x2, 20 / k, 1e-12);
  EXPECT_DOUBLE_EQ(green[0].y1, 1);
  EXPECT_DOUBLE_EQ(green[1].y1, 2);
  EXPECT_EQ(texts[1].text, "dX= 115,47   T1= -2,88   T2= -5,77");
  EXPECT_NEAR(texts[1].x1, 20 / k + 0.5, 1e-12);
  EXPECT_DOUBLE_EQ(texts[1].y1, 1.7);
  // Light from the observer at 15 to both ends of the raised rod.
  EXPECT_DOUBLE_EQ(green[4].x1, 15);
  EXPECT_DOUBLE_EQ(green[4].y1, 0);
  EXPECT_NEAR(green[4].x2, 10 / k, 1e-12);
  EXPECT_DOUBLE_EQ(green[4].y2, 1);
  EXPECT_NEAR(green[5].x2, 20 / k, 1e-12);
  EXPECT_DOUBLE_EQ(circles[0].x1, 15);
  EXPECT_DOUBLE_EQ(circles[0].x2, 0.3);

  // In the absolute frame the observer is drawn where each signal reaches it.
  calculate("Option6");
  const auto aso = takeOps();
  const auto moved = drawn(Kind::Circle, ui::kValue1, aso);
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_DOUBLE_EQ(moved[0].x1, 20);
  EXPECT_NEAR(moved[1].x1, 50.0 / 3, 1e-12);
  EXPECT_EQ(drawn(Kind::Text, {}, aso).back().text, "dX= 100   T1= 5   T2= 1,66");
}

TEST_F(Form10Test, SignalSpeedTestDrawsTheCoarseTable) {
  run({"check Form10.Check1 on"});
  calculate("Option5");
  EXPECT_TRUE(takeMessages().empty());
  const auto ops = takeOps();
  const auto blue = drawn(Kind::Line, kBlue, ops);
  const auto texts = drawn(Kind::Text, {}, ops);
  ASSERT_EQ(blue.size(), 7u + 4u);
  ASSERT_GE(texts.size(), 14u);

  // Rows computed by hand: w = (20 cos a + 10, 20 sin a) for a = 179.9, 149.9, ... -0.1 degrees.
  const char* rows[] = {
      " 0 AlfaASO=  179,90   AlfaISO=  179,80   VsISO= 10,000",
      " 1 AlfaASO=  149,90   AlfaISO=  126,06   VsISO= 12,407",
      " 2 AlfaASO=  119,90   AlfaISO=  089,90   VsISO= 17,338",
      " 3 AlfaASO=  089,90   AlfaISO=  063,35   VsISO= 22,376",
      " 4 AlfaASO=  059,90   AlfaISO=  040,82   VsISO= 26,469",
      " 5 AlfaASO=  029,90   AlfaISO=  020,04   VsISO= 29,099",
      " 6 AlfaASO=  -000,10   AlfaISO=  -000,07   VsISO= 30,000",
  };
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    // The vector from the origin, its index at its tip, then the row.
    const ui::DrawOp& vec = blue[i];
    const double a = (179.9 - 30 * i) / 180 * M_PI;
    EXPECT_DOUBLE_EQ(vec.x1, 0);
    EXPECT_NEAR(vec.x2, (20 * std::cos(a) + 10) / 10, 1e-9);
    EXPECT_NEAR(vec.y2, 20 * std::sin(a) / 10, 1e-9);
    EXPECT_EQ(texts[2 * i].text, " " + std::to_string(i));
    EXPECT_DOUBLE_EQ(texts[2 * i].x1, vec.x2);
    EXPECT_EQ(texts[2 * i + 1].text, rows[i]);
    EXPECT_DOUBLE_EQ(texts[2 * i + 1].x1, 0.5);
    EXPECT_NEAR(texts[2 * i + 1].y1, 14 - 0.7 * i, 1e-12);
  }
  // End 2 straight ahead takes the coarse table's last row.
  EXPECT_NEAR(value("Text21"), 29.999989846086866, 1e-12);

  // The test is drawn only in the moving frame's classical theory.
  calculate("Option1");
  EXPECT_EQ(drawn(Kind::Line, kBlue, takeOps()).size(), 4u);
}

// After a calculation with the defaults, matching under each theory and target.
struct MatchCase {
  const char* theory;
  const char* target;
  const char *dt1, *dt2;          // Text22, Text23
  double X1, X2;                  // Text11, Text12
  const char *Xn1, *Xn2;          // Text15, Text16: where the observer is
  const char *d1, *d2;            // Text41, Text42
  double diff;                    // Text31
  const char *arrive1, *arrive2;  // Text13, Text14
};

TEST_F(Form10Test, MatchingUnderEachTheoryAndTarget) {
  const MatchCase cases[] = {
      // Relativity: the shift is the difference of the coordinate times, and the moving rod's
      // length seen at one time of the moving frame is 100 k = 86.60254 whichever end moves.
      {"Option1", "Option8", "0", "2,886751", 100 / k, 200 / k + 10 * (-2.5 / k), "150", "150",
       "-34,529946", "52,072594", 100 * k, "1,726497", "5,490381"},
      {"Option1", "Option9", "-2,886751", "0", 100 / k + 10 * (2.5 / k), 200 / k, "150", "150",
       "-5,662432", "80,940107", 100 * k, "-2,603629", "4,047005"},
      // Absolute frame: end 2 waits until the observer has reached it (dt2 -> 5); end 1 emits
      // 5/3 earlier so that its signal catches the observer at 166.67 with the other one.
      {"Option6", "Option8", "0", "4,999999", 100, 200, "200", "199,999999", "-100", "0", 100, "5",
       "4,999999"},
      {"Option6", "Option9", "-1,666666", "0", 100, 200, "166,666666", "166,666666", "-66,666666",
       "33,333333", 100, "1,666666", "1,666666"},
      // Moving frame: end 2 drifts towards the observer until both arrivals agree.
      {"Option5", "Option8", "0", "4,999977", 100, 200 - 10 * 4.999977093430296, "150", "150",
       "-50", "0,000229", 50.000229, "4,999984", "4,999984"},
      {"Option5", "Option9", "-1,666661", "0", 100 + 10 * 1.666661567613422, 200, "150", "150",
       "-33,333384", "50", 83.333384, "1,666666", "1,666666"},
  };
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(std::string(c.theory) + " " + c.target);
    calculate(c.theory);
    const std::string shown[] = {box("Text7"), box("Text8"), box("Text27"), box("Text28")};
    run({std::string("select Form10.") + c.target, "click Form10.Command1"});
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(box("Text22"), c.dt1);
    EXPECT_EQ(box("Text23"), c.dt2);
    EXPECT_NEAR(value("Text11"), c.X1, 1e-6);
    EXPECT_NEAR(value("Text12"), c.X2, 1e-6);
    EXPECT_EQ(box("Text15"), c.Xn1);
    EXPECT_EQ(box("Text16"), c.Xn2);
    EXPECT_EQ(box("Text41"), c.d1);
    EXPECT_EQ(box("Text42"), c.d2);
    EXPECT_NEAR(value("Text31"), c.diff, 2e-6);
    EXPECT_EQ(box("Text13"), c.arrive1);
    EXPECT_EQ(box("Text14"), c.arrive2);
    // Matching reads the calculation's boxes and never writes them.
    EXPECT_EQ(box("Text7"), shown[0]);
    EXPECT_EQ(box("Text8"), shown[1]);
    EXPECT_EQ(box("Text27"), shown[2]);
    EXPECT_EQ(box("Text28"), shown[3]);
    run({"select Form10.Option8"});
  }
}

TEST_F(Form10Test, MovingFrameMatchingShowsTheLastSpeedFound) {
  // End 2 at 50 above the axis: its direction, and so its speed, changes as it moves.
  run({"set Form10.Text4 50", "set Form10.Text2 250"});
  calculate("Option5");
  const double s2 = value("Text21");
  run({"click Form10.Command1"});
  EXPECT_TRUE(takeMessages().empty());
  const double s = value("Text21");
  EXPECT_GT(std::abs(s - s2), 0.1);
  // The signal from where end 2 ended up travels in the moving frame along u, from the end to
  // the observer, at speed s; in the absolute frame its velocity s u + (10, 0) has length 20.
  const double dx = value("Text12") - 150, dy = 50;
  const double r = std::hypot(dx, dy);
  const double ux = -dx / r;  // x of the direction of travel in the moving frame
  // Solve |s u + (10, 0)| = 20 for s > 0: s^2 + 20 ux s + 100 - 400 = 0.
  const double b = 2 * 10 * ux, c = 100 - 400;
  const double expected = (-b + std::sqrt(b * b - 4 * c)) / 2;
  EXPECT_NEAR(s, expected, 0.01);
  EXPECT_NEAR(value("Text14"), value("Text27"), 1e-6);
  EXPECT_EQ(box("Text19"), "10,0000304616878");

  // Each matching first shows the calculation's speeds again.
  run({"set Form10.Text24 0", "click Form10.Command1"});
  EXPECT_EQ(value("Text21"), s2);
}

TEST_F(Form10Test, MatchingLooksUpStrictlyBelowTheEndsDirection) {
  // A frame velocity that makes row 3 of the coarse table (89.9 degrees) point straight up,
  // computed as the table computes it, and end 2 riding with the frame straight above the
  // observer: the calculation takes row 3, the matching the row after it.
  const double RadToDeg = 180 / 3.14159265358979;
  const double a3 = 179.9 / RadToDeg - 3 * (180 / RadToDeg / 6);
  const double VXiso = -20 * std::cos(a3);
  char typed[64];
  std::snprintf(typed, sizeof typed, "%.17g", VXiso);
  run({"check Form10.Check1 on", std::string("set Form10.Text9 ") + typed,
       std::string("set Form10.Text17 ") + typed, "set Form10.Text2 150", "set Form10.Text4 50"});
  calculate("Option5");
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_NEAR(value("Text21"), 20 * std::sin(a3), 1e-12);
  run({"click Form10.Command1"});
  EXPECT_TRUE(takeMessages().empty());
  const double a4 = a3 - 180 / RadToDeg / 6;
  EXPECT_NEAR(value("Text21"), std::hypot(20 * std::cos(a4) + VXiso, 20 * std::sin(a4)), 1e-12);
  EXPECT_EQ(value("Text12"), 150);
}

TEST_F(Form10Test, IterationCountSetsHowFarTheAbsoluteFrameMatchingGoes) {
  calculate("Option6");
  // The remaining difference 5 - 5/3 shrinks by 5/6 per iteration; a fractional count is
  // rounded, halves to the even neighbour, and no count or a negative one makes no step.
  const std::pair<const char*, double> cases[] = {
      {"0", 5.0 / 3},
      {"-3", 5.0 / 3},
      {"1", 5 - 10.0 / 3 * 5 / 6},
      {"2,5", 5 - 10.0 / 3 * 25 / 36},
      {"3,5", 5 - 10.0 / 3 * std::pow(5.0 / 6, 4)},
  };
  for (const auto& [count, arrival] : cases) {
    SCOPED_TRACE(count);
    run({std::string("set Form10.Text24 ") + count, "click Form10.Command1"});
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_NEAR(value("Text14"), arrival, 1e-6);
    EXPECT_NEAR(value("Text23") * 2 / 3, arrival - 5.0 / 3, 1e-6);
  }

  // No step at all in the moving frame either: the calculation's times stay.
  calculate("Option5");
  run({"set Form10.Text24 0", "click Form10.Command1"});
  EXPECT_EQ(box("Text22"), "0");
  EXPECT_EQ(box("Text23"), "0");
  EXPECT_EQ(box("Text13"), "4,999984");
  EXPECT_EQ(box("Text14"), "1,666666");
}

TEST_F(Form10Test, EachMatchingDrawsOneUnitHigherUntilTheNextCalculation) {
  calculate("Option1");
  takeOps();
  auto redLevel = [&] {
    const auto red = drawn(Kind::Line, kRed, takeOps());
    EXPECT_EQ(red.size(), 6u);
    return red.empty() ? -1 : red[0].y1;
  };
  run({"click Form10.Command1"});
  EXPECT_DOUBLE_EQ(redLevel(), 2);
  const std::string moved = box("Text12");
  run({"click Form10.Command1"});
  EXPECT_DOUBLE_EQ(redLevel(), 3);
  EXPECT_EQ(box("Text12"), moved);
  calculate("Option1");
  takeOps();
  run({"click Form10.Command1"});
  EXPECT_DOUBLE_EQ(redLevel(), 2);

  // The observer at the origin, the rod relative to it, and the note on the frame.
  run({"click Form10.Command1"});
  const auto again = takeOps();
  const auto circles = drawn(Kind::Circle, ui::kValue1, again);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_DOUBLE_EQ(circles[0].x1, 0);
  const auto texts = drawn(Kind::Text, {}, again);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text,
            "  при согласовании времени координаты выводятся в системе отсчета наблюдателя, т.е. "
            "в ИСО, где наблюдатель в начале системы отсчета");
  EXPECT_DOUBLE_EQ(texts[0].x1, -8);
  EXPECT_DOUBLE_EQ(texts[0].y1, 14);
  EXPECT_EQ(texts[1].text, "dX= 86,6   T1= -2,88   T2= -2,88");
  const auto red = drawn(Kind::Line, kRed, again);
  EXPECT_NEAR(red[0].x1, (100 / k - 150) / 10, 1e-12);
  EXPECT_DOUBLE_EQ(red[4].x1, 0);
  EXPECT_DOUBLE_EQ(red[4].y2, 3);
}

TEST_F(Form10Test, TextThatIsNoNumberIsRefusedInEveryInput) {
  calculate("Option1");
  takeOps();
  auto refuse = [&](std::initializer_list<const char*> inputs, const std::string& click) {
    for (const char* input : inputs) {
      SCOPED_TRACE(input);
      const std::string old = text(input);
      for (const char* bad : {"2a", "", "1,2,3"}) {
        run({std::string("set ") + input + " " + bad, click});
        EXPECT_EQ(takeMessages(), kReadFailure);
        EXPECT_TRUE(takeOps().empty());
      }
      run({std::string("set ") + input + " " + old});
    }
  };
  refuse({"Form10.Text1", "Form10.Text3", "Form10.Text10", "Form10.Text2", "Form10.Text4",
          "Form10.Text17", "Form10.Text9", "Form10.Text6", "Form1.Text19", "Form1.Text12"},
         "click Form10.Command13");
  refuse({"Form10.Text7", "Form10.Text27", "Form10.Text8", "Form10.Text28", "Form10.Text24"},
         "click Form10.Command1");
  // A count beyond the 32-bit range is no count.
  run({"set Form10.Text24 1e10", "click Form10.Command1"});
  EXPECT_EQ(takeMessages(), kReadFailure);
  // Nothing of the first calculation was touched.
  EXPECT_EQ(box("Text35"), "150");
  EXPECT_EQ(box("Text23"), "2,886751");
  EXPECT_EQ(box("Text12"), "0");
}

TEST_F(Form10Test, FrameFasterThanLightFailsAfterTheRodAsRead) {
  calculate("Option6");
  takeOps();
  for (const char* option : {"Option1", "Option6", "Option5"}) {
    SCOPED_TRACE(option);
    run({"set Form10.Text9 30"});
    calculate(option);
    EXPECT_EQ(takeMessages(), kCalcFailure);
    const auto ops = takeOps();
    EXPECT_EQ(drawn(Kind::Line, kBlue, ops).size(), 4u);
    EXPECT_EQ(ops.size(), 5u);  // the rod and its text, nothing after
    EXPECT_EQ(ops.back().text, "dX= 100   T1= 0   T2= 0");
    // The emptied boxes stay empty; the others keep the last good calculation.
    EXPECT_EQ(box("Text35"), "");
    EXPECT_EQ(box("Text37"), "");
    EXPECT_EQ(box("Text5"), "0,866025");
    EXPECT_EQ(box("Text27"), "5");
    run({"set Form10.Text9 10"});
  }
}

TEST_F(Form10Test, FrameAsFastAsLightFailsAtTheTransformOrTheMovingObserver) {
  run({"set Form10.Text9 20"});
  for (const char* option : {"Option1", "Option6"}) {
    SCOPED_TRACE(option);
    calculate(option);
    EXPECT_EQ(takeMessages(), kCalcFailure);
    // k = 0 is shown and the observer written before the theory fails.
    EXPECT_EQ(box("Text5"), "0");
    EXPECT_EQ(box("Text35"), "150");
    EXPECT_EQ(box("Text39"), "");
    EXPECT_TRUE(drawn(Kind::Line, kGreen, takeOps()).empty());
  }
}

TEST_F(Form10Test, AFailedTransformLeavesTheStateTheMatchingReads) {
  run({"click Form10.Command13"});  // the defaults under relativity: end 2 at 200 / k
  run({"set Form10.Text9 20", "click Form10.Command13"});
  EXPECT_EQ(takeMessages(), kCalcFailure);
  // The failed click read VX2 = 0 and stopped at the first time; matching on T1 moves end 2
  // by dt2 * 0, so it stays where the boxes of the last calculation put it.
  run({"click Form10.Command1"});
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_NEAR(value("Text12"), 200 / k, 1e-5);
}

TEST_F(Form10Test, MatchingIsTheSameWhateverOtherWindowsDidSinceTheCalculation) {
  // Absolute frame, ends 30 m above the axis: the observer, from 150 at 10 m/s, meets the
  // signal of end 1 (at 100) when (50 + 10 t)^2 + 30^2 = (20 t)^2, t = (10 + sqrt(508)) / 6;
  // matching on T1 brings the signal of end 2 to the observer there.
  const double T1 = (10 + std::sqrt(508.0)) / 6;
  const char* shown[] = {"Text11", "Text12", "Text13", "Text14", "Text15",
                         "Text16", "Text19", "Text21", "Text22", "Text23",
                         "Text25", "Text26", "Text31", "Text41", "Text42"};
  run({"set Form10.Text3 30", "set Form10.Text4 30"});
  calculate("Option6");
  run({"click Form10.Command1"});
  EXPECT_NEAR(value("Text16"), 150 + 10 * T1, 1e-6);
  std::vector<std::string> first;
  for (const char* name : shown) first.push_back(box(name));

  // The transform window writes the same shared variables (the frame's speed, Vs, the length
  // scale, the source's place) before the matching is asked for again.
  run({"open Form11", "select Form11.Option2", "set Form11.Text3 5", "click Form11.Command1"});
  EXPECT_TRUE(takeMessages().empty());
  run({"click Form10.Command1"});
  EXPECT_TRUE(takeMessages().empty());
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(box(shown[i]), first[i]) << shown[i];
}

TEST_F(Form10Test, OpeningWritesTheLengthScale) {
  run({"close Form10", "set Form1.Text19 5", "click Form1.Command12"});
  EXPECT_EQ(text("Form1.Text19"), "10");
}

TEST_F(Form10Test, EndBelowTheTableFailsUntilALookupHasFoundASpeed) {
  run({"set Form10.Text3 -10"});
  calculate("Option5");
  EXPECT_EQ(takeMessages(), kCalcFailure);
  EXPECT_EQ(box("Text35"), "150");
  EXPECT_EQ(box("Text27"), "");
  EXPECT_TRUE(drawn(Kind::Line, kGreen, takeOps()).empty());

  run({"set Form10.Text3 0", "click Form10.Command13"});
  run({"set Form10.Text3 -10", "click Form10.Command13"});
  EXPECT_TRUE(takeMessages().empty());
  // End 1 gets the speed of the previous lookup, that of end 2 straight ahead.
  const double ahead = 29.999999203933147;
  EXPECT_NEAR(value("Text19"), ahead, 1e-12);
  EXPECT_NEAR(value("Text27"), std::hypot(50, 10) / ahead, 1e-12);
}

TEST_F(Form10Test, MatchingFailureLeavesWhatWasWrittenBeforeIt) {
  // ML = 0: the calculation fails at its first drawing, the matching at its red rod, after
  // every box has been written.
  calculate("Option1");
  run({"set Form1.Text19 0", "click Form10.Command13"});
  EXPECT_EQ(takeMessages(), kCalcFailure);
  takeOps();
  run({"click Form10.Command1"});
  EXPECT_EQ(takeMessages(), kMatchFailure);
  // End 2 written where the failed calculation left it: VX2 read as 0 and not transformed.
  EXPECT_NEAR(value("Text12"), 200 / k, 1e-11);
  EXPECT_EQ(box("Text15"), "150");
  const auto ops = takeOps();
  ASSERT_EQ(ops.size(), 1u);  // the note on the frame, no rod
  EXPECT_EQ(ops[0].kind, Kind::Text);
  run({"set Form1.Text19 10"});

  // The observer as fast as light: the absolute-frame calculation fails in its theory but
  // leaves VXiso = Vs; the matching then fails in its iteration, after the distances.
  calculate("Option6");
  run({"set Form10.Text9 20", "click Form10.Command13"});
  EXPECT_EQ(takeMessages(), kCalcFailure);
  takeOps();
  run({"click Form10.Command1"});
  EXPECT_EQ(takeMessages(), kMatchFailure);
  EXPECT_EQ(box("Text41"), "-100");
  EXPECT_EQ(box("Text42"), "33,333333");
  EXPECT_EQ(box("Text11"), "0");
  EXPECT_TRUE(drawn(Kind::Line, kRed, takeOps()).empty());
}

TEST_F(Form10Test, ClearButtonRedrawsTheGridAndCloseButtonClosesOnlyThisWindow) {
  calculate("Option1");
  run({"click Form10.Command5"});
  const auto ops = takeOps();
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops.back().kind, Kind::Line);
  EXPECT_EQ(ops.back().color, ui::kValue1);
  run({"click Form10.Command16"});
  EXPECT_EQ(app.find("Form10"), nullptr);
  EXPECT_NE(app.find("Form1"), nullptr);
}

}  // namespace
