/*
 * Flattens the school model's lists into integer tables indexed by order number, so that later
 * steps can work on plain arrays. Groups take rows from 1 and meetings the rows after the last
 * group, and TheSchool mostly holds what is required while TheCells holds what is still to be
 * placed. GetGroupValues and GetPeriodValues fill the tables that the day-spread questions and
 * GetScaledPeriods read back, so they have to run first. The RUR table is the exception: the limit
 * check fills it itself when it finds it empty.
 */
#include "timetable/analysis/group_tables.h"

#include <algorithm>
#include <map>
#include <utility>

#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/teacher_td.h"

int AllocationRows() { return NoGroupsTD() + NoMeetingsTD(); }

// Rows count from 1 but list items from 0, hence the subtractions: with 40 groups, row 40 is group
// item 39 and row 43 is meeting item 2. The row must lie in 1 to AllocationRows().
QString AllocationRowName(int row) {
  const int G = NoGroupsTD();
  if (row > G) return "Meeting " + MeetingTDList->Item(row - G - 1)->GetCode();
  return GroupTDList->Item(row - 1)->RollClassCodeAndBlock();
}

// Null when the class has no teacher, when the teacher's order number is not above 0, or when the
// teacher is shared. A non-null result can therefore index the teacher tables directly.
TTeacherTD* OwnTeacher(const TClassTD* c) {
  TTeacherTD* t = c->GetTeacher();
  return t && t->GetOrderNo() > 0 && !c->TeacherShare() ? t : nullptr;
}
// The same rule for rooms: a shared room is not the class's own and never reaches the room table.
TRoomTD* OwnRoom(const TClassTD* c) {
  TRoomTD* r = c->GetRoom();
  return r && r->GetOrderNo() > 0 && !c->RoomShare() ? r : nullptr;
}

namespace {

int Count(const TBaseNameList* list) { return list ? list->Count() : 0; }

// Entry 0 of a row holds its count and the values follow from entry 1: a row {2, 7, 9} given 4
// becomes {3, 7, 9, 4}. The row is not lengthened here, so it must have been sized for all its
// entries beforehand.
void Append(Array2DInteger& table, int row, int value) {
  Array1DInteger& r = table.at(std::size_t(row));
  const int n = ++r.at(0);
  r.at(std::size_t(n)) = value;
}

}  // namespace

// Counts first, then sizes the tables, then fills them. The counting loops test the same
// conditions as the filling loops further down; if one changes, the other must too, or Append can
// run past the end of a row.
void GetGroupValues() {
  const int G = NoGroupsTD(), M = NoMeetingsTD(), CG = Count(ClassGroupTDList);
  const int RC = Count(RollClassTDList), R = Count(RoomTDList), T = Count(TeacherTDList);
  // Covers the larger of the two group counts, though meetings always start right after group G:
  // with 50 class groups, 40 groups and 5 meetings the bound is 55 and the meetings use 41 to 45.
  const int groupDim = std::max(CG, G) + M;

  // The block dimension follows the data: the most blocks of a roll class, own-room entries of a room
  // and band sets of all bands, never less than the designed 85.
  int blocks = 0;
  if (RollClassTDList)
    for (TRollClassTD* rc : RollClassTDList->Records()) blocks = std::max(blocks, rc->GetBlocks());
  // A group is entered once for each class with an own teacher or room, so a teacher with two
  // classes in one group is listed twice. That is why a teacher's entries can outnumber the groups
  // and meetings and have to be counted.
  Array1DInteger roomEntries(std::size_t(R + 2), 0), teacherEntries(std::size_t(T + 2), 0);
  if (GroupTDList)
    for (TGroupTD* group : GroupTDList->Records())
      for (TClassTD* c : group->GetListClasses()) {
        if (TRoomTD* room = OwnRoom(c)) ++roomEntries.at(std::size_t(room->GetOrderNo()));
        if (TTeacherTD* teacher = OwnTeacher(c)) ++teacherEntries.at(std::size_t(teacher->GetOrderNo()));
      }
  if (MeetingTDList)
    for (TMeetingTD* meeting : MeetingTDList->Records())
      for (TTeacherTD* teacher : meeting->_ListTeachers)
        if (teacher && teacher->GetOrderNo() >= 1) ++teacherEntries.at(std::size_t(teacher->GetOrderNo()));
  int bandSets = 0;
  if (BandTDList)
    for (TBandTD* band : BandTDList->Records()) bandSets += band->_ListBandSets.Count();
  TheSchool.BlockDimension = BlockBound(std::max({blocks, Array1DIntegerHighestValue(roomEntries), bandSets}));

  for (Array1DInteger* t : {&TheSchool.PeriodsForGrp, &TheSchool.DoublesForGrp, &TheCells.PeriodsRemForGrp, &TheCells.DoublesRemForGrp,
                            &TheSchool.NoClassesInGrpWithTchrOrRoom, &TheSchool.TriplesForGrp, &TheSchool.QuadsForGrp, &TheCells.TriplesRemForGrp,
                            &TheCells.QuadsRemForGrp})
    t->clear();

  for (Array1DInteger* t : {&TheSchool.PeriodsForGrp, &TheSchool.DoublesForGrp, &TheSchool.NoClassesInGrpWithTchrOrRoom, &TheCells.PeriodsRemForGrp,
                            &TheCells.DoublesRemForGrp, &TheSchool.TriplesForGrp, &TheSchool.QuadsForGrp, &TheCells.TriplesRemForGrp, &TheCells.QuadsRemForGrp})
    *t = Array1DIntegerSetLength({}, groupDim);
  // Zeroed where they lie: set up again for the same school the tables make no new rows.
  Array2DIntegerZero(TheSchool.GroupNoFromTchr, T, std::max({G + M, TheSchool.BlockDimension, Array1DIntegerHighestValue(teacherEntries)}));
  Array2DIntegerZero(TheSchool.GroupNoFromRm, R, TheSchool.BlockDimension);
  Array2DIntegerZero(GroupNoFromRC, RC, TheSchool.BlockDimension);
  Array2DIntegerZero(TheSchool.RCBandBlockNo, RC, TheSchool.BlockDimension);

  if (RollClassTDList) {
    // Each roll class's class group of a block, the first in the list as the look-up finds it.
    std::map<std::pair<const TRollClassTD*, int>, const TClassGroupTD*> classGroupOfBlock;
    // try_emplace leaves an existing key alone, so of two class groups with the same roll class
    // and block the earlier one in the list stays.
    if (const TClassGroupTDList* classGroups = ClassGroupList())
      for (const TClassGroupTD* cg : classGroups->Records())
        classGroupOfBlock.try_emplace({cg->fRollClass, cg->fBlockNo}, cg);
    for (TRollClassTD* rc : RollClassTDList->Records()) {
      const std::size_t r = std::size_t(rc->GetOrderNo());
      const int n = rc->GetBlocks();
      // Entry 0 is the number of blocks, and entry b the group number of block b.
      GroupNoFromRC.at(r).at(0) = n;
      for (int b = 1; b <= n; ++b) {
        const auto found = classGroupOfBlock.find({rc, b});
        const TClassGroupTD* cg = found == classGroupOfBlock.end() ? nullptr : found->second;
        GroupNoFromRC.at(r).at(std::size_t(b)) = TBaseName::OrderNoOf(GroupObjFromClassGroup(cg));
      }
    }
  }

  if (GroupTDList)
    for (TGroupTD* group : GroupTDList->Records()) {
      const int g = group->GetOrderNo();
      const std::size_t gi = std::size_t(g);
      const TClassGroupTD* cg = group->ClassGroup();
      TheSchool.PeriodsForGrp.at(gi) = cg ? cg->GetPeriods() : 0;
      TheSchool.DoublesForGrp.at(gi) = cg ? cg->GetDoubles() : 0;
      TheSchool.TriplesForGrp.at(gi) = cg ? cg->GetTriples() : 0;
      TheSchool.QuadsForGrp.at(gi) = cg ? cg->GetQuadruples() : 0;
      // Not held at zero: a group with more periods allocated than its class group asks for gets a
      // negative remainder.
      TheCells.PeriodsRemForGrp.at(gi) = TheSchool.PeriodsForGrp.at(gi) - group->_ListPeriodsAllocated.Count();
      TheCells.DoublesRemForGrp.at(gi) = group->GetDoublesRemaining();
      // The group is asked for its remaining triples, and below for its quadruples, only if it
      // requires some; otherwise the remainder is 0.
      TheCells.TriplesRemForGrp.at(gi) = TheSchool.TriplesForGrp.at(gi) > 0 ? group->GetTriplesRemaining() : 0;
      TheCells.QuadsRemForGrp.at(gi) = TheSchool.QuadsForGrp.at(gi) > 0 ? group->GetQuadruplesRemaining() : 0;
      TheSchool.NoClassesInGrpWithTchrOrRoom.at(gi) = 0;
      for (TClassTD* c : group->GetListClasses()) {
        TRoomTD* room = OwnRoom(c);
        TTeacherTD* teacher = OwnTeacher(c);
        if (room) Append(TheSchool.GroupNoFromRm, room->GetOrderNo(), g);
        if (teacher) Append(TheSchool.GroupNoFromTchr, teacher->GetOrderNo(), g);
        // A class with both an own teacher and an own room still counts once.
        if (room || teacher) ++TheSchool.NoClassesInGrpWithTchrOrRoom.at(gi);
      }
    }

  if (MeetingTDList)
    for (TMeetingTD* meeting : MeetingTDList->Records()) {
      // A meeting is treated as a group of one single period, which remains to be placed until the
      // meeting has a period. Its teachers go into the same teacher rows as the groups, so one row
      // shows everything that competes for a teacher.
      const int g = G + meeting->GetOrderNo();
      const std::size_t gi = std::size_t(g);
      TheSchool.PeriodsForGrp.at(gi) = 1;
      TheSchool.DoublesForGrp.at(gi) = 0;
      TheCells.DoublesRemForGrp.at(gi) = 0;
      TheSchool.NoClassesInGrpWithTchrOrRoom.at(gi) = meeting->_ListTeachers.Count();
      TheCells.PeriodsRemForGrp.at(gi) = meeting->GetPeriod() ? 0 : 1;
      for (TTeacherTD* teacher : meeting->_ListTeachers)
        if (teacher && teacher->GetOrderNo() >= 1) Append(TheSchool.GroupNoFromTchr, teacher->GetOrderNo(), g);
    }

  // Band sets are numbered through all bands, not per band: after a first band with 2 sets, the
  // first set of the second band is 3. The block dimension allowed for this total.
  int s = 0;
  if (BandTDList)
    for (TBandTD* band : BandTDList->Records())
      for (TBandSetTD* set : band->_ListBandSets) {
        ++s;
        for (TClassGroupTD* cg : set->_ListClassGroups)
          if (cg && cg->GetRollClass())
            TheSchool.RCBandBlockNo.at(std::size_t(cg->GetRollClass()->GetOrderNo())).at(std::size_t(s)) = cg->fBlockNo;
      }
}

void GetPeriodValues() {
  const int P = NoPeriodsTD(), D = NoDaysTD();
  for (Array1DInteger* t : {&ThePeriodIndex, &TheSchool.PeriodLoad, &TheSchool.PeriodDay, &TheSchool.ReversePeriodIndex})
    *t = Array1DIntegerSetLength({}, P);
  for (Array1DBoolean* t : {&TheSchool.DoublePeriod, &TheSchool.TriplePeriod, &TheSchool.QuadPeriod, &TheSchool.PeriodSiteMove})
    *t = Array1DBooleanSetLength({}, P);
  // One index outside 0 to P discards the whole ordering, not just that period's entry, because
  // the two index tables are meant to be read as a pair.
  bool unusable = false;
  if (PeriodTDList)
    for (TPeriodTD* period : PeriodTDList->Records()) {
      const std::size_t k = std::size_t(period->GetOrderNo());
      const int index = period->GetPeriodIndex();
      ThePeriodIndex.at(k) = index;
      TheSchool.DoublePeriod.at(k) = period->GetDoubles();
      TheSchool.TriplePeriod.at(k) = period->GetTriples();
      TheSchool.QuadPeriod.at(k) = period->GetQuadruples();
      TheSchool.PeriodLoad.at(k) = period->GetLoad();
      TheSchool.PeriodDay.at(k) = TBaseName::OrderNoOf(period->GetDay());
      TheSchool.PeriodSiteMove.at(k) = period->GetSiteMove();
      if (index > P || index < 0)
        unusable = true;
      else
        TheSchool.ReversePeriodIndex.at(std::size_t(index)) = int(k);
    }
  // Falls back to each period standing at its own number, in both directions.
  if (unusable)
    for (int k = 1; k <= P; ++k) ThePeriodIndex.at(std::size_t(k)) = TheSchool.ReversePeriodIndex.at(std::size_t(k)) = k;

  TheSchool.PeriodsOnDay = Array1DIntegerSetLength({}, D);
  // The entries are running totals, not the periods of a single day: days of 6, 6 and 5 periods
  // give 6, 12 and 17. The sum follows the order of the day list.
  int total = 0;
  if (DayTDList)
    for (TDayTD* day : DayTDList->Records()) {
      total += day->GetPeriods();
      TheSchool.PeriodsOnDay.at(std::size_t(day->GetOrderNo())) = total;
    }
  TheSchool.PeriodLoadMostUsedNo = MiscTD ? MiscTD->GetPeriodLoadMostUsed() : 0;
}

// RURGroups[u][g] becomes the number of classes of group g that count against entry u, and the
// limit of u is the number of its rooms. RURPeriods is only sized here.
void GetGroupRURValues() {
  const int U = Count(RURTDList), G = NoGroupsTD(), P = NoPeriodsTD();
  TheSchool.RURGroups = Array2DIntegerSetLength({}, U, G);
  TheCells.RURPeriods = Array2DIntegerSetLength({}, U, P);
  TheSchool.RURRoomLimit = Array1DIntegerSetLength({}, U);
  if (!RURTDList) return;
  for (TRURTD* rur : RURTDList->Records()) {
    const std::size_t u = std::size_t(rur->GetOrderNo());
    TheSchool.RURRoomLimit.at(u) = rur->_ListRooms.Count();
    if (!GroupTDList) continue;
    for (TGroupTD* group : GroupTDList->Records())
      for (TClassTD* c : group->GetListClasses()) {
        // Classes sharing a room or a teacher use up none of the limit.
        if (c->RoomShare() || c->TeacherShare()) continue;
        // An entry selects its classes either by teacher or by class name, never by both.
        const bool counts = rur->TeacherType() ? rur->_ListTeachers.Contains(c->GetTeacher())
                                               : rur->_ListClassNames.Contains(c->GetClassName());
        if (counts) ++TheSchool.RURGroups.at(u).at(std::size_t(group->GetOrderNo()));
      }
  }
}

// True means that some limit is exceeded, not that the groups fit: with a limit of 2 and three
// groups counting 1 each, the sum 3 gives true. Pass 0 for an unused place. The rows reach only to
// the last group, so meeting numbers must not be passed.
bool UpToThreeGroupsPassingRURLimit(int GrpNo1, int GrpNo2, int GrpNo3) {
  // Filled only when empty, so a later change in the model is not seen until GetGroupRURValues
  // runs again.
  if (TheSchool.RURGroups.empty()) GetGroupRURValues();
  const int U = Count(RURTDList);
  for (int u = 1; u <= U; ++u) {
    const Array1DInteger& row = TheSchool.RURGroups.at(std::size_t(u));
    int sum = 0;
    if (GrpNo1 >= 1) sum += row.at(std::size_t(GrpNo1));
    if (GrpNo2 > 0) sum += row.at(std::size_t(GrpNo2));
    if (GrpNo3 > 0) sum += row.at(std::size_t(GrpNo3));
    if (TheSchool.RURRoomLimit.at(std::size_t(u)) < sum) return true;
  }
  return false;
}

// With blocking the scale follows the period index tables, which GetPeriodValues must have set for
// the same periods; without it both directions map each period to itself.
void GetScaledPeriods(bool blocking) {
  const int P = NoPeriodsTD();
  ScalePeriod = Array1DIntegerSetLength({}, P);
  ReverseScalePeriod = Array1DIntegerSetLength({}, P);
  for (int k = 1; k <= P; ++k) {
    const std::size_t i = std::size_t(k);
    ScalePeriod.at(i) = blocking ? ThePeriodIndex.at(i) : k;
    ReverseScalePeriod.at(i) = blocking ? TheSchool.ReversePeriodIndex.at(i) : k;
  }
}

void SetNoPrdsForRCRmOrTchrInArrays() {
  TheSchool.RCPeriods = Array1DIntegerSetLength({}, Count(RollClassTDList));
  TheSchool.RmPeriods = Array1DIntegerSetLength({}, Count(RoomTDList));
  TheSchool.TchrPeriods = Array1DIntegerSetLength({}, Count(TeacherTDList));
  if (RollClassTDList)
    for (TRollClassTD* rc : RollClassTDList->Records()) TheSchool.RCPeriods.at(std::size_t(rc->GetOrderNo())) = rc->GetPeriods();
  if (RoomTDList)
    for (TRoomTD* room : RoomTDList->Records()) TheSchool.RmPeriods.at(std::size_t(room->GetOrderNo())) = room->GetPeriods();
  if (TeacherTDList)
    for (TTeacherTD* t : TeacherTDList->Records()) TheSchool.TchrPeriods.at(std::size_t(t->GetOrderNo())) = t->GetNoPeriods();
}

void MaximumSinglePeriodsPerDayForGroups() {
  const int G = NoGroupsTD(), M = NoMeetingsTD(), D = NoDaysTD();
  TheSchool.MaxSinglePrdsPerDayForGrp = Array1DIntegerSetLength({}, G + M);
  if (GroupTDList)
    for (TGroupTD* group : GroupTDList->Records()) {
      const TClassGroupTD* cg = group->ClassGroup();
      const int p = cg ? cg->GetPeriods() : 0;
      const SchoolFacts::TGroupDays days = cg ? SchoolFacts::GroupDays(p, cg->GetDoubles(), cg->GetTriples(), cg->GetQuadruples())
                                              : SchoolFacts::TGroupDays{};
      int value = SchoolFacts::SinglesPerFreeDay(days, D);
      // Once more than one single a day is needed, the value becomes all periods divided by the
      // days, rounded up: 12 periods over 5 days give 11 / 5 + 1 = 3. Testing D avoids a division
      // by zero.
      if (value > 1 && D > 0) value = (p - 1) / D + 1;
      TheSchool.MaxSinglePrdsPerDayForGrp.at(std::size_t(group->GetOrderNo())) = value;
    }
  for (int m = 1; m <= M; ++m) TheSchool.MaxSinglePrdsPerDayForGrp.at(std::size_t(G + m)) = 1;
}

// Reads the tables, not the model, so it answers for meeting numbers as well, but only after
// GetGroupValues.
int FindNoDaysRequiredToScheduleGroup(int grpNo) {
  const std::size_t g = std::size_t(grpNo);
  // Each single period on a day of its own.
  return SchoolFacts::DaysNeeded(
      SchoolFacts::GroupDays(TheSchool.PeriodsForGrp.at(g), TheSchool.DoublesForGrp.at(g), TheSchool.TriplesForGrp.at(g), TheSchool.QuadsForGrp.at(g)), 1);
}

// The order of the tests matters: the school-wide setting wins even for meetings, which otherwise
// get false, and number 0 is answered before any table is read.
bool DoesOptimumSpreadApply(int GrpNo) {
  if (MiscTD && MiscTD->fMaxDaySpread) return true;
  if (GrpNo > NoGroupsTD()) return false;
  if (GrpNo == 0) return true;
  const int D = NoDaysTD();
  // No more periods than days always fit one a day, so the day count is not needed.
  if (TheSchool.PeriodsForGrp.at(std::size_t(GrpNo)) <= D) return true;
  return FindNoDaysRequiredToScheduleGroup(GrpNo) <= D;
}

bool FindIfSiteMoveRequired(TGroupTD* Grp, int PrdNo) {
  if (!Grp) return false;
  for (TClassTD* c : Grp->GetListClasses()) {
    TTeacherTD* t = OwnTeacher(c);
    if (!t) continue;
    // A copy, so that removing the class's own site below leaves the table as it is.
    TSetOfByte sites = TheSchool.TheSite.at(std::size_t(t->GetOrderNo())).at(std::size_t(PrdNo));
    const int site = c->GetSiteNo();
    // What stays in the set is a site other than the class's: {1, 3} with a class at 1 leaves 3
    // and requires a move, {1} leaves nothing. A site number outside 0 to 255 removes nothing, so
    // any site held then counts as a move.
    if (site >= 0 && site < 256) sites.reset(std::size_t(site));
    if (sites.any()) return true;
  }
  return false;
}
