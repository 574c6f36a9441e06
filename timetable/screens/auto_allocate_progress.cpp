/*
 * Draws the state an allocation run keeps into the form's grid, together with the progress
 * caption. Begin, Show and End set the caption first and then draw, so the count and the cells
 * reach the screen together. Where the grid has another shape, TheCellsGrid gives null and
 * ShowGroup writes the single steps instead. The two ways exclude each other, which keeps the
 * search's passing placements out of a grid that shows the kept state.
 */
#include "timetable/screens/auto_allocate_progress.h"

#include <vector>

#include "core/frame_hooks.h"
#include "core/progress.h"
#include "core/text_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/allocation/engine_state.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/roll_class_td.h"

namespace TPAutoAllocateUnit {

namespace {

// The grid's column of the cells' column c, as the engines write it; 0 for none.
int GridColumn(int c) {
  // Two lookups: the cells' column gives a period, and that period gives its place in the grid.
  // The 0 for a miss is dropped by the caller's test for col >= 1.
  const int p = FirstGeneration::ColumnPeriod(c);
  return p >= 0 && p < int(ReverseScalePeriod.size()) ? ReverseScalePeriod[std::size_t(p)] : 0;
}

bool Held(const Array2DByte& ACells, int g, int c) {
  if (g < 0 || g >= int(ACells.size()) || c < 0 || c >= int(ACells[std::size_t(g)].size())) return false;
  // A filled code is not enough: a cell may be closed without being held, and such a cell stays
  // blank.
  return SchoolFacts::Held(ACells[std::size_t(g)][std::size_t(c)]);
}

void WriteTheCells(TAdvStringGrid* asg, const Array2DByte& ACells) {
  const int G = NoGroupsTD(), P = NoPeriodsTD(), R = RollClassTDList->Count();
  // One flat buffer of R + 1 rows by P + 1 columns, as both count from 1. With 30 periods, row 2
  // column 3 is at 2 * 31 + 3 = 65. Starting from blanks is what clears letters of an earlier
  // state.
  std::vector<QChar> shown(std::size_t(R + 1) * std::size_t(P + 1), QLatin1Char(' '));
  for (int g = 1; g <= G; ++g)
    for (TClassGroupTD* cg : GroupTDList->Item(g - 1)->GetListClassGroups()) {
      const int r = cg->GetRollClass() ? cg->GetRollClass()->GetOrderNo() : 0;
      if (r < 1 || r > R) continue;
      for (int c = 1; c <= P; ++c) {
        const int col = GridColumn(c);
        if (col >= 1 && col <= P && Held(ACells, g, c))
          shown[std::size_t(r * (P + 1) + col)] = LetterFromNumber(cg->GetBlockNo());
      }
    }
  for (int r = 1; r <= R; ++r)
    for (int col = 1; col <= P; ++col) {
      if (!asg->IsInGrid(col, r)) continue;
      const QChar letter = shown[std::size_t(r * (P + 1) + col)];
      const QString& text = asg->CellRef(col, r);
      // Cells already right are left alone; an empty text and a space both count as blank.
      if (letter == QLatin1Char(' ') ? text.trimmed().isEmpty() : text == QString(letter)) continue;
      asg->SetCells(col, r, QString(letter));
    }
}

}  // namespace

TAdvStringGrid* TAutoAllocateProgress::TheCellsGrid() {
  TAdvStringGrid* asg = FrameHooks().GetAsg();
  const int G = NoGroupsTD(), P = NoPeriodsTD(), R = RollClassTDList ? RollClassTDList->Count() : 0;
  // PossibleAA is indexed by group number from 1, so it needs G + 1 rows, and a size of G is
  // already too small.
  if (!asg || asg->RowCount() != R + 1 || asg->ColCount() != P + 1 || !GroupTDList || G > GroupTDList->Count() ||
      int(TheCells.PossibleAA.size()) <= G)
    return nullptr;
  return asg;
}

void TAutoAllocateProgress::Draw(const AllocationRun::TShownState& AState) {
  TAdvStringGrid* asg = TheCellsGrid();
  // The state's own cells need the same G + 1 rows; if they fall short, the grid keeps its content
  // and is just repainted.
  if (asg && AState.cells && int(AState.cells->size()) > NoGroupsTD()) WriteTheCells(asg, *AState.cells);
  if (asg) FrameHooks().RepaintAsgNow();
  // The form drawn with the grid, so that its caption's count is on the screen with the cells it counts.
  Progress().PBarDrawNow();
}

void TAutoAllocateProgress::Begin(const QString& ASubHeading, const AllocationRun::TShownState& AState) {
  TProgressCaption::Begin(ASubHeading, AState);
  Draw(AState);
}

void TAutoAllocateProgress::Show(const AllocationRun::TShownState& AState) {
  TProgressCaption::Show(AState);
  Draw(AState);
}

void TAutoAllocateProgress::End(const AllocationRun::TShownState& AState) {
  TProgressCaption::Show(AState);
  Draw(AState);
}

void TAutoAllocateProgress::ShowGroup(TGroupTD* AGroup, int AColumn, bool AShow) {
  if (TheCellsGrid()) return;
  TAdvStringGrid* asg = FrameHooks().GetAsg();
  if (!asg) return;
  for (TClassGroupTD* cg : AGroup->GetListClassGroups()) {
    TRollClassTD* rc = cg->GetRollClass();
    if (!rc || !asg->IsInGrid(AColumn, rc->GetOrderNo())) continue;
    // AColumn is used as a grid column directly, without GridColumn.
    asg->SetCells(AColumn, rc->GetOrderNo(), AShow ? QString(LetterFromNumber(cg->GetBlockNo())) : " ");
  }
  // Painted at most once a second: a paint of the whole grid costs more than many steps.
  const auto now = std::chrono::steady_clock::now();
  // The cells are written before this test, so a skipped paint loses nothing: the next one shows
  // them.
  if (now - fPainted < std::chrono::seconds(1)) return;
  fPainted = now;
  FrameHooks().RepaintAsgNow();
  Progress().PBarDrawNow();
}

}  // namespace TPAutoAllocateUnit
