/*
 * Gathers the notices of the reminder notes dated on the calendar's active date and shows them in
 * one box or in a box each, as fDIShowMultipleReminders says.
 */
#include "daily/processing/di_reminder_notes_unit.h"

#include <QStringList>

#include "core/messages.h"
#include "daily/model/calendar_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/reg_d.h"

void ShowReminders() {
  if (!CalDO || !ReminderNoteDOList) return;
  const int date = CalDO->GetActiveDate();
  QStringList notes;
  for (int i = 0; i < ReminderNoteDOList->Count(); ++i)
    if (const TReminderNoteDO* note = ReminderNoteDOList->Item(i); note->fDate == date) notes << note->fNotice;
  // Without this the combined box would appear with its heading alone.
  if (notes.isEmpty()) return;
  if (RegD()->fDIShowMultipleReminders) {
    QString text = QStringLiteral("Date Reminders : \r");
    for (const QString& notice : notes) text += '\r' + notice;
    ShowInfo(text);
  } else {
    for (const QString& notice : notes) ShowInfo("Date Reminder : " + notice);
  }
}
