/*
 * Builds the upload files of five learning platforms from enrolments, class groups, students and
 * teachers. Exports that need unique rows collect them in a TDistinctFile or check them against a
 * TRowSet, since several classes or periods can yield the same text. Where a header is inserted at
 * the top, this happens after the rows are gathered and just before the file is written. The small
 * helpers turn a missing teacher or class name into empty fields, so the callers decide whether
 * such a row is kept or dropped.
 */
#include "exchange/export/targets/learning_app_roster_export.h"

#include "exchange/export/export_unit.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/targets/target_rows.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// A header text whose names are written each in double quotes, separated by commas.
QString QuotedHeader(const QString& ANames) { return ExportLine(ANames.split(QLatin1Char(',')), true, 0, TCommaRule::Rfc4180); }

// The lines of a file whose rows are made distinct in it, ignoring letter case.
class TDistinctFile {
public:
  // The quoting and delimiter are kept as well as handed to fLines, because Add has to form the
  // same line text for its comparison.
  TDistinctFile(bool AQuoted, int ADelimiter) : fLines(AQuoted, ADelimiter, TCommaRule::Rfc4180), fQuoted(AQuoted), fDelimiter(ADelimiter) {}
  // The whole formatted line is the key, so rows that differ in any single field are both kept.
  // The first spelling met is the one written.
  void Add(const QStringList& AFields) {
    if (fTaken.Take(ExportLine(AFields, fQuoted, fDelimiter, TCommaRule::Rfc4180))) fLines.Add(AFields);
  }
  // Open to the exports so that they can put a header in and write the file. Lines inserted here
  // directly bypass the duplicate check.
  TExportLines fLines;

private:
  bool fQuoted;
  int fDelimiter;
  TRowSet fTaken;
};

// Turns the placeholder teacher into null, so that the null checks in FamilyName and FirstName
// cover both cases and its own names never reach a file.
const TTeacherTD* RealTeacher(const TTeacherTD* ATeacher) { return ATeacher == TchrBlank ? nullptr : ATeacher; }
QString FamilyName(const TTeacherTD* ATeacher) { return ATeacher ? ATeacher->GetFamilyName() : QString(); }
QString FirstName(const TTeacherTD* ATeacher) { return ATeacher ? ATeacher->GetFirstName() : QString(); }
QString Email(const TTeacherTD* ATeacher) { return ATeacher ? ATeacher->GetEmail() : QString(); }
QString SubjectName(const TClassNameTD* AClassName) { return AClassName ? AClassName->GetSubjectName() : QString(); }
QString SubjectCode(const TClassNameTD* AClassName) { return AClassName ? AClassName->GetSubjectCode() : QString(); }
QString YearLevelSet(const TStudentTD* AStudent) { return TStudentSet::NameOf(AStudent->GetYearLevelSet()); }

}  // namespace

bool ExportEdrolo(bool, int ADelimiter) {
  TDistinctFile students(true, ADelimiter);
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    // Two classes with the same class code give the student one row, because the class appears
    // only through its code.
    students.Add({AStudent->GetFirstName(), AStudent->GetFamilyName(), AStudent->GetCode(), AStudent->GetEmail(),
                  YearLevelSet(AStudent), CodeText(AClass->GetClassName())});
  });
  students.fLines.InsertLiteral(0, QuotedHeader(QStringLiteral(
      "Student First Name,Student Last Name,Student ID,Student Email Address,Student Year Level,Class Code")));
  WriteExportFile(students.fLines, QStringLiteral("Edrolo-Students-Template.csv"));

  TDistinctFile classes(true, ADelimiter);
  for (TClassGroupTD* classGroup : ClassGroupList()->Records())
    for (TClassTD* aClass : *classGroup->GetListClasses()) {
      const TClassNameTD* className = aClass->GetClassName();
      // A class without a class name has no subject or code to report and is left out.
      if (!className) continue;
      classes.Add({SubjectName(className), CodeText(className), NameText(aClass->GetTeacher()), SubjectCode(className)});
    }
  classes.fLines.InsertLiteral(0, QuotedHeader(QStringLiteral("Subject Name,Class Code,Teacher Full Name,Subject Code")));
  WriteExportFile(classes.fLines, QStringLiteral("Edrolo-Classes-Template.csv"));

  TDistinctFile teachers(true, ADelimiter);
  // The teacher list is taken whole, so teachers without a class are included.
  for (TTeacherTD* teacher : TeacherList()->Records())
    teachers.Add({teacher->GetFirstName(), teacher->GetFamilyName(), teacher->GetCode(), teacher->GetEmail()});
  teachers.fLines.InsertLiteral(0, QuotedHeader(QStringLiteral(
      "Teacher First Name,Teacher Last Name,Teacher Code,Teacher Email Address")));
  WriteExportFile(teachers.fLines, QStringLiteral("Edrolo-Teachers-Template.csv"));
  return true;
}

bool ExportSPA(bool, int ADelimiter) {
  const QString year = QString::number(ExportNow().date().year());
  TDistinctFile students(true, ADelimiter);
  for (TStudentTD* student : StudentList()->Records()) {
    // The four empty strings hold the places of Birthdate, ATSI, PSD and EAL. Without them the
    // class codes would slide left under the wrong headings.
    QStringList row = {year, YearLevelSet(student), student->GetFamilyName(), student->GetFirstName(),
                       student->GetCode(), student->GetMiddleName(), student->GetPreferredName(), student->GetGender(),
                       QString(), QString(), QString(), QString()};
    QStringList codes;
    for (TClassTD* aClass : student->GetListClasses()) {
      const TClassNameTD* className = aClass->GetClassName();
      // Codes are compared exactly within one student, and missing or placeholder class names are
      // passed over.
      if (!className || className == ClssNmBlank || codes.contains(className->GetCode())) continue;
      codes << className->GetCode();
    }
    // Codes follow the twelve fixed fields, one field each, so row length varies: a student with
    // three codes has 15 fields. The Class heading stands over the first of them.
    students.Add(row + codes);
  }
  students.fLines.InsertLiteral(0, QuotedHeader(QStringLiteral(
      "CalendarYear, YearLevel, Surname, Firstname, StudentID, MiddleName, PreferredName, Gender, Birthdate, ATSI, PSD, "
      "EAL, Class")));
  WriteExportFile(students.fLines, QStringLiteral("Manage Students.csv"));

  TDistinctFile classes(true, ADelimiter);
  for (TClassGroupTD* classGroup : ClassGroupList()->Records()) {
    TGroupTD* group = classGroup->GetGroup();
    // The periods are held by the group, so a class group without one has no lessons to draw
    // teachers from.
    if (!group) continue;
    for (TClassTD* aClass : *classGroup->GetListClasses())
      for (int i = 0; i < group->_ListPeriodsAllocated.Count(); ++i) {
        // The teacher is asked for period by period because it may change within a class. A class
        // with five periods, three under one teacher and two under another, offers five rows, of
        // which two remain after the duplicate check. A class whose group has no allocated periods
        // gets no row.
        const TTeacherTD* teacher = RealTeacher(aClass->TeacherFromPeriod(group->_ListPeriodsAllocated.Items(i)->GetPeriod()));
        classes.Add({year, CodeText(YearLevelOfClass(aClass)), CodeText(aClass->GetClassName()), FamilyName(teacher),
                     FirstName(teacher), CodeText(teacher)});
      }
  }
  classes.fLines.InsertLiteral(0, QuotedHeader(QStringLiteral(
      "CalendarYear, YearLevel, Class, TeacherSurname, TeacherFirstname, TeacherID")));
  WriteExportFile(classes.fLines, QStringLiteral("Manage Classes.csv"));
  return true;
}

bool ExportLiteratu(bool, int) {
  const QString version = ExportProgramVersion();
  // Unquoted, whatever the caller passes, and with no header line: the data starts on the first
  // line.
  TDistinctFile rows(false, 0);
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    const TTeacherTD* teacher = AClass->GetTeacher();
    // Each row links a student to a teacher, so a class without a teacher contributes none.
    if (!teacher) return;
    rows.Add({CodeText(AClass->GetClassName()), teacher->GetName(), teacher->GetEmail(), QString(), AStudent->GetName(),
              AStudent->GetEmail(), version, SubjectName(AClass->GetClassName()), YearLevelSet(AStudent)});
  });
  WriteExportFile(rows.fLines, QStringLiteral("Literatu.csv"));
  return true;
}

bool ExportEducationPerfect(bool AHeader, int ADelimiter) {
  // The flag passed in works as the quoting switch here; the heading line is written either way.
  TExportLines lines(AHeader, ADelimiter, TCommaRule::Rfc4180);
  // Added as an ordinary row, so the headings get the same quoting and delimiter as the data. It
  // must come before the walk to stay on top.
  lines.Add(QStringLiteral("FORENAME,SURNAME,UPN Student,HOUSE,Year Group,TUTOR GROUP,Student Email,CLASS NAME,"
                           "SUBJECT NAME,Subject/ Dept,STAFF TITLE,STAFF FORENAME,STAFF SURNAME,id STAFF,Teachers email")
                .split(QLatin1Char(',')));
  TRowSet taken;
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    // Either of these may be null. The row is still written, so a student keeps the enrolment even
    // when the class has no teacher or class name yet.
    const TClassNameTD* className = AClass->GetClassName();
    const TTeacherTD* teacher = AClass->GetTeacher();
    const QStringList row = {AStudent->GetFirstName(), AStudent->GetFamilyName(), AStudent->GetCode(),
                             TStudentSet::NameOf(AStudent->GetHouseSet()), YearLevelSet(AStudent),
                             TStudentSet::NameOf(AStudent->GetHomeGroupSet()), AStudent->GetEmail(),
                             CodeText(className), SubjectName(className),
                             NameText(className ? className->GetFaculty() : nullptr),
                             teacher ? teacher->GetSalutation() : QString(), FirstName(teacher), FamilyName(teacher),
                             CodeText(teacher), Email(teacher)};
    // Compared unqualified: the fields as they stand, joined.
    if (taken.Take(row.join(QLatin1Char(',')))) lines.Add(row);
  });
  WriteExportFile(lines, QStringLiteral("educationperfect.csv"));
  return true;
}

bool ExportPivotProfessionalLearning(bool, int ADelimiter) {
  TExportLines lines(false, ADelimiter, TCommaRule::Rfc4180);
  lines.Add(QStringLiteral("Department,Class,Code,Year Level,Number of Students,Role,Email,Teacher First Name, Teacher "
                           "Last Name")
                .split(QLatin1Char(',')));
  for (TClassGroupTD* classGroup : ClassGroupList()->Records())
    for (TClassTD* aClass : *classGroup->GetListClasses()) {
      const TClassNameTD* className = aClass->GetClassName();
      const TTeacherTD* teacher = aClass->GetTeacher();
      // Both are read directly below, so a class lacking either is skipped.
      if (!className || !teacher) continue;
      // One row per class with no duplicate check: two classes with the same code and teacher both
      // appear, each with its own student count.
      lines.Add({NameText(className->GetFaculty()), className->GetName(), className->GetCode(),
                 CodeText(YearLevelOfClass(aClass)), QString::number(NoStudentsInClass(aClass)),
                 QStringLiteral("Teacher"), teacher->GetEmail(), teacher->GetFirstName(), teacher->GetFamilyName()});
    }
  WriteExportFile(lines, QStringLiteral("Pivot Professional Learning.csv"));
  return true;
}
