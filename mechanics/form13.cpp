#include "mechanics/form13.h"

#include <QAbstractButton>
#include <QLabel>

#include "app/form1.h"
#include "app/grids.h"
#include "app/run_control.h"
#include "core/tr.h"
#include "ui/attempt.h"

namespace mechanics {

namespace {

// The run buttons show it in the language of the moment.
const core::Message kBadInput{VTR_NOOP("Form13", "Введите правильно данные"), "Vornel1"};
// Messages are put together when shown, in the language of the moment.
core::Message stepFailedMessage() {
  return {core::translate("Form13", "Ошибка решения уравнений"), "Vornel1"};
}
core::Message storeFullMessage() {
  return {core::translate("Form13", "Увеличьте NC0 (не хватает массива для точек траектории)"),
          "Vornel1", core::MessageKind::Warning};
}
// Plots fail mostly when the chosen scales put a point far off the drawing.
core::Message plotFailedMessage() {
  return {core::translate("Form13",
                          "                Несовместимость параметров\r\n"
                          "Быстрее всего получились слишком большие силы \r\n"
                          "а следоватедьно ускорения, скорости и координаты, что при\r\n"
                          "заданных масштабах не позволяет вывести их на зкран"),
          "Vornel1"};
}

// Erasing draws in a near-white, so that an erased ball leaves a faint trace rather than a
// hole in the grid lines it crossed.
constexpr ui::Color kErase = ui::RGB(250, 250, 250);
constexpr ui::Color kBall1 = ui::RGB(250, 0, 0);
constexpr ui::Color kBall2 = ui::RGB(0, 0, 250);
constexpr ui::Color kVelocity1 = ui::RGB(180, 0, 0);
constexpr ui::Color kVelocity2 = ui::RGB(0, 0, 180);
constexpr double kCentreMark = 0.1;

}  // namespace

// The collision as the shared run loop sees it.
class Form13::Run : public core::Experiment {
 public:
  explicit Run(Form13& form) : f_(form) {}

  int stateSize() const override { return CollisionModel::kStateSize; }
  void Diffur11() override { f_.model_.Diffur11(); }
  void step(core::Program&, int) override { f_.model_.step(); }
  AfterStep afterStep() override {
    if (f_.model_.afterStep() || !f_.storing_) return AfterStep::Continue;
    // A step that failed says so first (the run loop finds it and makes the step again).
    if (core::raisedStepFlags() != 0) return AfterStep::Continue;
    return storeFull();
  }
  void stepFailed(core::Program&, int) override {
    f_.model_.stepAgain();
    if (!f_.model_.afterStep() && f_.storing_) storeFull();
  }
  // This window counts the step before it advances the time, and keeps no Tout.
  bool countsBeforeTime() const override { return true; }
  void outputCycle() override { f_.outputCycle(); }
  bool windowGone() const override { return f_.isClosed(); }
  core::Message failureMessage() const override { return stepFailedMessage(); }
  // Closing every window during a run simply ends it.
  std::optional<core::Message> noWindowMessage() const override { return std::nullopt; }

 private:
  AfterStep storeFull() {
    f_.app.message(storeFullMessage());
    return AfterStep::End;
  }

  Form13& f_;
};

Form13::Form13(ui::App& app)
    : ui::Form(app, "Form13",
               VTR_NOOP("Form13", "Vornel1    форма13         Удар двух абсолютно упругих шаров")),
      run_(std::make_unique<Run>(*this)) {
  ui::addCaption(*this, VTR_NOOP("Form13", "н/м"), ui::Cell{2, 2});
  ui::addCaption(*this, VTR_NOOP("Form13", "шаг решения, с"), ui::Cell{7, 0, 1, 4})
      ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ui::addCaption(*this, VTR_NOOP("Form13", "вывод через NC0 шагов"), ui::Cell{8, 0, 1, 4})
      ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Inputs are short; results carry up to 15 digits and should show them whole.
  for (ui::TextBox* b : {&Text1, &Text3, &Text4, &Text9, &Text10, &Text7, &Text8, &Text11, &Text13,
                         &Text14, &Text19, &Text20, &Text17, &Text18, &Text54, &Text55}) {
    b->widget()->setMinimumWidth(70);
  }

  // The equations read the options at every evaluation, so a change during a run acts from the
  // next step on, however the option was changed (a click, the keyboard, a script).
  for (ui::OptionButton* o :
       {&Option1, &Option2, &Option6, &Option7, &Option8, &Option3, &Option4, &Option5}) {
    QObject::connect(qobject_cast<QAbstractButton*>(o->widget()), &QAbstractButton::toggled, this,
                     [this] { readOptions(); });
  }
  QObject::connect(qobject_cast<QAbstractButton*>(Check1.widget()), &QAbstractButton::toggled, this,
                   [this] { readOptions(); });
  readOptions();

  // Continue reads nothing: the steps and the step stay as the start read them.
  runControl_ = std::make_unique<app::RunControl>(
      *this, kBadInput, app::RunControl::Buttons{Command1, Command2, Command3, Command10},
      app::RunControl::Actions{.start =
                                   [this] {
                                     readAndStart();
                                     return true;
                                   },
                               .steps = [this] { P.NC = 0; },
                               .run = [this] { runExperiment(); }});
  setDefaultButton(Command1);
  Command5.onClick([this] { clearPicture(); });
  Command4.onClick([this] { closeForm(); });
}

Form13::~Form13() = default;

void Form13::load() {
  app::Form1& f1 = app::mainForm(app);
  f1.Text18.setNumber(0.01);
  f1.Text19.setNumber(0.25);
  f1.Text27.setNumber(10);
  f1.Text57.setNumber(2);
  f1.Text1.setNumber(0.1);
  f1.Text2.setNumber(0.2);
  app::clearAndDrawGrid(app.picture(), app::Grid::Collision);
}

void Form13::clearPicture() {
  app::clearAndDrawGrid(app.picture(), app::Grid::Collision);
}

void Form13::readOptions() {
  CollisionOptions& o = model_.options;
  o.mechanics = Option2.checked() ? Mechanics::Relativistic : Mechanics::Classical;
  o.masses = Option8.checked()   ? RelativisticMasses::LongitudinalAndTransverse
             : Option7.checked() ? RelativisticMasses::Transverse
                                 : RelativisticMasses::Rest;
  o.loss = Option5.checked()   ? MassLoss::TwoCaps
           : Option4.checked() ? MassLoss::Cap
                               : MassLoss::None;
  storing_ = !Check1.checked();
}

// --- Run control ---------------------------------------------------------------------------------

void Form13::readAndStart() {
  model_.m10 = Text1.value();
  model_.D1 = Text3.value();
  model_.C1 = Text4.value();
  P.VX(1) = Text7.value();
  P.VY(1) = Text8.value();
  P.X(1) = Text9.value();
  P.Y(1) = Text10.value();
  model_.m20 = Text11.value();
  model_.D2 = Text13.value();
  model_.C2 = Text14.value();
  P.VX(2) = Text17.value();
  P.VY(2) = Text18.value();
  P.X(2) = Text19.value();
  P.Y(2) = Text20.value();
  model_.setContactStiffness();
  P.dt = Text54.value();
  app::readSteps(P, Text55);
  if (P.NC0 < 1) P.NC0 = 1;

  using app::Scale;
  app::readScales(P, app, {Scale::Vs});
  P.Vs2 = P.Vs * P.Vs;
  app::readScales(P, app, {Scale::MT, Scale::ML, Scale::MF, Scale::MV, Scale::MA});

  model_.measureSpeeds();
  Text52.setNumber(model_.momentum(Check2.checked()));
  Text62.setNumber(model_.energy(Check3.checked()));

  model_.start();
  trajectories_.restart();
  VX1o = P.VX(1);
  VY1o = P.VY(1);
  VX2o = P.VX(2);
  VY2o = P.VY(2);
}

void Form13::runExperiment() {
  readOptions();
  // With the store full, an animated run could not draw a single frame: say so before a step
  // is made that the time would not count.
  if (storing_ && model_.storeFull()) {
    app.message(storeFullMessage());
    return;
  }
  core::runLoop(P, app, *run_);
}

// --- Output cycle --------------------------------------------------------------------------------

void Form13::outputCycle() {
  model_.measureSpeeds();
  const double mV = model_.momentum(Check2.checked());
  const double E = model_.energy(Check3.checked());

  model_.takeDirections();
  const CollisionModel& m = model_;
  Text31.setNumber(P.VX(1));
  Text32.setNumber(P.VX(2));
  Text33.setNumber(P.VY(1));
  Text34.setNumber(P.VY(2));
  Text35.setNumber(P.V(1));
  Text36.setNumber(P.V(2));
  Text39.setNumber(P.X(1));
  Text40.setNumber(P.X(2));
  Text5.setNumber(P.Y(1));
  Text6.setNumber(P.Y(2));
  Text59.setNumber(m.QV1 * P.RadToDeg);
  Text64.setNumber(m.QV2 * P.RadToDeg);
  Text12.setNumber(m.QF12 * P.RadToDeg);
  Text41.setNumber(m.F12);
  Text21.setNumber(m.QF21 * P.RadToDeg);
  Text53.setNumber(mV);
  Text63.setNumber(E);
  Text60.setNumber(P.T);
  Text44.setNumber(m.overlap());
  Text45.setNumber(m.dR1);
  Text46.setNumber(m.dR2);
  Text22.setNumber(m.FX21);
  Text23.setNumber(m.FY21);
  Text24.setNumber(m.FX12);
  Text25.setNumber(m.FY12);
  Text26.setNumber(m.m1Long / m.m10);
  Text27.setNumber(m.m1Perp / m.m10);
  Text28.setNumber(m.m2Long / m.m20);
  Text29.setNumber(m.m2Perp / m.m20);

  if (!Check1.checked()) drawFrame();
  drawPlots();
}

void Form13::drawFrame() {
  ui::Canvas& pic = app.picture();
  const CollisionModel& m = model_;
  const double ML = P.ML, MV = P.MV, MF = P.MF;

  model_.storeCentres();
  const CollisionModel::Centres was = m.centres(m.NP - 1);

  pic.line(was.x1, was.y1, was.x1 + VX1o / MV, was.y1 + VY1o / MV, kErase);
  pic.line(was.x2, was.y2, was.x2 + VX2o / MV, was.y2 + VY2o / MV, kErase);
  VX1o = P.VX(1);
  VY1o = P.VY(1);
  VX2o = P.VX(2);
  VY2o = P.VY(2);

  pic.circle(was.x1, was.y1, m.D1 / ML / 2, kErase);
  pic.circle(was.x1, was.y1, kCentreMark, kErase);
  pic.circle(was.x2, was.y2, kCentreMark, kErase);
  pic.circle(was.x2, was.y2, m.D2 / ML / 2, kErase);

  pic.line(was.x1, was.y1, was.x1 + FX21o / MF, was.y1 + FY21o / MF, kErase);
  pic.line(was.x2, was.y2, was.x2 + FX12o / MF, was.y2 + FY12o / MF, kErase);
  FX21o = m.FX21;
  FY21o = m.FY21;
  FX12o = m.FX12;
  FY12o = m.FY12;

  // The erasing above also bit into the trajectories: they are drawn again, points 1 .. NP of
  // ball 1 and ball 2 by turns (the trail redraws only what was drawn over since the last frame).
  trajectories_.redraw(2 * m.NP, [&m](int i) {
    const CollisionModel::Centres c = m.centres(i / 2 + 1);
    return i % 2 == 0 ? ui::TrailPoint{c.x1, c.y1, kBall1} : ui::TrailPoint{c.x2, c.y2, kBall2};
  });

  const double x1 = P.X(1) / ML, y1 = P.Y(1) / ML;
  const double x2 = P.X(2) / ML, y2 = P.Y(2) / ML;
  pic.line(x1, y1, x1 + P.VX(1) / MV, y1 + P.VY(1) / MV, kVelocity1);
  pic.line(x2, y2, x2 + P.VX(2) / MV, y2 + P.VY(2) / MV, kVelocity2);

  pic.circle(x1, y1, m.D1 / ML / 2, kBall1);
  pic.circle(x1, y1, kCentreMark, kBall1);
  pic.circle(x2, y2, kCentreMark, kBall2);
  pic.circle(x2, y2, m.D2 / ML / 2, kBall2);

  pic.line(x1, y1, x1 + m.FX21 / MF, y1 + m.FY21 / MF, kBall1);
  pic.line(x2, y2, x2 + m.FX12 / MF, y2 + m.FY12 / MF, kBall2);
}

void Form13::drawPlots() {
  try {
    ui::Canvas& pic = app.picture();
    const CollisionModel& m = model_;
    auto time = [&] { return P.T / P.MT; };
    // The position plots start on the time axis where the contact began.
    auto place = [&] { return m.Tc / P.MT + P.X(1) / P.ML; };
    if (Check4.checked()) pic.point(time(), m.FX21 / P.MF, ui::RGB(255, 0, 0));
    if (Check5.checked()) pic.point(time(), m.FY21 / P.MF, ui::RGB(220, 0, 0));
    if (Check6.checked()) pic.point(time(), m.FX12 / P.MF, ui::RGB(0, 0, 255));
    if (Check7.checked()) pic.point(time(), m.FY12 / P.MF, ui::RGB(0, 0, 220));
    if (Check8.checked()) pic.point(time(), m.F21 / P.MF, ui::RGB(255, 0, 0));
    if (Check10.checked()) pic.point(time(), P.V(1) / P.MV, ui::RGB(255, 0, 0));
    if (Check9.checked()) pic.point(place(), m.F21 / P.MF, ui::RGB(0, 255, 0));
    if (Check11.checked()) pic.point(place(), P.V(1) / P.MV, ui::RGB(0, 220, 0));
  } catch (const core::Failure& f) {
    throw core::Failure::withMessage(f.what(), plotFailedMessage());
  }
}

}  // namespace mechanics
