#pragma once
// Yard-duty sessions: supervision slots before or after a period, numbered per side of the period.
#include "core/base_name.h"
#include "timetable/model/name_list_of.h"

class TDayTD;
class TPeriodTD;

class TYardDutySessionTD : public TBaseName {
public:
  // The base name and code are fixed here as "After " + the period's name or code + " (0)".
  TYardDutySessionTD(TPeriodTD* APeriod, bool APrecedes, quint8 ASessionNo, int AOrderNo, const QString& AGuid,
                     const QString& ASessionCode, const QString& ASessionName);

  TPeriodTD* GetPeriod() const { return fPeriod; }
  bool GetPrecedes() const { return fPrecedes; }
  int GetSessionNo() const { return fSessionNo == 0 ? 1 : fSessionNo; }
  int GetLoad() const;                     // from the first yard duty in the session; -1 without one
  QString GetSessionName() const;      // the default name while none is stored
  QString GetSessionCode() const;  // stores the default code while none is stored
  QString DOSessionCode() const { return QString(); }
  void SetSessionNo(int value) { fSessionNo = value; }
  void SetSessionName(const QString& value) { fSessionName = value; }
  void SetSessionCode(const QString& value) { fSessionCode = value; }
  void SetPrecedes(bool value) { fPrecedes = value; }
  void SetLoad(int value) { fLoad = value; }

  QString DefaultName() const;
  QString DefaultCode() const;
  QString SessionNameFormat(int AFormat) const;  // 0 code, 1 name, 2 name " / " code
  QString SessionNameListFormat() const;
  QString DayAndSessionNameListFormat() const;
  TDayTD* Day() const;

  static bool PrecedesOf(const TYardDutySessionTD* ASession) { return !ASession || ASession->fPrecedes; }
  static int SessionNoOf(const TYardDutySessionTD* ASession) { return ASession ? ASession->GetSessionNo() : 0; }

  TPeriodTD* fPeriod = nullptr;
  bool fPrecedes = false;
  QString fSessionName;
  mutable QString fSessionCode;
  int fSessionNo = 0;
  mutable int fLoad = -1;
};

class TYardDutySessionTDList : public TNameListOf<TYardDutySessionTD> {
public:
  bool IfCodeOnDay(const QString& ACode, const TDayTD* ADay) const;
  bool IfNameOnDay(const QString& AName, const TDayTD* ADay) const;
  int IndexFromSessionName(const QString& AName) const;
  int IndexFromSessionCode(const QString& ACode) const;
  TYardDutySessionTD* ObjFromDayAndSessionNameListFormat(const QString& AText) const;
  TYardDutySessionTD* ObjFromDayNoAndSessionCode(int ADayNo, const QString& ACode) const;
  TYardDutySessionTD* ObjFromDayNoAndSessionName(int ADayNo, const QString& AName) const;
  int NoYardDutySessionsInDay(const TDayTD* ADay) const;
  int YardDutySessionNoInDay(const TYardDutySessionTD* ASession) const;
  bool IfDuplicateCodesSameday() const;
  bool IfDuplicateNamesSameday() const;
  void SortList();
  // Deletes and destroys the session when no yard duty lies in a session of its period, side and
  // number, renumbering the sessions left on that side.
  void RemoveUnusedYardDutySession(TYardDutySessionTD* ASession);
  void RemoveUnusedYardDutySessions();
  void UpdateYardDutySessionCodesV8();
};

extern TYardDutySessionTDList* YardDutySessionTDList;
extern TYardDutySessionTDList* YardDutySessionDOList;
extern TYardDutySessionTDList* YardDutySessionQVList;

TYardDutySessionTDList* YardDutySessionList();
TYardDutySessionTD* TheYardDutySessionTDObj();
