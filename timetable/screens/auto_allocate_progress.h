#pragma once
// What the Auto Allocate form shows of a press under way: the progress form's caption and bar, and the
// form's grid drawing the state the run keeps, each roll class's row holding its block's letter where a
// group of it holds the cell.
#include <chrono>

#include "timetable/allocation/run_progress.h"

class TAdvStringGrid;

namespace TPAutoAllocateUnit {

class TAutoAllocateProgress : public AllocationRun::TProgressCaption {
public:
  void Begin(const QString& ASubHeading, const AllocationRun::TShownState& AState) override;
  void Show(const AllocationRun::TShownState& AState) override;
  void End(const AllocationRun::TShownState& AState) override;
  bool DrawsTheCells() const override { return TheCellsGrid() != nullptr; }
  void ShowGroup(TGroupTD* AGroup, int AColumn, bool AShow) override;
  // The form's grid where it has a row for each roll class and a column for each period, and the cells
  // cover the groups; else null.
  static TAdvStringGrid* TheCellsGrid();

private:
  // The state's cells written into the grid and painted, and the form drawn with them.
  void Draw(const AllocationRun::TShownState& AState);
  std::chrono::steady_clock::time_point fPainted{};  // the grid's last paint by ShowGroup
};

}  // namespace TPAutoAllocateUnit
