/*
 * Ties daily tasks to the buttons they offer and to the routine behind each button. The row arrays
 * hold texts, among them the caption, the hint and, last, the routine; kSetsDO pairs tasks with
 * these arrays, and ButtonTableDO hands the whole table out. ButtonDetailsDO makes the buttons of
 * the current task, and sbButtonClickDO passes a click on with the same table and a fresh reading
 * of the task. The buttons on show and the set used for a click therefore agree only while the
 * task stays the same between the two calls. Nothing here changes at run time: the tables are
 * constant and the current task is held by Project.
 */
#include "daily/lists/button_sets_do.h"

#include <iterator>

#include "ui/frame/button_sets.h"
#include "core/project.h"
#include "core/task_names.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"
#include "ui/dialogs/data_absent.h"
#include "ui/grid/a_string_grid_form.h"

namespace {

// Both buttons name the same routine, and only the argument written inside the text, true or
// false, tells accepting from ignoring. The unit prefix keeps this OkDates apart from the one in
// DPCalendarActivitiesUnit, which the activity dates use.
const TButtonRow BtnOKCancel_DISelectDate[] = {
    {"&OK", "OK", "", "Accept changes and close form", "DISelectDateUnit.OkDates(true)"},
    {"&Cancel", "Cancel", "", "Ignore changes and close form", "DISelectDateUnit.OkDates(false)"},
};

// Same captions and hints as the other OK and Cancel rows, but a separate array, because the
// routine text is part of the row and differs here.
const TButtonRow BtnOKCancel_DINewParameters[] = {
    {"&OK", "OK", "", "Accept changes and close form", "OkClick(true)"},
    {"&Cancel", "Cancel", "", "Ignore changes and close form", "OkClick(false)"},
};

// DeleteDayEdit and DeleteDayEdits differ by one letter, and the first drops a single day edit
// while the second drops them all. The compiler sees only strings, so a slip between the two would
// build without complaint.
const TButtonRow BtnDITimetableDays[] = {
    {"&Closure Day", "ClosureDay", "Refresh", "Change closure day status for day", "ClosureDay"},
    {"Closure &Week", "ClosureWeek", "Refresh", "Change closure day status for week", "ClosureWeek"},
    {"&Set Timetable Days", "SetDays", "Edit",
     "Set timetable days from a specified date (continuous timetables)", "SetTimetableDays"},
    {"&Delete Day Edit", "DeleteDayEdit", "Delete",
     "Delete day edit (available if timetable days displayed)", "DeleteDayEdit"},
    {"Delete A&ll Day Edits", "DeleteAllDayEdits", "Delete",
     "Delete all timetable day edits (available if timetable days displayed)", "DeleteDayEdits"},
};

const TButtonRow BtnDICycleStartDates[] = {
    {"&Set Cycle Dates", "CycleDates", "Edit", "Set cycle start dates automatically", "SetCycleDates"},
};

// A routine text has to match the name its routine is bound under, prefix included: two of these
// carry DIUnsupervisedClassesUnit and DeleteAllClasses carries none.
const TButtonRow BtnDIUnsupervisedClasses[] = {
    {"&Add Class", "Insert", "Plus", "Add or edit classes from roll class", "DIUnsupervisedClassesUnit.AddClass"},
    {"Delete A&ll Classes", "DeleteAll", "Delete", "Delete all classes from all roll class", "DeleteAllClasses"},
    {"&Delete Class", "Delete", "Delete", "Delete class", "DIUnsupervisedClassesUnit.DeleteClass"},
};

// The three reason lists look alike to the user, yet each needs its own array because add, delete
// and sort all name a different routine or argument. The Add text is looked up whole, argument
// included: it is bound once InstallAddItemRulesDO has run, and the daily add-item test checks for
// exactly this string.
const TButtonRow BtnDIReasons_DITeacherAbsenceReasons[] = {
    {"&Add Reasons", "Add", "Plus", "Add reasons", "AddItemShow(atTeacherAbsencesReason)"},
    {"&Delete Reason", "Delete", "Delete", "Delete reason", "DeleteAbsenceReason"},
    {"&Sort Reasons", "Sort", "SortASC", "Sort reasons", "Sort(srAbsenceReasonDO)"},
};

const TButtonRow BtnDIReasons_DILessonCancellationReasons[] = {
    {"&Add Reasons", "Add", "Plus", "Add reasons", "AddItemShow(atLessonCancellationReason)"},
    {"&Delete Reason", "Delete", "Delete", "Delete reason", "DeleteCancelReason"},
    {"&Sort Reasons", "Sort", "SortASC", "Sort reasons", "Sort(srCancelReasonDO)"},
};

// The spelling atRoomAvalablity belongs to the name the routine is bound under, so it cannot be
// changed in this string alone.
const TButtonRow BtnDIReasons_DIRoomAvailabilityReasons[] = {
    {"&Add Reasons", "Add", "Plus", "Add reasons", "AddItemShow(atRoomAvalablity)"},
    {"&Delete Reason", "Delete", "Delete", "Delete reason", "DeleteAvailabilityReason"},
    {"&Sort Reasons", "Sort", "SortASC", "Sort reasons", "Sort(srRoomAvailablityReasonDO)"},
};

// SetQuickEditCol(true) is the same text in four sets: here, emergency teachers, teacher loads and
// students at an activity. It says nothing about which list is meant, so whatever is bound to it
// has to serve all four tasks.
const TButtonRow BtnDITeacherDetails[] = {
    {"&Quick Edit", "QuickEdit", "Edit",
     "Assign value at cursor by clicking on selected cells in the highlighted column or clicking in the "
     "highlighted column then using the up/down arrow keys (press ESC to end)", "SetQuickEditCol(true)"},
    {"Calculate &Uncounted", "Copy", "Copy",
     "The Uncounted value is equal to the number of period underload (negative number) in the Difference column",
     "CopyUnderloadToUncounted"},
    {"&Sort Teachers", "Sort", "SortASC", "Sort teachers", "Sort(srTeachersDO)"},
    {"&Email Teachers", "Email", "Email", "Email individual teachers", "OpenEmailForm"},
};

// The sort text is repeated in the emergency teacher availability set, so both tasks reach the
// same routine with the same argument.
const TButtonRow BtnDIEmergencyTeacherDetails[] = {
    {"&Add Emergency Teacher", "Add", "Plus",
     "Add an emegency teacher", "AddItemShow(atEmergencyTeacherDetails)"},
    {"&Delete Emergency Teacher", "Delete", "Delete", "Delete emergency teacher", "RemoveEmergencyTeacher"},
    {"&Quick Edit", "QuickEdit", "Edit",
     "Assign value at cursor by clicking on selected cells in the highlighted column or clicking in the "
     "highlighted column then using the up/down arrow keys (press ESC to end)", "SetQuickEditCol(true)"},
    {"&Sort Emergency Teachers", "Sort", "SortASC", "Sort emergency teachers", "Sort(srEmergencyTeachersDO)"},
    {"&Email Teachers", "Email", "Email", "Email individual emergency teachers", "OpenEmailForm"},
};

const TButtonRow BtnDIPreviousTeacherDetails[] = {
    {"&Delete Teacher", "Delete", "Delete", "Delete teacher", "DeleteRecord(true)"},
    {"&Edit Teacher Classification", "Edit", "Edit",
     "Change classification of teacher to emergency teacher", "CreateEmergencyTeacher"},
};

// Only the student list uses these rows, though the name does not say so; the captions and the
// sort argument are specific to students.
const TButtonRow BtnDISort[] = {
    {"&Sort Students", "Sort", "SortASC", "Sort students", "Sort(srStudentsDO)"},
    {"&Email Students", "Email", "Email", "Email individual students", "OpenEmailForm"},
};

const TButtonRow BtnDIReminderNotes[] = {
    {"&Add Reminders", "Add", "Plus", "Add reminder", "AddItemShow(atReminderNotes)"},
    {"&Delete Reminder", "Delete", "Delete", "Delete reminder", "DeleteReminder"},
    {"&Copy Reminder", "Copy", "Copy", "Copy reminder", "CopyReminderNote"},
};

const TButtonRow BtnDPTeachersAbsent[] = {
    {"Absent for &Period On/Off", "SelectPeriod", "Select",
     "Change absence status for period/yard duty (double click cell)", "AbsentForPeriod(true)"},
    {"Absent for &Day On/Off", "SelectDay", "Select", "Change absence status for day", "AbsentForDay"},
    {"Edit &Reason", "EditReason", "Edit", "Edit absence reason", "DPTeachersAbsentUnit.EditReason"},
    {"Edit &Count Value", "EditCount", "Edit",
     "Edit count value (if absence reason is counted as an allotment)", "EditCount"},
};

// One array serves four tasks: teacher, emergency teacher, student and room activities. A row
// added or changed here changes all four, and since the routine texts do not name the kind of
// activity, they cannot tell the routines which of the four is open.
const TButtonRow BtnDPCalendarActivities[] = {
    {"&Add Activity", "Add", "Plus", "Add a new activity", "AddActivity"},
    {"&Delete Activity", "Delete", "Delete", "Delete activity", "DeleteActivity"},
    {"&Edit Activity", "Edit", "Edit", "Edit activity", "EditActivity"},
    {"&Copy Activity", "Copy", "Copy", "Copy activity", "CopyActivity"},
    {"&Sort Activities", "Sort", "SortAsc", "Sort activities (by date or name)", "SortActivities"},
};

const TButtonRow BtnDPAdjustTeacherLoads[] = {
    {"&Delete Adjustments", "Delete", "Delete",
     "Delete Counted and Notes records for teacher", "DeleteAdjustment"},
    {"&Quick Edit", "QuickEdit", "Edit",
     "Assign value at cursor by clicking on selected cells in the highlighted column or clicking in the "
     "highlighted column then using the up/down arrow keys (press ESC to end)", "SetQuickEditCol(true)"},
};

const TButtonRow BtnDPStudentActivityOrganise[] = {
    {"&Link Teachers and Rooms", "Link", "Edit",
     "Allocate teachers to rooms or rooms to teachers for the activity", "LinkTeachersRooms"},
    {"&Add Students", "Add", "Plus", "Add students to the activity", "DPStudentActivityOrganiseUnit.AddStudents"},
    {"Assign &Students", "Assign", "Edit",
     "Assign students to teachers or rooms for the activity", "AssignStudents"},
};

// The keys in the hints are only words for the user; a row has no entry that sets a shortcut. Cut
// and Paste use the same routine texts as the rows for linking teachers and rooms.
const TButtonRow BtnDPStudentsAtActivity[] = {
    {"&Cut", "Cut", "Cut", "Cut blocked cells to clipboard (Ctrl+X)", "ClipBoardCut(true)"},
    {"&Paste", "Paste", "Paste", "Paste names from clipboard to cursor column (Ctrl+V)", "ClipBoardPaste"},
    {"&Quick Edit", "QuickEdit", "Edit",
     "Assign selected students to the highlighted column by clicking on names/codes or using the arrow keys "
     "(press Esc to end)", "SetQuickEditCol(true)"},
};

// The nil in two of these texts is part of the string that names the routine, not a C++ value, so
// it must stay exactly as written where the routine is bound.
const TButtonRow BtnDPChangeRoomAvailabilty[] = {
    {"Remove Class from &Room On/Off", "RemovePeriod", "Select",
     "Remove class from room for period and make room available", "AvailablePeriod(nil)"},
    {"Remove Class from Room for &Day On/Off ", "RemoveDay", "Select",
     "Remove classes from room for day and make room available", "AvailableDay"},
    {"Room &Unavailable On/Off", "UnavailablePeriod", "Cross",
     "Make room unavailable for period/yard duty", "UnavailablePeriod(nil)"},
    {"Room U&navailable for Day On/Off", "UnavailableDay", "Cross",
     "Make room unavailable for day", "UnavailableDay"},
    {"&Edit Reason", "EditReason", "Edit",
     "Edit room availability reason for period/yard duty", "DPRoomAvailabilityUnit.EditReason"},
};

// The number in CancelRollClassOrPeriod picks the reach: 0 is one roll class for the period, 1 is
// that roll class for the whole day, and 2 is every class in the school for the period. Swapping
// two digits would leave the captions right and cancel the wrong lessons.
const TButtonRow BtnDPCancelLessons[] = {
    {"Cancel &Class On/Off", "Lesson", "Cancel", "Change cancel status for period for the class", "CancelClass"},
    {"Cancel &Roll Class On/Off", "RollClassPeriod", "Cancel",
     "Change cancel status for period for all classes in the roll class.", "CancelRollClassOrPeriod(0)"},
    {"Cancel Roll Class for &Day On/Off", "RollClass", "Cancel",
     "Change cancel status for day for all class in the roll class", "CancelRollClassOrPeriod(1)"},
    {"Cancel &All Classes for Period On/Off", "Period", "Cancel",
     "Change cancel status for the period for all classes in the school", "CancelRollClassOrPeriod(2)"},
    {"Cancel &MRCG On/Off", "MRCG", "Cancel",
     "Change cancel status for the period for all classes in the the MRCG", "CancelMRCG"},
};

const TButtonRow BtnDPCancelYardDuties[] = {
    {"Cancel &Yard Duty On/Off", "EditYardDuty", "Cancel",
     "Change cancel status for yard duty for the session", "CancelYardDuty"},
};

// Deleting has no routine of its own: it goes through sgDbClickTop with true. The prefix matters
// because the room reassignment rows name SelectReplacement and sgDbClickTop as well, under their
// own unit.
const TButtonRow BtnDPAllocateTeacherReplacements[] = {
    {"&Select Replacement", "Select", "Select",
     "Select replacement teacher from full list of teachers",
     "DPAllocateTeacherReplacementsUnit.SelectReplacement"},
    {"&Delete Replacement", "Delete", "Delete",
     "Delete replacement teacher", "DPAllocateTeacherReplacementsUnit.sgDbClickTop(true)"},
    {"&Replacement Not Required", "NotRequired", "Select", "No replacement teacher required", "SetNotRequired"},
};

const TButtonRow BtnDPEmergencyTeacherAvailability[] = {
    {"&Teacher Available On/Off", "AvailPeriod", "Edit", "Change availability for period", "CancelForPeriod"},
    {"Teacher Available for &Day On/Off", "AvailDay", "Edit", "Change availability for day", "CancelForDay"},
    {"&Not to be Used On/Off", "UnavailPeriod", "Edit",
     "Change not to be used status for period", "NoUseForPeriod"},
    {"Not to be used for Day &On/Off", "UnavailDay", "Edit",
     "Change not to be used status for day", "NoUseForDay"},
    {"&Sort Emergency Teachers", "Sort", "SortASC", "Sort emergency teachers", "Sort(srEmergencyTeachersDO)"},
};

const TButtonRow BtnDPReassignRooms[] = {
    {"&Select Room to Assign", "Select", "Select",
     "Select room from full list of rooms", "DPReassignRoomsUnit.SelectReplacement"},
    {"&Delete Assigned Room", "Delete", "Delete", "Delete room", "DPReassignRoomsUnit.sgDbClickTop(true)"},
};

// Edit and undo share EditRoom, where false edits the room and true undoes the edit for the
// period. Undoing the whole day is a separate routine.
const TButtonRow BtnDPEditRooms[] = {
    {"&Edit Room", "EditRoom", "Edit", "Edit room for period", "DPEditRoomsUnit.EditRoom(false)"},
    {"&Undo Edit", "UndoEdit", "Redo", "Undo room edit  for period", "DPEditRoomsUnit.EditRoom(true)"},
    {"Undo All Ed&its", "UndoAllEdits", "Redo",
     "Undo all room edits for this day", "DPEditRoomsUnit.UndoAllEdits"},
};

const TButtonRow BtnDPLinkTeachersRooms[] = {
    {"&Cut", "Cut", "Cut", "Cut blocked cells to clipboard (Ctrl+X)", "ClipBoardCut(true)"},
    {"&Paste", "Paste", "Paste", "Paste names from clipboard to cursor column (Ctrl+V)", "ClipBoardPaste"},
};

const TButtonRow BtnOKCancel_DPActivityDates[] = {
    {"&OK", "OK", "", "Accept changes and close form", "DPCalendarActivitiesUnit.OkDates(true)"},
    {"&Cancel", "Cancel", "", "Ignore changes and close form", "DPCalendarActivitiesUnit.OkDates(false)"},
};

const TButtonRow BtnDPStudentAttendanceChanges[] = {
    {"&Add Attendance Changes", "Add", "Plus", "Add attendance changes", "AddChanges"},
    {"&Delete Student", "Delete", "Delete",
     "Delete all attendance changes for student", "DPStudentAttendanceChangesUnit.DeleteStudent"},
    {"Delete A&ll Students", "DeleteAll", "Delete",
     "Delete all attendance changes for this day", "DeleteAllStudents"},
    {"&Edit New Roll Class and New Class", "Edit", "Edit",
     "Edit new roll class and class for student", "EditChanges"},
};

const TButtonRow BtnDRTeacherChanges[] = {
    {"&Email Teachers", "Email", "Email", "Email changes to individual teachers", "OpenEmailForm"},
};

// The teacher and student versions have equal captions and hints; only the unit prefix in the
// routine text decides whose files are linked, removed, edited or reported on. A change to the
// wording belongs in both arrays.
const TButtonRow BtnDRTotalsFiles_DRTeacherTotalsFiles[] = {
    {"&Link Dazer Ovurududo File", "Link", "Plus",
     "Link Dazer Ovurududo files to consider in reports", "DRTeacherTotalsUnit.LinkFile"},
    {"&Remove Link", "Remove", "Delete", "Remove file link", "DRTeacherTotalsUnit.RemoveFile"},
    {"&Edit File", "Edit", "Edit", "Edit file", "DRTeacherTotalsUnit.EditFile"},
    {"&View Reports", "Reports", "Show", "View reports based on linked files", "DRTeacherTotalsUnit.ViewReports"},
};

const TButtonRow BtnDRTotalsFiles_DRStudentCalendarActivityDetails[] = {
    {"&Link Dazer Ovurududo File", "Link", "Plus",
     "Link Dazer Ovurududo files to consider in reports", "DRStudentTotalsUnit.LinkFile"},
    {"&Remove Link", "Remove", "Delete", "Remove file link", "DRStudentTotalsUnit.RemoveFile"},
    {"&Edit File", "Edit", "Edit", "Edit file", "DRStudentTotalsUnit.EditFile"},
    {"&View Reports", "Reports", "Show", "View reports based on linked files", "DRStudentTotalsUnit.ViewReports"},
};

// Offered with a tab mask in kSetsDO, unlike the other rows here.
const TButtonRow BtnEmailFullReport[] = {
    {"&Email Full Report", "Email", "Email", "Email full report to teachers", "OpenEmailForm"},
};

const TButtonRow BtnDRBulletinPreview[] = {
    {"&Preview Bulletin", "Preview", "Print", "Preview Bulletin and create Word document", "PreviewBulletin"},
    {"&Email Bulletin", "Email", "Email", "Email Bulletin to teachers", "OpenEmailForm"},
};

const TButtonRow BtnDRBulletinMessage[] = {
    {"&Add Message", "Add", "Plus", "Add message", "AddItemShow(atBulletinMessage)"},
    {"&Delete Message", "Delete", "Delete", "Delete message", "DeleteMessage"},
    {"&Copy Message", "Copy", "Copy", "Copy message", "CopyMessage"},
};

// Each task appears once, so a task leads to one set. The quoted set name is not unique:
// BtnOKCancel stands for three different row arrays, BtnDIReasons for three and BtnDRTotalsFiles
// for two, so the rows must be found by task and not by that name. The teacher totals reports
// alone pass a further argument, which joins the bits for tabs 3 and 5. To give a new task
// buttons, write its rows above and add its line here.
const TTaskButtons kSetsDO[] = {
    Set(DISelectDate, "BtnOKCancel", BtnOKCancel_DISelectDate),
    Set(DINewParameters, "BtnOKCancel", BtnOKCancel_DINewParameters),
    Set(DITimetableDays, "BtnDITimetableDays", BtnDITimetableDays),
    Set(DICycleStartDates, "BtnDICycleStartDates", BtnDICycleStartDates),
    Set(DIUnsupervisedClasses, "BtnDIUnsupervisedClasses", BtnDIUnsupervisedClasses),
    Set(DITeacherAbsenceReasons, "BtnDIReasons", BtnDIReasons_DITeacherAbsenceReasons),
    Set(DILessonCancellationReasons, "BtnDIReasons", BtnDIReasons_DILessonCancellationReasons),
    Set(DIRoomAvailabilityReasons, "BtnDIReasons", BtnDIReasons_DIRoomAvailabilityReasons),
    Set(DITeacherDetails, "BtnDITeacherDetails", BtnDITeacherDetails),
    Set(DIEmergencyTeacherDetails, "BtnDIEmergencyTeacherDetails", BtnDIEmergencyTeacherDetails),
    Set(DIPreviousTeacherDetails, "BtnDIPreviousTeacherDetails", BtnDIPreviousTeacherDetails),
    Set(DIStudentList, "BtnDISort", BtnDISort),
    Set(DIReminderNotes, "BtnDIReminderNotes", BtnDIReminderNotes),
    Set(DPTeachersAbsent, "BtnDPTeachersAbsent", BtnDPTeachersAbsent),
    Set(DPTeacherActivities, "BtnDPCalendarActivities", BtnDPCalendarActivities),
    Set(DPEmergencyTeacherActivities, "BtnDPCalendarActivities", BtnDPCalendarActivities),
    Set(DPStudentActivities, "BtnDPCalendarActivities", BtnDPCalendarActivities),
    Set(DPRoomActivities, "BtnDPCalendarActivities", BtnDPCalendarActivities),
    Set(DPAdjustTeacherLoads, "BtnDPAdjustTeacherLoads", BtnDPAdjustTeacherLoads),
    Set(DPStudentActivityOrganise, "BtnDPStudentActivityOrganise", BtnDPStudentActivityOrganise),
    Set(DPStudentsAtActivity, "BtnDPStudentsAtActivity", BtnDPStudentsAtActivity),
    Set(DPRoomAvailability, "BtnDPChangeRoomAvailabilty", BtnDPChangeRoomAvailabilty),
    Set(DPCancelLessons, "BtnDPCancelLessons", BtnDPCancelLessons),
    Set(DPCancelYardDuties, "BtnDPCancelYardDuties", BtnDPCancelYardDuties),
    Set(DPAllocateTeacherReplacements, "BtnDPAllocateTeacherReplacements", BtnDPAllocateTeacherReplacements),
    Set(DPEmergencyTeacherAvailability, "BtnDPEmergencyTeacherAvailability", BtnDPEmergencyTeacherAvailability),
    Set(DPReassignRooms, "BtnDPReassignRooms", BtnDPReassignRooms),
    Set(DPEditRooms, "BtnDPEditRooms", BtnDPEditRooms),
    Set(DPLinkTeacherRooms, "BtnDPLinkTeachersRooms", BtnDPLinkTeachersRooms),
    Set(DPActivityDates, "BtnOKCancel", BtnOKCancel_DPActivityDates),
    Set(DPStudentAttendanceChanges, "BtnDPStudentAttendanceChanges", BtnDPStudentAttendanceChanges),
    Set(DRTeacherChanges, "BtnDRTeacherChanges", BtnDRTeacherChanges),
    Set(DRTeacherTotalsFiles, "BtnDRTotalsFiles", BtnDRTotalsFiles_DRTeacherTotalsFiles),
    Set(DRStudentCalendarActivityDetails, "BtnDRTotalsFiles", BtnDRTotalsFiles_DRStudentCalendarActivityDetails),
    Set(DRTeacherTotalsReports, "BtnEmailFullReport", BtnEmailFullReport, TabBit(3) | TabBit(5)),
    Set(DRBulletinPreview, "BtnDRBulletinPreview", BtnDRBulletinPreview),
    Set(DRBulletinMessage, "BtnDRBulletinMessage", BtnDRBulletinMessage),
    // The calendar export sets of the timetables are empty.
    EmptySet(DRTeacherTimetables, "BtniCalExport"),
    EmptySet(DRStudentTimetables, "BtniCalExport"),
};

// Without an open project there is no current task, and NilD stands in for it, so callers need no
// null check of their own. No entry of kSetsDO is listed under NilD.
int TaskDO() { return Project ? Project->GetTaskDO() : NilD; }

}  // namespace

// Making and clicking buttons both go through this one table, which keeps the two in step.
const TButtonTable& ButtonTableDO() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The count is taken from the array itself and follows any line added to kSetsDO.
  static const TButtonTable table{kSetsDO, int(std::size(kSetsDO))};
  return table;
}

// The data check comes first and ends the matter: if it reports data absent, MakeTaskButtons is
// not called and the result is false. Otherwise the result is whatever MakeTaskButtons returns for
// the current task.
bool ButtonDetailsDO() { return !IfDataAbsentDO() && MakeTaskButtons(ButtonTableDO(), TaskDO()); }

// Each pointer is tested before it is used, so a click still goes through when the supplementary
// grid or its view does not exist.
void sbButtonClickDO(int ATag) {
  // An edit open in the supplementary grid keeps the focus there.
  if (asgF2 && asgF2->asg && asgF2->asg->IsEditing() && asgF2->View()) asgF2->View()->setFocus();
  // Runs whether or not the focus was moved, and after that step, so the routine starts with the
  // focus already back in the grid being edited. ATag is paired with the task current at this
  // moment, not with the one the buttons were made for.
  ClickTaskButton(ButtonTableDO(), TaskDO(), ATag);
}
