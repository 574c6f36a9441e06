#pragma once
// "Add Attendance Changes": the period, the class the students leave and the class they join, and the
// students chosen to move from the first to the second.
#include <QDialog>

class QComboBox;
class QListWidget;
class QPushButton;
class TPeriodTD;

class TDPStudentAttendanceChangesAddF : public QDialog {
public:
  explicit TDPStudentAttendanceChangesAddF(QWidget* AOwner = nullptr);

  void FormActivate();  // sets the move buttons
  void cbPeriodChange();
  void cbRollClassFromChange();
  void cbRollClassToChange();
  void cbClassFromChange();
  void cbClassToChange();
  void SetButtons();
  void IncludeBtnClick();
  void IncAllBtnClick();
  void ExcludeBtnClick();
  void ExAllBtnClick();
  // The checks of "OK"; closes the form with OK when they pass.
  bool BitBtn2Click();

  QStringList SourceNames() const;
  QStringList DestinationNames() const;

  QComboBox* cbPeriod = nullptr;
  QComboBox* cbRollClassFrom = nullptr;
  QComboBox* cbClassFrom = nullptr;
  QComboBox* cbRollClassTo = nullptr;
  QComboBox* cbClassTo = nullptr;
  QListWidget* SrcList = nullptr;
  QListWidget* DstList = nullptr;
  QPushButton* IncludeBtn = nullptr;
  QPushButton* IncAllBtn = nullptr;
  QPushButton* ExcludeBtn = nullptr;
  QPushButton* ExAllBtn = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPushButton* BitBtn3 = nullptr;

protected:
  void keyPressEvent(QKeyEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;
};

// The active day's periods in day order.
QList<TPeriodTD*> ActiveDayPeriodsDO();

// The dialog, made on first use and kept.
TDPStudentAttendanceChangesAddF* DPStudentAttendanceChangesAddF();
void FreeDPStudentAttendanceChangesAddF();
