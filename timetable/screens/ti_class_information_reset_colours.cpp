/*
 * Lets the user choose how class groups are coloured and hands the choice to SetClassGroupColours.
 * Three unit variables hold the choices between openings: SetColours fills the dialog from them,
 * and SetColoursOnClickUpdate writes them back at each click and once more on OK.
 */
#include "timetable/screens/ti_class_information_reset_colours.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/project.h"
#include "platform/modal_service.h"
#include "platform/radio_group.h"
#include "timetable/screens/ti_class_information_unit.h"
#include "ui/dialogs/ok_cancel_row.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

TTIClassInformationResetColoursF::TTIClassInformationResetColoursF(QWidget* parent) : QDialog(parent) {
  setObjectName("TTIClassInformationResetColoursF");
  setWindowTitle("Set Colours");
  auto* layout = new QVBoxLayout(this);
  rgAppliesTo = new TRadioGroup(this);
  rgAppliesTo->setObjectName("rgAppliesTo");
  rgAppliesTo->setTitle("Roll Class:");
  rgAppliesTo->SetItems({"Change applies to ALL roll classes", "Change applies to current roll class"});
  rgSelectColour = new TRadioGroup(this);
  rgSelectColour->setObjectName("rgSelectColour");
  rgSelectColour->setTitle("Select Colour");
  rgSelectColour->SetItems({"Same colour all groups", "Different colour all groups in roll class"});
  lblColour = new QLabel("Group background / font colour", this);
  lblColour->setObjectName("lblColour");
  cbColour = new QComboBox(this);
  cbColour->setObjectName("cbColour");
  TIClassInformationUnit::FillComboWithGroupColourOptions(cbColour);
  lblMRCG = new QLabel("Roll Class Groups in MRCGs are not changed", this);
  lblMRCG->setObjectName("lblMRCG");
  layout->addWidget(rgAppliesTo);
  layout->addWidget(rgSelectColour);
  layout->addWidget(lblColour);
  layout->addWidget(cbColour);
  layout->addWidget(lblMRCG);
  AddOkCancelRow(this, layout, btnOK, btnCancel);
  // One handler serves all three controls, since each change needs the whole state read again and
  // the colour combo shown or hidden.
  const auto update = [this] { TIClassInformationUnit::SetColoursOnClickUpdate(this); };
  connect(rgAppliesTo, &TRadioGroup::Click, this, update);
  connect(rgSelectColour, &TRadioGroup::Click, this, update);
  connect(cbColour, &QComboBox::activated, this, update);
}

namespace TIClassInformationUnit {

bool UnitAllRollClasses = false;
bool UnitSameGroupColours = false;
int UnitColour = 0;

void SetColoursOnClickUpdate(TTIClassInformationResetColoursF* AForm) {
  UnitAllRollClasses = AForm->rgAppliesTo->ItemIndex() == 0;
  UnitSameGroupColours = AForm->rgSelectColour->ItemIndex() == 0;
  // No selection is index -1 and becomes 0, which SetColours reads as no colour chosen.
  UnitColour = AForm->cbColour->currentIndex() + 1;
  AForm->lblColour->setVisible(UnitSameGroupColours);
  AForm->cbColour->setVisible(UnitSameGroupColours);
}

void SetColours() {
  SetAsgEditMode(false);
  TTIClassInformationResetColoursF form;
  form.rgAppliesTo->SetItemIndex(UnitAllRollClasses ? 0 : 1);
  form.rgSelectColour->SetItemIndex(UnitSameGroupColours ? 0 : 1);
  // The reverse step: colour 5 selects index 4, and 0 leaves the combo without a selection.
  form.cbColour->setCurrentIndex(UnitColour > 0 ? UnitColour - 1 : -1);
  // Sets the first view of the dialog to match the stored choice, before any click has run the
  // handler.
  form.lblColour->setVisible(UnitSameGroupColours);
  form.cbColour->setVisible(UnitSameGroupColours);
  if (ModalService::ExecForm(form) == mrOk) {
    SetColoursOnClickUpdate(&form);
    // One colour for all groups needs a colour number, so without one nothing is changed.
    // Different colours need none, because they are worked out per block.
    if (!UnitSameGroupColours || UnitColour > 0) {
      SetClassGroupColours(UnitAllRollClasses, UnitSameGroupColours, UnitColour);
      if (Project) Project->SetDataHasChanged();
      MainListColRow();
    }
  }
  // Edit mode was switched off before the dialog and returns on Cancel as well.
  SetAsgEditMode(true);
}

}  // namespace TIClassInformationUnit
