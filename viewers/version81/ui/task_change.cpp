/*
 * Switches the viewer from one task to another and prepares the display for the new one. The
 * wanted task waits in TaskQVTemp until ChangeTask compares it with the current task; if they
 * differ, the old display is cleared, and then the menus, header, tabs and tree are set up.
 * InitialiseGrid resets the main grid and the commands that depend on the task, while
 * RefreshDisplay lists the current task again. The windows are global pointers that may be null,
 * so most steps test them first.
 */
#include "viewers/version81/ui/task_change.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>

#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"
#include "platform/grid/grid_text_metrics.h"
#include "platform/modal_service.h"
#include "viewers/version81/data/classes_activities_bulletins.h"
#include "viewers/version81/data/periods_days.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/data/viewer_messages.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/ui/display_connections.h"
#include "viewers/version81/ui/display_dispatch.h"
#include "viewers/version81/ui/grid_helpers.h"
#include "viewers/version81/ui/grid_window.h"
#include "viewers/version81/ui/header_buttons.h"
#include "viewers/version81/ui/header_content.h"
#include "viewers/version81/ui/header_strip.h"
#include "viewers/version81/ui/home_page.h"
#include "viewers/version81/ui/select_item_pane.h"
#include "viewers/version81/ui/task_tree.h"
#include "viewers/version81/ui/tasks.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {

void SelectTaskByName(const QString& caption) {
  if (!Prjct) return;
  if (TaskFromCaption(caption, false)) ChangeTask();
}

void ChangeTask() {
  if (!Prjct) return;
  // Happens even when the task stays the same.
  if (Prjct->Module() == TModule::HP) Prjct->SetModule(TModule::QV);
  Prjct->SetClosingModule(true);
  if (Prjct->TaskQVTemp() != Prjct->TaskQV()) {
    // Comes before the main grid is cleared and the task is replaced, while the outgoing task's
    // state is still in place.
    TakeStudentFromSuppList();
    Prjct->SetClosingModule(false);
    if (TAdvStringGrid* grid = MainGrid()) ClearGrid(*grid);
    // Must be saved before TaskQV is overwritten, as ReturnToPreviousTask reads it. After going
    // from StudentTT to RoomTT, a return leads to StudentTT and makes RoomTT the previous task, so
    // repeated returns swap between the two.
    Prjct->SetTaskQVPrevious(Prjct->TaskQV());
    Prjct->SetTaskQV(Prjct->TaskQVTemp());
    const bool home = Prjct->TaskQV() == TTaskQV::HPG;
    // On the way to a task the panels are swapped before the header is built; on the way home this
    // waits until the end.
    if (!home) ShowHomePagePanels();
    SetPrintMenus();
    ClearTaskDisplay();
    if (AHeaderF) AHeaderF->setVisible(!home);
    ShowTaskCaption(true);
    RebuildHeaderButtons();
    BuildTaskHeader();
    if (Reg->ShowBottomTaskTabs) FillBottomTaskTabs();
    if (AHeaderF) {
      AHeaderF->pnlExtraInfo->setVisible(HeaderExtraHeight > 0);
      if (HeaderExtraHeight > 0) AHeaderF->pnlExtraInfo->setFixedHeight(HeaderExtraHeight);
    }
    // The tree follows its own setting, which closing the pane switches off.
    ShowTaskTree(Reg->TaskTreeShow);
    // Has to follow ShowTaskTree, because the home page hides the tree whatever its setting says.
    if (home) ShowHomePagePanels();
  }
  // Also needed when the task did not change, since the flag was raised before the comparison.
  Prjct->SetClosingModule(false);
}

void ReturnToPreviousTask() {
  if (!Prjct) return;
  Prjct->SetTaskQVTemp(Prjct->TaskQVPrevious());
  ChangeTask();
}

void ShowHomePage() { SelectTaskByName(TaskCaption(0, false)); }

void ShowHomePagePanels() {
  if (!Prjct) return;
  const bool home = Prjct->TaskQV() == TTaskQV::HPG;
  if (AStringGridF) AStringGridF->setVisible(!home);
  if (AHomePageQVF) AHomePageQVF->GridPanel1->setVisible(home);
  // Only the visibility changes here; the setting is kept, so the tree returns with the next task.
  if (ATaskTreeF) ATaskTreeF->setVisible(!home && Reg->TaskTreeShow);
}

void SetPrintMenus() {
  if (!AHomePageQVF || !Prjct) return;
  // Relies on the order of the enumeration: values above HPG count as tasks that can be printed.
  const bool task = int(Prjct->TaskQV()) > int(TTaskQV::HPG);
  AHomePageQVF->mmPrint->setEnabled(task);
  // This command is only switched off here; filling the supplementary list switches it on when
  // there is something to print.
  if (!task) AHomePageQVF->mmPrintSupplementaryList->setEnabled(false);
}

void ClearTaskDisplay() {
  if (AHeaderF) AHeaderF->FreeObjects(nullptr);
  // Must be reset before the next header is built, because ChangeTask shows the extra panel for a
  // height above 0 and would otherwise use the last task's height.
  HeaderExtraHeight = 0;
  if (Prjct) Prjct->InitialiseGrid();
  if (ASelectItemF) ASelectItemF->hide();
  ClosePhotoWindow();
}

void TPrjct::SetSgOptions(TAdvStringGrid& sg) const {
  TGridOptions options =
      goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goDrawFocusSelected | goColSizing;
  // Selecting a range is allowed just for tasks with cut and paste. The whole option set is
  // replaced, so options given to the grid earlier don't survive.
  if (FindIfTaskUsesCutAndPaste()) options |= goRangeSelect;
  sg.SetOptions(options);
  sg.SetFixedColor(clBtnFace);
  sg.SetColor(clWindow);
}

// Without a grid window nothing happens, and the home page's commands are not updated either.
void TPrjct::InitialiseGrid() {
  TAStringGridF* form = AStringGridF;
  if (!form) return;
  TAdvStringGrid& sg = form->sg;
  form->SetGridVisible(true);
  SetSgOptions(sg);
  TGridFont font = sg.Font();
  font.Name = QStringLiteral("Segoe UI");
  sg.SetFont(font);
  TGridFont fixedFont = sg.FixedFont();
  fixedFont.Name = font.Name;
  sg.SetFixedFont(fixedFont);
  SetGridFontSize(sg, Reg->GridDisplayFontSize());
  // Read back from the grid after SetGridFontSize, so that headings and cells end up with the same
  // size.
  fixedFont.Size = sg.Font().Size;
  sg.SetFixedFont(fixedFont);
  // Where the desktop's font is taller than the one the heights were made for, rows grow to hold a line.
  sg.SetDefaultRowHeight(std::max(sg.DefaultRowHeight(), LineRowHeight(sg)));
  form->sgView->SetDefaultDrawing(true);
  sg.SetGridLineWidth(1);

  form->pmStudentNameTrailors->setEnabled(FindIfTaskUsesStudentTrailor());
  for (QAction* sort : {form->pmSortStudents, form->pmSortTeachers}) {
    sort->setVisible(false);
    sort->setEnabled(false);
  }
  sg.SetHint(FindIfTaskListsgCols() ? QStringLiteral("Click column to show in supplementary list") : QString());

  const bool findStudent = FindIfTaskFindStudent();
  // The text changes only for tasks that find students; otherwise the old text stays on the
  // disabled entry, and the home page menu copies it below.
  if (findStudent) form->pmFindItem->setText("Find Student...");
  form->pmFindItem->setEnabled(findStudent);
  if (AHomePageQVF) {
    AHomePageQVF->mmFind->setEnabled(findStudent);
    AHomePageQVF->mmFindItem->setEnabled(findStudent);
    AHomePageQVF->mmFindItem->setText(form->pmFindItem->text());
    AHomePageQVF->mmRefresh->setEnabled(RefreshItemCount() > 0);
    // Stepping through items makes sense only where the task has a kind of item to select.
    const bool items = SelectType() != TSelectType::SelectNil;
    for (QAction* entry : {AHomePageQVF->mmSelectItem, AHomePageQVF->mmFirstItem, AHomePageQVF->mmNextItem,
                           AHomePageQVF->mmPreviousItem, AHomePageQVF->mmLastItem})
      entry->setEnabled(items);
  }
}

void RefreshDisplay() {
  TAdvStringGrid* grid = MainGrid();
  if (!Prjct || !grid) return;
  const ModalService::TBusyCursor busy;
  // Drawing is held off while the list is rebuilt and comes back once the old position is
  // restored.
  Prjct->SetDrawGrid(false);
  const int oldCol = grid->Col();
  const int oldRow = grid->Row();
  ListCurrentTask(*grid);
  if (AStringGridF && AStringGridF->GridVisible()) {
    // The new list can have fewer columns or rows than the old one, so the old position is clamped
    // before it is used.
    GoToCol(*grid, ClampColumn(*grid, oldCol));
    GoToRow(*grid, ClampRow(*grid, oldRow));
    Prjct->SetDrawGrid(true);
    grid->Repaint();
  }
}

void RefreshSuppList() {
  const ModalService::TBusyCursor busy;
  const auto& refill = DisplayConnections().RefillSuppList;
  if (refill) refill();
}

// An empty text leaves the selection alone. Tasks about the same kind of item share a branch:
// RoomTT and RoomCL both set the current room, for example. This repaints the grid but doesn't
// list the task again, which is the work of RefreshDisplay.
void SelectItemByName(const QString& text, bool full) {
  if (text.isEmpty() || !Prjct) return;
  using T = TTaskQV;
  switch (Prjct->TaskQV()) {
    case T::TeacherTT:
    case T::TeacherTTD:
    case T::TeacherCL:
    case T::TeacherCLD: TchrG->SetTheNumber(TchrG->FindNumberFromName(text, full)); break;
    case T::TeachersFreeTT:
    case T::RoomsFreeTT:
    case T::StudentsFreeTT: DyG->SetTheNumber(DyG->FindNumberFromName(text, full)); break;
    case T::RoomTT:
    case T::RoomTTD:
    case T::RoomCL:
    case T::RoomCLD: RmG->SetTheNumber(RmG->FindNumberFromName(text, full)); break;
    case T::StudentTT:
    case T::StudentTTD:
    case T::StudentTeachers: StdntG->SetTheNumber(StdntG->FindNumberFromName(text, full)); break;
    case T::ClassListD:
    case T::ClassList: ClssNmG->SetTheNumber(ClssNmG->FindNumberFromName(text, full)); break;
    case T::RCCL:
    case T::RCCLD: RCG->SetTheNumber(RCG->FindNumberFromName(text, full)); break;
    case T::ActivityD: CAG->SetTheNumber(CAG->FindNumberFromName(text, full)); break;
    case T::Bulletin: BlltnG->SetTheNumber(BlltnG->FindNumberFromName(text)); break;
    default: break;
  }
  if (TAdvStringGrid* grid = MainGrid()) grid->Repaint();
}

bool SaveCurrentFile(int, int) { return false; }

int GridFirstDataRow() { return 1; }

// A grid with only its heading row gives 0, which is below the first data row, so a loop from
// first to last does nothing.
int GridLastDataRow(const TAdvStringGrid& grid) { return grid.RowCount() - 1; }

int ColumnGroupStart() { return -2; }

int TextWidthOnHomePage(const QString& text) {
  // Until the home page exists, the width is measured in Segoe UI at 9 points.
  const QFont font = AHomePageQVF ? AHomePageQVF->font() : QFont(QStringLiteral("Segoe UI"), 9);
  return QFontMetrics(font).horizontalAdvance(text);
}

}  // namespace corvelle
