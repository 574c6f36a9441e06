/*
 * Answers questions about the build's version, time zone offsets and the current locale's date and
 * number formats, and reads dates typed in the short format.
 */
#include "platform/system_info.h"

#include <QLocale>
#include <QTimeZone>

#include "program_version.h"

namespace Platform {

QString ProgramVersionText() { return QStringLiteral(KESTRANE_VERSION_TEXT); }

int ProgramVersionPart(int index) {
  switch (index) {
    case 0: return KESTRANE_VERSION_MAJOR;
    case 1: return KESTRANE_VERSION_MINOR;
    case 2: return KESTRANE_VERSION_PATCH;
    default: return 0;
  }
}

int UtcOffsetMinutesOn(const QDate& date, const QString& zoneId) {
  const QTimeZone zone = zoneId.isEmpty() ? QTimeZone::systemTimeZone() : QTimeZone(zoneId.toLatin1());
  if (!zone.isValid() || !date.isValid()) return 0;
  // Clock changes usually fall in the night, so noon gives the offset that holds for the day's
  // working hours.
  const QDateTime noon(date, QTime(12, 0), zone);
  return zone.offsetFromUtc(noon) / 60;
}

QString ShortDateFormat() { return QLocale().dateFormat(QLocale::ShortFormat); }
QString LongDateFormat() { return QLocale().dateFormat(QLocale::LongFormat); }
QString TimeFormat() { return QLocale().timeFormat(QLocale::ShortFormat); }
QChar DecimalSeparator() {
  const QString point = QLocale().decimalPoint();
  return point.isEmpty() ? QChar('.') : point.front();
}
QChar DateSeparator() {
  for (QChar c : ShortDateFormat())
    if (!c.isLetter()) return c;
  return QChar('/');
}

int FullYear(int year, int digits) {
  if (digits > 2) return year;
  // Two digits land in the hundred years starting fifty years back. With today in 2026 the base is
  // 1976: 80 gives 1980, while 26 gives 1926, below the base, and so 2026.
  const int centuryBase = QDate::currentDate().year() - 50;
  int full = year + centuryBase / 100 * 100;
  if (full < centuryBase) full += 100;
  return full;
}

QDate DateFromShortFormat(const QString& text) {
  const QString format = ShortDateFormat();
  QDate date = QDate::fromString(text.trimmed(), format);
  // Qt reads a two-digit year as 19xx, so the century is chosen again.
  if (date.isValid() && !format.contains(QLatin1String("yyyy")))
    date = QDate(FullYear(date.year() % 100, 2), date.month(), date.day());
  return date;
}

}  // namespace Platform
