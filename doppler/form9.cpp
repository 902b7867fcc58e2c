/*
 * Runs and shows a Doppler experiment whose source has an oscillating strength. The buttons read
 * the boxes into P and model_, start the model with the chosen law, and hand the loop to
 * runPotential along with a Display that fills the result boxes and draws the bodies and curves.
 * Start reads every input and resets the clock. Continue reads only the steps per output cycle and
 * carries on from where the run stopped. A run that ends with the window still open writes the
 * report body when the report is asked for, and the graph buttons turn the drawing area into a
 * frequency-against-angle grid and plot on it.
 */
#include "doppler/form9.h"

#include <QAbstractButton>

#include "app/form1.h"
#include "app/grids.h"
#include "app/run_control.h"
#include "core/numtext.h"
#include "core/tr.h"
#include "doppler/form4.h"
#include "doppler/frequency_graph.h"
#include "doppler/report.h"
#include "forces/laws.h"
#include "ui/attempt.h"

namespace doppler {

namespace {

// Messages are put together when shown, in the language of the moment.
core::Message badInputMessage() {
  return {core::translate("Form9", "Введите правильно данные"), "Tarvik9"};
}
core::Message solveFailedMessage() {
  return {core::translate("Form9", "Ошибка решения"), "Tarvik9"};
}
core::Message reportFailedMessage() {
  return {core::translate("Form9", "Ошибка в отчете "), "Tarvik9"};
}
// Start shows this instead of running when the Lorentz law is chosen and VY2 is not zero.
core::Message lorentzRefusedMessage() {
  return {
      core::translate("Form9", " Преобразования Лоренца нельзя  \r\nиспользовать, если задана VY2"),
      "Vornel"};
}
core::Message graphBadInputMessage() {
  return {core::translate("Form9", "Введите правильно данные"), "Vornel"};
}
core::Message graphFailedMessage() {
  return {core::translate("Form9", "Ошибка решения"), "Vornel"};
}
core::Message curveFailedMessage() {
  return {core::translate("Form9", "Ошибка решения"), "Tarvik9"};
}
// Asked between periods by the run and between points by plotObserved; in plotObserved a No stops
// the plotting at that point.
std::string continueQuestion() {
  return core::translate("Form9", "ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ");
}
const char* const kContinueTitle = "Tarvik";

// outputCycle removes a body's previous circle by painting it over in this colour.
constexpr ui::Color kErase = ui::RGB(255, 255, 255);
constexpr ui::Color kBody = ui::RGB(0, 0, 250);
constexpr ui::Color kSignalPath = ui::RGB(250, 0, 0);
constexpr ui::Color kStrength = ui::RGB(0, 250, 0);
constexpr ui::Color kField = ui::RGB(0, 0, 250);
constexpr ui::Color kStrengthAbove = ui::RGB(250, 0, 0);
constexpr ui::Color kRetardation = ui::RGB(250, 0, 250);
constexpr ui::Color kGraphGrey = ui::RGB(200, 200, 200);
constexpr ui::Color kObserved = ui::RGB(0, 0, 250);
constexpr ui::Color kClassical = ui::RGB(250, 0, 0);
constexpr ui::Color kRelativistic = ui::RGB(0, 220, 0);
// Radius of the body circles and graph points, in the drawing area's own units.
constexpr double kBodyRadius = 0.2;

}  // namespace

// What the run shows: the boxes of the window and the figures on the main drawing area.
class Form9::Display : public PotentialView {
 public:
  // Keeps a reference to the form; the form creates it in its constructor and owns it through
  // display_.
  explicit Display(Form9& f) : f_(f) {}

  // For boundary i the counter shows i − 1. The reception point and the times come from record i.
  // Each angle is shown twice: from record i − 1 as the period's start and from record i as its
  // end. Example: i = 3 shows 2 and the angles of records 2 and 3. The angles are held in radians
  // and multiplied by P.RadToDeg.
  void showBoundary(int i) override {
    const core::Program& P = f_.P;
    const PeriodRecords& r = f_.model_.records;
    auto deg = [&](double a) { return a * P.RadToDeg; };
    f_.Text20.setNumber(i - 1);
    f_.Text28.setNumber(r.Xk1(i));
    f_.Text30.setNumber(r.Yk1(i));
    f_.Text16.setNumber(r.Tk1(i));
    f_.Text29.setNumber(r.Xn2(i));
    f_.Text31.setNumber(r.Yn2(i));
    f_.Text15.setNumber(r.Tn2(i));
    f_.Text26.setNumber(deg(r.Q3(i - 1)));
    f_.Text36.setNumber(deg(r.Q3(i)));
    f_.Text39.setNumber(deg(r.Q1(i - 1)));
    f_.Text41.setNumber(deg(r.Q2(i - 1)));
    f_.Text40.setNumber(deg(r.Q1(i)));
    f_.Text42.setNumber(deg(r.Q2(i)));
    // The path of the signal that started the period.
    if (f_.Check6.checked()) {
      // Drawn only with animation on, with every coordinate divided by P.ML as the bodies are in
      // outputCycle. The line runs from the receiver's reception point to the source's point at
      // the period's start.
      f_.app.picture().line(r.Xk1(i) / P.ML, r.Yk1(i) / P.ML, r.Xn2(i) / P.ML, r.Yn2(i) / P.ML,
                            kSignalPath);
    }
    // The cut to P.RoundFactor applies only to what is shown in the boxes.
    f_.Text17.setNumber(core::cutTo(P.T, P.RoundFactor));
    f_.Text21.setNumber(core::cutTo(P.T2, P.RoundFactor));
    f_.Text23.setNumber(core::cutTo(f_.model_.E, P.RoundFactor));
  }

  // Record k holds two calculated frequencies, their mean and the observed one.
  void showFrequencies(int k) override {
    const PeriodRecords& r = f_.model_.records;
    f_.Text37.setNumber(r.vn(k));
    f_.Text38.setNumber(r.vk(k));
    f_.Text44.setNumber(r.vsr(k));
    f_.Text24.setNumber(r.vobs(k));
  }

  bool askContinue() override { return f_.app.dialogs.ask(continueQuestion(), kContinueTitle); }

  // Does nothing without animation. Each body's circle at the position saved last cycle is painted
  // white before the new one is drawn, and the new positions are then saved in Xd1 to Yd2. Without
  // that saving, the old circles would stay on the drawing.
  void outputCycle() override {
    if (!f_.Check6.checked()) return;
    const core::Program& P = f_.P;
    PotentialModel& m = f_.model_;
    ui::Canvas& pic = f_.app.picture();
    const double ML = P.ML, MT = P.MT;
    pic.circle(m.Xd1 / ML, m.Yd1 / ML, kBodyRadius, kErase);
    pic.circle(m.Xd2 / ML, m.Yd2 / ML, kBodyRadius, kErase);
    pic.circle(P.X(1) / ML, P.Y(1) / ML, kBodyRadius, kBody);
    pic.circle(P.X(2) / ML, P.Y(2) / ML, kBodyRadius, kBody);
    m.Xd1 = P.X(1);
    m.Yd1 = P.Y(1);
    m.Xd2 = P.X(2);
    m.Yd2 = P.Y(2);
    // The source's strength below the axis, the field above it, each at the time it belongs
    // to, and the retardation time in seconds.
    pic.point(m.sourceTime() / MT, m.m2 / m.m20 - 3, kStrength);
    pic.point(m.fieldTime() / MT, m.E / P.MF + 4, kField);
    // Unlike the point below the axis, this copy uses the current time P.T and not sourceTime().
    // With m2 equal to m20 the two points sit at y = 5 and y = −2.
    if (f_.Check4.checked()) pic.point(P.T / MT, m.m2 / m.m20 + 4, kStrengthAbove);
    // T2 is drawn unscaled, so a retardation of 0.5 s lands at y = 0.5.
    pic.point(P.T / MT, P.T2, kRetardation);
  }

  // Tells the run whether the form has been closed.
  bool windowGone() const override { return f_.isClosed(); }

 private:
  Form9& f_;
};

// The Display is built here from the form itself, so every box it writes to already exists.
Form9::Form9(ui::App& app)
    : ui::Form(app, "Form9",
               VTR_NOOP("Form9",
                        "Vornel1    form9    Эффект Доплера для переменных потенциалов создаваемых "
                        "массами или зарядами")),
      display_(std::make_unique<Display>(*this)) {
  // The run reads these at every step, so a change during a run acts from the next step on,
  // however it is made.
  for (ui::Pressable* o :
       std::initializer_list<ui::Pressable*>{&Check3, &Option2, &Option3, &Check1}) {
    // toggled fires on every change of the checked state, whether it comes from a click or from
    // code.
    QObject::connect(qobject_cast<QAbstractButton*>(o->widget()), &QAbstractButton::toggled, this,
                     [this] { syncOptions(); });
  }
  // Called once here so that model_.options match the boxes' initial states before any toggle.
  syncOptions();

  setDefaultButton(Command9);
  Command9.onClick([this] { startExperiment(); });
  // Stop only raises P.StopFlag; Continue lowers it again before resuming.
  Command2.onClick([this] { P.StopFlag = 1; });
  Command3.onClick([this] { continueExperiment(); });
  Command5.onClick([this] { clearPicture(); });
  Command16.onClick([this] { closeForm(); });
  Check5.onClick([this] { toggleReport(); });
  Command14.onClick([this] { drawEmptyGraph(); });
  Command7.onClick([this] { plotObserved(); });
  Command18.onClick([this] { plotCalculated(); });
}

Form9::~Form9() = default;

// These main-window values are written before clearPicture, which reads the scales through app and
// draws the grid. The records of any earlier run are then dropped.
void Form9::load() {
  app::Form1& f1 = app::mainForm(app);
  f1.Text19.setNumber(15);
  f1.Text18.setNumber(1.25);
  f1.Text1.setNumber(0.1);
  f1.Text27.setNumber(0.05);
  clearPicture();
  model_.clearRecords();
}

// Called on each toggle and again at the start of every run.
void Form9::syncOptions() {
  PotentialOptions& o = model_.options;
  o.realRetardation = Check3.checked();
  o.fromSource = Option2.checked();
  o.autoRun = Check1.checked();
}

// Each caller wraps this in attempt with its own message, so a scale that fails to read ends that
// caller's action.
void Form9::readScales() {
  app::readScales(P, app, {app::Scale::ML, app::Scale::MT, app::Scale::Mv, app::Scale::MF});
}

// The picture is cleared before the scales are read, so a failed read leaves it blank, without the
// grid.
void Form9::clearPicture() {
  app.picture().clear();
  if (!ui::attempt(app.dialogs, badInputMessage(), [this] { readScales(); })) return;
  app::drawGrid(app.picture(), app::Grid::Doppler);
}

// --- Run control ---------------------------------------------------------------------------------

void Form9::startExperiment() {
  // Nothing runs when any input fails to read. The Lorentz check uses the VY(2) that was just
  // read.
  if (!ui::attempt(app.dialogs, badInputMessage(), [this] { readInputs(); })) return;
  if (Option7.checked() && P.VY(2) != 0) {
    app.message(lorentzRefusedMessage());
    return;
  }
  // ended stays false if prepareRun or the run fails, so no report body is written after a
  // failure.
  bool ended = false;
  ui::attempt(app.dialogs, solveFailedMessage(), [&] {
    prepareRun();
    ended = runExperiment();
  });
  if (ended) writeReportBody();
}

void Form9::readInputs() {
  P.X(1) = Text1.value();
  P.Y(1) = Text5.value();
  P.VX(1) = Text3.value();
  P.VY(1) = Text7.value();
  P.X(2) = Text2.value();
  P.Y(2) = Text6.value();
  P.VX(2) = Text4.value();
  P.VY(2) = Text8.value();
  // Vs must be read before Vs2 is derived from it; for example, Vs = 300 gives Vs2 = 90000.
  app::readScales(P, app, {app::Scale::Vs});
  P.Vs2 = P.Vs * P.Vs;
  readScales();
  model_.K = Text11.value();
  model_.m1 = Text12.value();
  model_.m20 = Text18.value();
  model_.dm2 = Text19.value();
  P.dt = Text9.value();
  // Read as a whole count: the number of steps between outputs to the drawing.
  P.NC0 = Text10.count();
  model_.v0 = Text22.value();

  // Start always begins at time zero with no completed periods. Continue skips this step and so
  // goes on from the last time reached.
  P.T = 0;
  P.T1 = 0;
  P.T2 = 0;
  Text17.setNumber(P.T);
  model_.boundaries = 0;
  Text20.setText("0");
}

void Form9::prepareRun() {
  // The first checked box among Option6, 7, 8 and 1 picks the law. If none is checked, as with the
  // default Option5, Newton's law is used.
  const SourceLaw law = Option6.checked()   ? SourceLaw::LienardWiechert
                        : Option7.checked() ? SourceLaw::Lorentz
                        : Option8.checked() ? SourceLaw::PostNewton1
                        : Option1.checked() ? SourceLaw::PostNewton2
                                            : SourceLaw::Newton;
  // Check3 is passed as it stands, before the Liénard-Wiechert case below unchecks it.
  model_.start(law, Check3.checked(), Check8.checked(), Check9.checked());
  Text27.setNumber(model_.kT1);
  Text33.setNumber(model_.kT2);
  // The velocity directions come in radians and are shown in degrees.
  Text13.setNumber(model_.QV1 * P.RadToDeg);
  Text14.setNumber(model_.QV2 * P.RadToDeg);
  // The Liénard-Wiechert law retards by itself; the check box would shift the plotted points.
  if (model_.law == forces::kLienard) Check3.setChecked(false);
  // The report window is cleared and its header written before the run; the body is written only
  // after a run that ended.
  if (Check5.checked()) {
    if (Form4* report = reportWindow()) {
      report->clearReport();
      writeReportHeader(model_, [report](double x, double y, const std::string& text) {
        report->writeHeader(x, y, text);
      });
    }
  }
}

// Continue reads only the steps per output cycle; a text there that is no number is reported
// as Start reports its inputs, and a failure of the run as Start reports it.
void Form9::continueExperiment() {
  // If NC0 fails to read, the stop flag and the run are left untouched.
  if (!ui::attempt(app.dialogs, badInputMessage(), [this] { P.NC0 = Text10.count(); })) return;
  // Clears a stop set by Command2. The time and the period count are kept, unlike in Start.
  P.StopFlag = 0;
  bool ended = false;
  ui::attempt(app.dialogs, solveFailedMessage(), [&] { ended = runExperiment(); });
  if (ended) writeReportBody();
}

bool Form9::runExperiment() {
  // Synced once more because the boxes may have changed between runs.
  syncOptions();
  const RunEnd end = runPotential(P, model_, app, *display_);
  // Counts as ended only when the run did not stop because the window went away and the form is
  // still open.
  return end != RunEnd::WindowGone && !isClosed();
}

// Writes nothing unless the report is asked for and its window can be obtained. startBody comes
// before any line of the body.
void Form9::writeReportBody() {
  if (!Check5.checked()) return;
  Form4* report = reportWindow();
  if (report == nullptr) return;
  report->startBody();
  ui::attempt(app.dialogs, reportFailedMessage(), [&] {
    doppler::writeReportBody(P, model_, [report](double x, double y, const std::string& text) {
      report->write(x, y, text);
    });
  });
}

// Returns the open report window, or opens a new one. Returns null when the opened form is not a
// Form4, and both callers check for that.
Form4* Form9::reportWindow() {
  if (auto* report = app.find<Form4>("Form4")) return report;
  return dynamic_cast<Form4*>(&app.open("Form4"));
}

// Checking the box opens the report window; unchecking it closes the window if it is open.
void Form9::toggleReport() {
  if (Check5.checked()) {
    app.open("Form4");
  } else if (ui::Form* report = app.find("Form4")) {
    report->closeForm();
  }
}

// --- The graph -----------------------------------------------------------------------------------

void Form9::drawEmptyGraph() {
  // A bad scale stops here, before the picture is touched; Mv is needed for the row labels.
  if (!ui::attempt(app.dialogs, graphBadInputMessage(), [this] { readScales(); })) return;
  ui::attempt(app.dialogs, graphFailedMessage(), [this] {
    ui::Canvas& pic = app.picture();
    pic.clear();
    // In drawing units x runs from −21 to 20, leaving a column left of −20 for the labels, and y
    // runs from −1 at the bottom to 17 at the top.
    pic.setScale(-21, 17, 20, -1);
    // Draws 19 horizontal lines at y = 0 to 18 and 41 vertical lines at x = −20 to 20.
    for (int j = 0; j <= 18; ++j) pic.line(-20, j, 20, j, kGraphGrey);
    for (int n = -20; n <= 20; ++n) pic.line(n, 0, n, 18, kGraphGrey);
    // The value of v / v0 on each horizontal line.
    for (int j = 0; j <= 18; ++j) pic.text(-21, j + 0.5, core::printedNumber(j * P.Mv));
    pic.line(0, 17, 0, 0, ui::kValue1);
    pic.line(-20, 0, 20, 0, ui::kValue1);
    // The angle of view in degrees under every second vertical line.
    for (int n = -20; n <= 20; n += 2) {
      // n runs from −20 to 20 in steps of 2 and maps linearly onto 0 to 180 degrees: n = −20 gives
      // 0, n = 0 gives 90 and n = 10 gives 135.
      pic.text(n - 0.3, -0.3, core::printedNumber(n * 90.0 / 20 + 90));
    }
  });
}

// Plots each recorded period that has an observed point. A skipped period leaves no gap, because
// the next point is joined to the last one plotted.
void Form9::plotObserved() {
  ui::attempt(app.dialogs, graphFailedMessage(), [this] {
    ui::Canvas& pic = app.picture();
    // The connecting line joins the points of this plotting only.
    bool plotted = false;
    double xPrev = 0, yPrev = 0;
    for (int k = 1; k <= kMaxBoundaries - 1; ++k) {
      const std::optional<ObservedPoint> p = observedPoint(P, model_, k);
      if (!p) continue;
      pic.circle(p->x, p->y, kBodyRadius, kObserved);
      if (k > 1 && plotted) pic.line(xPrev, yPrev, p->x, p->y, kObserved);
      xPrev = p->x;
      yPrev = p->y;
      plotted = true;
      // Without Auto, each point is shown in the result boxes and the user is asked before the
      // next one. A No leaves the points drawn so far.
      if (!Check1.checked()) {
        Text20.setNumber(k);
        Text24.setNumber(p->ratio);
        Text26.setNumber(p->angleDeg);
        Text36.setNumber(p->angleDeg);
        if (!app.dialogs.ask(continueQuestion(), kContinueTitle)) return;
      }
    }
  });
}

void Form9::plotCalculated() {
  ui::attempt(app.dialogs, curveFailedMessage(), [this] {
    ui::Canvas& pic = app.picture();
    // Only Option5 picks the classical formula, drawn in red; any other law gives the relativistic
    // formula in green. The kCurvePoints points are drawn unjoined.
    const bool classical = Option5.checked();
    const Formula f = classical ? Formula::Classical : Formula::Relativistic;
    const ui::Color c = classical ? kClassical : kRelativistic;
    for (int n = 0; n < kCurvePoints; ++n) {
      const CurvePoint p = calculatedPoint(P, model_, f, n);
      pic.point(p.x, p.y, c);
    }
  });
}

}  // namespace doppler
