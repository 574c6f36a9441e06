/*
 * Builds, updates and tests the sheet rows for groups whose classes share teachers or rooms.
 * GroupRows turns a group into its rows and both imports start from it: one returns them as a new
 * list, the other claims matching rows on an existing sheet or appends new ones. Testing goes the
 * other way, resolving the codes held in a row to classes, teachers and rooms and comparing these
 * with the timetable. The fields are tested in a fixed order because later tests use what earlier
 * ones resolved. Without GroupTDList both imports yield nothing.
 */
#include "timetable/requirements/composite_classes_sheet.h"

#include <algorithm>

#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/requirements/blocked_classes_sheet.h"
#include "timetable/requirements/requirement_lookups.h"
#include "timetable/requirements/requirement_sheet_routines.h"

namespace {

// True means the teacher is also set, so callers may use GetTeacher() without a null check;
// SharesRoom gives the same assurance for the room.
bool SharesTeacher(TClassTD* AClass) { return AClass->GetTeacher() && AClass->TeacherShareAll(); }
bool SharesRoom(TClassTD* AClass) { return AClass->GetRoom() && AClass->RoomShareAll(); }
bool Composite(TClassTD* AClass) { return SharesTeacher(AClass) || SharesRoom(AClass); }

QString NameLabel(TGroupTD* AGroup) { return AGroup->GetMRCG() ? AGroup->GetMRCG()->GetNameLabel() : QString(); }
QString ClassText(const TClassTD* AClass) { return TClassNameTD::NameListFormatOf(AClass->GetClassName()); }
QString ClassCode(const TClassTD* AClass) { return AClass->GetClassName() ? AClass->GetClassName()->GetCode() : QString(); }

// Keeps the order in which items are first met, which is the order the codes have in the group
// row.
template <class T>
void AddOnce(QList<T*>& AList, T* AItem) {
  if (!AList.contains(AItem)) AList << AItem;
}
template <class T>
QString Codes(const QList<T*>& AList) {
  QStringList codes;
  for (const T* item : AList) codes << item->GetCode();
  return codes.join(", ");
}

// Fills fields 3 to 8 and leaves the rest as TRequireRow makes them, so a caller that wants
// something in field 2 must set it afterwards.
TRequireRow Row(TGroupTD* AGroup, const QList<TClassTD*>& AClasses, const QString& ATeachers, const QList<TRoomTD*>& ARooms) {
  TRequireRow row;
  QStringList classes;
  for (const TClassTD* c : AClasses) classes << ClassCode(c);
  row.Require[3] = classes.join(", ");
  row.Require[4] = AGroup->RollClassCodeAndBlock();
  row.Require[5] = ATeachers;
  row.Require[6] = Codes(ARooms);
  row.Require[7] = QString::number(AGroup->Periods());
  row.Require[8] = NameLabel(AGroup);
  return row;
}

// The group row, then a row for each shared teacher with classes when two or more are shared; none for a
// group of fewer than two composite classes.
QList<TRequireRow> GroupRows(TGroupTD* AGroup) {
  QList<TClassTD*> classes;
  QList<TTeacherTD*> teachers;
  QList<TRoomTD*> rooms;
  for (TClassTD* c : AGroup->GetListClasses()) {
    if (!Composite(c)) continue;
    classes << c;
    if (SharesTeacher(c)) AddOnce(teachers, c->GetTeacher());
    if (SharesRoom(c)) AddOnce(rooms, c->GetRoom());
  }
  // One composite class alone shares with nobody in its group, so such a group gets no row at all.
  if (classes.size() < 2) return {};
  QList<TRequireRow> rows = {Row(AGroup, classes, Codes(teachers), rooms)};
  // With a single shared teacher, a teacher row would add nothing to the group row: SC1 and SC2
  // with T3 give one row, while MA1, MA2 (T1) and EN1, EN2 (T2) give three.
  if (teachers.size() < 2) return rows;
  // The group row is already built, so this orders the teacher rows but not the teacher codes
  // listed in the group row.
  std::sort(teachers.begin(), teachers.end(),
            [](const TTeacherTD* a, const TTeacherTD* b) { return a->GetOrderNo() < b->GetOrderNo(); });
  for (TTeacherTD* teacher : teachers) {
    QList<TClassTD*> own;
    QList<TRoomTD*> ownRooms;
    for (TClassTD* c : classes) {
      // Comparing the teacher is not enough: a class can be in the list for its shared room while
      // its teacher is not shared.
      if (c->GetTeacher() != teacher || !SharesTeacher(c)) continue;
      own << c;
      if (SharesRoom(c) && rooms.contains(c->GetRoom())) AddOnce(ownRooms, c->GetRoom());
    }
    if (!own.isEmpty()) rows << Row(AGroup, own, teacher->GetCode(), ownRooms);
  }
  return rows;
}

// Field 2 and the result are left out, so rows differing just in those still count as the same.
bool SameFields(const TRequireRow& ARow, const TRequireRow& AData) {
  for (int k = 3; k <= 8; ++k)
    if (ARow.Require[k] != AData.Require[k]) return false;
  return true;
}

// Tests one row, and is made anew for each. Stop ends the testing of further fields through go,
// whereas a failure in fields 5 to 8 lets the next field be tested. Teachers and rooms must come
// before Periods and Name, as Matching reads the lists they resolve.
class TCompositeRowTest {
public:
  TCompositeRowTest(TRequirementSheet& S, int j, const TGroupCodes& ACodes)
      : S(S), j(j), row(S.Row(j)), f(row.Require), codes(ACodes) {}

  void Run() {
    if (f[3].isEmpty()) {
      S.SetResult(j, DataIncorrect, FixFirst(QStringLiteral("Entering Class codes is mandatory.")));
      S.CloseRow(j);
      return;
    }
    FindClasses();
    // An empty field is skipped, which leaves its list empty; Matching then takes that as no
    // condition on teachers or rooms.
    if (go && !f[5].isEmpty()) SharedTeachers();
    if (go && !f[6].isEmpty()) SharedRooms();
    if (go && !f[7].isEmpty()) Periods();
    if (go && !f[8].isEmpty()) Name();
    // The clash test needs a pair of classes, and is skipped when the row already has an incorrect
    // field to report.
    if (Result() != DataIncorrect && classes.size() > 1) TwoRooms();
    S.CloseRow(j);
  }

private:
  TResultTypes Result() const { return row.RequireResult; }
  void Stop(const QString& ARemark) {
    S.SetResult(j, DataIncorrect, FixFirst(ARemark));
    go = false;
  }
  void Replace(int AField, const QString& ARemark) { S.FirstFailure(j, AField, ARemark, true); }

  void FindClasses() {
    TListn missing;
    classes = getTheClassListFromCode(f[3], false, true, &missing);
    // Without a full set of known classes no later field can be compared, so this ends the row
    // instead of just marking a field.
    if (missing.count || classes.isEmpty())
      return Stop(QString::number(missing.count) + " class code(s) are not recorded, they are:- " + missing.missing + ".");
    // An empty text means that the group in field 4 was accepted; otherwise the text is the remark
    // to show.
    const QString fault = KeepClassesOfGroup(classes, f[4], codes, group);
    if (!fault.isEmpty()) Stop(fault);
  }

  // The periods left of each class: the first named while a shared resource is listed, else the last.
  void Remaining(bool AListed, const QString& AKind) {
    for (const TClassTD* c : classes) {
      const int left = PeriodsLeftOfClass(c);
      if (left <= 0) continue;
      // The first class found moves the result off Achieved, so later ones change nothing. The
      // other branch also accepts DataNotCompleted, so each later class replaces the remark before
      // it.
      if (AListed) {
        if (Result() == Achieved)
          S.SetResult(j, DataNotCompleted,
                      "The group " + f[4] + " still has " + QString::number(left) + " periods left to allocate.");
      } else if (Result() == Achieved || Result() == DataNotCompleted) {
        S.SetResult(j, DataNotCompleted, "There are no " + AKind + " taking the class " + ClassCode(c) + ". There are " +
                                             QString::number(left) + " of the " +
                                             QString::number(c->GetClassGroup()->GetPeriods()) +
                                             " periods left to allocate.");
      }
    }
  }

  void SharedTeachers() {
    TListn unknown;
    teachers = getTheTeacherListFromCode(f[5], &unknown);
    if (unknown.count)
      return S.Overwrite(j, 5, QString::number(unknown.count) + " Shared Teacher code(s) are not recorded, they are:- " +
                                   unknown.missing + ".");
    // One class with a listed shared teacher is enough here. If there is none, the first class
    // that shares a teacher supplies the remark: EN1, EN2 with T1 listed gives "The teacher T2 is
    // shared but not listed." If no class shares a teacher, listed stays false and Remaining uses
    // its other wording.
    bool listed = std::any_of(classes.begin(), classes.end(),
                              [&](TClassTD* c) { return SharesTeacher(c) && teachers.contains(c->GetTeacher()); });
    if (!listed)
      for (TClassTD* c : classes) {
        if (!SharesTeacher(c)) continue;
        listed = true;
        if (!teachers.contains(c->GetTeacher()))
          S.Overwrite(j, 5, "The teacher " + c->GetTeacher()->GetCode() + " is shared but not listed.");
        break;
      }
    // Periods left and the actual teachers are looked at just for a row with no failure so far,
    // including the one possibly set above.
    if (Result() != Achieved) return;
    Remaining(listed, QStringLiteral("teachers"));
    for (TClassTD* c : classes) {
      // A DataNotCompleted row still goes on, so its fully allocated classes are compared; the
      // first incorrect one ends the search.
      if (PeriodsLeftOfClass(c) > 0 || Result() == DataIncorrect) continue;
      for (TPeriodTD* period : AllocatedPeriodsOfClass(c)) {
        // The teacher is asked for by period because an edit can replace the class's own teacher.
        // HI1 belongs to T5 but T4 takes it in period 3, so a row listing T5 fails on that period.
        TTeacherTD* teacher = c->TeacherFromPeriod(period);
        if (!teacher || teachers.contains(teacher)) continue;
        S.Overwrite(j, 5, "The class " + ClassText(c) + " is taken by the teacher " + teacher->NameListFormat() + " on " +
                              period->DayAndPeriodNameListFormat() + ".");
        break;
      }
    }
  }

  void SharedRooms() {
    TListn unknown;
    rooms = getTheRoomListFromCode(f[6], &unknown);
    if (unknown.count)
      return Replace(6, QString::number(unknown.count) + " Shared Room code(s) are not recorded, they are:- " +
                            unknown.missing + ".");
    bool listed = std::any_of(classes.begin(), classes.end(),
                              [&](TClassTD* c) { return SharesRoom(c) && rooms.contains(c->GetRoom()); });
    if (!listed)
      for (TClassTD* c : classes) {
        if (!SharesRoom(c)) continue;
        listed = true;
        if (!rooms.contains(c->GetRoom())) Replace(6, "The Room " + c->GetRoom()->GetCode() + " is shared but not listed.");
        break;
      }
    // Looks at field 6 and not at the whole result, so a row that the teachers left as
    // DataNotCompleted still has its rooms compared.
    if (S.dataInCorrectSet.count(6)) return;
    Remaining(listed, QStringLiteral("Rooms"));
    for (TClassTD* c : classes) {
      if (PeriodsLeftOfClass(c) > 0 || Result() == DataIncorrect) continue;
      for (TPeriodTD* period : AllocatedPeriodsOfClass(c)) {
        TRoomTD* room = c->RoomFromPeriod(period);
        if (!room || rooms.contains(room)) continue;
        Replace(6, "The class " + ClassText(c) + " is taken by the Room " + room->NameListFormat() + " on " +
                       period->DayAndPeriodNameListFormat() + ".");
        break;
      }
    }
  }

  // A class with a teacher or room whose class group has the periods (when APeriods) and the name label
  // (when AName), leading its listed shared teacher and sharing a listed room.
  bool Matching(const int* APeriods, const QString* AName) const {
    // One and the same class must meet all the conditions. Periods found in one class and a listed
    // teacher in another do not make a match. A null argument or an empty list drops its
    // condition.
    for (TClassTD* c : classes) {
      if (!c->GetTeacher() && !c->GetRoom()) continue;
      const TClassGroupTD* cg = c->GetClassGroup();
      if (APeriods && cg->GetPeriods() != *APeriods) continue;
      if (AName && !(cg->GetMRCG() && cg->GetMRCG()->GetNameLabel() == *AName)) continue;
      if (!teachers.isEmpty() && !(SharesTeacher(c) && teachers.contains(c->GetTeacher()) && !c->TeacherShare())) continue;
      if (!rooms.isEmpty() && !(SharesRoom(c) && rooms.contains(c->GetRoom()))) continue;
      return true;
    }
    return false;
  }

  void Periods() {
    bool number = false;
    const int periods = f[7].toInt(&number);
    if (!number)
      return Replace(7, QStringLiteral("The number of periods that the composite classes need to be held for must be a "
                                       "whole number > 0."));
    // Comes before the period lookup, so "2" with no teacher or room listed gets this remark even
    // when the classes do have 2 periods.
    if (teachers.isEmpty() && rooms.isEmpty())
      return Replace(7, QStringLiteral("There must be at least one teacher or one room with a composite class."));
    // "0" parses as a number and gets this far; with EN1 and EN2, whose group has 2 periods, it
    // ends here as "There are no class(es) with 0 periods."
    if (std::none_of(classes.begin(), classes.end(),
                     [&](const TClassTD* c) { return c->GetClassGroup()->GetPeriods() == periods; }))
      return Replace(7, "There are no class(es) with " + f[7] + " periods.");
    if (!Matching(&periods, nullptr))
      Replace(7, "There are no class(es) with " + f[7] + " periods that also have the listed teachers or rooms.");
  }

  void Name() {
    if (std::none_of(classes.begin(), classes.end(), [&](const TClassTD* c) {
          return c->GetClassGroup()->GetMRCG() && c->GetClassGroup()->GetMRCG()->GetNameLabel() == f[8];
        }))
      return Replace(8, "There are no class(es) from a group with the name of " + f[8] + ".");
    bool number = false;
    const int periods = f[7].toInt(&number);
    // Field 7 is optional, so when it is empty the match rests on the name, teachers and rooms
    // alone.
    if (!Matching(f[7].isEmpty() ? nullptr : &periods, &f[8]))
      Replace(8, "There are no class(es) from a group with the name of " + f[8] + " with " + f[7] +
                     " periods that also have the listed teachers or rooms.");
  }

  void TwoRooms() {
    for (int a = 0; a < classes.size(); ++a)
      for (int b = a + 1; b < classes.size(); ++b) {
        TClassTD* first = classes[a];
        TClassTD* second = classes[b];
        TGroupTD* g = GroupOfClass(first);
        // Classes of one group are held together, so equal teachers with different rooms point to
        // a clash. EN1 and EN2 are passed over because both use R3.
        if (g != GroupOfClass(second) || first->GetTeacher() != second->GetTeacher() || first->GetRoom() == second->GetRoom())
          continue;
        const QString who = "The teacher " + TBaseName::CodeOf(first->GetTeacher()) + " has to take classes in ";
        // While periods are still to be allocated the classes' own rooms decide, and the remark
        // names the group instead of a period.
        if (g->GetPeriodsRemaining() > 0)
          return S.SetResult(j, DataIncorrect, who + TBaseName::CodeOf(first->GetRoom()) + " and " +
                                                   TBaseName::CodeOf(second->GetRoom()) + " at the same time in " +
                                                   g->RollClassCodeAndBlock() + ".");
        for (TPeriodTD* period : AllocatedPeriodsOfClass(first)) {
          TTeacherTD* teacher = first->TeacherFromPeriod(period);
          TRoomTD* r1 = first->RoomFromPeriod(period);
          TRoomTD* r2 = second->RoomFromPeriod(period);
          // With the group fully allocated, each period is judged by who and what is really used
          // in it, so edits can remove a clash. MA1 in R1 and MA2 in R2, both with T1, are
          // reported on period 1, and the search ends there.
          if (!teacher || teacher != second->TeacherFromPeriod(period) || !r1 || !r2 || r1 == r2) continue;
          return S.SetResult(j, DataIncorrect, "The teacher " + teacher->GetCode() + " has to take classes in " +
                                                   r1->GetCode() + " and " + r2->GetCode() + " on " +
                                                   period->DayAndPeriodNameListFormat() + ".");
        }
      }
  }

  TRequirementSheet& S;
  int j;
  // This reference and f point into the sheet's own row, so rows must not be added or removed
  // while a test runs. row must stay declared before f, which is initialised from it.
  TRequireRow& row;
  const QString* f;
  const TGroupCodes& codes;
  bool go = true;
  TGroupTD* group = nullptr;
  QList<TClassTD*> classes;
  QList<TTeacherTD*> teachers;
  QList<TRoomTD*> rooms;
};

}  // namespace

QList<TRequireRow> importAndSaveCompositeClasses() {
  QList<TRequireRow> rows;
  if (!GroupTDList) return rows;
  for (TGroupTD* group : GroupTDList->Records()) {
    QList<TRequireRow> own = GroupRows(group);
    // The group row's Pri. and missing name stay empty, a teacher row's are blanks.
    for (int k = 1; k < own.size(); ++k) {
      own[k].Require[2] = QStringLiteral(" ");
      if (own[k].Require[8].isEmpty()) own[k].Require[8] = QStringLiteral(" ");
    }
    rows << own;
  }
  return rows;
}

void importCompositeClasses(TRequirementUpdate& AUpdate) {
  if (!GroupTDList) return;
  TRequirementSheet& s = AUpdate.Sheet();
  for (TGroupTD* group : GroupTDList->Records()) {
    const QList<TRequireRow> rows = GroupRows(group);
    if (rows.isEmpty()) continue;
    // Read before the call below, since a grown row count is how an appended group row is told
    // from a claimed one.
    const int before = s.NoRequire();
    AUpdate.ClaimOrAppend(rows[0], [&](const TRequireRow& ARow) { return SameFields(ARow, rows[0]); });
    const bool appended = s.NoRequire() > before;
    for (int k = 1; k < rows.size(); ++k) {
      // A new group brings all its teacher rows with it. For a group already present, teacher rows
      // are claimed where found and not added: a sheet holding just the 7A A group row ends with 3
      // rows, the others being 7B A and 7C A.
      if (appended) {
        AUpdate.Append(rows[k]);
        continue;
      }
      // Sheet rows are numbered from 1, and the first equal row is the one claimed.
      for (int r = 1; r <= s.NoRequire(); ++r)
        if (SameFields(s.Row(r), rows[k])) {
          AUpdate.Claim(r);
          break;
        }
    }
  }
}

void analyseCompositeClasses(TRequirementSheet& S, bool notConstraintReport) {
  // Built once for the whole sheet; each row test keeps a reference to it, so it has to outlive
  // the TestRows call.
  const TGroupCodes codes;
  S.TestRows(notConstraintReport, [&](int j, TRequireRow&) { TCompositeRowTest(S, j, codes).Run(); });
}
