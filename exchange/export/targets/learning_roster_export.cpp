/*
 * Writes roster files for four learning platforms, nearly all through TQuotedLines, which fixes
 * the quoting and finishes a file in one call to Write. Rows are gathered from the student,
 * teacher and class name lists or from walks over enrolments and lessons, with row sets dropping
 * repeats. Each file gets its own TQuotedLines, so nothing carries over from one to the next.
 * ExportVivoMiles takes the finishing steps itself because it sorts by a key.
 */
#include "exchange/export/targets/learning_roster_export.h"

#include <algorithm>

#include "exchange/export/export_unit.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/targets/target_rows.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

namespace {

QString SetName(const TStudentSet* ASet) { return TStudentSet::NameOf(ASet); }
// Names are split at every comma, so a heading cannot contain one, and two commas in a row give an
// empty heading.
QString Header(const char* ANames) { return ExportLine(QString::fromLatin1(ANames).split(QLatin1Char(',')), true, 0, TCommaRule::Rfc4180); }
QString Quoted(const QStringList& AFields) { return ExportLine(AFields, true, 0, TCommaRule::Rfc4180); }

// Lines with every field quoted, meant for one file each.
class TQuotedLines : public TExportLines {
public:
  TQuotedLines() : TExportLines(true, 0, TCommaRule::Rfc4180) {}
  // Sorting comes first so that the header stays on top. Call it once per object: a second call
  // would insert another header above the first.
  void Write(const QString& AHeader, const QString& AName, bool ASort) {
    if (ASort) SortByFirstField();
    InsertLiteral(0, AHeader);
    WriteExportFile(*this, AName);
  }
};

}  // namespace

bool ExportClassMate(bool, int) {
  TQuotedLines students;
  // The two guardian email columns are left empty.
  for (TStudentTD* student : StudentList()->Records()) students.Add({student->GetCode(), student->GetEmail(), QString(), QString()});
  students.Write(Header("student_id,Email,guardian1_email,guardian2_email"), QStringLiteral("Student.csv"), true);
  TQuotedLines teachers;
  for (TTeacherTD* teacher : TeacherList()->Records())
    teachers.Add({teacher->GetCode(), teacher->GetName(), teacher->GetEmail(), QString(), QString()});
  teachers.Write(Header("teacher_id,desired_username,email,house_id,home_group_id"), QStringLiteral("Teachers.csv"), true);
  return true;
}

bool ExporteLockersStudywiz(bool, int) {
  TQuotedLines students;
  for (TStudentTD* student : StudentList()->Records())
    students.Add({student->GetCode(), student->GetFirstName(), student->GetFamilyName()});
  students.Write(Header("StudentID,FirstName,LastName"), QStringLiteral("Students.csv"), true);

  TQuotedLines classStudents;
  TStudentRowSet studentRows;
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    const QStringList row = {AStudent->GetCode(), CodeText(AClass->GetClassName())};
    // Two classes with the same class code give the student a single row.
    if (studentRows.Take(AStudent, Quoted(row))) classStudents.Add(row);
  });
  classStudents.Write(Header("StudentID,ClassID"), QStringLiteral("Class_Students.csv"), false);

  TQuotedLines teachers;
  for (TTeacherTD* teacher : TeacherList()->Records())
    teachers.Add({teacher->GetCode(), teacher->GetFirstName(), teacher->GetFamilyName()});
  teachers.Write(Header("TeacherID,FirstName,LastName"), QStringLiteral("Teachers.csv"), true);

  TQuotedLines levels;
  // The code serves as both LevelID and LevelName.
  for (TYearLevelTD* yearLevel : YearLevelList()->Records()) levels.Add({yearLevel->GetCode(), yearLevel->GetCode()});
  levels.Write(Header("LevelID,LevelName"), QStringLiteral("Levels.csv"), false);

  TQuotedLines classTeachers;
  TRowSet taken;
  ForEachLessonByAllocation([&](const TLesson& ALesson) {
    const QString teacher = CodeText(ALesson.Teacher);
    // A lesson without a teacher code cannot link anyone to a class and is dropped.
    if (teacher.isEmpty()) return;
    const QStringList row = {teacher, ALesson.ClassName->GetCode()};
    // The walk meets a class at each of its lessons; five lessons with the same teacher leave one
    // row.
    if (taken.Take(Quoted(row))) classTeachers.Add(row);
  });
  classTeachers.Write(Header("TeacherID,ClassID"), QStringLiteral("Class_Teachers.csv"), false);

  TQuotedLines classes, levelClasses;
  for (TClassNameTD* className : ClassNameList()->Records()) {
    classes.Add({className->GetCode(), className->GetName()});
    // A class name without a faculty is still listed in Classes.csv but gets no row in
    // Level_Classes.csv.
    if (className->GetFaculty())
      levelClasses.Add({CodeText(YearLevelOfClass(ClassObjFromClassNmCode(className->GetCode()))), className->GetCode()});
  }
  classes.Write(Header("ClassID,ClassName"), QStringLiteral("Classes.csv"), false);
  levelClasses.Write(Header("LevelID,ClassID"), QStringLiteral("Level_Classes.csv"), false);
  return true;
}

bool ExportGradeXpert(bool, int) {
  const QString year = QString::number(ExportNow().date().year());
  TQuotedLines lines;
  int widest = 0;
  for (TStudentTD* student : StudentList()->Records()) {
    QStringList row = {student->GetFamilyName(), student->GetFirstName(), student->GetCode(), student->GetGender(), year,
                       SetName(student->GetYearLevelSet())};
    // Starts empty for each student, so the same class text may appear for many students but only
    // once in a row.
    TRowSet texts;
    int count = 0;
    for (TClassTD* aClass : student->GetListClasses()) {
      // Code and name together, such as "7MAT1 (Mathematics 1)".
      const QString text = CodeText(aClass->GetClassName()) + " (" + NameText(aClass->GetClassName()) + ')';
      if (!texts.Take(text)) continue;
      row << text;
      ++count;
    }
    // Counts only the texts kept, so the header fits the longest row exactly. If the fullest
    // student has 6 distinct classes, the headings run to Class6, 12 columns in all; a student
    // with 4 has a row of 10 fields.
    widest = std::max(widest, count);
    lines.Add(row);
  }
  QStringList header = {"Surname", "FirstName", "StudentNumber", "Gender", "Year", "Grade"};
  for (int i = 1; i <= widest; ++i) header << "Class" + QString::number(i);
  lines.Write(Quoted(header), QStringLiteral("Kestrane_Export_For_GradeXpert.csv"), false);
  return true;
}

bool ExportVivoMiles(bool, int) {
  TQuotedLines lines;
  TStudentRowSet studentRows;
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    const TTeacherTD* teacher = AClass->GetTeacher();
    const QString teacherCode = CodeText(teacher);
    // The empty strings stand for TITLE and the two columns without a heading. Teacher code and
    // student code each appear twice because the header asks for them twice; keep the 18 fields in
    // step with it.
    const QStringList row = {QString(), AStudent->GetFirstName(), AStudent->GetFamilyName(), AStudent->GetGender(),
                             AStudent->GetCode(), SetName(AStudent->GetHouseSet()), SetName(AStudent->GetYearLevelSet()),
                             SetName(AStudent->GetHomeGroupSet()), QString(), teacher ? teacher->GetFirstName() : QString(),
                             teacher ? teacher->GetFamilyName() : QString(), teacher ? teacher->GetEmail() : QString(),
                             teacherCode, QString(), teacherCode,
                             CodeText(RollClassOfClass(AClass)) + '/' + CodeText(AClass->GetClassName()),
                             AStudent->GetCode(), AStudent->GetEmail()};
    // Sorting needs a key of its own because the first field, TITLE, is empty in every row.
    const QString key = AStudent->GetFamilyName() + ';';
    if (studentRows.Take(AStudent, key + Quoted(row))) lines.Add(row, key);
  });
  lines.SortByKey();
  // Inserted after the sort, so the headings are not ordered among the surnames.
  lines.InsertLiteral(0, Header("TITLE,FORENAME,SURNAME,GENDER,Student ID,HOUSE,Year Group,TUTOR GROUP,,STAFF FORENAME,"
                                "STAFF SURNAME,STAFF EMAIL,STAFF UNIQUE ID,,STAFF UNIQUE ID,CLASS NAME,Student ID,Student Email"));
  WriteExportFile(lines, QStringLiteral("vivomiles.csv"));
  return true;
}
