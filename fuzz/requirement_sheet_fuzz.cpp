// A requirement sheet file over any bytes. The first byte picks the Constraint Report (its top bit, read
// with its 5 fields) or a sheet of 1 to 18 fields; the rest is the file. Any input gives rows, never a
// crash, and each row's fields are written back as a line.
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QStringList>

#include "files/requirements/requirement_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool report = data[0] & 0x80;
  const int fields = report ? 5 : 1 + data[0] % 18;
  const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
  for (const TRequireRow& row : ReadRequireRows(bytes, fields, report)) {
    QStringList values;
    for (int k = 0; k <= fields + 1 && k < kRequireFieldRoom; ++k) values << row.Require[k];
    values << row.RequireCommentMessage << row.RequireConstraintNoMessage;
    (void)RequireLine(values);
  }
  return 0;
}
