/*
 * Writes the timetable out as eleven text files: ten built here, and the student timetable by
 * ExportNStudTTtxt. One row buffer serves the first nine files built here in turn: rows go in,
 * SaveWithHeader puts the column line on top and saves, and the buffer is cleared for the next
 * table. The last file has a buffer of its own because it follows another comma rule. Teacher
 * loads are worked out in one pass beforehand, since the teacher table needs them for the whole
 * list. Nothing here asks the user a question.
 */
#include "exchange/export/targets/seqta_export.h"

#include <QHash>
#include <QSet>

#include "core/number_date_utils.h"
#include "core/student_set.h"
#include "exchange/export/export_td_text.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/targets/target_helpers.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

using namespace ExportValues;

// The header goes in after the rows, at index 0, so sorting and duplicate checks during filling
// never meet it. It stays in ALines afterwards, so a caller that reuses the buffer must clear it
// before adding the next table's rows.
void SaveWithHeader(TExportLines& ALines, const QString& AHeader, const QString& AFileName) {
  ALines.InsertLiteral(0, AHeader);
  SaveCodePage(ALines, AFileName);
}

QString FacultyName(const TClassNameTD* AClassName) { return AClassName ? Name(AClassName->GetFaculty()) : QString(); }

// Every teacher's final load as TTeacherTD::LoadFinal gives it, with the class part found in one pass over
// the allocations instead of a search per teacher and period: a teacher's class at a period is the first
// class, groups in list order, that the teacher takes there.
QHash<const TTeacherTD*, int> FinalLoads() {
  // Class loads are summed in 64 bits and brought down to int only through LoadFromSum at the end.
  QHash<const TTeacherTD*, qint64> classLoads;
  // Holds the teachers already met at the current period, so it has to be emptied when the period
  // changes; otherwise a teacher would be counted at one period only.
  QSet<const TTeacherTD*> placed;
  for (const TPeriodTD* period : PeriodList()->Records()) {
    placed.clear();
    for (TGroupTD* group : GroupList()->Records()) {
      if (!group->IfPeriodAllocated(period)) continue;
      for (TClassTD* aClass : group->GetListClasses()) {
        const TTeacherTD* teacher = aClass->TeacherFromPeriod(period);
        if (!teacher || placed.contains(teacher)) continue;
        // The teacher is marked before the class name and class group are checked. A first class
        // that is blank or has no class group therefore still uses up the period, and a later
        // class there adds nothing. With two classes of load 10 and 20 at the same period, the
        // teacher gets the 10 of the class found first, not 30.
        placed.insert(teacher);
        const TClassNameTD* className = aClass->ClassNameFromPeriod(period);
        // A missing class name and the shared blank one both mean no load; they are different
        // pointers, so both are tested.
        if (className && className != ClssNmBlank && aClass->GetClassGroup())
          classLoads[teacher] += aClass->GetClassGroup()->GetLoad();
      }
    }
  }
  // Listed teachers without a class get an entry too: value() gives 0 for them, leaving yard duty,
  // meetings and unscheduled duties. The cast on the first term makes the whole addition 64-bit.
  QHash<const TTeacherTD*, int> loads;
  for (const TTeacherTD* teacher : TeacherList()->Records())
    loads.insert(teacher, LoadFromSum(qint64(teacher->GetYardDutyLoadFinal()) + teacher->GetMeetingLoadFinal() +
                                      teacher->GetUnscheduledDutyLoad() + LoadFromSum(classLoads.value(teacher))));
  return loads;
}

void AddUnavailable(TExportLines& ALines, const QString& AType, const QString& ACode, const TPeriodUnavailableTD* AItem) {
  ALines.Add({AType, ACode, DayNoStr(AItem->GetPeriod()), Number(PeriodNo(AItem->GetPeriod()))});
}

}  // namespace

// AHeader and ADelimiter reach only the student timetable; the other files have their header line
// whatever the caller passes.
void ExportSEQTA(bool AHeader, int ADelimiter) {
  TExportLines lines = Quoted();
  // One row per student and class, so a student without classes does not appear. Two classes that
  // give the same class code and roll class for a student leave one row.
  for (TStudentTD* student : StudentList()->Records())
    for (const TClassTD* aClass : student->GetListClasses())
      lines.AddExactDistinct({student->GetCode(), student->GetName(), SetName(student->GetRollClassSet()),
                              Code(aClass->GetClassName()), Code(RollClassOfClass(aClass)), student->GetGender(),
                              SetName(student->GetHouseSet()), SetName(student->GetHomeGroupSet()),
                              SetName(student->GetYearLevelSet()), student->GetFirstName(), student->GetFamilyName()});
  SaveWithHeader(lines,
                 QuotedHeader(QStringLiteral("Student Code,Student Name,Roll Class,Class code,Lesson Roll Class,Gender,"
                                             "House,Home Group,Year Level,First Name,Family Name")),
                 QStringLiteral("ClassUnitStudent.txt"));

  lines.Clear();
  // The walk goes class by class, so each row carries a day and period key for the sort below.
  // Columns 0 and 1, the day and period numbers, are the ones AddMixed treats apart from the
  // quoted text. The class name is dereferenced directly, so the walk must supply one.
  ForEachLessonByClass([&](const TLesson& ALesson) {
    const TPeriodTD* period = ALesson.Period;
    AddMixed(lines, {DayNoStr(period), Number(PeriodNo(period)), Code(RollClassOfClass(ALesson.Class)),
                     ALesson.ClassName->GetCode(), Code(ALesson.Room), Code(ALesson.Teacher), Name(ALesson.Teacher),
                     FacultyName(ALesson.ClassName)},
             {0, 1}, DayPeriodKey(RawDayNo(period), PeriodNo(period)));
  });
  // Sorting has to come before SaveWithHeader, while the buffer holds lesson rows alone.
  lines.SortByKey();
  SaveWithHeader(lines,
                 QuotedHeader(QStringLiteral(
                     "Day No,Period No,Roll Class Code,Class Code,Room Code,Teacher Code,Teacher Name,Faculty Name")),
                 QStringLiteral("Timetable.txt"));

  lines.Clear();
  for (const TClassNameTD* className : ClassNameList()->Records())
    lines.AddExactDistinct({className->GetCode(), className->GetName(), Code(className->GetFaculty()),
                            Name(className->GetFaculty()), className->GetSubjectCode(), className->GetSubjectName(),
                            className->fBOSClassCode, className->fBOSCode2, className->fBOSCode3});
  SaveWithHeader(lines,
                 QuotedHeader(QStringLiteral("Class Code,Class Name,Faculty Code,Faculty Name,Subject Code,Subject Name,"
                                             "BOSClassCode,BOSCode2,BOSCode3")),
                 QStringLiteral("Subject.txt"));

  lines.Clear();
  for (const TFacultyTD* faculty : FacultyList()->Records()) lines.Add({faculty->GetCode(), faculty->GetName()});
  SaveWithHeader(lines, QuotedHeader(QStringLiteral("Faculty Code, Faculty Name")), QStringLiteral("Faculties.txt"));

  lines.Clear();
  // Computed once, ahead of the loop, because it walks the periods and groups in full.
  const QHash<const TTeacherTD*, int> finalLoads = FinalLoads();
  for (const TTeacherTD* teacher : TeacherList()->Records())
    AddMixed(lines, {teacher->GetCode(), teacher->GetName(), DecimalWrite(teacher->GetLoadProposed()),
                     DecimalWrite(finalLoads.value(teacher))},
             {2, 3});
  SaveWithHeader(lines, QuotedHeader(QStringLiteral("Teacher Code,Teacher Name,Proposed Load,Load")),
                 QStringLiteral("Teachers.txt"));

  lines.Clear();
  for (const TRoomTD* room : RoomList()->Records()) lines.Add({room->GetCode(), room->GetName()});
  SaveWithHeader(lines, QuotedHeader(QStringLiteral("Room Code, Room Name")), QStringLiteral("Rooms.txt"));

  lines.Clear();
  // A duty without a session, or a session without a period, still gets its row; the null is
  // passed on to the helpers, and Precedes Period is then written as false.
  for (const TYardDutyTD* duty : *YardDutyList()) {
    const TYardDutySessionTD* session = duty->GetYardDutySession();
    const TPeriodTD* period = session ? session->GetPeriod() : nullptr;
    lines.Add({session ? session->GetSessionName() : QString(), Code(duty->GetTeacher()),
               Name(period ? period->GetDay() : nullptr), DayNoStr(period), Name(period), Number(PeriodNo(period)),
               ExportBoolToStr(session && TYardDutySessionTD::PrecedesOf(session), false), Number(duty->GetLoad() / 10),
               Number(TYardDutySessionTD::SessionNoOf(session)), Number(TBaseName::OrderNoOf(duty->GetArea())),
               Name(duty->GetArea()), Code(duty->GetArea())});
  }
  SaveWithHeader(lines,
                 QuotedHeader(QStringLiteral("Session Name,Teacher Code,Day Name,Day No,Period Name,Period No,Precedes "
                                             "Period,Load Fraction,Session No,Yard Area No,Yard Area Name, Yard Area Code")),
                 QStringLiteral("YardDuty.txt"));

  // Empty fields are written as nothing between their commas.
  lines.Clear();
  for (const TMeetingTD* meeting : MeetingList()->Records()) {
    const TPeriodTD* period = meeting->GetPeriod();
    // The period is tested here so that a meeting without one has truly empty number fields, at
    // indexes 3 and 4.
    const QStringList fields = {meeting->GetCode(), meeting->GetName(), Name(period),
                                period ? Number(PeriodNo(period)) : QString(), period ? DayNoStr(period) : QString(),
                                Name(period ? period->GetDay() : nullptr)};
    // Adds one row for one teacher code, after the six fields the meeting's rows share. The
    // indexes of empty fields are gathered per row: with the other fields filled and no teacher,
    // the list is just 6.
    const auto add = [&](const QString& ATeacherCode) {
      const QStringList row = fields + QStringList{ATeacherCode};
      QList<int> empty;
      for (int i = 0; i < row.size(); ++i)
        if (row.at(i).isEmpty()) empty << i;
      AddMixed(lines, row, empty);
    };
    const auto* teachers = TMeetingTD::GetListTeachers(meeting);
    // A meeting without teachers keeps one row with an empty code; the loop below then adds none.
    if (teachers->IsEmpty()) add(QString());
    for (const TTeacherTD* teacher : *teachers) add(teacher->GetCode());
  }
  SaveWithHeader(lines,
                 QuotedHeader(QStringLiteral("Meeting Code,Meeting Name,Period Name,Period No,Day No,Day Name,Teacher Code")),
                 QStringLiteral("Meeting.txt"));

  // This call does not use the buffer, which still holds the meeting rows until the next Clear.
  ExportNStudTTtxt(AHeader, ADelimiter, QStringLiteral("\\TimetableStudent.txt"));

  lines.Clear();
  // Teacher rows come first and take their type from the item; room rows follow with a fixed "R".
  for (TTeacherTD* teacher : TeacherList()->Records())
    for (const TPeriodUnavailableTD* item : *teacher->GetListPeriodsUnavailable())
      AddUnavailable(lines, item->TypeCode(), teacher->GetCode(), item);
  for (TRoomTD* room : RoomList()->Records())
    for (const TPeriodUnavailableTD* item : room->_ListPeriodsUnavailable) AddUnavailable(lines, QStringLiteral("R"), room->GetCode(), item);
  SaveWithHeader(lines, QuotedHeader(QStringLiteral("TypeOf,Teacher/Room Code,Day No,Period No")),
                 QStringLiteral("Unavailable.txt"));

  // Under this rule a field is quoted when its content needs it, such as a name with a comma.
  TExportLines named(false, 0, TCommaRule::Rfc4180);
  TLesson lesson;
  // Periods are the outer loop, so rows follow the period list without a sort. LessonAt fills the
  // one reused lesson, which is read only when it returns true. Period No is the period's order
  // number here, while Timetable.txt takes it from PeriodNo.
  for (TPeriodTD* period : PeriodList()->Records())
    for (TClassTD* aClass : *ClassList())
      if (LessonAt(aClass, period, lesson))
        named.Add({DayNoStr(period), TBaseName::OrderNoStrOf(period), period->GetName(), Code(RollClassOfClass(aClass)),
                   lesson.ClassName->GetCode(), Code(lesson.Room), Code(lesson.Teacher), Name(lesson.Teacher),
                   FacultyName(lesson.ClassName)});
  SaveWithHeader(named,
                 QuotedHeader(QStringLiteral("Day No,Period No,Period Name,Roll Class Code,Class Code,Room Code,Teacher "
                                             "Code,Teacher Name,Faculty Name")),
                 QStringLiteral("TimetablewithPeriodName.txt"));
}
