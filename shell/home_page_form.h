#pragma once
// The home page, the program's main window: the page control pc1 with the welcome page and one page
// per module. A module page shows the module's own home page (file buttons, the state of the open
// file, the task buttons by stage) in its module panel; the same page hosts the main display set
// (header strip, grid, memo, task tree, supplementary list) while a task is shown.
#include <QMainWindow>
#include <QMap>

#include "core/task_names.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QTabBar;
class QTabWidget;
class QVBoxLayout;
class QHBoxLayout;

class THomePageF : public QMainWindow {
  Q_OBJECT
public:
  explicit THomePageF(QWidget* parent = nullptr);
  ~THomePageF() override;

  void FormCreate();
  void CreateFormPanels();
  void AddGlyphsToButtons();
  void FormShow();
  void FormActivate();
  void FormResize();

  // Module page refresh after a file was opened, linked or closed; an empty path means no file.
  void UpdateModulePageSO(const QString& AFileName, const QString& ATimetableFileName);
  void UpdateModulePageTD(const QString& AFileName);
  void ShowQuickExport(bool AOpen);  // the TD page's quick-export text and hints
  void UpdateModulePageDO(const QString& AFileName, const QString& ATimetableFileName);
  void LinkedStudentFilesCaption();
  // The recent-file pop-ups, the "Reopen File" list and the welcome page's labels of a module.
  void UpdateMRUFilesSO(const QStringList& AFiles);
  void UpdateMRUFilesTD(const QStringList& AFiles);
  void UpdateMRUFilesDO(const QStringList& AFiles);
  void UpdateMRUFiles(TModule AModule, const QStringList& AFiles);
  void OpenLastUsed(TModule AModule);

  // The module switch: before the page changes (may refuse) and after it changed.
  void pc1Changing(bool& AllowChange);
  void pc1Change();
  // The user's choice of a page: the switch runs around the change.
  void SelectPage(int AIndex);
  // A page shown by the program: no module switch.
  void ShowPageByProgram(QWidget* APage);

  // Clicks on the file and backup labels of the module pages.
  void FileLabelClick();
  void BackupLabelClick(TModule AModule);
  void RequirementsClick();
  void PublishedTimetablesClick();
  void TaskButtonClick(TModule AModule, int ATask);

  // The main menu (built once at creation) and its enabling rules.
  void CreateMainMenu();
  void UpdateFileMenuItems();
  void UpdateFileOpenItems();
  void MainMenuFileItemsEnabled(bool AEnable);
  void MainMenuSOTasks();
  void MainMenuTDTasks();
  void MainMenuDOTasks();
  void pmExportUpdate();
  void UpdateReOpenFileList(const QStringList& AFiles);
  void pmTasks();

  QTabWidget* pc1 = nullptr;
  QWidget* tsWelcome = nullptr;
  QWidget* tsSOModule = nullptr;
  QWidget* tsTDModule = nullptr;
  QWidget* tsDOModule = nullptr;
  QWidget* tbcWlcomePage = nullptr;
  QWidget* GrdPnlWelcome = nullptr;
  QLabel* lblVersionNumber = nullptr;
  QLabel* ImageVersionNo = nullptr;
  QLabel* lblCheckForUpdates = nullptr;
  QLabel* lblOsmeryManager = nullptr;
  QLabel* lblVantrell = nullptr;
  QLabel* lblCourses = nullptr;
  QLabel* lblEnrolInTraining = nullptr;
  QLabel* lblConfigureSettings = nullptr;
  QLabel* lblConfigureCorvelle = nullptr;
  QLabel* lblConfigureFileLocations = nullptr;
  QWidget* pnlSOContainer = nullptr;
  QWidget* pnlTDContainer = nullptr;
  QWidget* pnlDOContainer = nullptr;
  QCheckBox* cbDOOpenToday = nullptr;  // "Open file at today's date"
  QWidget* GrdPnlSO = nullptr;
  QWidget* GrdPnlTD = nullptr;
  QWidget* GrdPnlDO = nullptr;
  QTabBar* tcSO = nullptr;
  QTabBar* tcTD = nullptr;
  QTabBar* tcDO = nullptr;

  // The welcome page's part of a module: its "Go to" link, "Open Last Used ..." and the last file.
  struct TWelcomeModule {
    QLabel* lnkGoTo = nullptr;
    QPushButton* btnOpenLastUsed = nullptr;
    QLabel* lblFile = nullptr;
    QLabel* lblFileLocation = nullptr;
    QStringList files;  // the recent files shown, most recent first
  };

  // The parts of a module page.
  struct TModulePage {
    QWidget* page = nullptr;
    QVBoxLayout* layout = nullptr;
    QWidget* displayArea = nullptr;  // header strip above the display row
    QVBoxLayout* displayLayout = nullptr;
    QSplitter* displayRow = nullptr;  // grid and memo, supplementary list, task tree; the user sizes them
    QLabel* lblTitle = nullptr;
    QGroupBox* gbFileItems = nullptr;
    QGroupBox* gbFileOpen = nullptr;
    QGroupBox* gbTaskGroups = nullptr;
    QMap<QString, QPushButton*> buttons;  // file buttons and task buttons by caption
    QLabel* lblFile = nullptr;            // the open file
    QLabel* lblLink = nullptr;            // SO timetable, TD student files, DO published timetable
    QLabel* lblBackup = nullptr;
    QLabel* lblQuickExport = nullptr;     // TD
    QLabel* lblDate = nullptr;            // DO
    QLabel* lblDay = nullptr;             // DO
    QMenu* pmRecentFiles = nullptr;       // "Open Last Used ..." and "Open File..." (right click)
    QMenu* pmExport = nullptr;            // TD "Quick Export", DO "Corvelle" (right click)
    TWelcomeModule welcome;
  };
  TModulePage* PageOf(TModule AModule);
  TModule ModuleOfPage(int AIndex) const;
  QPushButton* Button(TModule AModule, const QString& ACaption);

  // Main menu items by their designed names.
  QMenu* mmFile = nullptr;
  QMenu* mmEdit = nullptr;
  QMenu* mmView = nullptr;
  QMenu* mmSOTasks = nullptr;
  QMenu* mmTDTasks = nullptr;
  QMenu* mmDOTasks = nullptr;
  QMenu* mmHelp = nullptr;
  QMenu* mmNew = nullptr;
  QMenu* mmOpen = nullptr;
  QMenu* mmReopenFile = nullptr;
  QMenu* mmClose = nullptr;
  QMenu* mmSave = nullptr;
  QMenu* mmViewFile = nullptr;
  QMenu* mmExportData = nullptr;
  QMenu* mmExportToICal = nullptr;
  QMenu* mmInteractiveGridDisplay = nullptr;
  QAction* mmImportData = nullptr;
  QAction* mmCopyFile = nullptr;
  QAction* mmSaveAndBackup = nullptr;
  QAction* mmSaveAsExam = nullptr;
  QAction* mmSaveToV8 = nullptr;
  QAction* mmViewConflicts = nullptr;
  QAction* mmPublishTimetable = nullptr;
  QAction* mmSelectItemShow = nullptr;
  QAction* mmOpenLastUsed[3] = {nullptr, nullptr, nullptr};  // SO, TD, DO
  QAction* mmNewItems[3] = {nullptr, nullptr, nullptr};
  QAction* mmOpenItems[3] = {nullptr, nullptr, nullptr};
  QAction* mmCloseItems[3] = {nullptr, nullptr, nullptr};
  QAction* mmSaveItems[3] = {nullptr, nullptr, nullptr};

protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget* ModulePage(TModule AModule, const QString& ATitle, QWidget*& APanel, QTabBar*& ATabs);
  void CreateModulePanel(TModule AModule, TModulePage& APage);
  QWidget* CreateWelcomeModule(TModule AModule);
  void CreateWelcomePage();
  void FileButtonClick(TModule AModule, const QString& ACaption);
  void PageChanged(int AIndex);
  void MainMenuTasks(TModule AModule, QMenu* AMenu);
  void ModulePageButtonsEnabled(TModule AModule, bool AEnabled);

  TModulePage fPages[3];
  bool fProgramPageChange = false;
  bool fSwitchRunning = false;
};

// Created at start-up; null until then.
extern THomePageF* HomePageF;
THomePageF* GetHomePageForm();

// The window caption: the program's version and the open file of each module.
QString HomePageCaption();
// The label value of a file: its name without folder, or "Nil".
QString HomePageFileLabel(const QString& APath);

// What the rest of the shell asks of the home page; each does nothing while it does not exist.
void ModuleDisplaySetChanged(TModule AModule);  // the main display set moves onto the module's page
void HostHeaderAndTaskTree(TModule AModule);
void HostMemoForm(TModule AModule);
void HostDisplay(TModule AModule, QWidget* ADisplay);
QTabBar* HomePageTabControl(TModule AModule);
QWidget* HomePageModulePanel(TModule AModule);
void HomePageDisplayAreaShown(TModule AModule, bool AShown);
bool HomePageOnWelcomeTab();
bool HomePageOnModuleTab(TModule AModule);
void HomePageMenuItemEnabled(const QString& ACaption, bool AEnabled);
void HomePageMenuItemVisible(const QString& ACaption, bool AVisible);
void HomePageViewMenuChecked(const QString& ACaption, bool AChecked);
void HomePageShowPage(TModule AModule);  // the module's page, or the welcome page for HP
// The module's backup label shows the backup's file name, with the full path as its hint.
void HomePageBackupLabel(TModule AModule, const QString& ABackupPath);
// Refreshes the recent-file controls of a module from its recent-file list.
void HomePageRecentFilesChanged(TModule AModule);
// After an open (true) or a close (false): the module's page shows its open file, or none.
void HomePageUpdateModulePage(TModule AModule, bool AOpen);
void HomePageUpdateFileOpenItems();
void HomePageModuleTabsEnabled(bool AEnabled);  // off while a file opens
