#pragma once
// The day timeline: one entry per period and one per yard-duty session in which a yard duty lies, in
// the order of the day (sessions before a period, the period, sessions after it).
#include <QString>

#include "timetable/model/owned_list.h"

class TDayTD;
class TPeriodTD;
class TYardDutySessionTD;

class TPeriodYardDutySessionTD {
public:
  TPeriodYardDutySessionTD(TPeriodTD* APeriod, TYardDutySessionTD* ASession)
      : fPeriod(APeriod), fYardDutySession(ASession) {}

  TPeriodTD* GetPeriod() const { return fPeriod; }
  TYardDutySessionTD* GetYardDutySession() const { return fYardDutySession; }
  TDayTD* Day() const;
  int GetOrderNo() const;  // when unassigned, the 1-based position in the module's timeline (0 absent)
  void SetOrderNo(int value) { fOrderNo = value; }
  int Load() const;
  QString NameFormat(int AFormat) const;
  QString NameListFormat() const;
  QString DayAndNameFormat(int AFormat) const;
  bool EqualTo(const TPeriodYardDutySessionTD* AOther) const;

  int fOrderNo = -1;
  TPeriodTD* fPeriod = nullptr;
  TYardDutySessionTD* fYardDutySession = nullptr;
};

class TPeriodYardDutySessionTDList : public TOwnedList<TPeriodYardDutySessionTD> {
public:
  TPeriodYardDutySessionTD* PeriodOnlyObjectFromCode(const TDayTD* ADay, const QString& AText) const;
  TPeriodYardDutySessionTD* SessionOnlyObjectFromCode(const TDayTD* ADay, const QString& AText, int ASessionNo,
                                                      bool APrecedes) const;
  TPeriodYardDutySessionTD* SessionOnlyObjectFromGuid(const TDayTD* ADay, const QString& AGuid) const;
  TPeriodYardDutySessionTD* ObjFromDayAndCodeOrSessionName(const TDayTD* ADay, const QString& AText) const;
  TPeriodYardDutySessionTD* YardDutySessionObjFromPeriod(const TPeriodTD* APeriod) const;
  TPeriodYardDutySessionTD* ObjFromTimeframeOrderNo(int AOrderNo) const;
  bool HasPeriodYardDutyTimes() const;
  bool IfDuplicateNamesSameday(const TDayTD* ADay) const;  // all days when ADay is null
  bool IfDuplicateCodesSameday(const TDayTD* ADay) const;
  bool IfSamePeriodAndYardDutySessionNamesAndCodes(const TDayTD* ADay, bool AShowMessage) const;

  // What the timeline was built from; a rebuild is due when the lists no longer match it.
  struct TBuiltFrom {
    int periods = -1;
    int sessions = -1;
    int yardDuties = -1;
    bool operator==(const TBuiltFrom&) const = default;
  };
  TBuiltFrom fBuiltFrom;

private:
  bool IfDuplicatesSameday(const TDayTD* ADay, bool codes) const;
};

extern TPeriodYardDutySessionTDList* PeriodYardDutySessionTDList;
extern TPeriodYardDutySessionTDList* PeriodYardDutySessionDOList;
extern TPeriodYardDutySessionTDList* PeriodYardDutySessionQVList;

// The current module's timeline, rebuilt first when the periods, sessions or yard duties changed since
// it was built.
TPeriodYardDutySessionTDList* PeriodYardDutySessionList();
TPeriodYardDutySessionTD* PeriodYardDutySessionTDObj(int AOrderNo);  // 1-based position
