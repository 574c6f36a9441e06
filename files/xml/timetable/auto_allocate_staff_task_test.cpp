// The engine buttons of the roll-class display on the sample school. Auto Allocate, with the sample's
// single-class groups and meetings sieved away, runs the engine in the auto-allocate task and writes back
// only what the engine changed, with either engine; its adjacent-allocation precondition stops it first.
// Lookahead advises and moves to the item. Auto Staff, on a copy whose tagged classes lost their
// teachers, asks its questions, shows the proposal in the second form, restores exactly the teachers
// before, and confirms the proposal when the form closes. Each road saves and reopens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QScopeGuard>
#include <QPointer>
#include <QTableView>
#include <QTimer>
#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <map>
#include <set>
#include <utility>

#include "files/xml/timetable/sample_task_fixture_test.h"
#include "files/xml/timetable/staffing_sample_test.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"
#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "timetable/allocation/allocation_run.h"
#include "timetable/allocation/run_progress.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/lookahead/match_values.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/adjacent_runs_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "platform/radio_group.h"
#include "timetable/screens/ti_class_information_auto_staff.h"
#include "timetable/screens/tp_roll_class_allocations_unit.h"
#include "timetable/staffing/auto_staff_entries.h"
#include "timetable/staffing/auto_staff_keep.h"
#include "timetable/staffing/auto_staff_state.h"
#include "timetable/staffing/auto_staff_tables.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/dialogs/progress_form.h"
#include "ui/dialogs/progress_form_widget.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/second_form.h"

namespace {

using TCells = std::map<std::pair<int, int>, bool>;  // (group, period) -> manual

class EngineButtons : public TSampleTaskTest {
protected:
  void SetUp() override {
    TSampleTaskTest::SetUp();
    ModalService::SetResponder(&Responder());
  }
  void TearDown() override {
    Responder().Reset();
    NinePointOneTD = false;
    FreeAnalysisTables();
    FreeStaffingArrays();
    TSampleTaskTest::TearDown();
  }
  static void SieveSingleClassGroupsAndMeetings() {
    QStringList all;
    for (TRollClassTD* rc : RollClassTDList->Records()) all << rc->GetCode();
    TPRollClassAllocationsUnit::SieveAllocations(true, true, false, false, false, all, 0);
  }
  // The sample read again and shown on the roll-class display with its single-class groups and meetings
  // sieved, for one run of either engine.
  bool ReadyForOneRun(bool ANinePointOne) {
    if (!Open()) return false;
    NinePointOneTD = ANinePointOne;
    RegT->fTPAutoAllocateTrials = false;
    Show(TPRollClassAllocations);
    SieveSingleClassGroupsAndMeetings();
    Show(TPRollClassAllocations);
    return true;
  }
  static TCells Model() {
    TCells cells;
    for (TGroupTD* group : GroupTDList->Records())
      for (TPeriodAllocatedTD* a : group->_ListPeriodsAllocated)
        cells[{group->GetOrderNo(), a->fPeriod->GetOrderNo()}] = a->fManual;
    return cells;
  }
  static std::set<std::pair<int, int>> EngineCells() {
    std::set<std::pair<int, int>> cells;
    for (int g = 1; g <= GroupTDList->Count(); ++g)
      for (int p = 1; p <= PeriodTDList->Count(); ++p) {
        const int code = TheCells.PossibleAA[std::size_t(g)][std::size_t(p)];
        if (code == 2 || code == 4 || code == 6) cells.insert({g, p});
      }
    return cells;
  }
  static QCheckBox* Box(int ABox) {
    QCheckBox** slot = GetHeader()->ChkSlot(ABox);
    return slot ? *slot : nullptr;
  }
  // Every message is answered with AMessages; the second form with AForm, which returns its result.
  void AnswerAll(int AMessages, std::function<int()> AForm) {
    for (int k = 0; k < 40; ++k)
      Responder().AnswerWith([this, AMessages, AForm](const TModalRequest& r) {
        TModalReply reply;
        if (r.kind == TModalRequest::Kind::Form && r.form == SecondF) {
          ++fForms;
          reply.modalResult = AForm ? AForm() : mrOk;
        } else if (r.kind == TModalRequest::Kind::Form) {
          reply.modalResult = fDialog ? fDialog(r.form) : mrCancel;
        } else {
          if (fAtMessage) fAtMessage();
          fMessages << r.text;
          reply.modalResult = fNextAnswer ? fNextAnswer : AMessages;
          fNextAnswer = 0;
        }
        return reply;
      });
  }
  TSecondDisplaySet fSecond;
  int fForms = 0;
  int fNextAnswer = 0;  // answers the next message once
  std::function<int(QDialog*)> fDialog;  // any other form
  std::function<void()> fAtMessage;      // called as each message comes
  QStringList fMessages;
};

TEST_F(EngineButtons, AutoAllocateWritesBackOnlyWhatTheEngineChangedWithEitherEngine) {
  for (const auto& [ninePointOneRun, lockedRun] : {std::pair{true, true}, std::pair{false, false}}) {
    const bool ninePointOne = ninePointOneRun, locked = lockedRun;
    SCOPED_TRACE(ninePointOne ? "9.1, locked" : "first generation, unlocked");
    ASSERT_TRUE(Open());
    NinePointOneTD = ninePointOne;
    RegT->fTPAutoAllocateTrials = false;
    Show(TPRollClassAllocations);
    SieveSingleClassGroupsAndMeetings();
    // Half the kept allocations are manual: the flag must survive where the engine keeps them.
    int k = 0;
    for (TGroupTD* group : GroupTDList->Records())
      for (TPeriodAllocatedTD* a : group->_ListPeriodsAllocated) a->fManual = k++ % 2 == 0;
    Show(TPRollClassAllocations);
    const TCells before = Model();
    ASSERT_FALSE(before.empty());
    const bool headerBox = Box(1) != nullptr;
    std::set<std::pair<int, int>> result;
    fForms = 0;
    AnswerAll(mrOk, [&] {
      EXPECT_EQ(Project->fTaskTD, TPAutoAllocate);
      EXPECT_NE(Box(1), nullptr);
      if (Box(1)) Box(1)->setChecked(locked);
      EXPECT_GE(sbList().Count(), 1);
      if (sbList().Count() >= 1) sbButtonClick(sbList().Items(0)->Tag());
      result = EngineCells();
      return mrOk;
    });
    Click("AutoAllocate");
    Responder().Reset();
    ASSERT_EQ(fForms, 1);
    EXPECT_EQ(Project->fTaskTD, TPRollClassAllocations);
    EXPECT_EQ(Box(1) != nullptr, headerBox) << "the display's header comes back with its controls";
    EXPECT_TRUE(TheCells.PossibleAA.empty());
    const TCells after = Model();
    std::set<std::pair<int, int>> cells;
    for (const auto& [cell, manual] : after) cells.insert(cell);
    EXPECT_EQ(cells, result);
    EXPECT_GT(after.size(), before.size());
    int kept = 0, removed = 0;
    for (const auto& [cell, manual] : after) {
      const auto was = before.find(cell);
      if (was == before.end()) EXPECT_FALSE(manual) << "a new allocation is not manual";
      else EXPECT_EQ(manual, was->second) << ++kept;
    }
    for (const auto& [cell, manual] : before) removed += after.count(cell) == 0;
    if (locked) EXPECT_EQ(removed, 0);
    ASSERT_TRUE(SaveAndReopen());
    EXPECT_EQ(Model(), after);
  }
}

// The run's closing message comes once the result is written back and the display shows it; until then
// the progress form stays, its caption the result's count. The message does not wait for the display's
// paint, which follows behind it. A form closed with no run changes nothing.
TEST_F(EngineButtons, AutoAllocateShowsItsClosingMessageOverTheResultWithEitherEngine) {
  class TClosings : public QObject {
  public:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
      if (AEvent->type() == QEvent::Paint && AWatched != progress) ++paints;
      if (AEvent->type() == QEvent::Hide && AWatched == progress) {
        std::set<std::pair<int, int>> cells;
        for (const auto& [cell, manual] : Model()) cells.insert(cell);
        seen.append({static_cast<QWidget*>(AWatched)->windowTitle(), cells});
        paintsAtHide = paints;
      }
      return false;
    }
    QObject* progress = nullptr;
    QList<std::pair<QString, std::set<std::pair<int, int>>>> seen;  // the caption and the model as it closed
    int paints = 0;             // of the display's grid
    int paintsAtHide = -1;      // as the progress form closed
  } closings;
  TAdvStringGridView* view = asgF->CreateView();
  asgF->resize(800, 600);
  asgF->show();
  view->BodyView()->viewport()->installEventFilter(&closings);
  InstallProgress(&PBarProgress());
  PBarF()->PBarSetUp("Reading", "", 1);
  PBarF()->Close();
  ASSERT_NE(PBarF()->Form(), nullptr);
  PBarF()->Form()->installEventFilter(&closings);
  closings.progress = PBarF()->Form();
  const auto uninstall = qScopeGuard([&closings, view] {
    view->BodyView()->viewport()->removeEventFilter(&closings);
    PBarF()->Form()->removeEventFilter(&closings);
    InstallProgress(nullptr);
  });
  for (const bool ninePointOne : {true, false}) {
    SCOPED_TRACE(ninePointOne ? "9.1" : "first generation");
    ASSERT_TRUE(ReadyForOneRun(ninePointOne));
    const TCells before = Model();
    AnswerAll(mrOk, [] { return mrCancel; });
    Click("AutoAllocate");
    Responder().Reset();
    EXPECT_EQ(Model(), before) << "no run, no change";
    EXPECT_TRUE(fMessages.isEmpty());
    std::set<std::pair<int, int>> result;
    QList<std::pair<TTaskTD, std::set<std::pair<int, int>>>> seen;
    int paintsAtMessage = -1;
    fAtMessage = [&seen, &closings, &paintsAtMessage] {
      std::set<std::pair<int, int>> cells;
      for (const auto& [cell, manual] : Model()) cells.insert(cell);
      seen.append({Project->fTaskTD, cells});
      paintsAtMessage = closings.paints;
    };
    int left = -1;
    AnswerAll(mrOk, [&result, &left] {
      if (sbList().Count() >= 1) sbButtonClick(sbList().Items(0)->Tag());
      result = EngineCells();
      left = AllocationRun::PeriodsLeft(TheCells.PossibleAA);
      return mrOk;
    });
    closings.seen.clear();
    Click("AutoAllocate");
    Responder().Reset();
    fAtMessage = nullptr;
    ASSERT_EQ(fMessages.size(), 1) << fMessages.join(" | ").toStdString();
    // The sample's adjacent allocation is named where the run's cells break it.
    EXPECT_TRUE(fMessages[0].startsWith("Auto Allocate") ||
                fMessages[0].startsWith("Every group and meeting period is allocated, but not within the rules: "
                                        "Adjacent Groups (Double science) No 1"))
        << fMessages[0].toStdString();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].first, TPRollClassAllocations);
    EXPECT_GT(result.size(), before.size());
    EXPECT_EQ(seen[0].second, result) << "the model holds the result as the message shows";
    ASSERT_FALSE(closings.seen.isEmpty());
    EXPECT_EQ(closings.seen.last().first.toStdString(),
              AllocationRun::LeftCaption(left).toStdString())
        << "the progress ends on the count of the cells the run ended on";
    EXPECT_EQ(closings.seen.last().second, result) << "the progress form stays over the write-back";
    EXPECT_EQ(paintsAtMessage, closings.paintsAtHide) << "the message comes before the display's paint";
    QApplication::processEvents();
    EXPECT_GT(closings.paints, paintsAtMessage) << "the display paints the result behind the message";
    fMessages.clear();
  }
}

// While the run goes, the Auto Allocate form's grid paints only when the run has it drawn: a paint its
// window asks for itself (the progress form taking the focus from it) waits, and the run is not held
// for it. After the run its paints are its own again.
TEST_F(EngineButtons, TheFormsGridPaintsDuringARunOnlyWhenTheRunDrawsIt) {
  class TPaints : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* AEvent) override {
      paints += AEvent->type() == QEvent::Paint;
      return false;
    }
    int paints = 0;
  } paints;
  InstallProgress(&PBarProgress());
  const auto uninstall = qScopeGuard([] { InstallProgress(nullptr); });
  for (const bool ninePointOne : {true, false}) {
    SCOPED_TRACE(ninePointOne ? "9.1" : "first generation");
    ASSERT_TRUE(ReadyForOneRun(ninePointOne));
    int asked = -1, before = -1, after = -1;
    bool heldAfterTheRun = true;
    QPointer<QWidget> body;
    AnswerAll(mrOk, [&] {
      TAdvStringGridView* view = GetASgForm()->CreateView();
      SecondF->resize(800, 600);
      SecondF->show();
      body = view->BodyView()->viewport();
      body->installEventFilter(&paints);
      body->update();
      QApplication::processEvents();
      // Asked once the run's progress form is up.
      QTimer* ask = new QTimer(view);
      QObject::connect(ask, &QTimer::timeout, ask, [&, ask] {
        if (asked >= 0 || !PBarF()->Form() || !PBarF()->Form()->isVisible()) return;
        asked = 1;
        before = paints.paints;
        body->update();
        QApplication::processEvents();
        after = paints.paints;
        ask->stop();
      });
      ask->start(0);
      if (sbList().Count() >= 1) sbButtonClick(sbList().Items(0)->Tag());
      ask->stop();
      heldAfterTheRun = !view->updatesEnabled() || !body->updatesEnabled();
      body->removeEventFilter(&paints);
      return mrOk;
    });
    paints.paints = 0;
    Click("AutoAllocate");
    Responder().Reset();
    ASSERT_GE(asked, 0) << "the run let messages through with its progress form up";
    EXPECT_EQ(after, before) << "no paint of its own during the run";
    EXPECT_GT(before, 0) << "the form's grid is painted";
    EXPECT_FALSE(heldAfterTheRun) << "its paints are its own after the run";
    fMessages.clear();
  }
}

TEST_F(EngineButtons, AnAdjacentRuleNotYetAllocatedStopsAutoAllocateBeforeTheEngine) {
  Show(TPRollClassAllocations);
  TGroupTD* multi = nullptr;
  for (TGroupTD* group : GroupTDList->Records())
    if (group->_ListClasses.size() > 1 && group->Periods() >= 3) multi = group;
  ASSERT_NE(multi, nullptr);
  while (multi->IfAllocated()) multi->DeletePeriodAllocation(multi->_ListPeriodsAllocated.Last());
  auto* rule = new TAdjacentAllocationTD("Pairs", "PR", "", 0, 0, 0, 1, 0, 0, 0, 0, false);
  rule->_ListGroups.Add(multi);
  AdjacentAllocationTDList->Add(rule);
  Show(TPRollClassAllocations);
  const TCells before = Model();
  AnswerAll(mrOk, nullptr);
  Click("AutoAllocate");
  Responder().Reset();
  EXPECT_EQ(fForms, 0);
  ASSERT_EQ(fMessages.size(), 1);
  EXPECT_TRUE(fMessages[0].startsWith("The adjacent allocation requirements must be allocated")) << fMessages[0].toStdString();
  EXPECT_TRUE(fMessages[0].contains("set number " + QString::number(rule->GetOrderNo()) + " Pairs"));
  EXPECT_EQ(Model(), before);
}

TEST_F(EngineButtons, AdjacentRunsLieWithinADayAndADayCountsOnce) {
  // b: the last period of the first day; the sample's days have at least four periods.
  int b = 1;
  while (PeriodTDList->Item(b)->GetDay() == PeriodTDList->Item(0)->GetDay()) ++b;
  ASSERT_GE(b, 4);
  for (int p = 1; p <= PeriodTDList->Count(); ++p) PeriodTDList->Item(p - 1)->SetDoubles(p != 1 && p != b + 1 && p != b);
  struct TCase {
    const char* name;
    std::vector<int> marked;
    int length;
    TRunFlag flag;
    int days;
  } cases[] = {
      {"the last of one day and the first of the next", {b, b + 1}, 2, TRunFlag::None, 0},
      {"two pairs on one day", {1, 2, 3, 4}, 2, TRunFlag::None, 1},
      {"a pair on each day", {1, 2, b + 1, b + 2}, 2, TRunFlag::None, 2},
      {"a double needs the flag at its last period", {b - 1, b}, 2, TRunFlag::Doubles, 0},
      {"a double where the flag stands", {1, 2}, 2, TRunFlag::Doubles, 1},
      {"a run of three", {1, 2, 3}, 3, TRunFlag::None, 1},
      {"a run of three broken by the day", {b - 1, b, b + 1}, 3, TRunFlag::None, 0},
  };
  for (const TCase& c : cases) {
    std::vector<char> marks(std::size_t(PeriodTDList->Count() + 1), 0);
    for (int p : c.marked) marks[std::size_t(p)] = 1;
    EXPECT_EQ(AdjacentRunDays(marks, c.length, c.flag), c.days) << c.name;
  }
}

TEST_F(EngineButtons, LookaheadAdvisesFromTheButtonAndChangesNothing) {
  Show(TPRollClassAllocations);
  for (int g = 0; g < 4; ++g) {
    TGroupTD* group = GroupTDList->Item(g);
    if (group->IfAllocated()) group->DeletePeriodAllocation(group->_ListPeriodsAllocated.Last());
  }
  Show(TPRollClassAllocations);
  const TCells before = Model();
  AutoBlock = false;
  AnswerAll(mrOk, nullptr);
  Click("Lookahead");
  Responder().Reset();
  ASSERT_FALSE(fMessages.isEmpty());
  EXPECT_TRUE(fMessages.last().startsWith("You can continue allocating.")) << fMessages.join(" | ").toStdString();
  EXPECT_EQ(Project->fTaskTD, TPRollClassAllocations);
  EXPECT_EQ(GetTheNumber(lnRollClassTD), TheMatching.OVal);
  EXPECT_FALSE(AutoBlock) << "an engine run after the lookahead works on periods, not blocking columns";
  EXPECT_EQ(Model(), before);
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(Model(), before);
}

// The yard-duty display's Auto Staff on the sample's one duty, its teacher taken away; every teacher may
// take the school's proposed load and one period of yard duty.
TEST_F(EngineButtons, YardDutyAutoStaffStaffsTheDutyWithinItsTeacherLimitsAndConfirmsOnClosing) {
  for (TTeacherTD* t : TeacherTDList->Records()) {
    t->SetLoadProposed(MiscTD->fTeacherProposedLoad);
    t->SetLoadMaxYD(100);
  }
  ASSERT_EQ(YardDutyList()->Count(), 1);
  TYardDutyTD* duty = YardDutyList()->Items(0);
  duty->SetTeacher(nullptr);
  Show(TPAllocateYardDuties);
  int proposal = 0;
  AnswerAll(mrOk, [&] {
    EXPECT_EQ(Project->fTaskTD, TPAutoStaffYD);
    proposal = ProposedTeacherNo(StaffClassCount() + 1);
    fNextAnswer = mrYes;  // accept the staffing changes
    SecondF->done(mrOk);
    return mrOk;
  });
  CallTaskRoutine<TButtonRoutine>(QStringLiteral("TPYardDutyAllocationsUnit.AutoStaff"), 0);
  Responder().Reset();
  ASSERT_EQ(fForms, 1) << fMessages.join(" | ").toStdString();
  ASSERT_GT(proposal, 0);
  ASSERT_NE(duty->GetTeacher(), nullptr);
  EXPECT_EQ(duty->GetTeacher()->GetOrderNo(), proposal);
  EXPECT_LE(duty->GetLoad(), duty->GetTeacher()->GetLoadMaxYD());
  EXPECT_EQ(Project->fTaskTD, TPAllocateYardDuties);
  const QString code = duty->GetTeacher()->GetCode();
  ASSERT_TRUE(SaveAndReopen());
  ASSERT_NE(YardDutyList()->Items(0)->GetTeacher(), nullptr);
  EXPECT_EQ(YardDutyList()->Items(0)->GetTeacher()->GetCode(), code);
}

// Classes of one roll class sharing a class code under different teachers are "split" examples: the
// question counts them up to eight, lists at most eight, and its answer is the result.
TEST_F(EngineButtons, SplitClassesWithDifferentTeachersAreCountedAndListedUpToEight) {
  struct TCase {
    int rollClasses;
    const char* phrase;
    int listed;
    int answer;
  };
  for (const TCase& t : {TCase{1, "There are 3 examples with", 3, mrYes}, TCase{3, "There are at least 8 examples with", 8, mrNo}}) {
    SCOPED_TRACE(t.phrase);
    ASSERT_TRUE(Open());
    // In each of the first roll classes every class takes the class code of its first class.
    int done = 0;
    for (TRollClassTD* rc : RollClassTDList->Records()) {
      if (done++ >= t.rollClasses) break;
      TClassNameTD* name = nullptr;
      for (TClassGroupTD* cg : ClassGroupTDList->Records())
        if (cg->GetRollClass() == rc)
          for (TClassTD* c : *cg->GetListClasses()) {
            if (!name) name = c->GetClassName();
            c->SetClassName(name);
            c->SetFaculty(FacultyTDList->Item(0));
          }
    }
    if (ClassListTD->isEmpty()) ClassListTD->CreateList();
    QString asked;
    Responder().AnswerWith([&asked, &t](const TModalRequest& r) {
      asked = r.text;
      return TModalReply{t.answer, false, {}};
    });
    EXPECT_EQ(NoSplitClassesWithDiffTeachers(), t.answer == mrYes);
    EXPECT_TRUE(asked.startsWith("It is assumed that classes with the same class code, from the same Roll Class, will "
                                 "be auto staffed with the same teacher. " +
                                 QString::fromLatin1(t.phrase) + " more than one teacher taking \r\r"))
        << asked.toStdString();
    EXPECT_EQ(asked.count(")  "), t.listed);
    EXPECT_TRUE(asked.endsWith(")  \rDo you still want to go ahead?"));
  }
}

// Two duties at the same time in different areas, both unstaffed: the yard-duty list gives them one row
// with a different teacher in each area's column; the load changes list no teacher unless yard-duty
// changes are included, and then each teacher who gained a duty with that duty.
TEST_F(EngineButtons, YardDutiesAtOneTimeShareARowAndTheirChangesListOnlyWhenIncluded) {
  for (TTeacherTD* t : TeacherTDList->Records()) {
    t->SetLoadProposed(MiscTD->fTeacherProposedLoad);
    t->SetLoadMaxYD(100);
  }
  TYardDutyTD* duty = YardDutyList()->Items(0);
  duty->SetTeacher(nullptr);
  auto* area = new TYardDutyAreaTD("Quad", "QD", "", 1, YardDutyAreaTDList->Count() + 1);
  YardDutyAreaTDList->Add(area);
  YardDutyList()->Add(new TYardDutyTD(duty->GetYardDutySession(), area, duty->GetLoad(), ""));
  Show(TPAllocateYardDuties);
  TAdvStringGrid duties, changes, included;
  AnswerAll(mrOk, [&] {
    theYardDutyList(&duties);
    TheLoads(&changes);
    RegT->fTIIncludeYardDutyChanges = false;
    loadComp(&changes);
    RegT->fTIIncludeYardDutyChanges = true;
    loadComp(&included);
    SecondF->done(mrOk);
    return mrOk;
  });
  CallTaskRoutine<TButtonRoutine>(QStringLiteral("TPYardDutyAllocationsUnit.AutoStaff"), 0);
  Responder().Reset();
  ASSERT_EQ(fForms, 1) << fMessages.join(" | ").toStdString();
  ASSERT_EQ(duties.RowCount(), 2);
  const int first = duty->GetArea()->GetOrderNo(), second = area->GetOrderNo();
  EXPECT_EQ(duties.Cells(0, 1), duty->GetYardDutySession()->DayAndSessionNameListFormat());
  EXPECT_NE(duties.Cells(first, 1), "-");
  EXPECT_NE(duties.Cells(second, 1), "-");
  EXPECT_NE(duties.Cells(first, 1), duties.Cells(second, 1));
  EXPECT_EQ(changes.RowCount(), 1);
  ASSERT_EQ(included.RowCount(), 5);
  QStringList gained;
  for (int r : {1, 3}) gained << included.Cells(3, r);
  gained.sort();
  const QString load = " " + DecimalWrite(duty->GetLoad());
  QStringList expected{area->GetName() + load, duty->GetArea()->GetName() + load};
  expected.sort();
  EXPECT_EQ(gained, expected);
}

// The check report's obstacles for a duty left without a teacher: "Clash" for a teacher holding a duty of
// another session record at the same time, "Already today" (one duty a day) for one holding a duty that
// day; a duty of that day nobody holds or is proposed for flags no one.
TEST_F(EngineButtons, TheCheckReportFlagsTeachersHoldingAnotherDutyAtThatTimeOrThatDay) {
  for (TTeacherTD* t : TeacherTDList->Records()) {
    t->SetLoadProposed(MiscTD->fTeacherProposedLoad);
    t->SetLoadMaxYD(100);
  }
  RegT->fTPYardDutyOnePerDay = true;
  TYardDutyTD* duty = YardDutyList()->Items(0);
  duty->SetTeacher(nullptr);
  TYardDutySessionTD* own = duty->GetYardDutySession();
  TPeriodTD* later = nullptr;
  for (TPeriodTD* p : PeriodTDList->Records())
    if (p->GetDay() == own->GetPeriod()->GetDay() && p != own->GetPeriod()) later = p;
  ASSERT_NE(later, nullptr);
  const auto session = [](TPeriodTD* APeriod, bool APrecedes, int ANo) {
    auto* s = new TYardDutySessionTD(APeriod, APrecedes, quint8(ANo), YardDutySessionTDList->Count() + 1, "", "", "");
    YardDutySessionTDList->Add(s);
    return s;
  };
  auto* area = new TYardDutyAreaTD("Quad", "QD", "", 1, YardDutyAreaTDList->Count() + 1);
  YardDutyAreaTDList->Add(area);
  const auto add = [&](TYardDutySessionTD* ASession, TYardDutyAreaTD* AArea, TTeacherTD* ATeacher) {
    auto* d = new TYardDutyTD(ASession, AArea, duty->GetLoad(), "");
    YardDutyList()->Add(d);
    d->SetTeacher(ATeacher);
  };
  TTeacherTD* atThatTime = TeacherTDList->Item(0);
  TTeacherTD* thatDay = TeacherTDList->Item(1);
  add(session(own->GetPeriod(), own->GetPrecedes(), own->GetSessionNo()), area, atThatTime);
  add(session(later, !own->GetPrecedes(), 1), duty->GetArea(), thatDay);
  add(session(later, !own->GetPrecedes(), 2), area, nullptr);
  Show(TPAllocateYardDuties);
  QStringList report;
  AnswerAll(mrOk, [&] {
    // The run's proposals for the two open duties are taken back, as though it had found no one.
    for (const int column : {StaffClassCount() + 1, StaffClassCount() + 4})
      for (Array1DInteger& row : minMatch)
        if (column < int(row.size())) row[std::size_t(column)] = 0;
    autoStaffList();
    report = slNotes ? *slNotes : QStringList();
    slNotesClear();
    SecondF->done(mrOk);
    return mrOk;
  });
  CallTaskRoutine<TButtonRoutine>(QStringLiteral("TPYardDutyAllocationsUnit.AutoStaff"), 0);
  Responder().Reset();
  ASSERT_EQ(fForms, 1) << fMessages.join(" | ").toStdString();
  const int heading = int(report.indexOf("YARD DUTIES WITHOUT TEACHERS"));
  ASSERT_GE(heading, 0) << report.join("\n").toStdString();
  // The first duty is listed first: a teacher's first line after the heading is his line for it.
  const auto line = [&](const TTeacherTD* ATeacher) {
    for (int k = heading + 1; k < report.size(); ++k)
      if (report[k].contains("(" + ATeacher->GetCode() + ")")) return report[k];
    return QString();
  };
  const QString first = line(atThatTime), second = line(thatDay), other = line(TeacherTDList->Item(2));
  EXPECT_TRUE(first.contains("Clash   ")) << first.toStdString();
  EXPECT_TRUE(first.contains("Already today    ")) << first.toStdString();
  EXPECT_FALSE(second.contains("Clash   ")) << second.toStdString();
  EXPECT_TRUE(second.contains("Already today    ")) << second.toStdString();
  EXPECT_FALSE(other.contains("Clash   ")) << other.toStdString();
  EXPECT_FALSE(other.contains("Already today    ")) << other.toStdString();
}

// Editing the proposal of the yard-duty tab, a second duty at the kept duty's time in another area: the
// pick opens at the current choice; a teacher holding the other duty at that time is refused; a cancel
// changes nothing; the blank entry takes the proposal away; once the kept teacher gives his duty to
// another he may take this one, and the load changes then show him with neither duty.
TEST_F(EngineButtons, EditingAYardDutyRefusesAClashTakesTheBlankEntryAndASwapShowsNeither) {
  for (TTeacherTD* t : TeacherTDList->Records()) {
    t->SetLoadProposed(MiscTD->fTeacherProposedLoad);
    t->SetLoadMaxYD(100);
  }
  TYardDutyTD* kept = YardDutyList()->Items(0);
  if (!kept->GetTeacher()) kept->SetTeacher(TeacherTDList->Item(0));
  TTeacherTD* holder = kept->GetTeacher();
  auto* area = new TYardDutyAreaTD("Quad", "QD", "", 1, YardDutyAreaTDList->Count() + 1);
  YardDutyAreaTDList->Add(area);
  auto* open = new TYardDutyTD(kept->GetYardDutySession(), area, kept->GetLoad(), "");
  YardDutyList()->Add(open);
  Show(TPAllocateYardDuties);
  TTeacherTD* openedAt = nullptr;
  const auto pick = [&](TTeacherTD* ATeacher, int AResult) {
    fDialog = [ATeacher, AResult, &openedAt](QDialog* AForm) {
      auto* form = qobject_cast<TNamePickF*>(AForm);
      EXPECT_NE(form, nullptr);
      if (!form) return int(mrCancel);
      openedAt = static_cast<TTeacherTD*>(
          TeacherTDList->ObjectFromNameFormatCaseSensitive(NamePickUnit::WithoutNotes(form->Text()), form->NameFormat()));
      if (!ATeacher) {
        form->cbNamePick->setCurrentIndex(-1);
        form->cbNamePick->setEditText(QString());
        return AResult;
      }
      const QStringList entries = form->Entries();
      int index = -1;
      for (int i = 0; i < entries.size(); ++i)
        if (TeacherTDList->ObjectFromNameFormatCaseSensitive(NamePickUnit::WithoutNotes(entries[i]), form->NameFormat()) ==
            ATeacher)
          index = i;
      EXPECT_GE(index, 0) << ATeacher->GetCode().toStdString();
      form->cbNamePickClick(index);
      return AResult;
    };
  };
  TAdvStringGrid changes;
  TTeacherTD *proposed = nullptr, *other = nullptr;
  AnswerAll(mrOk, [&] {
    const int C = StaffClassCount(), F = FacultyTDList->Count(), load = kept->GetLoad();
    proposed = TeacherTDList->ItemFromNumber(ProposedTeacherNo(C + 2));
    EXPECT_NE(proposed, nullptr);
    EXPECT_NE(proposed, holder);
    if (!proposed || proposed == holder) return int(mrOk);
    for (TTeacherTD* t : TeacherTDList->Records())
      if (t != holder && t != proposed) other = t;
    const int proposedLoad = teachFacAutoAlloc[proposed->GetOrderNo()][F + 1];
    SecondF->tc1->setCurrentIndex(1);
    struct TStep {
      const char* what;
      TYardDutyTD* duty;
      TTeacherTD* pick;
      int result;
      TTeacherTD* opensAt;
      bool refused;
      TTeacherTD* teacher;  // the duty's teacher after the step
      TTeacherTD* shown;    // and its cell
    } steps[] = {
        {"the kept teacher at that time in another area", open, holder, mrOk, proposed, true, nullptr, proposed},
        {"a cancelled pick", open, other, mrCancel, proposed, false, nullptr, proposed},
        {"the blank entry", open, nullptr, mrOk, proposed, false, nullptr, nullptr},
        {"the kept duty to another teacher", kept, other, mrOk, holder, false, other, other},
        {"the kept teacher, now free at that time", open, holder, mrOk, nullptr, false, holder, holder},
    };
    for (const TStep& step : steps) {
      SCOPED_TRACE(step.what);
      const int i = step.duty == kept ? 1 : 2;
      GetAsg()->FocusCell(step.duty->GetArea()->GetOrderNo(), 1);
      pick(step.pick, step.result);
      fMessages.clear();
      CallTaskRoutine<TButtonRoutine>(QStringLiteral("EditTeacherInYardDuty"), 0);
      EXPECT_EQ(openedAt, step.opensAt);
      EXPECT_EQ(fMessages, step.refused ? QStringList{"This teacher is already taking another yard duty at the same time in "
                                                      "another area."}
                                        : QStringList());
      EXPECT_EQ(step.duty->GetTeacher(), step.teacher);
      EXPECT_EQ(ProposedTeacherNo(C + i), step.teacher ? step.teacher->GetOrderNo() : TBaseName::OrderNoOf(step.shown));
      EXPECT_EQ(GetAsg()->Cells(step.duty->GetArea()->GetOrderNo(), 1), step.shown ? step.shown->NameListFormat() : "-");
    }
    EXPECT_EQ(teachFacAutoAlloc[proposed->GetOrderNo()][F + 1], proposedLoad - load);
    TheLoads(nullptr);
    RegT->fTIIncludeYardDutyChanges = true;
    loadComp(&changes);
    fDialog = nullptr;
    fNextAnswer = mrYes;  // accept the staffing changes
    SecondF->done(mrOk);
    return int(mrOk);
  });
  CallTaskRoutine<TButtonRoutine>(QStringLiteral("TPYardDutyAllocationsUnit.AutoStaff"), 0);
  Responder().Reset();
  ASSERT_EQ(fForms, 1) << fMessages.join(" | ").toStdString();
  ASSERT_NE(other, nullptr);
  // Only the teacher given the kept duty changed; the kept teacher swapped one duty for another of its load.
  ASSERT_EQ(changes.RowCount(), 3);
  EXPECT_EQ(changes.Cells(0, 1), QString::number(other->GetOrderNo()));
  EXPECT_EQ(changes.Cells(3, 1), kept->GetArea()->GetName() + " " + DecimalWrite(kept->GetLoad()));
  const QString keptCode = other->GetCode(), openCode = holder->GetCode();
  ASSERT_TRUE(SaveAndReopen());
  ASSERT_EQ(YardDutyList()->Count(), 2);
  ASSERT_NE(YardDutyList()->Items(0)->GetTeacher(), nullptr);
  ASSERT_NE(YardDutyList()->Items(1)->GetTeacher(), nullptr);
  EXPECT_EQ(YardDutyList()->Items(0)->GetTeacher()->GetCode(), keptCode);
  EXPECT_EQ(YardDutyList()->Items(1)->GetTeacher()->GetCode(), openCode);
}

TEST_F(EngineButtons, YardDutyAutoStaffRefusesAnUnstaffedDutyWithoutLoad) {
  TYardDutyTD* duty = YardDutyList()->Items(0);
  duty->SetTeacher(nullptr);
  duty->SetLoad(0);
  Show(TPAllocateYardDuties);
  AnswerAll(mrOk, nullptr);
  CallTaskRoutine<TButtonRoutine>(QStringLiteral("TPYardDutyAllocationsUnit.AutoStaff"), 0);
  Responder().Reset();
  EXPECT_EQ(fForms, 0);
  ASSERT_EQ(fMessages.size(), 1);
  EXPECT_TRUE(fMessages[0].startsWith("Yard duty sessions without teachers allocated must have a load other than 0.0"))
      << fMessages[0].toStdString();
  EXPECT_TRUE(fMessages[0].contains("has no teacher taking it and a load of 0.0, so no autostaffing will be done."));
  EXPECT_EQ(duty->GetTeacher(), nullptr);
}

class AutoStaffButton : public EngineButtons {
protected:
  void SetUp() override {
    EngineButtons::SetUp();
    fTagged = staffing_sample::TagAndUnstaff();
    ASSERT_TRUE(SaveAndReopen());
    fTagged = staffing_sample::UntaughtTaggedClasses();
    ASSERT_FALSE(fTagged.empty());
    Show(TPRollClassAllocations);
  }
  static std::map<QString, QString> Teachers() {
    std::map<QString, QString> teachers;
    for (TGroupTD* group : GroupTDList->Records())
      for (TClassTD* c : group->_ListClasses)
        teachers[group->RollClassCodeAndBlock() + "/" + TBaseName::CodeOf(c->GetClassName())] =
            TBaseName::CodeOf(c->GetTeacher());
    return teachers;
  }
  std::vector<TClassTD*> fTagged;
};

TEST_F(AutoStaffButton, CancelInTheFirstQuestionLeavesEverythingUntouched) {
  const auto before = Teachers();
  Responder().Answer(mrCancel);
  Click("AutoStaff");
  EXPECT_EQ(Responder().Requests().size(), 1);
  EXPECT_EQ(Responder().PendingAnswers(), 0);
  Responder().Reset();
  EXPECT_EQ(Teachers(), before);
  EXPECT_EQ(Project->fTaskTD, TPRollClassAllocations);
}

TEST_F(AutoStaffButton, TheProposalShowsInTheSecondFormRestoresExactlyAndIsConfirmedOnClosing) {
  const auto before = Teachers();
  // First run: the proposal is shown, restored, and the form closed with nothing to confirm.
  bool proposed = false, restored = false;
  int tabs = 0;
  QStringList report;
  AnswerAll(mrNo, [&] {
    EXPECT_EQ(Project->fTaskTD, TPAutoStaff);
    tabs = SecondFormTabCount();
    // The form opens on the check report's tab with the grid hidden for its memo; the heading follows a new tab.
    EXPECT_EQ(SecondFormTabIndex(), tabs - 1);
    EXPECT_TRUE(GetASgForm()->isHidden());
    EXPECT_TRUE(GetHeader()->lblTask->text().endsWith(SecondF->tc1->tabText(tabs - 1)));
    SecondF->tc1->setCurrentIndex(0);
    EXPECT_FALSE(GetASgForm()->isHidden());
    EXPECT_TRUE(GetHeader()->lblTask->text().endsWith(SecondF->tc1->tabText(0))) << GetHeader()->lblTask->text().toStdString();
    for (const TClassTD* c : fTagged) proposed = proposed || ProposedTeacherNo(c->GetClassNo()) > 0;
    EXPECT_FALSE(TestRestoreTeachers());
    EXPECT_FALSE(hasRestored());
    // The check report: no preliminary section, and "Nil" under each heading that found nothing.
    autoStaffList();
    report = slNotes ? *slNotes : QStringList();
    slNotesClear();
    CallTaskRoutine<TButtonRoutine>(QStringLiteral("RestoreTeachers(false)"), 0);
    restored = TestRestoreTeachers() && hasRestored();
    SecondF->done(mrOk);
    return mrOk;
  });
  Click("AutoStaff");
  Responder().Reset();
  ASSERT_EQ(fForms, 1) << fMessages.join(" | ").toStdString();
  EXPECT_GE(tabs, 5);
  EXPECT_TRUE(proposed);
  EXPECT_TRUE(restored);
  ASSERT_FALSE(report.isEmpty());
  EXPECT_EQ(report.first(), "ALLOCATION SUMMARY");
  const int clashes = int(report.indexOf("TEACHER CLASHES")), faculties = int(report.indexOf("INCONSISTENCIES WITH FACULTIES"));
  ASSERT_GT(clashes, 0);
  ASSERT_GT(faculties, clashes);
  EXPECT_EQ(report[clashes + 1], chrSpare + "Nil") << report.join("\n").toStdString();
  EXPECT_EQ(report[faculties + 1], chrSpare + "Nil") << report.join("\n").toStdString();
  EXPECT_EQ(Teachers(), before);
  EXPECT_EQ(Project->fTaskTD, TPRollClassAllocations);
  EXPECT_TRUE(minMatch.empty()) << "the display frees the staffing matrices";

  // Second run: closing the form accepts the proposal into the model.
  std::map<TClassTD*, int> proposal;
  fForms = 0;
  fMessages.clear();
  AnswerAll(mrNo, [&] {
    for (TClassTD* c : fTagged)
      if (const int t = ProposedTeacherNo(c->GetClassNo()); t > 0) proposal[c] = t;
    fNextAnswer = mrYes;  // accept the staffing changes
    SecondF->done(mrOk);
    return mrOk;
  });
  // The first two questions: keep the teachers, no yard duties.
  Click("AutoStaff");
  Responder().Reset();
  ASSERT_EQ(fForms, 1);
  ASSERT_FALSE(proposal.empty());
  for (const auto& [c, t] : proposal) EXPECT_EQ(TBaseName::OrderNoOf(c->GetTeacher()), t);
  const auto confirmed = Teachers();
  EXPECT_NE(confirmed, before);
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(Teachers(), confirmed);
}

TEST_F(AutoStaffButton, AFacultyTooSmallForAGroupRestoresTheRemovedTeachers) {
  // A teacher of a tagged class stays; with its faculty emptied, removing it fails the cover test.
  TClassTD* c = fTagged.front();
  TTeacherTD* teacher = TeacherTDList->Item(0);
  c->SetTeacher(teacher);
  while (c->GetFaculty()->_ListTeachers.Count() > 0) c->GetFaculty()->DeleteTeacher(c->GetFaculty()->_ListTeachers.Items(0));
  Show(TPRollClassAllocations);
  const auto before = Teachers();
  AnswerAll(mrNo, nullptr);
  fNextAnswer = mrYes;  // remove the teachers of tagged classes
  Click("AutoStaff");
  Responder().Reset();
  EXPECT_EQ(fForms, 0);
  bool cover = false;
  for (const QString& text : fMessages) cover = cover || text.startsWith("The faculty ");
  EXPECT_TRUE(cover) << fMessages.join(" | ").toStdString();
  EXPECT_EQ(c->GetTeacher(), teacher);
  EXPECT_EQ(Teachers(), before);
}

TEST_F(AutoStaffButton, FromClassInformationOptionOneRemovesTheTeachersOfUnallocatedGroupsOnly) {
  TClassTD* loose = fTagged.front();
  TClassTD* placed = nullptr;
  for (TClassTD* c : fTagged)
    if (c->GetClassGroup()->GetGroup() != loose->GetClassGroup()->GetGroup()) placed = c;
  ASSERT_NE(placed, nullptr);
  TTeacherTD* teacher = TeacherTDList->Item(0);
  loose->SetTeacher(teacher);
  placed->SetTeacher(teacher);
  TGroupTD* group = loose->GetClassGroup()->GetGroup();
  while (group->IfAllocated()) group->DeletePeriodAllocation(group->_ListPeriodsAllocated.Last());
  ASSERT_TRUE(placed->GetClassGroup()->GetGroup()->IfAllocated());
  SetTheNumber(loose->GetClassGroup()->GetRollClass()->GetOrderNo(), lnRollClassTD);
  Show(TIClassInformation);
  fDialog = [](QDialog* AForm) {
    auto* form = qobject_cast<TTIStaffAutoSelectOptionF*>(AForm);
    EXPECT_NE(form, nullptr);
    if (form) form->rgOptions->SetItemIndex(0);
    return int(mrOk);
  };
  AnswerAll(mrOk, nullptr);
  Click("AutoStaff");
  Responder().Reset();
  EXPECT_EQ(fForms, 0) << "option 1 removes and does not staff";
  EXPECT_EQ(loose->GetTeacher(), nullptr);
  EXPECT_EQ(placed->GetTeacher(), teacher) << "an allocated group keeps its teachers";
  EXPECT_EQ(Project->fTaskTD, TIClassInformation);
}

}  // namespace
