#pragma once
// The staff viewer's settings: read once from "NetFiles.Ini" beside the viewer and never written back;
// every later change lives in memory until the program closes.
#include <QFont>
#include <QMap>
#include <QString>

#include "core/list_kinds.h"
#include "core/student_display_settings.h"
#include "core/task_names.h"

class TRegG : public TStudentDisplaySettings {
public:
  // Creates the picker's sort dictionary when none exists; only a dictionary made here is freed here.
  TRegG();
  ~TRegG();
  TRegG(const TRegG&) = delete;
  TRegG& operator=(const TRegG&) = delete;

  // Reads "NetFiles.Ini" of the folder; without that file every field keeps its value.
  void ReadIniFiles(const QString& AFolder);
  void SetNameFormat(TTaskQV ATask, const QString& ADigits);
  void SetNameFormatAllTasks(const QString& ADigits);  // and forgets every per-task string
  void ReadNameFormats() {}                            // the viewer's name formats come only from the file
  int GetNameFormatTask(TListNameFormat AListFormat, TTaskQV ATask) const;
  // The digit of the kind in the current viewer task's name formats (or those of all tasks).
  int GetNameFormat(TListNameFormat AListFormat) const;

  // Applies a new grid font size choice to both display sets and their header strips.
  void SetFontSizeMainGrid(int AIndex);
  int ScaleInteger() const;             // 2 "Half", 4 "Quarter", 8 "Eighth", else 1
  bool DisplayTodaysTimetable() const;  // the switch of the current timetable task; true elsewhere

  bool fSuppListShow = true;
  bool fTaskTreeExpand = true;
  bool fTaskTreeShow = true;
  bool fFirstListItemActive = false;
  int fFontSizeMainGrid = 0;  // 0 large, 1 medium, 2 small
  int fGridDisplayFontSizeIndex = 0;
  int fListIndexInRollClass = -1;
  int fTeacherFullMiddleName = 2;
  int fStudentFirstNameFirst = 1;
  int fStudentFullMiddleName = 2;
  int fSortStudentIndex = 0;  // 0 family name, 1 first name, 2 code
  bool fStudentNamesSeparateColumns = false;
  bool fShowEmailaddress = false;
  bool fShowTeacherYardDuties = false;
  bool fShowRoomYardDuties = false;
  bool fShowEmergencyTeacherYardDuties = false;
  bool fShowStudentYardDuties = false;
  bool fDisplayTeacherTimetableWithoutChanges = false;
  bool fDisplayRoomTimetableWithoutChanges = false;
  bool fDisplayStudentTimetableWithoutChanges = false;
  bool fDisplayTeacherTodaysTimetable = false;
  bool fDisplayRoomTodaysTimetable = false;
  bool fDisplayStudentTodaysTimetable = false;
  bool fDisplayFreeTodayWithoutChanges = false;
  bool fDisplayTodaysClassLists = true;
  bool fDisplaySelectedClassListHorizontally = false;
  bool fShowStudentTimetableClashes = false;
  bool fShowRollClassCodeOnTT = false;
  bool fTeacherFirstNameFirst = false;
  bool fTeacherSalutation = false;
  bool fTeacherFirstNameFull = false;
  bool fDisplayPhotos = false;
  bool fReplacementTeachersFirstColumn = false;
  bool fSortTeachers = false;
  bool fReplacementNotes = false;
  bool fTeacherLoadBulletin = false;
  bool fTeacherCount = false;
  bool fRollClasses = false;
  bool fShowAbsenceReasons = false;
  bool fShowCancellationReasons = false;
  bool fShowPeriodLoads = false;
  bool fShowRoomAvailabilityReason = false;
  bool fDutiesAndLoadsOnPrintout = true;
  bool fShowCompositesAndClashes = true;
  bool fShowSharedRoomsAndClashes = false;
  bool fSortByDate = false;  // files to view sorted by date
  QMap<TTaskQV, QString> DictionaryNameFormat;
  QString fNameFormatAllTasks = QString(14, '0');
  QString fProgramLocation;
  QString fDataLocation;  // the folder of the published files
  bool fShowTranspose = false;
  bool fPageOrientation = false;  // true portrait
  bool fOneRowTT = false;
  bool fTeacherLoad = false;
  QString fPhotoLocation;  // the photo folder; empty when none is set
  QString fScale;          // "Half", "Quarter" or "Eighth"
  QString fSchoolName;
  QString fLogoImage;      // the logo of the viewer's PDF printouts; empty when none is set
  int fStudentPerRow = 1;  // photo columns, 1 to 10
  int fColorSpace = 0;     // 0 colour, otherwise grey scale
  // The printout's fonts; the platform's default font until the settings file sets them.
  QFont fSchoolFont, fHeadingFont, fMainFont;

  // Options of the day timetables the viewer shares with the daily module; not in the settings file.
  bool fIncludeAbsenceReason = false;
  bool fIncludeCancellationReason = false;
  bool fIncludeRollClasses = false;
  bool fIncludePeriodLoad = false;
  bool fShowTeacherTimetableYardDuties = true;
  bool fShowTeacherCompositesAndClashes = false;
  bool fShowStudentTimetableYardDuties = true;
  bool fShowRoomTimetableYardDuties = true;
  bool fIncludeRoomAvailaibility = false;

private:
  bool fOwnsListSortDictionary = false;
};

extern TRegG* RegG;

// The picker's "Sort A-Z" choice of a sort kind, in the list-sort dictionary: stored or replaced; false
// for a kind never stored.
void SetSort(bool AValue, TListSort AListSort);
bool GetSort(TListSort AListSort);
