#pragma once
// The texts of the home page's date and day labels after loading.
#include <QDate>
#include <QString>

struct TDateAndDayLabelsQV {
  QString dateHeading;          // lblDateHeading
  QString dayHeading;           // lblDayHeading
  QString timetableDateAndDay;  // lblTimetableDateAndDay
  bool notUpdatedTodayShown = false;  // lblQVNotUpdatedToday, and the red "(Not Today)" caption
};

// AActiveDate is null when no daily file was loaded; ADayName is the timetable day of the active date.
TDateAndDayLabelsQV DateAndDayLabelsQV(const QDate& AActiveDate, const QDate& AToday, const QString& ADayName);
