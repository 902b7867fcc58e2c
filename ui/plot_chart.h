#pragma once

#include <QChartView>
#include <QPointF>
#include <functional>

namespace ui {

// A chart the user can look into: the mouse wheel zooms around the pointer (with Ctrl only
// across, with Shift only up and down), a rectangle drawn with the left button is zoomed into,
// the right button drags the view, + and - zoom, the arrow keys move, Home and a double click
// go back to the whole plot.
class PlotChartView : public QChartView {
 public:
  PlotChartView(QChart* chart, QWidget* parent);

  // Home or a double click: the whole plot again.
  std::function<void()> onReset;
  // The user has zoomed or moved the plot.
  std::function<void()> onUserView;
  // The values under the pointer as it moves over the plot area; nothing when it leaves it.
  std::function<void(const QPointF* value)> onPointer;

  // Zooms by `factor` (below 1 in, above 1 out) around a point of the chart, across and/or up
  // and down.
  void zoomAround(QPointF at, double factor, bool across = true, bool upDown = true);

 protected:
  void wheelEvent(QWheelEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  void userView();

  bool panning_ = false;
  bool banding_ = false;
  QPointF last_;
};

}  // namespace ui
