/*
 * Builds the allocation grid of the current room usage record: class rows on top, room rows
 * beneath, period columns in the middle and, unless blocking, one column per room at the right.
 * The record's classes are gathered and sorted, then the room rows are marked with "X" and "U"
 * from the allocations of all groups. The last pass writes each class's allocation letters and its
 * room columns. That pass reads the marks back out of the grid cells, so the room rows must be
 * filled before it runs.
 */
#include "timetable/lists/rur_allocations_grid_td.h"

#include <QList>
#include <algorithm>
#include <tuple>

#include "core/grid_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/analysis/allocation_codes.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/lists/allocation_grids_td_internal.h"
#include "timetable/lists/period_headings_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/tp_rur_allocations_unit.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

using namespace AllocationGridsTD;

// A class belongs to the record if its teacher or its class name is listed there; matching on both
// still adds it once. Without a group list the result is empty.
QList<TClassTD*> RecordClasses(const TRURTD* ARUR) {
  QList<TClassTD*> classes;
  if (!GroupTDList) return classes;
  for (TGroupTD* group : GroupTDList->Records())
    for (TClassTD* c : group->GetListClasses())
      if ((c->GetTeacher() && ARUR->_ListTeachers.Contains(c->GetTeacher())) ||
          (c->GetClassName() && ARUR->_ListClassNames.Contains(c->GetClassName())))
        classes << c;
  return classes;
}

// Sorts by the registry choice: 1 is class name, 2 teacher then name, 3 student count then name,
// and other values give roll class, block and row order. Text is compared in lower case. The sort
// is stable, so classes with equal keys keep the order in which RecordClasses found them.
void SortClasses(QList<TClassTD*>& AClasses) {
  const int sort = RegT ? RegT->fTPRURAllocationsSort : 0;
  auto name = [](const TClassTD* c) { return ListFormat(c->GetClassName()).toLower(); };
  std::stable_sort(AClasses.begin(), AClasses.end(), [&](TClassTD* a, TClassTD* b) {
    switch (sort) {
      case 1: return name(a) < name(b);
      case 2:
        return std::make_tuple(ListFormat(a->GetTeacher()).toLower(), name(a)) <
               std::make_tuple(ListFormat(b->GetTeacher()).toLower(), name(b));
      case 3:
        return std::make_tuple(a->GetNoStudentsTimetabledLesson(), name(a)) <
               std::make_tuple(b->GetNoStudentsTimetabledLesson(), name(b));
      default: {
        auto key = [](const TClassTD* c) {
          const TClassGroupTD* cg = c->GetClassGroup();
          const TRollClassTD* rc = cg ? cg->GetRollClass() : nullptr;
          // A missing class group or roll class counts as 0, which places such classes ahead of
          // those with positive order numbers.
          return std::make_tuple(rc ? rc->GetOrderNo() : 0, cg ? cg->GetBlockNo() : 0, c->GetRow());
        };
        return key(a) < key(b);
      }
    }
  });
}

// Returns 0 for a class without a group; the callers pass that 0 on to Entry and AllocatedAt as
// the group number.
int GroupOf(const TClassTD* AClass) {
  const TClassGroupTD* cg = AClass->GetClassGroup();
  return cg && cg->GetGroup() ? cg->GetGroup()->GetOrderNo() : 0;
}

// Zero seats gives no deficit, whatever the class size. With 25 seats, 30 students give 5 and 20
// students give 0.
int Deficit(const TRoomTD* ARoom, int AStudents) {
  return ARoom->GetSeats() > 0 && ARoom->GetSeats() < AStudents ? AStudents - ARoom->GetSeats() : 0;
}

}  // namespace

void ListTPRURAllocations(TAdvStringGrid* asg, bool blocking) {
  TRURTD* rur = TheRURTDObj();
  if (!asg) return;
  sgClear(asg);
  if (!rur) return;
  const int periods = NoPeriodsTD();
  const QList<TRoomTD*> rooms = rur->_ListRooms.ItemList();
  const int roomCols = blocking ? 0 : int(rooms.size());
  if (blocking)
    ColumnHeadingsAsg(asg, 5);
  else
    DayHeadingsMergedAsg(asg, 5);
  // Five leading columns, then the periods, then the rooms: 30 periods and 2 rooms make 37
  // columns, with the rooms in 35 and 36. Blocking drops the room columns, leaving 35, but keeps
  // the room rows.
  asg->SetColCount(5 + periods + roomCols);
  const bool students = StudentTDList && StudentTDList->Count() > 0;
  asg->SetCells(0, 0, "Group (Row)");
  asg->SetCells(1, 0, students ? "Class (Students)" : "Class");
  asg->SetCells(2, 0, "Teacher");
  asg->SetCells(3, 0, "P");
  asg->SetCells(4, 0, "D");
  asg->AddComment(3, 0, "Periods remaining to be allocated");
  asg->AddComment(4, 0, "Doubles remaining to be allocated");
  for (int i = 1; i <= roomCols; ++i) asg->SetCells(periods + 4 + i, 0, rooms[i - 1]->NameListFormat());

  QList<TClassTD*> classes = RecordClasses(rur);
  SortClasses(classes);
  // One heading row, then the classes, then the rooms; 2 classes and 2 rooms make 5 rows, with the
  // first room in row 3.
  asg->SetRowCount(int(classes.size() + rooms.size()) + 1);
  for (int k = 0; k < classes.size(); ++k) {
    TClassTD* c = classes[k];
    const int row = k + 1, g = GroupOf(c);
    QString name = ListFormat(c->GetClassName());
    if (students) name += " (" + QString::number(c->GetNoStudentsTimetabledLesson()) + ")";
    asg->SetRows(row, {c->GroupRowID(), name, ListFormat(c->GetTeacher()), QString::number(Entry(TheCells.PeriodsRemForGrp, g)),
                       QString::number(Entry(TheCells.DoublesRemForGrp, g))});
  }
  const int firstRoomRow = int(classes.size()) + 1;
  for (int i = 0; i < rooms.size(); ++i) {
    asg->SetCells(0, firstRoomRow + i, rooms[i]->NameListFormat());
    asg->SetCells(1, firstRoomRow + i, "Seats: " + QString::number(rooms[i]->GetSeats()));
  }

  // Which rooms of the record the allocated classes take, period by period.
  if (GroupTDList)
    for (TGroupTD* group : GroupTDList->Records()) {
      // All groups are walked here, not just those of the record, because a class outside the
      // record can also occupy one of its rooms.
      const int g = group->GetOrderNo();
      for (int p = 1; p <= periods; ++p) {
        if (!AllocatedAt(g, p)) continue;
        const TPeriodTD* period = PeriodTDObj(p);
        for (TClassGroupTD* cg : group->GetListClassGroups())
          for (const TClassTD* c : cg->ListClasses()) {
            if (!c->GetRoom() || c->RoomShare()) continue;
            for (int i = 0; i < rooms.size(); ++i) {
              if (rooms[i] == c->GetRoom())
                asg->SetCells(p + 4, firstRoomRow + i, "X");
              else if (period && rooms[i]->IfPeriodUnavailableFromPeriod(period))
                asg->SetCells(p + 4, firstRoomRow + i, "U");
            }
          }
      }
    }

  bool zero = false, insufficient = false, allocated = false, withDeficit = false;
  for (int k = 0; k < classes.size(); ++k) {
    TClassTD* c = classes[k];
    const int row = k + 1, g = GroupOf(c);
    const TClassGroupTD* cg = c->GetClassGroup();
    const int block = cg ? cg->GetBlockNo() : 0;
    const int rc = cg && cg->GetRollClass() ? cg->GetRollClass()->GetOrderNo() : 0;
    // The display is set up again for every class, ahead of its StatusCode calls, because block
    // and roll class change from row to row.
    if (NinePointOneTD)
      SetUpAllocationDisplay(rClassA, block, block, rc, blocking, false);
    else
      SetUpAllocationDisplayOld(rClassA, block, block, rc, blocking);
    for (int p = 1; p <= periods; ++p) {
      asg->SetCells(p + 4, row, StatusCode(rClassA, rc, g, block, p, blocking));
      if (AllocatedAt(g, p)) asg->SetColors(p + 4, row, clSilver);
    }
    // Without room columns there is nothing more to write for this class, so the legend flags stay
    // false when blocking.
    if (blocking) continue;
    const int students = c->GetNoStudentsTimetabledLesson();
    for (int i = 0; i < rooms.size(); ++i) {
      const int col = periods + 5 + i;
      TRoomTD* room = rooms[i];
      // A class that has a room gets "A" in that room's column and leaves the other room columns
      // empty; counts are worked out just for classes without a room.
      if (c->GetRoom()) {
        if (room != c->GetRoom()) continue;
        asg->SetCells(col, row, "A");
        asg->SetColors(col, row, clYellow);
        allocated = true;
        if (const int deficit = Deficit(room, students)) {
          asg->AddComment(col, row, "Seat deficit: " + QString::number(deficit));
          asg->SetFontStyles(col, row, TFontStyles(fsBold));
          withDeficit = true;
        }
        continue;
      }
      // Counts the periods in which this class is allocated and the room row already holds a mark,
      // "X" and "U" alike. If the class is allocated in period 1 and the room is marked in periods
      // 1 and 2, the count is 1.
      int count = 0;
      for (int p = 1; p <= periods; ++p)
        if (AllocatedAt(g, p)) {
          const QString taken = asg->Cells(p + 4, firstRoomRow + i);
          if (taken == "X" || taken == "U") ++count;
        }
      asg->SetCells(col, row, QString::number(count));
      // Too few seats takes precedence over a zero count: such a room is coloured green and does
      // not set the zero flag, even if it is free whenever the class meets.
      if (const int deficit = Deficit(room, students)) {
        asg->SetColors(col, row, clGreen);
        asg->AddComment(col, row, "Seat deficit: " + QString::number(deficit));
        insufficient = true;
      } else if (count == 0) {
        asg->SetColors(col, row, clMoneyGreen);
        zero = true;
      }
    }
  }
  asg->SetFixedCols(5);
  asg->SetFixedRows(1);
  asg->AutoSizeColumns();
  // The legends belong to the screen's own grid, so filling another grid leaves them alone. The
  // flags tell which colours and styles were really used.
  if (asg == GetAsg()) TPRURAllocationsUnit::ColourLegends(zero, insufficient, allocated, withDeficit, false);
}
