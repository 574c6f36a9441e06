#include "options/engines/auto_assign_so.h"

#include <gtest/gtest.h>

#include "core/progress.h"
#include "options/engines/engine_fixture_test.h"
#include "options/engines/check_grid_so.h"
#include "options/model/reg_s.h"
#include "testing/options_instances.h"
#include "testing/scripted_responder.h"

namespace {

class TAutoAssignTest : public TEngineTest {
protected:
  void TearDown() override {
    AutoAssignInjectFailure = false;
    AutoAssignLiteralAmend = false;
    ninePointOneSO = false;
    TEngineTest::TearDown();
  }
  static TClassSO* Class(TOptionSbSO* sub, int line, int max, int lesson = 1) {
    TClassSO* c = PlaceSub(sub, line, lesson);
    c->SetClassSizeMax(max);
    return c;
  }
  static void Sorted() {
    ClassSOList->SortUpdate();
    for (int l = 1; l <= LineSOList->Count(); ++l) LineSOObj(l)->DiscardListClasses();
  }
  // 3 lines: A and C on line 1, A and B on line 2, B and C on line 3, classes of at most 5; n students
  // taking A, B and C.
  void Triangle(int n) {
    Lines(1, 3);
    TOptionSbSO* a = Opt("A", 2);
    TOptionSbSO* b = Opt("B", 2);
    TOptionSbSO* c = Opt("C", 2);
    Class(a, 1, 5);
    Class(c, 1, 5);
    Class(a, 2, 5);
    Class(b, 2, 5);
    Class(b, 3, 5);
    Class(c, 3, 5);
    Sorted();
    for (int i = 0; i < n; ++i) Nominate(3, {a, b, c});
  }
  struct TOutcome {
    QStringList classes;  // per student, the codes of its preferences' classes
    QString text;
    bool operator==(const TOutcome&) const = default;
  };
  static TOutcome Outcome(const QString& text) {
    TOutcome o{{}, text};
    for (int s = 1; s <= StudentSOList->Count(); ++s) {
      QStringList held;
      for (const TPreferenceSO* p : StudentSOObj(s)->ListPreferencesSO().ItemList())
        held << (p->fClassSO ? p->fClassSO->NameListFormat() : QStringLiteral("-"));
      o.classes << held.join(',');
    }
    return o;
  }
  // Runs the assignment, answering its report; the report's text and the write-back.
  static TOutcome Run(bool literal) {
    AutoAssignLiteralAmend = literal;
    Responder().Answer(mrOk);
    EXPECT_TRUE(autoAssignToStudents(false, false));
    return Outcome(Responder().LastText());
  }
  // No class above its maximum, no student with two classes on one line, and the report's figures equal to
  // a recount over the write-back (every student here needs all its preferences of one unit).
  static void ExpectSound(const TOutcome& o) {
    for (int c = 0; c < ClassSOList->Count(); ++c) {
      TClassSO* k = ClassSOList->Class(c);
      k->SetClassSizeActual(-1);
      EXPECT_LE(k->GetClassSizeActual(), k->GetClassSizeMax()) << k->NameListFormat().toStdString();
    }
    int assigned = 0, missed = 0, short_ = 0;
    for (int s = 1; s <= StudentSOList->Count(); ++s) {
      QSet<const TLineSO*> lines;
      int held = 0;
      for (const TPreferenceSO* p : StudentSOObj(s)->ListPreferencesSO().ItemList())
        if (p->fClassSO) {
          EXPECT_FALSE(lines.contains(p->fClassSO->GetLine())) << s;
          lines.insert(p->fClassSO->GetLine());
          ++held;
        }
      assigned += held;
      missed += StudentSOObj(s)->ListPreferencesSO().Count() - held;
      short_ += held < StudentSOObj(s)->ListPreferencesSO().Count() ? 1 : 0;
    }
    EXPECT_EQ(o.text, QStringLiteral("Preferences Assigned = %1 (includes 0 reserve preferences involving 0 "
                                     "students)\r\rPreferences Not Assigned = %2 (involves %3 students).")
                          .arg(assigned)
                          .arg(missed)
                          .arg(short_));
  }
};

// Checked by hand: a student can take A, B and C on three distinct lines only as A1 B2 C3 or A2 B3 C1,
// and the six classes of 5 hold 30 places. Ten students fill both patterns. Twelve need 36 places: the run
// (pinned from the literal recount) fills all 30, eight students in full, two keep B and C and two keep A.
TEST_F(TAutoAssignTest, GoldenTrianglesFillBothPatternsAndAgreeWithTheLiteralRecount) {
  struct TCase {
    int students;
    QString text;
    QString classes;  // per student its preferences' classes
  };
  const QList<TCase> cases = {
      {10, "Preferences Assigned = 30 (includes 0 reserve preferences involving 0 students)\r\r"
           "Preferences Not Assigned = 0 (involves 0 students).",
       "A2a,B3a,C1a | A1a,B2a,C3a | A2a,B3a,C1a | A1a,B2a,C3a | A2a,B3a,C1a | A1a,B2a,C3a | A2a,B3a,C1a | "
       "A1a,B2a,C3a | A2a,B3a,C1a | A1a,B2a,C3a"},
      {12, "Preferences Assigned = 30 (includes 0 reserve preferences involving 0 students)\r\r"
           "Preferences Not Assigned = 6 (involves 4 students).",
       "-,B3a,C1a | -,B2a,C3a | A2a,B3a,C1a | A1a,B2a,C3a | A2a,B3a,C1a | A1a,B2a,C3a | A2a,B3a,C1a | "
       "A1a,B2a,C3a | A2a,B3a,C1a | A1a,B2a,C3a | A2a,-,- | A1a,-,-"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.students);
    TearDown();
    SetUp();
    Triangle(c.students);
    const TOutcome literal = Run(true);
    EXPECT_EQ(literal.text, c.text);
    EXPECT_EQ(literal.classes.join(" | "), c.classes);
    ExpectSound(literal);
    StudentSOList->DeleteClassesAssigned();
    const TOutcome fast = Run(false);
    EXPECT_EQ(fast, literal);
    // a second run on the written-back input changes nothing
    const TOutcome again = Run(false);
    EXPECT_EQ(again.classes, fast.classes);
  }
}

// The amendment that follows only the changes gives the same run as the one that recounts everything, on
// generated schools with locked students and classes, divided classes and reserves.
TEST_F(TAutoAssignTest, TheFastAmendmentMatchesTheLiteralRecountOnGeneratedSchools) {
  for (int students : {60, 90}) {
    SCOPED_TRACE(students);
    TearDown();
    SetUp();
    OptionsInstances::TShape shape;
    shape.students = students;
    shape.maxClassSize = 8;
    shape.seed = 44 + students;
    OptionsInstances::Build(shape);
    const TOutcome before = Outcome(QString());
    const TOutcome literal = Run(true);
    // the same school again, built from the same seed
    TearDown();
    SetUp();
    OptionsInstances::Build(shape);
    ASSERT_EQ(Outcome(QString()).classes, before.classes);
    const TOutcome fast = Run(false);
    EXPECT_EQ(fast, literal);
    EXPECT_NE(literal.classes, before.classes);
  }
}

TEST_F(TAutoAssignTest, DividedClassesAreEvenedOutOneStudentAtATime) {
  Lines(1, 1);
  TOptionSbSO* x = Opt("X", 1);
  x->SetNoLessons(2);
  Class(x, 1, 25, 1);
  Class(x, 1, 25, 2);
  Sorted();
  for (int i = 0; i < 44; ++i) Nominate(1, {x});
  TAutoAssignSO e;
  ASSERT_TRUE(e.initialiseAssign());
  ASSERT_EQ(e.NoClasses, 2);
  e.preferNum = Array2DIntegerSetLength({}, e.NoStudents, e.NoLines);
  for (int s = 1; s <= 44; ++s) {
    const int row = s <= 24 ? 1 : 2;
    At(e.blockDivNo, s, row) = 1;
    At(e.preferNum, s, 1) = row;
  }
  At(e.numberAssignedtoLesson, 1) = 24;
  At(e.numberAssignedtoLesson, 2) = 20;
  e.evenOffDivision();
  EXPECT_EQ(At(e.numberAssignedtoLesson, 1), 22);
  EXPECT_EQ(At(e.numberAssignedtoLesson, 2), 22);
  // the first two students of the fuller class moved
  EXPECT_EQ(At(e.preferNum, 1, 1), 2);
  EXPECT_EQ(At(e.preferNum, 2, 1), 2);
  EXPECT_EQ(At(e.preferNum, 3, 1), 1);
  EXPECT_EQ(At(e.blockDivNo, 1, 2), 1);
  EXPECT_EQ(At(e.blockDivNo, 1, 1), 0);
}

// A student holding A on line 1 and B on line 2 exchanges them only when each new class has two free
// places more than the one it replaces.
TEST_F(TAutoAssignTest, AnExchangeNeedsTwoMoreFreePlacesInEachNewClass) {
  for (int gain : {1, 2}) {
    SCOPED_TRACE(gain);
    TearDown();
    SetUp();
    Lines(1, 2);
    TOptionSbSO* a = Opt("A", 2);
    TOptionSbSO* b = Opt("B", 2);
    for (int l = 1; l <= 2; ++l) {
      Class(a, l, 10)->SetLock(true);
      Class(b, l, 10)->SetLock(true);
    }
    Sorted();
    Nominate(2, {a, b});
    // fillers, locked into locked classes: A1 and B2 hold 4 besides the student, A2 and B1 5 - gain
    QList<QPair<TOptionSbSO*, int>> fillers;
    for (int i = 0; i < 4; ++i) fillers << qMakePair(a, 1) << qMakePair(b, 2);
    for (int i = 0; i < 5 - gain; ++i) fillers << qMakePair(a, 2) << qMakePair(b, 1);
    for (const auto& f : fillers) {
      TStudentSO* s = Nominate(1, {f.first});
      s->SetLock(true);
      for (int c = 0; c < ClassSOList->Count(); ++c)
        if (ClassSOList->Class(c)->OptionSb() == f.first && ClassSOList->Class(c)->GetLine() == Line(f.second))
          s->AssignClass(ClassSOList->Class(c));
    }
    TAutoAssignSO e;
    ASSERT_TRUE(e.initialiseAssign());
    for (Array1DInteger* v : {&e.numCanAssign, &e.numDivCanAssign, &e.countUnitsAssigned})
      *v = Array1DIntegerSetLength({}, e.NoStudents);
    for (int s = 1; s <= e.NoStudents; ++s) e.getNumCanAssigns(true, s);
    e.Cell(1, 1, 1).resultAss = hasAssigned;  // A on line 1
    e.Cell(1, 2, 2).resultAss = hasAssigned;  // B on line 2
    At(e.blockDivNo, 1, 1) = 1;
    At(e.blockDivNo, 1, 2) = 2;
    e.EvenBalance();
    EXPECT_EQ(At(e.blockDivNo, 1, 1), gain == 2 ? 2 : 1);
    EXPECT_EQ(At(e.blockDivNo, 1, 2), gain == 2 ? 1 : 2);
  }
}

TEST_F(TAutoAssignTest, EarlierPreferencesHeldWinTheComparison) {
  Lines(1, 3);
  QList<TOptionSbSO*> subs;
  for (const char* code : {"A", "B", "C", "D"}) subs << Opt(code, 1);
  for (int i = 0; i < 4; ++i) Class(subs[i], qMin(i + 1, 3), 5);
  Sorted();
  Nominate(4, subs);
  TAutoAssignSO e;
  ASSERT_TRUE(e.initialiseAssign());
  e.numCanAssign = Array1DIntegerSetLength({}, e.NoStudents);
  At(e.numCanAssign, 1) = 4;
  e.studCount = 1;
  const int L = e.NoLines;
  auto held = [&](Array2DInteger& a, QList<int> prefs) {
    a = Array2DIntegerInitialise(Array2DIntegerSetLength(a, 6, L + 3));
    for (int k : prefs) At(a, k, L + 2) = 2;
  };
  struct TCase {
    QList<int> tried, kept;
    std::uint8_t phase;
    bool better;
  };
  for (const TCase& c : QList<TCase>{{{1, 2, 4}, {1, 3, 4}, 1, true},
                                     {{1, 3, 4}, {1, 2, 4}, 1, false},
                                     {{1, 2, 4}, {1, 2, 4}, 1, false},
                                     {{1, 2, 4}, {1, 2, 4}, 2, true}}) {
    held(e.PossibleAAss, c.tried);
    held(e.PossibleAAssBkup, c.kept);
    EXPECT_EQ(e.improvedOn(c.phase), c.better);
  }
}

// Within a line the class of the option with more free places is taken, the first on a tie.
TEST_F(TAutoAssignTest, TheClassWithMoreFreePlacesOnTheLineIsTaken) {
  struct TCase {
    int first, second;  // free places
    int taken;          // lesson of the class taken
  };
  for (const TCase& c : QList<TCase>{{4, 6, 2}, {5, 5, 1}}) {
    TearDown();
    SetUp();
    Lines(1, 1);
    TOptionSbSO* x = Opt("X", 1);
    x->SetNoLessons(2);
    TOptionRwSO* row = TOptionSbSO::OptionRwOf(x);
    row->SetNoUnits(1);
    Class(x, 1, 10, 1);
    Class(x, 1, 10, 2);
    Sorted();
    Nominate(1, {x});
    TAutoAssignSO e;
    ASSERT_TRUE(e.initialiseAssign());
    for (Array1DInteger* v : {&e.numCanAssign, &e.numDivCanAssign, &e.countUnitsAssigned})
      *v = Array1DIntegerSetLength({}, e.NoStudents);
    e.getNumCanAssigns(true, 1);
    At(e.numberAssignedtoLesson, 1) = 10 - c.first;
    At(e.numberAssignedtoLesson, 2) = 10 - c.second;
    e.studCount = 1;
    e.assignThem(1);
    EXPECT_EQ(At(e.blockDivNo, 1, c.taken), 1);
    EXPECT_EQ(At(e.blockDivNo, 1, 3 - c.taken), 0);
  }
}

class TRecordedProgress : public TProgress {
public:
  void PBarSetUp(const QString&, const QString&, int) override { open = true; }
  void PBarPosUp() override {}
  void PBarPosition(int p) override { positions << p; }
  void Close() override { open = false; }
  bool open = false;
  QList<int> positions;
};

TEST_F(TAutoAssignTest, AFailureInsideTheRunChangesNothingAndClosesTheProgress) {
  Triangle(12);
  // a same-class group of A on line 1 and C on line 3, A locked: the run would lock C for itself
  TClassSO* a1 = ClassSOList->Class(0);
  TClassSO* c3 = ClassSOList->Class(5);
  ASSERT_EQ(a1->GetLine(), Line(1));
  ASSERT_EQ(c3->GetLine(), Line(3));
  SameClassSOList->AddClassList({a1, c3});
  a1->SetLock(true);
  StudentSOObj(1)->AssignClass(ClassSOList->Class(3));  // B on line 2
  const TOutcome before = Outcome(QString());
  TRecordedProgress progress;
  InstallProgress(&progress);
  AutoAssignInjectFailure = true;
  Responder().Answer(mrOk);
  EXPECT_FALSE(autoAssignToStudents(true, true));
  InstallProgress(nullptr);
  EXPECT_TRUE(Responder().LastText().startsWith("Auto Assign stopped"));
  EXPECT_TRUE(Responder().LastText().endsWith("has changed nothing."));
  EXPECT_EQ(Outcome(QString()).classes, before.classes);
  EXPECT_TRUE(a1->GetLocked());
  EXPECT_FALSE(c3->GetLocked());
  EXPECT_FALSE(progress.open);
}

TEST_F(TAutoAssignTest, TemporaryLocksOfSameClassGroupsAreUndoneUnlessKept) {
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep);
    TearDown();
    SetUp();
    Triangle(10);
    TClassSO* a1 = ClassSOList->Class(0);
    TClassSO* c3 = ClassSOList->Class(5);
    SameClassSOList->AddClassList({a1, c3});
    a1->SetLock(true);
    Responder().Answer(mrOk);
    EXPECT_TRUE(autoAssignToStudents(true, keep));
    EXPECT_TRUE(a1->GetLocked());
    EXPECT_EQ(c3->GetLocked(), keep);
  }
}

TEST_F(TAutoAssignTest, PhaseFourPassesRunBackwardAndForwardAsPlanned) {
  for (bool nine : {false, true}) {
    SCOPED_TRACE(nine);
    TearDown();
    SetUp();
    ninePointOneSO = nine;
    Triangle(12);
    TAutoAssignSO e;
    QString order;
    e.PassOrderHook = [&](int, int direction) { order += direction > 0 ? 'F' : 'B'; };
    ASSERT_TRUE(e.initialiseAssign());
    e.removeNotOnGrid();
    e.automaticAssign();
    EXPECT_EQ(order, nine ? QStringLiteral("BBFFFB") : QStringLiteral("BBBBFFFFFB"));
  }
}

// The same-class check names the first 8 students it reports; the run goes on unless the tag check
// reports students too.
TEST_F(TAutoAssignTest, SameClassCheckNamesTheFirstEightStudents) {
  for (int n : {8, 9}) {
    SCOPED_TRACE(n);
    TearDown();
    SetUp();
    Lines(1, 2);
    TOptionSbSO* a = Opt("A", 1);
    TOptionSbSO* b = Opt("B", 1);
    TClassSO* ca = Class(a, 1, 20);
    TClassSO* cb = Class(b, 2, 20);
    Sorted();
    SameClassSOList->AddClassList({ca, cb});
    ca->SetLock(true);
    for (int i = 0; i < n; ++i) {
      TStudentSO* s = Nominate(1, {a});
      s->SetLock(true);
      s->AssignClass(ca);
    }
    Responder().Answer(mrOk);
    TAutoAssignSO e;
    EXPECT_TRUE(e.initialiseAssign());
    const QString text = Responder().LastText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("There are %1 students who are locked into a \"same\" class but are "
                                               "not eligible to do all of the other classes that are linked to the "
                                               "\"same\" one. ")
                                    .arg(n)));
    EXPECT_TRUE(text.contains(n > 8 ? "There first 8 of these are:-\r\r" : "These are:-\r\r"));
    EXPECT_EQ(text.count("(Same set No. 1)\r"), qMin(n, 8));
    // a locked class counts its students at the start, and each locked student once more
    EXPECT_EQ(At(e.numberAssignedtoLesson, 1), 2 * n);
  }
}

// A locked student in one class of a same-class group and in two tagged lines at different levels: the run
// stops only because both checks report the student, and then changes nothing and reports nothing.
TEST_F(TAutoAssignTest, TheRunStopsOnlyWhenTheSameClassAndTagChecksBothReport) {
  for (bool tagClash : {false, true}) {
    SCOPED_TRACE(tagClash);
    TearDown();
    SetUp();
    Lines(1, 3);
    TOptionSbSO* a = Opt("A", 1);
    TOptionSbSO* b = Opt("B", 1);
    TOptionSbSO* c = Opt("C", 1);
    TClassSO* ca = Class(a, 1, 20);
    TClassSO* cb = Class(b, 2, 20);
    TClassSO* cc = Class(c, 3, 20);
    Sorted();
    Line(1)->SetLineTag(Line(2));
    Line(2)->SetLineTag(Line(1));
    ca->SetTagLevel(1);
    cb->SetTagLevel(tagClash ? 2 : 1);
    SameClassSOList->AddClassList({ca, cc});
    for (TClassSO* k : {ca, cb, cc}) k->SetLock(true);
    TStudentSO* s = Nominate(2, {a, b});
    s->SetLock(true);
    s->AssignClass(ca);
    s->AssignClass(cb);
    Nominate(1, {c});
    const TOutcome before = Outcome(QString());
    Responder().Reset();
    Responder().Answer(mrOk);
    Responder().Answer(mrOk);  // the tag check's message, or the report
    EXPECT_EQ(autoAssignToStudents(false, false), !tagClash);
    const QList<TModalRequest>& shown = Responder().Requests();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].text.startsWith("There are 1 students who are locked into a \"same\" class"));
    if (tagClash) {
      EXPECT_TRUE(shown[1].text.startsWith("There are 1 students who are locked into a \"tagged\" class"));
      EXPECT_EQ(Outcome(QString()).classes, before.classes);
    } else {
      EXPECT_TRUE(shown[1].text.startsWith("Preferences Assigned = "));
    }
  }
}

// With every class and every student locked nothing can move: the report counts the locked assignments.
TEST_F(TAutoAssignTest, AFullyLockedGridIsOnlyCounted) {
  Lines(1, 2);
  TOptionSbSO* a = Opt("A", 1);
  TOptionSbSO* b = Opt("B", 1);
  TClassSO* ca = Class(a, 1, 1);
  TClassSO* cb = Class(b, 2, 20);
  Sorted();
  for (TClassSO* k : {ca, cb}) k->SetLock(true);
  for (int i = 0; i < 3; ++i) {
    TStudentSO* s = Nominate(2, {a, b});
    s->SetLock(true);
    if (i == 0) s->AssignClass(ca);
    s->AssignClass(cb);
  }
  const TOutcome before = Outcome(QString());
  Responder().Answer(mrOk);
  EXPECT_TRUE(autoAssignToStudents(false, false));
  EXPECT_EQ(Responder().LastText(), "Preferences Assigned = 4 (includes 0 reserve preferences involving 0 students)"
                                    "\r\rPreferences Not Assigned = 2 (involves 2 students).");
  EXPECT_EQ(Outcome(QString()).classes, before.classes);
}

TEST_F(TAutoAssignTest, PreferencesOffTheGridLeaveTheArrays) {
  Lines(1, 2);
  TOptionSbSO* a = Opt("A", 1);
  TOptionSbSO* off = Opt("Off", 1);
  TOptionSbSO* b = Opt("B", 1);
  TClassSO* ca = Class(a, 1, 20);
  Class(b, 2, 20);
  Sorted();
  TStudentSO* s = Nominate(2, {a, off, b});
  s->ListClassesNotToBeAssigned().Add(ca);
  TAutoAssignSO e;
  ASSERT_TRUE(e.initialiseAssign());
  EXPECT_EQ(e.Cell(1, 1, 1).resultAss, notAssigned);
  e.removeNotOnGrid();
  EXPECT_EQ(At(e.prefNumberBkup, 1), 2);
  EXPECT_EQ(At(e.prefDivNumber, 1), 2);
  EXPECT_EQ(At(e.subPrefRem, 1, 2), 3);
  EXPECT_EQ(At(e.studScaleSub, 1, 2), 3);  // still its place in the student's preferences
  EXPECT_EQ(e.Cell(1, 2, 2).resultAss, eligible);
  EXPECT_EQ(At(e.prefDivNumberNA, 1), 1);
}

}  // namespace
