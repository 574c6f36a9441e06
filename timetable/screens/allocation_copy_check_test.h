#pragma once
// For tests: what the allocation displays' copy keeps in step with the model, and the check that a copy
// edited by the primitives agrees with a fresh set-up of the same model.
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "timetable/analysis/analysis_state.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_td.h"

namespace AllocationCopyCheck {

// Allocated or not per cell, the periods still to allocate, the room usage, and the sites with more
// than one site (a single site leaves them empty by design).
struct TCopyState {
  std::vector<std::vector<bool>> allocated;
  std::vector<int> periodsRemaining;
  Array2DInteger rurs;
  Array2DSetOfByte sites;
  bool operator==(const TCopyState&) const = default;
};

// The model's allocations: group, period and manual flag.
using TModelState = std::set<std::tuple<int, int, bool>>;

inline TCopyState Copy() {
  TCopyState state;
  for (const Array1DByte& row : TheCells.PossibleMA) {
    std::vector<bool> flags;
    for (std::uint8_t code : row) flags.push_back(code != 0);
    state.allocated.push_back(flags);
  }
  for (int g = 1; g <= NoGroupsTD(); ++g) state.periodsRemaining.push_back(TheCells.PeriodsRemForGrp.at(std::size_t(g)));
  state.rurs = TheCells.RURPeriods;
  if (TMiscTD::NoSitesOf(MiscTD) > 1) state.sites = TheSchool.TheSite;
  return state;
}

inline TModelState Model() {
  TModelState state;
  for (TGroupTD* group : GroupTDList->Records())
    for (const TPeriodAllocatedTD* a : group->_ListPeriodsAllocated)
      state.insert({group->GetOrderNo(), a->fPeriod->GetOrderNo(), a->fManual});
  return state;
}

inline void ExpectInStep(const char* AScript) {
  const TCopyState edited = Copy();
  const TModelState model = Model();
  AllocationsSetup(false);
  EXPECT_TRUE(edited == Copy()) << AScript;
  EXPECT_EQ(model, Model()) << AScript;
}

}  // namespace AllocationCopyCheck
