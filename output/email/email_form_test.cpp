/*
 * Drives the e-mail form through its widgets and checks what it shows and what it stores. The
 * fixture builds the globals Project and RegCore before the form and takes them down after it.
 * Modal dialogs are answered by a scripted responder, so a test queues its reply before the click
 * that opens the dialog and reads the recorded request afterwards. The refusal to open without a
 * timetable is tested through OpenEmailForm, not through the fixture's own form.
 */
#include "output/email/email_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>

#include "core/global_values.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"
#include "ui/dialogs/email_rules.h"
#include "ui/frame/task_routines.h"

namespace {

// Sets the modal result and leaves the rest of the reply at its defaults, since AnswerWith takes a
// function that returns a whole reply.
TModalReply Reply(int AResult) {
  TModalReply reply;
  reply.modalResult = AResult;
  return reply;
}

class EmailForm : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    RegCore = new TRegCore;
    InstallEmailForm();
    fForm = new TEmailF;
  }
  void TearDown() override {
    // Closing comes before deleting, and RegCore and Project go last, so both globals still exist
    // while the form closes.
    fForm->EmailFormClose();
    delete fForm;
    delete RegCore;
    RegCore = nullptr;
    delete Project;
    Project = nullptr;
  }
  QString Header() const { return fForm->lvAttachFiles->headerItem()->text(0); }
  TEmailF* fForm = nullptr;
};

// The sender is the configured address; without one both send buttons stay off.
TEST_F(EmailForm, ShowingOffersTheConfiguredSender) {
  fForm->EmailFormShow();
  EXPECT_TRUE(GlobalActiveEmail);
  EXPECT_EQ(fForm->cbbSendersEmail->count(), 0);
  EXPECT_FALSE(fForm->btnSend->isEnabled());
  EXPECT_FALSE(fForm->btnSendVerify->isEnabled());
  EXPECT_EQ(Header(), "  Additional file(s) attached");
  fForm->EmailFormClose();
  EXPECT_FALSE(GlobalActiveEmail);

  // The sender is the account's, once it can send.
  RegCore->fEmailAddress = "office@school.test";
  fForm->EmailFormShow();
  // An address without an SMTP connection is not enough, so the list of senders stays empty.
  EXPECT_EQ(fForm->cbbSendersEmail->count(), 0);
  fForm->EmailFormClose();
  RegCore->fSMTPConnection = "smtp.school.test";
  fForm->EmailFormShow();
  EXPECT_EQ(fForm->cbbSendersEmail->currentText(), "office@school.test");
  EXPECT_EQ(fForm->edtReplies->text(), "office@school.test");
  EXPECT_TRUE(fForm->btnSend->isEnabled());
  // The test button asks the test address first, offering the sender.
  Responder().AnswerInputCancel();
  // EmailF points at the form just for the click. It is null again before the ASSERT, which could
  // leave the test early and let the global outlive the form that TearDown deletes.
  EmailF = fForm;
  fForm->btnSendVerify->click();
  EmailF = nullptr;
  ASSERT_FALSE(Responder().Requests().isEmpty());
  EXPECT_EQ(Responder().Requests().back().caption, "Enter Test Email Address");
  EXPECT_EQ(Responder().LastText(), "Send example of email to this address:");
  EXPECT_EQ(Responder().Requests().back().inputValue, "office@school.test");
}

TEST_F(EmailForm, FieldsGoIntoTheBodyAndTheSubject) {
  fForm->EmailFormShow();
  fForm->cbbSelectField->addItem("First Name");
  fForm->cbbSelectField->setCurrentIndex(0);
  fForm->chkSubject->setChecked(true);
  // With the subject box ticked, a click writes the field to both subject and body with a space in
  // front, so two clicks give two fields in each.
  fForm->btnInsertClick();
  fForm->btnInsertClick();
  EXPECT_EQ(fForm->edtSubject->text(), " [First Name] [First Name]");
  EXPECT_EQ(fForm->redtBody->toPlainText(), " [First Name] [First Name]");
  // A size that is no number leaves the size as it was.
  fForm->cbbSize->setCurrentText("12");
  fForm->cbbSize->setCurrentText("x");
  EXPECT_EQ(fForm->redtBody->fontPointSize(), 12);
}

TEST_F(EmailForm, AdditionalFilesAreListedOnce) {
  fForm->EmailFormShow();
  const QString folder = TestEnvironment::NewTempFolder();
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) fForm->AddAttachFile(folder + "/" + name);
  // The first path given a second time adds no row, so four calls leave a count of 3.
  fForm->AddAttachFile(folder + "/a.txt");
  EXPECT_EQ(Header(), "3   Additional files attached");
  // Row 1 is b.txt, so removing it must move c.txt up from row 2 to row 1.
  fForm->lvAttachFiles->setCurrentItem(fForm->lvAttachFiles->topLevelItem(1));
  EXPECT_TRUE(fForm->btnAttachFilesRemove->isEnabled());
  Responder().Answer(mrYes);
  fForm->btnAttachFilesRemove->click();
  EXPECT_EQ(Responder().LastText(), "Remove attachment b.txt?");
  EXPECT_EQ(fForm->AttachFilePaths(), (QStringList{folder + "/a.txt", folder + "/c.txt"}));
  EXPECT_EQ(fForm->lvAttachFiles->topLevelItem(1)->text(0), "c.txt");
  EXPECT_EQ(Header(), "2   Additional files attached");
}

// A logo that is gone is forgotten; cancelling the logo dialog clears it.
TEST_F(EmailForm, TheLogoSettingFollowsTheForm) {
  const QString logo = TestEnvironment::NewTempFolder() + "/crest.jpg";
  RegCore->fEmailLogo = logo;
  fForm->EmailFormShow();
  // No file exists at the path yet, so showing the form empties the setting. It has to be set
  // again below once the file is there.
  EXPECT_EQ(RegCore->fEmailLogo, "");
  QFile file(logo);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  RegCore->fEmailLogo = logo;
  fForm->EmailFormShow();
  EXPECT_EQ(fForm->edtLogo->text(), logo);
  Responder().AnswerWith([](const TModalRequest&) { return Reply(mrCancel); });
  fForm->btnLogo->click();
  EXPECT_EQ(fForm->edtLogo->text(), "");
  EXPECT_EQ(RegCore->fEmailLogo, "");
}

// Teachers of the options module have their addresses in the linked timetable: without one, no form.
TEST_F(EmailForm, AnOptionsFileWithoutATimetableMailsNoTeacher) {
  Project->SetModule(SO);
  Project->fTaskSO = SRGridReport;
  Responder().Answer(mrOk);
  OpenEmailForm(0);
  ASSERT_EQ(Responder().Requests().size(), 1);
  EXPECT_EQ(Responder().LastText(),
            "Full Reports cannot be emailed unless a Timetable file with email addresses is linked.  Link a valid "
            "Timetable file on the Zarered Iderovu Home Page.");
  EXPECT_EQ(emainButtonIndex, 0);
  EXPECT_FALSE(GlobalActiveEmail);
  // This is a global, put back so that later tests start from button 0.
  emainButtonIndex = 0;
}

}  // namespace
