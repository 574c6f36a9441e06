// The zip container of the .xlsx imports over any bytes: the archive's entries, then the workbook read from
// them, sheet names and the first sheet's rows. Any input gives the entries or a refusal, never a crash,
// and no entry's size header is believed beyond what its packed bytes can hold.
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QMap>

#include "platform/office/sheet_reader.h"
#include "platform/office/zip_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray zip(reinterpret_cast<const char*>(data), qsizetype(size));
  QMap<QString, QByteArray> entries;
  if (!Platform::ReadZipEntriesFromBytes(zip, entries)) return 0;
  QStringList names;
  QList<QStringList> rows;
  Platform::ReadXlsxEntries(entries, QString(), names, nullptr);
  Platform::ReadXlsxEntries(entries, names.value(0), names, &rows);
  return 0;
}
