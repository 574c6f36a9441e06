/*
 * Puts "20" before the stamp and parses it: "240304" gives 4 March 2024 at midnight, "241304" the
 * current time.
 */
#include "exchange/publish/publish_stamps.h"

QDateTime BuildDate(const QString& AStamp) {
  QDateTime result;
  if (AStamp.size() == 6)
    result = QDateTime(QDate::fromString("20" + AStamp, QStringLiteral("yyyyMMdd")), QTime(0, 0));
  else if (AStamp.size() == 12)
    result = QDateTime::fromString("20" + AStamp, QStringLiteral("yyyyMMddHHmmss"));
  return result.isValid() ? result : QDateTime::currentDateTime();
}
