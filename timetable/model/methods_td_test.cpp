/*
 * Tests lookups, counts and removals on small models held in the global lists, using the shared
 * fixture as it is. Much of it concerns data built ahead from the model, such as cached class
 * lists, the students of a class and the timeline of periods and sessions. The tests build these,
 * change the model and check that the next answer follows, so the order of the calls matters.
 */
#include "timetable/model/band_td.h"
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/methods_removal_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

using Methods = TModelTest;

TEST_F(Methods, BlankedLessonsAtAPeriod) {
  MakeCycle(1, 2);
  TTeacherTD* t = Teacher("T");
  TRoomTD* room = Room("R");
  TClassGroupTD* cg = ClassGroup(RollClass("7A"), 1, 2);
  TClassTD* c = Class(cg, ClassName("MAT"), t, room);
  MakeGroups();
  TPeriodTD* p = Period(1, 1);
  cg->fGroup->AllocatePeriod(p, true);
  EXPECT_TRUE(IfTeacherAtPeriodANonEdit(t, p));
  EXPECT_EQ(ClassListFromRoomAndPeriod(room, p), QList<TClassTD*>({c}));
  // One blank edit is read in two ways: the predicate and the room's list drop the lesson, while
  // ClassObjFromTeacherAndPeriod still returns the class, so a caller of that lookup must check
  // for a blank itself.
  c->ListClassNameEditsAdd(p, ClssNmBlank, "");
  EXPECT_FALSE(IfTeacherAtPeriodANonEdit(t, p));
  EXPECT_EQ(ClassObjFromTeacherAndPeriod(t, p), c);  // still found
  EXPECT_TRUE(ClassListFromRoomAndPeriod(room, p).isEmpty());
  EXPECT_EQ(ClassObjFromTeacherAndPeriod(t, Period(1, 2)), nullptr);
}

TEST_F(Methods, PeriodsSessionsAndTheirYardDuties) {
  MakeCycle(2, 6);
  // Day 2 has six periods, so asking for the seventh gives null.
  EXPECT_EQ(PeriodObjFromDayNoAndPeriodNo(2, 7), nullptr);
  EXPECT_EQ(PeriodObjFromDayNoAndPeriodNo(2, 3), Period(2, 3));
  TPeriodTD* p3 = Period(1, 3);
  // Two sessions lie before the same period and only the second gets a duty. The count of 1 below
  // shows that sessions without duties are left out.
  auto* unused = new TYardDutySessionTD(p3, true, 1, 1, "", "", "");
  auto* used = new TYardDutySessionTD(p3, true, 2, 2, "", "", "");
  YardDutySessionTDList->Add(unused);
  YardDutySessionTDList->Add(used);
  auto* area = new TYardDutyAreaTD("Oval", "O", "", 1, 1);
  YardDutyAreaTDList->Add(area);
  YardDutyTDList->Add(new TYardDutyTD(used, area, 30, ""));
  EXPECT_EQ(NoYardDutySessionsBeforePeriod(p3), 1);
  EXPECT_EQ(NoYardDutySessionsAfterPeriod(p3), 0);
  EXPECT_EQ(YardDutySessionObjFromPeriodSessionNoPrecedes(p3, 2, true), used);
  EXPECT_EQ(YardDutySessionObjFromPeriodSessionNoPrecedes(p3, 2, false), nullptr);
  // Called after the duty exists, because the timeline is built from the present state and gives
  // an entry only to a session in use. The period has an entry of its own too, with a null
  // session.
  CreatePeriodYardDutySessionList();
  EXPECT_EQ(PeriodYardDutySessionObjFromPeriodAndYardDutySession(p3, used)->fYardDutySession, used);
  EXPECT_EQ(PeriodYardDutySessionObjFromPeriodAndYardDutySession(p3, unused), nullptr);
  EXPECT_EQ(PeriodYardDutySessionObjFromPeriod(p3)->fYardDutySession, nullptr);
  TPeriodUnavailableTDList records;
  EXPECT_EQ(PeriodUnavailableObjFromListAndPeriod(&records, p3), nullptr);
  records.Add(new TPeriodUnavailableTD(p3, false, ""));
  EXPECT_EQ(PeriodUnavailableObjFromListAndPeriod(&records, p3), records.First());
  EXPECT_EQ(PeriodUnavailableObjFromListAndPeriod(&records, nullptr), nullptr);
}

TEST_F(Methods, ClassGroupsAndBands) {
  TRollClassTD* r = RollClass("7A");
  TClassGroupTD* single1 = ClassGroup(r, 1, 2);
  TClassGroupTD* multi = ClassGroup(r, 2, 2);
  TClassGroupTD* single3 = ClassGroup(r, 3, 2);
  // multi holds two classes and the others one each, so the searches for single class groups start
  // from multi and find its neighbours.
  Class(single1, ClassName("A"));
  Class(multi, ClassName("B1"));
  Class(multi, ClassName("B2"));
  Class(single3, ClassName("C"));
  EXPECT_EQ(PreviousSingleClassGroupInRollClass(multi, 0), single1);
  EXPECT_EQ(NextSingleClassGroupInRollClass(multi, 0), single3);
  EXPECT_EQ(NextSingleClassGroupInRollClass(multi, 1), multi);  // none: the class group itself
  EXPECT_EQ(PreviousSingleClassGroupInRollClass(single3, 5), single3);
  EXPECT_EQ(ClassGroupObjFromRollClassCodeAndBlock("7A", "B"), multi);
  // This lookup is case-sensitive, whereas IfRollClassCodeInGroup at the end accepts 7a for 7A.
  EXPECT_EQ(ClassGroupObjFromRollClassCodeAndBlock("7a", "B"), nullptr);
  EXPECT_EQ(ClassGroupObjFromRollClassCodeAndBlockStr("7A C"), single3);

  auto* band = new TBandTD("1", "", 1);
  BandTDList->Add(band);
  auto* set1 = new TBandSetTD(band, 1);
  band->_ListBandSets.Add(set1);
  auto* set2 = new TBandSetTD(band, 2);
  band->_ListBandSets.Add(set2);
  // Set 1 holds block 1 and set 2 block 3. Block 2, which lies between them, counts as set 2's,
  // and block 4 lies beyond the last set and gives null.
  set1->_ListClassGroups.Add(single1);
  set2->_ListClassGroups.Add(single3);
  EXPECT_EQ(BandSetObjFromRollClassAndBlockNo(r, 1), set1);
  EXPECT_EQ(BandSetObjFromRollClassAndBlockNo(r, 2), set2);  // the blocks after set 1's, up to set 2's
  EXPECT_EQ(BandSetObjFromRollClassAndBlockNo(r, 4), nullptr);
  EXPECT_EQ(BandObjFromRollClass(r), band);
  MakeGroups();
  EXPECT_EQ(single1->fGroup->RollClassCodeAndBlockAndMRCGorClass(), "7A A (A, Band 1 Set 1)");
  EXPECT_TRUE(IfRollClassCodeInGroup("7a", single1->fGroup));
}

TEST_F(Methods, StudentsAndLikeClasses) {
  MakeCycle(1, 2);
  TTeacherTD* t = Teacher("T");
  TTeacherTD* u = Teacher("U");
  TRollClassTD* r = RollClass("7A");
  TClassNameTD* maths = ClassName("MAT");
  TClassTD* c1 = Class(ClassGroup(r, 1, 2), maths, t);
  TClassTD* c2 = Class(ClassGroup(r, 2, 2), maths, u);
  MakeGroups();
  c1->fClassGroup->fGroup->AllocatePeriod(Period(1, 1), true);
  c2->fClassGroup->fGroup->AllocatePeriod(Period(1, 2), true);
  // Both classes share roll class and name, so each reports the teachers of the two together.
  EXPECT_EQ(c1->ListTeachersAllocated(), QList<TTeacherTD*>({t, u}));
  EXPECT_EQ(c2->ListClassNamesAllocated(), QList<TClassNameTD*>({maths}));
  const TCachedClassList like = ClassListFromClassObjARollClassAndClassNameCodes(c1);
  ASSERT_TRUE(like);
  EXPECT_EQ(like, ClassListFromClassObjARollClassAndClassNameCodes(c2));  // the cache's own list
  // A new name takes c1 out of the pair, and the list for c2 must shrink from two classes to one
  // instead of coming from an outdated cache.
  c1->SetClassName(ClassName("ENG"));
  EXPECT_EQ(ClassListFromClassObjARollClassAndClassNameCodes(c2)->size(), 1);

  TStudentTD* student = Student("Zoe", "7A");
  student->AddClass(c2, "E");
  // Asks for the cached students to be built again, so that the counts below include the class
  // just added.
  ResetClassStudentsTD = true;
  EXPECT_EQ(NoStudentsInClass(c2), 1);
  EXPECT_EQ(c2->GetNoStudentsTimetabledLesson(), 1);
  EXPECT_EQ(NoStudentsInClass(c1), 0);

  ClassNamesTeachersAllocatedList->CreateList();
  ASSERT_EQ(ClassNamesTeachersAllocatedList->Count(), 2);  // ENG and MAT in 7A
  c2->ListClassTeacherEditsAdd(Period(1, 2), t, "");
  EXPECT_TRUE(ClassNamesTeachersAllocatedList->IsEmpty());  // emptied to be built again
}

TEST_F(Methods, RemovingAClassGroupLetsGoOfItsClasses) {
  TClassGroupTD* a = ClassGroup(RollClass("7A"), 1, 2);
  TClassTD* c = Class(a, ClassName("MAT"));
  MakeGroups();
  // Before the removal the class is held in three places: this global pointer, the student's
  // classes and ClassListTD. Each must have let go of it afterwards.
  TheClassTDObj = c;
  TStudentTD* student = Student("Zoe", "7A");
  student->AddClass(c, "E");
  // Called only for its effect: ClassListTD is built with the class in it, so that finding it
  // empty later means something.
  ClassList();
  DeleteClassGroupObjFromLists(a);
  EXPECT_EQ(TheClassTDObj, nullptr);
  EXPECT_TRUE(student->GetListClasses().isEmpty());
  EXPECT_TRUE(ClassListTD->isEmpty());
  // The group had no other class group, so it was deleted as well.
  EXPECT_TRUE(GroupTDList->IsEmpty());
  EXPECT_TRUE(ClassGroupTDList->IsEmpty());
}

}  // namespace
