#pragma once

#include <QSize>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/plot_model.h"
#include "ui/app.h"
#include "ui/plot_quantities.h"
#include "ui/translated.h"

class QChart;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineSeries;
class QBoxLayout;
class QListWidget;
class QValueAxis;

namespace ui {

class Form;
class PlotChartView;
class ResultBox;

// The plot of an experiment window: chosen result boxes against the program time T or another
// result box, a point per output cycle of the window's runs, the very values `record` writes.
// The curves are kept by a plain model (core::PlotModel); the chart shows them at the run's
// frames, each curve handed over whole when it has changed. A window has one plot, which it
// owns; closing the plot ends it.
class PlotWindow : public QWidget, public DeferredDisplay {
 public:
  // The window's plot, made if it has none, shown and brought forward.
  static PlotWindow& open(Form& form);
  ~PlotWindow() override;

  Form& form() const { return form_; }
  const core::PlotModel& model() const { return model_; }

  // Plots these result boxes (by name) against the box `horizontal`, or against T when it is
  // empty. A name that is no result box of the window is a std::invalid_argument.
  void choose(const std::vector<std::string>& vertical, const std::string& horizontal = {});
  // The output cycle of the window's run that has just ended: a point for every curve.
  void outputCycle(double T);
  // Drops every curve ("Очистить график").
  void clear();
  // Fits the axes to the curves and follows them again ("Сбросить масштаб").
  void resetView();
  bool autoscale() const;

  // Writes the plot to the file: a PNG or SVG picture, or the curves' points as CSV, by the
  // file's ending. The reason in words when it could not.
  std::optional<std::string> saveTo(const std::string& path);
  // "Сохранить график…": asks for the file, and says what went wrong.
  void saveAs();

  // Brings the chart up to date with the curves.
  void showNow() override;

  // What the chart shows now, for tests: the axis titles and ranges and, per curve, its name
  // in the legend and its points.
  QChart* chart() const { return chart_; }
  QValueAxis* horizontalAxis() const { return ax_; }
  QValueAxis* verticalAxis() const { return ay_; }

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  explicit PlotWindow(Form& form);
  void build();
  // Opens over its own window, not over the drawing: where that window stands, as wide.
  void placeOverOwnWindow();
  // The choices beside the chart where the window is wide enough, above it where it is not.
  void reflow();
  // The choice as the controls show it.
  void chooseFromControls();
  void showChoice();
  // Brings the chart up to date; while a run goes, the axes keep some room ahead of the
  // curves rather than change at every frame.
  void refresh(bool running = false);
  // Hands the chart the points of the curves it can show in its plot area.
  void showPoints();
  void viewChanged(QValueAxis& axis);
  void refreshCaptions();
  // Shows the window's texts in the language chosen.
  void retranslate();
  // Fits the axes to the curves: tight, or (while a run goes) with room to grow into, kept
  // until the curves reach beyond it.
  void fit(bool running = false);
  std::string csv() const;
  PlotQuantity quantity(const std::string& name) const;

  Form& form_;
  core::PlotModel model_;
  std::vector<const ResultBox*> vertical_;
  const ResultBox* horizontal_ = nullptr;  // null: T
  std::vector<double> values_;             // of the vertical boxes, at an output cycle

  QBoxLayout* all_ = nullptr;
  QWidget* choice_ = nullptr;
  QListWidget* verticalList_ = nullptr;
  QComboBox* horizontalList_ = nullptr;
  QCheckBox* autoscale_ = nullptr;
  QLabel* pointer_ = nullptr;
  TranslatedTexts texts_;
  QChart* chart_ = nullptr;
  PlotChartView* view_ = nullptr;
  QValueAxis* ax_ = nullptr;
  QValueAxis* ay_ = nullptr;

  struct Shown {
    QLineSeries* series = nullptr;
    std::uint64_t revision = 0;
  };
  std::map<std::pair<int, std::string>, Shown> shown_;  // by run number and quantity
  core::PlotBounds shownView_;
  QSize shownPixels_;
  bool refreshing_ = false;

  // What showing the curves cost the last time (bringing the chart up to date and painting
  // it), in processor time, and when a run may show them again: a run spends at most a tenth
  // of its time on its plot, at the frames of the screen while that is cheap, less often when
  // the curves are long.
  std::chrono::nanoseconds showStart_{}, paintCost_{};
  std::optional<std::chrono::nanoseconds> nextShow_;
  bool painting_ = false;
};

}  // namespace ui
