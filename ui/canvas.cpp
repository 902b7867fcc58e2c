/*
 * Draws lines, boxes, circles, points and texts onto a pixel image, mapping the program's user
 * coordinates to pixels through the scale set last; at a display ratio above 1 it also draws onto
 * a larger, sharper copy with QPainter. Each public drawing call checks the floating-point flags,
 * converts and range-checks its coordinates, draws, appends a DrawOp when recording is on and
 * signals the change through notify. Single-pixel writes go through raw pointers that beginWrite
 * takes, so it must come first in every call that writes pixels. Registered PointTrail objects are
 * told the index of each pixel written that way, and are marked overflowed when QPainter draws
 * pixels they cannot see. An area that keeps texts only holds no image and repaints its remembered
 * texts instead.
 */
#include "ui/canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <stdexcept>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "core/failure.h"
#include "ui/save_file.h"

namespace ui {

namespace {

// Beyond this many pixels from the area a coordinate cannot stand for anything drawable.
constexpr double kMaxPixel = 1e8;

// The top byte is always 0xFF, so no colour packed here is ever 0; PointTrail's layer relies on 0
// meaning "no point". Red {255,0,0} gives 0xFFFF0000.
std::uint32_t argb(Color c) {
  return 0xFF000000u | (c.r << 16) | (c.g << 8) | c.b;
}

QColor qcolor(Color c) {
  return QColor(c.r, c.g, c.b);
}

// Liang-Barsky: clip the segment a-b to the rectangle; false when nothing of it is inside.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin,
                 double xmax, double ymax) {
  // The segment is x1 + t*dx for t in [0,1]. Each edge i gives p[i]*t <= q[i] (left, right, top,
  // bottom); entering edges raise t0 and leaving edges lower t1. Example: (-10,5) to (10,5)
  // against x in [0,20] gives t0 = 0.5 and t1 = 1, so x1 becomes 0.
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this edge, so it lies wholly outside when its start is outside.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
    } else {
      const double t = q[i] / p[i];
      if (p[i] < 0) {
        if (t > t1) return false;
        t0 = std::max(t0, t);
      } else {
        if (t < t0) return false;
        t1 = std::min(t1, t);
      }
    }
  }
  // The start is saved because x1 and y1 are overwritten before the end is computed from them.
  const double ox = x1, oy = y1;
  x1 = ox + t0 * dx;
  y1 = oy + t0 * dy;
  x2 = ox + t1 * dx;
  y2 = oy + t1 * dy;
  return true;
}

// CR, LF and CRLF each end one line. The text after the last break is always added, so "a\n" gives
// {"a", ""} and an empty string gives one empty line.
std::vector<std::string_view> splitLines(std::string_view s) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' || s[i] == '\n') {
      lines.push_back(s.substr(start, i - start));
      // CRLF counts as one break, not two.
      if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  lines.push_back(s.substr(start));
  return lines;
}

// The sharper copy draws through the centre of the image pixel a figure lands on, at the
// unrounded position, so its lines and curves fall between the image's pixels.
QPointF centre(double x, double y) {
  return {x + 0.5, y + 0.5};
}

QPen sharpPen(Color c, double width) {
  QPen pen(qcolor(c));
  pen.setWidthF(width);
  return pen;
}

}  // namespace

// halfChords_ needs one entry per row or column of a range clamped to the area, so the larger side
// is enough.
Canvas::Canvas(int widthPx, int heightPx, Color background, Keeping keeping)
    : keeping_(keeping),
      width_(widthPx),
      height_(heightPx),
      background_(background),
      font_(drawingFont()),
      keepTexts_(keeping == Keeping::TextsOnly) {
  if (keepsPixels()) {
    image_ = QImage(widthPx, heightPx, QImage::Format_RGB32);
    image_.fill(qcolor(background_));
    halfChords_.resize(std::size_t(std::max(widthPx, heightPx)));
  }
  // Until a window sets its scale the area counts in twips from its top-left corner.
  left_ = 0;
  top_ = 0;
  // At 96 dots an inch a pixel is 15 twips, so 787 pixels span 11805 twips.
  right_ = widthPx * 15.0;
  bottom_ = heightPx * 15.0;
}

// The windows place their texts for a narrow dialog font of 11 pixels (8 points on a screen of
// 96 dots an inch); a narrow face of that size keeps every text placed at a fixed position
// inside the area.
QFont Canvas::drawingFont() {
  QFont font(QStringLiteral("Liberation Sans Narrow"));
  font.setPixelSize(11);
  return font;
}

void Canvas::needPixels() const {
  if (!keepsPixels()) throw std::logic_error("this drawing area keeps texts only");
}

// A ratio that is NaN or at most 1, or an area without pixels, means no sharper copy. Otherwise
// the copy starts as a nearest-neighbour enlargement of the image, so what is drawn so far shows
// blocky and only later drawing is sharp.
void Canvas::setDisplayRatio(double ratio) {
  // Texts are painted at the screen's own pixels anyway.
  if (!(ratio > 1) || !keepsPixels()) ratio = 1;
  if (ratio == ratio_) return;
  core::FpFlagsKeeper keep;
  ratio_ = ratio;
  if (ratio_ == 1) {
    sharp_ = QImage();
    return;
  }
  sharp_ = image_.scaled(int(std::lround(image_.width() * ratio_)),
                         int(std::lround(image_.height() * ratio_)), Qt::IgnoreAspectRatio,
                         Qt::FastTransformation);
  sharp_.setDevicePixelRatio(ratio_);
}

// Points come by the thousand (trajectories): their device pixels are set directly, those
// whose centres lie in the square of the image pixel (px, py). So a point drawn again pixel by
// pixel (a trajectory put back where something was drawn over it) lands where it stood.
void Canvas::sharpPoint(long px, long py, std::uint32_t c) {
  // Device pixel i has its centre at (i + 0.5) / ratio, and first(v) is the first device pixel
  // whose centre is at or past v. At ratio 1.5 and px = 3, first(2.5) = 4 and first(3.5) = 5, so
  // only device pixel 4 is set. The half-open ranges give every device pixel exactly one image
  // pixel. It needs beginWrite to have run.
  if (ratio_ <= 1) return;
  const auto first = [&](double v) { return long(std::ceil(v * ratio_ - 0.5)); };
  const long x0 = std::max(0L, first(px - 0.5)), x1 = std::min(long(sharpWidth_), first(px + 0.5));
  const long y0 = std::max(0L, first(py - 0.5)), y1 = std::min(long(sharpHeight_), first(py + 0.5));
  for (long y = y0; y < y1; ++y) {
    std::uint32_t* row = sharpBits_ + y * sharpStride_;
    for (long x = x0; x < x1; ++x) row[x] = c;
  }
}

// The pointers are taken again in every drawing call because setDisplayRatio can replace the
// sharper image, and the non-const bits() of an implicitly shared QImage detaches it and may move
// its data.
void Canvas::beginWrite() {
  bits_ = reinterpret_cast<std::uint32_t*>(image_.bits());
  stride_ = long(image_.bytesPerLine() / 4);
  if (ratio_ > 1) {
    sharpBits_ = reinterpret_cast<std::uint32_t*>(sharp_.bits());
    sharpStride_ = long(sharp_.bytesPerLine() / 4);
    sharpWidth_ = sharp_.width();
    sharpHeight_ = sharp_.height();
  }
}

template <class Draw>
void Canvas::drawSharp(Draw&& draw) {
  if (ratio_ <= 1) return;
  core::FpFlagsKeeper keep;
  QPainter painter(&sharp_);
  draw(painter);
}

// Pending flags from the program's own arithmetic are reported before anything is drawn. A zero
// width or height would divide by zero in toPixel. Reversed ranges are allowed: setScale(0, 10,
// 100, 0) puts y = 10 at the top row.
void Canvas::setScale(double left, double top, double right, double bottom) {
  core::checkFp("drawing");
  if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) ||
      !std::isfinite(bottom) || right == left || top == bottom) {
    throw core::Failure("drawing: invalid scale");
  }
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
  record({DrawOp::Kind::Scale, left, top, right, bottom, {}, {}});
}

// Under the default twips scale, x = 1500 gives 1500 * 787 / 11805 = 100. Anything beyond 1e8
// pixels throws, so later casts to int and long stay in range.
Canvas::Px Canvas::toPixel(double x, double y) const {
  const double px = (x - left_) * width_ / (right_ - left_);
  const double py = (y - top_) * height_ / (bottom_ - top_);
  if (!std::isfinite(px) || !std::isfinite(py) || std::abs(px) > kMaxPixel ||
      std::abs(py) > kMaxPixel) {
    throw core::Failure("drawing: coordinate out of range");
  }
  return {px, py};
}

// The radius uses the horizontal scale only, so a circle stays round even when the two axes are
// scaled differently.
double Canvas::toPixelLength(double r) const {
  const double len = std::abs(r * width_ / (right_ - left_));
  if (!std::isfinite(len) || len > kMaxPixel) throw core::Failure("drawing: radius out of range");
  return len;
}

// This inverts toPixel with no range check; blankForText uses it to record pixel rectangles in
// user units.
void Canvas::toUser(double px, double py, double& x, double& y) const {
  x = left_ + px * (right_ - left_) / width_;
  y = top_ + py * (bottom_ - top_) / height_;
}

void Canvas::record(DrawOp op) {
  if (recordOps_) ops_.push_back(std::move(op));
}

// The callback fires once, until changePending_ is cleared, however many drawings follow. Without
// a callback nothing is marked pending.
void Canvas::notify() {
  if (changePending_ || !changed) return;
  changePending_ = true;
  changed();
}

// The unsigned comparison also rejects negative coordinates, since -1 becomes a huge value. Trails
// get the index row * width + column, not the stride offset.
inline void Canvas::plot(int x, int y, std::uint32_t argb) {
  if (unsigned(x) >= unsigned(width_) || unsigned(y) >= unsigned(height_)) return;
  bits_[long(y) * stride_ + x] = argb;
  for (PointTrail* t : trails_) t->damaged(long(y) * width_ + x);
}

// The state put() works with is copied into locals, so that it stays in registers: a pixel
// written through bits could otherwise be any of the canvas's own numbers, and each would be
// read again after every pixel.
template <class Draw>
void Canvas::plotMany(Draw&& draw) {
  // (Hence also a pointer, not a count, for the batch: a count could be a pixel.)
  constexpr int kBatch = 512;
  // Indices of written pixels are collected here and handed to the trails 512 at a time.
  std::uint32_t batch[kBatch];
  std::uint32_t* next = batch;
  std::uint32_t* const bits = bits_;
  const long stride = stride_, width = width_;
  const unsigned long w = unsigned(width_), h = unsigned(height_);
  // Without trails no indices are collected at all.
  const bool tracked = !trails_.empty();
  auto flush = [&] {
    for (PointTrail* t : trails_) t->damagedAll(batch, std::size_t(next - batch));
    next = batch;
  };
  auto put = [&](long x, long y, std::uint32_t argb) {
    if (static_cast<unsigned long>(x) >= w || static_cast<unsigned long>(y) >= h) return;
    bits[y * stride + x] = argb;
    if (!tracked) return;
    *next++ = static_cast<std::uint32_t>(y * width + x);
    if (next == batch + kBatch) flush();
  };
  // A pixel given as row * width + column, known to lie on the area.
  auto putAt = [&](std::uint32_t index, std::uint32_t argb) {
    // When rows carry no padding, the pixel index is already the offset into bits.
    if (stride == width) {
      bits[index] = argb;
    } else {
      bits[long(index / w) * stride + long(index % w)] = argb;
    }
    if (!tracked) return;
    *next++ = index;
    if (next == batch + kBatch) flush();
  };
  draw(put, putAt);
  // The last, partial batch still has to reach the trails.
  if (next != batch) flush();
}

// An area without pixels reports its background colour everywhere.
Color Canvas::pixel(int px, int py) const {
  if (!keepsPixels()) return background_;
  const QRgb v = image_.pixel(px, py);
  return RGB(qRed(v), qGreen(v), qBlue(v));
}

// QPainter does not report the pixels it covers, so every trail loses track of what was drawn over
// it, and canCatchUp then refuses until the trail is drawn whole again.
void Canvas::overdrawn() {
  for (PointTrail* t : trails_) t->overflow_ = true;
}

// Besides the pixels, clearing resets the text position to 0,0 and forgets the kept and blanked
// texts.
void Canvas::clear() {
  core::checkFp("drawing");
  if (keepsPixels()) image_.fill(qcolor(background_));
  if (ratio_ > 1) {
    core::FpFlagsKeeper keep;
    sharp_.fill(qcolor(background_));
  }
  overdrawn();
  curX_ = 0;
  curY_ = 0;
  texts_.clear();
  blanked_.clear();
  record({DrawOp::Kind::Clear, 0, 0, 0, 0, {}, {}});
  notify();
}

// Clipping bounds the loop by the area even for coordinates near 1e8. The one-pixel margin leaves
// ends that round onto the border, and put drops whatever falls off. This is Bresenham with dy
// negative: from (0,0) to (3,1) it visits (0,0), (1,0), (2,1), (3,1).
void Canvas::rasterLine(Px a, Px b, std::uint32_t c) {
  double x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
  if (!clipSegment(x1, y1, x2, y2, -1, -1, width_, height_)) return;
  int ix = static_cast<int>(roundHalfAway(x1)), iy = static_cast<int>(roundHalfAway(y1));
  const int ex = static_cast<int>(roundHalfAway(x2)), ey = static_cast<int>(roundHalfAway(y2));
  const int dx = std::abs(ex - ix), dy = -std::abs(ey - iy);
  const int sx = ix < ex ? 1 : -1, sy = iy < ey ? 1 : -1;
  int err = dx + dy;
  plotMany([&](auto&& put, auto&&) {
    for (;;) {
      put(ix, iy, c);
      if (ix == ex && iy == ey) break;
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        ix += sx;
      }
      if (e2 <= dx) {
        err += dx;
        iy += sy;
      }
    }
  });
}

// The clip margin is the pen width, so the round caps of a segment just outside the area still
// show. Both copies draw the same rounded segment. overdrawn is called because these pixels go
// unreported.
void Canvas::wideLine(Px a, Px b, Color c) {
  core::FpFlagsKeeper keep;
  const double m = drawWidth_;
  double x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
  if (!clipSegment(x1, y1, x2, y2, -m, -m, width_ + m, height_ + m)) return;
  overdrawn();
  const QPen pen(qcolor(c), drawWidth_, Qt::SolidLine, Qt::RoundCap);
  const QLineF segment(std::round(x1), std::round(y1), std::round(x2), std::round(y2));
  QPainter painter(&image_);
  painter.setPen(pen);
  painter.drawLine(segment);
  drawSharp([&](QPainter& p) {
    p.setPen(pen);
    p.drawLine(segment);
  });
}

// At width 1 the image takes a Bresenham line, while the sharper copy draws an antialiased line
// through pixel centres. The DrawOp keeps user coordinates, not pixels.
void Canvas::line(double x1, double y1, double x2, double y2, Color c) {
  core::checkFp("drawing");
  needPixels();
  const Px a = toPixel(x1, y1), b = toPixel(x2, y2);
  if (drawWidth_ == 1) {
    beginWrite();
    rasterLine(a, b, argb(c));
    drawSharp([&](QPainter& p) {
      p.setPen(sharpPen(c, 1));
      p.drawLine(centre(a.x, a.y), centre(b.x, b.y));
    });
  } else {
    wideLine(a, b, c);
  }
  record({DrawOp::Kind::Line, x1, y1, x2, y2, c, {}});
  notify();
}

// The bounds are inclusive after rounding, so corners at pixels 2 and 4 fill three columns.
// Clamping to [-1, width] keeps the loops short, and plot drops the out-of-area row or column.
void Canvas::fillRect(Px a, Px b, std::uint32_t c) {
  const double lo_x = std::max(std::min(a.x, b.x), -1.0);
  const double hi_x = std::min(std::max(a.x, b.x), double(width_));
  const double lo_y = std::max(std::min(a.y, b.y), -1.0);
  const double hi_y = std::min(std::max(a.y, b.y), double(height_));
  const long x0 = roundHalfAway(lo_x), x1 = roundHalfAway(hi_x);
  const long y0 = roundHalfAway(lo_y), y1 = roundHalfAway(hi_y);
  for (long y = y0; y <= y1; ++y) {
    for (long x = x0; x <= x1; ++x) plot(int(x), int(y), c);
  }
}

// The fill comes first so the outline is drawn over it. The sharper copy's fill adds 1 to its far
// corner to match the inclusive pixel bounds.
void Canvas::box(double x1, double y1, double x2, double y2, Color c) {
  core::checkFp("drawing");
  needPixels();
  const Px a = toPixel(x1, y1), b = toPixel(x2, y2);
  beginWrite();
  if (fillStyle_ == FillStyle::Solid) {
    fillRect(a, b, argb(fillColor_));
    drawSharp([&](QPainter& p) {
      p.fillRect(QRectF(QPointF(std::min(a.x, b.x), std::min(a.y, b.y)),
                        QPointF(std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1)),
                 qcolor(fillColor_));
    });
  }
  // The corners go round the box, so corner i and corner (i + 1) % 4 always share a side.
  const Px corners[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
  for (int i = 0; i < 4; ++i) {
    if (drawWidth_ == 1) {
      rasterLine(corners[i], corners[(i + 1) % 4], argb(c));
    } else {
      wideLine(corners[i], corners[(i + 1) % 4], c);
    }
  }
  // For wider pens wideLine has already drawn the sides into the sharper copy.
  if (drawWidth_ == 1) {
    drawSharp([&](QPainter& p) {
      p.setPen(sharpPen(c, 1));
      p.drawRect(QRectF(centre(a.x, a.y), centre(b.x, b.y)).normalized());
    });
  }
  record({DrawOp::Kind::Box, x1, y1, x2, y2, c, {}});
  notify();
}

// Half the chord of a circle of radius r about `centre` at the offsets first, first + 1, ...,
// last of a row or column: worked out in a loop of their own, so that the square roots need not
// wait for each other.
const double* Canvas::halfChords(long first, long last, double centre, double r) {
  // Entry k - first is sqrt(r^2 - (k - centre)^2), and 0 beyond the circle. With r = 5, centre 10
  // and k = 13 this gives 4. The result points into halfChords_ and is overwritten by the next
  // call, so each range must be used up before another is asked for.
  double* half = halfChords_.data();
  long k = first;
#ifdef __SSE2__
  // Two at a time: the same correctly rounded square roots, at the cost of one.
  const __m128d rr = _mm_set1_pd(r * r), mid = _mm_set1_pd(centre), zero = _mm_setzero_pd();
  // _mm_set_pd puts k in the low lane, so the store writes k and then k + 1. The loop stops at
  // last, and an odd remaining entry is left to the scalar loop.
  for (; k < last; k += 2) {
    const __m128d d = _mm_sub_pd(_mm_set_pd(double(k + 1), double(k)), mid);
    const __m128d q = _mm_max_pd(_mm_sub_pd(rr, _mm_mul_pd(d, d)), zero);
    _mm_storeu_pd(half + (k - first), _mm_sqrt_pd(q));
  }
#endif
  for (; k <= last; ++k) {
    const double d = k - centre;
    half[k - first] = std::sqrt(std::max(0.0, r * r - d * d));
  }
  return half;
}

// Only the rows and columns of the area are visited, whatever the radius.
void Canvas::rasterCircle(Px c, double r, std::uint32_t color, bool fill, std::uint32_t fillColor) {
  // A radius under half a pixel draws a single pixel. For the fill, rows run from ceil(c.y - r) to
  // floor(c.y + r): c.y = 10.2 and r = 3 give rows 8 to 13, each row span clamped to the area. The
  // outline comes last, over the fill.
  const int w = width_, h = height_;
  if (r < 0.5) {
    plot(int(roundHalfAway(c.x)), int(roundHalfAway(c.y)), color);
    return;
  }
  if (fill) {
    const long y0 = std::max<long>(0, std::lround(std::ceil(c.y - r)));
    const long y1 = std::min<long>(h - 1, std::lround(std::floor(c.y + r)));
    const double* rows = halfChords(y0, y1, c.y, r);
    plotMany([&](auto&& put, auto&&) {
      for (long y = y0; y <= y1; ++y) {
        const double dx = rows[y - y0];
        const long xa = std::max<long>(0, roundHalfAway(c.x - dx));
        const long xb = std::min<long>(w - 1, roundHalfAway(c.x + dx));
        for (long x = xa; x <= xb; ++x) put(x, y, fillColor);
      }
    });
  }
  const Outline& outline = circleOutline(c, r);
  plotAll(outline.pixels.data(), outline.count, color);
}

// An animation erases a circle where the frame before drew it: the same centre and radius on
// the same area, so the same pixels, which are kept for the last few circles.
const Canvas::Outline& Canvas::circleOutline(Px c, double r) {
  // The match compares exact doubles and the area size, because the stored indices depend on the
  // width. Slots with count 0 are skipped; new outlines overwrite the slots in turn.
  for (const Outline& o : outlines_) {
    if (o.count > 0 && o.x == c.x && o.y == c.y && o.r == r && o.width == width_ &&
        o.height == height_) {
      return o;
    }
  }
  Outline& o = outlines_[nextOutline_];
  nextOutline_ = (nextOutline_ + 1) % outlines_.size();
  const long w = width_, h = height_;
  // Two pixels for every row and every column at most.
  o.pixels.resize(std::size_t(2 * (w + h)));
  std::uint32_t* out = o.pixels.data();
  auto put = [&out, w, h](long x, long y) {
    if (static_cast<unsigned long>(x) < static_cast<unsigned long>(w) &&
        static_cast<unsigned long>(y) < static_cast<unsigned long>(h)) {
      *out++ = static_cast<std::uint32_t>(y * w + x);
    }
  };
  const long y0 = std::max<long>(0, std::lround(std::ceil(c.y - r)));
  const long y1 = std::min<long>(h - 1, std::lround(std::floor(c.y + r)));
  const double* rows = halfChords(y0, y1, c.y, r);
  // The row pass draws the steep parts of the circle and the column pass the flat parts, so the
  // outline has no gaps. A pixel hit by both passes is listed twice, which is harmless.
  for (long y = y0; y <= y1; ++y) {
    const double dx = rows[y - y0];
    const double xl = c.x - dx, xr = c.x + dx;
    if (xl > -2 && xl < w + 1) put(roundHalfAway(xl), y);
    if (xr > -2 && xr < w + 1) put(roundHalfAway(xr), y);
  }
  const long x0 = std::max<long>(0, std::lround(std::ceil(c.x - r)));
  const long x1 = std::min<long>(w - 1, std::lround(std::floor(c.x + r)));
  const double* columns = halfChords(x0, x1, c.x, r);
  for (long x = x0; x <= x1; ++x) {
    const double dy = columns[x - x0];
    const double yt = c.y - dy, yb = c.y + dy;
    if (yt > -2 && yt < h + 1) put(x, roundHalfAway(yt));
    if (yb > -2 && yb < h + 1) put(x, roundHalfAway(yb));
  }
  o.x = c.x;
  o.y = c.y;
  o.r = r;
  o.width = width_;
  o.height = height_;
  o.count = std::size_t(out - o.pixels.data());
  return o;
}

// The indices are not bounds-checked: they must lie on the area, as circleOutline guarantees, and
// beginWrite must have run.
void Canvas::plotAll(const std::uint32_t* pixels, std::size_t n, std::uint32_t argb) {
  std::uint32_t* const bits = bits_;
  const long stride = stride_, width = width_;
  if (stride == width) {
    for (std::size_t i = 0; i < n; ++i) bits[pixels[i]] = argb;
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      const long index = pixels[i];
      bits[index / width * stride + index % width] = argb;
    }
  }
  for (PointTrail* t : trails_) t->damagedAll(pixels, n);
}

// With a wide pen and a radius under 1e4 pixels, the fill is rasterized and the outline is drawn
// with QPainter. Otherwise a one-pixel rasterized outline is drawn, whatever the pen width.
void Canvas::circle(double x, double y, double r, Color c) {
  core::checkFp("drawing");
  needPixels();
  const Px centre = toPixel(x, y);
  const double rp = toPixelLength(r);
  const bool fill = fillStyle_ == FillStyle::Solid;
  beginWrite();
  if (drawWidth_ > 1 && rp < 1e4) {
    if (fill) rasterCircle(centre, rp, argb(fillColor_), true, argb(fillColor_));
    core::FpFlagsKeeper keep;
    overdrawn();
    QPainter painter(&image_);
    painter.setPen(QPen(qcolor(c), drawWidth_));
    painter.drawEllipse(QPointF(centre.x, centre.y), rp, rp);
  } else {
    rasterCircle(centre, rp, argb(c), fill, argb(fillColor_));
  }
  // A circle far larger than the area shows only as a few arcs, which the image has already.
  if (rp < 1e4) {
    drawSharp([&](QPainter& p) {
      const QPointF mid = ui::centre(centre.x, centre.y);
      if (fill) {
        p.setPen(Qt::NoPen);
        p.setBrush(qcolor(fillColor_));
        p.drawEllipse(mid, rp, rp);
        p.setBrush(Qt::NoBrush);
      }
      p.setPen(sharpPen(c, drawWidth_));
      // In the sharper copy a circle under half a pixel is drawn as one filled pixel square.
      if (rp < 0.5) {
        p.fillRect(QRectF(centre.x, centre.y, 1, 1), qcolor(c));
      } else {
        p.drawEllipse(mid, rp, rp);
      }
    });
  }
  record({DrawOp::Kind::Circle, x, y, r, 0, c, {}});
  notify();
}

// This uses the same rounding as point(), so PointTrail places each trail point exactly on the
// pixel it was drawn on.
void Canvas::pointPixel(double x, double y, long& px, long& py) const {
  const Px p = toPixel(x, y);
  px = roundHalfAway(p.x);
  py = roundHalfAway(p.y);
}

// At width 1 a point is one image pixel plus its device pixels in the sharper copy. Wider points
// are discs of diameter drawWidth_.
void Canvas::point(double x, double y, Color c) {
  core::checkFp("drawing");
  needPixels();
  beginWrite();
  if (drawWidth_ == 1) {
    long px = 0, py = 0;
    pointPixel(x, y, px, py);
    plot(int(px), int(py), argb(c));
    sharpPoint(px, py, argb(c));
  } else {
    const Px p = toPixel(x, y);
    rasterCircle(p, drawWidth_ / 2.0, argb(c), true, argb(c));
    drawSharp([&](QPainter& painter) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(qcolor(c));
      painter.drawEllipse(centre(p.x, p.y), drawWidth_ / 2.0, drawWidth_ / 2.0);
    });
  }
  record({DrawOp::Kind::Point, x, y, 0, 0, c, {}});
  notify();
}

// The position is not checked here; print checks it before drawing.
void Canvas::setTextPos(double x, double y) {
  curX_ = x;
  curY_ = y;
}

void Canvas::text(double x, double y, std::string_view s) {
  core::checkFp("drawing");
  setTextPos(x, y);
  print(s);
}

// After a line, x goes back to left_ and y moves down by the line spacing in user units, unless it
// was the last line and no newline is wanted, in which case x moves past the text. At 15 twips a
// pixel, a spacing of 13 pixels would move y by 195. Baselines are the rounded position plus the
// ascent, and the extent is in pixels.
Canvas::TextLayout Canvas::layOut(double x, double y, std::string_view s, bool newline) const {
  const QFontMetricsF metrics(font_);
  const double lineUser = metrics.lineSpacing() * (bottom_ - top_) / height_;
  const auto lines = splitLines(s);
  TextLayout t;
  t.lines.reserve(lines.size());
  t.baselines.reserve(lines.size());
  double left = 0, right = 0, top = 0, bottom = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Px p = toPixel(x, y);
    QString q = QString::fromUtf8(lines[i].data(), qsizetype(lines[i].size()));
    const double width = metrics.horizontalAdvance(q);
    const QPointF at(std::round(p.x), std::round(p.y) + metrics.ascent());
    left = i == 0 ? at.x() : std::min(left, at.x());
    right = i == 0 ? at.x() + width : std::max(right, at.x() + width);
    if (i == 0) top = at.y() - metrics.ascent();
    bottom = at.y() + metrics.descent();
    if (i + 1 < lines.size() || newline) {
      x = left_;
      y += lineUser;
    } else {
      x += width * (right_ - left_) / width_;
    }
    t.lines.push_back(std::move(q));
    t.baselines.push_back(at);
  }
  t.extent = QRectF(QPointF(left, top), QPointF(right, bottom));
  t.endX = x;
  t.endY = y;
  return t;
}

QRectF Canvas::textExtent(double x, double y, std::string_view s) const {
  core::FpFlagsKeeper keep;
  return layOut(x, y, s, true).extent;
}

// toPixel throws before anything is drawn when the current position itself is out of range. The
// current position then moves to the end of the text, while the DrawOp keeps the start.
void Canvas::print(std::string_view s, bool newline) {
  core::checkFp("drawing");
  toPixel(curX_, curY_);  // the position itself must be drawable
  const double startX = curX_, startY = curY_;
  TextLayout t;
  {
    core::FpFlagsKeeper keep;
    t = layOut(curX_, curY_, s, newline);
    if (keepsPixels()) {
      overdrawn();
      QPainter painter(&image_);
      painter.setFont(font_);
      painter.setPen(qcolor(foreColor_));
      std::optional<QPainter> sharp;
      if (ratio_ > 1) {
        sharp.emplace(&sharp_);
        sharp->setFont(font_);
        sharp->setPen(qcolor(foreColor_));
      }
      for (std::size_t i = 0; i < t.lines.size(); ++i) {
        painter.drawText(t.baselines[i], t.lines[i]);
        if (sharp) sharp->drawText(t.baselines[i], t.lines[i]);
      }
    }
  }
  curX_ = t.endX;
  curY_ = t.endY;
  if (keepTexts_) keepText(startX, startY, s, t);
  record({DrawOp::Kind::Text, startX, startY, 0, 0, foreColor_, std::string(s)});
  notify();
}

// A text starting at exactly the same position replaces the one kept there. The baselines are
// moved out, leaving the layout without them.
void Canvas::keepText(double x, double y, std::string_view s, TextLayout& layout) {
  texts_.erase(std::remove_if(texts_.begin(), texts_.end(),
                              [&](const DrawnText& t) { return t.x == x && t.y == y; }),
               texts_.end());
  texts_.push_back({x, y, std::string(s), layout.extent, foreColor_, std::move(layout.baselines)});
}

// Each blanked position remembers its last text and extent. Blanking the same position again
// erases the union of the old and new extents, so a longer earlier text goes too. OverAnotherText
// at a position not blanked before only remembers it and erases nothing.
void Canvas::blankForText(double x, double y, std::string_view s, Blank when) {
  core::checkFp("drawing");
  QRectF area = textExtent(x, y, s);
  const auto place = std::find_if(blanked_.begin(), blanked_.end(),
                                  [&](const Blanked& b) { return b.x == x && b.y == y; });
  const bool older = place != blanked_.end();
  if (!older) {
    blanked_.push_back({x, y, std::string(s), area});
  } else {
    const QRectF before = place->extent;
    place->text = std::string(s);
    place->extent = area;
    area = area.united(before);
  }
  if (when == Blank::OverAnotherText && !older) return;
  // Every pixel the area touches.
  const long x0 = std::max(0L, long(std::floor(area.left())));
  const long x1 = std::min(long(width_) - 1, long(std::ceil(area.right())));
  const long y0 = std::max(0L, long(std::floor(area.top())));
  const long y1 = std::min(long(height_) - 1, long(std::ceil(area.bottom())));
  // Kept texts lying wholly inside the blanked pixels are forgotten; x1 + 1 and y1 + 1 are the far
  // pixel edges.
  texts_.erase(std::remove_if(texts_.begin(), texts_.end(),
                              [&](const DrawnText& t) {
                                return t.extent.left() >= x0 && t.extent.right() <= x1 + 1 &&
                                       t.extent.top() >= y0 && t.extent.bottom() <= y1 + 1;
                              }),
               texts_.end());
  if (keepsPixels() && x0 <= x1 && y0 <= y1) {
    beginWrite();
    const std::uint32_t c = argb(background_);
    for (long py = y0; py <= y1; ++py) {
      for (long px = x0; px <= x1; ++px) plot(int(px), int(py), c);
    }
    drawSharp([&](QPainter& p) {
      p.fillRect(QRectF(double(x0), double(y0), double(x1 - x0 + 1), double(y1 - y0 + 1)),
                 qcolor(background_));
    });
  }
  // The DrawOp records the blanked pixel rectangle converted back to user coordinates, its far
  // corner one pixel past x1 and y1.
  double ux0 = 0, uy0 = 0, ux1 = 0, uy1 = 0;
  toUser(double(x0), double(y0), ux0, uy0);
  toUser(double(x1 + 1), double(y1 + 1), ux1, uy1);
  record({DrawOp::Kind::Blank, ux0, uy0, ux1, uy1, background_, {}});
  notify();
}

// A pixel area paints its whole image. A text-only area fills the exposed part and redraws each
// kept text whose extent meets it, widened by 4 pixels.
void Canvas::paint(QPainter& painter, const QRect& exposed) const {
  if (keepsPixels()) {
    painter.drawImage(QPointF(0, 0), displayImage());
    return;
  }
  painter.fillRect(exposed, qcolor(background_));
  painter.setFont(font_);
  // Glyphs may reach a little beyond the advance of their line.
  const QRectF shown = QRectF(exposed).adjusted(-4, -4, 4, 4);
  for (const DrawnText& t : texts_) {
    if (!t.extent.intersects(shown)) continue;
    painter.setPen(qcolor(t.color));
    const auto lines = splitLines(t.text);
    for (std::size_t i = 0; i < lines.size() && i < t.baselines.size(); ++i) {
      painter.drawText(t.baselines[i],
                       QString::fromUtf8(lines[i].data(), qsizetype(lines[i].size())));
    }
  }
}

// --- PointTrail ----------------------------------------------------------------------------------

PointTrail::PointTrail(Canvas& canvas) : canvas_(canvas) {
  // The trail registers itself so every plot, plotMany and plotAll on the canvas reports its
  // pixels to it; the destructor removes it again.
  damage_ = std::make_unique<std::uint32_t[]>(kDamageKept);
  canvas_.trails_.push_back(this);
}

PointTrail::~PointTrail() {
  auto& t = canvas_.trails_;
  t.erase(std::remove(t.begin(), t.end(), this), t.end());
}

// Only the points past drawn_ need drawing when nothing was painted over unseen, no points were
// dropped, the pen is one pixel and the scale and size are as they were at startLayer.
bool PointTrail::canCatchUp(int count) const {
  return valid_ && !canvas_.redrawTrailsWhole && !overflow_ && count >= drawn_ && canKeepLayer() &&
         canvas_.left_ == left_ && canvas_.top_ == top_ && canvas_.right_ == right_ &&
         canvas_.bottom_ == bottom_ && canvas_.widthPx() == width_ && canvas_.heightPx() == height_;
}

bool PointTrail::canKeepLayer() const {
  // Wider points are discs; the trail follows single pixels only.
  return canvas_.drawWidth() == 1;
}

// layer_ holds each pixel's point colour, 0 meaning none, and inLayer_ holds one bit per pixel. A
// 787 x 363 area has 285681 pixels and so takes 4464 words.
void PointTrail::startLayer() {
  left_ = canvas_.left_;
  top_ = canvas_.top_;
  right_ = canvas_.right_;
  bottom_ = canvas_.bottom_;
  width_ = canvas_.widthPx();
  height_ = canvas_.heightPx();
  layer_.assign(std::size_t(width_) * std::size_t(height_), 0);
  inLayer_.assign((layer_.size() + 63) / 64, 0);
  covered_.clear();
}

// Off-area points are ignored. A pixel enters covered_ only the first time it gets a point; a
// later point at the same pixel only changes its colour.
void PointTrail::addToLayer(const TrailPoint& p) {
  long x = 0, y = 0;
  canvas_.pointPixel(p.x, p.y, x, y);
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const std::size_t index = std::size_t(y) * std::size_t(width_) + std::size_t(x);
  if (layer_[index] == 0) covered_.push_back(std::uint32_t(index));
  layer_[index] = argb(p.color);
  inLayer_[index / 64] |= std::uint64_t{1} << (index % 64);
}

void PointTrail::restoreDrawnOver() {
  canvas_.beginWrite();
  bool restored = false;
  // Restoring is drawing too and adds to the list: only the pixels listed before are visited.
  const std::size_t n = damageCount_;
  const std::uint32_t* const damage = damage_.get();
  const std::uint32_t* const layer = layer_.data();
  const std::uint64_t* const inLayer = inLayer_.data();
  canvas_.plotMany([&](auto&&, auto&& putAt) {
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint32_t index = damage[i];
      if ((inLayer[index / 64] >> (index % 64) & 1) == 0) continue;
      putAt(index, layer[index]);
      restored = true;
    }
  });
  // The sharper copy of a dense screen is drawn with device pixels the image does not know of:
  // what was drawn over a point there is not listed, so every point is put back in it.
  if (canvas_.ratio_ > 1) {
    for (const std::uint32_t index : covered_) {
      canvas_.sharpPoint(long(index % std::uint32_t(width_)), long(index / std::uint32_t(width_)),
                         layer_[index]);
    }
    restored = true;
  }
  if (restored) canvas_.notify();
}

// From here only pixels drawn over after count points were drawn need restoring.
void PointTrail::caughtUp(int count) {
  damageCount_ = 0;
  overflow_ = false;
  drawn_ = count;
  valid_ = true;
}

// Both savers write the image, not the sharper copy; an area without pixels saves nothing and
// returns false.
bool Canvas::saveBmp(const std::string& path) const {
  if (!keepsPixels()) return false;
  core::FpFlagsKeeper keep;
  return saveImage(image_, path, "BMP");
}

bool Canvas::save(const std::string& path) const {
  if (!keepsPixels()) return false;
  core::FpFlagsKeeper keep;
  return saveImage(image_, path);
}

// The ending is what follows the last dot, which must not sit in a directory name. The test
// ignores case: "a.b/c" is false and "Pic.PNG" is true.
bool isPictureFileName(const std::string& path) {
  const auto dot = path.rfind('.');
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return false;
  std::string ending = path.substr(dot + 1);
  std::transform(ending.begin(), ending.end(), ending.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ending == "png" || ending == "bmp";
}

}  // namespace ui
