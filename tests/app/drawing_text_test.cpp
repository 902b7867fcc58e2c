// Every text the windows write at a fixed place on the drawing area ends inside it, in the
// drawing font, with the longest values it realistically shows.

#include <QColor>
#include <QFontInfo>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "forces/analysis.h"
#include "forces/drawing.h"
#include "support/window_test.h"
#include "ui/canvas.h"

namespace {

class DrawingTextTest : public testsupport::WindowTest {
 protected:
  // Output cycles of an orbit test until its first report.
  static constexpr int kOrbitCycles = 300;

  // The texts on the drawing that run past its right edge or start left of it.
  std::vector<std::string> textsOutside() {
    std::vector<std::string> outside;
    const ui::Canvas& pic = app.picture();
    for (const ui::DrawnText& t : pic.texts()) {
      if (cutByItsPlace(t)) continue;
      if (t.extent.left() < 0 || t.extent.right() > pic.widthPx()) {
        outside.push_back(t.text + " (" + std::to_string(t.extent.left()) + " .. " +
                          std::to_string(t.extent.right()) + " px)");
      }
    }
    return outside;
  }

  // Three labels stand where no font could write them whole: the labels -2 and 46 of the
  // grid of the box, the accelerator and the potentials start half a unit beyond its left edge
  // and 8 px before its right edge, and the angle 180 under the frequency graph 6 px before it.
  static bool cutByItsPlace(const ui::DrawnText& t) {
    return (t.x == -2.5 && t.text == "-2") || (t.x == 45.5 && t.text == " 46") ||
           (t.x == 19.7 && t.text == " 180");
  }
};

TEST_F(DrawingTextTest, TheDrawingFontIsTheNarrowFaceAtTheDialogSize) {
  const QFontInfo shown(app.picture().font());
  EXPECT_EQ(shown.family(), "Liberation Sans Narrow");
  EXPECT_EQ(shown.pixelSize(), 11);
}

// What the windows write by their own actions: grids and their labels, the data lines of the
// reference tests and the reports the ray and the manoeuvre print at every output, the data of
// a run, the conversion to real units, the warnings, the lines of the box and the simultaneity
// windows.
TEST_F(DrawingTextTest, EveryTextAWindowWritesEndsInsideTheDrawing) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"grid of the box, the accelerator and the potentials", {"open Form12"}},
      {"grid of the collision", {"open Form13"}},
      {"grid of the Doppler window", {"open Form9"}},
      {"frequency graph of the Doppler window", {"open Form9", "click Form9.Command14"}},
      {"grid of the simultaneity window", {"open Form10"}},
      {"grid and legend of the transforms", {"open Form11"}},
      {"pulsar",
       {"open Form12", "select Form12.Option8", "stop-after 2", "click Form12.Command10"}},
      {"Mercury",
       {"open Form12", "select Form12.Option13", "stop-after 2", "click Form12.Command10"}},
      {"ray from 99 solar radii",
       {"open Form12", "select Form12.Option15", "set Form12.Text42 99", "stop-after 30",
        "click Form12.Command10"}},
      {"ray from below the Sun, grazing it (the widest expected deflections)",
       {"open Form12", "select Form12.Option15", "set Form12.Text42 -1", "stop-after 30",
        "click Form12.Command10"}},
      {"manoeuvre",
       {"open Form12", "select Form12.Option20", "stop-after 30", "click Form12.Command10"}},
      {"Mercury under law 8",
       {"open Form12", "select Form12.Option13", "select Form12.Option4", "set Form12.Text20 3",
        "stop-after 2", "click Form12.Command10"}},
      {"a run of the potentials window",
       {"open Form12", "click Form12.Command7", "stop-after 2", "click Form12.Command1"}},
      {"a run under law 8",
       {"open Form12", "click Form12.Command7", "select Form12.Option4", "set Form12.Text20 3",
        "stop-after 2", "click Form12.Command1"}},
      {"the conversion to real units",
       {"open Form12", "check Form12.Check26 on", "click Form12.Command7"}},
      {"the field picture under law 8",
       {"open Form12", "click Form12.Command7", "select Form12.Option4", "set Form12.Text20 3",
        "click Form12.Command8"}},
      {"the box", {"open Form5", "stop-after 2", "click Form5.Command1"}},
      {"the table of the simultaneity window",
       {"open Form10", "select Form10.Option5", "check Form10.Check1 on", "click Form10.Command13",
        "click Form10.Command1"}},
  };
  for (const Case& c : cases) {
    app.picture().clear();
    for (const std::string& line : c.lines) run({line});
    takeMessages();
    EXPECT_FALSE(app.picture().texts().empty()) << c.name;
    EXPECT_EQ(textsOutside(), std::vector<std::string>{}) << c.name;
    app.closeAll();
    app.open("Form1");
  }
}

// The orbit reports appear at an apoapsis only, months of model time into a run: here the
// analysis is handed an apoapsis a hundred years into a test whose law turns the orbit fast,
// with every number at its widest (negative, many digits), and the line of a new reference
// point.
TEST_F(DrawingTextTest, TheOrbitReportsEndInsideTheDrawing) {
  for (const char* test : {"Form12.Option8", "Form12.Option13"}) {
    app.picture().clear();
    run({"open Form12", std::string("select ") + test, "check Form12.Check10 on", "stop-after 2",
         "click Form12.Command10"});
    core::ForcesState& S = P.forces;
    forces::AnalysisOptions o;
    o.pulsar = std::string(test) == "Form12.Option8";
    o.mercury = !o.pulsar;
    o.newReference = true;
    const double T = 100.123456789 * forces::kYear;
    // Before the reference time: the reference line; after it: the rates.
    for (const double at : {o.pulsar ? 50000.123456 : 16999999.123456, T}) {
      S.ApoFlag = 0;
      S.Rprev = 1e15;
      S.Rmin = 0.987654321987 * S.Rref + 1;
      S.Rmax = 1.23456789123 * S.Rref + 1;
      // The three steps around the apoapsis, the last nearer again, its direction turned back
      // by the second time (so that the turning measured between the steps is negative).
      const double turned = at == T ? -3.0 : 0.0;
      for (int k = 0; k < 3; ++k) {
        const double r = S.Rmax * (1 - 0.001 * (k - 1) * (k - 1) - 0.0001 * k);
        const double a = turned + 0.001 * k;
        S.Apsides.sample(at - 2 + k, r * std::cos(a), r * std::sin(a), r);
      }
      S.Alfa = -179.987654321;
      P.Tret(0) = 1234.5678;
      P.WorkArray(0) = 178.123456789;
      P.WorkArray(20) = 0;
      const forces::StepMarks marks = forces::perStepWork(P, o, at);
      if (!marks.referenceLine.empty()) forces::drawReference(app.picture(), marks.referenceLine);
    }
    forces::DrawOptions d;
    d.pulsar = o.pulsar;
    d.mercury = o.mercury;
    S.TestKind = 1;
    P.T = T;
    forces::drawOutput(app.picture(), P, d);
    bool report = false, reference = false;
    for (const ui::DrawnText& t : app.picture().texts()) {
      // With the turning measured between the steps and the sky's value at its end.
      report = report || (t.text.rfind(" прошло 100,123  года", 0) == 0 &&
                          t.text.find(" наблюдения: ") != std::string::npos);
      reference = reference || t.text.rfind("T0= ", 0) == 0;
    }
    EXPECT_TRUE(report) << test;
    EXPECT_TRUE(reference) << test;
    EXPECT_EQ(textsOutside(), std::vector<std::string>{}) << test;
    app.closeAll();
    app.open("Form1");
  }
}

// The four reference tests run one after another on one drawing, the pulsar again after the
// manoeuvre: where a test writes, and where the one before wrote at the same places, all the ink
// is that of the test run on a drawing of its own; nothing of the lines and the report of before
// shows beside or between the new ones.
TEST_F(DrawingTextTest, AReferenceTestLeavesNoTraceOfTheTextsOfTheOneBefore) {
  struct Test {
    const char* option;
    int cycles;
  };
  const std::vector<Test> tests = {{"Form12.Option8", kOrbitCycles},
                                   {"Form12.Option13", kOrbitCycles},
                                   {"Form12.Option15", 30},
                                   {"Form12.Option20", 30},
                                   {"Form12.Option8", kOrbitCycles}};
  struct Shown {
    QImage picture;
    std::vector<ui::DrawnText> texts;
  };
  auto runTest = [&](const Test& t) {
    run({std::string("select ") + t.option, "stop-after " + std::to_string(t.cycles),
         "click Form12.Command10"});
    takeMessages();
    return Shown{app.picture().image().copy(), app.picture().texts()};
  };
  run({"open Form12", "check Form12.Check33 on", "click Form12.Command5"});
  std::vector<Shown> inTurn;
  for (const Test& t : tests) inTurn.push_back(runTest(t));
  const auto ink = [](QRgb c) { return qRed(c) < 128 && qGreen(c) < 128 && qBlue(c) < 128; };
  const auto light = [](QRgb c) { return qRed(c) > 190 && qGreen(c) > 190 && qBlue(c) > 190; };
  for (std::size_t i = 1; i < tests.size(); ++i) {
    run({"click Form12.Command5"});
    const Shown alone = runTest(tests[i]);
    // The places the test writes at, with what it and the test before wrote there.
    std::vector<QRectF> places;
    bool report = false;
    for (const ui::DrawnText& t : alone.texts) {
      // Not the labels of the grid, which the axes of each test cross.
      if (t.x < 0 || t.y < 1) continue;
      places.push_back(t.extent);
      report = report || (t.x == 0 && t.y == 21);
      for (const ui::DrawnText& before : inTurn[i - 1].texts) {
        if (before.x == t.x && before.y == t.y) places.push_back(before.extent);
      }
    }
    EXPECT_TRUE(report) << tests[i].option;
    int traces = 0;
    for (const QRectF& r : places) {
      // The outer rows of a line's box hold the soft edges of the lines above and below it,
      // which may be lines of before that the test writes nothing over.
      for (int y = std::max(0, int(r.top()) + 1); y < std::min(363, int(std::ceil(r.bottom())) - 1);
           ++y) {
        for (int x = std::max(0, int(r.left())); x < std::min(787, int(std::ceil(r.right())));
             ++x) {
          traces += ink(inTurn[i].picture.pixel(x, y)) && light(alone.picture.pixel(x, y));
        }
      }
    }
    EXPECT_EQ(traces, 0) << tests[i].option << " after " << tests[i - 1].option;
  }
}

}  // namespace
