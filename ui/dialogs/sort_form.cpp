/*
 * Lets the user reorder one of the model's lists in a grid and writes the result back. Sort opens
 * the dialog, TheList fills the grid through a routine looked up by name for the kind, and after
 * OK SortList turns column 0 into the list's new order and re-sorts the lists that follow it.
 * Moves and sorts in the dialog touch the grid alone, so a cancel has nothing to undo. The form
 * and the kind are globals: SortTypeUnit has to be set before the grid is filled and stay set
 * until SortList has run.
 */
#include "ui/dialogs/sort_form.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/base_name_list.h"
#include "core/grid_utils.h"
#include "core/messages.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"
#include "platform/modal_service.h"
#include "timetable/model/group_clash_td.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/program_glyphs.h"
#include "core/project.h"
#include "options/model/class_so.h"
#include "options/model/option_so.h"
#include "timetable/model/group_clash_td.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/sort_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/grid/list_methods.h"

TSortF* SortF = nullptr;
TSortType SortTypeUnit = srNil;
bool SortActive = false;

const char* const kSortMismatchText =
    "The order was not changed: the sort list does not hold exactly one row for each item of the list";

namespace {

// Per kind: its slot name and the list routine that fills the sort grid, which the module's lists answer
// by name.
struct TSortKind {
  // Completes the routine name that InstallSortForm binds, as in "Sort(srDaysTD)", so changing it
  // changes the name a button has to ask for.
  const char* slot;
  // The first six letters also decide which module is asked for the routine, see Builder.
  const char* builder;
};

// Indexed by the enum value, so the rows have to stand in the order of TSortType. A new kind needs
// its row at the same position.
const TSortKind kSortKinds[] = {
    {"srNil", ""},
    {"srStudentsSO", "ListSIStudentSort"},
    {"srOptionsRwSO", "ListSIOptionDetails"},
    {"srDaysTD", "ListTIDayNames"},
    {"srYearLevelsTD", "ListTIYearLevelCodes"},
    {"srRollClassesTD", "ListTIRollClassNames"},
    {"srFacultiesTD", "ListTIFacultyNames"},
    {"srFacultyGroupsTD", "ListTIFacultyGroupNames"},
    {"srTeachersTD", "ListTITeacherSort"},
    {"srUnscheduledDutiesTD", "ListTIUnscheduledDuties"},
    {"srMeetingsTD", "ListTIMeetings"},
    {"srRoomsTD", "ListTIRoomNames"},
    {"srMRCGsTD", "ListTIMRCGsSort"},
    {"srRURsTD", "ListTIRURsSort"},
    {"srAdjacentAllocationsTD", "ListTIAdjacentAllocations"},
    {"srSameTeachersTD", "ListTISameTeacher"},
    {"srStudentsTD", "ListTIStudentSort"},
    {"srYardDutyAreaTD", "ListTIYardDutyAreaNames"},
    {"srBandsTD", "ListTIBandsSort"},
    {"srClassNamesTD", "ListTIClassNames"},
    {"srAbsenceReasonDO", "ListDIAbsenceReasons"},
    {"srCancelReasonDO", "ListDICancellationReasons"},
    {"srRoomAvailablityReasonDO", "ListDIRoomAvailabiltyReasons"},
    {"srEmergencyTeachersDO", "ListDIEmergencyTeacherDetails"},
    {"srTeachersDO", "ListDITeacherDetails"},
    {"srStudentsDO", "ListDIStudentList"},
    {"srTeacherActivitiesDO", "ListDPTeacherActivitiesSort"},
    {"srStudentActivitiesDO", "ListDPStudentActivitiesSort"},
    {"srRoomActivitiesDO", "ListDPRoomActivitiesSort"},
    {"srEmergencyTeacherActivitiesDO", "ListDPEmergencyTeacherActivitiesSort"},
};
// Catches a missing or surplus row at compile time. Two rows in the wrong order still pass, so the
// order has to be kept by hand.
static_assert(std::size(kSortKinds) == srEmergencyTeacherActivitiesDO + 1);

// Finds the routine that fills the grid for a kind. A null result means the kind has no sort grid,
// and the callers test for it.
TGridListRoutine Builder(TSortType ASortType) {
  // Keeps the index inside the table: a kind past the last row has no entry to read.
  if (ASortType > srEmergencyTeacherActivitiesDO) return nullptr;
  const QString name = QString::fromLatin1(kSortKinds[ASortType].builder);
  // The prefix picks the module: "ListTIDayNames" goes to TD, "ListDIAbsenceReasons" and
  // "ListDPRoomActivitiesSort" to DOM, "ListSIOptionDetails" to SO. The empty name of srNil
  // matches none of them and gives null.
  const bool timetable = name.startsWith(QLatin1String("ListTI"));
  const bool daily = name.startsWith(QLatin1String("ListDI")) || name.startsWith(QLatin1String("ListDP"));
  if (!timetable && !daily && !name.startsWith(QLatin1String("ListSI"))) return nullptr;
  const TModuleLists* lists = ModuleLists(timetable ? TD : daily ? DOM : SO);
  // A module may leave SortGridRoutine unset; its kinds then count as having no grid.
  return lists->SortGridRoutine ? lists->SortGridRoutine(name) : nullptr;
}

// Does nothing for a null list, so the cases below need no test of their own. Both arguments
// deduce TList, so the sort method has to be declared in the list's own class; the address of an
// inherited one has the base class's type and would not compile here.
template <class TList>
void Resort(TList* AList, void (TList::*ASort)()) {
  if (AList) (AList->*ASort)();
}

// The lists that keep their members in the order of the list just sorted.
void SortDependentLists(TSortType ASortType) {
  // The member lists are sorted on the order numbers of the records they hold, so this has to run
  // after SortList has handed out the new ones.
  switch (ASortType) {
    case srDaysTD:
      Resort(PeriodTDList, &TPeriodTDList::SortList);
      Resort(YardDutySessionTDList, &TYardDutySessionTDList::SortList);
      break;
    case srRollClassesTD:
      Resort(ClassGroupTDList, &TClassGroupTDList::SortList);
      Resort(MRCGTDList, &TMRCGTDList::SortList);
      // Groups follow the MRCG order too, as the srMRCGsTD case shows, so MRCGTDList is sorted
      // before them.
      Resort(GroupTDList, &TGroupTDList::SortList);
      Resort(AdjacentAllocationTDList, &TAdjacentAllocationTDList::SortGroupLists);
      Resort(RURTDList, &TRURTDList::SortGroupLists);
      if (GroupClashTDList) GroupClashTDList->SortRollClasses();
      break;
    case srFacultiesTD:
      Resort(GroupTDList, &TGroupTDList::SortFaculties);
      if (ClassGroupTDList)
        for (TClassGroupTD* classGroup : ClassGroupTDList->Records()) SortFacultyListOnOrderNo(classGroup->_ListFaculties);
      if (GroupClashTDList) GroupClashTDList->SortFaculties();
      break;
    case srTeachersTD:
      Resort(GroupTDList, &TGroupTDList::SortTeachers);
      if (ClassGroupTDList)
        for (TClassGroupTD* classGroup : ClassGroupTDList->Records()) {
          // A class group keeps its own and its shared teachers in two plain lists, and both have
          // to follow the new order. Rooms are handled the same way below.
          SortTeacherListOnOrderNo(classGroup->_ListTeachers);
          SortTeacherListOnOrderNo(classGroup->_ListTeachersShared);
        }
      Resort(ClassNameTDList, &TClassNameTDList::SortTeachers);
      Resort(FacultyTDList, &TFacultyTDList::SortTeachers);
      Resort(MeetingTDList, &TMeetingTDList::SortTeachers);
      Resort(RURTDList, &TRURTDList::SortTeachers);
      Resort(SameTeacherTDList, &TSameTeacherTDList::SortTeachers);
      Resort(ClassNamesTeachersAllocatedList, &TClassNamesTeachersAllocatedList::SortTeachers);
      if (GroupClashTDList) GroupClashTDList->SortTeachers();
      break;
    case srRoomsTD:
      Resort(GroupTDList, &TGroupTDList::SortRooms);
      if (ClassGroupTDList)
        for (TClassGroupTD* classGroup : ClassGroupTDList->Records()) {
          SortRoomListOnOrderNo(classGroup->_ListRooms);
          SortRoomListOnOrderNo(classGroup->_ListRoomsShared);
        }
      Resort(ClassNamesRoomsAllocatedList, &TClassNamesRoomsAllocatedList::SortRooms);
      if (GroupClashTDList) GroupClashTDList->SortRooms();
      break;
    case srMRCGsTD: Resort(GroupTDList, &TGroupTDList::SortList); break;
    case srRURsTD:
      if (GroupClashTDList) GroupClashTDList->SortRURs();
      break;
    case srYardDutyAreaTD: Resort(YardDutyTDList, &TYardDutyTDList::SortList); break;
    case srOptionsRwSO:
      Resort(OptionSbSOList, &TOptionSbSOList::SortUpdate);
      Resort(OptionGrSOList, &TOptionGrSOList::SortUpdate);
      Resort(ClassSOList, &TClassSOList::SortUpdate);
      break;
    // A kind without a case, such as srMeetingsTD, has no lists to bring into line here.
    default: break;
  }
}

QToolButton* ToolButton(QWidget* parent, const QString& caption, const QString& hint, const QString& glyph) {
  auto* button = new QToolButton(parent);
  button->setText(caption);
  button->setToolTip(hint);
  button->setIcon(ProgramGlyph(glyph));
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // The ampersand marks the shortcut letter and is not drawn, so it is taken out of a copy before
  // measuring: "&Sort A..Z" is measured as "Sort A..Z".
  button->setMinimumWidth(button->fontMetrics().horizontalAdvance(QString(caption).remove('&')) + 29);
  return button;
}

}  // namespace

TSortF::TSortF(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SortF"));
  setWindowTitle(QStringLiteral("Sort"));
  resize(950, 650);
  sbSortAZ = ToolButton(this, QStringLiteral("&Sort A..Z"), QStringLiteral("Sort on cursor column"), QStringLiteral("SortASC"));
  sbSortZA = ToolButton(this, QStringLiteral("S&ort Z..A"), QStringLiteral("Sort on cursor column"), QStringLiteral("SortDESC"));
  sbRowUp = ToolButton(this, QStringLiteral("Move Ro&w Up"), QStringLiteral("Move the selected row up"), QStringLiteral("ArrowUpBlue"));
  sbRowDown =
      ToolButton(this, QStringLiteral("Move &Row Down"), QStringLiteral("Move the selected row down"), QStringLiteral("ArrowDownBlue"));
  sbClear = ToolButton(this, QStringLiteral("C&lear"), QStringLiteral("Clear sort selection"), QStringLiteral("Refresh"));
  BtnOK = new QPushButton(QStringLiteral("&OK"), this);
  BtnOK->setToolTip(QStringLiteral("Accept changes and close form"));
  btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);

  // Created without a parent, unlike the view, so the destructor has to delete it.
  asgSort = new TAdvStringGrid;
  asgSort->SortSettings.Show = true;  // a heading click sorts, always
  asgSort->OnGetFormat = [this](int col, TSortStyle& style) {
    // Column 0 holds the item numbers and is compared by value, so 10 comes after 9 and not after
    // 1.
    if (col == 0) style = ssNumeric;
    else if (asgSort->Cells(col, 0) == QLatin1String("Roll Class")) style = ssAlphaNumeric;
    else style = ssAutomatic;
  };
  // A click can put the cursor on another row, and which moves are possible depends on the row.
  asgSort->OnClickCell = [this](int, int) { SetMoveButtons(); };
  asgSortView = new TAdvStringGridView(asgSort, this);

  auto* bar = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(sbSortAZ), static_cast<QWidget*>(sbSortZA), static_cast<QWidget*>(sbRowUp),
                     static_cast<QWidget*>(sbRowDown), static_cast<QWidget*>(sbClear)})
    bar->addWidget(w);
  bar->addStretch();
  bar->addWidget(BtnOK);
  bar->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(asgSortView, 1);

  connect(sbSortAZ, &QToolButton::clicked, this, &TSortF::sbSortAZClick);
  connect(sbSortZA, &QToolButton::clicked, this, &TSortF::sbSortZAClick);
  connect(sbRowUp, &QToolButton::clicked, this, &TSortF::sbRowUpClick);
  connect(sbRowDown, &QToolButton::clicked, this, &TSortF::sbRowDownClick);
  connect(sbClear, &QToolButton::clicked, this, &TSortF::sbClearClick);
  connect(BtnOK, &QPushButton::clicked, this, [this] { done(mrOk); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

TSortF::~TSortF() {
  // The view was built on the grid, so it goes first. Left to Qt, it would be deleted as a child
  // of the dialog after this destructor had already freed the grid.
  delete asgSortView;
  asgSortView = nullptr;
  delete asgSort;
}

// The column under the cursor is the key; the flag gives the direction, true for ascending.
void TSortF::sbSortAZClick() { sgSort(asgSort, true, asgSort->Col()); }

void TSortF::sbSortZAClick() { sgSort(asgSort, false, asgSort->Col()); }

void TSortF::sbRowUpClick() {
  const int row = asgSort->Row();
  // The first item row stays where it is: exchanging it with the row above would put an item into
  // the heading.
  if (row <= asgSort->FixedRows()) return;
  asgSort->ExchangeRows(row, row - 1);
  // The cursor goes along with the item, so repeated clicks carry the same item further up.
  asgSort->SetRow(row - 1);
  SetMoveButtons();
}

void TSortF::sbRowDownClick() {
  const int row = asgSort->Row();
  // With a heading and four items RowCount is 5, so row 4 is the last and does not move. A cursor
  // on the heading is refused as well.
  if (row < asgSort->FixedRows() || row >= asgSort->RowCount() - 1) return;
  asgSort->ExchangeRows(row, row + 1);
  asgSort->SetRow(row + 1);
  SetMoveButtons();
}

void TSortF::sbClearClick() {
  // -1 stands for no sorted column, which is true again once the grid is refilled.
  asgSort->SortSettings.Column = -1;
  // Refilling from the model undoes the moves, as the list itself is not written before OK.
  SortUnit::TheList();
  SetMoveButtons();
}

void TSortF::SetMoveButtons() {
  const int row = asgSort->Row();
  sbRowUp->setEnabled(row > 1);
  sbRowDown->setEnabled(row < asgSort->RowCount() - 1);
}

// Escape and the window's close button come through here too, because QDialog::reject calls done,
// so the flag and the sort column are reset on those ways out as well.
void TSortF::done(int result) {
  SortActive = false;
  asgSort->SortSettings.Column = -1;
  QDialog::done(result);
}

namespace SortUnit {

bool HasSortGrid(TSortType ASortType) { return Builder(ASortType) != nullptr; }

void TheList() {
  if (!SortF) return;
  TAdvStringGrid* asg = SortF->asgSort;
  sgClear(asg);
  if (TGridListRoutine build = Builder(SortTypeUnit)) build(asg);
  // Row 0 is the heading, so a count of 1 means there is nothing to order.
  SortF->BtnOK->setEnabled(asg->RowCount() > 1);
  SortF->SetMoveButtons();
}

TSortOutcome SortList() {
  TBaseNameList* list = SortF ? BaseListSort(SortTypeUnit) : nullptr;
  // Without a form or a list for the kind nothing is touched, the dependent lists included.
  if (!list) return TSortOutcome::Mismatch;
  const TAdvStringGrid* asg = SortF->asgSort;
  QStringList numbers;
  // Row 0 is collected along with the items, so four teachers give five entries. For the teacher
  // activities, item rows 3, 3, 1 shrink to 3, 1; for other kinds a repeated number is kept and
  // counts towards the total.
  for (int row = 0; row < asg->RowCount(); ++row) {
    // The teacher activities' detail view lists an activity once per date: its first row places it.
    if (SortTypeUnit == srTeacherActivitiesDO && row > 0 && numbers.mid(1).contains(asg->Cells(0, row))) continue;
    numbers << asg->Cells(0, row);
  }
  TSortOutcome outcome = TSortOutcome::Mismatch;
  // The 1 is the heading. One surplus row for four items makes 6 against 5, and the list then
  // keeps its order.
  if (numbers.size() == list->Count() + 1) {
    // The sequence and the numbers are copied first, because OrderNoFromSL changes them and the
    // comparison below needs the old state.
    QList<int> before;
    for (const TBaseName* item : *list) before << item->GetOrderNo();
    const QList<TBaseName*> orderBefore = list->ItemList();
    list->OrderNoFromSL(numbers);
    bool moved = list->ItemList() != orderBefore;
    // The numbers are compared even when the sequence is the same: if the renumbering turned 1, 3
    // into 1, 2, that counts as moved.
    for (int i = 0; i < orderBefore.size() && !moved; ++i) moved = orderBefore[i]->GetOrderNo() != before[i];
    outcome = moved ? TSortOutcome::Moved : TSortOutcome::Unmoved;
  }
  // Reached after a mismatch too; the dependent lists are then sorted on the numbers that still
  // stand.
  SortDependentLists(SortTypeUnit);
  return outcome;
}

}  // namespace SortUnit

bool OpenSortForm(TSortType ASortType) {
  SortTypeUnit = ASortType;
  if (!SortF) SortF = new TSortF(QApplication::activeWindow());
  SortActive = true;
  // The form is kept between sorts, so the column left by the last one has to be forgotten before
  // the grid is filled.
  SortF->asgSort->SortSettings.Column = -1;
  SortUnit::TheList();
  const bool confirmed = ModalService::ExecForm(*SortF) == mrOk;
  // done clears the flag as well; this covers an ExecForm that returns without passing through it.
  SortActive = false;
  return confirmed;
}

void Sort(TSortType ASortType) {
  if (!OpenSortForm(ASortType)) return;
  const TSortOutcome outcome = SortUnit::SortList();
  // The refreshes come after SortList so that they pick up the new order. They run for each
  // outcome, a mismatch included.
  if (FindIfShowSelectItem()) FillComboBox(false);
  MainListColRow();
  SortTypeUnit = srNil;
  // Unmoved meets neither condition, so an OK on an untouched grid leaves the data unmarked and
  // shows no message.
  if (outcome == TSortOutcome::Moved && Project) Project->SetDataHasChanged();
  if (outcome == TSortOutcome::Mismatch) ShowInfo(QString::fromLatin1(kSortMismatchText));
}

void FreeSortForm() {
  delete SortF;
  // The null makes the next OpenSortForm build a new form, and makes TheList and SortList return
  // early until then.
  SortF = nullptr;
}

void InstallSortForm() {
  // The activity kinds are sorted through their screens' "SortActivities" button, not a "Sort(...)" routine.
  for (int kind = srNil + 1; kind < srTeacherActivitiesDO; ++kind) {
    const auto type = TSortType(kind);
    // Asked once, at installation, so the modules' lists have to offer their routines before this
    // runs; a kind without one at that moment stays unbound.
    if (!SortUnit::HasSortGrid(type)) continue;
    // The lambda holds its own copy of the kind, since it runs after the loop has finished.
    BindTaskRoutine<TButtonRoutine>(QStringLiteral("Sort(%1)").arg(QLatin1String(kSortKinds[kind].slot)),
                                    [type](int) { Sort(type); });
  }
}
