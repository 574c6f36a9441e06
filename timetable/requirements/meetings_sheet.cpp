/*
 * Writes the meetings as requirement rows and tests a sheet's rows against them. TMeetingLookups
 * is built once per sheet, so rows do not search the lists again. A row is first compared field by
 * field with its meeting: name, teachers, unavailable periods and load. Only a row still Achieved
 * after that is judged on the timetable itself: whether the meeting has a period, whether a
 * teacher is needed elsewhere then, and whether a teacher is unavailable.
 */
#include "timetable/requirements/meetings_sheet.h"

#include <QHash>

#include "core/number_date_utils.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/requirements/requirement_lookups.h"
#include "timetable/requirements/requirement_sheet_routines.h"

namespace {

TRequireRow MeetingRow(const TMeetingTD* AMeeting) {
  TRequireRow row;
  row.Require[3] = AMeeting->GetCode();
  row.Require[4] = AMeeting->GetName();
  QStringList teachers;
  for (const TTeacherTD* teacher : AMeeting->_ListTeachers) teachers << teacher->GetCode();
  row.Require[5] = teachers.join(", ");
  row.Require[6] = getPrdListFromPeriodsUnav(AMeeting->_ListPeriodsUnavailable);
  row.Require[7] = DecimalWrite(AMeeting->fLoad);
  return row;
}

// The meetings and groups a sheet's rows ask about, found once for the sheet: a meeting by its code (the
// first of the list with it), and the meetings and the allocated groups at a period in their lists' order.
class TMeetingLookups {
public:
  TMeetingLookups() {
    if (!MeetingList()) return;
    for (TMeetingTD* meeting : MeetingList()->Records()) {
      if (!fFirst) fFirst = meeting;
      // insert() would replace an earlier meeting with the same code, so this check is what keeps
      // the first one.
      if (!fByCode.contains(meeting->GetCode())) fByCode.insert(meeting->GetCode(), meeting);
      // A meeting without a period can be found by code but is not listed under any period.
      if (meeting->GetPeriod()) fMeetingsAt[meeting->GetPeriod()] << meeting;
    }
  }
  // Null when no meeting has the code.
  TMeetingTD* Meeting(const QString& code) const { return fByCode.value(code); }
  TMeetingTD* FirstMeeting() const { return fFirst; }
  QList<TMeetingTD*> MeetingsAt(const TPeriodTD* APeriod) const { return fMeetingsAt.value(APeriod); }
  // Filled on demand: the first question about a period scans the groups, and later ones reuse the
  // list. The reference points into the hash, so use it before asking about another period, whose
  // insertion may move the entries.
  const QList<TGroupTD*>& GroupsAllocatedAt(TPeriodTD* APeriod) {
    auto found = fGroupsAt.find(APeriod);
    if (found != fGroupsAt.end()) return *found;
    // The entry is created before the scan, so a period with no groups is also remembered and not
    // scanned again.
    QList<TGroupTD*>& groups = fGroupsAt[APeriod];
    if (GroupList())
      for (TGroupTD* group : GroupList()->Records())
        if (group->IfPeriodAllocated(APeriod)) groups << group;
    return groups;
  }

private:
  TMeetingTD* fFirst = nullptr;
  QHash<QString, TMeetingTD*> fByCode;
  QHash<const TPeriodTD*, QList<TMeetingTD*>> fMeetingsAt;
  QHash<const TPeriodTD*, QList<TGroupTD*>> fGroupsAt;
};

// The teacher-clash text of a meeting allocated in APeriod; empty when no teacher is elsewhere.
QString TeacherClashes(const TMeetingTD* AMeeting, TPeriodTD* APeriod, TMeetingLookups& ALookups) {
  // The heading is put in place first and discarded at the end if no clash was found.
  QString text = " Teacher clashes on " + APeriod->DayAndPeriodCode() + ". ";
  bool clash = false;
  for (TTeacherTD* teacher : AMeeting->_ListTeachers) {
    // Adds the text and sets clash in one step when the teacher is in another meeting at this
    // period. The period is tested here as well because FirstMeeting() may be held at a different
    // time.
    const auto inOther = [&](const TMeetingTD* other) {
      if (other == AMeeting || other->GetPeriod() != APeriod || !other->HasTeacher(teacher)) return false;
      text += teacher->GetCode() + " is in the meeting " + other->NameListFormat() + ".";
      return clash = true;
    };
    // Once a clash is found, only the list's first meeting is asked about the next teachers.
    if (clash) {
      if (TMeetingTD* first = ALookups.FirstMeeting()) inOther(first);
    } else {
      // Stops at the first other meeting, so only one is named for this teacher.
      for (TMeetingTD* other : ALookups.MeetingsAt(APeriod))
        if (inOther(other)) break;
    }
    // clash may already be true from a meeting or an earlier teacher. The loop then ends after the
    // period's first group; otherwise it goes on until a group's class is taken by the teacher.
    for (TGroupTD* group : ALookups.GroupsAllocatedAt(APeriod)) {
      for (TClassTD* c : group->_ListClasses)
        if (c->TeacherFromPeriod(APeriod) == teacher) {
          text += teacher->GetCode() + " takes " + TClassNameTD::NameListFormatOf(c->GetClassName()) + " in " +
                  group->RollClassCodeAndBlock() + ".";
          clash = true;
          break;
        }
      if (clash) break;
    }
  }
  return clash ? text : QString();
}

}  // namespace

QList<TRequireRow> importAndSaveMeetings() { return RowsOfList(MeetingList(), MeetingRow); }

void importMeetings(TRequirementUpdate& AUpdate) {
  for (const TRequireRow& data : importAndSaveMeetings()) AUpdate.MatchOrAppend(data, {3}, {3, 4, 5, 6, 7});
}

void analyseMeetings(TRequirementSheet& S, bool notConstraintReport) {
  // Built before the rows and shared by them through the lambda's capture. It holds pointers and
  // lists taken at that moment, so the meetings and allocations must not change while the sheet is
  // tested.
  TMeetingLookups lookups;
  S.TestRows(notConstraintReport, [&](int j, TRequireRow& row) {
    const QString* f = row.Require;
    // The only early return: a row without a code does not reach CloseRow below.
    if (f[3].isEmpty()) {
      S.SetResult(j, DataIncorrect, FixFirst("Entering Meeting codes is mandatory."));
      return;
    }
    TMeetingTD* meeting = lookups.Meeting(f[3]);
    if (!meeting) {
      S.FirstFailure(j, 3, FixFirst("This Meeting code (" + f[3] + ") is not recorded."));
    } else if (!f[4].isEmpty() && f[4] != meeting->GetName()) {
      S.FirstFailure(j, 4, FixFirst("The Meeting name (" + f[4] + ") is not consistent (" + meeting->GetName() + ")."));
      // Clearing the pointer skips the remaining tests, since the row may mean some other meeting,
      // yet still lets it reach CloseRow.
      meeting = nullptr;
    }
    if (meeting) {
      if (!f[5].isEmpty()) {
        TListn missing;
        const QList<TTeacherTD*> listed = getTheTeacherListFromCode(f[5], &missing);
        if (missing.count) {
          S.FirstFailure(j, 5, QString::number(missing.count) + " teacher code(s) are not recorded, they are:- " +
                                   missing.missing + ".");
        } else {
          // Teachers are compared in both directions, the sheet's missing ones first. All are
          // counted, but only three codes are written out.
          QString notThere, notListed;
          int absent = 0, unlisted = 0;
          for (TTeacherTD* teacher : listed)
            if (!meeting->HasTeacher(teacher) && ++absent <= 3) notThere += " " + teacher->GetCode();
          if (absent) {
            S.FirstFailure(j, 5, "There are " + QString::number(absent) + " teacher(s) not at meeting " +
                                     meeting->GetCode() + " and are required to be." + ListLeadIn(absent) + notThere + ".");
          } else if (row.RequireResult == Achieved) {
            // Teachers the sheet leaves out are reported only when everything before has passed,
            // so this never hides an earlier failure.
            for (TTeacherTD* teacher : meeting->_ListTeachers)
              if (!listed.contains(teacher) && ++unlisted <= 3) notListed += " " + teacher->GetCode();
            if (unlisted)
              S.FirstFailure(j, 5, "There are " + QString::number(unlisted) + " teacher(s) at meeting " +
                                       meeting->GetCode() + " that are not listed." + ListLeadIn(unlisted) + notListed + ".");
          }
        }
      }
      if (!f[6].isEmpty()) {
        QList<TPeriodTD*> listed;
        QString unknown;
        findPeriodListFromCode(f[6], listed, &unknown);
        // An unknown period is named in the remark; text that gives neither a period nor an
        // unknown code is reported as unreadable.
        if (!unknown.isEmpty()) {
          S.FirstFailure(j, 6, "The Period " + unknown + " is not recorded.");
        } else if (listed.isEmpty()) {
          S.FirstFailure(j, 6, QStringLiteral("The Periods Unavailable cannot be read."));
        } else {
          // Also compared both ways, one direction at a time. If the sheet lists periods A and B
          // and the data holds B and C, only A is reported; C is not looked for until A is
          // recorded.
          TCollected notRecorded, notInSheet;
          for (TPeriodTD* period : listed) {
            bool held = false;
            for (const TPeriodUnavailableTD* record : meeting->_ListPeriodsUnavailable) held |= record->fPeriod == period;
            if (!held) notRecorded.Add(period->DayAndPeriodCode());
          }
          if (notRecorded.count) {
            S.FirstFailure(j, 6, "There are " + QString::number(notRecorded.count) +
                                     " required unavailable period(s) that are not recorded in the data. " +
                                     ListLeadIn(notRecorded.count) + notRecorded.codes + ".");
          } else {
            // Records without a period are skipped, as they have no code to show.
            for (const TPeriodUnavailableTD* record : meeting->_ListPeriodsUnavailable)
              if (record->fPeriod && !listed.contains(record->fPeriod)) notInSheet.Add(record->fPeriod->DayAndPeriodCode());
            if (notInSheet.count)
              S.FirstFailure(j, 6, "There are " + QString::number(notInSheet.count) +
                                       " unavailable period(s) that are not recorded in the required data. " +
                                       ListLeadIn(notInSheet.count) + notInSheet.codes + ".");
          }
        }
      }
      if (!f[7].isEmpty()) {
        // The second remark is reached only when loadWrong returns false and has set fault.
        bool fault = false;
        if (loadWrong(f[7], meeting->fLoad, &fault))
          S.FirstFailure(j, 7, QStringLiteral("The loading value is not consistent."));
        else if (fault)
          S.FirstFailure(j, 7, "The loading value (" + f[7] + ") is not a number.");
      }
      // From here each step requires the row to be still Achieved, so the first finding stands: no
      // period, then a clash, then an unavailable teacher.
      TPeriodTD* period = meeting->GetPeriod();
      if (row.RequireResult == Achieved && !period) {
        row.RequireResult = DataNotCompleted;
        row.RequireRemarksMessage = "The meeting " + meeting->NameListFormat() + " has not been allocated.";
      }
      if (row.RequireResult == Achieved && period) {
        const QString clashes = TeacherClashes(meeting, period, lookups);
        if (!clashes.isEmpty()) {
          // A clash makes the row Compromised rather than incorrect: the meeting matches the
          // sheet, but its time conflicts with other duties.
          row.RequireResult = Compromised;
          row.RequireRemarksMessage = clashes;
        }
      }
      if (row.RequireResult == Achieved && period)
        for (TTeacherTD* teacher : meeting->_ListTeachers)
          if (teacher->PeriodUnavailableObjFromPeriod(period)) {
            // Only the first unavailable teacher in the meeting's order is named.
            row.RequireResult = Compromised;
            row.RequireRemarksMessage = "The meeting " + meeting->NameListFormat() + " has the teacher " +
                                        teacher->NameListFormat() + " unavailable on " +
                                        period->DayAndPeriodNameListFormat() + " when the meeting is held.";
            break;
          }
      // The one case in which a passing row gets a remark from this function: it says when the
      // meeting is held.
      if (row.RequireResult == Achieved && period)
        row.RequireRemarksMessage =
            "The meeting " + meeting->NameListFormat() + " has been allocated on " + period->DayAndPeriodNameListFormat() + ".";
    }
    // Rows with an unknown code or a wrong name come here too, with meeting null.
    S.CloseRow(j, true);
  });
}
