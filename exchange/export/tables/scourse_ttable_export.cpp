/*
 * Builds the course file and the timetable file in two layouts and starts the further EDSAS files.
 * In both layouts the course rows come from each student's class list and the timetable rows from
 * a walk over the lessons; the rows are gathered in memory and then saved in the code page. The
 * general layout drops repeated rows by exact comparison and adds yard duties, while the TASS
 * layout sorts its lessons by day and period. FileTypeExport, set outside these functions, decides
 * details of the general layout, so it must be right before the call.
 */
#include "exchange/export/tables/scourse_ttable_export.h"

#include "core/messages.h"
#include "core/student_set.h"
#include "core/text_utils.h"
#include "exchange/export/export_td_text.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/tables/edsas_tables.h"
#include "exchange/export/tables/table_lines.h"
#include "exchange/export/targets/target_helpers.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

using namespace TableLines;

namespace {

QString SetName(const TStudentSet* ASet) { return TStudentSet::NameOf(ASet); }

// First and last class rows of the class of a lesson's class group.
QString ClassRowAt(const TClassGroupTD* AClassGroup, bool ALast) {
  // An empty class list gives an empty string, which also keeps the index Count() - 1 from
  // becoming -1. With classes on rows 4, 5 and 6 the result is "4" or, for ALast, "6". The class
  // group itself must not be null.
  const TOwnedList<TClassTD>& classes = AClassGroup->ListClasses();
  return classes.IsEmpty() ? QString() : N(classes.Items(ALast ? classes.Count() - 1 : 0)->GetClassRow());
}

}  // namespace

bool ExportSCourseTTable(bool AHeader, int ADelimiter) {
  TExportLines courses(true, ADelimiter, TCommaRule::Rfc4180);
  for (TStudentTD* student : StudentList()->Records())
    for (TClassTD* aClass : student->GetListClasses()) {
      QStringList fields{student->GetCode(),
                         student->GetName(),
                         Code(RollClassOfClass(aClass)),
                         Code(aClass->GetClassName()),
                         student->GetGender(),
                         SetName(student->GetHouseSet()),
                         SetName(student->GetHomeGroupSet()),
                         SetName(student->GetYearLevelSet())};
      // The mark is added before the duplicate check, so two classes with equal codes, one marked
      // and one not, stay two rows. For EDSAS they fall together into one.
      if (FileTypeExport != ftEDSAS && student->_ListClassesE.Contains(aClass)) fields << QStringLiteral("E");
      courses.AddExactDistinct(fields);
    }
  // Sorting comes before the header is inserted at index 0; the other way round the header would
  // be sorted in among the students.
  courses.SortByKey();
  if (AHeader)
    courses.InsertLiteral(0, ExportLine({"Student Code", "Student Name", "Lesson Roll Class Code", "Class Code", "Gender",
                                         "House", "Home Group", "Year Level"},
                                        true, ADelimiter, TCommaRule::Rfc4180));
  SaveCodePage(courses, QStringLiteral("SCourse.txt"));

  TExportLines lessons(true, ADelimiter, TCommaRule::Rfc4180);
  // Unlike the course file, this one gets its header for a single target only. The lines are not
  // sorted afterwards, so the header can go in first and the rows keep the order of the walk.
  if (AHeader && FileTypeExport == ftSCourseTTable)
    lessons.AddLiteral(ExportLine({"Day No", "Period No", "Roll Class Code", "Class Code", "Room Code", "Teacher Code",
                                   "Row", "Top Row", "Bottom Row", "Load"},
                                  true, ADelimiter, TCommaRule::Rfc4180));
  ForEachLessonByAllocation([&](const TLesson& ALesson) {
    // The two empty fields at the end keep lesson rows as wide as the duty rows below, which fill
    // them with the session's flag and name.
    lessons.AddExactDistinct({DayNoStr(ALesson.Period), N(PeriodNo(ALesson.Period)), Code(RollClassOfClass(ALesson.Class)),
                              Code(ALesson.ClassName), Code(ALesson.Room), Code(ALesson.Teacher), QString(), QString()});
  });
  for (TYardDutyTD* duty : *YardDutyList()) {
    const TYardDutySessionTD* session = duty->GetYardDutySession();
    // A duty without a session still gets its row: the day and period are worked out from a null
    // period, the flag is that of false and the session name is empty.
    const TPeriodTD* period = session ? session->GetPeriod() : nullptr;
    lessons.AddExactDistinct({DayNoStr(period), N(PeriodNo(period)), QStringLiteral("DUTY "), Name(duty->GetArea()),
                              QString(), Code(duty->GetTeacher()), BooleanNoStr(session && session->GetPrecedes()),
                              session ? session->GetSessionName() : QString()});
  }
  SaveCodePage(lessons, QStringLiteral("TTable.txt"));
  return true;
}

// Both parameters are ignored: this layout has no header and a fixed delimiter kind.
bool ExportTASS(bool, int) {
  TExportLines courses(false, 0, TCommaRule::Rfc4180);
  for (TStudentTD* student : StudentList()->Records()) {
    TExportLines own(false, 0, TCommaRule::Rfc4180);  // a student's rows, each once whatever its letter case
    for (TClassTD* aClass : student->GetListClasses()) {
      const QStringList fields{student->GetCode(),
                               student->GetName(),
                               SetName(student->GetRollClassSet()),
                               Code(aClass->GetClassName()),
                               student->GetGender(),
                               SetName(student->GetHouseSet()),
                               SetName(student->GetHomeGroupSet()),
                               SetName(student->GetYearLevelSet())};
      // The student's own list serves only as a filter and is never saved. Because it starts
      // afresh for each student, a row is compared with that student's rows alone.
      if (own.AddDistinct(fields)) courses.Add(fields);
    }
  }
  // The first field is the student code.
  courses.SortByFirstField();
  SaveCodePage(courses, QStringLiteral("SCourse.txt"));

  // Asked once, before the walk, so that all rows have the same width: nine fields, or ten with
  // the load.
  const bool loads = ShowQuestion(QStringLiteral("Do you wish to add Loads to last column of TTable.txt export file?"));
  const bool yearLevels = YearLevelList()->Count() > 0;
  TExportLines lessons(false, 0, TCommaRule::Rfc4180);
  ForEachLessonByClass([&](const TLesson& ALesson) {
    const TClassGroupTD* classGroup = ALesson.Class->GetClassGroup();
    const TRollClassTD* rollClass = RollClassOfClass(ALesson.Class);
    // The third field depends on the whole timetable, not on the lesson: as soon as one year level
    // exists, every row shows the year level of its roll class instead of the roll class code. A
    // class without a roll class then passes null to Code.
    QStringList fields{DayNoStr(ALesson.Period),
                       N(PeriodNo(ALesson.Period)),
                       yearLevels ? Code(rollClass ? rollClass->GetYearLevel() : nullptr) : Code(rollClass),
                       Code(ALesson.ClassName),
                       Code(ALesson.Room),
                       Code(ALesson.Teacher),
                       N(ALesson.Class->GetClassRow()),
                       ClassRowAt(classGroup, false),
                       ClassRowAt(classGroup, true)};
    if (loads) fields << N(classGroup->GetLoad());
    // Rows are added without a duplicate check, so lessons with equal fields each keep their row.
    // The key is built from day and period numbers, apart from the text shown in the row.
    lessons.Add(fields, DayPeriodKey(RawDayNo(ALesson.Period), PeriodNo(ALesson.Period)));
  });
  lessons.SortByKey();
  SaveCodePage(lessons, QStringLiteral("TTable.txt"));
  return true;
}

// The table files go to ExportFolder, which must be set before the call.
bool ExportEDSAS() {
  CreateExportEDSASFiles(ExportFolder);
  CreateV5TextFiles(QString(), true, true, true, true, false);
  return true;
}
