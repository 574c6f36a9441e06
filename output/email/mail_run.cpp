#include "output/email/mail_run.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QThread>

#include "core/text_utils.h"
#include "output/email/mail_transport.h"
#include "output/email/mime_message.h"

// Lives on the sending thread: builds each message and hands it to the transport.
class TMailRun::TWorker : public QObject {
public:
  explicit TWorker(std::unique_ptr<IMailTransport> ATransport) : fTransport(std::move(ATransport)) {}

  void Send(const TMailMessage& AMessage, TMailRun* ARun) {
    QString error;
    const QByteArray mime = BuildMime(AMessage);
    const bool ok = fTransport->Send({AMessage.fromAddress, AMessage.to}, mime, error);
    QMetaObject::invokeMethod(ARun, [ARun, ok, error] { ARun->MailDone(ok, error); }, Qt::QueuedConnection);
  }

  void Close(TMailRun* ARun) {
    fTransport->Close();
    QMetaObject::invokeMethod(ARun, [ARun] { ARun->Closed(); }, Qt::QueuedConnection);
  }

private:
  std::unique_ptr<IMailTransport> fTransport;
};

QString TMailRunSummary::SentCaption() const {
  return QStringLiteral("Emails Sent ( %1 of %2 ) ").arg(sent.size()).arg(total);
}

QString TMailRunSummary::NoAddressCaption() const {
  return QStringLiteral("No Email Address ( %1 of %2 ) ").arg(noAddress.size()).arg(total);
}

QString TMailRunSummary::NotSelectedCaption(int ACount) { return QStringLiteral("Not Selected ( %1) ").arg(ACount); }

QString TMailRunSummary::Text() const {
  QString text = QStringLiteral("Number of selected recipients: %1\nNumber of emails sent: %2\n"
                                "Number of selected recipients without an email address: %3")
                     .arg(total)
                     .arg(sent.size())
                     .arg(noAddress.size());
  if (!notSent.isEmpty()) text += QStringLiteral("\nNumber of emails not sent: %1").arg(notSent.size());
  if (!error.isEmpty()) text += QStringLiteral("\nSending stopped: ") + error;
  return text;
}

TMailRun::TMailRun(std::unique_ptr<IMailTransport> ATransport, QObject* AParent)
    : QObject(AParent), fThread(new QThread), fWorker(new TWorker(std::move(ATransport))) {
  fWorker->moveToThread(fThread);
  fThread->start();
}

TMailRun::~TMailRun() {
  fCancel = true;
  fThread->quit();
  fThread->wait();
  delete fWorker;
  delete fThread;
}

bool TMailRun::Start(TMailRunRequest ARequest) {
  if (fRunning) return false;
  if (ARequest.recipients.isEmpty() && ARequest.testAddress.isEmpty()) return false;
  fRequest = std::move(ARequest);
  fSummary = TMailRunSummary();
  fSummary.total = fRequest.total >= 0 ? fRequest.total : int(fRequest.recipients.size());
  fLeft = fRequest.recipients;
  // A test mails one person, the first of the list, or nobody.
  if (IsTest() && fLeft.size() > 1) fLeft = {fLeft.first()};
  fMails = IsTest() ? 1 : int(fLeft.size());
  fPosition = 0;
  fCancel = false;
  fRunning = true;
  QMetaObject::invokeMethod(this, [this] { Next(); }, Qt::QueuedConnection);
  return true;
}

bool TMailRun::Run(TMailRunRequest ARequest) {
  if (!Start(std::move(ARequest))) return false;
  QEventLoop loop;
  connect(this, &TMailRun::Finished, &loop, &QEventLoop::quit);
  if (fRunning) loop.exec();
  return fSummary.Succeeded();
}

void TMailRun::Cancel() { fCancel = true; }

void TMailRun::Next() {
  if (fPosition >= fMails) return Finish(QString());
  if (fCancel) {
    fSummary.cancelled = true;
    return Finish(QString());
  }
  fInHandIsPerson = !fLeft.isEmpty();
  fInHand = fInHandIsPerson ? fLeft.takeLast() : TMailRecipient();
  emit RecipientStarted(fPosition, fMails, fInHand.name);

  TPreparedMail prepared;
  prepared.address = fInHand.address;
  QString error;
  if (fRequest.prepare && !fRequest.prepare(fInHand, fPosition, prepared, error)) {
    if (fInHandIsPerson) fLeft.append(fInHand);
    return Finish(error.isEmpty() ? QStringLiteral("The e-mail could not be prepared.") : error);
  }
  ++fPosition;
  if (!IsTest() && (!ValidateEmail(prepared.address) || !IsSafeMailAddress(prepared.address))) {
    fSummary.noAddress << fInHand.name;
    QMetaObject::invokeMethod(this, [this] { Next(); }, Qt::QueuedConnection);
    return;
  }

  TMailMessage message;
  message.fromAddress = fRequest.sender;
  message.fromName = fRequest.senderName;
  message.to = {IsTest() ? fRequest.testAddress : prepared.address};
  if (!fRequest.replyTo.isEmpty() && fRequest.replyTo != prepared.address) message.replyTo = fRequest.replyTo;
  message.subject = prepared.subject;
  if (fInHandIsPerson) {
    message.htmlBody = prepared.htmlBody;
    if (!fRequest.logoPath.isEmpty() && QFileInfo(fRequest.logoPath).isFile()) {
      message.htmlBody += "<br><br><img src=\"cid:" + LogoContentId() + "\"><br>";
      message.inlineParts.append({fRequest.logoPath, LogoContentId()});
    }
  }
  for (const QStringList* files : {&prepared.attachments, &fRequest.extraAttachments})
    for (const QString& path : *files)
      if (QFileInfo(path).isFile()) message.attachments << path;
  TWorker* worker = fWorker;
  QMetaObject::invokeMethod(worker, [worker, message, this] { worker->Send(message, this); }, Qt::QueuedConnection);
}

void TMailRun::MailDone(bool AOk, const QString& AError) {
  if (!AOk) {
    if (fInHandIsPerson) fLeft.append(fInHand);
    return Finish(AError.isEmpty() ? QStringLiteral("The server did not accept the e-mail.") : AError);
  }
  if (fInHandIsPerson) fSummary.sent << fInHand.name;
  Next();
}

void TMailRun::Finish(const QString& AError) {
  fSummary.error = AError;
  // What was still to go, in the order it would have gone.
  for (qsizetype i = fLeft.size() - 1; i >= 0; --i) fSummary.notSent << fLeft[i].name;
  if (!AError.isEmpty() && IsTest() && !fInHandIsPerson) fSummary.notSent << fRequest.testAddress;
  fLeft.clear();
  // The connection is closed on the sending thread; the run ends when it is.
  TWorker* worker = fWorker;
  QMetaObject::invokeMethod(worker, [worker, this] { worker->Close(this); }, Qt::QueuedConnection);
}

void TMailRun::Closed() {
  fRunning = false;
  emit Finished(fSummary.Succeeded());
}
