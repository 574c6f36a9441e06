// The daily file commands on a working copy of the sample daily file: open, the open command, close.
#include "shell/do_file_commands.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QFileDialog>
#include <QFileInfo>

#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/text_utils.h"
#include "daily/lists/di_calendar_parameters_unit.h"
#include "daily/lists/display_routing_do.h"
#include "daily/file/save_do_control.h"
#include "daily/model/calendar_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/teacher_do.h"
#include "daily/processing/di_parameters_selection_form.h"
#include "files/xml/daily/daily_mapper.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/system_info.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"
#include "daily/model/reason_do.h"
#include "files/xml/daily/sample_daily_fixture_test.h"
#include "shell/file_backups.h"
#include "shell/file_close.h"
#include "shell/file_seams.h"
#include "shell/file_selection.h"
#include "shell/lock_files.h"
#include "shell/recent_files.h"
#include "ui/frame/notes_form.h"
#include "ui/grid/a_string_grid_form.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/second_form.h"
#include "testing/file_edits_for_tests.h"

namespace {

// Runs the commands on the sample file at fFile, with modal dialogs answered by replies queued
// beforehand. Replies are used in the order queued, so each test must queue them in the order its
// dialogs appear.
class DailyFileCommands : public TSampleDailyTest {
protected:
  void SetUp() override {
    TSampleDailyTest::SetUp();
    // With the daily objects gone and the home page as module, opening a file has to create the
    // objects and switch the module by itself, which the first test checks.
    FreeObjectsDO();
    Project->SetModule(HP);
    InstallDailyFileSeams();
  }
  void TearDown() override {
    // Closes a file the test left open, without a save question. EXPECT lets the remaining cleanup
    // run even if the close fails.
    if (Project && !Project->GetFileDO().isEmpty()) EXPECT_TRUE(FileCloseDO(true));
    // The seams are global, so the entries made in SetUp are replaced by blank ones before the
    // next test.
    FileSeams = TFileSeams();
    FilesMRU::FreeObjects();
    FreeFilesF();
    TSampleDailyTest::TearDown();
  }
  // Queues a reply that selects the path in a file dialog and accepts it. A request from another
  // kind of form is accepted too, with nothing selected.
  static void AnswerOpenDialog(const QString& path) {
    Responder().AnswerWith([path](const TModalRequest& request) {
      if (auto* dialog = qobject_cast<QFileDialog*>(request.form)) dialog->selectFile(path);
      return TModalReply{mrOk, false, {}};
    });
  }
  // Builds a path beside the sample file; it does not create the file.
  QString Temp(const QString& name) const { return QFileInfo(fFile).dir().filePath(name); }
};

TEST_F(DailyFileCommands, AnOpenedFileIsLockedRecentAndGoesWithTheClose) {
  OpenDOFile(fFile);
  // ASSERT, because the checks below go through CalDO, which needs an open file. The texts shown
  // so far are printed to explain a failure.
  ASSERT_EQ(Project->GetFileDO(), fFile) << Responder().Texts().join("\n").toStdString();
  EXPECT_EQ(ProjectModule(), DOM);
  EXPECT_TRUE(QFileInfo::exists(DATFileName(fFile)));
  ASSERT_TRUE(MRUFilesDO);
  EXPECT_EQ(MRUFilesDO->fsl, QStringList{fFile});
  EXPECT_EQ(CalDO->GetActiveDate(), Day(1, 5));

  // Nothing changed since the sample was opened: closing asks nothing.
  Responder().Reset();
  EXPECT_TRUE(FileCloseDO(false));
  // The close was allowed to ask, so an empty request list proves that it found no changes.
  EXPECT_TRUE(Responder().Requests().isEmpty()) << Responder().Texts().join("\n").toStdString();
  EXPECT_FALSE(QFileInfo::exists(DATFileName(fFile)));
  EXPECT_TRUE(Project->GetFileDO().isEmpty());
  EXPECT_EQ(CalDO, nullptr);
}

TEST_F(DailyFileCommands, AFileThatDoesNotReadIsClosedWithoutLockOrRecentEntry) {
  // Without the folder of published timetables the sample cannot be read, though the file itself
  // is intact.
  RegCore->fDOTimetableArchiveFolder.clear();
  Responder().Answer(mrOk);
  OpenDOFile(fFile);
  EXPECT_TRUE(Project->GetFileDO().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(DATFileName(fFile)));
  // The recent list may not exist yet or may be empty; both mean that the failed file was not
  // entered.
  EXPECT_TRUE(!MRUFilesDO || MRUFilesDO->fsl.isEmpty());
  EXPECT_EQ(CalDO, nullptr);
}

// A file whose first date holds a value it cannot read: the user is shown why before the file closes.
TEST_F(DailyFileCommands, AFileThatDoesNotReadShowsWhyBeforeItCloses) {
  // The period number becomes a word, which the reader cannot turn into an integer. ASSERT makes
  // sure the text was really found, or the test would open an undamaged file.
  ASSERT_TRUE(ReplaceFirstInFile(fFile, "<PeriodCode>P3</PeriodCode><PeriodNo>3</PeriodNo>",
                                 "<PeriodCode>P3</PeriodCode><PeriodNo>third</PeriodNo>"));

  // Remembered for the end of the test, where a fresh notes list is put in place after the form is
  // deleted if there was one before.
  const bool hadNotes = slNotes != nullptr;
  NotesF = new TNotesF;
  QString shown;  // the file stores no published folder: the configured one is taken without a question
  // The text is copied while the form is on display, because the test has no later moment at which
  // the notes are sure to be there.
  Responder().AnswerWith([&](const TModalRequest& request) {
    if (auto* notes = qobject_cast<TNotesF*>(request.form)) shown = notes->Memo1->toPlainText();
    return TModalReply{mrOk, false, {}};
  });
  OpenDOFile(fFile);
  EXPECT_TRUE(shown.contains("holds \"third\", which is no integer value")) << shown.toStdString();
  EXPECT_TRUE(Project->GetFileDO().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(DATFileName(fFile)));
  delete NotesF;
  if (hadNotes) slNotes = new QStringList;
}

TEST_F(DailyFileCommands, TheOpenCommandRefusesVersion8FilesAndFilesOfOtherUsers) {
  const struct {
    QString name;
    QString message;
  } cases[] = {
      {"old.dofx", QString(kDOVersion8Refused)},
      {"held.dof9", "File held.dof9 is being used by another user: user2_PC2."},
  };
  QFile::copy(fFile, Temp("held.dof9"));
  // Stands for another user's lock: the part before "---" is the name the message reports, and the
  // file name follows without its dot. The temporary QFile closes at once and leaves an empty file
  // behind.
  QFile(Temp("user2_PC2---helddof9.dat")).open(QIODevice::WriteOnly);
  for (const auto& c : cases) {
    // Creates "old.dofx" empty. That is enough, since the refusal goes by the extension and
    // nothing is read.
    if (!QFileInfo::exists(Temp(c.name))) QFile(Temp(c.name)).open(QIODevice::WriteOnly);
    AnswerOpenDialog(Temp(c.name));
    Responder().Answer(mrOk);
    ChangeDOFile();
    EXPECT_EQ(Responder().LastText(), c.message) << c.name.toStdString();
    EXPECT_TRUE(Project->GetFileDO().isEmpty());
  }
  // The same command with a file nobody holds, to show that the refusals above came from the files
  // and not from the command.
  AnswerOpenDialog(fFile);
  Responder().Answer(mrNo);
  ChangeDOFile();
  EXPECT_EQ(Project->GetFileDO(), fFile);
}

TEST_F(DailyFileCommands, ClosingAChangedFileAsksToSaveAndTheSaveCommandWritesAndBacksUp) {
  Responder().Answer(mrNo);
  OpenDOFile(fFile);
  ASSERT_EQ(Project->GetFileDO(), fFile);
  // False here means that no change was found, not that a write failed.
  EXPECT_FALSE(SaveDOFile(false)) << "the sample as shipped";
  // One changed phone number must be enough for the unforced save to write; the same call right
  // after it must find nothing left to save.
  AsTeacherDO(TeacherList()->ItemFromCode("T3"))->fPhone = "555 0103";
  ASSERT_TRUE(SaveDOFile(false)) << Responder().Texts().join("\n").toStdString();
  // The save must have ended its active state on return, as closing and changing the date are held
  // back while it lasts.
  EXPECT_FALSE(SaveDOActive());
  EXPECT_FALSE(SaveDOFile(false)) << "nothing changed";
  ASSERT_FALSE(BackupFolder().isEmpty());
  EXPECT_TRUE(QFileInfo::exists(QDir(BackupFolder()).filePath("Auto Backup - Latest sample.dof9")));

  // A second change, left unsaved, so that the close has something to ask about.
  AbsenceReasonDOList->Item(0)->SetName("Renamed reason");
  Responder().Reset();
  Responder().Answer(mrCancel);
  // Cancel stops the close: the result is false and the file stays open with its change.
  EXPECT_FALSE(FileCloseDO(false));
  EXPECT_EQ(Responder().LastText(), "Save changes to sample.dof9 prior to closing file?");
  EXPECT_EQ(Project->GetFileDO(), fFile);
  Responder().Reset();
  Responder().Answer(mrYes);
  // Yes saves and closes; whether the change reached the disk is shown by opening the file again
  // below.
  EXPECT_TRUE(FileCloseDO(false));
  EXPECT_TRUE(Project->GetFileDO().isEmpty());

  Responder().Reset();
  Responder().Answer(mrNo);
  OpenDOFile(fFile);
  ASSERT_EQ(Project->GetFileDO(), fFile);
  EXPECT_EQ(AbsenceReasonDOList->Item(0)->GetName(), "Renamed reason");
  Responder().Reset();
  // No reply is queued for this close, and no text may appear: a file just read must not look
  // changed.
  EXPECT_TRUE(FileCloseDO(false));
  EXPECT_TRUE(Responder().Texts().isEmpty()) << "no question for a file saved as it stands";
}

}  // namespace

namespace {

// The sample timetable published again from a later Monday, its text changed.
void PublishChanged(const QString& folder, const QString& name, const QString& from, const QString& to) {
  QFile source(SourceTreeFile("testdata/timetable/sample.tdf9"));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  QString text = QString::fromUtf8(source.readAll());
  // A failed ASSERT leaves only this helper and not the calling test, which then fails on what it
  // finds later.
  ASSERT_TRUE(text.contains(from));
  // Puts the new text behind the text searched for, at every place where that occurs.
  text.replace(from, from + to);
  QFile target(folder + "/" + name);
  ASSERT_TRUE(target.open(QIODevice::WriteOnly));
  target.write(text.toUtf8());
}

// Two kinds of difference are compared: another yard-duty session is accepted, while another
// period changes the day structure and is refused.
TEST_F(DailyFileCommands, ADateWhoseTimetableDiffersInItsPeriodsGivesWayToThePreviousDate) {
  const QString lastPeriod = "<Number>6</Number><StartTime>02:00:00 PM</StartTime><FinishTime>02:50:00 PM</FinishTime></Period>";
  const QString recess = "<SessionNo>1</SessionNo></YardDutySession>";
  // From 2 February one more yard-duty session; from 9 February one more period on Friday.
  PublishChanged(fPublished, "260130090000_260202_sample.ptf9", recess,
                 "<YardDutySession><YardDutySessionID>{0000000D-0000-4000-8000-0000000000F1}</YardDutySessionID>"
                 "<PeriodID>{00000002-0000-4000-8000-000000000005}</PeriodID><Code>Lunch</Code><Name>Lunch</Name>"
                 "<Precedes>false</Precedes><Load>25</Load><SessionNo>1</SessionNo></YardDutySession>");
  // Adds a seventh period to one day, so the days and periods no longer match those of the open
  // file.
  PublishChanged(fPublished, "260206090000_260209_sample.ptf9", lastPeriod,
                 "<Period><PeriodID>{00000002-0000-4000-8000-0000000000F1}</PeriodID>"
                 "<DayID>{00000001-0000-4000-8000-000000000005}</DayID><Code>P7</Code><Name>Period 7</Name>"
                 "<Doubles>false</Doubles><Triples>false</Triples><Quadruples>false</Quadruples>"
                 "<SiteMove>false</SiteMove><Load>100</Load><Index>31</Index><Number>7</Number>"
                 "<StartTime>02:50:00 PM</StartTime><FinishTime>03:40:00 PM</FinishTime></Period>");
  OpenDOFile(fFile);
  ASSERT_EQ(Project->GetFileDO(), fFile) << Responder().Texts().join("\n").toStdString();

  Responder().Reset();
  Responder().Answer(mrNo);  // do not save
  EXPECT_TRUE(ChangeDODate(Day(2, 2))) << Responder().Texts().join("\n").toStdString();
  EXPECT_EQ(CalDO->GetActiveDate(), Day(2, 2));
  // The timetable in use follows the date: from 2 February it is the file published for that day.
  EXPECT_TRUE(Project->GetFileDOTD().endsWith("260202_sample.ptf9"));

  Responder().Reset();
  Responder().Answer(mrNo);  // do not save
  Responder().Answer(mrOk);  // the structure message
  // The new date is tried and refused, then the previous one is loaded again. The result is false
  // although the file stays open.
  EXPECT_FALSE(ChangeDODate(Day(2, 9)));
  EXPECT_TRUE(Responder().Texts().join("\n").contains("different day/period structure"))
      << Responder().Texts().join("\n").toStdString();
  EXPECT_EQ(CalDO->GetActiveDate(), Day(2, 2));
  // ChangeDODate records 9 February before it loads, so this proves that the recorded date was put
  // back as well.
  EXPECT_EQ(RegCore->fDOCurrentDate.date(), QDate(2026, 2, 2));
  // Going back must also return to the timetable of 2 February, not just to its date.
  EXPECT_TRUE(Project->GetFileDOTD().endsWith("260202_sample.ptf9"));
  EXPECT_EQ(Project->GetFileDO(), fFile);
}

TEST_F(DailyFileCommands, ANewFileNeedsATimetablePublishedForItsFolder) {
  const QString path = Temp("new.dof9");
  const QString published = fPublished;
  // A folder that exists but holds no publication, which is a different case from a blank setting:
  // the search runs and finds nothing.
  RegCore->fDOTimetableArchiveFolder = QFileInfo(fFile).dir().filePath("empty");
  QDir().mkpath(RegCore->fDOTimetableArchiveFolder);
  Responder().Answer(mrOk);
  EXPECT_FALSE(FileNew(path, DO9));
  EXPECT_EQ(Responder().LastText().toStdString(), kDONoTimetableToday);
  // The refusal comes before anything is written, so no file may be left on disk.
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_TRUE(Project->GetFileDO().isEmpty());

  // With the published folder: the file is made, opened on the first published date, and offers the import.
  RegCore->fDOTimetableArchiveFolder = published;
  Responder().Reset();
  Responder().Answer(mrNo);  // no import
  Responder().Answer(mrOk);  // the later-stage notice
  // The name is given without an extension, and the file must still be created as "new.dof9".
  const bool made = FileNew(Temp("new"), DO9);
  ASSERT_TRUE(made) << "[" << Responder().Texts().join("|").toStdString() << "]";
  EXPECT_EQ(Project->GetFileDO(), path);
  EXPECT_EQ(Responder().LastText(),
            "Parameters can be imported at a later stage via the File menu by choosing Import Parameters.");
  EXPECT_EQ(CalDO->StartDate(), Day(1, 5));
  // Without the second form the defaults stand: 5 January 2026 plus 365 days is 5 January 2027.
  EXPECT_EQ(CalDO->EndDate(), Day(1, 5) + 365);
  EXPECT_EQ(CalDO->GetActiveDate(), Day(1, 5));
  // The calendar parameters task opens even though the import was declined.
  EXPECT_EQ(Project->GetTaskDO(), DICalendarParameters);
  EXPECT_TRUE(QFileInfo::exists(DATFileName(path)));
  EXPECT_TRUE(PendingDailyFileCommands().isEmpty());
}

TEST_F(DailyFileCommands, ImportTakesTheChosenKindsTheOpenFileLacksAndReportsThem) {
  // The parameter file: the sample with a cycle start, an unsupervised class and a teacher's details.
  Responder().Answer(mrNo);
  OpenDOFile(fFile);
  ASSERT_EQ(Project->GetFileDO(), fFile);
  CalDO->AddRemoveCycleStartDate(true, Day(1, 12));
  UnsupervisedClassDOList->Add(ClassListFromRollClass(RollClassList()->Item(0)).first());
  AsTeacherDO(TeacherList()->ItemFromCode("T1"))->fPriority = 5;
  // A difference that must not come across: the open file has absence reasons of its own, so that
  // kind is not offered.
  AbsenceReasonDOList->Item(0)->SetName("Not to be imported");
  const QString parameters = Temp("parameters.dof9");
  // Writes the edited data under another name, leaving the sample file itself as it was.
  ASSERT_TRUE(TSaveDOControl::SaveData(parameters, CalDO->GetActiveDate()));
  Responder().Reset();
  // Closes without saving, so that the edits exist in the parameter file only when the sample is
  // opened again.
  ASSERT_TRUE(FileCloseDO(true));
  Responder().Answer(mrNo);
  OpenDOFile(fFile);
  ASSERT_EQ(Project->GetFileDO(), fFile);
  // The sample's one teacher detail, T6's cycle limit, is taken away: the open file lacks teacher details.
  AsTeacherDO(TeacherList()->ItemFromCode("T6"))->fCycleLimit = -1;
  const QString reason = AbsenceReasonDOList->Item(0)->GetName();

  Responder().Reset();
  // Both start with the opposite of what is expected, so the test fails if the form never appears.
  bool noticeShown = false, reasonsOffered = true;
  Responder().AnswerWith([&](const TModalRequest& request) {
    auto* form = dynamic_cast<TDIParametersSelectionF*>(request.form);
    if (!form) return TModalReply{mrCancel, false, {}};
    noticeShown = !form->lblNotice->isHidden();
    reasonsOffered = form->chkAbsenceReasons->isEnabled();
    // Accepts the form without ticking anything, so the import relies on the offered kinds being
    // chosen already.
    return TModalReply{mrOk, false, {}};
  });
  // Queued after the reply to the selection form, because the command asks for the kinds first and
  // for the file second.
  AnswerOpenDialog(parameters);
  Responder().Answer(mrOk);  // the report
  EXPECT_TRUE(ImportParametersDO()) << Responder().Texts().join("\n").toStdString();
  EXPECT_TRUE(noticeShown);
  EXPECT_FALSE(reasonsOffered);
  // The expected text ends in a full stop that the command does not write itself. The three kinds
  // stand in the order of the report.
  EXPECT_EQ(Responder().LastText().toStdString(),
            ("Data has been imported for " +
             StringListToSentence({"Calendar Settings", "Unsupervised Classes", "Teacher Details"}) + ".")
                .toStdString());
  EXPECT_EQ(CalDO->ListCycleStartDates(), QList<TDate>{Day(1, 12)});
  EXPECT_EQ(UnsupervisedClassDOList->Count(), 1);
  EXPECT_EQ(AsTeacherDO(TeacherList()->ItemFromCode("T1"))->fPriority, 5);
  // The open file's reason keeps its name, although the parameter file holds another one.
  EXPECT_EQ(AbsenceReasonDOList->Item(0)->GetName(), reason);
  // The open file's own document stayed: saving keeps every stored date.
  EXPECT_EQ(DODataModelMapper().GetDailyOrganiserDataModel().Get_Dates().Count(), 5);
  Responder().Reset();
  ASSERT_TRUE(SaveDOFile(true));
  ASSERT_TRUE(FileCloseDO(true));
  Responder().Answer(mrNo);
  OpenDOFile(fFile);
  // Opened again from disk, the file must hold the import and still all five stored dates.
  EXPECT_EQ(CalDO->ListCycleStartDates(), QList<TDate>{Day(1, 12)});
  EXPECT_EQ(DODataModelMapper().GetDailyOrganiserDataModel().Get_Dates().Count(), 5);
}

}  // namespace

namespace {

// Dates are written in the platform's short format, so the comparisons hold under any regional
// setting.
QString ShortDate(int ADate) { return DateFromDateValue(ADate).toString(Platform::ShortDateFormat()); }

// A typed value carried through the grid's validate event, as the in-place editor sends it.
bool Type(int col, int row, const QString& text) {
  QString value = text;
  bool valid = false;
  // The flag starts as false, so an edit counts as accepted only if the validation says so.
  AsgCellValidate(col, row, value, valid);
  return valid;
}

TEST_F(DailyFileCommands, ANewFileTakesItsDatesFromTheParametersScreenAndKeepsThem) {
  InstallDailyDisplay();
  InstallCalendarParametersUnit();
  asgF2 = new TAStringGridF;
  // With a second form present, NewFileParameters opens the parameters screen instead of keeping
  // the defaults as in the test above.
  SecondF = new TSecondF;
  const QString path = Temp("new.dof9");

  // Cancel on the parameters screen: no file.
  Responder().AnswerWith([](const TModalRequest&) { return TModalReply{mrCancel, false, {}}; });
  // A cancelled screen must stop the creation before the file is written.
  EXPECT_FALSE(FileNew(path, DO9));
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_TRUE(Project->GetFileDO().isEmpty());

  // The file is to start a week after the published 5 January and to end 200 days later, on 31
  // July 2026. Both differ from the defaults, so values that were not taken over would show.
  const int published = Day(1, 5), start = Day(1, 12), end = Day(1, 12) + 200;
  QStringList refusals;
  bool stayedOpen = false;
  Responder().Reset();
  // Runs while the screen is open and plays the user: it types the dates, presses OK and returns
  // what the form decided.
  Responder().AnswerWith([&](const TModalRequest& request) {
    EXPECT_EQ(request.form, SecondF);
    EXPECT_EQ(Project->GetTaskDO(), DINewParameters);
    TAdvStringGrid* g = GetAsg();
    EXPECT_EQ(g, GetAsg2());
    EXPECT_EQ(g->Cells(0, 1), "Start date for file");
    EXPECT_EQ(g->Cells(1, 1), ShortDate(published));
    // Counts the requests so far, the screen itself included, so that only messages caused by the
    // typed values are collected.
    const int requests = int(Responder().Requests().size());
    Responder().Answer(mrOk);
    // 29 December lies a week before the published timetable begins, so it is refused.
    EXPECT_FALSE(Type(1, 1, ShortDate(published - 7)));
    Responder().Answer(mrOk);
    EXPECT_TRUE(Type(1, 1, ShortDate(start)));
    Responder().Answer(mrOk);
    // 366 days after the start is too late and is refused; the 200 days typed next are accepted.
    EXPECT_FALSE(Type(1, 3, ShortDate(start + 366)));
    EXPECT_TRUE(Type(1, 3, ShortDate(end)));
    for (int i = requests; i < Responder().Requests().size(); ++i) refusals << Responder().Requests()[i].text;
    // After a refused edit the first OK only clears the refusal.
    OkClick(true);
    stayedOpen = !SecondFormUnit::OkClicked;
    OkClick(true);
    // The reply follows the form's own flag, so the creation goes on only if the second OK was
    // accepted.
    return TModalReply{SecondFormUnit::OkClicked ? mrOk : mrCancel, false, {}};
  });
  Responder().Answer(mrNo);  // no import
  Responder().Answer(mrOk);  // the later-stage notice
  ASSERT_TRUE(FileNew(path, DO9)) << Responder().Texts().join("|").toStdString();
  // Exactly two messages: the accepted start and end dates must not cause any.
  EXPECT_EQ(refusals, QStringList({QString(kDOStartBeforePublished) + ShortDate(published) + ".", kDOEndTooLate}));
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(CalDO->StartDate(), start);
  EXPECT_EQ(CalDO->EndDate(), end);

  Responder().Reset();
  ASSERT_TRUE(FileCloseDO(true));
  Responder().Answer(mrNo);
  OpenDOFile(path);
  ASSERT_EQ(Project->GetFileDO(), path) << Responder().Texts().join("\n").toStdString();
  EXPECT_EQ(CalDO->StartDate(), start);
  EXPECT_EQ(CalDO->EndDate(), end);
  // The file opens on the chosen start, not on the first published date.
  EXPECT_EQ(CalDO->GetActiveDate(), start);
  delete SecondF;
  // Set back to null because the commands test this pointer to decide whether there is a screen to
  // show.
  SecondF = nullptr;
  delete asgF2;
  asgF2 = nullptr;
}

// Every date made active shows its notes once: on opening and on a date change, also after a save and reopen.
TEST_F(DailyFileCommands, TheNotesOfADateShowOnceWhenItBecomesActive) {
  Responder().Answer(mrNo);
  OpenDOFile(fFile);
  ASSERT_EQ(Project->GetFileDO(), fFile);
  ASSERT_TRUE(AddReminderNoteDO("Buses leave at 8", Day(1, 7)));
  // Saved by force, so that the date change below has no changes to ask about and the reminder is
  // the only text.
  ASSERT_TRUE(SaveDOFile(true));

  Responder().Reset();
  Responder().Answer(mrOk);
  EXPECT_TRUE(ChangeDODate(Day(1, 6)));
  EXPECT_EQ(Responder().Texts(), QStringList({"Date Reminder : Staff photo at recess."}));

  Responder().Reset();
  ASSERT_TRUE(FileCloseDO(true));
  Responder().Answer(mrOk);
  OpenDOFile(fFile);
  // The date made active before the close was recorded, so the file opens on 6 January again.
  ASSERT_EQ(CalDO->GetActiveDate(), Day(1, 6));
  EXPECT_EQ(Responder().Texts(), QStringList({"Date Reminder : Staff photo at recess."}));

  // Opened on another date than the one saved: the save question comes first.
  Responder().Reset();
  // With this setting the heading changes from "Date Reminder" to "Date Reminders", even for a
  // single note.
  RegD()->fDIShowMultipleReminders = true;
  // The replies follow the order of the dialogs: no to the save question, then OK to the reminder.
  Responder().Answer(mrNo);
  Responder().Answer(mrOk);
  EXPECT_TRUE(ChangeDODate(Day(1, 7)));
  EXPECT_EQ(Responder().Texts(),
            QStringList({"Save changes to sample.dof9?", "Date Reminders : \r\rBuses leave at 8."}));
}

// A version-8 timetable chosen for the daily file: one with fewer days than the file's is refused, one with
// enough days is checked and the file keeps using the published timetables of its folder; neither is altered.
TEST_F(DailyFileCommands, AVersionEightTimetableIsCheckedForItsDaysAndThePublishedFilesStay) {
  Responder().Answer(mrNo);
  OpenDOFile(fFile);
  ASSERT_EQ(Project->GetFileDO(), fFile);
  const QString published = Project->GetFileDOTD();
  // The daily file works with five days; the first timetable has fewer and the second has enough.
  ASSERT_EQ(DayList()->Count(), 5);
  const QString twoDays = Temp("two days.tdfx"), fiveDays = Temp("school.tdfx");
  ASSERT_TRUE(QFile::copy(SourceTreeFile("testdata/version8/sample.tdfx"), twoDays));
  ASSERT_TRUE(QFile::copy(SourceTreeFile("testdata/version8/school.tdfx"), fiveDays));
  // The copies are made writable, so that the comparison at the end could really show an
  // alteration.
  QFile::setPermissions(twoDays, QFile::ReadOwner | QFile::WriteOwner);
  QFile::setPermissions(fiveDays, QFile::ReadOwner | QFile::WriteOwner);

  Responder().Reset();
  AnswerOpenDialog(twoDays);
  Responder().Answer(mrOk);
  ChangeTimetableFileDOV8();
  // Only the start of the message is compared, up to the reason for the refusal.
  EXPECT_TRUE(Responder().LastText().startsWith(
      "This Dazer Ovurududo file cannot be linked to the nominated Timetable file because the number of days"))
      << Responder().LastText().toStdString();

  Responder().Reset();
  AnswerOpenDialog(fiveDays);
  Responder().Answer(mrOk);
  ChangeTimetableFileDOV8();
  EXPECT_EQ(Responder().LastText(), "The Dazer Ovurududo file keeps using the published timetable files of its folder.");
  // Even the accepted timetable is not linked: the published file and its five days stay in use.
  EXPECT_EQ(Project->GetFileDOTD(), published);
  EXPECT_EQ(DayList()->Count(), 5);
  QFile twoFile(twoDays), source(SourceTreeFile("testdata/version8/sample.tdfx"));
  ASSERT_TRUE(twoFile.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly));
  // Compared byte for byte with its source, to show that checking the version-8 file did not write
  // to it.
  EXPECT_EQ(twoFile.readAll(), source.readAll());
}

}  // namespace
