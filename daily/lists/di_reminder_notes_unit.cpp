/*
 * Shows, edits, copies and deletes reminder notes through the shared grid. A row leads to a note
 * by its place among the notes shown, and a picked date for an existing note travels as formatted
 * text through EditApply, so typed and picked dates take the same path. Changes mark both the note
 * list and the project as changed. The Add button is off once the calendar's date lies past the
 * file's end date.
 */
#include "daily/lists/di_reminder_notes_unit.h"

#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "daily/lists/information_lists_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/reg_d.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/system_info.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/cell_entry_checks.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/list_methods.h"

namespace {

// The note shown in a grid row; none for a heading or message row.
TReminderNoteDO* NoteOfRow(int ARow) {
  const QList<TReminderNoteDO*> shown = ShownReminderNotes();
  // Row 1 is the first note: with three shown, row 3 gives shown[2] and rows 0 and 4 give none.
  return ARow >= 1 && ARow <= shown.size() ? shown[ARow - 1] : nullptr;
}

// The date picked on the select-date screen; 0 when it was closed without a pick.
int PickDate() {
  // The picker is reached by its routine name; if nothing is bound to it, the result is 0 as for
  // no pick.
  const auto pick = TaskRoutine<int()>(QStringLiteral("DISelectDateUnit.PickReminderDate"));
  return pick ? pick() : 0;
}

QString ShortDateText(int ADate) { return DateFromDateValue(ADate).toString(Platform::ShortDateFormat()); }

// On the end date itself this is still false, and without a calendar nothing counts as passed.
bool EndDatePassed() { return CalDO && CalDO->EndDate() < CalDO->GetTheDate(); }

void Changed() {
  if (ReminderNoteDOList) ReminderNoteDOList->SetChanged(true);
  if (Project) Project->SetDataHasChanged();
}

}  // namespace

namespace DIReminderNotesUnit {

void FormatDisplay() {
  MainList();
  ButtonsEnabled();
  // CalDO is not null here, as EndDatePassed is false without it.
  if (EndDatePassed())
    ShowInfo("Todays date, " + ShortDateText(CalDO->GetTheDate()) + ", is after the file end date , " +
             ShortDateText(CalDO->EndDate()) + ", so no new reminder notes can be added.");
}

void ButtonsEnabled() {
  const bool notes = ReminderNoteDOList && !ReminderNoteDOList->IsEmpty();
  sbButtonEnabled(QStringLiteral("Delete"), notes);
  sbButtonEnabled(QStringLiteral("Copy"), notes);
  sbButtonEnabled(QStringLiteral("Add"), !EndDatePassed());
}

void EditApply(int ACol, int ARow, const QString& AValue) {
  TReminderNoteDO* note = NoteOfRow(ARow);
  if (!note || !CalDO) return;
  if (ACol == 1) {
    // Zero means the text gave no usable date, and the note keeps its old one.
    const int date = CalDO->DateFromFormattedDate(AValue);
    if (!date) return;
    note->fDate = date;
  } else if (ACol == 2) {
    // Rejected text leaves note and changed marks untouched.
    if (!CharCheck(AValue, ch255)) return;
    note->fNotice = AValue;
    if (TAdvStringGrid* asg = GetAsg()) asg->AutoSizeCol(2);
  } else {
    return;
  }
  Changed();
}

void EditReminderNote(int ACol, int ARow) {
  if (ACol != 1 || !NoteOfRow(ARow)) return;
  const int date = PickDate();
  if (!date) return;
  EditApply(1, ARow, FormattedDateFromDate(date));
  MainListColRow();
}

void DeleteReminder() {
  TAdvStringGrid* asg = GetAsg();
  TReminderNoteDO* note = asg ? NoteOfRow(asg->Row()) : nullptr;
  if (!note || !ShowQuestion("Delete reminder " + note->fNotice)) return;
  // Out of the list before it is freed, and renumbered before the redraw.
  ReminderNoteDOList->Remove(note);
  delete note;
  ReminderNoteDOList->OrderNoUpdate();
  Changed();
  MainListColRow();
  ButtonsEnabled();
}

void CopyReminderNote(int ARow) {
  TReminderNoteDO* note = NoteOfRow(ARow);
  if (!note) return;
  const int date = PickDate();
  // Without a date or when no note was added, nothing is marked or redrawn.
  if (!date || !AddReminderNoteDO(note->fNotice, date)) return;
  Changed();
  // Repeats the end date message if it applies, as FormatDisplay does so on each call.
  FormatDisplay();
}

}  // namespace DIReminderNotesUnit

void InstallReminderNotesUnit() {
  using namespace DIReminderNotesUnit;
  BindTaskRoutine<void()>(QStringLiteral("DIReminderNotesUnit.FormatDisplay"), [] { FormatDisplay(); });
  BindTaskRoutine<void()>(QStringLiteral("DIReminderNotesUnit.ButtonsEnabled"), [] { ButtonsEnabled(); });
  BindTaskRoutine<bool(int, int, const QString&)>(QStringLiteral("DIReminderNotesUnit.EditApply"),
                                                  [](int ACol, int ARow, const QString& AValue) {
                                                    EditApply(ACol, ARow, AValue);
                                                    return true;
                                                  });
  BindTaskRoutine<void(int, int)>(QStringLiteral("DIReminderNotesUnit.EditReminderNote"), EditReminderNote);
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("DeleteReminder"), [](int) { DeleteReminder(); });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("CopyReminderNote"), [](int) {
    if (TAdvStringGrid* asg = GetAsg()) CopyReminderNote(asg->Row());
  });
}
