/*
 * Makes column letters and worksheet tab labels; a label is cleaned first, then cut, then compared
 * with the earlier ones.
 */
#include "platform/office/sheet_names.h"

#include <algorithm>

namespace Platform {

QString ColumnLetters(int number) {
  constexpr int kLastColumn = 16384;  // XFD
  if (number <= 0) return QStringLiteral("A");
  number = std::min(number, kLastColumn);
  QString letters;
  // No letter stands for zero, hence the minus 1: 28 gives B, then 27 / 26 = 1 gives A, so "AB".
  for (; number > 0; number = (number - 1) / 26) letters.prepend(QChar('A' + (number - 1) % 26));
  return letters;
}

QString CleanSheetName(const QString& checkedTitle) {
  QString name = checkedTitle;
  name.replace(u'/', u' ');
  // "Roll Class:" goes before "Class:", which would otherwise leave "Roll " behind, and all go
  // before the colons do.
  for (const char* prefix : {"Roll Class:", "Class:", "Clss:", "Teacher:", "Room:"}) name.remove(QLatin1String(prefix));
  name.removeIf([](QChar c) {
    return c == '\'' || c == '*' || c == ',' || c == ':' || c == '?' || c == '[' || c == '\\' || c == ']';
  });
  if (name == QLatin1String("History")) name += ' ';
  return name;
}

QString WorksheetTabLabel(const QString& checkedTitle, int number, const QStringList& earlier) {
  const QString fallback = "Sheet#" + QString::number(number);
  QString name = CleanSheetName(checkedTitle);
  if (name.isEmpty()) return fallback;
  name = name.left(31);
  if (!earlier.contains(name)) return name;
  return name.size() < 27 ? name + ' ' + QString::number(number) : fallback;
}

}  // namespace Platform
