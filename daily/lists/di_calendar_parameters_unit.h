#pragma once
// The calendar parameter screens: the new file's parameters in the second form and the calendar
// parameters task (date format, emergency-teacher spare-field titles, bulletin title and end date).
#include <QString>

extern bool UpdateDateFormat;  // the date format changed on the calendar parameters screen

namespace DICalendarParametersUnit {
void FormatDisplay();
bool EditApplyNew(int ARow, const QString& AValue);
bool EditApply(int ARow, const QString& AValue);
void SetColourLegends();
bool CheckOnClose();
}  // namespace DICalendarParametersUnit

// Binds the unit's routines.
void InstallCalendarParametersUnit();

inline constexpr char kDOSpareFieldOrder[] =
    "Indicate a Emergency Teacher Spare Field 1 first, then Emergency Teacher Spare Field 2 then Emergency Teacher "
    "Spare Field 3 if required.";
inline constexpr char kDOSpareFieldDuplicate[] =
    "At least two Emergency Teacher Spare Fields have the same name indicated in red. This must be changed.";
