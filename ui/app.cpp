#include "ui/app.h"

#include <QCoreApplication>
#include <QRect>
#include <QScreen>
#include <algorithm>
#include <stdexcept>

#include "ui/form.h"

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
    : program(program), dialogs(dialogs), picture_(kPictureWidth, kPictureHeight, kWhite) {}

App::~App() {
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
  form.handle([&form] { form.load(); });
  if (!form.isClosed() && showWindows) {
    core::FpFlagsKeeper keep;
    placeBelowMainWindow(form);
    form.show();
  }
  return form;
}

void App::placeBelowMainWindow(Form& form) const {
  // Windows without a documented place open under the main window, so that the drawing area
  // they draw on stays in view; beside it when there is no room below, and as low as the
  // screen allows when there is no room at all.
  const Form* main = find("Form1");
  if (form.hasDocumentedPlace() || main == nullptr || main == &form) return;
  const QRect frame = main->frameGeometry();
  form.adjustSize();
  const QSize size = form.size();
  const QScreen* screen = main->screen();
  const QRect room = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 4096, 4096);
  if (frame.bottom() + 8 + size.height() <= room.bottom()) {
    form.move(frame.left(), frame.bottom() + 8);
  } else if (frame.right() + 8 + size.width() <= room.right()) {
    form.move(frame.right() + 8, frame.top());
  } else {
    form.move(frame.left(), std::max(room.top(), room.bottom() - size.height() - 32));
  }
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
  if (open_.empty() && onAllClosed) onAllClosed();
}

void App::reap(Form& form) {
  const auto it = std::find_if(closing_.begin(), closing_.end(),
                               [&form](const auto& f) { return f.get() == &form; });
  if (it == closing_.end()) return;
  it->release()->deleteLater();
  closing_.erase(it);
}

void App::closeAll() {
  for (const std::string& name : openNames()) {
    if (Form* f = find(name)) formClosed(*f);
  }
}

void App::runStarting() {
  ++runs_;
  yieldsInRun_ = 0;
  activeStopAfter_ = pendingStopAfter_;
  pendingStopAfter_ = 0;
  if (activeStopAfter_ == 1) program.StopFlag = 1;
}

void App::runEnded() {
  --runs_;
  flushDisplay();
}

bool App::yield() {
  ++yieldsInRun_;
  if (activeStopAfter_ > 1 && yieldsInRun_ == activeStopAfter_ - 1) program.StopFlag = 1;
  if (onYield) {
    core::FpFlagsKeeper keep;
    onYield();
  }
  // A window that yields after every step must not pay for the event processing every time:
  // nobody sees more than a frame, and a click waits at most one.
  const auto now = std::chrono::steady_clock::now();
  if (now - lastFrame_ < frameInterval) return anyOpen();
  lastFrame_ = now;
  core::FpFlagsKeeper keep;
  // The widgets are up to date before any event can look at them (a repaint, a key typed into
  // a box).
  flushDisplay();
  ++inEvents_;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  --inEvents_;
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
