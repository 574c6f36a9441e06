#pragma once
// The staff viewer's settings. Only what the shared code reads is here yet.
#include <QFont>
#include <QMap>
#include <QString>

#include "core/list_kinds.h"
#include "core/student_display_settings.h"
#include "core/task_names.h"

class TRegG : public TStudentDisplaySettings {
public:
  // The digit of the kind in the current viewer task's name formats (or those of all tasks).
  int GetNameFormat(TListNameFormat AListFormat) const;

  // Applies a new grid font size choice to both display sets and their header strips.
  void SetFontSizeMainGrid(int AIndex);
  int ScaleInteger() const;             // 2 "Half", 4 "Quarter", 8 "Eighth", else 1
  bool DisplayTodaysTimetable() const;  // the switch of the current timetable task; true elsewhere

  QMap<TTaskQV, QString> DictionaryNameFormat;
  int fFontSizeMainGrid = 0;
  QString fScale;
  bool fDisplayTeacherTodaysTimetable = false;
  bool fDisplayStudentTodaysTimetable = false;
  bool fDisplayRoomTodaysTimetable = false;
  bool fDisplayPhotos = false;
  QString fPhotoLocation;  // the photo folder; empty when none is set
  QString fLogoImage;      // the logo of the viewer's PDF printouts; empty when none is set
  int fStudentPerRow = 1;  // photo columns, 1 to 10
  bool fTaskTreeShow = true;
  bool fSuppListShow = true;
  QString fNameFormatAllTasks = QString(14, '0');
  bool fTeacherFirstNameFull = false;
  bool fTeacherSalutation = false;
  bool fTeacherFirstNameFirst = false;
  int fTeacherFullMiddleName = 2;
  int fStudentFirstNameFirst = 1;
  int fStudentFullMiddleName = 2;
  bool ShowRollClassCodeOnTT = false;
  // Options of the day timetables the viewer shares with the daily module; not stored yet.
  bool fIncludeAbsenceReason = false;
  bool fIncludeCancellationReason = false;
  bool fIncludeRollClasses = false;
  bool fIncludePeriodLoad = false;
  bool fShowTeacherTimetableYardDuties = true;
  bool fShowTeacherCompositesAndClashes = false;
  bool fShowStudentTimetableClashes = false;
  bool fShowStudentTimetableYardDuties = true;
  bool fShowSharedRoomsAndClashes = false;
  bool fShowRoomTimetableYardDuties = true;
  bool fIncludeRoomAvailaibility = false;
  bool fOneRowTT = false;
  bool fDisplayTeacherTimetableWithoutChanges = false;
  bool fDisplayRoomTimetableWithoutChanges = false;
  bool fDisplayStudentTimetableWithoutChanges = false;
  bool fDisplayFreeTodayWithoutChanges = false;
  // The printout's fonts and orientation (true portrait); a font nothing was set on is unset.
  QFont fSchoolFont, fHeadingFont, fMainFont;
  bool fPageOrientation = false;
};

extern TRegG* RegG;
