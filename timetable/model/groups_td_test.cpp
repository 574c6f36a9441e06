/*
 * Checks how a group's allocations drive what remains to be allocated, its period statuses and its
 * classes' edits. Each test builds a cycle, class groups and classes in the model's global lists,
 * calls MakeGroups, and only then takes the group from its class group. Changes go in through the
 * group's own methods. Remaining counts and statuses are worked out when read, so several tests
 * look at the raw fields before a getter to tell a stale mark from a computed value.
 */
#include "timetable/model/faculty_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/rur_td.h"

namespace {

class Groups : public TModelTest {
protected:
  // One class group of 7A with the given runs and its group, on a cycle of two days of seven periods.
  TGroupTD* RunsGroup(int quadruples, int triples, int doubles, int periods = 7) {
    MakeCycle(2, 7);
    auto* cg = new TClassGroupTD(RollClass("7A"), 1, 1, 100, quadruples, triples, doubles, periods, 1, "", "");
    ClassGroupTDList->Add(cg);
    Class(cg, ClassName("MAT"));
    MakeGroups();
    return cg->fGroup;
  }
};

// A run counts only when its periods follow each other within one day. In the second case periods
// 1 to 4 use up the quadruple and 6 and 7 the double. Period 7 of day 1 and period 1 of day 2 make
// no double, as the day ends between them.
TEST_F(Groups, RemainingRuns) {
  const struct {
    int quadruples, triples, doubles;
    QList<QPair<int, int>> allocations;  // day, period
    int wantQuadruples, wantTriples, wantDoubles;
    const char* what;
  } cases[] = {
      {0, 0, 2, {{1, 1}, {1, 2}, {1, 3}, {1, 4}}, 0, 0, 0, "two pairs"},
      {1, 0, 1, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 6}, {1, 7}}, 0, 0, 0, "a quadruple and a double"},
      {1, 0, 0, {{1, 1}, {1, 2}, {1, 3}}, 1, 0, 0, "three in a row are no quadruple"},
      {0, 0, 1, {{1, 7}, {2, 1}}, 0, 0, 1, "across two days"},
      {0, 1, 0, {{1, 1}, {1, 2}, {1, 4}}, 0, 1, 0, "not consecutive"},
      {0, 0, 2, {}, 0, 0, 2, "nothing allocated"},
  };
  for (const auto& c : cases) {
    // The test framework sets the fixture up once for the whole loop, so each case swaps in a
    // fresh model by hand. The pairs still balance: the first TearDown ends the framework's SetUp,
    // and its final TearDown ends the last case's.
    TearDown();
    SetUp();
    TGroupTD* group = RunsGroup(c.quadruples, c.triples, c.doubles);
    for (const auto& [day, period] : c.allocations) group->AllocatePeriod(Period(day, period), true);
    EXPECT_EQ(group->GetQuadruplesRemaining(), c.wantQuadruples) << c.what;
    EXPECT_EQ(group->GetTriplesRemaining(), c.wantTriples) << c.what;
    EXPECT_EQ(group->GetDoublesRemaining(), c.wantDoubles) << c.what;
  }
}

TEST_F(Groups, RunEndsAndRecomputing) {
  TGroupTD* group = RunsGroup(0, 0, 1);
  Period(1, 3)->fDoubles = false;  // no double may end at period 3
  group->AllocatePeriod(Period(1, 2), true);
  group->AllocatePeriod(Period(1, 3), true);
  // Periods 2 and 3 are adjacent, but that pair would end at 3, so the double is still owed, while
  // both periods count: 7 - 2 = 5.
  EXPECT_EQ(group->GetDoublesRemaining(), 1);
  EXPECT_EQ(group->GetPeriodsRemaining(), 5);
  group->AllocatePeriod(Period(1, 4), true);  // resets what remains
  // The raw field holds -1 until a getter recomputes it. The pair 3 and 4 now ends at an allowed
  // period, which settles the double.
  EXPECT_EQ(group->fDoublesRemaining, -1);
  EXPECT_EQ(group->GetDoublesRemaining(), 0);
  EXPECT_EQ(group->GetPeriodsRemaining(), 4);
  // A blocking allocation makes the remaining counts stale too.
  group->ListBlockPeriodsAllocatedAdd(Period(2, 1), true, "");
  EXPECT_EQ(group->fPeriodsRemaining, -1);
  EXPECT_EQ(group->GetColumnsRemaining(), 6);

  TGroupTD* without = RunsGroup(0, 0, 0);
  EXPECT_EQ(without->GetDoublesRemaining(), 0);
}

TEST_F(Groups, AllocationsAreOnePerPeriod) {
  TGroupTD* group = RunsGroup(0, 0, 0);
  TPeriodTD* p = Period(1, 1);
  group->ListPeriodsAllocatedAdd(p, false, "");
  group->ListPeriodsAllocatedAdd(p, true, "");
  TPeriodTD twin(p->GetName(), 99, 100, 0, 1, 1, false, false, false, false, "", "", "", p->GetCode());
  group->ListPeriodsAllocatedAdd(&twin, true, "");  // same code, name and day: the same period
  EXPECT_EQ(group->_ListPeriodsAllocated.Count(), 1);
  EXPECT_TRUE(group->IfPeriodAllocated(&twin));
  // The first add was automatic and stays so: the later manual adds of an equal period leave the
  // existing allocation as it was.
  EXPECT_TRUE(group->IfPeriodAllocatedAutomatically(p, true));
  // Unlike IfPeriodAllocated, this lookup does not accept an equal period in place of the listed
  // one.
  EXPECT_FALSE(PeriodInPeriodAllocatedList(&twin, &group->_ListPeriodsAllocated));
}

TEST_F(Groups, ReadAddsGiveTheirNoticesAtOnce) {
  TGroupTD* group = RunsGroup(0, 0, 1);
  // These reads fill the cached counts, so that the unchanged 7 further down shows that no notice
  // has reset them.
  EXPECT_EQ(group->GetPeriodsRemaining(), 7);
  EXPECT_EQ(group->GetDoublesRemaining(), 1);
  GroupTDList->SetChanged(false);
  const int generation = PeriodStatusGeneration;
  TPeriodTD* p = Period(1, 1);
  TPeriodTD twin(p->GetName(), 99, 100, 0, 1, 1, false, false, false, false, "", "", "", p->GetCode());
  EXPECT_TRUE(group->ListPeriodsAllocatedAddUnnoticed(p, true, "", true));
  EXPECT_TRUE(group->ListPeriodsAllocatedAddUnnoticed(Period(1, 2), false, "", true));
  // With ADistinct periods are told apart by identity, which is enough to refuse the same object
  // twice. The twin below is another object, so it needs the comparison by EqualTo to be refused.
  EXPECT_FALSE(group->ListPeriodsAllocatedAddUnnoticed(Period(1, 2), true, "", true));
  EXPECT_FALSE(group->ListPeriodsAllocatedAddUnnoticed(&twin, true, "", false));  // told from p by EqualTo
  EXPECT_FALSE(group->ListPeriodsAllocatedAddUnnoticed(nullptr, true, "", true));
  EXPECT_EQ(group->_ListPeriodsAllocated.Count(), 2);
  EXPECT_EQ(group->fPeriodsRemaining, 7);  // no notice yet
  TGroupTD::NoticePeriodsAllocatedAdded({{group, 0}});  // a run without adds gives no notice
  EXPECT_FALSE(GroupTDList->fChanged);
  EXPECT_EQ(PeriodStatusGeneration, generation);
  TGroupTD::NoticePeriodsAllocatedAdded({{group, 1}, {group, 1}});
  EXPECT_EQ(PeriodStatusGeneration, generation + 2);  // once an add, as the list's notices
  EXPECT_TRUE(GroupTDList->fChanged);
  // Two adds leave 7 - 2 = 5 periods, and periods 1 and 2 together make the one double.
  EXPECT_EQ(group->GetPeriodsRemaining(), 5);
  EXPECT_EQ(group->GetDoublesRemaining(), 0);
}

TEST_F(Groups, SwappingMovesTheEdits) {
  TGroupTD* group = RunsGroup(0, 0, 0);
  TTeacherTD* u = Teacher("U");
  TClassTD* c = group->ClassGroup()->_ListClasses.First();
  TPeriodTD* p = Period(1, 1);
  TPeriodTD* q = Period(1, 5);
  group->AllocatePeriod(p, false);
  c->ListClassTeacherEditsAdd(p, u, "");
  group->SwapPeriodsAllocated(group->_ListPeriodsAllocated.First(), q);
  ASSERT_EQ(group->_ListPeriodsAllocated.Count(), 1);
  EXPECT_EQ(group->_ListPeriodsAllocated.First()->fPeriod, q);
  // The allocation was made automatically; swapping it turns it into a manual one.
  EXPECT_TRUE(group->_ListPeriodsAllocated.First()->fManual);
  // The class was made without a teacher, so U can only come from the edit, which has moved from p
  // to q.
  EXPECT_EQ(c->TeacherFromPeriod(q), u);
  group->DeletePeriodObjAllocated(q);
  EXPECT_TRUE(c->_ListClassTeacherEdits.IsEmpty());  // the period's edits go with it
}

TEST_F(Groups, PeriodStatuses) {
  MakeCycle(1, 4);
  TTeacherTD* t = Teacher("T");
  TClassGroupTD* cg = ClassGroup(RollClass("7A"), 1, 4);
  Class(cg, ClassName("A"), t);
  Class(cg, ClassName("B"), t);  // the composite member
  MakeGroups();
  TGroupTD* group = cg->fGroup;
  group->AllocatePeriod(Period(1, 1), true);
  group->ListPeriodsUnavailableAdd(Period(1, 2), "Sport");
  Period(1, 4)->SetLoad(80);
  EXPECT_EQ(group->PeriodStatusCode(Period(1, 1), false), "A");
  EXPECT_EQ(group->PeriodStatusCode(Period(1, 2), false), "G");
  EXPECT_EQ(group->PeriodStatusCode(Period(1, 3), false), " ");
  EXPECT_EQ(group->PeriodStatusCode(Period(1, 4), false), "L");

  // The statuses follow later changes of allocations and unavailability.
  group->AllocatePeriod(Period(1, 3), true);
  EXPECT_EQ(group->PeriodStatusCode(Period(1, 3), false), "A");
  // Period 3 is now both allocated and without its teacher, and the teacher's "U" wins over "A".
  // No reset is called here: the change itself makes the statuses stale.
  t->ListPeriodsUnavailableAdd(Period(1, 3), "", false);
  EXPECT_EQ(group->PeriodStatusCode(Period(1, 3), false), "U");

  // Three classes of a faculty of two teachers clash everywhere; with the group unavailable too, "B".
  auto* maths = new TFacultyTD("Maths", 1, 0, "", "", "MA");
  FacultyTDList->Add(maths);
  maths->AddTeacher(t);
  maths->AddTeacher(Teacher("W"));
  for (TClassTD* c : cg->_ListClasses.ItemList()) c->SetFaculty(maths);
  Class(cg, ClassName("C"))->SetFaculty(maths);
  // The faculties were set on the classes, not through the group, so its derived lists and
  // statuses are marked for rebuilding by hand.
  group->SetUpdateListsAlert(true);
  group->ResetPeriodStatuses();
  EXPECT_EQ(group->PeriodStatusCode(Period(1, 2), false), "B");
  // Three classes against two teachers clash, and this shows over the "L" that the load of 80 gave
  // before.
  EXPECT_EQ(group->PeriodStatusCode(Period(1, 4), false), "X");
}

TEST_F(Groups, RoomUsageStatusesOnlyForTheRecordsGroups) {
  MakeCycle(1, 2);
  TClassNameTD* art = ClassName("ART");
  TClassGroupTD* a = ClassGroup(RollClass("7A"), 1, 2);
  TClassGroupTD* b = ClassGroup(RollClass("8A"), 1, 2);
  TClassGroupTD* other = ClassGroup(RollClass("9A"), 1, 2);
  Class(a, art);
  Class(b, art);
  Class(other, ClassName("MAT"));
  MakeGroups();
  auto* rur = new TRURTD("Art rooms", "AR", "", 1);
  rur->AddClassName(art);
  rur->AddRoom(Room("ART1"));
  RURTDList->Add(rur);
  // The record has one room, so a's class uses it up in period 1 and b, with the same class name,
  // gets "R" there. In period 2 nothing is placed and b stays free.
  a->fGroup->AllocatePeriod(Period(1, 1), true);
  EXPECT_EQ(b->fGroup->PeriodStatusCode(Period(1, 1), false), "R");
  EXPECT_EQ(b->fGroup->PeriodStatusCode(Period(1, 2), false), " ");
  rur->_ListRooms.Clear();  // a record without rooms limits only its own groups
  other->fGroup->ResetPeriodStatuses();
  EXPECT_EQ(other->fGroup->PeriodStatusCode(Period(1, 2), false), " ");
}

}  // namespace
