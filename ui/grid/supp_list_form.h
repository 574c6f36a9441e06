#pragma once
// The supplementary list pane beside the grid: a small window with a caption strip, its own grid and a
// memo, one shown at a time. Two live from start-up to exit, SuppListF beside the main display and
// SuppListF2 beside the second display's. The pane is docked right, docked at the bottom or floats.
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;
class TAdvStringGrid;
class TAdvStringGridView;
class TGroupTD;
class TRegCore;

enum class TSuppListAlign { Right, Bottom, Floating };

class TSuppListF : public QWidget {
  Q_OBJECT
public:
  explicit TSuppListF(QWidget* parent = nullptr);
  ~TSuppListF() override;

  QWidget* pnlGrd2Top = nullptr;
  QLabel* lbl = nullptr;
  QWidget* pnlButtons = nullptr;
  QToolButton* sbEmailSuppList = nullptr;
  QToolButton* sbPrintSuppList = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  TAdvStringGrid* asg = nullptr;
  TAdvStringGridView* asgView = nullptr;
  QMenu* pm1 = nullptr;
  QAction* pmMakeSelectedItems = nullptr;
  QAction* pmSuppListAlign = nullptr;
  QAction* pmSuppListAlignDefault = nullptr;
  QAction* pmSuppListAlignBottom = nullptr;

  TSuppListAlign Align() const { return fAlign; }
  // Docked right at ARect's width, docked at the bottom, or floating at ARect (in the display's
  // coordinates) as a tool window of its own that the user moves, sizes and closes.
  void SetAlign(TSuppListAlign AAlign, const QRect& ARect = QRect());
  // The pane's rectangle in the display's coordinates, docked or floating.
  QRect PlaceRect() const;
  void MoveTo(const QPoint& AHostPoint);
  // Docks the pane in another display, or takes it out of any (hidden) when AHost is null.
  void SetHost(QWidget* AHost);
  // The width set for the pane docked at the right (the setting, or the user's), and the width it takes
  // there: wider where the columns of its list need it, up to half the display.
  int DockWidth() const { return fDockWidth; }
  int DockedWidth() const;
  // After a fill: docked at the right, the pane takes the width its list needs.
  void FitToList();

  void pmSuppListAlignClick();
  void pmSuppListAlignDefaultClick();
  void pmSuppListAlignBottomClick();
  void sbEmailSuppListClick();
  void sbPrintSuppListClick();

  // The task whose remembered place the pane last took; a hide remembers the place only for that task,
  // so a pane shown and hidden while its task is set up, before it is placed, keeps the task's record.
  QString PlacedForTask;

protected:
  void ReserveDockSpace();
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void PlaceDocked();
  void Reparent(bool AFloating);
  std::unique_ptr<TAdvStringGrid> fGrid;
  QPointer<QWidget> fHost;  // the display the pane docks in
  bool fReparenting = false;
  TSuppListAlign fAlign = TSuppListAlign::Right;
  int fDockWidth = 200;
  int fListWidth = 0;  // what the list last filled needs
  int fBottomHeight = 150;
  bool fCreating = true;
};

extern TSuppListF* SuppListF;
extern TSuppListF* SuppListF2;
extern QString ATaskName;         // the task current when the pane was last shown
extern bool UpdateTheNumber;      // a click in a filled pane, consumed at the next task change

// What the pane asks of routines whose owners come later. Unbound, a slot does nothing (a title slot
// answers the empty text, the e-mail-students question false).
struct TSuppListSlots {
  std::function<void(int)> SetGridSource;               // the grid a print or e-mail takes; 1 this pane
  std::function<void(int AButton)> OpenEmailForm;       // -1: no particular button
  std::function<void(bool AMemo)> PrintGridClickSupp;   // the memo when true, else the grid
  std::function<QString(bool AExcelTab)> TheSuppListTitleSO;
  std::function<QString(bool AExcelTab)> TheSuppListTitleTD;
  std::function<QString(bool AExcelTab)> TheSuppListTitleDO;
  std::function<void(TAdvStringGrid*)> ChangeRoomInSupplist;
  std::function<void(TAdvStringGrid*)> ConnectConstraintRow;
  // The replacements form's top grid is on its "Students" column and has the focus or an e-mail is
  // being prepared.
  std::function<bool()> EmailStudentsActive;
  // Appends the full report of why the two groups clash (their group-clash record's report).
  std::function<void(QStringList& sl, TGroupTD* AGroup1, TGroupTD* AGroup2)> ClashMatrixReportForGroupClashTD;
};

TSuppListSlots& SuppListSlots();
QStringList PendingSuppListSlots();

void SetSuppList(bool SecondForm);
TSuppListF* GetSuppList();         // the current pane; null while it does not exist
TAdvStringGrid* GetSuppListAsg();  // its grid
QPlainTextEdit* GetSuppListMemo(); // its memo

// Placement: docked on the right of the display, or floating at a rectangle of its own.
bool SuppListFloating(const TSuppListF* pane);
bool SuppListDockedRight(const TSuppListF* pane);
void SuppListApplyPlace(TSuppListF* pane, bool ADocked, const QRect& AFloatingRect);
// Where a list at AList goes so that it does not cover the point last remembered over the grid: moved
// vertically when wider than high, otherwise horizontally; unchanged when clear of the point.
QPoint SuppListClearOfPoint(const QRect& AList, bool AFloating, const QSize& AWindow, const QRect& AGrid,
                            const QPoint& APoint);
// The pane's side of RegCore's per-task places: remember where it floats for the task (forget it while
// docked); place it for the current task; keep it clear of the point last remembered over the grid in a
// window of that size.
void SetSuppListAlignRecords(TRegCore& ARegCore, const QString& ATaskName);
void SetSuppListAlign(TRegCore& ARegCore);
void CheckSuppListAlign(const QSize& AWindow);

// Stores the switch and shows the pane when a file is open (or in the staff viewer) and the switch is
// on, else hides it; answers whether it is shown. Both headers' buttons read "ON" or "OFF" by the switch.
bool SuppListShowPane(bool AShow);
void SuppListMenuSettings();
void SetSupplistONOffCaption(bool AShow);
// Shows the lines in the pane's memo and empties the list; hides the pane when there are none.
void SuppListShowMemo(QStringList* sl);
void SuppListTitle(const QString& ATitle);
// The grid shown, the memo hidden and the e-mail button set for the task; the list dispatcher's part.
void SuppListShowGrid();
void SuppListEmailButton();

void sg2ClickResponse();
void sg2DblClickResponse(TAdvStringGrid* asg);
// After a task change: the item of the pane's current row, when the user clicked in a filled pane,
// becomes current.
void SetFocusOnDisplayChange();
void SetFocusOn2(TAdvStringGrid* asg, int arow, int acol);
// Includes exactly the options or students the pane's grid lists, when its columns allow it.
void MakeListSelectedItems(TAdvStringGrid* asg);
// The clash memo of a cell of the third-roll-class matrix: ACol1 counts the matched block pairs of the
// two compared roll classes from 1, ARow1 is the third roll class's block.
void ThirdRollClassClashInfo(int ACol1, int ARow1);
// Binds the pane's routines that the timetable display calls.
void InstallSuppListRoutes();
void SetSupplistRow(int arow);
void SetSupplistCol(int acol);
