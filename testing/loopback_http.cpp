#include "testing/loopback_http.h"

#include <QFile>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "testing/source_files.h"

namespace {

QByteArray ReasonOf(int AStatus) {
  switch (AStatus) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 418: return "I'm a teapot";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

QSslCertificate TestCertificate() {
  QFile file(SourceTreeFile("testdata/email/smtp_test_cert.pem"));
  return file.open(QIODevice::ReadOnly) ? QSslCertificate(file.readAll()) : QSslCertificate();
}

}  // namespace

class THttpSession : public QObject {
public:
  THttpSession(TLoopbackHttpServer* AServer, QTcpSocket* ASocket) : QObject(AServer), fServer(AServer), fSocket(ASocket) {
    fSocket->setParent(this);
    connect(fSocket, &QTcpSocket::readyRead, this, [this] { Read(); });
    connect(fSocket, &QTcpSocket::disconnected, this, [this] { deleteLater(); });
    if (fSocket->bytesAvailable() > 0) Read();
  }

private:
  void Read() {
    fBuffer += fSocket->readAll();
    if (fDone) return;
    const qsizetype end = fBuffer.indexOf("\r\n\r\n");
    if (end < 0) return;
    TLoopbackHttpServer::TRequest request;
    const QList<QByteArray> lines = fBuffer.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = QString::fromLatin1(first.value(0));
    request.path = QString::fromLatin1(first.value(1));
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const qsizetype colon = lines[i].indexOf(':');
      if (colon > 0) request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    const qsizetype length = request.headers.value("content-length").toLongLong();
    if (fBuffer.size() < end + 4 + length) return;
    request.body = fBuffer.mid(end + 4, length);
    fDone = true;
    fServer->Requests << request;
    const TLoopbackHttpServer::TReply reply = fServer->Answer(request);
    const auto send = [this, reply] {
      QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' +
                       (reply.reason.isEmpty() ? ReasonOf(reply.status) : reply.reason) + "\r\n";
      out += "Content-Type: application/json; charset=utf-8\r\n";
      for (const QByteArray& header : reply.extraHeaders) out += header + "\r\n";
      out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body;
      fSocket->write(out);
      fSocket->disconnectFromHost();
    };
    if (reply.delayMs > 0)
      QTimer::singleShot(reply.delayMs, this, send);
    else
      send();
  }

  TLoopbackHttpServer* fServer;
  QTcpSocket* fSocket;
  QByteArray fBuffer;
  bool fDone = false;
};

TLoopbackHttpServer::TLoopbackHttpServer(bool ATls) : fTls(ATls) {
  if (fTls) {
    auto* server = new QSslServer(this);
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(TestCertificate());
    QFile key(SourceTreeFile("testdata/email/smtp_test_key.pem"));
    if (key.open(QIODevice::ReadOnly)) configuration.setPrivateKey(QSslKey(key.readAll(), QSsl::Rsa));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(configuration);
    fServer = server;
  } else {
    fServer = new QTcpServer(this);
  }
  connect(fServer, &QTcpServer::pendingConnectionAvailable, this, [this] {
    while (QTcpSocket* socket = fServer->nextPendingConnection()) new THttpSession(this, socket);
  });
}

TLoopbackHttpServer::~TLoopbackHttpServer() = default;

bool TLoopbackHttpServer::Start() { return fServer->listen(QHostAddress::LocalHost, 0); }

QString TLoopbackHttpServer::BaseUrl() const {
  return (fTls ? QStringLiteral("https://localhost:") : QStringLiteral("http://127.0.0.1:")) +
         QString::number(fServer->serverPort());
}

void TLoopbackHttpServer::On(const QString& AMethod, const QString& APath, TReply AReply) {
  fCanned.insert(AMethod + ' ' + APath, std::move(AReply));
}

void TLoopbackHttpServer::On(const QString& AMethod, const QString& APath, int AStatus, const QByteArray& ABody) {
  TReply reply;
  reply.status = AStatus;
  reply.body = ABody;
  On(AMethod, APath, reply);
}

QStringList TLoopbackHttpServer::Calls() const {
  QStringList calls;
  for (const TRequest& request : Requests) calls << request.method + ' ' + request.path;
  return calls;
}

TLoopbackHttpServer::TReply TLoopbackHttpServer::Answer(const TRequest& ARequest) {
  const auto canned = fCanned.constFind(ARequest.method + ' ' + ARequest.path);
  if (canned != fCanned.constEnd()) return *canned;
  if (Handler) return Handler(ARequest);
  TReply reply;
  reply.status = 404;
  return reply;
}

void TLoopbackHttpServer::TrustTestCertificate(bool ATrust) {
  static const QList<QSslCertificate> defaults = QSslConfiguration::defaultConfiguration().caCertificates();
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  QList<QSslCertificate> authorities = defaults;
  if (ATrust) authorities << TestCertificate();
  configuration.setCaCertificates(authorities);
  QSslConfiguration::setDefaultConfiguration(configuration);
}
