#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/failure.h"
#include "ui/color.h"

class QPainter;
class QRect;

namespace ui {

enum class FillStyle { Solid, Transparent };

// One drawing operation in user coordinates, as tests and the script driver see it.
struct DrawOp {
  enum class Kind { Scale, Clear, Line, Box, Circle, Point, Text, Blank };
  Kind kind;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Circle: centre (x1, y1), radius x2
  Color color{};
  std::string text;
};

// A text written by the text operation, at its top-left corner in user coordinates; and, to
// paint it again, what it covers of the area in pixels (from the left edge of its leftmost line
// to the end of its longest, from the top of its first line to the bottom of its last), its
// colour and where each of its lines starts on its baseline.
struct DrawnText {
  double x, y;
  std::string text;
  QRectF extent{};
  Color color{};
  std::vector<QPointF> baselines{};
};

class PointTrail;

// The nearest integer, halves away from zero, as std::lround gives it, without a library call
// per pixel: for the finite pixel coordinates a canvas works with, well inside a long.
inline long roundHalfAway(double v) {
  const long whole = static_cast<long>(v);             // toward zero
  const double rest = v - static_cast<double>(whole);  // exact: |rest| < 1
  // Without branches: which way a coordinate rounds is a coin toss the processor cannot guess.
  return whole + static_cast<long>(rest >= 0.5) - static_cast<long>(rest <= -0.5);
}

// The persistent drawing area: an image plus the user coordinate system set on it. Everything
// drawn stays until the area is cleared. Coordinates are user units; a coordinate that is not
// a finite number or lies absurdly far outside the area is a Failure, and so is drawing while
// a floating-point failure is pending.
//
// An area that only ever holds text (a long report) may keep its texts instead of an image:
// then it costs what its texts cost, whatever its size, and is painted from them, as sharp as
// the screen allows; it has no pixels to read or save, and figures cannot be drawn on it.
class Canvas {
 public:
  enum class Keeping { Pixels, TextsOnly };
  Canvas(int widthPx, int heightPx, Color background, Keeping keeping = Keeping::Pixels);
  bool keepsPixels() const { return keeping_ == Keeping::Pixels; }

  // The face and size of text on every drawing area: fixed, so that pictures do not change
  // with the desktop, and narrow, so that the texts placed at fixed positions fit the area.
  static QFont drawingFont();

  int widthPx() const { return width_; }
  int heightPx() const { return height_; }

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
  // Erases to the background what the text s written at (x, y) will cover, together with what
  // the text last blanked for at that place covered, unless the area was cleared since: so a
  // text written there again in another shape leaves no trace of the one before. Kept texts
  // that lie wholly in the erased part are forgotten. Over another text only: nothing is erased
  // unless a text was blanked for at that place before, another or the same one (the first one
  // is written over what lies there, as any text; the same one written again over itself would
  // darken its soft edges).
  enum class Blank { Always, OverAnotherText };
  void blankForText(double x, double y, std::string_view s, Blank when = Blank::Always);
  // What the text s written at (x, y) covers, in pixels (see DrawnText).
  QRectF textExtent(double x, double y, std::string_view s) const;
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
  const QFont& font() const { return font_; }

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
  // Paints the area as it is shown (the part `exposed` at least) with the painter of its view.
  void paint(QPainter& painter, const QRect& exposed) const;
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

  // Tests: keep every operation. Script mode: keep the texts that show, those written since the
  // last clear, in the order they were written; a text written where another one began takes
  // its place, so that writing the same places over and over keeps as many texts as places.
  // An area that keeps texts only always keeps them.
  void recordOps(bool on) { recordOps_ = on; }
  const std::vector<DrawOp>& ops() const { return ops_; }
  void clearOps() { ops_.clear(); }
  void keepTexts(bool on) { keepTexts_ = on || !keepsPixels(); }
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
  // Figures need the pixels.
  void needPixels() const;

  // Where the lines of a text written from (x, y) go, and where the text position is then.
  struct TextLayout {
    std::vector<QString> lines;
    std::vector<QPointF> baselines;
    QRectF extent;
    double endX = 0, endY = 0;
  };
  TextLayout layOut(double x, double y, std::string_view s, bool newline) const;
  void keepText(double x, double y, std::string_view s, TextLayout& layout);

  // Takes the pixels of the image (and of the sharper copy) for writing: once per operation,
  // since the toolkit may have shared or moved them since (a copy of the image taken, a
  // painter, a fill).
  void beginWrite();
  // Sets one pixel of the image, if it lies on it, and tells the trails.
  void plot(int x, int y, std::uint32_t argb);
  // Runs draw(put, putAt), where put(x, y, argb) does what plot() does and putAt(index, argb)
  // the same for a pixel given as row * width + column and known to lie on the area, for
  // figures of many pixels: the pixels the trails must know of are handed to them in batches,
  // not one by one.
  template <class Draw>
  void plotMany(Draw&& draw);
  // Drawing the trails cannot follow pixel by pixel (text, wide pens, clearing).
  void overdrawn();
  void rasterLine(Px a, Px b, std::uint32_t argb);
  void wideLine(Px a, Px b, Color c);
  const double* halfChords(long first, long last, double centre, double r);
  void rasterCircle(Px c, double r, std::uint32_t argb, bool fill, std::uint32_t fillArgb);
  // The pixels of a circle's outline (row * width + column, those on the area only), in the
  // order they are drawn: traced once per row and once per column of the area, so that it has
  // no gaps at any slope.
  struct Outline {
    // What it is the outline of: centre and radius of a circle (d unused), or the two ends of
    // a line; all in pixels.
    double a = 0, b = 0, c = 0, d = 0;
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::size_t count = 0;
  };
  // The last few outlines of one kind of figure.
  struct Outlines {
    std::array<Outline, 8> kept;
    std::size_t next = 0;
    // The kept outline of (a, b, c, d) on an area of this size, or nullptr.
    const Outline* find(double a, double b, double c, double d, int width, int height) const;
    // The slot a new outline goes to, sized for `most` pixels, its key set.
    Outline& take(double a, double b, double c, double d, int width, int height, std::size_t most);
  };
  const Outline& circleOutline(Px c, double r);
  // The pixels of a line from a to b (Bresenham's, from a), those on the area only.
  const Outline& lineOutline(Px a, Px b);
  // Sets n pixels, given as row * width + column, as plot() would one by one.
  void plotAll(const std::uint32_t* pixels, std::size_t n, std::uint32_t argb);
  void fillRect(Px a, Px b, std::uint32_t argb);
  // Runs `draw` on the sharper copy, if there is one, with the image's pixel coordinates.
  template <class Draw>
  void drawSharp(Draw&& draw);
  void sharpPoint(long px, long py, std::uint32_t argb);

  Keeping keeping_;
  QImage image_;
  QImage sharp_;
  int width_ = 0, height_ = 0;
  // The pixels as beginWrite() took them: rows `stride_` pixels apart.
  std::uint32_t* bits_ = nullptr;
  long stride_ = 0;
  std::uint32_t* sharpBits_ = nullptr;
  long sharpStride_ = 0;
  int sharpWidth_ = 0, sharpHeight_ = 0;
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
  // The places blankForText() has erased for, with their last text and what it covers.
  struct Blanked {
    double x, y;
    std::string text;
    QRectF extent;
  };
  std::vector<Blanked> blanked_;
  std::vector<PointTrail*> trails_;
  // Room for the half chords of a circle across every row or column of the area.
  std::vector<double> halfChords_;
  Outlines circles_, lines_;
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
    if (damageCount_ < kDamageKept) {
      damage_[damageCount_++] = static_cast<std::uint32_t>(index);
    } else {
      overflow_ = true;
    }
  }
  // damaged() for each of n pixels, in their order.
  void damagedAll(const std::uint32_t* index, std::size_t n) {
    const std::size_t fit = std::min(n, kDamageKept - damageCount_);
    std::copy(index, index + fit, damage_.get() + damageCount_);
    damageCount_ += fit;
    if (fit < n) overflow_ = true;
  }

  Canvas& canvas_;
  // The colour each pixel of the points must have (0: none of them), as the canvas stood, and
  // those pixels, each once.
  std::vector<std::uint32_t> layer_;
  std::vector<std::uint32_t> covered_;
  // A bit for each pixel of the layer that has a colour: small enough to stay in the cache
  // while the pixels drawn over are looked up, most of which have none.
  std::vector<std::uint64_t> inLayer_;
  double left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
  int width_ = 0, height_ = 0;
  // Pixels written since the last redraw, unless more were written than it keeps.
  // A frame of a run draws a few thousand pixels; beyond this many between two redraws the
  // trail draws all its points again instead.
  static constexpr std::size_t kDamageKept = 1 << 16;
  std::unique_ptr<std::uint32_t[]> damage_;
  std::size_t damageCount_ = 0;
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
