#include "platform/file_version.h"

#include <QFile>
#include <QtEndian>

namespace Platform {

bool ExecutableFileVersion(const QString& fileName, int parts[4]) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray data = file.readAll();
  if (!data.startsWith("MZ")) return false;
  // The fixed part of the version resource starts with its signature 0xFEEF04BD, then the structure
  // version, then the file version as two 32-bit halves.
  static const QByteArray signature("\xBD\x04\xEF\xFE", 4);
  for (qsizetype at = data.indexOf(signature); at >= 0; at = data.indexOf(signature, at + 1)) {
    if (at % 4 != 0 || at + 16 > data.size()) continue;
    const auto* p = reinterpret_cast<const uchar*>(data.constData() + at);
    const quint32 high = qFromLittleEndian<quint32>(p + 8);
    const quint32 low = qFromLittleEndian<quint32>(p + 12);
    parts[0] = int(high >> 16);
    parts[1] = int(high & 0xFFFF);
    parts[2] = int(low >> 16);
    parts[3] = int(low & 0xFFFF);
    return true;
  }
  return false;
}

}  // namespace Platform
