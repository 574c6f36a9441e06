#pragma once
// Tests that spoil one value of a written file: the first occurrence of a text is replaced in place.
#include <QByteArray>
#include <QFile>
#include <QString>

// False (the file left as it was) when the file cannot be read or written or does not hold the text.
inline bool ReplaceFirstInFile(const QString& path, const QByteArray& from, const QByteArray& to) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QByteArray text = file.readAll();
  file.close();
  const qsizetype at = text.indexOf(from);
  if (at < 0) return false;
  text.replace(at, from.size(), to);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return file.write(text) == text.size();
}
