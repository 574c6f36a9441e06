/*
 * Checks the teacher-names task against a real model and grid, with a scripted responder answering
 * the questions. Tests create teachers, draw the list with MainList or FormatDisplay, then call
 * the unit directly and compare model fields, cells, legends and button states. The list must be
 * drawn before an edit, because columns are found by their headings and teachers by their row
 * numbers.
 */
#include "timetable/screens/ti_teacher_names_unit.h"

#include <QLabel>

#include "core/messages.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_buttons.h"
#include "testing/scripted_responder.h"
#include "timetable/lists/teacher_lists_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/reg_t.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

// Supplies what the unit reaches through globals: the project's task, a header, the buttons and an
// empty note list.
class TeacherNamesUnit : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    Project->fTaskTD = TITeacherNames;
    HeaderF = &header;
    // Captions and names run in parallel; the unit addresses buttons by the names in the second
    // list.
    sbDetails({"&Add Teachers", "&Delete Teacher", "&Quick Edit", "&Sort Teachers", "&Teacher Loads", "&Compare Files",
               "&Import Data", "&Email Teachers"},
              {"Add", "Delete", "QuickEdit", "Sort", "Loads", "Compare", "Import", "Email"}, {}, {});
    slNotesClear();
  }
  void TearDown() override {
    FreeSbLists();
    // The global must not outlive the header member it points to.
    HeaderF = nullptr;
    slNotesClear();
    TModelTest::TearDown();
  }
  TAdvStringGrid* Asg() const { return GetAsg(); }
  int Col(const QString& heading) const { return int(Asg()->Rows(0).indexOf(heading)); }
  // Fails clearly when a heading is not displayed. The assertion leaves only this helper, so the
  // calling test goes on.
  void Apply(const QString& heading, const QString& value, int row = 1) {
    ASSERT_GE(Col(heading), 0) << heading.toStdString();
    TITeacherNamesUnit::EditApply(Col(heading), row, value);
  }
  // A legend not yet created has no label and reads as empty, the same as one that is switched
  // off.
  QString Legend(int n) {
    QLabel* label = *header.LblColourSlot(n);
    return label ? label->text() : QString();
  }

  TGridFormsForTests forms;
  THeaderF header;
};

// Follows each kind of edit into its field, including the pair of opposites: an empty first name
// is ignored, an empty middle name is stored.
TEST_F(TeacherNamesUnit, EditsReachTheirFields) {
  TTeacherTD* kim = Teacher("KIM");
  MainList();

  Apply("Title", "Dr");
  EXPECT_EQ(kim->GetSalutation(), "Dr");
  EXPECT_TRUE(Asg()->ComboItems().contains("Dr"));
  EXPECT_EQ(Asg()->Cells(1, 1), kim->GetName());
  Apply("First Name", "");  // ignored
  EXPECT_EQ(kim->GetFirstName(), "Ann");
  Apply("First Name", "Bea");
  Apply("Middle Name", "Jo");
  Apply("Middle Name", "");  // allowed
  Apply("Family Name", "Smith");
  EXPECT_EQ(kim->GetFirstName(), "Bea");
  EXPECT_EQ(kim->GetMiddleName(), "");
  EXPECT_EQ(kim->GetFamilyName(), "Smith");
  EXPECT_EQ(Asg()->Cells(1, 1), kim->GetName());
  Apply("Code", "BS");
  Apply("Days Unavailable", "3");
  Apply("Pds Unavail", "7");
  Apply("Max YD Load", "2.5");
  Apply("Consc Pds", "Yes");
  Apply("Email", "bs@school");
  EXPECT_EQ(kim->GetCode(), "BS");
  EXPECT_EQ(kim->fDaysUnavailable, 3);
  EXPECT_EQ(kim->fPeriodsUnavailable, 7);
  EXPECT_EQ(kim->fLoadMaxYD, 250);
  EXPECT_TRUE(kim->fConsecutivePeriods);
  EXPECT_EQ(kim->GetEmail(), "bs@school");

  // The entry is put into the cell first, as typing would do, because EditApply does not write the
  // edited cell for this field.
  Asg()->SetCells(Col("Proposed Load"), 1, "18");
  Apply("Proposed Load", "18");
  EXPECT_EQ(kim->fLoadProposed, 1800);
  EXPECT_EQ(Asg()->Cells(Col("Proposed Load"), 1), "18");  // the entry stays as typed
  // No load against 18.00 proposed gives 0 percent; with nothing proposed, the next step expects
  // 100.
  EXPECT_EQ(Asg()->Cells(Col("%Prop Load"), 1), "0");
  Apply("Proposed Load", "0.00");
  EXPECT_EQ(Asg()->Cells(Col("%Prop Load"), 1), "100");
}

// With two columns headed "Email", only the column map can tell the spare field from the address.
// Redrawing at the end shows that each value went to its own column.
TEST_F(TeacherNamesUnit, SpareTitleRepeatingAHeadingEditsTheSpareField) {
  TTeacherTD* kim = Teacher("KIM");
  MiscTD->fTeacherSpareField1 = "Email";
  RegT->fShowDisplayFields = "0000000000000001100";
  MainList();
  ASSERT_EQ(Asg()->Rows(0), QStringList({"No", "Full Name", "Email", "Email"}));

  TITeacherNamesUnit::EditApply(3, 1, "spare");
  TITeacherNamesUnit::EditApply(2, 1, "kim@school");
  EXPECT_EQ(kim->GetSpareField1(), "spare");
  EXPECT_EQ(kim->GetEmail(), "kim@school");
  MainList();
  EXPECT_EQ(Asg()->Rows(1).mid(2), QStringList({"kim@school", "spare"}));
}

// "No" must leave no note, even though the periods could not be kept free.
TEST_F(TeacherNamesUnit, PeriodsOffNoteOnlyWhenNotFeasible) {
  MakeCycle(1, 2);
  MiscTD->fPeriodsTeacherOff = 1;
  TTeacherTD* kim = Teacher("KIM");
  Class(ClassGroup(RollClass("7A"), 1, 2), ClassName("MA"), kim);
  MainList();

  Apply("Pds Off", "No");
  EXPECT_TRUE(!slNotes || slNotes->isEmpty());
  Apply("Pds Off", "Yes");
  // Applied twice on purpose: the list below must hold the note once.
  Apply("Pds Off", "Yes");
  EXPECT_TRUE(kim->fPeriodsOff);
  ASSERT_TRUE(slNotes);
  EXPECT_EQ(*slNotes, QStringList({"Teacher " + kim->GetName() +
                                   " has too many periods to allocate if 1 period(s) off are required on each day. "
                                   "This must be changed."}));
}

// Both legends have to go out as well as come on, after the edit alone and without a redraw.
TEST_F(TeacherNamesUnit, LegendsFollowDuplicatesAndLimits) {
  Teacher("KIM");
  TTeacherTD* lee = Teacher("LEE", 100);
  Class(ClassGroup(RollClass("7A"), 1, 2), ClassName("MA"), lee);  // 2.00 against 1.00 proposed
  MainList();
  TITeacherNamesUnit::SetColourLegends();
  EXPECT_EQ(Legend(1), "");
  EXPECT_EQ(Legend(2), " Limit exceeded ");
  // Row 2 is LEE: 500 proposed now covers the load of 200, where 100 did not.
  Apply("Proposed Load", "5.00", 2);
  EXPECT_EQ(Legend(2), "");

  // Row 1 is KIM, who takes LEE's code and then gets the old one back.
  Apply("Code", "LEE");
  EXPECT_EQ(Legend(1), " Duplicate names/codes ");
  Apply("Code", "KIM");
  EXPECT_EQ(Legend(1), "");
}

TEST_F(TeacherNamesUnit, ButtonStates) {
  Teacher("KIM");
  MainList();
  Asg()->SetCol(Col("Proposed Load"));
  TITeacherNamesUnit::ButtonsEnabled();
  EXPECT_TRUE(ifsbButtonEnabled("Delete"));
  EXPECT_FALSE(ifsbButtonEnabled("Sort"));  // needs two teachers
  EXPECT_TRUE(ifsbButtonEnabled("QuickEdit"));

  // A calculated column cannot be edited, so QuickEdit goes off when the cursor moves there.
  Asg()->SetCol(Col("YD Load"));
  TITeacherNamesUnit::ButtonsEnabled();
  EXPECT_FALSE(ifsbButtonEnabled("QuickEdit"));

  // Naming a quick-edit column is what makes the unit treat quick edit as on.
  AsgQuickEditCol = Col("Proposed Load");
  TITeacherNamesUnit::ButtonsEnabled();
  EXPECT_FALSE(ifsbButtonEnabled("Add"));
  EXPECT_FALSE(ifsbButtonEnabled("Delete"));
}

TEST_F(TeacherNamesUnit, FormatDisplayLabelsAndList) {
  Teacher("KIM");
  Teacher("LEE");
  TITeacherNamesUnit::FormatDisplay();
  ASSERT_TRUE(header.lblSelected1 && header.lblColumndisplayed);
  EXPECT_EQ(header.lblSelected1->text(), "Teachers selected: All (2)");
  EXPECT_EQ(header.lblColumndisplayed->text(), "Columns selected: 16 of 19");
  // Two teachers and the heading row.
  EXPECT_EQ(Asg()->RowCount(), 3);
}

// Covers refusal, deletion from the middle, and deletion down to an empty list.
TEST_F(TeacherNamesUnit, DeleteTeacherRemovesTheCursorRow) {
  Teacher("KIM");
  TTeacherTD* lee = Teacher("LEE");
  Teacher("MAX");
  MainList();
  Asg()->SetRow(2);

  Responder().Answer(mrNo);
  TITeacherNamesUnit::DeleteTeacher();
  EXPECT_EQ(Responder().LastText(), "Delete teacher " + lee->GetName() + "? This teacher has no allotments.");
  EXPECT_EQ(TeacherList()->Count(), 3);

  Responder().Answer(mrYes);
  TITeacherNamesUnit::DeleteTeacher();
  EXPECT_EQ(TeacherList()->Count(), 2);
  EXPECT_EQ(TeacherList()->ObjectFromCode("LEE"), nullptr);
  EXPECT_TRUE(Project->GetDataHasChanged());
  ASSERT_EQ(Asg()->RowCount(), 3);
  // MAX moved up from row 3 and must carry number 2 in the grid as well as in the list, or the
  // next edit would reach the wrong teacher.
  EXPECT_EQ(Asg()->Cells(0, 2), "2");
  EXPECT_EQ(Asg()->Cells(Col("Code"), 2), "MAX");
  EXPECT_EQ(TeacherTDObj(2)->GetCode(), "MAX");

  // Row 1 both times, since the remaining teacher moves up after the first deletion.
  for (int i = 0; i < 2; ++i) {
    Asg()->SetRow(1);
    Responder().Answer(mrYes);
    TITeacherNamesUnit::DeleteTeacher();
  }
  EXPECT_EQ(TeacherList()->Count(), 0);
  // An empty list shows this message in the first cell, and of the buttons checked only Add
  // remains usable.
  EXPECT_EQ(Asg()->Cells(0, 0), "No teachers have been entered.");
  for (const char* name : {"Delete", "Sort", "Loads", "Compare", "Email"}) EXPECT_FALSE(ifsbButtonEnabled(name)) << name;
  EXPECT_TRUE(ifsbButtonEnabled("Add"));
}

}  // namespace
