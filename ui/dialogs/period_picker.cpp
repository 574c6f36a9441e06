/*
 * Lets the user choose periods by clicking grid cells, with SelectedItems as the one record of
 * what is chosen. SelectPeriods seeds that set from the current group, teacher, room or meeting,
 * has FormShow rebuild the grid, runs the form modally and turns the set into texts. The cells
 * hold only period pointers: PeriodOrderNoAt turns a cell into an order number, and clicks and
 * colouring both go through it. Colours are worked out from the set at painting, so a change to it
 * needs just a repaint.
 */
#include "ui/dialogs/period_picker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/the_number.h"
#include "platform/colors.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"
#include "platform/modal_service.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

TSelectPeriodsF* SelectPeriodsF = nullptr;
TPeriodType PeriodTypeUnit = ptPeriodsTD;
std::set<int> SelectedItems;

namespace {

// The list returned still belongs to the current object. Null means that the picker starts with
// nothing chosen, either because the type has no list here or because there is no current object.
const TPeriodUnavailableTDList* PreSelection(TPeriodType AType) {
  switch (AType) {
    case ptGroupUnavailableEditTD: {
      auto* group = TheNumberList ? static_cast<TGroupTD*>(TheNumberList->GetTheObject(lnGroupTD)) : nullptr;
      return group ? &group->_ListPeriodsUnavailable : nullptr;
    }
    case ptTeacherUnavailableTD:
    case ptTeacherNotAtSchoolTD: {
      TTeacherTD* teacher = TheTeacherTDObj();
      return teacher ? teacher->GetListPeriodsUnavailable() : nullptr;
    }
    case ptRoomUnavailableTD: {
      TRoomTD* room = TheRoomTDObj();
      return room ? &room->_ListPeriodsUnavailable : nullptr;
    }
    case ptMeetingUnavailableTD: {
      TMeetingTD* meeting = TheMeetingTDObj();
      return meeting ? &meeting->_ListPeriodsUnavailable : nullptr;
    }
    default: return nullptr;
  }
}

QString NoteText(TPeriodType AType) {
  switch (AType) {
    case ptGroupUnavailableAddTD:
    case ptRoomUnavailableTD:
    case ptMeetingUnavailableTD:
      return QStringLiteral("Click yellow cell to remove existing Unavailable. Click a white cell to add Unavailable");
    case ptTeacherUnavailableTD:
      return QStringLiteral(
          "Click yellow cell to remove existing Not at School/Unavailable. Click a white cell to add Unavailable");
    case ptTeacherNotAtSchoolTD:
      return QStringLiteral(
          "Click yellow cell to remove existing Not at School/Unavailable. Click a white cell to add Not at School");
    default: return QString();
  }
}

int PeriodCount() { return PeriodTDList ? PeriodTDList->Count() : 0; }

}  // namespace

TSelectPeriodsF::TSelectPeriodsF(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SelectPeriodsF"));
  setWindowTitle(QStringLiteral("Select Periods"));
  lblNote = new QLabel(this);
  asg = new TAdvStringGrid;
  asg->RemoveOption(goRangeSelect);
  asg->OnClickCell = [this](int col, int row) { asgClickCell(col, row); };
  // The day-name column keeps the button colour. While GlobalBoolean is true, chosen cells look
  // like the others; the font colour follows the final brush, so it is set last.
  asg->OnGetCellColor = [this](int col, int row, TGridDrawState, TColor& brush, TGridFont& font) {
    brush = col < asg->FixedCols() ? clBtnFace : clWindow;
    if (!GlobalBoolean && SelectedItems.count(PeriodOrderNoAt(col, row))) brush = clYellow;
    font.Color = ColourDark(brush) ? clWhite : clBlack;
  };
  asgView = new TAdvStringGridView(asg, this);
  sbSelectAll = new QPushButton(QStringLiteral("Select / Deselect &All"), this);
  sbSelectAll->setToolTip(QStringLiteral("All cells"));
  BtnOK = new QPushButton(QStringLiteral("&OK"), this);
  BtnOK->setDefault(true);
  BtnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(sbSelectAll);
  buttons->addStretch();
  buttons->addWidget(BtnOK);
  buttons->addWidget(BtnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblNote);
  layout->addWidget(asgView, 1);
  layout->addLayout(buttons);
  resize(640, 320);
  connect(sbSelectAll, &QPushButton::clicked, this, &TSelectPeriodsF::sbSelectAllClick);
  connect(BtnOK, &QPushButton::clicked, this, [this] { done(mrOk); });
  connect(BtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

// The view was built on asg, so it goes first. Deleting it here also takes it off the dialog's
// children, which QWidget's destructor would otherwise delete after asg. The grid has no parent
// and needs its own delete.
TSelectPeriodsF::~TSelectPeriodsF() {
  delete asgView;
  asgView = nullptr;
  delete asg;
}

// Reads the grid of the global SelectPeriodsF, whichever form asks. Column 0 holds day names and
// so has no number. With 20 periods on each day, column 20 of row 34 is index 699 in the list,
// giving 700.
int PeriodOrderNoAt(int ACol, int ARow) {
  if (!SelectPeriodsF || !PeriodTDList) return 0;
  TAdvStringGrid* grid = SelectPeriodsF->asg;
  if (ACol < 1 || ARow < 0 || ARow >= grid->RowCount()) return 0;
  const auto* period = static_cast<const TPeriodTD*>(grid->Objects(ACol, ARow));
  return period ? PeriodTDList->IndexOf(period) + 1 : 0;
}

void TSelectPeriodsF::FormShow() {
  // The type's own note speaks of yellow cells, so it appears only when something is preselected.
  // A teacher with no unavailable periods gets the general prompt in black.
  const bool note = !SelectedItems.empty() && !NoteText(PeriodTypeUnit).isEmpty();
  lblNote->setText(note ? NoteText(PeriodTypeUnit) : QStringLiteral("Click cell to select / not select"));
  lblNote->setStyleSheet(note ? QStringLiteral("color: rgb(%1, 0, 0);").arg(clRedContrast & 0xFF)
                              : QStringLiteral("color: black;"));
  asg->BeginUpdate();
  asg->Clear();
  const int days = DayTDList ? DayTDList->Count() : 0;
  // The busiest day sets the width, with one more column for the day names: days of 4 and 2
  // periods make 5 columns, and the second day's last two cells get no period.
  int columns = 0;
  for (int row = 0; row < days; ++row)
    columns = std::max(columns, PeriodTDList ? PeriodTDList->NoPeriodsOnDay(DayTDList->Item(row)) : 0);
  asg->SetFixedRows(0);
  asg->SetColCount(columns + 1);
  asg->SetRowCount(std::max(days, 1));
  asg->SetFixedCols(1);
  for (int row = 0; row < days; ++row) {
    TDayTD* day = DayTDList->Item(row);
    asg->SetCells(0, row, day->NameListFormat());
    int col = 0;
    for (TPeriodTD* period : PeriodTDList ? PeriodTDList->Records() : TRecordsOf<TPeriodTD>({}))
      if (period->GetDay() == day) {
        asg->SetCells(++col, row, period->NameListFormat());
        asg->SetObjects(col, row, period);
      }
  }
  sgSizeColumns(false, asg, 20);
  asg->EndUpdate();
}

void TSelectPeriodsF::asgClickCell(int ACol, int ARow) {
  const int number = PeriodOrderNoAt(ACol, ARow);
  if (number < 1) return;
  // erase returns how many it removed, so 0 means the period was not chosen and is now added.
  if (!SelectedItems.erase(number)) SelectedItems.insert(number);
  asg->Repaint();
}

// Any existing choice, even a single period, makes the first press clear; a second press then
// selects everything.
void TSelectPeriodsF::sbSelectAllClick() {
  if (!SelectedItems.empty()) SelectedItems.clear();
  else
    for (int n = 1; n <= PeriodCount(); ++n) SelectedItems.insert(n);
  asg->Repaint();
}

bool SelectPeriods(QStringList& sl, TPeriodType APeriodType) {
  sl.clear();
  // The type and the set must be in place before FormShow, which picks the note from both.
  PeriodTypeUnit = APeriodType;
  SelectedItems.clear();
  // A record whose period is not in the list yields 0 and is passed over; several records for one
  // period become one entry.
  if (const TPeriodUnavailableTDList* unavailable = PreSelection(APeriodType))
    for (const TPeriodUnavailableTD* record : *unavailable)
      if (const int number = PeriodTDList ? PeriodTDList->IndexOf(record->GetPeriod()) + 1 : 0; number > 0)
        SelectedItems.insert(number);
  if (!SelectPeriodsF) CreateSelectPeriodsF(nullptr);
  // The form is kept between calls, so its note and grid are rebuilt on each one.
  SelectPeriodsF->FormShow();
  if (ModalService::ExecForm(*SelectPeriodsF) != mrOk) return false;
  // The set iterates in ascending order, whatever the order of the clicks: 700, 3 and 701 come out
  // as 3, 700, 701. Subtracting 1 turns the order number back into a list index.
  for (const int number : SelectedItems)
    if (const TPeriodTD* period = PeriodTDList ? PeriodTDList->Item(number - 1) : nullptr)
      sl << period->DayAndPeriodNameListFormat();
  return true;
}

// AOwner counts only when the form is made; while one exists, the call changes nothing.
void CreateSelectPeriodsF(QWidget* AOwner) {
  if (!SelectPeriodsF) SelectPeriodsF = new TSelectPeriodsF(AOwner);
}

void FreeSelectPeriodsF() {
  delete SelectPeriodsF;
  // With the pointer null, the next SelectPeriods makes a new form and PeriodOrderNoAt answers 0
  // until then.
  SelectPeriodsF = nullptr;
}
