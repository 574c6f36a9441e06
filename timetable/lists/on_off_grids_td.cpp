/*
 * Builds grids that show for each included teacher or room how its periods stand, below rows for
 * the selected groups, and counts where the two collide. The public routines pick a layout, a cell
 * writer and a collision rule, and OnOffList does the rest: frame, group rows, item rows, counts,
 * final size. The counts are worked out from the text already in the grid, so a change to what a
 * cell shows can change the counts too. The blocked lists also leave allocation codes set up once
 * the grid is filled.
 */
#include "timetable/lists/on_off_grids_td.h"

#include <QLabel>
#include <QList>
#include <QStringList>
#include <functional>

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/reg_core.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/lists/allocation_grids_td_internal.h"
#include "timetable/lists/period_headings_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_clash_codes_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/frame/header_form.h"

namespace {

using namespace AllocationGridsTD;

// Periods has a column per period. Days has a column per day, holding a character for each of its
// periods. Blocks places its cells by period number as Periods does, but under block headings and
// with blocked allocations.
enum class TLayout { Periods, Days, Blocks };

// The notice in Label1 spells this number out, so the two must change together. It is also how
// many groups the teacher lists analyse; the room lists pass 10.
constexpr int kShownGroups = 30;

// Empty when the setting is off, which removes the group rows and leaves the C column without
// counts. Otherwise the included groups come in list order, and that order decides which are shown
// when there are too many.
QList<TGroupTD*> SelectedGroups() {
  QList<TGroupTD*> groups;
  if (RegT && RegT->fShowSelectedGroups && GroupTDList)
    for (TGroupTD* group : GroupTDList->Records())
      if (group->GetIncluded()) groups << group;
  return groups;
}

// OnOffList calls this for every list, passing an empty text when the notice does not apply. The
// colour is set only when the header and its label exist.
void Label1(bool AShow) {
  ShowLabel1(AShow ? QStringLiteral("First 30 selected groups only displayed and analysed") : QString());
  THeaderF* header = GetHeader();
  if (AShow && header && header->lbl1)
    header->lbl1->setStyleSheet(QStringLiteral("color: %1").arg(ColorToQColor(clRedContrast).name()));
}

// The order of this result fixes the character positions in a day cell. Group rows and item rows
// both take their periods from here, so the same position stands for the same period in both,
// which CompressedCount relies on.
QList<TPeriodTD*> PeriodsOfDay(const TDayTD* ADay) {
  QList<TPeriodTD*> periods;
  if (PeriodList())
    for (TPeriodTD* period : PeriodList()->Records())
      if (period->fDay == ADay) periods << period;
  return periods;
}

// The grid of the family: leading columns, period columns, the selected groups' rows and the item
// rows, then the collision counts.
struct TOnOffGrid {
  TAdvStringGrid* asg;
  TLayout layout;
  bool teachers;
  // The number of leading columns, which is also the first period, day or block column. The C
  // column is the last of them, at lead() - 1: column 4 for teachers and 2 for rooms.
  int lead() const { return teachers ? 5 : 3; }

  void Frame() const {
    sgClear(asg);
    const int F = lead();
    if (layout == TLayout::Blocks)
      ColumnHeadings(asg, F);
    else if (layout == TLayout::Periods)
      DayHeadingsMerged(asg, F);
    else {
      const int days = DayList() ? DayList()->Count() : 0;
      // The width follows the number of days: a room grid over five days has 3 + 5 = 8 columns.
      asg->SetColCount(F + days);
      for (int d = 0; d < days; ++d) asg->SetCells(F + d, 0, DayList()->Item(d)->NameListFormat());
    }
    const QStringList headings = teachers ? QStringList{"No", "Teacher", "AL", "PL", "C"} : QStringList{"No", "Room", "C"};
    for (int col = 0; col < F; ++col) asg->SetCells(col, 0, headings[col]);
    if (teachers) {
      asg->AddComment(2, 0, "Actual Load (Information Stage)");
      asg->AddComment(3, 0, "Proposed Load");
    }
    asg->AddComment(F - 1, 0, "Clashes with selected groups");
  }

  // Writes the groups from row 1 on and returns how many rows they took. The caller starts the
  // items after that row, so 0 puts the first item directly under the headings. The second heading
  // changes only when there are groups to show.
  int GroupRows(const QList<TGroupTD*>& AGroups) const {
    if (AGroups.isEmpty()) return 0;
    asg->SetCells(1, 0, teachers ? "Group/Teacher" : "Group/Room");
    const int shown = std::min<int>(int(AGroups.size()), kShownGroups);
    sgRowCountCheck(asg, shown);
    for (int k = 1; k <= shown; ++k) {
      TGroupTD* group = AGroups[k - 1];
      asg->SetCells(0, k, QString::number(k) + ' ');
      asg->SetCells(1, k, group->GetName());
      if (layout == TLayout::Days) {
        const int days = DayList() ? DayList()->Count() : 0;
        for (int d = 0; d < days; ++d) {
          // Each period of the day adds a character, "A" or "-", so a group allocated in the first
          // and last of four periods reads "A--A".
          QString cell;
          for (const TPeriodTD* period : PeriodsOfDay(DayList()->Item(d)))
            cell += group->IfPeriodAllocated(period) ? QLatin1Char('A') : QLatin1Char('-');
          asg->SetCells(lead() + d, k, cell);
        }
        continue;
      }
      // The block list is held through a smart pointer and can be absent, hence the null check
      // that follows; the other list is a member of the group and always exists.
      const TPeriodAllocatedTDList* allocations =
          layout == TLayout::Blocks ? group->_ListBlockPeriodsAllocated.get() : &group->_ListPeriodsAllocated;
      if (allocations)
        for (const TPeriodAllocatedTD* a : *allocations)
          if (a->fPeriod) asg->SetCells(a->fPeriod->GetOrderNo() + lead() - 1, k, "A");
    }
    return shown;
  }

  // The C cell of each item row: per analysed group row the cells where both collide.
  void Counts(int AGroupRows, int AAnalysed, int AFirstItemRow, int ALastItemRow,
              const std::function<bool(const QString& groupCell, const QString& itemCell)>& ACollides,
              const QString& ASeparator) const {
    const int C = lead() - 1;
    for (int row = AFirstItemRow; row <= ALastItemRow; ++row) {
      QStringList counts;
      // Bounded by the rows really shown as well as by the analysis limit: with 12 groups on a
      // room grid, 12 rows are shown and the first 10 are counted.
      for (int g = 1; g <= std::min(AGroupRows, AAnalysed); ++g) {
        int count = 0;
        for (int col = lead(); col < asg->ColCount(); ++col)
          if (ACollides(asg->Cells(col, g), asg->Cells(col, row))) ++count;
        counts << QString::number(count);
      }
      // The counts stand in group row order, zeros included, so two collisions with the first
      // group and none with the second read "2,0".
      asg->SetCells(C, row, counts.join(ASeparator));
    }
  }

  // ARows is the last row used, group rows included. With 2 groups and 5 items it is 7, which
  // gives 8 rows, the first 3 of them fixed: the headings and both groups stay in view while the
  // items scroll.
  void Finish(int AGroupRows, int ARows) const {
    asg->SetRowCount(ARows + 1);
    asg->SetFixedCols(lead());
    asg->SetFixedRows(AGroupRows + 1);
    asg->AutoSizeColumns();
  }
};

// Character by character up to the shorter text: the group's "A" beside a character that counts.
int CompressedCount(const QString& AGroup, const QString& AItem, const QString& AFree) {
  // AFree holds the item characters that do not count. With group "A-AA", item "1-U4" and free
  // "-U", positions 0 and 3 count, position 1 has no "A" and position 2 is free, so the result is
  // 2.
  int count = 0;
  const qsizetype n = std::min(AGroup.size(), AItem.size());
  for (qsizetype i = 0; i < n; ++i)
    if (AGroup[i] == QLatin1Char('A') && !AFree.contains(AItem[i])) ++count;
  return count;
}

// Periods are matched by pointer and the first entry found wins. An empty result means the period
// is not in the list.
QString TypeCodeIn(const TPeriodUnavailableTDList& AList, const TPeriodTD* APeriod) {
  for (const TPeriodUnavailableTD* u : AList)
    if (u->GetPeriod() == APeriod) return u->TypeCode();
  return {};
}

// The common course of the six lists. ACells fills an item's columns after the leading ones.
// ACollides judges whole cells in the period and block layouts, while the day layout ignores it
// and compares characters with AFree instead. AAnalysed limits the groups counted, not the groups
// shown.
template <class Item>
void OnOffList(TAdvStringGrid* asg, TLayout ALayout, const QList<Item*>& AItems,
               const std::function<void(TOnOffGrid&, int row, Item*)>& ACells,
               const std::function<bool(const QString&, const QString&)>& ACollides, int AAnalysed,
               const QString& ASeparator, const QString& AFree) {
  constexpr bool teachers = std::is_same_v<Item, TTeacherTD>;
  TOnOffGrid grid{asg, ALayout, teachers};
  grid.Frame();
  const QList<TGroupTD*> groups = SelectedGroups();
  Label1(groups.size() > kShownGroups);
  const int groupRows = grid.GroupRows(groups);
  int row = groupRows;
  for (Item* item : AItems) {
    // Excluded items take no row, so the numbers in the first column can skip while the rows stay
    // consecutive.
    if (!item->GetIncluded()) continue;
    sgRowCountCheck(asg, ++row);
    asg->SetCells(0, row, QString::number(item->GetOrderNo()));
    asg->SetCells(1, row, NameColumn(item));
    if constexpr (teachers) {
      asg->SetCells(2, row, DecimalWrite(item->LoadInfo()));
      asg->SetCells(3, row, DecimalWrite(item->GetLoadProposed()));
    }
    ACells(grid, row, item);
  }
  // Runs after all item rows are written, because the counts read both sides back from the grid.
  // Without group rows the C cells stay empty.
  if (groupRows > 0) {
    if (ALayout == TLayout::Days) {
      const int C = grid.lead() - 1;
      for (int r = groupRows + 1; r <= row; ++r) {
        QStringList counts;
        // The same bound as in Counts, but the collisions inside each day cell are added up over
        // the days.
        for (int g = 1; g <= std::min(groupRows, AAnalysed); ++g) {
          int count = 0;
          for (int col = grid.lead(); col < asg->ColCount(); ++col)
            count += CompressedCount(asg->Cells(col, g), asg->Cells(col, r), AFree);
          counts << QString::number(count);
        }
        asg->SetCells(C, r, counts.join(ASeparator));
      }
    } else {
      grid.Counts(groupRows, AAnalysed, groupRows + 1, row, ACollides, ASeparator);
    }
  }
  grid.Finish(groupRows, row);
}

bool NotEmpty(const QString&, const QString& AItem) { return !AItem.isEmpty(); }

// Turns a test of the item's cell into a collision rule that also wants "A" in the group's cell.
// It takes a plain function pointer, so the lambdas handed to it cannot capture anything; the
// pointer is copied into the result, which may outlive this call.
auto Collide(bool (*AItemCounts)(const QString&)) {
  return [AItemCounts](const QString& group, const QString& item) { return group == QLatin1String("A") && AItemCounts(item); };
}

// A day cell: one character per period of the day.
template <class Text>
void DayCells(TOnOffGrid& AGrid, int ARow, Text AText) {
  // Without a day list nothing is written. AText is asked for the periods in PeriodsOfDay's order,
  // to line up with the group rows.
  const int days = DayList() ? DayList()->Count() : 0;
  for (int d = 0; d < days; ++d) {
    QString cell;
    for (const TPeriodTD* period : PeriodsOfDay(DayList()->Item(d))) cell += AText(period);
    AGrid.asg->SetCells(AGrid.lead() + d, ARow, cell);
  }
}

// The last item of a blocked list whose allocation codes are set up: the cells read none of the codes,
// so only the set-up whose codes are left behind is run, once the grid is filled.
struct TLastSetUp {
  int no = 0;
  int blocks = 0;
};

// The blocks of the item in the analysis tables; none when the tables do not hold it (not yet set up, or the
// item came after them).
int BlocksInTables(AllocateType AType, int ANo) {
  // The number indexes the table directly, so a table of 20 rows covers 0 to 19 and number 20
  // gives no blocks. These checks come before the search so that it is not run for a row that is
  // not there.
  const Array2DInteger* table = GroupsByBlock(AType);
  if (!table || ANo < 0 || std::size_t(ANo) >= table->size() || (*table)[std::size_t(ANo)].empty()) return 0;
  return FindBlcksForRCRmOrTchr(AType, ANo);
}

// The blocked cells of a teacher or room: its block clash codes, then meetings and unavailability of
// the real periods in the block columns they are mapped to.
template <class Item>
void BlockedCells(TOnOffGrid& AGrid, int ARow, Item* AItem, TLastSetUp& ASetUp) {
  constexpr bool teachers = std::is_same_v<Item, TTeacherTD>;
  const AllocateType type = teachers ? teacherA : roomA;
  const int no = AItem->GetOrderNo();
  // Only an item with blocks replaces the record. If items 1, 2 and 3 have 4, 2 and 0 blocks, item
  // 2 with its 2 blocks is what remains.
  if (const int blocks = BlocksInTables(type, no); blocks >= 1) ASetUp = {no, blocks};
  TAdvStringGrid* asg = AGrid.asg;
  if (!PeriodList()) return;
  // The clash codes have to be in the grid before the second loop, which looks at whether a cell
  // is filled to decide between a single code and "B".
  for (TPeriodTD* period : PeriodList()->Records()) {
    QString code;
    if constexpr (teachers)
      code = TeacherBlockedPeriodHasClassesClashCode(AItem, period);
    else
      code = RoomBlockedPeriodHasClassesClashCode(AItem, period);
    if (!code.isEmpty()) asg->SetCells(period->GetOrderNo() + AGrid.lead() - 1, ARow, code);
  }
  if (!IfPeriodsIndexedForBlocks()) return;
  for (TPeriodTD* period : PeriodList()->Records()) {
    const int p = period->GetOrderNo();
    // From a real period to its block column; a period without one is skipped. If period 7 maps to
    // 2, a teacher's cell is in column 2 + 5 - 1 = 6.
    const int q = AllocationGridsTD::Entry(TheSchool.ReversePeriodIndex, p);
    if (q <= 0) continue;
    const int col = q + AGrid.lead() - 1;
    if constexpr (teachers) {
      TPeriodTD* column = PeriodList()->ItemFromNumber(q);
      // A meeting in an empty cell shows "M"; on top of something already there it becomes "B".
      if (column && MeetingObjFromTeacherAndBlockPeriod(AItem, column))
        asg->SetCells(col, ARow, asg->Cells(col, ARow).isEmpty() ? QStringLiteral("M") : QStringLiteral("B"));
      // "B" already stands for more than one reason, so unavailability could not change the cell
      // further.
      if (asg->Cells(col, ARow) == QLatin1String("B")) continue;
    }
    // Teachers hand out a pointer to their list while rooms hold theirs as a member, so both are
    // brought to a pointer for the common code below.
    const TPeriodUnavailableTDList* unavailable;
    if constexpr (teachers)
      unavailable = AItem->GetListPeriodsUnavailable();
    else
      unavailable = &AItem->_ListPeriodsUnavailable;
    const QString type = TypeCodeIn(*unavailable, period);
    // Unavailability merges in the same way: its type code fills an empty cell, and a cell already
    // showing "M" turns into "B".
    if (!type.isEmpty()) asg->SetCells(col, ARow, asg->Cells(col, ARow).isEmpty() ? type : QStringLiteral("B"));
  }
}

QString RoomCell(const TRoomTD* ARoom, const TPeriodTD* APeriod) {
  // The sign decides first: positive gives "X" and negative a blank cell. Only at zero do the
  // class and the unavailability matter, and there a class comes before an unavailability type.
  const int clash = RoomPeriodHasClash(ARoom, APeriod);
  if (clash > 0) return QStringLiteral("X");
  if (clash < 0) return {};
  if (ClassObjFromRoomAndPeriod(ARoom, APeriod)) return APeriod->GetCode();
  const QString type = TypeCodeIn(ARoom->_ListPeriodsUnavailable, APeriod);
  return type.isEmpty() ? APeriod->GetCode() : type;
}

}  // namespace

void ListTPTeachersOnOff(TAdvStringGrid* asg) {
  if (!asg) return;
  // Read once and captured by value, so all rows of the list follow the same setting.
  const bool edits = RegT && RegT->fShowTeacherOnOffEdits;
  OnOffList<TTeacherTD>(
      asg, TLayout::Periods, ItemsOf(TeacherTDList),
      [edits](TOnOffGrid& grid, int row, TTeacherTD* t) {
        for (TPeriodTD* period : PeriodList()->Records())
          grid.asg->SetCells(period->GetOrderNo() + grid.lead() - 1, row, TeacherPeriodHasClashCode(t, period, edits));
      },
      Collide([](const QString& item) { return !item.isEmpty(); }), kShownGroups, ",", {});
}

void ListTPTeachersOnOffCompress(TAdvStringGrid* asg) {
  if (!asg) return;
  const bool edits = RegT && RegT->fShowTeacherOnOffEdits;
  // In the day cells a dash, "U" or "N" does not count as a collision; any other character beside
  // a group's "A" does.
  OnOffList<TTeacherTD>(
      asg, TLayout::Days, ItemsOf(TeacherTDList),
      [edits](TOnOffGrid& grid, int row, TTeacherTD* t) {
        DayCells(grid, row, [t, edits](const TPeriodTD* period) {
          const QString code = TeacherPeriodHasClashCode(t, period, edits);
          // The dash holds the place of a free period. Leaving it out would shift the later
          // characters and match them with the wrong periods of the group rows.
          if (code.isEmpty()) return QStringLiteral("-");
          // A longer code would also shift the positions, so the last digit of the period number
          // stands in for it: period 12 shows "2".
          return code.size() == 1 ? code : QString::number(period->GetPeriodNo() % 10);
        });
      },
      NotEmpty, kShownGroups, ",", QStringLiteral("-UN"));
}

void ListTPRoomsOnOff(TAdvStringGrid* asg) {
  if (!asg) return;
  // A cell showing "U" is not a collision here, so unavailability of that type does not raise the
  // count; other filled cells do.
  OnOffList<TRoomTD>(
      asg, TLayout::Periods, ItemsOf(RoomList()),
      [](TOnOffGrid& grid, int row, TRoomTD* r) {
        for (TPeriodTD* period : PeriodList()->Records())
          grid.asg->SetCells(period->GetOrderNo() + grid.lead() - 1, row, RoomCell(r, period));
      },
      Collide([](const QString& item) { return !item.isEmpty() && item != QLatin1String("U"); }), 10, ",", {});
}

void ListTPRoomsOnOffCompress(TAdvStringGrid* asg) {
  if (!asg) return;
  OnOffList<TRoomTD>(
      asg, TLayout::Days, ItemsOf(RoomList()),
      [](TOnOffGrid& grid, int row, TRoomTD* r) {
        DayCells(grid, row, [r](const TPeriodTD* period) {
          // Looks for a class directly and not through RoomCell, so this list shows no "X". A
          // class takes precedence over unavailability, and a dash keeps the place of a period
          // with neither.
          if (ClassObjFromRoomAndPeriod(r, period)) return period->GetCode();
          const QString type = TypeCodeIn(r->_ListPeriodsUnavailable, period);
          return type.isEmpty() ? QStringLiteral("-") : type;
        });
      },
      NotEmpty, 10, ",", QStringLiteral("-U"));
}

namespace {

template <class Item>
void BlockedOnOffList(TAdvStringGrid* asg, const QList<Item*>& AItems, int AAnalysed, const QString& ASeparator) {
  // Captured by reference in the cell writer, which OnOffList calls only while it runs. It is read
  // after the list is complete, and if no item had blocks the code set-up is skipped.
  TLastSetUp setUp;
  OnOffList<Item>(
      asg, TLayout::Blocks, AItems, [&setUp](TOnOffGrid& grid, int row, Item* item) { BlockedCells(grid, row, item, setUp); },
      Collide([](const QString& item) { return !item.isEmpty(); }), AAnalysed, ASeparator, {});
  // Each item's set-up replaces the codes of the one before: the last one's are what the list leaves.
  if (setUp.blocks >= 1)
    AllocationGridsTD::SetUpCodes(std::is_same_v<Item, TTeacherTD> ? teacherA : roomA, setUp.no, setUp.blocks, true);
}

}  // namespace

void ListTPBlockedTeachersOnOff(TAdvStringGrid* asg) {
  if (!asg) return;
  // The teacher counts are separated by a comma and a space, those of the rooms below by a comma
  // alone.
  BlockedOnOffList<TTeacherTD>(asg, ItemsOf(TeacherTDList), kShownGroups, ", ");
}

void ListTPBlockedRoomsOnOff(TAdvStringGrid* asg) {
  if (!asg) return;
  BlockedOnOffList<TRoomTD>(asg, ItemsOf(RoomList()), 10, ",");
}
