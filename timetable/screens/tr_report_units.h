#pragma once
// The report-stage timetables and lists, and the timetable check displays, that only show a list: each
// unit sets the item selector, the selection labels and the students' warning of its task, then fills
// the list. The yard-duty timetable also shows its legend.
#include <QString>

namespace TRReportUnits {

// The header of the current task, then its list.
void FormatDisplay();
// The header note of the student displays: a linked student file is absent, or the student data check
// has an alert; empty when neither holds.
QString StudentWarning();

}  // namespace TRReportUnits

namespace TRYardDutyTimetableUnit {
// Legend 1 while a cell of the grid begins with "*".
void SetColourLegends();
}  // namespace TRYardDutyTimetableUnit

void InstallReportUnits();
