/*
 * Checks the daily display rules by selecting a task and calling the routing functions directly
 * with cell positions and values. The fixture binds the routines before a test and clears the
 * DisplayDO table after it, since that table is global. Scripted answers take the place of message
 * boxes, so a refusal is recognised by its text as well as by the returned flag. The grid, CalDO,
 * the reason lists and RegD are shared state, which a test prepares before the call it checks.
 */
#include "daily/lists/display_routing_do.h"

#include <gtest/gtest.h>

#include "core/number_date_utils.h"
#include "daily/lists/daily_lists_fixture_test.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/misc_do.h"
#include "daily/model/reason_do.h"
#include "platform/system_info.h"
#include "testing/scripted_responder.h"
#include "ui/frame/task_change.h"
#include "ui/frame/task_tree_do.h"

namespace {

class DailyDisplayRules : public TDailyListsTest {
protected:
  void SetUp() override {
    TDailyListsTest::SetUp();
    InstallDailyDisplay();
  }
  void TearDown() override {
    DisplayDO = {};
    TDailyListsTest::TearDown();
  }
  // Gives a day number in the platform's short date format, the form in which the tests enter
  // dates in a cell.
  static QString Short(int ADate) { return DateFromDateValue(ADate).toString(Platform::ShortDateFormat()); }
  // The value is refused with exactly that message, or accepted without one.
  void ExpectValidation(int col, int row, const QString& value, const QString& message) {
    // The reset leaves the last text empty, so an accepted value can be told from a refused one.
    // An answer is queued only where a box is expected.
    Responder().Reset();
    if (!message.isEmpty()) Responder().Answer(mrOk);
    EXPECT_EQ(CellValidateDO(col, row, value), message.isEmpty()) << value.toStdString();
    EXPECT_EQ(Responder().LastText(), message) << value.toStdString();
  }
};

TEST_F(DailyDisplayRules, EndDateOfTheFileAtMost365DaysOnAndAfterTheStart) {
  Task(DICalendarParameters);
  const int start = CalDO->StartDate();
  // The limit is inclusive: start + 365 is accepted and start + 366 is refused. An end on the
  // start date itself counts as too early.
  ExpectValidation(1, 10, Short(start + 365), QString());
  ExpectValidation(1, 10, Short(start + 366), kDOEndTooLate);
  ExpectValidation(1, 10, Short(start), kDOEndBeforeStart);

  Task(DINewParameters);
  // A refused date for the new file also clears fEditValid. It is set to true before each call, so
  // a false value can only come from that call.
  CalDO->fEditValid = true;
  ExpectValidation(1, 3, Short(start + 366), kDOEndTooLate);
  EXPECT_FALSE(CalDO->fEditValid);
  CalDO->fEditValid = true;
  ExpectValidation(1, 1, Short(CalDO->EndDate()), kDOStartAfterEnd);
  EXPECT_FALSE(CalDO->fEditValid);
  CalDO->fEditValid = true;
  // An accepted value leaves the flag as it was.
  ExpectValidation(1, 2, "Day 2", QString());
  EXPECT_TRUE(CalDO->fEditValid);
}

TEST_F(DailyDisplayRules, EmptiedSpareTitleRefusedWhileATeacherUsesTheField) {
  Task(DICalendarParameters);
  auto* t = new TEmergencyTeacherDO("Brown", "Bea", "", "BB", "", "", "", "", "", "", "", "", "", "", "", 0, 1);
  // Only the second spare field holds data, so the title in row 3 may be emptied while the one in
  // row 4 may not.
  t->fSpareField2 = "Blue";
  EmergencyTeacherDOList->AddEmergencyTeacher(t);
  ExpectValidation(1, 3, "", QString());
  ExpectValidation(1, 4, "",
                   "There are emergency teachers with data entered in Emergency Teacher Spare Field 2 in " +
                       BranchLabelFromTaskDO(DIEmergencyTeacherDetails) +
                       ". Remove the data from the Spare Field 2 column before deleting the field.");
  // Giving the title another text is allowed although the field is in use; only emptying it is
  // refused.
  ExpectValidation(1, 4, "Car", QString());
}

TEST_F(DailyDisplayRules, TeacherDetailsLimitsAndNormalising) {
  Task(DITeacherDetails);
  // Columns 11 and 12 take NA in either case; column 11 also takes a number such as 3.5, but not a
  // negative one.
  EXPECT_TRUE(CellValidateDO(11, 1, "na"));
  EXPECT_TRUE(CellValidateDO(12, 1, "NA"));
  EXPECT_TRUE(CellValidateDO(11, 1, "3.5"));
  EXPECT_FALSE(CellValidateDO(11, 1, "-1"));
  EXPECT_FALSE(CellValidateDO(9, 1, "720001"));
  EXPECT_TRUE(CellValidateDO(9, 1, "100"));
  QString result;
  // Text that is no number becomes NA in column 11, while a number in column 12 gets two decimals:
  // 2.5 gives 2.50.
  SetDefaultValueDO(11, 1, "abc", result, true);
  EXPECT_EQ(result, "NA");
  SetDefaultValueDO(12, 1, "2.5", result, true);
  EXPECT_EQ(result, "2.50");
  SetDefaultValueDO(10, 1, "1", result, true);
  EXPECT_EQ(result, "1.00");
  SetDefaultValueDO(6, 1, "9", result, false);
  EXPECT_EQ(result, "0.0");
}

TEST_F(DailyDisplayRules, EditableTasksAndCells) {
  TAdvStringGrid* g = Grid();
  // The grid is larger than the highest cell in the table, column 5 and row 13, so a refusal does
  // not come from a missing cell.
  g->SetColCount(10);
  g->SetRowCount(20);
  struct {
    TTaskDO task;
    int col, row;
    bool editable;
  } cases[] = {
      {DINewParameters, 1, 12, true},  {DINewParameters, 1, 13, false},     {DINewParameters, 0, 1, false},
      {DICalendarParameters, 1, 10, true}, {DICalendarParameters, 1, 2, false}, {DICalendarParameters, 1, 6, true},
      {DIReminderNotes, 2, 1, true},   {DIReminderNotes, 1, 1, false},      {DPAdjustTeacherLoads, 5, 1, true},
      {DPAdjustTeacherLoads, 3, 1, false}, {DRBulletinMessage, 1, 1, true}, {DIStudentList, 3, 3, true},
  };
  for (const auto& c : cases) {
    Task(c.task);
    EXPECT_EQ(CanEditDO(g, c.col, c.row), c.editable) << c.task << " " << c.col << "," << c.row;
  }
  // The cell rule above accepts cell 3,3 of the student list, yet the task as a whole is not
  // editable. The two answers are independent.
  Task(DIStudentList);
  EXPECT_FALSE(CanEditTaskDO());
  Task(DITimetableDays);
  EXPECT_TRUE(CanEditTaskDO());
  g->SetCells(1, 2, "Day 1");
  EXPECT_FALSE(CanEditDO(g, 1, 2));  // only with the day names shown
  RegD()->fDITimetableDaysShow = true;
  EXPECT_TRUE(CanEditDO(g, 1, 2));
  EXPECT_FALSE(CanEditDO(g, 1, 3));
}

TEST_F(DailyDisplayRules, SameDayTimetableTypeNeedsAMultipleOfTheDaysUsed) {
  Task(DINewParameters);
  // Two timetable days; five weekdays used.
  Responder().Answer(mrOk);
  // Index 0 asks for the same-day type. Two timetable days are no multiple of five used weekdays,
  // so the file stays continuous.
  AsgRadioClickDO(1, 12, 0);
  EXPECT_EQ(Responder().LastText(), kDOSameDayMultiple);
  EXPECT_TRUE(CalDO->GetContinuous());
  for (int day = 1; day <= 7; ++day) CalDO->SetDayUsed(day, false);
  Responder().Answer(mrOk);
  AsgRadioClickDO(1, 12, 0);  // no weekday in use: no divisor
  EXPECT_EQ(Responder().LastText(), kDOSameDayMultiple);
  // With two weekdays in use, two timetable days are a multiple, so the change goes through
  // without a box.
  CalDO->SetDayUsed(2, true);
  CalDO->SetDayUsed(3, true);
  Responder().Reset();
  AsgRadioClickDO(1, 12, 0);
  EXPECT_TRUE(Responder().Requests().isEmpty());
  EXPECT_FALSE(CalDO->GetContinuous());
  // Index 1 would make the file continuous again if this row were taken for the timetable type, so
  // the value must stay false.
  AsgRadioClickDO(1, 19, 1);  // not the timetable-type row of the new file
  EXPECT_FALSE(CalDO->GetContinuous());
  // Row 4 stands for day 1, which the loop above had cleared.
  AsgChkBoxClickDO(1, 4, true);  // Sunday
  EXPECT_TRUE(CalDO->IfDayUsed(1));
}

TEST_F(DailyDisplayRules, LeavingAReasonListWithDuplicateCodes) {
  Task(DITeacherAbsenceReasons);
  AbsenceReasonDOList->Add(new TAbsenceReasonDO("Sick", "S", "", true, 1));
  AbsenceReasonDOList->Add(new TAbsenceReasonDO("Other", "", "", true, 2));
  AbsenceReasonDOList->Add(new TAbsenceReasonDO("Rest", "", "", true, 3));
  // Emptying both codes after the items are in the list makes sure that two items share an empty
  // code.
  AbsenceReasonDOList->Item(1)->SetCode(QString());
  AbsenceReasonDOList->Item(2)->SetCode(QString());
  EXPECT_TRUE(CheckOnCloseDO());  // empty codes are no duplicates
  // The small "s" clashes with the "S" of the first item, so case does not count in the
  // comparison.
  AbsenceReasonDOList->Item(2)->SetCode("s");
  Responder().Answer(mrOk);
  EXPECT_FALSE(CheckOnCloseDO());
  EXPECT_EQ(Responder().LastText(), kDODuplicateCodes);
}

TEST_F(DailyDisplayRules, FormatDisplayShowsTheListWhenNoUnitFormatsIt) {
  AbsenceReasonDOList->Add(new TAbsenceReasonDO("Sick", "S", "", true, 1));
  Task(DITeacherAbsenceReasons);
  FormatDisplayDO();
  EXPECT_EQ(Row(1).mid(1, 2), QStringList({"S", "Sick"}));
  EXPECT_TRUE(GetAsgEditMode());
  int formatted = 0;
  // Once a routine is bound under this name, the same call runs it; the count shows that it ran
  // once.
  ASSERT_TRUE(BindTaskRoutine<void()>("DIAbsenceReasonsUnit.FormatDisplay", [&formatted] { ++formatted; }));
  FormatDisplayDO();
  EXPECT_EQ(formatted, 1);
}

TEST_F(DailyDisplayRules, DropDownsOfTheCalendarParameters) {
  Task(DICalendarParameters);
  CreateComboBoxDO(1, 1);
  EXPECT_EQ(Grid()->ComboItems().size(), 4);
  // The first two of the four entries are the same date, without and with its year.
  EXPECT_EQ(Grid()->ComboItems().value(0), "Mon 1 Feb");
  EXPECT_EQ(Grid()->ComboItems().value(1), "Mon 1 Feb 27");
  Task(DIReminderNotes);
  CreateComboBoxDO(1, 1);
  EXPECT_EQ(Grid()->ComboItems().value(0), FormattedDateFromDate(Date(3)));  // from today on
}

TEST_F(DailyDisplayRules, EveryDailyGridRuleIsBound) {
  // Rules still pending for other modules are tolerated; only names ending in DO must be gone from
  // the list.
  for (const QString& rule : PendingGridRules()) EXPECT_FALSE(rule.endsWith("DO")) << rule.toStdString();
  const TGridModuleRules& rules = GridRules(DOM);
  EXPECT_TRUE(rules.CellValidate && rules.EditApply && rules.AddApply && rules.QuickEditApply && rules.ClipBoardPaste &&
              rules.AsgDblClickDisplay);
  EXPECT_TRUE(DisplayDO.FormatDisplay && DisplayDO.sbButtonsEnabled && DisplayDO.SetColourLegends &&
              DisplayDO.DisplaySettings && DisplayDO.AsgClickDisplay && DisplayDO.CheckOnClose);
}

}  // namespace
