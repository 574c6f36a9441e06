/*
 * Turns real allocations, matched roll class pairs or an engine's result into block allocations,
 * whose positions are columns rather than periods. ThePeriodIndex gives the period standing in a
 * column and ReversePeriodIndex the column of a period, so the two have to stay inverse to each
 * other over 1 to P. Copying the allocations rebuilds both indexes and files the groups' lessons
 * through them. Laying out pairs and taking the engine's result only add or remove single items
 * and leave the column order alone.
 */
#include "timetable/lookahead/blocking_pattern.h"

#include <QSet>

#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/lookahead/match_values.h"
#include "timetable/lookahead/matrix_roll_classes_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_index.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// Tables are used from index 1, so the 0 answered for an index out of range doubles as "none" for
// the callers.
int Entry(const Array1DInteger& ATable, int AIndex) {
  return AIndex >= 0 && AIndex < int(ATable.size()) ? ATable[std::size_t(AIndex)] : 0;
}

void Store(Array1DInteger& ATable, int AIndex, int AValue) {
  if (AIndex >= 0 && AIndex < int(ATable.size())) ATable[std::size_t(AIndex)] = AValue;
}

int Cell(const Array2DByte& ATable, int g, int p) {
  if (g < 0 || g >= int(ATable.size())) return 0;
  const Array1DByte& row = ATable[std::size_t(g)];
  return p >= 0 && p < int(row.size()) ? row[std::size_t(p)] : 0;
}

bool HeldMA(int g, int c) { return Cell(TheCells.PossibleMA, g, c) == 2 || Cell(TheCells.PossibleMA, g, c) == 3; }
bool PlacedAA(int g, int q) { return SchoolFacts::Held(Cell(TheCells.PossibleAA, g, q)); }

TRecordsOf<TGroupTD> Groups() { return GroupTDList ? GroupTDList->Records() : TRecordsOf<TGroupTD>({}); }

TGroupTD* GroupOfBlockObj(const TRollClassTD* ARollClass, int ABlock) {
  const int g = GroupOfBlock(ARollClass, ABlock);
  return g >= 1 && g <= NoGroupsTD() ? GroupTDObj(g) : nullptr;
}

// Only a table too short for the indexes 1 to P is resized. A longer one keeps its old contents,
// so callers overwrite or clear the entries themselves.
void SizePeriodIndexes() {
  const int P = NoPeriodsTD();
  for (Array1DInteger* table : {&ThePeriodIndex, &TheSchool.ReversePeriodIndex})
    if (int(table->size()) < P + 2) *table = Array1DIntegerSetLength(std::move(*table), P);
}

void PeriodsAndMeetingsFollowTheIndex() {
  // Period objects double as columns: the one with order number 3 receives the period standing in
  // column 3. Meetings go the other way, from their period to its column, so both indexes must be
  // complete before this runs.
  if (PeriodTDList)
    for (TPeriodTD* period : PeriodTDList->Records())
      period->SetPeriodIndex(Entry(ThePeriodIndex, period->GetOrderNo()));
  if (MeetingTDList)
    for (TMeetingTD* meeting : MeetingTDList->Records()) {
      const TPeriodTD* period = meeting->GetPeriod();
      meeting->SetColPeriod(period ? PeriodTDObj(Entry(TheSchool.ReversePeriodIndex, period->GetOrderNo())) : nullptr);
    }
}

}  // namespace

bool PatternIsEmpty() {
  for (const TGroupTD* group : Groups())
    if (group->_ListBlockPeriodsAllocated && !group->_ListBlockPeriodsAllocated->IsEmpty()) return false;
  return true;
}

TRollClassTD* TopRollClass() { return RollClassTDObj(1); }

QString TopRollClassNotFullyAllocated() {
  const TRollClassTD* top = TopRollClass();
  // Compares the real allocations, not the block allocations, with the periods each block needs;
  // the first short block decides.
  for (int b = 1, n = BlocksOfRollClass(top); b <= n; ++b)
    if (TGroupTD* group = GroupOfBlockObj(top, b); group && group->_ListPeriodsAllocated.Count() < group->Periods())
      return top->GetCode();
  return {};
}

void CopyAllocationsIntoPattern() {
  const int P = NoPeriodsTD();
  for (TGroupTD* group : Groups())
    if (group->_ListBlockPeriodsAllocated) group->_ListBlockPeriodsAllocated->Clear();
  // The display copy is zeroed along with the lists, so no cell of the previous pattern outlives
  // its block allocation.
  for (Array1DByte& row : TheCells.PossibleMA) std::fill(row.begin(), row.end(), std::uint8_t(0));
  for (Array1DInteger& row : TheCells.RURPeriods) std::fill(row.begin(), row.end(), 0);
  SizePeriodIndexes();
  std::fill(ThePeriodIndex.begin(), ThePeriodIndex.end(), 0);
  std::fill(TheSchool.ReversePeriodIndex.begin(), TheSchool.ReversePeriodIndex.end(), 0);
  // The top roll class's blocks side by side. A period already given a column (two of its blocks
  // allocated together) is not given a second one: the columns stay a reordering of the periods.
  const TRollClassTD* top = TopRollClass();
  // With P = 8, a first block on periods 5 and 2 and a second on 2 and 7 give the column order 5,
  // 2, 7, 1, 3, 4, 6, 8. The second block's period 2 is skipped, so that block gets column 3
  // alone.
  QSet<int> used;
  // A group standing in several blocks of the top roll class is laid out once, and the later pass
  // over the other groups leaves it out too.
  QSet<const TGroupTD*> laidOut;
  int column = 0;
  for (int b = 1, n = BlocksOfRollClass(top); b <= n; ++b) {
    TGroupTD* group = GroupOfBlockObj(top, b);
    if (!group || laidOut.contains(group)) continue;
    laidOut.insert(group);
    for (const TPeriodAllocatedTD* a : group->_ListPeriodsAllocated) {
      const int p = TBaseName::OrderNoOf(a->fPeriod);
      if (p < 1 || p > P || used.contains(p) || column >= P) continue;
      used.insert(p);
      Store(ThePeriodIndex, ++column, p);
      group->ListBlockPeriodsAllocatedAdd(PeriodTDObj(column), a->fManual, QString());
    }
  }
  for (int p = 1; column < P && p <= P; ++p)
    if (!used.contains(p)) Store(ThePeriodIndex, ++column, p);
  // The inverse can be built only now that each column has its period; the groups below find their
  // columns through it.
  for (int c = 1; c <= P; ++c) Store(TheSchool.ReversePeriodIndex, Entry(ThePeriodIndex, c), c);
  for (TGroupTD* group : Groups()) {
    bool other = false;
    for (const TRollClassTD* rc : group->GetListRollClasses()) other = other || (rc && rc->GetOrderNo() >= 2);
    if (!other || laidOut.contains(group)) continue;
    for (const TPeriodAllocatedTD* a : group->_ListPeriodsAllocated)
      if (TPeriodTD* c = PeriodTDObj(Entry(TheSchool.ReversePeriodIndex, TBaseName::OrderNoOf(a->fPeriod))))
        group->ListBlockPeriodsAllocatedAdd(c, a->fManual, QString());
  }
  PeriodsAndMeetingsFollowTheIndex();
}

// Takes items from the end and relies on DeleteBlockAllocation shortening the list, since nothing
// else ends the inner loop.
void EmptyPattern() {
  for (TGroupTD* group : Groups())
    if (group->_ListBlockPeriodsAllocated)
      while (!group->_ListBlockPeriodsAllocated->IsEmpty())
        DeleteBlockAllocation(group, group->_ListBlockPeriodsAllocated->Last());
}

bool MatchingCompleted() {
  // An empty TheMatch counts as not completed, even when both remaining counts are zero.
  return RollClass1Matrix && RollClass2Matrix && !TheMatch.empty() && TheMatching.CountRows < 1 && TheMatching.CountCols < 1;
}

int LayOutMatchedPairs() {
  const int P = NoPeriodsTD();
  // The last column used so far. Pairs of 3 and then 2 periods take columns 1 to 3 and 4 to 5. It
  // may run past P, so the insertions stop at P and the answer is capped.
  int a = 0;
  for (int k = 1, blocks1 = BlocksOfRollClass(RollClass1Matrix); k <= blocks1; ++k)
    for (int j = 1, blocks2 = BlocksOfRollClass(RollClass2Matrix); j <= blocks2; ++j) {
      const int n = TableEntry(TheMatch, k, j);
      if (n < 1) continue;
      TGroupTD* first = GroupOfBlockObj(RollClass1Matrix, k);
      TGroupTD* second = GroupOfBlockObj(RollClass2Matrix, j);
      for (int c = a + 1; c <= a + n && c <= P; ++c) {
        InsertBlockAllocation(first, PeriodTDObj(c), true);
        if (second != first) InsertBlockAllocation(second, PeriodTDObj(c), true);
      }
      a += n;
    }
  return std::min(a, P);
}

void ResetPatternColumnOrder() {
  const int P = NoPeriodsTD();
  if (PeriodTDList)
    for (TPeriodTD* period : PeriodTDList->Records()) period->SetPeriodIndex(period->GetOrderNo());
  SizePeriodIndexes();
  for (int p = 1; p <= P; ++p) {
    Store(ThePeriodIndex, p, p);
    Store(TheSchool.ReversePeriodIndex, p, p);
  }
  GetScaledPeriods(true);
}

int FirstGroupToAutoBlock() {
  for (TGroupTD* group : Groups()) {
    // A set, so a teacher listed twice for the group counts once towards the two that are needed.
    QSet<const TTeacherTD*> teachers;
    for (const TTeacherTD* t : group->GetListTeachers())
      if (t && t->GetOrderNo() >= 1) teachers.insert(t);
    if (teachers.size() >= 2 && Entry(TheCells.PeriodsRemForGrp, group->GetOrderNo()) > 0) return group->GetOrderNo();
  }
  return 0;
}

void TakeAutoBlockResult() {
  const int P = NoPeriodsTD();
  // The engine's table goes by period and the display copy by column, so each comparison
  // translates one side. An entry of 0 in either scale table means the number stands for itself.
  const auto scaled = [](int c) { return Entry(ScalePeriod, c) > 0 ? Entry(ScalePeriod, c) : c; };
  const auto column = [](int q) { return Entry(ReverseScalePeriod, q) > 0 ? Entry(ReverseScalePeriod, q) : q; };
  for (TGroupTD* group : Groups()) {
    const int g = group->GetOrderNo();
    if (group->_ListBlockPeriodsAllocated)
      for (TPeriodAllocatedTD* a : group->_ListBlockPeriodsAllocated->ItemList()) {
        const int c = TBaseName::OrderNoOf(a->fPeriod);
        // Only an item the display copy also holds is dropped; one it doesn't show stays, whatever
        // the engine says.
        if (!PlacedAA(g, scaled(c)) && HeldMA(g, c)) DeleteBlockAllocation(group, a);
      }
    for (int q = 1; q <= P; ++q)
      if (PlacedAA(g, q) && !HeldMA(g, column(q))) InsertBlockAllocation(group, PeriodTDObj(column(q)), false);
  }
}
