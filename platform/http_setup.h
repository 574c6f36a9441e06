#pragma once
// What every HTTP request of the programs shares: the local debugging proxy, on only when asked for.
class QNetworkAccessManager;

namespace Platform {

// 127.0.0.1:8888 when on; no proxy at all otherwise.
void ApplyDebuggingProxy(QNetworkAccessManager& AManager, bool AOn);

}  // namespace Platform
