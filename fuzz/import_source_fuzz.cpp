// The import sources over any bytes. The first byte picks the reader: delimited text (with the
// delimiter and header choice of the data-format page) or the parts of an .xlsx workbook (workbook,
// shared strings, sheet, relationships and styles, split at NUL bytes). Any input gives a table or a refusal, never a crash.
// The .xls road (libfreexl, read in the helper program) has a target of its own, xls_road_fuzz.
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QMap>

#include "exchange/import/import_sources.h"
#include "platform/client_data_set.h"
#include "platform/office/sheet_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int choice = data[0];
  const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
  if (choice % 2 == 0) {
    std::unique_ptr<TClientDataSet> table;
    if (ReadDelimitedText(QString::fromUtf8(bytes), DelimiterOfIndex((choice / 2) % 4), (choice / 8) % 2, table))
      for (table->First(); !table->Eof(); table->Next())
        for (int field = 0; field < table->FieldCount(); ++field) (void)table->FieldValueAt(field).toString();
  } else {
    const QList<QByteArray> parts = bytes.split('\0');
    QMap<QString, QByteArray> entries;
    entries.insert(QStringLiteral("xl/workbook.xml"), parts.value(0));
    entries.insert(QStringLiteral("xl/sharedStrings.xml"), parts.value(1));
    entries.insert(QStringLiteral("xl/worksheets/sheet1.xml"), parts.value(2));
    entries.insert(QStringLiteral("xl/_rels/workbook.xml.rels"), parts.value(3));
    entries.insert(QStringLiteral("xl/styles.xml"), parts.value(4));
    QStringList names;
    QList<QStringList> rows;
    Platform::ReadXlsxEntries(entries, QString(), names, nullptr);
    Platform::ReadXlsxEntries(entries, names.value(0), names, &rows);
    (void)TableFromRows(rows, choice & 4);
  }
  return 0;
}
