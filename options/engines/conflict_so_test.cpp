#include "options/engines/conflict_so.h"

#include <tuple>
#include <gtest/gtest.h>

#include "options/engines/engine_common_so.h"
#include "options/engines/engine_fixture_test.h"
#include "options/model/oc_so.h"
#include "testing/options_instances.h"
#include "testing/scripted_responder.h"

namespace {

using TConflictSOTest = TEngineTest;

TEST_F(TConflictSOTest, MarkersFollowTheCodeTable) {
  Lines(1, 1);
  Opt("A");
  TConflictSOScope engine;
  const QList<QPair<int, QString>> table = {{0, ""},    {1, ""},    {3, "M"},   {4, "X"},   {5, "Z"},  {6, "M"},
                                            {8, "g"},   {9, "c"},   {10, "h"},  {11, "j"},  {12, "e"}, {13, "s"},
                                            {14, "p"},  {21, "R"},  {22, "N"},  {23, "S"},  {24, "L"}, {31, "J"},
                                            {32, "E"},  {2, ""},    {7, ""},    {101, ""},  {255, ""}};
  for (const auto& [code, marker] : table) {
    engine->PossibleForOptnSb[1][1] = quint8(code);
    EXPECT_EQ(engine->FindPossibleForOptnSbCode(1, 1), marker) << code;
  }
}

TEST_F(TConflictSOTest, OverrideQuestionOnlyForBlockingCodes) {
  Lines(1, 2);
  TOptionSbSO* a = Opt("A");
  a->SetListLineJoins({2});
  TConflictSOScope engine;
  for (int code : {1, 8, 9, 10, 11, 12, 13, 14, 101, 0, 2}) {
    engine->PossibleForOptnSb[1][1] = quint8(code);
    EXPECT_TRUE(engine->FindIfPossibleForOptnSb(a, 1)) << code;
  }
  EXPECT_TRUE(Responder().Requests().isEmpty());
  engine->PossibleForOptnSb[1][1] = 5;
  Responder().Answer(mrNo);
  EXPECT_FALSE(engine->FindIfPossibleForOptnSb(a, 1));
  EXPECT_TRUE(Responder().LastText().startsWith(a->NameListFormat() + " cannot be placed on line 1 due to line "
                                                                       "restrictions (refer to "));
  EXPECT_TRUE(Responder().LastText().endsWith("). Do you want to override this?"));
  engine->PossibleForOptnSb[1][1] = 31;
  Responder().Answer(mrYes);
  EXPECT_TRUE(engine->FindIfPossibleForOptnSb(a, 1));
  EXPECT_TRUE(Responder().LastText().contains("is in a join on another line so it cannot be placed on line 1. (refer to"));
}

TEST_F(TConflictSOTest, CreateCountsReservesAndNeededPreferences) {
  Lines(1, 3);
  TOptionSbSO* a = Opt("A");
  TOptionSbSO* b = Opt("B");
  TOptionSbSO* c = Opt("C");
  Nominate(2, {a, b, c});  // c is a reserve
  Nominate(0, {a});        // no units: nothing to assign
  Nominate(5, {b, c});     // never reaches its units: all preferences
  TConflictSOScope engine;
  EXPECT_EQ(engine->NoOptions2BAssigned[1], 2);
  EXPECT_EQ(engine->NoOptions2BAssigned[2], 0);
  EXPECT_EQ(engine->NoOptions2BAssigned[3], 2);
  EXPECT_EQ(engine->NoNominationsInc[3], 2);
  EXPECT_EQ(engine->NoNominationsExc[3], 1);
  EXPECT_EQ(engine->NoConflictsInLine.size(), 5u);  // the line records, with no class placed
}

TEST_F(TConflictSOTest, ScopeFreesTheEngineOnEveryExit) {
  Lines(1, 1);
  Opt("A");
  SearchType = 3;
  try {
    TConflictSOScope engine;
    CreateMethod = AutomaticCreate;
    GetLineNo = 4;
    ASSERT_NE(ConflictSO, nullptr);
    throw std::runtime_error("stop");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(ConflictSO, nullptr);
  EXPECT_EQ(CreateMethod, NilCreate);
  EXPECT_EQ(GetLineNo, 0);
  EXPECT_EQ(SearchType, 3);  // the run's outcome stays
}

TEST_F(TConflictSOTest, LimitCheckRefusesOversizedGridsAndStrayLines) {
  Lines(1, 3);
  TOptionSbSO* a = Opt("A");
  EXPECT_TRUE(IfGridFitsEnginesSO());
  MiscSO->SetIntegerValues(2, 256);
  Responder().Answer(mrOk);
  EXPECT_FALSE(IfGridFitsEnginesSO());
  EXPECT_EQ(Responder().LastText(), "The grid engines handle at most 255 lines and 255 preferences per student.");
  MiscSO->SetIntegerValues(2, 255);
  EXPECT_TRUE(IfGridFitsEnginesSO());
  MiscSO->SetIntegerValues(2, 3);
  a->SetListLineRestrictions({4});
  Responder().Answer(mrOk);
  EXPECT_FALSE(IfGridFitsEnginesSO());
  EXPECT_TRUE(Responder().LastText().contains("refers to line 4"));
  a->SetListLineRestrictions({});
  QList<TOptionSbSO*> many;
  for (int i = 0; i < 256; ++i) many << Opt(QStringLiteral("P%1").arg(i));
  Nominate(1, many);
  Responder().Answer(mrOk);
  EXPECT_FALSE(IfGridFitsEnginesSO());
  EXPECT_EQ(Responder().LastText(), "The grid engines handle at most 255 lines and 255 preferences per student.");
}

// ---- possibility codes

class TPossibleCodesTest : public TEngineTest {};

TEST_F(TPossibleCodesTest, BaseCodesPlacedCodesAndLineRules) {
  Lines(1, 4);
  TOptionSbSO* a = Opt("A", 2);
  TOptionSbSO* none = Opt("N", 0);
  TOptionSbSO* off = Opt("O");
  TOptionSbSO* big = Opt("B");
  off->SetAutoCreate(false);
  a->SetListLineJoins({2, 3});
  a->SetListLineRestrictions({3});
  PlaceSub(big, 4, 1);
  PlaceSub(big, 1, 154);
  PlaceSub(big, 2, 155);
  TConflictSOScope engine;
  const int A = a->GetOrderNo(), Nn = none->GetOrderNo(), O = off->GetOrderNo(), B = big->GetOrderNo();
  struct TCase { int o, L, code; };
  const QList<TCase> cases = {
      // A line both joined and restricted ends restricted; its joins take all its lines.
      {A, 1, 24},   {A, 2, 8},     {A, 3, 5},
      {Nn, 1, 0},   {Nn, 4, 0},    {O, 1, 1},  // auto-create off counts only during a run
      {B, 4, 101},  {B, 1, 254},   {B, 2, 255}, {B, 3, 0},
  };
  for (const TCase& c : cases) EXPECT_EQ(engine->Code(c.o, c.L), c.code) << c.o << " line " << c.L;
  engine->usesAuto = true;
  engine->SetPossibleValuesForAllOptnSb();
  EXPECT_EQ(engine->Code(O, 1), 0);
  EXPECT_EQ(engine->Code(A, 2), 8);
}

TEST_F(TPossibleCodesTest, EmptyGridCoversNoLines) {
  Grid(1, 0);
  Opt("A");
  Opt("B");
  OCJoinList->Add(new TOC(1, 1, 1, QString(), QString(), ocJoin));
  TConflictSOScope engine;
  EXPECT_EQ(engine->MaxNoLines(), 0);
  ASSERT_EQ(engine->JoinCount.size(), 4u);
  EXPECT_EQ(engine->JoinCount[1].size(), 4u);  // J + 3 entries
  EXPECT_EQ(engine->JoinCount[1][0], 0);
}

TEST_F(TPossibleCodesTest, SubGridRulesGiveXAndM) {
  Lines(2, 6);  // lines 1-3 and 4-6
  TOptionSbSO* single = Opt("A", 2);
  single->SetMaxTimesOn(1, 1);
  TOptionRwSO* both = Option("Both", "BO", 1, 2);
  TOptionSbSO* both1 = Sub(both, 1);
  PlaceSub(single, 2);
  TConflictSOScope engine;
  const int A = single->GetOrderNo(), B1 = both1->GetOrderNo();
  EXPECT_EQ(engine->Code(A, 2), 101);
  EXPECT_EQ(engine->Code(A, 1), 3);  // its maximum on sub-grid 1 is reached
  EXPECT_EQ(engine->FindPossibleForOptnSbCode(A, 1), "M");
  EXPECT_EQ(engine->Code(A, 4), 1);
  EXPECT_EQ(engine->Code(B1, 1), 1);
  EXPECT_EQ(engine->Code(B1, 4), 4);  // the other sub-grid of a two-sub-grid option
  EXPECT_EQ(engine->FindPossibleForOptnSbCode(B1, 5), "X");
}

TEST_F(TPossibleCodesTest, JoinMarksItsLinesAndResourcesBlockFullLines) {
  Lines(1, 3);
  TOptionSbSO* a = Opt("A");
  TOptionSbSO* b = Opt("B");
  TOptionSbSO* c = Opt("C");
  TOptionSbSO* d = Opt("D");
  PlaceSub(a, 1);
  // A resource of one class a line: C may not share line 1 with A.
  OCResourceList->Add(new TOC(1, 1, 1, QString(), QString(), ocResources));
  OCResourceList->Group(0)->ListOptionSbs().Add(a);
  OCResourceList->Group(0)->ListOptionSbs().Add(c);
  // B and D joined on one line.
  OCJoinList->Add(new TOC(1, 1, 1, QString(), QString(), ocJoin));
  OCJoinList->Group(0)->ListOptionSbs().Add(b);
  OCJoinList->Group(0)->ListOptionSbs().Add(d);
  PlaceSub(b, 2);
  TConflictSOScope engine;
  EXPECT_EQ(engine->Code(c->GetOrderNo(), 1), 21);
  EXPECT_EQ(engine->Code(c->GetOrderNo(), 2), 1);
  EXPECT_EQ(engine->JoinCount[d->GetOrderNo()][0], 1);
  EXPECT_EQ(engine->Code(d->GetOrderNo(), 2), 10);  // the one line its join can use
  EXPECT_EQ(engine->Code(d->GetOrderNo(), 3), 31);
  // The rules keep no state: a second call gives the same codes.
  const Array2DByte first = engine->PossibleForOptnSb;
  engine->SetPossibleValuesForAllOptnSb();
  EXPECT_EQ(engine->PossibleForOptnSb, first);
}

// An exclusive join alone on its line and a corresponding-lines option on two sub-grids, whichever is placed
// first: the corresponding option never takes the join's line, nor the position across from it on the
// other sub-grid, a new line there too.
class TExclusiveAndCorrespondingTest : public TEngineTest {
protected:
  void Build(bool ACorrespondingFirst) {
    Grid(2, 4);  // sub-grid 1: lines 1-2, sub-grid 2: lines 3-4
    while (LineSOList->Count() < (ACorrespondingFirst ? 4 : 2)) CreateNextLine();
    for (int l = 1; l <= LineSOList->Count(); ++l) LineSOObj(l)->SetSubGridNo(FindSubGridNoFromLine(l));
    TOptionSbSO* a = Opt("A");
    TOptionSbSO* b = Opt("B");
    TOptionRwSO* row = Option("English", "E", 1, 2);
    row->SetCorrespondingLines(true);
    e1 = Sub(row, 1);
    e2 = Sub(row, 2);
    for (TOptionSbSO* e : {e1, e2}) {
      e->SetNoLines(1);
      e->SetNoLessons(1);
    }
    OCExclusiveJoinList->Add(new TOC(1, 1, 1, QString(), QString(), ocExclusiveJoin));
    OCExclusiveJoinList->Group(0)->ListOptionSbs().Add(a);
    OCExclusiveJoinList->Group(0)->ListOptionSbs().Add(b);
    if (ACorrespondingFirst) PlaceSub(e2, 3);
    PlaceSub(a, 1);
    PlaceSub(b, 1);
  }
  TOptionSbSO *e1 = nullptr, *e2 = nullptr;
};

TEST_F(TExclusiveAndCorrespondingTest, TheJoinPlacedFirstClosesItsLineAndTheNewLineAcross) {
  Build(false);
  TConflictSOScope engine;
  const int E1 = e1->GetOrderNo(), E2 = e2->GetOrderNo();
  struct TCase { int o, L; bool possible; };
  for (const TCase& c : {TCase{E1, 1, false}, TCase{E1, 2, true}, TCase{E2, 3, false}, TCase{E2, 4, true}})
    EXPECT_EQ(EngineSO::Possible(engine->Code(c.o, c.L)), c.possible) << c.o << " line " << c.L << ": "
                                                                       << engine->Code(c.o, c.L);
}

TEST_F(TExclusiveAndCorrespondingTest, TheCorrespondingOptionPlacedFirstDoesNotTakeTheJoinsLine) {
  Build(true);
  TConflictSOScope engine;
  EXPECT_FALSE(EngineSO::Possible(engine->Code(e1->GetOrderNo(), 1))) << engine->Code(e1->GetOrderNo(), 1);
}

// ---- conflict counts

class TConflictCountTest : public TEngineTest {
protected:
  // Counts every option in mode 0 and compares each free line with the independent count, asking every
  // student and again with the nominations found once.
  void ExpectBruteForceCounts() {
    TConflictSOScope engine;
    ExpectBruteForceCounts(*ConflictSO);
    const TNominationsFrozenSO frozen(*ConflictSO);
    ExpectBruteForceCounts(*ConflictSO);
  }
  // Three lines: A on line 1, B on line 2, C off the grid, D of two lines on lines 1 and 3.
  std::tuple<TOptionSbSO*, TOptionSbSO*, TOptionSbSO*, TOptionSbSO*> HandMadeGrid() {
    Lines(1, 3);
    TOptionSbSO* a = Opt("A");
    TOptionSbSO* b = Opt("B");
    TOptionSbSO* c = Opt("C");
    TOptionSbSO* d = Opt("D", 2);
    PlaceSub(a, 1);
    PlaceSub(b, 2);
    PlaceSub(d, 1);
    PlaceSub(d, 3);
    return {a, b, c, d};
  }
  void ExpectBruteForceCounts(TConflictSO& engine) {
    SearchType = 0;
    for (int o = 1; o <= OptionSbSOList->Count(); ++o) {
      TOptionSbSO* sub = OptionSbSOList->OptionSb(o - 1);
      engine.ConflictsCountForOptnSbNo(sub, 0);
      const QList<int> own = LinesOf(sub);
      for (int L = 1; L <= LineSOList->Count(); ++L) {
        if (own.contains(L)) {
          EXPECT_EQ(engine.NoConflictsInLine[L], -1);
          continue;
        }
        EXPECT_EQ(engine.NoConflictsInLine[L], BruteForceConflicts(sub, L)) << qPrintable(sub->GetCode()) << " line " << L;
      }
    }
  }
};

TEST_F(TConflictCountTest, HandMadeGridsMatchTheBruteForceCount) {
  const auto [a, b, c, d] = HandMadeGrid();
  TOptionSbSO* e = Opt("E");
  Nominate(3, {a, b, c});     // c needs line 3
  Nominate(2, {a, c});        // c anywhere but line 1
  Nominate(2, {b, c, e});     // e is a reserve: never blocks
  Nominate(3, {a, d, c});     // d must take line 3, so c needs line 2
  Nominate(2, {a, e});        // e not on the grid
  Nominate(3, {e, a, b});
  ExpectBruteForceCounts();
  TConflictSOScope engine;
  SearchType = 0;
  engine->ConflictsCountForOptnSbNo(c, 0);
  EXPECT_EQ(engine->NoConflictsInLine[1], 3);
  EXPECT_EQ(engine->NoConflictsInLine[2], 2);
  EXPECT_EQ(engine->NoConflictsInLine[3], 1);
  EXPECT_TRUE(engine->GetStdntLineConflict(1, 1));
  EXPECT_FALSE(engine->GetStdntLineConflict(3, 1));
}

TEST_F(TConflictCountTest, GeneratedGridMatchesTheBruteForceCount) {
  OptionsInstances::TShape shape;
  shape.linesPerSubGrid = {5};
  shape.options = 12;
  shape.students = 90;
  shape.units = 4;
  shape.preferences = 5;
  shape.maxClassSize = 12;
  OptionsInstances::Build(shape);
  ExpectBruteForceCounts();
}

// One engine counts again after the grid and a student's preferences change: nothing of an earlier
// count may stand in for the new one.
TEST_F(TConflictCountTest, CountsFollowTheGridAndThePreferencesBetweenCounts) {
  const auto [a, b, c, d] = HandMadeGrid();
  TStudentSO* first = Nominate(3, {a, b, c});
  Nominate(2, {a, c});
  Nominate(3, {a, d, c});
  Nominate(2, {b, d});
  TConflictSOScope engine;
  ExpectBruteForceCounts(*ConflictSO);
  for (TClassSO* lifted : RecordsAs<TClassSO>(ClassSOList))
    if (lifted->OptionSb() == a) ClassSOList->DeleteClass(lifted);  // A moves from line 1 to line 3
  PlaceSub(a, 3);
  ExpectBruteForceCounts(*ConflictSO);
  // The first student now takes D in place of B.
  for (TPreferenceSO* p : first->Preferences())
    if (p->fOptionSb == b) p->fOptionSb = d;
  ExpectBruteForceCounts(*ConflictSO);
}

// An engine that counts every option in the optimisation's mode while classes move, and move back, under
// one freezing of the nominations must find what a new engine finds at each step.
class TKeptCountsTest : public TConflictCountTest {
protected:
  // Moves the option's lesson-1 class on line from to line to.
  static void Move(const TOptionSbSO* sub, int from, int to) {
    for (TClassSO* c : RecordsAs<TClassSO>(ClassSOList))
      if (c->OptionSb() == sub && c->GetOptionGr()->GetLessonNo() == 1 && c->GetLine()->GetOrderNo() == from) {
        TOptionGrSO* group = c->GetOptionGr();
        const int size = c->GetClassSizeMax();
        ClassSOList->DeleteClass(c);
        ASSERT_TRUE(ClassSOList->AddClass(group, LineSOObj(to), size));
        return;
      }
    FAIL() << "no class on line " << from;
  }
  void ExpectKeptCountsAsNew(const OptionsInstances::TShape& shape, int steps) {
    OptionsInstances::Build(shape);
    TConflictSOScope engine;
    const TNominationsFrozenSO frozen(*ConflictSO);
    const int N = OptionSbSOList->Count(), lines = LineSOList->Count();
    const TOptionSbSO* last = nullptr;
    int from = 0, to = 0, moves = 0;
    for (int step = 0; step <= steps; ++step) {
      if (step % 3 == 2 && last) {
        Move(last, to, from);  // back where it was
        last = nullptr;
      } else if (step > 0) {
        // An option's class (its first or its last) to the next line from a moving start that it is not on.
        const TOptionSbSO* sub = OptionSbSOList->OptionSb((step * 5) % N);
        const QList<int> on = LinesOf(sub);
        to = 1 + (step * 3) % lines;
        for (int tries = 0; tries < lines && on.contains(to); ++tries) to = to % lines + 1;
        if (on.isEmpty() || on.contains(to)) continue;
        from = step % 2 ? on.last() : on.first();
        Move(sub, from, to);
        last = sub;
        ++moves;
      }
      TConflictSO fresh;
      for (int o = 1; o <= N; ++o) {
        SearchType = 2;
        const int kept = ConflictSO->FindNoConflictsInLineFromOptnSbNo(o, false);
        const int keptFigure = ConflictSO->NoConflictsOptnSbNo[o];
        const Array1DInteger keptLines = ConflictSO->fNoConflictsLinesCompare;
        SearchType = 2;
        EXPECT_EQ(fresh.FindNoConflictsInLineFromOptnSbNo(o, false), kept) << "step " << step << " option " << o;
        EXPECT_EQ(fresh.NoConflictsOptnSbNo[o], keptFigure) << "step " << step << " option " << o;
        EXPECT_EQ(fresh.fNoConflictsLinesCompare, keptLines) << "step " << step << " option " << o;
      }
    }
    EXPECT_GE(moves, steps / 2);
  }
};

// Grids of few lines and of more than 64 (which the student test takes on wider sets).
TEST_F(TKeptCountsTest, MatchANewEngineAfterEveryMove) {
  struct TCase { int lines, options, students, units, preferences, maxClassSize, steps; };
  for (const TCase& c : {TCase{5, 14, 150, 4, 6, 30, 18}, TCase{66, 80, 80, 6, 7, 3, 12}}) {
    SCOPED_TRACE(c.lines);
    FreeObjectsSO();  // a new file for each grid
    CreateObjectsSO();
    OptionsInstances::TShape shape;
    shape.linesPerSubGrid = {c.lines};
    shape.options = c.options;
    shape.students = c.students;
    shape.units = c.units;
    shape.preferences = c.preferences;
    shape.maxClassSize = c.maxClassSize;
    ExpectKeptCountsAsNew(shape, c.steps);
    EXPECT_EQ(TLineSOList::NoLines() >= 64, c.lines >= 64);
  }
}

TEST_F(TConflictCountTest, OptimisationModeLiftsEachClassAndComparesLines) {
  Lines(1, 3);
  TOptionSbSO* a = Opt("A");
  TOptionSbSO* b = Opt("B");
  TOptionSbSO* c = Opt("C");
  PlaceSub(a, 1);
  PlaceSub(b, 1);
  PlaceSub(c, 2);
  PlaceSub(Opt("X"), 3);  // nobody takes X
  Nominate(2, {a, b});
  Nominate(2, {a, b});
  Nominate(2, {b, c});
  TConflictSOScope engine;
  SearchType = 2;
  // B on line 1 clashes with A for two students; line 3 has none, line 2 clashes with C once.
  EXPECT_EQ(engine->FindNoConflictsInLineFromOptnSbNo(b->GetOrderNo(), false), 0);
  EXPECT_EQ(engine->NoConflictsOptnSbNo[b->GetOrderNo()], -2);
  EXPECT_EQ(engine->fNoConflictsLinesCompare[3], 0);
  EXPECT_EQ(engine->fNoConflictsLinesCompare[2], 1);
  // Already improved: answers 1 without looking at the lines.
  EXPECT_EQ(engine->FindNoConflictsInLineFromOptnSbNo(b->GetOrderNo(), true), 1);
  // C conflict-free where it stands and on line 3: two equally good lines.
  EXPECT_EQ(engine->FindNoConflictsInLineFromOptnSbNo(c->GetOrderNo(), false), 2);
  EXPECT_EQ(engine->NoConflictsOptnSbNo[c->GetOrderNo()], 0);
}

TEST_F(TConflictCountTest, ConflictsCountCountsOptionsOffTheGrid) {
  Lines(1, 2);
  TOptionSbSO* a = Opt("A");
  TOptionSbSO* b = Opt("B");
  TOptionSbSO* c = Opt("C");
  PlaceSub(b, 1);
  Nominate(2, {a, b});
  Nominate(2, {a, c});
  Nominate(3, {a, c, b});
  Nominate(1, {a, c});  // c is a reserve
  AllStudentsInConflictList();
  TConflictSOScope engine;
  EXPECT_EQ(engine->ConflictsCount(a), 2);  // b is on the grid; the reserve does not count
}

}  // namespace
