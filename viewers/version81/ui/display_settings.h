#pragma once
// "Timetable Display Settings" (names or codes, transposed cycle tables, the roll class) and "Student
// Name Details" (what is appended to a student's name in lists).
#include <QDialog>

class QCheckBox;
class QPushButton;

namespace corvelle {

class TStdntLst;

class TGDisplaySettings : public QDialog {
  Q_OBJECT
public:
  explicit TGDisplaySettings(QWidget* parent = nullptr);
  ~TGDisplaySettings() override;

  QCheckBox* chkTeacherNames = nullptr;
  QCheckBox* chkSubjectNames = nullptr;
  QCheckBox* chkRoomNames = nullptr;
  QCheckBox* chkDayNames = nullptr;
  QCheckBox* chkPeriodNames = nullptr;
  QCheckBox* chkTranspose = nullptr;
  QCheckBox* chkShowRollClass = nullptr;
  QPushButton* BitBtnOK = nullptr;
  QPushButton* BitBtn2 = nullptr;

  void FormActivate();
  void FormClose(int result);
};

class TGDisplayStudentNameTrailorsF : public QDialog {
  Q_OBJECT
public:
  explicit TGDisplayStudentNameTrailorsF(QWidget* parent = nullptr);
  ~TGDisplayStudentNameTrailorsF() override;

  QCheckBox* chkCode = nullptr;
  QCheckBox* chkGender = nullptr;
  QCheckBox* chkRollClass = nullptr;
  QCheckBox* chkYearLevel = nullptr;
  QCheckBox* chkHouse = nullptr;
  QCheckBox* chkHomeGroup = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

  void FormActivate();
  void chkCodeClick();
  void OKBtnClick();
};

extern TGDisplaySettings* GDisplaySettings;
extern TGDisplayStudentNameTrailorsF* GDisplayStudentNameTrailorsF;

// The "Timetable Display Settings" dialog; on OK the displays follow the new settings.
void ShowDisplaySettings();
// The "Student Name Details" dialog; true on OK (the caller rebuilds the display).
bool EditStudentNameDetails();
TStdntLst& StudentListOptions();
bool CheckDuplicateNamesKeepCode();

}  // namespace corvelle
