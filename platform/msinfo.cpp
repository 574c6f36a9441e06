/*
 * Builds the program's path from a registry value on Windows; elsewhere the result is empty.
 */
#include "platform/msinfo.h"

#include <QSettings>

namespace Platform {

QString SystemInformationProgram() {
#ifdef Q_OS_WIN
  QSettings key(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion"),
                QSettings::NativeFormat);
  const QString common = key.value(QStringLiteral("CommonFilesDir")).toString();
  // A missing value reads as empty, and appending would still give a path.
  if (common.isEmpty()) return QString();
  return common + QStringLiteral("\\Microsoft Shared\\MSInfo\\msinfo32.exe");
#else
  return QString();
#endif
}

}  // namespace Platform
