#pragma once
// The student activity totals: the screen of the daily files linked for them, and the three reports over
// the totals in the second form.
#include <QString>

class TAdvStringGrid;

namespace DRStudentTotalsUnit {
void FormatDisplay();
void ButtonsEnabled();
void EditApply(int ACol, int ARow, const QString& AValue);
QString RetrieveLinkFile();
void LinkFile();
void RemoveFile();
void EditFile();
void ViewReports();
}  // namespace DRStudentTotalsUnit

void ListDRStudentTotals(TAdvStringGrid* asg);
void ListDRStudentTotalsReportRollClassTotals(TAdvStringGrid* asg);
void ListDRStudentTotalsReportStudentTotals(TAdvStringGrid* asg);
void ListDRStudentTotalsReportStudentActivityDetails(TAdvStringGrid* asg);

void InstallStudentTotalsUnit();

inline constexpr char kDONoStudentsInActivities[] = "There are no students in the activities of the linked files.";
