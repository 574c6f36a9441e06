/*
 * Turns the records of a daily organiser file into in-memory tables, one reading function to a
 * table, and into the two dates of a settings record. A reader declares its columns, walks a
 * mapper of the daily model and appends one list of values per row; values meet columns by
 * position alone, so both lists have to change together. Most readers take the mapper from
 * DODataModelMapper, while two work on the comparison file behind CompareFileDO. Records hold
 * codes and GUIDs, which many readers look up in the global timetable and daily lists and in
 * CalDO, so those must be filled first: a missing list leaves cells empty or drops rows. The
 * helpers at the top share the date, period, class and room lookups.
 */
#include "files/version8/second_file_do_tables.h"

#include <QVariant>
#include <cmath>

#include "core/number_date_utils.h"
#include "daily/file/archive_manager.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellation_queries_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_status_do.h"
#include "files/version8/compare_file.h"
#include "files/version8/second_file_fields.h"
#include "files/xml/daily/daily_mapper.h"
#include "files/xml/xml_errors.h"
#include "platform/client_data_set.h"
#include "platform/system_info.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"

using namespace DailyXML;
using namespace SecondFile;

namespace {

using TTable = std::unique_ptr<TClientDataSet>;

// A date element's calendar day.
template <class TItem>
QVariant Day(const TItem& AItem, const char* AElement) {
  // Dates are stored as day numbers with the time as a fraction, so rounding down drops the time:
  // 45292.75 gives 45292. An absent element gives a null variant, which callers test with isNull,
  // and not day 0.
  const TXMLField& field = Field<TItem>(AElement);
  return Present(AItem, field) ? QVariant(std::floor(AItem.ReadDateTime(field))) : QVariant();
}

// The reason of the GUID in the open daily model's list, or none.
template <class TList>
auto* Reason(TList* AList, const QVariant& AGuid) {
  using TReason = std::remove_pointer_t<decltype(AList->Item(0))>;
  // The result type is taken from the list's own Item, so the caller gets the reason's real class
  // from a lookup that is declared more generally. A list that does not exist gives null, the same
  // answer as a GUID that is not found.
  return AList ? static_cast<TReason*>(AList->ObjectFromGuid(AGuid.toString())) : nullptr;
}
// Reason may have found nothing, so null is an expected argument here and goes straight on to
// NameOf.
QVariant NameOrEmpty(const TBaseName* AReason) { return TBaseName::NameOf(AReason); }

// AMapper points to the member of the data model mapper that gives the records, and ARow turns one
// record into a row. Nothing is filtered: a table built this way has one row per record, in the
// mapper's order. ARow has to give its values in the order of AFields.
template <class TMapper, class F>
TTable SimpleTable(const QList<TCDSField>& AFields, TMapper& (TDODataModelMapper::*AMapper)(), F ARow) {
  TTableBuilder table(AFields);
  (DODataModelMapper().*AMapper)().ForEachItem([&](const auto& AItem) { table.Append(ARow(AItem)); });
  return table.Take();
}

// AType picks the records by their ActivityType and also the shape of the row: type 0 gives four
// values, any other type eight. AFields has to fit that shape, as it does in
// ReadDOTeacherActivities and ReadDOStudentActivities.
TTable Activities(int AType, const QList<TCDSField>& AFields) {
  TTableBuilder table(AFields);
  DODataModelMapper().GetCalendarActivityMapper().ForEachItem([&](const IXMLCalendarActivities_CalendarActivity& a) {
    const QVariant type = Integer(a, "ActivityType");
    // The null test has to stay beside the comparison: a null variant converts to 0, so an
    // activity without a type would otherwise be listed as type 0.
    if (type.isNull() || type.toInt() != AType) return;
    const QVariant absence = NameOrEmpty(Reason(AbsenceReasonList(), Text(a, "AbsenceReasonID")));
    if (AType == 0) return table.Append({Text(a, "Name"), Text(a, "Code"), absence, Text(a, "CalendarActivityID")});
    // The two cancel flags belong to the cancel reason. When its GUID finds no reason they are
    // left null, even if the record has values for them, so that a row never shows flags without
    // the reason they go with.
    const TCancelReasonDO* cancel = Reason(CancelReasonList(), Text(a, "LessonCancelReasonID"));
    table.Append({Text(a, "Name"), Text(a, "Code"), absence, NameOrEmpty(cancel),
                  cancel ? Boolean(a, "CancelMRCGs") : QVariant(), cancel ? Boolean(a, "CancelComposites") : QVariant(),
                  NameOrEmpty(Reason(RoomAvailabilityReasonList(), Text(a, "RoomAvailabilityReasonID"))),
                  Text(a, "CalendarActivityID")});
  });
  return table.Take();
}

// Every recorded date with its calendar day, in the order of the dates.
template <class F>
void ForEachDate(F AVisit) {
  DODataModelMapper().GetDateMapper().ForEachItem([&](const std::shared_ptr<TDateCollection>& ADate) {
    // A date record without a Date element is passed over here, so visitors can use the day
    // without testing it for null.
    const QVariant day = Day(ADate->DateRef(), "Date");
    if (!day.isNull()) AVisit(*ADate, day);
  });
}

// The timeline entry of a record on the date's timetable day: by its code, else (files that store the
// number instead) by the period's number in the day with the session number and side; none when the day
// or the entry is missing. A session number below 1 asks for the period itself.
TPeriodYardDutySessionTD* EntryOn(const QVariant& ADate, const QVariant& ACode, const QVariant& APeriodNo,
                                  int ASessionNo, bool APrecedes, bool AIgnoreEdits) {
  // The date's fraction is already gone, so the conversion to int is exact. A missing period
  // number is sent as -1, because converting the null variant would give 0 and make it look like a
  // stored number. Without a calendar the day is null and is still passed on. AIgnoreEdits goes to
  // the calendar alone: it decides which timetable day stands for the date.
  const TDayTD* day = CalDO ? CalDO->DayFromDate(int(ADate.toDouble()), AIgnoreEdits) : nullptr;
  return StoredEntryOfDay(day, ACode.toString(), APeriodNo.isNull() ? -1 : APeriodNo.toInt(), ASessionNo, APrecedes);
}
template <class TItem>
TPeriodYardDutySessionTD* PeriodOf(const TItem& AItem, const QVariant& ADate, bool AIgnoreEdits) {
  // Session number 0 asks for the period itself, so the side given after it has no bearing. The
  // number matters only for records whose code is of no use.
  return EntryOn(ADate, Text(AItem, "PeriodCode"), Integer(AItem, "PeriodNo"), 0, false, AIgnoreEdits);
}

// The class of the roll class code whose class name has that code.
TClassTD* ClassOf(const QVariant& ARollClassCode, const QVariant& AClassCode, TRollClassTD*& ARollClass) {
  // ARollClass is always set, to null when the code is unknown, and it keeps the roll class found
  // even if the class is not. A caller can therefore still write the roll class code in a row
  // whose class is missing.
  ARollClass = RollClassList() ? RollClassList()->ItemFromCode(ARollClassCode.toString()) : nullptr;
  return ARollClass ? ClassObjFromRollClassAndClassCode(ARollClass, AClassCode.toString()) : nullptr;
}
// The code belongs to the class name object and not to the class itself. Null is accepted, so rows
// can be written for records whose class was not found.
QString ClassCodeOf(const TClassTD* AClass) { return AClass ? TBaseName::CodeOf(AClass->GetClassName()) : QString(); }

// The class's room in the period as the day has it: a changed room, else the timetabled one.
QString RoomCodeOf(TClassTD* AClass, TPeriodYardDutySessionTD* AEntry) {
  // Only the class may be null. The entry is used without a test further down, so callers have to
  // make sure of it first, as both period replacement readers do.
  if (!AClass) return QString();
  bool original = false;
  const TRoomStatusDO* status = RoomStatusList() ? RoomStatusList()->RoomStatusFromClassAndPeriod(AClass, AEntry) : nullptr;
  const TRoomTD* room = TRoomStatusDO::CurrentRoom(status, AClass, false, false, original);
  // The timetabled room is asked for last, so that a room changed for the day wins over it.
  if (!room) room = AClass->RoomFromPeriod(AEntry->GetPeriod());
  return TBaseName::CodeOf(room);
}

// Date, day order number and code, period number and code of the entry.
QVariantList PlaceOf(const QVariant& ADate, const TPeriodYardDutySessionTD* AEntry) {
  // These five values fill the first five columns of the period, yard duty and room replacement
  // tables, and callers add the rest with +. The entry must not be null. An entry without a period
  // gives period number 0.
  const TPeriodTD* period = AEntry->GetPeriod();
  const TBaseName* day = AEntry->Day();
  return {ADate, TBaseName::OrderNoOf(day), TBaseName::CodeOf(day), period ? period->GetPeriodNo() : 0,
          TBaseName::CodeOf(period)};
}

// Sixteen columns shared by both period replacement readers: five filled by PlaceOf, then eleven
// by the reader. A column added or moved here has to be matched in the rows of both
// ReadDOTeacherPeriodReplacements and ReadDOTeacherPeriodReplacements2.
QList<TCDSField> PeriodReplacementFields() {
  return {{"Date", TCDSFieldType::Date, 0}, IntegerField("Day No"), TextField("Day Code", 15),
          IntegerField("Period No"), TextField("Period Code", 15), TextField("Roll Class Code", 15),
          TextField("Class Code", 15), TextField("Absent Teacher Code", 15),
          TextField("Replacement Teacher Code", 15), IntegerField("Load"), IntegerField("Count"),
          IntegerField("InLieu"), TextField("Notes", 255), TextField("Activity Code", 15),
          BooleanField("Is Composite"), TextField("Room Code*", 15)};
}

}  // namespace

TTable ReadDOTimetableDays() {
  return SimpleTable({TextField("Name", 80), TextField("Code", 15)}, &TDODataModelMapper::GetTimetableDaysMapper,
                     [](const IXMLTimetableDays_TimetableDay& d) { return QVariantList{Text(d, "Name"), Text(d, "Code")}; });
}

// The code comes before the name here and in the two reason tables that follow, the reverse of the
// timetable days and the activities. Since values are matched by position, a row copied from one
// of those would swap the two texts without any error.
TTable ReadDOTeacherAbsenceReasons() {
  return SimpleTable({TextField("Code", 15), TextField("Name", 80), BooleanField("Counted"),
                      TextField("TeacherAbsenceReasonID", 80)},
                     &TDODataModelMapper::GetTeacherAbsenceReasonMapper,
                     [](const IXMLTeacherAbsenceReasons_TeacherAbsenceReason& r) {
                       return QVariantList{Text(r, "Code"), Text(r, "Name"), Boolean(r, "Counted"),
                                           Text(r, "TeacherAbsenceReasonID")};
                     });
}

TTable ReadDOLessonCancelReasons() {
  return SimpleTable({TextField("Code", 15), TextField("Name", 80), TextField("CancelReasonID", 80)},
                     &TDODataModelMapper::GetCancelReasonMapper, [](const IXMLCancelReasons_CancelReason& r) {
                       return QVariantList{Text(r, "Code"), Text(r, "Name"), Text(r, "CancelReasonID")};
                     });
}

TTable ReadDORoomAvailabilityReasons() {
  return SimpleTable({TextField("Code", 15), TextField("Name", 80), TextField("RoomAvailabilityID", 80)},
                     &TDODataModelMapper::GetRoomAvailabilityReasonMapper,
                     [](const IXMLRoomAvailabilityReasons_RoomAvailabilityReason& r) {
                       return QVariantList{Text(r, "Code"), Text(r, "Name"), Text(r, "RoomAvailablityReasonID")};
                     });
}

// This mapper can hold several records under one key, so the keys are walked first and then the
// records of each. Rows come in the order of the key list. The codes are copied as stored, without
// looking the class up.
TTable ReadDOUnsupervisedClasses() {
  TTableBuilder table({TextField("Class Code", 15), TextField("Roll Class Code", 15)});
  const TUnsupervisedClassMapper& classes = DODataModelMapper().GetUnsupervisedClassMapper();
  for (const QString& key : classes.fKeyList)
    for (const IXMLUnsupervisedClasses_UnsupervisedClasses& c : classes.Items(key))
      table.Append({Text(c, "ClassCode"), Text(c, "RollClassCode")});
  return table.Take();
}

// The code is not looked up in the timetable's teachers, so the details of a teacher who is no
// longer there still get a row.
TTable ReadDOTeacherDetails() {
  return SimpleTable({TextField("Code", 15), BooleanField("Eligible"), IntegerField("Priority"),
                      IntegerField("Uncounted"), IntegerField("Cycle Limit"), IntegerField("Overall Limit"),
                      TextField("Phone", 15), TextField("Mobile", 15), TextField("Other Phone", 15)},
                     &TDODataModelMapper::GetTeacherDetailsMapper, [](const IXMLTeachers_Teacher& t) {
                       return QVariantList{Text(t, "Code"), Boolean(t, "Eligible"), Integer(t, "Priority"),
                                           Integer(t, "Uncounted"), Integer(t, "CycleLimit"),
                                           Integer(t, "OverallLimit"), Text(t, "Phone"), Text(t, "Mobile"),
                                           Text(t, "OtherPhone")};
                     });
}

// The column names are not all the element names: Title is filled from Salutation. With nineteen
// values in a row, mostly texts, a slip in the order would go unnoticed, so compare both lists
// when changing either.
TTable ReadDOEmergencyTeachers() {
  return SimpleTable(
      {TextField("Title", 15), TextField("First Name", 80), TextField("Middle Name", 80), TextField("Last Name", 80),
       TextField("Code", 15), IntegerField("Priority"), TextField("Address", 255), TextField("Suburb", 80),
       TextField("State", 80), TextField("Postcode", 15), TextField("Phone", 15), TextField("Mobile", 15),
       TextField("Other Phone", 15), TextField("Notes", 255), TextField("Email", 80), TextField("Sparefield1", 15),
       TextField("Sparefield2", 15), TextField("Sparefield3", 15), TextField("EmergencyTeacherID", 80)},
      &TDODataModelMapper::GetEmergencyTeacherMapper, [](const IXMLEmergencyTeachers_EmergencyTeacher& e) {
        return QVariantList{Text(e, "Salutation"), Text(e, "FirstName"), Text(e, "MiddleName"), Text(e, "LastName"),
                            Text(e, "Code"), Integer(e, "Priority"), Text(e, "Address"), Text(e, "Suburb"),
                            Text(e, "State"), Text(e, "Postcode"), Text(e, "Phone"), Text(e, "Mobile"),
                            Text(e, "OtherPhone"), Text(e, "Notes"), Text(e, "Email"), Text(e, "SpareField1"),
                            Text(e, "SpareField2"), Text(e, "SpareField3"), Text(e, "EmergencyTeacherID")};
      });
}

// Type 0 gets the short row from Activities, so exactly these four columns are needed.
TTable ReadDOTeacherActivities() {
  return Activities(0, {TextField("Name", 80), TextField("Code", 15), TextField("Absence Reason", 80),
                        TextField("CalendarActivityID", 80)});
}

// Any type but 0 gets the long row from Activities, which adds the cancellation reason, its two
// flags and the room availability reason before the identifier.
TTable ReadDOStudentActivities() {
  return Activities(1, {TextField("Name", 80), TextField("Code", 15), TextField("Absence Reason", 80),
                        TextField("Cancellation Reason", 80), BooleanField("Cancel MRCGs"),
                        BooleanField("Cancel Composites"), TextField("Room Availability Reason", 80),
                        TextField("CalendarActivityID", 80)});
}

// The mapper is walked directly and not through ForEachDate, so a record without a Date element
// still gets a row, with a null date beside its description and day code.
TTable ReadDODates() {
  TTableBuilder table({{"Date", TCDSFieldType::Date, 0}, TextField("Date Description", 80), TextField("Day Code", 80)});
  DODataModelMapper().GetDateMapper().ForEachItem([&](const std::shared_ptr<TDateCollection>& ADate) {
    const IXMLDates_Date d = ADate->DateRef();
    table.Append({Day(d, "Date"), Text(d, "DateString"), Text(d, "Day")});
  });
  return table.Take();
}

// Goes from each activity to its days, from a day to its teachers, and pairs every teacher with
// the day's periods and yard duties. A day with 2 teachers, 3 periods and 1 yard duty gives 2 x (3
// + 1) = 8 rows when all entries are found. A row names either a period or a yard duty session and
// leaves the other column empty.
TTable ReadDOActivityAbsences() {
  TTableBuilder table({{"Date", TCDSFieldType::Date, 0}, TextField("Period", 80), TextField("Yard Duty Session", 80),
                       TextField("Teacher Code", 15), TextField("Teacher", 80), TextField("Absence Reason", 80)});
  TDODataModelMapper& mapper = DODataModelMapper();
  mapper.GetCalendarActivityMapper().ForEachItem([&](const IXMLCalendarActivities_CalendarActivity& a) {
    const QString id = Text(a, "CalendarActivityID").toString();
    // An activity without days ends the whole reading with an exception, and the rows gathered so
    // far are lost. The test stands before the one for the reason, so it also applies to
    // activities that would have given no rows.
    if (!mapper.GetCalendarActivityDayMapper().ContainsKey(id))
      throw EListError(QStringLiteral("The table Activity Absences cannot be read: the activity %1 (%2) has no days.")
                           .arg(Text(a, "Code").toString(), id));
    const TAbsenceReasonDO* reason = Reason(AbsenceReasonList(), Text(a, "AbsenceReasonID"));
    if (!reason) return;
    for (const IXMLCalendarActivityDays_CalendarActivityDay& d : mapper.GetCalendarActivityDayMapper().Items(id)) {
      const QString dayId = Text(d, "CalendarActivityDayID").toString();
      const QVariant date = Day(d, "Date");
      // The keys are tested before Items is called, here and for the periods and yard duties
      // below, so a day without teachers, periods or duties merely adds no rows.
      if (date.isNull() || !mapper.GetCalendarActivityTeacherMapper().ContainsKey(dayId)) continue;
      const auto& periods = mapper.GetCalendarActivityPeriodMapper();
      const auto& duties = mapper.GetCalendarActivityYardDutyMapper();
      for (const IXMLCalendarActivityTeachers_CalendarActivityTeacher& t :
           mapper.GetCalendarActivityTeacherMapper().Items(dayId)) {
        const QVariant code = Text(t, "TeacherCode");
        // An unknown teacher does not drop the row: the stored code is still written, so the
        // absence can be traced.
        const QString name = TBaseName::NameOf(TeacherList() ? TeacherList()->ObjectFromCode(code.toString()) : nullptr);
        if (periods.ContainsKey(dayId))
          for (const IXMLCalendarActivityPeriods_CalendarActivityPeriod& p : periods.Items(dayId))
            if (const TPeriodYardDutySessionTD* entry = PeriodOf(p, date, false))
              table.Append({date, TBaseName::NameOf(entry->GetPeriod()), QString(), code, name, reason->GetName()});
        if (duties.ContainsKey(dayId))
          for (const IXMLCalendarActivityYardDuties_CalendarActivityYardDuty& y : duties.Items(dayId)) {
            const TPeriodYardDutySessionTD* entry =
                EntryOn(date, Text(y, "YardDutySessionCode"), Integer(y, "PeriodNo"),
                        Integer(y, "SessionNo").toInt(), Boolean(y, "Precedes").toBool(), false);
            // The lookup can end at a plain period, since a missing session number converts to 0
            // and asks for the period itself. Such an entry has no session to name and gives no
            // row.
            if (entry && entry->GetYardDutySession())
              table.Append({date, QString(), TBaseName::NameOf(entry->GetYardDutySession()), code, name,
                            reason->GetName()});
          }
      }
    }
  });
  return table.Take();
}

// Reads the comparison file's replacements and keeps those that still hold against the open
// timetable. For each record it finds the period, then the lesson, then tests for cancellation,
// the absent teacher and the replacement; a record that fails a step is left out. Unlike
// ReadDOTeacherPeriodReplacements, it writes the codes of the objects it found and not the stored
// class and teacher codes.
TTable ReadDOTeacherPeriodReplacements2() {
  TTableBuilder table(PeriodReplacementFields());
  // Emptied before the early return below, so the list is cleared even when there is no comparison
  // file to read.
  ArchiveManager().fPeriodReplacements.clear();
  TDODataModelMapper* file = CompareFileDO();
  TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList();
  // The caller still gets a table with its columns, only without rows.
  if (!file || !timeline || !CalDO) return table.Take();
  const auto teacherOf = [](const QVariant& ACode) -> TTeacherTD* {
    return TeacherList() ? TeacherList()->ItemFromCode(ACode.toString()) : nullptr;
  };
  const auto attends = [](const QString& AActivity, const TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* AEntry) {
    return CalendarActivityObjFromTeacherAndPeriodYardDutySessionToday(AActivity, ATeacher, AEntry) != nullptr;
  };
  QHash<QString, QString> leftOut;  // class-group row to the activity its replacement was left out for
  file->GetDateMapper().ForEachItem([&](const std::shared_ptr<TDateCollection>& ADate) {
    // The same class row can turn up on many dates. Without this, a replacement left out on one
    // date could also drop composite records on later ones.
    leftOut.clear();
    // Called before the date's replacement mapper is asked for below; keep that order.
    ADate->LoadXMLData();
    const QVariant date = Day(ADate->DateRef(), "Date");
    if (date.isNull()) return;
    ADate->GetPeriodReplacementMapper().ForEachItem([&](const IXMLPeriodReplacements_PeriodReplacement& r) {
      // A date the calendar does not hold has no day: its records are passed over.
      TPeriodYardDutySessionTD* entry = nullptr;
      // The number -1 marks a record that names its period by code, and that code is looked up on
      // the calendar's active day. Any other number is looked up on the day the calendar has for
      // the record's date; a missing number converts to 0 and goes the same way.
      const int periodNo = Integer(r, "PeriodNo").toInt();
      if (periodNo == -1) {
        entry = timeline->PeriodOnlyObjectFromCode(CalDO->ActiveDay(), Text(r, "PeriodCode").toString());
      } else if (const TDateAndDayDO* day = CalDO->DateAndDayDOObjFromDate(int(date.toDouble()))) {
        entry = PeriodYardDutySessionObjFromDayPeriodNoSessionNumberAndPrecedes(day->Day(), periodNo, 0, false);
        // This table is about periods only, so an entry that turns out to be a yard duty session
        // is treated as not found.
        if (entry && entry->GetYardDutySession()) entry = nullptr;
      }
      TPeriodTD* period = entry ? entry->GetPeriod() : nullptr;
      // From here on both the entry and its period are known to exist, which PlaceOf and
      // RoomCodeOf rely on.
      if (!period) return;
      TClassTD* lesson = nullptr;
      const TRollClassTD* rollClass = nullptr;
      const QString rowId = Text(r, "ClassGroupRowID").toString();
      const QString rollCode = Text(r, "RollClassCode").toString(), classCode = Text(r, "ClassCode").toString();
      // The lesson is sought in one of three ways, the most exact first: by class row, by roll
      // class and class code, or by what the reference teacher has in that period. The first way
      // whose fields are filled is the only one tried. A record whose row identifier finds nothing
      // does not fall back on its codes and goes on without a lesson.
      if (!rowId.isEmpty()) {
        lesson = ClassObjFromClassGroupRowID(rowId);
        const TClassGroupTD* group = lesson ? lesson->GetClassGroup() : nullptr;
        // A row identifier says nothing about when the class is taught. If its group is not
        // allocated to this period, the record is handled as having no lesson.
        if (group && group->GetGroup() && group->GetGroup()->IfPeriodAllocated(period))
          rollClass = group->GetRollClass();
        else
          lesson = nullptr;
      } else if (!rollCode.isEmpty() && !classCode.isEmpty()) {
        rollClass = RollClassList() ? RollClassList()->ItemFromCode(rollCode) : nullptr;
        lesson = ClassObjFromRollClassCodeClassNameCodeAndPeriod(rollCode, classCode, period);
      } else if (const TTeacherTD* reference = teacherOf(Text(r, "ReferenceTeacherCode"))) {
        lesson = ClassObjFromTeacherAndPeriod(reference, period);
        rollClass = lesson && lesson->GetClassGroup() ? lesson->GetClassGroup()->GetRollClass() : nullptr;
      }
      const QString activity = Text(r, "ActivityCode").toString();
      // Having no lesson counts as cancelled, and testing it first keeps null out of the two
      // lookups after it. A cancelled record survives only if it names an activity: with an empty
      // activity code it is dropped on the next line.
      const bool cancelled = !lesson || ClassCancellationObjFromClassAndPeriod(lesson, period) ||
                             StudentActivityClassCancellationFromClassAndPeriodSession(lesson, entry);
      if (cancelled && activity.isEmpty()) return;
      const TTeacherTD* absent = nullptr;
      const TTeacherTD* classTeacher = lesson ? lesson->TeacherFromPeriod(period) : nullptr;
      if (classTeacher) {
        // The class's teacher is found again by GUID in the teacher list, and that object is used
        // from here on. Without a class teacher in the period, the record's own reference teacher
        // is taken instead.
        absent = TeacherList() ? TeacherList()->ItemFromGuid(classTeacher->GetGuid()) : nullptr;
        if (!activity.isEmpty() && !attends(activity, absent, entry)) {
          // The replacement was made for an activity that the teacher does not attend, so it is
          // left out and the class row is remembered for its composites. The test with contains
          // keeps the first activity noted, because insert would overwrite it.
          if (!leftOut.contains(lesson->GroupRowID())) leftOut.insert(lesson->GroupRowID(), activity);
          return;
        }
        const bool composite = Boolean(r, "IsComposites").toBool();
        // A composite class follows its master. Say the master's row was left out for activity
        // EXC: a composite record on the same date is dropped too, unless its teacher attends EXC,
        // even if the record names no activity itself. This works only when the master's record
        // comes before those of its composites.
        const TClassTD* master = composite ? lesson->TeacherCompositeMaster(period) : nullptr;
        if (master && leftOut.contains(master->GroupRowID()) &&
            !attends(leftOut.value(master->GroupRowID()), absent, entry))
          return;
      } else {
        absent = teacherOf(Text(r, "ReferenceTeacherCode"));
      }
      const QString replacementCode = Text(r, "ReplacementTeacherCode").toString();
      const TBaseName* replacement = teacherOf(replacementCode);
      // Emergency teachers are asked second, so a code that both lists hold means the timetable's
      // teacher.
      if (!replacement && EmergencyTeacherList()) replacement = EmergencyTeacherList()->ObjectFromCode(replacementCode);
      // A record without a known replacement still says something if it is marked as not required
      // or carries notes. With neither, it gives no row.
      if (!replacement && !Boolean(r, "NotRequired").toBool() && Text(r, "Notes").toString().isEmpty()) return;
      table.Append(PlaceOf(date, entry) +
                   QVariantList{TBaseName::CodeOf(rollClass), ClassCodeOf(lesson), TBaseName::CodeOf(absent),
                                TBaseName::CodeOf(replacement), Integer(r, "Load"), Integer(r, "Count"),
                                Integer(r, "InLieu"), Text(r, "Notes"), Text(r, "ActivityCode"),
                                Boolean(r, "IsComposites"), RoomCodeOf(lesson, entry)});
    });
  });
  return table.Take();
}

// Gives an empty list when the file cannot be opened, and otherwise exactly two texts, the start
// and then the finish, either of which may be empty. Callers should test the size before using the
// positions.
QStringList ReadDOSettingsStartAndFinishDate(const QString& APath) {
  QStringList dates;
  // Made before the file is opened, so that it is in place on every way out of the function.
  TCompareFileGuard guard;
  if (!OpenXmlCompareFile(APath, true) || !CompareFileDO()) return dates;
  const IXMLSettings s = CompareFileDO()->DailyOrganiserDataModel().Get_Settings();
  for (const char* element : {"StartDate", "FinishDate"}) {
    const QVariant day = s.IsNull() ? QVariant() : Day(s, element);
    // The text follows the computer's short date format. It suits display, but the same file can
    // give different texts on two computers.
    dates << (day.isNull() ? QString()
                           : DateTimeFromValue(day.toDouble()).date().toString(Platform::ShortDateFormat()));
  }
  return dates;
}

// An absence gets a row only if its teacher, its reason and its place in the day are all found;
// any one missing leaves it out.
TTable ReadDOTeacherAbsences() {
  TTableBuilder table({{"Date", TCDSFieldType::Date, 0}, TextField("Teacher", 80), TextField("Code", 15),
                       TextField("Absence Reason", 80), IntegerField("Absence Load"), BooleanField("Absence Counted"),
                       TextField("Period", 80), TextField("Yard Duty Session", 80)});
  ForEachDate([&](TDateCollection& ADate, const QVariant& ADay) {
    const TTeacherAbsenceMapper& absences = ADate.GetTeacherAbsenceMapper();
    for (const QString& key : absences.fKeyList)
      for (const IXMLTeacherAbsences_TeacherAbsence& a : absences.Items(key)) {
        const QVariant code = Text(a, "TeacherCode");
        const TBaseName* teacher = TeacherList() ? TeacherList()->ObjectFromCode(code.toString()) : nullptr;
        const TAbsenceReasonDO* reason = Reason(AbsenceReasonList(), Text(a, "TeacherAbsenceReasonID"));
        if (!teacher || !reason) continue;
        // Older files say whether the code names a session (1 before its period, 2 after); newer ones give
        // the period's number with the session's number and side.
        const int yardDuty = Integer(a, "IsYardDuty").toInt();
        // For example, 2 with session number 1 asks for the first session after the period,
        // whatever Precedes says. With 0, or no value at all, the session number is forced to 0
        // and the period itself is meant. A negative value marks the newer form: the code is
        // withheld from EntryOn, so the period number, session number and side decide.
        const int sessionNo = yardDuty == 0 ? 0 : Integer(a, "SessionNo").toInt();
        const bool precedes = yardDuty > 0 ? yardDuty == 1 : Boolean(a, "Precedes").toBool();
        TPeriodYardDutySessionTD* entry =
            EntryOn(ADay, yardDuty < 0 ? QVariant() : Text(a, "PeriodCode"), Integer(a, "PeriodNo"), sessionNo,
                    precedes, false);
        if (!entry) continue;
        // The entry found, and not the stored flag, decides which of the last two columns is
        // filled: the session's name, or else the period's.
        const TYardDutySessionTD* session = entry->GetYardDutySession();
        table.Append({ADay, teacher->GetName(), code, reason->GetName(), Integer(a, "Load"),
                      TAbsenceReasonDO::GetCounted(reason), session ? QString() : TBaseName::NameOf(entry->GetPeriod()),
                      TBaseName::NameOf(session)});
      }
  });
  return table.Take();
}

// The record holds the class and reason but the teacher is worked out: it is the one the class has
// in that period in the open timetable. A cancellation whose period, class or reason is not found
// gives no row.
TTable ReadDOLessonCancellations() {
  TTableBuilder table({{"Date", TCDSFieldType::Date, 0}, TextField("Roll Class Code", 15), TextField("Class Code", 15),
                       TextField("Teacher Code", 15), TextField("Cancel Reason", 80), TextField("Period", 80)});
  ForEachDate([&](TDateCollection& ADate, const QVariant& ADay) {
    ADate.GetLessonCancellationMapper().ForEachItem([&](const IXMLLessonCancellations_LessonCancellation& c) {
      TPeriodYardDutySessionTD* entry = PeriodOf(c, ADay, false);
      TRollClassTD* rollClass = nullptr;
      TClassTD* lesson = ClassOf(Text(c, "RollClassCode"), Text(c, "ClassCode"), rollClass);
      if (!entry || !lesson) return;
      const TCancelReasonDO* reason = Reason(CancelReasonList(), Text(c, "CancelReasonID"));
      if (!reason) return;
      table.Append({ADay, TBaseName::CodeOf(rollClass), ClassCodeOf(lesson),
                    TBaseName::CodeOf(lesson->TeacherFromPeriod(entry->GetPeriod())), reason->GetName(),
                    TBaseName::NameOf(entry->GetPeriod())});
    });
  });
  return table.Take();
}

// Lists the open file's replacements much as stored. Only the period has to be found: a record
// whose class is unknown keeps its row, with the stored teacher codes. No test for cancellation or
// attendance is made, as ReadDOTeacherPeriodReplacements2 does.
TTable ReadDOTeacherPeriodReplacements() {
  TTableBuilder table(PeriodReplacementFields());
  ForEachDate([&](TDateCollection& ADate, const QVariant& ADay) {
    ADate.GetPeriodReplacementMapper().ForEachItem([&](const IXMLPeriodReplacements_PeriodReplacement& r) {
      // The day is looked up with edits ignored here and in the two readers below, while the
      // absence and cancellation tables take them into account.
      TPeriodYardDutySessionTD* entry = PeriodOf(r, ADay, true);
      if (!entry) return;
      TRollClassTD* rollClass = nullptr;
      TClassTD* lesson = ClassOf(Text(r, "RollClassCode"), Text(r, "ClassCode"), rollClass);
      table.Append(PlaceOf(ADay, entry) +
                   QVariantList{TBaseName::CodeOf(rollClass), ClassCodeOf(lesson), Text(r, "ReferenceTeacherCode"),
                                Text(r, "ReplacementTeacherCode"), Integer(r, "Load"), Integer(r, "Count"),
                                Integer(r, "InLieu"), Text(r, "Notes"), Text(r, "ActivityCode"),
                                Boolean(r, "IsComposites"), RoomCodeOf(lesson, entry)});
    });
  });
  return table.Take();
}

TTable ReadDOTeacherYardDutyReplacements() {
  TTableBuilder table({{"Date", TCDSFieldType::Date, 0}, IntegerField("Day No"), TextField("Day Code", 15),
                       IntegerField("Period No"), TextField("Period Code", 15), TextField("Yard Duty Code", 15),
                       BooleanField("Precedes"), IntegerField("Session No"), TextField("Absent Teacher Code", 15),
                       TextField("Replacement Teacher Code", 15), IntegerField("Load"), IntegerField("Count"),
                       IntegerField("InLieu"), TextField("Notes", 255), TextField("Activity Code", 15)});
  ForEachDate([&](TDateCollection& ADate, const QVariant& ADay) {
    ADate.GetYardDutyReplacementMapper().ForEachItem([&](const IXMLYardDutyReplacements_YardDutyReplacement& r) {
      // Only the period is looked up, to fill the day and period columns. The yard duty code, side
      // and session number are copied from the record, so a duty the timetable no longer has still
      // gets its row.
      TPeriodYardDutySessionTD* entry = PeriodOf(r, ADay, true);
      if (!entry) return;
      table.Append(PlaceOf(ADay, entry) +
                   QVariantList{Text(r, "YardDutyCode"), Boolean(r, "Precedes"), Integer(r, "SessionNo"),
                                Text(r, "ReferenceTeacherCode"), Text(r, "ReplacementTeacherCode"),
                                Integer(r, "Load"), Integer(r, "Count"), Integer(r, "InLieu"), Text(r, "Notes"),
                                Text(r, "ActivityCode")});
    });
  });
  return table.Take();
}

TTable ReadDORoomPeriodReplacements() {
  TTableBuilder table({{"Date", TCDSFieldType::Date, 0}, IntegerField("Day No"), TextField("Day Code", 15),
                       IntegerField("Period No"), TextField("Period Code", 15), TextField("Roll Class Code", 15),
                       TextField("Class Code", 15), TextField("Room Code", 15), TextField("Replacement Room Code", 15),
                       TextField("Notes", 255), BooleanField("Is Composite")});
  ForEachDate([&](TDateCollection& ADate, const QVariant& ADay) {
    ADate.GetRoomReplacementMapper().ForEachItem([&](const IXMLRoomReplacements_RoomReplacements& r) {
      TPeriodYardDutySessionTD* entry = PeriodOf(r, ADay, true);
      if (!entry) return;
      // These records point to the class by its row identifier, and both class codes are worked
      // out from it. When the class is not found the row stays, with the two room codes as stored.
      const TClassTD* lesson = ClassObjFromClassGroupRowID(Text(r, "ClassGroupRowID").toString());
      const TClassGroupTD* group = lesson ? lesson->GetClassGroup() : nullptr;
      table.Append(PlaceOf(ADay, entry) +
                   QVariantList{TBaseName::CodeOf(group ? group->GetRollClass() : nullptr), ClassCodeOf(lesson),
                                Text(r, "TimetabledRoomCode"), Text(r, "ReplacementRoomCode"), Text(r, "Notes"),
                                Boolean(r, "IsComposite")});
    });
  });
  return table.Take();
}
