#include <gtest/gtest.h>

#include <QPainter>
#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/failure.h"
#include "ui/canvas.h"

namespace {

const ui::Color red = ui::RGB(250, 0, 0);

// The collision grid's scale: 787 / 41.4 = 19.01 pixels a unit across, 363 / 18 = 20.17 down.
ui::Canvas collisionCanvas() {
  ui::Canvas c(787, 363, ui::kWhite);
  c.setScale(-9, 9, 32.4, -9);
  return c;
}

int countColour(const ui::Canvas& c, ui::Color colour) {
  int n = 0;
  for (int y = 0; y < c.heightPx(); ++y) {
    for (int x = 0; x < c.widthPx(); ++x) n += c.pixel(x, y) == colour;
  }
  return n;
}

int countNotWhite(const ui::Canvas& c) {
  return c.widthPx() * c.heightPx() - countColour(c, ui::kWhite);
}

// Whether the colour is at the pixel or next to it: a figure through a point that falls between
// pixel centres may land on either neighbour.
bool near(const ui::Canvas& c, int x, int y, ui::Color colour) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (c.pixel(x + dx, y + dy) == colour) return true;
    }
  }
  return false;
}

TEST(Canvas, UserScaleMapsToPixelsWithTheYAxisUp) {
  ui::Canvas c = collisionCanvas();
  c.point(0, 0, red);
  EXPECT_EQ(c.pixel(171, 182), red);  // 9 * 19.01 = 171.1, 9 * 20.17 = 181.5
  c.point(-9, 9, red);
  EXPECT_EQ(c.pixel(0, 0), red);
  c.line(-9, -8, 32.4, -8, red);  // a horizontal line across the whole width
  for (int x : {0, 300, 786}) EXPECT_EQ(c.pixel(x, 343), red);
  double x = 0, y = 0;
  c.toUser(787, 363, x, y);
  EXPECT_DOUBLE_EQ(x, 32.4);
  EXPECT_DOUBLE_EQ(y, -9);
}

TEST(Canvas, CirclesStayRoundWhateverTheScale) {
  ui::Canvas c = collisionCanvas();
  c.circle(10, 0, 2, red);  // radius in horizontal units: 38 pixels, also vertically
  const int cx = int(std::lround(19 * 787 / 41.4)), cy = int(std::lround(9 * 363 / 18.0));
  const int r = int(std::lround(2 * 787 / 41.4));
  EXPECT_TRUE(near(c, cx + r, cy, red));
  EXPECT_TRUE(near(c, cx - r, cy, red));
  EXPECT_TRUE(near(c, cx, cy - r, red));
  EXPECT_TRUE(near(c, cx, cy + r, red));
  EXPECT_FALSE(near(c, cx, cy - r - 3, red));
  EXPECT_FALSE(near(c, cx, cy - r + 3, red));
  EXPECT_EQ(c.pixel(cx, cy), ui::kWhite);  // an outline only: the fill is transparent
  // Closed: about 2 pi r pixels, no gaps.
  EXPECT_NEAR(countColour(c, red), 2 * M_PI * r, 0.2 * 2 * M_PI * r);

  c.setFillStyle(ui::FillStyle::Solid);
  c.setFillColor(ui::RGB(0, 250, 0));
  c.circle(20, 0, 1, ui::RGB(0, 0, 250));
  EXPECT_EQ(c.pixel(int(std::lround(29 * 787 / 41.4)), cy), ui::RGB(0, 250, 0));
}

TEST(Canvas, TextMovesThePositionToTheStartOfTheNextLine) {
  ui::Canvas c = collisionCanvas();
  c.text(5, 4, "Vs");
  EXPECT_DOUBLE_EQ(c.textX(), -9);
  const double line = 4 - c.textY();
  EXPECT_GT(line, 0.3);  // one line of text is well over a third of a unit tall here
  EXPECT_LT(line, 1.2);
  c.print("a\r\nb");
  EXPECT_NEAR(c.textY(), 4 - 3 * line, 1e-9);
  c.print("ab", false);
  EXPECT_GT(c.textX(), -9);
  EXPECT_NEAR(c.textY(), 4 - 3 * line, 1e-9);
  EXPECT_GT(countNotWhite(c), 20);
  c.clear();
  EXPECT_EQ(c.textX(), 0);
  EXPECT_EQ(c.textY(), 0);
  EXPECT_EQ(countNotWhite(c), 0);
}

TEST(Canvas, CoordinatesThatCannotBeDrawnFailWithoutDrawing) {
  ui::Canvas c = collisionCanvas();
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(c.line(0, 0, inf, 1, red), core::Failure);
  EXPECT_THROW(c.line(nan, 0, 1, 1, red), core::Failure);
  EXPECT_THROW(c.point(0, 1e300, red), core::Failure);
  EXPECT_THROW(c.circle(0, 0, 1e8, red), core::Failure);
  EXPECT_THROW(c.text(0, -inf, "x"), core::Failure);
  EXPECT_THROW(c.setScale(0, 0, 0, 1), core::Failure);
  EXPECT_EQ(countColour(c, red), 0);
  EXPECT_EQ(c.scaleRight(), 32.4);
}

TEST(Canvas, FarButDrawableFiguresAreClippedQuickly) {
  ui::Canvas c = collisionCanvas();
  const auto start = std::chrono::steady_clock::now();
  c.line(0, 0, 1e6, 1, red);       // 19 million pixels long
  c.circle(0, 0, 1e6, red);        // a circle round the whole area: nothing of it shows
  c.circle(1e5 + 5, 0, 1e5, red);  // a huge circle whose edge crosses the area at x = 5
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 0.5);
  EXPECT_TRUE(near(c, 786, 182, red));  // the long line reaches the edge
  EXPECT_TRUE(near(c, int(std::lround(14 * 787 / 41.4)), 182, red));  // the huge circle's edge
  EXPECT_FALSE(near(c, 400, 100, red));
}

TEST(Canvas, APendingFloatingPointFailureStopsTheDrawing) {
  ui::Canvas c = collisionCanvas();
  volatile double zero = 0;
  volatile double r = 1 / zero;
  (void)r;
  EXPECT_THROW(c.line(0, 0, 1, 1, red), core::Failure);
  core::clearFpFlags();
  EXPECT_NO_THROW(c.line(0, 0, 1, 1, red));
  EXPECT_NO_THROW(core::checkFp());  // and drawing itself leaves no flags behind
}

TEST(Canvas, BoxAndWideLines) {
  ui::Canvas c = collisionCanvas();
  c.box(0, 0, 2, 2, red);
  const int x0 = 171, y0 = 182, x1 = int(std::lround(11 * 787 / 41.4)),
            y1 = int(std::lround(7 * 363 / 18.0));
  EXPECT_EQ(c.pixel(x0, y0), red);
  EXPECT_EQ(c.pixel(x1, y1), red);
  EXPECT_EQ(c.pixel((x0 + x1) / 2, y0), red);
  EXPECT_EQ(c.pixel((x0 + x1) / 2, (y0 + y1) / 2), ui::kWhite);
  c.setDrawWidth(9);
  c.line(20, -5, 25, -5, ui::RGB(0, 0, 250));
  EXPECT_EQ(c.pixel(int(std::lround(31.5 * 787 / 41.4)), int(std::lround(14 * 363 / 18.0)) + 3),
            ui::RGB(0, 0, 250));
}

// Pixels are set without the toolkit: rounded as the library rounds, and never into a copy of
// the picture someone holds.
TEST(Canvas, RoundsCoordinatesAsTheLibraryDoes) {
  const double tricky[] = {0,
                           -0.0,
                           0.5,
                           -0.5,
                           2.5,
                           -2.5,
                           0.49999999999999994,
                           -0.49999999999999994,
                           0.5000000000000001,
                           786.4999999999999,
                           786.5,
                           -1.5000000000000002,
                           1e8 + 0.5,
                           -1e8 - 0.5,
                           4503599627370495.5};
  for (const double v : tricky) EXPECT_EQ(ui::roundHalfAway(v), std::lround(v)) << v;
  std::mt19937_64 random(2024);
  std::uniform_real_distribution<double> near(-3, 3), far(-1e8, 1e8);
  for (int i = 0; i < 100000; ++i) {
    const double a = near(random), b = far(random), c = std::round(b) + 0.5;
    ASSERT_EQ(ui::roundHalfAway(a), std::lround(a)) << a;
    ASSERT_EQ(ui::roundHalfAway(b), std::lround(b)) << b;
    ASSERT_EQ(ui::roundHalfAway(c), std::lround(c)) << c;
  }
}

TEST(Canvas, ACopyOfThePictureStaysAsItWasWhenTheCanvasDrawsOn) {
  ui::Canvas c = collisionCanvas();
  ui::PointTrail trail(c);
  std::vector<ui::TrailPoint> points{{0, 0, red}, {1, 0, red}};
  auto at = [&](int i) { return points[std::size_t(i)]; };
  trail.redraw(2, at);
  const QImage copy = c.image();
  const QImage kept = copy.copy();
  c.point(0, 1, red);
  c.line(-5, -5, 5, 5, red);
  c.circle(3, 3, 1, red);
  c.box(-3, -3, -1, -1, red);
  c.line(-5, 0, 5, 0, ui::kWhite);  // over the trail, which puts its points back
  points.push_back({2, 0, red});
  trail.redraw(3, at);
  c.blankForText(0, 0, "12345");
  EXPECT_TRUE(copy == kept);
  EXPECT_FALSE(c.image() == kept);
}

// A text written where another one began takes its place among the texts kept; a clear
// forgets them all, and a blank forgets those it erases whole.
TEST(Canvas, KeepsTheTextsThatShow) {
  ui::Canvas c = collisionCanvas();
  c.keepTexts(true);
  for (int i = 0; i < 1000; ++i) {
    c.text(-9, 9, "прошло " + std::to_string(i));
    c.text(10, 0, "R2= " + std::to_string(i));
  }
  ASSERT_EQ(c.texts().size(), 2u);
  EXPECT_EQ(c.texts()[0].text, "прошло 999");
  EXPECT_EQ(c.texts()[1].text, "R2= 999");
  c.text(10, -1, "below");
  c.blankForText(10, 0, "R2= 999 and more");
  ASSERT_EQ(c.texts().size(), 2u);
  EXPECT_EQ(c.texts()[1].text, "below");
  c.clear();
  EXPECT_TRUE(c.texts().empty());
}

// A report written where one of another shape stood: the blank takes what both cover, the
// lines after the first (which start at the left edge) and the longer first line alike.
TEST(Canvas, ABlankForATextLeavesNoTraceOfTheOneBefore) {
  const ui::Color grey = ui::RGB(200, 200, 200);
  auto grid = [&](ui::Canvas& c) {
    c.setScale(-2, 21, 46, -1);
    for (int i = -2; i <= 46; ++i) c.line(i, -1, i, 21, grey);
    for (int j = -1; j <= 21; ++j) c.line(-2, j, 46, j, grey);
  };
  const std::string wide =
      " прошло 10,123  года\r\n AlfaA= 179,98765   dAlfaA= -123456,789 угл.сек за 10 лет\r\n"
      " R= 57917,297   dR= -0,001 тыс.км за год\r\n Eks= 0,205595   dEks= -0,000021 единиц за год";
  const std::string narrow =
      " на расстоянии  1  радиусов Солнца (Rsol)\r\n отклонение луча =   1,75";
  ui::Canvas c(787, 363, ui::kWhite), fresh(787, 363, ui::kWhite);
  grid(c);
  grid(fresh);
  const QRectF before = c.textExtent(0, 21, wide), after = c.textExtent(0, 21, narrow);
  EXPECT_EQ(before.left(), 0);  // the lines after the first start at the left edge
  EXPECT_GT(before.right(), after.right());
  EXPECT_GT(before.bottom(), after.bottom());
  c.blankForText(0, 21, wide);
  c.text(0, 21, wide);
  c.blankForText(0, 21, narrow);
  c.text(0, 21, narrow);
  fresh.blankForText(0, 21, narrow);
  fresh.text(0, 21, narrow);
  for (int y = 0; y < 363; ++y) {
    for (int x = 0; x < 787; ++x) {
      if (after.contains(x + 0.5, y + 0.5)) {
        ASSERT_EQ(c.pixel(x, y), fresh.pixel(x, y)) << x << ", " << y;  // the new one whole
      } else if (before.contains(x + 0.5, y + 0.5)) {
        ASSERT_EQ(c.pixel(x, y), ui::kWhite) << x << ", " << y;  // nothing of the old one
      }
    }
  }
  // After a clear the old report is gone, and the blank takes only what the new one covers.
  c.clear();
  grid(c);
  c.blankForText(0, 21, narrow);
  int gridLeft = 0;
  for (int y = 0; y < 363; ++y) {
    for (int x = 0; x < 787; ++x) {
      const bool onlyBefore =
          before.contains(x + 0.5, y + 0.5) && !after.adjusted(-1, -1, 1, 1).contains(x, y);
      gridLeft += onlyBefore && c.pixel(x, y) == grey;
    }
  }
  EXPECT_GT(gridLeft, 100);
}

// A report that only ever holds text keeps its texts, not a picture of all its height, and
// paints what it is asked to as a picture of the same texts shows it.
TEST(CanvasKeepingTexts, PaintsWhatAPictureOfTheSameTextsShows) {
  const ui::Canvas::Keeping textsOnly = ui::Canvas::Keeping::TextsOnly;
  ui::Canvas picture(600, 2000, ui::kWhite), texts(600, 2000, ui::kWhite, textsOnly);
  for (ui::Canvas* c : {&picture, &texts}) {
    c->setScale(0, 600, 10, 0);
    c->text(0, 599.9, "        1- приемник  2- источник");
    c->setForeColor(ui::RGB(0, 0, 200));
    c->text(0, 599.3, " Tn2(i)- время передачи\r\n Xn2(i)- координата источника\r\n v0=1/T00  0,5");
    c->text(1, 560, "№ периода   Qn1(i)");
  }
  EXPECT_TRUE(texts.image().isNull());
  EXPECT_EQ(texts.texts().size(), 3u);
  QImage painted(600, 2000, QImage::Format_RGB32);
  painted.fill(Qt::red);
  {
    QPainter p(&painted);
    texts.paint(p, painted.rect());
  }
  EXPECT_TRUE(painted == picture.image());
  EXPECT_THROW(texts.line(0, 0, 1, 1, red), std::logic_error);
  texts.clear();
  EXPECT_TRUE(texts.texts().empty());
}

namespace hidpi {

// The same drawing on a canvas, whatever its display ratio: grid lines, a diagonal, a circle,
// a filled box, points and a text.
void drawSample(ui::Canvas& c) {
  c.setScale(-9, 9, 32.4, -9);
  for (int i = -8; i <= 32; i += 4) c.line(i, -9, i, 9, ui::RGB(200, 200, 200));
  c.line(-8, -8, 30, 7, red);
  c.circle(10, 0, 2, ui::RGB(0, 0, 250));
  c.setFillStyle(ui::FillStyle::Solid);
  c.box(20, 5, 25, 3, ui::kBlack);
  c.setFillStyle(ui::FillStyle::Transparent);
  for (int k = 0; k < 20; ++k) c.point(-5 + 0.37 * k, -5 + 0.21 * k, red);
  c.text(1, 8, "Vornel 123");
}

// Whether every 2 x 2 block of the picture has one colour: a picture enlarged from one pixel
// per block.
bool blocky(const QImage& sharp, QRect area) {
  for (int y = area.top(); y <= area.bottom(); y += 2) {
    for (int x = area.left(); x <= area.right(); x += 2) {
      const QRgb v = sharp.pixel(x, y);
      if (sharp.pixel(x + 1, y) != v || sharp.pixel(x, y + 1) != v ||
          sharp.pixel(x + 1, y + 1) != v) {
        return false;
      }
    }
  }
  return true;
}

TEST(CanvasOnDenseScreens, TheImageStaysWhatItIsAtRatioOne) {
  ui::Canvas plain(787, 363, ui::kWhite), dense(787, 363, ui::kWhite);
  dense.setDisplayRatio(2);
  drawSample(plain);
  drawSample(dense);
  EXPECT_TRUE(dense.image() == plain.image());
  EXPECT_EQ(&plain.displayImage(), &plain.image());
  EXPECT_EQ(dense.displayImage().size(), QSize(1574, 726));
  EXPECT_EQ(dense.displayImage().devicePixelRatio(), 2);
}

TEST(CanvasOnDenseScreens, FiguresAndTextAreDrawnAtTheDevicePixels) {
  ui::Canvas c(787, 363, ui::kWhite);
  c.setDisplayRatio(2);
  drawSample(c);
  const QImage& sharp = c.displayImage();
  // The diagonal and the text have detail finer than an image pixel ...
  EXPECT_FALSE(blocky(sharp, QRect(0, 0, 1574, 726)));
  // ... and lie where they lie in the image: the text within a few pixels of its corner
  // (10 * 19.01 = 190 across, 1 * 20.17 = 20 down, doubled).
  int textPixels = 0;
  for (int y = 40; y < 80; ++y) {
    for (int x = 380; x < 560; ++x) textPixels += qGray(sharp.pixel(x, y)) < 128;
  }
  EXPECT_GT(textPixels, 100);
  // The vertical grid line x = 0 runs through the middle of image pixel 171 (9 * 19.01 = 171.1
  // across): two device pixels wide, one device pixel either side of 2 * 171.6.
  const QRgb grey = qRgb(200, 200, 200);
  std::vector<int> greyColumns;
  for (int x = 336; x < 350; ++x) {
    if (sharp.pixel(x, 100) == grey) greyColumns.push_back(x);
  }
  ASSERT_EQ(greyColumns.size(), 2u);
  EXPECT_EQ(greyColumns[1], greyColumns[0] + 1);
  EXPECT_NEAR(greyColumns[0] + 1, 343.2, 1.0);

  // Clearing clears the sharper copy too.
  c.clear();
  EXPECT_EQ(c.displayImage().pixel(greyColumns[0], 100), qRgb(255, 255, 255));
}

TEST(CanvasOnDenseScreens, ARatioSetLaterCarriesTheDrawingOverEnlarged) {
  ui::Canvas c(787, 363, ui::kWhite);
  drawSample(c);
  c.setDisplayRatio(2);
  EXPECT_TRUE(blocky(c.displayImage(), QRect(0, 0, 1574, 726)));
  EXPECT_EQ(c.displayImage().pixel(2 * 400, 2 * 100), c.image().pixel(400, 100));
  c.setDisplayRatio(1);
  EXPECT_EQ(&c.displayImage(), &c.image());
}

}  // namespace hidpi

}  // namespace

// --- Point trails
// ----------------------------------------------------------------------------------

// Two canvases given the same drawing: one whose trail redraws only what was drawn over, one
// whose trail draws every point again, as the canvas alone does.
struct TrailPair {
  ui::Canvas kept = collisionCanvas();
  ui::Canvas whole = collisionCanvas();
  ui::PointTrail keptTrail{kept};
  ui::PointTrail wholeTrail{whole};
  std::vector<ui::TrailPoint> points;

  TrailPair() { whole.redrawTrailsWhole = true; }
  template <class F>
  void both(F f) {
    f(kept);
    f(whole);
  }
  void redraw() {
    auto at = [this](int i) { return points[std::size_t(i)]; };
    keptTrail.redraw(int(points.size()), at);
    wholeTrail.redraw(int(points.size()), at);
  }
  bool same() const { return kept.image() == whole.image(); }
};

TEST(PointTrail, KeepsThePictureOfDrawingEveryPointAgain) {
  TrailPair t;
  std::mt19937 random(1905);
  auto u = [&](double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(random); };
  auto colour = [&] { return ui::RGB(int(u(0, 255)), int(u(0, 255)), int(u(0, 255))); };
  for (int frame = 1; frame <= 600; ++frame) {
    // What a frame and the events between two frames may draw.
    const int draws = int(u(0, 6));
    for (int k = 0; k < draws; ++k) {
      const int what = int(u(0, 100));
      const double x = u(-10, 33), y = u(-10, 10), x2 = u(-10, 33), y2 = u(-10, 10);
      const ui::Color c = colour();
      if (what < 40) {
        t.both([&](ui::Canvas& cv) { cv.line(x, y, x2, y2, c); });
      } else if (what < 70) {
        const double r = u(0, 4);
        t.both([&](ui::Canvas& cv) { cv.circle(x, y, r, c); });
      } else if (what < 80) {
        t.both([&](ui::Canvas& cv) { cv.point(x, y, c); });
      } else if (what < 84) {
        t.both([&](ui::Canvas& cv) {
          cv.setFillStyle(ui::FillStyle::Solid);
          cv.box(x, y, x + 1, y + 1, c);
          cv.setFillStyle(ui::FillStyle::Transparent);
        });
      } else if (what < 87) {
        t.both([&](ui::Canvas& cv) { cv.text(x, y, "12,5"); });
      } else if (what < 89) {
        t.both([&](ui::Canvas& cv) { cv.setDrawWidth(cv.drawWidth() == 1 ? 2 : 1); });
      } else if (what < 91) {
        const double right = u(0, 1) < 0.5 ? 32.4 : 40;
        t.both([&](ui::Canvas& cv) { cv.setScale(-9, 9, right, -9); });
      } else if (what < 92) {
        t.both([](ui::Canvas& cv) { cv.clear(); });
      } else if (what < 93) {
        t.points.clear();  // a new run
        t.keptTrail.restart();
        t.wholeTrail.restart();
      }
    }
    // The newest centres, along a path, in the trail's colours by turns.
    for (const ui::Color c : {ui::RGB(250, 0, 0), ui::RGB(0, 0, 250)}) {
      t.points.push_back({u(-9, 32) * 0.2 + frame * 0.05 - 9, u(-9, 9), c});
    }
    t.redraw();
    ASSERT_TRUE(t.same()) << "frame " << frame;
  }
  EXPECT_GT(countColour(t.kept, ui::RGB(250, 0, 0)), 0);
}

TEST(PointTrail, OnADenseScreenTheShownPictureIsThatOfDrawingEveryPointAgainToo) {
  // The sharper copy is drawn with device pixels the image does not list as drawn over: balls
  // erased in near-white along the trail, as the collision's frames do.
  TrailPair t;
  t.both([](ui::Canvas& cv) { cv.setDisplayRatio(2); });
  for (int frame = 0; frame < 200; ++frame) {
    const double x = -8 + frame * 0.15, y = std::sin(frame * 0.05) * 4;
    t.both([&](ui::Canvas& cv) {
      cv.circle(x - 0.15, y, 2, ui::RGB(250, 250, 250));
      cv.line(x - 0.15, y, x + 1, y + 1, ui::RGB(250, 250, 250));
    });
    t.points.push_back({x, y, ui::RGB(0, 0, 250)});
    t.redraw();
    t.both([&](ui::Canvas& cv) { cv.circle(x, y, 2, ui::RGB(250, 0, 0)); });
    ASSERT_TRUE(t.same()) << "frame " << frame;
    ASSERT_EQ(t.kept.displayImage(), t.whole.displayImage()) << "frame " << frame;
  }
}

TEST(PointTrail, RedrawsOnlyWhatWasDrawnOverSinceTheLastTime) {
  ui::Canvas c = collisionCanvas();
  ui::PointTrail trail(c);
  std::vector<ui::TrailPoint> points;
  auto at = [&](int i) { return points[std::size_t(i)]; };
  for (int i = 0; i < 2000; ++i) points.push_back({-9 + i * 0.02, 0, red});
  trail.redraw(int(points.size()), at);  // the first time: all of them
  const int drawn = countColour(c, red);
  EXPECT_GT(drawn, 700);

  // A line in near-white over the trail: the next redraw puts back what it erased, and draws
  // only the new point as a drawing operation of its own.
  c.line(-9, 0, 32.4, 0, ui::RGB(250, 250, 250));
  EXPECT_LT(countColour(c, red), 10);
  points.push_back({0, 5, red});
  c.recordOps(true);
  trail.redraw(int(points.size()), at);
  EXPECT_EQ(c.ops().size(), 1u);
  EXPECT_EQ(countColour(c, red), drawn + 1);

  // A clear erases everything: all points are drawn again. So does text, which the canvas
  // does not draw pixel by pixel.
  c.clear();
  c.clearOps();
  trail.redraw(int(points.size()), at);
  EXPECT_EQ(c.ops().size(), points.size());
  EXPECT_EQ(countColour(c, red), drawn + 1);
  c.setForeColor(ui::kBlack);
  c.text(-9, 0.4, "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ");
  EXPECT_LT(countColour(c, red), drawn);
  trail.redraw(int(points.size()), at);
  EXPECT_EQ(countColour(c, red), drawn + 1);
}

TEST(PointTrail, APointThatCannotBeDrawnFailsAsDrawingItWould) {
  TrailPair t;
  for (int i = 0; i < 50; ++i) t.points.push_back({i * 0.3, 1, red});
  t.redraw();
  t.both([](ui::Canvas& cv) { cv.line(-9, 1, 20, 1, ui::kBlack); });
  t.points.push_back({1e300, 1, red});
  EXPECT_THROW(t.keptTrail.redraw(int(t.points.size()), [&](int i) { return t.points[i]; }),
               core::Failure);
  EXPECT_THROW(t.wholeTrail.redraw(int(t.points.size()), [&](int i) { return t.points[i]; }),
               core::Failure);
  EXPECT_TRUE(t.same());
}
