/*
 * Keeps bands, the sets within them and the class groups that mark where each set ends. For a roll
 * class, a set runs from just after the previous set's class group up to its own, so the order of
 * the sets decides which classes each one gets. A set works its classes out on demand and caches
 * them; in the TD module a change to its class groups drops the cache and marks the bands as
 * changed. The band list turns sets into text and back, and moves students' classes out of a band
 * before deleting it.
 */
#include "timetable/model/band_td.h"

#include <QComboBox>

#include "core/messages.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/sort_td.h"
#include "timetable/model/student_td.h"

TBandTDList* BandTDList = nullptr;
TBandTDList* BandDOList = nullptr;
TBandTDList* BandQVList = nullptr;
// The text of the set BandSetFromStr last found; a failed search leaves it as it was.
QString BandSetStr;

namespace {

void MarkBandsChanged() {
  if (BandTDList) BandTDList->SetChanged(true);
}

// The null test and the count of exactly one let callers take the class with First().
bool IsSingle(const TClassGroupTD* classGroup) {
  return classGroup && !classGroup->fMRCG && classGroup->_ListClasses.Count() == 1;
}

// The first match wins, so the order of the list matters if a roll class is listed twice. A null
// set gives null.
TClassGroupTD* FirstOfRollClass(const TBandSetTD* set, const TRollClassTD* rollClass) {
  if (set)
    for (TClassGroupTD* classGroup : set->_ListClassGroups)
      if (classGroup->fRollClass == rollClass) return classGroup;
  return nullptr;
}

// The block a set boundary stands for: a class group in an MRCG counts as its nearest single block.
int BoundaryBlock(TClassGroupTD* classGroup, bool before) {
  if (!classGroup) return 0;
  if (!classGroup->fMRCG) return classGroup->fBlockNo;
  TClassGroupTD* single =
      before ? PreviousSingleClassGroupInRollClass(classGroup, 0) : NextSingleClassGroupInRollClass(classGroup, 0);
  // With no single class group on that side, the class group's own block number is used.
  return single ? single->fBlockNo : classGroup->fBlockNo;
}

TClassGroupTD* BlockOne(const TRollClassTD* rollClass) {
  if (ClassGroupTDList)
    for (TClassGroupTD* classGroup : ClassGroupTDList->Records())
      if (classGroup->fRollClass == rollClass && classGroup->fBlockNo == 1) return classGroup;
  return nullptr;
}

}  // namespace

// ---- band sets ---------------------------------------------------------------------------------------

TBandSetTD::TBandSetTD(TBandTD* ABand, int ASetNo)
    : fBand(ABand), fSetNo(ASetNo), fOrderNo(ABand ? ABand->_ListBandSets.Count() + 1 : 1) {
  // The order number is the band's count plus one, so a set must be built before it is added to
  // its band, as AddBandSet does: with two sets present the new one becomes 3. The callback drops
  // the cached classes, and the next GetListClasses builds them again.
  if (ProjectModule() == TD)
    _ListClassGroups.OnChange = [this](TClassGroupTD*, TListNotification) {
      MarkBandsChanged();
      _ListClasses.reset();
    };
}

void TBandSetTD::SetSetNo(int value) {
  if (value == fSetNo) return;
  fSetNo = value;
  if (ProjectModule() == TD) MarkBandsChanged();
}

void TBandSetTD::SortList() { SortClassGroupListOnRollClass(_ListClassGroups.Raw()); }

// Gives the classes of the single class groups between two blocks, both included. If set 1 ends at
// block 3 and set 2 at block 6, set 1 gives blocks 1 to 3 and set 2 gives 4 to 6. If set 1 ends at
// an MRCG whose nearest singles are blocks 2 and 4, set 1 stops at 2 and set 2 starts at 4.
QList<TClassTD*> TBandSetTD::ListClassesInRollClass(const TRollClassTD* ARollClass) const {
  QList<TClassTD*> result;
  TClassGroupTD* last = FirstOfRollClass(this, ARollClass);
  if (!last || !fBand) return result;
  const int lastBlock = BoundaryBlock(last, true);
  int firstBlock = 0;
  if (fOrderNo == 1) {
    // Block 1 of the roll class, found by roll class and block rather than by position in the list.
    TClassGroupTD* one = BlockOne(ARollClass);
    firstBlock = one ? BoundaryBlock(one, false) : 1;
  } else if (fBand->_ListBandSets.Count() >= fOrderNo) {
    // Order numbers start at 1 and list positions at 0, so the set before is at fOrderNo - 2. If
    // it has no class group of this roll class, firstBlock stays 0 and the range opens at the
    // lowest block.
    if (TClassGroupTD* previous = FirstOfRollClass(fBand->_ListBandSets.Items(fOrderNo - 2), ARollClass))
      firstBlock = previous->fMRCG ? BoundaryBlock(previous, false) : previous->fBlockNo + 1;
  }
  if (!ClassGroupTDList) return result;
  // Roll classes are matched by code here, not by address as in FirstOfRollClass.
  const QString code = TBaseName::CodeOf(ARollClass);
  for (TClassGroupTD* classGroup : ClassGroupTDList->Records())
    if (IsSingle(classGroup) && TBaseName::CodeOf(classGroup->fRollClass) == code &&
        classGroup->fBlockNo >= firstBlock && classGroup->fBlockNo <= lastBlock)
      result.append(classGroup->_ListClasses.First());
  return result;
}

// The reference leads into the set's cache, so don't keep it across a change to _ListClassGroups,
// which frees that list in the TD module.
const QList<TClassTD*>& TBandSetTD::GetListClasses() {
  if (!_ListClasses) {
    _ListClasses = std::make_unique<QList<TClassTD*>>();
    QList<const TRollClassTD*> done;  // a roll class listed twice gives its classes once
    for (const TClassGroupTD* classGroup : _ListClassGroups) {
      if (done.contains(classGroup->fRollClass)) continue;
      done.append(classGroup->fRollClass);
      *_ListClasses += ListClassesInRollClass(classGroup->fRollClass);
    }
  }
  return *_ListClasses;
}

// Looks only at the listed class groups that are single: a roll class present just through an
// MRCG, or through a class group with several classes, gives false.
bool TBandSetTD::IfRollClassInBandset(const TRollClassTD* ARollClass) const {
  for (const TClassGroupTD* classGroup : _ListClassGroups)
    if (IsSingle(classGroup) && classGroup->fRollClass == ARollClass) return true;
  return false;
}

// Unlike IfRollClassInBandset, this goes through the classes the set covers, ignores case, and may
// fill the set's cache, which is why ASet isn't const.
bool TBandSetTD::IfRollClassCodeInBandset(TBandSetTD* ASet, const QString& value) {
  if (!ASet) return false;
  for (const TClassTD* c : ASet->GetListClasses())
    if (c->fClassGroup && TBaseName::CodeOf(c->fClassGroup->fRollClass).compare(value, Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

// ---- bands -------------------------------------------------------------------------------------------

TBandTD::TBandTD(const QString& AName, const QString& AGuid, int AOrderNo) : TBaseName(AName, AName, AGuid, AOrderNo) {
  if (ProjectModule() == TD) _ListBandSets.OnChange = [](TBandSetTD*, TListNotification) { MarkBandsChanged(); };
}

TBandSetTD* TBandTD::BandSetFromBandSetNo(int ASetNo) const {
  for (TBandSetTD* set : _ListBandSets)
    if (set->fSetNo == ASetNo) return set;
  return nullptr;
}

// Finds only classes whose own class group is listed in a set. With block 3 listed as a set's end,
// a class in block 2 isn't found, though the set covers it. If several sets list the class group,
// the last one is returned.
TBandSetTD* TBandTD::BandSetFromClass(const TClassTD* AClass) const {
  TBandSetTD* found = nullptr;
  if (AClass)
    for (TBandSetTD* set : _ListBandSets)
      if (set->_ListClassGroups.Contains(AClass->fClassGroup)) found = set;
  return found;
}

// Uses plain block numbers and keeps MRCGs, unlike ListClassesInRollClass. With 3 for the previous
// set and 6 for this one, blocks 4, 5 and 6 are returned. Without a class group of its own the
// upper limit is 0, so no block from 1 up qualifies.
QList<TClassGroupTD*> TBandTD::ListClassGroupsFromBandSetAndRollClass(const TBandSetTD* ABandSet,
                                                                     const TRollClassTD* ARollClass) const {
  QList<TClassGroupTD*> result;
  if (!ABandSet || !ClassGroupTDList) return result;
  int lower = 0;
  if (ABandSet->fOrderNo > 1) {
    const TClassGroupTD* previous = FirstOfRollClass(_ListBandSets.Items(ABandSet->fOrderNo - 2), ARollClass);
    lower = previous ? previous->fBlockNo : 0;
  }
  const TClassGroupTD* own = FirstOfRollClass(ABandSet, ARollClass);
  const int upper = own ? own->fBlockNo : 0;
  for (TClassGroupTD* classGroup : ClassGroupTDList->Records())
    if (classGroup->fRollClass == ARollClass && classGroup->fBlockNo > lower && classGroup->fBlockNo <= upper)
      result.append(classGroup);
  return result;
}

// ---- the band list -----------------------------------------------------------------------------------

void TBandTDList::FillComboboxWithBandSets(QComboBox* cb) const {
  if (!cb) return;
  cb->clear();
  if (const TBandTDList* bands = BandList())
    for (const TBandTD* band : bands->Records())
      for (const TBandSetTD* set : band->_ListBandSets) cb->addItem(GetBandSetStr(band, set));
}

void TBandTDList::SortBandSetListClassGroups() const {
  if (const TBandTDList* bands = BandList())
    for (const TBandTD* band : bands->Records())
      for (TBandSetTD* set : band->_ListBandSets) set->SortList();
}

TBandSetTD* TBandTDList::BandSetFromStr(const QString& value) const {
  if (const TBandTDList* bands = BandList())
    for (const TBandTD* band : bands->Records())
      for (TBandSetTD* set : band->_ListBandSets) {
        const QString text = GetBandSetStr(band, set);
        // Only the end has to match, so the value may carry other text in front.
        if (value.endsWith(text)) {
          BandSetStr = text;
          return set;
        }
      }
  return nullptr;
}

TBandTD* TBandTDList::BandFromStr(const QString& value) const {
  if (const TBandTDList* bands = BandList())
    for (TBandTD* band : bands->Records())
      for (const TBandSetTD* set : band->_ListBandSets)
        if (value.endsWith(GetBandSetStr(band, set))) return band;
  return nullptr;
}

void TBandTDList::AddBandSet(int ABandNo, int ASetNo, const QString& ARollClassCode, const QString& ABlock,
                             const QString& /*AGuid*/) {
  if (ABandNo < 1 || ABandNo > Count()) return;
  AddBandSet(ABandNo, ASetNo, ClassGroupObjFromRollClassCodeAndBlock(ARollClassCode, ABlock));
}

// Sets are found by fSetNo but ordered by arrival: if the first class group added to an empty band
// has set number 5, that set still gets order number 1. Later class groups with number 5 join it.
void TBandTDList::AddBandSet(int ABandNo, int ASetNo, TClassGroupTD* AClassGroup) {
  if (ABandNo < 1 || ABandNo > Count() || !AClassGroup) return;
  TBandTD* band = Item(ABandNo - 1);
  TBandSetTD* set = band->BandSetFromBandSetNo(ASetNo);
  if (!set) {
    set = new TBandSetTD(band, ASetNo);
    band->_ListBandSets.Add(set);
  }
  set->_ListClassGroups.Add(AClassGroup);
}

// Classes the students hold through the band's sets leave _ListClassesB and are added again under
// "C". This must come before the band is freed, because the loop reads its sets. The remaining
// bands are renumbered last.
void TBandTDList::DeleteBand(TBandTD* ABand) {
  if (!ABand || !BandTDList) return;
  if (StudentTDList)
    for (TStudentTD* student : StudentTDList->Records()) {
      if (student->_ListClassesB.IsEmpty()) continue;
      for (TBandSetTD* set : ABand->_ListBandSets)
        for (TClassTD* c : student->ListClassesInBandSet(set)) {
          student->_ListClassesB.RemoveAll(c);
          student->AddClass(c, QStringLiteral("C"));
        }
    }
  BandTDList->DeleteAndFree(ABand);
  BandTDList->OrderNoUpdate();
}

// Returns the first band with a matching set, even if a later band holds the roll class too.
TBandTD* TBandTDList::BandFromRollClass(const TRollClassTD* ARollClass) const {
  const TBandTDList* bands = BandList();
  if (!ARollClass || !bands) return nullptr;
  for (TBandTD* band : bands->Records())
    for (const TBandSetTD* set : band->_ListBandSets)
      if (FirstOfRollClass(set, ARollClass)) return band;
  return nullptr;
}

void TBandTDList::AdjustForCopiedClassGroup(TClassGroupTD* AClassGroupOld, TClassGroupTD* AClassGroupNew) {
  if (IsEmpty() || !AClassGroupOld) return;
  const TBandTD* band = BandFromRollClass(AClassGroupOld->fRollClass);
  if (!band) return;
  for (TBandSetTD* set : band->_ListBandSets) {
    const int index = set->_ListClassGroups.IndexOf(AClassGroupOld);
    if (index < 0) continue;
    // The new class group takes the old one's position, because FirstOfRollClass picks by list
    // order. Only the first set holding the old one is changed.
    set->_ListClassGroups.Delete(index);
    set->_ListClassGroups.Insert(index, AClassGroupNew);
    ShowInfo("Group record has been changed to " + TBaseName::CodeOf(AClassGroupNew) + " in " +
             GetBandSetStr(band, set) + ".");
    return;
  }
}

// The result can be null, so callers test it before use.
TBandTDList* BandList() { return ModuleCopy<TBandTDList>(nullptr, BandTDList, BandDOList, BandQVList); }

TBandTD* BandTDObj(int n) { return BandTDList ? BandTDList->ItemFromNumber(n) : nullptr; }

// Shows the set's order number, not its fSetNo, and 0 for a null set. BandSetFromStr and
// BandFromStr build this same text to find a set again, so it must differ from set to set.
QString GetBandSetStr(const TBandTD* ABand, const TBandSetTD* ABandSet) {
  return "Band " + QString::number(TBaseName::OrderNoOf(ABand)) + ", Set " +
         QString::number(ABandSet ? ABandSet->fOrderNo : 0);
}
