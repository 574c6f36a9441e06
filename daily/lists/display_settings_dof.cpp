/*
 * Builds the daily display settings dialog, fills it from the RegD settings and writes it back
 * when it closes with OK. FormShow turns the stored format string into radio groups, one digit per
 * group, and runs the click rules with StartUp set so that corrections raise no message. While the
 * dialog is open, the same rules turn a name-only format into name and code where names repeat.
 * FormClose joins the groups into a string again and stores it for the current task or for all
 * tasks. CreateDisplaySettingsDOF binds both steps to the command, so FormShow has to run before
 * the controls mean anything.
 */
#include "daily/lists/display_settings_dof.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QVBoxLayout>
#include <algorithm>

#include "core/messages.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "platform/modal_service.h"
#include "timetable/lists/display_settings_tdf.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/ok_cancel_row.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/task_change.h"
#include "ui/frame/task_routines.h"
#include "ui/frame/task_tree_do.h"

// The one dialog, null before CreateDisplaySettingsDOF and again after FreeDisplaySettingsDOF. The
// bound callbacks read it when they are called.
TDisplaySettingsDOF* DisplaySettingsDOF = nullptr;

namespace {

// Both the number of format groups and the length of the format string. The group and caption
// arrays must have this many entries.
constexpr int kFormats = 12;
// Button indexes that are also the digits stored in the format string: 0 is code, 1 is name and 2
// is both.
constexpr int kCode = 0, kBoth = 2;

// Without a project there is no current task, and NilD stands in for it.
TTaskDO CurrentTask() { return Project ? Project->GetTaskDO() : NilD; }

// Gives a negative index while no button of the group is selected, which the callers test for.
int ItemIndex(const QButtonGroup* AGroup) { return TDisplaySettingsTDF::ItemIndex(AGroup); }
void SetItemIndex(QButtonGroup* AGroup, int AIndex) { TDisplaySettingsTDF::SetItemIndex(AGroup, AIndex); }

// A list that does not exist counts as having no repeated names.
bool Repeats(const TBaseNameList* AList) { return AList && AList->IfDuplicateNames(); }

// Stages 1 and 2 are the ones the reason messages call Information and Process. In the other
// stages a reason may be shown by name alone even if names repeat.
bool InformationOrProcessStage() {
  const int stage = StageNoFromTaskDO(CurrentTask());
  return stage == 1 || stage == 2;
}

// Moves a group from name (1) to both (2) if names repeat, and reports whether it did. The callers
// use that answer to decide on a message.
bool NameWithDuplicates(QButtonGroup* AGroup, bool ARepeats) { return TDisplaySettingsTDF::NameToBoth(AGroup, ARepeats); }

QButtonGroup* RadioRow(QWidget* AOwner, QGridLayout* AGrid, int ARow, const QString& ACaption) {
  return TDisplaySettingsTDF::NameFormatRow(AOwner, AGrid, ARow, ACaption);
}

// Takes the addresses of the dialog's pointers, so a box is created, stored in its member and
// placed in the layout in one step.
void AddBoxes(QWidget* AOwner, QLayout* ALayout, std::initializer_list<std::pair<QCheckBox**, const char*>> ABoxes) {
  for (const auto& [box, caption] : ABoxes) {
    *box = new QCheckBox(QString::fromUtf8(caption), AOwner);
    ALayout->addWidget(*box);
  }
}

}  // namespace

// Goes through both lists with one set of seen names, so a name shared by a daily and an emergency
// teacher counts as repeated. Names are compared trimmed and without regard to case: "Ann Smith"
// and "ann smith " match. The second occurrence puts the name in the result, in its own spelling,
// and a third adds nothing.
QStringList DuplicateTeacherNamesDO() {
  QStringList names;
  QSet<QString> seen, repeated;
  for (const TBaseNameList* list : {static_cast<const TBaseNameList*>(TeacherDOList),
                                    static_cast<const TBaseNameList*>(EmergencyTeacherDOList)}) {
    if (!list) continue;
    for (const TBaseName* teacher : *list) {
      const QString name = teacher->GetName().trimmed();
      const QString key = name.toLower();
      // Teachers without a name are left out, or two of them would be reported as duplicates.
      if (name.isEmpty()) continue;
      if (seen.contains(key) && !repeated.contains(key)) {
        repeated.insert(key);
        names << name;
      }
      seen.insert(key);
    }
  }
  return names;
}

// Only builds and connects the controls; their values come from FormShow. The widgets have the
// dialog or one of its boxes as parent, so Qt deletes them with it.
TDisplaySettingsDOF::TDisplaySettingsDOF(QWidget* parent) : QDialog(parent) {
  setObjectName("TDisplaySettingsDOF");
  setWindowTitle("Display Settings - Dazer Ovurududo Module");
  auto* top = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  top->addLayout(left);
  top->addLayout(right);

  auto* names = new QGroupBox("Name Format - Current Task", this);
  auto* grid = new QGridLayout(names);
  grid->addWidget(new QLabel("Code  Name  Both", names), 0, 1, 1, 3);
  // Group i gets caption i, so both arrays must be kept in step. NameFormatGroup repeats this
  // order for the stored string.
  QButtonGroup** const groups[] = {&rgTeachersNameFormat,           &rgRoomsNameFormat,
                                   &rgClassesNameFormat,            &rgDaysNameFormat,
                                   &rgPeriodsNameFormat,            &rgYardDutyAreasNameFormat,
                                   &rgYardDutySessionsNameFormat,   &rgAbsenceReasonsNameFormat,
                                   &rgCancellationReasonsNameFormat, &rgRoomAvailabilityReasonsNameFormat,
                                   &rgActivitiesNameFormat,         &rgMeetingsNameFormat};
  const char* const captions[] = {"Teachers",         "Rooms",           "Classes",
                                  "Days",             "Periods",         "Yard Duty Areas",
                                  "Yard Duty Sessions", "Absence Reasons", "Cancellation Reasons",
                                  "Room Availability Reasons", "Activities", "Meetings"};
  // Row 0 holds the heading, so group i goes to row i + 1 and the reset row follows as row 13.
  for (int i = 0; i < kFormats; ++i) *groups[i] = RadioRow(names, grid, i + 1, QString::fromUtf8(captions[i]));
  rgResetAll = RadioRow(names, grid, kFormats + 1, "Reset ALL - Current Task");
  grid->setColumnStretch(4, 1);
  left->addWidget(names);

  auto* all = new QGroupBox("Name Format - ALL Tasks", this);
  auto* allLayout = new QVBoxLayout(all);
  AddBoxes(all, allLayout,
           {{&chkAllTasks, "Apply above settings to ALL tasks "},
            {&chkNameCodeFixedCol, "For tasks with names in column 2, override above settings with name / code."}});
  left->addWidget(all);
  left->addStretch();

  auto* reports = new QGroupBox("Reports", this);
  auto* reportsLayout = new QVBoxLayout(reports);
  auto* include = new QGroupBox("Reports to include", reports);
  auto* includeLayout = new QVBoxLayout(include);
  AddBoxes(include, includeLayout,
           {{&chkPeriodLoad, "Period and Yard Duty Loads"},
            {&chkAbsenceReasons, "Absence Reasons"},
            {&chkReplacementNotes, "Replacement Notes"},
            {&chkTeacherLoad, "Teacher Load"},
            {&chkTeacherCount, "Teacher Count"},
            {&chkCancellationReasons, "Cancellation Reasons"},
            {&chkRoomAvailability, "Room Availability Reasons"},
            {&chkRollClasses, "Roll Classes"},
            {&chkOneRow, "Timetable items on one row (Cycle Timetables) "},
            {&chkTranspose, "Transpose (Individual Timetables) "}});
  reportsLayout->addWidget(include);
  auto* replacements = new QGroupBox("Replacement Teachers on [17A] and [18B]", reports);
  auto* replacementsLayout = new QVBoxLayout(replacements);
  AddBoxes(replacements, replacementsLayout,
           {{&chkReplacementsTeacherFirstCol, "Show replacement teachers in first column"},
            {&chkReplacementsSortByTeacher, "List replacement teachers alphabetically"}});
  reportsLayout->addWidget(replacements);
  right->addWidget(reports);

  auto* students = new QGroupBox("Student Information", this);
  auto* studentLayout = new QVBoxLayout(students);
  auto* append = new QGroupBox("Students - Append to Name", students);
  auto* appendLayout = new QGridLayout(append);
  // Boxes and captions are paired by index here too, and the loop below counts eleven of each.
  QCheckBox** const appendBoxes[] = {&chkHomeGroup,   &chkHouse,       &chkYearLevel,   &chkCode,
                                     &chkRollClass,   &chkGender,      &chkSpareField1, &chkSpareField2,
                                     &chkSpareField3, &chkBOSCode,     &chkWebChoices};
  const char* const appendCaptions[] = {"Home Group",    "House",         "Year Level",    "Code",
                                        "Roll Class",    "Gender",        "Spare Field 1", "Spare Field 2",
                                        "Spare Field 3", "BOS Code",      "Web Choices"};
  for (int i = 0; i < 11; ++i) {
    *appendBoxes[i] = new QCheckBox(QString::fromUtf8(appendCaptions[i]), append);
    // Six boxes go in a column before the next one starts: box 7 lands in row 1 of column 1.
    appendLayout->addWidget(*appendBoxes[i], i % 6, i / 6);
  }
  studentLayout->addWidget(append);
  auto* lists = new QGroupBox("Student Lists", students);
  auto* listsLayout = new QVBoxLayout(lists);
  AddBoxes(lists, listsLayout,
           {{&chkStudentNamesSeparateColumns, "Student name details in separate columns"},
            {&chkEmail, "Show email addresses"}});
  studentLayout->addWidget(lists);
  right->addWidget(students);

  right->addStretch();
  AddOkCancelRow(this, right, btnOK, btnCancel);

  // These signals come from clicks, not from values set in code. FormShow can therefore load the
  // controls without starting the rules, and has to call them itself. Groups without a connection
  // here have no rule about repeated names.
  connect(rgTeachersNameFormat, &QButtonGroup::idClicked, this, [this] { rgTeachersNameFormatClick(); });
  connect(rgRoomsNameFormat, &QButtonGroup::idClicked, this, [this] { rgRoomsNameFormatClick(); });
  connect(rgAbsenceReasonsNameFormat, &QButtonGroup::idClicked, this, [this] { rgAbsenceReasonsNameFormatClick(); });
  connect(rgCancellationReasonsNameFormat, &QButtonGroup::idClicked, this,
          [this] { rgCancellationReasonsNameFormatClick(); });
  connect(rgRoomAvailabilityReasonsNameFormat, &QButtonGroup::idClicked, this,
          [this] { rgRoomAvailabilityReasonsNameFormatClick(); });
  connect(rgResetAll, &QButtonGroup::idClicked, this, [this] { rgResetAllClick(); });
  connect(chkAllTasks, &QCheckBox::clicked, this, [this] { chkAllTasksClick(); });
  connect(chkCode, &QCheckBox::clicked, this, [this] { chkCodeClick(); });
  connect(chkStudentNamesSeparateColumns, &QCheckBox::clicked, this, [this] { chkStudentNamesSeparateColumnsClick(); });
}

// The order of this array is the order of the digits in the stored string, so moving an entry
// would give saved formats to the wrong group. Positions outside 0 to 11 give null.
QButtonGroup* TDisplaySettingsDOF::NameFormatGroup(int APosition) const {
  QButtonGroup* const groups[] = {rgTeachersNameFormat,           rgRoomsNameFormat,
                                  rgClassesNameFormat,            rgDaysNameFormat,
                                  rgPeriodsNameFormat,            rgYardDutyAreasNameFormat,
                                  rgYardDutySessionsNameFormat,   rgAbsenceReasonsNameFormat,
                                  rgCancellationReasonsNameFormat, rgRoomAvailabilityReasonsNameFormat,
                                  rgActivitiesNameFormat,         rgMeetingsNameFormat};
  return APosition >= 0 && APosition < kFormats ? groups[APosition] : nullptr;
}

// Writes one digit per group. A group with no selection would give a negative number and so more
// than one character, which is why it is raised to 0. Days by name with all else by code gives
// "000100000000".
QString TDisplaySettingsDOF::GetSettingsStringValue() const {
  QString value;
  for (int position = 0; position < kFormats; ++position)
    value += QString::number(std::max(ItemIndex(NameFormatGroup(position)), kCode));
  return value;
}

namespace {

// The report and student boxes with the settings they show and store.
struct TBoxSetting {
  // Pointers to members, not to objects, so one constant table serves whichever dialog and
  // settings object are in use.
  QCheckBox* TDisplaySettingsDOF::*box;
  bool TRegD::*setting;
};
// Read in one direction by FormShow and in the other by FormClose, so a row added here is both
// loaded and stored. The box must have been created in the constructor, as neither loop checks for
// null.
const TBoxSetting kBoxSettings[] = {
    {&TDisplaySettingsDOF::chkPeriodLoad, &TRegD::fIncludePeriodLoad},
    {&TDisplaySettingsDOF::chkAbsenceReasons, &TRegD::fIncludeAbsenceReason},
    {&TDisplaySettingsDOF::chkReplacementNotes, &TRegD::fIncludeReplacementNotes},
    {&TDisplaySettingsDOF::chkTeacherLoad, &TRegD::fIncludeTeacherLoad},
    {&TDisplaySettingsDOF::chkTeacherCount, &TRegD::fIncludeTeacherCount},
    {&TDisplaySettingsDOF::chkCancellationReasons, &TRegD::fIncludeCancellationReason},
    {&TDisplaySettingsDOF::chkRoomAvailability, &TRegD::fIncludeRoomAvailaibility},
    {&TDisplaySettingsDOF::chkRollClasses, &TRegD::fIncludeRollClasses},
    {&TDisplaySettingsDOF::chkOneRow, &TRegD::fOneRowTT},
    {&TDisplaySettingsDOF::chkTranspose, &TRegD::fTransposeTT},
    {&TDisplaySettingsDOF::chkReplacementsTeacherFirstCol, &TRegD::fDPReplacementsTeacherFirstCol},
    {&TDisplaySettingsDOF::chkReplacementsSortByTeacher, &TRegD::fDPReplacementsSortByTeacher},
    {&TDisplaySettingsDOF::chkHomeGroup, &TRegD::fShowStudentHomeGroup},
    {&TDisplaySettingsDOF::chkHouse, &TRegD::fShowStudentHouse},
    {&TDisplaySettingsDOF::chkYearLevel, &TRegD::fShowStudentYearLevel},
    {&TDisplaySettingsDOF::chkCode, &TRegD::fShowStudentCode},
    {&TDisplaySettingsDOF::chkRollClass, &TRegD::fShowStudentRollClass},
    {&TDisplaySettingsDOF::chkGender, &TRegD::fShowStudentGender},
    {&TDisplaySettingsDOF::chkSpareField1, &TRegD::fShowStudentSpareField1},
    {&TDisplaySettingsDOF::chkSpareField2, &TRegD::fShowStudentSpareField2},
    {&TDisplaySettingsDOF::chkSpareField3, &TRegD::fShowStudentSpareField3},
    {&TDisplaySettingsDOF::chkBOSCode, &TRegD::fShowStudentBOSCode},
    {&TDisplaySettingsDOF::chkWebChoices, &TRegD::fShowStudentWebChoices},
    {&TDisplaySettingsDOF::chkStudentNamesSeparateColumns, &TRegD::fStudentNamesSeparateColumns},
    {&TDisplaySettingsDOF::chkEmail, &TRegD::fShowEmailaddress},
};

}  // namespace

// Runs before each showing and overwrites whatever a cancelled dialog left in the controls. The
// formats are loaded first, then corrected by the rules, and the boxes follow.
void TDisplaySettingsDOF::FormShow() {
  StartUp = true;
  TRegD* reg = RegD();
  const QString formats = reg->GetNameFormatTask(CurrentTask());
  for (int position = 0; position < kFormats; ++position) {
    // A missing, unreadable or too high digit falls back to code. The string "1x5" gives name for
    // teachers, code for rooms and classes, and code for the nine groups it does not reach.
    const QChar digit = position < formats.size() ? formats.at(position) : QChar(u'0');
    SetItemIndex(NameFormatGroup(position), digit.isDigit() && digit.digitValue() <= kBoth ? digit.digitValue() : kCode);
  }
  // What the groups' own rules change while the dialog opens, silently.
  rgTeachersNameFormatClick();
  rgRoomsNameFormatClick();
  rgAbsenceReasonsNameFormatClick();
  rgCancellationReasonsNameFormatClick();
  rgRoomAvailabilityReasonsNameFormatClick();
  for (const TBoxSetting& entry : kBoxSettings) (this->*entry.box)->setChecked(reg->*entry.setting);
  chkNameCodeFixedCol->setChecked(RegCore && RegCore->fNameCodeFixedCol2);
  // Has to follow the loop above, which may have cleared the box; repeated student names tick it
  // again.
  chkCodeClick();
  // Ticking a box from code sends no click, so the state of the dependent box is set here as well.
  chkEmail->setEnabled(chkStudentNamesSeparateColumns->isChecked());
  // A spare field takes its title as caption, and one without a title is hidden. A hidden box
  // keeps its loaded value, so OK stores that value unchanged.
  const QStringList spare = ShowStudentSpareFields();
  QCheckBox* const spareBoxes[] = {chkSpareField1, chkSpareField2, chkSpareField3};
  for (int i = 0; i < 3; ++i) {
    spareBoxes[i]->setText(spare.value(i));
    spareBoxes[i]->setHidden(spareBoxes[i]->text().isEmpty());
  }
  // The reset row is a command and not a setting, so it opens with nothing selected. Applying to
  // all tasks likewise has to be chosen anew at each showing.
  SetItemIndex(rgResetAll, -1);
  chkAllTasks->setChecked(false);
  StartUp = false;
}

void TDisplaySettingsDOF::FormClose(int AModalResult) {
  // Any result but OK leaves before the first write, so cancelling stores nothing.
  if (AModalResult != mrOk) return;
  TRegD* reg = RegD();
  const QString formats = GetSettingsStringValue();
  if (chkAllTasks->isChecked())
    reg->SetNameFormatAllTasks(formats);
  else
    reg->SetNameFormat(CurrentTask(), formats);
  // The boxes have one value for all tasks, whichever way the formats were stored above.
  for (const TBoxSetting& entry : kBoxSettings) reg->*entry.setting = (this->*entry.box)->isChecked();
  if (RegCore) RegCore->fNameCodeFixedCol2 = chkNameCodeFixedCol->isChecked();
  // Comes last, so that a select-item list on show is refilled with the new settings in place.
  if (FindIfShowSelectItem()) FillComboBox(false);
}

void TDisplaySettingsDOF::rgTeachersNameFormatClick() {
  const QStringList repeated = DuplicateTeacherNamesDO();
  // The call that changes the group stands first in the condition, so the format is corrected even
  // when the message is held back during opening or with all tasks ticked.
  if (NameWithDuplicates(rgTeachersNameFormat, !repeated.isEmpty()) && !StartUp && !chkAllTasks->isChecked())
    ShowInfo("There are duplicate teacher or emergency teacher names. The format will be changed to show Name/Code."
             "\n\nDuplicate Teacher(s):\n" +
             repeated.join('\n'));
}

void TDisplaySettingsDOF::rgRoomsNameFormatClick() {
  if (NameWithDuplicates(rgRoomsNameFormat, Repeats(RoomDOList)) && !StartUp)
    ShowInfo("There are duplicate room names in the list of items. The format will be changed to show Name/Code.");
}

namespace {

// The shared rule of the three reason groups. Names force the change only in stages 1 and 2, so a
// report task keeps a name-only format. The caller decides on silence, but the group is changed
// either way.
void ReasonRule(QButtonGroup* AGroup, const TBaseNameList* AList, bool AQuiet, const char* AKind, TTaskDO ATask) {
  if (NameWithDuplicates(AGroup, InformationOrProcessStage() && Repeats(AList)) && !AQuiet)
    ShowInfo(QString::fromUtf8(AKind) +
             " codes must be shown in the Information and Process stages because duplicate names exist.  See " +
             BranchLabelFromTaskDO(ATask) + ".");
}

}  // namespace

void TDisplaySettingsDOF::rgAbsenceReasonsNameFormatClick() {
  ReasonRule(rgAbsenceReasonsNameFormat, AbsenceReasonDOList, StartUp || chkAllTasks->isChecked(), "Absence",
             DITeacherAbsenceReasons);
}

void TDisplaySettingsDOF::rgCancellationReasonsNameFormatClick() {
  ReasonRule(rgCancellationReasonsNameFormat, CancelReasonDOList, StartUp || chkAllTasks->isChecked(), "Cancellation",
             DILessonCancellationReasons);
}

void TDisplaySettingsDOF::rgRoomAvailabilityReasonsNameFormatClick() {
  ReasonRule(rgRoomAvailabilityReasonsNameFormat, RoomAvailabilityReasonDOList, StartUp || chkAllTasks->isChecked(),
             "Room availability", DIRoomAvailabilityReasons);
}

// Copies the chosen format to the twelve groups: item 1 sets them all to name. Doing so sends no
// clicks, so the user is spared a message per group, and chkAllTasksClick then gives at most one.
void TDisplaySettingsDOF::rgResetAllClick() {
  const int item = ItemIndex(rgResetAll);
  if (item < 0) return;
  for (int position = 0; position < kFormats; ++position) SetItemIndex(NameFormatGroup(position), item);
  chkAllTasksClick();
}

// Does nothing unless the box is ticked. The stage of the current task is not asked here, because
// the formats will also serve tasks in other stages.
void TDisplaySettingsDOF::chkAllTasksClick() {
  if (!chkAllTasks->isChecked()) return;
  bool changed = false;
  // The call stands to the left of "changed" on purpose. The other way round, the first correction
  // would short-circuit the later calls and leave their groups as they were.
  changed = NameWithDuplicates(rgRoomsNameFormat, Repeats(RoomDOList)) || changed;
  changed = NameWithDuplicates(rgTeachersNameFormat, Repeats(TeacherDOList)) || changed;
  changed = NameWithDuplicates(rgAbsenceReasonsNameFormat, Repeats(AbsenceReasonDOList)) || changed;
  changed = NameWithDuplicates(rgCancellationReasonsNameFormat, Repeats(CancelReasonDOList)) || changed;
  changed = NameWithDuplicates(rgRoomAvailabilityReasonsNameFormat, Repeats(RoomAvailabilityReasonDOList)) || changed;
  if (changed) ShowInfo("Settings were changed to include Name/Code for relevant items where duplicate names exist.");
}

// Clearing the box is undone if student names repeat; fewer than two students cannot repeat.
// Ticking it again from code sends no click, so the rule does not call itself.
void TDisplaySettingsDOF::chkCodeClick() {
  if (chkCode->isChecked() || !StudentDOList || StudentDOList->Count() < 2 || !StudentDOList->IfDuplicateNames())
    return;
  chkCode->setChecked(true);
  if (!StartUp) ShowInfo("Codes must be shown because duplicate student names exist.");
}

// Only enables or disables the email box. Its tick stays, and FormClose stores it even while the
// box is disabled.
void TDisplaySettingsDOF::chkStudentNamesSeparateColumnsClick() {
  chkEmail->setEnabled(chkStudentNamesSeparateColumns->isChecked());
}

// A second call changes nothing. The callbacks capture nothing and go through the global pointer,
// so they need the dialog to exist for as long as the binding does.
void CreateDisplaySettingsDOF(QWidget* AOwner) {
  if (DisplaySettingsDOF) return;
  DisplaySettingsDOF = new TDisplaySettingsDOF(AOwner);
  BindDisplaySettingsDialog(
      "TDisplaySettingsDOF.ShowModal", [] { return DisplaySettingsDOF; }, [] { DisplaySettingsDOF->FormShow(); },
      [](int AResult) { DisplaySettingsDOF->FormClose(AResult); });
}

void FreeDisplaySettingsDOF() {
  // The binding goes first, so the command can no longer reach the dialog once it is deleted.
  UnbindTaskRoutine("TDisplaySettingsDOF.ShowModal");
  delete DisplaySettingsDOF;
  DisplaySettingsDOF = nullptr;
}
