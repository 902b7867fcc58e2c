#pragma once

#include <QLayout>
#include <QList>
#include <utility>
#include <vector>

namespace ui {

// The grid of a window or a group that re-flows for the room it gets. Its cells are declared
// as a grid's; where the width holds the whole grid it stands as that grid. Where it does not,
// the grid folds: its columns are cut into bands that stand under each other (the columns of
// the second ball under those of the first, the results under the inputs), each band as wide
// as the room allows, never between a caption and its box. Where even one band is too wide,
// its columns give up their spare room and long captions of buttons wrap.
//
// A grid of blocks (groups of controls in one column: inputs, options, run buttons, results)
// stands instead in as many columns as fit, up to three, the blocks in order and
// shared out so that the tallest column is as short as it can be.
//
// Both answer the height they need for a width, so a window is laid out for the strip of
// screen it is given and re-flows when the user resizes it.
class FoldGrid : public QLayout {
 public:
  explicit FoldGrid(QWidget* parent);
  ~FoldGrid() override;

  void addWidget(QWidget* w, int row, int col, int rowSpan = 1, int colSpan = 1);
  // Whether the grid is one of blocks: one column of groups, each with controls of its own.
  bool blocks() const { return measures().blocks; }
  // The widest the grid has a use for: the whole grid side by side, or its blocks in the most
  // columns.
  int mostUsefulWidth() const;

  // The most columns blocks stand in.
  static constexpr int kMaxBlockColumns = 3;

  // QLayout
  void addItem(QLayoutItem* item) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  void setGeometry(const QRect& rect) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  void invalidate() override;

 private:
  struct Cell {
    QLayoutItem* item;
    int row, col, rowSpan, colSpan;
  };
  // Grid columns [first, end) standing side by side.
  struct Band {
    int first, end;
  };
  int columnCount() const;
  // The gaps between columns and rows: the layout's spacing where it is set.
  int columnGap() const;
  int rowGap() const;
  const std::vector<int>& naturalWidths() const { return measures().natural; }
  const std::vector<int>& leastWidths() const { return measures().least; }
  bool mayCutBefore(int col) const;
  // The first column the cell takes in the band, or -1 where it stands in another band. A
  // caption over several columns that a fold cuts stands with its box, over its columns there.
  int firstColumnIn(const Cell& c, const Band& b) const;
  std::vector<int> columnWidths(bool natural) const;
  int bandWidth(const std::vector<int>& widths, const Band& b) const;
  // The columns' natural (or least) widths for a band, widened for cells across its end.
  std::vector<int> fitted(bool natural, const Band& b) const;
  // The bands at natural (or least) widths within `width`, each as wide as it holds.
  std::vector<Band> bandsWithin(bool natural, int width) const;
  std::vector<Band> bandsFor(int width) const;
  // The columns' widths of a band laid out in `width`.
  std::vector<int> widthsIn(const Band& b, int width) const;
  // Lays the grid out in `rect` (only measures with apply false); answers the height used.
  int arrange(const QRect& rect, bool apply) const;

  struct BlockPlan {
    int columns = 1;
    int height = 0;
    std::vector<int> firstOfColumn;
  };
  BlockPlan blockPlanFor(int width) const;
  int arrangeBlocks(const QRect& rect, bool apply) const;

  // The columns' widths and where bands may start, measured once until the layout changes.
  struct Measures {
    bool valid = false;
    std::vector<int> natural, least, cuts;
    // Each cell's own widths, in the order of cells_: asked of its control once.
    std::vector<int> cellNatural, cellLeast;
    // Whether the cell is a caption over several columns that names the box right after it.
    std::vector<char> namesBox;
    bool blocks = false;
    std::vector<QLayoutItem*> shownBlocks;  // in the order of their rows
  };
  const Measures& measures() const;
  // Drops what was measured, to measure again when next asked.
  void forget() const;

  std::vector<Cell> cells_;
  mutable Measures measures_;
  // The heights answered for widths, until the layout changes: the windows ask for the same
  // widths many times while they are placed, and a grid of groups asks each group for several.
  mutable std::vector<std::pair<int, int>> heights_;
};

}  // namespace ui
