#pragma once
// CorvelleIX's main window: the home-page buttons with their drop-down task menus, the information
// labels, the main menu, the task tree pane and the tabs under the display.
#include <QColor>
#include <QDate>
#include <QList>
#include <QMainWindow>

#include "core/task_names.h"
#include "platform/colors.h"

class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class QTabBar;

// Not attending; the change and cancellation colours are the daily lists' clGreenQV and clRedQV.
extern TColor clYellowQV;

class THomePageFormQV : public QMainWindow {
  Q_OBJECT
public:
  explicit THomePageFormQV(QWidget* parent = nullptr);
  ~THomePageFormQV() override;

  void FormCreate();
  void FormShow();
  void FormClose();
  // The drop-down of the home-page button with that tag (1 Timetables ... 6 Bulletin).
  void btnClick(int ATag);
  void CreateMenuItems(TTaskQV ATask);
  void ClickMenuRespose(QWidget* ASender);
  void UpdateDateAndDaylabels(const QDate& AActiveDate, const QString& ADayName, const QString& ADataPath);
  void tcQVChange(int AIndex);
  // The display panes: the second form, both grid forms, header strips and memo forms, the
  // supplementary lists, the bottom grid form and the item picker.
  void CreateFormPanels();
  void ActivateMenus();  // focus on the first home-page button while the buttons are enabled
  // The window's key preview, ahead of whichever of its controls has the focus: true when the key is used.
  bool PreviewKey(QObject* ATarget, const QKeyEvent* AKey);

  QWidget* pnlToolbar = nullptr;
  QWidget* pnlButtonsContainer = nullptr;
  QWidget* pnlButtons = nullptr;
  QList<QPushButton*> buttons;  // tags 1 to 6 in order
  QWidget* pnlInfo = nullptr;
  QLabel* lblTimetableDateAndDay = nullptr;
  QLabel* lblUpdateInfo = nullptr;
  QLabel* lblVersionNumber = nullptr;
  QWidget* pnlImage = nullptr;
  QGroupBox* grp1 = nullptr;
  QLabel* lblFileName = nullptr;
  QLabel* lblDateHeading = nullptr;
  QLabel* lblDayHeading = nullptr;
  QLabel* lblQVNotUpdatedToday = nullptr;
  QLabel* lblCorvelleModule = nullptr;
  QFrame* pnlMenuItems = nullptr;
  QTabBar* tcQV = nullptr;
  QWidget* tcQVPage = nullptr;  // the area above the tabs: picker, home page or display, task tree
  QWidget* pnlDisplay = nullptr;  // header strip, grid form and memo form of the current task
  QWidget* tcControlContainer = nullptr;
  QMenu* mnuEdit = nullptr;
  QMenu* mnuView = nullptr;
  int lastItem = -1;
  bool KeepMenuOpen = false;
  int itemNo = 0;
  int maxWidth = 0;

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void CreateMenus();
  void DockPanes();  // the picker at the left of the display, the bottom grid form inside the grid form
  bool fShown = false;
  QObject* fKeyPreview = nullptr;
};

extern THomePageFormQV* HomePageFormQV;

// The main grid form's caption: the data file, a blank and the name of the timetable file in use.
QString MainGridCaptionQV(const QString& ADataFile, const QString& ATimetableFile);

// Creates the project when absent (module HP) and the task history.
void CreateCoreObjectsQV();
