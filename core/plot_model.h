#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/plot_series.h"

namespace core {

// What a plot shows: curves of the chosen quantities against one horizontal quantity, a set of
// curves for every run, until it is cleared. The caller names the quantities (a result box by
// its name, the program time by "T") and hands over their values at every output cycle.
class PlotModel {
 public:
  struct Curve {
    std::string quantity;
    PlotSeries series;
  };
  struct Run {
    int number = 1;  // counted from 1 since the plot was last cleared
    double lastT = 0;
    std::vector<Curve> curves;
  };
  // Beyond this many runs the oldest one goes.
  static constexpr std::size_t kMaxRuns = 20;

  // What is plotted. A new horizontal quantity clears the plot: the curves so far belong to
  // another axis. Otherwise the curves of quantities no longer chosen go, and a quantity newly
  // chosen gets its curve in the latest run from the next output cycle on.
  void choose(const std::vector<std::string>& vertical, const std::string& horizontal);
  const std::vector<std::string>& vertical() const { return vertical_; }
  const std::string& horizontal() const { return horizontal_; }

  // One output cycle at program time T: the horizontal value x and ys[i] for vertical()[i]. A
  // program time that does not go on from the last cycle's begins a new run (a start sets it
  // back); continuing goes on with the curves of the run. A value that is not a finite number
  // gives its curve no point, and an x that is not one gives no curve a point.
  void add(double T, double x, const std::vector<double>& ys);
  void clear();

  const std::deque<Run>& runs() const { return runs_; }
  // The extent of every curve's points.
  PlotBounds bounds() const;

 private:
  std::vector<Curve> freshCurves() const;

  std::vector<std::string> vertical_;
  std::string horizontal_;
  std::deque<Run> runs_;
};

}  // namespace core
