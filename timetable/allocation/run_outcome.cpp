#include "timetable/allocation/run_outcome.h"

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "timetable/allocation/broken_allocations.h"
#include "timetable/allocation/engine_cells.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/model/group_clash_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace FirstGeneration {

namespace {

int PlacedOf(int g) {
  int n = 0;
  for (int c = 1, P = NoPeriodsTD(); c <= P; ++c) n += Placed(g, c);
  return n;
}

// The most periods a group can hold under its day distribution when day d has open[d] cells for it: the
// days' allowances (row[n] days of n periods) given to the days with the most cells first.
int SpreadCapacity(int g, std::vector<int> open) {
  const Array1DInteger& row = At(GroupMaxPeriodsPerDay, g);
  const int D = NoDaysTD(), L = std::min(MaxNoPeriodInDay(), int(row.size()) - 1);
  int days = 0;
  for (int n = 1; n <= L; ++n) days += row[std::size_t(n)];
  const bool maxDaySpread = MiscTD && MiscTD->fMaxDaySpread;
  // Where the daily limit test leaves the group alone its days take what they have open.
  const bool limited = !(L < 1 || (row.size() > 0 && row[0] > D) ||
                         (!maxDaySpread && !DoesOptimumSpreadApply(g) && days == D && L >= 1 && row[1] < D));
  std::sort(open.begin(), open.end(), std::greater<int>());
  if (!limited) {
    int total = 0;
    for (int n : open) total += n;
    return total;
  }
  std::vector<int> allowances;
  for (int n = L; n >= 1; --n)
    for (int k = 0; k < row[std::size_t(n)]; ++k) allowances.push_back(n);
  int capacity = 0;
  for (std::size_t i = 0; i < open.size() && i < allowances.size(); ++i) capacity += std::min(open[i], allowances[i]);
  return capacity;
}

}  // namespace

bool HeldIn(const Array2DByte& ACells, int g, int c) {
  if (g < 0 || g >= int(ACells.size()) || c < 0 || c >= int(ACells[std::size_t(g)].size())) return false;
  const int code = ACells[std::size_t(g)][std::size_t(c)];
  return code == 2 || code == 4;
}

bool GroupsClash(int g, int h) {
  const int kind = At(ArrayGroupClash, g, h);
  return kind == xDoesClash || kind == xTeacherClash || kind == xRoomClash;
}

int PeriodsLeftOfRow(int g) { return std::max(0, At(PeriodsForGrp, g) - PlacedOf(g)); }

int PeriodsLeft() {
  int left = 0;
  for (int g = 1, rows = AllocationRows(); g <= rows; ++g) left += PeriodsLeftOfRow(g);
  return left;
}

int TakeBackBrokenRules(const Array2DByte& ABefore) {
  BrokenAllocations::TCells cells;
  cells.placed = Placed;
  cells.mayTake = [&ABefore](int g, int c) { return !HeldIn(ABefore, g, c); };
  cells.takeBack = [](int g, int c) { SetCell(g, c, 3); };
  cells.period = ColumnPeriod;
  return BrokenAllocations::TakeBack(cells).Total();
}

QString GroupThatCannotBePlaced(const Array2DByte& APrepared) {
  const int D = NoDaysTD(), P = NoPeriodsTD();
  for (int g = 1, G = NoGroupsTD(); g <= G; ++g) {
    if (PeriodsLeftOfRow(g) <= 0 || g >= int(APrepared.size())) continue;
    std::vector<int> open(std::size_t(std::max(D, 0)), 0);
    int cells = 0;
    for (int c = 1; c <= P; ++c) {
      const int code = At(APrepared, g, c);
      if (code != 1 && code != 2) continue;
      ++cells;
      const int d = ColumnDay(c);
      if (d >= 1 && d <= D) ++open[std::size_t(d - 1)];
    }
    const int periods = At(PeriodsForGrp, g);
    const int days = int(std::count_if(open.begin(), open.end(), [](int n) { return n > 0; }));
    if (cells < periods)
      return QString("%1 cannot be scheduled: it has %2 periods to allocate and only %3 periods open to it.")
          .arg(AllocationRowName(g))
          .arg(periods)
          .arg(cells);
    const int capacity = SpreadCapacity(g, open);
    if (capacity < periods)
      return QString("%1 cannot be scheduled with its spread: it has %2 periods to allocate and its spread allows "
                     "only %3 on the %4 days open to it.")
          .arg(AllocationRowName(g))
          .arg(periods)
          .arg(capacity)
          .arg(days);
  }
  return QString();
}

QString ResourceThatCannotBePlaced(const Array2DByte& APrepared) {
  const int P = NoPeriodsTD();
  const struct {
    const Array2DInteger* rows;
    TBaseNameList* list;
    const char* kind;
  } kinds[] = {{&GroupNoFromTchr, TeacherTDList, "Teacher "}, {&GroupNoFromRm, RoomTDList, "Room "},
               {&GroupNoFromRC, RollClassTDList, "Roll Class "}};
  for (const auto& kind : kinds) {
    const int n = kind.list ? kind.list->Count() : 0;
    for (int x = 1; x <= n && x < int(kind.rows->size()); ++x) {
      const Array1DInteger& row = (*kind.rows)[std::size_t(x)];
      if (row.empty()) continue;
      std::set<int> rows;
      for (int i = 1; i <= row[0] && i < int(row.size()); ++i) rows.insert(row[std::size_t(i)]);
      int needed = 0, left = 0, open = 0;
      for (int g : rows) {
        needed += At(PeriodsForGrp, g);
        left += PeriodsLeftOfRow(g);
      }
      if (left == 0) continue;
      for (int c = 1; c <= P; ++c)
        for (int g : rows)
          if (const int code = g < int(APrepared.size()) ? At(APrepared, g, c) : 0; code == 1 || code == 2) {
            ++open;
            break;
          }
      if (open < needed)
        return QString("%1%2 cannot be scheduled: its groups and meetings need %3 periods and only %4 periods are open "
                       "to them.")
            .arg(kind.kind, kind.list->Items(x - 1)->GetCode())
            .arg(needed)
            .arg(open);
    }
  }
  return QString();
}

QString MostConstrainedGroup() {
  int best = 0, bestOpen = 0, bestLeft = 0;
  for (int g = 1, rows = AllocationRows(), P = NoPeriodsTD(); g <= rows; ++g) {
    const int left = PeriodsLeftOfRow(g);
    if (left <= 0) continue;
    int open = 0;
    for (int c = 1; c <= P; ++c) open += Cell(g, c) == 1;
    if (best == 0 || open - left < bestOpen - bestLeft) best = g, bestOpen = open, bestLeft = left;
  }
  if (best == 0) return QString();
  return QString("%1 has %2 period%3 left and %4 period%5 open to it")
      .arg(AllocationRowName(best))
      .arg(bestLeft)
      .arg(bestLeft == 1 ? "" : "s")
      .arg(bestOpen)
      .arg(bestOpen == 1 ? "" : "s");
}

QString PeriodsLeftText(int ALeft) {
  return ALeft == 1 ? QString("1 period of a group or meeting is left to allocate.")
                    : QString("%1 periods of groups and meetings are left to allocate.").arg(ALeft);
}

}  // namespace FirstGeneration
