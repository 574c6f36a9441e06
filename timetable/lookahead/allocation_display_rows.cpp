#include "timetable/lookahead/allocation_display_rows.h"

#include "timetable/model/class_group_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/roll_class_td.h"

Array1DInteger RCAllocationsIndex;
int WorkLine = 1;

void SetUpRollClasses(bool ABlocking) {
  const int rollClasses = RollClassList() ? RollClassList()->Count() : 0;
  std::vector<bool> used(std::size_t(rollClasses + 2), false);
  if (GroupTDList)
    for (TGroupTD* group : GroupTDList->Records()) {
      const TPeriodAllocatedTDList* allocations =
          ABlocking ? group->_ListBlockPeriodsAllocated.get() : &group->_ListPeriodsAllocated;
      if (!allocations || allocations->IsEmpty()) continue;
      const TClassGroupTD* first = group->ClassGroup();
      const int no = first && first->GetRollClass() ? first->GetRollClass()->GetOrderNo() : 0;
      if (no >= 1 && no <= rollClasses) used.at(std::size_t(no)) = true;
    }
  RCAllocationsIndex = Array1DIntegerSetLength({}, rollClasses);
  int row = 0;
  for (int no = 1; no <= rollClasses; ++no)
    if (used.at(std::size_t(no))) RCAllocationsIndex.at(std::size_t(no)) = ++row;
  WorkLine = row + 1;
}

QStringList PendingLookaheadRoutines() {
  return {"CallMatchValuesFromAuto", "SetUpMatchingValues", "SetUpRollClasses", "theTest"};
}
