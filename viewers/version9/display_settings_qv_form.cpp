/*
 * Runs the settings dialog, which is built once and reused for whichever task is current. Showing
 * it loads the controls from RegG, and closing it with OK stores them back; in between, the click
 * handlers change only the controls. Values travel as one TDisplaySettingsQV: Settings reads it
 * from the controls and ShowSettings writes it to them, both through two tables whose order must
 * match the stored order. ShowDisplaySettingsQVF keeps the needed sequence of FormShow, modal run
 * and FormClose.
 */
#include "viewers/version9/display_settings_qv_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/project.h"
#include "core/reg_g.h"
#include "platform/modal_service.h"
#include "timetable/lists/display_settings_tdf.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_change.h"
#include "viewers/version9/list_dispatch_qv.h"

// Set by the constructor and cleared by the destructor, so it is null whenever there is no dialog
// to show.
TDisplaySettingsQVF* DisplaySettingsQVF = nullptr;

namespace {

// Without a project the task is NilG, so the dialog can still be asked for its settings.
TTaskQV Task() { return Project ? Project->GetTaskQV() : NilG; }

// A list that is not there counts as having no repeated names.
template <class T>
bool NamesRepeat(const T* AList) {
  return AList && AList->IfDuplicateNames();
}

}  // namespace

// Builds the controls and connects them but loads no values; that waits for FormShow, because the
// task may differ each time the dialog is shown.
TDisplaySettingsQVF::TDisplaySettingsQVF(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("DisplaySettingsQVF"));
  setWindowTitle(QStringLiteral("Display Settings - Corvelle"));
  setWindowFlag(Qt::Tool);
  auto* top = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  top->addLayout(left);
  top->addLayout(right);

  auto* names = new QGroupBox(QStringLiteral("Name Format - Current Task"), this);
  names->setObjectName(QStringLiteral("GroupBox1"));
  auto* grid = new QGridLayout(names);
  grid->addWidget(new QLabel(QStringLiteral("Code  Name  Both"), names), 0, 1, 1, 3);
  // Holds the addresses of the member pointers, so the loop below can create each group and store
  // it in its member. The order here sets only the order on screen; the stored order comes from
  // NameFormatGroup. The reset row is built like the others but is not a stored format.
  const std::pair<QButtonGroup**, const char*> rows[] = {
      {&rgClassesNameFormat, "Classes"},
      {&rgTeachersNameFormat, "Teachers"},
      {&rgRoomsNameFormat, "Rooms"},
      {&rgDaysNameFormat, "Days"},
      {&rgPeriodsNameFormat, "Periods"},
      {&rgYardDutyAreasNameFormat, "Yard Duty Areas"},
      {&rgYardDutySessionsNameFormat, "Yard Duty Sessions"},
      {&rgAbsenceReasonsNameFormat, "Absence Reasons"},
      {&rgCancellationReasonsNameFormat, "Cancellation Reasons"},
      {&rgRoomAvailabilityReasonsNameFormat, "Room Availability Reasons"},
      {&rgCalendarActivitiesNameFormat, "Activities"},
      {&rgMeetingsNameFormat, "Meetings"},
      {&rgUnscheduledDutiesNameFormat, "Unscheduled Duties"},
      {&rgResetAll, "Reset ALL - Current Task"}};
  // Row 0 holds the column heading, so the groups start at row 1.
  int row = 1;
  for (const auto& [group, caption] : rows)
    *group = TDisplaySettingsTDF::NameFormatRow(names, grid, row++, QString::fromLatin1(caption));
  grid->setColumnStretch(4, 1);
  left->addWidget(names);
  chkAllTasks = new QCheckBox(QStringLiteral("Apply above settings to ALL Tasks "), this);
  left->addWidget(chkAllTasks);
  left->addStretch();

  auto* students = new QGroupBox(QStringLiteral("Student Information"), this);
  auto* studentLayout = new QVBoxLayout(students);
  auto* append = new QGroupBox(QStringLiteral("Students - Append to Name"), students);
  auto* appendLayout = new QGridLayout(append);
  const std::pair<QCheckBox**, const char*> details[] = {
      {&chkHomeGroup, "Home Group"},       {&chkHouse, "House"},
      {&chkYearLevel, "Year Level"},       {&chkCode, "Code"},
      {&chkRollClass, "Roll Class"},       {&chkGender, "Gender"},
      {&chkSpareField1, "Spare Field 1"},  {&chkSpareField2, "Spare Field 2"},
      {&chkSpareField3, "Spare Field 3"},  {&chkBOSCode, "BOS Code"},
      {&chkWebChoices, "Web Choices"},     {&chkOptionSpareField, "Option Spare Field"}};
  int index = 0;
  for (const auto& [box, caption] : details) {
    *box = new QCheckBox(QString::fromLatin1(caption), append);
    // Fills downwards, six boxes to a column: index 7, Spare Field 2, lands in row 7 % 6 = 1 and
    // column 7 / 6 = 1.
    appendLayout->addWidget(*box, index % 6, index / 6);
    ++index;
  }
  chkOptionSpareField->hide();  // nothing reads it
  studentLayout->addWidget(append);
  auto* lists = new QGroupBox(QStringLiteral("Student Lists"), students);
  auto* listsLayout = new QVBoxLayout(lists);
  chkNamesSeparateColumns = new QCheckBox(QStringLiteral("Student name details in separate columns"), lists);
  chkEmail = new QCheckBox(QStringLiteral("Show email addresses"), lists);
  listsLayout->addWidget(chkNamesSeparateColumns);
  listsLayout->addWidget(chkEmail);
  studentLayout->addWidget(lists);
  right->addWidget(students);

  auto* general = new QGroupBox(QStringLiteral("General"), this);
  auto* generalLayout = new QVBoxLayout(general);
  chkRCCodeinTT = new QCheckBox(QStringLiteral("Show Roll Class Code in Individual Timetables"), general);
  chkTranspose = new QCheckBox(QStringLiteral("Transpose (Days in Columns) Cycle Timetables"), general);
  chkOneRow = new QCheckBox(QStringLiteral("Timetable items on one row (Cycle Timetables) "), general);
  for (QCheckBox* box : {chkRCCodeinTT, chkTranspose, chkOneRow}) generalLayout->addWidget(box);
  auto* bulletin = new QGroupBox(QStringLiteral("Bulletin Items"), general);
  auto* bulletinLayout = new QVBoxLayout(bulletin);
  chkReplacementTeachersFirstColumn = new QCheckBox(QStringLiteral("Show replacement teachers in first column"), bulletin);
  chkSortTeachers = new QCheckBox(QStringLiteral("List replacement teachers alphabetically"), bulletin);
  bulletinLayout->addWidget(chkReplacementTeachersFirstColumn);
  bulletinLayout->addWidget(chkSortTeachers);
  generalLayout->addWidget(bulletin);
  right->addWidget(general);

  auto* buttons = new QHBoxLayout;
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
  btnOK->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  right->addStretch();
  right->addLayout(buttons);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // These handlers hang on the clicked signals, which Qt sends for user clicks but not for
  // setChecked. ShowSettings can therefore fill the boxes without setting off a message or another
  // round of changes.
  connect(chkAllTasks, &QCheckBox::clicked, this, [this] { chkAllTasksClick(); });
  connect(chkNamesSeparateColumns, &QCheckBox::clicked, this, [this] { chkStudentNamesSeparateColumnsClick(); });
  connect(rgResetAll, &QButtonGroup::idClicked, this, [this] { rgResetAllClick(); });
  DisplaySettingsQVF = this;
}

TDisplaySettingsQVF::~TDisplaySettingsQVF() {
  // Clears the pointer only if it still names this dialog, so destroying one dialog cannot hide
  // another that has taken its place.
  if (DisplaySettingsQVF == this) DisplaySettingsQVF = nullptr;
}

// The index is the position in the stored digit string, so reordering this table would attach
// saved formats to the wrong items. An index outside the range gives null.
QButtonGroup* TDisplaySettingsQVF::NameFormatGroup(int AIndex) const {
  QButtonGroup* const groups[kNameFormatsQV] = {
      rgClassesNameFormat,           rgTeachersNameFormat,       rgRoomsNameFormat,
      rgDaysNameFormat,              rgPeriodsNameFormat,        rgYardDutyAreasNameFormat,
      rgYardDutySessionsNameFormat,  rgAbsenceReasonsNameFormat, rgCancellationReasonsNameFormat,
      rgRoomAvailabilityReasonsNameFormat, rgCalendarActivitiesNameFormat, rgMeetingsNameFormat,
      rgUnscheduledDutiesNameFormat};
  return AIndex >= 0 && AIndex < kNameFormatsQV ? groups[AIndex] : nullptr;
}

// The boxes must stand in the order of TDisplayBoxQV, because the enum value is the index. There
// is no range check, so the caller must stay below dbBoxCount. The all-tasks box is left out
// because it says how to store the settings and is not one of them.
QCheckBox* TDisplaySettingsQVF::BoxOf(TDisplayBoxQV ABox) const {
  QCheckBox* const boxes[dbBoxCount] = {
      chkHomeGroup,   chkHouse,       chkYearLevel,   chkCode,       chkRollClass,
      chkGender,      chkSpareField1, chkSpareField2, chkSpareField3, chkBOSCode,
      chkWebChoices,  chkNamesSeparateColumns, chkEmail, chkRCCodeinTT, chkTranspose,
      chkOneRow,      chkReplacementTeachersFirstColumn, chkSortTeachers};
  return boxes[ABox];
}

// Reads hidden and disabled boxes too, so a tick the user cannot see or change at the moment is
// still kept and stored.
TDisplaySettingsQV TDisplaySettingsQVF::Settings() const {
  TDisplaySettingsQV settings;
  for (int k = 0; k < kNameFormatsQV; ++k) settings.fNameFormats[k] = TDisplaySettingsTDF::ItemIndex(NameFormatGroup(k));
  for (int k = 0; k < dbBoxCount; ++k) settings.fBoxes[k] = BoxOf(TDisplayBoxQV(k))->isChecked();
  return settings;
}

void TDisplaySettingsQVF::ShowSettings(const TDisplaySettingsQV& ASettings) {
  for (int k = 0; k < kNameFormatsQV; ++k) TDisplaySettingsTDF::SetItemIndex(NameFormatGroup(k), ASettings.fNameFormats[k]);
  for (int k = 0; k < dbBoxCount; ++k) BoxOf(TDisplayBoxQV(k))->setChecked(ASettings.fBoxes[k]);
}

// The leading colons reach the free function of the same name; without them the lookup would stop
// at this member.
QString TDisplaySettingsQVF::GetSettingsStringValue() const { return ::GetSettingsStringValue(Settings()); }

// Must run before each modal showing, since the dialog is reused and would otherwise still hold
// the edits of a cancelled run.
void TDisplaySettingsQVF::FormShow() {
  if (RegG) ShowSettings(DisplaySettingsOfTask(*RegG, Task()));
  // Index -1 leaves the reset row without a choice, because it is an action and not a setting to
  // be shown.
  TDisplaySettingsTDF::SetItemIndex(rgResetAll, -1);
  const QStringList spare = ShowStudentSpareFields();
  QCheckBox* const spareBoxes[] = {chkSpareField1, chkSpareField2, chkSpareField3};
  for (int k = 0; k < 3; ++k) {
    // QStringList::value gives an empty string past the end of the list, so with two captions the
    // third box gets no text and is hidden by the next line.
    spareBoxes[k]->setText(spare.value(k));
    spareBoxes[k]->setHidden(spareBoxes[k]->text().isEmpty());
  }
  // Called directly because filling the boxes from code sends no click, and the email box would
  // keep its old enabled state.
  chkStudentNamesSeparateColumnsClick();
}

// Any result other than mrOk leaves RegG as it was; the controls may hold edits, but the next
// FormShow overwrites them.
void TDisplaySettingsQVF::FormClose(int AModalResult) {
  if (AModalResult != mrOk || !RegG) return;
  StoreDisplaySettings(Settings(), chkAllTasks->isChecked(), Task(), *RegG);
  // The heading is built again after the store, because its title may use the name formats just
  // changed.
  if (HeaderF2 && HeaderF2->lblTask) HeaderF2->lblTask->setText(ListsQV::TheListTitleQV(false));
}

// Acts only when the box is being ticked. One format for every task could leave two teachers or
// rooms with the same name looking alike, so codes are added where names repeat, and the user is
// told only if something changed.
void TDisplaySettingsQVF::chkAllTasksClick() {
  if (!chkAllTasks->isChecked()) return;
  TDisplaySettingsQV settings = Settings();
  if (!IncludeCodesForDuplicateNames(settings, NamesRepeat(TeacherList()), NamesRepeat(RoomList()))) return;
  ShowSettings(settings);
  ShowInfo(QStringLiteral("Settings were changed to include codes for relevant items where duplicate names exist."));
}

// Email addresses can be chosen only with separate columns. Disabling the box does not clear it,
// so its tick returns when the columns are chosen again.
void TDisplaySettingsQVF::chkStudentNamesSeparateColumnsClick() {
  chkEmail->setEnabled(chkNamesSeparateColumns->isChecked());
}

// Takes the format picked in the reset row and shows it in the name-format groups; nothing is
// stored until OK.
void TDisplaySettingsQVF::rgResetAllClick() {
  TDisplaySettingsQV settings = Settings();
  ResetAllNameFormats(settings, TDisplaySettingsTDF::ItemIndex(rgResetAll));
  ShowSettings(settings);
}

void CreateDisplaySettingsQVF(QWidget* AOwner) {
  // The new dialog is not assigned here because its constructor sets the global itself. A second
  // call does nothing while the first dialog lives.
  if (!DisplaySettingsQVF) new TDisplaySettingsQVF(AOwner);
}

// Before the dialog has been created the answer is mrCancel, which a caller can treat as nothing
// changed.
int ShowDisplaySettingsQVF() {
  if (!DisplaySettingsQVF) return mrCancel;
  DisplaySettingsQVF->FormShow();
  const int result = ModalService::ExecForm(*DisplaySettingsQVF);
  DisplaySettingsQVF->FormClose(result);
  return result;
}
