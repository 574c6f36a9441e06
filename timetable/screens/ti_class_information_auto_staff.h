#pragma once
// The class information task's Auto Staff: the "Auto Staff Selection" dialog with its five options, then
// the staffing run and its result in the second form.
#include <QDialog>

class QPushButton;
class TRadioGroup;

class TTIStaffAutoSelectOptionF : public QDialog {
  Q_OBJECT
public:
  explicit TTIStaffAutoSelectOptionF(QWidget* parent = nullptr);

  TRadioGroup* rgOptions;
  QPushButton* btnOK;
  QPushButton* btnCancel;
};

namespace TIClassInformationUnit {

// Back on class information afterwards, also when the run ends by an error.
void AutoStaff();

}  // namespace TIClassInformationUnit
