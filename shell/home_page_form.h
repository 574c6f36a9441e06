#pragma once
// The home page, the program's main window: the page control pc1 with the welcome page and one page
// per module. The current module's page hosts the main display set (header strip, grid, memo, task
// tree, supplementary list); its module panel stands for the module's root task.
#include <QMainWindow>

#include "shell/task_names.h"

class QCheckBox;
class QLabel;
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
  void FormShow();
  void FormActivate();
  void FormResize();

  QTabWidget* pc1 = nullptr;
  QWidget* tsWelcome = nullptr;
  QWidget* tsSOModule = nullptr;
  QWidget* tsTDModule = nullptr;
  QWidget* tsDOModule = nullptr;
  QWidget* tbcWlcomePage = nullptr;
  QWidget* GrdPnlWelcome = nullptr;
  QLabel* lblVersionNumber = nullptr;
  QLabel* ImageVersionNo = nullptr;
  QCheckBox* cbDOOpenToday = nullptr;  // "Open file at today's date"
  QWidget* GrdPnlSO = nullptr;
  QWidget* GrdPnlTD = nullptr;
  QWidget* GrdPnlDO = nullptr;
  QTabBar* tcSO = nullptr;
  QTabBar* tcTD = nullptr;
  QTabBar* tcDO = nullptr;

  // The parts of a module page.
  struct TModulePage {
    QWidget* page = nullptr;
    QVBoxLayout* layout = nullptr;
    QWidget* displayArea = nullptr;  // header strip above the display row
    QVBoxLayout* displayLayout = nullptr;
    QHBoxLayout* displayRow = nullptr;  // grid and memo, supplementary list, task tree
    QLabel* lblFile = nullptr;
  };
  TModulePage* PageOf(TModule AModule);
  TModule ModuleOfPage(int AIndex) const;

protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  QWidget* ModulePage(TModule AModule, const QString& ATitle, QWidget*& APanel, QTabBar*& ATabs);
  void PageChange(int AIndex);

  TModulePage fPages[3];
};

// Created at start-up; null until then.
extern THomePageF* HomePageF;
THomePageF* GetHomePageForm();

// What the rest of the shell asks of the home page; each does nothing while it does not exist.
void ModuleDisplaySetChanged(TModule AModule);  // the main display set moves onto the module's page
void HostHeaderAndTaskTree(TModule AModule);
void HostMemoForm(TModule AModule);
QTabBar* HomePageTabControl(TModule AModule);
QWidget* HomePageModulePanel(TModule AModule);
void HomePageDisplayAreaShown(TModule AModule, bool AShown);
bool HomePageOnWelcomeTab();
bool HomePageOnModuleTab(TModule AModule);
void HomePageMenuItemEnabled(const QString& ACaption, bool AEnabled);
void HomePageMenuItemVisible(const QString& ACaption, bool AVisible);
void HomePageViewMenuChecked(const QString& ACaption, bool AChecked);
void HomePageShowPage(TModule AModule);  // the module's page, or the welcome page for HP
