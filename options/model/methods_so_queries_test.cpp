/*
 * Checks the counting, lookup and sorting queries of the options model against small timetables
 * built by hand. The shared fixture builds a grid of lines and three options; a test then adds
 * students and classes, changes an included flag, lock or limit, and compares a query's answer
 * with a literal number or list. A further fixture lays a display grid over the same model and
 * hands it to the queries through a frame hook. Steps inside a test build on each other, so an
 * expectation depends on the changes made above it.
 */
#include <memory>

#include "core/frame_hooks.h"
#include "core/the_number.h"
#include "options/model/options_model_fixture_test.h"
#include "options/model/reg_s.h"
#include "platform/grid/adv_string_grid.h"

namespace {

// Three options on one sub-grid of five lines; Maths has two lessons (a divided class on line 3).
class ModelQueries : public TOptionsModelTest {
protected:
  // The base set-up must run first, and the grid must exist before the options. After the last two
  // calls the group list runs Maths lesson 1, Maths lesson 2, Art, Music, numbered 1 to 4; later
  // tests depend on that order, for example on Art being group 3.
  void SetUp() override {
    TOptionsModelTest::SetUp();
    Grid(1, 5);
    maths = Option("Maths", "MA");
    art = Option("Art", "AR");
    music = Option("Music", "MU");
    OptionGrSOList->AddOption(Ma());
    Ma()->SetNoLessons(2);
  }
  TOptionSbSO* Ma() const { return Sub(maths); }
  TOptionSbSO* Ar() const { return Sub(art); }
  TOptionSbSO* Mu() const { return Sub(music); }

  TOptionRwSO* maths = nullptr;
  TOptionRwSO* art = nullptr;
  TOptionRwSO* music = nullptr;
};

// Skips the options and grid of the other fixture, so the maxima are taken over empty lists.
class EmptyModel : public TOptionsModelTest {};

TEST_F(EmptyModel, Maxima) {
  EXPECT_EQ(MaxNoPreferences(true), 0);
  EXPECT_EQ(MaxNoPreferencesAllStudents(), 0);
  EXPECT_EQ(MaxNoPreferencesOptionGr(), 0);
  EXPECT_EQ(MaxNoClassesPerLine(), 0);
  // The sub-grid maximum has a floor of 1 even without options, unlike the other maxima, which
  // fall to 0.
  EXPECT_EQ(MaxNoSubGridsOptionRw(), 1);
}

TEST_F(ModelQueries, MaximaCountExcludedStudents) {
  Grid(2, 5);
  art->SetNoSubGrids(2);
  EXPECT_EQ(MaxNoSubGridsOptionRw(), 2);

  Student("A", 1, {Ma()});
  TStudentSO* b = Student("B", 1, {Ma(), Ar(), Mu()});  // two reserves
  // Excluding B after it has nominated leaves its preferences in place. The maxima, the unlocked
  // count and IfOptionSbNominated still see B, while the reserve check and the list of nominating
  // students skip it.
  b->fIncluded = false;
  EXPECT_EQ(MaxNoPreferences(true), 3);
  // Without reserves just the preferences within a student's units count: B names three options
  // but takes 1 unit, so its figure drops from 3 to 1.
  EXPECT_EQ(MaxNoPreferences(false), 1);
  EXPECT_EQ(MaxNoPreferencesAllStudents(), 3);
  EXPECT_EQ(NoStudentsWithLockedLessonsFalse(), 2);
  EXPECT_TRUE(IfOptionSbNominated(Mu()));  // only the excluded student nominates it
  EXPECT_FALSE(IfOptionReservePreferences(Mu()));
  EXPECT_EQ(ListStudentsNominatingOptionSb(Mu(), true).size(), 0);
}

TEST_F(ModelQueries, StudentCountsAndPredicates) {
  TStudentSO* none = Student("N", 2);
  TStudentSO* reserves = Student("R", 1, {Ma(), Ar()});
  TStudentSO* short1 = Student("S", 3, {Ma()});
  TStudentSO* out = Student("X", 1);
  out->fIncluded = false;
  out->SetLock(true);
  (void)none;
  // N and X both have no preferences, but X is excluded, so the answer is 1.
  EXPECT_EQ(NoStudentsNoPreferenceNominations(), 1);
  EXPECT_EQ(NoStudentsWithMoreOptionsToBeAssignedThanOptionsNominated(), 1);  // S nominates 1 of 3 units
  EXPECT_EQ(NoStudentsNotEnoughUnitsAssigned(), 3);
  // N, R and S are unlocked. X drops out through its lock, since the earlier test shows that an
  // excluded student is still counted here.
  EXPECT_EQ(NoStudentsWithLockedLessonsFalse(), 3);
  EXPECT_TRUE(IfStudentReservePreferences());
  EXPECT_TRUE(IfOptionReservePreferences(Ar()));
  EXPECT_FALSE(IfOptionReservePreferences(Ma()));
  EXPECT_TRUE(IfOptionsReservePreferences());
  // Art is the one option held as a reserve, by R, so excluding it turns the overall answer to
  // false.
  Ar()->fIncluded = false;
  EXPECT_FALSE(IfOptionsReservePreferences());
  // Both unit checks are strict. The included students take 2, 1 and 3 units: R's 1 is below 2 but
  // nobody is below 1, and S's 3 is above 2 but nobody is above 3.
  EXPECT_TRUE(IfUnitsBelowValue(2));
  EXPECT_FALSE(IfUnitsBelowValue(1));
  EXPECT_TRUE(IfUnitsAboveValue(2));
  EXPECT_FALSE(IfUnitsAboveValue(3));
  EXPECT_FALSE(IfExcessUnits());
  EXPECT_EQ(NoStudentsExcessUnits(), 0);
  reserves->Preferences().Items(1)->fOptionSb = Mu();  // keeps its reserve at position 2
  reserves->SetNoUnitsNominated(-1);
  EXPECT_TRUE(reserves->IfOptionSbAReservePref(Mu()));
  (void)short1;
}

TEST_F(ModelQueries, ListsByTheNumberOfListedOptionsNominated) {
  TStudentSO* zero = Student("Z", 3, {});
  TStudentSO* one = Student("O", 3, {Ma()});
  TStudentSO* two = Student("T", 3, {Ma(), Ar()});
  TStudentSO* three = Student("H", 3, {Ma(), Ar(), Mu()});
  const QList<TOptionSbSO*> listed{Ma(), Ar(), Mu()};
  // Expected lists for one number, in the order the students were added. With number 1, Z (0
  // nominations) is fewer, O (1) is equal, and T (2) and H (3) are more; O, T and H together make
  // up the at-least list.
  struct Case { int number; QList<TStudentSO*> more, fewer, atLeast, equal; };
  const Case cases[] = {
      {0, {one, two, three}, {}, {one, two, three}, {zero}},  // at least 0 still needs one nomination
      {1, {two, three}, {zero}, {one, two, three}, {one}},
      {3, {}, {zero, one, two}, {three}, {three}},
  };
  // The number streamed after each check names the failing case. Dereferencing the results relies
  // on a non-null option list, because a null one gives a null result, as the checks after the
  // loop show.
  for (const Case& c : cases) {
    EXPECT_EQ(*ListStudentsNominatingMoreThanXOptionSbs(c.number, &listed, true), c.more) << c.number;
    EXPECT_EQ(*ListStudentsNotNominatingXOptionSbs(c.number, &listed, true), c.fewer) << c.number;
    EXPECT_EQ(*ListStudentsNominatingGTEqualToXOptionSbs(c.number, &listed, true), c.atLeast) << c.number;
    EXPECT_EQ(*ListStudentsNominatingEqualToXOptionSbs(c.number, &listed, true), c.equal) << c.number;
  }
  EXPECT_FALSE(ListStudentsNominatingEqualToXOptionSbs(1, nullptr, true));
  EXPECT_FALSE(ListStudentsNominatingMoreThanXOptionSbs(1, nullptr, true));
  // Counts students who nominate both options: T and H name Maths and Art, while O has Maths
  // alone.
  EXPECT_EQ(NoStudentsNominatingTwoOptionSbStudentList({zero, one, two, three}, Ma(), Ar(), true), 2);
}

TEST_F(ModelQueries, PreferenceNumbersAssignmentsAndTwoLists) {
  TClassSO* c = Place(maths, 1);
  TStudentSO* a = Student("A", 1, {Ma(), Ar()});
  TStudentSO* b = Student("B", 2, {Ar(), Ma()});
  TStudentSO* d = Student("D", 1, {Mu()});
  a->AssignClass(c);
  // Preferences are numbered from 1, so number 0 matches nobody in either list, not even as
  // unassigned.
  EXPECT_TRUE(ListStudentsAssignedPrefNo(0, true).isEmpty());
  EXPECT_TRUE(ListStudentsNotAssignedPrefNo(0, true).isEmpty());
  EXPECT_EQ(ListStudentsAssignedPrefNo(1, true), QList<TStudentSO*>({a}));
  // A holds its first choice, Maths. B's first is Art and D's is Music, and neither has a class.
  EXPECT_EQ(ListStudentsNotAssignedPrefNo(1, true), QList<TStudentSO*>({b, d}));
  EXPECT_EQ(ListStudentsNotAssignedPrefNo(2, false), QList<TStudentSO*>({b}));  // A's second is a reserve
  EXPECT_EQ(ListStudentsNotAssignedPrefNo(2, true), QList<TStudentSO*>({a, b}));
  EXPECT_EQ(ListStudentsAssignedOptionSb(Ma()), QList<TStudentSO*>({a}));
  // D is also without Maths but never nominated it, so B alone is listed.
  EXPECT_EQ(ListStudentsNotAssignedOptionSb(Ma(), true), QList<TStudentSO*>({b}));
  EXPECT_EQ(ListStudentsNotAssignedOptionInLine(Line(1)), QList<TStudentSO*>({b, d}));

  EXPECT_TRUE(ListStudentsInFirstListOnly({a, b}, {d, d}).isEmpty());  // equal lengths
  EXPECT_EQ(ListStudentsInFirstListOnly({a, b, d}, {b}), QList<TStudentSO*>({a, d}));
  // A null second list means no restriction and returns the first list whole. With a real one the
  // result keeps the first list's order: {d, a} still gives {a, d}.
  EXPECT_EQ(SameStudentsInTwoLists({a, b, d}, nullptr), QList<TStudentSO*>({a, b, d}));
  const QList<TStudentSO*> second{d, a};
  EXPECT_EQ(SameStudentsInTwoLists({a, b, d}, &second), QList<TStudentSO*>({a, d}));

  // Names are matched after trimming and without regard to case. Empty and unknown names are
  // skipped, and the result follows the order of the names and keeps repeats, so B appears twice.
  EXPECT_EQ(ListStudentsSOFromSL({" " + b->NameFull() + " ", "", "nobody", a->NameFull().toUpper(), b->NameFull()}),
            QList<TStudentSO*>({b, a, b}));
  EXPECT_EQ(StudentSOList->ObjectFromNames("FIRST", "", "familyd"), d);
  EXPECT_EQ(StudentSOList->ObjectFromNames("First", "X", "FamilyD"), nullptr);
  EXPECT_EQ(StudentSOList->NumberFromListName(d->NameFormat(0), 0), 3);
  // Sets the included flag from the codes: B is not named, so it leaves the Maths list although it
  // nominates Maths.
  StudentSOList->SetIncludedFromCode({"A", "D"});
  EXPECT_EQ(ListStudentsNominatingOptionSb(Ma(), true), QList<TStudentSO*>({a}));
  StudentSOList->SetIncludedFromCode({});
  EXPECT_FALSE(b->GetIncluded());
}

TEST_F(ModelQueries, StudentsAssignedToEveryNamedOption) {
  TClassSO* c = Place(maths, 1);
  TStudentSO* a = Student("A", 2, {Ma(), Ar()});
  a->AssignClass(c);
  const QString ma = Ma()->NameListFormat();
  const QString ar = Ar()->NameListFormat();
  // An empty list of names is met trivially. Otherwise each name must belong to an option the
  // student is assigned to, so one unassigned (Art) or unknown name makes the answer false.
  EXPECT_TRUE(IfStudentAssignedAllSLOptions(a, {}, false));
  EXPECT_TRUE(IfStudentAssignedAllSLOptions(a, {ma}, false));
  EXPECT_FALSE(IfStudentAssignedAllSLOptions(a, {ma, ar}, false));
  EXPECT_FALSE(IfStudentAssignedAllSLOptions(a, {ma, "nothing"}, false));
  EXPECT_FALSE(IfStudentAssignedAllSLOptions(a, {ma, ma, ma}, false));  // more names than preferences
}

TEST_F(ModelQueries, LineCountsAndTotals) {
  TClassSO* m1 = Place(maths, 2);
  TClassSO* a = Place(art, 2);
  TClassSO* mu = Place(music, 4);
  m1->SetLock(true);
  m1->SetClassSizeMax(25);
  a->SetClassSizeMax(10);
  for (int i = 0; i < 12; ++i) Student(QString::number(i), 1, {Ar()})->AssignClass(a);
  Student("M", 1, {Ma()})->AssignClass(m1);
  EXPECT_EQ(NoClassesLockedAllLines(), 1);
  EXPECT_EQ(NoClassesLockedInLine(Line(2)), 1);
  EXPECT_EQ(NoClassesInLine(Line(2)), 2);
  EXPECT_EQ(MaxNoClassesPerLine(), 2);
  EXPECT_EQ(LineClassSizeActualTotal(Line(2)), 13);
  // Maths has 25 - 1 = 24 places left and Art 10 - 12 = -2; the negative part is added as it is,
  // not cut to 0, giving 22.
  EXPECT_EQ(LineLimitShortfallTotal(Line(2)), 24 - 2);  // Art's two over its limit reduce it
  EXPECT_EQ(LineClassSizeMaximumTotal(Line(2)), 35);
  // With this switch on, a class counts for the smaller of its limit and its nominations: min(25,
  // 1) for Maths and min(10, 12) for Art. It is reset at once because the later totals use the
  // same settings object.
  RegS->fSPGridNominatedClassSize = true;
  EXPECT_EQ(LineClassSizeMaximumTotal(Line(2)), 1 + 10);  // Maths capped at its one nomination
  RegS->fSPGridNominatedClassSize = false;
  Ar()->fIncluded = false;
  EXPECT_EQ(NoClassesInLine(Line(2)), 1);
  EXPECT_EQ(LineClassSizeActualTotal(Line(2)), 1);
  Line(2)->fIncluded = false;
  EXPECT_EQ(MaxNoClassesPerLine(), 1);
  EXPECT_EQ(ClassNoInLine(a), 2);
  EXPECT_EQ(ClassNoInLine(mu), 1);
  EXPECT_EQ(ClassNoInLine(nullptr), 0);
  EXPECT_EQ(NoLinesWithClassesOnGrid(), 4);
  EXPECT_EQ(ListOptionSbFromLine(Line(2)), QList<TOptionSbSO*>({Ma(), Ar()}));
  EXPECT_EQ(ListClassesFromOptionSbAndLine(Ar(), Line(2)), QList<TClassSO*>({a}));
  EXPECT_EQ(ClassSOObjectFromOptionSbAndLine(Mu(), Line(4)), mu);
  EXPECT_EQ(ClassSOObjectFromOptionSbAndLine(Mu(), Line(2)), nullptr);
  EXPECT_TRUE(IfOptionRwOnLine(music, Line(4)));
  EXPECT_FALSE(IfOptionRwOnLine(music, Line(2)));
  EXPECT_TRUE(IfOptionRwOnGrid(art));
  EXPECT_FALSE(IfLineSOInClassList(Line(4), {m1, a}));
  EXPECT_TRUE(IfLineSOInClassList(Line(4), {m1, mu}));
}

TEST_F(ModelQueries, TeacherAndRoomTextsOnALine) {
  TClassSO* a = Place(art, 1);
  TClassSO* m = Place(maths, 1);
  a->SetTeacherCode("Smi");
  a->SetRoomCode("R1");
  // Teacher and room codes are compared without regard to case.
  EXPECT_TRUE(IfTeacherCodeInLine("SMI", Line(1)));
  EXPECT_EQ(NoClassesInLineAndTeacherCode("smi", Line(1)), 1);
  EXPECT_TRUE(IfRoomCodeInLine("r1", Line(1)));
  EXPECT_EQ(NoClassesInLineAndRoomCode("R1", Line(1)), 1);
  // Maths has no teacher or room text: found by an empty text, never counted.
  EXPECT_TRUE(IfTeacherCodeInLine("", Line(1)));
  EXPECT_TRUE(IfRoomCodeInLine("", Line(1)));
  EXPECT_EQ(NoClassesInLineAndTeacherCode("", Line(1)), 0);
  EXPECT_EQ(NoClassesInLineAndRoomCode("", Line(1)), 0);
  Ar()->fIncluded = false;
  EXPECT_EQ(NoClassesInLineAndTeacherCode("smi", Line(1)), 0);
  EXPECT_TRUE(IfTeacherCodeInLine("smi", Line(1)));  // no included filter
  EXPECT_FALSE(IfTeacherInLine(nullptr, Line(1)));
  (void)m;
}

TEST_F(ModelQueries, DividedClassesAndOptionGroups) {
  EXPECT_TRUE(IfDividedOptionGr(Group(maths, 1, 1)));  // lesson 2 follows it
  EXPECT_TRUE(IfDividedOptionGr(Group(maths, 1, 2)));
  EXPECT_FALSE(IfDividedOptionGr(Group(art)));
  EXPECT_FALSE(IfDividedOptionGr(Group(music)));  // the last of the list
  EXPECT_FALSE(IfDividedClasses());
  Place(maths, 1);
  EXPECT_TRUE(IfDividedClassInSameLineAParentClass(Group(maths, 1, 1), Line(2)));
  EXPECT_TRUE(IfDividedClassInSameLineAParentClass(Group(maths, 1, 2), Line(1)));
  EXPECT_FALSE(IfDividedClassInSameLineAParentClass(Group(maths, 1, 2), Line(3)));
  TLineSO beyond("", "", 9, 0, 1, "");
  EXPECT_TRUE(IfDividedClassInSameLineAParentClass(Group(maths, 1, 2), &beyond));
  TClassSO* second = Place(maths, 3, 1, 2);
  EXPECT_TRUE(IfDividedClasses());
  EXPECT_FALSE(IfDividedAndSameClasses());
  Line(3)->fIncluded = false;
  EXPECT_FALSE(IfDividedClasses() && second->GetLine()->GetIncluded());
  EXPECT_EQ(OptionGrObjectFromOptnRwSubGridAndNoLessonNo(maths, 1, 2), Group(maths, 1, 2));
  EXPECT_EQ(OptionGrObjectFromOptnRwSubGridAndNoLessonNo(maths, 0, 2), nullptr);
  EXPECT_EQ(OptionSbSOObjectFromOptionRwAndSubgridNo(art, 1), Ar());
  EXPECT_EQ(OptionSbSOObjectFromOptionRwAndSubgridNo(art, 2), nullptr);
  EXPECT_FALSE(NoTaggedLinesOnGrid());
  Line(5)->SetLineTag(Line(4));
  EXPECT_TRUE(NoTaggedLinesOnGrid());
}

// The display grid: row 0 heads each column with its line, column 0 numbers the option groups.
class GridCellQueries : public ModelQueries {
protected:
  void SetUp() override {
    ModelQueries::SetUp();
    saved = FrameHooks().GetAsg;
    FrameHooks().GetAsg = [this] { return &asg; };
    asg.SetColCount(4);
    asg.SetRowCount(5);
    asg.SetFixedCols(1);
    for (int col = 1; col < 4; ++col) asg.SetCells(col, 0, Line(col + 1)->NameAndTaggedLine());
    for (int row = 1; row < 5; ++row) asg.SetCells(0, row, QString::number(5 - row));  // groups 4..1
    CreateTheNumberObject();
  }
  // The hook outlives the test and its lambda points at this fixture's grid, so the saved one must
  // be put back before the fixture is destroyed.
  void TearDown() override {
    FrameHooks().GetAsg = saved;
    ModelQueries::TearDown();
  }
  std::function<TAdvStringGrid*()> saved;
  TAdvStringGrid asg;
};

TEST_F(GridCellQueries, TheClassInACell) {
  TClassSO* artOn3 = Place(art, 3);  // group 3 is Art, shown in row 2; line 3 in column 2
  ASSERT_EQ(Group(art)->GetOrderNo(), 3);
  EXPECT_EQ(ClassSOObjectFromColAndRow(2, 2), nullptr);  // empty cell
  asg.SetCells(2, 2, "text");
  EXPECT_EQ(ClassSOObjectFromColAndRow(2, 2), artOn3);
  asg.SetCells(1, 2, "text");
  EXPECT_EQ(ClassSOObjectFromColAndRow(1, 2), nullptr);  // Art is not on line 2
  asg.SetCells(2, 0, "no such line");
  EXPECT_EQ(ClassSOObjectFromColAndRow(2, 2), nullptr);
  asg.SetCells(2, 0, Line(3)->NameAndTaggedLine());

  // Known values set beforehand show that a miss leaves the stored numbers alone; a hit stores
  // those of the line, group and class.
  SetTheNumber(1, lnClassSO);
  SetTheNumber(1, lnLineSO);
  EXPECT_EQ(ClassSOObjectFromColAndRowSetNo(1, 2), nullptr);
  EXPECT_EQ(GetTheNumber(lnClassSO), 1);
  EXPECT_EQ(GetTheNumber(lnLineSO), 1);
  Place(maths, 2);
  EXPECT_EQ(ClassSOObjectFromColAndRowSetNo(2, 2), artOn3);
  EXPECT_EQ(GetTheNumber(lnLineSO), 3);
  EXPECT_EQ(GetTheNumber(lnOptionGrSO), 3);
  EXPECT_EQ(GetTheNumber(lnClassSO), artOn3->GetOrderNo());
}

TEST_F(GridCellQueries, TheLineOfAColumnCountsIncludedLinesOnly) {
  EXPECT_EQ(LineSOObjectFromCol(1), Line(1));
  EXPECT_EQ(LineSOObjectFromCol(3), Line(3));
  Line(2)->fIncluded = false;
  EXPECT_EQ(LineSOObjectFromCol(2), Line(3));
  // Four lines remain included, so column 5 has none.
  EXPECT_EQ(LineSOObjectFromCol(5), nullptr);
  FrameHooks().GetAsg = [] { return nullptr; };
  EXPECT_EQ(LineSOObjectFromCol(1), nullptr);
  EXPECT_EQ(ClassSOObjectFromColAndRow(1, 1), nullptr);
}

}  // namespace

namespace {

TEST_F(ModelQueries, SortsOnOrderNumberKeepTiesInPlace) {
  TStudentSO* a = Student("A", 1);
  TStudentSO* b = Student("B", 1);
  TStudentSO* c = Student("C", 1);
  // Gives C the same number as A. A stands before C in the input and must stay there, which an
  // unstable sort would not guarantee.
  c->fOrderNo = 1;
  QList<TStudentSO*> students{b, a, c};
  SortStudentListOnOrderNo(students);
  EXPECT_EQ(students, QList<TStudentSO*>({a, c, b}));  // a and c tie on 1
  QList<TOptionSbSO*> subs{Mu(), Ma(), Ar()};
  SortOptionSbSOListOnOrderNo(subs);
  EXPECT_EQ(subs, QList<TOptionSbSO*>({Ma(), Ar(), Mu()}));
}

}  // namespace

namespace {

TEST_F(GridCellQueries, TheLastLineOfASubGridInAColumn) {
  // Lines 1-3 on sub-grid 1, 4-5 on sub-grid 2; columns 1..3 show the included lines from the first.
  Grid(2, 5);
  for (int n = 1; n <= 5; ++n) Line(n)->SetSubGridNo(n <= 3 ? 1 : 2);
  asg.SetColCount(6);
  EXPECT_FALSE(IfLineColLastOfSubgrid(0));  // fixed
  EXPECT_FALSE(IfLineColLastOfSubgrid(2));
  EXPECT_TRUE(IfLineColLastOfSubgrid(3));
  EXPECT_FALSE(IfLineColLastOfSubgrid(5));  // line 5, the last of the list
  Line(1)->fIncluded = false;
  EXPECT_TRUE(IfLineColLastOfSubgrid(2));
  asg.SetColCount(3);
  EXPECT_FALSE(IfLineColLastOfSubgrid(2));  // the grid's last column
  // Widening the grid again rules out the last-column case, so the final false comes from the
  // sub-grid count of 1, although the lines still carry two different sub-grid numbers.
  asg.SetColCount(6);
  MiscSO->SetNoSubgrids(1);
  EXPECT_FALSE(IfLineColLastOfSubgrid(2));
}

}  // namespace
