/*
 * Gives push buttons, check boxes, option buttons and labels a height-for-width layout, so that
 * their captions wrap at blanks once they are narrower than their one-line size hint. The least
 * width is the style's chrome plus the widest word. heightForWidth swaps one line of text height
 * for the wrapped caption's height. Painting falls back to the base class whenever the widget is
 * at least its one-line width. Otherwise it draws the control with an empty caption, then draws
 * the caption wrapped into the contents rectangle.
 */
#include "ui/wrap_button.h"

#include <QFontMetricsF>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

namespace {

// The widest word of a caption: how narrow the caption can wrap.
int widestWord(const QFontMetrics& fm, const QString& text) {
  // Words are split on single spaces only, with empty pieces skipped; an empty caption gives 0,
  // leaving the chrome alone as the least width.
  int widest = 0;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    widest = std::max(widest, fm.horizontalAdvance(word));
  }
  return widest;
}

// What the style puts around a caption of one line.
int chrome(const QAbstractButton* b) {
  // Derived as the one-line size hint minus the caption's advance: a hint of 120 with a caption of
  // 90 leaves 30 for indicator, padding and frame.
  return b->sizeHint().width() - b->fontMetrics().horizontalAdvance(b->text());
}

int wrappedHeight(const QFontMetrics& fm, const QString& text, int width) {
  // The rectangle is made very tall so that only the width limits the layout; the width is clamped
  // to at least 1, so a zero or negative width still measures.
  return fm
      .boundingRect(QRect(0, 0, std::max(1, width), std::numeric_limits<int>::max() / 2),
                    Qt::TextWordWrap, text)
      .height();
}

template <class B>
QSize leastSize(const B* b, QSize base) {
  // The height stays the base class's one-line minimum; only the width shrinks to the widest word.
  return {chrome(b) + widestWord(b->fontMetrics(), b->text()), base.height()};
}

template <class B>
int heightAt(const B* b, int width) {
  const QSize one = b->sizeHint();
  // At or beyond the one-line width, the toolkit's own height stands.
  if (width >= one.width()) return one.height();
  const QFontMetrics fm = b->fontMetrics();
  // With a hint height of 24, a line of 16 and a caption wrapped to three lines of 48, this gives
  // 24 - 16 + 48 = 56.
  return one.height() - fm.height() + wrappedHeight(fm, b->text(), width - chrome(b));
}

// A check box or an option button with its caption wrapped: the indicator by the first line.
void paintWrapped(QAbstractButton* b, QStyleOptionButton opt, QStyle::ControlElement element,
                  QStyle::SubElement contents) {
  QStylePainter p(b);
  const QString text = opt.text;
  // The caption is cleared so that drawControl paints only the indicator and its decorations, not
  // the text.
  opt.text.clear();
  const QRect whole = opt.rect;
  // The indicator is drawn in a rectangle one line tall, so it sits by the first line instead of
  // centred on the taller widget.
  opt.rect.setHeight(std::min(whole.height(), b->sizeHint().height()));
  p.drawControl(element, opt);
  // The full rectangle is restored so that the contents rectangle spans every wrapped line.
  opt.rect = whole;
  const QRect r = b->style()->subElementRect(contents, &opt, b);
  b->style()->drawItemText(&p, r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, b->palette(),
                           b->isEnabled(), text, QPalette::WindowText);
}

}  // namespace

QSize WrapPushButton::minimumSizeHint() const {
  return leastSize(this, QPushButton::minimumSizeHint());
}

int WrapPushButton::heightForWidth(int width) const {
  return heightAt(this, width);
}

void WrapPushButton::paintEvent(QPaintEvent* e) {
  // This is the same test heightAt uses, so painting and layout switch to wrapping at the same
  // width.
  if (width() >= sizeHint().width()) {
    QPushButton::paintEvent(e);
    return;
  }
  QStylePainter p(this);
  QStyleOptionButton opt;
  initStyleOption(&opt);
  const QString text = opt.text;
  opt.text.clear();
  p.drawControl(QStyle::CE_PushButton, opt);
  const QRect r = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
  style()->drawItemText(&p, r, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), text,
                        QPalette::ButtonText);
}

QSize WrapCheckBox::minimumSizeHint() const {
  return leastSize(this, QCheckBox::minimumSizeHint());
}

int WrapCheckBox::heightForWidth(int width) const {
  return heightAt(this, width);
}

void WrapCheckBox::paintEvent(QPaintEvent* e) {
  if (width() >= sizeHint().width()) {
    QCheckBox::paintEvent(e);
    return;
  }
  QStyleOptionButton opt;
  initStyleOption(&opt);
  paintWrapped(this, opt, QStyle::CE_CheckBox, QStyle::SE_CheckBoxContents);
}

bool WrapCheckBox::hitButton(const QPoint& pos) const {
  // The wrapped lines answer a click as the first does.
  return rect().contains(pos);
}

QSize WrapRadioButton::minimumSizeHint() const {
  return leastSize(this, QRadioButton::minimumSizeHint());
}

int WrapRadioButton::heightForWidth(int width) const {
  return heightAt(this, width);
}

void WrapRadioButton::paintEvent(QPaintEvent* e) {
  if (width() >= sizeHint().width()) {
    QRadioButton::paintEvent(e);
    return;
  }
  QStyleOptionButton opt;
  initStyleOption(&opt);
  paintWrapped(this, opt, QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents);
}

bool WrapRadioButton::hitButton(const QPoint& pos) const {
  return rect().contains(pos);
}

WrapLabel::WrapLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setWordWrap(true);
}

QSize WrapLabel::sizeHint() const {
  const QMargins m = contentsMargins();
  // The caption's width to the pixel above, and one more: at its width to the pixel the label
  // itself may still break it.
  const int line = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(text()))) + 1;
  // Margins are added on both sides, matching what heightForWidth subtracts to find the inner
  // width.
  return {line + m.left() + m.right() + 2 * margin(),
          fontMetrics().height() + m.top() + m.bottom() + 2 * margin()};
}

QSize WrapLabel::minimumSizeHint() const {
  const QMargins m = contentsMargins();
  // The height is one line's height, so the label asks for the extra lines only through
  // heightForWidth.
  return {widestWord(fontMetrics(), text()) + m.left() + m.right() + 2 * margin(),
          sizeHint().height()};
}

int WrapLabel::heightForWidth(int width) const {
  const QMargins m = contentsMargins();
  const int inner = width - m.left() - m.right() - 2 * margin();
  // When the inner width holds the one-line caption, the height is one line's height.
  if (inner >= sizeHint().width() - m.left() - m.right() - 2 * margin()) return sizeHint().height();
  // As many lines as the label itself breaks the caption into at that width.
  const int lines = QLabel::heightForWidth(width);
  // Whichever height is larger wins, so the height never falls short of what either the label or
  // the measured wrap needs.
  return std::max(
      lines, wrappedHeight(fontMetrics(), text(), inner) + m.top() + m.bottom() + 2 * margin());
}

}  // namespace ui
