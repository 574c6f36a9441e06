#pragma once
// Modal input boxes asking one value; each repeats until the entry is valid or the user cancels and
// leaves its result in GlobalString, GlobalInteger, GlobalDate or GlobalDecimal (hundredths).
#include <QDateTime>
#include <QString>

bool InputString(const QString& ACaption, const QString& APrompt, const QString& Initial, int max);
bool InputInteger(const QString& ACaption, const QString& APrompt, int Initial, int max, int Min);
bool InputDate(const QString& ACaption, const QString& APrompt, const QDateTime& value);
bool InputDecimal2pts(const QString& ACaption, const QString& APrompt, const QString& Initial, int max, int Min);
