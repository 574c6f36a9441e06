// The lookahead's narrower tests after a scan that found every resource feasible: doubles of single
// groups, doubles in both halves of a long cycle, the room usage records' clusters and free rooms, and
// the meetings.
#include <algorithm>

#include "timetable/lookahead/lookahead_parts.h"
#include "timetable/lookahead/lookahead_run.h"
#include "timetable/lookahead/match_values.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/rur_td.h"

namespace lookahead_parts {

namespace {

// True where p is the second period of a possible double, so callers look at p - 1 and p together.
// A p outside the table gives false.
bool ClosesDouble(int p) { return p >= 1 && p < int(TheSchool.DoublePeriod.size()) && TheSchool.DoublePeriod[std::size_t(p)]; }
// PeriodsOnDay holds running totals, not lengths: with 0, 6, 12 in entries 0 to 2, day 2 runs from
// period 7 to period 12.
int FirstOfDay(int d) { return Entry(TheSchool.PeriodsOnDay, d - 1) + 1; }
int LastOfDay(int d) { return Entry(TheSchool.PeriodsOnDay, d); }

// Gives 0 when the number has no group or the group has no class group.
int RollClassOfGroup(int g) {
  TGroupTD* group = GroupTDObj(g);
  TClassGroupTD* cg = group ? group->ClassGroup() : nullptr;
  return cg ? TBaseName::OrderNoOf(cg->GetRollClass()) : 0;
}

QString CodeAndBlock(int g) {
  TGroupTD* group = GroupTDObj(g);
  return group ? group->RollClassCodeAndBlock() : QString();
}

// Records the group in TheMatching as well as in the message; OVal must be set first, because the
// message call reads it back.
void GroupWarning(int g, const QString& ATail) {
  TheMatching.QVal = 3;
  TheMatching.OVal = RollClassOfGroup(g);
  TheMatching.GVal = g;
  LookaheadRun.strn = "the Group " + CodeAndBlock(g) + ATail;
  LookaheadTestMessage(LookaheadRun.stx2 + LookaheadRun.strn, 3, TheMatching.OVal, 0, g);
}

// Without a list this is 0, so the loops over records never run and RURText is not reached with a
// null list.
int NoRURs() { return RURTDList ? RURTDList->Count() : 0; }
int RURNeed(int r, int g) { return TableEntry(TheSchool.RURGroups, r, g); }

// Records are numbered from 1 but the list from 0. An unnamed record shows its number alone.
QString RURText(int r) {
  const TRURTD* rur = RURTDList->Item(r - 1);
  QString text = QString::number(r);
  if (rur && !rur->GetName().isEmpty()) text += " (" + rur->GetName() + ")";
  return text;
}

}  // namespace

// Stops at the first group that fails; the long cycle test runs only once every group has passed
// here.
bool individualDouble() {
  const int G = NoGroupsTD(), P = NoPeriodsTD(), D = NoDaysTD();
  for (int g = 1; g <= G; ++g) {
    const int left = At(TheCells.PeriodsRemForGrp, g), doubles = At(TheCells.DoublesRemForGrp, g);
    if (left <= 0) continue;
    bool fails = false;
    // More periods are wanted for doubles than the group has left. That works out only where a
    // double needs one new period because its other half is already held (a 2 beside a 1). With 3
    // left and 2 doubles, 4 > 3, and one such pair brings the demand down to 3.
    if (2 * doubles > left) {
      int c = 0;
      for (int p = 1; p <= P && 2 * doubles - c > left; ++p) {
        // Period 1 has no period before it to pair with.
        if (!ClosesDouble(p) || p < 2) continue;
        const int a = LA(g, p - 1), b = LA(g, p);
        if ((a == 2 && b == 1) || (a == 1 && b == 2)) ++c;
      }
      fails = 2 * doubles - c > left;
    } else if (doubles > 0) {
      int c = 0;
      for (int d = 1; d <= D; ++d)
        for (int p = FirstOfDay(d) + 1; p <= LastOfDay(d); ++p) {
          if (!ClosesDouble(p)) continue;
          const int a = LA(g, p - 1), b = LA(g, p);
          if ((a == 2 && b == 1) || (a == 1 && b == 2) || (a == 1 && b == 1)) {
            ++c;
            // A day counts once however many pairs it offers, so 3 doubles need 3 different days.
            break;
          }
        }
      fails = c < doubles;
    }
    if (fails) {
      GroupWarning(g, " cannot get its doubles.");
      return false;
    }
  }
  return TestEvenNoDoublesInLongCycle();
}

// Passes at once unless the cycle has at least 10 days, splits into two equal halves and spread is
// being optimised. Only groups with an even number of doubles are tested, as each half must then
// take the same share.
bool TestEvenNoDoublesInLongCycle() {
  const int G = NoGroupsTD(), P = NoPeriodsTD(), D = NoDaysTD(), half = LookaheadRun.halfWay;
  if (D < 10 || 2 * half != P || !MiscTD || !MiscTD->GetOptimiseSpread()) return true;
  for (int g = 1; g <= G; ++g) {
    // This is the group's full number of doubles, not those remaining, so pairs already held (2
    // and 2) count below too.
    const int doubles = At(TheSchool.DoublesForGrp, g);
    if (doubles <= 0 || doubles % 2 != 0 || At(TheCells.PeriodsRemForGrp, g) <= 0) continue;
    int first = 0, second = 0;
    for (int d = 1; d <= D; ++d)
      for (int p = FirstOfDay(d) + 1; p <= LastOfDay(d); ++p) {
        const int a = LA(g, p - 1), b = LA(g, p);
        if (!ClosesDouble(p) || a < 1 || a > 2 || b < 1 || b > 2) continue;
        (p <= half ? first : second) += 1;
        break;
      }
    // With 4 doubles each half needs 2 days offering one. If both halves fall short, the message
    // names the first.
    if (first < doubles / 2 || second < doubles / 2) {
      GroupWarning(g, QString(" cannot get its double(s) in the ") + (first < doubles / 2 ? "first" : "second") +
                          " half of the cycle.");
      return false;
    }
  }
  return true;
}

// Looks for groups that cannot share a period in pairs and so need a separate period for each
// lesson. Clusters are grown greedily from each group, so not every possible cluster is tried.
bool RURsHaveEnufPrds() {
  const int G = NoGroupsTD(), P = NoPeriodsTD();
  for (int r = 1; r <= NoRURs(); ++r) {
    std::vector<int> groups;
    for (int g = 1; g <= G; ++g)
      if (RURNeed(r, g) > 0 && At(TheCells.PeriodsRemForGrp, g) > 0) groups.push_back(g);
    const int limit = Entry(TheSchool.RURRoomLimit, r);
    // Two groups also conflict when their joint need exceeds the rooms: needs of 2 and 2 against a
    // limit of 3.
    const auto conflict = [&](int k, int l) {
      return At(ArrayGroupClash, k, l) <= 2 || limit < RURNeed(r, k) + RURNeed(r, l);
    };
    std::vector<std::vector<int>> conflicts(std::size_t(G + 2));
    bool any = false;
    for (int k : groups)
      for (int l : groups)
        if (k != l && conflict(k, l)) {
          conflicts[std::size_t(k)].push_back(l);
          any = true;
        }
    if (!any) continue;
    // Members exclude one another, so a period open to several still serves one. Groups with 3 and
    // 2 periods left need 5 periods open to at least one of them; 4 fail.
    const auto enough = [&](const std::vector<int>& cluster) {
      int need = 0, open = 0;
      for (int g : cluster) need += At(TheCells.PeriodsRemForGrp, g);
      for (int p = 1; p <= P; ++p)
        for (int g : cluster)
          if (LA(g, p) == 1) {
            ++open;
            break;
          }
      return open >= need;
    };
    for (int g : groups) {
      const std::vector<int>& mine = conflicts[std::size_t(g)];
      if (mine.empty()) continue;
      std::vector<int> cluster{g};
      bool ok = enough(cluster);
      // Growth ends when the periods run short, no candidate remains, or the cluster holds g and
      // all its conflicts.
      while (ok && int(cluster.size()) < int(mine.size()) + 1) {
        int pick = 0;
        for (int c : mine) {
          if (std::find(cluster.begin(), cluster.end(), c) != cluster.end()) continue;
          bool all = true;
          // A candidate must conflict with every member, or the sum of needs in enough would
          // overstate the demand.
          for (int m : cluster) all = all && conflict(m, c);
          // Prefers the candidate with the most conflicts, which leaves more room to grow; on a
          // tie the lower group number stays.
          if (all && (pick == 0 || conflicts[std::size_t(c)].size() > conflicts[std::size_t(pick)].size())) pick = c;
        }
        if (pick == 0) break;
        cluster.push_back(pick);
        ok = enough(cluster);
      }
      if (ok) continue;
      QString text = "There are not enough periods available to allocate groups from RUR No " + RURText(r) +
                     ". Look at\r\r   ";
      for (int m : cluster) text += CodeAndBlock(m) + "  ";
      LookaheadTestMessage(text, 4, r, 1, cluster.front());
      return false;
    }
  }
  return true;
}

bool MeetingClear() {
  const int G = NoGroupsTD(), P = NoPeriodsTD();
  for (TMeetingTD* meeting : MeetingTDList->Records()) {
    // Meetings take the rows of LA that follow the groups.
    const int row = G + meeting->GetOrderNo();
    bool some = false;
    for (int p = 1; p <= P && !some; ++p) some = LA(row, p) == 1 || LA(row, p) == 2;
    if (some) continue;
    LookaheadTestMessage("Meeting No " + QString::number(meeting->GetOrderNo()) +
                             " has no available period to be allocated on.",
                         8, meeting->GetOrderNo(), 0, 0);
    return false;
  }
  return true;
}

// Unlike the other tests here, true means a shortage was found and reported.
bool srleft() {
  const int G = NoGroupsTD(), P = NoPeriodsTD();
  for (int r = 1; r <= NoRURs(); ++r) {
    const int limit = Entry(TheSchool.RURRoomLimit, r);
    std::vector<int> free(std::size_t(P + 2), 0);
    for (int p = 1; p <= P; ++p) free[std::size_t(p)] = std::max(0, limit - TableEntry(TheCells.RURPeriods, r, p));
    const std::vector<int> before = free;
    int needed = 0;
    for (int g = 1; g <= G; ++g) {
      const int need = RURNeed(r, g), left = At(TheCells.PeriodsRemForGrp, g);
      if (need <= 0 || left <= 0) continue;
      // Counted in rooms times periods: 4 periods left at 2 rooms each add 8.
      needed += left * need;
      // Each group claims its rooms in every period open to it, however few it has left. The
      // usable total is therefore generous, and a shortfall against it is a real one.
      for (int p = 1; p <= P; ++p)
        if (LA(g, p) == 1) free[std::size_t(p)] = std::max(0, free[std::size_t(p)] - need);
    }
    int usable = 0;
    // Sums the rooms claimed, never more than were free: with 2 free and claims of 1 and 2, the
    // period adds 2, not 3.
    for (int p = 1; p <= P; ++p)
      if (before[std::size_t(p)] > 0) usable += before[std::size_t(p)] - free[std::size_t(p)];
    if (usable >= needed) continue;
    TheMatching.QVal = 4;
    TheMatching.OVal = r;
    LookaheadTestMessage(LookaheadRun.stx2 + "Room Usage Record " + RURText(r) + " has " + QString::number(needed) +
                             " periods to allocate and rooms with only " + QString::number(usable) +
                             " periods available in the cycle. " + QString::number(needed - usable) +
                             " lessons must be held in rooms not in this Room Usage Record.",
                         4, r, 0, 0);
    return true;
  }
  return false;
}

}  // namespace lookahead_parts
