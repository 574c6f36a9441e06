#pragma once
// A checked-in file of the source tree, for tests and benchmarks: SourceTreeFile("testdata/timetable/sample.tdf9").
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>

inline QString SourceTreeFile(const QString& relative) {
  // This header lies in testing/. Its path is relative to the build folder when ccache rewrote it; the
  // program lies in or below that folder.
  QFileInfo here(QStringLiteral(__FILE__));
  for (QDir dir(QCoreApplication::applicationDirPath()); here.isRelative() || !here.exists(); dir.cdUp()) {
    here = QFileInfo(dir, QStringLiteral(__FILE__));
    if (here.exists() || dir.isRoot()) break;
  }
  return QDir::cleanPath(here.absolutePath() + "/../" + relative);
}
