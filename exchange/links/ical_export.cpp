/*
 * Writes calendar files for the included teachers or students, replacing the events on the dates
 * it covers. The two Update functions hand ForEachPerson a maker of text functions; it works out
 * the timetable dates once and calls UpdatePerson for one person at a time. That opens a
 * TCalendarRun for a chosen kind, deletes the old events, adds new ones and saves before going on
 * to the next kind. An empty timetable or changes text means no event. ICalChoices steers all of
 * this and has to be set before the call, and the first failure ends the whole export.
 */
#include "exchange/links/ical_export.h"

#include <functional>

#include "core/number_date_utils.h"
#include "core/progress.h"
#include "core/reg_core.h"
#include "daily/file/timetable_reference_list.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/calendar_activity_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellation_queries_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/change_status_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "exchange/export/export_walks.h"
#include "exchange/links/ical_file.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_td.h"

TICalChoices ICalChoices;

namespace {

using TEntry = TPeriodYardDutySessionTD;

// A null class gives an empty text, so a lookup result can be passed in untested. Name and room
// are asked for by period because they may differ from one period to the next.
QString ClassName(TClassTD* AClass, const TPeriodTD* APeriod) {
  return AClass ? TClassNameTD::NameListFormatOf(AClass->ClassNameFromPeriod(APeriod)) : QString();
}
QString RoomName(TClassTD* AClass, const TPeriodTD* APeriod) {
  return AClass ? TRoomTD::NameListFormatOf(AClass->RoomFromPeriod(APeriod)) : QString();
}
QString AreaName(const TYardDutyTD* AYardDuty) {
  const TYardDutyAreaTD* area = TYardDutyTD::GetArea(AYardDuty);
  return area ? area->NameListFormat() : QString();
}
QString ReasonName(const TReasonDO* AReason) { return AReason ? AReason->NameListFormat() : QString(); }
QString TeacherName(const TTeacherTT* ATeacher) { return ATeacher ? ATeacher->NameListFormat() : QString(); }

// One open calendar file, saved when the work on it is done.
class TCalendarRun {
 public:
  // The old file is read here, but a read failure is only reported by Save. AError may be null and
  // has to outlive the run, which keeps the pointer.
  TCalendarRun(const QString& AFolder, const QString& AEntity, QString* AError)
      : fFile(TICalFile::FindICalFile(AFolder, AEntity, ICalChoices.Reminders)), fError(AError) {}
  TICalendar& Calendar() { return *fFile->calendar; }
  bool Add(const QString& ASummary, const QDateTime& AStart, const QDateTime& AEnd) {
    auto event = std::make_unique<TICalEvent>();
    // AddEventData takes the end before the start, the reverse of this method's own order. The
    // event joins the calendar only once it is filled, so a failed conversion leaves nothing half
    // made behind.
    if (!event->AddEventData(ASummary, AEnd, AStart, ICalChoices.Reminders, fError)) return false;
    fFile->calendar->events.push_back(std::move(event));
    return true;
  }
  // An entry's event on a date; an empty text makes none.
  bool AddEntry(const TEntry* AEntry, const QDate& ADate, const QString& AText) {
    // Tested before the times, so a period in which the person has nothing cannot stop the export
    // through an unreadable bell time.
    if (AText.isEmpty()) return true;
    const TPeriodTD* period = AEntry->GetPeriod();
    QTime start, finish;
    // Period times are kept as text. The test does not tell which of the two failed, so the
    // message quotes both, and an entry with no period gives an empty pair of quotes.
    if (!period || !TryStrToTime(period->GetStartTime(), start) || !TryStrToTime(period->GetFinishTime(), finish)) {
      if (fError)
        *fError = "'" + (period ? period->GetStartTime() + "' or '" + period->GetFinishTime() : QString()) +
                  "' is not a valid time";
      return false;
    }
    // Drops milliseconds: 08:50:00.400 becomes 08:50:00.
    const auto whole = [](const QTime& t) { return QTime(t.hour(), t.minute(), t.second()); };
    return Add(AEntry->NameListFormat() + " - " + AText, QDateTime(ADate, whole(start)),
               QDateTime(ADate, whole(finish)));
  }
  bool Save() {
    // Save writes the whole file, so after a failed read it would replace the person's existing
    // events with just the new ones. Refusing here keeps the file on disk as it was.
    if (!fFile->readError.isEmpty()) {
      if (fError) *fError = fFile->filePath + ": " + fFile->readError;
      return false;
    }
    return fFile->Save(fError);
  }

 private:
  std::unique_ptr<TICalFile> fFile;
  QString* fError;
};

// One calendar date with the sessions of the timetable day that falls on it. The entries are only
// pointed to and are not deleted here.
struct TDateEntries {
  QDate Date;
  QList<TEntry*> Entries;
};

// Every date of the published timetable in effect on the active date, with its sessions.
QList<TDateEntries> TimetableDates() {
  QList<TDateEntries> dates;
  if (!CalDO) return dates;
  // Without a calendar or a range the list is empty. UpdatePerson then deletes and adds nothing,
  // and the timetable file keeps its events.
  const auto range = TimetableReferenceList().GetTimetableStartandEnd(CalDO->GetActiveDate(), CalDO->EndDate());
  if (!range) return dates;
  // Dates that share a timetable day get the same sessions, so one entry can appear under many
  // dates. Null days are left out, and events already on file for those dates stay.
  for (TDateAndDayDO* day : CalDO->GetDateDaysFromStartEndDates(range->StartDate, range->EndDate))
    if (day) dates.append({DateFromDateValue(day->Date()), PeriodYardDutySessionListFromADay(day->Day())});
  return dates;
}

QList<TEntry*> ActiveDayEntries() {
  QList<TEntry*> entries;
  if (const TPeriodYardDutySessionDODAYList* day = PeriodYardDutySessionDAYList())
    for (TEntry* entry : *day) entries << entry;
  return entries;
}

QDate ActiveDate() { return CalDO ? DateFromDateValue(CalDO->GetActiveDate()) : QDate(); }

// The person's three files, each as the choices ask. The functions give an entry's text.
struct TPersonKinds {
  // Timetable and Changes return text, which AddEntry combines with the period's times. Activities
  // adds its events itself, since their times come from the activity, and returns false on
  // failure.
  std::function<QString(TEntry*)> Timetable, Changes;
  std::function<bool(TCalendarRun&)> Activities;
};

// Stops at the first failure. The run in hand is dropped unsaved, so its file stays as it was,
// while the kinds saved before it keep their new contents.
bool UpdatePerson(const QString& AFolder, const QString& ACode, const QString& AName, int AFormat,
                  const QList<TDateEntries>& ADates, const TPersonKinds& AKinds, QString* error) {
  if (ICalChoices.Timetable) {
    TCalendarRun run(AFolder, ICalEntityName(ACode, AName, AFormat, QStringLiteral("Timetable")), error);
    for (const TDateEntries& date : ADates) {
      // Deletes even when the date has no entries, so a lesson taken off the timetable disappears.
      // Events starting on dates outside the list are kept.
      run.Calendar().DeleteEventData(date.Date);
      for (TEntry* entry : date.Entries)
        if (!run.AddEntry(entry, date.Date, AKinds.Timetable(entry))) return false;
    }
    if (!run.Save()) return false;
  }
  if (ICalChoices.Changes) {
    TCalendarRun run(AFolder, ICalEntityName(ACode, AName, AFormat, QStringLiteral("Daily Changes")), error);
    const QDate active = ActiveDate();
    run.Calendar().DeleteEventData(active);
    for (TEntry* entry : ActiveDayEntries())
      if (!run.AddEntry(entry, active, AKinds.Changes(entry))) return false;
    if (!run.Save()) return false;
  }
  if (ICalChoices.Activities) {
    TCalendarRun run(AFolder, ICalEntityName(ACode, AName, AFormat, QStringLiteral("Activities")), error);
    // Emptied as a whole rather than by date: an activity that was moved or removed no longer
    // gives its old date, so a deletion by date would miss it.
    run.Calendar().DeleteAllEvents();
    if (!AKinds.Activities(run) || !run.Save()) return false;
  }
  return true;
}

// The activity day carries full date-times, so no period is needed. This path has no empty-text
// test either: an activity without a name is still added.
bool AddDayActivity(TCalendarRun& ARun, TDayActivityDO* ADay, const QString& ASummary) {
  return ARun.Add(ASummary, DateTimeFromValue(ADay->GetStartTime()), DateTimeFromValue(ADay->GetFinishTime()));
}

QString TeacherTimetableText(TTeacherTD* ATeacher, TEntry* AEntry) {
  // A yard duty session is settled here and returns at once, so the class and meeting lookups
  // below only see ordinary periods.
  if (const TYardDutySessionTD* session = AEntry->GetYardDutySession()) {
    const TYardDutyTD* duty = YardDutyObjFromTeacherAndYardDutySession(ATeacher, session);
    return duty ? "Yard duty - " + AreaName(duty) : QString();
  }
  const TPeriodTD* period = AEntry->GetPeriod();
  QString text;
  // Each class part ends with a space to set it off from the next. Roll class 10A, class Maths and
  // room R4 followed by a meeting named Staff give "10A Maths in R4 Meeting - Staff". No class and
  // no meeting leave the text empty.
  for (TClassTD* cls : ClassListFromTeacherAndPeriod(ATeacher, period))
    text += TBaseName::CodeOf(RollClassOfClass(cls)) + " " + ClassName(cls, period) + " in " + RoomName(cls, period) + " ";
  if (const TMeetingTD* meeting = MeetingObjFromTeacherAndPeriod(ATeacher, period))
    text += "Meeting - " + meeting->NameListFormat();
  return text;
}

QString TeacherChangesText(TTeacherTD* ATeacher, TEntry* AEntry) {
  // A teacher without a daily record, or without a change status for this entry, has no changes
  // and so gets no event.
  TTeacherDO* daily = AsTeacherDO(ATeacher);
  TChangeStatus* cs = daily ? daily->ChangeStatus(AEntry, true) : nullptr;
  if (!cs) return QString();
  const TPeriodTD* period = AEntry->GetPeriod();
  QString text;
  // Main and composite classes are held in separate lists of one type. Either may be null, and
  // only classes with a cancellation add text.
  for (const TClassStatusDictionary* list : {cs->fMainClassList.get(), cs->fCompositeClassList.get()}) {
    if (!list) continue;
    for (const TClassChangeStatus* status : list->Values())
      if (status && status->fClassCancellation)
        text += "Cancellation: " + ClassName(status->fClass, period) + " - " +
                ReasonName(status->fClassCancellation->fCancelReason) + " ";
  }
  if (cs->fYardDuty && cs->fYardDuty->fYardDutyCancellation)
    text += "Cancellation: " + AreaName(cs->fYardDuty->fYardDuty) + " - " +
            ReasonName(cs->fYardDuty->fYardDutyCancellation->fCancelReason) + " ";
  for (const auto& taken : cs->fReplacementList) {
    const TTeacherReplacementDO* replacement = taken ? taken->fReplacement : nullptr;
    if (!replacement) continue;
    // A replacement is described by its class if it has one, otherwise by its yard duty. One with
    // neither adds nothing.
    if (TClassTD* cls = TTeacherReplacementDO::GetClass(replacement))
      text += "Extra: " + ClassName(cls, period) + " in " + RoomName(cls, period) + " ";
    else if (replacement->fYardDuty)
      text += "Extra: " + AreaName(replacement->fYardDuty) + " ";
  }
  return text;
}

QString StudentTimetableText(TStudentTD* AStudent, TEntry* AEntry) {
  if (AEntry->GetYardDutySession()) return QString();
  const TPeriodTD* period = AEntry->GetPeriod();
  TClassTD* cls = ClassObjFromStudentAndPeriod(AStudent, period);
  if (!cls) return QString();
  return ClassName(cls, period) + " in " + RoomName(cls, period) + " with " + TeacherName(cls->TeacherFromPeriod(period));
}

// A cancellation and a teacher change are looked up separately, so both can appear in one text.
// Without either the text stays empty and the period gets no event.
QString StudentChangesText(TStudentTD* AStudent, TEntry* AEntry) {
  if (AEntry->GetYardDutySession()) return QString();
  const TPeriodTD* period = AEntry->GetPeriod();
  TClassTD* cls = ClassObjFromStudentAndPeriod(AStudent, period);
  if (!cls) return QString();
  QString text;
  if (const TClassCancellationDO* cancellation = ClassCancellationObjFromClassAndPeriod(cls, period))
    text += "Cancellation: " + ClassName(cls, period) + " - " + ReasonName(cancellation->fCancelReason) + " ";
  if (const TTeacherReplacementDO* replacement = TeacherReplacementObjFromClassAndPeriod(cls, period))
    text += "Teacher Change: " + ClassName(cls, period) + " now with " +
            TeacherName(TTeacherReplacementDO::GetReplacementTeacher(replacement)) + " ";
  return text;
}

// Works for both list types because it only needs Count, Records and the person's GetIncluded,
// GetCode and GetName. A null list counts as success with nothing written.
template <class TList, class F>
bool ForEachPerson(TList* AList, const QString& AFolder, int AFormat, F AKindsOf, QString* error) {
  if (!AList) return true;
  if (AFolder.isEmpty()) {
    if (error) *error = QStringLiteral("No folder is set for the iCal files.");
    return false;
  }
  // The dates are the same for everybody, so they are worked out once, and only when timetables
  // were chosen.
  const QList<TDateEntries> dates = ICalChoices.Timetable ? TimetableDates() : QList<TDateEntries>();
  Progress().PBarSetUp(QStringLiteral("Exporting ics files"), QStringLiteral("Please wait while we create the ics files ..."),
                       AList->Count());
  bool ok = true;
  for (auto* person : AList->Records()) {
    // Moves before the inclusion test because the bar was sized by the whole list: with 50 people
    // and 10 included it still takes 50 steps.
    Progress().PBarPosUp();
    if (!person->GetIncluded()) continue;
    if (!UpdatePerson(AFolder, person->GetCode(), person->GetName(), AFormat, dates, AKindsOf(person), error)) {
      ok = false;
      // Leaves the loop instead of returning, so that the progress window is closed below after a
      // failure too.
      break;
    }
  }
  Progress().Close();
  return ok;
}

}  // namespace

QString ICalEntityName(const QString& ACode, const QString& AName, int AFormat, const QString& AKind) {
  // Any format other than 1 or 2 falls back to the code. Code BR and name Brown with format 2 give
  // "BR Brown-Timetable".
  const QString person = AFormat == 1 ? AName : AFormat == 2 ? ACode + " " + AName : ACode;
  return person + "-" + AKind;
}

// RegCore has to exist before the call. The lambdas hold the teacher's pointer and are used up
// within that person's UpdatePerson call.
bool UpdateTeacherTimetables(QString* error) {
  return ForEachPerson(TeacherList(), RegCore->fICalTeacherFolder, RegCore->fICalTeacherFormat, [](TTeacherTD* teacher) {
    return TPersonKinds{
        [teacher](TEntry* e) { return TeacherTimetableText(teacher, e); },
        [teacher](TEntry* e) { return TeacherChangesText(teacher, e); },
        [teacher](TCalendarRun& run) {
          for (TDayActivityDO* day : DayActivityListFromTeacher(teacher)) {
            QString summary = day->ParentActivity() ? day->ParentActivity()->NameListFormat() : QString();
            // The room is the one linked to this teacher for the activity day; without one the
            // summary ends after the activity's name.
            if (TRoomTD* room = TLinkedTeacherRoomsDO::GetRoom(day->LinkedTeacherRoomsDOobjFromTeacher(teacher)))
              summary += " in " + TRoomTD::NameListFormatOf(room);
            if (!AddDayActivity(run, day, summary)) return false;
          }
          return true;
        }};
  }, error);
}

// Works as for teachers, with the student's own folder and name format. Activity summaries carry
// no room here.
bool UpdateStudentTimetables(QString* error) {
  return ForEachPerson(StudentList(), RegCore->fICalStudentFolder, RegCore->fICalStudentFormat, [](TStudentTD* student) {
    return TPersonKinds{
        [student](TEntry* e) { return StudentTimetableText(student, e); },
        [student](TEntry* e) { return StudentChangesText(student, e); },
        [student](TCalendarRun& run) {
          for (TDayActivityDO* day : DayActivityListFromStudent(student))
            if (!AddDayActivity(run, day, day->ParentActivity() ? day->ParentActivity()->NameListFormat() : QString()))
              return false;
          return true;
        }};
  }, error);
}
