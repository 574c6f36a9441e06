#pragma once
// "Display Settings": how the timetable displays name things (code, name or both, per kind of item, for
// the current task or all tasks), what follows a student's name, how student lists and timetables are
// laid out. Filled from the settings each time it is shown; OK stores them, Cancel changes nothing.
#include <QDialog>

#include "core/list_kinds.h"

#include <functional>

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QPushButton;

class TDisplaySettingsTDF : public QDialog {
public:
  explicit TDisplaySettingsTDF(QWidget* parent = nullptr);

  // The ten name-format groups in the order of the name-format string.
  QButtonGroup* rgFacultiesNameFormat = nullptr;
  QButtonGroup* rgTeachersNameFormat = nullptr;
  QButtonGroup* rgRoomsNameFormat = nullptr;
  QButtonGroup* rgClassesNameFormat = nullptr;
  QButtonGroup* rgMeetingNameFormat = nullptr;
  QButtonGroup* rgUnscheduledDutiesNameFormat = nullptr;
  QButtonGroup* rgYardDutyAreasNameFormat = nullptr;
  QButtonGroup* rgDayNameFormat = nullptr;
  QButtonGroup* rgPeriodNameFormat = nullptr;
  QButtonGroup* rgYardDutySessionNameFormat = nullptr;
  QButtonGroup* rgResetAll = nullptr;
  QCheckBox *chkCode = nullptr, *chkBOSCode = nullptr, *chkRollClass = nullptr, *chkYearLevel = nullptr;
  QCheckBox *chkHouse = nullptr, *chkHomeGroup = nullptr, *chkWebChoices = nullptr, *chkGender = nullptr;
  QCheckBox *chkSpareField1 = nullptr, *chkSpareField2 = nullptr, *chkSpareField3 = nullptr;
  QCheckBox *chkStudentNamesSeparateColumns = nullptr, *chkEmail = nullptr;
  QButtonGroup* rgClassOrSubject = nullptr;
  QCheckBox *ChkCompress = nullptr, *chkTranspose = nullptr, *ChkMergeDoubles = nullptr;
  QCheckBox *chkRollClassCodes = nullptr, *chkOneRow = nullptr;
  QCheckBox *chkAllTasks = nullptr, *chkNameCodeFixedCol = nullptr;
  QPushButton *btnOK = nullptr, *btnCancel = nullptr;

  void FormShow();
  void FormClose(int AModalResult);
  void chkAllTasksClick();
  void chkCodeClick();
  void chkStudentNamesSeparateColumnsClick();
  void rgClassesNameFormatClick();
  void rgFacultiesNameFormatClick();
  void rgMeetingNameFormatClick();
  void rgRoomsNameFormatClick();
  void rgTeachersNameFormatClick();
  void rgResetAllClick();
  QString GetSettingsStringValue() const;

  // The chosen item of a group (-1 for none), and choosing one (-1 clears the group).
  static int ItemIndex(const QButtonGroup* AGroup);
  static void SetItemIndex(QButtonGroup* AGroup, int AIndex);
  // A row of three unlabelled choices (code, name, both) whose ids are the item numbers.
  static QButtonGroup* NameFormatRow(QWidget* AOwner, QGridLayout* AGrid, int ARow, const QString& ACaption);
  // A "Name" choice turns to "Both" where the names repeat; true when it turned.
  static bool NameToBoth(QButtonGroup* AGroup, bool ARepeats);

private:
  QButtonGroup* NameFormatGroup(int APosition) const;  // 1-based, in the string's order
  bool StartUp = false;
};

extern TDisplaySettingsTDF* DisplaySettingsTDF;

// Made once at start-up; binds the dialog to the display's pop-up menu entry.
void CreateDisplaySettingsTDF(QWidget* AOwner);
void FreeDisplaySettingsTDF();

// Binds the dialog to the "<class>.ShowModal" routine of a module's display settings: filled on show,
// stored by its close with the modal result, then the selected-item label follows.
void BindDisplaySettingsDialog(const QString& ARoutine, std::function<QDialog*()> ADialog,
                               std::function<void()> AFormShow, std::function<void(int)> AFormClose);
