#pragma once
// "Display Settings" of the options module: how options, lines, classes, teachers, rooms, days and
// periods are named (code, name or both, for the current task or all tasks), which details follow a
// student's name, and two report choices. Filled from the settings each time it is shown; OK stores
// them, Cancel changes nothing.
#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

class TDisplaySettingsSOF : public QDialog {
public:
  explicit TDisplaySettingsSOF(QWidget* parent = nullptr);

  QGroupBox *grp1 = nullptr, *gbStudentLists = nullptr, *gbStudentsAppendToName = nullptr;
  QGroupBox *grpNameFormatCurrentTask = nullptr, *GroupBox1 = nullptr, *GroupBox2 = nullptr;
  QCheckBox *chkStudentNamesSeparateColumns = nullptr, *chkEmail = nullptr;
  QCheckBox *chkCode = nullptr, *chkCodeOnly = nullptr, *chkRollClass = nullptr, *chkYearLevel = nullptr;
  QCheckBox *chkHouse = nullptr, *chkHomeGroup = nullptr, *chkWebChoices = nullptr, *chkGender = nullptr;
  QCheckBox *chkBOSCode = nullptr, *chkSpareField1 = nullptr, *chkSpareField2 = nullptr, *chkSpareField3 = nullptr;
  // The seven name-format groups in the order of the name-format string.
  QButtonGroup* rgOptionsNameFormat = nullptr;
  QButtonGroup* rgLinesNameFormat = nullptr;
  QButtonGroup* rgClassesNameFormat = nullptr;
  QButtonGroup* rgTeachersNameFormat = nullptr;
  QButtonGroup* rgRoomsNameFormat = nullptr;
  QButtonGroup* rgDaysNameFormat = nullptr;
  QButtonGroup* rgPeriodsNameFormat = nullptr;
  QButtonGroup* rgResetAll = nullptr;
  QButtonGroup* rgClassOROption = nullptr;
  QCheckBox *chkAddRollClassPrefix = nullptr, *chkAllTasks = nullptr, *chkNameCodeFixedCol = nullptr;
  QPushButton *btnOK = nullptr, *btnCancel = nullptr;

  void FormShow();
  void FormClose(int AModalResult);
  void btnOKClick() { accept(); }
  void btnCancelClick() { reject(); }
  void chkAllTasksClick() { CheckAllTasks(); }
  void chkCodeClick();
  void chkCodeOnlyClick();
  void chkStudentNamesSeparateColumnsClick();
  void rgOptionsNameFormatClick();
  void rgLinesNameFormatClick();
  void rgTeachersNameFormatClick();
  void rgRoomsNameFormatClick();
  void rgResetAllClick();
  // With "Apply above settings to ALL tasks " ticked, options, rooms and teachers whose names repeat move
  // from name to both; true when nothing had to move.
  bool CheckAllTasks();
  QString GetSettingsStringValue() const;

  QButtonGroup* NameFormatGroup(int APosition) const;  // 0-based, in the string's order

  bool Startup = false;
};

extern TDisplaySettingsSOF* DisplaySettingsSOF;

// Made once at start-up; binds the dialog to the options display-settings command.
void CreateDisplaySettingsSOF(QWidget* AOwner);
void FreeDisplaySettingsSOF();
