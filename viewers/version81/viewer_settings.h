#pragma once
// The viewer's two settings objects: TRegG, what the school configured in "NetFiles.Ini" (read once
// at start, never written), and TReg, the user's display options for this run (memory only).
#include <QString>

namespace corvelle {

// The home page's hint of where the data folder is set: the settings file and its key, and what is
// wrong when no data folder was found.
QString SettingsHint(const QString& iniPath, bool iniFound, const QString& location, bool found);

class TRegG {
public:
  bool ReadSettings();  // true when the settings file exists and timetable data was found

  bool ShowFullTeacherNames() const { return fShowFullTeacherNames; }
  void SetShowFullTeacherNames(bool v) { fShowFullTeacherNames = v; }
  bool ShowFullRoomNames() const { return fShowFullRoomNames; }
  void SetShowFullRoomNames(bool v) { fShowFullRoomNames = v; }
  bool ShowFullClassNames() const { return fShowFullClassNames; }
  void SetShowFullClassNames(bool v) { fShowFullClassNames = v; }
  bool ShowPeriodNames() const { return fShowPeriodNames; }
  void SetShowPeriodNames(bool v) { fShowPeriodNames = v; }
  bool ShowFullDayNames() const { return fShowFullDayNames; }
  void SetShowFullDayNames(bool v) { fShowFullDayNames = v; }
  bool Transpose() const { return fTranspose; }
  void SetTranspose(bool v) { fTranspose = v; }
  bool MergeDoublesExcel() const { return fMergeDoublesExcel; }
  void SetMergeDoublesExcel(bool v) { fMergeDoublesExcel = v; }
  bool PrintShowTeacherLoads() const { return fPrintShowTeacherLoads; }
  void SetPrintShowTeacherLoads(bool v) { fPrintShowTeacherLoads = v; }
  bool ShowRollClass() const { return fShowRollClass; }
  void SetShowRollClass(bool v) { fShowRollClass = v; }
  QString PhotoFolder() const { return fPhotoFolder; }
  void SetPhotoFolder(const QString& v) { fPhotoFolder = v; }
  QString PhotoSize() const { return fPhotoSize; }
  void SetPhotoSize(const QString& v) { fPhotoSize = v; }
  QString StudentInfo() const { return fStudentInfo; }
  void SetStudentInfo(const QString& v) { fStudentInfo = v; }
  int PhotoFontSize() const { return fPhotoFontSize; }
  void SetPhotoFontSize(int v) { fPhotoFontSize = v; }
  int StudentsPerRow() const { return fStudentsPerRow; }
  void SetStudentsPerRow(int v) { fStudentsPerRow = v; }
  int PhotoColor() const { return fPhotoColor; }
  void SetPhotoColor(int v) { fPhotoColor = v; }
  int PhotoPerformance() const { return fPhotoPerformance; }

  // Read only.
  bool SchoolFontBold() const { return fSchoolFontBold; }
  bool SchoolFontITalic() const { return fSchoolFontITalic; }
  bool HeadingFontBold() const { return fHeadingFontBold; }
  bool HeadingFontITalic() const { return fHeadingFontITalic; }
  bool MainFontBold() const { return fMainFontBold; }
  bool MainFontITalic() const { return fMainFontITalic; }
  bool PageOrientation() const { return fPageOrientation; }
  bool ShowTeacherLoads() const { return fShowTeacherLoads; }
  QString SchoolFontname() const { return fSchoolFontname; }
  QString HeadingFontname() const { return fHeadingFontname; }
  QString MainFontname() const { return fMainFontname; }
  QString SettingsChangedBy() const { return fSettingsChangedBy; }
  int SchoolFontSize() const { return fSchoolFontSize; }
  int HeadingFontSize() const { return fHeadingFontSize; }
  int MainFontSize() const { return fMainFontSize; }

private:
  bool fShowFullTeacherNames = true;
  bool fShowFullRoomNames = true;
  bool fShowFullClassNames = true;
  bool fShowPeriodNames = true;
  bool fShowFullDayNames = true;
  bool fTranspose = false;
  bool fMergeDoublesExcel = false;
  bool fPrintShowTeacherLoads = true;
  bool fSchoolFontBold = false;
  bool fSchoolFontITalic = false;
  bool fHeadingFontBold = false;
  bool fHeadingFontITalic = false;
  bool fMainFontBold = false;
  bool fMainFontITalic = false;
  bool fPageOrientation = false;
  bool fShowRollClass = false;
  bool fShowTeacherLoads = false;
  QString fSchoolFontname;
  QString fHeadingFontname;
  QString fMainFontname;
  QString fSettingsChangedBy;
  QString fPhotoFolder;
  QString fPhotoSize;
  QString fStudentInfo;
  int fSchoolFontSize = 0;
  int fHeadingFontSize = 0;
  int fMainFontSize = 0;
  int fPhotoFontSize = 6;
  int fStudentsPerRow = 6;
  int fPhotoColor = 0;
  int fPhotoPerformance = 0;
};

class TReg {
public:
  bool TaskTreeShow = true;
  bool TaskTreeExpand = false;
  bool TaskTreeLeftSide = false;
  bool ShowBottomTaskTabs = true;
  bool SuppListShow = true;
  bool SelectItemShow = true;
  bool SelectItemAlign = true;
  int SelectItemHeight = 0;
  int SelectItemLeft = 0;
  int SelectItemTop = 0;
  int SelectItemWidth = 0;
  int GridDisplayFontSizeIndex = 0;
  int AlignDefaultWidth = 200;
  bool NameFieldsSeparate = false;
  QString QVDataFolder;

  int GridDisplayFontSize() const;
};

// The text a change shows for a code: kind 0 room, 1 teacher, 2 class name; the full name when the
// matching setting asks for it.
QString DisplayNameFromCode(int kind, const QString& code);

}  // namespace corvelle
