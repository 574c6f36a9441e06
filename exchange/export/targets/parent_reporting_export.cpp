/*
 * Writes CSV files for four reporting systems, most of them built from the enrolment walk, which
 * pairs a student with a class. Rows pass through a small headed-file type that drops repeats,
 * sorts and then puts the header on top, or through a plain list where repeats must stay. Only
 * LMBR asks the user something, and it does so before it writes its first file. The header and
 * delimiter arguments are ignored, so headers are present in each file.
 */
#include "exchange/export/targets/parent_reporting_export.h"

#include <algorithm>

#include "core/global_values.h"
#include "core/input_boxes.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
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

namespace {

QString SetName(const TStudentSet* ASet) { return TStudentSet::NameOf(ASet); }
// The names come as one text split at commas, so a heading cannot itself contain a comma: Day
// Code,Full Name becomes "Day Code","Full Name".
QString Header(const char* ANames) { return ExportLine(QString::fromLatin1(ANames).split(QLatin1Char(',')), true, 0, TCommaRule::Rfc4180); }
QString Quoted(const QStringList& AFields) { return ExportLine(AFields, true, 0, TCommaRule::Rfc4180); }

// A file's rows, distinct per student (AStudent given) or in the file, then sorted and headed.
class THeadedFile {
public:
  explicit THeadedFile(bool AQuoted = true) : fLines(AQuoted, 0, TCommaRule::Rfc4180), fQuoted(AQuoted) {}
  void Add(const QStringList& AFields, const TStudentTD* AStudent = nullptr, const QString& AKey = QString()) {
    // The key is part of what is compared, so equal rows with different keys both stay. With a
    // student given, the same row may still appear once for another student.
    if (fTaken.Take(AStudent, AKey + ExportLine(AFields, fQuoted, 0, TCommaRule::Rfc4180))) fLines.Add(AFields, AKey);
  }
  void AddRaw(const QString& ARow, const TStudentTD* AStudent) {
    if (fTaken.Take(AStudent, ARow)) fLines.AddLiteral(ARow);
  }
  // To be called once, after the last row, because it changes fLines: a second call would add a
  // second header and sort the first one in among the rows. If both sorts are asked for, the key
  // sort runs last and decides the order.
  void Write(const QString& AHeader, const QString& AName, bool ASortFirst, bool ASortKey = false) {
    if (ASortFirst) fLines.SortByFirstField();
    if (ASortKey) fLines.SortByKey();
    fLines.InsertLiteral(0, AHeader);
    WriteExportFile(fLines, AName);
  }
  TExportLines fLines;

private:
  bool fQuoted;
  TStudentRowSet fTaken;
};

// Adds every row, equal ones too.
class TAllRows : public TExportLines {
public:
  // Format is fixed here so that its rows match the quoted header that Header builds.
  TAllRows() : TExportLines(true, 0, TCommaRule::Rfc4180) {}
};

}  // namespace

// The year prompt comes first, so leaving it unanswered ends the export with no file touched, and
// the result is still true.
bool ExportLMBR(bool, int) {
  if (!InputString(QStringLiteral("LMBR"), QStringLiteral("Scholastic Year"), QString::number(ExportNow().date().year()), 4))
    return true;
  // Copied at once, because GlobalString is shared and a later prompt could overwrite it.
  const QString year = GlobalString;

  // Each pair of adjacent quotes goes, so that an empty code is an empty unquoted field.
  TExportLines ordered;
  // Each entry pairs a sort key with the finished line, since the lines are sorted by day and
  // period rather than by their own text.
  QList<std::pair<QString, QString>> rows;
  ForEachLessonByClass([&](const TLesson& ALesson) {
    const int periodNo = PeriodNo(ALesson.Period);
    // Year, day and period stay unquoted. For 2024, day 1, period 3, class MA1, teacher AB and no
    // room the text is 2024,1,3,"MA1","AB","" and, once the adjacent quotes are gone, it ends in a
    // bare comma.
    QString row = year + QLatin1Char(',') + DayNoStr(ALesson.Period) + QLatin1Char(',') + QString::number(periodNo) +
                  QLatin1Char(',') + Quoted({ALesson.ClassName->GetCode(), CodeText(ALesson.Teacher), CodeText(ALesson.Room)});
    rows.append({DayPeriodKey(RawDayNo(ALesson.Period), periodNo), row.remove(QStringLiteral("\"\""))});
  });
  // A stable sort keeps lessons of the same day and period in the order of the walk.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return CompareExportKeys(a.first, b.first) < 0; });
  ordered.AddLiteral(Header("Scholastic Year,Day in Cycle,Period,Class,Teacher,Room/Location"));
  for (const auto& row : rows) ordered.AddLiteral(row.second);
  WriteExportFile(ordered, QStringLiteral("Class Timetable.csv"));

  THeadedFile students;
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    students.Add({AStudent->GetCode(), AStudent->GetName(), CodeText(AClass->GetClassName())}, AStudent);
  });
  students.Write(Header("SRN/ID,Student Name,Class"), QStringLiteral("Student Classes.csv"), true);

  TAllRows days;
  // The header can go in first because this file is not sorted afterwards; the days keep the order
  // of their list.
  days.AddLiteral(Header("Day Code,Full Name"));
  for (TDayTD* day : DayList()->Records()) days.Add({day->GetCode(), day->GetName()});
  WriteExportFile(days, QStringLiteral("Days in Cycle.csv"));

  THeadedFile periods;
  // Periods of different days often share code and name, so equal pairs are written once: period 1
  // on five days gives a single row.
  for (TPeriodTD* period : PeriodList()->Records()) periods.Add({period->GetCode(), period->GetName()});
  periods.Write(Header("Period Code,Full Name"), QStringLiteral("Periods.csv"), false);

  TAllRows classes;
  classes.AddLiteral(Header("Class Code,Class/Subject Name"));
  for (TClassNameTD* className : ClassNameList()->Records()) classes.Add({className->GetCode(), className->GetName()});
  WriteExportFile(classes, QStringLiteral("Classes.csv"));
  return true;
}

bool ExportReportCard3(bool, int) {
  TAllRows staff;
  for (TTeacherTD* teacher : TeacherList()->Records())
    staff.Add({teacher->GetCode(), teacher->GetFirstName(), teacher->GetFamilyName(), teacher->GetSalutation()});
  staff.SortByFirstField();
  // Inserted after the sort, which would otherwise move the header.
  staff.InsertLiteral(0, Header("StaffCode,FirstName,LastName,Title"));
  WriteExportFile(staff, QStringLiteral("Staff.csv"));

  THeadedFile staffClasses;
  for (TClassGroupTD* classGroup : ClassGroupList()->Records())
    for (TClassTD* aClass : *classGroup->GetListClasses()) {
      const QString teacher = CodeText(aClass->GetTeacher());
      // Classes with no teacher, or with a teacher whose code is empty, are left out because the
      // file is led by the staff code.
      if (teacher.isEmpty()) continue;
      const TClassNameTD* className = aClass->GetClassName();
      const QString subject = className ? className->GetSubjectCode() : QString();
      // The subject code fills two columns, SubjectCode and CourseCode.
      staffClasses.Add({teacher, CodeText(className), NameText(className), subject,
                        className ? className->GetSubjectName() : QString(), subject});
    }
  staffClasses.Write(Header("StaffCode,ClassCode,ClassName,SubjectCode,SubjectName,CourseCode"), QStringLiteral("StaffClass.csv"), true);

  // Ordered by class, then student: each row's key is its class-name code and the quoted student code.
  THeadedFile studentClasses;
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    const QString code = CodeText(AClass->GetClassName());
    // For student S1 in class MA1 the key is MA1;"S1", so the order is by class although the
    // student code is the first field.
    studentClasses.Add({AStudent->GetCode(), code}, AStudent, code + QLatin1Char(';') + Quoted({AStudent->GetCode()}));
  });
  studentClasses.Write(Header("StudentCode,ClassCode"), QStringLiteral("StudentClass.csv"), false, true);

  TAllRows students;
  for (TStudentTD* student : StudentList()->Records())
    students.Add({student->GetCode(), student->GetFirstName(), student->GetFamilyName(), student->GetPreferredName(),
                  student->GetGender(), SetName(student->GetYearLevelSet()), SetName(student->GetRollClassSet())});
  students.SortByFirstField();
  students.InsertLiteral(0, Header("StudentCode,FirstName,LastName,PreferredName,Gender,Year,RollClass"));
  WriteExportFile(students, QStringLiteral("Student.csv"));
  return true;
}

bool ExportParentTeacherOnLine(bool, int) {
  // Decided once for the whole file: if the school has year levels, the CGN column holds the
  // class's year level, otherwise its roll class.
  const bool yearLevels = YearLevelList()->Count() > 0;
  THeadedFile rows;
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    const TTeacherTD* teacher = AClass->GetTeacher();
    // The row needs a teacher to read from, so enrolments without a teacher, or with an empty
    // teacher code, give no row.
    if (!teacher || teacher->GetCode().isEmpty()) return;
    const TClassNameTD* className = AClass->GetClassName();
    rows.Add({AStudent->GetCode(), AStudent->GetFirstName(), AStudent->GetFamilyName(), SetName(AStudent->GetRollClassSet()),
              CodeText(className), NameText(className),
              yearLevels ? CodeText(YearLevelOfClass(AClass)) : CodeText(RollClassOfClass(AClass)), teacher->GetCode(),
              QString(), teacher->GetFirstName(), teacher->GetFamilyName(), teacher->GetEmail()},
             AStudent);
  });
  // Rows fill the first twelve headings, from SCD to TEM, so the field order above has to follow
  // this list.
  rows.Write(Header("SCD,SFN,SSN,SSC,CCD,CLS,CGN,TCD,TTI,TFN,TSN,TEM,TLO,PCD1,PTI1,PFN1,PSN1,PEM1,PCD2,PTI2,PFN2,PSN2,PEM2"),
             QStringLiteral("PTO.csv"), true);
  return true;
}

bool ExportParentPaperWork(bool, int) {
  // Rows arrive as finished raw text through AddRaw, and the header below is literal and unquoted
  // to match them.
  THeadedFile rows(false);
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    const TClassNameTD* className = AClass->GetClassName();
    const TRollClassTD* rollClass = RollClassOfClass(AClass);
    // A class without a class name keeps its row, with empty subject fields.
    rows.AddRaw(RawRow({AStudent->GetCode(), AStudent->GetFirstName(), AStudent->GetFamilyName(),
                        SetName(AStudent->GetHomeGroupSet()), CodeText(rollClass), NameText(rollClass),
                        className ? className->GetSubjectCode() : QString(),
                        className ? className->GetSubjectName() : QString(), CodeText(className), NameText(className)}),
                AStudent);
  });
  rows.Write(QStringLiteral("StudentCode,StudentFirstName,StudentLastName,HomeGroup,RollClassCode,RollClassName,SubjectCode,"
                            "SubjectName,ClassCode,ClassName"),
             QStringLiteral("ParentPaperwork.csv"), true);
  return true;
}
