#pragma once
// The teacher totals over linked daily files in the task grid: the linked-files list, the totals per
// teacher (teachers or emergency teachers), the period and yard-duty absences, activities and replacements
// by date, and one teacher's summary. Each reads TTeacherTotalsList::List() as the last load left it.
class TAdvStringGrid;

void ListDRTeacherTotals(TAdvStringGrid* asg);
void ListDRTeacherTotalsReport(TAdvStringGrid* asg);
void ListDREmergencyTeacherTotalsReport(TAdvStringGrid* asg);
void ListDRTeacherTotalsReportAbsences(TAdvStringGrid* asg);
void ListDRTeacherTotalsReportAbsencesYD(TAdvStringGrid* asg);
void ListDRTeacherTotalsReportReplacements(TAdvStringGrid* asg);
void ListDRTeacherTotalsReportActivities(TAdvStringGrid* asg);
void ListDRTeacherTotalsReportSummary(TAdvStringGrid* asg);
