#include "mechanics/form5.h"

#include <QAbstractButton>

#include "app/form1.h"
#include "app/grids.h"
#include "app/run_control.h"
#include "core/numtext.h"
#include "core/tr.h"
#include "mechanics/continue_inputs.h"
#include "ui/attempt.h"

namespace mechanics {

namespace {

// The run buttons show it in the language of the moment.
const core::Message kBadInput{VTR_NOOP("Form5", "Введите правильно данные"), "Vornel"};
// Messages are put together when shown, in the language of the moment.
core::Message stepFailedMessage() {
  return {core::translate("Form5", "Ошибка решения"), "Vornel"};
}

constexpr ui::Color kBoxColor = ui::RGB(0, 0, 255);
constexpr ui::Color kEnergyColor = ui::RGB(0, 0, 255);
constexpr ui::Color kInitialEnergyColor = ui::RGB(255, 0, 0);
constexpr ui::Color kWorkColor = ui::RGB(0, 240, 0);

}  // namespace

// The box as the shared run loop sees it.
class Form5::Run : public core::Experiment {
 public:
  explicit Run(Form5& form) : f_(form) {}

  int stateSize() const override { return BoxModel::kStateSize; }
  void Diffur11() override { f_.model_.Diffur11(); }
  void step(core::Program&, int) override { f_.model_.step(); }
  void stepFailed(core::Program&, int) override { f_.model_.stepAgain(); }
  // Once the centre of mass passes the target, every step is shown at once, without the time
  // moving on, until the shown speed passes it too.
  AfterStep afterStep() override {
    return f_.model_.afterStep() ? AfterStep::Output : AfterStep::Continue;
  }
  void outputCycle() override { f_.outputCycle(); }
  bool finished() override { return f_.model_.passedTarget(f_.Check7.checked()); }
  bool windowGone() const override { return f_.isClosed(); }
  core::Message failureMessage() const override { return stepFailedMessage(); }
  std::optional<core::Message> noWindowMessage() const override { return stepFailedMessage(); }

 private:
  Form5& f_;
};

Form5::Form5(ui::App& app)
    : ui::Form(app, "Form5", VTR_NOOP("Form5", "Vornel1     Form5    Разгон ящика с шарами")),
      run_(std::make_unique<Run>(*this)) {
  for (ui::TextBox* b :
       {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text10, &Text20, &Text9}) {
    b->widget()->setMinimumWidth(80);
  }
  // Its caption is long for its column: room to spare around it.
  Command4.widget()->setMinimumWidth(Command4.widget()->sizeHint().width() + 16);
  // The mode of dragging a mass is not offered.
  Option5.setEnabled(false);

  // The step reads the target switch, so a change during a run acts from the next step on,
  // however the box was changed.
  QObject::connect(qobject_cast<QAbstractButton*>(Check9.widget()), &QAbstractButton::toggled, this,
                   [this](bool on) { model_.stopAtTarget = on; });

  setDefaultButton(Command1);
  runControl_ = std::make_unique<app::RunControl>(
      *this, kBadInput, app::RunControl::Buttons{Command1, Command2, Command3, Command4},
      app::RunControl::Actions{
          .start = [this] { return readAndStart(); },
          .resume = [this] { readContinueInputs(P, this->app, Text9, Text10); },
          .steps = [this] { app::readSteps(P, Text9); },
          .run = [this] { runExperiment(); }});
  Command5.onClick([this] { clearPicture(); });
  Command6.onClick([this] { closeForm(); });
}

Form5::~Form5() = default;

void Form5::load() {
  app::clearAndDrawGrid(app.picture(), app::Grid::Mechanics);
  app::Form1& f1 = app::mainForm(app);
  f1.Text18.setNumber(1);    // MT
  f1.Text19.setNumber(1);    // ML
  f1.Text27.setNumber(100);  // MF, here joules per unit
  f1.Text57.setNumber(1);    // MV
  f1.Text1.setNumber(0.1);   // Mv
  f1.Text2.setNumber(0.2);   // MA
  f1.Text3.setNumber(15);    // Y0
}

void Form5::clearPicture() {
  app::clearAndDrawGrid(app.picture(), app::Grid::Mechanics);
}

// --- Run control ---------------------------------------------------------------------------------

bool Form5::readAndStart() {
  BoxModel& b = model_;
  b.m = Text1.value();
  b.m3 = Text2.value();
  P.VX(1) = Text3.value();
  P.VX(2) = -P.VX(1);
  P.VX(3) = Text4.value();
  b.targetSpeed = Text20.value();
  b.k = Text6.value();
  b.F3 = Text5.value();
  b.R = Text8.value();
  b.L3 = Text7.value();
  P.dt = Text10.value();
  app::readSteps(P, Text9);

  using app::Scale;
  app::readScales(P, app, {Scale::Vs});
  P.Vs2 = P.Vs * P.Vs;
  app::readScales(P, app, {Scale::X0, Scale::Y0, Scale::MT, Scale::ML, Scale::MF, Scale::MV});
  if (!Option4.checked()) return false;  // dragging a mass: the scales are all it reads

  b.place();
  app.picture().text(15, 20,
                     "X(1) = X(3) + R1=  " + core::printedNumber(P.X(1)) +
                         "        X(2) = X(3) - R2=  " + core::printedNumber(P.X(2)));
  b.launch(Check5.checked());
  return true;
}

void Form5::runExperiment() {
  model_.stopAtTarget = Check9.checked();
  core::runLoop(P, app, *run_);
}

// --- Output cycle --------------------------------------------------------------------------------

void Form5::outputCycle() {
  const BoxModel& b = model_;
  const double E = b.energy(Check8.checked());

  double x1 = P.X(1), x2 = P.X(2), y1 = P.Y(1), y2 = P.Y(2);
  double xb = P.X(3), yb = P.Y(3);
  if (Check6.checked()) {
    // The box stays where it started and the balls move inside it.
    x1 = P.X(1) - P.X(3) + b.L3 / 2;
    x2 = P.X(2) - P.X(3) + b.L3 / 2;
    y1 = P.Y(1) - P.Y(3) + b.L3 / 2;
    y2 = P.Y(2) - P.Y(3) + b.L3 / 2;
    xb = b.X30;
    yb = b.Y30;
  }
  const double Vshow = b.shownSpeed(Check7.checked());

  Text12.setNumber(P.Tout);
  Text16.setNumber(Vshow);
  Text13.setNumber(b.E0);
  Text14.setNumber(b.A);
  Text15.setNumber(E);
  Text17.setNumber(b.FX1);
  Text18.setNumber(b.FX2);
  Text11.setNumber(b.FX13);
  Text19.setNumber(b.FX23);

  draw(x1, y1, x2, y2, xb, yb);

  ui::Canvas& pic = app.picture();
  const double t = P.Tout / P.MT;
  if (Check1.checked()) pic.point(t, E / P.MF, kEnergyColor);
  if (Check2.checked()) pic.point(t, Vshow / P.MV, ui::kValue1);
  if (Check3.checked()) pic.point(t, b.E0 / P.MF, kInitialEnergyColor);
  if (Check4.checked()) pic.point(t, b.A / P.MF, kWorkColor);
}

void Form5::draw(double x1, double y1, double x2, double y2, double xb, double yb) {
  ui::Canvas& pic = app.picture();
  const double ML = P.ML, X0 = P.X0, Y0 = P.Y0;
  const double half = model_.L3 / 2;
  const Drawn now{x1 / ML + X0,          y1 / ML + Y0,          x2 / ML + X0,
                  y2 / ML + Y0,          model_.R / ML,         (xb + half) / ML + X0,
                  (yb - half) / ML + Y0, (xb - half) / ML + X0, (yb + half) / ML + Y0};

  // Erased where and as large as they were drawn, even when a scale has changed since.
  if (drawn_) {
    pic.circle(last_.x1, last_.y1, last_.r, ui::kWhite);
    pic.circle(last_.x2, last_.y2, last_.r, ui::kWhite);
    pic.box(last_.bx1, last_.by1, last_.bx2, last_.by2, ui::kWhite);
  }
  pic.circle(now.x1, now.y1, now.r, ui::kValue1);
  pic.circle(now.x2, now.y2, now.r, ui::kValue1);
  pic.box(now.bx1, now.by1, now.bx2, now.by2, kBoxColor);
  last_ = now;
  drawn_ = true;
}

}  // namespace mechanics
