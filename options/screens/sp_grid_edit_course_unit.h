#pragma once
// The logic of the "Edit Class" dialog: one class of the option grid, its roll class, teacher, room,
// code, sizes and periods, its line's name and code, and locks over groups of classes. Edits are stored
// on OK or before stepping to another class; Cancel keeps what was stored.
class QComboBox;
class QWidget;
class TClassSO;
class TSPGridEditCourseF;

namespace SPGridEditCourseUnit {

extern TSPGridEditCourseF* SPGridEditCourseF;
extern TClassSO* ClassSOUnit;  // the class being edited
extern bool EditMade;          // an edit is pending
extern bool EditCourseActive;  // false while the dialog moves to another class
extern bool UpdateClassNames;  // some class name no longer is its option's name and suffix

// Shows the dialog for the class; true when it was closed with OK (the caller rebuilds its grid).
bool InitialiseEditCourse(TClassSO* AClassSO);
void FreeEditCourse();

// The form's events.
void EditMark();
void ControlLeft(QWidget* AControl);
void ComboExit(QComboBox* ACombo);
void LineCodeExit();
void LineNameExit();
void MaxClassSizeExit();
void NoPeriodsExit();
void CollectEdits();
void PriorCourse();
void NextCourse();
void UpdateClassNamesOnClose();

}  // namespace SPGridEditCourseUnit
