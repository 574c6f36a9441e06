#include "platform/grid/grid_find_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"

namespace {

QGroupBox* Group(QWidget* parent, std::initializer_list<QWidget*> items) {
  auto* box = new QGroupBox(parent);
  auto* layout = new QVBoxLayout(box);
  for (QWidget* item : items) layout->addWidget(item);
  return box;
}

}  // namespace

TAdvGridFindDialog::TAdvGridFindDialog(TAdvStringGrid* AGrid, QWidget* parent) : QDialog(parent), fGrid(AGrid) {
  setObjectName("AdvGridFindDialog1");
  lblTextToFind = new QLabel(this);
  edTextToFind = new QLineEdit(this);
  lblTextToFind->setBuddy(edTextToFind);
  rbForward = new QRadioButton("&Forward", this);
  rbBackward = new QRadioButton("&Backward", this);
  rbAllCells = new QRadioButton("&All cells", this);
  rbCurrentRow = new QRadioButton("Current &row", this);
  rbCurrentColumn = new QRadioButton("Current &column", this);
  cbMatchCase = new QCheckBox("&Match case", this);
  cbWholeCell = new QCheckBox("&Whole cell only", this);
  cbRowByRow = new QCheckBox("Row by ro&w", this);
  cbRowByRow->setChecked(true);
  gbDirection = Group(this, {rbForward, rbBackward});
  gbScope = Group(this, {rbAllCells, rbCurrentRow, rbCurrentColumn});
  gbOptions = Group(this, {cbMatchCase, cbWholeCell, cbRowByRow});
  // Checked once in their groups: a radio button only excludes the others of its own parent.
  rbForward->setChecked(true);
  rbAllCells->setChecked(true);
  btnFind = new QPushButton("&Find", this);
  btnFind->setDefault(true);
  btnClose = new QPushButton("Close", this);

  auto* text = new QHBoxLayout;
  text->addWidget(lblTextToFind);
  text->addWidget(edTextToFind, 1);
  auto* groups = new QHBoxLayout;
  for (QGroupBox* box : {gbDirection, gbScope, gbOptions}) groups->addWidget(box);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnFind);
  buttons->addWidget(btnClose);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(text);
  layout->addLayout(groups);
  layout->addLayout(buttons);
  SetTexts("Find text", "Text to find", "Direction", "Scope", "Options", fNotFound, fNoMore);

  connect(btnFind, &QPushButton::clicked, this, [this] { FindClick(); });
  connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
}

void TAdvGridFindDialog::SetTexts(const QString& ACaption, const QString& ATextToFind, const QString& ADirection,
                                  const QString& AScope, const QString& AOptions, const QString& ANotFound,
                                  const QString& ANoMore) {
  setWindowTitle(ACaption);
  lblTextToFind->setText(ATextToFind);
  gbDirection->setTitle(ADirection);
  gbScope->setTitle(AScope);
  gbOptions->setTitle(AOptions);
  fNotFound = ANotFound;
  fNoMore = ANoMore;
}

void TAdvGridFindDialog::Execute(const QString& AText) {
  edTextToFind->setText(AText);
  edTextToFind->selectAll();
  edTextToFind->setFocus();
  fSearching = false;
  show();
  raise();
  activateWindow();
}

quint16 TAdvGridFindDialog::Params() const {
  TFindParams params = fnAutoGoto;
  if (rbBackward->isChecked()) params |= fnBackward;
  if (rbCurrentRow->isChecked()) params |= fnFindInCurrentRow;
  if (rbCurrentColumn->isChecked()) params |= fnFindInCurrentCol;
  if (cbMatchCase->isChecked()) params |= fnMatchCase;
  if (cbWholeCell->isChecked()) params |= fnMatchFull;
  if (cbRowByRow->isChecked()) params |= fnDirectionLeftRight;
  return params;
}

bool TAdvGridFindDialog::FindClick() {
  const QString text = edTextToFind->text();
  if (!fGrid || text.isEmpty()) return false;
  const TFindParams params = Params();
  const bool further = fSearching && text == fLastText && params == fLastParams;
  const bool found = (further ? fGrid->FindNext() : fGrid->FindFirst(text, params)).IsValid();
  fLastText = text;
  fLastParams = params;
  fSearching = found;
  if (!found)
    ModalService::Message(TMsgDlgType::mtInformation, further ? fNoMore + text : fNotFound, mbOK, mbOK,
                          windowTitle());
  return found;
}
