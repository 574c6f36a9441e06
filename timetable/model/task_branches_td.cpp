/*
 * Holds the timetable module's task tree as constant data and answers questions about it through
 * one shared look-up object. Each row of the main table joins a stage, a task, two texts and a
 * child number, while a second table names tasks that have no row. Both tables go into a single
 * list object, built on first use, and the look-up functions at the end hand their argument to it.
 * The searching and label building happen in that object's class, so an edit here is an edit of
 * data: row order, child numbers and short names all show in the results. Callers that walk the
 * tree themselves take the raw rows and their count.
 */
#include "timetable/model/task_branches_td.h"

#include "core/task_branches.h"

namespace {

// Position carries meaning here. The root comes first, stages never decrease, and a row with child
// number 0 opens a heading whose children follow it directly, numbered 1, 2, 3 and so on. A
// heading with children must repeat the task of its first child: "Parameters" and "General" both
// hold TIParametersGeneral. A heading without children, such as "Room Details", has a task of its
// own. The third column is the short name, matched exactly and used as a settings key, so
// rewording one changes that key as well as the text. The fourth is the longer description.
const TTreeBranch kBranches[] = {
    {0, TITimetableDevelopmentModule, "Duzivaruz Aduvirerada Module", "Duzivaruz Aduvirerada Module", 0},
    {1, TIParametersGeneral, "Parameters", "Enter Parameters", 0},
    {1, TIParametersGeneral, "General", "Enter General Parameters", 1},
    {1, TIDayNames, "Day Names and Periods per Day", "Enter Day Names and Periods per Day", 2},
    {1, TIPeriodDetails, "Period Details", "Enter Period Details (Select item to display and edit)", 3},
    {1, TIAllocationSpreadConstraints, "Allocation Spread Constraints", "Enter Allocation Spread Constraints", 4},
    {1, TIAllocationPeriodConstraints, "Allocation Period Constraints", "Enter Allocation Period Constraints for Selected Teachers", 5},
    {1, TIYearLevelCodes, "Year Levels and Roll Classes", "Enter Year Levels and Roll Classes", 0},
    {1, TIYearLevelCodes, "Year Level Codes", "Enter Year Level Codes", 1},
    {1, TIRollClassNames, "Roll Class Names", "Enter Roll Class Names and Assign Year Levels", 2},
    {1, TIFacultyNames, "Faculty Details", "Enter Faculty Details", 0},
    {1, TIFacultyNames, "Faculty Names", "Enter Faculty Names", 1},
    {1, TIFacultyGroups, "Faculty Groups", "Enter Faculty Groups", 2},
    {1, TIFacultyGroupList, "Faculty Group List", "View Faculty Group List", 3},
    {1, TITeacherNames, "Teacher Details", "Enter Teachers, Unscheduled Duties, Meetings and Teacher Faculties", 0},
    {1, TITeacherNames, "Teacher Names", "Enter Teacher Names", 1},
    {1, TIUnscheduledDuties, "Unscheduled Duties", "Assign Teachers to Unscheduled Duties", 2},
    {1, TIMeetings, "Meetings", "Assign Teachers to Meetings", 3},
    {1, TITeacherFaculties, "Teacher Faculties and Limits", "Assign Faculties to Teacher and Enter Load Limits", 4},
    {1, TITeacherFacultyGroups, "Teacher Faculty Groups", "View Teachers Faculty Groups", 5},
    {1, TIRoomNames, "Room Details", "Enter Room Names", 0},
    {1, TIStudentFiles, "Student Files", "Link Student Files and Check Data", 0},
    {1, TIStudentFiles, "Link Student Files", "Link Student Files", 1},
    {1, TIStudentList, "Student List", "View Student List", 2},
    {1, TIStudentDataCheck, "Check Student Data", "Check Student Data", 3},
    {1, TIClassInformation, "Curriculum Details", "Enter Classes, Multi Roll Class Groups, Bands and Room Usage Records", 0},
    {1, TIClassInformation, "Class Information", "Enter Class Information for Roll Class", 1},
    {1, TIClassDetails, "Class Details", "View Class Details", 2},
    {1, TIClassNames, "Class Names", "View and Edit Class Names and Subject Details", 3},
    {1, TIMRCGs, "MRCGs", "Link Classes Using Multi Roll Class Groups (MRCGs)", 4},
    {1, TIBands, "Bands", "Link Classes Using Bands", 5},
    {1, TIRURs, "RURs", "Enter Room Choice Using Room Usage Records (RURs)", 6},
    {1, TIAdjacentAllocations, "Adjacent Allocations", "Enter Sets of Groups Needing Adjacent Allocations", 7},
    {1, TIGroupsSameColour, "Groups Same Colour", "List All Groups from Roll Class with Same Colour", 8},
    {1, TIFacultyTags, "Faculty Tags", "Check Class Faculty Tags and Teachers in Faculty for Auto Staffing", 9},
    {1, TITeachersInFaculties, "Staffing and Faculties", "Enter Staffing and Faculty Requirements", 0},
    {1, TITeachersInFaculties, "Teachers in Faculties", "Assign Teachers to Faculties", 1},
    {1, TIClassesInFaculty, "Classes in Faculty", "Assign Classes to a Faculty", 2},
    {1, TISameTeacher, "Same Teacher", "Same Teacher to Take More Than One Specified Class", 3},
    {1, TITeacherFacultyLoads, "Teacher Faculty Loads", "View Teacher Faculty Loads", 4},
    {1, TITeacherLoadsOutsideFaculty, "Teacher Loads Outside a Faculty", "View Teacher Loads Outside a Faculty", 5},
    {1, TIClassesWithoutTeachers, "Classes Without Teachers", "View Classes Without Teachers", 6},
    {1, TIClassesMoreOneTeacher, "Classes More Than One Teacher", "View Classes With More Than One Teacher", 7},
    {1, TICompositeClasses, "Composite Classes and Shared Rooms", "View Composite Classes and Shared Rooms", 8},
    {1, TIRoomsByFaculty, "Rooms by Faculty", "Check Classes Assigned to Rooms by Faculty", 9},
    {1, TIClassesToStudents, "Student Classes", "Assign Student Classes", 0},
    {1, TIClassesToStudents, "Add Classes to Students", "Add Classes to Students", 1},
    {1, TIStudentsToClasses, "Students to Classes", "Assign Students to Classes", 2},
    {1, TIStudentsToBands, "Students to Banded Classes", "Assign Students to Banded Classes", 3},
    {1, TIStudentsInCommon, "Students in Common", "View Students Common to a Selected Class and a Roll Class Group ", 4},
    {1, TIYardDutyAreaNames, "Yard Duty Details", "Enter Yard Duty Area Names, Sessions, Loads and Session Names", 0},
    {1, TIYardDutyAreaNames, "Yard Duty Area Names", "Enter Yard Duty Area Names", 1},
    {1, TIYardDutySessionsAndLoads, "Yard Duty Sessions and Loads", "Enter Yard Duty Sessions and Loads", 2},
    {1, TIYardDutySessionNames, "Yard Duty Session Names and Codes", "Enter Yard Duty Session Names and Codes", 3},
    {2, TPTighteningsByRooms, "Prepare for Construction", "Prepare for Timetable Construction", 0},
    {2, TPTighteningsByRooms, "Tightenings Caused by Rooms", "View Tightenings Caused by Rooms", 1},
    {2, TPClashMatrix, "View Clash Matrix", "Test Roll Class Matching and View Clash Matrix", 2},
    {2, TPMatchingMatrix, "Matching Matrix", "Match Roll Class Groups in Matching Matrix", 3},
    {2, TPBlockRollClassAllocations, "Blocking Pattern", "Prepare Preliminary Allocations", 0},
    {2, TPBlockRollClassAllocations, "Block Roll Class Allocations", "Prepare Roll Class Blocking Pattern", 1},
    {2, TPBlockedTeacherAllocations, "Blocked Teacher Allocations", "View Blocked Teacher Allocations", 2},
    {2, TPBlockedRoomAllocations, "Blocked Room Allocations", "View Blocked Room Allocations", 3},
    {2, TPBlockedMeetingAllocations, "Blocked Meeting Allocations", "Prepare for Meeting Allocations", 4},
    {2, TPBlockedRURAllocations, "Blocked RUR Allocations", "View Blocked Room Usage Record Allocations", 5},
    {2, TPBlockedRURNumbers, "Blocked RUR Numbers", "View Blocked Room Usage Record Numbers", 6},
    {2, TPCheckBlockedAllocations, "Check Blocked Allocations", "Check Blocked Allocations", 7},
    {2, TPRollClassAllocations, "Construct Timetable", "Construct Timetable", 0},
    {2, TPRollClassAllocations, "Roll Class Allocations", "Allocate Roll Class Groups to Periods", 1},
    {2, TPGroupsUnavailable, "Groups Unavailable", "Enter Roll Class Groups Unavailable", 2},
    {2, TPTeacherAllocations, "Teacher Allocations", "View Teacher Allocations and Enter Availability", 3},
    {2, TPRoomAllocations, "Room Allocations", "View Room Allocations and Enter Availability ", 4},
    {2, TPMeetingAllocations, "Meeting Allocations", "Allocate Meetings to Periods", 5},
    {2, TPRURAllocations, "RUR Allocations", "View Room Usage Record Allocations", 6},
    {2, TPRURNumbers, "RUR Numbers", "View Room Usage Record Numbers", 7},
    {2, TPCheckAllocations, "Check Allocations", "Check Suitability of Allocations", 8},
    {2, TPEditTimetable, "Edit Timetable", "Edit Timetable", 0},
    {2, TPAllocateYardDuties, "Allocate Yard Duties", "Allocate Yard Duties to Teachers", 0},
    {2, TPCheckTimetable, "Check Timetable", "Check Timetable", 0},
    {3, TRMasterTimetables, "Master Timetables", "View Master Timetables", 0},
    {3, TRMasterTimetables, "Master Timetables", "View Master Timetables", 1},
    {3, TRFacultyTimetables, "Faculty Timetables", "View Faculty Timetables", 2},
    {3, TRRURTimetables, "RUR Timetables", "View Room Usage Record Timetables", 3},
    {3, TRIndividualRollClassTimetables, "Roll Class Timetables", "View Roll Class Timetables", 0},
    {3, TRTeacherTimetables, "Teacher Timetables", "View Teacher Timetables", 0},
    {3, TRTeacherTimetables, "Teacher Timetables", "View Teacher Timetables", 1},
    {3, TRIndividualTeacherTimetables, "Individual Teacher Timetables", "View Individual Teacher Timetables", 2},
    {3, TRUnscheduledTeachers, "Unscheduled Teachers", "View Unscheduled Teachers for Each Period", 3},
    {3, TRUnscheduledTeachersAllDays, "Unscheduled Teachers All Days", "View Unscheduled Teachers for All Days", 4},
    {3, TRTeacherOnOffList, "Teacher On/Off List", "View Teacher On/Off List", 5},
    {3, TRTeacherPeriods, "Teacher Periods", "View Teacher Period Allotments", 6},
    {3, TRTeacherLoads, "Teacher Loads", "View Teacher Load Allotments", 7},
    {3, TRTeachersAtMeetings, "Teachers at Meetings", "View Teachers at Meetings", 8},
    {3, TRMeetingsTimetable, "Meetings Timetable", "View Meetings Timetable", 9},
    {3, TRRoomTimetables, "Room Timetables", "View Room Timetables", 0},
    {3, TRRoomTimetables, "Room Timetables", "View Room Timetables", 1},
    {3, TRIndividualRoomTimetables, "Individual Room Timetables", "View Individual Room Timetables", 2},
    {3, TRUnscheduledRooms, "Unscheduled Rooms", "View Unscheduled Rooms for Each Period", 3},
    {3, TRUnscheduledRoomsAllDays, "Unscheduled Rooms All Days", "View Unscheduled Rooms for All Days", 4},
    {3, TRRoomOnOffList, "Room On/Off List", "View Room On/Off List", 5},
    {3, TRClassTimetables, "Class Timetables", "View Class Timetables", 0},
    {3, TRClassTimetables, "Class Timetables", "View Class Timetables", 1},
    {3, TRIndividualClassTimetables, "Individual Class Timetables", "View Individual Class Timetables", 2},
    {3, TRClassFrequencyLists, "Class Frequency Lists", "View Class Frequency Lists", 3},
    {3, TRClassesMoreOneTeacher, "Classes More One Teacher", "View Classes With More Than One Teacher", 4},
    {3, TRClassesMoreOneRoom, "Classes More One Room", "View Classes With More Than One Room", 5},
    {3, TRStudentTimetables, "Student Timetables", "View Student Classes", 0},
    {3, TRStudentTimetables, "Individual Student Timetables", "View Individual Student Timetables", 1},
    {3, TRStudentClassesAllocations, "Student Classes Allocations", "View Student Classes Allocations", 2},
    {3, TRTeacherClassLists, "Class Lists", "View Class Lists for Teachers, Rooms and Roll Classes", 0},
    {3, TRTeacherClassLists, "Teacher Class Lists", "View Teacher Class Lists", 1},
    {3, TRRoomClassLists, "Room Class Lists", "View Room Class Lists", 2},
    {3, TRRollClassClassLists, "Roll Class Class Lists", "View Roll Class Class Lists", 3},
    {3, TRAllClassLists, "All Class Lists", "View All Class Lists", 4},
    {3, TRYardDutyTimetable, "Yard Duty Timetable", "View Yard Duty Timetable", 0},
    {3, TRFileStatistics, "Timetable Statistics", "View Timetable Statistics", 0},
    {3, TRFileStatistics, "File Statistics", "View File Statistics", 1},
    {3, TRTotalLoadStatistics, "Total Load Statistics", "View Total Load Statistics - Teachers and Students", 2},
    {3, TRTeacherStatistics, "Teacher Statistics", "View Teacher Statistics - Loads and Class Sizes", 3},
    {3, TRRollClassStatistics, "Roll Class Statistics", "View Roll Class Statistics - Loads and Class Sizes", 4},
};

// Taken from the array itself, so a new row is counted without a second edit; the test that
// expects 119 must then change too. The division works only where kBranches is visible as an
// array: on the pointer that TaskBranchesTD() returns, sizeof would give the size of a pointer.
constexpr int kBranchCount = int(sizeof(kBranches) / sizeof(kBranches[0]));

// Short names for tasks that appear in no row of kBranches. They serve the look-ups between task
// and short name only: TPTeachersUnavailable gets a name from here, but its stage stays 0 and its
// label empty. A name used in both tables resolves to the branch. "Teacher Loads" is such a name:
// TITeacherLoads yields it, yet reading it back gives TRTeacherLoads, so that one task does not
// survive the round trip. Any further entry needs a name that no branch uses if it is to read back
// to its own task.
const TFixedBranchName kFixedNames[] = {
    {TITeacherLoads, "Teacher Loads"},
    {TITeachersCompareFiles, "Compare Teacher Files"},
    {TIClassInformationShowAll, "Class Information Show All"},
    {TPTeachersOnOff, "View Teacher On/Off List"},
    {TPTeachersUnavailable, "Teachers Unavailable or Not at School"},
    {TPRoomsUnavailable, "Rooms Unavailable"},
    {TPMeetingsUnavailable, "Meetings Unavailable"},
    {TPEditTeacherOnOff, "Teacher List for Teacher and Class"},
    {TPEditRoomOnOff, "Room List for Roll Class and Class Code"},
    {TPYardDutyAreasTeachersUnavailable, "Yard Duty Areas Unavailable"},
};

// The look-up functions below and TaskBranchTDList() all go through here, so they share one object
// and cannot disagree about the tree.
const TTaskBranchList& List() {
  // A function-local static is built at the first call and not at program start, and C++
  // guarantees that this happens once even when threads arrive together. The numbers agree with
  // the table: stage 1 has 10 headings, "Parameters" to "Yard Duty Details", and stage 2 brings
  // the running total to 16 with "Check Timetable". Adding or removing a heading in either stage
  // changes those totals, so compare the arguments with the table after such an edit.
  static const TTaskBranchList list(kBranches, 10, 16, kFixedNames);
  return list;
}

}  // namespace

// Points at the root row of the static table, so it stays valid for the whole run and must not be
// freed. The pointer carries no length: valid indexes run from 0 to TaskBranchTDCount() - 1.
const TTreeBranch* TaskBranchesTD() { return kBranches; }
int TaskBranchTDCount() { return kBranchCount; }
// Gives the same object that the functions below use, for code that works with the list class
// directly.
const TTaskBranchList& TaskBranchTDList() { return List(); }

// A heading and its first child have the same stage, so it makes no difference which of the two
// rows is found. The root's own stage is also 0, so a result of 0 does not by itself tell the root
// from a task without a branch.
int StageNoFromTaskTD(TTaskTD ATask) { return List().StageNoFromTask(ATask); }

// For a task shared by a heading and its first child the child's name wins: TIParametersGeneral
// gives "General", not "Parameters". A childless heading gives its own name, as TIRoomNames gives
// "Room Details". A task in neither table gives an empty string, so test for that before using the
// result as a key.
QString BranchShortNameFromTaskTD(TTaskTD ATask) { return List().ShortNameFromTask(ATask); }

// A heading's name is accepted too, so going from name to task and back can change the name:
// "Parameters" gives TIParametersGeneral, whose short name is "General". Case matters, and an
// empty or unknown name gives NilT. The cast turns the list's result into this module's task type
// and checks nothing.
TTaskTD TaskTDFromBranchName(const QString& AName) { return TTaskTD(List().TaskFromShortName(AName)); }

// Heading numbers run on through the stages, and the letter comes from the child number.
// TIClassInformation is child 1 of the seventh heading, "Curriculum Details", hence "[7A] Class
// Information"; TPEditTimetable is the fourteenth heading and has no children, hence "[14] Edit
// Timetable". The root shows as "[0]". Inserting a heading therefore renumbers the labels of all
// that follow it.
QString BranchLabelFromTaskTD(TTaskTD ATask) { return List().BranchLabelFromTask(ATask); }

// Takes a name because a task cannot tell a heading from its first child: "Parameters" and
// "General" share one task but differ in name.
QStringList slChildbranchNamesTD(const QString& AName) { return List().ChildBranchNames(AName); }
