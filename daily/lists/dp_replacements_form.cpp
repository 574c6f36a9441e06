/*
 * Drives the two-pane display for allocating replacement teachers and reassigning rooms, with the
 * dialog that chooses its optional columns and the legend windows. One form serves both tasks: the
 * handlers ask RoomTask() at each event and pass the work to the room unit or the teacher unit.
 * The upper grid lists the work for the current session, and the lower grid shows the session at
 * the current position plus the shared offset DPReplacementsPeriodIndex. Period, sort, faculty and
 * column changes store their new state first and then call RebuildBtm, which refills the lower
 * grid and revalidates the buttons. Other units reach the form through named routines bound in
 * CreateDPReplacementsF, and ShowForTask and CloseForm swap it with the main grid.
 */
#include "daily/lists/dp_replacements_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>

#include "core/project.h"
#include "core/the_number.h"
#include "daily/lists/cell_look_rules_do.h"
#include "daily/lists/dp_allocate_teacher_replacements_unit.h"
#include "daily/lists/dp_reassign_rooms_unit.h"
#include "daily/lists/replacement_grids_do.h"
#include "daily/lists/room_reassign_grids_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reg_d.h"
#include "platform/flow_layout.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/home_page_hooks.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form.h"
#include "ui/grid/supp_list_form.h"

// The three window pointers are null until their Create function runs and again after their Free
// function; the bound routines and the Show functions test them for that reason.
TDPReplacementsF* DPReplacementsF = nullptr;
TDPAllocateTeacherReplacementsLegendF* DPAllocateTeacherReplacementsLegendF = nullptr;
TDPReAssignRoomLegendF* DPReAssignRoomLegendF = nullptr;

namespace {

// The texts are also the stored values: SortChanged saves the item's text and ShowForTask looks it
// up again, so a saved choice whose text is edited here no longer matches and falls back to the
// first entry.
const QStringList kTeacherSorts = {"1. Sort by Teachers (default)", "2. Sort by Total", "3. Sort by Available Teacher",
                                   "4. Sort by Index", "5. Sort by In Lieu", "6. Sort by U/Cy", "7. Sort by U",
                                   "8. Sort by UR", "9. Sort by C", "10. Sort by C+U", "11. Sort by TC",
                                   "12. Sort by CL", "13. Sort by OL"};
const QStringList kRoomSorts = {"1. Sort by Rooms (default)", "2. Sort by Available Rooms", "3. Sort by Seats"};

// The form serves the room reassignment task while it is current, else the teacher replacement task.
bool RoomTask() { return Project && Project->GetTaskDO() == DPReassignRooms; }

// The width is measured without the '&', which marks the shortcut letter and takes no room of its
// own. The caption is copied first because remove() changes the string in place. A caption
// measuring 80 pixels gives a button of 109.
QPushButton* SpeedButton(QWidget* AParent, const QString& ACaption, const QString& AHint) {
  auto* button = new QPushButton(ACaption, AParent);
  button->setToolTip(AHint);
  button->setFixedWidth(button->fontMetrics().horizontalAdvance(QString(ACaption).remove('&')) + 29);
  return button;
}

// Without a day list the count is 0, so no later position exists and Next Period is disabled.
int DaySessionCount() {
  const TPeriodYardDutySessionDODAYList* day = PeriodYardDutySessionDAYList();
  return day ? day->Count() : 0;
}
// Positions count from 1 and the list from 0, so position 1 reads Items(0). A missing list or
// session counts as not being yard duty; the callers keep the position within the day.
bool IsYardDutyAt(int APosition) {
  const TPeriodYardDutySessionDODAYList* day = PeriodYardDutySessionDAYList();
  const TPeriodYardDutySessionTD* session = day ? day->Items(APosition - 1) : nullptr;
  return session && session->GetYardDutySession();
}

// Tells whether the upper grid holds real entries: row 1 must exist and have text in the session
// position column, which differs between the two tasks. The column count is tested before the cell
// is read, so the one-cell grid left by CloseForm gives false.
bool HasTopRows(const TAdvStringGrid* asg) {
  const int col = RoomTask() ? ReassignRoomsTop::SessionPos : ReplacementsTop::SessionPos;
  return asg && asg->RowCount() > 1 && asg->ColCount() > col && !asg->Cells(col, 1).isEmpty();
}

// Shared by the legend link and Ctrl+L, so both open the legend of the task that is current at
// that moment.
void ShowTaskLegend() {
  if (RoomTask())
    ShowReAssignRoomLegend();
  else
    ShowLegendForm(QString(), false);
}

}  // namespace

// The two grids are created without a parent and belong to this form, while their views are child
// widgets of the splitter. The destructor depends on that difference.
TDPReplacementsF::TDPReplacementsF(QWidget* AParent)
    : QWidget(AParent), asgTop(new TAdvStringGrid), asgBtm(new TAdvStringGrid) {
  setObjectName(QStringLiteral("DPReplacementsF"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The control strip flows: what does not fit in the form's width goes to a further row.
  auto* stripPanel = new QWidget(this);
  stripPanel->setObjectName(QStringLiteral("pnlFlwControls"));
  auto* strip = new TFlowLayout(stripPanel);
  strip->setContentsMargins(0, 0, 0, 0);
  sbDisplay = SpeedButton(this, "Show in &Lower Pane", "Columns to show in lower pane");
  SbPreviousPeriod = SpeedButton(this, "&Previous Period", "Go to previous period in lower pane");
  sbNextPeriod = SpeedButton(this, "&Next Period", "Go to next period in lower pane");
  sbSamePeriod = SpeedButton(this, "Sa&me Period",
                             "Show same period in lower pane as  is in the upper pane (required to select replacement "
                             "from lower pane)");
  cbSortColBtm = new QComboBox(this);
  cbSortColBtm->setToolTip(QStringLiteral("Sort on column indicated"));
  rgFacultyHighLight = new QGroupBox(QStringLiteral("Highlight replacement teachers in same "), this);
  auto* radios = new QHBoxLayout(rgFacultyHighLight);
  rbFaculty = new QRadioButton(QStringLiteral("Faculty"), rgFacultyHighLight);
  rbFacultyGroup = new QRadioButton(QStringLiteral("Faculty Group"), rgFacultyHighLight);
  radios->addWidget(rbFaculty);
  radios->addWidget(rbFacultyGroup);
  lblLegend = new QLabel(QStringLiteral("<a href=\"legend\">Legend</a>"), this);
  lblLegend->setToolTip(QStringLiteral("Ctrl + L to open Legend"));
  for (QWidget* w : std::initializer_list<QWidget*>{sbDisplay, SbPreviousPeriod, sbNextPeriod, sbSamePeriod,
                                                    cbSortColBtm, rgFacultyHighLight, lblLegend})
    strip->addWidget(w);
  layout->addWidget(stripPanel);
  // The supplementary list docks beside the grids alone: the strip above keeps its width and its rows, so
  // the grids stay where they are when the list opens.
  pnlGrids = new QWidget(this);
  pnlGrids->setObjectName(QStringLiteral("pnlGrids"));
  auto* gridsLayout = new QVBoxLayout(pnlGrids);
  gridsLayout->setContentsMargins(0, 0, 0, 0);
  auto* split = new QSplitter(Qt::Vertical, pnlGrids);
  // Each view is built on its grid object and shows it, so the grid has to outlive the view.
  asgTopView = new TAdvStringGridView(asgTop, split);
  asgBtmView = new TAdvStringGridView(asgBtm, split);
  split->addWidget(asgTopView);
  split->addWidget(asgBtmView);
  gridsLayout->addWidget(split, 1);
  layout->addWidget(pnlGrids, 1);
  asgTop->SetBalloonEnable(false);

  using namespace DPAllocateTeacherReplacementsUnit;
  // Bare names such as sgClickTop, sgDbClickTop and EditApply in the handlers below come from the
  // teacher replacement unit; the room unit's functions of the same name are called with their
  // namespace.
  connect(sbNextPeriod, &QPushButton::clicked, this, [this] { NextPeriod(); });
  connect(SbPreviousPeriod, &QPushButton::clicked, this, [this] { PreviousPeriod(); });
  connect(sbSamePeriod, &QPushButton::clicked, this, [this] { SamePeriod(); });
  // The activated signal comes only from a choice by the user, so filling the box and setting its
  // index in ShowForTask does not store a sort or rebuild the grid.
  connect(cbSortColBtm, &QComboBox::activated, this, [this](int AIndex) { SortChanged(AIndex); });
  connect(rbFaculty, &QRadioButton::clicked, this, [this] { FacultyChanged(); });
  connect(rbFacultyGroup, &QRadioButton::clicked, this, [this] { FacultyChanged(); });
  // Cancelling the column dialog returns false and leaves the lower grid as it is.
  connect(sbDisplay, &QPushButton::clicked, this, [this] {
    if (ShowColumnChoice()) RebuildBtm();
  });
  connect(lblLegend, &QLabel::linkActivated, this, [] { ShowTaskLegend(); });
  auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+L")), this);
  connect(shortcut, &QShortcut::activated, this, [] { ShowTaskLegend(); });

  // The task is tested inside each grid handler and not when the handler is set, so one set of
  // handlers stays valid when the form changes from one task to the other.
  asgTop->OnClickCell = [](int, int) {
    if (RoomTask())
      DPReassignRoomsUnit::sgClickTop();
    else
      sgClickTop();
  };
  asgTop->OnDblClickCell = [](int ACol, int) {
    // In the teacher task these are the two columns that OnCanEditCell can open for typing, so a
    // double click there is not taken as an allocation.
    if (ACol == ReplacementsTop::Count || ACol == ReplacementsTop::Notes) return;
    if (RoomTask())
      DPReassignRoomsUnit::sgDbClickTop(true);
    else
      sgDbClickTop(true);
  };
  asgTop->OnCanEditCell = [this](int ACol, int ARow, bool& canEdit) {
    using namespace ReplacementsTop;
    if (RoomTask()) {
      canEdit = ACol == ReassignRoomsTop::Notes;
      return;
    }
    // Notes can be edited in every row. Count needs a row that already has a replacement record
    // and a replacement teacher and that is not composite; without those the cell stays read-only.
    canEdit = ACol == Notes || (ACol == Count && !asgTop->Cells(RepId, ARow).isEmpty() &&
                                asgTop->Cells(IsComposite, ARow) != QLatin1String("1") &&
                                !asgTop->Cells(ReplacementTeacher, ARow).isEmpty());
  };
  // In the teacher task an accepted edit relists the whole upper grid. The row is then selected
  // again and sgClickTop is run for it. The row is checked against the new row count because the
  // relisted grid may be shorter.
  asgTop->OnCellValidate = [this](int ACol, int ARow, QString& value, bool& valid) {
    if (RoomTask()) {
      valid = DPReassignRoomsUnit::EditApply(ACol, ARow, value);
      return;
    }
    valid = EditApply(ACol, ARow, value);
    // A refused edit stops here, before anything is relisted.
    if (!valid) return;
    ListDPAllocateTeacherReplacementsTop(asgTop);
    if (ARow < asgTop->RowCount()) asgTop->SetRow(ARow);
    sgClickTop();
    // The value is handed back by reference, so the text taken over is the one the relisted cell
    // shows and not the text as typed.
    if (ARow < asgTop->RowCount()) value = asgTop->Cells(ACol, ARow);
  };
  asgBtm->OnClickCell = [](int, int) {
    if (RoomTask())
      DPReassignRoomsUnit::sgClickBtm();
    else
      sgClickBtm();
  };
  // The room task's lower grid takes its colours from the daily cell rules: each room's state at each
  // session, the shown session's column highlighted.
  asgBtm->OnGetCellColor = [this](int ACol, int ARow, TGridDrawState, TColor& brush, TGridFont& font) {
    // The teacher task keeps the colours the grid passed in, and so do the fixed heading rows and
    // columns in both tasks.
    if (!RoomTask() || ARow < asgBtm->FixedRows() || ACol < asgBtm->FixedCols()) return;
    const QString text = asgBtm->Cells(ACol, ARow);
    // The brush comes first because the font colour is worked out from the new background, not
    // from the one passed in.
    brush = BrushColorDO(asgBtm, ACol, ARow, text, brush);
    font.Color = FontColorDO(asgBtm, ACol, ARow, text, brush);
  };
  asgBtm->OnDblClickCell = [](int, int) {
    if (RoomTask())
      DPReassignRoomsUnit::sgDbClickTop(false);
    else
      sgDbClickTop(false);
  };
  hide();
}

// The order matters. A supplementary list still docked in pnlGrids would be destroyed with it as a
// child widget, so it first goes back to the main grid. The views are deleted before the grids
// they show; left to Qt they would go only after this body, when the grids no longer exist.
TDPReplacementsF::~TDPReplacementsF() {
  if (SuppListF && SuppListF->parentWidget() == pnlGrids) SuppListF->SetHost(asgF);
  delete asgTopView;
  delete asgBtmView;
  asgTopView = asgBtmView = nullptr;
  delete asgTop;
  delete asgBtm;
}

// Sets the control strip for the current task from the stored settings, then takes the main grid's
// place. It does not fill the grids.
void TDPReplacementsF::ShowForTask() {
  const TRegD* reg = RegD();
  const bool rooms = RoomTask();
  const QStringList& sorts = rooms ? kRoomSorts : kTeacherSorts;
  cbSortColBtm->clear();
  cbSortColBtm->addItems(sorts);
  // The setting holds the item's text, not its number. A text that is not in the list gives -1 and
  // selects entry 0, the default sort.
  const int index = sorts.indexOf(rooms ? reg->fDPReplacementsSortRoomBtm : reg->fDPReplacementsSortTeacherBtm);
  cbSortColBtm->setCurrentIndex(index >= 0 ? index : 0);
  // The faculty highlight and the column choice apply to teachers only, so the room task hides
  // both.
  rgFacultyHighLight->setVisible(!rooms);
  sbDisplay->setVisible(!rooms);
  (reg->fDPShowInFaculty ? rbFaculty : rbFacultyGroup)->setChecked(true);
  HomePageHooks().HostDisplay(DOM, this);
  if (asgF) asgF->hide();
  show();
  // The supplementary list works beside the two grids while the task is current.
  if (SuppListF) SuppListF->SetHost(pnlGrids);
}

// Does nothing when the form is not visible, so a repeated call cannot bring the main grid back
// over another display.
void TDPReplacementsF::CloseForm() {
  if (!isVisible()) return;
  hide();
  // Each grid is cut down to one blank cell, which makes HasTopRows false until the next listing.
  asgTop->SetRowCount(1);
  asgTop->SetColCount(1);
  asgTop->SetCells(0, 0, QString());
  asgBtm->SetRowCount(1);
  asgBtm->SetColCount(1);
  asgBtm->SetCells(0, 0, QString());
  // The supplementary list returns to the main grid, undoing the docking done by ShowForTask.
  if (SuppListF) SuppListF->SetHost(asgF);
  if (asgF) asgF->show();
}

// With the current session at position 3 and an offset of -1, the lower pane shows position 2.
int TDPReplacementsF::ShownPosition() const {
  return GetTheNumber(lnPeriodYardDutySessionDayDO) + DPReplacementsPeriodIndex;
}

// Every change to the lower pane ends here. The listing is told whether the upper grid has
// entries, and the buttons are checked afterwards because the shown position may have moved.
void TDPReplacementsF::RebuildBtm() {
  if (RoomTask())
    ListDPReassignRoomsBtm(asgBtm, DPReplacementsPeriodIndex, HasTopRows(asgTop));
  else
    ListDPAllocateTeacherReplacementsBtm(asgBtm, DPReplacementsPeriodIndex, HasTopRows(asgTop));
  ValidateNextPreviousButtons();
}

// Looks outwards from the shown position for a session that is not yard duty and enables a
// direction only if it finds one. With 6 sessions, position 4 shown and yard duty at 5, Next stays
// enabled because of position 6; if 6 were yard duty too, it would be disabled.
void TDPReplacementsF::ValidateNextPreviousButtons() {
  const int shown = ShownPosition();
  const int count = DaySessionCount();
  bool next = false, previous = false;
  for (int pos = shown + 1; pos <= count && !next; ++pos) next = !IsYardDutyAt(pos);
  for (int pos = shown - 1; pos >= 1 && shown > 1 && !previous; --pos) previous = !IsYardDutyAt(pos);
  // Same Period depends on the upper grid having entries, not on the current offset.
  sbSamePeriod->setEnabled(HasTopRows(asgTop));
  sbNextPeriod->setEnabled(next);
  SbPreviousPeriod->setEnabled(previous);
}

// Steps forward over yard duties. With the current session at 3, offset 0 and yard duty at 4, the
// offset becomes 2 and position 5 is shown.
void TDPReplacementsF::NextPeriod() {
  const int s = GetTheNumber(lnPeriodYardDutySessionDayDO);
  const int count = DaySessionCount();
  int offset = DPReplacementsPeriodIndex + 1;
  if (s + offset > count) return;
  while (s + offset <= count && IsYardDutyAt(s + offset)) ++offset;
  // Only yard duties were left in the day, so the stored offset and the lower pane stay unchanged.
  if (s + offset > count) return;
  DPReplacementsPeriodIndex = offset;
  RebuildBtm();
}

// The mirror of NextPeriod, with offsets that may go negative. With the current session at 4,
// offset 0 and yard duty at 3, the offset becomes -2 and position 2 is shown. The skipping ends at
// position 1 at the latest, so the position never drops below the start of the day.
void TDPReplacementsF::PreviousPeriod() {
  const int s = GetTheNumber(lnPeriodYardDutySessionDayDO);
  int offset = DPReplacementsPeriodIndex - 1;
  if (s + offset < 1) return;
  while (s + offset > 1 && IsYardDutyAt(s + offset)) --offset;
  DPReplacementsPeriodIndex = offset;
  RebuildBtm();
}

// Offset 0 puts the lower pane back on the session of the upper pane, which is needed before a
// replacement can be picked from below.
void TDPReplacementsF::SamePeriod() {
  DPReplacementsPeriodIndex = 0;
  RebuildBtm();
}

void TDPReplacementsF::SortChanged(int AIndex) {
  // An index outside the list, such as -1 for no selection, would otherwise overwrite the stored
  // sort with a blank text.
  if (AIndex < 0 || AIndex >= cbSortColBtm->count()) return;
  (RoomTask() ? RegD()->fDPReplacementsSortRoomBtm : RegD()->fDPReplacementsSortTeacherBtm) =
      cbSortColBtm->itemText(AIndex);
  RebuildBtm();
}

// Both radio buttons call this. They exclude each other within their group box, so the state of
// one is enough to store the choice.
void TDPReplacementsF::FacultyChanged() {
  RegD()->fDPShowInFaculty = rbFaculty->isChecked();
  RebuildBtm();
}

// ---- column choice -------------------------------------------------------------------------------------

namespace {

// Pairs a check box caption with a pointer to the bool member of TRegD that it controls, so
// loading and storing can be one loop over the table.
struct TColumnSetting {
  const char* caption;
  bool TRegD::*setting;
};
// The order fixes the order of the check boxes and their indexes. The dialog picks out the two
// "Last 10 Days" rows as entries 8 and 9, so a row added or moved above them means changing those
// indexes as well.
const TColumnSetting kColumns[] = {
    {"Total", &TRegD::fShowTotal},
    {"Index", &TRegD::fShowIndex},
    {"In Lieu", &TRegD::fShowInLieu},
    {"U/Cy : Uncounted Cycle", &TRegD::fShowCycle},
    {"UR : Uncounted Remaining (In Lieu + U/Cy)", &TRegD::fShowUCT},
    {"C : Count", &TRegD::fShowCount},
    {"U : Uncounted", &TRegD::fShowUC},
    {"C+U :  Total Replacements for Today", &TRegD::fShowCUC},
    {"Last 10 Days", &TRegD::fShowLast10},
    {"Last 10 Days (Uncounted)", &TRegD::fShowLast10Uncounted},
    {"TC : Total Count", &TRegD::fShowTC},
    {"CL : Cycle Limit", &TRegD::fShowCL},
    {"OL : Overall Limit", &TRegD::fShowOL},
};

}  // namespace

TDPAllocateTeacherReplacementsShowF::TDPAllocateTeacherReplacementsShowF(QWidget* AParent) : QDialog(AParent) {
  setWindowTitle(QStringLiteral("Show In Lower Pane"));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(QStringLiteral("Optional Columns to Display"), this);
  auto* boxes = new QVBoxLayout(group);
  for (const TColumnSetting& column : kColumns) {
    auto* box = new QCheckBox(QString::fromUtf8(column.caption), group);
    fBoxes << box;
    boxes->addWidget(box);
  }
  // These indexes count from 0 in kColumns: Total is 0, Last 10 Days is 8 and its uncounted
  // variant is 9.
  fLast10 = fBoxes[8];
  fLast10Uncounted = fBoxes[9];
  fLast10Uncounted->setContentsMargins(16, 0, 0, 0);
  // The clicked signal does not fire when code sets the box, which is why LoadSettings calls
  // Last10Changed itself.
  connect(fLast10, &QCheckBox::clicked, this, [this] { Last10Changed(); });
  layout->addWidget(group);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

// The closing call brings the dependent box into line: if the settings have Last 10 Days off but
// its uncounted variant on, the variant is shown cleared and disabled.
void TDPAllocateTeacherReplacementsShowF::LoadSettings() {
  const TRegD* reg = RegD();
  for (int k = 0; k < fBoxes.size(); ++k) fBoxes[k]->setChecked(reg->*kColumns[k].setting);
  Last10Changed();
}

// Writes every box back, disabled ones included, so an uncounted variant cleared by Last10Changed
// is stored as off.
void TDPAllocateTeacherReplacementsShowF::StoreSettings() {
  TRegD* reg = RegD();
  for (int k = 0; k < fBoxes.size(); ++k) reg->*kColumns[k].setting = fBoxes[k]->isChecked();
}

// The uncounted variant only has meaning together with Last 10 Days. Clearing the main box clears
// and disables it; ticking the main box again enables it but does not restore its earlier tick.
void TDPAllocateTeacherReplacementsShowF::Last10Changed() {
  if (!fLast10->isChecked()) fLast10Uncounted->setChecked(false);
  fLast10Uncounted->setEnabled(fLast10->isChecked());
}

// The dialog is created at the first use and then kept. The settings are read again at each
// opening, so ticks left over from a cancelled visit do not reappear.
bool ShowColumnChoice() {
  static TDPAllocateTeacherReplacementsShowF* dialog = nullptr;
  if (!dialog) dialog = new TDPAllocateTeacherReplacementsShowF(DPReplacementsF);
  dialog->LoadSettings();
  if (dialog->exec() != QDialog::Accepted) return false;
  dialog->StoreSettings();
  return true;
}

// ---- legend -------------------------------------------------------------------------------------------

namespace {

// A 12 by 12 label with a corner radius of 6, half its side, is drawn as a round dot; the caption
// takes the rest of the row.
QWidget* Swatch(QWidget* AParent, const char* AColour, const QString& ACaption) {
  auto* row = new QWidget(AParent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* dot = new QLabel(row);
  dot->setFixedSize(12, 12);
  dot->setStyleSheet(QStringLiteral("background:%1; border:1px solid gray; border-radius:6px;").arg(AColour));
  layout->addWidget(dot);
  layout->addWidget(new QLabel(ACaption, row), 1);
  return row;
}

// Builds one titled box of legend lines. An item with a colour becomes a dot and caption, and an
// item with a null colour, as in the code lists, becomes a plain label.
QGroupBox* Group(QWidget* AParent, const QString& ATitle, const QList<QPair<const char*, QString>>& AItems) {
  auto* group = new QGroupBox(ATitle, AParent);
  auto* layout = new QVBoxLayout(group);
  for (const auto& item : AItems)
    layout->addWidget(item.first ? Swatch(group, item.first, item.second) : new QLabel(item.second, group));
  return group;
}

}  // namespace

// One window holds the guides for both teacher and emergency displays, and ShowLegendForm picks
// which is visible. It is not modal, so the grids can be used while it is open.
TDPAllocateTeacherReplacementsLegendF::TDPAllocateTeacherReplacementsLegendF(QWidget* AParent) : QDialog(AParent) {
  setWindowTitle(QStringLiteral("Teacher Replacements Legend"));
  setModal(false);
  auto* layout = new QGridLayout(this);
  gbTeachers = Group(this, "Colour Guide",
                     {{"#FFFF00", "Lesson cancelled"},
                      {"#00FFFF", "Teacher absent"},
                      {"#A6CAF0", "Teacher absent due to activity"},
                      {"#0000FF", "Teacher absent (Counted)"},
                      {"#00FF00", "Teacher in same faculty / faculty group as class"},
                      {"#E19BA9", "Load of replacements assigned"},
                      {"#C0DCC0", "Load of replacements available"}});
  gbEmergency = Group(this, "Colour Guide",
                      {{"#FF0000", "X- Activity cannot use"},
                       {"#E19BA9", "X- Activity cannot use"},
                       {"#C0DCC0", "Available"},
                       {"#A6CAF0", "Activity Available"},
                       {"#E19BA9", "Load of replacements used"},
                       {"#C0DCC0", "Load of replacements available"}});
  QGroupBox* codes = Group(this, "Codes",
                           {{nullptr, "C: Counted replacement"},
                            {nullptr, "D: Uncounted replacement"},
                            {nullptr, "L:  Normal lesson"},
                            {nullptr, "M: Meeting"},
                            {nullptr, "N: Not at school"},
                            {nullptr, "U: Unavailable"},
                            {nullptr, "X: Cannot use Emergency Teacher"},
                            {nullptr, "Y: Yard duty"}});
  auto* headings = new QGroupBox(QStringLiteral("Column Headings"), this);
  auto* columns = new QGridLayout(headings);
  // This box spans three rows on the left, beside the period, cycle and file boxes stacked on the
  // right.
  columns->addWidget(Group(headings, "For selected day",
                           {{nullptr, "Total: Total timetabled load"},
                            {nullptr, "In Lieu: Replacements remaining due to cancelled lessons"},
                            {nullptr, "UR:  Total uncounted replacements remaining (In Lieu+ U/Cy)"},
                            {nullptr, "C: Counted replacements allocated"},
                            {nullptr, "U:  Uncounted replacements allocated"},
                            {nullptr, "C+U: Total replacements allocated"}}),
                     0, 0, 3, 1);
  columns->addWidget(Group(headings, "For period", {{nullptr, "Index:  Prioritised ranking"}}), 0, 1);
  columns->addWidget(Group(headings, "For cycle",
                           {{nullptr, "U/Cy: Uncounted replacements remaining"},
                            {nullptr, "CL: Counted replacements remaining"}}),
                     1, 1);
  columns->addWidget(Group(headings, "For the file",
                           {{nullptr, "TC: Total counted replacements allocated"},
                            {nullptr, "OL:  Counted replacements remaining"}}),
                     2, 1);
  // Both colour guides occupy the same grid cell, so only one may be visible at a time. The
  // emergency guide therefore starts hidden.
  layout->addWidget(gbTeachers, 0, 0);
  layout->addWidget(gbEmergency, 0, 0);
  layout->addWidget(codes, 0, 1);
  layout->addWidget(headings, 1, 0, 1, 2);
  gbEmergency->hide();
}

TDPReAssignRoomLegendF::TDPReAssignRoomLegendF(QWidget* AParent) : QDialog(AParent) {
  setWindowTitle(QStringLiteral("Room Replacements Legend"));
  setModal(false);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(Group(this, "Codes",
                          {{nullptr, "E: Room edit"}, {nullptr, "L: Normal lesson"}, {nullptr, "R: Room reassign"}}));
  layout->addWidget(Group(this, "Colour Guide",
                          {{"#FFFF00", "Lesson cancelled"},
                           {"#00FFFF", "Room made available"},
                           {"#FF0000", "Room made unavailable"}}));
}

// The window is created on first use with the form as its parent. Raising it brings forward one
// that is already open behind other windows.
void ShowReAssignRoomLegend() {
  if (!DPReAssignRoomLegendF) CreateDPReAssignRoomLegendF(DPReplacementsF);
  DPReAssignRoomLegendF->show();
  DPReAssignRoomLegendF->raise();
}

// The same window serves the replacement and the teacher summary displays, so the title and both
// guides are set at each call; otherwise those of the previous caller would remain.
void ShowLegendForm(const QString& ATitle, bool AEmergency) {
  if (!DPAllocateTeacherReplacementsLegendF) CreateDPAllocateTeacherReplacementsLegendF(DPReplacementsF);
  TDPAllocateTeacherReplacementsLegendF* form = DPAllocateTeacherReplacementsLegendF;
  form->setWindowTitle(ATitle.isEmpty() ? QStringLiteral("Teacher Replacements Legend") : ATitle);
  form->gbTeachers->setVisible(!AEmergency);
  form->gbEmergency->setVisible(AEmergency);
  form->show();
  form->raise();
}

// ---- life ---------------------------------------------------------------------------------------------

void CreateDPReplacementsF(QWidget* AOwner) {
  // A second call keeps the existing form and does not bind the routines again.
  if (DPReplacementsF) return;
  DPReplacementsF = new TDPReplacementsF(AOwner);
  for (const char* name : {"TDPReplacementsF.Hide", "TDPReplacementsF.ShowForTask",
                           "TDPReplacementsF.ValidateNextPreviousButtons"})
    DeclareTaskRoutine<void()>(QString::fromLatin1(name));
  for (const char* grid : {"TDPReplacementsF.asgTop", "TDPReplacementsF.asgBtm"})
    DeclareTaskRoutine<TAdvStringGrid*()>(QString::fromLatin1(grid));
  // The bound functions look up the global pointer at each call and do not capture the form, so
  // after FreeDPReplacementsF the grids come back as null and the other routines do nothing.
  BindTaskRoutine<TAdvStringGrid*()>(QStringLiteral("TDPReplacementsF.asgTop"),
                                     [] { return DPReplacementsF ? DPReplacementsF->asgTop : nullptr; });
  BindTaskRoutine<TAdvStringGrid*()>(QStringLiteral("TDPReplacementsF.asgBtm"),
                                     [] { return DPReplacementsF ? DPReplacementsF->asgBtm : nullptr; });
  // Reports true only while the form is visible and the upper grid's current column is Students.
  SuppListSlots().EmailStudentsActive = [] {
    return DPReplacementsF && DPReplacementsF->isVisible() && DPReplacementsF->asgTop->Col() == ReplacementsTop::Students;
  };
  // The routine named Hide runs CloseForm, so the grids are also cleared and the main grid comes
  // back; a plain hide would do neither.
  BindTaskRoutine<void()>(QStringLiteral("TDPReplacementsF.Hide"), [] {
    if (DPReplacementsF) DPReplacementsF->CloseForm();
  });
  BindTaskRoutine<void()>(QStringLiteral("TDPReplacementsF.ShowForTask"), [] {
    if (DPReplacementsF) DPReplacementsF->ShowForTask();
  });
  BindTaskRoutine<void()>(QStringLiteral("TDPReplacementsF.ValidateNextPreviousButtons"), [] {
    if (DPReplacementsF) DPReplacementsF->ValidateNextPreviousButtons();
  });
}

// The slot is emptied before the form goes, and the pointer is set to null afterwards because the
// routines stay bound and test it. Legends opened on demand are child windows of the form, so
// their own Free functions have to run earlier.
void FreeDPReplacementsF() {
  SuppListSlots().EmailStudentsActive = nullptr;
  delete DPReplacementsF;
  DPReplacementsF = nullptr;
}

// The teacher summary hook is set even if the window already exists. It goes through
// ShowLegendForm, which creates the window again if it has been freed in the meantime.
void CreateDPAllocateTeacherReplacementsLegendF(QWidget* AOwner) {
  if (!DPAllocateTeacherReplacementsLegendF)
    DPAllocateTeacherReplacementsLegendF = new TDPAllocateTeacherReplacementsLegendF(AOwner);
  HeaderUnitRoutines.ShowTeacherSummaryLegend = [](bool AEmergency) {
    ShowLegendForm(QStringLiteral("Teacher Summary Legend"), AEmergency);
  };
}

void FreeDPAllocateTeacherReplacementsLegendF() {
  delete DPAllocateTeacherReplacementsLegendF;
  DPAllocateTeacherReplacementsLegendF = nullptr;
}

void CreateDPReAssignRoomLegendF(QWidget* AOwner) {
  if (!DPReAssignRoomLegendF) DPReAssignRoomLegendF = new TDPReAssignRoomLegendF(AOwner);
}

void FreeDPReAssignRoomLegendF() {
  delete DPReAssignRoomLegendF;
  DPReAssignRoomLegendF = nullptr;
}
