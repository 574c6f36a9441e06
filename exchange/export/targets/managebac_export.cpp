/*
 * Writes six files for ManageBac by the same steps: gather rows, sort them, put a header on top
 * and replace the file on disk. One quoted row buffer serves five of the files and is emptied
 * between them, while the subjects use an unquoted buffer of their own. The class-name code,
 * headed Class ID, ties the subject, enrolment and attendance files together. The header flag is
 * ignored, so headers are written whatever the caller passes.
 */
#include "exchange/export/targets/managebac_export.h"

#include "core/student_set.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/targets/target_helpers.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

namespace {

using namespace ExportValues;

// A class without a teacher gets an empty e-mail field and keeps its row.
QString Email(const TTeacherTD* ATeacher) { return ATeacher ? ATeacher->GetEmail() : QString(); }

// Data rows sorted by their first field, the comma header in front, written over any older file.
void SaveSorted(TExportLines& ALines, const QStringList& AHeader, const QString& AFileName) {
  ALines.SortByFirstField();
  // The header goes in after the sort, or it would be sorted in among the rows. It is quoted and
  // uses delimiter 0, whatever quoting and delimiter the rows have.
  ALines.InsertLiteral(0, ExportLine(AHeader, true, 0, TCommaRule::Rfc4180));
  const QString path = FolderFile(AFileName);
  DeleteExportFile(path);
  SaveCodePage(ALines, AFileName);
}

}  // namespace

void ExportManageBac(bool, int ADelimiter) {
  TExportLines lines(true, ADelimiter, TCommaRule::Rfc4180);
  for (const TTeacherTD* teacher : TeacherList()->Records())
    lines.Add({teacher->GetFirstName(), teacher->GetFamilyName(), teacher->GetEmail()});
  SaveSorted(lines, {"First Name", "Last Name", "E-mail"}, QStringLiteral("Teachers.csv"));

  TExportLines subjects(false, ADelimiter, TCommaRule::Rfc4180);
  for (const TClassNameTD* className : ClassNameList()->Records()) {
    // One class stands for the whole class name, so the year and teacher e-mail come from it
    // alone. When no class has this code, both fields stay empty.
    const TClassTD* first = ClassObjFromClassNmCode(className->GetCode());
    subjects.AddExactDistinct({className->GetCode(), QString(), Code(first ? YearLevelOfClass(first) : nullptr), QString(),
                               QString(), className->GetSubjectName(), QString(), QString(),
                               Email(first ? first->GetTeacher() : nullptr), QString()});
  }
  SaveSorted(subjects, {"Class ID", "Type", "Year", "Group", "Subject", "Name", "Level", "Section", "Teacher E-mail", "Description"},
             QStringLiteral("Subjects.csv"));

  // SaveSorted leaves the header and the old rows in the buffer, so it must be emptied before the
  // next file.
  lines.Clear();
  for (const TStudentTD* student : StudentList()->Records())
    lines.Add({student->GetCode(), student->GetFirstName(), student->GetFamilyName(), QString(), student->GetEmail(),
               TStudentSet::NameOf(student->GetYearLevelSet()), QString(), QString(), QString()});
  SaveSorted(lines, {"Student ID", "First Name", "Last Name", "Preferred Name", "E-mail", "Grade", "Program", "IB Group", "Password"},
             QStringLiteral("Students.csv"));

  lines.Clear();
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    lines.AddExactDistinct({AStudent->GetCode(), Email(AClass->GetTeacher()), Code(AClass->GetClassName())});
  });
  SaveSorted(lines, {"Student ID", "E-mail", "Class ID"}, QStringLiteral("Classes.csv"));

  lines.Clear();
  for (const TStudentTD* student : StudentList()->Records())
    lines.AddExactDistinct(
        {student->GetCode(), student->GetEmail(), QString(), TStudentSet::NameOf(student->GetHomeGroupSet())});
  SaveSorted(lines, {"Student ID", "E-mail", "CAS Advisor E-mail", "Homeroom Advisor E-mail"}, QStringLiteral("Tutor Groups.csv"));

  lines.Clear();
  // Plain Add keeps equal rows, unlike the enrolment file, so each lesson the walk visits gives a
  // row.
  ForEachLessonByAllocation([&](const TLesson& ALesson) {
    lines.Add({Code(ALesson.ClassName), TBaseName::NameOf(ALesson.Period->GetDay()), QString::number(PeriodNo(ALesson.Period))});
  });
  SaveSorted(lines, {"Class ID", "Weekday", "Period"}, QStringLiteral("Attendance.csv"));
}
