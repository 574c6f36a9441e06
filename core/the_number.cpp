/*
 * Holds three pieces of global state: the current number of each list kind, the name format of
 * each picker and its sort flag. Numbers are checked against the live list when read, so one
 * stored before a list shrank comes back within it. The two dictionaries are filled from the
 * registry by the read functions, and written back and destroyed by the write functions; between a
 * write and the next read the format getter answers 0. Name formats of the module settings are a
 * separate source, asked for through the hooks or RegG.
 */
#include "core/the_number.h"

#include "core/base_name_list.h"
#include "core/base_lists.h"
#include "core/frame_hooks.h"
#include "core/str_helpers.h"
#include "platform/registry.h"
#include "core/project.h"
#include "core/reg_g.h"

// These three globals own what they point to and may be null, so the functions below test them
// before use.
TTheNumberList* TheNumberList = nullptr;
QMap<TListNameFormat, quint8>* ListNameFormatDictionary = nullptr;
QMap<TListSort, bool>* ListSortDictionary = nullptr;

namespace {

const char* const kListFormatsKey = "\\Software\\Marlowick\\Kestrane\\ListFormats";
const char* const kListSortsKey = "\\Software\\Marlowick\\Kestrane\\ListSorts";

// The value name is kept apart from the enumerator, so renaming a kind does not lose what users
// have saved; lfFacultyGroupTd, for one, is stored as "lfFacultyGroupTD". Changing the text does
// lose it.
struct TStoredFormat {
  TListNameFormat kind;
  const char* valueName;
};

// The name-format kinds kept in the settings store, in reading order, under their value names.
const TStoredFormat kStoredFormats[] = {
    {lfStudentSO, "lfStudentSO"}, {lfOptionSO, "lfOptionSO"}, {lfLineSO, "lfLineSO"}, {lfClassSO, "lfClassSO"},
    {lfDaySO, "lfDaySO"}, {lfPeriodSO, "lfPeriodSO"}, {lfTeacherSO, "lfTeacherSO"}, {lfRoomSO, "lfRoomSO"},
    {lfRollClassTD, "lfRollClassTD"}, {lfTeacherTD, "lfTeacherTD"}, {lfDayTD, "lfDayTD"},
    {lfPeriodTD, "lfPeriodTD"}, {lfYardDutySessionTD, "lfYardDutySessionTD"}, {lfRoomTD, "lfRoomTD"},
    {lfGroupTD, "lfGroupTD"}, {lfRURTD, "lfRURTD"}, {lfFacultyTD, "lfFacultyTD"},
    {lfFacultyGroupTd, "lfFacultyGroupTD"}, {lfClassNameTD, "lfClassNameTD"}, {lfMeetingTD, "lfMeetingTD"},
    {lfUnscheduledDutyTD, "lfUnscheduledDutyTD"}, {lfYardDutyAreaTD, "lfYardDutyAreaTD"},
    {lfStudentTD, "lfStudentTD"}, {lfLinesTD, "lfLinesTD"}, {lfStudentDO, "lfStudentDO"},
    {lfRollClassDO, "lfRollClassDO"}, {lfClassNameDO, "lfClassNameDO"}, {lfTeacherDO, "lfTeacherDO"},
    {lfRoomDO, "lfRoomDO"}, {lfMeetingDO, "lfMeetingDO"}, {lfDayDO, "lfDayDO"},
    {lfYardDutyAreaDO, "lfYardDutyAreaDO"}, {lfPeriodDO, "lfPeriodDO"},
    {lfYardDutySessionDO, "lfYardDutySessionDO"}, {lfAbsenceReasonDO, "lfAbsenceReasonDO"},
    {lfCancelReasonDO, "lfCancelReasonDO"}, {lfRoomAvailabilityReasonDO, "lfRoomAvailabilityReasonDO"},
    {lfCalendarActivityDO, "lfCalendarActivityDO"},
};

struct TStoredSort {
  TListSort kind;
  const char* valueName;
};

// A kind without a row here is neither read nor written.
const TStoredSort kStoredSorts[] = {
    {lsStudentSO, "lsStudentSO"}, {lsOptionSO, "lsOptionSO"}, {lsLineSO, "lsLineSO"}, {lsClassSO, "lsClassSO"},
    {lsTeacherSO, "lsTeacherSO"}, {lsRoomSO, "lsRoomSO"}, {lsRollClassTD, "lsRollClassTD"},
    {lsGroupsTD, "lsGroupsTD"}, {lsMRCGTD, "lsMRCGTD"}, {lsTeacherTD, "lsTeacherTD"}, {lsRoomTD, "lsRoomTD"},
    {lsFacultyTD, "lsFacultyTD"}, {lsFacultyGroupTD, "lsFacultyGroupTD"}, {lsClassNameTD, "lsClassNameTD"},
    {lsMeetingTD, "lsMeetingTD"}, {lsUnscheduledDutyTD, "lsUnscheduledDutyTD"},
    {lsYardDutyAreaTD, "lsYardDutyAreaTD"}, {lsStudentTD, "lsStudentTD"}, {lsLinesTD, "lsLinesTD"},
    {lsRollClassDO, "lsRollClassDO"}, {lsClassNameDO, "lsClassNameDO"}, {lsTeacherDO, "lsTeacherDO"},
    {lsRoomDO, "lsRoomDO"}, {lsAbsenceReasonDO, "lsAbsenceReasonDO"}, {lsCancelReasonDO, "lsCancelReasonDO"},
    {lsRoomAvailabilityReasonDO, "lsRoomAvailabilityReasonDO"}, {lsCalendarActivityDO, "lsCalendarActivityDO"},
    {lsStudentDO, "lsStudentDO"},
};

// The item count of a kind's list; false when the list cannot be read in the current state.
bool ListCount(TListNumber AListNumber, int& count) {
  if (AListNumber == lnPeriodYardDutySessionDayDO) {
    const int entries = FrameHooks().PeriodYardDutySessionDODAYCount();
    // A negative count from the hook means that the list cannot be read now, which callers treat
    // differently from an empty list.
    if (entries < 0) return false;
    count = entries;
    return true;
  }
  const TBaseNameList* list = BaseList(AListNumber);
  if (!list) return false;
  count = list->Count();
  return true;
}

}  // namespace

// ---- current numbers -------------------------------------------------------------------------------

TTheNumberList::TTheNumberList() {
  // Walks the enumeration by value, so a kind added below kListNumberCount gets its entry without
  // a change here, unless it is excluded like these three.
  for (int kind = lnNil + 1; kind < kListNumberCount; ++kind)
    if (kind != lnDaySO && kind != lnEmergencyTeacherQAacute && kind != lnMRCGQV)
      fEntries.push_back(std::make_unique<TTheNumber>(TListNumber(kind)));
}

// The entry stays owned by the list and is gone after FreeTheNumberObject. Null for the kinds that
// were given none.
TTheNumber* TTheNumberList::Entry(TListNumber AListNumber) const {
  for (const auto& entry : fEntries)
    if (entry->fListNumber == AListNumber) return entry.get();
  return nullptr;
}

void TTheNumberList::SetTheNumber(int ATheNumber, TListNumber AListNumber) {
  // No upper limit is checked here; a number beyond the list is stored and brought down by the
  // next GetTheNumber.
  if (ATheNumber <= 0 || AListNumber == lnNil) return;
  if (TTheNumber* entry = Entry(AListNumber)) entry->SetTheNumber(ATheNumber);
}

// Reading also corrects the stored number. With 12 stored and 9 items it returns 9 and keeps 9,
// even if the list grows again. An empty list gives 0, and the first read after it has been filled
// gives 1. A kind without an entry or with an unreadable list answers 1 and stores nothing.
int TTheNumberList::GetTheNumber(TListNumber AListNumber) {
  TTheNumber* entry = AListNumber == lnNil ? nullptr : Entry(AListNumber);
  int count = 0;
  if (!entry || !ListCount(AListNumber, count)) return 1;
  if (entry->fTheNumber == 0) {
    if (count > 0) entry->fTheNumber = 1;
  } else if (entry->fTheNumber > count) {
    entry->fTheNumber = count;
  }
  return entry->fTheNumber;
}

TBaseName* TTheNumberList::GetTheObject(TListNumber AListNumber) {
  const int number = GetTheNumber(AListNumber);
  const TBaseNameList* list = BaseList(AListNumber);
  // Both tests are needed: an empty list gives number 0, while an unreadable one gives 1 although
  // there is no list to ask.
  return number >= 1 && list ? list->ObjectFromNumber(number) : nullptr;
}

void CreateTheNumberObject() {
  if (TheNumberList) return;
  TheNumberList = new TTheNumberList;
  // Reached only when the list has just been created, so a later change of module does not add
  // these formats.
  if (ProjectModule() != QV) return;
  // The kinds set below have no row in kStoredFormats; ListNameFormatDictionaryReadSettings
  // replaces the whole map and would drop them.
  if (!ListNameFormatDictionary) ListNameFormatDictionary = new QMap<TListNameFormat, quint8>;
  for (TListNameFormat kind : {lfDayQV, lfTeacherQV, lfStudentQV, lfRoomQV, lfPeriodQV, lfRollClassQV,
                               lfClassNameQV, lfUnscheduledDutyQV, lfEmergencyTeacherQV, lfStudentActivityQV,
                               lfAbsenceReasonQV, lfCancelReasonQV, lfRoomAvailabilityReasonQV, lfMeetingQV})
    ListNameFormatDictionary->insert(kind, 2);
}

void FreeTheNumberObject() {
  delete TheNumberList;
  TheNumberList = nullptr;
}

void SetTheNumber(int ANumber, TListNumber AListNumber) {
  if (AListNumber == lnNil || ANumber < 1 || !TheNumberList) return;
  int count = 0;
  // Unlike the member setter, this one refuses a number beyond the list instead of storing it, so
  // an empty list accepts none.
  if (!ListCount(AListNumber, count) || ANumber > count) return;
  TheNumberList->SetTheNumber(ANumber, AListNumber);
  // Called after the number is stored, so a listener that asks GetTheNumber sees the new one. It
  // is also called when the number is the same as before.
  FrameHooks().TheNumberChanged(ANumber, AListNumber);
}

int GetTheNumber(TListNumber AListNumber) { return TheNumberList ? TheNumberList->GetTheNumber(AListNumber) : 1; }

// ---- picker choices --------------------------------------------------------------------------------

void ListNameFormatDictionaryReadSettings() {
  // The old map is replaced before the key is opened. If the key does not open, the map stays
  // empty and lookups give 0, not the fallback of 2 used for a missing value.
  delete ListNameFormatDictionary;
  ListNameFormatDictionary = new QMap<TListNameFormat, quint8>;
  TRegistry registry;
  if (!registry.OpenKey(QLatin1String(kListFormatsKey), true)) return;
  for (const TStoredFormat& stored : kStoredFormats) {
    if (stored.kind == lfGroupTD || stored.kind == lfRollClassDO) {
      ListNameFormatDictionary->insert(stored.kind, 0);  // written, never read
      continue;
    }
    const int fallback = stored.kind == lfRollClassTD ? 0 : 2;
    const int value = Str::StrToIntDef(registry.ReadString(QLatin1String(stored.valueName)), fallback);
    ListNameFormatDictionary->insert(stored.kind, quint8(value));
  }
}

void ListSortDictionaryReadSettings() {
  delete ListSortDictionary;
  ListSortDictionary = new QMap<TListSort, bool>;
  TRegistry registry;
  if (!registry.OpenKey(QLatin1String(kListSortsKey), true)) return;
  // Only a value that reads as 1 means sorted; a missing or unreadable one counts as unsorted.
  for (const TStoredSort& stored : kStoredSorts)
    ListSortDictionary->insert(stored.kind, Str::StrToIntDef(registry.ReadString(QLatin1String(stored.valueName)), 0) == 1);
}

namespace {
// Writes every stored kind the dictionary holds (when the key opens) and destroys the dictionary.
template <class TKind, class TValue, class TStored, std::size_t N, class TText>
void WriteDictionary(QMap<TKind, TValue>*& dictionary, const char* key, const TStored (&stored)[N], TText text) {
  // Without a dictionary nothing is written and the saved values stay. Kinds the map does not hold
  // are skipped for the same reason: writing a default would overwrite the user's earlier choice.
  if (dictionary) {
    TRegistry registry;
    if (registry.OpenKey(QLatin1String(key), true))
      for (const TStored& entry : stored)
        if (dictionary->contains(entry.kind))
          registry.WriteString(QLatin1String(entry.valueName), text(dictionary->value(entry.kind)));
  }
  // Done even if the key did not open. The pointer is passed by reference, so the global itself
  // becomes null and a second write does nothing.
  delete dictionary;
  dictionary = nullptr;
}
}  // namespace

void ListNameFormatDictionaryWriteSettings() {
  WriteDictionary(ListNameFormatDictionary, kListFormatsKey, kStoredFormats,
                  [](quint8 format) { return QString::number(format); });
}

void ListSortDictionaryWriteSettings() {
  WriteDictionary(ListSortDictionary, kListSortsKey, kStoredSorts,
                  [](bool sorted) { return sorted ? QStringLiteral("1") : QStringLiteral("0"); });
}

int GetListNameFormatValueFromListNameFormat(TListNameFormat AListNameFormat) {
  // value() does not add a missing kind as operator[] would, so asking for a format never causes
  // it to be written later.
  return ListNameFormatDictionary ? ListNameFormatDictionary->value(AListNameFormat, 0) : 0;
}

// Answers with the picker's last choice; GetNameFormatFromListType makes the same conversion but
// asks the module settings.
int GetListNameFormatValueFromListType(TListType AListType) {
  return GetListNameFormatValueFromListNameFormat(GetListFormatFromListType(AListType));
}

// ---- name formats of the module settings -----------------------------------------------------------

int GetNameFormat(TListNameFormat AListNameFormat) {
  // There is no default label, so a compiler can warn when a new module is not handled; the return
  // after the switch covers values outside the enumeration.
  switch (ProjectModule()) {
    case SO:
    case TD:
    case DOM: return FrameHooks().GetNameFormat(ProjectModule(), AListNameFormat);
    case QV: return RegG ? RegG->GetNameFormat(AListNameFormat) : 0;
    case HP: return 0;
  }
  return 0;
}

int GetNameFormatFromListType(TListType AListType) { return GetNameFormat(GetListFormatFromListType(AListType)); }
