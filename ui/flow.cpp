/*
 * A QLayout that places widgets at grid cells with spans, but folds runs of columns ("bands")
 * under one another when the width is short instead of squeezing them. measures() caches cell
 * widths, column widths and the columns where a band may start, refusing cuts that would part a
 * caption or unit from its box. bandsFor picks the fewest bands the width needs and then the
 * narrowest width that keeps that count. widthsIn shrinks or widens each band's columns, and
 * arrange sizes rows and places cells band by band. When the grid is a single column of widgets
 * that have their own layouts, the cells are stacked as blocks into up to kMaxBlockColumns columns
 * instead. Heights per width are memoised, and forget drops both caches whenever items change.
 */
#include "ui/flow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <QWidgetItem>
#include <algorithm>
#include <limits>

namespace ui {

namespace {

// Between the columns and between the rows of a grid, between bands folded under each other,
// and between columns of blocks.
constexpr int kColumnGap = 6;
constexpr int kRowGap = 4;
// Also the vertical gap between blocks stacked in one block column.
constexpr int kBandGap = 10;
constexpr int kBlockGap = 12;

// Items with height-for-width are measured at the given width; others give their hinted height.
int heightAt(const QLayoutItem* item, int width) {
  return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
}

template <class T>
bool is(const QLayoutItem* item) {
  // False for items without a widget, such as spacers, so they never count as captions or boxes.
  return qobject_cast<T*>(item->widget()) != nullptr;
}

}  // namespace

FoldGrid::FoldGrid(QWidget* parent) : QLayout(parent) {}

int FoldGrid::columnGap() const {
  // A spacing set on the layout replaces both defaults at once; a negative spacing means none was
  // set.
  return spacing() >= 0 ? spacing() : kColumnGap;
}

int FoldGrid::rowGap() const {
  return spacing() >= 0 ? spacing() : kRowGap;
}

FoldGrid::~FoldGrid() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void FoldGrid::addWidget(QWidget* w, int row, int col, int rowSpan, int colSpan) {
  addChildWidget(w);
  // Spans below 1 are raised to 1 so every cell covers at least one row and column.
  cells_.push_back({new QWidgetItemV2(w), row, col, std::max(1, rowSpan), std::max(1, colSpan)});
  invalidate();
}

void FoldGrid::addItem(QLayoutItem* item) {
  // Widgets come in through addWidget with their cells; an item without one takes a row of
  // its own under the others.
  int rows = 0;
  // rows ends one past the lowest row used: cells in rows 0 to 2 put a new item at row 3, column
  // 0.
  for (const Cell& c : cells_) rows = std::max(rows, c.row + c.rowSpan);
  cells_.push_back({item, rows, 0, 1, 1});
  forget();
}

QLayoutItem* FoldGrid::itemAt(int index) const {
  // Returning nullptr out of range is what QLayout's item iteration uses to stop.
  return index >= 0 && index < static_cast<int>(cells_.size()) ? cells_[index].item : nullptr;
}

QLayoutItem* FoldGrid::takeAt(int index) {
  if (index < 0 || index >= static_cast<int>(cells_.size())) return nullptr;
  QLayoutItem* item = cells_[index].item;
  cells_.erase(cells_.begin() + index);
  // The cached per-cell measures are indexed by position in cells_, so an erase makes them stale.
  forget();
  return item;
}

int FoldGrid::count() const {
  return static_cast<int>(cells_.size());
}

int FoldGrid::columnCount() const {
  int n = 0;
  // One past the rightmost column any cell covers, hidden cells included.
  for (const Cell& c : cells_) n = std::max(n, c.col + c.colSpan);
  return n;
}

// Column widths from the cells' widths: a cell of one column sets its column's, a cell across
// several widens them evenly by what they lack together.
std::vector<int> FoldGrid::columnWidths(bool natural) const {
  const std::vector<int>& own = natural ? measures_.cellNatural : measures_.cellLeast;
  // The index comes from the cell's address in cells_, so measures must be rebuilt whenever cells_
  // changes.
  auto measure = [&](const Cell& c) { return own[&c - cells_.data()]; };
  std::vector<int> w(columnCount(), 0);
  for (const Cell& c : cells_) {
    // Hidden items add nothing, so a column holding only hidden cells stays 0 wide and later takes
    // no gap.
    if (c.colSpan == 1 && !c.item->isEmpty()) w[c.col] = std::max(w[c.col], measure(c));
  }
  for (const Cell& c : cells_) {
    if (c.colSpan == 1 || c.item->isEmpty()) continue;
    int have = 0, shown = 0;
    for (int k = c.col; k < c.col + c.colSpan; ++k) {
      have += w[k];
      shown += w[k] > 0 ? 1 : 0;
    }
    // Gaps count only between shown columns, matching bandWidth.
    have += std::max(0, shown - 1) * columnGap();
    const int want = measure(c);
    for (int k = 0; k < c.colSpan && want > have; ++k) {
      // The shortfall is spread with the remainder going to the first columns: want 101 over have
      // 70 in 3 columns gives 11, 10, 10.
      w[c.col + k] += (want - have) / c.colSpan + (k < (want - have) % c.colSpan ? 1 : 0);
    }
  }
  return w;
}

const FoldGrid::Measures& FoldGrid::measures() const {
  // Rebuilt only after forget; every cached vector below is indexed like cells_ except cuts and
  // shownBlocks.
  if (!measures_.valid) {
    measures_.cellNatural.clear();
    measures_.cellLeast.clear();
    for (const Cell& c : cells_) {
      measures_.cellNatural.push_back(c.item->isEmpty() ? 0 : c.item->sizeHint().width());
      measures_.cellLeast.push_back(c.item->isEmpty() ? 0 : c.item->minimumSize().width());
    }
    measures_.namesBox.clear();
    for (const Cell& c : cells_) {
      bool names = false;
      // A label across several columns names a box when a shown line edit starts in the same row
      // right after its last column.
      if (c.colSpan > 1 && is<QLabel>(c.item) && !c.item->isEmpty()) {
        for (const Cell& b : cells_) {
          names = names || (b.col == c.col + c.colSpan && b.row == c.row && !b.item->isEmpty() &&
                            is<QLineEdit>(b.item));
        }
      }
      measures_.namesBox.push_back(names ? 1 : 0);
    }
    measures_.natural = columnWidths(true);
    measures_.least = columnWidths(false);
    measures_.cuts.clear();
    const int n = columnCount();
    for (int k = 1; k < n; ++k) {
      if (mayCutBefore(k)) measures_.cuts.push_back(k);
    }
    // cuts lists, in order, each column where a band may start, and ends with n as the last band's
    // end.
    measures_.cuts.push_back(n);
    // One column of groups: blocks, taken in the order of their rows.
    std::vector<const Cell*> order;
    // Blocks need at most one column, at least one cell and a layout in every cell's widget; a
    // spacer item rules them out.
    bool groups = n <= 1 && !cells_.empty();
    for (const Cell& c : cells_) {
      const QWidget* w = c.item->widget();
      if (w == nullptr || w->layout() == nullptr) groups = false;
      order.push_back(&c);
    }
    // stable_sort keeps insertion order for cells of the same row.
    std::stable_sort(order.begin(), order.end(),
                     [](const Cell* a, const Cell* b) { return a->row < b->row; });
    measures_.blocks = groups;
    measures_.shownBlocks.clear();
    for (const Cell* c : order) {
      if (!c->item->isEmpty()) measures_.shownBlocks.push_back(c->item);
    }
    measures_.valid = true;
  }
  return measures_;
}

void FoldGrid::forget() const {
  measures_.valid = false;
  // The memoised heights depend on the measures, so both are dropped together.
  heights_.clear();
}

void FoldGrid::invalidate() {
  forget();
  QLayout::invalidate();
}

int FoldGrid::firstColumnIn(const Cell& c, const Band& b) const {
  if (c.item->isEmpty()) return -1;
  // A caption that names a box goes with its last column, so it follows the box into that band and
  // starts at the band's first column: a label over columns 0-1 in band {1, 3} starts at 1, and in
  // band {2, 4} it is absent.
  if (measures().namesBox[&c - cells_.data()]) {
    const int last = c.col + c.colSpan - 1;
    return last >= b.first && last < b.end ? std::max(c.col, b.first) : -1;
  }
  return c.col >= b.first && c.col < b.end ? c.col : -1;
}

bool FoldGrid::mayCutBefore(int col) const {
  auto sameRow = [](const Cell& a, const Cell& b) {
    // Two cells share a row when their row ranges overlap.
    return b.row < a.row + a.rowSpan && a.row < b.row + b.rowSpan;
  };
  // A unit stays with the box before it: a caption right after a box that names no box of its
  // own ("н/м" after the spring's stiffness).
  for (const Cell& u : cells_) {
    // A label counts as a unit when a shown line edit ends just before it and none starts right
    // after it.
    if (u.col != col || u.item->isEmpty() || !is<QLabel>(u.item)) continue;
    bool afterBox = false, beforeBox = false;
    for (const Cell& b : cells_) {
      if (b.item->isEmpty() || !sameRow(u, b) || !is<QLineEdit>(b.item)) continue;
      afterBox = afterBox || b.col + b.colSpan == col;
      beforeBox = beforeBox || b.col == u.col + u.colSpan;
    }
    if (afterBox && !beforeBox) return false;
  }
  for (const Cell& a : cells_) {
    if (a.col + a.colSpan != col || a.item->isEmpty()) continue;
    // A caption stays with the box after it, and a check box or option button with the box it
    // names.
    const bool names = is<QLabel>(a.item) || is<QCheckBox>(a.item) || is<QRadioButton>(a.item);
    if (!names) continue;
    for (const Cell& b : cells_) {
      const bool sameRow = b.row < a.row + a.rowSpan && a.row < b.row + b.rowSpan;
      if (b.col == col && sameRow && !b.item->isEmpty() &&
          (is<QLabel>(a.item) || is<QLineEdit>(b.item))) {
        return false;
      }
    }
  }
  // Nothing binds the columns on either side of col, so a band may start here.
  return true;
}

int FoldGrid::bandWidth(const std::vector<int>& widths, const Band& b) const {
  int sum = 0, shown = 0;
  for (int k = b.first; k < b.end; ++k) {
    sum += widths[k];
    shown += widths[k] > 0 ? 1 : 0;
  }
  // e.g. widths 50, 0, 30 give 80 plus one gap, 86 with the default gap.
  return sum + std::max(0, shown - 1) * columnGap();
}

std::vector<int> FoldGrid::fitted(bool natural, const Band& b) const {
  std::vector<int> w = natural ? naturalWidths() : leastWidths();
  const std::vector<int>& own = natural ? measures_.cellNatural : measures_.cellLeast;
  // A cell across the band's end (a group or a long caption over the whole grid) takes the
  // room it needs from the band's columns.
  for (const Cell& c : cells_) {
    const int first = firstColumnIn(c, b);
    // first exceeds c.col only for a caption whose first columns lie in an earlier band; its
    // shortfall goes to its last column.
    if (first > c.col) {
      // A caption cut from its first columns takes the room it needs from its columns here.
      const int want = own[&c - cells_.data()];
      const int have = bandWidth(w, {first, c.col + c.colSpan});
      if (want > have) w[c.col + c.colSpan - 1] += want - have;
      continue;
    }
    // Cells outside the band, or ending within it, need nothing more.
    if (first < 0 || c.col + c.colSpan <= b.end) continue;
    const int want = own[&c - cells_.data()];
    const int have = bandWidth(w, {c.col, b.end});
    // A cell running past the band's end has its shortfall added to the band's last column.
    if (want > have) w[b.end - 1] += want - have;
  }
  return w;
}

std::vector<FoldGrid::Band> FoldGrid::bandsWithin(bool natural, int width) const {
  const int n = columnCount();
  const std::vector<int>& cuts = measures().cuts;  // where a band may start, and the end
  std::vector<Band> bands;
  int first = 0;
  std::size_t next = 0;
  while (first < n) {
    // At least up to the next cut, then as far as the width holds.
    Band b{first, cuts[next++]};
    while (next < cuts.size() &&
           bandWidth(fitted(natural, {first, cuts[next]}), {first, cuts[next]}) <= width) {
      b.end = cuts[next++];
    }
    bands.push_back(b);
    first = b.end;
  }
  return bands;
}

std::vector<FoldGrid::Band> FoldGrid::bandsFor(int width) const {
  const QMargins m = contentsMargins();
  const int inner = width - m.left() - m.right();
  // The band count at the full inner width is the count the result must not exceed.
  const std::size_t fewest = bandsWithin(true, inner).size();
  // As many bands as the width needs, as even as they can be: the least width that still
  // needs no more of them.
  int lo = 1, hi = std::max(1, inner);
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (bandsWithin(true, mid).size() <= fewest) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return bandsWithin(true, lo);
}

std::vector<int> FoldGrid::widthsIn(const Band& b, int width) const {
  std::vector<int> w = fitted(true, b);
  const std::vector<int> least = fitted(false, b);
  const int total = bandWidth(w, b);
  if (total > width) {
    // Too narrow: each column gives up its spare room in proportion to it.
    long long slack = 0;
    for (int k = b.first; k < b.end; ++k) slack += w[k] - least[k];
    // need is capped by slack so no column drops below its least; integer division may leave the
    // band a few pixels over width.
    const long long need = std::min<long long>(total - width, slack);
    for (int k = b.first; k < b.end && slack > 0; ++k) {
      // Each column gives a share in proportion to its own slack: widths 100, 80 with least 60, 60
      // and need 30 become 80, 70.
      w[k] -= static_cast<int>(need * (w[k] - least[k]) / slack);
    }
  } else if (total < width) {
    // Room to spare goes to the boxes.
    std::vector<int> boxes;
    for (int k = b.first; k < b.end; ++k) {
      const bool box = std::any_of(cells_.begin(), cells_.end(), [k](const Cell& c) {
        // Only a shown single-column line edit whose maximum exceeds its hint can take spare room.
        return c.col == k && c.colSpan == 1 && !c.item->isEmpty() && is<QLineEdit>(c.item) &&
               c.item->maximumSize().width() > c.item->sizeHint().width();
      });
      if (box) boxes.push_back(k);
    }
    const int extra = width - total;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      // Spare room is split evenly with the remainder to the first boxes; with no boxes it stays
      // unused.
      w[boxes[i]] += extra / static_cast<int>(boxes.size()) +
                     (static_cast<int>(i) < extra % static_cast<int>(boxes.size()) ? 1 : 0);
    }
  }
  return w;
}

// One routine for measuring (apply false) and placing (apply true); it returns the height
// including the vertical margins.
int FoldGrid::arrange(const QRect& rect, bool apply) const {
  const QMargins m = contentsMargins();
  const QRect inner = rect.marginsRemoved(m);
  int rows = 0;
  for (const Cell& c : cells_) rows = std::max(rows, c.row + c.rowSpan);

  int y = inner.top();
  bool any = false;
  // bandsFor takes the outer width and removes the margins itself; widthsIn takes the inner width.
  for (const Band& b : bandsFor(rect.width())) {
    const std::vector<int> w = widthsIn(b, inner.width());
    std::vector<int> x(w.size(), inner.left());
    for (int k = b.first, at = inner.left(); k < b.end; ++k) {
      x[k] = at;
      // A zero-width column takes no gap, so its x equals the next column's.
      if (w[k] > 0) at += w[k] + columnGap();
    }
    auto spanWidth = [&](const Cell& c) {
      return bandWidth(w, {firstColumnIn(c, b), std::min(c.col + c.colSpan, b.end)});
    };
    auto inBand = [&](const Cell& c) { return firstColumnIn(c, b) >= 0; };
    std::vector<int> h(rows, 0);
    for (const Cell& c : cells_) {
      // Single-row cells set their row heights first; a cell over several rows then adds its
      // shortfall to its last row.
      if (inBand(c) && c.rowSpan == 1)
        h[c.row] = std::max(h[c.row], heightAt(c.item, spanWidth(c)));
    }
    for (const Cell& c : cells_) {
      if (!inBand(c) || c.rowSpan == 1) continue;
      int have = 0;
      for (int r = c.row; r < c.row + c.rowSpan; ++r) have += h[r] + (r > c.row ? rowGap() : 0);
      const int want = heightAt(c.item, spanWidth(c));
      if (want > have) h[c.row + c.rowSpan - 1] += want - have;
    }
    std::vector<int> top(rows, 0);
    int at = y;
    bool shown = false;
    for (int r = 0; r < rows; ++r) {
      top[r] = at;
      // Rows empty in this band get no height and no gap.
      if (h[r] > 0) {
        at += h[r] + rowGap();
        shown = true;
      }
    }
    // A band with no shown row adds nothing, not even a band gap.
    if (!shown) continue;
    if (apply) {
      for (const Cell& c : cells_) {
        if (!inBand(c)) continue;
        int height = 0;
        for (int r = c.row; r < c.row + c.rowSpan; ++r) {
          // A cell's height covers only the shown rows of its span, with gaps between them.
          if (h[r] > 0) height += h[r] + (height > 0 ? rowGap() : 0);
        }
        // At the cell's left, by its caption, where the control is narrower than the cell.
        const int width = std::min(spanWidth(c), c.item->maximumSize().width());
        c.item->setGeometry(QRect(x[firstColumnIn(c, b)], top[c.row], width, height));
      }
    }
    // The last row gap is taken back and a band gap added; the band gap after the last band is
    // removed below.
    y = at - rowGap() + kBandGap;
    any = true;
  }
  if (any) y -= kBandGap;
  return y - inner.top() + m.top() + m.bottom();
}

// --- Blocks ------------------------------------------------------------------------------------

FoldGrid::BlockPlan FoldGrid::blockPlanFor(int width) const {
  const QMargins m = contentsMargins();
  const int room = width - m.left() - m.right();
  const std::vector<QLayoutItem*>& shown = measures().shownBlocks;
  int least = 0;
  // No block column may be narrower than the widest block minimum.
  for (QLayoutItem* item : shown) least = std::max(least, item->minimumSize().width());
  const int n = static_cast<int>(shown.size());

  BlockPlan best;
  best.height = std::numeric_limits<int>::max();
  best.firstOfColumn = {0};
  // Tries 1 up to min(kMaxBlockColumns, n) columns, and stops at the first count whose columns at
  // the least width overflow the room.
  for (int columns = 1; columns <= std::min(kMaxBlockColumns, std::max(1, n)); ++columns) {
    const int columnWidth = std::max(least, (room - (columns - 1) * kBlockGap) / columns);
    if (columns > 1 && columnWidth * columns + (columns - 1) * kBlockGap > room) break;
    std::vector<int> h(n);
    for (int i = 0; i < n; ++i) h[i] = heightAt(shown[i], columnWidth);
    auto stacked = [&](int from, int to) {
      int sum = 0;
      for (int i = from; i < to; ++i) sum += h[i] + (i > from ? kBandGap : 0);
      return sum;
    };
    // Every way of cutting the blocks, in order, into this many columns: the one whose
    // tallest column is the shortest.
    std::vector<int> cut(columns, 0), bestCut;
    int bestHeight = std::numeric_limits<int>::max();
    // cut[k] is the first block of column k; the loop gives every column at least one block and
    // tries each of the C(n-1, columns-1) ways.
    auto tryCuts = [&](auto&& self, int column, int from) -> void {
      cut[column] = from;
      if (column == columns - 1) {
        int tallest = 0;
        for (int k = 0; k < columns; ++k) {
          tallest = std::max(tallest, stacked(cut[k], k + 1 < columns ? cut[k + 1] : n));
        }
        // The strict comparison keeps the first of equally tall cuttings.
        if (tallest < bestHeight) {
          bestHeight = tallest;
          bestCut = cut;
        }
        return;
      }
      for (int next = from + 1; next <= n - (columns - 1 - column); ++next) {
        self(self, column + 1, next);
      }
    };
    tryCuts(tryCuts, 0, 0);
    const int height = bestHeight + m.top() + m.bottom();
    // Again strict, so fewer columns win a tie in height.
    if (height < best.height) best = {columns, height, bestCut};
  }
  return best;
}

int FoldGrid::arrangeBlocks(const QRect& rect, bool apply) const {
  const BlockPlan plan = blockPlanFor(rect.width());
  // Measuring needs only the plan's height.
  if (!apply) return plan.height;
  const std::vector<QLayoutItem*>& shown = measures().shownBlocks;
  const int n = static_cast<int>(shown.size());
  const QRect inner = rect.marginsRemoved(contentsMargins());
  const int columns = plan.columns;
  int least = 0;
  for (QLayoutItem* item : shown) least = std::max(least, item->minimumSize().width());
  // The same formula as blockPlanFor, so blocks land where the plan measured them.
  const int columnWidth = std::max(least, (inner.width() - (columns - 1) * kBlockGap) / columns);
  for (int k = 0; k < columns; ++k) {
    const int x = inner.left() + k * (columnWidth + kBlockGap);
    int y = inner.top();
    const int end = k + 1 < columns ? plan.firstOfColumn[k + 1] : n;
    for (int i = plan.firstOfColumn[k]; i < end; ++i) {
      const int h = heightAt(shown[i], columnWidth);
      shown[i]->setGeometry(QRect(x, y, columnWidth, h));
      y += h + kBandGap;
    }
  }
  return plan.height;
}

// --- Sizes -------------------------------------------------------------------------------------

int FoldGrid::mostUsefulWidth() const {
  const QMargins m = contentsMargins();
  // A grid that is not in block mode uses its natural width; one in block mode asks for as many
  // columns as it may use, each as wide as the widest block hint.
  if (!blocks()) return sizeHint().width();
  int widest = 0;
  const int n = static_cast<int>(measures().shownBlocks.size());
  for (QLayoutItem* item : measures().shownBlocks)
    widest = std::max(widest, item->sizeHint().width());
  const int columns = std::min(kMaxBlockColumns, std::max(1, n));
  return columns * widest + (columns - 1) * kBlockGap + m.left() + m.right();
}

QSize FoldGrid::sizeHint() const {
  const QMargins m = contentsMargins();
  int width = 0;
  if (blocks()) {
    for (QLayoutItem* item : measures().shownBlocks)
      width = std::max(width, item->sizeHint().width());
  } else {
    const std::vector<int>& natural = naturalWidths();
    width = bandWidth(natural, {0, static_cast<int>(natural.size())});
  }
  width += m.left() + m.right();
  // The width is the natural one, and the height is what heightForWidth gives at that width.
  return {width, heightForWidth(width)};
}

QSize FoldGrid::minimumSize() const {
  // As narrow as the narrowest band the grid folds into, or its widest block, allows; the
  // height follows from the width.
  const QMargins m = contentsMargins();
  int width = 0;
  if (blocks()) {
    for (QLayoutItem* item : measures().shownBlocks)
      width = std::max(width, item->minimumSize().width());
  } else {
    // At width 0 each band stops at the next cut, so the widest unit between two cuts sets the
    // minimum width.
    for (const Band& b : bandsWithin(false, 0))
      width = std::max(width, bandWidth(fitted(false, b), b));
  }
  return {width + m.left() + m.right(), 0};
}

int FoldGrid::heightForWidth(int width) const {
  // Brings the measures up to date before the memo is read.
  measures();
  for (const auto& [w, h] : heights_) {
    if (w == width) return h;
  }
  const int h = blocks() ? arrangeBlocks(QRect(0, 0, width, 0), false)
                         : arrange(QRect(0, 0, width, 0), false);
  // A user dragging the window's edge asks for a new width at every step.
  if (heights_.size() >= 64) heights_.clear();
  heights_.emplace_back(width, h);
  return h;
}

void FoldGrid::setGeometry(const QRect& rect) {
  // The base class records the rectangle; placement then follows the same mode that heightForWidth
  // measured with.
  QLayout::setGeometry(rect);
  if (blocks()) {
    arrangeBlocks(rect, true);
  } else {
    arrange(rect, true);
  }
}

}  // namespace ui
