// The spread sections of the allocation check on the small analysis school: which sections a cycle
// gets, a group's spread findings, the balance of the halves, the colour pattern and the adjacent runs.
#include <gtest/gtest.h>

#include "timetable/analysis/analysis_test_school.h"
#include "timetable/lists/check_entries_td.h"
#include "timetable/model/adjacent_allocation_td.h"

namespace {

class SpreadChecks : public TAnalysisSchoolTest {
protected:
  QStringList Report() {
    EXPECT_TRUE(AnalysisTablesSetUp(false, false));
    AllocationsSetup();
    QStringList sl;
    CheckEntriesReport(sl, false);
    return sl;
  }
  // The lines after a heading up to the next empty line.
  static QStringList Section(const QStringList& sl, const QString& heading) {
    const int at = int(sl.indexOf(heading));
    if (at < 0) return {"<no section>"};
    QStringList lines;
    for (int i = at + 1; i < sl.size() && !sl[i].isEmpty(); ++i) lines << sl[i];
    return lines;
  }
  static QString Label(TClassGroupTD* cg) {
    return cg->fGroup->RollClassCodeAndBlock() + " (" + TClassNameTD::NameListFormatOf(cg->_ListClasses.First()->GetClassName()) + ")";
  }
  static QString DayName(int d) { return TDayTD::NameListFormatOf(DayTDList->ItemAs<TDayTD>(d - 1)); }
};

class FiveDaySpreadChecks : public SpreadChecks {
protected:
  FiveDaySpreadChecks() { fDays = 5; }
};

class NineDaySpreadChecks : public SpreadChecks {
protected:
  NineDaySpreadChecks() { fDays = 9; }
};

const char* const kGroupsBalance = "BALANCE BETWEEN 2 HALVES OF THE CYCLE (Groups)";
const char* const kColoursBalance = "BALANCE BETWEEN 2 HALVES OF THE CYCLE (Colours)";
const char* const kGroupsSpread = "ALLOCATION SPREAD (Groups)";
const char* const kColoursSpread = "ALLOCATION SPREAD (Colours)";

TEST_F(SpreadChecks, ATenDayCycleGetsBothBalancePartsAfterTheLoadings) {
  const QStringList sl = Report();
  const qsizetype loadings = sl.indexOf("LOADINGS"), spread = sl.indexOf(kGroupsSpread);
  ASSERT_GE(loadings, 0);
  EXPECT_GT(spread, loadings);
  EXPECT_GT(sl.indexOf(kGroupsBalance), spread);
  EXPECT_GT(sl.indexOf(kColoursBalance), sl.indexOf(kGroupsBalance));
  EXPECT_GT(sl.indexOf(kColoursSpread), sl.indexOf(kColoursBalance));
  // Nothing allocated: Nil for the groups, the closing lines of the balance and colour parts.
  EXPECT_EQ(Section(sl, kGroupsSpread), QStringList{"      Nil"});
  const QStringList balance = Section(sl, kGroupsBalance);
  ASSERT_EQ(balance.size(), 4);
  EXPECT_EQ(balance[0], "       GROUPS WITH A LACK OF ALLOCATION BALANCE BETWEEN THE TWO HALVES OF THE CYCLE ARE LISTED.");
  EXPECT_TRUE(balance[1].startsWith("       If \"Optimise allocation spread between 2 halves of the cycle for all groups\" in "));
  EXPECT_EQ(balance[3], "      Only groups with all periods entered are considered for a proper spread. To this point it is OK.");
  EXPECT_EQ(Section(sl, kColoursSpread),
            QStringList{"      Only groups (of colour) with all periods entered are considered for a proper spread. To this point it is OK."});
}

TEST_F(NineDaySpreadChecks, ANineDayCycleGetsNoBalancePartsButTheColourSpread) {
  const QStringList sl = Report();
  EXPECT_FALSE(sl.contains(kGroupsBalance));
  EXPECT_FALSE(sl.contains(kColoursBalance));
  EXPECT_TRUE(sl.contains(kColoursSpread));
  EXPECT_TRUE(sl.contains(kGroupsSpread));
}

TEST_F(SpreadChecks, TwoSinglesOnOneDayAreTooManyForAGroupOfOnePerDay) {
  Allocate(b3, 1, 1);
  Allocate(b3, 1, 2);
  Allocate(b3, 2, 1);
  EXPECT_EQ(Section(Report(), kGroupsSpread),
            QStringList{"      " + Label(b3) + " has too many periods allocated on " + DayName(1) + "."});
}

TEST_F(SpreadChecks, DoublesAreCountedAgainstTheNeedAndShortfallsOnlyOnceFullyAllocated) {
  a2->fPeriods = 7;
  a2->fDoubles = 2;
  const QString line = "      " + Label(a2) + " has %1 doubles allocated. Number required: 2.";
  // Three doubles, one period still to come: too many is reported at once.
  for (int d = 1; d <= 3; ++d) {
    Allocate(a2, d, 1);
    Allocate(a2, d, 2);
  }
  EXPECT_EQ(Section(Report(), kGroupsSpread), QStringList{line.arg(3)});
  // One double and singles: no line until the last period is in.
  for (int d = 2; d <= 3; ++d) a2->fGroup->DeletePeriodObjAllocated(Period(d, 2));
  EXPECT_EQ(Section(Report(), kGroupsSpread), QStringList{"      Nil"});
  Allocate(a2, 4, 1);
  Allocate(a2, 5, 1);
  Allocate(a2, 6, 1);
  EXPECT_EQ(Section(Report(), kGroupsSpread), QStringList{line.arg(1)});
}

TEST_F(FiveDaySpreadChecks, SevenPeriodsOnFiveDaysWithThreeTwoPeriodDaysPassTheLimit) {
  b2->fPeriods = 7;
  for (int d = 1; d <= 3; ++d) {
    Allocate(b2, d, 1);
    Allocate(b2, d, 3);
  }
  Allocate(b2, 4, 1);
  const QStringList lines = Section(Report(), kGroupsSpread);
  EXPECT_EQ(lines, QStringList{"      " + Label(b2) +
                               " has 2 periods allocated on 3 days. The limit for this group is 2 days. (7) period total."});
}

TEST_F(SpreadChecks, AGroupHeldOnlyInTheFirstHalfIsListedWithItsHalves) {
  for (int d = 1; d <= 5; ++d) Allocate(a2, d, 1);
  const QString line = "      " + a2->fGroup->RollClassCodeAndBlock() + " has 5 allocations in the 1st half & 0 in the 2nd";
  EXPECT_TRUE(Section(Report(), kGroupsBalance).contains(line));
  // Three and two: balanced.
  for (int d = 4; d <= 5; ++d) a2->fGroup->DeletePeriodObjAllocated(Period(d, 1));
  Allocate(a2, 6, 1);
  Allocate(a2, 7, 1);
  EXPECT_FALSE(Section(Report(), kGroupsBalance).join('\n').contains(a2->fGroup->RollClassCodeAndBlock() + " has "));
}

// The colour set 7A B and 7A C (ten periods, no multi-period lessons) over five days: ideal 2 a day.
TEST_F(FiveDaySpreadChecks, AColourSetWithThreePeriodsOnOneDayHasTooManyOnOneDay) {
  const QString set = a2->GetCode() + " (" + TClassNameTD::NameListFormatOf(a2->_ListClasses.First()->GetClassName()) + ") " +
                      a3->GetCode() + " (" + TClassNameTD::NameListFormatOf(a3->_ListClasses.First()->GetClassName()) + ")";
  // 3, 2, 2, 2, 1 a day with no group in two adjacent periods.
  for (auto [d, p] : {std::pair{1, 1}, {1, 3}, {2, 1}, {3, 1}, {4, 1}}) Allocate(a2, d, p);
  for (auto [d, p] : {std::pair{1, 2}, {2, 3}, {3, 3}, {4, 3}, {5, 1}}) Allocate(a3, d, p);
  EXPECT_EQ(Section(Report(), kColoursSpread), QStringList{"      " + set + " have too many periods allocated on 1 day(s)."});
  // 2 a day: in order.
  a2->fGroup->DeletePeriodObjAllocated(Period(1, 3));
  Allocate(a2, 5, 3);
  EXPECT_EQ(Section(Report(), kColoursSpread),
            QStringList{"      Only groups (of colour) with all periods entered are considered for a proper spread. To this point it is OK."});
}

TEST_F(SpreadChecks, AnAdjacentSetGetsItsRunsCountedAgainstTheRequirement) {
  auto* rule = new TAdjacentAllocationTD("Pair", "P", "", 0, 0, 0, 0, 1, 0, 0, 1, false);
  AdjacentAllocationTDList->Add(rule);
  for (TClassGroupTD* cg : {e1, b3, e2}) rule->_ListGroups.Add(cg->fGroup);
  const QString heading = "ADJACENT ALLOCATION REQUIREMENTS (EXCEEDED WHEN NOT PERMITTED) OR NOT MET";
  const auto section = [&] {
    const QStringList sl = Report();
    const int at = int(sl.indexOf(heading));
    EXPECT_GE(at, 0);
    EXPECT_EQ(sl.value(at + 1), "");
    return Section(sl.mid(at + 1), "");
  };
  // One run of three (e1, b3, e1), b3's own double and e2 apart.
  Allocate(e1, 1, 1);
  Allocate(b3, 1, 2);
  Allocate(e1, 1, 3);
  Allocate(b3, 2, 1);
  Allocate(b3, 2, 2);
  Allocate(e2, 4, 1);
  Allocate(e2, 6, 1);
  EXPECT_EQ(section(), QStringList{"      Nil"});
  // Two runs of three where one is allowed.
  b3->fGroup->DeletePeriodObjAllocated(Period(2, 1));
  Allocate(e2, 2, 2);
  Allocate(b3, 2, 3);
  b3->fGroup->DeletePeriodObjAllocated(Period(2, 2));
  Allocate(b3, 2, 1);
  e2->fGroup->DeletePeriodObjAllocated(Period(4, 1));
  e2->fGroup->DeletePeriodObjAllocated(Period(6, 1));
  Allocate(e2, 5, 1);
  const auto full = [](TClassGroupTD* cg) { return cg->fGroup->NameFormatFull(); };
  const auto label = [this](int d, int p) { return TPeriodTD::DayAndPeriodNameListFormatOf(Period(d, p)); };
  EXPECT_EQ(section(), (QStringList{
                           "      Adjacent Groups (Pair) No 1:  " + full(e1) + ", " + full(b3) + ", " + full(e2),
                           "      1 instance(s) of a 3 period sequence is needed, but 2 are there.",
                           "      Starts at " + label(1, 1) + " " + full(e1) + ", " + full(b3) + " & " + full(e1),
                           "      Starts at " + label(2, 1) + " " + full(b3) + ", " + full(e2) + " & " + full(b3),
                       }));
}

// Periods of two days are never adjacent: neither a run of the set nor a group's own double reaches over
// the end of a day (every period of the school may close a double).
TEST_F(SpreadChecks, AdjacencyEndsWithTheDay) {
  auto* rule = new TAdjacentAllocationTD("Pair", "P", "", 0, 0, 0, 1, 0, 0, 0, 1, false);
  AdjacentAllocationTDList->Add(rule);
  for (TClassGroupTD* cg : {e1, e2}) rule->_ListGroups.Add(cg->fGroup);
  const QString none = "      1 instance(s) of a 2 period sequence is needed, but 0 are there.";
  struct TCase {
    const char* name;
    std::vector<std::pair<int, int>> first, second;  // (day, period) of e1 and of e2
    QString counts;  // empty: in order
  } cases[] = {
      {"within a day", {{1, 2}, {4, 1}}, {{1, 3}, {6, 1}}, ""},
      {"over the end of a day", {{1, 3}, {4, 1}}, {{2, 1}, {6, 1}}, none},
      {"a group's periods over the end of a day are no double", {{1, 3}, {2, 1}}, {{2, 2}, {5, 1}}, ""},
  };
  const QString heading = "ADJACENT ALLOCATION REQUIREMENTS (EXCEEDED WHEN NOT PERMITTED) OR NOT MET";
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (TClassGroupTD* cg : {e1, e2})
      for (TPeriodTD* period : PeriodList()->Records()) cg->fGroup->DeletePeriodObjAllocated(period);
    for (const auto& [d, p] : c.first) Allocate(e1, d, p);
    for (const auto& [d, p] : c.second) Allocate(e2, d, p);
    const QStringList sl = Report();
    const int at = int(sl.indexOf(heading));
    ASSERT_GE(at, 0);
    const QStringList lines = Section(sl.mid(at + 1), "");
    if (c.counts.isEmpty())
      EXPECT_EQ(lines, QStringList{"      Nil"});
    else
      EXPECT_EQ(lines.value(1), c.counts) << lines.join("\n").toStdString();
  }
}

}  // namespace
