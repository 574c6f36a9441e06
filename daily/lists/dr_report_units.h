#pragma once
// The report screens of the daily module and the views that work like them: each task's header set-up
// (item picker, selection labels, legend label, header labels) before its list, and the clicks they answer.
#include <QString>

namespace DRReportUnits {
void FormatDisplay();  // the current task's header set-up, then its list
void sgClick(int ACol, int ARow);
}  // namespace DRReportUnits

void InstallReportUnitsDO();

inline constexpr char kDOFileDataExportLabel[] =
    "Tables can be exported as csv files using File | Export Data. Select file type CSV Files(*.csv)";
inline constexpr char kDOTimetableDataExportLabel[] =
    "Tables can be exported as csv files using File | Export Data. Select file type CSV Timetable Data(*.csv)";
