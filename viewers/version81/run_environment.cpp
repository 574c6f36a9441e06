/*
 * Supplies the program path, today's date and the short date format, each from a replaceable
 * setting, and converts dates to and from day counts with that format.
 */
#include "viewers/version81/run_environment.h"

#include <QCoreApplication>

namespace corvelle {
namespace {

// An empty path means that none has been set.
QString& ProgramPathSet() {
  static QString path;
  return path;
}

// A default QDate is invalid, which marks the date as not set.
QDate& TodaySet() {
  static QDate date;
  return date;
}

QString& DateFormat() {
  static QString format = QStringLiteral("d/MM/yyyy");
  return format;
}

const QDate kDayZero(1899, 12, 30);

}  // namespace

QString ProgramFilePath() {
  return ProgramPathSet().isEmpty() ? QCoreApplication::applicationFilePath() : ProgramPathSet();
}
void SetProgramFilePath(const QString& path) { ProgramPathSet() = path; }

QDate Today() { return TodaySet().isValid() ? TodaySet() : QDate::currentDate(); }
void SetToday(const QDate& date) { TodaySet() = date; }

QString ShortDateFormat() { return DateFormat(); }
void SetShortDateFormat(const QString& format) { DateFormat() = format; }

QDate DateFromValue(qint64 value) {
  // A coarse limit ahead of the date arithmetic; years 1 to 9999 span about -693593 to 2958465,
  // and the year test below is exact.
  if (value < -700000 || value > 3000000) return QDate();
  const QDate date = kDayZero.addDays(value);
  return date.isValid() && date.year() >= 1 && date.year() <= 9999 ? date : QDate();
}

qint64 DateValue(const QDate& date) { return kDayZero.daysTo(date); }

QString DateValueToStr(qint64 value) { return DateFromValue(value).toString(ShortDateFormat()); }

bool StrToDateValue(const QString& text, qint64& value) {
  // The format's day and month take one or two digits when read.
  QString pattern = ShortDateFormat();
  // "d/MM/yyyy" becomes "d/M/yyyy", so "4/3/2024" is read like "4/03/2024"; both give 45355.
  pattern.replace("dd", "d").replace("MM", "M");
  const QDate date = QDate::fromString(text.trimmed(), pattern);
  // On failure value keeps what it held.
  if (!date.isValid()) return false;
  value = DateValue(date);
  return true;
}

}  // namespace corvelle
