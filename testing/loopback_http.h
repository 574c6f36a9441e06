#pragma once
// An HTTP server on 127.0.0.1 for the tests: an ephemeral port, plain or TLS with the test certificate of
// testdata/email, one request per connection. Replies come from canned answers by method and path, or
// from a handler; every request is kept. It runs on the thread that starts it, so that thread must turn
// its event loop while a client waits.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <functional>

class QTcpServer;

class TLoopbackHttpServer : public QObject {
public:
  struct TRequest {
    QString method;
    QString path;  // with its query
    QMap<QByteArray, QByteArray> headers;  // names lower-cased
    QByteArray body;
    QByteArray Header(const QByteArray& AName) const { return headers.value(AName.toLower()); }
  };
  struct TReply {
    int status = 200;
    QByteArray body;
    QByteArray reason;               // the status's usual text when empty
    QList<QByteArray> extraHeaders;  // whole "Name: value" lines
    int delayMs = 0;
  };
  using THandler = std::function<TReply(const TRequest&)>;

  explicit TLoopbackHttpServer(bool ATls = false);
  ~TLoopbackHttpServer() override;
  bool Start();
  QString BaseUrl() const;  // "http://127.0.0.1:<port>" or "https://localhost:<port>"

  // A canned answer for "METHOD /path" (query included); the handler answers everything else (404
  // without one).
  void On(const QString& AMethod, const QString& APath, TReply AReply);
  void On(const QString& AMethod, const QString& APath, int AStatus, const QByteArray& ABody);
  THandler Handler;

  QList<TRequest> Requests;
  QStringList Calls() const;  // "METHOD /path" of every request, in order

  // Trusts the test certificate for every TLS client of this process; false restores the default.
  static void TrustTestCertificate(bool ATrust);

private:
  friend class THttpSession;
  TReply Answer(const TRequest& ARequest);
  bool fTls;
  QTcpServer* fServer = nullptr;
  QMap<QString, TReply> fCanned;
};
