#pragma once

#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include "core/failure.h"
#include "ui/form.h"

namespace ui {

// A captionless group of controls that scrolls vertically: for the part of a crowded window that
// cannot otherwise fit the screen beside the drawing area. Controls are placed in it as in any
// container. It asks for the height it is given (more when the window is made taller) and is
// as wide as its widest row, so nothing is cut sideways.
class ScrollPanel : public Container {
 public:
  ScrollPanel(Container& parent, const Place& place)
      : form_(parent.form()), scroll_(new Area(parent.area())), area_(new QWidget) {
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll_->setWidget(area_);
    parent.place(scroll_, place);
  }
  Form& form() override { return form_; }
  QWidget* area() override { return area_; }

  // Once its controls are placed: wide enough for all of them beside the scroll bar, and
  // `height` pixels high unless the window gives it more.
  void fit(int height) {
    core::FpFlagsKeeper keep;
    scroll_->setMinimumWidth(area_->sizeHint().width() +
                             scroll_->verticalScrollBar()->sizeHint().width());
    scroll_->setMinimumHeight(height);
    scroll_->height_ = height;
  }

 private:
  class Area : public QScrollArea {
   public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override { return {QScrollArea::sizeHint().width(), height_}; }
    int height_ = 0;
  };

  Form& form_;
  Area* scroll_;
  QWidget* area_;
};

}  // namespace ui
