#include "testing/loopback_smtp.h"

#include <QFile>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>

#include "testing/source_files.h"

class TSmtpSession : public QObject {
public:
  TSmtpSession(TLoopbackSmtpServer* AServer, qintptr ADescriptor) : QObject(AServer), fServer(AServer) {
    fSocket = new QSslSocket(this);
    fSocket->setSocketDescriptor(ADescriptor);
    QFile cert(TLoopbackSmtpServer::CertificateFile()), key(SourceTreeFile("testdata/email/smtp_test_key.pem"));
    if (cert.open(QIODevice::ReadOnly)) fSocket->setLocalCertificate(QSslCertificate(cert.readAll()));
    if (key.open(QIODevice::ReadOnly)) fSocket->setPrivateKey(QSslKey(key.readAll(), QSsl::Rsa));
    connect(fSocket, &QSslSocket::readyRead, this, [this] { Read(); });
    connect(fSocket, &QSslSocket::disconnected, this, [this] { deleteLater(); });
    Reply("220 localhost ESMTP loopback");
  }

private:
  void Reply(const QByteArray& ALine) { fSocket->write(ALine + "\r\n"); }

  void Read() {
    fBuffer += fSocket->readAll();
    for (qsizetype end; (end = fBuffer.indexOf("\r\n")) >= 0;) {
      const QByteArray line = fBuffer.left(end);
      fBuffer.remove(0, end + 2);
      Line(line);
      if (fSocket->state() != QAbstractSocket::ConnectedState) return;
    }
  }

  void Line(const QByteArray& ALine) {
    if (fInData) {
      if (ALine == ".") return EndOfData();
      fCurrent.message += (ALine.startsWith("..") ? ALine.mid(1) : ALine) + "\r\n";
      return;
    }
    if (fAuthStep > 0) return AuthLine(ALine);
    const QByteArray verb = ALine.split(' ').first().toUpper();
    const QByteArray rest = ALine.mid(verb.size()).trimmed();
    const bool tls = fSocket->isEncrypted();
    if (verb == "EHLO" || verb == "HELO") {
      QByteArray reply = "250-localhost\r\n";
      if (fServer->fOptions.offerStartTls && !tls) reply += "250-STARTTLS\r\n";
      if (tls || !fServer->fOptions.offerStartTls) reply += "250-AUTH PLAIN LOGIN\r\n";
      fSocket->write(reply + "250 8BITMIME\r\n");
    } else if (verb == "STARTTLS" && fServer->fOptions.offerStartTls && !tls) {
      Reply("220 Ready to start TLS");
      fSocket->flush();
      fSocket->startServerEncryption();
    } else if (verb == "AUTH") {
      const QList<QByteArray> words = rest.split(' ');
      if (words.first().toUpper() == "PLAIN") {
        if (words.size() > 1) return Plain(words[1]);
        fAuthStep = 1;
        Reply("334 ");
      } else if (words.first().toUpper() == "LOGIN") {
        fAuthStep = 2;
        Reply("334 VXNlcm5hbWU6");
      } else {
        Reply("504 Unknown mechanism");
      }
    } else if (verb == "MAIL") {
      fCurrent = TLoopbackSmtpServer::TReceived();
      fCurrent.from = Address(rest);
      fCurrent.overTls = tls;
      fCurrent.user = fUser;
      fCurrent.password = fPassword;
      Reply("250 OK");
    } else if (verb == "RCPT") {
      fCurrent.to << Address(rest);
      Reply("250 OK");
    } else if (verb == "DATA") {
      fInData = true;
      Reply("354 End data with <CR><LF>.<CR><LF>");
    } else if (verb == "RSET" || verb == "NOOP") {
      Reply("250 OK");
    } else if (verb == "QUIT") {
      Reply("221 Bye");
      fSocket->disconnectFromHost();
    } else {
      Reply("502 Command not implemented");
    }
  }

  static QString Address(const QByteArray& AText) {
    const qsizetype open = AText.indexOf('<'), close = AText.indexOf('>');
    return open >= 0 && close > open ? QString::fromUtf8(AText.mid(open + 1, close - open - 1)) : QString();
  }

  void Plain(const QByteArray& AEncoded) {
    const QList<QByteArray> fields = QByteArray::fromBase64(AEncoded).split('\0');
    fUser = fields.size() > 1 ? QString::fromUtf8(fields[1]) : QString();
    fPassword = fields.size() > 2 ? QString::fromUtf8(fields[2]) : QString();
    fAuthStep = 0;
    Reply("235 Authentication successful");
  }

  void AuthLine(const QByteArray& ALine) {
    if (fAuthStep == 1) return Plain(ALine);
    if (fAuthStep == 2) {
      fUser = QString::fromUtf8(QByteArray::fromBase64(ALine));
      fAuthStep = 3;
      return Reply("334 UGFzc3dvcmQ6");
    }
    fPassword = QString::fromUtf8(QByteArray::fromBase64(ALine));
    fAuthStep = 0;
    Reply("235 Authentication successful");
  }

  void EndOfData() {
    fInData = false;
    const int number = int(fServer->Received.size()) + fServer->Refused + 1;
    if (fServer->fOptions.refuseFrom > 0 && number >= fServer->fOptions.refuseFrom) {
      ++fServer->Refused;
      return Reply("554 5.7.1 Message refused");
    }
    fServer->Received << fCurrent;
    Reply("250 OK queued");
  }

  TLoopbackSmtpServer* fServer;
  QSslSocket* fSocket = nullptr;
  QByteArray fBuffer;
  TLoopbackSmtpServer::TReceived fCurrent;
  bool fInData = false;
  int fAuthStep = 0;
  QString fUser, fPassword;
};

TLoopbackSmtpServer::TLoopbackSmtpServer(TOptions AOptions) : fOptions(AOptions) {}

bool TLoopbackSmtpServer::Start() { return listen(QHostAddress::LocalHost, 0); }

QString TLoopbackSmtpServer::CertificateFile() { return SourceTreeFile("testdata/email/smtp_test_cert.pem"); }

void TLoopbackSmtpServer::incomingConnection(qintptr ADescriptor) {
  new TSmtpSession(this, ADescriptor);
}
