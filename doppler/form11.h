/*
 * Declares the transforms window: its input boxes for a receiver and a source in the absolute
 * frame, the frame speed and data time, the option buttons that choose the Doppler formula,
 * retardation and time matching, and the result boxes that WindowDisplay fills. Members are built
 * in declaration order, panels and frames before the controls placed in them. Command1, or the
 * default-button key, reads the inputs and runs calculateTransforms; the other buttons open the
 * scheme window, redraw the grid or close the window.
 */
#pragma once

#include "core/tr.h"
#include "doppler/transforms.h"
#include "ui/app.h"
#include "ui/form.h"
#include "ui/panel.h"

namespace doppler {

// The transforms window: a receiver and a source given in the absolute frame, carried into
// a frame moving along x by the Galilean or the Lorentz transform, and the Doppler ratio of
// the signal between them, drawn over this window's grid.
class Form11 : public ui::Form {
 public:
  // Wires the four buttons and makes Command1 the default; the controls themselves come from the
  // initialisers below.
  explicit Form11(ui::App& app);
  // Sets the shorter pi in the shared Program, redraws the grid and writes fixed values into two
  // boxes of the main window.
  void load() override;

 private:
  // Groups, top to bottom: the data with the calculate button, the window's other buttons,
  // the three option frames, the retardation values, the moving-frame state with speeds and
  // angles, the line of sight with the Doppler ratio, and the Lorentz times.
  ui::Panel data_{*this, ui::Cell{0, 0}};
  // These panels stay declared above every control: each control takes its panel or frame by
  // reference, and members are built in declaration order, so moving a panel down would hand a
  // control an unbuilt parent.
  ui::Panel buttons_{*this, ui::Cell{0, 1}};
  ui::Panel options_{*this, ui::Cell{1, 0, 1, 2}};
  ui::Panel retarded_{*this, ui::Cell{2, 0, 1, 2}};
  ui::Panel state_{*this, ui::Cell{3, 0, 1, 2}};
  ui::Panel sight_{*this, ui::Cell{4, 0, 1, 2}};
  ui::Panel lorentz_{*this, ui::Cell{5, 0, 1, 2}};

 public:
  // --- The data, in the absolute frame: receiver above, source below -------------------------
  ui::TextBox Text22{
      data_,   "Text22",
      "6",     ui::Cell{0, 0},
      "X1aso", VTR_NOOP("Form11", "X1aso — координата x приемника (тела 1) в АСО, м")};
  // With the defaults the receiver starts at (6, 6) moving 16 m/s along x, the source at (1, 1)
  // moving 12 m/s along x.
  ui::TextBox Text24{
      data_,   "Text24",
      "6",     ui::Cell{0, 2},
      "Y1aso", VTR_NOOP("Form11", "Y1aso — координата y приемника (тела 1) в АСО, м")};
  ui::TextBox Text14{
      data_,    "Text14",
      "16",     ui::Cell{0, 4},
      "VX1aso", VTR_NOOP("Form11", "VX1aso — скорость приемника по оси x в АСО, м/с")};
  ui::TextBox Text18{
      data_,    "Text18",
      "0",      ui::Cell{0, 6},
      "VY1aso", VTR_NOOP("Form11", "VY1aso — скорость приемника по оси y в АСО, м/с")};
  ui::TextBox Text23{
      data_,   "Text23",
      "1",     ui::Cell{1, 0},
      "X2aso", VTR_NOOP("Form11", "X2aso — координата x источника (тела 2) в АСО, м")};
  ui::TextBox Text25{
      data_,   "Text25",
      "1",     ui::Cell{1, 2},
      "Y2aso", VTR_NOOP("Form11", "Y2aso — координата y источника (тела 2) в АСО, м")};
  ui::TextBox Text15{
      data_,    "Text15",
      "12",     ui::Cell{1, 4},
      "VX2aso", VTR_NOOP("Form11", "VX2aso — скорость источника по оси x в АСО, м/с")};
  // This window's Text19 is the source's y speed; the main window's Text19, which load writes to,
  // is another box.
  ui::TextBox Text19{
      data_,    "Text19",
      "0",      ui::Cell{1, 6},
      "VY2aso", VTR_NOOP("Form11", "VY2aso — скорость источника по оси y в АСО, м/с")};
  // The caption ends in "VXiso=" so that it reads into Text3 beside it, which has no label of its
  // own.
  ui::Button Command1{data_, "Command1", VTR_NOOP("Form11", "Выполнить расчет для VXiso="),
                      ui::Cell{2, 0, 1, 3}};
  ui::TextBox Text3{
      data_, "Text3",
      "0",   ui::Cell{2, 3},
      {},    VTR_NOOP("Form11", "VXiso — скорость ИСО по оси x относительно АСО, м/с")};
  // Read into the input's taso, the time of the data in the absolute frame.
  ui::TextBox Text65{data_,
                     "Text65",
                     "0",
                     ui::Cell{2, 4},
                     VTR_NOOP("Form11", "и T="),
                     VTR_NOOP("Form11", "taso — время данных в АСО, с")};

  ui::Button Command4{buttons_, "Command4", VTR_NOOP("Form11", "Расчетная схема"), ui::Cell{0, 0}};
  ui::Button Command3{buttons_, "Command3", VTR_NOOP("Form11", "Очистить рисунок"), ui::Cell{1, 0}};
  ui::Button Command2{buttons_, "Command2", VTR_NOOP("Form11", "Закрыть форму"), ui::Cell{2, 0}};
  // When checked, options() sets drawAso.
  ui::CheckBox Check2{buttons_, "Check2",
                      VTR_NOOP("Form11", "+ рисовать координаты и скорости в aso"), ui::Cell{3, 0}};

  // --- Options -----------------------------------------------------------------------------
  ui::Frame Frame3{options_, "Frame3", VTR_NOOP("Form11", "формула для расчета эффекта Доплера"),
                   ui::Cell{0, 0}};
  // Only this button is tested: checked gives the classical formula, anything else the
  // relativistic one.
  ui::OptionButton Option2{Frame3, "Option2", VTR_NOOP("Form11", "классическая (3-1)"),
                           ui::Cell{0, 0}};
  // The last argument true makes the relativistic formula the starting choice.
  ui::OptionButton Option10{Frame3, "Option10", VTR_NOOP("Form11", "СТО (3-2)"), ui::Cell{1, 0},
                            true};
  // Read into the options' mediumDrag.
  ui::CheckBox Check3{Frame3, "Check3", VTR_NOOP("Form11", "+ увлечение среды движущейся ИСО"),
                      ui::Cell{2, 0}};

  ui::Frame Frame1{options_, "Frame1",
                   VTR_NOOP("Form11", "запаздывание сигнала источника по координатам "),
                   ui::Cell{0, 1}};
  // Checked gives retardation in the absolute frame.
  ui::OptionButton Option3{Frame1, "Option3", VTR_NOOP("Form11", "в АСО"), ui::Cell{0, 0, 1, 2}};
  // Starts checked: retardation in the moving frame.
  ui::OptionButton Option5{Frame1, "Option5", VTR_NOOP("Form11", "в ИСО"), ui::Cell{1, 0, 1, 2},
                           true};
  // Never read: None follows from neither Option3 nor Option5 being checked.
  ui::OptionButton Option6{Frame1, "Option6", VTR_NOOP("Form11", "не учитывать"),
                           ui::Cell{2, 0, 1, 2}};
  // Receives the T2Retarded value.
  ui::ResultBox Text37{Frame1, "Text37", "", ui::Cell{3, 0}, "T2iso"};

  ui::Frame Frame2{
      options_, "Frame2",
      VTR_NOOP("Form11", "для СТО согласовать в ИСО при t1aso=t2aso координаты по времени "),
      ui::Cell{0, 2}};
  // The four buttons map, in options(), to matching to the source, the receiver, the origin, or
  // None.
  ui::OptionButton Option7{Frame2, "Option7", VTR_NOOP("Form11", "источника"), ui::Cell{0, 0}};
  ui::OptionButton Option8{Frame2, "Option8", VTR_NOOP("Form11", "приемника"), ui::Cell{1, 0},
                           true};
  ui::OptionButton Option11{Frame2, "Option11", VTR_NOOP("Form11", "начала координат"),
                            ui::Cell{2, 0}};
  ui::OptionButton Option12{Frame2, "Option12", VTR_NOOP("Form11", "не делать"), ui::Cell{3, 0}};
  // These six boxes receive the matched coordinates and times: Text8 X1, Text35 X2, Text46 Y1,
  // Text44 Y2, Text38 T1, Text39 T2.
  ui::ResultBox Text8{Frame2, "Text8", "", ui::Cell{0, 1}, "X1t"};
  ui::ResultBox Text35{Frame2, "Text35", "", ui::Cell{0, 3}, "X2t"};
  ui::ResultBox Text46{Frame2, "Text46", "", ui::Cell{1, 1}, "Y1iso"};
  ui::ResultBox Text44{Frame2, "Text44", "", ui::Cell{1, 3}, "Y2iso"};
  ui::ResultBox Text38{Frame2, "Text38", "", ui::Cell{2, 1}, "T1iso"};
  ui::ResultBox Text39{Frame2, "Text39", "", ui::Cell{2, 3}, "T2iso"};

  // --- Retardation of the source -----------------------------------------------------------
  ui::ResultBox Text32{retarded_, "Text32", "", ui::Cell{0, 0}, "dT"};
  // Receives X2Unretarded, and Text36 below Y2Unretarded; Text32 above receives the retardation
  // time.
  ui::ResultBox Text33{retarded_, "Text33", "", ui::Cell{0, 2}, "X2= X2z + VX2*dT"};
  ui::ResultBox Text36{retarded_, "Text36", "", ui::Cell{0, 4}, "Y2= Y2z + VY2*dT"};

  // --- The moving-frame state, speeds and angles against the line of sight -----------------
  ui::ResultBox Text26{state_, "Text26", "", ui::Cell{0, 0}, "X1iso"};
  // The boxes of this group receive the Shown values named in their labels, routed by
  // WindowDisplay::box.
  ui::ResultBox Text28{state_, "Text28", "", ui::Cell{0, 2}, "Y1iso"};
  ui::ResultBox Text16{state_, "Text16", "", ui::Cell{0, 4}, "VX1iso"};
  ui::ResultBox Text20{state_, "Text20", "", ui::Cell{0, 6}, "VY1iso"};
  ui::ResultBox Text27{state_, "Text27", "", ui::Cell{1, 0}, "X2iso"};
  ui::ResultBox Text29{state_, "Text29", "", ui::Cell{1, 2}, "Y2iso"};
  ui::ResultBox Text17{state_, "Text17", "", ui::Cell{1, 4}, "VX2iso"};
  ui::ResultBox Text21{state_, "Text21", "", ui::Cell{1, 6}, "VY2iso"};
  ui::ResultBox Text1{state_, "Text1", "", ui::Cell{2, 0}, "V1aso"};
  ui::ResultBox Text9{state_, "Text9", "", ui::Cell{2, 2}, "Q1aso"};
  ui::ResultBox Text4{state_, "Text4", "", ui::Cell{2, 4}, "V1iso"};
  ui::ResultBox Text11{state_, "Text11", "", ui::Cell{2, 6}, "Q1iso"};
  ui::ResultBox Text2{state_, "Text2", "", ui::Cell{3, 0}, "V2aso"};
  ui::ResultBox Text10{state_, "Text10", "", ui::Cell{3, 2}, "Q2aso"};
  ui::ResultBox Text5{state_, "Text5", "", ui::Cell{3, 4}, "V2iso"};
  ui::ResultBox Text12{state_, "Text12", "", ui::Cell{3, 6}, "Q2iso"};

  // --- Line of sight, relative velocity and the Doppler ratio --------------------------------
  ui::ResultBox Text30{sight_, "Text30", "", ui::Cell{0, 0},
                       VTR_NOOP("Form11", "угол луча зрения Q3aso")};
  ui::ResultBox Text31{sight_, "Text31", "", ui::Cell{1, 0},
                       VTR_NOOP("Form11", "угол луча зрения Q3iso")};
  // Receives the signal's angle; it has no label.
  ui::ResultBox Text58{sight_, "Text58", "", ui::Cell{1, 2}};
  // Receives the signal speed; the main window's Text57, which load writes to, is another box.
  ui::ResultBox Text57{sight_, "Text57", "", ui::Cell{2, 0}, "Vs(Q3)"};
  ui::ResultBox Text13{sight_, "Text13", "", ui::Cell{0, 3}, "Q12iso"};
  ui::ResultBox Text34{sight_, "Text34", "", ui::Cell{1, 3}, "V12iso"};
  // Receives the Doppler ratio, and Text6 below the Lorentz root.
  ui::ResultBox Text7{sight_, "Text7", "", ui::Cell{0, 5}, "v= v0 *"};
  ui::ResultBox Text6{sight_, "Text6", "", ui::Cell{1, 5}, "sqrt="};

  // --- The Lorentz transform of the two events ---------------------------------------------
  ui::ResultBox Text40{lorentz_, "Text40", "", ui::Cell{0, 0},
                       "t1iso= (taso - VXiso * X1aso / Vs^2 ) / sqrt(1- VXiso^2/ Vs^2)="};
  // Receives T2iso, as Text40 above receives T1iso.
  ui::ResultBox Text41{lorentz_, "Text41", "", ui::Cell{1, 0},
                       "t2iso= (taso - VXiso * X2aso / Vs^2 ) / sqrt(1- VXiso^2/ Vs^2)="};
  // Receives DtIso.
  ui::ResultBox Text42{lorentz_, "Text42", "", ui::Cell{2, 0}, "dt= t1iso - t2iso"};
  // Receives X1Lorentz, and Text43 below X2Lorentz.
  ui::ResultBox Text45{lorentz_, "Text45", "", ui::Cell{0, 2},
                       "X1iso= X1aso  / sqrt(1- VXiso^2/ Vs^2)="};
  ui::ResultBox Text43{lorentz_, "Text43", "", ui::Cell{1, 2},
                       "X2iso= X2aso  / sqrt(1- VXiso^2/ Vs^2)="};

 private:
  // Reads the boxes in a fixed order and runs calculateTransforms with a WindowDisplay on the
  // shared picture.
  void calculate();
  // Maps the option buttons and check boxes to TransformOptions, testing each frame's buttons in
  // turn.
  TransformOptions options() const;
  void clearPicture();
};

}  // namespace doppler
