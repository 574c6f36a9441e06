#pragma once
// The time stamps of published file names.
#include <QDateTime>
#include <QString>

// A six-character stamp YYMMDD as that date (year "20" + YY), a twelve-character YYMMDDhhmmss as that date
// and time; the current date and time for any other length or a stamp that is no date.
QDateTime BuildDate(const QString& AStamp);
