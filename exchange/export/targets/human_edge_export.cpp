/*
 * Writes ten text files describing students, their classes and subjects, the timetable and the
 * reference lists behind them. ExportHumanEdge fills one TExportLines again and again: Clear
 * empties it between files of the same quoting, and assigning Quoted() or Unquoted() switches the
 * style and starts afresh. Rows must be complete before a save helper is called, because the
 * helpers sort, then put the header on top, then write. Columns without a source value are written
 * as empty strings so that rows line up with their headers.
 */
#include "exchange/export/targets/human_edge_export.h"

#include "core/student_set.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/targets/target_helpers.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

namespace {

using namespace ExportValues;

QString Subject(const TClassNameTD* AClassName) { return AClassName ? AClassName->GetSubjectCode() : QString(); }
QString SubjectName(const TClassNameTD* AClassName) { return AClassName ? AClassName->GetSubjectName() : QString(); }

// The header goes into the caller's buffer, so that buffer has to be cleared or replaced before it
// serves the next file.
void Save(TExportLines& ALines, const QString& AHeader, const QString& AFileName) {
  ALines.InsertLiteral(0, AHeader);
  SaveCodePage(ALines, AFileName);
}

// The sort has to come before Save, otherwise the header would be sorted in among the rows.
void SaveByFirstField(TExportLines& ALines, const QString& AHeader, const QString& AFileName) {
  ALines.SortByFirstField();
  Save(ALines, AHeader, AFileName);
}

// Orders by the key a row was added with, such as the day and period codes in the allocation
// details.
void SaveByRow(TExportLines& ALines, const QString& AHeader, const QString& AFileName) {
  ALines.SortByKey();
  Save(ALines, AHeader, AFileName);
}

}  // namespace

void ExportHumanEdge(bool, int) {
  TExportLines lines = Unquoted();
  for (TStudentTD* student : StudentList()->Records())
    for (const TClassTD* aClass : student->GetListClasses()) {
      const TClassNameTD* className = aClass->GetClassName();
      const TClassGroupTD* classGroup = aClass->GetClassGroup();
      // Form is the class's roll class and Block is the MRCG of its class group, so both describe
      // the class and not the student. The distinct test is exact, so rows that differ only in
      // letter case both stay.
      lines.AddExactDistinct({student->GetCode(), student->GetFamilyName(), student->GetFirstName(), Subject(className),
                              Name(className), Code(RollClassOfClass(aClass)), Code(classGroup ? classGroup->GetMRCG() : nullptr),
                              Code(YearLevelOfClass(aClass)), Code(aClass->GetTeacher()),
                              className ? className->GetSuffix() : QString()});
    }
  SaveByFirstField(lines,
                   QStringLiteral("StudentCode,LastName,FirstName,SubjectCode,ClassName,Form,Block,YearLevel,TeacherCode,Suffix"),
                   QStringLiteral("Student Class Details.txt"));

  // Assigning a new buffer drops the previous rows together with the unquoted style.
  lines = Quoted();
  for (const TStudentTD* student : StudentList()->Records())
    lines.Add({student->GetCode(), student->GetFirstName(), student->GetFamilyName(), QString(),
               SetName(student->GetRollClassSet()), student->GetGender(), SetName(student->GetHouseSet()), QString(),
               student->GetEmail(), QString(), QString(), QString(), QString(), SetName(student->GetYearLevelSet())});
  SaveByFirstField(lines,
                   QuotedHeader(QStringLiteral("Code,First Name,Family Name,Preferred Name,Form,Gender,House,Mobile,Email,"
                                               "Parent1Mobile,Parent1Email,Parent2Mobile,Parent2Email,YearLevel")),
                   QStringLiteral("Students.txt"));

  lines.Clear();
  for (TStudentTD* student : StudentList()->Records()) {
    TExportLines own = Quoted();  // distinct within the student, letter case ignored
    for (const TClassTD* aClass : student->GetListClasses()) {
      const TClassNameTD* className = aClass->GetClassName();
      // The row names the subject but not the class, so a student with two classes of one subject,
      // year level and focus area gets one row.
      own.AddDistinct({student->GetCode(), student->GetFirstName(), student->GetFamilyName(), Subject(className),
                       SubjectName(className), Code(YearLevelOfClass(aClass)), QString(),
                       className ? className->fBOSCode3 : QString()});
    }
    // The sort field is given the quoted form that the code has inside the finished line, as
    // AddFormed receives text and not separate fields.
    const QString first = ExportField(student->GetCode(), true, 0, TCommaRule::Rfc4180);
    // These lines already carry their quotes and commas, so they are added as formed; a plain Add
    // would treat a whole line as one field.
    for (const QString& line : own.Lines()) lines.AddFormed(line, line, first);
  }
  SaveByFirstField(lines,
                   QuotedHeader(QStringLiteral("Student Code,First Name,Family Name,Subject Code,Subject Name,Yearlevel,"
                                               "Line,Focus Area")),
                   QStringLiteral("Subject Choices.txt"));

  lines = Unquoted();
  TLesson lesson;
  for (TPeriodTD* period : PeriodList()->Records())
    for (TClassTD* aClass : *ClassList())
      if (LessonAt(aClass, period, lesson)) {
        // The year level fills two columns, BlockName in third place and YearLevelName at the end.
        const QString yearLevel = Code(YearLevelOfClass(aClass));
        const QString dayCode = Code(period->GetDay());
        // The key is made of the day and period codes as text, so a lesson on day MON in period P1
        // is keyed MON,P1. RoomGroupCode is the empty seventh field.
        lines.Add({dayCode, period->GetCode(), yearLevel, lesson.ClassName->GetSubjectCode(), Code(lesson.Teacher),
                   Code(lesson.Room), QString(), Code(RollClassOfClass(aClass)), lesson.ClassName->GetName(), yearLevel},
                  dayCode + ',' + period->GetCode());
      }
  SaveByRow(lines,
            QStringLiteral("DayCode,PeriodCode,BlockName,SubjectCode,TeacherCode,RoomCode,RoomGroupCode,FormCode,ClassName,"
                           "YearLevelName"),
            QStringLiteral("Allocation Details.txt"));

  lines = Quoted();
  for (const TClassNameTD* className : ClassNameList()->Records())
    lines.Add({className->GetSubjectCode(), className->GetSubjectName()});
  SaveByRow(lines, QuotedHeader(QStringLiteral("Code,Name")), QStringLiteral("Subjects.txt"));

  lines.Clear();
  for (const TTeacherTD* teacher : TeacherList()->Records()) {
    QStringList row = {teacher->GetCode(), teacher->GetFirstName(), teacher->GetFamilyName(), teacher->GetCode()};
    // The four leading values, these eight blanks, the email and two more blanks make 15 fields,
    // matching the header. Email must land in thirteenth place (4 + 8 + 1), so adding a value
    // before the loop means shortening it. The teacher code appears twice, the second time as the
    // timetable name.
    for (int i = 0; i < 8; ++i) row << QString();
    row << teacher->GetEmail() << QString() << QString();
    lines.Add(row);
  }
  SaveByRow(lines,
            QuotedHeader(QStringLiteral("Code,First Name,Family Name,Timetable Name,Comments,Reg Number,Time Fraction,"
                                        "Under Allotment,Maximum Extra,Is Releif,Phone,Mobile,Email,Inactive,YLC")),
            QStringLiteral("Teachers.txt"));

  lines.Clear();
  for (const TRoomTD* room : RoomList()->Records()) lines.Add({room->GetCode(), room->GetName()});
  SaveByRow(lines, QuotedHeader(QStringLiteral("Code,Name")), QStringLiteral("Rooms.txt"));

  lines.Clear();
  // Max Subject Choices has no source value here and stays empty.
  for (const TYearLevelTD* yearLevel : YearLevelList()->Records()) lines.Add({yearLevel->GetCode(), QString()});
  SaveByRow(lines, QuotedHeader(QStringLiteral("Name,Max Subject Choices")), QStringLiteral("YearLevels.txt"));

  lines.Clear();
  for (const TRollClassTD* rollClass : RollClassList()->Records())
    lines.Add({rollClass->GetCode(), rollClass->GetName(), Code(rollClass->GetYearLevel())});
  SaveByRow(lines, QuotedHeader(QStringLiteral("Code,Name,YearLevel")), QStringLiteral("Forms.txt"));

  lines.Clear();
  // Periods of different days that share a code and name fall together into one row. The file is
  // not sorted, so the first occurrence in the period list sets the order.
  for (const TPeriodTD* period : PeriodList()->Records()) lines.AddExactDistinct({period->GetCode(), period->GetName(), QString()});
  Save(lines, QuotedHeader(QStringLiteral("Code,Name,Is break")), QStringLiteral("Periods.txt"));

  // Days are written without quotes and in day-list order, hence the new buffer and the plain Save
  // with an unquoted header.
  lines = Unquoted();
  for (const TDayTD* day : DayList()->Records()) lines.Add({day->GetCode(), day->GetName()});
  Save(lines, QStringLiteral("Code,Name"), QStringLiteral("Days.txt"));
}
