/*
 * Holds the options module's task buttons as constant tables and connects them to the tasks that
 * show them. Each row gives a caption, a short name, an image name, a hint and the text of the
 * routine to run. One list ties every task to its row array, and the functions at the end pass
 * that list with the project's current task to the shared button code, once to make the buttons
 * and once to handle a click. Supporting another task means adding a row array, or reusing one,
 * and an entry in the list.
 */
#include "options/screens/button_sets_so.h"

#include <iterator>

#include "ui/frame/button_sets.h"
#include "core/project.h"
#include "core/task_names.h"

namespace {

// The ampersand marks the access key, and no two captions here share one. "De&lete Students in
// Set" uses L because D belongs to "&Delete Student", so a new caption needs a letter other than
// A, D, Q, E, L, S, I, M and C.
const TButtonRow BtnSIStudentNames[] = {
    {"&Add Students", "Add", "Plus", "Add new students", "AddItemShow(atStudents)"},
    {"&Delete Student", "Delete", "Delete", "Delete student", "SIStudentNamesUnit.DeleteStudent"},
    {"&Quick Edit", "QuickEdit", "Edit",
     "Assign value at cursor by clicking on selected cells in the highlighted column or clicking in the "
     "highlighted column then using the scroll wheel or up/down arrow keys (press ESC to end)",
     "SetQuickEditCol(true)"},
    {"&Edit Set Name", "EditSetName", "Edit",
     "Edit name of set (roll class, year level, house, home group or web choices) at cursor cell", "EditSetName"},
    {"De&lete Students in Set", "DeleteInSet", "Delete",
     "Delete students in set (roll class, year level, house, home group or web choices) at cursor cell",
     "DeleteStudentsInSet"},
    {"&Sort Students", "Sort", "SortASC", "Sort students", "Sort(srStudentsSO)"},
    {"&Import Data", "Import", "Import",
     "Import changes, new records or delete records not contained in import file", "WizardShow(wtSOImport, 0)"},
    {"E&mail Students", "Email", "Email", "Email individual students", "OpenEmailForm"},
    {"&Compare Files", "Compare", "Show", "Compare with student details in other files",
     "SIStudentNamesUnit.CompareFiles"},
};

// This array is registered with an extra tab argument, unlike the others, so its buttons are tied
// to the first tab bit of the compare task.
const TButtonRow BtnSIStudentsFileCompare[] = {
    {"&Link Student File", "Link", "Plus", "Link new file not listed", "LinkStudentCompareFile"},
    {"&Remove Link", "Remove", "Delete", "Remove link to file", "RemoveStudentCompareFile"},
    {"&Select File", "Select", "Select",
     "Select file at cursor to compare with current file", "SelectStudentCompareFile"},
};

// The cut, paste and quick edit routines are the same ones the two later set tables name, but the
// paste and quick edit hints are worded differently here. "RollClassesFromGrid" depends on the set
// type, as its hint tells the user.
const TButtonRow BtnSIRollClassSets[] = {
    {"&Cut", "Cut", "Cut", "Cut highlighted cells to clipboard (Ctrl + X)", "ClipBoardCut(true)"},
    {"&Paste", "Paste", "Paste", "Paste names from clipboard to cursor column (Ctrl+V)", "ClipBoardPaste"},
    {"&Quick Edit", "QuickEdit", "Edit",
     "Assign selected students to the highlighted column by clicking on names/codes or using the scroll wheel "
     "or up/down arrow keys (press Esc to end)", "SetQuickEditCol(true)"},
    {"&Roll Classes from Grid", "RCFromGrid", "Edit",
     "Assign students to roll class based on class assignments on grid.  Students will be assigned to roll "
     "classes used by the assigned classes. (Select Roll Class as the set type to use this functionality)",
     "RollClassesFromGrid"},
    {"&Summary", "Summary", "Show", "Summary of number of students in each set", "SetSummary"},
};

// The three code character buttons share one routine and differ in the letter passed: 'I' inserts,
// 'D' deletes and 'E' edits. The argument is part of the text, so a changed letter would turn one
// button into another.
const TButtonRow BtnSIOptionDetails[] = {
    {"&Add Options", "Add", "Plus", "Add new option", "AddItemShow(atOptionNames)"},
    {"&Delete Option", "Delete", "Delete", "Delete option", "DeleteOption"},
    {"&Quick Edit", "QuickEdit", "Edit",
     "Assign value at cursor by clicking on selected cells in the highlighted column or clicking in the "
     "highlighted column then using the scroll wheel or up/down arrow keys (press ESC to end)",
     "SetQuickEditCol(true)"},
    {"&Find/Replace", "Replace", "Search",
     "Find and replace text in option name or code", "SIOptionDetailsUnit.FindReplace"},
    {"Insert &Code Character", "Char1", "Insert",
     "Insert character in selected position in all option codes", "CharCode('I')"},
    {"De&lete Code Character", "Char2", "Delete",
     "Delete character in selected position in all option codes", "CharCode('D')"},
    {"&Edit Code Character", "Char3", "Edit",
     "Edit character in selected position in all option codes", "CharCode('E')"},
    {"&Sort Options", "Sort", "SortASC", "Sort options", "Sort(srOptionsRwSO)"},
    {"&Import Data", "Import", "Import",
     "Import changes, new records or delete records not contained in import file", "WizardShow(wtSOImport, 0)"},
};

// Both mail buttons name the same routine, "OpenEmailForm", without an argument. What tells the
// rows apart is the short name, "FullEmail" for the report and "Email" for single students, so
// these must stay different.
const TButtonRow BtnSIStudentPreferencesSummary[] = {
    {"&Global Nominations", "Global", "Edit", "Add preference nominations to selected students", "GlobalEntry"},
    {"&Copy Nomination", "Copy", "Copy",
     "Copy preference nominations from one option to another for selected students", "CopyNomination"},
    {"Copy &Sub-Grid Nominations", "CopySubGrid", "Copy",
     "Copy preference nominations from selected sub-grid option to next sub-grid", "CopySubGridNomination"},
    {"&Delete Nominations", "Delete", "Delete",
     "Delete preference nominations from selected students", "DeleteNominations"},
    {"&Adjust", "Adjust", "Edit",
     "Reduce units to be assigned to number nominated for selected students", "SIPreferenceSummaryUnit.Adjust"},
    {"E&qual", "Equal", "Edit",
     "Increase units to be assigned to number assigned in locked classes for selected students", "Equal"},
    {"&Import Data", "Import", "Import", "Import student preferences", "WizardShow(wtSOImport, 0)"},
    {"Email &Full Report", "FullEmail", "Email", "Email Student Preferences Summary Report", "OpenEmailForm"},
    {"&Email Students", "Email", "Email", "Email individual students - preferences", "OpenEmailForm"},
};

// The routines carry a unit prefix because the other preference screens have buttons with the same
// bare routine names. Without the prefix the text would not say which screen's insert or delete is
// meant.
const TButtonRow BtnSIPreferencesMouse1[] = {
    {"&Insert Preference", "Insert", "Insert",
     "Add highlighted option as preference", "SIPreferencesMouse1Unit.InsertPreference(true)"},
    {"&Delete Preference", "Delete", "Delete",
     "Delete highlighted option as preference ", "SIPreferencesMouse1Unit.DeletePreference"},
};

// Same captions, images and hints as the table before it; only the unit in the routine text
// differs. A wording change in one table usually belongs in the other too.
const TButtonRow BtnSIPreferencesMouse3[] = {
    {"&Insert Preference", "Insert", "Insert",
     "Add highlighted option as preference", "SIPreferencesMouse3Unit.InsertPreference(true)"},
    {"&Delete Preference", "Delete", "Delete",
     "Delete highlighted option as preference ", "SIPreferencesMouse3Unit.DeletePreference"},
};

// Has a delete button but no insert button, unlike the two mouse tables. The unit prefix again
// picks this screen's own delete routine.
const TButtonRow BtnSIPreferencesKeyboard[] = {
    {"&Delete Preference", "Delete", "Delete",
     "Delete highlighted option as preference ", "SIPreferencesKeyboardUnit.DeletePreference"},
};

// A single report button. Its short name is "Email", whereas the tables that also mail individual
// students keep that name for the second button and call the report "FullEmail".
const TButtonRow BtnSIStudentsNominatingOption[] = {
    {"Email &Full Report", "Email", "Email", "Email Students Nominating Option Report", "OpenEmailForm"},
};

// Classes and lines each come as a pair, one routine for the cursor's option and one for the
// selected options. The names do not follow one pattern: "CalcNoClasses" goes with
// "CalcNoClassesAll", but "CalcLines" goes with "CalcNoLinesAll", so copy them exactly.
const TButtonRow BtnSITallies[] = {
    {"&Quick Edit", "QuickEdit", "Edit",
     "Assign value at cursor by clicking on selected cells in the highlighted column or clicking in the "
     "highlighted column then using the scroll wheel or up/down arrow keys (press ESC to end)",
     "SetQuickEditCol(true)"},
    {"&Classes", "Classes", "Generator",
     "Calculate number of classes required from maximum class size and student nominations (excluding reserve "
     "preferences) ", "CalcNoClasses"},
    {"Classes &All Options", "ClassesAll", "Generator",
     "Calculate number of classes required from maximum class size and student nominations (excluding reserve "
     "preferences) for selected options", "CalcNoClassesAll"},
    {"&Lines", "Lines", "Generator",
     "Calculate number of lines required from maximum class size and student nominations (excluding reserve "
     "preferences)", "CalcLines"},
    {"Lines All &Options", "LinesAll", "Generator",
     "Calculate number of lines required from maximum class size and student nominations (excluding reserve "
     "preferences) for selected options", "CalcNoLinesAll"},
    {"&Teachers All Options", "Teachers", "Edit",
     "Set teachers to number of classes for selected options", "Teachers"},
    {"&Edit Auto Create Options", "AutoCreate", "Edit",
     "Select options to be placed on grid when using Auto Create", "AutoCreateOptions"},
    {"&Import Data", "Import", "Import", "Import tallies", "WizardShow(wtSOImport, 0)"},
};

// The short name is empty here, as it is in a few of the report tables, so code that looks a
// button up by that name cannot find this one.
const TButtonRow BtnSIConflictMatrix[] = {
    {"&Conflicts Between Multiple Options", "", "Plus",
     "Select extra options to analyse for conflicts", "AddExtraOptions"},
};

// Eight constraint tasks share this array, from not nominated to exclusive joins. A change to a
// row therefore shows on all eight displays, and the routines behind it have to work for whichever
// of those tasks is current.
const TButtonRow BtnSIOptionConstraints[] = {
    {"&Add Group", "Add", "Plus", "Add new group of options", "AddGroup"},
    {"&Delete Group", "Delete", "Delete", "Delete group of options", "SIOptionConstraintsUnit.DeleteGroup"},
    {"&Edit Group", "Edit", "Edit", "Edit group of options", "SIOptionConstraintsUnit.EditGroup"},
    {"Delete A&ll Groups", "DeleteAll", "Delete", "Delete all groups of options", "DeleteAllGroups"},
};

// "LinkFile" has a unit prefix while "RemoveLink" is a bare name. The text is the only tie between
// a button and its routine, so renaming a routine has to be matched here by hand.
const TButtonRow BtnSILinkPrerequisiteFiles[] = {
    {"&Link File (other than current file)", "Open", "Open",
     "Link a Zarered Iderovu file", "SIPrerequisitesUnit.LinkFile"},
    {"&Remove Link", "Delete", "Delete", "Remove link to Zarered Iderovu file", "RemoveLink"},
};

// The routine names are singular although the captions are plural; the text has to match the
// routine, not the caption.
const TButtonRow BtnSIAddPrerequisites[] = {
    {"&Add Prerequisites", "Add", "Plus", "Add new prerequisites", "AddPrerequisite"},
    {"&Delete Prerequisites", "Delete", "Delete", "Delete prerequisites", "DeletePrerequisite"},
};

// Shared by the line joins and line restrictions tasks. The first button works on one option and
// the second on the selected options, each through its own routine.
const TButtonRow BtnSIOptionConstraintsLines[] = {
    {"&Edit Lines", "Edit", "Edit", "Edit lines for option", "EditLinesSubGrids"},
    {"Edit Lines &Options", "EditAll", "Edit",
     "Edit lines for selected options", "EditLinesSubGridsMultiOptions"},
};

// Quick edit passes false here, while every other table that offers it passes true. The hint
// differs as well: it speaks of highlighted columns in the plural.
const TButtonRow BtnSIOCSubGridConstraints[] = {
    {"&Quick Edit", "QuickEdit", "Edit",
     "Assign value at cursor by clicking on selected cells in the highlighted columns or using the scroll "
     "wheel or arrow keys (press ESC to end)", "SetQuickEditCol(false)"},
    {"&Undo Edit", "UndoEdit", "Redo", "Undo edit", "UndoSubGridConstraintEdit"},
    {"Undo &All Edits", "UndoAllEdits", "Redo", "Undo all edits", "UndoAllSubGridConstraintEdit"},
};

// The longest table, with 20 buttons. Nineteen captions have an access key and no letter repeats,
// which is why the marks fall in odd places such as "Con&flicts" and "Max Class Si&ze". "Tag/UnTag
// Lines" has none. The letters still free are B, H, J, P, Q, W and Y. The two move buttons share
// "LineMove", with true for left and false for right.
const TButtonRow BtnSPDevelopGrid[] = {
    {"Aut&o Create", "AutoCreate", "Lightning", "Create grid automatically", "CreateAuto(true)"},
    {"Create E&xam", "ExamCreate", "Lightning", "Create exam grid automatically", "CreateExam"},
    {"A&uto Assign Students", "AutoAssign", "Customers",
     "Automatically assign options to students", "AutoAssign"},
    {"&Test", "Test", "QuestionMark",
     "Show number of students with conflicts and option restrictions on cursor row", "Test"},
    {"Test &All", "TestAll", "QuestionMark",
     "Show number of students with conflicts and option restrictions for selected options with classes still "
     "to be placed on grid", "SPDevelopGridUnit.TestAll"},
    {"Con&flicts", "Conflicts", "Refresh",
     "Show number of students with conflicts for selected options already placed on grid", "Conflicts"},
    {"Add &Class", "AddClass", "Plus", "Add class", "SPDevelopGridUnit.AddClass"},
    {"Delete C&lass", "DeleteClass", "Delete", "Delete class", "SPDevelopGridUnit.DeleteClass"},
    {"&Edit Class", "EditClass", "Edit", "Edit class details", "EditClass"},
    {"Max Class Si&ze", "MaxClassSize", "Edit",
     "Change maximim class size for selected options", "SPDevelopGridUnit.MaxClassSize"},
    {"Di&vide Class", "DivideClass", "SplitterHoriz", "Divide class", "DivideClass"},
    {"&Same", "SameClass", "HeaderFooter",
     "Add \"same\" restriction to ensure same students are assigned to selected classes.  Select first class, "
     "click same then click on additional classes to add classes to Same set.  (Click Same to End)",
     "SPDevelopGridUnit.SameClass"},
    {"Loc&k/Unlock", "LockClass", "lock", "Lock/Unlock class at cursor", "LockClass"},
    {"Tag/UnTag Lines", "TagLine", "Details",
     "Add/remove \"tag\" restriction to two or more lines to control classes students can be assigned to",
     "TagLine"},
    {"Ta&g Level", "TagClass", "Trackbar", "Edit tag level of class (Tagged lines only)", "TagLevel"},
    {"Move L&ine Left", "LineLeft", "arrowleftgreen", "Move line one left", "LineMove(true)"},
    {"Move Li&ne Right", "LineRight", "arrowrightgreen", "Move line one right", "LineMove(false)"},
    {"&Delete Grid", "DeleteGrid", "Delete", "Delete selected lines from grid", "DeleteGrid"},
    {"&Refresh Class Codes", "RefreshClassCodes", "Refresh",
     "Refresh class codes using option codes and suffix settings in [1] Parameters", "RefreshClassCodes"},
    {"I&mport Data", "Import", "Import",
     "Import line details, grid or student classes", "WizardShow(wtSOImport, 0)"},
};

// "EditCell" and "RemoveStudents" are given with this screen's unit, while quick edit is the
// shared routine that other tables name too.
const TButtonRow BtnSPEditGridReport[] = {
    {"&Edit Class", "Edit", "Edit", "Edit highlighted class", "SPEditGridReportUnit.EditCell"},
    {"&Quick Edit", "QuickEdit", "Edit",
     "Assign value at cursor by clicking on selected cells in the highlighted column or clicking in the "
     "highlighted column then using the scroll wheel or up/down arrow keys (press ESC to end)",
     "SetQuickEditCol(true)"},
    {"&Find and Replace Roll Class", "ReplaceRollClass", "Search",
     "Find and replace roll class", "FindReplaceRollClass"},
    {"&Remove Students", "RemoveStudents", "Edit",
     "Remove students from selected classes", "SPEditGridReportUnit.RemoveStudents"},
};

// Used by two tasks, the students without enough units and the reserves assigned. The button takes
// whatever students the current display shows, so one routine text serves both.
const TButtonRow BtnSPSelectStudents[] = {
    {"&Select Students", "Select", "Select", "Set displayed students as the selected students", "SelectStudents"},
};

// The counterpart for options, used by the missed options task alone.
const TButtonRow BtnSPSelectOptions[] = {
    {"&Select Options", "Select", "Select", "Set displayed options as the selected options", "SelectOptions"},
};

// One routine serves both directions: "GetClass(false)" goes to the previous student with the
// class and "GetClass(true)" to the next. The hints of the four moving buttons say that all
// students are considered, not just the selected ones.
const TButtonRow BtnSPAssignToStudent[] = {
    {"&Assign On/Off", "Assign", "Tick", "Assign/Unassign student to class", "AssignClassOnOff"},
    {"Do &Not Assign On/Off", "NotAssign", "Stop",
     "Add/Remove restriction for student not to be assigned to class", "NotAssignClassOnOff"},
    {"&Remove Preference", "RemovePref", "Delete",
     "Remove preference nomination for option (if class not assigned)", "RemovePreferenceNomination"},
    {"Pre&vious to Get Class", "PreviousClass", "UserTick",
     "Go to previous student assigned to class at cursor cell (all students considered)",
     "SPAssignToStudentUnit.GetClass(false)"},
    {"Ne&xt to Get Class", "NextClass", "UserTick",
     "Go to next student assigned to class at cursor cell (all students considered)",
     "SPAssignToStudentUnit.GetClass(true)"},
    {"Missed &Preference", "MissedPref", "UserDrop",
     "Go to next student missing preference number of cursor row (all students considered)",
     "MissedPreferenceNomination"},
    {"Missed &Option", "MissedOption", "UserDrop",
     "Go to next student missing option at cursor cell (all students considered)", "MissedOption"},
};

// The short name "NotAssign" also occurs in the table above, with another routine. Short names
// need to differ within one table, not across tables.
const TButtonRow BtnSPNotAssignStudents[] = {
    {"Students &Not to be Assigned", "NotAssign", "Stop",
     "Specify students not to be assigned to class at cursor cell", "NotAssign"},
};

// The same-class routine has the unit prefix because the develop grid has a "SameClass" of its own
// that does something else. Dropping the prefix would leave the two texts alike.
const TButtonRow BtnSPDivideStudents[] = {
    {"Students in Di&vided Classes", "Divided", "SplitterHoriz",
     "Assign students to divided classes at cursor cell", "DivideStudents"},
    {"&Same Students in Same Divided Classes", "Same", "HeaderFooter",
     "Assign students at cursor cell to other same divided classes (all same classes must be unlocked)",
     "SPDivideStudentsUnit.SameClass"},
};

// These three rows are repeated word for word at the start of the next table, so an edit to a hint
// or routine here needs the same edit there.
const TButtonRow BtnSISets2[] = {
    {"&Cut", "Cut", "Cut", "Cut highlighted cells to clipboard (Ctrl + X)", "ClipBoardCut(true)"},
    {"&Paste", "Paste", "Paste",
     "Paste data from clickboard to highlighted cell column (Ctrl + V)", "ClipBoardPaste"},
    {"&Quick Edit", "QuickEdit", "Edit",
     "Assign selected students to the highlighted column by clicking on names/codes or using the scroll wheel "
     "or arrow keys (press Esc to end)", "SetQuickEditCol(true)"},
};

// The three rows of the previous table plus a class size button. Its routine is this unit's
// "MaxClassSize", which changes the class at the cursor column, whereas the develop grid's works
// on the selected options.
const TButtonRow BtnSISetsDividedClass[] = {
    {"&Cut", "Cut", "Cut", "Cut highlighted cells to clipboard (Ctrl + X)", "ClipBoardCut(true)"},
    {"&Paste", "Paste", "Paste",
     "Paste data from clickboard to highlighted cell column (Ctrl + V)", "ClipBoardPaste"},
    {"&Quick Edit", "QuickEdit", "Edit",
     "Assign selected students to the highlighted column by clicking on names/codes or using the scroll wheel "
     "or arrow keys (press Esc to end)", "SetQuickEditCol(true)"},
    {"&Max Class Size", "ClassSize", "Edit",
     "Change maximum class size of class at cursor column", "SPDivideStudentsUnit.MaxClassSize"},
};

// The array is named with SP but is registered for the task SRGridReport; go by the list below
// when looking for a task's buttons.
const TButtonRow BtnSPGridReport[] = {
    {"Email &Full Report", "Email", "Email", "Email Grid Report", "OpenEmailForm"},
};

// One of three arrays registered under the shared name "BtnEmail". They differ in the hint, which
// names the report being mailed.
const TButtonRow BtnEmail_SRStudentsAssignedClass[] = {
    {"Email &Full Report", "", "Email", "Email Students Assigned Class Report ", "OpenEmailForm"},
};

// The first button has an empty short name and the second has "Email", so only the second can be
// told by name.
const TButtonRow BtnSROptionsAssignedtoStudents[] = {
    {"&View as Table", "", "Show",
     "View all students in one table (checkbox settings will apply)", "ViewAsTable"},
    {"&Email Students", "Email", "Email", "Email individual students - options assigned", "OpenEmailForm"},
};

// Also registered as "BtnEmail". The row matches its two namesakes except for the hint.
const TButtonRow BtnEmail_SRStudentsAllOptions[] = {
    {"Email &Full Report", "", "Email", "Email Options Assigned Report", "OpenEmailForm"},
};

// Report and individual mail again run the same routine, so the short names "FullEmail" and
// "Email" carry the difference.
const TButtonRow BtnSRStudentClassesbyLine[] = {
    {"Email &Full Report", "FullEmail", "Email", "Email Student Classes by Line Report", "OpenEmailForm"},
    {"&Email Students", "Email", "Email",
     "Email individual students - classes assigned by line", "OpenEmailForm"},
};

// Matches the table by line except for the hints, which speak of preferences. Keep the order and
// short names of the two alike.
const TButtonRow BtnSRStudentClassesbyPreference[] = {
    {"Email &Full Report", "FullEmail", "Email", "Email Student Classes by Preference Report", "OpenEmailForm"},
    {"&Email Students", "Email", "Email",
     "Email individual students - classes assigned by preferences", "OpenEmailForm"},
};

// The third array under "BtnEmail", again with a hint of its own.
const TButtonRow BtnEmail_SRStudentsAssignedOption[] = {
    {"Email &Full Report", "", "Email", "Email Students Assigned Options Report", "OpenEmailForm"},
};

// Despite its name, this array holds two buttons, the full report and the mail to individual
// students.
const TButtonRow BtnEmailFullReport[] = {
    {"Email &Full Report", "FullEmail", "Email", "Email Individual Student Timetables Report", "OpenEmailForm"},
    {"&Email Students", "Email", "Email", "Email individual students - timetables", "OpenEmailForm"},
};

// Ties each task to its rows; no task appears twice. The quoted name is not a unique key:
// "BtnEmail" stands for three different arrays, and "BtnSIOptionConstraints" is repeated for one
// shared array. Look entries up by task. The arrays must be defined above this list, and the
// compare files entry is the one that passes a tab bit.
const TTaskButtons kSetsSO[] = {
    Set(SIStudentNames, "BtnSIStudentNames", BtnSIStudentNames),
    Set(SIStudentsCompareFiles, "BtnSIStudentsFileCompare", BtnSIStudentsFileCompare, TabBit(0)),
    Set(SIAssignStudentsToSets, "BtnSIRollClassSets", BtnSIRollClassSets),
    Set(SIOptionDetails, "BtnSIOptionDetails", BtnSIOptionDetails),
    Set(SIStudentPreferencesSummary, "BtnSIStudentPreferencesSummary", BtnSIStudentPreferencesSummary),
    Set(SIPreferencesMouse1, "BtnSIPreferencesMouse1", BtnSIPreferencesMouse1),
    Set(SIPreferencesMouse3, "BtnSIPreferencesMouse3", BtnSIPreferencesMouse3),
    Set(SIPreferencesKeyboard, "BtnSIPreferencesKeyboard", BtnSIPreferencesKeyboard),
    Set(SIStudentsNominatingOptions, "BtnSIStudentsNominatingOption", BtnSIStudentsNominatingOption),
    Set(SITallies, "BtnSITallies", BtnSITallies),
    Set(SIConflictMatrix, "BtnSIConflictMatrix", BtnSIConflictMatrix),
    Set(SIOCNotNominated, "BtnSIOptionConstraints", BtnSIOptionConstraints),
    Set(SIOCNominated, "BtnSIOptionConstraints", BtnSIOptionConstraints),
    Set(SIOCMoreThan, "BtnSIOptionConstraints", BtnSIOptionConstraints),
    Set(SIOCLessThan, "BtnSIOptionConstraints", BtnSIOptionConstraints),
    Set(SIOCEqual, "BtnSIOptionConstraints", BtnSIOptionConstraints),
    Set(SIOCResources, "BtnSIOptionConstraints", BtnSIOptionConstraints),
    Set(SIOCJoins, "BtnSIOptionConstraints", BtnSIOptionConstraints),
    Set(SIOCExclusiveJoins, "BtnSIOptionConstraints", BtnSIOptionConstraints),
    Set(SILinkPrerequisiteFiles, "BtnSILinkPrerequisiteFiles", BtnSILinkPrerequisiteFiles),
    Set(SIAddPrerequisites, "BtnSIAddPrerequisites", BtnSIAddPrerequisites),
    Set(SIOCLineJoins, "BtnSIOptionConstraintsLines", BtnSIOptionConstraintsLines),
    Set(SIOCLineRestrictions, "BtnSIOptionConstraintsLines", BtnSIOptionConstraintsLines),
    Set(SIOCSubGridConstraints, "BtnSIOCSubGridConstraints", BtnSIOCSubGridConstraints),
    Set(SPDevelopGrid, "BtnSPDevelopGrid", BtnSPDevelopGrid),
    Set(SPEditGridReport, "BtnSPEditGridReport", BtnSPEditGridReport),
    Set(SPStudentsNotEnough, "BtnSPSelectStudents", BtnSPSelectStudents),
    Set(SPReserveAssigned, "BtnSPSelectStudents", BtnSPSelectStudents),
    Set(SPMissedOptions, "BtnSPSelectOptions", BtnSPSelectOptions),
    Set(SPAssignToStudent, "BtnSPAssignToStudent", BtnSPAssignToStudent),
    Set(SPNotAssignStudents, "BtnSPNotAssignStudents", BtnSPNotAssignStudents),
    Set(SPDivideStudents, "BtnSPDivideStudents", BtnSPDivideStudents),
    Set(SPSetsNotAssign, "BtnSISets2", BtnSISets2),
    Set(SPSetsDividedClass, "BtnSISetsDividedClass", BtnSISetsDividedClass),
    Set(SRGridReport, "BtnSPGridReport", BtnSPGridReport),
    Set(SRStudentsAssignedClass, "BtnEmail", BtnEmail_SRStudentsAssignedClass),
    Set(SROptionsAssignedtoStudents, "BtnSROptionsAssignedtoStudents", BtnSROptionsAssignedtoStudents),
    Set(SRStudentsAllOptions, "BtnEmail", BtnEmail_SRStudentsAllOptions),
    Set(SRStudentClassesbyLine, "BtnSRStudentClassesbyLine", BtnSRStudentClassesbyLine),
    Set(SRStudentClassesbyPreference, "BtnSRStudentClassesbyPreference", BtnSRStudentClassesbyPreference),
    Set(SRStudentsAssignedOption, "BtnEmail", BtnEmail_SRStudentsAssignedOption),
    Set(SRStudentTimetables, "BtnEmailFullReport", BtnEmailFullReport),
};

// With no project open the answer is NilS, a value no entry in the list uses, so the shared code
// can be called before a project exists.
int TaskSO() { return Project ? Project->GetTaskSO() : NilS; }

}  // namespace

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid. The count comes from the array itself, so a new entry above needs no change here.
const TButtonTable& ButtonTableSO() {
  static const TButtonTable table{kSetsSO, int(std::size(kSetsSO))};
  return table;
}

// The task is read at the moment of the call, so the buttons have to be made again after the task
// changes. The result of the shared code is passed back as it is.
bool ButtonDetailsSO() { return MakeTaskButtons(ButtonTableSO(), TaskSO()); }

// Uses the same table and reads the current task afresh. The tag is therefore resolved against the
// task current at the click, which has to be the one the buttons were made for.
void sbButtonClickSO(int ATag) { ClickTaskButton(ButtonTableSO(), TaskSO(), ATag); }
