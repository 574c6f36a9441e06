/*
 * Sorts the class list and lays its positions out in a grid of class row by block, where a
 * negative cell marks a class that is part of a split class. CList is read off the grid block by
 * block; with both set, its classes are then walked to count teachers and rooms per period. The
 * results stay in three globals until the next call or FreeClassAllocationDetails.
 */
#include "timetable/requirements/class_allocation_details.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

// Points at classes of the model without owning them, so the list must be cleared or filled again
// once they are freed.
QList<TClassTD*> CList;
Array2DInteger TeachPer;
Array2DInteger RoomPer;

namespace {

// Adds one to the table's cell of the resource and period.
void Count(Array2DInteger& table, int resource, int period) {
  // Order numbers start at 1. A number below that or past the table is ignored instead of written
  // outside it.
  if (resource >= 1 && resource < int(table.size()) && period >= 1 && period < int(table[std::size_t(resource)].size()))
    ++table[std::size_t(resource)][std::size_t(period)];
}

}  // namespace

// Without both, TeachPer and RoomPer keep what an earlier call put there.
void getClassAllocationDetails(bool split, bool both) {
  CList.clear();
  TClassListTD* classes = ClassList();
  if (!classes) return;
  // The grid stores list positions, so the sort has to come before any position is taken.
  classes->SortOnRollClassOrderNoRowNoAndBlockNo();

  // The grid of list positions (from 1) by class row and block; negative marks a split class.
  int NoClassRows = 0, blocks = 0;
  for (const TClassTD* c : *classes) {
    NoClassRows = std::max(NoClassRows, c->GetClassRow());
    const TClassGroupTD* cg = c->GetClassGroup();
    blocks = std::max({blocks, cg ? cg->GetBlockNo() : 0, cg && cg->GetRollClass() ? cg->GetRollClass()->GetBlocks() : 0});
  }
  Array2DInteger SClassNo = Array2DIntegerSetLength({}, NoClassRows, blocks);
  std::map<const TRollClassTD*, std::pair<int, int>> rows;  // first and last class row of each roll class
  for (int p = 1; p <= int(classes->size()); ++p) {
    const TClassTD* c = classes->at(p - 1);
    const TClassGroupTD* cg = c->GetClassGroup();
    const int row = c->GetClassRow(), block = cg ? cg->GetBlockNo() : 0;
    // A class without a row or block number has no cell, and so does not reach CList.
    if (row < 1 || block < 1) continue;
    SClassNo[std::size_t(row)][std::size_t(block)] = p;
    auto [at, fresh] = rows.emplace(cg->GetRollClass(), std::make_pair(row, row));
    if (!fresh) at->second = {std::min(at->second.first, row), std::max(at->second.second, row)};
  }
  // Takes the absolute value because a cell may already be marked negative when a run of blocks is
  // compared. The cell must not be 0.
  auto colourAt = [&](int row, int block) {
    return classes->at(std::abs(SClassNo[std::size_t(row)][std::size_t(block)]) - 1)->GetClassGroup()->GetColourNo();
  };

  for (const TRollClassTD* rc : RollClassList()->Records()) {
    const auto found = rows.find(rc);
    if (found == rows.end()) continue;
    const auto [f, last] = found->second;
    const int B = std::min(rc->GetBlocks(), blocks);
    for (int b = 1; b <= B - 1;) {
      // An empty cell in the first class row ends a run: colours 5, none, 5 give no split class.
      if (SClassNo[std::size_t(f)][std::size_t(b)] == 0) {
        ++b;
        continue;
      }
      const int colour = colourAt(f, b);
      int b2 = b + 1;
      // Compares with the colour of the run's first block b. For colours 5, 5, 7 the blocks 1 and
      // 2 are marked and the walk stops at 3; the marks cover all class rows of the roll class.
      for (; b2 <= B && SClassNo[std::size_t(f)][std::size_t(b2)] != 0 && colourAt(f, b2) == colour; ++b2)
        for (int row = f; row <= last; ++row)
          for (int col : {b, b2}) {
            int& cell = SClassNo[std::size_t(row)][std::size_t(col)];
            // A run that reaches the last block is walked again from its second block, as with 5,
            // 5, 5; the test keeps marked cells from turning positive again.
            if (cell > 0) cell = -cell;
          }
      b = b2 <= B ? b2 : b + 1;
    }
  }

  for (int block = 1; block <= blocks; ++block)
    for (int row = 1; row <= NoClassRows; ++row) {
      const int cell = SClassNo[std::size_t(row)][std::size_t(block)];
      if (cell != 0 && (both || (split ? cell < 0 : cell > 0))) CList << classes->at(std::abs(cell) - 1);
    }
  if (!both) return;

  TeachPer = Array2DIntegerSetLength({}, TeacherList() ? TeacherList()->Count() : 0, PeriodList() ? PeriodList()->Count() : 0);
  RoomPer = Array2DIntegerSetLength({}, RoomList() ? RoomList()->Count() : 0, PeriodList() ? PeriodList()->Count() : 0);
  for (TClassTD* c : CList) {
    const TGroupTD* g = c->GetClassGroup() ? c->GetClassGroup()->GetGroup() : nullptr;
    if (!g) continue;
    for (const TPeriodAllocatedTD* a : g->_ListPeriodsAllocated) {
      const int period = TBaseName::OrderNoOf(a->fPeriod);
      // A class that shares its teacher is skipped, so a composite class does not look like a
      // clash of the teacher with itself.
      if (const TTeacherTD* t = c->TeacherFromPeriod(a->fPeriod); t && !c->TeacherShare())
        Count(TeachPer, t->GetOrderNo(), period);
      if (const TRoomTD* r = c->RoomFromPeriod(a->fPeriod); r && !c->RoomShare()) Count(RoomPer, r->GetOrderNo(), period);
    }
  }
}

void FreeClassAllocationDetails() {
  CList.clear();
  TeachPer.clear();
  RoomPer.clear();
}
