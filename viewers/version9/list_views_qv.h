#pragma once
// The item picker's list per task, and the records with something changed on the active day. The
// changed lists are built once per loaded data set, on first need; the fillers only look GUIDs up and
// paint those items clGreenQV.
#include <QList>
#include <QSet>
#include <QString>

#include "core/task_names.h"

class TClassTD;
class TPeriodTD;
class TPickerItemsModel;
class TRoomTD;
class TTeacherDO;
class TTeacherReplacementDO;

// The look-ups over the active day that the marks use: the viewer's own look-ups unless a test sets
// others.
struct TChangeLookUpsQV {
  // Anything in the teacher's active day differs from the timetable.
  bool (*IfTeacherChanges)(TTeacherDO* ATeacher) = nullptr;
  // The first replacement whose class is timetabled in the room at the period.
  TTeacherReplacementDO* (*TeacherReplacementObjFromRoomAndPeriod)(TRoomTD* ARoom, TPeriodTD* APeriod) = nullptr;
  // The classes held in the room at the period today.
  QList<TClassTD*> (*ClassListFromRoomAndPeriodDO)(TRoomTD* ARoom, TPeriodTD* APeriod) = nullptr;
};
void SetChangeLookUpsQV(const TChangeLookUpsQV& ALookUps);
TChangeLookUpsQV DefaultChangeLookUpsQV();

// GUIDs of the records changed today; null until built.
using TGuidSet = QSet<QString>;
extern TGuidSet* SlTeachersChanged;
extern TGuidSet* slTeachersClassesChanged;
extern TGuidSet* SlStudentsChanged;
extern TGuidSet* SlRoomsChanged;
extern TGuidSet* slRoomsClassesChanged;
extern TGuidSet* slRollClassClassesChanged;
extern TGuidSet* slClassClassesChanged;
extern bool ChangedToday;  // some item of the last filling is green

void CreateSlStudentsChanged();
void CreateSlTeachersChanged();
void CreateSlRoomsChanged();
void CreateSlRollClassClassesChanged();
void CreateSlClassClassesChanged();
void FreeListViewStringLists();

// One item in the picker's current item colour; sets ChangedToday for a green one.
void AddItemToTheList(TPickerItemsModel& lv, const QString& AText, const QString& ACode, bool AChecked);
// A person's caption in a picker name format: 0 "First Family", 1 "Family First", 2 "First Family / Code",
// 3 "Family First / Code", any other the code.
QString PersonCaptionQV(const QString& AFirstName, const QString& AFamilyName, const QString& ACode, int AFormat);

// Fills the picker for the current task.
void FillListViewItems();
void FillListViewItemsTeachers(TPickerItemsModel& lv);
void FillListViewItemsEmergencyTeachers(TPickerItemsModel& lv);
void FillListViewItemsStudents(TPickerItemsModel& lv);
void FillGRStudentCalendarActivities(TPickerItemsModel& lv);
void FillListViewItemsRollClasses(TPickerItemsModel& lv);
void FillListViewItemsTimetableDays(TPickerItemsModel& lv);
void FillListViewItemsRooms(TPickerItemsModel& lv);
void FillListViewItemsClasses(TPickerItemsModel& lv);
