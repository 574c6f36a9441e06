/*
 * Tests constraints written as "[kind,arguments]" and ties the rows of requirement sheets to the
 * constraints they name. getSquareInfo splits the text, sets the row to Achieved with an empty
 * remark and passes it to one of three testers, which write their finding over that starting
 * state. Linking is separate: matchReqsWithConstraints adds to the ALinks entry at the
 * constraint's own index, so the same list can gather links from several sheets. ShowFirstLink
 * then copies the earliest kept link into the constraint's display row.
 */
#include "timetable/requirements/constraint_report.h"

#include "core/number_date_utils.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/requirements/requirement_lookups.h"

namespace {

const QString kNotAllAllocated = QStringLiteral("Not all of the periods for each of the groups have been allocated.");

// Null for a class without a class group, so the callers test the result before they use it.
TGroupTD* GroupOf(const TClassTD* AClass) { return AClass->GetClassGroup() ? AClass->GetClassGroup()->GetGroup() : nullptr; }
QString ClassText(const TClassTD* AClass) { return TClassNameTD::NameListFormatOf(AClass->GetClassName()); }

// The texts of the parenthesised parts of the arguments, in order: "(7A, 7B) (R1) (T1)".
QStringList Parenthesised(const QString& AArguments) {
  // Brackets are paired without nesting: each "(" ends at the next ")". An opening bracket that is
  // never closed ends the scan and keeps the parts already found. An empty pair still adds an
  // empty part, so the parts after it keep their positions.
  QStringList parts;
  int from = 0;
  for (;;) {
    const int open = int(AArguments.indexOf('(', from));
    if (open < 0) break;
    const int close = int(AArguments.indexOf(')', open + 1));
    if (close < 0) break;
    parts << AArguments.mid(open + 1, close - open - 1);
    from = close + 1;
  }
  return parts;
}

// Uses at most the first three names: four names A to D give "A, B and C", and two give "A, B".
QString JoinedNames(const QStringList& ANames) {
  QString text;
  for (int i = 0; i < ANames.size() && i < 3; ++i)
    text += (i == 0 ? QString() : i == 1 ? QStringLiteral(", ") : QStringLiteral(" and ")) + ANames[i];
  return text;
}

// "[SMS,(ENG) 25]" and "[CCMS,(7A, 7B) 28]": no listed class above the size.
void TestClassSizes(TRequireRow& ARow, const QString& AArguments, bool AClassCodes) {
  // For "(ENG) 25" the brackets are at 0 and 4, so the codes are "ENG" and the size is read from
  // position 6, past the bracket and one blank, giving "25".
  const int open = int(AArguments.indexOf('('));
  const int close = int(AArguments.indexOf(')'));
  const QString codes = open >= 0 && close > open ? AArguments.mid(open + 1, close - open - 1) : QString();
  const QString size = close >= 0 ? AArguments.mid(close + 2) : QString();
  TListn missing;
  const QList<TClassTD*> CList = getTheClassListFromCode(codes, true, AClassCodes, &missing);
  auto set = [&](TResultTypes AResult, const QString& ARemark) {
    ARow.RequireResult = AResult;
    ARow.RequireRemarksMessage = ARemark;
  };
  // Unknown codes end the test first, since the checks below would cover only the classes that
  // were found.
  if (missing.count) {
    set(DataIncorrect,
        FixFirst(QString::number(missing.count) + " class code(s) are not recorded, they are:- " + missing.missing + "."));
    return;
  }
  // At most nine digits are accepted, so the largest value, 999999999, still fits the int that
  // toInt returns.
  if (!IsWholeNumber(TrimBlanks(size)) || TrimBlanks(size).size() > 9) {
    set(DataIncorrect, QStringLiteral("The maximum class size must be a whole number."));
    return;
  }
  const int limit = TrimBlanks(size).toInt();
  // Sizes are checked for the whole list before any allocation, so a class that is too large is
  // reported even when periods are also left to allocate. A class of exactly the limit passes: 25
  // students against 25 is no failure.
  for (TClassTD* c : CList) {
    const int students = c->GetNoStudentsTimetabledLesson();
    if (students > limit) {
      set(DataIncorrect, "At " + QString::number(students) + " the maximum class size of " + TrimBlanks(size) + " for " +
                             TBaseName::CodeOf(c->GetClassName()) + " has been exceeded.");
      return;
    }
  }
  // A class without a group is passed over here. The first group that is unallocated or has
  // periods left settles the result.
  for (TClassTD* c : CList) {
    TGroupTD* group = GroupOf(c);
    if (group && (!group->IfAllocated() || group->GetPeriodsRemaining() > 0)) {
      set(DataNotCompleted, kNotAllAllocated);
      return;
    }
  }
}

// maxTeacherLoad: "[TML,25]", no teacher above the total load limit.
void maxTeacherLoad(TRequireRow& ARow, const QString& AArguments) {
  const int limit = DecimalRead(TrimBlanks(AArguments));
  // The remark for success is written first and stays if no teacher is counted; the result is then
  // still the Achieved set by getSquareInfo.
  ARow.RequireRemarksMessage = "All teachers are within the load limit of " + AArguments;
  QStringList names;
  // A teacher counts at once when LoadFinal is above the limit. LoadInfo above the limit counts
  // only while loadNotAllocated holds for that teacher.
  int n = 0;
  // CountTeacher
  if (TeacherList())
    for (const TTeacherTD* teacher : TeacherList()->Records())
      if (teacher->LoadFinal() > limit || (teacher->LoadInfo() > limit && loadNotAllocated(teacher->GetOrderNo()))) {
        ++n;
        names << teacher->NameListFormat();
      }
  // Every teacher found is counted and collected, but JoinedNames prints three at most, so a count
  // of 5 reads "5 teacher(s). The first 3 are A, B and C."
  if (n == 0) return;
  ARow.RequireResult = DataIncorrect;
  ARow.RequireRemarksMessage = "The required Total Load limit of (" + AArguments + ") has been exceeded by " +
                               QString::number(n) + " teacher(s)." + (n <= 3 ? " They are " : " The first 3 are ") +
                               JoinedNames(names) + ".";
}

// "[CCRRC,(classes) (rooms) (roll class)]", "[CCRT,(classes) (rooms) (teacher)]": the classes belong to the
// roll class or are taken by the teacher, and are taken in the listed rooms.
void TestClassesInRooms(TRequireRow& ARow, const QString& AKind, const QString& AArguments) {
  // The first bracket must open the text and hold at least one character; otherwise the row stays
  // as getSquareInfo set it.
  if (!AArguments.startsWith('(') || AArguments.indexOf(')') < 2) return;
  const QStringList parts = Parenthesised(AArguments);
  auto fail = [&](const QString& ARemark) {
    ARow.RequireResult = DataIncorrect;
    ARow.RequireRemarksMessage = ARemark;
  };
  TListn missingClasses;
  const QList<TClassTD*> CList = getTheClassListFromCode(parts.value(0), true, true, &missingClasses);
  if (missingClasses.count)
    fail(FixFirst(QString::number(missingClasses.count) + " class code(s) are not recorded, they are:- " +
                  missingClasses.missing + "."));
  TListn missingRooms;
  const QList<TRoomTD*> RmList = getTheRoomListFromCode(parts.value(1), &missingRooms);
  // The first failure is kept: this check and the one after it are skipped once the row is
  // DataIncorrect, so an earlier remark is not overwritten.
  if (missingRooms.count && ARow.RequireResult != DataIncorrect)
    fail(QString::number(missingRooms.count) + " room code(s) are not recorded, they are:- " + missingRooms.missing + ".");
  // value() gives an empty string when there is no third part, and the roll class or teacher test
  // is then left out.
  const QString code = TrimBlanks(parts.value(2));
  if (ARow.RequireResult != DataIncorrect && !code.isEmpty()) {
    if (AKind == QLatin1String("CCRRC")) {
      const TRollClassTD* rollClass = FirstWithCode(RollClassList(), code);
      if (!rollClass) {
        fail("The required Roll Class " + code + " is not listed in the data.");
      } else {
        for (TClassTD* c : CList) {
          // Roll classes are compared as objects, not by code. A class without a class group has
          // none of its own and therefore counts as a mismatch.
          const TRollClassTD* own = c->GetClassGroup() ? c->GetClassGroup()->GetRollClass() : nullptr;
          if (own == rollClass) continue;
          fail(FixFirst("The required Roll Class " + code + " is not taking the class " + ClassText(c) + ". " +
                        (own ? own->NameListFormat() : QString()) + " is."));
          break;
        }
      }
    } else {
      // Reached for both CCRT and CCRTD, which are tested alike. A class with no teacher also
      // fails.
      const TTeacherTD* teacher = TeacherObjFromCode(code);
      if (!teacher) {
        fail("The required Teacher " + code + " is not listed in the data.");
      } else {
        for (TClassTD* c : CList) {
          if (c->GetTeacher() == teacher) continue;
          fail(FixFirst("The required Teacher " + code + " is not taking the class " + ClassText(c) + ". " +
                        (c->GetTeacher() ? c->GetTeacher()->NameListFormat() : QString()) + " is."));
          break;
        }
      }
    }
  }
  if (ARow.RequireResult == DataIncorrect) return;
  bool allAllocated = true;
  // With one listed room, a class that still has periods to place must already have that room as
  // its own. If it does, the row can end only as not completed; if not, it fails before any
  // allocated period is looked at.
  if (RmList.size() == 1) {
    const TRoomTD* listed = RmList.first();
    for (TClassTD* c : CList) {
      TGroupTD* group = GroupOf(c);
      if (!group || group->GetPeriodsRemaining() <= 0) continue;
      if (c->GetRoom() == listed) {
        allAllocated = false;
        continue;
      }
      fail(FixFirst("The required room " + listed->NameListFormat() + " is not taking the class " + ClassText(c) + ". " +
                    (c->GetRoom() ? c->GetRoom()->NameListFormat() + " is." : QStringLiteral("There is no room taking it."))));
      return;
    }
  }
  // Each period already allocated must have one of the listed rooms. No room at all fails as well,
  // and with an empty room list the first allocated period fails.
  for (TClassTD* c : CList) {
    TGroupTD* group = GroupOf(c);
    if (!group || !group->IfAllocated() || group->GetPeriodsRemaining() > 0) allAllocated = false;
    if (!group) continue;
    for (const TPeriodAllocatedTD* allocated : group->_ListPeriodsAllocated) {
      TPeriodTD* period = allocated->GetPeriod();
      TRoomTD* room = c->RoomFromPeriod(period);
      if (room && RmList.contains(room)) continue;
      fail(FixFirst((room ? "The room " + room->NameListFormat() : QStringLiteral("No room")) +
                    " is listed to take the class " + ClassText(c) + " on " +
                    TPeriodTD::DayAndPeriodNameListFormatOf(period) + ". A listed room must take it."));
      return;
    }
  }
  // A wrong room has returned by now, so missing allocations are reported only when the periods
  // already placed have passed.
  if (!allAllocated && ARow.RequireResult == Achieved) {
    ARow.RequireResult = DataNotCompleted;
    ARow.RequireRemarksMessage = kNotAllAllocated;
  }
}

}  // namespace

void matchReqsWithConstraints(const TRequirementSheet& ASheet, bool ATested, const QList<TRequireRow>& AConstraints,
                              QList<TConstraintLinks>& ALinks) {
  // Sheet rows are numbered from 1 to NoRequire() inclusive, and that number is stored in the
  // link.
  for (int r = 1; r <= ASheet.NoRequire(); ++r) {
    const TRequireRow& row = ASheet.Row(r);
    const QString number = TrimBlanks(row.RequireConstraintNoMessage);
    if (number.isEmpty()) continue;
    // The two lists run in parallel, so the shorter one sets the bound. The loop goes on after a
    // match because several constraints may share a code.
    for (int c = 0; c < AConstraints.size() && c < ALinks.size(); ++c) {
      if (TrimBlanks(AConstraints[c].Code()) != number) continue;
      TConstraintLinks& links = ALinks[c];
      // The count is raised before the test: the tenth match makes it 10 but adds no link.
      if (++links.count > kConstraintLinksKept) continue;
      TConstraintLink link;
      link.sheet = ASheet.theFileNo;
      link.row = r;
      link.comment = row.RequireCommentMessage;
      link.remarks = ATested ? row.RequireRemarksMessage : QString();
      link.result = ATested ? row.RequireResult : NotDetermined;
      links.kept << link;
    }
  }
}

void ShowFirstLink(TRequireRow& AConstraint, const TConstraintLinks& ALinks) {
  if (ALinks.kept.isEmpty()) return;
  const TConstraintLink& first = ALinks.kept.first();
  AConstraint.RequireCommentMessage = first.comment;
  AConstraint.RequireResult = first.result;
  AConstraint.RequireRemarksMessage = first.remarks;
  // The field that held a constraint number now shows where the link came from: the sheet's
  // heading name and the row number.
  AConstraint.RequireConstraintNoMessage = FindReqHeadingName(first.sheet) + " " + QString::number(first.row);
}

void getSquareInfo(TRequireRow& ARow) {
  QString text = TrimBlanks(ARow.Require[3]);
  if (!text.startsWith('[')) return;
  const int close = int(text.indexOf(']'));
  if (close < 0) return;
  // For "[TML,25]" the closing bracket is at 7, leaving "TML,25", which splits at 3 into "TML" and
  // "25". Only the first comma splits, so a list such as "(7A, 7B) 28" stays whole.
  text = text.mid(1, close - 1);
  const int comma = int(text.indexOf(','));
  if (comma < 0) return;
  const QString kind = TrimBlanks(text.left(comma));
  const QString arguments = TrimBlanks(text.mid(comma + 1));
  if (kind.size() < 2 || arguments.size() < 2) return;
  // Must come before the testers: TestClassesInRooms reads the result to decide whether to go on,
  // and a stored failure would stop it.
  ARow.RequireResult = Achieved;
  ARow.RequireRemarksMessage.clear();
  if (kind == QLatin1String("SMS") || kind == QLatin1String("CCMS"))
    TestClassSizes(ARow, arguments, kind == QLatin1String("CCMS"));
  else if (kind == QLatin1String("TML"))
    maxTeacherLoad(ARow, arguments);
  else if (kind == QLatin1String("CCRRC") || kind == QLatin1String("CCRT") || kind == QLatin1String("CCRTD"))
    TestClassesInRooms(ARow, kind, arguments);
  else
    ARow.RequireResult = NotDetermined;  // a kind the program does not test
}
