/*
 * Runs the side pane that lists the items a task can show one at a time, and turns a chosen entry
 * into the program's current number for that kind. The task gives the list kind, ShowSelectItem
 * stores it with its name format and sort, FillComboBox builds the entries from them, and
 * RespondToComboClick turns the click into a number and redraws the grid. This state is shared by
 * both panes, and the functions work on the pane GetSelect returns. The kind must therefore be set
 * before entries are filled or looked up.
 */
#include "core/frame_hooks.h"
#include "ui/dialogs/select_item_form.h"

#include <utility>

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QSplitter>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QVBoxLayout>

#include "core/base_lists.h"
#include "core/base_name.h"
#include "core/base_name_list.h"
#include "core/grid_utils.h"
#include "core/in_list.h"
#include "core/messages.h"
#include "core/student_set.h"
#include "core/student_tt.h"
#include "core/the_number.h"
#include "ui/frame/header_check_boxes.h"
#include "ui/frame/header_form.h"
#include "core/project.h"
#include "daily/model/calendar_activity_do.h"
#include "options/model/student_so.h"
#include "core/reg_core.h"
#include "ui/frame/home_page_hooks.h"
#include "ui/frame/task_tree_td.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_data_check_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/grid/a_string_grid_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/second_form.h"

TSelectItemF* SelectItemF = nullptr;
TSelectItemF* SelectItemF2 = nullptr;
// While this is true the sort, name format, display settings and align handlers return at once.
// TStarting is the way to raise it.
bool Start = false;
// The filter text last applied, trimmed; edtSearchChange compares new text with it to see whether
// rows must come back.
QString SeachStr;
// True while the pane lists tables of the file or of the timetable data. FillComboBox and
// RespondToComboClick then leave the current numbers alone and only redraw the main list.
bool FileView = false;
// Raised by FillComboBox while it builds the entries, and kept up through UpdateWithTheNumber,
// which formats the current item and looks for that text among those entries.
bool StudentSelectDisplay = false;
// Place and size for a floating pane. FormCreate loads them from the settings when the pane starts
// afloat, and SelectItemFloat updates them when a floating pane is docked.
int SelectItemFormTop = 10, SelectItemFormWidth = 200, SelectItemFormHeight = 100, SelectItemFormLeft = 600;

namespace {

// The pane that filling, clicking and navigation act on. Null means not chosen yet, and GetSelect
// then settles on SelectItemF.
TSelectItemF* Select = nullptr;
// The kind of item the entries stand for. Nearly every lookup below depends on it, so a function
// that switches task sets it before calling PaneList or PaneNumberKind.
TListType ListTypeUnit = ltNil;
TListNameFormat ListNameFormatUnit = lfNil;
// Matches the rows of cbNameFormat: 0 is the code, 1 the name and 2 the name with the code.
quint8 ListNameFormatValueUnit = 0;
TListSort ListSortUnit = lsNil;
// The entry selected when the Sort box was pressed, kept so that ChkSortClick can select it again
// after a refill.
QString cbFindText;

// Sets controls without their handlers reacting.
struct TStarting {
  // The earlier value is put back rather than false, so a guard inside another one does not switch
  // the handlers on too early.
  bool old = Start;
  TStarting() { Start = true; }
  ~TStarting() { Start = old; }
};

// Without a project these four give the nil task, so callers need no null check of their own.
TTaskSO TaskSO() { return Project ? Project->GetTaskSO() : NilS; }
TTaskTD TaskTD() { return Project ? Project->GetTaskTD() : NilT; }
TTaskDO TaskDO() { return Project ? Project->GetTaskDO() : NilD; }
TTaskQV TaskQV() { return Project ? Project->GetTaskQV() : NilG; }

template <class T>
TListType KindOf(T ATask, std::initializer_list<std::pair<TListType, std::initializer_list<T>>> ATable) {
  // The first row that holds the task wins, so a task named in two rows would take the earlier
  // kind. For example TPTeacherAllocations is found in the first timetable row and gives
  // ltTeacherTD.
  for (const auto& row : ATable)
    if (In(ATask, row.second)) return row.first;
  return ltNil;
}

// The list and current-item kind behind the pane's entries.
TBaseNameList* PaneList() {
  // A kind with no list of its own falls back to the list of the current task.
  if (TBaseNameList* list = BaseListListType(ListTypeUnit)) return list;
  return BaseListTask();
}

TListNumber PaneNumberKind() {
  // Must stay in step with PaneList: the number read or written through this kind is a position in
  // that list.
  const TListNumber kind = ListNumberFromListType(ListTypeUnit);
  return kind != lnNil ? kind : ListNumberTypeSelectFromTask();
}

bool StudentKind(TListNameFormat AFormat) { return In(AFormat, {lfStudentSO, lfStudentTD, lfStudentDO}); }

// Keeps the order of the list and skips null and excluded items, so a row in the pane is not the
// item's number. An entry has to be looked up by its text.
QStringList IncludedEntries(const TBaseNameList* AList, int AFormat) {
  QStringList entries;
  if (!AList) return entries;
  for (const TBaseName* item : *AList)
    if (item && item->GetIncluded()) entries << item->NameFormat(AFormat);
  return entries;
}

// Multi-class groups and band sets, chosen through the header's first combo box.
QStringList GroupOrBandSetEntries() {
  if (THeaderF* header = GetHeader(); header && !header->cb1) header->Cb1Create(QStringLiteral("Select from"));
  // The first choice of "Select from" lists only those with unassigned students.
  if (ListTypeUnit == ltGroupMultiClassTD && RegT && RegT->fcbTIStudentsInCourse == 0)
    return FillComboboxWithMultiClassGroupsStudentsUnassigned();
  if (ListTypeUnit == ltBandSetTD && RegT && RegT->fcbTIStudentsInBand == 0)
    return FillComboboxWithBandSetsStudentsUnassigned();
  // The group and band lists can only fill a combo box, so a temporary one, never shown, collects
  // their texts.
  QComboBox fill;
  if (ListTypeUnit == ltGroupMultiClassTD && GroupTDList) GroupTDList->FillComboboxWithMultiClassGroups(&fill);
  if (ListTypeUnit == ltBandSetTD && BandTDList) BandTDList->FillComboboxWithBandSets(&fill);
  QStringList entries;
  for (int i = 0; i < fill.count(); ++i) entries << fill.itemText(i);
  return entries;
}

bool HasDuplicates(const QStringList& AEntries) {
  // Sorting a copy brings equal texts together, so comparing neighbours is enough: Smith, Jones,
  // Smith becomes Jones, Smith, Smith and is reported. The caller's order is untouched.
  QStringList sorted = AEntries;
  sorted.sort();
  for (int i = 1; i < sorted.size(); ++i)
    if (sorted[i] == sorted[i - 1]) return true;
  return false;
}

// The widest entry's advance, measured again only when the entries or the font change: a redraw fills the pane
// with the same entries, and measuring thousands of them is most of the redraw.
int WidestEntry(const QFont& AFont, const QStringList& AEntries) {
  static QFont font;
  static QStringList entries;
  static int widest = 0;
  // One remembered measurement serves both panes, so going from one pane to the other with
  // different entries measures again.
  if (AFont == font && AEntries == entries) return widest;
  const QFontMetrics metrics(AFont);
  widest = 0;
  for (const QString& entry : AEntries) widest = qMax(widest, metrics.horizontalAdvance(entry));
  font = AFont;
  entries = AEntries;
  return widest;
}

void SetPaneWidth(TSelectItemF* APane, const QStringList& AEntries, int AMinimum) {
  const QFontMetrics metrics(APane->cbFind->font());
  // With a minimum of 35 and a widest entry of 120 the pane gets 160, or 180 when the rows are
  // taller than the pane and need a scroll bar. A widest entry of 390 gives 430, which is cut to
  // 400 and switches uniform row sizes off.
  int width = qMax(AMinimum, WidestEntry(APane->cbFind->font(), AEntries)) + 40;
  if (AEntries.size() * metrics.height() > APane->height()) width += 20;
  // Where every entry fits the pane, each row is one line of the same font, so the list lays its rows out
  // without asking each one its size; a wider entry keeps its own size for the list's horizontal scroll.
  APane->cbFind->setUniformItemSizes(width <= 400);
  APane->setFixedWidth(qBound(10, width, 400));
}

// The pane is as narrow as its entries: a longer caption wraps, and shows whole as the tooltip too.
void SetCaption(TSelectItemF* APane, const QString& ACaption) {
  APane->setWindowTitle(ACaption);
  APane->lblCaption->setText(ACaption);
  APane->lblCaption->setToolTip(ACaption);
}

// The box layout that holds the widget, searched below its parent.
QBoxLayout* LayoutHolding(QWidget* AWidget) {
  QWidget* parent = AWidget ? AWidget->parentWidget() : nullptr;
  if (!parent) return nullptr;
  // findChildren also goes into nested layouts, while indexOf only knows a layout's direct items,
  // so the match is the layout that really holds the widget.
  for (QBoxLayout* layout : parent->findChildren<QBoxLayout*>())
    if (layout->indexOf(AWidget) >= 0) return layout;
  return nullptr;
}

// The pane docks at the left of the grid form in use, or floats as a tool window.
void PlacePane(TSelectItemF* APane) {
  // The second pane belongs beside the second grid and any other pane beside the main one. Until
  // that grid exists the pane stays where it is.
  QWidget* grid = APane == SelectItemF2 ? static_cast<QWidget*>(asgF2) : static_cast<QWidget*>(asgF);
  if (!grid) return;
  // Floating needs settings that say so; without RegCore the pane is docked.
  if (RegCore && !RegCore->fSelectItemAlign) {
    // A pane that is already a window is left alone, so a refresh does not pull it back from where
    // the user moved it.
    if (!APane->isWindow()) {
      // Changing the parent hides a widget in Qt, so callers show the pane after placing it. The
      // same holds for the docking branches below.
      APane->setParent(grid->window(), Qt::Tool);
      APane->setGeometry(SelectItemFormLeft, SelectItemFormTop, qMax(100, SelectItemFormWidth),
                         qMax(100, SelectItemFormHeight));
    }
    return;
  }
  // The program's grid sits in a splitter row; a grid form of its own is laid out in a box.
  if (auto* row = qobject_cast<QSplitter*>(grid->parentWidget())) {
    // Inserting at the grid's own index puts the pane on its left. The test before it keeps a pane
    // already in the row from being inserted again on each refresh.
    if (row->indexOf(APane) < 0) row->insertWidget(row->indexOf(grid), APane);
    return;
  }
  QBoxLayout* layout = LayoutHolding(grid);
  if (!layout) return;
  // The pane must share the grid's parent before it joins the layout that manages the grid.
  if (APane->isWindow() || APane->parentWidget() != grid->parentWidget()) APane->setParent(grid->parentWidget());
  if (layout->indexOf(APane) < 0) layout->insertWidget(layout->indexOf(grid), APane);
}

void RefreshDisplay(bool AFull) {
  // A full redraw goes through MainList, a lighter one through MainListColRow; the label and the
  // supplementary list follow in both cases.
  if (AFull)
    MainList();
  else
    MainListColRow();
  lblSelectedItemCaption(SelectListTypeFromTask());
  SuppList();
}

bool TaskUsesNoPane() {
  // These tasks fill the pane with tables or requirement sheets, or have no items to pick, so
  // SelectItemShowPane leaves both the pane and the saved setting alone for them.
  return In(TaskSO(), {SIViewFileData}) || In(TaskTD(), {TIViewFileData, TIViewTimetableData, TIRequirements}) ||
         In(TaskDO(), {DIViewFileData, DIViewTimetableData});
}

bool FileOpen() {
  // The QV module counts as open without a file name.
  return Project && (ProjectModule() == QV || !Project->GetFileName().isEmpty());
}

void ShowFileInspectionList(const QString& ACaption, const QStringList& AEntries, bool AFileView) {
  // Serves the lists that are plain names rather than items: the controls for name format, sort
  // and display settings have no meaning here and are hidden until ShowSelectItem brings them
  // back.
  TSelectItemF* pane = GetSelect();
  if (!pane) return;
  {
    TStarting starting;
    pane->cbNameFormat->hide();
    pane->ChkSort->hide();
    pane->chkAppendDisplaySettings->hide();
    // Sorting is switched off before the entries go in, otherwise the list would place them
    // alphabetically instead of in the order given.
    pane->cbFind->setSortingEnabled(false);
    pane->SetEntries(AEntries);
    if (!AEntries.isEmpty()) pane->cbFind->setCurrentRow(0);
  }
  SetCaption(pane, ACaption);
  SetPaneWidth(pane, AEntries, 50);
  // Requirement sheets pass false here, because other functions know them by the task and not by
  // this flag.
  FileView = AFileView;
  PlacePane(pane);
  pane->show();
}

}  // namespace

// The pane -------------------------------------------------------------------------------------------

TSelectItemF::TSelectItemF(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("SelectItemF"));
  QFont font(QStringLiteral("Segoe UI"));
  font.setPointSize(9);
  setFont(font);
  setMinimumWidth(10);
  setMaximumWidth(400);
  pm1 = new QMenu(this);
  pmSelectItemAlign = pm1->addAction(QStringLiteral("Align Left (else Float)"));
  pmSelectItemAlign->setCheckable(true);
  connect(pmSelectItemAlign, &QAction::triggered, this, &TSelectItemF::pmSelectItemAlignClick);
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { pm1->popup(mapToGlobal(at)); });

  lblCaption = new QLabel(this);
  lblCaption->setObjectName(QStringLiteral("lblCaption"));
  lblCaption->setWordWrap(true);
  edtSearch = new QLineEdit(this);
  edtSearch->setObjectName(QStringLiteral("edtSearch"));
  edtSearch->setToolTip(QStringLiteral("Filter (case insensitive)"));
  edtSearch->setPlaceholderText(QStringLiteral("Filter"));
  // textEdited reports typing only, so the clear in showEvent does not run the filter handler.
  connect(edtSearch, &QLineEdit::textEdited, this, &TSelectItemF::edtSearchChange);
  cbFind = new QListWidget(this);
  cbFind->setObjectName(QStringLiteral("cbFind"));
  cbFind->setToolTip(QStringLiteral("double-click to select"));
  cbFind->setSortingEnabled(true);
  cbFind->setMouseTracking(true);
  cbFind->installEventFilter(this);
  cbFind->setContextMenuPolicy(Qt::CustomContextMenu);
  // The list has a context menu policy of its own, so it needs this second connection to open the
  // same menu as the rest of the pane.
  connect(cbFind, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { pm1->popup(cbFind->mapToGlobal(at)); });
  connect(cbFind, &QListWidget::itemClicked, this, [] { RespondToComboClick(); });
  Panel1 = new QWidget(this);
  cbNameFormat = new QComboBox(Panel1);
  cbNameFormat->setObjectName(QStringLiteral("cbNameFormat"));
  cbNameFormat->addItems({QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Name / Code")});
  // activated is sent for a user's choice and not for setCurrentIndex, which is why FillComboBox
  // calls the handler itself when it changes the format.
  connect(cbNameFormat, &QComboBox::activated, this, &TSelectItemF::cbNameFormatChange);
  chkAppendDisplaySettings = new QCheckBox(QStringLiteral("Append display settings"), Panel1);
  chkAppendDisplaySettings->setObjectName(QStringLiteral("chkAppendDisplaySettings"));
  chkAppendDisplaySettings->setToolTip(QStringLiteral("Students: Append display settings"));
  chkAppendDisplaySettings->hide();
  connect(chkAppendDisplaySettings, &QCheckBox::clicked, this, &TSelectItemF::chkAppendDisplaySettingsClick);
  ChkSort = new QCheckBox(QStringLiteral("Sort"), Panel1);
  ChkSort->setObjectName(QStringLiteral("ChkSort"));
  // pressed arrives before clicked, so the selected entry is noted before ChkSortClick rebuilds
  // the rows and loses it.
  connect(ChkSort, &QCheckBox::pressed, this, [this] { cbFindText = Text(); });
  connect(ChkSort, &QCheckBox::clicked, this, &TSelectItemF::ChkSortClick);
  auto* bottom = new QVBoxLayout(Panel1);
  bottom->setContentsMargins(0, 0, 0, 0);
  bottom->addWidget(cbNameFormat);
  bottom->addWidget(chkAppendDisplaySettings);
  bottom->addWidget(ChkSort);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(lblCaption);
  layout->addWidget(edtSearch);
  layout->addWidget(cbFind, 1);
  layout->addWidget(Panel1);
  hide();
}

// The panes belong to their owner window: one freed with it is forgotten, not left dangling.
TSelectItemF::~TSelectItemF() {
  if (SelectItemF == this) SelectItemF = nullptr;
  if (SelectItemF2 == this) SelectItemF2 = nullptr;
  if (Select == this) Select = nullptr;
}

void TSelectItemF::FormCreate() {
  TStarting starting;
  // The same rule as in PlacePane: a missing RegCore means docked. The saved geometry is read only
  // for a pane that starts afloat.
  const bool docked = !RegCore || RegCore->fSelectItemAlign;
  if (!docked && RegCore) {
    SelectItemFormHeight = RegCore->fSelectItemHeight;
    SelectItemFormLeft = RegCore->fSelectItemLeft;
    SelectItemFormTop = RegCore->fSelectItemTop;
    SelectItemFormWidth = RegCore->fSelectItemWidth;
  }
  pmSelectItemAlign->setChecked(docked);
}

QStringList TSelectItemF::Entries() const {
  QStringList entries;
  for (int i = 0; i < cbFind->count(); ++i) entries << cbFind->item(i)->text();
  return entries;
}

// An empty text means that no row is current; callers use it as the sign that nothing is chosen.
QString TSelectItemF::Text() const { return cbFind->currentItem() ? cbFind->currentItem()->text() : QString(); }

void TSelectItemF::SetText(const QString& AText) {
  // Needs the whole text to match. Of several equal entries the first is taken, and if none
  // matches the selection stays as it was.
  const QList<QListWidgetItem*> found = cbFind->findItems(AText, Qt::MatchExactly);
  if (!found.isEmpty()) cbFind->setCurrentItem(found.first());
}

void TSelectItemF::SetEntries(const QStringList& AEntries) {
  // Clearing also drops the current row, so whoever refills the pane has to select an entry again.
  cbFind->clear();
  cbFind->addItems(AEntries);
}

void TSelectItemF::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  edtSearch->clear();
}

bool TSelectItemF::eventFilter(QObject* watched, QEvent* event) {
  // QEvent::Enter is the mouse coming over the list, not the key. Taking the focus lets the arrow
  // and Return keys work without a click first.
  if (watched == cbFind && event->type() == QEvent::Enter) cbFind->setFocus();
  if (watched == cbFind && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      RespondToComboClick();
      // Returning true ends the key press here, so the list does not handle Return a second time.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TSelectItemF::edtSearchChange() {
  const QString text = edtSearch->text().trimmed();
  if (text == SeachStr) return;
  // Filtering deletes rows, so a shorter text needs them back first: going from 7A to 7 refills
  // the list and then filters it by 7.
  if (text.size() < SeachStr.size()) FillComboBox(true);
  if (text.isEmpty()) return;
  // Runs from the last row up because taking a row out moves the later ones. takeItem hands the
  // item over to the caller, so it must be deleted here.
  for (int i = cbFind->count() - 1; i >= 0; --i)
    if (!cbFind->item(i)->text().contains(text, Qt::CaseInsensitive)) delete cbFind->takeItem(i);
  SeachStr = text;
}

void TSelectItemF::ChkSortClick() {
  if (Start) return;
  const bool sorted = ChkSort->isChecked();
  cbFind->setSortingEnabled(sorted);
  // Only a sort kind the dictionary already knows is remembered; ShowSelectItem disables the box
  // for the others.
  if (ListSortDictionary && ListSortDictionary->contains(ListSortUnit)) (*ListSortDictionary)[ListSortUnit] = sorted;
  // Rows already in sorted order do not go back by themselves, so the list's own order is restored
  // by a refill. False keeps the current number as it is.
  if (!sorted) FillComboBox(false);
  SetText(cbFindText);
}

void TSelectItemF::cbNameFormatChange() {
  if (Start) return;
  // The row is remembered instead of the text, because the texts are about to be rewritten in
  // another format.
  const int row = cbFind->currentRow();
  const int format = qMax(0, cbNameFormat->currentIndex());
  // Stored per format kind, so the choice comes back when ShowSelectItem next shows a list of that
  // kind.
  if (ListNameFormatDictionary) (*ListNameFormatDictionary)[ListNameFormatUnit] = quint8(format);
  ListNameFormatValueUnit = quint8(format);
  FillComboBox(false);
  if (row >= 0 && row < cbFind->count()) cbFind->setCurrentRow(row);
}

void TSelectItemF::chkAppendDisplaySettingsClick() {
  if (Start) return;
  if (RegCore) RegCore->fAppendStudentDisplaySettings = chkAppendDisplaySettings->isChecked();
  // The entries are built again because the setting just stored concerns how students are written.
  FillComboBox(false);
}

void TSelectItemF::pmSelectItemAlignClick() {
  if (Start || !RegCore) return;
  // The stored setting is flipped, not copied from the menu item; SelectItemFloat then sets the
  // check marks of both panes from it.
  RegCore->fSelectItemAlign = !RegCore->fSelectItemAlign;
  SelectItemFloat();
}

TSelectItemF* GetSelect() {
  // The fallback is stored as well, so later calls return the same pane until SetSelect changes
  // it. The result is null when no pane exists, and callers test for that.
  if (!Select) Select = SelectItemF;
  return Select;
}

// Choosing the second pane before it exists leaves null here, and GetSelect then goes back to the
// first.
void SetSelect(bool ASecond) { Select = ASecond ? SelectItemF2 : SelectItemF; }

void CreateSelectItemForms(QWidget* AOwner) {
  // Each pane is made only if missing, so a repeated call adds none. Both are children of AOwner,
  // and the first pane is the one in use afterwards.
  if (!SelectItemF) {
    SelectItemF = new TSelectItemF(AOwner);
    SelectItemF->FormCreate();
  }
  if (!SelectItemF2) {
    SelectItemF2 = new TSelectItemF(AOwner);
    SelectItemF2->setObjectName(QStringLiteral("SelectItemF2"));
    SelectItemF2->FormCreate();
  }
  Select = SelectItemF;
}

// Which tasks use the pane ------------------------------------------------------------------------

bool FindIfShowSelectItem() {
  // Decides by module and task whether an item pane belongs on screen. Two comparison tasks and
  // the teacher totals also depend on the tab of the second form: TITeachersCompareFiles qualifies
  // only on tab index 3.
  switch (ProjectModule()) {
    case SO:
      return In(TaskSO(), {SIPreferencesMouse1, SIPreferencesMouse3, SIPreferencesKeyboard, SIStudentsNominatingOption,
                           SPAssignToStudent, SRStudentsAssignedClass, SROptionsAssignedtoStudents,
                           SRStudentsAssignedOption, SRStudentTimetables}) ||
             (TaskSO() == SIStudentsCompareFiles && SecondFormTabIndex() == 3);
    case TD:
      return In(TaskTD(),
                {TIClassInformation, TIClassDetails, TIStudentsToClasses, TIStudentsToBands, TIYardDutySessionsAndLoads,
                 TIYardDutySessionNames, TPBlockRollClassAllocations, TPBlockedTeacherAllocations,
                 TPBlockedRoomAllocations, TPBlockedMeetingAllocations, TPBlockedRURAllocations, TPBlockedRURNumbers,
                 TPRollClassAllocations, TPTeacherAllocations, TPRoomAllocations, TPMeetingAllocations,
                 TPRURAllocations, TPRURNumbers, TPEditTimetable, TPAllocateYardDuties, TRMasterTimetables,
                 TRFacultyTimetables, TRRURTimetables, TRIndividualRollClassTimetables, TRTeacherTimetables,
                 TRIndividualTeacherTimetables, TRUnscheduledTeachers, TRRoomTimetables, TRIndividualRoomTimetables,
                 TRUnscheduledRooms, TRClassTimetables, TRIndividualClassTimetables, TRStudentTimetables,
                 TRTeacherClassLists, TRRoomClassLists, TRRollClassClassLists, TRAllClassLists,
                 TRYardDutyTimetable}) ||
             (TaskTD() == TITeachersCompareFiles && SecondFormTabIndex() == 3);
    case DOM:
      return In(TaskDO(), {DPStudentsAtActivity, DRStudentsAtActivities, DRActivityClassLists, DRTeacherTimetables,
                           DREmergencyTeacherTimetables, DRRoomTimetables, DRStudentTimetables}) ||
             (TaskDO() == DRTeacherTotalsReports && SecondFormTabIndex() == 5);
    // The QV module ends here and gets no pane, although SelectListTypeFromTask knows its kinds
    // for the header label.
    default: return false;
  }
}

TListType SelectListTypeFromTask() {
  // A kind is no promise that the pane is shown: TIClassesToStudents gives ltGroupMultiClassTD
  // here but is absent from FindIfShowSelectItem, so callers check both. A task in no row gives
  // ltNil.
  switch (ProjectModule()) {
    case SO:
      return KindOf<TTaskSO>(TaskSO(), {{ltStudentSO,
                                         {SIStudentsCompareFiles, SIPreferencesMouse1, SIPreferencesMouse3,
                                          SIPreferencesKeyboard, SPAssignToStudent, SROptionsAssignedtoStudents,
                                          SRStudentTimetables}},
                                        {ltOptionSbSO, {SIStudentsNominatingOption, SRStudentsAssignedOption}},
                                        {ltClassSO, {SRStudentsAssignedClass}}});
    case TD:
      return KindOf<TTaskTD>(
          TaskTD(),
          {{ltTeacherTD, {TITeachersCompareFiles, TPBlockedTeacherAllocations, TPTeacherAllocations,
                          TRIndividualTeacherTimetables, TRTeacherClassLists}},
           {ltRollClassTD, {TIClassInformation, TIClassDetails, TPBlockRollClassAllocations, TPRollClassAllocations,
                            TRIndividualRollClassTimetables, TRRollClassClassLists}},
           {ltGroupMultiClassTD, {TIClassesToStudents, TIStudentsToClasses}},
           {ltBandSetTD, {TIStudentsToBands}},
           {ltDayTD, {TIYardDutySessionsAndLoads, TIYardDutySessionNames, TPEditTimetable, TPAllocateYardDuties,
                      TRMasterTimetables, TRFacultyTimetables, TRRURTimetables, TRTeacherTimetables,
                      TRUnscheduledTeachers, TRRoomTimetables, TRUnscheduledRooms, TRClassTimetables,
                      TRYardDutyTimetable}},
           {ltRoomTD, {TPBlockedRoomAllocations, TPRoomAllocations, TRIndividualRoomTimetables, TRRoomClassLists}},
           {ltMeetingTD, {TPBlockedMeetingAllocations, TPMeetingAllocations}},
           {ltRURTD, {TPBlockedRURAllocations, TPBlockedRURNumbers, TPRURAllocations, TPRURNumbers}},
           {ltClassNameTD, {TRIndividualClassTimetables, TRAllClassLists}},
           {ltStudentTD, {TRStudentTimetables}}});
    case DOM:
      return KindOf<TTaskDO>(TaskDO(), {{ltStudentActivityDO, {DPStudentsAtActivity, DRStudentsAtActivities,
                                                               DRActivityClassLists}},
                                        {ltTeacherDO, {DRTeacherTimetables, DRTeacherTotalsReports}},
                                        {ltEmergencyTeacherDO, {DREmergencyTeacherTimetables}},
                                        {ltRoomDO, {DRRoomTimetables}},
                                        {ltStudentDO, {DRStudentTimetables}}});
    case QV:
      return KindOf<TTaskQV>(
          TaskQV(), {{ltTeacherQV, {GRTeacherTimetable, GRTeacherClassLists}},
                     {ltEmergencyTeacherQV, {GREmergencyTeacherTimetable, GREmergencyTeacherClassLists}},
                     {ltDayQV, {GRTeachersFree, GRStudentsFree, GRRoomsFree, GRMasterTimetable}},
                     {ltStudentQV, {GRStudentTimetable, GRStudentTeachers, GRStudentList}},
                     {ltRoomQV, {GRRoomClassLists, GRRoomTimetables}},
                     {ltClassNameQV, {GRClassLists}},
                     {ltRollClassQV, {GRRollClassClassLists, GRRollClassStudentList, GRRollClassTimetable}},
                     {ltStudentActivityQV, {GRStudentsAtActivities, GRActivityClassLists}}});
    case HP: break;
  }
  return ltNil;
}

TListType SelectItemListTypeUnit() { return ListTypeUnit; }

// Showing and filling ------------------------------------------------------------------------------

bool ShowSelectItem(TListType AListType, bool AFill) {
  // Sets the shared kind, format and sort, then places, fills and shows the pane. It returns true
  // only when the pane really is shown.
  THeaderF* header = GetHeader();
  TSelectItemF* pane = GetSelect();
  if (!FindIfShowSelectItem()) {
    if (header && header->lblSelectedItem) {
      // A task without a pane has no selected item to name, so the label goes too. The pointer is
      // cleared so that lblSelectedItemCreate can make a new one later.
      delete header->lblSelectedItem;
      header->lblSelectedItem = nullptr;
    }
    return false;
  }
  if (!RegCore || !RegCore->fSelectItemShow || !pane) {
    // The user has turned the pane off, but the task still has a current item, so the header keeps
    // its label.
    if (header) header->lblSelectedItemCreate();
    return false;
  }
  // Comes before PaneList below, which reads it to find the list whose names are checked.
  ListTypeUnit = AListType;
  ListNameFormatUnit = GetListFormatFromListType(AListType);
  int format = ListNameFormatDictionary ? ListNameFormatDictionary->value(ListNameFormatUnit, 0) : 0;
  // Two items with the same name could not be told apart in the pane, so format 1 becomes 2 and
  // the code is added. The change is stored, so the combo box and later fills agree with it.
  if (format == 1 && HasDuplicates(IncludedEntries(PaneList(), 1))) format = 2;
  if (ListNameFormatDictionary) (*ListNameFormatDictionary)[ListNameFormatUnit] = quint8(format);
  ListNameFormatValueUnit = quint8(format);
  {
    TStarting starting;
    ListSortUnit = ListSortFromListType(AListType);
    pane->cbNameFormat->show();
    pane->ChkSort->show();
    pane->cbNameFormat->setCurrentIndex(format);
    const bool sortKnown = ListSortDictionary && ListSortDictionary->contains(ListSortUnit);
    // A kind missing from the sort dictionary has nowhere to keep the choice, so its box is
    // disabled and unchecked.
    pane->ChkSort->setEnabled(sortKnown);
    pane->ChkSort->setChecked(sortKnown && ListSortDictionary->value(ListSortUnit));
    // Set before the fill below, since QListWidget puts new entries in sorted positions only while
    // sorting is on.
    pane->cbFind->setSortingEnabled(pane->ChkSort->isChecked());
    pane->cbFind->setFocusPolicy(Qt::StrongFocus);
    PlacePane(pane);
    pane->chkAppendDisplaySettings->setVisible(StudentKind(ListNameFormatUnit));
    pane->chkAppendDisplaySettings->setChecked(RegCore->fAppendStudentDisplaySettings);
  }
  // Must be reset before FillComboBox, which would otherwise refill the pane with table names.
  FileView = false;
  if (header) header->lblSelectedItemCreate();
  if (AFill) FillComboBox(true);
  lblSelectedItemCaption(AListType);
  pane->show();
  return true;
}

bool ShowSelectItemForTask() {
  TSelectItemF* pane = GetSelect();
  // Works for the main pane only; with the second pane chosen it does nothing and returns false.
  if (!pane || pane != SelectItemF || !FindIfShowSelectItem()) return false;
  // The interactive assignment lists the students its "Select from" box admits.
  if (ProjectModule() == SO && TaskSO() == SPAssignToStudent) return false;
  const TListType kind = SelectListTypeFromTask();
  if (kind == ltNil) return false;
  // With all days on show there is no single day to pick, so the pane is hidden and the header
  // label emptied.
  if (AllDaysShown()) {
    pane->hide();
    if (THeaderF* header = GetHeader()) header->lblSelectedItemCreate()->clear();
    return false;
  }
  return ShowSelectItem(kind, true);
}

QStringList FileViewTables(TModule AModule) {
  // The pane shows these in the order given. A module with no tables of its own gets an empty
  // list.
  switch (AModule) {
    case SO: return {"Students", "Subjects", "Options", "Preferences", "Lines", "Classes"};
    case TD:
      return {"Settings", "Days", "Periods", "Year Levels", "Roll Classes", "Faculties", "Faculty Groups", "Teachers",
              "Unscheduled Duties", "Rooms", "Class Groups", "Courses", "Class Names", "Faculty Teachers",
              "Yard Duty Areas", "Yard Duty Sessions and Loads", "Yard Duty Session Names and Codes",
              "Teachers Unavailable", "Yard Duty Sessions Teachers Unavailable",
              "Yard Duty Areas Teachers Unavailable", "Rooms Unavailable", "Allocations", "Students",
              "Student Lessons", "Timetable"};
    case DOM:
      return {"Timetable Days", "Unsupervised Classes", "Teacher Absence Reasons", "Cancel Reasons",
              "Room Availability Reasons", "Teacher Details", "Emergency Teachers", "Teacher Absences",
              "Lesson Cancellations", "Teacher Activities", "Student Activities", "Teacher Period Replacements",
              "Teacher Yard Duty Session Replacements", "Room Period Replacements", "Recorded Dates"};
    default: return {};
  }
}

QStringList TimetableDataTables(TModule AModule) {
  QStringList tables = {"Timetable Days", "Period and Yard Duty Sessions", "Period Details",
                        "Yard Duty Session Details", "Year Level Details", "Roll Class Details", "Teacher Details",
                        "Room Details", "Student Details", "Yard Duty Areas", "Yard Duty Allocations",
                        "Class List Cycle", "Master Timetable Cycle"};
  // The daily module adds its tables after the shared ones, so the first thirteen entries are the
  // same in both modules.
  if (AModule == DOM)
    tables << "Today's Date and Day" << "Emergency Teacher Details" << "Yard Duty Allocations Today"
           << "Class List Today" << "Master Timetable Today" << "Teacher Activities Today"
           << "Teacher Activities Today Periods and Yard Duty Sessions" << "Teacher Activities Today Teachers"
           << "Student Activities Today" << "Student Activities Today Periods and Yard Duty Sessions"
           << "Student Activities Today Teachers and Rooms" << "Student Activities Today Additional Teachers"
           << "Student Activities Today Additional Rooms" << "Student Activities Today Teacher-Room-Students"
           << "Student Activities Today Students";
  return tables;
}

QStringList RequirementSheetNames() {
  return {"Cycle Details", "Rooms", "Teachers", "Year Levels", "Faculties", "Part-Time Teachers", "Students",
          "Subjects", "Meetings", "Non-Split Classes", "Split Classes", "Multiple Classes", "Composite Classes",
          "Blocked Classes", "Room Usage Records (Classes)", "Room Usage Records (Teachers)",
          "Adjacent Allocations", "Constraint Report"};
}

void ShowSelectItemFileDataView() {
  // The caption also serves as a key: FillComboBox compares the window title with this word to
  // decide which table list to refill, so both places must change together.
  ShowFileInspectionList(QStringLiteral("Tables"), FileViewTables(ProjectModule()), true);
}

void ShowSelectItemTimetableDataView() {
  ShowFileInspectionList(QStringLiteral("Timetable Data"), TimetableDataTables(ProjectModule()), true);
}

void ShowSelectItemRequirements() {
  ShowFileInspectionList(QStringLiteral("Requirements"), RequirementSheetNames(), false);
}

namespace {
// The included student activities that take place on the active date.
QStringList FillComboboxWithStudentActivitiesToday(const TBaseNameList* AList, int AFormat) {
  // The cast holds only for a list of TCalendarActivityDO, so this is called for the
  // ltStudentActivityDO kind alone.
  QStringList entries;
  if (AList)
    for (TBaseName* item : *AList)
      if (item && item->GetIncluded() && TCalendarActivityDO::IfOnActiveDate(static_cast<TCalendarActivityDO*>(item)))
        entries << item->NameFormat(AFormat);
  return entries;
}
}  // namespace

void FillComboBox(bool AUpdateNumber) {
  // Rebuilds the entries for the stored kind. With AUpdateNumber the current item is also selected
  // again, which can change the current number; without it the caller has to restore the
  // selection.
  TSelectItemF* pane = GetSelect();
  if (!pane) return;
  if (FileView) {
    // Refilling drops the current row, so its text is kept and selected again before MainList
    // redraws.
    const QString text = pane->Text();
    pane->SetEntries(pane->windowTitle() == "Tables" ? FileViewTables(ProjectModule())
                                                     : TimetableDataTables(ProjectModule()));
    pane->SetText(text);
    MainList();
    return;
  }
  if (TaskTD() == TIRequirements) {
    pane->SetEntries(RequirementSheetNames());
    return;
  }
  // The combo box has the last word on the format here, so whoever changes the format must set the
  // combo box before filling.
  ListNameFormatValueUnit = quint8(qMax(0, pane->cbNameFormat->currentIndex()));
  StudentSelectDisplay = true;
  const QStringList entries = ListTypeUnit == ltGroupMultiClassTD || ListTypeUnit == ltBandSetTD
                                  ? GroupOrBandSetEntries()
                              : ListTypeUnit == ltStudentActivityDO
                                  ? FillComboboxWithStudentActivitiesToday(PaneList(), ListNameFormatValueUnit)
                                  : IncludedEntries(PaneList(), ListNameFormatValueUnit);
  {
    TStarting starting;
    pane->SetEntries(entries);
  }
  SetCaption(pane, QString());
  SetPaneWidth(pane, entries, 35);
  // Runs after the entries are in place, because it compares the current item with them and does
  // nothing on an empty pane.
  if (AUpdateNumber) UpdateWithTheNumber();
  SetCaption(pane, "Select " + ListTypeStr(ListTypeUnit) + " (" + QString::number(pane->cbFind->count()) +
                       " available)");
  // The entries alone may leave the pane narrower than its own controls, so it is widened to the
  // longest visible one, still at most 400.
  const QFontMetrics metrics(pane->font());
  int minimum = 0;
  if (pane->chkAppendDisplaySettings->isVisible())
    minimum = metrics.horizontalAdvance(pane->chkAppendDisplaySettings->text()) + 40;
  else if (pane->cbNameFormat->isVisible())
    minimum = metrics.horizontalAdvance(QStringLiteral("Name / Code")) + 40;
  if (pane->width() < minimum) pane->setFixedWidth(qMin(400, minimum));
  StudentSelectDisplay = false;
  // Names can repeat when the user picks Name. The combo box is moved to row 2 and the handler
  // stores that and fills again; the second pass has format 2, so it does not come back here.
  if (ListNameFormatValueUnit == 1 && HasDuplicates(entries)) {
    ShowInfo("There are duplicate names in the list of selected items. The list can only show Code or Name/Code");
    {
      // The guard ends before the handler is called, since cbNameFormatChange returns at once
      // while Start is true.
      TStarting starting;
      pane->cbNameFormat->setCurrentIndex(2);
    }
    pane->cbNameFormatChange();
  }
}

QString GetItemName() {
  // Gives the current item as the pane would write it, so the result can be compared with the
  // entries. It is empty when there is no list or no item with the current number.
  TBaseNameList* list = PaneList();
  if (!list) return QString();
  if (ListTypeUnit == ltBandSetTD) {
    const QStringList entries = GetSelect() ? GetSelect()->Entries() : QStringList();
    // A band set is remembered by its text and has no number. A remembered text missing from the
    // entries is replaced by the first entry, but an empty pane leaves it unchanged.
    if (entries.contains(BandSetStr) || entries.isEmpty()) return BandSetStr;
    BandSetStr = entries.first();
    return BandSetStr;
  }
  const TBaseName* item = list->ObjectFromNumber(GetTheNumber(PaneNumberKind()));
  return item ? item->NameFormat(ListNameFormatValueUnit) : QString();
}

int GetItemNo(const QString& AEntry) {
  // Turns an entry back into an item number, the reverse of GetItemName. Zero means not found, so
  // callers store only results above zero.
  TBaseNameList* list = PaneList();
  if (!list || AEntry.isEmpty()) return 0;
  // Groups are looked up by code whatever format is selected.
  if (ListNameFormatUnit == lfGroupTD) return list->NumberFromCode(AEntry);
  if (ListNameFormatUnit != lfNil && ListNameFormatDictionary && !ListNameFormatDictionary->contains(ListNameFormatUnit))
    return 0;
  const int number = list->NumberFromNameFormat(AEntry, ListNameFormatValueUnit);
  // If the text does not fit the current format it is tried as a plain name or code.
  return number > 0 ? number : list->NumberFromNameOrCode(AEntry);
}

// Returns the format that was in use, so a caller can set another for a while and then pass the
// old one back.
TListNameFormat SwapItemNameFormat(TListNameFormat AFormat) { return std::exchange(ListNameFormatUnit, AFormat); }

void UpdateWithTheNumber() {
  TSelectItemF* pane = GetSelect();
  // Brings the pane and the current number into line. On an empty pane the number is left as it
  // is.
  if (!pane || pane->cbFind->count() == 0) return;
  const QString name = GetItemName();
  const QStringList entries = pane->Entries();
  TStarting starting;
  // The current item may be excluded or filtered out. The first entry then becomes the current
  // one, so this call can change what the program shows and not just the selection.
  if (!entries.contains(name)) {
    const QString first = entries.first();
    if (TBaseNameList* list = PaneList()) {
      const int number = list->NumberFromNameFormat(first, ListNameFormatValueUnit);
      if (number > 0) SetTheNumber(number, PaneNumberKind());
    }
    pane->SetText(first);
    return;
  }
  pane->SetText(name);
  if (ListTypeUnit != ltBandSetTD) {
    const int number = GetItemNo(name);
    if (number > 0) SetTheNumber(number, PaneNumberKind());
  }
}

bool FindIfOkToChangeSelectItem(const QString& AEntry) {
  // True means the current item may be left. These preference tasks leave that to CheckOnClose.
  if (ProjectModule() == SO && In(TaskSO(), {SIPreferencesMouse1, SIPreferencesMouse3})) return CheckOnClose();
  // The student may be left only through the assignment checks, asked only for another student.
  if (ProjectModule() == SO && TaskSO() == SPAssignToStudent) return AEntry != GetItemName() && CheckOnClose();
  return true;
}

namespace {

void DetailsStep() {
  // Makes the pane's entry the current item and redraws for it. The number is stored before the
  // grid is cleared and filled, because the display follows the current number.
  TSelectItemF* pane = GetSelect();
  if (!pane) return;
  if (pane->cbFind->count() == 0) {
    sgNilData(GetAsg(), QStringLiteral("There are no entries to display"));
    return;
  }
  // Without a selected row the first entry is taken, so the lookup below has a text to work with.
  if (pane->Text().isEmpty()) pane->cbFind->setCurrentRow(0);
  const QString entry = pane->Text();
  if (ListTypeUnit == ltBandSetTD) {
    BandSetStr = entry;  // the label adds "Band: "; the word stays an entry
  } else {
    const int number = GetItemNo(entry);
    if (number > 0) SetTheNumber(number, PaneNumberKind());
  }
  sgClear(GetAsg());
  MainListColRow();
  SuppList();
  lblSelectedItemCaption(SelectListTypeFromTask());
}

}  // namespace

void RespondToComboClick() {
  // Both a click and the Return key in the list end here. Requirement sheets are tested first,
  // then table lists, which have no item number, and last the ordinary items.
  TSelectItemF* pane = GetSelect();
  if (!pane) return;
  if (TaskTD() == TIRequirements) {
    FindIfOkToChangeSelectItem(pane->Text());
    DetailsStep();
  } else if (FileView) {
    MainList();
  } else if (FindIfShowSelectItem()) {
    if (FindIfOkToChangeSelectItem(pane->Text()))
      DetailsStep();
    else
      UpdateWithTheNumber();  // refused: the pane names the item still shown again
  }
}

// Navigation --------------------------------------------------------------------------------------

namespace {

// Moves the current item of the task's default kind; the bounds are those of the whole list.
void Navigate(const std::function<int(int ACurrent, int ACount)>& ANext) {
  // Shared by the four navigation commands: ANext gets the current number and the count and
  // returns the number to go to. The same number back means there is nowhere to go, and nothing is
  // redrawn.
  if (!FindIfShowSelectItem()) return;
  const TListType kind = SelectListTypeFromTask();
  // An earlier display may have left another kind here, and both the list and the number kind
  // below depend on it.
  if (ListTypeUnit != kind) ListTypeUnit = kind;
  TBaseNameList* list = PaneList();
  if (!list) return;
  const TListNumber numberKind = PaneNumberKind();
  const int current = GetTheNumber(numberKind);
  const int next = ANext(current, list->Count());
  if (next == current) return;
  SetTheNumber(next, numberKind);
  UpdateWithTheNumber();
  RefreshDisplay(false);
}

}  // namespace

void SelectItem() {
  if (!FindIfShowSelectItem()) return;
  const TListType kind = SelectListTypeFromTask();
  if (ListTypeUnit != kind) ListTypeUnit = kind;
  TBaseNameList* list = PaneList();
  if (!list) return;
  const TNamePick pick = PickNameFromListType(kind, QString());
  if (!pick.Chosen() || !NamePickF) return;
  // The text was written in the format chosen in the pick dialog, which can differ from the
  // pane's, so it is read back with the dialog's format.
  const int number = list->NumberFromNameFormat(pick.Text, NamePickF->NameFormat());
  if (number <= 0) return;
  SetTheNumber(number, PaneNumberKind());
  UpdateWithTheNumber();
  RefreshDisplay(true);
}

void SelectFirstItem() {
  // Item numbers start at 1, so with 0 (nothing selected) or 1 there is no earlier item and the
  // number stays.
  Navigate([](int c, int) { return c >= 2 ? 1 : c; });
}
void SelectPreviousItem() {
  Navigate([](int c, int) { return c >= 2 ? c - 1 : c; });
}
void SelectNextItem() {
  // With 40 items, 39 goes to 40 and 40 stays. With nothing selected, 0 goes to 1.
  Navigate([](int c, int n) { return c < n ? c + 1 : c; });
}
void SelectLastItem() {
  Navigate([](int c, int n) { return c < n ? n : c; });
}

// Showing and placing ------------------------------------------------------------------------------

void SelectItemMenuSettings() {
  // Copies the stored settings to the menus: the align mark on both panes and the show mark on the
  // home page's View menu.
  const bool show = RegCore && RegCore->fSelectItemShow;
  const bool docked = !RegCore || RegCore->fSelectItemAlign;
  for (TSelectItemF* pane : {SelectItemF, SelectItemF2}) {
    if (!pane) continue;
    TStarting starting;
    pane->pmSelectItemAlign->setChecked(docked);
  }
  FrameHooks().HomePageViewMenuChecked(QStringLiteral("Show Select Item Pane (if applicable)"), show);
}

void SelectItemFloat() {
  TSelectItemF* pane = GetSelect();
  if (pane && RegCore) {
    if (RegCore->fSelectItemAlign) {
      if (pane->isWindow()) {
        // Place and size are read while the pane is still a window; once docked, its coordinates
        // are relative to its new parent.
        SelectItemFormTop = pane->y();
        SelectItemFormLeft = pane->x();
        SelectItemFormWidth = pane->width();
        SelectItemFormHeight = pane->height();
        pane->setParent(nullptr);
      }
      PlacePane(pane);
    } else {
      if (QBoxLayout* layout = LayoutHolding(pane)) layout->removeWidget(pane);
      pane->setParent(nullptr);
      PlacePane(pane);
      pane->raise();
    }
    // Changing the parent has hidden the pane, so it is shown again, but only for a task that uses
    // it.
    if (FindIfShowSelectItem()) pane->show();
  }
  SelectItemMenuSettings();
}

void SelectItemShowPane(bool AShow) {
  if (TaskUsesNoPane()) return;
  if (RegCore) RegCore->SetSelectItemShow(AShow);
  SelectItemMenuSettings();
  TSelectItemF* pane = GetSelect();
  if (!pane) return;
  // The user's wish is stored in any case, but the pane appears only when the task has items to
  // pick and a file is open.
  const bool show = AShow && FindIfShowSelectItem() && FileOpen();
  const bool wasVisible = pane->isVisible();
  pane->setVisible(show);
  // Filled only when it goes from hidden to visible; a pane already on screen keeps its entries
  // and selection. The old state is read before setVisible for this reason.
  if (show && !wasVisible) ShowSelectItem(SelectListTypeFromTask(), true);
}

void lblSelectedItemCaption(TListType AListType) {
  THeaderF* header = GetHeader();
  if (!header) return;
  QLabel* label = header->lblSelectedItemCreate();
  // The staff viewer's picker is its own pane: its label is written whatever this pane holds.
  const bool viewer = ProjectModule() == QV;
  TSelectItemF* pane = GetSelect();
  // An empty pane has no selected item, so the label is emptied instead of naming one that cannot
  // be picked.
  if (!viewer && (!pane || pane->cbFind->count() == 0)) {
    label->clear();
    return;
  }
  QString text;
  if (AListType == ltBandSetTD) {
    // The band set comes from its remembered text, as it has no number to look up, and the item
    // lookup below is skipped for it.
    text = "Band: " + BandSetStr;
  } else {
    const QString word = ListTypeStr(AListType);
    if (!word.isEmpty()) text = word + ":";
  }
  if (AListType != ltNil && AListType != ltBandSetTD) {
    TBaseNameList* list = BaseListListType(AListType);
    // A kind without a number of its own (the days) is numbered by the task's select list, as in the pane.
    TListNumber kind = ListNumberFromListType(AListType);
    if (kind == lnNil) kind = ListNumberTypeSelectFromTask();
    TBaseName* item = list ? list->ObjectFromNumber(GetTheNumber(kind)) : nullptr;
    if (viewer && AListType == ltStudentQV) {
      // The cast gives null for a missing item or another type, and the label then shows only the
      // kind.
      if (auto* student = dynamic_cast<TStudentTT*>(item)) text += " " + student->GetFullName();
    } else if (AListType == ltStudentSO || AListType == ltStudentAssignSO) {
      if (auto* student = dynamic_cast<TStudentSO*>(item)) text += " " + student->LabelStr();
    } else if (item) {
      // Items of kind ltRURTD are written with format 2 whatever the user chose; other kinds
      // follow their stored format.
      text += " " + item->NameFormat(AListType == ltRURTD ? 2 : GetNameFormatFromListType(AListType));
    }
  }
  label->setText(text + "  ");
}
