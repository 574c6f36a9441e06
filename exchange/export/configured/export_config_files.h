#pragma once
// The files of the current configured export setting: one flat file per kind with included fields, each
// line made of the fields in the setting's order, and the two non-flat files of teachers and students with
// their class codes. Lines equal to one already written are dropped, compared exactly.
#include <QList>
#include <QString>
#include <QStringList>

class TExportLines;

// The answer of the export details for a label: the four spare field texts and the school's name, each
// followed by ","; empty for any other label.
QString FindIDValueFromLabel(const QString& ALabel);
// The value with ANoNullFields commas in front of it.
QString AddNullFields(const QString& AValue, int ANoNullFields);

// The builders: each empties the list and fills it with the lines of one kind, before their final form.
void slFillForStudentDetails(TExportLines& sl, const QStringList& FieldsArray, const QList<int>& NullFieldsArray);
void slFillForStudentCourses(TExportLines& sl, const QStringList& FieldsArray, const QList<int>& NullFieldsArray);
void slFillForStudentTimetable(TExportLines& sl, const QStringList& FieldsArray, const QList<int>& NullFieldsArray);
void slFillForTimetable(TExportLines& sl, const QStringList& FieldsArray, const QList<int>& NullFieldsArray);
void slFillForTeacherDetails(TExportLines& sl, const QStringList& FieldsArray, const QList<int>& NullFieldsArray);
void slFillForTeacherDuty(TExportLines& sl, const QStringList& FieldsArray, const QList<int>& NullFieldsArray);
void slFillForClassDetail(TExportLines& sl, const QStringList& FieldsArray, const QList<int>& NullFieldsArray);
// ARepeatedType: 0 class code, 1 roll class and class code, 2 year level and class code.
void slFillForTeacherNonFlatFiles(TExportLines& sl, int ARepeatedType);
void slFillForStudentNonFlatFiles(TExportLines& sl, int ARepeatedType);

// The lines' final form: the last comma dropped, every value quoted when AQuoted, "<Blank>" removed, then
// every comma turned into a tab (ADelimiter 1) or "|" (2).
QStringList slCleanAndAddCommas(const QStringList& ALines, bool AQuoted, int ADelimiter);

// Whether a typed file name names a file inside the export folder: not empty, no folder separators, no
// "..", none of the characters file systems refuse.
bool IfExportFileNameValid(const QString& AFileName);
// The non-flat file name with ".txt" added unless it ends with it (in any letter case).
QString NonFlatFileName(const QString& AFileName);

// One run of the current setting into AFolder, without questions: the file names written, or the name of the
// file that could not be written in AFailedPath (the run stops there). Used by the run below and the tests.
struct TConfiguredExportResult {
  QStringList FlatFiles;
  QStringList NonFlatFiles;
  QString FailedPath;
};
TConfiguredExportResult WriteConfiguredExportFiles(const QString& AFolder);

// The editor's Export: the file names checked, the student-code check, the folder chosen, the files written
// and reported. The unsaved-changes mark is kept.
void ExportFileCreate();
