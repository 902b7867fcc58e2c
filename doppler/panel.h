#pragma once

#include <QWidget>

#include "ui/form.h"

namespace doppler {

// A captionless group of controls with a grid of its own, so that each group of a crowded
// window lines up its labels and boxes without stretching the columns of the others.
class Panel : public ui::Container {
 public:
  Panel(ui::Container& parent, const ui::Place& place)
      : form_(parent.form()), area_(new QWidget(parent.area())) {
    parent.place(area_, place);
  }
  ui::Form& form() override { return form_; }
  QWidget* area() override { return area_; }

 private:
  ui::Form& form_;
  QWidget* area_;
};

}  // namespace doppler
