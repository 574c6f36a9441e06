/*
 * Uses a local socket named after the program and the login user to find a running copy.
 * AnotherCopyRuns first tries to connect as a client; when nobody answers within half a second it
 * becomes the server itself, and later connections then raise ActivationRequested.
 */
#include "platform/single_instance.h"

#include <QLocalServer>
#include <QLocalSocket>

#include "platform/user_identity.h"

namespace Platform {

TSingleInstanceGuard::TSingleInstanceGuard(const QString& programKey, QObject* parent)
    : QObject(parent), fServerName(programKey + '-' + LoginUserName()) {}

TSingleInstanceGuard::~TSingleInstanceGuard() = default;

bool TSingleInstanceGuard::AnotherCopyRuns() {
  {
    QLocalSocket socket;
    socket.connectToServer(fServerName);
    if (socket.waitForConnected(500)) {
      socket.write("activate");
      socket.waitForBytesWritten(500);
      socket.disconnectFromServer();
      return true;
    }
  }
  // No copy answers: a stale name left by a crash is removed before listening.
  QLocalServer::removeServer(fServerName);
  fServer = new QLocalServer(this);
  fServer->setSocketOptions(QLocalServer::UserAccessOption);
  if (!fServer->listen(fServerName)) return false;
  connect(fServer, &QLocalServer::newConnection, this, [this] {
    // One signal may stand for several waiting clients, so the queue is emptied; the connection
    // alone triggers the request.
    while (QLocalSocket* client = fServer->nextPendingConnection()) {
      connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
      emit ActivationRequested();
    }
  });
  return false;
}

}  // namespace Platform
