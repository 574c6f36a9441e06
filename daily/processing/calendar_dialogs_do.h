#pragma once
// The two dialogs of the calendar screens: setting timetable days from a date, and setting the cycle
// start dates automatically.
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TDISetTimetableDaysF : public QDialog {
public:
  explicit TDISetTimetableDaysF(QWidget* AOwner = nullptr);
  // The dates not closed from the file's start date and the timetable days, ADate and its day chosen.
  void Fill(int ADate);
  int ChosenDate() const;  // 0 when none is chosen

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* lbl1 = nullptr;
  QLabel* lbl2 = nullptr;
  QComboBox* cbbSetTimetableDates = nullptr;
  QComboBox* cbbSetTimetableDays = nullptr;
  QRadioButton* rb1 = nullptr;
  QRadioButton* rb2 = nullptr;
  QPushButton* BtnOk = nullptr;
  QPushButton* BtnCancel = nullptr;
};

class TDICycleStartDatesF : public QDialog {
public:
  explicit TDICycleStartDatesF(QWidget* AOwner = nullptr);
  void Fill();
  void rbCalendarDaysClick();
  void rbTimetableDaysClick();

  QLabel* Label1 = nullptr;
  QRadioButton* rbCalendarDays = nullptr;
  QComboBox* cbCalendarDays = nullptr;
  QRadioButton* rbTimetableDays = nullptr;
  QComboBox* cbTimetableDays = nullptr;
  QPushButton* BtnOk = nullptr;
  QPushButton* BtnCancel = nullptr;
};

// The forms of the program, made at start-up (or when first asked for).
TDISetTimetableDaysF* DISetTimetableDaysF();
void CreateDISetTimetableDaysF(QWidget* AOwner);
void FreeDISetTimetableDaysF();
TDICycleStartDatesF* DICycleStartDatesF();
void CreateDICycleStartDatesF(QWidget* AOwner);
void FreeDICycleStartDatesF();
