#pragma once
// Corvelle's main window: on the home page the big task buttons with the "File Open" labels, on every
// other task the header strip, the task tree and the grid; the main menu, the bottom task tabs, the help
// text and the about box. Creating it runs the viewer's start-up.
#include <QDialog>
#include <QMainWindow>

#include "viewers/version81/home_page_labels.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTabBar;

namespace corvelle {

class TAHomePageQVF : public QMainWindow, public THomePageLabels {
  Q_OBJECT
public:
  explicit TAHomePageQVF(QWidget* parent = nullptr);
  ~TAHomePageQVF() override;

  QTabBar* tc = nullptr;
  QWidget* GridPanel1 = nullptr;
  QWidget* pnlButtons = nullptr;
  QLabel* lblCorvelleModule = nullptr;
  QLabel* lblFileslocation = nullptr;
  QLabel* lblDate = nullptr;
  QLabel* lblDay = nullptr;
  QLabel* lblQVNotUpdatedToday = nullptr;
  QPushButton *btnTeacherTT = nullptr, *btnRoomTT = nullptr, *btnStudentTT = nullptr;
  QPushButton *btnTeacherClassList = nullptr, *btnRoomClassList = nullptr, *btnRCClassList = nullptr;
  QPushButton *btnActivityAtt = nullptr, *btnStudentLists = nullptr, *btnBulletin = nullptr;
  QPushButton *btnExcelFiles = nullptr, *BtnWordFiles = nullptr, *BtnPDFFiles = nullptr;
  QPushButton *sbDisplay = nullptr, *SpeedButton1 = nullptr, *btnHelp = nullptr, *btnExit = nullptr;

  QMenu* mnEdit = nullptr;
  QAction *mmPrint = nullptr, *mmPrintSupplementaryList = nullptr, *mmExit = nullptr;
  QAction *mmFind = nullptr, *mmFindItem = nullptr, *mmSortColumnAscending = nullptr, *mmSortColumnDescending = nullptr;
  QAction *mmSortName = nullptr, *mmSortCode = nullptr, *mmRefreshDisplay = nullptr;
  QAction *mmHomePage = nullptr, *mmPreviousTask = nullptr, *mmTaskTreeShow = nullptr, *mmSuppListShow = nullptr;
  QAction *mmSelectItemShow = nullptr, *mmRefresh = nullptr, *mmSelectItem = nullptr, *mmFirstItem = nullptr;
  QAction *mmNextItem = nullptr, *mmPreviousItem = nullptr, *mmLastItem = nullptr, *mmStudentNameDetails = nullptr;
  QAction *mmHelp = nullptr, *mmAbout = nullptr;

  void CreateFormPanels();
  void SetHomePageButtonTexts();
  void pmTasks();
  void tcChange(int index);
  void btnHelpClick();
  void ShowAbout();

  // The "File Open" labels.
  void SetFileLocation(const QString& folder) override;
  void SetDate(const QString& text) override;
  void SetDateRed(bool red) override;
  void SetDay(const QString& text) override;
  void SetNotUpdatedTodayVisible(bool visible) override;
  void SetSettingsHint(const QString& hint) override;
  void SetSelectItemMenuChecked(bool checked) override;

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void BuildMenu();
  void BuildHomePanel();
  void CreateDialogs();
  void AddTaskPopupMenu(QPushButton* button, int firstCode, int lastCode);

  QWidget* fCentral = nullptr;
};

class TGAboutF : public QDialog {
  Q_OBJECT
public:
  explicit TGAboutF(QWidget* parent = nullptr);
  QLabel* lblApplication = nullptr;
  QLabel* lblSchool = nullptr;
  QLabel* lblVersion = nullptr;
  QLabel* lblConfiguredBy = nullptr;
  QLabel* lblLink = nullptr;
  void Fill();
};

// A label in the bold form of its parent's font.
QLabel* BoldLabel(const QString& text, QWidget* parent);

extern TAHomePageQVF* AHomePageQVF;  // the main window; null while there is none
extern TGAboutF* GAboutF;

}  // namespace corvelle
