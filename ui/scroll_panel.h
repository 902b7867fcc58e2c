#pragma once

#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include "ui/form.h"

namespace ui {

// A captionless group of controls that scrolls vertically: for the part of a crowded window that
// cannot otherwise fit the screen beside the drawing area. Controls are placed in it as in any
// container; it is as wide as its widest row, so nothing is cut sideways.
class ScrollPanel : public Container {
 public:
  ScrollPanel(Container& parent, const Place& place)
      : form_(parent.form()), scroll_(new QScrollArea(parent.area())), area_(new QWidget) {
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll_->setWidget(area_);
    parent.place(scroll_, place);
  }
  Form& form() override { return form_; }
  QWidget* area() override { return area_; }
  QScrollArea* scrollArea() const { return scroll_; }
  // Once its controls are placed: wide enough for all of them beside the scroll bar.
  void fitWidth() {
    core::FpFlagsKeeper keep;
    scroll_->setMinimumWidth(area_->sizeHint().width() +
                             scroll_->verticalScrollBar()->sizeHint().width());
  }

 private:
  Form& form_;
  QScrollArea* scroll_;
  QWidget* area_;
};

}  // namespace ui
