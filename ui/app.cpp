#include "ui/app.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <stdexcept>

#include "core/tr.h"
#include "ui/flow.h"
#include "ui/form.h"
#include "ui/placement.h"
#include "ui/plot_window.h"
#include "ui/vector_state.h"

namespace ui {

namespace {

// The number of a window's name ("Form12" -> 12), for the order in which they are closed.
int formNumber(const std::string& name) {
  int n = 0;
  for (char c : name) {
    if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

App::App(core::Program& program, Dialogs& dialogs)
    : program(program), dialogs(dialogs), picture_(kPictureWidth, kPictureHeight, kWhite) {
  // A message box opens over the window whose handler shows it.
  dialogs.owner = [this]() -> QWidget* { return handlingForm(); };
}

App::~App() {
  dialogs.owner = nullptr;
  for (auto& f : closing_) f.reset();
  for (auto& [name, f] : open_) f.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void App::registerForm(const std::string& name, Factory factory) {
  factories_[name] = std::move(factory);
}

bool App::canOpen(const std::string& name) const {
  return factories_.count(name) != 0;
}

Form& App::open(const std::string& name) {
  if (Form* f = find(name)) {
    core::FpFlagsKeeper keep;
    f->show();
    f->raise();
    f->activateWindow();
    return *f;
  }
  const auto it = factories_.find(name);
  if (it == factories_.end()) throw std::invalid_argument("no window " + name);
  std::unique_ptr<Form> made;
  {
    core::FpFlagsKeeper keep;
    made = it->second(*this);
  }
  Form& form = *made;
  open_[name] = std::move(made);
  form.arrange();
  form.handle([&form] { form.load(); });
  if (!form.isClosed() && showWindows) {
    core::FpFlagsKeeper keep;
    place(form);
    form.show();
  }
  return form;
}

void App::place(Form& form) const {
  const Form* main = find("Form1");
  const bool mainShown = main != nullptr && main != &form && main->isVisible();
  const QScreen* screen = mainShown ? main->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;

  PlacementRoom room;
  room.screen = screen->availableGeometry();
  form.fitScreen(room.screen);
  // A new window gets the frame the window system gave the main window; where the platform
  // reports none, the frame allowed for.
  bool drawnFrame = false;
  room.frame = frameAllowance;
  if (mainShown) {
    const QRect outer = main->frameGeometry(), inner = main->geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (!frame.isNull()) {
      room.frame = frame;
      drawnFrame = true;
    }
    room.mainWindow = outerFrame(*main);
    room.keepInView = main->drawingOnScreen();
    room.keepFree = main->launchersOnScreen();
  }
  for (const auto& [name, other] : open_) {
    if (other.get() != &form && other.get() != main && other->isVisible()) {
      room.others.push_back(outerFrame(*other));
    }
  }

  WindowShape shape;
  const QLayout* contents = form.area()->layout();
  const int menu = form.menuHeight();
  if (form.hasDocumentedPlace() && (contents == nullptr || !contents->hasHeightForWidth())) {
    // A window of documented size keeps it.
    shape.leastWidth = shape.mostWidth = form.width();
    const int height = form.height();
    shape.heightAt = [height](int) { return height; };
  } else if (const auto* grid = dynamic_cast<const FoldGrid*>(contents)) {
    // A window that re-flows: from its narrowest to as wide as it has a use for, best at the
    // width of its grid unfolded.
    shape.leastWidth = grid->totalMinimumSize().width();
    shape.mostWidth = std::max(shape.leastWidth, grid->mostUsefulWidth());
    shape.preferredWidth = grid->totalSizeHint().width();
    shape.heightAt = [grid, menu](int w) { return grid->totalHeightForWidth(w) + menu; };
  } else {
    // Not the toolkit's default size, which is capped well below the screen's: what the
    // window's contents ask for.
    QSize natural = form.sizeHint();
    if (!natural.isValid()) natural = form.size();
    shape.leastWidth = shape.mostWidth = shape.preferredWidth = natural.width();
    const int height = natural.height();
    shape.heightAt = [height](int) { return height; };
    if (form.minimumSize() != form.maximumSize()) {
      // A drawing of one size (a diagram) may stand narrower where the room is narrow, its
      // width scrolling under it, rather than over the main window's drawing.
      const int bar = form.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &form);
      const int full = natural.width();
      shape.leastWidth = std::max(1, full / 2);
      shape.heightAt = [height, full, bar](int w) { return height + (w < full ? bar : 0); };
    }
  }
  shape.scrollBar = form.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &form);
  if (form.hasDocumentedPlace()) shape.documented = form.pos();
  const Placement p = placeWindow(room, shape);
  if (shape.leastWidth < shape.mostWidth) {
    // A user may make it narrower, down to where its grid has folded all it can beside a
    // scroll bar.
    form.setMinimumWidth(std::min(p.size.width(), shape.leastWidth + shape.scrollBar));
  }
  form.resize(p.size);
  // A window is moved by its frame's corner; where no frame is drawn, the window stands where
  // the frame allowed for would put it.
  form.move(drawnFrame ? p.framePos : p.framePos + QPoint(room.frame.left(), room.frame.top()));
}

QRect App::outerFrame(const QWidget& w) const {
  const QRect outer = w.frameGeometry();
  return outer != w.geometry() ? outer : w.geometry().marginsAdded(frameAllowance);
}

Form* App::find(const std::string& name) const {
  const auto it = open_.find(name);
  return it == open_.end() ? nullptr : it->second.get();
}

std::vector<std::string> App::openNames() const {
  std::vector<std::string> names;
  for (const auto& [name, f] : open_) names.push_back(name);
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return formNumber(a) < formNumber(b);
  });
  return names;
}

void App::formClosed(Form& form) {
  const auto it = open_.find(form.name());
  if (it == open_.end() || it->second.get() != &form) return;
  std::unique_ptr<Form> owned = std::move(it->second);
  open_.erase(it);
  form.closed_ = true;
  {
    core::FpFlagsKeeper keep;
    form.hide();
  }
  if (form.activeHandlers() > 0) {
    closing_.push_back(std::move(owned));
  } else {
    owned.release()->deleteLater();
  }
  if (open_.empty()) endIfAllClosed();
}

void App::endIfAllClosed() {
  // Ending the toolkit's event loops from inside a handler would close every box the handler
  // still shows at once, unseen ("Ошибка решения" of a run that ends with its windows).
  if (!handling_.empty()) {
    endPending_ = true;
    return;
  }
  endPending_ = false;
  if (open_.empty() && onAllClosed) onAllClosed();
}

void App::reap(Form& form) {
  const auto it = std::find_if(closing_.begin(), closing_.end(),
                               [&form](const auto& f) { return f.get() == &form; });
  if (it == closing_.end()) return;
  it->release()->deleteLater();
  closing_.erase(it);
}

void App::freeClosed() {
  // Only with no handler on the stack: a closed window waits in closing_ while its own handler
  // runs, but the toolkit may still be inside a call of another window that led to the close.
  if (!closing_.empty()) return;
  for (const auto& [name, f] : open_) {
    if (f->activeHandlers() > 0) return;
  }
  core::FpFlagsKeeper keep;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void App::closeAll() {
  for (const std::string& name : openNames()) {
    if (Form* f = find(name)) formClosed(*f);
  }
}

void App::exit() {
  if (exitProgram) {
    exitProgram();
  } else {
    closeAll();
  }
}

void App::runStarting() {
  ++runs_;
  yieldsInRun_ = 0;
  activeStopAfter_ = pendingStopAfter_;
  pendingStopAfter_ = 0;
  if (activeStopAfter_ == 1) program.StopFlag = 1;
  clearVectorState();
}

namespace {

// Stands in for the yield hook while it runs: a nested yield calls the running hook itself, with
// whatever it has counted so far.
struct RunningHook {
  std::function<void()>* hook;
  void operator()() const { (*hook)(); }
};

}  // namespace

void App::runYieldHook() {
  // A hook may clear or replace itself while it runs. It must not destroy itself by that, so it
  // runs from here, not from its place; afterwards it goes back there unless it was replaced.
  struct Runner {
    std::function<void()>& place;
    std::function<void()> hook;
    explicit Runner(std::function<void()>& p) : place(p) {
      hook.swap(place);
      place = RunningHook{&hook};
    }
    ~Runner() {
      const RunningHook* standIn = place.target<RunningHook>();
      if (standIn != nullptr && standIn->hook == &hook) place.swap(hook);
    }
  } runner(onYield);
  runner.hook();
}

void App::runEnded() {
  --runs_;
  flushDisplay();
  // What the run recorded is in the file when the run ends.
  if (recorder_ != nullptr && !recorder_->flush()) recordingFailed();
}

void App::outputCycleDone() {
  Form* form = handlingForm();
  if (form == nullptr) return;
  if (PlotWindow* plot = form->plot()) plot->outputCycle(program.T);
  if (recorder_ == nullptr || !recorder_->records(*form)) return;
  // Reading the boxes back must leave the run's failure flags as they were.
  core::FpFlagsKeeper keep;
  if (!recorder_->row(*form, program.T)) recordingFailed();
}

void App::recordingFailed() {
  const std::string path = recorder_->path();
  recorder_.reset();
  message({core::translate("ui", "Не удалось записать результаты в файл ") + path +
               core::translate("ui", ", запись остановлена"),
           "Vornel1"});
}

bool App::startRecording(const std::string& path, const std::string& form) {
  stopRecording();
  auto recorder = std::make_unique<ResultRecorder>(path, form);
  if (!recorder->good()) return false;
  recorder_ = std::move(recorder);
  return true;
}

void App::stopRecording() {
  recorder_.reset();
}

bool App::yield() {
  ++yieldsInRun_;
  if (activeStopAfter_ > 1 && yieldsInRun_ == activeStopAfter_ - 1) program.StopFlag = 1;
  if (onYield) {
    core::FpFlagsKeeper keep;
    runYieldHook();
  }
  // A window that yields after every step must not pay for the event processing every time:
  // nobody sees more than a frame, and a click waits at most one.
  // The output cycle before the yield has worked with the toolkit, and so may the events.
  const auto now = clock();
  if (lastFrame_ && now - *lastFrame_ < frameInterval) {
    clearVectorState();
    return anyOpen();
  }
  lastFrame_ = now;
  core::FpFlagsKeeper keep;
  // The widgets are up to date before any event can look at them (a repaint, a key typed into
  // a box).
  flushDisplay();
  ++inEvents_;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  --inEvents_;
  clearVectorState();
  return anyOpen();
}

void App::message(const core::Message& m) {
  flushDisplay();
  dialogs.message(m);
}

void App::deferDisplay(DeferredDisplay& d) {
  if (d.queued_) return;
  d.queued_ = true;
  deferred_.push_back(&d);
}

void App::forgetDisplay(DeferredDisplay& d) {
  if (!d.queued_) return;
  d.queued_ = false;
  for (DeferredDisplay*& q : deferred_) {
    if (q == &d) q = nullptr;
  }
}

void App::flushDisplay() {
  // Showing a widget may make another one wait (a signal handler writing a box): those are
  // shown in the same pass.
  for (std::size_t i = 0; i < deferred_.size(); ++i) {
    DeferredDisplay* d = deferred_[i];
    if (d == nullptr) continue;
    d->queued_ = false;
    d->showNow();
  }
  deferred_.clear();
}

}  // namespace ui
