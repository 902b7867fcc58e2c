#include "forces/form12.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>

#include "app/form1.h"
#include "app/grids.h"
#include "forces/laws.h"
#include "forces/scenario.h"
#include "ui/attempt.h"

namespace forces {

namespace {

const core::Message kBadInput{"Введите правильно данные", "Vornel"};

}  // namespace

Form12::Form12(ui::App& app)
    : ui::Form(app, "Form12", "Vornel1       Потенциалы и силы         form12  ") {
  setDefaultButton(Command1);
  arrange();

  // The equations read these options at every evaluation: the flags follow the controls
  // however they change (a click, the keyboard, a script, the program itself).
  for (ui::Pressable* c : std::initializer_list<ui::Pressable*>{
           &Check7, &Check37, &Check8, &Option1, &Option2, &Option17, &Option18}) {
    QObject::connect(qobject_cast<QAbstractButton*>(c->widget()), &QAbstractButton::toggled, this,
                     [this] { readMotionFlags(); });
  }
  readMotionFlags();

  Command7.onClick(
      [this] { ui::attempt(this->app.dialogs, kBadInput, [this] { setInitialData(); }); });
  Command2.onClick([this] { P.StopFlag = 1; });
  Command5.onClick([this] { app::clearAndDrawGrid(this->app.picture(), app::Grid::Mechanics); });
  Command16.onClick([this] { closeForm(); });
}

Form12::~Form12() = default;

void Form12::arrange() {
  // Tight groups: the window has to fit beside the drawing area on a small screen.
  for (ui::Container* c : std::initializer_list<ui::Container*>{
           this, &bodies_, &results_, &buttons_, &more_, &model_, &setup_, &frame_, &drawing_,
           &extras_, &Frame1, &Frame2, &Frame3, &Frame4, &Frame5, &Frame6, &Frame8}) {
    if (QLayout* l = c->area()->layout()) {
      l->setContentsMargins(2, 2, 2, 2);
      l->setSpacing(3);
    }
  }
  // Inputs are short; results carry up to 15 digits and an exponent and show them whole.
  for (ui::TextBox* b :
       {&Text1,  &Text5,  &Text3,  &Text54, &Text2,  &Text6,  &Text4,  &Text55, &Text49,
        &Text80, &Text76, &Text81, &Text16, &Text40, &Text12, &Text9,  &Text15, &Text31,
        &Text27, &Text43, &Text44, &Text28, &Text19, &Text82, &Text62, &Text42, &Text41}) {
    b->widget()->setMinimumWidth(60);
    b->widget()->setMaximumWidth(72);
  }
  for (ui::TextBox* b :
       {&Text13, &Text50, &Text7,  &Text52, &Text36, &Text38, &Text22, &Text23, &Text21,
        &Text14, &Text51, &Text8,  &Text53, &Text37, &Text39, &Text25, &Text26, &Text24,
        &Text17, &Text11, &Text18, &Text32, &Text33, &Text29, &Text30, &Text34, &Text35}) {
    b->widget()->setMinimumWidth(120);
  }
  for (ui::TextBox* b : {&Text20, &Text10}) b->widget()->setMaximumWidth(40);
  for (ui::Label* l : {&Label16, &Label17, &Label22, &Label23, &Label29, &Label27}) {
    static_cast<QLabel*>(l->widget())->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  more_.fitWidth();
  // The rest of a 768-pixel screen, under the title bar and above the task bar.
  more_.scrollArea()->setMinimumHeight(230);
}

void Form12::load() {
  P.setSharedConstants();
  P.forces.Xstart.fill(0);
  P.forces.Ystart.fill(0);
  app::clearAndDrawGrid(app.picture(), app::Grid::Mechanics);
  ui::attempt(app.dialogs, kBadInput, [this] { setInitialData(); });
}

void Form12::readMotionFlags() {
  motion_.massFromSpeed = Check7.checked();
  motion_.charges = Check37.checked();
  motion_.body3 = Check8.checked();
  motion_.newton = Option1.checked();
  motion_.newtonDX2 = Option2.checked();
  motion_.sphere = Option18.checked();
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

  P.X(1) = Text1.value();
  P.Y(1) = Text5.value();
  P.VX(1) = Text3.value();
  P.VY(1) = Text54.value();
  P.X(2) = Text2.value();
  P.Y(2) = Text6.value();
  P.VX(2) = Text4.value();
  P.VY(2) = Text55.value();
  S.m01 = Text49.value();
  S.m1 = S.m01;
  S.m02 = Text80.value();
  S.m2 = S.m02;
  S.m3 = Text76.value();
  P.X(3) = Text16.value();
  P.VX(3) = Text12.value();
  S.K = Text81.value();
  P.Vs = f1.Text12.value();
  P.Vs2 = P.Vs * P.Vs;
  P.VXiso = Text28.value();
  P.MT = f1.Text18.value();
  P.ML = f1.Text19.value();
  P.MF = f1.Text27.value();
  P.MV = f1.Text57.value();
  P.MA = f1.Text2.value();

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

  if (Check26.checked()) {
    // The scale of lengths follows the radius of the orbit; without the circular set-up that
    // radius is the one typed for it, not whatever an earlier set-up left.
    if (!Check12.checked()) S.R2 = Text27.value();
    core::checkFp("conversion");
    ui::Canvas& pic = app.picture();
    for (const PrintedLine& line : convertToReal(P)) pic.text(line.x, line.y, line.text);
  }
}

}  // namespace forces
