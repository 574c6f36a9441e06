#pragma once
// What the processing grids share: the allocation grids of roll classes, teachers, rooms and meetings,
// the on/off grids and the unavailability lists.
#include <QList>
#include <QString>
#include <type_traits>

#include "core/reg_core.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/model/period_records_td.h"

class TPeriodTD;

namespace AllocationGridsTD {

// A table entry, or 0 outside the table.
int Entry(const Array1DInteger& ATable, int AIndex);
void Store(Array1DInteger& ATable, int AIndex, int AValue);
// The group is allocated in the column (PossibleMA 2 or 3).
bool AllocatedAt(int AGroup, int AColumn);
// The allocation codes of blocks 1..ABlocks of the resource, by the rules NinePointOneTD chooses.
bool SetUpCodes(AllocateType AType, int ANo, int ABlocks, bool ABlocking);
// The cell letter of a block and period as text; a blank where the period is open.
QString StatusCode(AllocateType AType, int ANo, int AGroup, int ABlock, int APeriod, bool ABlocking);

// A teacher, room or meeting in a fixed name column: "name / code" when the setting asks for it.
template <class Item>
QString NameColumn(const Item* AItem) {
  if (!AItem) return {};
  return RegCore && RegCore->fNameCodeFixedCol2 ? AItem->NameFormatFull() : AItem->NameListFormat();
}

// The records of a list, in list order; none without the list.
template <class List>
auto ItemsOf(const List* AList) {
  using Item = std::remove_pointer_t<decltype(AList->Item(0))>;
  QList<Item*> items;
  if (AList)
    for (Item* item : AList->Records()) items << item;
  return items;
}

// An item that is neither missing nor the "<Blank>" sentinel.
template <class T>
bool Real(const T* AItem, const T* ABlank) {
  return AItem && AItem != ABlank;
}

template <class T>
QString ListFormat(const T* AItem) {
  return AItem ? AItem->NameListFormat() : QString();
}

// The list's record of the period; none when the period is not in it.
TPeriodUnavailableTD* UnavailableIn(const TPeriodUnavailableTDList& AList, const TPeriodTD* APeriod);

// Header label 1 shows the text; an empty text removes it.
void ShowLabel1(const QString& AText);

}  // namespace AllocationGridsTD
