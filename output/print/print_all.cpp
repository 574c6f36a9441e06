/*
 * Works out how many listings a print-all run has, makes each one's record current and either
 * prints it alone or stacks all of them in one grid. NumberofSheets gives the count,
 * SetTheNumberPrint turns a listing's number into the current record, row or column, and
 * CreatePrintAllLists then fills the grid from that state. PrintAllGridsInSamePage repeats this
 * for every listing and records titles, row counts and cell looks in three global lists beside the
 * stacked grid. Most choices hang on the module, the task and the global GridSource, so these must
 * be set before the run starts.
 */
#include "output/print/print_all.h"

#include "core/base_lists.h"
#include "core/base_name_list.h"
#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/reg_g.h"
#include "core/the_number.h"
#include "output/email/email_merge.h"
#include "output/print/person_print_forms.h"
#include "output/print/print_cell_look.h"
#include "output/print/print_entry.h"
#include "output/print/print_form.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

#include <QCheckBox>
#include <optional>

// One title per listing, in the order of the stacking; PrintAllGridsInSamePage empties and refills
// this list and the two below on each run.
QStringList PrintAllInOnePageHeader;
// Entry s - 1 belongs to listing s.
std::vector<int> PrintAllInOnePageGridCount;
// Indexed by the stacked grid's row and then by column, each text in the form CellPropertyText
// writes. Title rows, empty rows and separator rows have an empty list.
std::vector<QStringList> PrintAllInOnePageCellProperties;

namespace {

// Set while a walk leaves the display, and so its picker, alone: the picker's entries read once.
bool DisplayLeftByWalk = false;
// Without a value, the picker is asked directly for its entries.
std::optional<QStringList> WalkPickerEntries;

}  // namespace

// --- Stored cell looks ----------------------------------------------------------------------------

namespace {

struct TNamedColour {
  TColor colour;
  const char* name;
};
// Serves both directions, writing and reading. The search takes the first match, so where two
// constants share a value the earlier name is the one written.
constexpr TNamedColour kColourNames[] = {
    {clBlack, "clBlack"},   {clMaroon, "clMaroon"}, {clGreen, "clGreen"},     {clOlive, "clOlive"},
    {clNavy, "clNavy"},     {clPurple, "clPurple"}, {clTeal, "clTeal"},       {clGray, "clGray"},
    {clSilver, "clSilver"}, {clRed, "clRed"},       {clLime, "clLime"},       {clYellow, "clYellow"},
    {clBlue, "clBlue"},     {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"},     {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"}, {clSkyBlue, "clSkyBlue"}, {clCream, "clCream"}, {clMedGray, "clMedGray"},
    {clNone, "clNone"},     {clDefault, "clDefault"}, {clInfoBk, "clInfoBk"}, {cl3DLight, "cl3DLight"},
    {clBtnFace, "clBtnFace"}, {clWindow, "clWindow"}, {clWindowText, "clWindowText"},
};

// A position past the end and a character that is no digit both read as 0, so a short text still
// gives usable numbers.
int Digit(const QString& AText, int AIndex) {
  const QChar c = AIndex < AText.size() ? AText[AIndex] : QChar();
  return c.isDigit() ? c.digitValue() : 0;
}

}  // namespace

// A colour outside the table becomes "$" and eight upper-case hexadecimal digits: 0x12AB gives
// "$000012AB".
QString PrintColourText(TColor AColour) {
  for (const TNamedColour& named : kColourNames)
    if (named.colour == AColour) return QString::fromLatin1(named.name);
  return QLatin1Char('$') + QStringLiteral("%1").arg(quint32(AColour), 8, 16, QLatin1Char('0')).toUpper();
}

TColor PrintTextToColour(const QString& AText, TColor ADefault) {
  const QString text = AText.trimmed();
  for (const TNamedColour& named : kColourNames)
    if (text.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0) return named.colour;
  // Nine characters are the "$" and the eight digits PrintColourText writes; another length gives
  // the default, as do digits that are not hexadecimal.
  if (!text.startsWith(QLatin1Char('$')) || text.size() != 9) return ADefault;
  bool ok = false;
  const quint32 value = text.mid(1).toUInt(&ok, 16);
  return ok ? TColor(value) : ADefault;
}

// Merge 1, left 0, right 2, top 0 and bottom 1 with white behind black text give
// "10201clWhite-clBlack".
QString CellPropertyText(const TPrintCellProperty& AProperty) {
  // Each number must stay one character wide, because ReadCellProperty finds them by position; a
  // 12 is written as 9 and does not push the rest along.
  const auto digit = [](int v) { return QString::number(std::clamp(v, 0, 9)); };
  return digit(AProperty.Merge) + digit(AProperty.Left) + digit(AProperty.Right) + digit(AProperty.Top) +
         digit(AProperty.Bottom) + PrintColourText(AProperty.Background) + QLatin1Char('-') +
         PrintColourText(AProperty.Text);
}

bool ReadCellProperty(const QString& AText, TPrintCellProperty& AProperty) {
  // Reset before the test for an empty text, so a caller that gets false has default values and
  // not those of an earlier cell.
  AProperty = TPrintCellProperty();
  if (AText.isEmpty()) return false;
  AProperty.Merge = Digit(AText, 0);
  AProperty.Left = Digit(AText, 1);
  AProperty.Right = Digit(AText, 2);
  AProperty.Top = Digit(AText, 3);
  AProperty.Bottom = Digit(AText, 4);
  // The colour texts hold no "-" of their own.
  const QString colours = AText.mid(5);
  const int dash = int(colours.indexOf(QLatin1Char('-')));
  // Without a dash the whole rest is the background and the text colour is black.
  AProperty.Background = PrintTextToColour(dash < 0 ? colours : colours.left(dash), clWhite);
  AProperty.Text = dash < 0 ? clBlack : PrintTextToColour(colours.mid(dash + 1), clBlack);
  return true;
}

namespace {

// Without a project these four give the nil tasks and module HP, for which the per-task rules
// below answer false and the sheet count is 1.
TTaskSO TaskSO() { return Project ? Project->GetTaskSO() : NilS; }
TTaskTD TaskTD() { return Project ? Project->GetTaskTD() : NilT; }
TTaskDO TaskDO() { return Project ? Project->GetTaskDO() : NilD; }
TModule Module() { return Project ? Project->GetModule() : HP; }

bool PickerShown() { return GetSelect() && FindIfShowSelectItem(); }
int PickerItems() { return GetSelect() ? int(GetSelect()->Entries().size()) : 0; }
// Counts the records marked as included in the task's list, which can differ from the number of
// picker entries; 0 when the task has no list.
int IncludedItems() {
  TBaseNameList* list = BaseListTask();
  return list ? list->NoIncluded() : 0;
}
// Without a main grid this is 1, so callers that take off the heading column arrive at 0 listings.
int MainCols() { return MainAsg() ? MainAsg()->ColCount() : 1; }
int CurrentCol() { return MainAsg() ? MainAsg()->Col() : 0; }
bool FacultyTranspose(TTaskTD ATask) {
  if (!RegT) return false;
  if (ATask == TITeachersInFaculties) return RegT->fTIStaffingFacultyTeachersTranspose;
  if (ATask == TIClassesInFaculty) return RegT->fTIStaffingFacultyClassesTranspose;
  return false;
}

}  // namespace

// The result is the upper end of the numbers later passed to SetTheNumberPrint, so a change to a
// task's count here has to agree with the way that task's number is read there.
int NumberofSheets() {
  const TModule module = Module();
  if (GridSource == gsSuppAsg || GridSource == gsSuppMemo) {
    if (Project && Project->FindIfTaskListsgCols() && module != QV) {
      const TTaskTD task = TaskTD();
      TAdvStringGrid* main = MainAsg();
      if (module == TD && main && (task == TITeachersInFaculties || task == TIClassesInFaculty)) {
        // A transposed table has a listing per body column, the other way round a listing per body
        // row: 6 columns with 1 fixed give 5.
        if (FacultyTranspose(task)) return main->ColCount() - main->FixedCols();
        return main->RowCount() - main->FixedRows();
      }
      return MainCols() - 1;
    }
    if (module == TD) {
      const TTaskTD task = TaskTD();
      // The faculty names give a listing per included record while the main grid's current column
      // is 3 or 4, and a single listing in any other column.
      if (task == TIFacultyNames) return CurrentCol() == 3 || CurrentCol() == 4 ? IncludedItems() : 1;
      if (TaskIn(task, {TITeacherNames, TIUnscheduledDuties, TITeacherFaculties, TITeacherFacultyGroups, TIRoomNames,
                    TIMRCGs, TITeacherFacultyLoads, TRIndividualTeacherTimetables, TRTeacherLoads, TRAllClassLists,
                    TRTeacherStatistics, TRRollClassStatistics}))
        return IncludedItems();
      // The heading row is not a listing, so 21 rows give 20.
      if (task == TIClassDetails) return MainAsg() ? MainAsg()->RowCount() - 1 : 1;
      if (TaskIn(task, {TIStudentsToClasses, TRTeacherClassLists, TRRoomClassLists, TRRollClassClassLists}))
        return MainCols() - 1;
    } else if (module == SO) {
      const TTaskSO task = TaskSO();
      if (TaskIn(task, {SIStudentNames, SIStudentPreferencesSummary, SIPreferencesMouse1, SIPreferencesMouse3,
                    SPAssignedSummary}))
        return IncludedItems();
      if (task == SIOCNotNominated || task == SIOCNominated) return MainCols() - 1;
      // A listing per class row of the report (item k is the class of row k).
      if (task == SPEditGridReport) return MainAsg() ? std::max(1, MainAsg()->RowCount() - 1) : 1;
    } else if (module == DOM) {
      if (TaskIn(TaskDO(), {DPTeachersAbsent, DRTeacherLessons, DRAbsentTeachers})) return IncludedItems();
    }
    return 1;
  }
  // A picker with no entries: the display could not be built and shows why, once.
  if (PickerShown() && PickerItems() == 0 && !(module == TD && TaskIn(TaskTD(), {TIStudentsToClasses, TIStudentsToBands})))
    return 1;
  switch (module) {
    case SO:
      if (!PickerShown()) return 1;
      // Assigning to a student counts the picker's entries; the other options tasks with a picker
      // count the included records.
      return TaskSO() == SPAssignToStudent ? PickerItems() : IncludedItems();
    case TD: {
      const TTaskTD task = TaskTD();
      // Asked before the picker's visibility, so these two tasks count its entries even when it is
      // not shown. They are also exempt from the single sheet for an empty picker above, so their
      // count can be 0.
      if (task == TIStudentsToClasses || task == TIStudentsToBands) return PickerItems();
      if (!PickerShown()) return 1;
      // With all days on one page there is nothing to walk through, so the whole timetable is one
      // sheet.
      if (TaskIn(task, {TRMasterTimetables, TRFacultyTimetables, TRRURTimetables}) && RegT && RegT->AllDaysOnPageTT())
        return 1;
      return IncludedItems();
    }
    case DOM: return PickerShown() ? PickerItems() : 1;
    default: return 1;
  }
}

namespace {

// The number the list stored for screen row ARow, made current for the kind.
void RowItemCurrent(int ARow, TListNumber AKind) {
  // Current numbers start at 1 and list indexes at 0, hence the added 1: the record at index 4
  // becomes number 5. A missing list or record leaves the current number as it was.
  if (TBaseNameList* list = BaseList(AKind))
    if (TBaseName* item = list->ObjectFromsgCol0Number(ARow)) SetTheNumber(list->IndexNoObject(item) + 1, AKind);
}

void RecordCurrent(const TBaseName* ARecord, TListNumber AKind) {
  // Order numbers start at 1 here; a missing record or a number of 0 or less changes nothing.
  if (ARecord && ARecord->GetOrderNo() > 0) SetTheNumber(ARecord->GetOrderNo(), AKind);
}

int HeadingCols() { return MainAsg() ? MainAsg()->FixedCols() : 0; }
// A cell outside the grid reads as empty, so callers can ask for a row or column without testing
// the grid's size first.
QString MainCell(int ACol, int ARow) {
  TAdvStringGrid* asg = MainAsg();
  return asg && ACol < asg->ColCount() && ARow < asg->RowCount() ? asg->Cells(ACol, ARow) : QString();
}

// The main grid's current column as the current period, and that period's day as the current day.
void PeriodColumnCurrent(bool AWithinPeriods = false) {
  // With 1 heading column, column 1 is period 1 and column 3 is period 3; with 2 heading columns,
  // column 3 is period 2. A column among the headings can give 0 or less and is passed over below.
  const int period = CurrentCol() - HeadingCols() + 1;
  // AWithinPeriods is for tables with further columns after the periods: a current column among
  // those must not be taken for a period.
  if (period < 1 || (AWithinPeriods && PeriodList() && period > PeriodList()->Count())) return;
  SetTheNumber(period, lnPeriodTD);
  if (const TPeriodTD* p = ThePeriodTDObj()) RecordCurrent(p->GetDay(), lnDayTD);
}

// A row naming a class (its class-group row identifier): that class, its roll class and class group.
bool ClassRowCurrent(const QString& ARowId, bool AClassName) {
  // An identifier that names no class returns false before anything is changed, so the class made
  // current earlier stays.
  TClassTD* aClass = ClassObjFromClassGroupRowID(ARowId.trimmed());
  if (!aClass) return false;
  TheClassTDObj = aClass;
  if (TClassGroupTD* group = aClass->GetClassGroup()) {
    RecordCurrent(group->GetRollClass(), lnRollClassTD);
    RecordCurrent(group, lnClassGroupTD);
  }
  // Asked for by the RUR allocations alone; the teacher and room allocations leave the current
  // class name untouched.
  if (AClassName) RecordCurrent(aClass->GetClassName(), lnClassNameTD);
  return true;
}

// The picker's entry No made current for the task's picker kind.
void PickerEntryCurrent(const QStringList& AEntries, int No) {
  // No counts from 1, so entry 3 is at index 2; a number past the end leaves the current record as
  // it was.
  if (No <= AEntries.size()) SetTheNumber(GetItemNo(AEntries[No - 1]), ListNumberTypeSelectFromTask());
}

// Needs an existing picker, which the caller has checked through PickerShown. What No means
// depends on GridSource and the task: a column, a row or an entry.
void SetTheNumberPrintPicker(int No) {
  const QStringList entries = WalkPickerEntries ? *WalkPickerEntries : GetSelect()->Entries();
  const TModule module = Module();
  if (GridSource == gsSuppAsg) {
    const TTaskTD task = TaskTD();
    if (module == TD && task == TIClassDetails) {
      if (PrintHooks().ClassOfRowCurrent) PrintHooks().ClassOfRowCurrent(No);
    } else if (module == TD && TaskIn(task, {TIStudentsToClasses, TIStudentsToBands, TRUnscheduledTeachers,
                                          TRUnscheduledRooms, TRTeacherClassLists, TRRoomClassLists,
                                          TRRollClassClassLists})) {
      GlobalColumn = No;
    } else if (module == TD && TaskIn(task, {TRIndividualTeacherTimetables, TRAllClassLists})) {
      PickerEntryCurrent(entries, No);
    } else if (module == SO && TaskIn(TaskSO(), {SIPreferencesMouse1, SIPreferencesMouse3})) {
      GlobalRow = No;
      if (No <= entries.size()) {
        // The entry's text and its student are both in place before RespondToComboClick runs.
        GetSelect()->SetText(entries[No - 1]);
        SetTheNumber(GetItemNo(entries[No - 1]), lnStudentSO);
        RespondToComboClick();
      }
    }
    // A supplementary list ends here whether or not a task above matched, so the entry lookup at
    // the end of this function is not reached for it.
    return;
  }
  if (GridSource == gsMainAsg || GridSource == gsSecondAsg) {
    GlobalRow = No;
    // A set of bands is identified by its text and has no number to make current.
    if (module == TD && TaskTD() == TIStudentsToBands) {
      if (No <= entries.size()) BandSetStr = entries[No - 1];
      return;
    }
    // The student timetables resolve their entry as a student's name, whatever the pane shows.
    TListNameFormat format = lfNil;
    if (module == SO && TaskSO() == SRStudentTimetables && GetSelect()->chkAppendDisplaySettings->isChecked())
      format = lfStudentSO;
    else if (module == TD && TaskTD() == TRStudentTimetables)
      format = lfStudentTD;
    if (format != lfNil) {
      // SwapItemNameFormat hands back the format it replaces, and the destructor swaps that one in
      // again. The format therefore changes just for the lookup below and is restored on leaving
      // the block, even by the early return.
      struct TKeep {
        TListNameFormat kept;
        ~TKeep() { SwapItemNameFormat(kept); }
      } keep{SwapItemNameFormat(format)};
      PickerEntryCurrent(entries, No);
      return;
    }
  }
  PickerEntryCurrent(entries, No);
}

// For tasks without a shown picker No is a row of the main grid. Most tasks read the record from
// the number stored for that row; the exceptions follow for tables whose rows name something else
// or cover more than one record.
void SetTheNumberPrintRow(int No) {
  if (Module() == SO) {
    const TTaskSO task = TaskSO();
    if (task == SPEditGridReport) {
      GlobalRow = No;
      RowItemCurrent(No, lnClassSO);
    } else if (Project && Project->FindIfTaskStudentList()) {
      RowItemCurrent(No, lnStudentSO);
    } else {
      RowItemCurrent(No, ListNumberTypeRowFromTask());
    }
    return;
  }
  if (Module() == DOM) {
    RowItemCurrent(No, TaskDO() == DPTeachersAbsent ? lnTeacherDO : ListNumberTypeRowFromTask());
    return;
  }
  if (Module() != TD) {
    RowItemCurrent(No, ListNumberTypeRowFromTask());
    return;
  }
  const TTaskTD task = TaskTD();
  // The current column counted from the first one after the headings, which is 0.
  const int past = CurrentCol() - HeadingCols();
  switch (task) {
    case TIFacultyNames:
      if ((past >= 2 && past <= 4) || past == 6) RowItemCurrent(No, lnFacultyTD);
      return;
    case TIFacultyGroupList:
      if (past >= 2 && past <= 5 && MainCell(CurrentCol(), No).trimmed().toInt() > 0) RowItemCurrent(No, lnFacultyGroupTD);
      return;
    case TITeachersCompareFiles: {
      const int tab = PrintHooks().SecondFormTabIndex ? PrintHooks().SecondFormTabIndex() : -1;
      if (tab == 4 || tab == 5) SetTheNumber(No, lnTeacherTD);
      return;
    }
    case TIUnscheduledDuties:
      SetTheNumber(No, lnUnscheduledDutyTD);
      if (TeacherList()) RecordCurrent(TeacherList()->ObjectFromNameFormat(MainCell(4, No), GetNameFormat(lfTeacherTD)),
                                       lnTeacherTD);
      return;
    case TIClassDetails:
      if (MainCell(4, No).trimmed().toInt() > 0 && PrintHooks().ClassOfRowCurrent) PrintHooks().ClassOfRowCurrent(No);
      return;
    case TIRURs:
      // Two rows belong to each RUR: rows 1 and 2 give number 1, rows 3 and 4 give number 2.
      if (No > 0) SetTheNumber(No % 2 ? No / 2 + 1 : No / 2, lnRURTD);
      return;
    case TITeachersInFaculties:
    case TIClassesInFaculty:
      if (!FacultyTranspose(task)) GlobalRow = No;
      return;
    case TITeacherFacultyLoads:
    case TRTeacherLoads: {
      TAdvStringGrid* asg = MainAsg();
      // A teacher can cover several rows, with column 0 filled in the first of them. With teachers
      // starting in rows 1 and 4, call 1 gives row 1, and call 2 starts at row 2, skips the blank
      // cells and stops at row 4. LastNo carries the place between calls, so the numbers must come
      // in order from 1.
      if (No == 1) {
        LastNo = 1;
      } else if (asg) {
        int row = LastNo + 1;
        while (row < asg->RowCount() - 1 && asg->Cells(0, row).trimmed().isEmpty()) ++row;
        LastNo = row;
      }
      RowItemCurrent(LastNo, lnTeacherTD);
      return;
    }
    case TPBlockRollClassAllocations:
    case TPMeetingAllocations: PeriodColumnCurrent(); return;
    case TPBlockedTeacherAllocations:
    case TPBlockedRoomAllocations:
    case TPTeacherAllocations:
    case TPRoomAllocations:
      PeriodColumnCurrent();
      // The period comes from the current column and the class from the row; a row label without "
      // (" is not looked up as a class.
      if (MainCell(0, No).contains(QLatin1String(" ("))) ClassRowCurrent(MainCell(0, No), false);
      return;
    case TPBlockedRURAllocations:
    case TPRURAllocations: {
      PeriodColumnCurrent(true);
      const TRURTD* rur = TheRURTDObj();
      const int rooms = rur ? int(rur->_ListRooms.Count()) : 0;
      const int rows = MainAsg() ? MainAsg()->RowCount() : 0;
      // The last rows of the table are the RUR's rooms: with 20 rows and 3 rooms, rows 17 to 19
      // name rooms and the rows before them classes.
      if (No < rows - rooms) ClassRowCurrent(MainCell(0, No), true);
      else if (RoomList())
        RecordCurrent(RoomList()->ObjectFromNameFormat(MainCell(0, No), GetNameFormat(lfRoomTD)), lnRoomTD);
      return;
    }
    case TPRollClassAllocations: {
      // Without the hook no blocking is assumed, and the period is taken from the current column.
      const bool blocking = PrintHooks().BlockingInProgress && PrintHooks().BlockingInProgress();
      if (No > 0 && CurrentCol() >= HeadingCols() && !blocking) PeriodColumnCurrent();
      return;
    }
    case TPRURNumbers:
      PeriodColumnCurrent();
      if (RollClassList()) RecordCurrent(RollClassList()->ObjectFromCode(MainCell(0, No).trimmed()), lnRollClassTD);
      return;
    case TPCheckTimetable:
      if (DayList()) RecordCurrent(DayList()->ObjectFromNameFormat(MainCell(1, No), GetNameFormat(lfDayTD)), lnDayTD);
      return;
    // These two statistics show the record's number itself in column 0, so no list lookup comes
    // between.
    case TRTeacherStatistics: SetTheNumber(MainCell(0, No).trimmed().toInt(), lnTeacherTD); return;
    case TRRollClassStatistics: SetTheNumber(MainCell(0, No).trimmed().toInt(), lnRollClassTD); return;
    default: RowItemCurrent(No, ListNumberTypeRowFromTask()); return;
  }
}

}  // namespace

void SetTheNumberPrint(int No) {
  // A caller without a listing number passes 0 and gets the first listing.
  if (No == 0) No = 1;
  // The order matters: a shown picker decides before the task's own column or row rule, and the
  // row rule takes whatever is left.
  if (PickerShown()) return SetTheNumberPrintPicker(No);
  if (FindIfTaskUseColumnForSuppList()) {
    GlobalColumn = No;
    return;
  }
  SetTheNumberPrintRow(No);
}

TPrintAllWalk::TPrintAllWalk(TAdvStringGrid* APrintGrid) : display(MainAsg()) {
  // Asked for before the early return below, so the lists are held for every walk and not just for
  // one that leaves the display alone.
  if (PrintAllWalkHold()) listsHeld = PrintAllWalkHold()();
  if (!APrintGrid || DisplayLeftByWalk || !TaskPrintsFromOwnLists()) return;
  // displayLeft marks this object as the one that set the global flag. A walk started inside
  // another finds the flag set, returns above and leaves the clearing to the outer one.
  DisplayLeftByWalk = displayLeft = true;
  if (GetSelect()) WalkPickerEntries = GetSelect()->Entries();
  // Made for the print grid and kept as a member, so it lasts as long as the walk.
  printSizes = std::make_unique<TGridSizesUnread>(APrintGrid);
}

TPrintAllWalk::~TPrintAllWalk() {
  // An inner walk must not clear the flag and the entries while the outer one still depends on
  // them.
  if (!displayLeft) return;
  DisplayLeftByWalk = false;
  WalkPickerEntries.reset();
}

bool TaskPrintsFromOwnLists() {
  // Without the hook, doubles count as not merged.
  const bool merges = PrintHooks().TimetableMergeDoubles && PrintHooks().TimetableMergeDoubles();
  return Module() == TD && TaskTD() == TRIndividualTeacherTimetables && GridSource == gsMainAsg && !merges;
}

std::function<std::shared_ptr<void>()>& PrintAllWalkHold() {
  // Holds an empty function until a caller assigns one through the returned reference; the walk's
  // constructor tests for that before calling it.
  static std::function<std::shared_ptr<void>()> hold;
  return hold;
}

TAdvStringGrid* CreatePrintAllLists(TAdvStringGrid* Asg, int ASheet) {
  // Has to come first, since PrintStringGrid fills the grid for whatever is current. The e-mail
  // form follows the filling because it copies the cells and then widens the grid.
  SetTheNumberPrint(ASheet);
  PrintStringGrid(Asg);
  SetEmailFormatToPrint(Asg);
  // Called for its effect: for the tasks that need it, it runs MainList. The answer is not used.
  FindIfTaskNeedsMainListInPrintAll(false);
  return Asg;
}

bool SetDiffPage(int NoSheets) {
  const int answer = ShowQuestionWithCancel(QStringLiteral("Do you want each of the ") + QString::number(NoSheets) +
                                             QStringLiteral(" listings on a different page? "));
  // Cancel leaves DiffPage as it was and tells the caller to stop; "No" also returns true, with
  // DiffPage false.
  if (answer == mrCancel) return false;
  DiffPage = answer == mrYes;
  return true;
}

namespace {

bool ShowScreenColours() { return PrintF && PrintF->cbShowColours->isChecked(); }

// The merge mark of a cell from the screen's grid: 2 covered, 1 the first cell of a merge running the
// timetable's way, else 0.
int ScreenMergeMark(int ACol, int ARow) {
  const TAdvStringGrid* screen = MainAsg();
  if (!screen || !screen->IsInGrid(ACol, ARow) || !screen->IsMergedCell(ACol, ARow)) return 0;
  if (!screen->IsBaseCell(ACol, ARow)) return 2;
  const TGridRect rect = screen->MergedRect(ACol, ARow);
  // Untransposed, a merge over columns 2 and 3 of one row marks its first cell 1, while a merge
  // over two rows of one column gives that cell 0. Transposed, it is the other way round.
  return (TimetableTranspose() ? rect.bottom > rect.top : rect.right > rect.left) ? 1 : 0;
}

// The stored look of every cell of a listing's grid: weights over the whole grid, the screen's colours
// when they are printed, the heading row pale yellow when asked (a supplementary list).
std::vector<QStringList> CellProperties(TAdvStringGrid* ATmp, bool APaleHeading) {
  const int cols = ATmp->ColCount(), rows = ATmp->RowCount();
  const bool colours = ShowScreenColours();
  const bool colourTimetable = FindIfTaskToPrintEmailWithColorOnGrid();
  std::vector<QStringList> properties(rows);
  for (int r = 0; r < rows; ++r) {
    QStringList& row = properties[r];
    for (int c = 0; c < cols; ++c) {
      TPrintCellProperty p;
      PrintLook::SetLeftRight(ATmp, c, r, 0, cols - 1);
      PrintLook::SetTopBottom(ATmp, c, r, 0, rows - 1);
      // The two calls above leave their results in PrintLook's shared variables, which the next
      // cell overwrites, so they are copied here.
      p.Left = PrintLook::Left, p.Right = PrintLook::Right, p.Top = PrintLook::Top, p.Bottom = PrintLook::Bottom;
      if (colours) {
        // A coloured student timetable takes its body colours from the mail merge; its heading
        // cells, like every cell of other tables, take theirs from PrintLook.
        if (colourTimetable && !ATmp->IsFixedCell(c, r))
          p.Background = MailMergeUnit::BrushColor(ATmp, c, r, ATmp->Color());
        else
          p.Background = PrintLook::BrushColor(c, r, ATmp);
      }
      // Replaces the screen's colour and must come before the text colour, which is worked out
      // from the background.
      if (APaleHeading && r == 0) p.Background = RGBToColor(255, 255, 225);
      p.Text = PrintLook::FontColor(c, r, ATmp, p.Background);
      // Heading rows are never merged: the report draws their merged headings itself.
      if (r > 0 && !(colourTimetable && colours)) p.Merge = ScreenMergeMark(c, r);
      row << CellPropertyText(p);
    }
  }
  return properties;
}

// The heading row's cells the stacked grid keeps: all of them, or, where the report draws the day or
// period names itself, the heading columns (and the columns the task prints of its own).
bool HeadingCellKept(const TAdvStringGrid* ATmp, int ACol) {
  // A task whose headings the report does not draw keeps its whole heading row.
  if (!FindIfTaskUseDaysInHeader() && !FindIfTaskUsePeriodsInHeader()) return true;
  const int fixedCols = ATmp->FixedCols();
  if (ACol < fixedCols) return true;
  const TTaskTD task = TaskTD();
  // The columns this task adds start four places after its periods: with 30 periods, columns 34 on
  // are kept besides the heading columns.
  if (task == TPRURAllocations) return ACol >= (PeriodList() ? PeriodList()->Count() : 0) + 4;
  return task == TPAllocateYardDuties && ACol == fixedCols;
}

// Copies a listing's grid into the stacked grid from row AFirst on, with its stored looks.
void AppendListing(TAdvStringGrid* APrint, TAdvStringGrid* ATmp, int AFirst, bool AHeadingRule, bool APaleHeading) {
  const std::vector<QStringList> properties = CellProperties(ATmp, APaleHeading);
  const bool photos = Project && Project->FindIfTaskeDisplayPhoto();
  // Grows the list and does not shrink it. The rows skipped between two tables get empty lists,
  // which keeps the index equal to the stacked grid's row.
  if (int(PrintAllInOnePageCellProperties.size()) < AFirst + ATmp->RowCount())
    PrintAllInOnePageCellProperties.resize(AFirst + ATmp->RowCount());
  for (int r = 0; r < ATmp->RowCount(); ++r) {
    // The row is padded to this table's width first, because the looks below are assigned by
    // index.
    QStringList& stored = PrintAllInOnePageCellProperties[AFirst + r];
    while (stored.size() < ATmp->ColCount()) stored << QString();
    for (int c = 0; c < ATmp->ColCount(); ++c) {
      // A heading cell that is not kept stays empty in the stacked grid, but its look is stored
      // all the same, so frame and colours remain.
      if (r > 0 || !AHeadingRule || HeadingCellKept(ATmp, c)) APrint->SetCells(c, AFirst + r, ATmp->Cells(c, r));
      stored[c] = properties[r][c];
      if (photos && ATmp->HasPicture(c, r)) APrint->AddPicture(c, AFirst + r, *ATmp->Picture(c, r));
    }
    // A photo row keeps its height.
    if (photos) APrint->SetRowHeights(AFirst + r, ATmp->RowHeights(r));
  }
}

// Rows from AFirst on, emptied in every column.
void ClearRowsFrom(TAdvStringGrid* APrint, int AFirst) {
  for (int r = AFirst; r < APrint->RowCount(); ++r)
    for (int c = 0; c < APrint->ColCount(); ++c) APrint->SetCells(c, r, QString());
}

}  // namespace

// APrint collects everything and ATmp is refilled for each listing. A first table of 4 rows puts
// its title row at 1, the table at 2 to 5 and the separator at 6, so the next title row is 7.
// Nothing is written to row 0.
void PrintAllGridsInSamePage(TAdvStringGrid* APrint, TAdvStringGrid* ATmp) {
  if (!APrint || !ATmp) return;
  sgClear(APrint);
  APrint->SetFixedRows(0);
  APrint->SetFixedCols(0);
  APrint->SetColCount(1);
  APrint->SetRowCount(1);
  SheetCounter = NumberofSheets();
  PrintAllInOnePageHeader.clear();
  PrintAllInOnePageGridCount.assign(SheetCounter, 0);
  PrintAllInOnePageCellProperties.clear();
  int fixedRows = 0, fixedCols = 0;
  // Lives to the end of the function, so what PrintAllWalkHold supplies is held through every
  // listing.
  const TPrintAllWalk walk;
  for (int s = 1; s <= SheetCounter; ++s) {
    // Set before the listing is made, so that code run from CreatePrintAllLists can read the
    // global number.
    SheetNo = s;
    sgClear(ATmp);
    CreatePrintAllLists(ATmp, s);
    const int R = s == 1 ? 1 : APrint->RowCount();
    const int t = ATmp->RowCount();
    // The stacked grid takes the width of its widest table and is not narrowed for a later one.
    if (APrint->ColCount() < ATmp->ColCount()) APrint->SetColCount(ATmp->ColCount());
    APrint->SetRowCount(R + t + 2);
    ClearRowsFrom(APrint, R);
    // Row R is the item's title row (the report prints its heading there), then its table and the separator.
    AppendListing(APrint, ATmp, R + 1, true, false);
    // Read before the supplementary list is printed, which goes through PrintStringGrid as well.
    PrintAllInOnePageHeader << TableTitle;
    fixedRows = ATmp->FixedRows();
    fixedCols = ATmp->FixedCols();
    // The item's supplementary list under its table, after an empty row.
    int last = t;
    if (FindIfTaskToPrintSuppListOnGrid()) {
      // The global source is switched so that PrintStringGrid writes the supplementary list. It
      // must be restored before the next pass, which reads it again for the main table.
      const TGridSource source = GridSource;
      GridSource = gsSuppAsg;
      sgClear(ATmp);
      PrintStringGrid(ATmp);
      // Continuing the example of 4 rows from row 1: row 6, first meant as the separator, becomes
      // the empty row, a list of 3 rows takes 7 to 9 and the separator moves to 10.
      const int first = R + t + 2, rows = ATmp->RowCount();
      if (APrint->ColCount() < ATmp->ColCount()) APrint->SetColCount(ATmp->ColCount());
      APrint->SetRowCount(first + rows + 1);
      ClearRowsFrom(APrint, R + t + 1);
      AppendListing(APrint, ATmp, first, false, true);
      GridSource = source;
      last = rows;
    }
    // The listing's rows as the page breaking counts them: its title row up to the row before its separator.
    const int separator = APrint->RowCount() - 1;
    PrintAllInOnePageGridCount[s - 1] = separator - R - 1;
    // The separator carries the mark, the listing's number and the row count of the table just
    // above it, which is the supplementary list where there is one. The row count needs a third
    // column and is left out of a narrower grid.
    APrint->SetCells(0, separator, QStringLiteral("="));
    APrint->SetCells(1 < APrint->ColCount() ? 1 : 0, separator, QString::number(s));
    if (APrint->ColCount() > 2) APrint->SetCells(2, separator, QString::number(last));
  }
  // The last separator row has no looks of its own; this gives it an empty list, so the list is as
  // long as the grid.
  PrintAllInOnePageCellProperties.resize(APrint->RowCount());
  // The fixed counts are those of the last listing's main table, and the minimum keeps at least
  // one column and one row unfixed. They are set at the end because the stacking runs with none.
  APrint->SetFixedCols(std::min(fixedCols, APrint->ColCount() - 1));
  APrint->SetFixedRows(std::min(fixedRows, APrint->RowCount() - 1));
}

// --- Per-task rules -------------------------------------------------------------------------------

bool FindIfTaskNeedsNewPage() {
  switch (Module()) {
    case SO: return TaskSO() == SRStudentsAllOptions;
    case TD:
      return TaskIn(TaskTD(), {TIClassInformation, TIClassDetails, TIRURs, TITeacherFacultyLoads,
                           TRUnscheduledTeachersAllDays, TRTeacherPeriods, TRTeacherLoads, TRUnscheduledRoomsAllDays});
    case DOM: return TaskDO() == DPCancelLessons || TaskDO() == DPEditRooms;
    default: return false;
  }
}

bool FindIfTaskUseDaysInHeader() {
  // A supplementary list has headings of its own that the report does not draw, so its heading
  // cells are kept.
  if (Module() != TD || GridSource == gsSuppAsg) return false;
  const TTaskTD task = TaskTD();
  if (TaskIn(task, {TPRollClassAllocations, TPTeacherAllocations, TPRoomAllocations, TPMeetingAllocations,
                TPRURAllocations, TPRURNumbers, TPEditTeacherOnOff, TPEditRoomOnOff, TPEditRUROnOff,
                TPAllocateYardDuties}))
    return true;
  // The on/off lists have a day heading just in their uncompressed display; without RegT they
  // count as having none.
  if ((task == TPTeachersOnOff || task == TRTeacherOnOffList) && RegT && !RegT->fCompressTeacherOnOffDisplay) return true;
  return (task == TPRoomsOnOff || task == TRRoomOnOffList) && RegT && !RegT->fCompressRoomOnOffDisplay;
}

bool FindIfTaskUsePeriodsInHeader() {
  if (Module() != TD || GridSource == gsSuppAsg) return false;
  const TTaskTD task = TaskTD();
  // The timetable being edited has period headings whatever the setting; the tasks below have them
  // while the timetable is not compressed.
  if (task == TPEditTimetable) return true;
  return RegT && !RegT->fCompressTT &&
         TaskIn(task, {TPEditRoomTimetable, TPEditTeacherTimetable, TRMasterTimetables, TRFacultyTimetables,
                   TRRURTimetables, TRTeacherTimetables, TRTeacherPeriods, TRTeacherLoads, TRRoomTimetables,
                   TRClassTimetables});
}

bool FindIfTaskToPrintSuppListOnGrid() {
  // Also answers false while the supplementary list itself is printed, since GridSource is then
  // gsSuppAsg.
  if (GridSource != gsMainAsg) return false;
  // Project needs no test of its own here, because Module gives HP without one.
  if (Module() == QV)  // the viewer's own settings
    return RegG && RegG->fSuppListShow && Project->GetTaskQV() == GRTeacherTimetable &&
           !RegG->fDisplayTeacherTodaysTimetable && RegG->fDutiesAndLoadsOnPrintout;
  if (!RegCore || !RegCore->fSuppListShow) return false;
  return Module() == TD && TaskTD() == TRIndividualTeacherTimetables && RegT && RegT->fPrintShowTeacherLoads;
}

bool FindIfTaskToPrintEmailWithColorOnGrid() {
  const bool task = (Module() == SO && TaskSO() == SRStudentTimetables) ||
                    (Module() == TD && TaskTD() == TRStudentTimetables);
  return task && (GlobalActivePDF || GlobalActiveEmail);
}

// For these tasks SetTheNumberPrint stores the listing's number in GlobalColumn and makes no
// record current, unless a picker is shown.
bool FindIfTaskUseColumnForSuppList() {
  switch (Module()) {
    case SO:
      return TaskIn(TaskSO(), {SIAssignStudentsToSets, SIStudentsNominatingOptions, SIOCNotNominated, SIOCNominated,
                           SIOCMoreThan, SIOCLessThan, SIOCEqual, SIOCResources, SIOCJoins, SIOCExclusiveJoins,
                           SRStudentsAssignedClasses});
    case TD: return TaskTD() == TIStudentsToClasses;
    default: return false;
  }
}

// Asks and acts in one: when the answer is true, MainList has already run. AStacked drops the
// condition that a picker is shown.
bool FindIfTaskNeedsMainListInPrintAll(bool AStacked) {
  if (!AStacked && !PickerShown()) return false;
  // A walk that leaves the display alone prints from the task's own lists, so rebuilding the
  // display for each listing is skipped.
  if (DisplayLeftByWalk) return false;
  bool needs = false;
  switch (Module()) {
    case SO: needs = TaskSO() == SRStudentTimetables; break;
    case TD:
      needs = TaskIn(TaskTD(), {TPBlockRollClassAllocations, TPBlockedTeacherAllocations, TPBlockedRoomAllocations,
                            TPRollClassAllocations, TPTeacherAllocations, TPRoomAllocations, TPMeetingAllocations,
                            TPRURAllocations, TPRURNumbers, TRMasterTimetables, TRFacultyTimetables, TRRURTimetables,
                            TRIndividualRollClassTimetables, TRTeacherTimetables, TRRoomTimetables,
                            TRIndividualRoomTimetables, TRClassTimetables, TRIndividualClassTimetables,
                            TRStudentTimetables}) ||
              (TaskTD() == TRIndividualTeacherTimetables && GridSource == gsMainAsg);
      break;
    default: break;
  }
  if (!needs) return false;
  MainList();
  return true;
}
