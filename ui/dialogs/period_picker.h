#pragma once
// The period picker: a grid of the timetable's days, one row each, with the day's periods across, in
// which the user ticks periods. Used for unavailable periods and period choices.
#include <QDialog>
#include <QStringList>
#include <set>

class QLabel;
class QPushButton;

class TAdvStringGrid;
class TAdvStringGridView;

enum TPeriodType : quint8 {
  ptPeriodsTD, ptPeriodsDO, ptGroupUnavailableAddTD, ptGroupUnavailableEditTD, ptTeacherUnavailableTD,
  ptTeacherNotAtSchoolTD, ptRoomUnavailableTD, ptMeetingUnavailableTD
};

class TSelectPeriodsF : public QDialog {
  Q_OBJECT
public:
  explicit TSelectPeriodsF(QWidget* parent = nullptr);
  ~TSelectPeriodsF() override;

  void FormShow();                  // the note and the grid for the state in hand
  void asgClickCell(int ACol, int ARow);
  void sbSelectAllClick();

  QLabel* lblNote = nullptr;
  TAdvStringGrid* asg = nullptr;
  TAdvStringGridView* asgView = nullptr;
  QPushButton* sbSelectAll = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;
};

extern TSelectPeriodsF* SelectPeriodsF;
extern TPeriodType PeriodTypeUnit;
// Order numbers (1-based places in the period list) of the chosen periods; any number of periods.
extern std::set<int> SelectedItems;

// On OK fills the list with the chosen periods' day-and-period texts in period order and answers true;
// otherwise empties it and answers false.
bool SelectPeriods(QStringList& sl, TPeriodType APeriodType);
// The period's order number at a day's cell; 0 for an empty cell.
int PeriodOrderNoAt(int ACol, int ARow);
void CreateSelectPeriodsF(QWidget* AOwner);
void FreeSelectPeriodsF();
