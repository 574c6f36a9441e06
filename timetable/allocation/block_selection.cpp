/*
 * Picks one group and one category of columns, then rewrites the engine's list of free choices
 * from that group's open periods there. Run numbers the categories, has GetCategs judge each
 * candidate group, and lets SelectGroup keep the best so far. OrderPeriods then sorts the kept
 * group's periods by the freedom its roll class has left, and getAllocation enters them. The steps
 * share the members of one object, so each GetCategs call must be followed by its SelectGroup
 * before the next group overwrites the tallies.
 */
#include "timetable/allocation/block_selection.h"

#include <bitset>
#include <vector>

#include "timetable/allocation/engine_cells.h"
#include "timetable/analysis/colour_groups.h"
#include "timetable/analysis/feasibility_pass.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_index.h"
#include "timetable/model/roll_class_td.h"

namespace FirstGeneration {

namespace {

// A tally of one group's periods for a category on a day. In the slot past the last day, D + 1,
// the same fields count days instead of periods.
struct gather {
  int Eligible = 0, Doubles = 0, HalfDoubles = 0, CrossDoubles = 0, HalfCrossDoubles = 0, Total = 0;
  std::bitset<256> CrossDubs;
};
using TCategDays = std::vector<gather>;
using TCategs = std::vector<TCategDays>;

class TBlockSelection {
public:
  void Run();

private:
  int GetCategs(int g, bool Equal);
  int GetBestCat() const;
  void RemoveCategColumn(int ColNo);
  void SelectGroup(int g, int TheNoClasses, int TheNoCategs);
  void OrderPeriods(int p, int TheNum);
  int Column(int p) const { return At(TheSchool.ReversePeriodIndex, p); }
  int Categ(int p) const { return At(CategCol, Column(p)); }

  int P = 0, D = 0, NoCategs = 0;
  std::vector<int> CategCol;
  // Indexed by category, then day: category 0 sums over the categories and day 0 over the days.
  // CategNew is used up while a group is judged; CategBkup keeps its tallies as first counted.
  TCategs CategNew, CategBkup;
  TCategDays CategHold;
  std::bitset<256> removeCats;
  // dfCats and dfCatsOrig are the best spare-category counts so far; lower means a more
  // constrained group.
  int NoClasses = 0, CatNo = 0, GrpNo = 0, dfCats = 0, dfCatsOrig = 0, RCNo = 0;
  std::vector<int> PeriodOrderLocal, PeriodScaleLocal;
};

void TBlockSelection::Run() {
  P = NoPeriodsTD();
  D = NoDaysTD();
  NoCategs = 1;
  for (int c = 2; c <= P - 1; ++c)
    if (BlockLineDrawAt(c)) ++NoCategs;
  // removeCats has bits 0 to 255, so any categories beyond that share number 255.
  NoCategs = std::min(NoCategs, 255);
  CategCol.assign(std::size_t(P + 2), 0);
  // A line at column c closes the category that c belongs to. With 10 columns and lines at 4 and
  // 7, columns 1-4 are category 1, 5-7 are 2 and 8-10 are 3.
  for (int c = 1, n = 1; c <= P - 1; ++c) {
    CategCol[std::size_t(c)] = std::min(n, 255);
    if (BlockLineDrawAt(c)) ++n;
  }
  if (P >= 1) CategCol[std::size_t(P)] = NoCategs;
  CategNew.assign(std::size_t(NoCategs + 2), TCategDays(std::size_t(D + 3)));
  CategBkup = CategNew;
  CategHold.assign(std::size_t(D + 3), gather{});

  const int G = NoGroupsTD();
  auto candidate = [&](int g) { return At(TheCells.PeriodsRemForGrp, g) >= 1 && TeacherCount(g) >= 2; };
  bool SomePart = false;
  // Once any candidate is partly placed, only partly placed candidates are considered below, so
  // started groups come first.
  for (int g = 1; g <= G; ++g)
    if (candidate(g) && At(TheCells.PeriodsRemForGrp, g) < At(TheSchool.PeriodsForGrp, g)) SomePart = true;
  NoClasses = 0;
  dfCats = dfCatsOrig = NoCategs + 1;
  CatNo = 0;
  GrpNo = 0;
  for (int g = 1; g <= G; ++g) {
    if (!candidate(g) || (SomePart && At(TheCells.PeriodsRemForGrp, g) >= At(TheSchool.PeriodsForGrp, g))) continue;
    const int n = TeacherCount(g);
    // More teachers outrank any earlier group, so the comparison starts afresh; with equal
    // teachers the group must beat the figures already held.
    if (n > NoClasses) SelectGroup(g, n, GetCategs(g, false));
    else if (n == NoClasses) SelectGroup(g, n, GetCategs(g, true));
  }
  RCNo = 0;
  if (GrpNo > 0) {
    const QList<TClassGroupTD*>& cgs = GroupNo(GrpNo)->GetListClassGroups();
    if (!cgs.isEmpty() && cgs.first()->GetRollClass()) RCNo = cgs.first()->GetRollClass()->GetOrderNo();
  }
  PeriodOrderLocal.assign(std::size_t(P + 2), 0);
  PeriodScaleLocal.assign(std::size_t(P + 2), 0);
  if (RCNo > 0)
    for (int d = 1; d <= D; ++d)
      for (int p = At(TheSchool.PeriodsOnDay, d - 1) + 1; p <= At(TheSchool.PeriodsOnDay, d); ++p) {
        if (Cell(GrpNo, p) != 1 || Categ(p) != CatNo) continue;
        // The scale is set by the whole day: one open double in the category on that day gives all
        // its open periods scale 1.
        if (CategHold[std::size_t(d)].Doubles > 0) OrderPeriods(p, 1);
        else if (CategHold[std::size_t(d)].HalfDoubles > 0) OrderPeriods(p, 2);
        else OrderPeriods(p, 3);
      }
  const int n = PeriodOrderLocal[0];
  // Returning here leaves the existing free choices as they were, also when the group has no roll
  // class.
  if (n == 0) return;
  TheCells.MoreThan1DegFreeCount = 0;
  // An ordered period enters the list at most twice, hence room for 2 * n entries.
  if (int(TheCells.MoreThan1DegFreeAllocate.size()) < 2 * n + 2) TheCells.MoreThan1DegFreeAllocate.resize(std::size_t(2 * n + 2));
  auto append = [&](int p) {
    ++TheCells.MoreThan1DegFreeCount;
    getAllocation(DoubleA, At(TheCells.RCResourcePeriod, RCNo, p), p, GrpNo);
  };
  for (int k = 1; k <= n; ++k) {
    const int p = PeriodOrderLocal[std::size_t(k)];
    const int df = At(TheCells.RCResourcePeriod, RCNo, p);
    switch (PeriodScaleLocal[std::size_t(k)]) {
      case 1: append(p); break;
      case 2:
        append(p);
        if (At(TheSchool.DoublePeriod, At(ScalePeriod, p)) && Cell(GrpNo, p - 1) == 1) append(p - 1);
        else if (p < P && At(TheSchool.DoublePeriod, At(ScalePeriod, p + 1)) && Cell(GrpNo, p + 1) == 1) append(p);
        break;
      default:
        ++TheCells.MoreThan1DegFreeCount;
        getAllocation(autoA, df, p, GrpNo);
        break;
    }
  }
}

// Returns the group's best category, or 0 when it has no open period or is no more constrained
// than the best so far. When it does improve on that, it also stores the new dfCats and
// dfCatsOrig.
int TBlockSelection::GetCategs(int g, bool Equal) {
  if (!Equal) dfCats = dfCatsOrig = NoCategs + 1;
  for (TCategDays& days : CategNew) days.assign(std::size_t(D + 3), gather{});
  auto count = [&](int c, int d, int gather::*F) {
    CategNew[std::size_t(c)][std::size_t(d)].*F += 1;
    CategNew[std::size_t(c)][0].*F += 1;
    CategNew[0][std::size_t(d)].*F += 1;
    // Only the first period counted on a day adds to the number of days.
    if (CategNew[std::size_t(c)][std::size_t(d)].*F == 1) CategNew[std::size_t(c)][std::size_t(D + 1)].*F += 1;
  };
  for (int d = 1; d <= D; ++d)
    for (int p = At(TheSchool.PeriodsOnDay, d - 1) + 1; p <= At(TheSchool.PeriodsOnDay, d); ++p) {
      const int code = Cell(g, p), c = Categ(p);
      // The pair must lie within one category: a double across a thick block line is not counted.
      const bool inCategory = p > 1 && At(TheSchool.DoublePeriod, p) && Categ(p - 1) == c;
      if (code == 1) {
        count(c, d, &gather::Eligible);
        if (At(TheCells.DoublesRemForGrp, g) > 0 && inCategory) {
          if (Cell(g, p - 1) == 1) count(c, d, &gather::Doubles);
          else if (In(Cell(g, p - 1), {2, 4, 6})) count(c, d, &gather::HalfDoubles);
        }
        count(c, d, &gather::Total);
      } else if (In(code, {2, 4, 6})) {
        if (At(TheSchool.DoublesForGrp, g) > 0 && inCategory && Cell(g, p - 1) == 1) count(c, d, &gather::HalfDoubles);
        count(c, d, &gather::Total);
      }
    }
  removeCats.reset();
  if (At(TheSchool.PeriodsForGrp, g) > At(TheCells.PeriodsRemForGrp, g))
    for (int c = 1; c <= NoCategs; ++c)
      if (CategNew[std::size_t(c)][std::size_t(D + 1)].Eligible == 0) removeCats.set(std::size_t(c));
  CategBkup = CategNew;
  int NoCatsReqd = 0, result = 0, CountNo = At(TheCells.PeriodsRemForGrp, g), ColNo;
  // Each day open in the chosen category is taken to supply one period. With 4 periods left and a
  // best category open on 3 days, 1 remains and a second category is required. If the categories
  // run out first, the final pass with column 0 is counted too.
  do {
    ColNo = GetBestCat();
    CountNo -= CategNew[std::size_t(ColNo)][std::size_t(D + 1)].Eligible;
    RemoveCategColumn(ColNo);
    ++NoCatsReqd;
    if (NoCatsReqd == 1) result = ColNo;
  } while (ColNo != 0 && CountNo > 0);
  int NoCatsAvail = NoCatsReqd, NoCatsOrigAvail = 0;
  for (int c = 1; c <= NoCategs; ++c) {
    if (!removeCats.test(std::size_t(c)) && CategNew[std::size_t(c)][std::size_t(D + 1)].Eligible > 0) ++NoCatsAvail;
    if (CategBkup[std::size_t(c)][std::size_t(D + 1)].Eligible > 0) ++NoCatsOrigAvail;
  }
  // a is how many categories still have open days once the need is met, b how many had them at the
  // start beyond those required. With 4 open, 2 required and 1 more emptied by the removals, a is
  // 1 and b is 2.
  const int a = NoCatsAvail - NoCatsReqd, b = NoCatsOrigAvail - NoCatsReqd;
  if (dfCats > a || (dfCats == a && dfCatsOrig > b)) {
    dfCats = a;
    dfCatsOrig = b;
    return result;
  }
  return 0;
}

// Prefers the category whose open or held periods reach the most days, then more days with half
// doubles, then with doubles. A full tie keeps the lower number, and 0 means no category has an
// open day left.
int TBlockSelection::GetBestCat() const {
  int best = 0;
  for (int c = 1; c <= NoCategs; ++c) {
    const gather& x = CategNew[std::size_t(c)][std::size_t(D + 1)];
    if (removeCats.test(std::size_t(c)) || x.Eligible <= 0) continue;
    if (best == 0) {
      best = c;
      continue;
    }
    const gather& y = CategNew[std::size_t(best)][std::size_t(D + 1)];
    if (x.Total > y.Total || (x.Total == y.Total && (x.HalfDoubles > y.HalfDoubles ||
                                                     (x.HalfDoubles == y.HalfDoubles && x.Doubles > y.Doubles))))
      best = c;
  }
  return best;
}

// Takes the chosen category's periods off the other categories day by day, so another keeps a day
// only where it has more open periods. Against 2 chosen on a day, 3 open leave 1, while 2 leave
// none and that day is lost.
void TBlockSelection::RemoveCategColumn(int ColNo) {
  TCategDays& col = CategNew[std::size_t(ColNo)];
  for (int d = 1; d <= D; ++d) {
    if (col[std::size_t(d)].Eligible <= 0) continue;
    for (int c2 = 1; c2 <= NoCategs; ++c2) {
      if (c2 == ColNo) continue;
      gather& x = CategNew[std::size_t(c2)][std::size_t(d)];
      if (x.Eligible <= 0) continue;
      gather& days = CategNew[std::size_t(c2)][std::size_t(D + 1)];
      // This must use the chosen column's count before it is cleared further down.
      x.Eligible = std::max(0, x.Eligible - col[std::size_t(d)].Eligible);
      if (x.Eligible == 0) --days.Eligible;
      const bool had = x.Total > 0;
      x.Total = std::max(0, x.Total - col[std::size_t(d)].Total);
      if (had && x.Total == 0) --days.Total;
    }
    col[std::size_t(d)].Eligible = 0;
    --col[std::size_t(D + 1)].Eligible;
    --col[std::size_t(d)].Total;
    if (col[std::size_t(d)].Total == 0) --col[std::size_t(D + 1)].Total;
  }
  removeCats.set(std::size_t(ColNo));
}

void TBlockSelection::SelectGroup(int g, int TheNoClasses, int TheNoCategs) {
  if (TheNoCategs == 0) return;
  NoClasses = TheNoClasses;
  CatNo = TheNoCategs;
  GrpNo = g;
  // Copied from CategBkup because the removals have altered CategNew, and because judging the next
  // group overwrites both.
  for (int d = 0; d <= D + 1; ++d) CategHold[std::size_t(d)] = CategBkup[std::size_t(CatNo)][std::size_t(d)];
}

void TBlockSelection::OrderPeriods(int p, int TheNum) {
  if (TheNum != 3) {
    // Scale 1 asks for a neighbour with an odd cell code, scale 2 for an even one. A period
    // without such a neighbour is dropped, not moved to scale 3.
    auto parity = [&](int code) { return TheNum == 1 ? code % 2 == 1 : code % 2 == 0; };
    const bool ok = (At(TheSchool.DoublePeriod, p) && parity(Cell(GrpNo, p - 1))) ||
                    (p < P && At(TheSchool.DoublePeriod, p + 1) && parity(Cell(GrpNo, p + 1)));
    if (!ok) return;
  }
  // Slot 0 holds the count, so the periods start at 1 and the sort below never moves anything into
  // slot 0.
  int k = ++PeriodOrderLocal[0];
  PeriodOrderLocal[std::size_t(k)] = p;
  PeriodScaleLocal[std::size_t(k)] = TheNum;
  // An insertion sort by the roll class's value at each period, lowest first: values 3, 1, 2 end
  // as 1, 2, 3. The strict comparison keeps equal periods in the order they came, and the scales
  // move with them.
  while (k > 1 && At(TheCells.RCResourcePeriod, RCNo, PeriodOrderLocal[std::size_t(k)]) <
                      At(TheCells.RCResourcePeriod, RCNo, PeriodOrderLocal[std::size_t(k - 1)])) {
    std::swap(PeriodOrderLocal[std::size_t(k)], PeriodOrderLocal[std::size_t(k - 1)]);
    std::swap(PeriodScaleLocal[std::size_t(k)], PeriodScaleLocal[std::size_t(k - 1)]);
    --k;
  }
}

}  // namespace

void SelectBlocksToAllocate() {
  TBlockSelection selection;
  selection.Run();
}

}  // namespace FirstGeneration
