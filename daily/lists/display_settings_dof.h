#pragma once
// "Display Settings" of the daily module: how names are shown (code, name or both, per kind of item, for
// the current task or all tasks), which extra details the day reports include and how students are
// shown. Filled from the settings each time it is shown; OK stores them, Cancel changes nothing.
#include <QDialog>
#include <QStringList>

class QButtonGroup;
class QCheckBox;
class QPushButton;

class TDisplaySettingsDOF : public QDialog {
public:
  explicit TDisplaySettingsDOF(QWidget* parent = nullptr);

  // The twelve name-format groups in the order of the name-format string.
  QButtonGroup* rgTeachersNameFormat = nullptr;
  QButtonGroup* rgRoomsNameFormat = nullptr;
  QButtonGroup* rgClassesNameFormat = nullptr;
  QButtonGroup* rgDaysNameFormat = nullptr;
  QButtonGroup* rgPeriodsNameFormat = nullptr;
  QButtonGroup* rgYardDutyAreasNameFormat = nullptr;
  QButtonGroup* rgYardDutySessionsNameFormat = nullptr;
  QButtonGroup* rgAbsenceReasonsNameFormat = nullptr;
  QButtonGroup* rgCancellationReasonsNameFormat = nullptr;
  QButtonGroup* rgRoomAvailabilityReasonsNameFormat = nullptr;
  QButtonGroup* rgActivitiesNameFormat = nullptr;
  QButtonGroup* rgMeetingsNameFormat = nullptr;
  QButtonGroup* rgResetAll = nullptr;
  QCheckBox *chkAllTasks = nullptr, *chkNameCodeFixedCol = nullptr;
  // Reports.
  QCheckBox *chkPeriodLoad = nullptr, *chkAbsenceReasons = nullptr, *chkReplacementNotes = nullptr;
  QCheckBox *chkTeacherLoad = nullptr, *chkTeacherCount = nullptr, *chkCancellationReasons = nullptr;
  QCheckBox *chkRoomAvailability = nullptr, *chkRollClasses = nullptr, *chkOneRow = nullptr, *chkTranspose = nullptr;
  QCheckBox *chkReplacementsTeacherFirstCol = nullptr, *chkReplacementsSortByTeacher = nullptr;
  // Students.
  QCheckBox *chkHomeGroup = nullptr, *chkHouse = nullptr, *chkYearLevel = nullptr, *chkCode = nullptr;
  QCheckBox *chkRollClass = nullptr, *chkGender = nullptr, *chkSpareField1 = nullptr, *chkSpareField2 = nullptr;
  QCheckBox *chkSpareField3 = nullptr, *chkBOSCode = nullptr, *chkWebChoices = nullptr;
  QCheckBox *chkStudentNamesSeparateColumns = nullptr, *chkEmail = nullptr;
  QPushButton *btnOK = nullptr, *btnCancel = nullptr;

  void FormShow();
  void FormClose(int AModalResult);
  void rgTeachersNameFormatClick();
  void rgRoomsNameFormatClick();
  void rgAbsenceReasonsNameFormatClick();
  void rgCancellationReasonsNameFormatClick();
  void rgRoomAvailabilityReasonsNameFormatClick();
  void rgResetAllClick();
  void chkAllTasksClick();
  void chkCodeClick();
  void chkStudentNamesSeparateColumnsClick();
  QString GetSettingsStringValue() const;

  QButtonGroup* NameFormatGroup(int APosition) const;  // 0-based, in the string's order

private:
  bool StartUp = false;
};

extern TDisplaySettingsDOF* DisplaySettingsDOF;

// The names shared by two or more daily or emergency teachers, each once, in list order.
QStringList DuplicateTeacherNamesDO();

// Made once at start-up; binds the dialog to the daily display-settings command.
void CreateDisplaySettingsDOF(QWidget* AOwner);
void FreeDisplaySettingsDOF();
