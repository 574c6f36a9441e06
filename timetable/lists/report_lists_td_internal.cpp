/*
 * Gathers included records, writes cells of timetables that may be transposed, and builds the
 * lists of names free in a period. Callers give untransposed column and row numbers, and CellAt
 * and MergeAcross swap them when TimetableTranspose is on. TCellText collects entries through Set
 * before one Write puts them in the grid, and TEntryColumns needs StartRow before Next hands out
 * columns. The two free-name lists share a callback that answers the names for a period, so the
 * same layout serves different kinds of record.
 */
#include "timetable/lists/report_lists_td_internal.h"

#include <algorithm>

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/list_methods_timetable.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "ui/grid/list_methods.h"

namespace ReportListsTD {

namespace {

template <class List>
auto Included(List* AList) {
  using Item = std::remove_pointer_t<decltype(AList->Item(0))>;
  // The item type comes from decltype, which does not evaluate the call, so a null AList is
  // harmless here and yields an empty result.
  QList<Item*> items;
  if (AList)
    for (Item* item : AList->Records())
      if (item->GetIncluded()) items << item;
  return items;
}

}  // namespace

QList<TTeacherTD*> IncludedTeachers() { return Included(TeacherList()); }
QList<TRoomTD*> IncludedRooms() { return Included(RoomList()); }

QList<TPeriodTD*> PeriodsOfDay(const TDayTD* ADay) {
  QList<TPeriodTD*> periods;
  if (PeriodList() && ADay)
    for (TPeriodTD* period : PeriodList()->Records())
      if (period->fDay == ADay) periods << period;
  return periods;
}

QList<TUnscheduledDutyTD*> UnscheduledDutiesOf(const TTeacherTD* ATeacher) {
  QList<TUnscheduledDutyTD*> duties;
  if (TUnscheduledDutyTDList* list = UnscheduledDutyList(); list && ATeacher)
    for (TUnscheduledDutyTD* duty : list->Records())
      if (TUnscheduledDutyTD::GetTeacher(duty) == ATeacher) duties << duty;
  return duties;
}

bool AllClassNamesIncluded() { return !ClassNameList() || ClassNameList()->IfAllIncluded(); }

QString CellAt(TAdvStringGrid* asg, int acol, int arow) {
  // The parameters are copies, so the swap leaves the caller's numbers untransposed.
  if (TimetableTranspose()) std::swap(acol, arow);
  return asg->Cells(acol, arow);
}

void AppendCell(TAdvStringGrid* asg, int acol, int arow, const QString& text, bool AMerge) {
  const QString held = CellAt(asg, acol, arow);
  // Merging is tried only for an empty cell; once text is held, "ART" followed by "MUS" becomes
  // two lines in the same cell.
  if (!held.isEmpty()) {
    asg->SetMultiLineCells(true);
    TimetableCellWrite(asg, acol, arow, held + kLineBreak + text);
  } else if (!AMerge || !TimetableMergeCells(asg, text, acol, arow)) {
    TimetableCellWrite(asg, acol, arow, text);
  }
}

void MergeAcross(TAdvStringGrid* asg, int acol, int arow, int ANext) {
  // Transposed, the span runs down instead of across: column 3, row 2 with ANext 1 starts at grid
  // cell (2, 3) and covers two rows.
  if (TimetableTranspose()) asg->MergeCells(arow, acol, 1, ANext + 1);
  else asg->MergeCells(acol, arow, ANext + 1, 1);
}

void TCellText::Set(QString st, bool AMayMerge) {
  if (!(RegT && RegT->fOneRowTT)) st.replace(" / ", kLineBreak);
  // The first non-empty text fills the cell. Later texts are dropped unless clashes is on, and an
  // empty one never adds a bare line break.
  if (text.isEmpty()) text = st;
  else if (clashes && !st.isEmpty()) text += kLineBreak + st;
  // NoMerge is final, because Merge is set only from Undecided. An entry whose text was dropped
  // still counts here.
  if (!AMayMerge) merge = NoMerge;
  else if (merge == Undecided) merge = Merge;
}

void TCellText::Write(TAdvStringGrid* asg, int acol, int arow) const {
  // A refused merge falls through to the ordinary writer, as does a cell still Undecided because
  // Set was not called.
  if (merge == Merge && TimetableMergeCells(asg, TimetableReplaceBlank(text), acol, arow)) return;
  TimetableCellWriteMultiLine(asg, acol, arow, text);
}

// At least one entry per row is kept even without RegT or with a setting of zero, which the wrap
// test in Next relies on.
TEntryColumns::TEntryColumns(TAdvStringGrid* asg, int AFirstCol, int AWidth)
    : fAsg(asg), fFirst(AFirstCol), fWidth(AWidth),
      fPerRow(std::max(1, RegT ? RegT->fTRTeacherAllotmentsClassColumns : 1)) {}

void TEntryColumns::StartRow(int ARow) {
  fRow = ARow;
  fLastRow = std::max(fLastRow, ARow);
  // -1 marks a row without entries, so the next call of Next answers the first column without
  // stepping.
  fCol = -1;
  sgRowCountCheck(fAsg, fRow);
}

int TEntryColumns::Next() {
  if (fCol < 0) {
    fCol = fFirst;
  } else {
    fCol += fWidth;
    // With first column 2, width 3 and two entries a row, the columns are 2 and 5; 8 exceeds 5, so
    // the third entry returns to column 2 one row down.
    if (fCol > fFirst + fWidth * (fPerRow - 1)) {
      fCol = fFirst;
      ++fRow;
      fLastRow = std::max(fLastRow, fRow);
      sgRowCountCheck(fAsg, fRow);
    }
  }
  // Counts the entry's last cell, not its first: column 5 with width 3 reaches column 7.
  fFurthest = std::max(fFurthest, fCol + fWidth - 1);
  sgColCountCheck(fAsg, fFurthest);
  return fCol;
}

}  // namespace ReportListsTD

namespace ReportListsTD {

QString GroupTotalLoad(const TClassGroupTD* AGroup) { return DecimalWrite(AGroup->GetPeriods() * AGroup->GetLoad()); }

QList<TPeriodTD*> AllocatedPeriodsOf(const TClassTD* AClass) {
  QList<TPeriodTD*> periods;
  // Any missing link from class to group leaves the result empty.
  const TGroupTD* group = AClass && AClass->GetClassGroup() ? AClass->GetClassGroup()->GetGroup() : nullptr;
  if (group)
    for (const TPeriodAllocatedTD* a : group->_ListPeriodsAllocated)
      if (a->GetPeriod()) periods << a->GetPeriod();
  return periods;
}

}  // namespace ReportListsTD

namespace ReportListsTD {

void FreeOfDayList(TAdvStringGrid* asg, const TFreeNames& AFree) {
  sgClear(asg);
  asg->SetCells(0, 0, "No");
  int rows = 0;
  for (const TPeriodTD* period : PeriodsOfDay(TheDayTDObj())) {
    const int col = period->GetPeriodNo();
    sgColCountCheck(asg, col);
    asg->SetCells(col, 0, period->NameListFormat());
    const QStringList names = AFree(period);
    for (int k = 0; k < names.size(); ++k) {
      sgRowCountCheck(asg, k + 1);
      asg->SetCells(col, k + 1, names[k]);
    }
    // The longest list of the day decides how many rows are formatted.
    rows = std::max(rows, int(names.size()));
  }
  sgFormatListing(asg, rows, 1, 1);
  sgNosFirstCol(asg);
}

void FreeOfCycleList(TAdvStringGrid* asg, const TFreeNames& AFree) {
  sgClear(asg);
  sgGridHeadings({"Day", "Pd"}, asg);
  // Starting at 2 keeps one name column even when no period has a free name.
  int lastCol = 2, lastRow = 1;
  if (PeriodList())
    for (const TPeriodTD* period : PeriodList()->Records()) {
      const int row = period->GetOrderNo();
      sgRowCountCheck(asg, row);
      lastRow = std::max(lastRow, row);
      // The day's name stands only beside its first period.
      if (period->GetPeriodNo() == 1 && period->fDay) asg->SetCells(0, row, period->fDay->NameListFormat());
      asg->SetCells(1, row, period->NameListFormat());
      const QStringList names = AFree(period);
      for (int k = 0; k < names.size(); ++k) {
        sgColCountCheck(asg, k + 2);
        asg->SetCells(k + 2, row, names[k]);
      }
      // Names start in column 2, so three names end in column 4.
      lastCol = std::max(lastCol, int(names.size()) + 1);
    }
  asg->SetColCount(std::max(asg->ColCount(), lastCol + 1));
  asg->SetRowCount(std::max(asg->RowCount(), lastRow + 1));
  // Numbered after the loop, since the width is known only once every period's names are placed.
  for (int col = 2; col < asg->ColCount(); ++col) asg->SetCells(col, 0, QString::number(col - 1));
  asg->SetFixedCols(2);
  asg->SetFixedRows(1);
  asg->AutoSizeColumns();
}

}  // namespace ReportListsTD
