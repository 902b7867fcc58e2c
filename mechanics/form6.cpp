#include "mechanics/form6.h"

#include <QAbstractButton>
#include <cstdint>
#include <initializer_list>
#include <limits>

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
const core::Message kBadInput{VTR_NOOP("Form6", "Введите правильно данные"), "Vornel"};
// Messages are put together when shown, in the language of the moment.
core::Message stepFailedMessage() {
  return {core::translate("Form6", "Ошибка решения"), "Vornel"};
}

constexpr double kElectronRadius = 0.5;

}  // namespace

// The accelerator as the shared run loop sees it.
class Form6::Run : public core::Experiment {
 public:
  explicit Run(Form6& form) : f_(form) {}

  int stateSize() const override { return AcceleratorModel::kStateSize; }
  void Diffur11() override { f_.model_.Diffur11(); }
  void step(core::Program& P, int) override {
    NC_ = P.NC;
    StopFlag_ = P.StopFlag;
    f_.model_.step();
  }
  AfterStep afterStep() override {
    if (f_.model_.afterStepUntested()) left();
    return AfterStep::Continue;
  }
  void stepFailed(core::Program& P, int) override {
    P.NC = NC_;
    P.StopFlag = StopFlag_;
    if (f_.model_.stepAgain()) left();
  }
  void outputCycle() override { f_.outputCycle(); }
  bool windowGone() const override { return f_.isClosed(); }
  core::Message failureMessage() const override { return stepFailedMessage(); }
  std::optional<core::Message> noWindowMessage() const override { return stepFailedMessage(); }

 private:
  // The electron has left: the count is made full, so the step ends with an output cycle, and
  // the run ends after it. The step adds one to the count, which must stay a count.
  void left() {
    core::Program& P = f_.P;
    P.NC = P.NC0 == std::numeric_limits<std::int32_t>::max() ? P.NC0 - 1 : P.NC0;
    P.StopFlag = 1;
  }

  Form6& f_;
  // The count and the stop of the run as the step found them, for a step made again.
  std::int32_t NC_ = 0, StopFlag_ = 0;
};

// The step works the mass ratios out every time, but nobody can see a box change before the
// window system gets its turn: they are written when it next does (at the yield, before a
// message box, at the end of the run), with the values of the last step that got that far.
class Form6::Host : public core::RunHost {
 public:
  explicit Host(Form6& form) : f_(form) {}
  bool yield() override {
    f_.showStepBoxes();
    return f_.app.yield();
  }
  void message(const core::Message& m) override {
    f_.showStepBoxes();
    f_.app.message(m);
  }
  void runStarting() override { f_.app.runStarting(); }
  void runEnded() override { f_.app.runEnded(); }
  void outputCycleDone() override {
    // What is recorded is what the boxes show at this output cycle.
    if (f_.app.recording() != nullptr) f_.showStepBoxes();
    f_.app.outputCycleDone();
  }

 private:
  Form6& f_;
};

Form6::Form6(ui::App& app)
    : ui::Form(app, "Form6",
               VTR_NOOP("Form6", "Vornel1      Form6       Линейный ускоритель     ")),
      run_(std::make_unique<Run>(*this)),
      host_(std::make_unique<Host>(*this)) {
  for (ui::TextBox* b : {&Text1, &Text4, &Text2, &Text5, &Text10, &Text9}) {
    b->widget()->setMinimumWidth(90);
  }
  // Its caption is long for its column: room to spare around it.
  Command1.widget()->setMinimumWidth(Command1.widget()->sizeHint().width() + 16);

  // The equations read the options at every evaluation, so a change during a run acts from the
  // next step on, however the option was changed.
  for (ui::Pressable* o : std::initializer_list<ui::Pressable*>{
           &Option5, &Option1, &Option2, &Option6, &Option3, &Option4, &Option15, &Option14,
           &Check3, &Option12, &Option7, &Option8, &Option9}) {
    QObject::connect(qobject_cast<QAbstractButton*>(o->widget()), &QAbstractButton::toggled, this,
                     [this] { readOptions(); });
  }
  readOptions();

  setDefaultButton(Command1);
  runControl_ = std::make_unique<app::RunControl>(
      *this, kBadInput, app::RunControl::Buttons{Command1, Command2, Command3, Command4},
      app::RunControl::Actions{
          .start =
              [this] {
                readAndStart();
                return true;
              },
          .resume = [this] { readContinueInputs(P, this->app, Text9, Text10); },
          .steps = [this] { app::readSteps(P, Text9); },
          .run = [this] { runExperiment(); }});
  Command5.onClick([this] { clearPicture(); });
  Command6.onClick([this] { closeForm(); });
}

Form6::~Form6() = default;

void Form6::load() {
  app::clearAndDrawGrid(app.picture(), app::Grid::Mechanics);
  app::Form1& f1 = app::mainForm(app);
  f1.Text18.setNumber(2e-7);   // MT
  f1.Text19.setNumber(10);     // ML
  f1.Text27.setNumber(1e-17);  // MF
  f1.Text57.setNumber(2e7);    // MV
  f1.Text1.setNumber(0.1);     // Mv
  f1.Text2.setNumber(0.2);     // MA
  f1.Text3.setNumber(0);       // Y0
  // The potential of the accelerator spreads with the speed of light, whatever the main window
  // says for the other experiments.
  P.ElementaryCharge = 1e-19 * 1.60218;
  P.Vs = P.LightSpeed;
  P.Vs2 = P.LightSpeed * P.LightSpeed;
}

void Form6::clearPicture() {
  app::clearAndDrawGrid(app.picture(), app::Grid::Mechanics);
}

void Form6::readOptions() {
  AcceleratorOptions& o = model_.options;
  o.force = Option1.checked()   ? ForceFactor::Linear
            : Option2.checked() ? ForceFactor::Square
                                : ForceFactor::None;
  o.mass = Option3.checked()   ? RelativisticMass::Longitudinal
           : Option4.checked() ? RelativisticMass::Transverse
                               : RelativisticMass::None;
  o.law = Option14.checked() ? SecondLaw::Newton : SecondLaw::Euler;
  o.maple = Check3.checked();
  o.mean = Option7.checked()   ? MeanMass::Time
           : Option8.checked() ? MeanMass::Path
           : Option9.checked() ? MeanMass::Speed
                               : MeanMass::None;
}

EnergyMeasure Form6::energyMeasure() const {
  if (Option13.checked()) return EnergyMeasure::MassGrowth;
  if (Option11.checked()) return EnergyMeasure::Work;
  return EnergyMeasure::Kinetic;
}

// --- Run control ---------------------------------------------------------------------------------

void Form6::readAndStart() {
  AcceleratorModel& a = model_;
  a.m0 = Text1.value();
  P.X(1) = 0;
  P.Y(1) = 100;
  P.VX(1) = Text4.value() * 1000;
  P.VY(1) = 0;
  a.Lu = Text5.value();
  a.Eu = Text2.value();
  a.setEnergyInJoules();
  Text3.setNumber(a.EuJ);
  a.setForce();
  Text6.setNumber(a.F0);

  P.dt = Text10.value();
  app::readSteps(P, Text9);
  using app::Scale;
  app::readScales(P, app, {Scale::X0, Scale::Y0, Scale::MT, Scale::ML, Scale::MF, Scale::MV});

  a.start();
  Text19.setNumber(a.MeV(a.E0k));
}

void Form6::runExperiment() {
  readOptions();
  core::runLoop(P, *host_, *run_);
  showStepBoxes();
}

void Form6::showStepBoxes() {
  if (isClosed()) return;
  // The values were checked when the step worked them out; a failure pending now belongs to a
  // later computation and must not keep them off the screen.
  core::FpFlagsKeeper keep;
  core::clearFpFlags();
  if (model_.massRatioSet) Text17.setNumber(model_.cut(model_.massRatio));
  if (model_.meanMassRatioSet) Text21.setNumber(model_.cut(model_.meanMassRatio));
}

// --- Output cycle --------------------------------------------------------------------------------

void Form6::outputCycle() {
  const AcceleratorModel& a = model_;
  const double X = P.X(1), V = P.VX(1);
  Text12.setNumber(P.Tout);
  Text7.setNumber(a.cut(V / 1000));
  Text13.setNumber(a.cut(V / P.Vs));
  Text14.setNumber(a.cut(X));
  Text15.setNumber(a.F);
  Text20.setNumber(a.MeV(a.kineticGain()));
  Text22.setNumber(a.MeV(a.massGain()));
  Text18.setNumber(a.MeV(a.W));

  const EnergyMeasure measure = energyMeasure();
  const double E = a.energy(measure);
  Text11.setNumber(a.MeV(E));
  Text8.setNumber(a.efficiency(measure));
  Text16.setNumber(a.cut(AcceleratorModel::heating(E)));

  draw();
}

void Form6::draw() {
  ui::Canvas& pic = app.picture();
  const AcceleratorModel& a = model_;
  const double X = P.X(1), V = P.VX(1);
  const double x = X / P.ML + P.X0, y = P.Y(1) / P.ML + P.Y0;
  if (drawn_) pic.circle(lastX_, lastY_, kElectronRadius, ui::kWhite);
  pic.circle(x, y, kElectronRadius, ui::kValue1);
  lastX_ = x;
  lastY_ = y;
  drawn_ = true;

  const double t = P.Tout / P.MT, place = X / P.ML;
  pic.point(place, V / P.MV, ui::RGB(0, 0, 255));
  pic.point(t, V / P.MV, ui::RGB(0, 0, 200));
  pic.point(place, a.F / P.MF, ui::RGB(255, 0, 0));
  pic.point(t, a.F / P.MF, ui::RGB(200, 0, 0));
  const double ratio = a.msr / a.m0;
  switch (a.options.mean) {
    case MeanMass::None:
      break;
    case MeanMass::Time:
      pic.point(t, ratio, ui::RGB(230, 0, 0));
      break;
    case MeanMass::Path:
      pic.point(place, ratio, ui::RGB(0, 230, 0));
      break;
    case MeanMass::Speed:
      pic.point(V / P.MV, ratio, ui::RGB(0, 0, 230));
      break;
  }
}

}  // namespace mechanics
