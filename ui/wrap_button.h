#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace ui {

// Buttons, check boxes and option buttons whose captions wrap at the blanks when the window
// gives them less room than one line needs, so that a long caption stays whole in a narrow
// window. With room for one line they are the toolkit's own.
class WrapPushButton : public QPushButton {
 public:
  using QPushButton::QPushButton;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

class WrapCheckBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  bool hitButton(const QPoint& pos) const override;
};

class WrapRadioButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  bool hitButton(const QPoint& pos) const override;
};

// A caption that wraps at the blanks when its row gives it less room than one line needs
// (a formula before its result box in a narrow window); with room for one line it is one line.
class WrapLabel : public QLabel {
 public:
  WrapLabel(const QString& text, QWidget* parent);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
};

}  // namespace ui
