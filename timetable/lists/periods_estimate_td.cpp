/*
 * Estimates how many periods the timetable needs by placing groups and meetings greedily in
 * numbered slots, where clashing items may not share a slot. EstimatePeriodsRequired claims the
 * analysis and runs one TStarComb, which builds its tables and then makes up to two passes, each
 * over one cycle's length of slots. In a pass, Pick chooses the tightest item and Place gives it
 * slots and closes them to the items it clashes with, which changes the next choice. StarComb
 * shows the result as a message and is also bound as a task routine.
 */
#include "timetable/lists/periods_estimate_td.h"

#include <QList>
#include <stdexcept>
#include <vector>

#include "core/messages.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/group_clash_array.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/frame/task_routines.h"

namespace {

// One run of the estimate: items 1..G are the groups, G + 1..G + M the meetings; slots 1..2P.
class TStarComb {
public:
  // N is computed from G, which works because G is declared before N: members are initialised in
  // order of declaration.
  TStarComb() : G(NoGroupsTD()), N(G + NoMeetingsTD()), P(NoPeriodsTD()) {}

  // With two periods and two clashing groups needing 2 and 1, the first pass fills slots 1 and 2
  // with the larger group. The other waits for the second pass and gets slot 3, so the estimate is
  // 3. As there are at most two passes, the estimate cannot exceed 2P.
  TPeriodsEstimate Run() {
    SetUp();
    TPeriodsEstimate result;
    result.done = true;
    result.periods = P;
    for (int pass = 1; pass <= 2 && total > 0; ++pass) {
      StartPass();
      // Taken after StartPass has refreshed pm, so it holds what was still unplaced when this pass
      // began.
      lastPassLeft = pm;
      while (const int pick = Pick()) Place(pick);
      used += P;
      if (total > 0) RecountTeachers();
    }
    result.estimate = MAX;
    if (MAX > P) {
      // K is the number of groups with two or more classes. Items 1..K are then taken to be those
      // groups, which relies on them having the lowest order numbers.
      int K = 0;
      if (GroupTDList)
        for (TGroupTD* group : GroupTDList->Records())
          if (group->GetListClasses().size() >= 2) ++K;
      for (int i = 1; i <= N; ++i) {
        const int left = lastPassLeft[std::size_t(i)];
        (i <= K ? result.multiGroups : i <= G ? result.singleGroups : result.meetings) += left;
      }
    }
    return result;
  }

private:
  void SetUp() {
    GetGroupValues();
    SetUpArrayGroupClash(true);
    const int T = TeacherTDList ? TeacherTDList->Count() : 0;
    teachers.assign(std::size_t(N + 1), {});
    if (GroupTDList)
      for (TGroupTD* group : GroupTDList->Records())
        if (group->GetOrderNo() >= 1 && group->GetOrderNo() <= G)
          for (TTeacherTD* t : group->GetListTeachers()) teachers[std::size_t(group->GetOrderNo())] << t->GetOrderNo();
    if (MeetingTDList)
      for (TMeetingTD* meeting : MeetingTDList->Records())
        if (meeting->GetOrderNo() >= 1 && G + meeting->GetOrderNo() <= N)
          for (TTeacherTD* t : meeting->_ListTeachers) teachers[std::size_t(G + meeting->GetOrderNo())] << t->GetOrderNo();
    prem.assign(std::size_t(N + 1), 0);
    // A meeting needs one slot. The checked access throws std::out_of_range if the table is too
    // short, and StarComb catches that.
    for (int i = 1; i <= N; ++i) prem[std::size_t(i)] = i <= G ? TheSchool.PeriodsForGrp.at(std::size_t(i)) : 1;
    total = 0;
    for (int i = 1; i <= N; ++i) total += prem[std::size_t(i)];
    // Index 0 is unused, as items and slots count from 1. Items that need no periods have every
    // slot closed from the start.
    comb.assign(std::size_t(N + 1), std::vector<bool>(std::size_t(2 * P + 1), false));
    for (int i = 1; i <= N; ++i)
      if (prem[std::size_t(i)] > 0) comb[std::size_t(i)].assign(std::size_t(2 * P + 1), true);
    toTeach.assign(std::size_t(T + 1), 0);
    available.assign(std::size_t(T + 1), 0);
    items.assign(std::size_t(T + 1), 0);
    if (TeacherTDList)
      for (TTeacherTD* t : TeacherTDList->Records()) {
        const int no = t->GetOrderNo();
        if (no < 1 || no > T) continue;
        toTeach[std::size_t(no)] = t->GetNoPeriods();
        items[std::size_t(no)] = t->GetNoClasses();
      }
    // Meetings are added to the class count, since they compete for a teacher's slots as well.
    if (MeetingTDList)
      for (TMeetingTD* meeting : MeetingTDList->Records())
        for (TTeacherTD* t : meeting->_ListTeachers)
          if (t->GetOrderNo() >= 1 && t->GetOrderNo() <= T) ++items[std::size_t(t->GetOrderNo())];
    used = 0;
    MAX = 0;
  }

  void StartPass() {
    // P is right for the second pass too: the first closes slots beyond P only for items that are
    // already finished.
    prem2.assign(std::size_t(N + 1), P);
    pm = prem;
    for (int& a : available) a = P;
    perSlot.assign(std::size_t(2 * P + 1), items);
  }

  // Table values below 3 are clashes. A pair outside the table gets 4 and so does not clash.
  bool Clash(int i, int k) const {
    const int value = (i < int(ArrayGroupClash.size()) && k < int(ArrayGroupClash[std::size_t(i)].size()))
                          ? ArrayGroupClash[std::size_t(i)][std::size_t(k)]
                          : 4;
    return value < 3;
  }

  // The smallest number of spare slots among the item's teachers, never below 0. Teachers with 10
  // slots available for 8 periods and 6 for 5 give 1; an item without teachers gets P.
  int Margin(int i) const {
    int margin = P;
    for (int t : teachers[std::size_t(i)]) {
      const int a = available[std::size_t(t)], n = toTeach[std::size_t(t)];
      margin = a < n ? 0 : std::min(margin, a - n);
    }
    return margin;
  }

  // Least slack wins, that is open slots less periods needed, and a tie goes to the smaller
  // teacher margin. Needing 3 with 3 open (slack 0) beats needing 5 with 6 open (slack 1). Returns
  // 0 when nothing can be placed.
  int Pick() const {
    int pick = 0, keptSlack = P, keptMargin = P;
    for (int i = 1; i <= N; ++i) {
      const std::size_t u = std::size_t(i);
      // An item gets one turn in a pass: once Place has reduced prem it differs from pm. An item
      // with no open slot is left for the next pass.
      if (prem[u] > 0 && pm[u] == prem[u] && prem2[u] > 0) {
        const int slack = prem2[u] - prem[u];
        const int margin = Margin(i);
        if (slack < keptSlack) {
          pick = i;
          keptSlack = std::max(slack, 0);
          keptMargin = margin;
        } else if (slack == keptSlack && margin < keptMargin) {
          pick = i;
          keptMargin = margin;
        }
      }
      // No slack or no margin in the kept item ends the search, so among such items the lowest
      // number wins, and groups come before meetings.
      if (keptSlack == 0 || keptMargin == 0) break;
    }
    return pick;
  }

  // The slot is no longer open to item k.
  void Close(int k, int s) {
    comb[std::size_t(k)][std::size_t(s)] = false;
    if (prem2[std::size_t(k)] > 0) --prem2[std::size_t(k)];
    for (int t : teachers[std::size_t(k)]) {
      int& count = perSlot[std::size_t(s)][std::size_t(t)];
      // A count reaching zero means the teacher has no item left for this slot, which costs one
      // available slot. Counts already at zero are passed over, so that happens here at most once
      // per slot.
      if (count == 0) continue;
      if (--count == 0 && available[std::size_t(t)] > 0) --available[std::size_t(t)];
    }
  }

  void Place(int I) {
    // Takes the open slots of this pass from the earliest on. If they run out first, the rest of
    // the item's need stays in prem for the next pass.
    for (int s = used + 1; s <= used + P; ++s) {
      if (!comb[std::size_t(I)][std::size_t(s)]) continue;
      for (int k = 1; k <= N; ++k)
        if (prem[std::size_t(k)] > 0 && comb[std::size_t(k)][std::size_t(s)] && Clash(I, k)) Close(k, s);
      MAX = std::max(MAX, s);
      --prem[std::size_t(I)];
      --total;
      for (int t : teachers[std::size_t(I)]) {
        perSlot[std::size_t(s)][std::size_t(t)] = 0;
        if (toTeach[std::size_t(t)] > 0) --toTeach[std::size_t(t)];
        if (available[std::size_t(t)] > 0) --available[std::size_t(t)];
      }
      if (prem[std::size_t(I)] == 0) {
        // A finished item gives up its later slots, so that it no longer counts among the items
        // its teachers could have there.
        for (int later = s + 1; later <= 2 * P; ++later)
          if (comb[std::size_t(I)][std::size_t(later)]) Close(I, later);
        return;
      }
    }
  }

  // Rebuilds the teachers' figures from what is still unplaced, meetings included, because the
  // next StartPass copies items into every slot.
  void RecountTeachers() {
    for (int& n : toTeach) n = 0;
    for (int& n : items) n = 0;
    for (int i = 1; i <= N; ++i) {
      if (prem[std::size_t(i)] <= 0) continue;
      for (int t : teachers[std::size_t(i)]) {
        toTeach[std::size_t(t)] += prem[std::size_t(i)];
        ++items[std::size_t(t)];
      }
    }
  }

  const int G, N, P;
  std::vector<QList<int>> teachers;  // per item, the teachers' order numbers
  // Per item: periods still to place, the same at the start of the pass, the slots still open in
  // the pass, and the copy of pm kept for the result.
  std::vector<int> prem, pm, prem2, lastPassLeft;
  std::vector<std::vector<bool>> comb;
  std::vector<int> toTeach, available, items;  // per teacher: ALOT rows 1 and 2, and the item count
  std::vector<std::vector<int>> perSlot;         // APerTeach, by slot and teacher
  int total = 0, used = 0, MAX = 0;
};

}  // namespace

TPeriodsEstimate EstimatePeriodsRequired() {
  // Stays in scope until the estimate is finished. If refused, the default result goes back with
  // done false, and StarComb then shows nothing.
  TAnalysisRun run;
  if (run.Refused()) return {};
  return TStarComb().Run();
}

QString StarCombMessage(const TPeriodsEstimate& AEstimate) {
  const QString cr = QStringLiteral("\r");
  QString text = "Rough estimate of periods required" + cr + cr;
  text += "Periods in cycle =" + QString::number(AEstimate.periods) + cr;
  text += "Estimate of periods required =" + QString::number(AEstimate.estimate) + cr;
  // Without periods in the cycle there is no excess to give.
  if (AEstimate.periods > 0 && AEstimate.estimate >= AEstimate.periods)
    text += "Excess =" + QString::number((AEstimate.estimate - AEstimate.periods) * 100 / AEstimate.periods) + "%" + cr;
  text += "Excess periods:- MLGs =" + QString::number(AEstimate.multiGroups) +
          "  SLGs =" + QString::number(AEstimate.singleGroups) + "  Meetings =" + QString::number(AEstimate.meetings) + cr;
  // The message is cut to 255 characters.
  return text.left(255);
}

void StarComb() {
  try {
    const TPeriodsEstimate estimate = EstimatePeriodsRequired();
    if (estimate.done) ShowInfo(StarCombMessage(estimate));
  } catch (const std::out_of_range&) {
    // The exception can leave the tables partly built, so they are released before the error is
    // shown.
    FreeAnalysisTables();
    ShowError("The timetable could not be analysed: it holds more than the analysis tables can take");
  }
}

void InstallPeriodsEstimateTD() {
  DeclareTaskRoutine<TUnitRoutineTD>(QStringLiteral("StarComb"));
  BindTaskRoutine<TUnitRoutineTD>(QStringLiteral("StarComb"), [](const TUnitCallTD&) { StarComb(); });
}
