// The export wizard in its frame, driven as the user drives it.
#include "exchange/export/wizard_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include "core/data_folders.h"
#include "exchange/export/export_fixture_test.h"
#include "exchange/export/wizard_export_form.h"
#include "exchange/import/import_unit.h"
#include "exchange/links/harrowgate_form.h"
#include "exchange/links/teams_export.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "platform/registry.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"

namespace {

// Saves a picture of the frame when KESTRANE_SHOT_DIR names a folder.
void Shot(const QString& AName) {
  // An unset variable reads as an empty string, so an ordinary run writes no picture. The folder
  // must already exist, because save does not create it.
  const QString folder = qEnvironmentVariable("KESTRANE_SHOT_DIR");
  if (!folder.isEmpty()) WizardF->grab().save(QDir(folder).filePath(AName));
}

TModalReply Reply(int AResult) {
  TModalReply reply;
  reply.modalResult = AResult;
  return reply;
}

}  // namespace

// Gives each test a fresh frame with the export form inside it, on top of the export data of the
// base fixture. The base is set up first because fFolder is used here, and the frame is freed
// before the base is torn down.
class WizardFrame : public TExportFixtureTest {
protected:
  void SetUp() override {
    TExportFixtureTest::SetUp();
    // Only the name is set here and no file is written. WizardShow refuses the timetable export
    // while this name is empty.
    Project->fFileTD = fFolder + "/School.tdf9";
    RegCore->fDefaultExportFolder = fFolder;
    CreateWizardF(nullptr);
    // WizardF is passed as the parent, so the frame has to be created before this form.
    CreateWizardExportF(WizardF);
  }
  void TearDown() override {
    FreeWizardF();
    TExportFixtureTest::TearDown();
  }
};

// Walks forward, back and forward again, then exports. The first scripted handler answers the
// frame itself and does all the clicking from inside it; the plain answers queued after it go, in
// order, to the message boxes that those clicks raise.
TEST_F(WizardFrame, TheTimetableExportWizardMovesThroughItsPagesAndExports) {
  QStringList seen;
  Responder().AnswerWith([&](const TModalRequest& ARequest) {
    // EXPECT is used in the handlers because the ASSERT macros return without a value, which a
    // lambda returning a reply does not allow.
    EXPECT_EQ(ARequest.form, WizardF);
    EXPECT_EQ(WizardF->windowTitle(), "Timetable File Export Wizard");
    QComboBox* list = WizardExportF->cbFTypeExport;
    QStringList captions;
    for (int i = 0; i < list->count(); ++i) captions << list->itemText(i);
    // Comparing whole lists checks the order of the captions as well as their presence.
    EXPECT_EQ(captions, ExportCaptions(TD));
    seen << WizardF->LblPageTitle->text();
    // findText gives -1 for a caption that is not in the list, and setting that index would leave
    // nothing selected. The choice is then passed on by calling SpecifyFileTypeExport directly.
    list->setCurrentIndex(list->findText("Meeting.txt"));
    WizardExportF->SpecifyFileTypeExport();
    EXPECT_EQ(WizardExportF->lblFileDescriptionExport->text(), "This item produces one text file: Meeting.txt.");
    Shot("export-wizard-page0.png");
    // click() runs the connected code before it returns, so the new page can be checked on the
    // next line. On a disabled button it would do nothing.
    WizardF->BtnNext->click();
    seen << WizardF->LblPageTitle->text() << WizardF->LblPageTask->text();
    EXPECT_TRUE(WizardF->BtnBack->isEnabled());
    EXPECT_EQ(WizardExportF->EditExportFolder->text(), fFolder);
    Shot("export-wizard-folder.png");
    WizardF->BtnBack->click();
    seen << WizardF->LblPageTitle->text();
    EXPECT_FALSE(WizardF->BtnBack->isEnabled());
    WizardF->BtnNext->click();
    WizardF->BtnNext->click();  // Export, then Yes closes the frame
    // The click above returns after the closing question has been answered, so the wizard is
    // already over while this handler is still running.
    EXPECT_FALSE(WizardShowing());
    return Reply(mrCancel);
  });
  Responder().Answer(mrYes);  // the fixture's students come from no student file: go on
  Responder().Answer(mrYes);  // the names the code page cannot hold: go on
  Responder().Answer(mrYes);  // close the wizard
  WizardShow(wtTDExport, 0);
  // Entry 0 belongs to the frame's own request, so the first message box is entry 1 and the second
  // is entry 2.
  EXPECT_TRUE(Responder().Texts().at(1).startsWith("There are no Student Files recorded."));
  EXPECT_TRUE(Responder().Texts().at(2).startsWith("The export files are written in the Windows code page"));
  EXPECT_EQ(Responder().LastText(), "Export completed. Close Wizard?");
  // Four entries: the first title, then the title and task line of the folder page, then the first
  // title again after Back. The second visit to the folder page is not recorded.
  EXPECT_EQ(seen, QStringList({"Select Data to Export", "Select Export Folder",
                               "Select folder location for Meeting.txt files and then click Export.",
                               "Select Data to Export"}));
  EXPECT_TRUE(QFile::exists(fFolder + "/Meeting.txt"));
  // Closing wrote the settings: the caption is the quick-export text now.
  EXPECT_EQ(RegT->GetQuickExport(), "Meeting.txt");
  // The setting is read back through a separate registry object, so this check does not rely on
  // RegT.
  TRegistry reg;
  reg.OpenKey("\\Software\\Marlowick\\Kestrane\\Settings", false);
  EXPECT_EQ(reg.ReadString("Export TD File Type Text"), "Meeting.txt");
}

// With no export folder set the wizard offers the one the file locations show, and makes it on export.
TEST_F(WizardFrame, WithoutAnExportFolderTheDocumentedOneIsOfferedAndMade) {
  // Both settings are cleared so that neither can supply a folder and the designed one has to be
  // offered.
  RegCore->fDefaultExportFolder.clear();
  RegCore->fDefaultFolder.clear();
  const QString documented = DesignedDataFolder("Export");
  // If the folder existed beforehand, finding the exported file in it at the end would not show
  // that the export had made it.
  ASSERT_FALSE(QFileInfo::exists(documented));
  QString offered;
  Responder().AnswerWith([&](const TModalRequest&) {
    QComboBox* list = WizardExportF->cbFTypeExport;
    list->setCurrentIndex(list->findText("Meeting.txt"));
    WizardExportF->SpecifyFileTypeExport();
    WizardF->BtnNext->click();
    offered = WizardExportF->EditExportFolder->text();
    WizardF->BtnNext->click();  // Export, then Yes closes the frame
    return Reply(mrCancel);
  });
  // The same three questions as in the plain export: the student files, the code page, and closing
  // the wizard.
  Responder().Answer(mrYes);
  Responder().Answer(mrYes);
  Responder().Answer(mrYes);
  WizardShow(wtTDExport, 0);
  EXPECT_EQ(offered, documented);
  EXPECT_TRUE(QFile::exists(documented + "/Meeting.txt"));
}

// A task line that wraps keeps room for all its lines.
TEST_F(WizardFrame, TheFolderPagesTaskLineShowsEveryLine) {
  int lines = 0;
  Responder().AnswerWith([&](const TModalRequest&) {
    QComboBox* list = WizardExportF->cbFTypeExport;
    list->setCurrentIndex(list->findText("Catholic Education South Australia (CESA)"));
    WizardExportF->SpecifyFileTypeExport();
    WizardF->BtnNext->click();
    QLabel* task = WizardF->LblPageTask;
    EXPECT_EQ(task->text(), "Select folder location for Catholic Education South Australia (CESA) files and then click Export.");
    // The wrapped height divided by the height of one line, in whole numbers: with a spacing of
    // 16, a height of 32 gives 2, and so does 37, so a few extra pixels do not add a line.
    lines = task->heightForWidth(task->width()) / task->fontMetrics().lineSpacing();
    // The minimum height is what stops the layout from squeezing the label below its wrapped text
    // when the page underneath asks for more room.
    EXPECT_GE(task->minimumHeight(), task->heightForWidth(task->width()));
    Shot("export-wizard-long-task.png");
    WizardF->BtnCancel->click();
    return Reply(mrCancel);
  });
  WizardShow(wtTDExport, 0);
  // The count starts at 0, so a 2 here also shows that the handler ran.
  EXPECT_EQ(lines, 2);
}

// A kind whose exporter comes later says so on Next and stays on the first page.
TEST_F(WizardFrame, ALaterKindSaysSoAndStays) {
  // take() removes the exporter from the shared table and returns it, which makes this kind behave
  // as one without an exporter. It is put back at the end because later tests use the same table.
  const TExporter sentral = Exporters().take("SentralImportExport");
  Responder().AnswerWith([&](const TModalRequest&) {
    QComboBox* list = WizardExportF->cbFTypeExport;
    list->setCurrentIndex(list->findText("Sentral"));
    WizardExportF->SpecifyFileTypeExport();
    WizardF->BtnNext->click();
    // The page index is checked after Next, so this shows that the message did not move the wizard
    // on.
    EXPECT_EQ(WizardExportF->pcExport->currentIndex(), int(TWizardExportF::tsFileTypeExport));
    WizardF->BtnCancel->click();
    return Reply(mrCancel);
  });
  Responder().Answer(mrOk);
  WizardShow(wtTDExport, 0);
  EXPECT_EQ(Responder().Requests().at(1).text, "This export is not available yet.");
  Exporters().insert("SentralImportExport", sentral);
}

// The Sentral page takes the stored connection, runs Harrowgate with its output in the window's memo and
// closes the wizard after the archive went.
TEST_F(WizardFrame, TheSentralPageSendsThroughHarrowgate) {
  // The other tests get by with the file name alone; here the timetable file is also given content
  // on disk before the export runs.
  QFile timetable(Project->fFileTD);
  ASSERT_TRUE(timetable.open(QIODevice::WriteOnly));
  timetable.write("timetable");
  timetable.close();
  const QString bin = TestEnvironment::NewTempFolder();
  // The folder is set before HarrowgateProgram() is asked for the path, so that the script below
  // is written where the export will look for it.
  SetHarrowgateFolder(bin);
  QFile program(HarrowgateProgram());
  ASSERT_TRUE(program.open(QIODevice::WriteOnly));
  // The script echoes its eighth argument, which the memo check below expects to be the archive
  // path, then an acceptance line, and ends with exit code 0. Changing the order of the program's
  // arguments therefore fails this test.
  program.write("#!/bin/sh\necho \"Sending $8\"\necho Accepted by the server\nexit 0\n");
  program.close();
  // Adds the owner's execute bit to the permissions the file already has; without it the system
  // would not start the script.
  program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
  RegCore->fSentralServerURL = "https://sentral.example/api";
  QStringList memo;
  Responder().AnswerWith([&](const TModalRequest&) {
    QComboBox* list = WizardExportF->cbFTypeExport;
    list->setCurrentIndex(list->findText("Sentral"));
    WizardExportF->SpecifyFileTypeExport();
    // The connection is asked for on the next page, not before.
    EXPECT_TRUE(WizardExportF->NextAllowed());
    WizardF->BtnNext->click();
    EXPECT_EQ(WizardExportF->pcExport->currentIndex(), int(TWizardExportF::tsSentralExport));
    EXPECT_EQ(WizardExportF->lbledtServiceUrl->text(), "https://sentral.example/api");
    // The service address alone is not enough. Next is allowed once the school ID, key and
    // academic year are filled in as well.
    EXPECT_FALSE(WizardExportF->NextAllowed());
    WizardExportF->lbledtSchoolId->setText("1234");
    WizardExportF->lbledtAuthKey->setText("secret");
    WizardExportF->lbledtAcademicYear->setText("2027");
    EXPECT_TRUE(WizardExportF->NextAllowed());
    Shot("export-wizard-sentral.png");
    // Queued from inside the running handler, and before Next is clicked, because that click opens
    // the Harrowgate window at once. This handler takes that window and the mrOk after it takes
    // the completion message.
    Responder().AnswerWith([&](const TModalRequest& ARequest) {
      auto* form = qobject_cast<THarrowgateF*>(ARequest.form);
      EXPECT_NE(form, nullptr);
      form->resize(560, 300);
      TModalReply reply;
      // The window is really run here rather than just given a result, and the memo is read after
      // exec returns, when the output is complete.
      reply.modalResult = form->exec();
      memo = form->MemoLines();
      if (const QString folder = qEnvironmentVariable("KESTRANE_SHOT_DIR"); !folder.isEmpty())
        form->grab().save(QDir(folder).filePath("harrowgate-export.png"));
      return reply;
    });
    Responder().Answer(mrOk);  // "Exporting Data Complete"
    WizardF->BtnNext->click();
    EXPECT_FALSE(WizardShowing());
    return Reply(mrCancel);
  });
  WizardShow(wtTDExport, 0);
  const QString archive = QDir::toNativeSeparators(fFolder + "/1234_kestrane_data_import.zip");
  // The school ID typed on the page becomes the start of the archive name, hence
  // 1234_kestrane_data_import.zip. Both sides are turned into std::string so that a failure prints
  // as readable text.
  EXPECT_EQ(memo.join('\n').toStdString(), ("Preparing connection to Sentral...\nSending " + archive +
                                             "\nAccepted by the server\nCommunications with Sentral Concluded")
                                                .toStdString());
  EXPECT_EQ(Responder().LastText(), "Exporting Data Complete");
  // The values typed on the page must have been stored: the academic year 2027 as the period, and
  // 1234 as the school ID.
  EXPECT_EQ(RegCore->fSentralAcademicPeriod, "2027");
  EXPECT_EQ(RegCore->fSentralSchoolID, "1234");
  EXPECT_EQ(RegCore->GetDefaultExportFolder(), fFolder);
  // The window and the program folder live outside the fixture, so the test undoes them itself.
  FreeHarrowgateF();
  SetHarrowgateFolder(QString());
}

// The Teams page maps the chosen file's columns; the export then writes the six files.
TEST_F(WizardFrame, TheTeamsPageMapsFieldsAndTheExportWritesTheSixFiles) {
  Responder().AnswerWith([&](const TModalRequest&) {
    QComboBox* list = WizardExportF->cbFTypeExport;
    list->setCurrentIndex(list->findText("Microsoft Teams for Education"));
    WizardExportF->SpecifyFileTypeExport();
    WizardF->BtnNext->click();
    EXPECT_EQ(WizardExportF->pcExport->currentIndex(), int(TWizardExportF::tsMicrosoftTeamsForEducation));
    EXPECT_EQ(WizardF->LblPageTitle->text(), "Microsoft CSV files for School Data Sync");
    TAdvStringGrid* grid = WizardExportF->asgMicrososftTeamsForEducation.get();
    // The grid opens on the school file with 18 rows; choosing the student file below refills it
    // with 15, so the two counts show that the grid follows the choice.
    EXPECT_EQ(grid->RowCount(), 18);
    EXPECT_EQ(grid->Cells(2, 2), "School Name");
    WizardExportF->rgrpFieldNames->SetItemIndex(tgStudent);
    // The signal is emitted by hand after the index is set, standing for the user's click, which
    // would do both.
    emit WizardExportF->rgrpFieldNames->Click();
    EXPECT_EQ(grid->RowCount(), 15);
    EXPECT_EQ(grid->Cells(2, 5), "FirstNameInitial&Surname");
    EXPECT_EQ(WizardExportF->chkSelectAll->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(WizardExportF->pnlSelectFields->text(), "Mapping fields ...");
    WizardF->resize(760, 640);
    Shot("export-wizard-teams.png");
    // This kind has one page more than a plain text export: Next leads from the mapping page to
    // the folder page, and one more Next exports.
    WizardF->BtnNext->click();
    EXPECT_EQ(WizardExportF->pcExport->currentIndex(), int(TWizardExportF::tsExportFolder));
    WizardF->BtnNext->click();  // Export, then Yes closes the frame
    return Reply(mrCancel);
  });
  Responder().Answer(mrYes);  // the fixture's students come from no student file: go on
  Responder().Answer(mrYes);  // the names the code page cannot hold: go on
  Responder().Answer(mrYes);  // close the wizard
  WizardShow(wtTDExport, 0);
  EXPECT_EQ(Responder().LastText(), "Export completed. Close Wizard?");
  // The whole listing is compared, so an extra file fails the test just as a missing one does.
  EXPECT_EQ(ExportTestListing(fFolder),
            QStringList({"School.csv", "Section.csv", "Student.csv", "StudentEnrollment.csv", "Teacher.csv",
                         "TeacherRoster.csv"}));
}

// Neither call opens the frame: the convert kind only reports its command name through the hook,
// and the export kind stops at a message because the file name was cleared.
TEST_F(WizardFrame, ConvertAndUploadKindsAnswerUntilTheirPagesComeAndAFileMustBeOpen) {
  QStringList commands;
  ExportHooks().NotAvailableYet = [&](const QString& ACommand) { commands << ACommand; };
  WizardShow(wtConvert, 0);
  EXPECT_EQ(commands, QStringList({"Convert File Wizard"}));
  Project->fFileTD.clear();
  Responder().Answer(mrOk);
  WizardShow(wtTDExport, 0);
  EXPECT_EQ(Responder().LastText(), "You must open a file before selecting this Wizard.");
  EXPECT_FALSE(WizardShowing());
}

// Only the file the Sentral download left behind is deleted when the frame closes.
TEST_F(WizardFrame, ClosingDeletesOnlyTheDownloadedSentralFile) {
  // Sets the import globals directly and calls CloseConnections without opening a wizard. The path
  // and file type stay the same for both calls, so the downloaded flag alone decides whether the
  // file survives.
  ImportFile = fFolder + "/chosen.csv";
  QFile chosen(ImportFile);
  ASSERT_TRUE(chosen.open(QIODevice::WriteOnly));
  chosen.close();
  FileTypeImport = ImportUnit::ftSentralImport;
  ImportFileDownloaded = false;
  CloseConnections();
  EXPECT_TRUE(QFile::exists(ImportFile));
  ImportFileDownloaded = true;
  CloseConnections();
  EXPECT_FALSE(QFile::exists(ImportFile));
  FileTypeImport = ImportUnit::ftExcel;
  ImportFile.clear();
}
