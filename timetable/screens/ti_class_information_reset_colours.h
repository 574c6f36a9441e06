#pragma once
// The "Set Colours" dialog of the class information task: one colour for every class group or a
// colour per block, for the current roll class or for all of them. The choices last for the run.
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class TRadioGroup;

class TTIClassInformationResetColoursF : public QDialog {
  Q_OBJECT
public:
  explicit TTIClassInformationResetColoursF(QWidget* parent = nullptr);

  QLabel* lblColour;
  QComboBox* cbColour;
  QLabel* lblMRCG;
  TRadioGroup* rgAppliesTo;
  TRadioGroup* rgSelectColour;
  QPushButton* btnOK;
  QPushButton* btnCancel;
};

namespace TIClassInformationUnit {

extern bool UnitAllRollClasses;
extern bool UnitSameGroupColours;
extern int UnitColour;  // 1-70; 0 while none was chosen (the combo's index + 1)

// Takes the dialog's choices into the unit state and shows the colour combo only for one colour.
void SetColoursOnClickUpdate(TTIClassInformationResetColoursF* AForm);
void SetColours();

}  // namespace TIClassInformationUnit
