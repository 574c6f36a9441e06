#pragma once
// The "Add Classes to Student" dialog: a student, a roll class and a class code of it the student does
// not hold yet; "&Record" adds the class, "&OK" adds it and closes.
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class TRollClassClassSelectF : public QDialog {
public:
  explicit TRollClassClassSelectF(QWidget* parent = nullptr);

  QLabel* lblStudent = nullptr;
  QComboBox* cbStudents = nullptr;
  QLabel* lblHelp = nullptr;
  QLabel* lblRollClass = nullptr;
  QComboBox* cbRollClass = nullptr;
  QLabel* lblSubject = nullptr;
  QComboBox* cbClassNames = nullptr;
  QPushButton* BtnApply = nullptr;
  QPushButton* BtnOk = nullptr;
  QPushButton* BtnCancel = nullptr;

  bool haschanged = false;  // a class was added since the dialog was shown

  void FormActivate();
  void FormClose();
  void cbStudentsClick();
  void cbRollClassClick();
  void FillClassNames();
  void ApplyBtnEnabled();
  void AssignClass();
  void BtnOkClick();
};

// Made on first use, kept for the run.
TRollClassClassSelectF* RollClassClassSelectF();
void FreeRollClassClassSelectF();
