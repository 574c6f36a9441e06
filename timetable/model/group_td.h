#pragma once
// Groups: the unit placed into periods, either one class group or all class groups of one multi-roll-
// class group. A group holds its allocations (manual or automatic), blocking allocations and
// unavailable periods, what is still to be allocated (periods and double, triple and quadruple runs),
// lists derived from its class groups and a status set for every period.
#include <QList>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/base_name.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/pointer_numbers.h"

class TClassGroupTD;
class TClassNameTD;
class TClassTD;
class TFacultyTD;
class TGroupTDList;
class TMRCGTD;
class TPeriodTD;
class TRollClassTD;
class TRoomTD;
class TTeacherTD;

// The lists of one record each that a rebuild of many groups' derived lists hands out: groups that list
// just that record share one (a change to a group's list copies it first).
class TGroupSingleLists {
public:
  // An empty list made the shared list of the record alone.
  template <class T>
  void Share(QList<T*>& list, T* item) {
    TSingles<T>& singles = Of(item);
    if constexpr (std::is_same_v<T, TRollClassTD>) {
      // The groups of a roll class come one after another.
      if (item != singles.last) singles.lists.assign(1, QList<T*>{item});
    } else if (item != singles.last) {  // records mostly come in runs
      bool added = false;
      singles.lastNumber = size_t(singles.numbers.Insert(item, nullptr, &added));
      if (added) singles.lists.push_back(QList<T*>{item});
    }
    singles.last = item;
    list = singles.lists[singles.lastNumber];
  }

private:
  template <class T>
  struct TSingles {
    TPointerNumbers<T*> numbers;
    std::vector<QList<T*>> lists;  // by number; of roll classes, the last one's alone
    T* last = nullptr;
    size_t lastNumber = 0;  // the number of last
  };
  TSingles<TTeacherTD>& Of(TTeacherTD*) { return fTeachers; }
  TSingles<TRoomTD>& Of(TRoomTD*) { return fRooms; }
  TSingles<TClassNameTD>& Of(TClassNameTD*) { return fClassNames; }
  TSingles<TFacultyTD>& Of(TFacultyTD*) { return fFaculties; }
  TSingles<TRollClassTD>& Of(TRollClassTD*) { return fRollClasses; }

  TSingles<TTeacherTD> fTeachers;
  TSingles<TRoomTD> fRooms;
  TSingles<TClassNameTD> fClassNames;
  TSingles<TFacultyTD> fFaculties;
  TSingles<TRollClassTD> fRollClasses;
};

// While one lives, the groups' allocation changes stamp the file's latest allocation once, when the
// outermost ends, as the last of them would.
class TAllocationsStampOnce {
public:
  TAllocationsStampOnce();
  ~TAllocationsStampOnce();
  TAllocationsStampOnce(const TAllocationsStampOnce&) = delete;
  TAllocationsStampOnce& operator=(const TAllocationsStampOnce&) = delete;
};

class TGroupTD : public TBaseName {
public:
  explicit TGroupTD(TClassGroupTD* AClassGroup);

  void AddClassGroup(TClassGroupTD* AClassGroup);
  TClassGroupTD* ClassGroup();  // the first class group
  int Periods();
  const QList<TClassTD*>& GetListClasses();
  const QList<TClassGroupTD*>& GetListClassGroups();
  const QList<TTeacherTD*>& GetListTeachers();
  const QList<TRoomTD*>& GetListRooms();
  const QList<TClassNameTD*>& GetListClassNames();
  const QList<TFacultyTD*>& GetListFaculties();
  const QList<TRollClassTD*>& GetListRollClasses();
  void UpdateGroupLists();
  // The derived lists emptied, and one class group's share added to them (its list order kept).
  void ClearGroupLists();
  void AddToGroupLists(TClassGroupTD* AClassGroup, TGroupSingleLists* singles = nullptr);
  bool GetUpdateListsAlert() const { return fUpdateListsAlert; }
  void SetUpdateListsAlert(bool value) { fUpdateListsAlert = value; }
  TMRCGTD* GetMRCG() const { return fMRCG; }
  void SetMRCG(TMRCGTD* value);
  // The class groups as listed now, without a rebuild: for reconciling the group list.
  QList<TClassGroupTD*>& RawListClassGroups() { return _ListClassGroups; }

  int GetPeriodsRemaining();
  int GetDoublesRemaining();
  int GetTriplesRemaining();
  int GetQuadruplesRemaining();
  int GetColumnsRemaining();
  void SetPeriodsRemaining(int value) { fPeriodsRemaining = value; }
  void SetDoublesRemaining(int value) { fDoublesRemaining = value; }
  void SetTriplesRemaining(int value) { fTriplesRemaining = value; }
  void SetQuadruplesRemaining(int value) { fQuadruplesRemaining = value; }
  void SetColumnsRemaining(int value) { fColumnsRemaining = value; }
  void CalculatePeriodsRemainingToBeAllocated();

  bool IfAllocated() const { return !_ListPeriodsAllocated.IsEmpty(); }
  bool IfPeriodAllocated(const TPeriodTD* APeriod) const;  // by TPeriodTD::EqualTo
  bool IfBlockPeriodAllocated(const TPeriodTD* APeriod) const;
  bool IfPeriodAllocatedAutomatically(const TPeriodTD* APeriod, bool AAuto) const;
  void ListPeriodsAllocatedAdd(TPeriodTD* APeriod, bool AManual, const QString& AGuid);
  // For a read: an add without the list's notice (true when the allocation is added). With ADistinct, where
  // APeriod and the periods the group is allocated are of one list of which no two are equal
  // (TPeriodTDList::NoTwoEqual), a period is allocated where it is itself. The notices of the adds, each group
  // with its number of them, are then given at once.
  bool ListPeriodsAllocatedAddUnnoticed(TPeriodTD* APeriod, bool AManual, const QString& AGuid, bool ADistinct);
  static void NoticePeriodsAllocatedAdded(const std::vector<std::pair<TGroupTD*, int>>& AAdds);
  void ListBlockPeriodsAllocatedAdd(TPeriodTD* APeriod, bool AManual, const QString& AGuid);
  void AllocatePeriod(TPeriodTD* APeriod, bool AManual);
  void DeletePeriodAllocation(TPeriodAllocatedTD* APeriodAlloc);
  void DeletePeriodObjAllocated(const TPeriodTD* APeriod);
  void DeleteBlockPeriodAllocation(TPeriodAllocatedTD* APeriodAlloc);
  void DeleteBlockPeriodObjAllocated(const TPeriodTD* APeriod);
  void SwapPeriodsAllocated(TPeriodAllocatedTD* APeriodAllocated, TPeriodTD* APeriod);
  void DeletePeriodEdits(const TPeriodTD* APeriod);
  void SwapPeriodEdits(TPeriodTD* APeriod1, TPeriodTD* APeriod2);
  void UpdateAllocationListsFromGroup(TGroupTD* AGroup);
  void UpdateAllocationListsFromLists(const TPeriodAllocatedTDList* AListPeriodsAllocated,
                                      const TPeriodAllocatedTDList* AListBlockPeriodsAllocated,
                                      const TPeriodUnavailableTDList* AListPeriodsUnavailable);
  void ListPeriodsUnavailableAdd(TPeriodTD* APeriod, const QString& AReason);
  TPeriodUnavailableTD* PeriodUnavailableObjFromPeriod(const TPeriodTD* APeriod) const;
  int PeriodAllocatedAverageSpread() const;
  int NoClassesinFaculty(const TFacultyTD* AFaculty);
  bool IfClashFromFaculty(const TFacultyTD* AFaculty, const TPeriodTD* APeriod);
  bool IfSiteMoveRequired(const TPeriodTD* APeriod);

  // Period statuses: built on first use and kept until allocations or unavailability change.
  void PeriodStatusSetUpAllPeriods();
  void PeriodStatusAddStatus(int APeriodNo, TStatus AStatus);
  QString PeriodStatusCode(const TPeriodTD* APeriod, bool Pre) const;
  void ResetPeriodStatuses() { _ListPeriodsStatus.reset(); }
  TPeriodStatusTDList* ListPeriodsStatus() const { return _ListPeriodsStatus.get(); }

  QString CodeAndMRCGName() const;
  QString RollClassCodeAndBlock();
  QString RollClassCodeAndBlockAndMRCGorClass();

  TMRCGTD* fMRCG = nullptr;
  int fPeriodsRemaining = 0;
  int fDoublesRemaining = 0;
  int fTriplesRemaining = 0;
  int fQuadruplesRemaining = 0;
  bool fUpdateListsAlert = true;
  QList<TClassGroupTD*> _ListClassGroups;
  QList<TClassTD*> _ListClasses;
  QList<TClassNameTD*> _ListClassNames;
  QList<TRollClassTD*> _ListRollClasses;
  QList<TTeacherTD*> _ListTeachers;
  QList<TRoomTD*> _ListRooms;
  QList<TFacultyTD*> _ListFaculties;
  TPeriodUnavailableTDList _ListPeriodsUnavailable;
  TPeriodAllocatedTDList _ListPeriodsAllocated;
  int fColumnsRemaining = 0;
  TOptionalList<TPeriodAllocatedTDList> _ListBlockPeriodsAllocated;  // timetable module only

private:
  void ListPeriodsAllocatedChanged();
  void ListPeriodsUnavailableChanged();
  void AllocationsChanged();  // the stamp and the request for final loads
  TClassGroupTD* FirstClassGroup();
  bool NewPeriodAllocated(const TPeriodTD* APeriod, bool ADistinct) const;

  std::unique_ptr<TPeriodStatusTDList> _ListPeriodsStatus;
  int fStatusGeneration = -1;
  const TGroupTDList* fRebuildingIn = nullptr;  // the list rebuilding its derived lists now
  bool fTimetableNotices = false;  // made in the timetable module: its allocations' notices set its marks

  friend class TGroupTDList;
};

TGroupTD* GroupTDObj(int AOrderNo);  // in GroupTDList
