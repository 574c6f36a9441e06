#pragma once
// The quilt and subject-selection exports: CASES21's "Quilt.txt" and "Subject_Selections.txt", and
// StudyTurf's "quilt.csv" and "selections.csv".
#include <QString>

// CASES21's class number of a class-name suffix: the suffix as a non-zero integer, else its letter's
// number, else "1".
QString CasesClassNumber(const QString& ASuffix);

void ExportCASES21(bool AHeader, int ADelimiter);
void ExportStudyTurf(bool AHeader, int ADelimiter);
