/*
 * Writes the staff, enrolment, student and timetable files of one reporting system and the six ttr
 * files of another. Both exports follow the same steps: walk a list or the lessons, add rows to a
 * TExportLines object, sort where the file needs an order, then write. Enrolment rows pass through
 * TStudentRows, which drops a student's repeated rows before they reach the lines. The first
 * export quotes its fields and the second does not, and neither uses its parameters.
 */
#include "exchange/export/targets/reportmaker_masterfile_export.h"

#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/targets/target_rows.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

namespace {

QString SetName(const TStudentSet* ASet) { return TStudentSet::NameOf(ASet); }
QString YearCode(const TClassTD* AClass) { return CodeText(YearLevelOfClass(AClass)); }

// Rows of each student's enrolments, distinct per student.
class TStudentRows {
public:
  // The quoting choice goes both to the lines and to fQuoted, so the text compared in Add is
  // formed with the same settings as the text written.
  explicit TStudentRows(bool AQuoted) : fLines(AQuoted, 0, TCommaRule::Rfc4180), fQuoted(AQuoted) {}
  void Add(const TStudentTD* AStudent, const QStringList& AFields) {
    if (fTaken.Take(AStudent, ExportLine(AFields, fQuoted, 0, TCommaRule::Rfc4180))) fLines.Add(AFields);
  }
  // Open to the exports, which sort and write it once the walk is over; rows must go in through
  // Add, or they escape the check for repeats.
  TExportLines fLines;

private:
  bool fQuoted;
  TStudentRowSet fTaken;
};

}  // namespace

bool ExportReportMaker(bool, int) {
  TExportLines staff(true, 0, TCommaRule::Rfc4180);
  for (TTeacherTD* teacher : TeacherList()->Records()) staff.Add({teacher->GetCode(), teacher->GetName()});
  staff.SortByFirstField();
  WriteExportFile(staff, QStringLiteral("Staff.txt"));

  TStudentRows courses(true);
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    const TClassNameTD* className = AClass->GetClassName();
    // A class without a class name or teacher still gives a row, with those columns blank.
    courses.Add(AStudent, {AStudent->GetCode(), AStudent->GetName(), SetName(AStudent->GetYearLevelSet()),
                           SetName(AStudent->GetHomeGroupSet()), CodeText(className),
                           className ? className->GetSubjectCode() : QString(), CodeText(AClass->GetTeacher())});
  });
  courses.fLines.SortByFirstField();
  WriteExportFile(courses.fLines, QStringLiteral("scourses.txt"));

  TExportLines students(true, 0, TCommaRule::Rfc4180);
  for (TStudentTD* student : StudentList()->Records())
    students.Add({student->GetCode(), student->GetFamilyName(), student->GetFirstName(), student->GetGender(),
                  SetName(student->GetYearLevelSet()), SetName(student->GetHomeGroupSet()), SetName(student->GetHouseSet())});
  students.SortByFirstField();
  WriteExportFile(students, QStringLiteral("students.txt"));

  TExportLines timetable(true, 0, TCommaRule::Rfc4180);
  ForEachLessonByClass([&](const TLesson& ALesson) {
    // The suffix comes from the class's own name, while code and subject come from the lesson's,
    // which can be another name in that period. The own name may be null; the lesson's is
    // dereferenced directly, so the walk has to supply one.
    const TClassNameTD* own = ALesson.Class->GetClassName();
    const int periodNo = PeriodNo(ALesson.Period);
    timetable.Add({own ? own->GetSuffix() : QString(), DayNoStr(ALesson.Period), QString::number(periodNo),
                   ALesson.ClassName->GetCode(), ALesson.ClassName->GetSubjectCode(), ALesson.ClassName->GetSubjectName(),
                   YearCode(ALesson.Class), CodeText(ALesson.Teacher), CodeText(ALesson.Room)},
                  DayPeriodKey(RawDayNo(ALesson.Period), periodNo));
  });
  // The key holds the day number and then the period number, so the file runs through the days in
  // period order.
  timetable.SortByKey();
  WriteExportFile(timetable, QStringLiteral("ttable.txt"));
  return true;
}

bool ExportMasterFile(bool, int) {
  TExportLines matrix(false, 0, TCommaRule::Rfc4180);
  // The matrix is not sorted and keeps the order in which the walk delivers the lessons.
  ForEachLessonByClass([&](const TLesson& ALesson) {
    matrix.Add({DayNoStr(ALesson.Period), QString::number(PeriodNo(ALesson.Period)), ALesson.ClassName->GetCode(),
                YearCode(ALesson.Class), CodeText(ALesson.Teacher), CodeText(ALesson.Room)});
  });
  WriteExportFile(matrix, QStringLiteral("ttrMatrix.txt"));

  // Three separate sets of rows, because what counts as a repeat differs. A student in classes
  // MATA and MATB of subject MAT gets one course row but two rows in each of the class files.
  TStudentRows classes(false), courseEnrol(false), classEnrol(false);
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    const TClassNameTD* className = AClass->GetClassName();
    if (!className) return;
    classes.Add(AStudent, {AStudent->GetCode(), className->GetCode()});
    courseEnrol.Add(AStudent, {QStringLiteral("Student"), AStudent->GetCode(), className->GetSubjectCode()});
    classEnrol.Add(AStudent, {QStringLiteral("Student"), AStudent->GetCode(), className->GetCode()});
  });
  // Only the student classes are sorted by student code; the two enrolment files keep the order of
  // the walk.
  classes.fLines.SortByFirstField();
  WriteExportFile(classes.fLines, QStringLiteral("ttrStudentClasses.txt"));
  WriteExportFile(courseEnrol.fLines, QStringLiteral("ttrCourseEnrolStu.txt"));
  WriteExportFile(classEnrol.fLines, QStringLiteral("ttrClassEnrolStu.txt"));

  TExportLines courseTeachers(false, 0, TCommaRule::Rfc4180), classTeachers(false, 0, TCommaRule::Rfc4180);
  for (TClassGroupTD* classGroup : ClassGroupList()->Records())
    for (TClassTD* aClass : *classGroup->GetListClasses()) {
      const QString teacher = CodeText(aClass->GetTeacher());
      // A class without a teacher, or with one whose code is empty, gives no instructor row in
      // either file.
      if (teacher.isEmpty()) continue;
      const TClassNameTD* className = aClass->GetClassName();
      // No check for repeats is made here, so a teacher with two classes of one subject is added
      // twice for that subject.
      courseTeachers.Add({QStringLiteral("Instructor"), teacher, className ? className->GetSubjectCode() : QString()});
      classTeachers.Add({QStringLiteral("Instructor"), teacher, CodeText(className)});
    }
  WriteExportFile(courseTeachers, QStringLiteral("ttrCourseEnrolTch.txt"));
  WriteExportFile(classTeachers, QStringLiteral("ttrClassEnrolTch.txt"));
  return true;
}
