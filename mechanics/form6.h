/*
 * Declares the linear accelerator window. Input boxes and option frames sit on a left panel,
 * result boxes on a right panel, an energy frame spans both beneath them, and a run-control strip
 * sits at the bottom. The controls are public members built from their initialisers in declaration
 * order, each attached to its parent panel or frame and placed by a grid cell. The computation
 * lies behind private members: an AcceleratorModel built on P, plus a run, a host and an
 * app::RunControl held by pointer.
 */
#pragma once

#include <memory>

#include "app/run_control.h"
#include "core/run.h"
#include "core/tr.h"
#include "mechanics/accelerator_model.h"
#include "ui/app.h"
#include "ui/form.h"
#include "ui/panel.h"

namespace mechanics {

// The linear accelerator: the electron and the accelerator, the laws of force and mass, the run
// that ends when the electron leaves, with the electron and its plots on the main window's
// drawing area, and the energy gained measured three ways, the efficiency and the heating.
class Form6 : public ui::Form {
 public:
  explicit Form6(ui::App& app);
  // The destructor is declared here and defined out of line because run_ and host_ hold
  // unique_ptrs to Run and Host, which this header only forward-declares. It must be compiled
  // where those classes are complete.
  ~Form6() override;
  void load() override;

 private:
  // The two panels sit side by side in row 0. Frame4 at row 1 and runButtons_ at row 2 take
  // two-column spans, so they run under both panels.
  ui::Panel left_{*this, ui::Cell{0, 0}};
  ui::Panel right_{*this, ui::Cell{0, 1}};
  ui::Panel runButtons_{*this, ui::Cell{2, 0, 1, 2}};

 public:
  // The inputs with the options under them on the left, every result on the right (the run's,
  // the mass ratios, what the start works out), the energy measures below, and the run control
  // at the bottom. The controls are made in keyboard order: what the user sets first, the
  // results last.

  // --- The electron and the accelerator ----------------------------------------------------
  ui::TextBox Text1{left_,
                    "Text1",
                    "9,1095E-31",
                    ui::Cell{0, 0},
                    VTR_NOOP("Form6", "m0, кг"),
                    VTR_NOOP("Form6", "Масса покоя электрона m0, кг")};
  // Like Text1's, the defaults in this column are written with a decimal comma, as in "0,025"
  // below.
  ui::TextBox Text4{left_,
                    "Text4",
                    "0",
                    ui::Cell{1, 0},
                    VTR_NOOP("Form6", "V0, км/с"),
                    VTR_NOOP("Form6", "Начальная скорость электрона V0, км/с")};
  ui::TextBox Text2{left_,
                    "Text2",
                    "0,025",
                    ui::Cell{2, 0},
                    VTR_NOOP("Form6", "Eu, МэВ"),
                    VTR_NOOP("Form6", "Энергия ускорителя Eu, МэВ")};
  ui::TextBox Text5{left_,
                    "Text5",
                    "100",
                    ui::Cell{3, 0},
                    VTR_NOOP("Form6", "Lu, м"),
                    VTR_NOOP("Form6", "Длина ускорителя Lu, м")};

  // --- Laws of force and mass --------------------------------------------------------------
  ui::Frame Frame1{left_, "Frame1", VTR_NOOP("Form6", "эффект c - V"), ui::Cell{4, 0, 1, 2}};
  // In each option frame the first button is the only one constructed with a trailing true.
  ui::OptionButton Option5{Frame1, "Option5", VTR_NOOP("Form6", "нет"), ui::Cell{0, 0}, true};
  // Formula captions such as this one, along with "Maple", "m ||" and "V / Vs", are plain strings
  // not wrapped in VTR_NOOP, so they are not offered for translation.
  ui::OptionButton Option1{Frame1, "Option1", "1 - V/Vs", ui::Cell{0, 1}};
  ui::OptionButton Option2{Frame1, "Option2", "(1 - V/Vs)^2", ui::Cell{0, 2}};
  ui::Frame Frame2{left_, "Frame2", VTR_NOOP("Form6", "релятивистская масса"),
                   ui::Cell{5, 0, 1, 2}};
  ui::OptionButton Option6{Frame2, "Option6", VTR_NOOP("Form6", "нет"), ui::Cell{0, 0}, true};
  ui::OptionButton Option3{Frame2, "Option3", "m ||", ui::Cell{0, 1}};
  ui::OptionButton Option4{Frame2, "Option4", "m _|_", ui::Cell{0, 2}};
  ui::Frame Frame5{left_, "Frame5", VTR_NOOP("Form6", "2-ой закон Ньютона"), ui::Cell{6, 0, 1, 2}};
  ui::OptionButton Option15{Frame5, "Option15", VTR_NOOP("Form6", "Эйлер"), ui::Cell{0, 0}, true};
  ui::OptionButton Option14{Frame5, "Option14", VTR_NOOP("Form6", "Ньютон"), ui::Cell{0, 1}};
  // Check3 shares Frame5 with the Euler and Newton buttons but is a check box, so it is set
  // independently of that pair.
  ui::CheckBox Check3{Frame5, "Check3", "Maple", ui::Cell{0, 2}};
  ui::Frame Frame3{left_, "Frame3", VTR_NOOP("Form6", "средняя масса по"), ui::Cell{7, 0, 1, 2}};
  ui::OptionButton Option12{Frame3, "Option12", VTR_NOOP("Form6", "нет"), ui::Cell{0, 0}, true};
  ui::OptionButton Option7{Frame3, "Option7", "t", ui::Cell{0, 1}};
  ui::OptionButton Option8{Frame3, "Option8", "x", ui::Cell{0, 2}};
  ui::OptionButton Option9{Frame3, "Option9", "v", ui::Cell{0, 3}};

  // The energy gained, three ways: which one is E and enters the efficiency.
  // --- Energy measures ---------------------------------------------------------------------
  ui::Frame Frame4{*this, "Frame4", VTR_NOOP("Form6", "прирост кинетической энергии электрона"),
                   ui::Cell{1, 0, 1, 2}};
  // The result boxes Text20, Text22 and Text18 sit in column 1 of Frame4, on the same rows as
  // Option10, Option13 and Option11.
  ui::OptionButton Option10{Frame4, "Option10", VTR_NOOP("Form6", "dE, МэВ= m0 * V^2/2 - E0 ="),
                            ui::Cell{0, 0}, true};
  ui::OptionButton Option13{Frame4, "Option13", VTR_NOOP("Form6", "dE, МэВ= (m - m0) * Vs^2 - E0="),
                            ui::Cell{1, 0}};
  ui::OptionButton Option11{Frame4, "Option11",
                            VTR_NOOP("Form6", "dE, МэВ= Sum (F(t) * V(t) * dt) ="), ui::Cell{2, 0}};

  // --- Run control -------------------------------------------------------------------------
  ui::Button Command1{runButtons_, "Command1", VTR_NOOP("Form6", "Начать эксперимент с шагом, с"),
                      ui::Cell{0, 0}};
  // Text10 and Text9 get no short caption ({}) and sit in column 1 beside the buttons they go
  // with. The time step dt (default 1E-11 s) is beside Command1, and the step count NC0 (default
  // 100) is beside Command4.
  ui::TextBox Text10{runButtons_,    "Text10", "1E-11",
                     ui::Cell{0, 1}, {},       VTR_NOOP("Form6", "Шаг решения dt, с")};
  ui::Button Command4{runButtons_, "Command4", VTR_NOOP("Form6", "Сделать NC0 шагов"),
                      ui::Cell{1, 0}};
  ui::TextBox Text9{
      runButtons_, "Text9",
      "100",       ui::Cell{1, 1},
      {},          VTR_NOOP("Form6", "NC0: число шагов решения между выводами результатов")};
  // Stop and continue share column 2 of the strip; clearing the picture and closing the form share
  // column 3.
  ui::Button Command2{runButtons_, "Command2", VTR_NOOP("Form6", "Остановить"), ui::Cell{0, 2}};
  ui::Button Command3{runButtons_, "Command3", VTR_NOOP("Form6", "Продолжить"), ui::Cell{1, 2}};
  ui::Button Command5{runButtons_, "Command5", VTR_NOOP("Form6", "Очистить рисунок"),
                      ui::Cell{0, 3}};
  ui::Button Command6{runButtons_, "Command6", VTR_NOOP("Form6", "Закрыть форму"), ui::Cell{1, 3}};

  // --- What the start works out ------------------------------------------------------------
  ui::ResultBox Text3{right_,
                      "Text3",
                      "",
                      ui::Cell{10, 0},
                      VTR_NOOP("Form6", "Eu, Дж"),
                      VTR_NOOP("Form6", "Энергия ускорителя Eu, Дж")};
  // Text3, Text6 and Text19 are declared before the run's boxes, so they come first in keyboard
  // order. Their rows 10 to 12, however, place them below the run's rows 0 to 9 on right_.
  ui::ResultBox Text6{right_,
                      "Text6",
                      "",
                      ui::Cell{11, 0},
                      VTR_NOOP("Form6", "F0, Н"),
                      VTR_NOOP("Form6", "Сила F0 = Eu / Lu без учёта эффекта c - V, Н")};
  ui::ResultBox Text19{right_,
                       "Text19",
                       "",
                       ui::Cell{12, 0},
                       VTR_NOOP("Form6", "E0, МэВ"),
                       VTR_NOOP("Form6", "Начальная кинетическая энергия E0 = m0 * V0^2 / 2, МэВ")};

  // --- The run -----------------------------------------------------------------------------
  ui::ResultBox Text12{right_,
                       "Text12",
                       "",
                       ui::Cell{0, 0},
                       VTR_NOOP("Form6", "Время эксперимента, с"),
                       VTR_NOOP("Form6", "Время опыта, с")};
  ui::ResultBox Text7{right_,
                      "Text7",
                      "",
                      ui::Cell{1, 0},
                      VTR_NOOP("Form6", "V, км/с"),
                      VTR_NOOP("Form6", "Скорость электрона, км/с")};
  ui::ResultBox Text13{
      right_,   "Text13",
      "",       ui::Cell{2, 0},
      "V / Vs", VTR_NOOP("Form6", "Скорость электрона, отнесённая к скорости потенциала Vs")};
  ui::ResultBox Text14{right_,
                       "Text14",
                       "",
                       ui::Cell{3, 0},
                       VTR_NOOP("Form6", "X, м"),
                       VTR_NOOP("Form6", "Путь электрона в ускорителе, м")};
  ui::ResultBox Text15{right_,
                       "Text15",
                       "",
                       ui::Cell{4, 0},
                       VTR_NOOP("Form6", "F(v), Н"),
                       VTR_NOOP("Form6", "Сила, действующая на электрон при его скорости, Н")};
  ui::ResultBox Text11{right_,
                       "Text11",
                       "",
                       ui::Cell{5, 0},
                       VTR_NOOP("Form6", "E, МэВ"),
                       VTR_NOOP("Form6", "Энергия электрона E по выбранному способу расчёта, МэВ")};
  ui::ResultBox Text8{right_,
                      "Text8",
                      "",
                      ui::Cell{6, 0},
                      VTR_NOOP("Form6", "КПД, %"),
                      VTR_NOOP("Form6", "Доля энергии ускорителя, полученная электроном, %")};
  ui::ResultBox Text16{right_,
                       "Text16",
                       "",
                       ui::Cell{7, 0},
                       VTR_NOOP("Form6", "dT,град"),
                       VTR_NOOP("Form6", "Нагрев, равноценный энергии E, градусы")};
  ui::ResultBox Text17{right_, "Text17",
                       "",     ui::Cell{8, 0},
                       "m/m0", VTR_NOOP("Form6", "Масса электрона, отнесённая к массе покоя")};
  ui::ResultBox Text21{
      right_,   "Text21",
      "",       ui::Cell{9, 0},
      "msr/m0", VTR_NOOP("Form6", "Средняя масса электрона, отнесённая к массе покоя")};

  // --- The energy gained, beside its option ------------------------------------------------
  ui::ResultBox Text20{Frame4, "Text20",
                       "",     ui::Cell{0, 1},
                       {},     VTR_NOOP("Form6", "Прирост энергии m0 * V^2 / 2 - E0, МэВ")};
  ui::ResultBox Text22{Frame4, "Text22",
                       "",     ui::Cell{1, 1},
                       {},     VTR_NOOP("Form6", "Прирост энергии (msr - m0) * Vs^2 - E0, МэВ")};
  ui::ResultBox Text18{Frame4, "Text18",
                       "",     ui::Cell{2, 1},
                       {},     VTR_NOOP("Form6", "Работа силы Sum (F * V * dt), МэВ")};

 private:
  class Run;
  class Host;

  void readAndStart();
  void runExperiment();
  void clearPicture();
  void readOptions();
  EnergyMeasure energyMeasure() const;

  void outputCycle();
  void draw();
  // The mass ratios of the last step into their boxes.
  void showStepBoxes();

  // Members are constructed in declaration order, so model_ is built after every control above and
  // before run_, host_ and runControl_.
  AcceleratorModel model_{P};
  // These three pointers have no initialiser and so start null. As members they are destroyed in
  // reverse declaration order: runControl_ first, then host_, then run_.
  std::unique_ptr<Run> run_;
  std::unique_ptr<Host> host_;
  std::unique_ptr<app::RunControl> runControl_;

  // Where the previous output cycle drew the electron, to erase it: nowhere before the first.
  bool drawn_ = false;
  // Both coordinates start at 0 and only mean something while drawn_ is true.
  double lastX_ = 0, lastY_ = 0;
};

}  // namespace mechanics
