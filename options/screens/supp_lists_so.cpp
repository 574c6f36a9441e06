/*
 * Decides from the current task and the main grid's selected cell whether a supplementary list
 * exists, fills a grid with it and words its title. TheSuppListSO runs the whole path: it takes
 * the cell, asks ShowSupplistSO, lets FillSuppList build the list, sets the title and then shows
 * or hides the pane. The steps share GlobalColumn and GlobalRow, which TakeGlobalCell refreshes
 * from the main grid except while printing. Student lists are drawn through the slots of
 * SuppSublistsSO, so InstallSuppListsSO has to run first or those tasks build nothing.
 */
#include "options/screens/supp_lists_so.h"
#include "options/screens/report_lists_so.h"
#include "options/screens/student_sublists_so.h"

#include <QRegularExpression>
#include <optional>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/student_set.h"
#include "options/model/class_so.h"
#include "options/model/indices_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/oc_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_sets_so.h"
#include "options/model/student_so.h"
#include "options/screens/cell_look_rules_so.h"
#include "options/screens/develop_grid_lists_so.h"
#include "options/screens/list_so.h"
#include "options/screens/option_lists_so.h"
#include "options/screens/si_tallies_unit.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/dialogs/data_absent.h"
#include "ui/frame/task_tree_so.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/supp_list_form.h"

namespace {

using TStudents = QList<TStudentSO*>;

TTaskSO CurrentTask() { return Project ? Project->GetTaskSO() : NilS; }

// Outside printing the selected cell is the main grid's current one.
void TakeGlobalCell() {
  // While printing, the two globals name the item being printed, and the grid's selection must not
  // overwrite them.
  if (GlobalActivePrint) return;
  if (TAdvStringGrid* main = GetAsg()) {
    GlobalColumn = main->Col();
    GlobalRow = main->Row();
  }
}

// Gives an empty text without a grid or for a cell outside it, so callers may pass the selected
// column and row unchecked.
QString MainCell(int ACol, int ARow) {
  TAdvStringGrid* main = GetAsg();
  return main && main->IsInGrid(ACol, ARow) ? main->Cells(ACol, ARow) : QString();
}
// Without a grid both sizes are 0, which ends the loops below at once and fails tests such as
// MainRows() > 1.
int MainRows() { return GetAsg() ? GetAsg()->RowCount() : 0; }
int MainCols() { return GetAsg() ? GetAsg()->ColCount() : 0; }
int Col0Number(int ARow) { return sgCol0Number(GetAsg(), ARow); }

// Without RegS the settings read as off, and the courses index as 0, the plain class list.
bool Reserves() { return RegS && RegS->GetIncludeReservePreferences(); }
bool OCShowStudentNames() { return RegS && RegS->GetOCShowStudentNames(); }
bool RequiresReserves() { return RegS && RegS->GetRequiresReservePreferences(); }
int CoursesIndex() { return RegS ? RegS->fSRCoursesRGindex : 0; }

bool HasStudents() { return StudentSOList && StudentSOList->Count() > 0; }

// The option is found by the number in column 0 of the selected row, not by the row's position;
// callers test the result for null.
TOptionSbSO* RowOption() { return OptionSbObj(Col0Number(GlobalRow)); }

// The grid's whole-number text; 0 when it is none.
int Whole(const QString& AText) {
  // The whole trimmed text must convert: " 12 " gives 12, but "12*" gives 0.
  bool ok = false;
  const int n = AText.trimmed().toInt(&ok);
  return ok ? n : 0;
}

// The develop grid's cell may explain a count: a positive number, perhaps with one mark after it.
bool DevelopCellExplains() {
  TAdvStringGrid* main = GetAsg();
  if (!main || GlobalColumn < main->FixedCols() || GlobalRow < 1) return false;
  // "12" and "12*" both capture 12, while "12**" and an empty cell do not match. "0*" matches but
  // is turned down below because its count is not positive.
  static const QRegularExpression count(QStringLiteral("^(\\d+).?$"));
  const QRegularExpressionMatch m = count.match(MainCell(GlobalColumn, GlobalRow).trimmed());
  if (!m.hasMatch() || m.captured(1).toInt() <= 0) return false;
  if (RegS && RegS->fGridDevelopDisplay >= 16) return false;
  // Under a "Conflicts" heading in column 3 the count is enough; otherwise the cell must also hold
  // no class.
  return MainCell(3, 0) == QLatin1String("Conflicts") || !ClassSOObjectFromColAndRow(GlobalColumn, GlobalRow);
}

// Copies the group's options into a plain list, since the nomination functions take a pointer to
// one. The group must not be null.
QList<TOptionSbSO*> GroupOptions(const TOC* AGroup) {
  QList<TOptionSbSO*> options;
  for (TOptionSbSO* option : AGroup->ListOptionSbs()) options << option;
  return options;
}

// The line the column shows: the (c - 1)-th included one.
TLineSO* IncludedLine(int ANumber) {
  // Excluded lines do not use up a number: with the second of three lines excluded, number 2 gives
  // the third line. A number below 1 or beyond the included lines gives null.
  int k = 0;
  for (TLineSO* line : RecordsAs<TLineSO>(LineSOList))
    if (line->GetIncluded() && ++k == ANumber) return line;
  return nullptr;
}

// The whole heading is tried before anything is cut off, so a class whose own name ends in
// brackets is still matched by its full name.
TClassSO* ClassOfHeading(const QString& AHeading) {
  const QList<TClassSO*> classes = RecordsAs<TClassSO>(ClassSOList);
  for (TClassSO* c : classes)
    if (c->NameListFormat() == AHeading) return c;
  // Only the last bracket is dropped: "Art (A) (1)" is looked up again as "Art (A)".
  const qsizetype cut = AHeading.lastIndexOf(QLatin1String(" ("));
  if (cut < 0) return nullptr;
  const QString bare = AHeading.left(cut);
  for (TClassSO* c : classes)
    if (c->NameListFormat() == bare) return c;
  return nullptr;
}

// False means that the slot is unbound and nothing was drawn; an empty list still counts as built.
bool Students(TAdvStringGrid* asg, const TStudents& AList, TClassSO* AClass = nullptr) {
  const auto& list = SuppSublistsSO().ListStudentsFromList;
  if (!list) return false;
  // The slot gets its own heap copy because the true passed for AFree makes it delete the list. It
  // also removes students from the list, which must not reach the caller's.
  list(asg, new TStudents(AList), AClass, true);
  return true;
}

// A missing result is shown as an empty list, not reported as a failure.
bool Students(TAdvStringGrid* asg, const std::optional<TStudents>& AList) { return Students(asg, AList.value_or(TStudents())); }

// The nominators of the tallies row's option for the selected column.
bool TallyStudents(TAdvStringGrid* asg) {
  TOptionSbSO* option = RowOption();
  // A row without an option still builds a list, an empty one.
  if (!OptionSbStudentListSO || !option) return Students(asg, TStudents());
  TStudents* list = nullptr;
  // Columns 8 and 9 are told apart by position, and column 9 only when reserves are included. With
  // reserves off it is read by its heading like the columns after it.
  if (GlobalColumn == 8) {
    list = OptionSbStudentListSO->StudentList(option, false, false);
  } else if (GlobalColumn == 9 && Reserves()) {
    list = OptionSbStudentListSO->StudentList(option, true, false);
  } else {
    const QString heading = MainCell(GlobalColumn, 0);
    // The preference number is what follows the first blank: "Pref 1" gives 1. A heading without a
    // blank, or with something other than a number after it, passes -1.
    const qsizetype blank = heading.indexOf(' ');
    bool ok = false;
    const int prefNo = blank < 0 ? -1 : heading.mid(blank + 1).trimmed().toInt(&ok);
    list = OptionSbStudentListSO->StudentListAtPrefNoStudentsIncluded(option, ok ? prefNo : -1, Reserves());
  }
  // The list returned is owned here, so it is copied and deleted before either way of showing it.
  const TStudents students = list ? *list : TStudents();
  delete list;
  if (RegS && RegS->fShowStudentPreferences) {
    const auto& preferences = SuppSublistsSO().ListStudentPreferencesFromList;
    if (!preferences) return false;
    // The preferences routine empties the list it is given, so it works on a copy.
    TStudents copy = students;
    preferences(asg, &copy);
    return true;
  }
  return Students(asg, students);
}

// Lists either the selected column as it stands or, when student names are wanted, the students
// who meet the group's constraint.
bool ConstraintStudents(TAdvStringGrid* asg, TTaskSO ATask) {
  if (GlobalRow <= 1) return false;
  // This comes before the group is looked up, because copying the column needs no group.
  if (!OCShowStudentNames()) {
    sgListColumn(asg, GetAsg(), GlobalColumn);
    return true;
  }
  const TOC* group = OCObjectFromTaskAndGroupNo(ATask, GlobalColumn);
  if (!group) return false;
  const QList<TOptionSbSO*> options = GroupOptions(group);
  // The constraint is raised to 0 before it is narrowed to an unsigned 16-bit number; -1 would
  // otherwise turn into 65535.
  const quint16 n = quint16(std::max(group->GetConstraint(), 0));
  switch (ATask) {
    case SIOCNotNominated: return Students(asg, ListStudentsNotNominatingXOptionSbs(n, &options, Reserves()));
    case SIOCNominated: return Students(asg, ListStudentsNominatingGTEqualToXOptionSbs(n, &options, Reserves()));
    default: {
      // Runs the same test with or without reserve preferences; no result counts as an empty list.
      const auto list = [&](bool AReserves) {
        return (ATask == SIOCMoreThan ? ListStudentsNominatingMoreThanXOptionSbs(n, &options, AReserves)
                                      : ListStudentsNominatingEqualToXOptionSbs(n, &options, AReserves))
            .value_or(TStudents());
      };
      // Keeps the students who meet the test only thanks to reserves. For "more than 2", a student
      // with two ordinary nominations and one reserve passes with reserves (3) but not without
      // (2), so is listed; one with three ordinary nominations passes both and drops out.
      if (RequiresReserves()) return Students(asg, ListStudentsInFirstListOnly(list(true), list(false)));
      // Reserves are counted here whatever Reserves() says, unlike in the two cases above; the
      // title's wording from RestrictReserveText follows the same rule.
      return Students(asg, list(true));
    }
  }
}

bool CourseStudents(TAdvStringGrid* asg) {
  const TOptionGrSO* group = OptionGrObj(Col0Number(GlobalRow));
  // Column 2 is the first included line, column 3 the second.
  TLineSO* line = IncludedLine(GlobalColumn - 1);
  TClassSO* cls = group && line ? ClassSOObjectFromOptionGrAndLine(group, line) : nullptr;
  const TOptionSbSO* option = group ? group->GetOptionSb() : nullptr;
  // The cases must stay in step with the titles in TheSuppListTitleSO: 1 and 2 list those who
  // missed the option, with and without reserves, 3 those without an option in the line, and the
  // rest the class's own students. The class, when there is one, supplies the header rows each
  // time.
  switch (CoursesIndex()) {
    case 1: return Students(asg, option ? ListStudentsNotAssignedOptionSb(option, true) : TStudents(), cls);
    case 2: return Students(asg, option ? ListStudentsNotAssignedOptionSb(option, false) : TStudents(), cls);
    case 3: return Students(asg, line ? ListStudentsNotAssignedOptionInLine(line) : TStudents(), cls);
    default: return Students(asg, cls && ClassStudentListSO ? ClassStudentListSO->StudentList(cls) : TStudents(), cls);
  }
}

// Finds a list routine in the options module's table by its name, so the name must match the
// registered one; an unknown name builds nothing.
bool ListRoutineByName(TAdvStringGrid* asg, const char* AName) {
  const TModuleLists* lists = ModuleLists(SO);
  const TGridListRoutine routine = lists && lists->SortGridRoutine ? lists->SortGridRoutine(QLatin1String(AName)) : nullptr;
  if (!routine) return false;
  routine(asg);
  return true;
}

// Fills the grid for the current task; false when nothing was built.
bool FillSuppList(TAdvStringGrid* asg) {
  const TTaskSO task = CurrentTask();
  const int c = GlobalColumn, r = GlobalRow;
  switch (task) {
    case SIStudentNames:
    case SIStudentPreferencesSummary:
    case SIPreferencesMouse1:
    case SIPreferencesMouse3: ListSIStudentsPrefList(asg); return true;
    case SIAssignStudentsToSets:
    case SIStudentsNominatingOptions: {
      // The names come from the selected column below its heading and are turned back into
      // students, so the list follows what the grid shows.
      QStringList names;
      for (int row = 1; row < MainRows(); ++row) names << MainCell(c, row).trimmed();
      return Students(asg, ListStudentsSOFromSL(names));
    }
    case SIGenderBalance: return Students(asg, ListStudentsGenderBalance());
    case SIPreferencesKeyboard: ListSIOptionNames(asg); return true;
    case SITallies: return TallyStudents(asg);
    case SIConflictMatrix: return Students(asg, SIConflictMatrixUnit::StudentListFromCell(c, r));
    case SIOCNotNominated:
    case SIOCNominated:
    case SIOCMoreThan:
    case SIOCEqual: return ConstraintStudents(asg, task);
    case SIAddPrerequisites: {
      const TOptionSbSO* option = RowOption();
      return Students(asg, option ? ListStudentsWithoutPrerequisiteOptionSb(option) : TStudents());
    }
    case SPDevelopGrid: ListSPGridStudentsInConflict(asg); return true;
    case SPEditGridReport: {
      const int n = Col0Number(r);
      // The number in column 0 is the class's position counted from 1. QList::value gives null for
      // a position outside the list, such as -1 for a row numbered 0.
      TClassSO* cls = RecordsAs<TClassSO>(ClassSOList).value(n - 1);
      return Students(asg, cls && ClassStudentListSO ? ClassStudentListSO->StudentList(cls) : TStudents());
    }
    case SPSuccessRate:
      // The row number is itself the preference number, as in the title: row 2 stands for
      // preference 2.
      return Students(asg, c == 1 ? ListStudentsAssignedPrefNo(r, Reserves()) : ListStudentsNotAssignedPrefNo(r, Reserves()));
    case SPAssignedSummary: return ListRoutineByName(asg, "ListSROptionsAssignedtoStudents");
    case SRGridStudentLists: return CourseStudents(asg);
    case SRStudentsAssignedClasses: {
      TClassSO* cls = ClassOfHeading(MainCell(c, 0));
      return Students(asg, cls && ClassStudentListSO ? ClassStudentListSO->StudentList(cls) : TStudents(), cls);
    }
    case SRStudentCourses: {
      const auto& courses = SuppSublistsSO().ListSRStudentCoursesSupplist;
      if (!courses) return false;
      courses(asg);
      return true;
    }
    default: return false;
  }
}

QString StudentName(const TStudentSO* AStudent) { return AStudent ? AStudent->NameFull() : QString(); }
QString OptionName(const TOptionSbSO* AOption) { return AOption ? AOption->NameListFormat() : QString(); }

QString ReserveText(bool AIncludes) {
  return AIncludes ? QStringLiteral("(Includes Reserve Preferences)") : QStringLiteral("(Excludes Reserve Preferences)");
}

// Follows ConstraintStudents: with names off the grid column is copied, so nothing is said of
// reserves. The closing dash joins the text to the heading.
QString RestrictReserveText() {
  if (!OCShowStudentNames()) return QString();
  return RequiresReserves() ? QStringLiteral("(Requires Reserve Preferences) - ")
                            : QStringLiteral("(Includes Reserve Preferences) - ");
}

// Titles for tasks whose list depends on the selected column alone; H is that column's heading.
// The cases before the first return decide for themselves what the short form is, and nominating
// an option keeps its full wording in both.
QString AcrossColumnsTitle(TTaskSO ATask, const QString& H, bool AExcelTab) {
  switch (ATask) {
    case SIAssignStudentsToSets:
    case SPSetsNotAssign: return AExcelTab ? H : SetLabel(SetTypeFromTask()) + " " + H;
    case SIStudentsNominatingOptions: return "Students Nominating Option " + ReserveText(Reserves()) + " " + H;
    case SIOCNotNominated:
    case SIOCNominated:
      if (AExcelTab) return H;
      if (!OCShowStudentNames()) return BranchNameFromTaskSO(false) + " - " + H;
      return BranchNameFromTaskSO(false) + " " +
             (Reserves() ? QStringLiteral(" (Include Reserve Preferences) - ") : QStringLiteral(" (Exclude Reserve Preferences) - ")) + H;
    default: break;
  }
  // For the remaining tasks the short form is the bare heading.
  if (AExcelTab) return H;
  switch (ATask) {
    case SIOCMoreThan: return "Restrict Assign - More Than " + RestrictReserveText() + H;
    case SIOCLessThan: return "Restrict Assign - Less Than - " + H;
    case SIOCEqual: return "Restrict Assign - Equal To " + RestrictReserveText() + H;
    case SIOCResources: return "Resources Constraint - " + H;
    case SIOCJoins: return "Join Constraint - " + H;
    case SIOCExclusiveJoins: return "Exclusive Join Constraint - " + H;
    case SRStudentsAssignedClasses: return "Students assigned " + H;
    default: return H;
  }
}

}  // namespace

// Created at the first call, so the slots can be bound or replaced at any time; every caller
// shares the one set.
TSuppSublistsSO& SuppSublistsSO() {
  static TSuppSublistsSO sublists;
  return sublists;
}

bool ShowSupplistSO(bool TaskCheck) {
  const TTaskSO task = CurrentTask();
  if (!TaskCheck) {
    // These checks, and taking the cell, are left out with TaskCheck: a task has its list even
    // when the pane is switched off.
    if (!RegCore || !RegCore->fSuppListShow || IfDataAbsentSO()) return false;
    TakeGlobalCell();
  }
  const int c = GlobalColumn, r = GlobalRow;
  // Lifts a condition on the selected cell when only the task is asked about. The argument is
  // worked out even then, so it must cope with a cell outside the grid; conditions written outside
  // the call hold in both modes.
  const auto cell = [TaskCheck](bool ACondition) { return TaskCheck || ACondition; };
  switch (task) {
    case SIStudentNames:
    case SIAssignStudentsToSets:
    case SIStudentPreferencesSummary:
    case SIPreferencesMouse1:
    case SIPreferencesMouse3:
    case SRStudentsAssignedClasses: return HasStudents();
    case SIGenderBalance:
    case SIStudentsNominatingOptions: return HasStudents() && MainRows() > 1;
    case SIPreferencesKeyboard: return OptionSbSOList && OptionSbSOList->Count() > 0;
    case SITallies: return cell(c > 7);
    case SIConflictMatrix: return cell(c > 1);
    case SIOCNotNominated:
    case SIOCNominated:
    case SIOCMoreThan:
    case SIOCEqual: return r >= 2 && cell(MainCols() >= 2 && OCObjectFromTaskAndGroupNo(task, c));
    case SIAddPrerequisites: return cell(!MainCell(2, r).trimmed().isEmpty());
    case SPDevelopGrid: return cell(DevelopCellExplains());
    case SPEditGridReport: return cell(c == 5 && Whole(MainCell(c, r)) > 0);
    // The last four rows are a summary and have no list: in a grid of 8 rows only rows 1 to 3
    // qualify.
    case SPSuccessRate: return cell(MainRows() > 3 && (c == 1 || c == 2) && r >= 1 && r < MainRows() - 4);
    case SPAssignedSummary: return MainRows() > 1;
    // Settings 1 to 3 list students who missed something, so there an empty cell has a list as
    // well.
    case SRGridStudentLists: return cell(!MainCell(c, r).trimmed().isEmpty() || (CoursesIndex() >= 1 && CoursesIndex() <= 3));
    case SRStudentCourses: return cell(MainCols() > 2);
    default: return false;
  }
}

void TheSuppListSO(TAdvStringGrid* asg) {
  if (!asg) return;
  TakeGlobalCell();
  // The list is filled only after the check has passed, as the check turns away cells that
  // FillSuppList does not test again.
  const bool built = ShowSupplistSO(false) && FillSuppList(asg);
  if (built) SuppListTitle(TheSuppListTitleSO(false));
  // Any other grid is only filled; the pane's visibility belongs to the pane's own grid.
  if (asg != GetSuppListAsg()) return;
  if (built)
    SuppListShowGrid();
  else
    SupplistVisibleFalse();
}

QString TheSuppListTitleSO(bool AExcelTab) {
  // Taken again here because the title can be asked for without a list being built.
  TakeGlobalCell();
  const TTaskSO task = CurrentTask();
  const int c = GlobalColumn, r = GlobalRow;
  const QString H = MainCell(c, 0);
  // For these tasks the heading alone makes the title, so the switch below is not reached.
  if (Project && Project->FindIfTaskListsgCols()) return AcrossColumnsTitle(task, H, AExcelTab);
  switch (task) {
    case SINotesForm: return QStringLiteral("Important Information");
    case SIStudentNames:
    case SIStudentPreferencesSummary:
    case SIPreferencesMouse1:
    case SIPreferencesMouse3: {
      const QString name = StudentName(TheStudentSOObj());
      return AExcelTab ? name : "Preferences : " + name;
    }
    case SIAssignStudentsToSets:
    case SPSetsNotAssign: return SetLabel(SetTypeFromTask()) + " [" + H + "]";
    case SIGenderBalance: {
      QString title = "Students " + MainCell(c, 1) + " in " + MainCell(0, r);
      // The heading may stand to the right of the selected column, so the first non-blank one from
      // there on is used: with column 2 blank and column 3 headed, a cell in column 2 takes column
      // 3's heading.
      for (int col = c; col < MainCols(); ++col)
        if (!MainCell(col, 0).trimmed().isEmpty()) return title + " / " + MainCell(col, 0);
      return title;
    }
    case SIPreferencesKeyboard: return QStringLiteral("Complete List of Options");
    case SIStudentsNominatingOptions: return "Students Nominating " + H + " " + ReserveText(Reserves());
    case SITallies: return "Students nominating " + OptionName(RowOption()) + "  " + H;
    case SIConflictMatrix: {
      QString title = "Students nominating " + OptionName(RowOption());
      // On the diagonal, row 1 with column 2 or row 3 with column 4, an option meets itself and is
      // named once. Elsewhere the column heading holds the number of the second option.
      if (r + 1 != c) title += ", " + OptionName(OptionSbObj(Whole(H)));
      return SIConflictMatrixUnit::ExtraOptionsLabel().isEmpty() ? title : title + " plus Extra Options";
    }
    case SIAddPrerequisites: return "Students without prerequisite for " + OptionName(RowOption());
    case SPDevelopGrid: {
      const TOptionGrSO* group = OptionGrObj(Col0Number(r));
      const int fixed = GetAsg() ? GetAsg()->FixedCols() : 0;
      return "Students wanting " + (group ? group->NameListFormat() : QString()) + " assigned with conflicts in Line " +
             QString::number(c - fixed + 1);
    }
    case SPEditGridReport: {
      const TClassSO* cls = TheClassSOObj();
      const QString name = cls ? cls->NameListFormat() : QString();
      return AExcelTab ? name : "Students Assigned " + name;
    }
    case SPSuccessRate:
      return (c == 1 ? QStringLiteral("Students Assigned Preference ") : QStringLiteral("Students Not Assigned Preference ")) +
             QString::number(r);
    case SPAssignedSummary: {
      const QString name = StudentName(GetStudent(GetAsg(), c, r));
      return AExcelTab ? name : "Options assigned: " + name;
    }
    case SRGridStudentLists: {
      const TOptionGrSO* group = OptionGrObj(Col0Number(r));
      const QString option = group ? group->NameListFormat() : QString();
      switch (CoursesIndex()) {
        case 1: return "Students who missed " + option + " (include reserves)";
        case 2: return "Students who missed " + option + " (exclude reserves)";
        case 3: return "Students who missed an option in Line " + H;
        default: return "Students assigned " + MainCell(1, r) + " / Class: " + MainCell(c, r);
      }
    }
    case SRStudentCourses: return "Students with Course " + QString::number(r);
    default: return QString();
  }
}

// Gives the pane its title function and binds the student lists. Running it again puts these
// bindings back over any others.
void InstallSuppListsSO() {
  SuppListSlots().TheSuppListTitleSO = TheSuppListTitleSO;
  TSuppSublistsSO& sublists = SuppSublistsSO();
  sublists.ListStudentsFromList = ListStudentsFromList;
  sublists.ListStudentPreferencesFromList = ListStudentPreferencesFromList;
  sublists.ListSRStudentCoursesSupplist = ListSRStudentCoursesSupplist;
}
