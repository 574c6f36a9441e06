#include <gtest/gtest.h>

#include "options/engines/conflict_so.h"
#include "core/messages.h"
#include "options/engines/engine_fixture_test.h"
#include "options/engines/optimise_so.h"
#include "testing/options_instances.h"

namespace {

class TRecordingProgress : public TEngineProgressSO {
public:
  bool Responsecancel() override { return cancelAfter >= 0 && ++polls > cancelAfter; }
  void ProcessMessages() override { ++pumps; }
  void SetCaption(const QString& ACaption) override { captions << ACaption; }
  int cancelAfter = -1;
  int polls = 0;
  int pumps = 0;
  QStringList captions;
};

class TOptimiseTest : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    InstallEngineProgressSO(&progress);
  }
  void TearDown() override {
    InstallEngineProgressSO(nullptr);
    CreateMethod = NilCreate;
    TEngineTest::TearDown();
  }
  // A and B share two students on line 1; line 3 holds X, which nobody takes.
  void ClashOnLineOne() {
    Lines(1, 3);
    a = Opt("A");
    b = Opt("B");
    c = Opt("C");
    x = Opt("X");
    PlaceSub(a, 1);
    PlaceSub(b, 1);
    PlaceSub(c, 2);
    PlaceSub(x, 3);
    Nominate(2, {a, b});
    Nominate(2, {a, b});
    Nominate(2, {b, c});
  }
  TRecordingProgress progress;
  TOptionSbSO *a = nullptr, *b = nullptr, *c = nullptr, *x = nullptr;
};

TEST_F(TOptimiseTest, ImprovableOptionMovesToItsBetterLine) {
  ClashOnLineOne();
  CreateMethod = AutomaticCreate;
  TConflictSOScope engine;
  engine->PrepareRunState();
  EXPECT_TRUE(engine->OptimiseConflicts(b->GetOrderNo()));
  EXPECT_EQ(LinesOf(a), QList<int>{3});  // the lower-numbered of the two tied options moves
  EXPECT_EQ(LinesOf(b), QList<int>{1});
  EXPECT_EQ(ClassSOList->Count(), 4);
  for (int o = 0; o <= 4; ++o) EXPECT_EQ(engine->OldConflictNumbers[o], 0) << o;
  EXPECT_EQ(progress.captions.first().left(17), "Optimising  ...  ");
  EXPECT_EQ(progress.captions.last(), "Creating Grid  ");
  EXPECT_GE(progress.pumps, 1);
  // Counted afresh, nobody is left in conflict where the options stand.
  SearchType = 0;
  for (TOptionSbSO* sub : {a, b, c}) {
    engine->ConflictsCountForOptnSbNo(sub, 0);
    for (int L : LinesOf(sub)) EXPECT_EQ(BruteForceConflicts(sub, L), 0);
  }
}

TEST_F(TOptimiseTest, NothingToImproveEndsAfterOnePass) {
  ClashOnLineOne();
  ClassSOList->DeleteClass(ClassSOObjectFromOptionSbAndLine(a, Line(1)));
  PlaceSub(a, 3);
  const QList<QList<int>> before = Placement();
  CreateMethod = AutomaticCreate;
  TConflictSOScope engine;
  engine->PrepareRunState();
  EXPECT_TRUE(engine->OptimiseConflicts(a->GetOrderNo()));
  EXPECT_EQ(Placement(), before);
  EXPECT_EQ(engine->OptimiseStop, TConflictSO::TOptimiseStopSO::NothingToDo);
}

TEST_F(TOptimiseTest, CancelStopsBeforeAnyMove) {
  ClashOnLineOne();
  const QList<QList<int>> before = Placement();
  progress.cancelAfter = 0;
  CreateMethod = AutomaticCreate;
  TConflictSOScope engine;
  engine->PrepareRunState();
  engine->OptimiseConflicts(b->GetOrderNo());
  EXPECT_EQ(Placement(), before);
  EXPECT_EQ(progress.captions.last(), "Creating Grid  ");
  EXPECT_EQ(engine->OptimiseStop, TConflictSO::TOptimiseStopSO::Cancelled);
}

TEST_F(TOptimiseTest, NoUsableLineSkipsTheOptimisation) {
  Lines(1, 2);
  a = Opt("A");
  b = Opt("B");
  PlaceSub(a, 1);
  PlaceSub(b, 2);
  a->SetListLineRestrictions({2});
  Nominate(2, {a, b});
  CreateMethod = AutomaticCreate;
  TConflictSOScope engine;
  engine->PrepareRunState();
  engine->OldConflictNumbers[1] = -3;
  // A stands on line 1 (code 101) and is restricted on line 2 (code 5): nothing may move it.
  EXPECT_FALSE(engine->OptimiseConflicts(a->GetOrderNo()));
  EXPECT_EQ(progress.captions.last(), "Creating Grid  ");
  EXPECT_EQ(engine->OldConflictNumbers[1], 0);
  EXPECT_EQ(engine->OptimiseStop, TConflictSO::TOptimiseStopSO::NotRun);
}

// A small generated grid built by the engine's own choices, placement after placement: the figures
// reused between evaluations give the same grid as a full recount, and the final conflict counts
// equal the independent count.
TEST_F(TOptimiseTest, GeneratedRunCachedFiguresMatchTheRecount) {
  const auto run = [&](bool literal) {
    FreeObjectsSO();
    CreateObjectsSO();
    OptionsInstances::TShape shape;
    shape.linesPerSubGrid = {4};
    shape.options = 10;
    shape.students = 70;
    shape.units = 3;
    shape.preferences = 4;
    shape.placeClasses = false;
    OptionsInstances::Build(shape);
    QList<QList<QList<int>>> steps;
    TConflictSOScope engine;
    CreateMethod = AutomaticCreate;
    engine->usesAuto = true;
    engine->OptimiseLiteral = literal;
    engine->PrepareRunState();
    for (int i = 0; i < 10; ++i) {
      if (!engine->FindTightestOptnSbNoAndLnNo(2)) break;
      if (!engine->AddClassOntoGrid(engine->OptnSbNoTightest, engine->LineNoTightest)) break;
      engine->OptimiseConflicts(engine->OptnSbNoTightest);
      steps << Placement();
    }
    return steps;
  };
  const QList<QList<QList<int>>> literal = run(true);
  const QList<QList<QList<int>>> cached = run(false);
  ASSERT_GE(literal.size(), 4);
  EXPECT_EQ(cached, literal);
  // Every option holds at most the lines it needs, each once.
  for (int o = 1; o <= OptionSbSOList->Count(); ++o) {
    const QList<int> lines = LinesOf(OptionSbObj(o));
    EXPECT_LE(lines.size(), OptionSbObj(o)->GetNoLines());
    EXPECT_EQ(QSet<int>(lines.begin(), lines.end()).size(), lines.size());
  }
  TConflictSOScope engine;
  SearchType = 0;
  for (int o = 1; o <= OptionSbSOList->Count(); ++o) {
    TOptionSbSO* sub = OptionSbObj(o);
    engine->ConflictsCountForOptnSbNo(sub, 0);
    for (int L = 1; L <= LineSOList->Count(); ++L)
      if (!LinesOf(sub).contains(L))
        EXPECT_EQ(engine->NoConflictsInLine[L], BruteForceConflicts(sub, L)) << o << " line " << L;
  }
}

}  // namespace

namespace {

// Whole creation rounds over generated grids of one and two sub-grids, with joins, an exclusive join and
// a resource group: every search, placement and optimisation ends, and no option ends up on more lines
// than it needs.
TEST_F(TOptimiseTest, CreationRoundsEndOnGeneratedGrids) {
  struct TCase { int subGrids; QList<int> lines; int options; int students; bool constraints; };
  const QList<TCase> cases = {{1, {5}, 12, 60, false}, {2, {3, 3}, 10, 50, false}, {1, {4}, 9, 40, true}};
  for (const TCase& t : cases) {
    FreeObjectsSO();
    CreateObjectsSO();
    OptionsInstances::TShape shape;
    shape.subGrids = t.subGrids;
    shape.linesPerSubGrid = t.lines;
    shape.options = t.options;
    shape.students = t.students;
    shape.units = 3;
    shape.preferences = 4;
    shape.placeClasses = false;
    shape.onEverySubGridEveryThird = t.subGrids > 1;
    OptionsInstances::Build(shape);
    if (t.constraints) {
      const auto group = [](TOCList* list, TOCType kind, int x, const QList<int>& options) {
        const int n = list->Count() + 1;
        list->Add(new TOC(n, x, n, QString(), QString(), kind));
        for (int i : options) list->Group(n - 1)->ListOptionSbs().Add(OptionSbSOList->OptionSb(i - 1));
      };
      group(OCJoinList, ocJoin, 1, {2, 3});
      group(OCExclusiveJoinList, ocExclusiveJoin, 1, {4, 5});
      group(OCResourceList, ocResources, 1, {6, 7});
    }
    TConflictSOScope engine;
    CreateMethod = AutomaticCreate;
    engine->usesAuto = true;
    engine->PrepareRunState();
    int rounds = 0;
    for (; rounds < 3 * t.options; ++rounds) {
      if (!engine->FindTightestOptnSbNoAndLnNo(2)) break;
      if (!engine->AddClassOntoGrid(engine->OptnSbNoTightest, engine->LineNoTightest)) break;
      engine->OptimiseConflicts(engine->OptnSbNoTightest);
    }
    EXPECT_GT(ClassSOList->Count(), 0) << t.subGrids;
    for (int o = 1; o <= OptionSbSOList->Count(); ++o)
      EXPECT_LE(LinesOf(OptionSbObj(o)).size(), OptionSbObj(o)->GetNoLines()) << o;
  }
}

}  // namespace

namespace {

TEST_F(TOptimiseTest, RevertRestoresTheAcceptedPlacement) {
  ClashOnLineOne();
  CreateMethod = AutomaticCreate;
  TConflictSOScope engine;
  engine->PrepareRunState();
  TOptimiseSO run(*ConflictSO);
  run.Begin(b->GetOrderNo());
  run.StartAccepted();
  run.Evaluate();
  run.BackUpConfs();
  const QList<QList<int>> accepted = Placement();
  const int figure1 = run.Figure1(a->GetOrderNo()), figure2 = run.Figure2(a->GetOrderNo());
  ASSERT_TRUE(engine->DeleteClassFromGrid(a->GetOrderNo(), 1, 1));  // line 1 keeps B
  ASSERT_NE(engine->AddClassOntoGrid(a->GetOrderNo(), 3), nullptr);
  ASSERT_TRUE(engine->DeleteClassFromGrid(x->GetOrderNo(), 1, 3));  // line 3 keeps A
  ASSERT_NE(engine->AddClassOntoGrid(x->GetOrderNo(), 2), nullptr);
  engine->SetPossibleValuesForAllOptnSb();
  run.Evaluate();
  ASSERT_NE(Placement(), accepted);
  run.Revert();
  EXPECT_EQ(Placement(), accepted);
  EXPECT_EQ(ClassSOList->Count(), 4);
  EXPECT_EQ(run.Figure1(a->GetOrderNo()), figure1);
  EXPECT_EQ(run.Figure2(a->GetOrderNo()), figure2);
}

// An option lifted off the grid whose every line is now restricted: putting it back ends with the
// class off the grid and a note.
TEST_F(TOptimiseTest, PutInOptionEndsWhenNoLineTakesTheClass) {
  ClashOnLineOne();
  CreateMethod = AutomaticCreate;
  TConflictSOScope engine;
  engine->PrepareRunState();
  TOptimiseSO run(*ConflictSO);
  run.Begin(a->GetOrderNo());
  run.StartAccepted();
  ASSERT_TRUE(engine->DeleteClassFromGrid(a->GetOrderNo(), 1, 1));
  a->SetListLineRestrictions({1, 2, 3});
  slNotesClear();
  run.PutInOption(a->GetOrderNo(), true);
  EXPECT_TRUE(LinesOf(a).isEmpty());
  ASSERT_NE(slNotes, nullptr);
  EXPECT_TRUE(slNotes->join("\n").contains(a->NameListFormat() + " could not be put back on the grid."));
  slNotesClear();
}

// The real loop on scripted figures: each evaluation takes the next figures 1 of the script (figure 2
// is 1, every option takes part), and every move leaves work to do until the script runs out.
class TScriptedOptimise : public TOptimiseSO {
public:
  TScriptedOptimise(TConflictSO& AEngine, QList<QList<int>> AScript) : TOptimiseSO(AEngine), script(std::move(AScript)) {}
  void Evaluate() override {
    TOptimiseSO::Evaluate();
    const QList<int>& figures = script.at(std::min<qsizetype>(evaluations, script.size() - 1));
    ++evaluations;
    for (int o = 1; o <= N; ++o) {
      At(ConflictNumbers, o) = o <= figures.size() ? figures.at(o - 1) : 0;
      At(ConflictTimes, o) = 1;
      At(ConflictInclude, o) = true;
    }
  }
  int evaluations = 0;

protected:
  void ChooseAndMove() override { priorityNo = evaluations < script.size() ? 1 : 6; }

private:
  QList<QList<int>> script;
};

TEST_F(TOptimiseTest, ThreeRevertsInARowEndTheLoop) {
  const QList<int> S = {1, 0, 0, 0};   // accepted: option 1 grew to 1
  const QList<int> W = {2, 0, 0, 0};   // worse than S: reverted
  const QList<int> Z = {1, -1, 0, 0};  // an improvable option: neither accepted nor reverted
  using Stop = TConflictSO::TOptimiseStopSO;
  const struct {
    QList<QList<int>> script;
    int evaluations;
    Stop stop;
    int reverts;
  } cases[] = {
      {{S, W, W, W, S}, 4, Stop::ThreeReverts, 3},
      {{S, W, W, S, W, W}, 6, Stop::NothingToDo, 2},  // an acceptance starts the count again
      {{S, W, W, S, W, W, W, S}, 7, Stop::ThreeReverts, 3},
      {{S, W, W, Z, W, S}, 5, Stop::ThreeReverts, 3},  // an evaluation with nothing to accept breaks no run
      {{S, S, S}, 3, Stop::NothingToDo, 0},
  };
  ClashOnLineOne();
  CreateMethod = AutomaticCreate;
  for (const auto& c : cases) {
    TConflictSOScope engine;
    engine->PrepareRunState();
    const QList<QList<int>> before = Placement();
    TScriptedOptimise run(*ConflictSO, c.script);
    EXPECT_FALSE(run.Run(b->GetOrderNo()));
    EXPECT_EQ(run.evaluations, c.evaluations) << c.evaluations;
    EXPECT_EQ(engine->OptimiseStop, c.stop) << c.evaluations;
    EXPECT_EQ(engine->OptimiseReverts, c.reverts) << c.evaluations;
    EXPECT_EQ(engine->OldConflictNumbers[1], 1) << c.evaluations;  // the accepted figures, not the reverted ones
    EXPECT_EQ(Placement(), before);
  }
}

}  // namespace
