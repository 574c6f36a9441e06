#include "timetable/allocation/second_generation_state.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "timetable/analysis/row_cells.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/analysis/spread_control.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace SecondGeneration {

bool CheckCounts = false;

namespace {

TEngineState gState;

int Count(const TBaseNameList* list) { return list ? list->Count() : 0; }

struct TResourceArrays {
  Array2DInteger* period;
  Array1DInteger* lotAct;
  Array1DInteger* lotMax;
  AllocateType kind;
  int count;
};

std::array<TResourceArrays, 3> ResourceArrays() {
  return {{{&TheCells.TResourcePeriod, &TheCells.TLotAct, &TheCells.TLotMax, teacherA, Count(TeacherTDList)},
           {&TheCells.RResourcePeriod, &TheCells.RLotAct, &TheCells.RLotMax, roomA, Count(RoomTDList)},
           {&TheCells.RCResourcePeriod, &TheCells.RCLotAct, &TheCells.RCLotMax, rClassA, Count(RollClassTDList)}}};
}

// The nine arrays as a full recount gives them, into the given arrays.
void Recount(const TResourceArrays& a, Array2DInteger& period, Array1DInteger& lotAct, Array1DInteger& lotMax) {
  const int P = NoPeriodsTD();
  // Zeroed in place: a recount follows every recoding.
  period = Array2DIntegerInitialise(Array2DIntegerSetLength(std::move(period), a.count, P));
  lotAct = Array1DIntegerInitialise(Array1DIntegerSetLength(std::move(lotAct), a.count));
  lotMax = Array1DIntegerInitialise(Array1DIntegerSetLength(std::move(lotMax), a.count));
  for (int r = 1; r <= a.count; ++r) {
    Array1DInteger& counts = At(period, r);
    int &act = At(lotAct, r), &open = At(lotMax, r);
    for (int k = 1, n = FindBlcksForRCRmOrTchr(a.kind, r); k <= n; ++k) {
      const int g = FindGrpfromRCRmOrTchr(a.kind, r, k);
      if (g < 1) continue;
      act += At(TheCells.PeriodsRemForGrp, g);
      const Array1DByte& cells = At(TheCells.PossibleAA, g);
      if (int(cells.size()) < P + 1 || int(counts.size()) < P + 1) throw std::out_of_range("Recount");
      const std::uint8_t* c = cells.data();
      std::int32_t* count = counts.data();
      for (int p = 1; p <= P; ++p) count[p] += c[p] == 1;
    }
    int periods = 0;
    for (int p = 1; p <= P; ++p) periods += counts[std::size_t(p)] > 0;
    open += periods;
  }
}

// The last recount's inputs (each row's open cells and periods left) and results, while a
// TRecountMemo is held: a recount then works in only the rows whose inputs changed.
struct TKeptRecount {
  int holds = 0;
  bool found = false;
  int rows = 0, P = 0;
  std::array<int, 3> counts{};
  std::size_t W = 0;                // bytes of a row's open cells
  std::vector<std::uint8_t> open;   // [row]: W bytes, 1 where the cell is open
  std::vector<std::uint8_t> now;    // the same for the rows as they are
  std::vector<std::pair<int, int>> changes;  // scratch: (period, change) of a row's open cells
  std::vector<int> left;            // [row]: periods left
  std::vector<std::vector<std::pair<int, int>>> resources;  // [row]: (kind, resource), once a block
  std::array<Array2DInteger, 3> period;
  std::array<Array1DInteger, 3> lotAct, lotMax;
};
TKeptRecount& KeptRecount() {
  static TKeptRecount kept;
  return kept;
}

// Row g's open cells, as bytes 0 and 1, into open.
void OpenCells(int g, int P, std::uint8_t* open) {
  const Array1DByte& cells = At(TheCells.PossibleAA, g);
  if (int(cells.size()) < P + 1) throw std::out_of_range("Recount");
  const std::uint8_t* c = cells.data();
  for (int p = 1; p <= P; ++p) open[p] = c[p] == 1;
}

// Keeps what the full recount just left in the nine arrays, with its inputs.
void KeepRecount(TKeptRecount& k) {
  const auto arrays = ResourceArrays();
  k.rows = NoGroupsTD() + NoMeetingsTD();
  k.P = NoPeriodsTD();
  k.W = std::size_t(k.P) + 1;
  k.found = true;
  k.resources.assign(std::size_t(k.rows + 1), {});
  for (std::size_t kind = 0; kind < 3; ++kind) {
    const TResourceArrays& a = arrays[kind];
    k.counts[kind] = a.count;
    k.period[kind] = *a.period;
    k.lotAct[kind] = *a.lotAct;
    k.lotMax[kind] = *a.lotMax;
    for (int r = 1; r <= a.count; ++r)
      for (int b = 1, n = FindBlcksForRCRmOrTchr(a.kind, r); b <= n; ++b) {
        const int g = FindGrpfromRCRmOrTchr(a.kind, r, b);
        if (g < 1) continue;
        if (g > k.rows) k.found = false;
        else k.resources[std::size_t(g)].push_back({int(kind), r});
      }
  }
  k.open.assign(std::size_t(k.rows + 1) * k.W, 0);
  k.left.assign(std::size_t(k.rows + 1), 0);
  for (int g = 1; g <= k.rows; ++g) {
    OpenCells(g, k.P, k.open.data() + std::size_t(g) * k.W);
    k.left[std::size_t(g)] = At(TheCells.PeriodsRemForGrp, g);
  }
}

bool KeptRecountFits(const TKeptRecount& k) {
  if (k.holds == 0 || !k.found || k.rows != NoGroupsTD() + NoMeetingsTD() || k.P != NoPeriodsTD()) return false;
  const auto arrays = ResourceArrays();
  for (std::size_t kind = 0; kind < 3; ++kind)
    if (k.counts[kind] != arrays[kind].count) return false;
  return true;
}

// The kept results brought up to the rows as they are, then put in the nine arrays.
void RecountChangedRows(TKeptRecount& k) {
  const std::size_t W = k.W;
  k.now.resize(W);
  if (TheCells.PossibleAA.size() < std::size_t(k.rows) + 1 || TheCells.PeriodsRemForGrp.size() < std::size_t(k.rows) + 1)
    throw std::out_of_range("Recount");
  for (int g = 1; g <= k.rows; ++g) {
    std::uint8_t* was = k.open.data() + std::size_t(g) * W;
    const Array1DByte& cells = TheCells.PossibleAA[std::size_t(g)];
    if (int(cells.size()) < k.P + 1) throw std::out_of_range("Recount");
    const std::uint8_t* c = cells.data();
    const int left = TheCells.PeriodsRemForGrp[std::size_t(g)];
    if (left == k.left[std::size_t(g)] && RowCells::Same<RowCells::TMade::OpenAt>(c + 1, was + 1, std::size_t(k.P))) continue;
    OpenCells(g, k.P, k.now.data());
    // The periods whose open cell changed, each with the change, found once for the row's resources.
    k.changes.clear();
    const std::uint8_t* now = k.now.data();
    RowCells::EachDiffering(now + 1, was + 1, std::size_t(k.P), [&](std::size_t i) {
      const int p = int(i) + 1;
      k.changes.push_back({p, int(now[p]) - int(was[p])});
    });
    for (const auto& [kind, r] : k.resources[std::size_t(g)]) {
      At(k.lotAct[std::size_t(kind)], r) += left - k.left[std::size_t(g)];
      Array1DInteger& counts = At(k.period[std::size_t(kind)], r);
      int& open = At(k.lotMax[std::size_t(kind)], r);
      if (int(counts.size()) < k.P + 1) throw std::out_of_range("Recount");
      for (const auto& [p, d] : k.changes) {
        int& v = counts[std::size_t(p)];
        v += d;
        if (d > 0 && v == 1) ++open;
        if (d < 0 && v == 0) --open;
      }
    }
    std::copy(k.now.begin() + 1, k.now.end(), was + 1);
    k.left[std::size_t(g)] = left;
  }
  const auto arrays = ResourceArrays();
  for (std::size_t kind = 0; kind < 3; ++kind) {
    *arrays[kind].period = k.period[kind];
    *arrays[kind].lotAct = k.lotAct[kind];
    *arrays[kind].lotMax = k.lotMax[kind];
  }
}

}  // namespace

TEngineState& State() { return gState; }

TRecountMemo::TRecountMemo() {
  TKeptRecount& k = KeptRecount();
  if (k.holds++ == 0) {
    k = {};
    k.holds = 1;
  }
}

TRecountMemo::~TRecountMemo() {
  if (--KeptRecount().holds == 0) KeptRecount() = {};
}

TEngineRun::TEngineRun() : fRefused(State().engineRunning) { State().engineRunning = true; }
TEngineRun::~TEngineRun() {
  if (!fRefused) State().engineRunning = false;
}
bool TEngineRun::Running() { return State().engineRunning; }

int RowWeight(int GrpNo) {
  const int G = NoGroupsTD();
  if (GrpNo > G) return MeetingTDList->Item(GrpNo - G - 1)->_ListTeachers.Count();
  return std::max(1, int(GroupTDList->Item(GrpNo - 1)->GetListTeachers().size()));
}

bool MultiClassGroup(int GrpNo) {
  return GrpNo <= NoGroupsTD() && GroupTDList->Item(GrpNo - 1)->GetListTeachers().size() >= 2;
}

void InitialiseTheData() {
  const int G = NoGroupsTD(), M = NoMeetingsTD(), P = NoPeriodsTD();
  State().SumPeriodsLeft = TheCells.SumDoublesLeft = State().MCGPeriodsLeft = State().MCGDoublesLeft = 0;
  for (int g = 1; g <= G; ++g) {
    int n = int(GroupTDList->Item(g - 1)->GetListTeachers().size());
    At(TheCells.PeriodsRemForGrp, g) = At(TheSchool.PeriodsForGrp, g);
    At(TheCells.DoublesRemForGrp, g) = At(TheSchool.DoublesForGrp, g);
    if (n < 2) {
      n = 1;
    } else {
      State().MCGDoublesLeft += At(TheSchool.DoublesForGrp, g) * n;
      State().MCGPeriodsLeft += At(TheSchool.PeriodsForGrp, g) * n;
    }
    TheCells.SumDoublesLeft += At(TheSchool.DoublesForGrp, g) * n;
    State().SumPeriodsLeft += At(TheSchool.PeriodsForGrp, g) * n;
  }
  if (int(TheCells.PossibleAA.size()) != G + M + 2) TheCells.PossibleAA = Array2DByteSetLength({}, G + M, P);
  if (int(TheCells.PossibleMA.size()) != G + M + 2) TheCells.PossibleMA = Array2DByteSetLength({}, G + M, P);
  for (int k = 1; k <= G + M; ++k)
    for (int p = 1; p <= P; ++p) At(TheCells.PossibleAA, k, p) = At(TheCells.PossibleMA, k, p) = 1;
  for (int m = 1; m <= M; ++m) {
    At(TheCells.PeriodsRemForGrp, G + m) = 1;
    At(TheCells.DoublesRemForGrp, G + m) = 0;
    State().SumPeriodsLeft += MeetingTDList->Item(m - 1)->_ListTeachers.Count();
  }
  for (Array1DInteger& row : TheCells.RURPeriods)
    for (std::size_t p = 1; p < row.size() && int(p) <= P; ++p) row[p] = 0;
  // Sized only: what the display set-up counted stays until the first recount.
  for (const TResourceArrays& a : ResourceArrays()) {
    *a.period = Array2DIntegerSetLength(std::move(*a.period), a.count, P);
    *a.lotAct = Array1DIntegerSetLength(std::move(*a.lotAct), a.count);
    *a.lotMax = Array1DIntegerSetLength(std::move(*a.lotMax), a.count);
  }
  State().countsExact = false;
  State().sumPeriodsOrig = State().SumPeriodsLeft;
  calcTeacherDailyMaxMin();
}

void CalculateResourcePeriodsAndAllotments() {
  TKeptRecount& kept = KeptRecount();
  const bool changedRowsOnly = KeptRecountFits(kept);
  if (changedRowsOnly) RecountChangedRows(kept);
  if (!changedRowsOnly || ((CheckCounts || CheckRecodingMemo) && !CountsAgreeWithFullRecount())) {
    if (changedRowsOnly) ++State().Statistics.countMismatches;
    // In full, and kept for the next recount while a memo is held.
    for (const TResourceArrays& a : ResourceArrays()) Recount(a, *a.period, *a.lotAct, *a.lotMax);
    if (kept.holds > 0) KeepRecount(kept);
  }
  CountsRecounted();
}

void CountsRecounted() { State().countsExact = true; }
void CellHeld() { State().countsExact = false; }

bool CountsAgreeWithRecount() { return !State().countsExact || CountsAgreeWithFullRecount(); }

bool CountsAgreeWithFullRecount() {
  for (const TResourceArrays& a : ResourceArrays()) {
    Array2DInteger period;
    Array1DInteger lotAct, lotMax;
    Recount(a, period, lotAct, lotMax);
    if (period != *a.period || lotAct != *a.lotAct || lotMax != *a.lotMax) return false;
  }
  return true;
}

std::int16_t EligPerOnDay(int DayNo, int GrpNo) {
  std::int16_t n = 0;
  for (int p = At(TheSchool.PeriodsOnDay, DayNo - 1) + 1; p <= At(TheSchool.PeriodsOnDay, DayNo); ++p) n += SchoolFacts::Open(At(TheCells.PossibleAA, GrpNo, p));
  return n;
}

int AllocatedCells() {
  int n = 0;
  for (int g = 1, rows = NoGroupsTD() + NoMeetingsTD(); g <= rows; ++g)
    for (int p = 1, P = NoPeriodsTD(); p <= P; ++p) n += SchoolFacts::Held(At(TheCells.PossibleAA, g, p));
  return n;
}

bool meetingsLeft() {
  const int G = NoGroupsTD();
  for (int m = 1; m <= NoMeetingsTD(); ++m)
    if (At(TheCells.PeriodsRemForGrp, G + m) == 1) return true;
  return false;
}

void adjustFullRC() {
  const int RC = Count(RollClassTDList);
  if (int(State().fullRCOrder.size()) != RC + 2) State().fullRCOrder = Array1DIntegerSetLength({}, RC);
  for (int rc = 1; rc <= RC; ++rc) {
    const int rank = At(State().fullRCOrder, rc);
    if (At(TheCells.RCLotAct, rc) < 1 || rank < 1) continue;
    for (int x = 1; x <= RC; ++x)
      if (At(State().fullRCOrder, x) > rank) --At(State().fullRCOrder, x);
    At(State().fullRCOrder, rc) = 0;
    --At(State().fullRCOrder, 0);
  }
  for (int rc = 1; rc <= RC; ++rc)
    if (At(TheCells.RCLotAct, rc) == 0 && At(State().fullRCOrder, rc) == 0)
      At(State().fullRCOrder, rc) = ++At(State().fullRCOrder, 0);
}

}  // namespace SecondGeneration
