// The mail layer: MIME round trips, the merge run on the fake transport, SMTP over a loopback server with
// STARTTLS, and the drafts opened for the user.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include "core/project.h"
#include "core/reg_core.h"
#include "output/email/email_form.h"
#include "output/email/email_send.h"
#include "output/email/fixed_mails.h"
#include "output/email/mail_draft_form.h"
#include "output/email/mail_account.h"
#include "output/email/mail_run.h"
#include "output/email/mail_transport.h"
#include "output/email/mime_message.h"
#include "platform/process_runner.h"
#include "platform/secret_store.h"
#include "testing/loopback_smtp.h"
#include "testing/mime_reader.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"

namespace {

// The QFile closes when it goes out of scope, so the data is on disk before the caller uses the
// path. An existing file of that name is overwritten. A failed open marks the test as failed but
// still returns the path.
QString WriteFile(const QString& AFolder, const QString& AName, const QByteArray& AData) {
  const QString path = QDir(AFolder).filePath(AName);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(AData);
  return path;
}

// Gives the first leaf, in the order of Leaves(), whose type matches exactly, or null when there
// is none. Callers keep the parsed message in a variable of their own while they use the pointer.
const TMimePart* LeafOfType(const TMimePart& AMessage, const QByteArray& AType) {
  for (const TMimePart* leaf : AMessage.Leaves())
    if (leaf->Type() == AType) return leaf;
  return nullptr;
}

// Each case is built with BuildMime and read back with ParseMime, so a value passes only if it
// survives both. The cases take different paths through the encoder: plain ASCII, encoded words
// long enough to need folding, an emoji beside a name with quotes, and line breaks inside values.
TEST(MailMime, HeadersAndFileNamesRoundTrip) {
  const QString folder = TestEnvironment::NewTempFolder();
  const struct {
    QString subject, name, file, expectedSubject;
  } cases[] = {
      {"Timetable for Term 1", "Ann Lee", "Lee.pdf", "Timetable for Term 1"},
      {QString::fromUtf8("Zoë Müller – Stundenplan für das zweite Halbjahr mit Änderungen ab Montag"),
       QString::fromUtf8("Zoë Müller"), QString::fromUtf8("Müller Zoë.pdf"),
       QString::fromUtf8("Zoë Müller – Stundenplan für das zweite Halbjahr mit Änderungen ab Montag")},
      {QString::fromUtf8("数学の時間割 😀"), QString::fromUtf8("O'Brien, \"Sam\""), "plain.pdf",
       QString::fromUtf8("数学の時間割 😀")},
      // A line break in a value must not start a header of its own.
      {"Hello\r\nBcc: victim@example.com", "Eve\nBcc: x@y.example", "a.pdf", "Hello  Bcc: victim@example.com"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.subject.toStdString());
    // Bytes above 0x7F show that the attachment comes back byte for byte. The 3009 bytes make 4012
    // characters of base64, which is 53 lines, so the line splitting is covered too.
    const QByteArray pdf = QByteArray("%PDF-1.4 ") + QByteArray(3000, '\xA7');
    TMailMessage message;
    message.fromAddress = "office@school.example";
    message.fromName = c.name;
    message.to = {"ann@school.example"};
    message.replyTo = "replies@school.example";
    message.subject = c.subject;
    message.htmlBody = QString::fromUtf8("<p>Grüße</p>");
    message.attachments = {WriteFile(folder, c.file, pdf)};
    const QByteArray mime = BuildMime(message);

    const QByteArray head = mime.left(mime.indexOf("\r\n\r\n"));
    // Splitting at \n leaves the \r on each line, so the limit of 78 counts it. Only the top
    // headers are looked at, since the parts' own headers come after the first blank line.
    for (const QByteArray& line : head.split('\n')) {
      EXPECT_LE(line.size(), 78) << line.constData();
      for (char ch : line) EXPECT_GT(uchar(ch), 0) << "8-bit in a header";
      // In the last case subject and name both hold a line break followed by "Bcc:". If the break
      // were kept, that text would begin a line and fail here.
      EXPECT_FALSE(line.toLower().startsWith("bcc")) << line.constData();
    }
    const TMimePart parsed = ParseMime(mime);
    EXPECT_EQ(parsed.Header("subject"), c.expectedSubject);
    EXPECT_EQ(parsed.Header("reply-to"), "<replies@school.example>");
    EXPECT_TRUE(parsed.Header("from").endsWith("<office@school.example>"));
    // Only the first word of the name is compared, such as "O'Brien,", so the check does not
    // depend on how the quotes further on are escaped.
    EXPECT_TRUE(parsed.Header("from").contains(QString(c.name).replace('\n', ' ').section(' ', 0, 0)));
    // The HTML sits in a multipart/related part of its own even when the message has no inline
    // files, so the attachment is parts[1].
    ASSERT_EQ(parsed.Type(), "multipart/mixed");
    ASSERT_EQ(parsed.parts.size(), 2);
    EXPECT_EQ(parsed.parts[0].Type(), "multipart/related");
    const TMimePart* html = LeafOfType(parsed, "text/html");
    ASSERT_NE(html, nullptr);
    EXPECT_EQ(QString::fromUtf8(html->body), QString::fromUtf8("<p>Grüße</p>"));
    const TMimePart& attached = parsed.parts[1];
    EXPECT_EQ(attached.Type(), "application/pdf");
    EXPECT_EQ(attached.Parameter("content-disposition", "filename"), c.file);
    EXPECT_EQ(attached.body, pdf);
  }
}

// One run and what it must report. refuseFrom counts send attempts from 1, with 0 for no refusal,
// while failPrepareAt counts positions from 0, so 2 and 1 both stop the run at the second mail.
// sentTo and sent must be in the same order, because sent[i] names the person whose merged mail is
// message i.
struct TRunCase {
  const char* title;
  QStringList addresses;  // of A, B, C, in list order; empty: no address
  int refuseFrom = 0;
  int failPrepareAt = -1;  // the position whose preparation fails
  QString testAddress;
  bool succeeded;
  QStringList sentTo;  // envelope recipients, in sending order
  QStringList sent, noAddress, notSent;
};

// Supplies a request whose preparation writes a different report for each person, and records who
// was prepared. The SMTP tests derive from it, so the fake and the real transport are held to the
// same merged mails.
class MailRun : public testing::Test {
protected:
  void SetUp() override {
    fFolder = TestEnvironment::NewTempFolder();
    // The length is given as 12: eight signature bytes and the four of "logo". It need not be a
    // real picture, because the mail takes the part's type from the .png name.
    fLogo = WriteFile(fFolder, "crest.png", QByteArray("\x89PNG\r\n\x1a\nlogo", 12));
    fExtra = WriteFile(fFolder, "Notes.txt", "notes");
  }

  // Takes at most three addresses, one for each name below. AFailPrepareAt follows the sending
  // order, which starts at the end of the list: with three addresses, 0 is Cy Cole and 2 is Ann
  // Able.
  TMailRunRequest Request(const QStringList& AAddresses, int AFailPrepareAt = -1) {
    TMailRunRequest request;
    const QStringList names = {"Ann Able", "Bob Brown", "Cy Cole"};
    for (int i = 0; i < AAddresses.size(); ++i) request.recipients.append({names[i], AAddresses[i], i});
    request.sender = "office@school.example";
    request.replyTo = "replies@school.example";
    request.logoPath = fLogo;
    // The second file is never created. It is in every request so that each run also shows that a
    // missing file is left out and does not stop the mail.
    request.extraAttachments = {fExtra, fFolder + "/missing.doc"};
    // The function captures the fixture, which therefore has to outlive the run. It is called on
    // the thread that owns the run, so fPrepared needs no lock.
    request.prepare = [this, AFailPrepareAt](const TMailRecipient& ARecipient, int APosition, TPreparedMail& AMail,
                                             QString& AError) {
      // Recorded before the failure below, so a person whose report fails is counted as well. The
      // comparison with the RecipientStarted signals relies on this.
      fPrepared << ARecipient.name;
      if (APosition == AFailPrepareAt) {
        AError = "The report could not be made.";
        return false;
      }
      AMail.subject = "Timetable of " + ARecipient.name;
      AMail.htmlBody = "<p>Dear " + ARecipient.name.toHtmlEscaped() + "</p>";
      // The person's name is in both the file name and the content, so a report attached to
      // somebody else's mail is noticed.
      AMail.attachments = {WriteFile(fFolder, ARecipient.name + ".pdf", ARecipient.name.toUtf8() + " report")};
      return true;
    };
    return request;
  }

  // Each message names its own person in subject, body and attachment, and shows the logo by Content-ID.
  static void ExpectMerged(const QByteArray& AMime, const QString& AName) {
    const TMimePart parsed = ParseMime(AMime);
    EXPECT_EQ(parsed.Header("subject"), "Timetable of " + AName);
    const TMimePart* html = LeafOfType(parsed, "text/html");
    // An ASSERT leaves only this helper, and the calling test goes on with its next mail.
    ASSERT_NE(html, nullptr);
    // The preparation escapes the name for HTML. The names used here hold nothing that escaping
    // changes, so the plain name can be compared.
    EXPECT_TRUE(html->body.contains(("<p>Dear " + AName + "</p>").toUtf8()));
    EXPECT_TRUE(html->body.contains("<img src=\"cid:logo@kestrane\">"));
    const TMimePart* logo = LeafOfType(parsed, "image/png");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->headers.value("content-id"), "<logo@kestrane>");
    ASSERT_EQ(parsed.parts.size(), 3);  // the related body, the report, the extra file that exists
    EXPECT_EQ(parsed.parts[1].Parameter("content-disposition", "filename"), AName + ".pdf");
    EXPECT_EQ(parsed.parts[1].body, (AName + " report").toUtf8());
    EXPECT_EQ(parsed.parts[2].Parameter("content-disposition", "filename"), "Notes.txt");
  }

  QString fFolder, fLogo, fExtra;
  QStringList fPrepared;
};

TEST_F(MailRun, SendsLastToFirstAndReportsWhatWasNotSent) {
  const QStringList abc = {"ann@school.example", "bob@school.example", "cy@school.example"};
  // A missing address does not make a run fail, but a refusal or a failed report does. When the
  // second mail is refused, Cy is sent, Bob is refused and Ann is never tried, so notSent lists
  // Bob and Ann in sending order. The test mail carries the merge of Ann, the first in the list,
  // although an ordinary run begins with Cy.
  const TRunCase cases[] = {
      {"all three", abc, 0, -1, {}, true, {"cy@school.example", "bob@school.example", "ann@school.example"},
       {"Cy Cole", "Bob Brown", "Ann Able"}, {}, {}},
      {"no address for Bob", {"ann@school.example", "", "cy@school.example"}, 0, -1, {}, true,
       {"cy@school.example", "ann@school.example"}, {"Cy Cole", "Ann Able"}, {"Bob Brown"}, {}},
      {"server refuses the second", abc, 2, -1, {}, false, {"cy@school.example"}, {"Cy Cole"}, {},
       {"Bob Brown", "Ann Able"}},
      {"the second report cannot be made", abc, 0, 1, {}, false, {"cy@school.example"}, {"Cy Cole"}, {},
       {"Bob Brown", "Ann Able"}},
      {"test mail", abc, 0, -1, "me@school.example", true, {"me@school.example"}, {"Ann Able"}, {}, {}},
  };
  for (const TRunCase& c : cases) {
    SCOPED_TRACE(c.title);
    fPrepared.clear();
    // Each case needs a new transport, because the refusal counts all attempts since the transport
    // was made.
    auto transport = std::make_unique<TFakeMailTransport>();
    if (c.refuseFrom) transport->RefuseFrom(c.refuseFrom);
    // Taken before the transport is moved into the run. The shared pointer keeps the log readable
    // whatever the run does with its transport.
    const std::shared_ptr<TFakeMailLog> log = transport->Log();
    TMailRun run(std::move(transport));
    QStringList started;
    QObject::connect(&run, &TMailRun::RecipientStarted, [&](int, int, const QString& AName) { started << AName; });
    TMailRunRequest request = Request(c.addresses, c.failPrepareAt);
    request.testAddress = c.testAddress;
    EXPECT_EQ(run.Run(request), c.succeeded);
    const TMailRunSummary& summary = run.Summary();
    EXPECT_EQ(summary.sent, c.sent);
    EXPECT_EQ(summary.noAddress, c.noAddress);
    EXPECT_EQ(summary.notSent, c.notSent);
    EXPECT_EQ(summary.error.isEmpty(), c.succeeded);
    // The signal and the preparation must each come once for every mail and in the same order,
    // including the mail whose preparation fails.
    EXPECT_EQ(started, fPrepared);
    QStringList sentTo;
    for (const TFakeMailLog::TSent& sent : log->Sent()) {
      sentTo << sent.envelope.to;
      EXPECT_EQ(sent.envelope.from, "office@school.example");
    }
    EXPECT_EQ(sentTo, c.sentTo);
    // The i-th message must be the merge for the i-th name in sent. For the test mail this shows
    // that only the address is replaced, not the person.
    for (qsizetype i = 0; i < log->Sent().size(); ++i) ExpectMerged(log->Sent()[i].message, c.sent[i]);
  }
}

// The first attempt is refused, so nothing goes out. The person without an address is still listed
// apart from the one not sent: 0 sent, 1 without an address and 1 not sent add up to the 2
// selected.
TEST_F(MailRun, SummaryOfAFailedRunSaysWhy) {
  auto transport = std::make_unique<TFakeMailTransport>();
  transport->RefuseFrom(1, "550 Mailbox unavailable");
  TMailRun run(std::move(transport));
  EXPECT_FALSE(run.Run(Request({"ann@school.example", ""})));
  const TMailRunSummary& summary = run.Summary();
  EXPECT_EQ(summary.noAddress, QStringList{"Bob Brown"});
  EXPECT_EQ(summary.SentCaption(), "Emails Sent ( 0 of 2 ) ");
  EXPECT_EQ(summary.NoAddressCaption(), "No Email Address ( 1 of 2 ) ");
  EXPECT_EQ(summary.Text(),
            "Number of selected recipients: 2\nNumber of emails sent: 0\n"
            "Number of selected recipients without an email address: 1\nNumber of emails not sent: 1\n"
            "Sending stopped: 550 Mailbox unavailable");
}

TEST_F(MailRun, CancelStopsBeforeTheNextMail) {
  auto transport = std::make_unique<TFakeMailTransport>();
  const std::shared_ptr<TFakeMailLog> log = transport->Log();
  TMailRun run(std::move(transport));
  // Position 1 is the second mail, Bob's. The cancel arrives from inside the signal, which comes
  // before that mail is prepared.
  QObject::connect(&run, &TMailRun::RecipientStarted, [&](int APosition, int, const QString&) {
    if (APosition == 1) run.Cancel();
  });
  EXPECT_FALSE(run.Run(Request({"ann@school.example", "bob@school.example", "cy@school.example"})));
  EXPECT_TRUE(run.Summary().cancelled);
  // A cancelled run has no error text. Run() still returns false, because success needs both an
  // empty error and no cancel.
  EXPECT_TRUE(run.Summary().error.isEmpty());
  // Bob's mail was in hand when the cancel came: it still goes; Ann's does not.
  EXPECT_EQ(log->Sent().size(), 2);
  EXPECT_EQ(run.Summary().notSent, QStringList{"Ann Able"});
}

// SMTP through libcurl to a server on 127.0.0.1 that speaks STARTTLS with the test certificate.
class SmtpLoopback : public MailRun {
protected:
  // A working account for the loopback server, which single tests then change. The password holds
  // non-ASCII letters, signs and a space, so that a login which alters any of them is noticed. The
  // certificate file lets the client accept the server's test certificate.
  TMailAccount Account(quint16 APort) const {
    TMailAccount account;
    account.host = "127.0.0.1";
    account.port = APort;
    account.user = "office";
    account.password = QString::fromUtf8("pä$$ word");
    account.address = "office@school.example";
    account.caFile = TLoopbackSmtpServer::CertificateFile();
    account.timeoutSeconds = 20;
    return account;
  }
};

TEST_F(SmtpLoopback, ARunOfThreeSendsThreeMergedMailsOverStartTls) {
  TLoopbackSmtpServer server({});
  ASSERT_TRUE(server.Start());
  // The server has to be started first, because the account needs the port it listens on.
  TMailRun run(NewSmtpTransport(Account(server.serverPort())));
  ASSERT_TRUE(run.Run(Request({"ann@school.example", "bob@school.example", "cy@school.example"})))
      << run.Summary().error.toStdString();
  ASSERT_EQ(server.Received.size(), 3);
  const QStringList names = {"Cy Cole", "Bob Brown", "Ann Able"};
  const QStringList addresses = {"cy@school.example", "bob@school.example", "ann@school.example"};
  for (int i = 0; i < 3; ++i) {
    const TLoopbackSmtpServer::TReceived& received = server.Received[i];
    // Checked for every message, not just the first, so that a later mail of the run cannot go out
    // unencrypted or under another login.
    EXPECT_TRUE(received.overTls);
    EXPECT_EQ(received.user, "office");
    EXPECT_EQ(received.password, QString::fromUtf8("pä$$ word"));
    EXPECT_EQ(received.from, "office@school.example");
    EXPECT_EQ(received.to, QStringList{addresses[i]});
    ExpectMerged(received.message, names[i]);
  }
}

TEST_F(SmtpLoopback, AServerRefusingMidRunEndsTheRunWithItsReport) {
  // The second value makes the server refuse from the second message on, like RefuseFrom(2) on the
  // fake transport.
  TLoopbackSmtpServer server({true, 2});
  ASSERT_TRUE(server.Start());
  TMailRun run(NewSmtpTransport(Account(server.serverPort())));
  EXPECT_FALSE(run.Run(Request({"ann@school.example", "bob@school.example", "cy@school.example"})));
  // One message taken and one refused make two attempts for three recipients: after the refusal
  // the last mail is not tried.
  EXPECT_EQ(server.Received.size(), 1);
  EXPECT_EQ(server.Refused, 1);
  EXPECT_EQ(run.Summary().sent, QStringList{"Cy Cole"});
  EXPECT_EQ(run.Summary().notSent, (QStringList{"Bob Brown", "Ann Able"}));
  EXPECT_TRUE(run.Summary().error.contains("554")) << run.Summary().error.toStdString();
}

// Nothing leaves without encryption or with an unchecked certificate; nothing is sent on a bad setting.
TEST_F(SmtpLoopback, RefusesToSendInsecurely) {
  // The cases are of two kinds. Where problem is filled, the settings alone are enough to turn the
  // account down. Where it is empty, the settings pass and the sending fails once the server is
  // contacted. In both kinds the server must end up with no message.
  const struct {
    const char* title;
    bool offerStartTls;
    std::function<void(TMailAccount&)> change;
    QString problem;  // of the account; empty: refused when talking to the server
  } cases[] = {
      {"server without STARTTLS", false, [](TMailAccount&) {}, {}},
      {"certificate not trusted", true, [](TMailAccount& a) { a.caFile.clear(); }, {}},
      {"port 587 unencrypted", true, [](TMailAccount& a) { a.port = 587, a.security = TMailSecurity::None; },
       "Port 587 requires STARTTLS."},
      {"login unencrypted", false, [](TMailAccount& a) { a.security = TMailSecurity::None; },
       "A login needs an encrypted connection (STARTTLS or TLS)."},
      {"server name that changes the URL", true, [](TMailAccount& a) { a.host = "127.0.0.1/x?y"; },
       "The SMTP server name is not valid."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    TLoopbackSmtpServer server({c.offerStartTls, 0});
    ASSERT_TRUE(server.Start());
    TMailAccount account = Account(server.serverPort());
    // Applied after the account has the server's real port, so the 587 case can replace it. The
    // other cases keep the real port, which lets the login case get past the rule for port 587.
    c.change(account);
    EXPECT_EQ(MailAccountProblem(account), c.problem);
    // An account with a problem offers no sender to choose from, and one without a problem offers
    // at least one.
    EXPECT_EQ(MailSenderEntries(account).isEmpty(), !c.problem.isEmpty());
    TMailRun run(NewSmtpTransport(account));
    EXPECT_FALSE(run.Run(Request({"ann@school.example"})));
    EXPECT_TRUE(server.Received.isEmpty());
    // The run must report the same text as the check of the account, so the user reads one wording
    // in both places.
    if (!c.problem.isEmpty()) EXPECT_EQ(run.Summary().error, c.problem);
    // The text searched for is a piece of the password that none of the expected problem texts
    // contains.
    EXPECT_FALSE(run.Summary().error.contains("word")) << "the password must not show";
  }
}

// Project and RegCore are globals that the mail functions read. Each test starts with a new
// project and without RegCore, which means no mail account; a test that needs an account creates
// RegCore itself.
class MailDrafts : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(TD);
    // Records the path in place of opening the file and reports success. The hook captures the
    // fixture, so TearDown has to remove it before the fixture goes.
    Platform::SetOpenDocumentHook([this](const QString& APath) {
      fOpened << APath;
      return true;
    });
  }
  void TearDown() override {
    Platform::SetOpenDocumentHook({});
    SetShowMailDraftHook({});
    // Null in a test that made no account, which delete allows. Setting it back to null keeps this
    // test's account out of the next one.
    delete RegCore;
    RegCore = nullptr;
    delete Project;
    Project = nullptr;
  }
  QStringList fOpened;
  TMemorySecretStore fSecrets;
};

TEST_F(MailDrafts, WithoutAnAccountAnUnsentMessageOpens) {
  const QString folder = TestEnvironment::NewTempFolder();
  // If this hook were used, it would claim success without recording anything, and the count of
  // opened files below would be 0.
  SetShowMailDraftHook([](const TMailMessage&) { return true; });  // no account: not used
  // The three paths cover a plain one, an empty one, which must read "No path specified", and one
  // with an ampersand, which must be escaped in the HTML.
  ASSERT_TRUE(EmailLocationstoaColleauge(1, {"/srv/published", "", "/srv/q&v"}));
  ASSERT_EQ(fOpened.size(), 1);
  EXPECT_TRUE(fOpened[0].endsWith("Published File Locations.eml"));
  QFile file(fOpened[0]);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const TMimePart parsed = ParseMime(file.readAll());
  EXPECT_EQ(parsed.headers.value("x-unsent"), "1");
  EXPECT_EQ(parsed.Header("subject"), "Published File Locations");
  const QString body = QString::fromUtf8(LeafOfType(parsed, "text/html")->body);
  // Compared to the space: the first path follows two spaces, the last follows one and has another
  // after it.
  EXPECT_TRUE(body.contains("<b>Published Timetables Location for Dazer Ovurududo</b><br>Browse to:  /srv/published"
                            "<br><br><b>Set Published Data Location For Corvelle</b><br>No path specified<br><br>"
                            "<b>Set Program Location for Corvelle</b><br>Browse to: /srv/q&amp;v <br><br>For more"));
  EXPECT_TRUE(body.endsWith("Regards,</span>"));

  // Emptied so that the next count sees only the support mail.
  fOpened.clear();
  const QString archive = WriteFile(folder, "Support.zip", "PK");
  ASSERT_TRUE(SendSupportEmail(archive));
  ASSERT_EQ(fOpened.size(), 1);
  QFile support(fOpened[0]);
  ASSERT_TRUE(support.open(QIODevice::ReadOnly));
  const TMimePart mail = ParseMime(support.readAll());
  ASSERT_EQ(mail.parts.size(), 2);
  EXPECT_EQ(mail.parts[1].Parameter("content-disposition", "filename"), "Support.zip");
  EXPECT_EQ(mail.parts[1].body, "PK");
}

TEST_F(MailDrafts, WithAnAccountTheDraftGoesToTheComposeDialog) {
  RegCore = new TRegCore;
  RegCore->fSMTPConnection = "smtp.school.example";
  RegCore->fSMTPPortNumber = 587;
  RegCore->fEmailAddress = "office@school.example";
  RegCore->fSMTPUserName = "office";
  RegCore->fSMTPPassword = "secret";
  EXPECT_EQ(MailSenderEntries(MailAccountFromSettings()), QStringList{"office@school.example"});
  QList<TMailMessage> shown;
  // Standing in for the compose dialog, the hook keeps the draft and returns true, which counts as
  // handled, so no file is opened.
  SetShowMailDraftHook([&](const TMailMessage& ADraft) {
    shown << ADraft;
    return true;
  });
  // The first argument selects the text: 1 gives "Published File Locations" above, 2 gives "File
  // Locations" with an export folder.
  ASSERT_TRUE(EmailLocationstoaColleauge(2, {"/data", "/backup", "/export"}));
  EXPECT_TRUE(fOpened.isEmpty());
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].subject, "File Locations");
  EXPECT_EQ(shown[0].fromAddress, "office@school.example");
  EXPECT_FALSE(shown[0].unsent);
  EXPECT_TRUE(shown[0].htmlBody.contains("<b>Export Folder</b><br>Browse to: /export <br><br>"));
}

// Installed by the program, the compose dialog shows the support mail; what the user sends goes through the
// account, and a mail without a valid recipient does not leave.
TEST_F(MailDrafts, TheComposeDialogSendsTheDraftThroughTheAccount) {
  RegCore = new TRegCore;
  RegCore->fSMTPConnection = "smtp.school.example";
  RegCore->fEmailAddress = "office@school.example";
  // The transport, and with it the log, is made only when the factory is called. The outer pointer
  // is shared with the factory, which puts the log in it for the test to read.
  auto fake = std::make_shared<std::shared_ptr<TFakeMailLog>>();
  SetMailTransportFactory([fake](const TMailAccount&) {
    auto transport = std::make_unique<TFakeMailTransport>();
    *fake = transport->Log();
    return transport;
  });
  InstallEmailForm();
  const QString archive = WriteFile(TestEnvironment::NewTempFolder(), "Support.zip", "PK");
  bool shown = false;
  // Runs while SendSupportEmail is waiting on the dialog, so all the checks inside are done before
  // that call returns.
  Responder().AnswerWith([&](const TModalRequest& ARequest) {
    auto* form = dynamic_cast<TMailDraftF*>(ARequest.form);
    // An ASSERT cannot be used in a function that returns a value, so the failure is recorded here
    // and the next line leaves.
    EXPECT_NE(form, nullptr);
    if (!form) return TModalReply{};
    shown = true;
    EXPECT_EQ(form->edtFrom->text(), "office@school.example");
    EXPECT_EQ(form->lstAttachments->item(0)->text(), "Support.zip");
    form->edtTo->setText("not an address");
    // The answer must be ready before the click, because the refused address brings up a message.
    // The dialog stays usable, and the same form is then sent with a valid address.
    Responder().Answer(mrOk);
    EXPECT_FALSE(form->SendClick());
    EXPECT_EQ(Responder().LastText(), "Please enter a valid email.");
    form->edtTo->setText("help@maker.example");
    EXPECT_TRUE(form->SendClick());
    TModalReply reply;
    reply.modalResult = form->result();
    return reply;
  });
  EXPECT_TRUE(SendSupportEmail(archive));
  EXPECT_TRUE(shown);
  EXPECT_TRUE(fOpened.isEmpty());  // no unsent file
  // Still null if the factory was never called, that is, if no sending was tried through the
  // account.
  ASSERT_TRUE(*fake);
  const QList<TFakeMailLog::TSent> sent = (*fake)->Sent();
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0].envelope.to, QStringList{"help@maker.example"});
  EXPECT_EQ(sent[0].envelope.from, "office@school.example");
  const TMimePart mail = ParseMime(sent[0].message);
  bool attached = false;
  for (const TMimePart* part : mail.Leaves())
    attached |= part->Parameter("content-disposition", "filename") == "Support.zip" && part->body == "PK";
  EXPECT_TRUE(attached);
  // The factory is global and TearDown does not reset it, so it is removed here to keep later
  // tests off this fake.
  SetMailTransportFactory(nullptr);
}

}  // namespace
