#pragma once
// How values go into the settings store and come back. Dates take the OLE Automation serial number
// (days since 30 December 1899, the fraction being the time of day), written with "." as decimal
// separator and read with "." or "," so that values written under another locale stay readable.
// A run of values is a table of (value name, field, default) read and written as one.
#include <QDateTime>
#include <QString>
#include <span>
#include <type_traits>
#include <variant>

class TRegistry;

QString DateTimeToSettingText(const QDateTime& AValue);
// The stored date, or ADefault when the text is empty or not a number.
QDateTime SettingTextToDateTime(const QString& AText, const QDateTime& ADefault);

// One value of a run: a switch or a number falls back to its default when absent or unreadable, a
// text to empty, a date to today.
template <class TOwner>
struct TSettingValue {
  const char* fName;
  std::variant<bool TOwner::*, int TOwner::*, QString TOwner::*, QDateTime TOwner::*> fField;
  int fDefault = 0;
};

void ReadSettingValue(const TRegistry& AReg, const char* AName, int ADefault, bool& AField);
void ReadSettingValue(const TRegistry& AReg, const char* AName, int ADefault, int& AField);
void ReadSettingValue(const TRegistry& AReg, const char* AName, int ADefault, QString& AField);
void ReadSettingValue(const TRegistry& AReg, const char* AName, int ADefault, QDateTime& AField);
void WriteSettingValue(TRegistry& AReg, const char* AName, bool AValue);
void WriteSettingValue(TRegistry& AReg, const char* AName, int AValue);
void WriteSettingValue(TRegistry& AReg, const char* AName, const QString& AValue);
void WriteSettingValue(TRegistry& AReg, const char* AName, const QDateTime& AValue);

template <class TOwner>
void ReadSettingValues(const TRegistry& AReg, TOwner& AOwner,
                       std::type_identity_t<std::span<const TSettingValue<TOwner>>> AValues) {
  for (const TSettingValue<TOwner>& value : AValues)
    std::visit([&](auto field) { ReadSettingValue(AReg, value.fName, value.fDefault, AOwner.*field); }, value.fField);
}

template <class TOwner>
void WriteSettingValues(TRegistry& AReg, const TOwner& AOwner,
                        std::type_identity_t<std::span<const TSettingValue<TOwner>>> AValues) {
  for (const TSettingValue<TOwner>& value : AValues)
    std::visit([&](auto field) { WriteSettingValue(AReg, value.fName, AOwner.*field); }, value.fField);
}
