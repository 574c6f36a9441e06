/*
 * Turns adjacent-allocation rules into rows of text fields and tests such rows against the rules.
 * Writing, updating and testing share one conversion of a rule to a row, so the field positions
 * have to agree in all three. A row is tested in stages, each reached only when the earlier ones
 * found nothing wrong: name and groups first, then the numbers, then the runs that the allocated
 * periods really form. The last stage reads the shared period and day lists and stores its verdict
 * and remark on the row.
 */
#include "timetable/requirements/adjacent_allocations_sheet.h"

#include <algorithm>
#include <map>

#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_runs_td.h"
#include "timetable/model/period_td.h"
#include "timetable/requirements/requirement_lookups.h"
#include "timetable/requirements/requirement_sheet_routines.h"

namespace {

QString Groups(const TAdjacentAllocationTD* ARule) {
  QStringList groups;
  for (TGroupTD* group : ARule->_ListGroups) groups << group->RollClassCodeAndBlock();
  return groups.join(", ");
}

// Fields 5 to 11 take the seven counts in the order of the values array, which the messages of
// analyseAdjacentAllocations rely on. Fields 13 and 14 are computed from the rule: groups of 2 and
// 2 periods with one double required give 4 and 2.
TRequireRow RuleRow(const TAdjacentAllocationTD* ARule) {
  TRequireRow row;
  row.Require[3] = ARule->GetName();
  row.Require[4] = Groups(ARule);
  const int values[] = {ARule->fDoubles,      ARule->fTriples,     ARule->fQuads,
                        ARule->fTwoPeriods,   ARule->fThreePeriods, ARule->fFourPeriods,
                        TAdjacentAllocationTD::GetMoreFourPeriods(ARule)};
  for (int k = 0; k < 7; ++k) row.Require[5 + k] = QString::number(values[k]);
  row.Require[12] = ARule->fCanExceed ? QStringLiteral("Y") : QStringLiteral("N");
  row.Require[13] = QString::number(ARule->NoPeriodsFromGroupList());
  row.Require[14] = QString::number(ARule->AdjacentPeriods());
  return row;
}

// Compares the rule's own fields as text. Fields 0 to 2 are left out, so a row still matches when
// its number or code differs.
bool SameValues(const TRequireRow& ARow, const TRequireRow& AData) {
  for (int k = 3; k <= 14; ++k)
    if (ARow.Require[k] != AData.Require[k]) return false;
  return true;
}

// Looks up each listed code among the recorded groups, where the first match wins. Codes without a
// match go to AMissing, joined by commas and with their count; without a group list that is all of
// them. A code listed twice yields its group twice, which theSameGroupLists then sees as a
// different size.
QList<TGroupTD*> getTheGroupListFromCode(const QString& AText, TListn& AMissing) {
  QList<TGroupTD*> groups;
  QStringList missing;
  for (const QString& item : CodeItems(AText)) {
    TGroupTD* found = nullptr;
    if (GroupTDList)
      for (TGroupTD* group : GroupTDList->Records())
        if (group->RollClassCodeAndBlock() == TrimBlanks(item)) {
          found = group;
          break;
        }
    if (found)
      groups << found;
    else
      missing << item;
  }
  AMissing = {missing.join(", "), int(missing.size())};
  return groups;
}

// Order does not matter. The sizes are compared first because the loop alone would accept a list
// that holds further groups.
bool theSameGroupLists(const TAdjacentAllocationTD* ARule, const QList<TGroupTD*>& AGroups) {
  if (ARule->_ListGroups.Count() != AGroups.size()) return false;
  for (TGroupTD* group : ARule->_ListGroups)
    if (!AGroups.contains(group)) return false;
  return true;
}

// One run found by the spread test: its first period's index, its length and whether it was counted as
// a double, triple or quadruple.
struct TRun {
  int start = 0;
  int length = 0;
  bool special = false;
};

QString FullForm(const TBaseName* AItem) { return AItem->NameFormatFull(); }

// The spread test of a fully allocated rule on row j.
void CheckAdjacentSpread(TRequirementSheet& S, int j, TAdjacentAllocationTD* R) {
  // A run can only be judged when each group has exactly its number of periods, so the first group
  // with a different count ends the test with DataNotCompleted.
  for (TGroupTD* group : R->_ListGroups)
    if (group->_ListPeriodsAllocated.Count() != group->Periods()) {
      S.SetResult(j, DataNotCompleted,
                  "The group " + group->RollClassCodeAndBlock() + " does not have all of its periods allocated");
      return;
    }
  if (!PeriodList() || !DayList()) return;
  QList<TPeriodTD*> periods;
  for (TPeriodTD* period : PeriodList()->Records()) periods << period;
  const int N = int(periods.size());
  // One entry per period in list order: 0 for none of the rule's groups, otherwise the group's
  // position plus 1. The position is needed to tell a group's own double from two groups side by
  // side.
  QList<int> map(N, 0);
  QList<TGroupTD*> groups = R->_ListGroups.ItemList();
  for (int g = 0; g < groups.size(); ++g)
    for (const TPeriodAllocatedTD* allocation : groups[g]->_ListPeriodsAllocated) {
      // A period that is not in the list gives -1 and is skipped, since it has no entry in the
      // map.
      const int at = int(periods.indexOf(allocation->fPeriod));
      if (at >= 0) map[at] = g + 1;
    }
  // A group's own double is not an adjacency of the rule.
  for (int i = 1; i < N; ++i)
    if (periods[i]->GetDoubles() && map[i] > 0 && map[i] == map[i - 1] && PeriodsFollowInDay(periods[i - 1], periods[i]))
      map[i] = map[i - 1] = 0;
  // From here on it only matters that some group of the rule lies in the period, so the positions
  // shrink to 1. This has to come after the double check, which compares them.
  for (int& entry : map) entry = std::min(entry, 1);

  int maxInDay = 0;
  for (TDayTD* day : DayList()->Records()) maxInDay = std::max(maxInDay, PeriodList()->NoPeriodsOnDay(day));
  // No run can be longer than the groups' periods together or the fullest day: 4 periods in days
  // of six limit the search to 4.
  const int MaxNo = std::min(R->NoPeriodsFromGroupList(), maxInDay);
  const int L = TAdjacentAllocationTD::GetMoreFourPeriods(R);
  // All four are keyed by run length. Require and CountUp hold the plain sequences, the Less pair
  // the doubles, triples and quadruples. Reading an absent length with [] adds it as 0, so nothing
  // required and nothing found compare as equal.
  std::map<int, int> Require, RequireLess, CountUp, CountUpLess;
  if (R->AdjacentPeriods() > 0) {
    RequireLess = {{2, R->fDoubles}, {3, R->fTriples}, {4, R->fQuads}};
    Require = {{2, R->fTwoPeriods}, {3, R->fThreePeriods}, {4, R->fFourPeriods}};
    if (L > 4) Require[L] = 1;
  }
  // The flag is read from the last period of a run. Only lengths 2 to 4 may be passed, as any
  // other would read the quadruple flag.
  auto endsRun = [](const TPeriodTD* P, int n) {
    return n == 2 ? P->GetDoubles() : n == 3 ? P->GetTriples() : P->GetQuadruples();
  };
  QList<TRun> runs;
  // Longest runs are taken first, so a run of four is not split into two runs of two. The index i
  // is the last period of the candidate, and i < n - 1 keeps its start from falling below 0.
  for (int n = MaxNo; n >= 2; --n)
    for (TDayTD* day : DayList()->Records())
      for (int i = 0; i < N; ++i) {
        if (periods[i]->GetDay() != day || i < n - 1) continue;
        bool open = true;
        // For n = 3 and i = 5 this looks at entries 3 to 5. The first of them needs no link to the
        // period before it, the others have to follow their predecessor within the day.
        for (int k = i - n + 1; k <= i && open; ++k)
          open = map[k] == 1 && (k == i - n + 1 || PeriodsFollowInDay(periods[k - 1], periods[k]));
        if (!open) continue;
        // The value 2 marks the periods as used, so that no shorter or overlapping run counts them
        // again.
        for (int k = i - n + 1; k <= i; ++k) map[k] = 2;
        bool special = false;
        // Plain sequences are filled first. With one plain run of two and one double required, the
        // first pair counts as plain and the next one as the double, if its last period allows
        // that. Once both are filled, further runs are added to the plain count as excess.
        if (n <= 4 && endsRun(periods[i], n) && CountUpLess[n] < RequireLess[n] && CountUp[n] >= Require[n]) special = true;
        ++(special ? CountUpLess : CountUp)[n];
        runs << TRun{i - n + 1, n, special};
      }

  // Passing here needs exact counts both ways: nothing required is short and nothing extra is
  // found. Excess that the rule allows is sorted out later by report.
  bool passes = true;
  for (const auto& [n, required] : Require) passes = passes && CountUp[n] == required;
  for (const auto& [n, found] : CountUp) passes = passes && found == Require[n];
  for (int n = 2; n <= 4; ++n) passes = passes && CountUpLess[n] == RequireLess[n];
  if (passes) {
    S.SetResult(j, Achieved, QString());
    return;
  }

  QStringList groupNames;
  for (TGroupTD* group : groups) groupNames << FullForm(group);
  const QString intro = " Adjacent Groups" + (R->GetName().isEmpty() ? QString() : " (" + R->GetName() + ")") + " No " +
                        R->OrderNoStr() + ": " + groupNames.join(", ");
  // Describes the latest run of this length and kind, naming for each period the first of the
  // rule's groups that holds it. Without such a run the text is empty and the remark ends at its
  // line break.
  auto details = [&](int n, bool special) {
    const TRun* last = nullptr;
    for (const TRun& run : runs)
      if (run.length == n && run.special == special && (!last || run.start > last->start)) last = &run;
    if (!last) return QString();
    QString text = "Starts at " + periods[last->start]->DayAndPeriodNameListFormat();
    for (int k = 0; k < n; ++k) {
      const TPeriodTD* P = periods[last->start + k];
      for (TGroupTD* group : groups)
        if (group->IfPeriodAllocated(P)) {
          text += (k == 0 ? " " : k == n - 1 ? " & " : ", ") + FullForm(group);
          break;
        }
    }
    return text;
  };
  QString remark;
  auto report = [&](int n, bool special, int required, int found) {
    // Too few is always reported, too many only when the rule may not be exceeded.
    if (!(found < required || (found > required && !R->fCanExceed))) return;
    static const char* const kKinds[] = {" double(s)", " triple(s)", " quadruple(s)"};
    QString text = QChar(13) + QString(" ") + QString::number(required);
    if (special)
      text += QString(kKinds[n - 2]) + (required == 1 ? " is" : " are");
    else
      text += " instance(s) of a " + QString::number(n) + " period sequence " + (required == 1 ? "is" : "are");
    text += " needed, but " + QString::number(found) + " " + (found == 1 ? "is" : "are") + " there.";
    // Each report replaces the one before, so the order of the calls below decides which remark
    // stays: plain sequences override longer ones, and a double, triple or quadruple overrides
    // them all.
    remark = intro + text + QChar(13) + details(n, special);
  };
  // Runs longer than four are judged as the shorter ones, longest first.
  std::map<int, int> lengths = Require;
  // Adds the lengths that were found but not required. Only the keys of this map are used.
  for (const auto& [n, found] : CountUp) lengths[n];
  for (auto it = lengths.rbegin(); it != lengths.rend(); ++it)
    if (it->first > 4) report(it->first, false, Require[it->first], CountUp[it->first]);
  for (int n = 4; n >= 2; --n) report(n, false, Require[n], CountUp[n]);
  for (int n = 4; n >= 2; --n) report(n, true, RequireLess[n], CountUpLess[n]);
  // An empty remark means the only differences were runs in excess that the rule allows, which
  // still counts as achieved.
  S.SetResult(j, remark.isEmpty() ? Achieved : Compromised, remark);
}

}  // namespace

QList<TRequireRow> importAndSaveAdjacentAllocations() { return RowsOfList(AdjacentAllocationTDList, RuleRow); }

// A row that already equals the rule's data in fields 3 to 14 is matched by the predicate.
void importAdjacentAllocations(TRequirementUpdate& AUpdate) {
  if (!AdjacentAllocationTDList) return;
  for (const TAdjacentAllocationTD* rule : AdjacentAllocationTDList->Records()) {
    const TRequireRow data = RuleRow(rule);
    AUpdate.ClaimOrAppend(data, [&](const TRequireRow& ARow) { return SameValues(ARow, data); });
  }
}

void analyseAdjacentAllocations(TRequirementSheet& S, bool notConstraintReport) {
  S.TestRows(notConstraintReport, [&](int j, TRequireRow& row) {
    const QString* f = row.Require;
    if (f[3].isEmpty() || f[4].isEmpty()) {
      S.FirstFailure(j, 3, FixFirst("Entering the name and groups involved with Adjacent Allocations is mandatory."));
      S.CloseRow(j);
      return;
    }
    TAdjacentAllocationTD* rule = nullptr;
    int count = 0;
    // Counts all rules of this name but keeps the first, so that the message for a repeated name
    // can give the total.
    if (AdjacentAllocationTDList)
      for (TAdjacentAllocationTD* candidate : AdjacentAllocationTDList->Records())
        if (candidate->GetName() == f[3] && count++ == 0) rule = candidate;
    if (count > 1) {
      S.FirstFailure(j, 3, FixFirst("Every adjacent allocation must have a unique name. The name " + f[3] + " is used on " +
                                    QString::number(count) + " records."));
    } else if (!rule) {
      S.FirstFailure(j, 3, FixFirst("The adjacent allocation name " + f[3] + " is not recorded."));
    } else {
      TListn missing;
      const QList<TGroupTD*> groups = getTheGroupListFromCode(f[4], missing);
      if (missing.count)
        S.FirstFailure(j, 4, FixFirst(QString::number(missing.count) + " group(s) are not recorded, they are:- " +
                                      missing.missing + "."));
      else if (!theSameGroupLists(rule, groups))
        S.FirstFailure(j, 4, FixFirst("The listed groups are not the same as those in \"" + rule->GetName() + "\"."));
    }
    // Any failure above leaves another result, so rule cannot be null inside this block.
    if (row.RequireResult == Achieved) {
      const TRequireRow data = RuleRow(rule);
      static const char* const kNames[] = {"2 periods", "3 periods", "4 periods", "more than 4 periods"};
      // The loop goes on after a mismatch, so that the remark can also name the other wrong
      // fields.
      for (int k = 5; k <= 14; ++k) {
        if (k == 12) {
          // Only an exact "Y" means the rule may be exceeded; any other text counts as no.
          if (rule->fCanExceed == (f[12] == "Y")) continue;
          S.FirstFailure(j, 12, "The CanExceed value of " + f[12] + " is not the value given for this Adjacent Allocation record.");
          continue;
        }
        // Compared as text, so "01" would not match "1".
        if (f[k] == data.Require[k]) continue;
        QString what;
        if (k == 5) what = "The doubles value of ";
        else if (k == 6) what = "The triples value of ";
        else if (k == 7) what = "The quads value of ";
        else
          what = "The \"" +
                 QString(k <= 11 ? kNames[k - 8] : k == 13 ? "total number of periods" : "adjacent number of periods") +
                 "\" value of ";
        S.FirstFailure(j, k, what + f[k] + " should be " + data.Require[k] + ".");
      }
      // Tested again because the loop may have recorded a mismatch, and the spread is only judged
      // for a row that agrees with its rule.
      if (row.RequireResult == Achieved) CheckAdjacentSpread(S, j, rule);
    }
    S.CloseRow(j);
  });
}
