/*
 * Runs the calendar grid of the second form in two modes, told apart by one global flag. Normally
 * OK refuses closure dates, asks for confirmation, checks the timetable and passes the date to
 * ChangeDODate. With the flag set, OK only stores the cell's text and date in two globals, which
 * PickReminderDate clears beforehand and reads once SelectDate has returned. The install function
 * binds the routines to the names they are called by.
 */
#include "shell/do_select_date.h"

#include "core/messages.h"
#include "core/project.h"
#include "daily/file/timetable_reference_list.h"
#include "daily/model/calendar_do.h"
#include "platform/grid/adv_string_grid.h"
#include "shell/do_file_commands.h"
#include "shell/home_page_form.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/second_form.h"

bool selectReminderNoteDate = false;
QString getSelectDate;
int getSelectDateValue = 0;

namespace {

void CloseScreen() {
  if (SecondF && SecondF->isVisible()) SecondF->done(0);
}

}  // namespace

namespace DISelectDateUnit {

void SelectDate() {
  if (!Project || !CalDO) return;
  const TTaskDO task = Project->fTaskDO;
  Project->fTaskDO = DISelectDate;
  if (SecondF) SecondF->setParent(nullptr, SecondF->windowFlags());
  OpenSecondForm();
  Project->fTaskDO = task;
  HomePageUpdateFileOpenItems();
}

void ButtonsEnabled() {
  TAdvStringGrid* asg = GetAsg();
  sbButtonEnabled(QStringLiteral("OK"), asg && !asg->Cells(asg->Col(), asg->Row()).isEmpty());
}

void OkDates(bool AOk) {
  TAdvStringGrid* asg = GetAsg();
  if (!AOk || !asg || !CalDO) return CloseScreen();
  if (selectReminderNoteDate) {
    getSelectDate = asg->Cells(asg->Col(), asg->Row());
    getSelectDateValue = CalDO->DateFromDayAndWeekGrid(asg, asg->Col(), asg->Row());
    return CloseScreen();
  }
  TDate date = CalDO->DateFromDayAndWeekGrid(asg, asg->Col(), asg->Row());
  // A cell that gives no date leaves the screen open for another choice.
  if (!date) return;
  // The active date passes even when it is a closure date; moving to another closure date is
  // refused and the screen stays open.
  if (date != CalDO->GetActiveDate() && CalDO->IfClosureDate(date)) {
    ShowInfo(kDONoClosureDate);
    return;
  }
  // The timetable is checked only after a Yes. A No, or a failed check, still closes the screen
  // but leaves the date alone.
  const bool change = ShowQuestion("Change selected date to " + FormattedDateFromDate(date) + "?") &&
                      TimetableReferenceList().ValidateTimetableExistsForDate(date);
  CloseScreen();
  // A date that fails to load gives way to the previous one; when that fails too the file is closed.
  if (change) ChangeDODate(date);
}

int PickReminderDate() {
  getSelectDate.clear();
  getSelectDateValue = 0;
  selectReminderNoteDate = true;
  SelectDate();
  selectReminderNoteDate = false;
  // The text decides: it was cleared above, so a screen closed without OK gives 0.
  return getSelectDate.isEmpty() ? 0 : getSelectDateValue;
}

}  // namespace DISelectDateUnit

void InstallSelectDateUnit() {
  using namespace DISelectDateUnit;
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("DISelectDateUnit.OkDates(true)"), [](int) { OkDates(true); });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("DISelectDateUnit.OkDates(false)"), [](int) { OkDates(false); });
  BindTaskRoutine<void()>(QStringLiteral("DISelectDateUnit.ButtonsEnabled"), ButtonsEnabled);
  BindTaskRoutine<void(int, int)>(QStringLiteral("DISelectDateUnit.dblClick"), [](int, int) { OkDates(true); });
  BindTaskRoutine<int()>(QStringLiteral("DISelectDateUnit.PickReminderDate"), PickReminderDate);
  // The bound signature takes the flag first and the date second, the reverse of ChangeDODate.
  BindTaskRoutine<bool(bool, int)>(QStringLiteral("DISelectDateUnit.ResetDateData"),
                                   [](bool AExtendedRead, int ADate) { return ChangeDODate(ADate, AExtendedRead); });
}
