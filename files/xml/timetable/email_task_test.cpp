// The e-mail compose form on the sample school: the teacher timetables' e-mail buttons open it with the
// teachers' merge fields, the default subject and the recipients, one of whom has no address; its send
// buttons mail each teacher his own timetable through an SMTP server on the loopback.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTextEdit>

#include "core/global_values.h"
#include "core/reg_core.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "output/email/email_form.h"
#include "output/email/email_recipients.h"
#include "output/email/email_send.h"
#include "output/email/mail_account.h"
#include "output/email/mail_transport.h"
#include "output/email/mime_message.h"
#include "output/office/pdf_file_names.h"
#include "output/print/print_all.h"
#include "output/print/print_form.h"
#include "output/print/print_entry.h"
#include "shell/frame_hooks_install.h"
#include "shell/print_install.h"
#include "testing/loopback_smtp.h"
#include "testing/mime_reader.h"
#include "testing/scripted_responder.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/dialogs/progress_form.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/supp_list_form.h"

namespace {

class EmailTask : public TSampleTaskTest {
protected:
  void SetUp() override {
    TSampleTaskTest::SetUp();
    InstallTaskRoutines();
    InstallPrint();
    RegT->fPrintShowTeacherLoads = true;  // no question about yard duties
    RegCore->fEmailAddress = QStringLiteral("office@lakeside.test");
    RegCore->fSMTPConnection = QStringLiteral("127.0.0.1");
    RegCore->fDefaultBackupFolder = TestEnvironment::NewTempFolder();
    SetMailTransportFactory([](const TMailAccount& AAccount) {
      TMailAccount account = AAccount;
      account.caFile = TLoopbackSmtpServer::CertificateFile();
      account.timeoutSeconds = 20;
      return NewSmtpTransport(account);
    });
  }
  void TearDown() override {
    SetMailTransportFactory(nullptr);
    FreeEmailF();
    FreePrintF();
    EmailPrintState() = TEmailPrintState();
    OfficeOutputs() = TOfficeOutputs();
    SuppListSlots().OpenEmailForm = nullptr;
    UnbindTaskRoutines();
    TSampleTaskTest::TearDown();
  }
  // Opens the form from a button; AInspect sees it while it is shown.
  void OpenFrom(const QString& AButton, const std::function<void(TEmailF*)>& AInspect) {
    bool shown = false;
    Responder().AnswerWith([&](const TModalRequest& request) {
      EXPECT_EQ(request.form, EmailF);
      EXPECT_TRUE(GlobalActiveEmail);
      AInspect(EmailF);
      shown = true;
      TModalReply reply;
      reply.modalResult = mrCancel;
      return reply;
    });
    Click(AButton);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(GlobalActiveEmail);
  }
};

TEST_F(EmailTask, TheTeacherTimetablesOpenTheComposeForm) {
  auto* silent = TeacherTDList->ItemAs<TTeacherTD>(2);
  const QString silentName = silent->GetName();
  silent->SetEmail(QString());
  ASSERT_TRUE(SaveAndReopen());
  Show(TRIndividualTeacherTimetables);
  TeacherTDList->SetIncluded(true);
  TeacherTDList->Items(5)->fIncluded = false;
  const int teachers = TeacherTDList->Count();

  // "Email Teachers": each included teacher his own timetable, chosen through the included flags.
  OpenFrom("Email", [&](TEmailF* f) {
    EXPECT_EQ(f->edtSubject->text(), "Timetable for [First Name] [Family Name]");
    EXPECT_EQ(f->Fields.toStdString(), "First Name;Family Name;Code;Proposed Load;Actual Allot;Actual Load;%Prop Load;"
                         "Days Unavailable;Periods Unavailable;Max YD Load;YD Load;Periods Off;Consecutive Periods;"
                         "Email;Phone;");  // no middle names by default; the school's teacher spare field
    EXPECT_EQ(f->cbbSelectField->count(), 15);
    EXPECT_EQ(f->lblSelectList->text(), TeacherTDList->SelectedLabel("Teacher"));
    EXPECT_TRUE(f->grpSelection->isHidden());
    EXPECT_EQ(f->cbbSendersEmail->currentText(), "office@lakeside.test");
    EXPECT_TRUE(f->btnSend->isEnabled());
    QStringList notSelected;
    PrepareEmailList(notSelected);
    EXPECT_EQ(GlobalEmailsCount, teachers - 1);
    EXPECT_EQ(notSelected, QStringList{TeacherTDList->Items(5)->NameFormat(SLItemIndex)});
    QStringList withoutAddress;
    for (const TBaseName* teacher : EmailRecipients::emailList)
      if (GetEmail(teacher).isEmpty()) withoutAddress << teacher->GetName();
    EXPECT_EQ(withoutAddress, QStringList{silentName});
  });

  // "Email Full Report": the full report to teachers chosen by name, all of them to start with.
  OpenFrom("FullEmail", [&](TEmailF* f) {
    EXPECT_EQ(f->edtSubject->text(), "Individual Teacher Timetables");
    EXPECT_EQ(f->lblSelectList->text(), "Teachers selected: All (" + QString::number(teachers) + ")");
    EXPECT_FALSE(f->grpSelection->isHidden());
    EXPECT_EQ(EmailRecipients::EmailListSl.size(), teachers);
    EXPECT_TRUE(FindIfTaskSelectionDoNotEffectMainList());
    EXPECT_TRUE(FindIfEmailFullReport());
  });
}

// The sample with markup in one teacher's first name and no address for another; the teacher timetables
// shown with one teacher left out; a logo set.
class EmailSending : public EmailTask {
protected:
  void SetUp() override {
    EmailTask::SetUp();
    CreateSelectItemForms(nullptr);
    TeacherTDList->ItemAs<TTeacherTD>(0)->SetFirstName(QStringLiteral("Ann & <Jo>"));
    TeacherTDList->ItemAs<TTeacherTD>(2)->SetEmail(QString());
    ASSERT_TRUE(SaveAndReopen());
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    RegCore->fEmailLogo = TestEnvironment::NewTempFolder() + "/logo.png";
    ASSERT_TRUE(logo.save(RegCore->fEmailLogo));
    Show(TRIndividualTeacherTimetables);
    TeacherTDList->SetIncluded(true);
    TeacherTDList->Items(5)->fIncluded = false;
    Show(TRIndividualTeacherTimetables);
    ASSERT_EQ(NumberofSheets(), TeacherTDList->Count() - 1);
    fIncluded = TeacherTDList->ArrayOfIncluded();
    fNumber = GetTheNumber(lnTeacherTD);
  }
  void TearDown() override {
    EmailTask::TearDown();
    delete SelectItemF;
    delete SelectItemF2;
    SelectItemF = SelectItemF2 = nullptr;
  }
  // The teachers in the order they are mailed: the last included first.
  QList<TTeacherTD*> MailOrder() const {
    QList<TTeacherTD*> order;
    for (int i = TeacherTDList->Count() - 1; i >= 0; --i)
      if (TeacherTDList->Items(i)->fIncluded && i != 2) order << TeacherTDList->ItemAs<TTeacherTD>(i);
    return order;
  }
  // "Email Teachers", the body typed, a send button pressed with AAnswers queued for what it asks.
  void SendFrom(TLoopbackSmtpServer& AServer, bool ATest, const std::function<void()>& AAnswers,
                const QString& AButton = QStringLiteral("Email")) {
    RegCore->fSMTPPortNumber = AServer.serverPort();
    Responder().AnswerWith([&](const TModalRequest&) {
      TEmailF* f = EmailF;
      f->redtBody->setPlainText(QStringLiteral("Dear [First Name] [Family Name],\nyour timetable."));
      AAnswers();
      (ATest ? f->btnSendVerify : f->btnSend)->click();
      fShowOneAfterRun = EmailPrintState().ActiveEmailShowOneInFullReport;
      fEmailAfterRun = GlobalActiveEmail;
      fSent = Texts(f->lstEmail);
      fNoAddress = Texts(f->lstNoEmail);
      fNotSelected = Texts(f->lstNoInclude);
      Grab(f, ATest ? "compose_after_test.png" : "compose_summary.png");
      TModalReply reply;
      reply.modalResult = mrCancel;
      return reply;
    });
    Click(AButton);
    EXPECT_FALSE(fShowOneAfterRun);
    EXPECT_EQ(fEmailAfterRun, fOpenAfterRun);  // while the form is open
    EXPECT_FALSE(GlobalActiveEmail);
    EXPECT_FALSE(EmailPrintState().ActiveEmailShowOneInFullReport);
    EXPECT_FALSE(EmailRunActive());
    // The display and the included flags are as they were.
    EXPECT_EQ(TeacherTDList->ArrayOfIncluded(), fIncluded);
    EXPECT_EQ(GetTheNumber(lnTeacherTD), fNumber);
  }
  const TModalRequest* Confirmation() const {
    for (const TModalRequest& request : Responder().Requests())
      if (request.caption == "Email Confirmation") return &request;
    return nullptr;
  }
  static QStringList Texts(const QListWidget* AList) {
    QStringList texts;
    for (int i = 0; i < AList->count(); ++i) texts << AList->item(i)->text();
    return texts;
  }
  static void Grab(TEmailF* AWidget, const QString& AName) {
    const QString folder = qEnvironmentVariable("KESTRANE_SHOT_DIR");
    if (folder.isEmpty()) return;
    AWidget->show();
    if (!AName.contains("test")) AWidget->btnShowSummary->click();  // the form itself after a test send
    for (int k = 0; k < 10; ++k) QApplication::processEvents();
    AWidget->grab().save(folder + "/" + AName);
    AWidget->btnCloseClick();
  }
  static QString PdfText(const QByteArray& ABytes) {
    const QString path = TestEnvironment::NewTempFolder() + "/attachment.pdf";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QString();
    file.write(ABytes);
    file.close();
    QProcess process;
    process.start("pdftotext", {path, "-"});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
  }

  QList<bool> fIncluded;
  int fNumber = 0;
  bool fShowOneAfterRun = true, fEmailAfterRun = false, fOpenAfterRun = true;
  QStringList fSent, fNoAddress, fNotSelected;
};

TEST_F(EmailSending, EachTeacherGetsHisOwnMergedTimetable) {
  TLoopbackSmtpServer server({});
  ASSERT_TRUE(server.Start());
  SendFrom(server, false, [] {
    Responder().Answer(mrYes);
    Responder().Answer(mrOk);
  });
  const int included = int(fIncluded.count(true));
  EXPECT_TRUE(Responder().Texts().contains("You are about to send " + QString::number(included) +
                                           " emails. Do you want to proceed?"));
  const QList<TTeacherTD*> order = MailOrder();
  ASSERT_EQ(server.Received.size(), order.size());
  for (int i = 0; i < order.size(); ++i) {
    const TTeacherTD* teacher = order[i];
    SCOPED_TRACE(teacher->GetCode().toStdString());
    const TLoopbackSmtpServer::TReceived& received = server.Received[i];
    EXPECT_TRUE(received.overTls);
    EXPECT_EQ(received.to, QStringList{GetEmail(teacher)});
    const TMimePart mail = ParseMime(received.message);
    EXPECT_EQ(mail.Header("subject"), "Timetable for " + teacher->GetFirstName() + " " + teacher->GetFamilyName());
    QString html, logoId;
    QByteArray pdf;
    for (const TMimePart* part : mail.Leaves()) {
      if (part->Type() == "text/html") html = QString::fromUtf8(part->body);
      if (part->Type().startsWith("image/")) logoId = part->Header("content-id");
      if (part->Type() == "application/pdf") pdf = part->body;
    }
    EXPECT_TRUE(html.contains("Dear " + teacher->GetFirstName().toHtmlEscaped() + " " +
                              teacher->GetFamilyName().toHtmlEscaped()))
        << html.toStdString();
    EXPECT_FALSE(html.contains("<Jo>"));
    EXPECT_TRUE(html.contains("cid:" + LogoContentId()));
    EXPECT_EQ(logoId, "<" + LogoContentId() + ">");
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.startsWith("Teacher Timetable: " + teacher->GetCode() + " ")) << text.left(100).toStdString();
  }
  EXPECT_EQ(fSent.size(), order.size());
  EXPECT_EQ(fNoAddress, QStringList{TeacherTDList->Items(2)->NameFormat(SLItemIndex)});
  EXPECT_EQ(fNotSelected, QStringList{TeacherTDList->Items(5)->NameFormat(SLItemIndex)});
  const TModalRequest* confirmation = Confirmation();
  ASSERT_NE(confirmation, nullptr);
  EXPECT_EQ(confirmation->text, QString("Number of selected recipients: %1\n\nNumber of emails sent: %2\n\n"
                                        "Number of selected recipients without an email address: 1")
                                    .arg(included)
                                    .arg(order.size()));
}

// The full report goes to the teachers chosen by name, all of them: made once, the same file in every mail.
TEST_F(EmailSending, TheFullReportIsMadeOnceForEveryTeacher) {
  TLoopbackSmtpServer server({});
  ASSERT_TRUE(server.Start());
  SendFrom(
      server, false,
      [] {
        Responder().Answer(mrYes);
        Responder().Answer(mrOk);
      },
      "FullEmail");
  const int teachers = TeacherTDList->Count();
  ASSERT_EQ(server.Received.size(), teachers - 1);
  QByteArray first;
  for (const TLoopbackSmtpServer::TReceived& received : server.Received) {
    QByteArray pdf;
    const TMimePart mail = ParseMime(received.message);
    for (const TMimePart* part : mail.Leaves())
      if (part->Type() == "application/pdf") pdf = part->body;
    if (first.isEmpty()) first = pdf;
    EXPECT_EQ(pdf, first);
  }
  const QString text = PdfText(first);
  // The report is the display's: the teacher left out of it is not in it, though he is mailed it.
  for (int i = 0; i < teachers; ++i)
    EXPECT_EQ(text.contains("Teacher Timetable: " + TeacherTDList->Items(i)->GetCode() + " "), i != 5) << i;
  EXPECT_EQ(fNoAddress, QStringList{TeacherTDList->Items(2)->NameFormat(SLItemIndex)});
}

TEST_F(EmailSending, ATestSendReachesOnlyTheTestAddress) {
  TLoopbackSmtpServer server({});
  ASSERT_TRUE(server.Start());
  SendFrom(server, true, [] {
    Responder().AnswerInput("check@lakeside.test");
    Responder().Answer(mrOk);
  });
  ASSERT_EQ(server.Received.size(), 1);
  EXPECT_EQ(server.Received[0].to, QStringList{"check@lakeside.test"});
  EXPECT_TRUE(ParseMime(server.Received[0].message).Header("subject").startsWith("Timetable for "));
  EXPECT_EQ(fSent.size(), 1);  // the merged teacher counts as sent
  ASSERT_NE(Confirmation(), nullptr);
}

// With the picker showing, the test mail is merged for the item found there.
TEST_F(EmailSending, ATestSendWithThePickerShowingMergesItsFoundItem) {
  TSelectItemF* select = GetSelect();
  ASSERT_NE(select, nullptr);
  select->show();
  ASSERT_GE(select->cbFind->count(), 3);
  select->cbFind->setCurrentRow(2);
  TLoopbackSmtpServer server({});
  ASSERT_TRUE(server.Start());
  SendFrom(server, true, [] {
    Responder().AnswerInput("check@lakeside.test");
    Responder().Answer(mrOk);
  });
  select->hide();
  ASSERT_EQ(server.Received.size(), 1);
  EXPECT_EQ(server.Received[0].to, QStringList{"check@lakeside.test"});
  // The third teacher, although he has no address of his own.
  EXPECT_EQ(fSent, QStringList{TeacherTDList->Items(2)->NameFormat(SLItemIndex)});
}

TEST_F(EmailSending, AServerRefusingMidRunEndsTheRunWithItsReport) {
  TLoopbackSmtpServer server({true, 2});
  ASSERT_TRUE(server.Start());
  SendFrom(server, false, [] {
    Responder().Answer(mrYes);
    Responder().Answer(mrOk);
  });
  EXPECT_EQ(server.Received.size(), 1);
  EXPECT_EQ(server.Refused, 1);
  EXPECT_EQ(fSent, QStringList{MailOrder().first()->NameFormat(SLItemIndex)});
  const TModalRequest* confirmation = Confirmation();
  ASSERT_NE(confirmation, nullptr);
  EXPECT_EQ(confirmation->dlgType, TMsgDlgType::mtWarning);
  EXPECT_TRUE(confirmation->text.contains("Number of emails sent: 1"));
  EXPECT_TRUE(confirmation->text.contains("Number of emails not sent: "));
  EXPECT_TRUE(confirmation->text.contains("Sending stopped: ")) << confirmation->text.toStdString();
}

// Cancel pressed while the first mail goes: the question comes before each further mail; Yes stops the run
// after the mail in hand and shows no confirmation, No goes on. Closing the form stops it before the next
// mail starts.
TEST_F(EmailSending, CancellingAsksBeforeEachFurtherMail) {
  // Presses Cancel on the progress form once the first mail has been handed over.
  struct TCancellingTransport : TFakeMailTransport {
    bool Send(const TMailEnvelope& AEnvelope, const QByteArray& AMessage, QString& AError) override {
      const bool ok = TFakeMailTransport::Send(AEnvelope, AMessage, AError);
      if (++fMails == 1) QMetaObject::invokeMethod(qApp, fPress, Qt::QueuedConnection);
      return ok;
    }
    std::function<void()> fPress;
    int fMails = 0;
  };
  struct TCase {
    bool closeForm;  // the form is closed instead
    int answer;
    int questions, sent;
    bool confirmed;
  };
  const int mails = int(MailOrder().size());
  const int recipients = mails + 1;  // one has no address
  for (const TCase& c : {TCase{false, mrYes, 1, 2, false}, TCase{false, mrNo, recipients - 1, mails, true},
                         TCase{true, mrNone, 0, 1, false}}) {
    SCOPED_TRACE(c.answer);
    fOpenAfterRun = !c.closeForm;
    Responder().Reset();
    std::shared_ptr<TFakeMailLog> log;
    SetMailTransportFactory([&log, &c](const TMailAccount&) {
      auto transport = std::make_unique<TCancellingTransport>();
      transport->fPress = [close = c.closeForm] {
        if (close)
          EmailF->EmailFormClose();
        else
          Responsecancel = true;
      };
      log = transport->Log();
      return transport;
    });
    TLoopbackSmtpServer server({});
    ASSERT_TRUE(server.Start());
    SendFrom(server, false, [&] {
      Responder().Answer(mrYes);
      for (int k = 0; k < c.questions; ++k) Responder().Answer(c.answer);
      if (c.confirmed) Responder().Answer(mrOk);
    });
    EXPECT_EQ(Responder().Texts().count("Do you want to cancel Sending Email"), c.questions);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->Sent().size(), c.sent);
    EXPECT_EQ(fSent.size(), c.closeForm ? 0 : c.sent);  // a closed form shows no summary
    EXPECT_EQ(Confirmation() != nullptr, c.confirmed);
    EXPECT_EQ(Responder().PendingAnswers(), 0);
  }
}

}  // namespace
