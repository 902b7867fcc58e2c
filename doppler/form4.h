#pragma once

#include <string>
#include <vector>

#include "ui/app.h"
#include "ui/canvas.h"
#include "ui/form.h"
#include "ui/scroll_bar.h"

namespace doppler {

// The report of the variable-potential window: a tall text canvas that slides up and down
// behind the box that shows it, moved by the scroll bar along the box's right edge.
class Form4 : public ui::Form {
 public:
  // Wide enough for the longest lines of the report in the drawing font (about 480 pixels with
  // every number at its widest) beside the scroll bar.
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 559;
  static constexpr int kCanvasHeight = 16383;
  // The canvas is a tenth wider than the box.
  static constexpr int kCanvasWidth = kWidth * 11 / 10;

  explicit Form4(ui::App& app);
  void load() override;

  // The report canvas; texts are written through writeHeader() and write(), so that the scroll
  // bar reaches them.
  ui::Canvas& report() { return canvas_; }
  // Erases the report.
  void clearReport();
  // Writes a text of the header with its top-left corner at (x, y) in the report's units.
  void writeHeader(double x, double y, const std::string& text);
  // Before the body of a run is written: a report that holds a body already (a run stopped and
  // continued) is erased and its header written again, so that the new body is not written
  // over the old one and its table.
  void startBody();
  // Writes a text of the body with its top-left corner at (x, y) in the report's units.
  void write(double x, double y, const std::string& text);

 protected:
  // The report check box of the Doppler window says whether this window is open.
  void onCloseBox() override;

 private:
  void slide(int value);
  void reachLowestText();

 public:
  ui::ClipBox picBox{*this, "picBox", ui::Cell{0, 0}};

 private:
  // Only text is ever written here: the canvas keeps the texts, not a picture of its whole
  // height (which on a dense screen would cost hundreds of megabytes).
  ui::Canvas canvas_{kCanvasWidth, kCanvasHeight, ui::kWhite, ui::Canvas::Keeping::TextsOnly};
  // The lowest pixel row of the canvas that holds text.
  double lowestText_ = 0;
  struct Text {
    double x, y;
    std::string text;
  };
  std::vector<Text> header_;
  bool hasBody_ = false;

 public:
  ui::PictureBox picMain{picBox, "picMain", canvas_, ui::Twips{0, 0, 0, 0}};
  ui::ScrollBar vsbScroll{picBox, "vsbScroll", ui::Twips{0, 0, 0, 0}};
};

}  // namespace doppler
