#pragma once
// Yard-duty areas and yard duties: a duty is one area supervised in one session, with the load it
// counts for its teacher (none: an open duty). The day timeline is built from the duties.
#include "core/base_name.h"
#include "timetable/model/name_list_of.h"
#include "timetable/model/owned_list.h"

class TTeacherTD;
class TYardDutySessionTD;

class TYardDutyAreaTD : public TBaseName {
public:
  // An empty code is derived from the name (GetCode), else the letter of the order number.
  TYardDutyAreaTD(const QString& AName, const QString& ACode, const QString& AGuid, int ASiteNo, int AOrderNo);

  // A changed value of 0 or less or above the file's sites becomes 1.
  void SetSiteNo(int value);
  QString NameListFormat() const;
  // The first free two-character code from the name's first character and a later one; see the rules.
  static QString GetCode(const QString& AName);
  using TBaseName::GetCode;

  int fSiteNo = 0;
};

class TYardDutyAreaTDList : public TNameListOf<TYardDutyAreaTD> {
public:
  TYardDutyAreaTDList() : TNameListOf<TYardDutyAreaTD>(true) {}
  int NoSites() const;  // the highest site of the areas, at least 1
};

class TYardDutyTD : public TBase {
public:
  TYardDutyTD(TYardDutySessionTD* AYardDutySession, TYardDutyAreaTD* AArea, int ALoad, const QString& AGuid)
      : TBase(AGuid), fYardDutySession(AYardDutySession), fArea(AArea), fLoad(ALoad) {}

  TYardDutySessionTD* GetYardDutySession() const { return fYardDutySession; }
  static TYardDutyAreaTD* GetArea(const TYardDutyTD* ADuty) { return ADuty ? ADuty->fArea : nullptr; }
  TYardDutyAreaTD* GetArea() const { return fArea; }
  TTeacherTD* GetTeacher() const { return fTeacher; }
  int GetLoad() const { return fLoad; }
  // The old and the new teacher's yard-duty values are to be computed again, even for the same teacher.
  void SetTeacher(TTeacherTD* ATeacher);
  void SetLoad(int value);
  static qint64 LoadMinutes(const TYardDutyTD* ADuty);

  TYardDutySessionTD* fYardDutySession = nullptr;
  TYardDutyAreaTD* fArea = nullptr;
  int fLoad = 0;
  TTeacherTD* fTeacher = nullptr;
};

class TYardDutyTDList : public TOwnedList<TYardDutyTD> {
public:
  TYardDutyTD* GetYardDutyFromCodesTeacherSessionName(const QString& ATeacherCode, const QString& AYardDutyCode,
                                                      const QString& APeriodCode, int ASessionNo,
                                                      bool APrecedes) const;
  TYardDutyTD* GetYardDutyFromDayCodesTeacherSessionName(const QString& ADayCode, const QString& ATeacherCode,
                                                         const QString& AYardDutyCode, const QString& APeriodCode,
                                                         int ASessionNo, bool APrecedes) const;
  // On the daily calendar's active day; when nothing matches, again without the session name and code.
  TYardDutyTD* GetYardDutyFromCodesTeacherSessionNameToday(const QString& ATeacherCode, const QString& AYardDutyCode,
                                                           const QString& APeriodCode, int ASessionNo,
                                                           bool APrecedes) const;
  TYardDutyTD* GetYardDutyFromAreaAndYardDutySession(const TYardDutyAreaTD* AArea,
                                                     const TYardDutySessionTD* AYardDutySession) const;
  TYardDutyTD* GetYardDutyFromGuid(const QString& AGuid) const;
  // Removes and destroys the duty; its session goes when no duty lies in it any more.
  void RemoveDuty(TYardDutyTD* AYardDuty);
  qint64 SumLoad(bool ACovered) const;
  qint64 SumLoadAllocated(bool ACovered) const;
  void SortList();  // by period, side (before first), session number, area
  void SortListYardDutyArea();
};

extern TYardDutyAreaTDList* YardDutyAreaTDList;
extern TYardDutyAreaTDList* YardDutyAreaDOList;
extern TYardDutyAreaTDList* YardDutyAreaQVList;
extern TYardDutyTDList* YardDutyTDList;
extern TYardDutyTDList* YardDutyDOList;
extern TYardDutyTDList* YardDutyQVList;

TYardDutyAreaTDList* YardDutyAreaList();
TYardDutyTDList* YardDutyList();
TYardDutyAreaTD* YardDutyAreaTDObj(int n);  // 1-based
TYardDutyTD* YardDutyTDObj(int n);

// A duty from stored codes: the period by day and period number, its session found or created, the
// teacher by code (TD and DO modules). Negative loads and periods that do not exist add nothing.
void AddYardDuty(TYardDutyAreaTD* AArea, int ADayNo, int APeriodNo, int ALoad, int ASessionNo, bool APrecedes,
                 const QString& ASessionName, const QString& ASessionCode, const QString& ATeacherCode,
                 const QString& AGuid);

// Rebuilds the current module's day timeline: every period, then every session in which a yard duty
// lies, sorted into day order and numbered 0, 1, 2 ...
void CreatePeriodYardDutySessionList();
