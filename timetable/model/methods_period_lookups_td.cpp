/*
 * Answers what happens at a timetable period: which classes, meetings and yard duties a teacher,
 * room, roll class or student has there, and the loads and texts drawn from those lessons. Many
 * class look-ups pass a test to one shared walk over groups, class groups and classes. Where
 * PeriodLookupIndex serves the period, its lists replace a scan of the records. Look-ups differ in
 * whether they read a class's own teacher, room and name or the values for the period, and in
 * whether the lesson must be held, so similar functions are not interchangeable. The returned
 * lists point to records owned elsewhere.
 */
#include "timetable/model/methods_period_lookups_td.h"

#include <algorithm>

#include "core/messages.h"
#include "core/str_helpers.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/owned_list.h"
#include "timetable/model/period_lookup_index_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_period_classes_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

// Visits the classes of the groups allocated at the period until AVisit returns true, and returns
// whether it did. ABlocking switches the test from period allocation to block-period allocation.
// An empty AMayMatch lets every group through; a given one may only rule out groups that cannot
// match, since their classes are never shown to AVisit.
bool WalkAllocatedClasses(const TPeriodTD* APeriod, const std::function<bool(TClassTD*)>& AVisit, bool ABlocking,
                          const TGroupFilter& AMayMatch) {
  const TGroupTDList* groups = GroupList();
  if (!groups || !APeriod) return false;
  const auto visitGroup = [&](TGroupTD* group) {
    const QList<TClassGroupTD*> classGroups = group->GetListClassGroups();
    for (const TClassGroupTD* classGroup : classGroups)
      for (TClassTD* c : classGroup->_ListClasses.ItemList())
        if (AVisit(c)) return true;
    return false;
  };
  // The index's answer is final: when no visit stops the walk, it returns false here and does not
  // go on to the scan below.
  if (PeriodLookupIndex::Serves(APeriod)) {
    const QList<TGroupTD*> allocated =
        ABlocking ? PeriodLookupIndex::BlockGroupsAt(APeriod) : PeriodLookupIndex::GroupsAt(APeriod);
    for (TGroupTD* group : allocated)
      if ((!AMayMatch || AMayMatch(group)) && visitGroup(group)) return true;
    return false;
  }
  for (TGroupTD* group : groups->Records()) {
    // The filter runs before the allocation test, so a group that cannot match costs no allocation
    // look-up.
    if (AMayMatch && !AMayMatch(group)) continue;
    if (ABlocking ? !group->IfBlockPeriodAllocated(APeriod) : !group->IfPeriodAllocated(APeriod)) continue;
    if (visitGroup(group)) return true;
  }
  return false;
}

namespace {

// Builds a coarse filter for the walk: it may let through a group without a match, because the
// visitor still tests each class exactly, but it must not drop a group that has one. The lambda
// captures by value, so the filter can outlive this call, though not the record AItem points to.
template <class T, class FEdits>
TGroupFilter GroupMayHave(const T* AItem, const QList<T*>& (TGroupTD::*AOwnList)(), bool AEdits, FEdits AHasEdits) {
  return [=](TGroupTD* group) {
    // The derived lists leave out missing teachers and rooms: without one, every group may match.
    if (!AItem || (group->*AOwnList)().contains(const_cast<T*>(AItem))) return true;
    // An edit can bring in a teacher or room for one period that the group's own list need not
    // show. One class with an edit therefore lets the whole group through, whatever the edit says.
    if (AEdits)
      for (const TClassTD* c : group->GetListClasses())
        if (AHasEdits(c)) return true;
    return false;
  };
}

}  // namespace

// Pass AEdits as true when the visitor compares the teacher at a period, which edits can change;
// the group's own teacher list is then not enough to rule a group out.
TGroupFilter GroupMayHaveTeacher(const TTeacherTD* ATeacher, bool AEdits) {
  return GroupMayHave(ATeacher, &TGroupTD::GetListTeachers, AEdits,
                      [](const TClassTD* c) { return !c->_ListClassTeacherEdits.IsEmpty(); });
}

TGroupFilter GroupMayHaveRoom(const TRoomTD* ARoom, bool AEdits) {
  return GroupMayHave(ARoom, &TGroupTD::GetListRooms, AEdits,
                      [](const TClassTD* c) { return !c->_ListClassRoomEdits.IsEmpty(); });
}

// A lesson counts as held when the class has a name at the period and that name is not the
// ClssNmBlank record. AClass must not be null.
bool IfLessonHeld(TClassTD* AClass, const TPeriodTD* APeriod) {
  const TClassNameTD* className = AClass->ClassNameFromPeriod(APeriod);
  return className && className != ClssNmBlank;
}

namespace {

// Unlike a plain comparison, two nulls are not the same here, so searching for a null teacher does
// not return the classes that have no teacher.
template <class T>
bool Same(const T* a, const T* b) {
  return a && a == b;
}

// The allocated periods of the class's group, in order.
QList<TPeriodTD*> AllocatedPeriods(const TClassTD* AClass) {
  QList<TPeriodTD*> periods;
  // A null class, or one without a class group or group, gives an empty list. Callers that use the
  // class only inside their loop over these periods therefore need no null check of their own.
  const TClassGroupTD* classGroup = AClass ? AClass->fClassGroup : nullptr;
  if (classGroup && classGroup->fGroup)
    for (const TPeriodAllocatedTD* allocation : classGroup->fGroup->_ListPeriodsAllocated)
      if (allocation->fPeriod) periods.append(allocation->fPeriod);
  return periods;
}

// Collects the wanted classes in walk order. With ADistinct, a class already in the result is
// skipped before AWanted runs, which also saves its look-ups for the period.
QList<TClassTD*> ClassesAt(const TPeriodTD* APeriod, bool ABlocking, const std::function<bool(TClassTD*)>& AWanted,
                           bool ADistinct, const TGroupFilter& AMayMatch = {}) {
  QList<TClassTD*> result;
  WalkAllocatedClasses(
      APeriod,
      [&](TClassTD* c) {
        if ((!ADistinct || !result.contains(c)) && AWanted(c)) result.append(c);
        // Returning false keeps the walk going to the last group; returning true would cut the
        // list short.
        return false;
      },
      ABlocking, AMayMatch);
  result.squeeze();
  return result;
}

// Stops the walk at the first wanted class by returning true once found is set; null means that
// none matched.
TClassTD* FirstClassAt(const TPeriodTD* APeriod, const std::function<bool(TClassTD*)>& AWanted) {
  TClassTD* found = nullptr;
  WalkAllocatedClasses(APeriod, [&](TClassTD* c) {
    if (AWanted(c)) found = c;
    return found != nullptr;
  });
  return found;
}

// ABlock compares the meeting's fColPeriod instead of its fPeriod. With AFirstOnly the list holds
// at most one meeting, so callers can take value(0) and get null when there is none.
QList<TMeetingTD*> MeetingsOf(const TTeacherTD* ATeacher, const TPeriodTD* APeriod, bool ABlock, bool AFirstOnly) {
  QList<TMeetingTD*> result;
  const TMeetingTDList* meetings = MeetingList();
  if (!meetings || !ATeacher) return result;
  if (PeriodLookupIndex::Serves(APeriod)) {
    const QList<TMeetingTD*>& found = PeriodLookupIndex::MeetingsOfTeacher(ATeacher, APeriod, ABlock);
    // mid(0, 1) of an empty list is again empty, so no size check is needed.
    return AFirstOnly ? found.mid(0, 1) : found;
  }
  for (TMeetingTD* meeting : meetings->Records())
    if (Same<TPeriodTD>(ABlock ? meeting->fColPeriod : meeting->fPeriod, APeriod) && meeting->HasTeacher(ATeacher)) {
      result.append(meeting);
      if (AFirstOnly) break;
    }
  result.squeeze();
  return result;
}

// The class groups of the roll class whose group's allocations contain the period.
TClassGroupTD* FirstClassGroupAt(const TPeriodTD* aPeriod, const TRollClassTD* ARollClass,
                                 const std::function<bool(TClassGroupTD*)>& AWanted) {
  // AWanted is tested last, only for class groups that already fit the roll class and the period.
  // A caller may therefore use it to search inside the class group and keep what it finds.
  const TClassGroupTDList* classGroups = ClassGroupList();
  if (!classGroups || !aPeriod || !ARollClass) return nullptr;
  for (TClassGroupTD* classGroup : classGroups->Records())
    if (classGroup->fRollClass == ARollClass && classGroup->fGroup &&
        PeriodInPeriodAllocatedList(aPeriod, &classGroup->fGroup->_ListPeriodsAllocated) && AWanted(classGroup))
      return classGroup;
  return nullptr;
}

TGroupTD* GroupOfClass(const TClassTD* AClass) {
  return AClass && AClass->fClassGroup ? AClass->fClassGroup->fGroup : nullptr;
}

// Compares only the session number and fPrecedes, not the period or day; a caller that needs those
// must test them as well. Neither argument may be null.
bool SameSession(const TYardDutySessionTD* a, const TYardDutySessionTD* b) {
  return a->GetSessionNo() == b->GetSessionNo() && a->fPrecedes == b->fPrecedes;
}

// Null when the session or its period is missing. A result equal to a non-null day thus proves
// that the session has a period.
TDayTD* DayOfSession(const TYardDutySessionTD* ASession) {
  return ASession && ASession->fPeriod ? ASession->fPeriod->fDay : nullptr;
}

// Gives the first duty in list order that passes the test, or null when none does or no duty list
// exists.
TYardDutyTD* FirstDuty(const std::function<bool(const TYardDutyTD*)>& AWanted) {
  const TYardDutyTDList* duties = YardDutyList();
  if (!duties) return nullptr;
  for (TYardDutyTD* duty : *duties)
    if (AWanted(duty)) return duty;
  return nullptr;
}

TYardDutySessionTD* FirstSession(const std::function<bool(const TYardDutySessionTD*)>& AWanted) {
  const TYardDutySessionTDList* sessions = YardDutySessionList();
  if (!sessions) return nullptr;
  for (TYardDutySessionTD* session : sessions->Records())
    if (AWanted(session)) return session;
  return nullptr;
}

}  // namespace

// Unlike ClassListFromTeacherAndPeriod, this does not ask whether the lesson is held. The scan
// reads the teacher for the period, so edits count, and the first match in group order wins.
TClassTD* ClassObjFromTeacherAndPeriod(const TTeacherTD* ATeacher, const TPeriodTD* APeriod) {
  const TGroupTDList* groups = GroupList();
  if (!groups) return nullptr;
  if (PeriodLookupIndex::Serves(APeriod)) return PeriodLookupIndex::FirstClassOfTeacher(ATeacher, APeriod);
  for (TGroupTD* group : groups->Records()) {
    if (!group->IfPeriodAllocated(APeriod)) continue;
    const QList<TClassTD*> classes = group->GetListClasses();
    for (TClassTD* c : classes)
      if (c->TeacherFromPeriod(APeriod) == ATeacher) return c;
  }
  return nullptr;
}

TClassTD* ClassObjFromRoomAndPeriod(const TRoomTD* ARoom, const TPeriodTD* APeriod) {
  // The index finds rooms by record while the scan below compares codes, so the index is used only
  // while RoomsByIdentity() holds. value(0) gives null for an empty list.
  if (PeriodLookupIndex::Serves(APeriod) && PeriodLookupIndex::RoomsByIdentity())
    return PeriodLookupIndex::ClassesOfRoom(ARoom, APeriod).value(0);
  const QString code = TBaseName::CodeOf(ARoom);
  return FirstClassAt(APeriod, [&](TClassTD* c) { return TBaseName::CodeOf(c->RoomFromPeriod(APeriod)) == code; });
}

// The class name may be given as a code or in the name-list format. It is compared with the
// class's own name, not with the name an edit gives for the period. An empty roll class code finds
// nothing.
TClassTD* ClassObjFromRollClassCodeClassNameCodeAndPeriod(const QString& ARollClassCode, const QString& AClassNmCode,
                                                          const TPeriodTD* aPeriod) {
  if (ARollClassCode.isEmpty()) return nullptr;
  return FirstClassAt(aPeriod, [&](TClassTD* c) {
    if (!c->fClassGroup || TBaseName::CodeOf(c->fClassGroup->fRollClass) != ARollClassCode) return false;
    return TBaseName::CodeOf(c->fClassName) == AClassNmCode ||
           TClassNameTD::NameListFormatOf(c->fClassName) == AClassNmCode;
  });
}

TClassTD* ClassObjFromPeriodAndClassRow(const TPeriodTD* aPeriod, int AClassRow) {
  TClassTD* found = nullptr;
  // The returned class group is ignored: the lambda leaves the class in found and returns true to
  // stop. If the first class group at the period has rows 4 and 5 and the second rows 6 and 7, row
  // 6 makes the first call return false and the second set found.
  FirstClassGroupAt(aPeriod, RollClassObjFromClassRow(AClassRow), [&](TClassGroupTD* classGroup) {
    for (TClassTD* c : classGroup->_ListClasses)
      if (c->GetClassRow() == AClassRow) {
        found = c;
        break;
      }
    return found != nullptr;
  });
  return found;
}

// The row serves only to find the roll class. The result is the group of that roll class's first
// class group at the period, even if the class in that row belongs to another one.
TGroupTD* GroupObjFromPeriodAndClassRow(const TPeriodTD* aPeriod, int AClassRow) {
  const TClassGroupTD* classGroup =
      FirstClassGroupAt(aPeriod, RollClassObjFromClassRow(AClassRow), [](TClassGroupTD*) { return true; });
  return classGroup ? classGroup->fGroup : nullptr;
}

TGroupTD* GroupObjFromPeriodAndRollClass(const TPeriodTD* aPeriod, const TRollClassTD* ARollClass) {
  const TClassGroupTD* classGroup = FirstClassGroupAt(aPeriod, ARollClass, [](TClassGroupTD*) { return true; });
  return classGroup ? classGroup->fGroup : nullptr;
}

// Works in two passes: first the student's own classes that keep their name at the period, then
// classes the student is assigned to under the name they have at that period. The own classes come
// first in the result, and without AIncludeClashes the first of them is returned alone.
QList<TClassTD*> ClassListFromStudentAndPeriod(TStudentTD* AStudent, const TPeriodTD* APeriod, bool AIncludeClashes) {
  QList<TClassTD*> result;
  if (!AStudent || !APeriod) return result;
  for (TClassTD* c : AStudent->GetListClasses()) {
    const TGroupTD* group = GroupOfClass(c);
    if (!group || !group->IfPeriodAllocated(APeriod)) continue;
    // A class renamed for this period is not taken here; the second pass asks IfClassAssigned
    // about it with the new name.
    if (c->ClassNameFromPeriod(APeriod) == c->fClassName) {
      result.append(c);
      if (!AIncludeClashes) return result;
    }
  }
  const auto addAssigned = [&](TGroupTD* group) {
    const QList<TClassTD*> classes = group->GetListClasses();
    for (TClassTD* c : classes) {
      // The second pass meets the student's own classes again, so those already taken are skipped
      // to keep the list distinct.
      if (result.contains(c) || !AStudent->IfClassAssigned(c, c->ClassNameFromPeriod(APeriod))) continue;
      result.append(c);
      if (!AIncludeClashes) break;
    }
  };
  if (PeriodLookupIndex::Serves(APeriod)) {
    const QList<TGroupTD*> allocated = PeriodLookupIndex::GroupsAt(APeriod);
    for (TGroupTD* group : allocated) addAssigned(group);
  } else if (const TGroupTDList* groups = GroupList()) {
    for (TGroupTD* group : groups->Records())
      if (group->IfPeriodAllocated(APeriod)) addAssigned(group);
  }
  result.squeeze();
  return result;
}

TClassTD* ClassObjFromStudentAndPeriod(TStudentTD* AStudent, const TPeriodTD* APeriod) {
  // Clashes are included so that PreferredClassOfStudent can choose among the candidates instead
  // of getting just the first.
  return PreferredClassOfStudent(AStudent, APeriod, ClassListFromStudentAndPeriod(AStudent, APeriod, true));
}

TMeetingTD* MeetingObjFromTeacherAndPeriod(const TTeacherTD* ATeacher, const TPeriodTD* APeriod) {
  return MeetingsOf(ATeacher, APeriod, false, true).value(0);
}

TMeetingTD* MeetingObjFromTeacherAndBlockPeriod(const TTeacherTD* ATeacher, const TPeriodTD* APeriod) {
  return MeetingsOf(ATeacher, APeriod, true, true).value(0);
}

namespace {

// The classes the index gives that hold their lesson at the period.
QList<TClassTD*> HeldAt(const QList<TClassTD*>& AClasses, const TPeriodTD* APeriod) {
  QList<TClassTD*> result;
  for (TClassTD* c : AClasses)
    if (IfLessonHeld(c, APeriod)) result.append(c);
  return result;
}

}  // namespace

QList<TClassTD*> ClassListFromTeacherAndPeriod(const TTeacherTD* ATeacher, const TPeriodTD* APeriod) {
  // A null teacher goes to the scan, where Same rejects every class, so the result is empty.
  if (ATeacher && PeriodLookupIndex::Serves(APeriod))
    return HeldAt(PeriodLookupIndex::ClassesOfTeacher(ATeacher, APeriod), APeriod);
  return ClassesAt(
      APeriod, false,
      [&](TClassTD* c) { return Same(c->TeacherFromPeriod(APeriod), ATeacher) && IfLessonHeld(c, APeriod); }, true,
      GroupMayHaveTeacher(ATeacher, true));
}

// Compares the class's own teacher, so a replacement for one period is ignored, and the lesson
// need not be held.
QList<TClassTD*> ClassListFromTeacherAndPeriodExclEdits(const TTeacherTD* ATeacher, const TPeriodTD* APeriod) {
  return ClassesAt(APeriod, false, [&](TClassTD* c) { return Same<TTeacherTD>(c->fTeacher, ATeacher); }, false,
                   GroupMayHaveTeacher(ATeacher, true));
}

QList<TClassTD*> ClassListFromRoomAndPeriod(const TRoomTD* ARoom, const TPeriodTD* APeriod) {
  if (PeriodLookupIndex::Serves(APeriod)) return HeldAt(PeriodLookupIndex::ClassesOfRoom(ARoom, APeriod), APeriod);
  // The room is compared with a plain ==, so in this scan a null room lists the held classes that
  // have no room at the period. GroupMayHave lets every group through for null for that reason.
  return ClassesAt(
      APeriod, false, [&](TClassTD* c) { return c->RoomFromPeriod(APeriod) == ARoom && IfLessonHeld(c, APeriod); },
      true, GroupMayHaveRoom(ARoom, true));
}

QList<TClassTD*> ClassListFromTeacherAndBlockPeriod(const TTeacherTD* ATeacher, const TPeriodTD* APeriod) {
  return ClassesAt(APeriod, true, [&](TClassTD* c) { return Same<TTeacherTD>(c->fTeacher, ATeacher); }, false,
                   GroupMayHaveTeacher(ATeacher, true));
}

// Only the class's own room is compared, so edits cannot add a match and the group filter may
// leave them out.
QList<TClassTD*> ClassListFromRoomAndBlockPeriod(const TRoomTD* ARoom, const TPeriodTD* APeriod) {
  return ClassesAt(APeriod, true, [&](TClassTD* c) { return Same<TRoomTD>(c->fRoom, ARoom); }, false,
                   GroupMayHaveRoom(ARoom, false));
}

QList<TClassTD*> ClassListFromRollClassAndPeriod(const TRollClassTD* ARollClass, const TPeriodTD* APeriod) {
  if (!ARollClass) return {};
  // The index goes by roll class record and the scan by code, so the index stands in only while
  // RollClassesByIdentity() holds. In the scan, classes of another roll class record with the same
  // code match too.
  if (PeriodLookupIndex::Serves(APeriod) && PeriodLookupIndex::RollClassesByIdentity())
    return HeldAt(PeriodLookupIndex::ClassesOfRollClass(ARollClass, APeriod), APeriod);
  const QString code = ARollClass->GetCode();
  return ClassesAt(
      APeriod, false,
      [&](TClassTD* c) {
        return c->fClassGroup && TBaseName::CodeOf(c->fClassGroup->fRollClass) == code && IfLessonHeld(c, APeriod);
      },
      true);
}

QList<TMeetingTD*> MeetingListFromTeacherAndPeriod(const TTeacherTD* ATeacher, const TPeriodTD* APeriod) {
  return MeetingsOf(ATeacher, APeriod, false, false);
}

QList<TMeetingTD*> MeetingListFromTeacherAndBlockPeriod(const TTeacherTD* ATeacher, const TPeriodTD* APeriod) {
  return MeetingsOf(ATeacher, APeriod, true, false);
}

// Starts with the student's own classes and adds each class the student is assigned to at one or
// more of its allocated periods, under the name the class has there.
QList<TClassTD*> ClassListFromStudent(TStudentTD* AStudent) {
  QList<TClassTD*> result;
  if (!AStudent) return result;
  if (PeriodLookupIndex::ServesStudents()) return PeriodLookupIndex::ClassesOfStudent(AStudent);
  result = AStudent->GetListClasses();
  if (const TGroupTDList* groups = GroupList())
    for (TGroupTD* group : groups->Records()) {
      const QList<TClassTD*> classes = group->GetListClasses();
      for (TClassTD* c : classes) {
        if (result.contains(c)) continue;
        for (const TPeriodTD* period : AllocatedPeriods(c))
          if (AStudent->IfClassAssigned(c, c->ClassNameFromPeriod(period))) {
            result.append(c);
            // One assigned period is enough; going on would append the class again.
            break;
          }
      }
    }
  result.squeeze();
  return result;
}

QList<TTeacherTD*> TeacherListFromClassAllocations(TClassTD* AClass) {
  QList<TTeacherTD*> result;
  for (const TPeriodTD* period : AllocatedPeriods(AClass))
    if (IfLessonHeld(AClass, period)) AddDistinct(result, AClass->TeacherFromPeriod(period));
  result.squeeze();
  return result;
}

// Counts the allocated periods per class name, edits included. A class with five periods, one of
// them edited to another name, gives 4 for its own name and 1 for the other. Periods without a
// name are left out, but ClssNmBlank is counted like any other name.
TClassNameCountDictionary ClassNameDictionaryFromClassAllocations(TClassTD* AClass) {
  TClassNameCountDictionary result;
  for (const TPeriodTD* period : AllocatedPeriods(AClass))
    if (TClassNameTD* className = AClass->ClassNameFromPeriod(period)) ++result[className];
  return result;
}

// Counts only periods where ATeacher takes the class and the lesson is held, so ClssNmBlank does
// not appear here.
TClassNameCountDictionary ClassNameDictionaryFromClassAllocationsAndTeacher(TClassTD* AClass,
                                                                           const TTeacherTD* ATeacher) {
  TClassNameCountDictionary result;
  for (const TPeriodTD* period : AllocatedPeriods(AClass))
    if (Same(AClass->TeacherFromPeriod(period), ATeacher) && IfLessonHeld(AClass, period))
      ++result[AClass->ClassNameFromPeriod(period)];
  return result;
}

// Multiplies the class group's load by the held periods the teacher takes. With four periods, a
// load of 50 and another teacher at one of them, the class's own teacher gets 3 x 50 = 150. The
// class's own teacher gets 0 when TeacherShare() is true.
int TeacherLoadFromClass(const TTeacherTD* ATeacher, TClassTD* AClass) {
  if (!AClass || (AClass->TeacherShare() && AClass->fTeacher == ATeacher)) return 0;
  // Summed in 64 bits so that the additions do not overflow an int before LoadFromSum converts the
  // total.
  qint64 load = 0;
  const int periodLoad = AClass->fClassGroup ? AClass->fClassGroup->GetLoad() : 0;
  for (const TPeriodTD* period : AllocatedPeriods(AClass))
    if (Same(AClass->TeacherFromPeriod(period), ATeacher) && IfLessonHeld(AClass, period)) load += periodLoad;
  return LoadFromSum(load);
}

namespace {

// Every lesson held by a teacher: the group's own classes at each of its allocated periods.
void WalkTeacherLessons(const std::function<void(TTeacherTD*, TClassTD*, TClassNameTD*, const TPeriodTD*)>& AVisit) {
  const TGroupTDList* groups = GroupList();
  if (!groups) return;
  for (TGroupTD* group : groups->Records()) {
    const QList<TPeriodAllocatedTD*> allocations = group->_ListPeriodsAllocated.ItemList();
    const QList<TClassTD*> classes = group->GetListClasses();
    for (const TPeriodAllocatedTD* allocation : allocations) {
      if (!allocation->fPeriod) continue;
      for (TClassTD* c : classes) {
        TTeacherTD* teacher = c->TeacherFromPeriod(allocation->fPeriod);
        // Both a missing teacher and the TchrBlank record are passed over, so visitors get a real
        // teacher and, after the next test, a real class name.
        if (!teacher || teacher == TchrBlank) continue;
        TClassNameTD* className = c->ClassNameFromPeriod(allocation->fPeriod);
        if (!className || className == ClssNmBlank) continue;
        AVisit(teacher, c, className, allocation->fPeriod);
      }
    }
  }
}

TTeacherTextsDictionary TeacherTexts(bool AWithLoads) {
  TTeacherTextsDictionary result;
  // Each listed teacher gets an entry up front, so a teacher without lessons appears with an empty
  // list.
  if (TeacherTDList)
    for (TTeacherTD* teacher : TeacherTDList->Records()) result.insert(teacher, QStringList());
  QHash<const TTeacherTD*, QList<const TPeriodTD*>> counted;
  const QString separator = QStringLiteral(" ## ");
  WalkTeacherLessons([&](TTeacherTD* teacher, TClassTD* c, TClassNameTD* className, const TPeriodTD* period) {
    const TClassGroupTD* classGroup = c->fClassGroup;
    QString text = className->ClassOrSubject() + separator;
    if (!AWithLoads) {
      text += TBaseName::CodeOf(classGroup);
    } else {
      QList<const TPeriodTD*>& periods = counted[teacher];
      qint64 load = 0;
      // A period's load counts once per teacher. If a teacher has two classes of 50 minutes at the
      // same period, the first one walked gets 50 and the second 0, so adding up the texts gives
      // 50 and not 100.
      if (!periods.contains(period)) {
        load = classGroup ? classGroup->LoadMinutes() : 0;
        periods.append(period);
      }
      text += TBaseName::CodeOf(classGroup ? classGroup->fRollClass : nullptr) + separator + QString::number(load);
    }
    result[teacher].append(text);
  });
  // Sorting is by text, so a load at the end is ordered as characters: with equal beginnings,
  // "100" comes before "50".
  for (QStringList& texts : result) std::sort(texts.begin(), texts.end());
  return result;
}

}  // namespace

TTeacherTextsDictionary DictTeacherAndListClassNamesClassGroup() { return TeacherTexts(false); }

// Each text has three parts, class name or subject, roll class code and load, joined by " ## ";
// the variant without loads has two and ends in the class group code.
TTeacherTextsDictionary DictTeacherAndListClassNamesClassGroupAndLoad() { return TeacherTexts(true); }

QHash<QString, QList<TClassTD*>> RollClassAndClassNameCodeDictionaryofClassAllocations() {
  // The shared notes are emptied before the checks below, so they do not keep old keys when the
  // lists are missing.
  slNotesClear();
  QHash<QString, QList<TClassTD*>> result;
  const TClassGroupTDList* classGroups = ClassGroupList();
  const TPeriodTDList* periods = PeriodList();
  if (!classGroups || !periods) return result;
  for (const TClassGroupTD* classGroup : classGroups->Records()) {
    const TGroupTD* group = classGroup->fGroup;
    if (!TBaseName::IncludedOf(classGroup->fRollClass) || !group || !group->IfAllocated()) continue;
    const QString rollClassCode = classGroup->fRollClass->GetCode();
    for (const TPeriodTD* period : periods->Records()) {
      if (!group->IfPeriodAllocated(period)) continue;
      for (TClassTD* c : classGroup->_ListClasses) {
        const TClassNameTD* className = c->ClassNameFromPeriod(period);
        if (!TBaseName::IncludedOf(className)) continue;
        // The key joins the codes with a comma and a blank, unlike the cached dictionary of
        // classes, whose keys have only a blank; keys of one do not find entries in the other.
        const QString key = rollClassCode + QStringLiteral(", ") + className->GetCode();
        slNotesAdd(key);
        // Appended once per period, so the list's length counts lessons: a class with four periods
        // under the same name is in the list four times.
        result[key].append(c);
      }
    }
  }
  return result;
}

TYardDutyTD* YardDutyObjFromYardDutySessionAndArea(const TYardDutySessionTD* aYardDutySession,
                                                   const TYardDutyAreaTD* aArea) {
  if (!aYardDutySession || !aArea) return nullptr;
  return FirstDuty([&](const TYardDutyTD* duty) {
    return duty->fArea == aArea && duty->fYardDutySession == aYardDutySession;
  });
}

// Finds the duty at the same place on another day. aYardDutySession serves only as a pattern: if
// it belongs to period 3 of one day, the match is the duty in aArea at period 3 of aDay with the
// same session number and fPrecedes.
TYardDutyTD* YardDutyObjFromDayAreaAndSessionDetails(const TDayTD* aDay, const TYardDutyAreaTD* aArea,
                                                     const TYardDutySessionTD* aYardDutySession) {
  if (!aDay || !aArea || !aYardDutySession || !aYardDutySession->fPeriod) return nullptr;
  const int periodNo = aYardDutySession->fPeriod->fPeriodNo;
  return FirstDuty([&](const TYardDutyTD* duty) {
    const TYardDutySessionTD* session = duty->fYardDutySession;
    // DayOfSession must come before the period number is read: its match with the non-null aDay
    // ensures that session->fPeriod is set.
    return duty->fArea == aArea && session && DayOfSession(session) == aDay &&
           session->fPeriod->fPeriodNo == periodNo && SameSession(session, aYardDutySession);
  });
}

TYardDutyTD* YardDutyObjFromPeriodAreaAndSessionDetails(const TPeriodTD* aPeriod, const TYardDutyAreaTD* aArea,
                                                        int aSessionNo, bool APrecedes) {
  // Without this check, a null period would match duties whose session has no period.
  if (!aPeriod || !aArea) return nullptr;
  return FirstDuty([&](const TYardDutyTD* duty) {
    const TYardDutySessionTD* session = duty->fYardDutySession;
    return duty->fArea == aArea && session && session->fPeriod == aPeriod && session->GetSessionNo() == aSessionNo &&
           session->fPrecedes == APrecedes;
  });
}

// Columns count from 1 over the timeline entries of that day alone. If the day's entries are a
// period, a session and a period, acol 2 returns the session. The entry's fYardDutySession is
// returned as it stands, so an entry without one gives null.
TYardDutySessionTD* YardDutySessionObjFromDayObjAndCol(const TDayTD* aDay, int acol) {
  const TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList();
  if (!timeline || !aDay || acol < 1) return nullptr;
  int column = 0;
  // The && order matters: column goes up only for entries of aDay, so other days do not shift the
  // count.
  for (const TPeriodYardDutySessionTD* entry : *timeline)
    if (entry->fPeriod && entry->fPeriod->fDay == aDay && ++column == acol) return entry->fYardDutySession;
  return nullptr;
}

TYardDutySessionTD* YardDutySessionObjFromDayAndDefaultName(const TDayTD* aDay, const QString& aDefaultName) {
  if (!aDay) return nullptr;
  return FirstSession([&](const TYardDutySessionTD* session) {
    return DayOfSession(session) == aDay && session->DefaultName() == aDefaultName;
  });
}

// APeriod is compared as it is, so null finds a session that has no period.
TYardDutySessionTD* YardDutySessionObjFromPeriodSessionNoPrecedes(const TPeriodTD* APeriod, int ASessionNo,
                                                                   bool APrecedes) {
  return FirstSession([&](const TYardDutySessionTD* session) {
    return session->fPeriod == APeriod && session->GetSessionNo() == ASessionNo && session->fPrecedes == APrecedes;
  });
}
