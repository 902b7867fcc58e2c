#pragma once

#include <functional>
#include <string>

#include "ui/form.h"

class QScrollBar;

namespace ui {

// A vertical scroll bar: a whole value between a minimum and a maximum, moved by a small step
// (its arrows) and a large step (a click beside the thumb).
class ScrollBar : public Control {
 public:
  ScrollBar(Container& parent, std::string name, const Place& place);

  int value() const;
  // As the user's move: the change handler runs when the value changes.
  void setValue(int v);
  void setRange(int minimum, int maximum);
  int minimum() const;
  int maximum() const;
  void setSteps(int small, int large);
  int smallStep() const;
  int largeStep() const;

  // What a move does: called with the new value while the thumb is dragged and after every
  // other change, as a handler of the window.
  void onChange(std::function<void(int)> fn) { handler_ = std::move(fn); }

  QWidget* widget() const override;
  std::string describe() const override { return std::to_string(value()); }

 private:
  QScrollBar* bar_;
  std::function<void(int)> handler_;
};

// A named box whose controls stand at fixed places and are cut off at its edges: a picture box
// that holds other controls. Placed in a cell of a grid it takes the room of the cell.
class ClipBox : public Control, public Container {
 public:
  ClipBox(Container& parent, std::string name, const Place& place);

  Form& form() override { return form_; }
  QWidget* area() override;
  QWidget* widget() const override;
  std::string describe() const override;
  int widthPx() const;
  int heightPx() const;
  // The size the box asks for when its window takes its natural size.
  void setPreferredSize(int width, int height);

  // Told the new size in pixels whenever the box changes size.
  std::function<void(int width, int height)> resized;
  // Told the turn of the mouse wheel over the box, in eighths of a degree (away from the user
  // is positive).
  std::function<void(int delta)> wheel;

 private:
  class Area;
  Area* area_;
};

}  // namespace ui
