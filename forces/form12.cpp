#include "forces/form12.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>

#include "app/form1.h"
#include "app/grids.h"
#include "app/run_control.h"
#include "forces/analysis.h"
#include "forces/drawing.h"
#include "forces/form12_messages.h"
#include "forces/laws.h"
#include "forces/scenario.h"
#include "ui/attempt.h"

namespace forces {

// The potentials window as the shared run loop sees it.
class Form12::Run : public core::Experiment {
 public:
  explicit Run(Form12& form) : f_(form) {}

  int stateSize() const override { return kStateSize; }
  void Diffur11() override { f_.loop_.Diffur11(); }
  void step(core::Program&, int) override { f_.loop_.stepUntested(); }
  void stepFailed(core::Program&, int) override {
    f_.loop_.stepAgain();
    analyse();
  }

  AfterStep afterStep() override {
    if (f_.P.forces.TestKind == 0 && !f_.analysis_.rgMarks) return AfterStep::Continue;
    // The analysis keeps what it measures and may draw: only after a step known to have gone
    // well (else the run loop finds the failure and makes the step again).
    if (core::raisedStepFlags() != 0) return AfterStep::Continue;
    analyse();
    return AfterStep::Continue;
  }

  void outputCycle() override { f_.outputCycle(); }

  // After the output cycle: NC0 = 0 ends the run; with "+ остановить после NC0 шагов" so does
  // a model time of NC0 steps of the current size.
  bool finished() override {
    const core::Program& P = f_.P;
    if (P.NC0 == 0) return true;
    return f_.Check9.checked() && P.T >= P.NC0 * P.dt;
  }

  bool windowGone() const override { return f_.isClosed(); }
  core::Message failureMessage() const override { return msg::shown(msg::kSolveFailed); }
  std::optional<core::Message> noWindowMessage() const override {
    return msg::shown(msg::kSolveFailed);
  }

 private:
  // The work of the test and of the marks after the step.
  void analyse() {
    core::Program& P = f_.P;
    if (P.forces.TestKind == 0 && !f_.analysis_.rgMarks) return;
    // The work of the step belongs to the time after it, which the loop sets next by the same
    // sum.
    const double T = P.T + P.dt;
    const StepMarks marks = perStepWork(P, f_.analysis_, T);
    if (!marks.referenceLine.empty()) drawReference(f_.app.picture(), marks.referenceLine);
    if (marks.rgMarks > 0) drawRgMarks(f_.app.picture(), P, marks.rgMarks, T);
  }

  Form12& f_;
};

Form12::~Form12() = default;

void Form12::makeRun() {
  run_ = std::make_unique<Run>(*this);
}

void Form12::runExperiment() {
  readOptions();
  core::runLoop(P, app, *run_);
}

Form12::Form12(ui::App& app)
    : ui::Form(app, "Form12",
               VTR_NOOP("Form12", "Vornel1       Потенциалы и силы         form12  ")) {
  setDefaultButton(Command1);
  layOut();
  makeRun();

  // The step reads these options at every evaluation: the flags follow the controls however
  // they change (a click, the keyboard, a script, the program itself), so the step itself
  // asks the toolkit nothing.
  for (ui::Pressable* c : std::initializer_list<ui::Pressable*>{
           &Check7,   &Check37, &Check8,   &Option1,  &Option2,  &Option3,  &Option17,
           &Option18, &Check27, &Check1,   &Check22,  &Check17,  &Option26, &Option27,
           &Check10,  &Option8, &Option13, &Option15, &Option20, &Check6}) {
    QObject::connect(qobject_cast<QAbstractButton*>(c->widget()), &QAbstractButton::toggled, this,
                     [this] { readOptions(); });
  }
  readOptions();

  Command7.onClick([this] {
    converted_ = false;
    ui::attempt(this->app.dialogs, msg::shown(msg::kBadInput), [this] { setInitialData(); });
  });
  runControl_ = std::make_unique<app::RunControl>(
      *this, msg::kBadInput, app::RunControl::Buttons{Command1, Command2, Command3, Command4},
      app::RunControl::Actions{.start =
                                   [this] {
                                     readModel();
                                     readRunInputs();
                                     return true;
                                   },
                               .prepare = [this] { return prepareStart(); },
                               .prepareFailed = msg::kSolveFailed,
                               .resume = [this] { readContinueInputs(); },
                               .steps = [this] { app::readSteps(P, Text10); },
                               .run = [this] { runExperiment(); }});
  Command5.onClick([this] { app::clearAndDrawGrid(this->app.picture(), app::Grid::Mechanics); });
  Command16.onClick([this] { closeForm(); });
  Command6.onClick([this] { startInMovingFrame(); });
  Command8.onClick([this] { drawFieldPicture(); });
  QObject::connect(qobject_cast<QAbstractButton*>(Check12.widget()), &QAbstractButton::toggled,
                   this, [this] { readOptions(); });
  Command10.onClick([this] { runTest(); });
  Check33.onClick([this] { toggleComparison(); });
}

void Form12::layOut() {
  // Tight groups: the window has to fit beside the drawing area on a small screen.
  for (ui::Container* c : std::initializer_list<ui::Container*>{
           this,    &bodies_, &masses_,  &results_, &buttons_, &more_,   &model_, &setup_,
           &frame_, &linear_, &drawing_, &points_,  &plots_,   &extras_, &tests_, &field_,
           &Frame1, &Frame2,  &Frame3,   &Frame4,   &Frame5,   &Frame6,  &Frame8}) {
    if (QLayout* l = c->area()->layout()) {
      l->setContentsMargins(2, 2, 2, 2);
      l->setSpacing(3);
    }
  }
  // Most inputs are short. The initial data, the field picture and the reference tests write
  // the bodies and the step as numbers of up to 15 digits and an exponent, and the long tests
  // step a hundred thousand times between outputs: those boxes show all of it.
  for (ui::TextBox* b :
       {&Text49, &Text80, &Text76, &Text81, &Text16, &Text40, &Text12, &Text15, &Text31, &Text27,
        &Text43, &Text44, &Text28, &Text19, &Text82, &Text62, &Text42, &Text41}) {
    b->widget()->setMinimumWidth(60);
    b->widget()->setMaximumWidth(72);
  }
  for (ui::TextBox* b :
       {&Text1, &Text5, &Text3, &Text54, &Text2, &Text6, &Text4, &Text55, &Text9}) {
    b->fitWidth(ui::kWidestNumber);
  }
  Text10.fitWidth("1000000");
  for (ui::TextBox* b : {&Text49, &Text80, &Text76, &Text81}) b->widget()->setMaximumWidth(60);
  Text20.widget()->setMaximumWidth(40);
  for (ui::Label* l : {&Label16, &Label17, &Label22, &Label23, &Label29, &Label27}) {
    static_cast<QLabel*>(l->widget())->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
}

void Form12::load() {
  converted_ = false;
  P.setSharedConstants();
  P.forces.Xstart.fill(0);
  P.forces.Ystart.fill(0);
  app::clearAndDrawGrid(app.picture(), app::Grid::Mechanics);
  ui::attempt(app.dialogs, msg::shown(msg::kBadInput), [this] { setInitialData(); });
}

void Form12::readOptions() {
  motion_.massFromSpeed = Check7.checked();
  motion_.charges = Check37.checked();
  motion_.body3 = Check8.checked();
  motion_.newton = Option1.checked();
  motion_.newtonDX2 = Option2.checked();
  motion_.sphere = Option18.checked();
  loopFlags_.timeDilation = Check27.checked();
  loopFlags_.newtonDX2 = Option2.checked();
  loopFlags_.lienard = Option3.checked();
  loopFlags_.withA = Check1.checked();
  loopFlags_.meanA = Check22.checked();
  loopFlags_.retardedA = Check17.checked();
  loopFlags_.circularGuides = Check12.checked();
  analysis_.aboutCentreOfMass = Option26.checked();
  analysis_.newReference = Check10.checked();
  analysis_.pulsar = Option8.checked();
  analysis_.mercury = Option13.checked();
  analysis_.rgMarks = Check6.checked();
}

void Form12::readLaw() {
  LawOptions o;
  o.newton = Option1.checked();
  o.newtonDX2 = Option2.checked();
  o.hall = Option7.checked();
  o.lorentz = Option16.checked();
  o.lienardWiechert = Option3.checked();
  o.oto = Option4.checked();
  // The number beside "ОТО №" counts only when that option is on.
  if (o.oto) o.otoNumber = Text20.count();
  P.forces.Law = selectLaw(o);
}

// The positions and velocities of bodies 1 and 2 as typed.
void Form12::readBodies() {
  P.X(1) = Text1.value();
  P.Y(1) = Text5.value();
  P.VX(1) = Text3.value();
  P.VY(1) = Text54.value();
  P.X(2) = Text2.value();
  P.Y(2) = Text6.value();
  P.VX(2) = Text4.value();
  P.VY(2) = Text55.value();
}

// "Задать исходные данные": the default scenario (or the circular set-up), read back into the
// model, and optionally converted to real values.
void Form12::setInitialData() {
  core::ForcesState& S = P.forces;
  app::Form1& f1 = app::mainForm(app);
  f1.Text18.setText("1");
  f1.Text19.setText("10");
  f1.Text27.setText("0,5");
  f1.Text57.setText("0,2");
  f1.Text1.setText("0,1");
  f1.Text2.setText("0,2");

  Text16.setText("0");
  Text40.setText("-300");
  Text12.setText("0");
  f1.Text12.setText("20");
  Text9.setText("0,001");
  Text43.setText("1");
  Text44.setText("1");

  if (!Check12.checked()) {
    const DefaultScenario d;
    Text1.setText(d.X1);
    Text5.setText(d.Y1);
    Text3.setText(d.VX1);
    Text54.setText(d.VY1);
    Text2.setText(d.X2);
    Text6.setText(d.Y2);
    Text4.setText(d.VX2);
    Text55.setText(d.VY2);
    Text49.setText(d.m1);
    Text80.setText(d.m2);
    Text76.setText(d.m3);
    Text81.setText(d.K);
  }

  readBodies();
  S.m01 = Text49.value();
  S.m1 = S.m01;
  S.m02 = Text80.value();
  S.m2 = S.m02;
  S.m3 = Text76.value();
  P.X(3) = Text16.value();
  P.VX(3) = Text12.value();
  S.K = Text81.value();
  app::readScales(P, app, {app::Scale::Vs});
  P.Vs2 = P.Vs * P.Vs;
  P.VXiso = Text28.value();
  app::readScales(P, app,
                  {app::Scale::MT, app::Scale::ML, app::Scale::MF, app::Scale::MV, app::Scale::MA});

  if (Check12.checked()) {
    readLaw();
    S.R2 = Text27.value();
    S.kV1 = Text43.value();
    S.kV2 = Text44.value();
    circularSetup(P, Option19.checked() ? CircleLayout::OnY : CircleLayout::OnX);
    Text1.setNumber(P.X(1));
    Text5.setNumber(P.Y(1));
    Text3.setNumber(P.VX(1));
    Text54.setNumber(P.VY(1));
    Text2.setNumber(P.X(2));
    Text6.setNumber(P.Y(2));
    Text4.setNumber(P.VX(2));
    Text55.setNumber(P.VY(2));
  }

  measureBodies(P);

  // The scale of lengths follows the radius of the orbit; without the circular set-up that
  // radius is the one typed for it, not whatever an earlier set-up left.
  if (Check26.checked()) convertModel(!Check12.checked());
}

void Form12::convertModel(bool radiusFromBox) {
  if (radiusFromBox) P.forces.R2 = Text27.value();
  core::checkFp("conversion");
  ui::Canvas& pic = app.picture();
  for (const PrintedLine& line : convertToReal(P)) pic.text(line.x, line.y, line.text);
  converted_ = true;
}

}  // namespace forces
