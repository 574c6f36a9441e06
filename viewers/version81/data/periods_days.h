#pragma once
// The periods of the cycle ("NParamTT.txt") and the days of the cycle ("NDayNames.txt") with the
// published day ("NParams.txt").
#include <QList>
#include <QString>
#include <QStringList>

namespace corvelle {

class TItemList;

class TPrdG {
public:
  struct TRec {
    int Day = 0;
    int Period = 0;
    QString Name;  // up to 60
    QString Code;  // up to 15
  };

  TPrdG();
  int NoRecords() const { return fNoRecords; }
  // Rows must come day by day in day order, days 1..20; other files are a read error.
  void ReadNParamTT(const QStringList& sl);
  int FindNoPeriodsInDay(int DyNo) const;
  // 0 outside the day's periods.
  int FindPrdNoAllFromDyNoAndPrdNo(int DyNo, int PrdNo) const;
  // Empty outside the day's periods.
  QString FindTTPeriodHeadingToday(int DyNo, int PrdNo) const;
  QString FindTTPeriodHeadingCycle(int PrdNo) const;
  // The period of the day whose code is the text exactly; 0 when none.
  int FindPrdNoFromDyNoAndCode(int DyNo, const QString& code) const;
  int NoPeriodsMaxInDay() const;
  void ArraysSetLength();
  void ResizeDayEnds(int days);  // keeps the ends already set
  TRec Record(int PrdNoAll) const;

private:
  QString Heading(int PrdNoAll) const;
  int DayEnd(int DyNo) const;
  int DayCount() const;

  QList<TRec> fRecs;
  QList<int> fDayEnd;  // entry d: the cycle period number of the last period of day d
  int fNoRecords = 1;
  mutable int fNoPeriodsMaxInDay = 0;
};

class TDyG {
public:
  struct TRec {
    int Number = 0;
    QString name;  // up to 60
    QString Code;  // up to 15
    QString Guid;
  };

  TDyG();
  int NoRecords() const { return fNoRecords < 1 ? 1 : fNoRecords; }
  void SetNoRecords(int count);  // clamped to 20; a change resizes both day tables
  int TheNumber() const;
  void SetTheNumber(int number);
  void ReadNDayNames(const QStringList& sl);
  void ReadNParams(const QStringList& sl);
  QString DayName(int DyNo);
  QString DayCode(int DyNo);
  QString FindNameFromNumber(int DyNo, bool FullName) const;
  int FindNumberFromName(const QString& value, bool FullName) const;
  void FillComboWithNames(TItemList& cb, bool FullName);
  QString CurrentDate() const;  // in the short date format
  qint64 CurrentDateValue() const { return fCurrentDate; }
  int CurrentDay() const { return fCurrentDay; }
  QString FindCurrentDateAndDayName();
  void ClearPublishedDay();

private:
  int TableIndex(int DyNo) const;

  QList<TRec> fRecs;
  int fNoRecords = 1;
  int fTheNumber = 1;
  qint64 fCurrentDate = 0;
  int fCurrentDay = 0;
};

}  // namespace corvelle
