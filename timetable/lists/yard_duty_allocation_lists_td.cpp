/*
 * Builds the grids for placing yard duties by hand: teachers against the periods and sessions of a
 * day, the open duties of one session, and the areas closed to each teacher. The teacher grid puts
 * its slots to the right of its fixed columns, and the open duties list turns the main grid's
 * current column back into a session by subtracting those fixed columns. Both sides read the same
 * show-all-days setting and the same current day, so a main grid filled under other settings must
 * be refilled before its column is read.
 */
#include "timetable/lists/yard_duty_allocation_lists_td.h"

#include <QList>
#include <QStringList>

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/allocation_grids_td_internal.h"
#include "timetable/lists/period_headings_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

using namespace AllocationGridsTD;

bool AllDays() { return RegT && RegT->fTPYardDutyShowAllDays; }

// The slots shown: every day's, or the current day's.
QList<TPeriodYardDutySessionTD*> ShownSlots() {
  // Collects borrowed pointers in the order of the shared list. The order matters: with all days
  // shown, a column's position is used later as an index into that list. When only the current day
  // is wanted and there is none, the result is empty.
  QList<TPeriodYardDutySessionTD*> shown;
  TPeriodYardDutySessionTDList* list = PeriodYardDutySessionList();
  if (!list) return shown;
  const TDayTD* day = AllDays() ? nullptr : TheDayTDObj();
  for (TPeriodYardDutySessionTD* slot : *list)
    if (AllDays() || (day && slot->Day() == day)) shown << slot;
  return shown;
}

struct TOptionalColumn {
  QString heading, comment;
  bool shown;
  // A plain function pointer, so the lambdas assigned to it cannot capture anything and must work
  // from the teacher alone.
  QString (*value)(const TTeacherTD*);
};

QList<TOptionalColumn> OptionalColumns() {
  // Without settings all optional columns stay hidden.
  const bool on = RegT != nullptr;
  // The order here is the order of the columns on screen. The remaining load is the maximum less
  // the allocated load and may go below zero: a maximum of 0.00 with 0.50 allocated shows -0.50.
  const QList<TOptionalColumn> all = {
      {"YD Load", "Total yard duty load allocated", on && RegT->fTPYardDutyShowHideYDLoadColumn,
       [](const TTeacherTD* t) { return DecimalWrite(t->GetYardDutyLoad()); }},
      {"No YD", "Number of yard duties allocated", on && RegT->fTPYardDutyShowHideNoYDColumn,
       [](const TTeacherTD* t) { return QString::number(t->GetNoYardDuties()); }},
      {"Max YD Load", "Maximum yard duty load", on && RegT->fTPYardDutyShowHideMaxYDLoadColumn,
       [](const TTeacherTD* t) { return DecimalWrite(t->GetLoadMaxYD()); }},
      {"YD Remaining", "Yard duty load remaining ", on && RegT->fTPYardDutyShowHideYDRemainingColumn,
       [](const TTeacherTD* t) { return DecimalWrite(t->GetLoadMaxYD() - t->GetYardDutyLoad()); }},
  };
  QList<TOptionalColumn> shown;
  for (const TOptionalColumn& column : all)
    if (column.shown) shown << column;
  return shown;
}

QString SessionCell(const TTeacherTD* ATeacher, const TYardDutySessionTD* ASession) {
  // An allocated duty comes before any unavailability. A duty without an area gives an empty cell
  // and the unavailability is not looked at.
  if (TYardDutyTD* duty = YardDutyObjFromTeacherAndYardDutySession(ATeacher, ASession))
    return duty->GetArea() ? duty->GetArea()->NameListFormat() : QString();
  // The code is followed by a space, so the cell reads "U " or "N "; a comparison with the bare
  // letter would fail.
  for (const TYardDutySessionUnavailableTD* u : ATeacher->_ListYardDutySessionsUnavailable)
    if (u->fYardDutySession == ASession) return QString(u->fNotAtSchool ? "N" : "U") + ' ';
  return {};
}

QString PeriodCell(TTeacherTD* ATeacher, TPeriodTD* APeriod, bool ASites) {
  if (!ASites) {
    const QString code = ATeacher->PeriodCodeWithEdits(APeriod);
    // For these two codes the period's own code is shown instead; other codes pass through
    // unchanged.
    return code == "E" || code == "X" ? APeriod->GetCode() : code;
  }
  // In the site view a class comes first, then a meeting, then an unavailable period; the first
  // that applies fills the cell.
  if (TClassTD* c = ClassObjFromTeacherAndPeriod(ATeacher, APeriod)) {
    const TRoomTD* room = c->RoomFromPeriod(APeriod);
    // The room used in that period decides the site. With no room, or the blank room, the class's
    // own site number stands in.
    return QString::number(room && room != RmBlank ? room->GetSiteNo() : c->GetSiteNo());
  }
  if (MeetingObjFromTeacherAndPeriod(ATeacher, APeriod)) return QStringLiteral("M");
  if (const TPeriodUnavailableTD* u = ATeacher->PeriodUnavailableObjFromPeriod(APeriod)) return u->TypeCode();
  return {};
}

}  // namespace

void ListTPAllocateYardDuties(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  const QList<TOptionalColumn> optional = OptionalColumns();
  // F is the number of fixed columns and so the first slot column: 3 with no optional column, 7
  // with all four.
  const int F = 3 + int(optional.size());
  asg->SetColCount(F);
  asg->SetRowCount(2);
  asg->SetCells(0, 0, "No");
  asg->SetCells(1, 0, "Teacher");
  asg->SetCells(2, 0, "Load");
  asg->AddComment(2, 0, "Actual load");
  for (int k = 0; k < optional.size(); ++k) {
    asg->SetCells(3 + k, 0, optional[k].heading);
    asg->AddComment(3 + k, 0, optional[k].comment);
  }
  if (TeacherTDList) TeacherTDList->UpdateAllLoadValues();
  const QList<TPeriodYardDutySessionTD*> shown = ShownSlots();
  // The grid is widened before the day headings, which write and merge cells from column F on.
  asg->SetColCount(F + int(shown.size()));
  if (AllDays()) {
    DayHeadingsMergedPeriodYardDutySessionsAsg(asg, F);
  } else if (const TDayTD* day = TheDayTDObj(); day && !shown.isEmpty()) {
    asg->SetCells(F, 0, day->NameListFormat());
    // The merge is held to the columns that exist. A day of three periods and one session spans 4
    // columns; a single column needs no merge.
    const int width = std::min(NoPeriodsOrYardDutySessionsInDay(day), asg->ColCount() - F);
    if (width > 1) asg->MergeCells(F, 0, width, 1);
  }
  asg->SetCells(0, 1, "Duties to Allocate >");
  asg->SetAlignments(0, 1, taRightJustify);
  if (F > 1) asg->MergeCells(0, 1, F, 1);
  // Only session slots get a count of duties still to place; the period columns stay blank in this
  // row.
  for (int k = 0; k < shown.size(); ++k)
    if (const TYardDutySessionTD* session = shown[k]->fYardDutySession)
      asg->SetCells(F + k, 1, QString::number(NoYardDutiesToBeAllocatedFromYardDutySession(session)));
  if (TeacherTDList) TeacherTDList->UpdateAllLoadValues();
  // Period cells show site numbers only when there is more than one site to tell apart.
  const bool sites = TMiscTD::NoSitesOf(MiscTD) > 1;
  // Rows 0 and 1 are headings, so the first included teacher goes to row 2.
  int row = 1;
  for (TTeacherTD* teacher : ItemsOf(TeacherTDList)) {
    if (!teacher->GetIncluded()) continue;
    sgRowCountCheck(asg, ++row);
    asg->SetCells(0, row, QString::number(teacher->GetOrderNo()));
    asg->SetCells(1, row, NameColumn(teacher));
    asg->SetCells(2, row, DecimalWrite(teacher->LoadFinal()));
    for (int k = 0; k < optional.size(); ++k) asg->SetCells(3 + k, row, optional[k].value(teacher));
    for (int k = 0; k < shown.size(); ++k) {
      // A slot with a session is shown as a session, otherwise its period is used.
      const TPeriodYardDutySessionTD* slot = shown[k];
      asg->SetCells(F + k, row, slot->fYardDutySession ? SessionCell(teacher, slot->fYardDutySession)
                                                       : PeriodCell(teacher, slot->fPeriod, sites));
    }
  }
  asg->AutoSizeColumns();
  // The lookup of the main column subtracts this count, so it must stay equal to the first slot
  // column.
  asg->SetFixedCols(F);
  asg->SetFixedRows(std::min(2, asg->RowCount()));
}

TYardDutySessionTD* YardDutySessionOfMainColumn() {
  TAdvStringGrid* main = GetAsg();
  if (!main || main->Col() < main->FixedCols()) return nullptr;
  // Counts from 0 at the first slot column. With 3 fixed columns, column 4 gives position 1.
  const int position = main->Col() - main->FixedCols();
  if (AllDays()) {
    TPeriodYardDutySessionTDList* list = PeriodYardDutySessionList();
    // With all days shown the columns follow the whole list, so the position is its index. A
    // period slot has no session and answers null.
    const TPeriodYardDutySessionTD* slot = list ? list->Items(position) : nullptr;
    return slot ? slot->fYardDutySession : nullptr;
  }
  // Within one day the lookup counts columns from 1, hence the added 1: position 1 asks for the
  // day's second slot.
  return YardDutySessionObjFromDayObjAndCol(TheDayTDObj(), position + 1);
}

void ListTPYardDutiesNotAllocated(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  asg->SetColCount(3);
  asg->SetRows(0, {"No", "Code", "Name"});
  // This is null when the current column is a period or a fixed column; no duty is listed then and
  // the message appears.
  const TYardDutySessionTD* session = YardDutySessionOfMainColumn();
  int row = 0;
  if (session && YardDutyList())
    for (const TYardDutyTD* duty : *YardDutyList()) {
      // Sessions are compared by pointer, so this needs the very object that the duty refers to.
      if (duty->fYardDutySession != session || duty->GetTeacher()) continue;
      sgRowCountCheck(asg, ++row);
      const TYardDutyAreaTD* area = duty->GetArea();
      asg->SetRows(row, {QString::number(row), TBaseName::CodeOf(area), area ? area->GetName() : QString()});
    }
  if (row > 0)
    sgFormatListing(asg, row, 2, 1);
  else
    sgNilData(asg, "No yard duties remain to be allocated");
}

void ListTPYardDutyAreasTeachersUnavailable(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  const QList<TYardDutyAreaTD*> areas = ItemsOf(YardDutyAreaList());
  asg->SetColCount(2 + int(areas.size()));
  asg->SetCells(0, 0, "No");
  asg->SetCells(1, 0, "Teacher");
  // The column comes from the area's order number, not from its place in the loop: area 1 goes to
  // column 2. With n areas numbered from 1, the last one fills column n + 1, the last of the grid.
  for (const TYardDutyAreaTD* area : areas) asg->SetCells(area->GetOrderNo() + 1, 0, area->NameListFormat());
  int row = 0;
  for (TTeacherTD* teacher : ItemsOf(TeacherTDList)) {
    if (!teacher->GetIncluded()) continue;
    sgRowCountCheck(asg, ++row);
    asg->SetCells(0, row, QString::number(teacher->GetOrderNo()));
    asg->SetCells(1, row, NameColumn(teacher));
    // Uses the same mapping from order number to column as the headings. A number beyond the last
    // column is skipped.
    for (const TYardDutyAreaTD* area : teacher->_ListUnavailableYardDutyAreas)
      if (area->GetOrderNo() + 1 < asg->ColCount()) asg->SetCells(area->GetOrderNo() + 1, row, "U");
  }
  // When no teacher is included, the heading row alone remains.
  asg->SetRowCount(row + 1);
  asg->AutoSizeColumns();
  asg->SetFixedCols(2);
  asg->SetFixedRows(1);
}
