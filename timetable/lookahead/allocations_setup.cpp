/*
 * Keeps the working tables in TheCells and TheSchool in step with the allocations held by the
 * groups and meetings. AllocationsSetup rebuilds the tables as a whole; the insert and delete
 * functions then change the model first and adjust the codes, remaining counts, room usage and
 * teacher sites for the one period touched. The ordinary functions take the remaining doubles from
 * the model, while the blocking ones keep that count themselves and also stamp the time of the
 * last blocking change.
 */
#include "timetable/lookahead/allocations_setup.h"

#include <QDateTime>

#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// Reads 0 outside the table, so callers can probe the neighbours p - 1 and p + 1 at either end
// without a check of their own.
std::uint8_t Code(int g, int p) {
  if (g < 0 || g >= int(TheCells.PossibleMA.size())) return 0;
  const Array1DByte& row = TheCells.PossibleMA[std::size_t(g)];
  return p >= 0 && p < int(row.size()) ? row[std::size_t(p)] : 0;
}

void SetCode(int g, int p, std::uint8_t ACode) {
  if (g < 0 || g >= int(TheCells.PossibleMA.size())) return;
  Array1DByte& row = TheCells.PossibleMA[std::size_t(g)];
  if (p >= 0 && p < int(row.size())) row[std::size_t(p)] = ACode;
}

// True when period p forms a double with the one before it, so a pair is tested on its later half.
bool IsDouble(int p) { return p >= 0 && p < int(TheSchool.DoublePeriod.size()) && TheSchool.DoublePeriod[std::size_t(p)]; }

int Entry(const Array1DInteger& ATable, int AIndex) {
  return AIndex >= 0 && AIndex < int(ATable.size()) ? ATable[std::size_t(AIndex)] : 0;
}

void Store(Array1DInteger& ATable, int AIndex, int AValue) {
  if (AIndex >= 0 && AIndex < int(ATable.size())) ATable[std::size_t(AIndex)] = AValue;
}

// The scaled period of a period, and back: the identity where the tables say nothing.
int Scale(int p) { return Entry(ScalePeriod, p) > 0 ? Entry(ScalePeriod, p) : p; }
// The doubles table is indexed by scaled period and PossibleMA by column, so in the blocking code
// a neighbour is found by scaling, stepping by one and unscaling.
int Unscale(int p) { return Entry(ReverseScalePeriod, p) > 0 ? Entry(ReverseScalePeriod, p) : p; }

int NoRURs() { return RURTDList ? RURTDList->Count() : 0; }

// ASign is 1 to add the group's usage and -1 to take it away; an insertion needs one matching
// removal at the same period for the row to return to its earlier value.
void AddRUR(int g, int p, int ASign) {
  const int rurs = NoRURs();
  for (int r = 1; r <= rurs && r < int(TheSchool.RURGroups.size()) && r < int(TheCells.RURPeriods.size()); ++r) {
    const int used = Entry(TheSchool.RURGroups[std::size_t(r)], g);
    if (used <= 0) continue;
    Array1DInteger& row = TheCells.RURPeriods[std::size_t(r)];
    if (p >= 0 && p < int(row.size())) row[std::size_t(p)] += ASign * used;
  }
}

// The pointer leads into TheSite itself and holds only until AllocationsSetup replaces that table;
// null means the teacher or period lies outside it.
TSetOfByte* SiteSet(int t, int p) {
  if (t < 0 || t >= int(TheSchool.TheSite.size())) return nullptr;
  Array1DSetOfByte& row = TheSchool.TheSite[std::size_t(t)];
  return p >= 0 && p < int(row.size()) ? &row[std::size_t(p)] : nullptr;
}

bool ValidSite(int ASite) { return ASite >= 0 && ASite < 256; }

bool MoreThanOneSite() { return TMiscTD::NoSitesOf(MiscTD) > 1; }

void StampBlocking() {
  if (MiscTD) MiscTD->SetLastBlocking(QDateTime::currentDateTime());
}

// The group's teachers' site sets at the column gain (or lose) their classes' sites.
void MarkSites(TGroupTD* Grp, int g, int p, bool AOn) {
  if (!Grp || !MoreThanOneSite()) return;
  // When sites are taken off, a teacher with another group at the column is skipped, as that group
  // may need the same site. Shared teachers are skipped either way.
  for (TClassTD* c : Grp->GetListClasses())
    if (const TTeacherTD* t = c->GetTeacher(); t && !c->TeacherShare() && (AOn || !TeacherInElsewhere(t->GetOrderNo(), g, p)))
      if (TSetOfByte* set = SiteSet(t->GetOrderNo(), p); set && ValidSite(c->GetSiteNo())) {
        if (AOn)
          set->set(std::size_t(c->GetSiteNo()));
        else
          set->reset(std::size_t(c->GetSiteNo()));
      }
}

}  // namespace

void AllocationsSetup(bool Blocking) {
  const int G = NoGroupsTD(), M = NoMeetingsTD(), P = NoPeriodsTD();
  const int T = TeacherTDList ? TeacherTDList->Count() : 0;
  Array2DByteZero(TheCells.PossibleMA, G + M, P);  // where it lies: set up again it makes no new rows
  TheSchool.TheSite = Array2DSetOfByteSetLength({}, T, P);
  TheCells.RURPeriods = Array2DIntegerInitialise(std::move(TheCells.RURPeriods));
  GetScaledPeriods(Blocking);
  if (GroupTDList)
    for (TGroupTD* group : GroupTDList->Records()) {
      const int g = group->GetOrderNo();
      if (g < 1 || g > G) continue;
      const TPeriodAllocatedTDList* list =
          Blocking ? group->_ListBlockPeriodsAllocated.get() : &group->_ListPeriodsAllocated;
      int entries = 0;
      if (list)
        for (const TPeriodAllocatedTD* a : *list) {
          // Entries are counted before the period check, so an allocation without a usable period
          // still lowers the number left to allocate.
          ++entries;
          const int p = TBaseName::OrderNoOf(a->fPeriod);
          if (p < 1 || p > P) continue;
          SetCode(g, p, 2);
          AddRUR(g, p, 1);
        }
      // The sites of the group's teachers, looked up once per group.
      std::vector<std::pair<int, int>> sites;
      for (TClassTD* c : group->GetListClasses())
        if (const TTeacherTD* t = c->GetTeacher(); t && !c->TeacherShare() && ValidSite(c->GetSiteNo()))
          sites.emplace_back(t->GetOrderNo(), c->GetSiteNo());
      // This must come before the doubles are paired: it looks for code 2 only and would miss
      // periods already turned to 3.
      if (!sites.empty())
        for (int p = 1; p <= P; ++p)
          if (Code(g, p) == 2)
            for (const auto& [t, site] : sites)
              if (TSetOfByte* set = SiteSet(t, p)) set->set(std::size_t(site));
      int n = Entry(TheSchool.DoublesForGrp, g);
      if (n > 0)
        for (int p = 1; p <= P && n > 0; ++p) {
          if (Code(g, p) != 2 || !IsDouble(Scale(p))) continue;
          const int q = Unscale(Scale(p) - 1);
          // The earlier half must still be 2, so no period serves in two doubles: in a run of
          // three with two doubles required, periods 1 and 2 become 3, period 3 stays 2 and one
          // double remains.
          if (Code(g, q) != 2) continue;
          --n;
          SetCode(g, p, 3);
          SetCode(g, q, 3);
        }
      Store(TheCells.DoublesRemForGrp, g, n);
      Store(TheCells.PeriodsRemForGrp, g, Entry(TheSchool.PeriodsForGrp, g) - entries);
    }
  if (MeetingTDList)
    for (TMeetingTD* meeting : MeetingTDList->Records()) {
      // In the blocking form a meeting is placed by its column period; one that has none gets no
      // code.
      const TPeriodTD* at = Blocking ? meeting->fColPeriod : meeting->GetPeriod();
      const int p = TBaseName::OrderNoOf(at);
      if (p >= 1 && p <= P) SetCode(G + meeting->GetOrderNo(), p, 2);
    }
}

void InsertAllocation(TGroupTD* Grp, TPeriodTD* Prd, bool manual) {
  if (!Grp || !Prd) return;
  // The model changes first because the remaining doubles, triples and quadruples are asked from
  // it below.
  Grp->AllocatePeriod(Prd, manual);
  const int g = Grp->GetOrderNo(), p = Prd->GetOrderNo(), P = NoPeriodsTD();
  Store(TheCells.PeriodsRemForGrp, g, Entry(TheCells.PeriodsRemForGrp, g) - 1);
  SetCode(g, p, 2);
  if (Entry(TheCells.DoublesRemForGrp, g) > 0) {
    // While triples or quadruples are outstanding no pair is marked; only their counts are
    // refreshed.
    if (Entry(TheCells.TriplesRemForGrp, g) > 0 || Entry(TheCells.QuadsRemForGrp, g) > 0) {
      if (Entry(TheSchool.TriplesForGrp, g) > 0) Store(TheCells.TriplesRemForGrp, g, Grp->GetTriplesRemaining());
      if (Entry(TheSchool.QuadsForGrp, g) > 0) Store(TheCells.QuadsRemForGrp, g, Grp->GetQuadruplesRemaining());
    } else if (p < P && IsDouble(p + 1) && Code(g, p + 1) == 2) {
      SetCode(g, p + 1, 3);
      SetCode(g, p, 3);
    } else if (IsDouble(p) && Code(g, p - 1) == 2) {
      SetCode(g, p - 1, 3);
      SetCode(g, p, 3);
    }
  }
  Store(TheCells.DoublesRemForGrp, g, Grp->GetDoublesRemaining());
  AddRUR(g, p, 1);
  if (MoreThanOneSite())
    for (TClassTD* c : Grp->GetListClasses())
      if (TTeacherTD* t = c->GetTeacher(); t && !c->TeacherShare()) {
        t->SetResetDictPeriodCodesWithEdits(true);
        if (TSetOfByte* set = SiteSet(t->GetOrderNo(), p); set && ValidSite(c->GetSiteNo()))
          set->set(std::size_t(c->GetSiteNo()));
      }
}

void DeleteAllocation(TGroupTD* Grp, TPeriodAllocatedTD* PrdA) {
  if (!Grp || !PrdA) return;
  // Read before the model drops the allocation, after which PrdA is no longer used.
  const int p = TBaseName::OrderNoOf(PrdA->fPeriod);
  Grp->DeletePeriodAllocation(PrdA);
  DeleteArrayAllocation(Grp->GetOrderNo(), p, Grp);
}

void DeleteMeetingAllocation(TMeetingTD* Mtng, TPeriodTD* Prd) {
  if (!Mtng) return;
  // The meeting's own period is gone after this, so the column to clear comes from Prd, which must
  // be the period it had.
  Mtng->SetPeriod(nullptr);
  SetCode(NoGroupsTD() + Mtng->GetOrderNo(), TBaseName::OrderNoOf(Prd), 0);
}

void InsertMeetingAllocation(TMeetingTD* Mtng, TPeriodTD* Prd) {
  if (!Mtng || !Prd) return;
  Mtng->SetPeriod(Prd);
  // Only the new column is written, so a meeting that moves must first be taken off its old
  // period.
  SetCode(NoGroupsTD() + Mtng->GetOrderNo(), Prd->GetOrderNo(), 2);
}

void DeleteArrayAllocation(int GrpNo, int PrdNo, TGroupTD* Grp) {
  const int g = GrpNo, p = PrdNo;
  Store(TheCells.PeriodsRemForGrp, g, Entry(TheCells.PeriodsRemForGrp, g) + 1);
  // The partner is freed while this period still reads 3, before it is set to 0. Just one
  // neighbour falls back to 2, the earlier one if both qualify.
  if (Code(g, p) == 3) {
    if (IsDouble(p) && Code(g, p - 1) == 3)
      SetCode(g, p - 1, 2);
    else if (IsDouble(p + 1) && Code(g, p + 1) == 3)
      SetCode(g, p + 1, 2);
  }
  if (Grp) Store(TheCells.DoublesRemForGrp, g, Grp->GetDoublesRemaining());
  SetCode(g, p, 0);
  AddRUR(g, p, -1);
  if (Grp && MoreThanOneSite())
    for (TClassTD* c : Grp->GetListClasses())
      if (const TTeacherTD* t = c->GetTeacher(); t && !c->TeacherShare() && !TeacherInElsewhere(t->GetOrderNo(), g, p))
        if (TSetOfByte* set = SiteSet(t->GetOrderNo(), p); set && ValidSite(c->GetSiteNo()))
          set->reset(std::size_t(c->GetSiteNo()));
}

bool TeacherInElsewhere(int TchrNo, int GrpNo, int PrdNo) {
  const int blocks = FindBlcksForRCRmOrTchr(teacherA, TchrNo);
  for (int b = 1; b <= blocks; ++b) {
    const int g = FindGrpfromRCRmOrTchr(teacherA, TchrNo, b);
    // The group itself is skipped, so the answer is the same before and after its own code is
    // cleared.
    if (g == GrpNo) continue;
    const std::uint8_t code = Code(g, PrdNo);
    if (code == 2 || code == 3) return true;
  }
  return false;
}

void InsertBlockAllocation(TGroupTD* Grp, TPeriodTD* Prd, bool Manual) {
  if (!Grp || !Prd) return;
  Grp->ListBlockPeriodsAllocatedAdd(Prd, Manual, QString());
  StampBlocking();
  const int g = Grp->GetOrderNo(), c = Prd->GetOrderNo(), p = Scale(c), P = NoPeriodsTD();
  Store(TheCells.PeriodsRemForGrp, g, Entry(TheCells.PeriodsRemForGrp, g) - 1);
  SetCode(g, c, 2);
  if (Entry(TheCells.DoublesRemForGrp, g) > 0) {
    // Unlike in InsertAllocation, a neighbour already marked 3 counts too, and the earlier
    // neighbour is tried first.
    const auto held = [&](int q) { return Code(g, q) == 2 || Code(g, q) == 3; };
    if (IsDouble(p) && p > 1 && held(Unscale(p - 1))) {
      SetCode(g, Unscale(p - 1), 3);
      SetCode(g, c, 3);
    } else if (p < P && IsDouble(p + 1) && held(Unscale(p + 1))) {
      SetCode(g, Unscale(p + 1), 3);
      SetCode(g, c, 3);
    }
    // The count is lowered here by arithmetic rather than asked from the model, by one at most per
    // insertion.
    if (Code(g, c) == 3) Store(TheCells.DoublesRemForGrp, g, Entry(TheCells.DoublesRemForGrp, g) - 1);
  }
  AddRUR(g, c, 1);
  MarkSites(Grp, g, c, true);
}

void DeleteBlockAllocation(TGroupTD* Grp, TPeriodAllocatedTD* PrdA) {
  if (!Grp || !PrdA) return;
  const int c = TBaseName::OrderNoOf(PrdA->fPeriod);
  Grp->DeleteBlockPeriodAllocation(PrdA);
  DeleteBlockArrayAllocation(Grp->GetOrderNo(), c, Grp);
  StampBlocking();
}

void DeleteBlockArrayAllocation(int GrpNo, int PrdNo, TGroupTD* Grp) {
  const int g = GrpNo, c = PrdNo, p = Scale(c), P = NoPeriodsTD();
  // The count is raised only while it is below the doubles required, so it cannot pass that
  // number. Both neighbours may fall back to 2, yet it rises by one.
  if (Entry(TheCells.DoublesRemForGrp, g) < Entry(TheSchool.DoublesForGrp, g) && Code(g, c) == 3) {
    bool changed = false;
    if (IsDouble(p) && p > 1 && Code(g, Unscale(p - 1)) == 3) {
      SetCode(g, Unscale(p - 1), 2);
      changed = true;
    }
    if (p < P && IsDouble(p + 1) && Code(g, Unscale(p + 1)) == 3) {
      SetCode(g, Unscale(p + 1), 2);
      changed = true;
    }
    if (changed) Store(TheCells.DoublesRemForGrp, g, Entry(TheCells.DoublesRemForGrp, g) + 1);
  }
  Store(TheCells.PeriodsRemForGrp, g, Entry(TheCells.PeriodsRemForGrp, g) + 1);
  SetCode(g, c, 0);
  AddRUR(g, c, -1);
  MarkSites(Grp, g, c, false);
}
