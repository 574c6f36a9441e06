/*
 * Turns the teacher records into sheet rows and tests each row of such a sheet against the records
 * and the timetable. TeacherRow is the single place where a record becomes a row; the listing and
 * the import both go through it. The analysis first collects the teachers who shift between sites,
 * then takes a row through its code, names, loads, yard duty areas, rooms and daily limits. The
 * outcome gathers in the row's RequireResult, which later steps read before they write, so the
 * order of the tests decides which remark a row ends with. Loads are held as whole hundredths and
 * shown as decimals.
 */
#include "timetable/requirements/teachers_sheet.h"

#include <QSet>
#include <cmath>

#include "core/number_date_utils.h"
#include "core/str_helpers.h"
#include "core/task_names.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/requirements/requirement_lookups.h"
#include "timetable/requirements/requirement_sheet_routines.h"

namespace {

int NoSites() { return TMiscTD::NoSitesOf(GetMiscTD()); }
// Reads as 0 when there is no misc record, as does the consecutive periods limit below.
int PeriodsTeacherOff() { return GetMiscTD() ? GetMiscTD()->fPeriodsTeacherOff : 0; }
int SchoolConsecutivePeriods() { return GetMiscTD() ? GetMiscTD()->fConsecutivePeriods : 0; }

// The separator has to stay a comma, because findYDAreaListFromCode splits the cell at commas and
// trims the blanks around each code.
QString UnAvailYD(const TTeacherTD* ATeacher) {
  QStringList codes;
  for (const TYardDutyAreaTD* area : ATeacher->_ListUnavailableYardDutyAreas) codes << area->GetCode();
  return codes.join(", ");
}

// Fills the columns a teacher record can supply. Columns 9, 10, 13 and 16 stay blank here: the
// teaching load, unscheduled duty load, room and minimum load requirements come from the sheet
// alone.
TRequireRow TeacherRow(const TTeacherTD* ATeacher) {
  TRequireRow row;
  row.Require[3] = ATeacher->GetCode();
  row.Require[4] = ATeacher->GetSalutation();
  row.Require[5] = ATeacher->GetFirstName();
  row.Require[6] = ATeacher->GetMiddleName();
  row.Require[7] = ATeacher->GetFamilyName();
  row.Require[8] = DecimalWrite(ATeacher->GetLoadProposed());
  row.Require[11] = DecimalWrite(ATeacher->GetLoadMaxYD());
  row.Require[12] = UnAvailYD(ATeacher);
  // The record holds only a flag; the number written is the one shared by the whole school. A
  // teacher without the flag gets a blank cell, which the analysis passes over. Column 15 works
  // the same way.
  if (ATeacher->fPeriodsOff) row.Require[14] = QString::number(PeriodsTeacherOff());
  if (ATeacher->fConsecutivePeriods) row.Require[15] = QString::number(SchoolConsecutivePeriods());
  return row;
}

// Gives 0 for a code that has no area, which the range test in findYDAreaListFromCode relies on to
// reject unknown ends.
int getYDAreaNumber(const QString& ACode) {
  const TYardDutyAreaTD* area = FirstWithCode(YardDutyAreaList(), ACode);
  return area ? area->GetOrderNo() : 0;
}

// Reads a cell such as "A, C-E" into areas. A plain code adds its one area, and a dash makes a
// range over order numbers: if C is 3 and E is 5, the areas numbered 3, 4 and 5 are added. Codes
// that match no area are dropped without notice, so the result can be shorter than the text.
QList<const TYardDutyAreaTD*> findYDAreaListFromCode(const QString& Text) {
  QList<const TYardDutyAreaTD*> areas;
  if (!YardDutyAreaList()) return areas;
  for (const QString& raw : Text.split(',')) {
    const QString item = TrimBlanks(raw);
    const int dash = int(item.indexOf('-'));
    if (dash < 0) {
      if (const TYardDutyAreaTD* area = FirstWithCode(YardDutyAreaList(), item)) areas << area;
      continue;
    }
    const int from = getYDAreaNumber(TrimBlanks(item.left(dash)));
    const int to = getYDAreaNumber(TrimBlanks(item.mid(dash + 1)));
    // An unknown start gives from = 0 and an unknown end gives to = 0, below any valid start, so
    // this one test drops both as well as a reversed range.
    if (from < 1 || to < from) continue;
    for (const TYardDutyAreaTD* area : YardDutyAreaList()->Records())
      if (area->GetOrderNo() >= from && area->GetOrderNo() <= to) areas << area;
  }
  return areas;
}

// A number of the sheet read as a decimal; -1 for a text that is none.
double ReadDecimal(const QString& s) {
  bool ok = false;
  const double v = s.toDouble(&ok);
  return ok ? v : -1;
}

// Rounds instead of truncating, because a product such as 0.29 * 100 falls just below 29 in binary
// and would become 28. "7.25" gives 725, and a text that is no number gives -100.
int Hundredths(const QString& s) { return int(std::lround(ReadDecimal(s) * 100)); }

// A whole number of the sheet; -2 for a text that is none.
int ReadWhole(const QString& s) {
  int v = 0;
  return Str::TryStrToInt(s, v) ? v : -2;
}

// The way back from hundredths for remarks: 725 becomes "7.25" and 700 becomes "7".
QString Plain(int AHundredths) { return QString::number(double(AHundredths) / 100.0); }

// Teachers who move between sites from one period to the next or for a yard duty.
QSet<const TTeacherTD*> getSiteShifts() {
  // Works through the periods in list order and compares a teacher's room now with the room in the
  // period before it. A teacher enters the set once and is then skipped, so the result tells who
  // shifts but not when or how often.
  QSet<const TTeacherTD*> flagged;
  if (NoSites() <= 1 || !PeriodList() || !GroupList()) return flagged;
  TPeriodTD* previous = nullptr;
  for (TPeriodTD* period : PeriodList()->Records()) {
    for (TGroupTD* group : GroupList()->Records()) {
      if (!group->IfPeriodAllocated(period)) continue;
      for (TClassTD* c : group->_ListClasses) {
        TTeacherTD* teacher = c->TeacherFromPeriod(period);
        TRoomTD* room = c->RoomFromPeriod(period);
        // No comparison is made without a teacher and a room, in a period marked as a site move,
        // in a period numbered below 2, or at the start of the list. The yard duty check further
        // down is not bound by these exceptions.
        if (!teacher || !room || flagged.contains(teacher) || period->GetSiteMove() || period->GetPeriodNo() < 2 ||
            !previous)
          continue;
        if (TClassTD* before = ClassObjFromTeacherAndPeriod(teacher, previous))
          if (TRoomTD* beforeRoom = before->RoomFromPeriod(previous))
            if (beforeRoom->GetSiteNo() != room->GetSiteNo()) flagged.insert(teacher);
      }
    }
    // Runs for each period after its classes, so a teacher already flagged by a room change is not
    // tested again.
    if (TeacherList())
      for (TTeacherTD* teacher : TeacherList()->Records())
        if (!flagged.contains(teacher) && IfYardDutySiteClash(teacher, period)) flagged.insert(teacher);
    // Must stay the last step of the loop; set any earlier, a period would be compared with itself
    // and no shift would show.
    previous = period;
  }
  return flagged;
}

QString ClassText(const TClassTD* AClass) { return TClassNameTD::NameListFormatOf(AClass->GetClassName()); }
QString GroupText(const TClassTD* AClass) { return TClassGroupTD::RollClassCodeAndBlockOf(AClass->GetClassGroup()); }
// Gives 0 for a class without a class group, so remarks can be built for it.
int GroupPeriods(const TClassTD* AClass) { return AClass->GetClassGroup() ? AClass->GetClassGroup()->GetPeriods() : 0; }

}  // namespace

QList<TRequireRow> importAndSaveTeachers() { return RowsOfList(TeacherList(), TeacherRow); }

// Looks for a sheet row that already states the teacher's data and appends a fresh one when Match
// finds none. The first function picks rows by teacher code, the second decides whether such a row
// agrees with the record.
void importTeachers(TRequirementUpdate& AUpdate) {
  if (!TeacherList()) return;
  TRequirementSheet& S = AUpdate.Sheet();
  for (const TTeacherTD* teacher : TeacherList()->Records()) {
    const TRequireRow data = TeacherRow(teacher);
    const bool found = AUpdate.Match([&](const TRequireRow& row) { return row.Require[3] == TrimBlanks(data.Require[3]); },
                                     [&](const TRequireRow& row, bool) {
                                       // Column 12 is left out because its text may list the same
                                       // areas in another order or as a range; it is compared as a
                                       // list of areas below. Columns 9, 10 and 13 are not
                                       // compared, as the record has nothing to hold against them.
                                       for (int k : {3, 4, 5, 6, 7, 8, 11, 14, 15})
                                         if (row.Require[k] != data.Require[k]) return false;
                                       // A minimum load has no counterpart in the data, so a row
                                       // that carries one does not count as the same.
                                       if (!row.Require[16].isEmpty()) return false;
                                       if (teacher->_ListUnavailableYardDutyAreas.IsEmpty()) return row.Require[12].isEmpty();
                                       // Called without write, so the sheet is left untouched and
                                       // the row number 0 is never used.
                                       return UnavYDAreaWrong(S, 0, row.Require[12], false, teacher);
                                     });
    if (!found) AUpdate.Append(data);
  }
}

// Despite the name, true means agreement. The cell is expanded into areas and compared with the
// teacher's own list by membership, so order does not matter: "B, A" agrees with areas A and B.
bool UnavYDAreaWrong(TRequirementSheet& S, int No, const QString& text, bool write, const TTeacherTD* tchr) {
  const QList<const TYardDutyAreaTD*> read = findYDAreaListFromCode(text);
  QList<const TYardDutyAreaTD*> own;
  for (const TYardDutyAreaTD* area : tchr->_ListUnavailableYardDutyAreas) own << area;
  if (read.size() == own.size() && read.isEmpty()) return true;
  const bool sameCount = read.size() == own.size();
  // Without write only the answer counts, and lists of unequal length cannot agree, so the search
  // for differences is skipped.
  if (!sameCount && !write) return false;
  // ReqTest: the areas of one list the other lacks, counting stops at the fourth.
  auto differences = [](const QList<const TYardDutyAreaTD*>& AFrom, const QList<const TYardDutyAreaTD*>& AIn) {
    QStringList codes;
    int count = 0;
    for (const TYardDutyAreaTD* area : AFrom) {
      if (AIn.contains(area)) continue;
      if (++count <= 3) codes << area->GetCode();
      if (count == 4) break;
    }
    return std::pair<int, QStringList>(count, codes);
  };
  // Counts areas of the text that the teacher lacks. For "A, B, C" against a teacher with only A,
  // k is 2 and codes holds B and C.
  auto [k, codes] = differences(read, own);
  // Only when the text adds nothing is the opposite direction tried. For "A" against a teacher
  // with A and B, the first count is 0 and this one gives 1, with B.
  if (k == 0) std::tie(k, codes) = differences(own, read);
  if (k == 0) return sameCount;
  // k never exceeds 4, so up to 3 the codes are the complete set and at 4 they are just the
  // leading three.
  if (write)
    S.Overwrite(No, 12, "There are " + QString::number(k) +
                            " unavailable Yard Duty Area(s) that are not recorded in the data. " +
                            (k <= 3 ? "(" + codes.join(", ") + ")" : "The first 3 are " + codes.join(", ")) + ".");
  return false;
}

// Checks the room cell in two passes. The first goes over the classes, looking at the room entered
// for the class while its group still has periods to place, and at the periods already allocated.
// The second goes over all periods and looks up what the teacher takes then. A broken rule is a
// failure; a room not yet entered normally makes the row only Data Not Completed.
void testTeacherRooms(TRequirementSheet& S, int No, const TTeacherTD* tchr) {
  TRequireRow& row = S.Row(No);
  const QString field = row.Require[13];
  // A tilde turns the list round: "R1, R2" allows only those two rooms, while "~R1, R2" allows any
  // room but them. Whatever stands before the tilde is ignored.
  const bool barred = field.contains('~');
  const QString listText = barred ? TrimBlanks(field.mid(field.indexOf('~') + 1)) : field;
  TListn missing;
  const QList<TRoomTD*> RmList = getTheRoomListFromCode(listText, &missing);
  // With exactly one allowed room, a class without an entered room is a failure instead of
  // unfinished data. A barred list never gets this treatment, however short.
  const bool onlyOne = !barred && RmList.size() == 1;
  // A failure is written while the row is Achieved or Data Not Completed; true when it was written.
  auto fail = [&](const QString& ARemark) {
    // Taken before FirstFailure, since that call can change the result being tested.
    const bool written = row.RequireResult == Achieved || row.RequireResult == DataNotCompleted;
    S.FirstFailure(No, 13, ARemark, true);
    return written;
  };
  // The room breaks the list: a barred room taken, or a room outside the allowed ones.
  auto breaks = [&](const TRoomTD* ARoom) { return barred == RmList.contains(const_cast<TRoomTD*>(ARoom)); };
  const QString T = tchr->NameListFormat();
  const QString only = ". This teacher can only take classes in " + field + ".";
  bool incomplete = false;
  if (missing.count) fail(QString::number(missing.count) + " room code(s) are not recorded, they are:- " + missing.missing + ".");

  // Unknown room codes leave RmList incomplete, and an allowed room could then look forbidden, so
  // this pass is skipped.
  if (!missing.count && ClassList())
    for (TClassTD* c : *ClassList()) {
      TGroupTD* group = c->GetClassGroup() ? c->GetClassGroup()->GetGroup() : nullptr;
      const QString C = ClassText(c);
      const int remaining = group ? group->GetPeriodsRemaining() : 0;
      bool endPass = false;
      // The teacher and room of the class itself matter only while periods remain to be placed.
      // Once all are placed, the loop over allocated periods below judges the real rooms.
      if (c->GetTeacher() == tchr && remaining > 0) {
        incomplete = true;
        if (const TRoomTD* room = c->GetRoom(); room && room->GetOrderNo() >= 1) {
          // For "~R1" a class in R1 is barred and in the list, true == true, so it breaks the
          // rule. For "R1" a class in R2 is neither, false == false, and breaks it too.
          if (breaks(room)) {
            fail(barred ? "The Teacher " + T + " is not to take a class in the room " + room->NameListFormat() +
                              ". This teacher takes " + C + " in that room."
                        : "The Teacher " + T + " is not taking a class in one of the listed rooms. This teacher takes " +
                              C + " in " + room->NameListFormat() + ".");
            endPass = true;
          }
        } else if (onlyOne) {
          fail("In [7A] Class Information the teacher " + T + " takes " + C + " in " + GroupText(c) +
               " without an entered room. " + " This teacher can only take classes in " + field + ".");
          endPass = true;
        } else if (row.RequireResult == Achieved) {
          S.SetResult(No, DataNotCompleted,
                      "In [7A] Class Information the teacher " + T + " takes " + C + " in " + GroupText(c) +
                          " without an entered room. " + QString::number(remaining) + " of the " +
                          QString::number(GroupPeriods(c)) + " periods are still to be allocated.");
        }
      }
      // Ends the whole walk over classes after an information stage failure, before the periods of
      // this class are looked at.
      if (endPass) break;
      if (group)
        for (const TPeriodAllocatedTD* allocated : group->_ListPeriodsAllocated) {
          if (row.RequireResult != Achieved && row.RequireResult != DataNotCompleted) break;
          TPeriodTD* period = allocated->GetPeriod();
          // The teacher of a class can differ from period to period, so only the periods this
          // teacher takes are judged, even if the class is entered under someone else.
          if (c->TeacherFromPeriod(period) != tchr) continue;
          const QString D = period->DayAndPeriodCode();
          const TRoomTD* room = c->RoomFromPeriod(period);
          if (room && room->GetOrderNo() >= 1) {
            if (!breaks(room)) continue;
            fail(barred ? "The Teacher " + T + " is not to take a class in the room " + room->NameListFormat() +
                              ". This teacher takes " + C + " in that room on " + D
                        : "The Teacher " + T + " is not taking a class in one of the listed rooms. This teacher takes " +
                              C + " in " + room->NameListFormat() + " on " + D);
            break;
          }
          if (onlyOne) {
            fail("The teacher " + T + " takes " + C + " in " + GroupText(c) + " without an entered room on " + D + only);
            break;
          }
          if (row.RequireResult == Achieved)
            S.SetResult(No, DataNotCompleted,
                        "The teacher " + T + " takes " + C + " in " + GroupText(c) + " without an entered room on " + D +
                            ". " + QString::number(remaining) + " of the " + QString::number(GroupPeriods(c)) +
                            " periods are still to be allocated.");
        }
      if (row.RequireResult == DataIncorrect) break;
    }

  // Starts from the teacher's timetable instead of the class groups, so it does not depend on the
  // teacher entered for a class or on a group's allocated periods.
  if (PeriodList())
    for (TPeriodTD* period : PeriodList()->Records()) {
      TClassTD* c = ClassObjFromTeacherAndPeriod(tchr, period);
      if (!c) continue;
      const QString C = ClassText(c);
      const QString D = period->DayAndPeriodCode();
      const TRoomTD* room = c->RoomFromPeriod(period);
      if (room && room->GetOrderNo() > 0) {
        // The fail call is reached only for a forbidden room, and the loop ends only if that call
        // found the row still open to a failure.
        if (breaks(room) &&
            fail(barred ? "The Teacher " + T + " is not to take a class in the room " + room->NameListFormat() +
                              ". This teacher takes " + C + " in this room on " + D + "."
                        : "The Teacher " + T + " is not taking a class in one of the listed rooms. This teacher takes " +
                              C + " in " + room->NameListFormat() + " on " + D + "."))
          break;
      } else if (onlyOne) {
        if (fail("The teacher " + T + " takes " + C + " in " + GroupText(c) + " without an entered room on " + D + only))
          break;
      } else if (row.RequireResult == Achieved) {
        TGroupTD* group = c->GetClassGroup() ? c->GetClassGroup()->GetGroup() : nullptr;
        S.SetResult(No, DataNotCompleted,
                    "The teacher " + T + " takes " + C + " in " + GroupText(c) + " without an entered room on " + D +
                        ". " + QString::number(group ? group->GetPeriodsRemaining() : 0) + " of the " +
                        QString::number(GroupPeriods(c)) + " periods are still to be allocated.");
      }
    }

  // Reached with incomplete set when, for example, a class has an allowed room entered but two
  // periods still to place: nothing is broken yet, but nothing is settled either.
  if (row.RequireResult == Achieved && incomplete)
    S.SetResult(No, DataNotCompleted,
                "The room(s) that " + T +
                    " can/cannot use has not been contravened, but all class allocations have not yet been made.");
}

void analyseTeachers(TRequirementSheet& S, bool notConstraintReport) {
  GetGroupValues();
  // Built once ahead of the rows, because it walks all periods, groups and teachers; each row then
  // needs just a set lookup.
  const QSet<const TTeacherTD*> siteShifts = getSiteShifts();
  const QString branch = BranchLabelFromTaskTD(TIAllocationPeriodConstraints);
  S.TestRows(notConstraintReport, [&](int j, TRequireRow& row) {
    const QString* f = row.Require;
    // A row without a usable code or with a wrong name returns at once. It has no teacher to test
    // against, and it also misses the approval step at the end, so a comment cannot approve it
    // from here.
    if (f[3].isEmpty()) {
      S.SetResult(j, DataIncorrect, FixFirst("Entering Teacher codes is mandatory."));
      return;
    }
    TTeacherTD* teacher = TeacherObjFromCode(f[3]);
    if (!teacher) {
      S.SetResult(j, DataIncorrect, FixFirst("This Teacher code is not recorded."));
      return;
    }
    const struct {
      int field;
      const char* what;
      QString value;
    } names[] = {{4, "title", teacher->GetSalutation()},
                 {5, "first name", teacher->GetFirstName()},
                 {6, "middle name", teacher->GetMiddleName()},
                 {7, "family name", teacher->GetFamilyName()}};
    // Blank name cells require nothing. The first cell that differs from the record ends the row,
    // in the order title, first, middle, family name.
    for (const auto& name : names)
      if (!f[name.field].isEmpty() && f[name.field] != name.value) {
        S.SetResult(j, DataIncorrect,
                    FixFirst("The required Teacher " + QString::fromLatin1(name.what) + " (" + f[name.field] +
                             ") is not consistent with the data (" + name.value + ")."));
        return;
      }
    const QString name = teacher->NameListFormat();
    const int orderNo = teacher->GetOrderNo();
    auto rule = [&](int AField, const QString& ARemark) { S.FirstFailure(j, AField, ARemark, true); };

    // The cell must equal the proposed load before that load is used as a limit. With "7.5" the
    // value is 750: a proposed load of 700 is a mismatch, while 750 with a final load of 800 is an
    // excess. The information stage load counts only if loadNotAllocated holds for the teacher.
    if (!f[8].isEmpty()) {
      const int proposed = teacher->GetLoadProposed();
      if (Hundredths(f[8]) != proposed) {
        S.SetResult(j, DataIncorrect, "The required Max. Total Load (" + f[8] +
                                          ") is not consistent with the proposed load data (" + Plain(proposed) + ").");
      } else if (proposed < teacher->LoadFinal()) {
        S.SetResult(j, DataIncorrect, "The required Max. Total Load (" + f[8] + ") for " + name +
                                          " has been exceeded and is " + DecimalWrite(teacher->LoadFinal()) + ".");
      } else if (proposed < teacher->LoadInfo() && loadNotAllocated(orderNo)) {
        S.SetResult(j, DataIncorrect, "The required Max. Total Load (" + f[8] + ") for " + name +
                                          " has been exceeded and is " + DecimalWrite(teacher->LoadInfo()) +
                                          " in the Information stage.");
      }
    }
    if (!f[9].isEmpty()) {
      // Unlike the total load, this limit has no stored value to match, so it is held directly
      // against the loads, the final one first. A text that is no number gives -100, below even a
      // load of 0, and fails.
      const double limit = ReadDecimal(f[9]) * 100;
      if (limit < teacher->GetClassLoadFinal())
        rule(9, "The required Max. Teaching Load (" + f[9] + ") for " + name + " has been exceeded and is " +
                    DecimalWrite(teacher->GetClassLoadFinal()) + ".");
      else if (limit < teacher->GetClassLoad())
        rule(9, "The required Max. Teaching Load (" + f[9] + ") for " + name + " has been exceeded and is " +
                    DecimalWrite(teacher->GetClassLoad()) + " in the information stage");
    }
    if (!f[10].isEmpty() && ReadDecimal(f[10]) * 100 < teacher->GetUnscheduledDutyLoad())
      rule(10, "The required Max. Unscheduled Duty Load (" + f[10] + ") has been exceeded for " + name + ".");
    if (!f[11].isEmpty()) {
      // As with the total load, the cell must first agree with the record; only then is the
      // record's maximum compared with the final yard duty load.
      if (Hundredths(f[11]) != teacher->GetLoadMaxYD())
        rule(11, "The required Max. Yard Duty Load (" + f[11] + ") is not consistent with the data (" +
                     Plain(teacher->GetLoadMaxYD()) + ").");
      else if (teacher->GetLoadMaxYD() < teacher->GetYardDutyLoadFinal())
        rule(11, "The required Max. YD Load (" + f[11] + ") has been exceeded.");
    }
    if (!f[12].isEmpty()) UnavYDAreaWrong(S, j, f[12], true, teacher);
    if (!f[13].isEmpty()) testTeacherRooms(S, j, teacher);

    // Periods off and consecutive periods, day by day over the periods of the usual load.
    const int mostUsed = GetMiscTD() ? GetMiscTD()->GetPeriodLoadMostUsed() : 0;
    // Periods with less than the usual load are left out, so they count neither as a period off
    // nor towards a run. The list order of the periods is kept, which the consecutive count
    // depends on.
    auto periodsOfDay = [&](const TDayTD* ADay) {
      QList<TPeriodTD*> periods;
      if (PeriodList())
        for (TPeriodTD* period : PeriodList()->Records())
          if (period->GetDay() == ADay && period->GetLoad() >= mostUsed) periods << period;
      return periods;
    };
    if (!f[14].isEmpty()) {
      const int value = ReadWhole(f[14]);
      const int school = PeriodsTeacherOff();
      // The checks go from the cell to the school value to the teacher's flag, and the timetable
      // is examined only when all three agree. From there on the cell and school hold the same
      // number.
      if (value == -2) {
        rule(14, "The value of " + f[14] + " must be a whole number greater than 0. ");
      } else if (value != school) {
        rule(14, "The value of " + f[14] + " is not equal to " + QString::number(school) +
                     " which is the value listed in " + branch + ".");
      } else if (!teacher->fPeriodsOff) {
        rule(14, "Teacher " + name + " requires " + f[14] + " period(s) off per day, but the data does not record this in " +
                     branch + ".");
      } else if (DayList()) {
        // Counts the free periods of each day and stops at the first day that falls short. With 2
        // required, a day of 6 counted periods with 5 taken leaves 1 and fails.
        for (TDayTD* day : DayList()->Records()) {
          int count = 0;
          for (TPeriodTD* period : periodsOfDay(day))
            if (!IfTeacherAllocated(teacher, period)) ++count;
          if (count < school) {
            rule(14, "Teacher " + name + " requires " + f[14] + " period(s) off per day, but only gets " +
                         QString::number(count) + " on " + day->NameListFormat() + ".");
            break;
          }
        }
      }
    }
    if (!f[15].isEmpty()) {
      const int value = ReadWhole(f[15]);
      const int school = SchoolConsecutivePeriods();
      if (value == -2) {
        rule(15, "The value of " + f[15] + " must be a whole number greater than 0.");
      } else if (value != school) {
        rule(15, "The value of " + f[15] + " is not equal to " + QString::number(school) +
                     " which is the value listed in " + branch + ".");
      } else if (!teacher->fConsecutivePeriods) {
        rule(15, "Teacher " + name + " requires " + f[15] +
                     " disallowing consecutive periods per day, but the data does not record this in " + branch + ".");
      } else if (DayList()) {
        bool over = false;
        for (TDayTD* day : DayList()->Records()) {
          int run = 0;
          for (TPeriodTD* period : periodsOfDay(day)) {
            // A free period sets the run back to 0, and each day starts anew. With a limit of 3,
            // taken, taken, taken, free, taken gives 1, 2, 3, 0, 1 and passes; a fourth in a row
            // gives 4 and fails.
            run = ClassObjFromTeacherAndPeriod(teacher, period) ? run + 1 : 0;
            if (run > school) {
              rule(15, "Teacher " + name + " requires a limit of " + f[15] +
                           " consecutive period(s) per day, but gets more than that on " + day->NameListFormat() + ".");
              over = true;
              break;
            }
          }
          // The inner break leaves only the day, so this flag is needed to end the walk over days
          // after one remark.
          if (over) break;
        }
      }
    }
    // The minimum is held against the final load, which the remark quotes.
    if (!f[16].isEmpty() && Hundredths(f[16]) > teacher->LoadFinal())
      rule(16, "The required Min. Total Load (" + f[16] + ") is greater than (" + Plain(teacher->LoadFinal()) + ").");

    // Only a row that broke no rule is tested for being finished. A move between sites takes
    // precedence over periods still to allocate, so such a row reads Compromised.
    if (row.RequireResult == Achieved) {
      if (NoSites() > 1 && siteShifts.contains(teacher)) {
        S.SetResult(j, Compromised, QStringLiteral("(Moving between sites)"));
      } else {
        int remaining = 0;
        // A group of 0 means nothing is left to allocate; otherwise remaining has been filled for
        // the remark.
        if (const int group = GroupLeftToAllocate(teacherA, orderNo, &remaining))
          S.SetResult(j, DataNotCompleted, "The teacher " + f[3] + " takes a class in " + GetGrpOrMtng(group) +
                                               " which has " + QString::number(remaining) + " more period(s) to allocate.");
      }
    }
    // Runs after all tests because it judges the final result: an approving comment matters only
    // on a row that is not Achieved. The alternative check also applies to Achieved rows.
    if (row.RequireResult != Achieved && StartApproved(row.RequireCommentMessage))
      row.RequireResult = Approved;
    else if (StartAlternativeUsed(row.RequireCommentMessage, row.Code()))
      row.RequireResult = AlternativeUsed;
    row.RequireRemarksMessage += S.createResultMessage();
  });
}
