/*
 * Declares the Doppler window for a source of oscillating strength: its boxes and buttons in six
 * stacked panels, the model it runs, and the Display that shows the run. The constructor wires the
 * public controls' clicks and toggles to the private handlers. Those handlers read the boxes into
 * P and model_, run the model, and write the results back into the result boxes and the drawing
 * area. model_ is built from P and display_ refers back to the form, and the form owns both.
 */
#pragma once

#include <memory>

#include "core/tr.h"
#include "doppler/potential_model.h"
#include "ui/app.h"
#include "ui/form.h"
#include "ui/panel.h"

namespace doppler {

// Only pointers to the report window appear in this header.
class Form4;

// The Doppler effect for variable potentials: a receiver and a source of oscillating strength
// in uniform motion, the received periods detected from the maxima of the field, compared with
// the classical and relativistic formulas, reported in the report window and plotted against
// the angle of view on the main window's drawing area.
class Form9 : public ui::Form {
 public:
  explicit Form9(ui::App& app);
  // Defined where Display is a complete type, as the deleter of std::unique_ptr<Display> requires.
  ~Form9() override;
  void load() override;

  // Gives outside code the model together with the records of the last run.
  PotentialModel& model() { return model_; }

 private:
  // Groups, top to bottom: the bodies and the source, the law and the retardation, the clock
  // factors and the run options, the run buttons, the results, the graph buttons.
  ui::Panel data_{*this, ui::Cell{0, 0}};
  // Each panel takes the next row of the form, in the order of the group comment.
  ui::Panel laws_{*this, ui::Cell{1, 0}};
  ui::Panel options_{*this, ui::Cell{2, 0}};
  ui::Panel buttons_{*this, ui::Cell{3, 0}};
  ui::Panel results_{*this, ui::Cell{4, 0}};
  ui::Panel graph_{*this, ui::Cell{5, 0}};

 public:
  // --- The receiver (1) and the source (2) ------------------------------------------------------
  ui::TextBox Text1{data_,          "Text1", "150",
                    ui::Cell{0, 0}, "X1",    VTR_NOOP("Form9", "X1: координата x приемника, м")};
  ui::TextBox Text5{data_,          "Text5", "50",
                    ui::Cell{0, 2}, "Y1",    VTR_NOOP("Form9", "Y1: координата y приемника, м")};
  ui::TextBox Text3{data_, "Text3",
                    "6",   ui::Cell{0, 4},
                    "VX1", VTR_NOOP("Form9", "VX1: скорость приемника по x, м/с")};
  ui::TextBox Text7{data_, "Text7",
                    "0",   ui::Cell{0, 6},
                    "VY1", VTR_NOOP("Form9", "VY1: скорость приемника по y, м/с")};
  // By default the source starts at the origin and the receiver at (150, 50).
  ui::TextBox Text2{data_,          "Text2", "0",
                    ui::Cell{1, 0}, "X2",    VTR_NOOP("Form9", "X2: координата x источника, м")};
  ui::TextBox Text6{data_,          "Text6", "0",
                    ui::Cell{1, 2}, "Y2",    VTR_NOOP("Form9", "Y2: координата y источника, м")};
  // By default the source moves at 12 and the receiver at 6 along x.
  ui::TextBox Text4{data_, "Text4",
                    "12",  ui::Cell{1, 4},
                    "VX2", VTR_NOOP("Form9", "VX2: скорость источника по x, м/с")};
  ui::TextBox Text8{data_, "Text8",
                    "0",   ui::Cell{1, 6},
                    "VY2", VTR_NOOP("Form9", "VY2: скорость источника по y, м/с")};
  ui::TextBox Text11{
      data_, "Text11",
      "100", ui::Cell{2, 0},
      "K",   VTR_NOOP("Form9", "K: постоянная взаимодействия, Н·м²/кг² (для зарядов Н·м²/Кл²)")};
  ui::TextBox Text12{data_, "Text12",
                     "1",   ui::Cell{2, 2},
                     "m1",  VTR_NOOP("Form9", "m1: масса (или заряд) приемника, кг (Кл)")};
  // Read into model_.m20; outputCycle divides m2 by it to place the strength curves.
  ui::TextBox Text18{data_, "Text18",
                     "2",   ui::Cell{2, 4},
                     "m20", VTR_NOOP("Form9", "m20: средняя масса (или заряд) источника, кг (Кл)")};
  ui::TextBox Text19{
      data_, "Text19",
      "2",   ui::Cell{2, 6},
      "dm2", VTR_NOOP("Form9", "dm2: амплитуда колебаний массы (заряда) источника, кг (Кл)")};
  // Read into model_.v0 by Start only.
  ui::TextBox Text22{data_,
                     "Text22",
                     "0,5",
                     ui::Cell{3, 0},
                     VTR_NOOP("Form9", "v0, 1/с ="),
                     VTR_NOOP("Form9", "v0: частота колебаний источника, 1/с")};
  // Read into P.dt by Start only.
  ui::TextBox Text9{data_,
                    "Text9",
                    "1E-4",
                    ui::Cell{3, 2},
                    VTR_NOOP("Form9", "шаг решения, с"),
                    VTR_NOOP("Form9", "dt: шаг решения, с")};
  // Read with count() by both Start and Continue; it is the only input Continue reads.
  ui::TextBox Text10{data_,
                     "Text10",
                     "20",
                     ui::Cell{3, 4},
                     VTR_NOOP("Form9", "NC0, шт"),
                     VTR_NOOP("Form9", "NC0: число шагов между выводами на рисунок, шт")};

  // --- The law of the field and its retardation ------------------------------------------------
  ui::Frame Frame3{laws_, "Frame3", VTR_NOOP("Form9", "потенциалы"), ui::Cell{0, 0, 2, 1}};
  // Checked by default. It gives Newton's law in prepareRun and the classical curve in
  // plotCalculated.
  ui::OptionButton Option5{Frame3, "Option5", VTR_NOOP("Form9", "Ньютона (Кулона)"), ui::Cell{0, 0},
                           true};
  ui::OptionButton Option6{Frame3, "Option6", VTR_NOOP("Form9", "Лиенара-Вихерта"), ui::Cell{1, 0}};
  // With this law Start refuses to run when VY2 is not zero.
  ui::OptionButton Option7{Frame3, "Option7", VTR_NOOP("Form9", "Лоренца"), ui::Cell{2, 0}};
  ui::OptionButton Option8{Frame3, "Option8", VTR_NOOP("Form9", "ОТО1"), ui::Cell{0, 1}};
  ui::OptionButton Option1{Frame3, "Option1", VTR_NOOP("Form9", "OTO2"), ui::Cell{1, 1}};
  // Passed to model_.start and copied into options.realRetardation. prepareRun unchecks it for the
  // Liénard-Wiechert law.
  ui::CheckBox Check3{
      laws_, "Check3",
      VTR_NOOP("Form9", "+ учесть реальное запаздывание потенциалов по координатам"),
      ui::Cell{0, 1}};
  ui::Frame Frame1{laws_, "Frame1", VTR_NOOP("Form9", "   при этом использовать потенциалы"),
                   ui::Cell{1, 1}};
  // Copied into options.fromSource. Option3, checked by default, is its alternative in Frame1.
  ui::OptionButton Option2{Frame1, "Option2", VTR_NOOP("Form9", "запаздывающие от m2"),
                           ui::Cell{0, 0}};
  ui::OptionButton Option3{Frame1, "Option3", VTR_NOOP("Form9", "запаздывающие к m1"),
                           ui::Cell{0, 1}, true};

  // --- Clock factors and the run ----------------------------------------------------------------
  ui::CheckBox Check8{options_, "Check8", "+ kT1", ui::Cell{0, 0}};
  // Filled by prepareRun from model_.kT1 after the model starts; Check8 and Check9 are passed to
  // the start.
  ui::ResultBox Text27{
      options_, "Text27",
      "",       ui::Cell{0, 1},
      {},       VTR_NOOP("Form9", "kT1 = √(1 − (V1/Vs)²): множитель времени приема")};
  ui::CheckBox Check9{options_, "Check9", "+kT2", ui::Cell{0, 2}};
  ui::ResultBox Text33{
      options_, "Text33",
      "",       ui::Cell{0, 3},
      {},       VTR_NOOP("Form9", "kT2 = √(1 − (V2/Vs)²): расчетные частоты берут v0/kT2")};
  // Copied into options.autoRun. When it is off, plotObserved asks before each point.
  ui::CheckBox Check1{options_, "Check1", "Auto", ui::Cell{0, 4}, true};
  // Controls all of outputCycle and the signal-path lines of showBoundary.
  ui::CheckBox Check6{options_, "Check6", VTR_NOOP("Form9", "+ анимация"), ui::Cell{0, 5}, true};
  // When checked, outputCycle also plots the strength above the axis at the current time.
  ui::CheckBox Check4{options_, "Check4", "+ sin", ui::Cell{0, 6}};
  // Clicking opens or closes the report window; the run writes to it only while the box is
  // checked.
  ui::CheckBox Check5{options_, "Check5", VTR_NOOP("Form9", "+ отчет"), ui::Cell{0, 7}};

  // --- Running -----------------------------------------------------------------------------------
  ui::Button Command9{buttons_, "Command9", VTR_NOOP("Form9", "Начать эксперимент"),
                      ui::Cell{0, 0}};
  // Only sets P.StopFlag to 1.
  ui::Button Command2{buttons_, "Command2", VTR_NOOP("Form9", "Остановить"), ui::Cell{0, 1}};
  // Resumes with only the step count read again.
  ui::Button Command3{buttons_, "Command3", VTR_NOOP("Form9", "Продолжить"), ui::Cell{0, 2}};
  // Clears the drawing and redraws the grid from the current scales.
  ui::Button Command5{buttons_, "Command5", VTR_NOOP("Form9", "Очистить рисунок"), ui::Cell{0, 3}};
  ui::Button Command16{buttons_, "Command16", VTR_NOOP("Form9", "Закрыть форму"), ui::Cell{0, 4}};

  // --- Results: time and field, the period's start (source) and reception (receiver), the
  // angles at its start and end, the frequencies -----------------------------------------------
  ui::ResultBox Text17{results_,
                       "Text17",
                       "",
                       ui::Cell{0, 0},
                       VTR_NOOP("Form9", " T, с"),
                       VTR_NOOP("Form9", "T: время, с")};
  // Its caption writes the seconds with a Latin c.
  ui::ResultBox Text21{results_,
                       "Text21",
                       "",
                       ui::Cell{0, 2},
                       VTR_NOOP("Form9", "T2, c"),
                       VTR_NOOP("Form9", "T2: время запаздывания потенциала, с")};
  ui::ResultBox Text23{
      results_,
      "Text23",
      "",
      ui::Cell{0, 4},
      VTR_NOOP("Form9", "E, едениц"),
      VTR_NOOP("Form9", "E: напряженность поля источника у приемника, Н на единицу m1")};
  // Shows i − 1 during a run, and k while plotObserved is asking.
  ui::ResultBox Text20{results_,
                       "Text20",
                       "",
                       ui::Cell{0, 6},
                       VTR_NOOP("Form9", "№ периода"),
                       VTR_NOOP("Form9", "номер законченного периода")};
  ui::ResultBox Text29{
      results_, "Text29",
      "",       ui::Cell{1, 0},
      "Xn2",    VTR_NOOP("Form9", "Xn2: координата x источника в начале периода, м")};
  ui::ResultBox Text31{
      results_, "Text31",
      "",       ui::Cell{1, 2},
      "Yn2",    VTR_NOOP("Form9", "Yn2: координата y источника в начале периода, м")};
  ui::ResultBox Text15{
      results_,       "Text15", "",
      ui::Cell{1, 4}, "Tn2",    VTR_NOOP("Form9", "Tn2: время передачи сигнала начала периода, с")};
  ui::ResultBox Text13{results_, "Text13",
                       "",       ui::Cell{1, 6},
                       "QV1",    VTR_NOOP("Form9", "QV1: направление скорости приемника, град")};
  ui::ResultBox Text28{
      results_, "Text28",
      "",       ui::Cell{2, 0},
      "Xk1",    VTR_NOOP("Form9", "Xk1: координата x приемника при приеме сигнала, м")};
  ui::ResultBox Text30{
      results_, "Text30",
      "",       ui::Cell{2, 2},
      "Yk1",    VTR_NOOP("Form9", "Yk1: координата y приемника при приеме сигнала, м")};
  ui::ResultBox Text16{results_, "Text16",
                       "",       ui::Cell{2, 4},
                       "Tk1",    VTR_NOOP("Form9", "Tk1: время приема сигнала начала периода, с")};
  ui::ResultBox Text14{results_, "Text14",
                       "",       ui::Cell{2, 6},
                       "QV2",    VTR_NOOP("Form9", "QV2: направление скорости источника, град")};
  // plotObserved writes the observed point's angle of view here and in Text36.
  ui::ResultBox Text26{results_, "Text26",
                       "",       ui::Cell{3, 0},
                       "Qn3",    VTR_NOOP("Form9", "Qn3: угол луча зрения в начале периода, град")};
  ui::ResultBox Text39{
      results_,
      "Text39",
      "",
      ui::Cell{3, 2},
      "Qn1",
      VTR_NOOP("Form9", "Qn1: угол скорости приемника к лучу зрения в начале периода, град")};
  ui::ResultBox Text41{
      results_,
      "Text41",
      "",
      ui::Cell{3, 4},
      "Qn2",
      VTR_NOOP("Form9", "Qn2: угол скорости источника к лучу зрения в начале периода, град")};
  ui::ResultBox Text36{results_, "Text36",
                       "",       ui::Cell{4, 0},
                       "Qk3",    VTR_NOOP("Form9", "Qk3: угол луча зрения в конце периода, град")};
  ui::ResultBox Text40{
      results_,
      "Text40",
      "",
      ui::Cell{4, 2},
      "Qk1",
      VTR_NOOP("Form9", "Qk1: угол скорости приемника к лучу зрения в конце периода, град")};
  ui::ResultBox Text42{
      results_,
      "Text42",
      "",
      ui::Cell{4, 4},
      "Qk2",
      VTR_NOOP("Form9", "Qk2: угол скорости источника к лучу зрения в конце периода, град")};
  ui::ResultBox Text37{results_, "Text37",
                       "",       ui::Cell{5, 0},
                       "vn",     VTR_NOOP("Form9", "vn: расчетная частота в начале периода, 1/с")};
  ui::ResultBox Text38{results_, "Text38",
                       "",       ui::Cell{5, 2},
                       "vk",     VTR_NOOP("Form9", "vk: расчетная частота в конце периода, 1/с")};
  ui::ResultBox Text44{results_,
                       "Text44",
                       "",
                       ui::Cell{5, 4},
                       "vsr= (vn+vk)/2",
                       VTR_NOOP("Form9", "vsr: средняя расчетная частота периода, 1/с")};
  // plotObserved writes the observed point's ratio here while it is asking.
  ui::ResultBox Text24{
      results_,       "Text24",        "",
      ui::Cell{5, 6}, "v=1/(Tk1-Tn1)", VTR_NOOP("Form9", "v: наблюдаемая частота периода, 1/с")};

  // --- The graph of the frequency against the angle of view -----------------------------------
  ui::Button Command7{graph_, "Command7",
                      VTR_NOOP("Form9", "Вывести на график полученные экспериментальные точки"),
                      ui::Cell{0, 0}};
  ui::Button Command18{graph_, "Command18", VTR_NOOP("Form9", "Расчетные точки"), ui::Cell{0, 1}};
  // Redraws the drawing area as an empty frequency-against-angle grid.
  ui::Button Command14{graph_, "Command14", VTR_NOOP("Form9", "Очистить график"), ui::Cell{0, 2}};

 private:
  // The run's view of this form; it writes the result boxes and reads model_.
  class Display;
  friend class Display;

  // Copies the option boxes into model_.options.
  void syncOptions();
  void readScales();
  void clearPicture();

  void startExperiment();
  void readInputs();
  void prepareRun();
  void continueExperiment();
  // Runs the loop; true when it ended without a failure.
  bool runExperiment();
  void writeReportBody();
  // The report window when the report is asked for (opened again if it was closed).
  Form4* reportWindow();
  void toggleReport();

  void drawEmptyGraph();
  void plotObserved();
  void plotCalculated();

  // Built from P, which is inherited from ui::Form and so is initialised before any member.
  PotentialModel model_{P};
  // Created in the constructor's initialiser list and destroyed with the form.
  std::unique_ptr<Display> display_;
};

}  // namespace doppler
