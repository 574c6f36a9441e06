#pragma once
// A mail-merge run: one mail per recipient, from the last of the list to the first, or one test mail.
// The caller's preparation (making the person current, making his attachment) runs on the thread that owns
// the run; building and sending run on a thread of their own. Progress and the end come back as queued
// signals. An error stops the run; the summary says what was sent and what was not.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class IMailTransport;
class QThread;

struct TMailRecipient {
  QString name;     // as the summary lists show him
  QString address;  // empty or invalid: listed under "No Email Address"
  int index = -1;   // the caller's own reference to the person
};

struct TPreparedMail {
  QString address;  // the recipient's address as the preparation found it; starts as the recipient's
  QString subject;
  QString htmlBody;         // the merged body
  QStringList attachments;  // the person's report; files that do not exist are left out
};

// APosition counts the mails of the run from 0 (the first mailed, i.e. the list's last). False, with a
// reason, stops the run.
using TPrepareMail =
    std::function<bool(const TMailRecipient& ARecipient, int APosition, TPreparedMail& AMail, QString& AError)>;

struct TMailRunRequest {
  QList<TMailRecipient> recipients;  // in list order
  int total = -1;                    // the selected recipients counted in the summary; the list's size when -1
  QString sender;                    // the sender's address
  QString senderName;
  QString replyTo;       // set on every mail whose recipient's address differs from it
  QString testAddress;   // a test: one mail, to this address only, for the first recipient or for none
  QString logoPath;      // shown under the body of a person's mail when the file exists
  QStringList extraAttachments;
  TPrepareMail prepare;
};

struct TMailRunSummary {
  int total = 0;
  QStringList sent, noAddress, notSent;
  bool cancelled = false;
  QString error;  // what stopped the run; empty when nothing did

  bool Succeeded() const { return error.isEmpty() && !cancelled; }
  QString SentCaption() const;       // "Emails Sent ( s of t ) "
  QString NoAddressCaption() const;  // "No Email Address ( e of t ) "
  static QString NotSelectedCaption(int ACount);
  // The confirmation text; a run that stopped also says what was not sent and why. Lines end in "\n".
  QString Text() const;
};

class TMailRun : public QObject {
  Q_OBJECT
public:
  explicit TMailRun(std::unique_ptr<IMailTransport> ATransport, QObject* AParent = nullptr);
  ~TMailRun() override;  // cancels a run and waits for the mail in hand
  TMailRun(const TMailRun&) = delete;
  TMailRun& operator=(const TMailRun&) = delete;

  // False when a run is going or the request has nothing to send.
  bool Start(TMailRunRequest ARequest);
  // Starts and waits, events flowing, until the run ends; the run's success.
  bool Run(TMailRunRequest ARequest);
  // No further mail is started; the one in hand finishes.
  void Cancel();
  bool Running() const { return fRunning; }
  const TMailRunSummary& Summary() const { return fSummary; }

signals:
  // Before the preparation of each mail: APosition of ATotal mails, the recipient's name.
  void RecipientStarted(int APosition, int ATotal, const QString& AName);
  void Finished(bool ASucceeded);

private:
  void Next();
  void MailDone(bool AOk, const QString& AError);
  void Finish(const QString& AError);
  void Closed();
  bool IsTest() const { return !fRequest.testAddress.isEmpty(); }

  class TWorker;
  QThread* fThread = nullptr;
  TWorker* fWorker = nullptr;
  TMailRunRequest fRequest;
  TMailRunSummary fSummary;
  QList<TMailRecipient> fLeft;  // not yet mailed; the last goes next
  TMailRecipient fInHand;
  bool fInHandIsPerson = false;
  int fPosition = 0;
  int fMails = 0;
  bool fRunning = false;
  bool fCancel = false;
};
