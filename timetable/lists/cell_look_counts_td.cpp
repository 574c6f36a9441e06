// Per-column counts of the texts of a grid's data rows, kept until the grid changes, so that the
// duplicate test of a painted cell does not walk the column again.
#include <QHash>
#include <memory>
#include <unordered_map>

#include "core/str_helpers.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/cell_look_rules_td.h"

namespace {

// The text as the column duplicate test compares it: trimmed, from after the first "*", A-Z folded.
QString DuplicateKey(const QString& text) {
  const QString trimmed = Str::Trim(text);
  const qsizetype star = trimmed.indexOf('*');
  return Str::LowerAscii(star < 0 ? trimmed : trimmed.mid(star + 1));
}

class TColumnCounts : public TGridListener {
public:
  explicit TColumnCounts(TAdvStringGrid* grid) : fGrid(grid) { fGrid->AddListener(this); }
  ~TColumnCounts() override {
    if (fGrid) fGrid->RemoveListener(this);
  }
  TColumnCounts(const TColumnCounts&) = delete;
  TColumnCounts& operator=(const TColumnCounts&) = delete;

  void GridShapeChanged() override { fColumns.clear(); }
  void GridCellsChanged(const TGridRect&) override { fColumns.clear(); }
  void GridDestroyed() override;

  const QHash<QString, int>& Column(int col) {
    // A change made inside an update tells nothing until its end; a new shape is noticed here as well.
    if (fRows != fGrid->RowCount() || fFixedRows != fGrid->FixedRows()) {
      fColumns.clear();
      fRows = fGrid->RowCount();
      fFixedRows = fGrid->FixedRows();
    }
    auto found = fColumns.find(col);
    if (found != fColumns.end()) return found->second;
    QHash<QString, int>& counts = fColumns[col];
    for (int row = fFixedRows; row < fRows; ++row) ++counts[DuplicateKey(fGrid->CellRef(col, row))];
    return counts;
  }

private:
  TAdvStringGrid* fGrid;
  int fRows = -1;
  int fFixedRows = -1;
  std::unordered_map<int, QHash<QString, int>> fColumns;
};

std::unordered_map<TAdvStringGrid*, std::unique_ptr<TColumnCounts>>& CountsOfGrids() {
  static std::unordered_map<TAdvStringGrid*, std::unique_ptr<TColumnCounts>> grids;
  return grids;
}

void TColumnCounts::GridDestroyed() {
  TAdvStringGrid* grid = fGrid;
  fGrid = nullptr;
  CountsOfGrids().erase(grid);  // destroys this
}

}  // namespace

bool DuplicateInColumnTD(TAdvStringGrid* asg, const QString& st, int ACol, int ARow) {
  if (!asg || Str::Trim(st).isEmpty()) return false;
  auto& grids = CountsOfGrids();
  auto found = grids.find(asg);
  if (found == grids.end()) found = grids.emplace(asg, std::make_unique<TColumnCounts>(asg)).first;
  const QString key = DuplicateKey(st);
  int others = found->second->Column(ACol).value(key);
  if (ARow >= asg->FixedRows() && ARow < asg->RowCount() && DuplicateKey(asg->CellRef(ACol, ARow)) == key) --others;
  return others > 0;
}
