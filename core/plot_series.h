#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace core {

struct PlotPoint {
  double x, y;
  bool operator==(const PlotPoint&) const = default;
};

// The extent of a set of points; empty until the first point.
struct PlotBounds {
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  bool empty = true;
  void add(PlotPoint p);
  void add(const PlotBounds& b);
};

// One curve of a plot, a point per output cycle, kept in bounded memory however long the run.
// Every point is kept as given until kMaxPoints of them are held; then the curve is reduced to
// at most half as many, and so on whenever it fills up again:
// - While the horizontal values never go back (time, or anything that only grows), the curve
//   keeps for every column of its horizontal extent (kColumns columns across it) the first
//   point, the lowest, the highest and the last, in their order. Drawn as a line, that is the
//   same picture as all the points at that resolution: no peak is lost however narrow.
// - A curve that goes back and forth (an orbit, which may go round a thousand times) becomes
//   the cells of a grid of about kColumns x kColumns cells over its extent that it passed
//   through, each at the first point that fell in it, and the steps it made between them,
//   each once: a walk along every step that goes back only along steps already drawn. Drawn
//   as a line it is the picture of the whole curve at that resolution, with no line the curve
//   did not draw, in memory that grows with the cells it covers rather than with its length.
// If that is still too many points, the columns (or cells) are made twice as wide until it is
// not. Columns only ever widen and lie on one grid from the first point on, so reducing again
// keeps exactly the extremes of every column of all the points ever given.
class PlotSeries {
 public:
  static constexpr std::size_t kMaxPoints = 8192;
  static constexpr int kColumns = 1000;

  // Adds a point; one that is not finite is left out.
  void add(PlotPoint p);
  void clear();

  // The points kept, in the order they were given.
  const std::vector<PlotPoint>& points() const { return points_; }
  // The extent of every point given so far.
  const PlotBounds& bounds() const { return bounds_; }
  // How many points were given so far.
  std::uint64_t added() const { return added_; }
  // Whether the horizontal values have never gone back so far.
  bool monotone() const { return monotone_; }
  // Changes whenever the points kept change.
  std::uint64_t revision() const { return revision_; }
  // The width of a column of the last reduction (x) and the height of a cell (y); 0 before the
  // first reduction, and y stays 0 for a curve reduced by columns only.
  double columnWidth() const { return wx_; }
  double cellHeight() const { return wy_; }

 private:
  void reduce();
  // Keeps four points of every column of width w; returns how many points are left.
  std::size_t reduceColumns(double w);
  // The curve as a walk through the cells of a grid of wx by wy that it passed through.
  std::vector<PlotPoint> walkCells(double wx, double wy) const;

  std::vector<PlotPoint> points_;
  PlotBounds bounds_;
  PlotPoint origin_{0, 0};  // the first point: the grid of the columns starts there
  double wx_ = 0, wy_ = 0;
  std::uint64_t added_ = 0;
  std::uint64_t revision_ = 0;
  bool monotone_ = true;
};

// The points of a curve that a line through them needs on a screen area of columns x rows
// pixels showing `view`: of every pixel column (of a curve whose horizontal values never go
// back) or every pixel (of any other curve) the first, lowest, highest and last point of each
// run of points in it, so that the line looks the same, in a few points per pixel column
// however many the curve has. A curve of few points is shown as it is.
std::vector<PlotPoint> screenPoints(const std::vector<PlotPoint>& points, bool monotone,
                                    const PlotBounds& view, int columns, int rows);

}  // namespace core
