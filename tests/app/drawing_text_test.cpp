// Every text the windows write at a fixed place on the drawing area ends inside it, in the
// drawing font, with the longest values it realistically shows.

#include <QFontInfo>
#include <string>
#include <vector>

#include "forces/analysis.h"
#include "forces/drawing.h"
#include "support/window_test.h"
#include "ui/canvas.h"

namespace {

class DrawingTextTest : public testsupport::WindowTest {
 protected:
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
      report = report || t.text.rfind(" прошло 100,123  года", 0) == 0;
      reference = reference || t.text.rfind("T0= ", 0) == 0;
    }
    EXPECT_TRUE(report) << test;
    EXPECT_TRUE(reference) << test;
    EXPECT_EQ(textsOutside(), std::vector<std::string>{}) << test;
    app.closeAll();
    app.open("Form1");
  }
}

}  // namespace
