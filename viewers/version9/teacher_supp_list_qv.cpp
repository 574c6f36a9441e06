/*
 * Writes the heading and a first row for the classes, then appends meetings, yard duties and
 * unscheduled duties through the addRow lambda, which keeps the row counter. The load column is
 * filled only when the setting is on, and the total is added up from the texts already in that
 * column. Without a selected teacher just the fixed rows are written.
 */
#include "viewers/version9/teacher_supp_list_qv.h"

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/reg_g.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

void ListsQV::ListTRIndividualTeacherTimetablesSuppList(TAdvStringGrid* asg) {
  if (!asg) return;
  const bool loads = RegG && RegG->fTeacherLoad;
  sgClear(asg);
  sgGridHeadings({"Class / Duty", "Period"}, asg);
  const TTeacherTD* teacher = TheTeacherTDObj();
  sgRowCountCheck(asg, 1);
  asg->SetCells(0, 1, "Classes");
  asg->SetCells(1, 1, QString());
  if (loads) {
    asg->SetColCount(3);
    asg->SetCells(2, 0, "Load");
  }
  // The last row written. addRow raises it before writing, so the first commitment lands in row 2,
  // below the classes.
  int row = 1;
  const auto addRow = [&](const QString& AName, const QString& APeriod, const QString& ALoad) {
    sgRowCountCheck(asg, ++row);
    asg->SetCells(0, row, AName);
    asg->SetCells(1, row, APeriod);
    if (loads) asg->SetCells(2, row, ALoad);
  };
  if (teacher) {
    // Periods already counted: the teacher's lessons, then each meeting's period once.
    QList<TPeriodTD*> counted = ListPeriodsTeacherAllocated(teacher);
    if (loads) {
      const TClassNameTDList* names = ClassNameList();
      // A missing class name list counts as all names included.
      asg->SetCells(2, 1, DecimalWrite(teacher->ClassLoadFinalSelectedClasses(!names || names->IfAllIncluded())));
    }
    if (const TMeetingTDList* meetings = MeetingList())
      for (const TMeetingTD* meeting : meetings->Records()) {
        const TRefList<TTeacherTD>* teachers = TMeetingTD::GetListTeachers(meeting);
        if (!teachers || !teachers->Contains(teacher)) continue;
        TPeriodTD* period = meeting->GetPeriod();
        QString load = "0";
        // A period's load counts once. With two meetings in a free period the first in list order
        // gets its load and the second shows 0, as does a meeting held while the teacher has a
        // lesson or one without a period.
        if (period && !counted.contains(period)) {
          load = DecimalWrite(meeting->fLoad);
          counted.append(period);
        }
        addRow(meeting->NameListFormat(), TPeriodTD::DayAndPeriodNameListFormatOf(period), load);
      }
    if (const TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList())
      for (const TPeriodYardDutySessionTD* entry : *timeline) {
        const TYardDutySessionTD* session = entry->GetYardDutySession();
        if (!session) continue;
        const TYardDutyTD* duty = YardDutyObjFromTeacherAndYardDutySession(teacher, session);
        // A duty without an area gets no row, so its load is not in the total either.
        if (!duty || !duty->GetArea()) continue;
        addRow(duty->GetArea()->NameListFormat(), TDayTD::NameListFormatOf(entry->Day()) + " " + session->SessionNameListFormat(),
               DecimalWrite(duty->GetLoad()));
      }
    if (const TUnscheduledDutyTDList* duties = UnscheduledDutyList())
      for (const TUnscheduledDutyTD* duty : duties->Records())
        if (TUnscheduledDutyTD::GetTeacher(duty) == teacher) addRow(duty->NameListFormat(), QString(), DecimalWrite(duty->fLoad));
  }
  // Cuts off rows left by a longer list before the column is summed.
  asg->SetRowCount(row + 1);
  if (loads) {
    // The sum is taken before addRow moves the counter, so it covers row 1 to the last commitment
    // and not the total's own row.
    const QString total = sgSumColumnFloat(asg, 2, 1, row);
    addRow("TOTAL LOAD", QString(), total);
  }
  sgFixedColsRowsColor(asg, 1, 1);
  sgAutoSizeColumns(asg);
}
