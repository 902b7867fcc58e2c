/*
 * Tests the Form11 window by driving it with WindowTest command lines (open, set, select, check,
 * click) and then checking box texts, parsed numbers, drawing operations and queued messages.
 * takeOps and takeMessages drain what has piled up, so each test drains before the action it
 * examines and compares only the output of that action. Further tests cover the opening state, a
 * table of worked calculations, the drawing of both frames, failures that stop the calculation
 * part way and refused non-numeric input. The last two tests cover the buttons and the Form7
 * diagram.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "doppler/form7.h"
#include "support/window_test.h"

namespace {

using Messages = std::vector<core::Message>;
// Compared as a whole vector, so a failure must queue exactly this one message and nothing more.
const Messages kBadData{{"Введите правильно данные", "Tarvik9"}};

class Form11Test : public testsupport::WindowTest {
 protected:
  // Opening draws the grid and legend and may queue output; draining both here leaves each test
  // only what its own commands produce.
  Form11Test() {
    run({"open Form11"});
    takeOps();
    takeMessages();
  }

  // The drawing operations of a calculation, without the grid.
  std::vector<ui::DrawOp> figures() {
    // Built on takeOps, so it consumes the queue: a second call sees only operations drawn after
    // the first.
    std::vector<ui::DrawOp> result;
    for (const ui::DrawOp& op : takeOps()) {
      if (op.kind == ui::DrawOp::Kind::Line || op.kind == ui::DrawOp::Kind::Circle) {
        result.push_back(op);
      }
    }
    return result;
  }
};

TEST_F(Form11Test, OpeningSetsTheShorterPiTheGridAndTheScales) {
  EXPECT_EQ(text("Form11"),
            "Vornel1    form11   Преобразования Галилея и Лоренца для расчета эффекта Доплера");
  // Exact comparison of doubles holds only because the window stores this very literal; RadToDeg
  // below is derived from it the same way.
  EXPECT_EQ(P.Pi, 3.141592654);
  EXPECT_EQ(P.RadToDeg, 180 / 3.141592654);
  EXPECT_EQ(P.RoundFactor, 1000000);
  EXPECT_EQ(text("Form1.Text19"), "1");
  EXPECT_EQ(text("Form1.Text57"), "4");
  EXPECT_EQ(text("Form1.Text12"), "20");
  const ui::Canvas& pic = app.picture();
  // A scale 26 units wide (-9 to 17) and 12 high (8 to -4).
  EXPECT_EQ(pic.scaleLeft(), -9);
  EXPECT_EQ(pic.scaleTop(), 8);
  EXPECT_EQ(pic.scaleRight(), 17);
  EXPECT_EQ(pic.scaleBottom(), -4);
  ASSERT_EQ(pic.texts().size(), 2u);
  EXPECT_EQ(pic.texts()[0].text, "ASO");
  EXPECT_EQ(pic.texts()[1].text, "ISO");

  // The defaults: receiver at (6, 6) with (16, 0), source at (1, 1) with (12, 0).
  const std::pair<const char*, const char*> defaults[] = {
      {"Text22", "6"},     {"Text24", "6"},
      {"Text14", "16"},    {"Text18", "0"},
      {"Text23", "1"},     {"Text25", "1"},
      {"Text15", "12"},    {"Text19", "0"},
      {"Text3", "0"},      {"Text65", "0"},
      {"Option10", "on"},  {"Option2", "off"},
      {"Check3", "off"},   {"Option5", "on"},
      {"Option3", "off"},  {"Option6", "off"},
      {"Option8", "on"},   {"Option7", "off"},
      {"Option11", "off"}, {"Option12", "off"},
      {"Check2", "off"},   {"Command1", "Выполнить расчет для VXiso="},
  };
  // Streaming the control name into the failure message shows which default differs.
  for (const auto& [control, value] : defaults) {
    EXPECT_EQ(text(std::string("Form11.") + control), value) << control;
  }

  // The shorter pi outlives the window: every window computes with it from now on.
  run({"click Form11.Command2", "open Form8"});
  EXPECT_EQ(P.Pi, 3.141592654);
}

// One calculation and the boxes it must show: exact texts, or numbers to the precision of
// the figures worked out for them.
struct Expect {
  const char* box;
  std::variant<const char*, double> value;
};

struct ExampleCase {
  const char* what;
  std::vector<std::string> setup;
  std::vector<Expect> expect;
};

TEST_F(Form11Test, WorkedExamples) {
  // Worked numbers: with VXiso 5 the factor in Text6 is sqrt(1 - 25/400) = 0.968246, and with
  // VXiso 8 it is sqrt(1 - 64/400) = 0.916515, whose inverse 2.182179 appears as Text45. The
  // retarded source lies at 1 - 12 * 0.734619 = -7.815429 (Text27). The 45-degree boxes are
  // checked as text because the shorter pi leaves 44,9999999941242.
  const ExampleCase cases[] = {
      {"defaults: Lorentz, retarded in the moving frame, matched to the receiver",
       {},
       {{"Text6", "1"},
        {"Text40", "0"},
        {"Text41", "0"},
        {"Text42", "0"},
        {"Text32", 0.734619},
        {"Text37", -0.734619},
        {"Text27", -7.815429},
        {"Text29", "1"},
        {"Text26", "6"},
        {"Text30", "44,9999999941242"},
        {"Text9", "-44,9999999941242"},
        {"Text10", "-44,9999999941242"},
        {"Text31", 19.895910},
        {"Text11", -19.895910},
        {"Text12", -19.895910},
        {"Text13", -19.895910},
        {"Text34", "4"},
        {"Text1", "16"},
        {"Text2", "12"},
        {"Text57", "20"},
        {"Text58", "0"},
        {"Text7", 0.757971}}},
      {"Galilean, the medium resting in the absolute frame",
       {"select Form11.Option2"},
       {{"Text6", "0"}, {"Text58", 19.895910}, {"Text57", "20"}, {"Text7", 0.568478}}},
      {"Galilean with VXiso = 5: the signal speed depends on direction",
       {"select Form11.Option2", "set Form11.Text3 5"},
       {{"Text57", 15.392775},
        {"Text58", 26.242523},
        {"Text32", 0.734619},
        {"Text17", "7"},
        {"Text7", 0.606362}}},
      {"Galilean with VXiso = 5, the medium dragged along",
       {"select Form11.Option2", "set Form11.Text3 5", "check Form11.Check3 on"},
       {{"Text57", "20"}, {"Text58", "0"}, {"Text32", 0.490091}, {"Text7", 0.753889}}},
      {"Lorentz with VXiso = 5: the same ratio as at rest",
       {"set Form11.Text3 5"},
       {{"Text6", 0.968246},
        {"Text40", "-0,077459"},
        {"Text41", "-0,012909"},
        {"Text42", "-0,064549"},
        {"Text38", "-0,077459"},
        {"Text39", "-0,077459"},
        {"Text45", 6.196773},
        {"Text7", 0.757971}}},
      {"retarded in the absolute frame, then matched back to the receiver's time",
       {"select Form11.Option3"},
       {{"Text32", 0.734619},
        {"Text37", -0.734619},
        {"Text41", "-0,734619"},
        {"Text30", 19.895910},
        {"Text35", 1.0},
        {"Text27", 1.0}}},
      {"general position, VXiso = 8 and taso = 0,5, no retardation, no matching (by hand)",
       {"set Form11.Text14 16", "set Form11.Text18 3", "set Form11.Text23 1", "set Form11.Text25 2",
        "set Form11.Text19 -4", "set Form11.Text3 8", "set Form11.Text65 0,5",
        "select Form11.Option6", "select Form11.Option12"},
       {{"Text6", 0.916515},    {"Text45", 2.182179},   {"Text43", -3.273268},
        {"Text40", "0,414613"}, {"Text41", "0,523722"}, {"Text42", "-0,109108"},
        {"Text8", 2.182179},    {"Text46", "6"},        {"Text35", -3.273268},
        {"Text44", "2"},        {"Text38", "0,414613"}, {"Text39", "0,523722"},
        {"Text33", -3.273268},  {"Text36", "2"},        {"Text32", "0"},
        {"Text26", 2.182179},   {"Text28", "6"},        {"Text27", -3.273268},
        {"Text29", "2"},        {"Text16", 11.764706},  {"Text20", 4.043449},
        {"Text17", 5.263158},   {"Text21", -4.823764},  {"Text1", 16.278821},
        {"Text2", 12.649111},   {"Text4", 12.440168},   {"Text5", 7.139295},
        {"Text30", 38.659808},  {"Text9", -28.040153},  {"Text10", 302.905243},
        {"Text31", 36.249321},  {"Text11", -17.281825}, {"Text12", 281.244950},
        {"Text13", 17.501358},  {"Text34", 10.995344},  {"Text57", "20"},
        {"Text7", 0.520681}}},
      {"no retardation",
       {"select Form11.Option6"},
       {{"Text32", "0"}, {"Text37", "0"}, {"Text27", "1"}, {"Text31", 45.0}}},
      {"matched to the source's time",
       {"select Form11.Option6", "select Form11.Option7", "set Form11.Text3 5"},
       {{"Text38", "-0,012909"}, {"Text39", "-0,012909"}, {"Text35", 1.032796}}},
      {"matched to time 0",
       {"select Form11.Option6", "select Form11.Option11", "set Form11.Text3 5"},
       {{"Text38", "0"}, {"Text39", "0"}}},
      {"each body at its own time",
       {"select Form11.Option6", "select Form11.Option12", "set Form11.Text3 5"},
       {{"Text38", "-0,077459"}, {"Text39", "-0,012909"}, {"Text35", 1.032796}}},
  };
  // Each case is traced by its description, so a failing box names the case as well.
  for (const ExampleCase& c : cases) {
    SCOPED_TRACE(c.what);
    run({"open Form11"});  // a fresh window with its defaults
    for (const std::string& line : c.setup) run({line});
    // A valid case must queue no message at all; only after that are the boxes checked.
    run({"click Form11.Command1"});
    EXPECT_EQ(takeMessages(), Messages{});
    for (const Expect& e : c.expect) {
      const std::string box = std::string("Form11.") + e.box;
      // get_if picks the exact-text comparison; otherwise the variant holds a double.
      if (const auto* t = std::get_if<const char*>(&e.value)) {
        EXPECT_EQ(text(box), *t) << e.box;
      } else {
        EXPECT_NEAR(number(box), std::get<double>(e.value), 1e-6) << e.box;
      }
    }
    // Closing here makes the next case's open build a fresh window instead of reusing this one's
    // edited boxes.
    run({"click Form11.Command2"});
  }
}

// If the changed signal speed were written back to the main window, the second click would start
// from 15.39 instead of 20 and give another ratio.
TEST_F(Form11Test, SignalSpeedStartsFromTheMainWindowAtEveryClick) {
  run({"select Form11.Option2", "set Form11.Text3 5", "click Form11.Command1"});
  EXPECT_NEAR(P.Vs, 15.392775, 1e-6);
  // The source starts at x = 1 moving at 12, so the retarded position is 1 - 12 * 0.734619081,
  // about -7.815; y stays 1.
  EXPECT_NEAR(P.X(2), 1 - 12 * 0.734619081, 1e-8);  // the retarded source, absolute frame
  EXPECT_EQ(P.Y(2), 1);
  const std::string ratio = text("Form11.Text7");
  run({"click Form11.Command1"});
  EXPECT_EQ(text("Form11.Text7"), ratio);
  // The main window's speed box still reads 20 after two clicks.
  EXPECT_EQ(text("Form1.Text12"), "20");
}

TEST_F(Form11Test, DrawsBothFramesInTheirLegendColours) {
  struct Case {
    bool aso;
    const char *ML, *MV;
  };
  // Blue is the absolute frame and red the moving frame, matching the legend.
  const ui::Color blue = ui::RGB(0, 0, 250), red = ui::RGB(250, 0, 0);
  // Without and with the absolute frame at the default scales, then with both scales doubled so
  // every drawn coordinate halves.
  for (const Case& c : {Case{false, "1", "4"}, Case{true, "1", "4"}, Case{true, "2", "8"}}) {
    SCOPED_TRACE(std::string(c.aso ? "with" : "without") + " the absolute frame, ML " + c.ML);
    run({std::string("check Form11.Check2 ") + (c.aso ? "on" : "off"),
         std::string("set Form1.Text19 ") + c.ML, std::string("set Form1.Text57 ") + c.MV,
         "click Form11.Command1"});
    // ML divides positions and MV divides velocities: the receiver at 6 moving at 16 draws its
    // arrow end at 6/1 + 16/4 = 10, or 3 + 2 = 5 with ML 2 and MV 8.
    const double ml = std::stod(c.ML), mv = std::stod(c.MV);
    const auto ops = figures();
    // Five figures per frame: two circles, the joining line and two velocity lines.
    ASSERT_EQ(ops.size(), c.aso ? 10u : 5u);
    // Per frame: the two bodies, the line between them, their velocities.
    auto expectFrame = [&](std::size_t at, ui::Color col, double x2) {
      EXPECT_EQ(ops[at].kind, ui::DrawOp::Kind::Circle);
      EXPECT_EQ(ops[at].color, col);
      EXPECT_DOUBLE_EQ(ops[at].x1, 6 / ml);
      EXPECT_DOUBLE_EQ(ops[at].y1, 6 / ml);
      // The circle radius stays 0.2 whatever the length scale.
      EXPECT_DOUBLE_EQ(ops[at].x2, 0.2);
      EXPECT_NEAR(ops[at + 1].x1, x2 / ml, 1e-6);
      EXPECT_DOUBLE_EQ(ops[at + 1].y1, 1 / ml);
      EXPECT_EQ(ops[at + 2].color, ui::kValue1);
      EXPECT_EQ(ops[at + 3].color, col);
      EXPECT_DOUBLE_EQ(ops[at + 3].x2, 6 / ml + 16 / mv);
      EXPECT_DOUBLE_EQ(ops[at + 3].y2, 6 / ml);
      EXPECT_EQ(ops[at + 4].color, col);
      EXPECT_NEAR(ops[at + 4].x2, x2 / ml + 12 / mv, 1e-6);
    };
    // In the absolute frame the source sits at its start x = 1; in the moving frame it sits at the
    // retarded x -7.815429, and that frame comes after the blue one.
    if (c.aso) expectFrame(0, blue, 1);
    expectFrame(c.aso ? 5 : 0, red, -7.815429);
  }
}

TEST_F(Form11Test, FailureKeepsWhatWasWrittenBeforeIt) {
  struct Case {
    const char* what;
    std::vector<std::string> setup;
    std::vector<std::pair<const char*, const char*>> written;  // new texts
    std::vector<const char*> kept;                             // texts of the previous click
    std::size_t figuresDrawn;
  };
  // VXiso 20 equals the signal speed, so the factor sqrt(1 - 400/400) is 0 and is shown before the
  // division by it fails. The figure counts show how far drawing got before each failure: none,
  // only the five of one frame, or the three body figures without velocities.
  const Case cases[] = {
      {"frame as fast as the signal: k = 0 shown, then a division by it",
       {"set Form11.Text3 20"},
       {{"Text6", "0"}, {"Text40", "0"}, {"Text45", "0"}},
       {"Text26", "Text31", "Text7"},
       0},
      {"source as fast as the signal: no retardation solution",
       {"set Form11.Text3 0", "set Form11.Text15 20"},
       {{"Text6", "1"}, {"Text45", "6"}, {"Text32", "0"}, {"Text33", "1"}},
       {"Text26", "Text31", "Text7"},
       0},
      {"zero length scale: everything shown, nothing drawn",
       {"set Form11.Text3 0", "set Form1.Text19 0"},
       {{"Text26", "6"}, {"Text34", "4"}},
       {"Text7"},
       0},
      {"zero velocity scale: the bodies drawn, not their velocities",
       {"set Form11.Text3 0", "set Form1.Text57 0"},
       {{"Text26", "6"}, {"Text34", "4"}},
       {"Text7"},
       3},
      {"receiver as fast as the signal: the relativistic ratio divides by zero",
       {"set Form11.Text14 20"},
       {{"Text4", "20"}},
       {"Text7"},
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A calculation with other data first, so that kept and rewritten boxes differ.
    run({"open Form11", "set Form11.Text3 5", "click Form11.Command1"});
    std::vector<std::string> before;
    for (const char* box : c.kept) before.push_back(text(std::string("Form11.") + box));
    // Drops the previous click's drawing so figures() counts only the failing click.
    takeOps();
    for (const std::string& line : c.setup) run({line});
    run({"click Form11.Command1"});
    EXPECT_EQ(takeMessages(), kBadData);
    for (const auto& [box, t] : c.written) EXPECT_EQ(text(std::string("Form11.") + box), t) << box;
    for (std::size_t i = 0; i < c.kept.size(); ++i) {
      EXPECT_EQ(text(std::string("Form11.") + c.kept[i]), before[i]) << c.kept[i];
    }
    EXPECT_EQ(figures().size(), c.figuresDrawn);
    // Form1 outlives Form11, so the scales changed by a case are put back for the next one.
    run({"click Form11.Command2", "set Form1.Text19 1", "set Form1.Text57 4"});
  }
}

TEST_F(Form11Test, TextThatIsNoNumberIsRefusedInEveryInput) {
  const char* inputs[] = {"Form11.Text22", "Form11.Text23", "Form11.Text24", "Form11.Text25",
                          "Form11.Text14", "Form11.Text15", "Form11.Text18", "Form11.Text19",
                          "Form11.Text3",  "Form11.Text65", "Form1.Text19",  "Form1.Text57",
                          "Form1.Text12"};
  // A valid run first, so the ratio box holds a known text that a refused click must leave alone.
  run({"click Form11.Command1"});
  const std::string shown = text("Form11.Text7");
  takeOps();
  for (const char* box : inputs) {
    SCOPED_TRACE(box);
    const std::string old = text(box);
    // Letters, an empty box and a number with two commas must all be refused.
    for (const char* bad : {"abc", "", "1,2,3"}) {
      run({std::string("set ") + box + " " + bad, "click Form11.Command1"});
      EXPECT_EQ(takeMessages(), kBadData);
      EXPECT_TRUE(figures().empty());
      // Nothing is written before every box has been read.
      EXPECT_EQ(text("Form11.Text6"), "1");
      EXPECT_EQ(text("Form11.Text7"), shown);
    }
    // Restores the box so the next input is tested with all others valid.
    run({std::string("set ") + box + " " + old});
  }
  // The boxes are read in order: the signal speed is taken before the time taso.
  run({"set Form1.Text12 30", "set Form11.Text65 x", "click Form11.Command1"});
  EXPECT_EQ(takeMessages(), kBadData);
  EXPECT_EQ(P.Vs, 30);
}

TEST_F(Form11Test, ButtonsOpenTheDiagramClearTheDrawingAndClose) {
  run({"click Form11.Command1", "click Form11.Command4"});
  ui::Form* diagram = app.find("Form7");
  ASSERT_NE(diagram, nullptr);
  run({"click Form11.Command4"});
  // A second click brings forward the same Form7 object.
  EXPECT_EQ(app.find("Form7"), diagram);  // brought forward, not loaded again

  takeOps();
  run({"click Form11.Command3"});
  const auto ops = takeOps();
  ASSERT_FALSE(ops.empty());
  // Command3 starts with a clear and ends by redrawing the grid, with the legend text last.
  EXPECT_EQ(ops.front().kind, ui::DrawOp::Kind::Clear);
  EXPECT_EQ(ops.back().text, "ISO");  // the legend closes the grid

  run({"click Form11.Command2"});
  // Command2 closes only Form11; the diagram and the main window stay open.
  EXPECT_EQ(app.find("Form11"), nullptr);
  EXPECT_NE(app.find("Form7"), nullptr);
  EXPECT_NE(app.find("Form1"), nullptr);
}

TEST_F(Form11Test, DiagramShowsEveryNameOfTheNotationInBlackOnWhite) {
  run({"click Form11.Command4"});
  EXPECT_EQ(text("Form7"), "Vornel1     Form7        Расчетная схема к эффекту Доплера");
  EXPECT_EQ(text("Form7.Picture1"), "picture 578x374");
  auto* form7 = app.find<doppler::Form7>("Form7");
  ASSERT_NE(form7, nullptr);
  const ui::Canvas& c = form7->Picture1.canvas();

  std::vector<std::string> shown;
  for (const ui::DrawnText& t : c.texts()) {
    shown.push_back(t.text);
    // Every label must start inside the 578 by 374 pixel picture.
    EXPECT_TRUE(t.x >= 0 && t.x < 578 && t.y >= 0 && t.y < 374) << t.text;
  }
  for (const char* name :
       {"Xaso",   "Yaso",   "Xiso",   "Yiso",  "X2iso", "Y2iso", "Xiso2", "Yiso2",
        "V2iso",  "VX2iso", "VY2iso", "X1iso", "Y1iso", "Xiso1", "Yiso1", "V1iso",
        "VX1iso", "VY1iso", "Vs",     "Q3",    "Q2",    "Q1",    "Q20",   "Q10"}) {
    EXPECT_NE(std::find(shown.begin(), shown.end(), name), shown.end()) << name;
  }

  // Counts the black pixels over the whole picture; the top-right corner must stay white and more
  // than 2000 pixels must be black.
  int black = 0;
  for (int y = 0; y < c.heightPx(); ++y) {
    for (int x = 0; x < c.widthPx(); ++x) {
      const ui::Color p = c.pixel(x, y);
      if (p == ui::kBlack) ++black;
    }
  }
  EXPECT_EQ(c.pixel(577, 0), ui::kWhite);
  EXPECT_GT(black, 2000);
}

}  // namespace
