/*
 * Turns texts into numbers and dates and back: decimals as whole hundredths, day numbers, time
 * stamps, universal time and week numbers. The date readers are layered: ValidateNumericDate tries
 * TryStrToDate and TryStrToDateTime, which rest on NumericDate, the platform's short format and
 * TryStrToTime. The Try functions report failure through their result, the universal-time ones
 * through an invalid value and an optional error text. Nothing is kept between calls, but some
 * results depend on the locale, the time zone and the current date.
 */
#include "core/number_date_utils.h"

#include <QLocale>
#include <QTimeZone>
#include <algorithm>
#include <cmath>

#include "core/str_helpers.h"
#include "core/text_utils.h"
#include "platform/system_info.h"

int DecimalRead(const QString& text) {
  QString digits = text;
  const bool negative = digits.startsWith('-');
  if (negative) digits.remove(0, 1);
  if (digits.isEmpty()) digits = QStringLiteral("0");
  const qsizetype point = digits.indexOf('.');
  // The text is brought to two decimals so that dropping the point leaves hundredths: "12.5"
  // becomes "12.50", then 1250. Further decimals are cut, not rounded: "1.239" gives 123.
  if (point < 0) {
    digits += QStringLiteral(".00");
  } else {
    const qsizetype decimals = digits.size() - point - 1;
    if (decimals == 0)
      digits += QStringLiteral("00");  // "12." is 12.00
    else if (decimals == 1)
      digits += '0';
    else if (decimals > 2)
      digits.truncate(point + 3);
  }
  digits.remove('.');
  const int value = Str::StrToIntDef(digits, 0);
  return negative ? -value : value;
}

QString DecimalWrite(int value) {
  // Widened first, because the smallest int has no positive int counterpart. The sign is written
  // apart, since -5 / 100 is 0 and would lose it: -5 gives "-0.05".
  const qint64 magnitude = std::llabs(qint64(value));
  const qint64 cents = magnitude % 100;
  return (value < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100) + '.' +
         (cents < 10 ? QStringLiteral("0") : QString()) + QString::number(cents);
}

QString DecimalPoint2(const QString& text) {
  // Zeros go while two or more characters stand before the point, so "005.5" ends as "5.5" but
  // "0.5" keeps its zero.
  QString result = strTrim(text);
  while (Str::Pos(".", result) >= 3 && result.startsWith('0')) result.remove(0, 1);
  if (!result.contains('.')) result += QStringLiteral(".00");
  if (result.startsWith('.')) result.prepend('0');
  return result;
}

QString FloatWriteDiv(double Numerator, double Denominator, int DecimalPt) {
  if (Numerator == 0 || Denominator == 0) return QStringLiteral("0");
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(Numerator / Denominator, 'f', DecimalPt);
}

namespace {
// The shortest digits that still read back as the same value, so 0.1 is written "0.1" without a
// binary tail.
QString ShortestDecimal(double value) { return QString::number(value, 'f', QLocale::FloatingPointShortest); }
}  // namespace

bool CompareDoubleValues(double a, double b) {
  const QString first = ShortestDecimal(a);
  const QString second = ShortestDecimal(b);
  const qsizetype pointA = first.indexOf('.');
  const qsizetype pointB = second.indexOf('.');
  if (first.left(pointA) != second.left(pointB)) return false;  // whole parts (left(-1) is all)
  const QString decimalsA = pointA < 0 ? QString() : first.mid(pointA + 1);
  const QString decimalsB = pointB < 0 ? QString() : second.mid(pointB + 1);
  const qsizetype shorter = std::min(decimalsA.size(), decimalsB.size());
  return decimalsA.left(shorter) == decimalsB.left(shorter);
}

QString RemoveLoadValue(const QString& text) {
  const qsizetype bracket = text.indexOf(QStringLiteral(" ("));
  return bracket < 0 ? text : text.left(bracket);
}

QString ConvertBytes(qint64 bytes) {
  static const char* const kUnits[] = {"Bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
  // The comparison below is strict, so an exact power stays in the smaller unit: 1024 is "1024
  // Bytes", 1025 is "1 KB".
  int exponent = 0;
  while (exponent < 8 && double(bytes) > std::pow(1024.0, exponent + 1)) ++exponent;
  const double value = std::round(double(bytes) / std::pow(1024.0, exponent) * 100.0) / 100.0;
  QString text = QString::number(value, 'f', 2);
  while (text.endsWith('0')) text.chop(1);
  if (text.endsWith('.')) text.chop(1);
  text.replace('.', Platform::DecimalSeparator());
  return text + ' ' + QLatin1String(kUnits[exponent]);
}

QDateTime DateTimeFromValue(double value) {
  // Refused before the cast to qint64, which is undefined for values that do not fit.
  if (!std::isfinite(value) || std::fabs(value) > 3e6) return QDateTime();
  const double days = std::trunc(value);
  const QDate date = QDate(1899, 12, 30).addDays(qint64(days));
  if (!date.isValid() || date.year() < 1 || date.year() > 9999) return QDateTime();
  // Before day 0 the fraction still counts forward from midnight.
  const qint64 msecs = std::min<qint64>(std::llround(std::fabs(value - days) * 86400000.0), 86399999);
  // The cap matters for a fraction that rounds up to 86400000, which is no time of day. For -1.25
  // the date is 29 December 1899 and the time 06:00.
  return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(msecs)));
}

// The 0 for an invalid date is also the number of 30 December 1899, so the two cannot be told
// apart afterwards.
int DateValueFromDate(const QDate& date) {
  return date.isValid() ? int(QDate(1899, 12, 30).daysTo(date)) : 0;
}

QDate DateFromDateValue(int value) { return QDate(1899, 12, 30).addDays(value); }

// Day 0 gives 6 + 1 = 7 and day -6 gives 0 + 1 = 1. The second remainder is needed because % keeps
// the sign of a negative number, and the 64-bit sum cannot overflow.
int DayOfWeekFromValue(int value) {
  // Day 0 was a Saturday; the result is kept in 1..7 for day numbers before it too.
  return int(((qint64(value) + 6) % 7 + 7) % 7) + 1;
}

QString BuildTimeStamp(const QDateTime& value, bool dateOnly) {
  return value.toString(dateOnly ? QStringLiteral("yyMMdd") : QStringLiteral("yyMMddHHmmss"));
}

QString BuildLISSTimeStamp(const QDateTime& value) {
  return value.toString(QStringLiteral("yyyyMMdd'T'HH:mm:ss"));
}

QString BuildLISSTimeStampOutlook(const QDateTime& value) {
  return value.toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
}

QDateTime UTCDateTimeStrToDateTime(const QString& AUTCDateTime, QString* error) {
  // Reads one field at a 1-based position and clears ok when it is not all digits; toInt alone
  // would let a sign through.
  auto number = [&](int position, int length, bool& ok) {
    const QString part = Str::Copy(AUTCDateTime, position, length);
    bool digits = part.size() == length;
    for (QChar c : part) digits = digits && c >= '0' && c <= '9';
    ok = ok && digits;
    return digits ? part.toInt() : 0;
  };
  bool ok = AUTCDateTime.size() == 16;
  const int year = number(1, 4, ok), month = number(5, 2, ok), day = number(7, 2, ok);
  const int hour = number(10, 2, ok), minute = number(12, 2, ok), second = number(14, 2, ok);
  const QDate date(year, month, day);
  const QTime time(hour, minute, second);
  if (ok && date.isValid() && time.isValid()) return QDateTime(date, time, QTimeZone::utc());
  if (error) *error = "The date and time \"" + AUTCDateTime + "\" is not in the form yyyymmddThhnnssZ.";
  return QDateTime();
}

namespace {
const char* const kNoTimeZone = "Error converting to UTC Time. Time zone could not be determined.";
}

QDateTime MakeUTCTime(const QDateTime& local, QString* error) {
  const QTimeZone zone = QTimeZone::systemTimeZone();
  if (!zone.isValid()) {
    if (error) *error = QLatin1String(kNoTimeZone);
    return QDateTime();
  }
  // Just the date and time fields are taken; whatever zone the argument is marked with is ignored.
  return QDateTime(local.date(), local.time(), zone).toUTC();
}

QDateTime FromUTCTime(const QDateTime& utc, QString* error) {
  const QTimeZone zone = QTimeZone::systemTimeZone();
  if (!zone.isValid()) {
    if (error) *error = QLatin1String(kNoTimeZone);
    return QDateTime();
  }
  const QDateTime inZone = QDateTime(utc.date(), utc.time(), QTimeZone::utc()).toTimeZone(zone);
  // Rebuilt without the zone, so that the result compares as plain local time.
  return QDateTime(inZone.date(), inZone.time());
}

// ISO weeks start on Monday; moving Sunday into the next week makes them run from Sunday to
// Saturday.
int AusWeekOfTheYear(const QDate& date) { return date.weekNumber() + (date.dayOfWeek() == Qt::Sunday ? 1 : 0); }

int WeekNoFromDate(const QDate& date, const QDate& startDate) {
  const int start = AusWeekOfTheYear(startDate);
  const int week = AusWeekOfTheYear(date);
  // A week above 51 may fall in early January and still belong to the start year: from 7 December
  // 2026 (week 50), 1 January 2027 is in week 53 and gives 4. Other dates past the turn of the
  // year add 52.
  if (week >= start && (date.year() == startDate.year() || week > 51)) return week - start + 1;
  return week - start + 53;
}

namespace {

// Order of day, month and year in the short date format, e.g. "dMy".
QString DatePartOrder() {
  QString order;
  for (QChar c : Platform::ShortDateFormat()) {
    const QChar part = c == 'd' ? QChar('d') : c == 'M' ? QChar('M') : c == 'y' ? QChar('y') : QChar();
    if (!part.isNull() && !order.contains(part)) order += part;
  }
  return order.size() == 3 ? order : QStringLiteral("dMy");
}

bool DigitsOnly(const QString& text) {
  if (text.isEmpty() || text.size() > 4) return false;
  for (QChar c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

bool TryStrToTime(const QString& text, QTime& time) {
  QString rest = text.trimmed().toUpper();
  int addHours = 0;
  bool twelveHour = false;
  if (rest.endsWith(QLatin1String("AM")) || rest.endsWith(QLatin1String("PM"))) {
    twelveHour = true;
    addHours = rest.endsWith(QLatin1String("PM")) ? 12 : 0;
    rest = rest.left(rest.size() - 2).trimmed();
  }
  const QStringList parts = rest.split(':');
  if (parts.size() < 2 || parts.size() > 3) return false;
  int values[3] = {0, 0, 0};
  for (int i = 0; i < parts.size(); ++i) {
    if (!DigitsOnly(parts.at(i)) || parts.at(i).size() > 2) return false;
    values[i] = parts.at(i).toInt();
  }
  if (twelveHour) {
    if (values[0] < 1 || values[0] > 12) return false;
    // 12 AM becomes 0 and 12 PM stays 12.
    values[0] = values[0] % 12 + addHours;
  }
  // Overwritten even on failure: "25:00" leaves an invalid time, so callers must check the result
  // first.
  time = QTime(values[0], values[1], values[2]);
  return time.isValid();
}

namespace {

// Day, month and year as numbers, in the short date format's order and separator.
bool NumericDate(const QString& text, QDate& date) {
  const QStringList parts = text.trimmed().split(Platform::DateSeparator());
  if (parts.size() < 2 || parts.size() > 3) return false;
  for (const QString& part : parts)
    if (!DigitsOnly(part)) return false;
  int day = 0, month = 0, year = QDate::currentDate().year();
  const QString order = DatePartOrder();
  int index = 0;
  for (QChar part : order) {
    if (part == 'y' && parts.size() == 2) continue;  // no year given: this year
    const QString value = parts.at(index++);
    if (part == 'd') day = value.toInt();
    if (part == 'M') month = value.toInt();
    if (part == 'y') year = Platform::FullYear(value.toInt(), int(value.size()));
  }
  const QDate found(year, month, day);
  if (!found.isValid()) return false;
  date = found;
  return true;
}

}  // namespace

bool TryStrToDate(const QString& text, QDate& date) {
  if (NumericDate(text, date)) return true;
  // The short date format itself, as dates are written (it may name the month).
  const QDate written = Platform::DateFromShortFormat(text);
  if (!written.isValid()) return false;
  date = written;
  return true;
}

bool TryStrToDateTime(const QString& text, QDateTime& value) {
  const QString trimmed = text.trimmed();
  // The first blank parts date from time, so "1:30 PM" stays whole.
  const qsizetype blank = trimmed.indexOf(' ');
  QDate date;
  if (!TryStrToDate(blank < 0 ? trimmed : trimmed.left(blank), date)) return false;
  QTime time(0, 0);
  if (blank >= 0 && !TryStrToTime(trimmed.mid(blank + 1), time)) return false;
  value = QDateTime(date, time);
  return true;
}

QDateTime ValidateNumericDate(const QString& text) {
  QDate date;
  // The whole text is tried as a date first, because TryStrToDateTime cuts at the first blank and
  // would break a date such as "7 Jan 2025".
  if (TryStrToDate(text, date)) return QDateTime(date, QTime(0, 0));
  QDateTime value;
  if (TryStrToDateTime(text, value)) return value;
  QStringList parts = text.split('/');
  if (parts.size() >= 2) {
    // Swapped only after the normal order failed, so "3/04/2025" keeps the order of the short date
    // format.
    parts.swapItemsAt(0, 1);
    if (TryStrToDateTime(parts.join('/'), value)) return value;
  }
  return QDateTime(QDate::currentDate(), QTime(0, 0));
}
