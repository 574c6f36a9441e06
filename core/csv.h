#pragma once
// Comma-separated text: one field writer every export shares and a strict reader of RFC 4180 records (which
// takes any of the three line ends).
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

enum class TCsvQuote {
  Always,      // every field in double quotes
  Needed,      // quoted when it holds the delimiter, a double quote, CR or LF
  BlankOrLess  // as Needed, and also when it holds a blank or any character below it (tab, control codes)
};

// One field; quoted fields have their inner double quotes doubled.
QString CsvField(const QString& AItem, TCsvQuote ARule, QChar ADelimiter = QLatin1Char(','));
// The fields joined by the delimiter and ended with CR LF.
QString CsvLine(const QStringList& AItems, TCsvQuote ARule, QChar ADelimiter = QLatin1Char(','));

// Reads one record from AText at APos (0-based), which moves past the record and its line end. A record
// ends at CR LF, at LF alone, at CR alone (the line end of older Macintosh spreadsheets) or at the end of
// the text; quoted fields may hold the delimiter, doubled quotes and line breaks. False, with the reason and
// APos at the fault, on a quote inside an unquoted field, text after a closing quote or an unterminated quote.
bool CsvReadRecord(const QString& AText, int& APos, QChar ADelimiter, QStringList& AFields, QString* AError = nullptr);
// Every record of the text; a final line end adds no empty record. False at the first faulty record.
bool CsvReadAll(const QString& AText, QChar ADelimiter, QList<QStringList>& ARecords, QString* AError = nullptr);
