#include "core/settings_codec.h"

#include <cmath>

namespace {
const QDate kEpoch(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;
}  // namespace

QString DateTimeToSettingText(const QDateTime& AValue) {
  const qint64 days = kEpoch.daysTo(AValue.date());
  const double fraction = AValue.time().msecsSinceStartOfDay() / kMsPerDay;
  return QString::number(double(days) + fraction, 'g', 15);
}

QDateTime SettingTextToDateTime(const QString& AText, const QDateTime& ADefault) {
  QString text = AText.trimmed();
  if (text.count(',') == 1 && !text.contains('.')) text.replace(',', '.');
  bool ok = false;
  const double serial = text.toDouble(&ok);
  if (!ok || !std::isfinite(serial) || std::fabs(serial) > 3.0e6) return ADefault;
  const double whole = std::floor(serial);
  const int ms = int(std::lround((serial - whole) * kMsPerDay));
  return QDateTime(kEpoch.addDays(qint64(whole)), QTime(0, 0)).addMSecs(ms);
}
