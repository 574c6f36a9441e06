#pragma once
// The requirement sheet files beside the timetable file: one comma-separated text file per sheet,
// every value quoted. Reading a sheet ends with its test; saving writes the rows in memory; creating
// writes every sheet from the data; removing a sheet renames its file to ".bak".
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "timetable/requirements/requirement_sheets.h"

QString getTheReqFileName(int ASheetNo);  // without folder, for the open timetable file
QString ReqFilePath(int ASheetNo);        // in the timetable file's folder

// One row line of a sheet file into ARow: fields 0..ANoFields-1, the comment and the Constraint No.
// (on the Constraint Report, AConstraintReport, the stored result goes to field ANoFields).
void ReadRequireLine(const QString& ALine, int ANoFields, bool AConstraintReport, TRequireRow& ARow);
// The unquoted form of a Constraint Report line: fields 1 to 5.
void ReadUnquotedConstraintLine(const QString& ALine, TRequireRow& ARow);
// True when the first line of a file is already a row (a quoted code opens it).
bool FirstLineIsRow(const QString& ALine);
// The text of a file: a byte-order mark decides, else UTF-8 when it is valid, else Windows-1252.
QString DecodeRequirementText(const QByteArray& ABytes);
// The rows of a sheet file's bytes: a first line that is no row is the heading; the Constraint Report
// (AReport) is read in the quoted or the unquoted form.
QList<TRequireRow> ReadRequireRows(const QByteArray& ABytes, int ANoFields, bool AReport);
// Every value quoted, a quote inside doubled, joined by commas, with CR LF.
QString RequireLine(const QStringList& AValues);

// Reads the sheet ReqSheet().theFileNo (when LookForFile), prepares it and runs its test. A file that
// cannot be read gives a message and an empty sheet.
bool readTheRequirementFiles(bool LookForFile, bool notConstraintReport);
// Writes the rows in memory; false, after a message, when the file could not be written (the rows stay).
bool saveTheRequirementFiles(int ASheetNo);
// Removes the current sheet's file by renaming it to ".bak"; false when nothing was renamed.
bool DeleteTheFile();
// The stored Constraint Report: its rows as the file holds them (fields 0-3, the comment in field 4 and
// the result text in field 5), read in the quoted or the unquoted form; empty without a file.
void updateConstraintReport();
const QList<TRequireRow>& ConstraintReport();
int noLns();  // the number of stored constraints
// Builds the Constraint Report display from its file and the 17 sheets.
void theConstraintReport();
// Writes the 17 sheet files from the data (the sheets whose routines exist).
void createUpdateAllDataDisplays();
// The sheet file of the data as creation writes it; false when the sheet has nothing to write.
bool CreatedSheetText(int ASheetNo, QString& AText);
