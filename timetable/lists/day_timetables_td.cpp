/*
 * Fills a grid with one day's timetable, with a row for each included room or class name and the
 * day's periods across. Both lists open with DayFrame and, once the entries are written, close
 * with DayFinish. The room list asks which class is in a room in each period, while the class list
 * first writes its rows and then goes through the periods allocated to the groups, finding the row
 * again by its text. The compress setting of RegT shapes both the period headings and the entries,
 * so it must not change while a list is being filled.
 */
#include "timetable/lists/day_timetables_td.h"

#include <QList>
#include <QSet>

#include "core/grid_utils.h"
#include "core/reg_core.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/allocation_grids_td_internal.h"
#include "timetable/lists/list_methods_timetable.h"
#include "timetable/lists/report_lists_td_internal.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace {

using namespace AllocationGridsTD;
using namespace ReportListsTD;

// Without a RegT the layout is the uncompressed one.
bool Compress() { return RegT && RegT->fCompressTT; }

// The heading row and the period headings of the current day.
void DayFrame(TAdvStringGrid* asg, const char* AItem) {
  sgClear(asg);
  sgGridHeadings({"No", QString::fromLatin1(AItem)}, asg);
  TimetablePeriodHeadingsForDay(asg, TheDayTDObj(), Compress());
}

// Comes after the entries, because widths, merges and row heights have to suit the text in the
// cells.
void DayFinish(TAdvStringGrid* asg) {
  TimetableColWidthMergeCells(asg);
  TimetableRowHeightMultiLine(asg);
  asg->SetFixedCols(2);
  asg->SetFixedRows(1);
}

// A class's entry in one period: in one cell when compressed, else across the period's three cells.
void ClassEntry(TAdvStringGrid* asg, int c, int row, const QString& ACompressed, const QString (&AThree)[3]) {
  if (Compress()) {
    AppendCell(asg, c, row, TimetableReplaceBlank(ACompressed), true);
    return;
  }
  for (int k = 0; k < 3; ++k) AppendCell(asg, c + k, row, TimetableReplaceBlank(AThree[k]), false);
}

// The search starts below the heading row and stops at the first match, so names with equal text
// share the upper row. The result is -1 when no row carries the text.
int RowOfName(TAdvStringGrid* asg, const QString& AText) {
  for (int row = 1; row < asg->RowCount(); ++row)
    if (asg->CellRef(1, row) == AText) return row;
  return -1;
}

// This text is also the key RowOfName searches for, so writing the rows and finding them again
// must both use it.
QString ClassNameColumn(const TClassNameTD* AName) {
  return RegCore && RegCore->fNameCodeFixedCol2 ? AName->NameFormatFull() : AName->NameListFormat();
}

}  // namespace

void ListTRRoomTimetables(TAdvStringGrid* asg) {
  DayFrame(asg, "Room");
  const QList<TRoomTD*> rooms = IncludedRooms();
  asg->SetRowCount(int(rooms.size()) + 1);
  const QList<TPeriodTD*> periods = PeriodsOfDay(TheDayTDObj());
  int row = 0;
  for (TRoomTD* room : rooms) {
    ++row;
    asg->SetCells(0, row, room->OrderNoStr());
    asg->SetCells(1, row, NameColumn(room));
    for (const TPeriodTD* period : periods) {
      const int c = TimetablePeriodCol(asg, period);
      TClassTD* cls = ClassObjFromRoomAndPeriod(room, period);
      if (!cls) {
        // The unavailable list is consulted only when no class is in the room, so a class takes
        // precedence over a reason.
        if (TPeriodUnavailableTD* u = PeriodUnavailableObjFromListAndPeriod(&room->_ListPeriodsUnavailable, period)) {
          TimetableCellWrite(asg, c, row, u->GetReason());
          if (!Compress()) MergeAcross(asg, c, row, 2);
        }
        continue;
      }
      TTeacherTD* teacher = cls->TeacherFromPeriod(period);
      ClassEntry(asg, c, row, cls->RollClassClassOrSubjectFromPeriod(period, false) + " " + CodeOf(teacher),
                 {TimetableRollClass(cls), cls->ClassOrSubjectFromPeriod(period), ListFormat(teacher)});
    }
  }
  DayFinish(asg);
}

void ListTRClassTimetables(TAdvStringGrid* asg) {
  DayFrame(asg, "Class");
  TClassListTD* classes = ClassList();
  if (!classes) return;
  classes->SortOnClassCode();
  QSet<const TClassNameTD*> listed;
  int row = 0;
  for (const TClassTD* cls : *classes) {
    const TClassNameTD* name = cls->GetClassName();
    // Several classes can share a class name, which gets its row from the first of them; the sort
    // on class code therefore decides the row order.
    if (!name || !name->GetIncluded() || listed.contains(name)) continue;
    listed.insert(name);
    sgRowCountCheck(asg, ++row);
    asg->SetCells(0, row, QString::number(name->GetOrderNo()));
    asg->SetCells(1, row, ClassNameColumn(name));
  }
  const TDayTD* day = TheDayTDObj();
  for (TClassTD* cls : *classes) {
    const TGroupTD* group = cls->GetClassGroup() ? cls->GetClassGroup()->GetGroup() : nullptr;
    if (!group) continue;
    // Allocations belong to the group, so a class is entered in each of its group's periods that
    // falls on this day.
    for (const TPeriodAllocatedTD* a : group->_ListPeriodsAllocated) {
      const TPeriodTD* period = a->GetPeriod();
      if (!period || period->fDay != day) continue;
      // The name is asked for by period and need not be the one listed above; a name without a row
      // is passed over.
      const TClassNameTD* name = cls->ClassNameFromPeriod(period);
      if (!name || !name->GetIncluded()) continue;
      const int r = RowOfName(asg, ClassNameColumn(name));
      if (r < 1) continue;
      const QString first = cls->RollClassClassOrSubjectFromPeriod(period, false);
      TRoomTD* room = cls->RoomFromPeriod(period);
      TTeacherTD* teacher = cls->TeacherFromPeriod(period);
      // Classes with the same name and period reach the same cells, which is why entries are
      // appended.
      ClassEntry(asg, TimetablePeriodCol(asg, period), r, first + " " + CodeOf(room) + " " + CodeOf(teacher),
                 {first, ListFormat(room), ListFormat(teacher)});
    }
  }
  DayFinish(asg);
}
