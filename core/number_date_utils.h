#pragma once
// Hundredths (1250 stands for 12.50), time stamps, universal time, week numbers and the tolerant date
// reader of older files. Date-times are QDateTime values; universal-time results are marked as UTC.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

int DecimalRead(const QString& text);
QString DecimalWrite(int value);
QString DecimalPoint2(const QString& text);
QString FloatWriteDiv(double Numerator, double Denominator, int DecimalPt);
// Equal when the whole parts are equal and the decimals agree over the shorter decimal part.
bool CompareDoubleValues(double a, double b);
QString RemoveLoadValue(const QString& text);
QString ConvertBytes(qint64 bytes);

// A date-time of the data files (days since 30 December 1899, the time of day as the fraction); invalid
// outside the years 1 to 9999.
QDateTime DateTimeFromValue(double value);
// Whole dates of the data files as day numbers since 30 December 1899; an invalid date gives 0.
int DateValueFromDate(const QDate& date);
QDate DateFromDateValue(int value);
// The weekday of a day number: 1 Sunday, 2 Monday .. 7 Saturday.
int DayOfWeekFromValue(int value);
QString BuildTimeStamp(const QDateTime& value, bool dateOnly);
QString BuildLISSTimeStamp(const QDateTime& value);
QString BuildLISSTimeStampOutlook(const QDateTime& value);
// Reads "yyyymmddThhnnssZ"; an invalid value, with the reason in error, for any other text.
QDateTime UTCDateTimeStrToDateTime(const QString& AUTCDateTime, QString* error = nullptr);

// Local to universal time and back, with the offset that applies on the date converted. An invalid
// value, with the reason in error, when the time zone cannot be determined.
QDateTime MakeUTCTime(const QDateTime& local, QString* error = nullptr);
QDateTime FromUTCTime(const QDateTime& utc, QString* error = nullptr);

int AusWeekOfTheYear(const QDate& date);
int WeekNoFromDate(const QDate& date, const QDate& startDate);

// Dates as the user types them in the short date format: day, month and year in the format's order,
// a two-digit year within fifty years of today, the year left out meaning this year.
bool TryStrToDate(const QString& text, QDate& date);
// A time "h:mm" or "h:mm:ss", optionally followed by "AM" or "PM".
bool TryStrToTime(const QString& text, QTime& time);
// A date, optionally followed by a time "h:mm", "h:mm:ss" and "AM"/"PM".
bool TryStrToDateTime(const QString& text, QDateTime& value);
QDateTime ValidateNumericDate(const QString& text);
