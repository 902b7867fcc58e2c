#include <gtest/gtest.h>

#include "ui/placement.h"

namespace {

// A main window as it opens on the screen: its frame at (4, 30), 845 x 470, with the drawing
// area 787 x 363 at its top-left, inside a 2-pixel border and a 24-pixel title bar.
ui::PlacementRoom roomOn(int width, int height) {
  ui::PlacementRoom room;
  room.screen = QRect(0, 0, width, height);
  room.frame = QMargins(2, 24, 2, 2);
  room.mainWindow = QRect(4, 30, 845, 470);
  room.keepInView = QRect(6, 54, 787, 363);
  return room;
}

long long overlap(const QRect& a, const QRect& b) {
  const QRect c = a.intersected(b);
  return c.isEmpty() ? 0 : static_cast<long long>(c.width()) * c.height();
}

QRect outer(const ui::Placement& p, const ui::PlacementRoom& room) {
  return QRect(p.framePos, p.size.grownBy(room.frame));
}

TEST(Placement, AWindowOpensWholeAtItsNaturalSizeAndLeavesTheDrawingAreaInView) {
  struct Case {
    int screenW, screenH;
    QSize natural;
  };
  // A strip that fits under the main window, a large window that fits beside it, and windows
  // that fit on the screen only over part of the main window.
  const Case cases[] = {{1920, 1080, {1100, 240}}, {1920, 1080, {1000, 650}},
                        {1366, 768, {1100, 240}},  {1366, 768, {1240, 380}},
                        {1366, 768, {1090, 660}},  {1366, 768, {580, 380}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screenW) + " " + std::to_string(c.natural.width()) + "x" +
                 std::to_string(c.natural.height()));
    const ui::PlacementRoom room = roomOn(c.screenW, c.screenH);
    const ui::Placement p = ui::placeWindow(room, c.natural);
    EXPECT_EQ(p.size, c.natural);
    EXPECT_TRUE(room.screen.contains(outer(p, room)));
    // It covers no more of the drawing area than the window pushed into the bottom-right
    // corner of the screen would (nothing, where it fits below or beside the main window).
    const QSize o = c.natural.grownBy(room.frame);
    const QRect corner(QPoint(c.screenW - o.width(), c.screenH - o.height()), o);
    EXPECT_LE(overlap(outer(p, room), room.keepInView), overlap(corner, room.keepInView));
  }
  // Where it fits, the first window opens just under the main window, at its left edge (on
  // the laptop screen as low as its 266-pixel frame allows: 768 - 266 = 502).
  EXPECT_EQ(ui::placeWindow(roomOn(1920, 1080), QSize(1100, 240)).framePos, QPoint(4, 508));
  EXPECT_EQ(ui::placeWindow(roomOn(1366, 768), QSize(1100, 240)).framePos, QPoint(4, 502));
}

TEST(Placement, AWindowLargerThanTheScreenIsCutToItAndStaysOnIt) {
  const ui::PlacementRoom room = roomOn(800, 600);
  const ui::Placement p = ui::placeWindow(room, QSize(1200, 700));
  EXPECT_EQ(p.size, QSize(796, 574));
  EXPECT_EQ(outer(p, room), room.screen);
}

TEST(Placement, WindowsOpenedOneAfterAnotherDoNotLandOnEachOther) {
  // Windows of one size keep opening while the earlier ones stay: each finds a spot of its own.
  for (const QSize natural : {QSize(580, 380), QSize(1240, 380), QSize(300, 200)}) {
    SCOPED_TRACE(natural.width());
    ui::PlacementRoom room = roomOn(1366, 768);
    std::vector<QPoint> taken;
    for (int i = 0; i < 6; ++i) {
      const ui::Placement p = ui::placeWindow(room, natural);
      EXPECT_TRUE(room.screen.contains(outer(p, room)));
      for (const QPoint& t : taken) EXPECT_FALSE((t - p.framePos).manhattanLength() < 8);
      taken.push_back(p.framePos);
      room.others.push_back(outer(p, room));
    }
  }
}

TEST(Placement, KeepOnScreenMovesAWindowOnlyAsFarAsNeeded) {
  const QRect screen(0, 0, 1366, 768);
  EXPECT_EQ(ui::keepOnScreen(screen, QPoint(41, 63), QSize(545, 290)), QPoint(41, 63));
  EXPECT_EQ(ui::keepOnScreen(screen, QPoint(1000, 600), QSize(545, 290)), QPoint(821, 478));
  EXPECT_EQ(ui::keepOnScreen(screen, QPoint(-20, -5), QSize(545, 290)), QPoint(0, 0));
  EXPECT_EQ(ui::keepOnScreen(screen, QPoint(300, 300), QSize(2000, 900)), QPoint(0, 0));
}

}  // namespace
