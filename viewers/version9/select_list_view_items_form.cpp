/*
 * Builds the pane's widgets once, wires their user signals to the free routines of the picker
 * unit, and copies the picker's state back into them. Control runs in a loop: a click or key press
 * reaches a routine, the routine changes the shared PickerItems model or PickerControls state, and
 * Refresh or a model signal brings the result back to the screen. The widgets decide nothing
 * themselves. Refresh is registered as the picker's refresh hook in the constructor and withdrawn
 * in the destructor, so the unit can run with no pane present.
 */
#include "viewers/version9/select_list_view_items_form.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/reg_g.h"
#include "viewers/version9/select_list_view_items_unit.h"

TSelectListViewItemsF* SelectListViewItemsF = nullptr;

namespace {

// The QHBoxLayout constructor installs itself on the panel, which is why callers can add their
// widgets through panel->layout().
QWidget* Row(QWidget* parent, QVBoxLayout* stack) {
  auto* panel = new QWidget(parent);
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(4, 2, 4, 2);
  stack->addWidget(panel);
  return panel;
}

// A plain child widget leaves its Window colour unpainted unless autoFillBackground is on, so the
// palette change alone would show nothing.
void Background(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setAutoFillBackground(true);
  widget->setPalette(palette);
}

void Mirror(QCheckBox* box, bool checked, bool enabled) {
  box->setChecked(checked);
  box->setEnabled(enabled);
}

}  // namespace

TSelectListViewItemsF::TSelectListViewItemsF(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("SelectListViewItemsF"));
  // The first pane built takes the global pointer; the refresh hook and the destructor both go
  // through it.
  if (!SelectListViewItemsF) SelectListViewItemsF = this;
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  pnlLeft = new QWidget(this);
  outer->addWidget(pnlLeft);
  auto* stack = new QVBoxLayout(pnlLeft);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(0);

  pnlSelectItemList = Row(pnlLeft, stack);
  lblSelectItems = new QLabel(QStringLiteral("Master Filter"), pnlSelectItemList);
  lblSelectItems->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
  lblSelectItems->setToolTip(QStringLiteral("Click to change selection"));
  // QLabel has no clicked signal, so the link's clicks and hover cursor are handled in
  // eventFilter.
  lblSelectItems->installEventFilter(this);
  pnlSelectItemList->layout()->addWidget(lblSelectItems);

  pnlSelectAll = Row(pnlLeft, stack);
  chkSelAll = new QCheckBox(QStringLiteral("Select All"), pnlSelectAll);
  pnlSelectAll->layout()->addWidget(chkSelAll);
  pnlSelectAll->hide();
  chkSelAll->hide();

  pnlSelChanges = Row(pnlLeft, stack);
  Background(pnlSelChanges, QColor(166, 255, 166));
  chkSelChanges = new QCheckBox(QStringLiteral("Changes"), pnlSelChanges);
  pnlSelChanges->layout()->addWidget(chkSelChanges);

  pnlSearch = Row(pnlLeft, stack);
  edtSearch = new QLineEdit(pnlSearch);
  edtSearch->setToolTip(QStringLiteral("Filter (case insensitive)"));
  edtSearch->setPlaceholderText(QStringLiteral("Filter"));
  edtSearch->installEventFilter(this);
  btnClearFilter = new QToolButton(pnlSearch);
  btnClearFilter->setText(QStringLiteral("\u00D7"));
  btnClearFilter->hide();
  pnlSearch->layout()->addWidget(edtSearch);
  pnlSearch->layout()->addWidget(btnClearFilter);

  lv = new QListView(pnlLeft);
  // The view does not own the model. PickerItems lives until the program ends, so it outlasts the
  // pane.
  lv->setModel(&PickerItems());
  lv->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lv->setSelectionMode(QAbstractItemView::SingleSelection);
  lv->setUniformItemSizes(true);
  lv->installEventFilter(this);
  stack->addWidget(lv, 1);

  // The name formats get the pane's whole width (it is made wide enough for the longest), the label and
  // the sort box the line above.
  pnlSettings = new QWidget(pnlLeft);
  auto* settings = new QVBoxLayout(pnlSettings);
  settings->setContentsMargins(4, 2, 4, 2);
  settings->setSpacing(2);
  stack->addWidget(pnlSettings);
  auto* settingsLine = new QHBoxLayout;
  settings->addLayout(settingsLine);
  settingsLine->addWidget(new QLabel(QStringLiteral("Display "), pnlSettings));
  settingsLine->addStretch();
  cbNameFormat = new QComboBox(pnlSettings);
  cbNameFormat->addItems({"Code", "Name", "Name / Code"});
  cbNameFormat->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  settings->addWidget(cbNameFormat);
  pnlSorting = new QWidget(pnlSettings);
  auto* sorting = new QHBoxLayout(pnlSorting);
  sorting->setContentsMargins(0, 0, 0, 0);
  chkSorting = new QCheckBox(QStringLiteral("Sort A-Z"), pnlSorting);
  chkSorting->setLayoutDirection(Qt::RightToLeft);
  sorting->addWidget(chkSorting);
  settingsLine->addWidget(pnlSorting);

  // These connections use signals that only user action raises: clicked, textEdited and activated.
  // The setChecked, setText and setCurrentIndex calls in Refresh do not emit them, so showing the
  // state cannot start a routine. Switching to toggled, textChanged or currentIndexChanged would
  // feed each refresh back into the unit.
  connect(chkSelAll, &QCheckBox::clicked, this, [](bool on) { chkSelAllClick(on); });
  connect(chkSelChanges, &QCheckBox::clicked, this, [](bool on) { chkSelChangesClick(on); });
  connect(chkSorting, &QCheckBox::clicked, this, [](bool on) { chkSortingClick(on); });
  connect(edtSearch, &QLineEdit::textEdited, this, [](const QString& text) { edtSearchChange(text); });
  connect(btnClearFilter, &QToolButton::clicked, this, [] { btnClearFilterClick(); });
  connect(cbNameFormat, &QComboBox::activated, this, [](int index) { cbNameFormatClick(index); });
  connect(lv, &QListView::clicked, this, [](const QModelIndex& index) {
    // The row must be stored in the model before lvClick, which reads it back through Selected().
    PickerItems().SetSelected(index.row());
    lvClick();
  });
  connect(lv, &QListView::doubleClicked, this, [](const QModelIndex&) { lvDblClick(); });
  connect(&PickerItems(), &TPickerItemsModel::SelectedChanged, this, [this](int row) { ShowSelected(row); });
  // A reset makes the view drop its own selection, so the model's row is shown again. The model
  // updates its selected row before it ends a reset, so Selected() is already current here.
  connect(&PickerItems(), &QAbstractItemModel::modelReset, this, [this] { ShowSelected(PickerItems().Selected()); });
  // SetChecked announces one row at a time, so from.row() is the whole change. Loops that tick
  // many rows raise initializeList first, which makes lvItemChecked return at once.
  connect(&PickerItems(), &QAbstractItemModel::dataChanged, this,
          [](const QModelIndex& from, const QModelIndex&, const QList<int>& roles) {
            if (roles.contains(Qt::CheckStateRole) && PickerItems().CheckBoxes()) lvItemChecked(from.row());
          });
  SetPickerRefresh([] {
    if (SelectListViewItemsF) SelectListViewItemsF->Refresh();
  });
  Refresh();
}

TSelectListViewItemsF::~TSelectListViewItemsF() {
  if (SelectListViewItemsF == this) {
    SelectListViewItemsF = nullptr;
    SetPickerRefresh(nullptr);
  }
}

// A negative row means no selection. Otherwise setCurrentIndex both selects the row and makes it
// current, and scrollTo brings it into view, for instance when sorting has moved it.
void TSelectListViewItemsF::ShowSelected(int ARow) {
  if (ARow < 0) {
    lv->clearSelection();
    return;
  }
  const QModelIndex index = PickerItems().index(ARow);
  lv->setCurrentIndex(index);
  lv->scrollTo(index);
}

// Copies the whole of PickerControls into the widgets, so a routine may change several fields and
// then ask for one refresh. fRefreshing turns away a nested call made while the widgets are being
// set.
void TSelectListViewItemsF::Refresh() {
  if (fRefreshing) return;
  fRefreshing = true;
  const TPickerControls& c = PickerControls();
  setVisible(c.fPickerVisible);
  lv->setEnabled(c.fListEnabled);
  pnlSelectItemList->setVisible(c.fSelectLabelVisible);
  lblSelectItems->setText(c.fSelectLabel.isEmpty() ? QStringLiteral("Master Filter") : c.fSelectLabel);
  pnlSelectAll->setVisible(c.fSelectAllPanelVisible && c.fSelectAllVisible);
  chkSelAll->setVisible(c.fSelectAllVisible);
  Mirror(chkSelAll, c.fSelectAllChecked, c.fSelectAllEnabled);
  pnlSelChanges->setVisible(c.fSelChangesPanelVisible);
  chkSelChanges->setVisible(c.fSelChangesVisible);
  chkSelChanges->setText(c.fSelChangesCaption.isEmpty() ? QStringLiteral("Changes") : c.fSelChangesCaption);
  Mirror(chkSelChanges, c.fSelChangesChecked, c.fSelChangesEnabled);
  pnlSearch->setVisible(c.fSearchVisible);
  // setText moves the cursor to the end, so it is skipped when the text already matches; otherwise
  // typing in the middle of the filter would lose its place at each key.
  if (edtSearch->text() != c.fSearchText) edtSearch->setText(c.fSearchText);
  btnClearFilter->setVisible(c.fClearFilterVisible);
  pnlSettings->setVisible(c.fSettingsVisible);
  pnlSorting->setVisible(c.fSortingVisible);
  chkSorting->setChecked(c.fSortChecked);
  if (!c.fNameFormats.isEmpty()) {
    QStringList shown;
    for (int i = 0; i < cbNameFormat->count(); ++i) shown << cbNameFormat->itemText(i);
    // The box is rebuilt only when its formats differ from the state. Clearing loses the current
    // index, so setCurrentIndex has to come after this block.
    if (shown != c.fNameFormats) {
      cbNameFormat->clear();
      cbNameFormat->addItems(c.fNameFormats);
    }
  }
  cbNameFormat->setCurrentIndex(c.fNameFormatIndex);
  cbNameFormat->setEnabled(c.fNameFormatEnabled);
  // The box's frame and arrow take more room than the pane's rule leaves beside the longest format.
  const QMargins margins = pnlSettings->layout()->contentsMargins();
  // With a state width of 220, a box that asks for 230 and margins of 4 on each side, the pane
  // becomes 238 wide.
  setFixedWidth(std::max(c.fWidth, cbNameFormat->sizeHint().width() + margins.left() + margins.right()));
  fRefreshing = false;
}

// Watches the link, the filter and the list. Filter keys are only noted here and then passed on,
// so edtSearchKeyDown has run before the line edit changes its text and emits textEdited. Up and
// Down in a list without check boxes are consumed, because lvKeyDown moves the selection itself
// and the view would otherwise move it a second time.
bool TSelectListViewItemsF::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lblSelectItems) {
    if (event->type() == QEvent::Enter) lblSelectItems->setCursor(Qt::PointingHandCursor);
    if (event->type() == QEvent::Leave) lblSelectItems->unsetCursor();
    if (event->type() == QEvent::MouseButtonRelease) SelectLabelItemClick();
  } else if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == edtSearch) edtSearchKeyDown(key);
    if (watched == lv && (key == Qt::Key_Up || key == Qt::Key_Down) && !PickerItems().CheckBoxes()) {
      lvKeyDown(key);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

TSelectListViewItemsF* CreateSelectListViewItemsForm(QWidget* AParent) {
  // AParent counts only on the call that creates the pane; later calls ignore it.
  if (!SelectListViewItemsF) SelectListViewItemsF = new TSelectListViewItemsF(AParent);
  return SelectListViewItemsF;
}
