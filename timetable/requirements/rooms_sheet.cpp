/*
 * Turns the timetable's rooms into requirement rows and tests the rows of the Rooms sheet against
 * the timetable data. RoomRow fixes the field layout, and both the import and the update take
 * their rows from it. The analysis first gathers over-crowding for all classes, then goes through
 * the sheet row by row: it finds the room, then tests unavailable periods, seats, site,
 * completeness and load. The order matters, because an early failure keeps the remark and later
 * ones are mostly just recorded as further fields. A row whose room cannot be settled skips all
 * the tests after that.
 */
#include "timetable/requirements/rooms_sheet.h"

#include <QHash>
#include <stdexcept>

#include "core/str_helpers.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/room_td.h"
#include "timetable/requirements/requirement_lookups.h"
#include "timetable/requirements/requirement_sheet_routines.h"

namespace {

int NoSites() { return TMiscTD::NoSitesOf(GetMiscTD()); }

// Fills the fields the data can supply: 3 code, 4 name, 5 unavailable periods, 6 seats and 7 site.
// The row number, the requirement code and Max. Load in field 8 stay empty here.
TRequireRow RoomRow(TRoomTD* ARoom) {
  TRequireRow row;
  row.Require[3] = ARoom->GetCode();
  row.Require[4] = ARoom->GetName();
  row.Require[5] = getPrdListFromPeriodsUnav(ARoom->_ListPeriodsUnavailable);
  row.Require[6] = QString::number(ARoom->GetSeats());
  // On a single site the field stays blank, and analyseRooms does not test a blank site.
  if (NoSites() > 1) row.Require[7] = QString::number(ARoom->GetSiteNo());
  return row;
}

// Kept per room. The edited list is reported only when the main list is empty.
struct TOverCrowding {
  TCollected main;    // classes whose main room is too small
  TCollected edited;  // allocated periods in another, too small room
};

QString ClassCode(const TClassTD* AClass) { return TBaseName::CodeOf(AClass->GetClassName()); }

// Walks the classes once and returns entries only for rooms that are too small for some class. A
// room with exactly as many seats as students is large enough: 30 students fit 30 seats.
QHash<const TRoomTD*, TOverCrowding> isRoomOverCrowded() {
  QHash<const TRoomTD*, TOverCrowding> crowded;
  TClassListTD* classes = ClassList();
  if (!classes) return crowded;
  for (TClassTD* c : *classes) {
    const int students = c->GetNoStudentsTimetabledLesson();
    if (c->GetRoom() && c->GetRoom()->GetSeats() < students) crowded[c->GetRoom()].main.Add(ClassCode(c));
    const TGroupTD* group = c->GetClassGroup() ? c->GetClassGroup()->GetGroup() : nullptr;
    // Without a group there are no allocated periods to look through, but the main room has been
    // checked by then.
    if (!group) continue;
    for (const TPeriodAllocatedTD* allocated : group->_ListPeriodsAllocated) {
      TRoomTD* room = c->RoomFromPeriod(allocated->GetPeriod());
      // The main room is left out here because the test above has already dealt with it.
      if (room && room != c->GetRoom() && room->GetSeats() < students) crowded[room].edited.Add(ClassCode(c));
    }
  }
  return crowded;
}

// Differs from ListLeadIn in having a singular form. The callers ask only when the count is not
// zero.
QString CrowdLeadIn(int ACount) {
  return ACount == 1 ? QStringLiteral("It is ") : ACount <= 3 ? QStringLiteral("They are ") : QStringLiteral("The first 3 are ");
}

QString JoinedCodes(const TCollected& ACollected) {
  // Turns the blank-separated codes into a list for the remark: "10A 10B " becomes "10A, 10B".
  return ACollected.codes.trimmed().split(' ', Qt::SkipEmptyParts).join(", ");
}

// A number the design reads with -1 for a text that is none.
int ReadInt(const QString& s) {
  // A typed negative number also ends below zero, so callers handle it together with text that is
  // no number; 0 gets through as a value.
  int v = 0;
  return Str::TryStrToInt(s, v) ? v : -1;
}

}  // namespace

QList<TRequireRow> importAndSaveRooms() { return RowsOfList(RoomList(), RoomRow); }

void importRooms(TRequirementUpdate& AUpdate) {
  // Rows are matched on the room code in field 3. Max. Load is not among the compared fields,
  // since RoomRow never fills it and a user's entry would otherwise look like a difference.
  for (const TRequireRow& data : importAndSaveRooms()) AUpdate.MatchOrAppend(data, {3}, {3, 4, 5, 6});
}

void analyseRooms(TRequirementSheet& S, bool notConstraintReport) {
  GetGroupValues();
  // Gathered once before the rows, since it goes through all classes and their periods; each row
  // then only looks up its own room.
  const QHash<const TRoomTD*, TOverCrowding> crowded = isRoomOverCrowded();
  S.TestRows(notConstraintReport, [&](int j, TRequireRow& row) {
    const QString* f = row.Require;
    // Sets result and remark directly, for the tests that do not go through FirstFailure.
    auto set = [&](TResultTypes AResult, const QString& ARemark) { S.SetResult(j, AResult, ARemark); };
    // Stays null when the code is blank or unknown, and the whole block of further tests is then
    // skipped.
    TRoomTD* room = nullptr;
    if (f[3].isEmpty()) {
      set(DataIncorrect, FixFirst("Entering Room codes is mandatory."));
    } else if (!(room = RoomObjFromCode(f[3]))) {
      set(DataIncorrect, FixFirst("This Room code is not recorded."));
    } else if (!f[4].isEmpty() && f[4] != room->GetName()) {
      set(DataIncorrect, FixFirst("The Room name is not consistent with the Room code."));
      // The code did find a room, but with a contradicting name it is unclear which room is meant,
      // so the pointer is dropped to stop the further tests. A blank name is accepted.
      room = nullptr;
    }
    if (room) {
      const int roomNo = room->GetOrderNo();
      // Periods Unavailable, tested outside the first-failure rule.
      if (!f[5].isEmpty()) {
        QList<TPeriodTD*> listed;
        findPeriodListFromCode(f[5], listed);
        if (listed.isEmpty()) {
          set(DataIncorrect, "The Period " + f[5] + " is not recorded.");
        } else {
          // Compares both ways: periods listed on the sheet but missing in the data, and periods
          // in the data but missing on the sheet. Only the first kind is reported if both occur:
          // with P1 and P2 on the sheet and P1 and P3 in the data, the remark names P2 alone.
          TCollected notRecorded, notListed;
          for (TPeriodTD* period : listed)
            if (!room->PeriodUnavailableObjFromPeriod(period)) notRecorded.Add(period->DayAndPeriodCode());
          for (const TPeriodUnavailableTD* record : room->_ListPeriodsUnavailable)
            if (!listed.contains(record->fPeriod)) if (record->fPeriod) notListed.Add(record->fPeriod->DayAndPeriodCode());
          if (notRecorded.count) {
            set(DataIncorrect, "There are " + QString::number(notRecorded.count) +
                                   " required unavailable period(s) that are not recorded in the data. " +
                                   ListLeadIn(notRecorded.count) + notRecorded.codes + ".");
          } else if (notListed.count) {
            set(DataIncorrect, "There are " + QString::number(notListed.count) +
                                   " unavailable period(s) that are not recorded in the required data. " +
                                   ListLeadIn(notListed.count) + notListed.codes + ".");
          } else {
            // Reached only when sheet and data agree on the periods. What is left to find is a
            // class placed in the room during one of them, and the first such period is enough for
            // the remark.
            for (TPeriodTD* period : listed) {
              TClassTD* c = ClassObjFromRoomAndPeriod(room, period);
              if (!c) continue;
              TPeriodUnavailableTD* record = room->PeriodUnavailableObjFromPeriod(period);
              set(DataIncorrect, "On " + period->DayAndPeriodCode() + " the room " + room->NameListFormat() +
                                     " takes the class " + TClassNameTD::NameListFormatOf(c->GetClassName()) +
                                     " when " + (record ? record->AvailabilityStr() : QString()) + ".");
              break;
            }
          }
        }
      }
      // No. Seats.
      if (!f[6].isEmpty()) {
        const int seats = ReadInt(f[6]);
        // A text such as "30a" arrives here as -1; a proper number is compared with the seats in
        // the data.
        if (seats < 0) {
          S.FirstFailure(j, 6, "No. Seats value must be a whole number.");
        } else if (seats != room->GetSeats()) {
          S.FirstFailure(j, 6, "The number of seats in the data for this room is " + QString::number(room->GetSeats()) + ".");
        }
        if (!S.dataInCorrectSet.count(6)) {
          // A room without an entry gets an empty one from value(), which leaves the shared table
          // as it is.
          const TOverCrowding over = crowded.value(room);
          if (over.main.count)
            S.FirstFailure(j, 6, "There are not enough seats in this room for " + QString::number(over.main.count) +
                                     " class(es). " + CrowdLeadIn(over.main.count) + JoinedCodes(over.main) + ".");
          else if (over.edited.count)
            S.FirstFailure(j, 6, "There are not enough seats in this room for " + QString::number(over.edited.count) +
                                     " edited class(es). " + CrowdLeadIn(over.edited.count) + JoinedCodes(over.edited) + ".");
        }
      }
      // Site.
      if (!f[7].isEmpty()) {
        const int site = ReadInt(f[7]);
        // Text that is no number and negative numbers get the message about the allowed range,
        // which depends on the number of sites; other numbers are compared with the recorded site.
        if (site < 0) {
          S.FirstFailure(j, 7, NoSites() <= 1 ? QStringLiteral("If a site number is entered it must be 1, as this is a single site school.")
                                              : "The site number must be a whole number between 1 and " +
                                                    QString::number(NoSites()) + ".");
        } else if (site != room->GetSiteNo()) {
          S.FirstFailure(j, 7, "The site number for this room is recorded as " + QString::number(room->GetSiteNo()) +
                                   " not " + f[7] + ".");
        }
      }
      // Completeness, and Max. Load against the room's load.
      int remaining = 0;
      const int group = GroupLeftToAllocate(roomA, roomNo, &remaining);
      // Unallocated periods matter only while the row is still Achieved; otherwise this would
      // replace the remark of a real failure.
      if (group && row.RequireResult == Achieved)
        set(DataNotCompleted, "The room " + room->GetCode() + " takes a class in " + GetGrpOrMtng(group) + " which has " +
                                  QString::number(remaining) + " more period(s) to allocate.");
      if (!f[8].isEmpty()) {
        // Loads are summed in hundredths, so the sheet's value is multiplied by 100 before the
        // comparison and the sum divided by 100 for the remark. A Max. Load of 12.5 becomes 1250,
        // and a sum of 1300 exceeds it and is shown as 13.
        qint64 load = 0;
        // With everything allocated, the load is the sum over the periods in which the room really
        // has a class.
        if (!group) {
          if (PeriodList())
            for (TPeriodTD* period : PeriodList()->Records())
              if (ClassObjFromRoomAndPeriod(room, period)) load += period->GetLoad();
        } else {
          try {
            // With periods still to allocate, counting placed classes would give too little, so
            // the load comes from the groups that use the room: periods times load of the first
            // class group in each. 4 periods with a load of 100 add 400. Groups without class
            // groups add nothing.
            const int blocks = FindBlcksForRCRmOrTchr(roomA, roomNo);
            for (int b = 1; b <= blocks; ++b)
              if (TGroupTD* g = GroupTDObj(FindGrpfromRCRmOrTchr(roomA, roomNo, b)))
                if (!g->_ListClassGroups.isEmpty())
                  load += qint64(g->_ListClassGroups.first()->GetPeriods()) * g->_ListClassGroups.first()->GetLoad();
          } catch (const std::out_of_range&) {
          }
        }
        bool ok = false;
        const double maxLoad = f[8].toDouble(&ok);
        // A limit that is no number or is negative is not tested, and a load equal to the limit
        // passes. The final true lets this failure replace the DataNotCompleted that may have been
        // set just above; the seat and site tests run before that and do not need it.
        if (ok && maxLoad >= 0 && maxLoad * 100 < double(load))
          S.FirstFailure(j, 8, "The required Max. Total Load (" + f[8] + ") is exceeded with the data load (" +
                                   QString::number(double(load) / 100.0) + ")." +
                                   (group ? QStringLiteral(" All periods have not yet been allocated.") : QString()),
                         true);
      }
    }
    // Runs for rows without a usable room too, so an "App" comment can approve those failures as
    // well.
    S.CloseRow(j, true);
  });
}
