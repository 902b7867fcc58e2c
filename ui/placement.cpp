/*
 * Chooses where a new window opens and at what size. sizesFor lists the inner sizes the window can
 * take on this screen, narrowest first. placeWindow first tries the window's documented place.
 * Otherwise it pairs each size with candidate frame positions beside the main window and in the
 * screen's corners, each cascaded down and diagonally, and keeps the candidate whose tuple of
 * penalties compares least. keepOnScreen clamps every candidate into the screen. Sizes exclude the
 * frame; the rectangles compared include it.
 */
#include "ui/placement.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace ui {

namespace {

// Space between a new window and the main window, the step of the cascade and how many steps
// it takes, and the step between the widths tried.
constexpr int kGap = 8;
constexpr int kCascade = 28;
constexpr int kCascadeSteps = 8;
constexpr int kWidthStep = 8;

// Overlap in pixels; a null rectangle, standing for something off the screen, overlaps nothing.
// long long keeps large width times height products from overflowing int.
long long area(const QRect& a, const QRect& b) {
  if (a.isNull() || b.isNull()) return 0;
  const QRect c = a.intersected(b);
  return c.isEmpty() ? 0 : static_cast<long long>(c.width()) * c.height();
}

long long area(const QRect& a) {
  return static_cast<long long>(a.width()) * a.height();
}

struct Size {
  QSize inner;
  bool scrolls;
};

// The sizes the window can take on this screen: each width tried with the height it needs, or
// as high as the screen with a scroll bar beside the contents.
std::vector<Size> sizesFor(const PlacementRoom& room, const WindowShape& shape) {
  // The frame's margins on both sides: left 1, right 1, top 30 and bottom 1 give 2 by 31.
  const QSize extra(room.frame.left() + room.frame.right(), room.frame.top() + room.frame.bottom());
  const int mostWidth = std::max(1, room.screen.width() - extra.width());
  const int mostHeight = std::max(1, room.screen.height() - extra.height());
  auto at = [&](int w) {
    const int h = shape.heightAt ? shape.heightAt(w) : 1;
    if (h <= mostHeight) return Size{{w, std::max(1, h)}, false};
    // Too tall for the screen: the window takes the full usable height and scrolls, widened by the
    // scroll bar but never past the usable width.
    return Size{{std::min(w + shape.scrollBar, mostWidth), mostHeight}, true};
  };
  std::vector<Size> sizes;
  const int least = std::min(shape.leastWidth, mostWidth);
  const int most = std::max(least, std::min(shape.mostWidth, mostWidth));
  // Widths step by kWidthStep from least, and the last is clamped to most: least 300 and most 317
  // give 300, 308, 316 and 317. Equal neighbouring sizes are kept once. The list always has at
  // least one size.
  for (int w = least;; w += kWidthStep) {
    const Size s = at(std::min(w, most));
    if (sizes.empty() || s.inner != sizes.back().inner) sizes.push_back(s);
    if (w >= most) break;
  }
  return sizes;
}

}  // namespace

QPoint keepOnScreen(const QRect& screen, QPoint pos, QSize outer) {
  // QRect's right() and bottom() are inclusive, hence the +1. The min is taken before the max, so
  // a window larger than the screen lands on its left or top edge.
  const int x = std::max(screen.left(), std::min(pos.x(), screen.right() + 1 - outer.width()));
  const int y = std::max(screen.top(), std::min(pos.y(), screen.bottom() + 1 - outer.height()));
  return {x, y};
}

Placement placeWindow(const PlacementRoom& room, const WindowShape& shape) {
  const QSize extra(room.frame.left() + room.frame.right(), room.frame.top() + room.frame.bottom());
  const long long drawing = room.keepInView.isNull() ? 0 : area(room.keepInView);

  if (shape.documented) {
    // Its documented place, moved only as far as it takes to be wholly on the screen, unless
    // that covers the drawing area or the launchers.
    const QSize inner(shape.mostWidth, shape.heightAt ? shape.heightAt(shape.mostWidth) : 1);
    // A documented window is tried only at its most width.
    const QPoint pos = keepOnScreen(room.screen, *shape.documented, inner + extra);
    const QRect r(pos, inner + extra);
    // A null keepInView or keepFree overlaps nothing and so does not block the documented place.
    // The height test refuses a place that would need scrolling.
    if (area(r, room.keepInView) == 0 && area(r, room.keepFree) == 0 &&
        inner.height() + extra.height() <= room.screen.height()) {
      return {pos, inner};
    }
  }

  using Key =
      std::tuple<int, int, int, int, int, long long, int, long long, long long, long long, int>;
  Key best{};
  Placement chosen;
  int index = 0;
  const QRect& s = room.screen;
  const QRect& m = room.mainWindow;
  for (const Size& size : sizesFor(room, shape)) {
    const QSize outer = size.inner + extra;
    std::vector<QPoint> bases;
    if (!m.isNull()) {
      // Positions beside, below, left of and above the main window come first, and only when the
      // main window is on the screen.
      bases.emplace_back(m.right() + 1 + kGap, s.top());
      bases.emplace_back(m.right() + 1 + kGap, m.top());
      bases.emplace_back(m.left(), m.bottom() + 1 + kGap);
      bases.emplace_back(s.left(), m.bottom() + 1 + kGap);
      bases.emplace_back(s.right() + 1 - outer.width(), m.bottom() + 1 + kGap);
      bases.emplace_back(m.left() - kGap - outer.width(), s.top());
      bases.emplace_back(s.left(), m.top() - kGap - outer.height());
    }
    // The screen's top-right, bottom-right and bottom-left corners are tried for every window.
    bases.emplace_back(s.right() + 1 - outer.width(), s.top());
    bases.emplace_back(s.right() + 1 - outer.width(), s.bottom() + 1 - outer.height());
    bases.emplace_back(s.left(), s.bottom() + 1 - outer.height());
    for (const QPoint& base : bases) {
      // Step 0 is the base itself, taken once, since the diagonal step is skipped there. Steps 1
      // to 8 go 28 px down or 28 px down and right, which gives 17 positions per base.
      for (int k = 0; k <= kCascadeSteps; ++k) {
        for (const QPoint step : {QPoint(0, kCascade), QPoint(kCascade, kCascade)}) {
          if (k == 0 && step.x() != 0) continue;
          const QPoint pos = keepOnScreen(s, base + k * step, outer);
          const QRect r(pos, outer);
          int sameSpot = 0;
          long long coversOthers = 0;
          for (const QRect& o : room.others) {
            // Another window's corner within 8 px in both directions counts as the same spot,
            // whatever the overlap.
            if (std::abs(o.left() - pos.x()) < kGap && std::abs(o.top() - pos.y()) < kGap) {
              sameSpot = 1;
            }
            coversOthers += area(r, o);
          }
          const long long overDrawing = area(r, room.keepInView);
          // Tuples compare field by field, so an earlier penalty outweighs all later ones. With a
          // 400 by 300 drawing area (120000), covering 30001 px of it sets the quarter flag,
          // because 30001 * 4 > 120000.
          const Key key{area(r, room.keepFree) > 0 ? 1 : 0,
                        overDrawing * 4 > drawing ? 1 : 0,
                        overDrawing > 0 ? 1 : 0,
                        size.scrolls ? 1 : 0,
                        sameSpot,
                        overDrawing,
                        std::abs(size.inner.width() - shape.preferredWidth),
                        area(r, m),
                        coversOthers,
                        area(r),
                        index};
          // The first candidate seeds best. index as the last field makes ties go to the earliest
          // candidate, which favours narrow sizes and the bases listed first.
          if (index == 0 || key < best) {
            best = key;
            chosen = {pos, size.inner};
          }
          ++index;
        }
      }
    }
  }
  return chosen;
}

}  // namespace ui
