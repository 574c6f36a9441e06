/*
 * Writes student courses, timetable rows, class details and yard duties as text files for two
 * receiving systems. Two shared walks feed both exports: StudentCourses turns enrolments into
 * distinct rows sorted by student code, and ForEachLessonByPeriod hands lessons to a visitor that
 * adds a row with its own sort key. Rows gather in a TExportLines, which is sorted once complete
 * and then saved. ExportDeltaLink saves under single names, while ExportDenbigh first asks whether
 * codes need the year level in front and sends its files through SaveTwice.
 */
#include "exchange/export/targets/deltalink_denbigh_export.h"

#include "core/messages.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/targets/target_helpers.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

using namespace ExportValues;

// The empty string for a null class lets callers pass on a lookup that found nothing, as the class
// details do for a class name without a class.
QString YearLevelCode(const TClassTD* AClass) { return AClass ? Code(YearLevelOfClass(AClass)) : QString(); }


// Lessons period by period, each period's classes in class-list order.
void ForEachLessonByPeriod(const TLessonVisit& AVisit) {
  // One TLesson is refilled for the next hit, so a visitor must copy out what it needs and not
  // keep the reference.
  TLesson lesson;
  for (TPeriodTD* period : PeriodList()->Records())
    for (TClassTD* aClass : *ClassList())
      if (LessonAt(aClass, period, lesson)) AVisit(lesson);
}

// Student-course rows, exact distinct over the file, by student code.
TExportLines StudentCourses(const std::function<QStringList(TStudentTD*, TClassTD*)>& ARow) {
  // ARow has to put the student code first, because the sort below runs on the first field.
  TExportLines lines = Quoted();
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) { lines.AddExactDistinct(ARow(AStudent, AClass)); });
  lines.SortByFirstField();
  return lines;
}

void SaveTwice(const TExportLines& ALines, const QString& ABaseName) {
  SaveCodePage(ALines, ABaseName + QStringLiteral(".txt"));
  SaveCodePage(ALines, ABaseName + QStringLiteral(".csv"));
}

}  // namespace

void ExportDeltaLink(bool, int) {
  const TExportLines courses = StudentCourses([](TStudentTD* AStudent, TClassTD* AClass) {
    const TClassNameTD* className = AClass->GetClassName();
    return QStringList{AStudent->GetCode(), className ? className->GetSubjectCode() : QString(), Code(className),
                       Code(RollClassOfClass(AClass))};
  });
  const QString path = FolderFile(QStringLiteral("scourses.txt"));
  DeleteExportFile(path);
  SaveCodePage(courses, QStringLiteral("scourses.txt"));

  TExportLines timetable = Quoted();
  ForEachLessonByPeriod([&](const TLesson& ALesson) {
    const TPeriodTD* period = ALesson.Period;
    // The day column shows DayNoStr, but the key is built from RawDayNo and the period number, so
    // the order does not hang on how a day is displayed.
    timetable.Add({DayNoStr(period), Number(PeriodNo(period)), Code(ALesson.Room), YearLevelCode(ALesson.Class),
                   ALesson.ClassName->GetSubjectCode(), ALesson.ClassName->GetCode(), Code(ALesson.Teacher)},
                  DayPeriodKey(RawDayNo(period), PeriodNo(period)));
  });
  timetable.SortByKey();
  SaveCodePage(timetable, QStringLiteral("ttable.txt"));
}

void ExportDenbigh(bool, int) {
  // Asked before anything is written, since the answer shapes student courses, timetable and class
  // details alike. Yard duties carry no class code and ignore it.
  const bool prefixed = ShowQuestion(QStringLiteral(
      "Denbigh requires Year Level as a prefix before the Class and Course codes in the three export files. Do you want "
      "the Export Wizard to automatically place Year Level before these two items?\r\rRespond NO if Year Level is already "
      "indicated on Class and Course codes (eg 12GEOG)."));
  // For class GEOG in year level 12 a yes gives 12GEOG; a no puts an empty string in front and
  // leaves GEOG.
  const auto prefix = [prefixed](const TClassTD* AClass) { return prefixed ? YearLevelCode(AClass) : QString(); };

  SaveTwice(StudentCourses([&](TStudentTD* AStudent, TClassTD* AClass) {
              return QStringList{AStudent->GetCode(), prefix(AClass) + Code(AClass->GetClassName())};
            }),
            QStringLiteral("StudentCourse"));

  TExportLines lines = Quoted();
  ForEachLessonByPeriod([&](const TLesson& ALesson) {
    const TPeriodTD* period = ALesson.Period;
    // The key holds the class code without the prefix, so 12GEOG and GEOG are both keyed as GEOG;
    // and the answer does not change the key.
    lines.Add({prefix(ALesson.Class) + ALesson.ClassName->GetCode(), DayNoStr(period), Number(PeriodNo(period)),
               Code(ALesson.Room), Code(ALesson.Teacher)},
              ALesson.ClassName->GetCode() + ';');
  });
  lines.SortByKey();
  SaveTwice(lines, QStringLiteral("Timetable"));

  // The same object is reused, so without this the timetable rows would end up in ClassDetails as
  // well.
  lines.Clear();
  for (const TClassNameTD* className : ClassNameList()->Records()) {
    // Year level and teacher come from the one class this lookup returns; with none, the prefix
    // and year level are empty.
    const TClassTD* first = ClassObjFromClassNmCode(className->GetCode());
    const QString y = prefix(first);
    lines.AddExactDistinct({y + className->GetCode(), y + className->GetSubjectCode(), className->GetSubjectName(),
                            YearLevelCode(first), Code(first ? first->GetTeacher() : nullptr),
                            TBaseName::NameOf(className->GetFaculty())});
  }
  SaveTwice(lines, QStringLiteral("ClassDetails"));

  TExportLines duties(false, 0, TCommaRule::Rfc4180);
  for (const TYardDutyTD* duty : *YardDutyList()) {
    if (Code(duty->GetTeacher()).isEmpty()) continue;
    const TYardDutySessionTD* session = duty->GetYardDutySession();
    const TPeriodTD* period = session ? session->GetPeriod() : nullptr;
    // The session's number within its day is written raised by 10, so number 2 appears as 12.
    duties.Add({TBaseName::NameOf(duty->GetArea()), Code(duty->GetArea()),
                Number(TBaseName::OrderNoOf(period ? period->GetDay() : nullptr)),
                Number(YardDutySessionList()->YardDutySessionNoInDay(session) + 10), Code(duty->GetTeacher())});
  }
  SaveTwice(duties, QStringLiteral("YardDuty"));
}
