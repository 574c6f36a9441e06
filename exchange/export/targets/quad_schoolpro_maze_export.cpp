/*
 * Writes a timetable file and a student class file for each of Quad, SchoolPro and MAZE, all
 * without a header line. Timetable rows come from a lesson walk, by allocation for Quad and by
 * class for the other two, and student rows come from the enrolment walk. SchoolPro and MAZE share
 * one routine for the student file and hand it a function that builds the row. The header and
 * delimiter arguments are ignored.
 */
#include "exchange/export/targets/quad_schoolpro_maze_export.h"

#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/targets/target_rows.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

namespace {

QString Subject(const TClassNameTD* AClassName) { return AClassName ? AClassName->GetSubjectCode() : QString(); }
QString Suffix(const TClassNameTD* AClassName) { return AClassName ? AClassName->GetSuffix() : QString(); }
// MAZE rows carry a class number that is never blank: a missing class name and an empty suffix
// both give 1, while a suffix such as B stays B.
QString SuffixOrOne(const TClassNameTD* AClassName) {
  const QString suffix = Suffix(AClassName);
  return suffix.isEmpty() ? QStringLiteral("1") : suffix;
}
QString YearCode(const TClassTD* AClass) { return CodeText(YearLevelOfClass(AClass)); }

// An enrolment file whose rows are distinct per student, sorted by the first field.
template <typename TRow>
void StudentClassFile(const QString& AName, bool AQuoted, TRow ARow) {
  TExportLines lines(AQuoted, 0, TCommaRule::Rfc4180);
  TStudentRowSet studentRows;
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    // The caller's function alone decides the fields and handles a class without a class name;
    // this routine only compares, sorts and writes.
    const QStringList row = ARow(AStudent, AClass);
    // The row is compared in the same format in which it is stored, and only with rows of the same
    // student, so a student with two equal enrolments gets one row.
    if (studentRows.Take(AStudent, ExportLine(row, AQuoted, 0, TCommaRule::Rfc4180))) lines.Add(row);
  });
  lines.SortByFirstField();
  WriteExportFile(lines, AName);
}

}  // namespace

bool ExportQuad(bool, int) {
  TExportLines students(false, 0, TCommaRule::Rfc4180);
  // Shared by both files of this export. Here rows are compared over the whole file, not per
  // student.
  TRowSet exact(false);
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    const TClassNameTD* className = AClass->GetClassName();
    // Subject code and suffix are read from the class name below, so enrolments without one are
    // left out.
    if (!className) return;
    const QStringList row = {AStudent->GetCode(), AStudent->GetFamilyName(), AStudent->GetFirstName(),
                             className->GetSubjectCode(), className->GetSuffix(),
                             TStudentSet::NameOf(AStudent->GetYearLevelSet()), QString::number(AClass->GetSiteNo())};
    if (exact.Take(ExportLine(row, false, 0, TCommaRule::Rfc4180))) students.Add(row);
  });
  students.SortByFirstField();
  WriteExportFile(students, QStringLiteral("Student Timetable.txt"));

  TExportLines master(false, 0, TCommaRule::Rfc4180);
  // The set still holds the student rows, so it is emptied to let the timetable start its own
  // comparison.
  exact.Clear();
  ForEachLessonByAllocation([&](const TLesson& ALesson) {
    // The blank room counts as no room for the site number, which then becomes 0. The room code in
    // the row is still taken from the lesson's own room.
    const TRoomTD* room = ALesson.Room == RmBlank ? nullptr : ALesson.Room;
    const QString day = CodeText(ALesson.Period->GetDay());
    const QString yearLevel = YearCode(ALesson.Class);
    // Day MON, period name P1 and year 7 give the key MON,P1,7; and the file is ordered by it. The
    // day takes part with its code, not with its number.
    const QString key = day + QLatin1Char(',') + ALesson.Period->GetName() + QLatin1Char(',') + yearLevel + QLatin1Char(';');
    const QStringList row = {day, ALesson.Period->GetName(), yearLevel, ALesson.ClassName->GetSubjectCode(),
                             ALesson.ClassName->GetSuffix(), CodeText(ALesson.Room), CodeText(ALesson.Teacher),
                             QString::number(room ? room->GetSiteNo() : 0)};
    if (exact.Take(key + ExportLine(row, false, 0, TCommaRule::Rfc4180))) master.Add(row, key);
  });
  master.SortByKey();
  WriteExportFile(master, QStringLiteral("Master Timetable.txt"));
  return true;
}

bool ExportSchoolPro(bool, int) {
  TExportLines timetable(false, 0, TCommaRule::Rfc4180);
  // Rows are added without a distinct check, so equal lessons from this walk each keep their own
  // row, unlike in the Quad timetable.
  ForEachLessonByClass([&](const TLesson& ALesson) {
    timetable.Add({CodeText(ALesson.Period->GetDay()), ALesson.Period->GetName(), YearCode(ALesson.Class),
                   ALesson.ClassName->GetSubjectCode(), ALesson.ClassName->GetSuffix(), CodeText(ALesson.Room),
                   CodeText(ALesson.Teacher)});
  });
  timetable.SortByKey();
  WriteExportFile(timetable, QStringLiteral("SchoolProTimetable.txt"));

  // An enrolment without a class name stays in this file with subject and suffix empty, whereas
  // the Quad student file leaves it out.
  StudentClassFile(QStringLiteral("SchoolProStudentClasses.txt"), false, [](TStudentTD* AStudent, TClassTD* AClass) {
    return QStringList{AStudent->GetCode(), AStudent->GetFirstName(), AStudent->GetMiddleName(), AStudent->GetFamilyName(),
                       AStudent->GetGender(), TStudentSet::NameOf(AStudent->GetRollClassSet()),
                       TStudentSet::NameOf(AStudent->GetHouseSet()), YearCode(AClass), Subject(AClass->GetClassName()),
                       Suffix(AClass->GetClassName())};
  });
  return true;
}

bool ExportMAZE(bool, int) {
  TExportLines quilt(true, 0, TCommaRule::Rfc4180);
  ForEachLessonByClass([&](const TLesson& ALesson) {
    const int periodNo = PeriodNo(ALesson.Period);
    // The key is built from numbers for day and period, because the row's own first field is the
    // subject code and would not give a timetable order.
    quilt.Add({ALesson.ClassName->GetSubjectCode(), SuffixOrOne(ALesson.Class->GetClassName()), CodeText(ALesson.Teacher),
               CodeText(ALesson.Room), QString::number(periodNo), DayNoStr(ALesson.Period), ALesson.Period->GetName(),
               NameText(ALesson.Period->GetDay())},
              DayPeriodKey(RawDayNo(ALesson.Period), periodNo));
  });
  quilt.SortByKey();
  WriteExportFile(quilt, QStringLiteral("Quilt.txt"));

  StudentClassFile(QStringLiteral("Subject_Selections.txt"), true, [](TStudentTD* AStudent, TClassTD* AClass) {
    // A student S1 in subject MA with no suffix gives "S1","MA","1", using the same replacement as
    // the timetable so that the class numbers agree in both files.
    return QStringList{AStudent->GetCode(), Subject(AClass->GetClassName()), SuffixOrOne(AClass->GetClassName())};
  });
  return true;
}
