/*
 * Fills a grid with one flat table at a time. Each table has its own routine, and kTables pairs
 * that routine with the table's name, so the name list, the display and the export all work from
 * the same array. A routine opens a TTable for the headings and adds rows from the global lists,
 * mostly through ForActivitiesToday or ForClassesToday, which limit the walk to the active date or
 * day. Missing lists or a missing calendar leave a table short or with headings only. The grid
 * should be cleared before a routine runs, as both the display and the export do.
 */
#include "daily/lists/timetable_data_do.h"

#include <algorithm>

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "daily/lists/day_timetable_texts_do.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_activity_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellation_queries_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/system_info.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "ui/dialogs/select_item_form.h"

namespace {

// The rows of one table, written after its headings; the row count follows the rows written.
class TTable {
public:
  // The headings go in before any row, since AddNumbered measures its cells against the grid's
  // column count. The grid is borrowed and must outlive the table.
  TTable(TAdvStringGrid* asg, const QStringList& AHeadings) : fGrid(asg) { sgGridHeadings(AHeadings, asg); }
  // Cuts the grid to the heading row plus the rows written: 3 rows give a count of 4, none gives
  // 1. A routine that returns early therefore still leaves a well-formed table of headings, and
  // the count is final only once the TTable has gone out of scope.
  ~TTable() { fGrid->SetRowCount(fRow + 1); }
  // A row numbered by its place in the table.
  void Add(const QStringList& ACells) { AddNumbered(QString::number(fRow + 1), ACells); }
  // ANo is free text for column 0, which lets a routine show a record's own order number instead
  // of its place. The grid grows only when the next row does not fit, so a grid that already has
  // enough rows is filled in place and trimmed at the end.
  void AddNumbered(const QString& ANo, const QStringList& ACells) {
    ++fRow;
    if (fGrid->RowCount() <= fRow) fGrid->SetRowCount(fRow + 1);
    fGrid->SetCells(0, fRow, ANo);
    // Cell 0 lands in column 1, after the number. Cells beyond the last column are dropped, and a
    // short row leaves its remaining cells as they were.
    for (int col = 0; col < ACells.size() && col + 1 < fGrid->ColCount(); ++col) fGrid->SetCells(col + 1, fRow, ACells[col]);
  }

private:
  TAdvStringGrid* fGrid;
  // The last row written, which is also the number of data rows. It starts at the heading row and
  // is raised before each write, so row 0 is not overwritten.
  int fRow = 0;
};

// Routines pass null here for a missing teacher or room and rely on getting a blank cell, as the
// second and third rows of the teacher and room pairs do in the test.
QString Code(const TBaseName* ARecord) { return TBaseName::CodeOf(ARecord); }
QString Guid(const TBase* ARecord) { return ARecord ? ARecord->GetGuid() : QString(); }
// Without a calendar the date value is 0, and the routines carry on with that instead of stopping.
int ActiveDate() { return CalDO ? CalDO->GetActiveDate() : 0; }
TDayTD* ActiveDay() { return CalDO ? CalDO->ActiveDay() : nullptr; }

// A session's code and GUID: the yard-duty session's when it is one, else the period's.
QString SessionCode(const TPeriodYardDutySessionTD* AEntry) {
  // An entry may carry a yard-duty session and a period together, so the session is tried first.
  // SessionGuid has to choose in the same way, or the code and the GUID in one row would describe
  // different things.
  if (!AEntry) return {};
  return AEntry->GetYardDutySession() ? Code(AEntry->GetYardDutySession()) : Code(AEntry->GetPeriod());
}
QString SessionGuid(const TPeriodYardDutySessionTD* AEntry) {
  if (!AEntry) return {};
  return AEntry->GetYardDutySession() ? Guid(AEntry->GetYardDutySession()) : Guid(AEntry->GetPeriod());
}

template <class T>
QString DistinctJoined(const QList<T*>& AItems, QString (*AText)(const T*)) {
  // Duplicates are judged by text and not by object, and the first occurrence sets the position: a
  // roll class listed twice gives "7A" once. The text functions used here dereference their
  // argument, so the list must hold no null.
  QStringList texts;
  for (const T* item : AItems)
    if (const QString text = AText(item); !texts.contains(text)) texts << text;
  return texts.join(QStringLiteral(", "));
}

QString SessionsText(const TDayActivityDO* ADay) {
  // A copy, so that the sort below leaves the activity's own session order alone.
  QList<TPeriodYardDutySessionTD*> sessions = ADay->_ListPeriodYardDutySessions;
  // Tested before the count, because an empty list would equal a day that has no sessions and read
  // "All".
  if (sessions.isEmpty()) return {};
  // Only the numbers are compared: 3 sessions on a day that has 3 give "All", while 2 of 3 are
  // listed by name.
  if (sessions.size() == NoPeriodsOrYardDutySessionsInDay(ADay->Day())) return QStringLiteral("All");
  // The stable sort keeps sessions with the same order number in the order the activity lists
  // them.
  std::stable_sort(sessions.begin(), sessions.end(), [](const TPeriodYardDutySessionTD* a, const TPeriodYardDutySessionTD* b) {
    return a->GetOrderNo() < b->GetOrderNo();
  });
  QStringList names;
  for (const TPeriodYardDutySessionTD* session : sessions) names << session->NameListFormat();
  return names.join(QStringLiteral(", "));
}

QString TeacherName(const TTeacherDO* ATeacher) { return ATeacher->NameListFormat(); }
QString RoomName(const TRoomTD* ARoom) { return ARoom->NameListFormat(); }
QString RollClassCode(const TRollClassTD* ARollClass) { return ARollClass->GetCode(); }

QString ReasonText(const TAbsenceReasonDO* AReason) { return AReason ? AReason->NameListFormat() : QString(); }
QString ReasonText(const TCancelReasonDO* AReason) { return AReason ? AReason->NameListFormat() : QString(); }

// The first flag that applies decides. With fCancelLessons off the answer is "No" whatever the
// other two say, and with both of the others on, fCancelMRCG wins and gives "Not MRCGs".
QString CancelLessonsText(const TStudentActivityDO* AActivity) {
  if (!AActivity->fCancelLessons) return QStringLiteral("No");
  if (AActivity->fCancelMRCG) return QStringLiteral("Not MRCGs");
  if (AActivity->fCancelComposites) return QStringLiteral("Inc Composites");
  return QStringLiteral("Yes");
}

// The activities of a list with a day on the active date, in list order, with that day.
template <class TList, class Visit>
void ForActivitiesToday(TList* AList, Visit AVisit) {
  // A list that does not exist counts as an empty one, so the calling routine still produces its
  // headings.
  if (!AList) return;
  const int date = ActiveDate();
  for (int i = 0; i < AList->Count(); ++i) {
    auto* activity = AList->Item(i);
    // Visitors use the day without checking it, so this test is what keeps an activity with no day
    // on the date away from them. The item keeps its own type through the template, which lets a
    // visitor reach fields of student or teacher activities.
    if (activity->HasDayActivityObjFromDate(date)) AVisit(activity, activity->DayActivityObjFromDate(date));
  }
}

// Every class of the active day's periods with a class name there, in period and class-group order.
template <class Visit>
void ForClassesToday(Visit AVisit) {
  const TDayTD* day = ActiveDay();
  TPeriodTDList* periods = PeriodList();
  TClassGroupTDList* groups = ClassGroupList();
  // All three are needed to find a class; without one of them nothing is visited.
  if (!day || !periods || !groups) return;
  for (TPeriodTD* period : periods->Records()) {
    // The day is matched by object, so period and calendar must refer to the same day record.
    if (period->GetDay() != day) continue;
    for (TClassGroupTD* group : groups->Records()) {
      // A class group counts for a period only when its group has that period allocated. One that
      // belongs to no group is skipped before the question is asked.
      if (!group->GetGroup() || !group->GetGroup()->IfPeriodAllocated(period)) continue;
      for (TClassTD* aClass : *group->GetListClasses()) {
        const TClassNameTD* name = aClass->ClassNameFromPeriod(period);
        // The blank class name is a shared object recognised by its address, and it stands for no
        // lesson just as a null name does. Visitors can therefore use the name unchecked.
        if (name && name != ClssNmBlank) AVisit(period, group, aClass, name);
      }
    }
  }
}

void ListTodaysDateAndDay(TAdvStringGrid* asg) {
  TTable table(asg, {"No", "Date", "Timetable Day"});
  const int date = ActiveDate();
  // This table has its one row even when there is no calendar; the date value is then 0 and the
  // day is passed on as null.
  table.Add({DateFromDateValue(date).toString(Platform::ShortDateFormat()), Code(CalDO ? CalDO->DayFromDate(date) : nullptr)});
}

void ListEmergencyTeacherDetails(TAdvStringGrid* asg) {
  // Headings and cells are matched by position alone: 21 headings against the number and 20 cells
  // below. A new column has to go into both lists at the same place.
  TTable table(asg, {"No", "Full Name", "Title", "First Name", "Middle Name", "Family Name", "Code", "Priority",
                     "Address", "Suburb", "Post Code", "State", "Phone", "Mobile", "Other Phone", "Notes", "Email",
                     "SpareField1", "SpareField2", "SpareField3", "Guid"});
  if (const TEmergencyTeacherDOList* list = EmergencyTeacherList())
    for (int i = 0; i < list->Count(); ++i) {
      const TEmergencyTeacherDO* t = list->Item(i);
      // The first column is the teacher's own order number, so it need not start at 1 or run
      // without gaps. Rows stay in list order.
      table.AddNumbered(QString::number(t->GetOrderNo()),
                        {t->GetFullName(), t->GetSalutation(), t->GetFirstName(), t->GetMiddleName(), t->GetFamilyName(),
                         t->GetCode(), QString::number(t->fPriority), t->fAddress, t->fSuburb, t->fPostcode, t->fState,
                         t->fPhone, t->fMobilePhone, t->fOtherPhone, t->fNotes, t->GetEmail(), t->GetSpareField1(),
                         t->GetSpareField2(), t->GetSpareField3(), t->GetGuid()});
    }
}

void ListYardDutyAllocationsToday(TAdvStringGrid* asg) {
  TTable table(asg, {"No", "Area Code", "Teacher Code", "Load", "Yard Duty Session Code", "Teacher Guid",
                     "Yard Duty Session Guid"});
  // Cancelled duties are left out, and the remaining ones show whoever does the duty today.
  // Without an active day or a duty list the table ends at its headings.
  const TDayTD* day = ActiveDay();
  const TYardDutyTDList* duties = YardDutyList();
  if (!day || !duties) return;
  for (TYardDutyTD* duty : *duties) {
    TYardDutySessionTD* session = duty->GetYardDutySession();
    // The session's period ties a duty to a day, so a duty without one cannot be placed. A duty
    // with no rostered teacher is dropped too, which leaves the teacher below non-null from here
    // on.
    if (!session || !session->fPeriod || session->fPeriod->GetDay() != day || !duty->GetTeacher()) continue;
    if (IfYardDutyCancelled(duty, session)) continue;
    const TTeacherTT* teacher = duty->GetTeacher();
    // Only a yard-duty replacement takes the rostered teacher's place.
    const TTeacherReplacementDO* replacement = TeacherReplacementObjFromAbsentTeacherAndPeriodYardDutySession(
        duty->GetTeacher(), PeriodYardDutyObjFromYardDutySessionObjInDAYList(session));
    // The row is built from this pointer, so code and GUID change over together. A replacement
    // entry that names no teacher leaves the rostered one in place.
    if (replacement && replacement->fYardDuty && replacement->fReplacementTeacher) teacher = replacement->fReplacementTeacher;
    table.Add({Code(duty->GetArea()), teacher->GetCode(), DecimalWrite(duty->GetLoad()), session->GetCode(),
               teacher->GetGuid(), session->GetGuid()});
  }
}

void ListClassListToday(TAdvStringGrid* asg) {
  TTable table(asg, {"No", "Day No", "Period No", "Period Code", "Roll Class Code", "Class Code", "Student Code",
                     "Period Guid", "Student Guid"});
  // One row per student, class and period, taken from the timetable as it stands: cancellations
  // and replacements are not consulted, and a class without students gives no row. The number is
  // the period's order number, so it repeats for all rows of a period.
  ForClassesToday([&](const TPeriodTD* period, const TClassGroupTD* group, const TClassTD* aClass, const TClassNameTD* name) {
    for (const TStudentTD* student : StudentListInClass(aClass))
      table.AddNumbered(period->OrderNoStr(), {TBaseName::OrderNoStrOf(period->GetDay()), QString::number(period->fPeriodNo),
                                               period->GetCode(), Code(group->GetRollClass()), name->GetCode(),
                                               student->GetCode(), period->GetGuid(), student->GetGuid()});
  });
}

void ListMasterTimetableToday(TAdvStringGrid* asg) {
  TTable table(asg, {"No", "Day Code", "Period Code", "Period Guid", "Roll Class Code", "Class Code", "Teacher Code",
                     "Teacher Guid", "Room Code"});
  // Unlike the class list this table follows the day's changes: cancelled lessons disappear, and
  // teacher and room are those of today.
  ForClassesToday([&](TPeriodTD* period, const TClassGroupTD* group, TClassTD* aClass, const TClassNameTD* name) {
    // A lesson can be cancelled by itself or through a student activity, and either one drops the
    // row. The return leaves this class only; the walk goes on with the next.
    if (ClassCancellationObjFromClassAndPeriod(aClass, period) || ClassCancelReasonObjFromPeriodAndAllStudentActivities(aClass, period))
      return;
    const TTeacherReplacementDO* replacement = TeacherReplacementObjFromClassAndPeriod(aClass, period);
    // The timetabled teacher is the fallback both when there is no replacement and when the entry
    // has no replacement teacher. The result may still be null, hence Code and Guid below instead
    // of direct calls.
    const TTeacherTT* teacher = replacement && replacement->fReplacementTeacher ? replacement->fReplacementTeacher
                                                                               : aClass->TeacherFromPeriod(period);
    table.AddNumbered(period->OrderNoStr(),
                      {Code(period->GetDay()), period->GetCode(), period->GetGuid(), Code(group->GetRollClass()),
                       name->GetCode(), Code(teacher), Guid(teacher),
                       Code(RoomForTheDay(aClass, PeriodYardDutyObjFromPeriodObjInDAYList(period)))});
  });
}

void ListTeacherActivitiesToday(TAdvStringGrid* asg) {
  TTable table(asg, {"No", "Activity Name", "Activity Code", "Day Code", "Period/Yard Duty Session Codes",
                     "Teacher Codes", "Absence Reason", "Type Of", "Activity Guid"});
  // One row per activity, with its sessions and teachers folded into single cells. The two tables
  // that follow spread the same lists over rows, tied back by the activity's code and GUID.
  ForActivitiesToday(TeacherActivityList(), [&](TTeacherActivityDO* activity, TDayActivityDO* day) {
    table.Add({activity->GetName(), activity->GetCode(), Code(day->Day()), SessionsText(day),
               DistinctJoined(day->_ListTeachers, TeacherName), ReasonText(activity->fAbsenceReason),
               activity->TypeStr(ActiveDate()), activity->GetGuid()});
  });
}

template <class TList>
void ListActivitySessions(TAdvStringGrid* asg, TList* AList) {
  TTable table(asg, {"No", "Activity Code", "Period/Yard Duty Session Code", "Period / Yard Duty Session Guid",
                     "Activity Guid"});
  // Serves both kinds of activity, since the visitor needs no more than their common base.
  // Sessions come in the day's own list order, not sorted as in SessionsText, and a day without
  // sessions gives no row.
  ForActivitiesToday(AList, [&](const TCalendarActivityDO* activity, const TDayActivityDO* day) {
    for (const TPeriodYardDutySessionTD* session : day->_ListPeriodYardDutySessions)
      table.Add({activity->GetCode(), SessionCode(session), SessionGuid(session), activity->GetGuid()});
  });
}

void ListTeacherActivitiesTodayPeriodsandYardDutySessions(TAdvStringGrid* asg) {
  ListActivitySessions(asg, TeacherActivityList());
}

void ListTeacherActivitiesTodayTeachers(TAdvStringGrid* asg) {
  TTable table(asg, {"No", "Activity Code", "Teacher Code", "Teacher Guid", "Activity Guid"});
  // Teachers are listed once for the day and not once per session, so the sessions have to be read
  // from the companion table.
  ForActivitiesToday(TeacherActivityList(), [&](const TTeacherActivityDO* activity, const TDayActivityDO* day) {
    for (const TTeacherDO* teacher : day->_ListTeachers)
      table.Add({activity->GetCode(), teacher->GetCode(), teacher->GetGuid(), activity->GetGuid()});
  });
}

void ListStudentActivitiesToday(TAdvStringGrid* asg) {
  TTable table(asg, {"No", "Activity Name", "Activity Code", "Day Code", "Period/Yard Duty Session Codes",
                     " Roll Class Codes", "Teacher Codes", "Room Codes", "Absence Reason", "Cancel Reason",
                     "Cancel All Lessons", "Type of", "Activity Guid"});
  // Roll classes and reasons belong to the activity as a whole, while sessions, teachers and rooms
  // are those of the active day. A reason that is not set leaves its cell blank.
  ForActivitiesToday(StudentActivityList(), [&](TStudentActivityDO* activity, TDayActivityDO* day) {
    table.Add({activity->GetName(), activity->GetCode(), Code(day->Day()), SessionsText(day),
               DistinctJoined(activity->ListOfRollClasses(), RollClassCode), DistinctJoined(day->_ListTeachers, TeacherName),
               DistinctJoined(day->_ListRooms, RoomName), ReasonText(activity->fAbsenceReason),
               ReasonText(activity->fCancelReason), CancelLessonsText(activity), activity->TypeStr(ActiveDate()),
               activity->GetGuid()});
  });
}

void ListStudentActivitiesTodayPeriodsandYardDutySessions(TAdvStringGrid* asg) {
  ListActivitySessions(asg, StudentActivityList());
}

void ListStudentActivitiesTodayTeachersAndRooms(TAdvStringGrid* asg) {
  TTable table(asg, {"No", "Activity Code", "Teacher Code", "Room Code", "Teacher Guid", "Activity Guid"});
  ForActivitiesToday(StudentActivityList(), [&](const TStudentActivityDO* activity, const TDayActivityDO* day) {
    // Teachers and rooms are paired by position, and the longer list sets the number of rows: 3
    // teachers and 1 room give 3 rows, the last two without a room.
    const qsizetype rows = std::max(day->_ListTeachers.size(), day->_ListRooms.size());
    for (qsizetype i = 0; i < rows; ++i) {
      // Past the end of a list value() returns a null pointer instead of failing, and Code and
      // Guid accept that as a missing partner.
      const TTeacherDO* teacher = day->_ListTeachers.value(i);
      table.Add({activity->GetCode(), Code(teacher), Code(day->_ListRooms.value(i)), Guid(teacher), activity->GetGuid()});
    }
  });
}

void ListStudentActivitiesTodayAdditionalTeachers(TAdvStringGrid* asg) {
  TTable table(asg, {"No", "Activity Code", "Teacher Code", "Period / Yard Duty Session Code", "Teacher Guid",
                     "Period / Yard Duty Session Guid", "Activity Guid"});
  ForActivitiesToday(StudentActivityList(), [&](const TStudentActivityDO* activity, const TDayActivityDO* day) {
    // The entries of this list are placeholders for teachers still to be found, so both a positive
    // number wanted and at least one placeholder are required before the search starts.
    if (day->AddTeachers() <= 0 || day->_ListAdditionalTeachers.IsEmpty()) return;
    for (const TPeriodYardDutySessionTD* session : DaySessionsToday())
      for (const TTeacherTT* placeholder : day->_ListAdditionalTeachers) {
        // The placeholder's code, the activity's code and the session together find the real
        // teacher. A placeholder filled in one session and open in another gives a row for the
        // first only.
        const TTeacherReplacementDO* replacement = TeacherReplacementObjFromRefTeacherCodePeriodYardDutySessionAndActivityCode(
            placeholder->GetCode(), activity->GetCode(), session);
        if (!replacement || !replacement->fReplacementTeacher) continue;
        const TTeacherTT* teacher = replacement->fReplacementTeacher;
        table.Add({activity->GetCode(), teacher->GetCode(), SessionCode(session), teacher->GetGuid(),
                   SessionGuid(session), activity->GetGuid()});
      }
  });
}

void ListStudentActivitiesTodayAdditionalRooms(TAdvStringGrid* asg) {
  TTable table(asg, {"No", "Activity Code", "Room Code", "Period / Yard Duty Session Code",
                     "Period / Yard Duty Session Guid", "Activity Guid"});
  ForActivitiesToday(StudentActivityList(), [&](const TStudentActivityDO* activity, const TDayActivityDO* day) {
    if (day->AddRooms() <= 0 || day->_ListAdditionalRooms.IsEmpty()) return;
    for (const TPeriodYardDutySessionTD* session : DaySessionsToday())
      for (const TRoomTD* placeholder : day->_ListAdditionalRooms) {
        // A room placeholder is resolved through its status at the session, not through the
        // replacement list used for teachers. With no status, or none that names a replacement,
        // the placeholder is still open and gets no row.
        const TRoomStatusDO* status = RoomStatusOf(placeholder, session);
        if (!status || !status->fActivityExtraReplacement) continue;
        table.Add({activity->GetCode(), Code(status->fActivityExtraReplacement->Room()), SessionCode(session),
                   SessionGuid(session), activity->GetGuid()});
      }
  });
}

void ListStudentActivitiesTodayStudentsAtTeacherRoomLink(TAdvStringGrid* asg) {
  TTable table(asg, {"No", "Activity Code", "Activity Guid", "Period/Yard Duty Session Guid", "Teacher Code",
                     "Teacher Guid", "Room Code", "Student Code", "Student Guid"});
  ForActivitiesToday(StudentActivityList(), [&](const TStudentActivityDO* activity, const TDayActivityDO* day) {
    for (const TPeriodYardDutySessionTD* session : day->_ListPeriodYardDutySessions)
      for (const TLinkedTeacherRoomsDO* link : day->_ListLinkedTeacherRooms) {
        // Teacher and room are looked up for each session, because a link can have different ones
        // in different sessions. They hold for all students of the link, so the lookup stays
        // outside the student loop.
        const TTeacherTT* teacher = link->TeacherFromPeriodYardDutySession(session);
        // Needed for the call below; its value is not used afterwards.
        bool original = true;
        const TRoomTD* room = link->RoomFromPeriodYardDutySession(session, original);
        for (const TStudentTD* student : link->_ListStudents)
          table.Add({activity->GetCode(), activity->GetGuid(), SessionGuid(session), Code(teacher), Guid(teacher),
                     Code(room), student->GetCode(), student->GetGuid()});
      }
  });
}

void ListStudentActivitiesTodayStudents(TAdvStringGrid* asg) {
  TTable table(asg, {"No", "Activity Code", "Activity Guid", "Period/Yard Duty Session Guid", "Student Code",
                     "Student Guid"});
  // Each student is repeated for each session: 3 sessions and 20 students give 60 rows.
  ForActivitiesToday(StudentActivityList(), [&](const TStudentActivityDO* activity, const TDayActivityDO* day) {
    for (const TPeriodYardDutySessionTD* session : day->_ListPeriodYardDutySessions)
      for (const TStudentTD* student : day->_ListStudents)
        table.Add({activity->GetCode(), activity->GetGuid(), SessionGuid(session), student->GetCode(), student->GetGuid()});
  });
}

struct TTableDO {
  // The name is at once the key for a lookup, the text offered for choice and the file name of the
  // exported sheet, so it must be unique and fit for a file name.
  const char* name;
  void (*routine)(TAdvStringGrid*);
};
// The order here is the order of the name list and of the export. A new table needs its routine
// and one entry here, and the test that counts 15 names has to follow.
const TTableDO kTables[] = {
    {"Today's Date and Day", ListTodaysDateAndDay},
    {"Emergency Teacher Details", ListEmergencyTeacherDetails},
    {"Yard Duty Allocations Today", ListYardDutyAllocationsToday},
    {"Class List Today", ListClassListToday},
    {"Master Timetable Today", ListMasterTimetableToday},
    {"Teacher Activities Today", ListTeacherActivitiesToday},
    {"Teacher Activities Today Periods and Yard Duty Sessions", ListTeacherActivitiesTodayPeriodsandYardDutySessions},
    {"Teacher Activities Today Teachers", ListTeacherActivitiesTodayTeachers},
    {"Student Activities Today", ListStudentActivitiesToday},
    {"Student Activities Today Periods and Yard Duty Sessions", ListStudentActivitiesTodayPeriodsandYardDutySessions},
    {"Student Activities Today Teachers and Rooms", ListStudentActivitiesTodayTeachersAndRooms},
    {"Student Activities Today Additional Teachers", ListStudentActivitiesTodayAdditionalTeachers},
    {"Student Activities Today Additional Rooms", ListStudentActivitiesTodayAdditionalRooms},
    {"Student Activities Today Teacher-Room-Students", ListStudentActivitiesTodayStudentsAtTeacherRoomLink},
    {"Student Activities Today Students", ListStudentActivitiesTodayStudents},
};

}  // namespace

const QStringList& TimetableDataTableNamesDO() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const QStringList names = [] {
    QStringList list;
    for (const TTableDO& table : kTables) list << QString::fromUtf8(table.name);
    return list;
  }();
  return names;
}

bool TimetableDataTableDO(const QString& ATableName, TAdvStringGrid* asg) {
  // A missing grid gives the same answer as an unknown name. The grid is not cleared here; that is
  // left to the caller.
  if (!asg) return false;
  for (const TTableDO& table : kTables)
    if (ATableName == QString::fromUtf8(table.name)) {
      table.routine(asg);
      return true;
    }
  return false;
}

void TimetableDataListDO(TAdvStringGrid* asg) {
  // A true answer from the timetable part means it has dealt with the choice, and the grid must
  // then be left as it is.
  if (!asg || TimetableDataListTD(asg)) return;
  // Cleared before the lookup, so a name that matches nothing does not leave the previous table on
  // show.
  sgClear(asg);
  TSelectItemF* select = GetSelect();
  if (!TimetableDataTableDO(select ? select->Text() : QString(), asg)) return;
  sgAutoSizeColumns(asg);
  // The colouring is skipped for a table with headings only, which has no data row.
  if (asg->RowCount() > 1) sgFixedColsRowsColor(asg, 1, 1);
}

bool ExportTimetableDataDO(const QString& AExportFolder, bool NameHeader, TTimetableDataExportTD AKind) {
  // The database variant stops in the timetable part, which says why.
  if (!ExportTimetableDataTD(AExportFolder, NameHeader, AKind) || AKind == ftAccessTimetabledata) return false;
  TAdvStringGrid grid;  // not the display grid: an edit there must not act on an export table
  for (const TTableDO& table : kTables) {
    // One grid serves all the tables, and TTable trims rows but does not empty cells, so text of
    // the previous table could otherwise remain in it.
    sgClear(&grid);
    table.routine(&grid);
    // The first sheet that fails ends the export, and sheets written before it are not removed
    // here.
    if (!WriteTimetableDataSheet(&grid, AExportFolder, QString::fromUtf8(table.name), NameHeader, true)) return false;
  }
  return true;
}

// The daily part keeps no export state of its own, so closing is passed straight on.
void CloseTimetableDataDO() { CloseTimetableDataTD(); }
