/*
 * Decides whether a partly filled timetable can still be completed, and records cells to close,
 * allocations that are forced and, where nothing is forced, a free choice. Run takes the roll
 * classes, then the rooms, then the teachers, and each analysed resource gets a matrix of its
 * blocks by periods on which rules close cells until nothing changes, before capacity and spread
 * tests give the verdict. The steps share member arrays and the global TheCells and TheMatching,
 * so their order matters. A memo can hand back a resource's earlier analysis when its inputs
 * match; its arrays then stay in the memo entry until taken over, so readers of the live arrays
 * must call TakeGivenArrays first or read through the Given helpers. AllocationFeasibility at the
 * end is the way in.
 */
#include "timetable/analysis/feasibility_pass.h"

#include "timetable/analysis/feasibility_frame.h"
#include "timetable/analysis/feasibility_choice.h"
#include "timetable/analysis/feasibility_memo.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <tuple>

#include "core/base_lists.h"
#include "timetable/analysis/colour_groups.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/limit_tests.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/analysis/spread_control.h"
#include "timetable/lookahead/match_values.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

using feasibility_cells::FirstOfDay;
using feasibility_cells::LastOfDay;

namespace {

// A list that does not exist counts as empty, so loops from 1 to this count do not run at all.
int Count(const TBaseNameList* list) { return list ? list->Count() : 0; }



// The teachers of a group or meeting by order number (a group's distinct teachers; a meeting's list).
void GroupTeachers(TKeptRows& list) {
  const int G = NoGroupsTD(), M = NoMeetingsTD();
  // Row 0 is closed empty so that a row's index is the group's number, and the meetings go on from
  // G + 1. With G = 3 and M = 2, rows 1 to 3 are the groups, rows 4 and 5 the meetings, and one
  // more empty row closes the list. Teachers with an order number below 1 are left out, because
  // the numbers found here index the teachers' arrays.
  list.Clear();
  list.EndRow();
  for (int g = 1; g <= G; ++g, list.EndRow())
    for (TTeacherTD* t : GroupTDList->Item(g - 1)->GetListTeachers())
      if (t && t->GetOrderNo() >= 1) list.Add(t->GetOrderNo());
  for (int m = 1; m <= M; ++m, list.EndRow())
    for (TTeacherTD* t : MeetingTDList->Item(m - 1)->_ListTeachers)
      if (t && t->GetOrderNo() >= 1) list.Add(t->GetOrderNo());
  list.EndRow();
}

// The working arrays of the last pass, in the order of the lists below.
struct TSpareArrays {
  // Entry i belongs to the member kWorking2D[i], and oneD goes with kWorking1D in the same way.
  // The lists are either complete or empty; TakeSpareArrays compares their sizes before it uses
  // them.
  std::vector<TRowBlock> twoD;
  std::vector<Array1DInteger> oneD;
  TKeptRows teachersOf;
  std::uint64_t teachersHold = 0;  // the memo hold teachersOf was found in (0: none)
  // A pool rather than an ordered list: FindFullResources takes any one from the back and
  // overwrites its fields, so only the vectors' capacity is of use.
  std::vector<TFeasibilityPass::TFullResource> fullResources;  // their storage, for the next pass's
  // The subset rule's rows by resource: most are as the next pass reads them.
  std::vector<std::vector<TFeasibilityPass::TSubSetRows>> subSetRows;
  std::size_t subSetCells = 0;
  // The rules' scratch, set up by each call: their storage only.
  Array2DInteger groupDay, combinedDoubles;
  std::vector<TFeasibilityPass::TPattern> patterns;
};
// Built at first use and kept for the rest of the program. A pass's destructor fills it and the
// next pass's TakeSpareArrays empties it, so each set of arrays has one owner at a time.
TSpareArrays& Spares() {
  static TSpareArrays spares;
  return spares;
}

// The order matters beyond this table. Counting only the members KeptFromResource accepts gives
// each its bit in fGivenPending and its place in a memo entry: Mtrx is bit 0, MustAllocateDay bit
// 1 (Allocated is not kept) and ColourPeriod bit 10. A member added or moved here shifts the bits
// after it, and all the kept arrays together must fit the 32 bits of the mask.
TRowBlock TFeasibilityPass::* const kWorking2D[] = {
    &TFeasibilityPass::Mtrx, &TFeasibilityPass::Allocated, &TFeasibilityPass::MustAllocateDay,
    &TFeasibilityPass::CountSingle, &TFeasibilityPass::CountDouble, &TFeasibilityPass::CountHalfDouble,
    &TFeasibilityPass::CountMult, &TFeasibilityPass::PeriodCountMin, &TFeasibilityPass::PeriodCountMax,
    &TFeasibilityPass::CountSames, &TFeasibilityPass::CountColoursAvail, &TFeasibilityPass::CountColoursLimit,
    &TFeasibilityPass::TeachPeriodArray, &TFeasibilityPass::TeachDayArray, &TFeasibilityPass::TeachPeriodExtra,
    &TFeasibilityPass::TeachDayExtra, &TFeasibilityPass::BlckNoCountLongCycle, &TFeasibilityPass::ColourBlockTotals,
    &TFeasibilityPass::ColourPeriod};
// Their bits follow those of the two-dimensional arrays: CountCol is bit 11, CountColDay 12,
// SetBlckCol 13 and SetBlckDay 14. CountBlockDay is not kept and has no bit.
Array1DInteger TFeasibilityPass::* const kWorking1D[] = {&TFeasibilityPass::CountCol, &TFeasibilityPass::CountColDay,
                                                        &TFeasibilityPass::CountBlockDay, &TFeasibilityPass::SetBlckCol,
                                                        &TFeasibilityPass::SetBlckDay};

// Resources are numbered from 1 while the lists are indexed from 0, hence the - 1.
QString ResourcePhrase(AllocateType TheType, int theNo) {
  if (IsTeacherKind(TheType)) return "by the Teacher " + TeacherTDList->Item(theNo - 1)->NameListFormat();
  if (IsRoomKind(TheType)) return "in the Room " + RoomTDList->Item(theNo - 1)->NameListFormat();
  return "from the Roll Class " + RollClassTDList->Item(theNo - 1)->GetCode();
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The pass

TFeasibilityPass::~TFeasibilityPass() {
  // Arrays still in an entry are not needed: the next pass has its arrays zeroed.
  TSpareArrays& spares = Spares();
  // Cleared before the arrays are pushed, so that positions agree with the member tables even if
  // the last set was never taken.
  spares.twoD.clear();
  spares.oneD.clear();
  for (auto member : kWorking2D) spares.twoD.push_back(std::move(this->*member));
  for (auto member : kWorking1D) spares.oneD.push_back(std::move(this->*member));
  spares.teachersOf = std::move(fTeachersOf);
  spares.teachersHold = fTeachersHold;
  // Added to the pool instead of replacing it, because FindFullResources may have left some there
  // that this pass did not need.
  for (TFullResource& full : fFullResources) spares.fullResources.push_back(std::move(full));
  spares.subSetRows = std::move(fSubSetRowsOf);
  spares.subSetCells = fSubSetCells;
  spares.groupDay = std::move(fGroupDayScratch);
  spares.combinedDoubles = std::move(fCombinedDoublesScratch);
  spares.patterns = std::move(fPatterns);
}

namespace {
bool TeachersArray(TRowBlock TFeasibilityPass::* AMember);
bool CarriedArray(TRowBlock TFeasibilityPass::* AMember);
void SizedRows(TRowBlock& a, int ARows, int AColumns);
void ZeroedRows(TRowBlock& a, int ABlocks, int AColumns);
}  // namespace

// Zero-filled, every array is as an empty one to the set-lengths that size it; the teachers' arrays are
// set up afresh wherever they are read, so they are taken as they are.
void TFeasibilityPass::TakeSpareArrays() {
  TSpareArrays& spares = Spares();
  // Both lists are empty for the first pass, and for one that starts while another still holds the
  // arrays; such a pass goes on with its own empty arrays.
  if (spares.twoD.size() == std::size(kWorking2D) && spares.oneD.size() == std::size(kWorking1D)) {
    // The teachers' arrays keep their old values here. GetTeachPeriodAndCommonDoubles zeroes the
    // placed ones before it counts into them, and it does so only when the teachers' rules apply.
    for (std::size_t i = 0; i < std::size(kWorking2D); ++i)
      this->*kWorking2D[i] = TeachersArray(kWorking2D[i]) ? std::move(spares.twoD[i])
                                                           : Array2DIntegerInitialise(std::move(spares.twoD[i]));
    for (std::size_t i = 0; i < std::size(kWorking1D); ++i)
      this->*kWorking1D[i] = Array1DIntegerInitialise(std::move(spares.oneD[i]));
    fTeachersOf = std::move(spares.teachersOf);
    fTeachersHold = spares.teachersHold;
  }
  fSubSetRowsOf = std::move(spares.subSetRows);
  fSubSetCells = spares.subSetCells;
  fGroupDayScratch = std::move(spares.groupDay);
  fCombinedDoublesScratch = std::move(spares.combinedDoubles);
  fPatterns = std::move(spares.patterns);
  // The lists hold moved-from arrays at this point. Emptied, they fail the size test above instead
  // of being taken a second time, and hold 0 marks the teachers' list as not found.
  spares.subSetRows.clear();
  spares.twoD.clear();
  spares.oneD.clear();
  spares.teachersOf = {};
  spares.teachersHold = 0;
}

// The order of the set-up is needed: the teachers' rows and the full resources are found before
// GetTeachPeriodAndCommonDoubles, which reads the rows and the groups' cell forms, and
// FindFullResources is what marks the cell forms of the last pass as out of date. Each kind then
// starts from the verdict the kind before it left.
DegreesOfFeasibility TFeasibilityPass::Run() {
  TakeSpareArrays();
  TheCells.MoreThan1DegFreeCount = 0;
  CountedMin = 0;
  TheCells.LastCount = 0;
  TheCells.LastIneligCount = 0;
  hasNotLCs = false;
  // The groups' teachers are fixed while a memo is held.
  const std::uint64_t hold = FeasibilityMemoHold();
  // Under hold 0 the list is found for each pass. Otherwise a list found in hold 7 serves the
  // later passes of hold 7 and is found again in hold 8. The checked mode finds it every time and
  // compares the two.
  if (hold == 0 || fTeachersHold != hold) {
    GroupTeachers(fTeachersOf);
    fTeachersHold = hold;
  } else if (CheckFeasibilityMemo) {
    TKeptRows found;
    GroupTeachers(found);
    if (!(found == fTeachersOf)) CountMemoMismatch();
  }
  FindFullResources();
  fFullResourcesFound = true;
  SetNoPrdsForRCRmOrTchrInArrays();
  fResourcePeriodsFound = true;
  GetTeachPeriodAndCommonDoubles();
  TheLABkupNo = 0;
  TheLABkupTypeNo = 0;
  TheType = RClassDayA;
  Result = initialiseData(MoreThanNoDegrees);
  if (!OnlyTopRC) {
    // Whether the next kind is worth analysing. With IneligibleTestOnly at 0 only
    // MoreThanNoDegrees goes on, as a forced allocation or an ineligible cell is already an
    // answer. In the other modes NoDegrees and IsInEligible go on as well, since those modes
    // collect more than the first finding. NotFeasible stops in all of them.
    auto goOn = [&] {
      return Result == MoreThanNoDegrees || ((Result == NoDegrees || Result == IsInEligible) && IneligibleTestOnly != 0);
    };
    if (goOn()) {
      TheType = RoomDayA;
      Result = initialiseData(Result);
      if (goOn()) {
        TheType = TeacherDayA;
        Result = initialiseData(Result);
        // The kinds write into one last-chance table. Where a backup was made with a kind's
        // number, it is put back after the last kind, so that what later resources wrote does not
        // replace it.
        if (Result != NotFeasible && LastChanceMode() && TheLABkupTypeNo != 0) getLastChance();
      }
    }
    // The meetings are looked at only when no resource forced or forbade anything, and not when
    // the pass was limited to the top roll class.
    if (Result == MoreThanNoDegrees) MeetingLastChance();
  }
  return Result;
}

DegreesOfFeasibility TFeasibilityPass::initialiseData(DegreesOfFeasibility StartVal) {
  // The arrays the last kind's resources left, before they take this kind's lengths; after the last
  // kind nothing reads them (the next pass has them zeroed).
  TakeGivenArrays();
  Result = StartVal;
  // The arrays are about to change their lengths, so the number that stood for the carried arrays'
  // content no longer does. CarriedState finds a new one when it is asked.
  fCarriedId = 0;
  if (!fResourcePeriodsFound) SetNoPrdsForRCRmOrTchrInArrays();
  if (!fFullResourcesFound) FindFullResources();
  int kinds = 0;
  // MaxNo serves twice: up to the sizing below it is the largest number of blocks of any resource
  // of the kind, and from the loop on it is the number of resources.
  MaxNo = 0;
  if (IsRollClassKind(TheType)) {
    kinds = Count(RollClassTDList);
    for (int n = 1; n <= kinds; ++n) MaxNo = std::max(MaxNo, RollClassTDList->Item(n - 1)->GetBlocks());
  } else if (IsTeacherKind(TheType)) {
    kinds = Count(TeacherTDList);
  } else {
    kinds = Count(RoomTDList);
    for (int n = 1; n <= kinds; ++n) MaxNo = std::max(MaxNo, RoomTDList->Item(n - 1)->GetClasses());
  }
  // The rows must hold every block the tables list for a resource of the kind.
  for (int n = 1; n <= kinds; ++n) MaxNo = std::max(MaxNo, FindBlcksForRCRmOrTchr(TheType, n));

  SizedRows(Mtrx, MaxNo, P);
  for (TRowBlock* a : {&Allocated, &MustAllocateDay, &CountSingle, &CountDouble, &CountHalfDouble, &CountMult,
                       &PeriodCountMin, &PeriodCountMax})
    SizedRows(*a, MaxNo, D);
  // One row more than the others: SamePeriodSingles keeps two counts in rows 0 and 1 and lists
  // blocks from row 2 on.
  SizedRows(CountSames, MaxNo + 1, D);
  SizedRows(BlckNoCountLongCycle, MaxNo, 22);
  SizedRows(ColourBlockTotals, TheSchool.NoColorGroups, 22);
  SizedRows(ColourPeriod, TheSchool.NoColorGroups, P);
  SizedRows(CountColoursAvail, TheSchool.NoColorGroups, D);
  SizedRows(CountColoursLimit, TheSchool.NoColorGroups, D);
  CountCol = Array1DIntegerSetLength(std::move(CountCol), P);
  SetBlckCol = Array1DIntegerSetLength(std::move(SetBlckCol), P);
  CountColDay = Array1DIntegerSetLength(std::move(CountColDay), D);
  CountBlockDay = Array1DIntegerSetLength(std::move(CountBlockDay), D);
  SetBlckDay = Array1DIntegerSetLength(std::move(SetBlckDay), D);

  // From here on MaxNo counts resources; the arrays keep the lengths they were given above.
  MaxNo = kinds;
  for (TheNo = 1; TheNo <= MaxNo; ++TheNo) {
    if (IsRollClassKind(TheType)) {
      LotActNo = At(TheCells.RCLotAct, TheNo);
      LotMaxNo = At(TheCells.RCLotMax, TheNo);
    } else if (IsTeacherKind(TheType)) {
      LotActNo = At(TheCells.TLotAct, TheNo);
      LotMaxNo = At(TheCells.TLotMax, TheNo);
    } else {
      LotActNo = At(TheCells.RLotAct, TheNo);
      LotMaxNo = At(TheCells.RLotMax, TheNo);
    }
    // A resource that needs no more periods is passed over, and so is one with a group that still
    // has triples or quads to place. LotActNo and LotMaxNo are reloaded for each resource because
    // analyseGetMtrxAndLotMax may overwrite LotMaxNo.
    if (LotActNo > 0 && noTriplesOrQuadsLeft()) {
      RememberedAnalyseResource();

      // A free choice is made only while nothing is forced, no note stands and the mode is 0. It
      // comes straight after the analysis because it reads the matrix and counts of this very
      // resource.
      if (IneligibleTestOnly == 0 && AutoTrial != 2 && FeasibilityValue == 0 && Result == MoreThanNoDegrees) {
        // The choice takes over the rows it reads when it first reads them.
        if (!NinePointOneTD) {
          selectAtLeastOneDFAllocation(LotMaxNo, LotActNo, CountTotNo, TheNo);
        } else if (OnlyTopRC) {
          // With OnlyTopRC the choice belongs to roll class 1 alone, and the loop ends after the
          // first resource in any case.
          if (TheNo == 1 && IsRollClassKind(TheType) && AutoTrial == 1)
            selectAtLeastOneDFAllocation(LotMaxNo, LotActNo, CountTotNo, TheNo);
        } else {
          // hasNotLCs is cleared once per pass, in Run. The first resource for which the test
          // holds therefore ends the free choices for that resource and for those after it, and
          // the test is not made again.
          if (!hasNotLCs) hasNotLCs = TwoEligibleSingleClassGroupsSameTeacherAndRoomNotLC(LotMaxNo, LotActNo, TheNo);
          if (!hasNotLCs) selectAtLeastOneDFAllocation(LotMaxNo, LotActNo, CountTotNo, TheNo);
        }
      }

      // Only the column counts are read below, so only that array is copied out of the memo entry;
      // the others may stay there.
      if (LotActNo == LotMaxNo && Result == MoreThanNoDegrees) TakeGivenArrays(GivenBit(CountCol));
      if (LotActNo == LotMaxNo && Result == MoreThanNoDegrees)
        for (int p = 1; p <= P; ++p)
          if (At(CountCol, p) > 0 && At(CountCol, p) <= TheMatching.degfreedom) {
            TheMatching.degfreedom = At(CountCol, p) - 1;
            TheMatching.QVal = IsRollClassKind(TheType) ? 3 : IsTeacherKind(TheType) ? 1 : 2;
            // In mode 3 a period number is turned through ReversePeriodIndex before it goes into
            // shared results. registerMustAllocate and lastChanceDeleteRecord do the same, so that
            // the results agree with each other.
            TheMatching.PVal = IneligibleTestOnly == 3 ? At(TheSchool.ReversePeriodIndex, p) : p;
            TheMatching.GVal = 0;
            TheMatching.OVal = TheNo;
            if (TheMatching.degfreedom > 0 && LastChanceMode() && !TheCells.LastChanceIndex.empty()) {
              setLastChance();
              TheLABkupTypeNo = TheMatching.QVal;
              TheLABkupType = TheType;
            }
          }
    }
    // Infeasible ends the kind in any mode. A forced or ineligible finding ends it only in mode 0,
    // so the other modes see the remaining resources.
    if (Result == NotFeasible) break;
    if ((Result == NoDegrees || Result == IsInEligible) && IneligibleTestOnly == 0) break;
    if (NinePointOneTD && OnlyTopRC) break;
  }
  // NoColourCells is still true when no rule wrote to the last-chance table for this resource. The
  // table then holds entries that have nothing to do with the infeasible position, so it is
  // emptied.
  if (Result == NotFeasible && NoColourCells) ClearLastChance();
  return Result;
}

void TFeasibilityPass::AnalyseResource() {
  TakeGivenArrays();
  // Every reader of a block's day counts sets them up first; cleared, the resource leaves the same
  // counts whatever the one before left.
  CountBlockDay = Array1DIntegerInitialise(std::move(CountBlockDay));
  // True when the cycle falls into two equal halves at a day's end and the resource uses all of
  // it. With D = 10, P = 60 and HalfWay = 30, day 5 must end at period 30, and the resource must
  // have 60 periods.
  EvenHalf = D >= 10 && D % 2 == 0 && HalfWay * 2 == P && At(TheSchool.PeriodsOnDay, D / 2) == HalfWay;
  if (EvenHalf) {
    const Array1DInteger& periods = IsRollClassKind(TheType) ? TheSchool.RCPeriods : IsTeacherKind(TheType) ? TheSchool.TchrPeriods : TheSchool.RmPeriods;
    EvenHalf = At(periods, TheNo) == P;
  }
  // The verdict before this resource, put back if a second sweep is made.
  HoldValue = Result;
  TimesThru = 0;
  OtherRollClassRoomOrTeacher = false;
  fCarriedSetUp = 0;
  fCarriedReadFirst = false;
  // A second sweep is made only when the first found the resource infeasible after AvoidClash had
  // closed cells for the sake of other resources, and only under the first-generation rules.
  // AvoidClash is left out of it, so it tells whether the resource fails on its own cells too.
  // prepareData builds the matrix again, and the notes start from 0. A rule that has settled the
  // matter sets TimesThru to 2 to prevent the second sweep.
  do {
    ++TimesThru;
    if (TimesThru == 1) {
      if (GetCombinations(TheNo, true) == NotFeasible) Result = NotFeasible;
    } else {
      Result = HoldValue;
      FeasibilityValue = 0;
      TheCells.NoInfeasibilities = 0;
      if (NinePointOneTD) TheCells.LastCount = 0;
    }
    if (Result != NotFeasible) {
      prepareData();
      analyseData();
      analyseGetMtrxAndLotMax();
      analysePeriods();
      finalTests();
    }
  } while (TimesThru < 2 && IneligibleTestOnly <= 1 && Result == NotFeasible && OtherRollClassRoomOrTeacher &&
           !NinePointOneTD);
  // The rules have changed the carried arrays, so their number is unknown until KnowCarriedState
  // compares the content.
  fCarriedId = 0;
}

namespace {

// The teachers' placed periods, the pass's own, and those the must-allocates add to them: set up afresh
// wherever they are read.
bool TeachersArray(TRowBlock TFeasibilityPass::* AMember) {
  return AMember == &TFeasibilityPass::TeachPeriodArray || AMember == &TFeasibilityPass::TeachDayArray ||
         AMember == &TFeasibilityPass::TeachPeriodExtra || AMember == &TFeasibilityPass::TeachDayExtra;
}

// The working arrays a resource's rules leave for what follows (the free choice, the next resource):
// not the teachers' arrays, nor those only the rules read, each after setting it up.
bool KeptFromResource(TRowBlock TFeasibilityPass::* AMember) {
  // Decides which arrays a memo entry holds, and with that which bit and place each one has. An
  // array that a later reader uses without setting it up first has to be accepted here, or a memo
  // hit would leave it with another resource's values.
  return !TeachersArray(AMember) && AMember != &TFeasibilityPass::Allocated &&
         AMember != &TFeasibilityPass::CountSames && AMember != &TFeasibilityPass::CountColoursAvail &&
         AMember != &TFeasibilityPass::CountColoursLimit;
}
bool KeptFromResource(Array1DInteger TFeasibilityPass::* AMember) { return AMember != &TFeasibilityPass::CountBlockDay; }

// The frame's and the shared scalars a resource's rules write, in a fixed order.
template <class F> void ResourceScalars(TFeasibilityPass& pass, F&& f) {
  // The enums, flags and the byte are copied into ints so that one function can read or write the
  // whole list through f. TakeResource collects them and GiveResource sets them in the same order.
  // SameResource relies on NoInfeasibilities being the seventh, so a new scalar belongs at the
  // end.
  int result = pass.Result, hold = pass.HoldValue, feasibility = FeasibilityValue;
  int other = pass.OtherRollClassRoomOrTeacher, colour = pass.NoColourCells, even = pass.EvenHalf;
  for (int* v : {&result, &hold, &feasibility, &other, &colour, &even, &TheCells.NoInfeasibilities, &TheCells.LastIneligCount,
                 &pass.LotMaxNo, &pass.CountTotNo, &pass.DyNo2, &pass.CountNoX, &pass.GrpNo, &pass.CountNo,
                 &pass.TimesThru})
    f(*v);
  pass.Result = DegreesOfFeasibility(result);
  pass.HoldValue = DegreesOfFeasibility(hold);
  FeasibilityValue = std::uint8_t(feasibility);
  pass.OtherRollClassRoomOrTeacher = other != 0;
  pass.NoColourCells = colour != 0;
  pass.EvenHalf = even != 0;
}

// With ATrade, the entry takes the blocks of the two-dimensional arrays the next resource's rules set up
// before they read them, the pass left them as any values: their bits in the given arrays are returned.
std::uint32_t TakeResource(TFeasibilityPass& pass, TRememberedResource& ATo, int ALastBefore, bool ATrade = false) {
  // Any array still waiting in an older entry is brought in first; otherwise the entry would be
  // filled from live arrays that do not hold this resource's values.
  pass.TakeGivenArrays();
  ATo.scalars.clear();
  ResourceScalars(pass, [&](int& v) { ATo.scalars.push_back(v); });
  // The records this resource added, entries ALastBefore + 1..LastCount; none where it added none, the
  // table then possibly empty.
  const std::size_t from = std::size_t(ALastBefore) + 1, to = std::size_t(std::max(TheCells.LastCount, ALastBefore)) + 1;
  ATo.added.clear();
  if (to > from) {
    if (to > TheCells.LastAllocate.size()) throw std::out_of_range("TakeResource: record beyond the table");
    ATo.added.assign(TheCells.LastAllocate.begin() + std::ptrdiff_t(from), TheCells.LastAllocate.begin() + std::ptrdiff_t(to));
  }
  // Notes of an earlier resource are not this one's, so they go into the entry only when this
  // analysis wrote some.
  ATo.notesWritten = pass.fNotesWritten > 0;
  if (ATo.notesWritten) {
    ATo.notes = TheCells.nonAllocate;
    ATo.noteNo = TheLANo;
    ATo.noteType = TheLAType;
  }
  ATo.blocks = setBlcks;
  // Into the storage the entry already has.
  ATo.twoD.resize(std::size(kWorking2D));
  ATo.oneD.resize(std::size(kWorking1D));
  std::size_t i = 0;
  std::uint32_t traded = 0;
  for (auto member : kWorking2D)
    if (KeptFromResource(member)) {
      // A traded array gives its block to the entry and keeps whatever values come back. That
      // suits arrays the next resource sets up first. The carried ones may be read before that, so
      // they are copied and the live array stays valid.
      if (ATrade && !CarriedArray(member)) {
        traded |= std::uint32_t(1) << i;
        ATo.twoD[i++].TakeBlock(pass.*member);
      } else {
        ATo.twoD[i++].Take(pass.*member);
      }
    }
  ATo.twoD.resize(i);
  i = 0;
  for (auto member : kWorking1D)
    if (KeptFromResource(member)) ATo.oneD[i++] = pass.*member;
  ATo.oneD.resize(i);
  return traded;
}

// Each resource of a cell records it, so a pass (or a remembered one given again) may record more
// entries than there are cells: a full list grows.
void PutRecord(TAllocRecord& AList, int AIndex, const AllocRecord& ARecord) {
  // Grown to twice the index plus 2, so that a run of records does not resize each time: writing
  // entry 10 of a list of 10 makes it 22 long.
  if (AIndex >= 0 && std::size_t(AIndex) >= AList.size()) AList.resize(std::size_t(AIndex) * 2 + 2);
  At(AList, AIndex) = ARecord;
}

// The counterpart of TakeResource. The records are added after the present LastCount, which is not
// among the scalars, because the number of records before this resource may differ from when the
// entry was made. The arrays are not copied here; they stay in the entry until a reader takes
// them.
void GiveResource(TFeasibilityPass& pass, const TRememberedResource& AFrom) {
  std::size_t i = 0;
  ResourceScalars(pass, [&](int& v) { v = AFrom.scalars[i++]; });
  for (const AllocRecord& r : AFrom.added) PutRecord(TheCells.LastAllocate, ++TheCells.LastCount, r);
  if (AFrom.notesWritten) {
    TheCells.nonAllocate = AFrom.notes;
    TheLANo = AFrom.noteNo;
    TheLAType = AFrom.noteType;
  }
  // The entry's carriedOut names the content its analysis left in the carried arrays, so the next
  // resource's inputs can be formed without reading them.
  setBlcks = AFrom.blocks;
  pass.fCarriedId = AFrom.carriedOut;
  pass.LeaveGivenArrays(AFrom);
}

// Every element of the arrays left in an entry or not kept, in the checked mode: a reader that does not
// take them over or set them up first then reads what no analysis left.
// With AOnly, only the two-dimensional kept arrays of those bits; AKeep, kept arrays of those bits left alone.
void SpoilGivenArrays(TFeasibilityPass& pass, std::optional<std::uint32_t> AOnly = std::nullopt, std::uint32_t AKeep = 0) {
  constexpr int kSpoilt = -1000003;
  std::size_t bit = 0;
  for (auto member : kWorking2D) {
    const bool kept = KeptFromResource(member);
    const bool left = kept && ((AKeep >> bit) & 1);
    if (!TeachersArray(member) && !left && (!AOnly || (kept && ((*AOnly >> bit) & 1)))) (pass.*member).Fill(kSpoilt);
    bit += kept;
  }
  if (AOnly) return;
  for (auto member : kWorking1D) {
    const bool kept = KeptFromResource(member);
    if (!(kept && ((AKeep >> bit) & 1))) std::fill((pass.*member).begin(), (pass.*member).end(), kSpoilt);
    bit += kept;
  }
}

bool SameResource(const TRememberedResource& a, const TRememberedResource& b, std::uint32_t ASkip = 0) {
  auto same = [](const std::vector<AllocRecord>& x, const std::vector<AllocRecord>& y, std::size_t n) {
    if (x.size() < n || y.size() < n) return x.size() == y.size();
    for (std::size_t k = 0; k < n; ++k)
      if (x[k].AllocType != y[k].AllocType || x[k].AllocNumber != y[k].AllocNumber ||
          x[k].AllocGroup != y[k].AllocGroup || x[k].AllocPeriod != y[k].AllocPeriod)
        return false;
    return true;
  };
  // The notes are read up to their count (NoInfeasibilities, the seventh scalar).
  const std::size_t notes = std::size_t(std::max(a.scalars.at(6), 0)) + 1;
  return a.scalars == b.scalars && a.notesWritten == b.notesWritten && a.noteNo == b.noteNo &&
         a.noteType == b.noteType && a.added.size() == b.added.size() && same(a.added, b.added, a.added.size()) &&
         same(a.notes, b.notes, std::min({notes, a.notes.size(), b.notes.size()})) && a.blocks == b.blocks &&
         a.anyCarried == b.anyCarried && a.carriedSetUp == b.carriedSetUp && a.twoD.size() == b.twoD.size() &&
         a.oneD.size() == b.oneD.size() && [&] {
           for (std::size_t i = 0; i < a.twoD.size(); ++i)
             if (!((ASkip >> i) & 1) && !(a.twoD[i] == b.twoD[i])) return false;
           for (std::size_t i = 0; i < a.oneD.size(); ++i)
             if (!((ASkip >> (a.twoD.size() + i)) & 1) && a.oneD[i] != b.oneD[i]) return false;
           return true;
         }();
}

// The choice state the rules leave alone, for the checked mode.
std::vector<int> ChoiceState(const TFeasibilityPass& pass) {
  std::vector<int> v{TheCells.MoreThan1DegFreeCount, TheMatching.degfreedom, TheMatching.QVal, TheMatching.PVal, TheMatching.GVal, TheMatching.OVal, pass.CountedMin, pass.hasNotLCs};
  for (int k = 1; k <= TheCells.MoreThan1DegFreeCount && k < int(TheCells.MoreThan1DegFreeAllocate.size()); ++k) {
    const AllocRecord& r = TheCells.MoreThan1DegFreeAllocate[std::size_t(k)];
    v.insert(v.end(), {int(r.AllocType), r.AllocNumber, r.AllocGroup, r.AllocPeriod});
  }
  return v;
}

// A resource's last analysis alone: the positions a search comes back to are most often the one it
// just left, and older entries cost more to keep and compare than their hits save.
constexpr std::size_t kResourceEntries = 1;

// Inputs that differ mostly differ at their end (the carried state, the full resources' losses): that is
// compared first. The carried state is the last three; with ACarried false it is left out.
bool SameInputs(const std::vector<int>& a, const std::vector<int>& b, bool ACarried = true) {
  // With 200 inputs and the carried state left out, m is 197 and head 181: entries 181 to 196 are
  // compared first, then 0 to 180. The three entries left out are the ones ResourceInputs writes
  // last, so that order must stay.
  const std::size_t n = a.size();
  if (b.size() != n || n < 3) return b.size() == n && a == b;
  const std::size_t m = ACarried ? n : n - 3;
  const std::size_t tail = std::min<std::size_t>(m, 16), head = m - tail;
  return std::memcmp(a.data() + head, b.data() + head, tail * sizeof(int)) == 0 &&
         std::memcmp(a.data(), b.data(), head * sizeof(int)) == 0;
}

}  // namespace

// The entry is held by address, so it has to stay where it is and unchanged while a bit is
// pending. Setting all the bits marks each kept array as waiting; bits beyond the last array are
// dropped at the first take.
void TFeasibilityPass::LeaveGivenArrays(const TRememberedResource& AFrom) {
  fGivenFrom = &AFrom;
  fGivenPending = ~std::uint32_t(0);
  std::fill(std::begin(fGivenRows), std::end(fGivenRows), 0);
}

void TFeasibilityPass::TakeGivenArrays(std::uint32_t AWhich) { TakeGivenRows(AWhich, -1); }

void TFeasibilityPass::TakeGivenRows(std::uint32_t AWhich, int ARows) {
  // A negative ARows asks for whole arrays. An array that is not waiting is left alone, so calling
  // this again after the live values were changed does not undo the changes.
  const std::uint32_t take = fGivenPending & AWhich;
  if (take == 0) return;
  std::size_t i = 0, bit = 0;
  for (auto member : kWorking2D)
    if (KeptFromResource(member)) {
      if ((take >> bit) & 1) {
        TRowBlock& live = this->*member;
        const TKeptRows& kept = fGivenFrom->twoD[i];
        const std::size_t rows = kept.Rows();
        std::size_t& from = fGivenRows[bit];
        // A part can be taken only when the live array already has the kept number of rows;
        // otherwise its shape is set and the rest is copied in one go.
        if (ARows < 0 || live.size() != rows) {
          // All of it, or the rows not yet taken over.
          live.Reshape(rows, rows == 0 ? 0 : kept.RowSize(0));
          kept.CopyRows(from, rows, live);
          from = rows;
        } else {
          // Rows 0 to ARows are wanted, less those already taken. With 12 kept rows and ARows = 3
          // the first call copies rows 0 to 3 and leaves the bit pending; a later call for
          // everything copies only rows 4 to 11, so writes to the first four rows survive.
          const std::size_t to = std::max(from, std::min(rows, std::size_t(ARows) + 1));
          kept.CopyRows(from, to, live);
          from = to;
        }
        if (from == rows) fGivenPending &= ~(std::uint32_t(1) << bit), from = 0;
      }
      ++bit, ++i;
    }
  // The bits go on from the two-dimensional arrays, while the place starts again at 0, because an
  // entry keeps its one-dimensional arrays in a list of their own.
  i = 0;
  for (auto member : kWorking1D) {
    if (!KeptFromResource(member)) continue;
    if ((take >> bit) & 1) {
      this->*member = fGivenFrom->oneD[i];
      fGivenPending &= ~(std::uint32_t(1) << bit);
    }
    ++bit, ++i;
  }
  // No array sits beyond the last bit.
  fGivenPending &= (std::uint32_t(1) << bit) - 1;
}

namespace {

// The bit of a kept array in fGivenPending and its place in the entry's arrays.
template <class A> std::pair<int, int> GivenPlace(const TFeasibilityPass& pass, const A& ALive) {
  // The live array is recognised by its address within the pass. An array that is not kept gives
  // -1 for both numbers, which GivenOr and GivenRowsFrom take as a sign to read the live array.
  int bit = 0, i = 0;
  if constexpr (std::is_same_v<A, TRowBlock>) {
    for (auto member : kWorking2D)
      if (KeptFromResource(member)) {
        if (&(pass.*member) == &ALive) return {bit, i};
        ++bit, ++i;
      }
  } else {
    for (auto member : kWorking2D) bit += KeptFromResource(member);
    for (auto member : kWorking1D)
      if (KeptFromResource(member)) {
        if (&(pass.*member) == &ALive) return {bit, i};
        ++bit, ++i;
      }
  }
  return {-1, -1};
}

}  // namespace

// For kept arrays only, as an array without a place has no bit to shift to.
std::uint32_t TFeasibilityPass::GivenBit(const Array1DInteger& ALive) const {
  return std::uint32_t(1) << GivenPlace(*this, ALive).first;
}

std::uint32_t TFeasibilityPass::GivenBit(const TRowBlock& ALive) const {
  return std::uint32_t(1) << GivenPlace(*this, ALive).first;
}

std::uint32_t TFeasibilityPass::ChoiceArrays() const {
  // The bits stand for members, the same in every pass.
  static const std::uint32_t kBits = [this] {
    std::uint32_t bits = 0;
    for (const Array1DInteger* a : {&CountCol, &CountColDay, &SetBlckCol, &SetBlckDay}) bits |= GivenBit(*a);
    return bits;
  }();
  return kBits;
}

namespace {

void MakeCellForms(const Array1DByte& ACells, int P, std::size_t APackedWords, std::size_t APeriodWords,
                   int* APacked, std::uint64_t* AOpen, std::uint64_t* AAllocated) {
  // Cleared first, since both loops below only add bits. A cell takes two bits in APacked and one
  // in each of the other forms: a cell of code 4 at period 17 puts the value 2 into bits 2 and 3
  // of packed word 1 and sets bit 17 of AAllocated.
  std::fill(APacked, APacked + APackedWords, 0);
  std::fill(AOpen, AOpen + APeriodWords, 0);
  std::fill(AAllocated, AAllocated + APeriodWords, 0);
  // The cells as the rules tell them apart (open, allocated, neither), sixteen to a word.
  static constexpr std::uint8_t kClass[8] = {0, 1, 2, 0, 2, 0, 2, 0};
  int p = 1;
#if defined(__SSE2__)
  // A packed word's sixteen cells at a time, where all sixteen codes can be read.
  const __m128i one = _mm_set1_epi8(1), two = _mm_set1_epi8(2), four = _mm_set1_epi8(4), six = _mm_set1_epi8(6);
  // Bit i of a 16-bit mask to bit 2i.
  const auto spread = [](std::uint32_t x) {
    // Each step moves half of the remaining bits apart, until a free bit stands after each one.
    // The mask 1011 becomes 1000101. The allocated mask is shifted by one more and fills the gaps,
    // which gives the two-bit codes.
    x = (x | x << 8) & 0x00ff00ffu;
    x = (x | x << 4) & 0x0f0f0f0fu;
    x = (x | x << 2) & 0x33333333u;
    return (x | x << 1) & 0x55555555u;
  };
  std::size_t k = 0;
  // A group of sixteen is read only if it lies wholly within the row, so the load does not pass
  // its end. The cells left over go to the loop after this one.
  for (; 16 * k <= std::size_t(P) && 16 * k + 16 <= ACells.size(); ++k) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ACells.data() + 16 * k));
    std::uint32_t open = std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(c, one)));
    std::uint32_t placed = std::uint32_t(_mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi8(c, two), _mm_or_si128(_mm_cmpeq_epi8(c, four), _mm_cmpeq_epi8(c, six)))));
    // Periods 1 to P only.
    std::uint32_t valid = 0xffffu;
    // Cell 0 is not a period, and cells after P do not count either. With P = 40 the third group
    // starts at cell 32, and 40 - 32 + 1 = 9 low bits stay valid, for cells 32 to 40.
    if (k == 0) valid &= ~1u;
    if (16 * k + 15 > std::size_t(P)) valid &= (1u << (std::size_t(P) - 16 * k + 1)) - 1;
    open &= valid;
    placed &= valid;
    APacked[k] = int(spread(open) | spread(placed) << 1);
    AOpen[k / 4] |= std::uint64_t(open) << (16 * (k % 4));
    AAllocated[k / 4] |= std::uint64_t(placed) << (16 * (k % 4));
  }
  // Continues at the first cell not yet read: after three groups that is 48. With no group read it
  // is 1, not 0, so that cell 0 stays out.
  p = std::max(1, int(16 * k));
#endif
  for (; p <= P; ++p) {
    // Codes of 8 and above lie outside the table and count as neither open nor allocated, as they
    // do in the compares of the vector loop. Both ways have to give the same bits.
    const std::uint8_t kind = ACells[std::size_t(p)] < 8 ? kClass[ACells[std::size_t(p)]] : 0;
    APacked[std::size_t(p) / 16] |= int(std::uint32_t(kind) << (2 * (p % 16)));
    AOpen[std::size_t(p) / 64] |= std::uint64_t(kind == 1) << (p % 64);
    AAllocated[std::size_t(p) / 64] |= std::uint64_t(kind == 2) << (p % 64);
  }
}

}  // namespace

TGroupCellForms TFeasibilityPass::FindCellForms(int g) const {
  const std::size_t PK = PackedCellWords(), PW = PeriodWords();
  if (fCellFormsFound.empty()) {
    // Laid out at the pass's first call only, so that the rows handed out stay where they are; a memo
    // is held or not for the whole pass.
    TKeptCellForms* held = KeptGroupCells();
    // With a memo the forms live in its storage and outlast the pass; without one they live in the
    // pass. Callers hold pointers into the rows, so Shape is not called again within a pass.
    fCellFormsIn = held ? held : &fCellForms;
    fCellFormsFound.assign(TheCells.PossibleAA.size(), 0);
    std::size_t width = 0;
    for (const Array1DByte& row : TheCells.PossibleAA) width = std::max(width, row.size());
    fCellFormsIn->Shape(TheCells.PossibleAA.size(), width, PK, PW);
  }
  TKeptCellForms& all = *fCellFormsIn;
  const bool kept = &all != &fCellForms;
  std::uint8_t& found = fCellFormsFound.at(std::size_t(g));
  const TGroupCellForms forms = all.Row(std::size_t(g));
  // Worked out once per group and pass. The pass relies on a group's cells staying the same until
  // FindFullResources clears these marks for the next pass.
  if (found) return forms;
  found = 1;
  const Array1DByte& cells = At(TheCells.PossibleAA, g);
  std::uint8_t* from = all.cells.data() + std::size_t(g) * all.cellWidth;
  std::uint32_t& made = all.made[std::size_t(g)];
  // made is the number of cells plus 1, so 0 means never made: a row of 42 cells stores 43. Forms
  // kept from an earlier pass are valid only if both the length and each cell agree with the copy
  // they were made from.
  if (kept && made == cells.size() + 1 && std::equal(cells.begin(), cells.end(), from)) {
    if (CheckFeasibilityMemo) {
      std::vector<int> packed(PK);
      std::vector<std::uint64_t> open(PW), allocated(PW);
      MakeCellForms(cells, P, PK, PW, packed.data(), open.data(), allocated.data());
      if (!std::equal(packed.begin(), packed.end(), forms.packed) || !std::equal(open.begin(), open.end(), forms.open) ||
          !std::equal(allocated.begin(), allocated.end(), forms.allocated))
        CountMemoMismatch();
    }
    return forms;
  }
  std::copy(cells.begin(), cells.end(), from);
  made = std::uint32_t(cells.size() + 1);
  MakeCellForms(cells, P, PK, PW, all.packed.data() + std::size_t(g) * PK, all.open.data() + std::size_t(g) * PW,
                all.allocated.data() + std::size_t(g) * PW);
  return forms;
}

// Reads a waiting array where it lies, without a copy. The reference is good until the array is
// taken over or the entry changes.
const Array1DInteger& TFeasibilityPass::GivenOr(const Array1DInteger& ALive) const {
  const auto [bit, i] = GivenPlace(*this, ALive);
  return bit >= 0 && ((fGivenPending >> bit) & 1) ? fGivenFrom->oneD[std::size_t(i)] : ALive;
}

const TKeptRows* TFeasibilityPass::GivenRowsOf(const TRowBlock& ALive) const {
  return GivenRowsFrom(ALive).kept;
}

TChoiceRows TFeasibilityPass::GivenRowsFrom(const TRowBlock& ALive) const {
  const auto [bit, i] = GivenPlace(*this, ALive);
  if (bit < 0 || !((fGivenPending >> bit) & 1)) return {};
  // Along with the kept rows goes the number of leading rows already taken over. Those have their
  // current values in the live array, and the choice may have raised a count there.
  return {&fGivenFrom->twoD[std::size_t(i)], fGivenRows[bit]};
}

// The second-generation rules only, without colours (their rules keep state across resources), in the
// engine's modes; roll class 1 reads the other groups it must meet (TopRollClassNotFilled). A resource
// met while a note stands is left alone.
bool TFeasibilityPass::RememberableResource() const {
  return IneligibleTestOnly <= 1 && (NinePointOneTD || !AutoBlock) && TheSchool.NoColorGroups == 0 &&
         !(IsRollClassKind(TheType) && TheNo == 1) && FeasibilityValue == 0 && TheCells.NoInfeasibilities == 0;
}

// Lays out what the rules may read in one row of numbers, and two equal rows stand for the same
// analysis. A rule that starts to read something else needs it added here, or a kept analysis
// would be given back for a position that differs in it.
void TFeasibilityPass::ResourceInputs(std::vector<int>& AInputs) {
  const int n = Blocks();
  std::vector<int>& groups = fInputGroups;
  groups.resize(std::size_t(n));
  // The shortest of the four tables bounds the group numbers. Checked once here, the groups can
  // then be read through plain pointers below.
  const std::size_t rows =
      std::min({TheCells.PeriodsRemForGrp.size(), TheCells.DoublesRemForGrp.size(), TheCells.TriplesRemForGrp.size(), TheCells.QuadsRemForGrp.size()});
  for (int b = 1; b <= n; ++b) {
    const int g = GroupOf(b);
    if (g < 0 || std::size_t(g) >= rows) throw std::out_of_range("ResourceInputs");
    groups[std::size_t(b - 1)] = g;
  }
  const Array2DInteger& taken = IsRollClassKind(TheType) ? TheCells.RCResourcePeriod : IsRoomKind(TheType) ? TheCells.RResourcePeriod : TheCells.TResourcePeriod;
  const Array1DInteger& takenRow = At(taken, TheNo);
  if (std::size_t(P) + 1 > takenRow.size()) throw std::out_of_range("ResourceInputs");
  const bool teachers = TeachersRulesOn();
  const std::size_t words = PackedCellWords();
  // Sized first, then written through a pointer.
  std::size_t size = 11 + std::size_t(n) * (8 + words) + std::size_t(P) + 3;
  if (teachers) {
    size += 2 + TheSchool.PeriodLoad.size() + At(TeachDayArray, 0).size();
    for (const int g : groups)
      if (g <= G)
        for (int t : fTeachersOf[std::size_t(g)]) size += 2 + At(TeachPeriodArray, t).size() + At(TeachDayArray, t).size();
  }
  AInputs.resize(size);
  int* to = AInputs.data();
  auto add = [&](std::initializer_list<int> values) { to = std::copy(values.begin(), values.end(), to); };
  auto addAll = [&](const auto& a) { to = std::copy(a.begin(), a.end(), to); };
  const Array1DInteger& periods = IsRollClassKind(TheType) ? TheSchool.RCPeriods : IsTeacherKind(TheType) ? TheSchool.TchrPeriods : TheSchool.RmPeriods;
  add({IneligibleTestOnly, HalfWay, AutoTrial, OnlyTopRC, int(Result), TheCells.LastIneligCount, LotActNo, LotMaxNo,
       At(periods, TheNo), DoublesStillToPlace() == 0});
  add({n});
  const int *periodsRem = TheCells.PeriodsRemForGrp.data(), *doublesRem = TheCells.DoublesRemForGrp.data(),
            *triplesRem = TheCells.TriplesRemForGrp.data(), *quadsRem = TheCells.QuadsRemForGrp.data();
  for (const int g : groups) {
    const std::size_t i = std::size_t(g);
    to[0] = g;
    to[1] = periodsRem[i];
    to[2] = doublesRem[i];
    to[3] = triplesRem[i];
    to[4] = quadsRem[i];
    to += 5;
    const int* cells = PackedCellsOf(g);
    to = std::copy(cells, cells + words, to);
  }
  to = std::copy(takenRow.data() + 1, takenRow.data() + 1 + P, to);
  // What the full resources take away from each group (under these rules nothing else of them is read),
  // by the number of the group's summary.
  for (const int g : groups) {
    // The summary's number stands for its content, as NumberLostSummary gives a group's equal
    // summaries the same number while it remembers them. It is cut into two ints because the row
    // holds ints.
    const std::uint64_t number = LostSummaryNumberOf(g);
    add({-1, int(number >> 32), int(number & 0xffffffffu)});
  }
  // The teachers' placed periods and days, their limits and the period loads, where their rule applies.
  if (teachers) {
    add({-2, TheSchool.PeriodLoadMostUsedNo});
    addAll(TheSchool.PeriodLoad);
    addAll(At(TeachDayArray, 0));
    for (const int g : groups)
      if (g <= G)
        for (int t : fTeachersOf[std::size_t(g)]) {
          add({t, At(TheSchool.RemainMaxTeachDay, t, 0)});
          addAll(At(TeachPeriodArray, t));
          addAll(At(TeachDayArray, t));
        }
  }
  // The working arrays a resource's rules may read before they set them up, by their number.
  const std::uint64_t carried = CarriedState();
  // These three must stay last: SameInputs leaves them out for an analysis that read none of the
  // carried arrays, and compares the end of the row first.
  add({-3, int(carried >> 32), int(carried & 0xffffffffu)});
  if (to != AInputs.data() + AInputs.size()) throw std::logic_error("ResourceInputs");
}

namespace {

// The working arrays a resource's rules may read before they set them up.
Array1DInteger TFeasibilityPass::* const kCarried1D[] = {&TFeasibilityPass::SetBlckCol, &TFeasibilityPass::SetBlckDay};
TRowBlock TFeasibilityPass::* const kCarried2D[] = {&TFeasibilityPass::BlckNoCountLongCycle,
                                                    &TFeasibilityPass::ColourBlockTotals, &TFeasibilityPass::ColourPeriod};

bool CarriedArray(TRowBlock TFeasibilityPass::* AMember) {
  return std::find(std::begin(kCarried2D), std::end(kCarried2D), AMember) != std::end(kCarried2D);
}

// Their content, in a fixed order.
// Sized first, then written through a pointer.
void CarriedContent(const TFeasibilityPass& pass, std::vector<int>& AContent) {
  // Each array is written with its length in front, and each two-dimensional one with its number
  // of rows, so that arrays of different shapes cannot give the same content. A block of 2 rows by
  // 3 columns takes 1 + 2 * (1 + 3) = 9 numbers, whether it is read live or from a memo entry.
  std::size_t size = 0;
  for (auto member : kCarried1D) size += 1 + pass.GivenOr(pass.*member).size();
  for (auto member : kCarried2D) {
    const TRowBlock& live = pass.*member;
    if (const TKeptRows* kept = pass.GivenRowsOf(live))
      size += 1 + kept->Rows() + (kept->Rows() == 0 ? 0 : kept->from[kept->Rows()] - kept->from[0]);
    else
      size += 1 + live.size() * (1 + live.Columns());
  }
  AContent.resize(size);
  int* to = AContent.data();
  auto add = [&to](const int* AFrom, std::size_t n) {
    *to++ = int(n);
    to = std::copy(AFrom, AFrom + n, to);
  };
  for (auto member : kCarried1D) {
    const Array1DInteger& a = pass.GivenOr(pass.*member);
    add(a.data(), a.size());
  }
  for (auto member : kCarried2D) {
    const TRowBlock& live = pass.*member;
    if (const TKeptRows* kept = pass.GivenRowsOf(live)) {
      *to++ = int(kept->Rows());
      for (std::size_t r = 0; r < kept->Rows(); ++r) add(kept->Row(r), kept->RowSize(r));
      continue;
    }
    *to++ = int(live.size());
    for (std::size_t r = 0; r < live.size(); ++r) add(live[r].data(), live.Columns());
  }
  if (to != AContent.data() + AContent.size()) throw std::logic_error("CarriedContent");
}

// Enough for the states one resource leaves as a step and its step-backs come and go.
constexpr std::size_t kCarriedStates = 4;

}  // namespace

// Used ahead of an analysis. The carried arrays are brought in because the rules may read them
// first; the rest is given up by clearing the bits, so that a later take cannot write old values
// over what the rules set up.
void TFeasibilityPass::TakeCarriedArrays() {
  std::uint32_t carried = 0;
  for (auto member : kCarried1D) carried |= GivenBit(this->*member);
  for (auto member : kCarried2D) carried |= GivenBit(this->*member);
  TakeGivenArrays(carried);
  fGivenPending = 0;
}

std::uint32_t TFeasibilityPass::CarriedBits(std::uint8_t AKinds) const {
  std::uint32_t bits = 0;
  if (AKinds & kCarriedCounts)
    for (auto member : kCarried1D) bits |= GivenBit(this->*member);
  if (AKinds & kCarriedLongCycle)
    for (auto member : kCarried2D) bits |= GivenBit(this->*member);
  return bits;
}

// A remembered analysis that read none of the carried state, given over another state than it found:
// the arrays it did not set up stay as they are, and the state left is known again as after a miss.
void TFeasibilityPass::LeaveCarriedAsFound(const TRememberedResource& AFrom) {
  // The live arrays already hold the state as found. With their bits dropped they are not
  // overwritten from the entry, which was made over another state; only the arrays that the
  // analysis set up itself are still taken from it.
  fGivenPending &= ~CarriedBits(std::uint8_t(kCarriedAll & ~AFrom.carriedSetUp));
  KnowCarriedState(TheNo);
}

void TFeasibilityPass::KnowCarriedState(int ANo) {
  // Gives equal content the same number, so that inputs can hold one number in place of whole
  // arrays. The newest states are tried first. Content that has dropped out of the list gets a new
  // number when it returns: that costs a memo miss but cannot cause a wrong match.
  fCarriedId = 0;
  std::vector<TCarriedState>* states = CarriedStates(IneligibleTestOnly, TheType, ANo);
  if (!states) return;
  CarriedContent(*this, fCarriedScratch);
  for (auto k = states->rbegin(); k != states->rend() && fCarriedId == 0; ++k)
    if (k->content == fCarriedScratch) fCarriedId = k->id;
  if (fCarriedId != 0) return;
  // The oldest makes way, its storage kept for the newest.
  if (states->size() < kCarriedStates)
    states->emplace_back();
  else
    std::rotate(states->begin(), states->begin() + 1, states->end());
  states->back().id = fCarriedId = NewCarriedId();
  // The content is noted under its new number before the swap moves it out of the scratch vector.
  NoteCarriedContent(fCarriedId, fCarriedScratch);
  states->back().content.swap(fCarriedScratch);
}

std::uint64_t TFeasibilityPass::CarriedState() {
  if (fCarriedId == 0) {
    // Resource number 0 keeps the states that were found before any analysis of the kind, apart
    // from those left by the resources, which are numbered from 1.
    KnowCarriedState(0);
  } else if (CheckFeasibilityMemo) {
    CarriedContent(*this, fCarriedScratch);
    CheckCarriedContent(fCarriedId, fCarriedScratch);
  }
  return fCarriedId;
}

// The resources are taken in their order in fFullResources, which is that of their numbers.
// LostSummaryOf and AvoidClash both merge summaries and need this ascending order.
void TFeasibilityPass::WholeLostSummary(int g, std::vector<int>& ASummary, std::vector<int>& AWithRooms) const {
  ASummary.clear();
  AWithRooms.clear();
  if (fFullResources.empty()) return;
  const TLostOf of = LostOf(g);
  for (const TFullResource& full : fFullResources) AddLostSegment(full, of, ASummary, AWithRooms);
}

TFeasibilityPass::TLostOf TFeasibilityPass::LostOf(int g) const {
  // A group with nothing left to place loses nothing: the rest is not read.
  if (At(TheCells.PeriodsRemForGrp, g) <= 0) return {g, false};
  return {g, true, ApartRows(g, RowWords(), fApartScratch), g <= G ? &RoomRecordsOf(g) : nullptr};
}

void TFeasibilityPass::AddLostSegment(const TFullResource& full, const TLostOf& AOf, std::vector<int>& ASummary,
                                      std::vector<int>& AWithRooms) const {
  // A group with nothing left to place has no open cell in the matrix during the pass.
  if (!AOf.left) return;
  const TLostShape& shape = LostShapeOf(full, AOf);
  if (shape.kind == TLostShape::nothing || (shape.kind == TLostShape::noneOpen && full.TakenWithNoneOpen.empty()))
    return;
  const std::size_t at = ASummary.size();
  // A segment is the resource's number, the count of periods it takes from the group, and those
  // periods. The summary 5, 2, 12, 13, 9, 1, 30 says that resource 5 takes periods 12 and 13, and
  // resource 9 takes period 30. The count is filled in once the periods are known.
  ASummary.push_back(full.Id);
  ASummary.push_back(0);
  bool readsRooms = false;
  WorkOutLostPeriods(full, AOf, shape, ASummary, readsRooms);
  // Noted even if nothing was lost. The room counts can change without the resource's own sets
  // changing, so such a resource is worked out again in the next pass that asks.
  if (readsRooms) AWithRooms.push_back(full.Id);
  if (ASummary.size() == at + 2)
    ASummary.resize(at);
  else
    ASummary[at + 1] = int(ASummary.size() - at - 2);
}

const std::vector<int>& TFeasibilityPass::LostSummaryOf(int g) {
  // Without a memo the summary is found once in a pass from all the full resources. With one, the
  // last summary is carried over and only the resources that may have changed towards this group
  // are worked out again.
  TKeptLost* kept = Lost();
  if (fLostSummaryFound.empty()) {
    fLostSummaryFound.assign(std::size_t(G + NoMeetingsTD() + 2), 0);
    if (!kept) fLostSummary.resize(fLostSummaryFound.size());
    if (kept && (kept->groups.size() < fLostSummaryFound.size() || kept->openWords != PeriodWords())) {
      // Summaries found for open sets of other widths are found again.
      if (kept->openWords != PeriodWords())
        for (TKeptGroupLost& known : kept->groups) known.upTo = 0;
      kept->groups.resize(std::max(kept->groups.size(), fLostSummaryFound.size()));
      kept->openWords = PeriodWords();
      kept->open.resize(kept->groups.size() * kept->openWords);
    }
  }
  if (!kept) {
    std::vector<int>& summary = fLostSummary.at(std::size_t(g));
    if (!fLostSummaryFound.at(std::size_t(g))) {
      fLostSummaryFound[std::size_t(g)] = 1;
      WholeLostSummary(g, summary, fLostIds);
    }
    return summary;
  }
  TKeptGroupLost& known = kept->groups.at(std::size_t(g));
  // A second call in the same pass ends here, so the reference returned earlier keeps the same
  // content for the rest of the pass.
  if (fLostSummaryFound.at(std::size_t(g))) return known.summary;
  fLostSummaryFound[std::size_t(g)] = 1;
  const bool left = At(TheCells.PeriodsRemForGrp, g) > 0;
  const std::uint64_t* open = OpenPeriodsOf(g);
  const std::size_t PW = PeriodWords();
  std::uint64_t* knownOpen = kept->open.data() + std::size_t(g) * PW;
  // The resources logged since it was found, and those whose result read the room usage counts.
  const std::size_t sinceAt =
      known.upTo + 1 < kept->passChanges.size() ? kept->passChanges[known.upTo + 1] : kept->changes.size();
  const auto since = kept->changes.begin() + std::ptrdiff_t(sinceAt);
  bool sameOpen = known.upTo != 0;
  for (std::size_t w = 0; w < PW && sameOpen; ++w) sameOpen = open[w] == knownOpen[w];
  // Nothing it read has changed.
  if (sameOpen && known.hasRem == left && since == kept->changes.end() && known.withRooms.empty() &&
      !CheckFeasibilityMemo) {
    known.upTo = kept->pass;
    return known.summary;
  }
  // Cells only closed since: a resource left alone loses what it lost before, of the periods still open.
  bool closedOnly = !sameOpen && known.upTo != 0;
  for (std::size_t w = 0; w < PW && closedOnly; ++w) closedOnly = (open[w] & ~knownOpen[w]) == 0;
  // Reading a logged change costs far less than working a resource out again.
  bool whole = known.upTo == 0 || known.hasRem != left || (!sameOpen && !closedOnly) ||
               std::size_t(kept->changes.end() - since) > 8 * fFullResources.size();
  bool workedOut = whole;
  if (!whole) {
    // Marked by number, then listed in ascending order.
    TBlockSet& marks = fLostIdMarks;
    marks.Clear();
    for (const int id : known.withRooms) marks.Include(id);
    // A resource that changed only where g is not open takes from g what it took; one that g is beside
    // whatever the periods (its kept shape towards g) takes what it took while its open sets became empty
    // or not empty nowhere g is open, and nothing from one of its own groups.
    for (auto c = since; c != kept->changes.end(); ++c) {
      const std::size_t k = std::size_t(c - kept->changes.begin()) * PW;
      const TKeptFullResource& resource = kept->resources[std::size_t(c->second)];
      // A resource that is no longer full, or whose shape towards g was never found, gives 0 here
      // and is judged by its changed periods. When it stops or starts being full these are all
      // set, so it is marked as soon as g has any open period.
      const std::uint32_t shape =
          resource.full && std::size_t(g) < resource.lostShapes.size() ? resource.lostShapes[std::size_t(g)] : 0;
      if (shape == TLostShape::nothing) continue;
      const std::uint64_t* changed = (shape == TLostShape::noneOpen ? kept->emptiedPeriods : kept->changedPeriods).data() + k;
      bool touches = false;
      for (std::size_t w = 0; w < PW && !touches; ++w) touches = (changed[w] & open[w]) != 0;
      if (touches) marks.Include(c->second);
    }
    std::vector<int>& ids = fLostIds;
    ids.clear();
    marks.ForEach([&ids](int id) { ids.push_back(id); });
    const TLostOf of = !ids.empty() || closedOnly ? LostOf(g) : TLostOf{g, false};
    // With its open periods as they were, the resources worked out again most often take what they took:
    // the summary and its number stand.
    if (!ids.empty() && !closedOnly) {
      std::vector<int>& fresh = fLostFresh;
      std::vector<int>& rooms = fLostFreshRooms;
      fresh.clear();
      rooms.clear();
      const std::vector<int>& old = known.summary;
      std::size_t i = 0;
      bool asBefore = true;
      for (const int id : ids) {
        while (i < old.size() && old[i] < id) i += std::size_t(old[i + 1]) + 2;
        const std::size_t was = i < old.size() && old[i] == id ? std::size_t(old[i + 1]) + 2 : 0;
        if (const int at = fFullAt.at(std::size_t(id)); at >= 0)
          AddLostSegment(fFullResources[std::size_t(at)], of, fresh, rooms);
        asBefore = fresh.size() == was && std::equal(fresh.begin(), fresh.end(), old.begin() + std::ptrdiff_t(i));
        if (!asBefore) break;
        fresh.clear();
        i += was;
      }
      if (asBefore) {
        // ids contains all of the old withRooms, so rooms is the complete new list, although the
        // summary itself did not change. Emptying ids skips the merge below and leaves the
        // summary's number as it was.
        known.withRooms.swap(rooms);
        ids.clear();
      }
    }
    if (!ids.empty() || closedOnly) {
      workedOut = true;
      // The summary again: the segments of the resources left alone as they were (of the periods still
      // open), those of the others worked out afresh, all in order of number.
      std::vector<int>& merged = fLostScratch;
      merged.clear();
      known.withRooms.clear();
      const std::vector<int>& old = known.summary;
      std::size_t i = 0;
      // Copies one old segment. Where cells have closed, only the periods still open are copied,
      // and a segment left with none is dropped like one that takes nothing.
      auto keepSegment = [&](std::size_t at, std::size_t n) {
        if (!closedOnly) {
          merged.insert(merged.end(), old.begin() + std::ptrdiff_t(at), old.begin() + std::ptrdiff_t(at + n));
          return;
        }
        const std::size_t from = merged.size();
        merged.push_back(old[at]);
        merged.push_back(0);
        for (std::size_t k = at + 2; k < at + n; ++k)
          if (const int p = old[k]; (open[std::size_t(p) / 64] >> (p % 64)) & 1) merged.push_back(p);
        if (merged.size() == from + 2) merged.resize(from);
        else merged[from + 1] = int(merged.size() - from - 2);
      };
      auto copyBefore = [&](int id) {
        while (i < old.size() && old[i] < id) {
          const std::size_t n = std::size_t(old[i + 1]) + 2;
          if (!std::binary_search(ids.begin(), ids.end(), old[i])) keepSegment(i, n);
          i += n;
        }
      };
      for (const int id : ids) {
        copyBefore(id);
        // The old segment of a marked resource is skipped, and a new one is written in its place
        // if the resource is still full. One that is no longer full has fFullAt at -1, and its
        // losses disappear.
        if (i < old.size() && old[i] == id) i += std::size_t(old[i + 1]) + 2;
        if (const int at = fFullAt.at(std::size_t(id)); at >= 0)
          AddLostSegment(fFullResources[std::size_t(at)], of, merged, known.withRooms);
      }
      // No resource has this number, so all the segments after the last marked one are copied.
      copyBefore(std::numeric_limits<int>::max());
      known.summary.swap(merged);
    }
    if (CheckFeasibilityMemo) {
      WholeLostSummary(g, fLostScratch, fLostIds);
      if (fLostScratch != known.summary) CountMemoMismatch();
      whole = true;
    }
  }
  if (whole) WholeLostSummary(g, known.summary, known.withRooms);
  // Summary, pass, open set and the mark for periods left belong together: the next pass judges by
  // all of them what it may reuse.
  known.upTo = kept->pass;
  known.hasRem = left;
  std::copy(open, open + PW, knownOpen);
  // The number is looked up only when the summary may have changed, as the lookup compares whole
  // summaries.
  if (workedOut || whole) NumberLostSummary(*kept, known);
  return known.summary;
}

void TFeasibilityPass::NumberLostSummary(TKeptLost& AKept, TKeptGroupLost& AKnown) {
  // The numbers of the last summaries a group had; the current one is the first.
  constexpr std::size_t kEarlier = 4;
  auto& earlier = AKnown.earlier;
  // If a group's summary goes from A, number 11, to B, number 12, and back to A, it gets 11 again,
  // so analyses kept under 11 match once more. New numbers come from one counter for all the
  // groups and are not given out twice.
  auto same = std::find_if(earlier.begin(), earlier.end(), [&](const auto& e) { return e.second == AKnown.summary; });
  if (same == earlier.end()) {
    // The oldest makes way, its storage kept for the newest.
    if (earlier.size() < kEarlier) earlier.emplace_back();
    same = earlier.end() - 1;
    same->first = ++AKept.numbers;
    same->second = AKnown.summary;
  }
  std::rotate(earlier.begin(), same, same + 1);
}

std::uint64_t TFeasibilityPass::LostSummaryNumberOf(int g) {
  TKeptLost* kept = Lost();
  if (!kept) return 0;
  // Found already in this pass, it is up to date.
  if (std::size_t(g) >= fLostSummaryFound.size() || !fLostSummaryFound[std::size_t(g)]) LostSummaryOf(g);
  return kept->groups.at(std::size_t(g)).Number();
}

void TFeasibilityPass::RememberedAnalyseResource() {
  // Cleared at the start, so that a resource whose analysis is not kept makes its choice without
  // the memo.
  fChoiceFrom = nullptr;
  std::vector<TRememberedResource>* kept =
      RememberableResource() ? RememberedResources(IneligibleTestOnly, TheType, TheNo) : nullptr;
  if (!kept) return AnalyseResource();
  ResourceInputs(fResourceInputs);
  TRememberedResource* known = nullptr;
  // The carried state must agree only if the kept analysis read it before setting it up. If it did
  // not, the same results hold over any state, and only the arrays it left alone need care.
  for (auto k = kept->rbegin(); k != kept->rend() && !known; ++k)
    if (SameInputs(k->inputs, fResourceInputs, !k->anyCarried)) known = &*k;
  // The arrays of the carried state as found, where the analysis given leaves some of them so and found
  // another state.
  const bool asFound = known && known->anyCarried && known->carriedSetUp != kCarriedAll &&
                       !std::equal(known->inputs.end() - 3, known->inputs.end(), fResourceInputs.end() - 3);
  // The order matters on a hit: the live carried arrays are completed first, then the entry is
  // made the source, and then the arrays it did not set up are struck from what is still to be
  // taken.
  if (known && !CheckFeasibilityMemo) {
    if (asFound) TakeCarriedArrays();
    GiveResource(*this, *known);
    if (asFound) LeaveCarriedAsFound(*known);
    CountResourceAnalysis(true, false);
    fChoiceFrom = known;
    return;
  }
  const int lastBefore = TheCells.LastCount, ineligibleBefore = TheCells.LastIneligCount;
  fNotesWritten = 0;
  const std::vector<int> choices = CheckFeasibilityMemo ? ChoiceState(*this) : std::vector<int>();
  // The analysis starts from live arrays, so nothing may be left waiting in an earlier entry, the
  // one about to be replaced included.
  TakeCarriedArrays();
  AnalyseResource();
  const bool choicesKept = !CheckFeasibilityMemo || choices == ChoiceState(*this);
  if (known) {
    // Only the checked mode gets here with a known entry. The resource was analysed again, and its
    // results are held against the kept ones as if they were a second entry.
    TRememberedResource now;
    TakeResource(*this, now, lastBefore);
    now.anyCarried = !fCarriedReadFirst;
    now.carriedSetUp = fCarriedSetUp;
    const std::uint32_t asFoundBits = asFound ? CarriedBits(std::uint8_t(kCarriedAll & ~known->carriedSetUp)) : 0;
    const bool same = choicesKept && SameResource(*known, now, asFoundBits);
    // Agreeing, the arrays are left in the entry as on a hit, spoilt where they stand (but for those
    // left as found).
    if (same) {
      LeaveGivenArrays(*known);
      fCarriedId = known->carriedOut;
      SpoilGivenArrays(*this, std::nullopt, asFoundBits);
      if (asFound) LeaveCarriedAsFound(*known);
      fChoiceFrom = known;
    }
    return CountResourceAnalysis(true, !same);
  }
  CountResourceAnalysis(false, !choicesKept);
  // Done even if the analysis is not kept below, because the next resource's inputs contain the
  // number of the state this one left.
  KnowCarriedState(TheNo);
  // A position the rules find infeasible ends the pass; records taken back cannot be added again, nor
  // can the ineligible cells the first-generation rules record or the notes they write on the way.
  if (Result == NotFeasible || TheCells.LastCount < lastBefore ||
      (!NinePointOneTD && (TheCells.LastIneligCount != ineligibleBefore || fNotesWritten > 0)))
    return;
  // The oldest entry makes way, its storage kept for the newest.
  if (kept->size() < kResourceEntries)
    kept->emplace_back();
  else
    std::rotate(kept->begin(), kept->begin() + 1, kept->end());
  TRememberedResource& entry = kept->back();
  // The arrays traded are left in the entry as on a hit, not copied there.
  const std::uint32_t traded = TakeResource(*this, entry, lastBefore, true);
  LeaveGivenArrays(entry);
  // Only the traded arrays are in the entry alone. The others were copied and are still good where
  // they stand, so they are not marked as waiting.
  fGivenPending = traded;
  if (CheckFeasibilityMemo) SpoilGivenArrays(*this, traded);
  entry.inputs.swap(fResourceInputs);  // the pass finds its inputs afresh for each resource
  // carriedOut is the number KnowCarriedState found above for the state after the analysis; the
  // state before it is part of the inputs.
  entry.carriedOut = fCarriedId;
  entry.anyCarried = !fCarriedReadFirst;
  entry.carriedSetUp = fCarriedSetUp;
  entry.choices.clear();
  fChoiceFrom = &entry;
}

int TFeasibilityPass::FindGroupsRow(int b) const {
  // Where the tables give a row of groups by block, its address and length are kept together with
  // the type and number they belong to, so that the lookups for the resource's other blocks can
  // use them. Without a table each block is looked up by itself.
  const Array2DInteger* table = GroupsByBlock(TheType);
  if (!table) return FindGrpfromRCRmOrTchr(TheType, TheNo, b);
  const Array1DInteger& row = table->at(std::size_t(TheNo));
  fGroupsRow = row.data();
  fGroupsCount = row.size();
  fGroupsType = TheType;
  fGroupsNo = TheNo;
  return row.at(std::size_t(b));
}

// Only groups that still have periods to place count: triples or quads left over on a finished
// group do not keep its resource out.
bool TFeasibilityPass::noTriplesOrQuadsLeft() {
  const int n = Blocks();
  for (int b = 1; b <= n; ++b) {
    const int g = GroupOf(b);
    if (At(TheCells.PeriodsRemForGrp, g) != 0 && (At(TheCells.TriplesRemForGrp, g) != 0 || At(TheCells.QuadsRemForGrp, g) != 0)) return false;
  }
  return true;
}

namespace {

// As Array2DIntegerSetLength leaves it.
void SizedRows(TRowBlock& a, int ARows, int AColumns) {
  // Two more than asked each way, for index 0 and one past the last: 5 rows by 40 columns give
  // rows 0 to 6 and columns 0 to 41. A negative length ends up as an empty array.
  a.Reshape(std::size_t(std::max(ARows + 2, 0)), std::size_t(std::max(AColumns + 2, 0)));
}

// Rows 0 to ABlocks + 1 of AColumns + 2 zeros, as Array2DIntegerSetLength and Array2DIntegerInitialise leave
// an array for ABlocks rows: a resource's tables hold its own blocks, not those of the largest of its kind.
void ZeroedRows(TRowBlock& a, int ABlocks, int AColumns) {
  a.ZeroShape(std::size_t(ABlocks) + 2, std::size_t(AColumns) + 2);
}

}  // namespace

void TFeasibilityPass::prepareData() {
  // The column counts start at 0 because the rows below add their open cells to them.
  for (Array1DInteger* a : {&CountCol, &CountColDay}) *a = Array1DIntegerInitialise(std::move(*a));
  CountNo = Blocks();
  // Every cell of the matrix is written below: the rows' open cells from their groups, the rest 0.
  Mtrx.BareShape(std::size_t(CountNo) + 2, std::size_t(P) + 2);
  // The ranges cleared are mostly a cell or two: a loop, not a call.
  const auto clear = [&](int b, int from, int to) {
    if (from > to) return;
    (void)At(Mtrx, b, from), (void)At(Mtrx, b, to);
    int* row = Mtrx[std::size_t(b)].data();
    for (int p = from; p <= to; ++p) row[p] = 0;
  };
  clear(0, 0, P + 1);
  clear(CountNo + 1, 0, P + 1);
  for (TRowBlock* a : {&CountSingle, &CountDouble, &CountHalfDouble, &CountMult, &Allocated, &PeriodCountMin,
                       &PeriodCountMax})
    ZeroedRows(*a, CountNo, D);
  (void)At(TheSchool.PeriodsOnDay, D);
  // When the days' last periods are in ascending order, the days cover one unbroken run, and a row
  // can be filled in a single sweep. Otherwise each row is zeroed and filled day by day.
  const bool daysInOrder = D < 1 || std::is_sorted(TheSchool.PeriodsOnDay.begin(), TheSchool.PeriodsOnDay.begin() + D + 1);
  for (int b = 1; b <= CountNo; ++b) {
    GrpNo = GroupOf(b);
    if (At(TheCells.PeriodsRemForGrp, GrpNo) <= 0 || !daysInOrder) clear(b, 0, P + 1);
    // A group with nothing left to place keeps a row of zeros, whatever its cells say, and adds
    // nothing to the column counts.
    if (At(TheCells.PeriodsRemForGrp, GrpNo) <= 0) continue;
    // Rows of P + 2 cells: every period of a day indexes them directly.
    const std::uint8_t* cells = At(TheCells.PossibleAA, GrpNo).data();
    int* row = At(Mtrx, b).data();
    int* columns = CountCol.data();
    auto allocated = At(Allocated, b);
    (void)At(allocated, D), (void)At(TheSchool.PeriodsOnDay, D);
    // Entry d is the last period of day d, and entry 0 the period before the first one: with 0, 8,
    // 16 the second day is periods 9 to 16.
    const int* lastOf = TheSchool.PeriodsOnDay.data();
    // An open cell sets the row, any other leaves it 0. Days that follow one another are met in one
    // sweep, and their placed cells counted only where there are any.
    if (daysInOrder) {
      clear(b, 0, lastOf[0]);
      clear(b, lastOf[D] + 1, P + 1);
    }
    const bool anyPlaced =
        !daysInOrder || feasibility_cells::OpenCellsOfCodes(cells, lastOf[0] + 1, lastOf[D], row, columns);
    if (!anyPlaced) continue;
    for (int d = 1; d <= D; ++d) {
      int placed = 0;
      for (int p = lastOf[d - 1] + 1, last = lastOf[d]; p <= last; ++p) {
        const int code = cells[p];
        placed += SchoolFacts::Held(code);
        // In the one-sweep case the row and columns are already filled, and this loop only counts
        // the placed cells; adding the open ones again would count each twice.
        if (daysInOrder) continue;
        const int open = code == 1;
        row[p] = open;
        columns[p] += open;
      }
      allocated[std::size_t(d)] += placed;
    }
  }
  // Set for the first sweep only, so that entries the first sweep wrote to the last-chance table
  // are still known after a second one.
  if (TimesThru == 1) NoColourCells = true;
}

void TFeasibilityPass::analyseData() {
  ZeroedRows(MustAllocateDay, Blocks(), D);
  // After prepareData, whose matrix it closes cells in, and before the first count. A second sweep
  // leaves it out.
  if (TimesThru == 1) AvoidClash(TheNo);
  if (Result == NotFeasible) return;
  // Runs until a whole round passes without a change. Each rule that changes something sends
  // control back to the count, because the rules after it read day and column counts that are then
  // out of date.
  for (int round = 0;; ++round) {
    if (round > 0) ++Restarts[IsRollClassKind(TheType) ? 0 : IsRoomKind(TheType) ? 1 : 2];
    // The first count follows prepareData, which zeroed the day counts, and the clash rule, which leaves them.
    CountItUp(TheNo, LotActNo, round == 0);
    // Fewer open columns than periods still needed: with 10 periods, 2 of them registered, and 7
    // open columns, 8 is more than 7. No rule can mend this, and the capacity tests after the
    // sequence give the verdict.
    if (LotActNo - At(MustAllocateDay, 0, 0) > CountNoX) return;
    if (Restarted("TeacherTimesOff", TeacherTimesOff(TheNo))) continue;
    if (Restarted("detectOneAvailableColour", detectOneAvailableColour(TheNo, LotMaxNo, LotActNo))) continue;
    if (Restarted("GetSubSet", GetSubSet(TheNo, LotActNo, CountNoX, 2))) continue;
    ReCountItUp();
    // The rules of the sequence follow here in their order; one that changes the matrix or registers a
    // must-allocate starts the sequence again with CountItUp.
    const bool tight = LotActNo - At(MustAllocateDay, 0, 0) == CountNoX;
    if (tight && Restarted("DetectCommonDoubles(True)", DetectCommonDoubles(TheNo, true))) continue;
    if (tight && Restarted("detect2Groups2Singles", detect2Groups2Singles(TheNo))) continue;
    if (tight && Restarted("MultipleGroupAllocationsSameDay",
                           MultipleGroupAllocationsSameDay(TheNo, LotActNo, CountNoX, false)))
      continue;
    if (tight && Restarted("detectdoubleSingleConflict", detectdoubleSingleConflict(TheNo, LotActNo, CountNoX))) continue;
    if (tight && Restarted("CheckSpreadCombinations", CheckSpreadCombinations(TheNo, LotActNo, CountNoX))) continue;
    if (Restarted("OneColourNeedsToGoOn(2)", OneColourNeedsToGoOn(TheNo, 2))) continue;
    if (Restarted("NoTwoConsec(2)", NoTwoConsec(TheNo, 2))) continue;
    if (Restarted("NoThreeConsecLessThan2Alloc", NoThreeConsecLessThan2Alloc(TheNo))) continue;
    if (Restarted("NoThreeConsec2Alloc", NoThreeConsec2Alloc(TheNo))) continue;
    if (Restarted("LargePeriodGroup(2)", LargePeriodGroup(TheNo, LotActNo, 2))) continue;
    if (tight && Restarted("TestingLongCycleData(2)", TestingLongCycleData(TheNo, 2))) continue;
    // This variant ends the sequence instead of starting it again, so the rules below are not
    // tried for the resource.
    if (tight && TestingLongCycleData(TheNo, 4)) return;
    if (Restarted("DoubleCatch(2)", DoubleCatch(TheNo, 2))) continue;
    if (Restarted("resolveVertically", resolveVertically(TheNo))) continue;
    if (Restarted("resolveHorizontally", resolveHorizontally(TheNo))) continue;
    if (Restarted("NoTwoConsec(0)", NoTwoConsec(TheNo, 0))) continue;
    if (Restarted("OneColourNeedsToGoOn(0)", OneColourNeedsToGoOn(TheNo, 0))) continue;
    if (tight && Restarted("TestingLongCycleData(0)", TestingLongCycleData(TheNo, 0))) continue;
    if (tight && Restarted("resolveVertically", resolveVertically(TheNo))) continue;
    if (tight && Restarted("doubleAllocateNotSingle", doubleAllocateNotSingle(TheNo, LotActNo, CountNoX))) continue;
    if (tight && Restarted("DetectCommonDoubles(False)", DetectCommonDoubles(TheNo, false))) continue;
    if (tight && Restarted("takeMoments", takeMoments(TheNo))) continue;
    // Outside a tight position the two rules still apply when GetSubSet, or another rule before,
    // has left a set of blocks in setBlcks; the count clears that set in each round.
    if (!tight && !setBlcks.Empty() && Restarted("resolveVertically", resolveVertically(TheNo))) continue;
    if (!tight && !setBlcks.Empty() &&
        Restarted("doubleAllocateNotSingle", doubleAllocateNotSingle(TheNo, LotActNo, CountNoX)))
      continue;
    if (Restarted("DetectGroupsIneligible", DetectGroupsIneligible(TheNo))) continue;
    if (NinePointOneTD && tight && Restarted("TopRollClassNotFilled", TopRollClassNotFilled(TheNo))) continue;
    if (NinePointOneTD && !tight &&
        Restarted("TwoSingleClassGroupsSameTeacherOrRoomDifferentRC", TwoSingleClassGroupsSameTeacherOrRoomDifferentRC(TheNo)))
      continue;
    if (Restarted("deleteRemainingEligiblePeriods", deleteRemainingEligiblePeriods(TheNo))) continue;
    return;
  }
}

// True in every case, so that a caller can count the restart and report it in one expression.
// Rules are told apart by their text, and the list grows as new ones turn up.
bool TFeasibilityPass::CountRestart(const char* rule) {
  for (auto& [name, count] : RuleRestarts)
    if (name == rule) {
      ++count;
      return true;
    }
  RuleRestarts.emplace_back(rule, 1);
  return true;
}

int TFeasibilityPass::RuleRestartCount(const std::string& rule) const {
  for (const auto& [name, count] : RuleRestarts)
    if (name == rule) return count;
  return 0;
}

void TFeasibilityPass::ReCountItUp() {
  // Marked before the early returns, because both arrays are set up even when the set is empty:
  // the analysis then no longer depends on what the last resource left in them.
  fCarriedSetUp |= kCarriedCounts;
  SetBlckDay = Array1DIntegerInitialise(std::move(SetBlckDay));
  SetBlckCol = Array1DIntegerInitialise(std::move(SetBlckCol));
  if (setBlcks.Empty()) return;
  const int n = Blocks();
  if (D < 1) return;
  // The days' periods and the rows read below, checked once.
  const int last = LastOfDay(D);
  (void)At(SetBlckCol, last), (void)At(SetBlckDay, D);
  int *columns = SetBlckCol.data(), *days = SetBlckDay.data();
  const int* lastOf = TheSchool.PeriodsOnDay.data();
  // The open cells are counted by column without a branch; a day then counts its columns with any.
  const int first = lastOf[0] + 1;
  for (int b = 1; b <= n; ++b) {
    if (!setBlcks.Contains(b)) continue;
    const auto row = At(Mtrx, b);
    (void)At(row, last);
    const int* cells = row.data();
    for (int p = first; p <= last; ++p) columns[p] += cells[p] == 1;
  }
  // A day counts the columns that at least one block of the set can take. Column counts of 2, 0
  // and 1 in a day of three periods give 2.
  for (int d = 1; d <= D; ++d)
    for (int p = lastOf[d - 1] + 1; p <= lastOf[d]; ++p) days[d] += columns[p] > 0;
}

bool TFeasibilityPass::TeachersRulesOn() {
  return MiscTD && (MiscTD->fPeriodsTeacherOff > 0 || ConsecutivePeriodsRuleOn());
}

void TFeasibilityPass::GetTeachPeriodAndCommonDoubles() {
  CommonDoubles = false;
  // Entry p of DoublePeriod says that p forms a double with p - 1. Two marked periods in a row
  // give two doubles with a period in common: with 4 and 5 marked, the doubles 3-4 and 4-5 share
  // period 4.
  for (int p = 2; p <= P; ++p)
    if (At(TheSchool.DoublePeriod, p) && At(TheSchool.DoublePeriod, p - 1)) CommonDoubles = true;
  // The teachers' arrays are read only under the teachers' rules.
  if (!TeachersRulesOn()) return;
  const int T = Count(TeacherTDList);
  // The placed periods are written below into zeros; the must-allocates' arrays are cleared where they
  // are set up (AddOnMustAllocates), so they are only sized here.
  ZeroedRows(TeachPeriodArray, T, P);
  ZeroedRows(TeachDayArray, T, D);
  SizedRows(TeachPeriodExtra, T, P);
  SizedRows(TeachDayExtra, T, D);
  // The periods of the highest load, as bits; a teacher's period goes to the lowest group placed there.
  const std::size_t PW = PeriodWords();
  std::vector<std::uint64_t> heavy(PW, 0);
  bool any = false;
  for (int p = 1; p <= P; ++p)
    if (At(TheSchool.PeriodLoad, p) >= TheSchool.PeriodLoadMostUsedNo) {
      heavy[std::size_t(p) / 64] |= std::uint64_t(1) << (p % 64);
      any = true;
      // Row 0 is no teacher's: it holds, for each day, the number of periods of highest load.
      ++At(TeachDayArray, 0, At(TheSchool.PeriodDay, p));
    }
  // Groups are taken in ascending order and only an empty entry is written, so the lowest group
  // stays and a teacher's period is counted once for its day. Without any period of highest load
  // the groups are not read.
  for (int g = 1; g <= G && any; ++g) {
    if (fTeachersOf[std::size_t(g)].empty()) continue;
    const std::uint64_t* placed = CellFormsOf(g).allocated;
    for (std::size_t w = 0; w < PW; ++w)
      for (std::uint64_t bits = placed[w] & heavy[w]; bits != 0; bits &= bits - 1) {
        const int p = int(w * 64) + std::countr_zero(bits);
        for (int t : fTeachersOf[std::size_t(g)])
          if (At(TeachPeriodArray, t, p) == 0) {
            At(TeachPeriodArray, t, p) = g;
            ++At(TeachDayArray, t, At(TheSchool.PeriodDay, p));
          }
      }
  }
}

// ---------------------------------------------------------------------------------------------------
// Primitives

void TFeasibilityPass::getInfeasibility(int theNo, int theXNo, int PrdNo, int AGrpNo, AllocateType AType) {
  // Raises FeasibilityValue from 0, which stops the tests that run only while it is 0. The table
  // is made to hold entry NoInfeasibilities and one more before the note is written. It does not
  // set Result: the callers decide that themselves.
  ++fNotesWritten;
  FeasibilityValue = 2;
  ++TheCells.NoInfeasibilities;
  TheCells.nonAllocate.resize(std::size_t(TheCells.NoInfeasibilities + 2));
  At(TheCells.nonAllocate, TheCells.NoInfeasibilities) = AllocRecord{AType, theXNo, AGrpNo, PrdNo};
  TheLANo = theNo;
}

void TFeasibilityPass::lastChanceDeleteRecord(int ATheNo, int BlckNo, int PrdNo, int ValNo, TLazyText msg) {
  // In the last-chance modes the closed cell and its reason go into a table by block and period;
  // in mode 0 under the second-generation rules a notElig record is added instead. The text comes
  // as a function and is built only in the first case, so callers can pass costly messages.
  if (LastChanceMode()) {
    // The table describes one resource at a time. The first entry for another resource or kind
    // empties it, so that its block rows do not mix two resources.
    if (ATheNo != TheLANo || TheType != TheLAType) ClearLastChance();
    TheLAType = TheType;
    NoColourCells = false;
    TheLANo = ATheNo;
    if (IneligibleTestOnly == 3) PrdNo = At(TheSchool.ReversePeriodIndex, PrdNo);
    At(TheCells.LastChanceIndex, BlckNo, PrdNo) = ValNo;
    At(TheCells.LastChanceMessage, BlckNo, PrdNo) = msg();
  } else if (IneligibleTestOnly == 0 && NinePointOneTD) {
    // Raised before the call, because getAllocation writes to the entry LastCount stands for.
    ++TheCells.LastCount;
    getAllocation(notElig, 0, PrdNo, FindGrpfromRCRmOrTchr(TheType, ATheNo, BlckNo));
  }
}

void TFeasibilityPass::setLastChance() {
  // Saves the table with its owner, so that getLastChance can put it back after later resources
  // have overwritten it. The kind is kept as 1 for teachers, 2 for rooms and 3 for roll classes,
  // as in TheMatching.QVal.
  TheLABkupNo = TheLANo;
  if (At(MustAllocateDay, 0, 0) > 0) {
    TheLABkupType = TheLAType;
    TheLABkupTypeNo = IsTeacherKind(TheLAType) ? 1 : IsRoomKind(TheLAType) ? 2 : IsRollClassKind(TheLAType) ? 3 : 0;
  }
  // The backups take every block row the tables have.
  LastChanceBkupIndex = TheCells.LastChanceIndex;
  LastChanceBkupMessage = TheCells.LastChanceMessage;
}

void TFeasibilityPass::getLastChance() {
  TheLANo = TheLABkupNo;
  TheLAType = TheLABkupType;
  // The table may have changed its number of rows since the backup, so only the rows both have are
  // copied, less the outer two. The messages are tested separately, as they may have fewer rows.
  const int rows = std::min(int(TheCells.LastChanceIndex.size()), int(LastChanceBkupIndex.size())) - 2;
  for (int b = 1; b <= rows; ++b)
    for (int p = 1; p <= P; ++p) {
      At(TheCells.LastChanceIndex, b, p) = At(LastChanceBkupIndex, b, p);
      if (b + 1 < int(TheCells.LastChanceMessage.size()) && b + 1 < int(LastChanceBkupMessage.size()))
        At(TheCells.LastChanceMessage, b, p) = At(LastChanceBkupMessage, b, p);
    }
}

bool TFeasibilityPass::removeEligible(int BlckNo, int DyNo, int theNo, TLazyText msg2) {
  bool result = false;
  // Takes from the day's totals in row 0 what this block had added to them in CountItUp: 2 for a
  // double, 1 for a single or half double. A day counted by several per day loses its total for
  // all the blocks. The block's own counts must still stand here, so they are cleared afterwards.
  if (At(CountMult, BlckNo, DyNo) > 0)
    At(CountMult, 0, DyNo) = 0;
  else if (At(CountDouble, BlckNo, DyNo) > 0)
    At(CountSingle, 0, DyNo) -= 2;
  else if (At(CountSingle, BlckNo, DyNo) > 0 || At(CountHalfDouble, BlckNo, DyNo) > 0)
    At(CountSingle, 0, DyNo) -= 1;
  At(CountDouble, BlckNo, DyNo) = 0;
  At(CountHalfDouble, BlckNo, DyNo) = 0;
  At(CountMult, BlckNo, DyNo) = 0;
  At(CountSingle, BlckNo, DyNo) = 0;
  for (int p = FirstOfDay(DyNo); p <= LastOfDay(DyNo); ++p) {
    if (At(Mtrx, BlckNo, p) != 1) continue;
    result = true;
    At(Mtrx, BlckNo, p) = 0;
    const int g = FindGrpfromRCRmOrTchr(TheType, theNo, BlckNo);
    lastChanceDeleteRecord(theNo, BlckNo, p, 0, [&] {
      return "Eligible periods for " + GetGrpOrMtng(g) + " need to be made ineligible on " + Words(p) + " " + msg2();
    });
    --At(CountCol, p);
  }
  // The day totals depend on which columns are still open, so they are counted again after the
  // columns have lost cells.
  GetCountColDay();
  return result;
}

void TFeasibilityPass::deleteColours(int AGrpNo, int /*BlckNo*/, int theNo, int DyNo) {
  // Colour limits apply to the groups of a roll class; meetings, which are numbered after the
  // groups, have no colour.
  if (!IsRollClassKind(TheType) || AGrpNo > G || AGrpNo < 1) return;
  const int c = At(TheSchool.GroupColorNo, AGrpNo);
  if (c < 1) return;
  const int n = FindBlcksForRCRmOrTchr(TheType, theNo);
  std::vector<int> members;
  int total = 0;
  for (int b = 1; b <= n; ++b) {
    const int g2 = FindGrpfromRCRmOrTchr(TheType, theNo, b);
    if (g2 <= G && findColorGroup(g2, c)) {
      members.push_back(b);
      total += At(Allocated, b, DyNo) + At(MustAllocateDay, b, DyNo);
    }
  }
  // Both bounds must be reached: the day's limit for the colour and the number of periods it
  // requires daily. With a limit of 2 and 1 required, two periods placed or registered that day
  // close the remaining cells of all the groups of that colour.
  if (total >= At(CountColoursLimit, c, DyNo) && total >= DailyPrdsReqd(c))
    for (int b : members) removeEligible(b, DyNo, theNo, "due to group colour restrictions");
}

int TFeasibilityPass::CountMtrxDoubles(int BlckNo, int AGrpNo) const {
  // Rows of P + 2 cells: every period of a day indexes them directly.
  const auto row = At(Mtrx, BlckNo);
  const auto& cells = At(TheCells.PossibleAA, AGrpNo);
  auto placed = [&](int p) { return SchoolFacts::Held(cells[std::size_t(p)]); };
  // The periods that end a double are listed once, day after day, in one flat vector; day d has
  // the entries from DayDoublesFrom[d] up to DayDoublesFrom[d + 1]. The first period of a day is
  // left out, as its double would reach into the day before.
  if (DayDoublesFrom.empty()) {
    DayDoublesFrom.assign(std::size_t(D) + 2, 0);
    for (int d = 1; d <= D; ++d) {
      DayDoublesFrom[std::size_t(d)] = int(DayDoubles.size());
      for (int p = FirstOfDay(d) + 1; p <= LastOfDay(d); ++p)
        if (At(TheSchool.DoublePeriod, p)) DayDoubles.push_back(p);
    }
    DayDoublesFrom[std::size_t(D) + 1] = int(DayDoubles.size());
  }
  int n = 0;
  for (int d = 1; d <= D; ++d)
    for (int i = DayDoublesFrom[std::size_t(d)]; i < DayDoublesFrom[std::size_t(d) + 1]; ++i) {
      const int p = DayDoubles[std::size_t(i)];
      const int here = row[std::size_t(p)], before = row[std::size_t(p - 1)];
      // At least one half has to be a must-allocate, and the other may be one too or be placed
      // already. Doubles placed entirely before do not count, and a day counts once at most.
      if ((here > 1 && before > 1) || (here > 1 && placed(p - 1)) || (before > 1 && placed(p))) {
        ++n;
        break;
      }
    }
  return n;
}

bool TFeasibilityPass::DoublesCannotBeAllocatedElseWhere(int BlckNo, int TheDyNo, int Deficit) const {
  // Counts the other days on which the block has a half double. Up to Deficit of them are too few,
  // and the answer is true.
  int n = 0;
  for (int d = 1; d <= D; ++d)
    if (d != TheDyNo && At(CountHalfDouble, BlckNo, d) > 0) ++n;
  return n <= Deficit;
}

void TFeasibilityPass::FindDayBits() const {
  // Set at once, so that a layout the bits cannot serve is not tried again; fDayBits then stays
  // empty, and the callers read the cells one by one.
  fDayBitsFound = true;
  // Over a few days the days' own short counts cost less than the row's bits.
  if (D < kDayBitsFromDays) return;
  std::vector<TDayBits> days(std::size_t(std::max(D, 0)) + 1);
  for (int d = 1; d <= D; ++d) {
    const int first = FirstOfDay(d), last = LastOfDay(d), n = last - first + 1;
    if (n <= 0) continue;  // no periods: an empty mask
    // A day must fit one 64-bit mask and lie within the row. One day that does not turns the short
    // way off for all of them.
    if (first < 1 || last > P + 1 || n > 64) return;
    TDayBits& day = days[std::size_t(d)];
    day.word = std::uint32_t(first / 64);
    day.shift = std::uint32_t(first % 64);
    // The day reaches into the following word: from period 60 with 8 periods, 60 + 8 is more than
    // 64, so its bits lie in words 0 and 1. A full mask is written out because a shift by 64 is
    // not defined.
    day.next = first % 64 + n > 64;
    day.mask = n == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << n) - 1;
  }
  fDayBits.swap(days);
}

const std::uint64_t* TFeasibilityPass::OpenBitsForDays(const int* ARow) const {
  // The result lies in a scratch vector shared by all callers, so it is good only until the next
  // call.
  const std::size_t words = std::size_t(P + 1) / 64 + 1;
  fDayCellBits.resize(words);
  feasibility_cells::OpenBitsOfRow(ARow, P + 1, fDayCellBits.data(), words);
  return fDayCellBits.data();
}

int TFeasibilityPass::DaysWithCells(int BlckNo) const {
  const int* row = At(Mtrx, BlckNo).data();
  const auto must = At(MustAllocateDay, BlckNo);
  if (D < 1) return 0;
  (void)At(must, D), (void)At(TheSchool.PeriodsOnDay, D);
  const int* last = TheSchool.PeriodsOnDay.data();
  int n = 0;
  if (const std::vector<TDayBits>& days = DayBits(); !days.empty()) {
    const std::uint64_t* open = OpenBitsForDays(row);
    // A day counts when the block has a must-allocate or an open cell there, and once only,
    // however many cells it has.
    for (int d = 1; d <= D; ++d) n += must[std::size_t(d)] > 0 || BitsOfDay(open, days[std::size_t(d)]) != 0;
    return n;
  }
  for (int d = 1; d <= D; ++d) {
    bool any = must[std::size_t(d)] > 0;
    for (int p = last[d - 1] + 1; p <= last[d] && !any; ++p) any = row[p] == 1;
    n += any;
  }
  return n;
}

void TFeasibilityPass::SetUpCountBlockDay(int BlckNo) {
  // Cleared as a whole, so index 0 starts at 0 too: it receives the number of days with any
  // periods. A day's count is its must-allocates plus its open cells, so a day with 1 and 3 holds
  // 4.
  std::fill(CountBlockDay.begin(), CountBlockDay.end(), 0);
  const int* row = At(Mtrx, BlckNo).data();
  const auto must = At(MustAllocateDay, BlckNo);
  if (D < 1) return;
  // The rows and days read below, checked once.
  (void)At(CountBlockDay, D), (void)At(must, D), (void)At(TheSchool.PeriodsOnDay, D);
  int* count = CountBlockDay.data();
  const int* last = TheSchool.PeriodsOnDay.data();
  if (const std::vector<TDayBits>& days = DayBits(); !days.empty()) {
    const std::uint64_t* open = OpenBitsForDays(row);
    for (int d = 1; d <= D; ++d) {
      const int n = must[std::size_t(d)] + std::popcount(BitsOfDay(open, days[std::size_t(d)]));
      count[d] = n;
      if (n > 0) ++count[0];
    }
    return;
  }
  for (int d = 1; d <= D; ++d) {
    const int n = must[std::size_t(d)] + feasibility_cells::CountOpen(row, last[d - 1] + 1, last[d]);
    count[d] = n;
    if (n > 0) ++count[0];
  }
}

int TFeasibilityPass::getColTotals(int PrdNo1, int PrdNo2) const {
  int n = 0;
  for (int p = PrdNo1; p <= PrdNo2; ++p)
    if (At(CountCol, p) > 0) ++n;
  return n;
}

void TFeasibilityPass::GetCountColDay() {
  for (int d = 1; d <= D; ++d) At(CountColDay, d) = getColTotals(FirstOfDay(d), LastOfDay(d));
}

// ---------------------------------------------------------------------------------------------------
// Capacity tests

void TFeasibilityPass::analyseGetMtrxAndLotMax() {
  // CountTotNo adds up the columns that the days cannot use. DyNo2 ends as the one day with such a
  // surplus, or -1 when there are several. A day with open columns but no surplus stands in until
  // one with a surplus comes: ranks of 0, 2 and 1 make it 1, then 2, then -1.
  CountTotNo = 0;
  DyNo2 = 0;
  for (int d = 1; d <= D; ++d) {
    const int r = getMtrxRank(d);
    if (r > 0) {
      if (DyNo2 == 0 || (DyNo2 > 0 && getMtrxRank(DyNo2) == 0))
        DyNo2 = d;
      else if (DyNo2 > 0)
        DyNo2 = -1;
      CountTotNo += r;
    } else if (r == 0 && DyNo2 == 0 && At(CountColDay, d) > 0) {
      DyNo2 = d;
    }
  }
  // Open columns plus registered must-allocates are what the resource can still reach. If LotMaxNo
  // is within that and not below LotActNo, nothing needs explaining and LotMaxNo stays.
  const int capacity = getColTotals(1, P) + At(MustAllocateDay, 0, 0);
  if (LotMaxNo <= capacity && LotMaxNo >= LotActNo) return;
  // Looks for a period to name as the cause. This is done when the resource has too few places to
  // begin with, or when the surplus fits LotMaxNo but not the capacity. The first period that
  // qualifies makes the position infeasible; if none does, the verdict is left alone.
  if (LotMaxNo < LotActNo || (LotActNo + CountTotNo <= LotMaxNo && LotActNo + CountTotNo > capacity)) {
    const int n = Blocks();
    auto registered = [&](int p) {
      for (int b = 1; b <= n; ++b)
        if (At(Mtrx, b, p) > 1) return true;
      return false;
    };
    auto allocatedThere = [&](int p) {
      for (int b = 1; b <= n; ++b)
        if (Placed(GroupOf(b), p)) return true;
      return false;
    };
    for (int p = 1; p <= P; ++p) {
      const bool e = FindIfEligibleOnPeriod(TheType, TheNo, p);
      bool qualifies = false;
      if (LotMaxNo >= LotActNo)
        qualifies = e && At(CountCol, p) == 0 && !registered(p);
      else if (!e) {
        // In the first sweep a period counts as lost if the resource cannot take it and none of
        // its blocks is placed or registered there. The second sweep asks for a column without
        // open cells in which the resource's period count is above 0.
        if (TimesThru == 1)
          qualifies = !allocatedThere(p) && !registered(p);
        else
          qualifies = At(CountCol, p) == 0 && ResourcePeriodOf(PlainKind(TheType), TheNo, p) > 0;
      }
      if (qualifies) {
        Result = NotFeasible;
        getInfeasibility(TheNo, TheNo, p, 0, PlainKind(TheType));
        break;
      }
    }
  }
  // Replaces the stored maximum by what is really reachable. The final tests and the choice
  // compare this value with LotActNo to tell whether the resource is tight.
  LotMaxNo = capacity;
}

void TFeasibilityPass::analysePeriods() {
  const int n = Blocks();
  // First test: a group allowed fewer than two single periods a day, with doubles left, needs as
  // many days that can take a double as it has doubles left. A day with a registered period also
  // counts.
  for (int b = 1; b <= n && FeasibilityValue == 0; ++b) {
    const int g = GroupOf(b);
    if (!(At(TheSchool.MaxSinglePrdsPerDayForGrp, g) < 2 && At(TheCells.DoublesRemForGrp, g) > 0 && At(TheCells.PeriodsRemForGrp, g) > 0)) continue;
    int days = 0;
    for (int d = 1; d <= D && days < At(TheCells.DoublesRemForGrp, g); ++d) {
      bool counts = At(CountMult, b, d) == 0 && (At(CountDouble, b, d) > 1 || At(CountHalfDouble, b, d) > 0);
      if (!counts && At(MustAllocateDay, b, d) > 0)
        for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p)
          if (At(Mtrx, b, p) > 1) counts = true;
      if (counts) ++days;
    }
    bool passes = days >= At(TheCells.DoublesRemForGrp, g);
    int lastTried = 0;
    // Where all of the group's periods are doubles and a must-allocate has used part of one, some
    // registered period must still find its other half. With 4 periods left, 2 doubles and 1
    // registered, 3 is less than 4, and a registered cell needs an open or placed neighbour to
    // form a double with.
    if (passes && At(MustAllocateDay, b, 0) > 0 &&
        ((At(TheSchool.DoublesForGrp, g) * 2 == At(TheSchool.PeriodsForGrp, g) &&
          At(TheCells.PeriodsRemForGrp, g) - At(MustAllocateDay, b, 0) < At(TheCells.DoublesRemForGrp, g) * 2) ||
         (At(TheCells.PeriodsRemForGrp, g) == 1 && At(TheCells.DoublesRemForGrp, g) == 1))) {
      passes = false;
      for (int p = 1; p <= P && !passes; ++p) {
        if (At(Mtrx, b, p) <= 1) continue;
        // The last registered period tried goes into the note if none of them can be completed.
        lastTried = p;
        if (At(TheSchool.DoublePeriod, p) && p > 1 && (At(Mtrx, b, p - 1) > 0 || Placed(g, p - 1))) passes = true;
        if (p < P && At(TheSchool.DoublePeriod, p + 1) && (At(Mtrx, b, p + 1) > 0 || Placed(g, p + 1))) passes = true;
      }
    }
    if (!passes) {
      Result = NotFeasible;
      getInfeasibility(TheNo, 10, lastTried, g, Lastdouble);
    }
  }
  // Second test: the periods left must fit on enough different days. Meetings, groups made up of
  // doubles alone and groups whose remaining periods are all registered are left out.
  for (int b = 1; b <= n && FeasibilityValue == 0; ++b) {
    const int g = GroupOf(b);
    if (g > G || At(TheSchool.MaxSinglePrdsPerDayForGrp, g) >= 2 || At(TheSchool.DoublesForGrp, g) * 2 >= At(TheSchool.PeriodsForGrp, g) ||
        At(TheCells.PeriodsRemForGrp, g) <= At(MustAllocateDay, b, 0))
      continue;
    const int rem = At(TheCells.PeriodsRemForGrp, g);
    bool passes = false;
    int days = 0;
    if (At(CountMult, b, 0) > 0) {
      passes = true;
      if (MiscTD && MiscTD->fMaxDaySpread) {
        const int m = MaxSinglePeriodsForGroupOnDay(g, 0);
        // With the day spread rule on, open cells alone are not enough: each day gives at most m
        // periods, and their sum has to reach what is left. With m = 2 and days of 3, 1 and 2 the
        // sum is 2 + 1 + 2 = 5.
        int sum = 0;
        passes = false;
        for (int d = 1; d <= D && !passes; ++d) {
          sum += std::min(m, At(CountMult, b, d) + At(MustAllocateDay, b, d));
          passes = sum >= rem;
        }
      }
    } else if ((days = DaysWithCells(b)) >= rem) {
      passes = true;
    } else if (At(TheCells.DoublesRemForGrp, g) > 0) {
      int k = 0;
      for (int d = 1; d <= D && k < At(TheCells.DoublesRemForGrp, g); ++d) {
        bool counts = At(CountHalfDouble, b, d) > 0 || At(CountDouble, b, d) > 1;
        if (!counts && At(MustAllocateDay, b, 0) > 0)
          for (int p = FirstOfDay(d); p <= LastOfDay(d) && !counts; ++p)
            counts = At(Mtrx, b, p) == 3 ||
                     (At(TheSchool.DoublePeriod, p) && p > 1 && (At(Mtrx, b, p) > 1 || At(Mtrx, b, p - 1) > 1));
        if (counts) ++k;
      }
      // A day that takes a double holds two periods, so each such day saves one other, up to the
      // number of doubles left. With 5 periods left and 2 such days, 3 days are enough.
      passes = days >= rem - k;
    } else {
      passes = days + At(MustAllocateDay, b, 0) >= rem;
    }
    if (!passes) {
      Result = NotFeasible;
      getInfeasibility(TheNo, 37, 0, g, lastSpread);
    }
  }
}

void TFeasibilityPass::finalTests() {
  const int n = Blocks();
  // The end-of-resource variants of the sequence's rules run first, each while no note is written.
  auto fails = [&](bool failed) {
    if (failed) Result = NotFeasible;
  };
  if (FeasibilityValue == 0)
    fails(MultipleGroupAllocationsSameDay(TheNo, LotActNo - At(MustAllocateDay, 0, 0), getColTotals(1, P), true));
  if (FeasibilityValue == 0 && EvenHalf) fails(TestingLongCycleData(TheNo, 1));
  // Given the open places less those already registered, as the must-allocates no longer need a
  // column.
  if (FeasibilityValue == 0) fails(GetSubSet(TheNo, LotActNo, LotMaxNo - At(MustAllocateDay, 0, 0), 1));
  if (FeasibilityValue == 0) fails(NoThreeConsec(TheNo));
  if (FeasibilityValue == 0 && NinePointOneTD && LotMaxNo == LotActNo)
    for (int b = 1; b <= n; ++b) {
      const int g = GroupOf(b);
      // With one single period a day, the periods still to place after the must-allocates may not
      // exceed the block's total in column 0 of the maximum counts.
      if (At(TheSchool.MaxSinglePrdsPerDayForGrp, g) == 1 &&
          At(TheCells.PeriodsRemForGrp, g) - At(MustAllocateDay, b, 0) > At(PeriodCountMax, b, 0)) {
        Result = NotFeasible;
        TheLAType = TheType;
        getInfeasibility(TheNo, 37, 0, g, lastSpread);
      }
    }
  if (FeasibilityValue == 0 && NinePointOneTD && At(MustAllocateDay, 0, 0) > 0 && LastChanceMode())
    TchrsNeedingDaysOff();
  // Open columns less the ones the days cannot use, against the periods still needed. With 9 open,
  // a surplus of 2 and 8 needed, 7 is too few.
  if (FeasibilityValue == 0 && getColTotals(1, P) - CountTotNo < LotActNo - At(MustAllocateDay, 0, 0)) {
    Result = NotFeasible;
    if (DyNo2 < 0) DyNo2 = 0;
    int period = 0;
    // The note names the first period of the one day with a surplus. Without such a day it names
    // the first period that the resource could take but no block has open.
    if (DyNo2 > 0) {
      period = FirstOfDay(DyNo2);
    } else {
      for (int p = 1; p <= P && period == 0; ++p)
        if (At(CountCol, p) == 0 && FindIfEligibleOnPeriod(TheType, TheNo, p)) period = p;
      if (period == 0 && TimesThru >= 2 && TheCells.NoInfeasibilities == 0) TheCells.NoInfeasibilities = 1;
    }
    getInfeasibility(TheNo, TheNo, period, 0, TheType);
  }
  if (FeasibilityValue == 0) fails(DoubleCatch(TheNo, 1) || OneColourNeedsToGoOn(TheNo, 1));
  if (FeasibilityValue == 0 && LotMaxNo == LotActNo) fails(colourSquash(TheNo));
  if (Result == NotFeasible) {
    if (!NinePointOneTD) TheCells.LastCount = 0;
  } else if (At(MustAllocateDay, 0, 0) > 0) {
    // Must-allocates registered in a position that is not infeasible settle the resource: the
    // verdict is NoDegrees, and notes written on the way are withdrawn. A last-chance backup from
    // an earlier resource that was already settled is not replaced.
    const DegreesOfFeasibility before = Result;
    Result = NoDegrees;
    FeasibilityValue = 0;
    TheCells.NoInfeasibilities = 0;
    if (LastChanceMode() && !(before == NoDegrees && TheLABkupTypeNo != 0)) setLastChance();
  } else if ((Result == IsInEligible || Result == MoreThanNoDegrees) && LastChanceMode() && TheMatching.OVal == TheLANo &&
             TheMatching.QVal == (IsRollClassKind(TheType) ? 3 : IsRoomKind(TheType) ? 2 : 1)) {
    setLastChance();
    TheLABkupTypeNo = TheMatching.QVal;
    TheLABkupType = TheLAType;
    TheLABkupNo = TheLANo;
  }
}

void TFeasibilityPass::TchrsNeedingDaysOff() {
  if (!IsTeacherKind(TheType)) return;
  TTeacherTD* teacher = TeacherTDList->Item(TheNo - 1);
  if (teacher->fDaysUnavailable <= 0) return;
  const int n = Blocks();
  int busy = 0, forced = 0, forcedDay = 0;
  for (int d = 1; d <= D; ++d) {
    // A day on which the teacher already has a placed period is busy; one without, but with a
    // must-allocate, would become busy.
    bool isBusy = false;
    for (int b = 1; b <= n && !isBusy; ++b)
      for (int p = FirstOfDay(d); p <= LastOfDay(d) && !isBusy; ++p) isBusy = Placed(GroupOf(b), p);
    if (isBusy)
      ++busy;
    else if (At(MustAllocateDay, 0, d) > 0) {
      ++forced;
      if (DyNo2 == 0) forcedDay = d;
    }
  }
  const int mayWork = D - teacher->fDaysUnavailable;
  // With D = 5 and 1 day to be free, 4 days may be worked. With 3 busy and 2 forced, 5 is more
  // than 4 and the position fails. A teacher who is over the limit without the must-allocates is
  // not reported here.
  if (forced > 0 && busy <= mayWork && busy + forced > mayWork) {
    TheLAType = TheType;
    getInfeasibility(TheNo, TheNo, forcedDay, 40, teacherA);
    Result = NotFeasible;
  }
}

// ---------------------------------------------------------------------------------------------------
// Must-allocate registration

QString TFeasibilityPass::MustAllocateText(int ValNo, int AGrpNo, int PrdNo, int DyNo) const {
  const QString g = GetGrpOrMtng(AGrpNo), p = Words(PrdNo), r = ResourcePhrase(TheType, TheNo);
  // The numbers are the ones registerMustAllocate writes into the matrix, so a cell above 1 tells
  // both that it is registered and why. An unknown number gives an empty text.
  switch (ValNo) {
    case 2: return g + " is the only group that can be allocated " + r + " on " + p;
    case 3: return g + " has to be allocated on " + p + " to complete the double.";
    case 4: return g + " has to be allocated on " + p + " and " + Words(PrdNo - 1) + " to get the double.";
    case 5:
      return g + " has to be allocated on " + p + " to get the spread. This group has more than one allocation per day.";
    case 6:
    case 7: return g + " has to be allocated on " + p + " to get the spread.";
    case 8:
      return g + " has to be allocated on " + p + " so that allocations " + r + " can be completed on " +
             DayTDList->Item(DyNo - 1)->NameListFormat();
    case 9: return g + " has to be allocated on " + p + " to get the (colour) spread.";
    case 10:
      return g + " is one of only two groups with the same teacher and room that can be allocated " + r + " on " + p;
    case 11: return g + " is one of two groups taken " + r + " that has to be allocated on " + p;
    default: return QString();
  }
}

// Returns true in every case, as a registration changes the matrix and the sequence of rules has
// to start again. Outside the last-chance modes no text is built.
bool TFeasibilityPass::registerMustAllocate(int theNo, int ValNo, int BlckNo, int PrdNo, int AGrpNo, int DyNo) {
  QString text;
  if (LastChanceMode()) {
    if (theNo != TheLANo || TheType != TheLAType) ClearLastChance();
    TheLAType = TheType;
    TheLANo = theNo;
    NoColourCells = false;
    text = MustAllocateText(ValNo, AGrpNo, PrdNo, DyNo);
    const int column = IneligibleTestOnly == 3 ? At(TheSchool.ReversePeriodIndex, PrdNo) : PrdNo;
    At(TheCells.LastChanceIndex, BlckNo, column) = 2;
    At(TheCells.LastChanceMessage, BlckNo, column) = text;
  }
  // Done before the other blocks are closed: once the cell is above 1 it is no longer an open
  // cell, and the loops that close cells pass over it.
  At(Mtrx, BlckNo, PrdNo) = ValNo;
  auto countDay = [&] {
    ++At(MustAllocateDay, BlckNo, DyNo);
    ++At(MustAllocateDay, BlckNo, 0);
    // The day's total over all blocks is kept only under the second-generation rules; the totals
    // by block and over everything are kept under both.
    if (NinePointOneTD) ++At(MustAllocateDay, 0, DyNo);
    ++At(MustAllocateDay, 0, 0);
  };
  countDay();
  // Must come after the day counts, which it compares with the periods left, and before the column
  // is set to 0, since it closes the other blocks' cells only while the column count is above 0.
  IneligibleDueToAllocation(BlckNo, theNo, PrdNo, DyNo, AGrpNo);
  At(CountCol, PrdNo) = 0;
  AllocateType kind = TheType;
  int number = theNo;
  if (ValNo == 2) {
    kind = PlainKind(TheType);
  } else if (ValNo == 3 || ValNo == 4) {
    // The record's number tells the reason: 3 and 4 become 10 and 11, and 6 and 7 become 36 and
    // 37. Other reasons keep the resource's number.
    kind = Lastdouble;
    number = ValNo + 7;
  } else if (ValNo == 6 || ValNo == 7) {
    kind = lastSpread;
    number = ValNo + 30;
  }
  // Reason 4 asks for the whole double, so the period before is registered in the same way, with
  // its own column and day counts. Only PrdNo gets a record.
  if (ValNo == 4) {
    At(Mtrx, BlckNo, PrdNo - 1) = 4;
    IneligibleDueToAllocation(BlckNo, theNo, PrdNo - 1, DyNo, AGrpNo);
    At(CountCol, PrdNo - 1) = 0;
    countDay();
    if (LastChanceMode()) {
      const int column = IneligibleTestOnly == 3 ? At(TheSchool.ReversePeriodIndex, PrdNo - 1) : PrdNo - 1;
      At(TheCells.LastChanceIndex, BlckNo, column) = 2;
      At(TheCells.LastChanceMessage, BlckNo, column) = text;
    }
  }
  ++TheCells.LastCount;
  getAllocation(kind, number, IneligibleTestOnly == 3 ? At(TheSchool.ReversePeriodIndex, PrdNo) : PrdNo, AGrpNo);
  return true;
}

void TFeasibilityPass::IneligibleDueToAllocation(int BlckNo, int ATheNo, int PrdNo, int DyNo, int AGrpNo) {
  const int n = FindBlcksForRCRmOrTchr(TheType, ATheNo);
  // The resource can take one group in a period, so the other blocks lose their open cells there.
  if (At(CountCol, PrdNo) > 0)
    for (int b = 1; b <= n; ++b)
      if (b != BlckNo && At(Mtrx, b, PrdNo) == 1) {
        At(Mtrx, b, PrdNo) = 0;
        --At(CountCol, PrdNo);
      }
  // closed tells whether the block has used up its day. If so, its other open cells on that day
  // are closed.
  bool closed = false;
  int spared1 = 0, spared2 = 0;
  if (At(CountMult, BlckNo, DyNo) > 0) {
    // A block that may have several periods a day uses up one of them, and the day closes only
    // when none is left. The number of days with an allowance then falls for the block and
    // overall.
    if (--At(CountMult, BlckNo, DyNo) == 0) {
      closed = true;
      --At(CountMult, 0, DyNo);
      --At(CountMult, BlckNo, 0);
      --At(CountMult, 0, 0);
    }
  } else if (At(CountDouble, BlckNo, DyNo) > 0) {
    // The day had room for a double, so the neighbours that could complete it stay open. With
    // period 12 registered and doubles at 11-12 and 12-13, periods 11 and 13 are spared, and the
    // day now counts as one half double and one single.
    closed = true;
    if (At(TheSchool.DoublePeriod, PrdNo) && PrdNo > FirstOfDay(DyNo) && At(Mtrx, BlckNo, PrdNo - 1) == 1) spared1 = PrdNo - 1;
    if (PrdNo < LastOfDay(DyNo) && At(TheSchool.DoublePeriod, PrdNo + 1) && At(Mtrx, BlckNo, PrdNo + 1) == 1) spared2 = PrdNo + 1;
    At(CountDouble, BlckNo, DyNo) = 0;
    At(CountHalfDouble, BlckNo, DyNo) = 1;
    At(CountSingle, BlckNo, DyNo) = 1;
  } else {
    closed = At(CountHalfDouble, BlckNo, DyNo) == 1 || At(CountSingle, BlckNo, DyNo) > 0;
  }
  if (closed)
    for (int p = FirstOfDay(DyNo); p <= LastOfDay(DyNo); ++p)
      if (p != spared1 && p != spared2 && At(Mtrx, BlckNo, p) == 1) {
        At(Mtrx, BlckNo, p) = 0;
        --At(CountCol, p);
      }
  const int g = FindGrpfromRCRmOrTchr(TheType, ATheNo, BlckNo);
  if (MiscTD && MiscTD->GetNoSites() > 1) checkSplitSiteSchools(g, ATheNo, DyNo, PrdNo);
  deleteColours(g, BlckNo, ATheNo, DyNo);
  if (At(MustAllocateDay, BlckNo, 0) > 0) {
    // Once all the periods the group still needs are registered, its open cells on the other days
    // have no use and are closed.
    if (At(MustAllocateDay, BlckNo, 0) >= At(TheCells.PeriodsRemForGrp, AGrpNo))
      for (int d = 1; d <= D; ++d)
        if (MtrxEligPerOnDay(BlckNo, d) > 0) removeEligible(BlckNo, d, ATheNo, "due to all periods having been allocated.");
    // A group with two separate periods and one registered should have the other in the other half
    // of the cycle. With D = 10, day 5 gives half 1 and day 6 gives half 2; the other days of that
    // half are closed.
    if (D >= 10 && EvenHalf && MiscTD && MiscTD->GetOptimiseSpread() && At(TheSchool.PeriodsForGrp, AGrpNo) == 2 &&
        At(TheSchool.DoublesForGrp, AGrpNo) == 0 && At(TheCells.PeriodsRemForGrp, AGrpNo) == 2 && At(MustAllocateDay, BlckNo, 0) == 1)
      lookAtHalfCycle(BlckNo, ATheNo, DyNo, (DyNo - 1) / (D / 2) + 1);
  }
}

void TFeasibilityPass::lookAtHalfCycle(int BlckNo, int ATheNo, int DyNo, int halfNo) {
  const int from = halfNo == 1 ? 1 : D / 2 + 1, to = halfNo == 1 ? D / 2 : D;
  for (int d = from; d <= to; ++d)
    if (d != DyNo && MtrxEligPerOnDay(BlckNo, d) > 0)
      removeEligible(BlckNo, d, ATheNo, "due to half the cycle limit being reached.");
}

void TFeasibilityPass::checkSplitSiteSchools(int AGrpNo, int ATheNo, int DyNo, int PrdNo) {
  if (AGrpNo < 1 || AGrpNo > G) return;
  const bool notFirst = PrdNo != FirstOfDay(DyNo), notLast = PrdNo != LastOfDay(DyNo);
  // An entry of PeriodSiteMove allows a move between the period and the one before it. If each
  // neighbour within the day allows a move, nothing has to be closed.
  if (!((notFirst && !At(TheSchool.PeriodSiteMove, PrdNo)) || (notLast && !At(TheSchool.PeriodSiteMove, PrdNo + 1)))) return;
  TGroupTD* group = GroupTDList->Item(AGrpNo - 1);
  const bool designated = MiscTD && MiscTD->fSiteMove;
  const int n = FindBlcksForRCRmOrTchr(TheType, ATheNo);
  for (int b = 1; b <= n; ++b) {
    const int g2 = FindGrpfromRCRmOrTchr(TheType, ATheNo, b);
    if (g2 == AGrpNo || g2 > G || g2 < 1) continue;
    TGroupTD* group2 = GroupTDList->Item(g2 - 1);
    for (TClassTD* c2 : group2->GetListClasses())
      for (TClassTD* c : group->GetListClasses()) {
        // Only a pair of classes with the same teacher at different sites matters.
        if (!c->GetTeacher() || !ObjsEqual(c->GetTeacher(), c2->GetTeacher()) || c->GetSiteNo() == c2->GetSiteNo())
          continue;
        // Called only for a cell that is still 1. Several pairs of classes can ask for the same
        // cell, and that test keeps the column from being counted down more than once.
        auto remove = [&](int q) {
          lastChanceDeleteRecord(ATheNo, b, q, 0,
                                 "The Group " + group2->RollClassCodeAndBlockAndMRCGorClass() + " from site No " +
                                     QString::number(c2->GetSiteNo()) + " had to be made ineligible on " + Words(q) +
                                     " as " + group->RollClassCodeAndBlockAndMRCGorClass() + " from site No " +
                                     QString::number(c->GetSiteNo()) + " was allocated on " + Words(PrdNo) +
                                     (designated ? " and in a split site school teachers cannot move between sites on "
                                                   "adjacent periods which are not designated for moving. Teacher "
                                                 : " and in a split site school teachers cannot move between sites on "
                                                   "a given day. Teacher ") +
                                     c->GetTeacher()->NameListFormat() + " took classes in both groups.");
          At(Mtrx, b, q) = 0;
          --At(CountCol, q);
        };
        // Where periods are designated for moving, only the neighbours without that mark are
        // closed; otherwise the whole day is closed to the other site.
        if (designated) {
          if (notFirst && !At(TheSchool.PeriodSiteMove, PrdNo) && At(Mtrx, b, PrdNo - 1) == 1) remove(PrdNo - 1);
          if (notLast && !At(TheSchool.PeriodSiteMove, PrdNo + 1) && At(Mtrx, b, PrdNo + 1) == 1) remove(PrdNo + 1);
        } else {
          for (int q = FirstOfDay(DyNo); q <= LastOfDay(DyNo); ++q)
            if (At(Mtrx, b, q) == 1) remove(q);
        }
      }
  }
}

// ---------------------------------------------------------------------------------------------------
// Full-resource clashes and meetings

bool TFeasibilityPass::FullResource(AllocateType K, int N) const {
  // Full means that the periods still needed take up all the places left, and that there are some.
  // A period in which none of its groups could go would then make the resource fail.
  if (IsRollClassKind(K)) return At(TheCells.RCLotAct, N) == At(TheCells.RCLotMax, N) && At(TheCells.RCLotAct, N) > 0;
  if (IsRoomKind(K)) return At(TheCells.RLotAct, N) == At(TheCells.RLotMax, N) && At(TheCells.RLotAct, N) > 0;
  return At(TheCells.TLotAct, N) == At(TheCells.TLotMax, N) && At(TheCells.TLotAct, N) > 0;
}

int TFeasibilityPass::ResourcePeriodOf(AllocateType K, int N, int p) const {
  if (IsRollClassKind(K)) return At(TheCells.RCResourcePeriod, N, p);
  if (IsRoomKind(K)) return At(TheCells.RResourcePeriod, N, p);
  return At(TheCells.TResourcePeriod, N, p);
}

int TFeasibilityPass::FullId(AllocateType K, int N) const {
  return fIdBase[IsRollClassKind(K) ? 0 : IsRoomKind(K) ? 1 : 2] + N;
}

void TFeasibilityPass::FindFullResources() {
  // The last set is given back to the pool before new ones are taken from it, so their storage is
  // used again.
  for (TFullResource& full : fFullResources) Spares().fullResources.push_back(std::move(full));
  fFullResources.clear();
  // Room for as many as the passes before found, so that they are not moved as more come.
  fFullResources.reserve(Spares().fullResources.size());
  // Summaries and cell forms belong to one pass. With their marks cleared, each is found or
  // checked again when first asked for.
  fLostSummaryFound.clear();
  fCellFormsFound.clear();
  TKeptLost* kept = Lost();
  if (kept) {
    ++kept->pass;
    // Fills in the log's length for the new pass and for any number in between, so that
    // LostSummaryOf can find where a pass's changes start.
    kept->passChanges.resize(std::size_t(kept->pass) + 1, kept->changes.size());
  }
  // Roll classes, rooms, then teachers, numbered from 1 on.
  const int rollClasses = Count(RollClassTDList), rooms = Count(RoomTDList);
  // One row of numbers for all three kinds. With 20 roll classes and 30 rooms the bases are 0, 20
  // and 50: room 4 is number 24 and teacher 4 is number 54.
  fIdBase[0] = 0;
  fIdBase[1] = rollClasses;
  fIdBase[2] = rollClasses + rooms;
  const int ids = fIdBase[2] + Count(TeacherTDList) + 1;
  fFullAt.assign(std::size_t(ids), -1);
  if (kept && kept->resources.size() < std::size_t(ids)) kept->resources.resize(std::size_t(ids));
  for (AllocateType K : {rClassA, roomA, teacherA}) {
    const int count = IsRollClassKind(K) ? Count(RollClassTDList) : IsRoomKind(K) ? Count(RoomTDList) : Count(TeacherTDList);
    const Array2DInteger& counts = IsRollClassKind(K) ? TheCells.RCResourcePeriod : IsRoomKind(K) ? TheCells.RResourcePeriod : TheCells.TResourcePeriod;
    for (int N = 1; N <= count; ++N) {
      const int id = FullId(K, N);
      if (!FullResource(K, N)) {
        // A resource that stops being full no longer takes anything from any group. That is logged
        // as a change of every period, because no new sets exist to compare with.
        if (kept && kept->resources[std::size_t(id)].full) {
          kept->resources[std::size_t(id)].full = false;
          LogFullChange(*kept, id, nullptr, nullptr);
        }
        continue;
      }
      // Into the storage an earlier one had.
      TFullResource full;
      if (!Spares().fullResources.empty()) {
        full = std::move(Spares().fullResources.back());
        Spares().fullResources.pop_back();
      }
      full.Kind = K;
      full.No = N;
      // Points to the resource's row of counts, which must not move while the pass uses it.
      full.Counts = &At(counts, N);
      full.Id = id;
      full.Groups.clear();
      full.TakenWithNoneOpen.clear();
      const int kBlocks = FindBlcksForRCRmOrTchr(K, N);
      for (int k = 1; k <= kBlocks; ++k) full.Groups.push_back(FindGrpfromRCRmOrTchr(K, N, k));
      full.GroupOpen.resize(full.Groups.size() * PeriodWords());
      for (std::size_t k = 0; k < full.Groups.size(); ++k) {
        const std::uint64_t* open = OpenPeriodsOf(full.Groups[k]);
        std::copy(open, open + PeriodWords(), full.GroupOpen.begin() + std::ptrdiff_t(k * PeriodWords()));
      }
      // One bit for each period in which the resource's count is above 0; the length test before
      // the loop covers all its reads.
      full.Taken.assign(PeriodWords(), 0);
      if (full.Counts->size() <= std::size_t(P)) throw std::out_of_range("FindFullResources");
      const int* taken = full.Counts->data();
      for (int p = 1; p <= P; ++p)
        if (taken[p] > 0) full.Taken[std::size_t(p) / 64] |= std::uint64_t(1) << (p % 64);
      // While a memo is held the rest is as kept when what it was built from is; the room usage records
      // and the rows are fixed for the hold.
      TKeptFullResource* known = kept ? &kept->resources[std::size_t(id)] : nullptr;
      // What BuildFullResource derives depends on the groups, their open periods and the periods
      // taken. With these as they were, the derived sets are copied from the memo.
      const bool asKept = known && known->full && known->groups == full.Groups && known->groupOpen == full.GroupOpen &&
                          known->taken == full.Taken;
      if (asKept && !CheckFeasibilityMemo) {
        full.Words = (full.Groups.size() + 63) / 64;
        full.OpenSets = known->openSets;
        full.TakenWithNoneOpen = known->takenWithNoneOpen;
        full.GroupRows = known->groupRows;
        full.RoomRecords = known->roomRecords;
      } else {
        BuildFullResource(full);
        if (asKept && (known->openSets != full.OpenSets || known->takenWithNoneOpen != full.TakenWithNoneOpen ||
                       known->groupRows != full.GroupRows || known->roomRecords != full.RoomRecords))
          CountMemoMismatch();
      }
      // The groups' lost periods read nothing else of the resource that a run changes.
      if (known && (!asKept || CheckFeasibilityMemo)) {
        // The kept shapes tell how the resource's groups stand towards another group, so they last
        // as long as the list of groups does, whatever happens to the open cells.
        if (known->groups != full.Groups) {
          known->lostShapes.clear();
          known->byPeriodShapes.clear();
        }
        if (!known->full || known->openSets != full.OpenSets || known->taken != full.Taken) {
          const bool sameShape = known->full && known->taken == full.Taken && known->openSets.size() == full.OpenSets.size();
          // Logged before the kept sets are overwritten, as the change is found by comparing the
          // old sets with the new. Without a comparable old set each period counts as changed.
          LogFullChange(*kept, id, sameShape ? &known->openSets : nullptr, &full);
          known->full = true;
          known->openSets = full.OpenSets;
          known->taken = full.Taken;
        }
        known->groups = full.Groups;
        known->groupOpen = full.GroupOpen;
        known->takenWithNoneOpen = full.TakenWithNoneOpen;
        known->groupRows = full.GroupRows;
        known->roomRecords = full.RoomRecords;
      }
      full.Kept = known;
      // Resources are appended in order of number, so the vector is sorted by number and fFullAt
      // leads from a number to its place.
      fFullAt[std::size_t(id)] = int(fFullResources.size());
      fFullResources.push_back(std::move(full));
    }
  }
}

void TFeasibilityPass::BuildFullResource(TFullResource& full) const {
  // One bit for each group number, so that FindLostShape can test all the groups against another
  // group's row a word at a time.
  full.GroupRows.assign(RowWords(), 0);
  full.RoomRecords.assign(TheSchool.RURRoomLimit.size(), 0);
  for (const int g : full.Groups) {
    full.GroupRows.at(std::size_t(g) / 64) |= std::uint64_t(1) << (g % 64);
    if (g <= G)
      for (const auto& [r, rooms] : RoomRecordsOf(g)) At(full.RoomRecords, r) = 1;
  }
  full.Words = (full.Groups.size() + 63) / 64;
  full.OpenSets.assign(std::size_t(P + 2) * full.Words, 0);
  for (std::size_t k = 0; k < full.Groups.size(); ++k) {
    const std::uint64_t* open = full.GroupOpen.data() + k * PeriodWords();
    for (std::size_t w = 0; w < PeriodWords(); ++w)
      for (std::uint64_t bits = open[w]; bits != 0; bits &= bits - 1) {
        const std::size_t p = w * 64 + std::size_t(std::countr_zero(bits));
        // Turns the groups' open periods around into the open groups of each period. With two
        // words per period, the group at place 70, open at period 5, sets bit 6 of word 5 * 2 + 1
        // = 11.
        full.OpenSets[p * full.Words + k / 64] |= std::uint64_t(1) << (k % 64);
      }
  }
  // The periods the resource is taken in but in which none of its groups is open, in ascending
  // order. For most pairs these are all that a group outside the resource can lose.
  full.TakenWithNoneOpen.clear();
  for (int p = 1; p <= P; ++p) {
    if ((full.Taken[std::size_t(p) / 64] >> (p % 64) & 1) == 0) continue;
    const auto open = full.OpenSets.begin() + std::ptrdiff_t(std::size_t(p) * full.Words);
    if (std::all_of(open, open + std::ptrdiff_t(full.Words), [](std::uint64_t w) { return w == 0; }))
      full.TakenWithNoneOpen.push_back(p);
  }
}

void TFeasibilityPass::LogFullChange(TKeptLost& AKept, int AId, const std::vector<std::uint64_t>* AOldOpenSets,
                                     const TFullResource* ANow) const {
  // The three lists run side by side: entry i of the log has its words at i times the width in
  // both period sets, so all three must grow together.
  AKept.changes.push_back({AKept.pass, AId});
  const std::size_t PW = PeriodWords(), at = AKept.changedPeriods.size();
  if (!AOldOpenSets) {
    AKept.changedPeriods.resize(at + PW, ~std::uint64_t(0));
    AKept.emptiedPeriods.resize(at + PW, ~std::uint64_t(0));
    return;
  }
  AKept.changedPeriods.resize(at + PW, 0);
  AKept.emptiedPeriods.resize(at + PW, 0);
  const std::size_t W = ANow->Words;
  const auto none = [W](const std::uint64_t* set) { return std::all_of(set, set + W, [](std::uint64_t w) { return w == 0; }); };
  // The open sets hold no period past the words of a group's open periods.
  for (std::size_t p = 0, n = std::min(std::size_t(P + 2), PW * 64); p < n; ++p) {
    const std::uint64_t *was = AOldOpenSets->data() + p * W, *now = ANow->OpenSets.data() + p * W;
    if (std::equal(was, was + W, now)) continue;
    AKept.changedPeriods[at + p / 64] |= std::uint64_t(1) << (p % 64);
    // A smaller set than the changed periods: only those in which the resource went from some open
    // group to none, or from none to some.
    if (none(was) != none(now)) AKept.emptiedPeriods[at + p / 64] |= std::uint64_t(1) << (p % 64);
  }
}

const std::vector<std::pair<int, int>>& TFeasibilityPass::FindRoomRecords(int g) const {
  TKeptRoomRecords* kept = KeptRoomRecords();
  // In the checked mode the pass works with its own records and compares them with the memo's
  // further down; otherwise the memo's are used and filled directly.
  if (!fRoomRecordsIn) fRoomRecordsIn = kept && !CheckFeasibilityMemo ? kept : &fRoomRecords;
  TKeptRoomRecords& all = *fRoomRecordsIn;
  if (all.found.size() < std::size_t(G + 2)) {
    all.found.resize(std::size_t(G + 2), 0);
    all.of.resize(std::size_t(G + 2));
  }
  std::vector<std::pair<int, int>>& records = all.of.at(std::size_t(g));
  if (all.found[std::size_t(g)]) return records;
  all.found[std::size_t(g)] = 1;
  records.clear();
  const int U = int(TheSchool.RURRoomLimit.size()) - 2;
  // Listed in ascending order of record, which the merge in FindLostShape relies on. Records in
  // which the group takes no rooms are left out.
  for (int r = 1; r <= U; ++r)
    if (const int rooms = At(TheSchool.RURGroups, r, g); rooms > 0) records.push_back({r, rooms});
  // The checked mode finds them in each pass and holds them against the memo's.
  if (kept && &all != kept) {
    if (kept->found.size() < all.found.size()) {
      kept->found.resize(all.found.size(), 0);
      kept->of.resize(all.of.size());
    }
    if (!kept->found[std::size_t(g)]) {
      kept->found[std::size_t(g)] = 1;
      kept->of[std::size_t(g)] = records;
    } else if (kept->of[std::size_t(g)] != records) {
      CountMemoMismatch();
    }
  }
  return records;
}

const TLostShape& TFeasibilityPass::LostShapeOf(const TFullResource& full, const TLostOf& AOf) const {
  // A shape already found, read without a call.
  if (const TKeptFullResource* kept = full.Kept; kept && !CheckFeasibilityMemo) {
    const std::size_t g = std::size_t(AOf.g);
    if (const std::uint32_t at = g < kept->lostShapes.size() ? kept->lostShapes[g] : 0; at != 0) {
      // A stored value of 0 means not found yet; below byPeriod it is the kind itself; from
      // byPeriod on, the rest is an index into the detailed shapes. The reference returned for a
      // plain kind points to scratch, and the next call may change it.
      if (at >= TLostShape::byPeriod) return kept->byPeriodShapes.at(at - TLostShape::byPeriod);
      fShapeCheck.kind = TLostShape::TKind(at);
      return fShapeCheck;
    }
  }
  return FindKeptLostShape(full, AOf);
}

const TLostShape& TFeasibilityPass::FindKeptLostShape(const TFullResource& full, const TLostOf& AOf) const {
  // Without a memo record there is nowhere to keep a shape, so it is worked out at each call.
  // Otherwise it is worked out once for each pair of resource and group, and again in the checked
  // mode.
  TKeptFullResource* kept = full.Kept;
  if (!kept) {
    FindLostShape(full, AOf, fShapeScratch);
    return fShapeScratch;
  }
  const std::size_t g = std::size_t(AOf.g);
  if (kept->lostShapes.size() <= g) kept->lostShapes.resize(std::max(std::size_t(G + NoMeetingsTD() + 2), g + 1), 0);
  std::uint32_t& at = kept->lostShapes[g];
  const TLostShape* known = nullptr;
  if (at >= TLostShape::byPeriod) known = &kept->byPeriodShapes.at(at - TLostShape::byPeriod);
  else if (at != 0) {
    fShapeCheck.kind = TLostShape::TKind(at);
    known = &fShapeCheck;
  }
  if (known && !CheckFeasibilityMemo) return *known;
  FindLostShape(full, AOf, fShapeScratch);
  if (known) {
    if (known->kind != fShapeScratch.kind ||
        (known->kind == TLostShape::byPeriod && !(*known == fShapeScratch)))
      CountMemoMismatch();
    return fShapeScratch;
  }
  if (fShapeScratch.kind != TLostShape::byPeriod) {
    at = fShapeScratch.kind;
    return fShapeScratch;
  }
  // The value is taken before the shape is added, so it stands for the place the shape is about to
  // get.
  at = std::uint32_t(TLostShape::byPeriod + kept->byPeriodShapes.size());
  kept->byPeriodShapes.push_back(fShapeScratch);
  return kept->byPeriodShapes.back();
}

void TFeasibilityPass::FindLostShape(const TFullResource& full, const TLostOf& AOf, TLostShape& AShape) const {
  const std::vector<int>& kGroups = full.Groups;
  const int g = AOf.g;
  // Placing one of the resource's own groups uses the resource itself, so such a group loses
  // nothing to it.
  if ((full.GroupRows.at(std::size_t(g) / 64) >> (g % 64)) & 1) {
    AShape.kind = TLostShape::nothing;
    return;
  }
  // Most often every group of the resource can stand beside g, sharing no room usage record with it: g
  // then loses only the periods where none of them is open.
  const std::uint64_t* apart = AOf.apart;
  bool roomsApart = true, groupsApart = true;
  if (AOf.rooms)
    for (const auto& [r, rooms] : *AOf.rooms)
      if (At(full.RoomRecords, r)) roomsApart = false;
  // Each group of the resource must have its bit in g's row of groups it stands apart from. One
  // that is missing sends the pair to the detailed case.
  for (std::size_t w = 0; w < full.GroupRows.size() && groupsApart; ++w) groupsApart = (full.GroupRows[w] & ~apart[w]) == 0;
  if (roomsApart && groupsApart) {
    AShape.kind = TLostShape::noneOpen;
    return;
  }
  // The resource's groups that do not clash with g: those that share no room usage record with it (any one
  // open in a period takes g's place there), and those that do, with the records they share (from and to in
  // shared, with the rooms the two take there). With no record in common, all are of the first kind.
  const std::size_t W = full.Words;
  std::vector<std::uint64_t>& plain = AShape.plain;
  std::vector<std::uint64_t>& withRooms = AShape.withRooms;
  std::vector<std::pair<int, int>>& partners = AShape.partners;
  std::vector<std::pair<int, int>>& shared = AShape.shared;
  plain.assign(W, 0);
  withRooms.assign(W, 0);
  // Read only for the groups of the second kind.
  partners.assign(roomsApart ? 0 : kGroups.size(), {0, 0});
  shared.clear();
  const std::vector<std::pair<int, int>>* mine = AOf.rooms;
  // The clash table is symmetric: g's row is read for [g2][g].
  for (std::size_t k = 0; k < kGroups.size() && roomsApart; ++k) {
    const std::size_t g2 = std::size_t(kGroups[k]);
    plain[k / 64] |= ((apart[g2 / 64] >> (g2 % 64)) & 1) << (k % 64);
  }
  for (std::size_t k = 0; k < kGroups.size() && !roomsApart; ++k) {
    const int g2 = kGroups[k];
    // In the clash table 4 marks two groups that can stand in the same period. The others cannot
    // help the resource where g is placed, so they belong to neither set.
    if (ArrayGroupClash.Get(g, g2) != 4) continue;
    const int from = int(shared.size());
    if (mine && !mine->empty() && g2 <= G) {
      const std::vector<std::pair<int, int>>& theirs = RoomRecordsOf(g2);
      // Walks both sorted lists at once and keeps the records found in both, with the rooms added
      // up. From (2, 1), (5, 2) and (5, 1), (7, 1) comes the single pair (5, 3). The braces fix
      // the order from left to right, so the record is read before i moves on.
      for (std::size_t i = 0, j = 0; i < mine->size() && j < theirs.size();) {
        if ((*mine)[i].first < theirs[j].first) ++i;
        else if (theirs[j].first < (*mine)[i].first) ++j;
        else shared.push_back({(*mine)[i].first, (*mine)[i++].second + theirs[j++].second});
      }
    }
    partners[k] = {from, int(shared.size())};
    (from == int(shared.size()) ? plain : withRooms)[k / 64] |= std::uint64_t(1) << (k % 64);
  }
  // If every group turned out to be apart and no record is shared, the detailed sets are not
  // needed, and the simple kind is kept in their place.
  AShape.kind = shared.empty() && std::accumulate(plain.begin(), plain.end(), std::size_t(0), [](std::size_t n, std::uint64_t w) {
                                    return n + std::size_t(std::popcount(w));
                                  }) == kGroups.size()
                    ? TLostShape::noneOpen
                    : TLostShape::byPeriod;
}

void TFeasibilityPass::WorkOutLostPeriods(const TFullResource& full, const TLostOf& AOf, const TLostShape& AShape,
                                          std::vector<int>& ALost, bool& AReadsRooms) const {
  const int g = AOf.g;
  if (!AOf.left || AShape.kind == TLostShape::nothing) return;
  // The resource fails with g placed exactly where none of its groups is open anyway, so the
  // listed periods that are open to g are the lost ones.
  if (AShape.kind == TLostShape::noneOpen) {
    const Array1DByte& cells = At(TheCells.PossibleAA, g);
    for (const int p : full.TakenWithNoneOpen)
      if (cells[std::size_t(p)] == 1) ALost.push_back(p);
    return;
  }
  const std::size_t W = full.Words;
  const std::vector<std::uint64_t>& plain = AShape.plain;
  const std::vector<std::uint64_t>& withRooms = AShape.withRooms;
  const std::vector<std::pair<int, int>>& partners = AShape.partners;
  const std::vector<std::pair<int, int>>& shared = AShape.shared;
  const std::uint64_t* openOfG = OpenPeriodsOf(g);
  // Set whenever records are shared, even if no period depends on them now, because a change in
  // the room counts or in the open cells may bring one in.
  AReadsRooms = !shared.empty();
  // The periods g is open at and the resource is taken in where none of the first kind is open.
  const std::size_t PW = full.Taken.size();
  std::vector<std::uint64_t>& noneOpen = fNoneOpenScratch;
  noneOpen.resize(PW);
  std::uint64_t any = 0;
  // Starts with every period that could be lost and takes out those in which a group without
  // shared records is open; any stays 0 once nothing is left, and both loops end early.
  for (std::size_t pw = 0; pw < PW; ++pw) any |= noneOpen[pw] = openOfG[pw] & full.Taken[pw];
  for (std::size_t w = 0; w < W && any != 0; ++w)
    for (std::uint64_t bits = plain[w]; bits != 0 && any != 0; bits &= bits - 1) {
      const std::uint64_t* open = full.GroupOpen.data() + (w * 64 + std::size_t(std::countr_zero(bits))) * PW;
      any = 0;
      for (std::size_t pw = 0; pw < PW; ++pw) any |= noneOpen[pw] &= ~open[pw];
    }
  for (std::size_t pw = 0; pw < PW && any != 0; ++pw) {
    for (std::uint64_t candidates = noneOpen[pw]; candidates != 0; candidates &= candidates - 1) {
      const int p = int(pw * 64) + std::countr_zero(candidates);
      const std::uint64_t* open = full.OpenSets.data() + std::size_t(p) * W;
      // What remains is lost unless one group with shared records can still go there. It can if
      // none of its records goes over its limit: with a limit of 4, 2 in use and 3 for the pair, 5
      // is too many, and this group does not help.
      bool lost = true;
      for (std::size_t w = 0; w < W && lost; ++w)
        for (std::uint64_t bits = open[w] & withRooms[w]; bits != 0 && lost; bits &= bits - 1) {
          const auto [from, to] = partners[w * 64 + std::size_t(std::countr_zero(bits))];
          bool overload = false;
          for (int j = from; j < to && !overload; ++j) {
            const auto [r, rooms] = shared[std::size_t(j)];
            overload = At(TheCells.RURPeriods, r, p) + rooms > At(TheSchool.RURRoomLimit, r);
          }
          if (!overload) lost = false;
        }
      if (lost) ALost.push_back(p);
    }
  }
}

void TFeasibilityPass::AvoidClash(int theNo) {
  // Taken before any cell is closed, because Result may change to IsInEligible below, and the
  // records are written only if the position was free to begin with.
  const bool wasFree = Result == MoreThanNoDegrees;
  const int blocks = FindBlcksForRCRmOrTchr(TheType, theNo);
  // Each block's lost periods, by full resource in the pass's order: the blocks' summaries are walked
  // together, resource by resource, the blocks in turn.
  std::vector<const std::vector<int>*>& lostOf = fAvoidLostOf;
  std::vector<std::size_t>& at = fAvoidAt;
  lostOf.clear();
  at.assign(std::size_t(blocks), 0);
  for (int b = 1; b <= blocks; ++b) lostOf.push_back(&LostSummaryOf(FindGrpfromRCRmOrTchr(TheType, theNo, b)));
  // A block's cell is open while its column counts it and it is 1 in the matrix; cells only close below.
  for (;;) {
    // The lowest resource number at the front of any block's summary comes next. A block whose
    // front is another number waits, and the walk ends when all the summaries are used up.
    int id = std::numeric_limits<int>::max();
    for (int b = 1; b <= blocks; ++b)
      if (const std::vector<int>& lost = *lostOf[std::size_t(b - 1)]; at[std::size_t(b - 1)] < lost.size())
        id = std::min(id, lost[at[std::size_t(b - 1)]]);
    if (id == std::numeric_limits<int>::max()) break;
    const TFullResource& full = fFullResources.at(std::size_t(fFullAt.at(std::size_t(id))));
    const AllocateType K = full.Kind;
    const int N = full.No;
    for (int b = 1; b <= blocks; ++b) {
      const std::vector<int>& lost = *lostOf[std::size_t(b - 1)];
      std::size_t& i = at[std::size_t(b - 1)];
      if (i >= lost.size() || lost[i] != id) continue;
      const int g = FindGrpfromRCRmOrTchr(TheType, theNo, b);
      const std::size_t to = i + 2 + std::size_t(lost[i + 1]);
      for (i += 2; i < to; ++i) {
        const int p = lost[i];
        // An earlier resource may have closed the same cell, and counting it down twice would
        // spoil the column.
        if (At(CountCol, p) <= 0 || At(Mtrx, b, p) != 1) continue;
        --At(CountCol, p);
        At(Mtrx, b, p) = 0;
        // Tells AnalyseResource that another resource had a part in the result, which is one
        // condition for its second sweep.
        OtherRollClassRoomOrTeacher = true;
        lastChanceDeleteRecord(theNo, b, p, 3, [&] {
          QString who;
          if (IsRollClassKind(K))
            who = "from the Roll Class " + RollClassTDList->Item(N - 1)->GetCode();
          else if (IsRoomKind(K))
            who = "using the room " + RoomTDList->Item(N - 1)->NameListFormat();
          else
            who = "(or meeting) taken by the teacher " + TeacherTDList->Item(N - 1)->NameListFormat();
          return "No group " + who + " can be allocated if this allocation goes ahead.";
        });
        if (IneligibleTestOnly == 0 && !NinePointOneTD && wasFree) {
          Result = IsInEligible;
          ++TheCells.LastIneligCount;
          At(TheCells.LastAllocate, TheCells.LastIneligCount) = AllocRecord{notElig, theNo, g, p};
        }
        // The column has no open cell left while the resource has no place to spare, so the
        // position fails. TimesThru is set to 2 so that AnalyseResource makes no second sweep.
        if (At(CountCol, p) == 0 && LotMaxNo <= LotActNo) {
          if (NinePointOneTD) {
            getInfeasibility(theNo, theNo, p, 0, PlainKind(TheType));
          } else {
            getInfeasibility(theNo, theNo, p, 0, TheType);
            getInfeasibility(theNo, N, p, 0, K);
          }
          Result = NotFeasible;
          TimesThru = 2;
          return;
        }
      }
    }
  }
}

void TFeasibilityPass::MeetingLastChance() {
  const int M = NoMeetingsTD();
  int multi = 0;
  // A full resource blocks a period it is taken in when none of its groups can still take it there: none
  // is open there and is the meeting or apart from it. Each resource's periods taken, as bits, found
  // when first needed (the counts stay as they are in a pass).
  const std::size_t PW = PeriodWords();
  std::vector<std::uint64_t> taken;
  // And the periods any of its groups is open at, found when first needed.
  std::vector<std::uint64_t> allOpen;
  std::vector<char> allOpenFound;
  auto findTaken = [&] {
    allOpen.assign(fFullResources.size() * PW, 0);
    allOpenFound.assign(fFullResources.size(), 0);
    taken.assign(fFullResources.size() * PW, 0);
    for (std::size_t f = 0; f < fFullResources.size(); ++f)
      for (int p = 1; p <= P; ++p)
        if (At(*fFullResources[f].Counts, p) > 0) taken[f * PW + std::size_t(p) / 64] |= std::uint64_t(1) << (p % 64);
  };
  // The rows apart from meeting m, as bits by row number (the clash table is fixed while a run lasts).
  const int rows = G + M;
  const std::size_t rowWords = std::size_t(rows) / 64 + 1;
  // The periods open to any of the meetings with more than one usable period.
  std::vector<std::uint64_t> blocked(PW), helpedAt(PW), multiOpen(PW);
  for (int i = 1; i <= M && Result != NotFeasible; ++i) {
    const int m = G + i;
    if (At(TheCells.PeriodsRemForGrp, m) != 1) continue;
    // Found only once a meeting with a period left turns up, as many positions need not look at
    // the resources here at all.
    if (taken.empty()) findTaken();
    const std::uint64_t* apart = ApartColumn(m, rowWords, fApartScratch);
    // The periods some full resource blocks: taken there, and no group of it that is m or apart from m
    // open there.
    std::fill(blocked.begin(), blocked.end(), 0);
    for (std::size_t f = 0; f < fFullResources.size(); ++f) {
      const TFullResource& full = fFullResources[f];
      // Most often each of the resource's groups is m or apart from it: then all of them help.
      bool allHelp = full.GroupRows.size() == rowWords;
      for (std::size_t w = 0; w < rowWords && allHelp; ++w) {
        // The meeting's own bit is added, since a resource it belongs to is served by the meeting
        // itself.
        const std::uint64_t self = w == std::size_t(m) / 64 ? std::uint64_t(1) << (m % 64) : 0;
        allHelp = (full.GroupRows[w] & ~(apart[w] | self)) == 0;
      }
      if (allHelp) {
        // The union of the groups' open periods does not depend on the meeting, so it is built
        // once for each resource and used again for the other meetings.
        std::uint64_t* all = allOpen.data() + f * PW;
        if (!allOpenFound[f]) {
          allOpenFound[f] = 1;
          for (const int g2 : full.Groups) {
            const std::uint64_t* open = OpenPeriodsOf(g2);
            for (std::size_t w = 0; w < PW; ++w) all[w] |= open[w];
          }
        }
        for (std::size_t w = 0; w < PW; ++w) blocked[w] |= taken[f * PW + w] & ~all[w];
        continue;
      }
      std::fill(helpedAt.begin(), helpedAt.end(), 0);
      for (const int g2 : full.Groups) {
        const bool apartFromM = g2 >= 1 && g2 <= rows ? ((apart[std::size_t(g2) / 64] >> (g2 % 64)) & 1) != 0
                                                      : At(ArrayGroupClash, g2, m) == 4;
        if (g2 != m && !apartFromM) continue;
        const std::uint64_t* open = OpenPeriodsOf(g2);
        for (std::size_t w = 0; w < PW; ++w) helpedAt[w] |= open[w];
      }
      for (std::size_t w = 0; w < PW; ++w) blocked[w] |= taken[f * PW + w] & ~helpedAt[w];
    }
    // The periods open to m (cell 1) that no full resource blocks: how many, and the first.
    const std::uint64_t* openOfM = OpenPeriodsOf(m);
    int usable = 0, firstUsable = 0;
    // Goes from the last word to the first, so the value written last is the earliest usable
    // period.
    for (std::size_t w = PW; w-- > 0;)
      if (const std::uint64_t bits = openOfM[w] & ~blocked[w]; bits != 0) {
        usable += std::popcount(bits);
        firstUsable = int(w * 64) + std::countr_zero(bits);
      }
    // No usable period makes the position infeasible, and exactly one forces the meeting there.
    // Meetings with more are only counted, for the test that follows the loop.
    if (usable == 0) {
      Result = NotFeasible;
      TheLAType = TheType;
      getInfeasibility(0, 37, 0, m, lastSpread);
    } else if (usable == 1) {
      Result = NoDegrees;
      ++TheCells.LastCount;
      getAllocation(lastSpread, 0, firstUsable, m);
    } else if (usable <= M) {
      ++multi;
      for (std::size_t w = 0; w < PW; ++w) multiOpen[w] |= openOfM[w];
    }
  }
  if (Result != MoreThanNoDegrees || multi < 2) return;
  int periodsOpen = 0;
  for (const std::uint64_t bits : multiOpen) periodsOpen += std::popcount(bits);
  // The case of interest is that of as many meetings as periods open to them together: three
  // meetings that can use only the same three periods, for example. Since each of those periods
  // must be used, one meeting can be fixed.
  if (periodsOpen != multi) return;
  const int k = multi;
  std::vector<int> listed;
  int candidatePeriod = 0, candidateMeeting = 0;
  for (int i = 1; i <= M && int(listed.size()) < k; ++i) {
    const int m = G + i;
    if (At(TheCells.PeriodsRemForGrp, m) != 1) continue;
    const std::uint64_t* open = OpenPeriodsOf(m);
    int first = 0, eligible = 0;
    for (std::size_t w = PW; w-- > 0;)
      if (open[w] != 0) {
        eligible += std::popcount(open[w]);
        first = int(w * 64) + std::countr_zero(open[w]);
      }
    // The period counts only if it is the first one of the chosen meeting; one that came from a
    // meeting not chosen is dropped again.
    const bool setPeriod = candidatePeriod == 0 && first > 0;
    if (setPeriod) candidatePeriod = first;
    if (eligible == k) {
      listed.push_back(m);
      if (candidateMeeting == 0) candidateMeeting = m;
    }
    if (setPeriod && candidateMeeting != m) candidatePeriod = 0;
  }
  if (int(listed.size()) != k || candidateMeeting == 0 || candidatePeriod == 0 ||
      fTeachersOf[std::size_t(listed.front())].empty())
    return;
  // The meetings are interchangeable only if they have the same teachers. Comparing neighbours is
  // enough, since equality passes along the list. The first meeting then gets its first open
  // period.
  for (std::size_t i = 0; i + 1 < listed.size(); ++i) {
    const std::span<const int> a = fTeachersOf[std::size_t(listed[i])];
    const std::span<const int> b = fTeachersOf[std::size_t(listed[i + 1])];
    if (a.size() != b.size()) return;
    for (int t : a)
      if (std::find(b.begin(), b.end(), t) == b.end()) return;
  }
  Result = NoDegrees;
  ++TheCells.LastCount;
  getAllocation(lastSpread, 0, candidatePeriod, candidateMeeting);
}

// ---------------------------------------------------------------------------------------------------
// Day allowances, colours and same-period singles

void TFeasibilityPass::CountItUp(int theNo, int ALotActNo, bool AZeroed) {
  if (!AZeroed)
    for (TRowBlock* a : {&CountSingle, &CountDouble, &CountHalfDouble, &CountMult})
      *a = Array2DIntegerInitialise(std::move(*a));
  const int n = FindBlcksForRCRmOrTchr(TheType, theNo);
  std::vector<TKeptDayCounts>* kept = KeptDayCounts(TheType, theNo);
  if (kept && kept->size() <= std::size_t(n)) kept->resize(std::size_t(n) + 1);
  for (int b = 1; b <= n; ++b) {
    const int g = FindGrpfromRCRmOrTchr(TheType, theNo, b);
    const int rem = At(TheCells.PeriodsRemForGrp, g);
    if (rem < 1) continue;
    // The most single periods the group may have in a day decides which counts are used: above 1
    // it is CountMult, otherwise singles and doubles.
    const int m = MaxSinglePeriodsForGroupOnDay(g, 0);
    const int must = At(MustAllocateDay, b, 0);
    if (m > 1 && DoesOptimumSpreadApply(g)) {
      int full = 0;
      for (int d = 1; d <= D; ++d) {
        const int taken = At(Allocated, b, d) + At(MustAllocateDay, b, d);
        if (taken >= m) ++full;
        // The day's allowance is the smallest of its open cells, the room left under the daily
        // limit and the periods left. With 4 open, a limit of 2, 1 taken and 3 left, it is 1.
        At(CountMult, b, d) = std::max(0, std::min({MtrxEligPerOnDay(b, d), m - taken, rem}));
      }
      const int r = At(TheSchool.PeriodsForGrp, g) % D;
      // The periods do not divide evenly over the days, and the days that may hold the larger
      // number are used up. With 7 periods over 5 days, 2 days may hold 2; once both do, a day
      // that could still reach 2 loses one from its allowance.
      if (full > 0 && r > 0 && r <= full)
        for (int d = 1; d <= D; ++d) {
          const int a = At(CountMult, b, d);
          if (a > 0 && a + At(Allocated, b, d) + At(MustAllocateDay, b, d) == m) --At(CountMult, b, d);
        }
      for (int d = 1; d <= D; ++d)
        if (At(CountMult, b, d) > 0) {
          ++At(CountMult, b, 0);
          ++At(CountMult, 0, 0);
        } else if (MtrxEligPerOnDay(b, d) > 0) {
          removeEligible(b, d, theNo,
                         "due to the spread limit for a groups requiring at least one allocation each day having been met.");
        }
    } else if (m > 1) {
      for (int d = 1; d <= D; ++d) {
        At(CountMult, b, d) = std::min(MtrxEligPerOnDay(b, d), rem);
        if (At(CountMult, b, d) > 0) {
          ++At(CountMult, b, 0);
          ++At(CountMult, 0, 0);
        }
      }
    } else if (rem > must) {
      // Rows of P + 2 cells and D + 2 days: every period of a day indexes them directly.
      const int* row = At(Mtrx, b).data();
      int *single = At(CountSingle, b).data(), *dbl = At(CountDouble, b).data(), *half = At(CountHalfDouble, b).data();
      // A group with no doubles left counts its open cells as singles, quicker than the kept counts' key.
      if (!kept || At(TheCells.DoublesRemForGrp, g) <= 0) {
        CountDays(b, g, rem, must, row, single, dbl, half);
        continue;
      }
      TKeptDayCounts& known = (*kept)[std::size_t(b)];
      DayCountsFrom(g, rem, must, row, fDayCountsKey);
      const std::size_t days = std::size_t(D) + 2;
      // The key holds the row, the group's placed cells and what is left to place. If it is the
      // same as for the last count of this block, the three rows of counts are copied back.
      if (known.from == fDayCountsKey && known.counts.size() == 3 * days) {
        std::memcpy(single, known.counts.data(), days * sizeof(int));
        std::memcpy(dbl, known.counts.data() + days, days * sizeof(int));
        std::memcpy(half, known.counts.data() + 2 * days, days * sizeof(int));
        if (CheckFeasibilityMemo) {
          std::vector<int> counts(known.counts);
          for (int* r : {single, dbl, half}) std::fill(r, r + days, 0);
          CountDays(b, g, rem, must, row, single, dbl, half);
          if (!std::equal(single, single + days, counts.data()) || !std::equal(dbl, dbl + days, counts.data() + days) ||
              !std::equal(half, half + days, counts.data() + 2 * days))
            CountMemoMismatch();
        }
        continue;
      }
      CountDays(b, g, rem, must, row, single, dbl, half);
      known.from.swap(fDayCountsKey);
      known.counts.assign(single, single + days);
      known.counts.insert(known.counts.end(), dbl, dbl + days);
      known.counts.insert(known.counts.end(), half, half + days);
    }
  }
  if (At(CountMult, 0, 0) > 0)
    for (int d = 1; d <= D; ++d) {
      int periods = 0, sum = 0;
      for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p) {
        bool any = false;
        for (int b = 1; b <= n && !any; ++b) any = At(CountMult, b, 0) > 0 && At(Mtrx, b, p) == 1;
        if (any) ++periods;
      }
      for (int b = 1; b <= n; ++b)
        if (At(CountMult, b, 0) > 0) sum += At(CountMult, b, d);
      // A day cannot give more periods than it has columns open to these blocks: with allowances
      // that add up to 5 and 3 such columns, the total is 3.
      At(CountMult, 0, d) = std::min(periods, sum);
    }
  for (int b = 1; b <= n; ++b) {
    if (At(CountMult, b, 0) != 0) continue;
    for (int d = 1; d <= D; ++d) {
      if (At(CountDouble, b, d) > 0)
        At(CountSingle, 0, d) += 2;
      else if (At(CountSingle, b, d) > 0 || At(CountHalfDouble, b, d) > 0)
        At(CountSingle, 0, d) += 1;
    }
  }
  // The order is needed: the colours read the allowances just counted, and the same-period singles
  // read the day totals that GetCountColDay sets up.
  SameDayColours(theNo);
  GetCountColDay();
  SamePeriodSingles(theNo);
  CountNoX = getColTotals(1, P);
  if (ALotActNo - At(MustAllocateDay, 0, 0) == CountNoX && D > 9 && EvenHalf) SetUpCountLongCycleData(theNo);
  // In a tight position all the blocks together form the set that must fill the open columns;
  // otherwise the set starts empty, for the rules to fill.
  setBlcks.Clear();
  if (ALotActNo - At(MustAllocateDay, 0, 0) == CountNoX)
    for (int b = 1; b <= n; ++b) setBlcks.Include(b);
}

// The day counts of block b (group g) with singles and doubles, into its zeroed rows.
void TFeasibilityPass::CountDays(int b, int g, int rem, int must, const int* row, int* single, int* dbl, int* half) const {
  const bool wanted = DoublesStillToForm(b, g) > 0;
  if (!wanted) {
    // Without doubles every open cell is a single.
    if (const std::vector<TDayBits>& days = DayBits(); !days.empty()) {
      const std::uint64_t* open = OpenBitsForDays(row);
      for (int d = 1; d <= D; ++d) single[d] += std::popcount(BitsOfDay(open, days[std::size_t(d)]));
      return;
    }
    for (int d = 1; d <= D; ++d) single[d] += EligOnDay(row, d);
    return;
  }
  const std::uint8_t* cells = At(TheCells.PossibleAA, g).data();
  auto placed = [&](int p) {
    const int code = cells[p];
    return p >= 1 && (SchoolFacts::Held(code) || row[p] > 1);
  };
  for (int d = 1; d <= D; ++d) {
    const int first = FirstOfDay(d), last = LastOfDay(d);
    for (int p = first; p <= last; ++p) {
      const bool withBefore = wanted && p > first && TheSchool.DoublePeriod[std::size_t(p)];
      if (row[p] == 1) {
        if (withBefore && row[p - 1] == 1) {
          // Two periods must be left after the must-allocates for a whole double to be possible.
          // If only one is left, the pair counts as the single its first cell added.
          if (rem > must + 1) {
            // dbl counts the cells that lie in doubles. Of three open cells in a row that form two
            // doubles, the second makes it 2 and takes back the single of the first, and the third
            // raises it to 3.
            if (TheSchool.DoublePeriod[std::size_t(p - 1)] && p - 1 > first && row[p - 2] == 1) {
              ++dbl[d];
            } else {
              dbl[d] += 2;
              if (single[d] > 0) --single[d];
            }
          }
        } else if (withBefore) {
          ++single[d];
          // The period before is already placed or registered, so this open cell would complete a
          // double that has been begun.
          if (placed(p - 1)) {
            ++half[d];
            dbl[d] = 0;
          }
        } else {
          ++single[d];
        }
      } else if (withBefore && placed(p) && row[p - 1] == 1) {
        ++half[d];
        dbl[d] = 0;
      }
    }
    // A day that holds half of a double takes no whole double besides, whichever period comes first.
    if (half[d] > 0) dbl[d] = 0;
  }
}

void TFeasibilityPass::DayCountsFrom(int g, int rem, int must, const int* row, std::vector<std::uint64_t>& AFrom) const {
  // The counts tell the row's cells apart as open (1), held (above 1) or neither, and the group's cells as
  // allocated or not.
  const std::size_t PW = PeriodWords();
  // One number for the periods left and the registered ones, one for the doubles left, then three
  // sets of bits for the row's open cells, its registered cells and the group's placed cells. With
  // one word per set that makes 5. Anything else that CountDays comes to depend on must be added
  // here.
  AFrom.resize(2 + 3 * PW);
  AFrom[0] = std::uint64_t(std::uint32_t(rem)) | std::uint64_t(std::uint32_t(must)) << 32;
  AFrom[1] = std::uint32_t(At(TheCells.DoublesRemForGrp, g));
  feasibility_cells::OpenBitsOfRow(row, P, AFrom.data() + 2, PW, AFrom.data() + 2 + PW);
  const std::uint64_t* placed = CellFormsOf(g).allocated;
  std::copy(placed, placed + PW, AFrom.begin() + std::ptrdiff_t(2 + 2 * PW));
}

int TFeasibilityPass::getMtrxRank(int DyNo) const {
  // Open columns of the day less what the blocks can use: 6 columns and 4 singles leave 2. Two
  // blocks whose only open period is the same one can fill just one column between them, so
  // CountSames adds 2 - 1, and the surplus becomes 3.
  int rank = At(CountColDay, DyNo) - At(CountMult, 0, DyNo) - At(CountSingle, 0, DyNo);
  if (At(CountSames, 0, DyNo) < At(CountSingle, 0, DyNo)) rank += At(CountSames, 0, DyNo) - At(CountSames, 1, DyNo);
  return rank;
}

void TFeasibilityPass::SameDayColours(int theNo) {
  CountColoursAvail = Array2DIntegerInitialise(std::move(CountColoursAvail));
  CountColoursLimit = Array2DIntegerInitialise(std::move(CountColoursLimit));
  std::vector<int>& periods = fColourPeriods;
  std::vector<int>& doubles = fColourDoubles;
  periods.assign(std::size_t(TheSchool.NoColorGroups + 2), 0);
  doubles.assign(std::size_t(TheSchool.NoColorGroups + 2), 0);
  const int n = FindBlcksForRCRmOrTchr(TheType, theNo);
  for (int b = 1; b <= n; ++b) {
    const int g = FindGrpfromRCRmOrTchr(TheType, theNo, b);
    if (g > G || g < 1 || At(TheSchool.GroupColorNo, g) < 1) continue;
    const int c = At(TheSchool.GroupColorNo, g);
    At(periods, c) += At(TheSchool.PeriodsForGrp, g);
    At(doubles, c) += At(TheSchool.DoublesForGrp, g);
    for (int d = 1; d <= D; ++d) {
      const int a = DayAllowance(b, d);
      At(CountColoursAvail, c, d) += a;
      // The limit is the largest allowance of any block of the colour. It rises by one when the
      // colour, without doubles, has more periods per day than the allowance: 12 periods over 5
      // days give 2, which is more than 1.
      if (At(CountColoursLimit, c, d) < a)
        At(CountColoursLimit, c, d) = a;
      else if (At(doubles, c) == 0 && At(periods, c) / D > a)
        ++At(CountColoursLimit, c, d);
    }
  }
  // With more doubles than days, some days must take a second one. Days with more available than
  // the limit allows are raised by 2, until no more doubles than days are left.
  for (int c = 1; c <= TheSchool.NoColorGroups; ++c)
    for (int d = 1; d <= D && At(doubles, c) > D; ++d)
      if (At(CountColoursAvail, c, d) > At(CountColoursLimit, c, d)) {
        At(CountColoursLimit, c, d) += 2;
        --At(doubles, c);
      }
  // The totals: row 0 adds up the colours for each day, and column 0 of the limits adds up the
  // days for each colour.
  for (int d = 1; d <= D; ++d)
    for (int c = 1; c <= TheSchool.NoColorGroups; ++c) {
      At(CountColoursLimit, 0, d) += At(CountColoursLimit, c, d);
      At(CountColoursAvail, 0, d) += At(CountColoursAvail, c, d);
      At(CountColoursAvail, 0, 0) += At(CountColoursAvail, c, d);
      At(CountColoursLimit, c, 0) += At(CountColoursLimit, c, d);
    }
}

void TFeasibilityPass::SamePeriodSingles(int theNo) {
  std::vector<std::uint8_t>& periodCheck = fSamePeriodCheck;
  periodCheck.assign(std::size_t(P + 2), 1);
  const int n = FindBlcksForRCRmOrTchr(TheType, theNo);
  // A day lists at most every block, from row 2.
  ZeroedRows(CountSames, n, D);
  // The blocks whose group has no colour, with the rows read below, found once.
  std::vector<TSameRows>& plain = fSamePlain;
  plain.clear();
  for (int b = 1; b <= n; ++b) {
    const int g = FindGrpfromRCRmOrTchr(TheType, theNo, b);
    if (g <= G && At(TheSchool.GroupColorNo, g) != 0) continue;
    const auto cells = At(Mtrx, b);
    const auto singles = At(CountSingle, b), several = At(CountMult, b);
    (void)At(cells, P), (void)At(singles, D), (void)At(several, D);
    plain.push_back({b, cells.data(), singles.data(), several.data()});
  }
  // A day's single open period of each block that takes singles or several that day and has one open
  // period there, found once a day: nothing below changes what they read. Only the blocks listed in
  // withSingle, in order, have one that day; only they take part in a pair.
  std::vector<int>& single = fSameSingle;
  single.resize(std::size_t(n + 1));
  std::vector<int>& withSingle = fSameWithSingle;
  // How many blocks have each period as their single one (the days' periods are apart, so one count
  // serves every day).
  std::vector<int>& blocksAt = fSameBlocksAt;
  blocksAt.assign(std::size_t(P + 2), 0);
  for (int d = 1; d <= D; ++d) {
    // Two blocks can share a single open period only where the resource has something open, and a
    // day with fewer than two open columns is left out.
    if (At(CountColDay, d) < 2) continue;
    withSingle.clear();
    const int first = FirstOfDay(d), last = LastOfDay(d);
    if (first < 0 || last > P + 1) throw std::out_of_range("SamePeriodSingles");
    for (const TSameRows& rows : plain) {
      if (rows.singles[d] <= 0 && rows.several[d] <= 0) continue;
      // The day's open period, when it has one only.
      int open = 0, at = 0;
      for (int p = first; p <= last && open < 2; ++p)
        if (rows.cells[p] == 1) ++open, at = p;
      if (open != 1) continue;
      single[std::size_t(rows.block)] = at;
      withSingle.push_back(rows.block);
      ++blocksAt[std::size_t(at)];
    }
    for (std::size_t i = 0; i < withSingle.size(); ++i) {
      const int b = withSingle[i], p = single[std::size_t(b)];
      if (!periodCheck[std::size_t(p)] || blocksAt[std::size_t(p)] < 2) continue;
      for (std::size_t j = i + 1; j < withSingle.size(); ++j) {
        const int b2 = withSingle[j];
        if (single[std::size_t(b2)] != p) continue;
        // Row 0 counts the blocks, row 1 the different periods they share, and the blocks follow
        // from row 2. Blocks 3 and 7 with the same period give 2 and 1, with 3 in row 2 and 7 in
        // row 3; a third block adds only to row 0 and goes into row 4.
        if (periodCheck[std::size_t(p)]) {
          At(CountSames, 0, d) += 2;
          At(CountSames, 1, d) += 1;
          At(CountSames, At(CountSames, 0, d), d) = b;
          periodCheck[std::size_t(p)] = 0;
        } else {
          At(CountSames, 0, d) += 1;
        }
        At(CountSames, At(CountSames, 0, d) + 1, d) = b2;
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------------
// Combinations and top roll class

DegreesOfFeasibility TFeasibilityPass::GetCombinations(int ATheNo, bool include) {
  // Applies only to a roll class with no place to spare and only when the spread is to be
  // optimised. In all other cases the answer is that nothing is forced.
  if (TheType != RClassDayA || !MiscTD || !MiscTD->GetOptimiseSpread() || At(TheCells.RCLotMax, ATheNo) != At(TheCells.RCLotAct, ATheNo))
    return MoreThanNoDegrees;
  // Entry 0 adds up the periods of the ordinary groups, 1 the periods of groups with an odd
  // number, 2 the doubles of groups made up of an odd number of doubles, 3 and 4 count those two
  // sorts, 5 is the first group of the second sort, and 6 counts groups with doubles but no
  // periods left.
  int spread[7] = {0, 0, 0, 0, 0, 0, 0};
  int doublesRemaining = 0;
  const int n = At(GroupNoFromRC, ATheNo, 0);
  auto onlyOddDoubles = [&](int g) {
    return At(TheSchool.PeriodsForGrp, g) == 2 * At(TheSchool.DoublesForGrp, g) && At(TheSchool.DoublesForGrp, g) % 2 == 1;
  };
  for (int b = 1; b <= n; ++b) {
    const int g = At(GroupNoFromRC, ATheNo, b);
    if (At(TheSchool.TriplesForGrp, g) != 0 || At(TheSchool.QuadsForGrp, g) != 0) return MoreThanNoDegrees;
    if (At(TheSchool.PeriodsForGrp, g) % 2 == 1) {
      spread[1] += At(TheSchool.PeriodsForGrp, g);
      ++spread[3];
    } else if (onlyOddDoubles(g)) {
      spread[2] += At(TheSchool.DoublesForGrp, g);
      doublesRemaining += At(TheCells.DoublesRemForGrp, g);
      ++spread[4];
      if (spread[5] == 0) spread[5] = g;
    } else {
      spread[0] += At(TheSchool.PeriodsForGrp, g);
    }
    if (At(TheCells.DoublesRemForGrp, g) > 0 && At(TheCells.PeriodsRemForGrp, g) == 0) ++spread[6];
  }
  // An even number of such doubles can be shared equally between the halves of the cycle, so
  // nothing follows. A group of 6 periods in 3 doubles would make it odd.
  if (spread[2] % 2 == 0) return MoreThanNoDegrees;
  if (spread[1] == 0) {
    if (spread[0] > 0 && include && spread[6] == 0 && spread[5] >= 1) {
      getInfeasibility(ATheNo, 36, 0, spread[5], lastSpread);
      return NotFeasible;
    }
    return MoreThanNoDegrees;
  }
  // Goes on only with exactly two groups of an odd number of periods and with all those doubles
  // placed, as the halves can then be compared for good.
  if (spread[3] != 2 || doublesRemaining != 0) return MoreThanNoDegrees;
  // Before the resource's matrix is built (the first sweep) its rows still hold the last resource's
  // cells, so only the allocations count there.
  int first = 0, second = 0;
  for (int b = 1; b <= n; ++b) {
    const int g = At(GroupNoFromRC, ATheNo, b);
    if (!onlyOddDoubles(g)) continue;
    auto placed = [&](int p) { return Placed(g, p) || (!include && At(Mtrx, b, p) > 1); };
    for (int p = 2; p <= P; ++p)
      if (At(TheSchool.DoublePeriod, p) && placed(p) && placed(p - 1)) (p > HalfWay ? second : first) += 2;
  }
  // One half has exactly one double more than the other, and the two odd groups must make up for
  // it. Their counts are shifted towards the half that has less.
  if (std::abs(first - second) != 2) return MoreThanNoDegrees;
  ReadsCarried(kCarriedLongCycle);
  for (int b = 1; b <= n; ++b) {
    const int g = At(GroupNoFromRC, ATheNo, b);
    if (At(TheSchool.PeriodsForGrp, g) % 2 == 0) continue;
    auto c = At(BlckNoCountLongCycle, b);
    if (second > first) {
      if (At(c, 9) < At(c, 5)) At(c, 9) = At(c, 5);
      if (At(c, 6) == At(c, 5) && At(c, 6) > 0) --At(c, 6);
      if (At(c, 11) < At(c, 7)) At(c, 11) = At(c, 7);
      if (At(c, 8) == At(c, 7) && At(c, 8) > 0) --At(c, 8);
    } else {
      if (At(c, 10) < At(c, 6)) At(c, 10) = At(c, 6);
      if (At(c, 6) == At(c, 5) && At(c, 5) > 0) --At(c, 5);
      if (At(c, 12) < At(c, 8)) At(c, 12) = At(c, 8);
      if (At(c, 8) == At(c, 7) && At(c, 7) > 0) --At(c, 7);
    }
  }
  return MoreThanNoDegrees;
}

bool TFeasibilityPass::TopRollClassNotFilled(int theNo) {
  // Needs the table of least matches, and roll class 1 with more to place than is registered.
  if (theNo != 1 || !IsRollClassKind(TheType) || TheSchool.MinMatch.empty() || At(TheSchool.MinMatch, 0, 0) == 0 ||
      At(TheCells.RCLotAct, theNo) == At(MustAllocateDay, 0, 0))
    return false;
  bool result = false;
  const int n = Blocks();
  for (int b = 1; b <= n && b + 1 < int(TheSchool.MinMatch.size()); ++b) {
    if (At(TheSchool.MinMatch, b, 0) <= 0) continue;
    const int g = GroupOf(b);
    const int placed = At(TheSchool.PeriodsForGrp, g) - At(TheCells.PeriodsRemForGrp, g) + At(MustAllocateDay, b, 0);
    const int open = At(TheCells.PeriodsRemForGrp, g) - At(MustAllocateDay, b, 0);
    auto placedB = [&](int p) { return Placed(g, p) || At(Mtrx, b, p) > 1; };
    auto openB = [&](int p) { return At(Mtrx, b, p) == 1; };
    for (int g2 = 1; g2 <= G && g2 + 1 < int(At(TheSchool.MinMatch, 0).size()); ++g2) {
      if (At(TheSchool.MinMatch, 0, g2) <= 0) continue;
      int common = 0;
      const int most = std::min(open, At(TheCells.PeriodsRemForGrp, g2));
      const bool sets = placed > 0 && At(TheSchool.PeriodsForGrp, g2) > At(TheCells.PeriodsRemForGrp, g2);
      auto placedG2 = [&](int p) { return sets && Placed(g2, p); };
      auto openG2 = [&](int p) { return sets && At(TheCells.PossibleAA, g2, p) == 1; };
      for (int p = 1; p <= P; ++p)
        if (placedG2(p) && placedB(p)) ++common;
      // The least number of periods the two groups must share can be reached only if all those
      // still to come are shared. With a least match of 3, 1 period in common and at most 2 to
      // come, 1 + 2 = 3.
      if (At(TheSchool.MinMatch, b, g2) != common + most) continue;
      int shared = 0;
      for (int p = 1; p <= P; ++p)
        if ((placedG2(p) && openB(p)) || (openB(p) && openG2(p)) || (openG2(p) && placedB(p))) ++shared;
      // And there are just that many periods where they could still meet, so each of them must be
      // used. The group's open cells in periods where the other can neither go nor is placed are
      // then closed.
      if (shared != most) continue;
      for (int p = 1; p <= P; ++p) {
        const int code = At(TheCells.PossibleAA, g2, p);
        if (At(Mtrx, b, p) != 1 || !(code == 0 || code == 3 || code == 5)) continue;
        lastChanceDeleteRecord(theNo, b, p, 0, [&] {
          return "Eligible periods for " + GetGrpOrMtng(g) + " need to be made ineligible on " + Words(p) +
                 " due to the need of the group to be allocated with " + GetGrpOrMtng(g2);
        });
        At(Mtrx, b, p) = 0;
        --At(CountCol, p);
        result = true;
      }
    }
  }
  return result;
}

// ---------------------------------------------------------------------------------------------------
// Free choice

namespace {

// Choice records written (getAllocation), to tell a choice that recorded from one that did not.
std::uint64_t gChoiceRecords = 0;

// The free-choice state a choice may read and writes, besides the resource's analysis: the minimum
// counts' rank, the ineligible count and the records' length, then their count and entries 1 to the count.
// A choice where the resource is tight reads of the records only whether there are any and the first:
// with ATight, only those.
void ChoiceStateOf(int ACountedMin, bool ATight, std::vector<int>& AState) {
  const int n = ATight ? std::min(TheCells.MoreThan1DegFreeCount, 1) : TheCells.MoreThan1DegFreeCount;
  // Grown once and written in place.
  const std::size_t at = AState.size();
  AState.resize(at + 4 + 4 * std::size_t(std::max(n, 0)));
  int* to = AState.data() + at;
  *to++ = ACountedMin;
  *to++ = TheCells.LastIneligCount;
  *to++ = int(TheCells.MoreThan1DegFreeAllocate.size());
  *to++ = n;
  for (int k = 1; k <= n; ++k) {
    const AllocRecord& r = At(TheCells.MoreThan1DegFreeAllocate, k);
    *to++ = int(r.AllocType);
    *to++ = r.AllocNumber;
    *to++ = r.AllocGroup;
    *to++ = r.AllocPeriod;
  }
}

// Gives the state a choice left but CountedMin (as ChoiceStateOf, all the records; without the count and
// records, they stay).
void GiveChoiceState(const std::vector<int>& AState) {
  TheCells.MoreThan1DegFreeAllocate.resize(std::size_t(AState[2]));
  // selectAtLeastOneDFAllocation cuts the state to three numbers when the choice recorded nothing;
  // the count and records then stay as they are.
  if (AState.size() > 3) {
    TheCells.MoreThan1DegFreeCount = AState[3];
    for (int k = 1; k <= TheCells.MoreThan1DegFreeCount; ++k) {
      const int* r = AState.data() + 4 + 4 * (k - 1);
      At(TheCells.MoreThan1DegFreeAllocate, k) = AllocRecord{AllocateType(r[0]), r[1], r[2], r[3]};
    }
  }
}

// Enough for the choice states a resource's analysis meets as the resources before it choose again.
constexpr std::size_t kChoiceEntries = 4;

}  // namespace

// A choice after a remembered analysis, from a choice state met before with it, leaves what it left then,
// PeriodSpreadCheck too.
void TFeasibilityPass::selectAtLeastOneDFAllocation(int ALotMaxNo, int ALotActNo, int ACountTotNo, int theNo) {
  // Set by RememberedAnalyseResource. Without an entry the analysis has no kept inputs, and a
  // choice could not be recognised again.
  TRememberedResource* from = fChoiceFrom;
  if (!from) return ChooseFreely(ALotMaxNo, ALotActNo, ACountTotNo, theNo);
  FindSlackMin();
  const bool tight = TightChoice(ALotMaxNo, ALotActNo);
  // A loose choice only prunes the choices listed: less work than looking it up.
  if (!tight) return PruneFreeChoices(theNo);
  std::vector<int>& in = TChoice::TKept::StateIn();
  // Together with the entry itself, whose inputs stand for the resource's analysis, these numbers
  // identify the choice.
  in.assign({fSlackMin});
  ChoiceStateOf(CountedMin, true, in);
  auto known = std::find_if(from->choices.begin(), from->choices.end(), [&](const auto& c) { return c.in == in; });
  // The state left: CountedMin, then what GiveChoiceState gives.
  auto give = [this](const std::vector<int>& AOut) {
    CountedMin = AOut[0];
    TheCells.LastIneligCount = AOut[1];
    GiveChoiceState(AOut);
  };
  if (known != from->choices.end() && !CheckFeasibilityMemo) {
    give(known->out);
    // Empty when the choice wrote no spread, in which case the present one is left untouched.
    // Otherwise periods 1 to P are put back, with entry 0 left out as it was when they were saved.
    if (!known->spread.empty()) {
      TheCells.PeriodSpreadCheck = Array1DIntegerSetLength(std::move(TheCells.PeriodSpreadCheck), P);
      std::copy(known->spread.begin(), known->spread.end(), TheCells.PeriodSpreadCheck.begin() + 1);
    }
    return CountChoice(true, false);
  }
  std::vector<int> given;
  if (known != from->choices.end()) {
    // What the kept choice would leave, for the checked mode.
    const int countedMin = CountedMin, ineligible = TheCells.LastIneligCount, count = TheCells.MoreThan1DegFreeCount;
    const TAllocRecord records = TheCells.MoreThan1DegFreeAllocate;
    give(known->out);
    ChoiceStateOf(CountedMin, false, given);
    CountedMin = countedMin;
    TheCells.LastIneligCount = ineligible;
    TheCells.MoreThan1DegFreeCount = count;
    TheCells.MoreThan1DegFreeAllocate = records;
  }
  const std::uint64_t recordsBefore = gChoiceRecords;
  const int spreadWritesBefore = fSpreadWrites;
  fSpreadKeptPeriod = false;
  ChooseFreely(ALotMaxNo, ALotActNo, ACountTotNo, theNo);
  std::vector<int>& out = TChoice::TKept::StateOut();
  out.clear();
  ChoiceStateOf(CountedMin, false, out);
  std::vector<int>& spread = TChoice::TKept::SpreadOut();
  spread.clear();
  if (fSpreadWrites != spreadWritesBefore)
    spread.assign(TheCells.PeriodSpreadCheck.begin() + 1, TheCells.PeriodSpreadCheck.begin() + 1 + std::max(P, 0));
  if (known != from->choices.end()) return CountChoice(true, given != out || known->spread != spread);
  CountChoice(false, false);
  // A period the spread check left as it was carries what came before the choice: not kept.
  if (fSpreadKeptPeriod) return;
  // A choice that recorded nothing leaves the records as they were.
  if (gChoiceRecords == recordsBefore) out.resize(3);
  // The oldest makes way.
  if (from->choices.size() < kChoiceEntries)
    from->choices.emplace_back();
  else
    std::rotate(from->choices.begin(), from->choices.begin() + 1, from->choices.end());
  from->choices.back().in = in;
  from->choices.back().out = out;
  from->choices.back().spread = spread;
}

bool TFeasibilityPass::TightChoice(int ALotMaxNo, int ALotActNo) const {
  // Tight if its slack is no more than the least of any resource, or if a set of blocks must fill
  // its columns. With a least slack of 1, a resource with 8 needed and 9 places is tight.
  return ALotMaxNo - ALotActNo <= fSlackMin || !setBlcks.Empty();
}

void TFeasibilityPass::FindSlackMin() {
  // The least slack of any resource with periods placed; the counts do not change in a pass.
  if (fSlackMin < 0) {
    fSlackMin = P + 1;
    for (const auto& [act, max] : {std::pair{&TheCells.TLotAct, &TheCells.TLotMax}, std::pair{&TheCells.RLotAct, &TheCells.RLotMax}, std::pair{&TheCells.RCLotAct, &TheCells.RCLotMax}}) {
      for (int n = 1; n + 1 < int(act->size()) && fSlackMin > 0; ++n)
        if (At(*act, n) > 0) fSlackMin = std::min(fSlackMin, std::max(0, At(*max, n) - At(*act, n)));
      if (fSlackMin == 0) break;
    }
  }
}

void TFeasibilityPass::ChooseFreely(int ALotMaxNo, int ALotActNo, int /*ACountTotNo*/, int theNo) {
  FindSlackMin();
  // A resource looser than the tightest one, outside a tight position, offers no choice; it only prunes
  // the choices already listed.
  const bool tight = TightChoice(ALotMaxNo, ALotActNo);
  // The pruning reads the two-dimensional arrays where they are.
  if (!tight) return PruneFreeChoices(theNo);

  // The two-dimensional arrays are read where they are; the minimum counts are taken over before a write.
  TChoice::TKept kept;
  TChoice& c = *kept;
  TakeGivenArrays(ChoiceArrays());
  c.mtrx = GivenRowsFrom(Mtrx);
  c.countSingle = GivenRowsFrom(CountSingle);
  c.countDouble = GivenRowsFrom(CountDouble);
  c.countHalfDouble = GivenRowsFrom(CountHalfDouble);
  c.countMult = GivenRowsFrom(CountMult);
  c.periodCountMin = GivenRowsFrom(PeriodCountMin);
  c.periodCountMax = GivenRowsFrom(PeriodCountMax);
  if (TheCells.MoreThan1DegFreeCount > 0) {
    const AllocRecord& first = At(TheCells.MoreThan1DegFreeAllocate, 1);
    c.PriorityNo = first.AllocNumber;
    c.OldType = first.AllocType;
    c.OldGrpNo = first.AllocGroup;
  }
  // The first record's number packs three values in decimal: 20304 stands for value 4, count 3 and
  // sequence 2. With no choice in hand all three come out of the number the choice state started
  // with.
  c.OldValNo = c.PriorityNo % 100;
  c.OldCountNo = c.PriorityNo / 100 % 100;
  c.OldSequenceNo = c.PriorityNo / 10000;

  const int blocks = FindBlcksForRCRmOrTchr(TheType, theNo);
  const bool inSet = !setBlcks.Empty();
  // Where a set of blocks is in force, only the columns and days that set can take count, as
  // ReCountItUp left them; otherwise those of all blocks do.
  auto colCount = [&](int p) { return inSet ? At(SetBlckCol, p) : At(CountCol, p); };
  auto dayCount = [&](int d) { return inSet ? At(SetBlckDay, d) : At(CountColDay, d); };
  auto blockCounts = [&](int b) { return !inSet || setBlcks.Contains(b); };
  auto NumberOfValCols = [&](int d, int v) {
    int n = 0;
    for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p)
      if (colCount(p) == v) ++n;
    return n;
  };

  auto CanMakeSelection = [&](AllocateType TheType1, AllocateType TheType2, int sequenceNo, int DyNo, int BlckNo) {
    return this->CanMakeSelection(c, TheType1, TheType2, sequenceNo, DyNo, BlckNo);
  };
  auto makeSelection = [&](AllocateType TheType1, AllocateType TheType2, int sequenceNo, int theCountNo, int GrpNo1,
                           int AGrpNo2, int PrdNo1, int PrdNo2) {
    return this->makeSelection(c, TheType1, TheType2, sequenceNo, theCountNo, GrpNo1, AGrpNo2, PrdNo1, PrdNo2);
  };
  auto raiseMin = [&](int b, int d) {
    // The minimum counts may still lie in the memo entry, which must not be written to. The rows
    // needed are taken over first, and the reader is pointed at the new state before the count is
    // raised from 0 to 1.
    if (c.periodCountMin.kept) {
      TakeGivenRows(GivenBit(PeriodCountMin), Blocks());
      c.periodCountMin = GivenRowsFrom(PeriodCountMin);
    }
    int& mn = At(PeriodCountMin, b, d);
    if (mn == 0 && mn < c.periodCountMax(PeriodCountMax, b, d)) mn = 1;
  };
  auto contains = [](const std::vector<int>& set, int b) { return std::find(set.begin(), set.end(), b) != set.end(); };

  c.LotMaxNo = ALotMaxNo;
  c.LotActNo = ALotActNo;
  // Phase 1: a block with at least two doubles or periods left and one place to spare.
  bool result = TryHorizontalSpread(c, 1, 1, 0);

  // Phase 2: a pair of blocks that alone can take the columns of count 2 of a day.
  c.phaseValNo = 2;
  c.SetOfTwo.resize(std::size_t(P + 2));
  for (std::vector<int>& blocks : c.SetOfTwo) blocks.clear();
  c.SetOfTwoNumber.assign(std::size_t(P + 2), 0);
  c.SetOfTwoCount.assign(std::size_t(D + 2), 0);
  // Finds the columns that exactly two blocks can take and gives each different pair a number. A
  // pair met again gets its old number: if periods 3 and 5 belong to blocks 1 and 4, and period 6
  // to 1 and 2, the numbers are 1, 1 and 2.
  for (int d = 1; d <= D; ++d) {
    if (dayCount(d) < 1 || NumberOfValCols(d, 2) <= 0) continue;
    for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p) {
      if (colCount(p) != 2) continue;
      std::vector<int>& set = c.SetOfTwoScratch;
      set.clear();
      for (int b = 1; b <= blocks; ++b)
        if (blockCounts(b) && c.mtrx(Mtrx, b, p) == 1) set.push_back(b);
      int found = 0;
      for (int q = p - 1; q >= 1 && c.StNo > 0 && found == 0; --q)
        if (!c.SetOfTwo[std::size_t(q)].empty() && c.SetOfTwo[std::size_t(q)] == set) found = At(c.SetOfTwoNumber, q);
      if (found > 0) {
        At(c.SetOfTwoNumber, p) = found;
      } else {
        At(c.SetOfTwoNumber, p) = ++c.StNo;
        // Counts only pairs that are new to the timetable in this day, so a pair already met on an
        // earlier day does not add to it.
        ++At(c.SetOfTwoCount, d);
      }
      c.SetOfTwo[std::size_t(p)] = set;
    }
  }
  if (c.StNo > 0) {
    c.SetOfTwoTotal.ZeroShape(std::size_t(D) + 2, std::size_t(c.StNo) + 2);
    for (int d = 1; d <= D; ++d)
      for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p)
        if (const int n = At(c.SetOfTwoNumber, p); n > 0) {
          ++At(c.SetOfTwoTotal, d, n);
          ++At(c.SetOfTwoTotal, d, 0);
          ++At(c.SetOfTwoTotal, 0, n);
        }
    int DyNo2 = 0, CountNo2 = 0;
    auto update = [&](int d, int n) {
      // Kept before the tests below, so that a day is remembered as the best so far even if no
      // choice comes of it.
      DyNo2 = d;
      CountNo2 = n;
      if (At(c.SetOfTwoCount, d) != 1) return false;
      int p = 0;
      for (int q = FirstOfDay(d); q <= LastOfDay(d) && p == 0; ++q)
        if (c.SetOfTwo[std::size_t(q)].size() >= 2) p = q;
      if (p == 0) return false;
      int BlckNo = c.SetOfTwo[std::size_t(p)].front(), BlckNo2 = c.SetOfTwo[std::size_t(p)].back();
      int g1 = GroupOf(BlckNo), g2 = GroupOf(BlckNo2);
      auto swap = [&] {
        std::swap(BlckNo, BlckNo2);
        std::swap(g1, g2);
      };
      const int v = At(c.SetOfTwoTotal, d, n);
      auto hasDoubles = [&](int g) { return At(TheCells.DoublesRemForGrp, g) > 0 && At(TheCells.PeriodsRemForGrp, g) > 1; };
      // Looks for two neighbouring periods that form a double and are open to both blocks, as a
      // longer run of shared columns is settled by placing a double first.
      auto getLongSequence = [&] {
        int at = 0;
        for (int q = p; q <= LastOfDay(d) && at == 0; ++q)
          if (q > FirstOfDay(d) && At(TheSchool.DoublePeriod, q) && contains(c.SetOfTwo[std::size_t(q)], BlckNo) &&
              contains(c.SetOfTwo[std::size_t(q)], BlckNo2) && contains(c.SetOfTwo[std::size_t(q - 1)], BlckNo) &&
              contains(c.SetOfTwo[std::size_t(q - 1)], BlckNo2))
            at = q;
        if (at == 0) return false;
        raiseMin(BlckNo, d);
        if (CanMakeSelection(DoubleA, DoubleA, v, d, BlckNo))
          return makeSelection(DoubleA, DoubleA, v, 0, g1, g2, at, at);
        return false;
      };
      if (v == 2 || (FindNoDaysRequiredToScheduleGroup(g1) <= D && FindNoDaysRequiredToScheduleGroup(g2) <= D)) {
        if (At(TheSchool.NoClassesInGrpWithTchrOrRoom, g1) < At(TheSchool.NoClassesInGrpWithTchrOrRoom, g2)) swap();
        if (v == 2 && c.countDouble(CountDouble, BlckNo, d) == 0 && c.countDouble(CountDouble, BlckNo2, d) == 0) {
          if (At(TheCells.DoublesRemForGrp, g1) == 0 && hasDoubles(g2)) swap();
          // The block's least count for the day is raised before the choice is tested, and stays
          // raised if the test refuses.
          raiseMin(BlckNo, d);
          if (CanMakeSelection(autoA, autoA, 2, d, BlckNo)) return makeSelection(autoA, autoA, 2, 0, g1, g2, p, p);
          return false;
        }
        if (v == 3 && (hasDoubles(g1) || hasDoubles(g2))) return getLongSequence();
        if (v == 4 && hasDoubles(g1) && hasDoubles(g2)) return getLongSequence();
        return false;
      }
      if (At(TheCells.PeriodsRemForGrp, g1) > At(TheCells.PeriodsRemForGrp, g2)) swap();
      int i = 0;
      for (int b : {BlckNo, BlckNo2}) {
        const int g = GroupOf(b);
        if (FindNoDaysRequiredToScheduleGroup(g) > D)
          i += c.countMult(CountMult, b, d);
        else if (c.countDouble(CountDouble, b, d) > 0)
          i += 2;
        else if (c.countSingle(CountSingle, b, d) > 0)
          i += 1;
      }
      // The two blocks' allowances for the day must add up to exactly the columns they share. A
      // double and a single fill 3 columns; if the sum were 4, one block could give way and
      // nothing would be settled.
      if (v != i) return false;
      raiseMin(BlckNo, d);
      if (CanMakeSelection(autoA, autoA, v, d, BlckNo)) return makeSelection(autoA, autoA, v, 0, g1, g2, p, p);
      return false;
    };
    for (int d = 1; d <= D; ++d)
      for (int n = 1; n <= c.StNo; ++n)
        if (At(c.SetOfTwoTotal, d, n) > 0 &&
            ((DyNo2 == 0 && CountNo2 == 0) || At(c.SetOfTwoTotal, d, n) >= At(c.SetOfTwoTotal, DyNo2, CountNo2)))
          result = update(d, n) || result;
  }

  // A double that must share a period already taken, with an open period on each side.
  if (!result && (c.OldValNo == 0 || c.OldValNo > 2))
    for (int b = 1; b <= blocks && !result; ++b) {
      const int g = GroupOf(b);
      // The group has fewer periods left than its doubles need, so one double must use a period
      // that is already taken: with 2 doubles and 3 periods left, one of them has its other half
      // in place.
      if (!(At(TheCells.DoublesRemForGrp, g) > 0 && At(TheCells.PeriodsRemForGrp, g) > 0 &&
            At(TheCells.PeriodsRemForGrp, g) < 2 * At(TheCells.DoublesRemForGrp, g)))
        continue;
      for (int d = 1; d <= D && !result; ++d)
        for (int m = FirstOfDay(d) + 1; m < LastOfDay(d) && !result; ++m)
          if (At(TheSchool.DoublePeriod, m) && At(TheSchool.DoublePeriod, m + 1) && c.mtrx(Mtrx, b, m - 1) == 1 && c.mtrx(Mtrx, b, m + 1) == 1 &&
              (c.mtrx(Mtrx, b, m) > 1 || Placed(g, m))) {
            // Of the two sides, the one that fewer blocks can take is chosen; with equal counts it
            // is the earlier one.
            const int at = At(CountCol, m + 1) < At(CountCol, m - 1) ? m + 1 : m - 1;
            result = makeSelection(autoA, autoA, 2, 0, g, 0, at, 0);
          }
    }

  // Phases 3 and on: horizontal spreads and column choices with ever more places to spare, up to the
  // phase of the choice in hand, or while some candidate could still have that many.
  if (result || !(c.OldValNo == 0 || c.OldValNo > 2)) return;
  c.phaseValNo = 3;
  if (TryHorizontalSpread(c, 0, 1, 1) || !(c.OldValNo == 0 || c.OldValNo > 3)) return;
  int largestColumn = 0;
  for (int p = 1; p <= P; ++p) largestColumn = std::max(largestColumn, ChoiceColumnCount(p));
  // The most places to spare that any column or spread could have. It ends the loop below when no
  // choice is in hand.
  const int bound = std::max(largestColumn + ALotMaxNo - ALotActNo, LargestChoiceSpare(c));
  for (;;) {
    ++c.phaseValNo;
    // Even phases try columns, odd ones spreads: phases 4 and 5 look for 2, phases 6 and 7 for 3,
    // and so on, so choices with less freedom are found first.
    const int degrees = c.phaseValNo / 2;
    if (c.OldValNo == 0 && degrees > bound) return;
    if (c.phaseValNo % 2 == 1 ? TryHorizontalSpread(c, 0, degrees, 0) : TryVertical(c, degrees)) return;
    if (c.OldValNo != 0 && c.OldValNo < c.phaseValNo) return;
  }
}

// ---------------------------------------------------------------------------------------------------

bool getAllocation(AllocateType TheType, int theNo, int PrdNo, int GrpNo) {
  // The ineligible records of the first-generation rules share LastAllocate from entry 1 on. A
  // real allocation takes over those entries, so their count goes back to 0.
  if (TheCells.LastIneligCount > 0) TheCells.LastIneligCount = 0;
  const AllocRecord record{TheType, theNo, GrpNo, PrdNo};
  ++gChoiceRecords;
  // The caller must have set the count first, as the record goes to the entry the count names:
  // free choices into their own list, everything else into LastAllocate.
  if (TheType == autoA || TheType == DoubleA) PutRecord(TheCells.MoreThan1DegFreeAllocate, TheCells.MoreThan1DegFreeCount, record);
  else PutRecord(TheCells.LastAllocate, TheCells.LastCount, record);
  return true;
}

DegreesOfFeasibility AllocationFeasibility(std::uint8_t IneligibleTestOnly, int HalfWay) {
  return RememberedFeasibility(IneligibleTestOnly, HalfWay, [](std::uint8_t AMode, int AHalfWay) {
    // Declared before the pass, so it is destroyed after it and holds for as long as the pass
    // runs. The pass lives for this one call, and its destructor hands the working arrays on to
    // the next.
    const TEngineCellsForLimitTests engineCells;
    TFeasibilityPass pass(AMode, AHalfWay);
    return pass.Run();
  });
}
