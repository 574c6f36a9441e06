// The option details task: edits, the delete and sub-grid checks, the code-character changes, Find/Replace
// and the close check.
#include "options/screens/si_option_details_unit.h"

#include "core/project.h"
#include "options/model/oc_so.h"
#include "options/model/reg_s.h"
#include "options/screens/list_so.h"
#include "options/screens/options_screens_fixture_test.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_tree_so.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace {

using namespace SIOptionDetailsUnit;

// Opens the option details task for the tests and reads codes back from OptionRwSOList, so that
// edits are checked in the model and not just in the grid.
class OptionDetails : public TOptionsListsScreensTest {
protected:
  static TAdvStringGrid* Show() { return ShowTaskSO(SIOptionDetails); }
  // Keeps list order, so an expected value fixes both which options remain and their sequence.
  static QStringList Codes() {
    QStringList codes;
    for (int k = 0; k < OptionRwSOList->Count(); ++k) codes << OptionRwSOList->Option(k)->GetCode();
    return codes;
  }
};

// Art sits in two constraint lists and must be refused; Music sits in none and goes after one
// confirmation. The joins list is filled before the more-than list, yet the expected text names
// the more-than task first, so the order of names does not follow the order of filling.
TEST_F(OptionDetails, AnOptionInConstraintsIsNotDeletedAndTheMessageNamesThemInOrder) {
  TOptionRwSO* art = Option("Art", "ART");
  Option("Music", "MUS");
  ASSERT_EQ(BranchLabelFromTaskSO(SIOCJoins), "[9B] Joins");
  OCJoinList->AddObjToList(Sub(art), 1);
  OCMoreList->AddObjToList(Sub(art), 1);
  Responder().AnswerWith([](const TModalRequest& r) {
    EXPECT_EQ(r.text.toStdString(), ("Art is included in the constraints - " + BranchLabelFromTaskSO(SIOCMoreThan) +
                                     " and " + BranchLabelFromTaskSO(SIOCJoins) +
                                     ". Remove the option from these constraints before deleting the option.")
                                        .toStdString());
    return TModalReply{mrOk, false, QString()};
  });
  EXPECT_FALSE(IfOptionRwOkToDelete(art, true));
  EXPECT_FALSE(IfOptionRwOkToDelete(art, false));

  // The other option: asked once, then not again after the box is ticked.
  TAdvStringGrid* asg = Show();
  // Row 0 holds the headings, so row 2 is the second option, Music.
  asg->SetRow(2);
  Responder().AnswerWith([](const TModalRequest& r) {
    EXPECT_EQ(r.text, "Delete option Music?");
    // The second field of the reply stands for the ticked box, which has to clear
    // fWarnDeleteOption.
    return TModalReply{mrYes, true, QString()};
  });
  DeleteOption();
  EXPECT_EQ(Codes(), QStringList({"ART"}));
  EXPECT_FALSE(RegS->fWarnDeleteOption);
  Option("Drama", "DRA");
  // Drama was added straight to the model, so the grid is filled again before row 2 can stand for
  // it.
  MainList();
  asg->SetRow(2);
  DeleteOption();  // no question
  EXPECT_EQ(Codes(), QStringList({"ART"}));
  // RegS is global, so the warning is switched on again rather than left off for whatever runs
  // next.
  RegS->fWarnDeleteOption = true;
}

TEST_F(OptionDetails, CodeCharactersChangeAtAPosition) {
  Option("A", "AB");
  Option("B", "ABC");
  // Positions count from 1: ABC loses its third character, while AB has none there and stays as it
  // is.
  ApplyCharCode('D', 3, {}, {});
  EXPECT_EQ(Codes(), QStringList({"AB", "AB"}));
  // Position 3 is one past the end of a two-character code, so the insertion appends.
  ApplyCharCode('I', 3, {}, 'X');
  EXPECT_EQ(Codes(), QStringList({"ABX", "ABX"}));
  ApplyCharCode('E', 2, 'B', 'Q');
  EXPECT_EQ(Codes(), QStringList({"AQX", "AQX"}));
  ApplyCharCode('E', 1, 'Z', 'Q');  // the existing character differs
  EXPECT_EQ(Codes(), QStringList({"AQX", "AQX"}));
  ApplyCharCode('I', 5, {}, 'Y');  // beyond one past the end
  EXPECT_EQ(Codes(), QStringList({"AQX", "AQX"}));
}

TEST_F(OptionDetails, FindReplaceIsCaseSensitiveAndAnEmptyReplacementDeletes) {
  Option("Maths Ext", "MA");
  Option("maths", "MB");
  TAdvStringGrid* asg = Show();
  asg->SetCol(1);
  asg->SetRow(1);
  // The answers are taken in turn: first the text to find, then its replacement.
  Responder().AnswerInput("Maths");
  Responder().AnswerInput("Mathematics");
  FindReplace();
  EXPECT_EQ(OptionRwSOList->Option(0)->GetName(), "Mathematics Ext");
  EXPECT_EQ(OptionRwSOList->Option(1)->GetName(), "maths");
  EXPECT_TRUE(UpdateNames);
  // The cursor column decides what is searched: column 1 changed the names, column 2 changes the
  // codes.
  asg->SetCol(2);
  Responder().AnswerInput("M");
  Responder().AnswerInput("");
  FindReplace();
  EXPECT_EQ(Codes(), QStringList({"A", "B"}));
}

TEST_F(OptionDetails, EditsStoreAndTheSubGridReductionIsCheckedAgainstNominations) {
  Grid(2, 12);
  TOptionRwSO* art = Option("Art", "ART", 1, 2);
  TAdvStringGrid* asg = Show();
  ASSERT_EQ(asg->Cells(8, 0), "Corresponding Lines");
  EXPECT_TRUE(EditApplySO(2, 1, ""));  // an empty code is ignored
  EXPECT_EQ(art->GetCode(), "ART");
  // Choices shown as words are stored in another form: Female becomes F, and Nil Max below becomes
  // 0.
  EXPECT_TRUE(EditApplySO(6, 1, "Female"));
  EXPECT_EQ(art->GetGender(), "F");
  EXPECT_TRUE(EditApplySO(7, 1, "Nil Max"));
  EXPECT_EQ(art->GetMaxClassSize(), 0);

  // A nomination in the second sub-grid is what blocks the reduction to one.
  Student("S1", 2, {Sub(art, 2)});
  asg->SetRow(1);
  EXPECT_FALSE(IfSubGridNoReductionOk(1));
  EXPECT_TRUE(asg->InvalidEntryText().endsWith(
      "  has been nominated by at least one student. Remove this nomination before reducing the sub-grid number."));
  StudentSOList->Student(0)->DeleteAllPreferences();
  // The preferences were deleted directly on the student, so the reset is requested by hand before
  // the check runs again.
  OptionSbStudentListSO->SetReset(true);
  EXPECT_TRUE(IfSubGridNoReductionOk(1));
  EXPECT_TRUE(EditApplySO(4, 1, "1"));
  EXPECT_EQ(art->GetNoSubGrids(), 1);
  EXPECT_EQ(asg->Cells(8, 1), "");
  EXPECT_EQ(asg->Cells(9, 1), "");
}

TEST_F(OptionDetails, LeavingChecksDuplicateCodesAndRebuildsNames) {
  Option("Art", "ART");
  TOptionRwSO* music = Option("Music", "ART");
  Show();
  // Both options have the code ART at this point; the answer dismisses the message and the task
  // must refuse to close.
  Responder().Answer(mrOk);
  EXPECT_FALSE(CheckOnCloseSO());
  music->SetCode("MUS");
  // SetCode bypasses the grid edit, so the flag is set here; the close check must then pass the
  // new code on to the sub-option.
  UpdateNames = true;
  EXPECT_TRUE(CheckOnCloseSO());
  EXPECT_EQ(Sub(music)->GetCode(), "MUS");
}

}  // namespace
