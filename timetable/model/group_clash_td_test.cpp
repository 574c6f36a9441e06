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
    RURTDList->Add(rur);
    MakeGroups();
  }
  QStringList Report(TClassGroupTD* a, TClassGroupTD* b, bool full) {
    QStringList sl;
    ClashMatrixReportForGroupClashTD(sl, GroupClashTDList->ObjectFromGroups(a->fGroup, b->fGroup), full);
    return sl;
  }
  TClassGroupTD *fA1 = nullptr, *fA2 = nullptr, *fB1 = nullptr, *fB2 = nullptr;
};

TEST_F(GroupClashes, TheReportSaysWhatTwoGroupsShare) {
  EXPECT_EQ(Report(fA1, fB1, true),
            QStringList({"Teacher: " + TeacherTDList->FirstItem()->NameListFormat(),
                         "Room: " + RoomTDList->FirstItem()->NameListFormat(), "RUR Labs"}));
  EXPECT_EQ(Report(fA1, fB1, false).first(), "T " + TeacherTDList->FirstItem()->NameListFormat());
  EXPECT_EQ(GroupClashTDList->ObjectFromGroups(fA1->fGroup, fB1->fGroup)->fClashType, xDoesClash);
  // Blocks of one roll class; one shared teacher; nothing shared.
  EXPECT_EQ(Report(fA1, fA2, true), QStringList({"Roll Class: 7A"}));
  EXPECT_EQ(Report(fA1, fA2, false), QStringList({"RC 7A"}));
  EXPECT_EQ(GroupClashTDList->ObjectFromGroups(fA2->fGroup, fB2->fGroup)->fClashType, xTeacherClash);
  EXPECT_EQ(Report(fA2, fB1, true), QStringList());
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

}  // namespace
