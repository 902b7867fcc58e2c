/*
 * Shows a rod with two ends and an observer on the x axis under one of three theories (ClassicIso,
 * ClassicAso or Relativity), in two steps driven by two buttons. calculate reads the ends, the
 * frame speed VXiso and the observer position Xn into P and rod_, works out the light travel
 * times, and draws the rod both as read and as the theory has it. match starts from the state
 * calculate left and reads the times and distances back from the result boxes. It then matches the
 * emissions to the chosen end's time and draws the rod as the observer sees it, one level higher
 * each time.
 */
#include "simultaneity/form10.h"

#include <QLabel>
#include <cmath>

#include "app/form1.h"
#include "app/grids.h"
#include "app/run_control.h"
#include "core/numtext.h"
#include "core/tr.h"
#include "ui/attempt.h"

namespace simultaneity {

namespace {

constexpr ui::Color kAsRead = ui::RGB(0, 0, 250);
constexpr ui::Color kCalculated = ui::RGB(0, 220, 0);
constexpr ui::Color kMatched = ui::RGB(250, 0, 0);

// Grid units; the drawing shows model metres divided by ML.
constexpr double kObserverRadius = 0.3;

// The rod as two parallel lines one unit apart, closed at both ends, lifted by `level`.
void drawRod(ui::Canvas& pic, double x1, double y1, double x2, double y2, double level,
             ui::Color c) {
  pic.line(x1, y1 + level, x2, y2 + level, c);
  pic.line(x1, y1 + 1 + level, x2, y2 + 1 + level, c);
  pic.line(x1, y1 + level, x1, y1 + 1 + level, c);
  pic.line(x2, y2 + level, x2, y2 + 1 + level, c);
}

// Truncates v to two decimals through core::truncateDecimals before general formatting, for the
// captions drawn beside the rod.
std::string twoDecimals(double v) {
  return core::formatGeneral(core::truncateDecimals(v, 2));
}

void addRightCaption(ui::Container& parent, const std::string& text, const ui::Cell& cell) {
  ui::addCaption(parent, text, cell)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace

Form10::Form10(ui::App& app)
    : ui::Form(app, "Form10",
               VTR_NOOP("Form10", "Vornel1     form10    Относительность одновременности")) {
  addRightCaption(*this, VTR_NOOP("Form10", "и Xn (наблюдателя) ="), ui::Cell{2, 6, 1, 3});
  addRightCaption(*this, VTR_NOOP("Form10", "для СТО sqrt(1- (VXiso/Vs)^2)="),
                  ui::Cell{3, 8, 1, 3});
  addRightCaption(*this, "(X2-Xn2) - (X1-Xn1) =", ui::Cell{6, 4, 1, 3});

  Command13.onClick([this] { calculate(); });
  setDefaultButton(Command13);
  Command1.onClick([this] { match(); });
  Command5.onClick([this] { clearPicture(); });
  Command16.onClick([this] { closeForm(); });
}

void Form10::load() {
  clearPicture();
  app::mainForm(app).Text19.setText("10");
}

void Form10::clearPicture() {
  app::clearAndDrawGrid(app.picture(), app::Grid::Retardation);
}

// Option5 gives ClassicIso and Option6 gives ClassicAso; anything else, including no button
// checked, falls back to Relativity.
Theory Form10::theory() const {
  if (Option5.checked()) return Theory::ClassicIso;
  if (Option6.checked()) return Theory::ClassicAso;
  return Theory::Relativity;
}

// Rounds for display only, through core::cutTo with P.RoundFactor; P keeps the full value.
void Form10::writeCut(ui::TextBox& box, double v) {
  box.setNumber(core::cutTo(v, P.RoundFactor));
}

void Form10::writeRodText(double x, double y, double dX, double T1, double T2) {
  app.picture().text(
      x, y, "dX= " + twoDecimals(dX) + "   T1= " + twoDecimals(T1) + "   T2= " + twoDecimals(T2));
}

// --- Light travel times ------------------------------------------------------------------------

void Form10::calculate() {
  compute();
  // Whatever the calculation left, finished or not, is what the matching starts from.
  left_ = LeftForMatching::keep(P);
}

void Form10::compute() {
  const Theory th = theory();
  const bool read = ui::attempt(
      app.dialogs, {core::translate("Form10", "Введите правильно данные"), "Vornel1"}, [&] {
        P.X(1) = Text1.value();
        P.Y(1) = Text3.value();
        P.VX(1) = Text10.value();
        // Slots 10 and 20 keep copies of each end's position and speed, and slot 12 holds the
        // observer at (Xn, 0). match later resets X(13) from X(12).
        P.X(10) = P.X(1);
        P.VX(10) = P.VX(1);
        P.X(2) = Text2.value();
        P.Y(2) = Text4.value();
        P.VX(2) = Text17.value();
        P.X(20) = P.X(2);
        P.VX(20) = P.VX(2);
        app::readScales(P, app, {app::Scale::ML, app::Scale::Vs});
        // Both signal speeds start at Vs before the chosen theory runs; Text19 and Text21 show
        // what they hold afterwards.
        rod_.s1 = P.Vs;
        rod_.s2 = P.Vs;
        P.VXiso = Text9.value();
        rod_.Xn = Text6.value();
        P.X(12) = rod_.Xn;
        P.Y(12) = 0;
        // Check1 picks the coarse table (6) instead of 5000. Under ClassicIso the same check also
        // turns on the printed rows below.
        rod_.table.start(Check1.checked() ? 6 : 5000);
        // Text37 and Text38 are only refilled under ClassicAso, so under the other theories they
        // stay empty rather than show an earlier run.
        for (ui::TextBox* box : {&Text35, &Text36, &Text37, &Text38}) box->setText("");
      });
  if (!read) return;

  ui::attempt(app.dialogs, {core::translate("Form10", "Ошибка рассчета"), "Vornel1"}, [&] {
    ui::Canvas& pic = app.picture();
    const double ML = P.ML;
    // The rod as read, before any theory has touched it.
    const double X1 = P.X(1), Y1 = P.Y(1), X2 = P.X(2), Y2 = P.Y(2);

    // With the coarse table the moving frame's signal speeds are shown as vectors and rows.
    const bool showTable = th == Theory::ClassicIso && Check1.checked();
    // The loop runs NDir()+1 times, with i from 0 to NDir inclusive, and adds a row each time
    // whether or not it is drawn. With showTable, each row's text line drops 0.7 units from y =
    // 14, so row 3 prints at y = 11.9.
    for (int i = 0; i <= rod_.table.NDir(); ++i) {
      const DirectionRow& r = rod_.table.addRow(P, P.VXiso);
      if (!showTable) continue;
      pic.line(0, 0, r.wx / ML, r.wy / ML, kAsRead);
      pic.text(r.wx / ML, r.wy / ML, core::printedNumber(i));
      pic.text(0.5, 14 - 0.7 * i,
               core::printedNumber(i) + " " +
                   "AlfaASO=  " + core::formatPattern(r.AlfaASO * P.RadToDeg, "000.00") +
                   "   AlfaISO=  " + core::formatPattern(r.AlfaISO * P.RadToDeg, "000.00") +
                   "   VsISO= " + core::formatPattern(r.VsISO, "00.000"));
    }

    drawRod(pic, X1 / ML, Y1 / ML, X2 / ML, Y2 / ML, 0, kAsRead);
    pic.text(X2 / ML + 0.5, Y2 / ML + 0.7,
             "dX= " + twoDecimals(X2 - X1) + "   T1= " + "0" + "   T2= " + "0");

    // k comes from VXiso and Vs and is shown, cut, in Text5 beside the caption for sqrt(1 -
    // (VXiso/Vs)^2). Only the Relativity case passes k on.
    const double k = lorentzFactor(P.VXiso, P.Vs);
    writeCut(Text5, k);

    // Both observer points and X(13) start at Xn. Only the ClassicAso case writes X(21) and X(22)
    // again, into Text37 and Text38.
    P.X(21) = rod_.Xn;
    P.X(22) = rod_.Xn;
    Text35.setNumber(rod_.Xn);
    Text36.setNumber(rod_.Xn);
    P.X(13) = rod_.Xn;

    switch (th) {
      case Theory::Relativity:
        transformLorentz(P, k);
        break;
      case Theory::ClassicIso:
        travelClassicIso(P, rod_);
        break;
      case Theory::ClassicAso:
        travelClassicAso(P, rod_);
        Text37.setNumber(P.X(21));
        Text38.setNumber(P.X(22));
        break;
    }

    Text39.setNumber(P.X(1));
    Text40.setNumber(P.X(2));
    // Text7 and Text8 hold each end's distance from its observer point. match reads them back and
    // adds X(21) and X(22) again, so editing these boxes changes where matching starts.
    Text7.setNumber(P.X(1) - P.X(21));
    Text27.setNumber(P.T1);
    Text18.setNumber(P.VX(1));
    writeCut(Text22, P.T2 - P.T1);
    Text8.setNumber(P.X(2) - P.X(22));
    Text28.setNumber(P.T2);
    Text20.setNumber(P.VX(2));
    writeCut(Text23, P.T1 - P.T2);
    Text19.setNumber(rod_.s1);
    Text21.setNumber(rod_.s2);
    writeCut(Text31, (P.X(2) - P.X(22)) - (P.X(1) - P.X(21)));
    for (ui::TextBox* box : {&Text41, &Text42, &Text11, &Text12, &Text13, &Text14, &Text15, &Text16,
                             &Text25, &Text26}) {
      box->setText("0");
    }

    // The rod as the chosen theory has it, one unit up, with the light paths to the observer.
    rod_.Level = 1;
    const double x1 = P.X(1) / ML, y1 = P.Y(1) / ML, x2 = P.X(2) / ML, y2 = P.Y(2) / ML;
    drawRod(pic, x1, y1, x2, y2, rod_.Level, kCalculated);
    writeRodText(x2 + 0.5, y2 + 0.7 + rod_.Level, P.X(2) - P.X(1), P.T1, P.T2);
    pic.line(P.X(21) / ML, 0, x1, y1 + rod_.Level, kCalculated);
    pic.line(P.X(22) / ML, 0, x2, y2 + rod_.Level, kCalculated);
    rod_.Level = 2;
    pic.circle(P.X(21) / ML, 0, kObserverRadius, ui::kValue1);
    pic.circle(P.X(22) / ML, 0, kObserverRadius, ui::kValue1);
  });
}

// --- Matching the emissions --------------------------------------------------------------------

void Form10::match() {
  // With no earlier calculate, left_ is empty and P is used as it stands. Option8 aims the
  // matching at T1; any other choice aims it at T2.
  if (left_) left_->restore(P);
  const Theory th = theory();
  const Target target = Option8.checked() ? Target::T1 : Target::T2;
  const bool read = ui::attempt(
      app.dialogs, {core::translate("Form10", "Введите правильно данные"), "Vornel1"}, [&] {
        P.X(1) = Text7.value() + P.X(21);
        P.T1 = Text27.value();
        P.Tret(1) = P.T1;
        P.Tret(10) = P.T1;
        rod_.dt1 = 0;
        P.X(2) = Text8.value() + P.X(22);
        P.T2 = Text28.value();
        P.Tret(2) = P.T2;
        P.Tret(20) = P.T2;
        rod_.dt2 = 0;
        P.X(13) = P.X(12);
        // With a count of zero, the ClassicIso and ClassicAso loops take no step, though
        // finishClassicAso still runs.
        P.Niter = Text24.count();
      });
  if (!read) return;

  ui::attempt(app.dialogs, {core::translate("Form10", "Ошибка решения"), "Vornel1"}, [&] {
    ui::Canvas& pic = app.picture();
    writeCut(Text15, P.X(21));
    writeCut(Text16, P.X(22));
    Text19.setNumber(rod_.s1);
    Text21.setNumber(rod_.s2);
    pic.text(-8, 14,
             core::translate("Form10",
                             "  при согласовании времени координаты выводятся в системе отсчета "
                             "наблюдателя, т.е. в ИСО, где наблюдатель в начале системы отсчета"));

    if (th == Theory::Relativity) matchLorentz(P, rod_, target);
    if (th == Theory::ClassicIso) {
      // A fixed number of steps, without a test of convergence: the user chooses how far.
      ui::TextBox& speedBox = target == Target::T1 ? Text21 : Text19;
      // Each step writes its returned speed into the box, so only the last step's value remains.
      // The box is Text21 when matching T1 and Text19 otherwise.
      for (int n = 0; n < P.Niter; ++n) speedBox.setNumber(matchClassicIsoStep(P, rod_, target));
    }
    writeCut(Text41, P.X(1) - P.X(21));
    writeCut(Text42, P.X(2) - P.X(22));
    writeCut(Text31, (P.X(2) - P.X(22)) - (P.X(1) - P.X(21)));
    // Under ClassicAso, the distances just written are overwritten for the end not targeted, with
    // the observer point X(13) taking the place of X(22) or X(21).
    if (th == Theory::ClassicAso) {
      for (int n = 0; n < P.Niter; ++n) matchClassicAsoStep(P, rod_, target);
      finishClassicAso(P, target);
      if (target == Target::T1) {
        writeCut(Text42, P.X(2) - P.X(13));
        writeCut(Text16, P.X(13));
        writeCut(Text31, (P.X(2) - P.X(13)) - (P.X(1) - P.X(21)));
      } else {
        writeCut(Text41, P.X(1) - P.X(13));
        writeCut(Text15, P.X(13));
        writeCut(Text31, (P.X(2) - P.X(22)) - (P.X(1) - P.X(13)));
      }
    }

    Text11.setNumber(P.X(1));
    writeCut(Text22, rod_.dt1);
    writeCut(Text25, P.Tret(10));
    writeCut(Text13, P.Tret(1));
    Text12.setNumber(P.X(2));
    writeCut(Text23, rod_.dt2);
    writeCut(Text26, P.Tret(20));
    writeCut(Text14, P.Tret(2));

    // The rod as the observer sees it, with the observer at the origin.
    const double ML = P.ML;
    const double L = rod_.Level;
    // Positions are shifted by X(13) so the observer sits at the origin, where its circle and both
    // light lines start.
    const double x1 = (P.X(1) - P.X(13)) / ML, x2 = (P.X(2) - P.X(13)) / ML;
    const double y1 = P.Y(1) / ML, y2 = P.Y(2) / ML;
    drawRod(pic, x1, y1, x2, y2, L, kMatched);
    pic.circle(0, 0, kObserverRadius, ui::kValue1);
    writeRodText(x2 + 0.5, y2 + 0.7 + L, P.X(2) - P.X(1), P.T1, P.T2);
    pic.line(0, 0, x1, y1 + L, kMatched);
    pic.line(0, 0, x2, y2 + L, kMatched);
    // Each match climbs one unit, so repeated matches stack without overlapping until the next
    // calculate resets Level.
    rod_.Level = rod_.Level + 1;
  });
}

}  // namespace simultaneity
