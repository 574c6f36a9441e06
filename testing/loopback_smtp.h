#pragma once
// An SMTP server on 127.0.0.1 for the tests: an ephemeral port, STARTTLS with the test certificate of
// testdata/email, AUTH PLAIN and LOGIN, and every whole message it accepted kept. It runs on the thread
// that starts it, so that thread must turn its event loop while a client sends.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTcpServer>

class TLoopbackSmtpServer : public QTcpServer {
public:
  struct TOptions {
    bool offerStartTls = true;
    int refuseFrom = 0;  // the n-th message (from 1) and all later ones are refused after DATA
  };
  struct TReceived {
    QString from;
    QStringList to;
    QByteArray message;  // dot-stuffing undone
    bool overTls = false;
    QString user, password;
  };

  explicit TLoopbackSmtpServer(TOptions AOptions);
  bool Start();
  // The test certificate, to be trusted by the client.
  static QString CertificateFile();

  QList<TReceived> Received;
  int Refused = 0;

protected:
  void incomingConnection(qintptr ADescriptor) override;

private:
  friend class TSmtpSession;
  TOptions fOptions;
};
