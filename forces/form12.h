/*
 * Declares the window of the two-body force experiment: its nested panels, the controls placed in
 * them, and the private steps that read those controls into the shared model state P and show what
 * the runs compute. Controls are public members built straight into their panels. C++ builds
 * members in declaration order, so each panel is declared ahead of every control and sub-panel
 * that takes it. In the field picture, converted_ is reset first. readFieldInputs then copies
 * masses, K, velocities and optional accelerations from the boxes into P and writes back the
 * positions it placed. drawField then computes and draws the force for each direction. The run
 * machinery (loop_, run_, runControl_) is held at the end, after the flags that loop_ is built
 * over.
 */
#pragma once

#include <memory>

#include "app/run_control.h"
#include "core/tr.h"
#include "forces/analysis.h"
#include "forces/drawing.h"
#include "forces/loop.h"
#include "forces/motion.h"
#include "forces/observation.h"
#include "forces/reference_tests.h"
#include "ui/app.h"
#include "ui/form.h"
#include "ui/panel.h"

namespace forces {

using Panel = ui::Panel;

// Potentials and forces: two bodies (and a third body or its field) moving under a chosen law
// of interaction. The window holds the scenario, the law and the options; the models of this
// folder do the arithmetic, and the window reads its controls into them and shows the results.
class Form12 : public ui::Form {
 public:
  explicit Form12(ui::App& app);
  // Declared here but defined where Run is complete, because run_ is a std::unique_ptr to the
  // forward-declared Run, and deleting an incomplete type from a destructor inlined in this header
  // would not compile.
  ~Form12() override;
  void load() override;

 private:
  // Groups, in order: the bodies as typed, the law, the results of the run and the buttons
  // that run it; then the model's options with the step and the running means, the drawing
  // and the plots, the set-up of the initial data, the moving frame, the reference tests and
  // the field picture.
  Panel bodies_{*this, ui::Cell{0, 0}};
  // Nested in bodies_, so it must be declared after bodies_; a panel built before its parent would
  // be attached to an unconstructed object. It carries both masses, the third-mass switch with its
  // mass, and K.
  Panel masses_{bodies_, ui::Cell{4, 0, 1, 8}};
  Panel results_{*this, ui::Cell{2, 0}};
  Panel buttons_{*this, ui::Cell{3, 0}};
  // Parent of the model, drawing, set-up, frame and extras panels below; each of them takes more_
  // and is declared after it for the same reason of build order.
  Panel more_{*this, ui::Cell{4, 0}};
  Panel model_{more_, ui::Cell{0, 0}};
  Panel drawing_{more_, ui::Cell{1, 0}};
  // points_ and plots_ sit inside drawing_, which sits inside more_, so the three are declared
  // outermost first.
  Panel points_{drawing_, ui::Cell{2, 0, 1, 4}};
  Panel plots_{drawing_, ui::Cell{3, 0, 1, 4}};
  Panel setup_{more_, ui::Cell{2, 0}};
  Panel frame_{more_, ui::Cell{3, 0}};
  // Sub-panel of frame_ holding only the linear-force choice Check23 and its coefficient Text19.
  Panel linear_{frame_, ui::Cell{2, 2}};
  // Holds the tests panel, the orbit-reference frame Frame8, the field-picture button and field_,
  // which carries the picture's radius and switches.
  Panel extras_{more_, ui::Cell{4, 0}};
  Panel tests_{extras_, ui::Cell{0, 0}};
  Panel field_{extras_, ui::Cell{3, 0}};

 public:
  // --- The bodies ------------------------------------------------------------------------------
  ui::TextBox Text1{bodies_,        "Text1", "100",
                    ui::Cell{0, 0}, "X1",    VTR_NOOP("Form12", "X1 — координата x тела 1, м")};
  // The field picture never reads X1, Y1, X2 or Y2: placeForField sets both positions from the
  // radius in Text41, and these four boxes are then overwritten with the placed values.
  ui::TextBox Text5{bodies_,        "Text5", "100",
                    ui::Cell{0, 2}, "Y1",    VTR_NOOP("Form12", "Y1 — координата y тела 1, м")};
  // The field picture reads the four velocity boxes into P.VX and P.VY of both bodies and takes
  // each speed as the root of the sum of squares; with the defaults VX1 = 6 and VY1 = 0, V(1) is
  // 6.
  ui::TextBox Text3{bodies_, "Text3",
                    "6",     ui::Cell{1, 0},
                    "VX1",   VTR_NOOP("Form12", "VX1 — скорость тела 1 по оси x, м/с")};
  ui::TextBox Text54{bodies_, "Text54",
                     "0",     ui::Cell{1, 2},
                     "VY1",   VTR_NOOP("Form12", "VY1 — скорость тела 1 по оси y, м/с")};
  ui::TextBox Text2{bodies_,        "Text2", "0",
                    ui::Cell{2, 0}, "X2",    VTR_NOOP("Form12", "X2 — координата x тела 2, м")};
  ui::TextBox Text6{bodies_,        "Text6", "50",
                    ui::Cell{2, 2}, "Y2",    VTR_NOOP("Form12", "Y2 — координата y тела 2, м")};
  ui::TextBox Text4{bodies_, "Text4",
                    "12",    ui::Cell{3, 0},
                    "VX2",   VTR_NOOP("Form12", "VX2 — скорость тела 2 по оси x, м/с")};
  ui::TextBox Text55{bodies_, "Text55",
                     "0",     ui::Cell{3, 2},
                     "VY2",   VTR_NOOP("Form12", "VY2 — скорость тела 2 по оси y, м/с")};
  // Read by the field picture into both S.m01 and S.m1; Text80 likewise fills S.m02 and S.m2.
  ui::TextBox Text49{masses_, "Text49",
                     "1",     ui::Cell{0, 0},
                     "m1",    VTR_NOOP("Form12", "m1 — масса (или заряд) тела 1, кг")};
  ui::TextBox Text80{masses_, "Text80",
                     "1",     ui::Cell{0, 2},
                     "m2",    VTR_NOOP("Form12", "m2 — масса (или заряд) тела 2, кг")};
  ui::CheckBox Check8{masses_, "Check8", "+ m3", ui::Cell{0, 4}};
  ui::TextBox Text76{masses_,        "Text76", "20",
                     ui::Cell{0, 5}, {},       VTR_NOOP("Form12", "m3 — масса тела 3, кг")};
  // The picture reads this into S.K. With "Rg" checked it sets S.R(22) = K * 2 * m1 / Vs², so K =
  // 100, m1 = 1 and Vs = 10 give 100 * 2 * 1 / 100 = 2 m.
  ui::TextBox Text81{masses_,
                     "Text81",
                     "100",
                     ui::Cell{0, 6},
                     VTR_NOOP("Form12", "Гравитац. пост. К"),
                     VTR_NOOP("Form12", "K — гравитационная постоянная модели, Н*м^2/кг^2")};
  ui::TextBox Text16{bodies_, "Text16",
                     "0",     ui::Cell{5, 0},
                     "X3aso", VTR_NOOP("Form12", "X3aso — координата x тела 3 в АСО, м")};
  ui::TextBox Text40{bodies_, "Text40",
                     "-300",  ui::Cell{5, 2},
                     "Y3aso", VTR_NOOP("Form12", "Y3aso — координата y тела 3 в АСО, м")};
  ui::TextBox Text12{bodies_,  "Text12",
                     "0",      ui::Cell{6, 0},
                     "VX3aso", VTR_NOOP("Form12", "VX3aso — скорость тела 3 по оси x в АСО, м/с")};

  // --- The law -----------------------------------------------------------------------------------
  ui::Frame Frame1{*this, "Frame1", VTR_NOOP("Form12", "расчет сил производить по потенциалам"),
                   ui::Cell{1, 0}};
  ui::OptionButton Option1{Frame1, "Option1", VTR_NOOP("Form12", "Ньютон"), ui::Cell{0, 0}, true};
  ui::OptionButton Option2{Frame1, "Option2", VTR_NOOP("Form12", "Ньютон + DX2"), ui::Cell{0, 1}};
  ui::OptionButton Option7{Frame1, "Option7", VTR_NOOP("Form12", "Холл"), ui::Cell{0, 2}};
  // In the field picture this law is refused with a message, before anything is drawn, whenever
  // VY1 is not zero.
  ui::OptionButton Option16{Frame1, "Option16", VTR_NOOP("Form12", "Лоренц"), ui::Cell{0, 3}};
  // When unchecked, the field picture zeroes every component and magnitude of both bodies'
  // accelerations before a kLienard computation; under other laws S keeps what it holds.
  ui::CheckBox Check1{Frame1, "Check1", "+A", ui::Cell{0, 4}, true};
  ui::OptionButton Option3{Frame1, "Option3", VTR_NOOP("Form12", "Лиенар-Вихерт"), ui::Cell{1, 0}};
  ui::OptionButton Option4{Frame1, "Option4", VTR_NOOP("Form12", "ОТО №"), ui::Cell{1, 1}};
  // drawField branches on S.Law straight after readLaw, so a number here that selects no variant
  // leaves kNoLaw and stops the picture with the bad-input message.
  ui::TextBox Text20{Frame1, "Text20",
                     "2",    ui::Cell{1, 2},
                     {},     VTR_NOOP("Form12", "номер варианта ОТО: 1, 2 или 3 (целое число)")};
  ui::CheckBox Check25{Frame1, "Check25", "+ V1=0", ui::Cell{1, 4}};

  // --- Results of the run: body 1, body 2, the pair
  // ------------------------------------------------
  ui::ResultBox Text13{results_, "Text13", "", ui::Cell{0, 0}, "X1"};
  ui::ResultBox Text50{results_, "Text50", "", ui::Cell{1, 0}, "Y1"};
  ui::ResultBox Text7{results_, "Text7", "", ui::Cell{2, 0}, "VX1"};
  ui::ResultBox Text52{results_, "Text52", "", ui::Cell{3, 0}, "VY1"};
  // With "+ A " checked, the field picture reads AX1 from this box and AX2, AY1, AY2 from Text37,
  // Text38, Text39, so these result boxes double as inputs. Each magnitude is the root of the sum
  // of squares; for example, AX1 = 3 and AY1 = 4 give A1 = 5.
  ui::ResultBox Text36{results_, "Text36", "", ui::Cell{4, 0}, "AX1"};
  ui::ResultBox Text38{results_, "Text38", "", ui::Cell{5, 0}, "AY1"};
  // drawField recaptions this label and Label17, Label22, Label23 and Label27. Below
  // kSchwarzschild they read FX21, FY21, Q1, Q2, Q31; from kSchwarzschild upward they read Ar2,
  // At2, Vr2, Vt2, Q3, because the boxes beside them then show other quantities.
  ui::Label Label16{results_, "Label16", "FX21", ui::Cell{6, 0}};
  // Under kSchwarzschild the picture fills this box with S.F(32) and Text23 with S.F(42), both cut
  // to P.RoundFactor.
  ui::ResultBox Text22{results_, "Text22", "", ui::Cell{6, 1}};
  ui::Label Label17{results_, "Label17", "FY21", ui::Cell{7, 0}};
  ui::ResultBox Text23{results_, "Text23", "", ui::Cell{7, 1}};
  // Zeroed at the start of the field picture together with fourteen other result boxes. The
  // picture never writes to it afterwards, so it stays 0, as do Text17, Text33 and Text35.
  ui::ResultBox Text21{results_, "Text21", "", ui::Cell{8, 0}, "F21"};

  ui::ResultBox Text14{results_, "Text14", "", ui::Cell{0, 2}, "X2"};
  ui::ResultBox Text51{results_, "Text51", "", ui::Cell{1, 2}, "Y2"};
  ui::ResultBox Text8{results_, "Text8", "", ui::Cell{2, 2}, "VX2"};
  ui::ResultBox Text53{results_, "Text53", "", ui::Cell{3, 2}, "VY2"};
  ui::ResultBox Text37{results_, "Text37", "", ui::Cell{4, 2}, "AX2"};
  ui::ResultBox Text39{results_, "Text39", "", ui::Cell{5, 2}, "AY2"};
  ui::ResultBox Text25{results_, "Text25", "", ui::Cell{6, 2}, "FX12"};
  ui::ResultBox Text26{results_, "Text26", "", ui::Cell{7, 2}, "FY12"};
  ui::ResultBox Text24{results_, "Text24", "", ui::Cell{8, 2}, "F12"};

  ui::ResultBox Text17{results_, "Text17", "", ui::Cell{0, 4}, VTR_NOOP("Form12", " T, с")};
  // The picture writes S.R(12) here for each direction, so the box ends with the last direction's
  // value.
  ui::ResultBox Text11{results_, "Text11", "", ui::Cell{1, 4}, "R12"};
  // Reads "R21" without "Rg". With "Rg" it reads "Rsh", and Text18 then holds S.R(22) cut to
  // P.RoundFactor.
  ui::Label Label29{results_, "Label29", "R21", ui::Cell{2, 4}};
  ui::ResultBox Text18{results_, "Text18", "", ui::Cell{2, 5}};
  // The picture writes P.T1 here for each direction; Text33 beside it is only zeroed.
  ui::ResultBox Text32{results_, "Text32", "", ui::Cell{3, 4}, "T1"};
  ui::ResultBox Text33{results_, "Text33", "", ui::Cell{4, 4}, "T2"};
  ui::Label Label22{results_, "Label22", "Q1", ui::Cell{5, 4}};
  // The picture writes S.Q1 times P.RadToDeg here, but under kSchwarzschild overwrites it with
  // V(32). Text34 receives S.Q12 in degrees the same way.
  ui::ResultBox Text29{results_, "Text29", "", ui::Cell{5, 5}};
  ui::Label Label23{results_, "Label23", "Q2", ui::Cell{6, 4}};
  ui::ResultBox Text30{results_, "Text30", "", ui::Cell{6, 5}};
  ui::Label Label27{results_, "Label27", "Q31", ui::Cell{7, 4}};
  ui::ResultBox Text34{results_, "Text34", "", ui::Cell{7, 5}};
  ui::ResultBox Text35{results_, "Text35", "", ui::Cell{8, 4}, "Q32"};

  // --- Running the experiment --------------------------------------------------------------------
  ui::Button Command7{buttons_, "Command7", VTR_NOOP("Form12", "Задать исходные данные"),
                      ui::Cell{0, 0, 1, 2}};
  ui::Button Command1{buttons_, "Command1", VTR_NOOP("Form12", "Начать эксперимент"),
                      ui::Cell{0, 2}};
  ui::Button Command2{buttons_, "Command2", VTR_NOOP("Form12", "Остановить"), ui::Cell{0, 3}};
  ui::Button Command3{buttons_, "Command3", VTR_NOOP("Form12", "Продолжить"), ui::Cell{0, 4}};
  ui::Button Command4{buttons_, "Command4", VTR_NOOP("Form12", "сделать NC0 шагов="),
                      ui::Cell{1, 0}};
  ui::TextBox Text10{
      buttons_,
      "Text10",
      "100",
      ui::Cell{1, 1},
      {},
      VTR_NOOP("Form12", "NC0 — вывод результатов через столько шагов решения (целое число)")};
  ui::Button Command5{buttons_, "Command5", VTR_NOOP("Form12", "Очистить рисунок"), ui::Cell{1, 2}};
  ui::Button Command16{buttons_, "Command16", VTR_NOOP("Form12", "Закрыть форму"),
                       ui::Cell{1, 3, 1, 2}};

  // --- The model and its integration
  // --------------------------------------------------------------
  ui::Frame Frame6{model_, "Frame6", VTR_NOOP("Form12", "поле от m3"), ui::Cell{0, 0, 2, 1}};
  ui::OptionButton Option17{Frame6, "Option17", VTR_NOOP("Form12", "плоское"), ui::Cell{0, 0},
                            true};
  ui::OptionButton Option18{Frame6, "Option18", VTR_NOOP("Form12", "сфера"), ui::Cell{0, 1}};
  ui::CheckBox Check7{model_, "Check7", "m= f (V)", ui::Cell{0, 1}};
  ui::CheckBox Check37{model_, "Check37", VTR_NOOP("Form12", "+ заряды"), ui::Cell{0, 2}};
  ui::CheckBox Check27{model_, "Check27", "T= f(V)", ui::Cell{0, 3}};
  ui::CheckBox Check9{model_, "Check9", VTR_NOOP("Form12", "+ остановить после NC0 шагов"),
                      ui::Cell{1, 1, 1, 3}};
  // The default uses a comma as the decimal separator, as do the defaults of Text19 and Text62.
  ui::TextBox Text9{model_,
                    "Text9",
                    "0,001",
                    ui::Cell{2, 0},
                    VTR_NOOP("Form12", " шаг решения уравнений, с"),
                    VTR_NOOP("Form12", "dt — шаг решения уравнений, с")};
  ui::TextBox Text15{
      model_,
      "Text15",
      "10",
      ui::Cell{2, 2},
      VTR_NOOP("Form12", "итераций"),
      VTR_NOOP("Form12", "Niter — число итераций расчета запаздывания (целое число)")};
  ui::CheckBox Check22{model_, "Check22",
                       VTR_NOOP("Form12", "для DX2 брать средние за N шагов ускорения А и делать"),
                       ui::Cell{3, 0, 1, 4}};
  ui::CheckBox Check17{
      model_, "Check17",
      VTR_NOOP("Form12", "для Лиенара-Вихерта и запаздывающие ускорения А за N шагов ="),
      ui::Cell{4, 0, 1, 3}};
  ui::TextBox Text31{
      model_, "Text31",
      "100",  ui::Cell{4, 3},
      {},     VTR_NOOP("Form12", "N — за сколько шагов усреднять ускорения (число шагов)")};
  ui::CheckBox Check4{model_, "Check4",
                      VTR_NOOP("Form12", "+ равномерное движение масс по направляющим"),
                      ui::Cell{5, 0, 1, 4}};

  // --- Initial data ------------------------------------------------------------------------------
  ui::CheckBox Check12{setup_, "Check12", VTR_NOOP("Form12", "круговое движение с R2"),
                       ui::Cell{0, 0}};
  ui::TextBox Text27{
      setup_, "Text27",
      "50",   ui::Cell{0, 1},
      {},     VTR_NOOP("Form12", "R2 — радиус круговой орбиты тела 2 вокруг центра масс, м")};
  ui::Frame Frame3{setup_, "Frame3", VTR_NOOP("Form12", "если круговое движение"),
                   ui::Cell{0, 2, 2, 1}};
  ui::OptionButton Option14{Frame3, "Option14", "VX1=VX2=0", ui::Cell{0, 0, 1, 2}, true};
  ui::OptionButton Option19{Frame3, "Option19", "VY1=VY2=0", ui::Cell{0, 2, 1, 2}};
  ui::TextBox Text43{
      Frame3, "Text43",
      "1",    ui::Cell{1, 0},
      "kV1",  VTR_NOOP("Form12", "kV1 — множитель круговой скорости тела 1 (безразмерный)")};
  ui::TextBox Text44{
      Frame3, "Text44",
      "1",    ui::Cell{1, 2},
      "kV2",  VTR_NOOP("Form12", "kV2 — множитель круговой скорости тела 2 (безразмерный)")};
  ui::CheckBox Check26{setup_, "Check26",
                       VTR_NOOP("Form12", "+ преобразовать данные к реальным значениям Vs и K"),
                       ui::Cell{2, 0, 1, 3}};

  // --- The moving frame ------------------------------------------------------------------------
  ui::CheckBox Check3{
      frame_, "Check3",
      VTR_NOOP("Form12",
               "+ преобразовать координаты и скорости для наблюдения их из ИСО при VXiso="),
      ui::Cell{0, 0, 1, 3}};
  ui::TextBox Text28{frame_, "Text28",
                     "0",    ui::Cell{1, 0},
                     {},     VTR_NOOP("Form12", "VXiso — скорость ИСО по оси x, м/с")};
  ui::CheckBox Check13{frame_, "Check13", "+ VX3iso= VX3aso - VXiso", ui::Cell{1, 1, 1, 2}};
  ui::Frame Frame2{frame_, "Frame2", VTR_NOOP("Form12", "преобразования"), ui::Cell{2, 0}};
  ui::OptionButton Option5{Frame2, "Option5", VTR_NOOP("Form12", "Галилея"), ui::Cell{0, 0}, true};
  ui::OptionButton Option6{Frame2, "Option6", VTR_NOOP("Form12", "Лоренца"), ui::Cell{1, 0}};
  ui::Frame Frame4{frame_, "Frame4", VTR_NOOP("Form12", "согласовать в СТО время по"),
                   ui::Cell{2, 1}};
  ui::OptionButton Option9{Frame4, "Option9", "T1", ui::Cell{0, 0}};
  ui::OptionButton Option10{Frame4, "Option10", "T2", ui::Cell{0, 1}, true};
  ui::OptionButton Option11{Frame4, "Option11", "T=0", ui::Cell{1, 0}};
  ui::OptionButton Option12{Frame4, "Option12", VTR_NOOP("Form12", "нет"), ui::Cell{1, 1}};
  ui::CheckBox Check36{Frame4, "Check36", "+", ui::Cell{1, 2}};
  ui::CheckBox Check23{linear_, "Check23", VTR_NOOP("Form12", "или по F= R *"), ui::Cell{0, 0}};
  ui::TextBox Text19{
      linear_,
      "Text19",
      "0,000047",
      ui::Cell{0, 1},
      {},
      VTR_NOOP("Form12",
               "коэффициент силы, пропорциональной расстоянию (F = R * коэффициент), Н/м")};
  ui::Button Command6{frame_, "Command6",
                      VTR_NOOP("Form12", "Начать эксперимент в ИСО с данными заданными в АСО"),
                      ui::Cell{3, 0, 1, 3}};

  // --- Drawing and plots ---------------------------------------------------------------------
  ui::CheckBox Check5{drawing_, "Check5", VTR_NOOP("Form12", "+ траектории от m1 и m2"),
                      ui::Cell{0, 0}, true};
  ui::CheckBox Check11{drawing_, "Check11", VTR_NOOP("Form12", "+ следы от масс"), ui::Cell{0, 1}};
  ui::CheckBox Check24{drawing_, "Check24", VTR_NOOP("Form12", "+ F12 и F21"), ui::Cell{0, 2}};
  ui::CheckBox Check21{drawing_, "Check21", VTR_NOOP("Form12", "+ рисовать m2 относительно m1"),
                       ui::Cell{1, 0}};
  ui::CheckBox Check35{drawing_, "Check35", VTR_NOOP("Form12", "+ от m3"), ui::Cell{1, 1}};
  // With "Rg" checked, the picture draws two circles about body 1 of radius Rsh and 3 * Rsh, each
  // divided by P.ML. With Rsh = 2 m and ML = 1, the radii are 2 and 6 grid units.
  ui::CheckBox Check6{drawing_, "Check6", "Rg", ui::Cell{1, 2}};
  ui::CheckBox Check29{points_, "Check29", VTR_NOOP("Form12", "цвет точек №"), ui::Cell{0, 0}};
  ui::TextBox Text82{points_,
                     "Text82",
                     "2",
                     ui::Cell{0, 1},
                     {},
                     VTR_NOOP("Form12",
                              "номер цвета точек: 0 белый, 2 синий, 3 красный, 4 сиреневый, "
                              "5 оливковый, другие черный (целое число)")};
  ui::TextBox Text62{points_,
                     "Text62",
                     "0,02",
                     ui::Cell{0, 2},
                     VTR_NOOP("Form12", "диаметр точек "),
                     VTR_NOOP("Form12", "размер рисуемых точек, см рисунка")};
  ui::CheckBox Check14{plots_, "Check14", "X, Y", ui::Cell{0, 0}};
  ui::CheckBox Check15{plots_, "Check15", "VX", ui::Cell{0, 1}};
  ui::CheckBox Check30{plots_, "Check30", "VY", ui::Cell{0, 2}};
  ui::CheckBox Check16{plots_, "Check16", "AX", ui::Cell{0, 3}};
  ui::CheckBox Check28{plots_, "Check28", "AY", ui::Cell{0, 4}};
  ui::CheckBox Check31{plots_, "Check31", "F12", ui::Cell{0, 5}};
  ui::CheckBox Check32{plots_, "Check32", "F21", ui::Cell{0, 6}};
  ui::CheckBox Check2{plots_, "Check2", "R", ui::Cell{0, 7}};

  // --- Reference tests and the field picture
  // ------------------------------------------------------
  ui::Frame Frame5{tests_, "Frame5", "", ui::Cell{0, 0, 2, 1}};
  ui::OptionButton Option8{Frame5, "Option8", VTR_NOOP("Form12", "В1913+16"), ui::Cell{0, 0}, true};
  ui::OptionButton Option13{Frame5, "Option13", VTR_NOOP("Form12", "Меркурий"), ui::Cell{0, 1}};
  ui::OptionButton Option15{Frame5, "Option15", VTR_NOOP("Form12", "луч"), ui::Cell{1, 0}};
  ui::OptionButton Option20{Frame5, "Option20", VTR_NOOP("Form12", "гр. маневр"), ui::Cell{1, 1}};
  ui::TextBox Text42{
      tests_,
      "Text42",
      "1",
      ui::Cell{0, 1},
      "L=Rsol *",
      VTR_NOOP("Form12", "L — расстояние луча от Солнца в радиусах Солнца (целое число)")};
  // The field picture sets S.Analysis to 1 from this box. Then, under kPostNewton1 or
  // kPostNewton2, each direction calls writeComparison, which does nothing unless a window named
  // "Form3" is found.
  ui::CheckBox Check33{tests_, "Check33", VTR_NOOP("Form12", "+ анализ "), ui::Cell{0, 3}};
  ui::Button Command10{tests_, "Command10", VTR_NOOP("Form12", "Выполнить тест"),
                       ui::Cell{1, 1, 1, 3}};
  ui::Frame Frame8{extras_, "Frame8",
                   VTR_NOOP("Form12", "параметры орбиты m2 определять относительно"),
                   ui::Cell{1, 0}};
  ui::OptionButton Option26{Frame8, "Option26", VTR_NOOP("Form12", "ЦМ системы"), ui::Cell{0, 0},
                            true};
  ui::OptionButton Option27{Frame8, "Option27", "m1", ui::Cell{0, 1}};
  ui::CheckBox Check10{Frame8, "Check10", VTR_NOOP("Form12", "+ новая точка отсчета"),
                       ui::Cell{0, 2}};
  ui::Button Command8{extras_, "Command8",
                      VTR_NOOP("Form12", "Нарисовать ежик напряженности от воздействия m1 на m2"),
                      ui::Cell{2, 0}};
  // The radius handed to placeForField, which places both bodies for the picture. The resulting
  // positions are written back into X1, Y1, X2 and Y2.
  ui::TextBox Text41{field_,
                     "Text41",
                     "50",
                     ui::Cell{0, 0},
                     VTR_NOOP("Form12", "для R="),
                     VTR_NOOP("Form12", "R — радиус окружности для ежика напряженности, м")};
  // When unchecked, drawField flushes the display after each direction and asks whether to
  // continue. Declining ends the picture there and leaves the needles already drawn.
  ui::CheckBox Check20{field_, "Check20", "+ Auto", ui::Cell{0, 2}, true};
  // When checked, the canvas is cleared and the mechanics grid redrawn before the picture; when
  // unchecked, the new needles are laid over what is already there.
  ui::CheckBox Check19{field_, "Check19", VTR_NOOP("Form12", "+ очистить диаграмму"),
                       ui::Cell{0, 3}, true};
  // Reads the four acceleration result boxes into S after S.clearAccelerations(); when unchecked,
  // S keeps only what that call leaves.
  ui::CheckBox Check18{field_, "Check18", "+ A ", ui::Cell{0, 4}};

 private:
  // Only forward-declared here; run_ holds it through a pointer, so the header needs no more of
  // it.
  class Run;

  void makeRun();
  void layOut();
  // The options the step reads, kept in step with their controls.
  void readOptions();
  // drawField calls this after setting S.Analysis and then branches on S.Law at once, refusing
  // kNoLaw and choosing the label set by comparison with kSchwarzschild.
  void readLaw();
  void readBodies();
  void setInitialData();
  // Converts the model to real values and prints the conversion's lines; R2 is read from its
  // box unless the circular set-up has just set it.
  void convertModel(bool radiusFromBox);

  // --- Reference tests and the comparison of the post-Newtonian laws ---------------------------
  ReferenceTest selectedTest() const;
  void runTest();
  // The scenario with the run's inputs (a box that is no number fails here) ...
  void setUpTest(ReferenceTest t);
  // ... and what comes before the motion; false when the law is refused for the test.
  bool prepareTest(ReferenceTest t);
  // "+ анализ " opens the comparison window or closes it.
  void toggleComparison();
  // The comparison window shows the shares of a run of law 6 or 7 that computes them.
  void showComparison();

  // --- Running ----------------------------------------------------------------------------------
  void readModel();
  void readRunInputs();
  bool prepareStart();
  // The captions of the result boxes that follow the law (polar ones under the Schwarzschild law).
  void captionResults(bool polar);
  // What "Продолжить" reads.
  void readContinueInputs();
  void runExperiment();
  void outputCycle();
  void showResults();
  ObservationOptions observationOptions() const;
  DrawOptions drawOptions() const;
  // What comes before the motion in the runs: body 3's flat field drawn, its forces cleared,
  // the axes through the model origin.
  void prepareBody3AndAxes();

  // --- The experiment in the moving frame (forces/form12_frame.cpp) ---------------------------
  void startInMovingFrame();
  // The law and the refusals; false when the run is refused.
  bool chooseMovingFrameLaw();
  void readMovingFrameInputs();
  void prepareMovingFrame();

  // --- The field picture (forces/form12_field.cpp) ---------------------------------------------
  void drawFieldPicture();
  // False when the picture is refused.
  bool readFieldInputs();
  // For each of kFieldDirections directions, it places body 2 with bodyTwoAt and computes the
  // force with fieldOnBodyTwo. It draws S.FX(12), S.FY(12) divided by P.MF as a needle from body
  // 2, and the opposite vector from a point kSecondPicture grid units right of body 1; positions
  // are divided by P.ML. With body 1 at X = 100 m and ML = 10, body 1 is drawn at 10 and the
  // opposite vectors meet at 35. S.Guides is set to 1 first.
  void drawField();
  // The shares of the post-Newtonian terms into the comparison window, if it is open.
  void writeComparison();

  MotionFlags motion_;
  LoopFlags loopFlags_;
  AnalysisOptions analysis_;
  // Built from P, motion_ and loopFlags_. Both flags are declared above it so that they are
  // constructed before loop_ receives them.
  Loop loop_{P, motion_, loopFlags_};
  std::unique_ptr<Run> run_;
  std::unique_ptr<app::RunControl> runControl_;
  // The model holds the conversion to real values of the last "Задать исходные данные", which
  // a start with "+ преобразовать данные ..." runs as it stands.
  bool converted_ = false;
};

}  // namespace forces
