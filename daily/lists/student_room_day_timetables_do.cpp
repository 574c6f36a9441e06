/*
 * Lists the day of the current student or room with one row per session, either with the day's
 * changes or as timetabled. SessionRows walks the day and calls a builder or lambda for each row.
 * The builders collect timetabled and changed texts separately, a line per class or change, then
 * settle each pair and write it to the grid. The short overloads take their options from the
 * settings of the running module. Rows are written to fixed column numbers, so an unwanted roll
 * class column is deleted only after the last row.
 */
#include "daily/lists/student_room_day_timetables_do.h"

#include <QList>

#include "core/base_name.h"
#include "core/grid_utils.h"
#include "core/project.h"
#include "core/reg_g.h"
#include "daily/lists/day_change_cells_do.h"
#include "daily/lists/day_timetable_texts_do.h"
#include "daily/lists/session_header_rows_do.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/calendar_activity_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellation_queries_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/room_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/students_at_period_do.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/grid/supp_list_form.h"

namespace {

const QChar kCR(13);

QString NameOf(const TTeacherTT* ATeacher) { return ATeacher ? ATeacher->NameListFormat() : QString(); }
QString RoomName(const TRoomTD* ARoom) { return TRoomTD::NameListFormatOf(ARoom); }
QString ReasonOf(const TBaseName* AReason) { return TBaseName::NameOf(AReason); }

// A text grows by a line: the value is the text when it is empty.
void AddLine(QString& AText, const QString& AValue) { AText = AText.isEmpty() ? AValue : AText + kCR + AValue; }

// Without a calendar the date is 0.
int ActiveDate() { return CalDO ? CalDO->GetActiveDate() : 0; }

// ---- the student's day --------------------------------------------------------------------------------

class TStudentDay {
public:
  TStudentDay(TAdvStringGrid* asg, bool ARollClasses, bool ACancellationReason, bool AClashes)
      : fGrid(asg), fRollClasses(ARollClasses), fCancellationReason(ACancellationReason), fClashes(AClashes) {}
  void Row(int ARow, TStudentTD* AStudent, TPeriodYardDutySessionTD* S);

private:
  QString DetailsOf(TClassTD* C, TPeriodYardDutySessionTD* S) const {
    // A class without a name at the period gives an empty text, with no teacher, room or roll code
    // either. Otherwise the parts that exist are joined, as in "8B Art in Room 3" for a class
    // without a teacher.
    QString text = DayClassNameAt(C, S->GetPeriod());
    if (!text.isEmpty()) {
      const QString teacher = NameOf(TeacherFromPeriodDO(C, S->GetPeriod()));
      const QString room = RoomName(RoomForTheDay(C, S));
      if (!teacher.isEmpty()) text += " with " + teacher;
      if (!room.isEmpty()) text += " in " + room;
      if (fRollClasses) text = DayRollCode(C) + " " + text;
    }
    return text;
  }

  TAdvStringGrid* fGrid;
  bool fRollClasses, fCancellationReason, fClashes;
};

// Names ending in Ch collect the changes and the others the timetabled values. They are local, so
// each session starts empty. An activity comes first, then the classes, and everything is written
// at the end.
void TStudentDay::Row(int ARow, TStudentTD* student, TPeriodYardDutySessionTD* S) {
  QString RCN, ClssN, TchrN, RmN, RCNCh, ClssNCh, TchrNCh, RmNCh, Details;
  if (TStudentActivityDO* activity = StudentActivityObjFromStudentAndPeriodYardDutySessionToday(student, S)) {
    AddLine(Details, QStringLiteral("Student activity"));
    AddLine(ClssNCh, activity->NameListFormat());
    // A single space stands for "nothing here". An empty text would not hold the line, because
    // AddLine replaces an empty text instead of adding below it.
    AddLine(RCNCh, QStringLiteral(" "));
    if (const TDayActivityDO* day = activity->DayActivityObjFromDate(ActiveDate()))
      if (const TLinkedTeacherRoomsDO* link = day->LinkedTeacherRoomsDOobjFromStudent(student)) {
        bool original = false;
        const QString teacher = NameOf(link->TeacherFromPeriodYardDutySession(S));
        const QString room = RoomName(link->RoomFromPeriodYardDutySession(S, original));
        if (!teacher.isEmpty()) AddLine(TchrNCh, teacher);
        if (!room.isEmpty()) AddLine(RmNCh, room);
      }
    // During an activity a missing teacher or room becomes a space as well, so that the column
    // still counts as changed.
    if (TchrNCh.isEmpty()) TchrNCh = QStringLiteral(" ");
    if (RmNCh.isEmpty()) RmNCh = QStringLiteral(" ");
  }
  // A yard-duty session gives a null period, so the class part is skipped and only an activity can
  // fill the row.
  if (TPeriodTD* P = S->GetYardDutySession() ? nullptr : S->GetPeriod()) {
    const TRoomStatusList* statuses = RoomStatusList();
    for (TClassTD* C : ClassListFromStudentAndPeriod(student, P, true)) {
      TTeacherTD* tTeacher = C->TeacherFromPeriod(P);
      TRoomTD* tRoom = C->RoomFromPeriod(P);
      const QString tTeacherName = NameOf(tTeacher), tRoomName = RoomName(tRoom);
      AddLine(RCN, DayRollCode(C));
      AddLine(ClssN, DayClassNameAt(C, P));
      AddLine(TchrN, tTeacherName);
      AddLine(RmN, tRoomName);

      // The student attends another class than the timetabled one. The change columns take the new
      // class with its teacher and room of the day, while the details name the class that was
      // left.
      TClassTD* moved = student->NewClassAttendanceChange(C, P);
      if (moved) {
        AddLine(Details, "Reassigned from " + DetailsOf(C, S));
        AddLine(RCNCh, DayRollCode(moved));
        AddLine(ClssNCh, DayClassNameAt(moved, P));
        AddLine(TchrNCh, NameOf(TeacherFromPeriodDO(moved, P)));
        AddLine(RmNCh, RoomName(RoomForTheDay(moved, S)));
      }
      if (const TCancelReasonDO* reason = ClassCancelReasonObjFromClassAndPeriod(C, P, true)) {
        // The wording depends on whether the lesson is cancelled because of student activities;
        // the reason itself is added only on request.
        QString text = ClassCancelReasonObjFromPeriodAndAllStudentActivities(C, P)
                           ? QStringLiteral("Lesson cancelled for student activity")
                           : QStringLiteral("Lesson cancelled");
        if (fCancellationReason) text += " (" + ReasonOf(reason) + ")";
        AddLine(Details, text + ": " + DetailsOf(C, S));
        // One space line in each change column keeps the columns level when another class follows.
        // Teacher and room changes are then skipped, as they mean nothing for a cancelled lesson.
        for (QString* text : {&RCNCh, &ClssNCh, &TchrNCh, &RmNCh}) AddLine(*text, QStringLiteral(" "));
        continue;
      }
      if (const TTeacherReplacementDO* rep = TeacherReplacementObjFromClassAndPeriod(C, P)) {
        const QString by = NameOf(rep->fReplacementTeacher);
        AddLine(TchrNCh, by);
        // With one line in the teacher column it is clear who the replacement is. Once the column
        // has several lines, the details have to name the replacement too.
        if (!TchrNCh.contains(kCR))
          AddLine(Details, "Replaces teacher " + tTeacherName);
        else
          AddLine(Details, by + " replaces teacher " + tTeacherName);
      }
      // The room of the new class was written above, so room changes of the class that was left
      // must not be added.
      if (moved) continue;

      // Without the status list, status stays null and the last branch below compares the room of
      // the day with the timetabled one.
      TRoomStatusDO* status = statuses ? statuses->RoomStatusFromClassAndPeriod(C, S) : nullptr;
      const TClassStatusDO* cs = status ? status->GetClassStatus(C->GroupRowID()) : nullptr;
      const TRoomTD* dRoom = RoomForTheDay(C, S);
      auto reassigned = [&](const TRoomTD* ARoom) {
        AddLine(RmNCh, RoomName(ARoom));
        AddLine(Details, "Room reassigned from " + tRoomName);
      };
      // The order sets the priority: a replacement room, then an edited room, then a plain
      // comparison of the two rooms. A replacement or edit that has no room adds nothing, and
      // neither does a blank edit.
      if (status && cs && cs->fReplacement) {
        if (cs->fReplacement->fRoom) reassigned(cs->fReplacement->fRoom);
      } else if (status && cs && cs->fRoomEdit) {
        if (cs->fRoomEdit->fRoom) reassigned(cs->fRoomEdit->fRoom);
      } else if (status && !(cs && cs->fBlankEdit)) {
        // A missing class status counts as one without replacement.
        if (dRoom != tRoom) {
          if (dRoom) {
            reassigned(dRoom);
          } else {
            // The room was taken away without a new one, so the space marks the change and the
            // details explain it.
            AddLine(RmNCh, QStringLiteral(" "));
            AddLine(Details, QStringLiteral("Room reassigned. No room specified"));
          }
        }
      } else if (!status && dRoom != tRoom) {
        reassigned(dRoom);
      }

      // An absence is reported only when nothing else explains the session. Details spans the
      // whole row, so a change found for an earlier class also suppresses it.
      if (Details.isEmpty() && tTeacher)
        if (const TTeacherDO* daily = AsTeacherDO(tTeacher))
          if (TTeacherStatusDO::GetAbsenceReason(daily->TeacherStatusDO(S))) {
            TchrNCh = QStringLiteral(" ");
            AddLine(Details, "Teacher absent " + tTeacherName);
          }
      // Without clashes the first class that gets this far ends the walk. Cancelled and moved
      // classes have already gone on to the next class and do not count as that first one.
      if (!fClashes) break;
    }
  }
  // Has to follow the class loop, because each change text is settled against the complete
  // timetabled text.
  RCNCh = UpdateStringValue(RCN, RCNCh);
  ClssNCh = UpdateStringValue(ClssN, ClssNCh);
  TchrNCh = UpdateStringValue(TchrN, TchrNCh);
  RmNCh = UpdateStringValue(RmN, RmNCh);
  SetCells2(fGrid, 1, ARow, RCNCh, RCN);
  SetCells2(fGrid, 2, ARow, ClssNCh, ClssN);
  SetCells2(fGrid, 3, ARow, TchrNCh, TchrN);
  SetCells2(fGrid, 4, ARow, RmNCh, RmN);
  // Details has no timetabled counterpart, so the second text is empty.
  SetCells2(fGrid, 5, ARow, Details, QString());
  CheckCarraigeReturns2(fGrid, ARow);
}

// A template because two settings objects supply the options: a field read here has to exist under
// the same name in both.
template <class TSettings>
void StudentWith(TAdvStringGrid* asg, const TSettings* reg) {
  ListDRStudentTimetables(asg, reg->fIncludeRollClasses, reg->fIncludeCancellationReason, reg->fIncludePeriodLoad,
                          reg->fShowStudentTimetableYardDuties, reg->fShowStudentTimetableClashes);
}

template <class TSettings>
void StudentNoChangesWith(TAdvStringGrid* asg, const TSettings* reg) {
  ListDRStudentTimetablesNoChanges(asg, reg->fIncludeRollClasses, reg->fIncludePeriodLoad,
                                   reg->fShowStudentTimetableYardDuties, reg->fShowStudentTimetableClashes);
}

// The rows of the day's sessions; yard-duty sessions only when asked for. Returns the last row.
template <class TFill>
int SessionRows(TAdvStringGrid* asg, bool AYardDuties, bool ALoad, TFill AFill) {
  // Counts listed sessions only, so a skipped yard duty leaves no empty row. Without the day's
  // list the result is 0.
  int row = 0;
  if (const TPeriodYardDutySessionDODAYList* day = PeriodYardDutySessionDAYList())
    for (TPeriodYardDutySessionTD* session : *day) {
      if (session->GetYardDutySession() && !AYardDuties) continue;
      ++row;
      sgRowCountCheck(asg, row);
      // The caption is written before AFill runs, so a session for which AFill adds nothing still
      // shows its name.
      asg->SetCells(0, row, SessionCaption(session, ALoad));
      AFill(row, session);
    }
  return row;
}

// ---- the room's day -----------------------------------------------------------------------------------

class TRoomDay {
public:
  TRoomDay(TAdvStringGrid* asg, bool ARollClasses, bool ACancellationReasons, bool AAvailabilityReasons,
           bool AShared)
      : fGrid(asg), fRollClasses(ARollClasses), fCancellationReasons(ACancellationReasons),
        fAvailabilityReasons(AAvailabilityReasons), fShared(AShared) {}
  void Row(int ARow, TRoomDO* ARoom, TPeriodYardDutySessionTD* S);

private:
  // One change line across roll class, class, teacher and details; a null value leaves its text alone.
  void Add(QString& AText, const QString* AValue) {
    // Three cases: a null pointer leaves the column alone, an empty value adds a bare line break
    // so that later lines stay level, and other text starts or adds a line.
    if (!AValue) return;
    if (AValue->isEmpty()) {
      AText += kCR;
    } else if (AText.isEmpty()) {
      AText = *AValue;
    } else {
      AText += kCR + *AValue;
      // Switched on as soon as a second line exists, for the whole grid.
      fGrid->SetMultiLineCells(true);
    }
  }
  void Line(const QString* ARoll, const QString* AClass, const QString* ATeacher, const QString* ADetail) {
    Add(RCNCh, ARoll);
    Add(ClssNCh, AClass);
    // Compared with the whole text so far: one teacher with two classes shows once, but after
    // lines A and B another A is added again.
    if (ATeacher && *ATeacher != TchrNCh) Add(TchrNCh, ATeacher);
    if (ADetail) {
      if (Details.isEmpty()) {
        Details = *ADetail;
      } else {
        Details += kCR + *ADetail;
        fGrid->SetMultiLineCells(true);
      }
    }
  }
  QString Details_(TClassTD* C, const TPeriodTD* P) const {
    // Like the student's details but without the room, since the listing is about that room. The
    // teacher is the one of the day.
    QString text = DayClassNameAt(C, P);
    const QString teacher = NameOf(TeacherFromPeriodDO(C, P));
    if (!teacher.isEmpty()) text += " with " + teacher;
    if (fRollClasses) text = DayRollCode(C) + " " + text;
    return text;
  }
  QString Cancelled(const TCancelReasonDO* AReason, TClassTD* C, const TPeriodTD* P) const {
    // The reason shows only when it is asked for and known.
    return (fCancellationReasons && AReason ? "Lesson cancelled (" + ReasonOf(AReason) + ")"
                                            : QStringLiteral("Lesson cancelled")) +
           ": " + Details_(C, P);
  }
  void ReplacesTeacher(TClassTD* C, const TPeriodTD* P) {
    const TTeacherTD* timetabled = C->TeacherFromPeriod(P);
    // Adds nothing when no teacher is timetabled, when it is the blank entry, or when the
    // timetabled teacher takes the lesson after all.
    if (timetabled && timetabled != TchrBlank && timetabled != TeacherFromPeriodDO(C, P)) {
      const QString blank(" "), text = "Replaces teacher " + NameOf(timetabled);
      // The caller has already written the replacement's name, so the teacher column gets just a
      // space beside this detail.
      Line(nullptr, nullptr, &blank, &text);
    }
  }
  void SharedRoomClasses(TClassStatusDO* AEdited, TRoomDO* ARoom, TPeriodYardDutySessionTD* S);

  TAdvStringGrid* fGrid;
  bool fRollClasses, fCancellationReasons, fAvailabilityReasons, fShared;
  QString RCN, ClssN, TchrN, RCNCh, ClssNCh, TchrNCh, Details;
};

void TRoomDay::SharedRoomClasses(TClassStatusDO* AEdited, TRoomDO* ARoom, TPeriodYardDutySessionTD* S) {
  // Brings along the classes that share a room with the class edited into this one. Does nothing
  // unless shared rooms are wanted.
  if (!fShared || !AEdited->fClass) return;
  const TPeriodTD* P = S->GetPeriod();
  const TRoomStatusList* statuses = RoomStatusList();
  for (TClassTD* other : ClassListSharedRoomClasses(AEdited->fClass)) {
    if (other == AEdited->fClass) continue;
    const TRoomDO* room = dynamic_cast<TRoomDO*>(other->RoomFromPeriod(P));
    // Classes without a daily room at the period, or whose room has no status at the session, are
    // left out.
    TRoomStatusDO* status = room ? room->RoomStatus(S) : nullptr;
    if (!status) continue;
    const TClassStatusDO* cs = statuses ? status->GetClassStatus(other->GroupRowID()) : nullptr;
    // A class that its own replacement sends to a different room does not come along. Rooms are
    // compared by code, not by address.
    if (cs && cs->fReplacement && cs->fReplacement->fRoom &&
        cs->fReplacement->fRoom->GetCode() != ARoom->GetCode())
      continue;
    AddLine(RCNCh, TBaseName::NameOf(other->GetClassGroup() ? other->GetClassGroup()->GetRollClass() : nullptr));
    AddLine(ClssNCh, DayClassNameAt(other, P) + (cs && cs->GetIsComposite() ? " (Composite)" : ""));
  }
}

// The steps depend on their order: classes moved in, activities moved in, changes to the room's
// own lessons, the room's activity, the timetabled classes and last the availability. Later steps
// test what earlier ones left in ClssNCh and Details to choose their wording and columns.
void TRoomDay::Row(int ARow, TRoomDO* room, TPeriodYardDutySessionTD* S) {
  // The texts are members so that Line and the helpers can add to them. One builder serves the
  // whole day, so they must be emptied here or the previous session would show through.
  RCN.clear(), ClssN.clear(), TchrN.clear(), RCNCh.clear(), ClssNCh.clear(), TchrNCh.clear(), Details.clear();
  TRoomStatusDO* status = room->RoomStatus(S);
  // Without a status nothing is written, and the row keeps just its caption.
  if (!status) return;
  const QString blank(" ");
  // Classes already reported as edited away; the class loop further down must not list them again.
  QList<TClassTD*> handled;
  TPeriodTD* P = S->GetYardDutySession() ? nullptr : S->GetPeriod();

  if (P) {
    // Classes whose replacement room is this one. The room status of each class status still
    // points to the room it came from, which the details name.
    for (TClassStatusDO* cs : status->fReplacementClasses.Values()) {
      TClassTD* C = cs->fClass;
      if (!C) continue;
      if (cs->fLessonCancellationReason) {
        const QString text = Cancelled(cs->fLessonCancellationReason, C, P);
        Line(nullptr, nullptr, &blank, &text);
        // A cancelled lesson ends the walk unless shared rooms are shown, in which case the other
        // classes follow.
        if (!fShared) break;
        continue;
      }
      const QString roll = DayRollCode(C), name = DayClassNameAt(C, P), teacher = NameOf(TeacherFromPeriodDO(C, P)),
                    from = "Reassigned from " + RoomName(cs->fRoomStatus ? cs->fRoomStatus->fRoom : nullptr);
      Line(&roll, &name, &teacher, &from);
      ReplacesTeacher(C, P);
    }
    // The one class placed here by an edit. Its teacher is the replacement if there is one,
    // otherwise the timetabled teacher.
    if (TClassStatusDO* cs = status->fRoomEditClass; cs && cs->fClass) {
      TClassTD* C = cs->fClass;
      const TTeacherReplacementDO* rep = TeacherReplacementObjFromClassAndPeriod(C, P);
      const TTeacherTT* by = rep && rep->fReplacementTeacher ? rep->fReplacementTeacher : C->TeacherFromPeriod(P);
      const QString roll = DayRollCode(C), name = DayClassNameAt(C, P), teacher = NameOf(by),
                    from = "Reassigned from " + RoomName(cs->fRoomStatus ? cs->fRoomStatus->fRoom : nullptr);
      Line(&roll, &name, &teacher, &from);
      ReplacesTeacher(C, P);
      SharedRoomClasses(cs, room, S);
    }
  }

  // Activities of other rooms that use this room as their extra room. The teacher is looked up by
  // the origin's room: first through the link between teachers and rooms, then as the activity's
  // default teacher.
  for (TRoomStatusDO* origin : status->fActivityExtraReplacementOrigins.Values()) {
    const TDayActivityDO* day = origin->fDayActivityStatus ? origin->fDayActivityStatus->fDayActivity : nullptr;
    if (!day) continue;
    const TTeacherTT* teacher = nullptr;
    if (const TLinkedTeacherRoomsDO* link = day->LinkedTeacherRoomsDOobjFromRoom(origin->fRoom))
      teacher = link->TeacherFromPeriodYardDutySession(S);
    bool original = false;
    if (!teacher) teacher = day->GetDefaultTeacher(origin->fRoom, S, original);
    const QString name = TBaseName::NameOf(day->ParentActivity()),
                  teacherName = teacher ? NameOf(teacher) : blank, text = QStringLiteral("Activity");
    Line(&blank, &name, &teacherName, &text);
  }

  if (P)
    for (TClassStatusDO* cs : status->fClasses.Values()) {
      TClassTD* C = cs->fClass;
      if (!C) continue;
      // The teacher change belongs to this room only if the class is really here today. A class
      // with a replacement room, or with another room for the day, is passed over.
      if (!cs->fReplacement && RoomForTheDay(C, S) == room)
        if (const TTeacherReplacementDO* rep = TeacherReplacementObjFromClassAndPeriod(C, P)) {
          const QString by = NameOf(rep->fReplacementTeacher),
                        text = "Replaces teacher " + NameOf(C->TeacherFromPeriod(P));
          Line(nullptr, nullptr, &by, &text);
        }
      // The lesson was edited into another room: its class and teacher get a space here and the
      // details say where it went.
      if (cs->fRoomEdit) {
        const QString text = Details_(C, P) + " reassigned " + RoomName(cs->fRoomEdit->fRoom);
        Line(nullptr, &blank, &blank, &text);
        handled << C;
      }
    }

  if (const TDayActivityDO* day = status->fDayActivityStatus ? status->fDayActivityStatus->fDayActivity : nullptr) {
    const TCalendarActivityDO* activity = day->ParentActivity();
    const QString name = TBaseName::NameOf(activity);
    // An activity about the room itself, as opposed to one held in it, which the else branch
    // handles.
    if (activity && activity->ActivityType() == caRoom) {
      const bool available = status->GetAvailability();
      QString text = QStringLiteral("Room activity");
      // The activity's name goes to the class column only when the room is unavailable and that
      // column is still empty. In the other cases the details carry it in brackets.
      if (available || !ClssNCh.isEmpty()) text += " (" + name + ")";
      if (available)
        text += kCR + QStringLiteral("Room available");
      else if (ClssNCh.isEmpty())
        text += kCR + QStringLiteral("Room unavailable");
      // "Room unavailable" ends with "available" too, so both wordings get the reason. The text
      // without an availability line ends in a bracket and gets none.
      if (fAvailabilityReasons && text.endsWith("available"))
        text += " (" + ReasonOf(status->GetAvailabilityReason()) + ")";
      // An available room leaves roll class and teacher alone. An unavailable one puts a space
      // there, and in the class column either a space or the activity's name.
      if (available)
        Line(nullptr, &blank, nullptr, &text);
      else if (!ClssNCh.isEmpty())
        Line(&blank, &blank, &blank, &text);
      else
        Line(&blank, &name, &blank, &text);
      // The line break is inside one detail, which Line does not notice when it is the first, so
      // multi-line cells are switched on here.
      if (text.contains(kCR)) fGrid->SetMultiLineCells(true);
    } else {
      const TTeacherTT* teacher = nullptr;
      // When the activity was given an extra room, the teacher link is looked up by that room,
      // otherwise by this one.
      const TRoomTD* linkRoom = status->fActivityExtraReplacement ? status->fActivityExtraReplacement->fRoom : room;
      if (const TLinkedTeacherRoomsDO* link = day->LinkedTeacherRoomsDOobjFromRoom(linkRoom))
        teacher = link->TeacherFromPeriodYardDutySession(S);
      bool original = false;
      if (!teacher) teacher = day->GetDefaultTeacher(room, S, original);
      const QString teacherName = teacher ? NameOf(teacher) : blank, text = QStringLiteral("Student activity");
      Line(nullptr, &name, &teacherName, &text);
    }
  }

  if (P) {
    bool first = true;
    for (TClassTD* C : ClassListFromRoomAndPeriod(room, P)) {
      if (handled.contains(C)) continue;
      // Cancelled lessons are reported before the test for the first class, so each of them shows
      // even when shared rooms are not wanted.
      if (const TCancelReasonDO* reason = ClassCancelReasonObjFromClassAndPeriod(C, P, true)) {
        const QString text = Cancelled(reason, C, P);
        Line(nullptr, nullptr, nullptr, &text);
        continue;
      }
      // Without shared rooms only the first class that is not cancelled goes on to the timetabled
      // columns.
      if (!first) continue;
      // With an availability reason the details tell where the class went, if its room of the day
      // differs from the timetabled one. A class that stays here adds no change line.
      if (status->fAvailabilityReason) {
        const TRoomTD* dRoom = RoomForTheDay(C, S);
        const TRoomTD* tRoom = C->RoomFromPeriod(P);
        if (dRoom && dRoom != tRoom) {
          const QString text = Details_(C, P) + " reassigned " + RoomName(dRoom);
          Line(nullptr, &blank, nullptr, &text);
        } else if (!dRoom && tRoom) {
          const QString text = Details_(C, P) + " reassigned. No room specified";
          Line(nullptr, &blank, nullptr, &text);
        }
      } else if (!Details.isEmpty()) {
        const QString roll = DayRollCode(C), name = DayClassNameAt(C, P), teacher = NameOf(TeacherFromPeriodDO(C, P));
        Line(&roll, &name, &teacher, nullptr);
      }
      // Stays true when shared rooms are wanted, letting further classes through; otherwise it
      // turns false and stops them.
      first = fShared;
      AddLine(RCN, DayRollCode(C));
      AddLine(ClssN, DayClassNameAt(C, P));
      AddLine(TchrN, NameOf(C->TeacherFromPeriod(P)));
    }
  }

  if (const TRoomAvailabilityReasonDO* reason = status->fAvailabilityReason) {
    // Comes last, so the state of the room closes the details.
    QString text = status->GetAvailability() ? QStringLiteral("Available") : QStringLiteral("Unavailable");
    if (fAvailabilityReasons) text += " (" + ReasonOf(reason) + ")";
    Line(nullptr, nullptr, nullptr, &text);
  }

  RCNCh = UpdateStringValue(RCN, RCNCh);
  ClssNCh = UpdateStringValue(ClssN, ClssNCh);
  TchrNCh = UpdateStringValue(TchrN, TchrNCh);
  SetCells2(fGrid, 1, ARow, RCNCh, RCN);
  SetCells2(fGrid, 2, ARow, ClssNCh, ClssN);
  SetCells2(fGrid, 3, ARow, TchrNCh, TchrN);
  SetCells2(fGrid, 4, ARow, Details, QString());
  CheckCarraigeReturns2(fGrid, ARow);
}

template <class TSettings>
void RoomWith(TAdvStringGrid* asg, const TSettings* reg) {
  // The supplementary list shows yard duties and shared rooms whatever the settings. The null test
  // keeps a null grid from matching when there is no such list grid.
  const bool supp = asg && asg == GetSuppListAsg();
  ListDRRoomTimetables(asg, reg->fIncludeRollClasses, reg->fIncludeCancellationReason, reg->fIncludePeriodLoad,
                       reg->fIncludeRoomAvailaibility, supp || reg->fShowRoomTimetableYardDuties,
                       supp || reg->fShowSharedRoomsAndClashes);
}

template <class TSettings>
void RoomNoChangesWith(TAdvStringGrid* asg, const TSettings* reg) {
  ListGRRoomTimetablesNoChanges(asg, reg->fIncludeRollClasses, reg->fShowRoomTimetableYardDuties,
                                reg->fShowSharedRoomsAndClashes);
}

// RegG must exist as well, because the callers read their options through it; without it they use
// RegD.
bool Viewer() { return ProjectModule() == QV && RegG; }

}  // namespace

void ListDRStudentTimetables(TAdvStringGrid* asg, bool AIncludeRollClasses, bool AIncludeCancellationReason,
                             bool AIncludePeriodLoad, bool AIncludeYardDutySessions, bool AIncludeClashes) {
  const TStudentTDList* students = StudentList();
  // Returns before clearing, so without students the grid keeps its former contents.
  if (!asg || !students || students->IsEmpty()) return;
  sgClear(asg);
  sgGridHeadings({"Period", "Roll Class", "Class / Activity", "Teacher", "Room", "Details / Changes"}, asg);
  asg->SetColCount(6);
  TStudentTD* student = TheStudentTDObj();
  TStudentDay builder(asg, AIncludeRollClasses, AIncludeCancellationReason, AIncludeClashes);
  const int row = SessionRows(asg, AIncludeYardDutySessions, AIncludePeriodLoad,
                              [&](int ARow, TPeriodYardDutySessionTD* S) {
                                // Without a current student the rows show their captions only.
                                if (student) builder.Row(ARow, student, S);
                              });
  sgFormatListing(asg, row, 1, 1);
  if (!AIncludeRollClasses) sgDeleteCol(asg, 1);
}

void ListDRStudentTimetables(TAdvStringGrid* asg) {
  if (Viewer())
    StudentWith(asg, RegG);
  else
    StudentWith(asg, RegD());
}

void ListDRStudentTimetablesNoChanges(TAdvStringGrid* asg, bool IncludeRollClasses, bool AIncludePeriodLoad,
                                      bool AIncludeyardDutySessions, bool AShowClashes) {
  const TStudentTDList* students = StudentList();
  if (!asg || !students || students->IsEmpty()) return;
  sgClear(asg);
  sgGridHeadings({"Period", "Roll Class", "Class", "Teacher", "Room", "Details"}, asg);
  asg->SetColCount(6);
  TStudentTD* student = TheStudentTDObj();
  const int row = SessionRows(asg, AIncludeyardDutySessions, AIncludePeriodLoad,
                              [&](int ARow, TPeriodYardDutySessionTD* S) {
                                TPeriodTD* P = S->GetYardDutySession() ? nullptr : S->GetPeriod();
                                if (!student || !P) return;
                                for (TClassTD* C : ClassListFromStudentAndPeriod(student, P, true)) {
                                  const QString texts[] = {DayRollCode(C), DayClassNameAt(C, P),
                                                           NameOf(C->TeacherFromPeriod(P)),
                                                           RoomName(C->RoomFromPeriod(P))};
                                  // The grid was cleared, so an empty roll class cell means that
                                  // no class has been written to this row yet.
                                  const bool firstClass = asg->Cells(1, ARow).isEmpty();
                                  if (!firstClass && !AShowClashes) break;
                                  for (int col = 1; col <= 4; ++col)
                                    asg->SetCells(col, ARow,
                                                  firstClass ? texts[col - 1]
                                                             : asg->Cells(col, ARow) + kCR + texts[col - 1]);
                                  if (!firstClass) asg->SetMultiLineCells(true);
                                }
                              });
  sgFormatListing(asg, row, 1, 1);
  if (!IncludeRollClasses) sgDeleteCol(asg, 1);
}

void ListDRStudentTimetablesNoChanges(TAdvStringGrid* asg) {
  if (Viewer())
    StudentNoChangesWith(asg, RegG);
  else
    StudentNoChangesWith(asg, RegD());
}

void ListDRRoomTimetables(TAdvStringGrid* asg, bool AIncludeRollClasses, bool AIncludeCancellationReasons,
                          bool AIncludePeriodLoads, bool AIncludeRoomAvailabilityReasons, bool AIncludeYardDutySessions,
                          bool AIncludeSharedRoomsAndClashes) {
  const TRoomTDList* rooms = RoomList();
  if (!asg || !rooms || rooms->IsEmpty()) return;
  sgClear(asg);
  sgGridHeadings({"Period", "Roll Class", "Class / Activity", "Teacher", "Details / Changes"}, asg);
  asg->SetColCount(5);
  // The day's changes need a daily room. For another kind of room, or none, the cast gives null
  // and only captions are listed.
  auto* room = dynamic_cast<TRoomDO*>(TheRoomTDObj());
  TRoomDay builder(asg, AIncludeRollClasses, AIncludeCancellationReasons, AIncludeRoomAvailabilityReasons,
                   AIncludeSharedRoomsAndClashes);
  const int row = SessionRows(asg, AIncludeYardDutySessions, AIncludePeriodLoads,
                              [&](int ARow, TPeriodYardDutySessionTD* S) {
                                if (room) builder.Row(ARow, room, S);
                              });
  sgFormatListing(asg, row, 1, 1);
  if (!AIncludeRollClasses) sgDeleteCol(asg, 1);
}

void ListDRRoomTimetables(TAdvStringGrid* asg) {
  if (Viewer())
    RoomWith(asg, RegG);
  else
    RoomWith(asg, RegD());
}

void ListGRRoomTimetablesNoChanges(TAdvStringGrid* asg, bool AIncludeRollClasses, bool AIncludeYardDutySessions,
                                   bool AIncludeSharedRoomsAndClashes) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({"Period", "Roll Class", "Class", "Teacher", "Details"}, asg);
  asg->SetColCount(5);
  const TRoomTD* room = TheRoomTDObj();
  bool multiLine = false;
  // Captions never include the load here, as false is passed for it.
  const int row = SessionRows(asg, AIncludeYardDutySessions, false, [&](int ARow, TPeriodYardDutySessionTD* S) {
    TPeriodTD* P = S->GetYardDutySession() ? nullptr : S->GetPeriod();
    if (!room || !P) return;
    bool firstClass = true;
    for (TClassTD* C : ClassListFromRoomAndPeriod(room, P)) {
      // Uses the class's own name instead of its name at the period.
      const QString texts[] = {DayRollCode(C), TClassNameTD::NameListFormatOf(C->GetClassName()),
                               NameOf(C->TeacherFromPeriod(P))};
      if (!firstClass && !AIncludeSharedRoomsAndClashes) break;
      for (int col = 1; col <= 3; ++col)
        asg->SetCells(col, ARow, firstClass ? texts[col - 1] : asg->Cells(col, ARow) + kCR + texts[col - 1]);
      // Only noted here; multi-line cells are switched on once after the walk.
      if (!firstClass) multiLine = true;
      firstClass = false;
    }
  });
  sgRowCount(asg, row);
  if (multiLine) asg->SetMultiLineCells(true);
  sgFormatListing(asg, row, 1, 1);
  if (!AIncludeRollClasses) sgDeleteCol(asg, 1);
}

void ListGRRoomTimetablesNoChanges(TAdvStringGrid* asg) {
  if (Viewer())
    RoomNoChangesWith(asg, RegG);
  else
    RoomNoChangesWith(asg, RegD());
}
