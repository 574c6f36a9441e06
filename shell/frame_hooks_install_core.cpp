/*
 * Fills the hook table that lets core code reach the grid, the header, the home page, the notes
 * and the module lists without including them. Plain functions are stored directly; lambdas adapt
 * a signature or look up a form or list that may not exist. Because the hooks are installed before
 * the home page is made, those lambdas read the global pointers at each call and supply a fallback
 * for null.
 */
#include "shell/frame_hooks_install.h"

#include <QPlainTextEdit>
#include <QTableView>

#include "core/frame_hooks.h"
#include "core/reg_core.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reg_d.h"
#include "options/model/reg_s.h"
#include "platform/radio_group.h"
#include "shell/corvelle_folder_browse_form.h"
#include "shell/file_selection.h"
#include "shell/home_page_form.h"
#include "timetable/lists/module_base_lists.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/student_td.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/frame/header_form.h"
#include "ui/frame/notes_form.h"
#include "ui/frame/task_change.h"
#include "ui/frame/task_tree.h"
#include "ui/frame/task_tree_do.h"
#include "ui/frame/task_tree_so.h"
#include "platform/grid/adv_string_grid_view.h"
#include "ui/grid/a_string_grid_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/second_form.h"
#include "ui/grid/supp_list_form.h"

namespace {

// Null for the home page, and also for SO or TD while their settings object is not set, so a
// caller has to test the result.
const TStudentDisplaySettings* StudentDisplaySettingsOf(TModule AModule) {
  switch (AModule) {
    case SO: return RegS;
    case TD: return RegT;
    case DOM: return RegD();
    default: return nullptr;
  }
}

// Gives 0 where the module has no settings to ask: for the home page, and for SO or TD while RegS
// or RegT is null.
int NameFormatOf(TModule AModule, TListNameFormat AListNameFormat) {
  switch (AModule) {
    case SO: return RegS ? RegS->GetNameFormat(AListNameFormat) : 0;
    case TD: return RegT ? RegT->GetNameFormat(AListNameFormat) : 0;
    case DOM: return RegD()->GetNameFormat(AListNameFormat);
    default: return 0;
  }
}

}  // namespace

void InstallCoreFrameHooks() {
  TFrameHooks& hooks = FrameHooks();

  hooks.GetAsg = GetAsg;
  hooks.RepaintAsgNow = [] {
    // The body's cells too, drawn from the grid whether or not it told its view of the change: an Auto
    // Allocate run holds its grid's notices and has it drawn now and then.
    if (TAStringGridF* form = GetASgForm(); form && form->View()) {
      // repaint draws before it returns, whereas update would wait for the event loop, which a
      // long run may not reach for some time.
      form->View()->repaint();
      // A table view paints its cells on its viewport, a separate widget, so the viewport is what
      // has to be repainted.
      if (QTableView* body = form->View()->BodyView()) body->viewport()->repaint();
    }
  };
  hooks.GetAsgEditMode = GetAsgEditMode;
  hooks.SetAsgEditMode = SetAsgEditMode;
  hooks.GetAsgQuickEditCol = GetAsgQuickEditCol;
  hooks.MainListColRow = [] { MainListColRow(); };
  hooks.TimetableTranspose = TimetableTranspose;
  // The cast to the base class lets core code hold the form as a plain QWidget; a null form stays
  // null.
  hooks.GetSuppList = [] { return static_cast<QWidget*>(GetSuppList()); };
  hooks.GetSuppListAsg = GetSuppListAsg;
  hooks.SuppList = [] { SuppList(); };
  hooks.SuppListShowMemo = SuppListShowMemo;
  hooks.SetSuppListAlignRecords = [](TRegCore& ARegCore, const QString& ATaskName) {
    SetSuppListAlignRecords(ARegCore, ATaskName);
  };
  hooks.SetSuppListAlign = [](TRegCore& ARegCore) { SetSuppListAlign(ARegCore); };
  // Without a home page the size passed is QSize(), which Qt treats as invalid, not as a size of
  // zero by zero.
  hooks.CheckSuppListAlign = [] { CheckSuppListAlign(HomePageF ? HomePageF->size() : QSize()); };
  hooks.NamePickFActive = NamePickFActive;
  hooks.SecondFormTabIndex = SecondFormTabIndex;
  hooks.SecondFormTabCount = SecondFormTabCount;

  hooks.HeaderFirstCheckBoxChecked = HeaderFirstCheckBoxChecked;
  hooks.HeaderRadioGroupIndex = [] {
    const THeaderF* header = GetHeader();
    // The answer is -1 when there is no header or it has no radio group, so a caller must not use
    // it as an index unchecked.
    return header && header->rg1 ? header->rg1->ItemIndex() : -1;
  };
  hooks.HeaderPreviousTasksMenu = HeaderPreviousTasksMenu;
  hooks.ApplyMainGridFontSize = ApplyMainGridFontSize;
  hooks.BranchNameFromTask = BranchNameFromTask;
  hooks.TaskDOFromBranchName = TaskDOFromBranchName;
  hooks.BranchShortNameFromTaskDO = BranchShortNameFromTaskDO;
  hooks.StageNoFromTaskDO = StageNoFromTaskDO;
  hooks.BranchLabelFromTaskSO = BranchLabelFromTaskSO;
  hooks.TaskChangeSO = TaskChangeSO;
  hooks.StageNoFromTaskSO = StageNoFromTaskSO;
  // These two go into the table of RegSTaskNames, not into the frame hooks.
  RegSTaskNames().ShortName = BranchShortNameFromTaskSO;
  RegSTaskNames().TaskFromName = TaskSOFromBranchName;
  hooks.SelectTask = [](const QString& aBranchName) { SelectTask(aBranchName); };

  hooks.GetHomePageForm = [] { return static_cast<QWidget*>(GetHomePageForm()); };
  hooks.UpdateFileMenuItems = [] {
    if (HomePageF) HomePageF->UpdateFileMenuItems();
  };
  hooks.ModuleDisplaySetChanged = ModuleDisplaySetChanged;
  hooks.HomePageViewMenuChecked = HomePageViewMenuChecked;
  hooks.FileChange = FileChange;
  // NotesF is read at each call. Storing its value here would fix whatever it held at start-up,
  // and a form made later would never be seen.
  hooks.NotesF = [] { return static_cast<QDialog*>(NotesF); };
  hooks.NotesMemo = [] { return NotesF ? NotesF->Memo1 : nullptr; };
  hooks.FindQVFolder = ExecCorvelleFolderBrowse;

  hooks.BaseListTask = ModuleBaseListTask;
  hooks.BaseListListType = ModuleBaseListListType;
  hooks.BaseList = ModuleBaseList;
  hooks.BaseListSort = ModuleBaseListSort;
  // A missing list gives -1, which keeps it apart from an empty list with its count of 0.
  // StudentCountTD below makes no such difference and answers 0 for both.
  hooks.PeriodYardDutySessionDODAYCount = [] {
    return PeriodYardDutySessionDODAYList ? PeriodYardDutySessionDODAYList->Count() : -1;
  };
  hooks.TheNumberChanged = ModuleTheNumberChanged;

  hooks.GetNameFormat = NameFormatOf;
  hooks.StudentDisplaySettings = StudentDisplaySettingsOf;
  // The setting counts as off while RegS is null, so the hook can be called before the settings
  // exist.
  hooks.ShowStudentCodeOnly = [] { return RegS && RegS->fShowStudentCodeOnly; };
  hooks.TIStaffingFacultyClassesTranspose = [] { return RegT && RegT->fTIStaffingFacultyClassesTranspose; };
  hooks.DRShowTeacherTypeIndex = [] { return RegD()->fDRShowTeacherTypeIndex; };
  hooks.StudentCountTD = [] { return StudentTDList ? StudentTDList->Count() : 0; };
}
