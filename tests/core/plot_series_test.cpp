// The plot's curves: kept as given while short, reduced to bounded memory when long without
// losing a peak, and gathered into runs by the program time.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "core/plot_model.h"
#include "core/plot_series.h"

namespace {

using core::PlotModel;
using core::PlotPoint;
using core::PlotSeries;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(PlotSeries, AShortCurveKeepsEveryFinitePointAsGiven) {
  PlotSeries s;
  const std::vector<PlotPoint> given = {{0, 1},    {0.5, -2}, {0.5, 3}, {kNaN, 1},
                                        {1, kInf}, {0.25, 7}, {2, 2}};
  for (const PlotPoint& p : given) s.add(p);
  const std::vector<PlotPoint> kept = {{0, 1}, {0.5, -2}, {0.5, 3}, {0.25, 7}, {2, 2}};
  EXPECT_EQ(s.points(), kept);
  EXPECT_EQ(s.added(), 5u);
  EXPECT_FALSE(s.monotone());  // 0.25 after 0.5
  EXPECT_EQ(s.bounds().xMin, 0);
  EXPECT_EQ(s.bounds().xMax, 2);
  EXPECT_EQ(s.bounds().yMin, -2);
  EXPECT_EQ(s.bounds().yMax, 7);
  EXPECT_EQ(s.columnWidth(), 0);  // never reduced
}

// A million output cycles of a quantity against time: a slow wave with noise and, now and then,
// a spike of a single cycle. The curve stays within its bound, and every column of its
// horizontal extent keeps the lowest and the highest value of all the points that fell in it,
// so the spikes are all there.
TEST(PlotSeries, AMillionPointsAgainstTimeKeepEveryColumnsExtremes) {
  PlotSeries s;
  std::mt19937 random(7);
  std::uniform_real_distribution<double> noise(-0.01, 0.01);
  const int n = 1'000'000;
  auto value = [&](int i) {
    double y = std::sin(i * 1e-4) + noise(random);
    if (i % 9973 == 0) y += (i % 2 == 0 ? 5 : -5);  // a spike, up or down
    return y;
  };
  std::vector<double> ys(n);
  std::size_t most = 0;
  for (int i = 0; i < n; ++i) {
    ys[i] = value(i);
    s.add({i * 1e-3, ys[i]});
    most = std::max(most, s.points().capacity());
  }
  EXPECT_LE(most, PlotSeries::kMaxPoints);
  EXPECT_TRUE(s.monotone());
  ASSERT_GT(s.columnWidth(), 0);

  // Columns of the last reduction, from the first point on.
  const double w = s.columnWidth();
  auto column = [&](double x) { return static_cast<long>(std::floor(x / w)); };
  std::map<long, std::pair<double, double>> given, kept;
  auto widen = [](auto& m, long c, double y) {
    auto [it, fresh] = m.try_emplace(c, y, y);
    if (!fresh) it->second = {std::min(it->second.first, y), std::max(it->second.second, y)};
  };
  for (int i = 0; i < n; ++i) widen(given, column(i * 1e-3), ys[i]);
  for (const PlotPoint& p : s.points()) widen(kept, column(p.x), p.y);
  EXPECT_LE(given.size(), static_cast<std::size_t>(PlotSeries::kColumns) + 1);
  EXPECT_EQ(kept, given);
  EXPECT_EQ(s.points().front(), (PlotPoint{0, ys[0]}));
  EXPECT_EQ(s.points().back(), (PlotPoint{(n - 1) * 1e-3, ys[n - 1]}));
  for (std::size_t i = 1; i < s.points().size(); ++i) {
    ASSERT_LE(s.points()[i - 1].x, s.points()[i].x) << "kept out of order at " << i;
  }
}

// An orbit of some 320 revolutions, a million output cycles, whose axis turns by `turn` radians
// over the run (as the perihelion of a planet moves).
PlotPoint orbit(int i, double turn) {
  const double a = i * 2e-3, r = 1 / (1 + 0.2 * std::cos(a - turn * i * 1e-6));
  return PlotPoint{r * std::cos(a) + 3, r * std::sin(a) - 1};
}

struct OrbitCase {
  double turn;
  double cellsAcross;  // at least so many cells of the last reduction across the orbit
};

// The curve stays within its bound, and it is the picture of the orbit at the resolution of
// its last reduction: every cell of that grid the orbit passed through holds a point, and each
// line between two points kept joins cells the orbit went between from one cycle to the next,
// so nothing is drawn that the orbit did not draw. An orbit that keeps to its path keeps the
// resolution it had after its first revolution, whatever their number; a rosette that fills
// a ring with lines gets coarser (some 40 cells across), as no bounded line could draw it all.
TEST(PlotSeries, AMillionPointsOfAnOrbitKeepItsPictureInBoundedMemory) {
  for (const OrbitCase c : {OrbitCase{0, PlotSeries::kColumns / 2.0}, OrbitCase{3.1, 20}}) {
    SCOPED_TRACE(c.turn);
    PlotSeries s;
    const int n = 1'000'000;
    std::size_t most = 0;
    for (int i = 0; i < n; ++i) {
      s.add(orbit(i, c.turn));
      most = std::max(most, s.points().capacity());
    }
    EXPECT_LE(most, PlotSeries::kMaxPoints);
    EXPECT_FALSE(s.monotone());
    ASSERT_GT(s.columnWidth(), 0);
    ASSERT_GT(s.cellHeight(), 0);
    EXPECT_GE((s.bounds().xMax - s.bounds().xMin) / s.columnWidth(), c.cellsAcross);
    EXPECT_GE((s.bounds().yMax - s.bounds().yMin) / s.cellHeight(), c.cellsAcross);

    const PlotPoint origin = orbit(0, c.turn);
    using Cell = std::pair<long, long>;
    auto cell = [&](PlotPoint p) {
      return Cell(static_cast<long>(std::floor((p.x - origin.x) / s.columnWidth())),
                  static_cast<long>(std::floor((p.y - origin.y) / s.cellHeight())));
    };
    std::set<Cell> held;
    for (const PlotPoint& p : s.points()) held.insert(cell(p));
    std::set<std::pair<Cell, Cell>> steps;
    Cell before = cell(origin);
    for (int i = 0; i < n; ++i) {
      const Cell now = cell(orbit(i, c.turn));
      ASSERT_EQ(held.count(now), 1u) << "the orbit's point " << i << " lost its cell";
      steps.insert(std::minmax(before, now));
      before = now;
    }
    for (std::size_t i = 1; i < s.points().size(); ++i) {
      const Cell a = cell(s.points()[i - 1]), b = cell(s.points()[i]);
      ASSERT_TRUE(a == b || steps.count(std::minmax(a, b)) == 1)
          << "a line the orbit never drew, at point " << i;
    }
    EXPECT_EQ(s.points().front(), origin);
    EXPECT_EQ(s.points().back(), orbit(n - 1, c.turn));
  }
}

TEST(PlotSeries, ClearingStartsAfresh) {
  PlotSeries s;
  for (int i = 0; i < 20000; ++i) s.add({-double(i), 1.0 * (i % 3)});
  s.clear();
  EXPECT_TRUE(s.points().empty());
  EXPECT_TRUE(s.bounds().empty);
  EXPECT_TRUE(s.monotone());
  EXPECT_EQ(s.columnWidth(), 0);
  s.add({5, 6});
  EXPECT_EQ(s.points(), (std::vector<PlotPoint>{{5, 6}}));
}

// What the chart is handed: a dense curve becomes a few points per pixel column with the same
// extremes in every column; points beyond the view gather at its edges; a curve of few points
// goes as it is.
TEST(PlotSeries, TheScreenGetsAFewPointsPerPixelWithEveryColumnsExtremes) {
  std::vector<PlotPoint> dense;
  for (int i = 0; i < 100000; ++i) dense.push_back({i * 1e-3, std::sin(i * 0.37) * (i % 101)});
  core::PlotBounds view;
  view.add(PlotPoint{10, -200});
  view.add(PlotPoint{90, 200});
  const int columns = 400;
  const std::vector<PlotPoint> shown = core::screenPoints(dense, true, view, columns, 300);
  EXPECT_LE(shown.size(), 4u * (columns + 2));
  auto column = [&](double x) {
    return std::clamp(std::floor((x - 10) / (80.0 / columns)), -1.0, double(columns));
  };
  std::map<double, std::pair<double, double>> given, kept;
  auto widen = [](auto& m, double c, double y) {
    auto [it, fresh] = m.try_emplace(c, y, y);
    if (!fresh) it->second = {std::min(it->second.first, y), std::max(it->second.second, y)};
  };
  for (const PlotPoint& p : dense) widen(given, column(p.x), p.y);
  for (const PlotPoint& p : shown) widen(kept, column(p.x), p.y);
  EXPECT_EQ(kept, given);

  // A long stretch beyond the view (left of it, wandering up and down) gathers in the pixels
  // along its edge: a few points, each of them one given.
  std::vector<PlotPoint> away;
  for (int i = 0; i < 5000; ++i)
    away.push_back({-5 - std::abs(std::sin(i * 1e-2)) * 100, i * 0.05 - 100});
  const std::vector<PlotPoint> edge = core::screenPoints(away, false, view, columns, 300);
  EXPECT_LE(edge.size(), 4u * 302);
  for (const PlotPoint& p : edge) {
    EXPECT_NE(std::find(away.begin(), away.end(), p), away.end());
  }
  const std::vector<PlotPoint> few = {{1, 2}, {0, 5}, {3, 1}};
  EXPECT_EQ(core::screenPoints(few, false, view, columns, 300), few);
}

std::vector<PlotPoint> points(const PlotModel::Run& run, std::size_t curve) {
  return run.curves.at(curve).series.points();
}

TEST(PlotModel, RunsFollowTheProgramTime) {
  PlotModel m;
  m.choose({"Text1", "Text2"}, "T");
  m.add(0.1, 0.1, {1, 10});
  m.add(0.2, 0.2, {2, kNaN});  // a box that shows no number gives its curve no point
  m.add(0.3, kNaN, {3, 30});   // an x that is no number gives no curve a point
  m.add(0.4, 0.4, {4, 40});    // continued: the same run
  // A start sets the time back: a new run beside the first, numbered on.
  m.add(0.1, 0.1, {5, 50});
  // Stopped at its first cycle and started again, the time is the same: a new run as well.
  m.add(0.1, 0.1, {6, 60});
  ASSERT_EQ(m.runs().size(), 3u);
  EXPECT_EQ(m.runs()[0].number, 1);
  EXPECT_EQ(points(m.runs()[0], 0), (std::vector<PlotPoint>{{0.1, 1}, {0.2, 2}, {0.4, 4}}));
  EXPECT_EQ(points(m.runs()[0], 1), (std::vector<PlotPoint>{{0.1, 10}, {0.4, 40}}));
  EXPECT_EQ(m.runs()[1].number, 2);
  EXPECT_EQ(points(m.runs()[1], 1), (std::vector<PlotPoint>{{0.1, 50}}));
  EXPECT_EQ(m.runs()[2].number, 3);
  EXPECT_EQ(m.bounds().yMax, 60);

  m.clear();
  EXPECT_TRUE(m.runs().empty());
  m.add(1, 1, {1, 1});
  EXPECT_EQ(m.runs().front().number, 1);

  // Only the latest runs are kept.
  for (int r = 0; r < 30; ++r) m.add(0, 0, {double(r), 0});
  EXPECT_EQ(m.runs().size(), PlotModel::kMaxRuns);
  EXPECT_EQ(m.runs().back().number, 31);
  EXPECT_EQ(m.runs().front().number, 31 - int(PlotModel::kMaxRuns) + 1);
}

TEST(PlotModel, ChangingTheChoiceKeepsWhatStillFits) {
  PlotModel m;
  m.choose({"Text1", "Text2"}, "T");
  m.add(1, 1, {1, 10});
  m.add(0.5, 0.5, {2, 20});  // a second run
  // A quantity dropped takes its curves with it; one added (twice over is once) starts in the
  // latest run and follows the order chosen.
  m.choose({"Text3", "Text1", "Text3"}, "T");
  EXPECT_EQ(m.vertical(), (std::vector<std::string>{"Text3", "Text1"}));
  ASSERT_EQ(m.runs().size(), 2u);
  ASSERT_EQ(m.runs()[0].curves.size(), 1u);
  EXPECT_EQ(m.runs()[0].curves[0].quantity, "Text1");
  ASSERT_EQ(m.runs()[1].curves.size(), 2u);
  EXPECT_EQ(m.runs()[1].curves[0].quantity, "Text3");
  EXPECT_TRUE(points(m.runs()[1], 0).empty());
  m.add(0.75, 0.75, {30, 3});
  EXPECT_EQ(points(m.runs()[1], 0), (std::vector<PlotPoint>{{0.75, 30}}));
  EXPECT_EQ(points(m.runs()[1], 1), (std::vector<PlotPoint>{{0.5, 2}, {0.75, 3}}));

  // Another horizontal quantity: the curves so far belong to another axis.
  m.choose({"Text3", "Text1"}, "Text9");
  EXPECT_TRUE(m.runs().empty());
  // Nothing chosen, nothing kept.
  m.choose({}, "Text9");
  m.add(1, 1, {});
  EXPECT_TRUE(m.runs().empty());
}

}  // namespace
