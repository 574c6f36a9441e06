#pragma once
// "Edit Class": one class placed on the option grid, with the previous and next class a step away. The
// form only forwards its events to SPGridEditCourseUnit.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TRadioGroup;

class TSPGridEditCourseF : public QDialog {
public:
  explicit TSPGridEditCourseF(QWidget* AParent = nullptr);

  TRadioGroup* rgPeriods = nullptr;
  TRadioGroup* rgRollClass = nullptr;
  TRadioGroup* rgLock = nullptr;
  QWidget* pnlClassDetails = nullptr;
  QLabel* lblCourse = nullptr;
  QLabel* lblLockedAllLines = nullptr;
  QLabel* lblLockedInLine = nullptr;
  QLabel* lblLockedClassesAndYesStudent = nullptr;
  QComboBox* cbRollClasses = nullptr;
  QComboBox* cbTeachers = nullptr;
  QComboBox* cbRooms = nullptr;
  QLineEdit* edtClassCode = nullptr;
  QLineEdit* edtMaxClassSize = nullptr;
  QLineEdit* edtNoPeriods = nullptr;
  QLineEdit* edtLineName = nullptr;
  QLineEdit* edtLineCode = nullptr;
  QLineEdit* edtClassName = nullptr;
  QLineEdit* edtClassSuffix = nullptr;
  QLabel* lblClassSuffix = nullptr;
  QPushButton* BtnCancel = nullptr;
  QPushButton* BtnOk = nullptr;
  QPushButton* btnPrevious = nullptr;
  QPushButton* btnNext = nullptr;

protected:
  void keyPressEvent(QKeyEvent* AEvent) override;  // Enter moves to the next control
};
