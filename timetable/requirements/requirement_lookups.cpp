/*
 * Answers the sheets' questions about the timetable model: objects by code, periods by text and
 * back again, and what is still to be allocated. The look-ups of classes and periods first ask
 * ClassIndex or PeriodIndex for the index in ActiveIndex and walk the model list when they get
 * null, so both paths have to give the same answer. Period texts are cut into items, turned into
 * places in the period list and expanded as runs; getPeriodStringFromPrdList goes the opposite
 * way. ActiveIndex is shared by all of these and is set and cleared only by TLookupIndexScope.
 */
#include "timetable/requirements/requirement_lookups.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <algorithm>
#include <stdexcept>

#include "timetable/analysis/analysis_state.h"

#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/requirements/requirement_sheets.h"

namespace {

// The periods a text of period items names, and its first item part that names none.
struct TPeriodItems {
  QList<TPeriodTD*> periods;
  QString unknown;
};

// The classes by class code and by subject code, each in class-list order; the periods by their texts,
// by their day and period codes (the first of each) and their places in the period list; each text of
// period items read so far.
struct TLookupIndex {
  // The list's address and its size when indexed; ClassIndex compares both before it hands the
  // index out.
  const TClassListTD* classList = nullptr;
  qsizetype classCount = 0;
  QHash<QString, QList<TClassTD*>> byCode, bySubject;
  QHash<QPair<QString, const TGroupTD*>, QList<TClassTD*>> byCodeAndGroup;
  const TPeriodTDList* periodList = nullptr;
  int periodCount = 0;
  QHash<QString, TPeriodTD*> byText;
  QHash<QPair<QString, QString>, TPeriodTD*> byDayAndCode;
  QHash<const TPeriodTD*, int> periodIndex;
  // Filled during look-ups through the const pointer PeriodIndex returns, hence mutable.
  mutable QHash<QString, TPeriodItems> periodItems;
};
TLookupIndex* ActiveIndex = nullptr;

const TLookupIndex* ClassIndex() {
  const TLookupIndex* index = ActiveIndex;
  // Only address and size are compared. A class renamed while a scope stands leaves the index in
  // use with the old code, so the model has to keep still meanwhile.
  return index && index->classList && index->classList == ClassList() && index->classCount == index->classList->size()
             ? index
             : nullptr;
}

const TLookupIndex* PeriodIndex() {
  const TLookupIndex* index = ActiveIndex;
  return index && index->periodList && index->periodList == PeriodList() && index->periodCount == index->periodList->Count()
             ? index
             : nullptr;
}

int PeriodIndexOf(const TPeriodTD* APeriod) {
  if (const TLookupIndex* index = PeriodIndex()) return index->periodIndex.value(APeriod, -1);
  return PeriodList() ? PeriodList()->IndexOf(APeriod) : -1;
}

template <class T>
QList<T*> ListFromCodes(const QString& Text, TListn* AMissing, T* (*AFind)(const QString&)) {
  QList<T*> found;
  QStringList missing;
  for (const QString& item : CodeItems(Text)) {
    // The look-up ignores blanks around the code, while the missing list keeps the item as
    // CodeItems gave it, with its trailing blanks.
    if (T* obj = AFind(TrimBlanks(item)))
      found << obj;
    else
      missing << item;
  }
  if (AMissing) *AMissing = {missing.join(", "), int(missing.size())};
  return found;
}

// The classes whose class code (AIsClassCode) or subject code is ACode, in class-list order.
QList<TClassTD*> ClassesWithCodeOf(const QString& ACode, bool AIsClassCode) {
  if (const TLookupIndex* index = ClassIndex()) return (AIsClassCode ? index->byCode : index->bySubject).value(ACode);
  QList<TClassTD*> found;
  if (TClassListTD* classes = ClassList())
    for (TClassTD* c : *classes) {
      const TClassNameTD* name = c->GetClassName();
      if (name && (AIsClassCode ? name->GetCode() : name->GetSubjectCode()) == ACode) found << c;
    }
  return found;
}

}  // namespace

TLookupIndexScope::TLookupIndexScope() {
  // An inner scope leaves fOwn false, so its destructor does not touch the outer scope's index.
  if (ActiveIndex) return;
  auto* index = new TLookupIndex;
  if (TClassListTD* classes = ClassList()) {
    index->classList = classes;
    index->classCount = classes->size();
    for (TClassTD* c : *classes)
      if (const TClassNameTD* name = c->GetClassName()) {
        // Appending in list order gives each code the same order as a walk of the list. A class
        // without a name goes into none of the three indexes, just as the walk passes it over.
        index->byCode[name->GetCode()] << c;
        // A class without a group is filed under a null group, so asking for a null group finds
        // the same classes as the comparison in ClassesWithCodeInGroup does without an index.
        index->byCodeAndGroup[{name->GetCode(), GroupOfClass(c)}] << c;
        index->bySubject[name->GetSubjectCode()] << c;
      }
  }
  if (TPeriodTDList* periods = PeriodList()) {
    index->periodList = periods;
    index->periodCount = periods->Count();
    int i = 0;
    for (TPeriodTD* period : periods->Records()) {
      // Of periods sharing a text the list's first answers, as a walk of the list finds it.
      const QString text = period->DayAndPeriodCode();
      if (!index->byText.contains(text)) index->byText.insert(text, period);
      const QPair<QString, QString> codes(TBaseName::CodeOf(period->GetDay()), period->GetCode());
      if (!index->byDayAndCode.contains(codes)) index->byDayAndCode.insert(codes, period);
      index->periodIndex.insert(period, i++);
    }
  }
  ActiveIndex = index;
  fOwn = true;
}

TLookupIndexScope::~TLookupIndexScope() {
  if (!fOwn) return;
  delete ActiveIndex;
  ActiveIndex = nullptr;
}

QList<TClassTD*> ClassesWithCode(const QString& ACode) { return ClassesWithCodeOf(ACode, true); }

QList<TClassTD*> ClassesWithCodeInGroup(const QString& ACode, const TGroupTD* AGroup) {
  if (const TLookupIndex* index = ClassIndex()) return index->byCodeAndGroup.value({ACode, AGroup});
  QList<TClassTD*> classes = ClassesWithCode(ACode);
  classes.removeIf([&](const TClassTD* c) { return GroupOfClass(c) != AGroup; });
  return classes;
}

TRoomTD* RoomObjFromCode(const QString& RoomCode) { return FirstWithCode(RoomList(), RoomCode); }
TTeacherTD* TeacherObjFromCode(const QString& TeacherCode) { return FirstWithCode(TeacherList(), TeacherCode); }

QStringList CodeItems(const QString& Text) {
  QStringList items;
  // A blank text has no items at all, but "A,,B" gives three, the middle one empty.
  if (TrimBlanks(Text).isEmpty()) return items;
  for (QString item : Text.split(',')) {
    int i = 0;
    while (i < item.size() && item[i] == ' ') ++i;
    items << item.mid(i);
  }
  return items;
}

QList<TRoomTD*> getTheRoomListFromCode(const QString& Text, TListn* AMissing) {
  return ListFromCodes<TRoomTD>(Text, AMissing, RoomObjFromCode);
}

QList<TTeacherTD*> getTheTeacherListFromCode(const QString& Text, TListn* AMissing) {
  return ListFromCodes<TTeacherTD>(Text, AMissing, TeacherObjFromCode);
}

QList<TClassTD*> getTheClassListFromCode(const QString& Text, bool notShare, bool isClassCode, TListn* AMissing) {
  QList<TClassTD*> CList;
  QSet<const TClassTD*> listed;
  QSet<QString> looked;  // a code given again lists nothing more
  QStringList missing;
  for (const QString& item : CodeItems(Text)) {
    const QString code = TrimBlanks(item);
    const QList<TClassTD*> found = ClassesWithCodeOf(code, isClassCode);
    // An unknown code is noted each time it occurs; a known one counts only the first time.
    if (found.isEmpty()) missing << item;
    if (found.isEmpty() || looked.contains(code)) continue;
    looked.insert(code);
    for (TClassTD* c : found)
      if ((notShare || c->TeacherShareAll() || c->RoomShareAll()) && !listed.contains(c)) {
        listed.insert(c);
        CList << c;
      }
  }
  if (AMissing) *AMissing = {missing.join(", "), int(missing.size())};
  return CList;
}

TPeriodTD* PeriodObjFromDayAndPeriodCode(const QString& DayCode, const QString& PeriodCode) {
  if (const TLookupIndex* index = PeriodIndex()) return index->byDayAndCode.value({DayCode, PeriodCode});
  if (!PeriodList()) return nullptr;
  for (TPeriodTD* period : PeriodList()->Records())
    if (TBaseName::CodeOf(period->GetDay()) == DayCode && period->GetCode() == PeriodCode) return period;
  return nullptr;
}

TPeriodTD* PeriodFromText(const QString& AText) {
  const QString text = TrimBlanks(AText);
  if (const TLookupIndex* index = PeriodIndex()) {
    // A miss here is not final; the text still goes on to be cut into a day and a period code
    // below.
    if (TPeriodTD* period = index->byText.value(text)) return period;
  } else {
    if (!PeriodList()) return nullptr;
    for (TPeriodTD* period : PeriodList()->Records())
      if (period->DayAndPeriodCode() == text) return period;
  }
  // Blanks between the two codes count as one.
  const int blank = int(text.indexOf(' '));
  // For "Mo   1" the cut falls at place 2, giving "Mo" and, once trimmed, "1". The cut is at the
  // first blank, so a day code that itself holds a blank depends on the exact match above.
  if (blank < 0) return nullptr;
  return PeriodObjFromDayAndPeriodCode(text.left(blank), TrimBlanks(text.mid(blank)));
}

namespace {

TPeriodItems ReadPeriodItems(const QString& Text) {
  TPeriodItems read;
  auto unknown = [&read](const QString& APart) {
    if (read.unknown.isEmpty()) read.unknown = APart;
  };
  for (const QString& item : CodeItems(Text)) {
    // An item with a dash is read as a range and cut at its first dash; PeriodFromText trims the
    // blanks around it.
    const int dash = int(item.indexOf('-'));
    if (dash < 0) {
      if (TPeriodTD* period = PeriodFromText(item))
        read.periods << period;
      else
        unknown(TrimBlanks(item));
      continue;
    }
    TPeriodTD* from = PeriodFromText(item.left(dash));
    TPeriodTD* to = PeriodFromText(item.mid(dash + 1));
    if (!from) unknown(TrimBlanks(item.left(dash)));
    if (!to) unknown(TrimBlanks(item.mid(dash + 1)));
    // A range with an unknown end adds no periods, not even the end that was found.
    if (!from || !to) continue;
    // Both ends are included and a range may run over from one day to the next. If the first
    // period stands after the second, as with places 2 and 0, nothing is added and nothing is
    // reported as unknown.
    for (int i = PeriodIndexOf(from); i >= 0 && i <= PeriodIndexOf(to); ++i) read.periods << PeriodList()->Item(i);
  }
  return read;
}

}  // namespace

// The rows of a sheet repeat their period texts (a group's unavailable periods on each of its classes):
// while an index stands each text is read once.
void findPeriodListFromCode(const QString& Text, QList<TPeriodTD*>& PrdList, QString* AResult) {
  const TLookupIndex* index = PeriodIndex();
  // The stored reading is found by the exact text, blanks included, and holds the unknown part
  // too, so a repeated text reports the same one again.
  auto known = index ? index->periodItems.constFind(Text) : QHash<QString, TPeriodItems>::const_iterator();
  if (index && known == index->periodItems.cend()) known = index->periodItems.insert(Text, ReadPeriodItems(Text));
  const TPeriodItems read = index ? *known : ReadPeriodItems(Text);
  PrdList << read.periods;
  // Set on each call, so a text whose items are all known clears what an earlier call left here.
  if (AResult) *AResult = read.unknown;
}

QString getPeriodStringFromPrdList(QList<TPeriodTD*> PrdList) {
  const int count = PeriodList() ? PeriodList()->Count() : 0;
  // With fewer than two periods in the cycle the text is empty, whatever PrdList holds.
  if (count < 2) return {};
  QList<int> indexes;
  for (TPeriodTD* period : PrdList) {
    const int i = PeriodIndexOf(period);
    // Repeats and periods outside the period list are dropped, so the order and duplicates of
    // PrdList do not affect the text.
    if (i >= 0 && !indexes.contains(i)) indexes << i;
  }
  std::sort(indexes.begin(), indexes.end());
  QStringList items;
  // Each pass takes the longest run of neighbouring places from a to b. In a cycle of six periods,
  // places 0, 1, 2, 4, 5 give the run 0 to 2 as "first - last", then 4 and 5 as two items, because
  // 5 is the cycle's last place.
  for (int a = 0; a < indexes.size();) {
    int b = a;
    while (b + 1 < indexes.size() && indexes[b + 1] == indexes[b] + 1) ++b;
    const QString first = PeriodList()->Item(indexes[a])->DayAndPeriodCode();
    const QString last = PeriodList()->Item(indexes[b])->DayAndPeriodCode();
    // A run of exactly the cycle's last two periods is written as two items.
    const bool lastTwo = b == a + 1 && indexes[b] == count - 1;
    if (a == b)
      items << first;
    else if (lastTwo)
      items << first << last;
    else
      items << first + " - " + last;
    a = b + 1;
  }
  return items.join(", ");
}

QString getPrdListFromPeriodsUnav(const TPeriodUnavailableTDList& PrdUList) {
  QList<TPeriodTD*> periods;
  for (const TPeriodUnavailableTD* record : PrdUList) periods << record->fPeriod;
  return getPeriodStringFromPrdList(periods);
}

QString getPrdListFromTchrPeriodsUnav(const TPeriodUnavailableTDList& PrdUList, bool notAtSchool) {
  QList<TPeriodTD*> periods;
  // Each record belongs to exactly one value of notAtSchool, so the two calls split a teacher's
  // records between them.
  for (const TPeriodUnavailableTD* record : PrdUList)
    if (record->fNotAtSchool == notAtSchool) periods << record->fPeriod;
  return getPeriodStringFromPrdList(periods);
}

int GroupLeftToAllocate(AllocateType AKind, int ANo, int* ARemaining) {
  try {
    // Blocks and groups both count from 1, and a group below 1 stands for none and is skipped. The
    // checked at() calls raise the exception caught below, so 0 means either that nothing is left
    // or that the tables do not cover the item. ARemaining is written only when a group is found.
    const int blocks = FindBlcksForRCRmOrTchr(AKind, ANo);
    for (int b = 1; b <= blocks; ++b) {
      const int group = FindGrpfromRCRmOrTchr(AKind, ANo, b);
      if (group >= 1 && TheCells.PeriodsRemForGrp.at(std::size_t(group)) > 0) {
        if (ARemaining) *ARemaining = TheCells.PeriodsRemForGrp.at(std::size_t(group));
        return group;
      }
    }
  } catch (const std::out_of_range&) {
    // Tables not built for this item: nothing to allocate is known.
  }
  return 0;
}

bool loadNotAllocated(int TchrNo) { return GroupLeftToAllocate(teacherA, TchrNo) != 0; }

TGroupTD* GroupOfClass(const TClassTD* AClass) {
  return AClass->GetClassGroup() ? AClass->GetClassGroup()->GetGroup() : nullptr;
}

int PeriodsLeftOfClass(const TClassTD* AClass) {
  TGroupTD* group = GroupOfClass(AClass);
  return group ? group->GetPeriodsRemaining() : 0;
}

QList<TPeriodTD*> AllocatedPeriodsOfClass(const TClassTD* AClass) {
  QList<TPeriodTD*> periods;
  if (TGroupTD* group = GroupOfClass(AClass)) {
    periods.reserve(group->_ListPeriodsAllocated.Count());
    // Allocations without a period are passed over, so the result can be shorter than the group's
    // allocation list.
    for (const TPeriodAllocatedTD* allocation : group->_ListPeriodsAllocated)
      if (allocation->fPeriod) periods << allocation->fPeriod;
  }
  return periods;
}
