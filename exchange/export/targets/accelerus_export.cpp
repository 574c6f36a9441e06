#include "exchange/export/targets/accelerus_export.h"

#include <QSet>

#include "core/student_set.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/targets/target_helpers.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

namespace {

using namespace ExportValues;

// Sorted by the first field, then the header in front.
void SaveSortedUtf8(TExportLines& ALines, const QString& AHeader, const QString& AFileName) {
  ALines.SortByFirstField();
  ALines.InsertLiteral(0, AHeader);
  SaveUtf8(ALines, AFileName);
}

void AddSetRows(TExportLines& ALines, const TStudentSetList* ASets) {
  if (!ASets) return;
  for (const TStudentSet* set : *ASets) ALines.Add({set->GetName(), set->GetName()});
}

// The codes of the student's classes that have a class name, each once whatever its letter case.
QString EnrolmentRow(TStudentTD* AStudent) {
  const auto field = [](const QString& AValue) { return ExportField(AValue, false, 0, TCommaRule::Rfc4180); };
  QString row = field(AStudent->GetCode());
  QSet<QString> seen;
  for (const TClassTD* aClass : AStudent->GetListClasses()) {
    const QString code = Code(aClass->GetClassName());
    if (!aClass->GetClassName() || seen.contains(code.toCaseFolded())) continue;
    seen.insert(code.toCaseFolded());
    row += QStringLiteral(", ") + field(code);
  }
  return row;
}

}  // namespace

void ExportAccelerus(bool, int) {
  TExportLines lines = Unquoted();
  int teachers = 1;
  for (TClassNameTD* className : ClassNameList()->Records()) {
    const QList<TClassTD*> classes = ListClassesFromClassCode(className->GetCode());
    if (classes.isEmpty()) continue;
    teachers = std::max(teachers, int(classes.size()));
    QStringList row = {className->GetCode(), className->GetSubjectCode(), className->GetName()};
    for (const TClassTD* aClass : classes) row << Code(aClass->GetTeacher());
    lines.AddExactDistinct(row);
  }
  QString header = QStringLiteral("Class Code,Subject Code,Class Name,Teacher");
  for (int n = 2; n <= teachers; ++n) header += QStringLiteral(",Teacher ") + QString::number(n);
  SaveSortedUtf8(lines, header, QStringLiteral("Classes.csv"));

  lines.Clear();
  for (TClassNameTD* className : ClassNameList()->Records())
    for (const TClassTD* aClass : ListClassesFromClassCode(className->GetCode()))
      lines.AddExactDistinct({className->GetSubjectCode(), className->GetSubjectName(), Code(YearLevelOfClass(aClass))});
  SaveSortedUtf8(lines, QStringLiteral("Code,Name,Subject Level"), QStringLiteral("Subjects.csv"));

  lines.Clear();
  for (const TTeacherTD* teacher : TeacherList()->Records())
    lines.Add({teacher->GetCode(), teacher->GetFamilyName(), teacher->GetFirstName(), teacher->GetFirstName(),
               teacher->GetSalutation()});
  SaveSortedUtf8(lines, QStringLiteral("Code,Family Name,Given Name,Preferred Name,Title"), QStringLiteral("Teachers.csv"));

  lines.Clear();
  AddSetRows(lines, StudentTDYearLevelSetList);
  SaveSortedUtf8(lines, QStringLiteral("Code,Name"), QStringLiteral("Year Level.csv"));

  TExportLines homeGroups = Quoted();
  for (const TStudentTD* student : StudentList()->Records()) {
    const QString name = SetName(student->GetHomeGroupSet());
    if (!name.isEmpty()) homeGroups.AddExactDistinct({name, name});
  }
  SaveSortedUtf8(homeGroups, QStringLiteral("Code,Name"), QStringLiteral("Home Group.csv"));

  // The class codes are one field of their own, joined by ", ".
  lines.Clear();
  lines.AddLiteral(QStringLiteral("Student Code, Class Codes"));
  QSet<QString> enrolments;
  for (TStudentTD* student : StudentList()->Records()) {
    const QString row = EnrolmentRow(student);
    if (enrolments.contains(row)) continue;
    enrolments.insert(row);
    lines.AddLiteral(row);
  }
  SaveCodePage(lines, QStringLiteral("Enrolments.csv"));

  lines.Clear();
  lines.AddLiteral(QStringLiteral("Code,Family Name,Given Name,Preferred Name,Gender,Year Level,Home Group,House,Roll Class"));
  for (const TStudentTD* student : StudentList()->Records())
    lines.Add({student->GetCode(), student->GetFamilyName(), student->GetFirstName(), student->GetPreferredName(),
               student->GetGender(), SetName(student->GetYearLevelSet()), SetName(student->GetHomeGroupSet()),
               SetName(student->GetHouseSet()), SetName(student->GetRollClassSet())});
  SaveCodePage(lines, QStringLiteral("Students.csv"));

  lines.Clear();
  AddSetRows(lines, StudentTDHouseSetList);
  lines.SortByFirstField();
  lines.InsertLiteral(0, QStringLiteral("Code,Name"));
  SaveCodePage(lines, QStringLiteral("House.csv"));

  TExportLines rollClasses = Quoted();
  rollClasses.AddLiteral(QStringLiteral("\"Code\",\"Name\""));
  for (const TRollClassTD* rollClass : RollClassList()->Records()) rollClasses.Add({rollClass->GetCode(), rollClass->GetName()});
  SaveUtf8(rollClasses, QStringLiteral("Roll Class.csv"));
}
