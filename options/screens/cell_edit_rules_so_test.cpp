// The options module's edit rules and display events.
#include "options/screens/cell_edit_rules_so.h"

#include <QComboBox>

#include "core/list_kinds.h"
#include "core/the_number.h"
#include "options/model/reg_s.h"
#include "options/screens/display_routing_so.h"
#include "options/screens/options_screens_fixture_test.h"
#include "platform/grid/adv_string_grid.h"
#include "testing/scripted_responder.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_routines.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/task_tree_so.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

// Several tests here address student columns by fixed index while others find them by heading, so
// the heading order below is part of the tests: Code is column 6, Gender 8, Units 9, House 12 and
// Locked 15.
class CellEditRulesSO : public TOptionsScreensTest {
protected:
  static QStringList StudentHeadings() {
    return {"No",         "Full Name",  "Family Name", "First Name", "Preferred Name", "Middle Name",
            "Code",       "BOS Code",   "Gender",      "Units",      "Roll Class",     "Year Level",
            "House",      "Home Group", "Web Choices", "Locked",     "Email"};
  }
  // A student with data in student spare field 1.
  void StudentWithSpareField1() {
    // A failed ASSERT leaves just this helper and the calling test runs on. "Blue" is the spare
    // field text that makes emptying the field's title refusable.
    ASSERT_TRUE(AddStudentSO("Family", "First", "", "", "S1", "", "F", "", "", "", "", "", "", "", "Blue", "", "", 0,
                             0, 4, StudentSOList->Count() + 1, false));
  }
  // Reads the text from the current grid, so it tells about the last Sheet made and has to be read
  // before another one takes its place.
  QString Message() const { return GetAsg()->InvalidEntryText(); }
};

// CanEditSO is asked about fixed cells, first from a table and then for sub-grid constraints,
// where the answer hangs on the option named in column 0.
TEST_F(CellEditRulesSO, CellsThatTakeTyping) {
  Grid(2, 10);
  TOptionRwSO* single = Option("Art", "ART", 1, 1);
  Option("Maths", "MAT", 1, 2);
  MiscSO->SetBooleanValues(1, false);
  struct TCase {
    TTaskSO task;
    int col, row;
    bool editable;
    const char* col4 = "";  // the option-details sub-grids or tallies lines of the row
  };
  // The parameter rows run up to 20 although the sheet made for each case has five rows: the
  // answers for rows 15 and 20 rest on the row number and not on the size of the grid.
  const TCase cases[] = {
      {SIParameters, 1, 2, true},          {SIParameters, 1, 6, false},  {SIParameters, 1, 11, false},
      {SIParameters, 1, 14, false},        {SIParameters, 1, 10, false},  // no line character
      {SIParameters, 1, 15, true},         {SIParameters, 2, 2, false},  {SIParameters, 1, 20, true},
      {SIOptionDetails, 8, 1, false, "1"}, {SIOptionDetails, 9, 1, true, "2"}, {SIOptionDetails, 3, 1, true, "1"},
      {SITallies, 7, 1, false, "0"},       {SITallies, 7, 1, true, "3"},  {SITallies, 2, 1, false},
      {SITallies, 5, 1, true},             {SIPreferencesKeyboard, 1, 1, true}, {SIPreferencesKeyboard, 2, 1, false},
      {SIOCJoins, 3, 1, true},             {SIOCJoins, 3, 2, false},     {SIOCNotNominated, 1, 1, true},
  };
  for (const TCase& c : cases) {
    TAdvStringGrid* asg = Sheet(c.task, 12, 5);
    // Tallies keeps its number of lines in column 6 and option details its number of sub-grids in
    // column 4. With "0" lines the tallies cell in column 7 is closed, with "3" it is open.
    if (*c.col4) asg->SetCells(c.task == SITallies ? 6 : 4, c.row, c.col4);
    EXPECT_EQ(CanEditSO(asg, c.col, c.row), c.editable) << int(c.task) << " " << c.col << "," << c.row;
  }
  // A sub-grid constraint row is editable only for an option kept on one sub-grid.
  TAdvStringGrid* asg = Sheet(SIOCSubGridConstraints, 8, 3);
  // Column 0 carries the order number by which the row's option is found. The two rows differ in
  // nothing else, so the different answers come from the options themselves.
  asg->SetCells(0, 1, QString::number(Sub(single)->GetOrderNo()));
  asg->SetCells(0, 2, QString::number(OptionSbSOList->Count()));  // a sub-grid option of Maths
  EXPECT_TRUE(CanEditSO(asg, 4, 1));
  EXPECT_FALSE(CanEditSO(asg, 4, 2));
  // The same cell was refused in the table above while boolean value 1 was false; switching it on
  // is enough to open row 10.
  MiscSO->SetBooleanValues(1, true);
  EXPECT_TRUE(CanEditSO(Sheet(SIParameters, 2, 30), 1, 10));
}

// Each refusal with its exact text, by task kind.
TEST_F(CellEditRulesSO, ParameterRefusals) {
  // The setup makes the refusals reachable: three sub-grids forbid two lines, the student's spare
  // text protects title 1, and Maths on two sub-grids forbids a single one.
  Grid(3, 20);
  StudentWithSpareField1();
  Option("Maths", "MAT", 1, 2);
  const QString names = BranchLabelFromTaskSO(SIStudentNames);
  const QString details = BranchLabelFromTaskSO(SIOptionDetails);
  // An empty label would still give messages that match each other, so the test stops here instead
  // of passing on incomplete texts.
  ASSERT_FALSE(names.isEmpty());
  struct TCase {
    int row;
    QString value;
    bool valid;
    QString message;
  };
  // An empty message means that the text isn't compared, as for the overlong title. The value "2"
  // in row 13 lies within 1 - 60 and is refused for the sub-grids alone, so that rule has its own
  // text rather than the range's.
  const QList<TCase> cases = {
      {2, "", false,
       "There are students with data entered in Student Spare Field 1 in " + names +
           ". Remove the data from the Spare Field 1 column before deleting the field."},
      {3, "", true, ""},
      {2, "A title too long for it", false, ""},
      {12, "600001", false, "Enter a number between 0 - 600000"},
      {13, "2", false, "The number of lines cannot be less than the number of subgrids."},
      {13, "61", false, "Enter a number between 1 - 60"},
      {16, "21", false, "Enter a number between 1 - 9"},
      {16, "1", false,
       "At least one option requires 2 subgrids. Refer to " + details + ". Increase the Number of Sub-Grids to 2"},
      // Three sub-grids of twenty lines: sub-grid 1 ends at 1..18, sub-grid 2 after it up to 19.
      {17, "18", true, ""},
      {17, "19", false, "Enter a number between 1 - 18"},
      {18, "19", true, ""},
      {18, "20", false, "Enter a number between " + QString::number(SubGridLinesNOS->at(1) + 1) + " - 19"},
      {7, "anything", true, ""},
  };
  TAdvStringGrid* asg = Sheet(SIParameters, 2, 27);
  for (const TCase& c : cases) {
    // Without this a message left by an earlier case could satisfy the comparison of a later one.
    asg->SetInvalidEntryText(QString());
    EXPECT_EQ(CellValidateSO(1, c.row, c.value), c.valid) << c.row << " " << c.value.toStdString();
    if (!c.message.isEmpty()) EXPECT_EQ(Message(), c.message) << c.row;
  }
  // The parameters sheet is still the current grid; just the model changes. Five sub-grids pass
  // the 1 - 9 range but not the four lines, which brings out the last message.
  Grid(1, 4);
  MiscSO->SetNoSubgrids(3);
  EXPECT_FALSE(CellValidateSO(1, 16, "5"));
  EXPECT_EQ(Message(), "The number of subgrids cannot exceed the number of lines proposed for the grid.");
}

// Lowering a count and clearing a title are both refused while data depends on them.
TEST_F(CellEditRulesSO, LinesInUseAndTheOptionSpareField) {
  TOptionRwSO* art = Option("Art", "ART");
  // This makes six the smallest number of lines that row 13 accepts: 5 is refused and 6, the
  // boundary itself, passes.
  Place(art, 6);
  TAdvStringGrid* asg = Sheet(SIParameters, 2, 27);
  EXPECT_FALSE(CellValidateSO(1, 13, "5"));
  EXPECT_EQ(Message(),
            "There are 6 lines with classes on the Grid. You cannot reduce the number of lines below this number.");
  EXPECT_TRUE(CellValidateSO(1, 13, "6"));
  // "Stage" is the option's spare field text. Row 5 holds the title of that field, so emptying it
  // is refused in the way the student titles are, but with the options task in the text.
  ASSERT_TRUE(AddOptionRwSO("Drama", "DRA", "", "B", "", "Stage", 1, 1, 20, 2, false, false));
  EXPECT_FALSE(CellValidateSO(1, 5, ""));
  EXPECT_EQ(Message(), "There are options with data entered in Option Spare Field in " +
                           BranchLabelFromTaskSO(SIOptionDetails) +
                           ". Remove the data from the Spare Field column before deleting the field.");
  (void)asg;
}

TEST_F(CellEditRulesSO, OtherTasksRefusals) {
  Grid(2, 10);
  TOptionRwSO* art = Option("Art", "ART", 1, 1);
  // These extra options keep "2" within the range of 1 to the number of options. Otherwise the
  // repeated number below would be refused for its range and the duplicate rule never reached.
  for (int k = 0; k < 3; ++k) Option("Opt" + QString::number(k), "O" + QString::number(k));
  // The keyboard preferences: 0 only on a single entry row, and no number twice.
  TAdvStringGrid* asg = Sheet(SIPreferencesKeyboard, 2, 2);
  // Two rows are a heading and one entry row, where 0 is allowed. The sheet of four rows below has
  // three entry rows and refuses the same 0.
  EXPECT_TRUE(CellValidateSO(1, 1, "0"));
  asg = Sheet(SIPreferencesKeyboard, 2, 4);
  const QString options = QString::number(OptionSbSOList->Count());
  EXPECT_FALSE(CellValidateSO(1, 1, "0"));
  EXPECT_EQ(Message(), "Enter a number between 1 - " + options);
  // The number stands in row 2 while row 1 is judged, so the match is with another cell and not
  // with the entry itself. The current cell is moved to row 1 before asking.
  asg->SetCells(1, 2, "2");
  asg->SetCol(1);
  asg->SetRow(1);
  EXPECT_FALSE(CellValidateSO(1, 1, "2"));
  EXPECT_EQ(Message(), "The value already exists in this column.");
  // Option details: "Nil Max" and numbers up to 5000 in the maximum class size.
  asg = Sheet(SIOptionDetails, 11, 2, {"No", "Name", "Code", "BOS Code", "Sub-Grids", "Units", "Gender", "Max Class"});
  // The column takes a text as well as numbers: "Nil Max" passes, 5000 is the last number accepted
  // and 5001 the first refused.
  EXPECT_TRUE(CellValidateSO(7, 1, "Nil Max"));
  EXPECT_TRUE(CellValidateSO(7, 1, "5000"));
  EXPECT_FALSE(CellValidateSO(7, 1, "5001"));
  EXPECT_FALSE(CellValidateSO(2, 1, ""));
  // The limit is the file's two sub-grids. NewRowsStartWithDefaultsAndBecomeItems gets past it by
  // writing its 3 straight into the cell, without validation.
  EXPECT_FALSE(CellValidateSO(4, 1, "3"));
  EXPECT_EQ(Message(), "Enter a number between 1 - 2");
  EXPECT_FALSE(CellValidateSO(5, 1, "10001"));
  // Student names by heading.
  Sheet(SIStudentNames, 17, 2, StudentHeadings());
  // The code is 21 characters long and fails its limit of 15. The house name is longer still and
  // passes, so the limit belongs to the heading and not to the whole task.
  EXPECT_FALSE(CellValidateSO(6, 1, "A code longer than 15"));
  EXPECT_TRUE(CellValidateSO(12, 1, "A house name longer than fifteen characters"));
  EXPECT_FALSE(CellValidateSO(9, 1, "-1"));
  // A sub-grid constraint beyond what the sub-grid can still hold names the sub-grid's lines.
  asg = Sheet(SIOCSubGridConstraints, 8, 2);
  asg->SetCells(0, 1, QString::number(Sub(art)->GetOrderNo()));
  // The limit is asked of the option, so the test holds for whatever the sub-grid can take: one
  // more than that is refused. Column 4 belongs to sub-grid 1.
  const int most = Sub(art)->MaxTimesOnAvailable(1);
  EXPECT_FALSE(CellValidateSO(4, 1, QString::number(most + 1)));
  EXPECT_EQ(Message(), "Enter a number between 0 - " + QString::number(most) +
                           ". The number of lines in this sub-grid is " + QString::number(SubGridLineCount(1)));
}

// Here validation may depend on an answer: No refuses the entry and Yes accepts it. Column 5 holds
// the classes and column 6 the lines.
TEST_F(CellEditRulesSO, TalliesAskBeforeClassesFallBelowLines) {
  TOptionRwSO* art = Option("Art", "ART");
  TOptionSbSO* sub = Sub(art);
  // Both numbers start equal at 6, so a change of one to either side shows which direction raises
  // a question: 5 classes or 7 lines do, 0 lines don't.
  sub->SetNoLines(6);
  sub->SetNoLessons(6);
  TAdvStringGrid* asg = Sheet(SITallies, 10, 2);
  asg->SetCells(0, 1, QString::number(sub->GetOrderNo()));
  asg->SetRow(1);
  EXPECT_TRUE(CellValidateSO(6, 1, "0"));  // fewer lines than classes: no question
  Responder().Answer(mrNo);
  EXPECT_FALSE(CellValidateSO(5, 1, "5"));
  EXPECT_EQ(Responder().LastText(),
            "The number of classes proposed (5) is less than the number of lines (6). Do you want to proceed?");
  Responder().Answer(mrYes);
  EXPECT_TRUE(CellValidateSO(6, 1, "7"));
  EXPECT_EQ(Responder().LastText(),
            "The number of lines proposed (7) is greater than the number of classes (6). Do you want to proceed?");
  // Nothing left over proves that both queued answers met a question.
  EXPECT_EQ(Responder().PendingAnswers(), 0);
}

// This refusal comes as a message box rather than as the grid's invalid-entry text, so an mrOk has
// to be queued before the entry is judged.
TEST_F(CellEditRulesSO, EditGridReportRefusesAMaximumBelowTheActualSize) {
  TOptionRwSO* art = Option("Art", "ART");
  TClassSO* aClass = Place(art, 1);
  aClass->SetClassSizeActual(12);
  TAdvStringGrid* asg = Sheet(SPEditGridReport, 11, 2);
  asg->SetCells(0, 1, QString::number(aClass->GetOrderNo()));
  Responder().Answer(mrOk);
  EXPECT_FALSE(CellValidateSO(4, 1, "10"));
  EXPECT_EQ(Responder().LastText(), "The actual class size exceeds the proposed maximum class size of 10. Students "
                                    "will need to be removed before the proposed maximum class size can be entered.");
  // A maximum equal to the actual size of 12 is accepted; just lower ones are refused. No answer
  // is queued for this call, since it should ask nothing.
  EXPECT_TRUE(CellValidateSO(4, 1, "12"));
}

TEST_F(CellEditRulesSO, NewRowsStartWithDefaultsAndBecomeItems) {
  // Integer value 6 is the default number of units, which PrepareAutoInsertSO copies into the new
  // row as "5".
  MiscSO->SetIntegerValues(6, 5);
  TAdvStringGrid* asg = Sheet(SIStudentNames, 17, 3, StudentHeadings());
  // The form is put in add mode before the row is prepared, as for a row the user is adding. The
  // mode is expected to be off after the refused row further down.
  AsgAddMode = true;
  PrepareAutoInsertSO(2, 1);
  EXPECT_EQ(asg->Cells(9, 1), "5");
  EXPECT_EQ(asg->Cells(15, 1), "No");
  asg->SetCells(0, 1, "1");
  asg->SetCells(2, 1, "Smith");
  asg->SetCells(3, 1, "Ann");
  ASSERT_TRUE(AddApplySO(1));
  const TStudentSO* ann = StudentSOList->Student(0);
  EXPECT_TRUE(ann->GetLock());  // "No": may not be auto assigned into locked classes
  EXPECT_EQ(ann->GetNoUnits(), 5);
  asg->SetCells(0, 2, "2");
  asg->SetCells(2, 2, "Jones");
  asg->SetCells(3, 2, "Bo");
  // The cell and the flag are opposites: "No" gave GetLock true for the first student, and "Yes"
  // gives false for this one.
  asg->SetCells(15, 2, "Yes");
  ASSERT_TRUE(AddApplySO(2));
  EXPECT_FALSE(StudentSOList->Student(1)->GetLock());
  EXPECT_FALSE(AddApplySO(2));  // the row is in the list already
  asg->SetRowCount(4);
  // A row short of a first name becomes no student. The count of two below shows that neither this
  // refusal nor the repeated row added anything.
  asg->SetCells(2, 3, "Brown");  // no first name
  EXPECT_FALSE(AddApplySO(3));
  EXPECT_FALSE(AsgAddMode);
  EXPECT_EQ(StudentSOList->Count(), 2);

  // An option on more sub-grids than the file has raises the file's count.
  Grid(2, 10);
  asg = Sheet(SIOptionDetails, 10, 2,
              {"No", "Name", "Code", "BOS Code", "Sub-Grids", "Units", "Gender", "Max Class", "Corresponding Lines",
               "Same Students"});
  AsgAddMode = true;
  PrepareAutoInsertSO(1, 1);
  EXPECT_EQ(asg->Cells(4, 1), "1");
  EXPECT_EQ(asg->Cells(6, 1), "Both");
  EXPECT_EQ(asg->Cells(9, 1), "No");
  // These texts are written over the defaults just checked. The 3 in column 4 exceeds the two
  // sub-grids of the file and is what raises the count on applying.
  for (const auto& [col, text] : QList<std::pair<int, QString>>{{1, "Music"}, {2, "MUS"}, {4, "3"}, {7, "Nil Max"}})
    asg->SetCells(col, 1, text);
  ASSERT_TRUE(AddApplySO(1));
  EXPECT_EQ(MiscSO->GetNoSubGrids(), 3);
  // "Nil Max" is kept as -1 in the option, so the number 0 isn't the stored form of an unlimited
  // class.
  EXPECT_EQ(OptionRwSOList->Option(0)->GetMaxClassSize(), -1);
}

TEST_F(CellEditRulesSO, DefaultsAndCombos) {
  TAdvStringGrid* asg = Sheet(SIOptionDetails, 8, 2, {"No", "Name", "Code", "BOS Code", "Sub-Grids", "Units",
                                                      "Gender", "Max Class"});
  bool valid = true;
  QString result;
  // A maximum of 0 is turned into "Nil Max", that text stays as it is when it comes round again,
  // and other numbers such as 30 pass unchanged.
  SetDefaultValueSO(7, 1, "0", result, valid);
  EXPECT_EQ(result, "Nil Max");
  SetDefaultValueSO(7, 1, "Nil Max", result, valid);
  EXPECT_EQ(result, "Nil Max");
  SetDefaultValueSO(7, 1, "30", result, valid);
  EXPECT_EQ(result, "30");
  // CreateComboBoxSO is compared against a whole list each time, so the items of the previous cell
  // are cleared first.
  asg->ClearComboString();
  // Before any Grid call column 5 offers the genders, as in the one-sub-grid layout that
  // EditorKindsOfTheOptionsCells checks. With two sub-grids the genders move to column 6.
  CreateComboBoxSO(5, 1);
  EXPECT_EQ(asg->ComboItems(), QStringList({"Both", "Female", "Male"}));
  asg = Sheet(SIStudentNames, 17, 2, StudentHeadings());
  asg->ClearComboString();
  CreateComboBoxSO(8, 1);
  EXPECT_EQ(asg->ComboItems(), QStringList({"Not specified", "Female", "Male"}));
  asg->ClearComboString();
  CreateComboBoxSO(15, 1);
  EXPECT_EQ(asg->ComboItems(), QStringList({"No", "Yes"}));
  Sheet(SIParameters, 2, 27);
  asg->ClearComboString();
  CreateComboBoxSO(1, 9);
  EXPECT_EQ(asg->ComboItems().size(), 4);
  // The radio index goes straight into the model: choice 2 of row 8 is read back as the suffix
  // setting.
  AsgRadioClickSO(1, 8, 2);
  EXPECT_EQ(MiscSO->GridSuffixAdd(), 2);
}

// The editor each options cell opens with, and which student columns keep a combo after editing.
TEST_F(CellEditRulesSO, EditorKindsOfTheOptionsCells) {
  struct TCase {
    TTaskSO task;
    int col, row;
    TEditorType editor;
  };
  Sheet(SIParameters, 2, 27);
  const TCase parameters[] = {{SIParameters, 1, 7, edComboList},   {SIParameters, 1, 15, edComboList},
                              {SIParameters, 1, 11, edNormal},     {SIParameters, 1, 12, edPositiveNumeric},
                              {SIParameters, 1, 25, edPositiveNumeric}, {SIParameters, 0, 12, edNormal}};
  for (const TCase& c : parameters) EXPECT_EQ(CellEditorType(GetAsg(), c.col, c.row), c.editor) << c.row;

  QStringList headings = StudentHeadings();
  headings << "Spare1" << "Spare Fields 2";
  TAdvStringGrid* asg = Sheet(SIStudentNames, int(headings.size()), 2, headings);
  // Columns are looked up by heading, so the two spare headings added at the end need no fixed
  // numbers.
  const auto at = [&](const char* AHeading) { return int(headings.indexOf(AHeading)); };
  // The two spare headings show that neither answer follows from the other: "Spare1" opens a combo
  // and doesn't keep it, while "Spare Fields 2" opens a plain editor and does.
  const struct {
    const char* heading;
    TEditorType editor;
    bool keepsCombo;
  } students[] = {{"Gender", edComboList, false},   {"Locked", edComboList, false}, {"House", edComboEdit, true},
                  {"Roll Class", edComboEdit, true}, {"Web Choices", edComboEdit, true},
                  {"Units", edNumeric, false},      {"Code", edNormal, false},     {"Spare1", edComboEdit, false},
                  {"Spare Fields 2", edNormal, true}};
  for (const auto& c : students) {
    EXPECT_EQ(CellEditorType(asg, at(c.heading), 1), c.editor) << c.heading;
    EXPECT_EQ(CellHasComboBox(at(c.heading), 1), c.keepsCombo) << c.heading;
  }

  Sheet(SIOptionDetails, 10, 2);
  const TCase oneSubGrid[] = {{SIOptionDetails, 4, 1, edPositiveNumeric}, {SIOptionDetails, 5, 1, edComboList},
                              {SIOptionDetails, 6, 1, edPositiveNumeric}, {SIOptionDetails, 8, 1, edNormal}};
  for (const TCase& c : oneSubGrid) EXPECT_EQ(CellEditorType(GetAsg(), c.col, c.row), c.editor) << c.col;
  // The sheet stays and just the file's sub-grids change. A sub-grids column then takes position
  // 4, and what followed moves right by one: units from 4 to 5, gender from 5 to 6, maximum from 6
  // to 7.
  Grid(2, 10);
  const TCase twoSubGrids[] = {{SIOptionDetails, 5, 1, edPositiveNumeric}, {SIOptionDetails, 6, 1, edComboList},
                               {SIOptionDetails, 7, 1, edPositiveNumeric}, {SIOptionDetails, 9, 1, edComboList}};
  for (const TCase& c : twoSubGrids) EXPECT_EQ(CellEditorType(GetAsg(), c.col, c.row), c.editor) << c.col;
  EXPECT_FALSE(CellHasComboBox(6, 1));

  Sheet(SITallies, 10, 2);
  EXPECT_EQ(CellEditorType(GetAsg(), 3, 1), edPositiveNumeric);
  EXPECT_EQ(CellEditorType(GetAsg(), 7, 1), edComboList);
  EXPECT_EQ(CellEditorType(GetAsg(), 8, 1), edNormal);
  Sheet(SIPreferencesKeyboard, 3, 3);
  EXPECT_EQ(CellEditorType(GetAsg(), 1, 2), edPositiveNumeric);
}

// The assignment task's student categories and list length on the strip.
TEST_F(CellEditRulesSO, AssignmentStripFallsBackFromAnEmptyCategory) {
  // Neither student has units assigned, so both fall in the category of too few units and none in
  // the one for excess units.
  Student("C1", 4);
  Student("C2", 4);
  Sheet(SPAssignToStudent, 4, 3);
  HeaderF = new THeaderF;  // freed by the fixture
  CreateHeaderControls();
  QComboBox* categories = HeaderF->cb2;
  QComboBox* length = HeaderF->cb3;
  ASSERT_TRUE(categories && length);
  ASSERT_EQ(categories->count(), 4);
  EXPECT_EQ(length->currentIndex(), 0);  // every selected option while the long list is on

  // No student has excess units: the message, and the first category again.
  categories->setCurrentIndex(2);
  Responder().Answer(mrOk);
  Cb2OnClick();
  EXPECT_EQ(Responder().LastText().toStdString(),
            "There are no students in the category: 3. Selected students with excess units assigned. The setting will "
            "revert to 1. Selected students.");  // the message ends with its full stop
  EXPECT_EQ(RegS->fInteractiveStudentSelect, 0);
  EXPECT_EQ(categories->currentIndex(), 0);
  // Both have fewer units assigned than they take: no message, the category kept.
  categories->setCurrentIndex(1);
  Cb2OnClick();
  EXPECT_EQ(RegS->fInteractiveStudentSelect, 1);
  EXPECT_EQ(SetIncludedFromUnitsAssigned(1), 2);
  // The single request is the message of the empty category, so choosing a category with students
  // asked nothing.
  EXPECT_EQ(Responder().Requests().size(), 1);

  length->setCurrentIndex(1);
  Cb3OnClick();
  EXPECT_FALSE(RegS->fInteractiveLong);
  // Building the strip again must restore both choices from the stored settings. The combos are
  // read through HeaderF afterwards and not through the earlier pointers, which belong to the
  // strip as it was.
  CreateHeaderControls();
  EXPECT_EQ(HeaderF->cb3->currentIndex(), 1);
  EXPECT_EQ(HeaderF->cb2->currentIndex(), 1);
}

// The develop grid's class balloons follow the red-triangle setting.
TEST_F(CellEditRulesSO, DevelopGridCommentsOnlyWithRedTriangles) {
  TAdvStringGrid* asg = Sheet(SPDevelopGrid, 6, 3);
  RegS->fShowRedTriangleDetails = false;
  AsgAddComment(4, 1, "Max 25");
  EXPECT_FALSE(asg->HasComment(4, 1));
  RegS->fShowRedTriangleDetails = true;
  AsgAddComment(4, 1, "Max 25");
  EXPECT_TRUE(asg->HasComment(4, 1));
  // With the setting off, another task still gets its comment, so the setting binds the develop
  // grid and not comments in general.
  RegS->fShowRedTriangleDetails = false;
  Sheet(SITallies, 6, 3);
  AsgAddComment(2, 1, "note");
  EXPECT_TRUE(GetAsg()->HasComment(2, 1));
}

TEST_F(CellEditRulesSO, CtrlF10OnTheDevelopGridSwitchesTheAlternativeRules) {
  TAdvStringGrid* asg = Sheet(SPDevelopGrid, 6, 6);
  ninePointOneSO = false;
  asg->SetCol(4);
  asg->SetRow(2);
  // The key is passed by reference and used for all three calls. The second Ctrl press can switch
  // the rules back because the handler leaves the value at F10.
  int key = vkF1 + 9;  // F10
  OnKeyDownSO(key, 0);
  EXPECT_FALSE(ninePointOneSO);  // without Ctrl
  OnKeyDownSO(key, ssCtrl);
  EXPECT_TRUE(ninePointOneSO);
  // The corner heading shows the state to the user: "No." while the alternative rules are on, "No"
  // otherwise.
  EXPECT_EQ(asg->Cells(0, 0), "No.");
  OnKeyDownSO(key, ssCtrl);
  EXPECT_FALSE(ninePointOneSO);
  EXPECT_EQ(asg->Cells(0, 0), "No");
}

TEST_F(CellEditRulesSO, TheStudentOfARowByCodeOrName) {
  Student("C1", 4);
  Student("C2", 4);
  TAdvStringGrid* asg = Sheet(SIStudentNames, 17, 3, StudentHeadings());
  // Just the code is written into the row, so the student is found without a name; the current
  // student number then becomes 2.
  asg->SetCells(6, 2, "C2");
  SetStudentNumberFromStudentListSO(2);
  EXPECT_EQ(GetTheNumber(lnStudentSO), 2);
}

// The display events reach the units' routines by name, and show the list while a unit is not there.
TEST_F(CellEditRulesSO, DisplayEventsRouteToTheTasksUnits) {
  int formatted = 0, deleted = 0, closed = 0;
  // The counters show which bound routine was reached. CheckOnClose gives false on its first call
  // and true on the second, so the two checks below also prove that its result is handed through.
  ASSERT_TRUE(BindTaskRoutine<void()>("SIStudentNamesUnit.FormatDisplay", [&] { ++formatted; }));
  ASSERT_TRUE(BindTaskRoutine<TButtonRoutine>("SPDevelopGridUnit.DeleteClass", [&](int) { ++deleted; }));
  ASSERT_TRUE(BindTaskRoutine<bool()>("SIPreferencesMouse3Unit.CheckOnClose", [&] { return ++closed > 1; }));
  Student("C1", 4);
  TAdvStringGrid* asg = Sheet(SIStudentNames, 3, 3);
  FormatDisplaySO();
  EXPECT_EQ(formatted, 1);
  EXPECT_TRUE(AsgEditMode);  // editable, with more than its heading row
  // Edit mode is switched off by hand so that the check after the next call can tell whether a
  // sheet with nothing but its heading row switches it on again.
  AsgEditMode = false;
  asg->SetRowCount(1);
  FormatDisplaySO();
  EXPECT_FALSE(AsgEditMode);
  Sheet(SPDevelopGrid, 3, 3);
  DeleteKeySO();
  EXPECT_EQ(deleted, 1);
  Project->fTaskSO = SIPreferencesMouse1;  // shares the close check of the mouse task of three columns
  EXPECT_FALSE(CheckOnCloseSO());
  EXPECT_TRUE(CheckOnCloseSO());
  // With the routine unbound the event has to fall back on showing the list, which the "Full Name"
  // heading proves on a sheet that started with one cell.
  UnbindTaskRoutine("SIStudentNamesUnit.FormatDisplay");
  asg = Sheet(SIStudentNames, 1, 1);
  FormatDisplaySO();  // the list as it stands
  EXPECT_EQ(asg->Cells(1, 0), "Full Name");
  EXPECT_TRUE(TaskRoutineConflicts().isEmpty());
}

}  // namespace
