/*
 * Declares the form that pushes a box holding two equal balls with a constant force, and keeps
 * what it needs between output cycles. The controls are public members built in declaration order:
 * inputs in column 0, plot check boxes and results in columns 2 and 3, options and the target
 * speed in columns 4 and 5, and run buttons mostly in row 9. readAndStart copies the inputs into
 * model_ and P, and the nested Run hands model_ to the shared run loop. Each output cycle fills
 * the result boxes, plots the ticked values and calls draw, which erases the shapes kept in last_
 * before drawing the new ones.
 */
#pragma once

#include <memory>

#include "app/run_control.h"
#include "core/run.h"
#include "core/tr.h"
#include "mechanics/box_model.h"
#include "ui/app.h"
#include "ui/form.h"

namespace mechanics {

// The box pushed with two balls inside: its inputs, the run with the box and the balls drawn on
// the main window's drawing area, the plots of energy, speed, initial energy and work, and the
// forces of the contacts.
class Form5 : public ui::Form {
 public:
  // The constructor builds run_ and connects Check9 to model_.stopAtTarget. It gives Command1 to
  // Command4 to runControl_, Command5 to clearing the picture and Command6 to closing the form. It
  // also disables Option5, so the dragging mode cannot be picked on the form.
  explicit Form5(ui::App& app);
  // Defined out of line because run_ points to Run, which is complete only in the source file.
  ~Form5() override;
  // Redraws the mechanics grid and writes this experiment's scales into the main form, among them
  // MF = 100 for energies. readAndStart later reads them back through app::readScales.
  void load() override;

  // Three blocks side by side: the inputs, the results with the check boxes of their plots, and
  // the options; the run control underneath. The controls are made in keyboard order: what the
  // user sets first, the results last.

  // --- The box and the balls ---------------------------------------------------------------
  ui::TextBox Text1{*this,
                    "Text1",
                    "1",
                    ui::Cell{0, 0},
                    VTR_NOOP("Form5", "m1=m2, кг"),
                    VTR_NOOP("Form5", "Масса каждого из шаров m1 = m2, кг")};
  ui::TextBox Text2{*this,
                    "Text2",
                    "10",
                    ui::Cell{1, 0},
                    VTR_NOOP("Form5", "m3, кг"),
                    VTR_NOOP("Form5", "Масса ящика m3, кг")};
  // readAndStart puts this value in P.VX(1) and its negative in P.VX(2), so entering 3 starts the
  // balls at 3 and -3 m/s. b.launch then gets Check5 to decide how they are taken.
  ui::TextBox Text3{
      *this,
      "Text3",
      "0",
      ui::Cell{2, 0},
      VTR_NOOP("Form5", "V2= - V1=, м/с"),
      VTR_NOOP("Form5", "Начальная скорость шара 1 V1, м/с (шар 2 получает V2 = -V1)")};
  ui::TextBox Text4{*this,
                    "Text4",
                    "0",
                    ui::Cell{3, 0},
                    VTR_NOOP("Form5", "V3, м/с"),
                    VTR_NOOP("Form5", "Начальная скорость ящика V3, м/с")};
  ui::TextBox Text5{*this,
                    "Text5",
                    "1",
                    ui::Cell{4, 0},
                    VTR_NOOP("Form5", "FX3, Н"),
                    VTR_NOOP("Form5", "Постоянная сила FX3, толкающая ящик, Н")};
  ui::TextBox Text6{*this,
                    "Text6",
                    "1000",
                    ui::Cell{5, 0},
                    VTR_NOOP("Form5", "k1=k2, Н/м"),
                    VTR_NOOP("Form5", "Жёсткость каждого из шаров k1 = k2, Н/м")};
  // One value serves for both sides. draw puts the box corners half of it either side of the box's
  // centre, so the default 10 gives corners 5 m away on each axis. With Check6 ticked the balls
  // are drawn shifted by the same half.
  ui::TextBox Text7{*this,
                    "Text7",
                    "10",
                    ui::Cell{6, 0},
                    VTR_NOOP("Form5", "L3=H3, м"),
                    VTR_NOOP("Form5", "Внутренняя длина (и высота) ящика L3 = H3, м")};
  ui::TextBox Text8{*this,
                    "Text8",
                    "1",
                    ui::Cell{7, 0},
                    VTR_NOOP("Form5", "R1=R2, м"),
                    VTR_NOOP("Form5", "Радиус каждого из шаров R1 = R2, м")};
  ui::TextBox Text10{*this,
                     "Text10",
                     "0,00001",
                     ui::Cell{8, 0},
                     VTR_NOOP("Form5", "шаг решения, с"),
                     VTR_NOOP("Form5", "Шаг решения dt, с")};

  // --- Options -----------------------------------------------------------------------------
  ui::Frame Frame2{*this, "Frame2", "", ui::Cell{0, 4, 3, 2}};
  // readAndStart returns false right after reading the scales unless this option is checked, so
  // nothing is placed or launched.
  ui::OptionButton Option4{Frame2, "Option4", VTR_NOOP("Form5", "разгон ящика"), ui::Cell{0, 0},
                           true};
  ui::OptionButton Option5{Frame2, "Option5", VTR_NOOP("Form5", "перетаскивание массы"),
                           ui::Cell{1, 0}};
  // outputCycle passes its state to b.energy, which gives the energy shown in Text15 and plotted
  // by Check1.
  ui::CheckBox Check8{Frame2, "Check8", VTR_NOOP("Form5", "+ потенциальная энергия"),
                      ui::Cell{2, 0}, true};
  ui::CheckBox Check5{*this, "Check5",
                      VTR_NOOP("Form5", "считать V1 и V2 заданными относительно ящика"),
                      ui::Cell{3, 4, 1, 2}, true};
  // When ticked, outputCycle draws the box at its starting place (X30, Y30) and draws the balls at
  // their offsets from the box's centre, plus L3/2.
  ui::CheckBox Check6{*this, "Check6",
                      VTR_NOOP("Form5", "рисовать положение шаров относительно ящика"),
                      ui::Cell{4, 4, 1, 2}};
  // Read by shownSpeed for Text16 and the speed plot, and by Run::finished for passedTarget, so it
  // also decides which speed is compared with the target.
  ui::CheckBox Check7{*this, "Check7", VTR_NOOP("Form5", "показывать скорость центра масс системы"),
                      ui::Cell{5, 4, 1, 2}, true};
  // runExperiment copies it into model_.stopAtTarget at the start, and the constructor's toggled
  // connection updates that flag during a run.
  ui::CheckBox Check9{*this, "Check9", VTR_NOOP("Form5", "до V="), ui::Cell{6, 4}};
  ui::TextBox Text20{
      *this, "Text20",
      "10",  ui::Cell{6, 5},
      {},    VTR_NOOP("Form5", "Скорость, после превышения которой опыт заканчивается, м/с")};

  // Each result has the check box of its plot beside it.
  // --- Plots -------------------------------------------------------------------------------
  ui::CheckBox Check1{*this, "Check1", VTR_NOOP("Form5", "Энергия, Дж"), ui::Cell{1, 2}, true};
  ui::CheckBox Check2{*this, "Check2", VTR_NOOP("Form5", "Скорость, м/с"), ui::Cell{2, 2}, true};
  ui::CheckBox Check3{*this, "Check3", VTR_NOOP("Form5", "Начальная энергия"), ui::Cell{3, 2},
                      true};
  ui::CheckBox Check4{*this, "Check4", VTR_NOOP("Form5", "Затраченная работа"), ui::Cell{4, 2},
                      true};

  // --- Run control -------------------------------------------------------------------------
  ui::Button Command1{*this, "Command1", VTR_NOOP("Form5", "Начать эксперимент"),
                      ui::Cell{9, 0, 1, 2}};
  ui::Button Command2{*this, "Command2", VTR_NOOP("Form5", "Остановить"), ui::Cell{9, 2}};
  ui::Button Command3{*this, "Command3", VTR_NOOP("Form5", "Продолжить"), ui::Cell{9, 3}};
  ui::Button Command4{*this, "Command4", VTR_NOOP("Form5", "Сделать NC0 шагов"), ui::Cell{7, 4}};
  // app::readSteps reads it both when a run starts and when Command4 asks for NC0 more steps.
  ui::TextBox Text9{
      *this, "Text9",
      "100", ui::Cell{7, 5},
      {},    VTR_NOOP("Form5", "NC0: число шагов решения между выводами результатов")};
  ui::Button Command5{*this, "Command5", VTR_NOOP("Form5", "Очистить рисунок"), ui::Cell{9, 4}};
  ui::Button Command6{*this, "Command6", VTR_NOOP("Form5", "Закрыть форму"), ui::Cell{9, 5}};

  // --- Results -----------------------------------------------------------------------------
  ui::ResultBox Text12{*this,
                       "Text12",
                       "",
                       ui::Cell{0, 2},
                       VTR_NOOP("Form5", "Время, с"),
                       VTR_NOOP("Form5", "Время опыта, с")};
  ui::ResultBox Text15{*this,          "Text15", "",
                       ui::Cell{1, 3}, {},       VTR_NOOP("Form5", "Энергия системы E, Дж")};
  ui::ResultBox Text16{*this, "Text16",
                       "",    ui::Cell{2, 3},
                       {},    VTR_NOOP("Form5", "Скорость центра масс системы или ящика, м/с")};
  ui::ResultBox Text13{*this,          "Text13", "",
                       ui::Cell{3, 3}, {},       VTR_NOOP("Form5", "Начальная энергия E0, Дж")};
  ui::ResultBox Text14{*this, "Text14",
                       "",    ui::Cell{4, 3},
                       {},    VTR_NOOP("Form5", "Работа A силы, толкающей ящик, Дж")};
  ui::ResultBox Text17{*this, "Text17",
                       "",    ui::Cell{5, 2},
                       "FX1", VTR_NOOP("Form5", "Сила FX1 на шар 1 от шара 2 и от стенки, Н")};
  ui::ResultBox Text18{*this, "Text18",
                       "",    ui::Cell{6, 2},
                       "FX2", VTR_NOOP("Form5", "Сила FX2 на шар 2 от шара 1 и от стенки, Н")};
  ui::ResultBox Text11{*this,  "Text11",
                       "",     ui::Cell{7, 2},
                       "FX13", VTR_NOOP("Form5", "Сила FX13 шара 1 на правую стенку ящика, Н")};
  ui::ResultBox Text19{*this,  "Text19",
                       "",     ui::Cell{8, 2},
                       "FX23", VTR_NOOP("Form5", "Сила FX23 шара 2 на левую стенку ящика, Н")};

 private:
  class Run;

  // Reads the boxes and builds the initial state; false when the chosen mode runs nothing.
  bool readAndStart();
  void runExperiment();
  void clearPicture();

  void outputCycle();
  // Takes positions in metres and draws at x / ML + X0 and y / ML + Y0; with ML = 2 and X0 = 10, a
  // ball at x = 4 m is drawn at 12. The box corners are the centre ± L3/2, mapped the same way.
  void draw(double x1, double y1, double x2, double y2, double xb, double yb);

  // Built on P from the ui::Form base, which exists before any member is constructed.
  BoxModel model_{P};
  std::unique_ptr<Run> run_;
  std::unique_ptr<app::RunControl> runControl_;

  // What the previous output cycle drew, in the drawing's units, to erase it: nothing before the
  // first one.
  struct Drawn {
    double x1, y1, x2, y2, r;   // the balls
    double bx1, by1, bx2, by2;  // opposite corners of the box
  };
  // Stays false until the first draw, so that call erases nothing; clearPicture leaves it and
  // last_ as they are.
  bool drawn_ = false;
  Drawn last_{};
};

}  // namespace mechanics
