// The block allocation display on the sample school: blocks of the current roll class are placed into
// columns of the blocking pattern and taken off again, doubles are counted as on the roll-class display,
// the clash lists refuse a cursor above the work line, and the pattern survives saving and reopening.
#include <gtest/gtest.h>

#include "files/xml/timetable/sample_task_fixture_test.h"
#include "core/text_utils.h"
#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/lookahead/allocation_display_rows.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/screens/tp_block_roll_class_allocations_unit.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_routines.h"

namespace {

using namespace TPBlockRollClassAllocationsUnit;

class BlockDisplay : public TSampleTaskTest {
protected:
  void SetUp() override {
    TSampleTaskTest::SetUp();
    ModalService::SetResponder(&Responder());
    for (int k = 0; k < 40; ++k)  // a placement that causes a problem goes ahead
      Responder().AnswerWith([](const TModalRequest&) {
        TModalReply reply;
        reply.modalResult = mrYes;
        return reply;
      });
    Show(TPBlockRollClassAllocations);
    ASSERT_GT(WorkLine, 0);
  }
  void TearDown() override {
    Responder().Reset();
    TSampleTaskTest::TearDown();
  }
  static int Code(int g, int c) { return PossibleMA[std::size_t(g)][std::size_t(c)]; }
  static int Blocks() { return FindBlcksForRCRmOrTchr(rClassA, TheRollClassTDObj()->GetOrderNo()); }
  static int GroupNo(int b) { return FindGrpfromRCRmOrTchr(rClassA, TheRollClassTDObj()->GetOrderNo(), b); }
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
    GroupTDObj(GroupNo(1))->ClassGroup()->fDoubles = 1;
    Show(TPBlockRollClassAllocations);
    for (b = 1; b <= Blocks(); ++b) {
      const int g = GroupNo(b);
      if (DoublesRemForGrp[std::size_t(g)] < 1 || PeriodsRemForGrp[std::size_t(g)] < 2) continue;
      for (c = 1; c < NoPeriodsTD(); ++c)
        if (DoublePeriod[std::size_t(c + 1)] && Free(c) && Free(c + 1) && Code(g, c) == 0 && Code(g, c + 1) == 0)
          return true;
    }
    return false;
  }
  static bool Free(int c) { return Asg()->Cells(c + 2, WorkLine).trimmed().isEmpty(); }
  static void At(int b, int c) {
    Asg()->SetCol(c + 2);
    Asg()->SetRow(WorkLine + b);
  }
};

TEST_F(BlockDisplay, PlacingTwoHalvesOfADoubleCountsItAndTakingOneOffRestoresIt) {
  int b = 0, c = 0;
  ASSERT_TRUE(FindDouble(b, c)) << "the sample has a group with a double to place";
  const int g = GroupNo(b);
  const int periods = PeriodsRemForGrp[std::size_t(g)], doubles = DoublesRemForGrp[std::size_t(g)];
  At(b, c);
  AllocateGroupOnOff();
  EXPECT_TRUE(InPattern(g, c));
  EXPECT_EQ(Code(g, c), 2);
  EXPECT_EQ(PeriodsRemForGrp[std::size_t(g)], periods - 1);
  EXPECT_EQ(Asg()->Cells(c + 2, WorkLine), QString(LetterFromNumber(b)));
  At(b, c + 1);
  AllocateGroupOnOff();
  EXPECT_EQ(Code(g, c), 3);
  EXPECT_EQ(Code(g, c + 1), 3);
  EXPECT_EQ(DoublesRemForGrp[std::size_t(g)], doubles - 1);
  // The work line's Delete key takes the second half off again.
  Asg()->SetCol(c + 3);
  Asg()->SetRow(WorkLine);
  DeleteKeyPressed();
  EXPECT_FALSE(InPattern(g, c + 1));
  EXPECT_EQ(Code(g, c), 2);
  EXPECT_EQ(Code(g, c + 1), 0);
  EXPECT_EQ(DoublesRemForGrp[std::size_t(g)], doubles);
  EXPECT_EQ(PeriodsRemForGrp[std::size_t(g)], periods - 1);
  EXPECT_EQ(Asg()->Row(), WorkLine);
  // The pattern is saved and read back; the real allocations are untouched by it.
  const QString group = GroupTDObj(g)->RollClassCodeAndBlock();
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
  PeriodsRemForGrp[std::size_t(g)] = 0;
  Responder().Reset();
  Responder().Answer(mrOk);
  At(b, c);
  AllocateGroupOnOff();
  EXPECT_TRUE(Responder().LastText().startsWith("All periods for ")) << Responder().LastText().toStdString();
  EXPECT_TRUE(Responder().LastText().endsWith(" have been pre-allocated."));
  EXPECT_FALSE(InPattern(g, c));
}

TEST_F(BlockDisplay, TypingABlockLetterOnTheWorkLinePlacesItAndAnUnknownBlockDoesNothing) {
  int b = 0, c = 0;
  ASSERT_TRUE(FindDouble(b, c));
  const int g = GroupNo(b);
  Asg()->SetCol(c + 2);
  Asg()->SetRow(WorkLine);
  int key = vkA + b - 1;
  TPBlockRollClassAllocationsUnit::OnKeyDown(key, TShiftState{});
  EXPECT_TRUE(InPattern(g, c));
  EXPECT_EQ(Asg()->Row(), WorkLine);
  EXPECT_EQ(Asg()->Cells(c + 2, WorkLine), QString(LetterFromNumber(b)));
  Asg()->SetCol(c + 3);
  key = vkA + Blocks();  // a letter past the roll class's blocks
  TPBlockRollClassAllocationsUnit::OnKeyDown(key, TShiftState{});
  EXPECT_EQ(Asg()->Cells(c + 3, WorkLine).trimmed(), "");
}

TEST_F(BlockDisplay, BlockRowCellsAreColouredByStatusPlacementAndDoubles) {
  int b = 0, c = 0;
  ASSERT_TRUE(FindDouble(b, c));
  const int g = GroupNo(b), row = WorkLine + b, col = c + 2;
  const TColor own = clYellow;
  struct TCase {
    const char* text;
    TColor expected;
  };
  for (const TCase& t : {TCase{"x", clRed}, TCase{"X", clWhite}, TCase{"3", clWhite}})
    EXPECT_EQ(BrushColor(Asg(), t.text, col, own, row), t.expected) << t.text;
  // Unscaled columns: a free cell next to its double partner is money green, never sky blue.
  EXPECT_EQ(BrushColor(Asg(), " ", col, own, row), clMoneyGreen);
  EXPECT_EQ(BrushColor(Asg(), "", col - c, own, WorkLine), clSilver);
  EXPECT_EQ(BrushColor(Asg(), "", col, own, WorkLine), clAqua);
  At(b, c);
  AllocateGroupOnOff();
  ASSERT_EQ(Code(g, c), 2);
  EXPECT_EQ(BrushColor(Asg(), "x", col, own, row), own);  // the placed group keeps the grid's colour
  EXPECT_NE(BrushColor(Asg(), Asg()->Cells(col, WorkLine), col, own, WorkLine), clAqua);
}

TEST_F(BlockDisplay, ClashesHorizontalAboveTheWorkLineOnlyTells) {
  Responder().Reset();
  Responder().Answer(mrOk);
  Asg()->SetRow(WorkLine);
  ClashesHorizontal();
  EXPECT_EQ(Responder().LastText(), "Place cursor below WorkLine and select Clashes(H) again.");
  EXPECT_EQ(Project->fTaskTD, TPBlockRollClassAllocations);
  ButtonsEnabled();
  EXPECT_FALSE(ifsbButtonEnabled("ClashesV"));
  EXPECT_TRUE(ifsbButtonEnabled("TimetableView"));
}

}  // namespace
