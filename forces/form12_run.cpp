// The experiment of the potentials window: its start, the run on the shared loop, and what
// each output cycle shows.

#include "app/run_control.h"
#include "core/numtext.h"
#include "core/tr.h"
#include "forces/form12.h"
#include "forces/form12_messages.h"
#include "forces/laws.h"
#include "forces/scenario.h"
#include "ui/attempt.h"

namespace forces {

namespace {

std::string num(double v) {
  return core::formatGeneral(core::checkedValue(v, "print"));
}

}  // namespace

// --- Start ---------------------------------------------------------------------------------------

// The captions of the result boxes that change with the law: forces, angles and the distance,
// or under the Schwarzschild law body 2's polar accelerations, velocities and radius.
void Form12::captionResults(bool polar) {
  Label16.setCaption(polar ? "Ar2" : "FX21");
  Label17.setCaption(polar ? "At2" : "FY21");
  Label22.setCaption(polar ? "Vr2" : "Q1");
  Label23.setCaption(polar ? "Vt2" : "Q2");
  Label29.setCaption(polar ? "Rsh" : "R21");
  Label27.setCaption(polar ? "Q3" : "Q31");
}

void Form12::readModel() {
  core::ForcesState& S = P.forces;
  // The model converted to real values runs as the conversion left it.
  if (Check26.checked() && converted_) return;

  S.m01 = Text49.value();
  S.m1 = S.m01;
  S.m02 = Text80.value();
  S.m2 = S.m02;
  S.m3 = Text76.value();
  if (S.m1 < S.m2) app.message(msg::shown(msg::kMassWarning));
  readBodies();
  P.X(3) = Text16.value();
  P.Y(3) = Text40.value();
  P.VX(3) = Text12.value();
  P.VY(3) = 0;
  P.VXiso = Text28.value();
  app::readScales(P, app,
                  {app::Scale::MT, app::Scale::ML, app::Scale::MF, app::Scale::MV, app::Scale::MA,
                   app::Scale::Mv, app::Scale::Vs});
  P.Vs2 = P.Vs * P.Vs;
  S.K = Text81.value();
  converted_ = false;
  // Asked for real values with no conversion since the window opened (or since the model was
  // read again): the model just read is converted now, as the set-up would have done.
  if (Check26.checked()) {
    measureBodies(P);
    convertModel(true);
  }
}

void Form12::readRunInputs() {
  core::ForcesState& S = P.forces;
  S.dt0 = Text9.value();
  app::readSteps(P, Text10);
  P.Niter = Text15.count();
  S.DotNo = Text82.count();
  S.N = Text31.value();
  S.DotDiam = Text62.value();
  app::readScales(P, app, {app::Scale::X0, app::Scale::Y0});
}

// What comes before the motion: body 3's field, the axes and the data printed, the
// gravitational radius, the law with its refusals, and the run's flags and state. False when
// the start is refused.
bool Form12::prepareStart() {
  core::ForcesState& S = P.forces;
  ui::Canvas& pic = app.picture();

  prepareBody3AndAxes();
  pic.text(0.5, 20.8, "m1= " + num(S.m1));
  pic.text(0.5, 19.8, "m2= " + num(S.m2));
  pic.text(0.5, 18.8, "K=  " + num(S.K));
  pic.text(0.5, 17.8, "Vs=      " + num(P.Vs));
  pic.text(0.5, 16.8, "VXiso= " + num(P.VXiso));

  S.R(22) = 2 * S.K * S.m1 / (P.Vs * P.Vs);
  if (Check6.checked()) {
    const double x = P.X(1) / P.ML + P.X0, y = P.Y(1) / P.ML + P.Y0;
    pic.circle(x, y, S.R(22) / P.ML, ui::kValue1);
    pic.circle(x, y, 3 * S.R(22) / P.ML, ui::kValue1);
  }

  readLaw();
  if (S.Law >= kHall && Check8.checked()) {
    app.message(msg::shown(msg::kOnlyNewton));
    return false;
  }
  if (Check4.checked() && Check8.checked()) {
    app.message(msg::shown(msg::kGuidesNoBody3));
    return false;
  }
  // "ОТО №" with a number that names no version selects no law at all: a run would go on with
  // whatever forces an earlier computation left. The number is refused as bad input.
  if (S.Law == kNoLaw) {
    app.message(msg::shown(msg::kBadInput));
    return false;
  }

  if (S.Law < kSchwarzschild) captionResults(false);
  if (S.Law == kSchwarzschild) {
    // Body 1 is held, and body 2 goes round it in polar variables.
    Check3.setChecked(false);
    Check25.setChecked(true);
    loop_.toPolar();
    pic.text(20.5, 20.8,
             core::translate("Form12", "Внимание. Здесь VX1=0 и VY1=0, а все данные в АСО"));
    captionResults(true);
  }

  S.Guides = Check4.checked() ? 1 : 0;
  S.IsoObs = Check3.checked() ? 1 : 0;
  S.IsoTable = 0;
  S.Move1 = Check25.checked() ? 0 : 1;
  S.Analysis = Check33.checked() ? 1 : 0;
  loop_.start();
  return true;
}

void Form12::prepareBody3AndAxes() {
  core::ForcesState& S = P.forces;
  ui::Canvas& pic = app.picture();
  S.Em3 = 0;
  if (Check8.checked() && Option17.checked()) {
    S.Em3 = S.K * S.m3 / (P.Y(3) * P.Y(3));
    core::checkFp("field of body 3");
    // The flat source: rows of dots along the top and bottom edges.
    for (int n = 1; n <= 460; ++n) {
      pic.circle(n / 10.0, 21, 0.2, ui::RGB(0, 250, 0));
      pic.circle(n / 10.0, -1, 0.2, ui::RGB(0, 250, 0));
    }
  }
  S.FX(31) = 0;
  S.FY(31) = 0;
  S.FX(32) = 0;
  S.FY(32) = 0;

  pic.line(-2, P.Y0, 46, P.Y0, ui::kValue1);
  pic.line(P.X0, -1, P.X0, 21, ui::kValue1);
}

// --- Continue, NC0 steps, the run ---------------------------------------------------------------

void Form12::readContinueInputs() {
  app::readSteps(P, Text10);
  P.forces.dt0 = Text9.value();
  P.dt = P.forces.dt0;
  app::readScales(P, app, {app::Scale::MT, app::Scale::ML});
  // The run is cleared to go on before the last box is read.
  P.StopFlag = 0;
  P.forces.DotNo = Text82.count();
}

// --- Output cycle
// ----------------------------------------------------------------------------------

ObservationOptions Form12::observationOptions() const {
  ObservationOptions o;
  o.fromMovingFrame = P.forces.IsoObs == 1;
  o.transform = Option6.checked() ? Transform::Lorentz : Transform::Galilean;
  o.reconcile = Option9.checked()    ? Reconcile::ToBody1
                : Option11.checked() ? Reconcile::ToOrigin
                : Option12.checked() ? Reconcile::None
                                     : Reconcile::ToBody2;
  o.body3Too = Check13.checked();
  return o;
}

DrawOptions Form12::drawOptions() const {
  DrawOptions o;
  o.newton = Option1.checked();
  o.newtonDX2 = Option2.checked();
  o.hall = Option7.checked();
  o.lorentz = Option16.checked();
  o.lienard = Option3.checked();
  o.plotF21 = Check32.checked();
  o.plotF12 = Check31.checked();
  o.plotR = Check2.checked();
  o.body3 = Check8.checked();
  o.sphere = Option18.checked();
  o.drawBody3 = Check35.checked();
  o.colourByNumber = Check29.checked();
  o.trajectories = Check5.checked();
  o.traces = Check11.checked();
  o.relative = Check21.checked();
  o.vectors = Check24.checked();
  o.plotXY = Check14.checked();
  o.plotVX = Check15.checked();
  o.plotVY = Check30.checked();
  o.plotAX = Check16.checked();
  o.plotAY = Check28.checked();
  o.pulsar = Option8.checked();
  o.mercury = Option13.checked();
  o.ray = Option15.checked();
  o.manoeuvre = Option20.checked();
  return o;
}

void Form12::outputCycle() {
  loop_.takeShownValues();
  observe(P, observationOptions());
  drawOutput(app.picture(), P, drawOptions());
  showResults();
  showComparison();
}

void Form12::showResults() {
  const core::ForcesState& S = P.forces;
  const double six = P.RoundFactor;  // shown cut to six decimals
  Text13.setNumber(S.Xo1);
  Text50.setNumber(S.Yo1);
  Text14.setNumber(S.Xo2);
  Text51.setNumber(S.Yo2);
  Text7.setNumber(S.VXo1);
  Text52.setNumber(S.VYo1);
  Text8.setNumber(S.VXo2);
  Text53.setNumber(S.VYo2);
  // The Liénard-Wiechert law shows the accelerations it was handed.
  const bool lw = Option3.checked();
  Text36.setNumber(core::cutTo(lw ? S.A1x : S.AX(1), six));
  Text37.setNumber(core::cutTo(lw ? S.A2x : S.AX(2), six));
  Text38.setNumber(core::cutTo(lw ? S.A1y : S.AY(1), six));
  Text39.setNumber(core::cutTo(lw ? S.A2y : S.AY(2), six));
  Text11.setNumber(S.R(12));
  Text18.setNumber(S.R(21));
  Text17.setNumber(P.Tout);
  Text21.setNumber(S.F(21));
  Text22.setNumber(S.FX(21));
  Text23.setNumber(S.FY(21));
  Text24.setNumber(S.F(12));
  Text25.setNumber(S.FX(12));
  Text26.setNumber(S.FY(12));
  Text29.setNumber(S.Q1 * P.RadToDeg);
  Text30.setNumber(S.Q2 * P.RadToDeg);
  Text34.setNumber(S.Q12 * P.RadToDeg);
  Text35.setNumber(S.Q21 * P.RadToDeg);
  if (Check36.checked()) {
    Text32.setNumber(P.Tret(31));
    Text33.setNumber(P.Tret(32));
  } else {
    Text32.setNumber(P.T1);
    Text33.setNumber(P.T2);
  }
  if (S.Law == kSchwarzschild) {
    Text22.setNumber(core::cutTo(S.F(32) / S.m2, six));
    Text23.setNumber(core::cutTo(S.F(42) / S.m2, six));
    Text29.setNumber(core::cutTo(P.V(32), six));
    Text30.setNumber(core::cutTo(P.V(42), six));
    Text18.setNumber(core::cutTo(S.R(22), six));
    Text34.setNumber(S.phi2 * P.RadToDeg);
  }
}

}  // namespace forces
