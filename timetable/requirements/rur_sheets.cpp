/*
 * Turns room usage records into sheet rows, updates an existing sheet from them, and tests each
 * row against the timetable. One set of routines serves both sheets, with AClassType choosing
 * whether field 3 holds class or teacher codes; field 4 holds rooms or a number such as (2),
 * fields 5 and 6 the record's code and name. The test takes codes, rooms, room use and the record
 * in that order, and the cross checks run only if the earlier steps found nothing incorrect.
 */
#include "timetable/requirements/rur_sheets.h"

#include <QHash>
#include <QSet>

#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/requirements/requirement_lookups.h"

namespace {

bool OfKind(const TRURTD* ARUR, bool AClassType) { return AClassType ? ARUR->ClassType() : ARUR->TeacherType(); }

template <class TItem>
QString Codes(const TRefList<TItem>& AList) {
  QStringList codes;
  for (const TItem* item : AList)
    if (item && !item->GetCode().isEmpty()) codes << item->GetCode();
  return codes.join(", ");
}

TRequireRow RURRow(const TRURTD* ARUR, bool AClassType) {
  TRequireRow row;
  row.Require[3] = AClassType ? Codes(ARUR->_ListClassNames) : Codes(ARUR->_ListTeachers);
  row.Require[4] = Codes(ARUR->_ListRooms);
  row.Require[5] = ARUR->GetCode();
  row.Require[6] = ARUR->GetName();
  return row;
}

// Field 3 must match exactly. When the rooms match as text, code and name must match too;
// otherwise only the record's room count in parentheses will do, and code and name are not
// compared. A record with R1 and R2 is thus held by (2).
bool RowHolds(const TRequireRow& ARow, const TRequireRow& AData, const TRURTD* ARUR) {
  if (ARow.Require[3] != AData.Require[3]) return false;
  if (ARow.Require[4] != AData.Require[4]) return ARow.Require[4] == "(" + QString::number(ARUR->_ListRooms.Count()) + ")";
  return ARow.Require[5] == AData.Require[5] && ARow.Require[6] == AData.Require[6];
}

// "The room is ", "These rooms are " or "The first three rooms are ", by the number named.
QString LeadIn(int ACount, const QString& AOne, const QString& ASome, const QString& AFirst) {
  return ACount >= 4 ? AFirst : ACount == 1 ? AOne : ASome;
}
QString RoomLeadIn(int ACount) { return LeadIn(ACount, "The room is ", "These rooms are ", "The first three rooms are "); }

// The record's text is trimmed, but AText is compared as given. The first record of the right kind
// wins, and null means none matched.
TRURTD* RURWith(bool AClassType, const QString& AText, bool AByName) {
  if (RURTDList)
    for (TRURTD* rur : RURTDList->Records())
      if (OfKind(rur, AClassType) && TrimBlanks(AByName ? rur->GetName() : rur->GetCode()) == AText) return rur;
  return nullptr;
}

TGroupTD* GroupOf(const TClassTD* AClass) {
  return AClass->GetClassGroup() ? AClass->GetClassGroup()->GetGroup() : nullptr;
}

// The rooms of the record against the listed rooms, then its class names against the listed classes.
void crossCheck(TRequirementSheet& S, int j, const TRURTD* ARUR, const QString& AClassField,
                const QList<TClassTD*>& AClasses, const QList<TRoomTD*>& ARooms) {
  const QString code = ARUR->GetCode();
  int outside = 0;
  QStringList first;
  // Each room outside the record raises the count, but only the first three codes are kept: five
  // such rooms give a count of 5 and three names.
  for (const TRoomTD* room : ARooms)
    if (!ARUR->_ListRooms.Contains(room) && ++outside <= 3) first << room->GetCode();
  if (outside) {
    S.SetResult(j, DataIncorrect, " There are " + QString::number(outside) + " room(s) that are not included in " +
                                      code + ". " + RoomLeadIn(outside) + first.join(", ") + ".");
  } else if (ARUR->_ListRooms.Count() > ARooms.size()) {
    // Here each listed room is in the record, so the difference of the counts is what the row
    // leaves out: three in the record and two listed gives 1.
    S.SetResult(j, DataIncorrect, " There are " + QString::number(ARUR->_ListRooms.Count() - ARooms.size()) +
                                      " room(s) that are included in " + code +
                                      " that are not listed in the Room code field.");
  }
  if (S.Row(j).RequireResult != Achieved) return;
  const int items = int(CodeItems(AClassField).size());
  // The codes in the field are counted, not AClasses, since more than one class can carry the same
  // class name. AR1 alone against a record of AR1 and AR2 gives 1 against 2.
  if (items != ARUR->_ListClassNames.Count()) {
    S.SetResult(j, DataIncorrect, " There are " + QString::number(items) +
                                      " class code(s) that are in the class code field, but " +
                                      QString::number(ARUR->_ListClassNames.Count()) + " that are in " + code + ".");
    return;
  }
  // Equal counts can still hide a different code, such as AR1, AR3 against AR1, AR2. Class names
  // are gathered once each, so two classes of one name count as one.
  QList<const TClassNameTD*> counted;
  first.clear();
  for (const TClassTD* c : AClasses) {
    const TClassNameTD* name = c->GetClassName();
    if (!name || ARUR->_ListClassNames.Contains(name) || counted.contains(name)) continue;
    counted << name;
    if (first.size() < 3) first << name->GetCode();
  }
  if (!counted.isEmpty())
    S.SetResult(j, DataIncorrect,
                " There are " + QString::number(counted.size()) + " class code(s) that are not included in " + code +
                    ". " +
                    LeadIn(int(counted.size()), "The class code is ", "These class codes are ",
                           "The first three class codes are ") +
                    first.join(", ") + ".");
}

// Looks from the other side, over the whole class list, for a class whose own room belongs to the
// record while its class name does not. Three such classes give one description and 2 others.
void RoomsInClassesOut(TRequirementSheet& S, int j, const TRURTD* ARUR) {
  if (!ClassList()) return;
  TClassTD* found = nullptr;
  int others = 0;
  for (TClassTD* c : *ClassList()) {
    if (!c->GetRoom() || !ARUR->_ListRooms.Contains(c->GetRoom()) || ARUR->_ListClassNames.Contains(c->GetClassName()))
      continue;
    if (!found)
      found = c;
    else
      ++others;
  }
  if (!found) return;
  QString remark = " The class " + TClassNameTD::NameListFormatOf(found->GetClassName()) + " is held in the room " +
                   found->GetRoom()->NameListFormat() + ", a room of " + ARUR->GetCode() +
                   ", but the class is not one of its classes.";
  remark += others > 0 ? " There are " + QString::number(others) +
                             " other classes not in this RUR that are held in rooms that are in this RUR."
                       : QStringLiteral(" There are no other classes not in this RUR that are held in rooms that are in this RUR.");
  S.SetResult(j, DataIncorrect, FixFirst(remark));
}

void TestRURRow(TRequirementSheet& S, int j, bool AClassType) {
  TRequireRow& row = S.Row(j);
  const QString* f = row.Require;
  const QString w = AClassType ? QStringLiteral(" class ") : QStringLiteral(" teacher ");
  auto stop = [&](int AField, const QString& ARemark) {
    S.FirstFailure(j, AField, FixFirst(ARemark), true);
    S.CloseRow(j);
  };
  if (f[3].isEmpty()) return stop(3, "Entering" + w + "codes is mandatory.");
  TListn missing;
  QList<TClassTD*> classes;
  QList<TTeacherTD*> teachers;
  if (AClassType)
    classes = getTheClassListFromCode(f[3], true, true, &missing);
  else
    teachers = getTheTeacherListFromCode(f[3], &missing);
  if (missing.count)
    return stop(3, QString::number(missing.count) + w + "code(s) are not recorded, they are:- " + missing.missing + ".");
  if (f[4].isEmpty()) return stop(4, "Entering room codes, or the number of rooms in parentheses (), is mandatory.");
  TListn missingRooms;
  QList<TRoomTD*> rooms = getTheRoomListFromCode(f[4], &missingRooms);
  // A number such as (2) is no room code, so it turns up as a missing one.
  // NumberOfRoomsInParentheses() then tells the two apart: (2) gives 2, while R1, RX gives a
  // negative number and stops the row.
  const bool numberForm = missingRooms.count > 0;
  const int number = NumberOfRoomsInParentheses(f[4]);
  if (numberForm && number < 0)
    return stop(4, QString::number(missingRooms.count) + " Room code(s) are not recorded, they are:- " +
                       missingRooms.missing + ".");
  if (numberForm) rooms.clear();
  // A teacher row has no classes of its own yet; they are the classes whose teacher is listed,
  // except those with TeacherShare() set.
  if (!AClassType && ClassList())
    for (TClassTD* c : *ClassList())
      if (teachers.contains(c->GetTeacher()) && !c->TeacherShare()) classes << c;

  // With (0), or without classes, the room use is not tested and adds no remark.
  if ((number > 0 || !rooms.isEmpty()) && !classes.isEmpty()) {
    QHash<const TPeriodTD*, int> held;
    QSet<const TRoomTD*> metAllocated, metOpen;
    // Allocated and wanted periods are a and p; u counts lessons in unlisted rooms and b those
    // without a room. For classes with periods left, k counts those without a room of their own
    // and m those whose room is not listed.
    int a = 0, p = 0, u = 0, b = 0, k = 0, m = 0;
    QStringList unlisted, notListed;
    const TPeriodTD* firstBlank = nullptr;
    const TClassGroupTD* firstUnroomed = nullptr;
    for (TClassTD* c : classes) {
      TGroupTD* group = GroupOf(c);
      if (!group) continue;
      // Both sums are taken per class, so classes of one group count its periods again: two
      // classes in a group of 2 periods give 4 of 4.
      a += group->_ListPeriodsAllocated.Count();
      p += group->Periods();
      for (const TPeriodAllocatedTD* allocation : group->_ListPeriodsAllocated) {
        TPeriodTD* period = allocation->fPeriod;
        if (!period) continue;
        // held is the number of rooms needed at once in a period; a class with RoomShare() set
        // does not ask for one of its own.
        if (!c->RoomShare()) ++held[period];
        TRoomTD* room = c->RoomFromPeriod(period);
        if (room && room->GetOrderNo() != 0) {
          if (!numberForm && !rooms.contains(room)) {
            ++u;
            if (!metAllocated.contains(room)) {
              metAllocated.insert(room);
              if (metAllocated.size() <= 3)
                unlisted << room->NameListFormat() + " on " + period->DayAndPeriodNameListFormat();
            }
          }
        } else if (c->ClassNameFromPeriod(period)) {
          if (b++ == 0) firstBlank = period;
        }
      }
      if (group->GetPeriodsRemaining() > 0) {
        if (!c->GetRoom()) {
          if (k++ == 0) firstUnroomed = c->GetClassGroup();
        } else if (!numberForm && !rooms.contains(c->GetRoom())) {
          ++m;
          if (!metOpen.contains(c->GetRoom())) {
            metOpen.insert(c->GetRoom());
            if (metOpen.size() <= 3) notListed << c->GetRoom()->NameListFormat();
          }
        }
      }
    }
    row.RequireRemarksMessage =
        AClassType ? QStringLiteral("The listed class(es) have ") : QStringLiteral("The class(es) taken by the listed teacher(s) have ");
    if (a == p) {
      // Two classes in the same two periods against (1) make 2 exceed 1 twice, which gives 2
      // periods. This comparison is made only once all periods are allocated.
      const int limit = numberForm ? number : int(rooms.size());
      int over = 0;
      for (int count : held)
        if (count > limit) ++over;
      if (over) {
        S.SetResult(j, DataIncorrect, "There are " + QString::number(over) +
                                          " periods in the cycle where there are more classes allocated than rooms available.");
      } else {
        row.RequireRemarksMessage += "all of their periods allocated. ";
      }
    } else if (row.RequireResult != DataIncorrect) {
      row.RequireResult = DataNotCompleted;
      row.RequireRemarksMessage += a == 0 ? QStringLiteral("none of their periods allocated. ")
                                          : QString::number(a) + " of their " + QString::number(p) + " periods allocated. ";
    }
    if (!numberForm && a > 0) {
      if (u > 0) {
        row.RequireResult = DataIncorrect;
        row.RequireRemarksMessage += QString::number(u) + " class(es) in unlisted room(s). " +
                                     RoomLeadIn(int(metAllocated.size())) + unlisted.join(", ") + ".";
      } else if (b > 0 && row.RequireResult != DataIncorrect) {
        row.RequireResult = DataNotCompleted;
        row.RequireRemarksMessage += QString::number(b) + " class(es) in single class groups with <blank> room(s). " +
                                     (b == 1 ? "It is on " : "The first one is on ") +
                                     firstBlank->DayAndPeriodNameListFormat() + ".";
      } else if (a == p && row.RequireResult == Achieved) {
        // When listed rooms cover each allocated period, the sentence that all periods are
        // allocated is dropped; the number form keeps it.
        row.RequireRemarksMessage.clear();
      }
    }
    // For periods still open the class's own room is judged: one that is not listed is incorrect
    // and is told before a blank one, which is only incomplete.
    if (!numberForm && a < p && row.RequireResult != DataIncorrect && (k > 0 || m > 0)) {
      if (m > 0) {
        row.RequireResult = DataIncorrect;
        row.RequireRemarksMessage += QString::number(m) + " class(es) that are not in listed rooms. " +
                                     RoomLeadIn(int(metOpen.size())) + notListed.join(", ") + ".";
      } else {
        row.RequireResult = DataNotCompleted;
        row.RequireRemarksMessage += QString::number(k) + " class(es) with <blank> rooms. The first group is " +
                                     TClassGroupTD::RollClassCodeAndBlockOf(firstUnroomed);
      }
    }
  }

  TRURTD* rur = nullptr;
  if (!f[5].isEmpty() || !f[6].isEmpty()) {
    // The code is looked up first. If it gives a record, the name is only compared with it; if
    // not, the name is looked up by itself.
    if (!f[5].isEmpty() && !(rur = RURWith(AClassType, f[5], false)))
      S.FirstFailure(j, 5, "The RUR code " + f[5] + " is not recorded.", true);
    if (!f[6].isEmpty()) {
      if (rur) {
        if (TrimBlanks(rur->GetName()) != f[6])
          S.FirstFailure(j, 6, "The RUR code " + f[5] + " is not from the same RUR as the name " + f[6] + ".", true);
      } else if (!(rur = RURWith(AClassType, f[6], true))) {
        S.FirstFailure(j, 6, "The RUR name " + f[6] + " is not recorded.", true);
      }
    }
  }
  // rooms was emptied for the number form, so a row with (2) gets no cross checks. The result is
  // read again before the second one: a fault from crossCheck() prevents it, while an incomplete
  // row skips the first and still gets the second.
  if (AClassType && rur && !classes.isEmpty() && !rooms.isEmpty()) {
    if (row.RequireResult == Achieved) crossCheck(S, j, rur, f[3], classes, rooms);
    if (row.RequireResult == Achieved || row.RequireResult == DataNotCompleted) RoomsInClassesOut(S, j, rur);
  }
  S.CloseRow(j);
}

}  // namespace

bool RURSheetsWritten() { return RURTDList && RURTDList->Count() > 0; }

QList<TRequireRow> importAndSaveRURs(bool AClassType) {
  QList<TRequireRow> rows;
  if (RURTDList)
    for (const TRURTD* rur : RURTDList->Records())
      if (OfKind(rur, AClassType)) rows << RURRow(rur, AClassType);
  return rows;
}

void importRURs(TRequirementUpdate& AUpdate, bool AClassType) {
  if (!RURTDList) return;
  TRequirementSheet& S = AUpdate.Sheet();
  for (const TRURTD* rur : RURTDList->Records()) {
    if (!OfKind(rur, AClassType)) continue;
    const TRequireRow data = RURRow(rur, AClassType);
    bool present = false;
    // The search ends at the first row that holds the record. That is enough to prevent an append;
    // claiming it also needs a row up to StartAt() whose state is still 0.
    for (int r = 1; r <= S.NoRequire() && !present; ++r) {
      if (!RowHolds(S.Row(r), data, rur)) continue;
      present = true;
      if (r <= AUpdate.StartAt() && AUpdate.State(r) == 0) AUpdate.Claim(r);
    }
    if (!present) AUpdate.Append(data);
  }
}

void analyseRURs(TRequirementSheet& S, bool AClassType, bool notConstraintReport) {
  S.TestRows(notConstraintReport, [&](int j, TRequireRow&) { TestRURRow(S, j, AClassType); });
}
