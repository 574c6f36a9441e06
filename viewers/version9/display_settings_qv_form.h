#pragma once
// "Display Settings - Corvelle": the name formats of the current task or of all tasks, the student
// details appended to names, the layout of student lists and timetables and the bulletin options.
// Created at start and reused; OK changes RegG in memory only, Cancel changes nothing.
#include <QDialog>

#include "viewers/version9/display_settings_qv_unit.h"

class QButtonGroup;
class QCheckBox;
class QPushButton;

class TDisplaySettingsQVF : public QDialog {
  Q_OBJECT
public:
  explicit TDisplaySettingsQVF(QWidget* parent = nullptr);
  ~TDisplaySettingsQVF() override;

  void FormShow();
  void FormClose(int AModalResult);
  void chkAllTasksClick();
  void chkStudentNamesSeparateColumnsClick();
  void rgResetAllClick();
  QString GetSettingsStringValue() const;

  QPushButton *btnOK = nullptr, *btnCancel = nullptr;
  QCheckBox* chkAllTasks = nullptr;
  // The name-format groups in the order of the digit string (NameFormatKindsQV).
  QButtonGroup *rgClassesNameFormat = nullptr, *rgTeachersNameFormat = nullptr, *rgRoomsNameFormat = nullptr,
               *rgDaysNameFormat = nullptr, *rgPeriodsNameFormat = nullptr, *rgYardDutyAreasNameFormat = nullptr,
               *rgYardDutySessionsNameFormat = nullptr, *rgAbsenceReasonsNameFormat = nullptr,
               *rgCancellationReasonsNameFormat = nullptr, *rgRoomAvailabilityReasonsNameFormat = nullptr,
               *rgCalendarActivitiesNameFormat = nullptr, *rgMeetingsNameFormat = nullptr,
               *rgUnscheduledDutiesNameFormat = nullptr;
  QButtonGroup* rgResetAll = nullptr;
  QCheckBox *chkHomeGroup = nullptr, *chkHouse = nullptr, *chkYearLevel = nullptr, *chkCode = nullptr,
            *chkRollClass = nullptr, *chkGender = nullptr, *chkSpareField1 = nullptr, *chkSpareField2 = nullptr,
            *chkSpareField3 = nullptr, *chkBOSCode = nullptr, *chkWebChoices = nullptr, *chkOptionSpareField = nullptr;
  QCheckBox *chkNamesSeparateColumns = nullptr, *chkEmail = nullptr;
  QCheckBox *chkRCCodeinTT = nullptr, *chkTranspose = nullptr, *chkOneRow = nullptr;
  QCheckBox *chkReplacementTeachersFirstColumn = nullptr, *chkSortTeachers = nullptr;

private:
  QButtonGroup* NameFormatGroup(int AIndex) const;  // 0-based, in the digit string's order
  QCheckBox* BoxOf(TDisplayBoxQV ABox) const;
  TDisplaySettingsQV Settings() const;  // what the controls show
  void ShowSettings(const TDisplaySettingsQV& ASettings);
};

extern TDisplaySettingsQVF* DisplaySettingsQVF;

void CreateDisplaySettingsQVF(QWidget* AOwner);
// Shows the dialog modally for the current task; the modal result.
int ShowDisplaySettingsQVF();
