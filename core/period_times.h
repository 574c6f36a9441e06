#pragma once
// The one way the period grids write a period's start and finish times.
#include <QString>

// A time as the period grids show and keep it, "8:45 AM"; a 24-hour hour before a stray "AM" or "PM"
// ("13:30:00 AM") is read as written. A text that is no time comes back trimmed.
QString PeriodTimeText(const QString& text);
