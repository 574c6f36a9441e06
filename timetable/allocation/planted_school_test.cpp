/*
 * Builds schools of several shapes in the model and compares their timetables, teachers, faculties
 * and duties with what the shape asked for. AllocationsAsCells copies the model's allocations into
 * TheCells.PossibleAA before the allocation checker is asked, so it has to run again once the
 * allocations change. The model is shared, so a test that plants a second school calls TearDown
 * and SetUp by hand in between.
 */
#include <gtest/gtest.h>

#include "testing/timetable_school_builder.h"
#include "timetable/allocation/allocation_checker_test.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

class PlantedSchool : public TModelTest {
public:
  // The model's allocations as cells of PossibleAA, for the checker.
  static void AllocationsAsCells() {
    const int G = GroupTDList->Count(), M = MeetingTDList->Count();
    // Rows count from 1, groups first and meetings after them: with 12 groups, meeting 3 is row
    // 15. The array is made anew, so no cell of an earlier call remains.
    TheCells.PossibleAA = Array2DByteSetLength({}, G + M, PeriodTDList->Count());
    for (int g = 1; g <= G; ++g) {
      const auto& allocated = GroupTDList->Item(g - 1)->_ListPeriodsAllocated;
      for (int i = 0; i < allocated.Count(); ++i)
        TheCells.PossibleAA.at(std::size_t(g)).at(std::size_t(allocated.Items(i)->fPeriod->GetOrderNo())) = 2;
    }
    // A meeting without a period keeps an empty row.
    for (int m = 1; m <= M; ++m)
      if (TPeriodTD* period = MeetingTDList->Item(m - 1)->GetPeriod())
        TheCells.PossibleAA.at(std::size_t(G + m)).at(std::size_t(period->GetOrderNo())) = 2;
  }
  void TearDown() override {
    // The cells are global and would otherwise outlast the model they were filled from.
    TheCells.PossibleAA.clear();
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
  // The values follow the order of TSchoolShape's members, so a member added in the middle would
  // shift what they mean.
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
    // planted.groupPeriods includes the meetings, so the sum starts with one period for each of
    // them before the groups add theirs.
    int periods = int(planted.meetingPeriods.size());
    for (TGroupTD* group : GroupTDList->Records()) {
      // The first class group stands for the whole group; adding up the others of an MRCG would
      // count the same periods again.
      TClassGroupTD* cg = group->GetListClassGroups().first();
      EXPECT_EQ(group->_ListPeriodsAllocated.Count(), cg->GetPeriods()) << cg->RollClassCodeAndBlock().toStdString();
      periods += cg->GetPeriods();
      for (TClassTD* x : cg->ListClasses()) EXPECT_NE(x->GetTeacher(), nullptr);
    }
    EXPECT_EQ(periods, planted.groupPeriods);
    EXPECT_EQ(MRCGList()->Count(), c.shape.mrcgs);
    // An MRCG leaves one group fewer than there are class groups, as its class groups share a
    // group.
    EXPECT_EQ(GroupTDList->Count(), ClassGroupList()->Count() - c.shape.mrcgs);
    EXPECT_EQ(int(planted.meetingPeriods.size()), c.shape.meetings);
    int doubles = 0;
    for (TClassGroupTD* cg : ClassGroupList()->Records()) doubles += cg->GetDoubles();
    EXPECT_EQ(doubles, c.shape.rollClasses * c.shape.doubleBlocks * c.shape.doublesEach);
    school_builder::ClearAllocations();
    AllocationsAsCells();
    EXPECT_EQ(allocation_checking::PeriodsPlaced(), 0);
    // The next shape needs an empty model. The SetUp after the last shape leaves a model for the
    // test framework's own TearDown.
    TearDown();
    SetUp();
  }
}

TEST_F(PlantedSchool, TheSameShapeGivesTheSameSchool) {
  school_builder::TSchoolShape shape{5, 6, 8, 6, 20, 12, 2, 2, 2, 4, 6, 2, false};
  const school_builder::TPlantedSchool first = school_builder::MakePlantedSchool(shape);
  QStringList teachers;
  // Code and teacher are joined in list order, so a change in the order of the class groups fails
  // the comparison as well as a change of teacher.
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

// The staffing records on a kept timetable: the first classes lose their teachers and take their block's
// faculty, the rest are untouched; every teacher is in two faculties with a limit in the second for every
// third; the duties have sessions of their own, round the periods before and then after them.
TEST_F(PlantedSchool, AStaffingSchoolTagsTheFirstClassesKeepsTheTimetableAndAddsFacultiesAndDuties) {
  school_builder::TSchoolShape shape{5, 6, 6, 5, 12, 8, 0, 1, 2, 0, 0, 0, true};
  shape.faculties = 3;
  shape.facultyClasses = 20;
  shape.yardDuties = 33;
  shape.teacherLoad = 1600;
  auto teachers = [] {
    QStringList codes;
    for (TClassGroupTD* cg : ClassGroupList()->Records())
      codes << TBaseName::CodeOf(cg->GetListClasses()->Items(0)->GetTeacher());
    return codes;
  };
  // The plain school comes first to learn which teacher each class would have. Both schools come
  // from the same shape, so entry n of the two lists is the same class group.
  school_builder::MakePlantedSchool(shape);
  const QStringList plain = teachers();
  TearDown();
  SetUp();
  const school_builder::TPlantedSchool planted = school_builder::MakeStaffingSchool(shape);
  const QStringList staffing = teachers();

  int n = 0;
  for (TClassGroupTD* cg : ClassGroupList()->Records()) {
    TClassTD* c = cg->GetListClasses()->Items(0);
    SCOPED_TRACE(cg->RollClassCodeAndBlock().toStdString());
    if (n < 20) {
      EXPECT_NE(plain[n], "");  // a planted teacher taken away
      EXPECT_EQ(staffing[n], "");
      ASSERT_TRUE(c->GetFaculty());
      // Faculties go round by block: block 4 takes faculty 4 % 3 = 1.
      EXPECT_EQ(c->GetFaculty(), FacultyList()->Item(cg->GetBlockNo() % 3));
      EXPECT_EQ(c->GetClassName()->GetFaculty(), c->GetFaculty());
    } else {
      EXPECT_EQ(staffing[n], plain[n]);
      EXPECT_FALSE(c->GetFaculty());
    }
    ++n;
  }
  // Taking teachers away must not cost a period, so the groups' allocations still add up to the
  // planted number.
  int allocated = 0;
  for (TGroupTD* group : GroupTDList->Records()) allocated += group->_ListPeriodsAllocated.Count();
  EXPECT_EQ(allocated, planted.groupPeriods);

  ASSERT_EQ(FacultyList()->Count(), 3);
  for (int t = 0; t < TeacherList()->Count(); ++t) {
    TTeacherTD* teacher = TeacherList()->Item(t);
    EXPECT_EQ(teacher->GetLoadProposed(), 1600);
    EXPECT_EQ(teacher->GetLoadMaxYD(), shape.yardDutyMax);
    // Teacher 5 is in faculties 5 % 3 = 2 and 6 % 3 = 0, and as 5 % 3 is 2 has a limit of 800 in
    // faculty 0; teacher 4 is in 1 and 2 without one.
    for (int f = 0; f < 3; ++f)
      EXPECT_EQ(FacultyList()->Item(f)->ContainsTeacher(teacher), f == t % 3 || f == (t + 1) % 3) << t << " " << f;
    EXPECT_EQ(FacultyList()->Item(t % 3)->TeacherLoadMax(teacher), 0);
    EXPECT_EQ(FacultyList()->Item((t + 1) % 3)->TeacherLoadMax(teacher), t % 3 == 2 ? 800 : 0);
  }

  ASSERT_EQ(YardDutyList()->Count(), 33);
  for (int k = 0; k < 33; ++k) {
    const TYardDutyTD* duty = YardDutyList()->Items(k);
    EXPECT_FALSE(duty->GetTeacher());
    EXPECT_EQ(duty->GetLoad(), 30);
    // Duties 0 to 29 stand before periods 0 to 29; duty 31 comes round to period 1 again and
    // stands after it.
    EXPECT_EQ(duty->GetYardDutySession()->GetPeriod(), PeriodList()->Item(k % 30));
    EXPECT_EQ(duty->GetYardDutySession()->GetPrecedes(), k < 30);
  }
}

}  // namespace
