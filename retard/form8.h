/*
 * Declares the retardation window: eight input boxes for the positions and velocities of two
 * bodies, a frame of four option buttons choosing the retardation function, three buttons and
 * eight result boxes. The controls are public members built in declaration order, each attached to
 * a panel or to the form itself and placed by a grid cell. The two private methods, calculate and
 * clearPicture, are wired to the buttons in the constructor.
 */
#pragma once

#include "core/tr.h"
#include "ui/app.h"
#include "ui/form.h"
#include "ui/panel.h"

namespace retard {

// The retardation functions window: two bodies of the plane, one of the four retardation
// functions, the travel time of the signal and the bodies' new positions.
class Form8 : public ui::Form {
 public:
  explicit Form8(ui::App& app);
  void load() override;

 private:
  // The form's rows are: inputs_ in row 0, Frame1 in row 1, the buttons in row 2 and results_ in
  // row 3. Each spans the full 16 columns, which the three buttons split 10, 3 and 3.
  ui::Panel inputs_{*this, ui::Cell{0, 0, 1, 16}};
  ui::Panel results_{*this, ui::Cell{3, 0, 1, 16}};

 public:
  // The bodies as typed, body 1 on the upper row and body 2 on the lower; the function and the
  // buttons; what the calculation found, in a block of its own at the bottom, in the same rows.
  ui::TextBox Text1{inputs_,        "Text1", "200",
                    ui::Cell{0, 0}, "X1",    VTR_NOOP("Form8", "X1 — координата x тела 1, м")};
  // Each body's row holds X, Y, VX and VY at columns 0, 2, 4 and 6, and the result rows below
  // reuse the same columns.
  ui::TextBox Text3{inputs_,        "Text3", "100",
                    ui::Cell{0, 2}, "Y1",    VTR_NOOP("Form8", "Y1 — координата y тела 1, м")};
  ui::TextBox Text10{inputs_, "Text10",
                     "6",     ui::Cell{0, 4},
                     "VX1",   VTR_NOOP("Form8", "VX1 — скорость тела 1 по оси x, м/с")};
  ui::TextBox Text18{inputs_, "Text18",
                     "0",     ui::Cell{0, 6},
                     "VY1",   VTR_NOOP("Form8", "VY1 — скорость тела 1 по оси y, м/с")};
  ui::TextBox Text2{inputs_,        "Text2", "100",
                    ui::Cell{1, 0}, "X2",    VTR_NOOP("Form8", "X2 — координата x тела 2, м")};
  ui::TextBox Text4{inputs_,        "Text4", "0",
                    ui::Cell{1, 2}, "Y2",    VTR_NOOP("Form8", "Y2 — координата y тела 2, м")};
  ui::TextBox Text17{inputs_, "Text17",
                     "12",    ui::Cell{1, 4},
                     "VX2",   VTR_NOOP("Form8", "VX2 — скорость тела 2 по оси x, м/с")};
  ui::TextBox Text20{inputs_, "Text20",
                     "0",     ui::Cell{1, 6},
                     "VY2",   VTR_NOOP("Form8", "VY2 — скорость тела 2 по оси y, м/с")};

  // The two time boxes start at "0" and the others show their own names until a successful
  // calculation writes all eight.
  ui::ResultBox Text27{results_, "Text27", "0", ui::Cell{0, 0}, "T1"};
  ui::ResultBox Text39{results_, "Text39", "Text39", ui::Cell{0, 2}, "X1"};
  ui::ResultBox Text35{results_, "Text35", "Text35", ui::Cell{0, 4}, "Y1"};
  ui::ResultBox Text37{results_, "Text37", "Text37", ui::Cell{0, 6}, "R12"};
  ui::ResultBox Text28{results_, "Text28", "0", ui::Cell{1, 0}, "T2"};
  ui::ResultBox Text40{results_, "Text40", "Text40", ui::Cell{1, 2}, "X2"};
  ui::ResultBox Text36{results_, "Text36", "Text36", ui::Cell{1, 4}, "Y2"};
  ui::ResultBox Text38{results_, "Text38", "Text38", ui::Cell{1, 6}, "T12"};

  ui::Frame Frame1{*this, "Frame1", VTR_NOOP("Form8", "использовать функцию"),
                   ui::Cell{1, 0, 1, 16}};
  // Option5 is the one given a trailing true. The rows 0 to 3 order the options 5, 6, 1, 2, while
  // calculate tests them in the order 5, 2, 6, 1.
  ui::OptionButton Option5{
      Frame1, "Option5",
      VTR_NOOP("Form8",
               "TimeZap2 - запаздывающее положение источника 2 при текущем положении приемника 1"),
      ui::Cell{0, 0}, true};
  ui::OptionButton Option6{
      Frame1, "Option6",
      VTR_NOOP("Form8",
               "TimeZap1 - запаздывающее положение источника 1 при текущем положении приемника 2"),
      ui::Cell{1, 0}};
  ui::OptionButton Option1{
      Frame1, "Option1",
      VTR_NOOP("Form8",
               "TimeBud1- будущее положение приемника 1 при текущем положении источника 2"),
      ui::Cell{2, 0}};
  ui::OptionButton Option2{Frame1, "Option2", "Zap", ui::Cell{3, 0}};

  ui::Button Command13{*this, "Command13",
                       VTR_NOOP("Form8",
                                "Рассчитать время движения сигнала или потенциала от источника до "
                                "приемника и их новые координаты"),
                       ui::Cell{2, 0, 1, 10}};
  ui::Button Command5{*this, "Command5", VTR_NOOP("Form8", "Очистить рисунок"),
                      ui::Cell{2, 10, 1, 3}};
  ui::Button Command16{*this, "Command16", VTR_NOOP("Form8", "Закрыть форму"),
                       ui::Cell{2, 13, 1, 3}};

 private:
  void calculate();
  void clearPicture();
};

}  // namespace retard
