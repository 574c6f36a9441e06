/*
 * Moves the current module from one task to another and rebuilds the screen for the new task. A
 * TaskChange function runs the leave check and the file test, writes the wanted task to the
 * module's Temp field and calls SelectTask, which copies it to the current field and then sets up
 * panels, header, buttons and display in that order. DisplayTask and TaskPrevious start from the
 * Temp field and skip the file test. What differs between modules is reached through four global
 * TDisplayModule records. Menu, print and panel states are worked out from the current task and
 * passed to the home page through its hooks.
 */
#include "ui/frame/task_change.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/messages.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/header_form.h"
#include "ui/frame/home_page_hooks.h"
#include "ui/frame/memo_form.h"
#include "core/model_facts.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_tree.h"
#include "ui/frame/task_tree_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/stage_checks_td.h"
#include "core/base_lists.h"
#include "ui/dialogs/data_absent.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/grid/a_string_grid_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/supp_list_form.h"

// Entries may be empty, so the code below tests each one before calling it.
TDisplayModule DisplaySO, DisplayTD, DisplayDO, DisplayQV;

namespace {

// Null for HP, so callers test the pointer before they look at an entry.
TDisplayModule* CurrentDisplayModule() {
  switch (ProjectModule()) {
    case SO: return &DisplaySO;
    case TD: return &DisplayTD;
    case DOM: return &DisplayDO;
    case QV: return &DisplayQV;
    case HP: break;
  }
  return nullptr;
}

// Reads Project without a test, so callers check it first. QV falls to the default and answers
// false; its task change does not go through MayChange.
bool ModuleHasFile() {
  switch (ProjectModule()) {
    case SO: return !Project->GetFileSO().isEmpty();
    case TD: return !Project->GetFileTD().isEmpty();
    case DOM: return !Project->GetFileDO().isEmpty();
    default: return false;
  }
}

// The current task is the module's root: the module's page stands for it.
bool OnRootTask() {
  switch (ProjectModule()) {
    case SO: return Project->fTaskSO == SIStudentOptionsModule;
    case TD: return Project->fTaskTD == TITimetableDevelopmentModule;
    case DOM: return Project->fTaskDO == DIDailyOrganiserModule;
    case QV: return Project->fTaskQV == GICorvelleModule;
    case HP: break;
  }
  // Reached for HP, which has no task field here and so counts as being on its root.
  return true;
}

// One open file in whichever module is enough. With only a student file open, Edit and Import Data
// are therefore enabled in the timetable module too.
bool AnyFileOpen() {
  return Project && (!Project->GetFileSO().isEmpty() || !Project->GetFileTD().isEmpty() ||
                     !Project->GetFileDO().isEmpty());
}

// A refused change puts the tree and the tabs back on the current task. A clicked tab becomes current
// only after its click is handled, so the tabs are put back again once the click is done.
void RestoreTreeSelection() {
  FindTreeBranch();
  SetHomePageTabControlLabels();
  QMetaObject::invokeMethod(qApp, [] { SetHomePageTabControlLabels(); }, Qt::QueuedConnection);
}

// The leave check and the file test of every task change: true when the change may go on.
template <class T>
bool MayChange(T ATask, T ACurrent, bool& AResult) {
  // AResult carries the answer of the leave check, while the return value says whether to go on.
  // The check runs before the same-task test, so picking the current task again still runs it and
  // reports its answer.
  AResult = DisplayCanClose();
  if (ATask == ACurrent) return false;
  if (!AResult) {
    RestoreTreeSelection();
    return false;
  }
  if (!ModuleHasFile()) {
    ShowInfo("Open a file before selecting a task.");
    return false;
  }
  return true;
}

// Used by SO and DOM; TD needs its stage rule between the check and the change. ARequested refers
// to the Temp field in Project, which is where SelectTask picks the task up. A true result means
// that the display could be left, not that the task changed: with no file open the user gets a
// message and the caller still gets true.
template <class T>
bool TaskChange(T ATask, T& ACurrent, T& ARequested) {
  bool result = true;
  if (!MayChange(ATask, ACurrent, result)) return result;
  ARequested = ATask;
  SelectTask();
  return result;
}

// Used by FormatDisplay when a module has set no routine of its own. A task that does not use the
// memo gets its text in the grid.
void DefaultFormatDisplay() {
  if (Project->FindIfTaskUsesMemo())
    DefaultListMemo(GetMemo());
  else
    DefaultListAsg(GetAsg());
}

}  // namespace

// Missing data wins over the task's name. With no days entered, Period Details gives the
// prerequisite message; once a day exists it gives "Enter Period Details (Select item to display
// and edit)".
QString DefaultDisplayText() {
  if (!IfDataAbsent()) return BranchNameFromTask(true);
  switch (ProjectModule()) {
    case SO: return DataAbsentMessageSO();
    case TD: return DataAbsentMessageTD();
    default: return DataAbsentMessageDO();
  }
}

void DefaultListAsg(TAdvStringGrid* asg) { sgNilData(asg, DefaultDisplayText()); }

void DefaultListMemo(QPlainTextEdit* memo) {
  if (memo) memo->setPlainText(DefaultDisplayText());
}

// Prefers the module's own CheckOnClose and otherwise runs the global function of the same name.
// QV and HP run neither and can be left at once. The in-place editor is hidden after the check,
// whatever it answered, but the edit mode is not touched here.
bool DisplayCanClose() {
  ModalService::TBusyCursor busy;
  bool result = true;
  if (TDisplayModule* module = CurrentDisplayModule(); module && module->CheckOnClose && ProjectModule() != QV)
    result = module->CheckOnClose();
  else if (ProjectModule() != HP && ProjectModule() != QV)
    result = CheckOnClose();
  // A display that may not be left stays as it was, editable where it was, for the user to put right.
  if (TAdvStringGrid* asg = GetAsg()) asg->HideInplaceEdit();
  return result;
}

// The && comes first so that no reference to a Project field is formed without a Project; the
// answer is then false.
bool TaskChangeSO(TTaskSO ATask) { return Project && TaskChange(ATask, Project->fTaskSO, Project->fTaskSOTemp); }

bool TaskChangeDO(TTaskDO ATask) { return Project && TaskChange(ATask, Project->fTaskDO, Project->fTaskDOTemp); }

// Same steps as TaskChange with the stage rule put between them. A refusal by the stage rule still
// returns true, because result holds only the answer of the leave check.
bool TaskChangeTD(TTaskTD ATask) {
  if (!Project) return false;
  bool result = true;
  if (!MayChange(ATask, Project->fTaskTD, result)) return result;
  // Applies only when crossing from stage 1 or lower into stage 2 or higher. Going from
  // TIRoomNames to TPClashMatrix is checked; going on to TRMasterTimetables, or back to an
  // information task, is not.
  if (StageNoFromTaskTD(Project->fTaskTD) <= 1 && StageNoFromTaskTD(ATask) >= 2) {
    if (DayTDList && DayTDList->Count() > 0) {
      // Clearing first keeps notes of an earlier check out of this one. They are shown before pass
      // is tested, so notes from a check that passed are shown as well.
      slNotesClear();
      bool notesCollected = false;
      const bool pass = CheckOnStageChange(&notesCollected);
      slNotesShow(false);
      if (!pass) {
        // The text refers to the notes just shown, so it is left out when the check failed without
        // collecting any.
        if (notesCollected) ShowInfo("Attend to information shown before going to the Process or Reports stage.");
        RestoreTreeSelection();
        return result;
      }
    } else {
      // Without days the stage check is not run at all; the message names the task where they are
      // entered.
      ShowInfo("Enter day specifications in " + BranchLabelFromTaskTD(TIDayNames) +
               " before going to the Process or Reports stage.");
      RestoreTreeSelection();
      return result;
    }
  }
  // Written only after every refusal above, so a refused change leaves no request behind for
  // DisplayTask to find.
  Project->fTaskTDTemp = ATask;
  SelectTask();
  return result;
}

// Runs no leave check and no file test, and answers true even without a Project.
bool TaskChangeQV(TTaskQV ATask) {
  if (Project && ATask != Project->fTaskQV) {
    Project->fTaskQVTemp = ATask;
    SelectTask();
  }
  return true;
}

// Shows the task held in the module's Temp field. It asks nothing itself, so callers have to run
// the leave check and set that field first. Edit mode is switched off and the grid cleared while
// the old task is still the current one.
void SelectTask() {
  if (!Project) return;
  Project->NoteDataChange();
  // Lowered again only when a task is displayed, so it stays true on a module's root task.
  Project->fClosingModule = true;
  SetAsgEditMode(false);
  sgClear(GetAsg());
  SetFocusOnDisplayChange();
  // Takes no argument, so it has to run before the switch, while the current field still holds the
  // task being left.
  Project->SetTaskPrevious();
  GlobalWarnBeforeDeleting = true;
  // Becomes false for a module's root task, where the module's page is shown instead of header,
  // buttons and display.
  bool display = true;
  switch (ProjectModule()) {
    case SO:
      Project->fTaskSO = Project->fTaskSOTemp;
      display = Project->fTaskSO != SIStudentOptionsModule;
      break;
    case TD:
      Project->fTaskTD = Project->fTaskTDTemp;
      display = Project->fTaskTD != TITimetableDevelopmentModule;
      break;
    case DOM:
      Project->fTaskDO = Project->fTaskDOTemp;
      display = Project->fTaskDO != DIDailyOrganiserModule;
      break;
    case QV:
      Project->fTaskQV = Project->fTaskQVTemp;
      display = Project->fTaskQV != GICorvelleModule;
      break;
    case HP: break;
  }
  if (display) ShowPanels();
  PrintEnabled();
  // Frees the old header objects, so it has to come before the label, buttons and controls of the
  // new task are made.
  InitialiseFormatDisplay();
  if (THeaderF* header = GetHeader()) header->setVisible(display);
  if (display) {
    HeaderTaskLabel(true);
    CreateButtons();
    Project->fClosingModule = false;
    if (!IfDataAbsent()) CreateHeaderControls();
    FormatDisplay();
  }
  SetCursorPoints(0, 0);
  SetHomePageTabControlLabels();
  MenuItemsEnabledHomePage();
  if (ProjectModule() == QV) {
    FindTreeBranch();  // the viewer shows its pane by its own setting; the highlight follows the task
  } else if (RegCore) {
    ShowSelectTaskPane(RegCore->fTaskTreeShow);
    RegCore->SetSuppListAlign();
  }
  // For a root task the panels switch here, after the header is hidden and the menus are set; for
  // other tasks they were switched before the display was built.
  if (!display) {
    ShowPanels();
  } else if (Project->FindIfTaskUsesGrid() && asgF && asgF->isVisible()) {
    asgF->setFocus();
  }
  // Edit mode has been off since the start of the change and returns only if the new task can be
  // edited.
  SetAsgEditMode(CanEditTask());
  // Runs after the grid was given the focus, so a visible, enabled tree ends up with it.
  if (TTaskTreeF* pane = GetTaskTree(); pane && pane->isVisible() && pane->isEnabled()) pane->tv->setFocus();
}

// Chooses between grid (g), memo (m) and the module's page (p). TIRoomNames gives 1, 0, -1: grid
// shown, memo hidden, no call about the page. The TD root gives 0, 0, 1.
void ShowPanels() {
  if (!Project) return;
  QWidget* grid = asgF;
  QWidget* memo = MemoF;
  // A null widget is skipped, as is a state of -1.
  const auto show = [](QWidget* w, int state) {
    if (w && state >= 0) w->setVisible(state == 1);
  };
  int g = 1, m = 0, p = 0;  // 1 shown, 0 hidden, -1 unchanged
  switch (ProjectModule()) {
    case SO:
      if (Project->fTaskSO == SIStudentOptionsModule) g = 0, m = 0, p = 1;
      else if (Project->fTaskSO == SPCheckGrid) g = 0, m = 1, p = 0;
      break;
    case TD: {
      const TTaskTD task = Project->fTaskTD;
      if (task == TITimetableDevelopmentModule) g = 0, m = 0, p = 1;
      else if (task == TIStudentDataCheck || task == TPCheckBlockedAllocations || task == TPCheckAllocations)
        g = 0, m = 1, p = -1;
      else
        g = 1, m = 0, p = -1;
      // Overrides the grid and memo choice made just above, but only while the home page is on the
      // TD tab.
      if ((task == TIAutoStaff || task == TPAutoStaff || task == TPAutoStaffYD) && HomePageHooks().HomePageOnModuleTab(TD))
        g = 0, m = 1;
      break;
    }
    case DOM:
      // Both branches leave the memo as it is in this module.
      if (Project->fTaskDO == DIDailyOrganiserModule) g = 0, m = -1, p = 1;
      else g = 1, m = -1, p = 0;
      break;
    case QV:
      if (Project->fTaskQV == GICorvelleModule) g = 0, m = 0, p = 1;
      else g = 1, m = 0, p = 0;
      break;
    default: return;
  }
  show(grid, g);
  show(memo, m);
  if (p >= 0) HomePageHooks().HomePageModulePanelShown(ProjectModule(), p == 1);
  // Unlike the call before it, this one is made for -1 too, and then reports the display area as
  // shown.
  HomePageHooks().HomePageDisplayAreaShown(ProjectModule(), p != 1);
}

// Refresh needs a grid as well as everything Print needs, so a memo task can be printed but not
// refreshed. QV gets false for both here; SelectTask calls MenuItemsEnabledHomePage afterwards,
// which enables Print for it.
void PrintEnabled() {
  const TModule module = ProjectModule();
  bool print = false, refresh = false;
  if (Project && (module == SO || module == TD || module == DOM)) {
    print = ModuleHasFile() && !OnRootTask();
    refresh = print && Project->FindIfTaskUsesGrid();
  }
  HomePageHooks().HomePageMenuItemEnabled(QStringLiteral("Print"), print);
  HomePageHooks().HomePageMenuItemEnabled(QStringLiteral("Refresh"), refresh);
}

void InitialiseFormatDisplay() {
  if (THeaderF* header = GetHeader()) header->FreeObjects();
  InitialiseGrid();
  InitialiseMemo();
  if (TSelectItemF* pane = GetSelect()) pane->hide();
  if (TSuppListF* pane = GetSuppList()) pane->hide();
}

// The captions are handed to the hooks as they stand, so the ampersand in "&View" and the trailing
// space in "Legends " are part of them.
QList<TMenuItemState> MenuItemStatesForTask() {
  QList<TMenuItemState> items;
  const TModule module = ProjectModule();
  if (module == QV) return {{"Edit", true}, {"&View", true}, {"Print", true}};
  const bool anyFile = AnyFileOpen();
  const bool grid = Project && Project->FindIfTaskUsesGrid();
  items << TMenuItemState{"File", true} << TMenuItemState{"Edit", anyFile} << TMenuItemState{"&View", anyFile}
        << TMenuItemState{"Student Tasks", module == SO && Project && !Project->GetFileSO().isEmpty()}
        << TMenuItemState{"Timetable Tasks", module == TD && Project && !Project->GetFileTD().isEmpty()}
        << TMenuItemState{"Dazer Ovurududo Tasks", module == DOM && Project && !Project->GetFileDO().isEmpty()}
        << TMenuItemState{"Import Data...", anyFile}
        << TMenuItemState{"Export Data...", anyFile} << TMenuItemState{"Previous Task", anyFile}
        << TMenuItemState{"Sort Teachers...", module == TD};
  const bool selectItem = FindIfShowSelectItem() && SelectListTypeFromTask() != ltNil;
  const bool listType = ListTypeFromTask() != ltNil;
  for (const char* caption : {"Select Item", "Next Item", "Previous Item", "First Item", "Last Item"})
    items << TMenuItemState{caption, selectItem};
  // Find Item is offered only where Select Item is not, so the two are never enabled together.
  items << TMenuItemState{"Find...", grid} << TMenuItemState{"Find Item ...", !selectItem && grid && listType};
  const bool legends = Project && ((module == SO && Project->fTaskSO == SPDevelopGrid) ||
                                   (module == TD && (Project->fTaskTD == TPBlockRollClassAllocations ||
                                                     Project->fTaskTD == TPRollClassAllocations)) ||
                                   (module == DOM && (Project->fTaskDO == DPAllocateTeacherReplacements ||
                                                      Project->fTaskDO == DPEmergencyTeacherAvailability ||
                                                      Project->fTaskDO == DPReassignRooms ||
                                                      Project->fTaskDO == DRTeacherSummary)));
  items << TMenuItemState{"Legends ", legends};
  const bool interactive = Project && module == SO &&
                           (Project->fTaskSO == SPAssignToStudent || Project->fTaskSO == SPNotAssignStudents ||
                            Project->fTaskSO == SPDivideStudents || Project->fTaskSO == SRGridStudentLists);
  // The one entry that sets the visible field; the others keep its default of true.
  items << TMenuItemState{"Interactive Grid Display", true, interactive};
  return items;
}

void MenuItemsEnabledHomePage() {
  for (const TMenuItemState& item : MenuItemStatesForTask()) {
    HomePageHooks().HomePageMenuItemEnabled(item.caption, item.enabled);
    if (!item.visible) HomePageHooks().HomePageMenuItemVisible(item.caption, false);
  }
}

// The leave check runs only when there is a different task to go to, and HP never has one.
void DisplayTask() {
  if (!Project) return;
  bool differs = false;
  switch (ProjectModule()) {
    case SO: differs = Project->fTaskSOTemp != Project->fTaskSO; break;
    case TD: differs = Project->fTaskTDTemp != Project->fTaskTD; break;
    case DOM: differs = Project->fTaskDOTemp != Project->fTaskDO; break;
    case QV: differs = Project->fTaskQVTemp != Project->fTaskQV; break;
    case HP: break;
  }
  if (differs && DisplayCanClose()) SelectTask();
}

// Only writes the request; DisplayTask then does the comparison and the leave check.
void TaskPrevious() {
  if (!Project) return;
  switch (ProjectModule()) {
    case SO: Project->fTaskSOTemp = Project->fTaskSOPrevious; break;
    case TD: Project->fTaskTDTemp = Project->fTaskTDPrevious; break;
    case DOM: Project->fTaskDOTemp = Project->fTaskDOPrevious; break;
    case QV:
      // With HPG as the previous task there is nothing to return to, so the viewer stays where it
      // is.
      if (Project->fTaskQVPrevious == HPG) return;
      Project->fTaskQVTemp = Project->fTaskQVPrevious;
      break;
    case HP: return;
  }
  DisplayTask();
}

// SO, TD and DOM go to their root task, whose page stands for the module; QV goes to
// GRTeacherTimetable instead of its root.
bool HomePageSelect() {
  switch (ProjectModule()) {
    case SO: return TaskChangeSO(SIStudentOptionsModule);
    case TD: return TaskChangeTD(TITimetableDevelopmentModule);
    case DOM: return TaskChangeDO(DIDailyOrganiserModule);
    case QV: return TaskChangeQV(GRTeacherTimetable);
    case HP: break;
  }
  return true;
}

namespace {

// The window system makes the window under a closed dialog active again only after the redraw that
// follows has been painted, and the window then paints everything once more in its active colours.
// Made active at once, it is painted once, with the redraw.
void ActivateDisplayWindow() {
  QWidget* window = asgF ? asgF->window() : nullptr;
  // Acts only when no window of the program is active, so one that holds the activation keeps it.
  if (window && window->isVisible() && !QApplication::activeWindow()) QApplication::setActiveWindow(window);
}

}  // namespace

// The dialog routine runs first, then the window is activated, then the display is redrawn; the
// redraw is thus already painted in active colours. With data absent nothing is redrawn.
void DisplaySettings() {
  TDisplayModule* module = CurrentDisplayModule();
  if (!module) return;
  if (!module->DisplaySettings) {
    ShowInfo(QStringLiteral("Display Settings is not available yet."));
    return;
  }
  module->DisplaySettings();
  ActivateDisplayWindow();
  if (IfDataAbsent()) return;
  if (Project->FindIfTaskUsesGrid()) {
    MainListColRow();
    // The supplementary list is redrawn only when GetAsg2 answers a grid other than the main one.
    if (GetAsg() != GetAsg2()) SuppList();
  } else if (Project->FindIfTaskUsesMemo()) {
    FormatDisplay();
  }
}

void FocusDisplay() {
  if (!Project) return;
  if (Project->FindIfTaskUsesGrid()) {
    if (asgF) asgF->setFocus();
  } else if (Project->FindIfTaskUsesMemo()) {
    if (QPlainTextEdit* memo = GetMemo()) memo->setFocus();
  }
}

// An empty entry leads to the default text, except in QV, where nothing is drawn.
void FormatDisplay() {
  TDisplayModule* module = CurrentDisplayModule();
  if (!module || !Project) return;
  // The item shown is chosen before the display is built for it.
  if (ProjectModule() != QV && !IfDataAbsent()) ShowSelectItemForTask();
  if (module->FormatDisplay)
    module->FormatDisplay();
  else if (ProjectModule() != QV)
    DefaultFormatDisplay();
}

void sbButtonsEnabled() {
  if (TDisplayModule* module = CurrentDisplayModule(); module && module->sbButtonsEnabled) module->sbButtonsEnabled();
}

// QV is left out even when its record has an entry.
void SetColourLegends() {
  if (ProjectModule() == QV) return;
  if (TDisplayModule* module = CurrentDisplayModule(); module && module->SetColourLegends) module->SetColourLegends();
}

void AsgClickDisplay(int ACol, int ARow) {
  if (ProjectModule() == QV) return;
  if (TDisplayModule* module = CurrentDisplayModule(); module && module->AsgClickDisplay)
    module->AsgClickDisplay(ACol, ARow);
}

// SO reads the names through a function that may not be set, which gives an empty list. TD, DOM
// and QV share the timetable settings.
QStringList ShowStudentSpareFields() {
  QStringList names;
  switch (ProjectModule()) {
    case SO:
      if (ModelFacts.fStudentSpareFieldsSO) names = ModelFacts.fStudentSpareFieldsSO();
      break;
    case TD:
    case DOM:
    case QV:
      if (TMiscTD* misc = GetMiscTD())
        names = {misc->fStudentSpareField1, misc->fStudentSpareField2, misc->fStudentSpareField3};
      break;
    case HP: break;
  }
  // Only the first name decides: "", "House", "" gives an empty list, while "House", "", ""
  // returns all three, blanks included.
  if (names.isEmpty() || names.first().isEmpty()) return {};
  return names;
}
