/*
 * Builds the two-box selection dialogs and carries entries between their boxes. A button or double
 * click runs a handler, the handler moves list items through the free move functions, and the
 * virtual UpdateButtons then brings counts and buttons into line with the boxes. Filling the
 * boxes, changing the name format and testing the choice on OK are passed on to the selection
 * logic. The two dialog instances are globals without a parent widget, so they live until
 * FreeIncludeExcludeForms deletes them.
 */
#include "ui/dialogs/include_exclude_form.h"

#include <QButtonGroup>
#include <QColor>
#include <QPalette>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/global_values.h"
#include "core/in_list.h"
#include "core/project.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/dialogs/include_exclude_students_form.h"

TIncludeExcludeF* IncludeExcludeF = nullptr;
TIncludeExcludeF* IncludeExcludeF2 = nullptr;
int LastIncludeExcludeNameFormatIndex = -1;

namespace {

QPushButton* MoveButton(QWidget* parent, const QString& text, const QString& hint) {
  auto* button = new QPushButton(text, parent);
  button->setToolTip(hint);
  return button;
}

QComboBox* QuickPick(QWidget* parent) {
  auto* cb = new QComboBox(parent);
  cb->setToolTip(QStringLiteral("Quick pick"));
  // Starts disabled, since an empty box offers nothing to pick.
  cb->setEnabled(false);
  return cb;
}

}  // namespace

TMoveBoxesDialog::TMoveBoxesDialog(QWidget* parent) : QDialog(parent) {
  SrcLabel = new QLabel(QStringLiteral("Available:"), this);
  DstLabel = new QLabel(QStringLiteral("Selected:"), this);
  SrcList = NewSelectionListBox(this);
  DstList = NewSelectionListBox(this);
  BitBtnInclude = MoveButton(this, QStringLiteral(">"), QStringLiteral("Move highlighted items to Selected"));
  BitBtnIncludeAll = MoveButton(this, QStringLiteral(">>"), QStringLiteral("Move all items to Selected"));
  BitBtnExclude = MoveButton(this, QStringLiteral("<"), QStringLiteral("Move highlighted items to Available"));
  BitBtnExcludeAll = MoveButton(this, QStringLiteral("<<"), QStringLiteral("Move all items to Available"));
  auto* moves = new QVBoxLayout;
  for (QPushButton* button : {BitBtnInclude, BitBtnIncludeAll, BitBtnExclude, BitBtnExcludeAll}) moves->addWidget(button);
  // Created without a parent: a derived dialog adds it to its own layout, as TIncludeExcludeF
  // does, and may first put more into it, such as the reorder buttons in column 3.
  fBoxesGrid = new QGridLayout;
  fBoxesGrid->addWidget(SrcLabel, 0, 0);
  fBoxesGrid->addWidget(DstLabel, 0, 2);
  fBoxesGrid->addWidget(SrcList, 1, 0);
  fBoxesGrid->addLayout(moves, 1, 1);
  fBoxesGrid->addWidget(DstList, 1, 2);
  connect(BitBtnInclude, &QPushButton::clicked, this, [this] { BitBtnIncludeClick(); });
  connect(BitBtnIncludeAll, &QPushButton::clicked, this, [this] { BitBtnIncludeAllClick(); });
  connect(BitBtnExclude, &QPushButton::clicked, this, [this] { BitBtnExcludeClick(); });
  connect(BitBtnExcludeAll, &QPushButton::clicked, this, [this] { BitBtnExcludeAllClick(); });
  // The first press of a double click highlights the entry, so the ordinary move of highlighted
  // entries picks it up.
  connect(SrcList, &QListWidget::itemDoubleClicked, this, [this] { BitBtnIncludeClick(); });
  connect(DstList, &QListWidget::itemDoubleClicked, this, [this] { BitBtnExcludeClick(); });
}

void TMoveBoxesDialog::BitBtnIncludeClick() {
  MoveHighlightedEntries(SrcList, DstList);
  UpdateButtons();
}
void TMoveBoxesDialog::BitBtnIncludeAllClick() {
  MoveAllEntries(SrcList, DstList);
  UpdateButtons();
}
void TMoveBoxesDialog::BitBtnExcludeClick() {
  MoveHighlightedEntries(DstList, SrcList);
  UpdateButtons();
}
void TMoveBoxesDialog::BitBtnExcludeAllClick() {
  MoveAllEntries(DstList, SrcList);
  UpdateButtons();
}

// The move handlers call this after the boxes have changed. Being virtual, it reaches the override
// in TIncludeExcludeF, which also decides on the OK button.
void TMoveBoxesDialog::UpdateButtons() {
  BitBtnInclude->setEnabled(SrcList->count() > 0);
  BitBtnIncludeAll->setEnabled(SrcList->count() > 0);
  BitBtnExclude->setEnabled(DstList->count() > 0);
  BitBtnExcludeAll->setEnabled(DstList->count() > 0);
  SrcLabel->setText(QStringLiteral("Available: ") + QString::number(SrcList->count()));
  DstLabel->setText(QStringLiteral("Selected: ") + QString::number(DstList->count()));
}

TIncludeExcludeF::TIncludeExcludeF(QWidget* parent) : TMoveBoxesDialog(parent) {
  setObjectName(QStringLiteral("IncludeExcludeF"));
  setWindowTitle(QStringLiteral("Select Names"));
  sbUp = MoveButton(this, QStringLiteral("^"), QStringLiteral("Move selected item up list"));
  sbDown = MoveButton(this, QStringLiteral("v"), QStringLiteral("Move selected item down list;"));
  chkSort = new QCheckBox(QStringLiteral("Sort"), this);
  chkAppendDisplaySettings = new QCheckBox(QStringLiteral("Append display settings"), this);
  chkAppendDisplaySettings->setToolTip(QStringLiteral("Students: Append display settings"));
  rgNameFormat = new QGroupBox(this);
  // Has to exist before SetNameFormatItems runs, because that adds its radio buttons to this
  // group.
  fFormatButtons = new QButtonGroup(this);
  SetNameFormatItems(QStringLiteral("Name format"), {QStringLiteral("Code"), QStringLiteral("Name"),
                                                     QStringLiteral("Name / Code")});
  cb1 = QuickPick(this);
  cb2 = QuickPick(this);
  cb3 = QuickPick(this);
  BtnDisplayOptions = new QPushButton(QStringLiteral("More Options..."), this);
  BtnDisplayOptions->setToolTip(QStringLiteral("For selections when specific data conditions apply"));
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  OKBtn->setDefault(true);

  auto* order = new QVBoxLayout;
  order->addWidget(sbUp);
  order->addWidget(sbDown);
  fBoxesGrid->addLayout(order, 1, 3);
  auto* picks = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(cb1), static_cast<QWidget*>(cb2), static_cast<QWidget*>(cb3),
                     static_cast<QWidget*>(BtnDisplayOptions)})
    picks->addWidget(w);
  auto* options = new QHBoxLayout;
  options->addWidget(rgNameFormat);
  options->addWidget(chkSort);
  options->addWidget(chkAppendDisplaySettings);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fBoxesGrid);
  layout->addLayout(picks);
  layout->addLayout(options);
  layout->addLayout(buttons);

  connect(DstList, &QListWidget::itemClicked, this, [this] { DstListClick(); });
  connect(sbUp, &QPushButton::clicked, this, [this] { sbUpClick(); });
  connect(sbDown, &QPushButton::clicked, this, [this] { sbDownClick(); });
  // clicked comes from the user's click and not from setChecked, so code that changes the check
  // has to call SetSorted itself, as FillFromFlags does.
  connect(chkSort, &QCheckBox::clicked, this, [this] {
    SetSorted(chkSort->isChecked());
    chkSortOnClick(IncludeExcludeF);
    UpdateButtons();
  });
  connect(chkAppendDisplaySettings, &QCheckBox::clicked, this, [] { chkAppendDisplaySettingsClickResponse(); });
  // Pressed arrives before the check moves to the new radio button, so NameFormatIndex still gives
  // the old choice. Going from entry 0 to entry 2 stores 0 here, and idClicked then runs with 2
  // checked. Storing it on the click would lose the old format.
  connect(fFormatButtons, &QButtonGroup::idPressed, this, [this] { LastIncludeExcludeNameFormatIndex = NameFormatIndex(); });
  connect(fFormatButtons, &QButtonGroup::idClicked, this, [this] { NameFormatClick(); });
  for (QComboBox* cb : {cb1, cb2, cb3})
    connect(cb, &QComboBox::activated, this, [this, cb] { QuickPickIncluded(this, cb); });
  connect(BtnDisplayOptions, &QPushButton::clicked, this, [] { DisplayOptionsClick(); });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
}

QListWidget* NewSelectionListBox(QWidget* parent) {
  auto* box = new QListWidget(parent);
  box->setSelectionMode(QAbstractItemView::ExtendedSelection);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Highlight, QColor(0, 99, 254));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  box->setPalette(palette);
  return box;
}

// Copies the highlighted entries to the end of ATo in row order, or to their sorted place if ATo
// sorts, and then deletes the originals. With nothing highlighted no entry moves, and the
// highlight goes to row 0.
void MoveHighlightedEntries(QListWidget* AFrom, QListWidget* ATo) {
  QList<int> rows;
  for (int i = 0; i < AFrom->count(); ++i)
    if (AFrom->item(i)->isSelected()) rows << i;
  const int first = rows.isEmpty() ? -1 : rows.first();
  for (int row : rows) ATo->addItem(AFrom->item(row)->clone());
  // Works from the last row up so that the row numbers still to come stay valid. With rows 1 and 3
  // marked, taking 1 first would shift the other to row 2. takeItem hands over ownership, hence
  // the delete.
  for (int k = int(rows.size()) - 1; k >= 0; --k) delete AFrom->takeItem(rows[k]);
  AFrom->setFocus();
  AFrom->clearSelection();
  if (AFrom->count() > 0) {
    // The highlight stays where the first moved entry was, or goes to the new last row. If rows 3
    // and 4 of five leave, three remain and min(3, 2) gives row 2.
    const int at = first < 0 ? 0 : qMin(first, AFrom->count() - 1);
    AFrom->setCurrentRow(at);
  }
}

// Hands the items themselves over instead of cloning them, as takeItem releases each one and
// addItem takes it on. The two boxes must differ, or the loop would never end.
void MoveAllEntries(QListWidget* AFrom, QListWidget* ATo) {
  while (AFrom->count() > 0) ATo->addItem(AFrom->takeItem(0));
  AFrom->setFocus();
  if (AFrom->count() > 0) AFrom->setCurrentRow(0);
}


// The entry moves whole: its text and its attached object stay together.
void TIncludeExcludeF::MoveCurrent(int ADelta) {
  // The row is -1 when the box has no current entry. Then, or when the target lies outside the
  // box, nothing moves and the pressed button is disabled: row 0 with ADelta -1 gives target -1
  // and turns sbUp off.
  const int row = DstList->currentRow();
  QPushButton* button = ADelta < 0 ? sbUp : sbDown;
  const int target = row + ADelta;
  if (row < 0 || target < 0 || target >= DstList->count()) {
    button->setEnabled(false);
    return;
  }
  const bool sorted = DstList->isSortingEnabled();
  // A sorted box would place the inserted item by its text instead of at target, so sorting is off
  // during the move and gets its old setting back afterwards.
  DstList->setSortingEnabled(false);
  QListWidgetItem* item = DstList->takeItem(row);
  DstList->insertItem(target, item);
  DstList->setSortingEnabled(sorted);
  DstList->clearSelection();
  DstList->setCurrentRow(target);
  DstList->setFocus();
}

void TIncludeExcludeF::sbUpClick() { MoveCurrent(-1); }
void TIncludeExcludeF::sbDownClick() { MoveCurrent(1); }

// Enables the reorder buttons by the clicked row. With three entries, row 0 allows down alone, row
// 1 both, and row 2 up alone.
void TIncludeExcludeF::DstListClick() {
  if (DstList->count() == 0) return;
  const int row = DstList->currentRow();
  if (sbUp->isVisible()) sbUp->setEnabled(row > 0);
  if (sbDown->isVisible()) sbDown->setEnabled(row >= 0 && row < DstList->count() - 1);
}

// OK needs a chosen entry unless AllowNoSelections permits none. While e-mail is active, two tasks
// of the DOM module may also go on with an empty box.
void TIncludeExcludeF::UpdateButtons() {
  TMoveBoxesDialog::UpdateButtons();
  bool ok = DstList->count() > 0 || AllowNoSelections();
  if (!ok && GlobalActiveEmail && Project && Project->GetModule() == DOM)
    ok = In(Project->GetTaskDO(), {DRTeacherChanges, DRBulletinPreview});
  OKBtn->setEnabled(ok);
}

void TIncludeExcludeF::OKBtnClick() {
  // A failed test leaves the dialog open with its boxes as they are. Cancel goes straight to
  // reject and skips the test.
  if (CanCloseTest(this)) accept();
}

void TIncludeExcludeF::FormActivate() {
  // The reorder buttons stay off until a click in the Selected box lets DstListClick judge the
  // row.
  sbUp->setEnabled(false);
  sbDown->setEnabled(false);
  UpdateButtons();
  OnActivateForm();
}

// Gives an empty string for no choice and "All" when nothing is left to choose from. Otherwise it
// joins the entries until the next one would make the text too long.
QString TIncludeExcludeF::DstListValues() const {
  if (DstList->count() == 0) return QString();
  if (SrcList->count() == 0) return QStringLiteral("All");
  QString summary;
  for (int i = 0; i < DstList->count(); ++i) {
    const QString entry = DstList->item(i)->text();
    // The first entry goes in whole, whatever its length. After that, 189 characters plus an entry
    // of 10 still fit, while 190 plus 10 makes 200 and ends the summary. The separator is not
    // counted in the test.
    if (i > 0 && summary.length() + entry.length() > 199) return summary + QStringLiteral("... more...");
    if (i > 0) summary += QStringLiteral(", ");
    // Commas separate the entries here, so those inside an entry are dropped: "Smith, John"
    // becomes "Smith John".
    summary += QString(entry).remove(QLatin1Char(','));
  }
  return summary;
}

// Replaces the radio buttons of the group. Each gets its position as id, which is why checkedId
// can serve as the index. None is checked afterwards, so NameFormatIndex gives -1 until a choice
// is set.
void TIncludeExcludeF::SetNameFormatItems(const QString& ACaption, const QStringList& AItems) {
  rgNameFormat->setTitle(ACaption);
  for (QRadioButton* radio : fFormatRadios) {
    fFormatButtons->removeButton(radio);
    delete radio;
  }
  fFormatRadios.clear();
  // A widget holds one layout at a time, so the old one must go before the new row is installed.
  // On the first call there is none, and deleting null does nothing.
  delete rgNameFormat->layout();
  auto* row = new QHBoxLayout(rgNameFormat);
  for (int i = 0; i < AItems.size(); ++i) {
    auto* radio = new QRadioButton(AItems[i], rgNameFormat);
    fFormatButtons->addButton(radio, i);
    fFormatRadios << radio;
    row->addWidget(radio);
  }
}

QStringList TIncludeExcludeF::NameFormatItems() const {
  QStringList items;
  for (const QRadioButton* radio : fFormatRadios) items << radio->text();
  return items;
}

int TIncludeExcludeF::NameFormatIndex() const { return fFormatButtons->checkedId(); }

void TIncludeExcludeF::SetNameFormatIndex(int AIndex) {
  if (AIndex >= 0 && AIndex < fFormatRadios.size()) {
    fFormatRadios[AIndex]->setChecked(true);
    return;
  }
  // An index outside the entries, such as -1, clears the choice. An exclusive group does not let
  // its checked button be unchecked, so exclusivity is lifted for the loop.
  fFormatButtons->setExclusive(false);
  for (QRadioButton* radio : fFormatRadios) radio->setChecked(false);
  fFormatButtons->setExclusive(true);
}

// isHidden looks at the group's own state, so the answer also holds while the dialog is not on
// screen, when isVisible would be false.
bool TIncludeExcludeF::NameFormatShown() const { return !rgNameFormat->isHidden() && rgNameFormat->isEnabled(); }

void TIncludeExcludeF::SetSorted(bool ASorted) {
  for (QListWidget* box : {SrcList, DstList}) {
    box->setSortingEnabled(ASorted);
    if (ASorted) box->sortItems();
  }
}

void TIncludeExcludeF::NameFormatClick() {
  rgNamesFormatOnClickResponse(this);
  UpdateButtons();
}

void CreateIncludeExcludeForm() {
  if (!IncludeExcludeF) IncludeExcludeF = new TIncludeExcludeF;
}

// The pointers go back to null, so a second call does no harm and CreateIncludeExcludeForm can
// build the main dialog again.
void FreeIncludeExcludeForms() {
  FreeIncludeExcludeStudentsForm();
  delete IncludeExcludeF2;
  IncludeExcludeF2 = nullptr;
  delete IncludeExcludeF;
  IncludeExcludeF = nullptr;
}
