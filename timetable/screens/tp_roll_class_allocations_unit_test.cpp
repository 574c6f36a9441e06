/*
 * Drives the roll class allocation screen through its own routines (typed letters, double-clicks,
 * swaps, sieve, bring-over, mouse drags) and checks the model, the grid cells, the colours and the
 * message texts. Tests place periods in the model, rebuild the display, set the grid cursor and
 * then call the routine under test. Dialogs are answered by the fixture's responder, either by a
 * fixed rule or from replies queued before the call. WorkLine, TheCells, the current number and
 * NinePointOneTD are shared globals, so a display has to be formatted before they are relied on,
 * and several tests put values back by hand.
 */
#include "timetable/screens/tp_roll_class_allocations_unit.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <functional>
#include <QLabel>

#include "core/messages.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/key_down_text.h"
#include "testing/scripted_responder.h"
#include "timetable/screens/allocation_copy_check_test.h"
#include "timetable/analysis/allocation_codes.h"
#include "timetable/lists/allocation_grids_td.h"
#include "timetable/lists/cell_edit_rules_td.h"
#include "timetable/lists/processing_lists_fixture_test.h"
#include "timetable/lookahead/allocation_display_rows.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_td.h"
#include "timetable/screens/tp_meeting_allocations_unit.h"
#include "timetable/screens/tp_roll_class_allocations_sieve.h"
#include "ui/dialogs/include_exclude_form.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_routines.h"
#include "ui/frame/home_page_hooks.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

using namespace TPRollClassAllocationsUnit;

using namespace AllocationCopyCheck;

// Information boxes are acknowledged and "a problem" questions answered Yes (No when told), each text
// kept; every other dialog goes to the test's scripted responder.
class TUnitResponder : public TModalResponder {
public:
  // The scripted reply runs before the text is kept, so a dialog opened during that reply is
  // recorded first and Last() gives the outer one.
  TModalReply Respond(const TModalRequest& ARequest) override {
    TModalReply reply;
    // An information box is matched by its type but the problem question by its exact wording; any
    // other wording falls through to the script and needs a queued answer.
    if (ARequest.kind == TModalRequest::Kind::Message &&
        (ARequest.dlgType == TMsgDlgType::mtInformation || ARequest.text == kProblem)) {
      texts << ARequest.text;
      reply.modalResult = ARequest.text == kProblem ? (declineProblems ? mrNo : mrYes) : mrOk;
      return reply;
    }
    reply = Responder().Respond(ARequest);
    texts << ARequest.text;
    return reply;
  }
  QString Last() const { return texts.isEmpty() ? QString() : texts.last(); }
  static constexpr const char* kProblem = "This allocation will cause a problem. Do you want to proceed?";
  QStringList texts;
  bool declineProblems = false;
};

class RollClassAllocationsUnit : public TProcessingListsTest {
public:  // the edit scripts run on it
  // The base set-up comes first because Project and a2 are used further down. The earlier
  // responder is remembered before it is replaced, so that TearDown can give it back.
  void SetUp() override {
    TProcessingListsTest::SetUp();
    previous = ModalService::Responder();
    ModalService::SetResponder(&responder);
    HeaderF = &header;
    ListRoutinesForTests.TheListAsg = ListTPRollClassAllocations;
    Project->fTaskTD = TPRollClassAllocations;
    a2->SetDoubles(2);  // 7A block 2 needs doubles
    SetTheNumber(1, lnRollClassTD);
  }
  // The globals set in SetUp point at members of this fixture. They are withdrawn here, before the
  // members are destroyed, or they would dangle.
  void TearDown() override {
    ModalService::SetResponder(previous);
    FreeSieveForm();
    HeaderF = nullptr;
    slNotesClear();
    TProcessingListsTest::TearDown();
  }
  static TAdvStringGrid* Asg() { return GetAsg(); }
  // Order number 1 falls in column 6, the first period column. The colour test subtracts the same
  // 5 to get back from a column to a period.
  int Col(int day, int period) const { return Period(day, period)->GetOrderNo() + 5; }
  void Cursor(int col, int row) {
    Asg()->SetCol(col);
    Asg()->SetRow(row);
  }
  // Asks the model and not the grid, so a screen that merely draws the letter does not pass.
  bool At(TClassGroupTD* cg, int day, int period) const { return cg->fGroup->IfPeriodAllocated(Period(day, period)); }
  TMeetingTD* Staff() const { return MeetingTDList->ItemAs<TMeetingTD>(0); }
  // Puts the classes of f2 alone at site 2. The scripts call AllocationsSetup afterwards, before
  // any screen routine runs.
  void TwoSites() {
    MiscTD->SetNoSites(2);
    for (TClassTD* c : f2->fGroup->GetListClasses()) c->SetSiteNo(2);
  }

  TGridFormsForTests forms;
  THeaderF header;
  TUnitResponder responder;
  TModalResponder* previous = nullptr;
};

// The name goes into the failure messages, which is how a failing script is told apart inside the
// shared loop.
struct TScript {
  const char* name;
  std::function<void(RollClassAllocationsUnit&)> run;
};

// Hand edits, swaps, sieves and bring-over, each followed by the check that the copy is in step.
TEST_F(RollClassAllocationsUnit, EveryEditScriptLeavesTheCopyInStepWithTheModel) {
  using T = RollClassAllocationsUnit;
  const TScript scripts[] = {
      {"typed and deleted on the work line",
       [](T& t) {
         // The letter acts on the column under the cursor and names the block: B is block 2 (a2)
         // and C is block 3 (a3).
         t.Cursor(t.Col(1, 1), WorkLine);
         int key = 'B';
         TPRollClassAllocationsUnit::OnKeyDown(key, 0);
         EXPECT_TRUE(t.At(t.a2, 1, 1));
         t.Cursor(t.Col(1, 2), WorkLine);
         key = 'C';
         TPRollClassAllocationsUnit::OnKeyDown(key, 0);
         // Back to the first column: the deletion must take a2 there and leave a3 in the next
         // period.
         t.Cursor(t.Col(1, 1), WorkLine);
         DeleteKeyPressed();
         EXPECT_FALSE(t.At(t.a2, 1, 1));
         EXPECT_TRUE(t.At(t.a3, 1, 2));
       }},
      {"a run of three with doubles, its middle removed",
       [](T&) {
         // AllocateGroup takes block, then period number. Block 2 gets periods 1, 2 and 3;
         // removing period 2 leaves 1 and 3 with no neighbour, the awkward case for a group that
         // needs doubles.
         for (int p = 1; p <= 3; ++p) AllocateGroup(2, p);
         DeleteAllocationApply(2, 1, 2);
       }},
      {"the MRCG takes the period from both roll classes",
       [](T& t) {
         // b2 goes straight into the model, so AllocationsSetup follows before the screen routine
         // runs. Block 1 of 7A is the MRCG shared with 7B, hence allocating it must push b2 out of
         // the period.
         t.Allocate(t.b2, 2, 1);
         AllocationsSetup(false);
         AllocateGroup(1, t.Period(2, 1)->GetOrderNo());
         EXPECT_FALSE(t.At(t.b2, 2, 1));
         EXPECT_TRUE(t.At(t.a1, 2, 1));
       }},
      {"two sites, teachers' sites follow the edits",
       [](T& t) {
         t.TwoSites();
         AllocationsSetup(false);
         SetTheNumber(4, lnRollClassTD);
         MainList();
         AllocateGroup(2, 4);
         AllocateGroup(1, 5);  // ENG: the room usage record's group
         // The arguments are period, roll class and block: period 4, roll class 4, block 2 undoes
         // the AllocateGroup(2, 4) above.
         DeleteAllocationApply(4, 4, 2);
         DeleteAllocationApply(5, 4, 1);
         AllocateGroup(2, 6);
         AllocateGroup(1, 8);
       }},
      {"a swap with the meeting declined",
       [](T& t) {
         t.TwoSites();
         t.Allocate(t.a2, 1, 1);
         t.Allocate(t.a3, 1, 2);
         t.Allocate(t.e1, 1, 2);  // moves, with its room usage
         // e2 stands in both periods, so after the swap it must still be in both, while the groups
         // standing in one of them change over.
         t.Allocate(t.e2, 1, 1);
         t.Allocate(t.e2, 1, 2);
         t.Allocate(t.f2, 1, 2);
         t.Staff()->SetPeriod(t.Period(1, 1));
         AllocationsSetup(false);
         // Queued beforehand because the question about the meeting comes up inside the swap.
         // Answering No holds back the meeting alone; the swap itself still returns true.
         Responder().Answer(mrNo);
         EXPECT_TRUE(SwapAllocationsUpdate(t.Period(1, 1), t.Period(1, 2)));
         EXPECT_TRUE(t.At(t.a2, 1, 2));
         EXPECT_TRUE(t.At(t.a3, 1, 1));
         EXPECT_TRUE(t.At(t.f2, 1, 1));
         EXPECT_TRUE(t.At(t.e1, 1, 1));
         EXPECT_TRUE(t.At(t.e2, 1, 1) && t.At(t.e2, 1, 2));
         EXPECT_EQ(t.Staff()->GetPeriod(), t.Period(1, 1));  // declined: stays while the groups moved
       }},
      {"a quick swap and its undo, manual marks and all",
       [](T& t) {
         t.Allocate(t.a2, 2, 2);
         // The two flags run opposite ways. AllocatePeriod with false places an automatic
         // allocation, while IfPeriodAllocatedAutomatically with false is true for a manual one,
         // as the checks below show.
         t.b3->fGroup->AllocatePeriod(t.Period(3, 1), false);  // placed by the engine
         AllocationsSetup(false);
         MainList();
         QuickSwap(true);
         // With false as first argument the swap is carried out. It covers the whole period and
         // not just the roll class shown: b3 belongs to 7B and moves although 7A is on display.
         EXPECT_TRUE(QuickSwapDrag(false, WorkLine, WorkLine, t.Col(3, 1), t.Col(2, 2)));
         EXPECT_TRUE(t.At(t.a2, 3, 1));
         EXPECT_TRUE(t.At(t.b3, 2, 2));
         EXPECT_TRUE(t.b3->fGroup->IfPeriodAllocatedAutomatically(t.Period(2, 2), false));  // a swapped one is manual
         QuickSwapUndo();
         EXPECT_TRUE(t.At(t.a2, 2, 2));
         EXPECT_TRUE(t.At(t.b3, 3, 1));
         // Zero means that no swap is left to undo.
         EXPECT_EQ(QuickSwapPrdNo1, 0);
         EXPECT_TRUE(t.a2->fGroup->IfPeriodAllocatedAutomatically(t.Period(2, 2), false));
         // The undo must bring back the mark as well as the period. If b3 stayed manual after the
         // swap, the sieve below would leave it in place.
         EXPECT_TRUE(t.b3->fGroup->IfPeriodAllocatedAutomatically(t.Period(3, 1), true));
         // So sieving the automatic allocations takes the engine's away again, and only it.
         SieveAllocations(false, false, false, false, true, {"7A", "7B"}, 0);
         EXPECT_TRUE(t.At(t.a2, 2, 2));
         EXPECT_FALSE(t.At(t.b3, 3, 1));
       }},
      {"automatic allocations sieved away",
       [](T& t) {
         // Three cases for the sieve: automatic in the chosen roll class (goes), manual in the
         // same one (stays), and automatic in a roll class that is not chosen (stays).
         t.a2->fGroup->AllocatePeriod(t.Period(3, 1), false);
         t.a2->fGroup->AllocatePeriod(t.Period(3, 2), true);
         t.b3->fGroup->AllocatePeriod(t.Period(3, 3), false);
         AllocationsSetup(false);
         SieveAllocations(false, false, false, false, true, {"7A"}, 0);
         EXPECT_FALSE(t.At(t.a2, 3, 1));
         EXPECT_TRUE(t.At(t.a2, 3, 2));
         EXPECT_TRUE(t.At(t.b3, 3, 3));  // 7B was not chosen
       }},
      {"a group made unavailable and back, then allocated",
       [](T& t) {
         MainList();
         // The call is a switch: the first one adds the record for period 7, and the same call
         // again takes it away.
         EXPECT_TRUE(GroupUnavailableApply(Asg(), 7, 1, 2));
         EXPECT_NE(t.a2->fGroup->PeriodUnavailableObjFromPeriod(PeriodTDObj(7)), nullptr);
         EXPECT_TRUE(GroupUnavailableApply(Asg(), 7, 1, 2));
         EXPECT_TRUE(t.a2->fGroup->_ListPeriodsUnavailable.IsEmpty());
         AllocateGroup(2, 7);
       }},
      {"the blocking pattern brought over",
       [](T& t) {
         t.a2->fGroup->ListBlockPeriodsAllocatedAdd(t.Period(5, 2), true, "");
         t.e2->fGroup->ListBlockPeriodsAllocatedAdd(t.Period(5, 3), false, "");
         // A meeting keeps its blocking period apart from its real one, so BringOver has to carry
         // it over along with the groups' periods.
         t.Staff()->SetColPeriod(t.Period(6, 1));
         BringOver();  // nothing allocated: no question, no backup
         EXPECT_TRUE(t.At(t.a2, 5, 2));
         EXPECT_TRUE(t.At(t.e2, 5, 3));
         EXPECT_EQ(t.Staff()->GetPeriod(), t.Period(6, 1));
       }},
  };
  // All scripts share one fixture. Before each, allocations, blocking pattern, meeting period,
  // number of sites and current roll class are reset; whatever else a script changes stays for
  // those after it, so a new script should undo it or extend this reset.
  for (const TScript& script : scripts) {
    for (TGroupTD* group : GroupTDList->Records()) {
      while (!group->_ListPeriodsAllocated.IsEmpty()) group->DeletePeriodAllocation(group->_ListPeriodsAllocated.Last());
      // This list is held by pointer and may be null, so that is tested first. Each deletion
      // shortens the list, which is why the loop takes the last entry until it is empty.
      while (group->_ListBlockPeriodsAllocated && !group->_ListBlockPeriodsAllocated->IsEmpty())
        group->DeleteBlockPeriodAllocation(group->_ListBlockPeriodsAllocated->Last());
    }
    Staff()->SetPeriod(nullptr);
    MiscTD->SetNoSites(1);
    SetTheNumber(1, lnRollClassTD);
    // The model was cleared behind the screen's back, so the display is rebuilt before the script
    // touches it.
    FormatDisplay();
    script.run(*this);
    // An answer left over would be taken by the next script's first question, and the failure
    // would show up in the wrong place.
    EXPECT_EQ(Responder().PendingAnswers(), 0) << script.name;
    ExpectInStep(script.name);
  }
}

TEST_F(RollClassAllocationsUnit, RefusalsLeaveTheModelUnchanged) {
  FormatDisplay();
  // On the work line without a letter.
  Cursor(Col(1, 1), WorkLine);
  // Block 0 stands for no block chosen, as when the cursor is on the work line.
  AllocateGroup(0, 1);
  EXPECT_EQ(responder.Last(), "Place cursor below workline on row of Group to be allocated or type letter of "
                                    "Group to be allocated on workline.");
  // Every period of 8A block 1 allocated.
  SetTheNumber(3, lnRollClassTD);
  FormatDisplay();
  // Two periods fill block 1 of this roll class, so the third call, for period 7, is the one
  // refused. The snapshot is taken between them.
  AllocateGroup(1, 1);
  AllocateGroup(1, 4);
  const TModelState before = Model();
  AllocateGroup(1, 7);
  EXPECT_EQ(responder.Last(), "All periods for " + e1->fGroup->RollClassCodeAndBlock() + " have been allocated.");
  // A problem answered No.
  SetTheNumber(1, lnRollClassTD);
  FormatDisplay();
  // Setting the code by hand for block 2 in period 10 brings up the problem question without
  // building a real conflict.
  TheCells.AllocationCode.at(2).at(10) = 1;
  responder.declineProblems = true;
  AllocateGroup(2, 10);
  responder.declineProblems = false;
  EXPECT_EQ(responder.Last(), TUnitResponder::kProblem);
  // One comparison covers both refusals, since nothing was successfully allocated after the
  // snapshot.
  EXPECT_EQ(Model(), before);
  // Unavailable where allocated.
  AllocateGroup(3, 11);
  EXPECT_FALSE(GroupUnavailableApply(Asg(), 11, 1, 3));
  EXPECT_TRUE(responder.Last().startsWith("A Group already Allocated for a Period cannot be made Unavailable"));
  EXPECT_TRUE(a3->fGroup->_ListPeriodsUnavailable.IsEmpty());
  const TModelState withA3 = Model();
  // Exactly one more entry: a3 in period 11. The refused change of availability added nothing.
  EXPECT_EQ(withA3.size(), before.size() + 1);
  // A swap into an unavailable period declined.
  a3->fGroup->ListPeriodsUnavailableAdd(PeriodTDObj(12), "Unavailable");
  Responder().Answer(mrNo);
  EXPECT_FALSE(SwapAllocationsUpdate(PeriodTDObj(11), PeriodTDObj(12)));
  EXPECT_TRUE(responder.Last().startsWith(a3->fGroup->RollClassCodeAndBlock() + " is unavailable on "));
  EXPECT_TRUE(responder.Last().endsWith(" when this group will be allocated. There could be more groups that "
                                              "will be placed at unavailable times. Do you still want to go ahead?"));
  EXPECT_EQ(Model(), withA3);
  // The declined swap leaves early and must not leave the busy cursor on.
  EXPECT_FALSE(ModalService::IsBusyCursor());
  EXPECT_EQ(Responder().PendingAnswers(), 0);
}

TEST_F(RollClassAllocationsUnit, KeysOnTheWorkLine) {
  FormatDisplay();
  Cursor(Col(1, 1), WorkLine);
  int key = 'D';  // 7A has three blocks
  TPRollClassAllocationsUnit::OnKeyDown(key, 0);
  EXPECT_TRUE(Model().empty());
  EXPECT_FALSE(IgnoreHotKey);
  key = 'C';
  // Shift makes no difference here: with just three blocks, C means block 3 in either case. The
  // case counts once there are more than 26 blocks.
  TPRollClassAllocationsUnit::OnKeyDown(key, ssShift);
  EXPECT_TRUE(At(a3, 1, 1));
  EXPECT_EQ(Asg()->Cells(Col(1, 1), WorkLine), "C");
  // Ctrl+F10 toggles the rules only on the first period column of the row below the work line's.
  const bool rules = NinePointOneTD;
  key = 121;
  // The second period column: the flag must stay as it was.
  Cursor(Col(1, 2), 2);
  TPRollClassAllocationsUnit::OnKeyDown(key, ssCtrl);
  EXPECT_EQ(NinePointOneTD, rules);
  // With the work line on row 1 the wanted row is 2; once an allocation has pushed it to row 2,
  // the wanted row is 3.
  Cursor(6, WorkLine == 2 ? 3 : 2);
  TPRollClassAllocationsUnit::OnKeyDown(key, ssCtrl);
  EXPECT_EQ(NinePointOneTD, !rules);
  // A further press puts the global flag back to the value it had before the test.
  TPRollClassAllocationsUnit::OnKeyDown(key, ssCtrl);
  EXPECT_EQ(NinePointOneTD, rules);
  // Double-click on the work line removes; on an empty work-line cell nothing happens.
  Cursor(Col(1, 1), WorkLine);
  sgDblClick();
  EXPECT_FALSE(At(a3, 1, 1));
  sgDblClick();
  EXPECT_TRUE(Model().empty());
}

TEST_F(RollClassAllocationsUnit, MoreThanTwentySixBlocksTakeTheCaseOfTheTypedLetter) {
  TRollClassTD* big = RollClass("9Z");
  // With 28 blocks the capitals A to Z cover 1 to 26, and a and b stand for 27 and 28, so c would
  // be block 29.
  for (int b = 1; b <= 28; ++b) Class(ClassGroup(big, b, 2), ClassName("Z" + QString::number(b)));
  MakeGroups();
  SetTheNumber(big->GetOrderNo(), lnRollClassTD);
  FormatDisplay();
  Cursor(Col(2, 1), WorkLine);
  // The key code is the same for both cases; the text set beside it is what tells a from A.
  // Without it this key would mean block 1.
  int key = 'A';
  SetKeyDownText("a");  // block 27
  TPRollClassAllocationsUnit::OnKeyDown(key, 0);
  SetKeyDownText("");
  TGroupTD* a27 = GroupTDObj(FindGrpfromRCRmOrTchr(rClassA, big->GetOrderNo(), 27));
  ASSERT_NE(a27, nullptr);
  EXPECT_TRUE(a27->IfPeriodAllocated(Period(2, 1)));
  Cursor(Col(2, 2), WorkLine);
  key = 'C';
  SetKeyDownText("c");  // block 29 does not exist
  TPRollClassAllocationsUnit::OnKeyDown(key, 0);
  EXPECT_EQ(responder.Last(), "Lower case letters are used. Check use of Caps lock and Shift keys.");
}

TEST_F(RollClassAllocationsUnit, ColoursOfTheBlockRows) {
  Allocate(a2, 1, 2);
  FormatDisplay();
  TAdvStringGrid* asg = Asg();
  const int row2 = WorkLine + 2, row3 = WorkLine + 3;
  // Passes the cell's present text with clWindow as the default colour, so writing a cell with
  // SetCells changes what the next call returns.
  const auto brush = [&](int col, int row) { return BrushColor(asg, asg->Cells(col, row), col, clWindow, row); };
  EXPECT_EQ(brush(0, 0), clSilver);
  EXPECT_EQ(brush(7, 0), clBtnFace);
  EXPECT_EQ(brush(Col(1, 2), WorkLine), QColorToColor(a2->Colour(true)));
  EXPECT_EQ(brush(Col(1, 1), WorkLine), clAqua);
  // Block 2 (allocated in day 1 period 2): its own period yellow; free cells of a group that needs doubles
  // sky blue where a neighbour of the pair is free, money green for a group without doubles.
  EXPECT_EQ(brush(Col(1, 2), row2), clYellow);
  // The blank is written by hand so that the cell counts as free whatever the analysis put there.
  asg->SetCells(Col(2, 1), row2, " ");
  EXPECT_EQ(brush(Col(2, 1), row2), clSkyBlue);
  asg->SetCells(Col(2, 1), row3, " ");
  EXPECT_EQ(brush(Col(2, 1), row3), clMoneyGreen);
  // Counters: positive green, negative red, zero button face (sky blue in an even band set).
  asg->SetCells(1, row2, "-1");
  EXPECT_EQ(brush(1, row2), clRed);
  EXPECT_EQ(brush(4, row2), clGreen);
  asg->SetCells(1, row2, "0");
  EXPECT_EQ(brush(1, row2), clBtnFace);
  asg->SetCells(1, row3, "0");
  EXPECT_EQ(brush(1, row3), clSkyBlue);  // block 3 is in band set 2
  // A lookahead result for this roll class colours its requirements; one for another roll class does not.
  TheCells.LastChanceIndex = Array2DIntegerSetLength({}, kDesignedBlocks, NoPeriodsTD());
  for (auto& row : TheCells.LastChanceIndex) std::fill(row.begin(), row.end(), 1);
  // The table is indexed by block, then by period number. With the other entries at 1, this cell
  // is set to 0 (red), 2 (lime) and 3 (fuchsia) in turn.
  TheCells.LastChanceIndex.at(3).at(std::size_t(Col(2, 1) - 5)) = 0;
  TheLAType = rClassA;
  // Type and number must both match the roll class on display. With number 2 the same cell falls
  // back to money green although its entry is still 3.
  TheLANo = 1;
  EXPECT_EQ(brush(Col(2, 1), row3), clRed);
  TheCells.LastChanceIndex.at(3).at(std::size_t(Col(2, 1) - 5)) = 2;
  EXPECT_EQ(brush(Col(2, 1), row3), clLime);
  TheCells.LastChanceIndex.at(3).at(std::size_t(Col(2, 1) - 5)) = 3;
  EXPECT_EQ(brush(Col(2, 1), row3), clFuchsia);
  TheLANo = 2;
  EXPECT_EQ(brush(Col(2, 1), row3), clMoneyGreen);
  TheLANo = 0;
  TheCells.LastChanceIndex.clear();
  // A stale letter without a group keeps the default; status letters white or red.
  EXPECT_EQ(BrushColor(asg, "Z", Col(3, 1), clCream, WorkLine), clCream);
  EXPECT_EQ(BrushColor(asg, "X", Col(3, 1), clCream, row3), clWhite);
  EXPECT_EQ(BrushColor(asg, "x", Col(3, 1), clCream, row3), clRed);
  // A work-line letter takes both colours from its group: Colour(true) for the background,
  // Colour(false) for the text.
  EXPECT_EQ(FontColor(asg, "B", Col(1, 2), clBlack, WorkLine), QColorToColor(a2->Colour(false)));
}

TEST_F(RollClassAllocationsUnit, AllocatingTheFirstGroupMovesTheWorkLineAndTheCursorWithIt) {
  FormatDisplay();
  ASSERT_EQ(WorkLine, 1);
  // The work line is on row 1, so block 2 is on row 3.
  Cursor(Col(1, 1), WorkLine + 2);
  AllocateGroupOnOff();
  EXPECT_TRUE(At(a2, 1, 1));
  EXPECT_EQ(WorkLine, 2);
  // The work line moves to row 2 and block 2 with it to row 4. A cursor left on row 3 would now
  // stand on block 1, and the next toggle would hit the wrong group.
  EXPECT_EQ(Asg()->Row(), WorkLine + 2);
  EXPECT_EQ(Asg()->Cells(5, 1), "7A");
  EXPECT_EQ(Asg()->Cells(Col(1, 1), 1), "B");
  // In place: another block in another column keeps the work line.
  Cursor(Col(1, 2), WorkLine + 3);
  AllocateGroupOnOff();
  EXPECT_EQ(Asg()->Cells(Col(1, 2), WorkLine), "C");
  EXPECT_EQ(Asg()->Cells(4, WorkLine + 3), "4");
  EXPECT_EQ(Asg()->Colors(Col(1, 2), WorkLine), QColorToColor(a3->Colour(true)));
  // The same cell again takes the allocation off.
  AllocateGroupOnOff();
  EXPECT_FALSE(At(a3, 1, 2));
  EXPECT_EQ(Asg()->Colors(Col(1, 2), WorkLine), clAqua);
  // These edits changed single cells instead of moving the work line, so the copy is compared with
  // the model once more.
  ExpectInStep("in place");
}

TEST_F(RollClassAllocationsUnit, SieveDialogKeepsItsBoxesAndAllGroupsAsksAboutSpanningMRCGs) {
  Allocate(a1, 1, 1);  // the MRCG spans 7A and 7B
  Allocate(a2, 1, 2);
  Allocate(b2, 1, 3);
  FormatDisplay();
  // Each call gives the same form, which is why the boxes keep their state between uses.
  // FreeSieveForm in TearDown disposes of it.
  TTPRollClassAllocationsSieveF* form = TPRollClassAllocationsSieveF();
  EXPECT_EQ(form->windowTitle(), "Sieve");
  EXPECT_EQ(form->chkAllGroups->text(), "All Groups ");
  // Setting a box from code emits no clicked signal, so the click handler that enables and
  // disables the other boxes is called by hand each time.
  form->chkAllGroups->setChecked(true);
  form->chkAllGroupsClick();
  EXPECT_FALSE(form->chkAutomaticAllocations->isEnabled());
  form->chkAllGroups->setChecked(false);
  form->chkAllGroupsClick();
  form->chkSingeClassGroups->setChecked(true);
  form->chkSingeClassGroupsClick();
  EXPECT_FALSE(form->chkAllGroups->isEnabled());
  form->chkAutomaticAllocations->setChecked(false);
  form->chkAutomaticAllocationsClick();  // decides by itself
  EXPECT_TRUE(form->chkAllGroups->isEnabled());
  form->chkSingeClassGroups->setChecked(false);
  EXPECT_EQ(TPRollClassAllocationsSieveF(), form);

  NinePointOneTD = true;
  CreateIncludeExcludeForm();
  // The three replies are queued in the order Sieve asks: the choice of roll classes, the sieve
  // form, then the MRCG question. The casts of request.form rest on that order.
  Responder().AnswerWith([](const TModalRequest& request) {
    auto* select = static_cast<TIncludeExcludeF*>(request.form);
    // Counts down because takeItem removes the row and shifts those after it. The item taken
    // belongs to the caller until addItem hands it to the other list.
    for (int i = select->SrcList->count() - 1; i >= 0; --i)
      if (select->SrcList->item(i)->text() == "7A") select->DstList->addItem(select->SrcList->takeItem(i));
    TModalReply reply;
    reply.modalResult = mrOk;
    return reply;
  });
  Responder().AnswerWith([](const TModalRequest& request) {
    static_cast<TTPRollClassAllocationsSieveF*>(request.form)->chkAllGroups->setChecked(true);
    TModalReply reply;
    reply.modalResult = mrOk;
    return reply;
  });
  Responder().Answer(mrNo);
  Sieve();
  FreeIncludeExcludeForms();
  NinePointOneTD = false;
  EXPECT_EQ(responder.Last(),
            "Do you also want to remove MRCG allocations that are from roll classes which have not been included?");
  // a1 is shared with 7B, which was not included, and the answer was No, so it stays. a2 belongs
  // to 7A alone and goes; b2 is in 7B and is not touched.
  EXPECT_TRUE(At(a1, 1, 1));
  EXPECT_FALSE(At(a2, 1, 2));
  EXPECT_TRUE(At(b2, 1, 3));
  EXPECT_TRUE(form->chkAllGroups->isChecked());  // kept for the next use
  ExpectInStep("sieve");
}

TEST_F(RollClassAllocationsUnit, GetBlockingAsksForTheBackupAndDeclinedChangesNothing) {
  Allocate(a2, 1, 1);
  // The pattern holds a3 and not a2, so a completed bring-over must both add the one and remove
  // the other.
  a3->fGroup->ListBlockPeriodsAllocatedAdd(Period(2, 1), true, "");
  FormatDisplay();
  const TModelState before = Model();
  Responder().Answer(mrNo);
  BringOver();
  EXPECT_EQ(responder.Last(), "Do you want to replace the Roll Class Allocations with the Blocking Pattern?  If "
                                    "yes, you will need to create a backup of this file before proceeding.");
  EXPECT_EQ(Model(), before);
  bool backedUp = false;
  // The hook reads backedUp by reference, so setting the variable later turns the same hook from a
  // failing backup into a successful one.
  HomePageHooks().FileBackup = [&] { return backedUp; };
  Responder().Answer(mrYes);
  BringOver();  // the backup failed
  EXPECT_EQ(Model(), before);
  backedUp = true;
  Responder().Answer(mrYes);
  BringOver();
  // Replaced before the test ends, because the earlier hook refers to a local variable that is
  // about to disappear.
  HomePageHooks().FileBackup = [] { return false; };
  EXPECT_FALSE(At(a2, 1, 1));
  EXPECT_TRUE(At(a3, 2, 1));
  ExpectInStep("bring over");
}

TEST_F(RollClassAllocationsUnit, ButtonsWaitForTheEnginesAndQuickSwap) {
  EXPECT_EQ(PendingRollClassAllocationsActions(), QStringList({"AutoStaffFaculties"}));
  FormatDisplay();
  QuickSwap(true);
  EXPECT_TRUE(QuickSwapActive);
  // The label pointer is tested first so that an absent label fails the comparison instead of
  // crashing the test.
  EXPECT_EQ(header.lbl1 ? header.lbl1->text() : QString(), "Quick Swap is active. Press Esc to end Quick Swap.");
  // Dragging within one column, or from a row other than the work line, is not accepted.
  EXPECT_FALSE(QuickSwapDrag(true, WorkLine, WorkLine, 7, 7));
  EXPECT_FALSE(QuickSwapDrag(true, WorkLine + 1, WorkLine, 8, 7));
  QuickSwapUndo();  // nothing remembered
  QuickSwap(false);
  EXPECT_FALSE(QuickSwapActive);
  // Ending a quick swap that is already over must leave it off.
  QuickSwap(false);
  EXPECT_FALSE(QuickSwapActive);
}

}  // namespace

namespace {

TEST_F(RollClassAllocationsUnit, LookaheadAdviceSurvivesOnlyAmongTheAllocationDisplaysAndClashListsHeadEveryBlock) {
  // The contents do not matter here; the test looks at whether the table is still filled after
  // FormatDisplay.
  const auto advice = [] { TheCells.LastChanceIndex = Array2DIntegerSetLength({}, kDesignedBlocks, NoPeriodsTD()); };
  advice();
  // Coming from another allocation display keeps the advice, and coming from the master timetables
  // clears it. The first FormatDisplay kept the table, so it need not be filled again in between.
  Project->fTaskTDPrevious = TPTeacherAllocations;
  FormatDisplay();
  EXPECT_FALSE(TheCells.LastChanceIndex.empty());
  Project->fTaskTDPrevious = TRMasterTimetables;
  FormatDisplay();
  EXPECT_TRUE(TheCells.LastChanceIndex.empty());

  SetTheNumber(1, lnPeriodTD);
  QPlainTextEdit memo;
  ListTPVerticalClashes(&memo);
  const QStringList lines = memo.toPlainText().split('\n');
  // Stops here on an empty list, since first() must not be called on one.
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.first(), "---- Group A ----");
  EXPECT_TRUE(lines.contains("---- Group B ----"));
  EXPECT_TRUE(lines.contains("---- Group C ----"));
  // The text cursor is back at the start, so the list opens at its top and not at the last line
  // written.
  EXPECT_EQ(memo.textCursor().position(), 0);
  // Clashes (H) only below the work line.
  Cursor(Col(1, 1), WorkLine);
  ClashesHorizontal();
  EXPECT_EQ(responder.Last(), "Place cursor below workLine and select Clashes(H) again.");
}

}  // namespace

namespace {

// The drag made with the mouse: pressed on one work-line period, moved and released on another, through
// the grid's own mouse events; the header's link undoes it.
TEST_F(RollClassAllocationsUnit, AQuickSwapDraggedWithTheMouseSwapsAndTheHeaderLinkUndoesIt) {
  // The mouse events reach the unit through bound routines, so these must be installed before the
  // drag. UnbindTaskRoutines at the end removes them again.
  InstallTimetableCellEditRules();
  InstallRollClassAllocationsUnit();
  const auto handlers = HeaderHandlers;
  HeaderHandlers.Lbl1Click = lbl1OnClick;
  Allocate(a2, 2, 2);
  FormatDisplay();
  TAdvStringGrid* asg = Asg();
  const auto drag = [&](int fromCol, int toCol, int fromRow) {
    // The points are taken from the cells' rectangles, so the grid has to work out column and row
    // from pixels as it does for a real mouse.
    const QPoint from = asg->CellRect(fromCol, fromRow).center();
    const QPoint to = asg->CellRect(toCol, WorkLine).center();
    asg->MouseDown(mbLeft, 0, from.x(), from.y(), true);
    // A first move to a point between the cells, then one to the target, so that the drag is under
    // way before the button is released.
    asg->MouseMove(ssLeft, (from.x() + to.x()) / 2, to.y());
    asg->MouseMove(ssLeft, to.x(), to.y());
    asg->MouseUp(mbLeft, 0, to.x(), to.y());
  };
  QuickSwap(true);
  drag(Col(2, 2), Col(2, 2), WorkLine);  // a click, no drag
  drag(Col(2, 2), Col(3, 1), WorkLine + 1);  // not from the work line
  EXPECT_TRUE(At(a2, 2, 2));
  drag(Col(2, 2), Col(3, 1), WorkLine);
  EXPECT_TRUE(At(a2, 3, 1));
  EXPECT_FALSE(At(a2, 2, 2));
  ASSERT_NE(header.lbl1, nullptr);
  EXPECT_TRUE(header.lbl1->text().startsWith(" Periods swapped: "));
  EXPECT_TRUE(header.lbl1->text().endsWith(" (Click to undo) "));
  QMouseEvent click(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
  // sendEvent delivers at once and does not take ownership, so the event can live on the stack and
  // the model can be checked in the next statement.
  QCoreApplication::sendEvent(header.lbl1, &click);
  EXPECT_TRUE(At(a2, 2, 2));
  EXPECT_FALSE(At(a2, 3, 1));
  // The undo takes back the swap but not the mode: the header returns to the plain quick swap
  // text.
  EXPECT_EQ(header.lbl1->text(), "Quick Swap is active. Press Esc to end Quick Swap.");
  HeaderHandlers = handlers;
  UnbindTaskRoutines();
}

}  // namespace
