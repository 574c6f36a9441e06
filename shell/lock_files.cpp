#include "shell/lock_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSysInfo>

#include "core/messages.h"
#include "core/system_services.h"
#include "files/xml/safe_save.h"
#include "platform/file_services.h"

namespace {

// Beside the file itself, also when it was opened through a link.
QString LockFileName(const QString& AFileName, const QString& ASeparator) {
  const QFileInfo info(Platform::FileBehindLinks(AFileName));
  QString name = info.fileName();
  if (name.size() >= 5) name.remove(name.size() - 5, 1);  // the dot of the four-letter extension
  return QDir(info.path()).filePath(GetUserName() + ASeparator + name + ".dat");
}

// The content of a lock: the computer's name, then the id of each process of this user that holds the file,
// one a line. A lock without it (an older program's, one written by hand) names no process.
struct TLockHolders {
  QString computer;
  QList<qint64> processes;
};

TLockHolders ReadHolders(const QByteArray& AContent) {
  TLockHolders holders;
  const QList<QByteArray> lines = AContent.split('\n');
  holders.computer = QString::fromUtf8(lines.value(0));
  for (qsizetype i = 1; i < lines.size(); ++i) {
    bool ok = false;
    const qint64 pid = lines[i].trimmed().toLongLong(&ok);
    if (ok && pid > 0) holders.processes << pid;
  }
  return holders;
}

// The processes of the lock that run on this computer, this one left out.
QList<qint64> OtherLiveHolders(const QByteArray& AContent) {
  const TLockHolders holders = ReadHolders(AContent);
  QList<qint64> live;
  if (holders.computer.isEmpty() || holders.computer != QSysInfo::machineHostName()) return live;
  for (const qint64 pid : holders.processes)
    if (pid != QCoreApplication::applicationPid() && Platform::IsProcessRunning(pid)) live << pid;
  return live;
}

QByteArray LockContent(const QList<qint64>& AProcesses) {
  QByteArray content = QSysInfo::machineHostName().toUtf8() + '\n';
  for (const qint64 pid : AProcesses) content += QByteArray::number(pid) + '\n';
  return content;
}

// A lock whose makers are known to have ended: made on this computer by processes none of which runs. A lock
// without that content (an older program's, another computer's) is never stale.
bool IsStaleLock(const QString& ALock) {
  QFile file(ALock);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray content = file.read(4096);
  const TLockHolders holders = ReadHolders(content);
  return !holders.processes.isEmpty() && holders.computer == QSysInfo::machineHostName() &&
         OtherLiveHolders(content).isEmpty() && !holders.processes.contains(QCoreApplication::applicationPid());
}

QSet<QString>& OpenedReadOnlyFiles() {
  static QSet<QString> files;
  return files;
}

}  // namespace

QString DATFileName(const QString& AFileName) { return LockFileName(AFileName, QStringLiteral("---")); }
QString DATFileNameOld(const QString& AFileName) { return LockFileName(AFileName, QStringLiteral("###")); }

bool CreateDATFile(const QString& AFileName, const Platform::TFileStamp& AAsRead) {
  RememberFileAsRead(AFileName, AAsRead.IsValid() ? AAsRead : Platform::FileStampOf(AFileName));
  const bool readOnly = Platform::IsFileReadOnly(AFileName);
  if (readOnly) {
    OpenedReadOnlyFiles().insert(Platform::FileKey(AFileName));
    ShowInfo(QString::fromUtf8(kOpenedReadOnly).arg(QFileInfo(AFileName).fileName()));
  } else {
    OpenedReadOnlyFiles().remove(Platform::FileKey(AFileName));
  }
  const QString lock = DATFileName(AFileName);
  QList<qint64> others;
  QString reason;
  const bool held = Platform::UpdateFileExclusively(
      lock,
      [&others](const QByteArray& AContent) -> std::optional<QByteArray> {
        others = OtherLiveHolders(AContent);
        return LockContent(others + QList<qint64>{QCoreApplication::applicationPid()});
      },
      &reason);
  if (!held) {
    if (QFileInfo::exists(lock)) return true;  // there, though it cannot name this copy
    if (readOnly) return true;                  // a folder that is read-only as well: nothing here is written
    ShowInfo("The lock file " + lock + " could not be created: " + reason);
    return false;
  }
  if (!others.isEmpty()) {
    QStringList ids;
    for (const qint64 pid : others) ids << QString::number(pid);
    ShowInfo(QString::fromUtf8(kOpenInAnotherCopy).arg(QFileInfo(AFileName).fileName(), ids.join(", ")));
  }
  return true;
}

bool OpenedReadOnly(const QString& AFileName) {
  return !AFileName.isEmpty() && OpenedReadOnlyFiles().contains(Platform::FileKey(AFileName));
}

void DeleteDATFile(const QString& AFileName) {
  ForgetFileAsRead(AFileName);
  OpenedReadOnlyFiles().remove(Platform::FileKey(AFileName));
  const QString lock = DATFileName(AFileName);
  if (!QFileInfo::exists(lock)) return;
  // The lock goes with the last copy of the program that holds the file.
  Platform::UpdateFileExclusively(lock, [](const QByteArray& AContent) -> std::optional<QByteArray> {
    const QList<qint64> others = OtherLiveHolders(AContent);
    if (others.isEmpty()) return std::nullopt;
    return LockContent(others);
  });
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
