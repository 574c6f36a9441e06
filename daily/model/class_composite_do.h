#pragma once
// The active day's composite classes: for each period of the day and each teacher-share-all class
// taught then, the other such classes taught at that period by the same teacher in the same room.
// Keys are period codes and class GUIDs, kept in the order they were met.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class TClassTD;
class TPeriodTD;
class TRollClassTD;

class TClassCompositeListDO {
public:
  void FillData();  // on a new, empty table
  // Some partner of the class at the period is of one of the roll classes (by code).
  bool CompositeInRollClasses(const TClassTD* AClass, const TPeriodTD* APeriod,
                              const QList<TRollClassTD*>& ARollClasses) const;
  QStringList Partners(const QString& APeriodCode, const QString& AClassGuid) const;
  QHash<QString, TClassTD*> fClassList;

private:
  struct TPeriodEntry {
    QList<QString> classes;                // class GUIDs in the order met
    QHash<QString, QStringList> partners;  // class GUID -> partner GUIDs
  };
  QList<QString> fPeriods;
  QHash<QString, TPeriodEntry> fTable;
};

extern TClassCompositeListDO* ClassCompositeListDO;
// A new table for the active day replaces (and frees) the previous one.
void RenewClassCompositeListDO();
void FreeClassCompositeListDO();
