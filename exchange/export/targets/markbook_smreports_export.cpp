/*
 * Builds the MarkBook and SM Reports files from the student, teacher and class-name lists and from
 * two walks, one over enrolments and one over lessons. Rows are gathered in memory, made distinct
 * where the file needs it, sorted where order matters and then written without a header line. Many
 * lists come out twice, once with plain class codes and once with the roll-class or year-level
 * code put directly in front. Both exports ignore their header and delimiter arguments and return
 * true at the end.
 */
#include "exchange/export/targets/markbook_smreports_export.h"

#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/targets/target_rows.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

namespace {

QString SetName(const TStudentSet* ASet) { return TStudentSet::NameOf(ASet); }
QString RollCode(const TClassTD* AClass) { return CodeText(RollClassOfClass(AClass)); }
QString YearCode(const TClassTD* AClass) { return CodeText(YearLevelOfClass(AClass)); }

// Rows made distinct in their file, ignoring letter case.
class TDistinctLines {
public:
  explicit TDistinctLines(bool AQuoted) : fLines(AQuoted, 0, TCommaRule::Rfc4180), fQuoted(AQuoted) {}
  // Only the formatted row decides whether it is a duplicate, not the key. Of two equal rows with
  // different keys the first one stays, and its key sets the position.
  void Add(const QStringList& AFields, const QString& AKey = QString()) {
    if (fTaken.Take(ExportLine(AFields, fQuoted, 0, TCommaRule::Rfc4180))) fLines.Add(AFields, AKey);
  }
  void AddRaw(const QString& ARow) {
    if (fTaken.Take(ARow)) fLines.AddLiteral(ARow);
  }
  TExportLines fLines;

private:
  // Kept so that Add compares rows in the same quoted or unquoted form in which fLines holds them.
  bool fQuoted;
  TRowSet fTaken;
};

// Enrolments with a class name, distinct per student.
void EnrolmentFile(const QString& AName, bool ARollClass) {
  TExportLines lines(true, 0, TCommaRule::Rfc4180);
  TStudentRowSet studentRows;
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    // The row below reads the class name directly, so an enrolment without one has to leave here.
    if (!AClass->GetClassName()) return;
    // With roll class 7A and class code MA1 the second field is 7AMA1, with no separator between
    // the two; without the roll class it is MA1.
    const QStringList row = {AStudent->GetCode(), (ARollClass ? RollCode(AClass) : QString()) + AClass->GetClassName()->GetCode()};
    // A student in two classes of the same class name gets one row, unless the roll-class prefix
    // makes the two codes differ.
    if (studentRows.Take(AStudent, ExportLine(row, true, 0, TCommaRule::Rfc4180))) lines.Add(row);
  });
  lines.SortByKey();
  WriteExportFile(lines, AName);
}

// A later line whose text before its last comma begins the line written before it joins that line.
QStringList FlatToNonFlat(const QStringList& ALines) {
  QStringList merged;
  for (const QString& line : ALines) {
    const qsizetype comma = line.lastIndexOf(QLatin1Char(','));
    // The line "S1","B" after "S1","A" gives "S1","A","B", because the text before its last comma
    // is "S1". The closing quote is part of that text, so "S10" does not match "S1". Only the last
    // written line is looked at, so lines that belong together must be adjacent. A line without a
    // comma, or with its only comma in front, starts a new line; an empty beginning would match
    // anything.
    if (!merged.isEmpty() && comma > 0 && merged.last().startsWith(line.left(comma)))
      merged.last() += line.mid(comma);
    else
      merged << line;
  }
  return merged;
}

}  // namespace

bool ExportMarkbook(bool, int) {
  TeacherList()->SortOnOrderNo();
  TExportLines teachers(true, 0, TCommaRule::Rfc4180);
  for (TTeacherTD* teacher : TeacherList()->Records())
    teachers.Add({teacher->GetCode(), teacher->GetFamilyName(), teacher->GetFirstName(), teacher->GetMiddleName(), QString()},
                 KeyNumber(teacher->GetOrderNo()));
  teachers.SortByKey();
  WriteExportFile(teachers, QStringLiteral("Teachers.csv"));

  // Both passes write the same student rows and differ only in the seventh field, the roll class
  // first and the home group second.
  for (const bool homeGroup : {false, true}) {
    TExportLines students(true, 0, TCommaRule::Rfc4180);
    for (TStudentTD* student : StudentList()->Records())
      students.Add({student->GetCode(), student->GetFamilyName(), student->GetFirstName(), student->GetMiddleName(),
                    student->GetGender(), SetName(student->GetYearLevelSet()),
                    SetName(homeGroup ? student->GetHomeGroupSet() : student->GetRollClassSet()),
                    SetName(student->GetHouseSet())});
    students.SortByFirstField();
    WriteExportFile(students, homeGroup ? QStringLiteral("Students Home Group.csv") : QStringLiteral("Students Roll Class.csv"));
  }

  // Rows carry subject and year but no class code, so two class names of subject MA in year 7 give
  // one row, and one in year 8 gives another.
  TDistinctLines subjects(true), subjectsRoll(true);
  for (TClassNameTD* className : ClassNameList()->Records()) {
    // Class names without a faculty are left out of both subject files.
    if (!className->GetFaculty()) continue;
    const TClassTD* first = ClassObjFromClassNmCode(className->GetCode());
    const QString roll = RollCode(first), year = YearCode(first);
    subjects.Add({className->GetSubjectCode(), className->GetSubjectName(), year, QString(), QString(), QString()});
    subjectsRoll.Add({roll + className->GetSubjectCode(), roll + className->GetSubjectName(), year, QString(), QString(), QString()});
  }
  WriteExportFile(subjects.fLines, QStringLiteral("Subjects.csv"));
  WriteExportFile(subjectsRoll.fLines, QStringLiteral("Subjects with Roll Class.csv"));

  TDistinctLines classes(true), classesRoll(true);
  ForEachLessonByAllocation([&](const TLesson& ALesson) {
    const QString roll = RollCode(ALesson.Class);
    const QString teacher = CodeText(ALesson.Teacher);
    // A class taught in five periods by one teacher gives one row; a second teacher for it gives a
    // second row.
    classes.Add({ALesson.ClassName->GetCode(), ALesson.ClassName->GetSubjectCode(), teacher});
    classesRoll.Add({roll + ALesson.ClassName->GetCode(), roll + ALesson.ClassName->GetSubjectCode(), teacher});
  });
  WriteExportFile(classes.fLines, QStringLiteral("Classes.csv"));
  WriteExportFile(classesRoll.fLines, QStringLiteral("Classes with Roll Class.csv"));

  EnrolmentFile(QStringLiteral("Enrolments no withdrawal.csv"), false);
  EnrolmentFile(QStringLiteral("Enrolments no withdrawal with Roll Class.csv"), true);

  TDistinctLines enrolments(true), enrolmentsRoll(true);
  for (TStudentTD* student : StudentList()->Records()) {
    QStringList codes, rollCodes;
    for (TClassTD* aClass : student->GetListClasses()) {
      const TClassNameTD* className = aClass->GetClassName();
      if (!className) continue;
      if (!codes.join(QString()).contains(className->GetCode(), Qt::CaseInsensitive)) codes << className->GetCode();
      rollCodes << RollCode(aClass) + className->GetCode();
    }
    // A student without classes still gets a row, with one empty field after the student code.
    enrolments.Add(QStringList{student->GetCode()} + (codes.isEmpty() ? QStringList{QString()} : codes));
    enrolmentsRoll.Add(QStringList{student->GetCode()} + (rollCodes.isEmpty() ? QStringList{QString()} : rollCodes));
  }
  // Sorting brings rows with the same student code next to each other, which FlatToNonFlat depends
  // on for the roll-class file below.
  enrolments.fLines.SortByFirstField();
  WriteExportFile(enrolments.fLines, QStringLiteral("Enrolments.csv"));
  enrolmentsRoll.fLines.SortByFirstField();
  TExportLines merged;
  // The merged lines are already formatted and quoted, so they go in as literal text; adding them
  // as fields would quote them again.
  for (const QString& line : FlatToNonFlat(enrolmentsRoll.fLines.Lines())) merged.AddLiteral(line);
  WriteExportFile(merged, QStringLiteral("Enrolments with Roll Class.csv"));
  return true;
}

bool ExportSMReports(bool, int) {
  TExportLines students(false, 0, TCommaRule::Rfc4180);
  for (TStudentTD* student : StudentList()->Records())
    students.Add({student->GetFamilyName(), student->GetFirstName(), QString(), student->GetGender(), QString(), QString(), QString()});
  students.SortByFirstField();
  WriteExportFile(students, QStringLiteral("ASTUDENT.CSV"));

  // The counterpart with year-level codes is ordered by family and first name.
  TDistinctLines study(false);
  TExportLines studyYear(false, 0, TCommaRule::Rfc4180);
  for (TStudentTD* student : StudentList()->Records()) {
    QStringList codes, yearCodes;
    for (TClassTD* aClass : student->GetListClasses())
      if (aClass->GetClassName()) {
        // The two lists grow together, so the nth code with a year level belongs to the nth plain
        // code. Classes without a class name are in neither.
        codes << aClass->GetClassName()->GetCode();
        yearCodes << YearCode(aClass) + aClass->GetClassName()->GetCode();
      }
    const QStringList names = {student->GetFamilyName(), student->GetFirstName()};
    // Rows hold names but no student code, so two students with equal names and equal classes
    // share one row here, while the year-level file below keeps both.
    study.Add(names + (codes.isEmpty() ? QStringList{QString()} : codes));
    // The key for Ann Smith is Smith,Ann; and so orders by family name first, then by first name.
    studyYear.Add(names + (yearCodes.isEmpty() ? QStringList{QString()} : yearCodes), names.join(QLatin1Char(',')) + ';');
  }
  study.fLines.SortByFirstField();
  WriteExportFile(study.fLines, QStringLiteral("ASTUDY.CSV"));
  studyYear.SortByKey();
  WriteExportFile(studyYear, QStringLiteral("ASTUDY with Year Level.CSV"));

  TDistinctLines classesYear(false), classes(false);
  ForEachLessonByAllocation([&](const TLesson& ALesson) {
    const QString year = YearCode(ALesson.Class);
    const QString teacher = NameText(ALesson.Teacher), subject = ALesson.ClassName->GetSubjectName();
    // The year is part of the class code here, so class MA1 of year 7 becomes 7MA1. The plain file
    // below keeps MA1 and shows the year only in its last field.
    classesYear.Add({year + ALesson.ClassName->GetCode(), teacher, subject, year});
    classes.AddRaw(RawRow({CodeText(ALesson.Class->GetClassName()), teacher, subject, year}));
  });
  WriteExportFile(classesYear.fLines, QStringLiteral("ACLASS with Year Level.CSV"));
  WriteExportFile(classes.fLines, QStringLiteral("ACLASS.CSV"));
  return true;
}
