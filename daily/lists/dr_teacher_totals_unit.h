#pragma once
// The teacher totals screen: the daily files linked for the teacher totals, their date windows, and the
// command that loads the totals and opens their reports.
#include <QString>

namespace DRTeacherTotalsUnit {
void FormatDisplay();
void ButtonsEnabled();
void EditApply(int ACol, int ARow, const QString& AValue);
void LinkFile();
void RemoveFile();
void EditFile();
void ViewReports();
QString RetrieveLinkFile();
}  // namespace DRTeacherTotalsUnit

void InstallTeacherTotalsUnit();
