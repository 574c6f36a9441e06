// The yard-duty allocations display on the sample school: its grid, the allocation by double-click and
// by button, the not-at-school and unavailable records, Delete All Allocations and Auto Staff after it.
// Each road saves and reopens.
#include <gtest/gtest.h>

#include "files/xml/timetable/sample_task_fixture_test.h"
#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/screens/tp_yard_duty_allocations_unit.h"
#include "timetable/staffing/auto_staff_state.h"
#include "timetable/staffing/auto_staff_tables.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/second_form.h"

namespace {

using namespace TPYardDutyAllocationsUnit;

// Works on the sample's single yard duty. The helpers translate between that duty, a teacher and
// the grid cell where they meet; a test puts the cursor there with At and then calls the screen's
// own routines, which act on the cursor's cell. The model and the grid text are checked side by
// side, and questions are answered through the scripted responder. SetUp shows the display, and
// after reopening the duty has to be fetched again, which Duty does at each call.
class YardDutyDisplay : public TSampleTaskTest {
protected:
  void SetUp() override {
    TSampleTaskTest::SetUp();
    ModalService::SetResponder(&Responder());
    // Duty takes item 0, so the tests rest on there being exactly one duty. A failure here keeps
    // the test body from running.
    ASSERT_EQ(YardDutyList()->Count(), 1);
    // Set before Show builds the grid. SessionCol counts positions over the whole session list,
    // which needs the sessions of all days to have columns.
    RegT->fTPYardDutyShowAllDays = true;
    Show(TPAllocateYardDuties);
  }
  void TearDown() override {
    Responder().Reset();
    FreeStaffingArrays();
    TSampleTaskTest::TearDown();
  }
  TSecondDisplaySet fSecond;
  static TYardDutyTD* Duty() { return YardDutyList()->Items(0); }
  // The grid column of the duty's session.
  static int SessionCol() {
    const int position = PeriodYardDutySessionList()->IndexOf(
        PeriodYardDutySessionObjFromYardDutySession(Duty()->fYardDutySession));
    // Session columns follow the fixed ones in list order: with 3 fixed columns, the session at
    // index 4 is in column 7.
    return Asg()->FixedCols() + position;
  }
  static int RowOf(const TTeacherTD* ATeacher) {
    // Teachers start at row 2, since row 1 holds the number of open duties for each session. The
    // match is on the order number in column 0, and -1 means the teacher has no row.
    for (int row = 2; row < Asg()->RowCount(); ++row)
      if (Asg()->Cells(0, row) == QString::number(ATeacher->GetOrderNo())) return row;
    return -1;
  }
  static TTeacherTD* OtherTeacher() {
    // Unlike FreeTeacher this leaves the teacher's loads alone. While the duty has no teacher, the
    // first included one is returned.
    for (TTeacherTD* teacher : TeacherTDList->Records())
      if (teacher->GetIncluded() && teacher != Duty()->GetTeacher()) return teacher;
    return nullptr;
  }
  // An included teacher other than the duty's, with room for the duty in both loads.
  static TTeacherTD* FreeTeacher() {
    for (TTeacherTD* teacher : TeacherTDList->Records())
      if (teacher->GetIncluded() && teacher != Duty()->GetTeacher() && teacher->_ListUnavailableYardDutyAreas.Count() == 0) {
        // Changes the teacher as well as finding one: both limits are set to the current load plus
        // the duty's. With a load of 2000 and a duty of 100 the limit is 2100, which the duty
        // reaches but does not exceed.
        teacher->SetLoadProposed(teacher->LoadFinal() + Duty()->GetLoad());
        teacher->fLoadMaxYD = teacher->GetYardDutyLoad() + Duty()->GetLoad();
        return teacher;
      }
    return nullptr;
  }
  static void At(const TTeacherTD* ATeacher) {
    Asg()->SetCol(SessionCol());
    Asg()->SetRow(RowOf(ATeacher));
  }
  static QString Cell(const TTeacherTD* ATeacher) { return Asg()->Cells(SessionCol(), RowOf(ATeacher)); }
  static const TYardDutySessionUnavailableTD* Record(const TTeacherTD* ATeacher) {
    // Looked up anew at each call, because changing the kind of unavailability may replace the
    // record.
    return YardDutySessionUnavailableObjFromTeacherAndYardDutySession(ATeacher, Duty()->fYardDutySession);
  }
};

TEST_F(YardDutyDisplay, TheGridShowsTheDutyAndItsSessionAndCountsOpenDuties) {
  ASSERT_NE(Duty()->GetTeacher(), nullptr);
  EXPECT_EQ(Cell(Duty()->GetTeacher()), Duty()->GetArea()->NameListFormat());
  // Row 1 counts the session's duties without a teacher; taking the only duty off its holder turns
  // this 0 into 1.
  EXPECT_EQ(Asg()->Cells(SessionCol(), 1), "0");
  Asg()->SetCol(SessionCol());
  EXPECT_EQ(GetYardDutySession(), Duty()->fYardDutySession);
  // The last fixed column lies just left of the first session, so no session belongs to it.
  Asg()->SetCol(Asg()->FixedCols() - 1);
  EXPECT_EQ(GetYardDutySession(), nullptr);
  // A teacher cell outside the session columns: the buttons needing a session are off.
  ButtonsEnabled();
  EXPECT_FALSE(ifsbButtonEnabled("Allocate"));
  EXPECT_FALSE(ifsbButtonEnabled("Unavailable"));
  // DeleteAll covers all duties and needs no session under the cursor.
  EXPECT_TRUE(ifsbButtonEnabled("DeleteAll"));
}

TEST_F(YardDutyDisplay, DoubleClickTakesTheDutyOffAndGivesTheFirstOpenAreaWithoutAsking) {
  // Kept now, because the duty no longer knows its holder after the first double-click.
  TTeacherTD* holder = Duty()->GetTeacher();
  ASSERT_NE(holder, nullptr);
  At(holder);
  sgDblClick();
  EXPECT_EQ(Duty()->GetTeacher(), nullptr);
  EXPECT_EQ(Cell(holder), "");
  EXPECT_EQ(Asg()->Cells(SessionCol(), 1), "1");
  TTeacherTD* teacher = FreeTeacher();
  ASSERT_NE(teacher, nullptr);
  At(teacher);
  sgDblClick();  // loads reach the limits exactly: no question
  EXPECT_TRUE(Responder().Requests().isEmpty()) << Responder().LastText().toStdString();
  EXPECT_EQ(Duty()->GetTeacher(), teacher);
  EXPECT_EQ(Cell(teacher), Duty()->GetArea()->NameListFormat());
  // A full session refuses the next teacher.
  At(holder);
  // The earlier holder's cell is empty again, but the session's one duty has gone to the other
  // teacher, so a message is due instead of an allocation.
  Responder().Answer(mrOk);
  sgDblClick();
  EXPECT_EQ(Responder().LastText(), "All yard duties at this time have been allocated to teachers.");
  // The code identifies the teacher across the reopening, where the pointer cannot be used.
  const QString code = teacher->GetCode();
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(TBaseName::CodeOf(Duty()->GetTeacher()), code);
}

TEST_F(YardDutyDisplay, TheLoadQuestionsAndTheUnavailableAreaStopAnAllocation) {
  At(Duty()->GetTeacher());
  sgDblClick();
  ASSERT_EQ(Duty()->GetTeacher(), nullptr);
  TTeacherTD* teacher = FreeTeacher();
  ASSERT_NE(teacher, nullptr);
  struct TCase {
    const char* name;
    int proposedLess, maxLess;
    bool areaUnavailable;
    const char* startsWith;
  };
  // Each case breaks one condition by the smallest step. If the duty brings the load to exactly
  // 2100, a limit of 2099 is exceeded by one, while the other limit still fits.
  const TCase cases[] = {
      {"proposed load exceeded", 1, 0, false, "The proposed load for the teacher "},
      {"maximum yard-duty load exceeded", 0, 1, false, "The maximum yard duty load for the teacher "},
      {"area unavailable", 0, 0, true, "Teacher "},
  };
  const int proposed = teacher->GetLoadProposed(), maxYD = teacher->fLoadMaxYD;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both limits are worked out from the values saved before the loop, so one case's reduction
    // does not carry into the next.
    teacher->SetLoadProposed(proposed - c.proposedLess);
    teacher->fLoadMaxYD = maxYD - c.maxLess;
    if (c.areaUnavailable) teacher->_ListUnavailableYardDutyAreas.Add(Duty()->GetArea());
    Responder().Reset();
    // The two load cases ask a question, and No is what makes them refuse; the area case only
    // shows a message to be acknowledged.
    Responder().Answer(c.areaUnavailable ? mrOk : mrNo);
    EXPECT_FALSE(IfCanAllocate(teacher, Duty()));
    ASSERT_EQ(Responder().Requests().size(), 1);
    EXPECT_TRUE(Responder().LastText().startsWith(c.startsWith)) << Responder().LastText().toStdString();
    // Taken off again, or the closing check that the same teacher can be allocated would be
    // refused too.
    if (c.areaUnavailable) teacher->_ListUnavailableYardDutyAreas.Remove(Duty()->GetArea());
  }
  EXPECT_EQ(Duty()->GetTeacher(), nullptr);
  teacher->SetLoadProposed(proposed);
  teacher->fLoadMaxYD = maxYD;
  Responder().Reset();
  // With the limits restored, the same call succeeds without asking, so the refusals above came
  // from the changed values alone.
  EXPECT_TRUE(IfCanAllocate(teacher, Duty()));
  EXPECT_TRUE(Responder().Requests().isEmpty());
}

TEST_F(YardDutyDisplay, NotAtSchoolTurnsIntoUnavailableInOneStepAndADutyBlocksBoth) {
  TTeacherTD* teacher = FreeTeacher();
  ASSERT_NE(teacher, nullptr);
  At(teacher);
  TeacherUnavailable(false);
  ASSERT_NE(Record(teacher), nullptr);
  EXPECT_TRUE(Record(teacher)->fNotAtSchool);
  EXPECT_EQ(Cell(teacher), "N ");
  TeacherUnavailable(true);  // the other kind replaces it
  ASSERT_NE(Record(teacher), nullptr);
  EXPECT_FALSE(Record(teacher)->fNotAtSchool);
  EXPECT_EQ(Cell(teacher), "U ");
  // One record remains after both calls, so the second kind took the place of the first.
  EXPECT_EQ(teacher->_ListYardDutySessionsUnavailable.Count(), 1);
  // Double-clicking an unavailable cell removes the record.
  sgDblClick();
  EXPECT_EQ(Record(teacher), nullptr);
  EXPECT_EQ(Cell(teacher), "");
  // Allocating onto "N " asks first; No leaves the teacher off the duty.
  TeacherUnavailable(false);
  // The duty must be off its holder first; in a full session the message that all duties are
  // allocated would come instead of this question.
  At(Duty()->GetTeacher());
  sgDblClick();
  At(teacher);
  Responder().Answer(mrNo);
  CallTaskRoutine<TButtonRoutine>(QStringLiteral("AllocateOnOff(true)"), 0);
  EXPECT_EQ(Responder().LastText(), "This teacher is not at the school at this time. Allocate yard duty?");
  EXPECT_EQ(Duty()->GetTeacher(), nullptr);
  // The holder of a duty cannot be made unavailable in its session.
  Duty()->SetTeacher(teacher);
  // The duty was set directly, past the question, and the not-at-school record is still there.
  // Removing it makes the null check below show that the refused call added none.
  teacher->ListYardDutySessionsUnavailableDeleteAll();
  Responder().Answer(mrOk);
  TeacherUnavailable(true);
  EXPECT_EQ(Responder().LastText(), "The teacher has a yard duty allocated at this time. Remove this allocation "
                                    "before making the teacher unavailable.");
  EXPECT_EQ(Record(teacher), nullptr);
}

// Every teacher may take the school's proposed load and one period of yard duty.
TEST_F(YardDutyDisplay, DeleteAllKeepsTheRecordsAndAutoStaffGivesTheDutyBackWithinTheLimits) {
  for (TTeacherTD* t : TeacherTDList->Records()) {
    t->SetLoadProposed(MiscTD->fTeacherProposedLoad);
    t->SetLoadMaxYD(100);
  }
  TTeacherTD* teacher = OtherTeacher();
  ASSERT_NE(teacher, nullptr);
  // This teacher is made unavailable in the duty's session, so Auto Staff must later choose
  // somebody else.
  At(teacher);
  TeacherUnavailable(true);
  Responder().Answer(mrNo);
  Click("DeleteAll");
  EXPECT_NE(Duty()->GetTeacher(), nullptr);  // No changes nothing
  Responder().Answer(mrYes);
  Click("DeleteAll");
  EXPECT_EQ(Duty()->GetTeacher(), nullptr);
  ASSERT_NE(Record(teacher), nullptr);
  EXPECT_EQ(Asg()->Cells(SessionCol(), 1), "1");
  const QString unavailable = teacher->GetCode();
  ASSERT_TRUE(SaveAndReopen());
  Show(TPAllocateYardDuties);
  EXPECT_EQ(Duty()->GetTeacher(), nullptr);
  teacher = static_cast<TTeacherTD*>(TeacherTDList->ObjectFromCode(unavailable));
  ASSERT_NE(teacher, nullptr);
  ASSERT_NE(Record(teacher), nullptr);
  // Auto Staff from the button: the result form opens on the yard-duty staffing and closes accepting it.
  int forms = 0;
  bool accept = false;
  int proposal = 0;
  // Auto Staff may show a varying number of dialogs, so 20 equal replies are queued and those left
  // over are dropped by Reset.
  for (int k = 0; k < 20; ++k)
    Responder().AnswerWith([&](const TModalRequest& r) {
      TModalReply reply;
      reply.modalResult = mrOk;
      // The result form is recognised by its pointer. It sets accept, so the next dialog gets Yes
      // and those after it mrOk again.
      if (r.kind == TModalRequest::Kind::Form && r.form == SecondF) {
        ++forms;
        EXPECT_EQ(Project->fTaskTD, TPAutoStaffYD);
        accept = true;
        // Read while the form is open. The yard duty's place comes after the classes: with 40
        // classes it is number 41.
        proposal = ProposedTeacherNo(StaffClassCount() + 1);
        SecondF->done(mrOk);
      } else if (accept) {
        reply.modalResult = mrYes;  // accept the staffing changes
        accept = false;
      }
      return reply;
    });
  Click("AutoStaff");
  // The texts are copied before Reset, since the failure messages below still need them.
  const QStringList texts = Responder().Texts();
  Responder().Reset();
  ASSERT_EQ(forms, 1);
  EXPECT_GT(proposal, 0) << texts.join(" | ").toStdString();
  ASSERT_NE(Duty()->GetTeacher(), nullptr) << texts.join(" | ").toStdString();
  EXPECT_NE(Duty()->GetTeacher(), teacher);
  EXPECT_LE(Duty()->GetTeacher()->GetYardDutyLoad(), Duty()->GetTeacher()->GetLoadMaxYD());
  // Closing the result form must bring the task back from TPAutoStaffYD to the allocations
  // display.
  EXPECT_EQ(Project->fTaskTD, TPAllocateYardDuties);
  const QString code = Duty()->GetTeacher()->GetCode();
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(TBaseName::CodeOf(Duty()->GetTeacher()), code);
}

}  // namespace
