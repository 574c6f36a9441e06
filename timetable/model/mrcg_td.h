#pragma once
// Multi-roll-class groups: class groups of several roll classes that are timetabled together, placed
// as one group and keeping the same periods, runs and load. An MRCG has a code label printed in place of
// the roll class code ("#" means none) and a name label shown beside class-group codes.
#include <QList>

#include "core/base_name.h"
#include "timetable/model/name_list_of.h"
#include "timetable/model/owned_list.h"

class TClassGroupTD;
class TGroupTD;
class TRollClassTD;

class TMRCGTD : public TBaseName {
public:
  TMRCGTD(const QString& ACode, int AOrderNo, const QString& AGuid, const QString& ACodeLabel,
          const QString& ANameLabel);
  static TMRCGTD* CreateXML(const QString& ACode, int AOrderNo, const QString& AGuid, const QString& AName);

  QString GetCodeLabel() const { return fCodeLabel; }
  QString GetNameLabel() const { return fNameLabel; }
  void SetCodeLabel(const QString& value);
  void SetNameLabel(const QString& value);
  // AResetShares false, for many members added at once: ResetMembersShareValues after the last one.
  bool AddClassGroup(TClassGroupTD* AClassGroup, bool AResetShares = true);
  void ResetMembersShareValues();
  bool DeleteClassGroup(TClassGroupTD* AClassGroup);
  bool DeleteClassGroups();
  void AddClassGroupsFromList(QList<TClassGroupTD*> AList, TGroupTD* AGroup);
  void RemoveSameRollClassAllocations(TGroupTD* AGroup);
  void ClearListClassGroups();
  bool IfCompositeClasses() const;
  bool IfSharedRooms() const;
  const TRefList<TClassGroupTD>& ListClassGroups() const { return _ListClassGroups; }

  TRefList<TClassGroupTD> _ListClassGroups;
  QString fCodeLabel;
  QString fNameLabel;

private:
  void SortMembers();
};

class TMRCGTDList : public TNameListOf<TMRCGTD> {
public:
  void CodeUpdate();
  void DeleteCheck();  // deletes and destroys the MRCGs without members
  void SortList();
  bool IfRollClassInMRCG(const TRollClassTD* ARollClass, const TMRCGTD* AMRCG) const;
  TMRCGTD* ObjFromClassGroup(const TClassGroupTD* AClassGroup) const;
  TMRCGTD* ObjFromNameLabel(const QString& value) const;
};

extern TMRCGTDList* MRCGTDList;
extern TMRCGTDList* MRCGDOList;
extern TMRCGTDList* MRCGQVList;

TMRCGTDList* MRCGList();  // the timetable module's copy outside DOM and QV
TMRCGTD* MRCGTDObj(int AOrderNo);
TMRCGTD* TheMRCGTDObj();
TMRCGTD* AddMRCGTD(const QString& ACode, const QString& ANameLabel, const QString& ACodeLabel, const QString& AGuid);
