// The clash and matching matrices of two roll classes of the sample school: the clash matrix says why
// blocks cannot share a period, the matching matrix narrows its bounds after an entry, and neither
// changes the model or what is saved.
#include <gtest/gtest.h>

#include <QLabel>

#include "files/xml/timetable/sample_task_fixture_test.h"
#include "testing/scripted_responder.h"
#include "core/the_number.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/lookahead/allocation_display_rows.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/lookahead/lookahead_matrix.h"
#include "timetable/lookahead/lookahead_run.h"
#include "timetable/lookahead/matrix_check_for_tests.h"
#include "timetable/lookahead/match_values.h"
#include "timetable/lookahead/matrix_roll_classes_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_clash_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_routines.h"

namespace {

class MatchingMatricesTask : public TSampleTaskTest {
protected:
  void TearDown() override {
    ClearMatrixRollClasses();
    TSampleTaskTest::TearDown();
  }
  // The model's allocations and matching inputs: each group's periods and each class group's periods.
  static QStringList Snapshot() {
    QStringList lines;
    for (TGroupTD* group : GroupTDList->Records()) {
      QString line = group->GetName() + ":" + QString::number(group->Periods());
      for (const TPeriodAllocatedTD* a : group->_ListPeriodsAllocated) line += " " + QString::number(TBaseName::OrderNoOf(a->fPeriod));
      lines << line;
    }
    return lines;
  }
  // The grid column and row of the first cell showing a range, as the user sees it; 0, 0 when none does.
  std::pair<int, int> FirstRangeCell() {
    for (int r = 3; r < Asg()->RowCount(); ++r)
      for (int c = 3; c < Asg()->ColCount(); ++c)
        if (Asg()->Cells(c, r).contains('-')) return {c, r};
    return {0, 0};
  }
  // The sum of every open cell's range: what the match search has left to decide.
  static int OpenRange() {
    int sum = 0;
    for (int c = 1; c <= TheMatching.ColTotalOrig; ++c)
      for (int r = 1; r <= TheMatching.RowTotalOrig; ++r)
        if (TableEntry(TheMatch, c, r) == 0) sum += std::max(0, TableEntry(TheMatching.TheMaxMatch, c, r) - TableEntry(TheMatching.TheMinMatch, c, r));
    return sum;
  }
};

QList<TTeacherTD*> Teachers(TClassGroupTD* cg) {
  QList<TTeacherTD*> list;
  for (TClassTD* c : cg->ListClasses())
    if (c->GetTeacher() && c->GetTeacher()->GetOrderNo() > 0 && !c->TeacherShare()) list << c->GetTeacher();
  return list;
}

TEST_F(MatchingMatricesTask, TheClashMatrixNamesTheTeachersTwoBlocksShare) {
  const QStringList before = Snapshot();
  Show(TPClashMatrix);
  ASSERT_NE(RollClass1Matrix, nullptr);
  ASSERT_NE(RollClass2Matrix, nullptr);
  const QList<TClassGroupTD*> cols = ListClassGroupsFromRollClass(RollClass1Matrix);
  const QList<TClassGroupTD*> rows = ListClassGroupsFromRollClass(RollClass2Matrix);
  int shared = 0;
  for (int c = 0; c < cols.size(); ++c)
    for (int r = 0; r < rows.size(); ++r) {
      const QString text = Asg()->Cells(c + 3, r + 3);
      for (TTeacherTD* t : Teachers(cols[c]))
        if (cols[c]->GetGroup() != rows[r]->GetGroup() && Teachers(rows[r]).contains(t) && !text.endsWith(" clashes")) {
          EXPECT_TRUE(text.contains("T " + t->NameListFormat())) << text.toStdString();
          ++shared;
        }
    }
  RecordProperty("sharedTeacherCells", shared);
  EXPECT_EQ(Snapshot(), before) << "the clash matrix changes nothing";
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(MatchingMatricesTask, AnEntryNarrowsTheMatchingAndChangesNothingSaved) {
  const QStringList before = Snapshot();
  Show(TPMatchingMatrix);
  ASSERT_NE(HeaderF->lbl1, nullptr);
  ASSERT_TRUE(TheMatching.CanMatch) << HeaderF->lbl1->text().toStdString();
  EXPECT_TRUE(HeaderF->lbl1->text().contains(" periods left to match. Match where minimum and maximum numbers are listed."));
  const auto [col, row] = FirstRangeCell();
  ASSERT_GT(col, 0) << "no open cell";
  const int most = TableEntry(TheMatching.TheMaxMatch, col - 2, row - 2);
  const int range = OpenRange();
  ASSERT_TRUE(Asg()->Cells(col, row).endsWith("-" + QString::number(most)));
  Responder().AnswerWith([](const TModalRequest&) { return TModalReply{mrNo, false, {}}; });  // a completed match's question
  ASSERT_TRUE(CallTaskRoutine<TUnitRoutineTD>("TPMatchingMatrixUnit.AsgDblClickDisplayTD", TUnitCallTD{col, row}));
  EXPECT_EQ(TableEntry(TheMatch, col - 2, row - 2), most) << "a double click enters the maximum";
  EXPECT_EQ(Asg()->Cells(col, row), QString::number(most));
  EXPECT_LT(OpenRange(), range);
  if (Responder().PendingAnswers() > 0) Responder().Reset();  // the match was not completed: no question
  EXPECT_EQ(Snapshot(), before) << "the matching changes nothing";
  ClearMatrixRollClasses();
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(Snapshot(), before);
}

// Entering the maximum of each open cell in turn completes the match: with every group matched the free
// periods are matched too, the header counts none left and asks about a third roll class, and the
// completed match is tested against the other roll classes.
TEST_F(MatchingMatricesTask, MatchingEveryGroupCompletesTheMatch) {
  Show(TPMatchingMatrix);
  ASSERT_TRUE(TheMatching.CanMatch);
  QStringList asked;
  Responder().AnswerWith([&asked](const TModalRequest& r) {
    asked << r.text;
    return TModalReply{mrNo, false, {}};
  });
  for (int step = 0; step < 100; ++step) {
    const auto [col, row] = FirstRangeCell();
    if (!col) break;
    ASSERT_TRUE(CallTaskRoutine<TUnitRoutineTD>("TPMatchingMatrixUnit.AsgDblClickDisplayTD", TUnitCallTD{col, row}));
  }
  EXPECT_EQ(TheMatching.CountCols, 0);
  EXPECT_EQ(TheMatching.CountRows, 0);
  EXPECT_EQ(HeaderF->lbl1->text().trimmed(), "0 periods left to match. Match where minimum and maximum numbers are listed.");
  EXPECT_EQ(asked, QStringList{"Matching completed. Do you want to assess the matching suitablity with a 3rd roll class?"});
  Responder().Reset();
  Responder().Answer(mrOk);
  ASSERT_TRUE(CallTaskRoutine<TButtonRoutine>("TPMatchingMatrixUnit.TestRollClassMatching", 0));
  EXPECT_TRUE(Responder().LastText().startsWith("Matched groups from the Roll Classes " + RollClass1Matrix->GetCode() +
                                                " and " + RollClass2Matrix->GetCode()))
      << Responder().LastText().toStdString();
}

// The lookahead on the sample with allocations taken away on the roll-class display: one designed
// message after the one-time note, the displays moved to the item it names, every feasible search's
// placement within its matrix, and the model and the saved file as they were before the call.
class LookaheadTask : public MatchingMatricesTask {
protected:
  void SetUp() override {
    MatchingMatricesTask::SetUp();
    TheLookahead.SearchWatch = [this](const TLookaheadMatrix& built, const TLookaheadMatrix& after, int mode,
                                      bool infeasible) {
      ++fSearches;
      if (!infeasible && !matrix_check::WitnessFault(built, after, mode).empty()) ++fBadWitnesses;
    };
  }
  void TearDown() override {
    TheLookahead.SearchWatch = nullptr;
    MatchingMatricesTask::TearDown();
  }
  // Takes the last allocations of the first groups away through the display, as the user does.
  void RemoveAllocations(int AGroups, int AEach) {
    for (int g = 0; g < AGroups; ++g) {
      TGroupTD* group = GroupTDList->Item(g);
      for (int k = 0; k < AEach && group->IfAllocated(); ++k) DeleteAllocation(group, group->_ListPeriodsAllocated.Last());
    }
  }
  QStringList RunLookahead() {
    QStringList shown;
    Responder().AnswerWith([&shown](const TModalRequest& r) {
      shown << r.text;
      return TModalReply{mrOk, false, {}};
    });
    for (int k = 0; k < 4; ++k) Responder().AnswerWith([&shown](const TModalRequest& r) {
        shown << r.text;
        return TModalReply{mrOk, false, {}};
      });
    fResult = LookAhead(false, false);
    Responder().Reset();
    return shown;
  }
  bool fResult = true;
  int fSearches = 0, fBadWitnesses = 0;
};

TEST_F(LookaheadTask, WithAllocationsRemovedItAdvisesOnceAndMovesTheDisplayToTheItem) {
  Show(TPRollClassAllocations);
  RemoveAllocations(6, 2);
  const QStringList before = Snapshot();
  ASSERT_TRUE(LookaheadUnused);
  const QStringList shown = RunLookahead();
  ASSERT_EQ(shown.size(), 2) << shown.join(" | ").toStdString();
  EXPECT_EQ(shown[0], "A better report can be obtained when a complete roll class has been allocated to all periods in "
                      "the cycle, preferably the first Roll Class.");
  // The tightest part of the sample with these allocations gone is a group, named with its places.
  ASSERT_GE(TheMatching.GVal, 1);
  ASSERT_LE(TheMatching.GVal, GroupTDList->Count());
  TGroupTD* tight = GroupTDList->Item(TheMatching.GVal - 1);
  const int lessons = tight->Periods() - tight->_ListPeriodsAllocated.Count();
  EXPECT_EQ(shown[1], "You can continue allocating. The tightest group " + tight->RollClassCodeAndBlock() + " has " +
                          QString::number(lessons + TheMatching.degfreedom) + " place(s) for " + QString::number(lessons) + " lesson(s).");
  EXPECT_TRUE(fResult);
  EXPECT_EQ(TheLookahead.lookAheadValue, 0);
  EXPECT_FALSE(LookaheadUnused);
  EXPECT_GT(fSearches, 0);
  EXPECT_EQ(fBadWitnesses, 0);
  // The group's roll class is shown already: the display stays, the roll class is current, the cursor
  // is on the group's block row.
  EXPECT_EQ(TheMatching.QVal, 3);
  EXPECT_EQ(Project->fTaskTD, TPRollClassAllocations);
  EXPECT_EQ(GetTheNumber(lnRollClassTD), TheMatching.OVal);
  int row = 0;
  for (TClassGroupTD* cg : tight->GetListClassGroups())
    if (cg->GetRollClass()->GetOrderNo() == TheMatching.OVal) row = WorkLine + cg->GetBlockNo();
  EXPECT_GT(row, WorkLine);
  EXPECT_EQ(Asg()->Row(), row);
  EXPECT_EQ(Snapshot(), before) << "the lookahead changes nothing";
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(LookaheadUnused) << "the note comes again for a timetable opened again";
}

}  // namespace
