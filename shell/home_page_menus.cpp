// The home page's main menu: its items, their commands and the rules that enable them, the three task
// menus built from the task trees, the export menus and the "Reopen File" list.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>

#include "exchange/export/configured/export_configure_form.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/wizard_frame.h"
#include "exchange/online/help_center.h"
#include "core/task_branches.h"
#include "daily/lists/di_conflicts_form.h"
#include "platform/window_services.h"
#include "platform/modal_service.h"
#include "exchange/publish/configure_corvelle_form.h"
#include "exchange/publish/configure_settings_form.h"
#include "exchange/publish/corvelle_export.h"
#include "exchange/publish/publish_timetable_form.h"
#include "timetable/screens/tr_publish_history_unit.h"
#include "shell/about_form.h"
#include "shell/do_file_commands.h"
#include "shell/file_seams.h"
#include "shell/file_selection.h"
#include "ui/frame/header_form.h"
#include "shell/home_page_commands.h"
#include "shell/file_close.h"
#include "shell/home_page_form.h"
#include "ui/frame/image_lists_form.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "ui/frame/task_change.h"
#include "ui/frame/task_tree.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/grid/a_string_grid_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/supp_list_form.h"

namespace {

// Builds the main menu bar once in CreateMainMenu, then keeps its items in step with the current
// module and its open file. Per-module items sit in arrays of three indexed by this slot (SO 0, TD
// 1, DOM 2), and -1 stands for a module without items, such as the home page. UpdateFileMenuItems
// sets what depends on the module, then calls UpdateFileOpenItems for what depends on an open file
// and pmExportUpdate for the export menus. The update methods return early until the menu they
// need exists, so CreateMainMenu has to run first. Menu commands read the current module when
// clicked.
int ModuleSlot(TModule AModule) { return AModule == SO ? 0 : AModule == TD ? 1 : AModule == DOM ? 2 : -1; }

// Same order as ModuleSlot, so kModules[ModuleSlot(TD)] is TD. The captions below, the last-used
// captions in CreateMainMenu and the mm...[3] arrays are indexed the same way; reordering one of
// them means reordering all.
const TModule kModules[3] = {SO, TD, DOM};
const char* const kModuleFileItems[3] = {"Zarered Iderovu File", "Timetable File", "Dazer Ovurududo File"};

// True when the current module is one of the three file modules and the project has a file name
// for it. On the home page, without a project or with an empty file name it is false, which turns
// off the items that work on an open file.
bool CurrentModuleOpen() {
  const TModule module = ProjectModule();
  return (module == SO || module == TD || module == DOM) && Project && !Project->GetFileName().isEmpty();
}

// A daily file chosen in a file dialog of the default data folder; empty when cancelled.
QString ChooseDailyFile(const QString& ATitle, bool ASave) {
  QFileDialog dialog(HomePageF, ATitle, RegCore ? RegCore->GetDefaultFolder() : QString(),
                     QStringLiteral("Dazer Ovurududo Files (*.dof9)"));
  // Set before the other properties, because Qt expects this option ahead of them. A native dialog
  // is drawn by the platform, and Qt code cannot reach its columns as FitFileDialogColumns below
  // needs to.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(ASave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Saving accepts a name that does not exist yet; opening insists on a file that does.
  dialog.setFileMode(ASave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Added when the typed name has no extension: "monday" comes back as "monday.dof9".
  dialog.setDefaultSuffix(QStringLiteral("dof9"));
  Platform::FitFileDialogColumns(dialog);
  if (ModalService::ExecForm(dialog) != mrOk) return QString();
  const QStringList chosen = dialog.selectedFiles();
  return chosen.isEmpty() ? QString() : chosen.first();
}

// The index runs against the size: the View menu passes 0 for Large, 1 for Medium and 2 for Small.
void GridFontSize(int AIndex) {
  SetGridFontSize(AIndex);
  ApplyMainGridFontSize(AIndex);
}

// An "Interactive Grid Display" item: the entry of the header's first combo box its number names.
void InteractiveGridDisplay(const QString& ACaption) {
  // The choice applies to four student tasks only; in any other task or module the click does
  // nothing.
  if (!Project || ProjectModule() != SO) return;
  const TTaskSO task = Project->fTaskSO;
  if (task != SPAssignToStudent && task != SPNotAssignStudents && task != SPDivideStudents &&
      task != SRGridStudentLists)
    return;
  THeaderF* header = GetHeader();
  // The caption's first two characters are the one-based entry number: "04.Class numbers:
  // Remaining" gives 4 and so index 3. Text that is no number gives 0 and is turned away by the
  // range check, as is a number beyond the entries the combo box holds at that moment.
  const int n = ACaption.left(2).toInt();
  if (!header || !header->cb1 || n < 1 || n > header->cb1->count()) return;
  header->cb1->setCurrentIndex(n - 1);
  // Called directly, so the display is applied even when the entry was already the current one and
  // setCurrentIndex changes nothing.
  if (HeaderHandlers.CbClick) HeaderHandlers.CbClick(1);
}

// The pane is shown first and the current branch looked up next, so that the keyboard starts from
// there. Focus moves only if the pane really became visible; otherwise it stays where it was.
void AccessTaskTreeByKeyboard() {
  TTaskTreeF* pane = GetTaskTree();
  if (!pane) return;
  ShowSelectTaskPane(true);
  FindTreeBranch();
  if (pane->isVisible()) pane->tv->setFocus();
}

}  // namespace

// Creates the whole menu bar and keeps pointers to the items whose state changes later. It is
// meant to run once: a second run would add every menu again. Most commands are lambdas with this
// window as context, so Qt drops the connections when the window is destroyed. The three task
// menus are created empty here and filled by MainMenuTasks.
void THomePageF::CreateMainMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("mmHomePage"));
  // Returns a closure that holds its own copy of the caption, so it can still be called after this
  // method has ended.
  const auto later = [](const QString& ACaption) { return [ACaption] { NotAvailableYet(ACaption); }; };

  mmFile = bar->addMenu(QStringLiteral("File"));
  mmFile->addAction(QStringLiteral("Upload V9 to Vantrell"), this, [] {
    if (Project) Project->SetModule(HP);
    WizardShow(wtUploadTDSDO, 3);
  });
  mmFile->addAction(QStringLiteral("Convert Files from V8 to V9 Format"), this, [] { WizardShow(wtConvert, 1); });
  mmFile->addSeparator();
  const QString lastUsed[3] = {QStringLiteral("Open Last Used Student File"),
                               QStringLiteral("Open Last Used Timetable File"),
                               QStringLiteral("Open Last Used Dazer Ovurududo File")};
  for (int i = 0; i < 3; ++i) {
    // A copy for each pass, because the lambdas run long after the loop; a captured reference
    // would dangle by then.
    const TModule module = kModules[i];
    mmOpenLastUsed[i] = mmFile->addAction(lastUsed[i], this, [this, module] { OpenLastUsed(module); });
  }
  mmFile->addSeparator();
  mmNew = mmFile->addMenu(QStringLiteral("New "));
  mmOpen = mmFile->addMenu(QStringLiteral("Open"));
  mmReopenFile = mmFile->addMenu(QStringLiteral("Reopen File"));
  mmClose = mmFile->addMenu(QStringLiteral("Close"));
  mmSave = mmFile->addMenu(QStringLiteral("Save"));
  for (int i = 0; i < 3; ++i) {
    const TModule module = kModules[i];
    const QString item = QString::fromLatin1(kModuleFileItems[i]);
    // SO and TD go straight to their own command, while a daily file needs a path first.
    // Cancelling the dialog gives an empty path and nothing happens.
    mmNewItems[i] = mmNew->addAction(item, this, [module] {
      if (module != DOM) return HomePageNewFile(module);
      const QString path = ChooseDailyFile(QStringLiteral("New Dazer Ovurududo File: Type File name then click Save"), true);
      if (!path.isEmpty()) HomePageNewDOFileAt(path);
    });
    mmOpenItems[i] = mmOpen->addAction(item, this, [module] {
      if (module != DOM) return HomePageChangeFile(module);
      const QString path = ChooseDailyFile(QStringLiteral("Open Dazer Ovurududo File"), false);
      if (!path.isEmpty()) FileChange(path);
    });
    mmCloseItems[i] = mmClose->addAction(item, this, [module] { FileClose(module); });
    mmSaveItems[i] = mmSave->addAction(item, this, [module] { HomePageSaveFile(module); });
  }
  mmCopyFile = mmFile->addAction(QStringLiteral("Copy File ..."), this, [] { HomePageCopyFile(); });
  mmSaveAndBackup = mmFile->addAction(QStringLiteral("Save and Backup"), this, [] { HomePageSaveAndBackup(); });
  // The hook is tested at the click, not while the menu is built, so one that is installed later
  // is still used. Until then the user gets the not-available message.
  mmSaveAsExam = mmFile->addAction(QStringLiteral("Save As Exam..."), this, [later] {
    if (HomePageNeighbours.SaveAsExamSO)
      HomePageNeighbours.SaveAsExamSO();
    else
      later(QStringLiteral("Save As Exam..."))();
  });
  mmSaveToV8 = mmFile->addAction(QStringLiteral("Save To V8 Format..."), this, [] { mmSaveToV8Click(); });
  mmViewFile = mmFile->addMenu(QStringLiteral("View File..."));
  mmViewFile->addAction(QStringLiteral("View Xml File"), this, [] { Viewdata1Click(); });
  mmViewFile->addAction(QStringLiteral("View File Data"), this, [] { Viewxmlfile1Click(); });
  mmViewFile->addAction(QStringLiteral("View Timetable Data"), this, [] { ViewFileTimetableData1Click(); });
  mmViewConflicts = mmFile->addAction(QStringLiteral("View Conflicts"), this, [this] {
    ShowConflicts();
    UpdateFileOpenItems();  // cleared conflicts leave nothing to view
  });
  mmFile->addSeparator();
  mmFile->addAction(QStringLiteral("Print"), this, [] {
    if (FileSeams.PrintGridClick)
      FileSeams.PrintGridClick();
    else
      NotAvailableYet(QStringLiteral("Print"));
  });
  mmFile->addSeparator();
  // The display is asked first and may refuse, in which case no import starts. Daily files import
  // parameters instead of running the wizard. The last choice covers TD, since the item is enabled
  // only with a file open in one of the three modules.
  mmImportData = mmFile->addAction(QStringLiteral("Import Data..."), this, [] {
    if (!DisplayCanClose()) return;
    if (ProjectModule() == DOM)
      ImportParametersDO();
    else
      WizardShow(ProjectModule() == SO ? wtSOImport : wtTDImport, 0);
  });
  // The submenu is created apart from its File menu item, because only the TD module uses it:
  // pmExportUpdate attaches it there and detaches it elsewhere. Without a submenu a click triggers
  // the item and opens the module's export wizard; with one, the click unfolds the submenu.
  mmExportData = new QMenu(QStringLiteral("Export Data..."), this);
  mmExportData->setObjectName(QStringLiteral("mmExportData"));
  QAction* exportAction = mmFile->addAction(QStringLiteral("Export Data..."));
  // pmExportUpdate finds the item by this object name, while the enabling rules find it by its
  // text "Export Data...". Changing either one breaks the matching lookup.
  exportAction->setObjectName(QStringLiteral("mmExportDataItem"));
  connect(exportAction, &QAction::triggered, this, [] {
    const TModule module = ProjectModule();
    WizardShow(module == SO ? wtSOExport : module == DOM ? wtDOExport : wtTDExport, 0);
  });
  // The file type is set before the wizard opens, as the wizard starts at page 2 and the user
  // makes no choice of type on the way.
  mmExportToICal = mmFile->addMenu(QStringLiteral("Export to iCal"));
  // Straight to the calendar page of the export wizard.
  mmExportToICal->addAction(QStringLiteral("Students"), this, [] {
    FileTypeExport = ftiCalStudents;
    WizardShow(wtDOExport, 2);
  });
  mmExportToICal->addAction(QStringLiteral("Teachers"), this, [] {
    FileTypeExport = ftiCalTeachers;
    WizardShow(wtDOExport, 2);
  });
  mmPublishTimetable =
      mmFile->addAction(QStringLiteral("Publish Timetable"), this, [] { PublishTimetablePrepare(); });
  mmFile->addSeparator();
  mmFile->addAction(QStringLiteral("Osmery Manager"), this,
                    [] { OpenWebPage(QStringLiteral("Osmery Service"), QStringLiteral("/management")); });
  mmFile->addAction(QStringLiteral("Courses"), this,
                    [] { OpenWebPage(QStringLiteral("Web Site"), QStringLiteral("/training/courses.aspx")); });
  mmFile->addAction(QStringLiteral("Enrol in Training"), this,
                    [] { OpenWebPage(QStringLiteral("Web Site"), QStringLiteral("/training/default.aspx")); });
  mmFile->addSeparator();
  mmFile->addAction(QStringLiteral("Configure File Locations"), this,
                    [] { ConfigureFileLocations(TConfigureSettingsF::tsFileLocations); });
  mmFile->addAction(QStringLiteral("Configure Settings"), this, [] { ConfigureSettings(); });
  mmFile->addAction(QStringLiteral("Configure Corvelle"), this, [] { ConfigureCorvelle(); });
  mmFile->addAction(QStringLiteral("Check for Updates"), this, [] { CheckForUpdat(); });
  mmFile->addSeparator();
  // Goes through the window's close event, the same path as closing the window by its frame.
  mmFile->addAction(QStringLiteral("Close Program"), this, &QWidget::close);

  mmEdit = bar->addMenu(QStringLiteral("Edit"));
  mmEdit->addAction(QStringLiteral("Find..."), this, [] {
    if (TAStringGridF* form = GetASgForm()) form->pmFindClick();
  });
  // The items the grid's pop-up menu also has run its actions, as the task has set them.
  const auto gridItem = [](QAction* TAStringGridF::*item) {
    return [item] {
      if (TAStringGridF* form = GetASgForm()) (form->*item)->trigger();
    };
  };
  mmEdit->addAction(QStringLiteral("Find Item ..."), this, gridItem(&TAStringGridF::pmFindItem));

  mmView = bar->addMenu(QStringLiteral("&View"));
  mmView->addAction(QStringLiteral("Home Page"), this, [] { HomePageSelect(); });
  mmView->addAction(QStringLiteral("Previous Task"), this, [] { TaskPrevious(); });
  mmView->addAction(QStringLiteral("Access Task &Tree by Keyboard"), this, [] { AccessTaskTreeByKeyboard(); });
  mmView->addSeparator();
  // The three pane toggles ask for the opposite of the stored setting. Without RegCore the setting
  // counts as off, so the click shows the pane.
  QAction* treeShow = mmView->addAction(QStringLiteral("Show Task Tree Pane"), this,
                                        [] { ShowSelectTaskPane(!(RegCore && RegCore->fTaskTreeShow)); });
  QAction* suppShow = mmView->addAction(QStringLiteral("Show Supplementary List (if applicable)"), this,
                                        [] { SuppListShowPane(!(RegCore && RegCore->fSuppListShow)); });
  mmSelectItemShow = mmView->addAction(QStringLiteral("Show Select Item Pane (if applicable)"), this,
                                       [] { SelectItemShowPane(!(RegCore && RegCore->fSelectItemShow)); });
  for (QAction* toggle : {treeShow, suppShow, mmSelectItemShow}) toggle->setCheckable(true);
  // The ticks start from the stored settings. setChecked does not emit triggered, so setting them
  // here neither shows nor hides a pane.
  if (RegCore) {
    treeShow->setChecked(RegCore->fTaskTreeShow);
    suppShow->setChecked(RegCore->fSuppListShow);
    mmSelectItemShow->setChecked(RegCore->fSelectItemShow);
  }
  mmView->addAction(QStringLiteral("Refresh"), this, [] { MainList(); });
  mmView->addSeparator();
  mmView->addAction(QStringLiteral("Select Item"), this, [] { SelectItem(); });
  mmView->addAction(QStringLiteral("First Item"), this, [] { SelectFirstItem(); });
  mmView->addAction(QStringLiteral("Previous Item"), this, [] { SelectPreviousItem(); });
  mmView->addAction(QStringLiteral("Next Item"), this, [] { SelectNextItem(); });
  mmView->addAction(QStringLiteral("Last Item"), this, [] { SelectLastItem(); });
  mmView->addSeparator();
  mmView->addAction(QStringLiteral("&Display Settings"), this, [] { DisplaySettings(); });
  mmView->addAction(QStringLiteral("Sort Students..."), this, gridItem(&TAStringGridF::pmSortStudents));
  mmView->addAction(QStringLiteral("Sort Teachers..."), this, gridItem(&TAStringGridF::pmSortTeachers));
  QMenu* fontSize = mmView->addMenu(QStringLiteral("Grid font size"));
  fontSize->addAction(QStringLiteral("Small"), this, [] { GridFontSize(2); });
  fontSize->addAction(QStringLiteral("Medium"), this, [] { GridFontSize(1); });
  fontSize->addAction(QStringLiteral("Large"), this, [] { GridFontSize(0); });
  mmView->addAction(QStringLiteral("Legends "), this, [] {
    if (HeaderHandlers.LegendClick) HeaderHandlers.LegendClick();
  });
  // The two-digit prefix is read back by InteractiveGridDisplay as the position in the header's
  // first combo box. A new or moved caption needs the number of its combo entry, not just a place
  // in this list.
  mmInteractiveGridDisplay = mmView->addMenu(QStringLiteral("Interactive Grid Display"));
  for (const char* item :
       {"01.Class numbers: Actual", "02.Actual / Male / Female", "03.Actual / Class code / Same / Tag",
        "04.Class numbers: Remaining", "05.Remaining / Actual", "06.Remaining / Actual / Same / Tag",
        "07.Remaining / Same / Tag", "08.Remaining / Teacher", "09.Remaining / Class",
        "10.Class code / Maximum class size / Same / Tag / Lock",
        "11.All details (Maximum / Actual / Same / Tag / Lock / Teacher / Room / Class / Roll Class)"}) {
    const QString caption = QString::fromLatin1(item);
    mmInteractiveGridDisplay->addAction(caption, this, [caption] { InteractiveGridDisplay(caption); });
  }
  // Starts hidden, since its items have an effect in four SO tasks only.
  mmInteractiveGridDisplay->menuAction()->setVisible(false);

  mmSOTasks = bar->addMenu(QStringLiteral("Student Tasks"));
  mmTDTasks = bar->addMenu(QStringLiteral("Timetable Tasks"));
  mmDOTasks = bar->addMenu(QStringLiteral("Dazer Ovurududo Tasks"));

  mmHelp = bar->addMenu(QStringLiteral("Help"));
  mmHelp->addAction(QStringLiteral("Version 9 Help"), this, [] { ShowHelpFromTask(); });
  mmHelp->addAction(QStringLiteral("Send Support Ticket..."), this, [] { ShowHelpCenterSupport(); });
  mmHelp->addAction(QStringLiteral("Help & Support Sign In..."), this, [] { ShowHelpCenterConnect(); });
  mmHelp->addAction(QStringLiteral("About Version 9"), this, [] { ShowAboutForm(); });
}

// Applies the current module to the File menu. With TD current, for example, slot 1 is enabled in
// New, Open, Close and Save and the other two slots are disabled; on the home page the slot is -1
// and all of them are off.
void THomePageF::UpdateFileMenuItems() {
  if (!mmFile) return;
  const TModule module = ProjectModule();
  // A disabled submenu entry cannot be unfolded, so these three are closed as a whole on the home
  // page.
  for (QMenu* menu : {mmNew, mmOpen, mmReopenFile}) menu->menuAction()->setEnabled(module != HP);
  const int current = ModuleSlot(module);
  for (int i = 0; i < 3; ++i) {
    for (QAction* item : {mmNewItems[i], mmOpenItems[i], mmCloseItems[i], mmSaveItems[i]})
      item->setEnabled(i == current);
    // Ctrl+S belongs to one Save item at a time. Qt treats a shortcut shared by several enabled
    // actions as ambiguous and triggers none of them, so the other items give theirs up.
    mmSaveItems[i]->setShortcut(i == current ? QKeySequence(Qt::CTRL | Qt::Key_S) : QKeySequence());
  }
  // The slot is tested before PageOf is used, because the home page has no module page; there the
  // list is emptied instead.
  UpdateReOpenFileList(current >= 0 ? PageOf(module)->welcome.files : QStringList());
  UpdateFileOpenItems();
  pmExportUpdate();
}

// Applies the open or closed state of the current module's file. Each task menu needs its own
// module to be current with a file open, so at most one of the three is enabled. Edit and View are
// switched off whole when no file is open.
void THomePageF::UpdateFileOpenItems() {
  if (!mmFile) return;
  const TModule module = ProjectModule();
  const bool open = CurrentModuleOpen();
  mmSOTasks->setEnabled(open && module == SO);
  mmTDTasks->setEnabled(open && module == TD);
  mmDOTasks->setEnabled(open && module == DOM);
  for (QAction* item : {mmClose->menuAction(), mmSave->menuAction(), mmCopyFile, mmSaveAndBackup, mmImportData,
                        mmEdit->menuAction(), mmView->menuAction(), mmViewFile->menuAction()})
    item->setEnabled(open);
  // Only the File menu's own entries are searched, and the text must match exactly.
  for (QAction* item : mmFile->actions())
    if (item->text() == "Export Data...") item->setEnabled(open);
  mmSaveAsExam->setEnabled(open && module == SO);
  mmSaveToV8->setEnabled(open && (module == SO || module == TD));
  mmExportToICal->menuAction()->setEnabled(open && module == DOM);
  // The archive is asked only for an open daily file and only if the hook is set; without the hook
  // there is nothing to view and the item stays off.
  mmViewConflicts->setEnabled(open && module == DOM && HomePageNeighbours.DailyArchiveHasIssues &&
                              HomePageNeighbours.DailyArchiveHasIssues());
  // The caption names the open files, so it is renewed together with the items.
  setWindowTitle(HomePageCaption());
}

// Switches the items that work on the open file on or off at the caller's word, without checking
// that a file is open. Edit, View, View File, the task menus and the window title are left alone.
// A later UpdateFileOpenItems sets the same items again by its own rules.
void THomePageF::MainMenuFileItemsEnabled(bool AEnable) {
  if (!mmFile) return;
  for (QAction* item : {mmSaveAndBackup, mmCopyFile, mmSave->menuAction(), mmClose->menuAction(), mmImportData})
    item->setEnabled(AEnable);
  for (QAction* item : mmFile->actions())
    if (item->text() == "Export Data...") item->setEnabled(AEnable);
  const TModule module = ProjectModule();
  mmExportToICal->menuAction()->setEnabled(AEnable && module == DOM);
  // Here the student file must also have the .sof9 extension, in upper or lower case; a file of
  // another format leaves the item off even when AEnable is true.
  mmSaveAsExam->setEnabled(AEnable && module == SO && Project &&
                           Project->GetFileSO().endsWith(QLatin1String(".sof9"), Qt::CaseInsensitive));
  // The File menu itself stays usable when its file items are off, so that commands such as Open
  // and Close Program can still be reached.
  mmFile->setEnabled(true);
  mmFile->menuAction()->setEnabled(true);
}

// Rebuilds the list from nothing, in the order given; an empty list leaves an empty submenu.
void THomePageF::UpdateReOpenFileList(const QStringList& AFiles) {
  if (!mmReopenFile) return;
  mmReopenFile->clear();
  const QFontMetrics metrics(mmReopenFile->font());
  for (int i = 0; i < AFiles.size(); ++i) {
    const QString path = QDir::toNativeSeparators(AFiles[i]);
    // Only the label is shortened, in the middle and to at most 900 pixels, so the drive or root
    // and the file name stay readable. The click uses the full path captured below, with its
    // separators as they were passed in.
    QAction* item = mmReopenFile->addAction(metrics.elidedText(path, Qt::ElideMiddle, 900));
    item->setData(i);
    const QString file = AFiles[i];
    connect(item, &QAction::triggered, this, [file] { FileChange(file); });
  }
}

// Fills a task menu from the module's task branches, in list order. A branch with child number 0
// is a top-level entry, and the children that follow it go into its submenu. It clears the menu
// first, so it can be called again. Without a menu or a branch list nothing changes.
void THomePageF::MainMenuTasks(TModule AModule, QMenu* AMenu) {
  const TTaskBranchList* list = TaskBranchListOf(AModule);
  if (!AMenu || !list) return;
  AMenu->clear();
  // The last top-level positions of the first and second run of icons. They depend on how many
  // top-level branches the module has in each run, so adding or removing a branch shifts the icons
  // unless these are adjusted.
  const int t1 = AModule == SO ? 9 : AModule == TD ? 10 : 7;
  const int t2 = AModule == SO ? 12 : AModule == TD ? 16 : 14;
  // An index outside the image list, or a missing ImageListsF, gives an empty icon; the entry
  // still appears with its text.
  const auto icon = [](int AIndex) {
    return ImageListsF && AIndex >= 0 && AIndex < ImageListsF->imgNumbersAndLetters.size()
               ? ImageListsF->imgNumbersAndLetters.at(AIndex)
               : QIcon();
  };
  // Starts at -1 because it is raised before use, which makes the first top-level branch number 0.
  int n = -1;
  int childCounter = 1;
  QMenu* last = nullptr;
  for (int i = 0; i < list->Count(); ++i) {
    const TTreeBranch& branch = list->Branch(i);
    const QString name = list->ShortName(i);
    if (branch.fChildNo == 0) {
      ++n;
      // For SO the entries 0 to 9 use icons 0 to 9, entries 10 to 12 use 23 to 25, and entry 13
      // uses 53. The jumps skip the icons that the submenu entries take.
      const int image = n <= t1 ? n : n <= t2 ? n + 13 : n + 40;
      childCounter = 1;
      if (list->IfBranchHasSubMenu(i)) {
        last = AMenu->addMenu(icon(image), name);
      } else {
        // Forgets the previous submenu, so that a child after an entry without one is left out
        // rather than added to the wrong parent.
        last = nullptr;
        AMenu->addAction(icon(image), name, this, [name] { SelectTask(name); });
      }
    } else if (last) {
      // Raised before use, so the first child counts as 2: its icon is 11 in stage 1, 39 in stage
      // 2 and 66 in any other stage. The count starts again at each top-level entry.
      ++childCounter;
      const int offset = branch.fStageNo == 1 ? 9 : branch.fStageNo == 2 ? 37 : 64;
      last->addAction(icon(childCounter + offset), name, this, [name] { SelectTask(name); });
    }
  }
}

void THomePageF::MainMenuSOTasks() { MainMenuTasks(SO, mmSOTasks); }
void THomePageF::MainMenuTDTasks() { MainMenuTasks(TD, mmTDTasks); }
void THomePageF::MainMenuDOTasks() { MainMenuTasks(DOM, mmDOTasks); }

// Rebuilds the export menus for the current module. TD gets the same five commands twice, as the
// submenu of "Export Data..." and as the right-click menu of its "Quick Export" button. DOM gets
// only a right-click menu, on its "Corvelle" button, and SO gets neither.
void THomePageF::pmExportUpdate() {
  if (!mmExportData) return;
  mmExportData->clear();
  QAction* exportItem = nullptr;
  for (QAction* item : mmFile->actions())
    if (item->objectName() == "mmExportDataItem") exportItem = item;
  if (!exportItem) return;
  // Detached for every module first; only the TD branch attaches it again. In SO and DOM the item
  // therefore acts as a plain command that opens the wizard.
  exportItem->setMenu(static_cast<QMenu*>(nullptr));
  const TModule module = ProjectModule();
  mmImportData->setText(module == DOM ? QStringLiteral("Import Parameters") : QStringLiteral("Import Data..."));
  if (module == TD) {
    // One lambda fills both menus, so their commands cannot drift apart. It captures by reference
    // and must not outlive this call; the actions it adds hold no such references.
    const auto fill = [&](QMenu* AMenu) {
      AMenu->addAction(QStringLiteral("Quick Export"), this, [] { QuickExport(); });
      AMenu->addAction(QStringLiteral("Admin System..."), this, [] { WizardShow(wtTDExport, 0); });
      AMenu->addAction(QStringLiteral("Customise..."), this, [] {
        // Customising and publishing first offer to save changes, and go on only if that call
        // returns true.
        if (HomePageSaveFileIfChanges(QStringLiteral(" prior to exporting"))) ShowExportConfigureDisplay();
      });
      AMenu->addAction(QStringLiteral("Publish Timetable Today"), this, [] {
        if (HomePageSaveFileIfChanges(QStringLiteral(" prior to exporting"))) PublishTimetableForm()->PublishTimetable();
      });
      AMenu->addAction(QStringLiteral("V8.1 Corvelle..."), this, [] { ExportCorvelleV81Command(); });
    };
    fill(mmExportData);
    exportItem->setMenu(mmExportData);
    TModulePage* page = PageOf(TD);
    // The old pop-up is deleted before its replacement is made, or each update would leave one
    // more menu owned by the window. Deleting null on the first run does nothing.
    delete page->pmExport;
    page->pmExport = new QMenu(this);
    page->pmExport->setObjectName(QStringLiteral("pmQuickExport"));
    fill(page->pmExport);
  } else if (module == DOM) {
    TModulePage* page = PageOf(DOM);
    delete page->pmExport;
    page->pmExport = new QMenu(this);
    page->pmExport->setObjectName(QStringLiteral("pmCorvelle"));
    page->pmExport->addAction(QStringLiteral("Corvelle"), this, [] { ExportCorvelleDirect(); });
    page->pmExport->addAction(QStringLiteral("Export Data..."), this, [] { WizardShow(wtDOExport, 0); });
    page->pmExport->addAction(QStringLiteral("Quick Export"), this, [] { QuickExport(); });
  }
  // Both buttons are handled whichever module is current, since a page keeps its pop-up from an
  // earlier update. A page that has not had one yet, or has no such button, is skipped.
  for (TModule owner : {TD, DOM}) {
    TModulePage* page = PageOf(owner);
    QPushButton* button = page->buttons.value(owner == TD ? "Quick Export" : "Corvelle");
    if (!button || !page->pmExport) continue;
    QMenu* menu = page->pmExport;
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    // Without this, a menu that survived from an earlier update would be connected once more each
    // time, and one right click would open it repeatedly. It removes every receiver of this signal
    // on the button.
    disconnect(button, &QWidget::customContextMenuRequested, nullptr, nullptr);
    // The menu is the connection's context, so the connection ends when the menu is deleted and
    // the captured pointer is not used afterwards. The click position is relative to the button
    // and has to be turned into screen coordinates for popup.
    connect(button, &QWidget::customContextMenuRequested, menu,
            [menu, button](const QPoint& at) { menu->popup(button->mapToGlobal(at)); });
  }
}
