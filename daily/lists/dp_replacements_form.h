#pragma once
// The two-pane replacements form of the teacher replacement and room reassignment screens, its column
// choice for the lower pane and the legend windows of the replacement, teacher-summary and room displays.
#include <QDialog>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSplitter;
class TAdvStringGrid;
class TAdvStringGridView;

class TDPReplacementsF : public QWidget {
public:
  explicit TDPReplacementsF(QWidget* AParent = nullptr);
  ~TDPReplacementsF() override;

  void ShowForTask();  // the strip for the current task, then shown in the daily page
  void CloseForm();    // both grids cleared, the main grid back
  void ValidateNextPreviousButtons();
  void NextPeriod();
  void PreviousPeriod();
  void SamePeriod();
  void SortChanged(int AIndex);
  void FacultyChanged();

  TAdvStringGrid* asgTop;
  TAdvStringGrid* asgBtm;
  QWidget* pnlGrids = nullptr;  // the two grids, with the supplementary list docked beside them
  TAdvStringGridView* asgTopView = nullptr;
  TAdvStringGridView* asgBtmView = nullptr;
  QPushButton* sbDisplay = nullptr;
  QPushButton* SbPreviousPeriod = nullptr;
  QPushButton* sbNextPeriod = nullptr;
  QPushButton* sbSamePeriod = nullptr;
  QComboBox* cbSortColBtm = nullptr;
  QGroupBox* rgFacultyHighLight = nullptr;
  QRadioButton* rbFaculty = nullptr;
  QRadioButton* rbFacultyGroup = nullptr;
  QLabel* lblLegend = nullptr;

private:
  int ShownPosition() const;  // 1-based position of the lower pane's session in the day
  void RebuildBtm();
};

class TDPAllocateTeacherReplacementsShowF : public QDialog {
public:
  explicit TDPAllocateTeacherReplacementsShowF(QWidget* AParent = nullptr);
  void LoadSettings();  // each box takes its setting
  void StoreSettings();
  void Last10Changed();

  QList<QCheckBox*> fBoxes;  // in the order of the table of settings
  QCheckBox* fLast10 = nullptr;
  QCheckBox* fLast10Uncounted = nullptr;
};

class TDPAllocateTeacherReplacementsLegendF : public QDialog {
public:
  explicit TDPAllocateTeacherReplacementsLegendF(QWidget* AParent = nullptr);
  QGroupBox* gbTeachers = nullptr;
  QGroupBox* gbEmergency = nullptr;
};

class TDPReAssignRoomLegendF : public QDialog {
public:
  explicit TDPReAssignRoomLegendF(QWidget* AParent = nullptr);
};

extern TDPReplacementsF* DPReplacementsF;
extern TDPAllocateTeacherReplacementsLegendF* DPAllocateTeacherReplacementsLegendF;
extern TDPReAssignRoomLegendF* DPReAssignRoomLegendF;

// The legend window with the title (empty: "Teacher Replacements Legend"), teacher or emergency guide.
void ShowLegendForm(const QString& ATitle, bool AEmergency);
void ShowReAssignRoomLegend();
// True after OK; the settings then hold the boxes.
bool ShowColumnChoice();

void CreateDPReplacementsF(QWidget* AOwner);
void FreeDPReplacementsF();
void CreateDPAllocateTeacherReplacementsLegendF(QWidget* AOwner);
void FreeDPAllocateTeacherReplacementsLegendF();
void CreateDPReAssignRoomLegendF(QWidget* AOwner);
void FreeDPReAssignRoomLegendF();
