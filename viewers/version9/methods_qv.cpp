/*
 * Answers the viewer's questions by walking the loaded lists and testing each class, student or
 * replacement met. Two templates do most of the class walks, one over the allocated periods of
 * every group and one at a single period; the queries hand them a condition and get back each
 * class once. The active-day queries lay replacements, cancellations, room changes and attendance
 * changes over the timetable's answer. IfTeacherChanges runs one chain of tests on each entry of
 * the teacher's day and stops at the first difference.
 */
#include "viewers/version9/methods_qv.h"

#include <QHash>
#include <QSet>

#include "core/base_lists.h"
#include "core/global_values.h"
#include "core/number_date_utils.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellation_queries_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/students_at_period_do.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_status_do_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

// Every class at every allocated period of its group, once, when the condition holds there and the
// lesson is held.
template <class F>
QList<TClassTD*> ClassesOverAllPeriods(F ACondition) {
  QList<TClassTD*> result;
  // The list keeps the order in which classes are met, while the set makes the duplicate test
  // cheap over the whole timetable.
  QSet<const TClassTD*> listed;
  TGroupTDList* groups = GroupList();
  if (!groups) return result;
  for (TGroupTD* group : groups->Records())
    for (const TPeriodAllocatedTD* allocation : group->_ListPeriodsAllocated) {
      // A class is tested only at its own group's periods, and the condition and the held lesson
      // must both be true at the same one. With periods 1, 2 and 3, where the condition holds at 2
      // and 3, the class is added at 2 and skipped at 3.
      const TPeriodTD* period = allocation->GetPeriod();
      for (TClassGroupTD* classGroup : group->GetListClassGroups())
        for (TClassTD* c : classGroup->ListClasses())
          if (!listed.contains(c) && ACondition(c, period) && IfLessonHeld(c, period)) {
            listed.insert(c);
            result.append(c);
          }
    }
  // Appending reserves more room than is used; this gives the rest back.
  result.squeeze();
  return result;
}

template <class F>
QList<TClassTD*> ClassesAtPeriod(const TPeriodTD* APeriod, F ACondition) {
  QList<TClassTD*> result;
  // Callers pass the period on unchecked. Their conditions use it, and with a null period they are
  // never run.
  if (!APeriod) return result;
  WalkAllocatedClasses(APeriod, [&](TClassTD* c) {
    if (!result.contains(c) && ACondition(c) && IfLessonHeld(c, APeriod)) result.append(c);
    return false;
  });
  return result;
}

bool GroupAllocatedAt(const TClassTD* AClass, const TPeriodTD* APeriod) {
  // A break anywhere in the chain from class to class group to group counts as not allocated, so
  // callers may pass a null class.
  const TClassGroupTD* classGroup = AClass ? AClass->GetClassGroup() : nullptr;
  const TGroupTD* group = classGroup ? classGroup->GetGroup() : nullptr;
  return group && group->IfPeriodAllocated(APeriod);
}

// A class with no name at the period counts as not included.
bool Included(const TClassNameTD* AClassName) { return AClassName && AClassName->GetIncluded(); }

// Also false without a calendar or when the period has no day, which sends the caller back to the
// plain timetable.
bool OnActiveDay(const TPeriodTD* APeriod) {
  return CalDO && APeriod && APeriod->GetDay() && APeriod->GetDay()->IsSameDay(CalDO->ActiveDay());
}

bool IsYardDutyEntry(const TPeriodYardDutySessionTD* AEntry) { return AEntry->GetYardDutySession() != nullptr; }

// The tests of one timeline entry of the teacher's active day.
bool ChangesAt(TTeacherDO* ATeacher, TPeriodYardDutySessionTD* AEntry) {
  // An absence counts only when it has a reason; a status without one falls through to the later
  // tests.
  if (TAbsenceStatus::GetAbsenceReason(ATeacher->AbsenceStatus(AEntry).get()) ||
      IfTeacherAtCalendarActivityPeriodYardDutySessionToday(ATeacher, AEntry))
    return true;
  const TTeacherStatusDOTD* timetabled = ATeacher->TeacherStatusDOTD(AEntry);
  // Null when the teacher has no class at the entry; the lesson tests below each check for that.
  TClassTD* lesson = TTeacherStatusDOTD::ClassTD(timetabled);
  const TPeriodTD* period = AEntry->GetPeriod();
  // A duty entry is asked about a cancelled duty and any other entry about a cancelled lesson,
  // never both.
  if (IsYardDutyEntry(AEntry)) {
    if (const TYardDutyTD* duty = TTeacherStatusDOTD::YardDuty(timetabled))
      if (IfYardDutyCancelled(duty, AEntry->GetYardDutySession())) return true;
  } else if (lesson && ClassCancelReasonObjFromClassAndPeriod(lesson, period, true)) {
    return true;
  }
  if (lesson) {
    // The status is found through the class and then narrowed to that class's own part, because a
    // room's status can hold several classes. If either is missing, there is no room edit to
    // report.
    const TRoomStatusDO* status = RoomStatusList()->RoomStatusFromClassAndPeriod(lesson, AEntry);
    const TClassStatusDO* classStatus = status ? status->GetClassStatus(ClassKey(lesson)) : nullptr;
    if (classStatus && (classStatus->fLessonCancellationReason || classStatus->HasBeenEdited())) return true;
  }
  for (const TTeacherReplacementDO* taken :
       TeacherReplacementListFromReplacementTeacherAndPeriodYardDutySession(ATeacher, AEntry))
    if ((IsYardDutyEntry(AEntry) && taken->fYardDuty) || taken->fClass) return true;
  // Any replacement of the teacher's with a class there, not only the first one of the entry.
  if (const TTeacherReplacementDOList* replacements = TeacherReplacementList())
    for (const TTeacherReplacementDO* r : *replacements)
      if (r->fClass && TBaseName::CodeOf(r->fAbsentTeacher) == ATeacher->GetCode() && r->fPeriodYardDutySession &&
          r->fPeriodYardDutySession->EqualTo(AEntry))
        return true;
  if (lesson && !IsYardDutyEntry(AEntry)) {
    // Rooms are compared by code, so two objects for the same room are no change. A lesson
    // timetabled in R1 and held in R2 today is one. With no room for today this test reports
    // nothing.
    const TRoomTD* today = RoomForTheDay(lesson, AEntry, true);
    const TRoomTD* timetabledRoom = lesson->RoomFromPeriod(period);
    if (today && TBaseName::CodeOf(today) != TBaseName::CodeOf(timetabledRoom)) return true;
  }
  return false;
}

}  // namespace

// ---- timetable only ----------------------------------------------------------------------------------------

QList<TStudentTD*> StudentListInClassList(const QList<TClassTD*>& AClasses) {
  QList<TStudentTD*> result;
  // A student in several of the classes appears once, at the first: classes with A, B and B, C
  // give A, B, C.
  QSet<const TStudentTD*> listed;
  for (const TClassTD* c : AClasses)
    for (TStudentTD* student : StudentListInClass(c))
      if (!listed.contains(student)) {
        listed.insert(student);
        result.append(student);
      }
  return result;
}

QList<TClassTD*> ClassListFromTeacherAndAllPeriods(const TTeacherTD* ATeacher) {
  if (!ATeacher) return {};
  // The teacher is asked for period by period, so a class shared between two teachers is listed
  // for both.
  return ClassesOverAllPeriods([&](TClassTD* c, const TPeriodTD* p) { return ObjsEqual(c->TeacherFromPeriod(p), ATeacher); });
}

QList<TClassTD*> ClassListFromRoomAndAllPeriods(const TRoomTD* ARoom) {
  if (!ARoom) return {};
  return ClassesOverAllPeriods([&](TClassTD* c, const TPeriodTD* p) { return ObjsEqual(c->RoomFromPeriod(p), ARoom); });
}

QList<TClassTD*> ClassListFromClassNameAndAllPeriods(const TClassNameTD* AClassName) {
  if (!AClassName) return {};
  return ClassesOverAllPeriods(
      [&](TClassTD* c, const TPeriodTD* p) { return ObjsEqual(c->ClassNameFromPeriod(p), AClassName); });
}

QList<TClassTD*> ClassListFromClassNamesIncludedAndAllPeriods() {
  // The name is also looked up per period: one period with an included name is enough to list the
  // class.
  return ClassesOverAllPeriods([](TClassTD* c, const TPeriodTD* p) { return Included(c->ClassNameFromPeriod(p)); });
}

QList<TClassTD*> ClassListFromRollClassAndAllPeriods(const TRollClassTD* ARollClass) {
  if (!ARollClass) return {};
  // The roll class belongs to the class group and is the same at every period, so the period
  // matters only to the walk's test for a held lesson.
  return ClassesOverAllPeriods(
      [&](TClassTD* c, const TPeriodTD*) { return ObjsEqual(c->GetClassGroup()->GetRollClass(), ARollClass); });
}

QList<TClassTD*> ClassListFromClassNameAndPeriod(const TClassNameTD* AClassName, const TPeriodTD* APeriod) {
  if (!AClassName) return {};
  return ClassesAtPeriod(APeriod, [&](TClassTD* c) { return ObjsEqual(c->ClassNameFromPeriod(APeriod), AClassName); });
}

QList<TClassTD*> ClassListFromClassNamesIncludedAndPeriod(const TPeriodTD* APeriod) {
  return ClassesAtPeriod(APeriod, [&](TClassTD* c) { return Included(c->ClassNameFromPeriod(APeriod)); });
}

bool IfStudentFree(TStudentTD* AStudent, const TPeriodTD* APeriod) {
  // A missing student or period counts as free, not as busy.
  if (!AStudent || !APeriod) return true;
  for (TClassTD* c : AStudent->GetListClasses())
    if (GroupAllocatedAt(c, APeriod) && IfLessonHeld(c, APeriod)) return false;
  return true;
}

bool IfStudentEClassClashAssigned(const TStudentTD* AStudent, const TClassTD* AClass, const TPeriodTD* APeriod) {
  if (!AStudent || !APeriod) return false;
  // Only the allocation is tested, not whether the lesson is held, so this can report a clash at a
  // period where IfStudentFree finds the student free. The class asked about never clashes with
  // itself.
  for (const TClassTD* c : AStudent->_ListClassesE)
    if (!ObjsEqual(c, AClass) && GroupAllocatedAt(c, APeriod)) return true;
  return false;
}

TPeriodYardDutySessionTD* PeriodYardDutySessionObjFromDayAndPeriodYardDutySessionNameListFormat(
    const TDayTD* ADay, const QString& AText) {
  TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList();
  if (!ADay || !timeline) return nullptr;
  // Days are matched by code, so the day passed in need not be the same object as the entry's.
  // Entries without a day are passed over.
  for (TPeriodYardDutySessionTD* entry : *timeline)
    if (entry->Day() && entry->Day()->GetCode() == ADay->GetCode() && entry->NameListFormat() == AText) return entry;
  return nullptr;
}

// ---- the active day ----------------------------------------------------------------------------------------

TTeacherReplacementDO* TeacherReplacementObjFromRoomAndPeriod(const TRoomTD* ARoom, const TPeriodTD* APeriod) {
  const TTeacherReplacementDOList* replacements = TeacherReplacementList();
  if (!ARoom || !APeriod || !replacements) return nullptr;
  for (TTeacherReplacementDO* r : *replacements) {
    const TPeriodTD* at = r->fPeriodYardDutySession ? r->fPeriodYardDutySession->GetPeriod() : nullptr;
    // This is the timetabled room, not the day's: a replaced lesson moved from R1 to R2 today is
    // still found under R1. Replacements without a class or a period, such as those for duties
    // alone, are skipped.
    if (r->fClass && at && at->EqualTo(APeriod) && ObjsEqual(r->fClass->RoomFromPeriod(APeriod), ARoom)) return r;
  }
  return nullptr;
}

QList<TStudentTD*> StudentListInClassListDO(const QList<TClassTD*>& AClasses, const TPeriodTD* APeriod) {
  QList<TStudentTD*> result = StudentListInClassList(AClasses);
  // A period that is null or on another day gets the enrolled students unchanged.
  if (GlobalBoolean2 || !OnActiveDay(APeriod)) return result;
  for (const TClassTD* c : AClasses) {
    for (TStudentTD* student : StudentListAttendanceChangeFromClassDO(c, APeriod)) result.removeAll(student);
    for (TStudentTD* student : StudentListAtActivityFromClass(c, APeriod)) result.removeAll(student);
  }
  // Needs its own loop after all removals. For a student moving from X to Y with Y listed first, a
  // single loop would add them at Y and take them out again at X. Students who come in stand at
  // the end of the list.
  for (const TClassTD* c : AClasses)
    for (TStudentTD* student : StudentListAttendanceChangeToClassDO(c, APeriod))
      if (!result.contains(student)) result.append(student);
  return result;
}

QList<TClassTD*> ClassListFromTeacherReplacementAndPeriodDO(const TTeacherTT* ATeacher, const TPeriodTD* APeriod) {
  QList<TClassTD*> result;
  if (!ATeacher || !APeriod) return result;
  // Only the person's own lessons there and the lessons of the replacements they take can be theirs. The
  // first replacement of each class row at the period decides who takes it, as TeacherFromPeriodDO does.
  QList<TClassTD*> candidates;
  // An emergency teacher is not a TTeacherTD, so the cast gives null and their candidates come
  // from replacements alone.
  if (const auto* own = dynamic_cast<const TTeacherTD*>(ATeacher)) candidates = ClassListFromTeacherAndPeriod(own, APeriod);
  // Replacements by other people are recorded too, since one of them may take a lesson away from
  // this teacher.
  QHash<QString, const TTeacherReplacementDO*> firstOfRow;
  if (const TTeacherReplacementDOList* replacements = TeacherReplacementList())
    for (const TTeacherReplacementDO* r : *replacements) {
      const TPeriodTD* at = r->fPeriodYardDutySession ? r->fPeriodYardDutySession->GetPeriod() : nullptr;
      if (!r->fClass || !at || !at->EqualTo(APeriod)) continue;
      const QString row = r->fClass->GroupRowID();
      // insert would overwrite an earlier entry, so without this test the last replacement of the
      // row would decide.
      if (!firstOfRow.contains(row)) firstOfRow.insert(row, r);
      if (r->fReplacementTeacher == ATeacher && GroupAllocatedAt(r->fClass, APeriod) && !candidates.contains(r->fClass))
        candidates.append(r->fClass);
    }
  for (TClassTD* c : candidates) {
    // A row without a replacement, or one whose replacement names nobody, leaves the lesson with
    // its timetabled teacher. If A's lesson is replaced by B, it is a candidate for both, but the
    // taker is B, so A's list drops it and B's keeps it.
    const TTeacherTT* replacing = firstOfRow.isEmpty() ? nullptr
                                  : TTeacherReplacementDO::GetReplacementTeacher(firstOfRow.value(c->GroupRowID()));
    const TTeacherTT* takes = replacing ? replacing : c->TeacherFromPeriod(APeriod);
    // Being a candidate is not enough: a lesson that is cancelled or not held is left out, whoever
    // would take it.
    if (takes == ATeacher && !ClassCancelReasonObjFromClassAndPeriod(c, APeriod, true) && IfLessonHeld(c, APeriod))
      result.append(c);
  }
  return result;
}

QList<TClassTD*> ClassListFromRoomAndPeriodDO(const TRoomTD* ARoom, const TPeriodTD* APeriod) {
  if (!ARoom) return {};
  const TPeriodYardDutySessionTD* entry = PeriodYardDutySessionFromPeriod(APeriod);
  // Every class at the period is asked for its room of the day, because one moved in today is
  // timetabled elsewhere and a search by timetabled room would miss it.
  return ClassesAtPeriod(APeriod, [&](TClassTD* c) { return ObjsEqual(RoomForTheDay(c, entry, false), ARoom); });
}

// ---- the viewer --------------------------------------------------------------------------------------------

bool IfTeacherChanges(TTeacherDO* ATeacher) {
  const TPeriodYardDutySessionDODAYList* today = PeriodYardDutySessionDAYList();
  // Without a loaded day there is nothing to compare, so no teacher counts as changed.
  if (!ATeacher || !today) return false;
  for (TPeriodYardDutySessionTD* entry : *today)
    if (ChangesAt(ATeacher, entry)) return true;
  return false;
}

TPeriodTD* PeriodObjFromDayAndPeriodNameFormat(const TDayTD* ADay, const QString& AText, int ANameFormat) {
  TPeriodTDList* periods = PeriodList();
  if (!ADay || !periods) return nullptr;
  for (TPeriodTD* period : periods->Records()) {
    if (!period->GetDay() || period->GetDay()->GetCode() != ADay->GetCode()) continue;
    const QString name = period->NameFormat(ANameFormat);
    // Both full texts are built and compared instead of cutting the load off the given one, so a
    // period name that itself ends in brackets still matches.
    if (AText == name || AText == name + " (" + DecimalWrite(period->GetLoad()) + ")") return period;
  }
  return nullptr;
}

// An active date of 0 stands for none being set, and a missing calendar gives the same answer.
bool HasActiveDate() { return CalDO && CalDO->ActiveDate() != 0; }
