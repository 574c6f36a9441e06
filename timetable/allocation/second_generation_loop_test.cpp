#include <gtest/gtest.h>

#include "testing/scripted_responder.h"
#include "testing/timetable_school_builder.h"
#include "timetable/allocation/allocation_checker_test.h"
#include "timetable/allocation/second_generation_fixture_test.h"
#include "timetable/allocation/second_generation_repair.h"
#include "timetable/allocation/second_generation_run.h"

namespace {

using namespace SecondGeneration;

class SecondGenerationLoop : public TSecondGenerationTest {
protected:
  // The designed search on a planted school places every period, the checker finds nothing wrong and
  // the counts stay in step.
  void ExpectTheSearchCompletes(const school_builder::TSchoolShape& AShape) {
    AcceptMessages();
    const school_builder::TPlantedSchool planted = school_builder::MakePlantedSchool(AShape);
    Prepare(false);
    Press(AllocationRun::TMode::OneRun);
    EXPECT_EQ(State().SumPeriodsLeft, 0);
    EXPECT_EQ(Responder().LastText(), "Auto Allocate is complete: every group and meeting period is allocated.");
    EXPECT_EQ(allocation_checking::PeriodsPlaced(), planted.groupPeriods);
    EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
    EXPECT_EQ(State().Statistics.countMismatches, 0);
    Responder().Reset();
    Restart();
  }
};

// Planted schools of an 11-day cycle whose analysis forces moves together that would each fill one
// group's half of the cycle: the designed search places every period with no half over its limit, so
// that nothing is taken back at the end, and the checker finds nothing.
TEST_F(SecondGenerationLoop, MovesForcedTogetherKeepEachGroupWithinItsHalfCycleLimit) {
  const struct {
    const char* name;
    school_builder::TSchoolShape shape;
  } cases[] = {
      {"two roll classes", {11, 3, 2, 4, 8, 8, 0, 2, 3, 0, 0, 0}},
      {"three roll classes", {11, 3, 3, 4, 12, 12, 0, 2, 3, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectTheSearchCompletes(c.shape);
  }
}

// A planted school of a ten-day cycle (teachers and rooms shared, some periods unavailable) where the
// search fills groups' halves and the analysis then finds the state infeasible: moving a period out of
// a full half, trading with the row in its way, lets the designed search place more than the repair
// without those moves, and what it places breaks no rule.
TEST_F(SecondGenerationLoop, MovingAPeriodOutOfAFullHalfLetsTheSearchPlaceMore) {
  const school_builder::TSchoolShape shape{10, 5, 3, 4, 8, 10, 0, 2, 2, 0, 6, 0};
  int left[2] = {};
  for (const bool moves : {false, true}) {
    SCOPED_TRACE(moves ? "with the moves" : "without them");
    HalfCycleMoves = moves;
    AcceptMessages();
    school_builder::MakePlantedSchool(shape);
    Prepare(false);
    Press(AllocationRun::TMode::OneRun);
    left[moves] = State().SumPeriodsLeft;
    EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
    EXPECT_EQ(State().Statistics.countMismatches, 0);
    Responder().Reset();
    Restart();
  }
  HalfCycleMoves = true;
  EXPECT_LT(left[true], left[false]);
}

}  // namespace
