/*
 * Hands out paths inside one temporary folder that is deleted at program exit, with a new numbered
 * subfolder per request, and can move a file out to a folder that stays.
 */
#include "platform/office/temporary_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

namespace Platform {

namespace {

// A new folder inside the program's temporary folder; empty when none can be made.
QString NewFolder() {
  static std::unique_ptr<QTemporaryDir> folder;
  static int count = 0;
  if (!folder) folder = std::make_unique<QTemporaryDir>();
  if (!folder->isValid()) return QString();
  // Two requests for a.xls get, say, 1/a.xls and 2/a.xls, so equal names do not collide.
  const QString own = folder->filePath(QString::number(++count));
  return QDir().mkpath(own) ? own : QString();
}

}  // namespace

QString TemporaryFilePath(const QString& fileName) {
  const QString own = NewFolder();
  return own.isEmpty() ? QString() : own + '/' + fileName;
}

QString KeepTemporaryFile(const QString& path) {
  QTemporaryDir kept(QDir::temp().filePath(QStringLiteral("kept-XXXXXX")));
  if (!kept.isValid()) return path;
  // Otherwise the destructor of kept would delete the folder on return, and the moved file with
  // it.
  kept.setAutoRemove(false);
  const QString target = kept.filePath(QFileInfo(path).fileName());
  if (QFile::rename(path, target)) return target;
  // Auto-removal is already off, so the unused folder has to be deleted here.
  QDir(kept.path()).removeRecursively();
  return path;
}

QString TemporaryCopy(const QString& path) {
  if (!QFileInfo(path).isFile()) return QString();
  const QString copy = TemporaryFilePath(QFileInfo(path).fileName());
  if (copy.isEmpty()) return QString();
  if (!QFile::copy(path, copy)) return QString();
  QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::ReadUser);  // a save goes elsewhere
  return copy;
}

}  // namespace Platform
