#pragma once
// The four calendar activity tasks (teacher, emergency-teacher, student and room activities): their list,
// add, edit, copy, delete and sort; the edit dialog on a working copy of the activity, its acceptance
// checks and its day editing; and the write-back that keeps the active date's state in step.
#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TAdvStringGrid;
class TAdvStringGridView;
class TCalendarActivityDO;
class TEmergencyTeacherActivityDO;
class TRoomActivityDO;
class TStudentActivityDO;
class TTeacherActivityDO;

class TDPCalendarActivitiesEditF : public QDialog {
public:
  explicit TDPCalendarActivitiesEditF(QWidget* parent = nullptr);
  ~TDPCalendarActivitiesEditF() override;

  QWidget *pnlNameDates, *pnlTeacherAbsences, *pnlRollClassesAndLessons, *pnlRoomAvailability,
      *pnlEmergencyTeacherAvailability, *pnlTimetableDays;
  QLineEdit *edtName, *EdtCode, *edtRollClassesSelected, *lblEdtETANote;
  QPushButton *sbSelectDates, *sbEditRollClasses, *sbEditPeriods, *sbEditTeachers, *sbEditRooms, *sbReplicateCell,
      *sbDisplay, *btnOK, *btnCancel;
  QComboBox *cbTeacherAbsenceCode, *cbLessonCancellationCode, *cbRoomUnavailReasons, *cbAvailabilityReasons;
  QRadioButton *rbCancelNone, *rbCancelAll, *rbCancelNotMRCG, *rbRAAvailable, *rbRAUnavailable, *rbETAYes, *rbETANo;
  QCheckBox* chkCancelComposites;
  QLabel* lblCurrentTeachers;
  TAdvStringGrid* asg;
  TAdvStringGridView* asgView;

  // OK closes only when the acceptance checks pass; every other close is allowed.
  void done(int r) override;
  void rbCancelRollClassClick();

protected:
  void showEvent(QShowEvent* event) override;
};

TDPCalendarActivitiesEditF* DPCalendarActivitiesEditF();  // made on first use
void FreeDPCalendarActivitiesEditF();

namespace DPCalendarActivitiesUnit {
// The working copies; at most one is set while the dialog is open.
extern std::unique_ptr<TTeacherActivityDO> TAObj;
extern std::unique_ptr<TEmergencyTeacherActivityDO> ETAObj;
extern std::unique_ptr<TStudentActivityDO> SAObj;
extern std::unique_ptr<TRoomActivityDO> RAObj;
extern bool EditActivityActive;
extern bool ListEditActive;

TCalendarActivityDO* FindCAObj();
TCalendarActivityDO* CAObjfromArow(int ARow);

void FormatDisplay();
void ButtonsEnabled();
void ColourLegends();
void AddActivity();
void EditActivity();
void CopyActivity();
void DeleteActivity();
void SortActivities();

// The dialog.
void InitialiseActivityEditForm();
void FillEditForm();
void SetPanelsAndButtonsVisible();
void EditButtonsEnable();
void ListEdit();
void EditApply(const QString& AValue, int ARow, bool ATeacher);
void UpdateCalendarEditFormComboBoxes();
bool CanCloseEditForm();
void EdtCodeEnter();
void EdtCodeExit();
void edtNameExit();

// Day editing; days are numbered from 1 as the rows of the dialog's grid.
void SelectDates();
void OkDates(bool AOk);
void ApplyDates(bool AOk);  // OkDates without closing the picker; once per opening
void CAObjAddRemoveDate(bool AAdd, int ADate);
bool IfCAObjContainsDate(int ADate);
void SelectPeriods(int ARow);
void SelectTeachers(int ADayActivityNo);
void SelectEmergencyTeachers(int ADayActivityNo);
void SelectRooms(int ADayActivityNo);
void SelectRollClasses();
void ReplicateCellsAllDay(int ACol, int ARow, const QString& AType);
}  // namespace DPCalendarActivitiesUnit

void InstallCalendarActivitiesUnit();

inline constexpr char kDOActivityChangesFlow[] =
    "All changes made to this activity will flow through to the relevant screens for all the selected days.";
inline constexpr char kDOActivityCodeUsed[] = "The Activity Code is used by another activity. Enter a different code.";
