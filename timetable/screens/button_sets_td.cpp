/*
 * Ties the current task to the row of buttons offered for it. Each button is plain data: caption,
 * short name, picture name, hint and the action as text, such as Sort(srDaysTD), so nothing here
 * calls an action directly. kSetsTD joins each array to a task and a set name, in some entries
 * narrowed to one tab. ButtonTableTD wraps that list once. ButtonDetailsTD builds the buttons from
 * it and sbButtonClickTD resolves a click against it, both asking TaskTD for the task at that
 * moment.
 */
#include "timetable/screens/button_sets_td.h"

#include <iterator>

#include "ui/frame/button_sets.h"
#include "core/project.h"
#include "core/task_names.h"
#include "ui/dialogs/data_absent.h"

namespace {

// Arguments are part of the action text: atDayNames tells AddItemShow which kind of item to add,
// and srDaysTD tells Sort which list to order. One handler name can so serve many screens, and a
// copied row needs its argument changed.
const TButtonRow BtnTIDayNames[] = {
    {"&Add Days", "Add", "Plus", "Add days", "AddItemShow(atDayNames)"},
    {"&Delete Day", "Delete", "Delete", "Delete day", "DeleteDay"},
    {"&Edit Periods/Day for All Days", "EditPeriods", "Edit",
     "Assign the same number of periods per day to all days", "EditPeriodsPerDayAllDays"},
    {"&Sort Days", "Sort", "SortASC", "Sort days", "Sort(srDaysTD)"},
};

// ReplicateFirstday serves two buttons through its flag: false copies the period at the cursor
// column from the first day, true copies the values of all periods. The unit prefix on it and on
// DeletePeriod separates them from like-named actions of other screens, such as
// TPGroupsUnavailableUnit.DeletePeriod.
const TButtonRow BtnTIPeriodDetails[] = {
    {"Insert &Period", "Insert", "Insert",
     "Insert period before cursor period for day or all days ", "InsertPeriod"},
    {"&Append Period", "Append", "Insert", "Append period to day or all days", "AppendPeriod"},
    {"&Delete Period", "Delete", "Delete",
     "Delete period for day or all days", "TIPeriodDetailsUnit.DeletePeriod"},
    {"&Quick Edit", "QuickEdit", "Edit",
     "Assign value at cursor by clicking on selected cells in the highlighted area or using the scroll wheel "
     "or arrow keys (press ESC to end)", "SetQuickEditCol(false)"},
    {"&Replicate First Day", "Replicate", "Edit",
     "Replicate period at cursor column on first day to all days",
     "TIPeriodDetailsUnit.ReplicateFirstday(false)"},
    {"Replicate &First Day All Periods", "ReplicateAll", "Edit",
     "Replicate all period values on first day to all days", "TIPeriodDetailsUnit.ReplicateFirstday(true)"},
    {"&Import Data", "Import", "Import", "Import period details", "WizardShow(wtTDImport, 0)"},
};

// Even a single button is kept as an array, because Set is given an array in each entry of
// kSetsTD. A second button would be one more row here, with no change to the entry.
const TButtonRow BtnTIAllocationPeriodConstraints[] = {
    {"&Select Teachers", "Teachers", "Edit",
     "Select teachers for period constraint", "TIAllocationConstraintsUnit.SelectTeachers"},
};

const TButtonRow BtnTIYearLevelCodes[] = {
    {"&Add Year Levels", "Add", "Plus", "Add new year levels", "AddItemShow(atyearLevelNames)"},
    {"&Delete Year Level", "Delete", "delete", "Delete year level", "DeleteYearLevel"},
    {"Delete A&ll Year Levels", "DeleteAll", "delete", "Delete all year levels", "DeleteAllYearLevel"},
    {"&Sort Year Levels", "Sort", "SortAsc", "Sort year levels", "Sort(srYearLevelsTD)"},
    {"&Import Data", "Import", "Import", "Import year levels", "WizardShow(wtTDImport, 0)"},
};

// Quick Edit passes true here, as the other name lists with that button do, and the hint speaks of
// one highlighted column. BtnTIPeriodDetails passes false, where the hint speaks of a highlighted
// area.
const TButtonRow BtnTIRollClassNames[] = {
    {"&Add Roll Classes", "Add", "Plus", "Add new roll classes", "AddItemShow(atRollClassNames)"},
    {"&Delete Roll Class", "Delete", "Delete", "Delete roll class", "DeleteRollClass"},
    {"Delete A&ll Roll Classes", "DeleteAll", "Delete", "Delete all roll classes", "DeleteAllRollClass"},
    {"&Quick Edit", "QuickEdit", "Edit",
     "Assign value at cursor by clicking on selected cells in the highlighted column or clicking in the "
     "highlighted column then using the scroll wheel or up/down arrow keys (press ESC to end))",
     "SetQuickEditCol(true)"},
    {"&Sort Roll Classes", "Sort", "SortASC", "Sort roll classes", "Sort(srRollClassesTD)"},
    {"&Import Data", "Import", "Import", "Import roll classes", "WizardShow(wtTDImport, 0)"},
};

// DefaultFaculties derives faculties from the subject codes, so those codes have to be in place
// before it can give a useful result. It prepares for auto staffing, which works on the faculty
// tags of classes.
const TButtonRow BtnTIFacultyNames[] = {
    {"&Add Faculties", "Add", "Plus", "Add new faculties", "AddItemShow(atFacultyNames)"},
    {"&Delete Faculty", "Delete", "Delete", "Delete faculty", "DeleteFaculty"},
    {"Delete A&ll Faculties", "DeleteAll", "Delete", "Delete all faculties", "DeleteAllFaculties"},
    {"&Quick Edit", "QuickEdit", "Edit",
     "Assign value at cursor by clicking on selected cells in the highlighted column or clicking in the "
     "highlighted column then using the scroll wheel or up/down arrow keys (press ESC to end))",
     "SetQuickEditCol(true)"},
    {"&Sort Faculties", "Sort", "SortAsc", "Sort faculties", "Sort(srFacultiesTD)"},
    {"Default &Faculties", "Default", "Insert",
     "Create default faculties from subject codes (for Auto Staffing)", "DefaultFaculties"},
    {"&Import Data", "Import", "Import", "Import faculties", "WizardShow(wtTDImport, 0)"},
};

// EditFaculties changes which faculties belong to a group, while the faculties themselves are
// added and deleted through BtnTIFacultyNames. The task is called TIFacultyGroups, but the set
// name in kSetsTD follows this array.
const TButtonRow BtnTIFacultyGroupNames[] = {
    {"&Add Faculty Groups", "Add", "Plus", "Add new faculty groups", "AddItemShow(atFacultyGroupName)"},
    {"&Delete Faculty Group", "Delete", "Delete", "Delete faculty group", "DeleteFacultyGroup"},
    {"&Edit Faculty List", "Edit", "Edit", "Edit list of faculties assigned to faculty group", "EditFaculties"},
    {"&Sort Faculty Groups", "Sort", "SortASC", "Sort faculty groups", "Sort(srFacultyGroupsTD)"},
    {"&Import Data", "Import", "Import", "Import faculty groups", "WizardShow(wtTDImport, 0)"},
};

// The prefix on DeleteTeacher matters: TITeacherNamesUnit deletes the teacher, whereas
// TPTeachersUnavailableUnit.DeleteTeacher clears that teacher's unavailable periods. CompareFiles
// is prefixed for the same reason, since TIRequirementsUnit has one too. Dropping a prefix would
// leave two meanings for one name.
const TButtonRow BtnTITeacherNames[] = {
    {"&Add Teachers", "Add", "Plus", "Add new teachers", "AddItemShow(atTeacherNames)"},
    {"&Delete Teacher", "Delete", "Delete", "Delete teacher", "TITeacherNamesUnit.DeleteTeacher"},
    {"&Quick Edit", "QuickEdit", "Edit",
     "Assign value at cursor by clicking on selected cells in the highlighted column or clicking in the "
     "highlighted column then using the scroll wheel or up/down arrow keys (press ESC to end)",
     "SetQuickEditCol(true)"},
    {"&Sort Teachers", "Sort", "SortASC", "Sort teachers", "Sort(srTeachersTD)"},
    {"&Teacher Loads", "Loads", "Show", "View table of teacher loads", "TeacherLoads"},
    {"&Compare Files", "Compare", "Show",
     "Compare classes and teacher loads and allotments with other Duzivaruz Aduvirerada files",
     "TITeacherNamesUnit.CompareFiles"},
    {"&Import Data", "Import", "Import",
     "Import changes, new records or delete records not contained in import file", "WizardShow(wtTDImport, 0)"},
    {"&Email Teachers", "Email", "Email", "Email individual teachers", "OpenEmailForm"},
};

// kSetsTD enters this set with TabBit(0), so it belongs to tab 0 of its task and not to the task
// as a whole. The weight edited here goes into the weighted averages of the comparison, not into
// the linked files' names or order.
const TButtonRow BtnTITeacherCompareFiles[] = {
    {"&Link Timetable File", "Link", "Plus", "Link Timetable file", "LinkTeacherCompareFile"},
    {"&Remove Link", "Remove", "Delete", "Remove link to Timetable file", "RemoveTeacherCompareFile"},
    {"&Select File", "Select", "Select",
     "Select file at cursor to compare with current file", "SelectTeacherCompareFile"},
    {"&Weight", "Weight", "Edit", "Edit weight - used for calculating weighted averages", "EditWeight"},
};

// DeleteMeeting and DeleteAllMeetings remove the meetings themselves. TPMeetingUnavailableUnit has
// actions of the same two names that clear unavailable periods, so the TIMeetingsUnit prefix
// decides which data is lost.
const TButtonRow BtnTIMeetings[] = {
    {"&Add Meetings", "Add", "Plus", "Add new meetings", "AddItemShow(atMeeting)"},
    {"&Delete Meeting", "Delete", "Delete", "Delete meeting", "TIMeetingsUnit.DeleteMeeting"},
    {"Delete A&ll Meetings", "DeleteAll", "Delete", "Delete all meetings", "TIMeetingsUnit.DeleteAllMeetings"},
    {"&Copy Meeting", "Copy", "Copy", "Copy meeting", "CopyMeeting"},
    {"&Edit Teacher List", "Edit", "Edit", "Edit list of teachers assigned to meeting", "EditTeachers"},
    {"&Sort Meetings", "Sort", "SortAsc", "Sort meetings", "Sort(srMeetingsTD)"},
    {"&Import Data", "Import", "Import", "Import meetings", "WizardShow(wtTDImport, 0)"},
};

// The delete actions need no unit prefix because their names occur in no other array here. Should
// another screen get an action called DeleteUnscheduledDuty, both would need one.
const TButtonRow BtnTIUnscheduledDuties[] = {
    {"&Add Duties", "Add", "Plus", "Add new unscheduled duties", "AddItemShow(atUnscheduledDutyName)"},
    {"&Delete Duty", "Delete", "Delete", "Delete unscheduled duty", "DeleteUnscheduledDuty"},
    {"Delete A&ll Duties", "DeleteAll", "Delete", "Delete all unscheduled duties", "DeleteAllUnscheduledDuties"},
    {"&Sort Duties", "Sort", "SortAsc", "Sort unscheduled duties", "Sort(srUnscheduledDutiesTD)"},
    {"&Import Data", "Import", "Import", "Import unscheduled duties", "WizardShow(wtTDImport, 0)"},
};

// The three resets differ in reach: RemoveLimitMinMax works on the single entry,
// ResetAllFacultyExceptions on the faculty at the cursor, and ResetAllExceptions on all teachers.
// Max Load Limit All takes the limit from the load already there: a teacher with a faculty load of
// 12 gets a maximum of 12.
const TButtonRow BtnTITeacherFaculties[] = {
    {"&Edit Faculty List", "Select", "Edit", "Edit faculties assigned to teacher", "SelectFaculties"},
    {"&Min Load Limit", "MinLimit", "Edit",
     "Edit minimum load limit for teacher and faculty", "EditLoadLimitMin"},
    {"Ma&x Load Limit", "MaxLimit", "Edit",
     "Edit maximum load limit for teacher and faculty", "EditLoadLimitMax"},
    {"Max Load Limit &All", "MaxLimitAll", "Edit",
     "Set maximum load limit to actual faculty loads for all teachers", "SetLoadLimitMaxAllTeachers"},
    {"&Reset", "Reset", "Edit", "Reset minimum and maximum load limit", "RemoveLimitMinMax"},
    {"Reset All Exceptions", "AllReset", "Edit",
     "Reset minimum and maximum load limit for all teachers", "ResetAllExceptions"},
    {"Reset &Faculty Exceptions", "FacultyReset", "Edit",
     "Reset minimum and maximum load limit for faculty at cursor cell", "ResetAllFacultyExceptions"},
    {"&Import Data", "Import", "Import", "Import teachers in faculties", "WizardShow(wtTDImport, 0)"},
};

// The import can also delete records that the import file does not contain, as the hint warns, so
// a partial file is not merely added. Its action is the same WizardShow(wtTDImport, 0) as on the
// other Import Data buttons and names no kind of data; the hint alone tells them apart.
const TButtonRow BtnTIRoomNames[] = {
    {"&Add Rooms", "Add", "Plus", "Add new rooms", "AddItemShow(atRoomNames)"},
    {"&Delete Room", "Delete", "Delete", "Delete room", "TIRoomNamesUnit.DeleteRoom"},
    {"Delete A&ll Rooms", "DeleteAll", "Delete", "Delete all rooms", "DeleteAllRoom"},
    {"&Quick Edit", "QuickEdit", "Edit",
     "Assign value at cursor by clicking on selected cells in the highlighted column or clicking in the "
     "highlighted column then using the scroll wheel or up/down arrow keys (press ESC to end)",
     "SetQuickEditCol(true)"},
    {"&Sort Rooms", "Sort", "SortASC", "Sort rooms", "Sort(srRoomsTD)"},
    {"&Import Data", "Import", "Import",
     "Import changes, new records or delete records not contained in import file", "WizardShow(wtTDImport, 0)"},
    {"&Room Allotments", "Allotments", "Show", "View table of room allotments", "RoomAllotments"},
};

// Removing a link takes the student file out of the list and has its own action for one and for
// all files. Updating subject names instead uses one action with a flag: false for the highlighted
// file, true for all linked files.
const TButtonRow BtnTIStudentFiles[] = {
    {"&Link Student File", "Link", "Plus", "Link Zarered Iderovu file", "LinkStudentFile"},
    {"&Remove Link", "Remove", "Delete", "Remove link to Zarered Iderovu file", "RemoveLinkedStudentFile"},
    {"Remove &All Links", "RemoveAll", "Delete",
     "Remove all linked Zarered Iderovu files", "RemoveAllLinkedStudentFiles"},
    {"&Edit Linked Grid Lines", "EditLines", "Edit", "Edit linked grid lines", "EditGridLines"},
    {"Preview and &Import Class Details in Grid", "ImportGridClasses", "Show",
     "Preview and import class details from highlighted Zarered Iderovu file", "ImportGridClasses"},
    {"&Update Subject Names", "SubjectNames", "Import",
     "Update subject names and BOS codes from highlighted Zarered Iderovu file", "UpdateSubjectNames(false)"},
    {"Update &Subject Names All Files", "SubjectNamesAll", "Import",
     "Update subject names and BOS codes from all linked Zarered Iderovu files", "UpdateSubjectNames(true)"},
};

// The array name joins the set name BtnEmailTT with the task, because several tasks register under
// that one set name while their captions or hints differ. This one mails individual students; the
// others of that name mail a full report.
const TButtonRow BtnEmailTT_TIStudentList[] = {
    {"&Email Students", "Email", "Email", "Email individual students", "OpenEmailForm"},
};

// ImportClassesGoAhead is the confirming step of an import into class information. By its hint it
// takes the records that are fit to import, so others are left behind and not forced in.
const TButtonRow BtnTIStudentFilesImport[] = {
    {"&Import Records to [7A] Class Information", "Import", "Import",
     "Import records ok to import", "ImportClassesGoAhead"},
};

const TButtonRow BtnTITimetableClassesImport[] = {
    {"Im&port Saved Timetable Classes", "Import", "Import",
     "Import saved timetable records in student file into timetable file", ""},
};

// A flag gives the direction: true moves a class up or a group left, false moves down or right,
// and CopyGroup takes true for the next column and false for the end column. Faculties stands
// before Auto Staff because auto staffing works on classes with faculty tags. The fifteen captions
// already use fifteen different shortcut letters, so a new one has to be chosen with care.
const TButtonRow BtnTIClassInformation[] = {
    {"All &Classes", "AllClasses", "Show",
     "View table of classes in all selected roll classes", "ShowAllCourses"},
    {"&Add Classes", "Add", "Plus", "Add classes", "AddItemShow(atTIClassInformation)"},
    {"&Delete Class", "Delete", "delete", "Delete class", "TIClassInformationUnit.DeleteClass"},
    {"Move C&lass Up", "Up", "ArrowUpBlue", "Move class up", "MoveClass(true)"},
    {"Move Cla&ss Down", "Down", "ArrowDownBlue", "Move class down", "MoveClass(false)"},
    {"Copy &Next", "CopyN", "copy", "Copy group at cursor column to next column", "CopyGroup(true)"},
    {"Copy &End", "CopyE", "copy", "Copy group at cursor column to end column", "CopyGroup(false)"},
    {"Move &Group Left", "MoveLeft", "arrowleftgreen", "Move group left", "MoveGroup(true)"},
    {"Move G&roup Right", "MoveRight", "arrowrightgreen", "Move group right", "MoveGroup(false)"},
    {"Set Colo&urs", "SetColours", "Tick", "Set group colours", "SetColours"},
    {"&Faculties", "Faculties", "Edit",
     "Assign faculty tags to classes based on [8B] Classes in Faculty", "AutoStaffFaculties"},
    {"Au&to Staff", "AutoStaff", "Show",
     "Auto staff selected classes with faculty tags ", "TIClassInformationUnit.AutoStaff"},
    {"Delete Teac&hers", "DeleteTeachers", "delete", "Delete selected teachers", "DeleteTeachers"},
    {"Delete R&ooms", "DeleteRooms", "delete", "Delete selected rooms", "DeleteRooms"},
    {"&Import Data", "Import", "Import", "Import class information", "WizardShow(wtTDImport, 0)"},
};

// Used on tab 0 of the three auto staffing tasks, where the proposed class teachers are shown. The
// edit action is spelt as AutoStaffUnit declares it, EditTeacherinClass with a small i, so the
// text has to change together with that function's name.
const TButtonRow BtnTIAutoStaffClassTeachers[] = {
    {"&Restore Teachers", "Restore", "Redo",
     "Restore teachers to status prior to auto staffing", "RestoreTeachers(false)"},
    {"&Edit Teacher Assigned", "Edit", "Edit", "Edit teacher assigned", "EditTeacherinClass"},
};

// Looks the same to the user as the class teacher set, with equal captions, names and hints. It
// exists for its edit action, EditTeacherInYardDuty, which changes the teacher of a duty and not
// of a class, and it is tied to tab 1.
const TButtonRow BtnTIAutoStaffYardDuty[] = {
    {"&Restore Teachers", "Restore", "Redo",
     "Restore teachers to status prior to auto staffing", "RestoreTeachers(false)"},
    {"&Edit Teacher Assigned", "Edit", "Edit", "Edit teacher assigned", "EditTeacherInYardDuty"},
};

// Serves the auto staffing tabs other than 0 and 1. No teacher can be edited there, so the row
// offers just the step back to the state before staffing, with the same RestoreTeachers(false) as
// the two sets above.
const TButtonRow BtnTIAutoStaffRestore[] = {
    {"&Restore Teachers", "Restore", "ReDo",
     "Restore teachers to status prior to auto staffing", "RestoreTeachers(false)"},
};

// EditInsertDeleteChar is one action whose letter picks the operation: 'E' edits, 'D' deletes and
// 'I' inserts a character. Its reach depends on the value changed: subject codes and names change
// for all classes, class codes just for classes in the selected roll classes. Sort takes the
// letter O because Set Suffix Length already has S.
const TButtonRow BtnTIClassNames[] = {
    {"&Set Suffix Length", "Suffix", "Edit",
     "Set subject code and suffix length for all classes from class codes", "SetSuffixLength"},
    {"&Remove Unused Class Names", "Remove", "Delete",
     "Remove class names not used in [7A] Class Information", "RemoveUnusedClassNames"},
    {"&Edit Character", "EditChar", "Edit",
     "Edit specific characters in subject codes or subject names for all classes or in class codes for classes "
     "in selected roll classes", "EditInsertDeleteChar('E')"},
    {"&Delete Character", "DeleteChar", "Delete",
     "Delete character in selected position in subject codes or subject names for all classes or in class "
     "codes for classes in selected roll classes", "EditInsertDeleteChar('D')"},
    {"Insert &Character", "InsertChar", "Insert",
     "Insert character in selected position in subject codes or subject names for all classes or in class "
     "codes for classes in selected roll classes", "EditInsertDeleteChar('I')"},
    {"&Quick Edit", "QuickEdit", "Edit",
     "Assign value at cursor by clicking on selected cells in the highlighted column or clicking in the "
     "highlighted column then using the scroll wheel or up/down arrow keys (press ESC to end)",
     "SetQuickEditCol(true)"},
    {"&Find/Replace", "FindReplace", "Search",
     "Find and replace text values in subject codes or subject names", "TIClassNamesUnit.FindReplace"},
    {"S&ort Class Names", "Sort", "SortASC", "Sort class names", "Sort(srClassNamesTD)"},
    {"&Import Data", "Import", "Import",
     "Import class and subject details for classes used in [7A] Class Information", "WizardShow(wtTDImport, 0)"},
};

// The hints spell out the short form in the captions: a multi roll class group. EditGroup changes
// the groups inside such a record and is prefixed with its unit, while adding goes through the
// general AddItemShow with atMRCG.
const TButtonRow BtnTIMRCGs[] = {
    {"&Add MRCGs", "Add", "Plus", "Add new multi roll class groups", "AddItemShow(atMRCG)"},
    {"&Delete MRCG", "Delete", "Delete", "Delete multi roll class group", "DeleteMRCG"},
    {"Delete A&ll MRCGs", "DeleteAll", "Delete", "Delete all multi roll class groups", "DeleteAllMRCG"},
    {"&Edit Group", "Edit", "Edit", "Edit groups in multi roll class group", "TIMRCGsUnit.EditGroup"},
    {"&Quick Edit", "QuickEdit", "Edit",
     "Assign value at cursor by clicking on selected cells in the highlighted column or clicking in the "
     "highlighted column then using the scroll wheel or up/down arrow keys (press ESC to end)",
     "SetQuickEditCol(true)"},
    {"&Sort MRCGs", "Sort", "SortASC", "Sort multi roll class groups", "Sort(srMRCGsTD)"},
};

// Adding uses its own action AddBand, not AddItemShow with an item type as on most name lists.
// Sorting goes by the first roll class of a band, so the other roll classes in it are not what the
// user sees ordered.
const TButtonRow BtnTIBands[] = {
    {"&Add Band", "Add", "Plus", " Add new bands", "AddBand"},
    {"&Delete Band", "Delete", "Delete", "Delete band", "DeleteBand"},
    {"Delete A&ll Bands", "DeleteAll", "Delete", "Delete all bands", "DeleteAllBand"},
    {"&Sort Bands", "Sort", "SortAsc", "Sort bands on first roll class", "Sort(srBandsTD)"},
};

// The list holds two kinds of record, for classes and for teachers, and AddItemShow gets a
// different type for each: atRURClasses or atRURTeachers. Delete, edit, copy and sort have one
// button each for both kinds, so their actions have to cope with either.
const TButtonRow BtnTIRURs[] = {
    {"&Add Class RURs", "AddClass", "Insert", "Add new class room usage records", "AddItemShow(atRURClasses)"},
    {"Add &Teacher RURs", "AddTeacher", "Insert",
     "Add new teacher room usage record", "AddItemShow(atRURTeachers)"},
    {"&Delete RUR", "Delete", "Delete", "Delete room usage record", "DeleteRUR"},
    {"Delete A&ll RURs", "DeleteAll", "Delete", "Delete all room usage records", "DeleteAllRUR"},
    {"&Edit Items", "Edit", "Edit", "Edit items in room usage record", "EditRUR"},
    {"&Copy RUR", "Copy", "Copy", "Copy room usage record", "CopyRUR"},
    {"&Sort RURs", "Sort", "SortASC", "Sort room usage records", "Sort(srRURsTD)"},
};

// The requirements entered here are input to auto staffing, which is to give the chosen classes
// one teacher. EditSameTeacher changes the classes in a requirement; it does not pick the teacher.
const TButtonRow BtnTISameTeacher[] = {
    {" &Add Same Teacher", "Add", "Plus",
     "Add same teacher requirement to selected classes (for auto staffing)", "AddSameTeacher"},
    {"&Delete Same Teacher", "Delete", "Delete", "Delete same teacher requirement", "DeleteSameTeacher"},
    {"Delete A&ll Same Teachers", "DeleteAll", "Delete",
     "Delete all same teacher requirements", "DeleteAllSameTeacher"},
    {"&Edit Classes", "Edit", "Edit", "Edit classes in same teacher requirement", "EditSameTeacher"},
    {"&Sort", "Sort", "SortASC", "Sort same teacher requirements", "Sort(srSameTeachersTD)"},
};

// Laid out like BtnTISameTeacher, but adding runs through AddItemShow with atAdjacentAllocations,
// whereas that set has an action of its own for it. Copying a row from one to the other therefore
// needs more than a new name.
const TButtonRow BtnTIAdjacentAllocations[] = {
    {" &Add Adjacent Allocations", "Add", "Plus",
     "Add new adjacent allocations", "AddItemShow(atAdjacentAllocations)"},
    {"&Delete Adjacent Allocation", "Delete", "Delete", "Delete adjacent allocation", "DeleteAdjacentAllocation"},
    {"Delete A&ll Adjacent Allocations", "DeleteAll", "Delete",
     "Delete all adjacent allocations", "DeleteAllAdjacentAllocation"},
    {"&Edit Adjacent Allocation", "Edit", "Edit", "Edit groups in adjacent allocation", "EditAdjacentAllocation"},
    {"&Sort", "Sort", "SortASC", "Sort adjacent allocations", "Sort(srAdjacentAllocationsTD)"},
};

// Update works from two sources, the classes in each faculty and the teachers assigned to classes,
// so both need to be filled in first. For example, a class listed under Science and taught by
// teacher T puts T into Science. The import fills existing faculties, so these have to be created
// beforehand.
const TButtonRow BtnTITeachersInFaculties[] = {
    {"&Select Teachers in Faculty", "Faculty", "Columns",
     "Select teachers in faculty", "SelectTeachersByFaculty"},
    {"&Update Teachers in Faculties", "Teachers", "Import",
     "Update teachers in selected faculties based on [8B] Classes in Faculties and teachers assigned to "
     "classes in [7A] Class Information", "UpdateTeachersInFaculties"},
    {"&Import Data", "Import", "Edit", "Import teachers into existing faculties", "WizardShow(wtTDImport, 0)"},
};

// The keys named in the hints, Ctrl + X and Ctrl + V, are text for the user; a row has no field
// for a key, so changing the hint does not change the key. What is chosen on this screen is also
// the source for the faculty tags set by AutoStaffFaculties.
const TButtonRow BtnTIClassesInFaculty[] = {
    {"&Cut", "Cut", "Cut", "Cut highlighted cells to clipboard (Ctrl + X)", "ClipBoardCut(true)"},
    {"&Paste", "Paste", "Paste",
     "Paste data from clickboard to highlighted cell column (Ctrl + V)", "ClipBoardPaste"},
    {"&Quick Edit", "QuickEdit", "Edit",
     "Assign selected classes to the highlighted column by clicking on names/codes or using the scroll wheel "
     "or arrow keys (press Esc to end)", "SetQuickEditCol(true)"},
    {"&Select Classes in Faculty", "Select", "Columns", "Select classes in faculty", "SelectClasses"},
    {"&Find Class", "FindClass", "Search", "Find class", "TIClassesInFacultyUnit.FindClass"},
    {"&Import Data", "Import", "Import", "Import classes into existing faculties", "WizardShow(wtTDImport, 0)"},
};

// OpenEmailForm gets no argument, so the action text does not say which report is meant. The same
// text is used by the other email buttons, and the hint is what names the report.
const TButtonRow BtnEmailTT_TITeacherFacultyLoads[] = {
    {"Email &Full Report", "Email", "Email", "Email Teacher Faculty Loads Report", "OpenEmailForm"},
};

// TIClassesToStudentsUnit.DeleteClass takes an added class away from a student, while
// TIClassInformationUnit.DeleteClass deletes the class itself. Losing the prefix would mix up a
// small change with a large one. The add button is named Assign, not Add as on the name lists.
const TButtonRow BtnTIClassesToStudents[] = {
    {"&Add Class", "Assign", "Plus", "Add class to student ", "TIClassesToStudentsUnit.AddClass"},
    {"&Delete Added Class", "Delete", "Delete",
     "Delete added class from student", "TIClassesToStudentsUnit.DeleteClass"},
    {"&Sort Students", "Sort", "SortASC", "Sort students", "Sort(srStudentsTD)"},
    {"I&mport Data", "Import", "Import", "Import data wizard", "WizardShow(wtTDImport, 0)"},
};

// Cut, paste and quick edit use the same actions as BtnTIClassesInFaculty, but here the
// highlighted column receives students and not classes. Import takes the letter M in this set and
// in the other two for students and their classes or bands.
const TButtonRow BtnTIStudentsToClasses[] = {
    {"&Cut", "Cut", "Cut", "Cut highlighted cells to clipboard (Ctrl + X)", "ClipBoardCut(true)"},
    {"&Paste", "Paste", "Paste",
     "Paste data from clipboard to highlighted cell column (Ctrl + V)", "ClipBoardPaste"},
    {"&Quick Edit", "QuickEdit", "Edit",
     "Assign selected students to the highlighted column by clicking on names or using the scroll wheel or "
     "arrow keys (press Esc to end)", "SetQuickEditCol(true)"},
    {"&Sort Students", "Sort", "SortASC", "Sort students", "Sort(srStudentsTD)"},
    {"I&mport Data", "Import", "Import", "Import data wizard", "WizardShow(wtTDImport, 0)"},
};

// Short names are not unique across arrays: Assign here places students in roll classes, in
// BtnTIClassesToStudents it adds a class, and in BtnTPEditTeacherOnOff it assigns a teacher. A
// name therefore has a meaning just within its own set.
const TButtonRow BtnTIStudentsToBands[] = {
    {"&Cut", "Cut", "Cut", "Cut highlighted cells to clipboard (Ctrl + X)", "ClipBoardCut(true)"},
    {"&Paste", "Paste", "Paste",
     "Paste blocked names to column (or double click column to paste names)", "ClipBoardPaste"},
    {"&Quick Edit", "QuickEdit", "Edit",
     "Assign value at cursor by clicking in the highlighted column then use the scroll wheel or up/down arrow "
     "keys (press Esc to End)", "SetQuickEditCol(true)"},
    {"&Assign", "Assign", "Tick",
     "Assign students to the selected roll class based on class assigned in Zarered Iderovu",
     "TIStudentsToBandsUnit.Assign"},
    {"&Sort Students", "Sort", "SortASC", "Sort students", "Sort(srStudentsTD)"},
    {"I&mport Data", "Import", "Import", "Import data wizard", "WizardShow(wtTDImport, 0)"},
};

// A count of students in common needs both sides of the comparison, so one action asks for the
// roll class group and for the class with the students' roll class together.
const TButtonRow BtnTIStudentsInCommon[] = {
    {"&Select Class and Roll Class Group", "", "Select",
     "Select roll class group and class and students roll class to view student numbers in common",
     "SelectGroupAndClass"},
};

// These buttons manage the areas by name. The teachers who cannot serve in an area are kept by
// another screen, with the buttons of BtnTPYardDutyAreasTeachersUnavailable, and the import there
// has the same action text but another hint.
const TButtonRow BtnTIYardDutyAreaNames[] = {
    {"&Add Yard Duty Area Names", "Add", "Plus", "Add yard duty area names", "AddItemShow(atYardDutyAreaName)"},
    {"&Delete Yard Duty Area Name", "Delete", "Delete", "Delete yard duty area name", "DeleteYardDutyAreaName"},
    {"&Sort Yard Duty Areas", "Sort", "SortASc", "Sort yard duty area names", "Sort(srYardDutyAreaTD)"},
    {"&Import Data", "Import", "Import", "Import yard duty area names", "WizardShow(wtTDImport, 0)"},
};

// The delete buttons have three reaches. DeleteLoad clears one duty, DeleteSessionLoad clears a
// whole session for the day or all days, and DeleteUnusedSessions removes extra sessions without
// load on all days. An extra session with a load on Monday alone is thus kept. ReplicateFirstDay
// takes false for the cursor column and true for all sessions, and inserting a session affects all
// days.
const TButtonRow BtnTIYardDutySessionsAndLoads[] = {
    {"&Edit Session Load", "EditAll", "Edit", "Edit yard duty session load", "EditSessionLoad"},
    {"&Delete Duty", "DeleteLoad", "Delete", "Delete yard duty session load", "DeleteLoad"},
    {"De&lete Session Duties", "DeleteLoadAll", "Delete",
     "Delete all yard duty sessions load for this session for day or all days", "DeleteSessionLoad"},
    {"&Quick Edit", "QuickEdit", "Edit",
     "Assign selected yard duty session load by clicking on highlighted cells or using the scroll wheel or "
     "arrow keys (press Esc to end)", "SetQuickEditCol(false)"},
    {"&Find/Replace", "FindReplace", "Search",
     "Find and replace specified value for all sessions for day or all days", "FindAndReplace"},
    {"&Replicate First Day", "Replicate", "Edit",
     "Replicate yard duty session loads for cursor column from first day to all days",
     "TIYardDutySessionsAndLoadsUnit.ReplicateFirstDay(false)"},
    {"Replicate First Day &All Sessions", "ReplicateAll", "Edit",
     "Replicate yard duty session loads of first day to all days",
     "TIYardDutySessionsAndLoadsUnit.ReplicateFirstDay(true)"},
    {"Insert Extra &Session", "InsertSession", "Insert",
     "Insert extra yard duty session after cursor column to all days", "InsertSession"},
    {"Delete &Unused Extra Sessions", "DeleteSession", "Delete",
     "Delete extra yard duty sessions with no duty load on all days", "DeleteUnusedSessions"},
    {"&Import Data", "Import", "Import", "Import yard duty sessions and loads", "WizardShow(wtTDImport, 0)"},
};

// ReplicateFirstDay has no flag here because names and codes are copied together for the whole
// first day. The like-named action for session loads does take one, so the prefix and the argument
// have to be kept in step.
const TButtonRow BtnTIYardDutySessionNames[] = {
    {"&Replicate First Day", "FirstDay", "Edit",
     "Replicate yard duty session names and codes of first day to all days",
     "TIYardDutySessionNamesUnit.ReplicateFirstDay"},
    {"&Import Data", "Import", "Import", "Import yard duty session names and codes", "WizardShow(wtTDImport, 0)"},
};

// Save writes the requirements alone and leaves the timetable data unsaved. The File button goes
// further than clearing the screen, since it deletes the file as well. Create/Update refreshes
// entries whose check boxes are unticked, so ticking a box protects an entry from being rewritten.
// The fourteen captions use fourteen different shortcut letters, which explains unusual ones such
// as the k in Backups.
const TButtonRow BtnTIRequirements[] = {
    {"&Add", "Add", "Insert", "Add requirement on the row at cursor", "addOnRow"},
    {"&Delete", "Delete", "Delete", "Delete  requirement on the row at cursor", "deleteRow(false, false)"},
    {"&Copy", "Copy", "Copy", "Copy the data on the current row and insert it onto the row below", "copyRow"},
    {"&Up", "Up", "ArrowUpBlue", "Move cursor row up", "moveRowUp"},
    {"D&own", "Down", "ArrowDownBlue", "Move cursor row down", "moveRowDown"},
    {"F5 &Refresh", "Refresh", "",
     "Refresh after saving or editing, \"Result\" and \"Remarks\" columns will be updated", "refresh"},
    {"&Save", "Save", "Save", "Save Requirements only, not timetable data", "saveTheFile"},
    {"Create/U&pdate", "CreateUpdate", "Import",
     "Create and Update Requirements from the current database when check boxes are unticked",
     "createUpdateData"},
    {"Sor&t", "Sort", "SortAsc", "Sort based on the column where the cursor is", "sortOrder"},
    {"&Quick Edit", "QEditIt", "Edit", "Quick Edit on the Priority column", "SetQuickEditCol(true)"},
    {"&File", "File", "Delete",
     "Delete all of the information that is currently displayed and the file as well.", "DeleteTheFile"},
    {"Si&gn On/Off", "Finished", "Show", "Toggle between being ready and not ready to sign off", "signOnOff"},
    {"Bac&kups", "Backups", "Copy",
     " Arrange for backup of TD data files with the \"sign off\" string inserted into the file name",
     "signOffFiles"},
    {"Co&mpare Files", "Compare", "Show",
     " Compare Teacher Loads and Allotment with the file saved at Sign off", "TIRequirementsUnit.CompareFiles"},
};

// SelectTwoRollClasses gets true on this screen and false on the matching matrix, which tells the
// shared action where it was called from. TestRollClassMatching exists in both units and is
// prefixed to keep the tests apart.
const TButtonRow BtnTPClashMatrix[] = {
    {"&Test Roll Class Matching", "", "QuestionMark",
     "Test whether roll class pairs can be matched", "TPClashMatrixUnit.TestRollClassMatching"},
    {"&Select Two Roll Classes", "", "Columns",
     "Select two roll classes for conflict matrix display", "SelectTwoRollClasses(true)"},
};

// The buttons follow the order of work: choose two roll classes, enter the periods to be matched,
// then test the match. The feasibility test and the look at a third roll class both speak of a
// completed match, so they come after the cells are filled.
const TButtonRow BtnTPMatchMatrix[] = {
    {"&Select Two Roll Classes", "", "Columns",
     "Select two roll classes for conflict matrix display", "SelectTwoRollClasses(false)"},
    {"&Restart Matching", "", "Template", "Restart matching process", "RestartMatching"},
    {"&Edit Cell", "", "Edit",
     "Edit number of periods to be matched (or double click cell to apply maximum number)", "EnterTwoDigits"},
    {"&Test Feasibility of Completed Match", "", "QuestionMark",
     "Test feasibility of completed match", "TPMatchingMatrixUnit.TestRollClassMatching"},
    {"&Assess 3rd Roll Class", "", "Show", "Assess completed match with a 3rd roll class", "Assess3rdRollClass"},
};

// The two Clashes buttons look along different axes: V keeps the period at the cursor and runs
// over the groups, H keeps the group and runs over the periods. BringOver adds matches to what is
// allocated, whereas GetRollClassAllocations replaces the current allocations. Most actions are
// prefixed, because BtnTPRollClassAllocations has actions of the same names for its own grid.
const TButtonRow BtnTPBlockRollClassAllocations[] = {
    {"&Allocate Group On/Off", "Allocate", "A",
     "Allocate/unallocate group to period", "TPBlockRollClassAllocationsUnit.AllocateGroupOnOff"},
    {"&Lookahead Test", "Lookahead", "binocs",
     "Lookahead for next recommended group allocation or issue", "TPBlockRollClassAllocationsUnit.LookaheadTest"},
    {"&Sieve Allocations", "Sieve", "Filter",
     "Sieve selected allocations for selected roll classes", "TPBlockRollClassAllocationsUnit.Sieve"},
    {"Clashes (&V)", "ClashesV", "Show",
     "View all group clashes for period at cursor", "TPBlockRollClassAllocationsUnit.ClashesVertical"},
    {"Clashes (&H)", "ClashesH", "Show",
     "View all period clashes for group at cursor", "TPBlockRollClassAllocationsUnit.ClashesHorizontal"},
    {"Auto &Block", "AutoBlock", "binocs", "Automatic allocation of blocks", "AutoBlocking"},
    {"Auto Staff &Faculties", "Faculties", "Select",
     "Assign faculty tags to classes based on [8B] Classes in Faculty (for auto staffing)", "AutoStaffFaculties"},
    {"Au&to Staff", "AutoStaff", "Show",
     "Auto staff selected classes with faculty tags ", "TPBlockRollClassAllocationsUnit.AutoStaff"},
    {"Add &Matching", "Matching", "Generator",
     "Add group matches from [11C] Matching Matrix", "TPBlockRollClassAllocationsUnit.BringOver"},
    {"Get &Roll Class Allocations", "RCAllocations", "Generator",
     "Replace current allocations with allocations from [13A] Roll Class Allocations", "GetRollClassAllocations"},
    {"T&imetable View", "TimetableView", "Show", "View blocked allocations in Timetable format", "TimetableView"},
};

// Registered twice in kSetsTD, for TPAutoBlock and for TPAutoAllocate. A change to this row shows
// on both screens, and AutoAllocations has to work for either task.
const TButtonRow BtnTPAutoAllocations[] = {
    {"&Start", "", "Generator", "Start Automatic Allocations", "AutoAllocations"},
};

// Both buttons open views, and both actions appear again in BtnTPTeacherAllocations. The buttons
// for marking a teacher as unavailable are found there and not in this set.
const TButtonRow BtnTPBlockedTeacherAllocations[] = {
    {"Unsc&heduled Teachers", "", "Show",
     "View unscheduled teachers for all specified periods", "UnscheduledTeachers"},
    {"Teacher &On/Off List", "", "Show",
     "View selected teacher availability for all periods and selected allocated groups", "TeachersOnOffList"},
};

// Shares RoomsOnOffList with BtnTPRoomAllocations. Of the four buttons in that set this is the one
// also offered for blocked rooms; marking rooms unavailable is left out here.
const TButtonRow BtnTPRoomPreAllocations[] = {
    {"Room &On/Off List", "", "Show",
     "View selected room availability for all periods and selected allocated groups", "RoomsOnOffList"},
};

// AllocateMeeting is a toggle, so a second click takes the meeting off again.
// BtnTPMeetingAllocations uses the same action, which means it has to suit the blocked and the
// final allocations alike.
const TButtonRow BtnTPMeetingPreAllocations[] = {
    {"&Allocate Meeting On/Off", "Allocate", "A", "Allocate/unallocate meeting", "AllocateMeeting"},
};

// BringOver in this unit replaces the current allocations with the blocked ones, although the
// action of that name in BtnTPBlockRollClassAllocations adds to them. Together with
// GetRollClassAllocations it forms a pair that copies in both directions, so using one straight
// after the other brings no mixture of the two grids.
const TButtonRow BtnTPRollClassAllocations[] = {
    {"&Allocate Group On/Off", "Allocate", "A",
     "Allocate/unallocate group to period", "TPRollClassAllocationsUnit.AllocateGroupOnOff"},
    {"&Lookahead Test", "Lookahead", "binocs",
     "Lookahead for next recommended group allocation or issue", "TPRollClassAllocationsUnit.LookaheadTest"},
    {"Group &Unavailable On/Off", "Unavailable", "U", "Add/remove group unavailable", "GroupUnavailable"},
    {"Swap &Periods", "Swap", "Transfer", "Swap groups in two nominated periods", "SwapAllocationsChoosePeriods"},
    {"&Quick Swap", "QuickSwap", "Transfer", "Drag cursor to swap groups on working line", "QuickSwap(true)"},
    {"&Sieve Allocations", "Sieve", "Filter",
     "Sieve selected allocations for selected roll classes", "TPRollClassAllocationsUnit.Sieve"},
    {"Aut&o Allocate", "AutoAllocate", "Generator",
     "Auto allocate remaining groups", "TPRollClassAllocationsUnit.AutoAllocate"},
    {"Clashes (&V)", "ClashesV", "Show",
     "View all group clashes for period at cursor", "TPRollClassAllocationsUnit.ClashesVertical"},
    {"Clashes (&H)", "ClashesH", "Show",
     "View all period clashes for group at cursor", "TPRollClassAllocationsUnit.ClashesHorizontal"},
    {"Auto Staff &Faculties", "Faculties", "Select",
     "Assign faculty tags to classes based on [8B] Classes in Faculty (for auto staffing)", "AutoStaffFaculties"},
    {"Au&to Staff", "AutoStaff", "Show",
     "Auto staff selected classes with faculty tags", "TPRollClassAllocationsUnit.AutoStaff"},
    {"Get &Blocking", "GetBlocking", "Generator",
     "Replace current allocations with allocations from [12A] Block Roll Class Allocations",
     "TPRollClassAllocationsUnit.BringOver"},
};

// Deleting comes in three steps of growing reach: DeletePeriod drops the entry at the cursor,
// DeleteGroup drops the entries of that group, and DeleteAllRecords empties the list. Periods and
// reason of a group are edited by separate actions.
const TButtonRow BtnTPGroupUnAvailable[] = {
    {"&Add Groups", "AddGroups", "Plus", "Add group unavailables for selected groups and periods", "AddGroups"},
    {"Delete &Period", "DeletePeriod", "Delete",
     "Delete group unavailable", "TPGroupsUnavailableUnit.DeletePeriod"},
    {"&Delete Group", "DeleteGroup", "Delete",
     "Delete all group unavailables for group at cursor", "TPGroupsUnavailableUnit.DeleteGroup"},
    {"Delete A&ll Groups", "DeleteAll", "Delete", "Delete all group unavailables", "DeleteAllRecords"},
    {"&Edit Group Periods", "EditGroup", "Edit", "Edit periods unavailable for group at cursor", "EditPeriods"},
    {"Edit Group &Reason", "EditReasonGroup", "Edit",
     "Edit reason for group unavailable for group at cursor", "EditReasonGroup"},
};

// MakeUnAvailable(true) stands for not at school and false for unavailable. The flag runs the
// other way in AddTeachers and TeacherUnavailable, where true means unavailable, so an argument
// must not be carried over between these sets. The toggles act on one cell, while
// TeachersUnavailable opens the list for longer edits.
const TButtonRow BtnTPTeacherAllocations[] = {
    {"Teacher &Not at School On/Off", "NotAtSchool", "N",
     "Add/remove teacher not at school", "TPTeacherAllocationsUnit.MakeUnAvailable(true)"},
    {"Teacher &Unavailable On/Off", "Unavailable", "U",
     "Add/remove teacher unavailable", "TPTeacherAllocationsUnit.MakeUnAvailable(false)"},
    {"&Teachers Unavailable", "", "Show",
     "Add, edit and delete periods where teachers are unavailable and not at school", "TeachersUnavailable"},
    {"Unsc&heduled Teachers", "", "Show",
     "View unscheduled teachers for all specified periods", "UnscheduledTeachers"},
    {"Teacher &On/Off List", "", "Show",
     "View selected teacher availability for all periods and selected allocated groups", "TeachersOnOffList"},
    {"&Import Data", "Import", "Import",
     "Import teacher unavailable and not at school periods", "WizardShow(wtTDImport, 0)"},
};

// AddTeachers gets false for not at school and true for unavailable. Both kinds end up in one
// list, and the delete and edit buttons make no distinction: deleting a teacher's entries removes
// the not at schools together with the unavailables.
const TButtonRow BtnTPTeachersUnAvailable[] = {
    {"Add Teachers &Not at School", "AddTeachersN", "Plus",
     "Add not at schools for selected teachers and periods", "AddTeachers(false)"},
    {"&Add Teachers Unavailable", "AddTeachersU", "Plus",
     "Add unavailables for selected teachers and periods", "AddTeachers(true)"},
    {"&Delete Period", "DeletePeriod", "Delete",
     "Delete not at school/unavailable at cursor row", "TPTeachersUnavailableUnit.DeletePeriod"},
    {"Delete &Teacher", "DeleteTeacher", "Delete",
     "Delete all not at schools/unavailables for highlighted teacher", "TPTeachersUnavailableUnit.DeleteTeacher"},
    {"Delete A&ll Teachers", "DeleteAll", "Delete",
     "Delete all not at schools/unavailables for all teachers", "DeleteAllTeacher"},
    {"Edit Teacher &Periods", "EditPeriods", "Edit",
     "Edit periods teacher is unavailable/not at school for highlighted teacher", "EditTeacherPeriods"},
    {"Edit Teacher &Reason", "EditTeacherReasons", "Edit",
     "Edit all reasons for teacher unavailables/not at schools for highlighted teacher", "EditTeacherReason"},
};

// DeleteAllRooms clears the unavailable entries of all rooms, while DeleteAllRoom in
// BtnTIRoomNames deletes the rooms themselves. The two action texts differ by one letter and have
// no prefix, so a slip in typing would change what is deleted.
const TButtonRow BtnTPRoomsUnAvailable[] = {
    {"&Add Rooms Unavailable", "AddRooms", "Plus", "Add unavailables for selected rooms and periods", "AddRooms"},
    {"&Delete Period", "DeletePeriod", "Delete",
     "Delete unavailable at cursor row", "TPRoomsUnavailableUnit.DeletePeriod"},
    {"Delete &Room", "DeleteRoom", "Delete",
     "Delete all room unavailables for highlighted room", "TPRoomsUnavailableUnit.DeleteRoom"},
    {"Delete A&ll Rooms", "DeleteAll", "Delete", "Delete all room unavailables for all rooms", "DeleteAllRooms"},
    {"Edit Room &Periods", "EditPeriods", "Edit",
     "Edit periods room is unavailable for highlighted room", "EditRoomPeriods"},
    {"Edi&t Room Reason", "EditRoomReasons", "Edit",
     "Edit all reasons for room unavailables for highlighted room", "EditRoomReason"},
};

// MakeUnAvailable has no flag here, unlike the teachers' version: a room has one kind of absence,
// a teacher has two. The other three buttons open views or lists and leave the cell at the cursor
// alone.
const TButtonRow BtnTPRoomAllocations[] = {
    {"Room &Unavailable On/Off", "Unavailable", "U",
     "Add/remove room unavailable", "TPRoomAllocationsUnit.MakeUnAvailable"},
    {"&Rooms Unavailable", "", "Show",
     "Add, edit and delete periods where rooms are unavailable and not at school", "RoomsUnavailable"},
    {"Unsc&heduled Rooms", "", "Show", "View unscheduled rooms for all specified periods", "UnscheduledRooms"},
    {"Room &On/Off List", "", "Show",
     "View selected room availability for all periods and selected allocated groups", "RoomsOnOffList"},
};

// Allocation and unavailability are separate toggles on the cell, and MeetingsUnavailable opens
// the list with its periods and reasons. As with rooms, MakeUnAvailable needs no flag to name the
// kind of absence.
const TButtonRow BtnTPMeetingAllocations[] = {
    {"&Allocate Meeting On/Off", "Allocate", "A", "Allocate/unallocate meeting", "AllocateMeeting"},
    {"Meeting &Unavailable On/Off", "", "U",
     "Add/remove meeting unavailable", "TPMeetingAllocationsUnit.MakeUnAvailable"},
    {"&Meetings Unavailable", "Unavailable", "Show",
     "Add, edit and delete periods where meetings are unavailable", "MeetingsUnavailable"},
};

// The three delete actions are prefixed, and for DeleteMeeting and DeleteAllMeetings this is
// vital: under TIMeetingsUnit the same names delete meetings, here they clear the periods in which
// meetings cannot take place.
const TButtonRow BtnTPMeetingsUnAvailable[] = {
    {"&Add Meetings Unavailable", "Select", "Plus",
     "Add unavailables for selected meetings and periods", "AddMeetings"},
    {"&Delete Period", "Delete", "Delete",
     "Delete unavailable at cursor row", "TPMeetingUnavailableUnit.DeletePeriod"},
    {"Delete &Meeting", "DeleteMeeting", "Delete",
     "Delete all meeting unavailables for highlighted meeting", "TPMeetingUnavailableUnit.DeleteMeeting"},
    {"Delete A&ll Meetings", "DeleteAll", "Delete",
     "Delete all meeting unavailables for all meetings", "TPMeetingUnavailableUnit.DeleteAllMeetings"},
    {"Edit Meeting &Periods", "EditPeriods", "Edit",
     "Edit periods meeting is unavailable for highlighted meeting", "EditMeetingPeriods"},
    {"Edi&t Meeting Reason", "EditMeetingReason", "Edit",
     "Edit all reasons for meeting unavailables for highlighted meeting", "EditMeetingReason"},
};

// The toggle acts in the room columns to the right of the periods, so the cursor has to stand
// there. A period column is not a place where a room can be given to a class.
const TButtonRow BtnTPRURAllocations[] = {
    {"&Allocate Room On/Off", "Allocate", "A",
     "Allocate/unallocate room to class (in room columns to the right of periods)", "AllocateRoomOnOff"},
};

// Undo comes in several reaches: UndoEdit for one edit, then one action each for class, room and
// teacher edits on all days, and UndoAllEdits for everything. Auto assign leaves classes that have
// a room untouched. The lists opened here, RoomOnOffList and TeacherOnOffList, can assign to the
// selected class; the plural RoomsOnOffList and TeachersOnOffList of other sets are offered for
// viewing.
const TButtonRow BtnTPEditTimetable[] = {
    {"&Auto Assign Rooms", "", "Generator", "Auto assign rooms to classes with no room", "AssignRooms"},
    {"&Edit Cell", "Edit", "Edit", "Edit value", "TPEditTimetableUnit.EditCell"},
    {"&Blank Cell", "Blank", "Template", "Blank value", "BlankCell"},
    {"U&ndo Edit", "", "Redo", "Undo edit", "UndoEdit"},
    {"Undo All Edits", "", "Redo", "Undo all edits on all days", "TPEditTimetableUnit.UndoAllEdits"},
    {" Undo &Class Edits", "", "Redo", "Undo all class code/name edits on all days", "UndoClassNameEdits"},
    {"Und&o Room Edits", "", "Redo", "Undo all room code/name edits on all days", "UndoRoomEdits"},
    {"Un&do Teacher Edits", "", "Redo", "Undo all teacher code/name edits on all days", "UndoTeacherEdits"},
    {"R&UR List", "RURList", "Show",
     "View room availability for selected room usage record and assign rooms to selected class", "RUROnOffList"},
    {"&Room List", "RoomList", "Show",
     "View room availability and assign rooms to selected class", "RoomOnOffList"},
    {"&Teacher List", "TeacherList", "Show",
     "View teacher availability and assign teachers to selected class", "TeacherOnOffList"},
};

// The load difference is the proposed load minus the actual load: 20 proposed against 18 actual
// gives 2. SortOnLoadDifference is also the action for sorting rooms, where the order is by
// clashes, so it has to find out which list is shown.
const TButtonRow BtnTPEditTeacherOnOff[] = {
    {"&Assign Teacher", "Assign", "Edit", "Assign teacher to class", "TPEditTimetableOnOffUnit.AssignTeacher"},
    {"&Sort", "Sort", "SortASC",
     "Sort teachers on load difference (proposed load - actual load)", "SortOnLoadDifference"},
    {"&Teacher Timetable", "Timetable", "Show",
     "View individual timetable in supplementary list", "TPEditTimetableOnOffUnit.ShowTimetable"},
};

// AssignRoom sets the room for the period at the cursor, while AssignRoomAllPeriods writes it into
// class information and so reaches all periods of the class. RemoveAllRoomsAssigned undoes both,
// taking away the edits and the room entered there. Despite its name, SortOnLoadDifference orders
// rooms by clashes, lowest first.
const TButtonRow BtnTPEditRoomOnOff[] = {
    {"&Assign Room", "Assign", "Edit",
     "Assign room to selected class for period at cursor", "TPEditTimetableOnOffUnit.AssignRoom"},
    {"&Sort", "Sort", "SortASC", "Sort rooms by clashes in ascending order", "SortOnLoadDifference"},
    {"&Room Timetable", "Timetable", "Show",
     "View individual timetable in supplementary list", "TPEditTimetableOnOffUnit.ShowTimetable"},
    {"Assign Room in [7A] &Class Information", "AssignAll", "Edit",
     "Assign room to selected class for all periods", "AssignRoomAllPeriods"},
    {"R&emove Rooms", "RemoveAll", "Delete",
     "Remove edits and room entered in [7A] from selected class", "RemoveAllRoomsAssigned"},
};

// TeacherUnavailable(false) means not at school and true means unavailable, the reverse of
// MakeUnAvailable in BtnTPTeacherAllocations. The two large deletes touch different data:
// DeleteAllAllocations removes the duties given out, DeleteTeacherAvailability removes the absence
// records of selected teachers. AutoStaff is prefixed because class information and both
// allocation grids have their own.
const TButtonRow BtnTPAllocateYardDuties[] = {
    {"&Allocate Yard Duty On/Off", "Allocate", "A",
     "Allocate/unallocate yard duty to teacher", "AllocateOnOff(true)"},
    {"Delete A&ll Allocations", "DeleteAll", "Delete",
     "Delete all yard duty allocations", "DeleteAllAllocations"},
    {"Teacher &Not at School On/Off", "Not", "N",
     "Add/remove teacher not at school", "TeacherUnavailable(false)"},
    {"Teacher &Unavailable On/Off", "Unavailable", "U",
     "Add/remove teacher unavailable", "TeacherUnavailable(true)"},
    {"&Quick Edit", "QuickEdit", "Edit",
     "Assign not at school, unavailable or blank cell at cursor by clicking on highlighted cells or using the "
     "scroll wheel or arrow keys (press Esc to end)", "SetQuickEditCol(false)"},
    {"Teacher Availability", "DeleteTeacherAvailability", "Delete",
     "Remove unavailable or not at school records for selected teachers", "DeleteTeacherAvailability"},
    {"Areas Teachers Una&vailable", "AvailableAreas", "Show",
     "Add and delete teachers unavailable for specific yard duty areas", "AreasTeachersUnavailable"},
    {"Au&to Staff Yard Duties", "AutoStaff", "Users",
     "Auto staff all yard duties", "TPYardDutyAllocationsUnit.AutoStaff"},
    {"&Import Data", "Import", "Import", "Import yard duty teacher allocations", "WizardShow(wtTDImport, 0)"},
};

// Unavailable here concerns a teacher and an area, not a teacher and a period as in
// BtnTPAllocateYardDuties. Quick edit passes false, like the duty grid from which the
// AreasTeachersUnavailable button leads to these records.
const TButtonRow BtnTPYardDutyAreasTeachersUnavailable[] = {
    {"Area &Unavailable On/Off", "Unavailable", "U", "Add/remove yard duty area unavailable", "Unavailable"},
    {"&Quick Edit", "QuickEdit", "Edit",
     "Assign value at cursor by clicking in the highlighted column then use the scroll wheel or up/down arrow "
     "keys (press Esc to End)", "SetQuickEditCol(false)"},
    {"&Import Data", "Import", "Import",
     "Import yard duty teacher areas unavailable", "WizardShow(wtTDImport, 0)"},
};

// Apart from the hint this row equals the other full report rows registered as BtnEmailTT. The
// arrays stay separate so that each screen can name its own report.
const TButtonRow BtnEmailTT_TRMasterTimetables[] = {
    {"Email &Full Report", "Email", "Email", "Email Individual Master Timetables", "OpenEmailForm"},
};

// Kept apart from the master timetable row for its hint, which speaks of faculties. A new caption
// for full reports would have to be entered in each of these arrays.
const TButtonRow BtnEmailTT_TRFacultyTimetables[] = {
    {"Email &Full Report", "Email", "Email", "Email Individual Faculty Timetables", "OpenEmailForm"},
};

// Both buttons run OpenEmailForm, so the action text cannot tell them apart; the short names
// FullEmail and Email do. Here Email means mail to individual teachers, whereas in the single full
// report rows the same name stands for the report itself.
const TButtonRow BtnEmailFullReport_TRIndividualTeacherTimetables[] = {
    {"Email &Full Report", "FullEmail", "Email", "Email Individual Teacher Timetables Report", "OpenEmailForm"},
    {"&Email Teachers", "Email", "Email", "Email individual teachers - timetables", "OpenEmailForm"},
};

// The report mailed here is the teacher loads, not the loads by faculty, which
// BtnEmailTT_TITeacherFacultyLoads covers for its own task.
const TButtonRow BtnEmailTT_TRTeacherLoads[] = {
    {"Email &Full Report", "Email", "Email", "Email Teacher Loads Report", "OpenEmailForm"},
};

// A meeting timetable can be mailed as a full report only, so there is no second button for single
// recipients as in the teacher and student sets.
const TButtonRow BtnEmailTT_TRMeetingsTimetable[] = {
    {"Email &Full Report", "Email", "Email", "Email Meeting Timetable Report", "OpenEmailForm"},
};

// Individual in the hint refers to one timetable per room within the report; the mail is still the
// full report and not one message for each room.
const TButtonRow BtnEmailTT_TRIndividualRoomTimetables[] = {
    {"Email &Full Report", "Email", "Email", "Email Individual Room Timetables Report", "OpenEmailForm"},
};

// Sorting uses srStudentsTD, the same argument as on the student entry screens, so it is the same
// order that is asked for. The two email buttons again share one action and differ by FullEmail
// and Email.
const TButtonRow BtnTRStudentTT[] = {
    {"&Sort Students", "", "SortAsc", "Sort students", "Sort(srStudentsTD)"},
    {"Email &Full Report", "FullEmail", "Email", "Email Individual Student Timetables Report", "OpenEmailForm"},
    {"&Email Students", "Email", "Email", "Email individual students - timetable", "OpenEmailForm"},
};

// Repeats the pair of BtnEmailFullReport_TRIndividualTeacherTimetables under the same set name,
// but for class lists. Only the hints differ, so changes to captions or names belong in both
// arrays.
const TButtonRow BtnEmailFullReport_TRTeacherClassLists[] = {
    {"Email &Full Report", "FullEmail", "Email", "Email Teacher Class Lists Report", "OpenEmailForm"},
    {"&Email Teachers", "Email", "Email", "Email individual teachers - class lists", "OpenEmailForm"},
};

// The counterpart of the teacher class lists for rooms. It has the full report alone, as a room is
// no recipient of mail.
const TButtonRow BtnEmailTT_TRRoomClassLists[] = {
    {"Email &Full Report", "Email", "Email", "Email Individual Room Class Lists", "OpenEmailForm"},
};

// Registered as BtnEmailTT for the yard duty report. The buttons that change the duties belong to
// BtnTPAllocateYardDuties and are not offered with the report.
const TButtonRow BtnEmailTT_TRYardDutyTimetable[] = {
    {"Email &Full Report", "Email", "Email", "Email Yard Duty Timetable Report", "OpenEmailForm"},
};

// Publishing takes effect on the nominated start date, but the Save button makes the data visible
// at once, so the two are not interchangeable. Deleting is split as well: DeleteArchiveFile takes
// a file out of the published folder, DeleteAllArchiveFiles clears the history kept in this file.
// The last button starts the wizard with another type and with 3 as second argument, where the
// imports pass 0.
const TButtonRow BtnTRPublishHistoryTimetableDataStore[] = {
    {"&Publish Timetable", "Publish", "Export",
     "Publish to Dazer Ovurududo and/or V9 Corvelle.  This data will display on your nominated start date.",
     "PublishTimetable"},
    {"&Delete Published Timetable File", "Delete", "Delete",
     "Delete the file from the published folder so that it is no longer visible in Dazer Ovurududo",
     "DeleteArchiveFile"},
    {"&Clear Published Timetable File History", "DeleteAll", "Delete",
     "Delete the timetable published history from this file", "DeleteAllArchiveFiles"},
    {"&Save to V8.1 Corvelle", "SaveCorvelle", "Export",
     "Save files for V8.1 Corvelle. This data will display immediately", "ExportCorvelleTDV81(true, 0, true)"},
    {"Publish Timetable for &Vantrell", "PublishdtoDatastore", "Export",
     "Publish to Vantrell. This data will display on your nominated start date.",
     "WizardShow(wtUploadPublishedTimetable, 3)"},
};

// Each entry gives a task, the set name as text and the array; an optional tab bit limits it to
// one tab. A task may occur more than once: TIAutoStaff has an entry for tab 0, one for tab 1 and
// one without a bit for the other tabs, and the limited ones are listed before the general one. An
// array may also serve several tasks, as BtnTPAutoAllocations does. The set name is written by
// hand, so renaming an array does not change it.
const TTaskButtons kSetsTD[] = {
    Set(TIDayNames, "BtnTIDayNames", BtnTIDayNames),
    Set(TIPeriodDetails, "BtnTIPeriodDetails", BtnTIPeriodDetails),
    Set(TIAllocationPeriodConstraints, "BtnTIAllocationPeriodConstraints", BtnTIAllocationPeriodConstraints),
    Set(TIYearLevelCodes, "BtnTIYearLevelCodes", BtnTIYearLevelCodes),
    Set(TIRollClassNames, "BtnTIRollClassNames", BtnTIRollClassNames),
    Set(TIFacultyNames, "BtnTIFacultyNames", BtnTIFacultyNames),
    Set(TIFacultyGroups, "BtnTIFacultyGroupNames", BtnTIFacultyGroupNames),
    Set(TITeacherNames, "BtnTITeacherNames", BtnTITeacherNames),
    Set(TITeachersCompareFiles, "BtnTITeacherCompareFiles", BtnTITeacherCompareFiles, TabBit(0)),
    Set(TIMeetings, "BtnTIMeetings", BtnTIMeetings),
    Set(TIUnscheduledDuties, "BtnTIUnscheduledDuties", BtnTIUnscheduledDuties),
    Set(TITeacherFaculties, "BtnTITeacherFaculties", BtnTITeacherFaculties),
    Set(TIRoomNames, "BtnTIRoomNames", BtnTIRoomNames),
    Set(TIStudentFiles, "BtnTIStudentFiles", BtnTIStudentFiles),
    Set(TIStudentList, "BtnEmailTT", BtnEmailTT_TIStudentList),
    Set(TIStudentFilesImport, "BtnTIStudentFilesImport", BtnTIStudentFilesImport),
    Set(TITimetableClassesImport, "BtnTITimetableClassesImport", BtnTITimetableClassesImport),
    Set(TIClassInformation, "BtnTIClassInformation", BtnTIClassInformation),
    // The auto-staffing results follow the supplementary tab: class teachers, yard duties, the rest.
    Set(TIAutoStaff, "BtnTIAutoStaffClassTeachers", BtnTIAutoStaffClassTeachers, TabBit(0)),
    Set(TPAutoStaff, "BtnTIAutoStaffClassTeachers", BtnTIAutoStaffClassTeachers, TabBit(0)),
    Set(TPAutoStaffYD, "BtnTIAutoStaffClassTeachers", BtnTIAutoStaffClassTeachers, TabBit(0)),
    Set(TIAutoStaff, "BtnTIAutoStaffYardDuty", BtnTIAutoStaffYardDuty, TabBit(1)),
    Set(TPAutoStaff, "BtnTIAutoStaffYardDuty", BtnTIAutoStaffYardDuty, TabBit(1)),
    Set(TPAutoStaffYD, "BtnTIAutoStaffYardDuty", BtnTIAutoStaffYardDuty, TabBit(1)),
    Set(TIAutoStaff, "BtnTIAutoStaffRestore", BtnTIAutoStaffRestore),
    Set(TPAutoStaff, "BtnTIAutoStaffRestore", BtnTIAutoStaffRestore),
    Set(TPAutoStaffYD, "BtnTIAutoStaffRestore", BtnTIAutoStaffRestore),
    Set(TIClassNames, "BtnTIClassNames", BtnTIClassNames),
    Set(TIMRCGs, "BtnTIMRCGs", BtnTIMRCGs),
    Set(TIBands, "BtnTIBands", BtnTIBands),
    Set(TIRURs, "BtnTIRURs", BtnTIRURs),
    Set(TISameTeacher, "BtnTISameTeacher", BtnTISameTeacher),
    Set(TIAdjacentAllocations, "BtnTIAdjacentAllocations", BtnTIAdjacentAllocations),
    Set(TITeachersInFaculties, "BtnTITeachersInFaculties", BtnTITeachersInFaculties),
    Set(TIClassesInFaculty, "BtnTIClassesInFaculty", BtnTIClassesInFaculty),
    Set(TITeacherFacultyLoads, "BtnEmailTT", BtnEmailTT_TITeacherFacultyLoads),
    Set(TIClassesToStudents, "BtnTIClassesToStudents", BtnTIClassesToStudents),
    Set(TIStudentsToClasses, "BtnTIStudentsToClasses", BtnTIStudentsToClasses),
    Set(TIStudentsToBands, "BtnTIStudentsToBands", BtnTIStudentsToBands),
    Set(TIStudentsInCommon, "BtnTIStudentsInCommon", BtnTIStudentsInCommon),
    Set(TIYardDutyAreaNames, "BtnTIYardDutyAreaNames", BtnTIYardDutyAreaNames),
    Set(TIYardDutySessionsAndLoads, "BtnTIYardDutySessionsAndLoads", BtnTIYardDutySessionsAndLoads),
    Set(TIYardDutySessionNames, "BtnTIYardDutySessionNames", BtnTIYardDutySessionNames),
    Set(TIRequirements, "BtnTIRequirements", BtnTIRequirements),
    Set(TPClashMatrix, "BtnTPClashMatrix", BtnTPClashMatrix),
    Set(TPMatchingMatrix, "BtnTPMatchMatrix", BtnTPMatchMatrix),
    Set(TPBlockRollClassAllocations, "BtnTPBlockRollClassAllocations", BtnTPBlockRollClassAllocations),
    Set(TPAutoBlock, "BtnTPAutoAllocations", BtnTPAutoAllocations),
    Set(TPAutoAllocate, "BtnTPAutoAllocations", BtnTPAutoAllocations),
    Set(TPBlockedTeacherAllocations, "BtnTPBlockedTeacherAllocations", BtnTPBlockedTeacherAllocations),
    Set(TPBlockedRoomAllocations, "BtnTPRoomPreAllocations", BtnTPRoomPreAllocations),
    Set(TPBlockedMeetingAllocations, "BtnTPMeetingPreAllocations", BtnTPMeetingPreAllocations),
    Set(TPRollClassAllocations, "BtnTPRollClassAllocations", BtnTPRollClassAllocations),
    Set(TPGroupsUnavailable, "BtnTPGroupUnAvailable", BtnTPGroupUnAvailable),
    Set(TPTeacherAllocations, "BtnTPTeacherAllocations", BtnTPTeacherAllocations),
    Set(TPTeachersUnavailable, "BtnTPTeachersUnAvailable", BtnTPTeachersUnAvailable),
    Set(TPRoomsUnavailable, "BtnTPRoomsUnAvailable", BtnTPRoomsUnAvailable),
    Set(TPRoomAllocations, "BtnTPRoomAllocations", BtnTPRoomAllocations),
    Set(TPMeetingAllocations, "BtnTPMeetingAllocations", BtnTPMeetingAllocations),
    Set(TPMeetingsUnavailable, "BtnTPMeetingsUnAvailable", BtnTPMeetingsUnAvailable),
    Set(TPRURAllocations, "BtnTPRURAllocations", BtnTPRURAllocations),
    Set(TPEditTimetable, "BtnTPEditTimetable", BtnTPEditTimetable),
    Set(TPEditTeacherOnOff, "BtnTPEditTeacherOnOff", BtnTPEditTeacherOnOff),
    Set(TPEditRoomOnOff, "BtnTPEditRoomOnOff", BtnTPEditRoomOnOff),
    Set(TPAllocateYardDuties, "BtnTPAllocateYardDuties", BtnTPAllocateYardDuties),
    Set(TPYardDutyAreasTeachersUnavailable,
        "BtnTPYardDutyAreasTeachersUnavailable", BtnTPYardDutyAreasTeachersUnavailable),
    Set(TRMasterTimetables, "BtnEmailTT", BtnEmailTT_TRMasterTimetables),
    Set(TRFacultyTimetables, "BtnEmailTT", BtnEmailTT_TRFacultyTimetables),
    Set(TRIndividualTeacherTimetables, "BtnEmailFullReport", BtnEmailFullReport_TRIndividualTeacherTimetables),
    Set(TRTeacherLoads, "BtnEmailTT", BtnEmailTT_TRTeacherLoads),
    Set(TRMeetingsTimetable, "BtnEmailTT", BtnEmailTT_TRMeetingsTimetable),
    Set(TRIndividualRoomTimetables, "BtnEmailTT", BtnEmailTT_TRIndividualRoomTimetables),
    Set(TRStudentTimetables, "BtnTRStudentTT", BtnTRStudentTT),
    Set(TRTeacherClassLists, "BtnEmailFullReport", BtnEmailFullReport_TRTeacherClassLists),
    Set(TRRoomClassLists, "BtnEmailTT", BtnEmailTT_TRRoomClassLists),
    Set(TRYardDutyTimetable, "BtnEmailTT", BtnEmailTT_TRYardDutyTimetable),
    Set(TRPublishHistory, "BtnTRPublishHistoryTimetableDataStore", BtnTRPublishHistoryTimetableDataStore),
};

// Project is tested before it is used, so with no project open the result is NilT and not a call
// through a null pointer. The task is read afresh on each call and not stored, which lets the
// buttons follow a change of screen.
int TaskTD() { return Project ? Project->GetTaskTD() : NilT; }

}  // namespace

// Hands out one table by reference, so building the buttons and resolving a click work on the same
// entries in the same order.
const TButtonTable& ButtonTableTD() {
  // Created on the first call and kept until the program ends, so the returned reference stays
  // valid. The count is taken from the array itself, and a new entry in kSetsTD is included
  // without a number to update.
  static const TButtonTable table{kSetsTD, int(std::size(kSetsTD))};
  return table;
}

// The data check comes first and ends the expression when it reports missing data: the result is
// then false and MakeTaskButtons is not called. Otherwise the caller gets the result of
// MakeTaskButtons for the current task.
bool ButtonDetailsTD() { return !IfDataAbsentTD() && MakeTaskButtons(ButtonTableTD(), TaskTD()); }

// Looks up the task again at the time of the click, so the buttons have to be rebuilt through
// ButtonDetailsTD after a change of task; otherwise ATag would be resolved against a different set
// from the one on show. Unlike ButtonDetailsTD it does not ask whether data is absent.
void sbButtonClickTD(int ATag) { ClickTaskButton(ButtonTableTD(), TaskTD(), ATag); }
