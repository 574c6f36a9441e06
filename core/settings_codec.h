#pragma once
// The text form of dates in the settings store: the OLE Automation serial number (days since
// 30 December 1899, the fraction being the time of day). Written with "." as decimal separator; read
// with "." or "," so that values written under another locale stay readable.
#include <QDateTime>
#include <QString>

QString DateTimeToSettingText(const QDateTime& AValue);
// The stored date, or ADefault when the text is empty or not a number.
QDateTime SettingTextToDateTime(const QString& AText, const QDateTime& ADefault);
