/*
 * Builds small timetables of lines, options and nominations through the engine fixture, then
 * compares the wording of the checks' findings and their true or false answers. Most cases set up
 * just enough data for one finding, run the check with a list to read the text, and often run it
 * again with a null list to test the silent answer. Some then change the data so that the finding
 * goes away. The text depends on task labels, which come from a shared frame hook that the fixture
 * replaces for each test and puts back afterwards.
 */
#include <gtest/gtest.h>

#include "core/frame_hooks.h"
#include "options/engines/check_grid_so.h"
#include "options/engines/check_information_so.h"
#include "options/engines/engine_fixture_test.h"
#include "options/engines/sub_grid_consistency_so.h"
#include "options/model/oc_so.h"
#include "testing/scripted_responder.h"

namespace {

// The indent that starts each item line; headings have none, so an expected item must include it
// to match exactly.
const QString six = QStringLiteral("      ");

class TCheckTest : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    saved = FrameHooks();
    // Fixed labels make messages that name a task predictable: Tallies gets its own wording and
    // any other task shows its number, which the tests rebuild with int(SI...).
    FrameHooks().BranchLabelFromTaskSO = [](TTaskSO t) {
      return t == SITallies ? QStringLiteral("[5A] Tallies") : QStringLiteral("[T%1] Task").arg(int(t));
    };
  }
  void TearDown() override {
    // The hooks outlive a test, so without this the stub would leak into whichever test runs next.
    FrameHooks() = saved;
    TEngineTest::TearDown();
  }
  // Appends a group numbered one past the current count and fills it with the options. The meaning
  // of x depends on the kind: for an exclusive join it is a number of lines, for a resource the
  // limit.
  static TOC* Group(TOCList* list, TOCType kind, int x, const QList<TOptionSbSO*>& options) {
    const int n = list->Count() + 1;
    list->Add(new TOC(n, x, n, QString(), QString(), kind));
    for (TOptionSbSO* o : options) list->Group(n - 1)->ListOptionSbs().Add(o);
    return list->Group(n - 1);
  }
  // The lines from the heading to the next empty line.
  static QStringList SectionOf(const QStringList& sl, const QString& heading) {
    QStringList out;
    // A heading that is not found gives -1 and so an empty result; expecting "Nil" therefore also
    // proves that the heading is there.
    const int at = int(sl.indexOf(heading));
    for (int i = at + 1; at >= 0 && i < sl.size() && !sl[i].isEmpty(); ++i) out << sl[i];
    return out;
  }
  TFrameHooks saved;
};

TEST_F(TCheckTest, NoStudentsCountAllAndGiveNoHint) {
  Lines(1, 2);
  Opt("A", 2);
  const QStringList sl = SPCheckInformationLines();
  EXPECT_EQ(sl.first(), "Check Information");
  EXPECT_EQ(SectionOf(sl, "NUMBER OF STUDENTS WHO CAN BE ASSIGNED TO LOCKED CLASSES"),
            QStringList{six + "All of the 0 students can be assigned to locked classes."});
  EXPECT_EQ(SectionOf(sl, "STUDENTS WITH NO PREFERENCES NOMINATED"), QStringList{six + "Nil"});
}

TEST_F(TCheckTest, UnitsSectionNamesThePreferencesReachingTheUnits) {
  Lines(1, 4);
  TOptionSbSO* three = Sub(Option("Three", "T3", 3));
  TOptionSbSO* two = Sub(Option("Two", "T2", 2));
  // The 4 units fall between the running totals of the preferences: 3 after the first and 3 + 2 =
  // 5 after the second, so no leading run of preferences gives exactly 4.
  TStudentSO* s = Nominate(4, {three, two});
  QStringList sl;
  ExcessUnits(&sl);
  EXPECT_EQ(sl.mid(2), QStringList{six + s->GetName() +
                                   " has 4 units to assign. Assigning their first 1 preferences is 3 units and first 2 "
                                   "preferences is 5 units."});
}

TEST_F(TCheckTest, OptionNamesDifferingInCaseAreOnePair) {
  Lines(1, 2);
  Option("Maths", "MA");
  Option("MATHS", "MB");
  Option("Art", "AR");
  const QStringList sl = SPCheckInformationLines();
  const QStringList pairs = SectionOf(sl, "OPTIONS WITH THE SAME NAMES (See [T" + QString::number(int(SIOptionDetails)) +
                                              "] Task)");
  EXPECT_EQ(pairs, QStringList{six + "Maths at 1 and MATHS at 2"});
}

TEST_F(TCheckTest, ExclusiveJoinsNeedingMoreLinesThanTheOptionTakes) {
  Lines(1, 6);
  TOptionSbSO* a = Opt("A", 4);
  TOptionSbSO* b = Opt("B", 4);
  TOptionSbSO* c = Opt("C", 4);
  Nominate(1, {a});
  Nominate(1, {b});
  Nominate(1, {c});
  // A is in both groups, so it needs 2 + 3 = 5 lines but takes 4; B needs only 2 and C only 3.
  Group(OCExclusiveJoinList, ocExclusiveJoin, 2, {a, b});
  Group(OCExclusiveJoinList, ocExclusiveJoin, 3, {a, c});
  QStringList sl;
  EXPECT_TRUE(FindIfCreateNotPossible(&sl));
  EXPECT_TRUE(sl.contains(six + a->NameListFormat() +
                          " is in Exclusive Join(s) for 5 lines, but it can only go on 4 line(s)."));
  EXPECT_TRUE(FindIfCreateNotPossible(nullptr));
}

TEST_F(TCheckTest, ContradictionsSectionAndGate) {
  Lines(1, 3);
  TOptionSbSO* a = Opt("A");
  TOptionSbSO* b = Opt("B");
  TOptionSbSO* c = Opt("C");
  Nominate(3, {a, b, c});
  const QString heading =
      "CONTRADICTIONS WITH OPTION CONSTRAINTS    *******  AUTO CREATE CANNOT BE USED UNTIL THESE ITEMS ARE FIXED  *****";
  QStringList sl;
  EXPECT_FALSE(CheckConstraintContradictions(&sl));
  EXPECT_EQ(sl, (QStringList{heading, six + "Nil"}));
  EXPECT_FALSE(CheckConstraintContradictions(nullptr));

  a->SetListLineJoins({1, 2});  // two line joins for one line
  sl.clear();
  EXPECT_TRUE(CheckConstraintContradictions(&sl));
  EXPECT_EQ(sl.mid(0, 2), (QStringList{heading, six + "Option " + a->NameListFormat() +
                                                    " needs to be placed on 1 line(s) [5A] Tallies, but in [T" +
                                                    QString::number(int(SIOCLineJoins)) +
                                                    "] Task this option is to be placed on 2 lines."}));
  // This closing remark comes only with a finding; the clean run above ends at "Nil".
  EXPECT_EQ(sl.mid(sl.size() - 3),
            (QStringList{QString(), "Any subsequent listings may not prevent Auto Create being used.", QString()}));
  EXPECT_TRUE(CheckConstraintContradictions(nullptr));
}

TEST_F(TCheckTest, CreatedGridIsNotListedButStillGated) {
  Lines(1, 2);
  TOptionSbSO* a = Opt("A");
  TOptionSbSO* b = Opt("B");
  Nominate(2, {a, b});
  PlaceSub(a, 1);
  PlaceSub(b, 2);
  a->SetListLineRestrictions({1});
  QStringList sl;
  // With a list, a created grid gives the notice and the answer false, which does not mean that
  // there are no contradictions. Only the call without a list, below, still examines the
  // constraints.
  EXPECT_FALSE(CheckConstraintContradictions(&sl));
  EXPECT_EQ(sl, (QStringList{"CONTRADICTIONS WITH OPTION CONSTRAINTS",
                             six + "This information is not shown as the grid has been created"}));
  a->SetListLineJoins({1});
  EXPECT_TRUE(CheckConstraintContradictions(nullptr));  // joined and restricted on line 1
}

TEST_F(TCheckTest, ResourceFewestClassesRiseAgainstAJoin) {
  // 7 classes on 3 lines with limit 3: most 5, fewest rises to 2; two such options in a join need 4 > 3.
  Lines(1, 3);
  TOptionSbSO* a = Opt("A", 3);
  TOptionSbSO* b = Opt("B", 3);
  TOptionSbSO* c = Opt("C", 3);
  TOptionSbSO* d = Opt("D", 3);
  for (TOptionSbSO* o : {a, b}) o->SetNoLessons(7);
  Group(OCResourceList, ocResources, 3, {a, b});
  Group(OCJoinList, ocJoin, 1, {a, b, c, d});
  QStringList sl;
  EXPECT_TRUE(checkResourceJoinConflict(&sl));
  // The pair gives one finding rather than one per option; the assertion also stops the test
  // before sl[0] is read from an empty list.
  ASSERT_EQ(sl.size(), 1);
  EXPECT_TRUE(sl[0].contains(" The 2 options from this Resource will require a minimum of 4 classes to be placed on a line "));
  // At a fewest of 1 each, the two options need 2 classes on a line, which is within the limit of
  // 3.
  a->SetNoLessons(5);  // most 3, fewest stays 1
  b->SetNoLessons(5);
  EXPECT_FALSE(checkResourceJoinConflict(nullptr));
}

TEST_F(TCheckTest, ReserveRestrictionsNeedReserves) {
  Lines(1, 3);
  TOptionSbSO* a = Opt("A");
  TOptionSbSO* b = Opt("B");
  TOptionSbSO* c = Opt("C");
  EXPECT_FALSE(CheckReserveRestrictions(3, nullptr));
  TStudentSO* s = Nominate(1, {a, b, c});  // B and C are reserves
  // The student's one assigned preference is A, while B is only a reserve, so the equality of A
  // and B cannot be met without reserves.
  Group(OCEqualList, ocEqualTo, 2, {a, b});
  QStringList sl;
  EXPECT_TRUE(CheckReserveRestrictions(5, &sl));
  EXPECT_EQ(sl.last(), six + s->GetName() + " needs reserve preferences to meet the Equal To restriction, Group 1");
  // The number selects the kind of restriction: 5 reports the Equal To group, while 3 finds
  // nothing because no group of its kind was made.
  EXPECT_FALSE(CheckReserveRestrictions(3, nullptr));
}

TEST_F(TCheckTest, SubGridMinimaAndMaximaRemarks) {
  Lines(2, 8);
  TOptionSbSO* a = Opt("A", 4);
  a->SetMinTimesOn(1, 3);
  a->SetMaxTimesOn(1, 4);
  a->SetMinTimesOn(2, 0);
  a->SetMaxTimesOn(2, 2);
  // The last argument is false for the minimum and true for the maximum. Each is measured against
  // the option's 4 lines less the opposite bound of the other sub-grid: minimum 3 exceeds 4 - 2 =
  // 2 and maximum 2 exceeds 4 - 3 = 1, while maximum 4 equals 4 - 0 and minimum 0 equals 4 - 4.
  EXPECT_EQ(SubGridMaxMinRemark(a, 1, false), "The cell value can be reduced.");
  EXPECT_EQ(SubGridMaxMinRemark(a, 1, true), "");
  EXPECT_EQ(SubGridMaxMinRemark(a, 2, false), "");
  EXPECT_EQ(SubGridMaxMinRemark(a, 2, true), "The cell value can be reduced.");
  EXPECT_FALSE(SubGridMaxMinConsistencyTest(false, false));
  Responder().Answer(mrNo);  // closing the task: do not address them now
  EXPECT_TRUE(SubGridMaxMinConsistencyTest(true, false));
  // Now the bounds agree: 3 on the first sub-grid and 1 on the second add up to the 4 lines.
  a->SetMaxTimesOn(1, 3);
  a->SetMinTimesOn(2, 1);
  a->SetMaxTimesOn(2, 1);
  EXPECT_TRUE(SubGridMaxMinConsistencyTest(false, false));
}

TEST_F(TCheckTest, GridCheckReportAndSilentTests) {
  Lines(1, 3);
  TOptionSbSO* a = Opt("A");
  TOptionSbSO* b = Opt("B");
  EXPECT_EQ(SPGridCheckLines(), QStringList{six + "No options have been placed on the grid"});
  EXPECT_FALSE(TestSPGridCheckUnit(true));
  PlaceSub(a, 1);
  PlaceSub(b, 2);
  b->SetListLineJoins({3});
  QStringList sl = SPGridCheckLines();
  EXPECT_EQ(SectionOf(sl, "OPTIONS THAT MUST BE PLACED ON SPECIFIED LINES BUT ARE NOT"),
            QStringList{six + "Option " + b->NameListFormat() + " must be placed on Line: " + Line(3)->NameListFormat()});
  EXPECT_EQ(SectionOf(sl, "REPEATED CLASS CODES ON GRID"), QStringList{six + "Nil"});
  EXPECT_TRUE(TestSPGridCheckUnit(true));
  EXPECT_FALSE(TestSPGridCheckUnit(false));
  b->SetListLineJoins({2});
  EXPECT_FALSE(TestSPGridCheckUnit(true));
}

}  // namespace
