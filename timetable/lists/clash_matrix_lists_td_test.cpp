#include "timetable/lists/clash_matrix_lists_td.h"

#include <gtest/gtest.h>

#include "platform/grid/adv_string_grid.h"
#include "timetable/analysis/analysis_test_school.h"
#include "timetable/lookahead/match_values.h"
#include "timetable/lookahead/matrix_roll_classes_td.h"
#include "timetable/model/group_clash_td.h"

namespace {

class ClashMatrixLists : public TAnalysisSchoolTest {
protected:
  void TearDown() override {
    TheMatch.clear();
    TheMatching.TheMinMatch.clear();
    TheMatching.TheMaxMatch.clear();
    RollClass1Matrix = RollClass2Matrix = RollClass3Matrix = nullptr;
    TAnalysisSchoolTest::TearDown();
  }
  QStringList Row(int row) const { return grid.Rows(row); }
  static QString Name(TClassGroupTD* cg) { return cg->fGroup->GetName(); }
  TAdvStringGrid grid;
};

TEST(ClashMatrixCell, TenLinesShowAndElevenAreCounted) {
  QStringList lines;
  for (int k = 10; k >= 1; --k) lines << "T " + QString::number(k);
  const QString ten = ClashMatrixCellText(lines);
  EXPECT_EQ(ten.count('\r'), 9);
  EXPECT_TRUE(ten.startsWith("T 1\rT 10\rT 2"));
  lines << "R 1";
  EXPECT_EQ(ClashMatrixCellText(lines), "11 clashes");
  EXPECT_EQ(ClashMatrixCellText({}), "");
  EXPECT_EQ(ClashMatrixCellText({"T b", "R a"}), "R a\rT b");
}

TEST_F(ClashMatrixLists, TheFirstTwoRollClassesByDefault) {
  ListTPClashMatrix(&grid);
  ASSERT_EQ(RollClass1Matrix, RollClassList()->Item(0));
  ASSERT_EQ(RollClass2Matrix, RollClassList()->Item(1));
  EXPECT_EQ(grid.ColCount(), 6);
  EXPECT_EQ(grid.RowCount(), 6);
  EXPECT_EQ(grid.FixedCols(), 3);
  EXPECT_EQ(grid.FixedRows(), 3);
  EXPECT_TRUE(grid.MultiLineCells());
  EXPECT_EQ(Row(0), QStringList({"", "7A", "Group", "A", "B", "C"}));
  EXPECT_EQ(Row(1), QStringList({"7B", "", "Periods", "4", "5", "5"}));
  EXPECT_EQ(Row(2), QStringList({"G", "P", "Doubles", "0", "0", "0"}));
  // The MRCG is one group in both roll classes, reported as such; 7B's block 2 shares T1 with 7A's block 2 and R2 with its
  // block 3.
  EXPECT_EQ(Row(3), QStringList({"A", "4", "0", "MRCG", "RC 7A", "RC 7A"}));
  EXPECT_EQ(Row(4), QStringList({"B", "5", "0", "RC 7B", "T " + fT[0]->NameListFormat(), "R " + fR[1]->NameListFormat()}));
  EXPECT_EQ(Row(5), QStringList({"C", "3", "0", "R " + fR[2]->NameListFormat() + "\rRC 7B", "", ""}));
  EXPECT_GE(grid.RowHeights(3), grid.CellTextHeight(3, 3) + 2);
}

TEST_F(ClashMatrixLists, ChosenRollClassesAndAMultiLineCell) {
  RollClass1Matrix = RollClassList()->Item(2);  // 8A
  RollClass2Matrix = RollClassList()->Item(3);  // 8B
  f2->GetListClasses()->First()->SetTeacher(fT[1]);
  Class(f2, ClassName("X2"), fT[2], fR[1]);  // 8B's block 2 now holds T2 and T3 in R2 and R4
  MakeGroups();
  GroupClashTDList->UpdateGroupClashListsAlertAll();
  ListTPClashMatrix(&grid);
  EXPECT_EQ(grid.Cells(1, 0), "8A");
  EXPECT_EQ(grid.Cells(0, 1), "8B");
  // 8A's block 2 (T3 in R2) against 8B's block 2: a room and a teacher, sorted.
  EXPECT_EQ(grid.Cells(4, 4), "R " + fR[1]->NameListFormat() + "\rT " + fT[2]->NameListFormat());
}

TEST_F(ClashMatrixLists, TighteningsListRoomsWhosePairsShareOnlyTheRoom) {
  ListTPTighteningsByRooms(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "No");
  EXPECT_EQ(grid.Cells(2, 0), "Links to");
  EXPECT_EQ(grid.FixedCols(), 3);
  EXPECT_EQ(grid.RowCount(), 10);  // R1, R2, R3; R4 holds one group only
  EXPECT_EQ(grid.Rows(1).mid(0, 5), QStringList({"1", "R1", "Teachers", "T1", "T2"}));
  EXPECT_EQ(grid.Rows(2).mid(2, 3), QStringList({"Roll Classes", "7A", "8A"}));
  EXPECT_EQ(grid.Rows(3).mid(2, 2), QStringList({"Clashes", Name(a2) + " & " + Name(e1)}));
  EXPECT_EQ(grid.Cells(0, 4), "4");
  EXPECT_EQ(grid.Cells(1, 4), "R2");
  EXPECT_EQ(grid.Rows(6).mid(3, 3),
            QStringList({Name(a3) + " & " + Name(b2), Name(a3) + " & " + Name(e2), Name(b2) + " & " + Name(e2)}));
  // R3: the MRCG shares 7B with 7B's block 3, so only the pairs with 8B's block 1 count.
  EXPECT_EQ(grid.Rows(9).mid(3, 2), QStringList({Name(a1) + " & " + Name(f1), Name(b3) + " & " + Name(f1)}));
}

TEST_F(ClashMatrixLists, ASharedTeacherIsNoTighteningByTheRoom) {
  f2->GetListClasses()->First()->SetRoom(fR[1]);  // 8B's block 2: T2 in R2, beside 7A's block 3 (T2 in R2)
  MakeGroups();
  GroupClashTDList->UpdateGroupClashListsAlertAll();
  ListTPTighteningsByRooms(&grid);
  EXPECT_FALSE(grid.Rows(6).contains(Name(a3) + " & " + Name(f2)));
  EXPECT_TRUE(grid.Rows(6).contains(Name(b2) + " & " + Name(f2)));
}

TEST_F(ClashMatrixLists, MatchingMatrixShowsEachValueInItsColour) {
  TheMatch = Array2DIntegerSetLength({}, 3, 3);
  TheMatching.TheMinMatch = TheMatching.TheMaxMatch = TheMatch;
  TheMatching.CanMatch = true;
  auto set = [&](int c, int r, int value, int min = 0, int max = 0) {
    TheMatch.at(c).at(r) = value;
    TheMatching.TheMinMatch.at(c).at(r) = min;
    TheMatching.TheMaxMatch.at(c).at(r) = max;
  };
  set(1, 1, 4);
  set(2, 2, 0, 1, 3);
  set(1, 2, -1);
  set(2, 1, -2);
  set(1, 3, -3);
  set(3, 1, -4);
  set(2, 3, -5);
  set(3, 2, -6);
  ListTPMatchingMatrix(&grid);
  EXPECT_EQ(Row(0), QStringList({"", "7A", "Group", "A", "B", "C"}));
  EXPECT_EQ(Row(3), QStringList({"A", "4", "0", "4", "X", "R"}));
  EXPECT_EQ(Row(4), QStringList({"B", "5", "0", "X", "1-3", "x"}));
  EXPECT_EQ(Row(5), QStringList({"C", "3", "0", "R", "x", ""}));
  EXPECT_EQ(grid.Colors(3, 3), clYellow);
  EXPECT_EQ(grid.Colors(4, 4), clAqua);
  EXPECT_EQ(grid.Colors(4, 3), clRed);    // -2
  EXPECT_NE(grid.Colors(3, 4), clRed);    // -1
  EXPECT_EQ(grid.Colors(5, 3), clRed);    // -4
  EXPECT_NE(grid.Colors(3, 5), clRed);    // -3
  EXPECT_EQ(grid.FixedRows(), 3);
  TheMatching.CanMatch = false;  // cannot be matched: no ranges
  ListTPMatchingMatrix(&grid);
  EXPECT_EQ(grid.Cells(4, 4), "");
}

TEST_F(ClashMatrixLists, ThirdRollClassTestsItsBlocksAgainstTheMatchedPairs) {
  a2->GetListClasses()->First()->SetClassName(ClassNameList()->ItemFromCode("ENG"));  // 7A's block 2 joins the RUR
  MakeGroups();
  RollClass3Matrix = RollClassList()->Item(3);  // 8B
  RollClass1Matrix = RollClassList()->Item(0);
  RollClass2Matrix = RollClassList()->Item(1);
  TheMatch = Array2DIntegerSetLength({}, 3, 3);
  TheMatching.ColTotalOrig = TheMatching.RowTotalOrig = 3;
  TheMatch.at(1).at(1) = 4;
  TheMatch.at(2).at(2) = 12;
  ListTPMatch3rdRC(&grid);
  EXPECT_EQ(Row(0), QStringList({"7A", "", "", "A", "B"}));
  EXPECT_EQ(Row(1), QStringList({"7B", "", "", "A", "B"}));
  EXPECT_EQ(Row(2), QStringList({" ", "", "", "4", ">"}));
  // 8B's block 1 shares R3 with the MRCG and would break the RUR with 7A's block 2; it can still fall on
  // the periods outside the two matched pairs, so the third roll class matches and nothing is marked.
  EXPECT_EQ(Row(3), QStringList({"8B", "A", "2", "X", "R"}));
  EXPECT_EQ(Row(4), QStringList({"8B", "B", "2", " ", " "}));
  EXPECT_NE(grid.Colors(3, 3), clRed);
  EXPECT_NE(grid.Colors(4, 3), clRed);
  EXPECT_TRUE(TheMatching.theMatch2.empty());
  EXPECT_TRUE(TheMatching.Col2Period.empty());
  EXPECT_GE(grid.ColWidths(3), grid.TextWidth("W") + 15);
}

TEST_F(ClashMatrixLists, ThirdRollClassOfThePairsOwnGroupAndWithoutPairs) {
  RollClass1Matrix = RollClassList()->Item(0);  // 7A
  RollClass2Matrix = RollClassList()->Item(3);  // 8B
  RollClass3Matrix = RollClassList()->Item(1);  // 7B, whose block 1 is the MRCG of 7A's block 1
  TheMatch = Array2DIntegerSetLength({}, 3, 2);
  ListTPMatch3rdRC(&grid);
  EXPECT_EQ(grid.Cells(3, 0), "");  // the three fixed columns only
  EXPECT_EQ(grid.Cells(3, 3), "");
  EXPECT_EQ(grid.RowCount(), 6);
  TheMatch.at(1).at(2) = 2;
  ListTPMatch3rdRC(&grid);
  ASSERT_EQ(grid.ColCount(), 4);
  EXPECT_EQ(grid.Cells(3, 3), " ");
  EXPECT_EQ(grid.Cells(3, 4), "X");
}

TEST(CannotMatchAdvice, RedCodesAmongTheCellsAskToRemoveThem) {
  Array2DInteger codes = Array2DIntegerSetLength({}, 3, 2);
  codes.at(1).at(1) = -1;
  EXPECT_EQ(CannotMatch(3, 2, codes), "At least two clashes have to be removed");
  codes.at(3).at(2) = -4;
  EXPECT_EQ(CannotMatch(3, 2, codes), "Remove any clash, highlighted in red, to make the matrix matchable");
  EXPECT_EQ(CannotMatch(2, 2, codes), "At least two clashes have to be removed");
}

class ClashMatrixListsEmpty : public TModelTest {};

TEST_F(ClashMatrixListsEmpty, MessagesWithoutRoomsOrTightenings) {
  TAdvStringGrid grid;
  ListTPTighteningsByRooms(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "No room names have been entered.");
  Room("R1");
  ListTPTighteningsByRooms(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "No tightenings caused by rooms.");
  EXPECT_EQ(grid.RowCount(), 1);
}

}  // namespace
