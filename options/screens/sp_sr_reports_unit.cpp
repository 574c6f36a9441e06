/*
 * Runs the student, class and timetable report screens and the editable class list, and binds
 * their routines by name for the frame to call. A display routine sets the header labels and
 * controls for the current task and then has the main list filled; button states are worked out
 * from the grid's rows, cursor and quick-edit column. Restrictions on which students a class may
 * take are edited in a second form, which works on the class held in ClassSOUnit, so that must be
 * set before the form opens. Edits to the data mark the project as changed, and grid rebuilds
 * follow the edit.
 */
#include "options/screens/sp_sr_reports_unit.h"

#include <QLabel>
#include <QScopeGuard>

#include "core/frame_hooks.h"
#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/input_boxes.h"
#include "core/messages.h"
#include "core/project.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/option_so.h"
#include "options/model/student_file_so.h"
#include "options/model/student_so.h"
#include "options/screens/report_header_so.h"
#include "options/screens/sp_grid_edit_course_unit.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/frame/task_tree.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/second_form.h"

namespace {

// Without a project this gives NilS, so the switches on the task fall through to their default
// case.
TTaskSO Task() { return Project ? Project->GetTaskSO() : NilS; }

void Changed() {
  if (Project) Project->SetDataHasChanged(true);
}

// The task shown in the second form while the routine runs; the task before comes back however it ends.
template <class F>
void WithSecondFormTask(TTaskSO ATask, F ARun) {
  if (!Project) return;
  // The guard copies the old task before the new one is set, so an early return or an exception in
  // ARun still puts it back and selects its tree branch again.
  const auto restore = qScopeGuard([task = Project->fTaskSO] {
    Project->fTaskSO = task;
    FindTreeBranch();
  });
  Project->fTaskSO = ATask;
  ARun();
}

void SelectedLabels(TListType A1, TListType A2 = ltNil, TListType A3 = ltNil) {
  lblSelected1(A1);
  // ltNil means the label is not touched, so a task with one list type sets the first label only.
  if (A2 != ltNil) lblSelected2(A2);
  if (A3 != ltNil) lblSelected3(A3);
}

bool GridHasRows() {
  TAdvStringGrid* asg = GetAsg();
  // Row 0 holds the headings, so a grid with data has at least two rows.
  return asg && asg->RowCount() > 1;
}

// Two classes share a code, letter case counting, in a file of one sub-grid.
bool NonUniqueClassCodes() {
  // With any other number of sub-grids the check is skipped and the answer is false.
  if (!MiscSO || MiscSO->GetNoSubGrids() != 1 || !ClassSOList) return false;
  QSet<QString> codes;
  for (int k = 0; k < ClassSOList->Count(); ++k) {
    const QString code = ClassSOList->Class(k)->GetCode();
    if (codes.contains(code)) return true;
    codes.insert(code);
  }
  return false;
}

}  // namespace

namespace SPSRReportsUnit {

TClassSO* ClassSOUnit = nullptr;

// The header is prepared first and MainList runs last for every task, including those without a
// case of their own.
void FormatDisplay() {
  const TTaskSO task = Task();
  THeaderF* header = GetHeader();
  switch (task) {
    case SPStudentsNotEnough: {
      SelectedLabels(ltStudentSO);
      const int none = NoStudentsNoPreferenceNominations();
      if (header) {
        QLabel* label = header->lbl2 ? header->lbl2 : header->lbl2Create(QString());
        // An empty text is set when the count is zero, so a count from an earlier display does not
        // stay in the reused label.
        label->setText(none > 0 ? "Display does not include " + QString::number(none) +
                                      " student(s) with no preference nominations"
                                : QString());
      }
      break;
    }
    case SPReserveAssigned: SelectedLabels(ltStudentSO); break;
    case SPMissedOptions: SelectedLabels(ltStudentSO, ltOptionSbSO); break;
    case SPAssignedSummary:
      if (header) header->lbl1Create("  Supplementary List:");
      SelectedLabels(ltStudentSO);
      SetColourLegends();
      break;
    case SPNotAssignStudents:
      Cb1("Display");
      SelectedLabels(ltStudentSO, ltOptionSbSO, ltLineSO);
      break;
    case SRGridReport: SelectedLabels(ltOptionSbSO, ltLineSO); break;
    case SRGridStudentLists:
      rg1();
      SelectedLabels(ltStudentSO, ltOptionSbSO, ltLineSO);
      break;
    case SRStudentsAssignedClass:
      SelectedLabels(ltClassSO, ltStudentSO);
      if (NonUniqueClassCodes())
        ReportLabelSO(1, "Classes with non-unique codes exist (see " + FrameHooks().BranchLabelFromTaskSO(SPCheckGrid) +
                             ") \u2013 class lists for these classes may be incorrect.");
      // The label can be coloured only after the warning has been written, and only if the header
      // has it.
      if (header && header->lbl1 && NonUniqueClassCodes()) header->lbl1->setStyleSheet("color: #9C0000;");
      break;
    case SRStudentsAssignedClasses: SelectedLabels(ltClassSO, ltStudentSO); break;
    case SROptionsAssignedtoStudents:
      SelectedLabels(ltStudentSO, ltLineSO);
      break;
    case SRStudentCourses: SelectedLabels(ltStudentSO); break;
    case SRStudentClassesbyLine:
      rg1();
      SelectedLabels(ltStudentSO, ltLineSO);
      break;
    case SRStudentClassesbyPreference:
      rg1();
      SelectedLabels(ltStudentSO);
      break;
    case SRStudentsAssignedOption:
      SelectedLabels(ltOptionSbSO, ltStudentSO);
      break;
    case SRTeacherClassesbyLine: SelectedLabels(ltLineSO, ltTeacherSO); break;
    case SRRoomClassesbyLine: SelectedLabels(ltLineSO, ltRoomSO); break;
    case SRTeacherDetails: SelectedLabels(ltTeacherSO); break;
    case SRStudentTimetables:
      SelectedLabels(ltStudentSO, ltLineSO);
      if (TTableSOList && TTableSOList->NotSavedByTimetable())
        ReportLabelSO(1, "The linked timetable holds no saved timetable; open it in the timetable module and save it.");
      else
        RemoveReportLabelSO(1);
      break;
    case SRTimetableFileClasses:
      Cb1("Display");
      SelectedLabels(ltStudentSO);
      break;
    default: break;
  }
  MainList();
  // This must follow MainList, because the Select button depends on the rows just filled.
  if (task == SPReserveAssigned) ButtonsEnabled();
}

void SetColourLegends() {
  if (Task() != SPAssignedSummary) return;
  const int fewer = NoStudentsNotEnoughUnitsAssigned(), more = NoStudentsExcessUnits(),
            reserves = NoStudentsReservePreferencesUsed();
  // Each legend keeps its fixed position and is switched by its own count. With counts 4, 0 and 2,
  // legends 1 and 3 are passed true and legend 2 false.
  UnitLegendTD(1, fewer > 0, "Insufficient units assigned (" + QString::number(fewer) + " students)", clRed, clWhite);
  UnitLegendTD(2, more > 0, "Excess units assigned (" + QString::number(more) + " students)", clFuchsia, clWhite);
  UnitLegendTD(3, reserves > 0, "Reserve preferences used (" + QString::number(reserves) + " students)", clAqua,
               clBlack);
}

void ButtonsEnabled() {
  TAdvStringGrid* asg = GetAsg();
  switch (Task()) {
    case SPStudentsNotEnough:
    case SPReserveAssigned:
    case SPMissedOptions: sbButtonEnabled("Select", GridHasRows()); break;
    case SPNotAssignStudents:
      // The button needs a cell with text under the cursor, as NotAssign takes its class from that
      // cell.
      sbButtonEnabled("NotAssign", asg && !asg->Cells(asg->Col(), asg->Row()).trimmed().isEmpty());
      break;
    case SPSetsNotAssign: {
      // A quick-edit column of 0 or more means quick editing is on. Cut and Paste are then
      // disabled, and Paste also needs cells in SLSelectedCells, the list PasteFromClipboard
      // reads.
      const bool quick = GetAsgQuickEditCol() >= 0;
      sbButtonEnabled("QuickEdit", GridHasRows());
      sbButtonActive("QuickEdit", quick);
      sbButtonEnabled("Cut", !quick && GridHasRows());
      sbButtonEnabled("Paste", !quick && !SLSelectedCells()->isEmpty());
      break;
    }
    default: break;
  }
}

void SelectStudents() {
  // The question is asked only if there is a student list, and any answer but yes leaves the
  // selection as it was.
  if (!StudentSOList || !ShowQuestion("Do you wish to make the students displayed the selected students?")) return;
  StudentSOList->SetIncludedFromCol0Number();
  lblSelectedCaption(ltStudentSO);
}

void SelectOptions() {
  if (!OptionSbSOList || !ShowQuestion("Do you wish to make the options displayed the selected options?")) return;
  OptionSbSOList->SetIncludedFromCol0Number();
  lblSelectedCaption(ltOptionSbSO);
}

// Opens the restriction lists for the class under the cursor. ClassSOUnit is set first, because
// SetRestriction does nothing without it. The main list is rebuilt only after the earlier task is
// back, so it is drawn for the right screen.
void NotAssign() {
  TAdvStringGrid* asg = GetAsg();
  TClassSO* c = asg ? ClassSOObjectFromColAndRowSetNo(asg->Col(), asg->Row()) : nullptr;
  if (!c) return;
  ClassSOUnit = c;
  WithSecondFormTask(SPSetsNotAssign, [] { OpenSecondForm(); });
  MainListColRow();
}

void ViewAsTable() {
  WithSecondFormTask(SRStudentsAllOptions, [] { OpenSecondForm(); });
}

namespace {

// Column 1 lets the student be assigned the class, column 2 keeps the student out of it.
void SetRestriction(TStudentSO* AStudent, bool AKeepOut) {
  if (!AStudent || !ClassSOUnit) return;
  TRefList<TClassSO>& restricted = AStudent->ListClassesNotToBeAssigned();
  // The Contains test keeps a class from being listed twice when the same student is pasted into
  // column 2 again.
  if (AKeepOut && !restricted.Contains(ClassSOUnit)) restricted.Add(ClassSOUnit);
  if (!AKeepOut) restricted.Remove(ClassSOUnit);
  Changed();
}

}  // namespace

void PasteFromClipboard() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || SLSelectedCells()->isEmpty() || !ClassSOUnit) return;
  const int col = asg->Col();
  // Only the two student columns accept a paste; with the cursor in any other column nothing
  // happens.
  if (col != 1 && col != 2) return;
  for (TStudentSO* s : ListStudentsSOFromSL(*SLSelectedCells())) SetRestriction(s, col == 2);
  MainListColRow();
}

// A quick edit moves the chosen student to the opposite column: a name in column 1 becomes kept
// out, and a name in column 2 becomes allowed again. This is the reverse of a paste, where the
// column is the target. Heading rows and blank cells are ignored.
void QuickEditApply(int ACol, int ARow, const QString&) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !StudentSOList || ARow < 1 || (ACol != 1 && ACol != 2)) return;
  const QString name = asg->Cells(ACol, ARow);
  if (name.trimmed().isEmpty()) return;
  SetRestriction(StudentSOList->ObjectFromNameFull(name.trimmed()), ACol == 1);
  QuickEditList(asg, GetAsgQuickEditCol(), name);
}

}  // namespace SPSRReportsUnit

namespace SPEditGridReportUnit {

namespace {

TClassSO* RowClass(int ARow) {
  return ClassSOList ? static_cast<TClassSO*>(ClassSOList->ObjectFromsgCol0Number(ARow)) : nullptr;
}

bool Linked() { return StudentFileSOList && !StudentFileSOList->TimetableFile().isEmpty(); }

// Finds the item whose list text equals AValue exactly, letter case and spaces included. A null
// list or no match gives null.
template <class TList>
auto* ByListFormat(TList* AList, const QString& AValue) {
  for (int k = 0; AList && k < AList->Count(); ++k)
    if (AList->Item(k)->NameListFormat() == AValue) return AList->Item(k);
  // The cast gives this return the same pointer type as the one in the loop, which the deduced
  // return type requires.
  return static_cast<decltype(AList->Item(0))>(nullptr);
}

// These columns must match the cases in QuickEditApply; a column allowed here without a case there
// would accept input and store nothing.
bool QuickEditColumn(int ACol) { return ACol == 4 || (ACol >= 7 && ACol <= 10); }

// The included classes (sub-grid option and line both included) with that roll class code.
QList<TClassSO*> ClassesWithRollClass(const QString& ACode) {
  QList<TClassSO*> classes;
  for (int k = 0; ClassSOList && k < ClassSOList->Count(); ++k) {
    TClassSO* c = ClassSOList->Class(k);
    // A class without an option or a line is left out before either is asked whether it is
    // included.
    if (!c->OptionSb() || !c->OptionSb()->GetIncluded() || !c->GetLine() || !c->GetLine()->GetIncluded()) continue;
    // Letter case is ignored, so 10a finds 10A. An empty code matches the classes that have no
    // roll class code.
    if (c->GetRollClassCode().compare(ACode, Qt::CaseInsensitive) == 0) classes << c;
  }
  return classes;
}

}  // namespace

void FormatDisplay() {
  SelectedLabels(ltStudentSO, ltOptionSbSO, ltLineSO);
  MainList();
}

void ButtonsEnabled() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  // While quick editing is on, the dialog and the roll class replacement are disabled, so one way
  // of editing runs at a time.
  const bool quick = GetAsgQuickEditCol() >= 0;
  sbButtonEnabled("QuickEdit", QuickEditColumn(asg->Col()));
  sbButtonActive("QuickEdit", quick);
  sbButtonEnabled("Edit", !quick);
  sbButtonEnabled("ReplaceRollClass", !quick);
}

void EditCell() {
  TAdvStringGrid* asg = GetAsg();
  TClassSO* c = asg ? RowClass(asg->Row()) : nullptr;
  // The grid is rebuilt only when the dialog was closed with OK.
  if (c && SPGridEditCourseUnit::InitialiseEditCourse(c)) MainListColRow();
}

// Stores one quick-edited value in the row's class. With a linked timetable, roll class, teacher
// and room are set as objects looked up in its lists; without one, the typed code is stored as
// text. Every early return comes before Changed, so rejected input does not mark the project.
void QuickEditApply(int ACol, int ARow, const QString& Value) {
  TClassSO* c = RowClass(ARow);
  if (!c) return;
  bool number = false;
  // The whole trimmed text must be a number: " 25 " gives 25, while "25a" leaves number false and
  // the size or periods as they were.
  const int n = Value.trimmed().toInt(&number);
  switch (ACol) {
    case 4:
      if (!number) return;
      c->SetClassSizeMax(n);
      break;
    case 7:
      if (!Linked()) {
        c->SetRollClassCode(Value.trimmed());
      } else if (Value.trimmed().isEmpty()) {
        // An empty entry clears both the linked roll class and the code kept as text.
        c->SetRollClass(nullptr);
        c->SetRollClassCode(QString());
      } else {
        c->SetRollClass(RollClassList() ? RollClassList()->ItemFromCode(Value.trimmed()) : nullptr);
      }
      break;
    case 8:
      if (Linked())
        c->SetTeacher(ByListFormat(TeacherList(), Value));
      else
        c->SetTeacherCode(Value.trimmed());
      break;
    case 9:
      if (Linked())
        c->SetRoom(ByListFormat(RoomList(), Value));
      else
        c->SetRoomCode(Value.trimmed());
      break;
    case 10:
      if (!number) return;
      c->SetNoPeriods(n);
      break;
    default: return;
  }
  Changed();
}

void FindReplaceRollClass() {
  TAdvStringGrid* asg = GetAsg();
  const TClassSO* cursor = asg ? RowClass(asg->Row()) : nullptr;
  if (!InputString("Find and Replace Roll Class", "Find what:", cursor ? cursor->GetRollClassCode() : QString(), -15))
    return;
  // InputString returns its text in GlobalString, so the old code is copied before the second
  // prompt overwrites it.
  const QString oldCode = GlobalString;
  // The classes are collected before the second prompt, so an unknown code is reported without
  // asking for a replacement.
  const QList<TClassSO*> classes = ClassesWithRollClass(oldCode);
  if (classes.isEmpty()) return ShowInfo(oldCode + " is not a recorded Roll Class.");
  if (!InputString("Find and Replace Roll Class", "Replace with: ", oldCode, -15)) return;
  const QString newCode = GlobalString;
  if (newCode.compare(oldCode, Qt::CaseInsensitive) == 0) return;
  // The loop runs over the list collected earlier, so changing the codes does not affect which
  // classes are visited.
  for (TClassSO* c : classes) c->SetRollClassCode(newCode);
  Changed();
  MainListColRow();
}

void RemoveStudentsFromClasses(const QStringList& AClassNames, int ANameFormat) {
  if (!StudentSOList) return;
  bool removed = false;
  for (const QString& name : AClassNames)
    for (TClassSO* c : ListClassesFromClassNameListFormat(name, ANameFormat)) {
      StudentSOList->DeleteClassAll(c);
      removed = true;
    }
  // The project is marked once at the end, and not at all if no name led to a class.
  if (removed) Changed();
}

void RemoveStudents() {
  QStringList chosen;
  // The name format in use is passed along, so that the chosen texts can be matched back to their
  // classes.
  if (SelectSLFromListType(chosen, ltClassSO)) RemoveStudentsFromClasses(chosen, NameFormatIncExc());
  MainListColRow();
}

}  // namespace SPEditGridReportUnit

// The strings are the keys under which the routines are found, so they must agree with the names
// used by callers. Run this before any of these tasks or buttons is used.
void InstallReportsUnits() {
  namespace r = SPSRReportsUnit;
  namespace e = SPEditGridReportUnit;
  BindTaskRoutine<void()>("SPSRReportsUnit.FormatDisplay", r::FormatDisplay);
  BindTaskRoutine<void()>("SPSRReportsUnit.SetColourLegends", r::SetColourLegends);
  BindTaskRoutine<void()>("SPSRReportsUnit.ButtonsEnabled", r::ButtonsEnabled);
  BindTaskRoutine<void(int, int, const QString&)>("SPSRReportsUnit.QuickEditApply", r::QuickEditApply);
  BindTaskRoutine<void()>("SPSRReportsUnit.PasteFromClipboard", r::PasteFromClipboard);
  BindTaskRoutine<void()>("SPEditGridReportUnit.FormatDisplay", e::FormatDisplay);
  BindTaskRoutine<void()>("SPEditGridReportUnit.ButtonsEnabled", e::ButtonsEnabled);
  BindTaskRoutine<void(int, int, const QString&)>("SPEditGridReportUnit.QuickEditApply", e::QuickEditApply);
  // The button routine type passes an int, which EditCell does not need; the lambda drops it.
  BindTaskRoutine<TButtonRoutine>("SPEditGridReportUnit.EditCell", [](int) { e::EditCell(); });
  BindButtonAction("FindReplaceRollClass", e::FindReplaceRollClass);
  BindButtonAction("SPEditGridReportUnit.RemoveStudents", e::RemoveStudents);
  BindButtonAction("SelectStudents", r::SelectStudents);
  BindButtonAction("SelectOptions", r::SelectOptions);
  BindButtonAction("NotAssign", r::NotAssign);
  BindButtonAction("ViewAsTable", r::ViewAsTable);
}
