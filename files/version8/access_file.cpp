#include "files/version8/access_file.h"

#include <QString>

#include "core/messages.h"

bool CreateAccessFile(const QString& AFileName) {
  (void)AFileName;
  ShowError(QStringLiteral("Writing version-8 (Access) files is not available on this platform."));
  return false;
}
