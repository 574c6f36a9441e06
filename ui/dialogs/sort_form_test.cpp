/*
 * Runs the sort dialog with scripted answers against a small model. A test first queues an answer
 * whose callback plays the user inside the form, then calls Sort or OpenSortForm, which runs that
 * callback before it returns, and finally reads the model and the shared flags back. The form and
 * the kind are globals that outlive a sort, so TearDown clears both for the next test.
 */
#include "ui/dialogs/sort_form.h"

#include <QPushButton>
#include <QToolButton>

#include "core/grid_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "testing/scripted_responder.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/reg_t.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

// Four teachers whose family names run against their order: T1 "Brown", T2 "Adams", T3 "Dale", T4 "Cole".
class SortDialog : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    for (const char* name : {"Brown", "Adams", "Dale", "Cole"}) Teacher(QString::fromLatin1(name));
    fClassGroup = ClassGroup(RollClass("7A"), 1, 4);
    fClassGroup->_ListTeachers = {Teacher(3), Teacher(1), Teacher(2)};
    fMeeting = new TMeetingTD("Staff", "STF", "", 100, 1);
    MeetingList()->Add(fMeeting);
    // The meeting lists the teachers in their opening order, so a sort that reorders them has to
    // show here as well.
    for (int n : {1, 2, 3, 4}) fMeeting->AddTeacher(Teacher(n));
    // After an OK, Sort refreshes the pane and the display for the current task, so one has to be
    // set.
    Project->fTaskTD = TITeacherNames;
  }
  void TearDown() override {
    FreeSortForm();
    // A cancelled sort leaves its kind set, so it is reset by hand.
    SortTypeUnit = srNil;
    TModelTest::TearDown();
  }
  static TTeacherTD* Teacher(int orderNo) { return static_cast<TTeacherTD*>(TeacherList()->ObjectFromOrderNo(orderNo)); }
  // Teacher(int) above hides the base class's overload; this one makes it reachable again. A
  // number finds an existing teacher, a name makes a new one.
  TTeacherTD* Teacher(const QString& family) { return TModelTest::Teacher(family); }
  static QStringList Order() {
    QStringList codes;
    // Joins the place in the list with the order number, as in "Dale=1", so items that move
    // without their numbers, or numbers without their items, are both noticed.
    for (TTeacherTD* teacher : TeacherList()->Records()) codes << teacher->GetCode() + "=" + QString::number(teacher->GetOrderNo());
    return codes;
  }
  static QStringList Codes(const QList<TTeacherTD*>& teachers) {
    QStringList codes;
    for (const TTeacherTD* teacher : teachers) codes << teacher->GetCode();
    return codes;
  }
  // Needs a live SortF, so it is called from within an answer, while the form exists.
  static int FamilyCol() { return SortF->asgSort->ColumnByHeader("Family Name"); }
  // The dialog's answer: what the user does in it, then the button that closes it.
  static void Answer(std::function<void(TSortF&)> AUse, int AResult = mrOk) {
    // The callback and the result are captured by value, because the responder uses them after
    // Answer has returned. The cast relies on the sort dialog being the form that takes this
    // answer.
    Responder().AnswerWith([AUse, AResult](const TModalRequest& request) {
      AUse(*static_cast<TSortF*>(request.form));
      return TModalReply{AResult, false, {}};
    });
  }

  // As a member it is built before SetUp and destroyed after TearDown, so it outlasts the sort
  // form.
  TGridFormsForTests fForms;
  TClassGroupTD* fClassGroup = nullptr;
  TMeetingTD* fMeeting = nullptr;
};

TEST_F(SortDialog, FamilyNamesZToAGiveTheOrderAndTheDependentListsFollow) {
  Answer([](TSortF& form) {
    EXPECT_EQ(form.windowTitle(), "Sort");
    EXPECT_TRUE(SortActive);
    // A failed ASSERT leaves just this lambda; the test body still goes on with the sort.
    ASSERT_GT(FamilyCol(), 0);
    form.asgSort->SetCol(FamilyCol());
    form.sbSortZAClick();
  });
  Sort(srTeachersTD);

  // Z to A puts the old numbers 3, 4, 1, 2 down column 0, and these items become 1 to 4 in that
  // order.
  EXPECT_EQ(Order(), QStringList({"Dale=1", "Cole=2", "Brown=3", "Adams=4"}));
  EXPECT_EQ(Codes(fClassGroup->_ListTeachers), QStringList({"Dale", "Brown", "Adams"}));
  EXPECT_EQ(Codes(fMeeting->_ListTeachers.Raw()), QStringList({"Dale", "Cole", "Brown", "Adams"}));
  EXPECT_TRUE(Project->GetDataHasChanged());
  EXPECT_FALSE(SortActive);
  EXPECT_EQ(SortTypeUnit, srNil);
}

// OK without a move, a cancel after moves, and a grid that does not hold one row per teacher keep the
// order; only a real move marks the data changed, and the mismatch says why nothing happened.
TEST_F(SortDialog, OnlyAMoveChangesTheOrderAndMarksTheData) {
  const QStringList opening = Order();
  struct TCase {
    const char* what;
    std::function<void(TSortF&)> use;
    int result;
    QString message;
  };
  const TCase cases[] = {
      {"OK, nothing moved", [](TSortF&) {}, mrOk, QString()},
      {"sorted on the order, already ascending", [](TSortF& f) { f.asgSort->SetCol(0), f.sbSortAZClick(); }, mrOk, QString()},
      {"moved, then cancelled", [](TSortF& f) { f.asgSort->SetRow(1), f.sbRowDownClick(); }, mrCancel, QString()},
      {"an extra row",
       [](TSortF& f) {
         // The row really moves first, so the unchanged order below shows that a mismatch rejects
         // the whole grid, good rows included.
         f.asgSort->SetRow(1), f.sbRowDownClick();
         // The grid now has six rows, against the five that four teachers and a heading need.
         f.asgSort->SetRowCount(f.asgSort->RowCount() + 1);
         f.asgSort->SetCells(0, f.asgSort->RowCount() - 1, "9");
       },
       mrOk, QString::fromLatin1(kSortMismatchText) + "."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, so a flag set while the model was built or by an earlier case cannot
    // show up in the check.
    Project->SetDataHasChanged(false);
    Responder().Reset();
    Answer(c.use, c.result);
    // Queued second, because the message box opens after the dialog has closed.
    if (!c.message.isEmpty()) Responder().Answer(mrOk);
    Sort(srTeachersTD);
    EXPECT_EQ(Order(), opening);
    EXPECT_FALSE(Project->GetDataHasChanged());
    // The first request is the dialog itself, the second the message about the mismatch.
    EXPECT_EQ(Responder().Requests().size(), c.message.isEmpty() ? 1 : 2);
    if (!c.message.isEmpty()) EXPECT_EQ(Responder().LastText(), c.message);
  }
}

TEST_F(SortDialog, RowsMoveBelowTheHeadingAndClearRestoresTheOpeningOrder) {
  Answer([](TSortF& form) {
    TAdvStringGrid* asg = form.asgSort;
    const auto column0 = [asg] { return asg->Cols(0); };
    const QStringList opening = column0();
    EXPECT_EQ(opening.mid(1), QStringList({"1", "2", "3", "4"}));
    EXPECT_TRUE(form.BtnOK->isEnabled());

    asg->SetRow(1);
    // The buttons are updated by clicks and not by SetRow, so a cursor set from code needs this
    // call.
    form.SetMoveButtons();
    EXPECT_FALSE(form.sbRowUp->isEnabled());
    form.sbRowUpClick();  // the heading never moves
    EXPECT_EQ(column0(), opening);
    form.sbRowDownClick();
    EXPECT_EQ(column0().mid(1), QStringList({"2", "1", "3", "4"}));
    EXPECT_EQ(asg->Row(), 2);
    asg->SetRow(4);
    form.SetMoveButtons();
    EXPECT_FALSE(form.sbRowDown->isEnabled());
    EXPECT_TRUE(form.sbRowUp->isEnabled());
    form.sbRowDownClick();  // nothing below the last row
    // The refused move down left the cursor on row 4, so this swaps rows 3 and 4.
    form.sbRowUpClick();
    EXPECT_EQ(column0().mid(1), QStringList({"2", "1", "4", "3"}));

    asg->SetCol(FamilyCol());
    form.sbSortAZClick();
    EXPECT_EQ(column0().mid(1), QStringList({"2", "1", "4", "3"}));  // Adams, Brown, Cole, Dale
    form.sbClearClick();
    EXPECT_EQ(column0(), opening);
  });
  Sort(srTeachersTD);
  // The last step in the form was Clear, so the OK writes back the order the list already had.
  EXPECT_FALSE(Project->GetDataHasChanged());
}

TEST_F(SortDialog, AnEmptyListCannotBeConfirmed) {
  // The meeting lets go of its teachers before they are deleted, so it holds no pointers to freed
  // records.
  fMeeting->_ListTeachers.Clear();
  while (TeacherList()->Count()) TeacherList()->DeleteAndFree(TeacherList()->LastItem());
  fClassGroup->_ListTeachers.clear();
  Answer([](TSortF& form) { EXPECT_FALSE(form.BtnOK->isEnabled()); }, mrCancel);
  EXPECT_FALSE(OpenSortForm(srTeachersTD));
  EXPECT_EQ(SortTypeUnit, srTeachersTD);  // a cancel keeps the kind until the next request
}

TEST_F(SortDialog, TheModuleListsFillTheSortGridsTheyHave) {
  // The kinds cover the four prefixes of routine names, ListTI, ListSI, ListDI and ListDP, and
  // with them the three modules that Builder asks.
  for (TSortType kind : {srTeachersTD, srDaysTD, srRoomsTD, srStudentsSO, srOptionsRwSO, srTeachersDO,
                         srAbsenceReasonDO, srTeacherActivitiesDO, srEmergencyTeacherActivitiesDO})
    EXPECT_TRUE(SortUnit::HasSortGrid(kind)) << int(kind);
  // srNil has an empty routine name, which matches no prefix.
  EXPECT_FALSE(SortUnit::HasSortGrid(srNil));
}

}  // namespace
