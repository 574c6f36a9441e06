/*
 * Works out who runs the program and on which machine, from the environment first and from the
 * system when that gives nothing. UserAndComputerName joins the two answers, and nothing is
 * cached, so each call looks again.
 */
#include "platform/user_identity.h"

#include <QHostInfo>
#include <QProcessEnvironment>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace Platform {

QString LoginUserName() {
  const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The first variable that is set and not empty wins, so an empty USER does not hide a filled
  // LOGNAME.
  for (const char* name : {"USER", "USERNAME", "LOGNAME"}) {
    const QString value = env.value(QString::fromLatin1(name));
    if (!value.isEmpty()) return value;
  }
#ifdef Q_OS_UNIX
  // Services and containers often start programs without these variables: the account database knows.
  if (const passwd* account = getpwuid(geteuid())) return QString::fromLocal8Bit(account->pw_name);
#endif
  return QString();
}

QString ComputerName() {
  const QString env = QProcessEnvironment::systemEnvironment().value("COMPUTERNAME");
  if (!env.isEmpty()) return env;
  return QHostInfo::localHostName();
}

QString UserAndComputerName() {
  const QString user = LoginUserName();
  const QString computer = ComputerName();
  // User "anna" on computer "pc7" gives "anna_pc7".
  return computer.isEmpty() ? user : user + '_' + computer;
}

}  // namespace Platform
