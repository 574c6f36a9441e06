#pragma once
// The global user settings object.
#include <QString>

class TRegCore {
public:
  TRegCore();
  ~TRegCore();
  TRegCore(const TRegCore&) = delete;
  TRegCore& operator=(const TRegCore&) = delete;

  void WriteRegistry();

  // The backup folder setting, or the default data folder when it is not set.
  QString GetDefaultBackupFolder() const;
  // Folders are taken only when they exist.
  void SetDefaultFolder(const QString& Value);
  void SetDefaultBackupFolder(const QString& Value);
  int GridDisplayFontSize() const;  // points: 8 for choice 1, 7 for 2, else 9

  QString fDefaultFolder;
  QString fDefaultBackupFolder;
  int fGridDisplayFontSizeIndex = 0;
  bool fTeacherFirstNameFull = true;
  bool fTeacherSalutation = false;
  bool fTeacherFirstNameFirst = false;
  int fTeacherFullMiddleName = 2;   // 0 whole, 1 initial, other none
  int fStudentFirstNameFirst = 1;   // 0 to 3
  int fStudentFullMiddleName = 2;   // 0 whole, 1 initial, 2 none
  bool fAppendStudentDisplaySettings = false;
};

extern TRegCore* RegCore;
