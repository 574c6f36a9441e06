#include <gtest/gtest.h>

#include "testing/scripted_responder.h"
#include "testing/timetable_school_builder.h"
#include "timetable/allocation/allocation_checker_test.h"
#include "timetable/allocation/second_generation_fixture_test.h"
#include "timetable/allocation/second_generation_run.h"

namespace {

using namespace SecondGeneration;

using SecondGenerationLoop = TSecondGenerationTest;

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
    AcceptMessages();
    const school_builder::TPlantedSchool planted = school_builder::MakePlantedSchool(c.shape);
    Prepare(false);
    AutoStartV91();
    EXPECT_EQ(SumPeriodsLeft, 0);
    EXPECT_EQ(Responder().LastText(), "Auto Allocate is complete: every group and meeting period is allocated.");
    EXPECT_EQ(allocation_checking::PeriodsPlaced(), planted.groupPeriods);
    EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
    EXPECT_EQ(Statistics.countMismatches, 0);
    Responder().Reset();
    Restart();
  }
}

}  // namespace
