#pragma once
#include <QDate>
#include <QString>

namespace Platform {

QString ProgramVersionText();          // "9.0.0", from the build
int ProgramVersionPart(int index);     // 0 major, 1 minor, 2 patch, 3 build

// Offset of local time from UTC in minutes on the given date (at noon), daylight saving included;
// the zone is the system's unless one is named (an IANA id such as "Australia/Sydney").
int UtcOffsetMinutesOn(const QDate& date, const QString& zoneId = QString());

// The locale's formats, as the date and number texts of the programs use them.
QString ShortDateFormat();             // e.g. "d/MM/yyyy"
QString LongDateFormat();
QString TimeFormat();
QChar DecimalSeparator();
QChar DateSeparator();
// The date format of the staff viewer, whatever the machine's; the names of the files it looks for
// (the day's bulletin document) carry their dates in it.
inline constexpr char kViewerShortDateFormat[] = "d/MM/yyyy";
// A year of two digits taken within fifty years of today; other years as they are.
int FullYear(int year, int digits);
// A date written in the short date format (the cell and editor text of dates); invalid when it is not.
QDate DateFromShortFormat(const QString& text);

}  // namespace Platform
