// The tallies and the conflict matrix on the sample options file: calculated classes and lines and a
// hand edit saved and read back; the matrix's counts against the students' own nominations.
#include <memory>

#include "core/project.h"
#include "files/xml/options/sample_options_screens_fixture_test.h"
#include "files/xml/options/save_so_control.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_so.h"
#include "options/screens/display_routing_so.h"
#include "options/screens/list_so.h"
#include "options/screens/option_lists_so.h"
#include "options/screens/options_screens_fixture_test.h"
#include "options/screens/si_tallies_unit.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_forms_for_tests.h"
#include "ui/grid/list_methods.h"

namespace {

// The helpers work through the options model's shared lists and the task's grid: a test shows a
// task, finds an option's row and presses a routine by name, then compares the grid with the
// model.
class TalliesRoad : public TSampleOptionsScreensTest {
protected:
  static TAdvStringGrid* Show(TTaskSO ATask) { return ShowTaskSO(ATask); }
  static int RowOf(TAdvStringGrid* asg, const TOptionSbSO* AOption) { return OrderNoRowSO(asg, AOption); }
  static void Press(const char* ARoutine) {
    EXPECT_TRUE(CallTaskRoutine<TButtonRoutine>(QString::fromLatin1(ARoutine), 0)) << ARoutine;
  }
  // Counts the included students who nominate AOption and, where AOther is given, AOther as well.
  // A null AOther leaves the second condition out, which gives the option's own count.
  static int Nominating(const TOptionSbSO* AOption, const TOptionSbSO* AOther, bool AReserves) {
    int count = 0;
    for (int k = 0; k < StudentSOList->Count(); ++k) {
      const TStudentSO* s = StudentSOList->Student(k);
      count += s->GetIncluded() && s->IfOptionSbNominated(AOption, AReserves) &&
                       (!AOther || s->IfOptionSbNominated(AOther, AReserves))
                   ? 1
                   : 0;
    }
    return count;
  }
};

TEST_F(TalliesRoad, ClassesAndLinesCalculatedFromTheMaximumSaveAndReadBack) {
  TAdvStringGrid* asg = Show(SITallies);
  ASSERT_GT(asg->RowCount(), 1) << asg->Cells(0, 0).toStdString() << " " << IncludedOptionsSbSO().size();
  // The option with the most nominations (reserves left out).
  TOptionSbSO* option = nullptr;
  for (int k = 0; k < OptionSbSOList->Count(); ++k) {
    TOptionSbSO* o = OptionSbSOList->OptionSb(k);
    // Excluded options are passed over, and the strict comparison keeps the first of two options
    // with equal counts.
    if (o->GetIncluded() && (!option || o->NoNominations(false, false) > option->NoNominations(false, false))) option = o;
  }
  ASSERT_TRUE(option);
  const int students = option->NoNominations(false, false);
  // With a single nomination the halved maximum below would be 0, which could not size a class.
  ASSERT_GT(students, 1);
  const int row = RowOf(asg, option);
  ASSERT_GT(row, 0);
  EXPECT_EQ(asg->Cells(8, row).toInt(), students);

  // A maximum of half the nominations, rounded down, asks for three classes when the count is odd.
  const int max = students / 2;
  ASSERT_TRUE(EditApplySO(3, row, QString::number(max)));
  EXPECT_EQ(option->GetOptionRw()->GetMaxClassSize(), max);
  // The grid and the option's row are looked up again after the edit rather than carried over from
  // before it, and the current cell is set before the button states are refreshed and a routine
  // pressed.
  asg = GetAsg();
  asg->SetRow(RowOf(asg, option));
  asg->SetCol(3);
  sbButtonsEnabledSO();
  Press("CalcNoClasses");
  // With 25 nominations the maximum is 12, and 25 over 12 rounds up to 3 classes; with 24 it is
  // also 12, and 2 classes hold them all.
  EXPECT_EQ(option->GetNoLessons(), students % 2 ? 3 : 2);
  EXPECT_EQ(asg->Cells(5, asg->Row()).toInt(), option->GetNoLessons());
  Press("CalcLines");
  EXPECT_EQ(option->GetNoLines(), std::min(option->GetNoLessons(), MiscSO->GridNoLinesProposed()));
  // Column 4 takes the number of teachers, which the file read back is asked for at the end.
  ASSERT_TRUE(EditApplySO(4, asg->Row(), "7"));
  // The file opened below is compared with these copies, not with option, which comes from the
  // model as it was before that.
  const int classes = option->GetNoLessons(), lines = option->GetNoLines();
  const QString code = option->GetCode();

  // An option on more lines than it has classes (another than the one edited, given one class on its two
  // lines): No keeps the task, Yes raises its classes.
  TOptionSbSO* fewer = nullptr;
  // The loop runs to the end without a break, so the last option that qualifies is the one taken.
  for (int k = 0; k < OptionSbSOList->Count(); ++k)
    if (TOptionSbSO* o = OptionSbSOList->OptionSb(k); o != option && o->GetNoLines() > 1) fewer = o;
  ASSERT_TRUE(fewer);
  fewer->SetNoLessons(fewer->GetNoLines() - 1);
  ASSERT_TRUE(OptionSbSOList->IfLinesExceedNoClasses());
  // The answer is queued before the call that asks the question. No leaves the excess lines in
  // place, so the second close check has the same thing to ask and Yes can put it right.
  Responder().Answer(mrNo);
  EXPECT_FALSE(CheckOnCloseSO());
  Responder().Answer(mrYes);
  EXPECT_TRUE(CheckOnCloseSO());
  EXPECT_FALSE(OptionSbSOList->IfLinesExceedNoClasses());
  ASSERT_TRUE(TSaveSOControl::SaveData(fFolder + "/Tallies.sof9"));
  ASSERT_TRUE(Open(fFolder + "/Tallies.sof9"));
  TOptionSbSO* again = OptionSbSOList->OptnSbObjFromOptnRwCodeIgnoreSubGridNo(code);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->GetOptionRw()->GetMaxClassSize(), max);
  EXPECT_EQ(again->GetNoLessons(), classes);
  EXPECT_EQ(again->GetNoLines(), lines);
  EXPECT_EQ(again->GetNoTeachers(), 7);
  asg = Show(SITallies);
  EXPECT_EQ(asg->Cells(3, RowOf(asg, again)), QString::number(max));
}

TEST_F(TalliesRoad, TheConflictMatrixCountsTheStudentsNominatingBothOptions) {
  // Reserves are left out of the matrix because the expected counts below are taken with AReserves
  // false.
  RegS->SetIncludeReservePreferences(false);
  TAdvStringGrid* asg = Show(SIConflictMatrix);
  ASSERT_GT(asg->RowCount(), 2);
  int checked = 0, shared = 0;
  // Options start at row 1 but at column 2, so the option of row r heads column r + 1.
  for (int r = 1; r < asg->RowCount(); ++r)
    for (int c = 2; c < asg->ColCount(); ++c) {
      const TOptionSbSO* a = OptionSbObj(asg->Cells(0, r).toInt());
      const TOptionSbSO* b = OptionSbObj(asg->Cells(c, 0).toInt());
      ASSERT_TRUE(a && b);
      // On the diagonal both headings name one option, and its cell holds that option's own
      // nominations.
      const int expected = Nominating(a, a == b ? nullptr : b, false);
      EXPECT_EQ(asg->Cells(c, r).toInt(), expected) << r << "," << c;
      // The mirror of column 4, row 2 is column 3, row 3: both stand for the second and third
      // options.
      EXPECT_EQ(asg->Cells(r + 1, c - 1), asg->Cells(c, r));  // symmetric
      ++checked;
      shared += a != b && expected > 0 ? 1 : 0;
    }
  // Without one pair of different options sharing a student, a matrix of zeros off the diagonal
  // would pass.
  EXPECT_GT(shared, 0);
  // Equal factors pin the shape: as many option columns as option rows.
  EXPECT_EQ(checked, (asg->RowCount() - 1) * (asg->RowCount() - 1));
}

}  // namespace
