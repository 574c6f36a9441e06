// The assignment result lists.
#include "options/screens/result_lists_so.h"

#include "core/the_number.h"
#include "options/model/options_model_fixture_test.h"
#include "options/model/reg_s.h"
#include "platform/grid/adv_string_grid.h"

namespace {

// Each test gets its own fixture object, so it starts with a fresh model and a fresh grid. A list
// that is run twice within one test fills the same grid again, which also checks that the earlier
// rows give way to the new ones.
class ResultLists : public TOptionsModelTest {
protected:
  // An override replaces the base method, so the base has to be called here for the model to exist
  // before Grid works on it.
  void SetUp() override {
    TOptionsModelTest::SetUp();
    Grid(1, 6);
  }
  // The class of the option on the line, placed once.
  TClassSO* ClassOf(TOptionRwSO* AOption, int ALine) {
    // Looks for a class of this option already on the line before placing one, so students
    // assigned in a loop share a single class instead of getting one each.
    for (int k = 0; k < ClassSOList->Count(); ++k)
      if (ClassSOList->Class(k)->OptionRw() == AOption && ClassSOList->Class(k)->GetLine() == Line(ALine))
        return ClassSOList->Class(k);
    return Place(AOption, ALine);
  }
  TAdvStringGrid fGrid;
};

TEST_F(ResultLists, NotEnoughListsTheUnassignedPreferencesUntilTheUnitsAreReached) {
  TOptionRwSO* big = Option("Physics", "PHY", 2);
  TOptionRwSO* one = Option("Art", "ART", 1);
  TOptionRwSO* two = Option("Music", "MUS", 2);
  TOptionRwSO* three = Option("Drama", "DRA", 1);
  // Nominated units are 2 + 1 + 2 + 1 = 6 against 4 required. Physics gives 2, so 2 are missed.
  // Art brings the running total to 3 and Music to 5, which reaches the 4, so Drama gets no
  // column.
  TStudentSO* s = Student("ANN", 4, {Sub(big), Sub(one), Sub(two), Sub(three)});
  s->AssignClass(ClassOf(big, 1));
  Student("BOB", 1, {Sub(one)})->AssignClass(ClassOf(one, 2));  // enough units: not listed
  ListSPStudentsNotEnough(&fGrid);
  ASSERT_EQ(fGrid.RowCount(), 2);
  EXPECT_EQ(fGrid.Rows(0), QStringList({"No", "Student", "Units Nominated", "Units Required", "Units Assigned",
                                        "Units Missed", "1", "2"}));
  EXPECT_EQ(fGrid.Rows(1), QStringList({s->OrderNoStr(), s->NameFull(), "6", "4", "2", "2",
                                        Sub(one)->NameListFormatAndUnits(), Sub(two)->NameListFormatAndUnits()}));
  EXPECT_EQ(fGrid.FixedCols(), 2);
}

// Art is preference 1 of four students and assigned to three: 75%. Music is preference 2 of three
// and assigned to two: 66.67, shown as 66%. Overall, 5 of 7 gives 71.4, shown as 71%. Rounding to
// nearest would fail on the 66.
TEST_F(ResultLists, SuccessRatesCutTheirPercentageAndNameTheUndefinedOverallRate) {
  TOptionRwSO* art = Option("Art", "ART");
  TOptionRwSO* music = Option("Music", "MUS");
  // Preference 1: 3 of 4 assigned; preference 2: 2 of 3.
  for (int k = 0; k < 4; ++k) {
    TStudentSO* s = Student("S" + QString::number(k), 2, {Sub(art)});
    // The last student keeps Art as the only preference and gets no class, so preference 2 has
    // three nominations where preference 1 has four.
    if (k < 3) s->InsertPref(Sub(music), 2);
    if (k < 3) s->AssignClass(ClassOf(art, 1));
    if (k < 2) s->AssignClass(ClassOf(music, 2));
  }
  ListSPSuccessRate(&fGrid);
  ASSERT_EQ(fGrid.RowCount(), 7);
  EXPECT_EQ(fGrid.Rows(1), QStringList({"1", "3", "1", "75%"}));
  EXPECT_EQ(fGrid.Rows(2), QStringList({"2", "2", "1", "66%"}));
  EXPECT_EQ(fGrid.Rows(3).mid(0, 2), QStringList({"Preference Nominations Assigned", "5"}));
  EXPECT_EQ(fGrid.Rows(4).mid(0, 2), QStringList({"Preference Nominations (Excluding Reserves)", "7"}));
  EXPECT_EQ(fGrid.Rows(5).mid(0, 2), QStringList({"Total Preference Nominations", "7"}));
  EXPECT_EQ(fGrid.Rows(6).mid(0, 2), QStringList({"Overall Success Rate", "71%"}));

  // Assignments while no student has units to assign: no preference lies within the units.
  for (int k = 0; k < StudentSOList->Count(); ++k) StudentSOList->Student(k)->SetNoUnits(0);
  ListSPSuccessRate(&fGrid);
  // With zero units every preference counts as a reserve, so the divisor of the overall rate is 0
  // and the list has to show text in place of a percentage.
  EXPECT_EQ(fGrid.Cells(1, 4), "0");
  EXPECT_EQ(fGrid.Cells(1, 6), "N/A");
}

TEST_F(ResultLists, AnAssignedReserveFollowsTheWidestMissedColumn) {
  TOptionRwSO* art = Option("Art", "ART");
  TOptionRwSO* music = Option("Music", "MUS");
  TOptionRwSO* drama = Option("Drama", "DRA");
  // With 2 units and three one-unit preferences, the third one, Drama, lies beyond the units and
  // is therefore the reserve.
  TStudentSO* s = Student("ANN", 2, {Sub(art), Sub(music), Sub(drama)});
  s->AssignClass(ClassOf(drama, 1));  // the reserve
  // Bob misses Music, but that alone does not bring him into this list; a row needs an assigned
  // reserve.
  Student("BOB", 2, {Sub(art), Sub(music)})->AssignClass(ClassOf(art, 2));  // no reserve: not listed
  ListSPSPReserveAssigned(&fGrid);
  ASSERT_EQ(fGrid.RowCount(), 2);
  EXPECT_EQ(fGrid.Rows(0), QStringList({"No.", "Student", "Missed Option - 1", "Missed Option - 2",
                                        "Reserve Assigned -  1"}));
  // The first two cells, number and name, are skipped. The reserve's cell ends in a space, which
  // the comparison includes.
  EXPECT_EQ(fGrid.Rows(1).mid(2), QStringList({Sub(art)->NameListFormatAndUnits(), Sub(music)->NameListFormatAndUnits(),
                                           Sub(drama)->NameListFormatAndUnits() + " "}));
}

TEST_F(ResultLists, AMissedOptionIsOneRowWithItsStudents) {
  TOptionRwSO* art = Option("Art", "ART");
  TStudentSO* a = Student("ANN", 1, {Sub(art)});
  TStudentSO* b = Student("BOB", 1, {Sub(art)});
  // A student without preferences can miss nothing, so the count in the row stays at 2.
  Student("CAT", 1);  // no preferences
  ListSPMissedOptions(&fGrid);
  ASSERT_EQ(fGrid.RowCount(), 2);
  EXPECT_EQ(fGrid.Rows(1), QStringList({Sub(art)->OrderNoStr(), Sub(art)->NameListFormat(), "2", a->NameFull(),
                                        b->NameFull()}));
  EXPECT_EQ(fGrid.Rows(0).mid(3), QStringList({"1", "2"}));
  // nobody missing anything
  a->AssignClass(ClassOf(art, 1));
  // Once both students have Art no row is left, and the first cell carries a message instead of
  // the headings.
  b->AssignClass(ClassOf(art, 1));
  ListSPMissedOptions(&fGrid);
  EXPECT_EQ(fGrid.Cells(0, 0), "No options missed being assigned to students");
}

TEST_F(ResultLists, AssignToStudentShowsEachDividedClassRowWithTheSamePreference) {
  RegS->fInteractiveLong = false;
  TOptionRwSO* art = Option("Art", "ART");
  TOptionRwSO* music = Option("Music", "MUS");
  Sub(art)->SetNoLessons(2);
  // Art gets 2 lessons and a second division in the group list, so it takes two rows: heading,
  // Music and two for Art make the 4 rows expected below.
  OptionGrSOList->AddToList(Sub(art), 2);
  OptionGrSOList->SortUpdate();
  Project->fTaskSO = SPAssignToStudent;
  TStudentSO* s = Student("ANN", 1, {Sub(music), Sub(art)});
  // The list takes no student as an argument; the student is chosen through this current number,
  // which must be set before the call.
  SetTheNumber(s->GetOrderNo(), lnStudentSO);
  ListSPAssignToStudent(&fGrid);
  ASSERT_EQ(fGrid.RowCount(), 4);
  EXPECT_EQ(fGrid.Rows(1).mid(0, 3), QStringList({Group(music)->OrderNoStr(), Group(music)->GridName(), "1"}));
  // Art is the second preference of a student with 1 unit, hence a reserve. Both of its rows must
  // carry the mark, not just the first.
  EXPECT_EQ(fGrid.Cells(2, 2), "2 R");
  EXPECT_EQ(fGrid.Cells(2, 3), "2 R");
  EXPECT_EQ(fGrid.Cells(0, 3), Group(art, 1, 2)->OrderNoStr());
}

}  // namespace
