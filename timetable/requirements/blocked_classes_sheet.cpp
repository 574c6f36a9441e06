/*
 * Builds, updates and tests the sheet's rows for groups with two or more teachers. GroupRow turns
 * a group into fields 3, 4, 5, 7 and 8 for both the saved rows and the update, so the two describe
 * a group alike. An analysis makes one TGroupCodes and passes it to TestBlockedRow, which narrows
 * the typed class codes to the classes of the typed group and then tests teachers, free teachers,
 * periods and name against them. KeepClassesOfGroup and ClassesOfCodeInGroup offer the same
 * narrowing to callers and answer with a remark.
 */
#include "timetable/requirements/blocked_classes_sheet.h"

#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/requirements/requirement_lookups.h"
#include "timetable/requirements/requirement_sheet_routines.h"

namespace {

// A group without an MRCG has an empty name, which importAndSaveBlockedClasses later turns into a
// blank.
QString NameLabel(const TGroupTD* AGroup) { return AGroup->GetMRCG() ? AGroup->GetMRCG()->GetNameLabel() : QString(); }

bool OnTheSheet(TGroupTD* AGroup) { return AGroup->GetListTeachers().size() >= 2; }

TRequireRow GroupRow(TGroupTD* AGroup) {
  TRequireRow row;
  QStringList classes, teachers;
  // A class without a class name is passed over, so it leaves no empty entry between the commas.
  for (const TClassTD* c : AGroup->GetListClasses())
    if (c->GetClassName()) classes << c->GetClassName()->GetCode();
  for (const TTeacherTD* teacher : AGroup->GetListTeachers()) teachers << teacher->GetCode();
  row.Require[3] = classes.join(", ");
  row.Require[4] = AGroup->RollClassCodeAndBlock();
  row.Require[5] = teachers.join(", ");
  row.Require[7] = QString::number(AGroup->Periods());
  row.Require[8] = NameLabel(AGroup);
  return row;
}

// The five fields are the ones GroupRow fills. They are compared as text, so the same teachers
// typed in another order make a different row.
bool SameGroup(const TRequireRow& ARow, const TRequireRow& AData) {
  for (int k : {3, 4, 5, 7, 8})
    if (ARow.Require[k] != AData.Require[k]) return false;
  return true;
}

// The callers write at most three names: up to a count of 3 the list is whole, from 4 on it is
// announced as the first three.
QString Lead(int ACount) { return ACount <= 3 ? QStringLiteral("They are ") : QStringLiteral("The first 3 are "); }

// Tests the fields in an order where later steps lean on earlier ones. A blank or unknown class
// code or an unknown group ends the test through stop, which closes the row itself, because
// nothing else can be compared without classes and a group. Faults found later let the test go on
// to the CloseRow at the end.
void TestBlockedRow(TRequirementSheet& S, int j, const TGroupCodes& ACodes) {
  TRequireRow& row = S.Row(j);
  const QString* f = row.Require;
  auto stop = [&](int AField, const QString& ARemark) {
    S.FirstFailure(j, AField, FixFirst(ARemark), true);
    S.CloseRow(j);
  };
  auto fail = [&](int AField, const QString& ARemark) { S.FirstFailure(j, AField, ARemark, true); };
  if (f[3].isEmpty()) return stop(3, QStringLiteral("Entering Class codes is mandatory."));
  TListn missing;
  QList<TClassTD*> classes = getTheClassListFromCode(f[3], true, true, &missing);
  if (missing.count || classes.isEmpty())
    return stop(3, QString::number(missing.count) + " class code(s) are not recorded, they are:- " + missing.missing + ".");
  TGroupTD* group = ACodes.Find(f[4]);
  if (!group) return stop(4, QStringLiteral("The listed group is not recorded."));
  // Walks from the end because removeAt shifts the later items down; a forward walk would pass
  // over the class after a removed one.
  for (int k = int(classes.size()) - 1; k >= 0; --k)
    if (GroupOfClass(classes[k]) != group) classes.removeAt(k);
  // The row stays open here and the other fields are still tested, against an empty class list.
  if (classes.isEmpty()) fail(3, FixFirst(QStringLiteral("There are no recorded classes that are required.")));
  // Every class adds the figures of its whole group. Two classes of a group with 2 periods, 1 of
  // them allocated, give allocated 2 and periods 4.
  int allocated = 0, periods = 0;
  for (const TClassTD* c : classes) {
    allocated += GroupOfClass(c)->_ListPeriodsAllocated.Count();
    periods += GroupOfClass(c)->Periods();
  }
  // Shared by three tests: field 5 fills it, field 6 replaces it, and the periods test asks
  // whether it is empty.
  QList<TTeacherTD*> teachers;
  if (!f[5].isEmpty()) {
    TListn unknown;
    teachers = getTheTeacherListFromCode(f[5], &unknown);
    if (unknown.count) {
      S.SetResult(j, DataIncorrect, QString::number(unknown.count) + " Teacher code(s) are not recorded, they are:- " +
                                        unknown.missing + ".");
    } else if (!classes.isEmpty()) {
      int k = 0;
      QString names;
      // A listed teacher has to be the own teacher of at least one remaining class. k counts all
      // who are not, while the names stop at three.
      for (const TTeacherTD* teacher : teachers) {
        bool teaches = false;
        for (const TClassTD* c : classes) teaches = teaches || c->GetTeacher() == teacher;
        if (!teaches && ++k <= 3) names += teacher->NameListFormat() + " ";
      }
      if (k)
        S.SetResult(j, DataIncorrect, "There are " + QString::number(k) + " teachers that are not recorded in the data. " +
                                          Lead(k) + names + ".");
    }
  }
  if (!f[6].isEmpty()) {
    TListn unknown;
    teachers = getTheTeacherListFromCode(f[6], &unknown);
    if (unknown.count) {
      fail(6, QString::number(unknown.count) + " Free Teacher code(s) are not recorded, they are:- " + unknown.missing + ".");
    } else if (row.RequireResult != DataIncorrect) {
      // Reached only while no data fault stands, so a remark about the classes or teachers is not
      // replaced by one about free teachers.
      int k = 0;
      QString written;
      for (const TTeacherTD* teacher : teachers)
        for (const TClassTD* c : classes)
          if (c->GetTeacher() == teacher) {
            if (++k <= 3)
              written += teacher->NameListFormat() + " (" + TClassNameTD::NameListFormatOf(c->GetClassName()) + ") ";
            // One class is enough: a teacher who takes several of the classes is counted once and
            // named with the first of them.
            break;
          }
      if (k) {
        S.SetResult(j, DataIncorrect,
                    FixFirst("There are " + QString::number(k) + " \"free\" teachers that take listed classes. " + Lead(k) +
                             written + "."));
      } else if (allocated == 0) {
        S.SetResult(j, DataNotCompleted, QStringLiteral("No allocations have been made yet."));
      } else {
        // At the allocated periods a free teacher is checked for unavailability, then for a class,
        // then for a meeting. The first hit writes the remark, and clash carries the break out
        // through all three loops.
        bool clash = false;
        for (const TClassTD* c : classes) {
          for (const TPeriodAllocatedTD* allocation : GroupOfClass(c)->_ListPeriodsAllocated) {
            TPeriodTD* period = allocation->fPeriod;
            // An allocation without a period has no time to compare, and the next line would
            // dereference null.
            if (!period) continue;
            const QString when = period->DayAndPeriodNameListFormat();
            for (TTeacherTD* teacher : teachers) {
              const QString who = "The teacher " + teacher->NameListFormat();
              bool unavailable = false;
              for (const TPeriodUnavailableTD* record : *teacher->GetListPeriodsUnavailable())
                unavailable = unavailable || record->fPeriod == period;
              if (unavailable)
                S.SetResult(j, DataIncorrect, FixFirst(who + " is unavailable to teach when the class " +
                                                       TClassNameTD::NameListFormatOf(c->GetClassName()) +
                                                       " is held on " + when + "."));
              else if (IfTeacherAllocated(teacher, period))
                S.SetResult(j, DataIncorrect, FixFirst(who + " takes a class on " + when + "."));
              else if (TMeetingTD* meeting = MeetingObjFromTeacherAndPeriod(teacher, period))
                S.SetResult(j, DataIncorrect,
                            FixFirst(who + " attends the meeting " + meeting->NameListFormat() + " on " + when + "."));
              else
                continue;
              clash = true;
              break;
            }
            if (clash) break;
          }
          if (clash) break;
        }
        // A clash remark must not be overwritten by the count, hence the test of clash first.
        if (!clash && allocated < periods)
          S.SetResult(j, DataNotCompleted, QString::number(allocated) + " out of " + QString::number(periods) +
                                               " allocations have been made so far.");
      }
    }
  }
  if (!f[7].isEmpty()) {
    bool number = false;
    const int value = f[7].toInt(&number);
    if (!number || value == -2) {
      fail(7, QStringLiteral("The number of periods that the composite classes need to be held for must be a whole number > 0."));
    } else if (!teachers.isEmpty()) {
      // One class whose class group has that many periods is enough. For a block of two periods a
      // typed 0 finds none and is reported.
      bool found = false;
      for (const TClassTD* c : classes) found = found || c->GetClassGroup()->GetPeriods() == value;
      if (!found) fail(7, "There are no class(es) with " + f[7] + " periods.");
    } else {
      fail(7, QStringLiteral("There must be at least one teacher or one room with a composite class."));
    }
  }
  if (!f[8].isEmpty()) {
    bool found = false;
    // A class group without an MRCG has no name to compare and cannot match.
    for (const TClassTD* c : classes)
      found = found || (c->GetClassGroup()->GetMRCG() && c->GetClassGroup()->GetMRCG()->GetNameLabel() == f[8]);
    if (!found) fail(8, "There are no class(es) from a group with the name of " + f[8] + ".");
  }
  // A shortfall is mentioned only on a row that has passed everything so far, so it does not hide
  // a fault or an earlier count of allocations.
  if (row.RequireResult == Achieved)
    for (const TClassTD* c : classes)
      if (GroupOfClass(c)->GetPeriodsRemaining() > 0) {
        S.SetResult(j, DataNotCompleted, "The class " + TClassNameTD::NameListFormatOf(c->GetClassName()) +
                                             " has not had all of its periods allocated.");
        break;
      }
  S.CloseRow(j);
}

}  // namespace

// The first call walks the class groups and fills the hash; later calls only read it, so class
// groups changed in between are not seen. fFound is set even when there is no class group list,
// which leaves the hash empty. A code that is not in the hash gives null.
TGroupTD* TGroupCodes::Find(const QString& ACode) const {
  if (!fFound && ClassGroupList())
    for (TClassGroupTD* classGroup : ClassGroupList()->Records()) {
      const QString code = classGroup->RollClassCodeAndBlock();
      // insert replaces the value of a key that is already there, so without this test the last
      // class group with a code would win instead of the first.
      if (!fGroups.contains(code)) fGroups.insert(code, classGroup->GetGroup());
    }
  fFound = true;
  return fGroups.value(ACode);
}

namespace {

// Returns a remark, empty when the group was found. A blank code leaves AGroup as the caller
// passed it; an unknown one sets it to null.
QString ListedGroup(const QString& ACode, const TGroupCodes& ACodes, TGroupTD*& AGroup) {
  if (ACode.isEmpty()) return QStringLiteral("Entering the group code is mandatory.");
  AGroup = ACodes.Find(ACode);
  return AGroup ? QString() : QStringLiteral("The listed group is not recorded.");
}

QString NoneLeft(const QList<TClassTD*>& AClasses) {
  return AClasses.isEmpty() ? QStringLiteral("There are no recorded classes that are required.") : QString();
}

}  // namespace

// After a blank or unknown code AClasses is as it came, since the remark is returned before the
// removal.
QString KeepClassesOfGroup(QList<TClassTD*>& AClasses, const QString& ACode, const TGroupCodes& ACodes,
                           TGroupTD*& AGroup) {
  const QString fault = ListedGroup(ACode, ACodes, AGroup);
  if (!fault.isEmpty()) return fault;
  AClasses.removeIf([&](const TClassTD* c) { return GroupOfClass(c) != AGroup; });
  return NoneLeft(AClasses);
}

// Replaces whatever AClasses held, unlike KeepClassesOfGroup, which filters the list it is given.
QString ClassesOfCodeInGroup(QList<TClassTD*>& AClasses, const QString& AClassCode, const QString& ACode,
                             const TGroupCodes& ACodes, TGroupTD*& AGroup) {
  const QString fault = ListedGroup(ACode, ACodes, AGroup);
  if (!fault.isEmpty()) {
    AClasses = ClassesWithCode(AClassCode);
    return fault;
  }
  AClasses = ClassesWithCodeInGroup(AClassCode, AGroup);
  return NoneLeft(AClasses);
}

QList<TRequireRow> importAndSaveBlockedClasses() {
  QList<TRequireRow> rows = RowsOfList(GroupTDList, GroupRow, OnTheSheet);
  // The file holds an empty Pri. and a blank for Teachers Free and for a Name the group has not.
  for (TRequireRow& row : rows) {
    row.Require[6] = QStringLiteral(" ");
    if (row.Require[8].isEmpty()) row.Require[8] = QStringLiteral(" ");
  }
  return rows;
}

void importBlockedClasses(TRequirementUpdate& AUpdate) {
  if (!GroupTDList) return;
  for (TGroupTD* group : GroupTDList->Records()) {
    if (!OnTheSheet(group)) continue;
    const TRequireRow data = GroupRow(group);
    AUpdate.ClaimOrAppend(data, [&](const TRequireRow& ARow) { return SameGroup(ARow, data); });
  }
}

void analyseBlockedClasses(TRequirementSheet& S, bool notConstraintReport) {
  // One look-up object serves all rows, so the class groups are walked once per analysis and not
  // once per row.
  const TGroupCodes codes;
  S.TestRows(notConstraintReport, [&](int j, TRequireRow&) { TestBlockedRow(S, j, codes); });
}
