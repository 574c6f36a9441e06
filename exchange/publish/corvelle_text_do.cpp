/*
 * Writes the active day's changes to a series of text files and ends with a text copy of the
 * bulletin. Each file has its own block, which walks the global daily lists, adds rows and calls
 * Save; the blocks share only values fetched once, such as the date, the day's entries and the
 * emergency teachers. The notes on teachers are pieced together by a helper from absences,
 * replacements, cancelled lessons and activities. The bulletin gets its content from report
 * functions held in a shared table, so they have to be installed before the export runs.
 */
#include "exchange/publish/corvelle_text_do.h"

#include <QFileInfo>
#include <algorithm>

#include "core/base_name.h"
#include "core/progress.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_activity_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellation_queries_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/emergency_teacher_do.h"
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
#include "exchange/export/export_unit.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/publish/corvelle_text_td.h"
#include "output/print/print_entry.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

// Callers pass null here for a missing link, such as a cancellation without a duty or a change
// without a new class, so a row keeps its number of columns.
QString Code(const TBaseName* ARecord) { return TBaseName::CodeOf(ARecord); }
QString Number(int AValue) { return QString::number(AValue); }

using TEntry = TPeriodYardDutySessionTD;

// Copies the pointers of the day's list, not the entries, so the result is valid only while the
// model keeps them. Without a day list it is empty, and the blocks that loop over it write no
// rows.
QList<TEntry*> DayEntries() {
  QList<TEntry*> entries;
  if (const TPeriodYardDutySessionDODAYList* day = PeriodYardDutySessionDAYList())
    for (TEntry* entry : *day) entries << entry;
  return entries;
}

// Divides the day's entries into yard duty sessions and ordinary periods; the blocks below keep
// one kind and skip the other. A null entry counts as not being a session.
bool IsSession(const TEntry* AEntry) { return AEntry && AEntry->GetYardDutySession(); }
int EntryPeriodNo(const TEntry* AEntry) { return AEntry ? PeriodNo(AEntry->GetPeriod()) : 0; }
// Gives "B" only when the session has fPrecedes set; an entry without a session, or no entry,
// gives "A". NCanYD.txt writes the same property as 1 or 0 instead.
QString PrecedesAB(const TEntry* AEntry) {
  return AEntry && AEntry->GetYardDutySession() && AEntry->GetYardDutySession()->fPrecedes ? QStringLiteral("B")
                                                                                           : QStringLiteral("A");
}
QString SessionName(const TEntry* AEntry) {
  return AEntry && AEntry->GetYardDutySession() ? AEntry->GetYardDutySession()->GetSessionName() : QString();
}

TRoomTD* RoomOfTheDay(TClassTD* AClass, const TEntry* AEntry, bool AIgnoreCancellation) {
  return RoomForTheDay(AClass, AEntry, AIgnoreCancellation);
}

// The room look-up works on day entries, so a caller that has only a timetable period goes through
// the day list first to find the entry that belongs to it.
TRoomTD* RoomOfTheDay(TClassTD* AClass, const TPeriodTD* APeriod, bool AIgnoreCancellation) {
  return RoomForTheDay(AClass, PeriodYardDutyObjFromPeriodObjInDAYList(APeriod), AIgnoreCancellation);
}

// ClssNmBlank is one shared object standing for no name, so it is recognised by comparing
// pointers. A true result also means that ClassNameFromPeriod gave a non-null name, which
// NETRTimeT.txt relies on when it calls GetCode on it.
bool HasNamedLesson(TClassTD* AClass, const TPeriodTD* APeriod) {
  const TClassNameTD* name = AClass ? AClass->ClassNameFromPeriod(APeriod) : nullptr;
  return name && name != ClssNmBlank;
}

// The student activities of the active date with their day activity of that date.
template <class F>
void ForEachStudentDayActivity(int ADate, F AVisit) {
  // The activity is tested against the date first, then each of its day records, because an
  // activity can hold records for several dates. AVisit runs once for each record whose date
  // matches and not at all when there is no activity list.
  TStudentActivityDOList* activities = StudentActivityList();
  if (!activities) return;
  for (int i = 0; i < activities->Count(); ++i) {
    TStudentActivityDO* activity = activities->Item(i);
    if (!activity->IfOnDate(ADate)) continue;
    for (TDayActivityDO* day : activity->_ListDayActivity)
      if (day->fDate == ADate) AVisit(activity, day);
  }
}

using TDailyFile = TCorvelleTextFile;

// Shared by NTRTimeTCH.txt and NETRTimeT.txt, whose rows must keep this column order.
QStringList TimetableColumns() {
  return {"Teacher Code", "Room Code", "Day No", "Period No", "Roll Class Code", "Class Code"};
}

// Builds the note for one teacher at one entry, in a fixed order: absence, replacement class,
// cancelled lesson, activities. Every piece ends with a full stop and a blank, so the caller can
// remove exactly one character from a non-empty result. ARegular is null for emergency teachers,
// who therefore get neither the absence nor the "Had a lesson" piece. An empty result means there
// is nothing to report.
QString TeacherNote(TTeacherTT* ATeacher, TTeacherDO* ARegular, const TEntry* AEntry, int ADate) {
  QString note;
  if (ARegular) {
    const TTeacherStatusDO* status = ARegular->TeacherStatusDO(AEntry);
    if (const TAbsenceReasonDO* reason = TTeacherStatusDO::GetAbsenceReason(status))
      note += RegD()->fIncludeAbsenceReason ? "Absent due to " + TBaseName::NameOf(reason) + ". " : QStringLiteral("Absent. ");
  }
  TTeacherReplacementDO* replacement = TeacherReplacementObjFromReplacementTeacherAndPeriodYardDutySession(ATeacher, AEntry);
  TClassTD* replaced = TTeacherReplacementDO::GetClass(replacement);
  // A replacement whose class is itself cancelled at this period is left out, since the teacher
  // has no lesson to take. The replacement object is kept all the same, because its note can still
  // be added to an activity below.
  if (replaced && !ClassCancelReasonObjFromClassAndPeriod(replaced, AEntry->GetPeriod(), true)) {
    note += "Replacement Class: " + Code(RollClassOfClass(replaced)) + ' ' +
            TClassNameTD::NameListFormatOf(replaced->ClassNameFromPeriod(AEntry->GetPeriod())) + "; Absent Teacher: " +
            (replacement->fAbsentTeacher ? replacement->fAbsentTeacher->NameListFormat() : QString()) + "; Room: " +
            TRoomTD::NameListFormatOf(RoomOfTheDay(replaced, AEntry, false));
    if (!replacement->fNote.isEmpty()) note += "; Note: " + replacement->fNote;
    note += ". ";
  }
  // The lesson piece is skipped when the note already names a replacement class. Otherwise a
  // teacher whose own lesson is cancelled gets "Had a lesson. ", after "Absent. " if both apply,
  // giving "Absent. Had a lesson. ".
  if (ARegular && !note.contains(QLatin1String("Replacement Class: "), Qt::CaseInsensitive)) {
    // The timetabled class: the day's look-up drops a cancelled one, and an absent teacher's.
    TClassTD* own = TTeacherStatusDOTD::ClassTD(ARegular->TeacherStatusDOTD(AEntry));
    if (own && ClassCancelReasonObjFromClassAndPeriod(own, AEntry->GetPeriod(), true)) note += QStringLiteral("Had a lesson. ");
  }
  // Adds one piece for each activity that falls on the date and has this teacher at this entry; a
  // teacher in two such activities gets two pieces. The replacement's note is repeated in each of
  // them.
  const auto activityPiece = [&](TCalendarActivityDO* AActivity, bool AStudentActivity) {
    if (!AActivity->IfOnDate(ADate) || !AActivity->IfTeacherAtActivityAtPeriodYardDutySession(ATeacher, AEntry, false, false))
      return;
    note += "Activity: " + AActivity->NameListFormat();
    // The room is looked up through the teacher's code as a linked replacement. A regular teacher
    // at a teacher activity gets no room, while emergency teachers and student activities do when
    // one is found.
    if (!ARegular || AStudentActivity) {
      TDayActivityDO* day = AActivity->DayActivityObjFromDate(ADate);
      if (TRoomTD* room = day ? day->RoomFromLinkedReplacementTeacherCode(ATeacher->GetCode(), AEntry) : nullptr)
        note += "; Room: " + TRoomTD::NameListFormatOf(room);
    }
    if (replacement && !replacement->fNote.isEmpty()) note += "; Note: " + replacement->fNote;
    note += ". ";
  };
  if (TTeacherActivityDOList* teacherActivities = TeacherActivityList())
    for (int i = 0; i < teacherActivities->Count(); ++i) activityPiece(teacherActivities->Item(i), false);
  if (TStudentActivityDOList* studentActivities = StudentActivityList())
    for (int i = 0; i < studentActivities->Count(); ++i) activityPiece(studentActivities->Item(i), true);
  return note;
}

// Each row holds the section title written to the file, the key of the report in
// CorvelleBulletinReports, and the progress caption. The key must match the installed name
// exactly, and the order of the rows is the order of the sections in the file.
const char* const kBulletinSections[][3] = {
    {"$Teacher Absences?", "ListDRAbsentTeachers", "Bulletin Summary Teacher Absences"},
    {"$Lesson Cancellations?", "ListDRLessonCancellations", "Lesson Cancellations"},
    {"$Teacher Calendar Activities?", "ListDRTeacherActivitiesReport", "Teacher Calendar Activities"},
    {"$Student Calendar Activities?", "ListDRStudentActivitiesReport", "Student Calendar Activities"},
    {"$Student Attendance Changes?", "ListDPStudentAttendanceChanges", "Student Attendance Changes"},
    {"$Replacement Teachers?", "ListDRReplacementTeachers", "Replacement Teachers"},
    {"$Room Changes?", "ListDRRoomChanges", "Room Changes"},
};

// Runs the installed reports one after another on a single grid and copies each result into the
// file before the next report reuses that grid. It is written with quotes and format 0, whatever
// the caller of the export asked for.
void WriteBulletin() {
  TDailyFile file(QStringLiteral("NBulletn.txt"), {}, true, 0);
  file.AddLiteral(QStringLiteral("$Bulletin Summary?"));
  // The second display form's grid, as the reports are built for it; a grid of our own without that form.
  TAdvStringGrid own;
  TAdvStringGrid* grid = GetAsg2() ? GetAsg2() : &own;
  for (const auto& section : kBulletinSections) {
    Progress().PBarCaption(QString::fromLatin1(section[2]));
    Progress().PBarPosUp();
    file.AddLiteral(QString::fromLatin1(section[0]));
    // value() returns an empty function for a key that is not installed, which tests as false. The
    // title has been added by then, so the section still appears.
    const auto report = CorvelleBulletinReports().value(QString::fromLatin1(section[1]));
    if (!report) continue;
    report(grid);
    // This has to come after the report has filled the grid and before the cells are read, so that
    // the file gets the adjusted columns.
    FixTheColumnsInPrintGridDO(grid);
    for (int row = 0; row < grid->RowCount(); ++row) {
      QStringList cells;
      for (int col = 0; col < grid->ColCount(); ++col) cells << grid->Cells(col, row);
      file.Add(cells);
    }
  }
  file.Save();
}

}  // namespace

// The table is created on the first call, so code that installs reports during start-up does not
// depend on the order in which source files are initialised. It is returned by reference because
// installers add to it.
QHash<QString, std::function<void(TAdvStringGrid*)>>& CorvelleBulletinReports() {
  static QHash<QString, std::function<void(TAdvStringGrid*)>> reports;
  return reports;
}

// Compares the section table with the installed reports and returns the missing keys in section
// order; an empty list means every section has a report.
QStringList PendingCorvelleBulletinReports() {
  QStringList pending;
  for (const auto& section : kBulletinSections)
    if (!CorvelleBulletinReports().contains(QString::fromLatin1(section[1]))) pending << QString::fromLatin1(section[1]);
  return pending;
}

// Does nothing without a calendar. Otherwise the files are written in the order of the blocks, and
// an error raised by one Save leaves the earlier files written and the later ones, including the
// bulletin, not reached.
void ExportCorvelleDOText(bool ANameHeader, int AFormatType) {
  if (!CalDO) return;
  const int date = int(CalDO->GetActiveDate());
  const TDayTD* activeDay = CalDO->ActiveDay();
  const QList<TEntry*> entries = DayEntries();
  TRegD* reg = RegD();
  // Restores the earlier setting when the function ends, also when a Save raises an error. Because
  // it lives until the end of the function, the roll classes stay switched on for the bulletin
  // too.
  struct TRollClassesOn {
    TRegD* reg;
    bool was;
    ~TRollClassesOn() { reg->fIncludeRollClasses = was; }
  } rollClasses{reg, reg->fIncludeRollClasses};
  reg->fIncludeRollClasses = true;
  const bool quoted = ANameHeader;
  const int format = AFormatType;
  {
    TDailyFile file(QStringLiteral("NActivity.txt"), {"Activity", "Period No", "Teacher Code", "Room Code"}, quoted, format);
    ForEachStudentDayActivity(date, [&](TStudentActivityDO* activity, TDayActivityDO* day) {
      for (TEntry* entry : day->_ListPeriodYardDutySessions) {
        if (IsSession(entry)) continue;
        // Starts from the additional teachers of the activity and looks for a replacement by
        // teacher, activity and entry together. Teachers without one give no row, and the room
        // column is left empty in every row.
        for (TTeacherTT* teacher : day->_ListAdditionalTeachers) {
          TTeacherReplacementDO* replacement = TeacherReplacementObjFromRefTeacherCodePeriodYardDutySessionAndActivityCode(
              teacher->GetCode(), activity->GetCode(), entry);
          if (!replacement) continue;
          file.AddDistinct({activity->GetName(), Number(EntryPeriodNo(entry)),
                            Code(TTeacherReplacementDO::GetReplacementTeacher(replacement)), QString()});
        }
      }
    });
    file.Save();
  }
  {
    TDailyFile file(QStringLiteral("NCanLess.txt"),
                    {"Period No", "Roll Class Code", "Teacher Code", "Class Code", "Room Code"}, quoted, format);
    for (TGroupTD* group : GroupList()->Records())
      for (int i = 0; i < group->_ListPeriodsAllocated.Count(); ++i) {
        TPeriodTD* period = group->_ListPeriodsAllocated.Items(i)->GetPeriod();
        if (!period || !IfCurrentDay(period->GetDay())) continue;
        for (TClassGroupTD* classGroup : group->GetListClassGroups())
          for (TClassTD* aClass : *classGroup->GetListClasses()) {
            const QStringList fields{Number(PeriodNo(period)), Code(classGroup->GetRollClass()),
                                     Code(aClass->TeacherFromPeriod(period)), Code(aClass->GetClassName()),
                                     Code(aClass->RoomFromPeriod(period))};
            // Both tests can hold for the same lesson, once through its own cancellation and once
            // through student activities. AddDistinct is used instead of Add since the same fields
            // would then be offered twice.
            if (ClassCancellationObjFromClassAndPeriod(aClass, period)) file.AddDistinct(fields);
            if (ActivityCancelObjFromPeriodAndAllStudentActivities(aClass, period)) file.AddDistinct(fields);
          }
      }
    file.Save();
  }
  {
    // Written with quotes and format 0 regardless of the arguments. Teacher and room come from the
    // day's look-ups, so the rows show the timetable as changed for the day, unlike NCanLess.txt,
    // which asks the class itself.
    TDailyFile file(QStringLiteral("NTRTimeTCH.txt"), TimetableColumns(), true, 0);
    ForEachLessonByPeriod([&](const TLesson& ALesson) {
      TClassTD* aClass = ALesson.Class;
      const TPeriodTD* period = ALesson.Period;
      file.Add({Code(TeacherFromPeriodDO(aClass, period)), Code(RoomOfTheDay(aClass, period, false)), DayNoStr(period),
                Number(PeriodNo(period)), Code(RollClassOfClass(aClass)), ALesson.ClassName->GetCode()});
    });
    file.Save();
  }
  {
    TDailyFile file(QStringLiteral("NCanYD.txt"), {"Period No", "Teacher Code", "Area No", "Precedes", "Session No"},
                    quoted, format);
    if (TYardDutyCancellationDOList* cancellations = YardDutyCancellationList())
      for (TYardDutyCancellationDO* cancellation : *cancellations) {
        const TYardDutyTD* duty = cancellation->fYardDuty;
        // A cancellation may lack its duty, and a duty its session or area. Each link is tested on
        // its own, so the row is still written from whatever is present.
        const TYardDutySessionTD* session = duty ? duty->GetYardDutySession() : nullptr;
        file.Add({Number(PeriodNo(session ? session->GetPeriod() : nullptr)), Code(duty ? duty->GetTeacher() : nullptr),
                  Number(TBaseName::OrderNoOf(duty ? duty->GetArea() : nullptr)),
                  TYardDutySessionTD::PrecedesOf(session) ? QStringLiteral("1") : QStringLiteral("0"),
                  Number(TYardDutySessionTD::SessionNoOf(session))});
      }
    file.Save();
  }
  TEmergencyTeacherDOList* emergency = EmergencyTeacherList();
  const int emergencyCount = emergency ? emergency->Count() : 0;
  {
    TDailyFile file(QStringLiteral("NETeachCF.txt"), {"Teacher Code", "Teacher Name", "0", "0"}, quoted, format);
    for (int i = 0; i < emergencyCount; ++i) {
      const TEmergencyTeacherDO* teacher = emergency->Item(i);
      if (teacher->IfTakesReplacements()) file.Add({teacher->GetCode(), teacher->GetName(), "0", "0"});
    }
    file.Save();
  }
  {
    TDailyFile file(QStringLiteral("NETRTimeT.txt"), TimetableColumns(), quoted, format);
    for (TEntry* entry : entries) {
      // Only ordinary periods of the active day pass. The day is compared by pointer, so both
      // sides must come from the same timetable model.
      if (IsSession(entry) || !entry->GetPeriod() || entry->GetPeriod()->GetDay() != activeDay) continue;
      const TPeriodTD* period = entry->GetPeriod();
      for (int i = 0; i < emergencyCount; ++i) {
        TEmergencyTeacherDO* teacher = emergency->Item(i);
        for (TTeacherReplacementDO* replacement : TeacherReplacementListFromReplacementTeacherAndPeriodYardDutySession(teacher, entry)) {
          TClassTD* aClass = TTeacherReplacementDO::GetClass(replacement);
          if (!HasNamedLesson(aClass, period)) continue;
          // Passes true to ignore cancellations in the room look-up, whereas NTRTimeTCH.txt and
          // the teacher notes pass false.
          file.AddDistinct({teacher->GetCode(), Code(RoomOfTheDay(aClass, entry, true)), DayNoStr(period),
                            Number(PeriodNo(period)), Code(RollClassOfClass(aClass)),
                            aClass->ClassNameFromPeriod(period)->GetCode()});
        }
      }
    }
    file.Save();
  }
  {
    TDailyFile file(QStringLiteral("NParams.txt"), {"Date", "Day No"}, quoted, format);
    // The date goes out as a plain day number here; NStudCh.txt writes the same date as
    // month/day/year.
    file.Add({Number(date), TBaseName::OrderNoStrOf(activeDay)});
    file.Save();
  }
  {
    TDailyFile file(QStringLiteral("NRoomCh.txt"), {"Room Code New", "Period No", "Teacher Code", "Room Code",
                                                    "Roll Class Code", "Class Code"},
                    quoted, format);
    if (const TRoomStatusList* rooms = RoomStatusList())
      for (TRoomStatusDO* status : rooms->GetReplacmentsAndEdits()) {
        const TEntry* entry = status->Session();
        const TPeriodTD* period = entry ? entry->GetPeriod() : nullptr;
        for (const QString& key : status->Classes().Keys()) {
          TClassStatusDO* classStatus = status->Classes().Value(key);
          TClassTD* aClass = classStatus->fClass;
          if (!aClass || classStatus->fLessonCancellationReason) continue;
          // A class counts as a room change only with at least one of these four causes; one whose
          // lesson is cancelled has already been dropped. The first column is the class's current
          // room, and the fourth is the room that the status belongs to.
          if (!classStatus->fReplacement && !classStatus->fRoomEdit && !classStatus->fBlankEdit &&
              !classStatus->fDayActivityStatus)
            continue;
          bool original = false;
          file.Add({Code(classStatus->CurrentRoom(true, false, original)), Number(PeriodNo(period)),
                    Code(aClass->TeacherFromPeriod(period)), Code(status->Room()), Code(RollClassOfClass(aClass)),
                    Code(aClass->GetClassName())});
        }
      }
    file.Save();
  }
  {
    TDailyFile file(QStringLiteral("NStudAct.txt"), {"Activity", "Activity Code", "Student Code", "Start Period Name",
                                                     "End Period Name"},
                    quoted, format);
    ForEachStudentDayActivity(date, [&](TStudentActivityDO* activity, TDayActivityDO* day) {
      // Works on a copy, so sorting does not disturb the order kept by the day activity. Entries
      // with order numbers 3, 1 and 2 give a start from 1 and an end from 3; a single entry serves
      // as both.
      QList<TEntry*> sorted = day->_ListPeriodYardDutySessions;
      // Must come before first() and last(), which are not allowed on an empty list.
      if (sorted.isEmpty()) return;
      std::stable_sort(sorted.begin(), sorted.end(),
                       [](const TEntry* A, const TEntry* B) { return A->GetOrderNo() < B->GetOrderNo(); });
      const TPeriodTD* firstPeriod = sorted.first()->GetPeriod();
      const QString dayCode = firstPeriod ? Code(firstPeriod->GetDay()) : QString();
      const auto text = [&](const TEntry* AEntry) {
        // A session is written as day code, blank and session name, a period as its code alone.
        // The day code comes from the earliest entry and is used for both ends.
        return IsSession(AEntry) ? dayCode + ' ' + SessionName(AEntry) : Code(AEntry->GetPeriod());
      };
      const QString start = text(sorted.first()), end = text(sorted.last());
      for (TStudentTD* student : activity->ListStudentsFromDate(date))
        file.Add({activity->GetName(), activity->GetCode(), student->GetCode(), start, end});
    });
    file.Save();
  }
  {
    TDailyFile file(QStringLiteral("NStudCh.txt"), {"Student Name", "Date", "Period No", "Roll Class Code", "Class Code",
                                                    "Roll Class Code New", "Class Code New", "Room Code", "Teacher Code",
                                                    "Student Code"},
                    quoted, format);
    // Turns the day number into a calendar date by counting from 30 December 1899, so 2 becomes 1
    // January 1900. The attendance changes hold a QDate and can only be compared in that form.
    const QDate activeDate = QDate(1899, 12, 30).addDays(date);
    for (TStudentTD* student : StudentList()->Records()) {
      if (!student->_ListAttendanceChanges) continue;
      for (TStudentAttendanceChangeDO* change : *student->_ListAttendanceChanges) {
        if (change->fDate != activeDate) continue;
        TClassTD* normal = change->fClassNormal;
        TClassTD* changed = change->fClassNew;
        // Either class may be null, for a student who only joins or only leaves, and its columns
        // then get the code of a null record. Room and teacher are those of the new class, not the
        // normal one.
        file.Add({student->GetName(), activeDate.toString(QStringLiteral("MM/dd/yyyy")), Number(PeriodNo(change->fPeriod)),
                  Code(RollClassOfClass(normal)), Code(normal ? normal->GetClassName() : nullptr),
                  Code(RollClassOfClass(changed)), Code(changed ? changed->GetClassName() : nullptr),
                  Code(RoomOfTheDay(changed, change->fPeriod, false)),
                  Code(changed ? changed->TeacherFromPeriod(change->fPeriod) : nullptr), student->GetCode()});
      }
    }
    file.Save();
  }
  {
    TDailyFile file(QStringLiteral("NTeachCh.txt"), {"Teacher Code", "Period No", "Note"}, quoted, format);
    const auto addNote = [&](TTeacherTT* ATeacher, TTeacherDO* ARegular, const TEntry* AEntry) {
      QString note = TeacherNote(ATeacher, ARegular, AEntry, date);
      if (note.isEmpty()) return;
      note.chop(1);  // the trailing blank
      file.Add({ATeacher->GetCode(), Number(EntryPeriodNo(AEntry)), note});
    };
    // All regular teachers come first, period by period, then the emergency teachers in the same
    // way, so the file is not in period order as a whole.
    for (TEntry* entry : entries) {
      if (IsSession(entry)) continue;
      for (TTeacherTD* teacher : TeacherList()->Records()) addNote(teacher, AsTeacherDO(teacher), entry);
    }
    for (TEntry* entry : entries) {
      if (IsSession(entry)) continue;
      for (int i = 0; i < emergencyCount; ++i) addNote(emergency->Item(i), nullptr, entry);
    }
    file.Save();
  }
  {
    TDailyFile file(QStringLiteral("NTeachType.txt"), {"Teacher Code", "Expr1001"}, quoted, format);
    for (TTeacherTD* teacher : TeacherList()->Records()) {
      const TTeacherDO* daily = AsTeacherDO(teacher);
      // Only teachers who are not eligible are listed; one missing from the file is eligible or
      // has no daily record.
      if (daily && !daily->fEligible) file.Add({teacher->GetCode(), QStringLiteral("C")});
    }
    file.Save();
  }
  {
    TDailyFile file(QStringLiteral("NYarddty.txt"), {"Teacher Code New", "Teacher Code", "Period No", "Precedes A/B",
                                                     "Session Name", "Yard Duty Name", "Yard Duty No", "Period Name"},
                    quoted, format);
    for (TEntry* entry : entries) {
      if (!IsSession(entry)) continue;
      for (TTeacherTD* teacher : TeacherList()->Records()) {
        TTeacherReplacementDO* replacement = TeacherReplacementObjFromRefTeacherCodeAndPeriodYardDutySession(teacher->GetCode(), entry);
        if (!replacement) continue;
        const TYardDutyAreaTD* area = replacement->fYardDuty ? replacement->fYardDuty->GetArea() : nullptr;
        file.Add({Code(TTeacherReplacementDO::GetReplacementTeacher(replacement)), teacher->GetCode(),
                  Number(EntryPeriodNo(entry)), PrecedesAB(entry), SessionName(entry), TBaseName::NameOf(area),
                  Number(TBaseName::OrderNoOf(area)), TBaseName::NameOf(entry->GetPeriod())});
      }
    }
    file.Save();
  }
  {
    TDailyFile file(QStringLiteral("NYDActivity.txt"), {"Teacher Code", "Activity Period No", "Activity Name",
                                                        "Precedes A/B", "Session No", "Load", "Count", "Session Name"},
                    quoted, format);
    ForEachStudentDayActivity(date, [&](TStudentActivityDO* activity, TDayActivityDO* day) {
      for (TEntry* entry : day->_ListPeriodYardDutySessions) {
        if (!IsSession(entry)) continue;
        const TPeriodTD* period = entry->GetPeriod();
        // Gives one row per teacher and session. The load is divided by ten and loses its
        // fraction, so 25 is written as 2 and 9 as 0.
        for (TTeacherDO* teacher : day->_ListTeachers)
          file.Add({teacher->GetCode(), Number(EntryPeriodNo(entry)), activity->GetName(), PrecedesAB(entry),
                    Number(TYardDutySessionTD::SessionNoOf(entry->GetYardDutySession())), Number(entry->Load() / 10),
                    Number(activity->fCount), (period ? Code(period->GetDay()) : QString()) + ' ' + SessionName(entry)});
      }
    });
    file.Save();
  }
  WriteBulletin();
}
