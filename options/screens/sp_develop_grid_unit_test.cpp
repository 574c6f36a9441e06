// The develop-grid task: cell colours and the buttons that change single classes.
#include "options/screens/sp_develop_grid_unit.h"

#include "core/the_number.h"
#include "options/engines/conflict_so.h"
#include "options/screens/options_screens_fixture_test.h"
#include "options/model/reg_s.h"
#include "options/engines/create_run_so.h"
#include "options/engines/engine_hooks_so.h"
#include "options/screens/develop_grid_lists_so.h"
#include "options/screens/develop_grid_tests_so.h"
#include "options/screens/display_routing_so.h"
#include "options/screens/list_so.h"
#include "platform/grid/adv_string_grid.h"
#include "testing/scripted_responder.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/grid_forms_for_tests.h"

using namespace SPDevelopGridUnit;

namespace {

// The fixture puts two options, Art and Music, on a grid of one sub-grid with four lines, and one
// student, S1, nominates both. That shared student is what makes Art and Music clash when they
// stand on the same line, which the test and conflict cases below rely on.
class DevelopGridTask : public TOptionsScreensTest {
protected:
  void SetUp() override {
    // The module's list table outlives a single test, so it is copied before the base set-up and
    // InstallOptionsLists can change it. TearDown writes this copy back.
    fLists = *ModuleLists(SO);
    TOptionsScreensTest::SetUp();
    InstallOptionsLists();
    // The current task must be the develop grid before anything is drawn or looked up: the engine
    // hooks, for one, find no rows under another task.
    Project->fTaskSO = SPDevelopGrid;
    Grid(1, 4);
    art = Option("Art", "ART");
    music = Option("Music", "MUS");
    Student("S1", 2, {Sub(art), Sub(music)});
  }
  // The base class is torn down first, while the installed lists are still in place, and the saved
  // table is restored last.
  void TearDown() override {
    TOptionsScreensTest::TearDown();
    *ModuleLists(SO) = fLists;
  }
  // Redraws the display for the current data and hands back the grid. Call it after placing
  // classes directly, because RowOf and At work on the grid as last drawn.
  TAdvStringGrid* Show() {
    MainList();
    return GetAsg();
  }
  // The grid row of an option's first group.
  int RowOf(const TOptionRwSO* option) {
    // The search compares column 0 with the order number of the option's first group. It skips the
    // heading row and stops before the totals row, and gives -1 when the option has no row.
    TAdvStringGrid* asg = GetAsg();
    for (int r = 1; r < asg->RowCount() - 1; ++r)
      if (asg->Cells(0, r) == Group(option)->OrderNoStr()) return r;
    return -1;
  }
  void At(int col, int row) {
    GetAsg()->SetCol(col);
    GetAsg()->SetRow(row);
  }
  TModuleLists fLists;
  TOptionRwSO* art = nullptr;
  TOptionRwSO* music = nullptr;
};

TEST_F(DevelopGridTask, CellColours) {
  Option("Drama", "DRA");  // nobody nominates it
  Place(art, 1);
  TAdvStringGrid* asg = Show();
  const int artRow = RowOf(art);
  // The row just above the totals, where Drama stands as the last option.
  const int dramaRow = asg->RowCount() - 2;
  const TColor in = 0x123456;
  // The text is passed straight to BrushColor instead of being read from the grid, so a case can
  // pair a cell with contents the drawn grid does not hold.
  struct TCase {
    int col, row;
    QString text;
    TColor colour;
  };
  // In column 2 a negative count gives red and a positive one teal, while 0 or text that is no
  // number keeps the incoming colour; on the row of an option without nominations a positive
  // number gives silver. In the line columns the text decides: "2R" is red where a plain "2" is
  // green, and an empty cell keeps the incoming colour.
  const TCase cases[] = {
      {2, artRow, "-1", clRed},        {2, dramaRow, "1", clSilver},  {2, artRow, "2", TColor(0x808000)},
      {2, artRow, "0", in},            {2, artRow, "n/a", in},        {4, artRow, " ART", clYellow},
      {5, artRow, "Same", clMaroon},   {5, dramaRow, "3", clSilver},  {5, artRow, "X", clWindow},
      {5, artRow, "2R", clRed},        {5, artRow, "2", clMoneyGreen}, {5, artRow, "", in},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(BrushColor(asg, c.col, c.row, c.text, in), c.colour) << c.col << "," << c.row << " " << c.text.toStdString();
  // The same cell and text gave clMoneyGreen above, so the display setting alone accounts for the
  // change to the fixed colour.
  RegS->fGridDevelopDisplay = 16;
  EXPECT_EQ(BrushColor(asg, 5, artRow, "2", in), asg->FixedColor());
}

TEST_F(DevelopGridTask, AddClassPlacesOrResizesAndMakesTheNextLine) {
  TAdvStringGrid* asg = Show();
  const int row = RowOf(art);
  At(asg->ColCount() - 1, row);  // the column after the last line with classes
  const int lines = LineSOList->Count();
  Responder().AnswerInput("1");  // at most the one student who nominated it
  AddClass();
  ASSERT_EQ(ClassSOList->Count(), 1);
  TClassSO* placed = ClassSOList->Class(0);
  EXPECT_EQ(placed->GetClassSizeMax(), 1);
  EXPECT_EQ(ConflictSO, nullptr);  // the engine is freed
  EXPECT_GE(LineSOList->Count(), lines);

  // On an occupied cell the class's maximum changes instead; below its actual size the students lose it.
  asg = Show();
  // The class's column is looked up again on the fresh drawing instead of being assumed from where
  // the cursor stood before AddClass.
  for (int c = asg->FixedCols(); c < asg->ColCount(); ++c)
    if (ClassSOObjectFromColAndRow(c, RowOf(art)) == placed) At(c, RowOf(art));
  StudentSOList->Student(0)->AssignClass(placed);
  placed->SetClassSizeActual(-1);
  // A maximum of 0 is below the one student just assigned, so the class has to be emptied. The
  // class itself stays in the list, now with a maximum of 0.
  Responder().AnswerInput("0");
  AddClass();
  EXPECT_EQ(ClassSOList->Count(), 1);
  EXPECT_EQ(placed->GetClassSizeMax(), 0);
  EXPECT_FALSE(StudentSOList->Student(0)->IfClassSOAssigned(placed));
}

TEST_F(DevelopGridTask, AddClassRefusesAnOptionNobodyNominated) {
  TOptionRwSO* drama = Option("Drama", "DRA");
  TAdvStringGrid* asg = Show();
  At(4, RowOf(drama));
  // One OK is queued for the message and no class size, since the refusal comes before a size is
  // asked for.
  Responder().Answer(mrOk);
  AddClass();
  EXPECT_EQ(Responder().LastText(),
            "The option, " + Sub(drama)->GetName() + ", cannot be placed on the grid because no student has nominated it.");
  EXPECT_EQ(ClassSOList->Count(), 0);
  (void)asg;
}

TEST_F(DevelopGridTask, DeleteClassKeepsADividedClassBehindItsParent) {
  // Art gets a second lesson and a second option group, which gives it two rows on the grid. The
  // list is sorted again after the addition because RowOf goes by order numbers.
  Sub(art)->SetNoLessons(2);
  ASSERT_NE(OptionGrSOList->AddToList(Sub(art), 2), nullptr);
  OptionGrSOList->SortUpdate();
  TClassSO* parent = Place(art, 1);
  ASSERT_NE(ClassSOList->AddClass(Group(art, 1, 2), Line(1), 25), nullptr);
  ClassSOList->SortUpdate();
  TAdvStringGrid* asg = Show();
  At(4, RowOf(art));
  Responder().Answer(mrOk);
  DeleteClass();
  EXPECT_EQ(Responder().LastText(),
            "This is a divided class. Remove the last divided class (below) before deleting this class.");
  EXPECT_EQ(ClassSOList->Count(), 2);
  At(4, RowOf(art) + 1);  // the divided class, last in class order
  // With the last divided class removed first, no message is scripted, and the parent is the class
  // that remains.
  DeleteClass();
  EXPECT_EQ(ClassSOList->Count(), 1);
  EXPECT_EQ(ClassSOList->Class(0), parent);
  (void)asg;
}

TEST_F(DevelopGridTask, LockUnlockAndDeleteGrid) {
  TClassSO* a = Place(art, 1);
  Place(music, 2);
  Place(art, 3);
  TAdvStringGrid* asg = Show();
  At(4, RowOf(art));
  // One button does both: the first press locks the class and the second unlocks it. The cell is
  // read without another Show, so LockClass has to rewrite it itself.
  LockClass();
  EXPECT_TRUE(a->GetLocked());
  EXPECT_EQ(asg->Cells(4, RowOf(art)), ' ' + a->GridDevelopValue());
  LockClass();
  EXPECT_FALSE(a->GetLocked());

  // Some of the lines: the emptied line goes to the end, its name cleared.
  const QString name2 = Line(2)->GetName();
  DeleteGridLines({2});
  EXPECT_EQ(ClassSOList->Count(), 2);
  EXPECT_TRUE(LineSOList->Count() >= 3);
  EXPECT_NE(Line(2)->GetName(), QString()) << "line 3's classes moved up";
  // Every line with classes: the lines keep their names.
  const QString name1 = Line(1)->GetName();
  DeleteGridLines({1, 2, 3});
  EXPECT_EQ(ClassSOList->Count(), 0);
  EXPECT_EQ(Line(1)->GetName(), name1);
  (void)name2;
}

TEST_F(DevelopGridTask, RefreshClassCodesAsksFirst) {
  TClassSO* a = Place(art, 1);
  // A code the program would not build itself, so that a refresh shows up as a change.
  a->SetCode("custom");
  Show();
  Responder().Answer(mrNo);
  RefreshClassCodes();
  EXPECT_EQ(a->GetCode(), "custom");
  Responder().Answer(mrYes);
  RefreshClassCodes();
  EXPECT_NE(a->GetCode(), "custom");
  // Both scripted answers were used, which proves the question came up each time, also when the
  // answer was No.
  EXPECT_EQ(Responder().PendingAnswers(), 0);
}

}  // namespace

namespace {

TEST_F(DevelopGridTask, TestShowsCountsOnTheRow) {
  Place(music, 1);
  TAdvStringGrid* asg = Show();
  const int row = RowOf(art);
  At(4, row);
  DevelopGridTestsSO::Test();
  EXPECT_EQ(ConflictSO, nullptr);
  EXPECT_FALSE(asg->Cells(4, row).trimmed().isEmpty());  // a count on line 1, where Music stands
  EXPECT_TRUE(asg->Cells(4, row).startsWith('1')) << asg->Cells(4, row).toStdString();  // S1 takes both
  EXPECT_GE(asg->Col(), 4);  // on the recommended line
  // The colouring stays on screen after a single Test, unlike Test All, which has switched its
  // flag off by the time it returns.
  EXPECT_TRUE(TestActive);
}

TEST_F(DevelopGridTask, ConflictsCountTheStudentsMissingEachOption) {
  // Nine students who nominate Art alone, plus S1, make ten. Since no Art class is placed, all ten
  // miss it.
  for (int k = 0; k < 9; ++k) Student("M" + QString::number(k), 1, {Sub(art)});
  Place(music, 1);
  SetStandardDisplay();
  TAdvStringGrid* asg = Show();
  DevelopGridTestsSO::Conflicts();
  // The conflict display takes over columns 2 and 3, which otherwise show the lines still to place
  // and the nominations.
  EXPECT_EQ(asg->Cells(2, 0), "Miss");
  EXPECT_EQ(asg->Cells(3, 0), "Conflicts");
  const int row = RowOf(art);
  EXPECT_EQ(asg->Cells(2, row), "10");  // the nine and S1
  // The cell's comment is cut off at eight students although ten miss the option.
  EXPECT_TRUE(asg->Comment(2, row).startsWith("8 first students:-")) << asg->Comment(2, row).toStdString();
  EXPECT_EQ(ConflictSO, nullptr);
}

TEST_F(DevelopGridTask, TestAllMovesToTheNextPlacementAndChangesNothing) {
  Place(music, 1);
  SetStandardDisplay();
  TAdvStringGrid* asg = Show();
  const int row = RowOf(art);
  // The cursor starts on Music's row, so finding it on Art's row afterwards shows that Test All
  // moved it.
  At(4, RowOf(music));
  DevelopGridTestsSO::TestAll();
  EXPECT_TRUE(asg->Cells(4, row).startsWith('1')) << asg->Cells(4, row).toStdString();  // S1 clashes on line 1
  EXPECT_EQ(asg->Row(), row);  // Art is the one option left to place
  EXPECT_GE(asg->Col(), 5) << "not on line 1, where its student is taken";
  // Test All tries placements without keeping them: Music's class is still the only one.
  EXPECT_EQ(ClassSOList->Count(), 1);
  EXPECT_EQ(ConflictSO, nullptr);
  EXPECT_FALSE(TestAllActive);
}

// The creation run finds the develop grid's rows and moves its cursor through the installed hooks.
TEST_F(DevelopGridTask, TheEngineHooksReachTheDevelopGrid) {
  Place(art, 1);
  TAdvStringGrid* asg = Show();
  const int row = RowOf(music);
  EXPECT_EQ(EngineHooksSO().RowOfOptionGr(Group(music)->GetOrderNo()), row);
  // The hook is given a target row and column, and the cursor must land on exactly those.
  EngineHooksSO().MoveGridCursor(row, 5, asg->ColCount() + 2);
  EXPECT_EQ(asg->Row(), row);
  EXPECT_EQ(asg->Col(), 5);
  Project->fTaskSO = SIStudentNames;  // another display: the hooks leave it alone
  // 0 stands for "no row". Row 0 holds the headings, so it cannot be mistaken for an option's row.
  EXPECT_EQ(EngineHooksSO().RowOfOptionGr(Group(music)->GetOrderNo()), 0);
}

}  // namespace

// ---- same classes, tagged lines and line moves ---------------------------------------------------------

#include "options/screens/develop_grid_same_lines_so.h"

namespace {

namespace same = DevelopGridSameLinesSO;

TEST_F(DevelopGridTask, SameSelectionPicksRefusesAndRecords) {
  TClassSO* a = Place(art, 1);
  TClassSO* b = Place(music, 1);
  TClassSO* c = Place(music, 2);
  TAdvStringGrid* asg = Show();
  const int artRow = RowOf(art), musicRow = RowOf(music);
  At(4, artRow);
  // The first press starts the selection with the class in the current cell and marks that cell.
  same::SameClass();
  EXPECT_TRUE(SameClassOn);
  EXPECT_EQ(asg->Cells(4, artRow), "Same");
  At(4, musicRow);
  Responder().Answer(mrOk);
  same::SameClassAdd(b);
  EXPECT_EQ(Responder().LastText(), "Students cannot take more than one class in the same line.");
  At(5, musicRow);
  same::SameClassAdd(c);
  EXPECT_EQ(asg->Cells(5, musicRow), "Same");
  same::SameClassAdd(c);  // picked again: out of the selection, its text back
  EXPECT_EQ(asg->Cells(5, musicRow), ' ' + c->GridDevelopValue());
  same::SameClassAdd(c);
  Responder().Answer(mrYes);
  same::SameClass();  // the second press ends it
  EXPECT_EQ(Responder().LastText(), "Record selected same classes?");
  EXPECT_FALSE(SameClassOn);
  ASSERT_EQ(SameClassSOList->Count(), 1);
  // The recorded set holds the two classes in the order picked; the refused one has left no trace.
  EXPECT_EQ(SameClassSOList->Items(0)->_ListClasses, QList<TClassSO*>({a, c}));

  // One class picked: no question, nothing recorded.
  const qsizetype asked = Responder().Requests().size();
  At(4, musicRow);
  same::SameClass();
  same::SameClassExit();
  EXPECT_EQ(Responder().Requests().size(), asked);
  EXPECT_EQ(SameClassSOList->Count(), 1);

  // A tied class picked: its set is deleted on Yes and the selection ends.
  At(4, artRow);
  Responder().Answer(mrYes);
  same::SameClass();
  EXPECT_EQ(SameClassSOList->Count(), 0);
  // Deleting the set must also clear the link each class holds to it.
  EXPECT_EQ(a->GetSameClass(), nullptr);
  EXPECT_FALSE(SameClassOn);
}

TEST_F(DevelopGridTask, AddSameClassTiesAndCreatesTheCorrespondingLineClass) {
  Grid(2, 4);  // sub-grid 1: lines 1 and 2; sub-grid 2: lines 3 and 4
  for (int k = 1; k <= 4; ++k) Line(k)->SetSubGridNo(FindSubGridNoFromLine(k));
  TOptionRwSO* science = Option("Science", "SCI", 1, 2);
  science->SetCorrespondingLines(true);
  science->SetSameStudents(true);
  TClassSO* placed = Place(science, 2);
  ASSERT_NE(placed, nullptr);
  EXPECT_FALSE(same::AddSameClass(Place(art, 1)));  // one sub-grid only
  ASSERT_TRUE(same::AddSameClass(placed));
  TClassSO* created = ClassSOObjectFromOptionGrAndLine(Group(science, 2), Line(4));
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->GetClassSizeMax(), placed->GetClassSizeMax());
  ASSERT_NE(placed->GetSameClass(), nullptr);
  // Both classes must refer to one and the same set object, not to two equal ones.
  EXPECT_EQ(created->GetSameClass(), placed->GetSameClass());
  EXPECT_FALSE(same::AddSameClass(placed)) << "nothing left to tie or create";
}

TEST_F(DevelopGridTask, TaggedLinesFormARingAndRefuseOtherSets) {
  TLineSO* l1 = Line(1);
  TLineSO* l2 = Line(2);
  TLineSO* l3 = Line(3);
  Place(art, 1);
  Show();
  // Each line points to the next and the last back to the first: 1 to 2, 2 to 3, 3 to 1. From any
  // member the whole set can therefore be reached.
  same::TagLines(l1, {l1, l2, l3});
  EXPECT_EQ(l1->GetLineTag(), l2);
  EXPECT_EQ(l2->GetLineTag(), l3);
  EXPECT_EQ(l3->GetLineTag(), l1);
  struct TCase {
    QList<TLineSO*> picked;
    QString refusal;
  };
  const TCase cases[] = {
      {{Line(4)}, "You cannot tag a line to itself."},
      {{Line(4), l1}, "Line " + l1->NameListFormat() + " is in another set of tagged lines."},
  };
  for (const TCase& c : cases) {
    Responder().Answer(mrOk);
    same::TagLines(Line(4), c.picked);
    EXPECT_EQ(Responder().LastText(), c.refusal);
    // A refusal leaves the line untagged, so no half-made ring remains.
    EXPECT_EQ(Line(4)->GetLineTag(), nullptr);
  }
  // The tag level of a class on a tagged line.
  TClassSO* a = ClassSOList->Class(0);
  At(4, RowOf(art));
  Responder().AnswerInput("1");
  same::TagLevel();
  EXPECT_EQ(a->GetTagLevel(), 1);
  // Untagging the set from any of its lines.
  At(5, RowOf(art));
  Responder().Answer(mrYes);
  same::TagLine();
  for (TLineSO* line : {l1, l2, l3}) EXPECT_EQ(line->GetLineTag(), nullptr);
}

TEST_F(DevelopGridTask, LineMoveSwapsNeighboursAndStopsAtTheEnds) {
  TClassSO* a = Place(art, 1);
  TClassSO* m = Place(music, 2);
  TAdvStringGrid* asg = Show();
  At(4, RowOf(art));
  same::LineMove(true);  // the first line has nothing to its left
  EXPECT_EQ(a->GetLine()->GetOrderNo(), 1);
  same::LineMove(false);
  EXPECT_EQ(a->GetLine()->GetOrderNo(), 2);
  EXPECT_EQ(m->GetLine()->GetOrderNo(), 1);
  EXPECT_EQ(asg->Col(), 5);
  At(asg->ColCount() - 1, RowOf(art));  // the empty next line
  same::LineMove(false);
  EXPECT_EQ(a->GetLine()->GetOrderNo(), 2);
  Line(1)->fIncluded = false;
  At(5, RowOf(art));
  Responder().Answer(mrOk);
  same::LineMove(true);
  EXPECT_EQ(Responder().LastText(), "Include all lines in Lines Selected before moving lines.");
  EXPECT_EQ(a->GetLine()->GetOrderNo(), 2);
}

}  // namespace
