#pragma once

#include <QFont>
#include <QMargins>
#include <QRect>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/program.h"
#include "core/run.h"
#include "ui/canvas.h"
#include "ui/dialogs.h"
#include "ui/record.h"

namespace ui {

class App;
class Form;

// A widget that shows program state (a text box's text, a drawing area's picture). While a run
// computes, the state changes at once but the widget only notes that it must be shown again;
// the run's yields show it at most about 60 times a second, and always when the run ends.
class DeferredDisplay {
 public:
  // Brings the widget up to date with the state it shows.
  virtual void showNow() = 0;

 protected:
  ~DeferredDisplay() = default;

 private:
  friend class App;
  bool queued_ = false;
};

// The running program: its state, its message boxes, its one drawing area and its open
// windows. It is also what an experiment run yields to.
class App : public core::RunHost {
 public:
  using Factory = std::function<std::unique_ptr<Form>(App&)>;

  App(core::Program& program, Dialogs& dialogs);
  ~App() override;
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  core::Program& program;
  Dialogs& dialogs;

  // The drawing area Picture1 of the main window, shared by every window.
  Canvas& picture() { return picture_; }

  // --- Windows ---------------------------------------------------------------------------------
  void registerForm(const std::string& name, Factory factory);
  bool canOpen(const std::string& name) const;
  // Loads the window (its opening actions run) or, if it is open, brings it forward.
  Form& open(const std::string& name);
  // The open window of that name, or null.
  Form* find(const std::string& name) const;
  template <class F>
  F* find(const std::string& name) const {
    return dynamic_cast<F*>(find(name));
  }
  bool anyOpen() const { return !open_.empty(); }
  std::vector<std::string> openNames() const;

  // The window is closed: it disappears now and is destroyed once none of its handlers runs.
  void formClosed(Form& form);
  // Destroys the windows closed so far, unless a handler of any window runs. The event loop
  // does this by itself; script mode, which runs none between its lines, calls it.
  void freeClosed();
  // Closes the main window and then every other one in the order of their numbers.
  void closeAll();
  // What the program's "Выход" does (Ctrl+Q in every window): the main window's button where
  // the main window sets it, else closing every window.
  std::function<void()> exitProgram;
  void exit();
  // Called when no window is left (the program ends), once no handler of any window runs any
  // more: a run that the closing ended says so in its message box before the program ends.
  std::function<void()> onAllClosed;
  // Show windows when they open (off in tests that need no screen at all).
  bool showWindows = true;
  // Opens the help at the page of the window named (F1 in a window).
  std::function<void(const std::string& formName)> onHelp;
  // The frame allowed for around a window where the platform draws none it reports (the
  // screen-less platform): windows are placed as if it were there. None unless set.
  QMargins frameAllowance;
  // A window on the screen with its frame (the frame allowed for where none is drawn).
  QRect outerFrame(const QWidget& w) const;

  // --- Run host --------------------------------------------------------------------------------
  // Lets the user interface work: at most once a frame interval (the clicks still answered
  // within it), the widgets shown again just before.
  bool yield() override;
  // Shows the message box over windows that are up to date.
  void message(const core::Message& m) override;
  void runStarting() override;
  void runEnded() override;
  // Records the output cycle when its window's results are being recorded, and adds it to the
  // window's plot.
  void outputCycleDone() override;

  // --- Results recorded --------------------------------------------------------------------------
  // From now on every output cycle of the window `form` (empty: of the window of the next run)
  // writes a row of its results to a CSV file, which is made anew; a recording so far ends.
  // False when the file cannot be written.
  bool startRecording(const std::string& path, const std::string& form = {});
  // Ends the recording, if there is one, and closes its file.
  void stopRecording();
  // The recording going on, or null.
  const ResultRecorder* recording() const { return recorder_.get(); }

  // --- What runs show ----------------------------------------------------------------------------
  // How often a run shows its changes and lets the user interface work: the screen's frame.
  std::chrono::nanoseconds frameInterval = std::chrono::milliseconds(16);
  // The clock frames are timed by. It may read anything at start (the monotonic clock counts
  // from boot); tests set a clock of their own.
  using Clock = std::chrono::steady_clock;
  Clock::time_point (*clock)() = &Clock::now;
  // True while a run's own code runs (not the events its yields process): widgets that change
  // then wait for the next frame.
  bool deferringDisplay() const { return runs_ > inEvents_; }
  // The widget will be shown again at the next frame (once, however often it changes).
  void deferDisplay(DeferredDisplay& d);
  // The widget is going away.
  void forgetDisplay(DeferredDisplay& d);
  // Shows every widget waiting for the next frame now.
  void flushDisplay();

  // The next run ends at its n-th output cycle, as if Stop were pressed in the yield before it.
  void stopAfter(int n) { pendingStopAfter_ = n; }
  // Called at every yield of a run, before the events are processed (tests act "during" a run).
  std::function<void()> onYield;

  // The window whose handler runs now (the innermost one), or null.
  Form* handlingForm() const { return handling_.empty() ? nullptr : handling_.back(); }

  // Sizes and places an open window again, as when it opened: after the main window changed
  // its size.
  void placeAgain(Form& form) const { place(form); }

 private:
  friend class Form;
  void reap(Form& form);
  // Every window is closed: the program ends now, or when the handlers running now return.
  void endIfAllClosed();
  // Sizes and places a window that is about to be shown.
  void place(Form& form) const;
  void runYieldHook();
  // The recording could not be written: it ends, and the user is told.
  void recordingFailed();

  Canvas picture_;
  std::map<std::string, Factory> factories_;
  std::map<std::string, std::unique_ptr<Form>> open_;
  std::vector<std::unique_ptr<Form>> closing_;
  std::vector<Form*> handling_;
  // Every window closed while a handler ran: the end waits for it to return.
  bool endPending_ = false;

  int pendingStopAfter_ = 0;
  int activeStopAfter_ = 0;
  int yieldsInRun_ = 0;

  int runs_ = 0;      // runs on the stack
  int inEvents_ = 0;  // yields on the stack that process events
  // None until the first frame: the first yield always shows one.
  std::optional<Clock::time_point> lastFrame_;
  std::vector<DeferredDisplay*> deferred_;

  std::unique_ptr<ResultRecorder> recorder_;
};

// The drawing area's size in pixels: 11805 x 5445 twips at 96 dots per inch.
inline constexpr int kPictureWidth = 787;
inline constexpr int kPictureHeight = 363;

}  // namespace ui
