/*
 * Reads the cells in TheCells.PossibleAA to count what each row still lacks, undo the run's own
 * placements that break a rule, and word advice for the closing message. Rows are numbered from 1,
 * groups first and meetings after them, and columns are periods from 1. TakeBackBrokenRules
 * changes the shared cells, so counts before and after it can differ; LeftOnceTakenBack runs it as
 * a trial and then restores them.
 */
#include "timetable/allocation/run_outcome.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "timetable/allocation/broken_allocations.h"
#include "timetable/allocation/engine_cells.h"
#include "timetable/allocation/periods_left.h"
#include "timetable/allocation/run_messages.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_clash_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace FirstGeneration {

int PeriodsLeftOfRow(int g) { return AllocationRun::RowPeriodsLeft(TheCells.PossibleAA, g); }

int PeriodsLeft() { return AllocationRun::PeriodsLeft(TheCells.PossibleAA); }

int TakeBackBrokenRules(const Array2DByte& ABefore) {
  // What the rules read, the cells held (2 and 4), a byte each row by row; a cell taken back is cleared.
  const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();
  const std::size_t W = std::size_t(std::max(P, 0)) + 1;
  // Row 0 and column 0 stay zero, so cell (g, c) sits at g * W + c with no shift: with 30 periods
  // W is 31, and row 2, column 5 is byte 67.
  std::vector<std::uint8_t> held(std::size_t(std::max(rows, 0) + 1) * W, 0);
  for (int g = 1; g <= rows; ++g) {
    if (P >= 1) (void)At(TheCells.PossibleAA, g, P);  // out of range, as cell by cell
    const std::uint8_t* code = At(TheCells.PossibleAA, g).data();
    std::uint8_t* to = held.data() + std::size_t(g) * W;
    for (int c = 1; c <= P; ++c) to[c] = (code[c] == 2) | (code[c] == 4);
  }
  BrokenAllocations::TCells cells;
  cells.placed = Placed;
  cells.table = held.data();
  cells.width = W;
  // A cell already held in ABefore is refused, so what stood before the run stays even where it
  // breaks a rule.
  cells.mayTake = [&ABefore](int g, int c) { return !HeldIn(ABefore, g, c); };
  // Both copies change together: the rules read the bytes, while the periods left are counted from
  // the cells.
  cells.takeBack = [&held, W](int g, int c) {
    SetCell(g, c, 3);
    held[std::size_t(g) * W + std::size_t(c)] = 0;
  };
  cells.period = ColumnPeriod;
  return BrokenAllocations::TakeBack(cells).Total();
}

int LeftOnceTakenBack(const Array2DByte& ABefore) {
  const Array2DByte cells = TheCells.PossibleAA;
  TakeBackBrokenRules(ABefore);
  const int left = PeriodsLeft();
  TheCells.PossibleAA = cells;
  return left;
}

bool OnlyGroupsWithoutTeacherOrRoomShort(const Array2DByte& ACells) {
  // Stays false when no row is short, so a complete timetable does not bring up the message.
  bool some = false;
  for (int g = 1, G = NoGroupsTD(), rows = AllocationRows(); g <= rows; ++g) {
    if (AllocationRun::RowPeriodsLeft(ACells, g) <= 0) continue;
    if (g > G) return false;  // a meeting has teachers
    TGroupTD* group = GroupTDList->Item(g - 1);
    const QList<TClassTD*>& classes = group->GetListClasses();
    if (!group->GetListTeachers().isEmpty() ||
        std::any_of(classes.begin(), classes.end(), [](const TClassTD* c) { return c->GetTeacher() || c->GetRoom(); }))
      return false;
    some = true;
  }
  return some;
}

void NoteGroupsWithoutTeacherOrRoomShort(const Array2DByte& ACells) {
  if (OnlyGroupsWithoutTeacherOrRoomShort(ACells))
    AllocationRun::ShowAfterTheClosingMessage(
        "There is at least one group, whose classes have no rooms or teachers, that has not had all of its periods "
        "allocated.");
}

QString MostConstrainedGroup() {
  int best = 0, bestOpen = 0, bestLeft = 0;
  for (int g = 1, rows = AllocationRows(), P = NoPeriodsTD(); g <= rows; ++g) {
    const int left = PeriodsLeftOfRow(g);
    if (left <= 0) continue;
    int open = 0;
    for (int c = 1; c <= P; ++c) open += Cell(g, c) == 1;
    // The least slack wins, open less left, which may be negative: 3 left with 4 open (1) beats 1
    // left with 3 open (2). On a tie the earlier row stays.
    if (best == 0 || open - left < bestOpen - bestLeft) best = g, bestOpen = open, bestLeft = left;
  }
  if (best == 0) return QString();
  return QString("%1 has %2 period%3 left and %4 period%5 open to it")
      .arg(AllocationRowName(best))
      .arg(bestLeft)
      .arg(bestLeft == 1 ? "" : "s")
      .arg(bestOpen)
      .arg(bestOpen == 1 ? "" : "s");
}

}  // namespace FirstGeneration
