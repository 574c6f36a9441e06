/*
 * Brings a typed time to one form by trying it as it stands, then without a closing AM or PM.
 */
#include "core/period_times.h"

#include <QLocale>
#include <QTime>

#include "core/number_date_utils.h"

QString PeriodTimeText(const QString& text) {
  QTime time;
  QString plain = text.trimmed();
  if (!TryStrToTime(plain, time)) {
    const QString upper = plain.toUpper();
    if (upper.endsWith(QLatin1String("AM")) || upper.endsWith(QLatin1String("PM"))) {
      const QString hours = plain.left(plain.size() - 2).trimmed();
      // "13:30:00 AM" leaves "13:30:00", hour 13, and gives "1:30 PM"; below 13 the text stays.
      if (!TryStrToTime(hours, time) || time.hour() < 13) return plain;
    } else {
      return plain;
    }
  }
  return QLocale::c().toString(time, QStringLiteral("h:mm AP"));
}
