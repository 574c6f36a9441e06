#pragma once
// Bands: roll classes whose single-class blocks are regrouped across them in numbered sets. Each set
// names, for every member roll class, the last block of the set there; the set's classes in that roll
// class are the single-class blocks after the previous set's last block up to this one.
#include <QList>
#include <memory>

#include "core/base_name.h"
#include "timetable/model/name_list_of.h"
#include "timetable/model/owned_list.h"

class QComboBox;
class TBandTD;
class TClassGroupTD;
class TClassTD;
class TRollClassTD;

class TBandSetTD {
public:
  // The order number is the band's set count + 1.
  TBandSetTD(TBandTD* ABand, int ASetNo);

  void SetSetNo(int value);
  void SortList();  // the class groups by roll class
  // New lists; the caller frees them (never the classes).
  QList<TClassTD*> ListClassesInRollClass(const TRollClassTD* ARollClass) const;
  const QList<TClassTD*>& GetListClasses();  // cached over all the set's roll classes
  bool IfRollClassInBandset(const TRollClassTD* ARollClass) const;
  static bool IfRollClassCodeInBandset(TBandSetTD* ASet, const QString& value);
  void DropListClasses() { _ListClasses.reset(); }

  TBandTD* fBand = nullptr;
  int fSetNo = 0;
  int fOrderNo = 0;
  TRefList<TClassGroupTD> _ListClassGroups;  // the last block of this set in each member roll class

private:
  std::unique_ptr<QList<TClassTD*>> _ListClasses;
};

class TBandTD : public TBaseName {
public:
  // Name and code are both AName, the band's number.
  TBandTD(const QString& AName, const QString& AGuid, int AOrderNo);

  TBandSetTD* BandSetFromBandSetNo(int ASetNo) const;
  TBandSetTD* BandSetFromClass(const TClassTD* AClass) const;
  QList<TClassGroupTD*> ListClassGroupsFromBandSetAndRollClass(const TBandSetTD* ABandSet,
                                                               const TRollClassTD* ARollClass) const;
  int SetIndex(const TBandSetTD* ABandSet) const { return _ListBandSets.IndexOf(ABandSet); }

  TOwnedList<TBandSetTD> _ListBandSets;
};

class TBandTDList : public TNameListOf<TBandTD> {
public:
  void FillComboboxWithBandSets(QComboBox* cb) const;
  void SortBandSetListClassGroups() const;
  TBandSetTD* BandSetFromStr(const QString& value) const;
  TBandTD* BandFromStr(const QString& value) const;
  void AddBandSet(int ABandNo, int ASetNo, const QString& ARollClassCode, const QString& ABlock,
                  const QString& AGuid);
  // The class group joins set ASetNo of band ABandNo, the set made when the band lacks it.
  void AddBandSet(int ABandNo, int ASetNo, TClassGroupTD* AClassGroup);
  void DeleteBand(TBandTD* ABand);
  TBandTD* BandFromRollClass(const TRollClassTD* ARollClass) const;
  void AdjustForCopiedClassGroup(TClassGroupTD* AClassGroupOld, TClassGroupTD* AClassGroupNew);
};

extern TBandTDList* BandTDList;
extern TBandTDList* BandDOList;
extern TBandTDList* BandQVList;
extern QString BandSetStr;  // the text of the set BandSetFromStr last found

TBandTDList* BandList();
TBandTD* BandTDObj(int n);  // 1-based in BandTDList
QString GetBandSetStr(const TBandTD* ABand, const TBandSetTD* ABandSet);  // "Band 1, Set 2"
