/*
 * Lets the user tick which kinds of data to import, and imports nothing itself. The caller marks
 * each kind with SetAvailable, shows the dialog and, after OK, asks Chosen for each kind. Label,
 * box and caption of a kind share one index. Whether a kind is available is kept as a property on
 * its label, from which FormShow decides if the notice is needed. A single instance is kept in a
 * file-level pointer.
 */
#include "daily/processing/di_parameters_selection_form.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

TDIParametersSelectionF* gForm = nullptr;

// The position is the kind's number, used by SetAvailable and Chosen and by the named boxes set in
// the constructor. A change of order here has to be made there too, or a caption will stand beside
// the wrong box.
constexpr const char* kCaptions[TDIParametersSelectionF::kKinds] = {
    "Teacher Absence Reasons", "Lesson Cancellation Reasons", "Calendar Settings", "Unsupervised Classes",
    "Teacher Details",         "Emergency Teacher Details",   "Room Availability Reasons"};

}  // namespace

TDIParametersSelectionF::TDIParametersSelectionF(QWidget* AOwner) : QDialog(AOwner) {
  setObjectName(QStringLiteral("DIParametersSelectionF"));
  setWindowTitle(QStringLiteral("Dazer Ovurududo File Import Wizard"));
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(QStringLiteral("<b>Data to be Imported</b>"), this);
  layout->addWidget(title);
  layout->addWidget(new QLabel(QStringLiteral("Select type of data you wish to import."), this));
  layout->addWidget(new QLabel(QStringLiteral("Data can be imported from either Version 8 or Version 9 Dazer Ovurududo files."), this));
  auto* group = new QGroupBox(QStringLiteral("Available Data Types"), this);
  auto* grid = new QGridLayout(group);
  for (int i = 0; i < kKinds; ++i) {
    fLabels[i] = new QLabel(QString::fromLatin1(kCaptions[i]), group);
    fBoxes[i] = new QCheckBox(group);
    fBoxes[i]->setChecked(true);
    // Kinds start as available and ticked, so a kind for which SetAvailable is not called can be
    // imported.
    fLabels[i]->setProperty("available", true);
    grid->addWidget(fLabels[i], i, 0);
    grid->addWidget(fBoxes[i], i, 1);
  }
  layout->addWidget(group);
  // Second names for the same boxes and not further widgets, so a change through either name shows
  // in both.
  chkAbsenceReasons = fBoxes[0];
  chkLeassonCancellationReasons = fBoxes[1];
  chkCalendarSettings = fBoxes[2];
  chkUnsupervisedClasses = fBoxes[3];
  chkTeacherDetails = fBoxes[4];
  chkEmergencyTeacherDetails = fBoxes[5];
  chkRoomAvailabilityReasons = fBoxes[6];
  lblNotice = new QLabel(
      QStringLiteral("Note : This data can not be imported as information has already been entered in the current file."), this);
  lblNotice->setWordWrap(true);
  layout->addWidget(lblNotice);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

// AKind must be from 0 to kKinds - 1, as it is not checked. The tick follows AValue, so a call
// with true also ticks again a box the user had cleared; call it before showing the dialog.
void TDIParametersSelectionF::SetAvailable(int AKind, bool AValue) {
  fLabels[AKind]->setStyleSheet(AValue ? QStringLiteral("color: black;") : QStringLiteral("color: red;"));
  fLabels[AKind]->setProperty("available", AValue);
  fBoxes[AKind]->setEnabled(AValue);
  fBoxes[AKind]->setChecked(AValue);
}

// A kind made unavailable answers false, because SetAvailable clears its box as well as disabling
// it.
bool TDIParametersSelectionF::Chosen(int AKind) const { return fBoxes[AKind]->isChecked(); }

void TDIParametersSelectionF::FormShow() {
  bool anyRed = false;
  // Reads the property and not the colour, so the style can change without affecting the notice.
  for (const QLabel* label : fLabels) anyRed = anyRed || !label->property("available").toBool();
  lblNotice->setVisible(anyRed);
}

void TDIParametersSelectionF::showEvent(QShowEvent* AEvent) {
  // The notice is settled at each showing, before the base class handles the event. A SetAvailable
  // call made while the dialog is open does not update it.
  FormShow();
  QDialog::showEvent(AEvent);
}

TDIParametersSelectionF* DIParametersSelectionF() {
  if (!gForm) CreateDIParametersSelectionF(nullptr);
  return gForm;
}

void CreateDIParametersSelectionF(QWidget* AOwner) {
  // An existing form is kept and AOwner is then ignored, so an owner has to be given before the
  // form is first asked for.
  if (!gForm) gForm = new TDIParametersSelectionF(AOwner);
}

void FreeDIParametersSelectionF() {
  delete gForm;
  // Without this the accessor would return the deleted form instead of making a new one.
  gForm = nullptr;
}
