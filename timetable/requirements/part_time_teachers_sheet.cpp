/*
 * Lists teachers with unavailable periods or days, and tests rows of such requirements against the
 * recorded data and the timetable. The import and the update share one row builder. The analysis
 * finds the teacher first, and without one the other tests are skipped. It then checks the period
 * lists in fields 4 and 6, with field 5 narrowing field 4 to some year levels or roll classes,
 * then the number of days in field 7. A row that is still Achieved is last checked for classes
 * with periods left to allocate.
 */
#include "timetable/requirements/part_time_teachers_sheet.h"

#include <stdexcept>

#include "core/str_helpers.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/requirements/requirement_lookups.h"
#include "timetable/requirements/requirement_sheet_routines.h"

namespace {

bool OnTheSheet(const TTeacherTD* ATeacher) {
  return !ATeacher->_ListPeriodsUnavailable.IsEmpty() || ATeacher->fDaysUnavailable >= 1;
}

// Fields 4 and 6 split the same records by kind: the flag is false for unavailable periods and
// true for those not at school. Field 5 stays empty, as the teacher's data has nothing to fill it
// from.
TRequireRow TeacherRow(const TTeacherTD* ATeacher) {
  TRequireRow row;
  row.Require[3] = ATeacher->GetCode();
  row.Require[4] = getPrdListFromTchrPeriodsUnav(ATeacher->_ListPeriodsUnavailable, false);
  row.Require[6] = getPrdListFromTchrPeriodsUnav(ATeacher->_ListPeriodsUnavailable, true);
  row.Require[7] = QString::number(ATeacher->fDaysUnavailable);
  return row;
}

// Both the period and the kind must match, so a period recorded as not at school does not satisfy
// an entry in field 4.
bool UnavailableOfKind(const TTeacherTD* ATeacher, const TPeriodTD* APeriod, bool ANotAtSchool) {
  for (const TPeriodUnavailableTD* record : ATeacher->_ListPeriodsUnavailable)
    if (record->fPeriod == APeriod && record->fNotAtSchool == ANotAtSchool) return true;
  return false;
}

bool GroupUnavailable(const TGroupTD* AGroup, const TPeriodTD* APeriod) {
  for (const TPeriodUnavailableTD* record : AGroup->_ListPeriodsUnavailable)
    if (record->fPeriod == APeriod) return true;
  return false;
}

// The text has a blank at each end; the callers chop the last one before adding it to their lists.
QString ClashItem(TClassTD* AClass, const TPeriodTD* APeriod) {
  return " " + TClassGroupTD::RollClassCodeAndBlockOf(AClass->GetClassGroup()) + " " + APeriod->DayAndPeriodCode() + " ";
}

}  // namespace

// Each item is tried as a year level first, which adds all roll classes of that level, and as a
// roll class code only if no level matched. With 7A and 7B in level 7, "7" gives both and "7A"
// gives one. Unknown items add nothing, and "7, 7A" holds 7A twice, so callers should test
// membership and not count.
QList<TRollClassTD*> GetListFromYearLevelsOrRollClassesCode(const QString& Text) {
  QList<TRollClassTD*> RCList;
  if (!RollClassList()) return RCList;
  for (const QString& raw : CodeItems(Text)) {
    const QString item = TrimBlanks(raw);
    bool yearLevel = false;
    for (TRollClassTD* rollClass : RollClassList()->Records())
      if (rollClass->GetYearLevel() && rollClass->GetYearLevel()->GetCode() == item) {
        RCList << rollClass;
        yearLevel = true;
      }
    if (yearLevel) continue;
    for (TRollClassTD* rollClass : RollClassList()->Records())
      if (rollClass->GetCode() == item) {
        RCList << rollClass;
        break;
      }
  }
  return RCList;
}

QList<TRequireRow> importAndSavePartTimeTeachers() { return RowsOfList(TeacherList(), TeacherRow, OnTheSheet); }

void importPartTimeTeachers(TRequirementUpdate& AUpdate) {
  // The teacher code alone identifies a row. Field 5 is not among the updated fields, so a year
  // level or roll class entry is kept.
  for (const TRequireRow& data : importAndSavePartTimeTeachers()) AUpdate.MatchOrAppend(data, {3}, {3, 4, 6, 7});
}

void analysePartTimeTeachers(TRequirementSheet& S, bool notConstraintReport) {
  GetGroupValues();
  S.TestRows(notConstraintReport, [&](int j, TRequireRow& row) {
    const QString* f = row.Require;
    TTeacherTD* teacher = nullptr;
    if (f[3].isEmpty()) {
      S.FirstFailure(j, 3, FixFirst("Entering Teacher codes is mandatory."));
    } else if (!(teacher = TeacherObjFromCode(f[3]))) {
      S.FirstFailure(j, 3, FixFirst("This Teacher code is not recorded."));
    }
    if (teacher) {
      const QString name = teacher->NameListFormat();
      // Records which kinds of unavailability the teacher has; the comparison of the data with the
      // entry further down depends on it.
      bool kindU = false, kindN = false;
      for (const TPeriodUnavailableTD* record : teacher->_ListPeriodsUnavailable)
        (record->fNotAtSchool ? kindN : kindU) = true;
      for (int field : {4, 6}) {
        // An entry in field 5 turns field 4 into a requirement on classes, and field 6 is then not
        // tested.
        if (f[field].isEmpty() || (field == 6 && !f[5].isEmpty())) continue;
        const bool notAtSchool = field == 6;
        const QString word = notAtSchool ? QStringLiteral(" not at school ") : QStringLiteral(" unavailable ");
        QList<TPeriodTD*> PrdList;
        QString unknown;
        findPeriodListFromCode(f[field], PrdList, &unknown);
        if (!unknown.isEmpty()) {
          S.FirstFailure(j, field, "The Period " + unknown + " is not recorded.");
        } else if (PrdList.isEmpty()) {
          S.FirstFailure(j, field, "The " + word + " periods cannot be read.");
        } else if (!f[5].isEmpty()) {
          const QList<TRollClassTD*> RCList = GetListFromYearLevelsOrRollClassesCode(f[5]);
          if (RCList.isEmpty()) {
            S.FirstFailure(j, 5, "The entry " + f[5] + " contains no Year Levels or Roll Classes.");
            continue;
          }
          QList<TClassTD*> classes;
          if (TClassListTD* all = ClassList())
            for (TClassTD* c : *all)
              if (c->GetClassGroup() && RCList.contains(c->GetClassGroup()->GetRollClass())) classes << c;
          // Counts pairs of class and period, so two classes clashing in one period give 2. The
          // teacher is looked up for the period itself, so a lesson handed to someone else does
          // not count against this teacher.
          TCollected clashes;
          for (TClassTD* c : classes) {
            TGroupTD* group = c->GetClassGroup()->GetGroup();
            for (TPeriodTD* period : PrdList)
              if (group && group->IfPeriodAllocated(period) && c->TeacherFromPeriod(period) == teacher)
                clashes.Add(ClashItem(c, period).chopped(1));
          }
          if (clashes.count) {
            S.FirstFailure(j, 5, "There are " + QString::number(clashes.count) +
                                     " unavailable period(s) (Year Level) with allocation(s) for the teacher " + name +
                                     "." + ListLeadIn(clashes.count) + clashes.codes);
            // With lessons already in these periods, the search below for periods that are still
            // open is left out.
            continue;
          }
          // Looks ahead to lessons not yet placed: a group with periods remaining, whose class is
          // listed with this teacher, could still be put into a required period unless the group
          // is unavailable then too.
          TCollected open;
          for (TClassTD* c : classes) {
            TGroupTD* group = c->GetClassGroup()->GetGroup();
            if (!group || group->GetPeriodsRemaining() < 1 || c->GetTeacher() != teacher) continue;
            for (TPeriodTD* period : PrdList)
              if (!GroupUnavailable(group, period)) open.Add(ClashItem(c, period).chopped(1));
          }
          if (open.count)
            S.FirstFailure(j, 5, "There are " + QString::number(open.count) +
                                     " unavailable period(s) (Year Level) for the teacher " + name +
                                     " where the group taken by that teacher is not unavailable." +
                                     ListLeadIn(open.count) + open.codes);
        } else {
          // The entry and the data are compared in both directions, first for required periods
          // without a record of the right kind, then for records the entry does not list.
          TCollected missing;
          for (TPeriodTD* period : PrdList)
            if (!UnavailableOfKind(teacher, period, notAtSchool)) missing.Add(period->DayAndPeriodCode());
          if (missing.count) {
            S.FirstFailure(j, field, "There are " + QString::number(missing.count) + " required" + word +
                                         "period(s) that are not recorded in the data. " + ListLeadIn(missing.count) +
                                         missing.codes + ".");
          } else if (!(kindU && kindN)) {
            // The reverse comparison ignores the kind of a record, so it runs only when the
            // teacher has a single kind. With both, the not at school periods would be reported as
            // absent from field 4.
            TCollected unlisted;
            for (const TPeriodUnavailableTD* record : teacher->_ListPeriodsUnavailable)
              if (record->fPeriod && !PrdList.contains(record->fPeriod)) unlisted.Add(record->fPeriod->DayAndPeriodCode());
            if (unlisted.count) {
              S.FirstFailure(j, field, "There are " + QString::number(unlisted.count) + word +
                                           "period(s) that are not recorded in the required data. " +
                                           ListLeadIn(unlisted.count) + unlisted.codes + ".");
            } else {
              // The entry and the data now agree, so what remains is whether a class was placed in
              // one of those periods.
              QList<TPeriodTD*> taught;
              for (TPeriodTD* period : PrdList)
                if (IfTeacherAllocated(teacher, period)) taught << period;
              if (!taught.isEmpty())
                S.FirstFailure(j, field, "The teacher " + name + " takes a class when" + word + "on these periods " +
                                             getPeriodStringFromPrdList(taught) + ".");
            }
          }
        }
      }
      if (!f[7].isEmpty()) {
        int required = 0;
        if (!Str::TryStrToInt(f[7], required) || required == -2) {
          S.FirstFailure(j, 7, QStringLiteral("The requirement for No. days unavailable must be a whole number > 0."));
        } else if (required != teacher->fDaysUnavailable && teacher->fDaysUnavailable > 0) {
          S.FirstFailure(j, 7, "Teacher " + name + " requires " + f[7] + " days unavailable. " +
                                   QString::number(teacher->fDaysUnavailable) + " day(s) unavailable are listed in the data.");
        } else if (DayList() && PeriodList()) {
          // Where D is above 0 it equals the number entered, because a mismatch was reported
          // above.
          const int D = teacher->fDaysUnavailable;
          int freeDays = 0, onAvailable = 0, onUnavailable = 0;
          QStringList freeNames;
          for (TDayTD* day : DayList()->Records()) {
            bool dayFree = true;
            int count = 0;
            const int periodsOfDay = PeriodList()->NoPeriodsOnDay(day);
            for (TPeriodTD* period : PeriodList()->Records()) {
              if (period->GetDay() != day) continue;
              // Built from two parts: 1 if the period is unavailable, plus 2 if the teacher has a
              // class then. So 0 is open and idle, 1 unavailable and idle, 2 a class in an
              // available period and 3 a class in an unavailable one.
              int mark = 0;
              for (const TPeriodUnavailableTD* record : teacher->_ListPeriodsUnavailable)
                if (record->fPeriod == period) mark = 1;
              if (ClassObjFromTeacherAndPeriod(teacher, period)) mark += 2;
              if (mark == 0 || mark == 2) dayFree = false;
              // The first class found ends the day, so a day adds at most one to the two counters
              // together, and they count days, not lessons.
              if (mark == 2) {
                ++onAvailable;
                break;
              }
              if (mark == 3) {
                ++onUnavailable;
                break;
              }
              // A day is free when all its periods have mark 1. On a day of three periods, marks
              // 1, 1, 1 bring count to 3 and the day is named; with 1, 0, 1 the 0 clears dayFree
              // and count stops at 1.
              if (mark == 1 && dayFree && ++count == periodsOfDay) {
                ++freeDays;
                freeNames << day->NameListFormat();
              }
            }
          }
          if (freeDays < D) {
            if (row.RequireResult == Achieved) row.RequireResult = DataNotCompleted;
            const QString text = (freeDays == 0 ? QStringLiteral("None of ") : "Only " + QString::number(freeDays) + " of ") +
                                 "the " + QString::number(D) + " required days for " + name + " " +
                                 (freeDays == 1 ? "has" : "have") + " all periods made unavailable.";
            // Days without a class are the most that could still be made free. With 5 days,
            // classes on 4 and D of 2, 5 - 4 = 1 is too few, so the row is incorrect; with classes
            // on 3, 2 days are left and it is merely not completed.
            if (DayList()->Count() - onAvailable - onUnavailable < D) {
              if (row.RequireResult == DataIncorrect) {
                S.updateMessage(j, 7);
              } else {
                row.RequireResult = DataIncorrect;
                row.RequireRemarksMessage = text;
                if (onAvailable)
                  row.RequireRemarksMessage += " Allocations were made on " + QString::number(onAvailable + onUnavailable) + " days.";
                if (onUnavailable)
                  row.RequireRemarksMessage += " " + QString::number(onUnavailable) + " on days with unavailable periods.";
              }
            } else {
              row.RequireRemarksMessage = text;
            }
          } else if (freeDays >= 1) {
            row.RequireRemarksMessage = "The unavailable day(s) are " + freeNames.join(" ,");
          }
        }
      }
      // Comes last and needs an Achieved row, so work still to be allocated does not replace the
      // remark of a failed requirement. A group of 0 means nothing is left.
      if (row.RequireResult == Achieved) {
        int remaining = 0;
        const int group = GroupLeftToAllocate(teacherA, teacher->GetOrderNo(), &remaining);
        if (group) {
          row.RequireResult = DataNotCompleted;
          row.RequireRemarksMessage = "The teacher " + f[3] + " takes a class in " + GetGrpOrMtng(group) + " which has " +
                                      QString::number(remaining) + " more period(s) to allocate.";
        }
      }
    }
    // Outside the teacher block, so that rows failing on the teacher code are closed as well.
    S.CloseRow(j, true);
  });
}
