/*
 * Names the options module's tasks and finds tasks by name, mostly through one shared
 * TTaskBranchList built from the tree's rows. Tasks outside the tree have a fixed text given to
 * that list, a text worked out at the time of the call, or both. The worked-out texts can end in a
 * class or option name, so the way back from name to task also accepts known beginnings. The
 * current task comes from the global Project, or is NilS without one, and the supplementary prefix
 * is added last.
 */
#include "ui/frame/task_tree_so.h"

#include "core/task_branches.h"
#include "ui/frame/header_form.h"
#include "core/model_facts.h"
#include "core/project.h"
#include "ui/grid/second_form.h"

namespace {

// The columns are stage, task, short name, full name and child number. Child numbers start again
// at 1 under each heading and become the letter of the label: "Gender Balance" is child 3 of the
// second heading, so its label is "[2C] Gender Balance". A heading with children shares the task
// of child 1, which lets "Develop Grid" stand twice, as heading and as child, and still lead to
// SPDevelopGrid alone.
const TTreeBranch kBranches[] = {
    {0, SIStudentOptionsModule, "Zarered Iderovu Module", "Zarered Iderovu Module", 0},
    {1, SIParameters, "Parameters", "Enter Parameters", 0},
    {1, SIStudentNames, "Student Details", "Enter Student Details", 0},
    {1, SIStudentNames, "Student Names", "Enter Student Names", 1},
    {1, SIAssignStudentsToSets, "Student Sets", "Assign Students to Sets", 2},
    {1, SIGenderBalance, "Gender Balance", "View Gender Balance", 3},
    {1, SIOptionDetails, "Option Details", "Enter Option Details", 0},
    {1, SIStudentPreferencesSummary, "Preferences", "Enter Student Preferences", 0},
    {1, SIStudentPreferencesSummary, "Student Preferences Summary", "View Student Preferences Summary", 1},
    {1, SIPreferencesMouse1, "Preferences - Mouse (1)", "Enter Preferences Using Mouse - 1 Column Set", 2},
    {1, SIPreferencesMouse3, "Preferences - Mouse (3)", "Enter Preferences Using Mouse - 3 Column Set", 3},
    {1, SIPreferencesKeyboard, "Preferences - Keyboard", "Enter Preferences Using Keyboard Numbers", 4},
    {1, SIStudentsNominatingOption, "Students Nominating Option", "View Students Nominating Option", 5},
    {1, SIStudentsNominatingOptions, "Students Nominating Options", "View Students Nominating Options", 6},
    {1, SITallies, "Tallies and Conflicts", "View Nomination Tallies and Conflicts", 0},
    {1, SITallies, "Tallies", "View Tallies and Enter Number of Classes and Lines", 1},
    {1, SIConflictMatrix, "Conflict Matrix", "View Conflict Matrix", 2},
    {1, SIOCNotNominated, "Check Nominations", "Check Option Nominations", 0},
    {1, SIOCNotNominated, "Not Nominated", "View Students Who Did NOT Nominate Specific Options", 1},
    {1, SIOCNominated, "Nominated", "View Students Who Did Nominate Specific Options", 2},
    {1, SILinkPrerequisiteFiles, "Prerequisites", "Check Curriculum Prerequisites", 0},
    {1, SILinkPrerequisiteFiles, "Link Files", "Link Student Files", 1},
    {1, SIViewPrerequisiteOptions, "View Options", "View List of Options", 2},
    {1, SIAddPrerequisites, "Add Prerequisites", "View and Add Prerequisites", 3},
    {1, SIStudentsPrerequisites, "Students without Prerequisites", "View Students without Prerequisites", 4},
    {1, SIOCMoreThan, "Restrict Assign", "Enter Assign Restrictions for Options", 0},
    {1, SIOCMoreThan, "More Than", "Enter Option Groups Requiring MORE THAN # Options Assigned", 1},
    {1, SIOCLessThan, "Less Than", "Enter Option Groups Requiring LESS THAN # Options Assigned", 2},
    {1, SIOCEqual, "Equal To", "Enter Option Groups Requiring EQUAL TO # Options Assigned", 3},
    {1, SIOCResources, "Option Constraints", "Enter Option Constraints for Grid", 0},
    {1, SIOCResources, "Resources", "Enter Resource Constraints", 1},
    {1, SIOCJoins, "Joins", "Enter Options to be JOINED on Same Grid Line", 2},
    {1, SIOCExclusiveJoins, "Exclusive Joins", "Enter Options to be EXCLUSIVELY JOINED on Same Grid Lines", 3},
    {1, SIOCLineJoins, "Line Joins", "Enter Line Joins (Options Must Be On Specified Grid Lines)", 4},
    {1, SIOCLineRestrictions, "Line Restrictions",
     "Enter Line Restrictions (Options Must NOT Be On Specified Grid Lines)", 5},
    {1, SIOCSubGridConstraints, "Sub-Grid Constraints",
     "Enter Min and Max Lines Single Sub-Grid Options to be in Sub-Grids", 6},
    {2, SPCheckInformation, "Check Information", "Check Information Stage Data BEFORE Developing Grid", 0},
    {2, SPDevelopGrid, "Develop Grid", "Develop Grid and Auto Assign Options to Students", 0},
    {2, SPDevelopGrid, "Develop Grid", "Develop Grid and Auto Assign Students", 1},
    {2, SPEditGridReport, "Edit Grid Report", "View and Edit Grid Report", 2},
    {2, SPStudentsNotEnough, "Students Not Enough", "View Students with Not Enough Units Assigned", 3},
    {2, SPReserveAssigned, "Reserve Assigned", "View Students with Reserve Preferences Assigned", 4},
    {2, SPMissedOptions, "Missed Options", "View Missed Options for Students with Not Enough Units Assigned", 5},
    {2, SPSuccessRate, "Success Rate", "View Success Rate", 6},
    {2, SPCheckGrid, "Check Grid", "Check Grid Results", 7},
    {2, SPAssignedSummary, "Interactively Assign Students", "Interactively Assign Options to Students", 0},
    {2, SPAssignedSummary, "Assigned Summary", "View Summary of Options Assigned", 1},
    {2, SPAssignToStudent, "Assign to Student", "Assign Option to Student", 2},
    {2, SPDivideStudents, "Divide Students", "Assign Students to Divided Classes", 3},
    {2, SPNotAssignStudents, "Not Assign Students", "Students Not to be Assigned to Classes", 4},
    {3, SRGridReport, "Grid Report", "View Grid Report", 0},
    {3, SRGridStudentLists, "Class, Course and Option Lists", "View Class, Student Courses and Option Lists", 0},
    {3, SRGridStudentLists, "Grid Student Lists", "View Grid Student Lists", 1},
    {3, SRStudentsAssignedClass, "Students Assigned Class", "View Students Assigned Class", 2},
    {3, SRStudentsAssignedClasses, "Students Assigned Classes", "View Students Assigned to Classes", 3},
    {3, SRStudentCourses, "Student Courses", "View Student Courses", 4},
    {3, SROptionsAssignedtoStudents, "Options Assigned to Students", "View Options Assigned to Students", 5},
    {3, SRStudentClassesbyLine, "Students in Options", "View Students in Options", 0},
    {3, SRStudentClassesbyLine, "Student Classes by Line", "View Student Classes by Line", 1},
    {3, SRStudentClassesbyPreference, "Student Classes by Preference", "View Student Classes by Preference", 2},
    {3, SRStudentsAssignedOption, "Students Assigned Option", "View Students Assigned Option", 3},
    {3, SRTeacherClassesbyLine, "Grid Information", "View Grid Information", 0},
    {3, SRTeacherClassesbyLine, "Teacher Classes by Line", "View Teacher Classes by Line", 1},
    {3, SRRoomClassesbyLine, "Room Classes by Line", "View Room Classes by Line", 2},
    {3, SRTaggedLines, "Tagged Lines", "View Tagged Lines", 3},
    {3, SRSameStudentsClasses, "Same Students Classes", "View Same Students Classes", 4},
    {3, SRStudentTimetables, "Student Timetables",
     "View Student Timetables and Classes Assigned in Linked Timetable File", 0},
    {3, SRStudentTimetables, "Individual Student Timetables", "View Individual Student Timetables", 1},
    {3, SRTimetableFileClasses, "Student Classes Allocations", "View Student Classes Allocations", 2},
    {3, SRTeacherDetails, "Teacher Details", "View Teacher Details", 0},
    {3, SRFileStatistics, "File Statistics", "View File Statistics", 0},
};

// Texts for tasks that have no row above, used on the way from task to name: the short name of
// SPSetsDividedClass is "Students in Divided Class:", with nothing after the colon. An entry here
// does not make its text searchable; "View Student Numbers in Set" still gives NilS. The texts
// that TaskSOFromBranchName tests for are spelled out again there, and both places must agree if a
// short name is to lead back to its task.
const TFixedBranchName kFixedNames[] = {
    {SIStudentsCompareFiles, "Compare Student Files"},
    {SISetsSummary, "View Student Numbers in Set"},
    {SPGridTight, "Select Tightest Option to be placed on Grid"},
    {SPSetsNotAssign, "Students Not to be Assigned:"},
    {SPSetsDividedClass, "Students in Divided Class:"},
    {SRStudentsAllOptions, "View Table of Options Assigned"},
};

const TTaskBranchList& List() {
  // Nine headings in stage 1 and three in stage 2 make the last heading numbers 9 and 12, so "Grid
  // Report" opens stage 3 as heading 13. Both arrays live as long as the program, so the list
  // cannot outlast the rows it was given.
  static const TTaskBranchList list(kBranches, 9, 12, kFixedNames);
  return list;
}

// The names of tasks shown without a branch; the same text serves as full and short name.
QString NameWithoutBranch(TTaskSO ATask) {
  // Reached only when the list has given no name for the current task. The result may depend on
  // the second form's tab or on the current class, so it holds for the moment of the call and
  // should be asked for again after either changes.
  switch (ATask) {
    case SIViewFileData: return QStringLiteral("View File Data");
    case SIStudentsCompareFiles: {
      static const char* const tabs[] = {"Compare Student Preferences", "Compare Student Classes",
                                         "Individual Zarered Iderovu", "Compare Success Rates",
                                         "Compare Number of Classes for each Option", "Students", "Options",
                                         "Compare Tallies"};
      // The index is read once, so the range check and the array access use the same value.
      const int tab = SecondFormTabIndex();
      // Tabs count from 1 here: tab 1 gives tabs[0], "Compare Student Preferences", and tab 8
      // gives tabs[7], "Compare Tallies". Index 0 and values outside the range get the text asking
      // for a file, so this task is never left without a name. The 8 must follow the length of the
      // array.
      return tab >= 1 && tab <= 8 ? QString::fromUtf8(tabs[tab - 1])
                                  : QStringLiteral("Select File to Compare with Current File and File(s)");
    }
    case SISetsSummary: return QStringLiteral("View Student Numbers in Set");
    case SPGridTight: return QStringLiteral("Select Tightest Option to be placed on Grid");
    // The text up to the colon is fixed and the rest varies with the current class.
    // TaskSOFromBranchName recognises this name and the next by that fixed part, so a change of
    // wording has to be made in both places.
    case SPSetsNotAssign: return "Students Not to be Assigned: " + ModelFacts.CurrentClassNameSO();
    case SPSetsDividedClass: return "Students in Divided Class: " + ModelFacts.CurrentSubGridOptionNameSO();
    case SRStudentsAllOptions: return QStringLiteral("View Table of Options Assigned");
    default: return QString();
  }
}

}  // namespace

const TTaskBranchList& TaskBranchSOList() { return List(); }

int StageNoFromTaskSO(TTaskSO ATask) { return List().StageNoFromTask(ATask); }

QString BranchShortNameFromTaskSO(TTaskSO ATask) { return List().ShortNameFromTask(ATask); }

TTaskSO TaskSOFromBranchName(const QString& AName) {
  // Any non-zero task from the list ends the search, so a branch name takes precedence over the
  // special texts below; 0 counts as not found.
  if (const int task = List().TaskFromBranchName(AName)) return TTaskSO(task);
  // Nothing is ever appended to this text, so the whole name is compared, and case counts.
  if (AName == QLatin1String("View Table of Options Assigned")) return SRStudentsAllOptions;
  // Only the beginning is compared, because a class or option name may follow: "Students in
  // Divided Class: 11 Maths A" gives SPSetsDividedClass. The bare text from kFixedNames matches as
  // well, since a string starts with itself.
  if (AName.startsWith(QLatin1String("Students in Divided Class:"), Qt::CaseInsensitive)) return SPSetsDividedClass;
  if (AName.startsWith(QLatin1String("Students Not to be Assigned:"), Qt::CaseInsensitive)) return SPSetsNotAssign;
  // This is the fixed text of kFixedNames, not one of the tab texts in NameWithoutBranch.
  if (AName.startsWith(QLatin1String("Compare Student Files"), Qt::CaseInsensitive)) return SIStudentsCompareFiles;
  return NilS;
}

QString BranchLabelFromTaskSO(TTaskSO ATask) { return List().BranchLabelFromTask(ATask); }

// Without a project the list is asked for NilS, so the call is allowed before one is loaded.
int BranchNoFromTaskSO() { return List().BranchNoFromTask(Project ? Project->fTaskSO : NilS); }

QStringList slChildbranchNamesSO(const QString& AName) { return List().ChildBranchNames(AName); }

QString BranchNameFromTaskSO(bool AFullName) {
  const TTaskSO task = Project ? Project->fTaskSO : NilS;
  QString name = List().NameFromTask(task, AFullName);
  // A name from the list is returned as it is. It never gets the supplementary prefix, even while
  // that header is in use.
  if (!name.isEmpty()) return name;
  name = NameWithoutBranch(task);
  // The prefix goes on full and short names alike, since AFullName plays no part once the list has
  // no name. An empty name is left empty; otherwise the header would show the bare words
  // "Supplementary Task: ".
  if (!name.isEmpty() && SupplementaryHeaderInUse()) name = "Supplementary Task: " + name;
  return name;
}
