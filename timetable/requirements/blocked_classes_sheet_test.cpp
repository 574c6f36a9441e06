// The Blocked Classes sheet: rows for the groups of two or more teachers, the update, and the tests of
// the teachers that must stay free while a block is held.
#include <gtest/gtest.h>

#include <map>

#include "timetable/model/model_fixture_test.h"
#include "timetable/requirements/blocked_classes_sheet.h"
#include "timetable/requirements/requirement_sheet_fixture_test.h"

namespace {

using TRowCase = TSheetRowCase;

// One day of three periods. Block A (MA1 T1, MA2 T2, two periods) is allocated in period 1 only; block B
// (EN1 T4) in period 1; T3 teaches nothing; T5 is unavailable in period 1.
class BlockedClassesSheet : public TModelTest {
protected:
  // The five teachers are made first and in order, so that T(0) to T(4) stand for T1 to T5. The
  // allocations come after MakeGroups because they are added to the groups that GetGroup returns.
  void SetUp() override {
    TModelTest::SetUp();
    MakeCycle(1, 3);
    TTeacherTD* t1 = Teacher("T1");
    TTeacherTD* t2 = Teacher("T2");
    Teacher("T3");
    TTeacherTD* t4 = Teacher("T4");
    Teacher("T5")->ListPeriodsUnavailableAdd(Period(1, 1), "", false);
    TRollClassTD* rc = RollClass("7A");
    TClassGroupTD* a = ClassGroup(rc, 1, 2);
    TClassGroupTD* b = ClassGroup(rc, 2, 1);
    Class(a, ClassName("MA1"), t1);
    Class(a, ClassName("MA2"), t2);
    // Block B has a single teacher, so it has no row of its own; it is there to make T4 busy in
    // period 1.
    Class(b, ClassName("EN1"), t4);
    MakeGroups();
    a->GetGroup()->ListPeriodsAllocatedAdd(Period(1, 1), true, "");
    b->GetGroup()->ListPeriodsAllocatedAdd(Period(1, 1), true, "");
  }
  static TRequirementSheet Sheet(const QList<TRowCase>& ACases) { return SheetOfCases(14, ACases); }
  QString T(int AIndex) const { return TeacherList()->Item(AIndex)->NameListFormat(); }
};

// Two of the things checked here depend on OnTheSheet: block A alone gives a saved row, and the
// update appends one row and not two.
TEST_F(BlockedClassesSheet, GroupsOfTwoTeachersHaveRowsThatUpdatesKeep) {
  const QList<TRequireRow> rows = importAndSaveBlockedClasses();
  ASSERT_EQ(rows.size(), 1);
  // The values belong to fields 2 to 8, hence the shift by 2 in the loop. The group has no name,
  // so field 8 holds a blank just as field 6 does, while field 2 stays empty.
  const QStringList values = {"", "MA1, MA2", "7A A", "T1, T2", " ", "2", " "};
  for (int k = 2; k <= 8; ++k) EXPECT_EQ(rows[0].Require[k], values[k - 2]) << k;

  // A row with free teachers is not claimed: a plain row is appended and placed under it.
  TRequirementSheet s = Sheet({{{{3, "MA1, MA2"}, {4, "7A A"}, {5, "T1, T2"}, {6, "T3"}, {7, "2"}}, Achieved, ""},
                               {{{3, "XX"}}, Achieved, ""}});
  s.Row(2).RequireCommentMessage = "kept";
  TRequirementUpdate update(s);
  importBlockedClasses(update);
  update.Finish(3, 4);
  ASSERT_EQ(s.NoRequire(), 3);
  // The appended row has the group's classes but no free teachers, because GroupRow leaves field 6
  // empty.
  EXPECT_EQ(s.Row(2).Require[3], "MA1, MA2");
  EXPECT_EQ(s.Row(2).Require[6], "");
}

TEST_F(BlockedClassesSheet, RowsGiveTheirResultsAndRemarks) {
  const QString fix = " Fix before other fields can be tested.";
  const QString p1 = Period(1, 1)->DayAndPeriodNameListFormat();
  const std::map<int, QString> block = {{3, "MA1, MA2"}, {4, "7A A"}};
  // insert does not replace a key that is already there, so a case that passes its own field 3 or
  // 4 keeps it.
  auto with = [&](std::map<int, QString> AMore) {
    AMore.insert(block.begin(), block.end());
    return AMore;
  };
  // EN1 belongs to block B, so group 7A A leaves no class, and field 7 without any teacher adds
  // Periods as the second incorrect field. T3 is free in period 1, which gives 2 out of 4: MA1 and
  // MA2 both count the group's one allocation and its two periods. The case with 0 periods lists
  // T1 because without a teacher the row fails before the number is compared with the class
  // groups.
  const QList<TRowCase> cases = {
      {{{3, ""}}, DataIncorrect, "Entering Class codes is mandatory." + fix},
      {{{3, "MA1, ZZ"}, {4, "7A A"}}, DataIncorrect, "1 class code(s) are not recorded, they are:- ZZ." + fix},
      {{{3, "MA1"}, {4, ""}}, DataIncorrect, "The listed group is not recorded." + fix},
      {{{3, "EN1"}, {4, "7A A"}, {7, "2"}},
       DataIncorrect,
       "There are no recorded classes that are required." + fix +
           " There's 1 other incorrect data field(s) with the name(s) Periods "},
      {with({{5, "T1, T2"}}), DataNotCompleted, "The class MA1 has not had all of its periods allocated."},
      {with({{5, "T1, T3"}}), DataIncorrect, "There are 1 teachers that are not recorded in the data. They are " + T(2) + " ."},
      {with({{6, "T1"}}), DataIncorrect,
       "There are 1 \"free\" teachers that take listed classes. They are " + T(0) + " (MA1) ." + fix},
      {with({{6, "T4"}}), DataIncorrect, "The teacher " + T(3) + " takes a class on " + p1 + "." + fix},
      {with({{6, "T5"}}), DataIncorrect,
       "The teacher " + T(4) + " is unavailable to teach when the class MA1 is held on " + p1 + "." + fix},
      {with({{6, "T3"}}), DataNotCompleted, "2 out of 4 allocations have been made so far."},
      {with({{6, "T3, T9"}}), DataIncorrect, "1 Free Teacher code(s) are not recorded, they are:- T9."},
      {with({{5, "T1"}, {7, "0"}}), DataIncorrect, "There are no class(es) with 0 periods."},
      {with({{5, "T1"}, {7, "-2"}}), DataIncorrect,
       "The number of periods that the composite classes need to be held for must be a whole number > 0."},
      {with({{8, "Y7"}}), DataIncorrect, "There are no class(es) from a group with the name of Y7."},
  };
  TRequirementSheet s = Sheet(cases);
  analyseBlockedClasses(s, true);
  ExpectResults(s, cases);
}

}  // namespace
