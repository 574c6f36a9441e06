/*
 * Finds, for the current daily task, the routine that fills its list and the title above it, for
 * the main grid, the memo and the supplementary list. Control goes from the task to its entry in
 * kTaskLists, where a choice function may pick one of several routine names, and from the name
 * through kListRoutines to the function to call. The supplementary list has switches of its own
 * and is filled only when ShowSupplistDO agrees. Much of what is read is global: Project's task,
 * the RegD settings, the header form, the second form's tab and current objects such as
 * TheClassDOObj. InstallDailyLists puts the entry points into the module's slots.
 */
#include "daily/lists/list_do.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <array>

#include "core/global_values.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "daily/lists/absence_lists_do.h"
#include "daily/lists/activity_lists_do.h"
#include "daily/lists/change_lists_do.h"
#include "daily/lists/cycle_timetables_do.h"
#include "daily/lists/day_change_summaries_do.h"
#include "daily/lists/day_reports_do.h"
#include "daily/lists/day_summary_reports_do.h"
#include "daily/lists/dr_student_totals_unit.h"
#include "daily/lists/file_view_lists_do.h"
#include "daily/lists/information_lists_do.h"
#include "daily/lists/replacement_grids_do.h"
#include "daily/lists/replacements_form_grids.h"
#include "daily/lists/room_reassign_grids_do.h"
#include "daily/lists/student_room_day_timetables_do.h"
#include "daily/lists/teacher_day_timetables_do.h"
#include "daily/lists/timetable_data_do.h"
#include "daily/lists/teacher_totals_reports_do.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/misc_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/students_at_period_do.h"
#include "daily/model/teacher_do.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "platform/system_info.h"
#include "timetable/lists/list_methods_students.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "ui/dialogs/data_absent.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/second_form.h"
#include "ui/grid/supp_list_form.h"

namespace {

// ---- the list routines -------------------------------------------------------------------------------

using TGridList = void (*)(TAdvStringGrid*);
using TMemoList = void (*)(QPlainTextEdit*);

// Ties a routine's name to its entry point, which fills either a grid or a memo. Keeping both
// kinds in one record lets a caller look up a name without knowing its kind. An entry with neither
// pointer is a known name that cannot be run yet.
struct TListRoutineDO {
  const char* name;
  TGridList grid = nullptr;
  TMemoList memo = nullptr;
  bool Built() const { return grid || memo; }
};

// Every routine the dispatch and the supplementary list name; one not written yet has no entry point.
const TListRoutineDO kListRoutines[] = {
    {"CreateListRUnscheduledTeachersForPeriod", ListRUnscheduledTeachersForPeriod},
    {"ListDIAbsenceReasons", ListDIAbsenceReasons},
    {"ListDICancellationReasons", ListDICancellationReasons},
    {"ListDIEmergencyTeacherDetails", ListDIEmergencyTeacherDetails},
    {"ListDIParameters", ListDIParameters},
    {"ListDIPreviousTeacherDetails", ListDIPreviousTeacherDetails},
    {"ListDIReminderNotes", ListDIReminderNotes},
    {"ListDIRoomAvailabiltyReasons", ListDIRoomAvailabiltyReasons},
    {"ListDIStudentList", ListDIStudentList},
    {"ListDITeacherDetails", ListDITeacherDetails},
    {"ListDITimetableDays", ListDITimetableDays},
    {"ListDITimetableDaysSummary", ListDITimetableDaysSummary},
    {"ListDIUnSupervisedClasses", ListDIUnSupervisedClasses},
    {"ListDPAdjustTeacherLoads", ListDPAdjustTeacherLoads},
    {"ListDPAllocateTeacherReplacementsBtm", ListDPAllocateTeacherReplacementsBtm},
    {"ListDPAllocateTeacherReplacementsTop", ListDPAllocateTeacherReplacementsTop},
    {"ListDPCancelLessons", ListDPCancelLessons},
    {"ListDPCancelYardDuties", ListDPCancelYardDuties},
    {"ListDPEmergencyTeacherActivities", ListDPEmergencyTeacherActivities},
    {"ListDPEmergencyTeacherAvailability", ListDPEmergencyTeacherAvailability},
    {"ListDPGaugeTeacherRequirements", ListDPGaugeTeacherRequirements},
    {"ListDPLinkTeacherRooms", ListDPLinkTeacherRooms},
    {"ListDPReassignRoomsBtm", ListDPReassignRoomsBtm},
    {"ListDPReassignRoomsTop", ListDPReassignRoomsTop},
    {"ListDPRoomActivities", ListDPRoomActivities},
    {"ListDPRoomAvailability", ListDPRoomAvailability},
    {"ListDPStudentActivities", ListDPStudentActivities},
    {"ListDPStudentActivityOrganise", ListDPStudentActivityOrganise},
    {"ListDPStudentAttendanceChanges", ListDPStudentAttendanceChanges},
    {"ListDPStudentsAtActivity", ListDPStudentsAtActivity},
    {"ListDPTeacherActivities", ListDPTeacherActivities},
    {"ListDPTeacherActivitiesSort", ListDPTeacherActivitiesSort},
    {"ListDPEmergencyTeacherActivitiesSort", ListDPEmergencyTeacherActivitiesSort},
    {"ListDPStudentActivitiesSort", ListDPStudentActivitiesSort},
    {"ListDPRoomActivitiesSort", ListDPRoomActivitiesSort},
    {"ListDPTeachersAbsent", ListDPTeachersAbsent},
    {"ListDRAbsentTeachers", ListDRAbsentTeachers},
    {"ListDRAjustmentHistory", ListDRAjustmentHistory},
    {"ListDRBulletinMessageList", ListDRBulletinMessageList},
    {"ListDRCheckLessonReplacements", nullptr, ListDRCheckLessonReplacements},
    {"ListDREmergencyTeacherActivitiesReport", ListDREmergencyTeacherActivitiesReport},
    {"ListDREmergencyTeacherTimetables", ListDREmergencyTeacherTimetables},
    {"ListDREmergencyTeacherTotalsReport", ListDREmergencyTeacherTotalsReport},
    {"ListDREmergencyTeachersAvailable", ListDREmergencyTeachersAvailable},
    {"ListDRLessonCancellations", ListDRLessonCancellations},
    {"ListDRReplacementTeachers", ListDRReplacementTeachers},
    {"ListDRRoomActivitiesReport", ListDRRoomActivitiesReport},
    {"ListDRRoomChanges", ListDRRoomChanges},
    {"ListDRRoomTimetables", ListDRRoomTimetables},
    {"ListDRStudentActivitiesReport", ListDRStudentActivitiesReport},
    {"ListDRStudentLessonChanges", ListDRStudentLessonChanges},
    {"ListDRStudentTimetables", ListDRStudentTimetables},
    {"ListDRStudentTimetablesNoChanges", ListDRStudentTimetablesNoChanges},
    {"ListDRStudentTotals", ListDRStudentTotals},
    {"ListDRStudentTotalsReportRollClassTotals", ListDRStudentTotalsReportRollClassTotals},
    {"ListDRStudentTotalsReportStudentActivityDetails", ListDRStudentTotalsReportStudentActivityDetails},
    {"ListDRStudentTotalsReportStudentTotals", ListDRStudentTotalsReportStudentTotals},
    {"ListDRTeacherActivitiesReport", ListDRTeacherActivitiesReport},
    {"ListDRTeacherChanges", nullptr, ListDRTeacherChanges},
    {"ListDRTeacherSummary", ListDRTeacherSummary},
    {"ListDRTeacherTimetables", ListDRTeacherTimetables},
    {"ListDRTeacherTotals", ListDRTeacherTotals},
    {"ListDRTeacherTotalsReport", ListDRTeacherTotalsReport},
    {"ListDRTeacherTotalsReportAbsences", ListDRTeacherTotalsReportAbsences},
    {"ListDRTeacherTotalsReportAbsencesYD", ListDRTeacherTotalsReportAbsencesYD},
    {"ListDRTeacherTotalsReportActivities", ListDRTeacherTotalsReportActivities},
    {"ListDRTeacherTotalsReportReplacements", ListDRTeacherTotalsReportReplacements},
    {"ListDRTeacherTotalsReportSummary", ListDRTeacherTotalsReportSummary},
    {"ListDRUnscheduledEmergencyTeachers", ListDRUnscheduledEmergencyTeachers},
    {"ListDRUnscheduledRooms", ListDRUnscheduledRooms},
    {"ListDRUnscheduledTeachers", ListDRUnscheduledTeachers},
    {"ListDRPublishTimetables", ListDRPublishTimetables},
    {"ListFileStatistics", ListFileStatistics},
    {"ListFileViewDO", ListFileViewDO},
    {"ListGRActivityClassLists", ListGRActivityClassLists},
    {"ListGRRoomTimetablesNoChanges", ListGRRoomTimetablesNoChanges},
    {"ListGRStudentsAtActivities", ListGRStudentsAtActivities},
    {"ListGRTeacherTimetablesNoChanges", ListGRTeacherTimetablesNoChanges},
    {"ListTRIndividualRoomTimetables", ListTRIndividualRoomTimetablesDO},
    {"ListTRIndividualTeacherTimetables", ListTRIndividualTeacherTimetablesDO},
    {"ListTRMasterTimetable", ListTRMasterTimetableDO},
    {"ListTRStudentTimetable", ListTRStudentTimetableDO},
    {"ListTeacherUnCountedRepsCycle", ListTeacherUnCountedRepsCycle},
    {"TimetableDataListDO", TimetableDataListDO},
};

// The name must match the table's spelling exactly, and that is not always the function's own:
// "ListTRMasterTimetable" runs ListTRMasterTimetableDO. An unknown name gives null.
const TListRoutineDO* ListRoutine(const QString& AName) {
  for (const TListRoutineDO& routine : kListRoutines)
    if (AName == QLatin1String(routine.name)) return &routine;
  return nullptr;
}

// The caller passes null for the kind of target it does not want. A routine runs only when its
// kind matches the target given, so a memo routine called with a grid does nothing, and neither
// does an unknown name.
void CallListRoutine(const char* AName, TAdvStringGrid* asg, QPlainTextEdit* memo) {
  const TListRoutineDO* routine = ListRoutine(QString::fromLatin1(AName));
  if (!routine) return;
  if (asg && routine->grid) routine->grid(asg);
  if (memo && routine->memo) routine->memo(memo);
}

// ---- what the choices and titles read ----------------------------------------------------------------

TTaskDO CurrentTask() { return Project ? Project->GetTaskDO() : NilD; }

// Gives -1 when there is no header form or no radio group, the same value that the choice
// functions use for no list.
int Rg1Index() {
  THeaderF* header = GetHeader();
  return header && header->rg1 ? header->rg1->ItemIndex() : -1;
}

int Cb1Index() {
  THeaderF* header = GetHeader();
  return header && header->cb1 ? header->cb1->currentIndex() : -1;
}

// Lets a tab through only if it has a routine: Tab(3) accepts 0 to 2 and turns anything else into
// -1, which leads to no list.
int Tab(int ACount) {
  const int tab = SecondFormTabIndex();
  return tab >= 0 && tab < ACount ? tab : -1;
}

// 0 today's timetable without changes, 1 with the day's changes, 2 the individual timetable.
int TimetableVariant(bool TRegD::*AToday, bool TRegD::*AWithoutChanges) {
  // The settings come as pointers to members, so teachers, rooms and students share one rule. The
  // results are positions in the lists of the three timetable entries, so those must keep the
  // order without changes, with changes, individual. With today's timetable off, the second
  // setting has no effect.
  const TRegD* reg = RegD();
  if (!(reg->*AToday)) return 2;
  return reg->*AWithoutChanges ? 0 : 1;
}

// Tab 0 has two routines, one for teachers and one for emergency teachers, so each later tab lies
// one place further on in the lists. Tab 3, for example, gives index 4,
// ListDRTeacherTotalsReportReplacements. A new routine put into that entry shifts these numbers.
int TeacherTotalsTab() {
  const int tab = SecondFormTabIndex();
  if (tab == 0) {
    const int type = RegD()->fDRShowTeacherTypeIndex;
    return type == 0 ? 0 : type == 1 ? 1 : -1;
  }
  return tab >= 1 && tab <= 5 ? tab + 1 : -1;
}

int ActiveDate() { return CalDO ? CalDO->GetActiveDate() : 0; }
QString DayName() {
  ActiveDate();
  return CalDO ? TBaseName::NameOf(CalDO->ActiveDay()) : QString();
}
QString DateText() { return FormattedDateFromDate(ActiveDate()); }
// The fixed text, the active day, ": " and the active date.
QString OnDay(const char* AText) { return QString::fromUtf8(AText) + DayName() + ": " + DateText(); }

// Serves as the title of the file view, and is empty while there is no select pane.
QString FindText() {
  TSelectItemF* pane = GetSelect();
  return pane ? pane->Text() : QString();
}

template <class T>
QString ListFormat(const T* AItem) {
  // The current teacher, room or activity may be unset when a title is built; the title then ends
  // after its fixed text.
  return AItem ? AItem->NameListFormat() : QString();
}

// The caller builds both texts. An Excel tab gets the short one, such as a teacher's name without
// the day and date.
QString Titled(bool AExcelTab, const QString& ATitle, const QString& ATab) { return AExcelTab ? ATab : ATitle; }

QString StudentActivityTitle(const char* APrefix) {
  return QString::fromLatin1(APrefix) + TBaseName::NameOf(TheStudentActivityDOObj()) + ": " + DateText();
}

// The cases follow the tab order that TeacherTotalsTab uses, so a moved tab has to be changed in
// both. Just the individual summary has a separate Excel text, because its full title includes a
// teacher's name.
QString TeacherTotalsTitle(bool AExcelTab) {
  const bool emergency = RegD()->fDRShowTeacherTypeIndex != 0;
  switch (SecondFormTabIndex()) {
    case 0: return emergency ? "Teacher Totals Report - Emergency Teachers" : "Teacher Totals Report";
    case 1: return "Teacher Period Absence Details";
    case 2: return "Teacher Yard Duty Absence Details";
    case 3: return emergency ? "Teacher Replacement Details - Emergency Teachers" : "Teacher Replacement Details";
    case 4: return "Activity Details";
    case 5:
      if (emergency)
        return Titled(AExcelTab, "Individual Emergency Teacher Summary for " + ListFormat(TheEmergencyTeacherDOObj()),
                      "Individual Emergency Teacher Summary");
      return Titled(AExcelTab, "Individual Teacher Summary for " + ListFormat(TheTeacherDOObj()),
                    "Individual Teacher Summary");
    default: return {};
  }
}

// While Bulletins is set, one title with the day and date serves the whole bulletin. Otherwise the
// section picked in cb1 names it. kSections runs in the same order as the routines of the
// DRBulletinPreview entry, which are picked by the same index: 2 is the lesson cancellations in
// both. The two must therefore change together. An index outside 0 to 7 gives no title.
QString BulletinPreviewTitle(bool) {
  if (Bulletins) {
    return "Bulletin " + TDayTD::NameListFormatOf(CalDO ? CalDO->ActiveDay() : nullptr) + " : " +
           DateFromDateValue(ActiveDate()).toString(Platform::ShortDateFormat());
  }
  static const char* const kSections[] = {"Teacher Absences ",   "Emergency Teachers ",     "Lesson Cancellations ",
                                          "Teacher Activities ", "Student Activities ",     "Student Lesson Changes ",
                                          "Replacement Teachers ", "Room Changes "};
  const int section = Cb1Index();
  return section >= 0 && section < 8 ? QString::fromLatin1(kSections[section]) + DateText() : QString();
}

// ---- the dispatch table ------------------------------------------------------------------------------

struct TTaskListDO {
  // Must equal the entry's position in kTaskLists, because TaskList uses the task as an index.
  TTaskDO task;
  std::array<const char*, 8> lists{};  // the grid routines; the choice picks one
  int (*choice)() = nullptr;           // index into lists, -1 for none; none given: the first
  // The name of a memo routine, which TheListMemoDO runs directly; the choice function has no part
  // in it.
  const char* memo = nullptr;
  // Fixed title, used when titleOf is not given. With neither, the list has no title.
  const char* title = nullptr;
  // Builds a title that depends on the day, a setting or a current object. The flag asks for the
  // short text of an Excel tab; many entries ignore it.
  QString (*titleOf)(bool AExcelTab) = nullptr;
  bool both = false;  // the two routines fill the replacements form's two grids, whatever grid is passed
};

using L = std::array<const char*, 8>;

// clang-format off
constexpr TTaskListDO kTaskLists[] = {
  {NilD},
  {DINotesForm},
  {DIDailyOrganiserModule},
  {DIViewFileData, L{"ListFileViewDO"}, nullptr, nullptr, nullptr, [](bool) { return FindText(); }},
  {DIViewTimetableData, L{"TimetableDataListDO"}},
  {DISelectDate, L{"ListDITimetableDays"}},
  {DINewParameters, L{"ListDIParameters"}, nullptr, nullptr, "Parameters"},
  {DICalendarParameters, L{"ListDIParameters"}, nullptr, nullptr, "Parameters"},
  {DITimetableDays, L{"ListDITimetableDays"}, nullptr, nullptr, "Timetable Days"},
  {DITimetableDaysSummary, L{"ListDITimetableDaysSummary"}, nullptr, nullptr, "Timetable Days Summary"},
  {DICycleStartDates, L{"ListDITimetableDays"}, nullptr, nullptr, "Cycle Details"},
  {DIUnsupervisedClasses, L{"ListDIUnSupervisedClasses"}, nullptr, nullptr, "Unsupervised Lessons"},
  {DITeacherAbsenceReasons, L{"ListDIAbsenceReasons"}, nullptr, nullptr, "Teacher Absence Reasons"},
  {DILessonCancellationReasons, L{"ListDICancellationReasons"}, nullptr, nullptr, "Lesson Cancellation Reasons"},
  {DIRoomAvailabilityReasons, L{"ListDIRoomAvailabiltyReasons"}, nullptr, nullptr, "Room Availability Reasons"},
  {DITeacherDetails, L{"ListDITeacherDetails"}, nullptr, nullptr, "Teachers"},
  {DIEmergencyTeacherDetails, L{"ListDIEmergencyTeacherDetails"}, nullptr, nullptr, "Emergency Teachers"},
  {DIPreviousTeacherDetails, L{"ListDIPreviousTeacherDetails"}, nullptr, nullptr, "Other Teachers"},
  {DIStudentList, L{"ListDIStudentList"}, nullptr, nullptr, "Student List"},
  {DIReminderNotes, L{"ListDIReminderNotes"}, nullptr, nullptr, "Reminders"},
  {DPTeachersAbsent, L{"ListDPTeachersAbsent"}, nullptr, nullptr, nullptr,
   [](bool) { return OnDay("Teachers Absent for "); }},
  {DPTeacherActivities, L{"ListDPTeacherActivities"}, nullptr, nullptr, "Teacher Calendar Activities"},
  {DPEmergencyTeacherActivities, L{"ListDPEmergencyTeacherActivities"}, nullptr, nullptr, nullptr,
   [](bool) { return OnDay("Emergency Teacher Calendar Activities "); }},
  {DPAdjustTeacherLoads, L{"ListDPAdjustTeacherLoads"}, nullptr, nullptr, nullptr,
   [](bool) { return OnDay("Teacher Loads for "); }},
  {DPStudentActivities, L{"ListDPStudentActivities"}, nullptr, nullptr, "Student Calendar Activities"},
  {DPStudentActivityOrganise, L{"ListDPStudentActivityOrganise"}, nullptr, nullptr, "Organise Student Activities"},
  {DPStudentsAtActivity, L{"ListDPStudentsAtActivity"}, nullptr, nullptr, nullptr,
   [](bool) { return "Students At Activity: " + ListFormat(TheStudentActivityDOObj()); }},
  {DPActivityStudentToTeacherAndRooms, {}, nullptr, nullptr, "Activity Rooms"},
  {DPRoomAvailability, L{"ListDPRoomAvailability"}, nullptr, nullptr, nullptr,
   [](bool) { return OnDay("Room Availability for "); }},
  {DPRoomActivities, L{"ListDPRoomActivities"}, nullptr, nullptr, "Room Calendar Activities"},
  {DPCancelLessons, L{"ListDPCancelLessons"}, nullptr, nullptr, nullptr,
   [](bool) { return OnDay("Lesson Cancellations for "); }},
  {DPCancelYardDuties, L{"ListDPCancelYardDuties"}, nullptr, nullptr, nullptr,
   [](bool) { return OnDay("Yard Duty Cancellations for "); }},
  {DPAllocateTeacherReplacements, L{"ListDPAllocateTeacherReplacementsTop", "ListDPAllocateTeacherReplacementsBtm"},
   nullptr, nullptr, nullptr, nullptr, true},
  {DPEmergencyTeacherAvailability, L{"ListDPEmergencyTeacherAvailability"}, nullptr, nullptr, nullptr,
   [](bool) { return OnDay("Emergency Teacher Available for "); }},
  {DPEmergencyTeacherAvailabilityClassCover},
  {DPGaugeTeacherRequirements, L{"ListDPGaugeTeacherRequirements"}, nullptr, nullptr, nullptr,
   [](bool) { return OnDay("Gauge Teacher Requirements for "); }},
  {DPReassignRooms, L{"ListDPReassignRoomsTop", "ListDPReassignRoomsBtm"}, nullptr, nullptr, nullptr, nullptr, true},
  {DPEditRooms, L{"ListDPCancelLessons"}, nullptr, nullptr, nullptr, [](bool) { return OnDay("Rooms Edited for "); }},
  {DPLinkTeacherRooms, L{"ListDPLinkTeacherRooms"}},
  {DPLinkActivityStudent},
  {DPActivityDates, L{"ListDITimetableDays"}},
  {DPStudentAttendanceChanges, L{"ListDPStudentAttendanceChanges"}, nullptr, nullptr, nullptr,
   [](bool) { return OnDay("Student Attendance Changes for "); }},
  {DRTeacherLessons, {}, nullptr, nullptr, "Teacher Lessons and Load"},
  {DRCheckLessonReplacements, {}, nullptr, "ListDRCheckLessonReplacements", "Lesson Replacements"},
  {DRLessonCancellations, L{"ListDRLessonCancellations"}, nullptr, nullptr, nullptr,
   [](bool) { return OnDay("Lesson Cancellations on "); }},
  {DRTeacherActivitiesReport, L{"ListDRTeacherActivitiesReport"}, nullptr, nullptr, nullptr,
   [](bool) { return OnDay("Teacher Activities Report on "); }},
  {DREmergencyTeacherActivitiesReport, L{"ListDREmergencyTeacherActivitiesReport"}, nullptr, nullptr, nullptr,
   [](bool) { return OnDay("Emergency Teacher Activities Report on "); }},
  {DRStudentActivitiesReport, L{"ListDRStudentActivitiesReport"}, nullptr, nullptr, nullptr,
   [](bool) { return OnDay("Student Activities Report on "); }},
  {DRStudentsAtActivities, L{"ListGRStudentsAtActivities"}, nullptr, nullptr, nullptr,
   [](bool) { return StudentActivityTitle("Students at Activity "); }},
  {DRActivityClassLists, L{"ListGRActivityClassLists"}, nullptr, nullptr, nullptr,
   [](bool) { return StudentActivityTitle("Activity Class Lists "); }},
  {DRRoomActivitiesReport, L{"ListDRRoomActivitiesReport"}, nullptr, nullptr, nullptr,
   [](bool) { return OnDay("Room Activities Report on "); }},
  {DRAbsentTeachers, L{"ListDRAbsentTeachers"}, nullptr, nullptr, nullptr,
   [](bool) { return OnDay("Absent Teachers on "); }},
  {DRReplacementTeachers, L{"ListDRReplacementTeachers"}, nullptr, nullptr, nullptr,
   [](bool) { return OnDay("Replacement Teachers on "); }},
  {DRTeacherChanges, {}, nullptr, "ListDRTeacherChanges", "Teacher Changes"},
  {DRUnscheduledTeachers, L{"ListDRUnscheduledTeachers", "ListDRUnscheduledEmergencyTeachers"},
   [] { const int index = Rg1Index(); return index == 0 || index == 1 ? index : -1; }, nullptr, nullptr,
   [](bool) { return OnDay("Unscheduled Teachers on "); }},
  {DRTeacherSummary, L{"ListDRTeacherSummary"}, nullptr, nullptr, nullptr,
   [](bool) { return OnDay("Teacher Summary on "); }},
  {DRTeacherTotalsFiles, L{"ListDRTeacherTotals"}, nullptr, nullptr,
   "Linked Files to View Teacher Totals \xEF\xBF\xBD Absences, Replacements and Calendar Activities"},
  {DRTeacherTimetables, L{"ListGRTeacherTimetablesNoChanges", "ListDRTeacherTimetables",
                          "ListTRIndividualTeacherTimetables"},
   [] { return TimetableVariant(&TRegD::fDisplayTeacherTodaysTimetable, &TRegD::fDisplayTeacherTimetableWithoutChanges); },
   nullptr, nullptr, [](bool tab) {
     // Read anew at each request, so the title follows the teacher who is current at that moment.
     const TTeacherDO* teacher = TheTeacherDOObj();
     return Titled(tab, "Teacher Timetable: " + ListFormat(teacher) + " on " + DayName() + ": " + DateText(),
                   TBaseName::NameOf(teacher));
   }},
  {DREmergencyTeacherTimetables, L{"ListDREmergencyTeacherTimetables"}, nullptr, nullptr, nullptr, [](bool tab) {
     const TEmergencyTeacherDO* teacher = TheEmergencyTeacherDOObj();
     return Titled(tab, "Emergency Teacher Timetable: " + ListFormat(teacher) + " on " + DayName() + ": " + DateText(),
                   TBaseName::NameOf(teacher));
   }},
  {DRRoomChanges, L{"ListDRRoomChanges"}, nullptr, nullptr, nullptr, [](bool) { return OnDay("Room Changes on "); }},
  {DRUnscheduledRooms, L{"ListDRUnscheduledRooms"}, nullptr, nullptr, nullptr,
   [](bool) { return OnDay("Unscheduled Rooms on "); }},
  {DRRoomTimetables, L{"ListGRRoomTimetablesNoChanges", "ListDRRoomTimetables", "ListTRIndividualRoomTimetables"},
   [] { return TimetableVariant(&TRegD::fDisplayRoomTodaysTimetable, &TRegD::fDisplayRoomTimetableWithoutChanges); },
   nullptr, nullptr, [](bool tab) {
     const QString name = TBaseName::NameOf(TheRoomTDObj());
     return Titled(tab, "Room Timetable: " + name + " on " + DayName() + ": " + DateText(), name);
   }},
  {DRStudentLessonChanges, L{"ListDRStudentLessonChanges"}, nullptr, nullptr, nullptr,
   [](bool) { return OnDay("Student Lesson Changes on "); }},
  {DRStudentCalendarActivityDetails, L{"ListDRStudentTotals"}, nullptr, nullptr,
   "Linked Files to View Students at Activities"},
  {DRStudentTotalsFiles},
  {DRStudentTotalsReports, L{"ListDRStudentTotalsReportRollClassTotals", "ListDRStudentTotalsReportStudentTotals",
                             "ListDRStudentTotalsReportStudentActivityDetails"},
   [] { return Tab(3); }, nullptr, nullptr, [](bool) -> QString {
     // Same order as the three routines above, which are picked by the same tab; a tab without a
     // routine has no title either.
     switch (SecondFormTabIndex()) {
       case 0: return "Student Activity Totals by Roll Class";
       case 1: return "Student Activity Totals by Student";
       case 2: return "Student Activity Details";
       default: return {};
     }
   }},
  {DRTeacherTotalsReports, L{"ListDRTeacherTotalsReport", "ListDREmergencyTeacherTotalsReport",
                             "ListDRTeacherTotalsReportAbsences", "ListDRTeacherTotalsReportAbsencesYD",
                             "ListDRTeacherTotalsReportReplacements", "ListDRTeacherTotalsReportActivities",
                             "ListDRTeacherTotalsReportSummary"},
   TeacherTotalsTab, nullptr, nullptr, TeacherTotalsTitle},
  {DRStudentTimetables, L{"ListDRStudentTimetablesNoChanges", "ListDRStudentTimetables", "ListTRStudentTimetable"},
   [] { return TimetableVariant(&TRegD::fDisplayStudentTodaysTimetable, &TRegD::fDisplayStudentTimetableWithoutChanges); },
   nullptr, nullptr, [](bool tab) {
     // GetFullName is called on the student directly, so a missing student is tested for here,
     // unlike with ListFormat.
     TStudentTD* student = TheStudentTDObj();
     return Titled(tab, "Student Timetable: " + (student ? student->GetFullName() : QString()) + " on " + DayName() +
                            ": " + DateText(), TBaseName::NameOf(student));
   }},
  {DRMasterTimetables, L{"ListTRMasterTimetable"}, nullptr, nullptr, nullptr, [](bool tab) {
     return Titled(tab, OnDay("Master Timetable: "), TBaseName::NameOf(TheDayTDObj()));
   }},
  {DRBulletinPreview, L{"ListDRAbsentTeachers", "ListDREmergencyTeachersAvailable", "ListDRLessonCancellations",
                        "ListDRTeacherActivitiesReport", "ListDRStudentActivitiesReport",
                        "ListDPStudentAttendanceChanges", "ListDRReplacementTeachers", "ListDRRoomChanges"},
   [] { const int section = Cb1Index(); return section >= 0 && section < 8 ? section : -1; }, nullptr, nullptr,
   BulletinPreviewTitle},
  {DRBulletinMessage, L{"ListDRBulletinMessageList"}, nullptr, nullptr, nullptr,
   [](bool) { return "Messages " + DateText(); }},
  {DRFileStatistics, L{"ListFileStatistics"}, nullptr, nullptr, "File Statistics"},
  {DRFileStatisticsView},
  {DRTeacherUnCountedRepsCycle, L{"ListTeacherUnCountedRepsCycle"}},
  {DRPublishedTimetables, L{"ListDRPublishTimetables"}},
};
// clang-format on

constexpr bool TaskListsInOrder() {
  // The comparison finds an entry that is misplaced, doubled or left out in the middle. The final
  // test finds entries missing at the end: without the last one, the count would stop one short of
  // DRPublishedTimetables + 1.
  int task = 0;
  for (const TTaskListDO& entry : kTaskLists)
    if (entry.task != task++) return false;
  return task == DRPublishedTimetables + 1;
}
// Stops the build when a task is added to the enumeration or the table alone in a way that breaks
// the order. Without it, TaskList would quietly return a neighbour's entry.
static_assert(TaskListsInOrder(), "one entry per daily task, in task order");

// A task above the last daily one gets the entry of NilD, which has no routine and no title.
// Callers thus get a usable entry without testing for null.
const TTaskListDO& TaskList(TTaskDO ATask) {
  return ATask <= DRPublishedTimetables ? kTaskLists[ATask] : kTaskLists[NilD];
}

// ---- the supplementary list --------------------------------------------------------------------------

const int kNoStudents = 0, kTeacherTimetable = 1, kRoomTimetable = 2;

TAdvStringGrid* MainGrid() { return GetAsg(); }

// Gives 0 without a grid, a column for which the student lesson changes have neither list nor
// title.
int MainCol() {
  TAdvStringGrid* asg = MainGrid();
  return asg ? asg->Col() : 0;
}

// Empty when no class is current or the class has no name record, so that a title still shows its
// fixed part.
QString ClassName() {
  const TClassTD* cls = TheClassDOObj;
  return cls && cls->GetClassName() ? cls->GetClassName()->NameListFormat() : QString();
}

// The replacements form and its screens, reached through their unit routines.
int ReplacementsTopGridRows() {
  // Gives 0 without a grid. The heading row counts too, so ShowSupplistDO asks for more than 1.
  const TAdvStringGrid* top = ReplacementsTopGrid();
  return top ? top->RowCount() : 0;
}
// Asks a screen's unit for a yes or no through the routine's name; one that is not available
// counts as no. The names must be spelled as InstallDailyLists declares them.
bool UnitFlag(const char* AName) {
  const auto flag = TaskRoutine<bool()>(QString::fromLatin1(AName));
  return flag && flag();
}
// Each of the two replacement screens keeps its own flag. Every task but DPReassignRooms reads the
// allocation screen's flag, so the answer has meaning only while one of these two tasks is
// current.
bool ReplacementsUseEmergency() {
  return UnitFlag(CurrentTask() == DPReassignRooms ? "DPReassignRoomsUnit.UseEmergency"
                                                   : "DPAllocateTeacherReplacementsUnit.UseEmergency");
}
// The emergency teacher's timetable rather than the teacher's for the replacement screens' list: from the
// upper grid, when its teacher column is the current one.
bool ReplacementsSuppEmergency() {
  const TAdvStringGrid* top = ReplacementsTopGrid();
  // The two upper grids have different layouts, so the number of the teacher column depends on the
  // screen.
  const int teacherCol =
      CurrentTask() == DPReassignRooms ? ReassignRoomsTop::Teacher : ReplacementsTop::ReplacementTeacher;
  const bool topOnEmergency = top && top->Col() == teacherCol && ReplacementsUseEmergency();
  // For room reassignment the upper grid alone decides. For allocation it decides only while
  // UseTop holds; otherwise the emergency flag is enough, whatever column is current. With the
  // flag on and another column current in the upper grid, room reassignment therefore gives the
  // teacher's timetable.
  if (CurrentTask() == DPReassignRooms) return topOnEmergency;
  return UnitFlag("DPAllocateTeacherReplacementsUnit.UseTop") ? topOnEmergency : ReplacementsUseEmergency();
}
// Each screen lists the students from its own unit. The call goes by name and signature, and both
// have to agree with the declaration in InstallDailyLists.
void ReplacementsSuppStudents(TAdvStringGrid* asg) {
  CallTaskRoutine<void(TAdvStringGrid*)>(QString::fromLatin1(CurrentTask() == DPReassignRooms
                                                                 ? "DPReassignRoomsUnit.SuppListStudents"
                                                                 : "DPAllocateTeacherReplacementsUnit.SuppListStudents"),
                                         asg);
}

// The conditions common to all tasks: the list is switched on, the file has data, and the main
// grid has a row below its headings. The two replacement screens are excused from the last one
// because their rows stand in their own form's grids, which ShowSupplistDO counts instead.
bool MayShowSupplist() {
  if (!RegCore || !RegCore->fSuppListShow || IfDataAbsentDO()) return false;
  const TTaskDO task = CurrentTask();
  TAdvStringGrid* asg = MainGrid();
  return (asg && asg->RowCount() > 1) || task == DPAllocateTeacherReplacements || task == DPReassignRooms;
}

void WriteStudents(TAdvStringGrid* asg, const QList<TStudentTD*>& AStudents) {
  // A QList of TStudentTD pointers does not convert to a QList of TStudentTT pointers, so the
  // pointers are copied one by one. The students themselves are not copied.
  auto* list = new QList<TStudentTT*>;
  for (TStudentTD* student : AStudents) list->append(student);
  ListStudentList(asg, list, RegD()->fStudentNamesSeparateColumns, true);
}

// The students of the current class at the current period, by the main grid's column.
void StudentLessonChangesStudents(TAdvStringGrid* asg) {
  // The main grid's current column decides which group of the class is listed. TheSuppListTitleDO
  // switches on the same column numbers, so a column moved in the main list has to be moved in
  // both places. Columns outside 3 to 7 write nothing.
  const TClassTD* cls = TheClassDOObj;
  const TPeriodTD* period = ThePeriodTDObj();
  switch (MainCol()) {
    // Normal attendance depends on the class alone; the other columns also need the period.
    case 3: {
      QList<TStudentTD*> students = StudentListInClass(cls);
      WriteStudents(asg, students);
      return;
    }
    case 4: return WriteStudents(asg, StudentListAtActivityFromClass(cls, period));
    case 5: return WriteStudents(asg, StudentListAttendanceChangeFromClassDO(cls, period));
    case 6: return WriteStudents(asg, StudentListAttendanceChangeToClassDO(cls, period));
    case 7: return WriteStudents(asg, StudentListInClassDO(cls, period));
    default: return;
  }
}

}  // namespace

// ---- the interfaces ----------------------------------------------------------------------------------

QStringList TaskListRoutinesDO(TTaskDO ATask) {
  // Collects every routine the task may use, whatever the settings choose now: DRTeacherTimetables
  // gives three names although one call runs one of them. Unused slots are null and are passed
  // over, a repeated name is kept once, and the memo routine comes last.
  const TTaskListDO& entry = TaskList(ATask);
  QStringList names;
  for (const char* name : entry.lists)
    if (name && !names.contains(QLatin1String(name))) names << QString::fromLatin1(name);
  if (entry.memo) names << QString::fromLatin1(entry.memo);
  return names;
}

// True as soon as a routine is named for the task. It does not say that the present settings or
// tab lead to one.
bool TaskHasListDO(TTaskDO ATask) { return !TaskListRoutinesDO(ATask).isEmpty(); }

// Turns the task and its choice into one routine name. For DRStudentTimetables with today's
// timetable on and the without-changes setting off, TimetableVariant gives 1, so the name is
// ListDRStudentTimetables. For a replacement screen it gives the upper grid's routine only.
QString CurrentListRoutineDO() {
  const TTaskListDO& entry = TaskList(CurrentTask());
  const int index = entry.choice ? entry.choice() : 0;
  // The sign is tested before the index is cast to an unsigned type. An unused slot gives the same
  // empty name as a choice of -1.
  if (index < 0 || index >= int(entry.lists.size()) || !entry.lists[size_t(index)]) return {};
  return QString::fromLatin1(entry.lists[size_t(index)]);
}

// Names the table entries that have neither a grid nor a memo routine, sorted by name. The result
// is empty as long as every entry has one of the two.
QStringList PendingDailyLists() {
  QStringList pending;
  for (const TListRoutineDO& routine : kListRoutines)
    if (!routine.Built()) pending << QString::fromLatin1(routine.name);
  pending.sort();
  return pending;
}

// Null can mean an unknown name or a routine that fills a memo, such as ListDRTeacherChanges;
// MemoListRoutineDO tells the two apart.
TGridListRoutineDO GridListRoutineDO(const QString& AName) {
  const TListRoutineDO* routine = ListRoutine(AName);
  return routine ? routine->grid : nullptr;
}

bool MemoListRoutineDO(const QString& AName) {
  const TListRoutineDO* routine = ListRoutine(AName);
  return routine && routine->memo;
}

// Fills the main grid for the current task. Without a calendar the grid stays as it was, whereas
// TheListMemoDO empties its memo before it makes that test.
void TheListAsgDO(TAdvStringGrid* asg) {
  if (!asg || !CalDO) return;
  // Done before any routine runs, so that a footer shown for an earlier list does not stay below
  // this one.
  asg->SetFloatingFooterVisible(false);
  const TTaskListDO& entry = TaskList(CurrentTask());
  if (entry.both) {
    // The replacement screens fill their own form's grids: the upper, then the lower.
    TAdvStringGrid* grids[] = {ReplacementsTopGrid(), ReplacementsBtmGrid()};
    // An entry has eight slots but there are two grids, hence the limit of 2. CallListRoutine
    // skips a grid that is null, so the screen's form need not be there.
    for (size_t k = 0; k < entry.lists.size() && k < 2; ++k)
      if (entry.lists[k]) CallListRoutine(entry.lists[k], grids[k], nullptr);
    return;
  }
  const QString routine = CurrentListRoutineDO();
  // The temporary byte array lasts until the call has returned, so the name pointer stays valid
  // throughout.
  if (!routine.isEmpty()) CallListRoutine(routine.toLatin1().constData(), asg, nullptr);
}

void TheListMemoDO(QPlainTextEdit* memo) {
  if (!memo) return;
  // Stands before the calendar test and the lookup, so that no earlier text remains when there is
  // no calendar or the task has no memo routine.
  memo->clear();
  if (!CalDO) return;
  if (const char* name = TaskList(CurrentTask()).memo) CallListRoutine(name, nullptr, memo);
}

QString TheListTitleDO(bool AExcelTab) {
  if (!CalDO || !Project) return {};
  const TTaskListDO& entry = TaskList(CurrentTask());
  // The result is final even when it is empty, as it is for a second form tab without a title; the
  // fixed title is not tried after it.
  if (entry.titleOf) return entry.titleOf(AExcelTab);
  return entry.title ? QString::fromUtf8(entry.title) : QString();
}

// With TaskCheck true only the task's own condition counts, and the setting, the data and the
// grid's rows are not looked at. TheSuppListDO passes false, so a list is filled only when both
// kinds of condition hold.
bool ShowSupplistDO(bool TaskCheck) {
  if (!TaskCheck && !MayShowSupplist()) return false;
  switch (CurrentTask()) {
    case DPTeachersAbsent:
    case DPAdjustTeacherLoads:
    case DPRoomAvailability:
    case DRStudentActivitiesReport:
    case DRTeacherSummary: return true;
    case DPGaugeTeacherRequirements: {
      TAdvStringGrid* asg = MainGrid();
      // The list belongs to the last column, on a row below the headings; that row's first cell
      // also goes into the title.
      return asg && asg->Row() > 0 && asg->Col() == asg->ColCount() - 1;
    }
    case DPAllocateTeacherReplacements:
    // Settings below 3 pick one of the lists; 3 and above turn it off for these two screens. The
    // upper grid must also have a row below its headings.
    case DPReassignRooms: return RegD()->fDPReplacementsSuppList < 3 && ReplacementsTopGridRows() > 1;
    // The groups of students are all taken from the current class, so without one there is nothing
    // to list.
    case DRStudentLessonChanges: return TheClassDOObj != nullptr;
    default: return false;
  }
}

// Chooses by the same task, setting and column as TheSuppListDO but in a switch of its own, so a
// task added to one needs a case in the other. The unnamed argument has no effect: an Excel tab
// gets the same text.
QString TheSuppListTitleDO(bool) {
  const int supp = RegD()->fDPReplacementsSuppList;
  const bool emergencyType = RegD()->fDRShowTeacherTypeIndex != 0;
  switch (CurrentTask()) {
    case DINotesForm: return "Important Information";
    case DPTeachersAbsent: return "Teacher Timetable: " + ListFormat(TheTeacherDOObj());
    case DPAdjustTeacherLoads: return "Adjustment History: " + ListFormat(TheTeacherDOObj());
    case DPRoomAvailability: return "Room Timetable: " + ListFormat(TheRoomTDObj());
    case DPAllocateTeacherReplacements:
    case DPReassignRooms:
      // In spite of its name, kNoStudents is the setting under which the students of the class are
      // listed.
      if (supp == kNoStudents) return "Students: " + ClassName();
      if (supp == kRoomTimetable) return "Room Timetable: " + ListFormat(TheRoomTDObj());
      if (supp == kTeacherTimetable) {
        if (CurrentTask() == DPAllocateTeacherReplacements ? ReplacementsUseEmergency() : ReplacementsSuppEmergency())
          return "Emergency Teacher Timetable: " + ListFormat(TheEmergencyTeacherDOObj());
        return "Teacher Timetable: " + ListFormat(TheTeacherDOObj());
      }
      // Reached with the settings of 3 and above, for which ShowSupplistDO shows no list.
      return {};
    case DPGaugeTeacherRequirements: {
      TAdvStringGrid* asg = MainGrid();
      return "Available Teachers: " + (asg ? asg->Cells(0, asg->Row()) : QString());
    }
    case DRStudentActivitiesReport: return "Students at Activity: " + ListFormat(TheStudentActivityDOObj());
    case DRTeacherSummary:
      // TheSuppListDO picks its routine by the same setting, so title and timetable concern the
      // same kind of teacher.
      return emergencyType ? "Emergency Teacher Timetable: " + ListFormat(TheEmergencyTeacherDOObj())
                           : "Teacher Timetable: " + ListFormat(TheTeacherDOObj());
    case DRStudentLessonChanges:
      switch (MainCol()) {
        case 3: return "Students: " + ClassName() + " (Normal attendance)";
        case 5: return "Students: " + ClassName() + " (Attendance change out)";
        case 6: return "Students: " + ClassName() + " (Attendance change in)";
        case 7: return "Students: " + ClassName() + " (Included attendance changes and activities)";
        default: return {};
      }
    default: return {};
  }
}

// Fills whatever grid is passed, but shows, hides and titles the supplementary pane only when that
// grid is the pane's own. Another caller can thus have the same list in a grid of its own without
// disturbing the pane.
void TheSuppListDO(TAdvStringGrid* asg) {
  if (!asg) return;
  if (!ShowSupplistDO(false)) {
    // When there is nothing to list the pane is hidden, so it does not keep showing rows of an
    // earlier task or selection. A grid that is not the pane's is left untouched.
    if (asg == GetSuppListAsg()) SupplistVisibleFalse();
    return;
  }
  const int supp = RegD()->fDPReplacementsSuppList;
  const bool emergencyType = RegD()->fDRShowTeacherTypeIndex != 0;
  switch (CurrentTask()) {
    // The name is fixed, so TimetableVariant has no say here. The same routine also serves the
    // DRTeacherTimetables report, and a change to it shows in both places.
    case DPTeachersAbsent: CallListRoutine("ListDRTeacherTimetables", asg, nullptr); break;
    case DPAdjustTeacherLoads: CallListRoutine("ListDRAjustmentHistory", asg, nullptr); break;
    case DPRoomAvailability: CallListRoutine("ListDRRoomTimetables", asg, nullptr); break;
    case DPAllocateTeacherReplacements:
    case DPReassignRooms:
      // ShowSupplistDO has already turned away settings of 3 and above, which leaves the students
      // for the last branch.
      if (supp == kTeacherTimetable)
        CallListRoutine(ReplacementsSuppEmergency() ? "ListDREmergencyTeacherTimetables" : "ListDRTeacherTimetables",
                        asg, nullptr);
      else if (supp == kRoomTimetable)
        CallListRoutine("ListDRRoomTimetables", asg, nullptr);
      else
        ReplacementsSuppStudents(asg);
      break;
    case DPGaugeTeacherRequirements: CallListRoutine("CreateListRUnscheduledTeachersForPeriod", asg, nullptr); break;
    // The activity already supplies its students, so they are written directly and no routine is
    // looked up by name.
    case DRStudentActivitiesReport: WriteStudents(asg, ListStudentsAtActivity(TheStudentActivityDOObj())); break;
    case DRTeacherSummary:
      CallListRoutine(emergencyType ? "ListDREmergencyTeacherTimetables" : "ListDRTeacherTimetables", asg, nullptr);
      break;
    case DRStudentLessonChanges: StudentLessonChangesStudents(asg); break;
    default: break;
  }
  // The pane is shown and titled after the grid has been filled.
  if (asg == GetSuppListAsg()) {
    SuppListShowGrid();
    SuppListTitle(TheSuppListTitleDO(false));
  }
}

// Connects the daily module to the shell. The list and title functions are reached through slots,
// and the replacement screens through names declared here, so this has to run before the shell
// asks for a daily list.
void InstallDailyLists() {
  // Dereferenced without a test: the DOM module's record of lists must exist by now.
  TModuleLists& lists = *ModuleLists(DOM);
  lists.TheListAsg = TheListAsgDO;
  lists.TheListMemo = TheListMemoDO;
  lists.TheSuppList = TheSuppListDO;
  // The lambda passes the name on and returns the pointer as the slot's own type. Memo routines
  // come back as null, so they cannot be picked for sorting a grid.
  lists.SortGridRoutine = [](const QString& AName) -> TGridListRoutine { return GridListRoutineDO(AName); };
  // Declares each name together with its signature. A later lookup has to use the same pair: a
  // routine without arguments that returns a grid here, a yes or no for the flags, and one that
  // takes the grid to fill for the students.
  for (const char* grid : {"TDPReplacementsF.asgTop", "TDPReplacementsF.asgBtm"})
    DeclareTaskRoutine<TAdvStringGrid*()>(QString::fromLatin1(grid));
  for (const char* flag : {"DPAllocateTeacherReplacementsUnit.UseEmergency", "DPAllocateTeacherReplacementsUnit.UseTop",
                           "DPReassignRoomsUnit.UseEmergency"})
    DeclareTaskRoutine<bool()>(QString::fromLatin1(flag));
  for (const char* students : {"DPAllocateTeacherReplacementsUnit.SuppListStudents", "DPReassignRoomsUnit.SuppListStudents"})
    DeclareTaskRoutine<void(TAdvStringGrid*)>(QString::fromLatin1(students));
  // The supplementary list's title has a slot apart from the module's lists, so it is set
  // separately.
  SuppListSlots().TheSuppListTitleDO = [](bool AExcelTab) { return TheSuppListTitleDO(AExcelTab); };
}
