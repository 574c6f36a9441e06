/*
 * Prepares the shared staffing arrays for a run. SetUpTeachStore takes a snapshot of teacher,
 * faculty and load for the columns, which loadComp later compares with the proposal, while
 * setUpData empties the proposal itself. GetWillNotClash edits the group clash table from the
 * cells already placed. Column numbers rest on StaffClassCount and YardDutyCountNo, so both must
 * be settled before the first two run.
 */
#include "timetable/staffing/auto_staff_setup.h"

#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/sort_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/staffing/auto_staff_state.h"
#include "timetable/staffing/auto_staff_tables.h"

void SetUpTeachStore() {
  teachStore.clear();
  FacultyClass.clear();
  ClassAndYDLoad.clear();
  TClassListTD* classes = ClassList();
  // Must come before the columns are filled, since GetClassNo picks the column below.
  if (classes) SortClassListOnRollClassOrderNoBlockNoAndRowNo(*classes);
  const int C = StaffClassCount(), Y = YardDutyCountNo;
  // With 40 classes and 5 yard duties this gives 47 entries: 1 to 40 for classes, 41 to 45 for
  // duties, 46 spare.
  teachStore.assign(std::size_t(C + Y + 2), nullptr);
  ClassAndYDLoad = Array1DIntegerSetLength({}, C + Y);
  FacultyClass = Array1DIntegerSetLength({}, C);
  if (GroupList())
    for (const TGroupTD* group : GroupList()->Records())
      for (TClassTD* c : group->_ListClasses) {
        const int x = c->GetClassNo();
        // A number above C would land in the yard-duty columns.
        if (x < 1 || x > C) continue;
        const TClassGroupTD* cg = c->GetClassGroup();
        teachStore[x] = c->GetTeacher();
        FacultyClass[x] = TBaseName::OrderNoOf(c->GetFaculty());
        ClassAndYDLoad[x] = cg ? cg->GetPeriods() * cg->GetLoad() : 0;
      }
  if (YardDutyList())
    for (int k = 1; k <= Y && k <= YardDutyList()->Count(); ++k) {
      const TYardDutyTD* duty = YardDutyList()->Items(k - 1);
      teachStore[C + k] = duty->GetTeacher();
      ClassAndYDLoad[C + k] = duty->GetLoad();
    }
}

void setUpData() {
  const int T = TeacherTDList ? TeacherTDList->Count() : 0, C = StaffClassCount(), Y = YardDutyCountNo;
  minMatch = Array2DIntegerSetLength({}, T, C + Y + 1);
  // TotRow and TotCol must already be set.
  scaleRow = Array1DIntegerSetLength({}, TotRow);
  scaleCol = Array1DIntegerSetLength({}, TotCol);
  for (int r = 0; r <= TotRow; ++r) scaleRow[r] = r;
  for (int c = 0; c <= TotCol; ++c) scaleCol[c] = c;
}

void GetWillNotClash() {
  const int groups = GroupList() ? GroupList()->Count() : 0;
  const int meetings = MeetingList() ? MeetingList()->Count() : 0;
  const int periods = PeriodList() ? PeriodList()->Count() : 0;
  const int n = std::min<int>(groups + meetings, int(TheCells.PossibleMA.size()) - 1);
  auto placed = [](int g, int p) {
    return p < int(TheCells.PossibleMA[g].size()) && (TheCells.PossibleMA[g][p] == 2 || TheCells.PossibleMA[g][p] == 3);
  };
  for (int p = 1; p <= periods; ++p)
    for (int g1 = 1; g1 <= n; ++g1) {
      if (!placed(g1, p)) continue;
      for (int g2 = g1 + 1; g2 <= n; ++g2) {
        if (!placed(g2, p)) continue;
        // autoStaffList skips a pair of groups coded 4; once it is 3 the pair is compared there.
        // The mirrored cell is changed too, so the order of the two numbers does not matter.
        if (g1 < int(ArrayGroupClash.size()) && g2 < int(ArrayGroupClash[g1].size()) && ArrayGroupClash[g1][g2] == 4) {
          ArrayGroupClash[g1][g2] = 3;
          if (g1 < int(ArrayGroupClash[g2].size())) ArrayGroupClash[g2][g1] = 3;
        }
      }
    }
}
