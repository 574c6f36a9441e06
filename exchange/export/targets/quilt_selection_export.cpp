/*
 * Writes a pair of files for each of two systems: one of lessons with their day, period, teacher
 * and room, the other of the subjects or classes each student takes. Each export walks the
 * timetable, gathers rows in a TExportLines object, sorts them and saves, so the order in which
 * rows are added matters only among rows that compare equal. CasesClassNumber turns a class-name
 * suffix into the number that the first export writes in both of its files.
 */
#include "exchange/export/targets/quilt_selection_export.h"

#include "core/text_utils.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/targets/target_helpers.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

namespace {

using namespace ExportValues;

QString SubjectCode(const TClassNameTD* AClassName) { return AClassName ? AClassName->GetSubjectCode() : QString(); }

QString ClassNumber(const TClassNameTD* AClassName) {
  return CasesClassNumber(AClassName ? AClassName->GetSuffix() : QString());
}

}  // namespace

QString CasesClassNumber(const QString& ASuffix) {
  bool isNumber = false;
  const int number = ASuffix.toInt(&isNumber);
  // Zero parses as an integer but is not accepted: "07" gives "7", while "0" goes on to the letter
  // test and ends as "1" if that yields nothing.
  if (isNumber && number != 0) return QString::number(number);
  const int letter = NumberFromLetter(ASuffix);
  return letter != 0 ? QString::number(letter) : QStringLiteral("1");
}

void ExportCASES21(bool, int) {
  // Lessons period by period, keyed by the period's own order number and its number in the day.
  TExportLines quilt(false, 0, TCommaRule::Rfc4180);
  // One record is reused for every class and period, so its fields are read only after LessonAt
  // has returned true for that pair.
  TLesson lesson;
  for (TPeriodTD* period : PeriodList()->Records())
    for (TClassTD* aClass : *ClassList())
      if (LessonAt(aClass, period, lesson))
        quilt.Add({SubjectCode(lesson.ClassName), ClassNumber(lesson.ClassName), Code(lesson.Teacher), Code(lesson.Room),
                   QString::number(PeriodNo(period)), DayNoStr(period)},
                  KeyNumber(period->GetOrderNo()) + ',' + KeyNumber(PeriodNo(period)) + ';');
  quilt.SortByKey();
  SaveCodePage(quilt, QStringLiteral("Quilt.txt"));

  TExportLines selections(false, 0, TCommaRule::Rfc4180);
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    // This may be null; the two helpers below accept that, so the enrolment still gives a row with
    // a blank subject code.
    const TClassNameTD* className = AClass->GetClassName();
    selections.AddExactDistinct({AStudent->GetCode(), SubjectCode(className), ClassNumber(className)});
  });
  selections.SortByFirstField();
  SaveUtf8(selections, QStringLiteral("Subject_Selections.txt"));
}

void ExportStudyTurf(bool, int) {
  TExportLines quilt(true, 0, TCommaRule::Rfc4180);
  ForEachLessonByClass([&](const TLesson& ALesson) {
    const TPeriodTD* period = ALesson.Period;
    quilt.Add({QStringLiteral("quilt"), SubjectCode(ALesson.ClassName), Code(ALesson.ClassName), Code(ALesson.Room),
               DayNoStr(period), QString::number(PeriodNo(period)), Code(ALesson.Teacher), Code(period->GetDay())},
              DayPeriodKey(RawDayNo(period), PeriodNo(period)));
  });
  quilt.SortByKey();
  SaveCodePage(quilt, QStringLiteral("quilt.csv"));

  TExportLines selections(true, 0, TCommaRule::Rfc4180);
  ForEachEnrolment([&](TStudentTD* AStudent, TClassTD* AClass) {
    const TClassNameTD* className = AClass->GetClassName();
    // Unlike the CASES21 selections, an enrolment without a class name gives no row, and the
    // direct dereferences below rely on this return.
    if (!className) return;
    selections.AddDistinct({QStringLiteral("selection"), AStudent->GetCode(), className->GetSubjectCode(),
                            className->GetCode()});
  });
  selections.SortByKey();
  SaveCodePage(selections, QStringLiteral("selections.csv"));
}
