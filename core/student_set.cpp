/*
 * Keeps the named groups of students in one owning list per module and set type, and finds the
 * list that fits the current project. CreateStudentSetLists must run for a module before its lists
 * can be reached through ModuleSetList or SetList; FreeStudentSetLists destroys them again. Within
 * a list, names are looked up without regard to ASCII case, and a set added for a missing name is
 * moved to its place in name order. Callers get plain pointers to sets the list still owns, valid
 * only until the set is deleted or the list cleared.
 */
#include "core/student_set.h"

#include <QCollator>
#include <algorithm>

#include "core/str_helpers.h"
#include "core/text_utils.h"
#include "core/project.h"

TStudentSetList* StudentSORollClassSetList = nullptr;
TStudentSetList* StudentSOYearLevelSetList = nullptr;
TStudentSetList* StudentSOHouseSetList = nullptr;
TStudentSetList* StudentSOHomeGroupSetList = nullptr;
TStudentSetList* StudentSOWebChoiceSetList = nullptr;
TStudentSetList* StudentSOSpareField1List = nullptr;
TStudentSetList* StudentSOSpareField2List = nullptr;
TStudentSetList* StudentSOSpareField3List = nullptr;
TStudentSetList* StudentTDRollClassSetList = nullptr;
TStudentSetList* StudentTDYearLevelSetList = nullptr;
TStudentSetList* StudentTDHouseSetList = nullptr;
TStudentSetList* StudentTDHomeGroupSetList = nullptr;
TStudentSetList* StudentTDWebChoicesSetList = nullptr;
TStudentSetList* StudentTDSpareField1List = nullptr;
TStudentSetList* StudentTDSpareField2List = nullptr;
TStudentSetList* StudentTDSpareField3List = nullptr;
// This group and the next have no web-choices variable; ModuleLists marks that with a null entry.
TStudentSetList* StudentDORollClassSetList = nullptr;
TStudentSetList* StudentDOYearLevelSetList = nullptr;
TStudentSetList* StudentDOHouseSetList = nullptr;
TStudentSetList* StudentDOHomeGroupSetList = nullptr;
TStudentSetList* StudentDOSpareField1List = nullptr;
TStudentSetList* StudentDOSpareField2List = nullptr;
TStudentSetList* StudentDOSpareField3List = nullptr;
TStudentSetList* StudentQVRollClassSetList = nullptr;
TStudentSetList* StudentQVYearLevelSetList = nullptr;
TStudentSetList* StudentQVHouseSetList = nullptr;
TStudentSetList* StudentQVHomeGroupSetList = nullptr;
TStudentSetList* StudentQVSpareField1List = nullptr;
TStudentSetList* StudentQVSpareField2List = nullptr;
TStudentSetList* StudentQVSpareField3List = nullptr;

// ---- sets ------------------------------------------------------------------------------------------

TStudentSet::TStudentSet(const QString& aName) : fName(aName.left(80)) {}

// Only the name changes: the list holding the set is neither sorted again nor checked for another
// set of that name.
void TStudentSet::SetName(const QString& Value) { fName = Value.left(80); }

TStudentSetList::~TStudentSetList() { Clear(); }

// An index out of range is ignored, which DeleteSet relies on when IndexFromName finds nothing and
// returns -1. Pointers to the set kept elsewhere, as in a student, must not be used afterwards.
void TStudentSetList::Delete(int AIndex) {
  if (AIndex < 0 || AIndex >= Count()) return;
  delete fItems.takeAt(AIndex);
}

void TStudentSetList::Clear() {
  // The list is emptied before the sets are destroyed, so fItems never holds pointers to destroyed
  // sets.
  const QList<TStudentSet*> sets = fItems;
  fItems.clear();
  qDeleteAll(sets);
}

int TStudentSetList::IndexFromName(const QString& aName) const {
  if (aName.isEmpty()) return -1;
  for (int i = 0; i < Count(); ++i)
    if (Str::SameTextAscii(fItems.at(i)->fName, aName)) return i;
  return -1;
}

TStudentSet* TStudentSetList::ObjFromName(const QString& aName) const { return Items(IndexFromName(aName)); }

// The name is trimmed before the search, and a blank one gives null even when adding is asked for.
// A set already there keeps its spelling: "7a" finds "7A" and adds nothing.
TStudentSet* TStudentSetList::FindSet(const QString& aName, bool aAddIfAbsent) {
  const QString name = strTrim(aName);
  if (name.isEmpty()) return nullptr;
  if (TStudentSet* found = ObjFromName(name)) return found;
  if (!aAddIfAbsent) return nullptr;
  auto* added = new TStudentSet(name);
  fItems.append(added);
  SortAdded();
  return added;
}

TStudentSet* TStudentSetList::AddSet(const QString& aName) { return aName.isEmpty() ? nullptr : FindSet(aName, true); }

namespace {

// Printable ASCII without a blank at either end: a name (not empty) the trim leaves as it is.
bool TrimmedAscii(QLatin1StringView name) {
  // front and back need a name that is not empty; AddSetLatin1 returns earlier for an empty one.
  if (name.front() == ' ' || name.back() == ' ') return false;
  for (const char c : name)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

// ASCII capitals lie 32 below their small letters, so 'A' (65) becomes 'a' (97); other units come
// back unchanged.
char16_t FoldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

// Str::SameTextAscii of a set's name and an ASCII name.
bool SameNameAscii(const QString& setName, QLatin1StringView name) {
  if (setName.size() != name.size()) return false;
  const char16_t* a = reinterpret_cast<const char16_t*>(setName.constData());
  // From the end: names of one length mostly differ in their last characters ("7A", "7B").
  for (qsizetype i = name.size() - 1; i >= 0; --i) {
    const char16_t x = a[i], y = char16_t(uchar(name.data()[i]));
    if (x != y && FoldAscii(x) != FoldAscii(y)) return false;
  }
  return true;
}

}  // namespace

// A trimmed ASCII name is compared in place, so a QString is built only when a set has to be
// added. A name with an accent or an outer blank goes through AddSet instead, which trims it.
TStudentSet* TStudentSetList::AddSetLatin1(QLatin1StringView aName) {
  if (aName.isEmpty()) return nullptr;
  if (!TrimmedAscii(aName)) return AddSet(QString(aName));
  for (TStudentSet* set : fItems)
    if (SameNameAscii(set->fName, aName)) return set;
  auto* added = new TStudentSet(QString(aName));
  fItems.append(added);
  SortAdded();
  return added;
}

void TStudentSetList::DeleteSet(const QString& aName) { Delete(IndexFromName(aName)); }

// Compares exactly, case included, and renames every set that matches. The list may be out of
// order afterwards until SortList runs or the next set is added.
void TStudentSetList::EditName(const QString& AOldName, const QString& aNewName) {
  if (AOldName == aNewName) return;
  for (TStudentSet* set : fItems)
    if (set->GetName() == AOldName) set->SetName(aNewName);
}

// Differs from EditName in matching through Str::SameStrLocale and in ignoring an empty old name.
void TStudentSetList::CaseSensitiveChangetoSetName(const QString& OldName, const QString& NewName) {
  if (OldName.isEmpty()) return;
  for (TStudentSet* set : fItems)
    if (Str::SameStrLocale(set->GetName(), OldName)) set->SetName(NewName);
}

namespace {
// Plain comparison of UTF-16 units: "10" comes before "7", and "B" before "a".
bool NameBefore(const TStudentSet* a, const TStudentSet* b) { return a->fName < b->fName; }
}  // namespace

void TStudentSetList::SortList() { std::stable_sort(fItems.begin(), fItems.end(), NameBefore); }

// Expects the new set as the last item, so the list must not be empty.
void TStudentSetList::SortAdded() {
  // The others in order: the new set goes after those of its name, where the sort puts it.
  const auto last = fItems.end() - 1;
  // The binary search below needs the earlier sets in order. A rename can have broken that, and
  // then the whole list is sorted instead.
  if (!std::is_sorted(fItems.begin(), last, NameBefore)) return SortList();
  // With 7A and 7C in place and 7B appended, upper_bound finds 7C and the rotation moves 7B in
  // front of it: 7A, 7B, 7C.
  std::rotate(std::upper_bound(fItems.begin(), last, *last, NameBefore), last, fItems.end());
}

// The names get an order of their own, by locale and caseless, so a position in sl is not an index
// into the set list.
void TStudentSetList::slSetNames(QStringList& sl) const {
  sl.clear();
  for (const TStudentSet* set : fItems) sl.append(set->GetName());
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(sl.begin(), sl.end(), [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
}

// Adds to what sl already holds and skips names found there, so calls on several lists can gather
// one list.
void TStudentSetList::FillSLWithNames(QStringList& sl) const {
  for (const TStudentSet* set : fItems)
    if (Str::ControlIndexOf(sl, set->GetName()) < 0) sl.append(set->GetName());
}

// An empty slSrc includes every set, whatever slDst holds. Otherwise a set is included only if
// slDst names it, and the others are switched off.
void TStudentSetList::SetIncludedFromSL(const QStringList& slSrc, const QStringList& slDst) {
  for (TStudentSet* set : fItems)
    set->fIncluded = slSrc.isEmpty() || Str::ControlIndexOf(slDst, set->GetName()) >= 0;
}

// ---- the lists of each module ----------------------------------------------------------------------

namespace {

// The list variables of a module by set type (index 1 to 8); null where the module keeps none.
using TSetListTable = TStudentSetList** [9];

// Hands out the addresses of the global variables, not the lists, so that the create and free
// functions can assign through them. The set type is the index, so the entries must follow the
// order of TSetType, with entry 0 for stNil.
TStudentSetList** const* ModuleLists(TModule AModule) {
  static TSetListTable options = {nullptr, &StudentSORollClassSetList, &StudentSOYearLevelSetList,
                                  &StudentSOHouseSetList, &StudentSOHomeGroupSetList, &StudentSOWebChoiceSetList,
                                  &StudentSOSpareField1List, &StudentSOSpareField2List, &StudentSOSpareField3List};
  static TSetListTable timetable = {nullptr, &StudentTDRollClassSetList, &StudentTDYearLevelSetList,
                                    &StudentTDHouseSetList, &StudentTDHomeGroupSetList, &StudentTDWebChoicesSetList,
                                    &StudentTDSpareField1List, &StudentTDSpareField2List, &StudentTDSpareField3List};
  static TSetListTable daily = {nullptr, &StudentDORollClassSetList, &StudentDOYearLevelSetList,
                                &StudentDOHouseSetList, &StudentDOHomeGroupSetList, nullptr,
                                &StudentDOSpareField1List, &StudentDOSpareField2List, &StudentDOSpareField3List};
  static TSetListTable viewer = {nullptr, &StudentQVRollClassSetList, &StudentQVYearLevelSetList,
                                 &StudentQVHouseSetList, &StudentQVHomeGroupSetList, nullptr,
                                 &StudentQVSpareField1List, &StudentQVSpareField2List, &StudentQVSpareField3List};
  switch (AModule) {
    case SO: return options;
    case TD: return timetable;
    case DOM: return daily;
    case QV: return viewer;
    case HP: break;
  }
  return nullptr;
}

}  // namespace

// Only variables that are still null get a list, so a second call keeps the existing lists and
// their sets.
void CreateStudentSetLists(TModule AModule) {
  if (TStudentSetList** const* lists = ModuleLists(AModule))
    for (int type = stRollClass; type <= stSpareField3; ++type)
      if (lists[type] && !*lists[type]) *lists[type] = new TStudentSetList;
}

void FreeStudentSetLists(TModule AModule) {
  if (TStudentSetList** const* lists = ModuleLists(AModule))
    for (int type = stRollClass; type <= stSpareField3; ++type)
      if (lists[type]) {
        // Setting the variable to null after the delete lets CreateStudentSetLists build the list
        // anew and makes lookups report none.
        delete *lists[type];
        *lists[type] = nullptr;
      }
}

TStudentSetList* ModuleSetList(TModule AModule, TSetType ASetType) {
  TStudentSetList** const* lists = ASetType == stNil ? nullptr : ModuleLists(AModule);
  return lists && lists[ASetType] ? *lists[ASetType] : nullptr;
}

TStudentSetList* SetList(TSetType ASetType) {
  const TModule module = ProjectModule();
  // ModuleSetList would return the TD web-choices list. Holding it back here means
  // TStudentTT::SetsOf gives a TD student no web-choices set.
  if (module == TD && ASetType == stWebChoices) return nullptr;
  return ModuleSetList(module, ASetType);
}

// SetTypeFromString matches against these texts, so changing a label also changes what it
// recognises.
QString SetLabel(TSetType ASetType) {
  switch (ASetType) {
    case stRollClass: return QStringLiteral("Roll Class");
    case stYearLevel: return QStringLiteral("Year Level");
    case stHouse: return QStringLiteral("House");
    case stHomeGroup: return QStringLiteral("Home Group");
    case stWebChoices: return QStringLiteral("Web Choices");
    case stSpareField1: return QStringLiteral("Spare Field 1");
    case stSpareField2: return QStringLiteral("Spare Field 2");
    case stSpareField3: return QStringLiteral("Spare Field 3");
    case stNil: break;
  }
  return QString();
}

TSetType SetTypeFromNumber(int ANumber) {
  return ANumber >= stRollClass && ANumber <= stSpareField3 ? TSetType(ANumber) : stNil;
}

// Accepts the beginning of a label and returns the first type that fits, in enum order: "Ho" gives
// stHouse although "Home Group" begins the same way, and "Spare" gives stSpareField1. A text
// longer than a label cannot match it.
TSetType SetTypeFromString(const QString& st) {
  for (int type = stRollClass; type <= stSpareField3; ++type) {
    const QString label = SetLabel(TSetType(type));
    if (st.size() <= label.size() && Str::SameTextLocale(label.left(st.size()), st)) return TSetType(type);
  }
  return stNil;
}
