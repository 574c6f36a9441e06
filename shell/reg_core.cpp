/*
 * Holds the user settings with their checks and fallbacks. The constructor reads the name-format
 * and sort dictionaries; the destructor stores nothing, so WriteRegistry has to be called to keep
 * changes to them.
 */
#include "shell/reg_core.h"

#include <QFileInfo>

#include "core/the_number.h"

TRegCore* RegCore = nullptr;

TRegCore::TRegCore() {
  ListNameFormatDictionaryReadSettings();
  ListSortDictionaryReadSettings();
}

TRegCore::~TRegCore() {}

void TRegCore::WriteRegistry() {
  ListNameFormatDictionaryWriteSettings();
  ListSortDictionaryWriteSettings();
}

QString TRegCore::GetDefaultBackupFolder() const {
  return fDefaultBackupFolder.isEmpty() ? fDefaultFolder : fDefaultBackupFolder;
}

namespace {
// Empty text, an unchanged value and a path that is not an existing directory are all refused, so
// a folder once set cannot be cleared through the setters.
bool IsNewFolder(const QString& current, const QString& value) {
  return value != current && !value.isEmpty() && QFileInfo(value).isDir();
}
}  // namespace

void TRegCore::SetDefaultFolder(const QString& Value) {
  if (IsNewFolder(fDefaultFolder, Value)) fDefaultFolder = Value;
}

void TRegCore::SetDefaultBackupFolder(const QString& Value) {
  if (IsNewFolder(fDefaultBackupFolder, Value)) fDefaultBackupFolder = Value;
}

int TRegCore::GridDisplayFontSize() const {
  switch (fGridDisplayFontSizeIndex) {
    case 1: return 8;
    case 2: return 7;
    // Covers choice 0, the initial value, and any number out of range.
    default: return 9;
  }
}
