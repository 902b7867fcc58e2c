#pragma once

#include <QRect>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "core/program.h"
#include "ui/app.h"
#include "ui/translated.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QAbstractButton;
class QAction;
class QGroupBox;
class QKeySequence;
class QMenu;
class QMenuBar;
class QScrollBar;

namespace ui {

class App;
class Canvas;
class DeferredDisplay;
class FoldGrid;
class Form;
class PlotWindow;

// Where a control sits in its window or frame: a documented position in twips (1/1440 inch),
// or a cell of the container's grid (a grid that re-flows for the room it gets).
struct Twips {
  int left, top, width, height;
};
struct Cell {
  int row, col, rowSpan = 1, colSpan = 1;
};
using Place = std::variant<Twips, Cell>;

// Twips to screen pixels at the standard 96 dots per inch.
int px(int twips);

// A window or a frame: something controls are placed in.
class Container {
 public:
  virtual ~Container() = default;
  virtual Form& form() = 0;
  virtual QWidget* area() = 0;
  void place(QWidget* w, const Place& p);
  // The option buttons of one container exclude each other.
  QButtonGroup* optionGroup();
  // Widens, heightens and shifts the controls placed at documented positions so that the
  // interface font fits them: each keeps its row and its order in the row, none shrinks, and
  // a control moves right or down only as far as the ones before it grew. Returns how much
  // further right and down the contents now reach than their documented places did.
  QSize fitDocumentedPlaces();

 private:
  FoldGrid* grid_ = nullptr;
  QButtonGroup* options_ = nullptr;
  struct Documented {
    QWidget* widget;
    Twips place;
  };
  std::vector<Documented> documented_;
};

// A named control of a window, reachable by its name from the script driver.
class Control {
 public:
  Control(Container& parent, std::string name);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& name() const { return name_; }
  Form& form() const { return form_; }
  virtual QWidget* widget() const = 0;
  // What the script driver prints for this control.
  virtual std::string describe() const = 0;
  void setEnabled(bool on);
  bool isEnabled() const;
  void setVisible(bool on);
  // The hint shown when the pointer rests on the control.
  void setToolTip(const std::string& tip);
  std::string toolTip() const;

 protected:
  Form& form_;

 private:
  std::string name_;
};

// A single-line text box, with the caption of its label beside it in grid windows. `tip` says
// what quantity the box holds and its unit. Enter in the box presses the window's default
// button. Its text is program state, current at any moment; while a run computes, the box
// on the screen follows it at the run's frames.
class TextBox : public Control, public DeferredDisplay {
 public:
  TextBox(Container& parent, std::string name, const std::string& text, const Place& place,
          const std::string& label = {}, const std::string& tip = {});
  ~TextBox() override;
  std::string text() const;
  void setText(const std::string& s);
  // The text as a number; a text that is no number is a Failure.
  double value() const;
  // The text as a count: a number rounded to a 32-bit integer, halves to even.
  std::int32_t count() const;
  // Writes v in the general number format. Pending floating-point failures and values that
  // are not finite numbers are Failures, and the box keeps its text.
  void setNumber(double v);
  // Makes the box at least wide enough to show `widest` whole (in the box's font, with its
  // frame); a documented width stays where it is the wider. Every box shows its first text
  // whole.
  void fitWidth(const std::string& widest);
  // Widens the box again to what fitWidth asked, should the window have set a smaller width
  // since (the window does so when it is arranged).
  void keepFit();

  QWidget* widget() const override;
  std::string describe() const override { return text(); }
  QLabel* label() const { return label_; }
  void showNow() override;

 private:
  void show(const std::string& s);

  QLineEdit* edit_;
  QLabel* label_ = nullptr;
  int fit_ = 0;  // the least width fitWidth asked for
  // The text written during a run that the box does not show yet.
  std::string waiting_;
  bool hasWaiting_ = false;
  // The number setNumber last wrote (its bits), while the box still has its text.
  std::uint64_t number_ = 0;
  bool hasNumber_ = false;
  bool showing_ = false;
};

// The widest text a number is written as: fifteen digits, a sign, a decimal comma and an
// exponent of three digits.
inline constexpr const char* kWidestNumber = "-8,88888888888888E-188";

// A text box the window writes its results into. It is wide enough for any number and looks
// quieter than the boxes the user types into; the user may still select, copy and even type
// into it, as into any box. The window places it after its
// inputs in the keyboard order.
class ResultBox : public TextBox {
 public:
  ResultBox(Container& parent, std::string name, const std::string& text, const Place& place,
            const std::string& label = {}, const std::string& tip = {});
};

// A multi-line text box with a vertical scroll bar; long lines wrap. Its text uses CR LF line
// breaks, as the windows build it.
class TextArea : public Control {
 public:
  TextArea(Container& parent, std::string name, const Place& place);
  std::string text() const;
  void setText(const std::string& s);
  QWidget* widget() const override;
  std::string describe() const override { return text(); }

 private:
  QPlainTextEdit* edit_;
};

class Label : public Control {
 public:
  Label(Container& parent, std::string name, const std::string& caption, const Place& place);
  std::string caption() const;
  void setCaption(const std::string& s);
  QWidget* widget() const override;
  std::string describe() const override { return caption(); }

 private:
  QLabel* label_;
};

// What buttons, check boxes and option buttons share: a caption and a click that runs as a
// handler of the window.
class Pressable : public Control {
 public:
  std::string caption() const;
  void setCaption(const std::string& s);
  // What a click does.
  void onClick(std::function<void()> fn) { handler_ = std::move(fn); }
  // As the user's click (a check box flips, an option button becomes the selected one).
  void click();
  QWidget* widget() const override;

 protected:
  Pressable(Container& parent, std::string name, QAbstractButton* button, const Place& place);
  QAbstractButton* button_;

 private:
  std::function<void()> handler_;
};

class Button : public Pressable {
 public:
  Button(Container& parent, std::string name, const std::string& caption, const Place& place);
  std::string describe() const override { return caption(); }
};

class CheckBox : public Pressable {
 public:
  CheckBox(Container& parent, std::string name, const std::string& caption, const Place& place,
           bool checked = false);
  bool checked() const;
  // Sets the state without running the click handler.
  void setChecked(bool on);
  std::string describe() const override { return checked() ? "on" : "off"; }
};

// An option button; the option buttons of one window or frame exclude each other.
class OptionButton : public Pressable {
 public:
  OptionButton(Container& parent, std::string name, const std::string& caption, const Place& place,
               bool selected = false);
  bool checked() const;
  void setChecked(bool on);
  std::string describe() const override { return checked() ? "on" : "off"; }
};

// A frame with a caption, holding controls of its own.
class Frame : public Control, public Container {
 public:
  Frame(Container& parent, std::string name, const std::string& caption, const Place& place);
  Form& form() override { return form_; }
  QWidget* area() override;
  QWidget* widget() const override;
  std::string describe() const override;

 private:
  QGroupBox* box_;
};

// A drawing area showing a canvas; a mouse press anywhere on it reports the pixel pressed.
// The canvas is always current; while a run computes, the area on the screen follows it at the
// run's frames.
class PictureBox : public Control, public DeferredDisplay {
 public:
  PictureBox(Container& parent, std::string name, Canvas& canvas, const Place& place);
  ~PictureBox() override;
  Canvas& canvas() const { return canvas_; }
  void onMouseDown(std::function<void(double px, double py)> fn);
  // As the user's press at pixel (px, py).
  void press(double px, double py);
  QWidget* widget() const override;
  std::string describe() const override;
  void showNow() override;

 private:
  class View;
  Canvas& canvas_;
  View* view_;
  std::function<void(double, double)> handler_;
};

// A caption of a window that the program never changes (the unnamed labels beside boxes).
QLabel* addCaption(Container& parent, const std::string& text, const Place& place);

// A top-level window of the program built from its named controls. Closing it destroys it,
// but never while one of its handlers runs: then it only disappears, and is destroyed when
// the handler returns.
class Form : public QWidget, public Container {
 public:
  Form(App& app, std::string name, const std::string& caption);
  ~Form() override;

  App& app;
  core::Program& P;

  const std::string& name() const { return name_; }
  Form& form() override { return *this; }
  QWidget* area() override { return content_; }
  QSize sizeHint() const override;

  // The texts of the window shown in the language chosen, again at every change of it: the
  // captions given to its controls, its title and its menus.
  TranslatedTexts& translated() { return translated_; }
  // Shows the translation of `source` (in the context of this window's name) as that text of
  // `target`, now and at every change of the language.
  void showTranslated(QObject* target, TranslatedTexts::Part part, const std::string& source);
  // The text of `target` as the program writes it, in Russian: the source of a kept text, else
  // the text shown. What the program saves (set-ups, CSV files) reads this, so that it is the
  // same in every language.
  std::string sourceText(const QWidget* target) const;
  const TranslatedTexts& translated() const { return translated_; }

  // The opening actions, run each time the window is loaded.
  virtual void load() {}

  bool isClosed() const { return closed_; }
  // Closes this window only ("Закрыть форму").
  void closeForm();
  // As the close box of the window's title bar.
  void closeBox();

  Control* find(const std::string& controlName) const;
  // Every control of the window, in the order they were made.
  const std::vector<Control*>& controls() const { return made_; }
  void add(Control& c);
  void remove(Control& c);

  // Runs a handler of this window: the window stays alive until it returns, it starts with
  // clean floating-point flags, and nothing it throws reaches the window system.
  void handle(const std::function<void()>& fn);
  int activeHandlers() const { return active_; }

  // The window's main action ("Рассчитать…", "Начать эксперимент"): Enter in a text box of
  // the window presses it.
  void setDefaultButton(Button& b);
  Button* defaultButton() const { return default_; }

  // Window geometry in twips, for windows with documented positions.
  void setGeometryTwips(int left, int top, int width, int height);
  bool hasDocumentedPlace() const { return placed_; }

  // Makes the window ready to be shown, once its controls exist: the keyboard walks the input
  // boxes first, then the option buttons and check boxes, then the buttons, and the result
  // boxes last, each group in the order the controls were made; documented positions are
  // fitted to the interface font; the "Файл" menu is made.
  void arrange();

  // The menu bar above the controls. The controls keep their places in the client area
  // under it.
  QMenuBar* menuBar() const { return menuBar_; }
  // The room the menu bar takes above the controls.
  int menuHeight() const;

  // Called before the window is placed on a screen whose free part is `available`, and again
  // when it moves to another screen: a window with documented positions may re-flow them where
  // the screen has no room for them.
  virtual void fitScreen(const QRect& available) { (void)available; }
  // The main window's drawing area and its launchers on the screen, which the other windows
  // keep clear of; null for the other windows.
  virtual QRect drawingOnScreen() const { return {}; }
  virtual QRect launchersOnScreen() const { return {}; }

  // Opens the help at this window's page: F1 anywhere in the window, and the "Справка" menu
  // where the window has a menu bar.
  void showHelp();
  QAction* helpAction() const { return helpAction_; }

  // The "Файл" menu's items for the window's inputs (Ctrl+S, Ctrl+O): ask for a file and save
  // the set-up to it, or load one from it; a failure is said in a message box.
  void saveSetupAs();
  void loadSetupFrom();
  // The "Файл" menu's items for the window's results: ask for a CSV file and record the
  // window's output cycles to it from now on; end that recording.
  void recordResultsAs();
  void stopRecordingResults();

  // The plot of the window's results ("Вид > График…"), or null while it has none.
  PlotWindow* plot() const { return plot_; }

 protected:
  // The window's own items of its "Файл" menu, after the common ones.
  virtual void addFileMenuItems(QMenu& menu) { (void)menu; }
  // The window's own items of its "Справка" menu, after the help on the window.
  virtual void addHelpMenuItems(QMenu& menu) { (void)menu; }
  // An item of a menu that runs as a handler of this window.
  QAction* addMenuItem(QMenu& menu, const std::string& text, const QKeySequence& keys,
                       std::function<void()> fn);

  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  // The language has changed and the kept texts are shown in it: the window makes room for
  // them (the documented positions fitted again) and writes anew what it composes itself.
  virtual void languageChanged();
  // Menus of the window's own in its menu bar, after "Файл" and "Вид" and before "Справка".
  virtual void addMenus(QMenuBar& bar) { (void)bar; }
  // Fits the documented positions and the window's size to the captions as they are now.
  void fitDocumentedSize();

  // The close box of the window was used; closes this window only unless overridden.
  virtual void onCloseBox();

 private:
  friend class App;
  friend class PlotWindow;
  std::string name_;
  bool closed_ = false;
  bool placed_ = false;
  // Whether the window, since it was last shown, has been kept on the screen with the frame the
  // window system gave it.
  bool framedOnScreen_ = false;
  void keepFrameOnScreen();
  int active_ = 0;
  Button* default_ = nullptr;
  std::map<std::string, Control*> controls_;
  std::vector<Control*> made_;  // in the order the controls were made
  QWidget* content_;            // what the controls are placed on
  QMenuBar* menuBar_ = nullptr;
  PlotWindow* plot_ = nullptr;
  QAction* helpAction_ = nullptr;
  QSize documentedSize_;
  TranslatedTexts translated_;
  // An item of one of the menus every window has (context "ui").
  QAction* addCommonItem(QMenu& menu, const char* text, const QKeySequence& keys,
                         std::function<void()> fn);
  void makeHelpAction();
  void makeMenu();
};

}  // namespace ui
