/*
 * Exercises the timetable's edit rules as the grid uses them, calling the free functions and
 * checking their answers, the cells they write and the refusal text they leave in the grid. The
 * rules take their context from shared globals: the current task in Project, the grid from
 * GetAsg(), settings in MiscTD and RegT, and the current item numbers. A test therefore fills the
 * model first, then makes a task current with Grid, sets cells, and calls the rule last. Where a
 * rule opens a dialog, the scripted responder is given its answer before the call. Routines of
 * task units are bound by name to lambdas that record what reaches them.
 */
#include "timetable/lists/cell_edit_rules_td.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "core/number_date_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_tree_td.h"
#include "platform/radio_group.h"
#include "testing/scripted_responder.h"
#include "timetable/lists/task_unit_edit_slots_td.h"
#include "ui/frame/button_sets.h"
#include "timetable/lists/teacher_lists_td.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/reg_t.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

// Holds the forms that supply the grid, plus helpers for task, size and headings. A global that
// TearDown doesn't reset, such as HeaderF, has to be put back by the test that sets it.
class CellEditRulesTD : public TModelTest {
protected:
  void SetUp() override {
    // The model comes first, then the forms, then the rules; TearDown releases the forms before
    // the model goes.
    TModelTest::SetUp();
    forms = std::make_unique<TGridFormsForTests>();
    InstallTimetableCellEditRules();
  }
  void TearDown() override {
    // Tests bind lambdas that capture their own local variables by reference. Those variables are
    // gone by now, so the bindings must be dropped before another test can reach them.
    UnbindTaskRoutines();
    forms.reset();
    TModelTest::TearDown();
  }
  // The current task with an empty grid of the given size, headings in row 0.
  TAdvStringGrid* Grid(TTaskTD task, int cols, int rows, const QStringList& headings = {}) {
    // Apart from CanEditTD, the rules called here receive no grid, and none of them receives the
    // task. Both have to be in place before a rule runs.
    Project->fTaskTD = task;
    TAdvStringGrid* asg = GetAsg();
    asg->SetColCount(cols);
    asg->SetRowCount(rows);
    asg->SetFixedCols(1);
    asg->SetFixedRows(1);
    // Surplus headings are dropped instead of being written past the last column.
    for (int c = 0; c < headings.size() && c < cols; ++c) asg->SetCells(c, 0, headings.at(c));
    // Removes the text of an earlier refusal, so that Message() afterwards reflects the next rule
    // call.
    asg->SetInvalidEntryText(QString());
    return asg;
  }
  // The teacher-names grid with the headings the list writes for the shown fields.
  TAdvStringGrid* TeacherGrid(int rows) {
    // Headings follow the order of the shown fields, which also sets the column count. The list is
    // read once, at this moment, so a later change of the shown fields leaves the grid as it was.
    QStringList headings;
    for (int field : TeacherNamesShownFields()) headings.append(TeacherNamesCaption(field));
    return Grid(TITeacherNames, int(headings.size()), rows, headings);
  }
  // Looks the column up at the time of the call, so a test names a field and doesn't depend on its
  // position among the shown ones.
  int Col(int field) const { return TeacherNamesColumnOfField(field); }
  // Call this before TeacherGrid, which builds its columns from the fields shown at that time. The
  // title may repeat another field's heading, and several tests rely on that.
  void ShowSpareFields(const QString& title1) {
    RegT->fShowDisplayFields = "1111111111111111111";
    MiscTD->fTeacherSpareField1 = title1;
  }
  QString Message() const { return GetAsg()->InvalidEntryText(); }

  std::unique_ptr<TGridFormsForTests> forms;
};

TEST_F(CellEditRulesTD, CellsThatTakeTyping) {
  struct TCase {
    TTaskTD task;
    int col, row;
    bool editable;
  };
  const TCase cases[] = {
      {TIAllocationPeriodConstraints, 2, 1, true}, {TIAllocationPeriodConstraints, 1, 1, false},
      {TIRollClassNames, 3, 1, false},              {TIRollClassNames, 2, 1, true},
      {TIFacultyNames, 7, 1, true},                 {TIFacultyNames, 7, 4, false},  // the last row
      {TIFacultyNames, 3, 1, false},                {TIMeetings, 3, 1, true},
      {TIMeetings, 4, 1, false},                    {TIRoomNames, 4, 1, false},
      {TIRoomNames, 5, 1, true},                    {TIClassNames, 8, 1, true},
      {TIClassNames, 4, 1, false},                  {TIRURs, 1, 1, true},
      {TIRURs, 1, 2, false},                        {TIAdjacentAllocations, 9, 1, true},
      {TPGroupsUnavailable, 4, 1, true},            {TPGroupsUnavailable, 5, 1, false},
      {TPTeachersUnavailable, 5, 1, true},          {TPRoomsUnavailable, 9, 1, true},
      {TPRoomsUnavailable, 8, 1, false},            {TIDayNames, 4, 2, true},
      {TIYardDutySessionNames, 1, 1, false},  // no yard duties
  };
  for (const TCase& c : cases) {
    // The grid has 10 columns and 5 rows, so rows run from 0 to 4. That makes row 4 the last row,
    // where the faculty names refuse typing in column 7 although row 1 accepts it.
    TAdvStringGrid* asg = Grid(c.task, 10, 5);
    EXPECT_EQ(CanEditTD(asg, c.col, c.row), c.editable) << int(c.task) << " col " << c.col << " row " << c.row;
  }

  // In this list the heading decides, not the column number. The blanks around "Remarks" check
  // that headings are trimmed before they are compared: untrimmed, column 2 would not match and
  // would open.
  TAdvStringGrid* asg = Grid(TIRequirements, 4, 3, {"No", "Result", " Remarks ", "Priority"});
  EXPECT_FALSE(CanEditTD(asg, 1, 1));
  EXPECT_FALSE(CanEditTD(asg, 2, 1));
  EXPECT_TRUE(CanEditTD(asg, 3, 1));

  asg = Grid(TIBands, 5, 3);
  // One letter in column 3 shows that the neighbour on the right decides. Column 2 is empty itself
  // but opens because of the "B" beside it; column 3 is filled but stays closed because column 4
  // is empty.
  asg->SetCells(3, 1, "B");
  EXPECT_TRUE(CanEditTD(asg, 2, 1));
  EXPECT_FALSE(CanEditTD(asg, 3, 1));  // nothing to its right
  EXPECT_FALSE(CanEditTD(asg, 4, 1));  // the last column

  // The heading of column 2 is a single space, which counts as no heading, and that column takes
  // typing. The one headed "Mon 1" does not.
  asg = Grid(TIYardDutySessionsAndLoads, 3, 3, {"", "Mon 1", " "});
  EXPECT_FALSE(CanEditTD(asg, 1, 1));
  EXPECT_TRUE(CanEditTD(asg, 2, 1));
}

TEST_F(CellEditRulesTD, SameSiteRowOpensWithTwoSites) {
  TAdvStringGrid* asg = Grid(TIParametersGeneral, 2, 12);
  for (int row : {2, 3, 4, 6, 7, 8, 10}) EXPECT_TRUE(CanEditTD(asg, 1, row)) << row;
  for (int row : {1, 5, 9}) EXPECT_FALSE(CanEditTD(asg, 1, row)) << row;
  // Row 11 depends on the text in row 10. Text that isn't a number, or is empty, is treated like a
  // single site and keeps the row closed.
  for (const QString& sites : {"1", "x", ""}) {
    asg->SetCells(1, 10, sites);
    EXPECT_FALSE(CanEditTD(asg, 1, 11)) << sites.toStdString();
  }
  // Two is the smallest count that opens row 11, which then offers a fixed choice in place of free
  // text.
  asg->SetCells(1, 10, "2");
  EXPECT_TRUE(CanEditTD(asg, 1, 11));
  CreateComboBoxTD(1, 11);
  EXPECT_EQ(asg->ComboItems(), QStringList({"No", "Yes"}));
}

TEST_F(CellEditRulesTD, EntriesJudgedWithTheirMessages) {
  struct TCase {
    TTaskTD task;
    int col, row;
    QString value;
    bool valid;
    QString message;  // the grid's invalid-entry text after a refusal
  };
  // Several cases sit on either side of a limit, such as 36 and 37 or 255 and 256 characters. Some
  // values pass although they lie outside the printed range: "0" is accepted where the message for
  // "2" says 3 - 3, and a blank passes for yard duty loads. An over-long room note is refused
  // without any message.
  const TCase cases[] = {
      {TIDayNames, 3, 1, "37", false, "Enter a number between 1 - 36"},
      {TIDayNames, 3, 1, "36", true, ""},
      {TIDayNames, 2, 1, "", false, "Required field: Entry must have between 1 - 15 characters"},
      {TIDayNames, 1, 1, "Day 2", false, "The value already exists in this column."},
      {TIParametersGeneral, 1, 7, "501", false, "Enter a number between 0 - 500"},
      {TIParametersGeneral, 1, 8, "4", true, ""},
      {TIParametersGeneral, 1, 10, "0", false, "Enter a number between 1 - 4"},
      {TIParametersGeneral, 1, 6, "720000.01", false, "Enter a number between 0.00 - 720000.00"},
      {TIMeetings, 3, 1, "1000.01", false, "Enter a number between 0.00 - 1000.00"},
      {TIMeetings, 3, 1, "7", true, ""},
      {TIRoomNames, 5, 1, QString(256, 'x'), false, ""},
      {TIRoomNames, 5, 1, QString(255, 'x'), true, ""},
      {TIRoomNames, 6, 1, "2", false, "Enter a number between 1 - 1"},
      {TIRoomNames, 6, 1, "1", true, ""},
      {TIFacultyNames, 7, 1, "Nil", true, ""},
      {TIAllocationPeriodConstraints, 2, 2, "0", true, ""},
      {TIAllocationPeriodConstraints, 2, 2, "2", false, "Enter a number between 3 - 3"},
      {TIAllocationPeriodConstraints, 2, 1, "5", false, "Enter a number between 0 - 4"},
      {TIYardDutySessionsAndLoads, 1, 1, " ", true, ""},
      {TIYardDutySessionsAndLoads, 1, 1, "1001", false, "Enter a number between 0 - 1000"},
      {TIBands, 2, 1, "0", true, ""},
      {TIBands, 2, 1, "C", false, "Enter group letter (case-sensitive) prior to B"},
      {TIBands, 3, 1, "A", false, "Enter group letter (case-sensitive) after to A"},
      {TIBands, 3, 1, "B", true, ""},
      {TIBands, 3, 1, "b", false, "Enter group letter (case-sensitive) prior to C"},  // "b" follows "C"
  };
  for (const TCase& c : cases) {
    TAdvStringGrid* asg = Grid(c.task, 5, 3);
    // Puts the same name in the row below, so that "Day 2" typed in row 1 is a duplicate within
    // its column.
    if (c.task == TIDayNames) asg->SetCells(1, 2, "Day 2");
    // The letters A, B, C in columns 2 to 4 give a typed letter neighbours to be compared with. In
    // column 3 it must come after "A" and before "C". The comparison is by character code, where
    // "b" (98) lies beyond "C" (67), hence the refusal of the lower-case letter.
    if (c.task == TIBands) {
      asg->SetCells(2, 1, "A");
      asg->SetCells(3, 1, "B");
      asg->SetCells(4, 1, "C");
    }
    EXPECT_EQ(CellValidateTD(c.col, c.row, c.value), c.valid) << int(c.task) << " " << c.value.toStdString();
    EXPECT_EQ(Message(), c.message) << int(c.task) << " " << c.value.toStdString();
  }
  // The old message is planted after Grid has cleared the text, so an empty Message() below can
  // only mean that the rule itself reset it.
  Grid(TIRoomNames, 7, 3)->SetInvalidEntryText("Enter a number between 0 - 10000");
  EXPECT_FALSE(CellValidateTD(5, 1, QString(256, 'x')));
  EXPECT_EQ(Message(), "");  // an earlier refusal's text is not shown for the notes
}

TEST_F(CellEditRulesTD, PeriodTimesAndTheirViews) {
  Grid(TIPeriodDetails, 4, 4);
  // The period details change their rules with the header's view choice, so a header form has to
  // exist before the rules are called. This test creates it and must also delete it.
  HeaderF = new THeaderF;
  HeaderF->rg1Create()->SetItems({"Names", "Codes", "Loads", "Site Moves", "Doubles", "Triples", "Quadruples",
                                  "Start-Finish Times"});
  // Index 7 is the last item, the start and finish times. In this view an entry is judged as a
  // time of day, so "9:77" fails on its minutes.
  HeaderF->rg1->SetItemIndex(7);
  EXPECT_TRUE(CellValidateTD(1, 2, "9:00"));
  EXPECT_FALSE(CellValidateTD(1, 2, "9:77"));
  EXPECT_EQ(Message(), "9:77 is not a valid time. Click cell to select a suitable time");
  EXPECT_FALSE(CanEditTD(GetAsg(), 1, 4));
  EXPECT_TRUE(CanEditTD(GetAsg(), 1, 3));

  // Two days of three periods. In the loads view, index 2, column 3 is thus the last period of a
  // day and column 4 has none behind it. The same view turns "7.5" into "7.50".
  MakeCycle(2, 3);
  HeaderF->rg1->SetItemIndex(2);
  EXPECT_TRUE(CanEditTD(GetAsg(), 3, 2));
  EXPECT_FALSE(CanEditTD(GetAsg(), 4, 2));  // beyond the day's periods
  EXPECT_EQ(SetDefaultValueTD(1, 1, "7.5", true), "7.50");
  // HeaderF is global, so it is set back to null after the delete; otherwise later tests would
  // find a dangling pointer. The checks above are all EXPECT, so this point is reached even when
  // one of them fails.
  delete HeaderF;
  HeaderF = nullptr;
}

TEST_F(CellEditRulesTD, ClearingASpareFieldTitleWithDataIsRefused) {
  // Rows 2, 3 and 4 hold the titles of spare fields 1, 2 and 3. Data in field 2 of a single
  // teacher is enough to block clearing row 3.
  Teacher("T1")->fSpareField2 = "blue";
  Grid(TIParametersGeneral, 2, 12);
  EXPECT_FALSE(CellValidateTD(1, 3, ""));
  EXPECT_EQ(Message(), "There are teachers with data entered in Teacher Spare Field 2 in " +
                           BranchLabelFromTaskTD(TITeacherNames) +
                           ". Remove the data from the Spare Field 2 column before deleting the field.");
  // No teacher has data in fields 1 and 3 yet, so their titles can still be cleared. After the
  // next two lines the same rows are refused, and the message names field row - 1.
  for (int row : {2, 4}) EXPECT_TRUE(CellValidateTD(1, row, "")) << row;
  Teacher("T2")->fSpareField1 = "x";
  Teacher("T3")->fSpareField3 = "y";
  for (int row : {2, 4}) {
    EXPECT_FALSE(CellValidateTD(1, row, "")) << row;
    EXPECT_TRUE(Message().contains("Spare Field " + QString::number(row - 1) + " column")) << row;
  }
  // Renaming is allowed while teachers have data in the field; clearing the title is what the data
  // blocks. The 16 characters on the next line go one past the permitted length.
  EXPECT_TRUE(CellValidateTD(1, 3, "Colour"));
  EXPECT_FALSE(CellValidateTD(1, 3, QString(16, 'x')));  // titles are short
}

TEST_F(CellEditRulesTD, HundredthsWhereLoadsAreTyped) {
  struct TCase {
    TTaskTD task;
    int col, row;
    QString value, result;
  };
  // Pairs from the same task show that the cell decides, not the task: in the meetings, column 3
  // turns "7" into "7.00" while column 2 leaves it alone, and in the general parameters row 6 is
  // formatted while row 7 is not. For faculties a zero or a blank becomes "Nil", whereas an empty
  // yard duty load stays empty.
  const TCase cases[] = {
      {TIMeetings, 3, 1, "7", "7.00"},        {TIUnscheduledDuties, 3, 1, "7.5", "7.50"},
      {TIMeetings, 2, 1, "7", "7"},           {TIFacultyNames, 7, 1, "0", "Nil"},
      {TIFacultyNames, 7, 1, " ", "Nil"},     {TIFacultyNames, 7, 1, "12", "12.00"},
      {TIParametersGeneral, 1, 6, "30", "30.00"}, {TIParametersGeneral, 1, 7, "30", "30"},
      {TIYardDutySessionsAndLoads, 1, 1, "", ""}, {TIYardDutySessionsAndLoads, 1, 1, "1.5", "1.50"},
  };
  for (const TCase& c : cases) {
    Grid(c.task, 8, 3);
    EXPECT_EQ(SetDefaultValueTD(c.col, c.row, c.value, true), c.result) << int(c.task) << " " << c.col;
  }
}

// Spare-field titles may repeat another heading; the column's place says which field it is.
TEST_F(CellEditRulesTD, TeacherColumnsGoByFieldNotByHeading) {
  // Both titles belong to real fields with different rules. A rule that went by heading would
  // refuse an empty spare field titled "Code", and would let 81 characters through in one titled
  // "Email".
  for (const QString& title : {QStringLiteral("Code"), QStringLiteral("Email")}) {
    ShowSpareFields(title);
    TAdvStringGrid* asg = TeacherGrid(3);
    const int spare = Col(tnSpare1);
    // Confirms that the spare column really carries the repeated heading; without that, the checks
    // below would not show what decides.
    ASSERT_EQ(asg->Cells(spare, 0), title);
    EXPECT_TRUE(CellValidateTD(spare, 1, "")) << title.toStdString();  // a spare field may stay empty
    EXPECT_FALSE(CellValidateTD(spare, 1, QString(81, 'x')));
    EXPECT_FALSE(CellValidateTD(Col(tnCode), 1, ""));
    EXPECT_TRUE(CellValidateTD(Col(tnEmail), 1, QString(200, 'x')));
    EXPECT_FALSE(CanEditTD(asg, Col(tnYDLoad), 1));
    EXPECT_TRUE(CanEditTD(asg, spare, 1));
    CreateComboBoxTD(spare, 1);
    EXPECT_TRUE(asg->ComboItems().isEmpty());
    EXPECT_EQ(SetDefaultValueTD(spare, 1, "7", true), "7");
  }
  struct TCase {
    int field;
    QString value;
    bool valid;
  };
  // Limits by field: 720 unavailable periods pass and 721 do not, 21 unavailable days are too
  // many, and a load below zero is refused. Of the names, the family name is required while the
  // middle name may stay empty.
  const TCase cases[] = {
      {tnTitle, QString(16, 'x'), false}, {tnFamilyName, "", false},     {tnMiddleName, "", true},
      {tnProposedLoad, "-1", false},      {tnMaxYDLoad, "7.25", true},   {tnDaysUnavailable, "21", false},
      {tnPdsUnavail, "720", true},        {tnPdsUnavail, "721", false},  {tnEmail, QString(256, 'x'), false},
  };
  for (const TCase& c : cases) EXPECT_EQ(CellValidateTD(Col(c.field), 1, c.value), c.valid) << c.field;
}

TEST_F(CellEditRulesTD, NewTeacherRowStartsWithDefaults) {
  // Loads are kept in hundredths, so 2250 appears in the new row as "22.50".
  MiscTD->fTeacherProposedLoad = 2250;
  ShowSpareFields("Code");
  TAdvStringGrid* asg = TeacherGrid(3);
  PrepareAutoInsertTD(Col(tnFamilyName), 2);
  EXPECT_TRUE(asg->Cells(Col(tnProposedLoad), 2).isEmpty());  // only typing under "Title" fills the row
  PrepareAutoInsertTD(Col(tnTitle), 2);
  struct TCase {
    int field;
    QString text;
  };
  // The code and the spare field share the heading "Code" here, and both must stay empty: a new
  // row receives defaults only where the field has one.
  const TCase cases[] = {{tnProposedLoad, "22.50"}, {tnActualAllot, "0"}, {tnActualLoad, "0"},
                         {tnDaysUnavailable, "0"},  {tnPdsUnavail, "0"},  {tnPropLoadPercent, "0.0"},
                         {tnMaxYDLoad, "0.0"},      {tnYDLoad, "0.0"},    {tnPdsOff, "No"},
                         {tnConscPds, "No"},        {tnCode, ""},         {tnSpare1, ""}};
  for (const TCase& c : cases) EXPECT_EQ(asg->Cells(Col(c.field), 2), c.text) << c.field;
}

TEST_F(CellEditRulesTD, NewDayAndRoomRows) {
  TAdvStringGrid* asg = Grid(TIDayNames, 4, 3);
  // Row 2 takes over the value of column 3 from the row above, here "6". Row 1 has just the
  // heading above it and starts with "1" instead.
  asg->SetCells(3, 1, "6");
  PrepareAutoInsertTD(1, 2);
  EXPECT_EQ(asg->Cells(1, 2), "Day2");
  EXPECT_EQ(asg->Cells(2, 2), "D2");
  EXPECT_EQ(asg->Cells(3, 2), "6");
  PrepareAutoInsertTD(1, 1);
  EXPECT_EQ(asg->Cells(3, 1), "1");

  asg = Grid(TIRoomNames, 7, 3);
  PrepareAutoInsertTD(1, 1);
  EXPECT_EQ(asg->Cells(3, 1), "0");
  // With a single site the site column is left empty. Once there are two sites, a new room starts
  // at site 1.
  EXPECT_EQ(asg->Cells(6, 1), "");
  MiscTD->SetNoSites(2);
  PrepareAutoInsertTD(1, 2);
  EXPECT_EQ(asg->Cells(6, 2), "1");
  EXPECT_EQ(asg->Cells(5, 2), "");  // the notes stay empty
}

TEST_F(CellEditRulesTD, AdjacentRunsBoundedByFreePeriods) {
  MakeCycle(1, 12);
  TRollClassTD* rollClass = RollClass("7A");
  ClassGroup(rollClass, 1, 10);
  // MakeGroups has to follow ClassGroup, because the rule below takes the first item of the group
  // list.
  MakeGroups();
  auto* rule = new TAdjacentAllocationTD("Science", "", "", 0, 0, 0, 0, 0, 0, 0, 1, false);
  rule->_ListGroups.Add(GroupList()->Item(0));
  AdjacentAllocationTDList->Add(rule);
  Grid(TIAdjacentAllocations, 10, 2);
  // These two figures carry the limits that follow: 10 periods in the group, less 4 taken by two
  // doubles, leave 6 free.
  ASSERT_EQ(rule->NoPeriodsFromGroupList(), 10);
  rule->SetDoubles(2);
  ASSERT_EQ(rule->AdjacentPeriods(), 4);
  // 6 free periods and 2 doubles entered: up to (6 + 4) div 2 doubles.
  EXPECT_TRUE(CellValidateTD(2, 1, "5"));
  EXPECT_FALSE(CellValidateTD(2, 1, "6"));
  EXPECT_EQ(Message(), "Enter a number between 0 - 5");
  EXPECT_TRUE(CellValidateTD(3, 1, "2"));  // triples: 6 div 3
  EXPECT_FALSE(CellValidateTD(3, 1, "3"));
  EXPECT_TRUE(CellValidateTD(8, 1, ""));
  EXPECT_FALSE(CellValidateTD(8, 1, "4"));
  EXPECT_TRUE(CellValidateTD(8, 1, "11"));  // 5 + 6 free
  EXPECT_FALSE(CellValidateTD(8, 1, "12"));
  EXPECT_FALSE(CellValidateTD(1, 1, ""));
}

TEST_F(CellEditRulesTD, TenFreePeriodsAndTwoDoublesAllowSeven) {
  MakeCycle(1, 20);
  ClassGroup(RollClass("7A"), 1, 14);
  MakeGroups();
  // The two doubles are given in the constructor this time. They take 4 of the 14 periods and
  // leave 10, so up to (10 + 4) / 2 = 7 doubles fit.
  auto* rule = new TAdjacentAllocationTD("Art", "", "", 2, 0, 0, 0, 0, 0, 0, 1, false);
  rule->_ListGroups.Add(GroupList()->Item(0));
  AdjacentAllocationTDList->Add(rule);
  Grid(TIAdjacentAllocations, 10, 2);
  ASSERT_EQ(rule->NoPeriodsFromGroupList() - rule->AdjacentPeriods(), 10);
  EXPECT_TRUE(CellValidateTD(2, 1, "7"));
  EXPECT_FALSE(CellValidateTD(2, 1, "8"));
}

TEST_F(CellEditRulesTD, SubjectCodeLengthNotesDoNotRefuse) {
  ClassName("MATH7AB");
  Grid(TIClassNames, 10, 2);
  Responder().Answer(mrOk);
  // The class code has 7 characters and this subject code 8, which brings up a note but still
  // passes.
  EXPECT_TRUE(CellValidateTD(2, 1, "MATH7ABC"));
  EXPECT_EQ(Responder().LastText(),
            "The subject code should be of a length equal to the class code or less by no more than five characters "
            "(the difference being the class suffix). This subject code is longer than the class code.");
  Responder().Answer(mrOk);
  // One character is 6 fewer than the class code, one more than the permitted 5, so the other note
  // appears.
  EXPECT_TRUE(CellValidateTD(2, 1, "M"));
  EXPECT_EQ(Responder().LastText(),
            "The subject code should be of a length less than the class code by no more than five characters (the "
            "difference being the class suffix).");
  // The count is taken before the next call, to show that "MATH", 3 characters shorter than the
  // class code, passes without any dialog.
  const int asked = int(Responder().Requests().size());
  EXPECT_TRUE(CellValidateTD(2, 1, "MATH"));
  EXPECT_EQ(int(Responder().Requests().size()), asked);
  EXPECT_FALSE(CellValidateTD(2, 1, ""));
}

TEST_F(CellEditRulesTD, AddedTeacherKeepsItsMaxYardDutyLoad) {
  ShowSpareFields("Code");
  TAdvStringGrid* asg = TeacherGrid(2);
  asg->SetCells(0, 1, "1");
  const auto put = [asg](int field, const QString& text) { asg->SetCells(TeacherNamesColumnOfField(field), 1, text); };
  put(tnFamilyName, "Brown");
  put(tnFirstName, "Ann");
  put(tnCode, "AB");
  put(tnMaxYDLoad, "3.5");
  put(tnProposedLoad, "20");
  put(tnPdsOff, "Yes");
  // Not a number: the teacher is still added, with 0 unavailable days.
  put(tnDaysUnavailable, "x");
  put(tnSpare1, "blue");
  // This check and the next are fatal, because Item(0) below needs a teacher in the list.
  ASSERT_TRUE(AddApplyTD(1));
  ASSERT_EQ(TeacherList()->Count(), 1);
  const TTeacherTD* teacher = TeacherList()->Item(0);
  // Typed loads are stored in hundredths: "3.5" becomes 350 and "20" becomes 2000.
  EXPECT_EQ(teacher->GetLoadMaxYD(), 350);
  EXPECT_EQ(teacher->GetLoadProposed(), 2000);
  EXPECT_TRUE(teacher->fPeriodsOff);
  EXPECT_FALSE(teacher->fConsecutivePeriods);
  EXPECT_EQ(teacher->fDaysUnavailable, 0);
  EXPECT_EQ(teacher->GetCode(), "AB");
  EXPECT_EQ(teacher->fSpareField1, "blue");  // under the title "Code", yet the spare field
  EXPECT_EQ(asg->Cells(1, 1), teacher->GetFullName());
  EXPECT_EQ(GetTheNumber(lnTeacherTD), 1);

  EXPECT_FALSE(AddApplyTD(1));  // a row of the list is not a new one
  asg->SetRowCount(3);
  // A failed add must also leave add mode, so the flag is set here and expected to be off after
  // the refusal, with the teacher count unchanged.
  AsgAddMode = true;
  asg->SetCells(TeacherNamesColumnOfField(tnFamilyName), 2, "Grey");  // no first name or code
  EXPECT_FALSE(AddApplyTD(2));
  EXPECT_FALSE(AsgAddMode);
  EXPECT_EQ(TeacherList()->Count(), 1);
}

TEST_F(CellEditRulesTD, LeavingWithDuplicates) {
  // Two teachers with one name but different codes don't hold the user back. No dialog appears;
  // the second digit of this setting goes from 1 to 2 instead.
  RegT->fNameFormatAllTasks = "0100000000";
  Teacher("AB")->fName = "Ann Brown";
  Teacher("CD")->fName = "Ann Brown";
  Grid(TITeacherNames, 3, 3);
  EXPECT_TRUE(CheckOnCloseTD());
  EXPECT_TRUE(Responder().Requests().isEmpty());
  EXPECT_EQ(RegT->fNameFormatAllTasks, "0200000000");

  // The helper adds another teacher even though the code is in use. Duplicate codes, unlike
  // duplicate names, keep the user in the task.
  Teacher("CD");
  Responder().Answer(mrOk);
  EXPECT_FALSE(CheckOnCloseTD());
  EXPECT_EQ(Responder().LastText(), "There are duplicate codes (indicated in red). This must be changed.");

  Room("R1");
  Room("R1");
  Grid(TIRoomNames, 3, 3);
  Responder().Answer(mrOk);
  EXPECT_FALSE(CheckOnCloseTD());

  // Roll classes are stricter than teachers: the codes differ here, yet the shared name alone is
  // enough to refuse leaving.
  RollClass("7A")->fName = "Seven";
  RollClass("7B")->fName = "Seven";
  Grid(TIRollClassNames, 3, 3);
  Responder().Answer(mrOk);
  EXPECT_FALSE(CheckOnCloseTD());
  EXPECT_EQ(Responder().LastText(), "There are duplicate names (indicated in red). This must be changed.");
}

TEST_F(CellEditRulesTD, UnitsReceiveAcceptedValues) {
  Grid(TIMeetings, 4, 3);
  EXPECT_FALSE(EditApplyTD(1, 1, "Staff"));  // no unit bound: nothing applied
  QString applied;
  BindTaskRoutine<TEditApplyTD>("TIMeetingsUnit.EditApply", [&applied](int col, int row, const QString& value) {
    applied = QString("%1,%2,%3").arg(col).arg(row).arg(value);
    return true;
  });
  EXPECT_TRUE(EditApplyTD(1, 1, "Staff"));
  EXPECT_EQ(applied, "1,1,Staff");
  Grid(TIFacultyList, 4, 3);
  // The routine bound for the meetings is still there, but it isn't used for another task, so
  // nothing is applied.
  EXPECT_FALSE(EditApplyTD(1, 1, "Staff"));

  Grid(TIAllocationSpreadConstraints, 3, 6);
  // No unit routine is bound for this task; the accepted value goes straight into the settings,
  // and the row decides which one.
  ASSERT_TRUE(EditApplyTD(2, 3, "Yes"));
  EXPECT_TRUE(MiscTD->fSuccessive2Periods);
  EXPECT_TRUE(EditApplyTD(2, 1, "No"));
  EXPECT_FALSE(MiscTD->GetOptimiseSpreadStored());

  // Quick edit in the teacher names goes to the quick-edit column and then into the cell.
  BindTaskRoutine<TEditApplyTD>("TITeacherNamesUnit.EditApply", [&applied](int col, int row, const QString& value) {
    applied = QString("%1,%2,%3").arg(col).arg(row).arg(value);
    return true;
  });
  TAdvStringGrid* asg = Grid(TITeacherNames, 6, 3);
  // Column 4 here and column 2 in the call keep the two roles apart: the unit receives 4, while
  // the text is written into the cell in column 2.
  AsgQuickEditCol = 4;
  QuickEditApplyTD(2, 2, "Mr");
  EXPECT_EQ(applied, "4,2,Mr");
  EXPECT_EQ(asg->Cells(2, 2), "Mr");
}

TEST_F(CellEditRulesTD, KeysReachTheirUnits) {
  TAdvStringGrid* asg = Grid(TPTeacherAllocations, 4, 3);
  QList<bool> calls;
  BindTaskRoutine<void(bool)>("TPTeacherAllocationsUnit.MakeUnAvailable",
                              [&calls](bool value) { calls.append(value); });
  // "N" calls the routine with true and "U" with false, while "U" together with Alt is ignored.
  // The key is passed by reference and used again without being set anew, so the ignored call must
  // leave it as it was.
  int key = 'N';
  OnKeyDownTD(key, 0);
  key = 'U';
  OnKeyDownTD(key, ssAlt);
  OnKeyDownTD(key, 0);
  EXPECT_EQ(calls, QList<bool>({true, false}));
  asg->SetCol(2);
  DeleteKeyTD();  // row 1 of the column is empty
  asg->SetCells(2, 1, "T1");
  // Delete looks at row 1 of the current column. Once that cell has text, it calls the same
  // routine with true.
  DeleteKeyTD();
  EXPECT_EQ(calls, QList<bool>({true, false, true}));

  // The rooms' MakeUnAvailable is the routine their button runs.
  asg = Grid(TPRoomAllocations, 4, 3);
  QList<int> tags;
  // Bound with the signature of a button routine, which takes a tag. The key press passes -1 as
  // that tag.
  BindTaskRoutine<TButtonRoutine>("TPRoomAllocationsUnit.MakeUnAvailable", [&tags](int tag) { tags.append(tag); });
  key = 'U';
  OnKeyDownTD(key, 0);
  EXPECT_EQ(tags, QList<int>({-1}));

  asg = Grid(TPMatchingMatrix, 5, 5);
  asg->SetCol(3);
  asg->SetRow(4);
  QString match;
  BindTaskRoutine<void(int, int, int)>("TPMatchingMatrixUnit.putInMatch", [&match](int c, int r, int d) {
    match = QString("%1,%2,%3").arg(c).arg(r).arg(d);
  });
  // The digit is the key's distance from numpad 0, here 7. The unit receives the cell's column and
  // row less 2 each, so column 3, row 4 arrives as 1, 2.
  key = vkNumpad0 + 7;
  OnKeyDownTD(key, 0);
  EXPECT_EQ(match, "1,2,7");

  // "U" below the work line makes the group unavailable; above it the unit takes the key.
  asg = Grid(TPRollClassAllocations, 5, 6);
  QStringList seen;
  BindTaskRoutine<int()>("TPRollClassAllocationsUnit.WorkLine", [] { return 3; });
  BindTaskRoutine<void()>("TPRollClassAllocationsUnit.GroupUnavailable", [&seen] { seen.append("group"); });
  BindTaskRoutine<void(int&, TShiftState)>("TPRollClassAllocationsUnit.OnKeyDown",
                                           [&seen](int& k, TShiftState) { seen.append(QString::number(k)); });
  key = 'U';
  // The work line is row 3, so row 4 lies below it and row 2 above. The unit then receives 85, the
  // code of "U", which shows that the first call left the key unchanged.
  asg->SetRow(4);
  OnKeyDownTD(key, 0);
  asg->SetRow(2);
  OnKeyDownTD(key, 0);
  EXPECT_EQ(seen, QStringList({"group", "85"}));
}

TEST_F(CellEditRulesTD, BoundIntoTheGrid) {
  Grid(TIDayNames, 4, 3);
  QString value = "37";
  // Checked fatally, since the next line calls through this binding.
  ASSERT_TRUE(GridRules(TD).CellValidate);
  EXPECT_FALSE(GridRules(TD).CellValidate(3, 1, value));
  // Names of the grid's rules that are still unbound; after installation none of those listed
  // below may be among them.
  const QStringList pending = PendingGridRules();
  for (const char* rule : {"CanEditTD", "CreateComboBoxTD", "PrepareAutoInsertTD", "SetDefaultValueTD", "OnDragTD",
                           "AllowDropTD", "DeleteKeyTD", "OnKeyDownTD", "EllipseBtnClickTD", "CheckOnCloseTD"})
    EXPECT_FALSE(pending.contains(rule)) << rule;
}

// A task's set holds the routines of its unit under the names the edit rules call, with their own
// signatures; a set of another task or a routine of another signature stays empty.
TEST_F(CellEditRulesTD, ATasksSetHoldsItsUnitsRoutines) {
  // Starts from empty slots. A routine can be declared without being bound: the names below are
  // known although EditApply is still empty.
  UnbindTaskRoutines();
  for (const char* name : {"TITeacherNamesUnit.EditApply", "TIYardDutySessionNamesUnit.CheckonClose",
                           "TIRequirementsUnit.checkDisplayBeforeLeaving", "TRTimetableStatisticsUnit.OnClose"})
    EXPECT_TRUE(TaskRoutineDeclared(name)) << name;
  EXPECT_FALSE(bool(TaskUnitEditSlots(TITeacherNames).EditApply));
  // Refused because the slot's routine returns bool and this one returns void. The same name is
  // accepted with the matching signature next.
  EXPECT_FALSE(BindTaskRoutine<void(int, int, const QString&)>("TITeacherNamesUnit.EditApply", {}));
  EXPECT_TRUE(
      BindTaskRoutine<TEditApplyTD>("TITeacherNamesUnit.EditApply", [](int, int, const QString&) { return true; }));
  EXPECT_TRUE(bool(TaskUnitEditSlots(TITeacherNames).EditApply));
  // A binding fills one slot of one unit: the meetings' EditApply stays empty, and so does the
  // teacher names' own CheckOnClose.
  EXPECT_FALSE(bool(TaskUnitEditSlots(TIMeetings).EditApply));
  EXPECT_FALSE(bool(TaskUnitEditSlots(TITeacherNames).CheckOnClose));

  // Two tasks of one unit share its routine; the yard duty names' differently spelt one still serves.
  int closes = 0;
  BindTaskRoutine<void()>("TRTimetableStatisticsUnit.OnClose", [&closes] { ++closes; });
  for (TTaskTD task : {TRTeacherStatistics, TRRollClassStatistics}) TaskUnitEditSlots(task).OnClose();
  EXPECT_EQ(closes, 2);
  BindTaskRoutine<bool()>("TIYardDutySessionNamesUnit.CheckonClose", [] { return false; });
  ASSERT_TRUE(bool(TaskUnitEditSlots(TIYardDutySessionNames).CheckOnClose));
  EXPECT_FALSE(TaskUnitEditSlots(TIYardDutySessionNames).CheckOnClose());
}

}  // namespace

namespace {

TEST_F(CellEditRulesTD, ClassInformationRowsOfTheCurrentRollClass) {
  TTeacherTD* inFaculty = Teacher("T1");
  Teacher("T2");
  auto* faculty = new TFacultyTD("Science", 1, 0, "", "", "SCI");
  FacultyList()->Add(faculty);
  faculty->_ListTeachers.Add(inFaculty);
  TClassGroupTD* group = ClassGroup(RollClass("7A"), 1, 4);
  Class(group, ClassName("SCI7A"))->SetFaculty(faculty);
  // The class information shows the roll class whose number is current, so 7A has to be selected
  // before any rule is asked.
  SetTheNumber(1, lnRollClassTD);
  TAdvStringGrid* asg = Grid(TIClassInformation, 3, 12);
  asg->SetCells(0, 5, "Loads");

  EXPECT_TRUE(CanEditTD(asg, 1, 10));   // the one class takes rows 7-10
  EXPECT_FALSE(CanEditTD(asg, 1, 11));
  EXPECT_FALSE(CanEditTD(asg, 2, 3));   // the totals column
  EXPECT_FALSE(CanEditTD(asg, 1, 1));

  CreateComboBoxTD(1, 7);
  // A blank comes first, then the teachers of the class's faculty, a divider, and the remaining
  // teachers. T1 belongs to the faculty and T2 doesn't.
  EXPECT_EQ(asg->ComboItems(), QStringList({" ", "T1", "-----", "T2"}));
  // The next call adds nothing for a block without a class, so the items of the call before have
  // to be removed for the empty list to show it.
  asg->ClearComboString();
  CreateComboBoxTD(1, 11);  // no second class
  EXPECT_TRUE(asg->ComboItems().isEmpty());

  EXPECT_EQ(SetDefaultValueTD(1, 5, "3", true), "3.00");
  EXPECT_EQ(SetDefaultValueTD(1, 10, "", true), "< Nil >");
  Responder().Answer(mrOk);
  // A code that is too long is cut to 15 characters after a single dialog, not refused.
  EXPECT_EQ(SetDefaultValueTD(1, 10, QString(16, 'x'), true), QString(15, 'x'));  // codes are short
  EXPECT_EQ(Responder().Requests().size(), 1);
}

}  // namespace

namespace {

TEST_F(CellEditRulesTD, ClickedRowMakesItsItemsCurrent) {
  MakeCycle(2, 3);
  Room("R1");
  Room("R2");
  TAdvStringGrid* asg = Grid(TPTeacherAllocations, 8, 3);
  asg->SetCol(5);
  asg->SetRow(1);
  SetTheNumberTD();
  // With three periods a day, column 5 is period 5, and 5 = 3 + 2 puts it in day 2.
  EXPECT_EQ(GetTheNumber(lnPeriodTD), 5);
  EXPECT_EQ(GetTheNumber(lnDayTD), 2);  // period 5 is the second day's second

  asg = Grid(TIRoomNames, 4, 3);
  // For a list the number in column 0 of the clicked row becomes the current room, so it has to be
  // filled in before the call.
  asg->SetCells(0, 2, "2");
  asg->SetRow(2);
  SetTheNumberTD();
  EXPECT_EQ(GetTheNumber(lnRoomTD), 2);
}

}  // namespace
