/*
 * Runs one reusable modal dialog that adds records to the list behind the current module and grid
 * task. AddItemShow sets the dialog up for an add type and embeds the module's form; the Record
 * buttons call AddItem, which turns the selected grid row and the position choice into a 0-based
 * list position and leaves the storing to the module's rules. Without registered rules the Record
 * buttons stay disabled. The message of a failed field check is read back from the current grid
 * and shown in one shared warning window, which QueryClose mutes while the dialog closes.
 */
#include "core/frame_hooks.h"
#include "ui/dialogs/add_item_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/dialogs/add_item_fields.h"
#include "core/base_lists.h"
#include "core/base_name_list.h"
#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/the_number.h"
#include "daily/model/file_lists_do.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "platform/radio_group.h"
#include "core/project.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/frame/home_page_hooks.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/list_methods.h"

TAddItemF* AddItemF = nullptr;
TAddItemType AddItemType = atTeacherNames;
bool QueryClose = false;

namespace {

// Indexed by TAddItemType, so the rows must keep the order of the enum. A type added to the enum
// without a row here still compiles and gets a zeroed row with a null caption. A null group hides
// the position choice.
const TAddItemLayout kLayouts[atCount] = {
    {SO, "Enter Option Names", "Add New Option", 1, 780},
    {SO, "Enter Student Names", "Add New Student", 0, 780},
    {TD, "Enter Day Names", "Add New Day", 0, 475},
    {TD, "Enter Room Names", "Add New Room ", 1, 650},
    {TD, "Enter Unscheduled Duty Name", "Add New Unscheduled Duty ", 2, 605},
    {TD, "Enter Faculty Names", "Add New Faculty ", 3, 500},
    {TD, "Enter Teacher Names", "Add New Teacher ", 4, 715},
    {TD, "Enter MRCG Names", "Add New MRCG ", 5, 560},
    {TD, "Enter Roll Class Names", "Add New Roll Class ", 6, 500},
    {TD, "Enter Year Level Names", "Add New Year Level", 7, 500},
    {TD, "Enter Meetings", "Add New Meeting", 8, 550},
    {TD, "Enter Faculty Groups", "Add New Faculty Group", 9, 580},
    {TD, "Enter Yard Duty Area Names", "Add New Yard Duty Area Name", 10, 500},
    {TD, "Enter Adjacent Allocations", "Add New Adjacent Allocation", 12, 550},
    {TD, "Enter Room Usage Records (RURs)", "Add New RUR", 11, 740},
    {TD, "Enter Room Usage Records (RURs)", "Add New RUR", 11, 740},
    {TD, "Insert Class", nullptr, 13, 550},
    {DOM, "Enter Teacher Absence Reason", "Add New Teacher Absence Reason", 1, 550},
    {DOM, "Enter Lesson Cancellation Reason", "Add New Lesson Cancellation Reason", 2, 500},
    {DOM, "Enter Room Availability Reason", "Add New Room Availability Reason", 0, 500},
    {DOM, "Enter Reminder Notes", nullptr, 3, 585},
    {DOM, "Enter Emergency Teacher Details", "Add New Emergency Teacher Details", 4, 670},
    {DOM, "Enter Bulletin Message", "Add New Bulletin Message", 5, 585},
};

// Same order as TAddItemType, like kLayouts; a missing entry would shift the names after it.
const char* const kTypeNames[atCount] = {
    "atOptionNames", "atStudents", "atDayNames", "atRoomNames", "atUnscheduledDutyName", "atFacultyNames",
    "atTeacherNames", "atMRCG", "atRollClassNames", "atyearLevelNames", "atMeeting", "atFacultyGroupName",
    "atYardDutyAreaName", "atAdjacentAllocations", "atRURClasses", "atRURTeachers", "atTIClassInformation",
    "atTeacherAbsencesReason", "atLessonCancellationReason", "atRoomAvalablity", "atReminderNotes",
    "atEmergencyTeacherDetails", "atBulletinMessage"};

// The values are the button indexes of rgAddPosition and must follow the order of its SetItems
// call in the constructor.
enum { posBefore, posAfter, posTop, posBottom };

// Indexed by the module value. The pointers are not owned, so a module must unregister its rules
// with null before it deletes them.
TAddItemModuleRules* gRules[QV + 1] = {};

TAddItemModuleRules* CurrentRules() {
  const int module = ProjectModule();
  return module == SO || module == TD || module == DOM ? gRules[module] : nullptr;
}

// Before the dialog exists the answer is posAfter, the choice AddItemShow also starts with.
int PositionChoice() { return AddItemF ? AddItemF->rgAddPosition->ItemIndex() : posAfter; }

// The one warning: a tool-tip window beside the field.
struct TFieldWarning {
  // QPointer, because the label is a child of the control and disappears with it; the pointer then
  // reads null instead of dangling.
  QPointer<QLabel> Window;
  QPointer<QWidget> Control;
  // The control's own tool tip, kept while the warning replaces it.
  QString HintStr;
};
TFieldWarning& Balloon() {
  static TFieldWarning balloon;
  return balloon;
}

// Someone who leaves a bad field to press Cancel should not be warned and pulled back into it.
bool CancelHasFocus() { return AddItemF && AddItemF->btnCancel->hasFocus(); }

void ShowWarning(QWidget* AControl, const QString& AText) {
  // Closes the earlier warning first, so two are never up together.
  HideBalloon();
  TFieldWarning& balloon = Balloon();
  auto* window = new QLabel(AText, AControl, Qt::ToolTip);
  window->setObjectName("AddItemBalloon");
  // Top left corner of the warning: the middle of the control's lower edge, in screen coordinates
  // because a tool-tip window is placed on the screen.
  window->move(AControl->mapToGlobal(QPoint(AControl->width() / 2, AControl->height())));
  window->show();
  balloon.Window = window;
  balloon.Control = AControl;
  AControl->setFocus();
  // With its tool tip emptied, the control does not show a second text next to the warning;
  // ReleaseWarning puts the tool tip back.
  AControl->setToolTip(QString());
}

void ReleaseWarning(QWidget* AControl) {
  HideBalloon();
  if (AControl && !Balloon().HintStr.isEmpty()) AControl->setToolTip(Balloon().HintStr);
}

// An empty tool tip is skipped: ShowWarning empties it, and a second failure on the same field
// would otherwise overwrite the kept text with nothing.
void KeepHint(QWidget* AControl) {
  if (AControl && !AControl->toolTip().isEmpty()) Balloon().HintStr = AControl->toolTip();
}

// The list position of the last grid row the current task's list reaches.
int ListCount() {
  // Bulletin messages have a list of their own, apart from the one BaseListTask finds. A list that
  // does not exist counts as 0.
  if (ProjectModule() == DOM && Project->GetTaskDO() == DRBulletinMessage)
    return BulletinDOList ? BulletinDOList->Count() : 0;
  TBaseNameList* list = BaseListTask();
  return list ? list->Count() : 0;
}

// A stale grid can number rows beyond the list: the new item stays within it and the user is told.
int ClampInsertPosition(int APosition) {
  const int count = ListCount();
  // The count itself is a valid position, meaning after the last item. With 5 items, position 7
  // becomes 5, and the message, which counts from 1, says 6.
  const int position = std::clamp(APosition, 0, count);
  if (position != APosition)
    ShowInfo(QStringLiteral("The chosen row lies outside the list of %1; the new item is added at position %2.")
                 .arg(count)
                 .arg(position + 1));
  return position;
}

}  // namespace

QPoint AddItemFormPosition(const QRect& AScreen, int AWidth, int AHomeTop) {
  // On a screen 1920 wide starting at 0, a dialog 780 wide opens at x = 570; with the home page's
  // top at 40, y is 240. AddItemShow afterwards limits y to the screen.
  return {AScreen.left() + (AScreen.width() - AWidth) / 2, AHomeTop + 200};
}

// A value outside the enum gets the nearest row instead of reading past the table; AddItemTypeName
// returns an empty string for it.
const TAddItemLayout& AddItemLayout(TAddItemType AType) { return kLayouts[std::clamp(int(AType), 0, atCount - 1)]; }

QString AddItemTypeName(TAddItemType AType) {
  return AType >= 0 && AType < atCount ? QString::fromLatin1(kTypeNames[AType]) : QString();
}

// Any other module value is ignored, which also keeps the index inside gRules.
void SetAddItemModuleRules(int AModule, TAddItemModuleRules* ARules) {
  if (AModule == SO || AModule == TD || AModule == DOM) gRules[AModule] = ARules;
}

TAddItemModuleRules* AddItemModuleRules(int AModule) {
  return AModule == SO || AModule == TD || AModule == DOM ? gRules[AModule] : nullptr;
}

// --- The dialog -----------------------------------------------------------------------------------------

TAddItemF::TAddItemF(QWidget* parent) : QDialog(parent) {
  setObjectName("AddItemF");
  auto* layout = new QVBoxLayout(this);
  rgAddPosition = new TRadioGroup(this);
  rgAddPosition->setObjectName("rgAddPosition");
  rgAddPosition->SetItems({"&Before", "&After", "&Top", "B&ottom"});
  rgHorizVer = new TRadioGroup(this);
  rgHorizVer->setObjectName("rgHorizVer");
  rgHorizVer->setTitle("Add New Class");
  rgHorizVer->SetItems({"&Horizontally", "&Vertically"});
  pnlContainer = new QWidget(this);
  pnlContainer->setObjectName("pnlContainer");
  auto* containerLayout = new QVBoxLayout(pnlContainer);
  containerLayout->setContentsMargins(0, 0, 0, 0);
  auto* legend = new QHBoxLayout;
  auto* lblShape = new QLabel(this);
  lblShape->setFixedSize(12, 12);
  lblShape->setStyleSheet(QStringLiteral("background: %1").arg(QLatin1String(kRequiredColour)));
  legend->addWidget(lblShape);
  legend->addWidget(new QLabel("Required Fields", this));
  legend->addWidget(new QLabel("      All required fields are displayed in green and marked with an asterisk *", this));
  auto* buttons = new QHBoxLayout;
  btnSaveAndClose = new QPushButton("&Record and Close", this);
  btnSaveAndNext = new QPushButton("Record and &Next", this);
  btnCancel = new QPushButton("&Cancel", this);
  for (QPushButton* button : {btnSaveAndClose, btnSaveAndNext, btnCancel}) {
    // QDialog would otherwise let Enter press a button and record halfway through the form;
    // eventFilter uses Enter to move on instead.
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  layout->addWidget(rgAddPosition);
  layout->addWidget(rgHorizVer);
  layout->addWidget(pnlContainer);
  layout->addLayout(legend);
  layout->addLayout(buttons);
  connect(btnSaveAndClose, &QPushButton::clicked, this, &TAddItemF::RecordAndClose);
  connect(btnSaveAndNext, &QPushButton::clicked, this, &TAddItemF::RecordAndNext);
  connect(btnCancel, &QPushButton::clicked, this, &TAddItemF::CancelClick);
  // The dialog filters its own events. A key press arrives here after the focused child has
  // ignored it, so keys a field uses itself are not affected.
  installEventFilter(this);
}

// A refused record leaves the dialog open with its fields as they are. Without a grid the row
// passed on is 0.
void TAddItemF::RecordAndClose() {
  TAdvStringGrid* sg = GetAsg();
  if (!AddItem(sg ? sg->Row() : 0)) return;
  // Must be set before done(): closing takes the focus from the current field, and its exit check
  // would open a warning over a dialog that is going away.
  QueryClose = true;
  HideBalloon();
  done(mrOk);
}

void TAddItemF::RecordAndNext() {
  TAdvStringGrid* sg = GetAsg();
  // The dialog stays open. AddItem normally selects the new record's row, so with "After" the next
  // record follows the one just added.
  if (AddItem(sg ? sg->Row() : 0)) ClearForm();
}

void TAddItemF::CancelClick() {
  QueryClose = true;
  HideBalloon();
  done(mrCancel);
}

bool TAddItemF::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // Enter acts like Tab. Returning true stops the event before QDialog handles it.
      focusNextChild();
      return true;
    }
    // Swallowed because QDialog would reject the dialog on Escape and the typed data would be lost
    // to one key.
    if (key->key() == Qt::Key_Escape) return true;
  } else if (event->type() == QEvent::KeyRelease) {
    UpdateAddItemButtons();
  }
  return QDialog::eventFilter(watched, event);
}

// Reached through the window's close button. It does what CancelClick does to silence the checks,
// and focusing Cancel makes CancelHasFocus hold as well.
void TAddItemF::closeEvent(QCloseEvent* event) {
  QueryClose = true;
  btnCancel->setFocus();
  HideBalloon();
  QDialog::closeEvent(event);
}

void TAddItemF::moveEvent(QMoveEvent* event) {
  // The warning is a window of its own and would stay behind at the old place.
  HideBalloon();
  QDialog::moveEvent(event);
}

// --- Opening and recording ------------------------------------------------------------------------------

void AddItemShow(TAddItemType AType) {
  if (AType < 0 || AType >= atCount) return;
  if (!AddItemF) AddItemF = new TAddItemF;
  // The container can still hold another module's form from an earlier opening; hiding them first
  // leaves just the one shown below.
  for (TAddItemModuleRules* rules : gRules)
    if (rules && rules->Form()) rules->Form()->hide();
  // The destructor clears the flag on every way out of the function, an exception included.
  struct TFlag {
    TFlag() { IncludeExcludeAddItem = true; }
    ~TFlag() { IncludeExcludeAddItem = false; }
  } flag;
  // Reset at each opening, also for types without a visible position choice: GetInsertRow reads
  // the choice either way, so those add after the selected row.
  AddItemF->rgAddPosition->SetItemIndex(posAfter);
  AddItemType = AType;
  const TAddItemLayout& row = AddItemLayout(AType);
  AddItemF->setWindowTitle(QString::fromLatin1(row.Caption));
  const bool classInsert = AType == atTIClassInformation;
  AddItemF->rgHorizVer->setVisible(classInsert);
  // The direction chosen last time is kept; the first button is the default when none is chosen
  // yet.
  if (classInsert && AddItemF->rgHorizVer->ItemIndex() < 0) AddItemF->rgHorizVer->SetItemIndex(0);
  AddItemF->rgAddPosition->setVisible(row.Group != nullptr);
  if (row.Group) AddItemF->rgAddPosition->setTitle(QString::fromLatin1(row.Group));
  TAddItemModuleRules* rules = CurrentRules();
  if (rules && rules->Form()) {
    rules->ShowTab(AType);
    QWidget* form = rules->Form();
    // Moved into the container once and found there at later openings. The rules still own the
    // form, see FreeAddItemForm.
    if (form->parentWidget() != AddItemF->pnlContainer) {
      form->setParent(AddItemF->pnlContainer);
      AddItemF->pnlContainer->layout()->addWidget(form);
    }
    // Needed each time, since the form was hidden above and setParent hides a widget too.
    form->show();
  }
  // The last closing left this true; without the reset the exit checks would stay silent in the
  // new session.
  QueryClose = false;
  ClearForm();
  // Sized once the fields are cleared, which shows or hides some of them: the dialog is as high as its
  // content, the tab's fields, the position choice, the legend and buttons. The layouts keep the size
  // hints and least height of the type shown before; they are asked again.
  // A hidden dialog lays nothing out: every widget of the form is asked for its hint afresh.
  QList<QWidget*> widgets = AddItemF->findChildren<QWidget*>();
  // findChildren lists parents before their children. Reversed, the inner layouts are invalidated
  // before the outer ones that ask them for their size.
  std::reverse(widgets.begin(), widgets.end());
  for (QWidget* widget : widgets) {
    if (widget->layout()) widget->layout()->invalidate();
    widget->updateGeometry();
  }
  AddItemF->layout()->invalidate();
  if (rules && rules->Form()) AddItemF->pnlContainer->setMinimumHeight(rules->PanelHeight(AType));
  AddItemF->setMinimumHeight(0);
  AddItemF->layout()->activate();
  const QWidget* home = FrameHooks().GetHomePageForm();
  const QScreen* screen = home ? home->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  // The whole dialog, its frame too, stays on the screen.
  const int frame = qMax(AddItemF->frameGeometry().height() - AddItemF->height(), 30);
  // On an area 768 high with a frame of 30 the height stops at 738, however much the content asks
  // for.
  AddItemF->resize(row.Width, qMin(qMax(AddItemF->sizeHint().height(), AddItemF->minimumSizeHint().height()),
                                    area.height() - frame));
  QPoint at = AddItemFormPosition(area, AddItemF->width(), home ? home->frameGeometry().top() : area.top());
  // An area from 0 to 768, a dialog 600 high and a frame of 30 leave y at most 138, so a wanted
  // 300 becomes 138. The outer qMax keeps the title bar from going above the area.
  at.setY(qMax(area.top(), qMin(at.y(), area.top() + area.height() - AddItemF->height() - frame)));
  AddItemF->move(at);
  ModalService::ExecForm(*AddItemF);
  HideBalloon();
}

// Column 0 numbers the items from 1 while list positions start at 0. On the row numbered 3,
// "Before" gives 2, the place that item holds now, and "After" gives 3.
int GetInsertRow(int arow) {
  TAdvStringGrid* sg = GetAsg();
  const int number = sg ? sgCol0Number(sg, arow) : 0;
  int position = 0;
  switch (PositionChoice()) {
    case posBefore: position = number - 1; break;
    case posTop: position = 0; break;
    case posBottom: position = ListCount(); break;
    default: position = number; break;
  }
  // "Before" on a row without a number gives 0 - 1; the item then goes to the top.
  return position == -1 ? 0 : position;
}

bool AddItem(int arow) {
  // Outside TD the task is -1, so neither of the special row rules below applies.
  const int task = ProjectModule() == TD ? int(Project->GetTaskTD()) : -1;
  TAddItemModuleRules* rules = CurrentRules();
  int position = 0;
  if (task == TIClassInformation) {
    // Four grid rows share a position: rows 7 to 10 give 1 and row 11 gives 2. The position choice
    // plays no part here.
    position = (arow - 7) / 4 + 1;
  } else if (task == TIRURs) {
    // One record covers several rows here, so the rules translate the row instead of column 0.
    // "Before" on the first record could fall below 0 and is raised to 0.
    position = rules ? rules->RecordNoAtRow(arow) : 0;
    if (PositionChoice() == posBefore) --position;
    position = ClampInsertPosition(std::max(position, 0));
  } else {
    position = ClampInsertPosition(GetInsertRow(arow));
  }
  // Without rules nothing is recorded and the function returns false below.
  const bool recorded = rules && rules->AddItem(position);
  if (task != TIClassInformation) {
    if (!recorded)
      SetAsgAddMode(false);
    else if (position > 0)
      SetTheNumber(position, ListNumberTypeRowFromTask());
  }
  // From here on rules is not null, because a successful recording needs it.
  if (!recorded) return false;
  MainListColRow();
  // Comes before ClearForm so that the rules can still read what was entered.
  rules->FormRecorded();
  ClearForm();
  if (task == TIClassInformation) return true;
  TAdvStringGrid* sg = GetAsg();
  if (!sg) return true;
  if (task == TIRURs) {
    sg->SetRow(2 * position);
    if (sg->Row() % 2 == 0) sg->SetRow(sg->Row() - 1);
  } else {
    // "After" at position 3 selects row 4, as row 0 is the heading. For "Bottom" the count is read
    // after the recording, not before it.
    const int row = PositionChoice() == posTop ? 1 : PositionChoice() == posBottom ? ListCount() : position + 1;
    // The cap keeps the selection inside the grid if it has fewer rows than the list suggests.
    sg->SetRow(std::min(row, sg->RowCount() - 1));
  }
  SelectedCellChanged();  // the new record's row
  return true;
}

void ClearForm() {
  if (TAddItemModuleRules* rules = CurrentRules()) rules->ClearForm();
  // Asked for directly, since clearing fields that are already empty sends no textChanged.
  UpdateAddItemButtons();
}

bool EnableDisableAddItemsButtons() {
  TAddItemModuleRules* rules = CurrentRules();
  // No rules means no recording, so the buttons are disabled.
  return rules && rules->EnableDisableButtons();
}

void UpdateAddItemButtons() {
  if (!AddItemF) return;
  const bool enabled = EnableDisableAddItemsButtons();
  AddItemF->btnSaveAndClose->setEnabled(enabled);
  AddItemF->btnSaveAndNext->setEnabled(enabled);
}

void FreeAddItemForm() {
  HideBalloon();
  // Forms inside the container are detached first: Qt deletes a widget's children with it, and the
  // rules, which own the forms, would be left with dangling pointers.
  for (TAddItemModuleRules* rules : gRules)
    if (rules && rules->Form() && rules->Form()->parentWidget() == (AddItemF ? AddItemF->pnlContainer : nullptr))
      rules->Form()->setParent(nullptr);
  delete AddItemF;
  AddItemF = nullptr;
}

// --- Warnings ---------------------------------------------------------------------------------------------

QString LastCheckMessage() {
  TAdvStringGrid* sg = GetAsg();
  return sg ? sg->InvalidEntryText() : QString();
}

void HideBalloon() {
  TFieldWarning& balloon = Balloon();
  // Deleted at once, not later, so BalloonText is empty as soon as this returns. Calling it with
  // no warning up does nothing; HintStr is kept for ReleaseWarning.
  if (balloon.Window) delete balloon.Window.data();
  balloon.Window = nullptr;
  balloon.Control = nullptr;
}

QString BalloonText() { return Balloon().Window ? Balloon().Window->text() : QString(); }
QWidget* BalloonControl() { return Balloon().Window ? Balloon().Control.data() : nullptr; }

void ShowBalloonMessageBox(QWidget* AControl, TCharCheck ACheck, bool AForce) {
  if (!AControl) return;
  KeepHint(AControl);
  auto* edit = qobject_cast<QLineEdit*>(AControl);
  // A control that is not a line edit is checked as an empty text. The check must run before
  // LastCheckMessage is read; AForce shows that message even when the check passed.
  const bool failed = !CharCheck(edit ? edit->text() : QString(), ACheck);
  if ((AForce || failed) && !CancelHasFocus())
    ShowWarning(AControl, LastCheckMessage());
  else
    ReleaseWarning(AControl);
}

// Also the way to close a warning: with AShow false it goes away and the tool tip returns.
void ShowBalloonMessageBoxForControls(QWidget* AControl, const QString& AMessage, bool AShow) {
  if (!AControl) return;
  KeepHint(AControl);
  if (AShow && !CancelHasFocus())
    ShowWarning(AControl, AMessage);
  else
    ReleaseWarning(AControl);
}

bool LabelEditBoxResponseOnExit(QLineEdit* AEdit, TCharCheck ACheck, bool AShow) {
  if (!AEdit) return false;
  const bool passed = CharCheck(AEdit->text(), ACheck);
  // The result is returned whether or not a warning shows, so a caller can test a field quietly
  // with AShow false.
  ShowBalloonMessageBoxForControls(AEdit, LastCheckMessage(), AShow && !passed);
  return passed;
}

void FieldExitCheck(const TAddItemField& AField) {
  if (!AField.Edit) return;
  // The trimmed text is written back into the field, so the check and the later recording see the
  // same text. A field without a check passes.
  if (AField.Trim) AField.Edit->setText(AField.Edit->text().trimmed());
  const bool passed = !AField.Check || AField.Check(AField.Edit->text());
  ShowBalloonMessageBoxForControls(AField.Edit, LastCheckMessage(), !passed && !QueryClose);
}

// Fields are tested in the order of the vector, which decides where the focus lands when several
// are wrong. The text is trimmed for the check but not written back. Fields without an edit or a
// check are skipped.
bool RecheckFields(const std::vector<TAddItemField>& AFields) {
  for (const TAddItemField& field : AFields) {
    if (!field.Edit || !field.Check) continue;
    const QString text = field.Trim ? field.Edit->text().trimmed() : field.Edit->text();
    if (field.Check(text)) continue;
    ShowError(LastCheckMessage());
    field.Edit->setFocus();
    return false;
  }
  return true;
}

void WireAddItemField(const TAddItemField& AField) {
  if (!AField.Edit) return;
  // The lambda holds its own copy of AField, so the caller's may be temporary. With the edit as
  // context the connection ends when the edit is deleted. Wire a field once; a second call would
  // run its check twice.
  QObject::connect(AField.Edit, &QLineEdit::editingFinished, AField.Edit, [AField] { FieldExitCheck(AField); });
  QObject::connect(AField.Edit, &QLineEdit::textChanged, AField.Edit, [] { UpdateAddItemButtons(); });
}
