#pragma once

#include <QWidget>

#include "ui/form.h"

namespace ui {

// A captionless group of controls with a grid of its own, so that each group of a crowded
// window lines up its labels and boxes without stretching the columns of the others.
class Panel : public Container {
 public:
  Panel(Container& parent, const Place& place)
      : form_(parent.form()), area_(new QWidget(parent.area())) {
    parent.place(area_, place);
  }
  Form& form() override { return form_; }
  QWidget* area() override { return area_; }

 private:
  Form& form_;
  QWidget* area_;
};

}  // namespace ui
