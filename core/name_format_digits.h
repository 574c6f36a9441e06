#pragma once
// The module settings keep the name format of each list kind as one digit of a string: one string for
// all tasks and, for tasks that differ, one string per task.
#include <QMap>
#include <QString>

// The digit at a 1-based position as a number; 0 for a character that is no digit or beyond the end.
inline int NameFormatDigitAt(const QString& digits, int position) {
  if (position < 1 || position > digits.size()) return 0;
  const QChar c = digits.at(position - 1);
  return c >= '0' && c <= '9' ? c.unicode() - '0' : 0;
}

template <class TTask>
QString NameFormatsOfTask(const QMap<TTask, QString>& perTask, TTask task, const QString& allTasks) {
  const auto found = perTask.constFind(task);
  return found == perTask.cend() ? allTasks : found.value();
}
