// Plots of a window's results: the values `record` writes, a point per output cycle, kept by
// runs, shown on a chart and saved as pictures and data, from the menu and from script mode.

#include <unistd.h>
#include <QAbstractButton>
#include <QAction>
#include <QChart>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QValueAxis>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/csv.h"
#include "support/window_test.h"
#include "ui/form.h"
#include "ui/plot_window.h"

namespace fs = std::filesystem;

namespace {

using testsupport::csvNumber;
using testsupport::readCsv;
using testsupport::Row;

class PlotTest : public testsupport::WindowTest {
 protected:
  PlotTest() {
    dir_ = fs::temp_directory_path() / ("vornel-plot-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~PlotTest() override { fs::remove_all(dir_); }

  ui::PlotWindow& plotOf(const std::string& form) {
    ui::PlotWindow* p = app.find(form)->plot();
    if (p == nullptr) throw std::runtime_error(form + " has no plot");
    return *p;
  }
  const core::PlotSeries& curve(const std::string& form, std::size_t run, std::size_t i) {
    return plotOf(form).model().runs().at(run).curves.at(i).series;
  }
  QAction* menuItem(const std::string& form, const std::string& menu, const std::string& item) {
    for (QAction* m : app.find(form)->menuBar()->actions()) {
      if (m->text().remove('&').toStdString() != menu) continue;
      for (QAction* a : m->menu()->actions()) {
        if (a->text().toStdString() == item) return a;
      }
    }
    return nullptr;
  }
  std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path dir_;
};

// The collision of the defaults: the balls meet at about 0.1 s and part some 0.16 s later. The
// energy E is that of the motion alone, so it dips while the balls are pressed together; before
// it is E0 = (10² + 1²) / 2 = 50.5 J exactly, and after it E0 again to the precision of the
// integration, point for point of the plotted curve.
TEST_F(PlotTest, ACollisionsEnergyIsConstantInItsPlotBeforeAndAfterTheImpact) {
  run({"open Form13", "plot Form13.Text63 Form13.Text62", "stop-after 4000",
       "click Form13.Command1"});
  EXPECT_TRUE(takeMessages().empty());
  ASSERT_EQ(plotOf("Form13").model().runs().size(), 1u);
  const core::PlotSeries& E = curve("Form13", 0, 0);
  const core::PlotSeries& E0 = curve("Form13", 0, 1);
  ASSERT_EQ(E.points().size(), 4000u);  // a point per output cycle, kept as given
  ASSERT_EQ(E0.points().size(), 4000u);

  double lowest = 1e9, worstAfter = 0;
  for (std::size_t i = 0; i < E.points().size(); ++i) {
    const auto [T, e] = E.points()[i];
    EXPECT_EQ(E0.points()[i], (core::PlotPoint{T, 50.5}));
    if (i > 0) {
      ASSERT_GT(T, E.points()[i - 1].x);
    }
    if (T < 0.09) {
      ASSERT_EQ(e, 50.5) << "at T = " << T;
    }
    if (T > 0.3) worstAfter = std::max(worstAfter, std::abs(e - 50.5));
    lowest = std::min(lowest, e);
  }
  EXPECT_LT(worstAfter, 50.5 * 1e-9);
  EXPECT_LT(lowest, 50.5 * 0.9);  // the impact is in the curve
  // The last point is what the boxes show at the end of the run.
  EXPECT_EQ(E.points().back(), (core::PlotPoint{P.T, number("Form13.Text63")}));
}

// Mercury about the Sun, body 2's y against its x: the curve is the recorded CSV file's two
// columns, row for row, and so is the CSV file the plot saves.
TEST_F(PlotTest, AnOrbitPlottedIsTheRecordedOrbitPointForPoint) {
  const fs::path recorded = dir_ / "mercury.csv", plotted = dir_ / "plot.csv";
  run({"open Form12", "select Form12.Option13", "plot Form12.Text51 vs Form12.Text14",
       "record " + recorded.string(), "stop-after 3000", "click Form12.Command10", "record off",
       "save-plot Form12 " + plotted.string()});
  const std::vector<Row> rec = readCsv(recorded), plot = readCsv(plotted);
  ASSERT_EQ(rec.size(), 3001u);
  const auto x = std::find(rec[0].begin(), rec[0].end(), "Text14 (X2)") - rec[0].begin();
  const auto y = std::find(rec[0].begin(), rec[0].end(), "Text51 (Y2)") - rec[0].begin();
  ASSERT_LT(std::max(x, y), static_cast<long>(rec[0].size()));
  ASSERT_EQ(plot.size(), rec.size());
  EXPECT_EQ(plot[0], (Row{"Text14 (X2) [1]", "Text51 (Y2) [1]"}));
  const auto& kept = curve("Form12", 0, 0).points();
  ASSERT_EQ(kept.size(), 3000u);
  for (std::size_t r = 1; r < rec.size(); ++r) {
    const core::PlotPoint want{csvNumber(rec[r][x]), csvNumber(rec[r][y])};
    ASSERT_EQ(kept[r - 1], want) << "row " << r;
    ASSERT_EQ((core::PlotPoint{csvNumber(plot[r][0]), csvNumber(plot[r][1])}), want) << "row " << r;
  }
  // A quarter of the orbit so far, at the distance of Mercury (46 to 70 million km).
  const double r0 = std::hypot(kept.front().x, kept.front().y);
  EXPECT_GT(r0, 4.5e10);
  EXPECT_LT(r0, 7.1e10);
}

// Every experiment window plots what it records: a box against T gives, row for row, the
// recording's time and that box's column, with its own loop (the Doppler run's) or the common
// one.
TEST_F(PlotTest, EveryExperimentWindowPlotsWhatItRecords) {
  struct Case {
    const char* form;
    const char* box;
    const char* head;  // the box's column in the recording
    const char* start;
    int stopAfter;  // output cycles, or the Doppler run's steps
    std::size_t rows;
    std::size_t points;  // at least
  };
  const Case cases[] = {
      {"Form5", "Text17", "Text17 (FX1)", "Command1", 120, 120, 120},
      {"Form6", "Text11", "Text11 (E, МэВ)", "Command1", 120, 120, 120},
      // The first period ends at about 0.5 s, the 250th output cycle.
      {"Form9", "Text23", "Text23 (E, едениц)", "Command9", 12000, 600, 300},
      {"Form13", "Text63", "Text63 (E)", "Command1", 120, 120, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    const std::string form = c.form;
    const fs::path recorded = dir_ / (form + ".csv"), plotted = dir_ / (form + "-plot.csv");
    run({"open " + form, "plot " + form + "." + c.box, "record " + recorded.string(),
         "stop-after " + std::to_string(c.stopAfter), "click " + form + "." + c.start, "record off",
         "save-plot " + form + " " + plotted.string()});
    EXPECT_TRUE(takeMessages().empty());
    const std::vector<Row> rec = readCsv(recorded), plot = readCsv(plotted);
    ASSERT_EQ(rec.size(), c.rows + 1);
    const auto y = std::find(rec[0].begin(), rec[0].end(), c.head) - rec[0].begin();
    ASSERT_LT(y, static_cast<long>(rec[0].size()));
    // A box still empty (the Doppler run's before its first period ends) gives no point.
    std::vector<Row> want;
    for (std::size_t r = 1; r < rec.size(); ++r) {
      if (!rec[r][y].empty()) want.push_back({rec[r][0], rec[r][y]});
    }
    EXPECT_GE(want.size(), c.points);
    ASSERT_EQ(plot.size(), want.size() + 1);
    for (std::size_t i = 0; i < want.size(); ++i) {
      ASSERT_EQ(plot[i + 1][0], want[i][0]) << "point " << i;  // T, written the same way
      ASSERT_EQ(csvNumber(plot[i + 1][1]), csvNumber(want[i][1])) << "point " << i;
    }
    run({"close " + form});
  }
}

// Continuing goes on with the run's curves, a start adds new ones beside them, until cleared;
// the chart names them by run in its legend, titles its axes with labels and units, and the
// saved data holds each curve's points under its run's number.
TEST_F(PlotTest, RunsAddCurvesBesideEachOtherUntilCleared) {
  run({"open Form13", "plot Form13.Text35 Form13.Text36", "stop-after 50", "click Form13.Command1",
       "stop-after 20", "click Form13.Command3", "stop-after 30", "click Form13.Command1"});
  ui::PlotWindow& plot = plotOf("Form13");
  const auto& runs = plot.model().runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(curve("Form13", 0, 0).points().size(), 70u);
  EXPECT_EQ(curve("Form13", 1, 1).points().size(), 30u);

  plot.show();  // brings the chart up to date
  std::vector<std::string> legend;
  for (QLegendMarker* m : plot.chart()->legend()->markers())
    legend.push_back(m->label().toStdString());
  EXPECT_EQ(legend, (std::vector<std::string>{"V1, прогон 1", "V2, прогон 1", "V1, прогон 2",
                                              "V2, прогон 2"}));
  EXPECT_EQ(plot.horizontalAxis()->titleText().toStdString(), "T, с");
  EXPECT_EQ(plot.verticalAxis()->titleText().toStdString(), "V1, V2, м/с");
  // The axes hold every curve.
  EXPECT_LE(plot.horizontalAxis()->min(), 0.0);
  EXPECT_GE(plot.horizontalAxis()->max(), curve("Form13", 0, 0).points().back().x);

  const fs::path saved = dir_ / "runs.csv";
  run({"save-plot Form13 " + saved.string()});
  const std::vector<Row> rows = readCsv(saved);
  ASSERT_EQ(rows.size(), 71u);
  EXPECT_EQ(rows[0], (Row{"T [1]", "Text35 (V1) [1]", "T [1]", "Text36 (V2) [1]", "T [2]",
                          "Text35 (V1) [2]", "T [2]", "Text36 (V2) [2]"}));
  EXPECT_EQ(rows[30][7].empty(), false);
  EXPECT_EQ(rows[31][7], "");  // the second run ends sooner
  EXPECT_EQ(csvNumber(rows[70][0]), curve("Form13", 0, 0).points().back().x);

  plot.clear();
  EXPECT_TRUE(plot.model().runs().empty());
  EXPECT_TRUE(plot.chart()->series().isEmpty());
  run({"stop-after 5", "click Form13.Command1"});
  EXPECT_EQ(plot.model().runs().front().number, 1);
  // Another quantity across clears the plot; the one chosen is written on its axis.
  run({"plot Form13.Text36 vs Form13.Text39"});
  EXPECT_TRUE(plot.model().runs().empty());
  EXPECT_EQ(plot.horizontalAxis()->titleText().toStdString(), "X1, м");
}

TEST_F(PlotTest, ScriptLinesThatCannotBePlottedAreRefused) {
  run({"open Form13", "open Form8"});
  const char* const bad[] = {
      "plot",                                               // nothing to plot
      "plot Form13.Text63 Form5.Text12",                    // two windows
      "plot Form13.Text1",                                  // an input, not a result
      "plot Form13.Text63 vs",                              // nothing across
      "plot Form13.Text63 vs Form13.Text60 Form13.Text39",  // two across
      "plot Form13.Text99",                                 // no such box
      "plot Form8.Text27",                                  // a window with no runs
      "save-plot Form13 plot.png",                          // no plot yet
  };
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    EXPECT_THROW(driver.run(line), ui::ScriptError);
  }
  run({"plot Form13.Text63"});
  for (const std::string& line : std::vector<std::string>{
           "save-plot Form13 " + (dir_ / "plot.bmp").string(), "save-plot Form13",
           "save-plot Form13 " + (dir_ / "no-folder" / "plot.png").string()}) {
    SCOPED_TRACE(line);
    EXPECT_THROW(driver.run(line), ui::ScriptError);
  }
}

// "Вид > График…" of a window that runs; "Сохранить график…" writes by the file's ending and
// says what it cannot write.
TEST_F(PlotTest, TheMenuOpensThePlotAndItsSaveWritesPicturesAndData) {
  run({"open Form13", "open Form8"});
  EXPECT_EQ(menuItem("Form8", "Вид", "График…"), nullptr);
  QAction* open = menuItem("Form13", "Вид", "График…");
  ASSERT_NE(open, nullptr);
  open->trigger();
  ui::PlotWindow& plot = plotOf("Form13");
  plot.choose({"Text35"}, "");
  run({"stop-after 100", "click Form13.Command1"});

  struct Case {
    const char* file;
    const char* starts;  // the file's first bytes
  };
  for (const Case c : {Case{"v.png", "\x89PNG"}, Case{"v.svg", "<?xml"}, Case{"v.csv", "T [1],"}}) {
    SCOPED_TRACE(c.file);
    dialogs.queueFile((dir_ / c.file).string());
    plot.saveAs();
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(slurp(dir_ / c.file).rfind(c.starts, 0), 0u);
  }
  EXPECT_EQ(dialogs.fileRequests().back().suffix, "png");
  const QImage picture((dir_ / "v.png").c_str());
  EXPECT_GE(picture.width(), 400);
  EXPECT_NE(slurp(dir_ / "v.svg").find("м/с"), std::string::npos);  // the axis title

  dialogs.queueFile((dir_ / "v.jpg").string());
  plot.saveAs();
  EXPECT_EQ(takeMessages(), messages({{"График сохраняется в файл .png, .svg или .csv, а не в «" +
                                           (dir_ / "v.jpg").string() + "»",
                                       "Vornel1"}}));
}

// Every choice of the plot window says what it does when the pointer rests on it.
TEST_F(PlotTest, EveryChoiceOfThePlotWindowHasAHint) {
  run({"open Form12", "plot Form12.Text11"});
  ui::PlotWindow& plot = plotOf("Form12");
  for (QWidget* w : plot.findChildren<QWidget*>()) {
    const bool input = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                       qobject_cast<QListWidget*>(w) || qobject_cast<QLabel*>(w) ||
                       w->inherits("QChartView");
    if (input) {
      EXPECT_FALSE(w->toolTip().isEmpty()) << w->metaObject()->className();
    }
  }
  auto* list = plot.findChild<QListWidget*>();
  ASSERT_NE(list, nullptr);
  for (int i = 0; i < list->count(); ++i) {
    EXPECT_FALSE(list->item(i)->toolTip().isEmpty()) << list->item(i)->text().toStdString();
  }
  // A box without a label of its own is named by the label beside it, with its unit.
  auto* across = plot.findChild<QComboBox*>();
  ASSERT_NE(across, nullptr);
  EXPECT_NE(across->findText("FX21, Н (Text22)"), -1);
}

// The plot's window closed while its run goes: the run goes on to its end without it; the
// experiment window closed with its plot open takes the plot with it.
TEST_F(PlotTest, ClosingThePlotOrItsWindowDuringARunEndsThePlotOnly) {
  run({"open Form13", "plot Form13.Text63"});
  int yields = 0;
  app.onYield = [&] {
    if (++yields == 10) plotOf("Form13").close();
  };
  run({"stop-after 40", "click Form13.Command1"});
  app.onYield = nullptr;
  app.freeClosed();
  EXPECT_EQ(app.find("Form13")->plot(), nullptr);
  EXPECT_NEAR(P.T, 40 * 20 * 0.000005, 1e-12);  // all 40 output cycles of 20 steps

  run({"plot Form13.Text63"});
  app.onYield = [&] { app.find("Form13")->closeBox(); };
  run({"stop-after 40", "click Form13.Command1"});
  app.onYield = nullptr;
  app.freeClosed();
  EXPECT_EQ(app.find("Form13"), nullptr);
}

}  // namespace
