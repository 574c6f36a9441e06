#include "ui/grid/list_methods.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <stdexcept>

#include "core/grid_utils.h"
#include "core/text_utils.h"
#include "options/model/reg_s.h"
#include "platform/client_data_set.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/grid_text_metrics.h"
#include "platform/modal_service.h"
#include "ui/frame/header_form.h"
#include "ui/frame/memo_form.h"
#include "core/reg_core.h"
#include "ui/frame/task_change.h"
#include "testing/scripted_responder.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "ui/grid/grid_forms_for_tests.h"

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// The timetable model and the grid forms, with the global settings; the timetable module on a task.
class ListMethods : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    RegCore = new TRegCore;
    asg = GetAsg();
  }
  void TearDown() override {
    delete RegS;
    RegS = nullptr;
    delete RegCore;
    RegCore = nullptr;
    TModelTest::TearDown();
  }
  void Task(TTaskTD task) { Project->fTaskTD = task; }
  // The options module on a task, with its settings.
  void TaskSO(TTaskSO task) {
    if (!RegS) RegS = new TRegS;
    Project->fModule = SO;
    Project->fTaskSO = task;
  }
  // rows rows (one heading row) of 4 columns, numbered in column 0.
  static void FillRows(TAdvStringGrid* sg, int rows) {
    sg->SetColCount(4);
    sg->SetRowCount(rows);
    for (int row = 1; row < rows; ++row) sg->SetCells(0, row, QString::number(row));
  }
  // Periods named "Pn" and coded "pn" within their day.
  void NamedCycle(int days, int periods) {
    MakeCycle(days, periods);
    for (TPeriodTD* period : PeriodList()->Records()) {
      period->SetName("P" + QString::number(period->fPeriodNo));
      period->SetCode("p" + QString::number(period->fPeriodNo));
    }
  }

  TGridFormsForTests fForms;
  TAdvStringGrid* asg = nullptr;
};

TPeriodTD* NumberedPeriod(int number) {
  return new TPeriodTD("P", 1, 100, 1, number, 0, false, false, false, false, "", "", "", "P");
}

// --- Raw codes --------------------------------------------------------------------------------------

TEST_F(ListMethods, PeriodRawCodesSortInTimetableOrder) {
  const struct {
    int number;
    QString code;
  } cases[] = {{1, "AA"}, {26, "ZZ"}, {27, "ZZZaa"}, {52, "ZZZzz"}, {53, "ZZZ11"}, {61, "ZZZ99"}, {62, "ZZZ  "}};
  for (const auto& c : cases) {
    std::unique_ptr<TPeriodTD> period(NumberedPeriod(c.number));
    EXPECT_EQ(TimetablePeriodRawCode(period.get()), c.code) << c.number;
  }
  std::unique_ptr<TPeriodTD> p26(NumberedPeriod(26)), p27(NumberedPeriod(27));
  EXPECT_LT(TimetablePeriodRawCode(p26.get()), TimetablePeriodRawCode(p27.get()));

  std::unique_ptr<TPeriodTD> p2(NumberedPeriod(2));
  TYardDutySessionTD before(p2.get(), true, 1, 1, "", "", ""), after(p2.get(), false, 2, 2, "", "", "");
  const TPeriodYardDutySessionTD plain(p2.get(), nullptr), early(p2.get(), &before), late(p2.get(), &after);
  EXPECT_EQ(TimetablePeriodYardDutySessionRawCode(&plain), "BB YY ");
  EXPECT_EQ(TimetablePeriodYardDutySessionRawCode(&early), "BB XX A");
  EXPECT_EQ(TimetablePeriodYardDutySessionRawCode(&late), "BB ZZ B");
  QStringList sorted{TimetablePeriodYardDutySessionRawCode(&late), TimetablePeriodYardDutySessionRawCode(&plain),
                     TimetablePeriodYardDutySessionRawCode(&early)};
  sorted.sort();
  EXPECT_EQ(sorted, (QStringList{"BB XX A", "BB YY ", "BB ZZ B"}));
}

TEST_F(ListMethods, RawCodeHeadingsAreDistinctSortedAndGiveWayToNames) {
  NamedCycle(2, 3);
  Task(TRIndividualTeacherTimetables);
  for (bool transposed : {false, true}) {
    RegT->fTransposeTT = transposed;
    sgNilData(asg, "");
    TimetablePeriodRawCodesIndivTT(asg);
    const QStringList headings = transposed ? asg->Cols(0) : asg->Rows(0);
    EXPECT_EQ(headings, (QStringList{"", "AA", "BB", "CC"})) << transposed;
    EXPECT_EQ(ColumnFromPeriodCode(asg, Period(2, 3)), 3);
    UpdateTimetablePeriodNamesFromRawCodes(asg);
    EXPECT_EQ(transposed ? asg->Cols(0) : asg->Rows(0), (QStringList{"", "p1", "p2", "p3"}));
    EXPECT_EQ(ColumnFromPeriodCode(asg, Period(1, 1)), -1);
  }
}

TEST_F(ListMethods, YardDutySessionHeadingsSitBesideTheirPeriod) {
  NamedCycle(1, 2);
  Task(TRIndividualTeacherTimetables);
  auto* session = new TYardDutySessionTD(Period(1, 1), false, 1, 1, "", "rec", "Recess");
  YardDutySessionList()->Add(session);
  YardDutyList()->Add(new TYardDutyTD(session, nullptr, 50, ""));
  sgNilData(asg, "");
  TimetablePeriodYardDutySessionRawCodesIndivTT(asg, false);
  EXPECT_EQ(asg->Rows(0), (QStringList{"", "AA YY ", "BB YY "}));

  sgNilData(asg, "");
  TimetablePeriodYardDutySessionRawCodesIndivTT(asg, true);
  EXPECT_EQ(asg->Rows(0), (QStringList{"", "AA YY ", "AA ZZ A", "BB YY "}));
  const TPeriodYardDutySessionTD* recess = nullptr;
  for (const TPeriodYardDutySessionTD* entry : *PeriodYardDutySessionList())
    if (entry->fYardDutySession == session) recess = entry;
  ASSERT_NE(recess, nullptr);
  EXPECT_EQ(ColumnFromPeriodYardDutySessionCode(asg, recess), 2);
  UpdateTimetablePeriodYardDutySessionNamesFromRawCodes(asg);
  EXPECT_EQ(asg->Rows(0), (QStringList{"", "p1", recess->NameListFormat(), "p2"}));
}

// --- Predicates and writers ---------------------------------------------------------------------------

TEST_F(ListMethods, TransposeFollowsTheSettingsOfTheTask) {
  const struct {
    TTaskTD task;
    bool transposeTT, yardDuty, expected;
  } cases[] = {
      {TRIndividualTeacherTimetables, true, false, true},  {TRIndividualTeacherTimetables, false, true, false},
      {TRIndividualRollClassTimetables, true, false, false}, {TRStudentTimetables, true, false, true},
      {TRTeacherTimetables, true, false, false},           {TRYardDutyTimetable, false, true, true},
      {TRYardDutyTimetable, true, false, false},
  };
  for (const auto& c : cases) {
    Task(c.task);
    RegT->fTransposeTT = c.transposeTT;
    RegT->fshowYardDutyTimetableTranspose = c.yardDuty;
    EXPECT_EQ(TimetableTranspose(), c.expected) << int(c.task);
  }
  TaskSO(SRStudentTimetables);
  EXPECT_FALSE(TimetableTranspose());
  RegS->fTransposeStudentTimetable = true;
  EXPECT_TRUE(TimetableTranspose());
  Project->fModule = DOM;
  Project->fTaskDO = DRTeacherTimetables;
  EXPECT_TRUE(IndividualTimetableTask());
  EXPECT_FALSE(TimetableTranspose());
}

TEST_F(ListMethods, WritersSwapColumnAndRowWhenTransposed) {
  asg->SetColCount(6);
  asg->SetRowCount(6);
  for (bool transposed : {false, true}) {
    Task(TRIndividualRoomTimetables);
    RegT->fTransposeTT = transposed;
    asg->Clear();
    const int col = transposed ? 1 : 4, row = transposed ? 4 : 1;
    TimetableCellWrite(asg, 4, 1, "Ma<Blank>th");
    TimetableCellColour(asg, 4, 1, clRed);
    TimetableFontColour(asg, 4, 1, clBlue);
    EXPECT_EQ(asg->Cells(col, row), "Math");
    EXPECT_EQ(asg->Colors(col, row), clRed);
    EXPECT_EQ(asg->FontColors(col, row), clBlue);

    TimetableCellWriteMultiLine(asg, 2, 3, "<Blank>");
    TimetableCellWriteMultiLine(asg, 2, 3, "7A");
    TimetableCellWriteMultiLine(asg, 2, 3, "");
    TimetableCellWriteMultiLine(asg, 2, 3, "Rm <Blank>4");
    EXPECT_EQ(asg->Cells(transposed ? 3 : 2, transposed ? 2 : 3), QString("7A") + QChar(13) + "Rm 4");
  }
  EXPECT_EQ(TimetableReplaceBlank("<Blank>a<Blank>"), "a");
}

TEST_F(ListMethods, MultiLineAndFullNamesByTaskAndNameFormats) {
  Task(TRIndividualClassTimetables);
  EXPECT_TRUE(TimetableMultiLine(asg));
  EXPECT_TRUE(asg->MultiLineCells());
  EXPECT_TRUE(asg->HasOption(goRowSizing));
  Task(TRMasterTimetables);
  EXPECT_FALSE(TimetableMultiLine(asg));
  EXPECT_FALSE(asg->MultiLineCells());
  RegT->SetNameFormatAllTasks("0100000000");  // teachers by name
  EXPECT_FALSE(TimetableFullNames());         // the master timetable needs compressing
  RegT->fCompressTT = true;
  EXPECT_TRUE(TimetableFullNames());
  EXPECT_TRUE(TimetableMultiLine(asg));
  Task(TRIndividualTeacherTimetables);  // shows class names and rooms only
  EXPECT_FALSE(TimetableFullNames());
  EXPECT_FALSE(TimetableMergeDoubles());  // never in the timetable module
}

TEST_F(ListMethods, DoublesMergeOnlyOnTheCurrentGridWithTheSettingOn) {
  TaskSO(SRStudentTimetables);
  asg->SetColCount(5);
  asg->SetRowCount(5);
  asg->SetCells(1, 1, "Ma");
  asg->SetCells(2, 1, " Ma");
  EXPECT_FALSE(TimetableMergeCells(asg, "Ma", 2, 1));  // merging is off
  RegS->fMergeDoubles = true;
  EXPECT_FALSE(TimetableMergeCells(GetSuppListAsg(), "Ma", 2, 1));
  EXPECT_FALSE(TimetableMergeCells(asg, " ", 2, 1));
  EXPECT_FALSE(TimetableMergeCells(asg, "En", 2, 1));
  EXPECT_TRUE(TimetableMergeCells(asg, "Ma", 2, 1));
  EXPECT_EQ(asg->CellSpan(1, 1).cols, 2);
  EXPECT_EQ(asg->Cells(2, 1), " Ma");  // both texts stay under the merge

  RegS->fTransposeStudentTimetable = true;  // the lower cell of the double is emptied
  asg->SetCells(3, 1, "Sc");
  asg->SetCells(3, 2, "Sc");
  EXPECT_TRUE(TimetableMergeCells(asg, "Sc", 2, 3));
  EXPECT_EQ(asg->Cells(3, 2), "");
  EXPECT_EQ(asg->CellSpan(3, 1).rows, 2);
}

TEST_F(ListMethods, ColumnsWidenForMergedDoublesAndForWidePeriodHeadings) {
  TCharCountTextMetrics metrics(7, 15);
  asg->SetTextMetrics(&metrics);
  asg->SetColCount(4);
  asg->SetRowCount(2);
  Task(TRTeacherTimetables);  // three columns a period under one heading
  asg->SetCells(1, 0, "Wednesday period");  // 112 pixels over three columns of 21
  AsgMergeCells(1, 0, 3, 1);
  asg->SetRows(1, {"", "a", "b", "c"});
  TimetableColWidthMergeCells(asg);
  for (int col = 1; col <= 3; ++col) EXPECT_EQ(asg->ColWidths(col), 21 + 50 + 3) << col;
  RegT->fCompressTT = true;
  TimetableColWidthMergeCells(asg);
  EXPECT_EQ(asg->ColWidths(1), 21);

  TaskSO(SRStudentTimetables);
  RegS->fMergeDoubles = true;
  asg->Clear();
  asg->SetRows(1, {"", "Mathematics", "Mathematics", ""});  // 77 pixels under a merge of two columns
  AsgMergeCells(1, 1, 2, 1);
  for (bool oneRow : {false, true}) {
    RegS->fOneRowTT = oneRow;
    TimetableColWidthMergeCells(asg);
    EXPECT_EQ(asg->ColWidths(1), 38 + (oneRow ? 7 : 2));
    EXPECT_EQ(asg->ColWidths(2), 38 + (oneRow ? 7 : 2));
    EXPECT_EQ(asg->ColWidths(3), 21);
  }
  asg->SetTextMetrics(nullptr);
}

// --- Headings -----------------------------------------------------------------------------------------

TEST_F(ListMethods, PeriodColumnByLayout) {
  std::unique_ptr<TPeriodTD> period(NumberedPeriod(3));
  const struct {
    TModule module;
    TTaskTD task;
    bool compress, allDaysOnPage;
    int col, colCount;
  } cases[] = {
      {TD, TRRoomTimetables, true, false, 4, 5},    {TD, TRMasterTimetables, true, false, 3, 4},
      {TD, TRMasterTimetables, true, true, 4, 5},   {TD, TRRoomTimetables, false, false, 8, 11},
      {TD, TRMasterTimetables, false, false, 7, 10}, {TD, TRMasterTimetables, false, true, 8, 11},
      {DOM, TRRoomTimetables, true, false, 7, 10},  {QV, TRRoomTimetables, false, false, 7, 10},
  };
  for (const auto& c : cases) {
    Project->fModule = c.module;
    Task(c.task);
    RegT->fCompressTT = c.compress;
    RegT->fAllDaysOnPageMasterTT = c.allDaysOnPage;
    sgNilData(asg, "");
    EXPECT_EQ(TimetablePeriodCol(asg, period.get()), c.col) << int(c.module) << " " << int(c.task);
    EXPECT_EQ(asg->ColCount(), c.colCount);
  }
}

TEST_F(ListMethods, DayAndPeriodHeadings) {
  NamedCycle(2, 2);
  Task(TRIndividualRoomTimetables);
  TimetableDayHeadings(asg);
  EXPECT_EQ(asg->Cols(0).mid(1, 2), (QStringList{"D1", "D2"}));
  EXPECT_EQ(RowFromDay(asg, DayTDObj(2)), 2);
  asg->SetCells(0, 2, "d2");
  EXPECT_EQ(RowFromDay(asg, DayTDObj(2)), 2);  // without regard to case

  sgNilData(asg, "");
  TimetablePeriodHeadingsForDay(asg, DayTDObj(1), false);
  EXPECT_EQ(asg->Cells(2, 0), "p1");
  EXPECT_EQ(asg->Cells(5, 0), "p2");
  EXPECT_EQ(asg->CellSpan(5, 0).cols, 3);
  EXPECT_EQ(asg->ColCount(), 8);

  RegT->fTransposeTT = true;
  sgNilData(asg, "");
  TimetableDayHeadings(asg);
  EXPECT_EQ(asg->Rows(0).mid(1, 2), (QStringList{"D1", "D2"}));
  EXPECT_EQ(RowFromDay(asg, DayTDObj(1)), 1);
  TimetablePeriodHeadingsForDay(asg, DayTDObj(1), false);
  EXPECT_EQ(asg->Cells(0, 5), "p2");
  EXPECT_EQ(asg->RowCount(), 8);
  EXPECT_FALSE(asg->IsMergedCell(0, 5));
}

// --- Student names ------------------------------------------------------------------------------------

TEST_F(ListMethods, StudentHeadingsFollowTheNameOrderAndTheModulesSettings) {
  EXPECT_EQ(StudentNamesColHeadings(asg, false), 1);
  EXPECT_EQ(asg->Cells(1, 0), "Student");
  const struct {
    int firstNameFirst, fullMiddleName;
    QStringList headings;
  } cases[] = {
      {0, 0, {"First Name", "Middle Name", "Family Name"}},
      {1, 1, {"Family Name", "First Name", "Middle Name"}},
      {2, 0, {"Family Name", "Preferred Name", "Middle Name"}},
      {3, 2, {"Preferred Name", "Family Name"}},
      {1, 2, {"Family Name", "First Name"}},
  };
  for (const auto& c : cases) {
    RegCore->fStudentFirstNameFirst = c.firstNameFirst;
    RegCore->fStudentFullMiddleName = c.fullMiddleName;
    sgNilData(asg, "");
    EXPECT_EQ(StudentNamesColHeadings(asg, true), c.headings.size());
    EXPECT_EQ(asg->Rows(0).mid(1), c.headings);
    EXPECT_EQ(StudentFirstNameFirst, c.firstNameFirst);
  }
  RegT->fShowStudentCode = RegT->fShowStudentRollClass = RegT->fShowEmailAddress = true;
  RegT->fShowStudentSpareField2 = true;
  GetMiscTD()->fStudentSpareField1 = "Bus";
  GetMiscTD()->fStudentSpareField2 = "Sport";
  sgNilData(asg, "");
  EXPECT_EQ(StudentNamesColHeadings(asg, true), 6);
  EXPECT_EQ(asg->Rows(0).mid(1), (QStringList{"Family Name", "First Name", "Code", "Roll Class", "Email", "Sport"}));
}

TEST_F(ListMethods, StudentListFillsEachColumnUnderItsHeading) {
  ListStudentList(asg, nullptr, true, false);
  EXPECT_EQ(asg->Cells(0, 0), "There are no students in this list.");
  auto* empty = new QList<TStudentTT*>;
  ListStudentList(asg, empty, false, true);  // freed though empty
  EXPECT_EQ(asg->RowCount(), 1);

  RegT->fShowStudentCode = RegT->fShowStudentRollClass = true;
  QList<TStudentTT*> students{Student("Lee", "7A"), Student("Ng", "8B")};
  sgNilData(asg, "");
  ListStudentList(asg, &students, true, false);
  EXPECT_EQ(asg->Rows(0), (QStringList{"No", "Family Name", "First Name", "Code", "Roll Class"}));
  EXPECT_EQ(asg->Rows(2), (QStringList{"2", "Ng", "Sam", "NG", "8B"}));
  EXPECT_EQ(asg->FixedRows(), 1);
  EXPECT_EQ(asg->FixedCols(), 1);

  sgNilData(asg, "");
  ListStudentList(asg, &students, false, false);
  EXPECT_EQ(asg->Rows(1), (QStringList{"1", students[0]->NameFull()}));
}

// --- Generic fillers ----------------------------------------------------------------------------------

TEST_F(ListMethods, DataSetListHasANumberedRowPerRecord) {
  ListCDS(asg, nullptr);
  EXPECT_EQ(asg->Cells(0, 0), "No data");
  TClientDataSet cds({"Code", "Name", "Load"});
  ListCDS(asg, &cds);
  EXPECT_EQ(asg->Cells(0, 0), "No data");
  cds.AppendRecord({"AB", "Abbot", 12});
  cds.AppendRecord({"CD", QVariant(), 3.5});
  ListCDS(asg, &cds);
  EXPECT_EQ(asg->RowCount(), 3);
  EXPECT_EQ(asg->ColCount(), 4);
  EXPECT_EQ(asg->Rows(0), (QStringList{"No", "Code", "Name", "Load"}));
  EXPECT_EQ(asg->Rows(2), (QStringList{"2", "CD", "", "3.5"}));
  EXPECT_EQ(asg->FixedCols(), 1);
}

TEST_F(ListMethods, BalloonsStayOnlyOnFilledCellsBeyondTheFirstDataRowAndColumn) {
  FillRows(asg, 4);
  asg->SetCells(2, 2, "x");
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row) asg->AddBalloon(col, row, "t", "b");
  ClearBalloonCellValues(asg);  // balloons are off: nothing changes
  EXPECT_TRUE(asg->HasBalloon(0, 0));
  asg->SetBalloonEnable(true);
  ClearBalloonCellValues(asg);
  EXPECT_TRUE(asg->HasBalloon(2, 2));
  EXPECT_FALSE(asg->HasBalloon(1, 1));
  EXPECT_FALSE(asg->HasBalloon(3, 3));
  EXPECT_FALSE(asg->HasBalloon(0, 3));
}

// --- Dispatch -----------------------------------------------------------------------------------------

TEST_F(ListMethods, MemoTaskFillsOnlyTheMemo) {
  MemoF = new TMemoF;
  Task(TPCheckAllocations);
  ASSERT_TRUE(Project->FindIfTaskUsesMemo());
  FillRows(asg, 5);
  int suppLists = 0;
  ListRoutinesForTests.TheListMemo = [](QPlainTextEdit* memo) { memo->setPlainText("checked"); };
  ListRoutinesForTests.TheListAsg = [](TAdvStringGrid*) { FAIL() << "the grid is not built"; };
  ListRoutinesForTests.TheSuppList = [&](TAdvStringGrid*) { ++suppLists; };
  MainList();
  EXPECT_EQ(GetMemo()->toPlainText(), "checked");
  EXPECT_EQ(asg->RowCount(), 5);
  EXPECT_EQ(suppLists, 0);
  delete MemoF;
  MemoF = nullptr;
}

TEST_F(ListMethods, ActiveRowAndSortHintNeedEnoughRows) {
  Task(TIRoomList);  // sorted, with an active row
  const int fixed = 1;
  const struct {
    int rows;
    bool addMode, activeRow, hint;
  } cases[] = {
      {fixed + 1, false, false, false},
      {fixed + 2, false, true, false},
      {fixed + 3, false, true, true},
      {fixed + 3, true, false, true},
  };
  for (const auto& c : cases) {
    AsgAddMode = c.addMode;
    ListRoutinesForTests.TheListAsg = [&](TAdvStringGrid* sg) { FillRows(sg, c.rows); };
    TheListAsg(asg);
    EXPECT_EQ(asg->ActiveRowShow(), c.activeRow) << c.rows;
    EXPECT_EQ(asg->HasComment(0, 0), c.hint) << c.rows;
  }
  EXPECT_EQ(asg->Comment(0, 0), "You may temporarily sort columns in this display by clicking a column header.");
  Task(TIRoomNames);  // not sorted
  AsgAddMode = false;
  ListRoutinesForTests.TheListAsg = [](TAdvStringGrid* sg) { FillRows(sg, 5); };
  TheListAsg(asg);
  EXPECT_FALSE(asg->HasComment(0, 0));
  EXPECT_TRUE(asg->ActiveRowShow());
}

TEST_F(ListMethods, RebuildKeepsTheCurrentCellScrollPositionAndEditMode) {
  Task(TITeacherNames);
  GridRules(TD).CanEditTask = [] { return true; };
  asg->SetClientSize(300, 120);  // a few rows show: the grid scrolls
  int rows = 30;
  bool editModeWhileFilling = true;
  ListRoutinesForTests.TheListAsg = [&](TAdvStringGrid* sg) {
    editModeWhileFilling = AsgEditMode;
    FillRows(sg, rows);
  };
  MainListColRow();
  asg->FocusCell(2, 20);
  asg->SetTopRow(15);
  AsgEditMode = true;
  ListAddMode = true;

  rows = 25;
  MainListColRow();
  EXPECT_FALSE(editModeWhileFilling);
  EXPECT_TRUE(AsgEditMode);
  EXPECT_FALSE(ListAddMode);
  EXPECT_EQ(asg->Col(), 2);
  EXPECT_EQ(asg->Row(), 20);
  EXPECT_EQ(asg->TopRow(), 15);

  rows = 10;  // the last rows went: the current row is the new last one
  MainListColRow();
  EXPECT_EQ(asg->Row(), 9);
  EXPECT_EQ(asg->RowCount(), 10);

  GridRules(TD).CanEditTask = [] { return false; };
  MainListColRow();
  EXPECT_FALSE(AsgEditMode);
}

TEST_F(ListMethods, MainListRebuildsGridLegendsAndPane) {
  Task(TIRoomList);
  HeaderF = new THeaderF;
  HeaderF->LblColourCreate(1, "old", Qt::black, Qt::white);
  bool editModeWhileFilling = true;
  ListRoutinesForTests.TheListAsg = [&](TAdvStringGrid* sg) {
    editModeWhileFilling = AsgEditMode;
    EXPECT_EQ(sg->RowCount(), 1);
    FillRows(sg, 6);
  };
  int suppLists = 0;
  ListRoutinesForTests.TheSuppList = [&](TAdvStringGrid*) { ++suppLists; };
  AsgEditMode = true;
  MainList();
  EXPECT_FALSE(editModeWhileFilling);
  EXPECT_TRUE(AsgEditMode);
  EXPECT_EQ(HeaderF->lblColour1, nullptr);
  EXPECT_EQ(suppLists, 1);
  EXPECT_TRUE(SuppListF->isVisible());
  EXPECT_TRUE(asg->ActiveCellShow());
  delete HeaderF;
  HeaderF = nullptr;

  ListRoutinesForTests = {};
  TaskSO(SIStudentNames);  // the options module's own builder: its task in one cell
  MainList();
  EXPECT_EQ(asg->RowCount(), 1);
  EXPECT_EQ(asg->Cells(0, 0), DefaultDisplayText());
}

TEST_F(ListMethods, CurrentItemsRowBecomesTheCurrentRow) {
  Task(TIRoomNames);
  for (const QString code : {"R1", "R2", "R3", "R4"}) Room(code);
  CreateTheNumberObject();
  SetTheNumber(3, lnRoomTD);
  FillRows(asg, 6);
  SetRowAndColFocus();
  EXPECT_EQ(asg->Row(), 3);

  NamedCycle(1, 4);
  Task(TPTeachersOnOff);  // a column per period
  SetTheNumber(3, lnPeriodTD);
  asg->SetColCount(6);
  SetRowAndColFocus();
  EXPECT_EQ(asg->Col(), 3);

  Task(TPBlockRollClassAllocations);  // the current class group's block, found in column 2
  TRollClassTD* rollClass = RollClass("7A");
  for (int block = 1; block <= 3; ++block) ClassGroup(rollClass, block, 4);
  SetTheNumber(2, lnClassGroupTD);
  FillRows(asg, 5);
  for (int row = 1; row <= 3; ++row) asg->SetCells(2, row, QString(LetterFromNumber(row)));
  asg->SetRow(4);
  SetRowAndColFocus();
  EXPECT_EQ(asg->Row(), 2);  // shown from the bottom, the found row stays current
}

// --- Failures -----------------------------------------------------------------------------------------

TEST_F(ListMethods, FailedListIsReportedAndLeavesOneCellNotPartialRows) {
  Task(TIRoomList);
  QList<bool> cursor;
  ModalService::SetBusyCursorHook({[] { return false; }, [&](bool busy) { cursor.append(busy); }});
  ListRoutinesForTests.TheListAsg = [](TAdvStringGrid* sg) {
    FillRows(sg, 6);
    throw std::runtime_error("boom");
  };
  EXPECT_THROW(TheListAsg(asg), std::runtime_error);
  EXPECT_TRUE(asg->HasComment(0, 0));  // the sort hint is still given
  ASSERT_FALSE(cursor.isEmpty());
  EXPECT_FALSE(cursor.last());

  Responder().Answer(mrOk);
  MainList();
  EXPECT_EQ(Responder().LastText(), "std::runtime_error error raised, with message : boom");
  EXPECT_EQ(asg->RowCount(), 1);
  EXPECT_EQ(asg->ColCount(), 1);
  EXPECT_EQ(asg->Cells(0, 0), "std::runtime_error error raised, with message : boom");
  EXPECT_FALSE(cursor.last());
  ModalService::SetBusyCursorHook({});
}

TEST_F(ListMethods, FailedSupplementaryListIsReportedAndTheMainGridKeepsItsPlace) {
  Task(TITeacherNames);
  FillRows(asg, 40);
  asg->SetColCount(30);
  asg->SetLeftCol(12);
  bool activeWhileFilling = true;
  ListRoutinesForTests.TheSuppList = [&](TAdvStringGrid* sg) {
    activeWhileFilling = sg2ClickActive;
    FillRows(sg, 5);
    GetAsg()->SetLeftCol(1);
    throw std::logic_error("bad cell");
  };
  Responder().Answer(mrOk);
  SuppList();
  EXPECT_EQ(Responder().LastText(), "std::logic_error error raised, with message : bad cell");
  EXPECT_FALSE(activeWhileFilling);
  EXPECT_TRUE(sg2ClickActive);
  EXPECT_EQ(asg->LeftCol(), 12);
  EXPECT_EQ(GetSuppListAsg()->RowCount(), 1);
  EXPECT_EQ(GetSuppListAsg()->Cells(0, 0), "std::logic_error error raised, with message : bad cell");

  RegCore->fSuppListShow = false;  // switched off: the pane is left alone
  ListRoutinesForTests.TheSuppList = [](TAdvStringGrid*) { FAIL() << "not built"; };
  SuppList();
  EXPECT_TRUE(sg2ClickActive);
}

}  // namespace
