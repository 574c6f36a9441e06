// The supplementary pane of the small school: the memo of a cell's notes, the grid lists of the
// allocation and statistics tasks, and their titles.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <tuple>

#include "core/global_values.h"
#include "core/messages.h"
#include "core/reg_core.h"
#include "timetable/analysis/clash_report.h"
#include "timetable/lists/report_lists_fixture_test.h"
#include "timetable/lists/supp_lists_td.h"
#include "timetable/lookahead/matrix_roll_classes_td.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_forms_for_tests.h"
#include "ui/grid/supp_list_form.h"

namespace {

class SuppListsTD : public TReportListsTest {
protected:
  void SetUp() override {
    TReportListsTest::SetUp();
    RegCore = &fRegCore;
    GlobalBoolean = false;
    TheClassTDObj = nullptr;
    TheGroupTDObj = nullptr;
  }
  void TearDown() override {
    GetSuppList()->setParent(nullptr);  // the memo moves the pane onto the grid form
    GlobalBoolean = false;
    TheClassTDObj = nullptr;
    TheGroupTDObj = nullptr;
    RegCore = nullptr;
    TReportListsTest::TearDown();
  }
  // The main grid of three columns and rows with the one cell at (2, 2) holding AText, current.
  void MainCell(const QString& AText) {
    TAdvStringGrid* main = GetAsg();
    main->SetColCount(4);
    main->SetRowCount(4);
    main->SetFixedCols(1);
    main->SetFixedRows(1);
    main->SetCells(2, 2, AText);
    main->FocusCell(2, 2);
    GlobalColumn = GlobalRow = 2;
  }
  bool MemoShown() const { return GetSuppList()->Memo1->isVisibleTo(GetSuppList()); }
  TGridFormsForTests forms;
  TRegCore fRegCore;
};

TEST_F(SuppListsTD, OnOffCellsShowTheirNotesInTheMemo) {
  Task(TPTeachersOnOff);
  SetTheNumber(1, lnTeacherTD);
  SetTheNumber(1, lnPeriodTD);
  MainCell("MA");
  ASSERT_TRUE(ShowSuppListMemoTD());
  TheSuppListAsgTD(GetSuppListAsg());
  EXPECT_TRUE(MemoShown());
  EXPECT_TRUE(GetSuppListMemo()->toPlainText().startsWith("Teacher: ")) << GetSuppListMemo()->toPlainText().toStdString();
  // An empty cell: neither memo nor grid.
  MainCell("");
  EXPECT_FALSE(ShowSuppListMemoTD());
  EXPECT_FALSE(ShowSupplistTD(false));
  // The edit on/off grid: the memo until a row's timetable is shown, then the timetable.
  Task(TPEditTeacherOnOff);
  MainCell("MA");
  EXPECT_TRUE(ShowSuppListMemoTD());
  GlobalBoolean = true;
  EXPECT_FALSE(ShowSuppListMemoTD());
  EXPECT_TRUE(ShowSupplistTD(false));
  // Switched off, neither form applies.
  RegCore->fSuppListShow = false;
  EXPECT_FALSE(ShowSupplistTD(false));
  GlobalBoolean = false;
  EXPECT_FALSE(ShowSuppListMemoTD());
}

TEST_F(SuppListsTD, TeacherAllocationCellsGiveTheClassNotesOrTheClassesTimetabledTogether) {
  Task(TPTeacherAllocations);
  SetTheNumber(1, lnPeriodTD);
  TheClassTDObj = cSCA;
  MainCell("x");  // a clash cell: the class's notes
  TheSuppListAsgTD(GetSuppListAsg());
  EXPECT_TRUE(MemoShown());
  EXPECT_TRUE(GetSuppListMemo()->toPlainText().contains("      Teacher: "));
  EXPECT_TRUE(TheSuppListTitleTD(false).startsWith("Clash Information: " + cSCA->GroupRowID() + " at "));
  MainCell("A");  // an allocated cell: the classes of the group
  TheSuppListAsgTD(GetSuppListAsg());
  EXPECT_FALSE(MemoShown());
  EXPECT_TRUE(TheSuppListTitleTD(false).startsWith("Classes in " + cSCA->GroupRowID() + " at "));
  EXPECT_EQ(Column(*GetSuppListAsg(), 1), QStringList({GetSuppListAsg()->Cells(1, 0), "7A B", "7B B"}));
  // The blocked grid names the column, not the day.
  Task(TPBlockedTeacherAllocations);
  EXPECT_EQ(TheSuppListTitleTD(false), "Classes in " + cSCA->GroupRowID() + " at Column 1");
}

TEST_F(SuppListsTD, TitlesOfTheFixedTexts) {
  const std::pair<TTaskTD, const char*> cases[] = {{TPClashMatrix, "Roll Class pairs that cannot be matched"},
                                                   {TPAllocateYardDuties, "Yard Duties remaining"},
                                                   {TINotesForm, "Important Information"}};
  for (const auto& [task, title] : cases) {
    Task(task);
    EXPECT_EQ(TheSuppListTitleTD(false), title);
  }
  SetTheNumber(1, lnTeacherTD);
  Task(TPEditTeacherTimetable);
  EXPECT_EQ(TheSuppListTitleTD(false), "Teacher Timetable: " + TheTeacherTDObj()->NameListFormat());
  // The clash matrix shows its pairs only when notes were collected.
  Task(TPClashMatrix);
  slNotesClear();
  MainCell("1");
  EXPECT_FALSE(ShowSupplistTD(false));
  EXPECT_TRUE(ShowSupplistTD(true));
}

TEST_F(SuppListsTD, ClassNameColumnsAndClassListTitles) {
  Task(TIClassNames);
  SetTheNumber(1, lnClassNameTD);
  const QString ma = TheClassNameTDObj()->NameListFormat();
  TAdvStringGrid* main = GetAsg();
  main->SetColCount(15);
  main->SetRowCount(3);
  main->SetCells(12, 1, "2");
  main->SetCells(13, 1, "0");
  GlobalRow = 1;
  const std::tuple<int, bool, QString, QString> cases[] = {
      {12, true, "Class List: " + ma, "MA"}, {13, false, "Teachers taking Class: " + ma, "MA"}, {11, false, "", ""}};
  for (const auto& [col, shown, title, tab] : cases) {
    main->FocusCell(col, 1);
    GlobalColumn = col;
    EXPECT_EQ(ShowSupplistTD(false), shown) << col;
    EXPECT_EQ(TheSuppListTitleTD(false), title) << col;
    EXPECT_EQ(TheSuppListTitleTD(true), tab) << col;
  }
  // With the student names in columns the class list's title adds the column's class, roll class and room.
  Task(TRTeacherClassLists);
  SetTheNumber(1, lnTeacherTD);
  const QStringList column = {"MA", "7A", "T1", "R1", "2 Students"};
  for (int r = 0; r < 3; ++r) main->SetCells(1, r, column[r]);
  main->SetRowCount(5);
  for (int r = 3; r < 5; ++r) main->SetCells(1, r, column[r]);
  main->FocusCell(1, 1);
  GlobalColumn = 1;
  const QString t1 = TheTeacherTDObj()->NameListFormat();
  EXPECT_EQ(TheSuppListTitleTD(false), "Teacher Class List: " + t1);
  RegT->fStudentNamesSeparateColumns = true;
  EXPECT_EQ(TheSuppListTitleTD(false), "Teacher Class List: " + t1 + ", MA, 7A, R1");
  EXPECT_EQ(TheSuppListTitleTD(true), "MA");
  RegT->fStudentNamesSeparateColumns = false;
}

TEST_F(SuppListsTD, TitlesOfTheMatchingMatrixBandsAndAllClassLists) {
  TAdvStringGrid* main = GetAsg();
  main->SetColCount(4);
  main->SetRowCount(4);
  main->SetCells(3, 0, "A");
  main->SetCells(0, 3, "B");
  main->FocusCell(3, 3);
  GlobalColumn = GlobalRow = 3;
  Task(TPMatchingMatrix);
  RollClass1Matrix = r7a;
  RollClass2Matrix = r7b;
  EXPECT_EQ(TheSuppListTitleTD(false), "Clash Reasons: 7A A and 7B B");
  RollClass1Matrix = RollClass2Matrix = nullptr;

  Task(TIStudentsToBands);
  auto* band = new TBandTD("1", "", 1);
  BandList()->Add(band);
  auto* set = new TBandSetTD(band, 1);
  band->_ListBandSets.Add(set);
  BandSetStr = GetBandSetStr(band, set);
  SetTheNumber(1, lnBandTD);
  EXPECT_EQ(TheSuppListTitleTD(false), "1 Band 1, Set 1");
  EXPECT_EQ(TheSuppListTitleTD(true), "A");
  BandSetStr.clear();

  Task(TRAllClassLists);
  SetTheNumber(1, lnClassNameTD);
  const TClassNameTD* name = TheClassNameTDObj();
  ASSERT_EQ(name->GetCode(), "MA");
  EXPECT_EQ(TheSuppListTitleTD(false), "Class List: " + name->NameListFormat() + ", T1, R1");
  EXPECT_EQ(TheSuppListTitleTD(true), "MA");
}

}  // namespace
