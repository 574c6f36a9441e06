/*
 * Runs two modal dialogs that edit how names and timetables are shown. Each is loaded from the
 * stored options just before it opens, and writes them back only on OK, so Cancel leaves them as
 * they were. The constructors enter the dialogs in global pointers, and the functions that open
 * them do nothing while the pointer is null. The display settings go to RegG and redraw at once,
 * while the name details go to the shared StdntLstG and leave the redraw to the caller.
 */
#include "viewers/version81/ui/display_settings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/modal_service.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/data/viewer_messages.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/ui/item_navigation.h"
#include "viewers/version81/ui/student_sets.h"
#include "viewers/version81/ui/task_change.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {

// Set by the constructors and cleared by the destructors; if a second instance is made, the
// pointer moves to that one.
TGDisplaySettings* GDisplaySettings = nullptr;
TGDisplayStudentNameTrailorsF* GDisplayStudentNameTrailorsF = nullptr;

namespace {

// Builds the button row for both dialogs and hands the buttons back through the reference
// arguments. The row has no parent yet, so the caller must add it to a layout, which then owns it.
// Only Cancel is connected here, because the two dialogs do different things on OK.
QHBoxLayout* OkCancel(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel, const QString& okText,
                      const QString& cancelText) {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  ok = new QPushButton(okText, dialog);
  ok->setDefault(true);
  cancel = new QPushButton(cancelText, dialog);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  return buttons;
}

}  // namespace

TGDisplaySettings::TGDisplaySettings(QWidget* parent) : QDialog(parent, Qt::Tool) {
  setObjectName("GDisplaySettings");
  setWindowTitle("Timetable Display Settings");
  setFont(QFont("Tahoma", 8));
  auto* layout = new QVBoxLayout(this);
  chkTeacherNames = new QCheckBox("Teacher Names", this);
  chkSubjectNames = new QCheckBox("Class Names", this);
  chkRoomNames = new QCheckBox("Room Names", this);
  chkDayNames = new QCheckBox("Day Names", this);
  chkPeriodNames = new QCheckBox("Period Names", this);
  chkTranspose = new QCheckBox("Transpose (Days in Columns -\nTimetables for Cycle)", this);
  chkShowRollClass = new QCheckBox("Show Roll Class", this);
  for (QCheckBox* box : {chkTeacherNames, chkSubjectNames, chkRoomNames, chkDayNames, chkPeriodNames, chkTranspose,
                         chkShowRollClass})
    layout->addWidget(box);
  layout->addLayout(OkCancel(this, BitBtnOK, BitBtn2, "&OK", "&Cancel"));
  connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);
  GDisplaySettings = this;
}

// The comparison keeps the pointer intact if it has already moved on to another instance.
TGDisplaySettings::~TGDisplaySettings() {
  if (GDisplaySettings == this) GDisplaySettings = nullptr;
}

// Must run before each showing: the dialog object is reused, so ticks left from a cancelled visit
// would otherwise reappear.
void TGDisplaySettings::FormActivate() {
  chkSubjectNames->setChecked(RegG->ShowFullClassNames());
  chkTeacherNames->setChecked(RegG->ShowFullTeacherNames());
  chkRoomNames->setChecked(RegG->ShowFullRoomNames());
  chkPeriodNames->setChecked(RegG->ShowPeriodNames());
  chkDayNames->setChecked(RegG->ShowFullDayNames());
  chkTranspose->setChecked(RegG->Transpose());
  chkShowRollClass->setChecked(RegG->ShowRollClass());
}

// Takes the result of the modal run. Anything but mrOk returns before a setting is written, so
// there is no redraw either.
void TGDisplaySettings::FormClose(int result) {
  if (result != mrOk) return;
  RegG->SetShowFullClassNames(chkSubjectNames->isChecked());
  RegG->SetShowFullTeacherNames(chkTeacherNames->isChecked());
  RegG->SetShowFullRoomNames(chkRoomNames->isChecked());
  RegG->SetShowPeriodNames(chkPeriodNames->isChecked());
  RegG->SetShowFullDayNames(chkDayNames->isChecked());
  RegG->SetTranspose(chkTranspose->isChecked());
  RegG->SetShowRollClass(chkShowRollClass->isChecked());
  // Passes the four name options on before the redraw, so that the redraw finds them in place. The
  // arguments go teacher, room, day, class, which is not the order of the lines above.
  SetFullNameOptions(RegG->ShowFullTeacherNames(), RegG->ShowFullRoomNames(), RegG->ShowFullDayNames(),
                     RegG->ShowFullClassNames());
  RefreshDisplay();
}

void ShowDisplaySettings() {
  if (!GDisplaySettings) return;
  GDisplaySettings->FormActivate();
  // ExecForm returns only when the dialog has been closed, so FormClose reads the ticks as the
  // user left them.
  GDisplaySettings->FormClose(ModalService::ExecForm(*GDisplaySettings));
}

TGDisplayStudentNameTrailorsF::TGDisplayStudentNameTrailorsF(QWidget* parent) : QDialog(parent, Qt::Tool) {
  setObjectName("GDisplayStudentNameTrailorsF");
  setWindowTitle("Student Name Details");
  setFont(QFont("Segoe UI", 9));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox("Append to student name", this);
  auto* boxes = new QVBoxLayout(group);
  chkCode = new QCheckBox("Code", group);
  // Added ahead of the loop so that the hint about duplicate names sits directly beneath it.
  boxes->addWidget(chkCode);
  boxes->addWidget(new QLabel("(tick if duplicate names)", group));
  chkGender = new QCheckBox("Gender", group);
  chkRollClass = new QCheckBox("Roll Class", group);
  chkYearLevel = new QCheckBox("Year Level", group);
  chkHouse = new QCheckBox("House", group);
  chkHomeGroup = new QCheckBox("Home Group", group);
  for (QCheckBox* box : {chkCode, chkGender, chkRollClass, chkYearLevel, chkHouse, chkHomeGroup}) {
    box->setChecked(true);
    // The code box is already in the layout, so the loop ticks it like the others but doesn't add
    // it again.
    if (box != chkCode) boxes->addWidget(box);
  }
  layout->addWidget(group);
  layout->addLayout(OkCancel(this, OKBtn, CancelBtn, "OK", "Cancel"));
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    // Stores the options before the dialog is accepted, so they are already in force when
    // EditStudentNameDetails returns true.
    OKBtnClick();
    accept();
  });
  // Uses clicked, which only a user's action emits. The setChecked calls in FormActivate and
  // chkCodeClick therefore don't set off the check for duplicate names.
  connect(chkCode, &QCheckBox::clicked, this, [this] { chkCodeClick(); });
  GDisplayStudentNameTrailorsF = this;
}

TGDisplayStudentNameTrailorsF::~TGDisplayStudentNameTrailorsF() {
  if (GDisplayStudentNameTrailorsF == this) GDisplayStudentNameTrailorsF = nullptr;
}

// Replaces the ticks set by the constructor with the options now in force.
void TGDisplayStudentNameTrailorsF::FormActivate() {
  const TStdntLst& options = StudentListOptions();
  chkCode->setChecked(options.ShowCode());
  chkGender->setChecked(options.ShowGender());
  chkRollClass->setChecked(options.ShowRollClass());
  chkYearLevel->setChecked(options.ShowYearLevel());
  chkHouse->setChecked(options.ShowHouse());
  chkHomeGroup->setChecked(options.ShowHomeGroup());
}

// Puts the tick back when the user removes it while two students share a name, since only the code
// tells them apart. Ticking the box skips the check and its message.
void TGDisplayStudentNameTrailorsF::chkCodeClick() {
  if (!chkCode->isChecked() && CheckDuplicateNamesKeepCode()) chkCode->setChecked(true);
}

void TGDisplayStudentNameTrailorsF::OKBtnClick() {
  TStdntLst& options = StudentListOptions();
  options.SetShowCode(chkCode->isChecked());
  options.SetShowGender(chkGender->isChecked());
  options.SetShowRollClass(chkRollClass->isChecked());
  options.SetShowYearLevel(chkYearLevel->isChecked());
  options.SetShowHouse(chkHouse->isChecked());
  options.SetShowHomeGroup(chkHomeGroup->isChecked());
}

bool EditStudentNameDetails() {
  if (!GDisplayStudentNameTrailorsF) return false;
  GDisplayStudentNameTrailorsF->FormActivate();
  // The options were written by OKBtnClick while the dialog ran; the result only tells the caller
  // whether a rebuild is needed.
  return ModalService::ExecForm(*GDisplayStudentNameTrailorsF) == mrOk;
}

// StdntLstG must exist before this is called, as a reference can't stand for a missing list.
TStdntLst& StudentListOptions() { return *StdntLstG; }

// True means the code has to stay, and the user has then already been told why. Without duplicate
// names it returns false and shows nothing.
bool CheckDuplicateNamesKeepCode() {
  if (!StdntG->DuplicateNames()) return false;
  ShowInformation(
      "At least two students have the same name. The code trailor must be retained to distinguish between these "
      "students.");
  return true;
}

}  // namespace corvelle
