// The spread sections of the allocation check: each group's spread over the days, the balance of
// groups and of same-colour sets between the two halves of a long cycle, the colour sets' spread and
// the adjacent-allocation requirements.
#include <QStringList>
#include <algorithm>
#include <set>

#include "timetable/allocation/adjacent_rules.h"
#include "timetable/analysis/colour_groups.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/limit_tests.h"
#include "timetable/lists/check_entries_td_internal.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/task_branches_td.h"

namespace check_entries {

namespace {

// False as well when there is no MiscTD record, so callers then apply the looser balance.
bool OptimiseSpread() { return MiscTD && MiscTD->GetOptimiseSpread(); }

// The even share of s periods over n days, rounded up; 0 when either is 0 or less.
int AverageIt(int s, int n) { return s <= 0 || n <= 0 ? 0 : (s - 1) / n + 1; }

// Gives a reference into the shared table, indexed by period and not by grid column. A period
// outside the table throws.
int& Spread(int p) { return TheCells.PeriodSpreadCheck.at(std::size_t(p)); }

// Whether a run of n periods may end at period p.
bool RunMayEnd(int n, int p) {
  if (p < 1 || p >= int(TheSchool.DoublePeriod.size())) return false;
  return n == 2 ? TheSchool.DoublePeriod.at(std::size_t(p)) : n == 3 ? TheSchool.TriplePeriod.at(std::size_t(p)) : TheSchool.QuadPeriod.at(std::size_t(p));
}

}  // namespace

// Refills the one shared spread table for group g, wiping what the previous group left, so a
// caller must finish with one group before asking for the next. With heldOnly a held column gives
// 2 and the rest 0; otherwise the PossibleMA code is copied, with 3 folded into 2.
void TCheckEntries::SpreadCodes(int g, bool heldOnly) {
  if (int(TheCells.PeriodSpreadCheck.size()) < fP + 2) TheCells.PeriodSpreadCheck = Array1DIntegerSetLength({}, fP);
  std::fill(TheCells.PeriodSpreadCheck.begin(), TheCells.PeriodSpreadCheck.end(), 0);
  for (int k = 1; k <= fP; ++k) {
    const int code = At(TheCells.PossibleMA, g, k);
    // PossibleMA and Held go by column while the table goes by period, hence the translation
    // through ColumnPeriod.
    Spread(ColumnPeriod(k)) = heldOnly ? (Held(g, k) ? 2 : 0) : (code == 3 ? 2 : code);
  }
}

// Takes the first class of the group that has a name; the result is empty when none has.
QString TCheckEntries::GroupClassName(int g) const {
  for (TClassTD* c : Group(g)->GetListClasses()) {
    const QString name = ClassName(c);
    if (!name.isEmpty()) return name;
  }
  return QString();
}

void TCheckEntries::EntriesSpread() {
  Heading("ALLOCATION SPREAD (Groups)");
  // Counted after the heading, so that only findings decide whether NilFrom has something to
  // report.
  const int count = int(fSl.size());
  MaximumSinglePeriodsPerDayForGroups();
  for (int g = 1; g <= fG; ++g) {
    if (!DoesOptimumSpreadApply(g)) continue;
    SpreadCodes(g, true);
    TestSpread(g);
  }
  NilFrom(count);
  Add(QString());
}

// Reads the codes SpreadCodes left with heldOnly set, where 2 means held. One pass over the days
// sorts them by load and counts the multi-period lessons; the totals are then compared with what
// the group needs.
void TCheckEntries::TestSpread(int g) {
  TClassGroupTD* classGroup = Group(g)->ClassGroup();
  const int needTriples = classGroup ? classGroup->GetTriples() : 0;
  const int needQuads = classGroup ? classGroup->GetQuadruples() : 0;
  const int needDoubles = At(TheSchool.DoublesForGrp, g);
  const QString label = Group(g)->RollClassCodeAndBlock() + " (" + GroupClassName(g) + ")";
  int doubles = 0, triples = 0, quads = 0, oneDays = 0, twoDays = 0, moreDays = 0;
  const auto marked = [](int p, int n, int first) {
    // A run may not reach back into the day before: a double ending at the first period of a day
    // would start at first - 1 and is refused.
    if (p - n + 1 < first) return false;
    for (int q = p - n + 1; q <= p; ++q)
      if (Spread(q) != 2) return false;
    return true;
  };
  for (int d = 1; d <= fD; ++d) {
    const int doublesBefore = doubles, triplesBefore = triples, quadsBefore = quads;
    int n = 0;
    for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p)
      if (Spread(p) == 2) ++n;
    if (n == 1) ++oneDays;
    else if (n == 2) ++twoDays;
    else if (n > 2) ++moreDays;
    bool open = true;
    for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p) {
      // Each kind of lesson is tied to the day's total: a quadruple counts on a day of exactly
      // four held periods, a triple on one of three, a double on one of two. So a day adds at most
      // one lesson to the counts.
      if (needQuads > 0 && n == 4 && RunMayEnd(4, p) && marked(p, 4, FirstOfDay(d))) {
        ++quads;
        open = false;
        continue;
      }
      if (open && needTriples > 0 && n == 3 && RunMayEnd(3, p) && marked(p, 3, FirstOfDay(d))) {
        ++triples;
        open = false;
      }
      if (open && needDoubles > 0 && n == 2 && RunMayEnd(2, p) && marked(p, 2, FirstOfDay(d))) ++doubles;
    }
    // A day is explained when its two, three or four periods were counted as one lesson above. Two
    // periods for a group that needs no doubles stay unexplained, because the double test is then
    // skipped, and more than four always are.
    const bool unexplained = (n == 2 && doubles == doublesBefore) || (n == 3 && triples == triplesBefore) ||
                             (n == 4 && quads == quadsBefore) || n > 4;
    if (n > MaxSinglePeriodsForGroupOnDay(g, d) && At(TheCells.DoublesRemForGrp, g) == 0 && unexplained)
      Add(kIndent + label + " has too many periods allocated on " + DayName(d) + ".");
  }
  const bool full = At(TheCells.PeriodsRemForGrp, g) == 0;
  const auto found = [&](int got, int needed, const char* kind) {
    Add(kIndent + label + " has " + QString::number(got) + " " + kind + " allocated. Number required: " +
        QString::number(needed) + ".");
  };
  // Too many doubles can't be cured by further allocation, so they are reported at once; too few
  // may still be made up and wait until no period remains. With 2 needed, 3 show immediately but 1
  // only when the group is full.
  if (doubles > needDoubles || (doubles < needDoubles && full)) found(doubles, needDoubles, "doubles");
  if (!full) return;
  if (triples != needTriples) found(triples, needTriples, "triples");
  if (quads != needQuads) found(quads, needQuads, "quadruples");
  const int periods = At(TheSchool.PeriodsForGrp, g);
  // For a group of singles with more periods than days but at most two a day on average. Seven
  // periods over five days should fill every day and double up on 7 - 5 = 2 of them. With three
  // days of two and one of one, 3 + 1 = 4 days are used, which is under 5, so the line is added.
  if (periods > fD && periods <= 2 * fD && needDoubles == 0 && needTriples == 0 && needQuads == 0) {
    if (moreDays > 0)
      Add(kIndent + label + " has more than 2 periods allocated on " + QString::number(moreDays) +
          " day(s). The limit for this group is 0.");
    else if (oneDays + twoDays < fD)
      Add(kIndent + label + " has 2 periods allocated on " + QString::number(twoDays) +
          " days. The limit for this group is " + QString::number(periods - fD) + " days. (" +
          QString::number(periods) + ") period total.");
  }
}

void TCheckEntries::CycleEntriesSpread() {
  Heading("BALANCE BETWEEN 2 HALVES OF THE CYCLE (Groups)");
  Add(kIndent + " GROUPS WITH A LACK OF ALLOCATION BALANCE BETWEEN THE TWO HALVES OF THE CYCLE ARE LISTED.");
  Add(kIndent + " If " + "\"Optimise allocation spread between 2 halves of the cycle for all groups\"" + " in " +
      BranchLabelFromTaskTD(TIAllocationSpreadConstraints));
  Add(kIndent + " is " + "\"Yes\"" +
      " there must be the best possible balance, otherwise the balance must be the best or 2nd best.");
  const int count = int(fSl.size());
  // This part looks at the requirements and not at the allocations: it warns of roll classes whose
  // groups can't all reach the optimum, whatever is placed.
  if (OptimiseSpread() && RollClassTDList)
    for (TRollClassTD* rollClass : RollClassTDList->Records()) {
      const int r = rollClass->GetOrderNo();
      if (r < 1 || r >= int(GroupNoFromRC.size())) continue;
      int oddTotal = 0, doubleTotal = 0, evenTotal = 0, oddDoubleGroups = 0;
      bool skip = false;
      // Column 0 of a roll class's row holds the number of its groups, so the groups start at
      // column 1.
      for (int b = 1; b <= At(GroupNoFromRC, r, 0) && !skip; ++b) {
        const int g = At(GroupNoFromRC, r, b);
        if (g < 1 || g > fG) continue;
        // One group with triples or quadruples takes the whole roll class out of this warning.
        if (At(TheSchool.TriplesForGrp, g) > 0 || At(TheSchool.QuadsForGrp, g) > 0) {
          skip = true;
          continue;
        }
        const int periods = At(TheSchool.PeriodsForGrp, g), doubles = At(TheSchool.DoublesForGrp, g);
        // Sorts the groups by how they can be halved. Six periods as three doubles can only split
        // 4 and 2, so they add 3 to doubleTotal; a group of four singles adds 4 to evenTotal.
        // Those two alone give the warning, but a further group with an odd number of periods
        // makes oddTotal non-zero and stops it.
        if (periods % 2 == 1) oddTotal += periods;
        else if (2 * doubles == periods && doubles % 2 == 1) {
          doubleTotal += doubles;
          ++oddDoubleGroups;
        } else evenTotal += periods;
      }
      if (!skip && doubleTotal % 2 == 1 && oddTotal == 0 && evenTotal >= 1)
        Add(kIndent + "Groups from the Roll Class " + rollClass->NameFormatFull() +
            " cannot get the optimum spread between the 2 halves of the cycle.  There are an odd number of doubles "
            "from " + QString::number(oddDoubleGroups) +
            " group(s), and the allocations for the other groups must be evenly spread");
    }
  for (int g = 1; g <= fG; ++g) {
    if (At(TheCells.PeriodsRemForGrp, g) != 0) continue;
    // Keep this order: SpreadCodes clears the table, so it has to come before CycleLimitReach, and
    // the codes 4 and 6 are counted only after both.
    SpreadCodes(g, false);
    CycleLimitReach(g, 0, TheSchool.GroupMaxPeriodsPerDay);
    int h1 = 0, h2 = 0;
    for (int p = 1; p <= fP; ++p)
      if (Spread(p) == 4 || Spread(p) == 6) ++(p <= Halfway ? h1 : h2);
    const int periods = At(TheSchool.PeriodsForGrp, g);
    // Just one half's count is taken from the table; the other is what remains of the group's
    // periods. With five periods and h1 at 5, h2 becomes 0. When both counts are 0 the group gets
    // no line.
    if (h1 == 0 && h2 > 0) h1 = periods - h2;
    else if (h1 > 0) h2 = periods - h1;
    if (h1 > 0 || h2 > 0)
      Add(kIndent + Group(g)->RollClassCodeAndBlock() + " has " + QString::number(h1) +
          " allocations in the 1st half & " + QString::number(h2) + " in the 2nd");
  }
  // The roll class warnings above add lines too, so one of them is enough to hold back this
  // closing line.
  if (fSl.size() == count)
    Add(kIndent + "Only groups with all periods entered are considered for a proper spread. To this point it is OK.");
  Add(QString());
}

// ColorGroup holds the last index of each set, so set j runs from one past the end of set j - 1.
// With bounds 0, 2, 5 the second set is entries 3 to 5 of ColorGroupNum.
std::vector<int> TCheckEntries::ColourMembers(int j) const {
  std::vector<int> groups;
  for (int i = At(TheSchool.ColorGroup, j - 1) + 1; i <= At(TheSchool.ColorGroup, j); ++i) groups.push_back(At(TheSchool.ColorGroupNum, i));
  return groups;
}

QString TCheckEntries::ColourSetText(int j) const {
  const int rollClass = At(TheSchool.ColorRollClass, j);
  QStringList entries;
  for (int g : ColourMembers(j))
    for (TClassTD* c : Group(g)->GetListClasses()) {
      TClassGroupTD* classGroup = c->GetClassGroup();
      // A group may hold classes of several roll classes; the first one belonging to the set's own
      // roll class names it, and the break keeps it to one entry per group.
      if (!classGroup || TBaseName::OrderNoOf(classGroup->GetRollClass()) != rollClass) continue;
      entries << classGroup->GetCode() + " (" + ClassName(c) + ")";
      break;
    }
  return entries.join(' ');
}

void TCheckEntries::ColourBalance() {
  Heading("BALANCE BETWEEN 2 HALVES OF THE CYCLE (Colours)");
  for (int j = 1; j <= TheSchool.NoColorGroups; ++j) {
    int total = 0, allocated = 0, doubles = 0, kind = 2, h1 = 0, h2 = 0;
    for (int g : ColourMembers(j)) {
      TClassGroupTD* classGroup = Group(g)->ClassGroup();
      if (!classGroup) continue;
      total += classGroup->GetPeriods();
      allocated += classGroup->GetPeriods() - At(TheCells.PeriodsRemForGrp, g);
      doubles += classGroup->GetDoubles();
      if (classGroup->GetQuadruples() > 0) kind = 4;
      else if (classGroup->GetTriples() > 0 && kind < 3) kind = 3;
      for (int k = 1; k <= fP; ++k)
        if (Held(g, k)) ++(ColumnPeriod(k) <= Halfway ? h1 : h2);
    }
    // Up to half of the set's periods may all lie in one half without passing the limit below, so
    // there is nothing to judge yet.
    if (allocated <= total / 2) continue;
    const int s = std::max(h1, h2);
    // An exact halving is demanded only of an even total without triples or quadruples and with at
    // least two periods outside doubles. Ten periods with no doubles allow 5 in a half; as five
    // doubles, 10 < 9 fails and 6 are allowed. Without the optimise option one more is accepted.
    const bool even = total % 2 == 0 && kind == 2 && 2 * doubles < total - 1;
    const int allowed = total / 2 + (even ? 0 : 1) + (OptimiseSpread() ? 0 : 1);
    if (s > allowed)
      Add(kIndent + ColourSetText(j) + " have " + QString::number(h1) + " allocations in the 1st half & " +
          QString::number(allocated - h1) + " in the 2nd");
  }
}

// Compares two lists of periods per day, both sorted from the fullest day down, so it matters how
// uneven the days are and not which day is which. The halves are compared first, and only for
// cycles of ten days or more.
void TCheckEntries::ColourSpread() {
  if (fD > 9 && TheSchool.NoColorGroups >= 1) ColourBalance();
  Heading("ALLOCATION SPREAD (Colours)");
  GetGroupColourValues();
  // Taken after ColourBalance has run, so its findings don't affect the closing line of this
  // section.
  const int count = int(fSl.size());
  for (int j = 1; j <= TheSchool.NoColorGroups; ++j) {
    if (!At(TheSchool.ColourListNum, j)) continue;
    const std::vector<int> groups = ColourMembers(j);
    int tPer = 0, alPer = 0, d2 = 0, d3 = 0, d4 = 0;
    for (int g : groups) {
      tPer += At(TheSchool.PeriodsForGrp, g);
      alPer += At(TheSchool.PeriodsForGrp, g) - At(TheCells.PeriodsRemForGrp, g);
      d2 += At(TheSchool.DoublesForGrp, g);
      d3 += At(TheSchool.TriplesForGrp, g);
      d4 += At(TheSchool.QuadsForGrp, g);
    }
    // The ideal day pattern, rank by rank: multi-period lessons first, then the remaining periods evenly.
    std::vector<int> ideal(std::size_t(fD) + 1, 0);
    const auto fill = [&](int from, int to, int value) {
      for (int r = from; r <= std::min(to, fD); ++r) ideal.at(std::size_t(r)) = value;
    };
    // From here s is the number of periods still to spread and n the number of days left for them;
    // each kind of lesson takes its periods from s and one day apiece from n.
    int s = tPer - 4 * d4, n = fD - d4, a = AverageIt(s, n);
    if (d4 > 0 && a < 4 && n > 0) fill(1, d4, 4);
    s -= 3 * d3;
    n -= d3;
    a = AverageIt(s, n);
    if (d3 > 0 && a < 3 && n > 0) fill(d4 + 1, d4 + d3, 3);
    s -= 2 * d2;
    n -= d2;
    a = AverageIt(s, n);
    if (d2 > 0 && a < 2 && n >= 0) {
      fill(d4 + d3 + 1, d4 + d3 + d2, 2);
    } else if (d2 > 0 && n < 0) {
      fill(d4 + d3 + 1, d4 + d3 + d2, 2);
      fill(d4 + d3 + 1, d4 + d3 - n, 4);
    }
    a = AverageIt(s, n);
    // The share is worked out afresh after each day, so the larger days come first: 7 periods over
    // 5 days give 2, 2, 1, 1, 1. The bound is copied to last because n shrinks inside the loop.
    for (int k = 1, last = n; k <= last; ++k) {
      if (d4 + d3 + d2 + k <= fD) ideal.at(std::size_t(d4 + d3 + d2 + k)) = a;
      --n;
      s -= a;
      a = AverageIt(s, n);
    }
    // The actual pattern: the set's held columns per day, largest first.
    std::vector<int> actual;
    for (int d = 1; d <= fD; ++d) {
      int held = 0;
      for (int g : groups)
        for (int k : ColumnsOnDay(d))
          if (Held(g, k)) ++held;
      // Inserting before the first value that isn't larger keeps the list in descending order.
      actual.insert(std::find_if(actual.begin(), actual.end(), [held](int v) { return v <= held; }), held);
    }
    // A dummy at index 0 makes the ranks start at 1, as in ideal.
    actual.insert(actual.begin(), 0);
    std::set<int> toCompare;
    for (int r = 1; r <= fD; ++r) toCompare.insert(r);
    // Drops the leading ranks that agree; from the first difference on, all ranks stay in the
    // comparison.
    for (int r = 1; r <= fD && actual.at(std::size_t(r)) == ideal.at(std::size_t(r)); ++r) toCompare.erase(r);
    if (toCompare.empty()) continue;
    // A fully allocated set is out of order on any difference. One still being filled is so only
    // where a rank already exceeds the ideal, since a shortfall may yet be filled.
    bool outOfOrder = alPer == tPer;
    if (!outOfOrder)
      for (int r : toCompare)
        if (actual.at(std::size_t(r)) > ideal.at(std::size_t(r))) outOfOrder = true;
    if (!outOfOrder) continue;
    int excess = 0;
    for (int r = 1; r <= fD; ++r)
      if (actual.at(std::size_t(r)) > ideal.at(std::size_t(r))) ++excess;
    if (excess == 0) continue;
    int doubles = 0;
    for (int g : groups)
      for (int d = 1; d <= fD; ++d)
        for (int k : ColumnsOnDay(d)) {
          const int p = ColumnPeriod(k);
          // A double needs the same group in this period and the one before it, both on day d, and
          // a period where a double may end.
          if (!RunMayEnd(2, p) || p < 2 || At(TheSchool.PeriodDay, p - 1) != d || !Held(g, k)) continue;
          const int before = At(ReverseScalePeriod, p - 1);
          if (before >= 1 && before <= fP && Held(g, before)) ++doubles;
        }
    // A wrong number of doubles is reported in place of the crowded days, so a set gets one line
    // at most.
    if (doubles != d2)
      Add(kIndent + ColourSetText(j) + " has " + QString::number(doubles) + " doubles allocated. Number required: " +
          QString::number(d2) + ".");
    else
      Add(kIndent + ColourSetText(j) + " have too many periods allocated on " + QString::number(excess) + " day(s).");
  }
  if (fSl.size() == count)
    Add(kIndent +
        "Only groups (of colour) with all periods entered are considered for a proper spread. To this point it is OK.");
}

void TCheckEntries::AdjacentSpread() {
  Heading("ADJACENT ALLOCATION REQUIREMENTS (EXCEEDED WHEN NOT PERMITTED) OR NOT MET");
  Add(QString());
  const int count = int(fSl.size());
  for (TAdjacentAllocationTD* set : AdjacentAllocationTDList->Records()) {
    // A set is judged only when all its groups are fully allocated, as a missing run could still
    // appear before that.
    bool allAllocated = true;
    for (TGroupTD* group : set->_ListGroups.ItemList())
      if (At(TheCells.PeriodsRemForGrp, group->GetOrderNo()) != 0) allAllocated = false;
    if (allAllocated) AdjacentSet(set);
  }
  NilFrom(count);
}

void TCheckEntries::AdjacentSet(TAdjacentAllocationTD* set) {
  const QList<TGroupTD*> groups = set->_ListGroups.ItemList();
  // One list of period numbers per group, in the same order as groups.
  std::vector<std::vector<int>> held;
  for (TGroupTD* group : groups) {
    held.emplace_back();
    for (TPeriodAllocatedTD* allocated : group->_ListPeriodsAllocated.ItemList())
      held.back().push_back(TBaseName::OrderNoOf(allocated->GetPeriod()));
  }
  const AdjacentRules::TRuns counted = AdjacentRules::Runs(*set, held);
  if (counted.InOrder()) return;
  // Sorted on a copy, so the runs print in the order of the cycle while counted stays as it was
  // for Discrepancies.
  std::vector<AdjacentRules::TRun> runs = counted.runs;
  std::sort(runs.begin(), runs.end(),
            [](const AdjacentRules::TRun& a, const AdjacentRules::TRun& b) { return a.start < b.start; });
  const auto intro = [&] {
    QStringList names;
    for (TGroupTD* group : groups) names << group->NameFormatFull();
    Add(kIndent + "Adjacent Groups" + (set->GetName().isEmpty() ? QString() : " (" + set->GetName() + ")") + " No " +
        QString::number(set->GetOrderNo()) + ":  " + names.join(", "));
  };
  const auto details = [&](int length, bool kind) {
    for (const AdjacentRules::TRun& run : runs) {
      if (run.length != length || run.kind != kind) continue;
      QString line = kIndent + "Starts at " + PeriodLabel(run.start);
      for (int p = run.start; p < run.start + run.length; ++p) {
        TPeriodTD* period = Period(p);
        // Names the first group in the set's order that holds the period, so each period of a run
        // shows one group.
        for (TGroupTD* group : groups)
          if (group->IfPeriodAllocated(period)) {
            // A run of three reads "A, B & C": a space before the first name, an ampersand before
            // the last and commas between.
            line += (p == run.start ? " " : p == run.start + run.length - 1 ? " & " : ", ") + group->NameFormatFull();
            break;
          }
      }
      Add(line);
    }
  };
  // The set's heading line is repeated for each discrepancy, followed by the runs of that length
  // and kind. When none was found, as with "0 are there", no run lines follow.
  for (const AdjacentRules::TDiscrepancy& wrong : AdjacentRules::Discrepancies(counted)) {
    intro();
    Add(kIndent + wrong.text);
    details(wrong.length, wrong.kind);
  }
}

}  // namespace check_entries
