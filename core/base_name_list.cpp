/*
 * Keeps an ordered list of record pointers and answers questions about it by walking it from the
 * front, so the first match wins. The text look-ups meet in IndexWhere, which skips null entries,
 * and their results are turned into numbers or records by the thin functions around it. Adding and
 * removing entries goes through Notify, which marks the list as changed; reordering does not.
 * Order numbers and included flags live in the records, so a new position reaches the order number
 * only through the renumbering functions. TListCodeIndex takes a snapshot of the codes for
 * repeated look-ups.
 */
#include "core/base_name_list.h"

#include <QComboBox>
#include <QListWidget>
#include <QSet>
#include <algorithm>

#include "core/messages.h"
#include "core/str_helpers.h"
#include "core/text_utils.h"

using Str::SameExact;
using Str::SameStrLocale;
using Str::SameTextAscii;
using Str::SameTextLocale;

namespace {

QString Code(const TBaseName* item) { return TBaseName::CodeOf(item); }
QString Name(const TBaseName* item) { return TBaseName::NameOf(item); }
// Both parts are written even when they are equal, unlike in NameFormat(2): a record with name and
// code "Art" gives "Art / Art" here and "Art" there.
QString NameCode(const TBaseName* item) { return Name(item) + " / " + Code(item); }

QStringList ListBoxTexts(const QListWidget* lb) {
  QStringList texts;
  for (int i = 0; i < lb->count(); ++i) texts.append(lb->item(i)->text());
  return texts;
}

bool ListBoxHas(const QListWidget* lb, const QString& text) {
  for (int i = 0; i < lb->count(); ++i)
    if (SameTextLocale(lb->item(i)->text(), text)) return true;
  return false;
}

}  // namespace

TBaseNameList::TBaseNameList(bool ACodesCaseSensitive, bool ANameFormatCaseSensitive)
    : fCodesCaseSensitive(ACodesCaseSensitive), fNameFormatCaseSensitive(ANameFormatCaseSensitive) {}

TBaseName* TBaseNameList::Items(int AIndex) const {
  return AIndex >= 0 && AIndex < fItems.size() ? fItems.at(AIndex) : nullptr;
}

int TBaseNameList::Add(TBaseName* AItem) {
  fItems.append(AItem);
  // The notification comes after the list has changed, so an override already sees the new entry
  // and the new Count. The record's order number is not set here.
  Notify(AItem, TListNotification::Added);
  return Count() - 1;
}

void TBaseNameList::Insert(int AIndex, TBaseName* AItem) {
  // An index outside the list is moved to the nearest end: -1 inserts at the front, anything above
  // Count appends.
  fItems.insert(std::clamp(AIndex, 0, Count()), AItem);
  Notify(AItem, TListNotification::Added);
}

void TBaseNameList::Delete(int AIndex) {
  if (AIndex < 0 || AIndex >= Count()) return;
  TBaseName* item = fItems.takeAt(AIndex);
  Notify(item, TListNotification::Removed);
}

int TBaseNameList::Remove(TBaseName* AItem) {
  const int index = IndexOf(AItem);
  // For an absent record the index is -1, which Delete ignores, so no notification is sent.
  Delete(index);
  return index;
}

TBaseName* TBaseNameList::Extract(TBaseName* AItem) {
  const int index = IndexOf(AItem);
  if (index < 0) return nullptr;
  fItems.removeAt(index);
  // Extracted instead of Removed lets an override tell a record that is handed back to the caller
  // from one that is dropped.
  Notify(AItem, TListNotification::Extracted);
  return AItem;
}

// Each entry leaves through Delete and sends its own notification; an empty list sends none and
// keeps its changed flag as it was. Going from the end avoids shifting the rest.
void TBaseNameList::Clear() {
  while (!fItems.isEmpty()) Delete(Count() - 1);
}

void TBaseNameList::Exchange(int AIndex1, int AIndex2) {
  // Exchange, Move and Sort send no notification and leave fChanged alone; a caller that counts a
  // new order as a change has to set the flag. An index outside the list makes the call do
  // nothing.
  if (AIndex1 >= 0 && AIndex1 < Count() && AIndex2 >= 0 && AIndex2 < Count()) fItems.swapItemsAt(AIndex1, AIndex2);
}

void TBaseNameList::Move(int ACurIndex, int ANewIndex) {
  if (ACurIndex >= 0 && ACurIndex < Count() && ANewIndex >= 0 && ANewIndex < Count())
    fItems.move(ACurIndex, ANewIndex);
}

// The list may hold null entries, so ALess must cope with null, and it must answer false for equal
// records. Equal records keep their present order.
void TBaseNameList::Sort(const std::function<bool(const TBaseName*, const TBaseName*)>& ALess) {
  std::stable_sort(fItems.begin(), fItems.end(), ALess);
}

// An override has to call ListChanged itself if fChanged is still to be set.
void TBaseNameList::Notify(TBaseName* Item, TListNotification Action) { ListChanged(Item, Action); }

void TBaseNameList::ListChanged(TBaseName*, TListNotification) { fChanged = true; }

void TBaseNameList::FreeItems() {
  // The list is emptied before the records are destroyed, so a destructor that looks at it finds
  // no dying records. No notifications are sent. A record must stand in the list only once, or it
  // would be deleted twice.
  const QList<TBaseName*> items = fItems;
  fItems.clear();
  qDeleteAll(items);
}

// ---- look-ups --------------------------------------------------------------------------------------

int TBaseNameList::IndexWhere(const std::function<bool(const TBaseName*)>& matches) const {
  // Null entries are skipped, so matches may use its argument without a check. They still count as
  // positions: in a list of null, A, B the index of B is 2.
  for (int i = 0; i < Count(); ++i)
    if (fItems.at(i) && matches(fItems.at(i))) return i;
  return -1;
}

int TBaseNameList::IndexFromCodeWith(const QString& ACode, TSameText same) const {
  // Only the text asked for is trimmed, not the codes of the records. An empty text is not refused
  // here and finds the first record whose code is empty.
  const QString code = Str::Trim(ACode);
  return IndexWhere([&](const TBaseName* item) { return same(item->GetCode(), code); });
}

int TBaseNameList::IndexFromCode(const QString& ACode) const {
  return IndexFromCodeWith(ACode, fCodesCaseSensitive ? SameStrLocale : SameTextLocale);
}

int TBaseNameList::IndexFromCodeCaseSensitive(const QString& ACode) const {
  return IndexFromCodeWith(ACode, SameStrLocale);
}

int TBaseNameList::IndexFromName(const QString& AName) const {
  const QString name = Str::Trim(AName);
  return IndexWhere([&](const TBaseName* item) { return SameTextLocale(item->GetName(), name); });
}

int TBaseNameList::IndexFromNameCode(const QString& ANameCode) const {
  const QString text = Str::Trim(ANameCode);
  return IndexWhere([&](const TBaseName* item) { return SameTextLocale(NameCode(item), text); });
}

int TBaseNameList::IndexFromGuid(const QString& AGuid) const {
  // GetGuid creates a GUID for a record that has none, so this search can write to the records it
  // passes. The comparison is exact and the text is not trimmed.
  return IndexWhere([&](const TBaseName* item) { return item->GetGuid() == AGuid; });
}

// Compares with the plain name and code, while NumberFromNameFormat compares with the displayed
// text, suffix included. For a record with name and code "Art", format 2 finds "Art / Art" here
// and "Art" there.
int TBaseNameList::IndexFromNameFormat(const QString& AName, int AnameFormat) const {
  switch (AnameFormat) {
    case 0: return IndexFromCode(AName);
    case 1: return IndexFromName(AName);
    case 2: return IndexFromNameCode(AName);
    default: return -1;
  }
}

// Adding 1 turns the 0-based index into a number and the -1 of a failed search into 0.
int TBaseNameList::NumberFromCode(const QString& ACode) const { return IndexFromCode(ACode) + 1; }

int TBaseNameList::NumberFromNameFormatWith(const QString& value, int ANameFormat, TSameText same) const {
  return IndexWhere([&](const TBaseName* item) { return same(item->NameFormat(ANameFormat), value); }) + 1;
}

int TBaseNameList::NumberFromNameFormat(const QString& value, int ANameFormat) const {
  return NumberFromNameFormatWith(value, ANameFormat, fNameFormatCaseSensitive ? SameStrLocale : SameTextLocale);
}

int TBaseNameList::NumberFromNameFormatCaseSensitive(const QString& value, int ANameFormat) const {
  return NumberFromNameFormatWith(value, ANameFormat, SameStrLocale);
}

int TBaseNameList::NumberFromNameOrCode(const QString& value) const {
  // All three forms are tried on one record before the next. With a first record named "B" and a
  // second one coded "B", the value "B" gives 1, whereas ObjectFromCodeOrName searches all codes
  // first and finds the second record.
  return IndexWhere([&](const TBaseName* item) {
           return SameTextLocale(item->NameFormatFull(), value) || SameTextLocale(item->GetCode(), value) ||
                  SameTextLocale(item->GetName(), value);
         }) + 1;
}

TBaseName* TBaseNameList::ObjectFromCode(const QString& ACode) const {
  // An empty text must not reach the search, where it would match a record without a code. The
  // other object look-ups by a single code, name, name and code or GUID refuse it in the same way.
  // A failed search gives -1, for which Items answers null.
  return Str::Trim(ACode).isEmpty() ? nullptr : Items(IndexFromCode(ACode));
}

TBaseName* TBaseNameList::ObjectFromCodeCaseSensitive(const QString& ACode) const {
  return Str::Trim(ACode).isEmpty() ? nullptr : Items(IndexFromCodeCaseSensitive(ACode));
}

TBaseName* TBaseNameList::ObjectFromName(const QString& AName) const {
  return Str::Trim(AName).isEmpty() ? nullptr : Items(IndexFromName(AName));
}

TBaseName* TBaseNameList::ObjectFromNameCode(const QString& ANameCode) const {
  return Str::Trim(ANameCode).isEmpty() ? nullptr : Items(IndexFromNameCode(ANameCode));
}

TBaseName* TBaseNameList::ObjectFromGuid(const QString& AGuid) const {
  return AGuid.isEmpty() ? nullptr : Items(IndexFromGuid(AGuid));
}

TBaseName* TBaseNameList::ObjectFromGuidorCode(const QString& AGuid, const QString& ACode) const {
  TBaseName* found = ObjectFromGuid(AGuid);
  return found ? found : ObjectFromCode(ACode);
}

TBaseName* TBaseNameList::ObjectFromCodeOrName(const QString& value) const {
  if (TBaseName* found = ObjectFromCode(value)) return found;
  if (TBaseName* found = ObjectFromName(value)) return found;
  return ObjectFromNameCode(value);
}

TBaseName* TBaseNameList::ObjectFromCodeAndName(const QString& ACode, const QString& Aname) const {
  TBaseName* byCode = ObjectFromCode(ACode);
  // Each look-up stops at its first match, and both must stop at the same record. If codes S1 and
  // S2 share one name, S2 with that name gives null, because the name leads to S1.
  return byCode && byCode == ObjectFromName(Aname) ? byCode : nullptr;
}

TBaseName* TBaseNameList::ObjectFromNameListFormat(const QString& value) const {
  // Compares exactly and without trimming, and does not refuse an empty value, unlike the look-ups
  // above.
  return Items(IndexWhere([&](const TBaseName* item) {
    return SameExact(item->GetCode(), value) || SameExact(item->GetName(), value) ||
           SameExact(NameCode(item), value);
  }));
}

TBaseName* TBaseNameList::ObjectFromNameFormat(const QString& value, int ANameFormat) const {
  return value.isEmpty() ? nullptr : ObjectFromNumber(NumberFromNameFormat(value, ANameFormat));
}

TBaseName* TBaseNameList::ObjectFromNameFormatCaseSensitive(const QString& value, int ANameFormat) const {
  return value.isEmpty() ? nullptr : ObjectFromNumber(NumberFromNameFormatCaseSensitive(value, ANameFormat));
}

QString TBaseNameList::CodeFromNameFormat(const QString& value, int ANameFormat) const {
  if (value.isEmpty()) return QString();
  if (ANameFormat == 2) return value;
  return Code(ObjectFromNumber(NumberFromNameFormat(value, ANameFormat)));
}

QString TBaseNameList::ListNameFromCode(const QString& ACode) const {
  if (ACode.isEmpty()) return QString();
  // The code must match character for character, whatever the list's case setting.
  const TBaseName* found = Items(IndexWhere([&](const TBaseName* item) { return item->GetCode() == ACode; }));
  return found ? found->ListName(true) : QString();
}

int TBaseNameList::IndexNoObject(const TBaseName* AObj) const { return AObj ? IndexOf(AObj) : -1; }

// This is the position in the list plus 1, not the order number stored in the record; null or an
// absent record gives 0.
int TBaseNameList::OrderNoObject(const TBaseName* AObj) const { return IndexNoObject(AObj) + 1; }

// ---- look-ups by number ----------------------------------------------------------------------------

TBaseName* TBaseNameList::ObjectFromNumber(int ANumber) const {
  return ANumber >= 1 && ANumber <= Count() ? fItems.at(ANumber - 1) : nullptr;
}

// The number is taken as a position. It agrees with the records' own order numbers only while
// these run 1, 2, 3 in list order.
TBaseName* TBaseNameList::ObjectFromOrderNo(int AOrderNo) const { return ObjectFromNumber(AOrderNo); }

int TBaseNameList::IncludedIndex(int ANumber) const {
  if (ANumber < 1 || ANumber > Count()) return -1;
  int seen = 0;
  // The counter goes up only for included records, because && stops before it for the others. With
  // flags yes, no, yes the number 2 gives index 2, and the number 3 gives -1.
  for (int i = 0; i < Count(); ++i)
    if (TBaseName::IncludedOf(fItems.at(i)) && ++seen == ANumber) return i;
  return -1;
}

TBaseName* TBaseNameList::ObjectFromNumberIncluded(int ANumber) const { return Items(IncludedIndex(ANumber)); }

int TBaseNameList::NumberFromNumberIncluded(int ANumber) const { return IncludedIndex(ANumber) + 1; }

// A result of 0 can mean the first record or no such record, also in an empty list, so the caller
// still has to check what stands there.
int TBaseNameList::IndexFromNumberIncluded(int ANumber) const { return std::max(IncludedIndex(ANumber), 0); }

int TBaseNameList::NumberFromFirstIncluded() const {
  const int index = IndexWhere([](const TBaseName* item) { return item->GetIncluded(); });
  // With nothing included the answer is the last number, not 0; only an empty list gives 0.
  return index < 0 ? Count() : index + 1;
}

QString TBaseNameList::NameFirstIncluded() const {
  return Name(Items(IndexWhere([](const TBaseName* item) { return item->GetIncluded(); })));
}

// ---- repeated codes and names ----------------------------------------------------------------------

bool TBaseNameList::IfDuplicateTexts(bool ofCodes, bool caseSensitive) const {
  if (Count() < 2) return false;
  QSet<QString> seen;
  for (const TBaseName* item : fItems) {
    const QString text = ofCodes ? Code(item) : Name(item);
    // Records without a text, null entries among them, do not count as repeats of each other.
    if (text.isEmpty()) continue;
    // Folding the key makes "Ab" and "AB" meet in the set, which needs one pass instead of
    // comparing every pair.
    const QString key = caseSensitive ? text : Str::LowerAscii(text);
    if (seen.contains(key)) return true;
    seen.insert(key);
  }
  return false;
}

bool TBaseNameList::IfDuplicateCodes() const { return IfDuplicateTexts(true, false); }
bool TBaseNameList::IfDuplicateCodesCaseSensitive() const { return IfDuplicateTexts(true, true); }
bool TBaseNameList::IfDuplicateNames() const { return IfDuplicateTexts(false, false); }

bool TBaseNameList::IfDuplicateText(const QString& value, int AIndexNo, bool ofCodes, bool caseSensitive) const {
  for (int i = 0; i < Count(); ++i) {
    // AIndexNo is the position of the record being checked, so that it does not count as its own
    // duplicate. With -1 no position is left out.
    if (i == AIndexNo || !fItems.at(i)) continue;
    const QString text = ofCodes ? fItems.at(i)->GetCode() : fItems.at(i)->GetName();
    if (caseSensitive ? text == value : SameTextAscii(text, value)) return true;
  }
  return false;
}

bool TBaseNameList::IfDuplicateCode(const QString& value, int AIndexNo) const {
  return !value.isEmpty() && IfDuplicateText(value, AIndexNo, true, false);
}

bool TBaseNameList::IfDuplicateCodeCaseSensitive(const QString& value, int AIndexNo) const {
  return !value.isEmpty() && IfDuplicateText(value, AIndexNo, true, true);
}

bool TBaseNameList::IfDuplicateName(const QString& value, int AIndexNo) const {
  // There is no test for an empty value as with the codes: an empty name counts as a duplicate
  // when another record's name is empty.
  return IfDuplicateText(value, AIndexNo, false, false);
}

bool TBaseNameList::IfCodeRecorded(const QString& value) const { return IfDuplicateText(value, -1, true, false); }

namespace {
// base, or base " (n)" for the smallest n of 2 or more that taken() does not report.
QString Numbered(const QString& base, const std::function<bool(const QString&)>& taken) {
  // With "Maths" and "Maths (2)" taken the answer is "Maths (3)". The loop ends only when taken()
  // reports false, so taken() must not accept every candidate.
  if (!taken(base)) return base;
  for (int n = 2;; ++n) {
    const QString candidate = base + " (" + QString::number(n) + ")";
    if (!taken(candidate)) return candidate;
  }
}
}  // namespace

QString TBaseNameList::NameNoDuplicate(const QString& AName) const {
  return Numbered(AName, [this](const QString& name) { return IndexFromName(name) >= 0; });
}

QString TBaseNameList::CreateCodeFromName(const QString& AName) const {
  // What counts as taken follows the list's case setting for codes, since IndexFromCode decides
  // it.
  return Numbered(CodeFromName(AName), [this](const QString& code) { return IndexFromCode(code) >= 0; });
}

void TBaseNameList::AdjustCodesForDuplicates(const QString& AMessageTitle) {
  if (Count() < 2) return;
  QStringList seen;
  bool changed = false;
  for (TBaseName* item : fItems) {
    if (!item) continue;
    const QString code = item->GetCode();
    // The first record with a code keeps it; only later ones change. Codes A, A, A become A, A2,
    // A3.
    if (slIndexOf(seen, code) < 0) {
      seen.append(code);
      continue;
    }
    QString candidate;
    for (int n = 2;; ++n) {
      candidate = code + QString::number(n);
      // Candidates are checked against the codes passed so far, not those still to come. With A,
      // A, A2 the second record takes A2, and the third, now a repeat itself, becomes A22.
      if (slIndexOf(seen, candidate) < 0) break;
    }
    seen.append(candidate);
    item->SetCode(candidate);
    changed = true;
  }
  // One message for the whole run, and none when the codes were already unique.
  if (changed)
    ShowInfo(AMessageTitle +
             " codes must be unique in the new file. The codes will be made unique by adding a suffix number to "
             "duplicate codes in the original file.");
}

int TBaseNameList::MaxLengthCode() const {
  int longest = 0;
  for (const TBaseName* item : fItems) longest = std::max(longest, int(Code(item).size()));
  return longest;
}

// ---- included flags --------------------------------------------------------------------------------

void TBaseNameList::SetIncluded(bool value) {
  // The flag is written straight into the records; this and the other functions that set it leave
  // fChanged alone.
  for (TBaseName* item : fItems)
    if (item) item->fIncluded = value;
}

void TBaseNameList::SetIncludedFromListBox(const QListWidget* lb, int ANameFormat) {
  if (lb && lb->count() > 0) SetIncludedFromSL(ListBoxTexts(lb), ANameFormat);
}

void TBaseNameList::SetIncludedFromSL(const QStringList& sl, int ANameFormat) {
  // An empty list of texts leaves the flags as they are instead of clearing them all. Any other
  // list decides every record's flag, so records not named in it are switched off.
  if (sl.isEmpty()) return;
  for (TBaseName* item : fItems)
    if (item) item->fIncluded = Str::ControlIndexOf(sl, item->NameFormat(ANameFormat)) >= 0;
}

void TBaseNameList::SetIncludedFromNameFormatFull(const QStringList& Strings) {
  if (Strings.isEmpty()) return;
  for (TBaseName* item : fItems)
    if (item)
      item->fIncluded = Str::ControlIndexOf(Strings, item->NameFormatFull()) >= 0 ||
                        Str::ControlIndexOf(Strings, item->GetName()) >= 0 ||
                        Str::ControlIndexOf(Strings, item->GetCode()) >= 0;
}

void TBaseNameList::SetIncludedFromCode(const QStringList& Strings) {
  if (Strings.isEmpty()) return;
  for (TBaseName* item : fItems)
    if (item) item->fIncluded = Str::ControlIndexOf(Strings, item->GetCode()) >= 0;
}

int TBaseNameList::NoIncluded() const {
  return int(std::count_if(fItems.begin(), fItems.end(), [](const TBaseName* item) {
    return TBaseName::IncludedOf(item);
  }));
}

bool TBaseNameList::IfAllIncluded() const {
  // An empty list counts as all included, and a null entry makes the answer false. AllIncluded
  // gives the same answers by counting.
  return std::all_of(fItems.begin(), fItems.end(), [](const TBaseName* item) { return TBaseName::IncludedOf(item); });
}

bool TBaseNameList::AllIncluded() const { return NoIncluded() == Count(); }

QList<bool> TBaseNameList::ArrayOfIncluded() const {
  QList<bool> flags;
  flags.reserve(Count());
  // A null entry also gets a flag, false, so that positions in the array and in the list stay the
  // same for IncludedFromArrayOfIncluded.
  for (const TBaseName* item : fItems) flags.append(TBaseName::IncludedOf(item));
  return flags;
}

void TBaseNameList::IncludedFromArrayOfIncluded(const QList<bool>& AArray) {
  // The flags belong to records by position alone, so an array of another length is ignored as a
  // whole. Reordering the list between saving and restoring would give the flags to other records.
  if (AArray.size() != Count()) return;
  for (int i = 0; i < Count(); ++i)
    if (fItems.at(i)) fItems.at(i)->fIncluded = AArray.at(i);
}

void TBaseNameList::slCodes(QStringList& sl) const {
  sl.clear();
  for (const TBaseName* item : fItems)
    if (TBaseName::IncludedOf(item)) sl.append(item->GetCode());
}

QString TBaseNameList::SelectedLabel(const QString& aType) const {
  const int n = Count();
  const int k = NoIncluded();
  const QString plural = strPlural(aType);
  // Tested before the case of one selected record, so a list with a single included record reads
  // "All (1)"; an empty list reads "All (0)".
  if (k == n) return plural + " selected: All (" + QString::number(k) + ")";
  if (k != 1) return plural + " selected: " + QString::number(k) + " of " + QString::number(n);
  QString label = plural + " selected: 1 of " + QString::number(n);
  if (aType != QLatin1String("Column")) label += " (" + NameFirstIncluded() + ")";
  return label;
}

// ---- order numbers, sorting and removal ------------------------------------------------------------

void TBaseNameList::OrderNoUpdate() {
  int number = 0;
  for (TBaseName* item : fItems) {
    if (!item) continue;
    // The number goes up for every record but not for null entries. Only a differing number is
    // written, so a list already in order does not become changed.
    if (item->GetOrderNo() != ++number) {
      item->SetOrderNo(number);
      fChanged = true;
    }
  }
}

// Renumbers as OrderNoUpdate does, but without setting fChanged.
void TBaseNameList::ResetOrderNo() {
  int number = 0;
  for (TBaseName* item : fItems)
    if (item) item->SetOrderNo(++number);
}

void TBaseNameList::SortOnOrderNo() {
  // Null entries count as order number 0 and so come before records numbered from 1.
  Sort([](const TBaseName* a, const TBaseName* b) { return TBaseName::OrderNoOf(a) < TBaseName::OrderNoOf(b); });
}

void TBaseNameList::SortOnName() {
  // The stored order numbers stay with their records; OrderNoUpdate or ResetOrderNo has to follow
  // if they are to match the new order.
  Sort([](const TBaseName* a, const TBaseName* b) { return Str::CompareTextAscii(Name(a), Name(b)) < 0; });
}

void TBaseNameList::OrderNoFromSL(const QStringList& sl) {
  // Entry 0 is not read, hence the extra entry; entry k holds the present position of the record
  // that is to become number k. For A, B, C the entries 3, 1, 2 after the first give C number 1, A
  // number 2 and B number 3, so the list becomes C, A, B.
  if (sl.size() != Count() + 1) return;
  const QList<TBaseName*> current = fItems;
  for (int k = 1; k <= Count(); ++k) {
    const int number = Str::StrToIntDef(Str::Trim(sl.at(k)), 0);
    if (number < 1 || number > Count() || !current.at(number - 1)) continue;  // not an item number
    TBaseName* item = current.at(number - 1);
    if (item->GetOrderNo() != k) {
      // A new order is reported through fSortChanged, apart from the fChanged of added and removed
      // records.
      fSortChanged = true;
      item->SetOrderNo(k);
    }
  }
  // A record that no entry named keeps its old number; where two numbers are equal, the stable
  // sort keeps the earlier order.
  SortOnOrderNo();
}

void TBaseNameList::DeleteIndex(int AIndex) {
  if (AIndex < 0 || AIndex >= Count()) return;
  Delete(AIndex);
  // Closes the gap: after the first of 1, 2, 3 is removed, the others become 1 and 2.
  OrderNoUpdate();
}

void TBaseNameList::DeleteObject(TBaseName* Obj) {
  // A record that is not in the list gives -1, which DeleteIndex ignores.
  if (Obj) DeleteIndex(IndexNoObject(Obj));
}

void TBaseNameList::DeleteAllObjects() {
  // From the end, so the records still in the list keep their numbers and the renumbering after
  // each removal finds nothing to shift.
  for (int i = Count() - 1; i >= 0; --i) DeleteIndex(i);
}

// ---- fillers ---------------------------------------------------------------------------------------

void TBaseNameList::FillCombo(QComboBox* cb, int ANameFormat, bool includedOnly) const {
  if (!cb) return;
  cb->clear();
  for (const TBaseName* item : fItems)
    if (item && (!includedOnly || item->GetIncluded())) cb->addItem(item->NameFormat(ANameFormat));
  // Room for one line more than there are entries, up to 30: 4 entries give 5, 50 entries give 30.
  cb->setMaxVisibleItems(std::min(cb->count() + 1, 30));
}

void TBaseNameList::FillCombobox(QComboBox* cb, int ANameFormat) const { FillCombo(cb, ANameFormat, true); }

void TBaseNameList::FillComboboxAll(QComboBox* cb, int ANameFormat) const { FillCombo(cb, ANameFormat, false); }

void TBaseNameList::FillListBoxWithNames(QListWidget* lb, int ANameFormat) const {
  if (!lb) return;
  lb->clear();
  for (const TBaseName* item : fItems)
    if (item) lb->addItem(item->NameFormat(ANameFormat));
}

void TBaseNameList::FillSLWithNames(QStringList& sl, int ANameFormat) const {
  sl.clear();
  for (const TBaseName* item : fItems)
    if (item) sl.append(item->NameFormat(ANameFormat));
}

void TBaseNameList::FillTwoBoxes(QListWidget* lbSrc, QListWidget* lbDst, int ANameFormat,
                                 const std::function<bool(const TBaseName*)>& toDst, bool noRepeats) const {
  if (!lbSrc || !lbDst) return;
  lbSrc->clear();
  lbDst->clear();
  for (const TBaseName* item : fItems) {
    if (!item) continue;
    QListWidget* target = toDst(item) ? lbDst : lbSrc;
    const QString text = item->NameFormat(ANameFormat);
    // Repeats are looked for in the target box only, so the same text can stand once in each box.
    if (noRepeats && ListBoxHas(target, text)) continue;
    target->addItem(text);
  }
}

void TBaseNameList::FillListBoxesWithNames(QListWidget* lbSrc, QListWidget* lbDst, int ANameFormat) const {
  // Included records go to lbDst, the others to lbSrc. The fillers that take a list of texts
  // choose by that list instead and keep repeated texts.
  FillTwoBoxes(lbSrc, lbDst, ANameFormat, [](const TBaseName* item) { return item->GetIncluded(); }, true);
}

void TBaseNameList::FillListBoxesWithNamesInSL(const QStringList& sl, QListWidget* lbSrc, QListWidget* lbDst,
                                               int ANameFormat) const {
  FillListBoxesWithNamesInSLCheckFormat(sl, lbSrc, lbDst, ANameFormat, ANameFormat);
}

void TBaseNameList::FillListBoxesWithNamesInSLCaseSensitive(const QStringList& sl, QListWidget* lbSrc,
                                                            QListWidget* lbDst, int ANameFormat) const {
  FillListBoxesWithNamesInSLCheckFormatCaseSensitive(sl, lbSrc, lbDst, ANameFormat, ANameFormat);
}

void TBaseNameList::FillListBoxesWithNamesInSLCheckFormat(const QStringList& sl, QListWidget* lbSrc,
                                                          QListWidget* lbDst, int ANameFormatSl,
                                                          int ANameFormat) const {
  FillTwoBoxes(lbSrc, lbDst, ANameFormat, [&](const TBaseName* item) {
    // ANameFormatSl is the form in which sl holds its texts, ANameFormat the form shown in the
    // boxes. With 0 and 1, records are picked by code and shown by name.
    return Str::ControlIndexOf(sl, item->NameFormat(ANameFormatSl)) >= 0;
  }, false);
}

void TBaseNameList::FillListBoxesWithNamesInSLCheckFormatCaseSensitive(const QStringList& sl, QListWidget* lbSrc,
                                                                       QListWidget* lbDst, int ANameFormatSl,
                                                                       int ANameFormat) const {
  FillTwoBoxes(lbSrc, lbDst, ANameFormat, [&](const TBaseName* item) {
    return slIndexOfCaseSensitive(sl, item->NameFormat(ANameFormatSl)) >= 0;
  }, false);
}

// --- TListCodeIndex -------------------------------------------------------------------------------------

TListCodeIndex::TListCodeIndex(const TBaseNameList& AList) : fList(AList) {
  fFirst.reserve(AList.Count());
  for (int i = 0; i < AList.Count(); ++i) {
    if (!AList.Items(i)) continue;
    const QString& code = AList.Items(i)->GetCode();
    if (!Str::PrintableAscii(code)) {
      fAscii = false;
      // A single code outside printable ASCII drops the whole table, the part already filled
      // included, since folded keys could then answer differently from the list's own comparison.
      fFirst.clear();
      return;
    }
    const QString key = AList.CodesCaseSensitive() ? code : Str::LowerAscii(code);
    // Only the first position of a repeated code is kept, because IndexFromCode also answers the
    // first.
    if (!fFirst.contains(key)) fFirst.insert(key, i);
  }
}

int TListCodeIndex::IndexFromCode(const QString& ACode) const {
  const QString code = Str::Trim(ACode);
  // The list is held by reference and must outlive this object. Its codes are read once, so a
  // record added, moved or given a new code later is not noticed by the table.
  if (!fAscii || !Str::PrintableAscii(code)) return fList.IndexFromCode(code);
  return fFirst.value(fList.CodesCaseSensitive() ? code : Str::LowerAscii(code), -1);
}

TBaseName* TListCodeIndex::ObjectFromCode(const QString& ACode) const {
  // Refuses an empty text first, as the list does, because the table can hold an empty key.
  return Str::Trim(ACode).isEmpty() ? nullptr : fList.Items(IndexFromCode(ACode));
}
