/*
 * Applies edits made in the calendar parameter grids to the calendar, the general daily settings
 * and the registry settings, then redraws the grid. The grid row alone decides which value an edit
 * changes, so the row numbers here must match the order in which the list draws its rows. The
 * screens reach these functions by name through the task routines bound at the end. FormatDisplay
 * starts a visit, the edit functions run during it, and CheckOnClose can refuse to end it.
 */
#include "daily/lists/di_calendar_parameters_unit.h"

#include <QDate>
#include <algorithm>
#include <QLabel>
#include <QLocale>

#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "daily/model/calendar_do.h"
#include "daily/model/misc_do.h"
#include "daily/model/reg_d.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/system_info.h"
#include "timetable/model/day_td.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

// Cleared by FormatDisplay, set by an edit of row 1 in EditApply and read by CheckOnClose, so it
// spans one visit to the screen.
bool UpdateDateFormat = false;

namespace {

// Returns 0 for text that is not a date. Callers test for that and keep the old date, so a typing
// error never overwrites it.
int DateOfText(const QString& AValue) {
  QDate date;
  return TryStrToDate(AValue.trimmed(), date) ? DateValueFromDate(date) : 0;
}

// Redraws the list at the same cell and widens the value column to its content.
void Redraw() {
  if (Project) Project->SetDataHasChanged();
  MainListColRow();
  if (TAdvStringGrid* asg = GetAsg()) {
    // Measured after the list is redrawn, so the new text counts. A widest text of 120 gives a
    // column of 150, and an empty column still gets 30.
    int width = 30;
    for (int row = 0; row < asg->RowCount(); ++row) width = std::max(width, asg->CellTextWidth(1, row) + 30);
    asg->SetColWidths(1, width);
  }
}

// The date format whose rendering of the active date is the text; -1 for none.
int DateFormatOf(const QString& AText) {
  // Reads CalDO without a check, so the caller must have made sure that it exists.
  const QDate active = DateFromDateValue(CalDO->GetActiveDate());
  const QLocale english(QLocale::English);
  // The position in this array is the format number that gets stored, so the order must not
  // change. Where two formats render the active date alike, the search below returns the lower
  // number.
  const QString renderings[] = {english.toString(active, QStringLiteral("ddd d MMM")),
                                english.toString(active, QStringLiteral("ddd d MMM yy")),
                                active.toString(Platform::ShortDateFormat()),
                                active.toString(Platform::LongDateFormat())};
  for (int format = 0; format < 4; ++format)
    if (renderings[format] == AText) return format;
  return -1;
}

}  // namespace

namespace DICalendarParametersUnit {

void FormatDisplay() {
  MainList();
  UpdateDateFormat = false;
}

// False means only that there is no calendar. A row without a case returns true with no redraw,
// and rejected text also returns true, but the redraw then puts the stored value back on screen.
bool EditApplyNew(int ARow, const QString& AValue) {
  if (!CalDO) return false;
  switch (ARow) {
    case 1:
      if (const int date = DateOfText(AValue)) CalDO->SetStartDate(date);
      break;
    case 2:
      if (TDayTD* day = CalDO->TimetableDayFromName(AValue)) CalDO->SetStartTimetableday(day);
      break;
    case 3:
      if (const int date = DateOfText(AValue)) CalDO->SetEndDate(date);
      break;
    case 12: break;
    default: return true;
  }
  Redraw();
  return true;
}

bool EditApply(int ARow, const QString& AValue) {
  if (!CalDO || !MiscDO) return false;
  switch (ARow) {
    case 1:
      if (const int format = DateFormatOf(AValue); format >= 0) RegD()->fDateFormat = format;
      UpdateDateFormat = true;
      break;
    case 3: MiscDO->SetEmergencyTeacherSpareField1(AValue); break;
    case 4: MiscDO->SetEmergencyTeacherSpareField2(AValue); break;
    case 5: MiscDO->SetEmergencyTeacherSpareField3(AValue); break;
    case 6:
      // A blank name is ignored, so the old one stays.
      if (!AValue.trimmed().isEmpty()) MiscDO->SetEmergencyTeacherName(AValue);
      break;
    case 10:
      if (const int date = DateOfText(AValue)) CalDO->SetEndDate(date);
      break;
    default: return true;
  }
  Redraw();
  // Rows 3 to 5 are the spare-field titles, and a change to one of them can create or remove a
  // duplicate, so the warning is brought up to date at once.
  if (ARow >= 3 && ARow <= 5) SetColourLegends();
  return true;
}

void SetColourLegends() {
  THeaderF* header = GetHeader();
  // The slot is the address of the header's label pointer: a null slot means there is no place for
  // a legend, while a null *slot means that no label has been created yet. An existing label is
  // reused, and hidden once the duplicate is gone.
  QLabel** slot = header ? header->LblColourSlot(1) : nullptr;
  if (!slot) return;
  if (MiscDO && MiscDO->IfDuplicateSpareFields()) {
    if (*slot) {
      (*slot)->setText(QStringLiteral("Duplicate spare field names"));
      (*slot)->setStyleSheet(QStringLiteral("color: #ffffff; background-color: #ff0000"));
      (*slot)->show();
    } else {
      header->LblColourCreate(1, QStringLiteral("Duplicate spare field names"), Qt::white, QColor(0xff, 0, 0));
    }
  } else if (*slot) {
    (*slot)->clear();
    (*slot)->hide();
  }
}

bool CheckOnClose() {
  if (!MiscDO) return true;
  const bool t1 = !MiscDO->fEmergencyTeacherSpareField1.isEmpty();
  const bool t2 = !MiscDO->fEmergencyTeacherSpareField2.isEmpty();
  const int count = MiscDO->NoEmergencyTeacherSpareFields();
  // Titles must be filled from field 1 upwards. With a count of 2 both t1 and t2 must hold, so
  // filling fields 1 and 3 but not 2 is refused; with a count of 1 only field 1 will do.
  const bool inOrder = count == 0 || count == 3 || (count == 1 && t1) || (count == 2 && t1 && t2);
  if (!inOrder) {
    ShowInfo(kDOSpareFieldOrder);
    return false;
  }
  if (MiscDO->IfDuplicateSpareFields()) {
    ShowInfo(kDOSpareFieldDuplicate);
    return false;
  }
  // Reached only when both checks pass, so a refused close leaves the home page and header as they
  // were.
  if (UpdateDateFormat) {
    CallTaskRoutine<void()>(QStringLiteral("HomePageUpdateModulePage(DOM)"));
    HeaderTaskLabel(true);
  }
  return true;
}

}  // namespace DICalendarParametersUnit

void InstallCalendarParametersUnit() {
  using namespace DICalendarParametersUnit;
  // CheckOnClose calls this routine by name, but it is only declared here, with the signature that
  // the call uses; its body is not bound in this function.
  DeclareTaskRoutine<void()>(QStringLiteral("HomePageUpdateModulePage(DOM)"));
  BindTaskRoutine<void()>(QStringLiteral("DICalendarParametersUnit.FormatDisplay"), [] { FormatDisplay(); });
  BindTaskRoutine<void()>(QStringLiteral("DICalendarParametersUnit.SetColourLegends"), [] { SetColourLegends(); });
  BindTaskRoutine<bool()>(QStringLiteral("DICalendarParametersUnit.CheckOnClose"), [] { return DICalendarParametersUnit::CheckOnClose(); });
  // The first int is dropped because the row and the text are enough to apply an edit.
  BindTaskRoutine<bool(int, int, const QString&)>(QStringLiteral("DICalendarParametersUnit.EditApply"),
                                                   [](int, int ARow, const QString& AValue) { return EditApply(ARow, AValue); });
  BindTaskRoutine<bool(int, int, const QString&)>(
      QStringLiteral("DICalendarParametersUnit.EditApplyNew"),
      [](int, int ARow, const QString& AValue) { return EditApplyNew(ARow, AValue); });
}
