#include <cmath>
#include <string>
#include <vector>

#include "core/numtext.h"
#include "forces/form12.h"
#include "support/window_test.h"

namespace {

using Kind = ui::DrawOp::Kind;
using Messages = std::vector<core::Message>;

const core::Message kBadInput{"Введите правильно данные", "Vornel"};
const core::Message kSolveFailed{"Ошибка решения", "Vornel"};
const core::Message kContinue{"ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ", "Vornel"};

class Form12FieldTest : public testsupport::WindowTest {
 protected:
  Form12FieldTest() {
    run({"open Form12"});
    takeOps();
    takeMessages();
  }

  // The needles: every line drawn from the first body on (the grid comes before).
  std::vector<ui::DrawOp> needles() {
    const std::vector<ui::DrawOp> ops = takeOps();
    std::vector<ui::DrawOp> out;
    bool body1 = false;
    for (const ui::DrawOp& op : ops) {
      if (op.kind == Kind::Circle && op.color == ui::RGB(0, 0, 250)) body1 = true;
      if (body1 && op.kind == Kind::Line) out.push_back(op);
    }
    return out;
  }

  core::ForcesState& S = P.forces;
};

// Newton's law about body 1 at (50, 50) m, drawn at (5, 5): 73 needles of m1 K / R^2 / MF =
// 20 * 100 / 2500 / 0.5 = 1.6 toward it, and the star of the opposite vectors 25 units right.
TEST_F(Form12FieldTest, NewtonHedgehog) {
  run({"click Form12.Command8"});
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_EQ(text("Form12.Text1"), "50");
  EXPECT_EQ(text("Form12.Text5"), "50");
  EXPECT_EQ(text("Form12.Text2"), "100");
  EXPECT_EQ(text("Form12.Text6"), "50");
  const std::vector<ui::DrawOp> lines = needles();
  ASSERT_EQ(lines.size(), 2u * 73);
  for (int n = 0; n < 73; ++n) {
    SCOPED_TRACE(n);
    const double phi = 5 * n * M_PI / 180;
    const ui::DrawOp& at2 = lines[2 * n];
    EXPECT_NEAR(at2.x1, 5 + 5 * std::cos(phi), 1e-12);
    EXPECT_NEAR(at2.y1, 5 + 5 * std::sin(phi), 1e-12);
    EXPECT_NEAR(at2.x2 - at2.x1, -1.6 * std::cos(phi), 1e-12);
    EXPECT_NEAR(at2.y2 - at2.y1, -1.6 * std::sin(phi), 1e-12);
    EXPECT_EQ(at2.color, ui::kValue1);
    const ui::DrawOp& star = lines[2 * n + 1];
    EXPECT_EQ(star.x1, 30);
    EXPECT_EQ(star.y1, 5);
    EXPECT_NEAR(star.x2 - 30, 1.6 * std::cos(phi), 1e-12);
    EXPECT_NEAR(star.y2 - 5, 1.6 * std::sin(phi), 1e-12);
  }
  // The boxes show the last direction, which is the first again.
  EXPECT_NEAR(number("Form12.Text25"), -0.8, 1e-12);
  EXPECT_NEAR(number("Form12.Text11"), 50, 1e-12);
  EXPECT_EQ(S.Guides, 1);
}

TEST_F(Form12FieldTest, QuestionsBetweenDirections) {
  run({"check Form12.Check20 off", "click Form12.Command8"});
  EXPECT_EQ(takeMessages(), Messages{kContinue});
  EXPECT_EQ(needles().size(), 2u);
  run({"answer yes", "answer no", "click Form12.Command8"});
  EXPECT_EQ(takeMessages(), (Messages{kContinue, kContinue}));
  EXPECT_EQ(needles().size(), 4u);
}

// "+ A ": the accelerations typed into the result boxes. Body 1, at rest now and accelerated
// along x by 2 m/s^2, moved with u = -a R / Vs when the potential now straight above it left:
// the textbook Liénard-Wiechert field with beta = u / Vs, beta' = a / Vs along x and n = (0, 1),
// E = (n - beta)(1 - beta^2) / R^2 + n x ((n - beta) x beta') / (Vs R), and the force on a unit
// of body 2 is -m1 K E (attraction).
TEST_F(Form12FieldTest, AccelerationsFromTheBoxes) {
  run({"select Form12.Option3", "set Form12.Text3 0", "check Form12.Check18 on",
       "set Form12.Text36 2", "set Form12.Text37 0", "set Form12.Text38 0", "set Form12.Text39 0",
       "check Form12.Check20 off"});
  for (int n = 0; n < 18; ++n) run({"answer yes"});
  run({"answer no", "click Form12.Command8"});
  EXPECT_EQ(takeMessages().size(), 19u);
  const double R = 50, Vs = 20, beta = -2 * (R / Vs) / Vs, dbeta = 2 / Vs;
  const double ex = -beta * (1 - beta * beta) / (R * R) - dbeta / (Vs * R);
  const double ey = (1 - beta * beta) / (R * R);
  EXPECT_NEAR(number("Form12.Text25"), -20 * 100 * ex, 1e-12);
  EXPECT_NEAR(number("Form12.Text26"), -20 * 100 * ey, 1e-12);
}

TEST_F(Form12FieldTest, SchwarzschildFieldWithTheGravitationalRadius) {
  run({"select Form12.Option4", "set Form12.Text20 3", "check Form12.Check6 on",
       "set Form12.Text4 0", "click Form12.Command8"});
  EXPECT_TRUE(takeMessages().empty());
  // Rsh = 2 K m1 / Vs^2 = 10 m, drawn as circles of 1 and 3 units about body 1.
  EXPECT_EQ(text("Form12.Label29"), "Rsh");
  EXPECT_EQ(text("Form12.Text18"), "10");
  EXPECT_EQ(text("Form12.Label16"), "Ar2");
  EXPECT_EQ(text("Form12.Label27"), "Q3");
  // Body 2 at rest 50 m out falls with (1 - Rsh / R) K m1 / R^2 = 0.64 m/s^2.
  EXPECT_EQ(text("Form12.Text22"), "-0,64");
  EXPECT_EQ(text("Form12.Text23"), "0");
  const std::vector<ui::DrawOp> lines = needles();
  ASSERT_EQ(lines.size(), 2u * 73);
  // Straight above body 1 the needle points down at it: 0.64 / MF long.
  EXPECT_NEAR(lines[36].x2 - lines[36].x1, 0, 1e-12);
  EXPECT_NEAR(lines[36].y2 - lines[36].y1, -0.64 / 0.5, 1e-12);
}

TEST_F(Form12FieldTest, RefusalsAndFailures) {
  // The message speaks of the Lorentz transform: it is "Лоренц" that refuses a source moving
  // along y, before anything is drawn.
  run({"select Form12.Option16", "set Form12.Text54 1", "click Form12.Command8"});
  EXPECT_EQ(takeMessages(), (Messages{{"         Программа не может выполнить \r\n"
                                       "преобразования Лоренца, если задана VY1",
                                       "Vornel"}}));
  EXPECT_TRUE(takeOps().empty());
  run({"select Form12.Option7", "click Form12.Command8"});
  EXPECT_TRUE(takeMessages().empty());
  takeOps();

  // No law: refused, nothing divided by m2 over and over.
  run({"select Form12.Option4", "set Form12.Text20 4", "click Form12.Command8"});
  EXPECT_EQ(takeMessages(), Messages{kBadInput});
  EXPECT_TRUE(needles().empty());

  run({"select Form12.Option1", "set Form12.Text41 0", "click Form12.Command8"});
  EXPECT_EQ(takeMessages(), Messages{kSolveFailed});
  run({"set Form12.Text41 x", "click Form12.Command8"});
  EXPECT_EQ(takeMessages(), Messages{kBadInput});
}

// Under a post-Newtonian law with "+ анализ " the comparison window, when open, gets the shares
// of the terms of the force on body 1. Law 6, bodies at rest: the k2 term over the force is
// -k2 / (Vs^2 - k2) with k2 = (5 m1 + 4 m2) K / R = 208.
TEST_F(Form12FieldTest, SharesIntoTheComparisonWindow) {
  run({"select Form12.Option4", "set Form12.Text20 1", "set Form12.Text3 0", "set Form12.Text4 0",
       "check Form12.Check33 on"});
  ASSERT_NE(app.find("Form3"), nullptr);
  run({"click Form12.Command8"});
  EXPECT_TRUE(takeMessages().empty());
  const double share = -208.0 / 192;
  EXPECT_NEAR(number("Form3.Text9"), share, 1e-12);
  EXPECT_EQ(number("Form3.Text10"), 0);
  EXPECT_EQ(number("Form3.Text11"), 0);
  EXPECT_EQ(text("Form3.Text15"), core::formatGeneral(std::trunc(1e6 * 100 * share) / 1e6));
  for (const char* b : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"}) {
    EXPECT_EQ(text(std::string("Form3.") + b), "0");
  }
  // The rows of law 7 are left as they were.
  EXPECT_EQ(text("Form3.Text12"), "Text12");

  // Closed, nothing is written and nothing fails.
  run({"close Form3", "click Form12.Command8"});
  EXPECT_TRUE(takeMessages().empty());
}

}  // namespace
