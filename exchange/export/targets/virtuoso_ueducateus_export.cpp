/*
 * Holds two exports that each write several files drawn from the same timetable. Rows gather in
 * one TRawRows for each file, and Write puts them out under a fixed heading, so the fields of each
 * Add must follow the order of that heading. Lessons come from the allocation walk, while student
 * rows come from the enrolment walk in one export and from a lookup by student and period in the
 * other. Small helpers turn missing records into empty fields so that the columns stay aligned.
 */
#include "exchange/export/targets/virtuoso_ueducateus_export.h"

#include <QString>

#include "exchange/export/export_walks.h"
#include "exchange/export/targets/target_rows.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

// A null class name gives empty text, so the fields after it keep their columns. BoardCode follows
// the same rule.
QString SubjectName(const TClassNameTD* AClassName) { return AClassName ? AClassName->GetSubjectName() : QString(); }
QString BoardCode(const TClassNameTD* AClassName) { return AClassName ? AClassName->fBOSClassCode : QString(); }

// Day number, day code, day name, period number, period code, period name, start and finish time.
QStringList PeriodDetails(const TPeriodTD* APeriod) {
  // These eight fields open the lesson rows and close the student rows of ExportuEducateUs. Both
  // headings spell out the same eight columns, so a change to the order or number here has to be
  // made in both.
  const TDayTD* day = APeriod->GetDay();
  return {DayNoStr(APeriod),           CodeText(day),          NameText(day),
          QString::number(PeriodNo(APeriod)), CodeText(APeriod), NameText(APeriod),
          APeriod->GetStartTime(),     APeriod->GetFinishTime()};
}

}  // namespace

// Places a duty session relative to its period: session 1 ahead of period 3 gives "3 Before 1",
// and one behind it "3 After 1".
QString ExportPeriodDetails(const TYardDutySessionTD* ASession) {
  return QString::number(PeriodNo(ASession->GetPeriod())) +
         (ASession->GetPrecedes() ? QStringLiteral(" Before ") : QStringLiteral(" After ")) +
         QString::number(ASession->GetSessionNo());
}

bool ExportVirtuoso() {
  TRawRows timetable;
  // Duties are added before the lesson walk, so they stand at the top of the file. A duty without
  // a teacher or a session is passed over.
  for (TYardDutyTD* duty : *YardDutyList()) {
    const TYardDutySessionTD* session = duty->GetYardDutySession();
    if (!duty->GetTeacher() || !session) continue;
    // A duty is fitted into the lesson columns: the session text takes the period number, the area
    // name the subject name and DUTY the year level. Class name, subject code and room code stay
    // empty.
    timetable.Add({CodeText(session->GetPeriod() ? session->GetPeriod()->GetDay() : nullptr),
                   ExportPeriodDetails(session), QString(), QString(), NameText(duty->GetArea()),
                   CodeText(duty->GetTeacher()), QString(), QStringLiteral("DUTY")});
  }
  ForEachLessonByAllocation([&](const TLesson& ALesson) {
    timetable.Add({CodeText(ALesson.Period->GetDay()), QString::number(PeriodNo(ALesson.Period)),
                   CodeText(ALesson.ClassName), BoardCode(ALesson.ClassName), SubjectName(ALesson.ClassName),
                   CodeText(ALesson.Teacher), CodeText(ALesson.Room), CodeText(YearLevelOfClass(ALesson.Class))});
  });
  timetable.Write(QStringLiteral(
      "Day Code,Period Number,Class Name, Subject Code,Subject Name,Teacher Code,Room Code,Year Level Code"),
                  QStringLiteral("TTable.txt"));

  TRawRows courses;
  TRowSet taken;
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    const TClassNameTD* className = AClass->GetClassName();
    // An enrolment whose class has no class name is not skipped; the helpers leave the fields
    // after the student code empty.
    const QString row = RawRow({AStudent->GetCode(), CodeText(className), BoardCode(className), SubjectName(className)});
    // The row text itself is the key, so a student in two classes that share a class name gets one
    // course row.
    if (taken.Take(row)) courses.Add(row);
  });
  courses.Write(QStringLiteral("Student Code,Class Name,Subject Code,Subject Name"), QStringLiteral("SCourses.txt"));

  TRawRows staff;
  for (TTeacherTD* teacher : TeacherList()->Records())
    staff.Add({teacher->GetCode(), teacher->GetFamilyName(), teacher->GetFirstName(), teacher->GetMiddleName(),
               teacher->GetSalutation()});
  staff.Write(QStringLiteral("Teacher Code,Surname,First Name,Middle Name,Salutation"), QStringLiteral("Staff.txt"));
  return true;
}

bool ExportuEducateUs() {
  TRawRows details;
  // Rows are not compared with one another here, so each lesson the walk yields is written.
  ForEachLessonByAllocation([&](const TLesson& ALesson) {
    const QStringList period = PeriodDetails(ALesson.Period);
    details.Add(period + QStringList{CodeText(RollClassOfClass(ALesson.Class)), CodeText(ALesson.ClassName),
                                     NameText(ALesson.ClassName), CodeText(ALesson.Teacher),
                                     NameText(ALesson.Teacher), CodeText(ALesson.Room), NameText(ALesson.Room)});
  });
  details.Write(QStringLiteral("Day_Number,Day_Code,Day_Name, Period_Number,Period_Code,Period_Name,Period_Start_Time,"
                               "Period_End_Time,Roll_Class_Code,Class_Code,Class_Name,Teacher_Code,Teacher_Name,"
                               "Room_Code,Room_Name"),
                QStringLiteral("Timetable Details.csv"));

  TRawRows students;
  // One lookup serves all pairs of student and period; building it inside the loops would repeat
  // its set-up for each pair.
  const TStudentPeriodClassLists lookUp;
  // A student with no class in a period gets no row for it, and one with two classes in the same
  // period gets two. The rows run by student first and by period within the student.
  for (TStudentTD* student : StudentList()->Records())
    for (TPeriodTD* period : PeriodList()->Records())
      for (TClassTD* aClass : lookUp.Of(student, period, false)) {
        const TClassNameTD* className = aClass->GetClassName();
        // Two roll classes appear in the row: the second field is the student's own, and the fifth
        // is that of the class attended, which may differ.
        students.Add(QStringList{student->GetCode(), TStudentSet::NameOf(student->GetRollClassSet()), CodeText(className),
                                 NameText(className), CodeText(RollClassOfClass(aClass)), CodeText(aClass->GetRoom()),
                                 NameText(aClass->GetRoom())} +
                     PeriodDetails(period));
      }
  students.Write(QStringLiteral("Student_Code,Student_Roll_Class_Code,Class_Code,Class_Name,Roll_Class_Code_(Course),"
                                "Room_Code,Room_Name,Day_Number,Day_Code,Day_Name,Period_Number,Period_Code,"
                                "Period_Name,Period_Start_Time,Period_End_Time"),
                 QStringLiteral("Student Timetables.csv"));
  return true;
}
