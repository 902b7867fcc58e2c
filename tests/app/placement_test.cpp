#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "ui/flow.h"
#include "ui/placement.h"
#include "ui/wrap_button.h"

namespace {

// A main window as it opens on the screen: its frame at (4, 30), 845 x 470, with the drawing
// area 787 x 363 at its top-left, inside a 2-pixel border and a 24-pixel title bar, and its
// launchers under it. On a small screen they are re-flowed into the left three quarters.
ui::PlacementRoom roomOn(int width, int height, bool compactLaunchers = false) {
  ui::PlacementRoom room;
  room.screen = QRect(0, 0, width, height);
  room.frame = QMargins(2, 24, 2, 2);
  room.mainWindow = QRect(4, 30, 845, 470);
  room.keepInView = QRect(6, 54, 787, 363);
  room.keepFree = compactLaunchers ? QRect(6, 420, 580, 140) : QRect(6, 420, 787, 78);
  if (compactLaunchers) room.mainWindow.setHeight(540);
  return room;
}

// A window whose contents re-flow: the narrower, the higher (a fixed area of controls).
ui::WindowShape reflowing(int least, int most, int controls) {
  ui::WindowShape s;
  s.leastWidth = least;
  s.mostWidth = most;
  s.heightAt = [controls](int w) { return controls / w; };
  s.scrollBar = 15;
  return s;
}

ui::WindowShape fixed(QSize size) {
  ui::WindowShape s;
  s.leastWidth = s.mostWidth = size.width();
  s.heightAt = [size](int) { return size.height(); };
  s.scrollBar = 15;
  return s;
}

long long overlap(const QRect& a, const QRect& b) {
  const QRect c = a.intersected(b);
  return c.isEmpty() ? 0 : static_cast<long long>(c.width()) * c.height();
}

QRect outer(const ui::Placement& p, const ui::PlacementRoom& room) {
  return QRect(p.framePos, p.size.grownBy(room.frame));
}

TEST(Placement, AWindowThatReflowsStandsBesideTheDrawingWholeWhereTheScreenHasRoom) {
  struct Case {
    int screenW, screenH;
    int least, most, controls;
  };
  // Small and large windows on a laptop screen and on a large one.
  const Case cases[] = {{1366, 768, 220, 900, 150000},
                        {1366, 768, 300, 1000, 300000},
                        {1920, 1080, 300, 1500, 600000},
                        {1920, 1080, 220, 900, 150000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screenW) + " " + std::to_string(c.controls));
    const ui::PlacementRoom room = roomOn(c.screenW, c.screenH);
    const ui::Placement p = ui::placeWindow(room, reflowing(c.least, c.most, c.controls));
    const QRect r = outer(p, room);
    EXPECT_TRUE(room.screen.contains(r));
    EXPECT_EQ(overlap(r, room.keepInView), 0);
    EXPECT_EQ(overlap(r, room.keepFree), 0);
    // Whole: as high as its contents need at its width.
    EXPECT_GE(p.size.height(), c.controls / p.size.width());
    EXPECT_GE(p.size.width(), c.least);
  }
}

TEST(Placement, OnASmallScreenAWindowCoversAtMostAQuarterOfTheDrawingAndNoLauncher) {
  const ui::PlacementRoom room = roomOn(1093, 614, true);
  for (int controls : {100000, 200000, 400000}) {
    SCOPED_TRACE(controls);
    const ui::Placement p = ui::placeWindow(room, reflowing(300, 1000, controls));
    const QRect r = outer(p, room);
    EXPECT_TRUE(room.screen.contains(r));
    EXPECT_EQ(overlap(r, room.keepFree), 0);
    EXPECT_LE(overlap(r, room.keepInView) * 4, overlap(room.keepInView, room.keepInView));
    EXPECT_GE(p.size.width(), 300);
  }
}

TEST(Placement, AWindowTooHighForTheScreenScrollsWithItsScrollBarBesideTheContents) {
  const ui::PlacementRoom room = roomOn(1366, 768);
  // Beside the main window, 1366 - 853 = 513 pixels are free: 480 and a scroll bar fit.
  const ui::Placement p = ui::placeWindow(room, reflowing(480, 480, 480 * 2000));
  EXPECT_EQ(p.size, QSize(495, 768 - 26));
  EXPECT_EQ(overlap(outer(p, room), room.keepInView), 0);
  EXPECT_EQ(outer(p, room).top(), 0);
}

TEST(Placement, WindowsOpenedOneAfterAnotherDoNotLandOnEachOther) {
  // Windows keep opening while the earlier ones stay: each finds a spot of its own.
  for (const QSize natural : {QSize(480, 380), QSize(300, 200)}) {
    SCOPED_TRACE(natural.width());
    ui::PlacementRoom room = roomOn(1366, 768);
    std::vector<QPoint> taken;
    for (int i = 0; i < 6; ++i) {
      const ui::Placement p = ui::placeWindow(room, fixed(natural));
      EXPECT_TRUE(room.screen.contains(outer(p, room)));
      EXPECT_EQ(overlap(outer(p, room), room.keepInView), 0);
      for (const QPoint& t : taken) EXPECT_FALSE((t - p.framePos).manhattanLength() < 8);
      taken.push_back(p.framePos);
      room.others.push_back(outer(p, room));
    }
  }
}

TEST(Placement, ADocumentedPlaceIsKeptWhereItLeavesTheDrawingAndTheLaunchersFree) {
  const ui::PlacementRoom room = roomOn(1920, 1080);
  ui::WindowShape s = fixed(QSize(621, 125));
  s.documented = QPoint(900, 600);
  EXPECT_EQ(ui::placeWindow(room, s).framePos, QPoint(900, 600));
  // Over the drawing area: moved off it.
  s.documented = QPoint(87, 27);
  const ui::Placement p = ui::placeWindow(room, s);
  EXPECT_EQ(overlap(outer(p, room), room.keepInView), 0);
  EXPECT_EQ(overlap(outer(p, room), room.keepFree), 0);
}

TEST(Placement, KeepOnScreenMovesAWindowOnlyAsFarAsNeeded) {
  const QRect screen(0, 0, 1366, 768);
  EXPECT_EQ(ui::keepOnScreen(screen, QPoint(41, 63), QSize(545, 290)), QPoint(41, 63));
  EXPECT_EQ(ui::keepOnScreen(screen, QPoint(1000, 600), QSize(545, 290)), QPoint(821, 478));
  EXPECT_EQ(ui::keepOnScreen(screen, QPoint(-20, -5), QSize(545, 290)), QPoint(0, 0));
  EXPECT_EQ(ui::keepOnScreen(screen, QPoint(300, 300), QSize(2000, 900)), QPoint(0, 0));
}

}  // namespace

// The grid answers heights from what it measured; a caption that grows makes it measure again,
// so the window re-flows for the new text instead of keeping the old height.
TEST(FoldGridTest, AGrowingCaptionFoldsTheGridAgainAtTheSameWidth) {
  QWidget window;
  auto* grid = new ui::FoldGrid(&window);
  auto* first = new QLabel("X1", &window);
  auto* second = new QLabel("Y1", &window);
  grid->addWidget(first, 0, 0);
  grid->addWidget(new QLineEdit("200", &window), 0, 1);
  grid->addWidget(second, 0, 2);
  grid->addWidget(new QLineEdit("100", &window), 0, 3);
  const int width = grid->sizeHint().width();
  const int oneBand = grid->heightForWidth(width);
  EXPECT_EQ(grid->heightForWidth(width), oneBand);

  second->setText(QString(40, QChar('W')));
  const int folded = grid->heightForWidth(width);
  EXPECT_GT(folded, oneBand + first->sizeHint().height() / 2);

  second->setText("Y1");
  EXPECT_EQ(grid->heightForWidth(width), oneBand);
}

// Folded to its narrowest, a grid keeps each caption beside the box it names, even one over
// several columns, and a unit beside the box before it.
TEST(FoldGridTest, CaptionsAndUnitsStayBesideTheirBoxesWhenTheGridFolds) {
  QWidget window;
  auto* grid = new ui::FoldGrid(&window);
  auto* stiffness = new QLineEdit("400", &window);
  auto* unit = new QLabel("н/м", &window);
  auto* speed = new QLineEdit("10", &window);
  auto* observerCaption = new QLabel("и Xn (наблюдателя) =", &window);
  auto* observer = new QLineEdit("150", &window);
  grid->addWidget(new QLabel("C1", &window), 0, 0);
  grid->addWidget(stiffness, 0, 1);
  grid->addWidget(unit, 0, 2);
  grid->addWidget(new QLabel("VXiso", &window), 1, 0);
  grid->addWidget(speed, 1, 1);
  grid->addWidget(observerCaption, 1, 2, 1, 2);
  grid->addWidget(observer, 1, 4);

  for (const int width : {grid->sizeHint().width(), grid->minimumSize().width()}) {
    SCOPED_TRACE(width);
    grid->setGeometry(QRect(0, 0, width, grid->heightForWidth(width)));
    EXPECT_EQ(unit->geometry().top(), stiffness->geometry().top());
    EXPECT_GT(unit->geometry().left(), stiffness->geometry().right());
    EXPECT_EQ(observerCaption->geometry().top(), observer->geometry().top());
    EXPECT_LE(observerCaption->geometry().right(), observer->geometry().left());
    EXPECT_GE(observerCaption->geometry().width(), observerCaption->sizeHint().width());
  }
  // Narrow, the grid did fold: the speed's box stands above the observer's.
  EXPECT_LT(speed->geometry().top(), observer->geometry().top());
}

// A caption that wraps where its column is narrow gets the height of all its lines.
TEST(FoldGridTest, AWrappedCaptionGetsTheHeightOfItsLines) {
  QWidget window;
  auto* grid = new ui::FoldGrid(&window);
  auto* caption = new ui::WrapLabel("Время эксперимента, с", &window);
  auto* box = new QLineEdit("0", &window);
  box->setMinimumWidth(150);
  grid->addWidget(caption, 0, 0);
  grid->addWidget(box, 0, 1);
  const int width = grid->minimumSize().width();
  grid->setGeometry(QRect(0, 0, width, grid->heightForWidth(width)));
  ASSERT_LT(caption->width(), caption->sizeHint().width());  // it does wrap
  EXPECT_GE(caption->height(), caption->heightForWidth(caption->width()));
  EXPECT_GE(caption->height(), 2 * caption->fontMetrics().height());
}
