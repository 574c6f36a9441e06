/*
 * Numbers the display rows of the roll classes in two passes over shared tables. The groups first
 * mark their roll class with 1, then the marks are replaced by row numbers while the reverse table
 * is filled. A group is judged only by the counts in TheCells and TheSchool, so these must be up
 * to date before the call.
 */
#include "timetable/lookahead/allocation_display_rows.h"

#include "timetable/analysis/analysis_state.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/roll_class_td.h"

Array1DInteger RCAllocationsIndex;
Array1DInteger ReverseRCAllocationsIndex;
int WorkLine = 0;

namespace {

int Entry(const Array1DInteger& ATable, int AIndex) {
  return AIndex >= 0 && AIndex < int(ATable.size()) ? ATable[std::size_t(AIndex)] : 0;
}

}  // namespace

void SetUpRollClasses(bool ABlocking) {
  (void)ABlocking;
  const int rollClasses = RollClassList() ? RollClassList()->Count() : 0;
  RCAllocationsIndex = Array1DIntegerSetLength({}, rollClasses);
  ReverseRCAllocationsIndex = Array1DIntegerSetLength({}, rollClasses);
  if (GroupTDList)
    for (TGroupTD* group : GroupTDList->Records()) {
      const TClassGroupTD* first = group->ClassGroup();
      const int r = first ? TBaseName::OrderNoOf(first->GetRollClass()) : 0;
      const int g = group->GetOrderNo();
      if (r < 1 || r > rollClasses || RCAllocationsIndex[std::size_t(r)] != 0) continue;
      if (Entry(TheCells.PeriodsRemForGrp, g) < Entry(TheSchool.PeriodsForGrp, g)) RCAllocationsIndex[std::size_t(r)] = 1;
    }
  WorkLine = 0;
  for (int r = 1; r <= rollClasses; ++r)
    if (RCAllocationsIndex[std::size_t(r)] >= 1) {
      // With roll classes 1 and 4 marked, they get rows 1 and 2, the reverse table holds 1 and 4,
      // and WorkLine ends at 3; with none marked it ends at 1.
      RCAllocationsIndex[std::size_t(r)] = WorkLine + 1;
      ++WorkLine;
      ReverseRCAllocationsIndex[std::size_t(WorkLine)] = r;
    }
  ++WorkLine;
}

QStringList PendingLookaheadRoutines() { return {}; }
