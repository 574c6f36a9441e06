#pragma once
// Files for the tests of the document mappers: written into a test's temporary folder and read back whole.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace XMLTestFiles {

inline QString Write(const QString& folder, const QString& name, const QByteArray& bytes) {
  QFile file(folder + '/' + name);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  return file.fileName();
}

inline QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace XMLTestFiles
