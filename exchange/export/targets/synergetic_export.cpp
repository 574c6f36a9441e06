/*
 * Writes the Synergetic files one after another through a single row buffer. Each step fills the
 * buffer, sorts it where the file needs an order, saves it and clears it for the next, so a save
 * must come before the clear that follows it. Text fields are quoted, while some files leave
 * chosen numeric columns bare. Files that are not sorted keep the order of the model's lists.
 */
#include "exchange/export/targets/synergetic_export.h"

#include <cstdlib>

#include "core/student_set.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/targets/target_helpers.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

using namespace ExportValues;

}  // namespace

void ExportSynergy(bool, int) {
  TExportLines lines = Quoted();
  // One row per student and class, so a student without classes is absent. Two classes with the
  // same class name give identical rows, of which one is kept. The student's name is the sort key,
  // although the code is the first column.
  for (TStudentTD* student : StudentList()->Records())
    for (const TClassTD* aClass : student->GetListClasses())
      lines.AddExactDistinct({student->GetCode(), student->GetName(), SetName(student->GetRollClassSet()),
                              Code(aClass->GetClassName()), student->GetGender(), SetName(student->GetHouseSet()),
                              SetName(student->GetHomeGroupSet()), SetName(student->GetYearLevelSet())},
                             student->GetName());
  lines.SortByKey();
  SaveCodePage(lines, QStringLiteral("TTStuCls.txt"));

  lines.Clear();
  ForEachLessonByClass([&](const TLesson& ALesson) {
    const TPeriodTD* period = ALesson.Period;
    // Positions 0 and 1, the day and period numbers, are written without quotes; the key puts the
    // lessons in day and period order.
    AddMixed(lines, {DayNoStr(period), Number(PeriodNo(period)), Code(RollClassOfClass(ALesson.Class)),
                     ALesson.ClassName->GetCode(), Code(ALesson.Room), Code(ALesson.Teacher)},
             {0, 1}, DayPeriodKey(RawDayNo(period), PeriodNo(period)));
  });
  lines.SortByKey();
  SaveCodePage(lines, QStringLiteral("TTDetail.txt"));

  lines.Clear();
  for (const TClassNameTD* className : ClassNameList()->Records())
    lines.AddExactDistinct({className->GetSubjectCode(), className->GetCode(), className->GetSubjectName(),
                            Name(className->GetFaculty())});
  lines.SortByKey();
  SaveCodePage(lines, QStringLiteral("TTSubCls.txt"));

  lines.Clear();
  for (const TFacultyTD* faculty : FacultyList()->Records()) lines.Add({faculty->GetName()});
  lines.SortByKey();
  SaveCodePage(lines, QStringLiteral("TTFacult.txt"));

  lines.Clear();
  for (const TTeacherTD* teacher : TeacherList()->Records()) {
    // Both divisions drop the remainder: a proposed load of 1085 gives 108 and then 10. The
    // absolute value keeps a minus out of the last column, so -125 gives -12 and 1.
    const int tenths = teacher->GetLoadProposed() / 10;
    AddMixed(lines, {teacher->GetCode(), teacher->GetName(), Number(tenths), Number(std::abs(tenths) / 10)}, {2, 3});
  }
  lines.SortByKey();
  SaveCodePage(lines, QStringLiteral("TTStaff.txt"));

  lines.Clear();
  for (const TYardDutyAreaTD* area : YardDutyAreaList()->Records())
    lines.Add({TBaseName::OrderNoStrOf(area), area->GetCode(), area->GetName()});
  SaveCodePage(lines, QStringLiteral("TTYardArea.txt"));

  lines.Clear();
  for (const TYardDutyTD* duty : *YardDutyList()) {
    const TYardDutySessionTD* session = duty->GetYardDutySession();
    // A duty may lack a session, and a session a period; the row is written either way. The third
    // and fifth columns are always empty and hold the places of those after them.
    const TPeriodTD* period = session ? session->GetPeriod() : nullptr;
    AddMixed(lines, {Number(TBaseName::OrderNoOf(period ? period->GetDay() : nullptr)),
                     Number(YardDutySessionList()->YardDutySessionNoInDay(session)), QString(), Code(duty->GetArea()),
                     QString(), Code(duty->GetTeacher())},
             {0, 1});
  }
  SaveCodePage(lines, QStringLiteral("TTYardDuty.txt"));

  lines.Clear();
  for (const TMeetingTD* meeting : MeetingList()->Records()) lines.Add({meeting->GetCode(), meeting->GetName()});
  SaveCodePage(lines, QStringLiteral("TTMeeting.txt"));

  lines.Clear();
  for (const TMeetingTD* meeting : MeetingList()->Records()) {
    const TPeriodTD* period = meeting->GetPeriod();
    // Without a period there is no day or period number to write, so such a meeting appears in
    // TTMeeting.txt only. The others give one row per teacher, and a meeting without teachers
    // gives none.
    if (!period) continue;
    for (const TTeacherTD* teacher : *TMeetingTD::GetListTeachers(meeting))
      lines.Add({DayNoStr(period), Number(PeriodNo(period)), QString(), meeting->GetCode(), QString(), teacher->GetCode()});
  }
  SaveCodePage(lines, QStringLiteral("TTMeetDetails.txt"));
}
