#pragma once
// The class information task: one roll class at a time, a column per class group and four rows per
// class. Its grid arithmetic, current roll class and class group, cell colours, legends and colour
// combo; the checks and edits of its cells with the composite-class and shared-room questions; the
// checks on leaving; and its commands (adding, deleting, moving and copying classes and groups, colours,
// bulk removal of teachers and rooms, faculty tags).
#include <QString>
#include <QStringList>

#include "platform/colors.h"

class QComboBox;
class TAdvStringGrid;
class TClassGroupTD;
class TClassTD;
class TRollClassTD;

// Labels the tab with the cursor column's group, offers periods and doubles for a new group and fills
// the teacher, faculty, class and room lists.
bool RetrieveClassInformation();
// Adds the class at the 0-based class position ARow of the cursor column's class group (a new group on
// the last column); true when added.
bool AddClasses(int ARow);
// The class group of the current roll class shown in the grid column (1-based block); none for column 0
// or a column past the roll class's groups.
TClassGroupTD* ClassGroupOfColumn(const TRollClassTD* ARollClass, int ACol);

// With two or more students: their band and split classes checked, core and split classes worked out
// again and students taken out of classes they may no longer be in (the notes shown when any were).
void RecheckStudentClasses();

namespace TIClassInformationUnit {

extern TRollClassTD* RollClassObjUnit;
extern TClassGroupTD* ClassGroupObjUnit;
extern bool UpdateGroupList;       // the allocation groups are rebuilt on leaving
extern bool UpdateStudentClasses;  // the students' classes are checked again on leaving

// The grid's arithmetic: rows 0-6 belong to no class (0), then four rows per class from 1.
int ClassNoFromARow(int ARow);
int ClassRowFromASGRow();
bool IfClassInCell();
void SetObjects();
void UpdateSupplist(int ACol);
int ARowFromClassRow(int ARow);

// Display routines.
void FormatDisplay();
void SetColourLegends();
void ButtonsEnabled();
void sgClick();
TColor BrushColorClassInformation(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor AColour);
bool FontBoldClassInformationTD(TAdvStringGrid* asg, int ACol, int ARow);
void FillComboWithGroupColourOptions(QComboBox* ACombo);
void SetGroupColour(int AIndex);

// Cell checks and edits.
bool CellValidateClassinfo(int ACol, int ARow, const QString& Value);
bool EditApply(int ACol, int ARow, const QString& Value);
QString CheckMRCGsPeriods(int Value);
void UpdateMRCGs();
bool CheckSiteNumbersUsed(int ASiteNo, TClassTD* AClass);
void CheckUpdateStudentFilesTD(const QString& AClssNmCode);
void CompositeClassCheck(TClassTD* AClass);
void SharedRoomCheck(TClassTD* AClass);
// 2 accepted, 1 refused for now (the class waits in its list), 0 cancelled.
int CompositeClassConfirm(TClassTD* AClass, const QString& classesvalue, const QString& teachervalue);
int SharedRoomClassConfirm(TClassTD* AClass, const QString& classesvalue, const QString& roomvalue);
void AddToListofCompositeClasses(TClassTD* AClass);
void AddToListofSharedRoomClasses(TClassTD* AClass);
bool CompositeClassesCheckOnClose();
bool SharedRoomClassesCheckOnClose();
bool CheckOnClose();

// Commands.
void DeleteClass();
void MoveClass(bool AUp);
void MoveGroup(bool ALeft);
void CopyGroup(bool ANext);
TClassGroupTD* CompleteCopy(TClassGroupTD* ClssGrp, bool ANext, int APeriods);
void SetClassGroupColours(bool AAllRollClasses, bool ASameColour, int AColour);
void DeleteRooms();
void DeleteTeachers();
void AutoStaffFaculties();
void AssignRemoveFacultiesTiClasses(const QStringList& sl, bool ATchrListed, int ANameFormat);
void ShowAllCourses();
void GroupList();

}  // namespace TIClassInformationUnit

// Binds the unit's routines into the display routing, the look and edit rules, the header and the
// task buttons.
void InstallClassInformationUnit();
