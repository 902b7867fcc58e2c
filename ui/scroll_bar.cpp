/*
 * Wraps Qt widgets as window controls. ScrollBar passes value, range and step calls to a vertical
 * QScrollBar and reports each value change to its handler through the form. ClipBox gives other
 * controls a plain widget to stand in; it passes its resizes and vertical wheel turns to the
 * callbacks its owner sets and reports a chosen preferred size as its size hint.
 */
#include "ui/scroll_bar.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "core/failure.h"

namespace ui {

// --- ScrollBar ---------------------------------------------------------------------------------

ScrollBar::ScrollBar(Container& parent, std::string name, const Place& place)
    : Control(parent, std::move(name)), bar_(new QScrollBar(Qt::Vertical, parent.area())) {
  bar_->setObjectName(QString::fromStdString(this->name()));
  // The handler follows the thumb while it is dragged, not only when it is let go.
  bar_->setTracking(true);
  parent.place(bar_, place);
  QObject::connect(bar_, &QScrollBar::valueChanged, bar_, [this](int v) {
    // The handler runs inside form_.handle. This slot hangs on valueChanged, so setValue reaches
    // it too, but only when the value actually changes; with no handler set, changes go
    // unreported.
    if (handler_) form_.handle([&] { handler_(v); });
  });
}

int ScrollBar::value() const {
  return bar_->value();
}

void ScrollBar::setValue(int v) {
  core::FpFlagsKeeper keep;
  bar_->setValue(v);
}

void ScrollBar::setRange(int minimum, int maximum) {
  core::FpFlagsKeeper keep;
  bar_->setRange(minimum, maximum);
}

int ScrollBar::minimum() const {
  return bar_->minimum();
}

int ScrollBar::maximum() const {
  return bar_->maximum();
}

void ScrollBar::setSteps(int small, int large) {
  core::FpFlagsKeeper keep;
  bar_->setSingleStep(small);
  bar_->setPageStep(large);
}

int ScrollBar::smallStep() const {
  return bar_->singleStep();
}

int ScrollBar::largeStep() const {
  return bar_->pageStep();
}

QWidget* ScrollBar::widget() const {
  return bar_;
}

// --- ClipBox -----------------------------------------------------------------------------------

class ClipBox::Area : public QWidget {
 public:
  Area(ClipBox& owner, QWidget* parent) : QWidget(parent), owner_(owner) {}
  QSize sizeHint() const override { return preferred; }
  QSize preferred{100, 100};

 protected:
  void resizeEvent(QResizeEvent* e) override {
    if (owner_.resized) owner_.resized(e->size().width(), e->size().height());
  }
  void wheelEvent(QWheelEvent* e) override {
    // Without a wheel callback the event takes QWidget's default handling, which ignores it so it
    // goes on to the parent. With one, only the vertical turn is passed on and the event is
    // accepted.
    if (!owner_.wheel) return QWidget::wheelEvent(e);
    owner_.wheel(e->angleDelta().y());
    e->accept();
  }

 private:
  ClipBox& owner_;
};

ClipBox::ClipBox(Container& parent, std::string name, const Place& place)
    : Control(parent, std::move(name)), area_(new Area(*this, parent.area())) {
  area_->setObjectName(QString::fromStdString(this->name()));
  parent.place(area_, place);
}

QWidget* ClipBox::area() {
  return area_;
}

QWidget* ClipBox::widget() const {
  return area_;
}

std::string ClipBox::describe() const {
  return "box " + std::to_string(widthPx()) + "x" + std::to_string(heightPx());
}

int ClipBox::widthPx() const {
  return area_->width();
}

int ClipBox::heightPx() const {
  return area_->height();
}

void ClipBox::setPreferredSize(int width, int height) {
  core::FpFlagsKeeper keep;
  area_->preferred = QSize(width, height);
  // updateGeometry makes the layout ask for sizeHint again, which now returns the new preferred
  // size.
  area_->updateGeometry();
}

}  // namespace ui
