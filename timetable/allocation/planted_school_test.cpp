#include <gtest/gtest.h>

#include "testing/timetable_school_builder.h"
#include "timetable/allocation/allocation_checker_test.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/period_records_td.h"

namespace {

class PlantedSchool : public TModelTest {
public:
  // The model's allocations as cells of PossibleAA, for the checker.
  static void AllocationsAsCells() {
    const int G = GroupTDList->Count(), M = MeetingTDList->Count();
    PossibleAA = Array2DByteSetLength({}, G + M, PeriodTDList->Count());
    for (int g = 1; g <= G; ++g) {
      const auto& allocated = GroupTDList->Item(g - 1)->_ListPeriodsAllocated;
      for (int i = 0; i < allocated.Count(); ++i)
        PossibleAA.at(std::size_t(g)).at(std::size_t(allocated.Items(i)->fPeriod->GetOrderNo())) = 2;
    }
    for (int m = 1; m <= M; ++m)
      if (TPeriodTD* period = MeetingTDList->Item(m - 1)->GetPeriod())
        PossibleAA.at(std::size_t(G + m)).at(std::size_t(period->GetOrderNo())) = 2;
  }
  void TearDown() override {
    PossibleAA.clear();
    TModelTest::TearDown();
  }
};

struct TShapeCase {
  const char* name;
  school_builder::TSchoolShape shape;
};

// The shapes of the engine's tests and benchmarks: each planted timetable is complete and passes the
// checker; every group gets all its periods, the MRCGs join their roll classes, and clearing leaves none.
TEST_F(PlantedSchool, EveryShapeIsPlantedCompleteAndClashFreeAndThenCleared) {
  const TShapeCase cases[] = {
      {"small", {5, 6, 12, 8, 30, 20, 0, 1, 2, 0, 3, 1, true}},
      {"mrcgs, doubles and free periods", {5, 6, 8, 6, 20, 12, 2, 2, 2, 4, 6, 2, true}},
      {"medium", {10, 6, 40, 12, 100, 60, 6, 2, 2, 0, 12, 2, true}},
      {"odd periods a day", {4, 5, 6, 5, 14, 9, 1, 1, 2, 3, 3, 1, true}},
  };
  for (const TShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const school_builder::TPlantedSchool planted = school_builder::MakePlantedSchool(c.shape);
    AllocationsAsCells();
    const QStringList faults = allocation_checking::Violations();
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
    EXPECT_EQ(allocation_checking::PeriodsPlaced(), planted.groupPeriods);
    int periods = int(planted.meetingPeriods.size());
    for (TGroupTD* group : GroupTDList->Records()) {
      TClassGroupTD* cg = group->GetListClassGroups().first();
      EXPECT_EQ(group->_ListPeriodsAllocated.Count(), cg->GetPeriods()) << cg->RollClassCodeAndBlock().toStdString();
      periods += cg->GetPeriods();
      for (TClassTD* x : cg->ListClasses()) EXPECT_NE(x->GetTeacher(), nullptr);
    }
    EXPECT_EQ(periods, planted.groupPeriods);
    EXPECT_EQ(MRCGList()->Count(), c.shape.mrcgs);
    EXPECT_EQ(GroupTDList->Count(), ClassGroupList()->Count() - c.shape.mrcgs);
    EXPECT_EQ(int(planted.meetingPeriods.size()), c.shape.meetings);
    int doubles = 0;
    for (TClassGroupTD* cg : ClassGroupList()->Records()) doubles += cg->GetDoubles();
    EXPECT_EQ(doubles, c.shape.rollClasses * c.shape.doubleBlocks * c.shape.doublesEach);
    school_builder::ClearAllocations();
    AllocationsAsCells();
    EXPECT_EQ(allocation_checking::PeriodsPlaced(), 0);
    TearDown();
    SetUp();
  }
}

TEST_F(PlantedSchool, TheSameShapeGivesTheSameSchool) {
  school_builder::TSchoolShape shape{5, 6, 8, 6, 20, 12, 2, 2, 2, 4, 6, 2, false};
  const school_builder::TPlantedSchool first = school_builder::MakePlantedSchool(shape);
  QStringList teachers;
  for (TClassGroupTD* cg : ClassGroupList()->Records())
    teachers << cg->RollClassCodeAndBlock() + cg->GetListClasses()->Items(0)->GetTeacher()->GetCode();
  TearDown();
  SetUp();
  const school_builder::TPlantedSchool second = school_builder::MakePlantedSchool(shape);
  EXPECT_EQ(first.classGroupPeriods, second.classGroupPeriods);
  EXPECT_EQ(first.meetingPeriods, second.meetingPeriods);
  QStringList again;
  for (TClassGroupTD* cg : ClassGroupList()->Records())
    again << cg->RollClassCodeAndBlock() + cg->GetListClasses()->Items(0)->GetTeacher()->GetCode();
  EXPECT_EQ(teachers, again);
  // Cleared: nothing allocated, the unavailable periods stay.
  for (TGroupTD* group : GroupTDList->Records()) EXPECT_EQ(group->_ListPeriodsAllocated.Count(), 0);
}

}  // namespace
