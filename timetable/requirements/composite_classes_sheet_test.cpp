// The Composite Classes sheet: group and teacher rows, the update, and the tests of the shared teachers
// and rooms, periods, name and the two-rooms test.
#include <gtest/gtest.h>

#include "timetable/model/group_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/requirements/composite_classes_sheet.h"
#include "timetable/requirements/requirement_sheet_fixture_test.h"

namespace {

using TRowCase = TSheetRowCase;

// One day of three periods. 7A A (two periods, held in 1 and 2): MA1 (T1, R1) and MA2 (T1, R2) share T1,
// EN1 and EN2 (T2, R3) share T2 and R3. 7B A: SC1 and SC2 (T3), not held. 7C A: HI1 and HI2 (T5, R4),
// held in 3, where T4 takes HI1.
class CompositeClassesSheet : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    MakeCycle(1, 3);
    TTeacherTD* t1 = Teacher("T1");
    TTeacherTD* t2 = Teacher("T2");
    TTeacherTD* t3 = Teacher("T3");
    TTeacherTD* t4 = Teacher("T4");
    TTeacherTD* t5 = Teacher("T5");
    TRoomTD* r3 = Room("R3");
    TRoomTD* r4 = Room("R4");
    TClassGroupTD* a = ClassGroup(RollClass("7A"), 1, 2);
    Class(a, ClassName("MA1"), t1, Room("R1"));
    Class(a, ClassName("MA2"), t1, Room("R2"));
    Class(a, ClassName("EN1"), t2, r3);
    Class(a, ClassName("EN2"), t2, r3);
    TClassGroupTD* b = ClassGroup(RollClass("7B"), 1, 1);
    Class(b, ClassName("SC1"), t3);
    Class(b, ClassName("SC2"), t3);
    TClassGroupTD* c = ClassGroup(RollClass("7C"), 1, 1);
    TClassTD* hi1 = Class(c, ClassName("HI1"), t5, r4);
    Class(c, ClassName("HI2"), t5, r4);
    MakeGroups();
    a->GetGroup()->ListPeriodsAllocatedAdd(Period(1, 1), true, "");
    a->GetGroup()->ListPeriodsAllocatedAdd(Period(1, 2), true, "");
    c->GetGroup()->ListPeriodsAllocatedAdd(Period(1, 3), true, "");
    hi1->ListClassTeacherEditsAdd(Period(1, 3), t4, "");
  }
  QString P(int APeriod) const { return Period(1, APeriod)->DayAndPeriodNameListFormat(); }
  QString T(int AIndex) const { return TeacherList()->Item(AIndex)->NameListFormat(); }
};

TEST_F(CompositeClassesSheet, GroupsHaveAGroupRowAndARowPerSharedTeacher) {
  const QList<TRequireRow> rows = importAndSaveCompositeClasses();
  const QList<QStringList> expected = {
      {"", "MA1, MA2, EN1, EN2", "7A A", "T1, T2", "R3", "2", ""}, {" ", "MA1, MA2", "7A A", "T1", "", "2", " "},
      {" ", "EN1, EN2", "7A A", "T2", "R3", "2", " "},           {"", "SC1, SC2", "7B A", "T3", "", "1", ""},
      {"", "HI1, HI2", "7C A", "T5", "R4", "1", ""}};
  ASSERT_EQ(rows.size(), expected.size());
  for (int r = 0; r < rows.size(); ++r)
    for (int k = 2; k <= 8; ++k) EXPECT_EQ(rows[r].Require[k], expected[r][k - 2]) << r << " " << k;

  // A present group row keeps its group as it is, though its teacher rows are missing.
  TRequirementSheet s = SheetOfCases(13, {});
  s.rows << rows[0];
  TRequirementUpdate update(s);
  importCompositeClasses(update);
  update.Finish(3, 4);
  ASSERT_EQ(s.NoRequire(), 3);
  EXPECT_EQ(s.Row(2).Require[4], "7B A");
}

TEST_F(CompositeClassesSheet, RowsGiveTheirResultsAndRemarks) {
  const QString fix = " Fix before other fields can be tested.";
  auto en = [](std::map<int, QString> AMore) {
    AMore[3] = "EN1, EN2";
    AMore[4] = "7A A";
    return AMore;
  };
  const QList<TRowCase> cases = {
      {{{3, ""}}, DataIncorrect, "Entering Class codes is mandatory." + fix},
      {{{3, "ZZ"}, {4, "7A A"}}, DataIncorrect, "1 class code(s) are not recorded, they are:- ZZ." + fix},
      {{{3, "EN1, EN2"}}, DataIncorrect, "Entering the group code is mandatory." + fix},
      {{{3, "EN1, EN2"}, {4, "9Z A"}}, DataIncorrect, "The listed group is not recorded." + fix},
      {{{3, "EN1, EN2"}, {4, "7B A"}}, DataIncorrect, "There are no recorded classes that are required." + fix},
      {en({{5, "T2"}, {6, "R3"}, {7, "2"}}), Achieved, ""},
      {en({{5, "T9"}}), DataIncorrect, "1 Shared Teacher code(s) are not recorded, they are:- T9."},
      {en({{5, "T1"}}), DataIncorrect, "The teacher T2 is shared but not listed."},
      {en({{6, "R1"}}), DataIncorrect, "The Room R3 is shared but not listed."},
      {{{3, "SC1, SC2"}, {4, "7B A"}, {5, "T3"}}, DataNotCompleted, "The group 7B A still has 1 periods left to allocate."},
      {{{3, "SC1, SC2"}, {4, "7B A"}}, Achieved, ""},
      {{{3, "HI1, HI2"}, {4, "7C A"}, {5, "T5"}}, DataIncorrect,
       "The class HI1 is taken by the teacher " + T(3) + " on " + P(3) + "."},
      {{{3, "MA1, MA2"}, {4, "7A A"}, {5, "T1"}}, DataIncorrect, "The teacher T1 has to take classes in R1 and R2 on " + P(1) + "."},
      {en({{7, "x"}}), DataIncorrect,
       "The number of periods that the composite classes need to be held for must be a whole number > 0."},
      {en({{7, "2"}}), DataIncorrect, "There must be at least one teacher or one room with a composite class."},
      {en({{5, "T2"}, {7, "0"}}), DataIncorrect, "There are no class(es) with 0 periods."},
      {en({{8, "Y7"}}), DataIncorrect, "There are no class(es) from a group with the name of Y7."},
  };
  TRequirementSheet s = SheetOfCases(13, cases);
  analyseCompositeClasses(s, true);
  ExpectResults(s, cases);
}

}  // namespace
