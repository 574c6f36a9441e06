/*
 * Fills a grid with the unavailable periods of groups, teachers, rooms and meetings, or with the
 * teachers and rooms that are free in all included periods. Each list clears the grid, writes
 * headings, adds rows from row 1 down and then either trims and fixes the grid or replaces it with
 * a message when nothing was found. Teachers, rooms and meetings share one row writer, while
 * groups have their own because they add class group columns and can join periods. The free lists
 * also set the header label that names the periods tested.
 */
#include "timetable/lists/unavailability_lists_td.h"

#include <QLabel>
#include <functional>

#include "core/grid_utils.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/lists/allocation_grids_td_internal.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/room_td.h"
#include "timetable/model/sort_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/frame/header_form.h"

namespace {

using namespace AllocationGridsTD;

// Gives empty text for a null period or a period without a day, so callers can pass an entry's
// period unchecked.
QString DayOf(const TPeriodTD* APeriod) { return APeriod && APeriod->fDay ? APeriod->fDay->NameListFormat() : QString(); }

// One row per unavailable period of every item that has any; AExtra writes the columns after the
// period. Answers the rows written.
template <class Item>
int UnavailableRows(TAdvStringGrid* asg, const QList<Item*>& AItems, TPeriodUnavailableTDList& (*AList)(Item*),
                    QString (*AName)(const Item*),
                    const std::function<void(int row, Item*, const TPeriodUnavailableTD*)>& AExtra) {
  // Row 0 is the heading row. The counter is raised before each write, so the first entry lands in
  // row 1 and the final value is also the number of data rows.
  int row = 0;
  for (Item* item : AItems) {
    TPeriodUnavailableTDList& list = AList(item);
    if (list.IsEmpty()) continue;
    // AList answers a reference, so this sorts the item's own list and leaves it sorted. It must
    // come before the loop, which writes the rows in list order.
    SortPeriodUnavailableTDList(list);
    for (const TPeriodUnavailableTD* u : list) {
      sgRowCountCheck(asg, ++row);
      asg->SetCells(0, row, QString::number(item->GetOrderNo()));
      asg->SetCells(1, row, AName(item));
      asg->SetCells(2, row, DayOf(u->GetPeriod()));
      asg->SetCells(3, row, u->GetPeriod() ? u->GetPeriod()->NameListFormat() : QString());
      AExtra(row, item, u);
    }
  }
  return row;
}

// Closes a list of ARows data rows: 3 rows give a row count of 4 with the headings. With no rows
// the text AEmpty takes the place of the list, and the fixed rows and columns are not set here.
void Finish(TAdvStringGrid* asg, int ARows, const QString& AEmpty) {
  if (ARows == 0) {
    sgNilData(asg, AEmpty);
    return;
  }
  asg->SetRowCount(ARows + 1);
  asg->SetFixedCols(2);
  asg->SetFixedRows(1);
  asg->AutoSizeColumns();
}

// The items free in every included period, with the label of the periods tested.
template <class Item>
void UnscheduledList(TAdvStringGrid* asg, const QList<Item*>& AItems, const char* AHeading, bool (*AFree)(const Item*, const TPeriodTD*),
                     bool AEveryItem, const QString& AEmpty) {
  sgClear(asg);
  sgGridHeadings({"No", QString::fromLatin1(AHeading)}, asg);
  int row = 0;
  for (Item* item : AItems) {
    // An item counts as free until one included period finds it busy, so a teacher who is busy in
    // one of five included periods is left out. With no period list, or with no period included,
    // nothing can rule an item out and all are listed. AEveryItem skips the test altogether.
    bool free = true;
    if (!AEveryItem && PeriodList())
      for (const TPeriodTD* period : PeriodList()->Records())
        if (period->GetIncluded() && !AFree(item, period)) {
          free = false;
          break;
        }
    if (!free) continue;
    sgRowCountCheck(asg, ++row);
    asg->SetCells(0, row, QString::number(item->GetOrderNo()));
    asg->SetCells(1, row, NameColumn(item));
  }
  if (row == 0) {
    sgNilData(asg, AEmpty);
    return;
  }
  asg->SetRowCount(row + 1);
  asg->SetFixedCols(1);
  asg->SetFixedRows(1);
  asg->AutoSizeColumns();
}

}  // namespace

QString IncludedPeriodsLabel(bool ABlocked) {
  // An empty label stands for no restriction, and also for a missing period list.
  if (!PeriodList() || PeriodList()->AllIncluded()) return {};
  QString text;
  for (const TPeriodTD* period : PeriodList()->Records()) {
    if (!period->GetIncluded()) continue;
    if (text.size() > 99) break;
    QString entry;
    if (ABlocked) {
      // The block column is shown where the index maps the period to one above 0, otherwise the
      // period's own number. If entry 7 of the index holds 3, period 7 is shown as 3; if it holds
      // 0, or 7 lies outside the index, it is shown as 7. The range check must come first, as it
      // guards the subscript.
      const int p = period->GetOrderNo();
      entry = QString::number(p >= 0 && p < int(TheSchool.ReversePeriodIndex.size()) && TheSchool.ReversePeriodIndex[std::size_t(p)] > 0
                                  ? TheSchool.ReversePeriodIndex[std::size_t(p)]
                                  : p);
    } else {
      entry = TBaseName::CodeOf(period->fDay) + ' ' + period->GetCode();
    }
    // The label starts with a space and its entries are parted by a comma and a space.
    text += (text.isEmpty() ? QStringLiteral(" ") : QStringLiteral(", ")) + entry;
    // The entry that takes the text past 100 characters is kept whole and the marker follows it,
    // so the label can be longer than 100 by part of that entry and the marker's 8 characters.
    if (text.size() > 100) {
      text += "..more..";
      break;
    }
  }
  return text;
}

void ListTPGroupsUnavailable(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"No", "Group", "Day", "Period", "Reason", "Class Groups"}, asg);
  // This reorders the shared group list itself and not a copy. The usual order is put back after
  // the loop, so a return added in between would leave the list in roll class order for its other
  // users.
  if (GroupTDList) GroupTDList->SortByRollClass();
  const bool sameRow = RegT && RegT->fTPGroupsUnavailableDaySameRow;
  int row = 0;
  const TGroupTD* lastGroup = nullptr;
  const TDayTD* lastDay = nullptr;
  for (TGroupTD* group : ItemsOf(GroupTDList)) {
    if (group->_ListPeriodsUnavailable.IsEmpty()) continue;
    // Joining looks only at the row written last, so periods of one day must stand next to each
    // other before the loop starts.
    SortPeriodUnavailableTDList(group->_ListPeriodsUnavailable);
    QStringList classGroups;  // the same texts on each of the group's rows
    for (const TClassGroupTD* cg : group->GetListClassGroups()) classGroups << cg->RollClassCodeAndBlock();
    // The argument is the highest column index needed: two class groups use columns 5 and 6, and 4
    // + 2 is 6.
    sgColCountCheck(asg, 4 + int(classGroups.size()));
    for (const TPeriodUnavailableTD* u : group->_ListPeriodsUnavailable) {
      const TPeriodTD* period = u->GetPeriod();
      const QString periodText = period ? period->NameListFormat() : QString();
      // Joins the period to the row above when that row is for the same group and day. Two periods
      // of day 1 and one of day 2 then make two rows instead of three. A joined row keeps the
      // reason of its first period. An entry without a period is not joined, which the test of
      // period ensures even when lastDay is null.
      if (sameRow && row > 0 && lastGroup == group && period && lastDay == period->fDay) {
        asg->SetCells(3, row, asg->Cells(3, row) + ", " + periodText);
        continue;
      }
      sgRowCountCheck(asg, ++row);
      asg->SetCells(0, row, QString::number(group->GetOrderNo()));
      asg->SetCells(1, row, group->GetName());
      asg->SetCells(2, row, DayOf(period));
      asg->SetCells(3, row, periodText);
      asg->SetCells(4, row, u->fReason);
      for (int k = 0; k < classGroups.size(); ++k) asg->SetCells(5 + int(k), row, classGroups[k]);
      lastGroup = group;
      lastDay = period ? period->fDay : nullptr;
    }
  }
  // Restores the usual order of the shared list, also when no group had a row.
  if (GroupTDList) GroupTDList->SortGroupListOnMRCGRollClassClassGroupBlockNo();
  // Numbers the class group columns from 1, which overwrites the heading "Class Groups" in column
  // 5. It waits until the rows are done, because the column count grows with the group that has
  // the most class groups.
  if (row > 0)
    for (int col = 5; col < asg->ColCount(); ++col) asg->SetCells(col, 0, QString::number(col - 4));
  Finish(asg, row, "No roll class groups have been specified as unavailable for any periods");
}

void ListTPTeachersUnavailable(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"No", "Teacher", "Day", "Period", "Type", "Reason"}, asg);
  // The comment sits on the heading cell of the Type column and explains the codes written below
  // it.
  asg->AddComment(4, 0, "U - Unavailable; N - Not at school");
  const int rows = UnavailableRows<TTeacherTD>(
      asg, ItemsOf(TeacherTDList), [](TTeacherTD* t) -> TPeriodUnavailableTDList& { return *t->GetListPeriodsUnavailable(); },
      [](const TTeacherTD* t) { return NameColumn(t); },
      [asg](int row, TTeacherTD*, const TPeriodUnavailableTD* u) {
        asg->SetCells(4, row, u->TypeCode());
        asg->SetCells(5, row, u->fReason);
      });
  Finish(asg, rows, "No teachers have been specified as unavailable or not at school for any periods");
}

void ListTPRoomsUnavailable(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"No", "Room", "Day", "Period", "Reason"}, asg);
  // Rooms have no type column, so the reason follows the period directly in column 4.
  const int rows = UnavailableRows<TRoomTD>(
      asg, ItemsOf(RoomList()), [](TRoomTD* r) -> TPeriodUnavailableTDList& { return r->_ListPeriodsUnavailable; },
      [](const TRoomTD* r) { return NameColumn(r); },
      [asg](int row, TRoomTD*, const TPeriodUnavailableTD* u) { asg->SetCells(4, row, u->fReason); });
  Finish(asg, rows, "No rooms have been specified as unavailable for any periods");
}

void ListTPMeetingsUnavailable(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"No", "Meeting", "Day", "Period", "Reason"}, asg);
  const int rows = UnavailableRows<TMeetingTD>(
      asg, ItemsOf(MeetingTDList),
      [](TMeetingTD* m) -> TPeriodUnavailableTDList& { return m->_ListPeriodsUnavailable; },
      [](const TMeetingTD* m) { return NameColumn(m); },
      [asg](int row, TMeetingTD*, const TPeriodUnavailableTD* u) { asg->SetCells(4, row, u->fReason); });
  Finish(asg, rows, "No meetings have been specified as unavailable for any periods");
}

void ListTPUnscheduledTeachers(TAdvStringGrid* asg) {
  if (!asg) return;
  // Without a project the list is treated as the ordinary one, with day and period codes in the
  // label.
  const bool blocked = Project && Project->GetTaskTD() == TPUnscheduledTeachersPre;
  AllocationGridsTD::ShowLabel1(IncludedPeriodsLabel(blocked));
  // The free test is skipped only when both conditions hold. In the blocking task with mapped
  // columns the teachers are tested like in the ordinary list, while the label still shows block
  // columns.
  UnscheduledList<TTeacherTD>(asg, ItemsOf(TeacherTDList), "Teacher", IfTeacherFree,
                              blocked && !IfPeriodsIndexedForBlocks(),
                              "There are no teachers unscheduled for all selected periods.");
}

void ListTPUnscheduledRooms(TAdvStringGrid* asg) {
  if (!asg) return;
  // Rooms have no blocking variant: the label uses day and period codes and the free test is not
  // bypassed.
  AllocationGridsTD::ShowLabel1(IncludedPeriodsLabel(false));
  UnscheduledList<TRoomTD>(asg, ItemsOf(RoomList()), "Room", IfRoomFree, false,
                           "There are no rooms unscheduled for all selected periods.");
}
