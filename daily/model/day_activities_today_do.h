#pragma once
// Today's day activities: the day activities on the active date of the current module's teacher,
// student and emergency-teacher activities, keyed by GUID in the order they were met. Built on first
// request, cleared when the active date or an activity changes.
#include <QHash>
#include <QList>
#include <QString>

class TCalendarActivityDO;
class TDayActivityDO;
class TPeriodYardDutySessionTD;
class TTeacherTT;

class TDayActivityListForToday {
public:
  void Add(TDayActivityDO* ADayActivity);  // a GUID already present is not added again
  void Remove(const QString& AGuid);
  TDayActivityDO* Find(const QString& AGuid) const { return fByGuid.value(AGuid); }
  int Count() const { return int(fOrder.size()); }
  const QList<TDayActivityDO*>& Items() const { return fOrder; }

  void UpdateCAEntry(TCalendarActivityDO* ACalendarActivity);
  // The first activity whose GUID, code or name is the identifier and whose day of the active date is cached.
  QString DayActivityGuidByCalendarActivityID(const QString& ACalendarActivityID) const;
  TDayActivityDO* DayActivityByTeacherAndPeriodYardDutySession(const TTeacherTT* ATeacher,
                                                              const TPeriodYardDutySessionTD* APeriodYardDutySession) const;
  QString DayActivityGuidByTeacherAndPeriodYardDutySession(const TTeacherTT* ATeacher,
                                                           const TPeriodYardDutySessionTD* APeriodYardDutySession) const;

private:
  QList<TDayActivityDO*> fOrder;
  QHash<QString, TDayActivityDO*> fByGuid;
};

TDayActivityListForToday* DayActivityListForToday();
void ClearDayActivityListForToday();
// Drops the activity's day activities from a built cache, before they are replaced or freed.
void DropFromDayActivityListForToday(const TCalendarActivityDO* AActivity);
