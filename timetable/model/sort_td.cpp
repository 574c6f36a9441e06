/*
 * Orders the timetable lists by different keys. The plain pointer lists go through SortBy, which
 * turns a comparison giving a difference into the yes-or-no test the standard sort needs; small
 * helpers for roll class, block and MRCG are combined into the longer keys. Owned lists are sorted
 * through their own Sort with a direct less-than test. ReorderDistinct stands apart: it compares
 * no keys but brings a list into an order worked out elsewhere.
 */
#include "timetable/model/sort_td.h"

#include <QHash>
#include <algorithm>

#include "core/str_helpers.h"
#include "options/model/class_so.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_session_td.h"

namespace {

// A comparison gives a difference: negative first before second, 0 equal, positive after.
template <class T, class TCompare>
void SortBy(QList<T*>& list, TCompare compare) {
  if (list.size() < 2) return;  // nothing to order, and an empty list stays unallocated
  // Only the sign of the difference counts. Swapping the two records must swap that sign, and
  // equal records must give 0, or std::sort has no valid order to work with.
  const auto less = [&](const T* a, const T* b) { return compare(a, b) < 0; };
  // A list in strict order is the only order the sort can give it: it is left as it is.
  if (std::adjacent_find(list.cbegin(), list.cend(), [&](const T* a, const T* b) { return !less(a, b); }) == list.cend())
    return;
  // Lists with equal neighbours get here even when already in order: order numbers 1, 2, 3 return
  // above, while 1, 2, 2 are sorted and the two equal records may change places.
  std::sort(list.begin(), list.end(), less);
}

// TBaseName::OrderNoOf, inline for the comparisons.
int OrderNo(const TBaseName* record) { return record ? record->GetOrderNo() : 0; }

// Null entries are allowed and come before records with positive order numbers. The subtraction
// relies on order numbers whose difference fits an int.
template <class T>
void SortOnOrderNo(QList<T*>& list) {
  SortBy(list, [](const T* a, const T* b) { return OrderNo(a) - OrderNo(b); });
}

// Compares by character code, so capitals come before small letters: "Zed" stands before "adam".
int Ordinal(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive); }

// Identical texts are equal, others compared with A-Z folded.
int ClassNameText(const TClassTD* a, const TClassTD* b) {
  const QString ta = TClassNameTD::NameListFormatOf(a->fClassName);
  const QString tb = TClassNameTD::NameListFormatOf(b->fClassName);
  return ta == tb ? 0 : Str::CompareTextAscii(ta, tb);
}

// A missing class group and one without a roll class both count as 0.
int RollClassOrder(const TClassGroupTD* classGroup) {
  return OrderNo(classGroup ? classGroup->fRollClass : nullptr);
}

// The block matters only within one roll class order. Orders 3 and 5 give -2 whatever the blocks
// are; orders 3 and 3 with blocks 1 and 4 give -3, so the first record leads.
int RollClassThenBlock(const TClassGroupTD* a, const TClassGroupTD* b) {
  if (const int d = RollClassOrder(a) - RollClassOrder(b)) return d;
  return (a ? a->fBlockNo : 0) - (b ? b->fBlockNo : 0);
}

// The same keys with the block leading: block 1 of the roll class with order 9 comes before block
// 2 of the one with order 1.
int BlockThenRollClass(const TClassGroupTD* a, const TClassGroupTD* b) {
  if (const int d = (a ? a->fBlockNo : 0) - (b ? b->fBlockNo : 0)) return d;
  return RollClassOrder(a) - RollClassOrder(b);
}

// An MRCG on one side only has to win although the missing one counts as 0. With order 4 against
// none, the numbers differ and ma is set, so the result is -1, where a plain difference would give
// 4 and put it last. With none on either side the numbers are equal, and roll class and block
// decide.
int MRCGRule(const TMRCGTD* ma, const TClassGroupTD* a, const TMRCGTD* mb, const TClassGroupTD* b) {
  const int oa = OrderNo(ma);
  const int ob = OrderNo(mb);
  if (oa == ob) return RollClassThenBlock(a, b);
  if (ma && mb) return oa - ob;
  return ma ? -1 : 1;
}

// ClassGroup() is not a const method, while the comparisons receive const groups.
TClassGroupTD* FirstClassGroup(const TGroupTD* group) { return const_cast<TGroupTD*>(group)->ClassGroup(); }

}  // namespace

bool ReorderDistinct(TBaseNameList& AList, const QList<TBaseName*>& AOrder) {
  QHash<const TBaseName*, int> at;  // where each record now stands
  at.reserve(AList.Count());
  for (int i = 0; i < AList.Count(); ++i) {
    at.insert(AList.Items(i), i);
    // A repeated record overwrites its entry instead of adding one. For A, B, A the map holds 2
    // entries after the third insert, not 3, and the function returns before any exchange.
    if (at.size() != i + 1) return false;
  }
  // Each step brings the right record to place i and leaves the places before it alone. From A, B,
  // C to the order C, A, B: C is exchanged with A, giving C, B, A; then A with B, giving C, A, B;
  // then B is already in place.
  for (int i = 0; i < int(AOrder.size()); ++i) {
    // A record absent from the map would read as place 0, so AOrder must hold exactly the records
    // of AList.
    const int j = at.value(AOrder[i]);
    if (j == i) continue;
    // The map is brought up to date before the exchange, while Items(i) is still the record about
    // to move to j.
    at[AList.Items(i)] = j;
    at[AOrder[i]] = i;
    AList.Exchange(i, j);
  }
  return true;
}

void SortTeacherListOnOrderNo(QList<TTeacherTD*>& AList) { SortOnOrderNo(AList); }
void SortRoomListOnOrderNo(QList<TRoomTD*>& AList) { SortOnOrderNo(AList); }
void SortFacultyListOnOrderNo(QList<TFacultyTD*>& AList) { SortOnOrderNo(AList); }
void SortRURListOnOrderNo(QList<TRURTD*>& AList) { SortOnOrderNo(AList); }
void SortRollClassListOnOrderNo(QList<TRollClassTD*>& AList) { SortOnOrderNo(AList); }
void SortUnscheduledDutiesListOnOrderNo(QList<TUnscheduledDutyTD*>& AList) { SortOnOrderNo(AList); }
void SortMeetingsListOnOrderNo(QList<TMeetingTD*>& AList) { SortOnOrderNo(AList); }
void SortClassNameListOnOrderNo(QList<TClassNameTD*>& AList) { SortOnOrderNo(AList); }
void SortStudentListOnOrderNo(QList<TStudentTD*>& AList) { SortOnOrderNo(AList); }

// Records are read directly here, so unlike the order number sorts this one cannot take a list
// with null entries.
void SortTeacherListOnNameListFormat(QList<TTeacherTD*>& AList) {
  SortBy(AList, [](const TTeacherTD* a, const TTeacherTD* b) { return Ordinal(a->NameListFormat(), b->NameListFormat()); });
}

void SortRoomListOnNameListFormat(QList<TRoomTD*>& AList) {
  SortBy(AList, [](const TRoomTD* a, const TRoomTD* b) { return Ordinal(a->NameListFormat(), b->NameListFormat()); });
}

// Entries without a period count as 0 and come before those with positive order numbers.
void SortPeriodUnavailableTDList(TOwnedList<TPeriodUnavailableTD>& AList) {
  AList.Sort([](const TPeriodUnavailableTD* a, const TPeriodUnavailableTD* b) {
    return TBaseName::OrderNoOf(a->fPeriod) < TBaseName::OrderNoOf(b->fPeriod);
  });
}

void SortPeriodAllocatedTDList(TOwnedList<TPeriodAllocatedTD>& AList) {
  AList.Sort([](const TPeriodAllocatedTD* a, const TPeriodAllocatedTD* b) {
    return TBaseName::OrderNoOf(a->fPeriod) < TBaseName::OrderNoOf(b->fPeriod);
  });
}

void SortClassListOnRollClassOrderNoBlockNoAndRowNo(QList<TClassTD*>& AList) {
  SortBy(AList, [](const TClassTD* a, const TClassTD* b) {
    if (const int d = RollClassThenBlock(a->fClassGroup, b->fClassGroup)) return d;
    return a->GetRow() - b->GetRow();
  });
  // Numbering is separate from the sort, so a single class, which SortBy leaves alone, still gets
  // number 1. Passing only some of the classes numbers just those, again from 1.
  int number = 0;
  for (TClassTD* c : AList) c->SetClassNo(++number);
}

// The row is not part of this key, so classes of one roll class with the same code keep no fixed
// order.
void SortClassListOnRollClassOrderAndClassCode(QList<TClassTD*>& AList) {
  SortBy(AList, [](const TClassTD* a, const TClassTD* b) {
    if (const int d = RollClassOrder(a->fClassGroup) - RollClassOrder(b->fClassGroup)) return d;
    return Str::CompareTextAscii(TBaseName::CodeOf(a->fClassName), TBaseName::CodeOf(b->fClassName));
  });
}

void SortClassSOListOnFileNameRollClassOrderAndClassCode(QList<TClassSO*>& AList) {
  SortBy(AList, [](const TClassSO* a, const TClassSO* b) {
    // Names that differ only in case give 0 here and fall through, so the classes of "Year7" and
    // "YEAR7" are ordered together by roll class, as if from one file.
    if (a->fFileName != b->fFileName)
      if (const int d = Str::CompareTextAscii(a->fFileName, b->fFileName)) return d;
    if (const int d = TBaseName::OrderNoOf(a->GetRollClass()) - TBaseName::OrderNoOf(b->GetRollClass())) return d;
    return Str::CompareTextAscii(a->GetCode(), b->GetCode());
  });
}

void SortClassListOnClassNameFormat(QList<TClassTD*>& AList) { SortBy(AList, ClassNameText); }

void SortClassListOnNoStudentsAndClassNameFormat(QList<TClassTD*>& AList) {
  SortBy(AList, [](const TClassTD* a, const TClassTD* b) {
    // Subtracted the other way round to put larger classes first: 12 students against 25 gives 13,
    // so the second class leads.
    if (const int d = b->GetNoStudentsTimetabledLesson() - a->GetNoStudentsTimetabledLesson()) return d;
    return ClassNameText(a, b);
  });
}

void SortClassListOnTeacherNameFormatAndClassNameFormat(QList<TClassTD*>& AList) {
  SortBy(AList, [](const TClassTD* a, const TClassTD* b) {
    // A class without a teacher has an empty text and so comes before those whose teacher has a
    // name. Teacher names are compared by character code, class names with case folded.
    const QString ta = a->fTeacher ? a->fTeacher->NameListFormat() : QString();
    const QString tb = b->fTeacher ? b->fTeacher->NameListFormat() : QString();
    if (const int d = Ordinal(ta, tb)) return d;
    return ClassNameText(a, b);
  });
}

void SortPeriodYardDutySessionList(TPeriodYardDutySessionTDList& AList) {
  // Place of an entry around its period: sessions before at -1, the period at 0, sessions after at 1.
  auto side = [](const TPeriodYardDutySessionTD* e) {
    return !e->fYardDutySession ? 0 : e->fYardDutySession->fPrecedes ? -1 : 1;
  };
  // For one period, the entries after-1, before-2, the period itself and before-1 come out as
  // before-1, before-2, the period, after-1.
  AList.Sort([&](const TPeriodYardDutySessionTD* a, const TPeriodYardDutySessionTD* b) {
    const int pa = TBaseName::OrderNoOf(a->fPeriod);
    const int pb = TBaseName::OrderNoOf(b->fPeriod);
    if (pa != pb) return pa < pb;
    if (side(a) != side(b)) return side(a) < side(b);
    // Both entries are the period itself and have no session; returning here keeps the last line
    // from reading a null one.
    if (side(a) == 0) return false;
    return a->fYardDutySession->fSessionNo < b->fYardDutySession->fSessionNo;
  });
}

void SortClassGroupListOnRollClass(QList<TClassGroupTD*>& AList) { SortBy(AList, RollClassThenBlock); }

void SortClassGroupListOnBlockNoRollClass(QList<TClassGroupTD*>& AList) { SortBy(AList, BlockThenRollClass); }

// A group has no roll class or block in this key of its own; those of the class group that
// ClassGroup() returns stand for it, and a group without one counts as 0 for both.
void SortGroupListOnRollClass(QList<TGroupTD*>& AList) {
  SortBy(AList, [](const TGroupTD* a, const TGroupTD* b) { return RollClassThenBlock(FirstClassGroup(a), FirstClassGroup(b)); });
}

void SortGroupListOnMRCGRollClassClassGroupBlockNo(QList<TGroupTD*>& AList) {
  // The MRCG is taken from the group itself, while roll class and block come from its class group.
  SortBy(AList, [](const TGroupTD* a, const TGroupTD* b) {
    return MRCGRule(a->fMRCG, FirstClassGroup(a), b->fMRCG, FirstClassGroup(b));
  });
}

void SortClassGroupListOnMRCGRollClassClassGroupBlockNo(QList<TClassGroupTD*>& AList) {
  SortBy(AList, [](const TClassGroupTD* a, const TClassGroupTD* b) { return MRCGRule(a->fMRCG, a, b->fMRCG, b); });
}

void SortGroupListByClassGroupBlockNo(QList<TGroupTD*>& AList) {
  SortBy(AList, [](const TGroupTD* a, const TGroupTD* b) { return BlockThenRollClass(FirstClassGroup(a), FirstClassGroup(b)); });
}
