/*
 * Writes the files of two student planners from the student, teacher, room and class-name lists
 * and from the enrolment and lesson walks. App4 Students saves UTF-8 files, most of them through
 * one helper that sorts by key and then adds the header. Daisy e-planner asks for a semester
 * first, sorts by the first field and saves in a code page. In both, one row buffer is reused for
 * several files, so it must be cleared before the next one is filled.
 */
#include "exchange/export/targets/planner_export.h"

#include <QSet>

#include "core/global_values.h"
#include "core/input_boxes.h"
#include "core/student_set.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/targets/target_helpers.h"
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

void SortAndSave(TExportLines& ALines, const QString& AHeader, const QString& AFileName) {
  ALines.SortByKey();
  // The sort has to come first, or the header would be moved in among the rows. The header stays
  // in the buffer after saving.
  ALines.InsertLiteral(0, AHeader);
  SaveUtf8(ALines, AFileName);
}

}  // namespace

void ExportApp4Students(bool, int) {
  TExportLines details = Quoted(), lessons = Quoted();
  for (TStudentTD* student : StudentList()->Records()) {
    details.Add({student->GetFamilyName(), student->GetFirstName(), student->GetCode(),
                 SetName(student->GetHomeGroupSet()), SetName(student->GetYearLevelSet()), student->GetEmail()});
    // Distinct within the student's own rows.
    TExportLines own = Quoted();
    // Two classes with the same class name give the student one lesson row. A fresh buffer per
    // student limits the comparison to that student's rows, which also keeps it short.
    for (const TClassTD* aClass : student->GetListClasses()) own.AddDistinct({student->GetCode(), Code(aClass->GetClassName())});
    // These lines are already quoted, so they are copied as literal text.
    for (const QString& line : own.Lines()) lessons.AddLiteral(line);
  }
  SortAndSave(details, QuotedHeader({"Last Name", "First Name", "Student Code", "Home Group", "Year Level", "Student Email"}),
              QStringLiteral("CDetail.csv"));
  SortAndSave(lessons, QuotedHeader({"Student Code", "Class Code"}), QStringLiteral("CLesson.csv"));

  TExportLines lines = Quoted();
  for (const TRoomTD* room : RoomList()->Records()) lines.Add({room->GetCode(), room->GetName()});
  SortAndSave(lines, QuotedHeader({"Room Code", "Room Name"}), QStringLiteral("TRoom.csv"));

  lines.Clear();
  // This file keeps the order of the class-name list. Because it is never sorted, the header can
  // be added before the rows and SortAndSave is not used.
  lines.AddLiteral(QuotedHeader({"Class Code", "Class Name", "Subject Name"}));
  for (const TClassNameTD* className : ClassNameList()->Records())
    lines.Add({className->GetCode(), className->GetName(), className->GetSubjectName()});
  SaveUtf8(lines, QStringLiteral("TClasses.csv"));

  lines.Clear();
  ForEachLessonByAllocation([&](const TLesson& ALesson) {
    // The numbers after the fields are zero-based positions: 0 and 1 mark the day and period
    // numbers. They must be changed along with the fields if a column is moved or inserted.
    AddMixed(lines, {DayNoStr(ALesson.Period), Number(PeriodNo(ALesson.Period)), Code(ALesson.ClassName), Code(ALesson.Room),
                     Code(ALesson.Teacher)},
             {0, 1});
  });
  SortAndSave(lines, QuotedHeader({"Day No", "Period No", "Class Code", "Room Code", "Teacher Code"}), QStringLiteral("TTable.csv"));

  lines.Clear();
  for (const TTeacherTD* teacher : TeacherList()->Records())
    lines.Add({teacher->GetFamilyName(), teacher->GetFirstName(), teacher->GetCode(), teacher->GetEmail()});
  SortAndSave(lines, QuotedHeader({"Last Name", "First Name", "Teacher Code", "Teacher Email"}), QStringLiteral("TTeacher.csv"));
}

bool ExportDaisyEPlanner(bool, int) {
  // The question stands before the first file is built, so cancelling leaves older files as they
  // were.
  if (!InputInteger(QStringLiteral("Daisy e-planner "), QStringLiteral("Semester Value - "), 1, 2, 1)) return false;
  // Turned into text at once, because GlobalInteger is shared with other prompts. The value is
  // repeated in the last field of each timetable row.
  const QString semester = Number(GlobalInteger);

  TExportLines lines = Quoted();
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    const TClassNameTD* className = AClass->GetClassName();
    const QString middle = AStudent->GetMiddleName();
    // The year level is written twice, as ninth and as fifteenth field, to fill both Student Year
    // Level and Year Level Code. Position 3 is the middle name and is marked only when that name
    // is empty, so the list differs from student to student.
    AddMixed(lines, {AStudent->GetCode(), AStudent->GetName(), AStudent->GetFirstName(), middle, AStudent->GetFamilyName(),
                  AStudent->GetGender(), SetName(AStudent->GetHouseSet()), SetName(AStudent->GetHomeGroupSet()),
                  SetName(AStudent->GetYearLevelSet()), className ? className->GetSubjectCode() : QString(),
                  className ? className->GetSubjectName() : QString(), className ? className->GetSuffix() : QString(),
                  Code(className), Name(className), SetName(AStudent->GetYearLevelSet()),
                  className ? Name(className->GetFaculty()) : QString(), SetName(AStudent->GetRollClassSet())},
                 middle.isEmpty() ? QList<int>{3} : QList<int>{}, QString(), true);
  });
  // Sorted by student code, before the header goes in, so that the header stays on top.
  lines.SortByFirstField();
  lines.InsertLiteral(0, QuotedHeader({"Student Code", "Student Full Name", "Student First Name", "Student Middle Name",
                                       "Student Last Name", "GENDER", "HOUSE", "Home Group", "Student Year Level",
                                       "Subject Code", "Subject Name", "Class Suffix", "Class Code", "Class Name",
                                       "Year Level Code", "Class Faculty", "Roll Class Code"}));
  SaveCodePage(lines, QStringLiteral("Product Dynamics Daisy Students.csv"));

  // Empties the buffer of the student rows and their header before the timetable is gathered.
  lines.Clear();
  ForEachLessonByAllocation([&](const TLesson& ALesson) {
    const TTeacherTD* teacher = ALesson.Teacher;
    const TPeriodTD* period = ALesson.Period;
    // A lesson without a teacher keeps its row, with the names and salutation empty. Positions 5,
    // 8, 10, 13 and 14 mark the salutation, site number, day number, period number and semester; a
    // new field in front of them shifts these positions.
    AddMixed(lines,
        {Code(ALesson.ClassName), Code(RollClassOfClass(ALesson.Class)), Code(teacher),
         teacher ? teacher->GetFirstName() : QString(), teacher ? teacher->GetFamilyName() : QString(),
         teacher ? teacher->GetSalutation() : QString(), Code(ALesson.Room), Name(ALesson.Room),
         Number(ALesson.Class->GetSiteNo()), Code(period->GetDay()), DayNoStr(period), period->GetCode(), period->GetName(),
         Number(PeriodNo(period)), semester},
        {5, 8, 10, 13, 14});
  });
  lines.SortByFirstField();
  lines.InsertLiteral(0, QuotedHeader({"Class Code", "Roll Class Code", "Teacher Code", "Teacher First Name",
                                       "Teacher Last Name", "Teacher Salutation", "Room Code", "Room Name", "Site Number",
                                       "Day Code", "Day Number", "Period Code", "Period Name", "Period Number",
                                       "Semester Number"}));
  SaveCodePage(lines, QStringLiteral("Product Dynamics Daisy Timetable.csv"));
  return true;
}
