#pragma once
// Yard-duty areas and yard duties: a duty is one area supervised in one session, with the load it
// counts for its teacher. The lists start empty here; the day timeline is built from the duties.
#include "core/base_name.h"
#include "timetable/model/name_list_of.h"
#include "timetable/model/owned_list.h"

class TTeacherTD;
class TYardDutySessionTD;

class TYardDutyAreaTD : public TBaseName {
public:
  TYardDutyAreaTD(const QString& AName, const QString& ACode, const QString& AGuid, int ASiteNo, int AOrderNo)
      : TBaseName(AName, ACode, AGuid, AOrderNo), fSiteNo(ASiteNo) {}

  int fSiteNo = 0;
};

class TYardDutyAreaTDList : public TNameListOf<TYardDutyAreaTD> {
public:
  TYardDutyAreaTDList() : TNameListOf<TYardDutyAreaTD>(true) {}
};

class TYardDutyTD : public TBase {
public:
  TYardDutyTD(TYardDutySessionTD* AYardDutySession, TYardDutyAreaTD* AArea, int ALoad, const QString& AGuid)
      : TBase(AGuid), fYardDutySession(AYardDutySession), fArea(AArea), fLoad(ALoad) {}

  TYardDutySessionTD* GetYardDutySession() const { return fYardDutySession; }
  TYardDutyAreaTD* GetArea() const { return fArea; }
  TTeacherTD* GetTeacher() const { return fTeacher; }
  int GetLoad() const { return fLoad; }

  TYardDutySessionTD* fYardDutySession = nullptr;
  TYardDutyAreaTD* fArea = nullptr;
  int fLoad = 0;
  TTeacherTD* fTeacher = nullptr;
};

class TYardDutyTDList : public TOwnedList<TYardDutyTD> {};

extern TYardDutyAreaTDList* YardDutyAreaTDList;
extern TYardDutyAreaTDList* YardDutyAreaDOList;
extern TYardDutyAreaTDList* YardDutyAreaQVList;
extern TYardDutyTDList* YardDutyTDList;
extern TYardDutyTDList* YardDutyDOList;
extern TYardDutyTDList* YardDutyQVList;

TYardDutyAreaTDList* YardDutyAreaList();
TYardDutyTDList* YardDutyList();

// Rebuilds the current module's day timeline: every period, then every session in which a yard duty
// lies, sorted into day order and numbered 0, 1, 2 ...
void CreatePeriodYardDutySessionList();
