#include <gtest/gtest.h>

#include "timetable/analysis/feasibility_frame.h"
#include "timetable/analysis/feasibility_test_school.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// Two days of four periods. T1 teaches 9A block 1, placed at periods 1 and 2, and 8A block 1, which has
// four periods and is examined with a must-allocate at period 3: T1 is busy in periods 1 to 3 of day 1.
// T1 also teaches 8A block 2, of a lighter load, and has periods off: six full-load periods leave a
// period off each day.
class TimesOff : public TFeasibilityTest {
public:
  void SetUp() override {
    TFeasibilityTest::SetUp();
    MakeCycle(2, 4);
    a = Block("8A", 1, 4, "T1", "R1");
    b = Block("9A", 1, 2, "T1", "R2");
    c = Block("8A", 2, 2, "T1", "R3");
    c->SetLoad(50);
    T("T1")->SetPeriodsOff(true);
    Position();
  }
  void Position() {
    Prepare();
    Place(b, 1);
    Place(b, 2);
  }
  int DailyBound() { return TheSchool.RemainMaxTeachDay.at(std::size_t(T("T1")->GetOrderNo())).at(0); }
  std::unique_ptr<TFeasibilityPass> Frame(bool mustAllocate) {
    auto frame = std::make_unique<TFeasibilityPass>(std::uint8_t(1), NoPeriodsHalfWay());
    frame->fTeachersOf.Clear();
    for (int g = 0; g < NoGroupsTD() + NoMeetingsTD() + 2; ++g, frame->fTeachersOf.EndRow())
      if (g >= 1 && g <= NoGroupsTD())
        for (TTeacherTD* t : GroupTDList->Item(g - 1)->GetListTeachers())
          frame->fTeachersOf.Add(t->GetOrderNo());
    frame->GetTeachPeriodAndCommonDoubles();
    frame->TheType = RClassDayA;
    frame->initialiseData(MoreThanNoDegrees);
    frame->TheNo = RC("8A")->GetOrderNo();
    frame->LotActNo = TheCells.RCLotAct.at(std::size_t(frame->TheNo));
    frame->TimesThru = 1;
    frame->prepareData();
    frame->MustAllocateDay = Array2DIntegerInitialise(std::move(frame->MustAllocateDay));
    frame->CountItUp(frame->TheNo, frame->LotActNo);
    if (mustAllocate) frame->registerMustAllocate(frame->TheNo, 2, 1, 3, G(a), 1);
    return frame;
  }
  TClassGroupTD *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(TimesOff, AFullTeacherDayOrALongRunClosesTheLastOpenPeriod) {
  struct TCase {
    const char* what;
    int off, consecutive;
    bool closes;
  };
  const TCase cases[] = {
      {"one period off: the day is full", 1, 0, true},
      {"no limits", 0, 0, false},
      {"three in a row at most: period 4 would be the fourth", 0, 3, true},
      {"a setting of 2 is no limit", 0, 2, false},
      {"four in a row at most", 0, 4, true},
      {"a run longer than the day", 0, 5, false},
  };
  ASSERT_EQ(DailyBound(), 6) << "the preparation gives T1 its daily bounds";
  for (const TCase& c : cases) {
    MiscTD->SetPeriodsTeacherOff(c.off);
    MiscTD->SetConsecutivePeriods(c.consecutive);
    auto frame = Frame(true);
    ASSERT_EQ(frame->Mtrx.at(1).at(4), 1) << c.what;
    const int before = frame->CountCol.at(4);
    EXPECT_EQ(frame->TeacherTimesOff(frame->TheNo), c.closes) << c.what;
    EXPECT_EQ(frame->Mtrx.at(1).at(4), c.closes ? 0 : 1) << c.what;
    EXPECT_EQ(frame->CountCol.at(4), before - (c.closes ? 1 : 0)) << c.what;
    EXPECT_EQ(frame->Mtrx.at(1).at(3), 2) << c.what;
    for (int p = 5; p <= 8; ++p) EXPECT_EQ(frame->Mtrx.at(1).at(std::size_t(p)), 1) << c.what << " day 2 is untouched";
  }
}

// At full load block 2 gives T1 eight full-load periods in eight: no period off each day is possible,
// the bounds do not apply, and the day-off rule passes T1 over.
TEST_F(TimesOff, ATeacherWithoutDailyBoundsIsPassedOver) {
  c->SetLoad(100);
  Position();
  ASSERT_EQ(DailyBound(), -1);
  MiscTD->SetPeriodsTeacherOff(1);
  MiscTD->SetConsecutivePeriods(3);
  auto frame = Frame(true);
  EXPECT_FALSE(frame->TeacherTimesOff(frame->TheNo));
  EXPECT_EQ(frame->Mtrx.at(1).at(4), 1);
}

TEST_F(TimesOff, NothingHappensWithoutAMustAllocate) {
  MiscTD->SetPeriodsTeacherOff(1);
  MiscTD->SetConsecutivePeriods(3);
  auto frame = Frame(false);
  EXPECT_FALSE(frame->TeacherTimesOff(frame->TheNo));
  for (int p = 3; p <= 8; ++p) EXPECT_EQ(frame->Mtrx.at(1).at(std::size_t(p)), 1) << p;
}

// Under the 9.1 rules a full day closes the teacher's other blocks on it, not the must-allocated one.
TEST_F(TimesOff, UnderTheNewRulesTheTeachersOtherBlocksLoseTheDay) {
  NinePointOneTD = true;
  MiscTD->SetPeriodsTeacherOff(1);
  MiscTD->SetConsecutivePeriods(0);
  auto frame = Frame(true);
  ASSERT_EQ(frame->Mtrx.at(2).at(4), 1);
  EXPECT_TRUE(frame->TeacherTimesOff(frame->TheNo));
  EXPECT_EQ(frame->Mtrx.at(2).at(4), 0);
  EXPECT_EQ(frame->Mtrx.at(1).at(4), 1) << "the must-allocated block keeps its cells";
  for (int p = 5; p <= 8; ++p) EXPECT_EQ(frame->Mtrx.at(2).at(std::size_t(p)), 1) << p;
}

}  // namespace
