/*
 * Keeps every run's curves for the plot. choose sets the quantities and trims each run's curves to
 * them. add routes each output cycle's values to the latest run, and starts a new run when program
 * time does not advance. bounds merges the extents of all curves.
 */
#include "core/plot_model.h"

#include <algorithm>

namespace core {

std::vector<PlotModel::Curve> PlotModel::freshCurves() const {
  std::vector<Curve> curves;
  curves.reserve(vertical_.size());
  for (const std::string& q : vertical_) curves.push_back({q, {}});
  return curves;
}

void PlotModel::choose(const std::vector<std::string>& vertical, const std::string& horizontal) {
  std::vector<std::string> chosen;
  for (const std::string& q : vertical) {
    // Duplicates are dropped and the first place is kept: ["a","b","a"] becomes ["a","b"], so each
    // quantity has one curve.
    if (std::find(chosen.begin(), chosen.end(), q) == chosen.end()) chosen.push_back(q);
  }
  if (horizontal != horizontal_) runs_.clear();
  horizontal_ = horizontal;
  vertical_ = std::move(chosen);

  for (std::size_t r = 0; r < runs_.size(); ++r) {
    std::vector<Curve>& old = runs_[r].curves;
    std::vector<Curve> kept;
    // The latest run holds a curve for every quantity chosen, in their order, so that an
    // output cycle finds them by place; earlier runs keep what they have of them.
    const bool latest = r + 1 == runs_.size();
    for (const std::string& q : vertical_) {
      const auto it =
          std::find_if(old.begin(), old.end(), [&q](const Curve& c) { return c.quantity == q; });
      if (it != old.end()) {
        kept.push_back(std::move(*it));
      } else if (latest) {
        kept.push_back({q, {}});
      }
    }
    old = std::move(kept);
  }
}

void PlotModel::add(double T, double x, const std::vector<double>& ys) {
  if (vertical_.empty()) return;
  // A T not greater than the last, NaN included, starts a run: T 5 after 7 is a restart.
  if (runs_.empty() || !(T > runs_.back().lastT)) {
    Run run;
    run.number = runs_.empty() ? 1 : runs_.back().number + 1;
    run.curves = freshCurves();
    runs_.push_back(std::move(run));
    // Only the oldest run at the front goes, so numbers keep counting: after run 21 the runs are 2
    // to 21.
    if (runs_.size() > kMaxRuns) runs_.pop_front();
  }
  Run& run = runs_.back();
  run.lastT = T;
  // Values beyond the curves, and curves beyond ys, get no point rather than a bad index.
  const std::size_t n = std::min(ys.size(), run.curves.size());
  for (std::size_t i = 0; i < n; ++i) run.curves[i].series.add({x, ys[i]});
}

void PlotModel::clear() {
  runs_.clear();
}

PlotBounds PlotModel::bounds() const {
  PlotBounds b;
  for (const Run& run : runs_) {
    for (const Curve& c : run.curves) b.add(c.series.bounds());
  }
  return b;
}

}  // namespace core
