/*
 * Turns lists of texts into delimited lines and reads them back. CsvLine writes each item through
 * CsvField, which asks NeedsQuotes whether the text must be wrapped. Reading runs the other way:
 * CsvReadAll calls CsvReadRecord again and again, and the position that one call moves forward is
 * where the next one starts. A fault stops the reading, and Fail words it for callers that passed
 * a string to hold it.
 */
#include "core/csv.h"

namespace {

bool NeedsQuotes(const QString& AItem, TCsvQuote ARule, QChar ADelimiter) {
  if (ARule == TCsvQuote::Always) return true;
  for (const QChar c : AItem) {
    if (c == ADelimiter || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) return true;
    if (ARule == TCsvQuote::BlankOrLess && c.unicode() <= ' ') return true;
  }
  return false;
}

void Fail(QString* AError, const QString& AReason, int APos) {
  // Positions count from 0 inside the reader and from 1 in the message: in a"b the quote at index
  // 1 is reported as character 2.
  if (AError) *AError = AReason + QStringLiteral(" at character ") + QString::number(APos + 1);
}

}  // namespace

QString CsvField(const QString& AItem, TCsvQuote ARule, QChar ADelimiter) {
  if (!NeedsQuotes(AItem, ARule, ADelimiter)) return AItem;
  QString quoted = AItem;
  quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString CsvLine(const QStringList& AItems, TCsvQuote ARule, QChar ADelimiter) {
  QString line;
  for (int k = 0; k < AItems.size(); ++k) {
    if (k > 0) line += ADelimiter;
    line += CsvField(AItems[k], ARule, ADelimiter);
  }
  return line + QStringLiteral("\r\n");
}

bool CsvReadRecord(const QString& AText, int& APos, QChar ADelimiter, QStringList& AFields, QString* AError) {
  AFields.clear();
  const int n = int(AText.size());
  int pos = APos;
  QString field;
  while (true) {
    field.clear();
    if (pos < n && AText[pos] == QLatin1Char('"')) {
      ++pos;
      while (true) {
        if (pos >= n) {
          Fail(AError, QStringLiteral("Unterminated quoted field"), pos);
          APos = pos;
          return false;
        }
        const QChar c = AText[pos];
        if (c == QLatin1Char('"')) {
          // Two quotes in a row stand for one in the field and keep it open; a lone quote closes
          // it. So "a""b" reads as a"b.
          if (pos + 1 < n && AText[pos + 1] == QLatin1Char('"')) {
            field += c;
            pos += 2;
            continue;
          }
          ++pos;
          break;
        }
        field += c;
        ++pos;
      }
      if (pos < n && AText[pos] != ADelimiter && AText[pos] != QLatin1Char('\r') && AText[pos] != QLatin1Char('\n')) {
        Fail(AError, QStringLiteral("Text after a closing quote"), pos);
        APos = pos;
        return false;
      }
    } else {
      while (pos < n) {
        const QChar c = AText[pos];
        if (c == ADelimiter || c == QLatin1Char('\r') || c == QLatin1Char('\n')) break;
        if (c == QLatin1Char('"')) {
          Fail(AError, QStringLiteral("Quote inside an unquoted field"), pos);
          APos = pos;
          return false;
        }
        field += c;
        ++pos;
      }
    }
    AFields << field;
    // Tested after the field is stored, so a text that ends with a delimiter still gets its last,
    // empty field.
    if (pos >= n) break;
    if (AText[pos] == ADelimiter) {
      ++pos;
      continue;
    }
    if (AText[pos] == QLatin1Char('\r') && pos + 1 < n && AText[pos + 1] == QLatin1Char('\n'))
      pos += 2;
    else
      ++pos;  // LF, or CR alone
    break;
  }
  APos = pos;
  return true;
}

bool CsvReadAll(const QString& AText, QChar ADelimiter, QList<QStringList>& ARecords, QString* AError) {
  ARecords.clear();
  int pos = 0;
  QStringList fields;
  // A successful call moves pos by at least one character, so the loop ends. After a fault
  // ARecords keeps the records read before it.
  while (pos < AText.size()) {
    if (!CsvReadRecord(AText, pos, ADelimiter, fields, AError)) return false;
    ARecords << fields;
  }
  return true;
}
