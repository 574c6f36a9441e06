#pragma once
// The eWorkspace export: from a timetable its subjects, classes, the lessons of students and teachers,
// staff unavailabilities, meetings and yard duties; from a daily file its absences, cancellations and
// replacements over all dates.
#include <QString>

class QVariant;
class TClientDataSet;
struct TCDSField;

void ExportEWorkspaceTD(bool AQuoted, int ADelimiter);
void ExportEWorkspaceDO(bool AHeader, int ADelimiter);

// A dataset as "<name>.csv": its field names, then one line per record (dates in the short date format,
// booleans as True and False, a comma inside a value as a blank), each distinct line once, nothing quoted.
// A dataset without records writes its header line alone, so that no older file of the name stays.
void SaveDataSetCsv(TClientDataSet& ADataSet, const QString& AName);
// A dataset value as the export files write it: dates in the short date format, booleans as True and False.
QString DataSetText(const QVariant& AValue, const TCDSField* AField);
