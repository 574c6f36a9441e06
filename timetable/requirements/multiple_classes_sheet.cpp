/*
 * Builds rows from the same-teacher sets and tests rows of class codes, teacher codes and a Y or N
 * for same periods against the timetable. SetRow supplies Require fields 3 and 4 for both the
 * import and the update. For the analysis the group tables are refreshed first, then a
 * TMultipleRowTest checks each row: class codes, teachers, periods still to allocate, then same
 * periods. Later tests look at the result left by earlier ones, so their order decides what a row
 * ends with. The causes of a clash are added last and leave the result alone.
 */
#include "timetable/requirements/multiple_classes_sheet.h"

#include <QSet>

#include "core/array_utils.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/group_clash_array.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/requirements/requirement_lookups.h"
#include "timetable/requirements/requirement_sheet_routines.h"

namespace {

QString ClassText(const TClassTD* AClass) { return TClassNameTD::NameListFormatOf(AClass->GetClassName()); }

// A teacher whose order number is zero or below counts as no teacher, so callers need one null
// test.
TTeacherTD* TeacherOfOwn(const TClassTD* AClass) {
  TTeacherTD* teacher = AClass->GetTeacher();
  return teacher && teacher->GetOrderNo() > 0 ? teacher : nullptr;
}

TRequireRow SetRow(const TSameTeacherTD* ASet) {
  TRequireRow row;
  QStringList classes, teachers;
  for (const TClassTD* c : ASet->_ListClasses)
    if (c->GetClassName()) classes << c->GetClassName()->GetCode();
  for (const TTeacherTD* teacher : ASet->_ListTeachers)
    if (teacher) teachers << teacher->GetCode();
  row.Require[3] = classes.join(", ");
  row.Require[4] = teachers.join(", ");
  return row;
}

// Each class's teacher and class code; with more than one teacher, their count first.
QString TeachersSummary(const QList<TClassTD*>& AClasses) {
  QString text;
  // Being a set, it counts a teacher of several classes once: T1 taking both MA1 and EN1 gives a
  // size of 1 and no leading count.
  QSet<const TTeacherTD*> teachers;
  for (const TClassTD* c : AClasses) {
    if (!c->GetClassName() || !c->GetTeacher()) continue;
    text += c->GetTeacher()->NameListFormat() + " takes " + c->GetClassName()->GetCode() + ". ";
    teachers.insert(c->GetTeacher());
  }
  if (teachers.size() > 1) text = "The classes are taken by " + QString::number(teachers.size()) + " different teachers. " + text;
  return text;
}

template <class T>
QString Shared(const QString& AKind, const QList<T*>& AFirst, const QList<T*>& ASecond) {
  QString text;
  for (const T* item : AFirst)
    if (ASecond.contains(item)) text += " " + AKind + " " + item->GetCode();
  return text;
}

// Why the two groups of a row of two classes clash: shared teachers, rooms and roll classes, and the room
// usage records their classes together exceed.
QString ClashCauses(const QList<TClassTD*>& AClasses) {
  if (AClasses.size() != 2) return {};
  TGroupTD* a = GroupOfClass(AClasses[0]);
  TGroupTD* b = GroupOfClass(AClasses[1]);
  if (!a || !b || a == b) return {};
  QString text = a->RollClassCodeAndBlock() + " & " + b->RollClassCodeAndBlock() + " :- ";
  const int ga = a->GetOrderNo(), gb = b->GetOrderNo();
  // The order numbers index the array directly, so both are held against its bounds before At
  // reads it.
  if (ga < int(ArrayGroupClash.size()) && gb < int(ArrayGroupClash[std::size_t(ga)].size()) && At(ArrayGroupClash, ga, gb) < 3)
    text += Shared("T", a->GetListTeachers(), b->GetListTeachers()) + Shared("R", a->GetListRooms(), b->GetListRooms()) +
            Shared("RC", a->GetListRollClasses(), b->GetListRollClasses());
  if (RURTDList)
    for (const TRURTD* rur : RURTDList->Records()) {
      const int r = rur->GetOrderNo();
      if (r >= int(TheSchool.RURGroups.size()) || r >= int(TheSchool.RURRoomLimit.size())) continue;
      const Array1DInteger& groups = TheSchool.RURGroups[std::size_t(r)];
      if (ga >= int(groups.size()) || gb >= int(groups.size())) continue;
      // The demand of both groups is added and must exceed the limit to be named: with a limit of
      // 3, groups using 2 and 2 give 3 < 4 and are reported, while 2 and 1 just fit.
      if (At(TheSchool.RURRoomLimit, r) < At(groups, ga) + At(groups, gb)) text += " RUR " + QString::number(r);
    }
  return text;
}

// Holds the state of one row's test. A new object is made for each row, so the class list cannot
// carry over to the next one.
class TMultipleRowTest {
public:
  TMultipleRowTest(TRequirementSheet& S, int j) : S(S), j(j), row(S.Row(j)), f(row.Require) {}

  void Run() {
    if (f[3].isEmpty()) {
      S.SetResult(j, DataIncorrect, FixFirst(QStringLiteral("Entering Class codes is mandatory.")));
      S.CloseRow(j);
      return;
    }
    TListn missing;
    // One unknown code is enough to fail the row and skip the teacher test: "MA1, ZZ" gives a
    // count of 1 and names ZZ.
    classes = getTheClassListFromCode(f[3], true, true, &missing);
    if (missing.count)
      S.SetResult(j, DataIncorrect,
                  FixFirst(QString::number(missing.count) + " class code(s) are not recorded, they are:- " + missing.missing + "."));
    else if (!f[4].isEmpty())
      SameTeachers();
    // Asked while the row is still Achieved, so unallocated periods do not hide a teacher problem
    // already found. The first class with periods left ends the search.
    if (Result() == Achieved)
      for (const TClassTD* c : classes)
        if (PeriodsLeftOfClass(c) > 0) {
          S.SetResult(j, DataNotCompleted, "The class " + ClassText(c) + " has not had all of its periods allocated.");
          break;
        }
    // Blanks are trimmed but case counts: " N" is tested as N, while "y" matches neither letter
    // and the test is skipped.
    const QString same = TrimBlanks(f[5]);
    if ((same == "Y" || same == "N") && Result() != DataIncorrect) SamePeriods(same == "Y");
    S.CloseRow(j);
    // Appended to the remark, not set, so the text of an earlier failure stays in front of the
    // causes.
    const QString causes = ClashCauses(classes);
    if (!causes.isEmpty()) row.RequireRemarksMessage += " Clashes " + causes + ".";
  }

private:
  TResultTypes Result() const { return row.RequireResult; }

  // Works in two passes: first the teacher each class is listed with, then the teacher who takes
  // it in each allocated period. The second pass catches single periods handed to someone else.
  void SameTeachers() {
    TListn unknown;
    const QList<TTeacherTD*> listed = getTheTeacherListFromCode(f[4], &unknown);
    if (unknown.count) {
      S.SetResult(j, DataIncorrect,
                  QString::number(unknown.count) + " Teacher code(s) are not recorded, they are:- " + unknown.missing + ".");
      return;
    }
    if (!listed.isEmpty() && !classes.isEmpty() && Result() == Achieved) {
      const TTeacherTD* first = nullptr;
      for (const TClassTD* c : classes) {
        TTeacherTD* own = TeacherOfOwn(c);
        if (!own) {
          // The loop goes on after this, because a later class with an unlisted teacher must still
          // turn the row to DataIncorrect. The test of the result keeps the first such class in
          // the remark.
          if (Result() == Achieved)
            S.SetResult(j, DataNotCompleted,
                        "The class " + ClassText(c) + " has no teacher listed to take it in [7A] Class Information.");
        } else if (!listed.contains(own)) {
          S.SetResult(j, DataIncorrect,
                      "The class " + ClassText(c) + " is taken by the teacher " + own->NameListFormat() + " who is not recorded.");
          break;
        } else if (!first) {
          first = own;
        } else if (own != first && Result() == Achieved) {
          // Both teachers are listed but differ, as with MA1 by T1 and MA2 by T2 against "T1, T2".
          // This is milder than an unlisted teacher, so the loop continues to look for one.
          S.SetResult(j, Compromised, TeachersSummary(classes));
        }
      }
    }
    if (Result() == DataIncorrect) return;
    for (TClassTD* c : classes)
      for (const TPeriodAllocatedTD* allocation : GroupOfClass(c)->_ListPeriodsAllocated) {
        TPeriodTD* period = allocation->fPeriod;
        TTeacherTD* teacher = period ? c->TeacherFromPeriod(period) : nullptr;
        if (!teacher) continue;
        const QString taken = "The class " + ClassText(c) + " is taken by the teacher " + teacher->NameListFormat();
        const QString when = period->DayAndPeriodNameListFormat();
        if (!listed.contains(teacher))
          return S.SetResult(j, DataIncorrect, taken + " who is not recorded on " + when + ".");
        // Reached when the period's teacher is listed but is not the class's own. HI1 belongs to
        // T1 and is taken by T3 in period 3: "T1, T3" fails here, while "T1" alone fails the test
        // above.
        if (TTeacherTD* own = TeacherOfOwn(c); own && own != teacher)
          return S.SetResult(j, DataIncorrect,
                             taken + " on " + when + ". " + own->NameListFormat() + " is also used at other time(s).");
      }
  }

  void SamePeriods(bool ASame) {
    TGroupTD* a = classes.isEmpty() ? nullptr : GroupOfClass(classes.first());
    TGroupTD* b = classes.isEmpty() ? nullptr : GroupOfClass(classes.last());
    if (classes.size() < 2 || !a || !b)
      return S.SetResult(j, DataIncorrect, QStringLiteral("Two classes are needed to test the Same Periods."));
    const QList<TPeriodTD*> ofA = AllocatedPeriodsOfClass(classes.first());
    for (TPeriodTD* period : AllocatedPeriodsOfClass(classes.last())) {
      // One comparison serves both wishes. With Y a period is passed over when the first class has
      // it too, with N when it does not; the first period that breaks the wish is reported.
      if (ofA.contains(period) == ASame) continue;
      return S.SetResult(j, DataIncorrect, "The group " + b->RollClassCodeAndBlock() + " has been allocated on " +
                                               period->DayAndPeriodNameListFormat() + ". The group " +
                                               a->RollClassCodeAndBlock() +
                                               (ASame ? " was not allocated then." : " was also allocated then."));
    }
  }

  TRequirementSheet& S;
  int j;
  TRequireRow& row;
  // Points into row, so row must stay declared above it: members are initialised in the order of
  // declaration.
  const QString* f;
  QList<TClassTD*> classes;
};

}  // namespace

QList<TRequireRow> importAndSaveMultipleClasses() {
  QList<TRequireRow> rows = RowsOfList(SameTeacherTDList, SetRow);
  for (TRequireRow& row : rows) row.Require[2] = row.Require[5] = QStringLiteral(" ");
  return rows;
}

void importMultipleClasses(TRequirementUpdate& AUpdate) {
  if (!SameTeacherTDList) return;
  // Field 5 is in neither list, so the user's Same Periods entry survives when a set finds its row
  // again.
  for (const TSameTeacherTD* set : SameTeacherTDList->Records()) AUpdate.MatchOrAppend(SetRow(set), {3, 4}, {3, 4});
}

void analyseMultipleClasses(TRequirementSheet& S, bool notConstraintReport) {
  // These calls come before the rows are tested because ClashCauses reads the shared clash and
  // room usage arrays.
  GetGroupValues();
  GetGroupRURValues();
  SetUpArrayGroupClash(true);
  S.TestRows(notConstraintReport, [&](int j, TRequireRow&) { TMultipleRowTest(S, j).Run(); });
}
