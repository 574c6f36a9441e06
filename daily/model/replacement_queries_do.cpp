/*
 * Answers who replaces whom, by scanning the replacement list, and which classes and yard duties
 * still need a teacher or already have one. Teachers are matched by code, classes by group row id
 * and entries by EqualTo, so separate objects for the same thing can still match. Lookups for a
 * single replacement pass a test to FirstReplacement, where the earliest match in the list wins,
 * and they return the list's own object, not a copy. The class and yard-duty queries combine these
 * lookups with cancellations, absences and timetable status.
 */
#include "daily/model/replacement_queries_do.h"

#include "core/teacher_tt.h"
#include "daily/model/cancellation_queries_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_status_do_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

// A missing teacher gives an empty code, so a replacement with no teacher set can be compared
// without a null check and does not match a teacher who has a code.
QString CodeOf(const TTeacherTT* ATeacher) { return ATeacher ? ATeacher->GetCode() : QString(); }

bool SameEntry(const TTeacherReplacementDO* AReplacement, const TPeriodYardDutySessionTD* AEntry) {
  return AReplacement->fPeriodYardDutySession && AReplacement->fPeriodYardDutySession->EqualTo(AEntry);
}

template <class TMatch>
TTeacherReplacementDO* FirstReplacement(TMatch AMatch) {
  if (const TTeacherReplacementDOList* list = TeacherReplacementList())
    for (TTeacherReplacementDO* replacement : *list)
      if (AMatch(replacement)) return replacement;
  return nullptr;
}

bool TakenByOther(const TTeacherReplacementDO* r, const TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* AEntry) {
  const QString code = ATeacher->GetCode();
  // Leaves out a replacement whose absent teacher has the same code: with AB on both sides, AB is
  // not counted as taking the entry for someone else.
  return CodeOf(TTeacherReplacementDO::GetReplacementTeacher(r)) == code && SameEntry(r, AEntry) &&
         CodeOf(r->fAbsentTeacher) != code;
}

}  // namespace

TTeacherReplacementDO* TeacherReplacementObjFromAbsentTeacherAndPeriodYardDutySession(
    const TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* AEntry) {
  if (!ATeacher) return nullptr;
  return FirstReplacement([&](const TTeacherReplacementDO* r) {
    return CodeOf(r->fAbsentTeacher) == ATeacher->GetCode() && SameEntry(r, AEntry);
  });
}

TTeacherReplacementDO* TeacherReplacementObjFromAbsentTeacherAndPeriodYardDutySessionAndClass(
    const TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* AEntry, const TClassTD* AClass) {
  if (!ATeacher) return nullptr;
  const QString row = TClassTD::GroupRowIDOf(AClass);
  return FirstReplacement([&](const TTeacherReplacementDO* r) {
    return CodeOf(r->fAbsentTeacher) == ATeacher->GetCode() && SameEntry(r, AEntry) && r->fClass &&
           r->fClass->GroupRowID() == row;
  });
}

TTeacherReplacementDO* TeacherReplacementObjFromReplacementTeacherAndPeriodYardDutySession(
    const TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* AEntry) {
  if (!ATeacher) return nullptr;
  return FirstReplacement([&](const TTeacherReplacementDO* r) { return TakenByOther(r, ATeacher, AEntry); });
}

QList<TTeacherReplacementDO*> TeacherReplacementListFromReplacementTeacherAndPeriodYardDutySession(
    const TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* AEntry) {
  QList<TTeacherReplacementDO*> result;
  const TTeacherReplacementDOList* list = TeacherReplacementList();
  if (!ATeacher || !list) return result;
  // Unlike the single lookup above, this one also requires ValidReplacement, so it can come back
  // empty where that one finds a match.
  for (TTeacherReplacementDO* r : *list)
    if (TakenByOther(r, ATeacher, AEntry) && r->ValidReplacement(false)) result.append(r);
  return result;
}

TTeacherReplacementDO* TeacherReplacementObjFromClassAndPeriod(const TClassTD* AClass, const TPeriodTD* APeriod) {
  if (!AClass || !APeriod) return nullptr;
  // The period first: it needs no text built, and few replacements are at it. The row id is built once,
  // when first needed.
  QString row;
  return FirstReplacement([&](const TTeacherReplacementDO* r) {
    if (!r->fClass || !r->fPeriodYardDutySession || !r->fPeriodYardDutySession->GetPeriod() ||
        !r->fPeriodYardDutySession->GetPeriod()->EqualTo(APeriod))
      return false;
    // A null row means the text is not built yet. The lambda holds row by reference, so the text
    // built at the first period match serves the later ones.
    if (row.isNull()) row = AClass->GroupRowID();
    return r->fClass->GroupRowID() == row;
  });
}

TTeacherReplacementDO* TeacherReplacementObjFromRefTeacherCodeAndPeriodYardDutySession(
    const QString& ATeacherCode, const TPeriodYardDutySessionTD* AEntry) {
  if (ATeacherCode.isEmpty()) return nullptr;
  return FirstReplacement(
      [&](const TTeacherReplacementDO* r) { return r->GetTeacherCode() == ATeacherCode && SameEntry(r, AEntry); });
}

TTeacherReplacementDO* TeacherReplacementObjFromRefTeacherCodePeriodYardDutySessionAndActivityCode(
    const QString& ATeacherCode, const QString& AActivityCode, const TPeriodYardDutySessionTD* AEntry) {
  return FirstReplacement([&](const TTeacherReplacementDO* r) {
    return r->GetTeacherCode() == ATeacherCode && r->fActivityCode == AActivityCode && SameEntry(r, AEntry);
  });
}

bool IfTeacherTakesAReplacement(const TTeacherTT* ATeacher) {
  if (!ATeacher) return false;
  return FirstReplacement([&](const TTeacherReplacementDO* r) {
           return CodeOf(TTeacherReplacementDO::GetReplacementTeacher(r)) == ATeacher->GetCode();
         }) != nullptr;
}

bool IsClassStillComposite(const TClassTD* AClass, const TPeriodTD* APeriod, bool ACheckingTeacher) {
  if (!AClass) return false;
  const bool sharing = ACheckingTeacher ? AClass->TeacherShareAll() && AClass->TeacherShare()
                                        : AClass->RoomShareAll() && AClass->RoomShare();
  if (!sharing) return false;
  const QString row = AClass->GroupRowID();
  for (const TClassTD* member : ClassListCompositeClasses(AClass)) {
    // The order of the composite list decides the answer, since reaching the class's own row ends
    // the search. With members A, B, C and AClass being B, an uncancelled A gives true; with A
    // cancelled the answer is false even if C is still on.
    if (member->GroupRowID() == row) return false;
    if (!ClassCancellationObjFromClassAndPeriod(member, APeriod)) return true;
  }
  return false;
}

bool IsClassPartOfAComposite(const TClassTD* AClass, const TPeriodTD* APeriod, bool ACheckingTeacher) {
  if (!AClass) return false;
  // Share must be off here while ShareAll is on, whereas IsClassStillComposite needs both on, so
  // for the same ACheckingTeacher one class cannot satisfy both functions. List order plays no
  // part below: one other uncancelled member is enough.
  const bool leads = ACheckingTeacher ? !AClass->TeacherShare() && AClass->TeacherShareAll()
                                      : !AClass->RoomShare() && AClass->RoomShareAll();
  if (!leads) return false;
  const QString row = AClass->GroupRowID();
  for (const TClassTD* member : ClassListCompositeClasses(AClass))
    if (member->GroupRowID() != row && !ClassCancellationObjFromClassAndPeriod(member, APeriod)) return true;
  return false;
}

bool ClassRequiresReplacement(const TClassTD* AClass, const TPeriodYardDutySessionTD* AEntry, bool AShowComposites) {
  if (!AClass || !AEntry) return false;
  const TPeriodTD* period = AEntry->GetPeriod();
  if (TUnsupervisedClassDOList::ContainsClass(UnsupervisedClassList(), const_cast<TClassTD*>(AClass), period))
    return false;
  if (ClassCancellationObjFromClassAndPeriod(AClass, period)) return false;
  if (StudentActivityClassCancellationFromClassAndPeriodSession(AClass, AEntry)) return false;
  // With AShowComposites false, a sharing class needs no replacement of its own while a member
  // ahead of it in the composite is still on.
  return AShowComposites || !IsClassStillComposite(AClass, period, true);
}

bool YardDutyRequiresReplacement(const TYardDutyTD* AYardDuty, const TPeriodYardDutySessionTD* AEntry) {
  return AYardDuty && AEntry && !IfYardDutyCancelled(AYardDuty, AEntry->GetYardDutySession());
}

namespace {

// The teacher's timetable status at the entry, unless the teacher is away there.
TTeacherStatusDOTD* PresentTimetableStatus(const TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* AEntry,
                                           bool& AAway) {
  const auto* teacher = dynamic_cast<const TTeacherDO*>(ATeacher);
  AAway = false;
  if (!teacher) return nullptr;
  // Absence and timetable come from two separate status lookups, so a teacher who is away still
  // gets a timetable status back. Callers must test AAway before using it as an answer.
  AAway = TTeacherStatusDO::GetAbsenceReason(teacher->TeacherStatusDO(AEntry)) != nullptr;
  return teacher->TeacherStatusDOTD(AEntry);
}

}  // namespace

TClassTD* ClassFromTeacherAndPeriodYardDutySession(const TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* AEntry) {
  if (!AEntry || AEntry->GetYardDutySession()) return nullptr;
  bool away = false;
  TClassTD* timetabled = TTeacherStatusDOTD::ClassTD(PresentTimetableStatus(ATeacher, AEntry, away));
  if (timetabled && ClassCancellationObjFromClassAndPeriod(timetabled, AEntry->GetPeriod())) timetabled = nullptr;
  if (away) return nullptr;
  // Absence has already ruled out any class, and a class taken over now beats the teacher's own. A
  // teacher timetabled for X who covers Y here gets Y, whether or not X is cancelled; X is
  // returned just when nothing was taken and X is still on.
  if (const TTeacherReplacementDO* taken = TeacherReplacementObjFromReplacementTeacherAndPeriodYardDutySession(ATeacher, AEntry))
    return taken->fClass;
  return timetabled;
}

TYardDutyTD* YardDutyFromTeacherAndPeriodYardDutySession(const TTeacherTT* ATeacher,
                                                         const TPeriodYardDutySessionTD* AEntry) {
  if (!AEntry || !AEntry->GetYardDutySession()) return nullptr;
  bool away = false;
  TYardDutyTD* timetabled = TTeacherStatusDOTD::YardDuty(PresentTimetableStatus(ATeacher, AEntry, away));
  if (timetabled && YardDutyCancellationObjFromYardDuty(timetabled)) timetabled = nullptr;
  if (away) return nullptr;
  // The same order as for classes: a duty taken over wins over the timetabled one. A replacement
  // that carries no yard duty gives null, not the timetabled duty.
  if (const TTeacherReplacementDO* taken = TeacherReplacementObjFromReplacementTeacherAndPeriodYardDutySession(ATeacher, AEntry))
    return taken->fYardDuty;
  return timetabled;
}

void UpdateTeacherReplacementActivityCode(const QString& AOldCode, const QString& ANewCode) {
  TTeacherReplacementDOList* list = TeacherReplacementList();
  // An empty old code is turned away because it would match replacements that have no activity
  // code and stamp the new code on them.
  if (AOldCode.isEmpty() || AOldCode == ANewCode || !list) return;
  for (TTeacherReplacementDO* replacement : *list)
    if (replacement->fActivityCode == AOldCode) replacement->fActivityCode = ANewCode;
}
