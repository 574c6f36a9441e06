#include "shell/lock_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/messages.h"
#include "core/system_services.h"
#include "platform/file_services.h"

namespace {

QString LockFileName(const QString& AFileName, const QString& ASeparator) {
  const QFileInfo info(AFileName);
  QString name = info.fileName();
  if (name.size() >= 5) name.remove(name.size() - 5, 1);  // the dot of the four-letter extension
  return QDir(info.path()).filePath(GetUserName() + ASeparator + name + ".dat");
}

}  // namespace

QString DATFileName(const QString& AFileName) { return LockFileName(AFileName, QStringLiteral("---")); }
QString DATFileNameOld(const QString& AFileName) { return LockFileName(AFileName, QStringLiteral("###")); }

bool CreateDATFile(const QString& AFileName) {
  const QString lock = DATFileName(AFileName);
  if (QFileInfo::exists(lock)) return true;
  QFile file(lock);
  if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return true;
  if (QFileInfo::exists(lock)) return true;  // made meanwhile by this user's other copy
  ShowInfo("The lock file " + lock + " could not be created: " + file.errorString());
  return false;
}

void DeleteDATFile(const QString& AFileName) {
  const QString lock = DATFileName(AFileName);
  if (QFileInfo::exists(lock)) QFile::remove(lock);
}

bool FileNotInUse(const QString& AFileName) {
  const QFileInfo info(AFileName);
  if (!info.exists()) return true;
  if (Platform::IsFileInUse(AFileName)) {
    ShowInfo("File " + info.fileName() +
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
        ShowInfo("File " + info.fileName() + " is being used by another user: " + entry.left(at));
        return false;
      }
      break;
    }
  }
  return true;
}
