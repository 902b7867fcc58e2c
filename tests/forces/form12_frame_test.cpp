#include <cmath>
#include <string>
#include <vector>

#include "forces/form12.h"
#include "forces/laws.h"
#include "support/window_test.h"

namespace {

using Messages = std::vector<core::Message>;

const core::Message kBadInput{"Введите правильно данные", "Vornel"};

class Form12FrameTest : public testsupport::WindowTest {
 protected:
  Form12FrameTest() {
    run({"open Form12"});
    takeOps();
    takeMessages();
  }
  core::ForcesState& S = P.forces;
};

TEST_F(Form12FrameTest, RefusedChoices) {
  run({"check Form12.Check3 on", "select Form12.Option4", "set Form12.Text20 3",
       "click Form12.Command6"});
  EXPECT_EQ(takeMessages(), (Messages{{"Программа с этим вариантом не работает в ИСО", "Vornel"}}));
  // Refused after the flags were set: the view from the moving frame is cleared.
  EXPECT_EQ(text("Form12.Check3"), "off");

  run({"select Form12.Option1", "check Form12.Check23 on", "set Form12.Text19 0,5",
       "check Form12.Check8 on", "click Form12.Command6"});
  EXPECT_EQ(takeMessages(),
            (Messages{{"Программа с этим вариантом работает только для Ньютона", "Vornel"}}));
  EXPECT_EQ(S.Law, forces::kLinear);
  EXPECT_EQ(S.K, 0.5);

  run({"check Form12.Check23 off", "check Form12.Check4 on", "click Form12.Command6"});
  EXPECT_EQ(takeMessages(),
            (Messages{{"При движение по направляющим масса m3 не используется", "Vornel"}}));

  // No law: refused as at the ordinary start.
  run({"check Form12.Check4 off", "check Form12.Check8 off", "select Form12.Option4",
       "set Form12.Text20 4", "click Form12.Command6"});
  EXPECT_EQ(takeMessages(), Messages{kBadInput});

  run({"select Form12.Option1", "set Form12.Text28 x", "click Form12.Command6"});
  EXPECT_EQ(takeMessages(), Messages{kBadInput});
  EXPECT_EQ(text("Form12.Text17"), "");
}

// Bodies at rest in the rest frame, seen from a frame moving with 12 m/s, Vs = 20.
TEST_F(Form12FrameTest, LorentzStartAndItsLocalTimes) {
  run({"set Form12.Text3 0", "set Form12.Text4 0", "set Form12.Text28 12", "select Form12.Option6",
       "select Form12.Option12", "check Form12.Check36 on", "check Form12.Check26 on",
       "set Form12.Text10 0", "click Form12.Command6"});
  EXPECT_TRUE(takeMessages().empty());
  // One step of 1 ms after the start at x = 125 with -12 m/s.
  EXPECT_NEAR(number("Form12.Text13"), 125 - 0.012, 1e-4);
  EXPECT_NEAR(number("Form12.Text7"), -12, 1e-3);
  EXPECT_EQ(text("Form12.Text17"), "0,001");
  // The local times of the two starts: -12 x / 400 / 0.8.
  EXPECT_EQ(text("Form12.Text32"), "-3,75");
  EXPECT_EQ(text("Form12.Text33"), "0");
  EXPECT_EQ(text("Form12.Check26"), "off");
}

// "Ньютон + DX2" in a frame moving with 6 m/s: the potential's speed there depends on the
// direction, and the retardation takes it from the direction table.
TEST_F(Form12FrameTest, RetardedNewtonUsesTheDirectionTable) {
  run({"select Form12.Option2", "set Form12.Text28 6", "check Form12.Check3 on",
       "set Form12.Text10 0", "click Form12.Command6"});
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_EQ(S.IsoTable, 1);
  EXPECT_EQ(text("Form12.Check3"), "off");
  EXPECT_NEAR(S.DirSpeed(0), 14, 1e-12);
  EXPECT_NEAR(S.DirSpeed(1800), 26, 1e-12);
  // Galilean: body 1 typed with 6 m/s along x is at rest in the frame.
  EXPECT_NEAR(number("Form12.Text7"), 0, 1e-3);
  const double c = S.R(21) / P.T2;
  EXPECT_NEAR(c, forces::tableSpeed(P, S.Q21), 1e-9);
  EXPECT_GT(std::fabs(c - 20), 0.5);
}

// Straight guides in the moving frame: the bodies keep their transformed velocities.
TEST_F(Form12FrameTest, GuidesInTheMovingFrame) {
  run({"check Form12.Check4 on", "set Form12.Text28 6", "set Form12.Text10 100", "stop-after 1",
       "click Form12.Command6"});
  EXPECT_TRUE(takeMessages().empty());
  EXPECT_EQ(S.Guides, 1);
  EXPECT_EQ(number("Form12.Text13"), 100);
  EXPECT_NEAR(number("Form12.Text14"), 0.6, 1e-12);
  EXPECT_EQ(number("Form12.Text51"), 50);
}

// The circular set-up, then a run on circular guides: body 2 goes round (100, 100) at 50 m.
TEST_F(Form12FrameTest, CircularGuidesInTheOrdinaryRun) {
  run({"check Form12.Check12 on", "click Form12.Command7", "check Form12.Check4 on", "stop-after 3",
       "click Form12.Command1"});
  EXPECT_TRUE(takeMessages().empty());
  const double x2 = number("Form12.Text14"), y2 = number("Form12.Text51");
  EXPECT_NEAR(std::hypot(x2 - 100, y2 - 100), 50, 1e-9);
  const double w = P.DZ(42), t = number("Form12.Text17");
  EXPECT_NEAR(x2, 100 + 50 * std::cos(w * t), 1e-9);
  EXPECT_NEAR(y2, 100 + 50 * std::sin(w * t), 1e-9);
  EXPECT_NEAR(number("Form12.Text13"), 100 - 2.5 * std::cos(w * t), 1e-9);
}

}  // namespace
