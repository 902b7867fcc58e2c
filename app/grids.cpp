#include "app/grids.h"

#include "core/numtext.h"

namespace app {

namespace {

struct Range {
  int from, to;
};

struct GridSpec {
  double left, top, right, bottom;
  Range i;              // vertical lines x = i ...
  double iFromY, iToY;  // ... each from y = iFromY to iToY
  Range j;              // horizontal lines y = j ...
  double jFromX, jToX;  // ... each from x = jFromX to jToX
  bool labels;
  double iLabelDx, iLabelY;  // label of i at (i + iLabelDx, iLabelY)
  double jLabelX, jLabelDy;  // label of j at (jLabelX, j + jLabelDy)
  double xAxis[4];           // x axis, drawn first
  double yAxis[4];
};

const GridSpec& specOf(Grid g) {
  // clang-format off
  //                                scale               i         i from/to y  j        j from/to x labels i label     j label  x axis            y axis
  static const GridSpec mechanics  {-2, 21, 46, -1,     {-2, 46}, -1, 21,      {-1, 21}, -2, 46, true,  -0.5, -0.2, -2, 0.5, {-2, 0, 46, 0}, {0, -1, 0, 21}};
  static const GridSpec retardation{-9, 14, 32.4, -4,   {-8, 32}, -3, 14,      {-3, 14}, -9, 32, true,  -0.3, -3.3, -9, 0.5, {-9, 0, 32, 0}, {0, -3, 0, 14}};
  static const GridSpec doppler    {-9, 14, 32.4, -4,   {-8, 32}, -3, 14,      {-3, 14}, -8, 32, true,  -0.3, -3.3, -9, 0.5, {-8, 0, 32, 0}, {0, -3, 0, 14}};
  static const GridSpec collision  {-9, 9, 32.4, -9,    {-8, 32}, -9, 9,       {-9, 9},  -9, 32, true,  -0.3, -8.3, -9, 0.5, {-9, 0, 32, 0}, {0, -9, 0, 9}};
  static const GridSpec transforms {-9, 8, 17, -4,      {-9, 17}, -4, 8,       {-4, 8},  -9, 17, false,  0,    0,    0,  0,  {-9, 0, 17, 0}, {0, 8, 0, -4}};
  // clang-format on
  switch (g) {
    case Grid::Mechanics:
      return mechanics;
    case Grid::Retardation:
      return retardation;
    case Grid::Doppler:
      return doppler;
    case Grid::Collision:
      return collision;
    case Grid::Transforms:
      return transforms;
  }
  return mechanics;
}

constexpr ui::Color kGridGrey = ui::RGB(200, 200, 200);

}  // namespace

void drawGrid(ui::Canvas& canvas, Grid grid) {
  const GridSpec& s = specOf(grid);
  canvas.setScale(s.left, s.top, s.right, s.bottom);
  for (int i = s.i.from; i <= s.i.to; ++i) canvas.line(i, s.iFromY, i, s.iToY, kGridGrey);
  for (int j = s.j.from; j <= s.j.to; ++j) canvas.line(s.jFromX, j, s.jToX, j, kGridGrey);
  if (s.labels) {
    for (int i = s.i.from; i <= s.i.to; ++i) {
      canvas.text(i + s.iLabelDx, s.iLabelY, core::printedNumber(i));
    }
    for (int j = s.j.from; j <= s.j.to; ++j) {
      canvas.text(s.jLabelX, j + s.jLabelDy, core::printedNumber(j));
    }
  }
  canvas.line(s.xAxis[0], s.xAxis[1], s.xAxis[2], s.xAxis[3], ui::kValue1);
  canvas.line(s.yAxis[0], s.yAxis[1], s.yAxis[2], s.yAxis[3], ui::kValue1);
  if (grid == Grid::Transforms) {
    canvas.line(-9, 7, -6, 7, ui::RGB(0, 0, 255));
    canvas.line(-9, 6, -6, 6, ui::RGB(255, 0, 0));
    canvas.text(-5.5, 7.5, "ASO");
    canvas.text(-5.5, 6.5, "ISO");
  }
}

void clearAndDrawGrid(ui::Canvas& canvas, Grid grid) {
  canvas.clear();
  drawGrid(canvas, grid);
}

}  // namespace app
