// The import sources over any bytes. The first byte picks the reader: delimited text (with the
// delimiter and header choice of the data-format page), the parts of an .xlsx workbook (workbook,
// shared strings and sheet, split at NUL bytes) or an .xls workbook read from a file. Any input gives a
// table or a refusal, never a crash.
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include "exchange/import/import_sources.h"
#include "platform/client_data_set.h"
#include "platform/office/sheet_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int choice = data[0];
  const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
  if (choice % 3 == 0) {
    std::unique_ptr<TClientDataSet> table;
    if (ReadDelimitedText(QString::fromUtf8(bytes), DelimiterOfIndex((choice / 3) % 4), (choice / 12) % 2, table))
      for (table->First(); !table->Eof(); table->Next())
        for (int field = 0; field < table->FieldCount(); ++field) (void)table->FieldValueAt(field).toString();
  } else if (choice % 3 == 1) {
    const QList<QByteArray> parts = bytes.split('\0');
    QMap<QString, QByteArray> entries;
    entries.insert(QStringLiteral("xl/workbook.xml"), parts.value(0));
    entries.insert(QStringLiteral("xl/sharedStrings.xml"), parts.value(1));
    entries.insert(QStringLiteral("xl/worksheets/sheet1.xml"), parts.value(2));
    entries.insert(QStringLiteral("xl/_rels/workbook.xml.rels"), parts.value(3));
    QStringList names;
    QList<QStringList> rows;
    Platform::ReadXlsxEntries(entries, QString(), names, nullptr);
    Platform::ReadXlsxEntries(entries, names.value(0), names, &rows);
    (void)TableFromRows(rows, choice & 4);
  } else {
    static QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("input.xls"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(bytes);
    file.close();
    QStringList names;
    QList<QStringList> rows;
    if (Platform::ReadWorkbookSheetNames(path, names) && !names.isEmpty())
      Platform::ReadWorkbookSheet(path, names.first(), rows);
  }
  return 0;
}
