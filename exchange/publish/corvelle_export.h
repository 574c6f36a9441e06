#pragma once
// The staff viewers' data folder: the open timetable copied in as a published timetable "*.ptf9", the open
// daily file as a dated "*.pdof9" with the day list and the published timetable it uses, and on request the
// version-8.1 text files for the older viewer. The copies are byte for byte of files already saved.
#include <QDate>
#include <QString>

extern QString TDPublishFileName;  // the last "*.ptf9" copy made by ExportCorvelleTD
extern QString QVPublishFileName;  // the last "*.pdof9" copy made by ExportCorvelleDOXML

// The interactive command of the home page: folder, save question, folder dialog, export and report.
void ExportCorvelleDirect();
// The home page's version-8.1 command: the timetable's text files into a folder the user picks; a file
// that cannot be written is reported.
void ExportCorvelleV81Command();
// Each copy that fails is reported at once (the file and the target); false when any failed. A copy is made
// under a temporary name and then replaces the file of that name, so a failed copy keeps the file published
// before; the daily export removes an old "*.pdof9" only once the new one is in place.
bool ExportCorvelleTD(bool ANameHeader, int AFormatType, bool AForce);
bool ExportCorvelleDO(bool ANameHeader, int AFormatType, bool AForce);
bool ExportCorvelleDOXML(bool ANameHeader, int AFormatType);
// Removes one "*.pdof9" of the folder, other than AKept: true when there was none or one could be deleted.
bool DeleteExistingPublishedDOFile(const QString& AFolder, const QString& AKept = QString());

// "yymmdd_" + the daily file's name, with every "dof9" (any letter case) made "pdof9".
QString PublishedDailyFileName(const QDate& ADate, const QString& ADailyFile);

inline constexpr char kCorvelleNotExported[] = "V9 Corvelle files were not exported.";
