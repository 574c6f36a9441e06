#include "timetable/allocation/fill_ruin.h"

#include <algorithm>

#include "timetable/allocation/allocation_run.h"
#include "timetable/allocation/engine_state.h"
#include "timetable/allocation/run_outcome.h"

namespace FirstGeneration {

namespace {

// The rows of a teacher, room or roll class as the analysis lists them.
std::vector<int> RowsOf(const Array1DInteger& AList) {
  std::vector<int> rows;
  const int R = NoGroupsTD() + NoMeetingsTD();
  for (int i = 1; !AList.empty() && i <= AList[0] && i < int(AList.size()); ++i)
    if (AList[std::size_t(i)] >= 1 && AList[std::size_t(i)] <= R) rows.push_back(AList[std::size_t(i)]);
  return rows;
}

bool OpenAfterPreparation(const Array2DByte& APrepared, int g, int c) {
  return g < int(APrepared.size()) && c < int(APrepared[std::size_t(g)].size()) && At(APrepared, g, c) == 1;
}

// The periods each row lacks in ACells, none for the rows of AImpossible.
std::vector<int> PeriodsLeftOfRows(const Array2DByte& ACells, const std::vector<int>& AImpossible) {
  std::vector<int> left(std::size_t(NoGroupsTD() + NoMeetingsTD() + 1), 0);
  for (std::size_t g = 1; g < left.size(); ++g) left[g] = AllocationRun::RowPeriodsLeft(ACells, int(g));
  for (int g : AImpossible)
    if (g >= 1 && g < int(left.size())) left[std::size_t(g)] = 0;
  return left;
}

// The periods in which none of ARows is held in ACells and one of them that lacks periods (ALeft) is open
// after the preparation.
std::vector<int> SparePeriods(const Array2DByte& APrepared, const Array2DByte& ACells, const std::vector<int>& ALeft,
                              const std::vector<int>& ARows) {
  std::vector<int> spare;
  for (int c = 1, P = NoPeriodsTD(); c <= P; ++c) {
    bool held = false, open = false;
    for (int g : ARows) {
      held = held || HeldIn(ACells, g, c);
      open = open || (ALeft[std::size_t(g)] > 0 && OpenAfterPreparation(APrepared, g, c));
    }
    if (open && !held) spare.push_back(c);
  }
  return spare;
}

}  // namespace

std::vector<int> TightestResourceRows(const Array2DByte& APrepared, const Array2DByte& ACells,
                                      const std::vector<int>& AImpossible, std::mt19937& ARandom) {
  const std::vector<int> left = PeriodsLeftOfRows(ACells, AImpossible);
  std::vector<int> tightest;
  int least = 0, ties = 0;
  for (const Array2DInteger* table : {&GroupNoFromTchr, &GroupNoFromRC, &GroupNoFromRm})
    for (std::size_t x = 1; x < table->size(); ++x) {
      const std::vector<int> rows = RowsOf((*table)[x]);
      int lacking = 0;
      for (int g : rows) lacking += left[std::size_t(g)];
      if (lacking == 0) continue;
      const int spare = int(SparePeriods(APrepared, ACells, left, rows).size()) - lacking;
      if (tightest.empty() || spare < least) {
        tightest = rows, least = spare, ties = 1;
      } else if (spare == least && std::uniform_int_distribution<int>(0, ties++)(ARandom) == 0) {
        tightest = rows;
      }
    }
  return tightest;
}

void LiftAroundTheTightest(const Array2DByte& APrepared, Array2DByte& AKeep, const std::vector<int>& AImpossible,
                           std::mt19937& ARandom, std::vector<int>& AFirst) {
  const std::vector<int> rows = TightestResourceRows(APrepared, AKeep, AImpossible, ARandom);
  const int D = NoDaysTD(), P = NoPeriodsTD(), R = NoGroupsTD() + NoMeetingsTD();
  if (rows.empty() || D < 1) return;
  const auto chance = [&ARandom](int APercent) { return int(ARandom() % 100u) < APercent; };
  const auto movable = [&APrepared](int g, int c) { return !HeldIn(APrepared, g, c); };
  std::vector<bool> day(std::size_t(D + 1), false);
  const std::vector<int> left = PeriodsLeftOfRows(AKeep, AImpossible);
  const std::vector<int> spare = SparePeriods(APrepared, AKeep, left, rows);
  day[std::size_t(spare.empty() ? 1 + int(ARandom() % unsigned(D)) : ColumnDay(spare[ARandom() % spare.size()]))] = true;
  if (chance(50)) day[std::size_t(1 + int(ARandom() % unsigned(D)))] = true;
  std::vector<int> lacking, lifted;
  for (int g : rows)
    if (left[std::size_t(g)] > 0) lacking.push_back(g);
  std::shuffle(lacking.begin(), lacking.end(), ARandom);
  const auto lift = [&](int g, int c) {
    At(AKeep, g, c) = 1;
    if (std::find(lifted.begin(), lifted.end(), g) == lifted.end()) lifted.push_back(g);
  };
  for (int c = 1; c <= P; ++c) {
    const int d = ColumnDay(c);
    if (d < 1 || d > D || !day[std::size_t(d)]) continue;
    for (int g : rows)
      if (HeldIn(AKeep, g, c) && movable(g, c) && chance(70)) lift(g, c);
    for (int s : lacking) {
      if (!OpenAfterPreparation(APrepared, s, c)) continue;
      for (int h = 1; h <= R; ++h)
        if (h != s && HeldIn(AKeep, h, c) && movable(h, c) && GroupsClash(s, h) && chance(60)) lift(h, c);
    }
  }
  AFirst.insert(AFirst.end(), lacking.begin(), lacking.end());
  std::shuffle(lifted.begin(), lifted.end(), ARandom);
  AFirst.insert(AFirst.end(), lifted.begin(), lifted.end());
}

}  // namespace FirstGeneration
