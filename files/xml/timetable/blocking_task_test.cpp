// The block allocation display on the sample school: blocks of the current roll class are placed into
// columns of the blocking pattern and taken off again, doubles are counted as on the roll-class display,
// the clash lists refuse a cursor above the work line, and the pattern survives saving and reopening.
// The pattern is also built wholesale: from the roll-class allocations (and brought back by Get
// Blocking), from a completed matching matrix and by the first-generation engine, and sieved away.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <map>
#include <optional>
#include <set>

#include "files/xml/timetable/sample_task_fixture_test.h"
#include "core/text_utils.h"
#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "timetable/allocation/allocation_run.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/lookahead/allocation_display_rows.h"
#include "timetable/lookahead/match_values.h"
#include "timetable/lookahead/matrix_roll_classes_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_index.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/screens/tp_auto_allocate_unit.h"
#include "timetable/screens/tp_block_roll_class_allocations_unit.h"
#include "timetable/screens/tp_roll_class_allocations_sieve.h"
#include "timetable/screens/tp_roll_class_allocations_unit.h"
#include "ui/dialogs/include_exclude_form.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/home_page_hooks.h"
#include "ui/frame/task_routines.h"

namespace {

using namespace TPBlockRollClassAllocationsUnit;

// Fixture for edits made one at a time on the block display. Three coordinates run through the
// helpers: a group number g, a pattern column c and a block number b of the current roll class,
// all counted from 1. Column c is drawn in grid column c + 2 and block b in grid row WorkLine + b.
// Checks can therefore compare the model's lists, the tables in TheCells and the grid for the same
// placement.
class BlockDisplay : public TSampleTaskTest {
protected:
  void SetUp() override {
    TSampleTaskTest::SetUp();
    ModalService::SetResponder(&Responder());
    // Forty replies are more than a test needs; those left over are dropped by the Reset in
    // TearDown, or earlier by a test that wants its own answers.
    for (int k = 0; k < 40; ++k)  // a placement that causes a problem goes ahead
      Responder().AnswerWith([](const TModalRequest&) {
        TModalReply reply;
        reply.modalResult = mrYes;
        return reply;
      });
    Show(TPBlockRollClassAllocations);
    // Rows of blocks are counted from WorkLine, so a display without one would send the cursor
    // helpers to the wrong rows.
    ASSERT_GT(WorkLine, 0);
  }
  void TearDown() override {
    Responder().Reset();
    TSampleTaskTest::TearDown();
  }
  // The status the display keeps for group g in column c. The tests rely on 0 for not placed, 2
  // for placed on its own and 3 for a placed half of a double.
  static int Code(int g, int c) { return TheCells.PossibleMA[std::size_t(g)][std::size_t(c)]; }
  static int Blocks() { return FindBlcksForRCRmOrTchr(rClassA, TheRollClassTDObj()->GetOrderNo()); }
  static int GroupNo(int b) { return FindGrpfromRCRmOrTchr(rClassA, TheRollClassTDObj()->GetOrderNo(), b); }
  // Asks the model's own list, not the grid or the status table, so it shows that an edit reached
  // the data that is saved. A group without a list has nothing in the pattern.
  static bool InPattern(int g, int c) {
    const TGroupTD* group = GroupTDObj(g);
    if (!group->_ListBlockPeriodsAllocated) return false;
    for (const TPeriodAllocatedTD* a : *group->_ListBlockPeriodsAllocated)
      if (a->fPeriod == PeriodTDObj(c)) return true;
    return false;
  }
  // A block whose group still needs a double (block 1's group is given one), and the first pair of free
  // columns forming a double.
  bool FindDouble(int& b, int& c) {
    // The double is given to the class group first and the display shown again after it, so that
    // the remaining counts read below include it. b and c hold a usable place only when the result
    // is true.
    GroupTDObj(GroupNo(1))->ClassGroup()->fDoubles = 1;
    Show(TPBlockRollClassAllocations);
    for (b = 1; b <= Blocks(); ++b) {
      const int g = GroupNo(b);
      // Both halves of a double use up a period, so one double left is not enough: the group also
      // needs two periods still to place.
      if (TheCells.DoublesRemForGrp[std::size_t(g)] < 1 || TheCells.PeriodsRemForGrp[std::size_t(g)] < 2) continue;
      // The flag for a pair sits on its second column: for c = 3 the test reads DoublePeriod[4]
      // and wants columns 3 and 4 free. The loop ends one short of the last column because c + 1
      // is read.
      for (c = 1; c < NoPeriodsTD(); ++c)
        if (TheSchool.DoublePeriod[std::size_t(c + 1)] && Free(c) && Free(c + 1) && Code(g, c) == 0 && Code(g, c + 1) == 0)
          return true;
    }
    return false;
  }
  // Free means that the work line shows no block of the current roll class in column c. It says
  // nothing about one group's status, which is why FindDouble asks Code as well.
  static bool Free(int c) { return Asg()->Cells(c + 2, WorkLine).trimmed().isEmpty(); }
  // Puts the cursor on block b's own row: At(2, 5) gives grid column 7 and row WorkLine + 2. Work
  // line edits set the row to WorkLine themselves, since there the block is known by the letter in
  // the cell.
  static void At(int b, int c) {
    Asg()->SetCol(c + 2);
    Asg()->SetRow(WorkLine + b);
  }
};

// Follows one double through its whole life: one half placed, both placed, one taken off, then
// saved. After each step the status codes and the two remaining counts are held against the values
// read at the start.
TEST_F(BlockDisplay, PlacingTwoHalvesOfADoubleCountsItAndTakingOneOffRestoresIt) {
  int b = 0, c = 0;
  ASSERT_TRUE(FindDouble(b, c)) << "the sample has a group with a double to place";
  const int g = GroupNo(b);
  // Taken before the first edit, so the checks below compare differences and do not depend on how
  // many periods the sample gives this group.
  const int periods = TheCells.PeriodsRemForGrp[std::size_t(g)], doubles = TheCells.DoublesRemForGrp[std::size_t(g)];
  At(b, c);
  AllocateGroupOnOff();
  EXPECT_TRUE(InPattern(g, c));
  EXPECT_EQ(Code(g, c), 2);
  EXPECT_EQ(TheCells.PeriodsRemForGrp[std::size_t(g)], periods - 1);
  EXPECT_EQ(Asg()->Cells(c + 2, WorkLine), QString(LetterFromNumber(b)));
  At(b, c + 1);
  AllocateGroupOnOff();
  // The second half changes the first one too: column c goes from 2 to 3, and the pair uses up one
  // double, counted only now that it is complete.
  EXPECT_EQ(Code(g, c), 3);
  EXPECT_EQ(Code(g, c + 1), 3);
  EXPECT_EQ(TheCells.DoublesRemForGrp[std::size_t(g)], doubles - 1);
  // The work line's Delete key takes the second half off again.
  Asg()->SetCol(c + 3);
  // Grid column c + 3 is pattern column c + 1, the second half.
  Asg()->SetRow(WorkLine);
  DeleteKeyPressed();
  EXPECT_FALSE(InPattern(g, c + 1));
  // The half that stays is a single again, so its code falls back from 3 to 2 and the double is
  // returned in full. Only one of the two periods comes back, which leaves the count at periods -
  // 1.
  EXPECT_EQ(Code(g, c), 2);
  EXPECT_EQ(Code(g, c + 1), 0);
  EXPECT_EQ(TheCells.DoublesRemForGrp[std::size_t(g)], doubles);
  EXPECT_EQ(TheCells.PeriodsRemForGrp[std::size_t(g)], periods - 1);
  EXPECT_EQ(Asg()->Row(), WorkLine);
  // The pattern is saved and read back; the real allocations are untouched by it.
  const QString group = GroupTDObj(g)->RollClassCodeAndBlock();
  // After reopening, the group is looked up by its roll class code and block, taken beforehand,
  // and not through a pointer from before the save.
  ASSERT_TRUE(SaveAndReopen());
  TGroupTD* reread = nullptr;
  for (TGroupTD* each : GroupTDList->Records())
    if (each->RollClassCodeAndBlock() == group) reread = each;
  ASSERT_NE(reread, nullptr);
  ASSERT_NE(reread->_ListBlockPeriodsAllocated, nullptr);
  bool found = false;
  for (const TPeriodAllocatedTD* a : *reread->_ListBlockPeriodsAllocated) found = found || a->fPeriod == PeriodTDObj(c);
  EXPECT_TRUE(found);
}

// The same double click works both ways: on a block's row it places the block, on the work line it
// takes off the block standing in that column.
TEST_F(BlockDisplay, DoubleClickOnTheWorkLineTakesTheBlockOffAndAFullGroupIsRefused) {
  int b = 0, c = 0;
  ASSERT_TRUE(FindDouble(b, c));
  const int g = GroupNo(b);
  At(b, c);
  sgDblClick();
  ASSERT_TRUE(InPattern(g, c));
  Asg()->SetCol(c + 2);
  Asg()->SetRow(WorkLine);
  sgDblClick();
  EXPECT_FALSE(InPattern(g, c));
  EXPECT_EQ(Asg()->Cells(c + 2, WorkLine).trimmed(), "");
  // With no periods left the group is refused.
  TheCells.PeriodsRemForGrp[std::size_t(g)] = 0;
  // The Yes replies queued in SetUp have to go first, so that the refusal is what takes the single
  // OK and its text is the last one recorded.
  Responder().Reset();
  Responder().Answer(mrOk);
  At(b, c);
  AllocateGroupOnOff();
  EXPECT_TRUE(Responder().LastText().startsWith("All periods for ")) << Responder().LastText().toStdString();
  EXPECT_TRUE(Responder().LastText().endsWith(" have been pre-allocated."));
  EXPECT_FALSE(InPattern(g, c));
}

// Typing is done with the cursor on the work line, so the block comes from the key and not from
// the row.
TEST_F(BlockDisplay, TypingABlockLetterOnTheWorkLinePlacesItAndAnUnknownBlockDoesNothing) {
  int b = 0, c = 0;
  ASSERT_TRUE(FindDouble(b, c));
  const int g = GroupNo(b);
  Asg()->SetCol(c + 2);
  Asg()->SetRow(WorkLine);
  // Letters follow the block numbers: block 1 is typed as A, block 3 as C.
  int key = vkA + b - 1;
  TPBlockRollClassAllocationsUnit::OnKeyDown(key, TShiftState{});
  EXPECT_TRUE(InPattern(g, c));
  EXPECT_EQ(Asg()->Row(), WorkLine);
  EXPECT_EQ(Asg()->Cells(c + 2, WorkLine), QString(LetterFromNumber(b)));
  Asg()->SetCol(c + 3);
  // With four blocks, A to D, this is E, the first letter that has no block behind it.
  key = vkA + Blocks();  // a letter past the roll class's blocks
  TPBlockRollClassAllocationsUnit::OnKeyDown(key, TShiftState{});
  EXPECT_EQ(Asg()->Cells(c + 3, WorkLine).trimmed(), "");
}

// Calls BrushColor directly with chosen texts, so each colour rule is checked without first
// bringing the grid into that state.
TEST_F(BlockDisplay, BlockRowCellsAreColouredByStatusPlacementAndDoubles) {
  int b = 0, c = 0;
  ASSERT_TRUE(FindDouble(b, c));
  const int g = GroupNo(b), row = WorkLine + b, col = c + 2;
  // The colour handed in as the grid's own. Yellow is none of the other colours expected here, so
  // getting it back shows that the cell was left alone.
  const TColor own = clYellow;
  struct TCase {
    const char* text;
    TColor expected;
  };
  for (const TCase& t : {TCase{"x", clRed}, TCase{"X", clWhite}, TCase{"3", clWhite}})
    EXPECT_EQ(BrushColor(Asg(), t.text, col, own, row), t.expected) << t.text;
  // Unscaled columns: a free cell next to its double partner is money green, never sky blue.
  EXPECT_EQ(BrushColor(Asg(), " ", col, own, row), clMoneyGreen);
  // Grid column col - c is 2, the last one before the pattern columns. On the work line it is
  // silver, while an empty pattern column is aqua until a block stands in it.
  EXPECT_EQ(BrushColor(Asg(), "", col - c, own, WorkLine), clSilver);
  EXPECT_EQ(BrushColor(Asg(), "", col, own, WorkLine), clAqua);
  At(b, c);
  AllocateGroupOnOff();
  ASSERT_EQ(Code(g, c), 2);
  // The same text and cell gave red before the placement; what differs now is the group's status,
  // 2 instead of 0.
  EXPECT_EQ(BrushColor(Asg(), "x", col, own, row), own);  // the placed group keeps the grid's colour
  EXPECT_NE(BrushColor(Asg(), Asg()->Cells(col, WorkLine), col, own, WorkLine), clAqua);
}

TEST_F(BlockDisplay, ClashesHorizontalAboveTheWorkLineOnlyTells) {
  Responder().Reset();
  Responder().Answer(mrOk);
  // The cursor is on the work line itself, which does not count as below it.
  Asg()->SetRow(WorkLine);
  ClashesHorizontal();
  EXPECT_EQ(Responder().LastText(), "Place cursor below WorkLine and select Clashes(H) again.");
  // A refusal leaves the user on the block display instead of switching to the clash list.
  EXPECT_EQ(Project->fTaskTD, TPBlockRollClassAllocations);
  // The button states are worked out afresh before they are asked for.
  ButtonsEnabled();
  EXPECT_FALSE(ifsbButtonEnabled("ClashesV"));
  EXPECT_TRUE(ifsbButtonEnabled("TimetableView"));
}

// The grid as drawn: every cell's text and colour.
QStringList Drawn(TAdvStringGrid* asg) {
  // Each entry starts with its column and row, so a failed comparison names the cell, and a text
  // that moved to another cell counts as a difference.
  QStringList cells;
  for (int r = 0; r < asg->RowCount(); ++r)
    for (int c = 0; c < asg->ColCount(); ++c)
      cells << QString("%1,%2 %3 %4").arg(c).arg(r).arg(asg->Cells(c, r)).arg(qulonglong(asg->Colors(c, r)));
  return cells;
}

// An edit may redraw just the column it touched. The grid it leaves is compared with the one a
// full listing draws from the same data, so a cell the short way forgets shows up.
TEST_F(BlockDisplay, AnEditRedrawsItsColumnAsAFullListWould) {
  int b = 0, c = 0;
  ASSERT_TRUE(FindDouble(b, c));
  At(b, c);
  AllocateGroupOnOff();  // the roll class gets its row above the work line: the whole grid moves
  // With its row already there, the roll class does not have to gain one in the edits that follow.
  ASSERT_GT(RCAllocationsIndex[std::size_t(TheRollClassTDObj()->GetOrderNo())], 0);
  // The picture has to be taken before MainListColRow, which draws over it. The full listing also
  // gives the next step a correct grid to start from.
  const auto same = [](const char* AStep) {
    const QStringList inPlace = Drawn(Asg());
    MainListColRow();
    EXPECT_EQ(inPlace, Drawn(Asg())) << AStep;
  };
  At(b, c + 1);
  AllocateGroupOnOff();  // the second half of the double: both cells and the doubles count change
  same("placed");
  // This is the first half of the double, so the partner's cell in column c + 1 has to change
  // along with it.
  Asg()->SetCol(c + 2);
  Asg()->SetRow(WorkLine);
  sgDblClick();
  same("taken off");
}

// Fixture for patterns built or removed as a whole. Its helpers turn the model into maps from
// group to columns or periods, which can be compared directly with each other and with what a test
// works out itself.
class BlockPattern : public BlockDisplay {
protected:
  void SetUp() override {
    BlockDisplay::SetUp();
    // Drops the queued Yes replies: these tests check exactly which questions are asked, so each
    // queues its own answers.
    Responder().Reset();
  }
  void TearDown() override {
    // The backup hook, the matrix's roll classes, the two forms and the rules flag live outside
    // the fixture. They are put back after each test, whichever of them it used, before the base
    // class tears down.
    HomePageHooks().FileBackup = [] { return false; };
    ClearMatrixRollClasses();
    TPRollClassAllocationsUnit::FreeSieveForm();
    FreeIncludeExcludeForms();
    NinePointOneTD = false;
    BlockDisplay::TearDown();
  }
  using TSets = std::map<int, std::set<int>>;  // group -> columns or periods
  // A period record has two numbers: its order number is the column it stands in, its period index
  // the period that column represents. With APeriods the result names periods and stays the same
  // when columns are moved about; without it, it names columns. Groups with no entries are left
  // out of the map.
  static TSets Columns(bool APeriods) {
    TSets sets;
    for (TGroupTD* group : GroupTDList->Records())
      if (group->_ListBlockPeriodsAllocated)
        for (const TPeriodAllocatedTD* a : *group->_ListBlockPeriodsAllocated)
          sets[group->GetOrderNo()].insert(APeriods ? a->fPeriod->GetPeriodIndex() : a->fPeriod->GetOrderNo());
    return sets;
  }
  // The real allocations in the same form as Columns(true), so the two can be compared with ==.
  static TSets Allocations() {
    TSets sets;
    for (TGroupTD* group : GroupTDList->Records())
      for (const TPeriodAllocatedTD* a : group->_ListPeriodsAllocated) sets[group->GetOrderNo()].insert(a->fPeriod->GetOrderNo());
    return sets;
  }
  // Counts list entries, so a group entered twice in one column counts twice here, although the
  // sets in Columns would hold it once.
  static int Entries() {
    int n = 0;
    for (TGroupTD* group : GroupTDList->Records())
      if (group->_ListBlockPeriodsAllocated) n += group->_ListBlockPeriodsAllocated->Count();
    return n;
  }
  // True when each column stands for the period of its own number, that is, when no column has
  // been moved.
  static bool NaturalOrder() {
    for (TPeriodTD* period : PeriodTDList->Records())
      if (period->GetPeriodIndex() != period->GetOrderNo()) return false;
    return true;
  }
  TSecondDisplaySet fSecond;
  static QStringList AllRollClasses() {
    QStringList all;
    for (TRollClassTD* rc : RollClassTDList->Records()) all << rc->GetCode();
    return all;
  }
};

TEST_F(BlockPattern, RollClassAllocationsBecomeThePatternAroundTheTopRollClassAndGetBlockingBringsThemBack) {
  // Read before the build: the same real allocations are later the measure for the pattern.
  const TSets real = Allocations();
  std::map<std::pair<int, int>, bool> manual;  // (group, period) -> manual
  for (TGroupTD* group : GroupTDList->Records())
    for (const TPeriodAllocatedTD* a : group->_ListPeriodsAllocated) manual[{group->GetOrderNo(), a->fPeriod->GetOrderNo()}] = a->fManual;
  ASSERT_EQ(Entries(), 0) << "the sample has no blocking pattern: nothing is asked";
  GetRollClassAllocations();
  EXPECT_TRUE(Responder().Requests().isEmpty());
  // Compared by period, because the build moves the columns and the column numbers alone would not
  // match.
  EXPECT_EQ(Columns(true), real) << "every group keeps the periods it is allocated";
  for (TGroupTD* group : GroupTDList->Records())
    for (const TPeriodAllocatedTD* a : *group->_ListBlockPeriodsAllocated)
      EXPECT_EQ(a->fManual, (manual[{group->GetOrderNo(), a->fPeriod->GetPeriodIndex()}]));
  // The top roll class's blocks stand side by side from column 1; the other columns follow in period order.
  const int top = RollClassTDObj(1)->GetOrderNo();
  int column = 0;
  // Blocks take their columns one after another: if block 1 has 5 periods and block 2 has 4, they
  // are expected in columns 1 to 5 and 6 to 9. column then ends at 9, and the check of the
  // remaining order starts at column 10.
  for (int b = 1; b <= FindBlcksForRCRmOrTchr(rClassA, top); ++b) {
    const int g = FindGrpfromRCRmOrTchr(rClassA, top, b), n = int(real.at(g).size());
    std::set<int> expected;
    for (int k = 1; k <= n; ++k) expected.insert(column + k);
    EXPECT_EQ(Columns(false)[g], expected) << "block " << b;
    column += n;
  }
  for (int c = column + 1; c < NoPeriodsTD(); ++c)
    EXPECT_LT(PeriodTDObj(c)->GetPeriodIndex(), PeriodTDObj(c + 1)->GetPeriodIndex()) << c;
  // A meeting's fColPeriod is the column that now stands for its period, so the period index of
  // the one must equal the order number of the other.
  for (TMeetingTD* meeting : MeetingTDList->Records())
    if (meeting->GetPeriod()) EXPECT_EQ(meeting->fColPeriod->GetPeriodIndex(), meeting->GetPeriod()->GetOrderNo());
  // With unmoved columns, period and column numbers would be equal and the checks around this
  // could not tell them apart.
  ASSERT_FALSE(NaturalOrder()) << "the sample's top roll class is not allocated in period order";
  // A click on a column marks its day on the day row and its double partners on the period rows.
  int dayRow = 0;
  for (int r = WorkLine + Blocks() + 1; r < Asg()->RowCount() && !dayRow; ++r)
    if (Asg()->Cells(2, r) == "Day") dayRow = r;
  // The day row lies below the block rows and is found by its label; 0 means that no such row was
  // drawn.
  ASSERT_GT(dayRow, 0);
  Asg()->SetCol(3);
  Asg()->SetRow(1);
  sgClick(3, 1);
  // Column 1 may stand for any period after the build, so the day is looked up through the period
  // index. The loop below also requires columns of other days to stay unmarked.
  const int day = TheSchool.PeriodDay[std::size_t(PeriodTDObj(1)->GetPeriodIndex())];
  for (int c = 1; c <= NoPeriodsTD(); ++c)
    EXPECT_EQ(Asg()->Colors(c + 2, dayRow) == clAqua, TheSchool.PeriodDay[std::size_t(PeriodTDObj(c)->GetPeriodIndex())] == day) << c;
  // A block taken off on the work line, then saved: Get Blocking brings the edited pattern over.
  int c = 1;
  while (c <= NoPeriodsTD() && Asg()->Cells(c + 2, WorkLine).trimmed().isEmpty()) ++c;
  // The loop above stops at the first column with a block on the work line; running past the last
  // one would mean there is nothing to take off.
  ASSERT_LE(c, NoPeriodsTD());
  // The way back from the grid to the model: the letter gives the block number, and the block
  // number gives the group.
  const int g = FindGrpfromRCRmOrTchr(rClassA, TheRollClassTDObj()->GetOrderNo(), NumberFromLetter(Asg()->Cells(c + 2, WorkLine)));
  // The expected pattern is kept by period and changed by hand before the key is pressed. The same
  // value then serves for the edited pattern, the reopened one and the real allocations after Get
  // Blocking.
  TSets expected = Columns(true);
  expected[g].erase(PeriodTDObj(c)->GetPeriodIndex());
  Asg()->SetCol(c + 2);
  Asg()->SetRow(WorkLine);
  DeleteKeyPressed();
  EXPECT_EQ(Columns(true), expected);
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(Columns(true), expected);
  Show(TPRollClassAllocations);
  // Get Blocking replaces the real allocations. The backup hook reports success here, and the
  // question that follows is answered with Yes.
  HomePageHooks().FileBackup = [] { return true; };
  Responder().Answer(mrYes);
  TPRollClassAllocationsUnit::BringOver();
  EXPECT_EQ(Allocations(), expected);
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(Allocations(), expected);
}

// One block is placed first, so that there is an old pattern to lose. The refusal must come before
// any question about replacing it and must leave it as it was.
TEST_F(BlockPattern, ATopRollClassNotFullyAllocatedIsRefusedBeforeAnyQuestion) {
  At(1, 1);
  AllocateGroupOnOff();
  const TSets before = Columns(false);
  ASSERT_FALSE(before.empty());
  TRollClassTD* top = RollClassTDObj(1);
  TGroupTD* group = GroupTDObj(FindGrpfromRCRmOrTchr(rClassA, top->GetOrderNo(), 1));
  // One missing period in the first block is enough to make the top roll class incomplete.
  group->DeletePeriodAllocation(group->_ListPeriodsAllocated.Last());
  Responder().Answer(mrOk);
  GetRollClassAllocations();
  // The whole list of texts is compared, which also shows that no second message or question
  // followed.
  EXPECT_EQ(Responder().Texts(), QStringList{"The top Roll Class " + top->GetCode() +
                                             " does not have all of its periods allocated.  Roll Class allocations "
                                             "cannot be brought over until all periods are allocated."});
  EXPECT_EQ(Columns(false), before);
}

// Goes through Add Matching twice: with open cells in the matrix it is refused, and once these are
// settled it replaces the pattern.
TEST_F(BlockPattern, AddMatchingNeedsACompletedMatrixAndLaysTheMatchedPairsSideBySide) {
  At(1, 1);
  AllocateGroupOnOff();
  const TSets before = Columns(false);
  Show(TPMatchingMatrix);
  ASSERT_TRUE(TheMatching.CanMatch);
  // CountCols stands above 0 while the matrix still has something to settle and is 0 once it is
  // complete.
  ASSERT_GT(TheMatching.CountCols, 0);
  Show(TPBlockRollClassAllocations);
  Responder().Answer(mrOk);
  TPBlockRollClassAllocationsUnit::BringOver();
  EXPECT_EQ(Responder().Texts(), QStringList{"Two Roll Classes have to be selected and completely matched before they "
                                             "can be added to the Block Allocation display."});
  EXPECT_EQ(Columns(false), before) << "an incomplete matrix keeps the old pattern";
  // The user completes the matching: each range's maximum by double click.
  Show(TPMatchingMatrix);
  Responder().Reset();
  Responder().AnswerWith([](const TModalRequest&) { return TModalReply{mrNo, false, {}}; });
  // Each round settles the first cell that still shows a range, recognised by its '-', and then
  // searches from the top again, since a double click may change other cells too. The limit of 100
  // keeps a matrix that does not settle from looping forever; the check after the loop then fails.
  for (int step = 0; step < 100; ++step) {
    int col = 0, row = 0;
    for (int r = 3; r < Asg()->RowCount() && !col; ++r)
      for (int k = 3; k < Asg()->ColCount() && !col; ++k)
        if (Asg()->Cells(k, r).contains('-')) col = k, row = r;
    if (!col) break;
    ASSERT_TRUE(CallTaskRoutine<TUnitRoutineTD>("TPMatchingMatrixUnit.AsgDblClickDisplayTD", TUnitCallTD{col, row}));
  }
  ASSERT_EQ(TheMatching.CountCols, 0);
  const Array2DInteger match = TheMatch;
  const int blocks1 = FindBlcksForRCRmOrTchr(rClassA, RollClass1Matrix->GetOrderNo());
  const int blocks2 = FindBlcksForRCRmOrTchr(rClassA, RollClass2Matrix->GetOrderNo());
  // Builds the expected pattern from the matrix, one new column for each matched period. If blocks
  // 1 and 1 share 2 periods and blocks 1 and 2 share 1, columns 1 and 2 hold the first blocks of
  // both roll classes, and column 3 holds block 1 of the first with block 2 of the second.
  TSets expected;
  int a = 0;
  for (int k = 1; k <= blocks1; ++k)
    for (int j = 1; j <= blocks2; ++j)
      for (int n = TableEntry(match, k, j); n >= 1; --n) {
        ++a;
        expected[FindGrpfromRCRmOrTchr(rClassA, RollClass1Matrix->GetOrderNo(), k)].insert(a);
        expected[FindGrpfromRCRmOrTchr(rClassA, RollClass2Matrix->GetOrderNo(), j)].insert(a);
      }
  ASSERT_GT(a, 0);
  Show(TPBlockRollClassAllocations);
  Responder().Reset();
  Responder().Answer(mrYes);
  TPBlockRollClassAllocationsUnit::BringOver();
  EXPECT_EQ(Responder().Texts(), QStringList{"To proceed will replace the Blocking Plan, on this screen, according to "
                                             "your matching matrix. Do you want to proceed?"});
  EXPECT_EQ(Columns(false), expected);
  // Since the expected sets hold a group once per column, their total is the number of list
  // entries allowed.
  int entries = 0;
  for (const auto& [g, columns] : expected) entries += int(columns.size());
  EXPECT_EQ(Entries(), entries) << "a group in both roll classes is placed once a column";
  // Unlike a pattern taken from the roll class allocations, this one leaves the columns where they
  // are.
  EXPECT_TRUE(NaturalOrder());
  for (TGroupTD* group : GroupTDList->Records())
    for (const TPeriodAllocatedTD* e : *group->_ListBlockPeriodsAllocated) EXPECT_TRUE(e->fManual);
  ClearMatrixRollClasses();
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(Columns(false), expected);
}

// The engine runs while the form is open, so the test plays the user from inside the form's reply
// and notes there what the engine placed.
TEST_F(BlockPattern, AutoBlockTakesTheFirstGenerationEnginesPlacementsIntoThePattern) {
  NinePointOneTD = true;  // blocking runs the first-generation engine all the same
  At(1, 1);
  AllocateGroupOnOff();
  TSets engine;
  int forms = 0;
  for (int k = 0; k < 40; ++k)
    Responder().AnswerWith([&](const TModalRequest& r) {
      // Anything that is not the allocation form, such as a message, is just closed with OK and
      // not counted.
      if (r.kind != TModalRequest::Kind::Form || r.form != SecondF) return TModalReply{mrOk, false, {}};
      ++forms;
      EXPECT_EQ(Project->fTaskTD, TPAutoBlock);
      EXPECT_TRUE(AutoBlock);
      if (sbList().Count() >= 1) sbButtonClick(sbList().Items(0)->Tag());
      // PossibleAA has to be read here, as it is empty again by the time AutoBlocking returns.
      // Codes 2, 4 and 6 are taken as placed. The engine counts periods on its own scale, so
      // ReverseScalePeriod turns q into the pattern's column before it is stored.
      for (int g = 1; g <= NoGroupsTD(); ++g)
        for (int q = 1; q <= NoPeriodsTD(); ++q)
          if (const int code = TheCells.PossibleAA[std::size_t(g)][std::size_t(q)]; code == 2 || code == 4 || code == 6)
            engine[g].insert(ReverseScalePeriod[std::size_t(q)]);
      return TModalReply{mrOk, false, {}};
    });
  AutoBlocking();
  Responder().Reset();
  ASSERT_EQ(forms, 1);
  EXPECT_EQ(Project->fTaskTD, TPBlockRollClassAllocations);
  EXPECT_FALSE(AutoBlock);
  EXPECT_TRUE(TheCells.PossibleAA.empty());
  ASSERT_FALSE(engine.empty());
  EXPECT_EQ(Columns(false), engine);
  const TSets after = Columns(false);
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(Columns(false), after);
}

// A blocking press on the form the display opens ends once, on its result: cut short by its limit, with
// one closing message, the result's, shown once the display is back showing the pattern the run left;
// gone its whole way with every multi class group placed, with none (its advice is for a run that stopped
// short).
TEST_F(BlockPattern, AutoBlockEndsOnItsResultWithAtMostOneClosingMessageOnceTheDisplayIsBack) {
  // The pattern already holds a block when the first run starts.
  At(1, 1);
  AllocateGroupOnOff();
  struct TCase {
    double seconds;
    AllocationRun::TEnd end;
    const char* message;  // its start; null: none
  };
  // A thousandth of a second makes the run end at its limit; sixty seconds let it end by itself.
  // Both cases use the same display, and the pattern is not cleared between them.
  for (const TCase& c : {TCase{0.001, AllocationRun::TEnd::TimeLimit, "Auto Allocate stopped at its time limit"},
                         TCase{60, AllocationRun::TEnd::Stopped, nullptr}}) {
    SCOPED_TRACE(c.seconds);
    QStringList texts;
    // The task and the blocking flag are noted at the moment each message appears, since looking
    // at them after AutoBlocking would not show whether the display was already back.
    QList<TTaskTD> tasks;
    QList<bool> blocking;
    std::optional<AllocationRun::TRunResult> result;
    int presses = 0;
    for (int k = 0; k < 40; ++k)
      Responder().AnswerWith([&](const TModalRequest& r) {
        if (r.kind == TModalRequest::Kind::Form && r.form == SecondF) {
          ++presses;
          // Calls the run directly instead of pressing the button, so that the test can set the
          // time limit and keep the result.
          result = TPAutoAllocateUnit::AutoAllocations({c.seconds});
        } else if (r.kind == TModalRequest::Kind::Message) {
          texts << r.text;
          tasks << Project->fTaskTD;
          blocking << AutoBlock;
        }
        return TModalReply{mrOk, false, {}};
      });
    AutoBlocking();
    Responder().Reset();
    ASSERT_EQ(presses, 1);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->end, c.end);
    // There must have been something to place, or ending early and finishing would look the same.
    EXPECT_GT(result->startLeft, 0);
    EXPECT_LE(result->periodsLeft, result->startLeft);
    EXPECT_FALSE(AutoBlock);
    if (!c.message) {
      EXPECT_TRUE(texts.isEmpty()) << texts.join(" | ").toStdString();
      EXPECT_TRUE(result->message.isEmpty()) << result->message.toStdString();
      EXPECT_LT(result->periodsLeft, result->startLeft);
      // No message was shown in this case, so the checks below, which read the first entry of each
      // list, must not be reached.
      continue;
    }
    // Stops the test unless there is exactly one text, which also makes the index 0 used below
    // valid.
    ASSERT_EQ(texts, QStringList{result->message});
    EXPECT_TRUE(texts[0].startsWith(c.message)) << texts[0].toStdString();
    EXPECT_EQ(tasks[0], TPBlockRollClassAllocations);
    EXPECT_FALSE(blocking[0]);
  }
}

// Sieves twice: first through the two forms, taking the automatic entries alone, then by a direct
// call that takes everything. Only the second leaves the pattern empty, and only then may the
// columns return to their natural order.
TEST_F(BlockPattern, SieveTakesTheChosenRollClassesPatternAndAnEmptyPatternGoesBackToTheNaturalOrder) {
  GetRollClassAllocations();
  ASSERT_FALSE(NaturalOrder());
  // k runs on across the groups, so every other entry of the whole pattern becomes manual: five
  // entries would give manual, automatic, manual, automatic, manual, and a count of 3.
  int k = 0, manual = 0;
  for (TGroupTD* group : GroupTDList->Records())
    for (TPeriodAllocatedTD* a : *group->_ListBlockPeriodsAllocated) manual += (a->fManual = k++ % 2 == 0);
  // "Automatic Allocations" alone, every roll class chosen in the picker: the manual entries stay.
  CreateIncludeExcludeForm();
  // Replies are used in the order they are queued: the roll class picker comes first, the sieve's
  // options second. Each casts the form to its own type, so changing the order would break both.
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* select = static_cast<TIncludeExcludeF*>(request.form);
    while (select->SrcList->count() > 0) select->DstList->addItem(select->SrcList->takeItem(0));
    return TModalReply{mrOk, false, {}};
  });
  Responder().AnswerWith([](const TModalRequest& request) {
    // The other boxes are cleared explicitly, so the outcome does not depend on how the form sets
    // them when it opens.
    auto* form = static_cast<TTPRollClassAllocationsSieveF*>(request.form);
    for (QCheckBox* box : {form->chkAllGroups, form->chkSingeClassGroups, form->chkSingleRollClassGroups, form->chkMeetings})
      box->setChecked(false);
    form->chkAutomaticAllocations->setChecked(true);
    return TModalReply{mrOk, false, {}};
  });
  TPBlockRollClassAllocationsUnit::Sieve();
  // Nothing left in the queue means that both forms were really shown.
  EXPECT_EQ(Responder().PendingAnswers(), 0);
  EXPECT_EQ(Entries(), manual);
  for (TGroupTD* group : GroupTDList->Records())
    for (const TPeriodAllocatedTD* a : *group->_ListBlockPeriodsAllocated) EXPECT_TRUE(a->fManual);
  // A pattern that still has entries keeps its column order, since these entries belong to the
  // columns as they stand.
  EXPECT_FALSE(NaturalOrder());
  // Every group and the meetings: the empty pattern takes the natural column order again.
  TPBlockRollClassAllocationsUnit::SieveAllocations(false, true, false, true, false, AllRollClasses(), 0);
  EXPECT_EQ(Entries(), 0);
  // With the pattern gone, meetings must not point to a column either.
  for (TMeetingTD* meeting : MeetingTDList->Records()) EXPECT_EQ(meeting->fColPeriod, nullptr);
  EXPECT_TRUE(NaturalOrder());
  // The scale table is separate from the period indexes and has to return to the identity as well.
  for (int c = 1; c <= NoPeriodsTD(); ++c) EXPECT_EQ(ScalePeriod[std::size_t(c)], c);
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(Entries(), 0);
  EXPECT_TRUE(NaturalOrder());
}

}  // namespace
