// Absences and replacements on the sample file: each change saved and found again after reopening, with
// the same upper rows and statistics.
#include "core/project.h"
#include "core/the_number.h"
#include "daily/file/save_do_control.h"
#include "daily/lists/dp_allocate_teacher_replacements_unit.h"
#include "daily/lists/dp_teachers_absent_unit.h"
#include "daily/lists/absence_lists_do.h"
#include "daily/lists/replacement_grids_do.h"
#include "daily/model/change_status_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "files/xml/daily/replacements_form_fixture_test.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

using namespace DPAllocateTeacherReplacementsUnit;

// The tests work a screen by filling its grid, choosing a cell, calling the click routine and then
// reading the grid's text. TopRows, Click and TopRowOf use the fixture's top grid, while
// AbsentForTheDay uses GetAsg(), so a test switches Project->fTaskDO when it moves from one screen
// to the other.
class TSampleReliefTest : public TSampleReplacementsFormTest {
protected:
  void TearDown() override {
    FreeNamePickF();
    TSampleReplacementsFormTest::TearDown();
  }
  TTeacherDO* T(const QString& code) { return AsTeacherDO(TeacherList()->ItemFromCode(code)); }
  // Positions count from 1 and the list from 0, so position 1 is Items(0). The caller must pass 1
  // or more.
  TPeriodYardDutySessionTD* Session(int APosition) { return PeriodYardDutySessionDAYList()->Items(APosition - 1); }
  // What the upper grid shows, row by row: session, class or area, absent and replacement teacher, count.
  QStringList TopRows() {
    // Refills top as a side effect, so the helpers that read top see the current state after a
    // call to TopRows.
    ListDPAllocateTeacherReplacementsTop(&top);
    QStringList rows;
    for (int row = 1; row < top.RowCount(); ++row) {
      QStringList cells;
      for (int col : {ReplacementsTop::Period, ReplacementsTop::Room, ReplacementsTop::Class,
                      ReplacementsTop::AbsentTeacher, ReplacementsTop::ReplacementTeacher, ReplacementsTop::Count,
                      ReplacementsTop::Notes})
        cells << top.Cells(col, row);
      rows << cells.join('|');
    }
    return rows;
  }
  // Gives four figures per code in the order of codes: five codes make 20 numbers, and the third
  // teacher's start at index 8. Two results compare meaningfully only when made from the same
  // codes in the same order.
  QList<int> Statistics(const QStringList& codes) {
    QList<int> figures;
    const TTeacherStatistics* stats = TeacherStatistics();
    for (const QString& code : codes)
      figures << stats->GetTeachersCurrentCount(code) << stats->GetTeachersCurrentUncount(code)
              << stats->GetTeacherCycleCount(code) << stats->GetTeachersTotalCount(code);
    return figures;
  }
  // The teacher absent at every session of the day for a counted reason, through the teachers-absent
  // screen; the reason.
  TAbsenceReasonDO* AbsentForTheDay(TTeacherDO* ATeacher) {
    // The loop has no break, so the last counted reason in the list wins. With none, the method
    // returns null before it touches the task or the grid.
    TAbsenceReasonDO* counted = nullptr;
    for (int k = 0; k < AbsenceReasonDOList->Count(); ++k)
      if (AbsenceReasonDOList->Item(k)->fCounted) counted = AbsenceReasonDOList->Item(k);
    if (!counted) return nullptr;
    // The task stays on this screen after the method returns, so a caller that goes on to the
    // replacements grids has to set it again.
    Project->fTaskDO = DPTeachersAbsent;
    ListDPTeachersAbsent(GetAsg());
    // Row 0 is the heading, so the teacher at list index 0 sits on row 1.
    GetAsg()->SetRow(TeacherList()->IndexOf(ATeacher) + 1);
    GetAsg()->SetCol(2);
    // The answer is queued before AbsentForDay because the dialog is answered during that call.
    // The reason is captured by value, as the lambda runs later, and its entry is found by its
    // text in whatever name format the form uses then.
    Responder().AnswerWith([counted](const TModalRequest& request) {
      auto& form = *static_cast<TNamePickF*>(request.form);
      form.cbNamePickClick(int(form.Entries().indexOf(counted->NameFormat(form.NameFormat()))));
      return TModalReply{mrOk, false, {}};
    });
    DPTeachersAbsentUnit::AbsentForDay();
    return counted;
  }
  // The click routine takes no arguments and works from the grid's selected cell, so row and
  // column must be set first.
  void Click(int row) {
    top.SetRow(row);
    top.SetCol(ReplacementsTop::Class);
    sgClickTop();
  }
  // A teacher absent all day has a row for each session concerned, so the name alone is not enough
  // to find one. Gives -1 when no row matches both.
  int TopRowOf(const QString& absent, int session) const {
    for (int row = 1; row < top.RowCount(); ++row)
      if (top.Cells(ReplacementsTop::AbsentTeacher, row) == absent &&
          top.Cells(ReplacementsTop::SessionPos, row) == QString::number(session))
        return row;
    return -1;
  }
};

TEST_F(TSampleReliefTest, AbsenceReplacementNotRequiredAndDeletionSurviveSavingAndReopening) {
  ASSERT_EQ(CalDO->GetActiveDate(), Day(1, 5));
  const QStringList codes = {"T1", "T2", "T3", "T5", "T6"};
  const QStringList before = TopRows();
  ASSERT_FALSE(before.isEmpty());

  // T2 absent at every session of the day for the counted reason, through the teachers-absent screen.
  Project->fTaskDO = DPTeachersAbsent;
  TTeacherDO* t2 = T("T2");
  ASSERT_TRUE(t2);
  const QString t2Name = t2->NameListFormat();  // the teacher object is read anew on reopening
  TAbsenceReasonDO* counted = AbsentForTheDay(t2);
  ASSERT_TRUE(counted);
  for (TPeriodYardDutySessionTD* session : *PeriodYardDutySessionDAYList())
    EXPECT_EQ(TTeacherStatusDO::GetAbsenceReason(t2->TeacherStatusDO(session)), counted) << session->NameListFormat().toStdString();

  // A replacement for T2's first lesson from the lower pane, another row Not Required, then one deleted.
  Project->fTaskDO = DPAllocateTeacherReplacements;
  // Called here to refill top, since the loop below reads the grid itself; the returned rows are
  // replaced before they are compared.
  QStringList rows = TopRows();
  QList<int> t2Rows;
  for (int row = 1; row < top.RowCount(); ++row)
    if (top.Cells(ReplacementsTop::AbsentTeacher, row) == t2->NameListFormat()) t2Rows << row;
  // Two rows are needed: the first gets a replacement teacher, the second is set to Not Required.
  ASSERT_GE(t2Rows.size(), 2);
  Click(t2Rows[0]);
  ASSERT_GT(btm.RowCount(), 1);
  const int teacherCol = BtmColumn(&btm, "Emerg");
  int pick = -1;
  // The test on pick ends the loop at the first row whose Emerg cell is False; pick stays -1 when
  // there is none.
  for (int row = 1; row < btm.RowCount() && pick < 0; ++row)
    if (btm.Cells(teacherCol, row) == QLatin1String("False")) pick = row;
  ASSERT_GT(pick, 0);
  btm.SetRow(pick);
  // The argument chooses the action: false assigns the teacher selected in the lower grid, true,
  // used further down, deletes the replacement.
  sgDbClickTop(false);
  Click(TopRowOf(t2->NameListFormat(), top.Cells(ReplacementsTop::SessionPos, t2Rows[1]).toInt()));
  SetNotRequired();
  // Rows, statistics and count are taken after both changes and before saving, so the reopened
  // file is compared with the state that was saved.
  rows = TopRows();
  const QList<int> statistics = Statistics(codes);
  const int replacements = TeacherReplacementDOList->Count();
  ASSERT_TRUE(SaveAndReopen()) << Responder().Texts().join("\n").toStdString();
  EXPECT_EQ(TopRows(), rows);
  EXPECT_EQ(Statistics(codes), statistics);
  EXPECT_EQ(TeacherReplacementDOList->Count(), replacements);

  // Deleting the replacement brings its row back to needing one.
  int taken = -1;
  // Not Required appears in the same column as a replacement teacher's name, so a filled cell
  // alone does not mark the row to delete. The name is compared through t2Name because t2 belongs
  // to the model from before reopening.
  for (int row = 1; row < top.RowCount(); ++row)
    if (top.Cells(ReplacementsTop::AbsentTeacher, row) == t2Name &&
        !top.Cells(ReplacementsTop::ReplacementTeacher, row).isEmpty() &&
        top.Cells(ReplacementsTop::ReplacementTeacher, row) != QLatin1String("Not Required"))
      taken = row;
  ASSERT_GT(taken, 0);
  Click(taken);
  sgDbClickTop(true);
  rows = TopRows();
  // Just the one replacement goes; the Not Required row is left as it was.
  EXPECT_EQ(TeacherReplacementDOList->Count(), replacements - 1);
  const QList<int> afterDelete = Statistics(codes);
  ASSERT_TRUE(SaveAndReopen()) << Responder().Texts().join("\n").toStdString();
  EXPECT_EQ(TopRows(), rows);
  EXPECT_EQ(Statistics(codes), afterDelete);
  // The sample's own rows are still there.
  for (const QString& row : before)
    if (!row.contains(t2Name)) EXPECT_TRUE(rows.contains(row)) << row.toStdString();
}

// On entry the lower pane is for the selected upper row's session, whatever session was current before:
// its rows carry that period and offer no teacher busy then.
TEST_F(TSampleReliefTest, OnEntryTheLowerPaneIsForTheSelectedRowsSession) {
  TTeacherDO* t2 = T("T2");
  ASSERT_TRUE(t2);
  ASSERT_TRUE(AbsentForTheDay(t2));
  Project->fTaskDO = DPAllocateTeacherReplacements;
  // The row's position can equal at most one of these two numbers, so in at least one pass
  // FormatDisplay has to change the current session itself.
  for (int before : {0, 5}) {
    SCOPED_TRACE(before);
    SetTheNumber(before, lnPeriodYardDutySessionDayDO);
    // Row 0 is the heading, so the selection has to be moved to row 1 by FormatDisplay for the
    // checks below to hold.
    top.SetRow(0);
    FormatDisplay();
    ASSERT_GT(top.RowCount(), 1);
    ASSERT_EQ(top.Row(), 1);
    const int position = top.Cells(ReplacementsTop::SessionPos, 1).toInt();
    EXPECT_EQ(GetTheNumber(lnPeriodYardDutySessionDayDO), position);
    TPeriodYardDutySessionTD* session = Session(position);
    ASSERT_GT(btm.RowCount(), 1);
    const int emergCol = BtmColumn(&btm, "Emerg"), guidCol = BtmColumn(&btm, "TchrNo");
    ASSERT_GE(guidCol, 0);
    int offered = 0;
    for (int row = 1; row < btm.RowCount(); ++row) {
      EXPECT_EQ(btm.Cells(0, row), top.Cells(ReplacementsTop::Period, 1));
      // Rows with any other Emerg value are passed over: their period is checked, but not whether
      // the teacher is free.
      if (btm.Cells(emergCol, row) != QLatin1String("False")) continue;
      for (TBaseName* listed : *TeacherList())
        if (listed->GetGuid() == btm.Cells(guidCol, row)) {
          ++offered;
          EXPECT_EQ(AsTeacherDO(static_cast<TTeacherTD*>(listed))->IfFree(session), TTeacherStatusState::Free)
              << listed->GetCode().toStdString();
        }
    }
    // Without this, a lower grid holding no row marked False would pass with no teacher checked.
    EXPECT_GT(offered, 0);
  }
}

}  // namespace
