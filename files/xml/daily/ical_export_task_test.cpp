// The iCalendar export on the sample daily file: a teacher's timetable written over the range of the
// published timetable in effect, then written again.
#include "files/xml/daily/sample_daily_fixture_test.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "core/reg_core.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include "exchange/export/export_unit.h"
#include "exchange/export/wizard_export_form.h"
#include "exchange/export/wizard_frame.h"
#include "exchange/links/ical_export.h"
#include "exchange/links/ical_file.h"

namespace {

// Runs the teacher export into a temporary folder and reads the written .ics files back through
// TICalFile to check their events. Folder, name format and choices reach the export through the
// globals RegCore and ICalChoices, so SetUp fills them before a test adjusts them. Two tests call
// UpdateTeacherTimetables directly; the last one goes through the wizard, which must end in the
// same settings and files.
class TICalExportTest : public TSampleDailyTest {
protected:
  void SetUp() override {
    TSampleDailyTest::SetUp();
    RegCore->fICalTeacherFolder = fOut.path();
    RegCore->fICalTeacherFormat = 0;
    ICalChoices = {true, true, false, false};
  }
  void TearDown() override {
    // ICalChoices is global and outlives the fixture, so it goes back to its default values for
    // the tests that follow.
    ICalChoices = {};
    TSampleDailyTest::TearDown();
  }
  QString File(const QString& AName) const { return fOut.filePath(AName); }
  static QStringList Uids(const TICalFile& AFile) {
    QStringList uids;
    for (const auto& event : AFile.calendar->events)
      for (const QString& line : event->lines)
        if (line.startsWith(QLatin1String("UID:"))) uids << line;
    return uids;
  }
  // Gives the text after the colon of the first line with that name: DTSTART on
  // "DTSTART:20260105T214500Z" gives "20260105T214500Z". An event without such a line gives an
  // empty string.
  static QString Line(const TICalEvent& AEvent, const QString& AName) {
    for (const QString& line : AEvent.lines)
      if (line.startsWith(AName + ':')) return line.mid(AName.size() + 1);
    return QString();
  }
  // Each test has its own fixture object and so its own folder, which is deleted with it; no test
  // meets another's files.
  QTemporaryDir fOut;
};

TEST_F(TICalExportTest, ExportingTwiceReplacesTheRangeAndKeepsOtherDatesWithTheirOwnOffsets) {
  // With 19 January active the export covers the published timetable that starts that day, so the
  // foreign event, on 6 January local time, lies before the range.
  CalDO->SetActiveDate(Day(1, 19));
  // An event of a date outside the range, written by another program.
  const QByteArray foreign = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:keep-me\r\nDTSTAMP:20200101T000000Z\r\n"
                             "DTSTART:20260105T214500Z\r\nDTEND:20260105T223500Z\r\nSUMMARY:Earlier term\r\n"
                             "X-OTHER:kept\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
  {
    QFile out(File("T5-Timetable.ics"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(foreign);
  }
  QString error;
  ASSERT_TRUE(UpdateTeacherTimetables(&error)) << error.toStdString();
  TICalFile first(QString(), File("T5-Timetable.ics"), false);
  // The foreign event accounts for one, so more than one proves that the export added its own.
  ASSERT_GT(first.calendar->events.size(), 1u);
  const TICalEvent& kept = *first.calendar->events.front();
  EXPECT_EQ(kept.lines, (QStringList{"BEGIN:VEVENT", "UID:keep-me", "DTSTAMP:20200101T000000Z", "DTSTART:20260105T214500Z",
                                     "DTEND:20260105T223500Z", "SUMMARY:Earlier term", "X-OTHER:kept", "END:VEVENT"}));
  // 21:45 UTC on 5 January is 8:45 on 6 January at the summer offset of eleven hours.
  EXPECT_EQ(kept.eventStartDate, QDateTime(QDate(2026, 1, 6), QTime(8, 45)));

  // Period 1 starts at 8:45 every day: 21:45 UTC the day before in summer time, 22:45 after 5 April.
  QSet<QString> before, after;
  QDate last;
  // Index 0 is the foreign event, checked above; the exported ones follow it.
  for (size_t i = 1; i < first.calendar->events.size(); ++i) {
    const TICalEvent& e = *first.calendar->events[i];
    EXPECT_GE(e.eventStartDate.date(), QDate(2026, 1, 19));
    EXPECT_LE(e.eventStartDate.date(), QDate(2026, 5, 5));
    last = std::max(last, e.eventStartDate.date());
    // Later periods start at other times, so just the period 1 events go into the two sets of UTC
    // times.
    if (!e.summary.startsWith(QLatin1String("P1 - "))) continue;
    EXPECT_EQ(e.eventStartDate.time(), QTime(8, 45)) << e.summary.toStdString();
    (e.eventStartDate.date() < QDate(2026, 4, 5) ? before : after) << Line(e, "DTSTART").mid(8);
  }
  // The range has to reach past the change of offset, or the comparison of the two sets would show
  // nothing.
  EXPECT_GT(last, QDate(2026, 4, 5));
  // A set with a single member means that every period 1 event of that side has the same UTC time;
  // mid(8) has cut the eight digits of the date.
  EXPECT_EQ(before, QSet<QString>{"T214500Z"});
  EXPECT_EQ(after, QSet<QString>{"T224500Z"});

  ASSERT_TRUE(UpdateTeacherTimetables(&error)) << error.toStdString();
  TICalFile second(QString(), File("T5-Timetable.ics"), false);
  // The same number of events after the second run shows that those in the range were replaced and
  // not added again.
  ASSERT_EQ(second.calendar->events.size(), first.calendar->events.size());
  EXPECT_EQ(second.calendar->events.front()->lines, kept.lines);
  const QStringList firstUids = Uids(first), secondUids = Uids(second);
  EXPECT_EQ(secondUids.first(), "UID:keep-me");
  // The exported events get new UIDs on each run, while the foreign one at index 0 keeps its own.
  for (qsizetype i = 1; i < secondUids.size(); ++i) EXPECT_FALSE(firstUids.contains(secondUids[i]));
  for (size_t i = 1; i < second.calendar->events.size(); ++i)
    EXPECT_EQ(second.calendar->events[i]->summary, first.calendar->events[i]->summary);

  // The day's changes file holds the active date alone, whatever the runs before it.
  ASSERT_TRUE(QFile::exists(File("T6-Daily Changes.ics")));
  TICalFile changes(QString(), File("T6-Daily Changes.ics"), false);
  for (const auto& e : changes.calendar->events) EXPECT_EQ(e->eventStartDate.date(), QDate(2026, 1, 19));
}

TEST_F(TICalExportTest, TheChoicesAndTheNameFormatPickTheFiles) {
  RegCore->fICalTeacherFormat = 2;
  // With the first two choices off, neither the Timetable nor the Daily Changes files are written,
  // so the Activities files are left alone in the folder.
  ICalChoices = {false, false, true, true};
  QString error;
  ASSERT_TRUE(UpdateTeacherTimetables(&error)) << error.toStdString();
  const QStringList files = QDir(fOut.path()).entryList({"*.ics"});
  ASSERT_FALSE(files.isEmpty());
  for (const QString& name : files) EXPECT_TRUE(name.endsWith("-Activities.ics")) << name.toStdString();
  // Format 2 puts the teacher's code and a name, parted by a blank, before the suffix.
  EXPECT_TRUE(QRegularExpression("^T\\d+ \\S.*-Activities\\.ics$").match(files.first()).hasMatch())
      << files.first().toStdString();
}

// File > Export to iCal > Teachers opens the calendar page; Export writes the ticked kinds and closes.
TEST_F(TICalExportTest, TheCalendarPageOfTheWizardRunsTheExport) {
  CreateWizardF(nullptr);
  CreateWizardExportF(WizardF);
  // The test starts from format 1 and clicks button 0 on the page, so the 0 found at the end must
  // have been stored by the wizard.
  RegCore->fICalTeacherFormat = 1;
  QStringList seen;
  // The answer runs while the wizard is open; the texts are collected in seen and compared after
  // it has closed.
  Responder().AnswerWith([&](const TModalRequest&) {
    TWizardExportF* page = WizardExportF;
    seen << WizardF->LblPageTitle->text() << page->lblICalFolder->text() << page->EditICalFolder->text()
         << page->rbNameStructure[1]->text() << WizardF->BtnNext->text();
    EXPECT_EQ(page->pcExport->currentIndex(), int(TWizardExportF::tsiCal));
    EXPECT_TRUE(page->rbNameStructure[1]->isChecked());
    EXPECT_FALSE(page->lblICalWarning->isVisible());
    EXPECT_TRUE(WizardF->BtnNext->isEnabled());
    const QString shots = qEnvironmentVariable("KESTRANE_SHOT_DIR");
    if (!shots.isEmpty()) WizardF->grab().save(QDir(shots).filePath("ical_wizard_page.png"));
    page->rbNameStructure[0]->click();
    page->chkExportChanges->setChecked(false);
    page->chkExportActivities->setChecked(false);
    page->chkIncludeReminders->setChecked(true);
    WizardF->BtnNext->click();
    return TModalReply{};
  });
  // The kind of export is set before the wizard is shown, and the page index checked in the answer
  // depends on it.
  FileTypeExport = ftiCalTeachers;
  WizardShow(wtDOExport, 2);
  FreeWizardF();
  EXPECT_EQ(seen, (QStringList{"Select iCal Teacher Files Export Folder", "iCal Teacher Files Export Folder", fOut.path(),
                               "Teachers Name Only", "&Export"}));
  EXPECT_EQ(RegCore->fICalTeacherFormat, 0);
  const QStringList files = QDir(fOut.path()).entryList({"*.ics"});
  ASSERT_FALSE(files.isEmpty());
  // Changes and activities were unticked and the name format is the code alone, so a name such as
  // T5-Timetable.ics is the one form allowed.
  for (const QString& name : files) EXPECT_TRUE(QRegularExpression("^T\\d+-Timetable\\.ics$").match(name).hasMatch()) << name.toStdString();
  TICalFile file(QString(), fOut.filePath(files.first()), true);
  ASSERT_FALSE(file.calendar->events.empty());
  // The ticked reminders appear as an alarm 1440 minutes, that is one day, before the event.
  EXPECT_TRUE(file.calendar->events.front()->lines.contains("TRIGGER:-PT1440M"));
}

}  // namespace
