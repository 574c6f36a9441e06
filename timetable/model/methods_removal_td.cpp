/*
 * Deletes timetable records after clearing what other records hold of them. The functions go
 * through the global lists, check each for null because a list may not exist, take the record out
 * or set pointers to it to null, and delete the record only then. Entries that mean nothing
 * without it, such as edits and unavailability records, are deleted on the way. One removal can
 * lead to another: a class group can take its MRCG and emptied groups with it, and a period takes
 * its yard-duty sessions. Index loops count down, so a deletion moves only entries already
 * visited. A null record is ignored.
 */
#include "timetable/model/methods_removal_td.h"

#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_clash_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/model_references_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

// Deletes the entries that the test accepts, from the last index down. With entries 0, 1 and 2 and
// a match at 1, the old entry 2 moves to 1, where it has been tested already, and the loop goes on
// at 0; counting up would skip it. The test must not change the list.
template <class TList, class TMatch>
void DeleteWhere(TList& list, TMatch match) {
  for (int i = list.Count() - 1; i >= 0; --i)
    if (match(list.Items(i))) list.Delete(i);
}

// Serves meetings, teachers, rooms and groups, which each keep a list of this kind. Records are
// matched by the period's address, so those of other periods stay.
void DeletePeriodRecords(TOwnedList<TPeriodUnavailableTD>& list, const TPeriodTD* period) {
  DeleteWhere(list, [&](const TPeriodUnavailableTD* record) { return record->fPeriod == period; });
}

// The yard-duty sessions of a period that goes: their duties, the teachers' unavailability in them,
// and the sessions themselves.
void DeleteSessionsOfPeriod(const TPeriodTD* aPeriod) {
  TYardDutySessionTDList* sessions = YardDutySessionList();
  if (!sessions) return;
  // Sessions are deleted from the list inside this loop, so it relies on Records() giving a list
  // that those deletions do not change.
  for (TYardDutySessionTD* session : sessions->Records()) {
    if (session->fPeriod != aPeriod) continue;
    if (TYardDutyTDList* duties = YardDutyList())
      for (int i = duties->Count() - 1; i >= 0; --i) {
        TYardDutyTD* duty = duties->Items(i);
        if (duty->fYardDutySession != session) continue;
        // The teacher is taken off through the setter while the duty still exists, so that the
        // setter can do its part before the object goes.
        if (duty->fTeacher) duty->SetTeacher(nullptr);
        duties->Delete(i);
      }
    if (TTeacherTDList* teachers = TeacherList())
      for (TTeacherTD* teacher : teachers->Records())
        DeleteWhere(teacher->_ListYardDutySessionsUnavailable,
                    [&](const TYardDutySessionUnavailableTD* record) { return record->fYardDutySession == session; });
    // Comes after the duties and unavailability records, which are found by comparing with this
    // session and would otherwise keep pointing to it.
    sessions->DeleteAndFree(session);
  }
  // Renumbers once after the loop, not after each deletion.
  sessions->OrderNoUpdate();
}

// Each RUR that held the item loses it, and goes when that leaves its list empty.
template <class TTakeOut>
void TakeOutOfRURs(TTakeOut takeOut) {
  if (!RURTDList) return;
  for (int i = RURTDList->Count() - 1; i >= 0; --i) {
    TRURTD* rur = RURTDList->Item(i);
    if (takeOut(rur)) RURTDList->DeleteAndFree(rur);
  }
}

}  // namespace

// Other records keep existing without the period: meetings lose their time or column, and groups
// lose the allocation. Its sessions and their duties are deleted with it, and the periods behind
// it close up.
void DeletePeriodObjFromLists(TPeriodTD* aPeriod) {
  TPeriodTDList* periods = PeriodList();
  // A period outside the list is left alone, with all that refers to it, because the shift of
  // indexes at the end assumes that it was counted.
  if (!aPeriod || !periods || periods->IndexOf(aPeriod) < 0) return;
  if (ClassListTD) {
    // The list is built afresh so that it matches the present classes, and the loop walks a copy,
    // which stays whole if removing edits changes the list.
    ClassListTD->CreateList();
    for (TClassTD* c : QList<TClassTD*>(*ClassListTD)) {
      c->ListClassTeacherEditsRemove(aPeriod);
      c->ListClassRoomEditsRemove(aPeriod);
      c->ListClassNameEditsRemove(aPeriod);
    }
  }
  if (TMeetingTDList* meetings = MeetingList())
    for (TMeetingTD* meeting : meetings->Records()) {
      // The two pointers are independent: a meeting may lose one and keep the other, and the
      // meeting itself stays.
      if (meeting->fPeriod == aPeriod) meeting->SetPeriod(nullptr);
      if (meeting->fColPeriod == aPeriod) meeting->SetColPeriod(nullptr);
      DeletePeriodRecords(meeting->_ListPeriodsUnavailable, aPeriod);
    }
  if (TTeacherTDList* teachers = TeacherList())
    for (TTeacherTD* teacher : teachers->Records()) {
      DeletePeriodRecords(teacher->_ListPeriodsUnavailable, aPeriod);
      DeleteWhere(*teacher->GetListPeriodSites(), [&](const TPeriodSitesTD* record) { return record->fPeriod == aPeriod; });
    }
  if (TRoomTDList* rooms = RoomList())
    for (TRoomTD* room : rooms->Records()) DeletePeriodRecords(room->_ListPeriodsUnavailable, aPeriod);
  if (TGroupTDList* groups = GroupList())
    for (TGroupTD* group : groups->Records()) {
      DeletePeriodRecords(group->_ListPeriodsUnavailable, aPeriod);
      // The allocation and the block allocation are separate lists, and both must have lost the
      // period before the statuses are reset.
      group->DeletePeriodObjAllocated(aPeriod);
      group->DeleteBlockPeriodObjAllocated(aPeriod);
      group->ResetPeriodStatuses();
    }
  // The sessions point to the period, so they go while it still exists.
  DeleteSessionsOfPeriod(aPeriod);
  // Read now, because the period is destroyed before the day is renumbered and the indexes are
  // shifted.
  TDayTD* day = aPeriod->fDay;
  const int index = aPeriod->GetPeriodIndex();
  if (day) day->SetPeriods(0);
  periods->DeleteAndFree(aPeriod);
  periods->PeriodNoUpdate(day);
  // Closes the gap in the indexes: with 1, 2, 3, 4 and the second period gone, 3 becomes 2 and 4
  // becomes 3, while 1 stays.
  for (TPeriodTD* period : periods->Records())
    if (period->GetPeriodIndex() >= index) period->SetPeriodIndex(period->GetPeriodIndex() - 1);
  periods->OrderNoUpdate();
  CreatePeriodYardDutySessionList();  // the timeline keeps no entry of the period
}

// RURs and adjacent-allocation rules only lose the group; they stay even when it was their last
// one, unlike RURs that lose their last room.
void DeleteGroupObjFromLists(TGroupTD* aGroup) {
  if (!aGroup) return;
  if (RURTDList)
    for (TRURTD* rur : RURTDList->Records()) rur->_ListGroups.removeAll(aGroup);
  if (AdjacentAllocationTDList)
    for (TAdjacentAllocationTD* rule : AdjacentAllocationTDList->Records()) rule->_ListGroups.RemoveAll(aGroup);
  if (TGroupTDList* groups = GroupList()) groups->DeleteObject(aGroup);
}

void DeleteClassGroupObjFromLists(TClassGroupTD* aClassGroup) {
  if (!aClassGroup) return;
  TMRCGTDList* mrcgs = MRCGList();
  // The MRCG is used only if its list still holds it, so a pointer to one already deleted is not
  // followed.
  if (TMRCGTD* mrcg = aClassGroup->fMRCG; mrcg && mrcgs && mrcgs->IndexOf(mrcg) >= 0) {
    mrcg->_ListClassGroups.RemoveAll(aClassGroup);
    aClassGroup->fMRCG = nullptr;
    // Counted after the removal: an MRCG of three keeps two members and stays, while one of two is
    // left with a single member and is dissolved.
    if (mrcg->_ListClassGroups.Count() == 1) {
      // The member left keeps the allocations in a group of its own; the MRCG's group is let go of.
      TGroupTD* shared = aClassGroup->fGroup;
      // Needs the remaining member still in the list, so it runs before ClearListClassGroups.
      // ForgetMRCG follows while the object exists, and the deletion comes last.
      mrcg->DeleteClassGroups();
      if (shared) DeleteGroupObjFromLists(shared);
      mrcg->ClearListClassGroups();
      ForgetMRCG(mrcg);
      mrcgs->DeleteAndFree(mrcg);
    }
  }
  // Counts down because DeleteGroupObjFromLists can take the current group out of this same list.
  if (TGroupTDList* groups = GroupList())
    for (int i = groups->Count() - 1; i >= 0; --i) {
      TGroupTD* group = groups->Item(i);
      // removeAll returns how many entries it took out, so 0 means that the group never held the
      // class group and its lists need no update.
      if (group->RawListClassGroups().removeAll(aClassGroup) == 0) continue;
      // Set before the emptiness check, since the group may no longer exist after it. The flag
      // tells a group that stays to rebuild the lists derived from its class groups.
      group->SetUpdateListsAlert(true);
      if (group->RawListClassGroups().isEmpty()) DeleteGroupObjFromLists(group);
    }
  if (TClassGroupTDList* classGroups = ClassGroupList()) classGroups->DeleteClassGroup(aClassGroup);
}

// Classes and class names stay and merely lose the faculty, while same-teacher sets that belong to
// it are deleted whole.
void DeleteFacultyObjFromLists(TFacultyTD* aFaculty) {
  if (!aFaculty) return;
  if (TFacultyGroupTDList* facultyGroups = FacultyGroupList())
    for (TFacultyGroupTD* facultyGroup : facultyGroups->Records()) facultyGroup->_ListFaculties.RemoveAll(aFaculty);
  if (TClassGroupTDList* classGroups = ClassGroupList())
    for (TClassGroupTD* classGroup : classGroups->Records()) {
      classGroup->_ListFaculties.removeAll(aFaculty);
      for (TClassTD* c : classGroup->_ListClasses)
        if (c->fFaculty == aFaculty) c->SetFaculty(nullptr);
    }
  if (ClassNameTDList)
    for (TClassNameTD* className : ClassNameTDList->Records())
      if (className->fFaculty == aFaculty) className->SetFaculty(nullptr);
  if (SameTeacherTDList)
    for (int i = SameTeacherTDList->Count() - 1; i >= 0; --i)
      if (SameTeacherTDList->Item(i)->fFaculty == aFaculty) SameTeacherTDList->DeleteAndFree(SameTeacherTDList->Item(i));
  if (TGroupTDList* groups = GroupList())
    for (TGroupTD* group : groups->Records()) group->_ListFaculties.removeAll(aFaculty);
  if (TFacultyTDList* faculties = FacultyList()) faculties->DeleteAndFree(aFaculty);
}

void DeleteRoomObjFromLists(TRoomTD* aRoom) {
  if (!aRoom) return;
  TakeOutOfRURs([&](TRURTD* rur) { return rur->_ListRooms.RemoveAll(aRoom) > 0 && rur->_ListRooms.IsEmpty(); });
  if (TClassGroupTDList* classGroups = ClassGroupList())
    for (TClassGroupTD* classGroup : classGroups->Records()) {
      classGroup->_ListRooms.removeAll(aRoom);
      classGroup->_ListRoomsShared.removeAll(aRoom);
      // The class's own room is cleared through the setter, but an edit that brings in this room
      // for one period is deleted, as it would have nothing left to say.
      for (TClassTD* c : classGroup->_ListClasses) {
        if (c->fRoom == aRoom) c->SetRoom(nullptr);
        DeleteWhere(c->_ListClassRoomEdits, [&](const TClassRoomEditTD* edit) { return edit->fRoom == aRoom; });
      }
    }
  if (TGroupTDList* groups = GroupList())
    for (TGroupTD* group : groups->Records()) group->_ListRooms.removeAll(aRoom);
  // These entries are kept per class name, so they stay and lose only the room;
  // DeleteClassNameObjFromLists deletes the entries themselves.
  if (ClassNamesRoomsAllocatedList)
    for (TClassNameRoomsAllocated* entry : *ClassNamesRoomsAllocatedList) entry->_ListRooms.removeAll(aRoom);
  if (GroupClashTDList)
    for (TGroupClashTD* clash : *GroupClashTDList) clash->ListRooms.removeAll(aRoom);
  if (ClassNameTDList)
    for (TClassNameTD* className : ClassNameTDList->Records()) className->TakeOutRoom(aRoom);
  if (RoomTDList) RoomTDList->DeleteAndFree(aRoom);
}

void DeleteTeacherObjFromLists(TTeacherTD* aTeacher) {
  if (!aTeacher) return;
  // The type is tested first, and the short-circuit leaves the teacher list of any other RUR
  // untouched. A RUR goes only when this teacher was its last.
  TakeOutOfRURs([&](TRURTD* rur) {
    return rur->TeacherType() && rur->_ListTeachers.RemoveAll(aTeacher) > 0 && rur->_ListTeachers.IsEmpty();
  });
  if (TClassGroupTDList* classGroups = ClassGroupList())
    for (TClassGroupTD* classGroup : classGroups->Records()) {
      classGroup->_ListTeachers.removeAll(aTeacher);
      classGroup->_ListTeachersShared.removeAll(aTeacher);
      for (TClassTD* c : classGroup->_ListClasses) {
        if (c->fTeacher == aTeacher) c->SetTeacher(nullptr);
        DeleteWhere(c->_ListClassTeacherEdits, [&](const TClassTeacherEditTD* edit) { return edit->fTeacher == aTeacher; });
      }
    }
  if (TGroupTDList* groups = GroupList())
    for (TGroupTD* group : groups->Records()) group->_ListTeachers.removeAll(aTeacher);
  if (ClassNamesTeachersAllocatedList)
    for (TClassNameTeachersAllocated* entry : *ClassNamesTeachersAllocatedList) entry->_ListTeachers.removeAll(aTeacher);
  if (ClassNameTDList)
    for (TClassNameTD* className : ClassNameTDList->Records()) className->TakeOutTeacher(aTeacher);
  if (TFacultyTDList* faculties = FacultyList())
    for (TFacultyTD* faculty : faculties->Records()) faculty->DeleteTeacher(aTeacher);
  // Two passes: the teacher leaves all meetings, then those without teachers are deleted. The
  // second pass goes by emptiness alone, so a meeting that had no teachers beforehand goes too.
  if (TMeetingTDList* meetings = MeetingList()) {
    for (TMeetingTD* meeting : meetings->Records()) meeting->_ListTeachers.RemoveAll(aTeacher);
    for (int i = meetings->Count() - 1; i >= 0; --i)
      if (meetings->Item(i)->_ListTeachers.IsEmpty()) meetings->DeleteAndFree(meetings->Item(i));
  }
  if (SameTeacherTDList)
    for (TSameTeacherTD* set : SameTeacherTDList->Records()) set->_ListTeachers.RemoveAll(aTeacher);
  if (GroupClashTDList)
    for (TGroupClashTD* clash : *GroupClashTDList) clash->ListTeachers.removeAll(aTeacher);
  // Duties outlive their teacher: unscheduled and yard duties both stay and become unassigned.
  if (TUnscheduledDutyTDList* duties = UnscheduledDutyList())
    for (TUnscheduledDutyTD* duty : duties->Records())
      if (duty->fTeacher == aTeacher) duty->SetTeacher(nullptr);
  if (TYardDutyTDList* duties = YardDutyList())
    for (TYardDutyTD* duty : *duties)
      if (duty->fTeacher == aTeacher) duty->SetTeacher(nullptr);
  if (TTeacherTDList* teachers = TeacherList()) {
    // The key is read from the teacher, so the dictionary entry must go before the teacher is
    // destroyed. Left in, it would lead to a deleted object.
    teachers->fNameDictionary.remove(aTeacher->GetCode());
    teachers->DeleteAndFree(aTeacher);
  }
}

void DeleteClassNameObjFromLists(TClassNameTD* aClassName) {
  if (!aClassName) return;
  // A record that also lists teachers is teacher-type and stays.
  TakeOutOfRURs([&](TRURTD* rur) {
    return rur->ClassType() && rur->_ListClassNames.RemoveAll(aClassName) > 0 && rur->_ListClassNames.IsEmpty() &&
           !rur->TeacherType();
  });
  if (TClassGroupTDList* classGroups = ClassGroupList())
    for (TClassGroupTD* classGroup : classGroups->Records())
      for (TClassTD* c : classGroup->_ListClasses) {
        if (c->fClassName == aClassName) c->SetClassName(nullptr);
        DeleteWhere(c->_ListClassNameEdits, [&](const TClassNameEditTD* edit) { return edit->fClassName == aClassName; });
      }
  if (TGroupTDList* groups = GroupList())
    for (TGroupTD* group : groups->Records()) group->_ListClassNames.removeAll(aClassName);
  // The allocated lists are keyed by class name: their entries of it go.
  if (ClassNamesTeachersAllocatedList)
    DeleteWhere(*ClassNamesTeachersAllocatedList,
                [&](const TClassNameTeachersAllocated* entry) { return entry->fClassName == aClassName; });
  if (ClassNamesRoomsAllocatedList)
    DeleteWhere(*ClassNamesRoomsAllocatedList,
                [&](const TClassNameRoomsAllocated* entry) { return entry->fClassName == aClassName; });
  // Covers the RURs that are not class-type, where the condition above stopped before taking the
  // name out.
  if (TRURTDList* rurs = RURTDList)
    for (TRURTD* rur : rurs->Records()) rur->_ListClassNames.RemoveAll(aClassName);
  if (ClassNameTDList) ClassNameTDList->DeleteAndFree(aClassName);
}

// Duties in the area are deleted, not left without an area, while their sessions stay.
void DeleteYardyDutyAreaObjFromLists(TYardDutyAreaTD* aYardDutyArea) {
  if (!aYardDutyArea) return;
  if (TTeacherTDList* teachers = TeacherList())
    for (TTeacherTD* teacher : teachers->Records()) teacher->_ListUnavailableYardDutyAreas.RemoveAll(aYardDutyArea);
  if (TYardDutyTDList* duties = YardDutyList())
    for (int i = duties->Count() - 1; i >= 0; --i)
      if (duties->Items(i)->fArea == aYardDutyArea) duties->RemoveDuty(duties->Items(i));
  if (YardDutyAreaTDList) YardDutyAreaTDList->DeleteAndFree(aYardDutyArea);
}

namespace {

// The class caches of the student's module: emptied, so that they are built again without it.
void DropClassStudents(const TStudentTDList* aStudents) {
  // Built on every call, so it holds the lists and dictionaries as they are now, and not those of
  // an earlier model.
  const struct {
    TStudentTDList* students;
    TClassStudentsDictionary* dictionary;
  } caches[] = {{StudentTDList, ClassStudentsTDDictionary},
                {StudentDOList, ClassStudentsDODictionary},
                {StudentQVList, ClassStudentsQVDictionary}};
  for (const auto& cache : caches)
    if (cache.students == aStudents && cache.dictionary) cache.dictionary->clear();
  // Set even when no dictionary exists yet. In this function only the StudentTDList module has
  // such a flag.
  if (aStudents == StudentTDList) ResetClassStudentsTD = true;
}

}  // namespace

// Looks for the student in the three module lists and stops at the first that holds it, because
// the pointer is dead after the deletion. A student found in none of them is neither changed nor
// destroyed.
void DeleteStudentObjFromLists(TStudentTD* aStudent) {
  if (!aStudent) return;
  for (TStudentTDList* students : {StudentTDList, StudentDOList, StudentQVList}) {
    if (!students || students->IndexOf(aStudent) < 0) continue;
    // The cache goes first, so that it holds no pointer to the destroyed student.
    DropClassStudents(students);
    students->DeleteAndFree(aStudent);
    return;
  }
}

// The list must be one of the three module lists: DeleteStudentObjFromLists deletes only from
// those, and the loop runs until the list is empty. The caches are dropped even when there are no
// students.
void DeleteStudentsFromList(TStudentTDList* aStudents) {
  if (!aStudents) return;
  DropClassStudents(aStudents);
  while (!aStudents->IsEmpty()) DeleteStudentObjFromLists(aStudents->LastItem());
}
