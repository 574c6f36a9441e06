/*
 * Builds one sheet row per year level from its roll classes and tests sheet rows against the same
 * data. RollClassesOf supplies the roll classes for both directions, so what is written and what
 * is checked rest on one selection. A row is tested for its code, class sizes, roll class list and
 * period count, and only if it is still Achieved are its roll classes checked for unfinished
 * allocation.
 */
#include "timetable/requirements/year_levels_sheet.h"

#include <stdexcept>

#include "core/str_helpers.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/requirements/requirement_lookups.h"
#include "timetable/requirements/requirement_sheet_routines.h"

namespace {

// Compares year levels by identity, not by code, and keeps the order of the roll class list. The
// result is empty when there is no such list.
QList<TRollClassTD*> RollClassesOf(const TYearLevelTD* AYearLevel) {
  QList<TRollClassTD*> rollClasses;
  if (RollClassList())
    for (TRollClassTD* rollClass : RollClassList()->Records())
      if (rollClass->GetYearLevel() == AYearLevel) rollClasses << rollClass;
  return rollClasses;
}

// The largest period count of the roll classes, the walk stopping at one that fills the cycle.
int PeriodCount(const QList<TRollClassTD*>& ARollClasses) {
  // In a cycle of 30 periods, counts of 28, 30 and 25 end the walk at the second roll class with
  // 30, as a full cycle cannot be bettered.
  const int cycle = PeriodList() ? PeriodList()->Count() : 0;
  int most = 0;
  for (const TRollClassTD* rollClass : ARollClasses) {
    most = qMax(most, rollClass->GetPeriods());
    if (rollClass->GetPeriods() >= cycle) break;
  }
  return most;
}

// Column 4, the class size limit, stays blank because it is a requirement of the sheet and not
// part of the year level's data.
TRequireRow YearLevelRow(const TYearLevelTD* AYearLevel) {
  const QList<TRollClassTD*> rollClasses = RollClassesOf(AYearLevel);
  TRequireRow row;
  row.Require[3] = AYearLevel->GetCode();
  QStringList codes;
  for (const TRollClassTD* rollClass : rollClasses) codes << rollClass->GetCode();
  row.Require[5] = codes.join(", ");
  row.Require[6] = QString::number(PeriodCount(rollClasses));
  return row;
}

// The caller chooses the value for unreadable text, so each test can decide whether such text
// passes or fails.
int ReadInt(const QString& s, int ANone) {
  int v = 0;
  return Str::TryStrToInt(s, v) ? v : ANone;
}

}  // namespace

QList<TRequireRow> importAndSaveYearLevels() { return RowsOfList(YearLevelList(), YearLevelRow); }

void importYearLevels(TRequirementUpdate& AUpdate) {
  // Column 3 is the key and columns 3, 5 and 6 are compared; the size limit in column 4 takes no
  // part.
  for (const TRequireRow& data : importAndSaveYearLevels()) AUpdate.MatchOrAppend(data, {3}, {3, 5, 6});
}

void analyseYearLevels(TRequirementSheet& S, bool notConstraintReport) {
  GetGroupValues();
  S.TestRows(notConstraintReport, [&](int j, TRequireRow& row) {
    const QString* f = row.Require;
    auto set = [&](TResultTypes AResult, const QString& ARemark) { S.SetResult(j, AResult, ARemark); };
    if (f[3].isEmpty()) {
      set(DataIncorrect, FixFirst("Entering Year Level codes is mandatory."));
      return;
    }
    const TYearLevelTD* yearLevel = FirstWithCode(YearLevelList(), f[3]);
    if (!yearLevel) {
      set(DataIncorrect, FixFirst("This Year Level code is not recorded."));
      return;
    }
    const QList<TRollClassTD*> RCList = RollClassesOf(yearLevel);
    if (!f[4].isEmpty()) {
      TCollected over;
      if (TClassListTD* classes = ClassList())
        for (TClassTD* c : *classes) {
          // The class group is checked before its roll class is read, and a class without a name
          // is skipped because the remark needs its code.
          if (!c->GetClassGroup() || !RCList.contains(c->GetClassGroup()->GetRollClass()) || !c->GetClassName()) continue;
          const int students = c->GetNoStudentsTimetabledLesson();
          // An unreadable limit becomes students + 1, which no class exceeds, so it raises no
          // remark. With a limit of 25, a class of 27 is collected as its code followed by (27).
          if (students > ReadInt(f[4], students + 1))
            over.Add(c->GetClassName()->GetCode() + " (" + QString::number(students) + ")");
        }
      if (over.count)
        set(DataIncorrect, "There are " + QString::number(over.count) + " classes above the size limit of " + f[4] +
                               " at the YL " + yearLevel->GetCode() + ". " + ListLeadIn(over.count) + over.codes + ".");
    }
    if (!f[5].isEmpty()) {
      QStringList items;
      for (const QString& item : f[5].split(',')) items << TrimBlanks(item);
      // The counts are compared first, so items are looked at one by one only when their number
      // fits. An empty item counts too: "7A, 7B," has three.
      if (items.size() == RCList.size()) {
        for (const QString& item : items) {
          // Searches all roll classes, not just those of this year level, so that an unknown code
          // and one from another year level get different remarks.
          const TRollClassTD* rollClass = FirstWithCode(RollClassList(), item);
          if (!rollClass) {
            S.FirstFailure(j, 5, "The required Roll Class " + item + " is not a Roll Class listed in the data.");
            break;
          }
          if (rollClass->GetYearLevel() != yearLevel) {
            S.FirstFailure(j, 5, "The required Roll Class " + item + " is not in the Year Level " + yearLevel->GetCode() + ".");
            break;
          }
        }
      } else {
        S.FirstFailure(j, 5, "There are " + QString::number(items.size()) + " Roll Classes listed, but " +
                                 QString::number(RCList.size()) + (RCList.size() == 1 ? " is" : " are") +
                                 " in the Year Level " + yearLevel->GetCode() + ".");
      }
    }
    if (!f[6].isEmpty()) {
      const int number = ReadInt(f[6], -2);
      // -2 stands for text that is no whole number. Zero is refused along with it.
      if (number == -2 || number == 0) {
        S.FirstFailure(j, 6, QStringLiteral("The number of periods must be a whole number greater than zero."));
      } else {
        QList<TRollClassTD*> differing;
        // Each roll class must have exactly this number, although YearLevelRow writes the largest
        // count. A year level with counts of 28 and 30 gets 30 written, and the one with 28 then
        // counts as differing.
        for (TRollClassTD* rollClass : RCList)
          if (rollClass->GetPeriods() != number) differing << rollClass;
        if (!differing.isEmpty()) {
          const int n = int(differing.size());
          QString remark = "The number of periods must be " + QString::number(number) + ". The";
          for (int i = 0; i < n; ++i) {
            // At most two roll classes are named. With five differing, the third turn adds that
            // there are 3 more and leaves the loop; with one or two, the last one named adds the
            // full stop instead.
            if (i == 2) {
              remark += ". There " + QString(n == 3 ? " is " : " are ") + QString::number(n - 2) +
                        " more Roll Class(es) without " + QString::number(number) + " periods.";
              break;
            }
            if (i == 1) remark += ", ";
            remark += " Roll Class " + differing[i]->NameListFormat() + " has " + QString::number(differing[i]->GetPeriods());
            if (i == n - 1) remark += ".";
          }
          S.FirstFailure(j, 6, remark);
        }
      }
    }
    if (row.RequireResult == Achieved) {
      if (RCList.isEmpty()) {
        set(DataNotCompleted, "The year level " + f[3] + " has no roll classes.");
      } else {
        for (TRollClassTD* rollClass : RCList) {
          int blocks = 0;
          try {
            // An out_of_range from the lookup leaves blocks at 0, so the roll class is treated as
            // taking no classes and the analysis goes on.
            blocks = FindBlcksForRCRmOrTchr(rClassA, rollClass->GetOrderNo());
          } catch (const std::out_of_range&) {
          }
          int remaining = 0;
          // Asked only for a roll class that has blocks; 0 means no group has periods left.
          const int group = blocks ? GroupLeftToAllocate(rClassA, rollClass->GetOrderNo(), &remaining) : 0;
          if (!blocks)
            set(DataNotCompleted, "The Roll Class " + rollClass->GetCode() + " takes no classes.");
          else if (group)
            set(DataNotCompleted, "The Roll Class " + rollClass->GetCode() + " takes a class in " + GetGrpOrMtng(group) +
                                      " which has " + QString::number(remaining) + " more period(s) to allocate.");
        }
      }
    } else {
      // Belongs to rows that had already lost Achieved before the allocation check; a row set to
      // Data Not Completed just above does not come here.
      S.CloseRow(j, true);
    }
  });
}
