/*
 * Builds the transforms window and wires its buttons. calculate reads the receiver, source, frame
 * speed and time from this window, and the signal speed and scales from the main window, into a
 * TransformInput and the shared Program. It turns the option buttons into TransformOptions and
 * hands both to calculateTransforms with a WindowDisplay, all inside ui::attempt with the window's
 * one message. The display routes each computed value to its result box and draws the two bodies
 * on the application's shared picture.
 */
#include "doppler/form11.h"

#include "app/form1.h"
#include "app/grids.h"
#include "app/run_control.h"
#include "core/failure.h"
#include "core/tr.h"
#include "ui/attempt.h"

namespace doppler {

namespace {

// Bodies in the absolute frame are drawn blue, in the moving frame red; drawBodies picks by the
// frame it is given.
constexpr ui::Color kAsoColor = ui::RGB(0, 0, 250);
constexpr ui::Color kIsoColor = ui::RGB(250, 0, 0);
// In the picture's scale units, not metres, since positions are divided by ML before drawing.
constexpr double kBodyRadius = 0.2;

// The calculation's values go to the boxes of the window, its figures to the shared drawing
// area in the window's scales.
class WindowDisplay : public TransformDisplay {
 public:
  // Holds references only: it lives on calculate's stack for one call to calculateTransforms,
  // while the window and picture outlive it.
  WindowDisplay(Form11& f, ui::Canvas& picture) : f_(f), picture_(picture) {}

  // Each value is written as a number into the one box that box() maps it to.
  void show(Shown what, double v) override { box(what).setNumber(v); }

  void drawBodies(Frame frame, const Body& receiver, const Body& source) override {
    const core::Program& P = f_.P;
    const ui::Color c = frame == Frame::Aso ? kAsoColor : kIsoColor;
    // Metres become picture units through the scale ML: with X = 6 and ML = 2 the body is drawn at
    // 3.
    const double x1 = receiver.X / P.ML, y1 = receiver.Y / P.ML;
    const double x2 = source.X / P.ML, y2 = source.Y / P.ML;
    picture_.circle(x1, y1, kBodyRadius, c);
    picture_.circle(x2, y2, kBodyRadius, c);
    // The line of sight between the two bodies is drawn in the same colour whichever frame is
    // shown.
    picture_.line(x1, y1, x2, y2, ui::kValue1);
    // Each velocity is drawn as a segment from its body, scaled by MV: VX = 16 with MV = 8 gives a
    // segment 2 units long.
    picture_.line(x1, y1, x1 + receiver.VX / P.MV, y1 + receiver.VY / P.MV, c);
    picture_.line(x2, y2, x2 + source.VX / P.MV, y2 + source.VY / P.MV, c);
  }

 private:
  // The box numbers follow no order, so a new Shown value needs its own case here; a value that
  // matches no case reaches the throw below.
  ui::TextBox& box(Shown what) {
    switch (what) {
      case Shown::X1iso:
        return f_.Text26;
      case Shown::Y1iso:
        return f_.Text28;
      case Shown::X2iso:
        return f_.Text27;
      case Shown::Y2iso:
        return f_.Text29;
      case Shown::VX1iso:
        return f_.Text16;
      case Shown::VY1iso:
        return f_.Text20;
      case Shown::VX2iso:
        return f_.Text17;
      case Shown::VY2iso:
        return f_.Text21;
      case Shown::V1aso:
        return f_.Text1;
      case Shown::V2aso:
        return f_.Text2;
      case Shown::Q1aso:
        return f_.Text9;
      case Shown::Q2aso:
        return f_.Text10;
      case Shown::V1iso:
        return f_.Text4;
      case Shown::V2iso:
        return f_.Text5;
      case Shown::Q1iso:
        return f_.Text11;
      case Shown::Q2iso:
        return f_.Text12;
      case Shown::Q3aso:
        return f_.Text30;
      case Shown::Q3iso:
        return f_.Text31;
      case Shown::SignalAngle:
        return f_.Text58;
      case Shown::SignalSpeed:
        return f_.Text57;
      case Shown::Q12iso:
        return f_.Text13;
      case Shown::V12iso:
        return f_.Text34;
      case Shown::Ratio:
        return f_.Text7;
      case Shown::LorentzRoot:
        return f_.Text6;
      case Shown::T1iso:
        return f_.Text40;
      case Shown::T2iso:
        return f_.Text41;
      case Shown::DtIso:
        return f_.Text42;
      case Shown::X1Lorentz:
        return f_.Text45;
      case Shown::X2Lorentz:
        return f_.Text43;
      case Shown::X1Matched:
        return f_.Text8;
      case Shown::Y1Matched:
        return f_.Text46;
      case Shown::X2Matched:
        return f_.Text35;
      case Shown::Y2Matched:
        return f_.Text44;
      case Shown::T1Matched:
        return f_.Text38;
      case Shown::T2Matched:
        return f_.Text39;
      case Shown::RetardTime:
        return f_.Text32;
      case Shown::X2Unretarded:
        return f_.Text33;
      case Shown::Y2Unretarded:
        return f_.Text36;
      case Shown::T2Retarded:
        return f_.Text37;
    }
    throw core::Failure("transforms: no box for a value");
  }

  Form11& f_;
  ui::Canvas& picture_;
};

}  // namespace

// Only the signals are wired here; every control is already built by the member initialisers in
// the header.
Form11::Form11(ui::App& app)
    : ui::Form(
          app, "Form11",
          VTR_NOOP(
              "Form11",
              "Vornel1    form11   Преобразования Галилея и Лоренца для расчета эффекта Доплера")) {
  Command1.onClick([this] { calculate(); });
  // Enter in any box of the window then runs the calculation.
  setDefaultButton(Command1);
  Command4.onClick([this] { this->app.open("Form7"); });
  // Clearing redraws this window's grid, so the picture never stays blank.
  Command3.onClick([this] { clearPicture(); });
  Command2.onClick([this] { closeForm(); });
}

void Form11::load() {
  // The shorter pi stays in force for every window until the constants are set again.
  P.setShortPi();
  clearPicture();
  app::Form1& f1 = app::mainForm(app);
  // Fixed values are written into two boxes of the main window each time this window loads.
  f1.Text19.setText("1");
  f1.Text57.setText("4");
}

void Form11::clearPicture() {
  app::clearAndDrawGrid(app.picture(), app::Grid::Transforms);
}

// Only the first buttons of each frame are tested: Option10, Option6 and Option12 are read as
// whatever the tests leave, relativistic and no retardation or matching.
TransformOptions Form11::options() const {
  TransformOptions o;
  o.formula = Option2.checked() ? Formula::Classical : Formula::Relativistic;
  o.mediumDrag = Check3.checked();
  // The first checked button in this order decides; with neither Option3 nor Option5 checked the
  // retardation is None.
  o.retardation = Option3.checked()   ? Retardation::InAso
                  : Option5.checked() ? Retardation::InIso
                                      : Retardation::None;
  o.matching = Option7.checked()    ? TimeMatching::ToSource
               : Option8.checked()  ? TimeMatching::ToReceiver
               : Option11.checked() ? TimeMatching::ToOrigin
                                    : TimeMatching::None;
  o.drawAso = Check2.checked();
  return o;
}

void Form11::calculate() {
  // Reading and calculating share the one message of this window; the boxes are read in the
  // order below, so a bad box leaves the shared values read before it.
  ui::attempt(app.dialogs, {core::translate("Form11", "Введите правильно данные"), "Tarvik9"}, [&] {
    TransformInput in;
    in.receiver.X = Text22.value();
    in.source.X = Text23.value();
    in.receiver.Y = Text24.value();
    in.source.Y = Text25.value();
    in.receiver.VX = Text14.value();
    in.source.VX = Text15.value();
    in.receiver.VY = Text18.value();
    in.source.VY = Text19.value();
    // VXiso goes straight into the shared Program rather than into the input, so it keeps its new
    // value even when a later box fails to read.
    P.VXiso = Text3.value();
    app::Form1& f1 = app::mainForm(app);
    // ML and MV must be in P before the display draws, since drawBodies divides by them.
    app::readScales(P, app, {app::Scale::ML, app::Scale::MV});
    in.Vs0 = f1.Text12.value();
    // The signal speed is kept both in the input and in the shared Program.
    P.Vs = in.Vs0;
    in.taso = Text65.value();

    // The display is made only after every box has been read, so a bad box leaves the picture and
    // result boxes untouched.
    WindowDisplay display(*this, app.picture());
    calculateTransforms(P, in, options(), display);
  });
}

}  // namespace doppler
