/*
 * Builds lesson files for several school systems by walking either the lessons by allocation or
 * the student enrolments and turning what it meets into rows. Rows gather in a TExportLines
 * object, and WriteExportFile puts them out once the walk has ended. Where repeats are dropped,
 * the finished text of the row is offered to a TRowSet and only its first appearance is kept. The
 * two Engage exports share one heading and one lesson walk, and differ in the period field and in
 * the duty rows.
 */
#include "exchange/export/targets/timetable_feed_export.h"

#include <QFileInfo>

#include "core/project.h"
#include "core/text_utils.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/targets/target_rows.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

// Doubles each quote inside the text before wrapping it, so that a"b becomes "a""b" and a comma in
// the text cannot split the field. The text is taken by value because replace edits the string in
// place.
QString Quoted(QString AText) { return QLatin1Char('"') + AText.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); }

// The school, the date and time of the run and the program; then the open file's name.
void EngageHeading(TExportLines& ALines) {
  // The clock is read once, so the date and the time in the heading cannot fall on either side of
  // midnight.
  const QDateTime now = ExportNow();
  // The line is complete, with its commas and quotes in place, so it goes in through AddLiteral
  // and not as separate fields through Add.
  ALines.AddLiteral(Quoted(ExportSchoolName()) + QLatin1Char(',') + now.toString(QStringLiteral("dd/MM/yyyy")) +
                    QLatin1Char(',') + now.toString(QStringLiteral("HH:mm")) + QLatin1Char(',') +
                    ExportProgramVersion() + QStringLiteral(",Marlowick V9"));
  // With no project open the name is taken from an empty path and comes out empty; otherwise the
  // folder part is cut off.
  const QString name = QFileInfo(Project ? Project->GetFileName() : QString()).fileName();
  ALines.AddLiteral(Quoted(strTailRemove(name, QStringLiteral(".tdf9"))));
}

// The lesson rows of Engage; the third field is the period number, or the period code.
void EngageLessons(TExportLines& ALines, bool APeriodCode) {
  ForEachLessonByAllocation([&](const TLesson& ALesson) {
    QStringList students;
    // Student codes are joined with colons so that a whole class stays within one comma-separated
    // field: A1 and B2 give A1:B2. A class without students ends its row with an empty field.
    for (const TStudentTD* student : StudentListInClass(ALesson.Class)) students << student->GetCode();
    ALines.AddLiteral(RawRow({QStringLiteral("LE"), NameText(ALesson.Period->GetDay()),
                              APeriodCode ? CodeText(ALesson.Period) : QString::number(PeriodNo(ALesson.Period)),
                              QStringLiteral("1"), CodeText(ALesson.Teacher), CodeText(ALesson.Room),
                              CodeText(ALesson.ClassName), CodeText(YearLevelOfClass(ALesson.Class)),
                              CodeText(RollClassOfClass(ALesson.Class)), students.join(QLatin1Char(':'))}));
  });
}

// Taking the getter as a member pointer lets one null test serve several name fields. A lesson
// without a teacher gets empty text here, so the columns after it keep their places.
QString TeacherField(const TTeacherTD* ATeacher, QString (TTeacherTD::*AGet)() const) {
  return ATeacher ? (ATeacher->*AGet)() : QString();
}

}  // namespace

bool ExportMyExtras(bool, int ADelimiter) {
  TExportLines lines(false, ADelimiter, TCommaRule::Rfc4180);
  lines.AddLiteral(QStringLiteral(
      "Day Name|Day No|Period Code|Period Name|Teacher Code|Salutation|Teacher Name|Teacher First Name|Teacher Middle "
      "Name|Teacher Last Name|Year Level Code|Class Suffix|Roll Class Code|Subject Code|Subject Name|Room Code|Room "
      "Name|MyGuid"));
  // The sort acts on the shared day list and not on a copy, so the order can outlast this export.
  DayList()->SortOnOrderNo();
  TRowSet taken;
  ForEachLessonByAllocation([&](const TLesson& ALesson) {
    const TTeacherTD* teacher = ALesson.Teacher;
    const QStringList row = {NameText(ALesson.Period->GetDay()), DayNoStr(ALesson.Period), CodeText(ALesson.Period),
                             NameText(ALesson.Period), CodeText(teacher),
                             TeacherField(teacher, &TTeacherTD::GetSalutation), NameText(teacher),
                             TeacherField(teacher, &TTeacherTD::GetFirstName),
                             TeacherField(teacher, &TTeacherTD::GetMiddleName),
                             TeacherField(teacher, &TTeacherTD::GetFamilyName),
                             CodeText(YearLevelOfClass(ALesson.Class)), ALesson.ClassName->GetSuffix(),
                             CodeText(RollClassOfClass(ALesson.Class)), ALesson.ClassName->GetSubjectCode(),
                             ALesson.ClassName->GetSubjectName(), CodeText(ALesson.Room), NameText(ALesson.Room),
                             QStringLiteral("{}")};
    // The key is built with the same delimiter and quoting settings as the output, so two lessons
    // count as one when their written lines would be identical.
    if (taken.Take(ExportLine(row, false, ADelimiter, TCommaRule::Rfc4180))) lines.Add(row);
  });
  WriteExportFile(lines, QStringLiteral("TTable.txt"));
  return true;
}

// Makes two passes over the enrolments: the first gives one row for each student and named class,
// the second one row for each lesson of that student in an allocated period.
bool ExportSchoolEdge(bool, int ADelimiter) {
  TExportLines subjects(false, ADelimiter, TCommaRule::Rfc4180);
  // The heading is split into fields and added like a data row, so it gets the same delimiter as
  // the rows. The spaces after some commas remain part of the column names.
  subjects.Add(QStringLiteral("Student ID,Surname,First Name,Academic Year,Home Group, Tutor Code, Tutor Name, Subject "
                              "Code, Subject Name, Teacher Code, Teacher Name, Room Code, Room Name")
                   .split(QLatin1Char(',')));
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    const TClassNameTD* className = AClass->GetClassName();
    if (!className) return;
    // The three empty strings hold the places of Home Group, Tutor Code and Tutor Name; without
    // them the subject fields would slide to the left.
    subjects.Add({AStudent->GetCode(), AStudent->GetFamilyName(), AStudent->GetFirstName(),
                  TStudentSet::NameOf(AStudent->GetYearLevelSet()), QString(), QString(), QString(),
                  className->GetCode(), className->GetSubjectName(), CodeText(AClass->GetTeacher()),
                  NameText(AClass->GetTeacher()), CodeText(AClass->GetRoom()), NameText(AClass->GetRoom())});
  });
  WriteExportFile(subjects, QStringLiteral("Subjects.txt"));

  // This file uses delimiter setting 1, whatever ADelimiter was passed for the subjects file.
  TExportLines timetable(false, 1, TCommaRule::Rfc4180);
  timetable.Add(QStringLiteral("Student ID,Subject Code,Teacher Code,Room Code,Day #,Period #").split(QLatin1Char(',')));
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    TClassGroupTD* classGroup = AClass->GetClassGroup();
    // Allocated periods belong to the group that holds the class group, so a class lacking either
    // link gives no timetable rows.
    TGroupTD* group = classGroup ? classGroup->GetGroup() : nullptr;
    if (!group) return;
    // One object is reused for all periods. LessonAt fills it and reports whether the class has a
    // lesson there, so it is read only after a true result.
    TLesson lesson;
    for (int i = 0; i < group->_ListPeriodsAllocated.Count(); ++i)
      if (LessonAt(AClass, group->_ListPeriodsAllocated.Items(i)->GetPeriod(), lesson))
        timetable.Add({AStudent->GetCode(), CodeText(lesson.ClassName), CodeText(lesson.Teacher), CodeText(lesson.Room),
                       QString::number(RawDayNo(lesson.Period)), QString::number(PeriodNo(lesson.Period))});
  });
  WriteExportFile(timetable, QStringLiteral("Timetable.txt"));
  return true;
}

bool ExportRoomBookingSystem(bool, int ADelimiter) {
  TExportLines lines(false, ADelimiter, TCommaRule::Rfc4180);
  lines.Add(QStringLiteral("Day,Period Name,Room Code,Class Code").split(QLatin1Char(',')));
  // Above five days the first column changes from day names to day numbers: a five-day cycle shows
  // names, a ten-day cycle numbers.
  const bool dayNumbers = DayList()->Count() > 5;
  TRowSet taken;
  ForEachLessonByAllocation([&](const TLesson& ALesson) {
    // A lesson with no room, or with the blank room record, books nothing.
    if (!ALesson.Room || ALesson.Room == RmBlank) return;
    // This text is both the output and the key for repeats. Teacher and students are not in it, so
    // two lessons of one class name in the same room and period give a single booking.
    const QString row = RawRow({dayNumbers ? DayNoStr(ALesson.Period) : NameText(ALesson.Period->GetDay()),
                                NameText(ALesson.Period), ALesson.Room->GetCode(), CodeText(ALesson.ClassName)});
    if (taken.Take(row)) lines.AddLiteral(row);
  });
  WriteExportFile(lines, QStringLiteral("RoomBooking.csv"));
  return true;
}

bool ExportEngage(bool, int) {
  TExportLines lines;
  EngageHeading(lines);
  EngageLessons(lines, false);
  WriteExportFile(lines, QStringLiteral("ttable.csv"));
  return true;
}

// Differs from ExportEngage in giving period codes in place of numbers and in adding yard duties
// after the lessons. Both exports use the same output file name.
bool ExportEngageYD(bool, int) {
  TExportLines lines;
  EngageHeading(lines);
  EngageLessons(lines, true);
  for (TYardDutyTD* duty : *YardDutyList()) {
    const TYardDutySessionTD* session = duty->GetYardDutySession();
    if (!duty->GetTeacher() || !session) continue;
    // The area code fills both the room and the class field, and YD both the year level and the
    // roll class field, so a duty fits the lesson layout. A session without a period is still
    // written, with no day to name.
    const QString area = CodeText(duty->GetArea());
    lines.AddLiteral(RawRow({QStringLiteral("LE"), NameText(session->GetPeriod() ? session->GetPeriod()->GetDay() : nullptr),
                             session->GetSessionCode(), QStringLiteral("1"), CodeText(duty->GetTeacher()), area, area,
                             QStringLiteral("YD"), QStringLiteral("YD")}));
  }
  WriteExportFile(lines, QStringLiteral("ttable.csv"));
  return true;
}
