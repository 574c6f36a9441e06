/*
 * Answers questions about a timetable by scanning the current module's lists of class groups,
 * groups, bands, roll classes and RURs, and hands back pointers to the records in them, not
 * copies. Look-ups by roll-class and class-name code go instead through a dictionary kept per
 * module, which is built on first use and then served unchanged until it is discarded. Such
 * answers are views into the dictionary that carry a generation counter, so code that changes
 * classes or their codes has to discard the dictionary, and holders of views have to fetch them
 * again afterwards. The remaining look-ups share a few small templates that walk the records in
 * list order and take the test as a lambda, so where several records fit, the first in list order
 * wins.
 */
#include "timetable/model/methods_lookups_td.h"

#include <QSet>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/the_number.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// One dictionary per module, owned here. Null means not built yet or discarded, and the next
// look-up in that module builds it again.
TClassListDictionary* RollClassAndClassNameCodeSODictionary = nullptr;
TClassListDictionary* RollClassAndClassNameCodeTDDictionary = nullptr;
TClassListDictionary* RollClassAndClassNameCodeDODictionary = nullptr;
TClassListDictionary* RollClassAndClassNameCodeQVDictionary = nullptr;

// Counts the discards of each module's cache, so that views taken from it can tell they are stale.
quint64 CacheGenerationSO = 0;
quint64 CacheGenerationTD = 0;
quint64 CacheGenerationDO = 0;
quint64 CacheGenerationQV = 0;

// Finds the counter by the address of the cache variable, not by the dictionary it points to, so
// it works whether or not a dictionary exists. Any other address, null included, gives null.
quint64* GenerationOf(TClassListDictionary** cache) {
  if (cache == &RollClassAndClassNameCodeSODictionary) return &CacheGenerationSO;
  if (cache == &RollClassAndClassNameCodeTDDictionary) return &CacheGenerationTD;
  if (cache == &RollClassAndClassNameCodeDODictionary) return &CacheGenerationDO;
  if (cache == &RollClassAndClassNameCodeQVDictionary) return &CacheGenerationQV;
  return nullptr;
}

// The counter moves only when a dictionary is really deleted, since without one there are no views
// to make stale. It lives outside the dictionary, so a view can still compare generations after
// the delete.
void Discard(TClassListDictionary** cache) {
  if (!cache) return;
  if (*cache)
    if (quint64* generation = GenerationOf(cache)) ++*generation;
  delete *cache;
  *cache = nullptr;
}

// Answers the address of the module's pointer, not the pointer itself, so that callers can fill
// it, reset it or find its counter. Callers also allow for a null answer.
TClassListDictionary** ModuleDictionary() {
  return ModuleCopy<TClassListDictionary*>(&RollClassAndClassNameCodeSODictionary,
                                           &RollClassAndClassNameCodeTDDictionary,
                                           &RollClassAndClassNameCodeDODictionary,
                                           &RollClassAndClassNameCodeQVDictionary);
}

// The cache's key of a roll-class and a class-name code, written into one text of its length.
QString KeyOf(const QString& rollClassCode, const QString& classNameCode) {
  // The text starts uninitialized, so the two copies and the space between them must fill it
  // exactly. "7A" and "MAT" need 2 + 1 + 3 = 6 characters and give "7A MAT".
  QString key(rollClassCode.size() + 1 + classNameCode.size(), Qt::Uninitialized);
  QChar* out = std::copy(rollClassCode.cbegin(), rollClassCode.cend(), key.data());
  *out++ = u' ';
  std::copy(classNameCode.cbegin(), classNameCode.cend(), out);
  return key;
}

// Must build the same text as the two-code form above, because the dictionary is filled with this
// one and often searched with the other.
QString KeyOf(const TClassTD* c) {
  const TClassGroupTD* classGroup = c->fClassGroup;
  return KeyOf(TBaseName::CodeOf(classGroup ? classGroup->fRollClass : nullptr), TBaseName::CodeOf(c->fClassName));
}

}  // namespace

// Class groups joined in an MRCG are all answered with the group of the MRCG's first class group,
// whatever their own fGroup says. An MRCG without class groups gives null.
TGroupTD* GroupObjFromClassGroup(const TClassGroupTD* aClassGroup) {
  if (!aClassGroup) return nullptr;
  if (aClassGroup->fMRCG) {
    const TClassGroupTD* first = aClassGroup->fMRCG->_ListClassGroups.First();
    return first ? first->fGroup : nullptr;
  }
  return aClassGroup->fGroup;
}

// Goes the other way from GroupObjFromClassGroup: it searches the groups for one pointing to this
// MRCG and does not look at the MRCG's class groups.
TGroupTD* GroupObjFromMRCG(const TMRCGTD* aMRCG) {
  const TGroupTDList* groups = GroupList();
  if (!aMRCG || !groups) return nullptr;
  for (TGroupTD* group : groups->Records())
    if (group->fMRCG == aMRCG) return group;
  return nullptr;
}

// Both texts must match exactly, case included. An empty code or block is refused at once, so it
// cannot match a class group whose own code or block is empty.
TClassGroupTD* ClassGroupObjFromRollClassCodeAndBlock(const QString& ARCCode, const QString& ABlck) {
  const TClassGroupTDList* classGroups = ClassGroupList();
  if (ARCCode.isEmpty() || ABlck.isEmpty() || !classGroups) return nullptr;
  for (TClassGroupTD* classGroup : classGroups->Records())
    if (TBaseName::CodeOf(classGroup->fRollClass) == ARCCode && classGroup->Block() == ABlck) return classGroup;
  return nullptr;
}

// The text must equal the class group's own RollClassCodeAndBlock() exactly; nothing is trimmed or
// parsed here.
TClassGroupTD* ClassGroupObjFromRollClassCodeAndBlockStr(const QString& ARollClassCodeAndBlock) {
  const TClassGroupTDList* classGroups = ClassGroupList();
  if (ARollClassCodeAndBlock.isEmpty() || !classGroups) return nullptr;
  for (TClassGroupTD* classGroup : classGroups->Records())
    if (classGroup->RollClassCodeAndBlock() == ARollClassCodeAndBlock) return classGroup;
  return nullptr;
}

// Counts entries of the first list, so repeats count again and the order of the arguments matters:
// [A, A, B] against [A] gives 2, while [A] against [A, A, B] gives 1.
int NoSameTeachersInTwoLists(const QList<TTeacherTD*>& AList1, const QList<TTeacherTD*>& AList2) {
  int count = 0;
  for (const TTeacherTD* teacher : AList1)
    if (AList2.contains(teacher)) ++count;
  return count;
}

// Groups the classes by key, so classes sharing a roll-class code and a class-name code end up in
// one list, in the order of the class groups. A dictionary that exists is returned as it is, even
// if classes have changed since. The caller must not delete it.
TClassListDictionary* RollClassAndClassNameCodeDictionary() {
  TClassListDictionary** cache = ModuleDictionary();
  if (!cache) return nullptr;
  if (*cache) return *cache;
  *cache = new TClassListDictionary;
  // Without a class group list the dictionary stays empty but is still kept, so classes that
  // appear later are found only after a discard.
  if (const TClassGroupTDList* classGroups = ClassGroupList())
    for (const TClassGroupTD* classGroup : classGroups->Records())
      for (TClassTD* c : classGroup->_ListClasses) (**cache)[KeyOf(c)].append(c);
  // Gives back the spare room left by the appends. It has to happen here, before any view holds
  // the address of one of these lists.
  for (auto& list : **cache) list.squeeze();
  return *cache;
}

// Affects only the module that is current at the time of the call; use
// FreeRollClassAndClassNameCodeDictionary to name another one.
void DiscardRollClassAndClassNameCodeDictionary() { Discard(ModuleDictionary()); }

void FreeRollClassAndClassNameCodeDictionary(TModule AModule) {
  // Picks the cache by the module given, whichever module is current. A module without a cache
  // gives null, which Discard ignores.
  TClassListDictionary** cache = AModule == SO    ? &RollClassAndClassNameCodeSODictionary
                                 : AModule == TD  ? &RollClassAndClassNameCodeTDDictionary
                                 : AModule == DOM ? &RollClassAndClassNameCodeDODictionary
                                 : AModule == QV  ? &RollClassAndClassNameCodeQVDictionary
                                                  : nullptr;
  Discard(cache);
}

// A roll class belongs to a band through its class groups: one of them in any band set of the band
// is enough. The first such band is answered.
TBandTD* BandObjFromRollClass(const TRollClassTD* ARollClass) {
  if (!ARollClass || !BandTDList) return nullptr;
  for (TBandTD* band : BandTDList->Records())
    for (const TBandSetTD* set : band->_ListBandSets)
      for (const TClassGroupTD* classGroup : set->_ListClassGroups)
        if (classGroup->fRollClass == ARollClass) return band;
  return nullptr;
}

// ---- views of the cache --------------------------------------------------------------------------------

TCachedClassList::TCachedClassList(const QList<TClassTD*>* AList, const quint64* AGeneration)
    : fList(AList), fGeneration(AGeneration), fSeen(AGeneration ? *AGeneration : 0) {}

// The reference points into the dictionary, so it must not be kept across a discard. Builds
// without NDEBUG stop the program when a stale view is read; with NDEBUG the check is gone and
// keeping the rule is up to the caller.
const QList<TClassTD*>& TCachedClassList::List() const {
#ifndef NDEBUG
  if (fList && !Valid()) {
    std::fputs("A class list of the roll-class and class-name cache was used after the cache was discarded\n", stderr);
    std::abort();
  }
#endif
  // Static because the function returns a reference, which must outlive the call also when the
  // view has no list.
  static const QList<TClassTD*> empty;
  return fList ? *fList : empty;
}

TCachedClassList ClassListFromRollClassCodeAndClassNameCodeValue(const QString& value) {
  // The address of the cache variable is needed later to find the counter, as the dictionary
  // pointer alone does not tell which module it belongs to.
  TClassListDictionary** slot = ModuleDictionary();
  TClassListDictionary* cache = RollClassAndClassNameCodeDictionary();
  if (!cache) return {};
  // constFind adds no entry for an unknown key. An insertion could move the stored lists while
  // views point to them.
  const auto found = cache->constFind(value);
  // The view takes the address of the list inside the dictionary, not of a copy. An unknown key
  // gives a view without list or counter, which reads as an empty list.
  return found == cache->cend() ? TCachedClassList() : TCachedClassList(&found.value(), GenerationOf(slot));
}

TCachedClassList ClassListFromRollClassCodeAndClassNameCode(const QString& ARollClassCode, const QString& AClassCode) {
  // Goes through KeyOf so that the separator is the same as when the dictionary was filled. The
  // match is exact, case included.
  return ClassListFromRollClassCodeAndClassNameCodeValue(KeyOf(ARollClassCode, AClassCode));
}

TCachedClassList ClassListFromRollClassAndClassNameCode(const TRollClassTD* ARollClass, const QString& AClassNameCode) {
  return ClassListFromRollClassCodeAndClassNameCode(TBaseName::CodeOf(ARollClass), AClassNameCode);
}

TCachedClassList ClassListFromClassObjARollClassAndClassNameCodes(const TClassTD* AClass) {
  // The key comes from the codes the class has now, while the dictionary holds those from when it
  // was built. After a change of code the two agree again only once the dictionary has been
  // discarded.
  return AClass ? ClassListFromRollClassCodeAndClassNameCodeValue(KeyOf(AClass)) : TCachedClassList();
}

TCachedClassList ClassListFromClassObjRollClassClassNmCode(const TClassTD* AClass) {
  return ClassListFromClassObjARollClassAndClassNameCodes(AClass);
}

TCachedClassList ClassListFromRollClassAndClassNameListFormat(const TRollClassTD* ARollClass,
                                                              const QString& AClassNameValue, int AFormat) {
  // Turns the displayed name into a class-name record first, since the dictionary knows only
  // codes.
  const TClassNameTDList* names = ClassNameList();
  const TBaseName* name = names ? names->ObjectFromNameFormat(AClassNameValue, AFormat) : nullptr;
  return ClassListFromRollClassAndClassNameCode(ARollClass, TBaseName::CodeOf(name));
}

// ---- overlaps ------------------------------------------------------------------------------------------

namespace {

// Compares pointers, so two records with equal contents are not the same. A null entry in both
// lists counts as shared.
template <class T>
bool AnyShared(const QList<T*>& AList1, const QList<T*>& AList2) {
  for (const T* item : AList1)
    if (AList2.contains(item)) return true;
  return false;
}

// Keeps the order and the repeats of the first list: [A, B, A] with [A] gives [A, A].
template <class T>
QList<T*> Shared(const QList<T*>& AList1, const QList<T*>& AList2) {
  QList<T*> result;
  for (T* item : AList1)
    if (AList2.contains(item)) result.append(item);
  return result;
}

// The walk of all classes of the current module.
template <class TMatch>
TClassTD* FirstClass(TMatch match) {
  if (const TClassGroupTDList* classGroups = ClassGroupList())
    for (const TClassGroupTD* classGroup : classGroups->Records())
      for (TClassTD* c : classGroup->_ListClasses)
        if (match(c)) return c;
  return nullptr;
}

// Classes come out class group by class group, and within each in its own order. Callers that need
// a stable order rely on this.
template <class TMatch>
QList<TClassTD*> AllClasses(TMatch match) {
  QList<TClassTD*> result;
  if (const TClassGroupTDList* classGroups = ClassGroupList())
    for (const TClassGroupTD* classGroup : classGroups->Records())
      for (TClassTD* c : classGroup->_ListClasses)
        if (match(c)) result.append(c);
  result.squeeze();
  return result;
}

// A class without a class group has no roll class. Callers that compare the answer with a given
// roll class must rule out null first, or the two nulls would match.
const TRollClassTD* RollClassOf(const TClassTD* c) { return c->fClassGroup ? c->fClassGroup->fRollClass : nullptr; }

// Tests the roll classes one at a time in list order and stops at the first match.
// RollClassObjFromClassRow depends on this, as its test keeps a running total.
template <class TMatch>
TRollClassTD* FirstRollClass(TMatch match) {
  if (const TRollClassTDList* rollClasses = RollClassList())
    for (TRollClassTD* rollClass : rollClasses->Records())
      if (match(rollClass)) return rollClass;
  return nullptr;
}

template <class TMatch>
TRURTD* FirstRUR(TMatch match) {
  if (RURTDList)
    for (TRURTD* rur : RURTDList->Records())
      if (match(rur)) return rur;
  return nullptr;
}

// Null class groups are skipped, so callers may pass one unchecked. Each matching class adds its
// name, so a name held by two classes appears twice.
template <class TMatch>
QString ClassNamesOf(const QList<TClassGroupTD*>& classGroups, TMatch match) {
  QStringList names;
  for (const TClassGroupTD* classGroup : classGroups)
    if (classGroup)
      for (const TClassTD* c : classGroup->_ListClasses)
        if (match(c)) names.append(TClassNameTD::NameListFormatOf(c->fClassName));
  return names.join(", ");
}

}  // namespace

bool IfSamePeriodYardDutySessionsInTwoLists(const QList<TPeriodYardDutySessionTD*>& AList1,
                                            const QList<TPeriodYardDutySessionTD*>& AList2) {
  return AnyShared(AList1, AList2);
}
bool IfSameClassNameInTwoLists(const QList<TClassNameTD*>& AList1, const QList<TClassNameTD*>& AList2) {
  return AnyShared(AList1, AList2);
}
bool IfSameTeacherInTwoLists(const QList<TTeacherTD*>& AList1, const QList<TTeacherTD*>& AList2) {
  return AnyShared(AList1, AList2);
}
bool IfSameClassInTwoLists(const QList<TClassTD*>& AList1, const QList<TClassTD*>& AList2) {
  return AnyShared(AList1, AList2);
}
QList<TTeacherTD*> SameTeachersInTwoLists(const QList<TTeacherTD*>& AList1, const QList<TTeacherTD*>& AList2) {
  return Shared(AList1, AList2);
}
QList<TRoomTD*> SameRoomsInTwoLists(const QList<TRoomTD*>& AList1, const QList<TRoomTD*>& AList2) {
  return Shared(AList1, AList2);
}
TRoomTD* SameRoomInTwoLists(const QList<TRoomTD*>& AList1, const QList<TRoomTD*>& AList2) {
  // The order of the first list decides which shared room is answered.
  for (TRoomTD* room : AList1)
    if (AList2.contains(room)) return room;
  return nullptr;
}

// ---- one class -----------------------------------------------------------------------------------------

TClassTD* ClassObjFromRollClassAndClassCode(const TRollClassTD* ARollClass, const QString& AClassCode) {
  return FirstClass([&](const TClassTD* c) {
    // The test for a null roll class keeps classes without one from matching a null argument.
    return ARollClass && RollClassOf(c) == ARollClass && TBaseName::CodeOf(c->fClassName) == AClassCode;
  });
}

TClassTD* ClassObjFromRollClassCodeAndClassCode(const QString& ARollClassCode, const QString& AClassCode) {
  return FirstClass([&](const TClassTD* c) {
    // Case is ignored for the roll class but not for the class code: "7a" finds roll class "7A",
    // but "mat" does not find "MAT".
    return TBaseName::CodeOf(RollClassOf(c)).compare(ARollClassCode, Qt::CaseInsensitive) == 0 &&
           TBaseName::CodeOf(c->fClassName) == AClassCode;
  });
}

TClassTD* ClassObjFromClassNmCode(const QString& AClassNmCode) {
  // Several classes may carry the same code; ListClassesFromClassCode is declared for all of them,
  // while this stops at the first.
  return FirstClass([&](const TClassTD* c) { return TBaseName::CodeOf(c->fClassName) == AClassNmCode; });
}

TClassTD* ClassObjFromGuid(const QString& AGuid) {
  return FirstClass([&](const TClassTD* c) { return c->GetGuid() == AGuid; });
}

// Refuses an empty text before the search, so that it cannot match a class whose guid is empty.
TClassTD* ClassObjFromClassGuid(const QString& value) { return value.isEmpty() ? nullptr : ClassObjFromGuid(value); }

TClassTD* ClassObjFromGroupAndTeacher(const TGroupTD* AGroup, const TTeacherTD* ATeacher) {
  return FirstClass([&](const TClassTD* c) {
    // Null arguments match nothing, so a missing teacher does not find a class without one. The
    // group is the class group's own fGroup, not the one GroupObjFromClassGroup would answer for
    // an MRCG.
    return AGroup && ATeacher && c->fClassGroup->fGroup == AGroup && c->fTeacher == ATeacher;
  });
}

TClassTD* ClassObjFromGroupAndRoom(const TGroupTD* AGroup, const TRoomTD* ARoom) {
  return FirstClass(
      [&](const TClassTD* c) { return AGroup && ARoom && c->fClassGroup->fGroup == AGroup && c->fRoom == ARoom; });
}

TClassTD* ClassObjFromRollClassCodeClassNameCodeAndFaculty(const QString& ARollClassCode, const QString& AClassNmCode,
                                                          const TFacultyTD* AFaculty) {
  if (ARollClassCode.isEmpty() || AClassNmCode.isEmpty() || !AFaculty) return nullptr;
  return FirstClass([&](const TClassTD* c) {
    return TBaseName::CodeOf(RollClassOf(c)) == ARollClassCode && TBaseName::CodeOf(c->fClassName) == AClassNmCode &&
           c->fFaculty == AFaculty;
  });
}

// Searches by the number stored in the class, which is independent of its place in the list;
// ClassObjFromOrderNo goes by the place.
TClassTD* ClassObjFromClassNo(int AClssNo) {
  if (const TClassListTD* classes = ClassList())
    for (TClassTD* c : *classes)
      if (c->fClassNo == AClssNo) return c;
  return nullptr;
}

TClassTD* ClassObjFromOrderNo(int AOrderNo) {
  const TClassListTD* classes = ClassList();
  // Positions count from 0: with 40 classes, 0 to 39 are valid and 40 gives null.
  return classes && AOrderNo >= 0 && AOrderNo < classes->size() ? classes->at(AOrderNo) : nullptr;
}

TClassTD* ClassObjFromBlockNoAndClassRow(int ABlockNo, int AClassRow) {
  if (ClassListTD)
    for (TClassTD* c : QList<TClassTD*>(*ClassListTD))
      if (c->fClassGroup && c->fClassGroup->fBlockNo == ABlockNo && c->GetClassRow() == AClassRow) return c;
  return nullptr;
}

TClassTD* ClassObjFromClassNameList(const QString& value) {
  int format = 0;
  // Modules other than the three below have no current class here and compare names in format 0.
  TClassTD* current = nullptr;
  switch (ProjectModule()) {
    case TD: format = GetNameFormat(lfClassNameTD), current = TheClassTDObj; break;
    case DOM: format = GetNameFormat(lfClassNameDO), current = TheClassDOObj; break;
    case QV: format = GetNameFormat(lfClassNameQV), current = TheClassQVObj; break;
    default: break;
  }
  // Several classes can show the same name, so the current class is preferred when it fits;
  // otherwise the first match in the walk would replace it.
  if (current && TBaseName::NameFormatOf(current->fClassName, format) == value) return current;
  return FirstClass([&](const TClassTD* c) { return TBaseName::NameFormatOf(c->fClassName, format) == value; });
}

TClassTD* ClassObjFromClassGroupRowID(const QString& value) {
  if (value.isEmpty()) return nullptr;
  // Tried before any parsing, so the current class is found whenever the text is its own row id as
  // it stands.
  if (TheClassTDObj && TheClassTDObj->GroupRowID() == value) return TheClassTDObj;
  QString text = value;
  const int comma = int(text.indexOf(','));
  if (comma >= 0) {
    const int paren = int(text.indexOf('('));
    // Drops the part beyond the comma that is not the row id. A comma before the bracket means the
    // id follows it: "MAT, 7A A (2)" leaves "7A A (2)". A comma after the bracket means the id
    // comes first: "7A A (2), MAT" leaves the same.
    text = paren < 0 || comma < paren ? text.mid(comma + 1).trimmed() : text.left(int(text.lastIndexOf(','))).trimmed();
  }
  const int open = int(text.indexOf('('));
  if (open < 0) return nullptr;
  const int close = int(text.lastIndexOf(')'));
  bool ok = false;
  // Reads the number between the brackets: "7A A (2)" has them at 5 and 7 and gives row 2.
  // Brackets that are missing, reversed or hold no number leave ok false.
  const int row = close > open ? text.mid(open + 1, close - open - 1).trimmed().toInt(&ok) : 0;
  // Rows count from 1, so 0 and below are refused; they would give a negative index further down.
  if (!ok || row <= 0) return nullptr;
  // Repeated because the text may have been cut since the first test and can now equal the current
  // class's id.
  if (TheClassTDObj && TheClassTDObj->GroupRowID() == text) return TheClassTDObj;
  // For "7A A (2)" the key is "7A A". Row 2 is then item 1 of the class group with that
  // RollClassCodeAndBlock(), provided it has at least two classes.
  const QString key = text.left(int(text.lastIndexOf('('))).trimmed();
  if (const TClassGroupTDList* classGroups = ClassGroupList())
    for (const TClassGroupTD* classGroup : classGroups->Records())
      if (classGroup->RollClassCodeAndBlock() == key && classGroup->_ListClasses.Count() >= row)
        return classGroup->_ListClasses.Items(row - 1);
  return nullptr;
}

// ---- lists of classes ----------------------------------------------------------------------------------

QList<TClassTD*> ClassListFromTeacher(const TTeacherTD* ATeacher) {
  // A null teacher gives an empty list, not the classes that have no teacher.
  return AllClasses([&](const TClassTD* c) { return ATeacher && c->fTeacher == ATeacher; });
}

QList<TClassTD*> ClassListFromRollClass(const TRollClassTD* ARollClass) {
  return AllClasses([&](const TClassTD* c) { return ARollClass && RollClassOf(c) == ARollClass; });
}

QList<TClassTD*> ClassListFromGroupAndClassCode(TGroupTD* AGroup, const QString& AClassCode) {
  QList<TClassTD*> result;
  const TGroupTDList* groups = GroupList();
  // The group is looked up in the module's list by its pointer before anything is read from it, so
  // a group that is not in the list gives an empty answer.
  if (!AGroup || !groups || groups->IndexOf(AGroup) < 0) return result;
  for (const TClassGroupTD* classGroup : AGroup->GetListClassGroups())
    for (TClassTD* c : classGroup->_ListClasses)
      if (TBaseName::CodeOf(c->fClassName) == AClassCode) result.append(c);
  return result;
}

QList<TClassTD*> ClassListFromClassObj(const TClassTD* AClass) {
  if (!AClass || !AClass->fClassGroup) return {};
  // In an MRCG the classes of the whole group are answered, otherwise only those of the class's
  // own class group. An MRCG member without a group also falls back to the latter.
  if (AClass->fClassGroup->fMRCG && AClass->fClassGroup->fGroup) return AClass->fClassGroup->fGroup->GetListClasses();
  return AClass->fClassGroup->_ListClasses.ItemList();
}

// The entries of AList must not be null. A class group listed twice contributes its classes twice.
QList<TClassTD*> ClassListFromTeacherAndClassGroupList(const TTeacherTD* ATeacher, const QList<TClassGroupTD*>& AList) {
  QList<TClassTD*> result;
  if (!ATeacher) return result;
  for (const TClassGroupTD* classGroup : AList)
    for (TClassTD* c : classGroup->_ListClasses)
      if (c->fTeacher == ATeacher) result.append(c);
  return result;
}

QList<TClassTD*> ClassListFromRoomAndClassGroupList(const TRoomTD* ARoom, const QList<TClassGroupTD*>& AList) {
  QList<TClassTD*> result;
  if (!ARoom) return result;
  for (const TClassGroupTD* classGroup : AList)
    for (TClassTD* c : classGroup->_ListClasses)
      if (c->fRoom == ARoom) result.append(c);
  return result;
}

QList<TClassTD*> ClassListFromFacultyGroup(const TFacultyGroupTD* AFacultyGroup) {
  return AllClasses([&](const TClassTD* c) {
    // Goes by the faculty of the class itself, whereas ClassNameListFromFacultyGroup goes by the
    // faculty of the class name; the two can differ.
    return AFacultyGroup && c->fFaculty && AFacultyGroup->_ListFaculties.Contains(c->fFaculty);
  });
}

QList<TClassNameTD*> ClassNameListFromFacultyGroup(const TFacultyGroupTD* AFacultyGroup) {
  QList<TClassNameTD*> result;
  if (!AFacultyGroup) return result;
  // The set only serves to drop repeats; the list keeps the names in the order in which classes
  // first use them. Names without a class do not appear.
  QSet<const TClassNameTD*> seen;
  for (const TClassTD* c : AllClasses([](const TClassTD*) { return true; })) {
    TClassNameTD* name = c->fClassName;
    if (name && name->fFaculty && AFacultyGroup->_ListFaculties.Contains(name->fFaculty) && !seen.contains(name)) {
      seen.insert(name);
      result.append(name);
    }
  }
  return result;
}

QList<TTeacherTD*> TeacherListFromFacultyGroup(const TFacultyGroupTD* AFacultyGroup) {
  QList<TTeacherTD*> result;
  const TFacultyGroupTDList* groups = FacultyGroupList();
  // Only a faculty group still in the module's list is read; any other gives an empty answer.
  if (!AFacultyGroup || !groups || groups->IndexOf(AFacultyGroup) < 0) return result;
  for (const TFacultyTD* faculty : AFacultyGroup->_ListFaculties)
    for (TTeacherTD* teacher : faculty->_ListTeachers) AddDistinct(result, teacher);
  return result;
}

// Gives the classes of the group taught by the same teacher, with the one that does not have
// TeacherShare() set, the master, at the front. If A and C have it and B does not, the order A, B,
// C becomes B, A, C.
QList<TClassTD*> ClassListCompositeClasses(const TClassTD* AClass) {
  QList<TClassTD*> result;
  if (!AClass || !AClass->TeacherShareAll() || !AClass->fClassGroup || !AClass->fClassGroup->fGroup) return result;
  const QString guid = TBase::GuidOf(AClass->fTeacher);
  TClassTD* master = nullptr;
  for (TClassTD* c : AClass->fClassGroup->fGroup->GetListClasses()) {
    // The class asked about passes whatever its teacher; the others need a teacher with the same
    // guid.
    if (c != AClass && TBase::GuidOf(c->fTeacher) != guid) continue;
    if (c->TeacherShare())
      result.append(c);
    else
      master = c;
  }
  if (master) result.prepend(master);
  return result;
}

QList<TClassTD*> ClassListSharedRoomClasses(const TClassTD* AClass) {
  QList<TClassTD*> result;
  if (!AClass || !AClass->RoomShareAll() || !AClass->fClassGroup || !AClass->fClassGroup->fGroup) return result;
  // The class itself is included even without a room. The others need a room, so that two classes
  // without one do not count as sharing.
  for (TClassTD* c : AClass->fClassGroup->fGroup->GetListClasses())
    if (c == AClass || (c->fRoom && c->fRoom == AClass->fRoom)) result.append(c);
  return result;
}

QList<TClassTD*> ClassListSelfAndCompositeClasses(TClassTD* AClass) {
  // The class is the first entry on every path, so the list is not empty even when nothing is
  // shared. For a null argument that single entry is null.
  QList<TClassTD*> result{AClass};
  if (!AClass || !AClass->TeacherShareAll() || !AClass->fClassGroup || !AClass->fClassGroup->fGroup) return result;
  // Teachers are compared by pointer and the order of the group is kept; unlike
  // ClassListCompositeClasses, no master is moved to the front.
  for (TClassTD* c : AClass->fClassGroup->fGroup->GetListClasses())
    if (c != AClass && c->fTeacher && c->fTeacher == AClass->fTeacher) result.append(c);
  return result;
}

QList<TRURTD*> RURListFromTeacher(const TTeacherTD* ATeacher) {
  QList<TRURTD*> result;
  if (RURTDList)
    for (TRURTD* rur : RURTDList->Records())
      if (rur->TeacherType() && rur->_ListTeachers.Contains(ATeacher)) result.append(rur);
  return result;
}

QList<TRURTD*> RURListFromClassName(const TClassNameTD* AClassname) {
  QList<TRURTD*> result;
  if (RURTDList)
    for (TRURTD* rur : RURTDList->Records())
      if (!rur->TeacherType() && rur->_ListClassNames.Contains(AClassname)) result.append(rur);
  return result;
}

// ---- groups, class groups, bands, roll classes, RURs ---------------------------------------------------

TGroupTD* GroupObjFromRollClassCodeAndBlock(const QString& ARCCode, const QString& ABlck) {
  if (ARCCode.isEmpty() || ABlck.isEmpty()) return nullptr;
  const TClassGroupTD* classGroup = ClassGroupObjFromRollClassCodeAndBlock(ARCCode, ABlck);
  // Passes through GroupObjFromClassGroup, so a member of an MRCG gives the group of the MRCG's
  // first class group.
  return classGroup ? GroupObjFromClassGroup(classGroup) : nullptr;
}

TGroupTD* GroupObjFromRollClassAndBlockNo(const TRollClassTD* ARollClass, int ABlockNo) {
  if (!ARollClass || ARollClass->GetBlocks() < ABlockNo) return nullptr;
  // Block numbers below 1 are turned down by the inner look-up, whose null answer
  // GroupObjFromClassGroup accepts.
  return GroupObjFromClassGroup(ClassGroupObjFromRollClassAndBlockNo(ARollClass, ABlockNo));
}

TClassGroupTD* ClassGroupObjFromRollClassAndBlockNo(const TRollClassTD* ARollClass, int ABlockNo) {
  const TClassGroupTDList* classGroups = ClassGroupList();
  // Blocks count from 1 up to GetBlocks(): with 6 blocks, 0 and 7 both give null.
  if (!ARollClass || ABlockNo < 1 || ARollClass->GetBlocks() < ABlockNo || !classGroups) return nullptr;
  for (TClassGroupTD* classGroup : classGroups->Records())
    if (classGroup->fRollClass == ARollClass && classGroup->fBlockNo == ABlockNo) return classGroup;
  return nullptr;
}

TBandSetTD* BandSetObjFromClassGroup(const TClassGroupTD* AClassGroup) {
  if (!AClassGroup || !BandTDList) return nullptr;
  for (const TBandTD* band : BandTDList->Records())
    for (TBandSetTD* set : band->_ListBandSets)
      if (set->_ListClassGroups.Contains(AClassGroup)) return set;
  return nullptr;
}

// Treats the rows of all roll classes as one numbering from 1. With 10, 12 and 8 rows, row 11
// takes the total from 10 to 22 and gives the second roll class; row 31 gives null. A row of 0 or
// less gives the first roll class.
TRollClassTD* RollClassObjFromClassRow(int AClassRow) {
  qint64 total = 0;
  return FirstRollClass([&](const TRollClassTD* rollClass) {
    total += rollClass->GetClassRows();
    return total >= AClassRow;
  });
}

TRollClassTD* RollClassObjWithExcessPeriods(int ANoPeriods) {
  // Exactly ANoPeriods is still within the limit; only more counts as excess.
  return FirstRollClass([&](const TRollClassTD* rollClass) { return rollClass->GetPeriods() > ANoPeriods; });
}

TRollClassTD* RollClassObjWithExcessDoubles() {
  const TPeriodTDList* periods = PeriodList();
  // Without a period list the limit is 0, so the first roll class with any double is answered. The
  // triple and quadruple look-ups below work alike.
  const int limit = periods ? periods->DoublePeriods() : 0;
  return FirstRollClass([&](const TRollClassTD* rollClass) { return rollClass->GetDoubles() > limit; });
}

TRollClassTD* RollClassObjWithExcessTriples() {
  const TPeriodTDList* periods = PeriodList();
  const int limit = periods ? periods->TriplePeriods() : 0;
  return FirstRollClass([&](const TRollClassTD* rollClass) { return rollClass->GetTriples() > limit; });
}

TRollClassTD* RollClassObjWithExcessQuadruples() {
  const TPeriodTDList* periods = PeriodList();
  const int limit = periods ? periods->QuadruplePeriods() : 0;
  return FirstRollClass([&](const TRollClassTD* rollClass) { return rollClass->GetQuadruples() > limit; });
}

TRURTD* RURObjFromRoom(const TRoomTD* aRoom) {
  // Rooms are checked in every RUR, whether or not it is of the teacher type, unlike in the two
  // look-ups below.
  return FirstRUR([&](const TRURTD* rur) { return aRoom && rur->_ListRooms.Contains(aRoom); });
}

TRURTD* RURObjFromTeacher(const TTeacherTD* aTeacher) {
  return FirstRUR([&](const TRURTD* rur) { return aTeacher && rur->TeacherType() && rur->_ListTeachers.Contains(aTeacher); });
}

TRURTD* RURObjFromClassNm(const TClassNameTD* aClassNm) {
  return FirstRUR(
      [&](const TRURTD* rur) { return aClassNm && !rur->TeacherType() && rur->_ListClassNames.Contains(aClassNm); });
}

// ---- texts ---------------------------------------------------------------------------------------------

QString ClassNamesFromTeacherAndClassGroup(const TTeacherTD* ATeacher, const TClassGroupTD* AClassGroup) {
  // The const_cast only fits the pointer to the list's entry type; the class group is just read. A
  // null class group gives an empty text.
  return ClassNamesFromTeacherAndClassGroupList(ATeacher, {const_cast<TClassGroupTD*>(AClassGroup)});
}

QString ClassNamesFromTeacherAndClassGroupList(const TTeacherTD* ATeacher, const QList<TClassGroupTD*>& AList) {
  // Without this, a null teacher would collect the names of the classes that have no teacher.
  if (!ATeacher) return QString();
  return ClassNamesOf(AList, [&](const TClassTD* c) { return c->fTeacher == ATeacher; });
}

QString ClassNamesFromRoomAndClassGroup(const TRoomTD* ARoom, const TClassGroupTD* AClassGroup) {
  return ClassNamesFromRoomAndClassGroupList(ARoom, {const_cast<TClassGroupTD*>(AClassGroup)});
}

QString ClassNamesFromRoomAndClassGroupList(const TRoomTD* ARoom, const QList<TClassGroupTD*>& AList) {
  if (!ARoom) return QString();
  return ClassNamesOf(AList, [&](const TClassTD* c) { return c->fRoom == ARoom; });
}

QString ClassesStrFromClassList(const QList<TClassTD*>& AList) {
  QStringList names;
  // One name per class in the order given, repeats included. The entries must not be null.
  for (const TClassTD* c : AList) names.append(TClassNameTD::NameListFormatOf(c->fClassName));
  return names.join(", ");
}
