// The option-constraint tasks: the group, line and sub-grid lists, the group number's bounds, the joins'
// sub-grid check, adding, editing and deleting groups, the lines of options and the sub-grid limits.
#include "options/screens/si_option_constraints_unit.h"

#include <QListWidget>

#include "core/project.h"
#include "core/the_number.h"
#include "options/model/oc_so.h"
#include "options/screens/constraint_lists_so.h"
#include "options/screens/list_so.h"
#include "options/screens/options_screens_fixture_test.h"
#include "options/screens/selection_answers_test.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "ui/dialogs/include_exclude_form.h"
#include "ui/frame/task_tree_so.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace {

using namespace SIOptionConstraintsUnit;

// Show displays a task and returns its grid, PickName gives the text by which a selection answer
// names an option, and Texts reads a whole column, so one comparison covers its heading, its rows
// and its blank cells.
class OptionConstraintTasks : public TOptionsListsScreensTest {
protected:
  static TAdvStringGrid* Show(TTaskSO ATask) { return ShowTaskSO(ATask); }
  // Built with the list's current name format, because selection answers are matched by text; a
  // name written out by hand would stop matching as soon as the format changed.
  static QString PickName(const TOptionSbSO* AOption) {
    return AOption->NameFormat(GetListNameFormatValueFromListType(ltOptionSbSO));
  }
  static QStringList Texts(TAdvStringGrid* asg, int ACol) {
    QStringList texts;
    for (int r = 0; r < asg->RowCount(); ++r) texts << asg->Cells(ACol, r);
    return texts;
  }
};

TEST_F(OptionConstraintTasks, GroupsAreRenumberedAndListedOneColumnEach) {
  Project->fTaskSO = SIOCMoreThan;
  TOptionSbSO* a = Sub(Option("Art", "ART", 2));
  TOptionSbSO* b = Sub(Option("Biology", "BIO"));
  TAdvStringGrid* asg = Show(SIOCMoreThan);
  EXPECT_EQ(asg->Cells(0, 0), "No option groups have been entered.");

  // The numbers 1, 3, 4 leave a gap for the display to close. Each number is also passed as the
  // constraint, so the heading "Group 2, Assign > 3" shows that the group number moved from 3 to 2
  // while the constraint stayed 3.
  for (const int number : {1, 3, 4}) OCMoreList->Add(new TOC(number, number, number, "n" + QString::number(number), "", ocMoreThan));
  // Biology goes in before Art, and the column is expected to list them in that order: the display
  // keeps the group's own order.
  OCMoreList->Group(1)->ListOptionSbs().Add(b);
  OCMoreList->Group(1)->ListOptionSbs().Add(a);
  // Cleared here so that the flag tested after Show can only come from the renumbering done by the
  // display.
  OCMoreList->SetChanged(false);
  asg = Show(SIOCMoreThan);
  EXPECT_TRUE(OCMoreList->fChanged);
  // One column of row labels plus one for each of the three groups. The labels run to "2" because
  // the largest group holds two options.
  EXPECT_EQ(asg->ColCount(), 4);
  EXPECT_EQ(asg->Cells(2, 0), "Group 2, Assign > 3");
  EXPECT_EQ(asg->Cells(3, 0), "Group 3, Assign > 4");
  EXPECT_EQ(Texts(asg, 0), QStringList({"No", "Note", "1", "2"}));
  EXPECT_EQ(Texts(asg, 2), QStringList({"Group 2, Assign > 3", "n3", b->NameListFormat(), a->NameListFormatAndUnits()}));
  EXPECT_TRUE(a->NameListFormatAndUnits().endsWith("  (2)"));
  // Group() counts from 0, so index 2 is the third group, which was added with number 4.
  EXPECT_EQ(OCMoreList->Group(2)->GetOrderNo(), 3);

  // The note is edited in row 1 only.
  EXPECT_TRUE(EditApplySO(3, 1, "late"));
  EXPECT_EQ(OCMoreList->Group(2)->GetNote(), "late");
  EXPECT_FALSE(EditApplySO(3, 2, "x"));

  // Deleting group 2 of 3 leaves groups numbered 1 and 2.
  asg->SetCol(2);
  // Answers are queued before the call that asks, since the question is answered while DeleteGroup
  // runs. Grid column 2 stands for Group(1).
  Responder().Answer(mrYes);
  DeleteGroup();
  EXPECT_EQ(Responder().LastText(), "Delete Group 2?");
  ASSERT_EQ(OCMoreList->Count(), 2);
  // The former third group moves up: its name and code become 2, and the note "late" travels with
  // it.
  EXPECT_EQ(Names(OCMoreList), QStringList({"1", "2"}));
  EXPECT_EQ(OCMoreList->Group(1)->GetCode(), "2");
  EXPECT_EQ(OCMoreList->Group(1)->GetNote(), "late");
}

TEST_F(OptionConstraintTasks, TheGroupNumberIsAskedWithinItsBoundsOrTakenWhenTheyMeet) {
  Grid(1, 6);
  TOptionSbSO* a = Sub(Option("Art", "ART"));
  TOptionSbSO* b = Sub(Option("Biology", "BIO"));
  // These figures feed the class count of the resources case. Its prompt speaks of 4 classes,
  // which agrees with 3 / 1 for Art plus 2 / 2 for Biology.
  a->SetNoLessons(3);
  a->SetNoLines(1);
  b->SetNoLessons(2);
  b->SetNoLines(2);
  struct Case {
    TTaskSO task;
    QList<TOptionSbSO*> options;
    QString prompt;  // empty: taken without a question
    int result;
  };
  // The range depends on the task. One option under more-than still leaves a choice between 0 and
  // 1, while under equal only 1 remains and no question is expected. The exclusive joins range
  // comes from the 6 grid lines, not from the number of options.
  const Case cases[] = {
      {SIOCMoreThan, {a}, "How many of the 1 options must students allocations be more than? (range 0 - 1)", 0},
      {SIOCEqual, {a}, "", 1},
      {SIOCNotNominated, {a, b}, "How many of the 2 options must students not nominate? (range 1 - 2)", 2},
      {SIOCResources, {a, b}, "How many of the 4 classes can be held at one time? (range 1 - 4)", 3},
      {SIOCExclusiveJoins, {a},
       "On how many of the 6  grid lines do you want the options to be exclusively joined? (range 1 - 6)", 5},
  };
  for (const Case& c : cases) {
    Project->fTaskSO = c.task;
    // Drops the requests of the previous case, so front() and back() below belong to this case and
    // an empty list really means that nothing was asked.
    Responder().Reset();
    if (!c.prompt.isEmpty()) {
      // 9 lies above every upper bound in the table, the largest being 6. The three replies are
      // used in the order queued: the refused number, the OK to the message, then the accepted
      // number.
      Responder().AnswerInput("9");  // outside the bounds: told, and asked again
      Responder().Answer(mrOk);
      Responder().AnswerInput(QString::number(c.result));
    }
    EXPECT_EQ(InputConstraintNumber(c.options, nullptr), c.result) << int(c.task);
    if (c.prompt.isEmpty()) {
      EXPECT_TRUE(Responder().Requests().isEmpty()) << int(c.task);
    } else {
      ASSERT_FALSE(Responder().Requests().isEmpty());
      EXPECT_EQ(Responder().Requests().front().caption, "Specify Number");
      EXPECT_EQ(Responder().Requests().front().text, c.prompt);
      // The last request carrying the same prompt shows that a refused number leads back to the
      // same question.
      EXPECT_EQ(Responder().Requests().back().text, c.prompt);
    }
  }
  Project->fTaskSO = SIOCLessThan;
  Responder().AnswerInputCancel();
  // Cancel needs a value outside every range; 0 would not do, because it is a valid number for
  // more-than.
  EXPECT_EQ(InputConstraintNumber({a, b}, nullptr), -1);
}

TEST_F(OptionConstraintTasks, JoinsOfOptionsOnSeveralSubGridsMustShareTheSubGrid) {
  Grid(2, 8);
  TOptionRwSO* english = Option("English", "ENG", 1, 2);
  TOptionRwSO* maths = Option("Maths", "MAT", 1, 2);
  TOptionSbSO* art = Sub(Option("Art", "ART"));
  Project->fTaskSO = SIOCJoins;
  // Two joins exist already, so the one being added would be the third, which is why the refusal
  // below names Join 3.
  for (int g = 1; g <= 2; ++g) OCJoinList->AddObjToList(art, g);
  // Art is on a single sub-grid and is left out of the comparison, so it goes with sub-grid 1 here
  // and with sub-grid 2 in the next check.
  EXPECT_TRUE(SubgridCheck({Sub(english, 1), Sub(maths, 1), art}, false));
  EXPECT_TRUE(SubgridCheck({Sub(english, 2), art}, false));
  Responder().Answer(mrOk);
  EXPECT_FALSE(SubgridCheck({Sub(english, 1), Sub(maths, 2)}, false));
  EXPECT_EQ(Responder().LastText(),
            "Join 3 has at least 2 options on different sub-grids.  The join will not be created.");

  Project->fTaskSO = SIOCExclusiveJoins;
  OCExclusiveJoinList->AddObjToList(art, 1);
  TAdvStringGrid* asg = Show(SIOCExclusiveJoins);
  // When editing, the number in the message comes from the cursor's column: 1 here, not the 2 that
  // a new group would get.
  asg->SetCol(1);
  Responder().Answer(mrOk);
  EXPECT_FALSE(SubgridCheck({Sub(english, 2), Sub(maths, 1)}, true));
  EXPECT_EQ(Responder().LastText(), "Exclusive Join 1 has at least 2 options on different sub-grids.  The exclusive "
                                    "join will not be changed.");
  Project->fTaskSO = SIOCNominated;  // other kinds are not checked
  EXPECT_TRUE(SubgridCheck({Sub(english, 2), Sub(maths, 1)}, false));
}

TEST_F(OptionConstraintTasks, GroupsAreAddedAndEditedThroughTheSelectionAndCancelChangesNothing) {
  TOptionSbSO* art = Sub(Option("Art", "ART"));
  TOptionSbSO* bio = Sub(Option("Biology", "BIO"));
  TOptionSbSO* chem = Sub(Option("Chemistry", "CHE"));
  TAdvStringGrid* asg = Show(SIOCLessThan);
  // Picked in reverse, to show that the group is ordered by option number and not by the order of
  // picking.
  const QStringList two = {PickName(chem), PickName(art)};
  AnswerSelection(two);
  Responder().AnswerInput("2");
  AddGroup();
  ASSERT_EQ(OCLessList->Count(), 1);
  // The pointer is kept through the edits below, so they are expected to change this group in
  // place and not to put a new one in the list.
  TOC* group = OCLessList->Group(0);
  EXPECT_EQ(group->GetCode(), "1");
  EXPECT_EQ(group->GetConstraint(), 2);
  EXPECT_EQ(group->fOCTypeOF, ocLessThan);
  EXPECT_EQ(group->ListOptionSbs().ItemList(), QList<TOptionSbSO*>({art, chem}));  // by order number
  asg = GetAsg();
  EXPECT_EQ(asg->Cells(1, 0), "Group 1, Assign < 2");

  // Cancel in the selection or in the number question: nothing changes.
  asg->SetCol(1);
  AnswerSelectionCancel();
  EditGroup();
  const QStringList three = {PickName(art), PickName(bio), PickName(chem)};
  AnswerSelection(three);
  // The selection has been accepted with three options by now. The group must still hold two
  // afterwards, so nothing may be stored before the number is answered.
  Responder().AnswerInputCancel();
  EditGroup();
  EXPECT_EQ(group->ListOptionSbs().Count(), 2);
  EXPECT_EQ(group->GetConstraint(), 2);

  // The edit starts from the group's options and its number.
  Responder().AnswerWith([&](const TModalRequest& r) {
    auto* form = static_cast<TIncludeExcludeF*>(r.form);
    // Only Art and Chemistry are on the chosen side at first; including all then adds Biology.
    EXPECT_EQ(form->DstList->count(), 2);
    form->BitBtnIncludeAllClick();
    return TModalReply{mrOk, false, QString()};
  });
  Responder().AnswerWith([](const TModalRequest& r) {
    EXPECT_EQ(r.inputValue, "2");
    return TModalReply{mrOk, false, "3"};
  });
  EditGroup();
  EXPECT_EQ(group->ListOptionSbs().ItemList(), QList<TOptionSbSO*>({art, bio, chem}));
  EXPECT_EQ(group->GetConstraint(), 3);

  Responder().Answer(mrNo);
  DeleteAllGroups();
  EXPECT_EQ(OCLessList->Count(), 1);
  Responder().Answer(mrYes);
  DeleteAllGroups();
  EXPECT_EQ(OCLessList->Count(), 0);
  EXPECT_EQ(GetAsg()->Cells(0, 0), "No option groups have been entered.");
}

TEST_F(OptionConstraintTasks, LinesOfOneOptionOrOfSeveralReplaceWhatTheyHad) {
  Grid(2, 8);
  TOptionSbSO* art = Sub(Option("Art", "ART"));
  TOptionSbSO* bio = Sub(Option("Biology", "BIO"));
  // A restriction set in advance shows that editing the line joins leaves the other list of lines
  // alone.
  art->SetListLineRestrictions({4});
  TAdvStringGrid* asg = Show(SIOCLineJoins);
  EXPECT_EQ(Texts(asg, 2), QStringList({"Lines", "", ""}));

  // Chosen as 7 then 2 but stored as 2, 7: the lines are kept in ascending order.
  const QStringList lines = {"7", "2"};
  AnswerSelection(lines);
  AsgDblClickDisplaySO(1, 1);
  EXPECT_EQ(art->ListLineJoins(), QList<int>({2, 7}));
  EXPECT_EQ(art->ListLineRestrictions(), QList<int>({4}));
  EXPECT_EQ(asg->Cells(2, 1), Line(2)->NameListFormat() + ", " + Line(7)->NameListFormat());
  // The edited option also becomes the current one for its list type.
  EXPECT_EQ(GetTheNumber(lnOptionSbSO), art->GetOrderNo());

  // Several options get the lines chosen from none; a cancelled line choice changes nothing.
  Project->fTaskSO = SIOCLineRestrictions;
  const QStringList both = {PickName(art), PickName(bio)};
  AnswerSelection(both);
  Responder().AnswerWith([](const TModalRequest& r) {
    EXPECT_EQ(static_cast<TIncludeExcludeF*>(r.form)->DstList->count(), 0);  // from none
    return TModalReply{mrCancel, false, QString()};
  });
  EditLinesSubGridsMultiOptions();
  EXPECT_EQ(art->ListLineRestrictions(), QList<int>({4}));
  AnswerSelection(both);
  AnswerSelection({"5", "1"});
  EditLinesSubGridsMultiOptions();
  EXPECT_EQ(art->ListLineRestrictions(), QList<int>({1, 5}));
  EXPECT_EQ(bio->ListLineRestrictions(), QList<int>({1, 5}));
  EXPECT_EQ(art->ListLineJoins(), QList<int>({2, 7}));
}

TEST_F(OptionConstraintTasks, SubGridLimitsAreEditedUndoneAndCheckedOnClose) {
  Grid(2, 8);  // four lines on each sub-grid
  TOptionSbSO* english = Sub(Option("English", "ENG", 1, 2));
  TOptionSbSO* art = Sub(Option("Art", "ART"));
  // Four classes on four lines: Art needs 4 lines in all, the total behind the limit checks below.
  art->SetNoLessons(4);
  art->SetNoLines(4);
  TAdvStringGrid* asg = Show(SIOCSubGridConstraints);
  EXPECT_EQ(asg->Cells(4, 0), "Sub-Grid 1 Min");
  EXPECT_EQ(asg->Cells(7, 0), "Sub-Grid 2 Max");
  // English is on both sub-grids and so takes one row for each, which puts Art in row 3.
  const int row = 3;  // after English's two rows
  ASSERT_EQ(asg->Cells(0, row), QString::number(art->GetOrderNo()));
  EXPECT_TRUE(asg->Cells(4, 1).isEmpty());  // on both sub-grids: no values
  EXPECT_EQ(asg->Cells(5, row), "4");

  // Minimum 3 and maximum 4 on sub-grid 1, minimum 0 and maximum 2 on sub-grid 2.
  EXPECT_TRUE(EditApplySO(4, row, "3"));
  EXPECT_TRUE(EditApplySO(7, row, "2"));
  EXPECT_FALSE(EditApplySO(6, row, "-1"));
  EXPECT_FALSE(EditApplySO(6, row, "one"));
  EXPECT_EQ(art->MinTimesOn(1), 3);
  EXPECT_EQ(art->MaxTimesOn(2), 2);
  EXPECT_EQ(art->MinTimesOn(2), 0);
  // Art needs 4 lines. A minimum of 3 on sub-grid 1 and a maximum of 2 on sub-grid 2 add up to 5,
  // so either could be lowered and both are marked. The maximum of 4 and minimum of 0 in columns 5
  // and 6 add up to exactly 4 and stay unmarked.
  for (const int col : {4, 7}) EXPECT_EQ(asg->Comment(col, row), "The cell value can be reduced.") << col;
  for (const int col : {5, 6}) EXPECT_FALSE(asg->HasComment(col, row)) << col;
  // Yes keeps the user in the task to change the values; No lets it close with them as they are.
  Responder().Answer(mrYes);
  EXPECT_FALSE(CheckOnCloseSO());
  EXPECT_TRUE(Responder().LastText().startsWith("There are minimum/maximum values entered"));
  Responder().Answer(mrNo);
  EXPECT_TRUE(CheckOnCloseSO());

  // A minimum above the maximum raises it.
  EXPECT_TRUE(EditApplySO(6, row, "3"));
  EXPECT_EQ(art->MaxTimesOn(2), 3);
  EXPECT_EQ(asg->Cells(7, row), "3");
  asg->SetRow(row);
  UndoSubGridConstraintEdit();
  // Undo removes the stored limits altogether, so the cell goes back to the value MinTimesOn gives
  // without one.
  EXPECT_EQ(art->ListSubGridContraints().Count(), 0);
  EXPECT_EQ(english->ListSubGridContraints().Count(), 0);
  EXPECT_EQ(GetAsg()->Cells(4, row), QString::number(art->MinTimesOn(1)));

  // With every option on both sub-grids the task has nothing to show.
  art->GetOptionRw()->SetNoSubGrids(2);
  asg = Show(SIOCSubGridConstraints);
  EXPECT_EQ(asg->Cells(0, 0), "There are no options to go on one sub-grid only, as specified in " +
                                  BranchLabelFromTaskSO(SIOptionDetails) + ".");
}

}  // namespace
