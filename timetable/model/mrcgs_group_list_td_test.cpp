/*
 * Checks how MRCGs are formed, reduced and dissolved, and how the group list is built from the
 * class groups, reconciled, sorted and given its derived lists. The MRCGs tests start from a
 * filled timetable and go through the MRCG methods. The GroupList tests start from the plain model
 * fixture and often set the links by hand, so that MakeGroups or UpdateList alone has to work out
 * the groups. Several of them change data without raising a flag, to show when the kept lists are
 * rebuilt.
 */
#include <vector>

#include "timetable/model/methods_removal_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/mrcg_td.h"

namespace {

// Two roll classes with two blocks each, in a cycle of one day with six periods. Block 2 of 8A
// holds periods 1 to 3 and block 2 of 8B holds none, so whatever b2 has after joining came from
// a2.
class MRCGs : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    MakeCycle(1, 6);
    r8a = RollClass("8A");
    r8b = RollClass("8B");
    a1 = ClassGroup(r8a, 1, 3);
    a2 = ClassGroup(r8a, 2, 3, 150);
    b1 = ClassGroup(r8b, 1, 3);
    b2 = ClassGroup(r8b, 2, 3, 90);
    // Each class gets a teacher of its own, so no teacher is shared until a test arranges it.
    for (TClassGroupTD* cg : {a1, a2, b1, b2}) Class(cg, ClassName(cg->GetCode().remove(' ')), Teacher(cg->GetCode()));
    // Colour, doubles and the load of 150 differ from b2's, to show whose values win in the MRCG.
    a2->fColourNo = 7;
    a2->fDoubles = 1;
    MakeGroups();
    for (int p : {1, 2, 3}) a2->fGroup->AllocatePeriod(Period(1, p), true);
    a1->fGroup->AllocatePeriod(Period(1, 2), true);  // another block of 8A in the MRCG's period
    // Outside the MRCG's periods, so this one must survive when the MRCG is formed.
    b1->fGroup->AllocatePeriod(Period(1, 5), true);
  }
  QList<TPeriodTD*> PeriodsOf(TGroupTD* group) {
    QList<TPeriodTD*> periods;
    for (const TPeriodAllocatedTD* a : group->_ListPeriodsAllocated) periods.append(a->fPeriod);
    return periods;
  }
  // Passes b2 first and no source group: a2's periods are carried only if the members are sorted
  // before the source is chosen.
  TMRCGTD* Form() {
    TMRCGTD* mrcg = AddMRCGTD("8A B", "", "Y8", "");
    mrcg->AddClassGroupsFromList({b2, a2}, nullptr);
    return mrcg;
  }
  TRollClassTD* r8a = nullptr;
  TRollClassTD* r8b = nullptr;
  TClassGroupTD *a1 = nullptr, *a2 = nullptr, *b1 = nullptr, *b2 = nullptr;
};

TEST_F(MRCGs, FormingCarriesTheAllocations) {
  EXPECT_EQ(AddMRCGTD("", "x", "y", ""), nullptr);
  // Kept only to look its address up in the list later; the group itself may be gone by then.
  TGroupTD* formerB2 = b2->fGroup;
  TMRCGTD* mrcg = Form();
  ASSERT_EQ(a2->fGroup, b2->fGroup);
  TGroupTD* group = a2->fGroup;
  EXPECT_EQ(group->fMRCG, mrcg);
  EXPECT_EQ(group->GetCode(), "8A B");
  EXPECT_EQ(PeriodsOf(group), QList<TPeriodTD*>({Period(1, 1), Period(1, 2), Period(1, 3)}));
  EXPECT_EQ(GroupTDList->IndexOf(formerB2), -1);
  // Four groups become three: a1's, b1's and the shared one.
  EXPECT_EQ(GroupTDList->Count(), 3);
  EXPECT_EQ(GroupTDList->FirstItem(), group);  // MRCG groups first
  EXPECT_EQ(b2->fLoad, 150);
  EXPECT_EQ(b2->fColourNo, 7);
  EXPECT_EQ(b2->fDoubles, 1);
  EXPECT_TRUE(a1->fGroup->_ListPeriodsAllocated.IsEmpty());  // 8A A loses period 2
  EXPECT_EQ(PeriodsOf(b1->fGroup), QList<TPeriodTD*>({Period(1, 5)}));
  EXPECT_TRUE(mrcg->AddClassGroup(a2));  // already a member
  EXPECT_EQ(mrcg->_ListClassGroups.Count(), 2);
  // The code label is shown in place of the roll class code; with "#" the class falls back to its
  // own, 8A.
  EXPECT_EQ(a2->_ListClasses.First()->MRCGorRollClassCode(), "Y8");
  mrcg->fCodeLabel = "#";
  EXPECT_EQ(a2->_ListClasses.First()->MRCGorRollClassCode(), "8A");
  mrcg->fNameLabel = "Year 9 Sport";
  EXPECT_EQ(MRCGTDList->ObjFromNameLabel("year 9 sport"), mrcg);
  EXPECT_FALSE(mrcg->IfCompositeClasses());
  // One teacher for two classes in different members is enough to make the MRCG composite.
  b2->_ListClasses.First()->SetTeacher(a2->_ListClasses.First()->fTeacher);
  EXPECT_TRUE(mrcg->IfCompositeClasses());
}

TEST_F(MRCGs, LeavingAndDissolvingKeepTheAllocations) {
  TMRCGTD* mrcg = Form();
  // The list now names a2 alone, so b2 is released and gets a copy of the three periods, though it
  // had none before it joined.
  mrcg->AddClassGroupsFromList({a2}, nullptr);  // b2 leaves
  ASSERT_NE(b2->fGroup, a2->fGroup);
  EXPECT_EQ(b2->fMRCG, nullptr);
  EXPECT_EQ(PeriodsOf(b2->fGroup).size(), 3);
  EXPECT_EQ(GroupTDList->IndexOf(b2->fGroup) >= 0, true);

  // Joins b2 again, this time naming the source group, which already is the MRCG's own.
  mrcg->AddClassGroupsFromList({a2, b2}, a2->fGroup);
  TGroupTD* shared = a2->fGroup;
  ASSERT_EQ(shared, b2->fGroup);
  // An unavailable period is added so that dissolving has to copy more than the allocated ones.
  shared->ListPeriodsUnavailableAdd(Period(1, 6), "Assembly");
  EXPECT_TRUE(mrcg->DeleteClassGroups());
  // Dissolving releases the members but leaves the MRCG in its list, so it is taken out and freed
  // here.
  MRCGTDList->DeleteAndFree(mrcg);
  ASSERT_NE(a2->fGroup, b2->fGroup);
  for (TClassGroupTD* cg : {a2, b2}) {
    EXPECT_EQ(cg->fMRCG, nullptr);
    EXPECT_EQ(PeriodsOf(cg->fGroup).size(), 3);
    EXPECT_TRUE(cg->fGroup->PeriodUnavailableObjFromPeriod(Period(1, 6)));
  }
  EXPECT_EQ(GroupTDList->IndexOf(shared), -1);
  // Back to one group for each of the four class groups.
  EXPECT_EQ(GroupTDList->Count(), 4);
}

// An MRCG of two that loses one member is removed altogether, and the member left behind keeps its
// periods.
TEST_F(MRCGs, DeletingAMemberDeletesTheMRCGOfTwo) {
  TMRCGTD* mrcg = Form();
  (void)mrcg;
  DeleteClassGroupObjFromLists(b2);
  EXPECT_EQ(MRCGTDList->Count(), 0);
  EXPECT_EQ(a2->fMRCG, nullptr);
  EXPECT_EQ(ClassGroupTDList->Count(), 3);
  // The remaining group is checked only after the list has been reconciled with the class groups.
  GroupTDList->UpdateList();
  EXPECT_EQ(a2->fGroup->RawListClassGroups(), QList<TClassGroupTD*>({a2}));
  EXPECT_EQ(PeriodsOf(a2->fGroup).size(), 3);
}

using GroupList = TModelTest;

// In this namespace GroupList now names the fixture and hides the accessor, so the tests below
// read GroupTDList directly.
TEST_F(GroupList, BuiltFromTheClassGroups) {
  TRollClassTD* r7a = RollClass("7A");
  TRollClassTD* r7b = RollClass("7B");
  TClassGroupTD* a1 = ClassGroup(r7a, 1, 2);
  TClassGroupTD* b1 = ClassGroup(r7b, 1, 2);
  TClassGroupTD* a2 = ClassGroup(r7a, 2, 2);
  for (TClassGroupTD* cg : {a1, b1, a2}) Class(cg, ClassName(cg->GetCode()));
  TMRCGTD* mrcg = AddMRCGTD("7A A", "", "", "");
  // Sets both sides of the link by hand, passing by AddClassGroup, so MakeGroups must form the
  // shared group from the data.
  for (TClassGroupTD* cg : {a1, b1}) {
    mrcg->_ListClassGroups.Add(cg);
    cg->fMRCG = mrcg;
  }
  MakeGroups();
  // Three class groups make two groups: the MRCG's, which comes first, and the one of a2.
  ASSERT_EQ(GroupTDList->Count(), 2);
  EXPECT_EQ(GroupTDList->FirstItem()->fMRCG, mrcg);
  EXPECT_EQ(a1->fGroup, b1->fGroup);
  EXPECT_EQ(GroupTDList->Item(1), a2->fGroup);
  EXPECT_EQ(GroupTDList->FirstItem()->GetOrderNo(), 1);

  // The class list is built on first use and emptied by the reconciling.
  EXPECT_EQ(ClassList()->size(), 3);
  GroupTDList->UpdateList();
  EXPECT_TRUE(ClassListTD->isEmpty());

  MakeCycle(1, 2);
  a1->fGroup->AllocatePeriod(Period(1, 1), true);
  // Reading the mark clears it, so the second read answers false.
  EXPECT_TRUE(GroupTDList->GetResetTeacherLoadsFinal());
  EXPECT_FALSE(GroupTDList->GetResetTeacherLoadsFinal());
}

// A class group of an MRCG group loses its MRCG in the class-group data alone: it gets a group of its
// own with the allocations, and so does the member left behind in the group that went.
TEST_F(GroupList, ReconcilingAfterAnMRCGIsClearedKeepsTheAllocations) {
  MakeCycle(1, 3);
  TClassGroupTD* a = ClassGroup(RollClass("7A"), 1, 3);
  TClassGroupTD* b = ClassGroup(RollClass("7B"), 1, 3);
  for (TClassGroupTD* cg : {a, b}) Class(cg, ClassName(cg->GetCode()));
  TMRCGTD* mrcg = AddMRCGTD("7A A", "", "", "");
  for (TClassGroupTD* cg : {a, b}) {
    mrcg->_ListClassGroups.Add(cg);
    cg->fMRCG = mrcg;
  }
  MakeGroups();
  TGroupTD* old = a->fGroup;
  old->AllocatePeriod(Period(1, 2), true);
  // The MRCG still lists b here; only the pointer in the class group is cleared, and that is what
  // the reconciling must follow.
  b->fMRCG = nullptr;  // only b leaves, in the data
  GroupTDList->UpdateList();
  EXPECT_EQ(GroupTDList->IndexOf(old), -1);
  ASSERT_NE(a->fGroup, old);
  ASSERT_NE(b->fGroup, old);
  // Three periods less the one allocated.
  EXPECT_EQ(b->fGroup->GetPeriodsRemaining(), 2);
  for (TClassGroupTD* cg : {a, b}) {
    EXPECT_GE(GroupTDList->IndexOf(cg->fGroup), 0);
    ASSERT_EQ(cg->fGroup->_ListPeriodsAllocated.Count(), 1);
    EXPECT_EQ(cg->fGroup->_ListPeriodsAllocated.First()->fPeriod, Period(1, 2));
  }
  EXPECT_EQ(GroupTDList->Count(), 2);
}

// The sorts order the lists in place: ties keep their order in the class-group list, and a group listed
// twice stays listed twice, its copies together.
TEST_F(GroupList, SortsReorderTheListsInPlace) {
  // 7B is made before 7A, so the expected order shows that the sorts follow the roll classes'
  // order numbers, not their codes.
  TRollClassTD* r7b = RollClass("7B");
  TRollClassTD* r7a = RollClass("7A");
  TClassGroupTD* a1 = ClassGroup(r7a, 1, 2);
  TClassGroupTD* b2 = ClassGroup(r7b, 2, 2);
  TClassGroupTD* tie = ClassGroup(r7b, 2, 2);  // the same roll class and block as b2
  TClassGroupTD* b1 = ClassGroup(r7b, 1, 2);
  for (TClassGroupTD* cg : {a1, b2, tie, b1}) Class(cg, ClassName(cg->GetCode()));
  const auto classGroups = [] {
    QList<TClassGroupTD*> order;
    for (TClassGroupTD* cg : ClassGroupTDList->Records()) order.append(cg);
    return order;
  };
  ClassGroupTDList->SortList();
  EXPECT_EQ(classGroups(), QList<TClassGroupTD*>({b1, b2, tie, a1}));
  // The list is b1, b2, tie, a1 at this point, so the exchange swaps just the two equal entries.
  ClassGroupTDList->Exchange(1, 2);  // the tie first: a stable sort keeps it so
  ClassGroupTDList->SortList();
  EXPECT_EQ(classGroups(), QList<TClassGroupTD*>({b1, tie, b2, a1}));
  // Sorting also renumbers from 1, so the second entry has number 2.
  EXPECT_EQ(tie->GetOrderNo(), 2);

  MakeGroups();
  const auto groups = [] {
    QList<TGroupTD*> order;
    for (TGroupTD* group : GroupTDList->Records()) order.append(group);
    return order;
  };
  // Only the ends are checked, because the two groups between them are equal for the sort.
  EXPECT_EQ(groups().first(), b1->fGroup);
  EXPECT_EQ(groups().last(), a1->fGroup);
  // The two exchanges reverse the four groups, so the sort has real work to do.
  GroupTDList->Exchange(0, 3);
  GroupTDList->Exchange(1, 2);
  GroupTDList->SortByRollClass();
  EXPECT_EQ(groups().first(), b1->fGroup);
  EXPECT_EQ(groups().last(), a1->fGroup);
  GroupTDList->Exchange(0, 3);
  GroupTDList->Add(b1->fGroup);  // listed twice
  // Five entries now stand for four groups, and the two entries of b1's group must both come to
  // the front.
  GroupTDList->SortGroupListOnMRCGRollClassClassGroupBlockNo();
  ASSERT_EQ(GroupTDList->Count(), 5);
  EXPECT_EQ(groups().mid(0, 2), QList<TGroupTD*>({b1->fGroup, b1->fGroup}));
  EXPECT_EQ(groups().last(), a1->fGroup);
  GroupTDList->Delete(0);  // both entries out: the list keeps the group taken out until it goes
  GroupTDList->Delete(0);
  // Two entries were taken out, but they were the same group, so it counts once.
  EXPECT_EQ(GroupTDList->OrphanCount(), 1);
}

TEST_F(GroupList, DeletingAGroupsClassGroup) {
  TClassGroupTD* a = ClassGroup(RollClass("7A"), 1, 3);
  TClassGroupTD* b = ClassGroup(RollClass("7B"), 1, 3);
  for (TClassGroupTD* cg : {a, b}) Class(cg, ClassName(cg->GetCode()));
  MakeGroups();
  TGroupTD* group = a->fGroup;
  // Puts b in a's group without an MRCG, so that the group has two class groups when a is taken
  // out.
  group->AddClassGroup(b);
  GroupTDList->DeleteGroup(a);
  EXPECT_GE(GroupTDList->IndexOf(group), 0);
  // The group lives on for b and takes over b's identifier.
  EXPECT_EQ(group->GetGuid(), b->GetGuid());
  GroupTDList->SortByRollClass();
  // The number 9 is a probe: SortByRollClass leaves it alone, while SortByClassGroup numbers from
  // 1 again.
  GroupTDList->Item(0)->SetOrderNo(9);
  GroupTDList->SortByRollClass();
  EXPECT_EQ(GroupTDList->Item(0)->GetOrderNo(), 9);  // not renumbered
  GroupTDList->SortByClassGroup();
  EXPECT_EQ(GroupTDList->Item(0)->GetOrderNo(), 1);
}

// A group's derived lists: its class groups' in class-group order, each record once; a change to a class
// group shows only once the group is flagged.
TEST_F(GroupList, DerivedListsFollowTheClassGroups) {
  TRollClassTD* r7a = RollClass("7A");
  TTeacherTD* t = Teacher("T");
  TTeacherTD* u = Teacher("U");
  TClassGroupTD* a1 = ClassGroup(r7a, 1, 2);
  TClassGroupTD* b1 = ClassGroup(RollClass("7B"), 1, 2);
  TClassGroupTD* a2 = ClassGroup(r7a, 2, 2);
  TClassTD* a1x = Class(a1, ClassName("X"), t);
  TClassTD* a1y = Class(a1, ClassName("Y"), u);
  TClassTD* b1z = Class(b1, ClassName("Z"), t);
  TClassTD* a2w = Class(a2, ClassName("W"), u);
  TMRCGTD* mrcg = AddMRCGTD("7 A", "", "", "");
  // The members go in as b1, a1, while the derived lists must come out with a1 first.
  for (TClassGroupTD* cg : {b1, a1}) {
    mrcg->_ListClassGroups.Add(cg);
    cg->fMRCG = mrcg;
  }
  MakeGroups();
  TGroupTD* both = a1->fGroup;
  TGroupTD* alone = a2->fGroup;
  ASSERT_EQ(b1->fGroup, both);
  EXPECT_EQ(both->GetListClassGroups(), QList<TClassGroupTD*>({a1, b1}));
  EXPECT_EQ(both->GetListClasses(), QList<TClassTD*>({a1x, a1y, b1z}));
  // T teaches in both class groups and is still listed once, at the place where T is first met.
  EXPECT_EQ(both->GetListTeachers(), QList<TTeacherTD*>({t, u}));
  EXPECT_EQ(both->GetListRollClasses().size(), 2);
  EXPECT_EQ(alone->GetListClasses(), QList<TClassTD*>({a2w}));
  EXPECT_EQ(alone->GetListRollClasses(), QList<TRollClassTD*>({r7a}));

  // A class comes and one goes in the class groups: the kept lists stay as built until a rebuild.
  TClassTD* a2v = Class(a2, ClassName("V"), t);
  a1->DeleteClass(a1y);
  // Until the rebuild, the kept class list of the shared group may still point to this destroyed
  // class, so that list is not read before then.
  delete a1y;
  // Lowers the flag by hand, so that the new class cannot lead to a rebuild and the old lists can
  // be seen.
  alone->SetUpdateListsAlert(false);
  EXPECT_EQ(alone->_ListClasses, QList<TClassTD*>({a2w}));
  EXPECT_EQ(alone->_ListTeachers, QList<TTeacherTD*>({u}));
  alone->SetUpdateListsAlert(true);
  both->SetUpdateListsAlert(true);
  // Rebuilds the flagged groups and lowers their flags again.
  GroupTDList->UpdateGroupLists();
  EXPECT_FALSE(alone->GetUpdateListsAlert());
  EXPECT_EQ(alone->_ListClasses, QList<TClassTD*>({a2w, a2v}));
  EXPECT_EQ(alone->_ListTeachers, QList<TTeacherTD*>({u, t}));
  EXPECT_EQ(alone->_ListClassGroups, QList<TClassGroupTD*>({a2}));
  // Y is gone, and with it U, who taught nothing else in these class groups.
  EXPECT_EQ(both->_ListClasses, QList<TClassTD*>({a1x, b1z}));
  EXPECT_EQ(both->_ListTeachers, QList<TTeacherTD*>({t}));
  // Changing a group's list leaves its class group's alone.
  alone->_ListClasses.removeFirst();
  EXPECT_EQ(a2->ListClasses().ItemList(), QList<TClassTD*>({a2w, a2v}));
}

// Groups that list the same one record each hold it apart: changing one group's list changes no other's.
// Groups of one roll class or teacher each list it, met in any order; a change to one group's list leaves
// the others'.
TEST_F(GroupList, GroupsListTheirOwnRollClassAndTeacher) {
  TRollClassTD* r7a = RollClass("7A");
  TRollClassTD* r7b = RollClass("7B");
  TTeacherTD* t = Teacher("T");
  TTeacherTD* u = Teacher("U");
  const struct {
    TRollClassTD* rollClass;
    int block;
    TTeacherTD* teacher;
  } cases[] = {{r7a, 1, t}, {r7a, 2, t}, {r7b, 1, u}, {r7a, 3, t}, {r7b, 2, u}, {r7b, 3, t}};
  std::vector<TClassGroupTD*> classGroups;
  for (const auto& c : cases) {
    classGroups.push_back(ClassGroup(c.rollClass, c.block, 2));
    Class(classGroups.back(), ClassName(classGroups.back()->GetCode()), c.teacher);
  }
  MakeGroups();
  for (size_t i = 0; i < classGroups.size(); ++i) {
    EXPECT_EQ(classGroups[i]->fGroup->_ListRollClasses, QList<TRollClassTD*>({cases[i].rollClass})) << i;
    EXPECT_EQ(classGroups[i]->fGroup->_ListTeachers, QList<TTeacherTD*>({cases[i].teacher})) << i;
  }
  // Cases 1 and 3 have the same roll class as case 0, so they would show the added 7B if the lists
  // were joined.
  classGroups[0]->fGroup->_ListRollClasses.append(r7b);
  EXPECT_EQ(classGroups[1]->fGroup->_ListRollClasses, QList<TRollClassTD*>({r7a}));
  EXPECT_EQ(classGroups[3]->fGroup->GetListRollClasses(), QList<TRollClassTD*>({r7a}));
}

TEST_F(GroupList, GroupsOfOneRecordHoldTheirListsApart) {
  TTeacherTD* t = Teacher("T");
  TTeacherTD* u = Teacher("U");
  TRoomTD* room = Room("R1");
  TClassNameTD* maths = ClassName("MAT");
  TClassGroupTD* a = ClassGroup(RollClass("7A"), 1, 2);
  TClassGroupTD* b = ClassGroup(RollClass("7B"), 1, 2);
  TClassGroupTD* c = ClassGroup(RollClass("7C"), 1, 2);
  // Groups a and b have the same single teacher, room and class name, while c has two teachers and
  // two names but the one room, so lists of one entry and of several are both covered.
  Class(a, maths, t, room);
  Class(b, maths, t, room);
  Class(c, maths, u, room);
  Class(c, ClassName("ENG"), t);
  MakeGroups();
  TGroupTD* ga = a->fGroup;
  TGroupTD* gb = b->fGroup;
  EXPECT_EQ(ga->_ListTeachers, QList<TTeacherTD*>({t}));
  EXPECT_EQ(c->fGroup->_ListTeachers, QList<TTeacherTD*>({u, t}));
  EXPECT_EQ(c->fGroup->_ListRooms, QList<TRoomTD*>({room}));
  EXPECT_EQ(c->fGroup->_ListClassNames.size(), 2);
  // Appending, clearing and writing through an index are three different ways to change a list;
  // none may reach the lists of b or c.
  ga->_ListTeachers.append(u);
  ga->_ListRooms.clear();
  ga->_ListClassNames[0] = nullptr;
  EXPECT_EQ(gb->_ListTeachers, QList<TTeacherTD*>({t}));
  EXPECT_EQ(gb->_ListRooms, QList<TRoomTD*>({room}));
  EXPECT_EQ(gb->_ListClassNames, QList<TClassNameTD*>({maths}));
  EXPECT_EQ(c->fGroup->_ListTeachers, QList<TTeacherTD*>({u, t}));
  EXPECT_EQ(c->fGroup->_ListRooms, QList<TRoomTD*>({room}));
}

}  // namespace
