/*
 * Edits the school calendar from a grid of weeks: closures, changes to a single date's timetable
 * day, set days and cycle start dates. The current cell is turned into a date, the calendar object
 * is changed, and then the grid, legends and buttons are brought up to date. Closures and set days
 * first ask the calendar whether stored data from that date on may go, and stop if not. A day edit
 * takes two steps, ValidateCurrentDate and then EditApply, which share the refresh flag. The cycle
 * start screen reuses the same display and legends.
 */
#include "daily/lists/di_timetable_days_unit.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>

#include "core/messages.h"
#include "core/project.h"
#include "daily/lists/cell_look_rules_do.h"
#include "daily/model/calendar_do.h"
#include "daily/processing/calendar_dialogs_do.h"
#include "platform/modal_service.h"
#include "timetable/model/day_td.h"
#include "daily/model/reg_d.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/cell_look_common_td.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace {

// Carries the user's answer from ValidateCurrentDate to EditApply, which acts on it once and
// clears it.
bool refresh = false;

TTaskDO Task() { return Project ? Project->GetTaskDO() : NilD; }

// A row with an empty first column is not a week row, so its cells give no current date.
bool WeekRow(TAdvStringGrid* asg, int ARow) { return ARow >= 1 && !asg->Cells(0, ARow).trimmed().isEmpty(); }

// The date of the current cell when the current row is a week row; 0 otherwise.
int CurrentDate(TAdvStringGrid* asg) {
  if (!asg || !WeekRow(asg, asg->Row()) || asg->Cells(asg->Col(), asg->Row()).isEmpty()) return 0;
  return CellDate(asg, asg->Col(), asg->Row());
}

void ShowOrRemove(int AIndex, bool AShow, const QString& ACaption, TColor ABrush, TColor AFont) {
  THeaderF* header = GetHeader();
  QLabel** slot = header ? header->LblColourSlot(AIndex) : nullptr;
  // Without a header form there is nowhere to show a legend.
  if (!slot) return;
  if (AShow) {
    // Slot 7 takes different captions on different screens, so an old text is cleared before a new
    // one goes in.
    if (*slot && (*slot)->text() != ACaption) (*slot)->clear();
    LookTD::Legend(AIndex, ACaption, ABrush, AFont);
    // The slot may have been hidden by an earlier call, so it is shown explicitly.
    if (*slot) (*slot)->show();
  } else if (*slot) {
    (*slot)->clear();
    (*slot)->hide();
  }
}

// The grid is redrawn before the buttons are set, as they read the current cell.
void Changed() {
  if (Project) Project->SetDataHasChanged();
  MainListColRow();
  DITimetableDaysUnit::ColourLegends();
  DITimetableDaysUnit::ButtonsEnabled();
}

// Closes (removing its day edit) or reopens one date.
void ToggleClosure(int ADate, bool AClose) {
  if (!AClose) return CalDO->RemoveClosureDate(ADate);
  // A date already closed is left as it is, which lets ClosureWeek pass over such dates when it
  // closes a week.
  if (CalDO->IfClosureDate(ADate)) return;
  CalDO->AddClosureDate(ADate);
  CalDO->DeleteDateAndDayEditFromDate(ADate);
}

// Gives null for text that matches no day in the list, which callers take as nothing to do.
TDayTD* DayOfText(const QString& AText) {
  TDayTDList* days = DayList();
  return days ? static_cast<TDayTD*>(days->ObjectFromNameListFormat(AText)) : nullptr;
}

}  // namespace

namespace DITimetableDaysUnit {

void FormatDisplay() {
  MainList();
  ColourLegends();
  // Row 0 is the heading, so editing is switched on only when there is at least one row below it.
  if (TAdvStringGrid* asg = GetAsg(); asg && asg->RowCount() > 1) SetAsgEditMode(true);
  ButtonsEnabled();
}

void ButtonsEnabled() {
  TAdvStringGrid* asg = GetAsg();
  // A zero date means that the cell is empty or not in a week row, and then there is nothing to
  // close or set.
  const bool onDate = CurrentDate(asg) != 0;
  for (const char* name : {"ClosureDay", "ClosureWeek", "SetDays"}) sbButtonEnabled(QString::fromLatin1(name), onDate);
  // Deleting day edits needs both the setting that shows them and at least one edit in the
  // calendar.
  const bool edits = RegD()->fDITimetableDaysShow && CalDO && !CalDO->ListDateAndDayEdits().isEmpty();
  for (const char* name : {"DeleteDayEdit", "DeleteAllDayEdits"}) sbButtonEnabled(QString::fromLatin1(name), edits);
}

void ColourLegends() {
  TAdvStringGrid* asg = GetAsg();
  if (!CalDO || !asg) return;
  // The four date colours are put up once the grid has rows below the heading.
  if (asg->RowCount() > 1) {
    ShowOrRemove(1, true, QStringLiteral(" Completed "), LookDO::cLilac, clBlack);
    ShowOrRemove(2, true, QStringLiteral(" Today "), clWindow, clBlack);
    ShowOrRemove(3, true, QStringLiteral(" Selected date "), clMoneyGreen, clBlack);
    ShowOrRemove(4, true, QStringLiteral(" In future "), clSkyBlue, clBlack);
  }
  // Slots 5 and 6 come and go with the data, so this has to run again after closures or edits
  // change.
  ShowOrRemove(5, !CalDO->ListClosureDates().isEmpty(), QStringLiteral(" School closed "), clRed, clWhite);
  ShowOrRemove(6, !CalDO->ListDateAndDayEdits().isEmpty(), QStringLiteral(" Timetable day edit "), clYellow, clBlack);
  // Slot 7 belongs to the current task; a task not named here leaves it untouched.
  switch (Task()) {
    case DITimetableDays:
      ShowOrRemove(7, CalDO->ListStartDates().Count() > 0, QStringLiteral(" Set day "), clAqua, clBlack);
      break;
    case DICycleStartDates:
      ShowOrRemove(7, !CalDO->ListCycleStartDates().isEmpty(), QStringLiteral(" Cycle start date "), clAqua, clBlack);
      break;
    case DPActivityDates: ShowOrRemove(7, true, QStringLiteral("Activity dates"), clAqua, clBlack); break;
    default: break;
  }
}

void ClosureDay() {
  TAdvStringGrid* asg = GetAsg();
  const int date = CurrentDate(asg);
  if (!date || !CalDO) return;
  // The calendar's first and last dates cannot be closed; the user gets a message and nothing
  // changes.
  if (date == CalDO->StartDate()) return ShowInfo(kDONoCloseFirstDate);
  if (date == CalDO->EndDate()) return ShowInfo(kDONoCloseLastDate);
  // The rebuild from the date changes the timetable day of later dates: stored data goes only when agreed.
  if (!CalDO->ValidateDataRemoval(date)) return;
  // The calendar rebuilds its dates itself when a closure comes or goes.
  ToggleClosure(date, !CalDO->IfClosureDate(date));
  // Dates from here on may now fall on another timetable day, so their altered records are
  // dropped.
  CalDO->RemoveAlteredDatesFrom(date);
  Changed();
}

void ClosureWeek() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !CalDO) return;
  const int row = asg->Row();
  // With day edits shown, a week takes two grid rows instead of one.
  const bool twoRows = RegD()->fDITimetableDaysShow;
  // Row 1 is the first week, which may not be closed, just like the last.
  if (row <= 1) return ShowInfo(kDONoCloseFirstWeek);
  // With two rows per week and 11 rows in total, the last week begins at row 9, so rows 9 and 10
  // are refused. With one row per week and 6 rows, row 5 is refused.
  if (row >= asg->RowCount() - (twoRows ? 2 : 1)) return ShowInfo(kDONoCloseLastWeek);
  int date = CalDO->DateFromDayAndWeekGrid(asg, asg->Col(), row);
  if (!date) return;
  // A cell at the edge of the grid may give a date outside the calendar, so it is brought back to
  // the nearest end.
  date = std::clamp(date, CalDO->StartDate(), CalDO->EndDate());
  // The state of the current date decides for the whole week: if it is open, the open dates are
  // closed; if it is closed, the dates are reopened.
  const bool closed = CalDO->IfClosureDate(date);
  const QList<int> week = CalDO->GetTimetableDatesForAWeek(date);
  if (week.isEmpty()) return;
  // The check starts at the first date of the week, as the change affects that date and those
  // after it.
  if (!CalDO->ValidateDataRemoval(week.first())) return;
  for (int d : week) ToggleClosure(d, !closed);
  CalDO->RemoveAlteredDatesFrom(week.first());
  Changed();
}

void DeleteDayEdit() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !CalDO) return;
  // A cell without a date gives 0, and nothing is deleted or redrawn.
  if (const int date = CalDO->DateFromDayAndWeekGrid(asg, asg->Col(), asg->Row())) {
    CalDO->DeleteDateAndDayEditFromDate(date);
    Changed();
  }
}

void DeleteDayEdits() {
  if (!CalDO || !ShowQuestionNo(QStringLiteral("Delete all timetable day edits?"))) return;
  const QList<TDateAndDayDO*> edits = CalDO->ListDateAndDayEdits();
  // The dates are collected before anything is deleted, because the deletions take away the
  // entries this list points to.
  QList<int> dates;
  for (const TDateAndDayDO* edit : edits) dates << edit->fDate;
  for (int date : dates) CalDO->DeleteDateAndDayEditFromDate(date);
  Changed();
}

bool RefreshRequested() { return refresh; }

bool ValidateCurrentDate(const QString& AValue, int ADate) {
  // An answer left from an earlier check must not lead to a reset now.
  refresh = false;
  if (!CalDO) return false;
  // The open date gets a question of its own first, whose answer is whether its data should be
  // reset after the edit.
  if (ADate == CalDO->GetActiveDate()) refresh = ShowQuestion(kDOEditOpenDate);
  TDayTD* day = DayOfText(AValue);
  const TDateAndDayDO* entry = CalDO->DateAndDayDOObjFromDate(ADate);
  // The old day reads as empty text when the calendar has no entry for the date.
  const QString was = entry ? TDayTD::NameListFormatOf(entry->fDay) : QString();
  const QString now = day ? day->NameListFormat() : AValue;
  const QString note = CalDO->DateHasData(ADate) ? QString::fromLatin1(kDODayDataDeleted) : QString::fromLatin1(kDONoDayData);
  const bool agreed = ShowQuestion("You are about to change the day for " + FormattedDateFromDate(ADate) + " from " +
                                   was + " to " + now + ".\n\n" + note + "\n\nDo you wish to proceed?");
  // Refusing the change also withdraws the reset agreed to above.
  if (!agreed) refresh = false;
  return agreed;
}

void EditApply(int ACol, int ARow, const QString& AValue) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !CalDO) return;
  const int date = CalDO->DateFromDayAndWeekGrid(asg, ACol, ARow);
  TDayTD* day = DayOfText(AValue);
  if (!date || !day) return;
  // An earlier edit is removed first, so that the date falls back to the day the calendar gives it
  // and can be compared with the choice.
  CalDO->DeleteDateAndDayEditFromDate(date);
  const TDateAndDayDO* derived = TCalendarDO::DateAndDayDOObjFromList(date, nullptr, CalDO->ListDateAndDays());
  // An edit is stored only when it differs from the calendar's own day. If the calendar gives
  // Monday, choosing Monday leaves no edit behind, while choosing Tuesday stores one.
  if (!derived || derived->fDay != day) {
    CalDO->AddDateAndDayEdit(date, day, CalDO->GetCycleNumber(date));
    // The open date takes the new day at once; for another date the altered record is dropped.
    if (date == CalDO->GetActiveDate())
      CalDO->SetActiveDay(day);
    else
      CalDO->RemoveAlteredDate(date);
  }
  if (Project) Project->SetDataHasChanged();
  asg->AutoSizeCol(1);
  ColourLegends();
  ButtonsEnabled();
  if (refresh) {
    // The flag is cleared before the call, so one agreement leads to one reset.
    refresh = false;
    CallTaskRoutine<bool(bool, int)>(QStringLiteral("DISelectDateUnit.ResetDateData"), true, CalDO->GetActiveDate());
  }
}

void SetTimetableDays() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !CalDO) return;
  const int date = CurrentDate(asg);
  if (!date) return;
  TDISetTimetableDaysF* form = DISetTimetableDaysF();
  // The form is filled for the current date before it opens, but the date used afterwards is the
  // one chosen in the form.
  form->Fill(date);
  if (ModalService::ExecForm(*form) == mrOk) {
    const int start = form->ChosenDate();
    TDayTD* day = DayOfText(form->cbbSetTimetableDays->currentText());
    // The data question comes last, so it is not asked when the date or the day is missing.
    // Nothing is stored if it is refused.
    if (start && day && CalDO->ValidateDataRemoval(start)) {
      CalDO->AddStartDate(start, day, form->rb1->isChecked());
      CalDO->RemoveAlteredDatesFrom(start);
      if (Project) Project->SetDataHasChanged();
      ShowInfo(kDOSetDaysReopen);
    }
  }
  // The redraw happens after a cancel as well.
  MainListColRow();
  ColourLegends();
  ButtonsEnabled();
}

}  // namespace DITimetableDaysUnit

namespace DICycleStartDatesUnit {

void FormatDisplay() { DITimetableDaysUnit::FormatDisplay(); }

void CheckBoxClick(int ACol, int ARow, bool AState) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !CalDO) return;
  const int date = CalDO->DateFromDayAndWeekGrid(asg, ACol, ARow);
  // A closed date cannot be made a cycle start, and its tick is ignored.
  if (!date || CalDO->IfClosureDate(date)) return;
  CalDO->AddRemoveCycleStartDate(AState, date);
  if (Project) Project->SetDataHasChanged();
  MainListColRow();
  DITimetableDaysUnit::ColourLegends();
}

void SetCycleDates() {
  if (!CalDO) return;
  TDICycleStartDatesF* form = DICycleStartDatesF();
  form->Fill();
  if (ModalService::ExecForm(*form) != mrOk) return;
  // The radio button chooses which of the two drop-downs is read, and tells the calendar which
  // kind of day the text names.
  if (form->rbCalendarDays->isChecked())
    CalDO->SetCycleStartDates(true, form->cbCalendarDays->currentText());
  else
    CalDO->SetCycleStartDates(false, form->cbTimetableDays->currentText());
  if (Project) Project->SetDataHasChanged();
  MainListColRow();
  DITimetableDaysUnit::ColourLegends();
  // Dates are sorted after the new cycle starts have been set and shown.
  CalDO->SortDates();
}

}  // namespace DICycleStartDatesUnit

// Call this before the screens are used, as the frame finds the routines by these names.
void InstallTimetableDaysUnit() {
  BindTaskRoutine<void()>(QStringLiteral("DICycleStartDatesUnit.FormatDisplay"), [] { DICycleStartDatesUnit::FormatDisplay(); });
  BindTaskRoutine<void(int, int, bool)>(QStringLiteral("DICycleStartDatesUnit.CheckBoxClick"),
                                        DICycleStartDatesUnit::CheckBoxClick);
  using namespace DITimetableDaysUnit;
  BindTaskRoutine<void()>(QStringLiteral("DITimetableDaysUnit.FormatDisplay"), [] { FormatDisplay(); });
  BindTaskRoutine<void()>(QStringLiteral("DITimetableDaysUnit.ButtonsEnabled"), [] { ButtonsEnabled(); });
  // A double click acts on the grid's current cell, so the column and row passed in are not
  // needed.
  BindTaskRoutine<void(int, int)>(QStringLiteral("DITimetableDaysUnit.sgDblClick"), [](int, int) { ClosureDay(); });
  BindTaskRoutine<bool(const QString&, int)>(QStringLiteral("DITimetableDaysUnit.ValidateCurrentDate"),
                                             ValidateCurrentDate);
  BindTaskRoutine<bool(int, int, const QString&)>(QStringLiteral("DITimetableDaysUnit.EditApply"),
                                                  [](int ACol, int ARow, const QString& AValue) {
                                                    EditApply(ACol, ARow, AValue);
                                                    // The routine type wants a bool, so the result is
                                                    // true even when EditApply found no date or day.
                                                    return true;
                                                  });
  // These are routine names, and some differ from the button names in ButtonsEnabled:
  // "SetTimetableDays" here, but "SetDays" there.
  const std::pair<const char*, void (*)()> buttons[] = {{"ClosureDay", ClosureDay},
                                                        {"ClosureWeek", ClosureWeek},
                                                        {"DeleteDayEdit", DeleteDayEdit},
                                                        {"SetTimetableDays", SetTimetableDays},
                                                        {"SetCycleDates", DICycleStartDatesUnit::SetCycleDates},
                                                        {"DeleteDayEdits", DeleteDayEdits}};
  // The function pointer is copied into the lambda, so the binding stays valid after this local
  // table is gone.
  for (const auto& button : buttons)
    BindTaskRoutine<TButtonRoutine>(QString::fromLatin1(button.first), [routine = button.second](int) { routine(); });
}
