/*
 * Turns wheel, mouse and key input on a chart view into zooms and moves of the chart's visible
 * range. It reports the user's changes through onUserView, Home and double clicks through onReset,
 * and the values under the pointer through onPointer. Press, move and release share panning_,
 * banding_ and last_. A right press starts a drag that later moves scroll. A left press records
 * where a rubber band may begin, so that release can tell a drawn rectangle from a click. Pointer
 * positions go from widget to scene to chart coordinates, where plotArea lives.
 */
#include "ui/plot_chart.h"

#include <QChart>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

namespace ui {

namespace {

constexpr double kZoomStep = 0.8;  // one notch of the wheel, one + key
constexpr double kMoveStep = 0.1;  // of the plot area, one arrow key

}  // namespace

PlotChartView::PlotChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {
  setRubberBand(QChartView::RectangleRubberBand);
  setRenderHint(QPainter::Antialiasing);
  // Tracking delivers moves with no button held, so onPointer follows the pointer. Strong focus
  // lets the arrow and zoom keys reach the view.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

void PlotChartView::zoomAround(QPointF at, double factor, bool across, bool upDown) {
  const QRectF area = chart()->plotArea();
  // With no plot area nothing zooms and onUserView is not called.
  if (area.isEmpty()) return;
  QRectF r = area;
  if (across) {
    // This keeps `at` at the same fraction of the range. Left 100, width 400, at 300 and factor
    // 0.8 give left 140 and width 320: 200/400 = 160/320.
    r.setLeft(at.x() - (at.x() - area.left()) * factor);
    r.setWidth(area.width() * factor);
  }
  if (upDown) {
    r.setTop(at.y() - (at.y() - area.top()) * factor);
    r.setHeight(area.height() * factor);
  }
  // A rectangle larger than the plot area, from a factor above 1, zooms out.
  chart()->zoomIn(r);
  userView();
}

void PlotChartView::userView() {
  if (onUserView) onUserView();
}

void PlotChartView::wheelEvent(QWheelEvent* e) {
  const int delta = e->angleDelta().y() != 0 ? e->angleDelta().y() : e->angleDelta().x();
  if (delta == 0) return;
  // A notch is 120; touch pads send less at a time.
  const double factor = std::pow(kZoomStep, delta / 120.0);
  const QPointF at = chart()->mapFromScene(mapToScene(e->position().toPoint()));
  const bool onlyAcross = e->modifiers() & Qt::ControlModifier;
  const bool onlyUpDown = e->modifiers() & Qt::ShiftModifier;
  // Ctrl clears the up-and-down zoom and Shift clears the across zoom.
  zoomAround(at, factor, !onlyUpDown, !onlyAcross);
  e->accept();
}

void PlotChartView::mousePressEvent(QMouseEvent* e) {
  // The right button drags the view rather than zooming out as the chart would.
  if (e->button() == Qt::RightButton) {
    // The base class never sees a right press.
    panning_ = true;
    last_ = e->position();
    setCursor(Qt::ClosedHandCursor);
    e->accept();
    return;
  }
  banding_ = e->button() == Qt::LeftButton;
  last_ = e->position();
  QChartView::mousePressEvent(e);
}

void PlotChartView::mouseMoveEvent(QMouseEvent* e) {
  if (panning_) {
    const QPointF d = e->position() - last_;
    last_ = e->position();
    // The signs make the plot follow the pointer, because screen y grows downward while the chart
    // scrolls up for a positive y.
    chart()->scroll(-d.x(), d.y());
    userView();
    e->accept();
  } else {
    QChartView::mouseMoveEvent(e);
  }
  // This runs on every move, panning or not.
  if (onPointer) {
    const QPointF at = chart()->mapFromScene(mapToScene(e->position().toPoint()));
    if (chart()->plotArea().contains(at)) {
      const QPointF value = chart()->mapToValue(at);
      onPointer(&value);
    } else {
      onPointer(nullptr);
    }
  }
}

void PlotChartView::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) {
    panning_ = false;
    unsetCursor();
    e->accept();
    return;
  }
  // The rectangle drawn is zoomed into; a click without one changes nothing.
  const bool banded =
      banding_ && e->button() == Qt::LeftButton && (e->position() - last_).manhattanLength() > 3;
  banding_ = false;
  QChartView::mouseReleaseEvent(e);
  // This runs after the base class has done the rubber band zoom.
  if (banded) userView();
}

void PlotChartView::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && onReset) {
    onReset();
    e->accept();
    return;
  }
  QChartView::mouseDoubleClickEvent(e);
}

void PlotChartView::keyPressEvent(QKeyEvent* e) {
  const QRectF area = chart()->plotArea();
  switch (e->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      zoomAround(area.center(), kZoomStep);
      break;
    case Qt::Key_Minus:
      // Dividing by 0.8 gives 1.25, which undoes one + step.
      zoomAround(area.center(), 1 / kZoomStep);
      break;
    case Qt::Key_Left:
      // Each arrow key moves a tenth of the plot area.
      chart()->scroll(-area.width() * kMoveStep, 0);
      userView();
      break;
    case Qt::Key_Right:
      chart()->scroll(area.width() * kMoveStep, 0);
      userView();
      break;
    case Qt::Key_Up:
      chart()->scroll(0, area.height() * kMoveStep);
      userView();
      break;
    case Qt::Key_Down:
      chart()->scroll(0, -area.height() * kMoveStep);
      userView();
      break;
    case Qt::Key_Home:
      if (onReset) onReset();
      break;
    default:
      // Other keys go to the base class and are not accepted here.
      QChartView::keyPressEvent(e);
      return;
  }
  e->accept();
}

void PlotChartView::leaveEvent(QEvent* e) {
  if (onPointer) onPointer(nullptr);
  QChartView::leaveEvent(e);
}

}  // namespace ui
