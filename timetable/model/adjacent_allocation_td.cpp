/*
 * Builds and checks the adjacent-allocation rules. Data arrives row by row: each row names a rule
 * by number, adds a group to it and sets one of its sequence lengths or counts. The check then
 * weighs the periods those sequences need against the periods the groups supply, and looks at
 * duplicates and possible conflicts only once that holds. In the TD module a change to a rule's
 * group list marks the global rule list as changed.
 */
#include "timetable/model/adjacent_allocation_td.h"

#include "core/messages.h"
#include "core/the_number.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/sort_td.h"
#include "timetable/model/teacher_td.h"

TAdjacentAllocationTDList* AdjacentAllocationTDList = nullptr;

TAdjacentAllocationTD::TAdjacentAllocationTD(const QString& AName, const QString& ACode, const QString& AGuid,
                                             int ADoubles, int ATriples, int AQuads, int ATwoPeriods,
                                             int AThreePeriods, int AFourPeriods, int AMoreFourPeriods, int AOrderNo,
                                             bool ACanExceed)
    : TBaseName(AName, ACode, AGuid,
                AOrderNo == 0 ? (AdjacentAllocationTDList ? AdjacentAllocationTDList->Count() : 0) + 1 : AOrderNo),
      fCanExceed(ACanExceed),
      fDoubles(ADoubles),
      fTriples(ATriples),
      fQuads(AQuads),
      fTwoPeriods(ATwoPeriods),
      fThreePeriods(AThreePeriods),
      fFourPeriods(AFourPeriods),
      fMoreFourPeriods(AMoreFourPeriods > 4 ? AMoreFourPeriods : 0) {
  // The callback looks the global list up when it runs, not now, so rules can be built while the
  // list is still null.
  if (ProjectModule() == TD)
    _ListGroups.OnChange = [](TGroupTD*, TListNotification) {
      if (AdjacentAllocationTDList) AdjacentAllocationTDList->SetChanged(true);
    };
}

void TAdjacentAllocationTD::SetMoreFourPeriods(int value) {
  // This test comes first so that writing 0 over 0 leaves "none" in place. Over a stored 6, a 0 is
  // raised to 5 like other small values.
  if (value == fMoreFourPeriods) return;
  fMoreFourPeriods = value < 5 ? 5 : value;
}

int TAdjacentAllocationTD::AdjacentPeriods() const {
  // The first six fields count sequences, while fMoreFourPeriods is itself a length and is added
  // as it stands. Two doubles, one triple and a value of 6 there give 4 + 3 + 6 = 13. The sum is
  // taken in 64 bits so that large counts can't overflow before LoadFromSum gets it.
  return LoadFromSum(2 * qint64(fDoubles) + 3 * qint64(fTriples) + 4 * qint64(fQuads) + 2 * qint64(fTwoPeriods) +
                     3 * qint64(fThreePeriods) + 4 * qint64(fFourPeriods) + fMoreFourPeriods);
}

int TAdjacentAllocationTD::NoPeriodsFromGroupList() const {
  qint64 sum = 0;
  for (TGroupTD* group : _ListGroups) sum += group->Periods();
  return LoadFromSum(sum);
}

// Takes one row of data; a rule with several groups or sequence sizes needs several calls. ANumber
// is the rule's 1-based position, and a number outside the list is ignored. A group that isn't
// found, or is already listed, isn't added, but the row's size and total are still stored.
void TAdjacentAllocationTDList::AddAdjacentAllocation(int ANumber, const QString& ARollClassCode, const QString& ABlock,
                                                      int ASizeAllocated, int ATotalNo, bool ACanExceed) {
  if (ANumber < 1 || ANumber > Count()) return;
  TAdjacentAllocationTD* rule = Item(ANumber - 1);
  TGroupTD* group = GroupObjFromRollClassCodeAndBlock(ARollClassCode, ABlock);
  if (group && !rule->_ListGroups.Contains(group)) rule->_ListGroups.Add(group);
  // The sign tells the two kinds apart: -2 to -4 set doubles, triples and quads, while 2 to 4 set
  // the two, three and four period counts. A later row of the same size replaces the total rather
  // than adding to it.
  switch (ASizeAllocated) {
    case 2: rule->fTwoPeriods = ATotalNo; break;
    case 3: rule->fThreePeriods = ATotalNo; break;
    case 4: rule->fFourPeriods = ATotalNo; break;
    case -2: rule->fDoubles = ATotalNo; break;
    case -3: rule->fTriples = ATotalNo; break;
    case -4: rule->fQuads = ATotalNo; break;
    default:
      rule->SetMoreFourPeriods(ATotalNo);
      // Once a row has set the flag, later rows can't clear it.
      if (ASizeAllocated != 0 && ATotalNo != 0) rule->fCanExceed = rule->fCanExceed || ACanExceed;
  }
}

void TAdjacentAllocationTDList::SortGroupLists() {
  for (TAdjacentAllocationTD* rule : Records()) SortGroupListOnMRCGRollClassClassGroupBlockNo(rule->_ListGroups.Raw());
}

// Works in stages. The first rule short of periods ends the check at once with false; duplicate
// groups are then noted for all rules before false is returned; the remaining notes are warnings
// and leave the result true.
bool TAdjacentAllocationTDList::CheckAdjacentAllocations() const {
  if (IsEmpty()) return true;
  auto nameOf = [](const TAdjacentAllocationTD* rule) {
    return rule->GetName().isEmpty() ? QString::number(rule->GetOrderNo()) : rule->GetName();
  };
  for (const TAdjacentAllocationTD* rule : Records()) {
    const int needed = rule->AdjacentPeriods(), held = rule->NoPeriodsFromGroupList();
    if (held < needed) {
      slNotesAdd("Adjacent Allocation " + nameOf(rule) + " requires sequences totalling " + QString::number(needed) +
                 " periods, but has only " + QString::number(held) + " periods to be allocated. This must be changed.");
      return false;
    }
  }
  bool result = true;
  for (const TAdjacentAllocationTD* rule : Records()) {
    const QList<TGroupTD*>& groups = rule->_ListGroups.ItemList();
    // Compares pairs, so a group listed three times is noted three times.
    for (int i = 0; i < groups.size(); ++i)
      for (int j = i + 1; j < groups.size(); ++j)
        if (groups[i] == groups[j]) {
          slNotesAdd("Adjacent Allocation " + nameOf(rule) + " has groups entered more than once. This must be changed.");
          result = false;
        }
  }
  if (!result) return result;
  for (const TAdjacentAllocationTD* rule : Records()) {
    const QList<TGroupTD*>& groups = rule->_ListGroups.ItemList();
    for (int i = 0; i < groups.size(); ++i)
      for (int j = i + 1; j < groups.size(); ++j) {
        const TClassGroupTD* a = groups[i]->ClassGroup();
        const TClassGroupTD* b = groups[j]->ClassGroup();
        // Groups without a class group are left out, since roll class and colour are read from it.
        if (a && b && a->fRollClass == b->fRollClass && a->fColourNo == b->fColourNo)
          slNotesAdd("Adjacent Allocation " + nameOf(rule) +
                     " has groups with the same colour from the same Roll Class. This can produce a conflict of "
                     "spread requirements.");
      }
  }
  const int days = DayTDList ? DayTDList->Count() : 0;
  if (days > 0)
    for (const TAdjacentAllocationTD* rule : Records()) {
      qint64 count = 0;
      for (TGroupTD* group : rule->_ListGroups) {
        const TClassGroupTD* classGroup = group->ClassGroup();
        // The periods are shared over the days and rounded up: with 5 days, 6 periods give (6 - 1)
        // / 5 + 1 = 2, and 5 periods give 1.
        int a = ((classGroup ? classGroup->fPeriods : 0) - 1) / days + 1;
        if (a < 4 && rule->fQuads > 0)
          a = 4;
        else if (a < 3 && rule->fTriples > 0)
          a = 3;
        else if (a < 2 && rule->fDoubles > 0)
          a = 2;
        count += a;
      }
      const int k = rule->fQuads > 0 ? 4 : rule->fTriples > 0 ? 3 : rule->fDoubles > 0 ? 2 : 0;
      if (count < k)
        slNotesAdd("Adjacent Allocation " + nameOf(rule) + "  requires a " + QString::number(k) +
                   " period sequence, but has a maximum only " + QString::number(count) +
                   " periods that can be allocated on any one day.");
    }
  return result;
}

bool TAdjacentAllocationTDList::IfClassGroupInAdjacentAllocation(const QList<TClassGroupTD*>& AList) const {
  if (IsEmpty()) return false;
  for (const TClassGroupTD* classGroup : AList) {
    // Rules list groups, not class groups, so each class group is first turned into its group; one
    // without a group can't match.
    const TGroupTD* group = GroupObjFromClassGroup(classGroup);
    for (const TAdjacentAllocationTD* rule : Records())
      if (group && rule->_ListGroups.Contains(group)) return true;
  }
  return false;
}

TAdjacentAllocationTD* AdjacentAllocationTDObj(int n) {
  return AdjacentAllocationTDList ? AdjacentAllocationTDList->ItemFromNumber(n) : nullptr;
}

TAdjacentAllocationTD* TheAdjacentAllocationTDObj() {
  return static_cast<TAdjacentAllocationTD*>(TheNumberList ? TheNumberList->GetTheObject(lnAdjacentAllocationTD) : nullptr);
}
