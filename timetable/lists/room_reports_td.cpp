/*
 * Lists when rooms are free and when they are used. The two unscheduled listings pass the included
 * rooms, filtered by IfRoomFree, to shared writers. The two on/off listings set up headings and
 * columns first, then call OnOffRows, which walks rooms and periods and hands each pair to a
 * lambda that writes the period cell. OnOffRows reads the period list without a check, so its
 * callers return early when that list is missing.
 */
#include "timetable/lists/room_reports_td.h"

#include "core/grid_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/allocation_grids_td_internal.h"
#include "timetable/lists/period_headings_td.h"
#include "timetable/lists/report_lists_td_internal.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/grid/list_methods.h"

namespace {

using namespace AllocationGridsTD;
using namespace ReportListsTD;

int NoDays() { return DayList() ? DayList()->Count() : 0; }
int NoPeriods() { return PeriodList() ? PeriodList()->Count() : 0; }

QString Full(const TBaseName* AItem) { return AItem ? AItem->NameFormat(2) : QString(); }

// One row per included room: its number and name, then what ACell writes; "Pds" counts the used periods.
template <class Cell>
void OnOffRows(TAdvStringGrid* asg, int APdsCol, Cell ACell) {
  int row = 0;
  for (TRoomTD* room : IncludedRooms()) {
    sgRowCountCheck(asg, ++row);
    asg->SetCells(0, row, room->OrderNoStr());
    asg->SetCells(1, row, NameColumn(room));
    int used = 0;
    for (const TPeriodTD* period : PeriodList()->Records()) {
      TClassTD* cls = ClassObjFromRoomAndPeriod(room, period);
      used += cls ? 1 : 0;
      // Unavailability is looked up only when no class uses the room, so a class takes precedence
      // over an unavailable period.
      ACell(row, room, period, cls,
            cls ? nullptr : PeriodUnavailableObjFromListAndPeriod(&room->_ListPeriodsUnavailable, period));
    }
    asg->SetCells(APdsCol, row, QString::number(used));
  }
  sgFormatListing(asg, row, 2, 1);
}

}  // namespace

void ListTRUnscheduledRooms(TAdvStringGrid* asg) { FreeOfDayList(asg, FreeNames(IncludedRooms(), IfRoomFree)); }

void ListTRUnscheduledRoomsAllDays(TAdvStringGrid* asg) {
  FreeOfCycleList(asg, FreeNames(IncludedRooms(), IfRoomFree));
}

void ListTRRoomsOnOff(TAdvStringGrid* asg) {
  sgClear(asg);
  sgGridHeadings({"No", "Room"}, asg);
  if (!PeriodList() || !DayList()) return;
  // Number and name fill columns 0 and 1 and period n goes to column n + 1, so with 30 periods the
  // count lands in column 32.
  const int pds = NoPeriods() + 2;
  DayHeadingsMerged(asg, 2);
  asg->SetColCount(pds + 1);
  asg->SetCells(pds, 0, "Pds");
  asg->SetBalloonEnable(true);
  asg->AddBalloon(pds, 0, QString(), "Periods");
  OnOffRows(asg, pds, [&](int row, TRoomTD*, const TPeriodTD* period, TClassTD* cls, TPeriodUnavailableTD* u) {
    const int col = period->GetOrderNo() + 1;
    if (cls) {
      asg->SetCells(col, row, period->GetCode());
      asg->AddBalloon(col, row, QString(),
                      "Class: " + Full(cls->ClassNameFromPeriod(period)) + kLineBreak +
                          "Teacher: " + Full(cls->TeacherFromPeriod(period)) + kLineBreak + "Period: " + Full(period));
    } else if (u) {
      asg->SetCells(col, row, u->TypeCode());
      asg->AddBalloon(col, row, QString(), u->GetReason() + kLineBreak + "Period: " + Full(period));
    }
  });
}

void ListTRRoomsOnOffCompress(TAdvStringGrid* asg) {
  sgClear(asg);
  // This form writes no balloons, so the feature is turned off and texts left from a listing such
  // as the full one are cleared.
  asg->SetBalloonEnable(false);
  ClearBalloonCellValues(asg);
  sgGridHeadings({"No", "Room"}, asg);
  if (!PeriodList() || !DayList()) return;
  const int pds = NoDays() + 2;
  asg->SetColCount(pds + 1);
  for (const TDayTD* day : DayList()->Records()) asg->SetCells(day->GetOrderNo() + 1, 0, day->NameListFormat());
  asg->SetCells(pds, 0, "Pds");
  OnOffRows(asg, pds, [&](int row, TRoomTD*, const TPeriodTD* period, TClassTD* cls, TPeriodUnavailableTD* u) {
    // A period without a day falls into column 2, the same column as day 1.
    const int col = period->fDay ? period->fDay->GetOrderNo() + 1 : 2;
    // Each period appends to its day's cell, so the text follows period list order: a class in the
    // first period and nothing in the second gives that period's code and then "-".
    asg->SetCells(col, row, asg->Cells(col, row) + (cls ? period->GetCode() : u ? u->TypeCode() : QStringLiteral("-")));
  });
}
