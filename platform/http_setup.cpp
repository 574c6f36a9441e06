/*
 * Sets a manager's proxy and decides from the address alone whether a secret may be sent.
 */
#include "platform/http_setup.h"

#include <QNetworkAccessManager>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QString>
#include <QUrl>

namespace Platform {

void ApplyDebuggingProxy(QNetworkAccessManager& AManager, bool AOn) {
  // NoProxy is set outright, because a manager without a proxy of its own follows the
  // application's.
  AManager.setProxy(AOn ? QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 8888)
                        : QNetworkProxy(QNetworkProxy::NoProxy));
}

bool MayCarrySecret(const QUrl& AUrl) {
  const QString scheme = AUrl.scheme().toLower();
  if (scheme == QLatin1String("https")) return true;
  if (scheme != QLatin1String("http")) return false;
  const QString host = AUrl.host().toLower();
  if (host == QLatin1String("localhost")) return true;
  // No name is looked up: a host that is not a literal address gives a null one and is refused.
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

QString PlainHttpSecretRefusal(const QUrl& AUrl, const QString& ASetting) {
  // User name, password and query are cut from the address, as they can hold secrets themselves.
  return QStringLiteral("The password or token was not sent: the address \"%1\" of the setting \"%2\" is not an "
                        "https address. Change the setting to an https address")
      .arg(AUrl.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery), ASetting);
}

}  // namespace Platform
