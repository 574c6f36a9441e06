/*
 * Decides what the supplementary pane shows for the current task and the main grid's current cell:
 * a list in a grid, a memo of notes, or nothing. A table pairs a task with a test and a fill
 * function; the refresh copies the cell position into GlobalColumn and GlobalRow, tries the memo,
 * then the table entry, and finally sets the title. Tests, fills and titles read the same global
 * position and current model objects, so these must agree before any of them runs. The title
 * function repeats the column and row choices of the fills, and a change to one usually needs the
 * same change in the other.
 */
#include "timetable/lists/supp_lists_td.h"

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "core/project.h"
#include "timetable/lists/supp_record_lists_td.h"
#include "core/reg_core.h"
#include "timetable/lists/allotment_lists_td.h"
#include <QFileInfo>
#include <QPlainTextEdit>

#include "core/messages.h"
#include "timetable/lists/allocation_grids_td.h"
#include "timetable/lists/display_td.h"
#include "timetable/lists/individual_timetables_td.h"
#include "timetable/lists/list_methods_students.h"
#include "timetable/lists/yard_duty_allocation_lists_td.h"
#include "timetable/lookahead/allocation_display_rows.h"
#include "timetable/lookahead/matrix_roll_classes_td.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_clash_codes_td.h"
#include "timetable/model/period_lookup_index_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/analysis/clash_report.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/lists/statistics_lists_td.h"
#include "timetable/lists/teacher_reports_td.h"
#include "timetable/lists/teacher_timetables_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/requirements/requirement_sheets.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_clash_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "ui/dialogs/data_absent.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/supp_list_form.h"

namespace {

// With no project the task is NilT, which has no table entry, so neither a list nor a memo is
// offered.
TTaskTD CurrentTask() { return Project ? Project->GetTaskTD() : NilT; }

// The main grid's cell the pane follows; a print keeps the cell it set.
void TakeGlobalCell() {
  if (GlobalActivePrint) return;
  // With no main grid the earlier position stays in place, so the readers below check the grid
  // and, where needed, the bounds for themselves.
  if (TAdvStringGrid* main = GetAsg()) {
    GlobalColumn = main->Col();
    GlobalRow = main->Row();
  }
}

// The main grid's current cell holds a whole number of 0 or more.
bool CountCell() {
  TAdvStringGrid* main = GetAsg();
  // The position may come from a print and not from this grid's own selection, so it is checked
  // against the grid's present size before the cell is read.
  if (!main || GlobalColumn >= main->ColCount() || GlobalRow >= main->RowCount()) return false;
  bool ok = false;
  const int n = strTrim(main->Cells(GlobalColumn, GlobalRow)).toInt(&ok);
  // A blank cell fails because toInt clears ok on empty text. "0" passes, so a count of none still
  // opens its (empty) list, while "-1" and "2.5" do not.
  return ok && n >= 0;
}

// Moves a temporary list to the heap so that it outlives the call that built it. The callers here
// pass true as the last argument with such a list, and false with a list that a faculty, group or
// class name still owns; mixing the two up would leak the list or free the model's own data.
template <class T>
const QList<T*>* NewList(QList<T*> AList) {
  return new QList<T*>(std::move(AList));
}

// The column picks the kind of list, in step with the TIFacultyNames titles. The teachers come
// straight from the faculty's own list, whereas class names and classes are collected into new
// lists. Other columns leave asg as it is.
void FillFacultyNames(TAdvStringGrid* asg) {
  TFacultyTD* faculty = TheFacultyTDObj();
  switch (GlobalColumn) {
    case 3: ListTeacherList(asg, faculty ? &faculty->_ListTeachers.ItemList() : nullptr, false); break;
    case 4: ListClassNameList(asg, NewList(ListClassNamesFromFaculty(faculty)), true); break;
    case 5: ListClassList(asg, NewList(ListClassesFromFacultyTag(faculty)), true); break;
    default: break;
  }
}

// Same pattern as for a single faculty, with one column more: the group's own faculties are
// borrowed, and the teachers, class names and classes are gathered across the group into new
// lists.
void FillFacultyGroupList(TAdvStringGrid* asg) {
  TFacultyGroupTD* group = TheFacultyGroupTDObj();
  switch (GlobalColumn) {
    case 3: ListFacultyList(asg, group ? &group->_ListFaculties.ItemList() : nullptr, false); break;
    case 4: ListTeacherList(asg, NewList(TeacherListFromFacultyGroup(group)), true); break;
    case 5: ListClassNameList(asg, NewList(ClassNameListFromFacultyGroup(group)), true); break;
    case 6: ListClassList(asg, NewList(ClassListFromFacultyGroup(group)), true); break;
    default: break;
  }
}

// A missing item gives an empty text and not a bare prefix, so "Room Timetable: " is never shown
// without a room.
template <class T>
QString Titled(const char* AText, const T* AItem) {
  return AItem ? QString::fromLatin1(AText) + AItem->NameListFormat() : QString();
}

QString ColumnHeading() {
  TAdvStringGrid* main = GetAsg();
  return main ? main->Cells(GlobalColumn, 0) : QString();
}

QString RowHeading() {
  TAdvStringGrid* main = GetAsg();
  return main ? main->Cells(0, GlobalRow) : QString();
}

bool CellFilled() {
  TAdvStringGrid* main = GetAsg();
  return main && !strTrim(main->Cells(GlobalColumn, GlobalRow)).isEmpty();
}

// Row 1 of the current column holds the current multi roll class group's order number.
bool MRCGColumn() {
  // Holds in row 1 alone. With order number 2 as the current group, a cell " 2 " passes after
  // trimming, while "3", "0" or a blank cell does not.
  TAdvStringGrid* main = GetAsg();
  const TMRCGTD* mrcg = TheMRCGTDObj();
  if (!main || !mrcg || GlobalRow != 1) return false;
  bool ok = false;
  const int n = strTrim(main->Cells(GlobalColumn, 1)).toInt(&ok);
  return ok && n > 0 && n == mrcg->GetOrderNo();
}

bool LastColumn() {
  TAdvStringGrid* main = GetAsg();
  return main && GlobalColumn == main->ColCount() - 1;
}

void ColumnList(TAdvStringGrid* asg) {
  if (TAdvStringGrid* main = GetAsg()) sgListColumn(asg, main, GlobalColumn);
}

// An empty result means a blank cell, no main grid or a position outside it. Callers that compare
// with "A" therefore treat all three as "not A".
QString CellText() {
  TAdvStringGrid* main = GetAsg();
  if (!main || GlobalColumn >= main->ColCount() || GlobalRow >= main->RowCount()) return {};
  return strTrim(main->Cells(GlobalColumn, GlobalRow));
}

// Students handed to the student list, which frees the list afterwards.
void Students(TAdvStringGrid* asg, const QList<TStudentTD*>& AStudents) {
  // A list of TStudentTD pointers does not convert to a list of TStudentTT pointers, even though
  // the single pointers do, so they are copied one by one. The students themselves are not copied,
  // and freeing the list leaves them alone.
  auto* list = new QList<TStudentTT*>;
  for (TStudentTD* student : AStudents) *list << student;
  ListStudentList(asg, list, RegT && RegT->fStudentNamesSeparateColumns, true);
}

// The students named in the main grid's current column.
void ColumnStudents(TAdvStringGrid* asg) {
  // All rows are handed over, headings included; telling student names from other text is left to
  // ListStudentsFromSL. With no main grid the name list is empty.
  TAdvStringGrid* main = GetAsg();
  QStringList names;
  if (main)
    for (int r = 0; r < main->RowCount(); ++r) names << main->Cells(GlobalColumn, r);
  Students(asg, ListStudentsFromSL(names));
}

// Transposed: the main grid's current column; else its current row.
void RowOrColumn(TAdvStringGrid* asg, bool ATransposed) {
  TAdvStringGrid* main = GetAsg();
  if (!main) return;
  if (ATransposed)
    sgListColumn(asg, main, GlobalColumn);
  else
    sgListRow(asg, main, GlobalRow);
}

// The class lists: the students of the current column, in name columns or as the column's own list.
void ClassListColumn(TAdvStringGrid* asg) {
  // Separate name columns need the student objects, so the names are looked up again. Otherwise
  // the column's text is copied as it stands, headings and all.
  if (RegT && RegT->fStudentNamesSeparateColumns)
    ColumnStudents(asg);
  else
    ColumnList(asg);
}

// Stricter than CountCell: "0" is refused here, so a class name with nothing to list does not open
// the pane.
bool PositiveCell() {
  bool ok = false;
  const int n = CellText().toInt(&ok);
  return ok && n > 0;
}

// Builds a new list on each call from the current class, so it goes over with true. The table
// entries that use it, directly or through a lambda, test for a current class first.
void ClassesWithCurrentClass(TAdvStringGrid* asg) { ListClassList(asg, NewList(ClassListFromClassObj(TheClassTDObj)), true); }

// The supplementary list of each routed task: when it applies and what fills the grid.
struct TSuppTask {
  TTaskTD task;
  bool (*applies)();
  void (*fill)(TAdvStringGrid*);
};

bool Always() { return true; }
bool AnyTeacher() { return TheTeacherTDObj() != nullptr; }
bool AnyRoom() { return TheRoomTDObj() != nullptr; }
bool AnyClass() { return TheClassTDObj != nullptr; }
// The text in column 0 tells a meeting row from a class row. The test, the fill and the title of
// the teacher allocations all ask this, which keeps them on the same kind of item.
bool MeetingRow() {
  TAdvStringGrid* main = GetAsg();
  return main && GlobalRow < main->RowCount() && main->Cells(0, GlobalRow) == QLatin1String("Meeting");
}

// Searched from the top, so the first entry for a task wins and the order matters only if a task
// is entered twice. The two blocked on/off entries have an empty fill because a filled cell of
// theirs is shown as a memo before the table's fill is reached; their entries still make
// ShowSupplistTD answer true.
const TSuppTask kSuppTasks[] = {
    {TIFacultyNames, CountCell, FillFacultyNames},
    {TIFacultyGroupList, CountCell, FillFacultyGroupList},
    {TIUnscheduledDuties, Always, ListTIUnscheduledDutiesSuppList},
    {TITeacherFaculties, AnyTeacher, ListTITeacherFacultiesSupp},
    {TITeacherNames, AnyTeacher, ListTITeacherAllotments},
    {TITeacherFacultyLoads, AnyTeacher, ListTITeacherAllotments},
    {TIRoomNames, AnyRoom, ListTIRoomAllotments},
    {TIMRCGs, [] { return TheMRCGTDObj() != nullptr; }, ListTIMRCGClasses},
    {TIClassInformation, MRCGColumn, ListTIMRCGClasses},
    {TIRequirements, [] { return ReqSheet().theFileNo >= 1 && ReqSheet().theFileNo <= 17 && LastColumn(); },
     ListTRequireConstraints},
    {TPTeachersOnOff, [] { return RegT && !RegT->fCompressTeacherOnOffDisplay && CellFilled(); },
     ListTRIndividualTeacherTimetables},
    {TPEditTeacherOnOff, [] { return GlobalBoolean && AnyTeacher(); }, ListTRIndividualTeacherTimetables},
    {TPRoomsOnOff, [] { return RegT && !RegT->fCompressRoomOnOffDisplay && CellFilled(); },
     ListTRIndividualRoomTimetables},
    {TPEditRoomOnOff, [] { return GlobalBoolean && AnyRoom(); }, ListTRIndividualRoomTimetables},
    {TPEditTimetable, CellFilled,
     [](TAdvStringGrid* asg) {
       // The columns run in threes: teacher, class, room. Column 3 gives 0 and a teacher, column 4
       // gives 1 and a class, column 5 gives 2 and a room. TheSuppListTitleTD splits the columns
       // in the same way.
       switch (GlobalColumn % 3) {
         case 0: ListTRIndividualTeacherTimetables(asg); break;
         case 1: ListTRIndividualClassTimetables(asg); break;
         default: ListTRIndividualRoomTimetables(asg); break;
       }
     }},
    {TRIndividualTeacherTimetables, Always, ListTRIndividualTeacherTimetablesSuppList},
    {TRTeacherLoads, Always, ListTRIndividualTeacherLoad},
    {TRTeacherClassLists, Always, ClassListColumn},
    {TRRoomClassLists, Always, ClassListColumn},
    {TRRollClassClassLists, Always, ClassListColumn},
    {TIClassNames, PositiveCell,
     [](TAdvStringGrid* asg) {
       // Columns 12, 13 and 14 hold the counts of students, teachers of the class and teachers of
       // its faculty. Both teacher lists belong to the model, hence false; a missing name or
       // faculty passes a null list.
       const TClassNameTD* name = TheClassNameTDObj();
       const TFacultyTD* faculty = name ? name->GetFaculty() : nullptr;
       switch (GlobalColumn) {
         case 12: Students(asg, ListStudentsFromClassName(name)); break;
         case 13: ListTeacherList(asg, name ? &name->GetListTeachers() : nullptr, false); break;
         case 14: ListTeacherList(asg, faculty ? &faculty->_ListTeachers.ItemList() : nullptr, false); break;
         default: break;
       }
     }},
    {TRAllClassLists, Always,
     [](TAdvStringGrid* asg) { Students(asg, ListStudentsFromClassName(TheClassNameTDObj())); }},
    {TIStudentsToClasses, Always, ColumnStudents},
    {TPClashMatrix, [] { return slNotes && !slNotes->isEmpty(); }, ListTPClashMatrixRollClassPairs},
    {TPMatchingMatrix, AnyClass, ClassesWithCurrentClass},
    {TPBlockedTeacherAllocations, [] { return GlobalRow != 1 && (MeetingRow() ? TheMeetingTDObj() != nullptr : AnyClass()); },
     [](TAdvStringGrid* asg) {
       // The entry's test has already made sure of a meeting in a meeting row and of a class in
       // any other row.
       if (MeetingRow()) {
         const TRefList<TTeacherTD>* teachers = TMeetingTD::GetListTeachers(TheMeetingTDObj());
         ListTeacherList(asg, teachers ? &teachers->ItemList() : nullptr, false);
       } else
         ClassesWithCurrentClass(asg);
     }},
    {TPBlockedRoomAllocations, [] { return !CellText().isEmpty() && AnyClass(); }, ClassesWithCurrentClass},
    {TPRoomAllocations, [] { return GlobalRow != 1 && AnyClass(); }, ClassesWithCurrentClass},
    {TPAllocateYardDuties,
     [] {
       TAdvStringGrid* main = GetAsg();
       // Stays false when there is no main grid, since toInt is then not called, so the 0 in n is
       // not mistaken for a parsed number.
       bool ok = false;
       const int n = main ? strTrim(main->Cells(GlobalColumn, 1)).toInt(&ok) : 0;
       return ok && n > 0;
     },
     ListTPYardDutiesNotAllocated},
    {TPBlockRollClassAllocations, [] { return TheGroupTDObj != nullptr; },
     [](TAdvStringGrid* asg) { ListClassList(asg, TheGroupTDObj ? &TheGroupTDObj->GetListClasses() : nullptr, false); }},
    {TPBlockedRURAllocations,
     [] {
       TAdvStringGrid* main = GetAsg();
       // The last period column is FixedCols() + periods - 1. With 2 fixed columns and 30 periods
       // that is 31, so an "A" in column 32 or beyond opens no list.
       const int periods = PeriodList() ? PeriodList()->Count() : 0;
       return main && CellText() == QLatin1String("A") && AnyClass() && ThePeriodTDObj() &&
              GlobalColumn <= main->FixedCols() + periods - 1;
     },
     ClassesWithCurrentClass},
    {TIClassDetails,
     [] {
       TAdvStringGrid* main = GetAsg();
       bool ok = false;
       // Column 4 of the current row has to hold a positive number, whichever column is selected.
       // The student list is tested as well, so that an empty model opens no pane.
       const int n = main ? strTrim(main->Cells(4, GlobalRow)).toInt(&ok) : 0;
       return StudentList() && StudentList()->Count() > 0 && AnyClass() && ok && n > 0;
     },
     [](TAdvStringGrid* asg) { Students(asg, StudentListInClass(TheClassTDObj)); }},
    {TITeachersInFaculties, Always,
     [](TAdvStringGrid* asg) { RowOrColumn(asg, RegT && RegT->fTIStaffingFacultyTeachersTranspose); }},
    {TIClassesInFaculty, Always,
     [](TAdvStringGrid* asg) { RowOrColumn(asg, RegT && RegT->fTIStaffingFacultyClassesTranspose); }},
    {TPBlockedRoomsOnOff, CellFilled, [](TAdvStringGrid*) {}},
    {TPBlockedTeachersOnOff, CellFilled, [](TAdvStringGrid*) {}},
    {TRTeacherStatistics, Always, ListTRTeacherStatisticsIndividualClassesSplit},
    {TRRollClassStatistics, Always, ListTRRollClassStatisticsIndividualClassesSplit},
};

// Tasks that share another task's entry.
TTaskTD SuppTaskOf(TTaskTD task) {
  // Applies to the table lookup alone. The memo and title functions switch on the task itself, so
  // a task added here also needs its own cases there if it is to have a memo or a title.
  switch (task) {
    case TPTeacherAllocations: return TPBlockedTeacherAllocations;
    case TPRollClassAllocations: return TPBlockRollClassAllocations;
    case TPRURAllocations: return TPBlockedRURAllocations;
    default: return task;
  }
}

// Any other task listing its items across the grid's columns: the current column.
const TSuppTask kColumnTask = {NilT, [] { return GetAsg() && GetAsg()->RowCount() > 1; }, ColumnList};

// The table goes first, so a task with its own entry keeps it even if the project also counts it
// among the column tasks. The pointer refers to constant data that lives as long as the program;
// null means the task has no supplementary list.
const TSuppTask* SuppTask(TTaskTD task) {
  task = SuppTaskOf(task);
  for (const TSuppTask& entry : kSuppTasks)
    if (entry.task == task) return &entry;
  if (Project && Project->FindIfTaskListsgCols()) return &kColumnTask;
  return nullptr;
}

bool BlockingTask(TTaskTD task) {
  switch (task) {
    case TPBlockRollClassAllocations:
    case TPBlockedTeacherAllocations:
    case TPBlockedRoomAllocations:
    case TPBlockedMeetingAllocations:
    case TPBlockedRURAllocations: return true;
    default: return false;
  }
}

// " at Column " and the period's number in a blocking task, else " at " and the period's day and name.
QString PeriodPart() {
  // Both forms start with a space, ready to follow an item's name. In a blocking task the fifth
  // period gives " at Column 5"; other tasks name the day and period. The choice uses the unmapped
  // task, so TPTeacherAllocations gets the day and period although it shares the blocked task's
  // table entry.
  const TPeriodTD* period = ThePeriodTDObj();
  if (BlockingTask(CurrentTask())) return " at Column " + QString::number(TBaseName::OrderNoOf(period));
  return " at " + TPeriodTD::DayAndPeriodNameListFormatOf(period);
}

// "Clash Information: " over a clash cell, else "Classes in ", then the item and the period part.
QString ClashOrClasses(bool AClash, const QString& AItem) {
  return (AClash ? "Clash Information: " : "Classes in ") + AItem + PeriodPart();
}

// With the student names in columns: ", " and the listed rows of the current column, joined by ", ".
QString ColumnRows(std::initializer_list<int> ARows) {
  // Rows beyond the end are skipped. For rows 0, 1 and 3 of a three-row grid the text is ", " with
  // the cells of rows 0 and 1. When the names are not in separate columns the result is empty, so
  // the title ends after its item.
  TAdvStringGrid* main = GetAsg();
  if (!RegT || !RegT->fStudentNamesSeparateColumns || !main || GlobalColumn >= main->ColCount()) return {};
  QStringList cells;
  for (int row : ARows)
    if (row < main->RowCount()) cells << main->Cells(GlobalColumn, row);
  return ", " + cells.join(", ");
}

// Transposed: the heading of the current column; else column 1 of the current row.
QString FacultyHeading(bool ATransposed) {
  // Has to be called with the same transpose setting as RowOrColumn, or the title would name a
  // different faculty from the one listed.
  TAdvStringGrid* main = GetAsg();
  if (!main) return {};
  return ATransposed ? main->Cells(GlobalColumn, 0) : main->Cells(1, GlobalRow);
}

}  // namespace

// Works on the position already in GlobalColumn and GlobalRow, so TakeGlobalCell should have run
// before. A missing RegCore means no memo, whereas ShowSupplistTD carries on without it. For the
// two edit on/off tasks GlobalBoolean decides: false with a filled cell gives the memo, true
// leaves the choice to the table's timetable entries.
bool ShowSuppListMemoTD() {
  if (!RegCore || !RegCore->fSuppListShow) return false;
  const QString cell = CellText();
  switch (CurrentTask()) {
    case TPBlockedRoomsOnOff:
    case TPBlockedTeachersOnOff:
    case TPTeachersOnOff:
    case TPRoomsOnOff: return !cell.isEmpty();
    // An "A" cell gets the list of classes and any other cell the notes, a blank one included. The
    // first rows are left out: up to WorkLine here, and rows 0 and 1 for teachers and rooms.
    case TPRollClassAllocations: return GlobalRow > WorkLine && cell != QLatin1String("A");
    case TPTeacherAllocations:
    case TPRoomAllocations: return GlobalRow >= 2 && cell != QLatin1String("A");
    case TPEditTeacherOnOff:
    case TPEditRoomOnOff: return !GlobalBoolean && !cell.isEmpty();
    default: return false;
  }
}

void TheSuppListMemoTD(QPlainTextEdit* Mem) {
  // Cleared before the test, so old notes don't stay behind when no memo applies. The new text
  // does not go into Mem here: the calls below prepare slNotes, and SuppListShowMemo receives
  // that.
  if (Mem) Mem->clear();
  if (!ShowSuppListMemoTD()) return;
  TAdvStringGrid* main = GetAsg();
  // Turns a grid column into a period number counted from 1. With 2 fixed columns, column 2 gives
  // 1 and column 6 gives 5.
  const int periodCol = GlobalColumn - (main ? main->FixedCols() : 0) + 1;
  switch (CurrentTask()) {
    case TPBlockedRoomsOnOff: RoomBlockedPeriodStringSLNotes(TheRoomTDObj(), periodCol); break;
    case TPBlockedTeachersOnOff: TeacherBlockedPeriodStringSLNotes(TheTeacherTDObj(), periodCol); break;
    case TPTeachersOnOff:
    case TPEditTeacherOnOff: TeacherPeriodStringSLNotes(TheTeacherTDObj(), ThePeriodTDObj()); break;
    case TPRoomsOnOff:
    case TPEditRoomOnOff: RoomPeriodStringSLNotes(TheRoomTDObj(), ThePeriodTDObj()); break;
    case TPRollClassAllocations: ListTPRollClassAllocationsSupplistMemo(); break;
    case TPTeacherAllocations: ListTPTeacherAllocationsSupplistMemo(main); break;
    default: break;  // the room allocations: the notes the click left
  }
  SuppListShowMemo(slNotes);
}

// The position is taken first because everything after it depends on it. The memo has priority
// over a list, and on that path asg is not filled. The list path fills whichever grid was passed,
// but the pane itself is hidden, shown or titled only when asg is the pane's own grid, so a caller
// can fill another grid without disturbing the pane.
void TheSuppListAsgTD(TAdvStringGrid* asg) {
  if (!asg) return;
  TakeGlobalCell();
  if (ShowSuppListMemoTD()) {
    TheSuppListMemoTD(GetSuppListMemo());
    return;
  }
  if (!ShowSupplistTD(false)) {
    if (asg == GetSuppListAsg()) SupplistVisibleFalse();
    return;
  }
  {
    // The block keeps the lookup scope alive just for the fill; it ends before the pane is shown
    // and titled.
    TPeriodLookupScope lookups;
    // SuppTask can't return null here: ShowSupplistTD(false) has just found an entry for the same
    // task.
    SuppTask(CurrentTask())->fill(asg);
  }
  if (asg == GetSuppListAsg()) {
    SuppListShowGrid();
    SuppListTitle(TheSuppListTitleTD(false));
  }
}

bool ShowSupplistTD(bool TaskCheck) {
  const TSuppTask* entry = SuppTask(CurrentTask());
  if (!entry) return false;
  // With TaskCheck the question is just whether the task has a supplementary list at all, whatever
  // the cell, the data or the show setting. Without it those are tested too, and the entry's own
  // test comes last, after missing data has been ruled out.
  if (TaskCheck) return true;
  if (RegCore && !RegCore->fSuppListShow) return false;
  return !IfDataAbsentTD() && entry->applies();
}

// Gives the pane's title or, with AExcelTab, in many tasks a shorter text without the prefix. It
// takes the position itself because it can also be called through the slot, without a refresh
// before it. Where the item a title needs is missing, most cases return an empty text.
QString TheSuppListTitleTD(bool AExcelTab) {
  TakeGlobalCell();
  switch (CurrentTask()) {
    case TIFacultyNames: {
      const TFacultyTD* faculty = TheFacultyTDObj();
      if (!faculty) return {};
      // Columns 3 and 4 have a short form. Column 5 keeps its full title, so its text differs from
      // theirs for the same faculty.
      if (AExcelTab && (GlobalColumn == 3 || GlobalColumn == 4)) return faculty->NameListFormat();
      const QString name = faculty->GetName();
      switch (GlobalColumn) {
        case 3: return "Teachers in Faculty: " + name;
        case 4: return "Classes in Faculty: " + name;
        case 5: return "Class with Faculty Tags: " + name;
        default: return {};
      }
    }
    case TIFacultyGroupList: {
      const TFacultyGroupTD* group = TheFacultyGroupTDObj();
      if (!group) return {};
      switch (GlobalColumn) {
        case 3: return "Faculties in Faculty Group: " + group->GetName();
        case 4: return "Teachers in Faculty Group: " + group->GetName();
        case 5: return "Classes in Faculty Group: " + group->GetName();
        case 6: return "Class with Faculty Tags: " + group->GetName();
        default: return {};
      }
    }
    case TIUnscheduledDuties: {
      const TTeacherTD* teacher = TUnscheduledDutyTD::GetTeacher(TheUnscheduledDutyTDObj());
      if (!teacher) return {};
      return AExcelTab ? teacher->GetCode() : "Unscheduled Duties:  " + teacher->NameListFormat();
    }
    case TITeacherFaculties: {
      const TTeacherTD* teacher = TheTeacherTDObj();
      if (!teacher) return {};
      return AExcelTab ? teacher->NameListFormat() : "Faculties: " + teacher->NameListFormat();
    }
    case TITeacherNames:
    case TITeacherFacultyLoads:
      if (const TTeacherTD* teacher = TheTeacherTDObj())
        return AExcelTab ? teacher->NameListFormat() : "Teacher Allotments:  " + teacher->NameListFormat();
      return {};
    case TIRoomNames:
    case TIRoomList:
      // The short form is limited to TIRoomNames; TIRoomList keeps the "Room Allotments:  " prefix
      // in both forms.
      if (const TRoomTD* room = TheRoomTDObj())
        return AExcelTab && CurrentTask() == TIRoomNames ? room->NameListFormat()
                                                         : "Room Allotments:  " + room->NameListFormat();
      return {};
    case TIClassInformation:
    case TIMRCGs:
      if (const TMRCGTD* mrcg = TheMRCGTDObj())
        return AExcelTab ? mrcg->GetNameLabel() : "Multi Roll Class Group Class List: " + mrcg->GetNameLabel();
      return {};
    case TPTeachersOnOff:
    case TPEditTeacherTimetable: return Titled("Teacher Timetable: ", TheTeacherTDObj());
    case TPRoomsOnOff:
    case TPEditRoomTimetable: return Titled("Room Timetable: ", TheRoomTDObj());
    case TIParametersGeneral: return "Statistics: " + QFileInfo(Project ? Project->GetFileName() : QString()).fileName();
    // GlobalBoolean tells the two views apart as it does for the memo: true is the timetable list,
    // false the notes on the teacher.
    case TPEditTeacherOnOff: return Titled(GlobalBoolean ? "Teacher Timetable: " : "Teacher: ", TheTeacherTDObj());
    case TPEditRoomOnOff: return Titled(GlobalBoolean ? "Room Timetable: " : "Room: ", TheRoomTDObj());
    case TPEditTimetable:
      switch (GlobalColumn % 3) {
        case 0: return Titled("Teacher Timetable: ", TheTeacherTDObj());
        case 1: return Titled("Class Timetable: ", TheClassNameTDObj());
        default: return Titled("Room Timetable: ", TheRoomTDObj());
      }
    case TRIndividualTeacherTimetables:
      if (const TTeacherTD* teacher = TheTeacherTDObj())
        return AExcelTab ? teacher->GetCode() : "Teacher Loads: " + teacher->NameListFormat();
      return {};
    case TRTeacherLoads:
      if (const TTeacherTD* teacher = TheTeacherTDObj())
        return AExcelTab ? teacher->GetCode() : "Teacher Load: " + teacher->NameListFormat();
      return {};
    case TRTeacherClassLists:
      // The rows named here are those of the main grid that describe the column; they differ
      // between the teacher, room and roll class lists. The tab form uses the heading in row 0
      // alone.
      return AExcelTab ? ColumnHeading() : Titled("Teacher Class List: ", TheTeacherTDObj()) + ColumnRows({0, 1, 3});
    case TRRoomClassLists:
      return AExcelTab ? ColumnHeading() : Titled("Room Class List: ", TheRoomTDObj()) + ColumnRows({0, 1, 2});
    case TRRollClassClassLists:
      return AExcelTab ? ColumnHeading()
                       : Titled("Roll Class Class List: ", TheRollClassTDObj()) + ColumnRows({0, 2, 3});
    case TIClassNames: {
      const TClassNameTD* name = TheClassNameTDObj();
      TAdvStringGrid* main = GetAsg();
      if (!name || !main) return {};
      // Counts back from the last column, while the fill uses fixed columns. With 15 columns,
      // column 12 gives 2 (students), 13 gives 1 (teachers of the class) and 14 gives 0 (teachers
      // of the faculty), which matches the fill.
      const int fromLast = main->ColCount() - 1 - GlobalColumn;
      if (fromLast == 0) {
        const TFacultyTD* faculty = TheFacultyTDObj();
        return faculty ? (AExcelTab ? faculty->GetName() : "Teachers in Faculty: " + faculty->GetName()) : QString();
      }
      if (fromLast > 2) return {};
      if (AExcelTab) return name->GetCode();
      return (fromLast == 2 ? "Class List: " : "Teachers taking Class: ") + name->NameListFormat();
    }
    case TIClassDetails:
      if (TheClassTDObj)
        return "Class: " + TClassGroupTD::RollClassCodeAndBlockOf(TheClassTDObj->GetClassGroup()) + " " +
               TClassNameTD::NameListFormatOf(TheClassTDObj->GetClassName());
      return {};
    case TINotesForm: return QStringLiteral("Important Information");
    case TRUnscheduledTeachers:
    case TRUnscheduledRooms: {
      const QString day = TDayTD::NameOf(TheDayTDObj());
      if (AExcelTab) return day + " " + ColumnHeading();
      return (CurrentTask() == TRUnscheduledTeachers ? "Unscheduled Teachers: " : "Unscheduled Rooms: ") + day +
             ", " + ColumnHeading();
    }
    case TPRollClassClashesVertical:
      return Titled("Clashes for Roll Class ", TheRollClassTDObj()) + ", " +
             TPeriodTD::DayAndPeriodNameListFormatOf(ThePeriodTDObj());
    case TPRollClassClashesVerticalPre:
      return Titled("Clashes for Roll Class ", TheRollClassTDObj()) + ", Column " +
             QString::number(TBaseName::OrderNoOf(ThePeriodTDObj()));
    case TPRollClassClashesHorizontalPre:
      return TheGroupTDObj ? "Clashes for Roll Class " + TheGroupTDObj->RollClassCodeAndBlock() : QString();
    case TPRollClassClashesHorizontal:
      return TheGroupTDObj ? "Clashes for Roll Class " + TheGroupTDObj->GetCode() : QString();
    case TPBlockedRURAllocations:
    case TPRURAllocations: {
      const TRURTD* rur = TheRURTDObj();
      TAdvStringGrid* main = GetAsg();
      if (!rur || !main || GlobalRow >= main->RowCount()) return {};
      return "Clash Information: " + rur->GetName() + " " + main->Cells(0, GlobalRow) + " " + PeriodPart();
    }
    case TIStudentsToClasses: {
      const QString heading = ColumnHeading();
      // A heading may run over several lines, and the title is a single line, so line breaks
      // become spaces: "9A\nArt" gives "Class: 9A Art".
      return AExcelTab ? heading : "Class: " + QString(heading).replace('\r', ' ').replace('\n', ' ');
    }
    case TITeachersInFaculties:
    case TIClassesInFaculty: {
      const bool teachers = CurrentTask() == TITeachersInFaculties;
      // Reads the same setting as the table's fill for this task, so the title follows the column
      // when transposed and the row when not.
      const QString text = FacultyHeading(RegT && (teachers ? RegT->fTIStaffingFacultyTeachersTranspose
                                                             : RegT->fTIStaffingFacultyClassesTranspose));
      return AExcelTab ? text : (teachers ? "Teachers in Faculty: " : "Classes in Faculty: ") + text;
    }
    case TPClashMatrix: return QStringLiteral("Roll Class pairs that cannot be matched");
    case TPAllocateYardDuties: return QStringLiteral("Yard Duties remaining");
    case TPBlockRollClassAllocations:
    case TPRollClassAllocations:
      if (!TheGroupTDObj) return {};
      // The same row and cell test as in ShowSuppListMemoTD, so the title says "Clash Information:
      // " where the memo is shown and "Classes in " otherwise.
      return ClashOrClasses(GlobalRow > WorkLine && CellText() != QLatin1String("A"),
                            TheGroupTDObj->RollClassCodeAndBlockAndMRCGorClass());
    case TPBlockedTeacherAllocations:
    case TPTeacherAllocations:
      // A meeting row returns here in either case. Class rows fall through to the room cases,
      // whose title is built from the current class too.
      if (MeetingRow()) {
        const TMeetingTD* meeting = TheMeetingTDObj();
        return meeting ? "Teachers at " + meeting->GetName() + " at " +
                             TPeriodTD::DayAndPeriodNameListFormatOf(ThePeriodTDObj())
                       : QString();
      }
      [[fallthrough]];
    case TPBlockedRoomAllocations:
    case TPRoomAllocations:
      if (!TheClassTDObj) return {};
      return ClashOrClasses(CellText() != QLatin1String("A"), TheClassTDObj->GroupRowID());
    case TPBlockedMeetingAllocations:
    case TPMeetingAllocations:
      if (const TMeetingTD* meeting = TheMeetingTDObj())
        return "Clash Information: " + meeting->GetName() + " " + PeriodPart();
      return {};
    case TIStudentsToBands: {
      if (AExcelTab) return ColumnHeading();
      // The band is looked up by the current band number, not by the selected column, and
      // BandSetStr is added after its name.
      const TBandTD* band = BandTDObj(GetTheNumber(lnBandTD));
      return band ? band->GetName() + " " + BandSetStr : QString();
    }
    case TPMatchingMatrix:
      return "Clash Reasons: " + TBaseName::CodeOf(RollClass1Matrix) + " " + ColumnHeading() + " and " +
             TBaseName::CodeOf(RollClass2Matrix) + " " + RowHeading();
    case TRAllClassLists:
      if (const TClassNameTD* name = TheClassNameTDObj())
        return AExcelTab ? name->GetCode()
                         : "Class List: " + name->NameListFormat() + ", " + name->TeacherCodesStr() + ", " +
                               name->RoomCodesStr();
      return {};
    case TRTeacherStatistics:
      if (const TTeacherTD* teacher = TheTeacherTDObj())
        return AExcelTab ? teacher->GetCode() : "Class List: " + teacher->NameListFormat();
      return {};
    case TRRollClassStatistics:
      if (const TRollClassTD* rollClass = TheRollClassTDObj())
        return AExcelTab ? rollClass->GetName() : "Roll Class: " + rollClass->GetCode();
      return {};
    default: return {};
  }
}

// Puts these functions into the slots through which the pane's code calls them, so it has to run
// before a title or clash report is asked for through a slot.
void InstallTimetableSuppLists() {
  SuppListSlots().TheSuppListTitleTD = [](bool AExcelTab) { return TheSuppListTitleTD(AExcelTab); };
  SuppListSlots().ClashMatrixReportForGroupClashTD = [](QStringList& sl, TGroupTD* AGroup1, TGroupTD* AGroup2) {
    // The list is looked at when the slot is called and not at installation, so it may be created
    // later. Without it sl is left unchanged.
    if (GroupClashTDList) ClashMatrixReportForGroupClashTD(sl, GroupClashTDList->ObjectFromGroups(AGroup1, AGroup2), true);
  };
}
