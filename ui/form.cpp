#include "ui/form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "core/failure.h"
#include "core/numtext.h"
#include "ui/app.h"
#include "ui/canvas.h"
#include "ui/dialogs.h"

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
    return;
  }
  const Cell& c = std::get<Cell>(p);
  if (grid_ == nullptr) {
    grid_ = new QGridLayout(area());
    grid_->setHorizontalSpacing(6);
    grid_->setVerticalSpacing(4);
  }
  grid_->addWidget(w, c.row, c.col, c.rowSpan, c.colSpan);
}

QButtonGroup* Container::optionGroup() {
  if (options_ == nullptr) {
    options_ = new QButtonGroup(area());
    options_->setExclusive(true);
  }
  return options_;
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
  edit_->setCursorPosition(0);
  if (!tip.empty()) edit_->setToolTip(qs(tip));
  QObject::connect(edit_, &QLineEdit::returnPressed, edit_, [this] {
    if (Button* b = form_.defaultButton(); b != nullptr && b->isEnabled()) b->click();
  });
  if (const auto* c = std::get_if<Cell>(&place); c != nullptr && !label.empty()) {
    label_ = new QLabel(qs(label), parent.area());
    label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label_->setToolTip(edit_->toolTip());
    parent.place(label_, Cell{c->row, c->col});
    parent.place(edit_, Cell{c->row, c->col + 1, c->rowSpan, c->colSpan});
  } else {
    parent.place(edit_, place);
  }
}

TextBox::~TextBox() {
  form_.app.forgetDisplay(*this);
}

std::string TextBox::text() const {
  return hasWaiting_ ? waiting_ : ss(edit_->text());
}

void TextBox::setText(const std::string& s) {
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
  edit_->setText(qs(s));
  edit_->setCursorPosition(0);
}

double TextBox::value() const {
  return core::parseNumber(text());
}

std::int32_t TextBox::count() const {
  return core::parseCount(text());
}

void TextBox::setNumber(double v) {
  setText(core::formatGeneral(core::checkedValue(v, name().c_str())));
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
  auto* label = new QLabel(qs(text), parent.area());
  parent.place(label, place);
  return label;
}

// --- Label -------------------------------------------------------------------------------------

Label::Label(Container& parent, std::string name, const std::string& caption, const Place& place)
    : Control(parent, std::move(name)), label_(new QLabel(qs(caption), parent.area())) {
  label_->setObjectName(qs(this->name()));
  parent.place(label_, place);
}

std::string Label::caption() const {
  return ss(label_->text());
}

void Label::setCaption(const std::string& s) {
  core::FpFlagsKeeper keep;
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
  button_->setText(qs(s));
}

void Pressable::click() {
  button_->click();
}

QWidget* Pressable::widget() const {
  return button_;
}

Button::Button(Container& parent, std::string name, const std::string& caption, const Place& place)
    : Pressable(parent, std::move(name), new QPushButton(qs(caption), parent.area()), place) {
  static_cast<QPushButton*>(button_)->setAutoDefault(false);
}

CheckBox::CheckBox(Container& parent, std::string name, const std::string& caption,
                   const Place& place, bool checked)
    : Pressable(parent, std::move(name), new QCheckBox(qs(caption), parent.area()), place) {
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
    : Pressable(parent, std::move(name), new QRadioButton(qs(caption), parent.area()), place) {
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
    : Control(parent, std::move(name)), box_(new QGroupBox(qs(caption), parent.area())) {
  box_->setObjectName(qs(this->name()));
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
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, owner_.canvas_.image());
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
  setWindowTitle(qs(caption));
}

Form::~Form() = default;

void Form::closeForm() {
  app.formClosed(*this);
}

Control* Form::find(const std::string& controlName) const {
  const auto it = controls_.find(controlName);
  return it == controls_.end() ? nullptr : it->second;
}

void Form::add(Control& c) {
  controls_[c.name()] = &c;
}

void Form::remove(Control& c) {
  const auto it = controls_.find(c.name());
  if (it != controls_.end() && it->second == &c) controls_.erase(it);
}

void Form::handle(const std::function<void()>& fn) {
  ++active_;
  core::clearFpFlags();
  try {
    fn();
  } catch (const core::Failure& f) {
    app.message(f.message() ? *f.message() : core::Message{f.what(), "Vornel1"});
  } catch (const std::exception& e) {
    app.message({e.what(), "Vornel1"});
  }
  --active_;
  if (active_ == 0 && closed_) app.reap(*this);
}

void Form::setDefaultButton(Button& b) {
  default_ = &b;
}

void Form::setGeometryTwips(int left, int top, int width, int height) {
  placed_ = true;
  move(px(left), px(top));
  resize(px(width), px(height));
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
