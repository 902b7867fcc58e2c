#include "core/plot_series.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace core {

void PlotBounds::add(PlotPoint p) {
  if (empty) {
    xMin = xMax = p.x;
    yMin = yMax = p.y;
    empty = false;
    return;
  }
  xMin = std::min(xMin, p.x);
  xMax = std::max(xMax, p.x);
  yMin = std::min(yMin, p.y);
  yMax = std::max(yMax, p.y);
}

void PlotBounds::add(const PlotBounds& b) {
  if (b.empty) return;
  add(PlotPoint{b.xMin, b.yMin});
  add(PlotPoint{b.xMax, b.yMax});
}

namespace {

// The least power of two w with span / w below kColumns, and never below `before`: columns on
// one grid only ever merge, two into one.
double widthFor(double span, double before) {
  double w = 1;
  const double target = span / PlotSeries::kColumns;
  if (!std::isfinite(target)) {
    w = DBL_MAX;
  } else if (target > 0) {
    int e = 0;
    std::frexp(target, &e);
    w = std::ldexp(1.0, e);
  } else if (before > 0) {
    w = before;
  }
  return std::max(w, before);
}

}  // namespace

void PlotSeries::add(PlotPoint p) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
  if (added_ == 0) {
    origin_ = p;
  } else if (monotone_ && p.x < points_.back().x) {
    // The last point given is always kept, so it is the one to compare with.
    monotone_ = false;
  }
  bounds_.add(p);
  ++added_;
  ++revision_;
  if (points_.size() == points_.capacity()) {
    // Grown by doubling as usual, but never beyond what the curve may hold.
    points_.reserve(std::min(std::max<std::size_t>(64, points_.capacity() * 2), kMaxPoints));
  }
  points_.push_back(p);
  if (points_.size() >= kMaxPoints) reduce();
}

void PlotSeries::clear() {
  points_.clear();
  points_.shrink_to_fit();
  bounds_ = {};
  origin_ = {0, 0};
  wx_ = wy_ = 0;
  added_ = 0;
  ++revision_;
  monotone_ = true;
}

void PlotSeries::reduce() {
  if (monotone_) {
    double wx = widthFor(bounds_.xMax - bounds_.xMin, wx_);
    while (reduceColumns(wx) > kMaxPoints / 2) wx *= 2;
    wx_ = wx;
  } else {
    double wx = widthFor(bounds_.xMax - bounds_.xMin, wx_);
    double wy = widthFor(bounds_.yMax - bounds_.yMin, wy_);
    std::vector<PlotPoint> walk;
    for (;;) {
      walk = walkCells(wx, wy);
      if (walk.size() <= kMaxPoints / 2) break;
      wx *= 2;
      wy *= 2;
    }
    points_.assign(walk.begin(), walk.end());
    wx_ = wx;
    wy_ = wy;
  }
  ++revision_;
}

namespace {

// Keeps of every run of points with one key the first, the lowest, the highest and the last,
// in their order, writing them from `out` on. `out` may be `begin` itself: a run's points are
// never written past the run.
template <class Key>
PlotPoint* keepFourPerRun(PlotPoint* begin, PlotPoint* end, PlotPoint* out, Key key) {
  PlotPoint* s = begin;
  while (s != end) {
    const auto k = key(*s);
    PlotPoint *e = s + 1, *lo = s, *hi = s;
    for (; e != end && key(*e) == k; ++e) {
      if (e->y < lo->y) lo = e;
      if (e->y > hi->y) hi = e;
    }
    PlotPoint* pick[4] = {s, lo, hi, e - 1};
    std::sort(pick, pick + 4);
    const auto count = std::unique(pick, pick + 4) - pick;
    for (std::ptrdiff_t i = 0; i < count; ++i) *out++ = *pick[i];
    s = e;
  }
  return out;
}

}  // namespace

std::size_t PlotSeries::reduceColumns(double w) {
  PlotPoint* begin = points_.data();
  PlotPoint* end = keepFourPerRun(begin, begin + points_.size(), begin, [&](const PlotPoint& p) {
    return std::floor((p.x - origin_.x) / w);
  });
  points_.resize(static_cast<std::size_t>(end - begin));
  return points_.size();
}

std::vector<PlotPoint> screenPoints(const std::vector<PlotPoint>& points, bool monotone,
                                    const PlotBounds& view, int columns, int rows) {
  const double wx = (view.xMax - view.xMin) / columns, wy = (view.yMax - view.yMin) / rows;
  std::vector<PlotPoint> shown = points;
  if (view.empty || columns < 1 || rows < 1 || !(wx > 0) || !(wy > 0) ||
      points.size() <= static_cast<std::size_t>(2 * columns)) {
    return shown;
  }
  // Points beyond the view fall into the pixels just outside it: a line between two of one
  // such pixel stays outside the view.
  auto column = [&](double x) {
    return std::clamp(std::floor((x - view.xMin) / wx), -1.0, double(columns));
  };
  auto row = [&](double y) {
    return std::clamp(std::floor((y - view.yMin) / wy), -1.0, double(rows));
  };
  PlotPoint* begin = shown.data();
  PlotPoint* end = begin + shown.size();
  if (monotone) {
    end = keepFourPerRun(begin, end, begin, [&](const PlotPoint& p) { return column(p.x); });
  } else {
    end = keepFourPerRun(begin, end, begin,
                         [&](const PlotPoint& p) { return column(p.x) * (rows + 2) + row(p.y); });
  }
  shown.resize(static_cast<std::size_t>(end - begin));
  return shown;
}

namespace {

std::int64_t cellIndex(double offset, double width) {
  const double i = std::floor(offset / width);
  return static_cast<std::int64_t>(std::clamp(i, -4e18, 4e18));
}

struct CellHash {
  std::size_t operator()(const std::pair<std::int64_t, std::int64_t>& c) const {
    return std::hash<std::int64_t>()(c.first * 1000003 ^ c.second);
  }
};

}  // namespace

std::vector<PlotPoint> PlotSeries::walkCells(double wx, double wy) const {
  // The cells the curve passed through, each drawn at the first point that fell in it, and
  // the steps between them, each once.
  std::unordered_map<std::pair<std::int64_t, std::int64_t>, int, CellHash> cells;
  std::vector<PlotPoint> drawnAt;
  std::vector<int> path;
  for (const PlotPoint& p : points_) {
    const auto key = std::make_pair(cellIndex(p.x - origin_.x, wx), cellIndex(p.y - origin_.y, wy));
    const auto [it, fresh] = cells.try_emplace(key, static_cast<int>(drawnAt.size()));
    if (fresh) drawnAt.push_back(p);
    if (path.empty() || path.back() != it->second) path.push_back(it->second);
  }
  struct Step {
    int to, edge;
  };
  std::vector<std::vector<Step>> steps(drawnAt.size());
  std::unordered_set<std::uint64_t> known;
  int edges = 0;
  auto join = [&](int a, int b) {
    steps[a].push_back({b, edges});
    steps[b].push_back({a, edges});
    ++edges;
  };
  for (std::size_t i = 1; i < path.size(); ++i) {
    const auto a = static_cast<std::uint32_t>(std::min(path[i - 1], path[i]));
    const auto b = static_cast<std::uint32_t>(std::max(path[i - 1], path[i]));
    if (known.insert(std::uint64_t(a) << 32 | b).second) join(path[i - 1], path[i]);
  }

  // A line through every step once, from the first cell to the cell the curve is in now, needs
  // every other cell to have an even number of steps. Where one has not, steps of a tree of
  // shortest ways from the first cell are taken twice (there and back, drawing nothing new):
  // from the farthest cells inwards, a cell left odd takes the step towards the first cell.
  const int first = path.front(), last = path.back();
  std::vector<int> towards(drawnAt.size(), -1), order{first};
  towards[first] = first;
  for (std::size_t q = 0; q < order.size(); ++q) {
    for (const Step& s : steps[order[q]]) {
      if (towards[s.to] >= 0) continue;
      towards[s.to] = order[q];
      order.push_back(s.to);
    }
  }
  std::vector<char> odd(drawnAt.size());
  for (std::size_t v = 0; v < drawnAt.size(); ++v) odd[v] = steps[v].size() % 2;
  if (first != last) {
    odd[first] ^= 1;
    odd[last] ^= 1;
  }
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if (*it == first || !odd[*it]) continue;
    join(*it, towards[*it]);
    odd[towards[*it]] ^= 1;
  }

  // Every step once, from the first cell to the last.
  std::vector<char> walked(edges, 0);
  std::vector<std::size_t> next(drawnAt.size(), 0);
  std::vector<int> stack{first}, line;
  while (!stack.empty()) {
    const int u = stack.back();
    while (next[u] < steps[u].size() && walked[steps[u][next[u]].edge]) ++next[u];
    if (next[u] == steps[u].size()) {
      line.push_back(u);
      stack.pop_back();
      continue;
    }
    const Step s = steps[u][next[u]++];
    walked[s.edge] = 1;
    stack.push_back(s.to);
  }
  std::vector<PlotPoint> walk;
  walk.reserve(line.size() + 1);
  for (auto it = line.rbegin(); it != line.rend(); ++it) walk.push_back(drawnAt[*it]);
  // The curve ends at its last point as given.
  if (!(walk.back() == points_.back())) walk.push_back(points_.back());
  return walk;
}

}  // namespace core
