#include "doppler/form4.h"

#include <QLayout>
#include <algorithm>
#include <cmath>

#include "core/tr.h"
#include "doppler/form9.h"

namespace doppler {

namespace {

// The range the scroll bar starts with, in pixels of the box.
constexpr int kScrollRange = 2000;
constexpr int kSmallStep = 2;
constexpr int kLargeStep = 20;
// A turn of the mouse wheel by one notch moves the report by two large steps.
constexpr int kWheelStep = 2 * kLargeStep;
// Room left under the last line of the report when it is scrolled to the end.
constexpr int kBottomMargin = 8;

}  // namespace

Form4::Form4(ui::App& app)
    : ui::Form(app, "Form4", VTR_NOOP("Form4", "Vornel1     form 4        Отчет")) {
  layout()->setContentsMargins(0, 0, 0, 0);
  picBox.setPreferredSize(kWidth, kHeight);
  resize(kWidth, kHeight);

  vsbScroll.setRange(0, kScrollRange);
  vsbScroll.setSteps(kSmallStep, kLargeStep);
  vsbScroll.onChange([this](int v) { slide(v); });
  picBox.resized = [this](int w, int h) {
    const int bar = vsbScroll.widget()->sizeHint().width();
    vsbScroll.widget()->setGeometry(w - bar, 0, bar, h);
    vsbScroll.widget()->raise();
    reachLowestText();
  };
  picBox.wheel = [this](int delta) {
    vsbScroll.setValue(vsbScroll.value() - delta / 120 * kWheelStep);
  };
}

void Form4::load() {
  canvas_.setScale(0, 600, 10, 0);
}

void Form4::slide(int value) {
  picMain.widget()->move(0, -value);
}

void Form4::clearReport() {
  canvas_.clear();
  header_.clear();
  hasBody_ = false;
  lowestText_ = 0;
  reachLowestText();
}

void Form4::writeHeader(double x, double y, const std::string& text) {
  write(x, y, text);
  header_.push_back({x, y, text});
}

void Form4::startBody() {
  if (hasBody_) {
    canvas_.clear();
    lowestText_ = 0;
    for (const Text& t : header_) write(t.x, t.y, t.text);
    reachLowestText();
  }
  hasBody_ = true;
}

void Form4::write(double x, double y, const std::string& text) {
  canvas_.text(x, y, text);
  // The text position is now at the start of the line below the text.
  const double row = (canvas_.scaleTop() - canvas_.textY()) * kCanvasHeight /
                     (canvas_.scaleTop() - canvas_.scaleBottom());
  lowestText_ = std::max(lowestText_, row);
  reachLowestText();
}

// The scroll bar reaches at least its usual range and, when the report runs further down, its
// last line: a long report would otherwise end out of reach.
void Form4::reachLowestText() {
  const int shown = std::max(picBox.heightPx(), 1);
  const int needed = static_cast<int>(std::ceil(lowestText_)) + kBottomMargin - shown;
  vsbScroll.setRange(0, std::max(kScrollRange, std::min(needed, kCanvasHeight - shown)));
}

void Form4::onCloseBox() {
  if (auto* f9 = app.find<Form9>("Form9")) f9->Check5.setChecked(false);
  ui::Form::onCloseBox();
}

}  // namespace doppler
