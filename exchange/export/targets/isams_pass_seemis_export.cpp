/*
 * Walks the timetable and writes it out for three receiving systems. The iSAMS export visits
 * lessons class by class, then turns to the student list for a second file; both build their set
 * codes through ISamsSetCode with the same chosen format, so the codes in one match those in the
 * other. PASS and SEEMIS share one walk over allocated periods and ask each class for its teacher,
 * room and class name at that period. Questions come before any file is saved, so a cancelled
 * export leaves nothing behind.
 */
#include "exchange/export/targets/isams_pass_seemis_export.h"

#include <QSet>

#include "core/global_values.h"
#include "core/input_boxes.h"
#include "core/messages.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/targets/target_helpers.h"
#include "platform/system_info.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

namespace {

using namespace ExportValues;

// A placeholder of "no class name", "no teacher" or "no room" writes as nothing.
QString PeriodCode(const TBaseName* ARecord) {
  // The placeholders are single shared records recognised by address, which lets one test serve
  // class names, teachers and rooms alike.
  if (ARecord == ClssNmBlank || ARecord == TchrBlank || ARecord == RmBlank) return QString();
  return Code(ARecord);
}

// Every class of every class group of every group allocated at the period, in the lists' orders.
void ForEachAllocatedClass(const std::function<void(TPeriodTD*, TClassTD*)>& AVisit) {
  // Periods form the outer loop, so output follows the period list first and the group list
  // second. A class appears once for each period its group is allocated, and a group with no
  // allocation is never visited.
  for (TPeriodTD* period : PeriodTDList->Records())
    for (TGroupTD* group : GroupTDList->Records()) {
      if (!group->IfPeriodAllocated(period)) continue;
      for (TClassGroupTD* classGroup : group->GetListClassGroups())
        for (TClassTD* aClass : *classGroup->GetListClasses()) AVisit(period, aClass);
    }
}

// The locale's time format with its seconds.
QString LongTimeFormat() {
  // A format of "HH:mm" becomes "HH:mm:ss"; one that already holds "ss" is returned unchanged.
  QString format = Platform::TimeFormat();
  if (!format.contains(QLatin1String("ss"))) format.replace(QLatin1String("mm"), QLatin1String("mm:ss"));
  return format;
}

// The longest day's period count, or 0 when there are no days.
int MaxNoPeriodInDay() {
  int most = 0;
  for (const TDayTD* day : DayTDList->Records()) most = std::max(most, day->GetPeriods());
  return most;
}

}  // namespace

// The class name and teacher are passed in because a lesson may use others than the class's own,
// while year level and roll class are read from the class. With year level 7, class 7MAT1, roll
// class 7A and teacher T1, format 0 gives "7/7MAT1/7A/T1", format 2 gives "7/7MAT1" and format 5
// gives "7MAT1/T1".
QString ISamsSetCode(int AFormat, const TClassTD* AClass, const TClassNameTD* AClassName, const TTeacherTD* ATeacher) {
  const QString yearLevel = Code(YearLevelOfClass(AClass)), className = Code(AClassName);
  const QString rollClass = Code(RollClassOfClass(AClass)), teacher = Code(ATeacher);
  switch (AFormat) {
    case 1: return QStringList{yearLevel, className, rollClass}.join('/');
    case 2: return QStringList{yearLevel, className}.join('/');
    case 3: return QStringList{yearLevel, className, teacher}.join('/');
    case 4: return className;
    case 5: return QStringList{className, teacher}.join('/');
    // Format 0 lands here, as does a number outside 1 to 5.
    default: return QStringList{yearLevel, className, rollClass, teacher}.join('/');
  }
}

bool ExportiSAMS(bool AQuoted, int ADelimiter) {
  int format = 0;
  if (!RememberedInteger(QStringLiteral("iSAMS SetCode"), 0, QStringLiteral("iSams Set Code"),
                         QStringLiteral("0 = Year Level Code/Class Code/Roll Class Code/Teacher Code\r1 = Year Level "
                                        "Code/Class Code/Roll Class Code\r2 = Year Level Code/Class Code\r3 = Year Level "
                                        "Code/Class Code/Teacher Code\r4 = Class Code\r5 = Class Code/Teacher Code\r"),
                         0, 5, format))
    return false;

  TExportLines lines(AQuoted, ADelimiter, TCommaRule::Rfc4180);
  lines.AddLiteral(QStringLiteral("PeriodID,SetCode,Year,Subject,Teacher,Room"));
  ForEachLessonByClass([&](const TLesson& ALesson) {
    // Lessons that come out identical under the chosen format collapse into one row.
    lines.AddDistinct({TBaseName::OrderNoStrOf(ALesson.Period), ISamsSetCode(format, ALesson.Class, ALesson.ClassName, ALesson.Teacher),
                       Code(YearLevelOfClass(ALesson.Class)), ALesson.ClassName->GetSubjectName(), Code(ALesson.Teacher),
                       Code(ALesson.Room)});
  });
  SaveCodePage(lines, QStringLiteral("Timetable Data.csv"));

  lines.Clear();
  int mostClasses = 0;
  for (TStudentTD* student : StudentList()->Records()) {
    QStringList row = {student->GetCode(), QString(), student->GetFamilyName(), student->GetFirstName()};
    QSet<QString> setCodes;
    const QList<TClassTD*>& classes = student->GetListClasses();
    // Counted before repeated set codes are dropped, so the header has at least as many Set Code
    // columns as the fullest row.
    mostClasses = std::max(mostClasses, int(classes.size()));
    for (const TClassTD* aClass : classes) {
      const QString setCode = ISamsSetCode(format, aClass, aClass->GetClassName(), aClass->GetTeacher());
      // Shorter formats make repeats likely: under format 4, two classes with the same class name
      // code but different teachers share a set code, and the student gets it once.
      if (setCodes.contains(setCode)) continue;
      setCodes.insert(setCode);
      row << setCode;
    }
    lines.Add(row);
  }
  QString header = QStringLiteral("iSAMS SchoolID,PreviousMISID,Surname,Forename");
  for (int n = 1; n <= mostClasses; ++n) header += QStringLiteral(",Set Code") + Number(n);
  // Inserted last because the number of columns is known only after all students have been walked.
  lines.InsertLiteral(0, header);
  SaveCodePage(lines, QStringLiteral("Class Lists.csv"));
  return true;
}

void ExportPASS(bool, int) {
  TExportLines lines;
  ForEachAllocatedClass([&](TPeriodTD* APeriod, TClassTD* AClass) {
    const QString teacher = PeriodCode(AClass->TeacherFromPeriod(APeriod));
    const QString room = PeriodCode(AClass->RoomFromPeriod(APeriod));
    const QString className = PeriodCode(AClass->ClassNameFromPeriod(APeriod));
    // A class with nothing set at this period is skipped, but any one of the three is enough for a
    // line.
    if (teacher.isEmpty() && room.isEmpty() && className.isEmpty()) return;
    // The leading comma leaves the first field empty; the period's order number is the second.
    lines.AddLiteral(',' + TBaseName::OrderNoStrOf(APeriod) + ',' + teacher + ',' + room + ',' + className);
  });
  SaveCodePage(lines, QStringLiteral("TBTRB.DAT"));
}

bool ExportSeemis(bool AQuoted, int ADelimiter) {
  const QDateTime now = ExportNow();
  const QString dateFormat = Platform::ShortDateFormat();
  TExportLines lines(AQuoted, ADelimiter, TCommaRule::Rfc4180);
  lines.Add({SchoolName(), now.date().toString(dateFormat), now.time().toString(LongTimeFormat()),
             QStringLiteral("Marlowick Version 9 ") + ExportProgramVersion(), QStringLiteral("SEEMIS")});
  const auto aborted = [] {
    ShowInfo(QStringLiteral("Export aborted"));
    return false;
  };
  if (!InputString(QStringLiteral("SEEMIS Export"), QStringLiteral("Schedule Name"), QStringLiteral("Final Timetable"), -80))
    return aborted();
  // The questions answer through globals, so the text is copied before the next question is asked.
  const QString schedule = GlobalString;
  if (!InputDate(QStringLiteral("SEEMIS Export"), QStringLiteral("Date Edited"), QDateTime(now.date(), QTime(0, 0))))
    return aborted();
  lines.Add({schedule, GlobalDate.date().toString(dateFormat)});

  const int most = MaxNoPeriodInDay();
  QString pattern;
  // Only the first day's periods shape the pattern. The first period, and any later one with
  // GetDoubles set, adds "p"; other periods add "Bp". Four periods where only the third has it set
  // give "pBppBp".
  for (const TPeriodTD* period : PeriodTDList->Records())
    if (TBaseName::OrderNoOf(period->GetDay()) == 1)
      pattern += period->GetPeriodNo() > 1 && !period->GetDoubles() ? QStringLiteral("Bp") : QStringLiteral("p");
  lines.Add({Number(DayTDList->Count()), Number(most), pattern});
  for (const TDayTD* day : DayTDList->Records()) {
    // Every day's string is as long as the longest day: with a longest day of 6 periods, a day of
    // 4 writes "yyyynn".
    const int own = std::min(day->GetPeriods(), most);
    lines.Add({QStringLiteral("Dy"), day->GetCode(), QString(own, 'y') + QString(most - own, 'n')});
  }
  ForEachAllocatedClass([&](TPeriodTD* APeriod, TClassTD* AClass) {
    const TClassNameTD* className = AClass->ClassNameFromPeriod(APeriod);
    // Stricter than PASS: without a real class name no LE record is written, even if a teacher or
    // room is set.
    if (!className || className == ClssNmBlank) return;
    const TTeacherTD* teacher = AClass->TeacherFromPeriod(APeriod);
    const TRoomTD* room = AClass->RoomFromPeriod(APeriod);
    lines.Add({QStringLiteral("LE"), Code(APeriod->GetDay()), Number(APeriod->GetPeriodNo()), QStringLiteral("1"),
               TBaseName::OrderNoStrOf(APeriod), teacher && teacher != TchrBlank ? teacher->GetSpareField1() : QString(),
               PeriodCode(teacher), PeriodCode(room), room && room != RmBlank ? room->GetName() : QString(),
               className->fBOSClassCode, className->GetCode()});
  });
  SaveCodePage(lines, QStringLiteral("SEEMIS.csv"));
  return true;
}
