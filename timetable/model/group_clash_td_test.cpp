#include "timetable/model/group_clash_td.h"

#include <gtest/gtest.h>

#include "timetable/model/model_fixture_test.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/rur_td.h"

namespace {

class GroupClashes : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    TRollClassTD* r7a = RollClass("7A");
    TRollClassTD* r7b = RollClass("7B");
    TTeacherTD* t1 = Teacher("T1");
    TTeacherTD* t2 = Teacher("T2");
    TRoomTD* r1 = Room("R1");
    TClassNameTD* eng = ClassName("ENG");
    fA1 = ClassGroup(r7a, 1, 3);
    fA2 = ClassGroup(r7a, 2, 3);
    fB1 = ClassGroup(r7b, 1, 3);
    fB2 = ClassGroup(r7b, 2, 3);
    Class(fA1, eng, t1, r1);
    Class(fA2, ClassName("MAT"), t2);
    Class(fB1, eng, t1, r1);
    Class(fB2, ClassName("SCI"), t2);
    auto* rur = new TRURTD("Labs", "LAB", "", 1);
    rur->AddClassName(eng);
    rur->AddRoom(r1);  // one room: the two ENG classes together pass it
    RURTDList->Add(rur);
    fEng = eng;
    MakeGroups();
  }
  QStringList Report(TClassGroupTD* a, TClassGroupTD* b, bool full) {
    QStringList sl;
    ClashMatrixReportForGroupClashTD(sl, GroupClashTDList->ObjectFromGroups(a->fGroup, b->fGroup), full);
    return sl;
  }
  TClassGroupTD *fA1 = nullptr, *fA2 = nullptr, *fB1 = nullptr, *fB2 = nullptr;
  TClassNameTD* fEng = nullptr;
};

TEST_F(GroupClashes, TheReportSaysWhatTwoGroupsShare) {
  const QString eng = fEng->NameListFormat() + " & " + fEng->NameListFormat();
  EXPECT_EQ(Report(fA1, fB1, true),
            QStringList({"Teacher: " + TeacherTDList->FirstItem()->NameListFormat() + " (" + eng + ")",
                         "Room: " + RoomTDList->FirstItem()->NameListFormat() + " (" + eng + ")", "RUR Labs"}));
  EXPECT_EQ(Report(fA1, fB1, false).first(), "T " + TeacherTDList->FirstItem()->NameListFormat());
  EXPECT_EQ(GroupClashTDList->ObjectFromGroups(fA1->fGroup, fB1->fGroup)->fClashType, xDoesClash);
  // Blocks of one roll class; one shared teacher; nothing shared.
  EXPECT_EQ(Report(fA1, fA2, true), QStringList({"Roll Class: 7A"}));
  EXPECT_EQ(Report(fA1, fA2, false), QStringList({"RC 7A"}));
  EXPECT_EQ(GroupClashTDList->ObjectFromGroups(fA2->fGroup, fB2->fGroup)->fClashType, xDoesClash);
  EXPECT_EQ(Report(fA2, fB1, true), QStringList());
  EXPECT_EQ(GroupClashTDList->ObjectFromGroups(fA2->fGroup, fB1->fGroup)->fClashType, xdoesNotClash);
  // One record a pair, found in either order.
  EXPECT_EQ(GroupClashTDList->ObjectFromGroups(fB1->fGroup, fA1->fGroup),
            GroupClashTDList->ObjectFromGroups(fA1->fGroup, fB1->fGroup));
  EXPECT_EQ(GroupClashTDList->ObjectFromGroups(nullptr, fA1->fGroup), nullptr);
}

TEST_F(GroupClashes, RecordsTakenOverOrClearedAreFoundByTheirPair) {
  TGroupClashTD* first = GroupClashTDList->ObjectFromGroups(fA1->fGroup, fB1->fGroup);
  auto* byHand = new TGroupClashTD(fB2->fGroup, fA2->fGroup);
  GroupClashTDList->Add(byHand);
  EXPECT_EQ(GroupClashTDList->ObjectFromGroups(fA2->fGroup, fB2->fGroup), byHand);
  EXPECT_EQ(GroupClashTDList->ObjectFromGroups(fB1->fGroup, fA1->fGroup), first);
  EXPECT_EQ(GroupClashTDList->size(), 2);
  // After a clear the pairs are made again, once each.
  GroupClashTDList->Clear();
  auto* other = new TGroupClashTD(fA1->fGroup, fA2->fGroup);
  GroupClashTDList->Add(other);
  EXPECT_EQ(GroupClashTDList->ObjectFromGroups(fA2->fGroup, fA1->fGroup), other);
  TGroupClashTD* again = GroupClashTDList->ObjectFromGroups(fA1->fGroup, fB1->fGroup);
  EXPECT_EQ(GroupClashTDList->ObjectFromGroups(fB1->fGroup, fA1->fGroup), again);
  EXPECT_EQ(GroupClashTDList->size(), 2);
}

TEST_F(GroupClashes, TwoGroupsOfOneMRCGAreReportedAsTheMRCG) {
  TGroupClashTD clash(fA1->fGroup, fB1->fGroup);
  TMRCGTD* mrcg = AddMRCGTD("ENG", "", "", "");
  fA1->fGroup->fMRCG = fB1->fGroup->fMRCG = mrcg;
  QStringList sl;
  ClashMatrixReportForGroupClashTD(sl, &clash, true);
  EXPECT_EQ(sl, QStringList({"MRCG"}));
  fA1->fGroup->fMRCG = fB1->fGroup->fMRCG = nullptr;
}

TEST_F(GroupClashes, AskingTheVerdictMakesNoRecordAndARURLineComesOnce) {
  EXPECT_EQ(GroupClashTDList->ClashType(fA1->fGroup, fB1->fGroup), xdoesNotClash);
  EXPECT_EQ(GroupClashTDList->IndexFromClassGroups(fA1->fGroup, fB1->fGroup), -1);
  EXPECT_EQ(GroupClashTDList->size(), 0);
  TGroupClashTD* clash = GroupClashTDList->ObjectFromGroups(fB1->fGroup, fA1->fGroup);
  EXPECT_EQ(GroupClashTDList->IndexFromClassGroups(fA1->fGroup, fB1->fGroup), 0);
  EXPECT_EQ(GroupClashTDList->ClashType(fA1->fGroup, fB1->fGroup), xDoesClash);
  EXPECT_EQ(GetClashType(nullptr), xdoesNotClash);
  QStringList sl{"RUR Labs"};
  ClashMatrixReportForGroupClashTD(sl, clash, false);
  EXPECT_EQ(sl.count("RUR Labs"), 1);
  // A record of a missing group keeps empty lists and does not clash.
  TGroupClashTD lone(fA1->fGroup, nullptr);
  lone.UpdateLists();
  EXPECT_TRUE(lone.ListTeachers.isEmpty());
  EXPECT_EQ(lone.fClashType, xdoesNotClash);
}

TEST_F(GroupClashes, TheSortsFollowTheOrderNumbers) {
  TGroupClashTD* clash = GroupClashTDList->ObjectFromGroups(fA1->fGroup, fB1->fGroup);
  TTeacherTD* t1 = TeacherTDList->FirstItem();
  TTeacherTD* extra = Teacher("T0");
  clash->ListTeachers = {extra, t1};
  GroupClashTDList->SortTeachers();
  EXPECT_EQ(clash->ListTeachers, QList<TTeacherTD*>({t1, extra}));
}

// Two roll classes of two blocks in a cycle of four: X's blocks A (3 periods, T1) and B (1, T2), Y's
// blocks A (3, T3) and B (1, T1). Y's B clashes with X's A, so X's A can share only with Y's A.
class GroupMatching : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    TRollClassTD* x = RollClass("X");
    TRollClassTD* y = RollClass("Y");
    TTeacherTD* t1 = Teacher("T1");
    TTeacherTD* t2 = Teacher("T2");
    TTeacherTD* t3 = Teacher("T3");
    fX = {ClassGroup(x, 1, 3), ClassGroup(x, 2, 1)};
    fY = {ClassGroup(y, 1, 3), ClassGroup(y, 2, 1)};
    Class(fX[0], ClassName("XA"), t1);
    Class(fX[1], ClassName("XB"), t2);
    Class(fY[0], ClassName("YA"), t3);
    Class(fY[1], ClassName("YB"), t1);
    MakeGroups();
    SetUpMatchingValues(fX, fY);
  }
  TGroupClashTD* Pair(int i, int j) { return GroupClashTDList->ObjectFromGroups(fX[i]->fGroup, fY[j]->fGroup); }
  QList<TClassGroupTD*> fX, fY;
};

TEST_F(GroupMatching, AGroupWithNoMoreThanItsPartnersOfferSharesAllWithThem) {
  EXPECT_EQ(Pair(0, 1)->ClashType(), xDoesClash);
  // X's A has 3 periods and only Y's A (3) to share with: all three are fixed.
  EXPECT_EQ(Pair(0, 0)->Matched(), 3);
  EXPECT_EQ(Pair(0, 0)->AvailablePeriods(), 3);
  EXPECT_EQ(Pair(0, 0)->MaxMatch(), 0);
  // Y's B (1 period) can share only with X's B: fixed at one, which leaves nothing open.
  EXPECT_EQ(Pair(1, 1)->AvailablePeriods(), 1);
  EXPECT_EQ(Pair(1, 1)->Matched(), 1);
  EXPECT_EQ(Pair(1, 1)->MaxMatch(), 0);
  EXPECT_EQ(Pair(1, 0)->Matched(), 0);
  EXPECT_EQ(Pair(1, 0)->AvailablePeriods(), 2);
  EXPECT_EQ(Pair(1, 0)->MaxMatch(), 0) << "Y's A has its three periods matched already";
  EXPECT_EQ(Pair(1, 0)->MinMatch(), 0);
  // Y's B against X's B was made the other way round while X's A was measured: it keeps its values.
  EXPECT_EQ(Pair(1, 1)->fGroup1, fY[1]->fGroup);
}

}  // namespace
