/*
 * Lets the user tick the columns a display shows and stores the choice as a text of ones and zeros
 * in the current module's setting. CurrentColumnModule supplies the labels, a pointer to that
 * setting and the file's spare-field labels, and the other functions ask it afresh each time.
 * ColumnDisplayShow makes the dialog on first use, fills it with FormShow, runs it and calls
 * BtnOKClick only after OK, so Cancel leaves the setting alone. The dialog is kept between
 * showings, and its row count also feeds the header text.
 */
#include "ui/dialogs/column_picker.h"

#include <QCheckBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/modal_service.h"
#include "ui/frame/header_form.h"
#include "core/project.h"
#include "daily/model/misc_do.h"
#include "daily/model/reg_d.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/reg_t.h"
#include "ui/grid/list_methods.h"

TColumnDisplayF* ColumnDisplayF = nullptr;

namespace {

// One limit serves both modules: the required code is item 4 in each, while the spare fields start
// at 16 for teachers and 15 for emergency teachers. These are the only items that can be disabled.
constexpr int kAlwaysTickedWhenDisabled = 14;  // a click on a disabled item among the first ticks it

// The order of the labels fixes the meaning of each position in the flag text, and the last three
// labels must be the spare fields. Moving a label shifts the meaning of flags already stored.
struct TColumnModule {
  QStringList labels;
  QString* flags;         // the module's setting; null where the module keeps none
  QStringList spareLabels;  // the file's labels of the three spare fields; empty when not set
};

QStringList Spare(const QString& a, const QString& b, const QString& c) { return {a, b, c}; }

// Without a project the module counts as HP and takes the default: no labels and null flags, which
// tells the callers there is nothing to pick. Where flags is set it points into the live settings,
// so writing through it changes them.
TColumnModule CurrentColumnModule() {
  switch (Project ? Project->GetModule() : HP) {
    case TD:
      return {{"Title", "First Name", "Middle Name", "Family Name", "Code (Required)", "Proposed Load",
               "Actual Allotment", "Actual Load", "% Proposed Load", "Days Unavailable", "Periods Unavailable",
               "Maximum Yard Duty Load", "Yard Duty Load", "Periods Off", "Consecutive Periods", "Email",
               "Spare Field 1", "Spare Field 2", "Spare Field 3"},
              RegT ? &RegT->fShowDisplayFields : nullptr,
              MiscTD ? Spare(MiscTD->fTeacherSpareField1, MiscTD->fTeacherSpareField2, MiscTD->fTeacherSpareField3)
                     : QStringList()};
    case DOM: {
      const TMiscDO* misc = GetMiscDO();
      return {{"Title", "First Name", "Middle Name", "Family Name", "Code (Required)", "Priority", "Address",
               "Suburb", "Post Code", "State", "Phone", "Mobile", "Other Phone", "Notes", "Email", "Spare Field 1",
               "Spare Field 2", "Spare Field 3"},
              &RegD()->fShowDisplayFields,
              misc ? Spare(misc->fEmergencyTeacherSpareField1, misc->fEmergencyTeacherSpareField2,
                           misc->fEmergencyTeacherSpareField3)
                   : QStringList()};
    }
    default: return {{}, nullptr, {}};
  }
}

// The item is a spare-field column.
int SpareIndex(const TColumnModule& AModule, int AIndex) {
  // With 19 labels the first spare column is 16, so item 17 gives 1 and item 15 gives -1.
  const int first = int(AModule.labels.size()) - 3;
  return AIndex >= first ? AIndex - first : -1;
}

}  // namespace

// A spare label from the file replaces the default only when it is not empty; otherwise "Spare
// Field 2" and the like remain, and FormShow switches that row off.
QStringList ColumnDisplayLabels() {
  const TColumnModule module = CurrentColumnModule();
  QStringList labels = module.labels;
  for (int i = 0; i < labels.size(); ++i) {
    const int spare = SpareIndex(module, i);
    if (spare >= 0 && spare < module.spareLabels.size() && !module.spareLabels[spare].isEmpty())
      labels[i] = module.spareLabels[spare];
  }
  return labels;
}

TColumnDisplayF::TColumnDisplayF(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ColumnDisplayF"));
  setWindowTitle(QStringLiteral("Columns displayed"));
  chkSelectAll = new QCheckBox(QStringLiteral("Select / Deselect All"), this);
  clbColumns = new QListWidget(this);
  BtnOK = new QPushButton(QStringLiteral("&OK"), this);
  BtnOK->setDefault(true);
  BtnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BtnOK);
  buttons->addWidget(BtnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(chkSelectAll);
  layout->addWidget(clbColumns, 1);
  layout->addLayout(buttons);
  resize(300, 480);
  connect(chkSelectAll, &QCheckBox::clicked, this, &TColumnDisplayF::chkSelectAllClick);
  connect(clbColumns, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { clbColumnsClickCheck(clbColumns->row(item)); });
  // The button only closes the dialog with mrOk; ColumnDisplayShow stores the ticks afterwards.
  connect(BtnOK, &QPushButton::clicked, this, [this] { done(mrOk); });
  connect(BtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

// The rows are built anew at each showing, since the module, its setting and the spare labels may
// have changed since the last one.
void TColumnDisplayF::FormShow() {
  chkSelectAll->setChecked(false);
  clbColumns->clear();
  const TColumnModule module = CurrentColumnModule();
  const QString flags = module.flags ? *module.flags : QString();
  const QStringList labels = ColumnDisplayLabels();
  for (int i = 0; i < labels.size(); ++i) {
    auto* item = new QListWidgetItem(labels[i], clbColumns);
    // Items take no clicks of their own: a click anywhere on the row toggles once (clbColumnsClickCheck).
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // A flag text shorter than the label list, or an empty one, leaves the remaining rows
    // unticked.
    bool ticked = i < flags.size() && flags[i] == QLatin1Char('1');
    bool enabled = true;
    const int spare = SpareIndex(module, i);
    if (module.labels[i] == QLatin1String("Code (Required)")) enabled = false, ticked = true;
    if (spare >= 0 && (spare >= module.spareLabels.size() || module.spareLabels[spare].isEmpty()))
      enabled = false, ticked = false;
    // For Qt the item stays enabled. The picker's own state is kept in the user role, where the
    // click and select-all handlers read it, and the grey colour shows it to the user.
    item->setData(Qt::UserRole, enabled);
    if (!enabled) item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  }
}

void TColumnDisplayF::clbColumnsClickCheck(int AIndex) {
  // A row outside the list gives a null item, and the click is ignored.
  QListWidgetItem* item = clbColumns->item(AIndex);
  if (!item) return;
  if (!item->data(Qt::UserRole).toBool()) {
    item->setCheckState(AIndex < kAlwaysTickedWhenDisabled ? Qt::Checked : Qt::Unchecked);
    return;
  }
  item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// Disabled rows are passed over, so the required code stays ticked and spare fields without a
// label stay off.
void TColumnDisplayF::chkSelectAllClick() {
  for (int i = 0; i < clbColumns->count(); ++i)
    if (clbColumns->item(i)->data(Qt::UserRole).toBool())
      clbColumns->item(i)->setCheckState(chkSelectAll->isChecked() ? Qt::Checked : Qt::Unchecked);
}

// Writes one character for every row, disabled ones included, so the text always takes the length
// of the list. Ticks on rows 3 and 4 of 19 give "0001100000000000000".
void TColumnDisplayF::BtnOKClick() {
  const TColumnModule module = CurrentColumnModule();
  if (!module.flags) return;
  QString flags;
  for (int i = 0; i < clbColumns->count(); ++i)
    flags += clbColumns->item(i)->checkState() == Qt::Checked ? QLatin1Char('1') : QLatin1Char('0');
  *module.flags = flags;
  // The header text is worked out from the stored setting, so this has to follow the assignment
  // above; the display is then rebuilt with the new columns.
  if (THeaderF* header = GetHeader())
    if (header->lblColumndisplayed) header->lblColumndisplayed->setText(lblSelectedColumnDisplayed());
  MainList();
}

// "All" needs the number of ones to equal the rows in the picker, so it cannot appear before the
// picker has been filled once. Until then 19 ones read "19 of 19".
QString lblSelectedColumnDisplayed() {
  const TColumnModule module = CurrentColumnModule();
  const QString flags = module.flags ? *module.flags : QString();
  const int count = int(flags.count(QLatin1Char('1')));
  const int listed = ColumnDisplayF ? ColumnDisplayF->clbColumns->count() : 0;
  if (listed > 0 && count == listed) return " Columns selected: All (" + QString::number(count) + ")";
  return "Columns selected: " + QString::number(count) + " of " + QString::number(flags.size());
}

bool ColumnDisplayShow() {
  if (!CurrentColumnModule().flags) return false;
  if (!ColumnDisplayF) CreateColumnDisplayF(nullptr);
  ColumnDisplayF->FormShow();
  if (ModalService::ExecForm(*ColumnDisplayF) != mrOk) return false;
  ColumnDisplayF->BtnOKClick();
  return true;
}

// When the picker already exists the call does nothing and AOwner is ignored.
void CreateColumnDisplayF(QWidget* AOwner) {
  if (!ColumnDisplayF) ColumnDisplayF = new TColumnDisplayF(AOwner);
}

void FreeColumnDisplayF() {
  delete ColumnDisplayF;
  // The null lets the next showing make a new picker, and header texts go back to counting without
  // one.
  ColumnDisplayF = nullptr;
}
