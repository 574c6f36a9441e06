/*
 * Walks the timetable lists and hands lessons and enrolments to a callback one at a time. LessonAt
 * decides whether one class has a lesson at one period, and the class-by-class walk relies on it;
 * the allocation walk starts from the periods a group already holds, so it repeats only the
 * class-name test. The small lookups follow a period or class to its day, roll class or year level
 * and accept null along the way. The prompts read the stored setting, ask, and write it back only
 * after the answer is accepted.
 */
#include "exchange/export/export_walks.h"

#include "core/global_values.h"
#include "core/input_boxes.h"
#include "platform/registry.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_td.h"

namespace {

// The three prompts share this key, so two callers that pass the same AValueName offer each
// other's last answer.
const QString kSettingsKey = QStringLiteral("\\Software\\Marlowick\\Kestrane\\Settings");

}  // namespace

// ALesson is written only on success; after false it still holds what the caller had there, which
// may be the previous lesson.
bool LessonAt(TClassTD* AClass, TPeriodTD* APeriod, TLesson& ALesson) {
  if (!AClass || !APeriod) return false;
  TClassGroupTD* classGroup = AClass->GetClassGroup();
  TGroupTD* group = classGroup ? classGroup->GetGroup() : nullptr;
  if (!group || !group->IfPeriodAllocated(APeriod)) return false;
  TClassNameTD* className = AClass->ClassNameFromPeriod(APeriod);
  // The blank class name is recognised by its pointer, not by its text, so it needs its own test
  // beside null.
  if (!className || className == ClssNmBlank) return false;
  ALesson = {AClass, APeriod, className, AClass->TeacherFromPeriod(APeriod), AClass->RoomFromPeriod(APeriod)};
  return true;
}

void ForEachLessonByClass(const TLessonVisit& AVisit) {
  TClassListTD* classes = ClassList();
  if (!classes) return;
  QList<TPeriodTD*> periods;
  for (TPeriodTD* period : PeriodList()->Records()) periods << period;
  TLesson lesson;
  for (TClassTD* aClass : *classes)
    for (TPeriodTD* period : periods)
      if (LessonAt(aClass, period, lesson)) AVisit(lesson);
}

// A class's lessons need not be adjacent here. A group with classes A and B at periods 1 and 2
// gives A1, B1, A2, B2, where the walk by class gives A1, A2, B1, B2.
void ForEachLessonByAllocation(const TLessonVisit& AVisit) {
  TLesson lesson;
  for (TGroupTD* group : GroupList()->Records())
    for (int i = 0; i < group->_ListPeriodsAllocated.Count(); ++i) {
      TPeriodTD* period = group->_ListPeriodsAllocated.Items(i)->GetPeriod();
      for (TClassGroupTD* classGroup : group->GetListClassGroups())
        for (TClassTD* aClass : *classGroup->GetListClasses()) {
          TClassNameTD* className = aClass->ClassNameFromPeriod(period);
          if (!className || className == ClssNmBlank) continue;
          lesson = {aClass, period, className, aClass->TeacherFromPeriod(period), aClass->RoomFromPeriod(period)};
          AVisit(lesson);
        }
    }
}

void ForEachEnrolment(const std::function<void(TStudentTD*, TClassTD*)>& AVisit) {
  for (TStudentTD* student : StudentList()->Records()) {
    // The loop runs over a local list, so a callback that changes the student's classes does not
    // disturb it.
    const QList<TClassTD*> classes = student->GetListClasses();
    for (TClassTD* aClass : classes) AVisit(student, aClass);
  }
}

QString DayNoStr(const TPeriodTD* APeriod) { return TBaseName::OrderNoStrOf(APeriod ? APeriod->GetDay() : nullptr); }

int RawDayNo(const TPeriodTD* APeriod) { return TBaseName::OrderNoOf(APeriod ? APeriod->GetDay() : nullptr); }

int PeriodNo(const TPeriodTD* APeriod) { return APeriod ? APeriod->GetPeriodNo() : 0; }

TRollClassTD* RollClassOfClass(const TClassTD* AClass) {
  const TClassGroupTD* classGroup = AClass ? AClass->GetClassGroup() : nullptr;
  return classGroup ? classGroup->GetRollClass() : nullptr;
}

TYearLevelTD* YearLevelOfClass(const TClassTD* AClass) {
  const TRollClassTD* rollClass = RollClassOfClass(AClass);
  return rollClass ? rollClass->GetYearLevel() : nullptr;
}

bool RememberedString(const QString& AValueName, const QString& ADefault, const QString& ACaption,
                      const QString& APrompt, int AMax, QString& AAnswer) {
  TRegistry reg;
  reg.OpenKey(kSettingsKey, true);
  // The test is for the value's existence, so a remembered empty answer is offered again instead
  // of ADefault.
  const QString initial = reg.ValueExists(AValueName) ? reg.ReadString(AValueName) : ADefault;
  if (!InputString(ACaption, APrompt, initial, AMax)) return false;
  AAnswer = GlobalString;
  reg.WriteString(AValueName, AAnswer);
  return true;
}

bool RememberedInteger(const QString& AValueName, int ADefault, const QString& ACaption, const QString& APrompt,
                       int AMin, int AMax, int& AAnswer) {
  TRegistry reg;
  reg.OpenKey(kSettingsKey, true);
  const int initial = reg.ReadInteger(AValueName, ADefault);
  // InputInteger takes the maximum before the minimum, the reverse of this function's parameters;
  // both are int, so a swap would still compile.
  if (!InputInteger(ACaption, APrompt, initial, AMax, AMin)) return false;
  AAnswer = GlobalInteger;
  reg.WriteInteger(AValueName, AAnswer);
  return true;
}

bool RememberedDate(const QString& AValueName, const QDateTime& ADefault, const QString& ACaption,
                    const QString& APrompt, QDateTime& AAnswer) {
  TRegistry reg;
  reg.OpenKey(kSettingsKey, true);
  QDateTime initial = ADefault;
  if (reg.ValueExists(AValueName)) {
    const QDateTime stored = QDateTime::fromString(reg.ReadString(AValueName), Qt::ISODate);
    // Stored text that does not parse as an ISO date leaves ADefault on offer.
    if (stored.isValid()) initial = stored;
  }
  if (!InputDate(ACaption, APrompt, initial)) return false;
  AAnswer = GlobalDate;
  reg.WriteString(AValueName, AAnswer.toString(Qt::ISODate));
  return true;
}
