/*
 * Exercises the reminder box, the reminder list's delete and edit, and copying a note, against
 * four notes set up around the active date. Answers to message boxes are queued in the responder
 * before the call that opens them, and the texts shown are read back afterwards.
 */
#include "daily/lists/di_reminder_notes_unit.h"

#include <gtest/gtest.h>

#include "daily/lists/daily_lists_fixture_test.h"
#include "daily/lists/information_lists_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/processing/di_reminder_notes_unit.h"
#include "testing/scripted_responder.h"

namespace {

class DailyReminderNotes : public TDailyListsTest {
protected:
  // The list is kept in date order, so indexes 0 to 3 are the old note, the two notes of Date(1)
  // and the later one.
  void SetUp() override {
    TDailyListsTest::SetUp();
    Task(DIReminderNotes);
    AddReminderNoteDO("Old note", Date(1) - 3);
    AddReminderNoteDO("Staff meeting", Date(1));
    AddReminderNoteDO("Bring keys", Date(1));
    AddReminderNoteDO("Later", Date(5));
  }
  // Replaces the date picker by binding its routine name to a fixed result; 0 means no date was
  // picked.
  void PickDates(int date) {
    DeclareTaskRoutine<int()>(QStringLiteral("DISelectDateUnit.PickReminderDate"));
    BindTaskRoutine<int()>(QStringLiteral("DISelectDateUnit.PickReminderDate"), [date] { return date; });
  }
  QStringList Notices() const {
    QStringList texts;
    for (int i = 0; i < ReminderNoteDOList->Count(); ++i) texts << ReminderNoteDOList->Item(i)->fNotice;
    return texts;
  }
};

TEST_F(DailyReminderNotes, TheActiveDatesNotesShowOneByOneOrCombined) {
  Responder().Answer(mrOk);
  Responder().Answer(mrOk);
  ShowReminders();
  EXPECT_EQ(Responder().Texts(), QStringList({"Date Reminder : Staff meeting.", "Date Reminder : Bring keys."}));
  Responder().Reset();
  // With this setting the same two notes share one box, so a single answer is queued instead of
  // two.
  RegD()->fDIShowMultipleReminders = true;
  Responder().Answer(mrOk);
  ShowReminders();
  EXPECT_EQ(Responder().Texts(), QStringList({"Date Reminders : \r\rStaff meeting\rBring keys."}));
  Responder().Reset();
  CalDO->SetActiveDate(Date(2));
  ShowReminders();
  EXPECT_TRUE(Responder().Texts().isEmpty());  // no note that day: no box
}

TEST_F(DailyReminderNotes, RowsActOnTheNoteShownThere) {
  RegD()->fDisplayIndexReminderNotes = 2;  // the active date and later: the old note is hidden
  ListDIReminderNotes(Grid());
  // Row 1 shows list index 1, because the hidden old note still holds index 0.
  Grid()->SetRow(1);
  Responder().Answer(mrNo);
  DIReminderNotesUnit::DeleteReminder();
  EXPECT_EQ(Responder().LastText(), "Delete reminder Staff meeting");
  EXPECT_EQ(ReminderNoteDOList->Count(), 4);
  Responder().Answer(mrYes);
  DIReminderNotesUnit::DeleteReminder();
  EXPECT_EQ(Notices(), QStringList({"Old note", "Bring keys", "Later"}));

  // The column comes before the row: column 2 holds the text and column 1 the date.
  DIReminderNotesUnit::EditApply(2, 1, "Bring the keys");
  EXPECT_EQ(ReminderNoteDOList->Item(1)->fNotice, "Bring the keys");
  DIReminderNotesUnit::EditApply(2, 1, QString(256, 'x'));  // too long: refused
  EXPECT_EQ(ReminderNoteDOList->Item(1)->fNotice, "Bring the keys");
  DIReminderNotesUnit::EditApply(1, 2, FormattedDateFromDate(Date(6)));
  EXPECT_EQ(ReminderNoteDOList->Item(2)->fDate, Date(6));
}

TEST_F(DailyReminderNotes, CopyKeepsTheTextAndTheOriginal) {
  ListDIReminderNotes(Grid());
  PickDates(0);  // closed without a pick
  // Row 4 is "Later", the last of the four notes.
  DIReminderNotesUnit::CopyReminderNote(4);
  EXPECT_EQ(ReminderNoteDOList->Count(), 4);
  PickDates(Date(2));
  DIReminderNotesUnit::CopyReminderNote(4);
  EXPECT_EQ(Notices(), QStringList({"Old note", "Staff meeting", "Bring keys", "Later", "Later"}));
  EXPECT_EQ(ReminderNoteDOList->Item(3)->fDate, Date(2));  // sorted in by date
  EXPECT_EQ(ReminderNoteDOList->Item(4)->fDate, Date(5));
}

}  // namespace
