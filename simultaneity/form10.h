#pragma once

#include <optional>

#include "core/tr.h"
#include "simultaneity/rod.h"
#include "ui/app.h"
#include "ui/form.h"

namespace simultaneity {

// The relativity-of-simultaneity window: a rod whose two ends emit light at the same moment,
// an observer on the x axis, the arrival times under three theories, and the shift of one
// emission that makes both signals arrive together.
class Form10 : public ui::Form {
 public:
  explicit Form10(ui::App& app);
  void load() override;

  // The rod: end 1 on the upper row, end 2 on the lower; inputs left, results right.
  ui::TextBox Text1{*this, "Text1",
                    "100", ui::Cell{0, 0},
                    "X1",  VTR_NOOP("Form10", "X1 — координата x конца 1 стержня в АСО, м")};
  ui::TextBox Text3{*this, "Text3",
                    "0",   ui::Cell{0, 2},
                    "Y1",  VTR_NOOP("Form10", "Y1 — координата y конца 1 стержня, м")};
  ui::TextBox Text10{
      *this, "Text10",
      "0",   ui::Cell{0, 4},
      "VX1", VTR_NOOP("Form10", "VX1 — скорость конца 1 стержня по оси x в АСО, м/с")};
  ui::ResultBox Text39{*this, "Text39", "", ui::Cell{0, 6}, "X1iso"};
  ui::ResultBox Text18{*this, "Text18", "", ui::Cell{0, 8}, "VX1iso"};
  ui::ResultBox Text27{
      *this,
      "Text27",
      "",
      ui::Cell{0, 10},
      "T1",
      VTR_NOOP("Form10", "T1 — время сигнала от конца 1, с; его читает согласование времени")};

  ui::TextBox Text2{*this, "Text2",
                    "200", ui::Cell{1, 0},
                    "X2",  VTR_NOOP("Form10", "X2 — координата x конца 2 стержня в АСО, м")};
  ui::TextBox Text4{*this, "Text4",
                    "0",   ui::Cell{1, 2},
                    "Y2",  VTR_NOOP("Form10", "Y2 — координата y конца 2 стержня, м")};
  ui::TextBox Text17{
      *this, "Text17",
      "0",   ui::Cell{1, 4},
      "VX2", VTR_NOOP("Form10", "VX2 — скорость конца 2 стержня по оси x в АСО, м/с")};
  ui::ResultBox Text40{*this, "Text40", "", ui::Cell{1, 6}, "X2iso"};
  ui::ResultBox Text20{*this, "Text20", "", ui::Cell{1, 8}, "VX2iso"};
  ui::ResultBox Text28{
      *this,
      "Text28",
      "",
      ui::Cell{1, 10},
      "T2",
      VTR_NOOP("Form10", "T2 — время сигнала от конца 2, с; его читает согласование времени")};

  // The calculation, the frame's velocity right after the caption that asks for it, and the
  // observer.
  ui::Button Command13{
      *this, "Command13",
      VTR_NOOP("Form10", "Рассчитать время движения света или координатное время при VXiso="),
      ui::Cell{2, 0, 1, 5}};
  ui::TextBox Text9{
      *this, "Text9",
      "10",  ui::Cell{2, 5},
      {},    VTR_NOOP("Form10", "VXiso — скорость ИСО по оси x относительно АСО, м/с")};
  ui::TextBox Text6{*this, "Text6",
                    "150", ui::Cell{2, 9},
                    {},    VTR_NOOP("Form10", "Xn — координата x наблюдателя (его y = 0), м")};

  ui::Frame Frame1{*this, "Frame1", VTR_NOOP("Form10", "теория"), ui::Cell{3, 0, 1, 8}};
  ui::OptionButton Option5{Frame1, "Option5", VTR_NOOP("Form10", "Классика в ИСО"), ui::Cell{0, 0}};
  ui::OptionButton Option6{Frame1, "Option6", VTR_NOOP("Form10", "Классика в АСО"), ui::Cell{0, 1}};
  ui::OptionButton Option1{Frame1, "Option1", VTR_NOOP("Form10", "СТО"), ui::Cell{0, 2}, true};
  ui::CheckBox Check1{Frame1, "Check1", VTR_NOOP("Form10", "+ тест Vs"), ui::Cell{0, 3}};
  ui::ResultBox Text5{*this, "Text5", "", ui::Cell{3, 11}};

  // Where the observer receives each signal, the distances and the signal speeds.
  ui::ResultBox Text35{*this, "Text35", "", ui::Cell{4, 0}, "Xn1iso"};
  ui::ResultBox Text37{*this, "Text37", "", ui::Cell{4, 2}, "Xn1aso"};
  ui::ResultBox Text7{
      *this,
      "Text7",
      "",
      ui::Cell{4, 4},
      "X1-Xn1=",
      VTR_NOOP("Form10",
               "X1-Xn1 — расстояние конца 1 от наблюдателя, м; его читает согласование времени")};
  ui::ResultBox Text19{*this, "Text19", "", ui::Cell{4, 6}, "Vs1="};
  ui::ResultBox Text36{*this, "Text36", "", ui::Cell{5, 0}, "Xn2iso"};
  ui::ResultBox Text38{*this, "Text38", "", ui::Cell{5, 2}, "Xn2aso"};
  ui::ResultBox Text8{
      *this,
      "Text8",
      "",
      ui::Cell{5, 4},
      "X2-Xn2=",
      VTR_NOOP("Form10",
               "X2-Xn2 — расстояние конца 2 от наблюдателя, м; его читает согласование времени")};
  ui::ResultBox Text21{*this, "Text21", "", ui::Cell{5, 6}, "Vs2="};
  ui::ResultBox Text31{*this, "Text31", "", ui::Cell{6, 7}};

  // Matching the emissions.
  ui::Button Command1{*this, "Command1", VTR_NOOP("Form10", "Согласовать время"),
                      ui::Cell{7, 0, 1, 2}};
  ui::Frame Frame2{*this, "Frame2", VTR_NOOP("Form10", "по"), ui::Cell{7, 2, 1, 2}};
  ui::OptionButton Option8{Frame2, "Option8", "T1", ui::Cell{0, 0}, true};
  ui::OptionButton Option9{Frame2, "Option9", "T2", ui::Cell{0, 1}};
  ui::TextBox Text24{*this,
                     "Text24",
                     "100",
                     ui::Cell{7, 4},
                     VTR_NOOP("Form10", "к-во итераций"),
                     VTR_NOOP("Form10", "Количество итераций согласования времени (целое число)")};

  // Each end's row reads as its formulas: the shift, the moved end, minus the observer, the
  // distance, the travel time, plus the shift.
  ui::ResultBox Text22{*this, "Text22", "", ui::Cell{8, 0}, "dt1="};
  ui::ResultBox Text11{*this, "Text11", "", ui::Cell{8, 2}, "X1=X1+VX1*dt1"};
  ui::ResultBox Text15{*this, "Text15", "", ui::Cell{8, 4}, " - Xn1"};
  ui::ResultBox Text41{*this, "Text41", "", ui::Cell{8, 6}, " ="};
  ui::ResultBox Text25{*this, "Text25", "", ui::Cell{8, 8}, "R1/Vs="};
  ui::ResultBox Text13{*this, "Text13", "", ui::Cell{8, 10}, "+dt1="};
  ui::ResultBox Text23{*this, "Text23", "", ui::Cell{9, 0}, "dt2="};
  ui::ResultBox Text12{*this, "Text12", "", ui::Cell{9, 2}, "X2=X2+VX2*dt2"};
  ui::ResultBox Text16{*this, "Text16", "", ui::Cell{9, 4}, " - Xn2"};
  ui::ResultBox Text42{*this, "Text42", "", ui::Cell{9, 6}, " ="};
  ui::ResultBox Text26{*this, "Text26", "", ui::Cell{9, 8}, "R2/Vs="};
  ui::ResultBox Text14{*this, "Text14", "", ui::Cell{9, 10}, "+dt2="};

  ui::Button Command5{*this, "Command5", VTR_NOOP("Form10", "Очистить рисунок"),
                      ui::Cell{10, 6, 1, 2}};
  ui::Button Command16{*this, "Command16", VTR_NOOP("Form10", "Закрыть форму"),
                       ui::Cell{10, 8, 1, 2}};

 private:
  void calculate();
  void compute();
  void match();
  void clearPicture();

  Theory theory() const;
  // Writes v cut to six decimals, as the window shows its differences and times.
  void writeCut(ui::TextBox& box, double v);
  // The text "dX= ... T1= ... T2= ..." beside a rod, each value cut to two decimals.
  void writeRodText(double x, double y, double dX, double T1, double T2);

  Rod rod_;
  // What the last calculation left in the shared variables, once one has been made.
  std::optional<LeftForMatching> left_;
};

}  // namespace simultaneity
