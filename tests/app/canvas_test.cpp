#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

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

}  // namespace
