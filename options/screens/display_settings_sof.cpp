/*
 * Builds the options module's display-settings dialog and moves its state between the widgets and
 * the settings objects. FormShow loads the widgets from RegS, RegCore and MiscSO for the current
 * task, and FormClose writes them back when the result is mrOk, so nothing is stored while the
 * user is still choosing. In between, click handlers stop a choice that would leave items with
 * repeated names indistinguishable, using the stage of the current task and the duplicate checks
 * of the loaded lists. The Startup flag marks changes made by code, so the single-group handlers
 * then show no message. The dialog lives in one global object, bound to its command on creation
 * and unbound before it is deleted.
 */
#include "options/screens/display_settings_sof.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/messages.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "options/model/line_so.h"
#include "options/model/misc_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_so.h"
#include "platform/modal_service.h"
#include "timetable/lists/display_settings_tdf.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/ok_cancel_row.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/task_routines.h"
#include "ui/frame/task_tree_so.h"

TDisplaySettingsSOF* DisplaySettingsSOF = nullptr;

namespace {

// Length of the part of the name-format string this dialog edits. The group and caption arrays and
// the loops over positions all rely on it, and FormClose keeps what lies beyond it.
constexpr int kFormats = 7;
// Button ids double as the stored digits: 0 code, 1 name, 2 both.
constexpr int kCode = 0, kBoth = 2;

TTaskSO CurrentTask() { return Project ? Project->GetTaskSO() : NilS; }
// As the messages below use it, stage 1 is Information, 2 is Process and 3 is Reports.
int Stage() { return StageNoFromTaskSO(CurrentTask()); }

int ItemIndex(const QButtonGroup* AGroup) { return TDisplaySettingsTDF::ItemIndex(AGroup); }
void SetItemIndex(QButtonGroup* AGroup, int AIndex) { TDisplaySettingsTDF::SetItemIndex(AGroup, AIndex); }

// A list that is not loaded counts as having no repeats, so no choice is forced.
bool Repeats(const TBaseNameList* AList) { return AList && AList->IfDuplicateNames(); }

// True when the group stood on name and was moved to both because names repeat, for example from 1
// to 2; callers use the result to decide whether a message is due.
bool NameWithDuplicates(QButtonGroup* AGroup, bool ARepeats) { return TDisplaySettingsTDF::NameToBoth(AGroup, ARepeats); }

QButtonGroup* RadioRow(QWidget* AOwner, QGridLayout* AGrid, int ARow, const QString& ACaption) {
  return TDisplaySettingsTDF::NameFormatRow(AOwner, AGrid, ARow, ACaption);
}

QCheckBox* Box(QWidget* AOwner, QLayout* ALayout, const char* ACaption) {
  auto* box = new QCheckBox(QString::fromUtf8(ACaption), AOwner);
  ALayout->addWidget(box);
  return box;
}

// The check boxes with the settings they show and store.
struct TBoxSetting {
  QCheckBox* TDisplaySettingsSOF::*box;
  bool TRegS::*setting;
};
// FormShow and FormClose both walk this table, so a new student setting needs one entry here
// besides its widget. chkNameCodeFixedCol is handled separately because it is kept in RegCore, and
// chkAllTasks because it is never stored.
const TBoxSetting kBoxSettings[] = {
    {&TDisplaySettingsSOF::chkCode, &TRegS::fShowStudentCode},
    {&TDisplaySettingsSOF::chkGender, &TRegS::fShowStudentGender},
    {&TDisplaySettingsSOF::chkRollClass, &TRegS::fShowStudentRollClass},
    {&TDisplaySettingsSOF::chkYearLevel, &TRegS::fShowStudentYearLevel},
    {&TDisplaySettingsSOF::chkHouse, &TRegS::fShowStudentHouse},
    {&TDisplaySettingsSOF::chkHomeGroup, &TRegS::fShowStudentHomeGroup},
    {&TDisplaySettingsSOF::chkWebChoices, &TRegS::fShowStudentWebChoices},
    {&TDisplaySettingsSOF::chkBOSCode, &TRegS::fShowStudentBOSCode},
    {&TDisplaySettingsSOF::chkSpareField1, &TRegS::fShowStudentSpareField1},
    {&TDisplaySettingsSOF::chkSpareField2, &TRegS::fShowStudentSpareField2},
    {&TDisplaySettingsSOF::chkSpareField3, &TRegS::fShowStudentSpareField3},
    {&TDisplaySettingsSOF::chkCodeOnly, &TRegS::fShowStudentCodeOnly},
    {&TDisplaySettingsSOF::chkStudentNamesSeparateColumns, &TRegS::fStudentNamesSeparateColumns},
    {&TDisplaySettingsSOF::chkEmail, &TRegS::fShowEmailAddress},
    {&TDisplaySettingsSOF::chkAddRollClassPrefix, &TRegS::fAddRollClassPrefix},
};

// Title of spare field 1, 2 or 3, trimmed so that one made only of spaces comes back empty and
// FormShow hides its box.
QString SpareTitle(int AField) {
  if (!MiscSO) return QString();
  const QString title = AField == 1 ? MiscSO->StudentSpareField1() : AField == 2 ? MiscSO->StudentSpareField2() : MiscSO->StudentSpareField3();
  return title.trimmed();
}

}  // namespace

// Creates every widget and connects the handlers, but reads no settings: the dialog shows
// meaningful values only after FormShow.
TDisplaySettingsSOF::TDisplaySettingsSOF(QWidget* parent) : QDialog(parent) {
  setObjectName("DisplaySettingsSOF");
  setWindowTitle("Display Settings - Zarered Iderovu Module");
  auto* top = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  top->addLayout(left);
  top->addLayout(right);

  grpNameFormatCurrentTask = new QGroupBox("Name Format - Current Task", this);
  auto* grid = new QGridLayout(grpNameFormatCurrentTask);
  grid->addWidget(new QLabel("Code  Name  Both  ", grpNameFormatCurrentTask), 0, 1, 1, 3);
  // Same order as NameFormatGroup and the captions below; changing one alone would put a caption
  // beside the wrong group.
  QButtonGroup** const groups[] = {&rgOptionsNameFormat,  &rgLinesNameFormat, &rgClassesNameFormat, &rgTeachersNameFormat,
                                   &rgRoomsNameFormat,    &rgDaysNameFormat,  &rgPeriodsNameFormat};
  const char* const captions[] = {"Options", "Lines", "Classes", "Teachers", "Rooms", "Days", "Periods"};
  // Grid row 0 holds the column headings, so position 0 goes to row 1 and position 6 to row 7; the
  // reset row follows in row 8.
  for (int i = 0; i < kFormats; ++i)
    *groups[i] = RadioRow(grpNameFormatCurrentTask, grid, i + 1, QString::fromLatin1(captions[i]));
  rgResetAll = RadioRow(grpNameFormatCurrentTask, grid, kFormats + 1, "Reset ALL - Current Task");
  grid->setColumnStretch(4, 1);
  left->addWidget(grpNameFormatCurrentTask);

  GroupBox2 = new QGroupBox("Name Format - ALL Tasks", this);
  auto* allLayout = new QVBoxLayout(GroupBox2);
  chkAllTasks = Box(GroupBox2, allLayout, "Apply above settings to ALL tasks ");
  chkNameCodeFixedCol = Box(GroupBox2, allLayout, "For tasks with names in column 2, override above settings with name / code.");
  left->addWidget(GroupBox2);

  GroupBox1 = new QGroupBox("Reports", this);
  auto* reports = new QVBoxLayout(GroupBox1);
  auto* show = new QHBoxLayout;
  show->addWidget(new QLabel("Show", GroupBox1));
  rgClassOROption = new QButtonGroup(GroupBox1);
  for (int i = 0; i < 2; ++i) {
    auto* button = new QRadioButton(i == 0 ? "Class" : "Option", GroupBox1);
    // The id, 0 for Class and 1 for Option, is the value kept in fClassOrOption.
    rgClassOROption->addButton(button, i);
    show->addWidget(button);
  }
  show->addStretch();
  reports->addLayout(show);
  chkAddRollClassPrefix = Box(GroupBox1, reports, "Add Roll Class prefix");
  left->addWidget(GroupBox1);
  left->addStretch();

  grp1 = new QGroupBox("Student Information", this);
  auto* students = new QVBoxLayout(grp1);
  gbStudentLists = new QGroupBox("Student Lists", grp1);
  auto* lists = new QVBoxLayout(gbStudentLists);
  chkStudentNamesSeparateColumns = Box(gbStudentLists, lists, "Student name details in separate columns");
  chkEmail = Box(gbStudentLists, lists, "Show email addresses");
  students->addWidget(gbStudentLists);
  gbStudentsAppendToName = new QGroupBox("Students - Append to Name", grp1);
  auto* append = new QGridLayout(gbStudentsAppendToName);
  QCheckBox** const appendBoxes[] = {&chkCode,      &chkCodeOnly,    &chkRollClass,   &chkYearLevel,
                                     &chkHouse,     &chkHomeGroup,   &chkWebChoices,  &chkGender,
                                     &chkBOSCode,   &chkSpareField1, &chkSpareField2, &chkSpareField3};
  const char* const appendCaptions[] = {"Code",      "Code only",     "Roll Class",    "Year Level",
                                        "House",     "Home Group",    "Web Choices",   "Gender",
                                        "BOS Code",  "Spare Field 1", "Spare Field 2", "Spare Field 3"};
  // Boxes and captions pair up by index and fill two columns of six: index 7, Gender, lands in row
  // 1 of column 1.
  for (int i = 0; i < 12; ++i) {
    *appendBoxes[i] = new QCheckBox(QString::fromLatin1(appendCaptions[i]), gbStudentsAppendToName);
    append->addWidget(*appendBoxes[i], i % 6, i / 6);
  }
  students->addWidget(gbStudentsAppendToName);
  right->addWidget(grp1);
  right->addStretch();
  AddOkCancelRow(this, right, btnOK, btnCancel);

  // These signals follow a user's click, not setChecked, so code that ticks a box must call the
  // handler itself when it needs the side effects. Classes, days and periods have no handler
  // because no duplicate rule applies to them here.
  connect(rgOptionsNameFormat, &QButtonGroup::idClicked, this, [this] { rgOptionsNameFormatClick(); });
  connect(rgLinesNameFormat, &QButtonGroup::idClicked, this, [this] { rgLinesNameFormatClick(); });
  connect(rgTeachersNameFormat, &QButtonGroup::idClicked, this, [this] { rgTeachersNameFormatClick(); });
  connect(rgRoomsNameFormat, &QButtonGroup::idClicked, this, [this] { rgRoomsNameFormatClick(); });
  connect(rgResetAll, &QButtonGroup::idClicked, this, [this] { rgResetAllClick(); });
  connect(chkAllTasks, &QCheckBox::clicked, this, [this] { chkAllTasksClick(); });
  connect(chkCode, &QCheckBox::clicked, this, [this] { chkCodeClick(); });
  connect(chkCodeOnly, &QCheckBox::clicked, this, [this] { chkCodeOnlyClick(); });
  connect(chkStudentNamesSeparateColumns, &QCheckBox::clicked, this, [this] { chkStudentNamesSeparateColumnsClick(); });
}

// Maps a position in the name-format string to its group, for example 3 to teachers; a position
// outside 0 to 6 gives null.
QButtonGroup* TDisplaySettingsSOF::NameFormatGroup(int APosition) const {
  QButtonGroup* const groups[] = {rgOptionsNameFormat, rgLinesNameFormat, rgClassesNameFormat, rgTeachersNameFormat,
                                  rgRoomsNameFormat,   rgDaysNameFormat,  rgPeriodsNameFormat};
  return APosition >= 0 && APosition < kFormats ? groups[APosition] : nullptr;
}

// Writes one digit per group, so options on both and the rest on code give "2000000". A group with
// no choice counts as code, since a negative index would add two characters and shift the later
// positions.
QString TDisplaySettingsSOF::GetSettingsStringValue() const {
  QString value;
  for (int position = 0; position < kFormats; ++position)
    value += QString::number(std::max(ItemIndex(NameFormatGroup(position)), kCode));
  return value;
}

void TDisplaySettingsSOF::FormShow() {
  Startup = true;
  const QString formats = RegS ? RegS->GetNameFormatTask(CurrentTask()) : QString();
  for (int position = 0; position < kFormats; ++position) {
    // A string shorter than seven characters is read as if padded with 0, and a character other
    // than 0, 1 or 2 also falls back to code.
    const QChar digit = position < formats.size() ? formats.at(position) : QChar(u'0');
    SetItemIndex(NameFormatGroup(position), digit.isDigit() && digit.digitValue() <= kBoth ? digit.digitValue() : kCode);
  }
  for (const TBoxSetting& entry : kBoxSettings) (this->*entry.box)->setChecked(RegS && RegS->*entry.setting);
  SetItemIndex(rgClassOROption, RegS ? std::clamp(RegS->fClassOrOption, 0, 1) : 0);
  chkNameCodeFixedCol->setChecked(RegCore && RegCore->fNameCodeFixedCol2);
  // The enabled states depend on ticks just set by the loop above, so they are brought into line
  // here, after it.
  chkEmail->setEnabled(chkStudentNamesSeparateColumns->isChecked());
  chkCodeOnlyClick();
  // The reset row is an action rather than a setting, so it opens with nothing chosen.
  SetItemIndex(rgResetAll, -1);
  QCheckBox* const spareBoxes[] = {chkSpareField1, chkSpareField2, chkSpareField3};
  for (int i = 0; i < 3; ++i) {
    const QString title = SpareTitle(i + 1);
    spareBoxes[i]->setText(title);
    spareBoxes[i]->setHidden(title.isEmpty());
    // A hidden box could not be cleared by the user, so it is unticked here and OK then stores the
    // setting as false.
    if (title.isEmpty()) spareBoxes[i]->setChecked(false);
  }
  chkNameCodeFixedCol->setEnabled(CurrentTask() != SIPreferencesMouse3);
  // Applying to all tasks has to be chosen anew each time the dialog is shown.
  chkAllTasks->setChecked(false);
  Startup = false;
}

// Stores the choices for mrOk alone; with any other result, or without RegS, the settings stay
// untouched.
void TDisplaySettingsSOF::FormClose(int AModalResult) {
  if (AModalResult != mrOk || !RegS) return;
  // The task's own format keeps what follows the seven positions of the dialog.
  const QString format = GetSettingsStringValue() + RegS->GetNameFormatTask(CurrentTask()).mid(kFormats);
  // With all tasks ticked, the string passed on includes the current task's own tail, not just the
  // seven digits.
  if (chkAllTasks->isChecked())
    RegS->SetNameFormatAllTasks(format);
  else
    RegS->SetNameFormat(CurrentTask(), format);
  // Disabled boxes are stored too: a roll class tick greyed out by "Code only" keeps its value.
  for (const TBoxSetting& entry : kBoxSettings) RegS->*entry.setting = (this->*entry.box)->isChecked();
  RegS->fClassOrOption = std::max(ItemIndex(rgClassOROption), 0);
  if (RegCore) RegCore->fNameCodeFixedCol2 = chkNameCodeFixedCol->isChecked();
  // Runs last, after the new settings are in place.
  if (FindIfShowSelectItem()) FillComboBox(false);
}

// Ignores the current stage, because the format will reach tasks of every stage. Returning false
// tells a click handler that groups were moved and the message already shown, so it stops there.
bool TDisplaySettingsSOF::CheckAllTasks() {
  if (!chkAllTasks->isChecked()) return true;
  const bool wasStartup = Startup;
  Startup = true;
  bool moved = NameWithDuplicates(rgOptionsNameFormat, Repeats(OptionRwSOList));
  // The call stands left of the || so that it runs even when an earlier group has moved; the other
  // way round, rooms and teachers could be skipped.
  moved = NameWithDuplicates(rgRoomsNameFormat, Repeats(RoomSOList)) || moved;
  moved = NameWithDuplicates(rgTeachersNameFormat, Repeats(TeacherSOList)) || moved;
  if (moved)
    ShowInfo(QString::fromUtf8(
        "Settings were changed to include codes for relevant items where duplicate names exist.\n\n"
        "Where duplicate names exist, codes must be shown for options during the Information stage; classes, "
        "options, rooms and teachers during the Process stage and for teachers only during the Reports stage. As "
        "the \u2018Apply settings to ALL tasks\u2019 box is ticked, codes must be shown for all duplicate items for "
        "all stages."));
  // Puts back the earlier value rather than false, so a call made while the dialog is being filled
  // does not end that state.
  Startup = wasStartup;
  return !moved;
}

// The all-tasks rule is tried first, then the rule for the current stage. With two options named
// "Art", choosing name in an Information task ends on both with a message, while in a Reports task
// it stays on name unless all tasks is ticked.
void TDisplaySettingsSOF::rgOptionsNameFormatClick() {
  if (!CheckAllTasks()) return;
  if (!NameWithDuplicates(rgOptionsNameFormat, (Stage() == 1 || Stage() == 2) && Repeats(OptionRwSOList))) return;
  if (Startup || chkAllTasks->isChecked())
    CheckAllTasks();
  else
    ShowInfo("Option codes must be shown in the Information and Process stages because duplicate names exist. See " +
             BranchLabelFromTaskSO(SIOptionDetails) + ".");
}

namespace {

// A name choice that repeats moves to both, with its message unless the dialog is filling or all tasks
// are ticked (then the all-tasks check runs again).
void MovedWithMessage(TDisplaySettingsSOF& AForm, QButtonGroup* AGroup, bool ARepeats, const char* AMessage) {
  if (!AForm.CheckAllTasks() || !NameWithDuplicates(AGroup, ARepeats)) return;
  if (!AForm.Startup && !AForm.chkAllTasks->isChecked())
    ShowInfo(QString::fromLatin1(AMessage));
  else
    AForm.CheckAllTasks();
}

}  // namespace

void TDisplaySettingsSOF::rgLinesNameFormatClick() {
  // Unlike the other groups, lines have no stage condition: repeated names force the code in any
  // task.
  MovedWithMessage(*this, rgLinesNameFormat, Repeats(LineSOList), "Line codes must be shown because duplicate names exist");
}

void TDisplaySettingsSOF::rgTeachersNameFormatClick() {
  // The stage test comes first, so outside Process and Reports the teacher list is not searched
  // for repeats.
  MovedWithMessage(*this, rgTeachersNameFormat, (Stage() == 2 || Stage() == 3) && Repeats(TeacherSOList),
                   "Teacher codes must be shown the Process and Reports stages because duplicate names exist in the "
                   "attached Timetable file");
}

void TDisplaySettingsSOF::rgRoomsNameFormatClick() {
  MovedWithMessage(*this, rgRoomsNameFormat, Stage() == 2 && Repeats(RoomSOList),
                   "Room codes must be shown in the Process stage because duplicate names exist in the attached "
                   "Timetable file");
}

// Copies the chosen format to all seven groups, then makes the all-tasks check once for the whole
// set. A negative index means no choice was made and leaves the groups alone.
void TDisplaySettingsSOF::rgResetAllClick() {
  const int item = ItemIndex(rgResetAll);
  if (item < 0) return;
  for (int position = 0; position < kFormats; ++position) SetItemIndex(NameFormatGroup(position), item);
  CheckAllTasks();
}

// Ticking is always accepted. Unticking is undone when at least two students are loaded and names
// repeat, since the names alone would not tell those students apart.
void TDisplaySettingsSOF::chkCodeClick() {
  if (chkCode->isChecked() || !StudentSOList || StudentSOList->Count() < 2 || !StudentSOList->IfDuplicateNames()) return;
  chkCode->setChecked(true);
  ShowInfo("Codes must be shown because duplicate student names exist. See " + BranchLabelFromTaskSO(SIStudentNames) + ".");
}

// Greys out the eleven other details but leaves their ticks, so they return as they were when
// "Code only" is cleared. FormShow calls this as well, to match the stored setting.
void TDisplaySettingsSOF::chkCodeOnlyClick() {
  const bool enabled = !chkCodeOnly->isChecked();
  for (QCheckBox* box : {chkCode, chkRollClass, chkYearLevel, chkHouse, chkHomeGroup, chkWebChoices, chkGender,
                         chkBOSCode, chkSpareField1, chkSpareField2, chkSpareField3})
    box->setEnabled(enabled);
}

void TDisplaySettingsSOF::chkStudentNamesSeparateColumnsClick() {
  chkEmail->setEnabled(chkStudentNamesSeparateColumns->isChecked());
}

// A second call does nothing while the dialog exists. The bound functions read the global pointer
// when they run, so they must not be called after FreeDisplaySettingsSOF.
void CreateDisplaySettingsSOF(QWidget* AOwner) {
  if (DisplaySettingsSOF) return;
  DisplaySettingsSOF = new TDisplaySettingsSOF(AOwner);
  BindDisplaySettingsDialog(
      "TDisplaySettingsSOF.ShowModal", [] { return DisplaySettingsSOF; }, [] { DisplaySettingsSOF->FormShow(); },
      [](int AResult) { DisplaySettingsSOF->FormClose(AResult); });
}

// Unbinds before deleting, so the command cannot reach a destroyed dialog, and clears the pointer
// so that the dialog can be created again. Call it before the owner is destroyed, because Qt
// deletes child widgets with their parent and would leave this pointer set.
void FreeDisplaySettingsSOF() {
  UnbindTaskRoutine("TDisplaySettingsSOF.ShowModal");
  delete DisplaySettingsSOF;
  DisplaySettingsSOF = nullptr;
}
