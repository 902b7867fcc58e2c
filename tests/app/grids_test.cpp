/*
 * Checks app::drawGrid for each grid kind against its recorded draw operations: a scale, grey
 * vertical then horizontal lines, optional number labels, the two axes in kValue1 and, for
 * Transforms only, a legend. A table of cases gives every range and coordinate, and the first test
 * walks the ops in that order. Other tests check the label strings and that clearAndDrawGrid
 * starts with a Clear.
 */
#include <gtest/gtest.h>

#include "app/grids.h"
#include "core/numtext.h"

namespace {

using Kind = ui::DrawOp::Kind;

// One row per grid kind. scale holds left, top, right, bottom. Vertical lines stand at each
// integer i from iFrom to iTo, from iFromY to iToY. Horizontal lines stand at each j from jFrom to
// jTo, from jFromX to jToX. The i labels sit at i + iLabelDx on the line iLabelY. The j labels sit
// at jLabelX and j + 0.5.
struct GridCase {
  const char* name;
  app::Grid grid;
  double scale[4];
  int iFrom, iTo;
  double iFromY, iToY;
  int jFrom, jTo;
  double jFromX, jToX;
  bool labels;
  double iLabelDx, iLabelY, jLabelX;
  double xAxis[4], yAxis[4];
};

// clang-format off
const GridCase kGrids[] = {
    // name                           grid                    scale               i         i from/to y j       j from/to x labels i label   j label  x axis          y axis
    {"box, accelerator, potentials", app::Grid::Mechanics,   {-2, 21, 46, -1},   -2, 46, -1, 21,      -1, 21, -2, 46,   true,  -0.5, -0.2, -2, {-2, 0, 46, 0}, {0, -1, 0, 21}},
    {"retardation, simultaneity",    app::Grid::Retardation, {-9, 14, 32.4, -4}, -8, 32, -3, 14,      -3, 14, -9, 32,   true,  -0.3, -3.3, -9, {-9, 0, 32, 0}, {0, -3, 0, 14}},
    {"variable potentials",          app::Grid::Doppler,     {-9, 14, 32.4, -4}, -8, 32, -3, 14,      -3, 14, -8, 32,   true,  -0.3, -3.3, -9, {-8, 0, 32, 0}, {0, -3, 0, 14}},
    {"collision",                    app::Grid::Collision,   {-9, 9, 32.4, -9},  -8, 32, -9, 9,       -9, 9,  -9, 32,   true,  -0.3, -8.3, -9, {-9, 0, 32, 0}, {0, -9, 0, 9}},
    {"transforms",                   app::Grid::Transforms,  {-9, 8, 17, -4},    -9, 17, -4, 8,       -4, 8,  -9, 17,   false,  0,    0,    0, {-9, 0, 17, 0}, {0, 8, 0, -4}},
};
// clang-format on

void expectLine(const ui::DrawOp& op, double x1, double y1, double x2, double y2, ui::Color c) {
  EXPECT_EQ(op.kind, Kind::Line);
  EXPECT_DOUBLE_EQ(op.x1, x1);
  EXPECT_DOUBLE_EQ(op.y1, y1);
  EXPECT_DOUBLE_EQ(op.x2, x2);
  EXPECT_DOUBLE_EQ(op.y2, y2);
  EXPECT_EQ(op.color, c);
}

void expectText(const ui::DrawOp& op, double x, double y, const std::string& s) {
  EXPECT_EQ(op.kind, Kind::Text);
  EXPECT_NEAR(op.x1, x, 1e-12);
  EXPECT_NEAR(op.y1, y, 1e-12);
  EXPECT_EQ(op.text, s);
}

TEST(Grids, EveryWindowsGridIsDrawnInTheDocumentedOrder) {
  const ui::Color grey = ui::RGB(200, 200, 200);
  for (const GridCase& g : kGrids) {
    SCOPED_TRACE(g.name);
    ui::Canvas canvas(787, 363, ui::kWhite);
    canvas.recordOps(true);
    app::drawGrid(canvas, g.grid);
    const auto& ops = canvas.ops();
    // k walks the recorded ops in drawing order. ops.at makes a missing op fail the test instead
    // of reading past the end, and the final check of k against ops.size() catches extra ones.
    std::size_t k = 0;
    ASSERT_EQ(ops[k].kind, Kind::Scale);
    EXPECT_EQ(ops[k].x1, g.scale[0]);
    EXPECT_EQ(ops[k].y1, g.scale[1]);
    EXPECT_EQ(ops[k].x2, g.scale[2]);
    EXPECT_EQ(ops[k].y2, g.scale[3]);
    ++k;
    // For Mechanics this is 49 lines, at x = -2 to 46, each from y = -1 to 21.
    for (int i = g.iFrom; i <= g.iTo; ++i) expectLine(ops.at(k++), i, g.iFromY, i, g.iToY, grey);
    for (int j = g.jFrom; j <= g.jTo; ++j) expectLine(ops.at(k++), g.jFromX, j, g.jToX, j, grey);
    if (g.labels) {
      for (int i = g.iFrom; i <= g.iTo; ++i) {
        expectText(ops.at(k++), i + g.iLabelDx, g.iLabelY, core::printedNumber(i));
      }
      for (int j = g.jFrom; j <= g.jTo; ++j) {
        expectText(ops.at(k++), g.jLabelX, j + 0.5, core::printedNumber(j));
      }
    }
    expectLine(ops.at(k++), g.xAxis[0], g.xAxis[1], g.xAxis[2], g.xAxis[3], ui::kValue1);
    expectLine(ops.at(k++), g.yAxis[0], g.yAxis[1], g.yAxis[2], g.yAxis[3], ui::kValue1);
    if (g.grid == app::Grid::Transforms) {
      expectLine(ops.at(k++), -9, 7, -6, 7, ui::RGB(0, 0, 255));
      expectLine(ops.at(k++), -9, 6, -6, 6, ui::RGB(255, 0, 0));
      expectText(ops.at(k++), -5.5, 7.5, "ASO");
      expectText(ops.at(k++), -5.5, 6.5, "ISO");
    }
    EXPECT_EQ(k, ops.size());
    // The axes lie over the grey lines: the origin pixel has the colour of the axes.
    const double px = (0 - g.scale[0]) * 787 / (g.scale[2] - g.scale[0]);
    const double py = (0 - g.scale[1]) * 363 / (g.scale[3] - g.scale[1]);
    EXPECT_EQ(canvas.pixel(int(std::lround(px)), int(std::lround(py))), ui::kValue1);
  }
}

TEST(Grids, LabelsHaveTheLeadingBlankOfNonNegativeNumbers) {
  ui::Canvas canvas(787, 363, ui::kWhite);
  canvas.recordOps(true);
  app::drawGrid(canvas, app::Grid::Collision);
  std::vector<std::string> labels;
  for (const auto& op : canvas.ops()) {
    if (op.kind == Kind::Text) labels.push_back(op.text);
  }
  // Collision draws 41 i labels (-8 to 32) and then 19 j labels (-9 to 9), so index 8 is 0, index
  // 40 is 32, and index 41 is the first j label.
  ASSERT_EQ(labels.size(), 41u + 19u);
  EXPECT_EQ(labels.front(), "-8");
  EXPECT_EQ(labels[8], " 0");
  EXPECT_EQ(labels[40], " 32");
  EXPECT_EQ(labels[41], "-9");
  EXPECT_EQ(labels.back(), " 9");
}

TEST(Grids, ClearingErasesEverythingBeforeTheGrid) {
  ui::Canvas canvas(787, 363, ui::kWhite);
  app::drawGrid(canvas, app::Grid::Mechanics);
  canvas.line(10, 10, 11, 11, ui::RGB(250, 0, 0));
  canvas.recordOps(true);
  // The earlier grid and the red line are drawn before recording starts, so only the ops of this
  // call are seen. Its scale is now Retardation's, whose right edge is 32.4.
  app::clearAndDrawGrid(canvas, app::Grid::Retardation);
  EXPECT_EQ(canvas.ops().front().kind, Kind::Clear);
  EXPECT_EQ(canvas.scaleRight(), 32.4);
}

}  // namespace
