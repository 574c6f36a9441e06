// The sample daily file's bulletin: its document's name from the active day and date, and the document
// written for the staff viewers or shown unsaved.
#include <QApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>

#include "core/global_values.h"
#include "core/reg_core.h"
#include "daily/model/calendar_do.h"
#include "daily/model/misc_do.h"
#include "daily/model/reg_d.h"
#include "timetable/model/teacher_td.h"
#include "files/xml/daily/sample_daily_fixture_test.h"
#include "output/office/pdf_file_names.h"
#include "output/office/word_output.h"
#include "output/print/bulletins.h"
#include "output/print/print_entry.h"
#include "output/print/print_form.h"
#include "platform/office/print_surface.h"
#include "platform/process_runner.h"
#include "platform/radio_group.h"
#include "platform/save_file_dialog.h"
#include "shell/print_install.h"
#include "testing/docx_package_checks.h"
#include "testing/print_form_checks.h"
#include "timetable/model/day_td.h"
#include "ui/frame/memo_form.h"

namespace {

// Runs the print dialog against the sample daily file with document opening replaced by a record
// of the paths, so a test can check what would have been shown.
class TSampleBulletinTest : public TSampleDailyTest {
protected:
  void SetUp() override {
    TSampleDailyTest::SetUp();
    InstallPrint();
    PrintHooks().SchoolName = [] { return QStringLiteral("Lakeside Secondary College"); };
    // The hook captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed. Returning true reports the document as opened.
    Platform::SetOpenDocumentHook([this](const QString& path) {
      fOpened << path;
      return true;
    });
    fViewers = TestEnvironment::NewTempFolder();
    RegCore->SetQVDataFolder(fViewers);
    Project->fTaskDO = DRBulletinPreview;
  }
  void TearDown() override {
    // Also reset here because a failed ASSERT leaves a test or helper early, before its own reset,
    // and the global would carry over into the next test.
    Bulletins = false;
    Platform::SetOpenDocumentHook({});
    FreePrintF();
    OfficeOutputs() = TOfficeOutputs();
    TSampleDailyTest::TearDown();
  }
  // "Print Options" for the bulletin and its Word button, the two questions answered.
  void WordBulletinFromTheDialog(bool forTheViewers, bool saveFails = false) {
    // Set before the array is loaded and the form shown, so that both run in bulletin mode.
    Bulletins = true;
    LoadBulletinsArray();
    TPrintF* form = GetPrintF();
    form->FormShow();
    // A failed ASSERT returns from this helper only; the calling test goes on and then fails on
    // its own checks.
    ASSERT_TRUE(form->sbWord->isVisibleTo(form));
    ASSERT_TRUE(form->sbWord->isEnabled());
    // Starts from index 0, so that the 1 seen after the landscape question is answered with yes is
    // a real change.
    form->rgPageOrientation->SetItemIndex(0);
    // Clears earlier questions, so Texts() holds only those of this run. The answers must be
    // queued before the click, in the order in which the questions come.
    Responder().Reset();
    Responder().Answer(forTheViewers ? mrYes : mrNo);  // "Save Word file to Corvelle?"
    Responder().Answer(mrYes);                          // landscape
    if (saveFails) Responder().Answer(mrOk);            // "Saving Aborted. ..."
    form->sbWordClick();
    Bulletins = false;
  }
  // Every section off but these.
  static void Sections(std::initializer_list<bool TRegD::*> on) {
    TRegD* reg = RegD();
    // Pointers to the nine section switches. The settings object is reached through RegD() and not
    // owned here, so a switch missing from this list would keep whatever value it had before.
    for (bool TRegD::*section : {&TRegD::fDRBulletinTeachersAbsences, &TRegD::fDRBulletinEmergTeachers,
                                 &TRegD::fDRBulletinlessonCancellations, &TRegD::fDRBulletinTeacherActivities,
                                 &TRegD::fDRBulletinStudentActivities, &TRegD::fDRBulletinStudentAttendanceChanges,
                                 &TRegD::fDRBulletinTeacherReplacements, &TRegD::fDRBulletinRoomChanges,
                                 &TRegD::fDRBulletinMessages})
      reg->*section = false;
    for (bool TRegD::*section : on) reg->*section = true;
  }
  QString fViewers;
  // Paths handed to the open hook, in order. Tests that run the dialog more than once clear it
  // between runs.
  QStringList fOpened;
};

TEST_F(TSampleBulletinTest, ThePreviewHoldsTheSwitchedOnSectionsOneAfterAnotherUnderTheirTitles) {
  Sections({&TRegD::fDRBulletinTeachersAbsences, &TRegD::fDRBulletinEmergTeachers,
            &TRegD::fDRBulletinTeacherReplacements});
  Bulletins = true;
  LoadBulletinsArray();
  TPrintF* form = GetPrintF();
  Platform::TPrintRecording recording;
  // Kept so that it can be put back once the recorded preview is done.
  const auto device = form->RunOnDevice;
  PrintFormChecks::RecordPaper(form, recording);
  form->FormShow();
  EXPECT_EQ(BulletinsCounter, 1);  // the dialog's grid holds the first section
  form->sbPreviewClick();
  QStringList texts;
  for (int page = 1; page <= recording.pages; ++page) texts << recording.PageTexts(page);
  // The daily file names its emergency teachers.
  const qsizetype absences = texts.indexOf("Teacher Absences"), absent = texts.indexOf("T4"),
                  emergency = texts.indexOf(MiscDO->fEmergencyTeacherName.trimmed()),
                  replacements = texts.indexOf("Replacement Teachers");
  // indexOf gives -1 for a missing text. The first must be at least 0 and each next one larger, so
  // the chain proves both presence and order: 0, 3, 7, 9 passes, while a missing "T4" fails at 0 <
  // -1.
  EXPECT_TRUE(absences >= 0 && absences < absent && absent < emergency && emergency < replacements)
      << DocxChecks::Joined(texts.mid(0, 40));
  EXPECT_FALSE(texts.contains("Room Changes"));

  form->RunOnDevice = device;
  PrintFormChecks::Shots(form, QStringLiteral("bulletin_"));
  Bulletins = false;
}

TEST_F(TSampleBulletinTest, TheBulletinIsSavedForTheViewersUnderItsNameWithATablePerSection) {
  Sections({&TRegD::fDRBulletinTeachersAbsences, &TRegD::fDRBulletinTeacherReplacements, &TRegD::fDRBulletinMessages});
  WordBulletinFromTheDialog(true);
  // Exactly two questions means that the save itself raised none.
  EXPECT_EQ(DocxChecks::Joined(Responder().Texts()),
            DocxChecks::Joined({"Save Word file to Corvelle?",
                                "Landscape page orientation is recommended. Do you want to change to Landscape?"}));
  const QString saved = fViewers + "/Bulletin Monday 5_01_2026.docx";
  ASSERT_EQ(fOpened, QStringList({saved}));
  QMap<QString, QByteArray> entries;
  // Also fills entries with the parts of the package, which the checks below read.
  EXPECT_EQ(DocxChecks::PackageFaults(saved, &entries), QStringList());
  const QStringList body = DocxChecks::BodyLines(entries["word/document.xml"]);
  ASSERT_GE(body.size(), 4);
  EXPECT_EQ(body[0], "Lakeside Secondary College");
  EXPECT_TRUE(body[1].startsWith("Bulletin Mon : ")) << body[1].toStdString();
  // The sections in order, each a title over its table.
  QStringList titles;
  // Table lines start with '[', so a title is a line without it followed by one with it. The loop
  // starts at 1 to pass over the school name and stops one short of the end because it looks at
  // the next line.
  for (int k = 1; k + 1 < body.size(); ++k)
    if (!body[k].startsWith('[') && body[k + 1].startsWith('[')) titles << body[k];
  EXPECT_EQ(DocxChecks::Joined(titles), DocxChecks::Joined(QStringList{"Teacher Absences", "Replacement Teachers", "Messages"}));
  EXPECT_TRUE(entries["word/document.xml"].contains("w:orient=\"landscape\""));
  EXPECT_TRUE(entries.contains("word/footer1.xml"));
  EXPECT_EQ(GetPrintF()->rgPageOrientation->ItemIndex(), 1);

  // Saved again it replaces the first.
  fOpened.clear();
  // The helper sets the orientation back to 0, so the second run meets the same two questions.
  WordBulletinFromTheDialog(true);
  EXPECT_EQ(fOpened, QStringList({saved}));
  EXPECT_EQ(QDir(fViewers).entryList(QDir::Files), QStringList({"Bulletin Monday 5_01_2026.docx"}));
}

TEST_F(TSampleBulletinTest, AViewersFolderThatCannotBeWrittenAsksForAnotherPlace) {
  RegCore->fQVDataFolder = fViewers + "/gone";  // set, but not there
  const QString chosen = TestEnvironment::NewTempFolder() + "/mine";
  // First the save dialog is cancelled, which the hook reports as an empty path, then it returns a
  // path without an extension.
  for (const bool cancel : {true, false}) {
    fOpened.clear();
    QStringList asked;
    // Captures locals of this loop pass by reference, so it is removed again right after the run.
    Platform::SetSaveFilePathHook([&](const QString& caption, const QString& suggested) {
      asked << caption << suggested;
      return cancel ? QString() : chosen;
    });
    WordBulletinFromTheDialog(true, true);
    Platform::SetSaveFilePathHook({});
    ASSERT_EQ(Responder().Texts().size(), 3);
    EXPECT_TRUE(Responder().Texts()[2].startsWith("Saving Aborted. A Word file with name " + fViewers +
                                                  "/gone/Bulletin Monday 5_01_2026.docx may be open"));
    EXPECT_EQ(DocxChecks::Joined(asked),
              DocxChecks::Joined({"New Microsoft Word Document File: Type File name then click Save",
                                  fViewers + "/gone/Bulletin Monday 5_01_2026.docx"}));
    ASSERT_EQ(fOpened.size(), 1);
    // Cancelled: an unsaved copy is shown; otherwise the chosen file, given its extension.
    if (cancel) EXPECT_TRUE(fOpened[0].endsWith("/Bulletin Monday 5_01_2026.docx") && !fOpened[0].startsWith(fViewers));
    else EXPECT_EQ(fOpened[0], chosen + ".docx");
    EXPECT_EQ(DocxChecks::PackageFaults(fOpened[0]), QStringList());
  }
}

// Both the viewers' folder and the backup folder are checked, since a stray copy in either would
// count as a saved file.
TEST_F(TSampleBulletinTest, DecliningTheViewersCopyShowsAnUnsavedDocumentAndLeavesNoFile) {
  const QString backup = TestEnvironment::NewTempFolder();
  RegCore->fDefaultBackupFolder = backup;
  WordBulletinFromTheDialog(false);
  ASSERT_EQ(fOpened.size(), 1);
  EXPECT_FALSE(fOpened[0].startsWith(fViewers));
  EXPECT_TRUE(fOpened[0].endsWith("/Bulletin Monday 5_01_2026.docx")) << fOpened[0].toStdString();
  EXPECT_EQ(DocxChecks::PackageFaults(fOpened[0]), QStringList());
  EXPECT_TRUE(QDir(fViewers).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(QDir(backup).entryList(QDir::Files).isEmpty());
}

TEST_F(TSampleBulletinTest, TheDocumentNameComesFromTheActiveDayAndDateAndStaysInItsFolder) {
  ASSERT_TRUE(CalDO && CalDO->ActiveDay());
  TDayTD* day = CalDO->ActiveDay();
  // The date as the staff viewer writes it, whatever the machine's format: the viewer finds the file.
  const QString date = "5_01_2026";
  struct Case {
    QString dayName, name;
  };
  // The first entry copies the day's name before the loop renames the day, so the last check can
  // still compare it. The expected names show the rule: a slash becomes an underscore, while the
  // colon, the backslash and the leading dots vanish, so "../" shrinks to "_" and no path
  // separator is left.
  const Case cases[] = {
      {day->GetName(), "Bulletin " + day->GetName() + " " + date},
      {"Mon:day", "Bulletin Monday " + date},
      {"../Tue\\sday", "Bulletin _Tuesday " + date},
      {"A/B", "Bulletin A_B " + date},
  };
  for (const Case& c : cases) {
    day->SetName(c.dayName);
    EXPECT_EQ(BulletinFileName(), c.name) << c.dayName.toStdString();
  }
  EXPECT_EQ(cases[0].name, "Bulletin Monday 5_01_2026");
}

TEST_F(TSampleBulletinTest, TeacherChangesPrintATeacherAPageAndAMailedCopyHoldsItsOwnTeacherOnly) {
  TMemoF memo;
  // The global points at a local form, so it is cleared at the end, before memo goes out of scope.
  MemoF = &memo;
  Project->fTaskDO = DRTeacherChanges;
  RegD()->fDRTeacherChangesNewPage = 1;
  GridSource = gsMainMemo;
  // T2 stands before T1 on purpose for the check: the pages must come out the other way round,
  // which shows that the memo's order is not used.
  memo.Memo->setPlainText("Teacher Changes\n\nTeacher: T2\nP3 Room 12\nTeacher: T1\nP1 Relief for 7A\n");
  TPrintF* form = GetPrintF();
  Platform::TPrintRecording recording;
  PrintFormChecks::RecordPaper(form, recording);
  form->FormShow();
  form->sbPreviewClick();
  // Printed: every teacher on pages of his own, in the order of the teachers' list.
  ASSERT_EQ(recording.pages, 2);
  const QStringList first = recording.PageTexts(1), second = recording.PageTexts(2);
  EXPECT_TRUE(first.contains("Teacher: T1") && first.contains("P1 Relief for 7A")) << first.join('|').toStdString();
  EXPECT_FALSE(first.contains("Teacher: T2"));
  EXPECT_TRUE(second.contains("Teacher: T2") && second.contains("P3 Room 12")) << second.join('|').toStdString();
  EXPECT_FALSE(second.contains("Teacher: T1"));
  // The teacher's line in the table font, bold; his changes plain.
  for (const Platform::TRecordedText& text : recording.texts)
    if (text.text == "Teacher: T1" || text.text == "P1 Relief for 7A")
      EXPECT_EQ(text.font.bold(), text.text == "Teacher: T1") << text.text.toStdString();

  // Mailed: the recipient's pages alone.
  const TBaseName* t2 = TeacherDOList->ObjectFromCode("T2");
  ASSERT_NE(t2, nullptr);
  GlobalActiveEmail = true;
  // The teacher is picked by order number, not by code. The key and the e-mail flag are global, so
  // both are put back after printing; -1 is the value restored for no teacher.
  EmailPrintState().TeacherChangesKey = t2->GetOrderNo();
  const QString pdf = TestEnvironment::NewTempFolder() + "/T2.pdf";
  PrintStringGrid(form->asgPrint);
  EXPECT_TRUE(form->PrintData(false, true, pdf, false));
  GlobalActiveEmail = false;
  EmailPrintState().TeacherChangesKey = -1;
  QProcess text;
  // Needs the pdftotext tool on the machine; "-" sends the text to standard output. If it cannot
  // start, the text stays empty and the check for T2 fails, so the absence of T1 cannot pass
  // unnoticed on its own.
  text.start("pdftotext", {pdf, "-"});
  text.waitForFinished(60000);
  const QString mailed = QString::fromUtf8(text.readAllStandardOutput());
  EXPECT_TRUE(mailed.contains("Teacher: T2") && mailed.contains("P3 Room 12")) << mailed.toStdString();
  EXPECT_FALSE(mailed.contains("Teacher: T1"));

  RegD()->fDRTeacherChangesNewPage = 0;
  GridSource = gsMainAsg;
  // Frees the print form while the memo form still exists.
  FreePrintF();
  MemoF = nullptr;
}

}  // namespace
