/*
 * Takes one timetable through the same steps in each of the modules TD, SO, DOM and QV: classes
 * are built, periods allocated, one teacher blanked for one period, and two class groups joined in
 * an MRCG and split again. SetUp creates a module's objects before it makes that module current.
 * TearDown switches back to TD before it frees them, so the accessors no longer choose lists that
 * are about to go.
 */
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/mrcg_td.h"

namespace {

// Each module that holds a timetable keeps its own copy of the lists; the accessors choose the current
// module's, and the same operations build and change a timetable in each.
class ModuleCopies : public TModelTest, public testing::WithParamInterface<TModule> {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    if (GetParam() != TD) CreateTimetableObjects(GetParam());
    Project->SetModule(GetParam());
  }
  void TearDown() override {
    Project->SetModule(TD);
    if (GetParam() != TD) FreeTimetableObjects(GetParam());
    TModelTest::TearDown();
  }
};

TEST_P(ModuleCopies, AWholeTimetable) {
  const TModule module = GetParam();
  const bool ownCopies = module != TD;
  EXPECT_EQ(DayList() != DayTDList, ownCopies);
  EXPECT_EQ(GroupList() != GroupTDList, ownCopies);
  // SO has day and group lists of its own but works on TD's MRCG list; only DOM and QV differ
  // here.
  EXPECT_EQ(MRCGList() == MRCGTDList, module == TD || module == SO);

  MakeCycle(2, 3);
  TTeacherTD* t = Teacher("T");
  TTeacherTD* u = Teacher("U");
  TRoomTD* room = Room("R1");
  TRollClassTD* r7 = RollClass("7A");
  TRollClassTD* r8 = RollClass("8A");
  TClassGroupTD* a = ClassGroup(r7, 1, 2, 100);
  TClassGroupTD* b = ClassGroup(r8, 1, 2, 100);
  TClassTD* maths = Class(a, ClassName("MAT"), t, room);
  TClassTD* composite = Class(a, ClassName("MAT2"), t, room);
  TClassTD* science = Class(b, ClassName("SCI"), u);
  MakeGroups();
  ASSERT_EQ(GroupList()->Count(), 2);
  // Two periods with a load of 100 make 200; counting maths and the composite apart would give
  // 400.
  EXPECT_EQ(t->GetClassLoad(), 200);  // the composite counts once
  EXPECT_TRUE(composite->TeacherShare());
  EXPECT_TRUE(composite->RoomShare());

  a->fGroup->AllocatePeriod(Period(1, 1), true);
  a->fGroup->AllocatePeriod(Period(2, 1), false);
  maths->ListClassTeacherEditsAdd(Period(2, 1), TchrBlank, "");
  EXPECT_EQ(maths->TeacherFromPeriod(Period(2, 1)), TchrBlank);
  EXPECT_EQ(t->GetClassLoadFinal(), 200);  // period 1, and period 4 through the composite member
  EXPECT_EQ(maths->GetClassGroup()->fGroup->PeriodStatusCode(Period(1, 1), false), "A");

  TMRCGTD* mrcg = AddMRCGTD(a->GetCode(), "Years 7 and 8", "78", "");
  ASSERT_TRUE(mrcg);
  mrcg->AddClassGroupsFromList({a, b}, a->fGroup);
  ASSERT_EQ(a->fGroup, b->fGroup);
  EXPECT_EQ(a->fGroup->_ListPeriodsAllocated.Count(), 2);
  // Class group b was never allocated a period itself: it has period 1 only through the group it
  // now shares with a.
  EXPECT_EQ(science->TeacherFromPeriod(Period(1, 1)), u);
  EXPECT_TRUE(mrcg->DeleteClassGroups());
  MRCGList()->DeleteAndFree(mrcg);
  ASSERT_NE(a->fGroup, b->fGroup);
  EXPECT_EQ(b->fGroup->_ListPeriodsAllocated.Count(), 2);
  EXPECT_EQ(GroupList()->Count(), 2);
}

INSTANTIATE_TEST_SUITE_P(EachModule, ModuleCopies, testing::Values(TD, SO, DOM, QV), [](const auto& info) {
  return std::string(info.param == TD ? "TD" : info.param == SO ? "SO" : info.param == DOM ? "DO" : "QV");
});

}  // namespace
