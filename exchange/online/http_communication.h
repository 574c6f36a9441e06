#pragma once
// The one HTTP request object of the online services: one request at a time, the JSON content type and
// an authorization header, status 200 the only success, every other outcome a short error text for the
// user and a long report for support. It waits for the answer while the user-interface events go on.
#include <QMap>
#include <QString>
#include <QStringList>

enum TAuthenticationType { atDigest, atBasic, atBearer };

class THTTPCommunication {
public:
  THTTPCommunication();

  // Sends AMethod to PlatformUrl + AUrl with ABody (none when empty); credentials only when both are
  // given. True only for status 200, then Response holds the answer.
  bool SendRequest(const QString& AMethod, const QString& AUrl, const QString& AUserName, const QString& APassword,
                   const QString& ABody);
  QString GetAuthorization(const QString& AUserName, const QString& APassword) const;

  const QString& Response() const { return fResponse; }
  const QString& Error() const { return fError; }
  const QString& ErrorResponse() const { return fErrorResponse; }

  // The status text of a code; empty for a code the table does not hold.
  QString StatusText(int ACode) const { return fStatus.value(ACode); }

  static constexpr int kTimeout = 600000;  // ms, for every stage of a request

  QString fResponse;
  QString fError;
  QString fErrorResponse;
  QString fContentType = QStringLiteral("application/json");
  QString fUserName;
  QString fPassword;
  QStringList fAttachmentList;
  TAuthenticationType fAuthenticationType = atBasic;
  QString fPlatformUrl;
  QString fAddressSetting = QStringLiteral("ZOR Path");  // the setting fPlatformUrl comes from, for messages
  QString fConnectionStatue;

private:
  void FailureStatus(int AStatus, const QString& AReason, const QString& AAnswer, const QString& AMethod,
                     const QString& AUrl, const QString& ABody);
  QMap<int, QString> fStatus;
};

// The request body as it may appear in a report: the values of password, secret and token keys masked.
QString RedactCredentials(const QString& ABody);
