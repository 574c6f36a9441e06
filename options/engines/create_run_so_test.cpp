/*
 * Runs CreateAuto and CreateExam on small options files built in memory and checks the grid, the
 * messages and the global state they leave behind. Answers to the dialogs are queued before a run
 * starts, and a scripted progress object can cancel or fail the run at a chosen poll. The engine
 * object is gone once a run returns, so the fixture copies its fine-tuning counters out during the
 * redraw of the develop grid. Results are judged by recounting from the students and the placed
 * classes instead of relying on the engine's own figures.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/frame_hooks.h"
#include "core/messages.h"
#include "core/progress.h"
#include "options/engines/check_grid_so.h"
#include "options/engines/create_run_so.h"
#include "options/engines/engine_fixture_test.h"
#include "options/engines/engine_hooks_so.h"
#include "options/model/oc_so.h"
#include "options/model/reg_s.h"
#include "testing/options_instances.h"
#include "testing/scripted_responder.h"

namespace {

// One object serves as both the engine's progress and the general progress bar, so a single
// instance sees the polls and the state of the bar.
class TRunProgress : public TEngineProgressSO, public TProgress {
public:
  bool Responsecancel() override {
    // The poll is counted before it is compared, so a limit of N lets N polls pass and acts on the
    // next: cancelAfter 0 cancels at the first poll, throwAfter 2 throws at the third. A negative
    // limit switches that behaviour off.
    ++polls;
    if (throwAfter >= 0 && polls > throwAfter) throw std::runtime_error("injected");
    return cancelAfter >= 0 && polls > cancelAfter;
  }
  void ProcessMessages() override {}
  void SetCaption(const QString&) override {}
  // The flag stays true until Close, which lets a test see whether a run that was cut short still
  // closed its bar.
  void PBarSetUp(const QString& AHeading, const QString&, int ASteps) override {
    heading = AHeading;
    steps = ASteps;
    open = true;
  }
  void PBarPosUp() override {}
  void PBarPosition(int) override {}
  void Close() override { open = false; }
  int polls = 0, cancelAfter = -1, throwAfter = -1, steps = 0;
  bool open = false;
  QString heading;
};

// The using declarations make the protected helpers public: the set-up lambdas of the gate cases
// reach them through a TCreateRunTest reference, which protected access from a derived test would
// not allow.
class TCreateRunTest : public TEngineTest {
public:
  using TEngineTest::Lines;
  using TEngineTest::Nominate;
  using TEngineTest::Opt;

protected:
  void SetUp() override {
    TEngineTest::SetUp();
    SetStandardDisplay();
    // The copy has to be taken before the label hook is replaced, as TearDown puts this copy back.
    savedFrame = FrameHooks();
    FrameHooks().BranchLabelFromTaskSO = [](TTaskSO t) { return QStringLiteral("[T%1] Task").arg(int(t)); };
    EngineHooksSO().TaskChange = [this](TTaskSO t) { tasks << t; };
    // The redraw is the last moment a test can read the counters, because ConflictSO is null after
    // the run. Without an engine at that moment passes and moves keep their earlier values, -1 in
    // a new fixture.
    EngineHooksSO().RedrawDevelopGrid = [this] {
      ++redraws;
      if (ConflictSO) {
        passes = ConflictSO->FineTunePasses;
        moves = ConflictSO->FineTuneMoves;
      }
    };
    savedEngineProgress = InstallEngineProgressSO(&progress);
    InstallProgress(&progress);
    Responder().Reset();
  }
  // The hooks and progress pointers are global and refer to this fixture, so they must be detached
  // before it is destroyed. Members such as tasks, opts and redraws are not cleared here; a test
  // that calls TearDown and SetUp itself carries them over.
  void TearDown() override {
    InstallEngineProgressSO(savedEngineProgress);
    InstallProgress(nullptr);
    EngineHooksSO() = TEngineHooksSO();
    FrameHooks() = savedFrame;
    slNotesClear();
    StandardDisplay = true;
    MaxClassSizeAllowance = 0;
    TEngineTest::TearDown();
  }
  // Six single-line options on four lines: A and B never meet, nor C and D; E and F meet everything, so
  // a clash-free grid puts A with B and C with D.
  void SixOptions(int lines = 4) {
    Lines(1, lines);
    for (const char* code : {"A", "B", "C", "D", "E", "F"}) opts << Opt(code);
    // The picks repeat every four students: A C, B C, A D, B D, each with E and F. Over 30
    // students that gives A and B 15 each, C 16, D 14, and E and F 30 each.
    for (int s = 0; s < 30; ++s) Nominate(4, {opts[s % 2], opts[2 + (s / 2) % 2], opts[4], opts[5]});
  }
  // Students with two of their nominated options' classes on one line, or a nominated option missing.
  static int StudentsInConflict() {
    int n = 0;
    for (int s = 1; s <= StudentSOList->Count(); ++s) {
      const TStudentSO* st = StudentSOObj(s);
      QList<QList<int>> needed;
      // Only the first NoOptionsToBeAssigned preferences count, so reserves cannot cause a
      // conflict. An option with no class adds an empty list, which no line can match, and so puts
      // the student in conflict.
      for (int p = 0; p < st->NoOptionsToBeAssigned(); ++p) needed << LinesOf(st->ListPreferencesSO().Items(p)->fOptionSb);
      if (Matching(needed, 0) < needed.size()) ++n;
    }
    return n;
  }
  // Every nominating student's options stand on lines of their own.
  static bool ClashFree() {
    for (int s = 1; s <= StudentSOList->Count(); ++s) {
      const TStudentSO* st = StudentSOObj(s);
      QList<int> used;
      // This is stricter than StudentsInConflict: every preference and every line of each option
      // is looked at, with no choice between lines. An option without a class adds no line and
      // does not fail the check.
      for (int p = 0; p < st->ListPreferencesSO().Count(); ++p)
        for (int L : LinesOf(st->ListPreferencesSO().Items(p)->fOptionSb)) {
          if (used.contains(L)) return false;
          used << L;
        }
    }
    return true;
  }
  // Deleting from the front until the list is empty avoids stepping an index through a shrinking
  // list. The counts are reset just for the options in opts, so an option a test makes without
  // adding it there is not covered.
  void ClearGrid() {
    while (ClassSOList->Count() > 0) ClassSOList->DeleteClass(ClassSOList->Class(0));
    for (TOptionSbSO* sub : opts) sub->ResetGridCounts();
  }

  TFrameHooks savedFrame;
  TEngineProgressSO* savedEngineProgress = nullptr;
  TRunProgress progress;
  QList<TOptionSbSO*> opts;
  QList<TTaskSO> tasks;
  int redraws = 0, passes = -1, moves = -1;
};

TEST_F(TCreateRunTest, AutoCreateFindsTheClashFreeGridAndRepeatsIt) {
  SixOptions();
  Responder().Answer(mrOk);  // the final report
  CreateAuto(1);
  for (const TOptionSbSO* sub : opts) EXPECT_EQ(LinesOf(sub).size(), 1) << sub->GetCode().toStdString();
  EXPECT_EQ(StudentsInConflict(), 0);
  EXPECT_EQ(Responder().LastText(), "Grid creation is complete.");
  EXPECT_EQ(CreateMethod, NilCreate);
  EXPECT_EQ(ConflictSO, nullptr);
  EXPECT_EQ(redraws, 1);
  EXPECT_FALSE(progress.open);
  // Reading at least one pass shows that fine tuning ran; the upper limits keep it from going on
  // without end.
  EXPECT_GE(passes, 1);
  EXPECT_LE(passes, 13);
  EXPECT_LE(moves, 12);
  EXPECT_EQ(progress.steps, 7);  // 6 lessons x 1.1 = 6.6

  {
    // On that grid the trial assignment gives every nomination a place in its first pass (E and F take 25 of
    // their 30 students, their classes' size) and makes no move.
    TConflictSOScope engine;
    // The run's own engine no longer exists, so the scope supplies a new one, and its run state is
    // prepared before the trial assignment uses it.
    engine->PrepareRunState();
    engine->optimiseAssign();
    EXPECT_EQ(engine->FineTunePasses, 1);
    EXPECT_EQ(engine->FineTuneMoves, 0);
    // A, B, C and D have 15, 15, 16 and 14 nominations, 60 together, and E and F fill 25 places
    // each, which makes 110.
    EXPECT_EQ(engine->FineTuneSatisfied, 4 * 15 + 2 * 25);
  }

  // The lines of each option are sorted in Placement, so the comparison with the second run is
  // about which lines were chosen and not the order in which classes were added.
  const QList<QList<int>> first = Placement();
  ClearGrid();
  Responder().Answer(mrOk);
  CreateAuto(1);
  EXPECT_EQ(Placement(), first);
}

TEST_F(TCreateRunTest, FinalReportCountsAgreeWithTheFinishedGrid) {
  // Three options every student takes on two lines (a clash nobody can avoid), one excluded from Auto
  // Create and one nobody nominates.
  Lines(1, 2);
  TOptionSbSO* a = Opt("A");
  TOptionSbSO* b = Opt("B");
  TOptionSbSO* c = Opt("C");
  TOptionSbSO* off = Opt("X");
  Opt("U");
  off->SetAutoCreate(false);
  // Two rounds make six students. Each pair out of A, B and C is taken by two of them, so on two
  // lines some pair must share a line.
  for (int s = 0; s < 2; ++s) {
    Nominate(2, {a, b, off});
    Nominate(2, {b, c, off});
    Nominate(2, {a, c, off});
  }
  Responder().Answer(mrOk);
  CreateAuto(1);
  int x = 0, u = 0, m = 0;
  for (int o = 1; o <= OptionSbSOList->Count(); ++o) {
    TOptionSbSO* sub = OptionSbObj(o);
    // Missing classes are counted just for nominated options, so U adds nothing to m although it
    // is not on the grid.
    if (sub->NoNominations(true, true) > 0) m += std::max(0, sub->GetNoLessons() - int(LinesOf(sub).size()));
    if (LinesOf(sub).size() >= sub->GetNoLines()) continue;
    // The Auto Create setting is tested first, so an option that is both excluded and not
    // nominated would count once, under x. Here X gives x = 1 and U gives u = 1, and the message
    // opens with their sum, 2.
    if (!sub->GetAutoCreate()) ++x;
    else if (sub->NoNominations(true, true) == 0) ++u;
  }
  EXPECT_EQ(x, 1);
  EXPECT_EQ(u, 1);
  EXPECT_GT(StudentsInConflict(), 0);
  EXPECT_EQ(m, 1);  // the excluded option's class
  EXPECT_EQ(Responder().LastText(),
            QStringLiteral("There are %1 option(s) that have not been placed on the grid for the number of lines entered "
                           "in [T%2] Task:\r\r%3 option(s) were not nominated by any students.\r%4 option(s) have No in "
                           "the Auto Create column in [T%2] Task.\r\rThere are %5 classes that still need to be placed.")
                .arg(u + x)
                .arg(int(SITallies))
                .arg(u)
                .arg(x)
                .arg(m));
}

TEST_F(TCreateRunTest, CreateExamGivesEveryStudentLinesOfTheirOwn) {
  SixOptions(6);
  // Answers are used in the order they are queued, so the reply to the question about more lines
  // must come before the one for the report.
  Responder().Answer(mrYes);  // more lines may be needed
  Responder().Answer(mrOk);   // the final report
  CreateExam();
  EXPECT_TRUE(ClashFree());
  for (const TOptionSbSO* sub : opts) EXPECT_EQ(LinesOf(sub).size(), 1);
  // Zero differs from the initial -1: the engine was there at the redraw and had made no pass.
  EXPECT_EQ(passes, 0);  // no fine tuning
  EXPECT_EQ(SameClassSOList->Count(), 0);
  EXPECT_EQ(Responder().PendingAnswers(), 0);
  EXPECT_EQ(Responder().Requests().size(), 2);  // never the stop question nor an allowance
  EXPECT_EQ(MaxClassSizeAllowance, 0);
}

TEST_F(TCreateRunTest, CreateExamOnTooFewLinesNamesTheOptionForANewLine) {
  // No three lines can keep these five students clash-free.
  Lines(1, 3);
  for (const char* code : {"A", "B", "C", "D", "E", "F"}) opts << Opt(code);
  for (const QList<int>& picks : QList<QList<int>>{{0, 2, 4}, {1, 3, 4}, {0, 3, 5}, {2, 3, 5}, {0, 3, 4}})
    Nominate(3, {opts[picks[0]], opts[picks[1]], opts[picks[2]]});
  Responder().Answer(mrYes);
  Responder().Answer(mrOk);  // the new-line message
  CreateExam();
  bool named = false;
  // Other messages may come before or after this one, so all the texts are searched instead of
  // just the last.
  for (const QString& text : Responder().Texts()) named = named || text.startsWith("This option needs to be placed in a new line:- ");
  EXPECT_TRUE(named) << Responder().Texts().join("|").toStdString();
  EXPECT_TRUE(ClashFree());
}

TEST_F(TCreateRunTest, GatesReportInTheirOwnWordsAndPlaceNothing) {
  struct TCase {
    const char* name;
    std::function<void(TCreateRunTest&)> setUp;
    QString text;
  };
  const QList<TCase> cases = {
      {"no proposed lines",
       [](TCreateRunTest& t) {
         t.Lines(1, 2);
         t.Opt("A", 2);
         // Entry 2 is the number of proposed lines, the value Proposed() reads. It is zeroed after
         // Lines, so the line records exist while no line is proposed.
         MiscSO->SetIntegerValues(2, 0);
       },
       "The number of proposed grid lines must be > 0 (use Information|Parameters item)."},
      {"more units than lines",
       [](TCreateRunTest& t) {
         t.Lines(1, 2);
         // Three units on two proposed lines: the student cannot be given them all, whatever the
         // placement.
         t.Nominate(3, {t.Opt("A"), t.Opt("B"), t.Opt("C")});
       },
       "1 student(s) have more units to assign than the maximum possible given the proposed number of lines and option "
       "units."},
      {"sub-grid limits",
       [](TCreateRunTest& t) {
         t.Lines(2, 8);
         TOptionSbSO* a = t.Opt("A", 4);
         a->SetMinTimesOn(1, 3);
         a->SetMaxTimesOn(1, 4);
         a->SetMinTimesOn(2, 0);
         a->SetMaxTimesOn(2, 2);
         t.Nominate(1, {a});
       },
       "There are minimum/maximum values entered for options that need to be changed as the potential number of "
       "classes specified for the subgrids is more/less than the total number of classes.  See the values highlighted "
       "in red font  on the [T" +
           QString::number(int(SIOCSubGridConstraints)) +
           "] Task display. You will have to address these issues before creating the grid."},
      {"contradiction",
       [](TCreateRunTest& t) {
         t.Lines(1, 4);
         TOptionSbSO* a = t.Opt("A", 3);
         // The option has three lines but is joined to four.
         a->SetListLineJoins({1, 2, 3, 4});
         t.Nominate(1, {a});
       },
       "On the [T" + QString::number(int(SPCheckInformation)) +
           "] Task display there is at least one item under the CONTRADICTIONS WITH OPTION CONSTRAINTS listing. You "
           "cannot go ahead with Auto Create."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a new file. The first TearDown ends the set-up made by the test
    // framework, and the framework's own TearDown ends the last SetUp, so the calls stay paired.
    TearDown();
    SetUp();
    c.setUp(*this);
    Responder().Answer(mrCancel);  // the go-to button where there is one
    CreateAuto(1);
    ASSERT_FALSE(Responder().Requests().isEmpty());
    EXPECT_EQ(Responder().Requests().first().text.toStdString(), c.text.toStdString());
    EXPECT_EQ(ClassSOList->Count(), 0);
    EXPECT_EQ(CreateMethod, NilCreate);
  }
  // tasks is carried across the cases, so this one list shows that the first two changed no task
  // and the last two changed one each, in case order.
  EXPECT_EQ(tasks, QList<TTaskSO>({SIOCSubGridConstraints, SPCheckInformation}));
}

TEST_F(TCreateRunTest, ADisplayAboveFourteenEndsTheRunAtOnce) {
  SixOptions();
  RegS->fGridDevelopDisplay = 15;
  // The flag is computed from the setting and does not follow it, so it must be recomputed after
  // the display changes. 15 is the first value above the limit of 14.
  SetStandardDisplay();
  CreateAuto(1);
  EXPECT_TRUE(Responder().Requests().isEmpty());
  EXPECT_EQ(ClassSOList->Count(), 0);
  EXPECT_EQ(redraws, 1);
}

TEST_F(TCreateRunTest, CancelKeepsThePlacedClassesAndSkipsFineTuning) {
  SixOptions();
  progress.cancelAfter = 0;  // the first pass's poll
  Responder().Answer(mrOk);
  CreateAuto(1);
  // One class had been placed by the time of the first poll and it stays, which leaves 5 of the 6
  // to be reported.
  EXPECT_EQ(ClassSOList->Count(), 1);
  EXPECT_EQ(passes, 0);
  EXPECT_EQ(Responder().Requests().size(), 1);  // the final report still comes
  EXPECT_EQ(Responder().LastText(), "There are 5 classes that still need to be placed.");

  // With an option nobody nominates the message speaks of the options (the five left unplaced with it), and
  // still of the classes left.
  ClearGrid();
  Opt("U");
  progress.polls = 0;
  Responder().Reset();
  Responder().Answer(mrOk);
  CreateAuto(1);
  EXPECT_EQ(ClassSOList->Count(), 1);
  EXPECT_TRUE(Responder().LastText().startsWith("There are 6 option(s) that have not been placed"))
      << Responder().LastText().toStdString();
  EXPECT_TRUE(Responder().LastText().endsWith(".\r\rThere are 5 classes that still need to be placed."))
      << Responder().LastText().toStdString();
}

TEST_F(TCreateRunTest, AFailureInsideTheRunStillCleansUp) {
  SixOptions();
  // The third poll throws, with the run under way and the bar open. The exception must still reach
  // the caller, after the clean-up checked below.
  progress.throwAfter = 2;
  EXPECT_THROW(CreateAuto(1), std::runtime_error);
  EXPECT_EQ(CreateMethod, NilCreate);
  EXPECT_EQ(ConflictSO, nullptr);
  EXPECT_FALSE(progress.open);
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(GetLineNo, 0);
}

TEST_F(TCreateRunTest, FineTuningStaysWithinItsPassesOnAGeneratedSchool) {
  OptionsInstances::TShape shape;
  shape.options = 12;
  shape.students = 150;
  shape.units = 4;
  shape.preferences = 5;
  shape.linesPerSubGrid = {5};
  // No classes are placed beforehand, so Auto Create starts from an empty grid. Each student lists
  // five options and takes four, which leaves fine tuning a reserve to work with.
  shape.placeClasses = false;
  OptionsInstances::Build(shape);
  Responder().AnswerWith([](const TModalRequest&) { return TModalReply{mrOk, false, {}}; });
  CreateAuto(1);
  EXPECT_GE(passes, 1);
  EXPECT_LE(passes, 13);
  EXPECT_LE(moves, 12);
  // The moves may not outnumber the passes, a tighter limit than 12 when fine tuning ends early.
  EXPECT_LE(moves, passes);
}

// Small grids of two sub-grids: an exclusive join of A and B and a corresponding-lines option E on both
// sub-grids, whichever comes first in the option list, with single-line options beside them. Auto Create from
// an empty grid meets the join and places every option whole.
TEST_F(TCreateRunTest, AutoCreateMeetsAnExclusiveJoinBesideCorrespondingLines) {
  // eLines is the number of lines E takes on each of the two sub-grids, while joinLines is the
  // number A and B each take and also the size of the join. lineRecords decides whether the line
  // records exist before the run.
  struct TCase {
    const char* name;
    int linesPerSubGrid, eLines, joinLines, singles;
    bool joinFirst, lineRecords;
  };
  const QList<TCase> cases = {
      {"E first, two lines each, the join on two", 3, 2, 2, 0, false, true},
      {"join first, one line each, the join on two", 2, 1, 2, 0, true, false},
      {"E first, one line each, two singles", 2, 1, 2, 2, false, false},
      {"join first, one line each, two singles", 2, 1, 2, 2, true, true},
      {"join first, two lines each, one single", 3, 2, 2, 1, true, true},
      {"E first, two lines each, the join on one, one single", 3, 2, 1, 1, false, true},
      {"join first, two lines each, the join on one, one single, lines made as needed", 3, 2, 1, 1, true, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    if (c.lineRecords) Lines(2, 2 * c.linesPerSubGrid);
    else Grid(2, 2 * c.linesPerSubGrid);
    QList<TOptionSbSO*> join, singles, english;
    // Options enter the list in the order they are made, so building each group in its own lambda
    // lets joinFirst decide which comes first.
    const auto makeJoin = [&] {
      for (const char* code : {"A", "B"}) join << Opt(code, c.joinLines);
    };
    const auto makeEnglish = [&] {
      TOptionRwSO* row = Option("English", "E", 1, 2);
      row->SetCorrespondingLines(true);
      for (int s = 1; s <= 2; ++s) {
        TOptionSbSO* e = Sub(row, s);
        e->SetNoLines(c.eLines);
        e->SetNoLessons(c.eLines);
        english << e;
      }
    };
    if (c.joinFirst) {
      makeJoin();
      makeEnglish();
    } else {
      makeEnglish();
      makeJoin();
    }
    for (int k = 0; k < c.singles; ++k) singles << Opt(QString("X%1").arg(k));
    OCExclusiveJoinList->Add(new TOC(1, c.joinLines, 1, QString(), QString(), ocExclusiveJoin));
    for (TOptionSbSO* o : join) OCExclusiveJoinList->Group(0)->ListOptionSbs().Add(o);
    for (int s = 0; s < 12; ++s) {
      // Students alternate between A and B, six each, and all take both halves of E, so no student
      // needs both options of the join. With two singles the same alternation pairs A with X0 and
      // B with X1.
      QList<TOptionSbSO*> prefs{join[s % 2], english[0], english[1]};
      if (!singles.isEmpty()) prefs << singles[s % singles.size()];
      Nominate(int(prefs.size()), prefs);
    }
    Responder().AnswerWith([](const TModalRequest&) { return TModalReply{mrOk, false, {}}; });
    CreateAuto(1);
    Responder().Reset();
    QStringList joins;
    CheckOCExclJoins(&joins);
    EXPECT_TRUE(std::any_of(joins.begin(), joins.end(), [](const QString& l) { return l.trimmed() == "Nil"; }))
        << joins.join(" | ").toStdString();
    // Every option must be on its full number of lines, so a join met by leaving a class out would
    // still fail here.
    for (int o = 1; o <= OptionSbSOList->Count(); ++o)
      EXPECT_EQ(LinesOf(OptionSbObj(o)).size(), OptionSbObj(o)->GetNoLines()) << OptionSbObj(o)->GetCode().toStdString();
    EXPECT_FALSE(TestSPGridCheckUnit(true)) << SPGridCheckLines().join(" | ").toStdString();
  }
}

}  // namespace
