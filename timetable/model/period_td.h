#pragma once
// The periods of the cycle: numbered within their day, ordered over the whole cycle, each with the
// load it counts, the run ends it allows, its times and its global index in the allocation arrays.
#include "core/base_name.h"
#include "timetable/model/name_list_of.h"

class QComboBox;
class TDayTD;

class TPeriodTD : public TBaseName {
public:
  // ADayNo: the day at that position of the current module's day list (0 the first day).
  TPeriodTD(const QString& AName, int AOrderNo, int ALoad, int APeriodIndex, int APeriodNo, int ADayNo,
            bool ASiteMove, bool AQuadruples, bool ATriples, bool ADoubles, const QString& AFinishTime,
            const QString& AStartTime, const QString& AGuid, const QString& ACode);

  TDayTD* GetDay() const { return fDay; }
  int GetPeriodNo() const { return fPeriodNo; }
  int GetLoad() const { return fLoad; }
  bool GetDoubles() const { return fDoubles; }
  bool GetTriples() const { return fTriples; }
  bool GetQuadruples() const { return fQuadruples; }
  bool GetSiteMove() const { return fSiteMove; }
  QString GetStartTime() const { return fStartTime; }
  QString GetFinishTime() const { return fFinishTime; }
  int GetPeriodIndex() const;  // 0 is taken from the analysis library's period-index table once it exists
  void SetDay(TDayTD* value) { fDay = value; }
  void SetPeriodNo(int value) { fPeriodNo = value; }
  void SetLoad(int value);  // also clears the most-used period load of the file parameters
  void SetDoubles(bool value) { fDoubles = value; }
  void SetTriples(bool value) { fTriples = value; }
  void SetQuadruples(bool value) { fQuadruples = value; }
  void SetSiteMove(bool value) { fSiteMove = value; }
  void SetPeriodIndex(int value) { fPeriodIndex = value; }
  void SetStartTime(const QString& value) { fStartTime = value; }
  void SetFinishTime(const QString& value) { fFinishTime = value; }

  // Sessions on each side of the period in which a yard duty lies, at least 1; cached, -1 recounts.
  int GetYardDutySessionsBefore() const;
  int GetYardDutySessionsAfter() const;
  void SetYardDutySessionsBefore(int value) { fYardDutySessionsBefore = value; }
  void SetYardDutySessionsAfter(int value) { fYardDutySessionsAfter = value; }

  QString NameListFormat() const;
  QString DayAndPeriodNameListFormat() const;
  QString DayAndPeriodCode() const;
  QString DayAndPeriodName() const;
  QString StartTimeNoSeconds() const;
  QString FinishTimeNoSeconds() const;
  bool EqualTo(const TPeriodTD* AOther) const;  // same GUID, or same code and name on the same day
  static QString ExportConfigureNameDetails(const TPeriodTD* APeriod, const QString& ALabel);
  static QString NameListFormatOf(const TPeriodTD* APeriod) { return APeriod ? APeriod->NameListFormat() : QString(); }
  static QString DayAndPeriodNameListFormatOf(const TPeriodTD* APeriod) {
    return APeriod ? APeriod->DayAndPeriodNameListFormat() : QString();
  }

  bool fDoubles = false;
  bool fTriples = false;
  bool fQuadruples = false;
  bool fSiteMove = false;
  int fPeriodNo = 0;
  mutable int fPeriodIndex = 0;
  int fLoad = 100;
  TDayTD* fDay = nullptr;
  mutable int fYardDutySessionsBefore = -1;
  mutable int fYardDutySessionsAfter = -1;
  QString fStartTime;
  QString fFinishTime;
};

class TPeriodTDList : public TNameListOf<TPeriodTD> {
public:
  void SortList();                          // by day, then number in day; renumbers the order numbers
  void PeriodNoUpdate(const TDayTD* ADay);  // the day's periods numbered 1, 2, 3 ... in list order
  TPeriodTD* InsertPeriod(TPeriodTD* APeriod);  // a new period just before APeriod
  TPeriodTD* AppendPeriod(TPeriodTD* APeriod);  // a new last period of APeriod's day
  void FillComboxForDay(QComboBox* cb, const TDayTD* ADay) const;
  int DoublePeriods() const;
  int TriplePeriods() const;
  int QuadruplePeriods() const;
  bool IfCodeOnDay(const QString& ACode, const TDayTD* ADay) const;
  bool IfNameOnDay(const QString& AName, const TDayTD* ADay) const;
  bool IfDuplicateCodesSameDay() const;
  bool IfDuplicateNamesSameday() const;
  int NoPeriodsOnDay(const TDayTD* ADay) const;
  // No period of the list is EqualTo another, and the periods and their days have their GUIDs already, so
  // that a period of the list is allocated at itself alone; false where that does not hold.
  bool NoTwoEqual() const;

private:
  TPeriodTD* NewPeriodOnDay(int APeriodNo, TDayTD* ADay) const;
  bool IfDuplicateSameDay(bool codes) const;
};

extern TPeriodTDList* PeriodSOList;
extern TPeriodTDList* PeriodTDList;
extern TPeriodTDList* PeriodDOList;
extern TPeriodTDList* PeriodQVList;

TPeriodTDList* PeriodList();
TPeriodTD* PeriodTDObj(int AOrderNo);
TPeriodTD* ThePeriodTDObj();
