#pragma once
// The header-strip labels the options result lists write: labels 1 to 3, each shown trimmed with one
// blank on either side, and taken away when a list has nothing to say.
#include <QString>

void ReportLabelSO(int AIndex, const QString& AText);
void RemoveReportLabelSO(int AIndex);
bool ReportLabelShownSO(int AIndex);
