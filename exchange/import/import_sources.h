#pragma once
// Opening an import source into a table the readers walk: workbooks and their worksheets, delimited text
// with or without a header row, the fixed CSV layouts and version-9 files. The source file and its folder
// are only ever read.
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/client_data_set.h"

// A table of text columns from rows of cells: with AHeader the first row names the columns, as the text
// driver names them ("." becomes "#", a blank or repeated name becomes "F" and the column number); the
// others are named F1, F2 ... Rows with no value at all are kept, as the driver keeps them.
std::unique_ptr<TClientDataSet> TableFromRows(const QList<QStringList>& ARows, bool AHeader);
// The delimiter of the data-format page's choice: comma, tab, pipe, semicolon.
QChar DelimiterOfIndex(int AIndex);
// Reads delimited text (RFC 4180 quoting) into a table; false, with the reason, for faulty quoting.
bool ReadDelimitedText(const QString& AText, QChar ADelimiter, bool AHeader, std::unique_ptr<TClientDataSet>& ATable,
                       QString* AError = nullptr);
// The text of a file, its encoding taken from a byte-order mark, else UTF-8 when valid, else Windows-1252.
bool ReadSourceText(const QString& AFileName, QString& AText);

// The most values (rows times columns) an import table holds; a larger source is refused with the reason.
inline constexpr qint64 kImportMaxValues = kTableMaxValues;
// Each record of a delimited file in turn, read a piece at a time (the encoding as ReadSourceText takes it),
// so that the file is never held whole; AVisit answering false stops the walk. False, with the reason, when
// the file cannot be read, a record is faulty or AVisit stopped.
bool ForEachDelimitedRecord(const QString& AFileName, QChar ADelimiter,
                            const std::function<bool(const QStringList&)>& AVisit, QString* AError = nullptr);
// A delimited file into a table as ReadDelimitedText makes it, streamed; a file of more than kImportMaxValues
// values is refused with the reason.
bool ReadDelimitedFile(const QString& AFileName, QChar ADelimiter, bool AHeader, std::unique_ptr<TClientDataSet>& ATable,
                       QString* AError = nullptr);

// The source choices the pages make.
extern int DelimiterChoice;          // the data-format page's delimiter
extern bool FirstRowNames;           // "First row contains field names "
extern QStringList WorksheetNames;   // of the chosen workbook
extern QString WorksheetChoice;      // the worksheet box's text

int ViewExcelSheetsa(const QString& AFileName);
bool ConnectToExcel(const QString& AFileName, bool ACompare);
bool ConnectToTextADO(const QString& AFileName, bool ACompare);
bool ConnectToStudentCSV();
bool ConnectToEngageStudentsCSV();
bool ConnectToOptionCSV();
bool ConnectToPrefrencCSV();
bool ConnectToTeacherCSV();
bool ConnectToRoomCSV();
bool ConnectToV9File(const QString& AFileName);
bool ConnectDayMap();
// The longest text-file name the table naming allows.
constexpr int kMaxTextFileName = 64;
