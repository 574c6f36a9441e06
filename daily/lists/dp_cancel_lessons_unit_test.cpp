/*
 * Runs the cancel-lessons and cancel-yard-duties commands against a small fixed timetable and
 * checks that cancellation records, room statuses, teacher statistics, grid cells and legends
 * agree afterwards. The fixture builds the day once per test; a test then selects a cell, queues
 * the answers for the dialogs it expects and calls the command directly or through its registered
 * routine name. Answers are used in the order they were queued, so that order is itself a check of
 * which question comes first. The commands toggle: the state of the selected lesson decides
 * whether they cancel or restore. The registry flags for MRCG and composite warnings decide which
 * questions are asked.
 */
#include "daily/lists/dp_cancel_lessons_unit.h"

#include <QLabel>
#include <gtest/gtest.h>

#include "daily/lists/absence_lists_do.h"
#include "daily/lists/daily_lists_fixture_test.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/cancellation_queries_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/room_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "testing/scripted_responder.h"
#include "timetable/model/mrcg_td.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_buttons.h"

namespace {

using namespace DPCancelLessonsUnit;

// Day 1: 7A maths (AL, R1) at periods 1-2 with science in the same class group, also AL's, so the two are
// composite; 7A art (BO) at period 3; the MRCG of 7B sport (CY) and 7C sport (DE) at period 1; 7C drama (DE)
// at period 2.
class CancelLessons : public TDailyListsTest {
protected:
  // The order matters: teachers, rooms, lessons and duties first, then Build and the room
  // statuses, then the statistics, and the task with its buttons last.
  void SetUp() override {
    TDailyListsTest::SetUp();
    al = Teacher("AL");
    bo = Teacher("BO");
    cy = Teacher("CY");
    de = Teacher("DE");
    for (TTeacherTD* t : TeacherList()->Records()) t->fIncluded = true;
    r1 = new TRoomDO("R1", 1, 30, 1, "", "", "R1");
    RoomList()->Add(r1);
    r7a = RollClass("7A");
    r7b = RollClass("7B");
    r7c = RollClass("7C");
    maths = Lesson(r7a, "MA", al, {1, 2});
    maths->SetRoom(r1);
    // The new class name takes the next free number, the list's count plus one, so it is read
    // before the name is added.
    auto* name = new TClassNameTD("SC", "SC", "SC", "SC", "", "", "", "", "", nullptr, ClassNameList()->Count() + 1);
    ClassNameList()->Add(name);
    // Science joins the class group of maths without a room of its own. It therefore meets at
    // periods 1 and 2 like maths, and sharing AL makes the two composite.
    science = maths->GetClassGroup()->AddClass(al, nullptr, "", 1, 0, nullptr, name);
    art = Lesson(r7a, "AR", bo, {3});
    sport7b = Lesson(r7b, "SP", cy, {1});
    // No periods are given here; the lesson meets at period 1 through the MRCG its class group
    // joins below.
    sport7c = Lesson(r7c, "SQ", de, {});
    mrcg = new TMRCGTD("M1", 1, "", "#", "Sport");
    MRCGList()->Add(mrcg);
    mrcg->AddClassGroup(sport7b->GetClassGroup());
    mrcg->AddClassGroup(sport7c->GetClassGroup());
    drama = Lesson(r7c, "DR", de, {2});
    TYardDutySessionTD* lunch = LunchOvalDuty(al);
    YardDutyAreaList()->Add(new TYardDutyAreaTD("Gate", "GA", "", 1, 2));  // nobody on duty there
    QHash<const TRollClassTD*, int> blocks;  // each roll class's blocks numbered from 1
    // A missing roll class starts at 0 in the hash, so the first block becomes 1: the maths and
    // art groups of 7A get 1 and 2, the sport group of 7B gets 1.
    for (TClassGroupTD* classGroup : ClassGroupList()->Records()) classGroup->SetBlockNo(++blocks[classGroup->GetRollClass()]);
    Build();
    RoomStatusList()->ReadInRoomTimetableData();
    // The day's own entry for the lunch duty, whose load the yard duty test expects to see
    // credited to AL.
    y = PeriodYardDutyObjFromYardDutySessionObjInDAYList(lunch);
    wet = new TCancelReasonDO("Wet", "WE", "", 1);
    exam = new TCancelReasonDO("Exam", "EX", "", 2);
    CancelReasonDOList->Add(wet);
    CancelReasonDOList->Add(exam);
    TeacherStatistics()->RefreshTeacherData();
    Task(DPCancelLessons);
    sbDetails(kButtons, kButtons, {}, {});
    InstallCancelLessonsUnits();
  }
  // The name-pick form outlives a single command, so it is freed here, before the base fixture
  // clears its data.
  void TearDown() override {
    FreeNamePickF();
    TDailyListsTest::TearDown();
  }
  // Periods are numbered from 1 in the tests but indexed from 0 in the list: Period(3) is item 2.
  static TPeriodTD* Period(int no) { return PeriodList()->Item(no - 1); }
  // Rebuilds the grid first, then moves to the lesson's row. A period takes three columns and the
  // class stands in the first, so periods 1, 2 and 3 are at columns 1, 4 and 7.
  void Select(const TClassTD* lesson, int period) {
    ListDPCancelLessons(Grid());
    Grid()->SetRow(lesson->GetClassRow());
    Grid()->SetCol(3 * period - 2);
  }
  // The name-pick dialog answered with the reason, or cancelled.
  static void Pick(TCancelReasonDO* reason) {
    // Nothing is picked yet: the answer is queued and runs when the dialog opens, so call this
    // before the command. The entry is found by the reason's text in the name format the form uses
    // at that moment.
    Responder().AnswerWith([reason](const TModalRequest& request) {
      auto& form = *static_cast<TNamePickF*>(request.form);
      form.cbNamePickClick(int(form.Entries().indexOf(reason->NameFormat(form.NameFormat()))));
      return TModalReply{mrOk, false, {}};
    });
  }
  static void PickNothing() {
    Responder().AnswerWith([](const TModalRequest&) { return TModalReply{mrCancel, false, {}}; });
  }
  // Gives null for a lesson that is not cancelled at the period; CancelReasonForOtherPeriod relies
  // on that.
  static TCancelReasonDO* Reason(TClassTD* lesson, int period) {
    return TClassCancellationDO::GetCancelReason(ClassCancellationObjFromClassAndPeriod(lesson, Period(period)));
  }
  static bool Cancelled(TClassTD* lesson, int period) { return ClassCancellationObjFromClassAndPeriod(lesson, Period(period)); }
  // The room side of a cancellation, kept apart from the cancellation list. False also means that
  // the period has no room list or the class no status in it.
  static bool RoomMarked(TClassTD* lesson, int period) {
    const TRoomStatusRoomList* rooms = RoomStatusList()->SessionList(P(period));
    const TClassStatusDO* status = rooms ? rooms->ClassStatusFromClass(lesson) : nullptr;
    return status && status->HasCancellation();
  }
  // The load credited to the teacher for cancelled lessons and duties; it must return to 0 once
  // they are all restored.
  static int Load(const TTeacherTD* teacher) { return TeacherStatistics()->GetTeachersCancellationLoad(teacher->GetCode()); }
  // Which of the day's lessons are cancelled, as "class@period".
  QStringList CancelledLessons() const {
    // The names follow the order of Lessons(), not the order of cancelling, so expected lists must
    // be written that way: AR@3 comes before SP@1.
    QStringList names;
    for (const auto& [lesson, period] : Lessons())
      if (Cancelled(lesson, period)) names << Key(lesson, period);
    return names;
  }
  // The eight lesson and period pairs of the fixture. A lesson added to SetUp must be added here
  // too, or the checks will not see it.
  QList<std::pair<TClassTD*, int>> Lessons() const {
    return {{maths, 1}, {science, 1}, {maths, 2}, {science, 2}, {art, 3}, {sport7b, 1}, {sport7c, 1}, {drama, 2}};
  }
  static QString Key(const TClassTD* lesson, int period) {
    return lesson->GetClassName()->GetCode() + "@" + QString::number(period);
  }
  // Cancels each lesson one by one, without the MRCG and composite questions.
  void CancelEach(const QList<std::pair<TClassTD*, int>>& lessons) {
    // Both warnings are switched off while the lessons are cancelled and put back afterwards, so
    // the caller's own settings still hold for the command under test.
    TRegD* reg = RegD();
    const bool mrcgWarn = reg->fDPCancelLessonMRCGWarn, compositeWarn = reg->fDPCancelLessonCompositeWarn;
    reg->fDPCancelLessonMRCGWarn = reg->fDPCancelLessonCompositeWarn = false;
    for (const auto& [lesson, period] : lessons) {
      // CancelClass toggles, so calling it on a lesson that is already cancelled would restore it.
      if (Cancelled(lesson, period)) continue;
      Select(lesson, period);
      // A reason at another period is taken over without a dialog. An answer queued in that case
      // would stay unused and fail the check below.
      if (!CancelReasonForOtherPeriod(lesson, period)) Pick(wet);
      CancelClass();
    }
    reg->fDPCancelLessonMRCGWarn = mrcgWarn;
    reg->fDPCancelLessonCompositeWarn = compositeWarn;
    ASSERT_EQ(Responder().PendingAnswers(), 0);
  }
  bool CancelReasonForOtherPeriod(TClassTD* lesson, int period) const {
    // The fixture's lessons lie within periods 1 to 3, so no other period needs a look.
    for (int p = 1; p <= 3; ++p)
      if (p != period && Reason(lesson, p)) return true;
    return false;
  }
  // Puts a student activity on day 1 at the one period and for the one roll class; lessons it
  // covers may not be changed by the cancel commands.
  TStudentActivityDO* Activity(TRollClassTD* rollClass, int period) {
    auto* activity = new TStudentActivityDO("TRIP", "Trip", nullptr, exam, nullptr, false, false, false, true, false, 1, "");
    OnDay(activity, StudentActivityDOList, 1, {}, {period});
    activity->_ListRollClasses = {rollClass};
    return activity;
  }
  // A label that is absent or hidden gives an empty text, so comparing with "" checks that nothing
  // is shown.
  QString LabelText(int index) const {
    QLabel* label = index == 1 ? HeaderF->lbl1 : index == 2 ? HeaderF->lbl2 : HeaderF->lbl3;
    return label && !label->isHidden() ? label->text() : QString();
  }
  // The slot may be unknown, or known but without a label yet; both read as empty, like a hidden
  // label.
  QString LegendText(int slot) const {
    QLabel** label = HeaderF->LblColourSlot(slot);
    return label && *label && !(*label)->isHidden() ? (*label)->text() : QString();
  }

  // Positions count from 0 and match the button numbers passed to the lesson routines: 0 for
  // CancelClass, 4 for CancelMRCG.
  inline static const QStringList kButtons = {"Lesson", "RollClassPeriod", "RollClass", "Period", "MRCG"};
  inline static const char* const kActivity =
      "This class has been cancelled by a student activity. Edits for this period must be completed on the activity "
      "screen.";
  TTeacherDO *al = nullptr, *bo = nullptr, *cy = nullptr, *de = nullptr;
  TRoomDO* r1 = nullptr;
  TRollClassTD *r7a = nullptr, *r7b = nullptr, *r7c = nullptr;
  TClassTD *maths = nullptr, *science = nullptr, *art = nullptr, *sport7b = nullptr, *sport7c = nullptr, *drama = nullptr;
  TMRCGTD* mrcg = nullptr;
  TPeriodYardDutySessionTD* y = nullptr;
  TCancelReasonDO *wet = nullptr, *exam = nullptr;
};

TEST_F(CancelLessons, ALessonIsCancelledWithAPickedReasonAndItsReplacementAndRestoredByTheNextClick) {
  // DE replaces BO for the art lesson, so that cancelling it also has a replacement to take away.
  TTeacherReplacementDO* cover = Replace(art, bo, de, 3);
  ASSERT_EQ(TeacherReplacementObjFromClassAndPeriod(art, Period(3)), cover);
  Select(art, 3);
  ButtonsEnabled();
  EXPECT_TRUE(ifsbButtonEnabled("Lesson"));
  // Art belongs to no MRCG, so that button stays off while the lesson button is on.
  EXPECT_FALSE(ifsbButtonEnabled("MRCG"));
  Pick(wet);
  CallTaskRoutine<void(int, int)>(QStringLiteral("DPCancelLessonsUnit.sgDblClick"), Grid()->Col(), Grid()->Row());
  EXPECT_EQ(Reason(art, 3), wet);
  EXPECT_TRUE(RoomMarked(art, 3));
  EXPECT_EQ(Load(bo), P(3)->Load());
  // A cancelled lesson needs no replacement: the record goes, and DE's replacement status at the
  // period falls back to 0.
  EXPECT_EQ(TeacherReplacementObjFromClassAndPeriod(art, Period(3)), nullptr);
  EXPECT_EQ(TeacherStatistics()->GetTeacherReplacementStatus("DE", P(3)), 0);
  EXPECT_EQ(Grid()->Row(), art->GetClassRow());  // rebuilt at the same cell, with the reason's comment
  EXPECT_EQ(Grid()->Col(), 7);
  EXPECT_TRUE(Grid()->Comment(7, art->GetClassRow()).contains("Cancel Reason: "));
  EXPECT_EQ(LegendText(2), "Lesson cancelled");

  // A click on the cancelled lesson restores it; a cancelled dialog records nothing.
  CallTaskRoutine<TButtonRoutine>(QStringLiteral("CancelClass"), 0);
  EXPECT_FALSE(Cancelled(art, 3));
  EXPECT_FALSE(RoomMarked(art, 3));
  EXPECT_EQ(Load(bo), 0);
  PickNothing();
  CancelClass();
  EXPECT_FALSE(Cancelled(art, 3));
  // Two dialogs so far, the pick of Wet and the one cancelled just above; restoring the lesson
  // opened none.
  EXPECT_EQ(Responder().Requests().size(), 2);
  // OK (Enter) with no reason picked cancels nothing either, and says why.
  Responder().Answer(mrOk);
  // Two answers are needed: the first closes the pick dialog without a reason, the second closes
  // the message that asks for one.
  Responder().Answer(mrOk);
  CancelClass();
  EXPECT_FALSE(Cancelled(art, 3));
  EXPECT_EQ(Responder().LastText(), "Select a Lesson Cancellation Reason.");
  EXPECT_EQ(Responder().PendingAnswers(), 0);
  // After InstallCancelLessonsUnits none of these names may still be waiting for its routine.
  for (const char* name : {"CancelClass", "CancelRollClassOrPeriod(0)", "CancelRollClassOrPeriod(1)",
                           "CancelRollClassOrPeriod(2)", "CancelMRCG", "CancelYardDuty", "DPCancelLessonsUnit.FormatDisplay",
                           "DPCancelLessonsUnit.ButtonsEnabled", "DPCancelLessonsUnit.sgDblClick",
                           "DPCancelYardDutiesUnit.FormatDisplay", "DPCancelYardDutiesUnit.CancelYardDuty"})
    EXPECT_FALSE(PendingTaskRoutines().contains(name)) << name;
}

TEST_F(CancelLessons, RestoringALessonRecountsTheTeachersReplacementsWithoutItsCredit) {
  // Maths is composite with science; with the warning off no question comes up and only maths
  // changes.
  RegD()->fDPCancelLessonCompositeWarn = false;
  TTeacherStatistics* statistics = TeacherStatistics();
  // AL has the period 1 lesson as a scheduled task, so cancelling it yields an in-lieu credit
  // equal to that period's load.
  statistics->AddTask("AL", CalDO->DateAndDayDOObjFromDate(CalDO->GetActiveDate()), P(1),
                      TScheduledTask(TTaskType::Lesson, P(1)->Load()));
  Select(maths, 1);
  Pick(wet);
  CancelClass();
  ASSERT_EQ(statistics->GetTeachersInLieu("AL"), P(1)->Load());
  // AL covers BO's longer art lesson at period 3, partly on the credit.
  Period(3)->fLoad = P(1)->Load() + 50;
  int inLieu = 0;
  // Part of the replacement is met by the credit. With a period 3 load of the period 1 load plus
  // 50, and a credit of the period 1 load, only 50 is left to count.
  const int count = statistics->CalculateCount("AL", P(3)->Load(), inLieu);
  ASSERT_EQ(count, 50);
  // The replacement goes into the list and into the statistics with the same count and in-lieu
  // part, so both agree before the restore.
  auto* cover = new TTeacherReplacementDO(art, nullptr, P(3), bo, al, "", "", "", "", 0, count, inLieu, 0, false);
  TeacherReplacementDOList->Add(cover);
  statistics->AddReplacement("AL", P(3), count, cover->fLoad, inLieu);
  CancelClass();  // restored: the credit is gone before the replacement is counted again
  EXPECT_EQ(statistics->GetTeachersInLieu("AL"), 0);
  // Without the credit the whole period counts again: the count goes up from 50 to the full load
  // of period 3.
  EXPECT_EQ(cover->fCount, P(3)->Load());
}

TEST_F(CancelLessons, TheReasonOfTheClassAtAnotherPeriodIsTakenWithoutTheDialog) {
  // Keeps the composite question away, so the number of requests below counts reason dialogs only.
  RegD()->fDPCancelLessonCompositeWarn = false;
  Select(maths, 2);
  Pick(exam);
  CancelClass();
  Select(maths, 1);
  CancelClass();  // no dialog
  EXPECT_EQ(Reason(maths, 1), exam);
  // The single request is the pick for period 2; the cancellation at period 1 took Exam from
  // there.
  EXPECT_EQ(Responder().Requests().size(), 1);
  EXPECT_FALSE(Cancelled(science, 1));  // composite handling stays off
}

TEST_F(CancelLessons, TheMRCGAndCompositeQuestionsOfTheSingleLessonCommand) {
  // No to the MRCG question stops; Yes cancels the lesson only.
  Select(sport7b, 1);
  // The MRCG question comes before the reason dialog, so No needs no pick to be queued.
  Responder().Answer(mrNo);
  CancelClass();
  EXPECT_EQ(Responder().LastText(), "The lesson is in a MRCG. Cancel lesson?");
  EXPECT_FALSE(Cancelled(sport7b, 1));
  Responder().Answer(mrYes);
  Pick(wet);
  CancelClass();
  // SQ@1 is in the same MRCG and stays: this command cancels the selected lesson only, and
  // CancelMRCG takes the whole group.
  EXPECT_EQ(CancelledLessons(), QStringList{"SP@1"});
  ButtonsEnabled();
  EXPECT_TRUE(ifsbButtonEnabled("MRCG"));

  // The composite question: Cancel stops, No cancels the lesson alone, Yes its partners too.
  const QString cancel = "This lesson is a composite class.\rYes - Cancel composite lessons also.\rNo - Cancel selected lesson only.";
  const QString restore = "This lesson is a composite class.\rYes - Remove cancellations of composite lessons also.\r"
                          "No - Remove cancellation of selected lesson only.";
  Select(maths, 1);
  Responder().Answer(mrCancel);
  CancelClass();
  EXPECT_EQ(Responder().LastText(), cancel);
  EXPECT_FALSE(Cancelled(maths, 1));
  // For a single lesson the composite question comes before the reason dialog; the roll class
  // command asks them the other way round.
  Responder().Answer(mrYes);
  Pick(wet);
  CancelClass();
  EXPECT_EQ(CancelledLessons(), QStringList({"MA@1", "SC@1", "SP@1"}));
  EXPECT_TRUE(RoomMarked(science, 1));
  // AL teaches both composite classes, and each cancelled lesson credits the period's load, so the
  // load counts twice.
  EXPECT_EQ(Load(al), 2 * P(1)->Load());
  // Maths is cancelled now, so the same call restores. No leaves science cancelled although it is
  // a composite partner.
  Responder().Answer(mrNo);
  CancelClass();
  EXPECT_EQ(Responder().LastText(), restore);
  EXPECT_EQ(CancelledLessons(), QStringList({"SC@1", "SP@1"}));
  // Maths is no longer cancelled, so a call on it would cancel again. Science is still cancelled
  // and gives the restoring direction.
  Select(science, 1);
  Responder().Answer(mrYes);
  CancelClass();
  EXPECT_EQ(CancelledLessons(), QStringList{"SP@1"});
  EXPECT_EQ(Load(al), 0);
  EXPECT_EQ(Responder().PendingAnswers(), 0);
}

TEST_F(CancelLessons, ACancelledLessonRestoresEveryCancelledLessonInTheScopeAndLeavesTheOthersAlone) {
  RegD()->fDPCancelLessonMRCGWarn = false;  // MRCG lessons take part without the question
  RegD()->fDPCancelLessonCompositeWarn = false;
  // Maths and science lie in all three scopes; art, sport and drama each differ from them in roll
  // class, period or both, which tells the scopes apart.
  const QList<std::pair<TClassTD*, int>> start = {{maths, 1}, {science, 1}, {art, 3}, {sport7b, 1}, {drama, 2}};
  const struct {
    int scope;
    // Starting from maths at period 1: scope 0 clears 7A at period 1 and keeps art, sport and
    // drama; scope 1 clears 7A for the day, art included; scope 2 clears period 1 in any roll
    // class, sport included.
    QStringList left;
  } cases[] = {{0, {"AR@3", "SP@1", "DR@2"}}, {1, {"SP@1", "DR@2"}}, {2, {"AR@3", "DR@2"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scope);
    // Lessons left cancelled by the case before are skipped, so each case starts from the same
    // five.
    CancelEach(start);
    ASSERT_EQ(CancelledLessons(), QStringList({"MA@1", "SC@1", "AR@3", "SP@1", "DR@2"}));
    Select(maths, 1);
    CancelRollClassOrPeriod(c.scope);
    EXPECT_EQ(CancelledLessons(), c.left);
    // Goes through all eight lessons, the untouched ones too, since a room mark must neither
    // outlive its cancellation nor be missing beside one.
    for (const auto& [lesson, period] : Lessons())
      EXPECT_EQ(RoomMarked(lesson, period), Cancelled(lesson, period)) << Key(lesson, period).toStdString();
    EXPECT_EQ(Load(al), 0);
    EXPECT_EQ(Load(bo), c.left.contains("AR@3") ? P(3)->Load() : 0);
    EXPECT_TRUE(Responder().Requests().isEmpty() || Responder().LastText() != kActivity);
  }
}

TEST_F(CancelLessons, TheRollClassCommandsAskAboutMRCGAndCompositeLessonsAndCancelInTheClickedDirection) {
  // Cancel for 7A at period 1: the composite question (Cancel stops before any change), then No.
  Select(maths, 1);
  // Here the reason is picked before the composite question. Cancel at that question must still
  // leave the lessons as they were, though a reason was already chosen.
  Pick(wet);
  Responder().Answer(mrCancel);
  CancelRollClassOrPeriod(0);
  EXPECT_EQ(Responder().LastText(), "This roll class contains composite classes.\rYes - Cancel composite lessons in other "
                                    "roll classes.\rNo - Cancel lessons in this roll class only.");
  EXPECT_TRUE(CancelledLessons().isEmpty());
  Pick(wet);
  Responder().Answer(mrNo);
  CancelRollClassOrPeriod(0);
  EXPECT_EQ(CancelledLessons(), QStringList({"MA@1", "SC@1"}));
  EXPECT_EQ(Load(al), 2 * P(1)->Load());
  // Every class at period 1 from a cancelled lesson restores; No to the MRCG question leaves the MRCG out.
  RegD()->fDPCancelLessonCompositeWarn = false;
  // Maths at period 1 is cancelled, so scope 2 restores and opens no reason dialog; only the MRCG
  // question needs an answer.
  Responder().Answer(mrNo);
  CancelRollClassOrPeriod(2);
  EXPECT_EQ(Responder().LastText(), "One or more lessons are in multi roll groups. Do you want to remove the "
                                    "cancellations for these lessons too?");
  EXPECT_TRUE(CancelledLessons().isEmpty());
  Pick(wet);
  // Yes brings in both sport classes, so the four lessons at period 1 are all cancelled.
  Responder().Answer(mrYes);
  CancelRollClassOrPeriod(2);
  EXPECT_EQ(Responder().LastText(),
            "One or more lessons are in multi roll groups. Do you want to cancel these lessons too?");
  EXPECT_EQ(CancelledLessons(), QStringList({"MA@1", "SC@1", "SP@1", "SQ@1"}));
  // 7B's roll-class command leaves the MRCG's 7C lesson alone.
  Select(sport7b, 1);
  // 7B's sport is cancelled, so this restores it, again without a reason dialog.
  Responder().Answer(mrYes);
  CancelRollClassOrPeriod(0);
  EXPECT_EQ(CancelledLessons(), QStringList({"MA@1", "SC@1", "SQ@1"}));
  EXPECT_EQ(Responder().PendingAnswers(), 0);
}

TEST_F(CancelLessons, CompositePartnersInAnotherRollClassJoinOnlyAfterYesToTheCompositeQuestion) {
  sport7c->SetTeacher(cy);  // the MRCG's two sport classes now share CY
  // The sharing values are worked out per class and must be reset after the teacher changes, or
  // the two classes would not count as composite.
  for (TClassTD* lesson : {sport7b, sport7c}) lesson->ResetTeacherShareValues();
  ASSERT_TRUE(sport7c->TeacherShareAll());
  const QString cancel = "This roll class contains composite classes.\rYes - Cancel composite lessons in other roll "
                         "classes.\rNo - Cancel lessons in this roll class only.";
  // Yes takes in the partner in 7C and No leaves it out. With the warning off there is no question
  // and the partner stays out too.
  const struct {
    bool warn;
    int answer;
    QStringList cancelled;
  } cases[] = {{true, mrYes, {"SP@1", "SQ@1"}}, {true, mrNo, {"SP@1"}}, {false, 0, {"SP@1"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    RegD()->fDPCancelLessonCompositeWarn = c.warn;
    Select(sport7b, 1);
    Pick(wet);
    Responder().Answer(mrYes);  // the MRCG question: 7B's MRCG lesson takes part
    // Queued only when the question will be asked; otherwise the answer would be left over and
    // answer a later dialog.
    if (c.warn) Responder().Answer(c.answer);
    CancelRollClassOrPeriod(0);
    if (c.warn) EXPECT_EQ(Responder().LastText(), cancel);
    EXPECT_EQ(CancelledLessons(), c.cancelled);
    // CY is credited once per cancelled lesson: twice the period's load in the first case, once in
    // the others.
    EXPECT_EQ(Load(cy), int(c.cancelled.size()) * P(1)->Load());
    // Restoring with the partners; the last restores 7B's lesson alone.
    RegD()->fDPCancelLessonCompositeWarn = true;
    // One Yes is for the MRCG question and one for the composite question. Everything is restored,
    // so the next case starts with nothing cancelled.
    Responder().Answer(mrYes);
    Responder().Answer(mrYes);
    CancelRollClassOrPeriod(0);
    EXPECT_TRUE(CancelledLessons().isEmpty());
    EXPECT_EQ(Load(cy), 0);
    EXPECT_EQ(Responder().PendingAnswers(), 0);
  }
}

TEST_F(CancelLessons, TheMRCGCommandCoversEveryClassOfTheMRCGAtThePeriod) {
  Select(maths, 1);
  // This answers the message box; without an MRCG the command ends before any reason is asked for.
  Responder().Answer(mrOk);
  CancelMRCG();
  EXPECT_EQ(Responder().LastText(), "The class you have selected is not in an MRCG.");
  // Starts from the second class of the MRCG, which shows that any of its classes can stand for
  // the group.
  Select(sport7c, 1);
  Pick(wet);
  CallTaskRoutine<TButtonRoutine>(QStringLiteral("CancelMRCG"), 4);
  EXPECT_EQ(CancelledLessons(), QStringList({"SP@1", "SQ@1"}));
  // The two classes have different teachers here, so each is credited one period's load and not
  // two.
  EXPECT_EQ(Load(cy), P(1)->Load());
  EXPECT_EQ(Load(de), P(1)->Load());
  CancelMRCG();
  EXPECT_TRUE(CancelledLessons().isEmpty());
  EXPECT_EQ(Load(de), 0);
  // An empty cell: no class.
  Grid()->SetRow(sport7c->GetClassRow());
  Grid()->SetCol(7);  // 7C has no class at period 3
  Responder().Answer(mrOk);
  CancelMRCG();
  EXPECT_EQ(Responder().LastText(), "Place cursor on a class before specifying class cancellations.");
}

TEST_F(CancelLessons, LessonsOfAStudentActivityAreRefusedOrReportedAndNeverChanged) {
  Activity(r7c, 2);  // 7C's drama at period 2
  Activity(r7b, 1);  // the MRCG's 7B sport at period 1
  RegD()->fDPCancelLessonMRCGWarn = false;
  RegD()->fDPCancelLessonCompositeWarn = false;
  // One refusal for each command. CancelMRCG and the roll class command are tried on 7B's sport,
  // CancelClass on drama; each must stop with the message and record nothing.
  const struct {
    TClassTD* lesson;
    int period;
    void (*command)();
  } refused[] = {{drama, 2, &CancelClass}, {sport7b, 1, &CancelMRCG}, {sport7b, 1, [] { CancelRollClassOrPeriod(0); }}};
  for (const auto& c : refused) {
    Select(c.lesson, c.period);
    Responder().Answer(mrOk);
    c.command();
    EXPECT_EQ(Responder().LastText(), kActivity);
    EXPECT_TRUE(CancelledLessons().isEmpty());
  }
  // The number of dialogs so far, against which the five of the commands below are counted.
  const int before = int(Responder().Requests().size());
  // 7C for the day from its sport: drama is left and reported; every class at period 2 from maths likewise.
  const QString period2 = Period(2)->GetCode();
  const QString report = "Some Roll Classes were cancelled for an activity \rRoll Classes: 7C\rPeriods: " + period2 +
                         "\rThese were not changed.";
  Select(sport7c, 1);
  Pick(wet);
  Responder().Answer(mrOk);
  CancelRollClassOrPeriod(1);
  EXPECT_EQ(Responder().LastText(), report);
  // Period 1 of 7C is free of the activity, so SQ is cancelled although its MRCG partner in 7B is
  // held by one.
  EXPECT_EQ(CancelledLessons(), QStringList{"SQ@1"});
  Select(maths, 2);
  Pick(wet);
  Responder().Answer(mrOk);
  CancelRollClassOrPeriod(2);
  EXPECT_EQ(Responder().LastText(), report);
  // SQ@1 is still cancelled from the command before; period 2 adds maths and science and leaves
  // drama out.
  EXPECT_EQ(CancelledLessons(), QStringList({"MA@2", "SC@2", "SQ@1"}));
  // Restoring reports them too, and leaves them as the activity has them.
  Responder().Answer(mrOk);
  CancelRollClassOrPeriod(2);
  EXPECT_EQ(Responder().LastText(), report);
  EXPECT_EQ(CancelledLessons(), QStringList{"SQ@1"});
  // Five dialogs: a reason and a report for each of the two cancelling commands, and a report
  // alone for the restore.
  EXPECT_EQ(int(Responder().Requests().size()), before + 5);
  EXPECT_FALSE(ClassCancellationObjFromClassAndPeriod(drama, Period(2)));
}

TEST_F(CancelLessons, TheLegendsFollowWhatTheGridShowsInEachTask) {
  Select(maths, 1);
  EXPECT_EQ(LegendText(1), "Lesson in multi roll class group (MRCG)");
  // Nothing is cancelled yet, so the slot is empty while the MRCG and composite legends already
  // show.
  EXPECT_EQ(LegendText(2), "");
  EXPECT_EQ(LegendText(4), "Composite class or shared room");
  EXPECT_EQ(LegendText(5), "No room assigned");
  // The flags go by position: off are MRCG, composite or shared, no room and the room-edits task,
  // and the others are on.
  Colourlegends(false, true, true, false, false, true, true, true, true, false);
  EXPECT_EQ(LegendText(1), "");
  EXPECT_EQ(LegendText(3), "Room Availability Change");
  EXPECT_EQ(LegendText(6), "Teacher Absent");
  // the dark blue brushes carry white text
  for (int slot : {3, 6}) {
    QLabel* legend = *HeaderF->LblColourSlot(slot);
    EXPECT_TRUE(legend->styleSheet().startsWith("color: #ffffff;")) << legend->styleSheet().toStdString();
  }
  EXPECT_EQ(LabelText(1), "Bold *: Room seat deficit");
  EXPECT_EQ(LabelText(2), "Bold blue: Room edit");
  EXPECT_EQ(LabelText(3), "Teacher or room change");
  EXPECT_TRUE(HeaderF->lbl1->font().bold());
  // In the room-edits task the teacher-absent flag shows as "No teacher" in slot 3 and leaves slot
  // 6 empty.
  Colourlegends(false, false, false, false, false, false, true, false, false, true);  // the room-edits task
  EXPECT_EQ(LegendText(3), "No teacher");
  EXPECT_EQ(LegendText(6), "");
  EXPECT_EQ(LabelText(1), "");
  EXPECT_EQ(LabelText(3), "");
}

TEST_F(CancelLessons, AYardDutyIsCancelledWithAReasonAndRestoredFromItsMarkedCell) {
  Task(DPCancelYardDuties);
  DPCancelYardDutiesUnit::FormatDisplay();
  // Areas run across the grid with their names in row 0, so column 1 is the first area and the
  // cell below holds AL's duty.
  ASSERT_EQ(Grid()->Cells(1, 0), YardDutyAreaList()->Item(0)->NameListFormat());
  const QString name = al->NameListFormat();
  ASSERT_EQ(Grid()->Cells(1, 1), name);
  // An empty cell does nothing; a cancelled dialog records nothing.
  Grid()->SetRow(1);
  // The second column stands for the Gate area, where SetUp puts nobody on duty.
  Grid()->SetCol(2);
  DPCancelYardDutiesUnit::CancelYardDuty();
  Grid()->SetCol(1);
  PickNothing();
  DPCancelYardDutiesUnit::CancelYardDuty();
  EXPECT_EQ(YardDutyCancellationDOList->Count(), 0);
  // Only the cancelled dialog was opened; the empty cell ended the command before any question.
  EXPECT_EQ(Responder().Requests().size(), 1);

  Pick(wet);
  CallTaskRoutine<void()>(QStringLiteral("DPCancelYardDutiesUnit.CancelYardDuty"));  // the double click
  ASSERT_EQ(YardDutyCancellationDOList->Count(), 1);
  EXPECT_EQ(YardDutyCancellationDOList->Items(0)->fCancelReason, wet);
  EXPECT_EQ(YardDutyCancellationDOList->Items(0)->fYardDuty->GetTeacher(), al);
  EXPECT_EQ(Load(al), y->Load());
  // The star is more than display: it marks the duty as cancelled, so the next command on this
  // cell restores it.
  EXPECT_EQ(Grid()->Cells(1, 1), "*" + name);
  EXPECT_EQ(Grid()->Comment(1, 1), "Cancel reason: " + wet->NameListFormat());
  EXPECT_EQ(LegendText(1), "Cancelled");
  // The button runs the same command as the double click. The cell is marked now, so no reason is
  // asked for.
  CallTaskRoutine<TButtonRoutine>(QStringLiteral("CancelYardDuty"), 0);
  EXPECT_EQ(YardDutyCancellationDOList->Count(), 0);
  EXPECT_EQ(Load(al), 0);
  EXPECT_EQ(Grid()->Cells(1, 1), name);
  EXPECT_EQ(LegendText(1), "");
  EXPECT_EQ(Responder().PendingAnswers(), 0);
}

}  // namespace
