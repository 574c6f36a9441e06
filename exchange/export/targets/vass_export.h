#pragma once
// The VASS student programs file: each student's board-coded classes with the candidate number taken from
// the candidate-number file the user chose.
#include <QString>

bool ExportVASS(bool AHeader, int ADelimiter);
// The typed output name as a file of the export folder: ".txt" ensured, separators and ".." taken out;
// empty when nothing is left to name a file.
QString VASSFileName(const QString& ATyped);
