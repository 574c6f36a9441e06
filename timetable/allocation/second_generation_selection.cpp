#include "timetable/allocation/second_generation_selection.h"

#include <set>
#include <vector>

#include "timetable/allocation/second_generation_state.h"
#include "timetable/analysis/feasibility_pass.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/roll_class_td.h"

namespace SecondGeneration {

namespace {

struct gather {
  int Eligible = 0, Doubles = 0, HalfDoubles = 0, CrossDoubles = 0, HalfCrossDoubles = 0, Total = 0;
};
using TCategDays = std::vector<gather>;  // days 0..D+2; [D+1] the day counts

class TSelection {
public:
  TSelection() : P(NoPeriodsTD()), D(NoDaysTD()), G(NoGroupsTD()) {}

  void Run() {
    NoCategs = 1;
    for (int c = 2; c <= P - 1; ++c) NoCategs += Line(c);
    CategCol.assign(std::size_t(P + 2), 0);
    int counter = 1;
    for (int c = 1; c <= P; ++c) {
      CategCol[std::size_t(c)] = counter;
      if (Line(c)) ++counter;
    }
    CategCol[std::size_t(P)] = NoCategs;
    Width = std::max(counter, NoCategs) + 2;
    bool SomePart = false;
    for (int g = 1; g <= G && !SomePart; ++g)
      SomePart = At(TheCells.PeriodsRemForGrp, g) > 0 && Teachers(g) >= 2 && At(TheSchool.PeriodsForGrp, g) > At(TheCells.PeriodsRemForGrp, g);
    NoClasses = 0;
    dfCats = dfCatsOrig = NoCategs + 1;
    for (int g = 1; g <= G; ++g) {
      const int n = Teachers(g);
      if (At(TheCells.PeriodsRemForGrp, g) <= 0 || n < 2 || (SomePart && At(TheSchool.PeriodsForGrp, g) <= At(TheCells.PeriodsRemForGrp, g)))
        continue;
      if (n > NoClasses) SelectGroup(g, n, GetCategs(g, false));
      else if (n == NoClasses) SelectGroup(g, n, GetCategs(g, true));
    }
    RCNo = 0;
    if (GrpNo > 0) {
      const QList<TClassGroupTD*>& cgs = GroupTDList->Item(GrpNo - 1)->GetListClassGroups();
      if (!cgs.isEmpty() && cgs.first()->GetRollClass()) RCNo = cgs.first()->GetRollClass()->GetOrderNo();
    }
    PeriodOrderLocal.assign(std::size_t(P + 2), 0);
    PeriodScaleLocal.assign(std::size_t(P + 2), 0);
    if (RCNo <= 0) return;
    for (int d = 1; d <= D; ++d)
      for (int p = At(TheSchool.PeriodsOnDay, d - 1) + 1; p <= At(TheSchool.PeriodsOnDay, d); ++p) {
        if (Code(GrpNo, p) != 1 || Category(p) != CatNo) continue;
        const gather& hold = CategHold[std::size_t(d)];
        OrderPeriods(p, hold.Doubles >= 1 ? 1 : hold.HalfDoubles >= 1 ? 2 : 3);
      }
    const int count = PeriodOrderLocal[0];
    if (count < 1) return;
    TheCells.MoreThan1DegFreeCount = 0;
    if (int(TheCells.MoreThan1DegFreeAllocate.size()) < 2 * count + 2) TheCells.MoreThan1DegFreeAllocate.resize(std::size_t(2 * count + 2));
    for (int i = 1; i <= count; ++i) {
      const int p = PeriodOrderLocal[std::size_t(i)], kind = PeriodScaleLocal[std::size_t(i)];
      const int df = At(TheCells.RCResourcePeriod, RCNo, p);
      ++TheCells.MoreThan1DegFreeCount;
      getAllocation(kind == 3 ? autoA : DoubleA, df, p, GrpNo);
      if (kind != 2) continue;
      ++TheCells.MoreThan1DegFreeCount;
      if (At(TheSchool.DoublePeriod, At(ScalePeriod, p)) && Code(GrpNo, p - 1) == 1) getAllocation(DoubleA, df, p - 1, GrpNo);
      else if (p < P && At(TheSchool.DoublePeriod, At(ScalePeriod, p + 1)) && Code(GrpNo, p + 1) == 1)
        getAllocation(DoubleA, df, p + 1, GrpNo);
      else --TheCells.MoreThan1DegFreeCount;
    }
  }

private:
  const int P, D, G;
  int NoCategs = 1, Width = 3;
  std::vector<int> CategCol;
  std::vector<TCategDays> CategNew, CategBkup;
  TCategDays CategHold;
  std::set<int> removeCats;
  int NoClasses = 0, dfCats = 0, dfCatsOrig = 0, CatNo = 0, GrpNo = 0, RCNo = 0;
  std::vector<int> PeriodOrderLocal, PeriodScaleLocal;

  static int Code(int g, int p) { return At(TheCells.PossibleAA, g, p); }
  static bool Line(int c) { return c < int(TheSchool.BlockLineDraw.size()) && TheSchool.BlockLineDraw[std::size_t(c)]; }
  static int Teachers(int g) { return int(GroupTDList->Item(g - 1)->GetListTeachers().size()); }
  int Category(int p) const { return CategCol.at(std::size_t(At(TheSchool.ReversePeriodIndex, p))); }
  gather& Cell(std::vector<TCategDays>& a, int c, int d) { return a.at(std::size_t(c)).at(std::size_t(d)); }

  void Gather(int g) {
    CategNew.assign(std::size_t(Width), TCategDays(std::size_t(D + 3)));
    for (int d = 1; d <= D; ++d)
      for (int p = At(TheSchool.PeriodsOnDay, d - 1) + 1; p <= At(TheSchool.PeriodsOnDay, d); ++p) {
        const int c = Category(p), code = Code(g, p);
        const bool open = code == 1, placed = SchoolFacts::Held(code);
        const bool pairsBack = At(TheSchool.DoublePeriod, p) && p > 1 && Category(p - 1) == c;
        const int before = p > 1 ? Code(g, p - 1) : 0;
        gather& x = Cell(CategNew, c, d);
        x.Eligible += open;
        if (open && pairsBack && before == 1 && At(TheCells.DoublesRemForGrp, g) > 0) ++x.Doubles;
        if ((open && pairsBack && SchoolFacts::Held(before) && At(TheCells.DoublesRemForGrp, g) > 0) ||
            (placed && pairsBack && before == 1 && At(TheSchool.DoublesForGrp, g) > 0))
          ++x.HalfDoubles;
        x.Total += open || placed;
      }
    for (int c = 0; c < Width; ++c) {
      gather& days = Cell(CategNew, c, D + 1);
      for (int d = 1; d <= D; ++d) {
        const gather& x = Cell(CategNew, c, d);
        days.Eligible += x.Eligible >= 1;
        days.Doubles += x.Doubles >= 1;
        days.HalfDoubles += x.HalfDoubles >= 1;
        days.Total += x.Total >= 1;
      }
    }
  }

  int GetBestCat() {
    int best = 0;
    for (int c = 1; c <= std::min(NoCategs, 255); ++c) {
      if (removeCats.count(c) || Cell(CategNew, c, D + 1).Eligible <= 0) continue;
      if (best == 0) {
        best = c;
        continue;
      }
      const gather &x = Cell(CategNew, c, D + 1), &b = Cell(CategNew, best, D + 1);
      if (x.Total > b.Total || (x.Total == b.Total && x.HalfDoubles > b.HalfDoubles) ||
          (x.Total == b.Total && x.HalfDoubles == b.HalfDoubles && x.Doubles > b.Doubles))
        best = c;
    }
    return best;
  }

  // Category c is taken: a day it uses no longer counts for any other category.
  void RemoveCategColumn(int c) {
    for (int d = 1; d <= D; ++d) {
      gather& own = Cell(CategNew, c, d);
      if (own.Eligible <= 0) continue;
      for (int c2 = 1; c2 < Width; ++c2) {
        gather& other = Cell(CategNew, c2, d);
        if (c2 == c || other.Eligible <= 0) continue;
        other.Eligible = std::max(0, other.Eligible - own.Eligible);
        if (other.Eligible == 0) --Cell(CategNew, c2, D + 1).Eligible;
        const int total = other.Total;
        other.Total = std::max(0, other.Total - own.Total);
        if (total > 0 && other.Total == 0) --Cell(CategNew, c2, D + 1).Total;
      }
      own.Eligible = 0;
      --Cell(CategNew, c, D + 1).Eligible;
      if (--own.Total == 0) --Cell(CategNew, c, D + 1).Total;
    }
    removeCats.insert(c);
  }

  int GetCategs(int g, bool Equal) {
    if (!Equal) dfCats = dfCatsOrig = NoCategs + 1;
    Gather(g);
    CategBkup = CategNew;
    removeCats.clear();
    int CountNo = At(TheCells.PeriodsRemForGrp, g), NoCatsReqd = 0, Result = 0;
    for (bool first = true;; first = false) {
      const int c = GetBestCat();
      CountNo -= Cell(CategNew, c, D + 1).Eligible;
      RemoveCategColumn(c);
      ++NoCatsReqd;
      if (first) Result = c;
      if (c == 0 || CountNo <= 0) break;
    }
    int NoCatsAvail = NoCatsReqd, NoCatsOrigAvail = 0;
    for (int c = 1; c <= NoCategs; ++c) {
      NoCatsAvail += !removeCats.count(c) && Cell(CategNew, c, D + 1).Eligible > 0;
      NoCatsOrigAvail += Cell(CategBkup, c, D + 1).Eligible > 0;
    }
    const int spare = NoCatsAvail - NoCatsReqd, spareOrig = NoCatsOrigAvail - NoCatsReqd;
    if (dfCats > spare || (dfCats == spare && dfCatsOrig > spareOrig)) {
      dfCats = spare;
      dfCatsOrig = spareOrig;
      return Result;
    }
    return 0;
  }

  void SelectGroup(int g, int TheNoClasses, int TheNoCategs) {
    if (TheNoCategs == 0) return;
    NoClasses = TheNoClasses;
    CatNo = TheNoCategs;
    GrpNo = g;
    CategHold = CategBkup.at(std::size_t(CatNo));
  }

  // Kind 1 asks for an odd (open) neighbour code of a double pair, kind 2 an even (allocated) one.
  void OrderPeriods(int p, int kind) {
    if (kind != 3) {
      const int parity = kind % 2;
      const bool pairs = (At(TheSchool.DoublePeriod, p) && Code(GrpNo, p - 1) % 2 == parity) ||
                         (p < P && At(TheSchool.DoublePeriod, p + 1) && Code(GrpNo, p + 1) % 2 == parity);
      if (!pairs) return;
    }
    int count = ++PeriodOrderLocal[0];
    PeriodOrderLocal[std::size_t(count)] = p;
    PeriodScaleLocal[std::size_t(count)] = kind;
    auto open = [&](int i) { return At(TheCells.RCResourcePeriod, RCNo, PeriodOrderLocal[std::size_t(i)]); };
    while (count > 1 && open(count) < open(count - 1)) {
      std::swap(PeriodOrderLocal[std::size_t(count)], PeriodOrderLocal[std::size_t(count - 1)]);
      std::swap(PeriodScaleLocal[std::size_t(count)], PeriodScaleLocal[std::size_t(count - 1)]);
      --count;
    }
  }
};

}  // namespace

void SelectBlocksToAllocate() {
  TSelection selection;
  selection.Run();
}

}  // namespace SecondGeneration
