// The Adjacent Allocations sheet: rows from the rules, the row checks, and the spread test of the runs
// the rule's groups form, which never continue across the end of a day.
#include <gtest/gtest.h>

#include <map>

#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/period_runs_td.h"
#include "timetable/requirements/adjacent_allocations_sheet.h"
#include "timetable/requirements/requirement_sheets.h"

namespace {

// One spread test: where the two groups lie, what the rule requires and what is expected. An empty
// detail means no remark at all, except for DataNotCompleted, whose fixed text the test supplies
// itself.
struct TRuleCase {
  QList<QPair<int, int>> placesA, placesB;  // (day, period) of each allocation
  int doubles, twoPeriods, fourPeriods, moreFour;
  bool canExceed;
  TResultTypes result;
  QString detail;  // the remark after the introduction
};

// Two days of six periods; roll class 7A with blocks A (of aPeriods) and B (two periods).
class AdjacentAllocationsSheet : public TModelTest {
protected:
  // Block numbers 1 and 2 show up as the letters in the group codes "7A A" and "7A B". The total
  // of aPeriods and 2 also limits the longest run that can be found.
  void Make(int aPeriods = 2) {
    MakeCycle(2, 6);
    TRollClassTD* rc = RollClass("7A");
    a = ClassGroup(rc, 1, aPeriods);
    b = ClassGroup(rc, 2, 2);
    Class(a, ClassName("MA"));
    Class(b, ClassName("SC"));
    MakeGroups();
  }
  // Triples and sequences of three are always 0 here. The order number is one more than the rules
  // already listed, and A is added before B, which fixes the order of the groups in rows and
  // remarks.
  TAdjacentAllocationTD* Rule(const QString& name, int doubles, int two, int four, int more, bool canExceed) {
    auto* rule = new TAdjacentAllocationTD(name, name, "", doubles, 0, 0, two, 0, four, more,
                                           AdjacentAllocationTDList->Count() + 1, canExceed);
    rule->_ListGroups.Add(a->GetGroup());
    rule->_ListGroups.Add(b->GetGroup());
    AdjacentAllocationTDList->Add(rule);
    return rule;
  }
  // Clears the group's earlier allocations first, so a test can move a group by calling this
  // again.
  void Place(TClassGroupTD* cg, const QList<QPair<int, int>>& places) {
    TGroupTD* group = cg->GetGroup();
    while (!group->_ListPeriodsAllocated.IsEmpty()) group->DeletePeriodAllocation(group->_ListPeriodsAllocated.First());
    for (const auto& [day, period] : places) group->ListPeriodsAllocatedAdd(Period(day, period), true, "");
  }
  // Builds a sheet from bare rule rows. Rows are copied because their number and code are filled
  // in here, counting from 1, while fields 3 to 14 stay as given.
  static TRequirementSheet Sheet(const QList<TRequireRow>& ARows) {
    TRequirementSheet s;
    s.theFileNo = 17;
    s.findNoReqFields();
    s.getReqFields();
    int n = 0;
    for (TRequireRow row : ARows) {
      row.Require[0] = QString::number(++n);
      row.Require[1] = codeGenerate(17, n);
      s.rows << row;
    }
    return s;
  }
  // Has to match the introduction that the spread test builds for a rule with a name, including
  // the leading blank.
  QString Intro(const TAdjacentAllocationTD* rule) const {
    return " Adjacent Groups (" + rule->GetName() + ") No " + rule->OrderNoStr() + ": " +
           a->GetGroup()->NameFormatFull() + ", " + b->GetGroup()->NameFormatFull();
  }
  TClassGroupTD *a = nullptr, *b = nullptr;
};

TEST_F(AdjacentAllocationsSheet, PeriodsFollowOnlyWithinADay) {
  Make();
  EXPECT_TRUE(PeriodsFollowInDay(Period(1, 1), Period(1, 2)));
  // Period 6 of day 1 and period 1 of day 2 are neighbours in the cycle, yet the end of the day
  // parts them.
  EXPECT_FALSE(PeriodsFollowInDay(Period(1, 6), Period(2, 1)));
  EXPECT_FALSE(PeriodsFollowInDay(Period(1, 1), Period(1, 3)));
  EXPECT_FALSE(PeriodsFollowInDay(nullptr, Period(1, 1)));
}

TEST_F(AdjacentAllocationsSheet, RowsAreWrittenFromTheRulesAndKeptByTheUpdate) {
  Make();
  EXPECT_TRUE(importAndSaveAdjacentAllocations().isEmpty());
  Rule("Sci", 1, 0, 0, 0, true);
  const QList<TRequireRow> rows = importAndSaveAdjacentAllocations();
  ASSERT_EQ(rows.size(), 1);
  // The 4 is the total of both groups' periods, 2 and 2; the last 2 is the single double required.
  const QStringList values = {"Sci", "7A A, 7A B", "1", "0", "0", "0", "0", "0", "0", "Y", "4", "2"};
  for (int k = 3; k <= 14; ++k) EXPECT_EQ(rows[0].Require[k], values[k - 3]) << k;
  TRequirementSheet s = Sheet(rows);
  TRequirementUpdate update(s);
  importAdjacentAllocations(update);
  update.Finish(3, 4);
  // The row equals the rule's data, so it is claimed and no second one is appended.
  EXPECT_EQ(s.NoRequire(), 1);
}

// No period is allocated in this test, so a row that got as far as the spread test would show
// DataNotCompleted instead of the expected DataIncorrect.
TEST_F(AdjacentAllocationsSheet, RowChecksStopBeforeTheSpread) {
  Make();
  Rule("Sci", 1, 0, 0, 0, false);
  Rule("Twice", 0, 1, 0, 0, false);
  // The second rule of the same name is what makes the name ambiguous in the case for "Twice".
  Rule("Twice", 0, 1, 0, 0, false);
  // The first row belongs to "Sci" and agrees with its rule; each case spoils a copy of it.
  TRequireRow good = importAndSaveAdjacentAllocations()[0];
  const QString fix = " Fix before other fields can be tested.";
  const struct {
    // Maps a field number to the text put there. The case that changes fields 5 and 12 shows that
    // the first wrong field gives the message and the other is only named.
    std::map<int, QString> changes;
    QString remark;
  } cases[] = {
      {{{4, ""}}, "Entering the name and groups involved with Adjacent Allocations is mandatory." + fix},
      {{{3, "Twice"}}, "Every adjacent allocation must have a unique name. The name Twice is used on 2 records." + fix},
      {{{3, "None"}}, "The adjacent allocation name None is not recorded." + fix},
      {{{4, "7A A, 7A Z, 8B A"}}, "2 group(s) are not recorded, they are:- 7A Z, 8B A." + fix},
      {{{4, "7A A"}}, "The listed groups are not the same as those in \"Sci\"." + fix},
      {{{5, "3"}, {12, "Y"}},
       "The doubles value of 3 should be 1. There's 1 other incorrect data field(s) with the name(s) Can Exceed "},
      {{{11, "6"}}, "The \"more than 4 periods\" value of 6 should be 0."},
  };
  QList<TRequireRow> rows;
  for (const auto& c : cases) {
    TRequireRow row = good;
    for (const auto& [field, value] : c.changes) row.Require[field] = value;
    rows << row;
  }
  TRequirementSheet s = Sheet(rows);
  analyseAdjacentAllocations(s, true);
  // Rows count from 1 and the cases from 0, hence the r - 1 below.
  for (int r = 1; r <= s.NoRequire(); ++r) {
    EXPECT_EQ(s.Row(r).RequireResult, DataIncorrect) << r;
    EXPECT_EQ(s.Row(r).RequireRemarksMessage.toStdString(), cases[r - 1].remark.toStdString()) << r;
  }
}

TEST_F(AdjacentAllocationsSheet, TheSpreadTestCountsTheRunsWithinEachDay) {
  Make();
  const QString cr(QChar(13));
  // Each group has two periods, so a case places four unless it tests missing allocations. In the
  // second case the run of four is used up as a whole, which leaves no pair to count as a double.
  // The excess run of four is reported too, but the later remark about doubles replaces it.
  const TRuleCase cases[] = {
      // Periods 1 to 4 of day 1: one run of four.
      {{{1, 1}, {1, 3}}, {{1, 2}, {1, 4}}, 0, 0, 1, 0, false, Achieved, ""},
      {{{1, 1}, {1, 3}}, {{1, 2}, {1, 4}}, 2, 0, 0, 0, false, Compromised,
       cr + " 2 double(s) are needed, but 0 are there." + cr},
      // The last period of day 1 and the first of day 2 are no run: one plain two-period run on day 2.
      {{{1, 6}, {2, 2}}, {{2, 1}, {1, 4}}, 0, 1, 0, 0, false, Achieved, ""},
      // A run of two where a double may end counts as the double required.
      {{{2, 1}, {1, 5}}, {{2, 2}, {1, 1}}, 1, 0, 0, 0, false, Achieved, ""},
      // A's own double is no adjacency of the rule.
      {{{1, 1}, {1, 2}}, {{1, 5}, {2, 5}}, 0, 1, 0, 0, false, Compromised,
       cr + " 1 instance(s) of a 2 period sequence is needed, but 0 are there." + cr},
      // More runs than required, allowed to exceed.
      {{{1, 1}, {2, 1}}, {{1, 2}, {2, 2}}, 0, 1, 0, 0, true, Achieved, ""},
      {{{1, 1}, {2, 1}}, {{1, 2}, {2, 2}}, 0, 1, 0, 0, false, Compromised,
       cr + " 1 instance(s) of a 2 period sequence is needed, but 2 are there." + cr + "Starts at " +
           Period(2, 1)->DayAndPeriodNameListFormat() + " " + a->GetGroup()->NameFormatFull() + " & " +
           b->GetGroup()->NameFormatFull()},
      {{{1, 1}}, {{1, 2}, {1, 3}}, 0, 1, 0, 0, false, DataNotCompleted, ""},
  };
  int n = 0;
  for (const TRuleCase& c : cases) {
    SCOPED_TRACE(++n);
    while (AdjacentAllocationTDList->Count() > 0) AdjacentAllocationTDList->DeleteAndFree(AdjacentAllocationTDList->FirstItem());
    // The earlier rules are removed first, as a second "Sci" would fail the check for unique names
    // before the spread is reached.
    TAdjacentAllocationTD* rule = Rule("Sci", c.doubles, c.twoPeriods, c.fourPeriods, c.moreFour, c.canExceed);
    Place(a, c.placesA);
    Place(b, c.placesB);
    TRequirementSheet s = Sheet(importAndSaveAdjacentAllocations());
    analyseAdjacentAllocations(s, true);
    EXPECT_EQ(s.Row(1).RequireResult, c.result);
    // The remark for missing allocations comes without the introduction, because that check ends
    // the test before any run is looked for.
    const QString remark = c.result == DataNotCompleted
                               ? "The group 7A A does not have all of its periods allocated"
                               : c.detail.isEmpty() ? QString() : Intro(rule) + c.detail;
    EXPECT_EQ(s.Row(1).RequireRemarksMessage.toStdString(), remark.toStdString());
  }
}

TEST_F(AdjacentAllocationsSheet, RunsLongerThanFourAreJudgedLikeTheShorterOnes) {
  // Three periods for A and two for B make five, just enough for one run of five within a day of
  // six.
  Make(3);
  const QString cr(QChar(13));
  TAdjacentAllocationTD* rule = Rule("Long", 0, 0, 0, 5, true);
  Place(a, {{1, 1}, {1, 3}, {1, 5}});
  Place(b, {{1, 2}, {1, 4}});
  TRequirementSheet s = Sheet(importAndSaveAdjacentAllocations());
  analyseAdjacentAllocations(s, true);
  EXPECT_EQ(s.Row(1).RequireResult, Achieved);
  // Moving B's second period to day 2 leaves a run of three in periods 1 to 3 and two single
  // periods. The run of three is not required, but the rule may be exceeded, so only the absent
  // run of five is reported.
  Place(b, {{1, 2}, {2, 4}});
  // The same sheet is tested again: only the allocations changed, so the row still agrees with its
  // rule and the new result has to replace the old one.
  analyseAdjacentAllocations(s, true);
  EXPECT_EQ(s.Row(1).RequireResult, Compromised);
  EXPECT_EQ(s.Row(1).RequireRemarksMessage.toStdString(),
            (Intro(rule) + cr + " 1 instance(s) of a 5 period sequence is needed, but 0 are there." + cr).toStdString());
}

}  // namespace
