/*
 * Writes enrolment and lesson files for three receiving systems. Student-class rows come from
 * ForEachEnrolment and pass a set of rows already taken, so repeats are dropped before the sort by
 * student code. Lessons come either class by class or period by period and are written in walk
 * order or sorted by a key given with the row. The row set and the output must form a line with
 * the same quoting, delimiter and comma rule, or the duplicate test would judge different text
 * from what is written. The three exports return true once their files have been handed to
 * WriteExportFile.
 */
#include "exchange/export/targets/eminerva_millennium_export.h"

#include "exchange/export/export_unit.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/targets/target_rows.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

namespace {

QString YearLevelCode(const TClassTD* AClass) { return CodeText(YearLevelOfClass(AClass)); }

}  // namespace

bool ExportEMinerva(bool, int) {
  TExportLines courses(true, 0, TCommaRule::Rfc4180);
  TRowSet taken;
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    const TClassNameTD* className = AClass->GetClassName();
    const QStringList row = {AStudent->GetCode(), CodeText(className), TStudentSet::NameOf(AStudent->GetYearLevelSet()),
                             AStudent->GetFirstName(), AStudent->GetFamilyName(), AStudent->GetMiddleName(),
                             className ? className->GetSubjectCode() : QString()};
    // The set compares the whole formed line, so a student with two classes of the same name and
    // subject gets one row, while a differing subject gives two.
    if (taken.Take(ExportLine(row, true, 0, TCommaRule::Rfc4180))) courses.Add(row);
  });
  courses.SortByFirstField();
  // The header goes in after the sort; added earlier, it would be sorted in among the students.
  // The lesson file below is not sorted and can start with its header.
  courses.InsertLiteral(0, QStringLiteral(
      "\"StudentCode\",\"ClassName\",\"YearLevel\",\"FirstName\",\"LastName\",\"MiddleName\",\"Subject\""));
  WriteExportFile(courses, QStringLiteral("eMinervaSCourse.txt"));

  // For fteMinervaBCE the last column stays in the header and the rows but is left empty, so the
  // column count is the same for both variants.
  const bool withYearLevel = FileTypeExport != fteMinervaBCE;
  TExportLines lessons(true, 0, TCommaRule::Rfc4180);
  lessons.AddLiteral(QStringLiteral(
      "\"Period\",\"ClassName\",\"Room\",\"Teacher\",\"SDayName\",\"FDayName\",\"Subject\",\"YearLevel\""));
  ForEachLessonByClass([&](const TLesson& ALesson) {
    const TDayTD* day = ALesson.Period->GetDay();
    // The day fills two columns, SDayName with its code and FDayName with its name.
    lessons.Add({QString::number(PeriodNo(ALesson.Period)), CodeText(ALesson.ClassName), CodeText(ALesson.Room),
                 CodeText(ALesson.Teacher), CodeText(day), NameText(day), ALesson.ClassName->GetSubjectCode(),
                 withYearLevel ? YearLevelCode(ALesson.Class) : QString()});
  });
  WriteExportFile(lessons, QStringLiteral("eMinervaTTable.txt"));
  return true;
}

bool ExportMillennium(bool, int) {
  TExportLines classes(false, 0, TCommaRule::Rfc4180);
  TStudentRowSet studentRows;
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    const TClassNameTD* className = AClass->GetClassName();
    const QStringList row = {AStudent->GetCode(), className ? className->GetSubjectCode() : QString(),
                             CodeText(className), YearLevelCode(AClass)};
    // The student is passed along with the formed line, which uses the same settings as classes so
    // that the test sees the text to be written.
    if (studentRows.Take(AStudent, ExportLine(row, false, 0, TCommaRule::Rfc4180))) classes.Add(row);
  });
  classes.SortByFirstField();
  WriteExportFile(classes, QStringLiteral("ClassExport.csv"));

  // Period by period, each period's classes in class-list order.
  TExportLines lessons(false, 0, TCommaRule::Rfc4180);
  TLesson lesson;
  for (TPeriodTD* period : PeriodList()->Records())
    for (TClassTD* aClass : *ClassList())
      if (LessonAt(aClass, period, lesson)) {
        const QString dayNo = DayNoStr(period);
        // The key is the day text and the period's name, so a row for day 1 and a period named P2
        // is keyed 1,P2. The period number plays no part in it.
        lessons.Add({dayNo, period->GetName(), CodeText(lesson.ClassName), YearLevelCode(aClass),
                     CodeText(lesson.Teacher), CodeText(lesson.Room)},
                    dayNo + ',' + period->GetName());
      }
  lessons.SortByKey();
  WriteExportFile(lessons, QStringLiteral("TimetableExport.csv"));
  return true;
}

bool ExportLearningPoint(bool, int) {
  TExportLines lessons(true, 0, TCommaRule::Rfc4180);
  ForEachLessonByClass([&](const TLesson& ALesson) {
    const QString yearLevel = YearLevelCode(ALesson.Class);
    const int periodNo = PeriodNo(ALesson.Period);
    // The key orders by year level, then day, then period. Day and period go through KeyNumber,
    // and the day in the key is the raw number while the column shows DayNoStr.
    lessons.Add({yearLevel, DayNoStr(ALesson.Period), QString::number(periodNo), CodeText(ALesson.ClassName),
                 CodeText(ALesson.Teacher), CodeText(ALesson.Room)},
                yearLevel + ',' + KeyNumber(RawDayNo(ALesson.Period)) + ',' + KeyNumber(periodNo));
  });
  lessons.SortByKey();
  WriteExportFile(lessons, QStringLiteral("ttable.txt"));
  return true;
}
