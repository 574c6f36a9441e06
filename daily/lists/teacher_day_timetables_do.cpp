/*
 * Fills a string grid with one teacher's day, one row per period or yard duty session, in five
 * columns from period to details. The short overloads pick the settings and pass them to the full
 * ones. For a teacher with changes, TBuilder::Row gathers timetable texts and change lines in a
 * TDayRow and writes the cells at the end. The emergency teacher's list goes straight to the cells
 * through Put, which uses the font colour as its memory, and the list without changes appends
 * plain timetable texts. Each full listing clears the grid first and drops the roll class column
 * last, as the cells are addressed by fixed column numbers.
 */
#include "daily/lists/teacher_day_timetables_do.h"

#include <exception>

#include <QList>

#include "core/grid_utils.h"
#include "core/messages.h"
#include "daily/lists/session_header_rows_do.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/reg_g.h"
#include "daily/lists/day_change_cells_do.h"
#include "daily/lists/day_timetable_texts_do.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/calendar_activity_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/cancellation_queries_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/change_status_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/students_at_period_do.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_status_do_td.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_td.h"
#include "ui/grid/supp_list_form.h"

namespace {

// Divides the lines inside one cell. Row and Put build multi-line texts with it, and Put also
// searches for it to see whether a cell has more than one line.
const QChar kCR(13);

// The seven texts of one row and the change lines that keep columns 1 to 4 side by side.
struct TDayRow {
  explicit TDayRow(TAdvStringGrid* AGrid) : asg(AGrid) {}
  TAdvStringGrid* asg;
  QString RCN, ClssN, RmN, RCNCh, ClssNCh, RmNCh, Details;

  // An empty value still adds a return, so a later value moves down: "X", "" and "Y" give X, a
  // blank line and Y. The grid is switched to multi-line cells only when a real value follows
  // another text.
  void Add(QString& AText, const QString& AValue) {
    if (AValue.isEmpty()) {
      AText += kCR;
    } else if (AText.isEmpty()) {
      AText = AValue;
    } else {
      AText += kCR + AValue;
      asg->SetMultiLineCells(true);
    }
  }
  // Appends to all four change texts at once, so a column must not be extended on its own between
  // calls. A call with four empty parts is dropped, which lets callers pass an optional text such
  // as the result of ReplacedBy without testing it.
  void Line(const QString& ARoll, const QString& AClass, const QString& ARoom, const QString& ADetail) {
    if (ARoll.isEmpty() && AClass.isEmpty() && ARoom.isEmpty() && ADetail.isEmpty()) return;
    Add(RCNCh, ARoll);
    Add(ClssNCh, AClass);
    Add(RmNCh, ARoom);
    // A detail replaces a Details text that is still a lone return, so the first real detail
    // starts on the first line. A blank detail leaves Details non-empty, which the later isEmpty
    // tests in Row depend on.
    if (ADetail.isEmpty()) {
      Details += kCR;
    } else if (Details.isEmpty() || Details == QString(kCR)) {
      Details = ADetail;
    } else {
      Details += kCR + ADetail;
      asg->SetMultiLineCells(true);
    }
  }
  // For the timetable texts, not the change texts: an empty value adds nothing here, not even a
  // blank line.
  static void AddLine(QString& AText, const QString& AValue) {
    if (AValue.isEmpty()) return;
    AText = AText.isEmpty() ? AValue : AText + kCR + AValue;
  }
};

// ListDRTeacherTimetables fills this by position. All six are bool, so a change of order here
// still compiles but swaps the options; change both places together.
struct TOptions {
  bool absenceReason, cancellationReason, rollClasses, periodLoad, yardDutySessions, composites;
};

// A null teacher gives an empty text, so the result can be joined to other texts without a test.
QString NameOf(const TTeacherTT* ATeacher) { return ATeacher ? ATeacher->NameListFormat() : QString(); }
QString NameOf(const TBaseName* ARecord) { return TBaseName::NameOf(ARecord); }
QString RoomName(const TRoomTD* ARoom) { return TRoomTD::NameListFormatOf(ARoom); }

QString RollCode(const TClassTD* AClass) { return DayRollCode(AClass); }
QString RollName(const TClassTD* AClass) { return DayRollName(AClass); }
QString ClassNameAt(TClassTD* AClass, const TPeriodTD* APeriod) { return DayClassNameAt(AClass, APeriod); }

class TBuilder {
public:
  // The site checks are made once per listing. A site number is added to an area or room only when
  // its list has more than one site, and a missing list counts as one site.
  TBuilder(TAdvStringGrid* asg, const TOptions& AOptions) : fGrid(asg), fOptions(AOptions) {
    const TYardDutyAreaTDList* areas = YardDutyAreaList();
    fAreaSites = areas && areas->NoSites() > 1;
    const TRoomTDList* rooms = RoomList();
    fRoomSites = rooms && rooms->NoSites() > 1;
  }

  QString Area(const TYardDutyTD* ADuty) const { return ADuty && ADuty->GetArea() ? ADuty->GetArea()->NameListFormat() : QString(); }
  // With several sites an area named "Oval" on site 2 reads "Oval #2". Without a duty or an area
  // the text is empty and no number is added.
  QString AreaSite(const TYardDutyTD* ADuty) const {
    QString text = Area(ADuty);
    if (fAreaSites && ADuty && ADuty->GetArea()) text += " #" + QString::number(ADuty->GetArea()->fSiteNo);
    return text;
  }
  QString RoomSite(const TRoomTD* ARoom) const {
    QString text = RoomName(ARoom);
    if (fRoomSites && ARoom) text += " #" + QString::number(ARoom->GetSiteNo());
    return text;
  }
  // Uses the room of the day, not the timetabled one. Class "Maths" in room "R12" gives "Maths in
  // R12", and "7A Maths in R12" with roll classes on. The session must be one with a period, as
  // the class name is looked up by it.
  QString Details(TClassTD* AClass, TPeriodYardDutySessionTD* ASession) const {
    QString text = ClassNameAt(AClass, ASession->GetPeriod());
    const QString room = RoomName(RoomForTheDay(AClass, ASession));
    if (!room.isEmpty()) text += " in " + room;
    if (fOptions.rollClasses) text = RollCode(AClass) + " " + text;
    return text;
  }
  // "Replaced by ..." when the class's teacher for the day is not the listed teacher; empty otherwise.
  QString ReplacedBy(TClassTD* AClass, const TPeriodTD* APeriod, const TTeacherTT* ATeacher) const {
    // The teachers are compared by pointer, so both must come from the same set of objects. A
    // class left with no teacher for the day is reported as not required rather than passed over.
    const TTeacherTT* day = TeacherFromPeriodDO(AClass, APeriod);
    if (day == ATeacher) return {};
    return day ? "Replaced by " + NameOf(day) : QStringLiteral("Replaced by [Not Required]");
  }
  // "Absent" with reason "Sick" becomes "Absent (Sick)". With the option off, or no reason, the
  // text comes back unchanged.
  QString Reason(const QString& AText, const TBaseName* AReason, bool AInclude) const {
    return AInclude && AReason ? AText + " (" + NameOf(AReason) + ")" : AText;
  }

  void Row(int ARow, TTeacherDO* teacher, TPeriodYardDutySessionTD* S);

private:
  TAdvStringGrid* fGrid;
  TOptions fOptions;
  bool fAreaSites = false, fRoomSites = false;
};

// Works in order of precedence: yard duty, then a teacher or student activity, then replacements
// taken, absence and the plain timetable. RCN, ClssN, RmN and column4 hold what the timetable
// says; the texts ending in Ch and Details hold the changes. Nothing reaches the cells before the
// last four statements.
void TBuilder::Row(int ARow, TTeacherDO* teacher, TPeriodYardDutySessionTD* S) {
  TDayRow r(fGrid);
  QString column4;
  // P is null for a yard duty session, and the rest of the method uses that as its test for the
  // kind of row. The class list is then empty, so loops over it do nothing.
  TPeriodTD* P = S->GetYardDutySession() ? nullptr : S->GetPeriod();
  const TTeacherStatusDOTD* timetable = teacher->TeacherStatusDOTD(S);
  const TTeacherStatusDO* absence = teacher->TeacherStatusDO(S);
  QList<TClassTD*> classes = P ? ClassListFromTeacherAndPeriod(teacher, P) : QList<TClassTD*>();
  // Classes already described as taken over from another teacher. The timetable loop further down
  // skips them, so a class is not shown twice.
  QList<TClassTD*> handled;
  TYardDutyTD* duty = TTeacherStatusDOTD::YardDuty(timetable);

  if (!P && duty) {
    // Cancellation is tested first, so a cancelled duty is not also shown as the teacher's own. A
    // duty found for the teacher with an area is timetable text and goes to RmN and column4;
    // otherwise the area is written as a change line.
    if (const TYardDutyCancellationDO* cancelled = YardDutyCancelled(duty, S->GetYardDutySession())) {
      r.Line({}, {}, {},
             Reason("Yard Duty cancelled", cancelled->fCancelReason, fOptions.cancellationReason) + ": " +
                 AreaSite(cancelled->fYardDuty));
    } else if (const TYardDutyTD* own = YardDutyObjFromTeacherAndYardDutySession(teacher, S->GetYardDutySession());
               own && own->GetArea()) {
      r.RmN = Area(own);
      column4 = QStringLiteral("Yard Duty");
    } else {
      r.Line({}, {}, Area(duty), "Yard Duty");
    }
  }

  // A null reason means the teacher is not absent because of the activity, so nothing is written.
  // Otherwise each class gets an absence line, followed by a replacement line when another
  // teacher, or none, has it for the day.
  auto absentFromClasses = [&](const TAbsenceReasonDO* AReason) {
    if (!AReason) return;
    for (TClassTD* C : classes) {
      r.Line({}, {}, {}, Reason("Absent", AReason, fOptions.absenceReason) + " from " + Details(C, S));
      r.Line({}, {}, {}, ReplacedBy(C, P, teacher));
    }
  };

  // At most one of TA and SA ends up set. The teacher's own activity wins, then a student activity
  // the teacher is on, then one where the teacher stands in for somebody.
  TTeacherActivityDO* TA = TeacherActivityObjFromTeacherAndPeriodYardDutySessionToday(teacher, S);
  TStudentActivityDO* SA = TA ? nullptr : StudentActivityObjFromTeacherAndPeriodYardDutySessionToday(teacher, S, false);
  if (!TA && !SA) SA = StudentActivityObjFromReplacementTeacherAndPeriodYardDutySessionToday(teacher, S);
  if (TA) {
    // A single space counts as a value, so Line gives these columns a text of their own instead of
    // the bare return an empty part would add.
    r.Line(" ", TA->NameListFormat(), " ", "Teacher Activity");
    if (!P && timetable) {
      r.Line({}, {}, {}, Reason("Absent", TA->fAbsenceReason, fOptions.absenceReason) + " from " + Area(duty));
      // The status, its yard duty, the replacement and the replacing teacher may each be absent.
      // The line is written only when the whole chain is there.
      const TChangeStatus* status = teacher->ChangeStatus(S, true);
      if (status && status->fYardDuty && status->fYardDuty->fReplacement &&
          status->fYardDuty->fReplacement->fReplacementTeacher)
        r.Line({}, {}, {}, "Replaced by " + NameOf(status->fYardDuty->fReplacement->fReplacementTeacher));
    } else if (P) {
      absentFromClasses(TA->fAbsenceReason);
    }
  } else if (SA) {
    if (!P) {
      r.Line(" ", SA->NameListFormat(), " ", "Student Activity");
    } else {
      // The room stays a single space unless the activity has an entry for the active date that
      // links this teacher to a room. Without a calendar the date looked up is 0.
      QString room = QStringLiteral(" ");
      if (const TDayActivityDO* day = SA->DayActivityObjFromDate(CalDO ? CalDO->GetActiveDate() : 0))
        if (const TLinkedTeacherRoomsDO* link = day->LinkedTeacherRoomsDOobjFromTeacher(teacher))
          if (link->fRoom) room = RoomSite(link->fRoom);
      r.Line(" ", SA->NameListFormat(), room, "Student Activity");
      absentFromClasses(SA->fAbsenceReason);
    }
  }

  // Runs whether or not the teacher is on an activity, since the students of a class can be away
  // while its teacher is not.
  if (P)
    for (TClassTD* C : classes)
      if (const TCancelReasonDO* reason = ClassCancelReasonObjFromPeriodAndAllStudentActivities(C, P))
        r.Line(" ", " ", " ",
               Reason("Lesson cancelled for student activity", reason, fOptions.cancellationReason) + ": " +
                   Details(C, S));

  // An activity replaces the ordinary day: with TA or SA set, no replacement, absence, meeting or
  // unavailability is looked at.
  if (!TA && !SA) {
    QList<TTeacherReplacementDO*> taken = TeacherReplacementListFromReplacementTeacherAndPeriodYardDutySession(teacher, S);
    if (!fOptions.composites && taken.size() > 1) taken = taken.mid(0, 1);
    for (TTeacherReplacementDO* rep : taken) {
      TClassTD* C = rep->fClass;
      // A class cancelled for itself or because of student activities gives no replacement line.
      // It cannot fall into the next branch either, since that one needs P to be null.
      if (P && C && !ClassCancellationObjFromClassAndPeriod(C, P) &&
          !ClassCancelReasonObjFromPeriodAndAllStudentActivities(C, P)) {
        const QString msg = rep->fAbsentTeacher ? "Replaces teacher " + NameOf(rep->fAbsentTeacher) : QString();
        const TRoomTD* tRoom = C->RoomFromPeriod(P);
        const TRoomTD* dRoom = RoomForTheDay(C, S);
        // tRoom is the timetabled room and dRoom the room of the day. With a teacher to name, a
        // move from R1 to R2 takes a second line, "Room reassigned from R1"; without one, the move
        // itself is the only line.
        if (!msg.isEmpty()) {
          r.Line(RollName(C), ClassNameAt(C, P), RoomName(dRoom), msg);
          if (tRoom != dRoom) r.Line(RollName(C), ClassNameAt(C, P), {}, "Room reassigned from " + RoomName(tRoom));
        } else if (tRoom != dRoom) {
          r.Line(RollName(C), ClassNameAt(C, P), RoomName(dRoom), "Reassigned from " + RoomName(tRoom));
        }
        handled << C;
      } else if (!P && TTeacherStatusDOTD::YardDuty(TTeacherDO::TeacherStatusDOTDOf(AsTeacherDO(dynamic_cast<TTeacherTD*>(rep->fAbsentTeacher)), S))) {
        r.Line(" ", " ", AreaSite(rep->fYardDuty), "Replaces teacher " + NameOf(rep->fAbsentTeacher));
      }
    }

    // From here the branches exclude each other: a reason means the teacher is absent and the
    // timetable loop does not run. The absence is tied to the first that applies of yard duty,
    // classes and meeting, and stands alone when there is none.
    const TAbsenceReasonDO* reason = TTeacherStatusDO::GetAbsenceReason(absence);
    if (reason) {
      const QString msg = Reason("Absent", reason, fOptions.absenceReason);
      if (!P && duty) {
        r.Line(" ", " ", " ", msg + " from " + AreaSite(duty));
        if (const TTeacherReplacementDO* rep = TeacherReplacementObjFromAbsentTeacherAndPeriodYardDutySession(teacher, S))
          r.Line({}, {}, {},
                 rep->fReplacementTeacher ? "Replaced by " + NameOf(rep->fReplacementTeacher)
                                          : QStringLiteral("Replaced by [Not required]"));
      } else if (!P) {
        r.Line({}, {}, {}, msg);
      } else if (!classes.isEmpty()) {
        for (TClassTD* C : classes) {
          r.Line(" ", " ", " ", msg + " from " + Details(C, S));
          r.Line({}, {}, {}, ReplacedBy(C, P, teacher));
          if (const TCancelReasonDO* cancel = ClassCancelReasonObjFromClassAndPeriod(C, P, true))
            r.Line(" ", " ", " ",
                   Reason("Lesson cancelled", cancel, fOptions.cancellationReason) + ": " + Details(C, S));
          handled << C;
        }
      } else if (const TMeetingTD* meeting = MeetingObjFromTeacherAndPeriod(teacher, P)) {
        r.Line(" ", " ", " ", msg + " from " + meeting->NameListFormat());
      } else {
        r.Line({}, {}, {}, msg);
      }
    } else if (P) {
      // Marks whether the next class that is not cancelled still gets a change line. With
      // composites off and classes C1 (cancelled), C2 and C3, C1 gets its cancellation line, C2
      // its change line, and C3 appears only in the timetable texts. With composites on, the flag
      // stays true for all.
      bool first = true;
      for (TClassTD* C : classes) {
        if (handled.contains(C)) continue;
        const QString className = ClassNameAt(C, P);
        const TRoomTD* tRoom = C->RoomFromPeriod(P);
        TDayRow::AddLine(r.RCN, RollCode(C));
        TDayRow::AddLine(r.ClssN, className);
        TDayRow::AddLine(r.RmN, RoomName(tRoom));
        const TCancelReasonDO* cancel = ClassCancelReasonObjFromClassAndPeriod(C, P, true);
        if (first && !cancel) {
          const TTeacherTT* day = TeacherFromPeriodDO(C, P);
          QString msg;
          if (day != teacher)
            msg = className + (day ? " replaced by " + NameOf(day) : QStringLiteral(" replaced by [Not Required]"));
          const TRoomTD* dRoom = RoomForTheDay(C, S);
          // A change of teacher takes precedence: the room line is added only while the class is
          // still with this teacher and the new room has a name. An unchanged class repeats its
          // timetable texts with an empty detail.
          if (!msg.isEmpty() || tRoom != dRoom) {
            if (!msg.isEmpty()) r.Line({}, {}, {}, msg);
            if (day == teacher && !RoomSite(dRoom).isEmpty())
              r.Line(RollCode(C), className, RoomSite(dRoom), "Room reassigned from " + RoomSite(tRoom));
          } else {
            r.Line(RollCode(C), className, RoomName(tRoom), {});
          }
          first = fOptions.composites;
        }
        if (cancel)
          r.Line(" ", " ", " ", Reason("Lesson cancelled", cancel, fOptions.cancellationReason) + ": " + Details(C, S));
      }
      // A meeting is looked up only when no class name was listed, for instance when the only
      // class was taken over from another teacher. It becomes a change line if there are details
      // already, else a plain note in column4.
      if (r.ClssN.isEmpty())
        if (const TMeetingTD* meeting = TTeacherStatusDOTD::Meeting(timetable)) {
          r.ClssN = meeting->NameListFormat();
          if (!r.Details.isEmpty())
            r.Line({}, {}, {}, "Meeting");
          else
            column4 = QStringLiteral("Meeting");
        }
    }
    // Unavailability is the last resort. An unchanged class has left a return in Details, so it
    // does not count as an empty row here.
    if (r.Details.isEmpty() && column4.isEmpty()) {
      if (P) {
        if (TPeriodUnavailableTD* unavailable = TTeacherStatusDOTD::PeriodUnavailable(timetable))
          column4 = unavailable->AvailabilityStr();
      } else if (TYardDutySessionUnavailableTD* unavailable = TTeacherStatusDOTD::YardDutySessionUnavailable(timetable)) {
        column4 = unavailable->fNotAtSchool ? QStringLiteral("Not at school") : QStringLiteral("Unavailable");
      }
    }
  }

  // Must come before the cells are written, as both the updated change text and the timetable text
  // go to SetCells2. Column 4 pairs Details with column4 instead.
  r.RCNCh = UpdateStringValue(r.RCN, r.RCNCh);
  r.ClssNCh = UpdateStringValue(r.ClssN, r.ClssNCh);
  r.RmNCh = UpdateStringValue(r.RmN, r.RmNCh);
  SetCells2(fGrid, 1, ARow, r.RCNCh, r.RCN);
  SetCells2(fGrid, 2, ARow, r.ClssNCh, r.ClssN);
  SetCells2(fGrid, 3, ARow, r.RmNCh, r.RmN);
  SetCells2(fGrid, 4, ARow, r.Details, column4);
}

}  // namespace

void ListDRTeacherTimetables(TAdvStringGrid* asg, bool AIncludeAbsenceReason, bool AIncludeCancellationReason,
                             bool AIncludeRollClasses, bool AIncludePeriodLoad, bool AIncludeYardDutySessions,
                             bool AShowCompositesAndClashes) {
  const TTeacherTDList* teachers = TeacherList();
  // Leaves before sgClear, so with no teachers the grid keeps what it showed before.
  if (!asg || !teachers || teachers->IsEmpty()) return;
  sgClear(asg);
  sgGridHeadings({"Period", "Roll Class", "Class / Activity", "Room", "Details / Changes"}, asg);
  asg->SetColCount(5);
  TTeacherDO* teacher = TheTeacherDOObj();
  TBuilder builder(asg, {AIncludeAbsenceReason, AIncludeCancellationReason, AIncludeRollClasses, AIncludePeriodLoad,
                         AIncludeYardDutySessions, AShowCompositesAndClashes});
  int row = 0;
  if (const TPeriodYardDutySessionDODAYList* day = PeriodYardDutySessionDAYList())
    for (TPeriodYardDutySessionTD* session : *day) {
      if (session->GetYardDutySession() && !AIncludeYardDutySessions) continue;
      // Counts only the sessions listed, so a skipped yard duty leaves no gap. The first session
      // goes to row 1.
      ++row;
      sgRowCountCheck(asg, row);
      asg->SetCells(0, row, SessionCaption(session, AIncludePeriodLoad));
      // With no current teacher the periods are still listed, with only their captions.
      if (!teacher) continue;
      // A row that fails is left as far as it got; the note names the teacher, so that no published day
      // silently lacks a person's changes.
      try {
        // Row writes its cells last, so an exception while the texts are gathered leaves just the
        // caption in the row, and the loop goes on with the next session.
        builder.Row(row, teacher, session);
      } catch (const std::exception& e) {
        slNotesAdd("The day timetable of " + teacher->NameListFormat() + " at " + session->NameListFormat() +
                   " could not be completed: " + QString::fromUtf8(e.what()));
      }
    }
  sgFormatListing(asg, row, 1, 1);
  // Has to stay last: before this, columns 2 to 4 are written by number, and deleting column 1
  // shifts them.
  if (!AIncludeRollClasses) sgDeleteCol(asg, 1);
}

namespace {

// A template because RegG and RegD are separate settings objects that share these field names. A
// field used here must exist in both, and reg must not be null.
template <class TSettings>
void ListWith(TAdvStringGrid* asg, const TSettings* reg) {
  // The supplementary list always shows composites and yard duties.
  const bool supp = asg && asg == GetSuppListAsg();
  ListDRTeacherTimetables(asg, reg->fIncludeAbsenceReason, reg->fIncludeCancellationReason, reg->fIncludeRollClasses,
                          reg->fIncludePeriodLoad, supp || reg->fShowTeacherTimetableYardDuties,
                          supp || reg->fShowTeacherCompositesAndClashes);
}

}  // namespace

void ListDRTeacherTimetables(TAdvStringGrid* asg) {
  if (ProjectModule() == QV && RegG)
    ListWith(asg, RegG);
  else
    ListWith(asg, RegD());
}

// Reads the teacher's timetable, meetings and unavailability, with no replacements, cancellations
// or room changes. Unlike the listing with changes, it clears the grid even when there are no
// teachers.
void ListGRTeacherTimetablesNoChanges(TAdvStringGrid* asg, bool AIncludeYardDutySessions, bool AIncludeRollClasses,
                                      bool AShowCompositesAndClashes) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"Period", "Roll Class", "Class", AIncludeYardDutySessions ? "Room / Area" : "Room", "Details"}, asg);
  asg->SetColCount(5);
  const TTeacherTD* teacher = TheTeacherTDObj();
  bool multiLine = false;
  // Reads the cell back and appends to it, so it relies on the grid having been cleared. "7A" and
  // then "7B" gives two lines in one cell. The multi-line switch is only noted here and set once
  // after the loop.
  auto add = [asg, &multiLine](int col, int row, const QString& value) {
    if (value.isEmpty()) return;
    const QString text = asg->Cells(col, row);
    if (!text.isEmpty()) multiLine = true;
    asg->SetCells(col, row, text.isEmpty() ? value : text + kCR + value);
  };
  int row = 0;
  if (const TPeriodYardDutySessionDODAYList* day = PeriodYardDutySessionDAYList())
    for (TPeriodYardDutySessionTD* session : *day) {
      TYardDutySessionTD* yard = session->GetYardDutySession();
      if (yard && !AIncludeYardDutySessions) continue;
      ++row;
      sgRowCountCheck(asg, row);
      asg->SetCells(0, row, session->NameListFormat());
      if (!teacher) continue;
      if (yard) {
        if (const TYardDutyTD* duty = YardDutyObjFromTeacherAndYardDutySession(teacher, yard); duty && duty->GetArea()) {
          add(3, row, duty->GetArea()->NameListFormat());
          add(4, row, QStringLiteral("Yard Duty"));
        }
        if (const TTeacherStatusDOTD* status = TTeacherDO::TeacherStatusDOTDOf(AsTeacherDO(const_cast<TTeacherTD*>(teacher)), session))
          if (const TYardDutySessionUnavailableTD* unavailable = status->fYardDutySessionUnavailable)
            add(4, row, unavailable->Reason(true));
        // The rest of the loop needs a period, which a yard duty row does not use.
        continue;
      }
      TPeriodTD* period = session->GetPeriod();
      QList<TClassTD*> classes = ClassListFromTeacherAndPeriod(teacher, period);
      // With composites off, only the first class in the list is shown.
      if (!AShowCompositesAndClashes && classes.size() > 1) classes = classes.mid(0, 1);
      for (TClassTD* cls : classes) {
        add(1, row, RollCode(cls));
        add(2, row, ClassNameAt(cls, period));
        add(3, row, RoomName(cls->RoomFromPeriod(period)));
      }
      if (const TMeetingTD* meeting = MeetingObjFromTeacherAndPeriod(teacher, period))
        add(4, row, "Meeting: " + meeting->NameListFormat());
      // Each matching entry adds a line of its own, after any meeting, so a period can show both.
      for (TPeriodUnavailableTD* unavailable : *const_cast<TTeacherTD*>(teacher)->GetListPeriodsUnavailable())
        if (unavailable->fPeriod == period) add(4, row, unavailable->GetReason());
    }
  sgRowCount(asg, row);
  if (multiLine) asg->SetMultiLineCells(true);
  sgFormatListing(asg, row, 1, 1);
  if (!AIncludeRollClasses) sgDeleteCol(asg, 1);
}

void ListGRTeacherTimetablesNoChanges(TAdvStringGrid* asg) {
  if (ProjectModule() == QV && RegG)
    ListGRTeacherTimetablesNoChanges(asg, RegG->fShowTeacherTimetableYardDuties, RegG->fIncludeRollClasses,
                                     RegG->fShowTeacherCompositesAndClashes);
  else
    ListGRTeacherTimetablesNoChanges(asg, RegD()->fShowTeacherTimetableYardDuties, RegD()->fIncludeRollClasses,
                                     RegD()->fShowTeacherCompositesAndClashes);
}

namespace {

// Puts a value as the emergency teacher's list does: a new line after a change, else in its place, in blue.
void Put(TAdvStringGrid* asg, int col, int row, const QString& value) {
  // A value the cell already holds is not added again, so two replacements that share a room do
  // not have to repeat it.
  if (IfDuplicateValue(asg, col, row, value)) return;
  const QString text = asg->Cells(col, row);
  // Blue marks a cell that Put has written. Plain text, such as the status the caller puts in
  // column 4, is overwritten by the first value, and later values are appended. The colour is
  // therefore set only after this test.
  if (asg->FontColors(col, row) == clBlue && !text.isEmpty())
    asg->SetCells(col, row, text + kCR + value);
  else
    asg->SetCells(col, row, value);
  asg->SetFontColors(col, row, clBlue);
  // True only when the detail was appended. A class "7A" with two details gets a second line in
  // column 4, and columns 1 to 3 are padded to match, so the next class starts below it.
  if (col == 4 && asg->Cells(col, row).contains(kCR + value))
    for (int c = 1; c <= 3; ++c) asg->SetCells(c, row, asg->Cells(c, row) + kCR + " ");
  if (asg->Cells(col, row).contains(kCR)) asg->SetMultiLineCells(true);
}

}  // namespace

void ListDREmergencyTeacherTimetables(TAdvStringGrid* asg, bool AIncludeYardDuties, bool AIncludeRollClasses,
                                      bool AIncludePeriodLoad, bool AShowCompositesAndClashes) {
  const TTeacherTDList* teachers = TeacherList();
  if (!asg || !teachers || teachers->IsEmpty()) return;
  sgClear(asg);
  sgGridHeadings({"Period", "Roll Class", "Class", "Room", "Details / Changes"}, asg);
  asg->SetColCount(5);
  const TRoomTDList* rooms = RoomList();
  const bool sites = rooms && rooms->NoSites() > 1;
  auto roomSite = [sites](const TRoomTD* room) {
    QString text = RoomName(room);
    if (sites && room) text += " #" + QString::number(room->GetSiteNo());
    return text;
  };
  TEmergencyTeacherDO* teacher = TheEmergencyTeacherDOObj();
  const int date = CalDO ? CalDO->GetActiveDate() : 0;
  int row = 0;
  if (const TPeriodYardDutySessionDODAYList* day = PeriodYardDutySessionDAYList())
    for (TPeriodYardDutySessionTD* session : *day) {
      if (session->GetYardDutySession() && !AIncludeYardDuties) continue;
      ++row;
      sgRowCountCheck(asg, row);
      asg->SetCells(0, row, SessionCaption(session, AIncludePeriodLoad));
      if (!teacher) continue;
      // Written as plain text before any Put, so it stays only when no replacement or activity has
      // something to say in column 4.
      asg->SetCells(4, row, teacher->TeacherStatusDOStr(false, session));
      QList<TTeacherReplacementDO*> taken = TeacherReplacementListFromReplacementTeacherAndPeriodYardDutySession(teacher, session);
      if (!AShowCompositesAndClashes && taken.size() > 1) taken = taken.mid(0, 1);
      const TPeriodTD* period = session->GetPeriod();
      for (TTeacherReplacementDO* rep : taken) {
        const QString replaces = rep->fAbsentTeacher ? "Replaces teacher " + NameOf(rep->fAbsentTeacher) : QString();
        if (session->GetYardDutySession() && rep->fYardDuty) {
          Put(asg, 3, row, rep->fYardDuty->GetArea() ? rep->fYardDuty->GetArea()->NameListFormat() : QString());
          if (!replaces.isEmpty()) Put(asg, 4, row, replaces);
        } else if (!session->GetYardDutySession() && rep->fClass) {
          TClassTD* C = rep->fClass;
          // A cancelled class needs no replacement teacher, so the entry is passed over before
          // anything is written.
          if (ClassCancellationObjFromClassAndPeriod(C, period) ||
              ClassCancelReasonObjFromPeriodAndAllStudentActivities(C, period))
            continue;
          // Columns 1 to 3 go before column 4, because an appended detail pads those three columns
          // as they stand at that moment.
          Put(asg, 1, row, RollName(C));
          Put(asg, 2, row, ClassNameAt(C, period));
          const TRoomTD* dRoom = RoomForTheDay(C, session);
          Put(asg, 3, row, roomSite(dRoom));
          if (C->RoomFromPeriod(period) != dRoom) Put(asg, 4, row, "Room reassigned from " + RoomName(C->RoomFromPeriod(period)));
          if (!replaces.isEmpty()) Put(asg, 4, row, replaces);
        } else if (!rep->fActivityCode.isEmpty()) {
          // Reached for a replacement without a usable duty or class. The activity is looked up by
          // its code, and a code not found in the list is skipped. The cast requires the list to
          // hold TStudentActivityDO objects.
          const TStudentActivityDOList* activities = StudentActivityList();
          TStudentActivityDO* activity =
              activities ? static_cast<TStudentActivityDO*>(activities->ObjectFromCode(rep->fActivityCode)) : nullptr;
          if (!activity) continue;
          Put(asg, 2, row, activity->NameListFormat());
          if (const TDayActivityDO* dayActivity = activity->DayActivityObjFromDate(date)) {
            // The teacher may be linked to the room directly or as a replacement at this session;
            // the direct link is tried first.
            const TLinkedTeacherRoomsDO* link = dayActivity->LinkedTeacherRoomsDOobjFromTeacher(teacher);
            if (!link) link = dayActivity->LinkedTeacherRoomsDOobjFromReplacementTeacher(teacher, session);
            if (link && link->fRoom) Put(asg, 3, row, RoomName(link->fRoom));
          }
          Put(asg, 4, row, QStringLiteral("Student Activity"));
        }
      }
      CheckCarraigeReturns2(asg, row);
      if (const TEmergencyTeacherActivityDO* activity =
              EmergencyTeacherActivityObjFromTeacherAndPeriodYardDutySessionToday(teacher, session)) {
        if (activity->fAvailable) {
          const QString text = "Emergency teacher activity (" + activity->NameListFormat() + ")";
          // "Teacher available" is added as a second line only while the roll class cell is empty,
          // as a class taken over fills it.
          Put(asg, 4, row, asg->Cells(1, row).isEmpty() ? text + kCR + "Teacher available" : text);
        } else {
          Put(asg, 2, row, activity->NameListFormat());
          Put(asg, 4, row, QStringLiteral("Emergency teacher activity - Teacher unavailable"));
        }
      }
    }
  sgFormatListing(asg, row, 1, 1);
  if (!AIncludeRollClasses) sgDeleteCol(asg, 1);
}

// The supplementary list turns on yard duties and composites whatever the settings say. RegD has
// separate switches for emergency teachers, while RegG uses the ones it has for teachers.
void ListDREmergencyTeacherTimetables(TAdvStringGrid* asg) {
  const bool supp = asg && asg == GetSuppListAsg();
  if (ProjectModule() == QV && RegG)
    ListDREmergencyTeacherTimetables(asg, supp || RegG->fShowTeacherTimetableYardDuties, RegG->fIncludeRollClasses,
                                     RegG->fIncludePeriodLoad, supp || RegG->fShowTeacherCompositesAndClashes);
  else
    ListDREmergencyTeacherTimetables(asg, supp || RegD()->fShowEmergencyTeacherTimetableYardDuties,
                                     RegD()->fIncludeRollClasses, RegD()->fIncludePeriodLoad,
                                     supp || RegD()->fShowEmergencyTeacherCompositesAndClashes);
}
