#pragma once
// The VASS student programs file: each student's board-coded classes with the candidate number taken from
// the candidate-number file the user chose.
#include <QByteArray>
#include <QString>
#include <QStringList>

bool ExportVASS(bool AHeader, int ADelimiter);
// The typed output name as a file of the export folder: ".txt" ensured, separators and ".." taken out;
// empty when nothing is left to name a file.
QString VASSFileName(const QString& ATyped);

// One student's board-coded class: the student's code and names and the row's fields 8 to 12.
struct TVASSProgram {
  QString StudentCode, Family, First, Middle;
  QStringList Tail;
};
// The lines of a candidate-number file; the first is its heading and is never matched.
QStringList VASSCandidateLines(const QByteArray& AFile);
// The output line of a program matched by code, else by name, in the candidate lines; empty for none.
QString VASSOutputLine(const QStringList& ACandidates, const QString& ASchool, const TVASSProgram& AProgram);
