#include "ui/canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "core/failure.h"
#include "ui/save_file.h"

namespace ui {

namespace {

// Beyond this many pixels from the area a coordinate cannot stand for anything drawable.
constexpr double kMaxPixel = 1e8;

std::uint32_t argb(Color c) {
  return 0xFF000000u | (c.r << 16) | (c.g << 8) | c.b;
}

QColor qcolor(Color c) {
  return QColor(c.r, c.g, c.b);
}

// Liang-Barsky: clip the segment a-b to the rectangle; false when nothing of it is inside.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin,
                 double xmax, double ymax) {
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
  for (int i = 0; i < 4; ++i) {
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
  const double ox = x1, oy = y1;
  x1 = ox + t0 * dx;
  y1 = oy + t0 * dy;
  x2 = ox + t1 * dx;
  y2 = oy + t1 * dy;
  return true;
}

std::vector<std::string_view> splitLines(std::string_view s) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' || s[i] == '\n') {
      lines.push_back(s.substr(start, i - start));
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

Canvas::Canvas(int widthPx, int heightPx, Color background)
    : image_(widthPx, heightPx, QImage::Format_RGB32), background_(background) {
  image_.fill(qcolor(background_));
  // Until a window sets its scale the area counts in twips from its top-left corner.
  left_ = 0;
  top_ = 0;
  right_ = widthPx * 15.0;
  bottom_ = heightPx * 15.0;
  font_.setFamily(QStringLiteral("DejaVu Sans"));
  font_.setPixelSize(11);
}

void Canvas::setDisplayRatio(double ratio) {
  if (!(ratio > 1)) ratio = 1;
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
  if (ratio_ <= 1) return;
  const auto first = [&](double v) { return long(std::ceil(v * ratio_ - 0.5)); };
  const long x0 = std::max(0L, first(px - 0.5)),
             x1 = std::min(long(sharp_.width()), first(px + 0.5));
  const long y0 = std::max(0L, first(py - 0.5)),
             y1 = std::min(long(sharp_.height()), first(py + 0.5));
  for (long y = y0; y < y1; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(sharp_.scanLine(int(y)));
    for (long x = x0; x < x1; ++x) row[x] = c;
  }
}

template <class Draw>
void Canvas::drawSharp(Draw&& draw) {
  if (ratio_ <= 1) return;
  core::FpFlagsKeeper keep;
  QPainter painter(&sharp_);
  draw(painter);
}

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

Canvas::Px Canvas::toPixel(double x, double y) const {
  const double px = (x - left_) * image_.width() / (right_ - left_);
  const double py = (y - top_) * image_.height() / (bottom_ - top_);
  if (!std::isfinite(px) || !std::isfinite(py) || std::abs(px) > kMaxPixel ||
      std::abs(py) > kMaxPixel) {
    throw core::Failure("drawing: coordinate out of range");
  }
  return {px, py};
}

double Canvas::toPixelLength(double r) const {
  const double len = std::abs(r * image_.width() / (right_ - left_));
  if (!std::isfinite(len) || len > kMaxPixel) throw core::Failure("drawing: radius out of range");
  return len;
}

void Canvas::toUser(double px, double py, double& x, double& y) const {
  x = left_ + px * (right_ - left_) / image_.width();
  y = top_ + py * (bottom_ - top_) / image_.height();
}

void Canvas::record(DrawOp op) {
  if (recordOps_) ops_.push_back(std::move(op));
}

void Canvas::notify() {
  if (changePending_ || !changed) return;
  changePending_ = true;
  changed();
}

Color Canvas::pixel(int px, int py) const {
  const QRgb v = image_.pixel(px, py);
  return RGB(qRed(v), qGreen(v), qBlue(v));
}

void Canvas::plot(int x, int y, std::uint32_t c) {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
  reinterpret_cast<std::uint32_t*>(image_.scanLine(y))[x] = c;
  if (!trails_.empty()) {
    const long index = long(y) * image_.width() + x;
    for (PointTrail* t : trails_) t->damaged(index);
  }
}

void Canvas::overdrawn() {
  for (PointTrail* t : trails_) t->overflow_ = true;
}

void Canvas::clear() {
  core::checkFp("drawing");
  image_.fill(qcolor(background_));
  if (ratio_ > 1) {
    core::FpFlagsKeeper keep;
    sharp_.fill(qcolor(background_));
  }
  overdrawn();
  curX_ = 0;
  curY_ = 0;
  texts_.clear();
  record({DrawOp::Kind::Clear, 0, 0, 0, 0, {}, {}});
  notify();
}

void Canvas::rasterLine(Px a, Px b, std::uint32_t c) {
  double x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
  if (!clipSegment(x1, y1, x2, y2, -1, -1, image_.width(), image_.height())) return;
  int ix = static_cast<int>(std::lround(x1)), iy = static_cast<int>(std::lround(y1));
  const int ex = static_cast<int>(std::lround(x2)), ey = static_cast<int>(std::lround(y2));
  const int dx = std::abs(ex - ix), dy = -std::abs(ey - iy);
  const int sx = ix < ex ? 1 : -1, sy = iy < ey ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    plot(ix, iy, c);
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
}

void Canvas::wideLine(Px a, Px b, Color c) {
  core::FpFlagsKeeper keep;
  const double m = drawWidth_;
  double x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
  if (!clipSegment(x1, y1, x2, y2, -m, -m, image_.width() + m, image_.height() + m)) return;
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

void Canvas::line(double x1, double y1, double x2, double y2, Color c) {
  core::checkFp("drawing");
  const Px a = toPixel(x1, y1), b = toPixel(x2, y2);
  if (drawWidth_ == 1) {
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

void Canvas::fillRect(Px a, Px b, std::uint32_t c) {
  const double lo_x = std::max(std::min(a.x, b.x), -1.0);
  const double hi_x = std::min(std::max(a.x, b.x), double(image_.width()));
  const double lo_y = std::max(std::min(a.y, b.y), -1.0);
  const double hi_y = std::min(std::max(a.y, b.y), double(image_.height()));
  for (long y = std::lround(lo_y); y <= std::lround(hi_y); ++y) {
    for (long x = std::lround(lo_x); x <= std::lround(hi_x); ++x) plot(int(x), int(y), c);
  }
}

void Canvas::box(double x1, double y1, double x2, double y2, Color c) {
  core::checkFp("drawing");
  const Px a = toPixel(x1, y1), b = toPixel(x2, y2);
  if (fillStyle_ == FillStyle::Solid) {
    fillRect(a, b, argb(fillColor_));
    drawSharp([&](QPainter& p) {
      p.fillRect(QRectF(QPointF(std::min(a.x, b.x), std::min(a.y, b.y)),
                        QPointF(std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1)),
                 qcolor(fillColor_));
    });
  }
  const Px corners[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
  for (int i = 0; i < 4; ++i) {
    if (drawWidth_ == 1) {
      rasterLine(corners[i], corners[(i + 1) % 4], argb(c));
    } else {
      wideLine(corners[i], corners[(i + 1) % 4], c);
    }
  }
  if (drawWidth_ == 1) {
    drawSharp([&](QPainter& p) {
      p.setPen(sharpPen(c, 1));
      p.drawRect(QRectF(centre(a.x, a.y), centre(b.x, b.y)).normalized());
    });
  }
  record({DrawOp::Kind::Box, x1, y1, x2, y2, c, {}});
  notify();
}

// The outline is traced twice, once per column and once per row of the area, so that it has
// no gaps at any slope; only the rows and columns of the area are visited, whatever the radius.
void Canvas::rasterCircle(Px c, double r, std::uint32_t color, bool fill, std::uint32_t fillColor) {
  const int w = image_.width(), h = image_.height();
  if (r < 0.5) {
    plot(int(std::lround(c.x)), int(std::lround(c.y)), color);
    return;
  }
  const long y0 = std::max<long>(0, std::lround(std::ceil(c.y - r)));
  const long y1 = std::min<long>(h - 1, std::lround(std::floor(c.y + r)));
  if (fill) {
    for (long y = y0; y <= y1; ++y) {
      const double dy = y - c.y;
      const double dx = std::sqrt(std::max(0.0, r * r - dy * dy));
      const long xa = std::max<long>(0, std::lround(c.x - dx));
      const long xb = std::min<long>(w - 1, std::lround(c.x + dx));
      for (long x = xa; x <= xb; ++x) plot(int(x), int(y), fillColor);
    }
  }
  for (long y = y0; y <= y1; ++y) {
    const double dy = y - c.y;
    const double dx = std::sqrt(std::max(0.0, r * r - dy * dy));
    const double xl = c.x - dx, xr = c.x + dx;
    if (xl > -2 && xl < w + 1) plot(int(std::lround(xl)), int(y), color);
    if (xr > -2 && xr < w + 1) plot(int(std::lround(xr)), int(y), color);
  }
  const long x0 = std::max<long>(0, std::lround(std::ceil(c.x - r)));
  const long x1 = std::min<long>(w - 1, std::lround(std::floor(c.x + r)));
  for (long x = x0; x <= x1; ++x) {
    const double dx = x - c.x;
    const double dy = std::sqrt(std::max(0.0, r * r - dx * dx));
    const double yt = c.y - dy, yb = c.y + dy;
    if (yt > -2 && yt < h + 1) plot(int(x), int(std::lround(yt)), color);
    if (yb > -2 && yb < h + 1) plot(int(x), int(std::lround(yb)), color);
  }
}

void Canvas::circle(double x, double y, double r, Color c) {
  core::checkFp("drawing");
  const Px centre = toPixel(x, y);
  const double rp = toPixelLength(r);
  const bool fill = fillStyle_ == FillStyle::Solid;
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

void Canvas::pointPixel(double x, double y, long& px, long& py) const {
  const Px p = toPixel(x, y);
  px = std::lround(p.x);
  py = std::lround(p.y);
}

void Canvas::point(double x, double y, Color c) {
  core::checkFp("drawing");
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

void Canvas::setTextPos(double x, double y) {
  curX_ = x;
  curY_ = y;
}

void Canvas::text(double x, double y, std::string_view s) {
  core::checkFp("drawing");
  setTextPos(x, y);
  print(s);
}

void Canvas::print(std::string_view s, bool newline) {
  core::checkFp("drawing");
  toPixel(curX_, curY_);  // the position itself must be drawable
  const double startX = curX_, startY = curY_;
  {
    core::FpFlagsKeeper keep;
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
    const QFontMetricsF metrics(font_);
    const double lineUser = metrics.lineSpacing() * (bottom_ - top_) / image_.height();
    const auto lines = splitLines(s);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const Px p = toPixel(curX_, curY_);
      const QString q = QString::fromUtf8(lines[i].data(), qsizetype(lines[i].size()));
      const QPointF at(std::round(p.x), std::round(p.y) + metrics.ascent());
      painter.drawText(at, q);
      if (sharp) sharp->drawText(at, q);
      if (i + 1 < lines.size() || newline) {
        curX_ = left_;
        curY_ += lineUser;
      } else {
        curX_ += metrics.horizontalAdvance(q) * (right_ - left_) / image_.width();
      }
    }
  }
  if (keepTexts_) texts_.push_back({startX, startY, std::string(s)});
  record({DrawOp::Kind::Text, startX, startY, 0, 0, foreColor_, std::string(s)});
  notify();
}

// --- PointTrail ----------------------------------------------------------------------------------

namespace {

// A frame of a run draws a few thousand pixels; beyond this many between two redraws the trail
// draws all its points again instead.
constexpr std::size_t kDamageKept = 1 << 16;

}  // namespace

PointTrail::PointTrail(Canvas& canvas) : canvas_(canvas) {
  damage_.reserve(kDamageKept);
  canvas_.trails_.push_back(this);
}

PointTrail::~PointTrail() {
  auto& t = canvas_.trails_;
  t.erase(std::remove(t.begin(), t.end(), this), t.end());
}

bool PointTrail::canCatchUp(int count) const {
  return valid_ && !canvas_.redrawTrailsWhole && !overflow_ && count >= drawn_ && canKeepLayer() &&
         canvas_.left_ == left_ && canvas_.top_ == top_ && canvas_.right_ == right_ &&
         canvas_.bottom_ == bottom_ && canvas_.widthPx() == width_ && canvas_.heightPx() == height_;
}

bool PointTrail::canKeepLayer() const {
  // Wider points are discs; the trail follows single pixels only.
  return canvas_.drawWidth() == 1;
}

void PointTrail::startLayer() {
  left_ = canvas_.left_;
  top_ = canvas_.top_;
  right_ = canvas_.right_;
  bottom_ = canvas_.bottom_;
  width_ = canvas_.widthPx();
  height_ = canvas_.heightPx();
  layer_.assign(std::size_t(width_) * std::size_t(height_), 0);
  covered_.clear();
}

void PointTrail::addToLayer(const TrailPoint& p) {
  long x = 0, y = 0;
  canvas_.pointPixel(p.x, p.y, x, y);
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const std::size_t index = std::size_t(y) * std::size_t(width_) + std::size_t(x);
  if (layer_[index] == 0) covered_.push_back(std::uint32_t(index));
  layer_[index] = argb(p.color);
}

void PointTrail::restoreDrawnOver() {
  bool restored = false;
  // Restoring is drawing too and adds to the list: only the pixels listed before are visited.
  const std::size_t n = damage_.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t index = damage_[i];
    const std::uint32_t c = layer_[index];
    if (c == 0) continue;
    canvas_.plot(int(index % std::uint32_t(width_)), int(index / std::uint32_t(width_)), c);
    restored = true;
  }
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

void PointTrail::caughtUp(int count) {
  damage_.clear();
  overflow_ = false;
  drawn_ = count;
  valid_ = true;
}

bool Canvas::saveBmp(const std::string& path) const {
  core::FpFlagsKeeper keep;
  return saveImage(image_, path, "BMP");
}

bool Canvas::save(const std::string& path) const {
  core::FpFlagsKeeper keep;
  return saveImage(image_, path);
}

bool isPictureFileName(const std::string& path) {
  const auto dot = path.rfind('.');
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return false;
  std::string ending = path.substr(dot + 1);
  std::transform(ending.begin(), ending.end(), ending.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ending == "png" || ending == "bmp";
}

}  // namespace ui
