#include "output/print/print_all.h"

#include "core/base_lists.h"
#include "core/base_name_list.h"
#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/the_number.h"
#include "output/print/print_entry.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "timetable/model/reg_t.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

QStringList PrintAllInOnePageHeader;
std::vector<int> PrintAllInOnePageGridCount;

namespace {

TTaskSO TaskSO() { return Project ? Project->GetTaskSO() : NilS; }
TTaskTD TaskTD() { return Project ? Project->GetTaskTD() : NilT; }
TTaskDO TaskDO() { return Project ? Project->GetTaskDO() : NilD; }
TModule Module() { return Project ? Project->GetModule() : HP; }

bool PickerShown() { return GetSelect() && FindIfShowSelectItem(); }
int PickerItems() { return GetSelect() ? int(GetSelect()->Entries().size()) : 0; }
int IncludedItems() {
  TBaseNameList* list = BaseListTask();
  return list ? list->NoIncluded() : 0;
}
int MainCols() { return MainAsg() ? MainAsg()->ColCount() : 1; }

}  // namespace

int NumberofSheets() {
  const TModule module = Module();
  if (GridSource == gsSuppAsg || GridSource == gsSuppMemo) {
    if (module == TD) {
      const TTaskTD task = TaskTD();
      if (TaskIn(task, {TITeacherNames, TIUnscheduledDuties, TITeacherFaculties, TITeacherFacultyGroups, TIRoomNames,
                    TIMRCGs, TITeacherFacultyLoads, TRIndividualTeacherTimetables, TRTeacherLoads, TRAllClassLists,
                    TRTeacherStatistics, TRRollClassStatistics}))
        return IncludedItems();
      if (task == TIClassDetails) return MainAsg() ? MainAsg()->RowCount() - 1 : 1;
      if (TaskIn(task, {TIStudentsToClasses, TRTeacherClassLists, TRRoomClassLists, TRRollClassClassLists}))
        return MainCols() - 1;
    } else if (module == SO) {
      const TTaskSO task = TaskSO();
      if (TaskIn(task, {SIStudentNames, SIStudentPreferencesSummary, SIPreferencesMouse1, SIPreferencesMouse3,
                    SPAssignedSummary}))
        return IncludedItems();
      if (task == SIOCNotNominated || task == SIOCNominated) return MainCols() - 1;
    } else if (module == DOM) {
      if (TaskIn(TaskDO(), {DPTeachersAbsent, DRTeacherLessons, DRAbsentTeachers})) return IncludedItems();
    }
    return 1;
  }
  switch (module) {
    case SO:
      if (!PickerShown()) return 1;
      return TaskSO() == SPAssignToStudent ? PickerItems() : IncludedItems();
    case TD: {
      const TTaskTD task = TaskTD();
      if (task == TIStudentsToClasses || task == TIStudentsToBands) return PickerItems();
      if (!PickerShown()) return 1;
      if (TaskIn(task, {TRMasterTimetables, TRFacultyTimetables, TRRURTimetables}) && RegT && RegT->AllDaysOnPageTT())
        return 1;
      return IncludedItems();
    }
    case DOM: return PickerShown() ? PickerItems() : 1;
    default: return 1;
  }
}

void SetTheNumberPrint(int No) {
  if (No == 0) No = 1;
  if (PickerShown()) {
    const QStringList entries = GetSelect()->Entries();
    if (GridSource == gsSuppAsg) {
      if (TaskIn(TaskTD(), {TIStudentsToClasses, TIStudentsToBands, TRUnscheduledTeachers, TRUnscheduledRooms,
                        TRTeacherClassLists, TRRoomClassLists, TRRollClassClassLists}))
        GlobalColumn = No;
      else if (TaskIn(TaskTD(), {TRIndividualTeacherTimetables, TRAllClassLists}) && No <= entries.size())
        SetTheNumber(GetItemNo(entries[No - 1]), ListNumberTypeSelectFromTask());
      return;
    }
    if (GridSource == gsMainAsg || GridSource == gsSecondAsg) GlobalRow = No;
    if (No <= entries.size()) SetTheNumber(GetItemNo(entries[No - 1]), ListNumberTypeSelectFromTask());
    return;
  }
  if (FindIfTaskUseColumnForSuppList()) {
    GlobalColumn = No;
    return;
  }
  if (TBaseNameList* list = BaseList(ListNumberTypeRowFromTask()))
    if (TBaseName* item = list->ObjectFromsgCol0Number(No)) SetTheNumber(list->IndexNoObject(item) + 1, ListNumberTypeRowFromTask());
}

TAdvStringGrid* CreatePrintAllLists(TAdvStringGrid* Asg, int ASheet) {
  SetTheNumberPrint(ASheet);
  PrintStringGrid(Asg);
  FindIfTaskNeedsMainListInPrintAll(false);
  return Asg;
}

bool SetDiffPage(int NoSheets) {
  const int answer = ShowQuestionWithCancel(QStringLiteral("Do you want each of the ") + QString::number(NoSheets) +
                                             QStringLiteral(" listings on a different page? "));
  if (answer == mrCancel) return false;
  DiffPage = answer == mrYes;
  return true;
}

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
  int fixedRows = 0, fixedCols = 0;
  for (int s = 1; s <= SheetCounter; ++s) {
    SheetNo = s;
    sgClear(ATmp);
    CreatePrintAllLists(ATmp, s);
    const int R = s == 1 ? 1 : APrint->RowCount();
    const int t = ATmp->RowCount();
    if (APrint->ColCount() < ATmp->ColCount()) APrint->SetColCount(ATmp->ColCount());
    APrint->SetRowCount(R + t + 2);
    for (int r = R; r < R + t + 2; ++r)
      for (int c = 0; c < APrint->ColCount(); ++c) APrint->SetCells(c, r, QString());
    // Row R is the item's title row (the report prints its heading there), then its table and the separator.
    for (int r = 0; r < t; ++r)
      for (int c = 0; c < ATmp->ColCount(); ++c) APrint->SetCells(c, R + 1 + r, ATmp->Cells(c, r));
    const int separator = R + t + 1;
    APrint->SetCells(0, separator, QStringLiteral("="));
    APrint->SetCells(1 < APrint->ColCount() ? 1 : 0, separator, QString::number(s));
    if (APrint->ColCount() > 2) APrint->SetCells(2, separator, QString::number(t));
    PrintAllInOnePageHeader << TableTitle;
    PrintAllInOnePageGridCount[s - 1] = t;
    fixedRows = ATmp->FixedRows();
    fixedCols = ATmp->FixedCols();
  }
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
  if (Module() != TD || GridSource == gsSuppAsg) return false;
  const TTaskTD task = TaskTD();
  if (TaskIn(task, {TPRollClassAllocations, TPTeacherAllocations, TPRoomAllocations, TPMeetingAllocations,
                TPRURAllocations, TPRURNumbers, TPEditTeacherOnOff, TPEditRoomOnOff, TPEditRUROnOff,
                TPAllocateYardDuties}))
    return true;
  if ((task == TPTeachersOnOff || task == TRTeacherOnOffList) && RegT && !RegT->fCompressTeacherOnOffDisplay) return true;
  return (task == TPRoomsOnOff || task == TRRoomOnOffList) && RegT && !RegT->fCompressRoomOnOffDisplay;
}

bool FindIfTaskUsePeriodsInHeader() {
  if (Module() != TD || GridSource == gsSuppAsg) return false;
  const TTaskTD task = TaskTD();
  if (task == TPEditTimetable) return true;
  return RegT && !RegT->fCompressTT &&
         TaskIn(task, {TPEditRoomTimetable, TPEditTeacherTimetable, TRMasterTimetables, TRFacultyTimetables,
                   TRRURTimetables, TRTeacherTimetables, TRTeacherPeriods, TRTeacherLoads, TRRoomTimetables,
                   TRClassTimetables});
}

bool FindIfTaskToPrintSuppListOnGrid() {
  if (GridSource != gsMainAsg || !RegCore || !RegCore->fSuppListShow) return false;
  return Module() == TD && TaskTD() == TRIndividualTeacherTimetables && RegT && RegT->fPrintShowTeacherLoads;
}

bool FindIfTaskToPrintEmailWithColorOnGrid() {
  const bool task = (Module() == SO && TaskSO() == SRStudentTimetables) ||
                    (Module() == TD && TaskTD() == TRStudentTimetables);
  return task && (GlobalActivePDF || GlobalActiveEmail);
}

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

bool FindIfTaskNeedsMainListInPrintAll(bool AStacked) {
  if (!AStacked && !PickerShown()) return false;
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
