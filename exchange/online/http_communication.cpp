/*
 * Sends a single HTTP request and holds the caller in a nested event loop until it has ended.
 * SendRequest first checks the address and whether a secret would travel over a connection the
 * platform rules do not allow, then sends and sorts the outcome. Status 200 fills fResponse,
 * another status goes to FailureStatus for the short and the long error text, and no status at all
 * leaves just the network error in fError. The helpers at the top find secrets in a request and
 * lay out its body for the report, after RedactCredentials has masked it.
 */
#include "exchange/online/http_communication.h"

#include <QAuthenticator>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QUrlQuery>
#include <exception>

#include "core/developer_mode.h"
#include "exchange/online/json_helpers.h"
#include "platform/http_setup.h"

namespace {

// The message and report texts separate their lines with a lone carriage return, and the callers
// and tests compare against exactly that.
const QChar CR = QLatin1Char('\r');
const QChar TAB = QLatin1Char('\t');

// An address without TLS is used as configured, with one warning for each such address.
void WarnOnceWithoutTls(const QUrl& AUrl) {
  static QSet<QString> warned;
  if (AUrl.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) != 0) return;
  const QString host = AUrl.host() + QLatin1Char(':') + QString::number(AUrl.port(80));
  if (warned.contains(host)) return;
  warned.insert(host);
  qWarning("Online requests to %s are sent without TLS.", qPrintable(host));
}

bool IsSecretName(const QString& AName) {
  // The match is on any part of the name and ignores case, so access_token and sessionToken both
  // count.
  static const QRegularExpression secret(QStringLiteral("password|secret|token|systemguid"),
                                         QRegularExpression::CaseInsensitiveOption);
  return AName.contains(secret);
}

// Walks arrays and objects to any depth and stops at the first secret found. An array element has
// no name of its own, so it counts only through the keys inside it.
bool JsonCarriesSecret(const QJsonValue& AValue) {
  if (AValue.isArray()) {
    for (const QJsonValue& item : AValue.toArray())
      if (JsonCarriesSecret(item)) return true;
  } else if (AValue.isObject()) {
    const QJsonObject object = AValue.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
      const QJsonValue value = it.value();
      // An empty string or a null under a secret's name gives nothing away and does not count:
      // {"Password":""} is not a secret, {"Password":"pw"} is. Other kinds of value, such as a
      // number, count as filled.
      const bool filled = !(value.isNull() || value.isUndefined() || (value.isString() && value.toString().isEmpty()));
      if ((IsSecretName(it.key()) && filled) || JsonCarriesSecret(value)) return true;
    }
  }
  return false;
}

// Whether the request itself carries a password or token: in the Authorization header, in the address (its
// user information or a query value) or in the body (a JSON value under a secret's name; any other body
// that mentions one).
bool RequestCarriesSecret(const QUrl& AUrl, bool ACredentials, const QString& ABody) {
  if (ACredentials || !AUrl.password().isEmpty()) return true;
  // Names are compared in decoded form, so percent escapes do not hide one. A name without a value
  // does not count.
  for (const auto& item : QUrlQuery(AUrl).queryItems(QUrl::FullyDecoded))
    if (IsSecretName(item.first) && !item.second.isEmpty()) return true;
  if (ABody.isEmpty()) return false;
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(ABody.toUtf8(), &error);
  // A body that is not JSON has no keys to look at, so a mention is enough: password=pw counts.
  if (error.error != QJsonParseError::NoError) return IsSecretName(ABody);
  return JsonCarriesSecret(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()));
}

QString BodyPart(const QString& ABody) {
  if (ABody.isEmpty()) return QString();
  // Masking has to come before the cut. A cut inside a secret would take off its closing quote,
  // the pattern would no longer match, and the start of the secret would stay readable.
  QString body = RedactCredentials(ABody);
  // A body is cut only above 250 characters but then keeps 256, so one of 252 stays whole and one
  // of 300 loses 44. The line breaks added below come on top of that length.
  if (body.size() > 250) body = body.left(256);
  // No replacement inserts a character that a later one looks for, so the order of the three does
  // not matter. {"a":1,"b":2} is spread over separate lines for the braces and each pair.
  body.replace(QLatin1String(","), QStringLiteral("\t,\r"));
  body.replace(QLatin1String("}"), QStringLiteral("\r}\r"));
  body.replace(QLatin1String("{"), QStringLiteral("\r{\r"));
  return QStringLiteral("Body: ") + body + CR;
}

}  // namespace

QString RedactCredentials(const QString& ABody) {
  // Group 1 keeps the key, the colon and the spacing, and the rest matches the quoted value. The
  // alternative for a backslash with its next character steps over escaped quotes, so "s3cr\"et"
  // is masked as a whole and not just up to its inner quote.
  static const QRegularExpression pair(
      QStringLiteral(R"re(("[^"]*(?:password|secret|token|systemguid)[^"]*"\s*:\s*)"(?:[^"\\]|\\.)*")re"),
      QRegularExpression::CaseInsensitiveOption);
  QString text = ABody;
  return text.replace(pair, QStringLiteral("\\1\"*****\""));
}

// The table supplies the closing line of the error texts. A code that is not in it, such as 418,
// gives an empty text, and FailureStatus then leaves that line out.
THTTPCommunication::THTTPCommunication() {
  fStatus = {
      {100, QStringLiteral("The request can be continued")},
      {101, QStringLiteral("The server has switched protocols in an upgrade header")},
      {200, QStringLiteral("The request completed successfully")},
      {201, QStringLiteral("The request has been fulfilled and resulted in the creation of a new resource")},
      {202, QStringLiteral("The request has been accepted for processing, but the processing has not been completed")},
      {203, QStringLiteral("The returned meta information in the entity-header is not the definitive set available from the originating server")},
      {204, QStringLiteral("The server has fulfilled the request, but there is no new information to send back")},
      {205, QStringLiteral("The request has been completed, and the client program should reset the document view that caused the request to be sent to allow the user to easily initiate another input action")},
      {206, QStringLiteral("The server has fulfilled the partial GET request for the resource")},
      {207, QStringLiteral("During a World Wide Web Distributed Authoring and Versioning (WebDAV) operation, this indicates multiple status codes for a single response. The response body contains Extensible Markup Language (XML) that describes the status codes. For more information, see HTTP Extensions for Distributed Authoring")},
      {300, QStringLiteral("The requested resource is available at one or more locations")},
      {301, QStringLiteral("The requested resource has been assigned to a new permanent Uniform Resource Identifier (URI), and any future references to this resource should be done using one of the returned URIs")},
      {302, QStringLiteral("The requested resource resides temporarily under a different URI")},
      {303, QStringLiteral("The response to the request can be found under a different URI and should be retrieved using a GET HTTP verb on that resource")},
      {304, QStringLiteral("The requested resource has not been modified")},
      {305, QStringLiteral("The requested resource must be accessed through the proxy given by the location field")},
      {307, QStringLiteral("The redirected request keeps the same HTTP verb. HTTP/1.1 behavior")},
      {400, QStringLiteral("The request could not be processed by the server due to invalid syntax")},
      {401, QStringLiteral("The requested resource requires user authentication")},
      {402, QStringLiteral("Not implemented in the HTTP protocol")},
      {403, QStringLiteral("The server understood the request, but cannot fulfill it")},
      {404, QStringLiteral("The server has not found anything that matches the requested URI")},
      {405, QStringLiteral("The HTTP verb used is not allowed")},
      {406, QStringLiteral("No responses acceptable to the client were found")},
      {407, QStringLiteral("Proxy authentication required")},
      {408, QStringLiteral("The server timed out waiting for the request")},
      {409, QStringLiteral("The request could not be completed due to a conflict with the current state of the resource. The user should resubmit with more information")},
      {410, QStringLiteral("The requested resource is no longer available at the server, and no forwarding address is known")},
      {411, QStringLiteral("The server cannot accept the request without a defined content length")},
      {412, QStringLiteral("The precondition given in one or more of the request header fields evaluated to false when it was tested on the server")},
      {413, QStringLiteral("The server cannot process the request because the request entity is larger than the server is able to process")},
      {414, QStringLiteral("The server cannot service the request because the request URI is longer than the server can interpret")},
      {415, QStringLiteral("The server cannot service the request because the entity of the request is in a format not supported by the requested resource for the requested method")},
      {449, QStringLiteral("The request should be retried after doing the appropriate action")},
      {500, QStringLiteral("The server encountered an unexpected condition that prevented it from fulfilling the request")},
      {501, QStringLiteral("The server does not support the functionality required to fulfill the request")},
      {502, QStringLiteral("The server, while acting as a gateway or proxy, received an invalid response from the upstream server it accessed in attempting to fulfill the request")},
      {503, QStringLiteral("The service is temporarily overloaded")},
      {504, QStringLiteral("The request was timed out waiting for a gateway")},
      {505, QStringLiteral("The server does not support the HTTP protocol version that was used in the request message")},
  };
}

// Basic lower-cases both values, so Ann and PassWord are encoded as ann:password. Bearer sends the
// user name as the token, unchanged, and ignores the password; since SendRequest asks only when
// both are filled, a bearer caller must still pass some password.
QString THTTPCommunication::GetAuthorization(const QString& AUserName, const QString& APassword) const {
  switch (fAuthenticationType) {
    case atBasic:
      return QStringLiteral("Basic ") + base64encode(AUserName.toLower() + QLatin1Char(':') + APassword.toLower());
    case atBearer:
      return QStringLiteral("Bearer ") + AUserName;
    default:
      return QString();  // Digest answers the server's challenge instead
  }
}

bool THTTPCommunication::SendRequest(const QString& AMethod, const QString& AUrl, const QString& AUserName,
                                     const QString& APassword, const QString& ABody) {
  // Clearing comes first so that a failed call cannot leave the answer or report of an earlier one
  // behind.
  fResponse.clear();
  fError.clear();
  fErrorResponse.clear();
  int status = 0;
  QString reason, answer;
  try {
    // The two parts are joined as they are; no slash is put between them.
    const QUrl url(fPlatformUrl + AUrl);
    // The test for a scheme catches a bare path, which QUrl accepts as a valid relative address.
    // The message leaves out the query, where a token may stand.
    if (!url.isValid() || url.scheme().isEmpty()) {
      fError = QStringLiteral("The address \"%1\" is not valid").arg(url.toString(QUrl::RemoveQuery));
      return false;
    }
    const bool credentials = !AUserName.isEmpty() && !APassword.isEmpty();
    // This runs before the network manager exists, so a refused request opens no connection.
    // Credentials count for Digest as well, although they would only be used after a challenge.
    if (RequestCarriesSecret(url, credentials, ABody) && !Platform::MayCarrySecret(url)) {
      fError = Platform::PlainHttpSecretRefusal(url, fAddressSetting);
      return false;
    }
    WarnOnceWithoutTls(url);
    // The manager lives for this one request, so credentials it has cached cannot answer a
    // challenge in the next.
    QNetworkAccessManager manager;
    Platform::ApplyDebuggingProxy(manager, UseDebuggingProxy());
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, fContentType);
    request.setTransferTimeout(kTimeout);
    // Redirects are not followed: a 302 comes back as an ordinary status and ends in
    // FailureStatus, and the Authorization header does not travel on to another address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (credentials) {
      const QString authorization = GetAuthorization(AUserName, APassword);
      // Digest gives an empty text here, so the first attempt goes out without the header and the
      // handler below supplies the details when the server asks.
      if (!authorization.isEmpty()) request.setRawHeader("Authorization", authorization.toUtf8());
    }
    bool challenged = false;
    QObject::connect(&manager, &QNetworkAccessManager::authenticationRequired, &manager,
                     [&](QNetworkReply*, QAuthenticator* authenticator) {
                       // Only Digest answers a challenge, and only once: a refused answer ends the request.
                       if (fAuthenticationType != atDigest || !credentials || challenged) return;
                       challenged = true;
                       authenticator->setUser(AUserName);
                       authenticator->setPassword(APassword);
                     });
    QNetworkReply* reply = ABody.isEmpty()
                               ? manager.sendCustomRequest(request, AMethod.toLatin1())
                               : manager.sendCustomRequest(request, AMethod.toLatin1(), ABody.toUtf8());
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // If the reply has already finished, its signal has been missed and the loop would never quit,
    // hence the check. Clicks and key presses are held back during the wait, so the user cannot
    // start something else in the middle, while timers and network events go on.
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    answer = QString::fromUtf8(reply->readAll());
    const QString failure = reply->errorString();
    // The status, texts and error have been copied out by now. Deleting the reply also removes it
    // from the manager's children, so it is not deleted twice.
    delete reply;
    // A missing status attribute converts to 0, which means that no HTTP answer arrived, for
    // example on a refused connection or a failed TLS handshake. There is nothing to report then,
    // so fErrorResponse stays empty.
    if (status == 0) {
      fError = failure;
      return false;
    }
    if (status == 200) {
      fResponse = answer;
      return true;
    }
  } catch (const std::exception& e) {
    fError = QString::fromUtf8(e.what());
    return false;
  }
  FailureStatus(status, reason, answer, AMethod, AUrl, ABody);
  return false;
}

void THTTPCommunication::FailureStatus(int AStatus, const QString& AReason, const QString& AAnswer,
                                       const QString& AMethod, const QString& AUrl, const QString& ABody) {
  try {
    // An answer without this key, or one that is not JSON, yields the text "nil", which is then
    // shown. Only a key that is present but empty leads to the whole answer being used.
    const QString message = JsonValueFromKey(AAnswer, QStringLiteral("ErrorMessage"));
    fError = message.isEmpty() ? AAnswer : message;
    const QString tableText = fStatus.value(AStatus);
    if (!tableText.isEmpty()) fError += CR + QStringLiteral("Http Response: ") + tableText;
    // The cut comes after the table text was added, so a long message pushes that text out: 300
    // characters leave the first 256 of the message alone.
    if (fError.size() > 255) fError = fError.left(256);
    // Unlike the short error, the report takes the server's answer in full; only the request body
    // is masked and shortened, by BodyPart.
    fErrorResponse = QStringLiteral("Platform Url: ") + fPlatformUrl + CR + TAB + QStringLiteral("URL: ") + AUrl + CR +
                     QStringLiteral("Method: ") + AMethod + CR + TAB + BodyPart(ABody) +
                     QStringLiteral("===== Error Resposne ===== ") + CR + TAB + QStringLiteral("Number: ") +
                     QString::number(AStatus) + CR + TAB + QStringLiteral("Text: ") + AReason + CR + TAB + AAnswer;
    if (!tableText.isEmpty()) fErrorResponse += CR + QStringLiteral("Http Response: ") + tableText;
  } catch (const std::exception& e) {
    // The error text gathered so far is kept and the exception's text is added to it.
    fError += CR + QString::fromUtf8(e.what());
  }
}
