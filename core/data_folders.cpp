/*
 * Builds a path below the documents folder with QDir::filePath, which neither checks nor creates
 * the folder.
 */
#include "core/data_folders.h"

#include <QDir>

#include "platform/special_folders.h"

QString DesignedDataFolder(const QString& ASubFolder) {
  const QDir data(QDir(Platform::SpecialFolder(Platform::TSpecialFolder::Documents)).filePath("Timetable Data"));
  return ASubFolder.isEmpty() ? data.path() : data.filePath(ASubFolder);
}
