// The roll-class allocation display on the sample school: its set-up from the file, hand edits,
// swaps, a sieve and a group made unavailable keeping the display copy in step with the model, the
// meeting display, Get Blocking declined, and the allocations kept through Save and reopen.
#include <gtest/gtest.h>

#include "core/messages.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "testing/scripted_responder.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/lookahead/allocation_display_rows.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/screens/allocation_copy_check_test.h"
#include "timetable/screens/tp_meeting_allocations_unit.h"
#include "timetable/screens/tp_roll_class_allocations_unit.h"
#include "ui/frame/home_page_hooks.h"

namespace {

using namespace AllocationCopyCheck;
using namespace TPRollClassAllocationsUnit;

class RollClassAllocationsTask : public TSampleTaskTest {
protected:
  // The first roll class's first group with an allocation, and that allocation's period.
  std::pair<TClassGroupTD*, TPeriodTD*> FirstAllocated() {
    TRollClassTD* rc = TheRollClassTDObj();
    for (TGroupTD* group : GroupTDList->Records())
      for (TClassGroupTD* cg : group->GetListClassGroups())
        if (cg->GetRollClass() == rc && group->IfAllocated())
          return {cg, group->_ListPeriodsAllocated.First()->fPeriod};
    return {nullptr, nullptr};
  }
  TMeetingTD* Meeting() { return MeetingTDList->ItemAs<TMeetingTD>(0); }
};

TEST_F(RollClassAllocationsTask, TheSampleIsCompleteAndEditsKeepCopyAndModelInStep) {
  Show(TPRollClassAllocations);
  ASSERT_EQ(GroupTDList->Count(), 17);
  int allocations = 0;
  for (TGroupTD* group : GroupTDList->Records()) {
    EXPECT_EQ(TheCells.PeriodsRemForGrp.at(std::size_t(group->GetOrderNo())), 0);
    for (const TPeriodAllocatedTD* a : group->_ListPeriodsAllocated) {
      ++allocations;
      const int code = TheCells.PossibleMA.at(std::size_t(group->GetOrderNo())).at(std::size_t(a->fPeriod->GetOrderNo()));
      EXPECT_TRUE(code == 2 || code == 3);
    }
  }
  EXPECT_EQ(allocations, 85);
  ASSERT_NE(Meeting()->GetPeriod(), nullptr);
  EXPECT_EQ(TheCells.PossibleMA.at(std::size_t(17 + Meeting()->GetOrderNo())).at(std::size_t(Meeting()->GetPeriod()->GetOrderNo())), 2);

  // Deleted on the work line and typed back by its letter.
  const auto [cg, period] = FirstAllocated();
  ASSERT_NE(cg, nullptr);
  TAdvStringGrid* asg = Asg();
  asg->SetCol(period->GetOrderNo() + 5);
  asg->SetRow(WorkLine);
  ASSERT_EQ(asg->Cells(asg->Col(), WorkLine), cg->Block());
  DeleteKeyPressed();
  EXPECT_FALSE(cg->fGroup->IfPeriodAllocated(period));
  EXPECT_EQ(TheCells.PeriodsRemForGrp.at(std::size_t(cg->fGroup->GetOrderNo())), 1);
  int key = cg->Block().at(0).toUpper().unicode();
  asg->SetRow(WorkLine);
  TPRollClassAllocationsUnit::OnKeyDown(key, 0);
  EXPECT_TRUE(cg->fGroup->IfPeriodAllocated(period));
  ExpectInStep("typed back");

  // A swap of the meeting's period with the next one, the meeting's question declined.
  TPeriodTD* meetingAt = Meeting()->GetPeriod();
  TPeriodTD* other = PeriodTDObj(meetingAt->GetOrderNo() % PeriodTDList->Count() + 1);
  Responder().AnswerWith([](const TModalRequest& request) {
    TModalReply reply;
    reply.modalResult = request.text.startsWith("Do you want Meeting ") ? mrNo : mrYes;
    return reply;
  });
  EXPECT_TRUE(SwapAllocationsUpdate(meetingAt, other));
  EXPECT_EQ(Meeting()->GetPeriod(), meetingAt);
  ExpectInStep("swap");
  Responder().Reset();

  // A quick swap and its undo.
  const TModelState beforeQuickSwap = Model();
  QuickSwap(true);
  ASSERT_TRUE(QuickSwapActive);
  Responder().AnswerWith([](const TModalRequest&) {
    TModalReply reply;
    reply.modalResult = mrYes;
    return reply;
  });
  const bool dragged = QuickSwapDrag(false, WorkLine, WorkLine, 8, 6);
  EXPECT_TRUE(dragged);
  ExpectInStep("quick swap");
  Responder().Reset();
  Responder().AnswerWith([](const TModalRequest&) {
    TModalReply reply;
    reply.modalResult = mrYes;
    return reply;
  });
  QuickSwapUndo();
  Responder().Reset();
  TModelState undone;
  for (const auto& [g, p, manual] : Model()) undone.insert({g, p, false});
  TModelState expected;
  for (const auto& [g, p, manual] : beforeQuickSwap) expected.insert({g, p, false});
  EXPECT_EQ(undone, expected);  // the moved allocations became manual
  ExpectInStep("undo");
  QuickSwap(false);

  // A group made unavailable where it is not allocated.
  TPeriodTD* free = nullptr;
  for (TPeriodTD* p : PeriodTDList->Records())
    if (!cg->fGroup->IfPeriodAllocated(p) && !free) free = p;
  ASSERT_NE(free, nullptr);
  EXPECT_TRUE(GroupUnavailableApply(asg, free->GetOrderNo(), cg->GetRollClass()->GetOrderNo(), cg->GetBlockNo()));
  EXPECT_NE(cg->fGroup->PeriodUnavailableObjFromPeriod(free), nullptr);
  ExpectInStep("unavailable");

  // A sieve of automatic allocations in every roll class.
  for (TGroupTD* group : GroupTDList->Records())
    if (!group->_ListPeriodsAllocated.IsEmpty()) group->_ListPeriodsAllocated.Last()->fManual = false;
  QStringList all;
  for (TRollClassTD* rc : RollClassList()->Records()) all << rc->GetCode();
  SieveAllocations(false, false, false, false, true, all, 0);
  for (const auto& entry : Model()) EXPECT_TRUE(std::get<2>(entry));
  ExpectInStep("sieve");
  EXPECT_EQ(Responder().PendingAnswers(), 0);
}

TEST_F(RollClassAllocationsTask, MeetingDisplayRemovesAndPutsBackTheMeeting) {
  SetTheNumber(1, lnMeetingTD);
  Show(TPMeetingAllocations);
  TPeriodTD* at = Meeting()->GetPeriod();
  ASSERT_NE(at, nullptr);
  Asg()->SetCol(at->GetOrderNo());
  Asg()->SetRow(1);
  EXPECT_EQ(Asg()->Cells(at->GetOrderNo(), 1), "A");
  TPMeetingAllocationsUnit::AllocateMeeting();  // its own column: off, without a question
  EXPECT_EQ(Meeting()->GetPeriod(), nullptr);
  EXPECT_EQ(TheCells.PossibleMA.at(std::size_t(17 + 1)).at(std::size_t(at->GetOrderNo())), 0);
  Meeting()->fManualAllocation = false;
  TPMeetingAllocationsUnit::AllocateMeeting();
  EXPECT_EQ(Meeting()->GetPeriod(), at);
  EXPECT_TRUE(Meeting()->fManualAllocation);
  EXPECT_EQ(Asg()->Cells(at->GetOrderNo(), 1), "A");
  EXPECT_EQ(Responder().Requests().size(), 0);
}

TEST_F(RollClassAllocationsTask, GetBlockingDeclinedChangesNothingAndSaveKeepsTheManualFlags) {
  Show(TPRollClassAllocations);
  const TModelState before = Model();
  Responder().Answer(mrNo);
  BringOver();
  EXPECT_EQ(Responder().LastText(), "Do you want to replace the Roll Class Allocations with the Blocking Pattern?  If "
                                    "yes, you will need to create a backup of this file before proceeding.");
  EXPECT_EQ(Model(), before);
  // One allocation made by hand, one automatic: both flags survive the file.
  TGroupTD* group = GroupTDObj(1);
  TPeriodAllocatedTD* first = group->_ListPeriodsAllocated.First();
  const bool flag = first->fManual;
  first->fManual = !flag;
  const TModelState edited = Model();
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(Model(), edited);
}

}  // namespace
