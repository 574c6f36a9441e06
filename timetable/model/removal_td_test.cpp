/*
 * Deletes one record of each main kind and checks that nothing left in the model still points to
 * it. Each test first ties the record into many lists, caches and edits, then calls one
 * Delete...ObjFromLists function, and then looks at the survivors. Some dependants only lose the
 * reference, while others are removed because the deleted record was all they had. Pointers to
 * deleted records may be compared afterwards but not followed.
 */
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/group_clash_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_removal_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

// Every cascade runs under the sanitizers: a reference left on a freed record fails the run.
namespace {

// Adds nothing to the model fixture; it gives these tests a suite name of their own.
class Removal : public TModelTest {};

TEST_F(Removal, APeriodLeavesNoReferenceBehind) {
  MakeCycle(2, 2);
  TTeacherTD* t = Teacher("T");
  TClassGroupTD* classGroup = ClassGroup(RollClass("7A"), 1, 2);
  TClassTD* c = Class(classGroup, ClassName("MAT"), t);
  MakeGroups();
  // Lies between other periods of the cycle, so the deletion has to renumber those after it as
  // well as unlink this one.
  TPeriodTD* gone = Period(1, 2);
  TGroupTD* group = classGroup->fGroup;
  // From here each kind of holder gets a reference to the period: allocations, blocks, unavailable
  // times, class edits, a meeting and a yard duty.
  group->AllocatePeriod(gone, true);
  group->ListBlockPeriodsAllocatedAdd(gone, true, "");
  group->ListPeriodsUnavailableAdd(gone, "Sport");
  c->ListClassTeacherEditsAdd(gone, TchrBlank, "");
  auto* meeting = new TMeetingTD("Staff", "ST", "", 50, 1);
  MeetingTDList->Add(meeting);
  meeting->AddTeacher(t);
  meeting->SetPeriod(gone);
  meeting->SetColPeriod(gone);
  t->ListPeriodsUnavailableAdd(gone, "Away", false);
  auto* area = new TYardDutyAreaTD("Oval", "O", "", 1, 1);
  YardDutyAreaTDList->Add(area);
  AddYardDuty(area, 1, 2, 30, 1, false, "Lunch", "L", "T", "");
  ASSERT_EQ(YardDutyTDList->Count(), 1);
  // The teacher's unavailability refers to the yard-duty session, not to the period, so it tests
  // the second step of the cascade: period, session, then this entry.
  t->_ListYardDutySessionsUnavailable.Add(new TYardDutySessionUnavailableTD(YardDutySessionTDList->Item(0), false));
  CreatePeriodYardDutySessionList();
  // Taken before the deletion, because afterwards the same day and period must answer with an
  // index one lower.
  const int laterIndex = Period(2, 1)->GetPeriodIndex();

  DeletePeriodObjFromLists(gone);
  EXPECT_EQ(PeriodTDList->Count(), 3);
  EXPECT_EQ(Period(2, 1)->GetPeriodIndex(), laterIndex - 1);
  EXPECT_EQ(Period(2, 1)->GetOrderNo(), 2);
  EXPECT_FALSE(group->IfAllocated());
  EXPECT_TRUE(group->_ListBlockPeriodsAllocated->IsEmpty());
  EXPECT_TRUE(group->_ListPeriodsUnavailable.IsEmpty());
  EXPECT_TRUE(c->_ListClassTeacherEdits.IsEmpty());
  // The meeting itself survives without a period; both of its period pointers have to be cleared.
  EXPECT_EQ(meeting->fPeriod, nullptr);
  EXPECT_EQ(meeting->fColPeriod, nullptr);
  EXPECT_TRUE(t->_ListPeriodsUnavailable.IsEmpty());
  // A yard duty cannot outlive the period it is tied to, so the duty and its session are removed,
  // not just unlinked.
  EXPECT_TRUE(YardDutyTDList->IsEmpty());
  EXPECT_TRUE(YardDutySessionTDList->IsEmpty());
  EXPECT_TRUE(t->_ListYardDutySessionsUnavailable.IsEmpty());
  EXPECT_EQ(t->GetYardDutyLoad(), 0);
  EXPECT_EQ(PeriodYardDutySessionTDList->Count(), 3);
  // One entry remains for each of the three periods left, and none may keep the session that was
  // removed.
  for (TPeriodYardDutySessionTD* entry : *PeriodYardDutySessionTDList) EXPECT_EQ(entry->fYardDutySession, nullptr);
  EXPECT_EQ(group->PeriodStatusCode(Period(1, 1), false).size(), 1);  // statuses rebuilt over the periods left
}

TEST_F(Removal, AClassGroupOfATwoMemberMRCG) {
  MakeCycle(1, 4);
  TClassGroupTD* a = ClassGroup(RollClass("8A"), 1, 2);
  TClassGroupTD* b = ClassGroup(RollClass("8B"), 1, 2);
  TClassGroupTD* other = ClassGroup(RollClass("9A"), 1, 2);
  // Class names come from the class group codes without their blanks, so each class group gets a
  // class of its own.
  for (TClassGroupTD* cg : {a, b, other}) Class(cg, ClassName(cg->GetCode().remove(' ')));
  MakeGroups();
  // Built by hand to have a single member from the start. Deleting a must not sweep it away just
  // because it is that small.
  TMRCGTD* lone = AddMRCGTD("Lone", "", "L", "");  // an MRCG of one member that did not hold the class group
  lone->_ListClassGroups.Add(other);
  other->fMRCG = lone;
  TMRCGTD* mrcg = AddMRCGTD("8AB", "", "Y8", "");
  mrcg->AddClassGroupsFromList({a, b}, nullptr);
  // The period is allocated while b is in the MRCG, so the allocation has to be carried over when
  // the MRCG dissolves.
  b->fGroup->AllocatePeriod(Period(1, 3), true);
  auto* rur = new TRURTD("R", "R", "", 1);
  RURTDList->Add(rur);
  // Remembered now because a is gone after the deletion; later the pointer is only compared with
  // the RUR's list.
  TGroupTD* shared = a->fGroup;
  rur->_ListGroups.append(shared);

  DeleteClassGroupObjFromLists(a);
  // Taking a out leaves b alone, and an MRCG that falls from two members to one is dissolved.
  EXPECT_EQ(MRCGTDList->IndexOf(mrcg), -1);
  EXPECT_EQ(b->fMRCG, nullptr);
  // b must come out with a group of its own, and the checks below follow this pointer.
  ASSERT_TRUE(b->fGroup);
  EXPECT_TRUE(b->fGroup->IfPeriodAllocated(Period(1, 3)));  // the member left keeps the allocations
  EXPECT_EQ(b->fGroup->GetListClassGroups(), QList<TClassGroupTD*>({b}));
  EXPECT_EQ(MRCGTDList->IndexOf(lone), 0);
  EXPECT_EQ(other->fMRCG, lone);
  // The raw list is searched for the pointer value alone, so the deleted class group is not
  // touched.
  for (TGroupTD* group : GroupTDList->Records()) EXPECT_FALSE(group->RawListClassGroups().contains(a));
  EXPECT_FALSE(rur->_ListGroups.contains(shared));  // the dissolved MRCG's group is let go of
  EXPECT_EQ(ClassGroupTDList->Count(), 2);
}

TEST_F(Removal, AClassWithStudentsAndSets) {
  TClassGroupTD* classGroup = ClassGroup(RollClass("7A"), 1, 2);
  TClassTD* c = Class(classGroup, ClassName("MAT"));
  MakeGroups();
  TStudentTD* student = Student("Ng", "7A");
  // The same class is entered under two letters, so the student holds it in two lists and both
  // have to let go.
  student->AddClass(c, "C");
  student->AddClass(c, "E");
  auto* set = new TSameTeacherTD("S", "S", "", 1, nullptr);
  SameTeacherTDList->Add(set);
  set->_ListClasses.Add(c);
  // Called for its effect: the class list has to be built before the deletion for its clearing to
  // mean anything.
  ClassList();
  ASSERT_TRUE(ClassStudentsDictionary()->contains(c));
  // This copy is held by the caller and outlives the deletion, so its Valid() must turn false to
  // warn that the classes in it can no longer be used.
  const TCachedClassList cached = ClassListFromClassObjARollClassAndClassNameCodes(c);
  ASSERT_TRUE(cached.Valid());

  // Only the class group is named here; its class goes with it, and the student, the set and the
  // caches must forget that class.
  DeleteClassGroupObjFromLists(classGroup);
  EXPECT_TRUE(student->GetListClasses().isEmpty());
  EXPECT_TRUE(student->_ListClassesC.IsEmpty());
  EXPECT_TRUE(student->_ListClassesE.IsEmpty());
  EXPECT_TRUE(set->_ListClasses.IsEmpty());
  EXPECT_TRUE(ClassListTD->isEmpty());
  EXPECT_FALSE(cached.Valid());
  EXPECT_TRUE(ClassStudentsDictionary()->isEmpty());
}

TEST_F(Removal, ARoomWithRURs) {
  TRoomTD* gone = Room("R1");
  TRoomTD* kept = Room("R2");
  TClassNameTD* art = ClassName("ART");
  TClassGroupTD* classGroup = ClassGroup(RollClass("7A"), 1, 2);
  TClassTD* c = Class(classGroup, art, nullptr, gone);
  MakeCycle(1, 2);
  MakeGroups();
  c->ListClassRoomEditsAdd(Period(1, 1), gone, false, "", "");
  // Three RURs cover the cases: one whose only room goes, one that keeps a second room, and one
  // that had no rooms to begin with.
  auto* onlyGone = new TRURTD("A", "A", "", 1);
  onlyGone->AddRoom(gone);
  auto* both = new TRURTD("B", "B", "", 2);
  both->AddRoom(gone);
  both->AddRoom(kept);
  auto* teacherType = new TRURTD("C", "C", "", 3);  // no rooms at all: not the room's record, so it stays
  teacherType->AddTeacher(Teacher("T"));
  for (TRURTD* rur : {onlyGone, both, teacherType}) RURTDList->Add(rur);
  auto* clash = new TGroupClashTD;
  clash->ListRooms.append(gone);
  GroupClashTDList->Add(clash);
  ClassNamesRoomsAllocatedList->Add(new TClassNameRoomsAllocated(art, classGroup->fRollClass, gone));
  // Called for its effect, so that the class name has a list of rooms from which the deleted one
  // must vanish.
  art->GetListRooms();

  DeleteRoomObjFromLists(gone);
  // Three less one: only the RUR emptied by this deletion is removed, and the other two keep their
  // order.
  EXPECT_EQ(RURTDList->Count(), 2);
  EXPECT_EQ(RURTDList->Item(0), both);
  EXPECT_EQ(both->_ListRooms.ItemList(), QList<TRoomTD*>({kept}));
  EXPECT_EQ(RURTDList->Item(1), teacherType);
  // The class stays and merely loses its room, along with the room edit made for one period.
  EXPECT_EQ(c->fRoom, nullptr);
  EXPECT_TRUE(c->_ListClassRoomEdits.IsEmpty());
  EXPECT_TRUE(clash->ListRooms.isEmpty());
  for (const TClassNameRoomsAllocated* entry : *ClassNamesRoomsAllocatedList) EXPECT_FALSE(entry->_ListRooms.contains(gone));
  EXPECT_FALSE(art->_ListRooms.contains(gone));
  EXPECT_EQ(RoomTDList->Count(), 1);
}

TEST_F(Removal, AClassNameAndATeacher) {
  MakeCycle(1, 2);
  TTeacherTD* t = Teacher("T");
  TClassNameTD* gone = ClassName("GONE");
  TClassGroupTD* classGroup = ClassGroup(RollClass("7A"), 1, 2);
  TClassTD* c = Class(classGroup, gone, t);
  MakeGroups();
  classGroup->fGroup->AllocatePeriod(Period(1, 1), true);
  // Built after the allocation, so the single entry links the class name to its teacher and is
  // there to be removed.
  ClassNamesTeachersAllocatedList->CreateList();
  ASSERT_EQ(ClassNamesTeachersAllocatedList->Count(), 1);
  auto* mixed = new TRURTD("M", "M", "", 1);  // teacher-type, with a class name as well
  mixed->AddTeacher(t);
  mixed->AddClassName(gone);
  RURTDList->Add(mixed);
  // The class name goes before the teacher, so the same RUR is seen first surviving a loss and
  // then, further down, removed.
  DeleteClassNameObjFromLists(gone);
  EXPECT_EQ(c->fClassName, nullptr);
  EXPECT_TRUE(ClassNamesTeachersAllocatedList->IsEmpty());
  // Asserted rather than expected, because the next line follows the pointer and needs the RUR to
  // be alive.
  ASSERT_EQ(RURTDList->IndexOf(mixed), 0);  // teacher-type: it stays
  EXPECT_TRUE(mixed->_ListClassNames.IsEmpty());

  auto* meeting = new TMeetingTD("Staff", "ST", "", 50, 1);
  MeetingTDList->Add(meeting);
  meeting->AddTeacher(t);
  auto* duty = new TUnscheduledDutyTD("Lib", "L", "T", "", 10, 1);
  UnscheduledDutyTDList->Add(duty);
  DeleteTeacherObjFromLists(t);
  EXPECT_TRUE(RURTDList->IsEmpty());  // its only teacher went
  // The meeting had no other teacher, so it goes too, while the unscheduled duty below stays with
  // its teacher cleared.
  EXPECT_TRUE(MeetingTDList->IsEmpty());
  EXPECT_EQ(duty->fTeacher, nullptr);
  EXPECT_EQ(c->fTeacher, nullptr);
  EXPECT_TRUE(TeacherTDList->IsEmpty());
}

}  // namespace
