#include "timetable/lists/individual_timetables_td.h"

#include <QList>

#include "core/grid_utils.h"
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
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

namespace {

using namespace AllocationGridsTD;
using namespace ReportListsTD;

bool OneRow() { return RegT && RegT->fOneRowTT; }
QString Separator() { return OneRow() ? QStringLiteral(" ") : kLineBreak; }

// Days down, the cycle's periods across as raw codes.
void Frame(TAdvStringGrid* asg) {
  sgClear(asg);
  TimetableMultiLine(asg);
  asg->SetMultiLineCells(true);
  TimetableDayHeadings(asg);
  TimetablePeriodRawCodesIndivTT(asg);
}

int ColumnOf(TAdvStringGrid* asg, const TPeriodTD* APeriod) { return ColumnFromPeriodCode(asg, APeriod); }
int RowOf(const TPeriodTD* APeriod) { return APeriod->fDay ? APeriod->fDay->GetOrderNo() : -1; }

void Finish(TAdvStringGrid* asg) {
  UpdateTimetablePeriodNamesFromRawCodes(asg);
  TimetableColWidthMergeCells(asg);
  TimetableRowHeightMultiLine(asg);
  asg->SetFixedCols(1);
  asg->SetFixedRows(1);
}

void WriteEntry(TAdvStringGrid* asg, const TPeriodTD* APeriod, const QString& AText) {
  TCellText cell(true);
  cell.Set(AText, true);
  cell.Write(asg, ColumnOf(asg, APeriod), RowOf(APeriod));
}

QString ClassEntry(TClassTD* cls, const TPeriodTD* period) {
  const QString sep = Separator();
  return cls->RollClassClassOrSubjectFromPeriod(period, false) + sep + ListFormat(cls->RoomFromPeriod(period)) + sep +
         ListFormat(cls->TeacherFromPeriod(period));
}

// The first free row of the day in the column, a new row after the day's last one when all are taken.
int NextRow(TAdvStringGrid* asg, int ADayRow, int ACol) {
  int last = ADayRow;
  while (last + 1 < asg->RowCount() && asg->CellRef(0, last + 1).isEmpty()) ++last;
  for (int row = ADayRow; row <= last; ++row)
    if (asg->CellRef(ACol, row).isEmpty()) return row;
  asg->InsertRows(last + 1, 1);
  return last + 1;
}

}  // namespace

void ListTRIndividualRoomTimetables(TAdvStringGrid* asg) {
  Frame(asg);
  const TRoomTD* room = TheRoomTDObj();
  if (room && PeriodList())
    for (const TPeriodTD* period : PeriodList()->Records()) {
      TCellText cell(RegT && RegT->fTRIndivRoomTTClashes);
      const QString sep = Separator();
      for (TClassTD* cls : ClassListFromRoomAndPeriod(room, period)) {
        const QString entry = cls->RollClassClassOrSubjectFromPeriod(period, !OneRow());
        cell.Set(entry + sep + ListFormat(cls->TeacherFromPeriod(period)), true);
      }
      if (TPeriodUnavailableTD* u = PeriodUnavailableObjFromListAndPeriod(&room->_ListPeriodsUnavailable, period))
        cell.Set(u->GetReason(), false);
      cell.Write(asg, ColumnOf(asg, period), RowOf(period));
    }
  Finish(asg);
}

void ListTRIndividualClassTimetables(TAdvStringGrid* asg) {
  Frame(asg);
  const TClassNameTD* chosen = TheClassNameTDObj();
  if (TClassListTD* classes = ClassList(); classes && chosen) {
    classes->SortOnClassCode();
    for (TClassTD* cls : *classes)
      for (const TPeriodTD* period : AllocatedPeriodsOf(cls))
        if (cls->ClassNameFromPeriod(period) == chosen) WriteEntry(asg, period, ClassEntry(cls, period));
  }
  Finish(asg);
}

void ListTRIndividualRollClassTimetables(TAdvStringGrid* asg) {
  Frame(asg);
  const TRollClassTD* rollClass = TheRollClassTDObj();
  const bool mrcgNames = RegT && RegT->fTRMasterTTMRCGNames;
  if (rollClass && ClassGroupList())
    for (TClassGroupTD* cg : ClassGroupList()->Records()) {
      if (cg->GetRollClass() != rollClass || !cg->GetGroup()) continue;
      const TMRCGTD* mrcg = mrcgNames ? cg->GetMRCG() : nullptr;
      for (const TPeriodAllocatedTD* a : cg->GetGroup()->_ListPeriodsAllocated) {
        const TPeriodTD* period = a->GetPeriod();
        if (!period || !period->fDay) continue;
        const int col = ColumnOf(asg, period);
        for (TClassTD* cls : cg->ListClasses()) {
          const TClassNameTD* name = cls->ClassNameFromPeriod(period);
          if (!name && !mrcg) continue;
          const QString text =
              mrcg ? mrcg->GetNameLabel()
                   : TimetableReplaceBlank(name->ClassOrSubject() + kLineBreak +
                                           ListFormat(cls->RoomFromPeriod(period)) + kLineBreak +
                                           ListFormat(cls->TeacherFromPeriod(period)));
          const int row = NextRow(asg, RowFromDay(asg, period->fDay), col);
          sgRowCountCheck(asg, row);
          if (!TimetableMergeCells(asg, text, col, row)) TimetableCellWrite(asg, col, row, text);
          if (mrcg) break;
        }
      }
    }
  UpdateTimetablePeriodNamesFromRawCodes(asg);
  sgSizeColumnsMinimum(asg, 50);
  TimetableRowHeightMultiLine(asg);
  asg->SetFixedCols(1);
  asg->SetFixedRows(1);
}

void ListTRStudentTimetable(TAdvStringGrid* asg) {
  Frame(asg);
  TStudentTD* student = TheStudentTDObj();
  const bool clashes = RegT && RegT->fShowClassClashes;
  const bool rollCode = RegT && RegT->fShowRollClassCodeOnTT;
  const QString sep = Separator();
  if (student)
    for (TClassTD* cls : ClassListFromStudent(student)) {
      const bool added = student->_ListClassesE.Contains(cls);
      for (const TPeriodTD* period : AllocatedPeriodsOf(cls)) {
        const TClassNameTD* name = cls->ClassNameFromPeriod(period);
        if (!student->IfClassAssigned(cls, name)) continue;
        const int col = ColumnOf(asg, period), row = RowOf(period);
        QString text = CellAt(asg, col, row);
        const bool open = added && !text.endsWith(' ');
        if (!(clashes || text.isEmpty() || open)) continue;
        QString entry = TClassNameTD::ClassOrSubjectOf(name);
        if (entry.isEmpty() || name == ClssNmBlank) continue;
        if (rollCode) entry = (cls->MRCGorRollClassCode() + " " + entry).trimmed();
        entry += sep + ListFormat(cls->TeacherFromPeriod(period)) + sep + ListFormat(cls->RoomFromPeriod(period));
        if (!text.contains(entry, Qt::CaseInsensitive)) {
          if (text.isEmpty()) text = entry + (added ? " " : "");
          else if (!added || clashes) text += kLineBreak + entry;
          else text = entry;
        }
        if (!OneRow()) text.replace(" / ", kLineBreak);
        if (!TimetableMergeCells(asg, text, col, row)) TimetableCellWrite(asg, col, row, text);
      }
    }
  UpdateTimetablePeriodNamesFromRawCodes(asg);
  asg->AutoSizeCol(0);
  TimetableRowHeightMultiLine(asg);
  TimetableColWidthMergeCells(asg);
  asg->SetFixedCols(1);
  asg->SetFixedRows(1);
}
