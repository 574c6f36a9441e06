// The analysis tables and the allocation codes over the sample school, as a display sets them up.
#include <gtest/gtest.h>

#include <tuple>

#include "files/xml/timetable/sample_task_fixture_test.h"
#include "timetable/analysis/allocation_codes.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"

namespace {

using SampleAnalysis = TSampleTaskTest;

bool SetUpForCodes() {
  if (!AnalysisTablesSetUp(false, false)) return false;
  AllocationsSetup();
  return true;
}

// The clash letters ("X", "B", "T", "C") the codes of the resource show at its allocations, as
// "block:column:letter". (A free cell shows where the block would clash if it were placed there.)
QString ClashLetters(AllocateType type, int no, bool old) {
  QStringList found;
  const int blocks = FindBlcksForRCRmOrTchr(type, no);
  const bool built = old ? SetUpAllocationDisplayOld(type, 1, blocks, no, false)
                         : SetUpAllocationDisplay(type, 1, blocks, no, false, false);
  if (!built) return "not built";
  for (int b = 1; b <= blocks; ++b)
    for (int c = 1; c <= NoPeriodsTD(); ++c) {
      const int g = FindGrpfromRCRmOrTchr(type, no, b);
      const int cell = TheCells.PossibleMA.at(std::size_t(g)).at(std::size_t(c));
      if (cell != 2 && cell != 3) continue;
      const QChar letter = ListPeriodStatusCode(type, no, g, b, c, false);
      if (QStringLiteral("XBTC").contains(letter)) found << QStringLiteral("%1:%2:%3").arg(b).arg(c).arg(letter);
    }
  return found.join(' ');
}

TEST_F(SampleAnalysis, TheSetUpGivesTheTablesOfTheSampleSchool) {
  ASSERT_TRUE(SetUpForCodes());
  ASSERT_EQ(NoGroupsTD(), 17);
  ASSERT_EQ(NoMeetingsTD(), 1);
  EXPECT_EQ(TheSchool.PeriodsForGrp.at(18), 1);  // the meeting
  EXPECT_EQ(TheCells.PeriodsRemForGrp.at(18), 0);
  for (int g = 1; g <= 17; ++g) {
    EXPECT_EQ(TheSchool.PeriodsForGrp.at(std::size_t(g)), 5) << g;
    EXPECT_EQ(TheCells.PeriodsRemForGrp.at(std::size_t(g)), 0) << g;
  }
  for (int d = 1; d <= 5; ++d) EXPECT_EQ(TheSchool.PeriodsOnDay.at(std::size_t(d)), 6 * d);
  for (TRollClassTD* rc : RollClassTDList->Records()) EXPECT_EQ(GroupNoFromRC.at(std::size_t(rc->GetOrderNo())).at(0), 3);
  // The MRCG's two blocks, in the last two roll classes, are one group: the first of the list.
  ASSERT_EQ(MRCGTDList->Count(), 1);
  EXPECT_EQ(GroupTDObj(1)->GetMRCG(), MRCGTDList->FirstItem());
  EXPECT_EQ(GroupNoFromRC.at(5).at(3), 1);
  EXPECT_EQ(GroupNoFromRC.at(6).at(3), 1);
  // Each of the meeting's three teachers lists it last.
  for (int t = 1; t <= 3; ++t) {
    const Array1DInteger& row = TheSchool.GroupNoFromTchr.at(std::size_t(t));
    EXPECT_EQ(row.at(std::size_t(row.at(0))), 18) << t;
  }
}

TEST_F(SampleAnalysis, TwoSetUpsOfTheSameFileGiveTheSameTables) {
  ASSERT_TRUE(SetUpForCodes());
  const auto tables = std::make_tuple(GroupNoFromRC, TheSchool.GroupNoFromTchr, TheSchool.GroupNoFromRm, ArrayGroupClash,
                                      TheSchool.GroupMaxPeriodsPerDay, TheSchool.ColorMaxPeriodsPerDay, TheCells.PossibleMA, TheSchool.PeriodsForGrp);
  ASSERT_TRUE(Open());
  ASSERT_TRUE(SetUpForCodes());
  EXPECT_TRUE(tables == std::make_tuple(GroupNoFromRC, TheSchool.GroupNoFromTchr, TheSchool.GroupNoFromRm, ArrayGroupClash,
                                        TheSchool.GroupMaxPeriodsPerDay, TheSchool.ColorMaxPeriodsPerDay, TheCells.PossibleMA, TheSchool.PeriodsForGrp));
}

TEST_F(SampleAnalysis, NoRollClassOrTeacherShowsAClashUnderEitherRuleSet) {
  ASSERT_TRUE(SetUpForCodes());
  for (bool old : {false, true}) {
    for (TRollClassTD* rc : RollClassTDList->Records())
      EXPECT_EQ(ClashLetters(rClassA, rc->GetOrderNo(), old), "") << rc->GetCode().toStdString() << old;
    for (TTeacherTD* t : TeacherTDList->Records())
      EXPECT_EQ(ClashLetters(teacherA, t->GetOrderNo(), old), "") << t->GetCode().toStdString() << old;
  }
}

TEST_F(SampleAnalysis, ATeacherInTwoPlacesShowsTheClashAtThatPeriod) {
  // T1's first two groups: the first one is given a period of the second as well.
  ASSERT_TRUE(SetUpForCodes());
  const int g1 = FindGrpfromRCRmOrTchr(teacherA, 1, 1), g2 = FindGrpfromRCRmOrTchr(teacherA, 1, 2);
  TGroupTD* first = GroupTDObj(g1);
  TPeriodTD* period = nullptr;
  for (TPeriodAllocatedTD* a : GroupTDObj(g2)->_ListPeriodsAllocated)
    if (!first->IfPeriodAllocated(a->GetPeriod())) {
      period = a->GetPeriod();
      break;
    }
  ASSERT_TRUE(period);
  first->AllocatePeriod(period, true);
  ASSERT_TRUE(SetUpForCodes());
  const QString expected = QStringLiteral("1:%1:").arg(period->GetOrderNo());
  for (bool old : {false, true}) {
    const QString letters = ClashLetters(teacherA, 1, old);
    EXPECT_TRUE((" " + letters).contains(" " + expected)) << letters.toStdString();
  }
}

}  // namespace
