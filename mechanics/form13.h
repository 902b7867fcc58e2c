/*
 * Declares the form for the collision of two elastic balls, with every control as a public member
 * that carries its name, its default text, its grid cell and its caption. Members are built in
 * declaration order. The text boxes hold the inputs of both balls and the step settings. The
 * result boxes start empty, or at "1" for the mass ratios. The check boxes and the three option
 * frames choose the plots and the mechanics. The private part pairs the nested Run class and a
 * CollisionModel built on the form's P with a run control, the trail of stored trajectories and
 * what the previous animation frame drew.
 */
#pragma once

#include <memory>

#include "app/run_control.h"
#include "core/run.h"
#include "core/tr.h"
#include "mechanics/collision_model.h"
#include "ui/app.h"
#include "ui/form.h"

namespace mechanics {

// The collision of two elastic balls: inputs of both balls, classical or relativistic
// mechanics, the run with its animation and plots on the main window's drawing area, and the
// momentum and energy before, during and after the impact.
class Form13 : public ui::Form {
 public:
  // Every control below is a default member initialiser, so all of them exist, in declaration
  // order, before the constructor body runs.
  explicit Form13(ui::App& app);
  // Declared here and defined out of line because run_ holds a std::unique_ptr to Run, which this
  // header only declares; the pointer's deleter needs the complete type where the destructor is
  // defined.
  ~Form13() override;
  void load() override;

  // Three blocks of two columns each: the inputs of ball 1 and ball 2, the results of ball 1
  // and ball 2, and the contact with momentum and energy; options and buttons underneath.

  // --- The balls --------------------------------------------------------------------------------
  ui::TextBox Text1{*this,          "Text1", "1",
                    ui::Cell{0, 0}, "m10",   VTR_NOOP("Form13", "m10 — масса покоя шара 1, кг")};
  // With both diameters at 1 the balls touch when their centres are 1 m apart. The default
  // centres, (-0.8071, 0) and (0, -1.7071), are sqrt(0.8071² + 1.7071²) ≈ 1.888 m apart, so the
  // default run starts with the balls apart.
  ui::TextBox Text3{*this,          "Text3", "1",
                    ui::Cell{1, 0}, "D1",    VTR_NOOP("Form13", "D1 — диаметр шара 1, м")};
  ui::TextBox Text4{*this,          "Text4", "400",
                    ui::Cell{2, 0}, "C1",    VTR_NOOP("Form13", "C1 — жесткость шара 1, Н/м")};
  // Fractional defaults on this form are written with a decimal comma, as in "-0,8071" and
  // "0,000005".
  ui::TextBox Text9{*this,     "Text9",
                    "-0,8071", ui::Cell{3, 0},
                    "X1",      VTR_NOOP("Form13", "X1 — координата x центра шара 1, м")};
  ui::TextBox Text10{*this, "Text10",
                     "0",   ui::Cell{4, 0},
                     "Y1",  VTR_NOOP("Form13", "Y1 — координата y центра шара 1, м")};
  ui::TextBox Text7{*this, "Text7",
                    "1",   ui::Cell{5, 0},
                    "VX1", VTR_NOOP("Form13", "VX1 — скорость шара 1 по оси x, м/с")};
  ui::TextBox Text8{*this, "Text8",
                    "0",   ui::Cell{6, 0},
                    "VY1", VTR_NOOP("Form13", "VY1 — скорость шара 1 по оси y, м/с")};

  ui::TextBox Text11{*this,          "Text11", "1",
                     ui::Cell{0, 3}, "m20",    VTR_NOOP("Form13", "m20 — масса покоя шара 2, кг")};
  ui::TextBox Text13{*this,          "Text13", "1",
                     ui::Cell{1, 3}, "D2",     VTR_NOOP("Form13", "D2 — диаметр шара 2, м")};
  ui::TextBox Text14{*this,          "Text14", "400",
                     ui::Cell{2, 3}, "C2",     VTR_NOOP("Form13", "C2 — жесткость шара 2, Н/м")};
  ui::TextBox Text19{*this, "Text19",
                     "0",   ui::Cell{3, 3},
                     "X2",  VTR_NOOP("Form13", "X2 — координата x центра шара 2, м")};
  ui::TextBox Text20{*this,     "Text20",
                     "-1,7071", ui::Cell{4, 3},
                     "Y2",      VTR_NOOP("Form13", "Y2 — координата y центра шара 2, м")};
  ui::TextBox Text17{*this, "Text17",
                     "0",   ui::Cell{5, 3},
                     "VX2", VTR_NOOP("Form13", "VX2 — скорость шара 2 по оси x, м/с")};
  // With the defaults ball 1 moves along x at 1 m/s from y = 0, and ball 2 starts 1.7071 m lower,
  // moving toward positive y at 10 m/s.
  ui::TextBox Text18{*this, "Text18",
                     "10",  ui::Cell{6, 3},
                     "VY2", VTR_NOOP("Form13", "VY2 — скорость шара 2 по оси y, м/с")};

  // Long captions of their own, so they do not widen the columns of the short ones.
  ui::TextBox Text54{*this,          "Text54", "0,000005",
                     ui::Cell{7, 4}, {},       VTR_NOOP("Form13", "dt — шаг решения, с")};
  // The step count NC0 and the step dt of Text54 set the model time between outputs: the defaults
  // give 20 × 0.000005 = 0.0001 s per output cycle.
  ui::TextBox Text55{
      *this,
      "Text55",
      "20",
      ui::Cell{8, 4},
      {},
      VTR_NOOP("Form13", "NC0 — вывод результатов через столько шагов решения (целое число)")};

  // --- The balls after every output cycle -----------------------------------------------------
  ui::ResultBox Text31{*this, "Text31", "", ui::Cell{0, 6}, "VX1"};
  ui::ResultBox Text33{*this, "Text33", "", ui::Cell{1, 6}, "VY1"};
  ui::ResultBox Text35{*this, "Text35", "", ui::Cell{2, 6}, "V1"};
  ui::ResultBox Text39{*this, "Text39", "", ui::Cell{3, 6}, "X1"};
  ui::ResultBox Text5{*this, "Text5", "", ui::Cell{4, 6}, "Y1"};
  ui::ResultBox Text59{*this, "Text59", "", ui::Cell{5, 6}, VTR_NOOP("Form13", "QV1,град")};
  // The two mass ratios of each ball start at "1", a mass equal to its rest mass, so they read
  // sensibly before any run; the other results start empty.
  ui::ResultBox Text26{*this, "Text26", "1", ui::Cell{6, 6}, "m1|| /m10"};
  ui::ResultBox Text27{*this, "Text27", "1", ui::Cell{7, 6}, "m1_|_/m10"};

  ui::ResultBox Text32{*this, "Text32", "", ui::Cell{0, 8}, "VX2"};
  ui::ResultBox Text34{*this, "Text34", "", ui::Cell{1, 8}, "VY2"};
  ui::ResultBox Text36{*this, "Text36", "", ui::Cell{2, 8}, "V2"};
  ui::ResultBox Text40{*this, "Text40", "", ui::Cell{3, 8}, "X2"};
  ui::ResultBox Text6{*this, "Text6", "", ui::Cell{4, 8}, "Y2"};
  ui::ResultBox Text64{*this, "Text64", "", ui::Cell{5, 8}, VTR_NOOP("Form13", "QV2, град")};
  ui::ResultBox Text28{*this, "Text28", "1", ui::Cell{6, 8}, "m2|| /m20"};
  ui::ResultBox Text29{*this, "Text29", "1", ui::Cell{7, 8}, "m2_|_/m20"};

  // --- The contact, momentum and energy ---------------------------------------------------------
  ui::ResultBox Text12{*this, "Text12", "", ui::Cell{0, 10}, VTR_NOOP("Form13", "QF12, град")};
  ui::ResultBox Text41{*this, "Text41", "", ui::Cell{1, 10}, VTR_NOOP("Form13", "F12, Н")};
  ui::ResultBox Text45{*this, "Text45", "", ui::Cell{2, 10}, "dR1"};
  ui::ResultBox Text21{*this, "Text21", "", ui::Cell{0, 12}, VTR_NOOP("Form13", "QF21, град")};
  ui::ResultBox Text44{*this, "Text44", "", ui::Cell{1, 12}, "dR"};
  ui::ResultBox Text46{*this, "Text46", "", ui::Cell{2, 12}, "dR2"};

  // Each force with the check box of its plot.
  ui::CheckBox Check4{*this, "Check4", "FX21", ui::Cell{3, 10}};
  ui::ResultBox Text22{*this, "Text22", "", ui::Cell{3, 11}};
  ui::CheckBox Check5{*this, "Check5", "FY21", ui::Cell{3, 12}};
  ui::ResultBox Text23{*this, "Text23", "", ui::Cell{3, 13}};
  // Only the FX12 and FY12 plots are ticked by default; FX21 and FY21 start off.
  ui::CheckBox Check6{*this, "Check6", "FX12", ui::Cell{4, 10}, true};
  ui::ResultBox Text24{*this, "Text24", "", ui::Cell{4, 11}};
  ui::CheckBox Check7{*this, "Check7", "FY12", ui::Cell{4, 12}, true};
  ui::ResultBox Text25{*this, "Text25", "", ui::Cell{4, 13}};

  ui::ResultBox Text52{*this, "Text52", "", ui::Cell{5, 10}, "mV0"};
  ui::ResultBox Text53{*this, "Text53", "", ui::Cell{5, 12}, "mV"};
  ui::ResultBox Text62{*this, "Text62", "", ui::Cell{6, 10}, "E0"};
  ui::ResultBox Text63{*this, "Text63", "", ui::Cell{6, 12}, "E"};
  ui::ResultBox Text60{*this, "Text60", "", ui::Cell{7, 10}, VTR_NOOP("Form13", "T, с")};

  ui::CheckBox Check2{*this, "Check2", "+ mV=m_|_* V", ui::Cell{8, 10, 1, 2}};
  ui::CheckBox Check3{*this, "Check3", "+ E= (m_|_ - m0) * Vs^2", ui::Cell{8, 12, 1, 2}};

  // --- Further plots, and the animation -------------------------------------------------------
  ui::CheckBox Check8{*this, "Check8", "+ F21 = f(t)", ui::Cell{9, 0, 1, 3}};
  ui::CheckBox Check10{*this, "Check10", "+ V1 = f(t)", ui::Cell{9, 3, 1, 3}};
  ui::CheckBox Check9{*this, "Check9", "+ F21 = f(x)", ui::Cell{9, 6, 1, 2}};
  ui::CheckBox Check11{*this, "Check11", "+ V1 = f(x)", ui::Cell{9, 8, 1, 2}};
  ui::CheckBox Check1{*this, "Check1", VTR_NOOP("Form13", "без анимации"), ui::Cell{9, 10, 1, 2}};

  // --- Mechanics and masses ---------------------------------------------------------------------
  ui::Frame Frame1{*this, "Frame1", "", ui::Cell{10, 0, 1, 5}};
  // Each option button takes its frame as parent, so Frame1, Frame2 and Frame3 must stay declared
  // above their buttons. The buttons built with true are the defaults: classical mechanics,
  // accelerations by m0, and no decrease of the masses.
  ui::OptionButton Option1{Frame1, "Option1", VTR_NOOP("Form13", "классика"), ui::Cell{0, 0}, true};
  ui::OptionButton Option2{Frame1, "Option2", VTR_NOOP("Form13", "СТО"), ui::Cell{1, 0}};

  ui::Frame Frame2{*this, "Frame2", VTR_NOOP("Form13", "рассчет ускорений в сто по"),
                   ui::Cell{10, 6, 1, 4}};
  ui::OptionButton Option6{Frame2, "Option6", "m0", ui::Cell{0, 0}, true};
  ui::OptionButton Option7{Frame2, "Option7", "m_|_", ui::Cell{0, 1}};
  ui::OptionButton Option8{Frame2, "Option8", "m|| + m_|_", ui::Cell{0, 2}};

  ui::Frame Frame3{*this, "Frame3", VTR_NOOP("Form13", "уменьшение масс"), ui::Cell{10, 10, 1, 4}};
  ui::OptionButton Option3{Frame3, "Option3", VTR_NOOP("Form13", "нет"), ui::Cell{0, 0}, true};
  ui::OptionButton Option4{Frame3, "Option4", "dm", ui::Cell{0, 1}};
  ui::OptionButton Option5{Frame3, "Option5", "2*dm", ui::Cell{0, 2}};

  // --- Run control ----------------------------------------------------------------------------
  ui::Button Command1{*this, "Command1", VTR_NOOP("Form13", " Начать эксперимент  "),
                      ui::Cell{11, 0, 1, 2}};
  ui::Button Command2{*this, "Command2", VTR_NOOP("Form13", "Остановить"), ui::Cell{11, 3, 1, 2}};
  ui::Button Command3{*this, "Command3", VTR_NOOP("Form13", "Продолжить"), ui::Cell{11, 6, 1, 2}};
  // NC0 in its caption is the step count typed into Text55.
  ui::Button Command10{*this, "Command10", VTR_NOOP("Form13", "Сделать NC0 шагов"),
                       ui::Cell{11, 8, 1, 2}};
  ui::Button Command5{*this, "Command5", VTR_NOOP("Form13", "Очистить  рисунок"),
                      ui::Cell{11, 10, 1, 2}};
  ui::Button Command4{*this, "Command4", VTR_NOOP("Form13", "Закрыть форму"),
                      ui::Cell{11, 12, 1, 2}};

 private:
  class Run;

  void readAndStart();
  void runExperiment();
  void clearPicture();
  void readOptions();

  void outputCycle();
  void drawFrame();
  void drawPlots();

  // P comes from the ui::Form base, which is constructed before any member, so it exists when the
  // model is built on it.
  CollisionModel model_{P};
  std::unique_ptr<Run> run_;
  // Declared after run_ and model_, so it is destroyed before both of them.
  std::unique_ptr<app::RunControl> runControl_;
  // The animation stores a trajectory point per frame; only then can the store run out.
  bool storing_ = true;
  // The stored trajectories, kept drawn over everything else.
  ui::PointTrail trajectories_{app.picture()};

  // What the previous animation frame drew from each centre, to erase it.
  double VX1o = 0, VY1o = 0, VX2o = 0, VY2o = 0;
  double FX21o = 0, FY21o = 0, FX12o = 0, FY12o = 0;
};

}  // namespace mechanics
