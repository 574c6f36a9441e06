#pragma once
// The time students spent at student activities, totalled per student and per roll class over the daily
// files linked to the open one. Each linked file is read as a document of its own, within its link's dates;
// codes and dates are resolved against the open file's students, calendar and timetable.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

#include "daily/file/daily_binding.h"

class TDODataModelMapper;
class TFileUsedDO;
class TFileUsedDOList;
class TStudentTD;
using TDate = int;

class TStudentSummaryItem {
public:
  TStudentSummaryItem(const QString& AActivityCode, TDate ADate) : fDate(ADate), fActivityCode(AActivityCode) {}
  QString PeriodList() const { return fPeriods.join(QStringLiteral(", ")); }

  TDate fDate;
  QString fActivityCode;
  QStringList fPeriods;
  int fPeriodsLoad = 0;
};

using TActivityStudentList = QMap<QString, TStudentTD*>;  // by student code

class TActivityDateItem {
public:
  explicit TActivityDateItem(TDate ADate) : fDate(ADate) {}
  void AddPeriodLoad(int ALoad) { fPeriodLoads += ALoad; }
  // The student's row of this date; null when the student is not there or the date has no period.
  std::unique_ptr<TStudentSummaryItem> GetStudentActivityDetails(const QString& AActivityCode,
                                                                 const QString& AStudentCode) const;

  TDate fDate;
  TActivityStudentList fStudents;
  QStringList fPeriods;  // in the order met, repeats kept
  int fPeriodLoads = 0;
};

using TActivityDateList = std::map<TDate, std::unique_ptr<TActivityDateItem>>;

class TActivityTotalsItem {
public:
  explicit TActivityTotalsItem(const DailyXML::IXMLCalendarActivities_CalendarActivity& ARecord)
      : fCalendarActivityData(ARecord) {}
  void AddRollClass(const QString& ACode);
  void AddPeriod(const QString& ACode, int ALoad, TDate ADate);
  // The student is present at the date; counted for its roll class when the activity names that class.
  void AddStudent(TStudentTD* AStudent, TDate ADate);
  int RollClassPeriodTotal(const QString& ACode) const;
  int GetStudentPeriodTotals(const QString& AStudentCode) const;
  QList<TStudentSummaryItem*> GetStudentActivityDetails(const QString& AActivityCode,
                                                        const QString& AStudentCode) const;  // owned by the caller

  DailyXML::IXMLCalendarActivities_CalendarActivity fCalendarActivityData;
  TActivityDateList fActivityDateData;
  QMap<QString, QStringList> fActivityRollClassData;  // roll-class code -> student codes, each once

private:
  TActivityDateItem* DateItem(TDate ADate);
  int PeriodLoads() const;
};

class TStudentActivityTotalsList {
public:
  static TStudentActivityTotalsList* List();  // the shared instance, made on first use
  static void FreeList();

  // Empties the totals and loads every student link whose file exists. A file that cannot be read stops
  // the load with an ELinkedDailyFileError naming it.
  void LoadData(const TFileUsedDOList* AList);
  void LoadFile(const TFileUsedDO* AFile, TDODataModelMapper& AMapper);
  void LoadActivityData(TDODataModelMapper& AMapper, TDate AStartDate, TDate AEndDate);
  void LoadActivityStudents(TDODataModelMapper& AMapper, TDate ADate);
  void Clear() { fItems.clear(); }

  int GetRollClassPeriodTotals(const QString& ACode) const;
  int GetStudentPeriodTotals(const QString& AStudentCode) const;
  QList<TStudentSummaryItem*> GetStudentActivityDetails(const QString& AStudentCode) const;  // owned by the caller

  int Count() const { return int(fItems.size()); }
  TActivityTotalsItem* Item(const QString& ACode) const;

private:
  std::map<QString, std::unique_ptr<TActivityTotalsItem>> fItems;  // by activity code
};
