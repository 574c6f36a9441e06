#include <gtest/gtest.h>

#include <QScopeGuard>

#include "testing/scripted_responder.h"
#include "timetable/analysis/analysis_test_school.h"
#include "timetable/analysis/colour_groups.h"
#include "timetable/analysis/group_clash_array.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/spread_control.h"
#include "timetable/analysis/top_roll_class_bounds.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/lookahead/match_values.h"
#include "timetable/lookahead/matrix_roll_classes_td.h"
#include "timetable/model/methods_lookups_td.h"

namespace {

using AnalysisTables = TAnalysisSchoolTest;

Array1DInteger Row(const Array2DInteger& table, int row, int count) {
  const Array1DInteger& r = table.at(std::size_t(row));
  return Array1DInteger(r.begin(), r.begin() + count + 1);
}

TEST_F(AnalysisTables, GroupTablesNumberTheBlocksOfEveryResource) {
  Allocate(a2, 1, 1);
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  ASSERT_EQ(NoGroupsTD(), 9);
  // The MRCG group comes first; the rest in roll class and block order.
  EXPECT_EQ((std::vector<int>{G(a1), G(a2), G(a3), G(b2), G(b3), G(e1), G(e2), G(f1), G(f2)}),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(G(b1), 1);
  EXPECT_EQ(Row(GroupNoFromRC, 1, 3), (Array1DInteger{3, 1, 2, 3}));
  EXPECT_EQ(Row(GroupNoFromRC, 2, 3), (Array1DInteger{3, 1, 4, 5}));
  EXPECT_EQ(Row(GroupNoFromRC, 4, 2), (Array1DInteger{2, 8, 9}));
  // T1 teaches 7A block 2, 7B block 2 and the meeting (group 10); T4 both MRCG classes, listed once as the
  // second class only shares it.
  EXPECT_EQ(Row(TheSchool.GroupNoFromTchr, 1, 3), (Array1DInteger{3, 2, 4, 10}));
  EXPECT_EQ(Row(TheSchool.GroupNoFromTchr, 2, 4), (Array1DInteger{4, 3, 6, 9, 10}));
  EXPECT_EQ(Row(TheSchool.GroupNoFromTchr, 4, 1), (Array1DInteger{1, 1}));
  EXPECT_EQ(Row(TheSchool.GroupNoFromRm, 1, 2), (Array1DInteger{2, 2, 6}));
  EXPECT_EQ(Row(TheSchool.GroupNoFromRm, 4, 1), (Array1DInteger{1, 9}));
  EXPECT_EQ(TheSchool.NoClassesInGrpWithTchrOrRoom.at(1), 1);
  EXPECT_EQ(TheSchool.NoClassesInGrpWithTchrOrRoom.at(10), 2);  // the meeting's teachers
  EXPECT_EQ(TheSchool.PeriodsForGrp.at(1), 4);
  EXPECT_EQ(TheSchool.PeriodsForGrp.at(2), 5);
  EXPECT_EQ(TheCells.PeriodsRemForGrp.at(2), 4);
  EXPECT_EQ(TheCells.PeriodsRemForGrp.at(3), 5);
  EXPECT_EQ(TheSchool.PeriodsForGrp.at(10), 1);
  EXPECT_EQ(TheCells.PeriodsRemForGrp.at(10), 1);
  // Band sets are numbered over all bands: band 1 holds sets 1-2, band 2 sets 3-4.
  EXPECT_EQ(Row(TheSchool.RCBandBlockNo, 1, 4), (Array1DInteger{0, 2, 3, 0, 0}));
  EXPECT_EQ(Row(TheSchool.RCBandBlockNo, 3, 4), (Array1DInteger{0, 0, 0, 1, 2}));
  EXPECT_EQ(Row(TheSchool.RCBandBlockNo, 4, 4), (Array1DInteger{0, 0, 0, 1, 2}));
  // Rebuilt, never updated: a second set-up gives the same tables.
  const TGroupClashTable clash = ArrayGroupClash;
  const Array2DInteger teachers = TheSchool.GroupNoFromTchr;
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  EXPECT_EQ(ArrayGroupClash, clash);
  EXPECT_EQ(TheSchool.GroupNoFromTchr, teachers);
}

TEST_F(AnalysisTables, AnAllocatedMeetingHasNoPeriodLeft) {
  MeetingTDList->FirstItem()->SetPeriod(Period(2, 1));
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  EXPECT_EQ(TheSchool.PeriodsForGrp.at(10), 1);
  EXPECT_EQ(TheCells.PeriodsRemForGrp.at(10), 0);
}

TEST_F(AnalysisTables, PeriodTablesFollowTheDaysAndFallBackToTheIdentityOrder) {
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  EXPECT_EQ(TheSchool.PeriodsOnDay, (Array1DInteger{0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 0}));
  EXPECT_EQ(TheSchool.PeriodDay.at(4), 2);
  EXPECT_EQ(TheSchool.PeriodLoad.at(4), 100);
  EXPECT_EQ(TheSchool.PeriodLoadMostUsedNo, 100);

  // A blocking order swaps periods 1 and 2; one index beyond the periods makes every period its own.
  Period(1, 1)->SetPeriodIndex(2);
  Period(1, 2)->SetPeriodIndex(1);
  GetPeriodValues();
  GetScaledPeriods(true);
  EXPECT_EQ(ScalePeriod.at(1), 2);
  EXPECT_EQ(ReverseScalePeriod.at(2), 1);
  GetScaledPeriods(false);
  EXPECT_EQ(ScalePeriod.at(1), 1);
  Period(2, 1)->SetPeriodIndex(31);
  GetPeriodValues();
  for (int k = 1; k <= 30; ++k) {
    EXPECT_EQ(ThePeriodIndex.at(std::size_t(k)), k);
    EXPECT_EQ(TheSchool.ReversePeriodIndex.at(std::size_t(k)), k);
  }
}

TEST_F(AnalysisTables, RoomUsageRecordsCountTheGroupsTheyCover) {
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  EXPECT_EQ(TheSchool.RURRoomLimit.at(1), 1);
  EXPECT_EQ(TheSchool.RURGroups.at(1).at(std::size_t(G(e1))), 1);
  EXPECT_EQ(TheSchool.RURGroups.at(1).at(std::size_t(G(f1))), 1);
  EXPECT_EQ(TheSchool.RURGroups.at(1).at(std::size_t(G(a2))), 0);
  EXPECT_FALSE(UpToThreeGroupsPassingRURLimit(G(e1), 0, 0));
  EXPECT_TRUE(UpToThreeGroupsPassingRURLimit(G(e1), G(f1), 0));
  EXPECT_FALSE(UpToThreeGroupsPassingRURLimit(G(e1), G(a2), G(a3)));
}

TEST_F(AnalysisTables, ColourGroupsAreTheBlocksOfOneRollClassSharingAColour) {
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  // 7A blocks 2 and 3 share colour 5; 7B's colour 5 is on one block only; 8A and 8B have one block of
  // each of colours 2 and 3.
  ASSERT_EQ(TheSchool.NoColorGroups, 1);
  EXPECT_EQ(TheSchool.ColorGroup.at(1), 2);
  EXPECT_EQ(TheSchool.ColorGroupNum.at(1), G(a2));
  EXPECT_EQ(TheSchool.ColorGroupNum.at(2), G(a3));
  EXPECT_EQ(TheSchool.ColorRollClass.at(1), 1);
  EXPECT_EQ(TheSchool.GroupColorNo.at(std::size_t(G(a2))), 1);
  EXPECT_EQ(TheSchool.GroupColorNo.at(std::size_t(G(b2))), 0);
  EXPECT_TRUE(TheSchool.ColourListNum.at(1));
  EXPECT_EQ(DaysReqd(1), 10);
  EXPECT_EQ(DailyPrdsReqd(1), 2);
  EXPECT_EQ(findColourNofromGroup(0), 0);
  EXPECT_EQ(findColourNofromGroup(10), 0);
  EXPECT_TRUE(findColorGroup(G(a3), 1));
  EXPECT_FALSE(findColorGroup(G(b2), 1));
}

TEST_F(AnalysisTables, TwoRollClassesWithTheSameMembersKeepOneColourGroupFirst) {
  a1->fColourNo = b1->fColourNo = 9;
  a2->fColourNo = 9;
  b2->fColourNo = 9;
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  // 7A: {MRCG, block 2} in colour 9, {block 3} alone in 5; 7B: {MRCG, block 2} in colour 9.
  ASSERT_EQ(TheSchool.NoColorGroups, 2);
  EXPECT_TRUE(TheSchool.ColourListNum.at(1));
  EXPECT_TRUE(TheSchool.ColourListNum.at(2));  // same count, different members
  EXPECT_TRUE(findColorGroup(1, 1));
  EXPECT_TRUE(findColorGroup(1, 2));  // the MRCG group is met in both roll classes
}

TEST_F(AnalysisTables, ThickLinesSeparateBlocksOfDifferentColoursAtLeastFourColumnsApart) {
  SetUpForCodes();
  // Roll class 7A by column: 4-5 block 2 (colour 5), 6 the MRCG (1), 7-8 block 3 (5), 9 the MRCG, 10 block 2.
  const std::pair<int, TClassGroupTD*> cells[] = {{4, a2}, {5, a2}, {6, a1}, {7, a3}, {8, a3}, {9, a1}, {10, a2}};
  for (const auto& [column, cg] : cells) TheCells.PossibleMA.at(std::size_t(G(cg))).at(std::size_t(column)) = 2;
  SetThickLinesForBlocks();
  std::vector<int> lines;
  for (int k = 0; k <= 31; ++k)
    if (BlockLineDrawAt(k)) lines.push_back(k);
  EXPECT_EQ(lines, (std::vector<int>{5, 9}));
}

TEST_F(AnalysisTables, ClashArrayRecordsWhyTwoGroupsCannotShareAPeriod) {
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  auto cell = [](int g1, int g2) { return ArrayGroupClash.at(std::size_t(g1)).at(std::size_t(g2)); };
  struct TCase {
    const char* why;
    int g1, g2, expected;
  };
  const TCase cases[] = {
      {"the same group", 2, 2, xDoesClash},
      {"blocks of one roll class", G(a2), G(a3), xDoesClash},
      {"one shared teacher (T1)", G(a2), G(b2), xTeacherClash},
      {"one shared room (R1)", G(a2), G(e1), xRoomClash},
      {"one shared teacher (T2)", G(a3), G(e1), xTeacherClash},
      {"sets 1 and 2 of band 1", G(a2), G(b3), xDoesClash},
      {"set 1 of band 1 in both roll classes", G(a2), 4, xTeacherClash},
      {"sets 3 and 4 of band 2", G(e1), G(f2), xDoesClash},
      {"set 3 in both roll classes of band 2", G(e1), G(f1), xdoesNotClash},
      {"different bands, nothing shared", G(a2), G(f2), xdoesNotClash},
      {"the meeting and a teacher of it", 10, G(a2), xTeacherClash},
      {"the meeting and a group of its other teacher", 10, G(f2), xTeacherClash},
      {"the MRCG and its roll classes' blocks", 1, G(b3), xDoesClash},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(cell(c.g1, c.g2), c.expected) << c.why;
    EXPECT_EQ(cell(c.g2, c.g1), c.expected) << c.why;
  }
}

TEST_F(AnalysisTables, AFacultyThatCannotStaffBothGroupsMakesThemClash) {
  TFacultyTD* faculty = Faculty("Science", "SCI");
  faculty->AddTeacher(fT[0]);
  for (TClassGroupTD* cg : {a2, f2}) cg->GetListClasses()->First()->fFaculty = faculty;
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  EXPECT_EQ(ArrayGroupClash.at(std::size_t(G(a2))).at(std::size_t(G(f2))), xdoesNotClash);
  SetUpArrayGroupClash(true);
  EXPECT_EQ(ArrayGroupClash.at(std::size_t(G(a2))).at(std::size_t(G(f2))), xDoesClash);
  EXPECT_EQ(ArrayGroupClash.at(std::size_t(G(a2))).at(std::size_t(G(b2))), xTeacherClash);
}

TEST_F(AnalysisTables, SpreadControlGivesEveryGroupAndColourItsDays) {
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  // 5 singles over 10 days; the meeting one day of one period.
  EXPECT_EQ(Row(TheSchool.GroupMaxPeriodsPerDay, G(a2), 3), (Array1DInteger{5, 5, 0, 0}));
  EXPECT_EQ(Row(TheSchool.GroupMaxPeriodsPerDay, 10, 1), (Array1DInteger{0, 1}));
  // The colour group of two 5-period groups: ten days of one period.
  EXPECT_EQ(Row(TheSchool.ColorMaxPeriodsPerDay, 1, 3), (Array1DInteger{10, 10, 0, 0}));
  EXPECT_EQ(TheCells.PeriodSpreadCheck.size(), 32u);
  // Nobody has periods off.
  EXPECT_EQ(TheSchool.RemainMaxTeachDay.at(1).at(0), -1);
}

TEST_F(AnalysisTables, SpreadControlSharesManyPeriodsOverTheFreeDays) {
  // Each distribution holds all the group's periods in the cycle's ten days.
  struct TCase {
    const char* why;
    int periods, doubles, triples;
    Array1DInteger row;
  } const cases[] = {
      {"23 singles: three days of 3, seven of 2", 23, 0, 0, {10, 0, 7, 3}},
      {"10 singles beside a double: the double's day and one of two singles, eight of 1", 12, 1, 0, {10, 8, 2, 0}},
      {"13 singles beside three doubles: the doubles' days and six of two singles, one of 1", 19, 3, 0, {10, 1, 9, 0}},
      {"20 singles beside a triple: the triple's day and two of three singles, seven of 2", 23, 0, 1, {10, 0, 7, 3}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.why);
    a2->fPeriods = c.periods;
    a2->fDoubles = c.doubles;
    a2->fTriples = c.triples;
    ASSERT_TRUE(AnalysisTablesSetUp(false, false));
    const Array1DInteger row = Row(TheSchool.GroupMaxPeriodsPerDay, G(a2), 3);
    EXPECT_EQ(row, c.row);
    int periods = 0;
    for (int n = 1; n < int(row.size()); ++n) periods += n * row[std::size_t(n)];
    EXPECT_GE(periods, c.periods);
  }
}

TEST_F(AnalysisTables, TeachersWithPeriodsOffGetDailyBounds) {
  fT[0]->fPeriodsOff = true;
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  // T1 teaches 10 full-load periods in 10 days of 3: at most 2 a day.
  EXPECT_EQ(TheSchool.RemainMinTeachDay.at(1).at(0), 10);
  EXPECT_EQ(TheSchool.RemainMaxTeachDay.at(1).at(1), 2);
  EXPECT_EQ(TheSchool.RemainMaxTeachDay.at(2).at(0), -1);
  // Days with different numbers of full-load periods give no bounds.
  Period(3, 1)->SetLoad(50);
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  EXPECT_FALSE(calcTeacherDailyMaxMin());
  EXPECT_EQ(TheSchool.RemainMaxTeachDay.at(1).at(0), 0);
  EXPECT_EQ(TheSchool.RemainMaxTeachDay.at(1).at(1), 0);
}

TEST_F(AnalysisTables, PerGroupNumbersFollowTheirFormulas) {
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  TheSchool.PeriodsForGrp.at(2) = 8;
  TheSchool.QuadsForGrp.at(2) = 1;
  TheSchool.DoublesForGrp.at(2) = 1;
  EXPECT_EQ(FindNoDaysRequiredToScheduleGroup(2), 4);
  MiscTD->fMaxDaySpread = false;
  EXPECT_TRUE(DoesOptimumSpreadApply(0));
  EXPECT_FALSE(DoesOptimumSpreadApply(10));
  TheSchool.PeriodsForGrp.at(3) = 12;
  EXPECT_FALSE(DoesOptimumSpreadApply(3));
  MiscTD->fMaxDaySpread = true;
  EXPECT_TRUE(DoesOptimumSpreadApply(10));
}

TEST_F(AnalysisTables, AccessorsAnswerForResourcesAndNothingForOtherKinds) {
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  EXPECT_EQ(FindGrpfromRCRmOrTchr(teacherA, 1, 3), 10);
  EXPECT_EQ(FindGrpfromRCRmOrTchr(RoomDayA, 1, 2), G(e1));
  EXPECT_EQ(FindBlcksForRCRmOrTchr(rClassA, 2), 3);
  EXPECT_EQ(FindGrpfromRCRmOrTchr(autoA, 1, 1), 0);
  EXPECT_EQ(FindBlcksForRCRmOrTchr(putA, 1), 0);
  EXPECT_EQ(GetGrpOrMtng(10), MeetingTDList->FirstItem()->NameListFormat());
  EXPECT_EQ(listDayPeriodOrColumn(4, 0, true), "Column 4");
  // Out of a table: the range error.
  EXPECT_THROW(FindGrpfromRCRmOrTchr(rClassA, 9, 1), std::out_of_range);
  TheCells.PossibleAA = Array2DByteSetLength({}, 10, 30);
  EXPECT_FALSE(FindIfEligibleOnPeriod(rClassA, 1, 1));
  TheCells.PossibleAA.at(std::size_t(G(a3))).at(1) = 1;
  EXPECT_TRUE(FindIfEligibleOnPeriod(rClassA, 1, 1));
  EXPECT_EQ(ThisGroupOn(rClassA, 1, 1, TheCells.PossibleAA, ByteSet({1})), G(a3));
}

TEST_F(AnalysisTables, ClearLastChanceOpensEveryCellOfSizedTables) {
  ClearLastChance();
  EXPECT_TRUE(TheCells.LastChanceIndex.empty());
  TheCells.LastChanceIndex = Array2DIntegerSetLength({}, kDesignedBlocks, 30);
  TheCells.LastChanceMessage = Array2DStringSetLength({}, kDesignedBlocks, 30);
  TheCells.LastChanceMessage.at(3).at(4) = "noted";
  ClearLastChance();
  EXPECT_EQ(TheCells.LastChanceIndex.at(85).at(30), 1);
  EXPECT_EQ(TheCells.LastChanceIndex.at(0).at(0), 1);
  EXPECT_TRUE(TheCells.LastChanceMessage.at(3).at(4).isEmpty());
  FreeAnalysisTables();
}

TEST_F(AnalysisTables, ASecondSetUpWhileOneRunsIsRefused) {
  TAnalysisRun running;
  ASSERT_FALSE(running.Refused());
  EXPECT_TRUE(TAnalysisRun::Running());
  EXPECT_FALSE(AnalysisTablesSetUp(false, false));
  TAnalysisRun second;
  EXPECT_TRUE(second.Refused());
}

TEST_F(AnalysisTables, BlockTablesTakeTheLargestBlockCountOfTheData) {
  // 90 blocks of one roll class, every class in room R4: past the designed 85 (86 with the spare).
  TRollClassTD* big = RollClass("9Z");
  for (int b = 1; b <= 90; ++b) Class(ClassGroup(big, b, 1), ClassName("Z" + QString::number(b)), nullptr, fR[3]);
  GroupTDList->UpdateList();
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  EXPECT_EQ(TheSchool.BlockDimension, 91);
  EXPECT_EQ(GroupNoFromRC.at(5).at(0), 90);
  EXPECT_EQ(GroupNoFromRC.at(5).at(90), GroupObjFromRollClassAndBlockNo(big, 90)->GetOrderNo());
  EXPECT_EQ(TheSchool.GroupNoFromRm.at(4).at(0), 91);
}

TEST_F(AnalysisTables, TopRollClassBoundsComeFromTheMatchingOfEachPair) {
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  PrepareForTopRCAllocations();
  const Array2DInteger minMatch = TheSchool.MinMatch, maxMatch = TheSchool.MaxMatch;
  EXPECT_EQ(TheSchool.MinMatch.at(1).at(1), 0) << "the MRCG with itself is never recorded";
  // 7B's block 2 clashes with each block of 7A and shares only 7A's free periods: no bounds.
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(minMatch.at(std::size_t(k)).at(std::size_t(G(b2))), 0);
  // Every other block of 7B carries the bounds of its pair with 7A's blocks, and each is counted.
  RollClass1Matrix = RollClassTDList->ItemFromNumber(1);
  RollClass2Matrix = RollClassTDList->ItemFromNumber(2);
  ASSERT_EQ(CallMatchValuesFromAuto(), 0);
  int recorded = 0;
  for (int k = 2; k <= 3; ++k)
    for (int l = 2; l <= 3; ++l) {
      const std::size_t g = std::size_t(FindGrpfromRCRmOrTchr(rClassA, 2, l));
      const int match = TableEntry(TheMatch, k, l), least = TableEntry(TheMatching.TheMinMatch, k, l);
      if (match > 0) {
        EXPECT_EQ(minMatch.at(std::size_t(k)).at(g), match);
        EXPECT_EQ(maxMatch.at(std::size_t(k)).at(g), match);
      } else if (least >= 1) {
        EXPECT_EQ(minMatch.at(std::size_t(k)).at(g), least);
        EXPECT_EQ(maxMatch.at(std::size_t(k)).at(g), TableEntry(TheMatching.TheMaxMatch, k, l));
      } else {
        continue;
      }
      ++recorded;
    }
  EXPECT_LE(recorded, minMatch.at(0).at(0));
  // Once the run's stop says so, the matching stops: no roll class gets bounds.
  TRunStop stop(60);
  stop.Cancel();
  PrepareForTopRCAllocations(&stop);
  EXPECT_EQ(TheSchool.MinMatch.at(0).at(0), 0);
  RollClass1Matrix = RollClass2Matrix = nullptr;
}

}  // namespace

namespace {

std::pair<Array2DInteger, Array2DInteger> TopRollClassBounds() { return {TheSchool.MinMatch, TheSchool.MaxMatch}; }

// Five days: 7A's blocks take 14 of the 15 periods, so that the matching bounds its pairs.
struct TightAnalysisTables : TAnalysisSchoolTest {
  void SetUp() override {
    fDays = 5;
    TAnalysisSchoolTest::SetUp();
  }
};

TEST_F(TightAnalysisTables, HeldTopRollClassBoundsAreGivenBackForTheSameInputsAndWorkedOutForOthers) {
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  PrepareForTopRCAllocations();
  const auto designed = TopRollClassBounds();
  const Array2DInteger designedMatch = TheMatch;
  ASSERT_GT(TheSchool.MinMatch.at(0).at(0), 0);
  // One period fewer for 7A's block 2 matches the pairs differently.
  int& periods = TheSchool.PeriodsForGrp.at(std::size_t(G(a2)));
  --periods;
  PrepareForTopRCAllocations();
  const auto fewer = TopRollClassBounds();
  ++periods;
  ASSERT_NE(fewer, designed);

  // Given back (what a call leaves is spoilt before the next), then worked out again beside the kept.
  const auto unchecked = qScopeGuard([] { CheckTopRollClassBoundsOnce = false; });
  const int mismatches = TopRollClassBoundsMismatches();
  for (const bool checked : {false, true}) {
    CheckTopRollClassBoundsOnce = checked;
    const TTopRollClassBoundsOnce once;
    auto prepare = [] {
      TheSchool.MinMatch.clear();
      TheSchool.MaxMatch.clear();
      TheMatch.clear();
      PrepareForTopRCAllocations();
    };
    for (int round = 0; round < 2; ++round) {
      prepare();
      EXPECT_EQ(TopRollClassBounds(), designed) << "checked " << checked << ", round " << round;
      EXPECT_EQ(TheMatch, designedMatch) << "checked " << checked << ", round " << round;
      --periods;
      prepare();
      EXPECT_EQ(TopRollClassBounds(), fewer) << "checked " << checked << ", round " << round;
      ++periods;
    }
    // A stop that has come gives no bounds, as without.
    TRunStop stop(60);
    stop.Cancel();
    PrepareForTopRCAllocations(&stop);
    EXPECT_EQ(TheSchool.MinMatch.at(0).at(0), 0);
  }
  EXPECT_EQ(TopRollClassBoundsMismatches(), mismatches);
  RollClass1Matrix = RollClass2Matrix = nullptr;
}

}  // namespace
