#include "shell/lock_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include "core/messages.h"
#include "core/system_services.h"
#include "platform/file_services.h"

namespace {

// Beside the file itself, also when it was opened through a link.
QString LockFileName(const QString& AFileName, const QString& ASeparator) {
  const QFileInfo info(Platform::FileBehindLinks(AFileName));
  QString name = info.fileName();
  if (name.size() >= 5) name.remove(name.size() - 5, 1);  // the dot of the four-letter extension
  return QDir(info.path()).filePath(GetUserName() + ASeparator + name + ".dat");
}

QByteArray LockContent() {
  return QSysInfo::machineHostName().toUtf8() + '\n' + QByteArray::number(QCoreApplication::applicationPid()) + '\n';
}

// A lock whose maker is known to have ended: made on this computer by a process that no longer runs. A lock
// without that content (an older program's, another computer's) is never stale.
bool IsStaleLock(const QString& ALock) {
  QFile file(ALock);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QList<QByteArray> lines = file.read(512).split('\n');
  if (lines.size() < 2 || lines[0].isEmpty() || QString::fromUtf8(lines[0]) != QSysInfo::machineHostName())
    return false;
  bool ok = false;
  const qint64 pid = lines[1].trimmed().toLongLong(&ok);
  return ok && pid > 0 && !Platform::IsProcessRunning(pid);
}

}  // namespace

QString DATFileName(const QString& AFileName) { return LockFileName(AFileName, QStringLiteral("---")); }
QString DATFileNameOld(const QString& AFileName) { return LockFileName(AFileName, QStringLiteral("###")); }

bool CreateDATFile(const QString& AFileName) {
  const bool readOnly = Platform::IsFileReadOnly(AFileName);
  if (readOnly) ShowInfo(QString::fromUtf8(kOpenedReadOnly).arg(QFileInfo(AFileName).fileName()));
  const QString lock = DATFileName(AFileName);
  if (QFileInfo::exists(lock)) return true;
  QFile file(lock);
  if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    file.write(LockContent());
    return true;
  }
  if (QFileInfo::exists(lock)) return true;  // made meanwhile by this user's other copy
  if (readOnly) return true;                  // a folder that is read-only as well: nothing here is written
  ShowInfo("The lock file " + lock + " could not be created: " + file.errorString());
  return false;
}

void DeleteDATFile(const QString& AFileName) {
  const QString lock = DATFileName(AFileName);
  if (QFileInfo::exists(lock)) QFile::remove(lock);
}

bool FileNotInUse(const QString& AFileName) {
  const QFileInfo info(Platform::FileBehindLinks(AFileName));
  const QString name = QFileInfo(AFileName).fileName();
  if (!info.exists()) return true;
  // A file that may only be read cannot be opened for writing by anyone: it opens read-only.
  if (!Platform::IsFileReadOnly(info.filePath()) && Platform::IsFileInUse(info.filePath())) {
    ShowInfo("File " + name +
             " is being used by another application. Please close this file and then try again");
    return false;
  }
  const QString user = GetUserName();
  const QStringList entries = QDir(info.path()).entryList({QStringLiteral("*.dat")}, QDir::Files | QDir::Hidden);
  for (const QString& separator : {QStringLiteral("---"), QStringLiteral("###")}) {
    const QString own = QFileInfo(LockFileName(AFileName, separator)).fileName();
    const QString tail = own.mid(own.indexOf(separator));
    for (const QString& entry : entries) {
      if (entry == own || !entry.endsWith(tail, Qt::CaseInsensitive)) continue;
      const qsizetype at = entry.indexOf(separator);
      // The first other lock decides; a user part of one character is no lock of ours.
      if (at >= 2 && !entry.startsWith(user + separator)) {
        const QString lock = QDir(info.path()).filePath(entry);
        if (IsStaleLock(lock) && QFile::remove(lock)) {
          ShowInfo("The lock of " + entry.left(at) + " on file " + name +
                   " was left by a program on this computer that has ended; the file is taken over");
          continue;
        }
        ShowInfo("File " + name + " is being used by another user: " + entry.left(at));
        return false;
      }
      break;
    }
  }
  return true;
}
