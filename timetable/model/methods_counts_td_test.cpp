/*
 * Checks the counting functions against small timetables whose totals can be worked out by hand.
 * Each test builds its days, class groups, classes or students through the fixture's helpers, then
 * compares the counts with literal numbers. The order of the set-up matters: class groups get
 * their groups from MakeGroups, so allocations to a group come after that call.
 */
#include "core/student_set.h"
#include "timetable/model/band_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

using Counts = TModelTest;

// The cases separate an odd total over an even number of days, where the answer is what the first
// half of the days holds, from the rest, where it is half the total rounded down: 24 gives 12, and
// 25 over five days gives 12.
TEST_F(Counts, HalfWayPeriod) {
  const struct {
    QList<int> periodsPerDay;
    int expected;
  } cases[] = {
      {{3, 3, 3, 2, 2, 2, 2, 2, 3, 3}, 13},  // 25 periods, the first five days hold 13
      {{3, 2, 3, 2, 2, 3, 2, 3, 3, 2}, 12},  // 25 periods, the first five days hold 12
      {{3, 3, 2, 2, 2, 2, 2, 3, 3, 2}, 12},  // 24 periods: even
      {{5, 5, 5, 5, 5}, 12},                 // 25 periods over an odd number of days
      {{}, 0},
  };
  for (const auto& test : cases) {
    // The framework has already set the fixture up, so each case tears that down first. Without
    // this the days of one case would be added to those of the next.
    TearDown();
    SetUp();
    for (int periods : test.periodsPerDay) MakeCycle(1, periods);
    EXPECT_EQ(NoPeriodsHalfWay(), test.expected) << test.periodsPerDay.size() << " days";
  }
}

TEST_F(Counts, DaysAndTheirTimeline) {
  // The calls append: one day of 6 periods, then two of 7. The maximum is therefore 7, and index 1
  // is the first day that has it.
  MakeCycle(1, 6);
  MakeCycle(2, 7);
  EXPECT_EQ(MaxNoPeriodInDay(), 7);
  EXPECT_EQ(DayMaxPeriods(), DayList()->Item(1));
  TDayTD* day1 = DayList()->Item(0);
  EXPECT_EQ(NoPeriodsInDay(day1), 6);
  auto* area = new TYardDutyAreaTD("Oval", "O", "", 1, 1);
  YardDutyAreaTDList->Add(area);
  TTeacherTD* t = Teacher("T");
  // Makes a session with one duty in it. The session's fourth argument is read before the session
  // is added, so successive calls pass 1, 2 and 3.
  auto duty = [&](TPeriodTD* period, bool before, int number, TTeacherTD* teacher) {
    auto* session = new TYardDutySessionTD(period, before, quint8(number), YardDutySessionTDList->Count() + 1, "", "", "");
    YardDutySessionTDList->Add(session);
    auto* d = new TYardDutyTD(session, area, 30, "");
    YardDutyTDList->Add(d);
    d->fTeacher = teacher;
    return session;
  };
  TYardDutySessionTD* open = duty(Period(1, 1), true, 1, nullptr);
  duty(Period(1, 3), false, 1, t);
  duty(Period(2, 2), false, 1, nullptr);
  // Day 1 has 6 periods and 2 sessions, day 2 has 7 periods and 1 session, so both come to 8.
  EXPECT_EQ(NoPeriodsOrYardDutySessionsInDay(day1), 8);
  EXPECT_EQ(NoPeriodsOrYardDutySessionsInDay(DayList()->Item(1)), 8);
  // The duties without a teacher are one on day 1 and one on day 2. The third day has no duty at
  // all.
  EXPECT_EQ(NoYardDutiesToBeAllocated(), 2);
  EXPECT_EQ(NoYardDutiesToBeAllocatedInDay(day1), 1);
  EXPECT_EQ(NoYardDutiesToBeAllocatedInDay(DayList()->Item(2)), 0);
  EXPECT_EQ(NoYardDutiesToBeAllocatedFromYardDutySession(open), 1);
  EXPECT_EQ(NoYardDutiesToBeAllocatedFromYardDutySession(nullptr), 0);
}

TEST_F(Counts, LessonsAndTeachersAtAPeriod) {
  MakeCycle(1, 2);
  TTeacherTD* a = Teacher("A");
  TTeacherTD* b = Teacher("B");
  TClassGroupTD* cg = ClassGroup(RollClass("7A"), 1, 2);
  TClassNameTD* mat = ClassName("MAT");
  TClassTD* first = Class(cg, mat, a);
  TClassTD* second = Class(cg, ClassName("ENG"), b);
  MakeGroups();
  TPeriodTD* p = Period(1, 1);
  // The group pointer exists only once MakeGroups has run, so this line can't move above it.
  cg->fGroup->AllocatePeriod(p, true);
  second->ListClassNameEditsAdd(p, ClssNmBlank, "");
  EXPECT_EQ(NoPeriodsAllocatedFromPeriodAndTeacherList(p, {a, b}), 1);  // b's lesson is blanked
  EXPECT_EQ(NoPeriodsAllocatedFromPeriodAndTeacherList(Period(1, 2), {a, b}), 0);
  EXPECT_EQ(NoPeriodsAllocatedFromPeriodAndClassNameTList(p, {mat}), 1);
  // The edit turned the second class's name into the blank one at this period, so each of the two
  // names matches one class.
  EXPECT_EQ(NoPeriodsAllocatedFromPeriodAndClassNameTList(p, {mat, ClssNmBlank}), 2);
  // From here b stands in for a at this period, which leaves a without a lesson there.
  first->ListClassTeacherEditsAdd(p, b, "");
  EXPECT_EQ(NoPeriodsAllocatedFromPeriodAndTeacherList(p, {a}), 0);

  a->ListPeriodsUnavailableAdd(p, "", true);
  // The single record of a is met twice because a is listed twice, and b has none.
  EXPECT_EQ(NoTeachersUnavailableInList(p, {a, b, a}), 2);  // each entry counts
  a->SetPeriodsOff(true);
  b->SetConsecutivePeriods(true);
  Teacher("C")->SetConsecutivePeriods(true);
  EXPECT_EQ(NoTeachersPeriodsOFF(), 1);
  EXPECT_EQ(NoTeachersConsecutivePeriods(), 2);
}

TEST_F(Counts, ClassesAndRollClasses) {
  TRollClassTD* r7a = RollClass("7A");
  TRollClassTD* r7b = RollClass("7B");
  TClassGroupTD* a1 = ClassGroup(r7a, 1, 4);
  TClassGroupTD* a2 = ClassGroup(r7a, 2, 3);
  TClassGroupTD* b1 = ClassGroup(r7b, 1, 5);
  TClassTD* c1 = Class(a1, ClassName("MAT"));
  TClassTD* c2 = Class(a2, ClassNameList()->ItemFromCode("MAT"));
  TClassTD* c3 = Class(a2, ClassName("ENG"));
  Class(b1, ClassNameList()->ItemFromCode("MAT"));
  MakeGroups();
  // Roll class 7A has 4 + 3 = 7 periods in two blocks, against 5 periods in one block for 7B.
  EXPECT_EQ(MaxNoPeriodsInRollClasses(), 7);
  EXPECT_EQ(MaxNoBlocksInRollClasses(), 2);
  EXPECT_EQ(MaxNoPeriodsInRollClassesInGroup(b1->fGroup), 5);
  EXPECT_EQ(NoClassRows(), 3);
  c1->SetTypeOf("S");
  c2->SetTypeOf("S");
  c3->SetTypeOf("S");  // another class name: not a like class
  // Only the two MAT classes of type S count. The MAT class of 7B was not given that type.
  EXPECT_EQ(NoClassesSType(c1), 2);
}

TEST_F(Counts, StudentsOfBandSets) {
  TRollClassTD* r7a = RollClass("7A");
  TClassGroupTD* block1 = ClassGroup(r7a, 1, 1);
  TClassGroupTD* block2 = ClassGroup(r7a, 2, 1);
  TClassGroupTD* other = ClassGroup(RollClass("7B"), 1, 1);
  auto* band = new TBandTD("1", "", 1);
  BandList()->Add(band);
  auto* set = new TBandSetTD(band, 1);
  band->_ListBandSets.Add(set);
  for (TClassGroupTD* cg : {block1, block2}) set->_ListClassGroups.Add(cg);
  Student("Lee", "7A");
  Student("Kim", "7A");
  Student("Ray", "7B");
  // The code of this roll-class set merely begins with "7A", which shows that a partial match is
  // not enough.
  Student("Sue", "7AB");
  (void)other;
  EXPECT_EQ(NoStudentsInBandSetRollClass(set), 2);  // once each, though two class groups are of 7A
  EXPECT_EQ(NoStudentsInBandSetRollClass(nullptr), 0);
  // No student is given a class here, and membership of a band set runs through classes, not
  // through the roll class.
  EXPECT_EQ(NoStudentsInBandSet(set), 0);
}

}  // namespace
