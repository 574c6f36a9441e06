#include "platform/http_setup.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>

namespace Platform {

void ApplyDebuggingProxy(QNetworkAccessManager& AManager, bool AOn) {
  AManager.setProxy(AOn ? QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 8888)
                        : QNetworkProxy(QNetworkProxy::NoProxy));
}

}  // namespace Platform
