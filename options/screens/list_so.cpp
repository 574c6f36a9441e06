/*
 * Turns the options module's current task into the routine that fills its grid or memo. The task
 * value indexes kTaskLists, whose row holds routine names and, for a task with variants, a
 * function that picks one from the second form's tab, the header combo or a RegS setting. The name
 * picked is then looked up in kListRoutines for the function to call, so a grid list has to stand
 * in both tables to be drawn. The choice is worked out afresh on each call from Project, RegS and
 * the forms. InstallOptionsLists puts the entry points into the module lists' SO slot.
 */
#include "options/screens/list_so.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <array>

#include "core/list_controls.h"
#include "core/project.h"
#include "options/engines/check_grid_so.h"
#include "options/engines/check_information_so.h"
#include "options/model/class_so.h"
#include "options/model/indices_so.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/screens/compare_lists_so.h"
#include "options/screens/constraint_lists_so.h"
#include "options/screens/develop_grid_lists_so.h"
#include "options/screens/class_report_lists_so.h"
#include "options/screens/classes_by_line_so.h"
#include "options/screens/file_view_so.h"
#include "options/screens/option_lists_so.h"
#include "options/screens/report_lists_so.h"
#include "options/screens/result_lists_so.h"
#include "options/screens/student_lists_so.h"
#include "options/screens/student_sublists_so.h"
#include "options/screens/supp_lists_so.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/dialogs/data_absent.h"
#include "ui/frame/header_form.h"
#include "ui/frame/memo_form.h"
#include "ui/frame/task_change.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/second_form.h"

namespace {

using TGridList = void (*)(TAdvStringGrid*);

// The students of a list: those nominating the current option, or the included students of the current
// class.
void ListStudentsOfTaskSO(TAdvStringGrid* asg) {
  // Two tasks share the name ListStudentsFromList, so the task is looked at again here to tell the
  // class list from the nominating list.
  if (Project && Project->GetTaskSO() == SRStudentsAssignedClass) {
    QList<TStudentSO*> students;
    // Without a class list or a current class the list stays empty, and it is still passed on for
    // the grid.
    if (ClassStudentListSO)
      if (const TClassSO* c = TheClassSOObj()) students = ClassStudentListSO->StudentListIncluded(c);
    return ListStudentsFromList(asg, &students, nullptr, false);
  }
  const TOptionSbSO* option = TheOptionSbObj();
  // This list is on the heap and goes with true as the last argument, while the local list above
  // goes with false. Keep flag and allocation paired when changing either branch.
  auto* students = new QList<TStudentSO*>;
  // Reserve preferences count only when RegS exists and asks for them; without RegS they are left
  // out.
  if (option) *students = ListStudentsNominatingOptionSb(option, RegS && RegS->GetIncludeReservePreferences());
  ListStudentsFromList(asg, students, nullptr, true);
}

struct TListRoutineSO {
  const char* name;
  // Null marks a routine as pending: TheListAsgSO then draws the default display and
  // PendingOptionsLists reports the name.
  TGridList grid = nullptr;
};

// Every routine the dispatch table names; a routine not written yet has no entry point.
const TListRoutineSO kListRoutines[] = {
    {"ListFileViewSO", ListFileViewSO},
    {"ListSIAddPrerequisites", ListSIAddPrerequisites},
    {"ListSIAssignStudentsToSets", ListSIAssignStudentsToSets},
    {"ListSICompareOptionsAssignedtoStudents", ListSICompareOptionsAssignedtoStudents},
    {"ListSICompareStudentClasses", ListSICompareStudentClasses},
    {"ListSICompareStudentNames", ListSICompareStudentNames},
    {"ListSICompareStudentNamesShowMissingStudents", ListSICompareStudentNamesShowMissingStudents},
    {"ListSICompareStudentOptions", ListSICompareStudentOptions},
    {"ListSICompareStudentOptionsAndClassesShortList", ListSICompareStudentOptionsAndClassesShortList},
    {"ListSICompareTallies", ListSICompareTallies},
    {"ListSIConflictMatrix", ListSIConflictMatrix},
    {"ListSICopmareOptionDetails", ListSICopmareOptionDetails},
    {"ListSICopmareOptionDetailsShowMissingStudents", ListSICopmareOptionDetailsShowMissingStudents},
    {"ListSIGenderBalance", ListSIGenderBalance},
    {"ListSILinkPrerequisiteFiles", ListSILinkPrerequisiteFiles},
    {"ListSIOCSubGridConstraints", ListSIOCSubGridConstraints},
    {"ListSIOptionConstraints", ListSIOptionConstraints},
    {"ListSIOptionConstraintsLines", ListSIOptionConstraintsLines},
    {"ListSIOptionDetails", ListSIOptionDetails},
    {"ListSIParameters", ListSIParameters},
    {"ListSIPreferencesKeyboard", ListSIPreferencesKeyboard},
    {"ListSIPreferencesMouse1", ListSIPreferencesMouse1},
    {"ListSIPreferencesMouse3", ListSIPreferencesMouse3},
    {"ListSISetsSummary", ListSISetsSummary},
    {"ListSIStudentNames", ListSIStudentNames},
    {"ListSIStudentPreferencesSummary", ListSIStudentPreferencesSummary},
    {"ListSIStudentsFileCompare", ListSIStudentsFileCompare},
    {"ListSIStudentsNominatingOptions", ListSIStudentsNominatingOptions},
    {"ListSIStudentsPrerequisites", ListSIStudentsPrerequisites},
    {"ListSITallies", ListSITallies},
    {"ListSIViewPrerequisiteOptions", ListSIViewPrerequisiteOptions},
    {"ListSOFileStatistics", ListSOFileStatistics},
    {"ListSPAssignSummary", ListSPAssignSummary},
    {"ListSPAssignToStudent", ListSPAssignToStudent},
    {"ListSPCompareNumberOfClasses", ListSPCompareNumberOfClasses},
    {"ListSPCompareSuccessRate", ListSPCompareSuccessRate},
    {"ListSPDevelopGrid", ListSPDevelopGrid},
    {"ListSPDevelopGridAllDetailsCondensed", ListSPDevelopGridAllDetailsCondensed},
    {"ListSPDevelopGridCurrentLine", ListSPDevelopGridCurrentLine},
    {"ListSPEditGridReport", ListSPEditGridReport},
    {"ListSPMissedOptions", ListSPMissedOptions},
    {"ListSPSPReserveAssigned", ListSPSPReserveAssigned},
    {"ListSPSetsDividedClass", ListSPSetsDividedClass},
    {"ListSPSetsNotAssign", ListSPSetsNotAssign},
    {"ListSPStudentsNotEnough", ListSPStudentsNotEnough},
    {"ListSPSuccessRate", ListSPSuccessRate},
    {"ListSRGridReport", ListSRGridReport},
    {"ListSRGridStudentLists", ListSRGridStudentLists},
    {"ListSROptionsAssignedtoStudents", ListSROptionsAssignedtoStudents},
    {"ListSRRoomClassesbyLine", ListSRRoomClassesbyLine},
    {"ListSRSameStudentsClasses", ListSRSameStudentsClasses},
    {"ListSRStudentClassesbyLine", ListSRStudentClassesbyLine},
    {"ListSRStudentClassesbyPreference", ListSRStudentClassesbyPreference},
    {"ListSRStudentCourses", ListSRStudentCourses},
    {"ListSRStudentTimetable", ListSRStudentTimetable},
    {"ListSRStudentsAllOptions", ListSRStudentsAllOptions},
    {"ListSRStudentsAssignedClasses", ListSRStudentsAssignedClasses},
    {"ListSRStudentsAssignedOption", ListSRStudentsAssignedOption},
    {"ListSRTaggedLines", ListSRTaggedLines},
    {"ListSRTeacherClassesbyLine", ListSRTeacherClassesbyLine},
    {"ListSRTeacherDetails", ListSRTeacherDetails},
    {"ListSRTimetableFileClasses", ListSRTimetableFileClasses},
    // The students of a list: those nominating the current option, or the current class's.
    {"ListStudentsFromList", ListStudentsOfTaskSO},
};

using L = std::array<const char*, 12>;

// One task's routines: the one chosen now by choice(), which indexes lists; a null entry is none.
struct TTaskListSO {
  TTaskSO task;
  // Twelve slots because the comparison task has twelve lists. Rows that name fewer leave the
  // remaining slots null, which reads as no list.
  L lists;
  // Null for a task with a single list; CurrentListRoutineSO then takes index 0.
  int (*choice)() = nullptr;
  // Serves only to report the name in TaskListRoutinesSO. The memo itself is filled by the switch
  // in TheListMemoSO, so a new memo task needs an entry in both places.
  const char* memo = nullptr;
};

// Gives -1 for a missing header or combo as well as for a combo with nothing selected, so callers
// have one value to test.
int Cb1Index() {
  THeaderF* header = GetHeader();
  return header && header->cb1 ? header->cb1->currentIndex() : -1;
}

// Takes a pointer to member so that one null check on RegS serves each flag; without RegS a flag
// reads as false.
bool RegFlag(bool TRegS::*AFlag) { return RegS && RegS->*AFlag; }

// The comparison task by the second form's tab (and, on tabs 1 and 2, the header combo's full list or
// short list), as an index into its lists; -1 for none.
int CompareFilesChoice() {
  // For example, tab 2 with the combo at 0 gives 2, the classes list, while tab 2 with the combo
  // at 2 gives 3, the short list. Tab 6 gives 7, or 8 when missing students are to be shown.
  const int tab = SecondFormTabIndex();
  switch (tab) {
    case 0: return 0;
    case 1:
    case 2: {
      const int index = Cb1Index();
      // The full lists of tabs 1 and 2 stand at indices 1 and 2 of kCompareLists, so the tab
      // number is itself the index. Both tabs share the short list at 3.
      if (index == 0) return tab;
      return index == 1 || index == 2 ? 3 : -1;
    }
    case 3: return 4;
    case 4: return 5;
    case 5: return 6;
    case 6: return RegFlag(&TRegS::fSIStudentsCompareStudentNamesShowMissingStudents) ? 8 : 7;
    case 7: return RegFlag(&TRegS::fSIStudentsCompareOptionsShowMissingStudents) ? 10 : 9;
    case 8: return 11;
    default: return -1;
  }
}

int DevelopGridChoice() {
  // Only 15 and 16 pick a special list. Other values, and a missing RegS, give index 0, the
  // ordinary grid.
  const int display = RegS ? RegS->fGridDevelopDisplay : 0;
  return display == 15 ? 1 : display == 16 ? 2 : 0;
}

// The order is bound to the numbers CompareFilesChoice returns: moving a name here without
// changing them there shows the wrong list for a tab.
constexpr L kCompareLists = {"ListSIStudentsFileCompare", "ListSICompareStudentOptions", "ListSICompareStudentClasses",
                         "ListSICompareStudentOptionsAndClassesShortList", "ListSICompareOptionsAssignedtoStudents",
                         "ListSPCompareSuccessRate", "ListSPCompareNumberOfClasses", "ListSICompareStudentNames",
                         "ListSICompareStudentNamesShowMissingStudents", "ListSICopmareOptionDetails",
                         "ListSICopmareOptionDetailsShowMissingStudents", "ListSICompareTallies"};

// Looked up by position, with the task value as the index, so a row must stand exactly where its
// task stands in TTaskSO. A task without a list still needs its row, with an empty L. The two
// assertions below stop the build when this is broken.
constexpr TTaskListSO kTaskLists[] = {
    {NilS, L{}},
    {SINotesForm, L{}},
    {SIStudentOptionsModule, L{}},
    {SIViewFileData, L{"ListFileViewSO"}},
    {SIParameters, L{"ListSIParameters"}},
    {SIStudentNames, L{"ListSIStudentNames"}},
    {SIStudentSort, L{}},  // the sort dialog fills its own grid
    {SIStudentsCompareFiles, kCompareLists, CompareFilesChoice},
    {SISetsSummary, L{"ListSISetsSummary"}},
    {SIAssignStudentsToSets, L{"ListSIAssignStudentsToSets"}},
    {SIGenderBalance, L{"ListSIGenderBalance"}},
    {SIOptionDetails, L{"ListSIOptionDetails"}},
    {SIStudentPreferencesSummary, L{"ListSIStudentPreferencesSummary"}},
    {SIGlobalChange, L{}},
    {SIPreferencesMouse1, L{"ListSIPreferencesMouse1"}},
    {SIPreferencesMouse3, L{"ListSIPreferencesMouse3"}},
    {SIPreferencesKeyboard, L{"ListSIPreferencesKeyboard"}},
    {SIStudentsNominatingOption, L{"ListStudentsFromList"}},
    {SIStudentsNominatingOptions, L{"ListSIStudentsNominatingOptions"}},
    {SITallies, L{"ListSITallies"}},
    {SIConflictMatrix, L{"ListSIConflictMatrix"}},
    {SIOCNotNominated, L{"ListSIOptionConstraints"}},
    {SIOCNominated, L{"ListSIOptionConstraints"}},
    {SILinkPrerequisiteFiles, L{"ListSILinkPrerequisiteFiles"}},
    {SIViewPrerequisiteOptions, L{"ListSIViewPrerequisiteOptions"}},
    {SIAddPrerequisites, L{"ListSIAddPrerequisites"}},
    {SIStudentsPrerequisites, L{"ListSIStudentsPrerequisites"}},
    {SIOCMoreThan, L{"ListSIOptionConstraints"}},
    {SIOCLessThan, L{"ListSIOptionConstraints"}},
    {SIOCEqual, L{"ListSIOptionConstraints"}},
    {SIOCResources, L{"ListSIOptionConstraints"}},
    {SIOCJoins, L{"ListSIOptionConstraints"}},
    {SIOCExclusiveJoins, L{"ListSIOptionConstraints"}},
    {SIOCLineJoins, L{"ListSIOptionConstraintsLines"}},
    {SIOCLineRestrictions, L{"ListSIOptionConstraintsLines"}},
    {SIOCSubGridConstraints, L{"ListSIOCSubGridConstraints"}},
    {SPCheckInformation, L{}, nullptr, "ListSPCheckInformation"},
    {SPDevelopGrid, L{"ListSPDevelopGrid", "ListSPDevelopGridAllDetailsCondensed", "ListSPDevelopGridCurrentLine"},
     DevelopGridChoice},
    {SPGridTight, L{}},
    {SPEditGridReport, L{"ListSPEditGridReport"}},
    {SPStudentsNotEnough, L{"ListSPStudentsNotEnough"}},
    {SPMissedOptions, L{"ListSPMissedOptions"}},
    {SPSuccessRate, L{"ListSPSuccessRate"}},
    {SPCheckGrid, L{}, nullptr, "ListSPGridCheckUnit"},
    {SPReserveAssigned, L{"ListSPSPReserveAssigned"}},
    {SPAssignedSummary, L{"ListSPAssignSummary"}},
    {SPAssignToStudent, L{"ListSPAssignToStudent"}},
    {SPManualAssignClassDetails, L{}},
    {SPNotAssignStudents, L{"ListSRGridStudentLists"}},
    {SPDivideStudents, L{"ListSRGridStudentLists"}},
    {SPSetsNotAssign, L{"ListSPSetsNotAssign"}},
    {SPSetsDividedClass, L{"ListSPSetsDividedClass"}},
    {SPSetsSameClass, L{}},
    {SRGridReport, L{"ListSRGridReport"}},
    {SRGridStudentLists, L{"ListSRGridStudentLists"}},
    {SRStudentsAssignedClass, L{"ListStudentsFromList"}},
    {SRStudentsAssignedClasses, L{"ListSRStudentsAssignedClasses"}},
    {SROptionsAssignedtoStudents, L{"ListSROptionsAssignedtoStudents"}},
    {SRStudentsAllOptions, L{"ListSRStudentsAllOptions"}},
    {SRStudentClassesbyLine, L{"ListSRStudentClassesbyLine"}},
    {SRStudentClassesbyPreference, L{"ListSRStudentClassesbyPreference"}},
    {SRStudentCourses, L{"ListSRStudentCourses"}},
    {SRStudentsAssignedOption, L{"ListSRStudentsAssignedOption"}},
    {SRTeacherClassesbyLine, L{"ListSRTeacherClassesbyLine"}},
    {SRRoomClassesbyLine, L{"ListSRRoomClassesbyLine"}},
    {SRTaggedLines, L{"ListSRTaggedLines"}},
    {SRSameStudentsClasses, L{"ListSRSameStudentsClasses"}},
    {SRStudentTimetables, L{"ListSRStudentTimetable"}},
    {SRTimetableFileClasses, L{"ListSRTimetableFileClasses"}},
    {SRTeacherDetails, L{"ListSRTeacherDetails"}},
    {SRFileStatistics, L{"ListSOFileStatistics"}},
};
// Catches a row added or left out. Two swapped rows would pass this count, which is why the order
// is checked separately.
static_assert(std::size(kTaskLists) == SRFileStatistics + 1, "one row per options task");

// Compares each row's own task with its position while compiling; this is the reason a row repeats
// a task that its index already implies.
constexpr bool RowsInTaskOrder() {
  for (size_t k = 0; k < std::size(kTaskLists); ++k)
    if (kTaskLists[k].task != TTaskSO(k)) return false;
  return true;
}
static_assert(RowsInTaskOrder(), "the rows stand in task order");

// Without a project the task is NilS, whose row names no list, so callers need no project check of
// their own.
TTaskSO CurrentTask() { return Project ? Project->GetTaskSO() : NilS; }

// The match is exact and case-sensitive, so odd spellings such as ListSICopmareOptionDetails must
// be the same in both tables. The pointer returned is into the static table, and it is null for a
// name not found.
const TListRoutineSO* ListRoutine(const QString& AName) {
  for (const TListRoutineSO& routine : kListRoutines)
    if (AName == QLatin1String(routine.name)) return &routine;
  return nullptr;
}

}  // namespace

QStringList TaskListRoutinesSO(TTaskSO ATask) {
  QStringList names;
  const auto add = [&names](const char* AName) {
    // Skips the null slots and keeps the first of any repeated name, so the result follows slot
    // order without duplicates.
    if (AName && !names.contains(QLatin1String(AName))) names << QString::fromLatin1(AName);
  };
  // Keeps the index inside kTaskLists, whose last row is SRFileStatistics.
  if (ATask > SRFileStatistics) return names;
  for (const char* name : kTaskLists[ATask].lists) add(name);
  // The check tasks have no grid list, so the memo name is what makes their result non-empty.
  add(kTaskLists[ATask].memo);
  return names;
}

QString CurrentListRoutineSO() {
  const TTaskSO task = CurrentTask();
  if (task > SRFileStatistics) return {};
  const TTaskListSO& entry = kTaskLists[task];
  // A choice function may return -1, as the comparison task does on tab 1 with no combo item
  // selected. The range test below turns that into an empty name. Memo names are never returned
  // here.
  const int index = entry.choice ? entry.choice() : 0;
  const char* name = index >= 0 && index < int(entry.lists.size()) ? entry.lists[size_t(index)] : nullptr;
  return name ? QString::fromLatin1(name) : QString();
}

QStringList PendingOptionsLists() {
  QStringList pending;
  for (const TListRoutineSO& routine : kListRoutines)
    if (!routine.grid) pending << QString::fromLatin1(routine.name);
  // Sorting makes the result independent of the order of rows in kListRoutines.
  pending.sort();
  return pending;
}

void TheListAsgSO(TAdvStringGrid* asg) {
  if (!asg) return;
  // Done before the returns below so that a footer left by the previous list disappears even when
  // the new task draws nothing.
  asg->SetFloatingFooterVisible(false);
  const TListRoutineSO* routine = ListRoutine(CurrentListRoutineSO());
  // A task without a routine leaves the cells as the caller gave them. The default display is
  // drawn only for a task that has one.
  if (!routine) return;
  if (!MiscSO) return DefaultListAsg(asg);  // no options file
  // A list not written yet shows what an empty display shows: the data-absent text or the task's name.
  if (routine->grid)
    routine->grid(asg);
  else
    DefaultListAsg(asg);
}

void TheListMemoSO(QPlainTextEdit* memo) {
  if (!memo) return;
  // Cleared before the tests below, so the text of an earlier check does not remain when the
  // options file is gone or the task has no memo.
  memo->clear();
  if (!MiscSO) return;
  switch (CurrentTask()) {
    case SPCheckInformation: MemoFillWithSL(memo, SPCheckInformationLines()); break;
    case SPCheckGrid: MemoFillWithSL(memo, SPGridCheckLines()); break;
    default: break;
  }
}

void InstallOptionsLists() {
  // A reference, so the assignments change the shared entry itself and not a copy.
  TModuleLists& lists = *ModuleLists(SO);
  lists.TheListAsg = TheListAsgSO;
  lists.TheListMemo = TheListMemoSO;
  lists.TheSuppList = TheSuppListSO;
  InstallSuppListsSO();
  // The students' sort grid serves only the sort dialog.
  lists.SortGridRoutine = [](const QString& AName) -> TGridListRoutine {
    // ListSIStudentSort is not in kListRoutines, so it has to be answered before the lookup. Names
    // that are in the table fall through to it, and an unknown name and a pending routine both
    // give null.
    if (AName == QLatin1String("ListSIStudentSort")) return ListSIStudentSort;
    const TListRoutineSO* routine = ListRoutine(AName);
    return routine ? routine->grid : nullptr;
  };
}
