#include "core/settings_codec.h"

#include <cmath>

#include "platform/registry.h"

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

void ReadSettingValue(const TRegistry& AReg, const char* AName, int ADefault, bool& AField) {
  AField = AReg.ReadBool(AName, ADefault != 0);
}
void ReadSettingValue(const TRegistry& AReg, const char* AName, int ADefault, int& AField) {
  AField = AReg.ReadInteger(AName, ADefault);
}
void ReadSettingValue(const TRegistry& AReg, const char* AName, int, QString& AField) {
  AField = AReg.ReadString(AName);
}
void ReadSettingValue(const TRegistry& AReg, const char* AName, int, QDateTime& AField) {
  AField = SettingTextToDateTime(AReg.ReadString(AName), QDateTime(QDate::currentDate(), QTime(0, 0)));
}

void WriteSettingValue(TRegistry& AReg, const char* AName, bool AValue) { AReg.WriteBool(AName, AValue); }
void WriteSettingValue(TRegistry& AReg, const char* AName, int AValue) { AReg.WriteInteger(AName, AValue); }
void WriteSettingValue(TRegistry& AReg, const char* AName, const QString& AValue) { AReg.WriteString(AName, AValue); }
void WriteSettingValue(TRegistry& AReg, const char* AName, const QDateTime& AValue) {
  AReg.WriteString(AName, DateTimeToSettingText(AValue));
}
