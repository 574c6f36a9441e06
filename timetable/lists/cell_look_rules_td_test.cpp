/*
 * Pins down what the timetable module's look rules answer for backgrounds, text colours, bold
 * weight and heavy lines. A test sets the current task on the shared project, fills one small grid
 * with texts, then compares the rule's answer for chosen cells with a fixed colour or flag. Model
 * data such as the cycle, teachers and groups has to exist before the rule is asked, because many
 * answers depend on it as well as on the text. The later tests compare the faster paths (duplicate
 * counts, read-pass tables, bold runs) with the plain look-up, including after the data changes.
 */
#include "timetable/lists/cell_look_rules_td.h"

#include <functional>
#include <optional>
#include <stdexcept>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "timetable/lists/cell_look_common_td.h"
#include <QLabel>

#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "ui/frame/header_form.h"
#include "testing/scripted_responder.h"
#include "timetable/lists/cell_look_slots_td.h"
#include "ui/frame/task_routines.h"
#include "timetable/lists/teacher_lists_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/yard_duty_session_td.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

using TColourRule = TColor(TAdvStringGrid*, int, int, const QString&, TColor);

// The colour handed to the background rules. Getting it back is read as the rule leaving the cell
// alone.
constexpr TColor kDefault = clWindow;
// Given to the grid in SetUp, so an expected kFixed means the rule took the grid's own fixed
// colour.
constexpr TColor kFixed = clSilver;

// GoogleTest builds a new fixture for each test, so the grid starts fresh, while the task, the
// settings and the routine bindings are globals that outlive it.
class CellLookRulesTD : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    grid.SetFixedColor(kFixed);
  }
  // Bindings and the printing flag are global, so they are undone here and not at the end of a
  // test: TearDown also runs when an ASSERT has ended the test early.
  void TearDown() override {
    UnbindTaskRoutines();
    GlobalActivePrint = false;
    TModelTest::TearDown();
  }
  // Changes only the task and leaves the grid's texts, so one filled grid can be asked under
  // several tasks in turn.
  void Task(TTaskTD task) { Project->fTaskTD = task; }
  // Rows of texts, row 0 the headings; one fixed row and column.
  void Fill(const QList<QStringList>& rows) {
    // The first row sets the column count, so the list must not be empty and no later row may be
    // longer. A shorter row leaves its last cells unwritten.
    grid.SetRowCount(int(rows.size()));
    grid.SetColCount(int(rows.at(0).size()));
    for (int r = 0; r < rows.size(); ++r)
      for (int c = 0; c < rows.at(r).size(); ++c) grid.SetCells(c, r, rows.at(r).at(c));
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
  }
  // Passes the cell's own text along with its position. The text colour and supplementary list
  // tests call their rules directly, where text or background is chosen by hand.
  TColor Brush(int col, int row) { return BrushColorTD(&grid, col, row, grid.Cells(col, row), kDefault); }

  // The teacher-names display for the flags, one row per teacher and the values by field.
  void TeacherNamesGrid(const QString& flags, const QList<QHash<int, QString>>& teachers) {
    // The flags go in before the shown fields are read, since those fields decide which columns
    // the grid gets and in what order.
    RegT->fShowDisplayFields = flags;
    const std::vector<int> fields = TeacherNamesShownFields();
    QList<QStringList> rows;
    QStringList headings;
    for (int field : fields) headings << TeacherNamesCaption(field);
    rows << headings;
    for (int t = 0; t < teachers.size(); ++t) {
      QStringList row;
      // The number column counts teachers from 1. A field the caller left out of the hash becomes
      // an empty text.
      for (int field : fields) row << (field == tnNo ? QString::number(t + 1) : teachers.at(t).value(field));
      rows << row;
    }
    Fill(rows);
  }
  // Ask only after TeacherNamesGrid has set the flags: a field's column depends on which other
  // fields are shown.
  int Col(int field) const { return TeacherNamesColumnOfField(field); }

  // A display of the task and the background one of its cells gets.
  struct TBrushCase {
    // Column and row are grid positions with the headings counted, so the first data cell is 1,1.
    TTaskTD task;
    QList<QStringList> rows;
    int col, row;
    TColor expected;
  };
  // Takes the array by reference so that its length is deduced. The grid is refilled for each
  // case, so cases do not lean on one another, and EXPECT lets the rest run after a mismatch.
  template <size_t N>
  void CheckBrushes(const TBrushCase (&cases)[N]) {
    for (const TBrushCase& c : cases) {
      Task(c.task);
      Fill(c.rows);
      EXPECT_EQ(Brush(c.col, c.row), c.expected) << int(c.task) << " " << c.col << "," << c.row;
    }
  }

  TAdvStringGrid grid;
};

TEST_F(CellLookRulesTD, TeacherNamesMarkDuplicatesAndLimits) {
  Task(TITeacherNames);
  MakeCycle(1, 6);
  for (const char* code : {"AB", "CD", "EF", "GH"}) Teacher(code);
  // Rows 3 and 4 both show 100 percent, yet only row 3 is expected to be marked. The difference
  // lies in the teacher objects: this one has a class load of 150, the fourth has no load at all,
  // so the text alone cannot decide the colour.
  TTeacherTD* unproposed = TeacherTDObj(3);
  unproposed->fClassLoad = 150;
  unproposed->fMeetingLoad = unproposed->fUnscheduledDutyLoad = unproposed->fYardDutyLoad = 0;
  TTeacherTD* idle = TeacherTDObj(4);
  idle->fClassLoad = idle->fMeetingLoad = idle->fUnscheduledDutyLoad = idle->fYardDutyLoad = 0;
  // Row 1 breaks the limits and row 2 keeps them: allotment 7 against load 6.00 is marked while 6
  // against 6.00 is not, and duty load 1.50 is over a maximum of 1.00 but under 2.00. The load
  // "6.00 (Fclty)" shows that a note after the number must not upset the comparison. "Ann Lee" and
  // "ann lee" count as the same name.
  TeacherNamesGrid("0000101110111000000",
                   {{{tnFullName, "Ann Lee"}, {tnCode, "AB"}, {tnActualAllot, "7"}, {tnActualLoad, "6.00 (Fclty)"},
                     {tnPropLoadPercent, "101"}, {tnMaxYDLoad, "1.00"}, {tnYDLoad, "1.50"}, {tnPdsUnavail, "2"}},
                    {{tnFullName, "ann lee"}, {tnCode, "ab*"}, {tnActualAllot, "6"}, {tnActualLoad, "6.00"},
                     {tnPropLoadPercent, "99"}, {tnMaxYDLoad, "2.00"}, {tnYDLoad, "1.50"}},
                    {{tnFullName, "Bo Kay"}, {tnCode, "EF"}, {tnPropLoadPercent, "100"}},
                    {{tnFullName, "Cy Dow"}, {tnCode, "GH"}, {tnPropLoadPercent, "100"}}});
  struct Case {
    int field, row;
    TColor expected;
  } cases[] = {
      {tnFullName, 1, 255},     {tnFullName, 2, 255},     {tnFullName, 3, kDefault},  {tnCode, 1, clInfoBk},
      {tnActualAllot, 1, 11115489}, {tnActualAllot, 2, kFixed}, {tnActualLoad, 1, 11115489}, {tnActualLoad, 2, kFixed},
      {tnPropLoadPercent, 1, 11115489}, {tnPropLoadPercent, 2, kFixed}, {tnPropLoadPercent, 3, 11115489},
      {tnPropLoadPercent, 4, kFixed}, {tnYDLoad, 1, 11115489},  {tnYDLoad, 2, kFixed},  {tnPdsUnavail, 1, clInfoBk},
      {tnMaxYDLoad, 1, clInfoBk},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Brush(Col(c.field), c.row), c.expected) << TeacherNamesHeadings().at(c.field).toStdString() << " row " << c.row;

  // Codes compare after the first "*" only: "ab*" is not "AB"; a real repeat is.
  grid.SetCells(Col(tnCode), 2, "ab");
  // Both rows turn to the duplicate colour right after SetCells, although the same column was
  // asked about before. Counts kept for a column must therefore not survive a change of one of its
  // cells.
  EXPECT_EQ(Brush(Col(tnCode), 1), 255);
  EXPECT_EQ(Brush(Col(tnCode), 2), 255);
  // With the maximum hidden the yard-duty load stays open for input.
  TeacherNamesGrid("0000000000001000000", {{{tnYDLoad, "9.00"}}});
  EXPECT_EQ(Brush(Col(tnYDLoad), 1), clInfoBk);
}

TEST_F(CellLookRulesTD, SpareFieldTitledLikeAHeadingIsNotTakenForThatColumn) {
  Task(TITeacherNames);
  // The spare field's title has to be set before the grid is filled, because the heading texts are
  // taken at that moment.
  GetMiscTD()->fTeacherSpareField1 = "Code";
  TeacherNamesGrid("0000100000000000100", {{{tnCode, "AB"}, {tnSpare1, "same"}}, {{tnCode, "CD"}, {tnSpare1, "same"}}});
  ASSERT_EQ(grid.Cells(Col(tnSpare1), 0), "Code");
  // Both data rows hold "same" here under a heading that reads "Code". A rule that looked for its
  // column by heading text would mark them as repeated codes.
  EXPECT_EQ(Brush(Col(tnSpare1), 1), clInfoBk);
  EXPECT_EQ(Brush(Col(tnCode), 1), clInfoBk);
  // A repeat in the real code column is still marked, which shows the result above does not come
  // from duplicate marking being off.
  grid.SetCells(Col(tnCode), 2, "AB");
  EXPECT_EQ(Brush(Col(tnCode), 1), 255);
}

TEST_F(CellLookRulesTD, InformationListsColourKeysAndCounts) {
  // Each case carries its whole grid, since a colour can depend on neighbours: "MO" is marked
  // because of "mo" in the next row, and the second of two adjacent counts is marked at 3 against
  // 2 but not at 2 against 3. An equal pair of zeros is marked too.
  const TBrushCase cases[] = {
      {TIDayNames, {{"No", "Name", "Code", "X"}, {"1", "", "MO", "a"}, {"2", "Tue", "mo", "b"}}, 1, 1, 12639424},
      {TIDayNames, {{"No", "Name", "Code", "X"}, {"1", "", "MO", "a"}, {"2", "Tue", "mo", "b"}}, 2, 2, 255},
      {TIDayNames, {{"No", "Name", "Code", "X"}, {"1", "", "MO", "a"}, {"2", "Tue", "mo", "b"}}, 3, 1, clInfoBk},
      {TIDayNames, {{"No", "Name", "Code", "X"}, {"1", "", "MO", "a"}, {"2", "Tue", "mo", "b"}}, 1, 0, kDefault},
      {TIAdjacentAllocations, {{"", "a", "", "", "", "", "", "", "", "", "Pds", "Adj Pds"}, {"1", "x", "", "", "", "", "", "", "", "", "0", "0"}}, 11, 1, 255},
      {TIAdjacentAllocations, {{"", "a", "", "", "", "", "", "", "", "", "Pds", "Adj Pds"}, {"1", "x", "", "", "", "", "", "", "", "", "2", "3"}}, 11, 1, 255},
      {TIAdjacentAllocations, {{"", "a", "", "", "", "", "", "", "", "", "Pds", "Adj Pds"}, {"1", "x", "", "", "", "", "", "", "", "", "3", "2"}}, 11, 1, kFixed},
      {TIStudentFilesImport, {{"", "A", "B"}, {"1", "ok to import", "x not selected"}}, 1, 1, 65535},
      {TIStudentFilesImport, {{"", "A", "B"}, {"1", "Not to be imported", "x not selected"}}, 1, 1, 255},
      {TIStudentFilesImport, {{"", "A", "B"}, {"1", "ok", "x not selected"}}, 2, 1, 255},
      {TIRequirements, {{"", "Result", "Remarks", "Other"}, {"1", "Approved", "r", "o"}}, 1, 1, 32768},
      {TIRequirements, {{"", "Result", "Remarks", "Other"}, {"1", "Alternative Used", "r", "o"}}, 1, 1, 8388736},
      {TIRequirements, {{"", "Result", "Remarks", "Other"}, {"1", "Rejected", "r", "o"}}, 1, 1, 255},
      {TIRequirements, {{"", "Result", "Remarks", "Other"}, {"1", "  ", "r", "o"}}, 1, 1, 255},  // not determined
      {TIRequirements, {{"", "Result", "Remarks", "Other"}, {"", "", "", ""}}, 1, 1, clInfoBk},  // the entry row
      {TIRequirements, {{"", "Result", "Remarks", "Other"}, {"1", "Approved", "r", "o"}}, 2, 1, kFixed},
      {TIRequirements, {{"", "Result", "Remarks", "Other"}, {"1", "Approved", "r", "o"}}, 3, 1, clInfoBk},
      {TIRoomNames, {{"", "Name", "Code", "Seats", "Periods"}, {"1", "R1", "R1", "20", "31"}}, 4, 1, 11115489},
      {TIRoomNames, {{"", "Name", "Code", "Seats", "Periods"}, {"1", "R1", "R1", "20", "30"}}, 4, 1, kFixed},
      {TITeacherFaculties, {{"", "A"}, {"1", "Maths "}}, 1, 1, 255},
      {TIFacultyNames, {{"", "N", "C", "3"}, {"1", "Art", "AR", "x"}, {"2", "art", "SC", "y"}, {"", "", "", ""}}, 1, 2, 255},
      {TIFacultyNames, {{"", "N", "C", "3"}, {"1", "Art", "AR", "x"}, {"2", "art", "SC", "y"}, {"", "", "", ""}}, 3, 1, kFixed},
      {TIFacultyNames, {{"", "N", "C", "3"}, {"1", "Art", "AR", "x"}, {"2", "art", "SC", "y"}, {"", "", "", ""}}, 1, 3, kFixed},
  };
  // Five days of six periods make 30, the limit behind the room cases: 31 periods is marked and 30
  // is not. The cycle must exist before the cases run.
  MakeCycle(5, 6);
  CheckBrushes(cases);
}

TEST_F(CellLookRulesTD, ProcessingAndReportGrids) {
  // The blanks in the room on/off texts are part of the data, so " A" and "A " must not be
  // trimmed. Two empty cells there also differ: the one in column 1, whose second row holds "A",
  // gets 12639424, and the one in column 2, whose second row is empty, keeps the default.
  const TBrushCase cases[] = {
      {TPBlockedRURNumbers, {{"", "1", "2"}, {"a", "2", "0"}, {"b", "1", "0"}}, 1, 1, 15780518},
      {TPBlockedRURNumbers, {{"", "1", "2"}, {"a", "2", "0"}, {"b", "1", "0"}}, 2, 1, clBtnFace},
      {TPBlockedRURNumbers, {{"", "1", "2"}, {"a", "2", "0"}, {"b", "1", "0"}}, 1, 2, 255},  // no current record
      {TPTeachersOnOff, {{"", "1", "2"}, {"a", "X", "E"}}, 1, 1, 255},
      {TPTeachersOnOff, {{"", "1", "2"}, {"a", "X", "E"}}, 2, 1, 65535},
      {TPEditRoomOnOff, {{"", "1", "2"}, {"", "A", ""}, {"1", " A", ""}, {"2", "", "T "}, {"3", "x", "A "}}, 1, 2, 255},
      {TPEditRoomOnOff, {{"", "1", "2"}, {"", "A", ""}, {"1", " A", ""}, {"2", "", "T "}, {"3", "x", "A "}}, 1, 3, 12639424},
      {TPEditRoomOnOff, {{"", "1", "2"}, {"", "A", ""}, {"1", " A", ""}, {"2", "", "T "}, {"3", "x", "A "}}, 1, 4, 12632256},
      {TPEditRoomOnOff, {{"", "1", "2"}, {"", "A", ""}, {"1", " A", ""}, {"2", "", "T "}, {"3", "x", "A "}}, 2, 3, 15780518},
      {TPEditRoomOnOff, {{"", "1", "2"}, {"", "A", ""}, {"1", " A", ""}, {"2", "", "T "}, {"3", "x", "A "}}, 2, 4, 65535},
      {TPEditRoomOnOff, {{"", "1", "2"}, {"", "A", ""}, {"1", " A", ""}, {"2", "", "T "}, {"3", "x", "A "}}, 2, 2, kDefault},
      {TRYardDutyTimetable, {{"", "1"}, {"a", "*Gate"}}, 1, 1, 255},
      {TRTeacherStatistics, {{"", "1"}, {"a", "2"}, {"", "3"}}, 1, 2, clBtnFace},
      {TRTeacherStatistics, {{"", "1"}, {"a", "2"}, {"", "3"}}, 1, 1, kDefault},
      {TRTeacherLoads, {{"", "", "Max", "Load"}, {"a", "", "10.00", "10.50"}}, 3, 1, 11115489},
      {TRTeacherLoads, {{"", "", "Max", "Load"}, {"a", "", "10.00", "9.50"}}, 3, 1, kDefault},
  };
  CheckBrushes(cases);
  // Every tenth period of the blocked teacher allocations' heading row.
  Task(TPBlockedTeacherAllocations);
  // Twelve columns are enough to reach column 10, the first tenth. Column 9 beside it shows that
  // the shade does not spread.
  Fill({QStringList(12, "h"), QStringList(12, "")});
  EXPECT_EQ(Brush(10, 0), 12632256);
  EXPECT_EQ(Brush(9, 0), kDefault);
}

TEST_F(CellLookRulesTD, PeriodDetailsViews) {
  Task(TIPeriodDetails);
  MakeCycle(1, 6);
  Period(1, 3)->SetDoubles(false);
  YardDutySessionList()->Add(new TYardDutySessionTD(Period(1, 2), false, 1, 1, "", "RC", "P2"));
  // The rule reads the chosen view from the header form's radio group, so the form is created by
  // hand. rg1Create comes first because the later lines go through rg1.
  HeaderF = new THeaderF;
  HeaderF->rg1Create()->SetItems({"Names", "Codes", "Loads", "Site", "Doubles", "Triples", "Quads", "Times"});
  Fill({{"", "1", "2", "3", "4", "5", "6", "7"}, {"D1", "P1", "P2", "P3", "P4", "P5", "P6", ""}});
  HeaderF->rg1->SetItemIndex(4);
  // A double needs the following period as well. Column 2 would run into period 3, and column 6
  // has no period after it within a six-period day, hence the two different answers below.
  for (int col : {1, 3, 4, 5}) EXPECT_EQ(Brush(col, 1), 65535) << col;
  EXPECT_EQ(Brush(2, 1), clInfoBk);  // period 3 takes no doubles
  EXPECT_EQ(Brush(6, 1), kFixed);
  HeaderF->rg1->SetItemIndex(6);
  // Four periods in a row fit only when they start by period 3, as 3 + 3 = 6. A start at 4 would
  // need a seventh period.
  for (int col : {1, 2, 3}) EXPECT_EQ(Brush(col, 1), 65535) << col;
  for (int col : {4, 5, 6}) EXPECT_EQ(Brush(col, 1), kFixed) << col;
  // A period named like a yard-duty session of its day, and the legend written once.
  HeaderF->rg1->SetItemIndex(0);
  // The day has six periods, so column 7 stands for none and gets the fixed colour in the names
  // view.
  EXPECT_EQ(Brush(7, 1), kFixed);
  EXPECT_EQ(Brush(1, 1), clInfoBk);
  // "P2" is also the code of the yard duty session added above for day 1. This call is the one
  // that fills the empty legend as a side effect.
  EXPECT_EQ(Brush(2, 1), 16711680);
  ASSERT_TRUE(HeaderF->lblColour2);
  EXPECT_TRUE(HeaderF->lblColour2->text().startsWith("Duplicate period and yard duty session names/codes (refer "));
  // The marker text would be overwritten if the rule wrote the legend on each call. It may fill an
  // empty legend only.
  HeaderF->lblColour2->setText("kept");
  EXPECT_EQ(Brush(2, 1), 16711680);
  EXPECT_EQ(HeaderF->lblColour2->text(), "kept");
  grid.SetCells(3, 1, "p2");
  EXPECT_EQ(Brush(2, 1), 255);  // a repeat along the day comes first
  // The form is reached through a global pointer, so it is set to null after the delete; later
  // code would otherwise find a pointer to a dead object.
  delete HeaderF;
  HeaderF = nullptr;
}

TEST_F(CellLookRulesTD, YardDutyAllocationGrid) {
  Task(TPAllocateYardDuties);
  // Teacher "AB" is given 1000 and ends at 1400 + 100 = 1500, the 15.00 shown in its row, and its
  // duty load of 100 has reached its maximum of 100. "CD" has nothing assigned, so its row shows
  // how the same columns look within the limits.
  TTeacherTD* over = Teacher("AB", 1000);
  TTeacherTD* free = Teacher("CD", 3000);
  for (TTeacherTD* t : {over, free}) {
    t->fClassLoad = t->fMeetingLoad = t->fUnscheduledDutyLoad = t->fYardDutyLoad = 0;
    t->fMeetingLoadFinal = 0;
  }
  over->fClassLoadFinal = 1400;
  over->fYardDutyLoadFinal = 100;
  over->fLoadMaxYD = 100;
  free->fClassLoadFinal = free->fYardDutyLoadFinal = 0;
  free->fLoadMaxYD = 500;
  // Row 1 is a second heading row, so the teachers start at row 2: "AB" is on row 2 and "CD" on
  // row 3.
  Fill({{"", "Teacher", "Load", "YD Load", "No YD", "Max YD", "YD Remaining", "S1", "S2"},
        {"", "x", "x", "x", "x", "", "x", "1", "2"},
        {"1", "Ann", "15.00", "", "", "", "-0.50", "N Gate", ""},
        {"2", "Bob", "0.00", "", "", "", "0.50", "Gate", ""}});
  // Makes the second teacher's row the current one. That is why column 1 expects 15387318 on row 3
  // but the plain fixed colour on row 2.
  grid.SetRow(3);
  // The empty duty cells in column 8 differ by teacher: 16754431 on the row with -0.50 remaining,
  // 12639424 on the row with 0.50. In column 7, "N Gate" and "Gate" likewise get different
  // colours.
  struct Case {
    int col, row;
    TColor expected;
  } cases[] = {{7, 1, 12639424}, {1, 2, kFixed},   {1, 3, 15387318}, {2, 2, 11115489}, {2, 3, kDefault},
               {5, 2, kFixed},    {6, 2, 11115489}, {6, 3, 32768},    {7, 2, 255},      {7, 3, 65535},
               {8, 2, 16754431},  {8, 3, 12639424}};
  for (const Case& c : cases) EXPECT_EQ(Brush(c.col, c.row), c.expected) << c.col << "," << c.row;
}

TEST_F(CellLookRulesTD, IndividualTimetablesMarkMissingPeriodsWithoutADialog) {
  Task(TRIndividualRoomTimetables);
  // With two days of three periods, column 4 has no period and row 3 has no day. After the
  // transposition below the limits swap: column 3 is then a missing day, while column 2, row 3 is
  // day 2, period 3.
  MakeCycle(2, 3);
  Fill({{"", "1", "2", "3", "4"}, {"D1", "a", "", "", ""}, {"D2", "", "", "", ""}, {"D3", "", "", "", ""}});
  EXPECT_EQ(Brush(3, 1), kDefault);
  EXPECT_EQ(Brush(4, 1), clBtnFace);
  EXPECT_EQ(Brush(1, 3), clBtnFace);  // a day beyond the cycle
  RegT->fTransposeTT = true;  // days along the columns
  EXPECT_EQ(Brush(3, 1), clBtnFace);
  EXPECT_EQ(Brush(2, 3), kDefault);
  // A rule that fails while painting answers the colour handed in and shows nothing.
  Task(TPEditTimetable);
  // Stands in for a unit's rule that throws. The exception must not leave BrushColorTD, since
  // painting has nobody to catch it or to answer a message.
  BindTaskRoutine<TColourRule>("TPEditTimetableUnit.BrushColorEditTimetable",
                               [](TAdvStringGrid*, int, int, const QString&, TColor) -> TColor {
                                 throw std::runtime_error("no day");
                               });
  EXPECT_EQ(Brush(1, 1), kDefault);
  // The scripted responder records what the program asks the user, so an empty list means no
  // dialog was opened.
  EXPECT_TRUE(Responder().Requests().isEmpty());
}

TEST_F(CellLookRulesTD, UnitRulesGoThroughNamedRoutines) {
  // The names are known before any unit binds them. Until then the calls below fall back to the
  // colour handed in.
  for (const char* name : {"TPEditTimetableUnit.BrushColorEditTimetable", "TIClassInformationUnit.BrushColorClassInformation",
                           "TRMasterTimetablesUnit.FontColorMasterTimetable", "WorkLine", "TIRURsUnit.FindRURNo"})
    EXPECT_TRUE(TaskRoutineDeclared(name)) << name;
  Task(TPEditTimetable);
  Fill({{"", "T", "R", "C"}, {"1", "AB", "*R1", "x"}});
  EXPECT_EQ(Brush(1, 1), kDefault);
  // A function of another type is refused with false and the name stays unbound, as the next call
  // shows; calling it through the wrong signature would be undefined behaviour.
  EXPECT_FALSE(BindTaskRoutine<TColor(TAdvStringGrid*, int, int, TColor)>(  // not the rule's signature
      "TPEditTimetableUnit.BrushColorEditTimetable", [](TAdvStringGrid*, int, int, TColor) { return TColor(255); }));
  EXPECT_EQ(Brush(1, 1), kDefault);
  // Answers 255 only when column, row and text all arrive as sent, and 0 otherwise, so swapped or
  // lost arguments would show up as a wrong colour.
  BindTaskRoutine<TColourRule>("TPEditTimetableUnit.BrushColorEditTimetable",
                               [](TAdvStringGrid*, int col, int row, const QString& text, TColor) {
                                 return col == 1 && row == 1 && text == "AB" ? TColor(255) : TColor(0);
                               });
  EXPECT_EQ(Brush(1, 1), 255);
  UnbindTaskRoutine("TPEditTimetableUnit.BrushColorEditTimetable");
  EXPECT_EQ(Brush(1, 1), kDefault);  // the rules follow an unbind too
  // Column 2 holds "*R1" and column 1 "AB": the leading asterisk is what separates the bold cell
  // from the plain one.
  EXPECT_TRUE(FontBoldTD(&grid, 2, 1));
  EXPECT_FALSE(FontBoldTD(&grid, 1, 1));
  // Row rule beside the roll-class work line once the unit tells where it is.
  Task(TPRollClassAllocations);
  Fill({{"", "1"}, {"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}});
  UnbindTaskRoutine("WorkLine");  // the lists bind it to the grid's own work line
  EXPECT_FALSE(DrawRowTD(&grid, 1, 2));
  BindTaskRoutine<int()>("WorkLine", [] { return 3; });
  // With the work line at row 3, heavy lines are drawn for rows 2 and 3, which encloses that row.
  // Row 4 stays plain.
  EXPECT_TRUE(DrawRowTD(&grid, 1, 2));
  EXPECT_TRUE(DrawRowTD(&grid, 1, 3));
  EXPECT_FALSE(DrawRowTD(&grid, 1, 4));
  EXPECT_TRUE(FontBoldTD(&grid, 1, 3));
}

TEST_F(CellLookRulesTD, TextColours) {
  Fill({{"", "1", "2", "3", "4", "5"}, {"a", "2", "0", "", "", "<Blank>"}});
  Task(TPAllocateYardDuties);
  // The text is handed in and need not be what the cell holds. The same "3" is red in column 5 and
  // ordinary in column 4, so the column matters.
  EXPECT_EQ(FontColorTD(&grid, 5, 1, "3", clWindow), 255);
  EXPECT_EQ(FontColorTD(&grid, 4, 1, "3", clWindow), clWindowText);
  // Only the background changed from the line before: on navy the ordinary text colour gives way
  // to white to stay readable.
  EXPECT_EQ(FontColorTD(&grid, 4, 1, "3", clNavy), 16777215);
  Task(TPEditTimetable);
  EXPECT_EQ(FontColorTD(&grid, 5, 1, "<Blank>", clWindow), 16776960);
}

TEST_F(CellLookRulesTD, HeavyRules) {
  // Nine columns make column 8 the last one, which matters for the printing checks.
  Fill(QList<QStringList>(3, QStringList(9, "")));
  Task(TITeacherLoads);
  EXPECT_FALSE(DrawColTD(&grid, 0));
  EXPECT_TRUE(DrawColTD(&grid, 8));
  Task(TRTeacherStatistics);
  EXPECT_TRUE(DrawColTD(&grid, 5));
  EXPECT_FALSE(DrawColTD(&grid, 6));
  EXPECT_FALSE(DrawColTD(&grid, 8));
  // Printing adds lines to the task's own: columns 8 and 0 turn true while column 6 stays false. A
  // task without column lines, as below, gains none from it.
  GlobalActivePrint = true;  // printing rules the last column and the last fixed one
  EXPECT_TRUE(DrawColTD(&grid, 8));
  EXPECT_TRUE(DrawColTD(&grid, 0));
  EXPECT_FALSE(DrawColTD(&grid, 6));
  Task(TIDayNames);  // no column rules at all
  EXPECT_FALSE(DrawColTD(&grid, 8));
  GlobalActivePrint = false;
  Task(TPEditTimetable);
  EXPECT_TRUE(DrawColTD(&grid, 6));
  EXPECT_FALSE(DrawColTD(&grid, 5));
  Task(TIClassInformation);
  // Twelve rows are needed because the row checks reach row 11, the last one.
  Fill(QList<QStringList>(12, QStringList(3, "x")));
  for (int row : {1, 6, 10, 11}) EXPECT_TRUE(DrawRowTD(&grid, 1, row)) << row;
  for (int row : {0, 7, 9}) EXPECT_FALSE(DrawRowTD(&grid, 1, row)) << row;
}

TEST_F(CellLookRulesTD, SupplementaryListColours) {
  Task(TIMRCGs);
  // Two columns are headed "Room". In the first, "R1" and "r1" are the same room apart from case
  // and are marked; in the second, "X" and "Y" differ and keep the default.
  Fill({{"", "", "Room", "", "Room"}, {"1", "a", "R1", "", "X"}, {"2", "b", "r1", "", "Y"}});
  EXPECT_EQ(BrushColorSuppListTD(&grid, 2, 1, grid.Cells(2, 1), kDefault), 10530498);
  EXPECT_EQ(BrushColorSuppListTD(&grid, 4, 1, grid.Cells(4, 1), kDefault), kDefault);
  Task(TITeacherNames);
  // The room cell's colour follows the class text beside it: "Ma (7A)" with its bracketed part
  // opens the cell for input, plain "Ma" does not.
  Fill({{"", "Class", "Room"}, {"1", "Ma (7A)", "R1"}, {"2", "Ma", "R2"}});
  EXPECT_EQ(BrushColorSuppListTD(&grid, 2, 1, "R1", kDefault), clInfoBk);
  EXPECT_EQ(BrushColorSuppListTD(&grid, 2, 2, "R2", kDefault), kDefault);
}

TEST_F(CellLookRulesTD, CountedDuplicatesAnswerAsTheColumnWalk) {
  // The texts cover what the comparison has to get right: case, surrounding blanks, empty cells, a
  // lone "*", and "*" before or after other text.
  Fill({{"", "A", "B"}, {"1", "ab", "x"}, {"2", " AB ", ""}, {"3", "z*ab", "*"}, {"4", "", ""}, {"5", "c", "x*"},
        {"6", "*", "y"}});
  auto same = [&] {
    // Runs one column and one row past the end, and starts at row -1, so both ways must also agree
    // outside the grid. The extra texts ask about values the cell itself does not hold.
    for (int col = 0; col < grid.ColCount() + 1; ++col)
      for (int row = -1; row <= grid.RowCount(); ++row)
        for (const QString& st : {grid.Cells(col, row), QString("ab"), QString("*"), QString(" ")})
          ASSERT_EQ(DuplicateInColumnTD(&grid, st, col, row), sgDuplicateInColumn(&grid, st, col, row))
              << col << "," << row << " '" << st.toStdString() << "'";
  };
  same();
  grid.SetCells(1, 2, "other");  // a changed cell
  same();
  // The counts are already filled by now. Growing the grid and then writing "X", which pairs with
  // the "x" of row 1, shows that they are rebuilt.
  grid.SetRowCount(9);  // new rows
  grid.SetCells(2, 8, "X");
  same();
  // Row 1 stops being a data row although no text changed, so its texts must drop out of the
  // counts.
  grid.SetFixedRows(2);
  same();
}

// Sizing or painting a grid asks every cell's look: inside a read pass a group is found by its text, by a
// walk of the class groups for the first texts and from one table of them for a pass that asks for many,
// with the walk's answers either way (the first group of a name, none for other texts).
TEST_F(CellLookRulesTD, GroupsByTextInAReadPassAnswerAsTheWalk) {
  TRollClassTD* seven = RollClass("7A");
  TClassGroupTD* first = ClassGroup(seven, 1, 3);
  ClassGroup(seven, 2, 3);
  // Differs from the first group in periods but not in text. A table that let later entries
  // replace earlier ones would answer with this one.
  ClassGroup(seven, 1, 2);  // the same text as the first
  ClassGroup(RollClass("8B"), 1, 3);
  QStringList texts = {"7A A", " 7A B ", "8B A", "7A C", "", "  ", "7a a"};
  const QStringList few = texts;
  // Eighty texts that match no group push the pass over from walking to its table. The first seven
  // texts are then asked again, so they are answered both ways within one pass.
  for (int k = 0; k < 80; ++k) texts << QString("10Z%1 A").arg(k);  // more than a pass walks for
  texts << few;
  QList<TClassGroupTD*> walked;
  // These answers are collected before a pass begins, which makes them the reference for the loop
  // inside it.
  for (const QString& text : texts) walked << LookTD::GroupOfText(text);
  EXPECT_EQ(walked[0], first);
  {
    // The braces end this pass before a group is added below; the table belongs to one pass and
    // must not serve the next.
    const TGridReadPass pass(&grid);
    for (int k = 0; k < texts.size(); ++k) EXPECT_EQ(LookTD::GroupOfText(texts[k]), walked[k]) << texts[k].toStdString();
  }
  TClassGroupTD* added = ClassGroup(RollClass("9C"), 1, 3);  // a later pass sees the groups as they are then
  const TGridReadPass pass(&grid);
  EXPECT_EQ(LookTD::GroupOfText("9C A"), added);
}

// The on/off lists' look asks for the groups of its heading rows by code from every cell: inside a read pass
// each code is looked up once, with the answers of the look-up outside a pass; a later pass sees the codes as
// they are then.
TEST_F(CellLookRulesTD, GroupsByCodeInAReadPassAnswerAsTheLookUp) {
  TRollClassTD* seven = RollClass("7A");
  TClassGroupTD* first = ClassGroup(seven, 1, 3);
  ClassGroup(seven, 2, 3);
  ClassGroup(RollClass("8B"), 1, 3);
  const QStringList codes = {"7A A", " 7A B ", "8B A", "7a a", "7A C", "", "  "};
  QList<TClassGroupTD*> outside;
  for (const QString& code : codes) outside << LookTD::GroupOfCode(code);
  EXPECT_EQ(outside[0], first);
  {
    const TGridReadPass pass(&grid);
    // The first round looks each code up and the second is answered from what was remembered,
    // including that a code has no group.
    for (int round = 0; round < 2; ++round)
      for (int k = 0; k < codes.size(); ++k) EXPECT_EQ(LookTD::GroupOfCode(codes[k]), outside[k]) << codes[k].toStdString();
  }
  first->SetCode("7A Z");
  const TGridReadPass pass(&grid);
  EXPECT_EQ(LookTD::GroupOfCode("7A Z"), first);
  // Compared with the list's own look-up, so the check holds whatever that list answers for a code
  // no longer in use.
  EXPECT_EQ(LookTD::GroupOfCode("7A A"), ClassGroupList()->ItemFromCode("7A A"));
}

// The "show all" display's look finds each cell's group from its roll class (column 0 above it) and block
// (its column). Its tables are kept from one read pass to the next: after each change of the roll classes or
// groups a pass answers as the look-up outside a pass does.
TEST_F(CellLookRulesTD, ShowAllGroupsAnswerForTheListsAsTheyAreNow) {
  TRollClassTD* seven = RollClass("7A");
  TRollClassTD* eight = RollClass("8B");
  // Block 2 is added before block 1, so a group taken by its place in the list would be the wrong
  // one.
  TClassGroupTD* sevenTwo = ClassGroup(seven, 2, 3);
  ClassGroup(seven, 1, 3);
  TClassGroupTD* eightOne = ClassGroup(eight, 1, 2);
  ClassGroup(eight, 2, 2);
  Fill({{"Roll Class", "A", "B", "Pds"}, {"7A", "x", "x", "6"}, {"", "x", "x", "6"}, {"8B", "x", "x", "4"}});
  const auto answers = [&](bool inPass) {
    // The optional keeps the pass open until the lambda returns, so each call with true is a pass
    // of its own.
    std::optional<TGridReadPass> pass;
    if (inPass) pass.emplace(&grid);
    QList<TClassGroupTD*> found;
    for (int row = 1; row < grid.RowCount(); ++row)
      for (int col = 1; col <= 2; ++col) {
        const QString text = grid.Cells(col, row);
        found << LookTD::ShowAllGroup(LookTD::TCell{&grid, col, row, text, kDefault});
      }
    return found;
  };
  ASSERT_EQ(answers(true), answers(false));
  // Results run along the rows, two columns each, so index 1 is row 1, column 2: roll class 7A,
  // block 2.
  EXPECT_EQ(answers(true).at(1), sevenTwo);
  // The changes build on one another and their order matters. Renaming 8B to 9C leaves grid row 3
  // without a match, and the next step writes 9C into the grid so that it matches again.
  const struct {
    const char* change;
    std::function<void()> make;
  } changes[] = {
      {"a roll class's code", [&] { eight->SetCode("9C"); }},
      {"the grid's roll class", [&] { grid.SetCells(0, 3, "9C"); }},
      {"a group's block", [&] { sevenTwo->SetBlockNo(3); }},
      {"a group's roll class", [&] { eightOne->fRollClass = seven; }},
      {"a group of the same block first",
       [&] { ClassGroupList()->Insert(0, new TClassGroupTD(seven, 9, 0, 100, 0, 0, 0, 1, 1, "", "")); }},
      {"a roll class of the same code first", [&] { RollClassList()->Insert(0, new TRollClassTD("7a", "7a", "", "", 9)); }},
  };
  for (const auto& c : changes) {
    // Asked inside a pass so that the kept tables are filled before the change is made.
    const QList<TClassGroupTD*> before = answers(true);
    c.make();
    const QList<TClassGroupTD*> fresh = answers(false);
    // Makes sure the change really alters the answers. Without this, a stale table would pass the
    // comparison on the next line.
    EXPECT_NE(before, fresh) << c.change;
    EXPECT_EQ(answers(true), fresh) << c.change;
  }
}

// The weight rule's answer for a run of rows holds cell by cell down to the row it names, and runs are
// long where the rule marks only some rows or none.
TEST_F(CellLookRulesTD, WeightRunsAgreeWithEachCell) {
  BindTaskRoutine<int()>("WorkLine", [] { return 4; });
  BindTaskRoutine<int()>("theFileNo", [] { return 1; });
  QList<QStringList> rows;
  // Rows 2, 6 and 10 get an asterisk in column 2, the mark that makes a timetable cell bold.
  for (int r = 0; r < 12; ++r) rows << QStringList{QString::number(r), "a", r % 4 == 2 ? "*x" : "x", "b", "c"};
  Fill(rows);
  struct TCase {
    TTaskTD task;
    int col;
    int runs;  // down the column
  };
  // A run may be shorter than it could be. The asterisks would allow 7 runs in column 2 of the
  // edit timetable, but 12 are expected, one per row, because that answer hangs on each cell's
  // text. The roll class case has 3: rows 0 to 3, the work line at 4, and rows 5 to 11.
  const TCase cases[] = {
      {TIParametersGeneral, 1, 7},  {TPRollClassAllocations, 2, 3}, {TPEditTimetable, 2, 12},
      {TPEditTimetable, 3, 1},      {TIRequirements, 3, 2},         {TPCheckTimetable, 1, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "task " << c.task << " column " << c.col);
    Task(c.task);
    int runs = 0;
    for (int row = 0; row < grid.RowCount();) {
      // Starts with the opposite of the right answer, so a call that forgets to set bold is
      // caught.
      bool bold = !FontBoldTD(&grid, c.col, row);
      const int last = FontBoldRunTD(&grid, c.col, row, bold);
      // A run that ended before its own row would keep the loop from moving on, so this has to
      // stop the test and not merely note a failure.
      ASSERT_GE(last, row);
      ASSERT_LT(last, grid.RowCount());
      for (int r = row; r <= last; ++r) EXPECT_EQ(FontBoldTD(&grid, c.col, r), bold) << "row " << r;
      ++runs;
      row = last + 1;
    }
    EXPECT_EQ(runs, c.runs);
  }
}

TEST_F(CellLookRulesTD, InstallBindsTheTimetableRules) {
  InstallTimetableCellLookRules();
  const QStringList pending = PendingGridRules();
  for (const char* rule : {"BrushColorTD", "FontColorTD", "FontBoldTD", "DrawColTD", "DrawRowTD", "BrushColorSuppListTD"})
    EXPECT_FALSE(pending.contains(rule)) << rule;
  Task(TIDayNames);
  Fill({{"No", "Name"}, {"1", "Mon"}, {"2", "mon"}});
  // Goes through the framework's BrushColor, not BrushColorTD, so the duplicate colour for "Mon"
  // and "mon" can only come from the bound rule.
  EXPECT_EQ(BrushColor(&grid, 1, 1, kDefault), 255);
}

}  // namespace
