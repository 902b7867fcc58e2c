// The experiment in the moving frame: the data typed for the rest frame, transformed into the
// frame that moves along x with VXiso, and the ordinary run on them there.

#include "app/run_control.h"
#include "forces/form12.h"
#include "forces/form12_messages.h"
#include "forces/laws.h"
#include "forces/moving_frame.h"
#include "ui/attempt.h"

namespace forces {

void Form12::startInMovingFrame() {
  // The run starts from what is typed, not from a conversion to real values made before.
  converted_ = false;
  bool go = false;
  if (!ui::attempt(app.dialogs, msg::shown(msg::kBadInput), [&] { go = chooseMovingFrameLaw(); }))
    return;
  if (!go) return;
  if (!ui::attempt(app.dialogs, msg::shown(msg::kBadInput), [this] { readMovingFrameInputs(); }))
    return;
  if (!ui::attempt(app.dialogs, msg::shown(msg::kSolveFailed), [this] { prepareMovingFrame(); }))
    return;
  runExperiment();
}

bool Form12::chooseMovingFrameLaw() {
  core::ForcesState& S = P.forces;
  readLaw();
  // The force that grows with the distance is offered here only.
  if (Check23.checked()) {
    S.Law = kLinear;
    S.K = Text19.value();
  }
  if (S.Law >= kHall && Check8.checked()) {
    app.message(msg::shown(msg::kOnlyNewton));
    return false;
  }
  if (Check4.checked() && Check8.checked()) {
    app.message(msg::shown(msg::kGuidesNoBody3));
    return false;
  }
  S.Guides = Check4.checked() ? 1 : 0;
  // The run is seen from the frame it runs in; the signal speed depends on the direction there
  // for the retarded Newton law.
  S.IsoObs = 0;
  Check3.setChecked(false);
  S.IsoTable = S.Law == kNewtonDX2 ? 1 : 0;
  if (S.Law == kSchwarzschild) {
    app.message(msg::shown(msg::kNotInMovingFrame));
    return false;
  }
  // "ОТО №" with a number that names no version selects no law: refused as at the ordinary
  // start, instead of a run with the forces an earlier computation left.
  if (S.Law == kNoLaw) {
    app.message(msg::shown(msg::kBadInput));
    return false;
  }
  S.Move1 = Check25.checked() ? 0 : 1;
  S.Analysis = Check33.checked() ? 1 : 0;
  Check26.setChecked(false);
  return true;
}

// The bodies, the frame's velocity, body 3 and the run's inputs. The masses, K, Vs and N stay
// as the last operation that set them left them.
void Form12::readMovingFrameInputs() {
  core::ForcesState& S = P.forces;
  readBodies();
  P.VXiso = Text28.value();
  P.X(3) = Text16.value();
  P.Y(3) = Text40.value();
  P.VX(3) = Text12.value();
  S.dt0 = Text9.value();
  app::readSteps(P, Text10);
  P.Niter = Text15.count();
  S.DotNo = Text82.count();
  S.DotDiam = Text62.value();
  app::readScales(P, app,
                  {app::Scale::MT, app::Scale::ML, app::Scale::MF, app::Scale::MV, app::Scale::MA,
                   app::Scale::Mv, app::Scale::X0, app::Scale::Y0});
  P.VY(3) = 0;
}

void Form12::prepareMovingFrame() {
  transformStart(P, observationOptions());
  P.Tret(31) = P.T1;
  P.Tret(32) = P.T2;
  // The start as the moving frame sees it, at the common time of the two bodies.
  Text17.setNumber(P.Tstage);
  Text13.setNumber(P.X(1));
  Text14.setNumber(P.X(2));
  Text7.setNumber(P.VX(1));
  Text8.setNumber(P.VX(2));
  Text50.setNumber(P.Y(1));
  Text51.setNumber(P.Y(2));
  Text52.setNumber(P.VY(1));
  Text53.setNumber(P.VY(2));
  if (Option2.checked()) buildDirectionTable(P);
  prepareBody3AndAxes();
  // The local times of the start stand until a law's geometry replaces them.
  const double t1 = P.T1, t2 = P.T2;
  loop_.start();
  P.T1 = t1;
  P.T2 = t2;
}

}  // namespace forces
