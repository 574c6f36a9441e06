#pragma once
// A checked-in file of the source tree, for tests and benchmarks: SourceTreeFile("testdata/timetable/sample.tdf9").
#include <QCoreApplication>
#include <QDir>
#include <QFile>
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

// The sample timetable copied into AFolder as it is shipped, as a new user opens it: with the options file it
// links beside it, both writable. Returns the timetable copy's path.
inline QString CopySampleTimetable(const QString& AFolder, const QString& AName = QStringLiteral("sample.tdf9")) {
  const QDir folder(AFolder);
  const QString timetable = folder.filePath(AName), options = folder.filePath(QStringLiteral("Options 2026.sof9"));
  QFile::copy(SourceTreeFile(QStringLiteral("testdata/timetable/sample.tdf9")), timetable);
  QFile::copy(SourceTreeFile(QStringLiteral("testdata/timetable/Options 2026.sof9")), options);
  for (const QString& file : {timetable, options}) QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
  return timetable;
}
