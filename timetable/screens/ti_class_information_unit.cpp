/*
 * Runs the class information grid, where each column is a class group of the current roll class
 * and the last column holds totals. Row 0 shows the block, row 1 the MRCG number, rows 2 to 6 the
 * period figures and load, and from row 7 each class takes four rows: teacher, faculty, room and
 * class name. SetObjects turns the cursor into RollClassObjUnit and ClassGroupObjUnit, on which
 * the commands work. CellValidateClassinfo checks the figures and EditApply stores edits. Changes
 * raise flags that CheckOnClose works off when the task is left.
 */
#include "timetable/screens/ti_class_information_unit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSet>

#include "core/global_values.h"
#include "core/input_boxes.h"
#include "core/list_kinds.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/system_services.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "files/xml/timetable/read_td_control.h"
#include "files/xml/timetable/save_td_control.h"
#include "options/model/class_so.h"
#include "options/model/methods_so.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/mrcg_checks.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/sharing_checks_td.h"
#include "timetable/model/stage_checks_td.h"
#include "timetable/model/student_data_check_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/add_item_rules_td.h"
#include "timetable/screens/auto_staffing_legends_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "timetable/screens/ti_class_information_reset_colours.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/dialogs/add_item_form.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/supp_list_form.h"

namespace {

// The leading space is part of the entry. AddClasses looks for it in the untrimmed combo text to
// tell a site from a room.
const QString kSiteEntry = QStringLiteral(" Site #");
constexpr TColor kGreyBeige = 10530498;
constexpr TColor kSilver = 12632256;
constexpr TColor kSkyBlue = 15780518;
constexpr int kColours = 70;
// CopyGroup refuses to copy once a roll class has this many class groups; its message states the
// number in its own text.
constexpr int kMaxCopiedGroups = 61;

int CursorCol() {
  const TAdvStringGrid* sg = GetAsg();
  return sg ? sg->Col() : 0;
}

int CyclePeriods() { return PeriodList() ? PeriodList()->Count() : 0; }

// Needs an existing ClassGroupList().
int ClassGroupCount(const TRollClassTD* ARollClass) {
  int count = 0;
  for (const TClassGroupTD* classGroup : ClassGroupList()->Records())
    if (classGroup->GetRollClass() == ARollClass) ++count;
  return count;
}

// Column 0 and any column past the last class group stand for a new group. With 5 class groups,
// column 6 is new and column 5 is not.
bool NewGroupColumn(const TRollClassTD* ARollClass, int ACol) {
  return ACol <= 0 || ACol > ClassGroupCount(ARollClass);
}

// Puts AFirst ahead of the list's names and leaves the box without a selection or text. The names
// are written in the format of AKind, and AddClasses must look them up in that same format.
void Fill(QComboBox* ABox, const TBaseNameList* AList, TListType AKind, const QStringList& AFirst = {}) {
  ABox->clear();
  ABox->addItems(AFirst);
  if (AList)
    for (const TBaseName* item : *AList) ABox->addItem(item->NameFormat(GetNameFormatFromListType(AKind)));
  ABox->setMaxVisibleItems(qMin(ABox->count() + 1, 30));
  ABox->setCurrentIndex(-1);
  ABox->setEditText(QString());
}

QList<TClassGroupTD*> GroupsOfRollClass(const TRollClassTD* ARollClass) {
  QList<TClassGroupTD*> groups;
  if (ClassGroupList())
    for (TClassGroupTD* classGroup : ClassGroupList()->Records())
      if (classGroup->GetRollClass() == ARollClass) groups << classGroup;
  return groups;
}

// The class group of a grid column of the unit's roll class.
TClassGroupTD* GroupOfColumn(int ACol) {
  using namespace TIClassInformationUnit;
  // Prefers the current class group while it still fits both the column and the roll class, which
  // spares the search. Otherwise the list is searched, with the roll class on display as the
  // fallback.
  if (ClassGroupObjUnit && ClassGroupObjUnit->GetBlockNo() == ACol && ClassGroupObjUnit->GetRollClass() == RollClassObjUnit)
    return ClassGroupObjUnit;
  return ClassGroupOfColumn(RollClassObjUnit ? RollClassObjUnit : TheRollClassTDObj(), ACol);
}

// Row 13 lies in the second class, as (13 - 7) / 4 + 1 is 2. A row above 7, or below the group's
// last class, gives null, so callers must test the result.
TClassTD* ClassOfCell(const TClassGroupTD* AClassGroup, int ARow) {
  if (!AClassGroup || ARow < 7) return nullptr;
  const int k = TIClassInformationUnit::ClassNoFromARow(ARow);
  return k >= 1 && k <= AClassGroup->ListClasses().Count() ? AClassGroup->ListClasses().Items(k - 1) : nullptr;
}

// The last column shows totals and belongs to no class group. Commands, clicks and colouring test
// for it before they look for one.
bool LastColumn(const TAdvStringGrid* asg, int ACol) { return asg && ACol >= asg->ColCount() - 1; }

// Reads the number from row 1 of the grid. A blank cell, a column outside the grid or a missing
// grid gives 0, which callers take as no MRCG.
int MRCGNoOfColumn(int ACol) {
  const TAdvStringGrid* asg = GetAsg();
  return asg && ACol >= 0 && ACol < asg->ColCount() && asg->RowCount() > 1 ? asg->Cells(ACol, 1).trimmed().toInt() : 0;
}

int CurrentMRCGNo() {
  const TMRCGTD* mrcg = TheMRCGTDObj();
  return mrcg ? mrcg->GetOrderNo() : 0;
}

bool SuppListShown() {
  const TSuppListF* pane = GetSuppList();
  return pane && pane->isVisible();
}

void CompositeLegend() {
  UnitLegendTD(3,
               ClassGroupList() && TIClassInformationUnit::RollClassObjUnit &&
                   ClassGroupList()->IfCompositeClassOrSharedRoomInRollClass(TIClassInformationUnit::RollClassObjUnit),
               QStringLiteral("Composite classes/shared rooms"), kGreyBeige, clBlack);
}

// Shows or hides the warning for the whole roll class. It has to run again after a room changes,
// because one edit can bring the deficit up or clear it.
void SeatDeficitLabel() {
  THeaderF* header = GetHeader();
  if (!header) return;
  const bool deficit = ClassGroupList() && TIClassInformationUnit::RollClassObjUnit &&
                       ClassGroupList()->IfRoomSeatDeficitInRollClass(TIClassInformationUnit::RollClassObjUnit);
  if (deficit) {
    QLabel* label = header->lbl1Create(QStringLiteral(" Seat deficit "));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  } else if (header->lbl1) {
    // The text is emptied as well as hidden, since FontBoldClassInformationTD takes an empty text
    // to mean that the label has to be raised again.
    header->lbl1->setText(QString());
    header->lbl1->hide();
  }
}

void BandLegend() {
  const bool band = TIClassInformationUnit::RollClassObjUnit && BandObjFromRollClass(TIClassInformationUnit::RollClassObjUnit);
  UnitLegendTD(1, band, QStringLiteral("Band set (MRCG row)"), kSilver, clBlack);
  UnitLegendTD(2, band, QStringLiteral("Alternate band set (MRCG row)"), kSkyBlue, clBlack);
}

// Tells whether a legend already fills the slot. The painting routines ask this first, as they run
// for cell after cell and would otherwise set the same legend again each time.
bool LegendShown(int AIndex) {
  THeaderF* header = GetHeader();
  QLabel** slot = header ? header->LblColourSlot(AIndex) : nullptr;
  return slot && *slot;
}

QString LetterOfColumn(int ACol) { return QString(LetterFromNumber(ACol)); }

QString RoomText(const TRoomTD* ARoom) { return ARoom ? ARoom->NameFormat(GetNameFormatFromListType(ltRoomTD)) : QString(); }

// Raises the alert on the class group and, where there is one, on the group it belongs to, so that
// both learn of the change. AClass must not be null.
void FlagGroup(TClassTD* AClass) {
  if (AClass->GetClassGroup() && AClass->GetClassGroup()->GetGroup())
    AClass->GetClassGroup()->GetGroup()->SetUpdateListsAlert(true);
  if (AClass->GetClassGroup()) AClass->GetClassGroup()->SetUpdateListsAlert(true);
}

// Returns a list of its own, empty when the class group is in no MRCG. Otherwise the class group
// itself is among the members, so callers skip it by comparing pointers or handle it with the
// rest.
QList<TClassGroupTD*> MRCGGroups(const TClassGroupTD* AClassGroup) {
  QList<TClassGroupTD*> groups;
  if (AClassGroup && AClassGroup->GetMRCG())
    for (TClassGroupTD* member : AClassGroup->GetMRCG()->ListClassGroups()) groups << member;
  return groups;
}

}  // namespace

// The removal of ineligible students runs last, on the classes that the three steps before it have
// left. Notes are shown only when that removal reports something. With fewer than two students
// nothing is done.
void RecheckStudentClasses() {
  TStudentTDList* students = StudentList();
  if (!students || students->Count() < 2) return;
  students->CheckBandAndSClasses();
  students->CoreClasses();
  students->SplitClasses();
  if (RemoveStudentsFromClassesIneligible()) slNotesShow(true);
}

// Compares the column with the block number, so it depends on the blocks of a roll class being
// numbered in column order from 1. Null comes back for column 0, the totals column and a missing
// roll class.
TClassGroupTD* ClassGroupOfColumn(const TRollClassTD* ARollClass, int ACol) {
  if (!ARollClass || ACol <= 0) return nullptr;
  for (TClassGroupTD* classGroup : ClassGroupList()->Records())
    if (classGroup->GetRollClass() == ARollClass && classGroup->GetBlockNo() == ACol) return classGroup;
  return nullptr;
}

// Prepares the entry form for the cursor's column. Periods and doubles can be given only when that
// column starts a new class group, because an existing group already has its own.
bool RetrieveClassInformation() {
  TAddItemTDF* f = AddItemTDF;
  if (!f) return false;
  const int col = CursorCol();
  const TRollClassTD* rollClass = TheRollClassTDObj();
  f->lblGroup->setText("Group " + LetterOfColumn(col));
  const bool newGroup = NewGroupColumn(rollClass, col);
  // Only free periods are offered. With a cycle of 30 and 26 in use, periods run from 1 to 4 and
  // doubles from 0 to 2.
  const int left = CyclePeriods() - (rollClass ? rollClass->GetPeriods() : 0);
  f->cbPeriods->clear();
  f->cbDoubles->clear();
  for (int n = 1; n <= left; ++n) f->cbPeriods->addItem(QString::number(n));
  for (int n = 0; n <= left / 2; ++n) f->cbDoubles->addItem(QString::number(n));
  f->lblPeriods->setVisible(newGroup);
  f->cbPeriods->setVisible(newGroup);
  // A double takes two periods, so the choice appears only with more than one period left.
  f->lblDoubles->setVisible(newGroup && left > 1);
  f->cbDoubles->setVisible(newGroup && left > 1);
  Fill(f->cbTeacher, TeacherList(), ltTeacherTD);
  Fill(f->cbFaculty, FacultyList(), ltFacultyTD);
  Fill(f->cbClass, ClassNameList(), ltClassNameTD);
  QStringList sites;
  // Sites are offered ahead of the rooms, and only where there is more than one to choose from.
  if (TMiscTD::NoSitesOf(MiscTD) > 1)
    for (int site = 1; site <= TMiscTD::NoSitesOf(MiscTD); ++site) sites << kSiteEntry + QString::number(site);
  Fill(f->cbRoom, RoomList(), ltRoomTD, sites);
  (newGroup ? static_cast<QWidget*>(f->cbPeriods) : f->cbTeacher)->setFocus();
  return true;
}

// Adds a class at the cursor, creating its class group and class name when they don't exist yet,
// and then moves the cursor to where the next class is expected. False means that the class was
// not recorded.
bool AddClasses(int ARow) {
  using namespace TIClassInformationUnit;
  TAddItemTDF* f = AddItemTDF;
  TRollClassTD* rollClass = TheRollClassTDObj();
  if (!f || !rollClass) return false;
  // A destructor does the closing work, so edit mode, the legend and the seat label are brought up
  // to date on each return below, refusals included.
  struct TAfter {
    ~TAfter() {
      SetAsgEditMode(true);
      CompositeLegend();
      SeatDeficitLabel();
    }
  } after;
  RollClassObjUnit = rollClass;
  TAdvStringGrid* sg = GetAsg();
  int col = CursorCol();
  const bool newGroup = NewGroupColumn(rollClass, col);
  // A new group needs at least one free period, so a full roll class is refused before anything is
  // created.
  if (newGroup && rollClass->GetPeriods() >= CyclePeriods()) {
    ShowInfo("The number of periods for this roll class is at the cycle limit. Reduce the period number in one group "
             "before adding an extra group.");
    return false;
  }
  SetAsgEditMode(false);
  // Rows above 7 hold figures of the class group. The cursor goes to the first class row, because
  // its row is later turned into a class number.
  if (sg && sg->Row() < 7 && sg->RowCount() > 7) sg->SetRow(7);
  const QString text = f->cbClass->currentText().trimmed();
  f->cbClass->setEditText(text);
  // Stays null for empty text: a class can be added without a class name.
  TClassNameTD* className = nullptr;
  if (!text.isEmpty()) {
    className = static_cast<TClassNameTD*>(
        ClassNameList()->ObjectFromNameFormatCaseSensitive(text, GetNameFormatFromListType(ltClassNameTD)));
    // An unknown text becomes a new class name, used both as code and as name. It must have at
    // most 15 characters and pass CharCheck; otherwise nothing is added.
    if (!className) {
      if (text.size() > 15 || !CharCheck(text, ch15)) {
        ShowError(text.size() > 15 ? "The class " + text +
                                         " has not been recorded.  Class codes (not names) must be entered when "
                                         "creating a new class.  Class codes cannot exceed 15 characters."
                                   : LastCheckMessage());
        return false;
      }
      className = new TClassNameTD(text, text, QString(), QString(), QString(), QString(), QString(), QString(),
                                   GetGuid(QString()), nullptr, ClassNameList()->Count() + 1);
      ClassNameList()->Add(className);
    }
  }
  TClassGroupTD* classGroup = newGroup ? nullptr : ClassGroupOfColumn(rollClass, col);
  if (newGroup) {
    const int block = col <= 0 ? 1 : ClassGroupCount(rollClass) + 1;
    bool ok = false;
    int periods = f->cbPeriods->currentText().toInt(&ok);
    // A number that can't be read falls back to one period and no doubles.
    if (!ok) periods = 1;
    int doubles = f->cbDoubles->currentText().toInt(&ok);
    if (!ok) doubles = 0;
    // The block number also serves as the colour number of a new class group.
    classGroup = new TClassGroupTD(rollClass, ClassGroupList()->Count() + 1, block, 100, 0, 0, doubles, periods, block,
                                   GetGuid(QString()), QString());
    ClassGroupList()->Add(classGroup);
    // The list is sorted and the totals are counted again before the group list is updated, so
    // that it works from the finished class group.
    ClassGroupList()->SortList();
    rollClass->ResetTotals();
    ::GroupList()->UpdateList();
    UpdateGroupList = true;
    UpdateStudentClasses = true;
  }
  if (!classGroup) return false;
  ClassGroupObjUnit = classGroup;
  // Taken before the class is added. It tells later whether the cursor stood on an existing class
  // or on the free place below the last one.
  const int before = classGroup->ListClasses().Count();
  const int roomFormat = GetNameFormatFromListType(ltRoomTD);
  // The text is kept untrimmed here, because a site entry is recognised by its leading space. The
  // room lookup trims it.
  const QString roomText = f->cbRoom->currentText().trimmed().isEmpty() ? QString() : f->cbRoom->currentText();
  TRoomTD* room = nullptr;
  int site = 1;
  if (roomText.startsWith(kSiteEntry)) {
    bool ok = false;
    // Reads all that follows the prefix, so " Site #12" gives 12; text that is no number gives
    // site 1.
    site = roomText.mid(roomText.lastIndexOf(kSiteEntry) + kSiteEntry.size()).toInt(&ok);
    if (!ok) site = 1;
  } else {
    room = static_cast<TRoomTD*>(RoomList()->ObjectFromNameFormat(roomText.trimmed(), roomFormat));
  }
  auto* teacher = static_cast<TTeacherTD*>(
      TeacherList()->ObjectFromNameFormat(f->cbTeacher->currentText().trimmed(), GetNameFormatFromListType(ltTeacherTD)));
  auto* faculty = static_cast<TFacultyTD*>(
      FacultyList()->ObjectFromNameFormat(f->cbFaculty->currentText().trimmed(), GetNameFormatFromListType(ltFacultyTD)));
  TClassTD* added = classGroup->AddClass(teacher, room, GetGuid(QString()), site, ARow, faculty, className);
  rollClass->ResetTotals();
  UpdateStudentClasses = true;
  // Only a class that was really added is checked for a teacher or room shared with other classes.
  if (added) {
    CompositeClassCheck(added);
    SharedRoomCheck(added);
  }
  CheckUpdateStudentFilesTD(TBaseName::CodeOf(className));
  if (!sg) return true;
  // Where the next class goes: down the same group, or across to the next group's matching row.
  const bool vertical = AddItemF && AddItemF->rgHorizVer->ItemIndex() == 1;
  const int k = ClassNoFromARow(sg->Row());
  // The cursor stood on an existing class. The next place is one class down, or the same row in
  // the next group.
  if (k < before) {
    int row = sg->Row();
    if (vertical) {
      // Class k + 1 starts at row 4 * k + 7, so from class 1 the cursor goes to row 11.
      row = 4 * k + 7;
    } else if (col + 1 >= sg->ColCount() - 1) {
      // Past the last class group the cursor returns to column 1 and goes one class further down.
      col = 1;
      row = 4 * k + 7;
    } else {
      ++col;
    }
    const TClassGroupTD* target = ClassGroupOfColumn(rollClass, col);
    // The group arrived at has fewer classes than the row asks for, so the cursor stays above it.
    // Row 11 with only one class in the group becomes row 10, the last row of class 1.
    if (target && target->ListClasses().Count() < ClassNoFromARow(row)) row = 4 * ClassNoFromARow(row - 1) + 6;
    MainList();
    sg->SetCol(qMin(col, sg->ColCount() - 1));
    sg->SetRow(qMin(row, sg->RowCount() - 1));
    return true;
  }
  // One class means that the class group was empty or new, so the whole list is built again.
  // Otherwise a refresh that keeps the current place is enough.
  if (classGroup->ListClasses().Count() == 1) {
    MainList();
    if (!vertical && rollClass->GetPeriods() >= CyclePeriods()) {
      ShowInfo("The number of periods for this roll class equals the number of periods in the cycle.");
      return true;
    }
  } else {
    TIClassInformationUnit::GroupList();
  }
  if (vertical) {
    sg->SetRow(qMin(4 * k + 7, sg->RowCount() - 1));
  } else {
    const int groups = ClassGroupCount(rollClass);
    col = qMax(col, 1);
    // With no group to the right and no periods left for a new one, the cursor goes back to column
    // 1. Otherwise it moves on, possibly into the column where a new group starts.
    col = col >= groups && rollClass->GetPeriods() >= CyclePeriods() ? 1 : col + 1;
    sg->SetCol(qMin(col, sg->ColCount() - 1));
    // The cursor has changed columns, so the current class group must be read again. Without one
    // the column is new, and its first class belongs in row 7.
    SetObjects();
    const int row = ClassGroupObjUnit ? ARowFromClassRow(sg->Row()) : 7;
    sg->SetRow(qMin(row, sg->RowCount() - 1));
  }
  return true;
}

namespace TIClassInformationUnit {

// Taken again from the roll class on display by SetObjects, FormatDisplay and SetColourLegends.
// Checks and edits fill it in only while it is null.
TRollClassTD* RollClassObjUnit = nullptr;
// The class group under the cursor or being edited; null on the totals column. It must be dropped
// when its class group may have been deleted, as DeleteClass does.
TClassGroupTD* ClassGroupObjUnit = nullptr;
// Raised when class groups were added, removed, copied or moved. CheckOnClose then updates the
// group list; CopyGroup does that itself and lowers the flag.
bool UpdateGroupList = false;
// Raised by changes that can affect which classes students take. CheckOnClose answers it by
// running RecheckStudentClasses, unless the student files are updated instead.
bool UpdateStudentClasses = false;

// Rows 7 to 10 are class 1 and rows 11 to 14 class 2. The rows above 7 give 0, meaning no class.
int ClassNoFromARow(int ARow) {
  if (ARow <= 6) return 0;
  if (ARow <= 10) return 1;
  return (ARow - 7) / 4 + 1;
}

int ClassRowFromASGRow() {
  const TAdvStringGrid* asg = GetAsg();
  return asg ? ClassNoFromARow(asg->Row()) : 0;
}

// Works on ClassGroupObjUnit, so SetObjects must have run for the present cursor. The free row
// under the last class does not count.
bool IfClassInCell() {
  const TAdvStringGrid* asg = GetAsg();
  return ClassGroupObjUnit && asg && asg->Row() > 6 && ClassRowFromASGRow() <= ClassGroupObjUnit->ListClasses().Count();
}

void SetObjects() {
  static bool formatting = false;  // the display formats itself through a click, which comes back here
  THeaderF* header = GetHeader();
  RollClassObjUnit = TheRollClassTDObj();
  // Without the header's colour combo, the display is formatted first. FormatDisplay leads through
  // sgClick and ButtonsEnabled back to here, and with the flag set that inner call goes on to take
  // the objects. The outer call has nothing left to do and returns.
  if (header && !header->cb1 && !formatting) {
    formatting = true;
    FormatDisplay();
    formatting = false;
    return;
  }
  const TAdvStringGrid* asg = GetAsg();
  QComboBox* combo = header ? header->cb1 : nullptr;
  const int col = asg ? asg->Col() : 0;
  ClassGroupObjUnit = LastColumn(asg, col) ? nullptr : ClassGroupOfColumn(RollClassObjUnit, col);
  if (!combo) return;
  // Setting the index by program must not be taken for a colour chosen by the user, so the combo's
  // signals are held back until the end.
  const QSignalBlocker blocker(combo);
  combo->setEnabled(ClassGroupObjUnit != nullptr);
  // Colour numbers start at 1 and combo indexes at 0.
  if (ClassGroupObjUnit) combo->setCurrentIndex(ClassGroupObjUnit->GetColourNo() - 1);
}

// Acts only while the list is on view. It is filled again when the column belongs to the MRCG it
// shows and hidden for any other column.
void UpdateSupplist(int ACol) {
  if (!SuppListShown()) return;
  const int number = MRCGNoOfColumn(ACol);
  if (number > 0 && number == CurrentMRCGNo())
    SuppList();
  else
    SupplistVisibleFalse();
}

// Finds the row in the cursor's column for the next class when entry goes across. It compares the
// column with its left neighbour; for column 1 that neighbour is the last class group.
int ARowFromClassRow(int ARow) {
  if (ARow <= 0) return 0;
  const int col = CursorCol();
  const TRollClassTD* rollClass = RollClassObjUnit;
  const int groups = ClassGroupCount(rollClass);
  const TClassGroupTD* left = ClassGroupOfColumn(rollClass, col <= 1 ? groups : col - 1);
  const int offset = col <= 1 ? 4 : 0;
  const int p = (left ? left->ListClasses().Count() : 0) - 1;
  const TClassGroupTD* here = ClassGroupOfColumn(rollClass, col);
  const int c = here ? here->ListClasses().Count() : 0;
  const int r = 4 * ClassNoFromARow(ARow) + 7;
  // The neighbour has a class below the present one, so the cursor stays level. From row 7, with 2
  // classes on the left and 1 here, r is 11 and the result is the smaller of 10 and 11, so 10.
  // Column 1 adds 4, because entry has wrapped round to the next class.
  if (4 * p + 7 >= r) return qMin(4 * ClassNoFromARow(r - 1) + offset + 6, 4 * c + 7);
  // Otherwise the first free row under this group's classes is taken, which is row 11 after one
  // class.
  return 4 * c + 7;
}

void FormatDisplay() {
  if (GetHeader()) lblSelected1(ltRollClassTD);
  RollClassObjUnit = TheRollClassTDObj();
  MainList();
  sgClick();
  // Cleared at the end, so flags raised during the build don't outlast it and CheckOnClose sees
  // only what changed afterwards.
  UpdateGroupList = false;
  UpdateStudentClasses = false;
}

void SetColourLegends() {
  // The legends test RollClassObjUnit, so it is read again before they are set.
  RollClassObjUnit = TheRollClassTDObj();
  BandLegend();
  CompositeLegend();
  SeatDeficitLabel();
}

// Takes the objects for the cursor first, since most conditions depend on them. The move commands
// don't check their neighbours, so the conditions here are what keep them inside the lists.
void ButtonsEnabled() {
  SetObjects();
  const TAdvStringGrid* asg = GetAsg();
  const bool add = GetAsgAddMode();
  const int col = asg ? asg->Col() : 0, row = asg ? asg->Row() : 0, rows = asg ? asg->RowCount() : 0;
  const int groups = ClassGroupCount(RollClassObjUnit);
  // Common to most commands: the cursor is on a class group's column, the roll class has class
  // groups, and add mode is off.
  const bool base = !LastColumn(asg, col) && groups >= 1 && !add;
  const bool onClass = IfClassInCell();
  // Also true below the last class, where there is nothing to exchange with.
  const bool lastClass = ClassGroupObjUnit && ClassRowFromASGRow() >= ClassGroupObjUnit->ListClasses().Count();
  NameListUnit::EnableButtons({
      {"AllClasses", !add && ClassGroupList() && !ClassGroupList()->IsEmpty()},
      {"Add", true},
      {"Delete", base && onClass},
      {"Up", base && col > 0 && row > 10 && onClass},
      {"Down", base && col > 0 && row > 6 && onClass && row < rows - 7 && !lastClass},
      {"CopyN", base},
      {"CopyE", base},
      {"MoveLeft", !add && col >= 2 && !LastColumn(asg, col) && groups > 1},
      {"MoveRight", !add && col < groups && groups > 1},
      {"SetColours", base},
      {"Faculties", base},
      {"AutoStaff", !add && groups >= 1 && FacultyList() && FacultyList()->Count() > 0},
      {"DeleteTeachers", base},
      {"DeleteRooms", base},
      {"Import", !add},
  });
  sbButtonActive(QStringLiteral("Add"), add);
}

// A click on an MRCG number makes that MRCG current and shows it in the supplementary list. A
// click elsewhere hides the list once the column no longer belongs to the MRCG on show. The
// buttons follow in either case.
void sgClick() {
  const TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  const int col = asg->Col();
  if (asg->Row() == 1 && col > 0 && !LastColumn(asg, col)) {
    const int number = MRCGNoOfColumn(col);
    if (number > 0) {
      // The number must be set before SuppList, which lists the current MRCG.
      SetTheNumber(number, lnMRCGTD);
      SuppList();
    } else {
      SupplistVisibleFalse();
    }
  } else if (MRCGNoOfColumn(col) != CurrentMRCGNo()) {
    SupplistVisibleFalse();
  }
  ButtonsEnabled();
}

// Chooses the background by row: the group's own colour in row 0, band colours in row 1 and a
// plain ground for the figures. Among the class rows, only a missing class name or a shared
// teacher or room stands out.
TColor BrushColorClassInformation(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor AColour) {
  if (!asg) return AColour;
  if (LastColumn(asg, ACol)) return asg->FixedColor();
  const TClassGroupTD* classGroup = ClassGroupOfColumn(TheRollClassTDObj(), ACol);
  if (!classGroup) return clInfoBk;
  if (ARow == 0) return QColorToColor(classGroup->Colour(true));
  // The band colours arrive in AColour and are passed on; any other colour gives way to the plain
  // ground.
  if (ARow == 1) return AColour == kSilver || AColour == kSkyBlue || AColour == clSilver || AColour == clSkyBlue ? AColour : clInfoBk;
  if (ARow <= 6) return clInfoBk;
  // Rows under the group's last class are drawn as unused. With 2 classes that starts at row 15.
  if (ARow >= 7 + 4 * classGroup->ListClasses().Count()) return asg->FixedColor();
  const TClassTD* aClass = ClassOfCell(classGroup, ARow);
  // The remainder names the line within a class: 0 is the teacher, 1 the faculty, 2 the room and 3
  // the class name.
  switch ((ARow - 7) % 4) {
    case 3:
      if (AText.trimmed() == QLatin1String("< Nil >")) {
        if (!LegendShown(4)) UnitLegendTD(4, true, QStringLiteral("No class specified"), clYellow, clBlack);
        return clYellow;
      }
      return clInfoBk;
    case 0:
    case 2: {
      // The teacher row looks at teacher sharing and the room row at room sharing, so a class can
      // be marked on one line and not on the other.
      const bool shared = aClass && ((ARow - 7) % 4 == 0 ? aClass->TeacherShareAll() : aClass->RoomShareAll());
      if (!shared) return clInfoBk;
      if (!LegendShown(3)) UnitLegendTD(3, true, QStringLiteral("Composite classes/shared rooms"), kGreyBeige, clBlack);
      return kGreyBeige;
    }
    default: return clInfoBk;
  }
}

// Bold marks the block in row 0, and below it a room with too few seats for the students of its
// class. Only room rows are tested: 9, 13, 17 and so on.
bool FontBoldClassInformationTD(TAdvStringGrid* asg, int ACol, int ARow) {
  if (!asg || ACol <= 0 || LastColumn(asg, ACol)) return false;
  const TClassGroupTD* classGroup = ClassGroupOfColumn(TheRollClassTDObj(), ACol);
  if (!classGroup) return false;
  if (ARow == 0) return true;
  if (ARow < 9 || (ARow - 9) % 4 != 0 || asg->Cells(ACol, ARow).trimmed().isEmpty()) return false;
  const TClassTD* aClass = ClassOfCell(classGroup, ARow);
  if (!aClass || !aClass->GetRoom() || aClass->GetRoom()->SeatDeficit(NoStudentsInClass(aClass)) <= 0) return false;
  THeaderF* header = GetHeader();
  // The label is raised from the painting only while it is absent or empty, so the whole roll
  // class isn't searched again for each bold cell.
  if (header && (!header->lbl1 || header->lbl1->text().trimmed().isEmpty())) SeatDeficitLabel();
  return true;
}

// ColoursArray is read from 1, so colour n becomes item n - 1. SetGroupColour and the Set Colours
// dialog count on that shift. The drop-down is made as wide as its longest name plus a margin.
void FillComboWithGroupColourOptions(QComboBox* ACombo) {
  if (!ACombo) return;
  int widest = 0;
  for (int n = 1; n <= kColours; ++n) {
    ACombo->addItem(QString::fromLatin1(ColoursArray[n]));
    widest = qMax(widest, ACombo->fontMetrics().horizontalAdvance(QString::fromLatin1(ColoursArray[n])));
  }
  ACombo->setMaxVisibleItems(20);
  ACombo->view()->setMinimumWidth(widest + 30);
}

// AIndex is the combo's index, so the stored number is one higher. All class groups of an MRCG
// share one colour, and only its first member may change it; on any other member the user is told
// which group to use.
void SetGroupColour(int AIndex) {
  if (!ClassGroupObjUnit || AIndex < 0 || AIndex >= kColours) return;
  if (TMRCGTD* mrcg = ClassGroupObjUnit->GetMRCG()) {
    TClassGroupTD* first = mrcg->ListClassGroups().IsEmpty() ? nullptr : mrcg->ListClassGroups().Items(0);
    if (first == ClassGroupObjUnit) {
      for (TClassGroupTD* member : mrcg->ListClassGroups()) member->SetColourNo(AIndex + 1);
    } else {
      ShowInfo(ClassGroupObjUnit->RollClassCodeAndBlock() +
               " is part of a multi roll class group.  Change the colour of the first group in that MRCG, " +
               TClassGroupTD::RollClassCodeAndBlockOf(first) + ", to change the colour of all groups in that MRCG.");
    }
  } else {
    ClassGroupObjUnit->SetColourNo(AIndex + 1);
  }
  if (Project) Project->SetDataHasChanged();
  if (TAdvStringGrid* asg = GetAsg()) asg->Repaint();
}

// ---- cell checks and edits ------------------------------------------------------------------------

namespace {

QString PeriodDetailsLabel() { return BranchLabelFromTaskTD(TIPeriodDetails); }

// Leaves the reason with the grid as its invalid-entry text. The constant false lets a check
// refuse and return in one statement.
bool Refuse(const QString& AText) {
  if (TAdvStringGrid* asg = GetAsg()) asg->SetInvalidEntryText(AText);
  return false;
}

// Asks before taking away periods that no longer fit. With 4 allocated and 2 wanted, the last 2
// go; when the allocated ones still fit, nothing is asked. The removal happens during the check,
// before EditApply stores the new number.
bool RemoveAllocatedPeriods(TClassGroupTD* AClassGroup, int ANew) {
  TGroupTD* group = AClassGroup->GetGroup();
  const int allocated = group ? group->_ListPeriodsAllocated.Count() : 0;
  if (ANew >= AClassGroup->GetPeriods() || ANew >= allocated) return true;
  if (!ShowQuestion(AClassGroup->RollClassCodeAndBlock() + " has " + QString::number(allocated) +
                    " periods allocated. The last " + QString::number(allocated - ANew) +
                    " periods allocated in the cycle will be removed. Do you wish to proceed?"))
    return false;
  for (int n = allocated - ANew; n > 0; --n) {
    // Each removal shortens the list, so the last index is read afresh in every round.
    const int last = group->_ListPeriodsAllocated.Count() - 1;
    group->DeletePeriodObjAllocated(group->_ListPeriodsAllocated.Items(last)->GetPeriod());
  }
  return true;
}

}  // namespace

// An MRCG has the same periods in each of its roll classes, so the new number must fit them all.
// With a cycle of 30, a roll class of 29 periods and a group of 4, raising it to 6 makes 31 and is
// refused. An empty result means that the number fits.
QString CheckMRCGsPeriods(int Value) {
  const TClassGroupTD* current = ClassGroupObjUnit;
  if (!current || !current->GetMRCG()) return QString();
  for (const TClassGroupTD* other : MRCGGroups(current)) {
    if (other == current || !other->GetRollClass()) continue;
    if (other->GetRollClass()->GetPeriods() - other->GetPeriods() + Value > CyclePeriods())
      return "This class group is part of multi roll class group no. " + QString::number(current->GetMRCG()->GetOrderNo()) +
             ". Increasing the number of periods will give the roll class " + other->GetRollClass()->GetCode() +
             " excess periods for the cycle.";
  }
  return QString();
}

// Only rows 2 to 6 are checked here. Class rows pass, because EditApply tests those values itself
// and shows its own messages.
bool CellValidateClassinfo(int ACol, int ARow, const QString& Value) {
  if (!RollClassObjUnit) RollClassObjUnit = TheRollClassTDObj();
  TClassGroupTD* classGroup = GroupOfColumn(ACol);
  if (ARow >= 7 || ARow <= 1 || !classGroup) return true;
  ClassGroupObjUnit = classGroup;
  const int periods = classGroup->GetPeriods();
  const bool zero = Value.trimmed() == QLatin1String("0");
  bool ok = false;
  const int number = Value.trimmed().toInt(&ok);
  switch (ARow) {
    case 2: {
      // The group's own periods are added back, as they are part of the roll class total. A cycle
      // of 30, a total of 28 and 4 in this group allow up to 6.
      const int max = CyclePeriods() - (classGroup->GetRollClass() ? classGroup->GetRollClass()->GetPeriods() : 0) + periods;
      if (!NumberCheck(Value, 1, max)) return false;
      // The MRCG is checked before any allocated period is removed, so a refused number costs
      // nothing.
      const QString mrcg = CheckMRCGsPeriods(ok ? number : periods);
      if (!mrcg.isEmpty()) return Refuse(mrcg);
      return RemoveAllocatedPeriods(classGroup, ok ? number : periods);
    }
    case 3:
      // Zero is accepted before the other tests, so that doubles can be taken out even when they
      // no longer fit. Rows 4 and 5 do the same.
      if (zero) return true;
      if (periods <= 1) return Refuse(QStringLiteral("There are insufficient periods for doubles"));
      // At least two periods must remain beside the triples. With 7 periods and 2 triples only one
      // is left, and doubles are refused.
      if (periods - 3 * classGroup->GetTriples() <= 1)
        return Refuse(QStringLiteral("There are too many triple periods to have doubles as well"));
      if (!NumberCheck(Value, 0, periods / 2)) return false;
      // The cycle itself must have double periods defined; a free number of periods is not enough.
      if (PeriodList()->DoublePeriods() <= 0)
        return Refuse("Doubles cannot be entered, as no doubles have been defined in " + PeriodDetailsLabel());
      return true;
    case 4:
      if (zero) return true;
      if (periods <= 2) return Refuse(QStringLiteral("There are insufficient periods for triples"));
      // Three periods must remain after the doubles: 6 periods with 2 doubles leave 2, which is
      // too few for a triple.
      if (periods - 2 * classGroup->GetDoubles() <= 2)
        return Refuse(QStringLiteral("There are too many doubles to have triples as well"));
      if (!NumberCheck(Value, 0, periods / 3)) return false;
      if (PeriodList()->TriplePeriods() <= 0)
        return Refuse("Triples cannot be entered, as no triples have been defined in " + PeriodDetailsLabel());
      return true;
    case 5:
      if (zero) return true;
      if (periods <= 3) return Refuse(QStringLiteral("There are insufficient periods for quadruples"));
      // Doubles and triples are each weighed alone against the four periods that a quadruple
      // needs, so the message can name the one in the way.
      if (periods - 2 * classGroup->GetDoubles() <= 3)
        return Refuse(QStringLiteral("There are too many doubles to have quadruples as well"));
      if (periods - 3 * classGroup->GetTriples() <= 3)
        return Refuse(QStringLiteral("There are too many triples to have quadruples as well"));
      if (!NumberCheck(Value, 0, periods / 4)) return false;
      if (PeriodList()->QuadruplePeriods() <= 0)
        return Refuse("Quadruples cannot be entered, as no quadruples have been defined in " + PeriodDetailsLabel());
      return true;
    case 6: return FloatRange2DecPosCheck(Value, 0, 10000000);
    default: return true;
  }
}

// Copies the figures of the current class group to the other members of its MRCG.
// ClassGroupObjUnit must therefore be the group just edited, with its new values already stored.
// Each member's roll class then counts its totals again.
void UpdateMRCGs() {
  const TClassGroupTD* current = ClassGroupObjUnit;
  if (!current || !current->GetMRCG()) return;
  for (TClassGroupTD* other : MRCGGroups(current)) {
    if (other == current) continue;
    other->fPeriods = current->GetPeriods();
    other->fDoubles = current->GetDoubles();
    other->fTriples = current->GetTriples();
    other->fQuadruples = current->GetQuadruples();
    other->fLoad = current->GetLoad();
    if (other->GetRollClass()) other->GetRollClass()->ResetTotals();
  }
}

// Offers to move the roll class's other classes to the same site. Classes with a room are left
// alone. True is returned only when classes were changed, which tells EditRoom to build the grid
// again.
bool CheckSiteNumbersUsed(int ASiteNo, TClassTD* AClass) {
  const TRollClassTD* rollClass = RollClassObjUnit;
  if (!rollClass) return false;
  const QList<TClassGroupTD*> groups = GroupsOfRollClass(rollClass);
  bool differs = false;
  // This first pass only looks, so the question comes once, and only if some other class without a
  // room differs.
  for (const TClassGroupTD* classGroup : groups)
    for (const TClassTD* aClass : classGroup->ListClasses())
      if (aClass != AClass && !aClass->GetRoom() && aClass->GetSiteNo() != ASiteNo) differs = true;
  if (!differs) return false;
  if (!ShowQuestion("There are classes in " + rollClass->GetCode() + " assigned to a site other than site #" +
                    QString::number(ASiteNo) + ". Do you want to change them all to #" + QString::number(ASiteNo) + "?"))
    return false;
  for (TClassGroupTD* classGroup : groups)
    for (TClassTD* aClass : classGroup->ListClasses())
      if (!aClass->GetRoom()) aClass->SetSiteNo(ASiteNo);
  return true;
}

// Raises UpdateStudentFilesTD when the class code belongs to a class of the options data for this
// roll class. CheckOnClose then updates the student files in place of the plain recheck. Once
// raised, the flag isn't tested again here.
void CheckUpdateStudentFilesTD(const QString& AClssNmCode) {
  if (UpdateStudentFilesTD || !StudentList() || StudentList()->IsEmpty() || !RollClassObjUnit) return;
  if (ClassSOObjectFromClassCodeAndRollClass(AClssNmCode, RollClassObjUnit)) UpdateStudentFilesTD = true;
}

// Classes wait in this list until their shared teacher is confirmed or changed. None is entered
// twice, so the question isn't repeated for the same entry.
void AddToListofCompositeClasses(TClassTD* AClass) {
  if (AClass && !ListCompositeClasses.contains(AClass)) ListCompositeClasses << AClass;
}

void AddToListofSharedRoomClasses(TClassTD* AClass) {
  if (AClass && !ListSharedRoomClasses.contains(AClass)) ListSharedRoomClasses << AClass;
}

namespace {

// Returns 2 for Yes, 1 for No and 0 for Cancel. No also puts the class on the waiting list of its
// kind, so CheckOnClose asks again before the task can be left.
int Confirm(TClassTD* AClass, const QString& classesvalue, const QString& value, bool ARoom) {
  const TClassGroupTD* classGroup = AClass->GetClassGroup();
  const QString subject = classGroup && classGroup->GetMRCG() ? QStringLiteral("This multi roll class group ")
                                                               : QStringLiteral("This group ");
  const QString question =
      TBaseName::CodeOf(classGroup) + " - " + subject + "has more than one class (" + classesvalue +
      (ARoom ? ") with the same room " + value +
                   ". Do you want this room to be shared by the classes?\nIf No, you will be required to change this "
                   "room before leaving this screen."
             : ") with the same teacher " + value +
                   ". Do you want these to be composite classes?\nIf No, you will be required to change this teacher "
                   "before leaving this screen.");
  switch (ShowQuestionWithCancel(question)) {
    case mrYes: return 2;
    case mrNo:
      if (ARoom)
        AddToListofSharedRoomClasses(AClass);
      else
        AddToListofCompositeClasses(AClass);
      return 1;
    default: return 0;
  }
}

// The classes of all class groups of the class's allocation group that share its teacher (room).
void InformShared(TClassTD* AClass, bool ARoom) {
  // Rooms and teachers are compared only by address, so one loop can serve both.
  const void* shared = ARoom ? static_cast<const void*>(AClass->GetRoom()) : static_cast<const void*>(AClass->GetTeacher());
  if (!shared) return;
  QList<TClassTD*> classes;
  QList<TClassGroupTD*> groups = MRCGGroups(AClass->GetClassGroup());
  // Without an MRCG the search stays within the class's own class group.
  if (groups.isEmpty()) groups << AClass->GetClassGroup();
  for (TClassGroupTD* classGroup : groups)
    for (TClassTD* aClass : classGroup->ListClasses())
      if ((ARoom ? static_cast<const void*>(aClass->GetRoom()) : static_cast<const void*>(aClass->GetTeacher())) == shared)
        classes << aClass;
  if (classes.size() < 2) return;
  if (!LegendShown(3)) UnitLegendTD(1, true, QStringLiteral("Composite class or shared room"), kGreyBeige, clBlack);
  // The share values of all these class groups are worked out again, since sharing can run across
  // the members of an MRCG.
  for (TClassGroupTD* classGroup : groups)
    if (ARoom)
      classGroup->ResetRoomShareValues();
    else
      classGroup->ResetTeacherShareValues();
  const QString name = ARoom ? RoomText(AClass->GetRoom())
                             : AClass->GetTeacher()->NameFormat(GetNameFormatFromListType(ltTeacherTD));
  ShowInfo("This class is a composite class with more than one class (" + ClassesStrFromClassList(classes) + ") with the same " +
           (ARoom ? "room " : "teacher ") + name + ".");
}

// Asks again about the classes still waiting, last first; true when none is left.
bool PendingCheckOnClose(QList<TClassTD*>& AList, bool ARoom) {
  // Entries whose sharing has ended since they were listed need no question and are dropped first.
  AList.removeIf([ARoom](const TClassTD* c) { return ARoom ? !c->RoomShareAll() : !c->TeacherShareAll(); });
  for (int i = AList.size() - 1; i >= 0 && !AList.isEmpty(); --i) {
    // A Yes can remove several entries at once. In a list of three where the last two belong to
    // one class group, both go after the first Yes; i drops to 1, is past the end and is set back
    // to 0.
    if (i >= AList.size()) i = AList.size() - 1;
    TClassTD* aClass = AList[i];
    const QString classes = ARoom ? ClassNamesFromRoomAndClassGroup(aClass->GetRoom(), aClass->GetClassGroup())
                                  : ClassNamesFromTeacherAndClassGroup(aClass->GetTeacher(), aClass->GetClassGroup());
    const QString name = ARoom ? RoomText(aClass->GetRoom())
                               : aClass->GetTeacher()->NameFormat(GetNameFormatFromListType(ltTeacherTD));
    // Remembers the length so that an entry added by the question can be taken off again.
    const int count = AList.size();
    if (Confirm(aClass, classes, name, ARoom) != 2) {
      // The question put the class back in the list when it was there; No and Cancel both stop here.
      while (AList.size() > count) AList.removeLast();
      return false;
    }
    const TClassGroupTD* classGroup = aClass->GetClassGroup();
    // One Yes settles all the waiting classes of the same class group.
    AList.removeIf([classGroup](const TClassTD* c) { return c->GetClassGroup() == classGroup; });
  }
  return AList.isEmpty();
}

}  // namespace

// Without a class the answer counts as Cancel.
int CompositeClassConfirm(TClassTD* AClass, const QString& classesvalue, const QString& teachervalue) {
  return AClass ? Confirm(AClass, classesvalue, teachervalue, false) : 0;
}

int SharedRoomClassConfirm(TClassTD* AClass, const QString& classesvalue, const QString& roomvalue) {
  return AClass ? Confirm(AClass, classesvalue, roomvalue, true) : 0;
}

void CompositeClassCheck(TClassTD* AClass) {
  if (AClass) InformShared(AClass, false);
}

void SharedRoomCheck(TClassTD* AClass) {
  if (AClass) InformShared(AClass, true);
}

// False means that a question was left open and the task must stay on screen.
bool CompositeClassesCheckOnClose() { return PendingCheckOnClose(ListCompositeClasses, false); }
bool SharedRoomClassesCheckOnClose() { return PendingCheckOnClose(ListSharedRoomClasses, true); }

namespace {

// The message of a refused class edit; false.
bool ShowErrorMessage(const QString& AMessage) {
  ShowInfo(AMessage);
  return false;
}

// Sets or clears the teacher of one class. False leaves the class as it was, which also covers
// choosing the teacher it already has.
bool EditTeacher(TClassTD* aClass, int ACol, int ARow, const QString& Value) {
  if (Value.isEmpty()) {
    aClass->SetTeacher(nullptr);
    FlagGroup(aClass);
    return true;
  }
  // A row of dashes in the cell stands for no teacher and changes nothing.
  if (Value == QLatin1String("-----")) return false;
  if (!aClass->GetClassName())
    return ShowErrorMessage(QStringLiteral("The class code has 0 characters. The class code must have at least one "
                                           "character before a teacher can be assigned."));
  auto* teacher = static_cast<TTeacherTD*>(TeacherList()->ObjectFromNameFormat(Value, GetNameFormatFromListType(ltTeacherTD)));
  if (!teacher)
    return ShowErrorMessage("Teacher " + Value + " is not a recorded teacher. The teacher for this class will not be changed.");
  if (teacher == aClass->GetTeacher()) return false;
  TClassGroupTD* classGroup = aClass->GetClassGroup();
  QString classes = ClassNamesFromTeacherAndClassGroup(teacher, classGroup);
  // The class's own class group is searched first, and the other members of the MRCG only when
  // that finds nothing.
  if (classes.isEmpty() && classGroup->GetMRCG()) classes = ClassNamesFromTeacherAndClassGroupList(teacher, MRCGGroups(classGroup));
  if (!classes.isEmpty()) {
    const int answer = CompositeClassConfirm(aClass, classes + ", " + TBaseName::NameOf(aClass->GetClassName()),
                                             teacher->NameFormat(GetNameFormatFromListType(ltTeacherTD)));
    // The cursor is put back on the edited cell after the question.
    if (TAdvStringGrid* asg = GetAsg()) { asg->SetCol(ACol); asg->SetRow(ARow); }
    // Only Cancel stops the edit. After No the teacher is still assigned, and the class waits for
    // CheckOnClose.
    if (answer == 0) return false;
  }
  aClass->SetTeacher(teacher);
  FlagGroup(aClass);
  // Share values depend on the new teacher, so they are worked out after the assignment, for the
  // whole MRCG and for the class group itself.
  for (TClassGroupTD* member : MRCGGroups(classGroup)) member->ResetTeacherShareValues();
  classGroup->ResetTeacherShareValues();
  return true;
}

bool EditFaculty(TClassTD* aClass, const QString& Value) {
  if (Value.isEmpty()) {
    aClass->SetFaculty(nullptr);
    return true;
  }
  // A faculty can be cleared without a class name but not assigned without one.
  if (!aClass->GetClassName())
    return ShowErrorMessage(QStringLiteral("The class code has 0 characters. The class code must have at least one "
                                           "character before a faculty can be assigned."));
  auto* faculty = static_cast<TFacultyTD*>(FacultyList()->ObjectFromNameFormat(Value, GetNameFormatFromListType(ltFacultyTD)));
  if (!faculty)
    return ShowErrorMessage("Faculty " + Value + " is not a recorded faculty. The faculty for this class will not be changed.");
  aClass->SetFaculty(faculty);
  FlagGroup(aClass);
  return true;
}

// Accepts a room, a site or nothing. A site takes the place of the room: the room is cleared and
// the site number stored on the class.
bool EditRoom(TClassTD* aClass, int ACol, int ARow, const QString& Value) {
  if (Value.isEmpty()) {
    aClass->SetRoom(nullptr);
    FlagGroup(aClass);
    return true;
  }
  // The value arrives trimmed, so a site reads "Site #2": seven characters, with the digit at
  // index 6. Case doesn't matter, and a sign other than a digit gives site 1.
  if (TMiscTD::NoSitesOf(MiscTD) >= 2 && Value.size() == 7 && Value.startsWith(QLatin1String("Site #"), Qt::CaseInsensitive)) {
    const int site = Value.at(6).isDigit() ? Value.at(6).digitValue() : 1;
    aClass->SetRoom(nullptr);
    aClass->SetSiteNo(site);
    FlagGroup(aClass);
    // Other classes may have changed along with this one, so the whole grid is built again and the
    // cursor put back.
    if (CheckSiteNumbersUsed(site, aClass)) {
      MainList();
      if (TAdvStringGrid* asg = GetAsg()) { asg->SetCol(ACol); asg->SetRow(ARow); }
    }
    return true;
  }
  if (!aClass->GetClassName())
    return ShowErrorMessage(QStringLiteral("The class code has 0 characters. The class code must have at least one "
                                           "character before a room can be assigned."));
  QString text = Value;
  // The room text can carry a remark about missing seats. It is cut off before the lookup, so "R12
  // (seat deficit: 3)" is looked up as "R12".
  if (const int cut = text.lastIndexOf(QLatin1String("  (seat deficit:")); cut >= 0) text = text.left(cut);
  auto* room = static_cast<TRoomTD*>(RoomList()->ObjectFromNameFormat(text, GetNameFormatFromListType(ltRoomTD)));
  if (!room) return ShowErrorMessage("Room " + Value + " is not a recorded room. The room for this class will not be changed.");
  if (room == aClass->GetRoom()) return false;
  TClassGroupTD* classGroup = aClass->GetClassGroup();
  QString classes = ClassNamesFromRoomAndClassGroup(room, classGroup);
  if (classes.isEmpty() && classGroup->GetMRCG()) classes = ClassNamesFromRoomAndClassGroupList(room, MRCGGroups(classGroup));
  if (!classes.isEmpty()) {
    const int answer = SharedRoomClassConfirm(aClass, classes + ", " + TBaseName::NameOf(aClass->GetClassName()), text);
    if (TAdvStringGrid* asg = GetAsg()) { asg->SetCol(ACol); asg->SetRow(ARow); }
    // As with teachers, only Cancel refuses the room; No assigns it and leaves the question for
    // later.
    if (answer == 0) return false;
  }
  aClass->SetRoom(room);
  FlagGroup(aClass);
  for (TClassGroupTD* member : MRCGGroups(classGroup)) member->ResetRoomShareValues();
  classGroup->ResetRoomShareValues();
  return true;
}

bool EditClassName(TClassTD* aClass, const QString& Value) {
  TClassNameTDList* names = ClassNameList();
  TClassNameTD* className = nullptr;
  if (Value.isEmpty()) {
    // The name can't be emptied while the class has a teacher, room or faculty, because those may
    // only be set on a class with a name.
    if (aClass->GetTeacher() || aClass->GetRoom() || aClass->GetFaculty())
      return ShowErrorMessage(QStringLiteral("The class code must have at least one character as a teacher, room or "
                                             "faculty has been assigned"));
  } else {
    const int format = GetNameFormatFromListType(ltClassNameTD);
    const bool repeated = names->IfDuplicateNames();
    // Where names repeat, format 1 can't tell two classes apart, so the text is looked up in
    // format 2 instead.
    className = static_cast<TClassNameTD*>(
        names->ObjectFromNameFormatCaseSensitive(Value, format == 1 && repeated ? 2 : format));
    if (!className) {
      // A new class can be typed only while codes alone are on display and no names repeat. In
      // other displays the text might not be a code.
      if (format != 0 || repeated)
        return ShowErrorMessage("Class " + Value +
                                " is not a recorded class.  Classes can only be selected from the drop down list when "
                                "Name or Name / Code are displayed on this screen.  To enter a new class, Code only "
                                "must be displayed.");
      if (Value.size() > 15)
        return ShowErrorMessage("The class " + Value +
                                " has not been recorded.  Class codes (not names) must be entered when creating a new "
                                "class.  Class codes cannot exceed 15 characters.");
      if (!CharCheck(Value, ch15)) {
        const TAdvStringGrid* asg = GetAsg();
        return ShowErrorMessage((asg ? asg->InvalidEntryText() : QString()) + ". The class " + Value +
                                " has not been recorded. Class codes (not names) must be entered when creating a new "
                                "class.");
      }
      // The warning comes before the class name is created, so declining leaves nothing behind.
      // GlobalBoolean carries the checkbox answer, which decides whether the question is asked
      // again.
      if (StudentList() && StudentList()->IfClassOType(aClass) && RegT && RegT->fWarnStudentOTypeClass) {
        const bool proceed = ShowQuestionCheckbox(
            QStringLiteral("This class is linked to a Zarered Iderovu file. Changing it will affect student "
                           "allocations. Do you want to proceed with this change?"));
        if (!proceed) return false;
        RegT->fWarnStudentOTypeClass = GlobalBoolean;
      }
      className = new TClassNameTD(Value, Value, QString(), QString(), QString(), QString(), QString(), QString(),
                                   GetGuid(QString()), nullptr, names->Count() + 1);
      names->Add(className);
    }
  }
  // Done before the new name is set, as the comparison needs the old one.
  if (StudentList() && (StudentList()->IfClassOType(aClass) || className != aClass->GetClassName()))
    StudentList()->RemoveFromListClassesO(aClass);
  aClass->SetClassName(className);
  ResetClassStudentsTD = true;
  UpdateStudentClasses = true;
  CheckUpdateStudentFilesTD(TBaseName::CodeOf(className));
  return true;
}

// Stores one of the figures in rows 2 to 6. A text that is no whole number keeps the old period
// figure.
bool EditClassGroup(TClassGroupTD* classGroup, int ARow, const QString& Value) {
  bool ok = false;
  const int number = Value.toInt(&ok);
  switch (ARow) {
    case 2: {
      const int periods = ok ? number : classGroup->GetPeriods();
      if (periods == classGroup->GetPeriods()) return true;
      classGroup->SetPeriods(periods);
      if (classGroup->GetRollClass()) classGroup->GetRollClass()->ResetTotals();
      // The total and the cells for doubles and triples are written again from the objects, so the
      // grid follows whatever the new period count did to them.
      if (TAdvStringGrid* asg = GetAsg()) {
        asg->SetCells(asg->ColCount() - 1, 2, "Total: " + QString::number(RollClassObjUnit ? RollClassObjUnit->GetPeriods() : 0));
        asg->SetCells(classGroup->GetBlockNo(), 3, QString::number(classGroup->GetDoubles()));
        asg->SetCells(classGroup->GetBlockNo(), 4, QString::number(classGroup->GetTriples()));
      }
      break;
    }
    case 3: classGroup->SetDoubles(ok ? number : classGroup->GetDoubles()); break;
    case 4: classGroup->SetTriples(ok ? number : classGroup->GetTriples()); break;
    case 5: classGroup->SetQuadruples(ok ? number : classGroup->GetQuadruples()); break;
    case 6: classGroup->SetLoad(DecimalRead(Value)); break;
    default: return true;
  }
  if (classGroup->GetRollClass()) classGroup->GetRollClass()->ResetTotals();
  // Passes the figures on from ClassGroupObjUnit, which EditApply has set to this class group.
  if (classGroup->GetMRCG()) UpdateMRCGs();
  return true;
}

}  // namespace

// Sends the value to the routine for its row and returns whether the edit was taken. Rows 0 and 1
// can't be edited, nor can cells without a class.
bool EditApply(int ACol, int ARow, const QString& AValue) {
  const QString Value = AValue.trimmed();
  if (!RollClassObjUnit) RollClassObjUnit = TheRollClassTDObj();
  TClassGroupTD* classGroup = GroupOfColumn(ACol);
  if (!classGroup) return false;
  // Must be set before the edit, since UpdateMRCGs copies its figures from here.
  ClassGroupObjUnit = classGroup;
  bool result = true;
  if (ARow >= 7) {
    TClassTD* aClass = ClassOfCell(classGroup, ARow);
    if (!aClass) return false;
    switch ((ARow - 7) % 4) {
      case 0:
        result = EditTeacher(aClass, ACol, ARow, Value);
        // A new teacher can start or end a composite class, so the legend is tested again.
        if (result) CompositeLegend();
        break;
      case 1: result = EditFaculty(aClass, Value); break;
      case 2:
        result = EditRoom(aClass, ACol, ARow, Value);
        if (result) {
          CompositeLegend();
          SeatDeficitLabel();
        }
        break;
      default: result = EditClassName(aClass, Value); break;
    }
  } else if (ARow >= 2) {
    result = EditClassGroup(classGroup, ARow, Value);
  } else {
    return false;
  }
  if (result) {
    // Runs only after an accepted edit; a refused one leaves the pane and the grid alone.
    UpdateSupplist(CursorCol());
    if (TAdvStringGrid* asg = GetAsg()) asg->Repaint();
  }
  return result;
}

// False keeps the task open, and only an unsettled teacher or room question does that. The faculty
// and allotment findings are offered for repair or shown as notes, and leaving goes on.
bool CheckOnClose() {
  if (!CompositeClassesCheckOnClose() || !SharedRoomClassesCheckOnClose()) return false;
  if (UpdateGroupList) {
    UpdateGroupList = false;
    // The leading :: is needed, because GroupList inside this namespace is the command that
    // redraws the grid.
    if (::GroupList()) ::GroupList()->UpdateList();
  }
  if (CheckFacultyTagWrongTeacher() &&
      ShowQuestion(QStringLiteral("Do you want teachers not in a class faculty tag to be assigned to that faculty?\nIf "
                                  "No, faculty tags will need to be removed or the issue rectified before you can "
                                  "proceed to the Process or Reports stage.")))
    UpdateTeachersInFacultiesFromClassFacultyTags();
  if (CheckFacultyTagWrongClass() &&
      ShowQuestion(QStringLiteral("Do you want classes not in a class faculty tag to be assigned to that faculty?\nIf "
                                  "No, faculty tags will need to be removed or the issue rectified before you can "
                                  "proceed to the Process or Reports stage.")))
    UpdateClassesInFacultiesFromClassFacultyTags();
  // Left for a save: the allotment notes and the students' follow-ups wait until the task is left.
  if (SaveTDActive) return true;
  if (!CheckClassAllotments()) slNotesShow(true);
  // Updating the student files takes the place of the recheck, so only one of the two runs.
  if (UpdateStudentFilesTD) {
    ReadTD::UpdateStudentFilesShowingNotes();
  } else if (UpdateStudentClasses) {
    RecheckStudentClasses();
  }
  UpdateStudentClasses = false;
  if (ClassListTD) ClassListTD->clear();
  return true;
}

// ---- commands -----------------------------------------------------------------------------------

void GroupList() { MainListColRow(); }

void DeleteClass() {
  SetObjects();
  TClassGroupTD* classGroup = ClassGroupObjUnit;
  TAdvStringGrid* asg = GetAsg();
  if (!classGroup || !asg || !IfClassInCell()) return;
  TClassTD* aClass = ClassOfCell(classGroup, asg->Row());
  if (!aClass) return;
  // Deleting the only class also removes its class group, so an MRCG or band that uses the group
  // has to be dealt with first.
  const bool only = classGroup->ListClasses().Count() == 1;
  if (only && classGroup->GetMRCG()) {
    ShowInfo("Multi Roll Class Group " + QString::number(classGroup->GetMRCG()->GetOrderNo()) +
             " must be deleted before this class can be deleted.");
    return;
  }
  if (only && BandSetObjFromRollClassAndBlockNo(classGroup->GetRollClass(), classGroup->GetBlockNo())) {
    ShowInfo(QStringLiteral("The band with this class group specified must be deleted or changed before this class can "
                            "be deleted."));
    return;
  }
  const bool edits = !aClass->_ListClassTeacherEdits.IsEmpty() || !aClass->_ListClassNameEdits.IsEmpty() ||
                     (!aClass->GetClassName() && !aClass->_ListClassRoomEdits.IsEmpty());
  if (!ShowQuestion(edits ? "This class has one or more timetable edits created in " + BranchLabelFromTaskTD(TPEditTimetable) +
                                " which will be removed if you delete this class.  Do you wish to proceed?"
                          : QStringLiteral("Delete Class?")))
    return;
  // Comes before the deletion, while the class still has its name.
  CheckUpdateStudentFilesTD(TBaseName::CodeOf(aClass->GetClassName()));
  // Students and both waiting lists must let go of the class before it is deleted, or they would
  // keep a pointer to freed memory.
  if (StudentList()) StudentList()->DeleteClassAssigned(aClass);
  ListCompositeClasses.removeAll(aClass);
  ListSharedRoomClasses.removeAll(aClass);
  // Fetched now, because the class group may be gone after the next step.
  TRollClassTD* rollClass = classGroup->GetRollClass();
  classGroup->DeleteClass(aClass);  // a class group left empty is deleted with it
  delete aClass;
  if (rollClass) rollClass->ResetTotals();
  // May point to the deleted class group, so it is emptied and found again later through
  // ButtonsEnabled.
  ClassGroupObjUnit = nullptr;
  if (ClassListTD) ClassListTD->clear();
  if (Project) Project->SetDataHasChanged();
  // The row is noted before the redraw and pulled up afterwards if the grid has become shorter.
  const int row = asg->Row();
  MainListColRow();
  if (row >= asg->RowCount() - 1 && row > 1) asg->SetRow(qMin(row - 1, asg->RowCount() - 1));
  if (only) UpdateGroupList = true;
  UpdateStudentClasses = true;
  UpdateSupplist(asg->Col());
  ButtonsEnabled();
}

void MoveClass(bool AUp) {
  SetObjects();
  TAdvStringGrid* asg = GetAsg();
  if (!ClassGroupObjUnit || !asg) return;
  SetAsgEditMode(false);
  const int k = ClassRowFromASGRow();
  // Class numbers start at 1 and list places at 0. Class 3 moves up by exchanging places 2 and 1,
  // and down by exchanging 2 and 3. The ends aren't tested here, so the button conditions must
  // hold.
  ClassGroupObjUnit->ExchangeClasses(AUp ? k - 1 : k - 1, AUp ? k - 2 : k);
  if (Project) Project->SetDataHasChanged();
  const int row = asg->Row();
  MainListColRow();
  // The cursor travels four rows, the height of a class, and so stays on the class that was moved.
  asg->SetRow(qBound(0, row + (AUp ? -4 : 4), asg->RowCount() - 1));
  ButtonsEnabled();
  SetAsgEditMode(true);
}

// Exchanges the group with its neighbour in the whole class group list. This works only while the
// groups of a roll class stand next to each other there and the buttons bar the outer columns.
void MoveGroup(bool ALeft) {
  SetObjects();
  TAdvStringGrid* asg = GetAsg();
  if (!ClassGroupObjUnit || !asg) return;
  SetAsgEditMode(false);
  const int i = ClassGroupList()->IndexOf(ClassGroupObjUnit);
  if (ALeft)
    ClassGroupList()->ExchangeGroups(i - 1, i);
  else
    ClassGroupList()->ExchangeGroups(i, i + 1);
  UpdateGroupList = true;
  UpdateStudentClasses = true;
  if (Project) Project->SetDataHasChanged();
  const int col = asg->Col();
  MainListColRow();
  asg->SetCol(qBound(0, col + (ALeft ? -1 : 1), asg->ColCount() - 1));
  ButtonsEnabled();
  SetAsgEditMode(true);
}

// Makes a copy of one class group with its classes, either next to the source or after the roll
// class's last group. The copy gets new identifiers and starts without doubles, triples or
// quadruples.
TClassGroupTD* CompleteCopy(TClassGroupTD* ClssGrp, bool ANext, int APeriods) {
  TRollClassTD* rollClass = ClssGrp->GetRollClass();
  TClassGroupTDList* list = ClassGroupList();
  const int blocks = ClassGroupCount(rollClass);
  const int index = list->IndexOf(ClssGrp);
  // For block 2 of 4 at index 10, the copy goes to index 11 as block 3 when placed next, and
  // otherwise to index 13 as block 5.
  const int position = ANext ? index + 1 : index + blocks - ClssGrp->GetBlockNo() + 1;
  const int block = ANext ? ClssGrp->GetBlockNo() + 1 : blocks + 1;
  // Later groups move one block on to make room for the copy.
  if (ANext)
    for (TClassGroupTD* other : list->Records())
      if (other->GetRollClass() == rollClass && other->GetBlockNo() >= block) other->SetBlockNo(other->GetBlockNo() + 1);
  auto* copy = new TClassGroupTD(rollClass, ClssGrp->GetOrderNo(), ClssGrp->GetColourNo(), ClssGrp->GetLoad(), 0, 0, 0,
                                 APeriods, block, GetGuid(QString()), QString());
  list->Insert(qBound(0, position, list->Count()), copy);
  if (Project) Project->SetDataHasChanged();
  // Blocks are renumbered before the sort, so the list is ordered by the final numbers.
  list->BlockNoUpdate(rollClass);
  list->SortList();
  int row = 0;
  for (const TClassTD* source : ClssGrp->ListClasses())
    copy->AddClass(source->GetTeacher(), source->GetRoom(), GetGuid(QString()), source->GetSiteNo(), row++,
                   source->GetFaculty(), source->GetClassName());
  rollClass->ResetTotals();
  // When the copy pushes the roll class over the cycle, the source gives up as many periods as the
  // copy received.
  if (rollClass->GetPeriods() > CyclePeriods()) {
    ClssGrp->SetPeriods(ClssGrp->GetPeriods() - APeriods);
    rollClass->ResetTotals();
  }
  // Bands refer to class groups of this roll class and have to take account of the one put in.
  if (BandTDList) BandTDList->AdjustForCopiedClassGroup(ClssGrp, copy);
  ::GroupList()->AddGroup(copy);
  UpdateGroupList = true;
  UpdateStudentClasses = true;
  return copy;
}

// Copies the current group and, when it belongs to an MRCG, all members of that MRCG as well. If
// the cycle has no room for the copy, the user may split the source's periods between the two.
void CopyGroup(bool ANext) {
  SetObjects();
  TAdvStringGrid* asg = GetAsg();
  TClassGroupTD* source = ClassGroupObjUnit;
  TRollClassTD* rollClass = RollClassObjUnit;
  if (!source || !rollClass || !asg) return;
  if (ClassGroupCount(rollClass) >= kMaxCopiedGroups) {
    ShowInfo("Roll Class " + rollClass->GetCode() + " has the maximum number of class groups allowed (61)");
    return;
  }
  if (asg->Cells(asg->Col(), 0).trimmed() != source->Block()) sgClick();
  TMRCGTD* mrcg = source->GetMRCG();
  const int cycle = CyclePeriods();
  // In an MRCG the fullest roll class sets the limit, not the one on display.
  const int rc = mrcg && source->GetGroup() ? MaxNoPeriodsInRollClassesInGroup(source->GetGroup()) : rollClass->GetPeriods();
  // A single period can't be divided, so with the cycle full there is no way to make a copy.
  if (rollClass->GetPeriods() == cycle && source->GetPeriods() == 1) {
    ShowInfo(QStringLiteral("You cannot copy this group because the roll class is at its limit for number of periods and "
                            "this group has only one period (the periods cannot be reduced to allow for the copy)."));
    return;
  }
  if (mrcg && rc == cycle && source->GetPeriods() == 1) {
    ShowInfo(QStringLiteral("You cannot copy this group because one or more roll classes in this MRCG are at their limit "
                            "for number of periods and this group has only one period (the periods cannot be reduced to "
                            "allow for the copy.)"));
    return;
  }
  // Periods for the source and for the copy. Both keep the full number unless they are split
  // below.
  int current = source->GetPeriods(), fresh = source->GetPeriods();
  bool fits = false;
  QString question;
  if (mrcg && rollClass->GetPeriods() < rc) {
    fits = source->GetPeriods() + rc <= cycle;
    question = QStringLiteral("Copying this group will exceed the number of periods in the cycle in other roll classes "
                              "connected through the MRCG.  Do you wish to proceed by reducing the number of periods in "
                              "the source group, with the balance in the copied group?");
  } else {
    fits = rollClass->GetPeriods() + source->GetPeriods() <= cycle;
    question = QStringLiteral("Copying this group will exceed the number of periods in the cycle. Do you wish to proceed "
                              "by reducing the number of periods in the source group, with the balance in the copied "
                              "group?");
    if (mrcg) question += QStringLiteral("\n\nOther groups in the same multi roll class group will also have their periods adjusted.");
  }
  if (!fits) {
    if (!ShowQuestion(question)) return;
    // At most one period less than the source has can stay with it. Of 4 periods, an answer of 3
    // leaves 1 for the copy, so neither ends up empty.
    if (!InputInteger("Group " + source->Block(), QStringLiteral("Enter Number of Periods"), source->GetPeriods() - 1,
                      source->GetPeriods() - 1, 1))
      return;
    current = GlobalInteger;
    fresh = source->GetPeriods() - current;
    if (current <= 0 || fresh <= 0) return;
  }
  SetAsgEditMode(false);
  QList<TClassGroupTD*> members = MRCGGroups(source);
  if (!fits)
    for (TClassGroupTD* member : members.isEmpty() ? QList<TClassGroupTD*>{source} : members) {
      member->fPeriods = current;
      if (member->GetRollClass()) member->GetRollClass()->ResetTotals();
    }
  TClassGroupTD* copy = CompleteCopy(source, ANext, fresh);
  if (mrcg) {
    QList<TClassGroupTD*> copies;
    // The source is already copied, so its copy is used again and only the other members are
    // copied now.
    for (TClassGroupTD* member : members) copies << (member == source ? copy : CompleteCopy(member, ANext, fresh));
    // The copies form an MRCG of their own, with the labels of the first one.
    TMRCGTD* added = AddMRCGTD(copy->RollClassCodeAndBlock(), mrcg->GetNameLabel(), mrcg->GetCodeLabel(), QString());
    if (added) added->AddClassGroupsFromList(copies, nullptr);
  }
  // Set once more, because CompleteCopy can also lower the source.
  source->SetPeriods(current);
  ::GroupList()->UpdateList();
  // CompleteCopy raised the flag, and the update has just been done.
  UpdateGroupList = false;
  if (TGroupTD* group = source->GetGroup()) {
    // Allocated periods beyond the new number are dropped from the end; those allocated for blocks
    // are treated the same way.
    while (group->_ListPeriodsAllocated.Count() > source->GetPeriods())
      group->DeletePeriodObjAllocated(group->_ListPeriodsAllocated.Items(group->_ListPeriodsAllocated.Count() - 1)->GetPeriod());
    if (group->_ListBlockPeriodsAllocated)
      while (group->_ListBlockPeriodsAllocated->Count() > source->GetPeriods())
        group->DeleteBlockPeriodObjAllocated(
            group->_ListBlockPeriodsAllocated->Items(group->_ListBlockPeriodsAllocated->Count() - 1)->GetPeriod());
    if (TGroupTD* copied = copy->GetGroup(); copied && copied != group)
      for (const TPeriodUnavailableTD* unavailable : group->_ListPeriodsUnavailable)
        copied->_ListPeriodsUnavailable.Add(new TPeriodUnavailableTD(unavailable->fPeriod, unavailable->fNotAtSchool,
                                                                    unavailable->fReason));
  }
  rollClass->ResetTotals();
  if (Project) Project->SetDataHasChanged();
  MainListColRow();
  SetAsgEditMode(true);
}

void SetClassGroupColours(bool AAllRollClasses, bool ASameColour, int AColour) {
  // Colours used by MRCG members are held, because those groups keep theirs.
  QSet<int> held;
  for (const TClassGroupTD* classGroup : ClassGroupList()->Records())
    if (classGroup->GetMRCG()) held << classGroup->GetColourNo();
  // With all 70 colours held, the search below would never find a free one and would not end.
  if (!ASameColour && held.size() >= kColours) {
    ShowInfo(QStringLiteral("Every group colour is held by groups in multi roll class groups. The colours will not be "
                            "changed."));
    return;
  }
  int v = 1;
  const auto next = [](int c) { return c >= kColours ? 1 : c + 1; };
  for (TClassGroupTD* classGroup : ClassGroupList()->Records()) {
    if (classGroup->GetMRCG() || (!AAllRollClasses && classGroup->GetRollClass() != RollClassObjUnit)) continue;
    if (ASameColour) {
      classGroup->SetColourNo(AColour);
      continue;
    }
    // Block 1 starts again at colour 1 and later blocks go on from the previous one, with 70
    // followed by 1. This relies on the list running block by block. With colour 2 held, blocks 1
    // to 3 get 1, 3 and 4.
    v = classGroup->GetBlockNo() == 1 ? 1 : next(v);
    while (held.contains(v)) v = next(v);
    classGroup->SetColourNo(v);
  }
  if (Project) Project->SetDataHasChanged();
}

namespace {

// Clears the room (teacher) of every class of the chosen roll classes whose room (teacher) was chosen.
void DeleteInBulk(bool ARooms) {
  const TListType kind = ARooms ? ltRoomTD : ltTeacherTD;
  const TBaseNameList* items = ARooms ? static_cast<const TBaseNameList*>(RoomList()) : TeacherList();
  if (!items) return;
  QStringList chosen;
  // The dialog opens with the whole list as its starting choice.
  for (const TBaseName* item : *items) chosen << item->NameFormat(GetNameFormatFromListType(kind));
  if (!SelectSLFromListType(chosen, kind) || chosen.isEmpty()) return;
  // The name format is read right after each dialog, since the second may use another. Each set of
  // chosen texts must be compared in its own format.
  const int format = NameFormatIncExc();
  QStringList rollClasses;
  if (!SelectSLFromListType(rollClasses, ltRollClassTD) || rollClasses.isEmpty()) return;
  const int rcFormat = NameFormatIncExc();
  for (TClassGroupTD* classGroup : ClassGroupList()->Records()) {
    const TRollClassTD* rollClass = classGroup->GetRollClass();
    if (!rollClass || !rollClasses.contains(rollClass->NameFormat(rcFormat))) continue;
    for (TClassTD* aClass : classGroup->ListClasses()) {
      const TBaseName* item = ARooms ? static_cast<const TBaseName*>(aClass->GetRoom()) : aClass->GetTeacher();
      if (!item || !chosen.contains(item->NameFormat(format))) continue;
      if (ARooms)
        aClass->SetRoom(nullptr);
      else
        aClass->SetTeacher(nullptr);
      FlagGroup(aClass);
    }
    // Clearing one teacher or room can end the sharing for other classes of the group.
    classGroup->ResetTeacherShareValues();
    classGroup->ResetRoomShareValues();
  }
  if (Project) Project->SetDataHasChanged();
  MainListColRow();
  UpdateSupplist(CursorCol());
}

}  // namespace

void DeleteRooms() { DeleteInBulk(true); }
void DeleteTeachers() { DeleteInBulk(false); }

// Makes the faculty tags follow the chosen faculties. A class whose class name belongs to one of
// them gets that tag if it has none, and other classes lose theirs, so an empty list clears every
// tag. With ATchrListed false, a matching class that has a teacher is left as it is.
void AssignRemoveFacultiesTiClasses(const QStringList& sl, bool ATchrListed, int ANameFormat) {
  for (TClassGroupTD* classGroup : ClassGroupList()->Records())
    for (TClassTD* aClass : classGroup->ListClasses()) {
      const TFacultyTD* faculty = aClass->GetClassName() ? aClass->GetClassName()->GetFaculty() : nullptr;
      if (!sl.isEmpty() && faculty && sl.contains(faculty->NameFormat(ANameFormat))) {
        if (!ATchrListed && aClass->GetTeacher()) continue;
        if (!aClass->GetFaculty()) aClass->SetFaculty(const_cast<TFacultyTD*>(faculty));
      } else if (aClass->GetFaculty()) {
        aClass->SetFaculty(nullptr);
      }
    }
}

void AutoStaffFaculties() {
  TFacultyTDList* faculties = FacultyList();
  if (!faculties) return;
  QList<bool> saved;
  for (TFacultyTD* faculty : faculties->Records()) saved << faculty->GetIncluded();
  // The included marks are borrowed for the dialog and must be put back on each way out, Cancel
  // included.
  const auto restore = [&] {
    for (int n = 0; n < saved.size() && n < faculties->Count(); ++n) faculties->Item(n)->fIncluded = saved[n];
  };
  QSet<const TFacultyTD*> tags;
  for (const TClassGroupTD* classGroup : ClassGroupList()->Records())
    for (const TClassTD* aClass : classGroup->ListClasses())
      if (aClass->GetFaculty()) tags << aClass->GetFaculty();
  QStringList chosen;
  // The dialog starts from the faculties already in use as tags.
  for (TFacultyTD* faculty : faculties->Records()) {
    faculty->fIncluded = tags.contains(faculty);
    if (tags.contains(faculty)) chosen << faculty->NameFormat(GetNameFormatFromListType(ltFacultyTagTD));
  }
  if (!SelectSLFromListType(chosen, ltFacultyTagTD)) {
    restore();
    return;
  }
  const int format = NameFormatIncExc();
  for (TFacultyTD* faculty : faculties->Records()) faculty->fIncluded = chosen.contains(faculty->NameFormat(format));
  // Yes lets classes with a teacher be tagged too, No leaves those that match alone, and Cancel
  // changes no tags.
  const int answer = ShowQuestionWithCancel(
      QStringLiteral("Do you want to change a faculty for a class that already has a teacher listed to take it?"));
  if (answer == mrCancel) {
    restore();
    return;
  }
  AssignRemoveFacultiesTiClasses(chosen, answer == mrYes, format);
  if (Project) Project->SetDataHasChanged();
  MainListColRow();
  restore();
}

// The second form can change the current roll class. If it did, the whole display is built again;
// otherwise a repaint is enough.
void ShowAllCourses() {
  const TRollClassTD* before = TheRollClassTDObj();
  NameListUnit::OpenSecondFormOnTask(TIClassInformationShowAll);
  SetAsgEditMode(true);
  if (TheRollClassTDObj() != before)
    FormatDisplay();
  else if (TAdvStringGrid* asg = GetAsg())
    asg->Repaint();
}

}  // namespace TIClassInformationUnit

// Binds the unit's routines to the names under which the frame, grid and buttons look them up. The
// header reaches the colour routines through HeaderUnitRoutines instead.
void InstallClassInformationUnit() {
  using namespace TIClassInformationUnit;
  NameListUnit::BindUnit("TIClassInformationUnit", FormatDisplay, ButtonsEnabled, SetColourLegends,
                         std::function<bool(int, int, const QString&)>(
                             [](int c, int r, const QString& v) { return TIClassInformationUnit::EditApply(c, r, v); }));
  BindTaskRoutine<TUnitRoutineTD>("TIClassInformationUnit.sgClick", [](const TUnitCallTD&) { sgClick(); });
  BindTaskRoutine<TUnitRoutineTD>("TIClassInformationUnit.SetColoursAutoStaffing",
                                  [](const TUnitCallTD&) { SetColoursAutoStaffing(); });
  BindTaskRoutine<bool()>("TIClassInformationUnit.CheckOnClose", [] { return TIClassInformationUnit::CheckOnClose(); });
  BindTaskRoutine<bool(int, int, const QString&)>("TIClassInformationUnit.CellValidateClassinfo",
                                                 [](int c, int r, const QString& v) { return CellValidateClassinfo(c, r, v); });
  BindTaskRoutine<TColor(TAdvStringGrid*, int, int, const QString&, TColor)>(
      "TIClassInformationUnit.BrushColorClassInformation", BrushColorClassInformation);
  BindTaskRoutine<bool(TAdvStringGrid*, int, int)>("TIClassInformationUnit.FontBoldClassInformationTD",
                                                   FontBoldClassInformationTD);
  HeaderUnitRoutines.FillComboWithGroupColourOptions = FillComboWithGroupColourOptions;
  HeaderUnitRoutines.SetGroupColour = SetGroupColour;
  const auto action = BindButtonRoutine;
  action("ShowAllCourses", ShowAllCourses);
  action("SetColours", SetColours);
  action("TIClassInformationUnit.DeleteClass", DeleteClass);
  action("AutoStaffFaculties", AutoStaffFaculties);
  action("DeleteTeachers", DeleteTeachers);
  action("DeleteRooms", DeleteRooms);
  // The direction is part of the bound name, so one function serves two buttons.
  BindTaskRoutine<TButtonRoutine>("MoveClass(true)", [](int) { MoveClass(true); });
  BindTaskRoutine<TButtonRoutine>("MoveClass(false)", [](int) { MoveClass(false); });
  BindTaskRoutine<TButtonRoutine>("MoveGroup(true)", [](int) { MoveGroup(true); });
  BindTaskRoutine<TButtonRoutine>("MoveGroup(false)", [](int) { MoveGroup(false); });
  BindTaskRoutine<TButtonRoutine>("CopyGroup(true)", [](int) { CopyGroup(true); });
  BindTaskRoutine<TButtonRoutine>("CopyGroup(false)", [](int) { CopyGroup(false); });
}
