/*
 * Fills the main grid, the memo and the supplementary pane for the project's current task.
 * MainList makes a full build and sets the focus afresh, while MainListColRow rebuilds in place
 * and keeps the selection and, where it can, the scroll position. Both reach the grid through
 * TheListAsg, which hands the filling to a routine looked up in the current module's ModuleLists
 * entry. A build that throws is caught in FailureOf, reported once, and its text is put where the
 * list would have been. The task tests at the end decide on row marking and transposed timetables.
 */
#include "ui/grid/list_methods.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <algorithm>
#include <exception>

#include "core/base_lists.h"
#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/str_helpers.h"
#include "core/text_utils.h"
#include "daily/model/reg_d.h"
#include "core/the_number.h"
#include "options/model/line_so.h"
#include "options/model/reg_s.h"
#include "platform/client_data_set.h"
#include "platform/exception_names.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/grid_update_batch.h"
#include "platform/modal_service.h"
#include "ui/frame/header_form.h"
#include "ui/frame/memo_form.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/reg_g.h"
#include "ui/frame/task_change.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_routines_for_tests.h"
#include "ui/grid/supp_list_form.h"

// Stays set while MainListColRow runs the list routine and is cleared afterwards, whether the
// build succeeds or fails.
bool ListAddMode = false;
// False while SuppList refills the pane and true again once the main grid's scroll position is
// back.
bool sg2ClickActive = true;
// A routine set here is used instead of the current module's own one, whichever module is current.
TListRoutinesForTests ListRoutinesForTests;

namespace {

// These three answer the nil task when there is no project, so callers can compare tasks without a
// null test of their own.
TTaskSO TaskSO() { return Project ? Project->GetTaskSO() : NilS; }
TTaskTD TaskTD() { return Project ? Project->GetTaskTD() : NilT; }
TTaskDO TaskDO() { return Project ? Project->GetTaskDO() : NilD; }

const QString kSortHint = QStringLiteral("You may temporarily sort columns in this display by clicking a column header.");

// The order matters: the test routine wins, then the viewer, then the module's table entry. A
// module with no entry or no routine writes nothing, so the grid stays as the caller cleared it.
void ModuleListAsg(TAdvStringGrid* asg) {
  if (ListRoutinesForTests.TheListAsg) return ListRoutinesForTests.TheListAsg(asg);
  if (ProjectModule() == QV) return TheListAsgQV(asg);
  if (TModuleLists* lists = ModuleLists(ProjectModule()); lists && lists->TheListAsg) lists->TheListAsg(asg);
}

void ModuleListMemo(QPlainTextEdit* mem) {
  if (ListRoutinesForTests.TheListMemo) return ListRoutinesForTests.TheListMemo(mem);
  if (TModuleLists* lists = ModuleLists(ProjectModule()); lists && lists->TheListMemo) lists->TheListMemo(mem);
}

void ModuleSuppList(TAdvStringGrid* asg) {
  if (ListRoutinesForTests.TheSuppList) return ListRoutinesForTests.TheSuppList(asg);
  if (ProjectModule() == QV) return TheSuppListQV(asg);
  if (TModuleLists* lists = ModuleLists(ProjectModule()); lists && lists->TheSuppList) lists->TheSuppList(asg);
}

// Says what failed, in the form every failed list build is reported in, and answers the text.
QString ReportFailure(const QString& AClassName, const QString& AMessage) {
  const QString text = AClassName + " error raised, with message : " + AMessage;
  // The dialog is modal, so the caller puts the text into the grid or memo only after the user has
  // closed it.
  ModalService::Message(TMsgDlgType::mtError, text, mbOK, mbOK);
  return text;
}

// Runs a list build; a failure is reported and its text answered, else the empty text.
template <typename F>
QString FailureOf(F build) {
  // Callers take an empty answer as success. That holds because a reported text contains the fixed
  // words of ReportFailure even when the exception carries no message.
  try {
    build();
  } catch (const std::exception& e) {
    return ReportFailure(ExceptionClassName(e), QString::fromUtf8(e.what()));
  } catch (...) {
    // Something thrown that is not a std::exception has no message to read, so it is reported
    // under a general name with an empty message.
    return ReportFailure(QStringLiteral("Exception"), QString());
  }
  return QString();
}

void SortHint(TAdvStringGrid* asg) {
  // With one fixed row the count must be at least 4, so the hint needs three or more rows below
  // the heading.
  if (Project && Project->FindIfTaskUsesSort() && asg->RowCount() > asg->FixedRows() + 2)
    AsgAddComment(0, 0, kSortHint);
}

void ButtonsAndLegends() {
  sbButtonsEnabled();
  SetColourLegends();
}

// The viewer keeps its own switch in RegG, the other modules share the one in RegCore. A missing
// settings object reads as not shown.
bool SuppListShown() {
  if (ProjectModule() == QV) return RegG && RegG->fSuppListShow;
  return RegCore && RegCore->fSuppListShow;
}

// The first row from 1 on whose trimmed text in acol equals value; -1 when none.
int RowOfText(const TAdvStringGrid* asg, int acol, const QString& value) {
  // Row 0 is left out so that a heading cannot match. Only the cell is trimmed, not the value, and
  // an empty value matches the first blank cell.
  for (int row = 1; row < asg->RowCount(); ++row)
    if (Str::Trim(asg->CellRef(acol, row)) == value) return row;
  return -1;
}

// The column and text that find the current item's row in the current task.
void RowSearchTD(TTaskTD ATask, int& ACol, QString& AText) {
  // The row's identifying text differs by task: a block in column 2 or 5, a composed row id, a
  // teacher's name or a roll class code in column 0. Other tasks look for the current item's
  // number in column 0.
  switch (ATask) {
    case TPBlockRollClassAllocations:
    case TPRollClassAllocations: {
      const TClassGroupTD* classGroup = TheClassGroupTDObj();
      ACol = ATask == TPBlockRollClassAllocations ? 2 : 5;
      AText = classGroup ? classGroup->Block() : QString();
      return;
    }
    case TPBlockedTeacherAllocations:
    case TPBlockedRoomAllocations:
    case TPBlockedRURAllocations:
    case TPTeacherAllocations:
    case TPRoomAllocations:
    case TPRURAllocations:
      ACol = 0;
      AText = TClassTD::GroupRowIDOf(TheClassTDObj);
      return;
    case TPBlockedMeetingAllocations:
    case TPMeetingAllocations:
      ACol = 0;
      AText = TheTeacherTDObj() ? TheTeacherTDObj()->NameListFormat() : QString();
      return;
    case TPRURNumbers:
      ACol = 0;
      AText = TBaseName::CodeOf(TheRollClassTDObj());
      return;
    default:
      ACol = 0;
      AText = QString::number(GetTheNumber(ListNumberTypeRowFromTask()));
  }
}

int LetterColumn(const TBaseName* record, const TAdvStringGrid* asg) {
  const QString code = TBaseName::CodeOf(record);
  // The last letter of the code picks the column, counted from the first one that is not fixed. If
  // the letter's number is 3, one fixed column gives column 3 and two give column 4.
  return code.isEmpty() ? -1 : NumberFromLetter(code.right(1)) + asg->FixedCols() - 1;
}

// The column headed by the current line's name and tag.
int LineColumn(const TAdvStringGrid* asg) {
  // The count is tested before the current line is fetched, so an empty list ends in -1 and no
  // heading is searched for.
  const TLineSO* line = LineSOList && LineSOList->Count() > 0 ? TheLineSOObj() : nullptr;
  if (!line) return -1;
  const QString heading = line->NameAndTaggedLine();
  for (int col = 0; col < asg->ColCount(); ++col)
    if (asg->CellRef(col, 0) == heading) return col;
  return -1;
}

// Answers -1 when the task's column type has no column to focus; SetRowAndColFocus acts only on
// results above 0.
int FocusColumn(const TAdvStringGrid* asg) {
  switch (ListNumberTypeColFromTask()) {
    case lnLineSO: return LineColumn(asg);
    case lnGroupTD: return LetterColumn(TheNumberList ? TheNumberList->GetTheObject(lnGroupTD) : nullptr, asg);
    case lnClassGroupTD: return LetterColumn(TheClassGroupTDObj(), asg);
    // Periods count from 1, hence the minus 1: with two fixed columns, period 1 is column 2 and
    // period 4 is column 5.
    case lnPeriodTD: return asg->FixedCols() + GetTheNumber(lnPeriodTD) - 1;
    default: return -1;
  }
}

// The class information sheet: the first row of the column naming the current class name, teacher,
// room or faculty, else row 7.
int ClassInformationRow(const TAdvStringGrid* asg, int acol) {
  // The order is the priority: a row naming the class wins over one naming the teacher, then the
  // room, then the faculty.
  const QString names[] = {TheClassNameTDObj() ? TheClassNameTDObj()->NameListFormat() : QString(),
                           TheTeacherTDObj() ? TheTeacherTDObj()->NameListFormat() : QString(),
                           TheRoomTDObj() ? TheRoomTDObj()->NameListFormat() : QString(),
                           TheFacultyTDObj() ? TheFacultyTDObj()->NameListFormat() : QString()};
  // Empty names are skipped because RowOfText would otherwise stop at the first blank cell.
  for (const QString& name : names)
    if (!name.isEmpty())
      if (const int row = RowOfText(asg, acol, name); row >= 0) return row;
  return 7;
}

}  // namespace

TModuleLists* ModuleLists(TModule AModule) {
  // The table is a local static, so it is constructed on the first call and can be filled even
  // during start-up. The pointers stay valid between calls, and changes made through them are seen
  // by later lookups.
  static TModuleLists lists[4];
  switch (AModule) {
    case SO: return &lists[0];
    case TD: return &lists[1];
    case DOM: return &lists[2];
    case QV: return &lists[3];
    // This module has no lists, so the answer is null and callers must test for it.
    case HP: break;
  }
  return nullptr;
}

// --- Display building ---------------------------------------------------------------------------------

void MainList() {
  if (!Project) return;
  ModalService::TBusyCursor busy;
  if (Project->FindIfTaskUsesMemo()) {
    QPlainTextEdit* memo = GetMemo();
    const QString failure = FailureOf([&] { TheListMemo(memo); });
    // The failure has already been shown in a dialog; without a memo only this copy of the text is
    // left out.
    if (!failure.isEmpty() && memo) memo->setPlainText(failure);
    return;
  }
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  const bool editMode = GetAsgEditMode();
  // Editing is off while the cells are replaced and comes back only at the end of a successful
  // build. After a failure the grid holds just the error text, so editing stays off.
  if (editMode) SetAsgEditMode(false);
  sgNilData(asg, QString());
  ClearColourLabels();
  // A failure ends the build here: no focus, buttons, legends or supplementary list are set for a
  // grid that has no list.
  if (const QString failure = FailureOf([&] { TheListAsg(asg); }); !failure.isEmpty()) {
    sgNilData(asg, failure);
    return;
  }
  SetRowAndColFocus();
  ButtonsAndLegends();
  DisplaySuppList();
  if (editMode) SetAsgEditMode(true);
  // With one fixed row and one fixed column, the active cell is marked only from 4 columns by 4
  // rows upwards.
  asg->SetActiveCellShow(asg->ColCount() > asg->FixedCols() + 2 && asg->RowCount() > asg->FixedRows() + 2 &&
                         !Project->FindIfTaskIgnoreRowColSelected());
}

void MainListColRow() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || ProjectModule() == HP || Project->FindIfTaskUsesMemo()) return;
  ClearColourLabels();
  int col = asg->Col();
  int row = asg->Row();
  // During a quick edit the selection goes back to the cell where that edit started, not to the
  // grid's present one.
  if (GetAsgQuickEditCol() > 0) {
    col = AsgQuickEditStartCol;
    row = AsgQuickEditStartRow;
  }
  const bool editMode = GetAsgEditMode();
  SetAsgEditMode(false);
  // Sizes and scroll position must be read before the clear, since clearing and refilling the grid
  // can change them.
  const int colCount = asg->ColCount();
  const int rowCount = asg->RowCount();
  const int leftCol = asg->LeftCol();
  const int topRow = asg->TopRow();
  asg->SortSettings.Column = -1;
  sgClear(asg);
  if (const QString failure = FailureOf([&] { TheListAsg(asg); }); !failure.isEmpty()) {
    sgNilData(asg, failure);
    // Cleared on this path too, or a failed rebuild would leave add mode on for the next one.
    ListAddMode = false;
    return;
  }
  sgRow(asg, row);
  sgCol(asg, col);
  // The old scroll position returns only if the grid has not grown, did not fit before and still
  // does not fit. With 20 columns before and after, 1 fixed and 8 visible, 8 is below 19 and the
  // left column is restored; with 21 columns afterwards it is not. Rows follow the same rule.
  const bool horizontalBar = asg->VisibleColCount() < asg->ColCount() - asg->FixedCols();
  if (asg->ColCount() <= colCount && colCount > asg->VisibleColCount() && horizontalBar) asg->SetLeftCol(leftCol);
  const bool verticalBar = asg->VisibleRowCount() < asg->RowCount() - asg->FixedRows();
  if (asg->RowCount() <= rowCount && rowCount > asg->VisibleRowCount() && verticalBar) asg->SetTopRow(topRow);
  asg->SetCells(asg->Col(), asg->Row(), asg->Cells(asg->Col(), asg->Row()));
  // The task is asked again, so editing resumes only if it was on before and is still allowed
  // after the rebuild.
  if (editMode && CanEditTask()) SetAsgEditMode(true);
  ListAddMode = false;
  ButtonsAndLegends();
}

void TheListAsg(TAdvStringGrid* asg) {
  if (!asg) return;
  ModalService::TBusyCursor busy;
  // Held until the function is left, also by an exception, so the clear and the refill form one
  // batch.
  const TGridUpdateBatch batch(asg);
  sgClear(asg);
  try {
    ModuleListAsg(asg);
  } catch (...) {
    // Rows written before the failure can still earn the sort hint; the exception then goes on to
    // the caller, which reports it.
    SortHint(asg);
    throw;
  }
  // With one fixed row this needs at least 3 rows. The mark also stays off in add mode and for
  // tasks that ActiveRowShowTask does not name.
  asg->SetActiveRowShow(asg->RowCount() >= asg->FixedRows() + 2 && !AsgAddMode && ActiveRowShowTask());
  SortHint(asg);
}

void TheListMemo(QPlainTextEdit* mem) {
  ModalService::TBusyCursor busy;
  ModuleListMemo(mem);
}

void SuppList() {
  sg2ClickActive = false;
  TAdvStringGrid* main = GetAsg();
  // Showing, hiding or fitting the pane may shift the main grid sideways, so its left column is
  // noted here and put back at the end.
  const int leftCol = main ? main->LeftCol() : 0;
  TSuppListF* pane = GetSuppList();
  if (pane && SuppListShown()) {
    TAdvStringGrid* sg = GetSuppListAsg();
    QString failure;
    {
      // The inner block ends this batch before the failure text is written and the pane is fitted
      // to its final contents.
      const TGridUpdateBatch batch(sg);
      sgClear(sg);
      // The viewer shows the pane itself, and only for a list it fills there.
      if (ProjectModule() == QV)
        pane->hide();
      else
        pane->show();
      SuppListShowGrid();
      sg->RemoveAllComments();
      failure = FailureOf([&] { ModuleSuppList(sg); });
    }
    if (!failure.isEmpty()) sgNilData(sg, failure);
    pane->FitToList();
  }
  if (ProjectModule() == QV && pane && pane->x() == 0 && RegCore) RegCore->SetSuppListAlign();
  if (main) main->SetLeftCol(leftCol);
  sg2ClickActive = true;
  SuppListEmailButton();
}

void DisplaySuppList() {
  // While printing is active the pane is neither rebuilt nor hidden.
  if (GlobalActivePrint || !Project) return;
  if (Project->FindIfTaskListsgCols()) {
    if (TSuppListF* pane = GetSuppList()) pane->hide();
  } else {
    SuppList();
  }
}

void SupplistVisibleFalse() {
  TAdvStringGrid* main = GetAsg();
  const int leftCol = main ? main->LeftCol() : 0;
  if (TSuppListF* pane = GetSuppList()) pane->hide();
  if (main) main->SetLeftCol(leftCol);
}

void SetRowAndColFocus() {
  TAdvStringGrid* asg = GetAsg();
  if (GlobalActivePrint || !asg || !Project) return;
  int searchCol = 0;
  // The starting search is for the current item's number in column 0; only the timetable module
  // replaces the column and text.
  QString text = QString::number(GetTheNumber(ListNumberTypeRowFromTask()));
  if (ProjectModule() == TD) RowSearchTD(Project->fTaskTD, searchCol, text);
  // A search without a match gives -1 and leaves the selected row alone.
  if (const int row = RowOfText(asg, searchCol, text); row > 0) sgRow(asg, row);
  if (const int col = FocusColumn(asg); col > 0) {
    sgCol(asg, col);
    // This must follow the column focus, because the row is looked up in that column. It overrides
    // the row found above.
    if (Project->GetTaskTD() == TIClassInformation) sgRow(asg, ClassInformationRow(asg, col));
  }
  DisplayFromBottom(asg);
}

bool DisplayFromBottom(TAdvStringGrid* asg) {
  const TTaskTD task = Project ? Project->GetTaskTD() : NilT;
  if (!asg || asg != GetAsg() || (task != TPBlockRollClassAllocations && task != TPRollClassAllocations) ||
      asg->RowCount() <= 1)
    return false;
  // The selected row is noted, the last row brought into view, and the selection put back, so only
  // the view is meant to change. True is answered just for the two roll class allocation tasks on
  // the main grid with more than one row.
  const int row = asg->Row();
  asg->SetRow(asg->RowCount() - 1);
  asg->ScrollInView(asg->Col(), asg->RowCount() - 1);
  asg->SetRow(row);
  return true;
}

void ClearColourLabels() {
  THeaderF* header = GetHeader();
  if (!header) return;
  for (int i = 1; i <= 7; ++i) {
    // The slot is the header's own pointer. Setting it to null after the delete lets this run
    // again before new labels are made, as deleting null does nothing.
    QLabel** slot = header->LblColourSlot(i);
    delete *slot;
    *slot = nullptr;
  }
}

void ClearBalloonCellValues(TAdvStringGrid* asg) {
  if (!asg || !asg->BalloonEnable()) return;
  for (int col = 0; col < asg->ColCount(); ++col)
    for (int row = 0; row < asg->RowCount(); ++row) {
      const bool keep = col > asg->FixedCols() && row > asg->FixedRows() && !asg->CellRef(col, row).isEmpty();
      if (!keep && asg->HasBalloon(col, row)) asg->RemoveBalloon(col, row);
    }
}

void ListCDS(TAdvStringGrid* asg, TClientDataSet* cds) {
  TAdvStringGrid* grid = asg;  // the display's grid, or the print grid while a print is prepared
  if (!grid) return;
  sgClear(grid);
  if (!cds || cds->RecordCount() == 0) {
    sgNilData(grid, QStringLiteral("No data"));
    return;
  }
  // One extra row holds the headings and one extra column the record numbers: 10 records of 4
  // fields make 11 rows by 5 columns.
  grid->SetRowCount(cds->RecordCount() + 1);
  grid->SetColCount(cds->FieldCount() + 1);
  grid->SetCells(0, 0, QStringLiteral("No"));
  for (int field = 0; field < cds->FieldCount(); ++field) grid->SetCells(field + 1, 0, cds->FieldName(field));
  int row = 1;
  // This moves the data set's own cursor and leaves it at the end, so a caller that needs its
  // current record must restore it.
  for (cds->First(); !cds->Eof(); cds->Next(), ++row) {
    grid->SetCells(0, row, QString::number(row));
    for (int field = 0; field < cds->FieldCount(); ++field)
      grid->SetCells(field + 1, row, cds->FieldValue(cds->FieldName(field)).toString());
  }
  // At least one record exists here, so a data row remains below the fixed heading.
  grid->SetFixedRows(1);
  grid->SetFixedCols(1);
  sgAutoSizeColumns(grid);
}

void TheListAsgQV(TAdvStringGrid* asg) {
  // The entry for QV exists in ModuleLists, so only the routine itself has to be tested.
  if (const TModuleLists* lists = ModuleLists(QV); lists->TheListAsg) lists->TheListAsg(asg);
}

void TheSuppListQV(TAdvStringGrid* asg) {
  if (const TModuleLists* lists = ModuleLists(QV); lists->TheSuppList) lists->TheSuppList(asg);
}

// A task not named here gets no active row mark, so a new list that wants one must be added to its
// module's cases.
bool ActiveRowShowTask() {
  if (!Project) return false;
  switch (ProjectModule()) {
    case SO:
      switch (Project->fTaskSO) {
        case SIStudentNames: case SIGenderBalance: case SIOptionDetails: case SIStudentPreferencesSummary:
        case SIPreferencesMouse1: case SIPreferencesKeyboard: case SIStudentsNominatingOption: case SITallies:
        case SIConflictMatrix: case SIStudentsPrerequisites: case SPEditGridReport: case SPSuccessRate:
        case SPAssignedSummary: case SRGridReport: case SROptionsAssignedtoStudents: case SRStudentClassesbyLine:
        case SRStudentClassesbyPreference: case SRStudentCourses: case SRStudentsAssignedOption:
        case SRTeacherClassesbyLine: case SRRoomClassesbyLine: case SRTimetableFileClasses:
          return true;
        default: return false;
      }
    case TD:
      switch (Project->fTaskTD) {
        case TIDayNames: case TIYearLevelCodes: case TIRollClassNames: case TIFacultyNames: case TIFacultyList:
        case TIFacultyGroups: case TIFacultyGroupList: case TITeacherNames: case TITeacherList: case TIMeetings:
        case TIUnscheduledDuties: case TITeacherFaculties: case TITeacherFacultyGroups: case TIRoomNames:
        case TIRoomList: case TIStudentFiles: case TIStudentList: case TIClassDetails: case TIClassNames:
        case TIMRCGs: case TIRURs: case TITeachersInFaculties: case TIClassesInFaculty:
        case TITeacherFacultyLoads: case TITeacherLoadsOutsideFaculty: case TIClassesWithoutTeachers:
        case TIRoomsByFaculty: case TIClassesToStudents: case TPTighteningsByRooms: case TPCheckTimetable:
        case TRTeacherTimetables: case TRUnscheduledTeachersAllDays: case TRTeacherOnOffList:
        case TRTeacherPeriods: case TRTeacherLoads: case TRTeachersAtMeetings: case TRRoomTimetables:
        case TRUnscheduledRoomsAllDays: case TRRoomOnOffList: case TRClassTimetables: case TRClassFrequencyLists:
        case TRClassesMoreOneTeacher: case TRClassesMoreOneRoom: case TRStudentClassesAllocations:
        case TRYardDutyTimetable: case TRTotalLoadStatistics: case TRTeacherStatistics: case TRRollClassStatistics:
          return true;
        default: return false;
      }
    case DOM:
      switch (Project->fTaskDO) {
        case DITeacherAbsenceReasons: case DILessonCancellationReasons: case DIRoomAvailabilityReasons:
        case DITeacherDetails: case DIEmergencyTeacherDetails: case DIReminderNotes:
          return true;
        default: return false;
      }
    case QV:
    case HP: break;
  }
  return false;
}

// --- Timetable layout ---------------------------------------------------------------------------------

bool IndividualTimetableTask() {
  switch (ProjectModule()) {
    case SO: return TaskSO() == SRStudentTimetables;
    case TD:
      switch (TaskTD()) {
        case TRIndividualRollClassTimetables:
        case TRIndividualTeacherTimetables:
        case TRIndividualRoomTimetables:
        case TRIndividualClassTimetables:
        case TRStudentTimetables: return true;
        default: return false;
      }
    case DOM: {
      const TTaskDO task = TaskDO();
      return task == DRTeacherTimetables || task == DRRoomTimetables || task == DRStudentTimetables;
    }
    case QV:
    case HP: break;
  }
  return false;
}

bool TransposeTimetableTask() {
  // Roll class timetables count as individual ones but cannot be transposed, so they are ruled out
  // before the general test.
  if (ProjectModule() == TD && TaskTD() == TRIndividualRollClassTimetables) return false;
  return ProjectModule() != QV && IndividualTimetableTask();
}

// The viewer's transpose switch is not stored yet; it reads as off here.
bool TimetableTranspose() {
  switch (ProjectModule()) {
    case SO: return TaskSO() == SRStudentTimetables && RegS && RegS->fTransposeStudentTimetable;
    case TD:
      if (!RegT) return false;
      // The yard duty timetable is not an individual one, so the general switch does not reach it:
      // with fTransposeTT on and its own switch off, the answer is false.
      return (RegT->fTransposeTT && TransposeTimetableTask()) ||
             (TaskTD() == TRYardDutyTimetable && RegT->fshowYardDutyTimetableTranspose);
    case DOM: return RegD()->fTransposeTT && TransposeTimetableTask();
    case QV:
    case HP: break;
  }
  return false;
}
