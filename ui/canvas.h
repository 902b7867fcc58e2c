#pragma once

#include <QFont>
#include <QImage>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/failure.h"
#include "ui/color.h"

namespace ui {

enum class FillStyle { Solid, Transparent };

// One drawing operation in user coordinates, as tests and the script driver see it.
struct DrawOp {
  enum class Kind { Scale, Clear, Line, Box, Circle, Point, Text };
  Kind kind;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Circle: centre (x1, y1), radius x2
  Color color{};
  std::string text;
};

// A text written by the text operation, at its top-left corner in user coordinates.
struct DrawnText {
  double x, y;
  std::string text;
};

class PointTrail;

// The persistent drawing area: an image plus the user coordinate system set on it. Everything
// drawn stays until the area is cleared. Coordinates are user units; a coordinate that is not
// a finite number or lies absurdly far outside the area is a Failure, and so is drawing while
// a floating-point failure is pending.
class Canvas {
 public:
  Canvas(int widthPx, int heightPx, Color background);

  int widthPx() const { return image_.width(); }
  int heightPx() const { return image_.height(); }

  // The left edge becomes `left`, the right `right`, the top `top`, the bottom `bottom`.
  void setScale(double left, double top, double right, double bottom);
  double scaleLeft() const { return left_; }
  double scaleTop() const { return top_; }
  double scaleRight() const { return right_; }
  double scaleBottom() const { return bottom_; }

  // Erase to the background and put the text position at (0, 0).
  void clear();
  void line(double x1, double y1, double x2, double y2, Color c);
  // Outline of the axis-parallel rectangle (filled with the fill colour when the fill style
  // is solid).
  void box(double x1, double y1, double x2, double y2, Color c);
  // Circle of radius r in horizontal units, round on the screen whatever the scale (filled
  // with the fill colour when the fill style is solid).
  void circle(double x, double y, double r, Color c);
  void point(double x, double y, Color c);
  // Write text with its top-left corner at (x, y); the text position moves to the start of
  // the next line.
  void text(double x, double y, std::string_view s);
  // Write text at the text position. Every line break starts a new line at the left edge.
  // Without newline the position stays at the end of the text.
  void print(std::string_view s, bool newline = true);
  void setTextPos(double x, double y);
  double textX() const { return curX_; }
  double textY() const { return curY_; }

  void setFillStyle(FillStyle s) { fillStyle_ = s; }
  FillStyle fillStyle() const { return fillStyle_; }
  void setFillColor(Color c) { fillColor_ = c; }
  Color fillColor() const { return fillColor_; }
  void setDrawWidth(int px) { drawWidth_ = px < 1 ? 1 : px; }
  int drawWidth() const { return drawWidth_; }
  void setForeColor(Color c) { foreColor_ = c; }
  Color foreColor() const { return foreColor_; }
  Color background() const { return background_; }
  void setFont(const QFont& f) { font_ = f; }

  // The user point under pixel (px, py) of the area.
  void toUser(double px, double py, double& x, double& y) const;

  const QImage& image() const { return image_; }
  Color pixel(int px, int py) const;

  // Screens with more than one device pixel per pixel of the image get a sharper copy of the
  // picture to show: every operation is drawn into it too, at `ratio` device pixels per image
  // pixel. The image itself stays what is saved, read and tested; a ratio of 1 keeps no copy.
  // What was drawn before the ratio changed is carried over enlarged.
  void setDisplayRatio(double ratio);
  double displayRatio() const { return ratio_; }
  // What the view paints: the sharper copy when there is one, the image otherwise.
  const QImage& displayImage() const { return ratio_ > 1 ? sharp_ : image_; }
  // Saves the image as a Windows bitmap (or, save, of the kind of the file's ending); false when
  // it cannot be written, and then the file is as it was before.
  bool saveBmp(const std::string& path) const;
  bool save(const std::string& path) const;

  // Called when the image changes after it was last shown (the view schedules a repaint), and
  // told when it has been shown again.
  std::function<void()> changed;
  void shown() { changePending_ = false; }

  // The pixel a point at (x, y) lands on; a Failure where point() would fail.
  void pointPixel(double x, double y, long& px, long& py) const;
  // Point trails draw all their points at every redraw, as drawing them one by one with
  // point() does (tests compare the pictures).
  bool redrawTrailsWhole = false;

  // Tests: keep every operation. Script mode: keep the texts written since the last clear.
  void recordOps(bool on) { recordOps_ = on; }
  const std::vector<DrawOp>& ops() const { return ops_; }
  void clearOps() { ops_.clear(); }
  void keepTexts(bool on) { keepTexts_ = on; }
  const std::vector<DrawnText>& texts() const { return texts_; }

 private:
  friend class PointTrail;
  struct Px {
    double x, y;
  };
  Px toPixel(double x, double y) const;
  double toPixelLength(double r) const;
  void record(DrawOp op);
  void notify();

  void plot(int x, int y, std::uint32_t argb);
  // Drawing the trails cannot follow pixel by pixel (text, wide pens, clearing).
  void overdrawn();
  void rasterLine(Px a, Px b, std::uint32_t argb);
  void wideLine(Px a, Px b, Color c);
  void rasterCircle(Px c, double r, std::uint32_t argb, bool fill, std::uint32_t fillArgb);
  void fillRect(Px a, Px b, std::uint32_t argb);
  // Runs `draw` on the sharper copy, if there is one, with the image's pixel coordinates.
  template <class Draw>
  void drawSharp(Draw&& draw);
  void sharpPoint(long px, long py, std::uint32_t argb);

  QImage image_;
  QImage sharp_;
  double ratio_ = 1;
  Color background_;
  double left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
  double curX_ = 0, curY_ = 0;
  FillStyle fillStyle_ = FillStyle::Transparent;
  Color fillColor_ = RGB(192, 192, 0);
  int drawWidth_ = 1;
  Color foreColor_ = kBlack;
  QFont font_;

  bool changePending_ = false;
  bool recordOps_ = false;
  bool keepTexts_ = false;
  std::vector<DrawOp> ops_;
  std::vector<DrawnText> texts_;
  std::vector<PointTrail*> trails_;
};

// One point of a trail: where, in user coordinates, and in which colour.
struct TrailPoint {
  double x, y;
  Color color;
};

// Points a window draws again over everything else at every frame (the trajectories of a
// run). The picture is exactly that of drawing every point again with Canvas::point, one after
// another; but the trail remembers which colour each pixel of its points must have and which
// pixels were drawn over since its last redraw, and restores only those. So a frame costs what
// was drawn since the last one, however many points the trail holds. Whatever the trail
// cannot follow that way (a clear, a new scale, text, a wide pen) makes the next redraw draw
// every point again, as always.
class PointTrail {
 public:
  explicit PointTrail(Canvas& canvas);
  ~PointTrail();
  PointTrail(const PointTrail&) = delete;
  PointTrail& operator=(const PointTrail&) = delete;

  // A new series of points: the next redraw draws them all.
  void restart() { valid_ = false; }

  // Draws points 0 .. count-1 again, in this order, over everything drawn so far; at(i) gives
  // point i. Between restarts a series only grows: the points of the last redraw keep their
  // places and colours.
  template <class At>
  void redraw(int count, const At& at);

 private:
  friend class Canvas;
  bool canCatchUp(int count) const;
  bool canKeepLayer() const;
  void startLayer();
  void addToLayer(const TrailPoint& p);
  void restoreDrawnOver();
  void caughtUp(int count);
  void damaged(long index) {
    if (damage_.size() < damage_.capacity()) {
      damage_.push_back(static_cast<std::uint32_t>(index));
    } else {
      overflow_ = true;
    }
  }

  Canvas& canvas_;
  // The colour each pixel of the points must have (0: none of them), as the canvas stood, and
  // those pixels, each once.
  std::vector<std::uint32_t> layer_;
  std::vector<std::uint32_t> covered_;
  double left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
  int width_ = 0, height_ = 0;
  // Pixels written since the last redraw, unless more were written than it keeps.
  std::vector<std::uint32_t> damage_;
  bool overflow_ = true;
  bool valid_ = false;
  int drawn_ = 0;
};

template <class At>
void PointTrail::redraw(int count, const At& at) {
  if (canCatchUp(count)) {
    valid_ = false;  // until this redraw is through
    // Drawing the first point would fail on a pending failure before anything was drawn.
    if (count > 0) core::checkFp("drawing");
    restoreDrawnOver();
    for (int i = drawn_; i < count; ++i) {
      const TrailPoint p = at(i);
      canvas_.point(p.x, p.y, p.color);
      addToLayer(p);
    }
  } else {
    valid_ = false;
    for (int i = 0; i < count; ++i) {
      const TrailPoint p = at(i);
      canvas_.point(p.x, p.y, p.color);
    }
    if (!canKeepLayer()) return;
    startLayer();
    for (int i = 0; i < count; ++i) addToLayer(at(i));
  }
  caughtUp(count);
}
// Whether the file name ends in .png or .bmp (in any case): the files pictures are saved to.
bool isPictureFileName(const std::string& path);

}  // namespace ui
