#include "ui/plot_window.h"

#include <QBoxLayout>
#include <QBuffer>
#include <QChart>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <set>
#include <stdexcept>

#include "core/failure.h"
#include "core/numtext.h"
#include "core/tr.h"
#include "ui/form.h"
#include "ui/placement.h"
#include "ui/plot_chart.h"
#include "ui/record.h"
#include "ui/save_file.h"

namespace ui {

namespace {

// A text the plot window shows, in the language chosen.
QString inPlot(const char* text) {
  return QString::fromStdString(core::translate("Plot", text));
}

using Part = TranslatedTexts::Part;

QString qs(const std::string& s) {
  return QString::fromStdString(s);
}

// The colour of a quantity, by its place among those chosen; runs differ by their lines.
QColor colourOf(std::size_t i) {
  static const QColor kColours[] = {{31, 119, 180}, {214, 39, 40}, {44, 160, 44},   {148, 103, 189},
                                    {255, 127, 14}, {140, 86, 75}, {227, 119, 194}, {23, 190, 207}};
  return kColours[i % std::size(kColours)];
}

Qt::PenStyle lineOf(int run) {
  static const Qt::PenStyle kLines[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                        Qt::DashDotDotLine};
  return kLines[(run - 1) % std::size(kLines)];
}

// A box's text as the number it shows; not a number (an empty box, a word) when it shows none.
double shownValue(const ResultBox& box) {
  const std::string text = box.text();
  if (text.empty()) return std::nan("");
  // What a run writes ("-1,23456789012345E-05") read at once; the rare rest (blanks, a value
  // beyond the range of a real, a word) as the boxes read any text.
  char normal[32];
  if (text.size() < sizeof normal) {
    std::size_t n = 0;
    for (char c : text) normal[n++] = c == ',' ? '.' : c;
    double v = 0;
    const auto [end, error] = std::from_chars(normal, normal + n, v);
    if (error == std::errc() && end == normal + n && text.front() != '+') return v;
  }
  try {
    return core::parseNumber(text);
  } catch (const core::Failure&) {
    return std::nan("");
  }
}

// The processor time this thread has used: what showing the plot costs a run is measured in it,
// which a busy machine does not stretch as it stretches the time on the clock.
std::chrono::nanoseconds cpuTime() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// A run shows its plot again once it has computed for this many times what showing it cost the
// last time (the chart brought up to date, laid out and painted, and whatever the other windows
// did in between). What cannot be measured apart (the other windows shown more often as the run
// takes longer, the screen composed) costs as much again; plot_bench measures what a plot of
// three curves adds to a run.
constexpr int kShowSpacing = 29;

// The choices beside the chart, and the chart's least size: the chart takes the rest of the
// window, and where the window is too narrow for both side by side, the choices stand above it
// with a few lines of their list.
constexpr int kChoiceWidth = 300;
constexpr int kChartBeside = 420;
constexpr QSize kLeastChart(250, 220);
constexpr int kListLinesAbove = 8;
// The highest the window opens.
constexpr int kHeight = 600;

// A step of 1, 2 or 5 times a power of ten that puts some five to ten ticks on the axis.
double tickStep(double span) {
  const double rough = span / 6, power = std::pow(10.0, std::floor(std::log10(rough)));
  const double r = rough / power;
  return (r < 1.5 ? 1 : r < 3 ? 2 : r < 7 ? 5 : 10) * power;
}

// Ticks on round values (0 among them when it is in view), with as many digits as tell them
// apart, however far the axis is zoomed in.
void roundTicks(QValueAxis& axis) {
  const double span = axis.max() - axis.min();
  if (!(span > 0) || !std::isfinite(span)) return;
  const double step = tickStep(span);
  if (!(step > 0) || !std::isfinite(step)) return;
  // The interval before the kind of ticks: dynamic ticks at the default interval of 0 would
  // never end.
  axis.setTickInterval(step);
  axis.setTickAnchor(std::floor(axis.min() / step) * step);
  axis.setTickType(QValueAxis::TicksDynamic);
  const double size = std::max(std::abs(axis.min()), std::abs(axis.max()));
  if (size < 1e6 && step >= 1e-4) {
    // Plain decimals ("0,05", "600") as far as they go.
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
    axis.setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
  } else {
    const int digits = static_cast<int>(std::ceil(std::log10(size / step))) + 1;
    axis.setLabelFormat(QStringLiteral("%.%1g").arg(std::clamp(digits, 1, 15)));
  }
}

std::string lowerEnding(const std::string& path) {
  const auto dot = path.rfind('.');
  if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return {};
  std::string ending = path.substr(dot + 1);
  for (char& c : ending) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ending;
}

// Whole or not at all: a failed save leaves the file that was there before.
bool writeFile(const std::string& path, const QByteArray& bytes) {
  return saveWhole(path, [&bytes](QIODevice& d) { return d.write(bytes) == bytes.size(); });
}

}  // namespace

// --- Making and closing ----------------------------------------------------------------------

PlotWindow& PlotWindow::open(Form& form) {
  core::FpFlagsKeeper keep;
  PlotWindow* plot = form.plot_;
  const bool fresh = plot == nullptr;
  if (fresh) plot = new PlotWindow(form);
  if (form.app.showWindows) {
    if (fresh) plot->placeOverOwnWindow();
    plot->show();
    plot->raise();
    plot->activateWindow();
  }
  return *plot;
}

PlotWindow::PlotWindow(Form& form) : QWidget(&form, Qt::Window), form_(form) {
  form_.plot_ = this;
  setWindowTitle(inPlot(VTR_NOOP("Plot", "Vornel1    График окна %1")).arg(qs(form.name())));
  build();
  choose({});
}

PlotWindow::~PlotWindow() {
  form_.app.forgetDisplay(*this);
  if (form_.plot_ == this) form_.plot_ = nullptr;
}

void PlotWindow::closeEvent(QCloseEvent* e) {
  // Closing the plot ends it: the window goes as soon as no handler of its own window runs.
  e->accept();
  form_.app.forgetDisplay(*this);
  form_.plot_ = nullptr;
  deleteLater();
}

void PlotWindow::build() {
  auto* choice = new QWidget(this);
  choice_ = choice;
  auto* side = new QVBoxLayout(choice);
  side->setContentsMargins(0, 0, 0, 0);

  auto* verticalCaption = new QLabel(choice);
  texts_.keep(verticalCaption, Part::Text, "Plot", VTR_NOOP("Plot", "По вертикали:"));
  verticalList_ = new QListWidget(choice);
  const char* const verticalTip =
      VTR_NOOP("Plot",
               "Величины, откладываемые по вертикали: отметьте одну или несколько. Новая величина "
               "рисуется с ближайшего цикла вывода, снятая отметка убирает ее кривые.");
  texts_.keep(verticalList_, Part::ToolTip, "Plot", verticalTip);
  verticalCaption->setBuddy(verticalList_);
  texts_.keep(verticalCaption, Part::ToolTip, "Plot", verticalTip);
  for (const Control* c : form_.controls()) {
    const auto* box = dynamic_cast<const ResultBox*>(c);
    if (box == nullptr) continue;
    auto* item = new QListWidgetItem(verticalList_);
    item->setData(Qt::UserRole, qs(box->name()));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }

  auto* horizontalCaption = new QLabel(choice);
  texts_.keep(horizontalCaption, Part::Text, "Plot", VTR_NOOP("Plot", "По горизонтали:"));
  horizontalList_ = new QComboBox(choice);
  const char* const horizontalTip =
      VTR_NOOP("Plot",
               "Величина, откладываемая по горизонтали: время T или любой результат окна. Другая "
               "величина по горизонтали очищает график.");
  texts_.keep(horizontalList_, Part::ToolTip, "Plot", horizontalTip);
  horizontalCaption->setBuddy(horizontalList_);
  texts_.keep(horizontalCaption, Part::ToolTip, "Plot", horizontalTip);
  horizontalList_->addItem(QString(), QString());
  for (const Control* c : form_.controls()) {
    if (dynamic_cast<const ResultBox*>(c) != nullptr)
      horizontalList_->addItem(QString(), qs(c->name()));
  }

  autoscale_ = new QCheckBox(choice);
  autoscale_->setChecked(true);
  texts_.keep(autoscale_, Part::Text, "Plot", VTR_NOOP("Plot", "Автомасштаб"));
  texts_.keep(autoscale_, Part::ToolTip, "Plot",
              VTR_NOOP("Plot",
                       "Оси следуют за кривыми, пока идет опыт. Снимается само, когда вы меняете "
                       "масштаб или сдвигаете график."));
  auto* reset = new QPushButton(choice);
  texts_.keep(reset, Part::Text, "Plot", VTR_NOOP("Plot", "Сбросить масштаб"));
  texts_.keep(reset, Part::ToolTip, "Plot",
              VTR_NOOP("Plot",
                       "Показать все кривые целиком и снова следовать за ними (клавиша Home, "
                       "двойной щелчок по графику)"));
  auto* clear = new QPushButton(choice);
  texts_.keep(clear, Part::Text, "Plot", VTR_NOOP("Plot", "Очистить график"));
  texts_.keep(clear, Part::ToolTip, "Plot",
              VTR_NOOP("Plot", "Убрать все кривые; следующий цикл вывода начнет их заново"));
  auto* save = new QPushButton(choice);
  texts_.keep(save, Part::Text, "Plot", VTR_NOOP("Plot", "Сохранить график…"));
  texts_.keep(save, Part::ToolTip, "Plot",
              VTR_NOOP("Plot",
                       "Записать график в файл: рисунок PNG или SVG либо точки кривых в "
                       "таблицу CSV, по окончанию имени файла"));

  side->addWidget(verticalCaption);
  side->addWidget(verticalList_, 1);
  side->addWidget(horizontalCaption);
  side->addWidget(horizontalList_);
  side->addWidget(autoscale_);
  side->addWidget(reset);
  side->addWidget(clear);
  side->addWidget(save);

  chart_ = new QChart;
  chart_->setLocalizeNumbers(true);
  // Numbers as the windows write them: a decimal comma, no blanks between thousands.
  QLocale numbers(QLocale::Russian, QLocale::Russia);
  numbers.setNumberOptions(QLocale::OmitGroupSeparator);
  chart_->setLocale(numbers);
  chart_->legend()->setAlignment(Qt::AlignBottom);
  chart_->setMargins(QMargins(4, 4, 4, 4));
  ax_ = new QValueAxis;
  ay_ = new QValueAxis;
  chart_->addAxis(ax_, Qt::AlignBottom);
  chart_->addAxis(ay_, Qt::AlignLeft);
  view_ = new PlotChartView(chart_, this);
  texts_.keep(
      view_, Part::ToolTip, "Plot",
      VTR_NOOP("Plot",
               "Колесо мыши — увеличить или уменьшить (с Ctrl — только по горизонтали, с Shift — "
               "только по вертикали); левая кнопка — обвести область и увеличить ее; правая "
               "кнопка — сдвинуть график; клавиши + и −, стрелки; Home или двойной щелчок — весь "
               "график"));
  view_->setMinimumSize(kLeastChart);
  pointer_ = new QLabel(this);
  texts_.keep(pointer_, Part::ToolTip, "Plot", VTR_NOOP("Plot", "Значения под указателем мыши"));

  auto* plotSide = new QVBoxLayout;
  plotSide->addWidget(view_, 1);
  plotSide->addWidget(pointer_);
  all_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
  all_->addWidget(choice);
  all_->addLayout(plotSide, 1);
  resize(980, 600);
  reflow();

  QObject::connect(verticalList_, &QListWidget::itemChanged, this,
                   [this] { form_.handle([this] { chooseFromControls(); }); });
  QObject::connect(horizontalList_, &QComboBox::currentIndexChanged, this,
                   [this] { form_.handle([this] { chooseFromControls(); }); });
  QObject::connect(autoscale_, &QCheckBox::toggled, this, [this](bool on) {
    if (on) form_.handle([this] { fit(); });
  });
  QObject::connect(reset, &QPushButton::clicked, this,
                   [this] { form_.handle([this] { resetView(); }); });
  QObject::connect(clear, &QPushButton::clicked, this,
                   [this] { form_.handle([this] { this->clear(); }); });
  QObject::connect(save, &QPushButton::clicked, this,
                   [this] { form_.handle([this] { saveAs(); }); });
  // Each axis its own ticks: the other one may be about to get a range of another size.
  QObject::connect(ax_, &QValueAxis::rangeChanged, this, [this] { viewChanged(*ax_); });
  QObject::connect(ay_, &QValueAxis::rangeChanged, this, [this] { viewChanged(*ay_); });
  QObject::connect(chart_, &QChart::plotAreaChanged, this, [this] {
    if (!refreshing_) showPoints();
  });
  view_->onReset = [this] { form_.handle([this] { resetView(); }); };
  // The user zoomed or moved the plot: it stays where it was put.
  view_->onUserView = [this] {
    const QSignalBlocker block(autoscale_);
    autoscale_->setChecked(false);
  };
  view_->onPointer = [this](const QPointF* v) {
    if (v == nullptr) {
      pointer_->clear();
      return;
    }
    const QLocale& locale = chart_->locale();
    pointer_->setText(inPlot(VTR_NOOP("Plot", "%1 = %2    по вертикали: %3"))
                          .arg(qs(quantity(model_.horizontal()).caption))
                          .arg(locale.toString(v->x(), 'g', 8))
                          .arg(locale.toString(v->y(), 'g', 8)));
  };
  refreshCaptions();
}

// --- What is plotted --------------------------------------------------------------------------

PlotQuantity PlotWindow::quantity(const std::string& name) const {
  if (name.empty() || name == "T") return timeQuantity();
  const auto* box = dynamic_cast<const ResultBox*>(form_.find(name));
  return box != nullptr ? quantityOf(form_, *box) : PlotQuantity{name, name, {}, {}};
}

void PlotWindow::choose(const std::vector<std::string>& vertical, const std::string& horizontal) {
  auto boxOf = [this](const std::string& name) {
    const auto* box = dynamic_cast<const ResultBox*>(form_.find(name));
    if (box == nullptr) {
      throw std::invalid_argument("window " + form_.name() + " has no result box " + name);
    }
    return box;
  };
  std::vector<const ResultBox*> boxes;
  for (const std::string& name : vertical) boxes.push_back(boxOf(name));
  const ResultBox* across = horizontal.empty() ? nullptr : boxOf(horizontal);

  model_.choose(vertical, horizontal.empty() ? "T" : horizontal);
  vertical_.clear();
  for (const std::string& name : model_.vertical()) vertical_.push_back(boxOf(name));
  horizontal_ = across;
  values_.assign(vertical_.size(), 0);
  showChoice();
  refresh();
}

void PlotWindow::showChoice() {
  const QSignalBlocker blockList(verticalList_), blockCombo(horizontalList_);
  for (int i = 0; i < verticalList_->count(); ++i) {
    QListWidgetItem* item = verticalList_->item(i);
    const std::string name = item->data(Qt::UserRole).toString().toStdString();
    const bool on = std::find(model_.vertical().begin(), model_.vertical().end(), name) !=
                    model_.vertical().end();
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }
  const QString across = horizontal_ == nullptr ? QString() : qs(horizontal_->name());
  horizontalList_->setCurrentIndex(std::max(0, horizontalList_->findData(across)));
}

void PlotWindow::chooseFromControls() {
  std::vector<std::string> vertical;
  for (int i = 0; i < verticalList_->count(); ++i) {
    QListWidgetItem* item = verticalList_->item(i);
    if (item->checkState() == Qt::Checked) {
      vertical.push_back(item->data(Qt::UserRole).toString().toStdString());
    }
  }
  // In the order the user checked them would be a surprise in the legend: the window's order.
  choose(vertical, horizontalList_->currentData().toString().toStdString());
}

void PlotWindow::outputCycle(double T) {
  if (vertical_.empty() || form_.isClosed()) return;
  // Reading the boxes back must leave the run's floating-point flags as they were.
  core::FpFlagsKeeper keep;
  const double x = horizontal_ == nullptr ? T : shownValue(*horizontal_);
  for (std::size_t i = 0; i < vertical_.size(); ++i) values_[i] = shownValue(*vertical_[i]);
  model_.add(T, x, values_);
  if (form_.app.deferringDisplay()) {
    form_.app.deferDisplay(*this);
  } else {
    showNow();
  }
}

void PlotWindow::clear() {
  model_.clear();
  refresh();
}

// --- The chart --------------------------------------------------------------------------------

void PlotWindow::showNow() {
  // A plot nobody sees is brought up to date when it is shown or saved.
  if (!isVisible()) return;
  // While a run computes, the plot waits its turn; the next output cycle asks again, and the
  // end of the run shows it whatever the time.
  const bool running = form_.app.deferringDisplay();
  const std::chrono::nanoseconds now = cpuTime();
  if (running && nextShow_ && now < *nextShow_) return;
  showStart_ = now;
  refresh(running);
  // Until the window has been painted, what the chart took so far and what the painting took
  // the last time.
  nextShow_ = cpuTime() + kShowSpacing * (cpuTime() - now + paintCost_);
  painting_ = true;
}

void PlotWindow::retranslate() {
  core::FpFlagsKeeper keep;
  setWindowTitle(inPlot(VTR_NOOP("Plot", "Vornel1    График окна %1")).arg(qs(form_.name())));
  texts_.apply();
  // The names of the quantities are the captions of their window, which has just followed the
  // language too.
  refreshCaptions();
  refresh();
}

bool PlotWindow::event(QEvent* e) {
  const bool done = QWidget::event(e);
  if (e->type() == QEvent::LanguageChange) retranslate();
  // The window has been painted (the chart laid out anew on the way): showing the plot cost
  // the whole time since it was brought up to date, the other windows' events in between too.
  if (e->type() == QEvent::UpdateRequest && painting_) {
    painting_ = false;
    const std::chrono::nanoseconds now = cpuTime();
    paintCost_ = now - showStart_;
    nextShow_ = now + kShowSpacing * paintCost_;
  }
  return done;
}

void PlotWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  reflow();
}

void PlotWindow::reflow() {
  const QMargins m = all_->contentsMargins();
  const bool beside =
      width() >= kChoiceWidth + all_->spacing() + kChartBeside + m.left() + m.right();
  const auto direction = beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
  if (all_->direction() == direction && choice_->maximumWidth() != QWIDGETSIZE_MAX) return;
  all_->setDirection(direction);
  // Above the chart the choices take the window's width and a few lines of the list.
  choice_->setMaximumWidth(beside ? kChoiceWidth : QWIDGETSIZE_MAX);
  verticalList_->setMaximumHeight(beside ? QWIDGETSIZE_MAX
                                         : kListLinesAbove * verticalList_->fontMetrics().height());
}

void PlotWindow::placeOverOwnWindow() {
  const QScreen* screen = form_.screen();
  if (screen == nullptr || !form_.isVisible()) return;
  // The own window's frame, title bar and borders included: as the window system drew it, or
  // as allowed for where it draws none.
  const QRect inner = form_.geometry(), outer = form_.app.outerFrame(form_);
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                       outer.right() - inner.right(), outer.bottom() - inner.bottom());
  // Laid out for that width first: the choices above the chart where it is narrow.
  resize(inner.width(), height());
  reflow();
  const QSize least = minimumSizeHint();
  const QSize size(std::max(least.width(), inner.width()),
                   std::max(least.height(), std::min(kHeight, inner.height())));
  resize(size);
  const QPoint framePos =
      keepOnScreen(screen->availableGeometry(), outer.topLeft(), size.grownBy(frame));
  // A window is moved by its frame's corner; where no frame is drawn, by its own.
  const bool drawn = form_.frameGeometry() != form_.geometry();
  move(drawn ? framePos : framePos + QPoint(frame.left(), frame.top()));
}

void PlotWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  refresh();
}

void PlotWindow::refreshCaptions() {
  // A law of the potentials window renames some of its boxes; the choices follow.
  for (int i = 0; i < verticalList_->count(); ++i) {
    QListWidgetItem* item = verticalList_->item(i);
    const PlotQuantity q = quantity(item->data(Qt::UserRole).toString().toStdString());
    const QString text = QStringLiteral("%1 (%2)").arg(qs(q.title()), qs(q.name));
    if (item->text() != text) {
      const QSignalBlocker block(verticalList_);
      item->setText(text);
      item->setToolTip(q.tip.empty() ? qs(q.title()) : qs(q.tip));
    }
  }
  for (int i = 0; i < horizontalList_->count(); ++i) {
    const PlotQuantity q = quantity(horizontalList_->itemData(i).toString().toStdString());
    const QString text = i == 0 ? inPlot(VTR_NOOP("Plot", "T — время модели, с"))
                                : QStringLiteral("%1 (%2)").arg(qs(q.title()), qs(q.name));
    if (horizontalList_->itemText(i) != text) {
      const QSignalBlocker block(horizontalList_);
      horizontalList_->setItemText(i, text);
      horizontalList_->setItemData(i, q.tip.empty() ? qs(q.title()) : qs(q.tip), Qt::ToolTipRole);
    }
  }
}

void PlotWindow::refresh(bool running) {
  core::FpFlagsKeeper keep;
  refreshing_ = true;
  refreshCaptions();
  const auto& runs = model_.runs();
  std::set<std::pair<int, std::string>> present;
  for (const core::PlotModel::Run& run : runs) {
    for (const core::PlotModel::Curve& curve : run.curves) {
      const auto key = std::make_pair(run.number, curve.quantity);
      present.insert(key);
      Shown& shown = shown_[key];
      if (shown.series == nullptr) {
        shown.series = new QLineSeries;
        chart_->addSeries(shown.series);
        shown.series->attachAxis(ax_);
        shown.series->attachAxis(ay_);
        const auto place =
            std::find(model_.vertical().begin(), model_.vertical().end(), curve.quantity) -
            model_.vertical().begin();
        QPen pen(colourOf(static_cast<std::size_t>(place)), 1.5, lineOf(run.number));
        shown.series->setPen(pen);
        shown.revision = curve.series.revision() + 1;
      }
      QString name = qs(quantity(curve.quantity).caption);
      if (runs.size() > 1)
        name = inPlot(VTR_NOOP("Plot", "%1, прогон %2")).arg(name).arg(run.number);
      if (shown.series->name() != name) shown.series->setName(name);
    }
  }
  for (auto it = shown_.begin(); it != shown_.end();) {
    if (present.count(it->first) != 0) {
      ++it;
      continue;
    }
    chart_->removeSeries(it->second.series);
    delete it->second.series;
    it = shown_.erase(it);
  }

  ax_->setTitleText(qs(quantity(model_.horizontal()).title()));
  std::vector<PlotQuantity> up;
  for (const std::string& name : model_.vertical()) up.push_back(quantity(name));
  ay_->setTitleText(qs(axisTitle(up)));
  chart_->legend()->setVisible(!shown_.empty());
  if (autoscale()) fit(running);
  showPoints();
  refreshing_ = false;
}

void PlotWindow::showPoints() {
  core::FpFlagsKeeper keep;
  // As many points as the pixels of the plot area can show; all of them again when the view
  // has changed, only those of the curves that grew otherwise.
  const QRectF area = chart_->plotArea();
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = area.width() >= 10 && area.height() >= 10
                           ? QSize(qRound(area.width() * ratio), qRound(area.height() * ratio))
                           : QSize(1000, 600);
  core::PlotBounds view;
  view.add(core::PlotPoint{ax_->min(), ay_->min()});
  view.add(core::PlotPoint{ax_->max(), ay_->max()});
  const bool moved = pixels != shownPixels_ || view.xMin != shownView_.xMin ||
                     view.xMax != shownView_.xMax || view.yMin != shownView_.yMin ||
                     view.yMax != shownView_.yMax;
  for (const core::PlotModel::Run& run : model_.runs()) {
    for (const core::PlotModel::Curve& curve : run.curves) {
      const auto it = shown_.find({run.number, curve.quantity});
      if (it == shown_.end()) continue;
      Shown& shown = it->second;
      if (!moved && shown.revision == curve.series.revision()) continue;
      const std::vector<core::PlotPoint> points = core::screenPoints(
          curve.series.points(), curve.series.monotone(), view, pixels.width(), pixels.height());
      QList<QPointF> list;
      list.reserve(static_cast<qsizetype>(points.size()));
      for (const core::PlotPoint& p : points) list.append(QPointF(p.x, p.y));
      // The whole curve at once: one change for the chart rather than one per point.
      shown.series->replace(list);
      shown.revision = curve.series.revision();
    }
  }
  shownView_ = view;
  shownPixels_ = pixels;
}

void PlotWindow::viewChanged(QValueAxis& axis) {
  roundTicks(axis);
  // Zoomed or moved by the user: the curves in the detail the new view can show.
  if (!refreshing_) showPoints();
}

bool PlotWindow::autoscale() const {
  return autoscale_->isChecked();
}

void PlotWindow::resetView() {
  autoscale_->setChecked(true);
  fit();
}

void PlotWindow::fit(bool running) {
  const core::PlotBounds b = model_.bounds();
  auto range = [](double lo, double hi) {
    // A quantity that stays put (to the last digits it is shown with) gets a narrow band
    // around it rather than an axis that magnifies the rounding.
    const double size = std::max(std::abs(lo), std::abs(hi));
    const double least = size > 0 ? size * 1e-12 : 1.0;
    const double pad = hi - lo < least ? least : (hi - lo) * 0.03;
    // A quantity that never changes sign keeps the axis on its side of zero (the time).
    return std::make_pair(lo >= 0 ? std::max(0.0, lo - pad) : lo - pad,
                          hi <= 0 ? std::min(0.0, hi + pad) : hi + pad);
  };
  std::pair<double, double> x{0, 1}, y{0, 1};
  if (!b.empty) {
    x = range(b.xMin, b.xMax);
    y = range(b.yMin, b.yMax);
  }
  auto place = [running](QValueAxis& axis, std::pair<double, double> want) {
    const double now = axis.max() - axis.min(), need = want.second - want.first;
    if (running && axis.min() <= want.first && want.second <= axis.max() && now <= 2 * need) {
      return;  // still room, and not so much that the curves look lost in it
    }
    if (running) {
      // A fifth more on the side the curves grow to, so the axis changes now and then
      // rather than at every frame.
      if (want.second > axis.max()) want.second += need / 5;
      if (want.first < axis.min()) want.first -= need / 5;
    }
    // Ticks at the interval of the old range could be billions on the new one: a fixed
    // number of them while the range changes, round ones again once it has.
    axis.setTickType(QValueAxis::TicksFixed);
    axis.setRange(want.first, want.second);
    roundTicks(axis);
  };
  place(*ax_, x);
  place(*ay_, y);
}

// --- Saving -------------------------------------------------------------------------------------

std::string PlotWindow::csv() const {
  auto headOf = [this](const std::string& name) {
    const auto* box = dynamic_cast<const ResultBox*>(form_.find(name));
    return box != nullptr ? resultHead(*box) : name;
  };
  const std::string across = headOf(model_.horizontal());
  std::vector<const core::PlotSeries*> curves;
  std::string text;
  for (const core::PlotModel::Run& run : model_.runs()) {
    const std::string number = " [" + std::to_string(run.number) + "]";
    for (const core::PlotModel::Curve& curve : run.curves) {
      text += (text.empty() ? "" : ",") + csvField(across + number) + "," +
              csvField(headOf(curve.quantity) + number);
      curves.push_back(&curve.series);
    }
  }
  text += '\n';
  std::size_t rows = 0;
  for (const core::PlotSeries* s : curves) rows = std::max(rows, s->points().size());
  for (std::size_t r = 0; r < rows; ++r) {
    std::string line;
    for (std::size_t c = 0; c < curves.size(); ++c) {
      if (c > 0) line += ',';
      const auto& points = curves[c]->points();
      if (r < points.size())
        line += realField(points[r].x) + "," + realField(points[r].y);
      else
        line += ',';
    }
    text += line + '\n';
  }
  return text;
}

std::optional<std::string> PlotWindow::saveTo(const std::string& path) {
  core::FpFlagsKeeper keep;
  const std::string ending = lowerEnding(path);
  if (ending != "png" && ending != "svg" && ending != "csv") {
    return inPlot(VTR_NOOP("Plot", "График сохраняется в файл .png, .svg или .csv, а не в «%1»"))
        .arg(qs(path))
        .toStdString();
  }
  const std::string failed =
      inPlot(VTR_NOOP("Plot", "Не удалось записать файл %1")).arg(qs(path)).toStdString();
  if (ending == "csv") {
    const std::string text = csv();
    return writeFile(path, QByteArray::fromStdString(text)) ? std::nullopt : std::optional(failed);
  }

  // The picture as the window shows it; a plot that is not shown, at the size it opens with.
  // The chart is drawn from its scene, which needs no window on the screen.
  if (!view_->isVisible()) {
    view_->resize(view_->size().expandedTo(QSize(640, 420)));
    chart_->resize(QSizeF(view_->size()));
  }
  refresh();
  // The chart lays itself out at the next turn of the event loop; the picture is taken now.
  if (QGraphicsLayout* layout = chart_->layout()) layout->activate();
  const QRectF area = chart_->geometry();
  const QSize size = area.size().toSize();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (ending == "svg") {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(windowTitle());
    svg.setDescription(inPlot(VTR_NOOP("Plot", "Построено программой Vornel1")));
    QPainter painter(&svg);
    chart_->scene()->render(&painter, QRectF(QPointF(0, 0), area.size()), area);
  } else {
    const qreal ratio = devicePixelRatioF();
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      chart_->scene()->render(&painter, QRectF(QPointF(0, 0), area.size()), area);
    }
    if (!image.save(&buffer, "PNG")) return failed;
  }
  return writeFile(path, bytes) ? std::nullopt : std::optional(failed);
}

void PlotWindow::saveAs() {
  const std::string path = form_.app.dialogs.chooseFile(
      {FileRequest::Use::Save,
       inPlot(VTR_NOOP("Plot", "Сохранить график окна %1")).arg(qs(form_.name())).toStdString(),
       inPlot(
           VTR_NOOP("Plot", "Рисунок PNG (*.png);;Рисунок SVG (*.svg);;Точки кривых CSV (*.csv)"))
           .toStdString(),
       form_.name() + inPlot(VTR_NOOP("Plot", "-график.png")).toStdString(), "png"});
  if (path.empty()) return;
  if (const auto failure = saveTo(path)) form_.app.message({*failure, "Vornel1"});
}

}  // namespace ui
