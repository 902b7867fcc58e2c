#include "ui/placement.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace ui {

namespace {

// Space between a new window and the main window, and the diagonal step of the cascade.
constexpr int kGap = 8;
constexpr int kCascade = 28;
constexpr int kCascadeSteps = 8;

long long area(const QRect& a, const QRect& b) {
  if (a.isNull() || b.isNull()) return 0;
  const QRect c = a.intersected(b);
  return c.isEmpty() ? 0 : static_cast<long long>(c.width()) * c.height();
}

}  // namespace

QPoint keepOnScreen(const QRect& screen, QPoint pos, QSize outer) {
  const int x = std::max(screen.left(), std::min(pos.x(), screen.right() + 1 - outer.width()));
  const int y = std::max(screen.top(), std::min(pos.y(), screen.bottom() + 1 - outer.height()));
  return {x, y};
}

Placement placeWindow(const PlacementRoom& room, QSize natural) {
  const QSize frameExtra(room.frame.left() + room.frame.right(),
                         room.frame.top() + room.frame.bottom());
  const QSize size = natural.boundedTo(room.screen.size() - frameExtra).expandedTo(QSize(1, 1));
  const QSize outer = size + frameExtra;

  std::vector<QPoint> bases;
  if (!room.mainWindow.isNull()) {
    bases.emplace_back(room.mainWindow.left(), room.mainWindow.bottom() + 1 + kGap);
    bases.emplace_back(room.mainWindow.right() + 1 + kGap, room.mainWindow.top());
  }
  const QRect& s = room.screen;
  bases.emplace_back(s.right() + 1 - outer.width(), s.bottom() + 1 - outer.height());
  bases.emplace_back(s.left(), s.bottom() + 1 - outer.height());
  bases.emplace_back(s.right() + 1 - outer.width(), s.top());

  using Key = std::tuple<int, long long, long long, long long, int>;
  Key best{};
  QPoint bestPos;
  int index = 0;
  for (int k = 0; k <= kCascadeSteps; ++k) {
    for (const QPoint& base : bases) {
      for (int sign : {1, -1}) {
        if (k == 0 && sign < 0) continue;
        const QPoint pos =
            keepOnScreen(s, base + QPoint(sign * k * kCascade, sign * k * kCascade), outer);
        const QRect r(pos, outer);
        int sameSpot = 0;
        long long coversOthers = 0;
        for (const QRect& o : room.others) {
          if (std::abs(o.left() - pos.x()) < kGap && std::abs(o.top() - pos.y()) < kGap) {
            sameSpot = 1;
          }
          coversOthers += area(r, o);
        }
        const Key key{sameSpot, area(r, room.keepInView), area(r, room.mainWindow), coversOthers,
                      index};
        if (index == 0 || key < best) {
          best = key;
          bestPos = pos;
        }
        ++index;
      }
    }
  }
  return {bestPos, size};
}

}  // namespace ui
