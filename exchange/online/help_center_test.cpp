/*
 * Exercises the help-desk ticket calls, the ticket and sign-in forms and the support archive, with
 * a loopback server in the place of the help desk. The fixture swaps the globals RegCore and
 * Project for its own objects, and TearDown undoes this together with the site and program
 * overrides. A ticket takes one of two routes: CreateTicket posts JSON directly, while
 * CreateTicketWithAttachments starts a console program, replaced here by a script. Message boxes
 * are answered from Responder(), so an answer has to be queued before the call that shows the box,
 * and the text is read afterwards.
 */
#include "exchange/online/help_center.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>
#include <zip.h>

#include "core/project.h"
#include "core/reg_core.h"
#include "testing/loopback_http.h"
#include "testing/loopback_http_thread.h"
#include "timetable/model/student_file_td.h"
#include "ui/frame/home_page_hooks.h"
#include "testing/scripted_responder.h"

namespace {

class HelpCenterTest : public testing::Test {
protected:
  // The project file is given the name School.tdf9 inside the temporary folder, which is why the
  // tests expect the archive as School.Zip in that same folder. The name and e-mail set here are
  // what the forms show as their starting values.
  void SetUp() override {
    fOldReg = RegCore;
    RegCore = &fReg;
    Project = new TProject;
    Project->SetModule(TD);
    Project->fFileTD = fDir.filePath("School.tdf9");
    WriteFile(Project->fFileTD, 100);
    fReg.fDefaultBackupFolder = fDir.path();
    fReg.fFreshDeskName = "Ann";
    fReg.fFreshDeskSurname = "Lee";
    fReg.fFreshDeskEmail = "ann@school.example";
  }
  void TearDown() override {
    // Both overrides outlive a single test, so they are cleared here; otherwise the next test
    // would still talk to this test's server or script. RegCore must also go back, because fReg is
    // destroyed with the fixture.
    OverrideHelpDeskSite(std::nullopt);
    OverrideTilloryProgram(QString());
    delete Project;
    Project = nullptr;
    RegCore = fOldReg;
  }
  // Opening for writing empties the file and resize then sets its length, so a file of many
  // megabytes needs no buffer. The path is returned so that a call can stand where the path is
  // needed.
  QString WriteFile(const QString& APath, qint64 ASize) {
    QFile file(APath);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.resize(ASize);
    return APath;
  }
  // The texts hold characters that need escaping in different places: quotes and a backslash for
  // JSON, and angle brackets, an ampersand and a line break for the HTML description.
  static TTicket Ticket() {
    return {"Ann", "Lee <admin>", "ann@school.example", "Say \"hi\" \\ now", "Line 1 & <b>x</b>\nLine 2", 4,
            TicketTypes().at(1)};
  }
  TRegCore fReg;
  TRegCore* fOldReg = nullptr;
  QTemporaryDir fDir;
};

TEST_F(HelpCenterTest, ADirectTicketReachesTheHelpDeskWithItsOrderedBodyAndEscapedDescription) {
  TLoopbackHttpServer desk;
  ASSERT_TRUE(desk.Start());
  desk.On("POST", "/api/v2/tickets", 200, "{\"id\":1}");
  // The base address ends in a slash here and in the next test it does not; the request path must
  // come out with a single slash in both.
  OverrideHelpDeskSite(THelpDeskSite{desk.BaseUrl() + "/", "desk@maker.example", "abcdefghij0123456789"});
  Responder().Answer(mrOk);
  ASSERT_TRUE(CreateTicket(Ticket()));
  ASSERT_EQ(desk.Requests.size(), 1);
  const auto& request = desk.Requests.first();
  EXPECT_EQ(request.path, "/api/v2/tickets");
  EXPECT_EQ(request.Header("authorization"),
            "Basic " + QByteArray("desk@maker.example:abcdefghij0123456789").toBase64());
  const QJsonObject body = QJsonDocument::fromJson(request.body).object();
  EXPECT_EQ(body.keys().size(), 6);
  EXPECT_TRUE(request.body.startsWith("{\"description\":"));
  const QByteArray order[] = {"\"description\"", "\"subject\"", "\"custom_fields\"", "\"email\"", "\"priority\"", "\"type\""};
  // The order is checked on the raw bytes because QJsonObject sorts its keys, so the parsed body
  // could not show it. For instance, "subject" must come before "custom_fields", which is not
  // alphabetical.
  for (size_t i = 1; i < std::size(order); ++i) EXPECT_LT(request.body.indexOf(order[i - 1]), request.body.indexOf(order[i]));
  EXPECT_EQ(body["subject"].toString(), "Say \"hi\" \\ now");
  EXPECT_EQ(body["priority"].toInt(), 4);
  EXPECT_TRUE(body["priority"].isDouble());
  EXPECT_EQ(body["type"].toString(), TicketTypes().at(1));
  EXPECT_EQ(body["custom_fields"].toObject()["cf_module"].toString(), "Marlowick (desktop suite)");
  const QString description = body["description"].toString();
  EXPECT_TRUE(description.startsWith("Account Owner: Ann Lee &lt;admin&gt; School: ")) << description.toStdString();
  EXPECT_TRUE(description.contains("<b>Ticket Subject: </b>Say &quot;hi&quot; \\ now<br/>"));
  EXPECT_TRUE(description.endsWith("<b>Ticket Description: </b>Line 1 &amp; &lt;b&gt;x&lt;/b&gt;<br/>Line 2"));
  EXPECT_EQ(Responder().LastText(),
            "\rTicket submitted successfully\r\rWe will provide a status update within \r12 business hours (Mon - Fri).");
}

TEST_F(HelpCenterTest, ARefusedTicketShowsTheFailureAndAMissingAccountSendsNothing) {
  TLoopbackHttpServer desk;
  ASSERT_TRUE(desk.Start());
  desk.On("POST", "/api/v2/tickets", 401, "{\"code\":\"access_denied\"}");
  OverrideHelpDeskSite(THelpDeskSite{desk.BaseUrl(), "desk@maker.example", "abcdefghij0123456789"});
  Responder().Answer(mrOk);
  Responder().Answer(mrOk);
  EXPECT_FALSE(CreateTicket(Ticket()));
  EXPECT_FALSE(Responder().LastText().contains("successfully"));
  EXPECT_FALSE(Responder().LastText().isEmpty());

  OverrideHelpDeskSite(THelpDeskSite{desk.BaseUrl(), "desk@maker.example", QString()});
  EXPECT_FALSE(CreateTicket(Ticket()));
  // The count is still 1, from the attempt answered with 401, so the second call stopped before
  // sending.
  EXPECT_EQ(desk.Requests.size(), 1);
}

TEST_F(HelpCenterTest, AttachmentsStayWithinTheLimitAndAreNotAddedTwice) {
  THelpCenterSupportF form;
  form.FormShow();
  ASSERT_EQ(form.lvFilesSend.size(), 1);  // the data archive
  EXPECT_EQ(form.lvFilesSend.first(), fDir.filePath("School.Zip"));
  EXPECT_EQ(form.edtEmail->text(), "ann@school.example");
  // The size of the zip is not known beforehand, so the sums below are taken relative to it.
  const qint64 archive = form.totalUploadFileSize;

  const QString ten = WriteFile(fDir.filePath("ten.bin"), 10 * 1024 * 1024);
  const QString six = WriteFile(fDir.filePath("six.bin"), 6 * 1024 * 1024);
  // This size fills what the archive and the 10 MB file leave over: archive + 10 MB + (limit - 10
  // MB - archive) is exactly the limit.
  const QString rest = WriteFile(fDir.filePath("rest.bin"), kTicketSizeLimit - 10 * 1024 * 1024 - archive);
  Responder().Answer(mrOk);
  Responder().Answer(mrOk);
  form.AddItemToListView(ten);
  // With the first file this makes 16 MB plus the archive, so it is refused and the running total
  // must stay at archive + 10 MB.
  form.AddItemToListView(six);
  EXPECT_EQ(Responder().LastText(), "Can not upload more then 15 MB");
  EXPECT_EQ(form.totalUploadFileSize, archive + 10 * 1024 * 1024);
  // Adding these 10 MB again would also pass the limit, so getting the duplicate message shows
  // that the duplicate check comes before the size check.
  form.AddItemToListView(ten);
  EXPECT_EQ(Responder().LastText(), "ten.bin\r was prepred before.");
  form.AddItemToListView(rest);
  EXPECT_EQ(form.totalUploadFileSize, kTicketSizeLimit);  // exactly the limit is accepted
  EXPECT_EQ(form.lvFilesSend, (QStringList{fDir.filePath("School.Zip"), ten, rest}));
  EXPECT_EQ(form.lvFiles->topLevelItem(2)->text(0), "rest.bin");
  EXPECT_EQ(form.lvFiles->topLevelItem(2)->text(1), "remove");

  // Index 1 is ten.bin, after the archive at 0. The path list, the tree rows and the total must
  // change together, or later additions would be measured against a wrong sum.
  form.RemoveFile(1);
  EXPECT_EQ(form.lvFilesSend, (QStringList{fDir.filePath("School.Zip"), rest}));
  EXPECT_EQ(form.totalUploadFileSize, kTicketSizeLimit - 10 * 1024 * 1024);
  EXPECT_EQ(form.lvFiles->topLevelItemCount(), 2);
}

TEST_F(HelpCenterTest, TheDataArchiveHoldsTheTimetableAndItsLinkedFilesFoundBesideIt) {
  std::unique_ptr<TTeacherFileTDList> ownList;
  // The global list is filled only if there is none yet. ownList keeps the ownership, so the
  // global pointer has to be reset before this test ends.
  if (!TeacherFileTDList) {
    ownList = std::make_unique<TTeacherFileTDList>();
    TeacherFileTDList = ownList.get();
  }
  const int before = TeacherFileTDList->Count();
  auto* staff = new TTeacherFileTD("Staff", "S", "", 1, before + 1);
  // The recorded folder does not exist for either entry. Staff.tdf9 is written next to the project
  // file below and is found there, while Gone.tdf9 exists nowhere and must be left out of the
  // archive.
  staff->fFileName = "/no/such/folder/Staff.tdf9";
  TeacherFileTDList->Add(staff);
  auto* gone = new TTeacherFileTD("Gone", "G", "", 1, before + 2);
  gone->fFileName = "/no/such/folder/Gone.tdf9";
  TeacherFileTDList->Add(gone);
  WriteFile(fDir.filePath("Staff.tdf9"), 10);
  // Refusing to save the changed file first makes no archive.
  const auto save = HomePageHooks().SaveFileIfChanges;
  QString asked;
  // The hook captures the local variable asked by reference, so the saved hook must be back in
  // place before this function returns.
  HomePageHooks().SaveFileIfChanges = [&](const QString& AFile, const QString& ATail) {
    asked = AFile + "|" + ATail;
    return false;
  };
  EXPECT_TRUE(CreateSendDataToSupportResponse().isEmpty());
  EXPECT_EQ(asked, Project->fFileTD + "| prior to exporting");
  HomePageHooks().SaveFileIfChanges = save;
  const QString archive = CreateSendDataToSupportResponse();
  // The cleanup comes before the assertions on the archive, because a failing ASSERT returns at
  // once and would leave these entries in the global list. Each one leaves the list before it is
  // deleted, so that no dangling pointer stays in it.
  for (TTeacherFileTD* file : {staff, gone}) {
    TeacherFileTDList->Remove(file);
    delete file;
  }
  if (ownList) TeacherFileTDList = nullptr;
  ASSERT_EQ(archive, fDir.filePath("School.Zip"));
  int error = 0;
  zip_t* zip = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
  ASSERT_NE(zip, nullptr);
  QStringList names;
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) names << QString::fromUtf8(zip_get_name(zip, i, 0));
  zip_close(zip);
  // Entries are stored by bare file name, the project file first.
  EXPECT_EQ(names, (QStringList{"School.tdf9", "Staff.tdf9"}));
}

TEST_F(HelpCenterTest, TheFormsMarksPriorityAndModuleRules) {
  THelpCenterSupportF form;
  form.FormShow();
  // A mark carries its state in the "valid" property. The e-mail is filled from the settings and
  // is valid at once; the subject starts empty, and its mark must follow the typing without
  // another FormShow.
  EXPECT_FALSE(form.markSubject->property("valid").toBool());
  EXPECT_TRUE(form.markEmail->property("valid").toBool());
  form.edtSubject->setText("x");
  form.edtDescrip->setPlainText("y");
  EXPECT_TRUE(form.markSubject->property("valid").toBool());
  EXPECT_TRUE(form.markDescrip->property("valid").toBool());
  EXPECT_TRUE(form.markType->property("valid").toBool());
  form.cbbPriority->setCurrentIndex(form.cbbPriority->findText("Urgent – school cannot operate"));
  EXPECT_EQ(form.Ticket().Priority, 4);
  // A picture of the form is written only if this variable names a folder; processEvents lets the
  // window be laid out before it is grabbed.
  const QString shots = qEnvironmentVariable("KESTRANE_SHOT_DIR");
  if (!shots.isEmpty()) {
    form.show();
    QApplication::processEvents();
    form.grab().save(QDir(shots).filePath("help_desk_ticket.png"));
    form.hide();
  }

  // With this module the form reports that none is selected and adds no archive, so the file list
  // stays empty.
  Project->SetModule(HP);
  Responder().Answer(mrOk);
  THelpCenterSupportF none;
  none.FormShow();
  EXPECT_EQ(Responder().LastText(), "No Module selected.");
  EXPECT_TRUE(none.lvFilesSend.isEmpty());
}

// A ticket with files goes to the console program, which passes it on to the help desk.
TEST_F(HelpCenterTest, ATicketWithAnAttachmentReachesTheHelpDeskThroughTheConsoleProgram) {
  TLoopbackHttpThread desk;  // the console program blocks this thread
  desk.Run([&] { desk.fServer->On("POST", "/api/v2/tickets", 201, "{}"); });
  const QString script = WriteFakeTillory(fDir.path(), desk.BaseUrl());
  ASSERT_FALSE(script.isEmpty());
  OverrideTilloryProgram(script);
  const QString attachment = fDir.filePath("notes.txt");
  {
    // The inner block closes the file, so its bytes are on disk before the program reads them.
    QFile out(attachment);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("attached bytes");
  }
  const TTicket ticket = Ticket();
  CreateTicketWithAttachments(ticket, {attachment});

  // The script leaves its arguments one to a line: subject, description, e-mail, attachment and,
  // at the end, the type. The description takes a single line, or the positions after it would
  // shift.
  QFile args(script + ".args");
  ASSERT_TRUE(args.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(args.readAll()).split('\n');
  ASSERT_GE(lines.size(), 6);
  EXPECT_EQ(lines[0], ticket.Subject);  // quotes and backslashes unchanged
  EXPECT_TRUE(lines[1].startsWith("Account Owner: Ann"));
  EXPECT_EQ(lines.mid(2, 2), (QStringList{ticket.Email, attachment}));
  // If the file ends with a line break, split gives an empty last piece and the type is the one
  // before it.
  EXPECT_EQ(lines.last().isEmpty() ? lines[lines.size() - 2] : lines.last(), ticket.Type);

  const auto requests = desk.Requests();
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].path, "/api/v2/tickets");
  EXPECT_TRUE(requests[0].body.contains("attached bytes"));
  EXPECT_TRUE(requests[0].body.contains("filename=\"notes.txt\""));
  EXPECT_TRUE(requests[0].body.contains(ticket.Subject.toUtf8()));
}

// A console program that is missing or fails has sent nothing: the user is told, naming the program, and
// the form stays open with what was entered.
TEST_F(HelpCenterTest, ATicketTheConsoleProgramDidNotTakeKeepsTheFormOpen) {
  const QString failing = fDir.filePath("tillory-fails");
  {
    QFile out(failing);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("#!/bin/sh\nexit 3\n");
  }
  // With the execute permission the script starts and then ends with code 3; without it, this case
  // would turn into the one where the program cannot start.
  QFile::setPermissions(failing, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QString missing = fDir.filePath("Tillory.exe");
  const struct {
    QString program, text;
  } cases[] = {
      {missing, "The program " + QDir::toNativeSeparators(missing) + " could not start. The ticket was not sent."},
      {failing, "The program " + QDir::toNativeSeparators(failing) + " ended with an error. The ticket was not sent."},
  };
  for (const auto& c : cases) {
    OverrideTilloryProgram(c.program);
    THelpCenterSupportF form;
    form.FormShow();
    form.edtSubject->setText("Clash");
    form.edtDescrip->setPlainText("2A Student Names");
    // The archive counts as an attachment, so the submit button takes the route through the
    // console program.
    ASSERT_EQ(form.lvFilesSend.size(), 1);
    form.show();
    // Reset drops the messages collected so far, so the joined texts below prove that exactly this
    // one message was shown.
    Responder().Reset();
    Responder().Answer(mrOk);
    form.imgSubmit->click();
    EXPECT_EQ(Responder().Texts().join("\n").toStdString(), c.text.toStdString());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.imgSubmit->isEnabled());
    EXPECT_EQ(form.edtSubject->text(), "Clash");
    EXPECT_EQ(form.edtDescrip->toPlainText(), "2A Student Names");
    EXPECT_EQ(form.lvFilesSend.size(), 1);
    // A wait cursor must be taken off on the failure path too, or the application would keep
    // showing it.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    form.hide();
  }
}

TEST_F(HelpCenterTest, TheSignInFormKeepsTheDetails) {
  fReg.fFreshDeskPassword = "old";
  THelpCenterConnectF form;
  form.FormShow();
  EXPECT_EQ(form.edtUsername->text(), "ann@school.example");
  EXPECT_EQ(form.edtPassword->echoMode(), QLineEdit::Password);
  // With the four fields empty the button is disabled; a password alone is enough to enable it.
  // Accepting stores the emptied fields as well, so the old e-mail becomes an empty text.
  for (QLineEdit* e : {form.edtName, form.edtSurname, form.edtUsername, form.edtPassword}) e->clear();
  EXPECT_FALSE(form.btnLogIn->isEnabled());
  form.edtPassword->setText("new pass");
  EXPECT_TRUE(form.btnLogIn->isEnabled());
  form.btnLogIn->click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(fReg.fFreshDeskPassword, "new pass");
  EXPECT_EQ(fReg.fFreshDeskEmail, "");
}

}  // namespace
