#pragma once
// The supplementary-task form: a second display set (header strip, grid, memo, supplementary list and
// select pane) inside its tab control tc1, shown over the main display for a supplementary task. While
// it is open the second set is the current one; closing switches back to the main set.
#include <QDialog>
#include <QStringList>
#include <functional>

#include "core/task_names.h"

class QAction;
class QMenuBar;
class QTabBar;
class QVBoxLayout;

class TSecondF : public QDialog {
  Q_OBJECT
public:
  explicit TSecondF(QWidget* parent = nullptr);

  QTabBar* tc1 = nullptr;
  QWidget* tc1Page = nullptr;  // the area below the tabs that hosts the second display set
  QVBoxLayout* tc1Layout = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  QAction* mmASF = nullptr;  // "Help F1"

  // Closes the form when CheckCanClose allows it, switching back to the main display set.
  void done(int r) override;
  // The close steps after an allowed close; nothing when the form is not open.
  void FormClose();

  bool fOpen = false;               // the second display set is the current one
  bool fActivateInfoShown = false;  // the activation message of this opening was shown
  int fShownTab = -1;               // the tab whose display is shown

  // Handlers no control uses.
  void tcSecondChange() {}
  void sg1DblClick() {}
  void SpinEdit1Change() {}
  void checkbox1Click() {}
  void sg1MouseUp() {}

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void TabCurrentChanged(int AIndex);
};

extern TSecondF* SecondF;

namespace SecondFormUnit {
extern bool EditMode;   // the main grid's edit mode when the form opened
extern bool ListOn;     // the form's display has been built
extern bool StartUp;    // the next activation sizes and centres the form
extern bool OkClicked;  // the form was closed by its OK action
}  // namespace SecondFormUnit

int SecondFormTabIndex();        // the selected tab; -1 without the form or a tab
int SecondFormTabCount();
QString SecondFormTabCaption();  // the selected tab's caption; empty without one
bool SecondFormVisible();

// The tabs of a task: captions in order and the colour of their number images (0 blue, 1 yellow,
// 2 green); no captions for a task without tabs.
struct TSecondFormTabs {
  QStringList captions;
  int images = 0;
};
TSecondFormTabs SecondFormTabsFor(TModule AModule, int ATask);

// Shows the second form for the current task; true when it was closed with OK.
bool OpenSecondForm();
// The OK (AModal true) or Cancel action of a task button.
void OkClick(bool AModal);
void UpDateComponents(bool OnShow);
void tcCaptions();
void Formatdisplay();
void OnFormActivate();
bool CheckCanClose();
void SetSgVisible(bool ShowSg);
void tcTabChanging(int AFromTab);
void tcTabChange();

// What the form asks of routines whose owners come later. Unbound, a question answers its neutral
// value (no staffing change, nothing pending, no compare file, a valid calendar edit) and an action
// does nothing.
struct TSecondFormSlots {
  std::function<bool()> TestRestoreTeachers;  // every class and duty keeps its teacher from before
  std::function<bool()> hasRestored;          // no auto-staffing proposal is pending
  std::function<void()> ConfirmIt;            // commits the proposals
  std::function<void()> AutoStaffButtonsEnabled;
  std::function<void()> ColourLabelsTeacherEdit;
  std::function<void()> ColourLabelsRoomEdit;
  std::function<bool()> StudentCompareFilePresent;  // a compare file is chosen, named and exists
  std::function<void()> StudentsCompareButtonsEnabled;
  std::function<bool()> CalendarEditValid;      // TCalendarDO.fEditValid
  std::function<void()> SetCalendarEditValid;   // marks it valid
  std::function<void()> OkDates;                // accepts the activity dates
  std::function<void()> FreeClassSOListTemp;
};
TSecondFormSlots& SecondFormSlots();
QStringList PendingSecondFormSlots();

// Binds the OK and Cancel button actions.
void InstallSecondForm();
