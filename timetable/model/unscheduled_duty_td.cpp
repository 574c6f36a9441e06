/*
 * Keeps the current module's unscheduled duties and finds the teacher who does each one. A duty
 * takes its teacher from a text when it is built, and later through SetTeacher. Each change here
 * of load or teacher goes through ResetLoad, so the total cached in the teacher is dropped and not
 * left out of step with the duties. SumLoad adds the loads up over the whole list.
 */
#include "timetable/model/unscheduled_duty_td.h"

#include "core/text_utils.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/teacher_td.h"

TUnscheduledDutyTDList* UnscheduledDutyTDList = nullptr;
TUnscheduledDutyTDList* UnscheduledDutyDOList = nullptr;
TUnscheduledDutyTDList* UnscheduledDutyQVList = nullptr;

namespace {

TTeacherTD* TeacherFromText(const QString& text) {
  switch (ProjectModule()) {
    case TD: return TeacherTDList ? static_cast<TTeacherTD*>(TeacherTDList->ObjectFromCodeOrName(text)) : nullptr;
    case DOM: return TeacherDOList ? TeacherDOList->ItemFromCode(text) : nullptr;
    case QV: return TeacherQVList ? TeacherQVList->ItemFromCode(text) : nullptr;
    default: return nullptr;
  }
}

void ResetLoad(TTeacherTD* teacher) {
  if (teacher) teacher->SetUnscheduledDutyLoad(-1);
}

}  // namespace

TUnscheduledDutyTD::TUnscheduledDutyTD(const QString& AName, const QString& ACode, const QString& ATeacherCode,
                                       const QString& AGuid, int ALoad, int AOrderNo)
    : TBaseName(AName, ACode.isEmpty() ? StrRemoveVowels(AName) : ACode, AGuid, AOrderNo),
      fLoad(ALoad),
      fTeacher(TeacherFromText(ATeacherCode)) {
  ResetLoad(fTeacher);
}

void TUnscheduledDutyTD::SetLoad(int value) {
  if (value == fLoad) return;
  fLoad = value;
  ResetLoad(fTeacher);
}

// Both teachers are reset, as the old one loses this load and the new one gains it. Null leaves
// the duty uncovered.
void TUnscheduledDutyTD::SetTeacher(TTeacherTD* value) {
  if (value == fTeacher) return;
  ResetLoad(fTeacher);
  fTeacher = value;
  ResetLoad(fTeacher);
}

qint64 TUnscheduledDutyTD::LoadMinutes(const TUnscheduledDutyTD* ADuty) { return ADuty ? LoadMinutesOf(ADuty->fLoad) : 0; }

QString TUnscheduledDutyTD::NameListFormat() const {
  return ListFormatOfModule(this, lfNil, lfUnscheduledDutyTD, lfNil, lfUnscheduledDutyQV);
}

// With ACovered only duties that have a teacher count: loads of 100 with a teacher and 50 without
// give 100, or 150 when ACovered is false.
qint64 TUnscheduledDutyTDList::SumLoad(bool ACovered) const {
  qint64 sum = 0;
  for (const TUnscheduledDutyTD* duty : Records())
    if (!ACovered || duty->fTeacher) sum += duty->fLoad;
  return sum;
}

TUnscheduledDutyTDList* UnscheduledDutyList() {
  return ModuleCopy<TUnscheduledDutyTDList>(nullptr, UnscheduledDutyTDList, UnscheduledDutyDOList, UnscheduledDutyQVList);
}

TUnscheduledDutyTD* TheUnscheduledDutyTDObj() {
  return TheObjectOf<TUnscheduledDutyTD>(lnNil, lnUnscheduledDutyTD, lnNil, lnUnscheduledDutyQV);
}
