// The field picture: the force of body 1 on body 2, per unit mass of body 2, at 73 places of a
// circle about body 1, drawn as needles from those places; beside it the opposite vectors from
// one point, the reaction on body 1.

#include <cmath>

#include "app/grids.h"
#include "app/run_control.h"
#include "core/numtext.h"
#include "core/tr.h"
#include "forces/field_picture.h"
#include "forces/form12.h"
#include "forces/form12_messages.h"
#include "forces/form3.h"
#include "forces/laws.h"
#include "ui/attempt.h"

namespace forces {

namespace {

const ui::Color kBody = ui::RGB(0, 0, 250);
// How far right of the picture the opposite vectors meet, grid units.
constexpr double kSecondPicture = 25;
const char* const kContinue = VTR_NOOP("Form12", "ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ");

}  // namespace

void Form12::drawFieldPicture() {
  // The picture puts its own masses, K, Vs and positions into the model.
  converted_ = false;
  bool go = false;
  if (!ui::attempt(app.dialogs, msg::shown(msg::kBadInput), [&] { go = readFieldInputs(); }))
    return;
  if (go) ui::attempt(app.dialogs, msg::shown(msg::kSolveFailed), [this] { drawField(); });
}

bool Form12::readFieldInputs() {
  core::ForcesState& S = P.forces;
  S.m01 = Text49.value();
  S.m1 = S.m01;
  S.m02 = Text80.value();
  S.m2 = S.m02;
  app::readScales(P, app, {app::Scale::Vs});
  P.Vs2 = P.Vs * P.Vs;
  S.K = Text81.value();

  placeForField(P, Text41.value());
  Text1.setNumber(P.X(1));
  Text5.setNumber(P.Y(1));
  Text2.setNumber(P.X(2));
  Text6.setNumber(P.Y(2));

  P.VX(1) = Text3.value();
  P.VY(1) = Text54.value();
  P.VX(2) = Text4.value();
  P.VY(2) = Text55.value();
  P.V(1) = std::sqrt(P.VX(1) * P.VX(1) + P.VY(1) * P.VY(1));
  P.V(2) = std::sqrt(P.VX(2) * P.VX(2) + P.VY(2) * P.VY(2));
  // The field of a uniformly moving charge is drawn for a source moving along x only.
  if (Option16.checked() && P.VY(1) != 0) {
    app.message(msg::shown(msg::kNoLorentzWithVY1));
    return false;
  }

  S.clearAccelerations();
  // The accelerations typed into the result boxes.
  if (Check18.checked()) {
    S.A1x = Text36.value();
    S.A2x = Text37.value();
    S.A1y = Text38.value();
    S.A2y = Text39.value();
    S.AX(1) = S.A1x;
    S.AX(2) = S.A2x;
    S.AY(1) = S.A1y;
    S.AY(2) = S.A2y;
    S.A1 = std::sqrt(S.A1x * S.A1x + S.A1y * S.A1y);
    S.A2 = std::sqrt(S.A2x * S.A2x + S.A2y * S.A2y);
  }
  app::readScales(P, app, {app::Scale::ML, app::Scale::MV, app::Scale::MF});

  for (ui::TextBox* b : {&Text11, &Text18, &Text17, &Text21, &Text22, &Text23, &Text29, &Text24,
                         &Text25, &Text26, &Text30, &Text32, &Text33, &Text34, &Text35}) {
    b->setText("0");
  }
  return true;
}

void Form12::drawField() {
  core::ForcesState& S = P.forces;
  ui::Canvas& pic = app.picture();
  if (Check19.checked()) app::clearAndDrawGrid(pic, app::Grid::Mechanics);
  // The picture stands at the model's own origin (no shift of the drawing).
  const double x1 = P.X(1) / P.ML, y1 = P.Y(1) / P.ML;
  pic.circle(x1, y1, 0.2, kBody);
  if (!Check6.checked()) {
    Label29.setCaption("R21");
  } else {
    S.R(22) = S.K * 2 * S.m1 / (P.Vs * P.Vs);
    Text18.setNumber(core::cutTo(S.R(22), P.RoundFactor));
    Label29.setCaption("Rsh");
    pic.circle(x1, y1, S.R(22) / P.ML, ui::kValue1);
    pic.circle(x1, y1, S.R(22) * 3 / P.ML, ui::kValue1);
  }

  S.Analysis = Check33.checked() ? 1 : 0;
  readLaw();
  // "ОТО №" with a number that names no version selects no law: each direction would divide
  // the forces an earlier computation left by m2 once more. Refused as at the start of a run.
  if (S.Law == kNoLaw) {
    app.message(msg::shown(msg::kBadInput));
    return;
  }
  if (S.Law < kSchwarzschild) {
    Label16.setCaption("FX21");
    Label17.setCaption("FY21");
    Label22.setCaption("Q1");
    Label23.setCaption("Q2");
    Label27.setCaption("Q31");
  } else {
    pic.text(20.5, 20.8,
             core::translate("Form12", "Внимание. Здесь скорость центрального тела VX1=0 и VY1=0"));
    Label16.setCaption("Ar2");
    Label17.setCaption("At2");
    Label22.setCaption("Vr2");
    Label23.setCaption("Vt2");
    Label27.setCaption("Q3");
  }
  // Without "+A" the Liénard-Wiechert law is handed no accelerations (the retardation still
  // takes those typed).
  if (!Check1.checked() && S.Law == kLienard) {
    S.A1x = S.A2x = S.A1y = S.A2y = S.A1 = S.A2 = 0;
  }
  // The picture prepares the geometry itself.
  S.Guides = 1;

  const double six = P.RoundFactor;
  for (int n = 0; n < kFieldDirections; ++n) {
    bodyTwoAt(P, n);
    const double x2 = P.X(2) / P.ML, y2 = P.Y(2) / P.ML;
    pic.circle(x2, y2, 0.2, kBody);
    fieldOnBodyTwo(P);
    const double fx = S.FX(12) / P.MF, fy = S.FY(12) / P.MF;
    pic.line(x2, y2, x2 + fx, y2 + fy, ui::kValue1);
    pic.line(x1 + kSecondPicture, y1, x1 + kSecondPicture - fx, y1 - fy, ui::kValue1);

    Text13.setNumber(P.X(1));
    Text14.setNumber(P.X(2));
    Text7.setNumber(P.VX(1));
    Text8.setNumber(P.VX(2));
    Text50.setNumber(P.Y(1));
    Text51.setNumber(P.Y(2));
    Text52.setNumber(P.VY(1));
    Text53.setNumber(P.VY(2));
    Text11.setNumber(S.R(12));
    Text32.setNumber(P.T1);
    Text24.setNumber(S.F(12));
    Text25.setNumber(S.FX(12));
    Text26.setNumber(S.FY(12));
    Text34.setNumber(S.Q12 * P.RadToDeg);
    Text29.setNumber(S.Q1 * P.RadToDeg);
    if (S.Law == kSchwarzschild) {
      Text22.setNumber(core::cutTo(S.F(32), six));
      Text23.setNumber(core::cutTo(S.F(42), six));
      Text29.setNumber(core::cutTo(P.V(32), six));
      Text30.setNumber(core::cutTo(P.V(42), six));
    }
    if (S.Analysis == 1 && (S.Law == kPostNewton1 || S.Law == kPostNewton2)) writeComparison();

    if (!Check20.checked()) {
      app.flushDisplay();
      if (!app.dialogs.ask(core::translate("Form12", kContinue), "Vornel")) return;
    }
  }
}

// The field picture writes the comparison window (when it is open) in its own way: the rows
// of the force on body 2 zeroed, the variant's row of the force on body 1 with the shares of
// the last direction.
void Form12::writeComparison() {
  if (auto* f3 = app.find<Form3>("Form3")) f3->showFieldShares();
}

}  // namespace forces
