#pragma once
#include <QHash>
#include <QStringList>
#include <functional>

#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"

// The version-8.1 text files of the older staff viewer, timetable side: school name, days, periods, classes,
// teachers, rooms, students, duties, unavailability and the lesson timetables, written into ExportFolder.
// Every line ends CR LF; fields are quoted and a comma inside a value becomes ";", since the viewer drops
// the quotes and splits at every comma. The Windows code page, except "NStudTT.txt" (UTF-8).

// ANameHeader only decides whether "NMeeting.txt" has its header. With ADirect the command asks for the
// folder and reports success; without, it writes into ExportFolder as the caller set it. A file that cannot
// be written raises TExportFileError.
void ExportCorvelleTDV81(bool ANameHeader, int AFormatType, bool ADirect);

// The lessons of the working class list period by period (the period list's order), the classes of one
// period in list order: each class's group's allocations are put under their periods, so a period is never
// asked of a class whose group is not there.
void ForEachLessonByPeriod(const TLessonVisit& AVisit);

// The positions of the period list, found for a group's allocated periods.
class TPeriodIndex {
public:
  TPeriodIndex();
  int Count() const { return int(fPeriods.size()); }
  int Of(const TPeriodTD* APeriod) const;  // -1 when the period is not in the list
  // The class's lessons at its group's allocated periods, in period-list order, with each one's position.
  void ForEachLesson(TClassTD* AClass, const std::function<void(int APeriod, const TLesson&)>& AVisit) const;

private:
  QHash<const TPeriodTD*, int> fIndex;
  QList<TPeriodTD*> fPeriods;
};

// The header row of a file of the set: the column names quoted, joined by commas.
QString CorvelleHeader(const QStringList& AColumns);

// One file of the set: its progress sub-heading and step, its header (none for no columns) and rows,
// written into ExportFolder over any old file. Rows are quoted with commas unless the caller asks otherwise;
// "<Blank>" is removed and a comma inside a value becomes ";".
class TCorvelleTextFile {
public:
  TCorvelleTextFile(const QString& AName, const QStringList& AColumns, bool AQuoted = true, int AFormatType = 0);
  void Add(const QStringList& AFields) { fLines.Add(AFields); }
  void AddDistinct(const QStringList& AFields) { fLines.AddExactDistinct(AFields); }  // exact text
  void AddLiteral(const QString& ALine) { fLines.AddLiteral(ALine); }
  void Save() const;

private:
  QString fName;
  TExportLines fLines;
};
