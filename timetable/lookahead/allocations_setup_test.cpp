/*
 * Checks that the allocation tables follow the model through rebuilds, single edits and the
 * engine's write-back. The tests allocate groups in a small test school, call SetUpForCodes to
 * build the tables, and then compare codes, remaining counts, room usage and teacher sites after
 * each edit. Allocations made through the insert and delete functions need no rebuild, while those
 * made straight in the model are followed by a new SetUpForCodes. The last two tests also cover
 * the roll class rows, the blocking pattern and the time stamp of the latest allocation.
 */
#include "timetable/lookahead/allocations_setup.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include "core/frame_hooks.h"
#include "timetable/analysis/analysis_test_school.h"
#include "timetable/lookahead/allocation_display_rows.h"
#include "timetable/lookahead/engine_write_back.h"
#include "timetable/model/group_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_td.h"

namespace {

// Days of three periods; every period after the first of its day forms a double with the one before.
class AllocationsSetupTest : public TAnalysisSchoolTest {
protected:
  // at() throws on a bad index, so a wrong row or column fails the test instead of passing as 0.
  int Code(TClassGroupTD* cg, int day, int period) const {
    return TheCells.PossibleMA.at(std::size_t(G(cg))).at(std::size_t(Period(day, period)->GetOrderNo()));
  }
  TPeriodAllocatedTD* AllocationAt(TClassGroupTD* cg, int day, int period) {
    for (TPeriodAllocatedTD* a : cg->fGroup->_ListPeriodsAllocated)
      if (a->fPeriod == Period(day, period)) return a;
    // Null tells the tests that the group has no allocation at that period.
    return nullptr;
  }
  int Remaining(const Array1DInteger& table, TClassGroupTD* cg) const { return table.at(std::size_t(G(cg))); }
};

TEST_F(AllocationsSetupTest, ARunOfThreeCountsOneDoubleAndRemovingAHalfFreesItsPartner) {
  a2->SetDoubles(2);
  for (int p = 1; p <= 3; ++p) Allocate(a2, 1, p);
  SetUpForCodes();
  EXPECT_EQ(Code(a2, 1, 1), 3);
  EXPECT_EQ(Code(a2, 1, 2), 3);
  EXPECT_EQ(Code(a2, 1, 3), 2);
  EXPECT_EQ(Remaining(TheCells.DoublesRemForGrp, a2), 1);
  // Three allocations leave 2, so a2 requires five periods in all.
  EXPECT_EQ(Remaining(TheCells.PeriodsRemForGrp, a2), 2);

  // Period 2 was paired with period 1, which therefore falls back to 2; period 3 was outside the
  // counted double and keeps its code.
  DeleteAllocation(a2->fGroup, AllocationAt(a2, 1, 2));
  EXPECT_EQ(Code(a2, 1, 1), 2);
  EXPECT_EQ(Code(a2, 1, 2), 0);
  EXPECT_EQ(Remaining(TheCells.PeriodsRemForGrp, a2), 3);
  EXPECT_EQ(Remaining(TheCells.DoublesRemForGrp, a2), a2->fGroup->GetDoublesRemaining());

  // Inserting pairs with the period after first.
  InsertAllocation(a2->fGroup, Period(2, 2), true);
  // Period 2 is already allocated when period 1 arrives, so the pair is found through the
  // following period.
  InsertAllocation(a2->fGroup, Period(2, 1), false);
  EXPECT_EQ(Code(a2, 2, 1), 3);
  EXPECT_EQ(Code(a2, 2, 2), 3);
  ASSERT_NE(AllocationAt(a2, 2, 1), nullptr);
  EXPECT_FALSE(AllocationAt(a2, 2, 1)->fManual);
  EXPECT_TRUE(AllocationAt(a2, 2, 2)->fManual);
}

TEST_F(AllocationsSetupTest, RoomUsageAndCountsFollowTheEditsAndASingleSiteLeavesNoSites) {
  MiscTD->SetNoSites(1);  // the school's rooms stand on two
  SetUpForCodes();
  const int eng = 1;
  const int p = Period(3, 2)->GetOrderNo();
  InsertAllocation(e1->fGroup, Period(3, 2), true);
  // A single allocation adds exactly the group's own usage, so the cell equals its RURGroups
  // entry.
  EXPECT_EQ(TheCells.RURPeriods.at(eng).at(std::size_t(p)), TheSchool.RURGroups.at(eng).at(std::size_t(G(e1))));
  EXPECT_GT(TheCells.RURPeriods.at(eng).at(std::size_t(p)), 0);
  EXPECT_EQ(Remaining(TheCells.PeriodsRemForGrp, e1), 1);
  DeleteAllocation(e1->fGroup, AllocationAt(e1, 3, 2));
  EXPECT_EQ(TheCells.RURPeriods.at(eng).at(std::size_t(p)), 0);
  EXPECT_EQ(Remaining(TheCells.PeriodsRemForGrp, e1), 2);
  EXPECT_TRUE(e1->fGroup->_ListPeriodsAllocated.IsEmpty());
  for (const Array1DSetOfByte& row : TheSchool.TheSite)
    for (const TSetOfByte& sites : row) EXPECT_TRUE(sites.none());
}

TEST_F(AllocationsSetupTest, SitesOfATeacherStayWhileAnotherOfItsGroupsHoldsThePeriod) {
  MiscTD->SetNoSites(2);
  SetUpForCodes();
  // T2 teaches 7A block 3 and 8A block 1, both on site 1 here.
  const int t2 = fT[1]->GetOrderNo();
  const int p = Period(4, 1)->GetOrderNo();
  InsertAllocation(a3->fGroup, Period(4, 1), true);
  InsertAllocation(e1->fGroup, Period(4, 1), true);
  EXPECT_TRUE(TeacherInElsewhere(t2, G(a3), p));
  // e1 still holds the period, so the site of T2 has to stay; only the second removal may empty
  // the set.
  DeleteAllocation(a3->fGroup, AllocationAt(a3, 4, 1));
  EXPECT_TRUE(TheSchool.TheSite.at(std::size_t(t2)).at(std::size_t(p)).any());
  DeleteAllocation(e1->fGroup, AllocationAt(e1, 4, 1));
  EXPECT_FALSE(TeacherInElsewhere(t2, G(a3), p));
  EXPECT_TRUE(TheSchool.TheSite.at(std::size_t(t2)).at(std::size_t(p)).none());
}

TEST_F(AllocationsSetupTest, RollClassRowsComeFromAllocatedGroupsAndTheBlockingFormReadsColumns) {
  SetUpForCodes();
  SetUpRollClasses(false);
  EXPECT_EQ(WorkLine, 1);
  Allocate(f2, 1, 1);
  Allocate(a1, 2, 1);  // the MRCG's first class group is 7A's
  // The row numbering reads the counts in the tables, so these are rebuilt after the model has
  // gained allocations.
  SetUpForCodes();
  SetUpRollClasses(false);
  EXPECT_EQ(WorkLine, 3);
  EXPECT_EQ(RCAllocationsIndex.at(1), 1);
  EXPECT_EQ(RCAllocationsIndex.at(2), 0);
  // Roll class 4 gets row 2 because rows are numbered without gaps, whatever the order numbers of
  // the classes between.
  EXPECT_EQ(RCAllocationsIndex.at(4), 2);
  EXPECT_EQ(ReverseRCAllocationsIndex.at(2), 4);

  // Blocking: the blocking pattern, and a meeting with a period but no column gets no code.
  TMeetingTD* staff = MeetingTDList->ItemAs<TMeetingTD>(0);
  staff->SetPeriod(Period(1, 3));
  e2->fGroup->ListBlockPeriodsAllocatedAdd(Period(1, 2), true, "");
  // The analysis tables are set up for blocking first, since AllocationsSetup reads the group and
  // period tables.
  ASSERT_TRUE(AnalysisTablesSetUp(true, false));
  AllocationsSetup(true);
  const std::size_t meetingRow = std::size_t(NoGroupsTD() + staff->GetOrderNo());
  for (int p = 1; p <= NoPeriodsTD(); ++p) EXPECT_EQ(TheCells.PossibleMA.at(meetingRow).at(std::size_t(p)), 0);
  EXPECT_EQ(TheCells.PossibleMA.at(std::size_t(G(e2))).at(2), 2);
  // f2 is allocated in the timetable but not in the blocking pattern, so its cell reads 0 here.
  EXPECT_EQ(TheCells.PossibleMA.at(std::size_t(G(f2))).at(1), 0);
  SetUpRollClasses(true);
  EXPECT_EQ(WorkLine, 2);
  EXPECT_EQ(RCAllocationsIndex.at(3), 1);
}

// The engine's result written back: the allocations it added and dropped are in the model, and the file's
// latest allocation is stamped once, at the end, the header shown its text once.
TEST_F(AllocationsSetupTest, TheWriteBackStampsTheLatestAllocationOnceAtItsEnd) {
  Allocate(a2, 1, 1);
  SetUpForCodes();
  // Starting from an equal copy leaves the cells edited below as the only differences to write
  // back.
  TheCells.PossibleAA = TheCells.PossibleMA;
  const auto cell = [this](TClassGroupTD* cg, int day, int period) -> std::uint8_t& {
    return TheCells.PossibleAA.at(std::size_t(G(cg))).at(std::size_t(Period(day, period)->GetOrderNo()));
  };
  cell(a2, 1, 1) = 0;
  for (int day = 2; day <= 5; ++day) cell(a2, day, 1) = 2;
  // Code 4 must be written back as an allocation just like code 2.
  cell(e1, 3, 2) = 4;
  QStringList shown;
  TFrameHooks& hooks = FrameHooks();
  const auto kept = hooks.lbl3IfShown;
  hooks.lbl3IfShown = [&shown](const QString& AText) { shown << AText; };
  MiscTD->fLastAllocation = QDateTime();
  const QDateTime from = QDateTime::currentDateTime();
  WriteEngineResultBack();
  const QDateTime to = QDateTime::currentDateTime();
  // The hook is global and its lambda refers to a local list, so it is restored before any
  // assertion can leave the test early.
  hooks.lbl3IfShown = kept;
  EXPECT_EQ(AllocationAt(a2, 1, 1), nullptr);
  for (int day = 2; day <= 5; ++day) EXPECT_NE(AllocationAt(a2, day, 1), nullptr) << day;
  EXPECT_NE(AllocationAt(e1, 3, 2), nullptr);
  // The allocation on day 1 is dropped and days 2 to 5 are added, which makes four.
  EXPECT_EQ(a2->fGroup->_ListPeriodsAllocated.Count(), 4);
  ASSERT_EQ(shown.size(), 1) << shown.join(" | ").toStdString();
  EXPECT_EQ(shown.first(), MiscTD->LastBlockingOrAllocation());
  // The stamp started out null, so lying between the two times taken around the call shows that
  // the write-back set it.
  EXPECT_LE(from, MiscTD->fLastAllocation);
  EXPECT_LE(MiscTD->fLastAllocation, to);
}

}  // namespace
