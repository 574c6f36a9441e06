// The option, preference, tally and conflict-matrix lists, and the tallies and conflict matrix tasks.
#include "options/screens/option_lists_so.h"

#include <QLabel>

#include "core/project.h"
#include "core/the_number.h"
#include "options/model/reg_s.h"
#include "options/screens/conflict_matrix_so.h"
#include "options/screens/list_so.h"
#include "options/screens/options_screens_fixture_test.h"
#include "options/screens/si_preferences_unit.h"
#include "options/screens/si_tallies_unit.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "ui/frame/button_sets.h"
#include "ui/dialogs/sort_form.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace {

// Adds the options lists and a small set of nominations to the shared screens fixture. Builders
// are tested directly on fGrid or, through Show, as the display of a task on the main grid.
class OptionLists : public TOptionsScreensTest {
protected:
  void SetUp() override {
    TOptionsScreensTest::SetUp();
    // The lists are saved before InstallOptionsLists runs; a later copy would hold the installed
    // ones and TearDown would restore the wrong state.
    fLists = *ModuleLists(SO);
    InstallOptionsLists();
    // Tests start with reserves left out and switch them on where they need them.
    RegS->SetIncludeReservePreferences(false);
  }
  // The saved lists go back before the base class tears down, so the installed ones do not carry
  // over into other tests.
  void TearDown() override {
    *ModuleLists(SO) = fLists;
    TOptionsScreensTest::TearDown();
  }
  // A row's cells joined by "|".
  static std::string Row(const TAdvStringGrid& grid, int row, int from = 0) {
    // Empty cells still add a separator, so an expected string such as "1||||" fixes the number of
    // columns as well as their contents.
    QStringList cells;
    for (int col = from; col < grid.ColCount(); ++col) cells << grid.Cells(col, row);
    return cells.join('|').toStdString();
  }
  // The task's own display on the main grid.
  TAdvStringGrid* Show(TTaskSO ATask) {
    // The task must be set first, because the display that follows is chosen by it.
    Project->fTaskSO = ATask;
    FormatDisplaySO();
    return GetAsg();
  }
  // Options A, B and C; students S1-S3 nominate A and B, S4 nominates C then A as a reserve.
  void Nominations() {
    // The order of creation gives Art, Biology and Chemistry the order numbers 1, 2 and 3, which
    // the expected rows rely on. S4 is assigned one unit, so the second nomination, Art, falls
    // beyond it and counts as a reserve.
    a = Option("Art", "ART");
    b = Option("Biology", "BIO");
    c = Option("Chemistry", "CHE");
    for (const char* code : {"S1", "S2", "S3"}) Student(code, 2, {Sub(a), Sub(b)});
    Student("S4", 1, {Sub(c), Sub(a)});
  }
  TModuleLists fLists;
  // A separate grid, not the main one, so lists drawn on it leave the header labels alone.
  TAdvStringGrid fGrid;
  // Set by Nominations and null in tests that do not call it.
  TOptionRwSO *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(OptionLists, OptionDetailsShowTheSubGridColumnsOnlyWithSeveralSubGrids) {
  ListSIOptionDetails(&fGrid);
  EXPECT_EQ(fGrid.Cells(0, 0), "No options have been entered.");
  MiscSO->fOptionSpareField = "Faculty";
  // Art has 2 units, one sub-grid and no maximum class size, which is why its row ends in "Nil
  // Max" and the spare field.
  Option("Art", "ART", 2, 1, 0)->SetSpareField("Arts");
  ListSIOptionDetails(&fGrid);
  EXPECT_EQ(Row(fGrid, 0), "No|Name|Code |BOS Code|Units|Gender|Max Class|Faculty");
  EXPECT_EQ(Row(fGrid, 1), "1|Art|ART||2|Both|Nil Max|Arts");

  // A second sub-grid brings in the three extra columns even for Art, whose own flags stay blank.
  Grid(2, 12);
  Option("Music", "MUS", 1, 2, 20)->SetSameStudents(true);
  ListSIOptionDetails(&fGrid);
  EXPECT_EQ(Row(fGrid, 0), "No|Name|Code |BOS Code|Sub-Grids|Units|Gender|Max Class|Corresponding Lines|Same Students|Faculty");
  EXPECT_EQ(Row(fGrid, 1, 8), "||Arts");  // one sub-grid: no flags
  EXPECT_EQ(Row(fGrid, 2, 4), "2|1|Both|20|No|Yes|");
}

TEST_F(OptionLists, TalliesCountNominationsWithAndWithoutReserves) {
  Nominations();
  // With no lines Art's Auto Create cell has to be blank, which shows as the double separator in
  // its row.
  Sub(a)->SetNoLines(0);
  ListSITallies(&fGrid);
  EXPECT_EQ(Row(fGrid, 0), "No.|Option|Units|Max Class|Teachers|Classes|Lines|Auto Create|Exc|Pref 1|Pref 2");
  // S1 to S3 put Art first, giving Exc 3 and Pref 1 3. S4's reserve is left out, so Pref 2 is 0.
  EXPECT_EQ(Row(fGrid, 1), "1|ART|1|25|1|1|0||3|3|0");
  EXPECT_EQ(Row(fGrid, 3, 6), "1|Yes|1|1|0");

  RegS->SetIncludeReservePreferences(true);
  ListSITallies(&fGrid);
  EXPECT_EQ(fGrid.Cells(0, 0), "No");
  EXPECT_EQ(fGrid.Cells(9, 0), "Inc");
  EXPECT_EQ(Row(fGrid, 1, 8), "3|4|3|1");  // S4's reserve counted at preference 2
}

TEST_F(OptionLists, ClassesAndLinesNeededRoundUp) {
  using SITalliesUnit::NoClassesLines;
  // 31 students in classes of 15 need a third class, while 30 fit exactly into two. A maximum of
  // zero or below gives 0, as no number can be worked out from it.
  const struct {
    int max, students, expected;
  } cases[] = {{15, 31, 3}, {15, 30, 2}, {0, 30, 0}, {15, 0, 0}, {-1, 5, 0}, {20, 1, 1}};
  for (const auto& k : cases) EXPECT_EQ(NoClassesLines(k.max, k.students), k.expected) << k.max << "/" << k.students;
}

TEST_F(OptionLists, TheTalliesButtonsCalculateClassesAndLines) {
  Nominations();
  // The grid has two lines, fewer than the three that Art will need, so the limit on the cursor
  // row can be seen.
  Grid(1, 2);
  // Art has 3 students and a maximum of 1, giving 3. Biology has 3 and a maximum of 2, giving 2
  // after rounding up. Chemistry has no maximum and must keep its value.
  a->SetMaxClassSize(1);
  b->SetMaxClassSize(2);
  c->SetMaxClassSize(0);
  TAdvStringGrid* asg = Show(SITallies);
  ASSERT_EQ(asg->RowCount(), 4);
  EXPECT_TRUE(SITalliesUnit::MaxClassActive);

  // Lines of the cursor row stop at the proposed lines; Lines All does not.
  asg->SetRow(1);
  SITalliesUnit::CalcLines();
  EXPECT_EQ(Sub(a)->GetNoLines(), 2);
  EXPECT_EQ(asg->Cells(6, 1), "2");
  // Answers are queued before the call and used up in order: Yes to the question, then OK to the
  // message.
  Responder().Answer(mrYes);
  Responder().Answer(mrOk);  // "Calculated number of lines has changed."
  SITalliesUnit::CalcNoLinesAll();
  EXPECT_EQ(Sub(a)->GetNoLines(), 3);
  EXPECT_EQ(Sub(b)->GetNoLines(), 2);
  EXPECT_EQ(Sub(c)->GetNoLines(), 1);  // no maximum: unchanged

  // Row 2 is Biology: 3 students at 2 per class make 2 classes.
  asg->SetRow(2);
  SITalliesUnit::CalcNoClasses();
  EXPECT_EQ(Sub(b)->GetNoLessons(), 2);
  Responder().Answer(mrYes);
  Responder().Answer(mrOk);
  SITalliesUnit::CalcNoClassesAll();
  EXPECT_EQ(Sub(a)->GetNoLessons(), 3);
  EXPECT_EQ(Sub(c)->GetNoLessons(), 1);

  // Leaving with more lines than classes: No stays, Yes raises the classes.
  Sub(c)->SetNoLines(2);
  Responder().Answer(mrNo);
  EXPECT_FALSE(SITalliesUnit::CheckOnClose());
  EXPECT_EQ(Sub(c)->GetNoLessons(), 1);
  // Yes lifts Chemistry's classes from 1 to 2 to match its lines, and the screen may then be left.
  Responder().Answer(mrYes);
  EXPECT_TRUE(SITalliesUnit::CheckOnClose());
  EXPECT_EQ(Sub(c)->GetNoLessons(), 2);
}

TEST_F(OptionLists, TalliesEditsStoreIntoTheOption) {
  Nominations();
  TAdvStringGrid* asg = Show(SITallies);
  // The arguments are column, row and text, so this types 0 into Lines for Art.
  ASSERT_TRUE(EditApplySO(6, 1, "0"));
  EXPECT_EQ(Sub(a)->GetNoLines(), 0);
  EXPECT_EQ(asg->Cells(7, 1), "");  // no lines: no Auto Create
  EXPECT_TRUE(EditApplySO(7, 2, "No"));
  EXPECT_FALSE(Sub(b)->GetAutoCreate());
  EXPECT_TRUE(EditApplySO(4, 2, "x"));  // unreadable: kept
  EXPECT_EQ(Sub(b)->GetNoTeachers(), 1);
  // The maximum belongs to the option itself, so it is checked on a and not on its sub-grid
  // option.
  EXPECT_TRUE(EditApplySO(3, 1, "0"));
  EXPECT_EQ(a->GetMaxClassSize(), 0);
  EXPECT_EQ(GetAsg()->Cells(3, 1), "Nil Max");
}

TEST_F(OptionLists, TheConflictMatrixCountsStudentsNominatingBothOptions) {
  Nominations();
  TAdvStringGrid* asg = Show(SIConflictMatrix);
  ASSERT_EQ(asg->RowCount(), 4);
  // Column headings are order numbers; the names appear just in the rows.
  EXPECT_EQ(Row(*asg, 0), "No|Option|1|2|3");
  // Art's diagonal cell is 3 and so is its count with Biology. The cell for Chemistry is 0 because
  // S4 holds Art as a reserve, which is not counted yet.
  EXPECT_EQ(Row(*asg, 1), "1|ART|3|3|0");
  EXPECT_EQ(Row(*asg, 2), "2|BIO|3|3|0");
  EXPECT_EQ(Row(*asg, 3), "3|CHE|0|0|1");
  // Column 3, row 1 is the pair of Art and Biology, shared by S1 to S3.
  EXPECT_EQ(SIConflictMatrixUnit::StudentListFromCell(3, 1).size(), 3);
  EXPECT_TRUE(SIConflictMatrixUnit::StudentListFromCell(4, 1).isEmpty());

  // Narrowed to the students of Chemistry, counting S4's reserve Art.
  RegS->SetIncludeReservePreferences(true);
  // S4 is the one student with Chemistry. Art therefore counts 1 through the reserve, Biology 0
  // and Chemistry 1.
  SIConflictMatrixUnit::SetExtraOptions({Sub(c)});
  EXPECT_EQ(Row(*asg, 1), "1|ART|1|0|1");
  EXPECT_EQ(SIConflictMatrixUnit::ExtraOptionsLabel(), "CHE");
  // An extra option nobody nominates with the others leaves every cell at "0".
  SIConflictMatrixUnit::SetExtraOptions({Sub(b), Sub(c)});
  // No student nominates both Biology and Chemistry, so the filter is active but empty, and even
  // the diagonal must stay at zero.
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(Row(*asg, r, 2), "0|0|0");
  EXPECT_TRUE(SIConflictMatrixUnit::StudentListFromCell(3, 1).isEmpty());
  // Outside the matrix the filter is dropped.
  Project->fTaskSO = SPDevelopGrid;
  EXPECT_EQ(GetStudentConflictsList().size(), 4);
  EXPECT_EQ(ConflictsExtraOptionsList->Count(), 0);
}

TEST_F(OptionLists, TheExtraOptionsLabelStopsAfterTwoHundredCharacters) {
  QList<TOptionSbSO*> options;
  // Thirty codes of 12 or 13 characters come to 380 before separators, well past the point where
  // the label is cut.
  for (int k = 0; k < 30; ++k)
    options << Sub(Option(QString("Option with a long name %1").arg(k, 2, 10, QChar('0')), QString("CODE%1-LONGER").arg(k)));
  Project->fTaskSO = SIConflictMatrix;
  SIConflictMatrixUnit::SetExtraOptions(options);
  const QString label = SIConflictMatrixUnit::ExtraOptionsLabel();
  EXPECT_TRUE(label.endsWith(" ...more"));
  // The cut comes after the length has passed 200, so the last code and the ending take the label
  // somewhat over it but below 240.
  EXPECT_GT(label.size(), 200);
  EXPECT_LT(label.size(), 240);
}

TEST_F(OptionLists, PreferenceListsMarkReservesAndExcessUnits) {
  // The units are 1, 1 and 3, a total of 5 against the 2 assigned. Zoology is third, so it is both
  // a reserve and in excess.
  TOptionRwSO* x = Option("Xylo", "X");
  TOptionRwSO* y = Option("Yoga", "Y");
  TOptionRwSO* z = Option("Zoology", "Z", 3);
  TStudentSO* s = Student("S1", 2, {Sub(x), Sub(y), Sub(z)});
  // Makes S1 the current student, which the preference lists read instead of taking a student as
  // an argument.
  SetTheNumber(1, lnStudentSO);
  ASSERT_EQ(TheStudentSOObj(), s);
  ListSIStudentsPrefList(&fGrid);
  EXPECT_EQ(fGrid.Cells(1, 0), "Preferences (Units 2, Nom: 5)");
  EXPECT_EQ(fGrid.Cells(0, 3), "3 R *");
  ListSIPreferencesKeyboard(&fGrid);
  // The heading, three preferences and the open entry row, numbered 4.
  EXPECT_EQ(fGrid.RowCount(), 5);
  EXPECT_EQ(Row(fGrid, 3), "3 R|3|Zoology|Z|3");
  EXPECT_EQ(fGrid.Cells(0, 4), "4");

  // A first preference of three units exceeds two units without being a reserve.
  s->DeleteAllPreferences();
  s->InsertPref(Sub(z), 0);
  ListSIStudentsPrefList(&fGrid);
  EXPECT_EQ(fGrid.Cells(0, 1), "1 *");
  ListSIPreferencesKeyboard(&fGrid);
  // The keyboard list marks reserves but not excess units, so the same preference has no star
  // here.
  EXPECT_EQ(fGrid.Cells(0, 1), "1");

  s->DeleteAllPreferences();
  ListSIPreferencesKeyboard(&fGrid);
  EXPECT_EQ(fGrid.RowCount(), 2);
  // With no preferences left, the single row is the entry row, already numbered 1.
  EXPECT_EQ(Row(fGrid, 1), "1||||");
  ListSIStudentsPrefList(&fGrid);
  EXPECT_EQ(fGrid.Cells(0, 0), "The student has no preference nominations.");
}

TEST_F(OptionLists, MouseListsShowThePreferenceNumbers) {
  for (int k = 0; k < 7; ++k) Option("Opt" + QString::number(k), "O" + QString::number(k));
  // The list index counts from 0, so the first preference is O6, the seventh option, and the
  // second is O1.
  Student("S1", 2, {Sub(OptionRwSOList->Option(6)), Sub(OptionRwSOList->Option(1))});
  SetTheNumber(1, lnStudentSO);
  ListSIPreferencesMouse3(&fGrid);
  // Seven options in three panels need three rows besides the headings.
  EXPECT_EQ(fGrid.RowCount(), 4);
  EXPECT_EQ(Row(fGrid, 1), "1|O0||2|O1|2|3|O2|");
  // The seventh option stands alone in the last row, and the other two panels are blank there.
  EXPECT_EQ(Row(fGrid, 3), "7|O6|1||||||");
  ListSIPreferencesMouse1(&fGrid);
  EXPECT_EQ(Row(fGrid, 7), "7|1|Opt6|O6|1");
  EXPECT_EQ(fGrid.Cells(1, 1), "");
}

TEST_F(OptionLists, NominatingStudentsShowReservesOnlyWhenIncluded) {
  Nominations();
  ListSIStudentsNominatingOptions(&fGrid);
  EXPECT_EQ(Row(fGrid, 0), "No|ART|BIO|CHE");
  // The longest columns, Art and Biology, hold three names each, so there are three rows below the
  // headings.
  EXPECT_EQ(fGrid.RowCount(), 4);
  EXPECT_EQ(fGrid.Cells(3, 1), StudentSOList->Student(3)->NameFull().trimmed());
  EXPECT_EQ(fGrid.Cells(1, 3), StudentSOList->Student(2)->NameFull().trimmed());
  RegS->SetIncludeReservePreferences(true);
  ListSIStudentsNominatingOptions(&fGrid);
  EXPECT_EQ(fGrid.RowCount(), 5);
  // S4 joins Art's column as a fourth name, with the trailing space that marks a reserve.
  EXPECT_EQ(fGrid.Cells(1, 4), StudentSOList->Student(3)->NameFull().trimmed() + " ");
  EXPECT_EQ(fGrid.Cells(0, 4), "4");
}

TEST_F(OptionLists, ThePreferencesSummaryListsEachIncludedStudent) {
  Nominations();
  // Leaves out S2, the second student, so rows and order numbers no longer agree further down.
  StudentSOList->Student(1)->fIncluded = false;
  ListSIStudentPreferencesSummary(&fGrid);
  EXPECT_EQ(Row(fGrid, 0), "No|Student|Assign|Nom|Pref 1|Pref 2");
  ASSERT_EQ(fGrid.RowCount(), 4);
  // Row 2 now holds S3, with 2 units assigned and 2 nominated.
  EXPECT_EQ(Row(fGrid, 2, 2), "2|2|ART|BIO");
  // The third row shows S4's own order number, 4, and not its position in the list.
  EXPECT_EQ(fGrid.Cells(0, 3), "4");
  EXPECT_EQ(fGrid.FixedCols(), 2);
}

TEST_F(OptionLists, APreferenceGapLeftByADoubleClickIsAskedAboutOnLeaving) {
  Nominations();
  TStudentSO* s = Student("S5", 2, {Sub(a), Sub(b), Sub(c)});
  // The legend checked at the end is a label on the header form, so the form has to exist before
  // the display is built.
  if (!HeaderF) HeaderF = new THeaderF;
  SetTheNumber(s->GetOrderNo(), lnStudentSO);
  TAdvStringGrid* asg = Show(SIPreferencesMouse1);
  ASSERT_EQ(asg->Cells(1, 2), "2");
  // The second argument is the row: double-clicking a cell that holds a number removes that
  // preference but leaves its place open.
  AsgDblClickDisplaySO(1, 2);  // Biology's number becomes a gap
  EXPECT_EQ(GetAsg()->Cells(1, 2), "");
  EXPECT_EQ(s->PrefNoToInsert(), 2);
  Responder().Answer(mrYes);  // stay and fill it
  EXPECT_FALSE(CheckOnCloseSO());
  Responder().Answer(mrNo);   // close the gap
  EXPECT_TRUE(CheckOnCloseSO());
  // Closing the gap moves Chemistry from preference 3 to 2.
  EXPECT_EQ(s->PrefNoFromOptionSb(Sub(c)), 2);
  EXPECT_EQ(s->ListPreferencesSO().Count(), 2);

  // A double click on an empty cell fills the first gap before appending.
  s->NilOptionSbPrefNo(1);
  Show(SIPreferencesMouse1);
  AsgDblClickDisplaySO(1, 2);
  EXPECT_EQ(s->PrefNoFromOptionSb(Sub(b)), 1);
  EXPECT_EQ(GetAsg()->Cells(1, 2), "1");
  // The third preference is a reserve of a two-unit student: the legend shows.
  AsgDblClickDisplaySO(1, 1);
  EXPECT_EQ(s->PrefNoFromOptionSb(Sub(a)), 3);
  ASSERT_TRUE(HeaderF && HeaderF->lblColour1);
  EXPECT_EQ(HeaderF->lblColour1->text(), " Reserve preference ");
}

TEST_F(OptionLists, KeyboardEntryOnTheLastRowAddsARow) {
  Nominations();
  TStudentSO* s = Student("S5", 2);
  SetTheNumber(s->GetOrderNo(), lnStudentSO);
  TAdvStringGrid* asg = Show(SIPreferencesKeyboard);
  ASSERT_EQ(asg->RowCount(), 2);
  EXPECT_EQ(asg->Row(), 1);
  // The option is entered by its order number, so "3" picks Chemistry.
  EXPECT_TRUE(EditApplySO(1, 1, "3"));
  // The grid is fetched again after the edit, which redraws the display with a new entry row and
  // moves the cursor onto it.
  asg = GetAsg();
  EXPECT_EQ(asg->RowCount(), 3);
  EXPECT_EQ(asg->Row(), 2);
  EXPECT_EQ(s->PrefNoFromOptionSb(Sub(c)), 1);
  EXPECT_TRUE(EditApplySO(1, 2, "3"));  // already nominated: nothing
  EXPECT_EQ(s->ListPreferencesSO().Count(), 1);
  // The delete key acts on the cursor row, so the cursor goes back to the row of the one
  // preference.
  asg->SetRow(1);
  DeleteKeySO();
  EXPECT_EQ(s->ListPreferencesSO().Count(), 0);
}

TEST_F(OptionLists, SortingTheOptionsReordersTheirSubGridOptionsGroupsAndClasses) {
  Nominations();
  Grid(1, 4);
  // Placing two options gives the sort some groups and classes to reorder, besides the options and
  // sub-grid options.
  Place(c, 1);
  Place(a, 1);
  InstallSortForm();
  // The function runs while the sort form is open and plays the user: it checks what the form
  // shows, types new positions and confirms with OK.
  Responder().AnswerWith([](const TModalRequest& request) {
    TAdvStringGrid* asg = static_cast<TSortF*>(request.form)->asgSort;
    EXPECT_EQ(asg->Cells(6, 0), "Max Class");
    EXPECT_EQ(asg->Cells(1, 3), "Chemistry");
    // Column 0 takes the new position of each row, so swapping 1 and 3 reverses the ends and
    // leaves Biology in the middle.
    asg->SetCells(0, 1, "3");  // Chemistry first, Art last
    asg->SetCells(0, 3, "1");
    return TModalReply{mrOk, false, {}};
  });
  Project->fTaskSO = SIOptionDetails;
  // The sort is started by its routine name, the way a button would start it.
  ASSERT_TRUE(CallTaskRoutine<TButtonRoutine>(QStringLiteral("Sort(srOptionsRwSO)"), 0));
  EXPECT_EQ(OptionRwSOList->Option(0), c);
  EXPECT_EQ(OptionSbSOList->OptionSb(0), Sub(c));
  EXPECT_EQ(OptionGrSOList->OptionGr(0)->GetOptionSb(), Sub(c));
  EXPECT_EQ(ClassSOList->Class(0)->GetOptionGr()->GetOptionSb(), Sub(c));
  EXPECT_EQ(Sub(c)->GetOrderNo(), 1);
}

TEST_F(OptionLists, SummaryBulkChangesApplyToTheSelectedStudentsOnly) {
  Nominations();
  // Both students are assigned 4 units but nominate just one, so either could be adjusted; S6 is
  // then taken out of the included students.
  TStudentSO* shown = Student("S5", 4, {Sub(a)});
  TStudentSO* hidden = Student("S6", 4, {Sub(a)});
  hidden->fIncluded = false;
  TAdvStringGrid* asg = Show(SIStudentPreferencesSummary);
  ASSERT_EQ(asg->Cells(2, 0), "Assign");
  Responder().Answer(mrYes);
  ASSERT_TRUE(CallTaskRoutine<TButtonRoutine>(QStringLiteral("SIPreferenceSummaryUnit.Adjust"), 0));
  // The assigned units drop from 4 to the 1 nominated, while the student who is not included keeps
  // 4.
  EXPECT_EQ(shown->GetNoUnits(), 1);
  EXPECT_EQ(hidden->GetNoUnits(), 4);
  EXPECT_EQ(StudentSOList->Student(0)->GetNoUnits(), 2);  // nominated enough already
  asg = GetAsg();
  // S5 is on the last row because S6 is not listed.
  const int row = asg->RowCount() - 1;
  ASSERT_EQ(asg->Cells(0, row), shown->OrderNoStr());
  // Column 2 is Assign, as there is one name column in this layout.
  EXPECT_TRUE(EditApplySO(2, row, "3"));
  EXPECT_EQ(shown->GetNoUnits(), 3);
  EXPECT_TRUE(EditApplySO(2, row, "x"));  // not a number: kept
  EXPECT_EQ(shown->GetNoUnits(), 3);
}

}  // namespace
