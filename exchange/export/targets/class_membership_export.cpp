#include "exchange/export/targets/class_membership_export.h"

#include <QHash>

#include "core/global_values.h"
#include "core/input_boxes.h"
#include "core/messages.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/targets/target_rows.h"
#include "platform/system_info.h"
#include "platform/registry.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

namespace {

const QString kSettingsKey = QStringLiteral("\\Software\\Marlowick\\Kestrane\\Settings");

QString SetName(const TStudentSet* ASet) { return TStudentSet::NameOf(ASet); }
QString Header(const char* ANames) { return ExportLine(QString::fromLatin1(ANames).split(QLatin1Char(',')), true, 0, TCommaRule::Rfc4180); }
QString Unquoted(const QStringList& AFields) { return ExportLine(AFields, false, 0, TCommaRule::Rfc4180); }
QString ShortDate(const QDate& ADate) { return ADate.toString(Platform::ShortDateFormat()); }

// Each teacher's class names in the order first met in the allocated lessons; teachers in list order.
QList<std::pair<TTeacherTD*, QList<TClassNameTD*>>> TeacherMemberships() {
  QHash<const TTeacherTD*, QList<TClassNameTD*>> found;
  ForEachLessonByAllocation([&](const TLesson& ALesson) {
    if (!ALesson.Teacher || ALesson.Teacher == TchrBlank) return;
    QList<TClassNameTD*>& names = found[ALesson.Teacher];
    if (!names.contains(ALesson.ClassName)) names << ALesson.ClassName;
  });
  QList<std::pair<TTeacherTD*, QList<TClassNameTD*>>> memberships;
  for (TTeacherTD* teacher : TeacherList()->Records())
    if (found.contains(teacher)) memberships.append({teacher, found.value(teacher)});
  return memberships;
}

// Rows made distinct in their file, ignoring letter case.
class TDistinctRows {
public:
  void Add(const QString& ARow) {
    if (fTaken.Take(ARow)) fLines.AddLiteral(ARow);
  }
  TExportLines fLines;

private:
  TRowSet fTaken;
};

// A date asked for until it is one, offered and remembered in the short date format; false on Cancel.
bool AskDate(const QString& AValueName, const QString& ACaption, const QString& APrompt, QString& ADate) {
  TRegistry reg;
  reg.OpenKey(kSettingsKey, true);
  QDate initial = QDate::fromString(reg.ReadString(AValueName), Platform::ShortDateFormat());
  if (!initial.isValid()) initial = ExportNow().date();
  if (!InputDate(ACaption, APrompt, QDateTime(initial, QTime(0, 0)))) return false;
  ADate = ShortDate(GlobalDate.date());
  return true;
}

}  // namespace

bool ExportJacaranda(bool, int) {
  TRegistry reg;
  reg.OpenKey(kSettingsKey, true);
  const QString remembered = reg.ValueExists(QStringLiteral("Jacaranda File Name"))
                                 ? reg.ReadString(QStringLiteral("Jacaranda File Name"))
                                 : QStringLiteral("School Suburb");
  if (!InputString(QStringLiteral("File Name (no file extension)"), QStringLiteral("Please enter School Name And Suburb"),
                   remembered, 0))
    return false;
  const QString typed = GlobalString;
  const QString name = TypedFileName(typed);
  if (name.isEmpty()) {
    ShowInfo(QStringLiteral("The file name \"") + typed + QStringLiteral("\" names no file. Enter the school's name and suburb."));
    return false;
  }
  reg.WriteString(QStringLiteral("Jacaranda File Name"), typed);

  TDistinctRows rows;
  rows.fLines.AddLiteral(Header("Resource,Class Code,Email,Jacaranda Password,Last Name,First Name,Year,User Role,Subject"));
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    const TClassNameTD* className = AClass->GetClassName();
    rows.Add(Unquoted({QString(), CodeText(className), AStudent->GetEmail(), QString(), AStudent->GetFamilyName(),
                       AStudent->GetFirstName(), SetName(AStudent->GetYearLevelSet()), QStringLiteral("Student"),
                       className ? className->GetSubjectName() : QString()}));
  });
  for (const auto& [teacher, classNames] : TeacherMemberships())
    for (const TClassNameTD* className : classNames)
      rows.Add(Unquoted({QString(), className->GetCode(), teacher->GetEmail(), QString(), teacher->GetFamilyName(),
                         teacher->GetFirstName(), QString(), QStringLiteral("Teacher"), className->GetSubjectName()}));
  WriteExportFile(rows.fLines, name + QStringLiteral(".csv"));
  return true;
}

bool ExportAtomi(bool, int) {
  TDistinctRows rows;
  rows.fLines.AddLiteral(Header("Class Name,Year,Subject,Teacher Email,Student Email"));
  for (TClassGroupTD* classGroup : ClassGroupList()->Records())
    for (TClassTD* aClass : *classGroup->GetListClasses()) {
      const TClassNameTD* className = aClass->GetClassName();
      const TTeacherTD* teacher = aClass->GetTeacher();
      if (!className || !teacher) continue;
      for (TStudentTD* student : StudentList()->Records())
        if (student->GetListClasses().contains(aClass))
          rows.Add(Unquoted({className->GetCode(), CodeText(YearLevelOfClass(aClass)), className->GetSubjectName(),
                             teacher->GetEmail(), student->GetEmail()}));
    }
  WriteExportFile(rows.fLines, QStringLiteral("atomi_import_template.csv"));
  return true;
}

bool ExportEdge(bool, int) {
  TRegistry reg;
  reg.OpenKey(kSettingsKey, true);
  if (!InputString(QStringLiteral("School ID"), QStringLiteral("Please enter School ID (2 - 4 chars)"),
                   reg.ReadString(QStringLiteral("Edge School ID")), 0))
    return false;
  const QString school = GlobalString;
  QString start, end;
  if (!AskDate(QStringLiteral("Edge Start Date"), QStringLiteral("Start Date"), QStringLiteral("Please enter Start Date"), start) ||
      !AskDate(QStringLiteral("Edge End Date"), QStringLiteral("End Date"), QStringLiteral("Please enter End Date"), end))
    return false;
  reg.WriteString(QStringLiteral("Edge School ID"), school);
  reg.WriteString(QStringLiteral("Edge Start Date"), start);
  reg.WriteString(QStringLiteral("Edge End Date"), end);

  // Tab-separated: a tab or line break inside a value becomes a blank.
  const auto line = [](const QStringList& AFields) {
    QStringList fields;
    for (QString value : AFields) fields << value.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return fields.join(QLatin1Char('\t'));
  };
  const QDate today = ExportNow().date();
  TDistinctRows rows;
  rows.fLines.AddLiteral(line({school, ExportSchoolName(), QString::number(today.year()), ShortDate(today)}));
  rows.fLines.AddLiteral(line({"TYPE", "CLASS_NAME", "ID", "NAME", "START_DATE", "END_DATE"}));
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    rows.Add(line({QStringLiteral("S"), CodeText(AClass->GetClassName()), AStudent->GetCode(), AStudent->GetFamilyName(), start, end}));
  });
  for (const auto& [teacher, classNames] : TeacherMemberships()) {
    QStringList codes;
    for (const TClassNameTD* className : classNames)
      if (!codes.contains(className->GetCode())) codes << className->GetCode();
    for (const QString& code : codes)
      rows.Add(line({QStringLiteral("T"), code, teacher->GetCode(), teacher->GetFamilyName(), start, end}));
  }
  WriteExportFile(rows.fLines, QStringLiteral("StudentTeacherMemberships.txt"));
  return true;
}

bool ExportCampionEducation(bool, int) {
  TExportLines students(false, 0, TCommaRule::Rfc4180);
  students.AddLiteral(Header("Year Level,Email,First Name,Middle Name,Last Name,Identifier,House"));
  for (TStudentTD* student : StudentList()->Records())
    students.Add({SetName(student->GetYearLevelSet()), student->GetEmail(), student->GetFirstName(), student->GetMiddleName(),
                  student->GetFamilyName(), student->GetCode(), SetName(student->GetHouseSet())});
  WriteExportFile(students, QStringLiteral("CampionStudentDatabaseImport1.csv"));

  TExportLines staff(false, 0, TCommaRule::Rfc4180);
  staff.AddLiteral(Header("Email,First Name,Last Name,Staff Code"));
  for (TTeacherTD* teacher : TeacherList()->Records())
    if (!teacher->GetEmail().isEmpty())
      staff.Add({teacher->GetEmail(), teacher->GetFirstName(), teacher->GetFamilyName(), teacher->GetCode()});
  WriteExportFile(staff, QStringLiteral("CampionStaffDatabaseImport1.csv"));

  QHash<QString, QStringList> memberships;
  const auto add = [&](const QString& AEmail, const QString& ACode) {
    QStringList& codes = memberships[AEmail];
    if (!codes.contains(ACode)) codes << ACode;
  };
  for (TStudentTD* student : StudentList()->Records())
    if (!student->GetEmail().isEmpty())
      for (TClassTD* aClass : student->GetListClasses())
        if (aClass->GetClassName()) add(student->GetEmail(), aClass->GetClassName()->GetCode());
  ForEachLessonByAllocation([&](const TLesson& ALesson) {
    if (!ALesson.Teacher || ALesson.Teacher == TchrBlank || ALesson.Teacher->GetEmail().isEmpty()) return;
    if (ALesson.Class->GetClassName()) add(ALesson.Teacher->GetEmail(), ALesson.Class->GetClassName()->GetCode());
  });
  TExportLines timetable(false, 0, TCommaRule::Rfc4180);
  timetable.AddLiteral(Header("Email,ClassCode"));
  const auto row = [&](const QString& AEmail) {
    if (memberships.contains(AEmail)) timetable.Add(QStringList{AEmail} + memberships.value(AEmail));
  };
  for (TStudentTD* student : StudentList()->Records()) row(student->GetEmail());
  for (TTeacherTD* teacher : TeacherList()->Records()) row(teacher->GetEmail());
  WriteExportFile(timetable, QStringLiteral("CampionTimetableDatabaseImport1.csv"));

  // Per subject code: its class-name codes, the first one's subject name and the first year level found.
  QStringList subjects;
  QHash<QString, QStringList> codes;
  QHash<QString, QString> names, years;
  for (TClassNameTD* className : ClassNameList()->Records()) {
    const QString subject = className->GetSubjectCode();
    if (!codes.contains(subject)) {
      subjects << subject;
      names.insert(subject, className->GetSubjectName());
    }
    codes[subject] << className->GetCode();
  }
  for (TGroupTD* group : GroupList()->Records())
    for (TClassGroupTD* classGroup : group->GetListClassGroups())
      for (TClassTD* aClass : *classGroup->GetListClasses()) {
        const TClassNameTD* className = aClass->GetClassName();
        const TRollClassTD* rollClass = classGroup->GetRollClass();
        if (!className || years.contains(className->GetSubjectCode()) || !rollClass || !rollClass->GetYearLevel()) continue;
        years.insert(className->GetSubjectCode(), rollClass->GetYearLevel()->GetCode());
      }
  const int year = ExportNow().date().year();
  if (!InputDate(QStringLiteral("Campion Education"), QStringLiteral("Start Date"), QDateTime(QDate(year, 1, 1), QTime(0, 0))))
    return false;
  const QString start = ShortDate(GlobalDate.date());
  if (!InputDate(QStringLiteral("Campion Education"), QStringLiteral("End Date"), QDateTime(QDate(year, 12, 31), QTime(0, 0))))
    return false;
  const QString end = ShortDate(GlobalDate.date());
  TExportLines structure(false, 0, TCommaRule::Rfc4180);
  structure.AddLiteral(Header("SubjectCode,SubjectName,YearLevel,StartDate,EndDate,ClassCodes"));
  for (const QString& subject : subjects)
    structure.AddLiteral(Unquoted({subject, names.value(subject), years.value(subject), start, end}) + QLatin1Char(',') +
                         ExportField(codes.value(subject).join(QLatin1Char(',')), true, 0, TCommaRule::Rfc4180));
  WriteExportFile(structure, QStringLiteral("CampionTimetableDatabaseStructure1.csv"));
  return true;
}

bool ExportFaronicsInsight(bool AHeader, int ADelimiter) {
  TExportLines classes(AHeader, ADelimiter, TCommaRule::Rfc4180), students(AHeader, ADelimiter, TCommaRule::Rfc4180);
  TRowSet classRows, studentRows;
  ForEachLessonByClass([&](const TLesson& ALesson) {
    const QStringList row = {CodeText(ALesson.Teacher), ALesson.ClassName->GetCode(), ALesson.ClassName->GetCode()};
    if (classRows.Take(ExportLine(row, AHeader, ADelimiter, TCommaRule::Rfc4180))) classes.Add(row);
  });
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    if (!AClass->GetClassName()) return;
    const QStringList row = {AClass->GetClassName()->GetSubjectCode(), AStudent->GetCode()};
    if (studentRows.Take(ExportLine(row, AHeader, ADelimiter, TCommaRule::Rfc4180))) students.Add(row);
  });
  WriteExportFile(classes, QStringLiteral("ClassesByTeacherLoginName.csv"));
  WriteExportFile(students, QStringLiteral("StudentsForClassByLoginName.csv"));
  return true;
}
