#include "options/model/student_sets_so.h"

#include <gtest/gtest.h>

#include "core/project.h"
#include "options/model/reg_s.h"
#include "options/model/student_so.h"
#include "platform/radio_group.h"
#include "ui/frame/header_form.h"

namespace {

class OptionSets : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(SO);
    CreateStudentSetLists(SO);
  }
  void TearDown() override {
    FreeStudentSetLists(SO);
    delete RegS;
    RegS = nullptr;
    delete Project;
    Project = nullptr;
  }
};

TEST_F(OptionSets, TheSetsTaskChoosesTypeAndList) {
  RegS = new TRegS;
  RegS->fSIAssignStudentsToSetsGindex = 2;
  EXPECT_EQ(SetTypeFromTask(), stNil);
  Project->fTaskSO = SIAssignStudentsToSets;
  EXPECT_EQ(SetTypeFromTask(), stHouse);
  HeaderF = new THeaderF;
  HeaderF->rg1Create()->SetItems({"Roll Class", "Year Level", "House", "Home Group", "Web Choices",
                                  "Spare Field 1", "Spare Field 2", "Spare Field 3"});
  HeaderF->rg1->SetItemIndex(7);
  EXPECT_EQ(StudentSetListFromTask(), StudentSOSpareField3List);
  HeaderF->rg1->SetItemIndex(-1);
  EXPECT_EQ(StudentSetListFromTask(), nullptr);
  HeaderF->rg1->SetItemIndex(0);
  Project->fTaskSO = SIStudentNames;
  EXPECT_EQ(StudentSetListFromTask(), nullptr);
  Project->fTaskSO = SIAssignStudentsToSets;
  EXPECT_EQ(StudentSetListFromTask(), StudentSORollClassSetList);
  delete HeaderF;
  HeaderF = nullptr;
  EXPECT_EQ(StudentSetListFromTask(), nullptr);
}

TEST_F(OptionSets, UnusedOptionSetsAreRemovedInTheOptionsModuleOnly) {
  StudentSOList = new TStudentSOList;
  StudentSOList->Add(new TStudentSO("Lee", "Ann", "", "", "L1", "", "", "7A", "", "", "", "", "", "", "", "", "Used", 0,
                                    0, 1, 1, false));
  StudentSOSpareField3List->AddSet("Unused");
  StudentSORollClassSetList->AddSet("8B");
  Project->SetModule(TD);
  RemoveUnusedSOSets();
  EXPECT_EQ(StudentSOSpareField3List->Count(), 2);
  Project->SetModule(SO);
  RemoveUnusedSOSets();
  EXPECT_EQ(StudentSOSpareField3List->Count(), 1);
  EXPECT_EQ(StudentSOSpareField3List->Items(0)->GetName(), "Used");
  EXPECT_EQ(StudentSORollClassSetList->Count(), 1);
  ClearStudentSOSets();
  EXPECT_EQ(StudentSORollClassSetList->Count(), 0);
  delete StudentSOList;
  StudentSOList = nullptr;
}

}  // namespace
