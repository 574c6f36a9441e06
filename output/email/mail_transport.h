#pragma once
// Where finished messages go: the SMTP server of the account, or, in tests and benchmarks, a fake that
// keeps them.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>

struct TMailAccount;

struct TMailEnvelope {
  QString from;
  QStringList to;
};

class IMailTransport {
public:
  virtual ~IMailTransport() = default;
  // Hands one message over; false, with the reason, when it was not accepted. Called from one thread at a time.
  virtual bool Send(const TMailEnvelope& AEnvelope, const QByteArray& AMessage, QString& AError) = 0;
  // The run is over: a connection kept open between messages is closed.
  virtual void Close() {}
};

// Sends over SMTP (STARTTLS or TLS with the server's certificate checked, as the account says).
std::unique_ptr<IMailTransport> NewSmtpTransport(const TMailAccount& AAccount);

// What a fake transport was handed; kept apart so that it can be read after the transport has gone.
class TFakeMailLog {
public:
  struct TSent {
    TMailEnvelope envelope;
    QByteArray message;
  };
  QList<TSent> Sent() const;
  int Attempts() const;

private:
  friend class TFakeMailTransport;
  mutable std::mutex fLock;
  QList<TSent> fSent;
  int fAttempts = 0;
  int fRefuseFrom = 0;
  QString fReason;
};

// Keeps every message it accepts; refuses, when told, from the n-th message on (counting from 1).
class TFakeMailTransport : public IMailTransport {
public:
  bool Send(const TMailEnvelope& AEnvelope, const QByteArray& AMessage, QString& AError) override;
  void RefuseFrom(int ANumber, const QString& AReason = QStringLiteral("554 Transaction failed"));
  std::shared_ptr<TFakeMailLog> Log() const { return fLog; }

private:
  std::shared_ptr<TFakeMailLog> fLog = std::make_shared<TFakeMailLog>();
};
