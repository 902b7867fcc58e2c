// The reference tests of the potentials window: an astronomical scenario in real units, its
// data printed, run on the window's loop under the law chosen in the law frame with the
// analysis the scenario asks for; and the window that compares the two post-Newtonian laws.

#include "app/form1.h"
#include "app/run_control.h"
#include "core/tr.h"
#include "forces/form12.h"
#include "forces/form12_messages.h"
#include "forces/form3.h"
#include "forces/laws.h"
#include "ui/attempt.h"

namespace forces {

ReferenceTest Form12::selectedTest() const {
  if (Option15.checked()) return ReferenceTest::Ray;
  if (Option20.checked()) return ReferenceTest::Manoeuvre;
  if (Option13.checked()) return ReferenceTest::Mercury;
  return ReferenceTest::Pulsar;
}

void Form12::runTest() {
  const ReferenceTest t = selectedTest();
  // The test puts its own model in place of whatever the set-up converted.
  converted_ = false;
  if (!ui::attempt(app.dialogs, msg::shown(msg::kBadInput), [&] { setUpTest(t); })) return;
  bool go = false;
  if (!ui::attempt(app.dialogs, msg::shown(msg::kSolveFailed), [&] { go = prepareTest(t); }))
    return;
  if (go) runExperiment();
}

void Form12::setUpTest(ReferenceTest t) {
  core::ForcesState& S = P.forces;
  ui::Canvas& pic = app.picture();
  setTestConstants(P);
  Check8.setChecked(false);
  double rayMass = 0;
  std::int32_t solarRadii = 0;
  if (t == ReferenceTest::Manoeuvre) {
    Check8.setChecked(true);
    Option18.setChecked(true);
  }
  if (t == ReferenceTest::Ray) {
    rayMass = Text80.value();
    solarRadii = Text42.count();
  }
  setTestData(P, t, rayMass, solarRadii);
  if (t == ReferenceTest::Manoeuvre) {
    pic.circle(P.X(1) / P.ML + P.X0, P.Y(1) / P.ML + P.Y0, 0.6, ui::RGB(0, 200, 0));
    pic.circle(P.X(3) / P.ML + P.X0, P.Y(3) / P.ML + P.Y0, 0.2, ui::RGB(250, 0, 0));
  }

  app::readSteps(P, Text10);
  P.Niter = Text15.count();
  Text9.setNumber(P.dt);
  S.dt0 = P.dt;
  app::Form1& f1 = app::mainForm(app);
  f1.Text18.setNumber(P.MT);
  f1.Text19.setNumber(P.ML);
  app::readScales(P, app, {app::Scale::MF, app::Scale::MV});
  S.DotDiam = Text62.value();
  S.DotNo = Text82.count();
  S.N = Text31.value();
}

bool Form12::prepareTest(ReferenceTest t) {
  core::ForcesState& S = P.forces;
  ui::Canvas& pic = app.picture();

  S.R(22) = S.K * 2 * S.m1 / (P.Vs * P.Vs);
  if (Check6.checked()) {
    const double x = P.X(1) / P.ML + P.X0, y = P.Y(1) / P.ML + P.Y0;
    pic.circle(x, y, S.R(22) / P.ML, ui::kValue1);
    pic.circle(x, y, S.R(22) * 3 / P.ML, ui::kValue1);
  }

  // A test runs free, never on guides.
  Check4.setChecked(false);
  // A test run after another one writes its data where the other's stand: those go first, the
  // same lines too.
  for (const PrintedLine& line : testDataLines(t)) {
    pic.blankForText(line.x, line.y, line.text, ui::Canvas::Blank::OverAnotherText);
    pic.text(line.x, line.y, line.text);
  }
  if (t == ReferenceTest::Ray) {
    pic.circle(P.X0, P.Y0, P.RoundFactor * 696 / P.ML, ui::kValue1);
  }
  pic.line(-2, P.Y0, 46, P.Y0, ui::kValue1);
  pic.line(P.X0, -1, P.X0, 21, ui::kValue1);

  readLaw();
  if (t == ReferenceTest::Manoeuvre && S.Law >= kHall) {
    app.message(msg::shown(msg::kManoeuvreLaws));
    return false;
  }
  // As for an ordinary start: a version number that names no law would run on stale forces.
  if (S.Law == kNoLaw) {
    app.message(msg::shown(msg::kBadInput));
    return false;
  }

  captionResults(false);
  if (S.Law == kSchwarzschild) {
    Check25.setChecked(true);
    pic.text(20.5, 20.8, core::translate("Form12", "Внимание. Здесь VX1=0 и VY1=0"));
    captionResults(true);
  }
  startTestRun(P, loop_, t, Check25.checked(), Check33.checked());
  return true;
}

// --- The comparison window -----------------------------------------------------------------------

void Form12::toggleComparison() {
  if (Check33.checked()) {
    app.open("Form3");
  } else if (ui::Form* f3 = app.find("Form3")) {
    f3->closeForm();
  }
}

void Form12::showComparison() {
  const core::ForcesState& S = P.forces;
  if (S.Analysis != 1 || (S.Law != kPostNewton1 && S.Law != kPostNewton2)) return;
  // Closed during the run, the window stays closed: its shares are not written anywhere.
  if (auto* f3 = app.find<Form3>("Form3")) f3->showComparison();
}

}  // namespace forces
