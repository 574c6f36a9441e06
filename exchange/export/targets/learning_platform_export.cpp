/*
 * Produces account, class and enrolment files for two learning platforms. Each export fills one
 * TExportLines, sorts it where order matters, places the header, saves it and clears it for the
 * next file, so the steps must stay in that sequence. ExportMyEDiary first settles a semester and
 * a date range through questions, starting from remembered answers, and repeats them on every
 * lesson row. ExportDESIRE2LEARN asks its single question between its two files, and the answer
 * only changes the columns of the second.
 */
#include "exchange/export/targets/learning_platform_export.h"

#include <QSet>

#include "core/global_values.h"
#include "core/input_boxes.h"
#include "core/messages.h"
#include "core/student_set.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/targets/target_helpers.h"
#include "platform/system_info.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

namespace {

using namespace ExportValues;

// The names under which the last answers are stored; changing one loses the remembered value.
const QString kSemesterValue = QStringLiteral("EDiary Export Semester");
const QString kStartValue = QStringLiteral("EDiary Start Date");

}  // namespace

void ExportDESIRE2LEARN(bool, int) {
  TExportLines lines = Quoted();
  for (const TStudentTD* student : StudentList()->Records()) {
    // The line is put together by hand because the email must stay unquoted while the eight fields
    // before it are quoted. ExportLine applies one quoting choice to all its fields.
    const QString row = ExportLine({QStringLiteral("CREATE"), student->GetCode(), student->GetCode(), student->GetFirstName(),
                                    student->GetFamilyName(), QString(), QStringLiteral("STUDENT"), QStringLiteral("1")},
                                   true, 0, TCommaRule::Rfc4180) +
                        ',' + ExportField(student->GetEmail(), false, 0, TCommaRule::Rfc4180);
    lines.AddFormed(row, row, QStringLiteral("\"CREATE\""));
  }
  lines.SortByFirstField();
  // The header goes in after the sort, which would otherwise move it among the rows.
  lines.InsertLiteral(0, QuotedHeader(QStringLiteral("Create, Username,Org Defined ID,First Name,Last Name,Password,Role "
                                                     "Name,Is Active,Email")));
  SaveCodePage(lines, QStringLiteral("Student Create.csv"));

  // Answering no still writes the enrolment file, just without the extra column. By now the first
  // file is already saved.
  const bool yearLevel = ShowQuestion(QStringLiteral("Do you want to add Year Level field to Student Enrolment.csv?"));
  lines.Clear();
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    if (!AClass->GetClassName()) return;
    QStringList row = {QStringLiteral("ENROL"), AStudent->GetCode(), AStudent->GetCode(), QStringLiteral("STUDENT"),
                       AClass->GetClassName()->GetCode()};
    // The extra field comes last and goes with the extra heading below; both depend on the same
    // answer, so rows and header keep equal lengths.
    if (yearLevel) row << TStudentSet::NameOf(AStudent->GetYearLevelSet());
    // The student code is the sort key, which brings each student's enrolments together whatever
    // order the walk visits them in.
    lines.AddExactDistinct(row, AStudent->GetCode() + ';');
  });
  lines.SortByKey();
  QString header = QStringLiteral("Enroll,Username,Org Defined ID,Role Name,Org Unit Code");
  if (yearLevel) header += QStringLiteral(",PLEASE DELETE THIS FIELD BEFORE IMPORT");
  lines.InsertLiteral(0, QuotedHeader(header));
  SaveCodePage(lines, QStringLiteral("Student Enrolment.csv"));
}

bool ExportMyEDiary(bool, int) {
  const QDate today = ExportToday();
  QString semester = ReadExportSetting(kSemesterValue, QStringLiteral("Semester 1"));
  QDate start = QDate::fromString(ReadExportSetting(kStartValue), Qt::ISODate);
  // Nothing stored, or text that is not an ISO date, falls back to today.
  if (!start.isValid()) start = today;
  QDate end = start;
  const auto cancelled = [] {
    ShowInfo(QStringLiteral("Export cancelled"));
    return false;
  };
  if (!InputString(QStringLiteral("Semester"), QStringLiteral("Enter Semester"), semester, 80)) return cancelled();
  semester = GlobalString;
  if (!InputDate(QStringLiteral("Start Range Date"), QStringLiteral("Enter Start date"), QDateTime(start, QTime(0, 0))))
    return cancelled();
  start = GlobalDate.date();
  // Moves the proposed end forward when the chosen start is later than the remembered one. With an
  // earlier start the remembered date stays as the proposal.
  if (start > end) end = start;
  // An end before the start is refused and asked again.
  for (;;) {
    if (!InputDate(QStringLiteral("End Range Date"), QStringLiteral("Enter End date"), QDateTime(end, QTime(0, 0))))
      return cancelled();
    // An end equal to the start is accepted, giving a range of one day.
    if (GlobalDate.date() >= start) break;
    ShowInfo(QStringLiteral("The end date cannot be earlier than the start date."));
  }
  end = GlobalDate.date();
  // Stored only once all questions are answered, so cancelling leaves the earlier values as they
  // were. The end date is not remembered.
  WriteExportSetting(kSemesterValue, semester);
  // Saved in ISO form, which reads back the same under any locale, while the export itself uses
  // the system's short date format.
  WriteExportSetting(kStartValue, start.toString(Qt::ISODate));
  const QString startText = start.toString(Platform::ShortDateFormat());
  const QString endText = end.toString(Platform::ShortDateFormat());

  TExportLines lines = Quoted();
  ForEachLessonByAllocation([&](const TLesson& ALesson) {
    const TPeriodTD* period = ALesson.Period;
    const TClassNameTD* className = ALesson.ClassName;
    const TTeacherTD* teacher = ALesson.Teacher;
    // The empty fourth field is the Cycle column. Semester and range are the same on every row.
    lines.Add({className->GetCode(), className->GetSubjectName(), Code(YearLevelOfClass(ALesson.Class)), QString(),
               Name(period->GetDay()), period->GetName(), period->StartTimeNoSeconds(), period->FinishTimeNoSeconds(),
               Code(teacher), teacher ? teacher->GetFamilyName() : QString(), teacher ? teacher->GetFirstName() : QString(),
               Code(className->GetFaculty()), Name(className->GetFaculty()), semester, startText, endText,
               Code(ALesson.Room), Name(ALesson.Room)},
              DayPeriodKey(RawDayNo(period), PeriodNo(period)));
  });
  lines.SortByKey();
  lines.InsertLiteral(0, QuotedHeader(QStringLiteral(
                             "Class_Code,Subject_Name,Subject_Level_Code,Cycle,Day,Period,Start_Time,End_Time,Staff_Code,"
                             "Staff_Last_Name,Staff_First_Name,Faculty_Code,Faculty_Name, Semester, Date Range Start, Date "
                             "Range End, Room_Code, Room_Name")));
  SaveCodePage(lines, QStringLiteral("1_ClassListsAndOccurences-DontChangeHeaders.csv"));

  lines.Clear();
  lines.AddLiteral(QuotedHeader(QStringLiteral("Email (required),First Name,Last Name,Staff ID")));
  for (const TTeacherTD* teacher : TeacherList()->Records())
    lines.Add({teacher->GetEmail(), teacher->GetFirstName(), teacher->GetFamilyName(), teacher->GetCode()});
  SaveCodePage(lines, QStringLiteral("ImportStaffSample-DontChangeHeaders.csv"));

  lines.Clear();
  for (TStudentTD* student : StudentList()->Records()) {
    // A fresh set per student is enough, since the student code is part of each row.
    QSet<QString> own;
    for (const TClassTD* aClass : student->GetListClasses()) {
      if (!aClass->GetClassName()) continue;
      const QStringList row = {aClass->GetClassName()->GetCode(), student->GetCode()};
      // Folding makes codes that differ only in letter case count as one enrolment; the row added
      // keeps the original spelling.
      const QString folded = ExportLine(row, true, 0, TCommaRule::Rfc4180).toCaseFolded();
      if (own.contains(folded)) continue;
      own.insert(folded);
      lines.Add(row);
    }
  }
  // The class code is the first field, so the file is grouped by class although it was gathered by
  // student.
  lines.SortByFirstField();
  lines.InsertLiteral(0, QuotedHeader(QStringLiteral("Class ID (required),Student ID (required)")));
  SaveCodePage(lines, QStringLiteral("EnrollmentsIntoClasses-DontChangeHeaders.csv"));

  lines.Clear();
  lines.AddLiteral(QStringLiteral("Email (required),First Name,Last Name,Student ID,Year Level,DOB,Last 2 digits of Phone "
                                  "Number,Street Number,Suburb"));
  // The last four fields, from DOB to Suburb, are left empty to fill out the nine columns.
  for (const TStudentTD* student : StudentList()->Records())
    lines.Add({student->GetEmail(), student->GetFirstName(), student->GetFamilyName(), student->GetCode(),
               TStudentSet::NameOf(student->GetYearLevelSet()), QString(), QString(), QString(), QString()});
  SaveCodePage(lines, QStringLiteral("ImportStudents-DontChangeHeaders.csv"));
  return true;
}
