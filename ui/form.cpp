#include "ui/form.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <map>

#include "core/failure.h"
#include "core/numtext.h"
#include "core/tr.h"
#include "ui/app.h"
#include "ui/canvas.h"
#include "ui/dialogs.h"
#include "ui/flow.h"
#include "ui/placement.h"
#include "ui/plot_quantities.h"
#include "ui/plot_window.h"
#include "ui/setup.h"
#include "ui/wrap_button.h"

namespace ui {

namespace {

QString qs(const std::string& s) {
  return QString::fromStdString(s);
}
std::string ss(const QString& s) {
  return s.toStdString();
}

std::string toCrLf(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string toLf(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') continue;
    out += s[i];
  }
  return out;
}

}  // namespace

int px(int twips) {
  return static_cast<int>(std::lround(twips / 15.0));
}

// --- Container ---------------------------------------------------------------------------------

void Container::place(QWidget* w, const Place& p) {
  if (const auto* t = std::get_if<Twips>(&p)) {
    w->setGeometry(px(t->left), px(t->top), px(t->width), px(t->height));
    documented_.push_back({w, *t});
    return;
  }
  const Cell& c = std::get<Cell>(p);
  if (grid_ == nullptr) grid_ = new FoldGrid(area());
  grid_->addWidget(w, c.row, c.col, c.rowSpan, c.colSpan);
}

QButtonGroup* Container::optionGroup() {
  if (options_ == nullptr) {
    options_ = new QButtonGroup(area());
    options_->setExclusive(true);
  }
  return options_;
}

namespace {

// The least size a control placed by position needs for its caption and font; zero where the
// documented size is kept as it is (drawing areas, multi-line boxes).
QSize neededSize(QWidget* w) {
  w->ensurePolished();
  const QFontMetrics fm = w->fontMetrics();
  if (auto* b = qobject_cast<QPushButton*>(w)) {
    const QStyle* st = b->style();
    const int pad = 2 * (st->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                         st->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b));
    return {fm.horizontalAdvance(b->text()) + pad, b->sizeHint().height()};
  }
  if (qobject_cast<QAbstractButton*>(w) != nullptr) return w->sizeHint();
  // A caption keeps a little room before the box that follows it.
  if (auto* l = qobject_cast<QLabel*>(w)) return l->sizeHint() + QSize(4, 0);
  // A box is as wide as documented unless the window asks more of it (a result box that
  // must show a whole number).
  if (qobject_cast<QLineEdit*>(w) != nullptr) return {w->minimumWidth(), w->sizeHint().height()};
  return {0, 0};
}

}  // namespace

QSize Container::fitDocumentedPlaces() {
  std::vector<Documented> items = documented_;
  std::stable_sort(items.begin(), items.end(), [](const Documented& a, const Documented& b) {
    return a.place.top != b.place.top ? a.place.top < b.place.top : a.place.left < b.place.left;
  });
  constexpr int kGap = 4;
  // Controls documented at the same left edge form a column and keep it: a control pushed
  // right in its row takes the others of its column along (found again until none moves).
  std::map<int, int> columnShift;
  QSize documented, reach;
  for (bool moved = true; moved;) {
    moved = false;
    documented = reach = QSize();
    int down = 0;  // how far the rows so far grew
    for (std::size_t i = 0; i < items.size();) {
      std::size_t end = i;
      while (end < items.size() && items[end].place.top == items[i].place.top) ++end;
      int grew = 0;
      int right = std::numeric_limits<int>::min();
      for (std::size_t k = i; k < end; ++k) {
        const Twips& t = items[k].place;
        QRect r(px(t.left), px(t.top) + down, px(t.width), px(t.height));
        documented = documented.expandedTo(QSize(r.right() + 1, r.bottom() + 1 - down));
        const QSize need = neededSize(items[k].widget);
        r.setWidth(std::max(r.width(), need.width()));
        r.setHeight(std::max(r.height(), need.height()));
        int& shift = columnShift[t.left];
        r.moveLeft(r.left() + shift);
        if (right != std::numeric_limits<int>::min() && r.left() < right + kGap) {
          r.moveLeft(right + kGap);
          shift = r.left() - px(t.left);
          moved = true;
        }
        items[k].widget->setGeometry(r);
        right = r.right() + 1;
        grew = std::max(grew, r.height() - px(t.height));
        reach = reach.expandedTo(QSize(r.right() + 1, r.bottom() + 1));
      }
      down += grew;
      i = end;
    }
  }
  return (reach - documented).expandedTo(QSize(0, 0));
}

// --- Control -----------------------------------------------------------------------------------

Control::Control(Container& parent, std::string name)
    : form_(parent.form()), name_(std::move(name)) {
  form_.add(*this);
}

void Control::setEnabled(bool on) {
  core::FpFlagsKeeper keep;
  widget()->setEnabled(on);
}

bool Control::isEnabled() const {
  return widget()->isEnabled();
}

void Control::setVisible(bool on) {
  core::FpFlagsKeeper keep;
  widget()->setVisible(on);
}

void Control::setToolTip(const std::string& tip) {
  core::FpFlagsKeeper keep;
  form_.translated().forget(widget(), TranslatedTexts::Part::ToolTip);
  widget()->setToolTip(qs(tip));
}

std::string Control::toolTip() const {
  return ss(widget()->toolTip());
}

// --- TextBox -----------------------------------------------------------------------------------

TextBox::TextBox(Container& parent, std::string name, const std::string& text, const Place& place,
                 const std::string& label, const std::string& tip)
    : Control(parent, std::move(name)), edit_(new QLineEdit(qs(text), parent.area())) {
  edit_->setObjectName(qs(this->name()));
  // The toolkit's default limit would silently cut a long pasted number into another number.
  edit_->setMaxLength(std::numeric_limits<int>::max());
  edit_->setCursorPosition(0);
  form_.showTranslated(edit_, TranslatedTexts::Part::ToolTip, tip);
  // Whatever else changes the text (the user, a script) makes the next number written anew.
  QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this] {
    if (!showing_) hasNumber_ = false;
  });
  QObject::connect(edit_, &QLineEdit::returnPressed, edit_, [this] {
    if (Button* b = form_.defaultButton(); b != nullptr && b->isEnabled()) b->click();
  });
  if (const auto* c = std::get_if<Cell>(&place); c != nullptr && !label.empty()) {
    label_ = new WrapLabel(QString(), parent.area());
    label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form_.showTranslated(label_, TranslatedTexts::Part::Text, label);
    form_.showTranslated(label_, TranslatedTexts::Part::ToolTip, tip);
    parent.place(label_, Cell{c->row, c->col});
    parent.place(edit_, Cell{c->row, c->col + 1, c->rowSpan, c->colSpan});
  } else {
    parent.place(edit_, place);
  }
  fitWidth(text);
}

TextBox::~TextBox() {
  form_.app.forgetDisplay(*this);
}

std::string TextBox::text() const {
  return hasWaiting_ ? waiting_ : ss(edit_->text());
}

void TextBox::setText(const std::string& s) {
  hasNumber_ = false;
  if (form_.app.deferringDisplay()) {
    waiting_ = s;
    hasWaiting_ = true;
    form_.app.deferDisplay(*this);
    return;
  }
  hasWaiting_ = false;
  show(s);
}

void TextBox::showNow() {
  if (!hasWaiting_) return;
  hasWaiting_ = false;
  show(waiting_);
}

void TextBox::show(const std::string& s) {
  core::FpFlagsKeeper keep;
  showing_ = true;
  edit_->setText(qs(s));
  edit_->setCursorPosition(0);
  showing_ = false;
}

double TextBox::value() const {
  return core::parseNumber(text());
}

std::int32_t TextBox::count() const {
  return core::parseCount(text());
}

void TextBox::fitWidth(const std::string& widest) {
  edit_->ensurePolished();
  const QMargins m = edit_->textMargins();
  // The frame and the inner margin the line edit keeps on each side.
  constexpr int kFrame = 12;
  const int need = edit_->fontMetrics().horizontalAdvance(QString::fromStdString(widest)) +
                   m.left() + m.right() + kFrame;
  fit_ = std::max(fit_, need);
  keepFit();
}

void TextBox::keepFit() {
  if (edit_->minimumWidth() < fit_) edit_->setMinimumWidth(fit_);
  if (edit_->maximumWidth() < fit_) edit_->setMaximumWidth(fit_);
}

ResultBox::ResultBox(Container& parent, std::string name, const std::string& text,
                     const Place& place, const std::string& label, const std::string& tip)
    : TextBox(parent, std::move(name), text, place, label, tip) {
  fitWidth(kWidestNumber);
  // A faint wash of the selection colour sets the results apart from what the user types, in a
  // light or a dark colour scheme alike, and leaves the text as readable as in any box.
  QWidget* edit = widget();
  QPalette pal = edit->palette();
  const QColor base = pal.color(QPalette::Base), mark = pal.color(QPalette::Highlight);
  auto wash = [](int b, int m) { return (b * 9 + m) / 10; };
  pal.setColor(QPalette::Base,
               QColor(wash(base.red(), mark.red()), wash(base.green(), mark.green()),
                      wash(base.blue(), mark.blue())));
  edit->setPalette(pal);
}

void TextBox::setNumber(double v) {
  const double shown = core::checkedValue(v, name().c_str());
  // A box a run writes at every cycle mostly keeps its number, and the same number is the
  // same text.
  const auto bits = std::bit_cast<std::uint64_t>(shown);
  if (hasNumber_ && bits == number_) return;
  setText(core::formatGeneral(shown));
  number_ = bits;
  hasNumber_ = true;
}

QWidget* TextBox::widget() const {
  return edit_;
}

// --- TextArea ----------------------------------------------------------------------------------

TextArea::TextArea(Container& parent, std::string name, const Place& place)
    : Control(parent, std::move(name)), edit_(new QPlainTextEdit(parent.area())) {
  edit_->setObjectName(qs(this->name()));
  edit_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // lines wrap
  parent.place(edit_, place);
}

std::string TextArea::text() const {
  return toCrLf(ss(edit_->toPlainText()));
}

void TextArea::setText(const std::string& s) {
  core::FpFlagsKeeper keep;
  edit_->setPlainText(qs(toLf(s)));
}

QWidget* TextArea::widget() const {
  return edit_;
}

QLabel* addCaption(Container& parent, const std::string& text, const Place& place) {
  auto* label = new QLabel(parent.area());
  parent.form().showTranslated(label, TranslatedTexts::Part::Text, text);
  parent.place(label, place);
  return label;
}

// --- Label -------------------------------------------------------------------------------------

Label::Label(Container& parent, std::string name, const std::string& caption, const Place& place)
    : Control(parent, std::move(name)), label_(new QLabel(parent.area())) {
  label_->setObjectName(qs(this->name()));
  form_.showTranslated(label_, TranslatedTexts::Part::Text, caption);
  parent.place(label_, place);
}

std::string Label::caption() const {
  return ss(label_->text());
}

void Label::setCaption(const std::string& s) {
  core::FpFlagsKeeper keep;
  form_.translated().forget(label_, TranslatedTexts::Part::Text);
  label_->setText(qs(s));
}

QWidget* Label::widget() const {
  return label_;
}

// --- Buttons, check boxes, option buttons ------------------------------------------------------

Pressable::Pressable(Container& parent, std::string name, QAbstractButton* button,
                     const Place& place)
    : Control(parent, std::move(name)), button_(button) {
  button_->setObjectName(qs(this->name()));
  // A grid that folds may give a button less than one line of its caption (it wraps, and grows
  // as high as its lines) or more.
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  button_->setSizePolicy(policy);
  parent.place(button_, place);
  QObject::connect(button_, &QAbstractButton::clicked, button_, [this] {
    if (handler_) form_.handle(handler_);
  });
}

std::string Pressable::caption() const {
  return ss(button_->text());
}

void Pressable::setCaption(const std::string& s) {
  core::FpFlagsKeeper keep;
  form_.translated().forget(button_, TranslatedTexts::Part::Text);
  button_->setText(qs(s));
}

void Pressable::click() {
  button_->click();
}

QWidget* Pressable::widget() const {
  return button_;
}

Button::Button(Container& parent, std::string name, const std::string& caption, const Place& place)
    : Pressable(parent, std::move(name), new WrapPushButton(QString(), parent.area()), place) {
  form_.showTranslated(button_, TranslatedTexts::Part::Text, caption);
  static_cast<QPushButton*>(button_)->setAutoDefault(false);
}

CheckBox::CheckBox(Container& parent, std::string name, const std::string& caption,
                   const Place& place, bool checked)
    : Pressable(parent, std::move(name), new WrapCheckBox(QString(), parent.area()), place) {
  form_.showTranslated(button_, TranslatedTexts::Part::Text, caption);
  button_->setChecked(checked);
}

bool CheckBox::checked() const {
  return button_->isChecked();
}

void CheckBox::setChecked(bool on) {
  core::FpFlagsKeeper keep;
  button_->setChecked(on);
}

OptionButton::OptionButton(Container& parent, std::string name, const std::string& caption,
                           const Place& place, bool selected)
    : Pressable(parent, std::move(name), new WrapRadioButton(QString(), parent.area()), place) {
  form_.showTranslated(button_, TranslatedTexts::Part::Text, caption);
  parent.optionGroup()->addButton(button_);
  button_->setChecked(selected);
}

bool OptionButton::checked() const {
  return button_->isChecked();
}

void OptionButton::setChecked(bool on) {
  core::FpFlagsKeeper keep;
  button_->setChecked(on);
}

// --- Frame -------------------------------------------------------------------------------------

Frame::Frame(Container& parent, std::string name, const std::string& caption, const Place& place)
    : Control(parent, std::move(name)), box_(new QGroupBox(parent.area())) {
  box_->setObjectName(qs(this->name()));
  form_.showTranslated(box_, TranslatedTexts::Part::Title, caption);
  parent.place(box_, place);
}

QWidget* Frame::area() {
  return box_;
}
QWidget* Frame::widget() const {
  return box_;
}
std::string Frame::describe() const {
  return ss(box_->title());
}

// --- PictureBox --------------------------------------------------------------------------------

class PictureBox::View : public QWidget {
 public:
  View(PictureBox& owner, QWidget* parent) : QWidget(parent), owner_(owner) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(owner.canvas_.widthPx(), owner.canvas_.heightPx());
    owner_.canvas_.setDisplayRatio(devicePixelRatioF());
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    // The window may have moved to a screen with another pixel ratio since the last paint.
    owner_.canvas_.setDisplayRatio(devicePixelRatioF());
    QPainter painter(this);
    owner_.canvas_.paint(painter, e->rect());
    owner_.canvas_.shown();
  }
  void mousePressEvent(QMouseEvent* e) override {
    owner_.press(e->position().x(), e->position().y());
  }

 private:
  PictureBox& owner_;
};

PictureBox::PictureBox(Container& parent, std::string name, Canvas& canvas, const Place& place)
    : Control(parent, std::move(name)), canvas_(canvas), view_(new View(*this, parent.area())) {
  view_->setObjectName(qs(this->name()));
  parent.place(view_, place);
  canvas_.changed = [this] {
    if (form_.app.deferringDisplay()) {
      form_.app.deferDisplay(*this);
    } else {
      showNow();
    }
  };
  canvas_.shown();
}

PictureBox::~PictureBox() {
  canvas_.changed = nullptr;
  form_.app.forgetDisplay(*this);
}

void PictureBox::showNow() {
  core::FpFlagsKeeper keep;
  view_->update();
}

void PictureBox::onMouseDown(std::function<void(double, double)> fn) {
  handler_ = std::move(fn);
}

void PictureBox::press(double x, double y) {
  if (handler_) form_.handle([&] { handler_(x, y); });
}

QWidget* PictureBox::widget() const {
  return view_;
}

std::string PictureBox::describe() const {
  return "picture " + std::to_string(canvas_.widthPx()) + "x" + std::to_string(canvas_.heightPx());
}

// --- Form --------------------------------------------------------------------------------------

Form::Form(App& app, std::string name, const std::string& caption)
    : QWidget(nullptr), app(app), P(app.program), name_(std::move(name)) {
  setObjectName(qs(name_));
  showTranslated(this, TranslatedTexts::Part::Title, caption);
  // The controls live on a page that scrolls when the screen is too small for the window; at
  // the window's natural size no scroll bar shows.
  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setFocusPolicy(Qt::NoFocus);
  content_ = new QWidget;
  scroll->setWidget(content_);
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->addWidget(scroll);
}

QSize Form::sizeHint() const {
  // What the controls and the menu ask for, not what a scroll area would offer of its own
  // accord.
  if (content_->layout() != nullptr) return content_->sizeHint() + QSize(0, menuHeight());
  return content_->minimumSize().isEmpty() ? size()
                                           : content_->minimumSize() + QSize(0, menuHeight());
}

int Form::menuHeight() const {
  // A menu bar the desktop shows in a place of its own takes no room in the window.
  if (menuBar_ == nullptr || menuBar_->isNativeMenuBar()) return 0;
  return menuBar_->sizeHint().height();
}

void Form::showTranslated(QObject* target, TranslatedTexts::Part part, const std::string& source) {
  translated_.keep(target, part, name_, source);
}

std::string Form::sourceText(const QWidget* target) const {
  using Part = TranslatedTexts::Part;
  const Part part = target == this || qobject_cast<const QGroupBox*>(target) != nullptr
                        ? Part::Title
                        : Part::Text;
  if (const std::string* s = translated_.source(target, part)) return *s;
  if (target == this) return ss(windowTitle());
  if (const auto* l = qobject_cast<const QLabel*>(target)) return ss(l->text());
  if (const auto* b = qobject_cast<const QAbstractButton*>(target)) return ss(b->text());
  if (const auto* g = qobject_cast<const QGroupBox*>(target)) return ss(g->title());
  return {};
}

QAction* Form::addMenuItem(QMenu& menu, const std::string& text, const QKeySequence& keys,
                           std::function<void()> fn) {
  QAction* action = menu.addAction(QString());
  showTranslated(action, TranslatedTexts::Part::Text, text);
  action->setShortcut(keys);
  QObject::connect(action, &QAction::triggered, this, [this, fn = std::move(fn)] { handle(fn); });
  return action;
}

QAction* Form::addCommonItem(QMenu& menu, const char* text, const QKeySequence& keys,
                             std::function<void()> fn) {
  QAction* action = addMenuItem(menu, text, keys, std::move(fn));
  translated_.keep(action, TranslatedTexts::Part::Text, "ui", text);
  return action;
}

void Form::makeMenu() {
  // A menu bar above the controls is where a user looks for saving and loading; it leaves every
  // control where it is in the client area, documented positions included.
  auto* bar = new QMenuBar(this);
  auto menu = [&](const char* title) {
    QMenu* m = bar->addMenu(QString());
    translated_.keep(m, TranslatedTexts::Part::Title, "ui", title);
    return m;
  };
  QMenu* file = menu(VTR_NOOP("ui", "&Файл"));
  if (hasInputs(*this)) {
    addCommonItem(*file, VTR_NOOP("ui", "Сохранить исходные данные…"), QKeySequence::Save,
                  [this] { saveSetupAs(); });
    addCommonItem(*file, VTR_NOOP("ui", "Загрузить исходные данные…"), QKeySequence::Open,
                  [this] { loadSetupFrom(); });
  }
  const bool hasResults = std::any_of(made_.begin(), made_.end(), [](const Control* c) {
    return dynamic_cast<const ResultBox*>(c) != nullptr;
  });
  if (hasResults) {
    file->addSeparator();
    addCommonItem(*file, VTR_NOOP("ui", "Записывать результаты в файл CSV…"), QKeySequence(),
                  [this] { recordResultsAs(); });
    QAction* stop = addCommonItem(*file, VTR_NOOP("ui", "Остановить запись результатов"),
                                  QKeySequence(), [this] { stopRecordingResults(); });
    // Only the window being recorded can end its recording.
    QObject::connect(file, &QMenu::aboutToShow, stop, [this, stop] {
      const ResultRecorder* r = app.recording();
      stop->setEnabled(r != nullptr && r->formName() == name_);
    });
  }
  addFileMenuItems(*file);
  // The desktop's usual keys: Ctrl+W closes this window as its close box does, Ctrl+Q ends the
  // program as "Выход" does, from any window and during a run too.
  file->addSeparator();
  addCommonItem(*file, VTR_NOOP("ui", "Закрыть окно"), QKeySequence(QStringLiteral("Ctrl+W")),
                [this] { closeBox(); });
  addCommonItem(*file, VTR_NOOP("ui", "Выход"), QKeySequence(QStringLiteral("Ctrl+Q")),
                [this] { app.exit(); });
  if (plotsRuns(name_)) {
    QMenu* view = menu(VTR_NOOP("ui", "&Вид"));
    addCommonItem(*view, VTR_NOOP("ui", "График…"), QKeySequence(),
                  [this] { PlotWindow::open(*this); });
  }
  addMenus(*bar);
  QMenu* help = menu(VTR_NOOP("ui", "&Справка"));
  help->addAction(helpAction_);
  addHelpMenuItems(*help);
  menuBar_ = bar;
  layout()->setMenuBar(bar);
}

void Form::makeHelpAction() {
  helpAction_ = new QAction(this);
  translated_.keep(helpAction_, TranslatedTexts::Part::Text, "ui",
                   VTR_NOOP("ui", "Справка по этому окну"));
  helpAction_->setShortcut(QKeySequence(Qt::Key_F1));
  helpAction_->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(helpAction_, &QAction::triggered, this,
                   [this] { handle([this] { showHelp(); }); });
  // On the window itself, so that F1 works in a window without a menu bar too.
  addAction(helpAction_);
}

void Form::showHelp() {
  if (app.onHelp) app.onHelp(name_);
}

void Form::saveSetupAs() {
  const std::string path = app.dialogs.chooseFile(
      {FileRequest::Use::Save, core::translate("ui", "Сохранить исходные данные окна ") + name_,
       core::translate("ui", "Исходные данные Vornel1 (*.txt);;Все файлы (*)"), name_ + ".txt",
       "txt"});
  if (path.empty()) return;
  try {
    saveSetup(*this, path);
  } catch (const SetupError& e) {
    app.message({e.what(), "Vornel1"});
  }
}

void Form::loadSetupFrom() {
  const std::string path = app.dialogs.chooseFile(
      {FileRequest::Use::Open,
       core::translate("ui", "Загрузить исходные данные в окно ") + name_,
       core::translate("ui", "Исходные данные Vornel1 (*.txt);;Все файлы (*)"),
       {},
       {}});
  if (path.empty()) return;
  try {
    loadSetup(*this, path);
  } catch (const SetupError& e) {
    app.message({e.what(), "Vornel1"});
  }
}

void Form::recordResultsAs() {
  const std::string path = app.dialogs.chooseFile(
      {FileRequest::Use::Save,
       core::translate("ui", "Записывать результаты окна ") + name_ +
           core::translate("ui", " в файл"),
       core::translate("ui", "Таблица CSV (*.csv);;Все файлы (*)"), name_ + ".csv", "csv"});
  if (path.empty()) return;
  if (!app.startRecording(path, name_)) {
    app.message({core::translate("ui", "Не удалось записать файл ") + path, "Vornel1"});
  }
}

void Form::stopRecordingResults() {
  const ResultRecorder* r = app.recording();
  if (r != nullptr && r->formName() == name_) app.stopRecording();
}

Form::~Form() {
  // The plot reads the window's boxes: it goes first.
  delete plot_;
}

void Form::closeForm() {
  app.formClosed(*this);
}

Control* Form::find(const std::string& controlName) const {
  const auto it = controls_.find(controlName);
  return it == controls_.end() ? nullptr : it->second;
}

void Form::add(Control& c) {
  controls_[c.name()] = &c;
  made_.push_back(&c);
}

void Form::remove(Control& c) {
  const auto it = controls_.find(c.name());
  if (it != controls_.end() && it->second == &c) controls_.erase(it);
  made_.erase(std::remove(made_.begin(), made_.end(), &c), made_.end());
}

void Form::arrange() {
  core::FpFlagsKeeper keep;
  // Keyboard order: what the user types, what the user chooses, what the user presses, and
  // then what the window wrote.
  auto rank = [](const Control* c) {
    if (dynamic_cast<const ResultBox*>(c) != nullptr) return 3;
    if (dynamic_cast<const TextBox*>(c) != nullptr || dynamic_cast<const TextArea*>(c) != nullptr) {
      return 0;
    }
    if (dynamic_cast<const Button*>(c) != nullptr) return 2;
    if (dynamic_cast<const Pressable*>(c) != nullptr) return 1;
    return -1;  // labels, frames and drawing areas take no keyboard focus
  };
  std::vector<Control*> chain;
  for (Control* c : made_) {
    if (rank(c) >= 0) chain.push_back(c);
  }
  std::stable_sort(chain.begin(), chain.end(),
                   [&](const Control* a, const Control* b) { return rank(a) < rank(b); });
  for (Control* c : made_) {
    if (auto* box = dynamic_cast<TextBox*>(c)) box->keepFit();
  }
  for (std::size_t i = 1; i < chain.size(); ++i) {
    QWidget::setTabOrder(chain[i - 1]->widget(), chain[i]->widget());
  }

  documentedSize_ = size();
  makeHelpAction();
  makeMenu();
  fitDocumentedSize();
}

void Form::fitDocumentedSize() {
  if (!placed_) return;
  core::FpFlagsKeeper keep;
  // The documented size is the least the client area gets; it grows by as much as the
  // fitted controls now reach beyond their documented extent, and the window by the menu
  // bar above it as well.
  const QSize grown = documentedSize_ + fitDocumentedPlaces();
  content_->setMinimumSize(grown);
  const QSize window = grown + QSize(0, menuHeight());
  if (minimumSize() == maximumSize()) {
    setFixedSize(window);
  } else {
    resize(window);
  }
}

void Form::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  translated_.apply();
  languageChanged();
}

void Form::languageChanged() {
  fitDocumentedSize();
  // A window that re-flows gets the room its grid now asks for, as when it opened.
  if (!placed_ && isVisible() && app.showWindows) {
    core::FpFlagsKeeper keep;
    // The captions have changed: the grids inside measure them before the window is sized.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    app.place(*this);
  }
}

void Form::handle(const std::function<void()>& fn) {
  ++active_;
  app.handling_.push_back(this);
  core::clearFpFlags();
  try {
    fn();
  } catch (const core::Failure& f) {
    app.message(f.message() ? *f.message() : core::Message{f.what(), "Vornel1"});
  } catch (const std::exception& e) {
    app.message({e.what(), "Vornel1"});
  }
  app.handling_.pop_back();
  --active_;
  if (active_ == 0 && closed_) app.reap(*this);
  if (app.endPending_) app.endIfAllClosed();
}

void Form::setDefaultButton(Button& b) {
  core::FpFlagsKeeper keep;
  if (default_ != nullptr) static_cast<QPushButton*>(default_->widget())->setDefault(false);
  default_ = &b;
  // Drawn with the default button's frame, so the user sees what Enter presses.
  static_cast<QPushButton*>(b.widget())->setDefault(true);
}

void Form::setGeometryTwips(int left, int top, int width, int height) {
  placed_ = true;
  move(px(left), px(top));
  resize(px(width), px(height));
  content_->setMinimumSize(size());
}

void Form::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  framedOnScreen_ = false;
  keepFrameOnScreen();
}

void Form::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  keepFrameOnScreen();
}

void Form::keepFrameOnScreen() {
  // The window system adds its title bar and borders after the window was placed, and they may
  // be larger than allowed for: once they are known, a frame that reaches past the screen's edge
  // comes back onto it. Only once per showing, so a user may still move the window partly off.
  if (framedOnScreen_ || !isVisible() || frameGeometry() == geometry()) return;
  framedOnScreen_ = true;
  const QScreen* s = screen();
  if (s == nullptr) return;
  const QRect outer = frameGeometry();
  const QPoint pos = keepOnScreen(s->availableGeometry(), outer.topLeft(), outer.size());
  if (pos != outer.topLeft()) move(pos);
}

void Form::closeEvent(QCloseEvent* event) {
  event->accept();
  closeBox();
}

void Form::closeBox() {
  if (!closed_) onCloseBox();
}

void Form::onCloseBox() {
  app.formClosed(*this);
}

}  // namespace ui
