// The end-of-run take-back of both engines on one small school whose cells break every rule it holds
// to: a teacher held twice, a day of a group beyond its spread, a lone half of a double, each checked
// by the checker written apart from the engines. Both engines must take back the same allocations and
// keep the one placed before the run.
#include <gtest/gtest.h>

#include "timetable/allocation/allocation_checker_test.h"
#include "timetable/allocation/run_outcome.h"
#include "timetable/allocation/second_generation_close.h"
#include "timetable/allocation/second_generation_fixture_test.h"
#include "timetable/allocation/second_generation_steps.h"
#include "timetable/model/period_td.h"

namespace {

// 5 days of 6 periods, a double may end at periods 2 to 6 of a day.
//   A: 6 periods with one double (a single a day besides), teacher T1.
//   B: 3 periods, teacher T2.    C: 2 periods, teacher T1.    D: 4 periods, two doubles, teacher T4.
//   STAFF: a meeting of T2 and T3.
struct TSchool {
  int A, B, C, D, staff;
};

// The school on either engine's fixture.
template <class TBase>
class TBrokenAllocations : public TBase {
protected:
  TSchool MakeSchool() {
    this->MakeCycle(5, 6);
    for (int d = 1; d <= 5; ++d)
      for (int p = 1; p <= 6; ++p) this->Period(d, p)->SetDoubles(p > 1);
    TClassGroupTD* a = this->Block("R1", 1, 6, "T1", "M1");
    a->fDoubles = 1;
    TClassGroupTD* b = this->Block("R1", 2, 3, "T2", "M2");
    TClassGroupTD* c = this->Block("R2", 1, 2, "T1", "M3");
    TClassGroupTD* d = this->Block("R3", 1, 4, "T4", "M4");
    d->fDoubles = 2;
    TMeetingTD* staff = this->Meeting("STAFF", {"T2", "T3"});
    this->MakeGroups();
    return {this->G(a), this->G(b), this->G(c), this->G(d), this->G(staff)};
  }
};

int Pd(int day, int period) { return (day - 1) * 6 + period; }

// B's fixed allocation first; then what the run made: A on day 1 twice (no double) and a double on
// day 2, C with A's teacher in A's period, STAFF with B's teacher in B's fixed period, D's double on
// day 1 and half a double on day 2.
template <class F>
void Plant(const TSchool& s, F place, Array2DByte& before) {
  place(s.B, Pd(1, 1));
  before = PossibleAA;
  for (int p : {Pd(1, 2), Pd(1, 4), Pd(2, 2), Pd(2, 3), Pd(3, 2), Pd(4, 2)}) place(s.A, p);
  place(s.C, Pd(3, 2));
  place(s.staff, Pd(1, 1));
  for (int p : {Pd(1, 5), Pd(1, 6), Pd(2, 5)}) place(s.D, p);
}

void ExpectTakenBack(const TSchool& s, int taken) {
  EXPECT_EQ(allocation_checking::Violations(), QStringList());
  EXPECT_TRUE(allocation_checking::Allocated(s.B, Pd(1, 1))) << "the allocation placed before the run stays";
  // One of A's two periods of day 1 (the later), C, STAFF and D's half double.
  EXPECT_EQ(taken, 4);
  EXPECT_TRUE(allocation_checking::Allocated(s.A, Pd(1, 2)));
  EXPECT_FALSE(allocation_checking::Allocated(s.A, Pd(1, 4)));
  EXPECT_TRUE(allocation_checking::Allocated(s.A, Pd(3, 2))) << "the earlier row keeps the teacher";
  EXPECT_FALSE(allocation_checking::Allocated(s.C, Pd(3, 2)));
  EXPECT_FALSE(allocation_checking::Allocated(s.staff, Pd(1, 1)));
  EXPECT_FALSE(allocation_checking::Allocated(s.D, Pd(2, 5)));
  EXPECT_EQ(allocation_checking::PeriodsPlaced(), 1 + 5 + 2);
}

using BrokenAllocationsFirstGeneration = TBrokenAllocations<TFeasibilityTest>;

TEST_F(BrokenAllocationsFirstGeneration, TheRunsAllocationsThatBreakARuleAreTakenBack) {
  const TSchool s = MakeSchool();
  ASSERT_TRUE(engine_testing::PrepareEngineRun());
  Array2DByte before;
  Plant(s, [](int g, int p) { At(PossibleAA, g, p) = 2; }, before);
  ASSERT_EQ(allocation_checking::Violations().size(), 4) << allocation_checking::Violations().join(" | ").toStdString();
  ExpectTakenBack(s, FirstGeneration::TakeBackBrokenRules(before));
}

using BrokenAllocationsSecondGeneration = TBrokenAllocations<TSecondGenerationTest>;

TEST_F(BrokenAllocationsSecondGeneration, TheRunsAllocationsThatBreakARuleAreTakenBack) {
  const TSchool s = MakeSchool();
  Start();
  Array2DByte before;
  Plant(s,
        [](int g, int p) {
          if (At(PossibleAA, g, p) != 1) {
            At(PossibleAA, g, p) = 1;
            SecondGeneration::CellHeld();
          }
          FeasibilityValue = 0;
          SecondGeneration::AllocateGroup(putA, 24, p, g);
        },
        before);
  ASSERT_EQ(allocation_checking::Violations().size(), 4) << allocation_checking::Violations().join(" | ").toStdString();
  ExpectTakenBack(s, SecondGeneration::TakeBackBrokenRules(before, nullptr));
}

}  // namespace
