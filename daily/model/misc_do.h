#pragma once
// The single values of an open daily file that belong to no list: the active date's timetable day, the
// folder of its published timetables, and the titles of the emergency teachers' spare fields and of
// emergency teachers on bulletins.
#include <QString>

class TDayTD;

class TMiscDO {
public:
  void SetEmergencyTeacherName(const QString& value) { fEmergencyTeacherName = value.trimmed(); }
  void SetEmergencyTeacherSpareField1(const QString& value) { SetTitle(fEmergencyTeacherSpareField1, value); }
  void SetEmergencyTeacherSpareField2(const QString& value) { SetTitle(fEmergencyTeacherSpareField2, value); }
  void SetEmergencyTeacherSpareField3(const QString& value) { SetTitle(fEmergencyTeacherSpareField3, value); }
  int NoEmergencyTeacherSpareFields() const;
  // False while title 1 is empty; otherwise whether two set titles are equal, ignoring case.
  bool IfDuplicateSpareFields() const;

  TDayTD* fDay = nullptr;  // not owned
  bool flocalMode = false;
  QString fEmergencyTeacherSpareField1, fEmergencyTeacherSpareField2, fEmergencyTeacherSpareField3;
  QString fDefaultArchivePath;
  QString fEmergencyTeacherName;

private:
  static void SetTitle(QString& AField, const QString& value);
};

// The daily module's and the staff viewer's instances; null while no daily file is open.
extern TMiscDO* MiscDO;
extern TMiscDO* MiscDOQV;
// The staff viewer's in its module, else the daily module's.
TMiscDO* GetMiscDO();
