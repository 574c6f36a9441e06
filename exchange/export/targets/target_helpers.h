#pragma once
// What the school-system exporters share beyond the writer and the walks: the files of the export folder,
// the remembered settings read and written apart from a prompt, and the installation's school name.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "exchange/export/export_unit.h"  // ExportNow, ExportProgramVersion, ExportSchoolName

class TBaseName;
class TExportLines;
class TStudentSet;

// The values the exporters write most: the code or name of a record that may be missing (empty then), a
// student set's name, a number, and the two common line formats (comma-separated, RFC 4180 quoting).
namespace ExportValues {
QString Code(const TBaseName* ARecord);
QString Name(const TBaseName* ARecord);
QString SetName(const TStudentSet* ASet);
QString Number(int AValue);
TExportLines Quoted();
TExportLines Unquoted();
}  // namespace ExportValues

// A comma row whose fields are quoted one by one: those at the positions in AUnquoted are written bare.
// Its first field, formed, is the key of a sort by first field; the sort key is AKey or the line. With
// AExactDistinct the row is left out when a line of exactly its text is held; false when left out.
bool AddMixed(TExportLines& ALines, const QStringList& AFields, const QList<int>& AUnquoted, const QString& AKey = QString(),
              bool AExactDistinct = false);
// A header of names each in double quotes, separated by commas.
QString QuotedHeader(const QStringList& ANames);
// The same from one text of names separated by commas, blanks after a comma kept.
QString QuotedHeader(const QString& ANames);

// The file's path in the export folder.
QString FolderFile(const QString& AFileName);
// An existing file deleted first, then the lines written in UTF-8 without a BOM.
void SaveUtf8(const TExportLines& ALines, const QString& AFileName);
// The lines written in the Windows code page over any file of that name.
void SaveCodePage(const TExportLines& ALines, const QString& AFileName);

// A value under the user's export settings key, ADefault when not set.
QString ReadExportSetting(const QString& AValueName, const QString& ADefault = QString());
void WriteExportSetting(const QString& AValueName, const QString& AValue);

// The school's name as the installation knows it ("School Name" of the user's settings).
QString SchoolName();

// Today's date and the time now; tests set the clock.
QDate ExportToday();
std::function<QDateTime()>& ExportClock();
// The running program's version hook ("9.2.0.15" or "Unknown" from ExportProgramVersion); tests set it.
std::function<QString()>& ExportVersionHook();
