/*
 * For two moving bodies in the plane, computes a signal travel time with one of four retardation
 * functions and shifts one body along its velocity by that time. It draws the line joining the
 * bodies before (red) and after (blue) the shift. The input boxes are read into P's slots 1 and 2
 * together with the ML and Vs scales, and the results go back into the form's result boxes.
 */
#include "retard/form8.h"

#include <cmath>

#include "app/form1.h"
#include "app/grids.h"
#include "app/run_control.h"
#include "core/retardation.h"
#include "core/tr.h"
#include "ui/attempt.h"

namespace retard {

namespace {

constexpr ui::Color kBefore = ui::RGB(250, 0, 0);
constexpr ui::Color kAfter = ui::RGB(0, 0, 250);

}  // namespace

Form8::Form8(ui::App& app)
    : ui::Form(
          app, "Form8",
          VTR_NOOP("Form8", "Vornel1     form8    Функции запаздывания сигнала или потенциала")) {
  Command13.onClick([this] { calculate(); });
  setDefaultButton(Command13);
  Command5.onClick([this] { clearPicture(); });
  Command16.onClick([this] { closeForm(); });
}

void Form8::load() {
  clearPicture();
  app::mainForm(app).Text19.setText("10");
}

void Form8::clearPicture() {
  app::clearAndDrawGrid(app.picture(), app::Grid::Retardation);
}

void Form8::calculate() {
  const bool read = ui::attempt(
      app.dialogs, {core::translate("Form8", "Введите правильно данные"), "Vornel1"}, [&] {
        P.X(1) = Text1.value();
        P.Y(1) = Text3.value();
        P.VX(1) = Text10.value();
        P.VY(1) = Text18.value();
        P.X(2) = Text2.value();
        P.Y(2) = Text4.value();
        P.VX(2) = Text17.value();
        P.VY(2) = Text20.value();
        app::readScales(P, app, {app::Scale::ML, app::Scale::Vs});
      });
  // If any box fails to read, the attempt reports it and nothing is drawn or computed. Each click
  // re-reads the boxes, so a second calculation starts from the typed values again.
  if (!read) return;

  ui::attempt(app.dialogs, {core::translate("Form8", "Ошибка рассчета"), "Vornel1"}, [&] {
    ui::Canvas& pic = app.picture();
    // Both times start at 0, so the time the chosen function does not compute shows 0. With no
    // option checked, the positions stay as typed.
    P.T1 = 0;
    P.T2 = 0;
    pic.line(P.X(1) / P.ML, P.Y(1) / P.ML, P.X(2) / P.ML, P.Y(2) / P.ML, kBefore);

    if (Option5.checked()) {
      P.T2 = core::TimeZap2(P, P.X(1), P.Y(1), P.X(2), P.Y(2), P.VX(2), P.VY(2));
      // Body 2 is moved back along its velocity by T2. For example, T2 = 2 with VX2 = 12 takes X2
      // from 100 to 76. TimeBud1 below instead moves body 1 forward by T1.
      P.X(2) = P.X(2) - P.T2 * P.VX(2);
      P.Y(2) = P.Y(2) - P.T2 * P.VY(2);
    } else if (Option2.checked()) {
      P.T2 = core::Zap(P, P.X(1), P.Y(1), P.X(2), P.Y(2), P.VX(2), P.VY(2));
      P.X(2) = P.X(2) - P.T2 * P.VX(2);
      P.Y(2) = P.Y(2) - P.T2 * P.VY(2);
    } else if (Option6.checked()) {
      P.T1 = core::TimeZap1(P, P.X(1), P.Y(1), P.X(2), P.Y(2), P.VX(1), P.VY(1));
      P.X(1) = P.X(1) - P.T1 * P.VX(1);
      P.Y(1) = P.Y(1) - P.T1 * P.VY(1);
    } else if (Option1.checked()) {
      P.T1 = core::TimeBud1(P, P.X(1), P.Y(1), P.X(2), P.Y(2), P.VX(1), P.VY(1));
      P.X(1) = P.X(1) + P.T1 * P.VX(1);
      P.Y(1) = P.Y(1) + P.T1 * P.VY(1);
    }

    Text27.setNumber(P.T1);
    Text28.setNumber(P.T2);
    Text39.setNumber(P.X(1));
    Text40.setNumber(P.X(2));
    Text35.setNumber(P.Y(1));
    Text36.setNumber(P.Y(2));

    const double R12 =
        std::sqrt((P.X(1) - P.X(2)) * (P.X(1) - P.X(2)) + (P.Y(1) - P.Y(2)) * (P.Y(1) - P.Y(2)));
    // T12 is the time a signal at speed Vs needs to cover the new separation R12.
    const double T12 = R12 / P.Vs;
    Text37.setNumber(R12);
    Text38.setNumber(T12);

    pic.line(P.X(1) / P.ML, P.Y(1) / P.ML, P.X(2) / P.ML, P.Y(2) / P.ML, kAfter);
  });
}

}  // namespace retard
