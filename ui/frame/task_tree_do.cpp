/*
 * Answers questions about the daily module's tasks: stage, label, branch index, names, and the
 * task behind a name. The rows of its tree are wrapped once in a shared TTaskBranchList, to which
 * the look-ups pass their question. Those about the current task read it from the global Project
 * and ask for NilD when there is no project. The current task's name takes two steps: the tree is
 * asked first, and an empty answer is filled from texts kept for tasks that have no branch.
 */
#include "ui/frame/task_tree_do.h"

#include "core/model_facts.h"
#include "core/project.h"
#include "core/task_branches.h"

// Gates only TaskDOFromBranchName; the other look-ups here answer from the table whether or not it
// is set. While it is false, no name selects a task, however well it matches.
bool TaskTreeDOBuilt = false;

namespace {

// A row gives stage, task, short name, full name and child number. The order carries meaning:
// after row 0, the home page, a row with child number 0 is a heading, and the rows numbered from 1
// below it are its children. Stages must not decrease down the table, and a heading with children
// repeats the task of its first child: "Teachers" and "Teachers Absent" both hold
// DPTeachersAbsent. A heading put in between shifts the number in the labels of the headings and
// children after it.
const TTreeBranch kBranches[] = {
    {0, DIDailyOrganiserModule, "Dazer Ovurududo Module", "Dazer Ovurududo Module", 0},
    {1, DICalendarParameters, "Parameters and Calendar", "Parameters and Calendar", 0},
    {1, DICalendarParameters, "Parameters", "Enter Parameters", 1},
    {1, DITimetableDays, "Timetable Days", "Enter Closure Days and Timetable Days", 2},
    {1, DITimetableDaysSummary, "Timetable Days Summary", "View Timetable Days Summary", 3},
    {1, DICycleStartDates, "Cycle Start Dates", "Enter Cycle Start Dates", 4},
    {1, DIUnsupervisedClasses, "Unsupervised Classes",
     "Enter Unsupervised Classes (No replacement teacher required)", 0},
    {1, DITeacherAbsenceReasons, "Teacher Absence Reasons", "Enter Reasons for Teacher Absences", 0},
    {1, DILessonCancellationReasons, "Lesson Cancellation Reasons", "Enter Reasons for Lesson Cancellations", 0},
    {1, DIRoomAvailabilityReasons, "Room Availability Reasons", "Enter Reasons for Room Availability", 0},
    {1, DITeacherDetails, "Teachers and Students", "Enter Teacher and Emergency Teachers Details", 0},
    {1, DITeacherDetails, "Teacher Details", "Enter Teacher Details", 1},
    {1, DIEmergencyTeacherDetails, "Emergency Teacher Details", "Enter Emergency Teacher Details", 2},
    {1, DIPreviousTeacherDetails, "Other Teacher Details",
     "View Other Teachers (Teachers in previously linked published timetable files)", 3},
    {1, DIStudentList, "Student List", "View Student List", 4},
    {1, DIReminderNotes, "Reminder Notes", "Enter Reminder Notes", 0},
    {2, DPTeachersAbsent, "Teachers", "Enter Teacher Absences and Activities", 0},
    {2, DPTeachersAbsent, "Teachers Absent", "Enter Teachers Absent Today", 1},
    {2, DPTeacherActivities, "Teacher Activities", "Enter and Edit Teacher Activities", 2},
    {2, DPEmergencyTeacherActivities, "Emergency Teacher Activities", "Enter and Edit Emergency Teacher Activities", 3},
    {2, DPAdjustTeacherLoads, "Adjust Teacher Loads", "Adjust Teacher Loads Today", 4},
    {2, DPStudentActivities, "Students", "Enter Student Activities and Assign Students And Rooms", 0},
    {2, DPStudentActivities, "Student Activities", "Enter and Edit Student Activities", 1},
    {2, DPStudentActivityOrganise, "Organise Student Activities", "Organise Student Activities", 2},
    {2, DPRoomAvailability, "Rooms", "Enter Room Availability Changes and Enter Room Activities", 0},
    {2, DPRoomAvailability, "Change Room Availability", "Enter Room Availability Today", 1},
    {2, DPRoomActivities, "Room Activities", "Enter and Edit Room Activities", 2},
    {2, DPCancelLessons, "Cancel Lessons and Yard Duties", "Cancel Lessons, Change Rooms and Cancel Yard Duties Today", 0},
    {2, DPCancelLessons, "Cancel Lessons", "Cancel Lessons Today", 1},
    {2, DPCancelYardDuties, "Cancel Yard Duties", "Cancel Yard Duties Today", 2},
    {2, DPAllocateTeacherReplacements, "Teacher Replacements",
     "Allocate Teacher Replacements, Gauge Teacher Requirements, Emergency Teacher Availability", 0},
    {2, DPAllocateTeacherReplacements, "Allocate Teacher Replacements", "Allocate Teacher Replacements Today", 1},
    {2, DPGaugeTeacherRequirements, "Gauge Teacher Requirements", "Gauge Teacher Requirements Today", 2},
    {2, DPEmergencyTeacherAvailability, "Emergency Teacher Availability",
     "Enter Emergency Teacher Availability Today", 3},
    {2, DPReassignRooms, "Room Replacements", "Assign Room Replacements and Edit Rooms", 0},
    {2, DPReassignRooms, "Assign Rooms", "Assign Rooms Today", 1},
    {2, DPEditRooms, "Edit Rooms", "Edit Rooms Today", 2},
    {2, DPStudentAttendanceChanges, "Student Attendance Changes", "Enter Student Attendance Changes Today", 0},
    {3, DRCheckLessonReplacements, "Check Replacements", "Check Lesson Replacements Today", 0},
    {3, DRTeacherChanges, "Teacher Changes", "View Teacher Changes Today", 0},
    {3, DRBulletinPreview, "Bulletin", "Preview Bulletin and Create Bulletin Messages", 0},
    {3, DRBulletinPreview, "Preview Bulletin", "Preview and Print Bulletin", 1},
    {3, DRBulletinMessage, "Messages", "Create Bulletin Messages", 2},
    {3, DRAbsentTeachers, "Selected Day Reports", "View Selected Day Reports", 0},
    {3, DRAbsentTeachers, "Absent Teachers", "View Absent Teachers Today", 1},
    {3, DRReplacementTeachers, "Replacement Teachers", "View Replacement Teachers Today", 2},
    {3, DRUnscheduledTeachers, "Unscheduled Teachers", "View Unscheduled Teachers Today", 3},
    {3, DRTeacherSummary, "Teacher Summary", "View Teacher Summary Today", 4},
    {3, DRLessonCancellations, "Lesson Cancellations", "View Lesson Cancellations Today", 5},
    {3, DRRoomChanges, "Room Changes", "View Room Changes Today", 6},
    {3, DRUnscheduledRooms, "Unscheduled Rooms", "View Unscheduled Rooms Today", 7},
    {3, DRStudentLessonChanges, "Student Lesson Changes", "View Student Lesson Changes Today", 8},
    {3, DRTeacherActivitiesReport, "Activities", "View Teacher, Student and Room Activity Reports", 0},
    {3, DRTeacherActivitiesReport, "Teacher Activities Report", "View Teacher Activities Report Today", 1},
    {3, DREmergencyTeacherActivitiesReport, "Emergency Teacher Activities Report",
     "View Emergency Teacher Activities Report Today", 2},
    {3, DRStudentActivitiesReport, "Student Activities Report", "View Student Activities Report Today", 3},
    {3, DRStudentsAtActivities, "Students at Activities", "View Students at Activities Today", 4},
    {3, DRActivityClassLists, "Activity Class Lists", "View Activity Class Lists Today", 5},
    {3, DRRoomActivitiesReport, "Room Activities Report", "View Room Activities Report Today", 6},
    {3, DRTeacherTimetables, "Timetables", "View Teacher, Room and Student Timetables", 0},
    {3, DRTeacherTimetables, "Teacher Timetables", "View Teacher Timetables Today", 1},
    {3, DREmergencyTeacherTimetables, "Emergency Teacher Timetables", "View Emergency Teacher Timetables Today", 2},
    {3, DRRoomTimetables, "Room Timetables", "View Room Timetables Today", 3},
    {3, DRStudentTimetables, "Student Timetables", "View Student Timetables Today", 4},
    {3, DRMasterTimetables, "Master Timetable", "View Master Timetable Today", 5},
    {3, DRTeacherTotalsFiles, "Summary Reports", "View Summary Reports", 0},
    {3, DRTeacherTotalsFiles, "Teacher Totals",
     "Link Files to View Teacher Totals - Absences, Replacements and Calendar Activities", 1},
    {3, DRStudentCalendarActivityDetails, "Student Activity Totals", "Link Files to View Students at Activities Totals", 2},
    {3, DRFileStatistics, "File Statistics", "View File Statistics", 0},
    {3, DRFileStatistics, "File Statistics", "View File Statistics", 1},
    {3, DRTeacherUnCountedRepsCycle, "Uncounted Replacements", "View Uncounted Replacements", 2},
};

// The list is built on the first call and the same object is handed out from then on, so callers
// may keep the reference that TaskBranchDOList returns.
const TTaskBranchList& List() {
  // The two numbers are the last heading numbers of stages 1 and 2. Seven headings in stage 1 and
  // seven more in stage 2 give 7 and 14, so stage 3 begins with "[15] Check Replacements". Adding
  // or removing a heading in stage 1 changes both numbers, in stage 2 only the second.
  static const TTaskBranchList list(kBranches, 7, 14);
  return list;
}

}  // namespace

const TTaskBranchList& TaskBranchDOList() { return List(); }

int StageNoFromTaskDO(TTaskDO ATask) { return List().StageNoFromTask(ATask); }

QString BranchShortNameFromTaskDO(TTaskDO ATask) { return List().ShortNameFromTask(ATask); }

TTaskDO TaskDOFromBranchName(const QString& AName) {
  // The match is case-sensitive: "Teacher Changes" finds DRTeacherChanges, "teacher changes" gives
  // NilD. "File Statistics" names both a heading and its child, but both rows hold
  // DRFileStatistics, so the answer is the same whichever row matches.
  return TaskTreeDOBuilt ? TTaskDO(List().TaskFromBranchName(AName)) : NilD;
}

// The label joins heading number, child letter and short name. DPTeachersAbsent is the first child
// of the eighth heading, hence "[8A] Teachers Absent"; a heading without children has no letter.
QString BranchLabelFromTaskDO(TTaskDO ATask) { return List().BranchLabelFromTask(ATask); }

// May be called before a project exists: the look-up is then made for NilD instead of reading
// through a null pointer.
int BranchNoFromTaskDO() { return List().BranchNoFromTask(Project ? Project->fTaskDO : NilD); }

QStringList slChildbranchNamesDO(const QString& AName) { return List().ChildBranchNames(AName); }

QString BranchNameFromTaskDOSecondForm(const QString& AName) {
  // A name that is already there comes back unchanged, so the tree's own name wins over the texts
  // below. With no project there is no task to switch on, and the empty name is returned as it
  // came.
  if (!AName.isEmpty() || !Project) return AName;
  switch (Project->fTaskDO) {
    case DIViewFileData: return QStringLiteral("View File Data");
    case DIViewTimetableData: return QStringLiteral("View Timetable Data");
    case DISelectDate: return QStringLiteral("Select Date");
    case DINewParameters: return QStringLiteral("Enter Calendar Parameters for New File");
    // This title and the next come from ModelFacts at each call; the other cases are constant
    // texts.
    case DPStudentsAtActivity: return ModelFacts.ActivityLinkStudentTitle();
    case DPLinkTeacherRooms: return ModelFacts.ActivityLinkTeacherRoomTitle();
    case DPActivityDates: return QStringLiteral("Select Activity Dates");
    // The words "Supplementary Task: " are part of the text for these three reports and appear
    // whatever header is in use. The options and timetable modules add them in their name
    // functions, and only while SupplementaryHeaderInUse() is true.
    case DRStudentTotalsReports: return QStringLiteral("Supplementary Task: View Student Activity Totals by Roll Class");
    case DRTeacherTotalsReports: return QStringLiteral("Supplementary Task: View Teacher Totals Report");
    case DRPublishedTimetables: return QStringLiteral("Supplementary Task: View Available Published Timetables");
    // A task with neither a branch nor a case here has an empty name, which callers must be ready
    // for.
    default: return QString();
  }
}

QString BranchNameFromTaskDO(bool AFullName) {
  const TTaskDO task = Project ? Project->fTaskDO : NilD;
  // AFullName only chooses between the two texts of a branch: DRTeacherChanges gives "View Teacher
  // Changes Today" or "Teacher Changes". A task without a branch has one text for both, so
  // DISelectDate is "Select Date" either way.
  return BranchNameFromTaskDOSecondForm(List().NameFromTask(task, AFullName));
}
