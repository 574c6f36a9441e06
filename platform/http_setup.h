#pragma once
// What every HTTP request of the programs shares: the local debugging proxy, on only when asked for.
class QNetworkAccessManager;
class QString;
class QUrl;

namespace Platform {

// 127.0.0.1:8888 when on; no proxy at all otherwise.
void ApplyDebuggingProxy(QNetworkAccessManager& AManager, bool AOn);

// Whether a request to the address may carry a password or token: over https, or over plain http only to
// this computer (localhost, 127.0.0.0/8, ::1).
bool MayCarrySecret(const QUrl& AUrl);
// The refusal when it may not, naming the setting that holds the address.
QString PlainHttpSecretRefusal(const QUrl& AUrl, const QString& ASetting);

}  // namespace Platform
