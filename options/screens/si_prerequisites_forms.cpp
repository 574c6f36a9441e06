/*
 * Builds the two dialogs for prerequisites: one for their number and combination, the other for
 * picking them in a grid. The first handles only the visibility of its radio groups and its modal
 * result. The second passes clicks, cell colours, clearing and the final check to
 * SIPrerequisitesUnit and so keeps no selection of its own.
 */
#include "options/screens/si_prerequisites_forms.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/grid_utils.h"
#include "options/screens/form_controls_so.h"
#include "options/screens/si_prerequisites_unit.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"
#include "platform/modal_service.h"
#include "platform/radio_group.h"

// Both pointers start as null, and the constructors do not set them.
TSIPrereqNumberF* SIPrereqNumberF = nullptr;
TSIPrereqSelectF* SIPrereqSelectF = nullptr;

TSIPrereqNumberF::TSIPrereqNumberF(QWidget* AParent) : QDialog(AParent) {
  setObjectName("SIPrereqNumberF");
  setWindowTitle("Number and Combination of Prerequisites");
  auto* caption = new QLabel("Prerequisites for option: ", this);
  lblOptionSb = new QLabel(this);
  lblOptionSb->setObjectName("lblOptionSb");
  // The order of the items matters: rgNumberOfPrereqsClick tests index 1 for two and index 2 for
  // three.
  rgNumberOfPrereqs = NamedRadioGroup(this, "rgNumberOfPrereqs", "Number of prerequisites", {"One", "Two", "Three"});
  rgBothEither = NamedRadioGroup(this, "rgBothEither", "Combination of prerequisites",
                                 {"BOTH selections required", "EITHER selection required"});
  rgAllThree = NamedRadioGroup(this, "rgAllThree", "Combination of prerequisites",
                               {"ALL three selections", "ONE of three selections",
                                "(First AND second) OR third selection", "(First OR Second) AND third selection"});
  // Both combination groups stay hidden until a number that needs one is clicked.
  rgBothEither->hide();
  rgAllThree->hide();
  btnCancel = new QPushButton("&Cancel", this);
  btnOK = new QPushButton("&OK", this);
  btnOK->setDefault(true);
  auto* top = new QHBoxLayout;
  top->addWidget(caption);
  top->addWidget(lblOptionSb, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnCancel);
  buttons->addWidget(btnOK);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(rgNumberOfPrereqs);
  layout->addWidget(rgBothEither);
  layout->addWidget(rgAllThree);
  layout->addStretch();
  layout->addLayout(buttons);
  connect(rgNumberOfPrereqs, &TRadioGroup::Click, this, [this] { rgNumberOfPrereqsClick(); });
  // Closes with the modal codes of the platform layer, not with Qt's own accepted and rejected
  // values.
  connect(btnOK, &QPushButton::clicked, this, [this] { done(mrOk); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

// With one prerequisite there is nothing to combine, so the group for three is hidden.
void TSIPrereqNumberF::FormActivate() {
  if (rgNumberOfPrereqs->ItemIndex() == 0) rgAllThree->hide();
}

void TSIPrereqNumberF::rgNumberOfPrereqsClick() {
  // Hides both groups before showing one, so going from three to two never leaves two groups
  // visible. Choosing one leaves both hidden.
  rgBothEither->hide();
  rgAllThree->hide();
  if (rgNumberOfPrereqs->ItemIndex() == 1) rgBothEither->show();
  if (rgNumberOfPrereqs->ItemIndex() == 2) rgAllThree->show();
}

TSIPrereqSelectF::TSIPrereqSelectF(QWidget* AParent) : QDialog(AParent) {
  setObjectName("SIPrereqSelectF");
  lblNote = new QLabel("Double-click option name to select as a prerequisite.", this);
  // The grid is created without a parent, so the destructor has to delete it.
  asgPrereq = new TAdvStringGrid;
  asgPrereq->RemoveOption(goRangeSelect);
  asgPrereq->OnDblClickCell = [](int col, int row) { SIPrerequisitesUnit::SelectPrerequisite(col, row); };
  asgPrereq->OnGetCellColor = [](int col, int row, TGridDrawState, TColor& brush, TGridFont& font) {
    // The background is settled first because the text colour depends on it: white on a dark
    // brush, black otherwise.
    brush = SIPrerequisitesUnit::SelectBrushColor(col, row, brush);
    font.Color = ColourDark(brush) ? clWhite : clBlack;
  };
  asgPrereqView = new TAdvStringGridView(asgPrereq, this);
  sbClear = new QPushButton("&Clear", this);
  sbClear->setObjectName("sbClear");
  sbClear->setToolTip("Clear selections");
  btnOk = new QPushButton("OK", this);
  btnOk->setDefault(true);
  btnCancel = new QPushButton("Cancel", this);
  auto* tools = new QHBoxLayout;
  tools->addWidget(sbClear);
  tools->addStretch();
  tools->addWidget(btnOk);
  tools->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(tools);
  layout->addWidget(lblNote);
  layout->addWidget(asgPrereqView, 1);
  resize(640, 420);
  connect(sbClear, &QPushButton::clicked, this, [this] { sbClearClick(); });
  connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

// The view works on the grid and must go first. Left to Qt as a child widget, it would be
// destroyed only after this body, when the grid is already gone.
TSIPrereqSelectF::~TSIPrereqSelectF() {
  delete asgPrereqView;
  asgPrereqView = nullptr;
  delete asgPrereq;
}

void TSIPrereqSelectF::btnOkClick() {
  // The dialog stays open when the check fails; Cancel closes without any check.
  if (SIPrerequisitesUnit::CheckSelectionsMade()) done(mrOk);
}

void TSIPrereqSelectF::sbClearClick() {
  SIPrerequisitesUnit::ClearSelections();
  // Once the selections are cleared there is nothing left for the button to do.
  sbClear->setEnabled(false);
}
