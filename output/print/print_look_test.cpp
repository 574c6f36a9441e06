#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/project.h"
#include "core/reg_g.h"
#include "daily/model/misc_do.h"
#include "options/model/reg_s.h"
#include "output/print/print_all.h"
#include "output/print/print_cell_look.h"
#include "output/print/print_entry.h"
#include "output/print/print_form.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "platform/registry.h"
#include "timetable/model/reg_t.h"
#include "ui/frame/header_form.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

// The print grid over a screen grid whose rules draw a column line after column 1 and row lines under
// rows 0 and 1.
class PrintCellLook : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(TD);
    TGridModuleRules& rules = GridRules(TD);
    rules.DrawCol = [](TAdvStringGrid*, int col) { return col == 1; };
    rules.DrawRow = [](TAdvStringGrid*, int, int row) { return row == 0 || row == 1; };
    TAdvStringGrid* screen = MainAsg();
    screen->SetColCount(4);
    screen->SetRowCount(4);
    grid.SetColCount(4);
    grid.SetRowCount(4);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    GridSource = gsMainAsg;
  }
  void TearDown() override {
    delete Project;
    Project = nullptr;
    PrintStyle = psDefault;
  }
  TCellBorders At(int col, int row, int firstCol = 0, int lastCol = 3, int firstRow = 0, int lastRow = 3) {
    PrintLook::SetLeftRight(&grid, col, row, firstCol, lastCol);
    PrintLook::SetTopBottom(&grid, col, row, firstRow, lastRow);
    return {PrintLook::Left, PrintLook::Right, PrintLook::Top, PrintLook::Bottom};
  }
  TGridFormsForTests forms;
  TAdvStringGrid grid;
};

TEST_F(PrintCellLook, BordersFollowTheStyleAndTheScreensLines) {
  struct Case {
    TPrintStyle style;
    int col, row;
    TCellBorders expected;
  };
  const Case cases[] = {
      // A thin grid in a thick frame, thick under the headings.
      {psDefault, 1, 1, {0, 1, 0, 1}},
      {psDefault, 1, 0, {0, 1, 8, 8}},
      {psDefault, 3, 3, {0, 8, 0, 8}},
      {psDefault, 0, 2, {8, 1, 0, 1}},
      // Only the screen's lines, thin, in a thick frame; a heading with a screen line under it is thin.
      {psDrawOnly, 1, 1, {0, 1, 0, 1}},
      {psDrawOnly, 2, 2, {0, 0, 0, 0}},
      {psDrawOnly, 2, 0, {0, 0, 8, 1}},
      // A thin grid everywhere, thick where the screen draws.
      {psDrawPlus, 1, 2, {0, 8, 0, 1}},
      {psDrawPlus, 2, 1, {0, 1, 0, 8}},
  };
  for (const Case& c : cases) {
    PrintStyle = c.style;
    const TCellBorders b = At(c.col, c.row);
    EXPECT_EQ(std::make_tuple(b.Left, b.Right, b.Top, b.Bottom),
              std::make_tuple(c.expected.Left, c.expected.Right, c.expected.Top, c.expected.Bottom))
        << "style " << c.style << " cell " << c.col << "," << c.row;
  }
  // A block of one column or one row is framed on both sides.
  PrintStyle = psDefault;
  const TCellBorders column = At(2, 2, 2, 2);
  EXPECT_EQ(column.Left, 8);
  EXPECT_EQ(column.Right, 8);
  const TCellBorders row = At(2, 2, 0, 3, 2, 2);
  EXPECT_EQ(row.Top, 8);
  EXPECT_EQ(row.Bottom, 8);
  // Outside the screen's grids a plus-style inner column gets the fixed thin line.
  PrintStyle = psDrawPlus;
  GridSource = gsSuppAsg;
  EXPECT_EQ(At(1, 2).Right, 1);
}

// A colour student timetable to PDF with screen colours: a line under every cell and none right of the
// spacer columns; without screen colours the style's lines.
TEST_F(PrintCellLook, AColourStudentTimetableLeavesItsSpacerColumnsOpen) {
  Project->fTaskTD = TRStudentTimetables;
  GlobalActivePDF = true;
  TPrintF* form = GetPrintF();
  form->cbShowColours->setChecked(true);
  TPrintCellLook look;
  const auto at = [&](int col, int row) {
    const TCellBorders b = look.Borders(grid, col, row, 0, 3, 0, 3);
    return std::make_pair(b.Right, b.Bottom);
  };
  PrintStyle = psDrawOnly;
  EXPECT_EQ(at(1, 2), std::make_pair(0, 1));  // a spacer: open on the right, lined under
  EXPECT_EQ(at(2, 2), std::make_pair(1, 1));
  EXPECT_EQ(at(3, 2), std::make_pair(8, 1));  // the frame
  form->cbShowColours->setChecked(false);
  EXPECT_EQ(at(1, 1), std::make_pair(1, 1));
  EXPECT_EQ(at(2, 2), std::make_pair(0, 0));
  GlobalActivePDF = false;
  FreePrintF();
}

// A colour student timetable to PDF with screen colours: body cells take the mail's pair colours (the
// second of a pair lighter, past the colours the grid's own), every text black; headings keep the screen's
// colours. Without screen colours, or printed, the screen's colours and text colours stand.
TEST_F(PrintCellLook, AColourStudentTimetablesBodyTakesTheMailsColoursInBlack) {
  Project->fTaskTD = TRStudentTimetables;
  TGridModuleRules& rules = GridRules(TD);
  rules.BrushColor = [](TAdvStringGrid*, int, int, const QString&, TColor) { return RGBToColor(0, 160, 0); };
  rules.FontColor = [](TAdvStringGrid*, int, int, const QString&, TColor, TColor) { return RGBToColor(255, 0, 0); };
  GlobalGridColors = {{RGBToColor(200, 0, 0), RGBToColor(0, 0, 200)}};
  grid.SetColor(RGBToColor(250, 250, 250));
  for (int r = 0; r < 4; ++r) grid.SetRows(r, {"Day", "MA", "7A", "EN"});
  TPrintF* form = GetPrintF();
  struct Case {
    bool pdf, colours;
    int col, row;
    QColor background, text;
  };
  const QColor screen(0, 160, 0), red(255, 0, 0), black(Qt::black);
  const Case cases[] = {
      {true, true, 1, 1, QColor(200, 0, 0), black},
      {true, true, 2, 1, QColor(233, 153, 153), black},  // 60% lighter
      {true, true, 3, 1, QColor(0, 0, 200), black},
      {true, true, 1, 2, QColor(250, 250, 250), black},  // no colours for the row: the grid's own
      {true, true, 0, 1, screen, black},                 // headings: the screen's
      {true, true, 1, 0, screen, black},
      {true, false, 1, 1, screen, red},
      {false, true, 1, 1, screen, red},
  };
  TPrintCellLook look;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pdf " << c.pdf << " colours " << c.colours << " cell " << c.col << "," << c.row);
    GlobalActivePDF = c.pdf;
    form->cbShowColours->setChecked(c.colours);
    const QColor background = look.Background(grid, c.col, c.row);
    EXPECT_EQ(background, c.background);
    EXPECT_EQ(look.TextColour(grid, c.col, c.row, background), c.text);
  }
  GlobalActivePDF = false;
  GlobalGridColors.clear();
  rules.BrushColor = nullptr;
  rules.FontColor = nullptr;
  FreePrintF();
}

// An individual timetable sent by e-mail shows its lines black and 1.5 wide, plain or stacked; printed
// or for other tasks the lines keep their weights.
TEST_F(PrintCellLook, AnEmailedIndividualTimetableFramesItsCellsHeavily) {
  std::vector<QStringList> properties(4, QStringList{"00110clWhite-clBlack", "08001clWhite-clBlack", "", ""});
  TStackedCellLook stacked(properties);
  TPrintCellLook plain;
  struct Case {
    TTaskTD task;
    bool email;
    bool heavy;
  };
  const Case cases[] = {
      {TRIndividualTeacherTimetables, true, true},
      {TRIndividualTeacherTimetables, false, false},
      {TRTeacherTimetables, true, false},
  };
  for (const Case& c : cases) {
    Project->fTaskTD = c.task;
    GlobalActiveEmail = c.email;
    for (const TReportCellLook* look : {static_cast<const TReportCellLook*>(&plain), static_cast<const TReportCellLook*>(&stacked)}) {
      const TCellBorders b = look->Borders(grid, look == &plain ? 2 : 0, 1, 0, 3, 0, 3);
      SCOPED_TRACE(testing::Message() << int(c.task) << " " << c.email << (look == &plain ? " plain" : " stacked"));
      const int flags[] = {b.Left, b.Right, b.Top, b.Bottom};
      int shown = 0;
      for (int side = 0; side < 4; ++side) {
        if (flags[side] == 0) {
          EXPECT_EQ(b.Widths[side], 0);
          continue;
        }
        ++shown;
        EXPECT_EQ(b.Widths[side], c.heavy ? 1.5 : 0);
        EXPECT_EQ(b.Colours[side], c.heavy ? QColor(Qt::black) : QColor());
      }
      EXPECT_EQ(shown, 2);
    }
  }
  GlobalActiveEmail = false;
}

TEST_F(PrintCellLook, ScreenColoursPrintAsFixedColoursAndMergesCountTheirCells) {
  GridRules(TD).BrushColor = [](TAdvStringGrid* asg, int col, int row, const QString&, TColor colour) {
    return col == 2 && row == 2 ? asg->FixedColor() : col == 3 ? cl3DLight : colour;
  };
  grid.SetColor(clInfoBk);
  EXPECT_EQ(PrintLook::BrushColor(2, 2, &grid), TColor(0xE1FFFF));  // RGB(255,255,225), a body cell too
  EXPECT_EQ(PrintLook::BrushColor(3, 2, &grid), TColor(0xE2EFF1));  // RGB(241,239,226)
  EXPECT_EQ(PrintLook::BrushColor(1, 2, &grid), clWhite);
  MainAsg()->MergeCells(1, 1, 3, 1);
  EXPECT_EQ(PrintLook::MergedCells(&grid, 1, 1, false, true), 2);
  EXPECT_EQ(PrintLook::MergedCells(&grid, 1, 1, false, false), 0);
  EXPECT_EQ(PrintLook::MergedCells(&grid, 1, 2, false, true), 0);
}

TEST_F(PrintCellLook, SpreadsheetRowLinesExceptTheTimetablesRunningDown) {
  RegT = new TRegT;
  for (const auto& [task, lines] : std::vector<std::pair<TTaskTD, bool>>{
           {TRMasterTimetables, false}, {TRIndividualTeacherTimetables, false}, {TRIndividualRoomTimetables, false},
           {TRFacultyTimetables, RegT->CompressTTVertical()}, {TRTeacherTimetables, true}}) {
    Project->fTaskTD = task;
    EXPECT_EQ(PrintLook::IfDrawRowsFullLine(), lines) << int(task);
  }
  Project->SetModule(SO);
  EXPECT_TRUE(PrintLook::IfDrawRowsFullLine());
  delete RegT;
  RegT = nullptr;
}

// The options module's multi-line tables: as high as their content where they show more than a line.
TEST_F(PrintCellLook, StudentTablesTakeTheirOwnHeightWhenTheyShowMore) {
  Project->SetModule(SO);
  RegS = new TRegS;
  const auto height = [](TTaskSO task) {
    Project->fTaskSO = task;
    return PrintLook::GetPrintAsgRowsHeights(18, true, 10);
  };
  RegS->fOneRowTT = RegS->fShowClassClashes = false;
  EXPECT_EQ(height(SRStudentTimetables), 54);
  RegS->fShowClassClashes = true;
  EXPECT_EQ(height(SRStudentTimetables), -1);
  EXPECT_EQ(height(SRStudentClassesbyLine), 18);
  RegS->fShowRoomsClassesByLine = true;
  EXPECT_EQ(height(SRStudentClassesbyLine), -1);
  EXPECT_EQ(height(SRStudentClassesbyPreference), 18);
  RegS->fShowTeachersClassesByPref = true;
  EXPECT_EQ(height(SRStudentClassesbyPreference), -1);
  delete RegS;
  RegS = nullptr;
}

// The stored look of a stacked cell reads back as written: standard colours by name, others in hex.
TEST(PrintStackedLook, CellPropertiesReadBackAsWritten) {
  struct Case {
    TPrintCellProperty property;
    const char* text;
  };
  const Case cases[] = {
      {{0, 8, 1, 8, 1, clWhite, clBlack}, "08181clWhite-clBlack"},
      {{2, 0, 0, 0, 8, RGBToColor(255, 255, 225), clNavy}, "20008$00E1FFFF-clNavy"},
      {{1, 1, 1, 1, 1, clInfoBk, RGBToColor(1, 2, 3)}, "11111clInfoBk-$00030201"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CellPropertyText(c.property), c.text);
    TPrintCellProperty read;
    ASSERT_TRUE(ReadCellProperty(c.text, read)) << c.text;
    EXPECT_EQ(std::make_tuple(read.Merge, read.Left, read.Right, read.Top, read.Bottom, read.Background, read.Text),
              std::make_tuple(c.property.Merge, c.property.Left, c.property.Right, c.property.Top, c.property.Bottom,
                              c.property.Background, c.property.Text))
        << c.text;
  }
  TPrintCellProperty read;
  EXPECT_FALSE(ReadCellProperty("", read));
  ASSERT_TRUE(ReadCellProperty("x1", read));  // unreadable: no merge, no colours of its own
  EXPECT_EQ(std::make_tuple(read.Merge, read.Left, read.Background, read.Text), std::make_tuple(0, 1, clWhite, clBlack));
}

// Stacked listings take their frames and colours from the stored looks; a colour student timetable draws
// a line under every cell but between equal ones, closes only its data columns on the right, and a line
// over each listing's heading row.
TEST_F(PrintCellLook, StackedCellsTakeTheirStoredLookAndTheColourTimetableItsOwnFrame) {
  // Row 0 empty; listing 1: title row 1, heading row 2, rows 3-4, separator 5; listing 2 from row 6.
  TAdvStringGrid stacked;
  stacked.SetColCount(4);
  stacked.SetRowCount(11);
  stacked.SetFixedRows(1);
  stacked.SetFixedCols(1);
  const QStringList rows[] = {{}, {}, {"", "", "Mon", ""}, {"1", "", "MA", "EN"}, {"2", "", "ma", "SC"}, {"=", "1", "3"},
                              {}, {"", "", "Mon", ""}, {"1", "", "HI", "HI"}, {"2", "", "HI", "EN"}, {"=", "2", "3"}};
  for (int r = 0; r < 11; ++r) stacked.SetRows(r, rows[r]);
  std::vector<QStringList> properties(11);
  for (int r = 2; r < 11; ++r)
    if (r != 5 && r != 6 && r != 10)
      for (int c = 0; c < 4; ++c) properties[r] << QString("0%1%2%3%4clYellow-clRed").arg(c == 0 ? 8 : 0).arg(c == 3 ? 8 : 1).arg(r == 2 ? 8 : 0).arg(1);
  TStackedCellLook look(properties);
  struct Side {
    int flag;
    double width;
    QColor colour;
  };
  struct Case {
    bool colourTimetable;
    int col, row;
    Side left, right, top, bottom;
  };
  const QColor none;
  const Case cases[] = {
      // Stored: the listing's own weights.
      {false, 0, 3, {8, 0, none}, {1, 0, none}, {0, 0, none}, {1, 0, none}},
      {false, 3, 2, {0, 0, none}, {8, 0, none}, {8, 0, none}, {1, 0, none}},
      {false, 1, 6, {0, 0, none}, {0, 0, none}, {0, 0, none}, {0, 0, none}},  // no stored look: no lines
      // The colour timetable: the first column closed left, spacers (odd columns) open on the right.
      {true, 0, 2, {1, 0, none}, {1, 1, Qt::black}, {1, 0, none}, {1, 1, none}},
      {true, 1, 3, {0, 0, none}, {0, 0, none}, {0, 0, none}, {0, 1, none}},  // an empty spacer over another
      {true, 2, 3, {0, 0, none}, {1, 1, Qt::black}, {0, 0, none}, {0, 1, none}},  // "MA" over "ma": no line
      {true, 3, 3, {0, 0, none}, {1, 1, Qt::black}, {0, 0, none}, {1, 1, none}},  // the last column closed
      {true, 2, 7, {0, 0, none}, {1, 1, Qt::black}, {1, 0, none}, {1, 1, none}},  // two below a separator
      {true, 2, 8, {0, 0, none}, {1, 1, Qt::black}, {0, 0, none}, {0, 1, none}},
      {true, 2, 9, {0, 0, none}, {1, 1, Qt::black}, {0, 0, none}, {1, 1, none}},  // the listing's last row
  };
  TPrintF* form = GetPrintF();
  GlobalActivePDF = true;
  for (const Case& c : cases) {
    Project->fTaskTD = c.colourTimetable ? TRStudentTimetables : TRTeacherTimetables;
    form->cbShowColours->setChecked(c.colourTimetable);
    const TCellBorders b = look.Borders(stacked, c.col, c.row, 0, 3, 0, 10);
    const Side expected[] = {c.left, c.right, c.top, c.bottom};
    const int flags[] = {b.Left, b.Right, b.Top, b.Bottom};
    for (int side = 0; side < 4; ++side) {
      SCOPED_TRACE(testing::Message() << c.colourTimetable << " cell " << c.col << "," << c.row << " side " << side);
      EXPECT_EQ(flags[side], expected[side].flag);
      if (!expected[side].flag) continue;
      EXPECT_EQ(b.Widths[side], expected[side].width);
      EXPECT_EQ(b.Colours[side], expected[side].colour);
    }
  }
  // The stored colours, white and black where nothing was stored.
  EXPECT_EQ(look.Background(stacked, 1, 3), QColor(Qt::yellow));
  EXPECT_EQ(look.TextColour(stacked, 1, 3, Qt::yellow), QColor(Qt::red));
  EXPECT_EQ(look.Background(stacked, 1, 6), QColor(Qt::white));
  EXPECT_EQ(look.TextColour(stacked, 1, 6, Qt::white), QColor(Qt::black));
  // The allocation lists' heading column: a fine line under each row but the listing's last.
  Project->fTaskTD = TPTeacherAllocations;
  form->cbShowColours->setChecked(false);
  EXPECT_EQ(look.Borders(stacked, 0, 3, 0, 3, 0, 10).Widths[TCellBorders::bBottom], 0.5);
  EXPECT_EQ(look.Borders(stacked, 0, 4, 0, 3, 0, 10).Widths[TCellBorders::bBottom], 0);
  EXPECT_EQ(look.Borders(stacked, 1, 3, 0, 3, 0, 10).Widths[TCellBorders::bBottom], 0);
  GlobalActivePDF = false;
  FreePrintF();
}

// The supplementary lists of "All" outputs: one listing per item of the main grid's rows or columns.
TEST_F(PrintCellLook, SupplementaryListingsCountTheMainGridsItems) {
  Project->SetModule(SO);
  GridSource = gsSuppAsg;
  TAdvStringGrid* screen = MainAsg();
  screen->SetColCount(4);
  screen->SetRowCount(7);
  struct Case {
    TTaskSO task;
    int sheets;
  };
  // The class report: a listing per class row; the nomination lists one per option column.
  const Case cases[] = {{SPEditGridReport, 6}, {SIOCNominated, 3}, {SIOCNotNominated, 3}, {SIOptionDetails, 1}};
  for (const Case& c : cases) {
    Project->fTaskSO = c.task;
    EXPECT_EQ(NumberofSheets(), c.sheets) << int(c.task);
  }
  Project->fTaskSO = SPEditGridReport;
  SetTheNumberPrint(4);
  EXPECT_EQ(GlobalRow, 4);
  GridSource = gsMainAsg;
}

// Check boxes and radio items of the display print as words.
TEST_F(PrintCellLook, CheckBoxesAndRadioItemsPrintAsWords) {
  TAdvStringGrid* screen = MainAsg();
  grid.SetCells(1, 1, "x");
  grid.SetCells(2, 1, "x");
  screen->AddCheckBox(1, 1, true);
  screen->AddCheckBox(2, 1, false);
  THeaderF header;
  HeaderF = &header;
  header.rg1Create()->SetItems({"Names", "Codes", "Loads", "Site moves", "Doubles", "Triples", "Quadruples", "Times"});
  Project->fTaskTD = TIPeriodDetails;
  TPrintCellLook look;
  for (const auto& [mode, word] : std::vector<std::pair<int, QString>>{{3, "Move"}, {4, "Double"}, {5, "Triple"}, {6, "Quadruple"}}) {
    header.rg1->SetItemIndex(mode);
    EXPECT_EQ(look.Value(grid, 1, 1), word);
    EXPECT_EQ(look.Value(grid, 2, 1), "");
  }
  HeaderF = nullptr;
  Project->SetModule(SO);
  Project->fTaskSO = SIParameters;
  screen->AddRadio(3, 2, true, {"None", "Some", "All"}, 1);
  grid.SetCells(3, 2, "ignored");
  EXPECT_EQ(look.Value(grid, 1, 1), "x");
  EXPECT_EQ(look.Value(grid, 2, 1), "");
  EXPECT_EQ(look.Value(grid, 3, 2), "Some");
  grid.SetCells(0, 3, " <Blank> ");
  EXPECT_EQ(look.Value(grid, 0, 3), "");
}

TEST(PrintMemo, MemoLinesFillTheGridLineByLine) {
  TAdvStringGrid grid;
  AssignMemoToGrid(&grid, {"Student data check", "", "line a", "line b", "last"}, gsMainMemo);
  EXPECT_EQ(grid.Cols(0), (QStringList{"", "line a", "line b", "last", ""}));
  AssignMemoToGrid(&grid, {"Title", ""}, gsMainMemo);
  EXPECT_EQ(grid.Cols(0), (QStringList{"", ""}));
  AssignMemoToGrid(&grid, {"Notes", "one", "two"}, gsNoteForm);
  EXPECT_EQ(grid.Cols(0), (QStringList{"Notes", "one", "two"}));
  EXPECT_EQ(grid.ColCount(), 1);
}

TEST(PrintColumnFixes, DailyListsLoseTheirHelperColumnsByHeading) {
  Project = new TProject;
  Project->SetModule(DOM);
  struct Case {
    TTaskDO task;
    QStringList headings, kept;
  };
  const Case cases[] = {
      {DRBulletinMessage, {"A", "B", "C", "D", "E", "F"}, {"A", "B", "C", "F"}},
      {DRLessonCancellations, {"No", "Date", "ClassOrder", "Roll Class", "Reason", "RollClassOrder", "Class"},
       {"Date", "Class"}},
      {DRRoomChanges, {"PeriodOrdNo", "Room", "ClassOrderNo", "Period"}, {"Room", "Period"}},
      {DRStudentCalendarActivityDetails, {"Student", "FileKey"}, {"Student"}},
      {DPCancelLessons, {"No", "Class"}, {"No", "Class"}},
  };
  for (const Case& c : cases) {
    Project->fTaskDO = c.task;
    TAdvStringGrid grid;
    grid.SetColCount(int(c.headings.size()));
    grid.SetRows(0, c.headings);
    FixTheColumnsInPrintGridDO(&grid);
    EXPECT_EQ(grid.Rows(0), c.kept) << int(c.task);
  }
  // A bulletin section with only its heading row: one column, an empty row, "Nil".
  Bulletins = true;
  Project->fTaskDO = DRBulletinPreview;
  TAdvStringGrid section;
  section.SetColCount(3);
  section.SetRowCount(1);
  section.SetRows(0, {"Teacher", "Period", "Reason"});
  FixTheColumnsInPrintGridDO(&section);
  Bulletins = false;
  EXPECT_EQ(section.ColCount(), 1);
  EXPECT_EQ(section.Cols(0), (QStringList{"", "Nil"}));
  // A section's short name; the emergency teachers' is the daily file's own when it has one.
  Bulletins = true;
  MiscDO = new TMiscDO;
  for (const auto& [counter, title] : std::vector<std::pair<int, QString>>{
           {1, "Teacher Absences"}, {2, "Emergency Teachers"}, {6, "Student Attendance Changes"}, {9, "Messages"}}) {
    BulletinsCounter = counter;
    EXPECT_EQ(GetTableTitle(true), title) << counter;
  }
  MiscDO->SetEmergencyTeacherName(" Relief Staff ");
  BulletinsCounter = 2;
  EXPECT_EQ(GetTableTitle(true), "Relief Staff");
  delete MiscDO;
  MiscDO = nullptr;
  BulletinsCounter = 0;
  Bulletins = false;
  delete Project;
  Project = nullptr;
}

TEST(PrintSettings, FitToOnePageWideTakesTheLargestSizeThatFits) {
  TPrintF form;
  form.asgPreview->SetColCount(3);
  form.asgPreview->SetRowCount(13);
  for (int size = 4; size <= 15; ++size) {
    form.asgPreview->SetCells(0, size - 3, QString::number(size));
    form.asgPreview->SetCells(1, size - 3, "1");
    form.asgPreview->SetCells(2, size - 3, size <= 7 ? "1" : "2");
  }
  form.lblMainFont->setFont(QFont("Verdana", 12));
  form.chkFitPrintToPage->setChecked(true);
  EXPECT_EQ(form.GetPrintFont().pointSize(), 7);
  form.chkFitPrintToPage->setChecked(false);
  EXPECT_EQ(form.GetPrintFont().pointSize(), 12);
  form.chkFitPrintToPage->setChecked(true);
  for (int row = 1; row <= 12; ++row) form.asgPreview->SetCells(2, row, "3");
  EXPECT_EQ(form.GetPrintFont().pointSize(), 12);  // nothing fits: unchanged
}

TEST(PrintSettings, FirstUseDefaultsAndRememberedPerModule) {
  Project = new TProject;
  Project->SetModule(TD);
  {
    TPrintF form;
    form.ReadRegistrySettings();
    EXPECT_EQ(form.lblSchoolFont->text(), "Verdana 14");
    EXPECT_EQ(form.lblHeadingFont->text(), "Verdana 12 bold");
    EXPECT_EQ(form.lblMainFont->text(), "Verdana 10");
    for (QSpinBox* margin : {form.ETopMargin, form.ELeftMargin, form.ERightMargin, form.EBottomMargin})
      EXPECT_EQ(margin->value(), 10);
    EXPECT_EQ(form.rgPageOrientation->ItemIndex(), 0);
    for (QCheckBox* box : {form.ChkFootNote, form.cbShowColours, form.chkAppendTimetableNotice, form.chkExcelAsText})
      EXPECT_TRUE(box->isChecked()) << box->text().toStdString();
    form.rgPageOrientation->SetItemIndex(1);
    form.ELeftMargin->setValue(22);
    form.ChkFootNote->setChecked(false);
    form.LblEditColWidth->setText("40");  // not stored while extra columns are off
    form.WriteRegistrySettings();
  }
  {
    TRegistry reg;
    reg.OpenKey("\\Software\\Marlowick\\Kestrane\\Settings", true);
    EXPECT_EQ(reg.ReadString("TD Print Orientation"), "1");
    EXPECT_EQ(reg.ReadString("TD Print Database"), "0");
    EXPECT_FALSE(reg.ValueExists("TD Print Extra Column Width"));
    reg.WriteString("TD Print Main Font Size", "0");
  }
  TPrintF again;
  again.ReadRegistrySettings();
  EXPECT_EQ(again.rgPageOrientation->ItemIndex(), 1);
  EXPECT_EQ(again.ELeftMargin->value(), 22);
  EXPECT_FALSE(again.ChkFootNote->isChecked());
  EXPECT_EQ(again.lblMainFont->font().pointSize(), 10);  // a stored size of 0 is 10
  Project->SetModule(SO);
  again.ReadRegistrySettings();  // another module keeps its own
  EXPECT_EQ(again.rgPageOrientation->ItemIndex(), 0);
  delete Project;
  Project = nullptr;
}

// The staff viewer prints with its own fonts and orientation, read once per run and never stored.
TEST(PrintSettings, TheViewerTakesItsOwnFontsOnce) {
  Project = new TProject;
  Project->SetModule(QV);
  RegG = new TRegG;
  RegG->fSchoolFont = QFont("Tahoma", 16);
  RegG->fHeadingFont = QFont("Arial", 11);
  RegG->fHeadingFont.setBold(true);
  RegG->fPageOrientation = false;  // landscape
  {
    TRegistry reg;
    reg.OpenKey("\\Software\\Marlowick\\Kestrane\\Settings", true);
    reg.DeleteValue("QV Print Orientation");
  }
  TPrintF form;
  form.ReadRegistrySettings();
  EXPECT_EQ(form.lblSchoolFont->text(), "Tahoma 16");
  EXPECT_EQ(form.lblHeadingFont->text(), "Arial 11 bold");
  EXPECT_EQ(form.lblMainFont->text(), "Verdana 10");        // unset: the default
  EXPECT_EQ(form.rgPageOrientation->ItemIndex(), 1);
  RegG->fSchoolFont = QFont("Courier", 8);
  form.rgPageOrientation->SetItemIndex(0);
  form.ReadRegistrySettings();
  EXPECT_EQ(form.lblSchoolFont->text(), "Tahoma 16");
  EXPECT_EQ(form.rgPageOrientation->ItemIndex(), 0);
  form.WriteRegistrySettings();
  TRegistry reg;
  reg.OpenKey("\\Software\\Marlowick\\Kestrane\\Settings", true);
  EXPECT_FALSE(reg.ValueExists("QV Print Orientation"));
  delete RegG;
  RegG = nullptr;
  delete Project;
  Project = nullptr;
}

}  // namespace
