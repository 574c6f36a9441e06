/*
 * Tests the small dialogs of the shell without a user: each test prepares the global project and
 * settings objects, calls the form's handlers directly and reads its widgets. Modal dialogs and
 * messages are answered by a scripted responder, whose answers must be queued before the call that
 * needs them. The fixture builds the core objects and a temporary folder for each test and takes
 * the shared state down afterwards.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include "platform/radio_group.h"
#include "platform/secret_store.h"
#include "program_version.h"
#include "shell/about_form.h"
#include "shell/active_vantrell_form.h"
#include "shell/close_module_form.h"
#include "shell/corvelle_folder_browse_form.h"
#include "shell/file_seams.h"
#include "shell/home_page_commands.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "shell/start_up.h"
#include "shell/view_file_form.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"

namespace {

class SmallForms : public testing::Test {
protected:
  void SetUp() override {
    CreateCoreObjectsTT();
    fFolder = TestEnvironment::NewTempFolder();
  }
  void TearDown() override {
    // Puts back empty seams, because a test may have installed a function that refers to its own
    // local variables.
    FileSeams = TFileSeams();
    ApplicationClose();
  }
  // Creates or overwrites a file in the test's folder. The QFile closes when the function returns,
  // so the content is on disk before the caller uses the path.
  QString Write(const QString& name, const QByteArray& content) {
    const QString path = QDir(fFolder).filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
  }

  TMemorySecretStore fSecrets;
  QString fFolder;
};

TEST_F(SmallForms, TheFileViewerShowsAReceivedFileAsItsText) {
  // Markup, a stylesheet instruction and outside references stay text.
  const QByteArray content =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<?xml-stylesheet type=\"text/xsl\" href=\"http://x.example/s.xsl\"?>\n"
      "<Timetable><Name>Caf\xc3\xa9 &amp; <b>Co</b></Name><img src=\"file:///etc/passwd\"/></Timetable>\n";
  // The form takes the file from the project, so module and file name are set before FormActivate.
  const QString file = Write("School.tdf9", content);
  Project->SetModule(TD);
  Project->fFileTD = file;
  TViewFileF form;
  form.FormActivate();
  EXPECT_EQ(form.windowTitle(), QDir::toNativeSeparators(file));
  // Comparing with the raw bytes decoded as UTF-8 shows that nothing was interpreted: "&amp;"
  // stays five characters, and the tags remain visible.
  EXPECT_EQ(form.WebBrowser1->toPlainText(), QString::fromUtf8(content));
  EXPECT_TRUE(form.WebBrowser1->isReadOnly());

  // A missing file and the home page show nothing.
  Project->fFileTD = QDir(fFolder).filePath("Gone.tdf9");
  // The same form is activated again, so text left from the first file would show up here.
  form.FormActivate();
  EXPECT_TRUE(form.WebBrowser1->toPlainText().isEmpty());
  Project->SetModule(HP);
  form.FormActivate();
  EXPECT_TRUE(form.windowTitle().isEmpty());
}

TEST_F(SmallForms, TheClosingFileDialogActsOnItsChoice) {
  Project->SetModule(SO);
  Project->fFileSO = Write("Options.sof9", "");
  QStringList done;
  // The comma operator records the step and then returns true, so each save counts as successful.
  FileSeams.SO.Save = [&done] { return done << "save", true; };
  // The backup saves again, then copies the file to the name chosen in its dialog.
  const QString backup = QDir(fFolder).filePath("Options backup.sof9");
  // Each row gives the chosen radio button, the saves expected and whether the file closes: 0
  // closes without saving, 1 saves, 2 saves and makes a backup, 3 keeps the file open.
  struct {
    int choice;
    QStringList steps;
    bool close;
  } const cases[] = {{0, {}, true}, {1, {"save"}, true}, {2, {"save", "save"}, true}, {3, {}, false}};
  for (const auto& c : cases) {
    done.clear();
    // Closing empties the project's file name, so it is set again for each row.
    Project->fFileSO = QDir(fFolder).filePath("Options.sof9");
    if (c.choice == 2) {
      // The first answer picks the backup name in the file dialog; the second, below, accepts the
      // message that follows the copy.
      Responder().AnswerWith([backup](const TModalRequest& request) {
        if (auto* dialog = qobject_cast<QFileDialog*>(request.form)) dialog->selectFile(backup);
        return TModalReply{mrOk, false, {}};
      });
      Responder().Answer(mrOk);
    }
    TCloseModuleF form;
    form.FormActivate();
    EXPECT_EQ(form.windowTitle(), "Closing Student File...");
    EXPECT_EQ(form.lblFile->text(), "File: ...\\Options.sof9");
    form.rgSelect->SetItemIndex(c.choice);
    form.FormClose();
    EXPECT_EQ(done, c.steps) << c.choice;
    EXPECT_EQ(CloseFile, c.close) << c.choice;
    // The project's file name is emptied exactly when the file was closed.
    EXPECT_EQ(Project->GetFileSO().isEmpty(), c.close) << c.choice;
    if (c.choice == 2) {
      EXPECT_TRUE(QFileInfo::exists(backup));
      EXPECT_EQ(Responder().LastText(), "File saved and backup file " + backup + " created successfully.");
    }
  }
  // The two trailing spaces are part of the caption.
  EXPECT_EQ(TCloseModuleF().rgSelect->Items().last(), "Do not Close file  ");
}

TEST_F(SmallForms, TheAboutBoxNamesTheProgramAndItsVersion) {
  TAboutF form;
  form.FormActivate();
  EXPECT_EQ(form.windowTitle(), "Marlowick Version 9");
  EXPECT_EQ(form.lblApplication->text(), "Marlowick Version 9");
  // Uses isHidden because the form is not shown: isVisible would be false for every label, while
  // isHidden tells whether the label itself was hidden.
  EXPECT_FALSE(form.lblFormerly->isHidden());
  // A text file with an .exe name carries no version information.
  EXPECT_EQ(AboutVersionText(Write("plain.exe", "not a program")), "Version Unknown");
  // The running program shows the version it was built as, as the welcome page does.
  EXPECT_EQ(form.lblVersion->text(), "Version " + ProgramVersion());
  // The fourth part is a fixed 0: parts 9, 1 and 4 would read 9.1.4.0.
  EXPECT_EQ(ProgramVersion(), QString("%1.%2.%3.0")
                                  .arg(KESTRANE_VERSION_MAJOR)
                                  .arg(KESTRANE_VERSION_MINOR)
                                  .arg(KESTRANE_VERSION_PATCH));
  Responder().Answer(mrOk);
  form.BtnSystemInfoClick();
  EXPECT_EQ(Responder().LastText(), "System information is not available.");

  // The staff viewer's box.
  Write("NSchoolName.txt", "first line\nMarlow High School\n");
  // The school name is expected from the second line of the text file in this folder.
  AboutViewerDataLocation = fFolder;
  Project->SetModule(QV);
  form.FormActivate();
  EXPECT_EQ(form.lblApplication->text(), "Corvelle Version 9");
  EXPECT_TRUE(form.lblFormerly->isHidden());
  EXPECT_EQ(form.lblSchoolName->text(), "Marlow High School");
  // A global, emptied so that later tests do not look in this test's folder.
  AboutViewerDataLocation.clear();
}

TEST_F(SmallForms, TheVantrellDialogMasksTheStoredPasswordAndKeepsEscape) {
  // Set before FormShow, which copies the stored values into the edits.
  RegCore->fZORUserName = "ann";
  RegCore->fZORPassword = "secret";
  TActiveVantrellF form;
  form.Configure(false);
  EXPECT_EQ(form.height(), 240);
  EXPECT_TRUE(form.lblTitle1->isHidden());
  form.FormShow();
  EXPECT_EQ(form.lblEdtUserName->text(), "ann");
  EXPECT_EQ(form.lblEdtPassword->echoMode(), QLineEdit::Password);
  // The button is a toggle: the first click reveals the password and the second masks it again.
  form.btnShowPasswordClick();
  EXPECT_EQ(form.lblEdtPassword->echoMode(), QLineEdit::Normal);
  form.btnShowPasswordClick();
  EXPECT_EQ(form.lblEdtPassword->echoMode(), QLineEdit::Password);
  form.Configure(true);
  EXPECT_EQ(form.height(), 330);
  EXPECT_EQ(form.btnActivate->text(), "&Activate");

  // The form must be visible first, or the check after the key press would prove nothing.
  form.show();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&form, &escape);
  // A plain QDialog rejects and hides itself on Escape. Visibility is the telling check, since the
  // result of a new dialog is 0 as well.
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.result(), 0);
}

TEST_F(SmallForms, TheCorvelleFolderDialogStoresItsCheckBoxAtOnce) {
  TCorvelleFolderBrowseF form;
  form.SetFolder("Corvelle Data Folder", "/srv/corvelle", false);
  EXPECT_EQ(form.windowTitle(), "Corvelle Data Folder");
  EXPECT_EQ(form.GetFolder(), "/srv/corvelle");
  EXPECT_TRUE(form.chkIncludeQVV8TextFiles->isHidden());
  form.SetFolder("Corvelle Data Folder", "/srv/corvelle", true);
  EXPECT_FALSE(form.chkIncludeQVV8TextFiles->isHidden());
  // Set before FormShow so that the box starts ticked; the click then unticks it, and the setting
  // follows without an OK button.
  RegCore->fIncludeQVV8TextFiles = true;
  form.FormShow();
  EXPECT_TRUE(form.chkIncludeQVV8TextFiles->isChecked());
  form.chkIncludeQVV8TextFiles->click();
  EXPECT_FALSE(RegCore->fIncludeQVV8TextFiles);

  // A cancelled browse empties the folder.
  Responder().Answer(mrCancel);
  form.BtnBrowseClick();
  EXPECT_EQ(form.GetFolder(), "");
}

}  // namespace
