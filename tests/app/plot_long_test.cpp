// A plot watched over a million output cycles: its memory stays bounded and its curve keeps
// every extreme of the values the window showed.

#include <algorithm>
#include <limits>

#include "core/numtext.h"
#include "support/window_test.h"
#include "ui/form.h"
#include "ui/plot_window.h"

namespace {

class PlotLongTest : public testsupport::WindowTest {};

// The potentials window's defaults, a body passing another, with an output cycle after every
// step: R12 against the time box, a million points. The box is read at every cycle too, to
// know what the curve had to keep.
TEST_F(PlotLongTest, AMillionOutputCyclesKeepTheirExtremesInBoundedMemory) {
  constexpr int kCycles = 1'000'000;
  run({"open Form12", "click Form12.Command7", "set Form12.Text10 1",
       "plot Form12.Text11 vs Form12.Text17"});
  auto* box = dynamic_cast<ui::TextBox*>(app.find("Form12")->find("Text11"));
  ASSERT_NE(box, nullptr);
  double lowest = std::numeric_limits<double>::infinity(), highest = -lowest, first = 0, last = 0;
  int seen = 0;
  std::size_t most = 0;
  const ui::PlotWindow* plot = app.find("Form12")->plot();
  app.onYield = [&] {
    last = core::parseNumber(box->text());
    if (seen++ == 0) first = last;
    lowest = std::min(lowest, last);
    highest = std::max(highest, last);
    for (const auto& c : plot->model().runs().back().curves) {
      most = std::max(most, c.series.points().capacity());
    }
  };
  run({"stop-after " + std::to_string(kCycles), "click Form12.Command1"});
  app.onYield = nullptr;
  ASSERT_TRUE(takeMessages().empty());
  EXPECT_EQ(seen, kCycles - 1);  // the last cycle ends the run before its yield
  last = core::parseNumber(box->text());
  lowest = std::min(lowest, last);
  highest = std::max(highest, last);

  const core::PlotSeries& r12 = plot->model().runs().at(0).curves.at(0).series;
  EXPECT_EQ(r12.added(), static_cast<std::uint64_t>(kCycles));
  EXPECT_LE(most, core::PlotSeries::kMaxPoints);
  EXPECT_LE(r12.points().size(), core::PlotSeries::kMaxPoints);
  double keptLow = lowest + 1, keptHigh = highest - 1;
  for (const core::PlotPoint& p : r12.points()) {
    keptLow = std::min(keptLow, p.y);
    keptHigh = std::max(keptHigh, p.y);
  }
  EXPECT_EQ(keptLow, lowest);  // the closest approach
  EXPECT_EQ(keptHigh, highest);
  EXPECT_EQ(r12.points().front().y, first);
  EXPECT_EQ(r12.points().back().y, last);
}

}  // namespace
