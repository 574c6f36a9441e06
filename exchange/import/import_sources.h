#pragma once
// Opening an import source into a table the readers walk: workbooks and their worksheets, delimited text
// with or without a header row, the fixed CSV layouts and version-9 files. The source file and its folder
// are only ever read.
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class TClientDataSet;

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
