/*
 * Tests for the Form8 window: each test selects options or sets input boxes, clicks Command13 to
 * calculate, then checks the output boxes, the error messages and the lines drawn. The fixture
 * opens the window and drains the drawing ops and messages that opening produced, so each test
 * sees only what its own commands cause.
 */
#include <cmath>

#include "support/window_test.h"

namespace {

class Form8Test : public testsupport::WindowTest {
 protected:
  Form8Test() {
    run({"open Form8"});
    takeOps();
    takeMessages();
  }

  // The lines drawn by a calculation, in drawing order.
  std::vector<ui::DrawOp> lines() {
    std::vector<ui::DrawOp> result;
    // takeOps drains the recorded ops, so a second call to lines() without a new calculation
    // returns nothing.
    for (const ui::DrawOp& op : takeOps()) {
      if (op.kind == ui::DrawOp::Kind::Line) result.push_back(op);
    }
    return result;
  }
};

TEST_F(Form8Test, OpensWithItsDefaultsGridAndLengthScale) {
  EXPECT_EQ(text("Form8"), "Vornel1     form8    Функции запаздывания сигнала или потенциала");
  EXPECT_EQ(text("Form1.Text19"), "10");
  EXPECT_EQ(text("Form8.Text27"), "0");
  EXPECT_EQ(text("Form8.Text28"), "0");
  for (const char* box : {"Text39", "Text40", "Text35", "Text36", "Text37", "Text38"}) {
    EXPECT_EQ(text(std::string("Form8.") + box), box);
  }
  EXPECT_EQ(text("Form8.Option5"), "on");
  EXPECT_EQ(text("Form8.Frame1"), "использовать функцию");
  EXPECT_DOUBLE_EQ(app.picture().scaleLeft(), -9);
  EXPECT_DOUBLE_EQ(app.picture().scaleRight(), 32.4);
}

// Defaults: body 1 at (200, 100) with (6, 0), body 2 at (100, 0) with (12, 0), Vs = 20, ML = 10.
struct OptionCase {
  const char* option;
  double T1, T2, X1, X2;
};

TEST_F(Form8Test, EachFunctionMovesItsBodyAndShowsTheTimes) {
  // Times solved by hand from |a - b -+ v t| = Vs t.
  const OptionCase cases[] = {
      {"Option5", 0, 14.6923816, 200, 100 - 12 * 14.6923816},
      {"Option2", 14.6923816, 14.6923816, 200, 100 - 12 * 14.6923816},
      {"Option6", 5.9452060, 0, 200 - 6 * 5.9452060, 100},
      {"Option1", 9.2419093, 0, 200 + 6 * 9.2419093, 100},
  };
  // The cases run one after another on the same fixture; only the option changes, so every case
  // starts from the default inputs.
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(c.option);
    run({std::string("select Form8.") + c.option, "click Form8.Command13"});
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_NEAR(number("Form8.Text27"), c.T1, 1e-6);
    EXPECT_NEAR(number("Form8.Text28"), c.T2, 1e-6);
    EXPECT_NEAR(number("Form8.Text39"), c.X1, 1e-5);
    EXPECT_NEAR(number("Form8.Text40"), c.X2, 1e-5);
    EXPECT_EQ(text("Form8.Text35"), "100");
    EXPECT_EQ(text("Form8.Text36"), "0");
    // Body 1 is 100 above body 2, so R12 is the distance between the moved bodies; with Option5,
    // X2 = 100 - 12 * 14.6923816 = -76.308579, giving R12 = hypot(276.308579, 100).
    const double R12 = std::hypot(c.X1 - c.X2, 100);
    EXPECT_NEAR(number("Form8.Text37"), R12, 1e-5);
    // Text38 is R12 divided by the signal speed Vs = 20.
    EXPECT_NEAR(number("Form8.Text38"), R12 / 20, 1e-6);

    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].color, ui::RGB(250, 0, 0));
    // The red line joins the starting places divided by ML = 10: (200, 100) becomes (20, 10) and
    // (100, 0) becomes (10, 0).
    EXPECT_DOUBLE_EQ(drawn[0].x1, 20);
    EXPECT_DOUBLE_EQ(drawn[0].y1, 10);
    EXPECT_DOUBLE_EQ(drawn[0].x2, 10);
    EXPECT_DOUBLE_EQ(drawn[0].y2, 0);
    EXPECT_EQ(drawn[1].color, ui::RGB(0, 0, 250));
    // The blue line uses the moved x positions, scaled by the same ML = 10.
    EXPECT_NEAR(drawn[1].x1, c.X1 / 10, 1e-6);
    EXPECT_NEAR(drawn[1].x2, c.X2 / 10, 1e-6);
  }
}

TEST_F(Form8Test, RetardedTimeEqualsTheStraightLineSignalTime) {
  run({"click Form8.Command13"});
  // Under the default Option5, body 1 does not move, so the straight-line signal time R12 / Vs is
  // T2 itself.
  EXPECT_EQ(text("Form8.Text38"), text("Form8.Text28"));
  EXPECT_EQ(text("Form8.Text27"), "0");
}

TEST_F(Form8Test, SourceAsFastAsTheSignalFailsAfterTheRedLine) {
  run({"click Form8.Command13"});
  const std::string before = text("Form8.Text28");
  takeOps();
  // Text17 is body 2's speed (12.0 there gives the default result in the comma test), so 20 equals
  // Vs and no time satisfies the equation.
  run({"set Form8.Text17 20", "click Form8.Command13"});
  EXPECT_EQ(takeMessages(), (std::vector<core::Message>{{"Ошибка рассчета", "Vornel1"}}));
  const auto drawn = lines();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].color, ui::RGB(250, 0, 0));
  // The output boxes keep what the previous calculation wrote.
  EXPECT_EQ(text("Form8.Text28"), before);
}

TEST_F(Form8Test, ZeroLengthScaleFailsBeforeAnythingIsDrawn) {
  run({"set Form1.Text19 0", "click Form8.Command13"});
  EXPECT_EQ(takeMessages(), (std::vector<core::Message>{{"Ошибка рассчета", "Vornel1"}}));
  EXPECT_TRUE(lines().empty());
  // Text40 still shows its own name, so the failed calculation wrote no output box.
  EXPECT_EQ(text("Form8.Text40"), "Text40");
}

TEST_F(Form8Test, TextThatIsNoNumberIsRefusedInEveryInput) {
  const char* inputs[] = {"Form8.Text1",  "Form8.Text3", "Form8.Text10", "Form8.Text18",
                          "Form8.Text2",  "Form8.Text4", "Form8.Text17", "Form8.Text20",
                          "Form1.Text19", "Form1.Text12"};
  for (const char* box : inputs) {
    SCOPED_TRACE(box);
    const std::string old = text(box);
    // Each bad value includes an empty box and "nan", and every one must be refused before
    // anything is drawn.
    for (const char* bad : {"2a", "", "1,2,3", "nan"}) {
      run({std::string("set ") + box + " " + bad, "click Form8.Command13"});
      EXPECT_EQ(takeMessages(),
                (std::vector<core::Message>{{"Введите правильно данные", "Vornel1"}}));
      EXPECT_TRUE(lines().empty());
    }
    // Restoring the old value keeps the next box's checks from failing on this box's bad text.
    run({std::string("set ") + box + " " + old});
  }
  // Text39 keeps its placeholder after all the refusals, so no calculation succeeded.
  EXPECT_EQ(text("Form8.Text39"), "Text39");
}

TEST_F(Form8Test, DecimalPointAndCommaBothRead) {
  // A comma and a point both read as a decimal separator, so 6,0 and 12.0 reproduce the default
  // T2.
  run({"set Form8.Text10 6,0", "set Form8.Text17 12.0", "click Form8.Command13"});
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_NEAR(number("Form8.Text28"), 14.6923816, 1e-6);
}

TEST_F(Form8Test, ClearButtonRedrawsTheGridAndCloseButtonClosesOnlyThisWindow) {
  run({"click Form8.Command13", "click Form8.Command5"});
  const auto ops = takeOps();
  ASSERT_FALSE(ops.empty());
  // The clear button redraws the grid, whose last op is the y axis line.
  EXPECT_EQ(ops.back().kind, ui::DrawOp::Kind::Line);
  EXPECT_EQ(ops.back().color, ui::kValue1);  // the y axis, last of the grid
  run({"click Form8.Command16"});
  EXPECT_EQ(app.find("Form8"), nullptr);
  EXPECT_NE(app.find("Form1"), nullptr);
}

}  // namespace
