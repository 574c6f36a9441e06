/*
 * Maps each folder kind to a path from Qt or the environment, unless an override is set. Overrides
 * sit in one map shared by the whole process and are looked up on each call, so a change takes
 * effect at once.
 */
#include "platform/special_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QStandardPaths>

namespace Platform {
namespace {
QMap<TSpecialFolder, QString>& Overrides() {
  static QMap<TSpecialFolder, QString> overrides;
  return overrides;
}
QString Clean(const QString& path) {
  // "/data/x/" becomes "/data/x", while the lone "/" keeps its separator because of the size
  // check.
  QString cleaned = QDir::cleanPath(path);
  while (cleaned.size() > 1 && cleaned.endsWith('/')) cleaned.chop(1);
  return cleaned;
}
}  // namespace

QString SpecialFolder(TSpecialFolder folder) {
  if (Overrides().contains(folder)) return Clean(Overrides().value(folder));
  switch (folder) {
    case TSpecialFolder::Documents:
      return Clean(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    case TSpecialFolder::AppData:
      return Clean(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    case TSpecialFolder::LocalAppData:
      return Clean(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation));
    case TSpecialFolder::Desktop:
      return Clean(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    case TSpecialFolder::Temp: return Clean(QDir::tempPath());
    case TSpecialFolder::ProgramFolder: return Clean(QCoreApplication::applicationDirPath());
    case TSpecialFolder::Home: return Clean(QDir::homePath());
    case TSpecialFolder::Windows: {
      // WINDIR is only the fallback for an unset SystemRoot. Both count on Windows alone;
      // elsewhere, or when the value is empty, the root folder is returned.
      const QString root = qEnvironmentVariable("SystemRoot", qEnvironmentVariable("WINDIR"));
#ifdef Q_OS_WIN
      if (!root.isEmpty()) return Clean(root);
#else
      Q_UNUSED(root);
#endif
      return QDir::rootPath();
    }
  }
  return QString();
}

void OverrideSpecialFolder(TSpecialFolder folder, const QString& path) {
  if (path.isEmpty())
    Overrides().remove(folder);
  else
    Overrides().insert(folder, path);
}

}  // namespace Platform
