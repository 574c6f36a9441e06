#pragma once
// The group list of a timetable, built from the class groups and reconciled with them and the MRCGs
// after edits; and the derived list of all classes, built on demand.
#include <QList>

#include "timetable/model/name_list_of.h"

class QComboBox;
class QListWidget;
class TClassGroupTD;
class TClassTD;
class TGroupTD;

// Groups taken out of the list stay alive (class groups may still name them) until the list goes.
class TGroupTDList : public TNameListOf<TGroupTD> {
public:
  TGroupTDList() : TNameListOf<TGroupTD>(true) {}
  ~TGroupTDList() override;

  void CreateList();
  // The derived lists of every group that needs them, in one walk of the class groups.
  void UpdateGroupLists();
  void UpdateList();
  TGroupTD* AddGroup(TClassGroupTD* AClassGroup);
  void DeleteGroup(TClassGroupTD* AClassGroup);
  void CodeUpdate();
  TGroupTD* ObjectFromCode(const QString& ACode) const;
  void SetIncludedFromListBox(const QListWidget* lb, int ANameFormat);
  void FillComboboxWithMultiClassGroups(QComboBox* cb) const;
  void FillListBoxes(QListWidget* lbSrc, QListWidget* lbDst, int ANameFormat) const;
  void SortGroupListOnMRCGRollClassClassGroupBlockNo();
  void SortList();
  void SortByClassGroup();
  void SortByClassGroupBlockNo();
  void SortByRollClass();
  void SortClassGroups();
  void SortTeachers();
  void SortRooms();
  void SortFaculties();
  void SortRollClasses();
  void SortListPeriodsAllocated();
  void SortListPeriodsUnavailable();
  bool GetResetTeacherLoadsFinal();
  int OrphanCount() const { return int(fOrphans.size()); }

  bool fResetTeacherLoadsFinal = false;

protected:
  void Notify(TBaseName* Item, TListNotification Action) override;

private:
  QList<TGroupTD*> fOrphans;  // taken out, not yet destroyed
};

class TClassListTD : public QList<TClassTD*> {
public:
  void CreateList();  // when empty: every class of the current module's class groups
  void SortOnClassCode();
  void SortOnRollClassOrderAndClassCode();
  void SortOnRollClassOrderNoBlockNoAndClassCode();
  void SortOnRollClassOrderNoBlockNoAndRowNo();
  void SortOnRollClassOrderAndRowNo();
  void SortOnRollClassOrderNoRowNoAndBlockNo();
  void SortOnRollClassOrderNoRowNoAndClassCode();
};

extern TGroupTDList* GroupSOList;
extern TGroupTDList* GroupTDList;
extern TGroupTDList* GroupDOList;
extern TGroupTDList* GroupQVList;
extern TClassListTD* ClassListTD;
extern TClassListTD* ClassListDO;

TGroupTDList* GroupList();
TClassListTD* ClassList();  // built when empty; none outside TD and DOM
