/*
 * Picks what a print click prints and in which style, then fills the print grid and its title. A
 * click ends in PrintGridShowModal or PrintMemoShowModal, which leave the choice in the globals
 * GridSource and PrintStyle and open the print dialog. PrintStringGrid later reads GridSource to
 * fill the grid from a supplementary list, a memo or the current task's list, then trims columns
 * by module and sets TableTitle. So the source has to be set before the grid is filled or a title
 * is asked for. Modules and tasks are read from Project at each step, and screens owned elsewhere
 * are reached through hooks and bound routines.
 */
#include "output/print/print_entry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/project.h"
#include "options/model/reg_s.h"
#include "output/email/email_recipients.h"
#include "output/print/bulletins.h"
#include "output/print/person_print_forms.h"
#include "output/print/print_form.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/grid_update_batch.h"
#include "platform/modal_service.h"
#include "timetable/model/reg_t.h"
#include "daily/model/misc_do.h"
#include "daily/model/reg_d.h"
#include "core/reg_g.h"
#include "ui/dialogs/data_absent.h"
#include "ui/frame/header_form.h"
#include "ui/frame/memo_form.h"
#include "ui/frame/notes_form.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/supp_list_form.h"

// Both are shared state: PrintGridShowModal sets the pair, while PrintStringGrid, GetTableTitle
// and the column fixes read GridSource afterwards. A change between choosing and filling would
// print one source under another's title.
TGridSource GridSource = gsMainAsg;
TPrintStyle PrintStyle = psDefault;
QString TableTitle;
// Indexed from 0, while BulletinsCounter counts sections from 1: section 3, lesson cancellations,
// is BulletinsArray[2]. BulletinsTotal is the number of true entries once LoadBulletinsArray has
// run.
bool BulletinsArray[9] = {};
int BulletinsTotal = 0;
int BulletinsCounter = 0;
TGridSource PrivGridSource = gsMainAsg;
bool DiffPage = false;
int SheetCounter = 0, SheetNo = 0, LastNo = 0;
bool GlobalSupListPrintQV = false;
bool GlobalSupListPrintQVFirst = false;

// The object is built on the first call and the same one is returned from then on, so hooks can be
// set during start-up whatever the order of initialisation. A hook may be unset, so callers here
// test each one before calling it.
TPrintHooks& PrintHooks() {
  static TPrintHooks hooks;
  return hooks;
}

TOfficeOutputs& OfficeOutputs() {
  static TOfficeOutputs outputs;
  return outputs;
}

namespace {

// With no project open, each of these four gives its module's nil task, so the task comparisons
// below need no null test of their own.
TTaskSO TaskSO() { return Project ? Project->GetTaskSO() : NilS; }
TTaskTD TaskTD() { return Project ? Project->GetTaskTD() : NilT; }
TTaskDO TaskDO() { return Project ? Project->GetTaskDO() : NilD; }
TTaskQV TaskQV() { return Project ? Project->GetTaskQV() : NilG; }

// Gives -1 when no hook is set. Callers that compare with a range must allow for it: a test such
// as tab < 4 also accepts -1.
int SecondTab() { return PrintHooks().SecondFormTabIndex ? PrintHooks().SecondFormTabIndex() : -1; }

// The print flags hold from the click to the end of the dialog, also when it raises.
struct TActivePrint {
  TActivePrint() { GlobalActivePrint = true; }
  // Bulletins and GlobalSupListPrintQV are cleared here although the constructor does not set
  // them, so a bulletin or list print cannot carry over into the next one. One guard per click: a
  // second one nested inside would clear the flags at its own end, while the outer print was still
  // running.
  ~TActivePrint() {
    GlobalActivePrint = false;
    Bulletins = false;
    GlobalSupListPrintQV = false;
  }
};

}  // namespace

// --- From the click to the dialog -----------------------------------------------------------------

void PrintGridClick() {
  TActivePrint active;
  // Header type 3 prints the second form and type 0 goes by module; with another type, or with no
  // project, the click does nothing.
  const int header = GetHeaderNoType();
  if (header == 3) return PrintGridClick2();
  if (header != 0 || !Project) return;
  switch (Project->GetModule()) {
    case SO: return PrintGridClickSO(true);
    case TD: return PrintGridClickTD(true);
    case DOM:
      // The section choices are read again at each click, before the daily dialog opens, so a
      // change in the options takes effect on the next print.
      LoadBulletinsArray();
      return PrintGridClickDO(true);
    case QV: return PrintGridClickQV(true);
    default: return;
  }
}

// Notes and check results are memos and leave early with their own source; everything else prints
// the main grid, and only the style depends on the task. With ShowPrintDialog false the source and
// style are still set, but no dialog opens. No print flag is set here, so that is left to the
// caller.
void PrintGridClickSO(bool ShowPrintDialog) {
  const TTaskSO task = TaskSO();
  if (task == SINotesForm) return PrintGridShowModal(gsNoteForm, psDefault, ShowPrintDialog);
  if (task == SPCheckInformation || task == SPCheckGrid) return PrintGridShowModal(gsMainMemo, psDefault, ShowPrintDialog);
  TPrintStyle style = psDefault;
  if (TaskIn(task, {SITallies, SPAssignToStudent, SPNotAssignStudents, SPDivideStudents, SRGridReport, SRGridStudentLists,
                SRStudentClassesbyLine, SRStudentClassesbyPreference, SRTeacherClassesbyLine, SRRoomClassesbyLine,
                // These four print with the full grid always, whatever the previous print left.
                SIGenderBalance, SIStudentPreferencesSummary, SIPreferencesMouse3, SPEditGridReport}))
    style = psDrawPlus;
  else if (task == SPDevelopGrid)
    style = RegS && RegS->fGridDevelopDisplay == 13 ? psDrawOnly : psDrawPlus;
  PrintGridShowModal(gsMainAsg, style, ShowPrintDialog);
}

// Works like PrintGridClickSO, with the timetable module's tasks. Some styles also depend on
// settings or on the grid shown, so they are worked out at each click.
void PrintGridClickTD(bool ShowPrintDialog) {
  const TTaskTD task = TaskTD();
  if (task == TINotesForm) return PrintGridShowModal(gsNoteForm, psDefault, ShowPrintDialog);
  if (TaskIn(task, {TIStudentDataCheck, TPCheckBlockedAllocations, TPCheckAllocations}))
    return PrintGridShowModal(gsMainMemo, psDefault, ShowPrintDialog);
  TPrintStyle style = psDefault;
  if (TaskIn(task, {TIClassDetails, TIBands, TIRURs, TIYardDutySessionsAndLoads, TPTighteningsByRooms,
                TPBlockRollClassAllocations, TPBlockedTeacherAllocations, TPBlockedTeachersOnOff,
                TPBlockedRoomAllocations, TPBlockedMeetingAllocations, TPBlockedRURAllocations, TPBlockedRURNumbers,
                TPRollClassAllocations, TPGroupsUnavailable, TPTeacherAllocations, TPTeachersOnOff, TPRoomAllocations,
                TPRoomsOnOff, TPMeetingAllocations, TPRURAllocations, TPRURNumbers, TPAllocateYardDuties,
                TPCheckTimetable, TRIndividualRollClassTimetables, TRUnscheduledTeachersAllDays, TRTeacherOnOffList,
                TRUnscheduledRoomsAllDays, TRRoomOnOffList, TRClassFrequencyLists, TRClassesMoreOneRoom,
                TRTeacherClassLists, TRRoomClassLists, TRRollClassClassLists, TRAllClassLists}))
    style = psDrawPlus;
  else if (TaskIn(task, {TIClassInformation, TITeacherFacultyLoads, TPEditTimetable, TRTeacherPeriods, TRTeacherLoads}))
    style = psDrawOnly;
  else if (TaskIn(task, {TRMasterTimetables, TRFacultyTimetables, TRRURTimetables}))
    style = PrintHooks().TimetableMultiLine && PrintHooks().TimetableMultiLine(GetAsg()) ? psDrawPlus : psDrawOnly;
  else if (TaskIn(task, {TRTeacherTimetables, TRRoomTimetables, TRClassTimetables}))
    style = RegT && RegT->fCompressTT ? psDefault : psDrawOnly;
  else if (task == TRIndividualTeacherTimetables) {
    // Leaves before PrintGridShowModal, so when an e-mail is active or the user declines,
    // GridSource and PrintStyle keep their earlier values. The e-mail test comes first, which
    // keeps the question from appearing during an e-mail run.
    if (GlobalActiveEmail || !CheckTRIndividualTeacherTimetables()) return;
    style = psDefault;
  }
  PrintGridShowModal(gsMainAsg, style, ShowPrintDialog);
}

void PrintGridClickDO(bool ShowPrintDialog) {
  const TTaskDO task = TaskDO();
  if (task == DINotesForm) return PrintGridShowModal(gsNoteForm, psDefault, ShowPrintDialog);
  if (task == DRCheckLessonReplacements || task == DRTeacherChanges)
    return PrintGridShowModal(gsMainMemo, psDefault, ShowPrintDialog);
  // These two screens have no print at all: the user is told so, except during an e-mail run,
  // where the call returns silently. Either way the source and style stay as they were.
  if (task == DPAllocateTeacherReplacements || task == DPReassignRooms) {
    if (!GlobalActiveEmail) ShowInfo(QStringLiteral("This screen cannot be printed"));
    return;
  }
  TPrintStyle style = psDefault;
  if (TaskIn(task, {DPCancelLessons, DRLessonCancellations, DRReplacementTeachers, DRMasterTimetables, DRBulletinPreview}))
    style = psDrawPlus;
  else if (task == DPEditRooms)
    style = psDrawOnly;
  PrintGridShowModal(gsMainAsg, style, ShowPrintDialog);
}

void PrintGridClickQV(bool ShowPrintDialog) {
  const TTaskQV task = TaskQV();
  PrintGridShowModal(gsMainAsg, task == GRStudentTeachers ? psDrawPlus : task == GRMasterTimetable ? psDrawOnly : psDefault,
                     ShowPrintDialog);
}

// Starts from the second grid in the default style, and the tasks named below change one or both.
// The dialog is always shown, unlike in the module routines, which take that as a parameter.
void PrintGridClick2() {
  if (!Project) return;
  TGridSource source = gsSecondAsg;
  TPrintStyle style = psDefault;
  const int tab = SecondTab();
  switch (Project->GetModule()) {
    case SO: {
      const TTaskSO task = TaskSO();
      if (task == SIStudentsCompareFiles) {
        // Tabs 4 and 8 print the main grid, the other tabs from 0 to 8 the second grid in the
        // default style, and a tab outside that range, including the -1 for no hook, prints
        // nothing. Tab 6, for example, passes both tests and keeps gsSecondAsg with psDefault.
        if (tab == 4 || tab == 8) source = gsMainAsg, style = psDrawPlus;
        else if (tab < 0 || tab > 8) return;
      } else if (task == SRStudentsAllOptions) {
        style = psDrawOnly;
      }
      break;
    }
    case TD: {
      const TTaskTD task = TaskTD();
      if (TaskIn(task, {TITeacherLoads, TPEditRoomTimetable, TPEditTeacherTimetable, TPEditRUROnOff})) style = psDrawPlus;
      else if (task == TIRoomAllotments) style = psDrawOnly;
      else if (TaskIn(task, {TIAutoStaff, TPAutoStaff, TPAutoStaffYD})) {
        // Tabs below 4 are grids and those from 4 up print the main memo. An unknown tab, -1,
        // counts as a grid here.
        if (tab < 4) style = psDrawOnly;
        else source = gsMainMemo;
      } else if (TaskIn(task, {TPRollClassClashesVertical, TPRollClassClashesVerticalPre, TPRollClassClashesHorizontalPre,
                           TPRollClassClashesHorizontal}))
        source = gsMainMemo;
      else if (task == TPBlockedRoomsOnOff || task == TPBlockedTeachersOnOff) source = gsMainAsg, style = psDrawPlus;
      else if (task == TPTeachersOnOff)
        source = gsMainAsg, style = RegT && RegT->fCompressTeacherOnOffDisplay ? psDefault : psDrawPlus;
      else if (task == TPRoomsOnOff)
        source = gsMainAsg, style = RegT && RegT->fCompressRoomOnOffDisplay ? psDefault : psDrawPlus;
      break;
    }
    default: break;
  }
  PrintGridShowModal(source, style, true);
}

// Mem chooses between the supplementary memo and the supplementary grid. It has its own guard
// because it is an entry point of its own and does not pass through PrintGridClick.
void PrintGridClickSupp(bool Mem) {
  TActivePrint active;
  if (Mem) PrintMemoShowModal(gsSuppMemo);
  else PrintGridShowModal(gsSuppAsg, psDefault, true);
}

// The common end of the grid routes. It sets no print flags itself: the click routines hold
// TActivePrint around it, and the guard must outlive the modal call.
void PrintGridShowModal(TGridSource GridSourceTypeOF, TPrintStyle PrintStyleTypeOF, bool ShowPrintDialog) {
  ModalService::TBusyCursor busy;
  TPrintF* form = GetPrintF();
  GridSource = GridSourceTypeOF;
  PrintStyle = PrintStyleTypeOF;
  // Callers that pass false want only the source and style set, so that the grid can be filled
  // without a dialog.
  if (!ShowPrintDialog) return;
  form->ExcelWordButtonsVisible();
  form->ShowModalPrint();
}

void PrintMemoShowModal(TGridSource source) {
  ModalService::TBusyCursor busy;
  TPrintF* form = GetPrintF();
  // The Word button is usable only when a Word output has been installed. PrintStyle is not
  // touched on this route.
  form->sbWord->setEnabled(bool(OfficeOutputs().WordConnect));
  GridSource = source;
  form->ShowModalPrint();
}

void PrintNotesShowModal() {
  TActivePrint active;
  PrintGridShowModal(gsNoteForm, psDefault, true);
}

// Copies the nine section settings into BulletinsArray and counts those that are on. The order of
// the table is the section numbering: the short names in GetTableTitle and the task table in
// FixTheColumnsInPrintGridDO follow the same order, so a section added or moved here must be
// changed there too. Without settings every section is off and the total is 0.
void LoadBulletinsArray() {
  static constexpr bool TRegD::*kSections[9] = {
      &TRegD::fDRBulletinTeachersAbsences,          &TRegD::fDRBulletinEmergTeachers,
      &TRegD::fDRBulletinlessonCancellations,       &TRegD::fDRBulletinTeacherActivities,
      &TRegD::fDRBulletinStudentActivities,         &TRegD::fDRBulletinStudentAttendanceChanges,
      &TRegD::fDRBulletinTeacherReplacements,       &TRegD::fDRBulletinRoomChanges,
      &TRegD::fDRBulletinMessages};
  const TRegD* reg = RegD();
  BulletinsTotal = 0;
  for (int k = 0; k < 9; ++k) {
    BulletinsArray[k] = reg && reg->*kSections[k];
    if (BulletinsArray[k]) ++BulletinsTotal;
  }
}

// True once a routine is bound under the bulletins name, as InstallPrintSlots does.
// PrintStringGrid asks this before it calls the routine.
bool BulletinSectionsWalk() { return TaskRoutineBound(QString::fromLatin1(kPrintStringGridBulletins)); }

// Returns true at once when teacher loads are printed or the header's check box is both visible
// and ticked. A ticked but hidden box does not count. Otherwise the user's answer decides whether
// the print goes on.
bool CheckTRIndividualTeacherTimetables() {
  if (RegT && RegT->fPrintShowTeacherLoads) return true;
  if (THeaderF* header = GetHeader(); header && header->chk1 && header->chk1->isVisible() && header->chk1->isChecked())
    return true;
  return ShowQuestion(QStringLiteral("Yard duties will not appear on this printout. Do you want to continue?"));
}

// --- Filling the print grid -----------------------------------------------------------------------

QStringList SourceMemoLines(TGridSource source) {
  // A grid source, or a memo whose form does not exist, gives an empty list. An existing but empty
  // memo gives one empty line, because splitting an empty text still yields one element.
  QPlainTextEdit* memo = nullptr;
  if (source == gsMainMemo) memo = GetMemo();
  else if (source == gsSuppMemo) memo = GetSuppListMemo();
  else if (source == gsNoteForm) memo = NotesF ? NotesF->Memo1 : nullptr;
  if (!memo) return {};
  // The real lines, not the wrapped ones.
  return memo->toPlainText().split(QLatin1Char('\n'));
}

// Turns memo lines into a grid of one column without fixed rows or columns. The page-per-teacher
// case returns before the grid is cleared, so Asg is left as it was.
void AssignMemoToGrid(TAdvStringGrid* Asg, const QStringList& lines, TGridSource source) {
  if (!Asg) return;
  // One teacher per page: the report prints the texts themselves.
  if (source == gsMainMemo && TeacherChangesOnOwnPages()) return TeacherChangePages(lines);
  sgClear(Asg);
  Asg->SetFixedRows(0);
  Asg->SetFixedCols(0);
  Asg->SetColCount(1);
  // At least one row is kept even for no lines, so that the cell set below exists.
  Asg->SetRowCount(std::max<int>(1, int(lines.size())));
  Asg->SetCells(0, 0, QString());
  if (source == gsMainMemo) {
    // The memo's title and the line below it are the table's title; the last row stays empty.
    for (int k = 2; k < int(lines.size()) - 0; ++k) {
      QString line = lines[k];
      line.remove(QChar(13));
      Asg->SetCells(0, k - 2 + 1, line);
    }
    for (int r = std::max(1, int(lines.size()) - 1); r < Asg->RowCount(); ++r) Asg->SetCells(0, r, QString());
  } else {
    for (int k = 0; k < int(lines.size()); ++k) Asg->SetCells(0, k, lines[k]);
  }
  Asg->AutoSizeCol(0, 2);
}

// Removes the first column whose row 0 text equals the name exactly, case included, and then
// stops. The headings must therefore still be in row 0 when this is called. A name that is not
// found changes nothing, and the last remaining column is never removed.
void DeleteColumnByHeader(TAdvStringGrid* Asg, const QString& AHeaderName) {
  if (!Asg) return;
  for (int col = 0; col < Asg->ColCount(); ++col)
    if (Asg->Cells(col, 0) == AHeaderName) {
      if (Asg->ColCount() > 1) Asg->RemoveCols(col, 1);
      return;
    }
}

void FixTheColumnsInPrintGridTD(TAdvStringGrid* Asg) {
  if (!Asg) return;
  const TTaskTD task = TaskTD();
  if (task == TIFacultyNames && GridSource == gsMainAsg) {
    // When the screen has more rows than the filled print grid, the next one is added. With 12
    // rows on screen and 11 in print, row 11 is copied from the screen at the same index; only one
    // row is added however large the difference.
    if (TAdvStringGrid* screen = MainAsg(); screen && screen->RowCount() > Asg->RowCount()) {
      const int row = Asg->RowCount();
      Asg->SetRowCount(row + 1);
      for (int col = 0; col < Asg->ColCount(); ++col) Asg->SetCells(col, row, screen->Cells(col, row));
    }
  } else if (task == TITeachersCompareFiles && (SecondTab() == 4 || SecondTab() == 5)) {
    // Drops a last column that has no heading. Extra blank columns asked for in the print dialog
    // would look the same, which is one reason PrintStringGrid adds them after this step.
    if (Asg->ColCount() > 1 && Asg->Cells(Asg->ColCount() - 1, 0).isEmpty()) Asg->SetColCount(Asg->ColCount() - 1);
  } else if (task == TIClassInformationShowAll) {
    // Repeats the heading row at the foot of the list. The old row count is the index of the new
    // last row.
    const int row = Asg->RowCount();
    Asg->SetRowCount(row + 1);
    for (int col = 0; col < Asg->ColCount(); ++col) Asg->SetCells(col, row, Asg->Cells(col, 0));
  } else if (TaskIn(task, {TRMasterTimetables, TRFacultyTimetables, TRRURTimetables}) && RegT && RegT->AllDaysOnPageTT()) {
    Asg->SetCells(0, 0, QString());
  }
}

// Removes the columns that serve only for ordering or that the settings switch off, going by
// heading text. A bulletin is first mapped to the task whose list it shows, so that one set of
// rules serves both the report and the bulletin section.
void FixTheColumnsInPrintGridDO(TAdvStringGrid* Asg) {
  if (!Asg || !Project) return;
  TTaskDO task = TaskDO();
  if (task == DRBulletinMessage) {
    // Removes at most two columns from column 3 on and always keeps the first three: 5 columns
    // lose 2, 4 lose 1, and 3 or fewer give zero or less and lose none.
    const int remove = std::min(2, Asg->ColCount() - 3);
    if (remove > 0) Asg->RemoveCols(3, remove);
    return;
  }
  // A bulletin prints its section's list.
  const bool bulletin = task == DRBulletinPreview || Bulletins;
  if (bulletin) {
    // During a bulletin run the counter gives the section; in a preview the header's combo box
    // does, with 1 added because its index starts at 0. No selection gives -1 + 1 = 0, which
    // leaves the task unchanged, as does section 9, the messages, which has no entry in the table.
    const int section = Bulletins ? BulletinsCounter : (GetHeader() && GetHeader()->cb1 ? GetHeader()->cb1->currentIndex() + 1 : 0);
    static const TTaskDO sections[] = {DRAbsentTeachers,          DPEmergencyTeacherActivities, DRLessonCancellations,
                                       DRTeacherActivitiesReport, DRStudentActivitiesReport,    DPStudentAttendanceChanges,
                                       DRReplacementTeachers,     DRRoomChanges};
    if (section >= 1 && section <= 8) task = sections[section - 1];
  }
  const TRegD* reg = RegD();
  // Missing settings read as off, so dropUnless then removes the optional columns.
  const auto setting = [reg](bool TRegD::*AField) { return reg && reg->*AField; };
  const auto drop = [Asg](std::initializer_list<const char*> AHeaders) {
    for (const char* header : AHeaders) DeleteColumnByHeader(Asg, QString::fromLatin1(header));
  };
  const auto dropUnless = [&](bool TRegD::*AField, const char* AHeader) {
    if (!setting(AField)) drop({AHeader});
  };
  if (Asg->ColCount() > 1) {
    switch (task) {
      case DPEmergencyTeacherActivities: drop({"No"}); break;
      case DRLessonCancellations:
        drop({"No", "RollClassOrder", "ClassOrder"});
        dropUnless(&TRegD::fIncludeRollClasses, "Roll Class");
        dropUnless(&TRegD::fIncludeCancellationReason, "Reason");
        break;
      case DRTeacherActivitiesReport:
      case DRAbsentTeachers:
        drop({"No"});
        dropUnless(&TRegD::fIncludeAbsenceReason, "Absence Reason");
        break;
      case DRStudentActivitiesReport:
        drop({"No"});
        dropUnless(&TRegD::fIncludeAbsenceReason, "Absence Reason");
        dropUnless(&TRegD::fIncludeCancellationReason, "Cancel Reason");
        dropUnless(&TRegD::fIncludeRoomAvailaibility, "Room Available Reason");
        dropUnless(&TRegD::fIncludeRollClasses, "Roll Classes");
        // In a bulletin these go whatever the settings above decided; a heading that is already
        // gone is simply not found.
        if (bulletin)
          drop({"Absence Reason", "Cancel Reason", "Cancel Lesson", "Room Available Reason", "Added Teachers",
                "Added Rooms"});
        break;
      case DRRoomActivitiesReport:
        drop({"No"});
        dropUnless(&TRegD::fIncludeRoomAvailaibility, "Available Reason");
        break;
      case DRReplacementTeachers:
        drop({"PeriodOrder", "RollClassOrder"});
        dropUnless(&TRegD::fIncludeAbsenceReason, "Absent Reason");
        // Each pass removes only the first match, so the repeated name clears further columns with
        // the same heading: up to six in all, counting the one dropped above.
        drop({"PeriodOrder", "PeriodOrder", "PeriodOrder", "PeriodOrder", "PeriodOrder"});
        dropUnless(&TRegD::fIncludeTeacherLoad, "Load");
        dropUnless(&TRegD::fIncludeTeacherCount, "Count");
        dropUnless(&TRegD::fIncludeReplacementNotes, "Notes");
        dropUnless(&TRegD::fIncludeRollClasses, "Roll Class");
        break;
      case DRTeacherTimetables:
      case DREmergencyTeacherTimetables:
      case DRRoomTimetables:
      case DRStudentTotalsReports:
      case DRStudentTimetables: dropUnless(&TRegD::fIncludeRollClasses, "Roll Class"); break;
      case DRRoomChanges:
        drop({"PeriodOrdNo", "ClassOrderNo"});
        dropUnless(&TRegD::fIncludeRollClasses, "Roll Class");
        break;
      case DRStudentCalendarActivityDetails: drop({"FileKey"}); break;
      case DRTeacherTotalsReports:
        drop({"OrderNo", "DateValue", "DateVal"});
        dropUnless(&TRegD::fIncludeRollClasses, "Roll Class");
        if (SecondTab() == 3 || SecondTab() == 5) drop({"File", "Type Order", "Period Order"});
        if (reg && reg->fDRShowTeacherTypeIndex == 0) drop({"Cancellations"});
        break;
      default: break;
    }
  }
  if (Bulletins) {
    // Must follow the column removal, because the new blank row pushes the headings out of row 0,
    // where DeleteColumnByHeader looks for them. A grid whose first cell is already empty gets no
    // further row.
    if (!Asg->Cells(0, 0).isEmpty()) Asg->InsertRows(0, 1);
    // Two rows now mean that there are no entries. A list with headings only has 1 + 1 = 2 rows,
    // so it shrinks to one column and "Nil" replaces the heading; with one entry it has 3 rows and
    // stays as it is.
    if (Asg->RowCount() == 2) {
      Asg->SetColCount(1);
      Asg->SetCells(0, 1, QStringLiteral("Nil"));
    }
  }
}

void FixTheColumnsInPrintGridQV(TAdvStringGrid* Asg) {
  if (!Asg) return;
  if (TaskQV() == GRStudentList && RegG && RegG->fDisplayPhotos) {
    // The photo list prints without headings: an empty row of no height is its fixed row.
    Asg->InsertRows(0, 1);
    Asg->SetRowHeights(0, 0);
    Asg->SetFixedRows(1);
  }
  if (TaskQV() == GRViewFiles) DeleteColumnByHeader(Asg, QStringLiteral("Date2"));
}

// Sets the width from the screen grid of the current source, not from the print grid, plus ACount
// when AAdd is true. Cells from the smaller of the old print width and the screen width onwards
// are blanked. With 8 columns on screen, 6 in print and ACount 3, the grid gets 11 columns and 6
// to 10 are cleared.
void PrintStringGridExtraColumns(TAdvStringGrid* Asg, bool AAdd, int ACount) {
  if (!Asg) return;
  TAdvStringGrid* screen = GridSource == gsMainAsg ? MainAsg() : GridSource == gsSecondAsg ? GetAsg2() : GetSuppListAsg();
  if (!screen) return;
  const int base = screen->ColCount();
  const int count = AAdd ? base + ACount : base;
  const int before = Asg->ColCount();
  Asg->SetColCount(count);
  for (int col = std::min(before, base); col < count; ++col)
    if (col >= base || col >= before)
      for (int row = 0; row < Asg->RowCount(); ++row) Asg->SetCells(col, row, QString());
}

// Fills the print grid in a fixed order: contents by source, column fixes by module, the title,
// then the extra columns. The fixes look for headings that the fill has put there. The update
// batch lasts until the function returns, so it covers all these steps.
void PrintStringGrid(TAdvStringGrid* Asg) {
  if (!Asg || !Project) return;
  const TModule module = Project->GetModule();
  const TGridUpdateBatch batch(Asg);
  switch (GridSource) {
    case gsSuppAsg: {
      sgClear(Asg);
      // The QV module has its own list routine, and two SO reports use a separate list when
      // e-mailed. The others go through the module's slot; if that is unset, the grid stays
      // cleared.
      if (module == QV) TheSuppListQV(Asg);
      else if (module == SO && GlobalActiveEmail && TaskIn(TaskSO(), {SRStudentClassesbyLine, SRStudentClassesbyPreference}))
        SRStudentClassesbyLineEmailStudent(Asg);
      else if (TModuleLists* lists = ModuleLists(module); lists && lists->TheSuppList) lists->TheSuppList(Asg);
      break;
    }
    case gsMainMemo:
    case gsSuppMemo:
    case gsNoteForm:
      AssignMemoToGrid(Asg, SourceMemoLines(GridSource), GridSource);
      break;
    default:
      // Checked before any list is built, so missing data prints the module's message instead. A
      // module without a message of its own passes an empty text.
      if (IfDataAbsent()) {
        sgClear(Asg);
        const QString message = module == SO ? DataAbsentMessageSO() : module == TD ? DataAbsentMessageTD()
                                : module == DOM ? DataAbsentMessageDO() : QString();
        sgNilData(Asg, message);
      } else if (module == DOM && Bulletins && BulletinSectionsWalk()) {
        CallTaskRoutine<void(TAdvStringGrid*)>(QString::fromLatin1(kPrintStringGridBulletins), Asg);
      } else {
        TheListAsg(Asg);
      }
      if (module == DOM && TaskDO() == DITimetableDaysSummary) Asg->SetFloatingFooterVisible(false);
      break;
  }
  // Memo text has no column headings to go by, so the column fixes, and the extra columns below,
  // are for grids only.
  if (!MemoSource(GridSource)) {
    if (module == TD) FixTheColumnsInPrintGridTD(Asg);
    else if (module == DOM) FixTheColumnsInPrintGridDO(Asg);
    else if (module == QV) FixTheColumnsInPrintGridQV(Asg);
  }
  TableTitle = GetTableTitle(false);
  if (PrintF && PrintF->chkExtraColumns->isChecked() && !MemoSource(GridSource))
    PrintStringGridExtraColumns(Asg, true, PrintF->seExtraColumns->value());
}

// Gives the title for the current GridSource, trimmed, or an empty string when no project is open
// or the hook or slot needed is unset. AExcelTab asks for the form used on a spreadsheet tab and
// is passed on to the title hooks.
QString GetTableTitle(bool AExcelTab) {
  if (!Project) return QString();
  const TModule module = Project->GetModule();
  // A bulletin section's short name.
  if (Bulletins && AExcelTab && BulletinsCounter >= 1 && BulletinsCounter <= 9) {
    static const char* const kSections[] = {"Teacher Absences",  "Emergency Teachers",   "Lesson Cancellations",
                                            "Teacher Activities", "Student Activities",  "Student Attendance Changes",
                                            "Replacement Teachers", "Room Changes",       "Messages"};
    // Section 2 is named after the emergency teacher when a name is set, and falls back to the
    // general name when it is blank.
    if (BulletinsCounter == 2 && MiscDO && !MiscDO->fEmergencyTeacherName.trimmed().isEmpty())
      return MiscDO->fEmergencyTeacherName.trimmed();
    return QString::fromLatin1(kSections[BulletinsCounter - 1]);
  }
  QString title;
  switch (GridSource) {
    case gsSuppAsg:
    case gsSuppMemo: {
      const TSuppListSlots& s = SuppListSlots();
      // The DOM slot is also the fallback for QV, but QV takes its title from the hook in the next
      // test and never uses the slot.
      const auto& slot = module == SO ? s.TheSuppListTitleSO : module == TD ? s.TheSuppListTitleTD : s.TheSuppListTitleDO;
      if (module == QV) {
        if (PrintHooks().SuppListTitleQV) title = PrintHooks().SuppListTitleQV(AExcelTab);
      } else if (slot) {
        title = slot(AExcelTab);
      }
      break;
    }
    case gsMainMemo:
      if (TaskIn(TaskTD(), {TPRollClassClashesVertical, TPRollClassClashesVerticalPre, TPRollClassClashesHorizontalPre,
                        TPRollClassClashesHorizontal})) {
        title = PrintHooks().BranchName ? PrintHooks().BranchName() : QString();
        // The clash memos are titled by the menu branch, without its verb: "View Clashes" becomes
        // "Clashes".
        title.remove(QStringLiteral("View "), Qt::CaseInsensitive);
        break;
      }
      // Other main memo tasks go on to use the memo's first line as the title, which is why
      // AssignMemoToGrid leaves that line out of the rows.
      [[fallthrough]];
    case gsNoteForm: {
      const QStringList lines = SourceMemoLines(gsMainMemo);
      title = lines.isEmpty() ? QString() : lines.first();
      break;
    }
    default:
      if (PrintHooks().ListTitle) title = PrintHooks().ListTitle(module, AExcelTab);
      break;
  }
  return title.trimmed();
}

// The two on/off lists, when not compressed, use the screen's main grid itself, so changes made
// through the returned pointer show on screen. Otherwise the print form's grid is returned, or
// null while there is no print form, so callers must check.
TAdvStringGrid* GetPrintAsg() {
  const TTaskTD task = TaskTD();
  if ((task == TRTeacherOnOffList && RegT && !RegT->fCompressTeacherOnOffDisplay) ||
      (task == TRRoomOnOffList && RegT && !RegT->fCompressRoomOnOffDisplay))
    if (TAdvStringGrid* screen = MainAsg()) return screen;
  return PrintF ? PrintF->asgPrint : nullptr;
}

// Connects this code to modules that do not call it directly. The list code passes the source as a
// plain int, which must be a valid TGridSource value because the cast does not check it.
// PrintStringGrid reaches the bulletins only through the name bound here; without that binding it
// would print the ordinary list.
void InstallPrintSlots() {
  TSuppListSlots& supp = SuppListSlots();
  supp.SetGridSource = [](int source) { GridSource = TGridSource(source); };
  supp.PrintGridClickSupp = [](bool memo) { PrintGridClickSupp(memo); };
  BindTaskRoutine<int()>(QStringLiteral("GridSource"), std::function<int()>([] { return int(GridSource); }));
  DeclareTaskRoutine<void(TAdvStringGrid*)>(QString::fromLatin1(kPrintStringGridBulletins));
  BindTaskRoutine<void(TAdvStringGrid*)>(QString::fromLatin1(kPrintStringGridBulletins),
                                         [](TAdvStringGrid* Asg) { PrintStringGridBulletins(Asg); });
}
