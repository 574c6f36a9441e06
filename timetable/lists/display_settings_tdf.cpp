/*
 * Builds the display settings dialog in code, fills it from the stored settings and writes it back
 * on OK. The routine bound by CreateDisplaySettingsTDF drives one run: FormShow loads the
 * controls, ModalService runs the form, and FormClose gets the result and stores only on mrOk. The
 * ten name-format rows travel as a ten-digit string, one digit per row, in the order
 * NameFormatGroup holds. While the dialog is open, click handlers turn a Name choice into Both
 * where the matching list has duplicate names. One dialog object is reused, so FormShow must run
 * before each showing to drop what a cancelled run left in the controls.
 */
#include "timetable/lists/display_settings_tdf.h"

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
#include "platform/modal_service.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/task_change.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/list_methods.h"

// Null until CreateDisplaySettingsTDF and again after FreeDisplaySettingsTDF; the bound routine
// tests it before use.
TDisplaySettingsTDF* DisplaySettingsTDF = nullptr;

namespace {

// Gives NilT without a project, so callers can compare tasks without testing Project themselves.
TTaskTD CurrentTask() { return Project ? Project->GetTaskTD() : NilT; }

// A list that does not exist counts as having no duplicates, so a Name choice then stands.
bool Duplicates(const TBaseNameList* AList) { return AList && AList->IfDuplicateNames(); }

// Stages 1 and 2 are the ones the messages below call Information and Process. Room, faculty and
// meeting rows are forced to show codes on a click only in these two; in a later stage they keep a
// Name choice unless the all-tasks box is ticked.
bool InformationOrProcessStage() {
  const int stage = StageNoFromTaskTD(CurrentTask());
  return stage == 1 || stage == 2;
}

// A row of three radio buttons (code, name, both) whose ids are the item numbers.
QButtonGroup* RadioRow(QWidget* owner, QGridLayout* grid, int row, const QString& caption, const QStringList& items) {
  auto* group = new QButtonGroup(owner);
  grid->addWidget(new QLabel(caption, owner), row, 0);
  // The id is the item index, which is what ItemIndex returns and what ends up as a digit in the
  // settings string. Column 0 holds the caption, so item i sits in column i + 1.
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], owner);
    group->addButton(button, i);
    grid->addWidget(button, row, i + 1);
  }
  return group;
}

}  // namespace

// checkedId gives -1 when no button is chosen, and a missing group reads the same way, so callers
// have one value to test for "nothing chosen".
int TDisplaySettingsTDF::ItemIndex(const QButtonGroup* AGroup) { return AGroup ? AGroup->checkedId() : -1; }

// An index without a button, -1 included, clears the group. setChecked does not emit a clicked
// signal, so the click handlers connected in the constructor do not run from here.
void TDisplaySettingsTDF::SetItemIndex(QButtonGroup* AGroup, int AIndex) {
  if (!AGroup) return;
  if (QAbstractButton* button = AGroup->button(AIndex)) {
    button->setChecked(true);
    return;
  }
  // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
  // while the buttons are cleared and restored afterwards; without the restore a user could tick
  // several choices in one row.
  AGroup->setExclusive(false);
  for (QAbstractButton* button : AGroup->buttons()) button->setChecked(false);
  AGroup->setExclusive(true);
}

// Lays out the row as RadioRow does, with the number of choices fixed at three: ids 0, 1 and 2 in
// columns 1, 2 and 3, and the caption in column 0.
QButtonGroup* TDisplaySettingsTDF::NameFormatRow(QWidget* AOwner, QGridLayout* AGrid, int ARow, const QString& ACaption) {
  auto* group = new QButtonGroup(AOwner);
  AGrid->addWidget(new QLabel(ACaption, AOwner), ARow, 0);
  for (int i = 0; i < 3; ++i) {
    auto* button = new QRadioButton(AOwner);
    group->addButton(button, i);
    AGrid->addWidget(button, ARow, i + 1);
  }
  return group;
}

bool TDisplaySettingsTDF::NameToBoth(QButtonGroup* AGroup, bool ARepeats) {
  // Only item 1 (name) is changed; 0 (code) and 2 (both) already show the code, which tells
  // repeated names apart.
  if (!ARepeats || ItemIndex(AGroup) != 1) return false;
  SetItemIndex(AGroup, 2);
  return true;
}

void BindDisplaySettingsDialog(const QString& ARoutine, std::function<QDialog*()> ADialog,
                               std::function<void()> AFormShow, std::function<void(int)> AFormClose) {
  // Declared here as int(), so the routine hands the modal result to its caller. The three
  // functions are copied into the binding, so whatever they refer to has to live as long as the
  // routine stays bound.
  DeclareTaskRoutine<int()>(ARoutine);
  BindTaskRoutine<int()>(ARoutine, [ADialog, AFormShow, AFormClose] {
    QDialog* dialog = ADialog();
    // With no dialog the routine answers 0 and neither the show nor the close step is run.
    if (!dialog) return 0;
    AFormShow();
    const int result = ModalService::ExecForm(*dialog);
    // Called for every result, Cancel included, so the close function has to look at the result
    // itself before it stores anything.
    AFormClose(result);
    if (FindIfShowSelectItem()) lblSelectedItemCaption(SelectItemListTypeUnit());
    return result;
  });
}

// Makes all controls once; their values come later from FormShow. Most controls get a group box as
// parent, so Qt deletes them together with the dialog.
TDisplaySettingsTDF::TDisplaySettingsTDF(QWidget* parent) : QDialog(parent) {
  setObjectName("TDisplaySettingsTDF");
  setWindowTitle("Display Settings - Duzivaruz Aduvirerada Module");
  auto* top = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  top->addLayout(left);
  top->addLayout(right);

  auto* names = new QGroupBox("Name Format - Current Task", this);
  auto* grid = new QGridLayout(names);
  grid->addWidget(new QLabel("Code  Name  Both  ", names), 0, 1, 1, 3);
  // Empty captions: the three buttons of a row stand under the shared Code, Name, Both heading in
  // grid row 0, which is why the rows start at 1.
  const QStringList items = {QString(), QString(), QString()};
  int row = 1;
  rgFacultiesNameFormat = RadioRow(names, grid, row++, "Faculties", items);
  rgTeachersNameFormat = RadioRow(names, grid, row++, "Teachers", items);
  rgRoomsNameFormat = RadioRow(names, grid, row++, "Rooms", items);
  rgClassesNameFormat = RadioRow(names, grid, row++, "Classes or Subjects", items);
  rgMeetingNameFormat = RadioRow(names, grid, row++, "Meetings", items);
  rgUnscheduledDutiesNameFormat = RadioRow(names, grid, row++, "Unscheduled Duties", items);
  rgYardDutyAreasNameFormat = RadioRow(names, grid, row++, "Yard Duty Areas", items);
  rgDayNameFormat = RadioRow(names, grid, row++, "Days", items);
  rgPeriodNameFormat = RadioRow(names, grid, row++, "Periods", items);
  rgYardDutySessionNameFormat = RadioRow(names, grid, row++, "Yard Duty Sessions", items);
  // Looks like a name-format row but is not part of the settings string; NameFormatGroup leaves it
  // out.
  rgResetAll = RadioRow(names, grid, row++, "Reset ALL - Current Task", items);
  grid->setColumnStretch(4, 1);  // the three choices stay under their heading
  left->addWidget(names);

  auto* all = new QGroupBox("Name Format - ALL Tasks", this);
  auto* allLayout = new QVBoxLayout(all);
  chkAllTasks = new QCheckBox("Apply above settings to ALL tasks ", all);
  chkNameCodeFixedCol = new QCheckBox("For tasks with names in column 2, override above settings with name / code.", all);
  allLayout->addWidget(chkAllTasks);
  allLayout->addWidget(chkNameCodeFixedCol);
  left->addWidget(all);

  auto* students = new QGroupBox("Student Information", this);
  auto* studentLayout = new QVBoxLayout(students);
  auto* append = new QGroupBox("Students - Append to Name", students);
  auto* appendLayout = new QGridLayout(append);
  const auto box = [](QWidget* owner, const QString& caption) { return new QCheckBox(caption, owner); };
  // Addresses of the member pointers, so the loop below can create each box and store it in its
  // member. The captions array must keep the same order and the same length of 11.
  QCheckBox** appendBoxes[] = {&chkCode,      &chkBOSCode,    &chkRollClass,   &chkYearLevel,
                               &chkHouse,     &chkHomeGroup,  &chkWebChoices,  &chkGender,
                               &chkSpareField1, &chkSpareField2, &chkSpareField3};
  const char* const appendCaptions[] = {"Code",  "BOS Code",    "Roll Class", "Year Level",    "House",        "Home Group",
                                        "Web Choices", "Gender", "Spare Field 1", "Spare Field 2", "Spare Field 3"};
  for (int i = 0; i < 11; ++i) {
    *appendBoxes[i] = box(append, appendCaptions[i]);
    // Six boxes to a column: box 5 (Home Group) lands in row 5 of column 0, box 6 (Web Choices) in
    // row 0 of column 1.
    appendLayout->addWidget(*appendBoxes[i], i % 6, i / 6);
  }
  studentLayout->addWidget(append);
  auto* lists = new QGroupBox("Student Lists", students);
  auto* listsLayout = new QVBoxLayout(lists);
  chkStudentNamesSeparateColumns = box(lists, "Student name details in separate columns");
  chkEmail = box(lists, "Show email addresses");
  listsLayout->addWidget(chkStudentNamesSeparateColumns);
  listsLayout->addWidget(chkEmail);
  studentLayout->addWidget(lists);
  right->addWidget(students);

  auto* reports = new QGroupBox("Reports", this);
  reports->setToolTip("Selected report only");
  auto* reportsLayout = new QGridLayout(reports);
  rgClassOrSubject = RadioRow(reports, reportsLayout, 0, "Show", {"Class", "Subject"});
  right->addWidget(reports);

  auto* timetables = new QGroupBox("Timetable Settings", this);
  auto* ttLayout = new QVBoxLayout(timetables);
  ChkCompress = box(timetables, "Compress");
  chkTranspose = box(timetables, "Transpose (Individual Timetables)");
  chkTranspose->setToolTip(
      "Day in columns and Period in rows (applicable to individual teacher, room and class timetables only)");
  ChkMergeDoubles = box(timetables, "Merge Doubles");
  ChkMergeDoubles->setToolTip("Compress setting only");
  chkRollClassCodes = box(timetables, "Roll Class Code");
  chkRollClassCodes->setToolTip("Show roll class code as a prefix to class or subject");
  chkOneRow = box(timetables, "Timetable items on one row (Individual Timetables) ");
  for (QCheckBox* b : {ChkCompress, chkTranspose, ChkMergeDoubles, chkRollClassCodes, chkOneRow}) ttLayout->addWidget(b);
  right->addWidget(timetables);

  auto* buttons = new QHBoxLayout;
  btnOK = new QPushButton("OK", this);
  btnCancel = new QPushButton("Cancel", this);
  btnOK->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  right->addStretch();
  right->addLayout(buttons);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  // These are clicked signals, sent for a user's click or a call of click(), not for setChecked.
  // Filling the form therefore runs none of the handlers, and code that sets a control has to call
  // the handler itself when it wants its effect, as rgResetAllClick does.
  connect(chkAllTasks, &QCheckBox::clicked, this, [this] { chkAllTasksClick(); });
  connect(chkCode, &QCheckBox::clicked, this, [this] { chkCodeClick(); });
  connect(chkStudentNamesSeparateColumns, &QCheckBox::clicked, this, [this] { chkStudentNamesSeparateColumnsClick(); });
  connect(rgClassesNameFormat, &QButtonGroup::idClicked, this, [this] { rgClassesNameFormatClick(); });
  connect(rgFacultiesNameFormat, &QButtonGroup::idClicked, this, [this] { rgFacultiesNameFormatClick(); });
  connect(rgMeetingNameFormat, &QButtonGroup::idClicked, this, [this] { rgMeetingNameFormatClick(); });
  connect(rgRoomsNameFormat, &QButtonGroup::idClicked, this, [this] { rgRoomsNameFormatClick(); });
  connect(rgTeachersNameFormat, &QButtonGroup::idClicked, this, [this] { rgTeachersNameFormatClick(); });
  connect(rgResetAll, &QButtonGroup::idClicked, this, [this] { rgResetAllClick(); });
}

// Holds the order of the digits in the settings string: position 1 is faculties, 2 teachers, 8
// days, 10 yard duty sessions. Changing the order would give stored strings another meaning. A
// position outside 1 to 10 gives null, which ItemIndex reads as -1 and SetItemIndex ignores.
QButtonGroup* TDisplaySettingsTDF::NameFormatGroup(int APosition) const {
  QButtonGroup* const groups[] = {rgFacultiesNameFormat,         rgTeachersNameFormat,      rgRoomsNameFormat,
                                  rgClassesNameFormat,           rgMeetingNameFormat,       rgUnscheduledDutiesNameFormat,
                                  rgYardDutyAreasNameFormat,     rgDayNameFormat,           rgPeriodNameFormat,
                                  rgYardDutySessionNameFormat};
  return APosition >= 1 && APosition <= 10 ? groups[APosition - 1] : nullptr;
}

// Puts the ten chosen items together as digits. A row with no choice counts as 0 (code), because
// -1 would add two characters and shift the later positions. Teachers on name and the other rows
// on code give 0100000000.
QString TDisplaySettingsTDF::GetSettingsStringValue() const {
  QString value;
  for (int position = 1; position <= 10; ++position)
    value += QString::number(std::max(ItemIndex(NameFormatGroup(position)), 0));
  return value;
}

void TDisplaySettingsTDF::FormShow() {
  // While this is set the handlers still correct a choice but show no message.
  StartUp = true;
  if (RegT) {
    // The row for each kind is looked up through TRegT's own position number, so that numbering
    // and NameFormatGroup have to agree.
    for (TListNameFormat kind : {lfFacultyTD, lfTeacherTD, lfRoomTD, lfClassNameTD, lfMeetingTD, lfUnscheduledDutyTD,
                                 lfYardDutyAreaTD, lfDayTD, lfPeriodTD, lfYardDutySessionTD})
      SetItemIndex(NameFormatGroup(TRegT::GetNameFormatNumberFromListFormat(kind)), RegT->GetNameFormat(kind));
    chkCode->setChecked(RegT->fShowStudentCode);
    chkBOSCode->setChecked(RegT->fShowStudentBOSCode);
    chkRollClass->setChecked(RegT->fShowStudentRollClass);
    chkYearLevel->setChecked(RegT->fShowStudentYearLevel);
    chkHouse->setChecked(RegT->fShowStudentHouse);
    chkHomeGroup->setChecked(RegT->fShowStudentHomeGroup);
    chkWebChoices->setChecked(RegT->fShowStudentWebChoices);
    chkGender->setChecked(RegT->fShowStudentGender);
    chkSpareField1->setChecked(RegT->fShowStudentSpareField1);
    chkSpareField2->setChecked(RegT->fShowStudentSpareField2);
    chkSpareField3->setChecked(RegT->fShowStudentSpareField3);
    chkStudentNamesSeparateColumns->setChecked(RegT->fStudentNamesSeparateColumns);
    chkEmail->setChecked(RegT->fShowEmailAddress);
    SetItemIndex(rgClassOrSubject, RegT->fClassOrSubject);
    ChkCompress->setChecked(RegT->fCompressTT);
    chkTranspose->setChecked(RegT->fTransposeTT);
    ChkMergeDoubles->setChecked(RegT->GetMergeDoubles());
    chkRollClassCodes->setChecked(RegT->fShowRollClassCodeOnTT);
    chkOneRow->setChecked(RegT->fOneRowTT);
  }
  chkNameCodeFixedCol->setChecked(RegCore && RegCore->fNameCodeFixedCol2);
  // The box is a choice for this one run and is not stored, so it starts unticked however the last
  // run ended.
  chkAllTasks->setChecked(false);
  const TTaskTD task = CurrentTask();
  const bool anyTimetable = task == TRMasterTimetables || task == TRFacultyTimetables || task == TRRURTimetables;
  // Compress stays available for the master, faculty and room usage record timetables. Elsewhere
  // it is disabled only when the task is both an individual timetable and one that can be
  // transposed; one of the two alone leaves it enabled.
  ChkCompress->setEnabled(anyTimetable || !(IndividualTimetableTask() && TransposeTimetableTask()));
  chkTranspose->setEnabled(TransposeTimetableTask());
  // Set here as well as in the click handler, because loading the separate-columns box above does
  // not send a clicked signal.
  chkEmail->setEnabled(chkStudentNamesSeparateColumns->isChecked());
  const QStringList spare = ShowStudentSpareFields();
  QCheckBox* const spareBoxes[] = {chkSpareField1, chkSpareField2, chkSpareField3};
  // A spare field without a title hides its box; value() gives an empty text when the list is
  // shorter than three. FormClose leaves out the settings of untitled fields in the same way.
  for (int i = 0; i < 3; ++i) {
    spareBoxes[i]->setText(spare.value(i));
    spareBoxes[i]->setHidden(spareBoxes[i]->text().isEmpty());
  }
  // Reset ALL is a command rather than a setting, so it opens with nothing chosen and the same
  // item can be clicked again in a later run.
  SetItemIndex(rgResetAll, -1);
  StartUp = false;
}

// Without RegT nothing is stored, the RegCore value included. The name formats are passed on
// before WriteSettings so that they are in place when the settings are written.
void TDisplaySettingsTDF::FormClose(int AModalResult) {
  if (AModalResult != mrOk || !RegT) return;
  // The same ten digits go either to all tasks or to the current one alone; the all-tasks box
  // decides.
  if (chkAllTasks->isChecked()) RegT->SetNameFormatAllTasks(GetSettingsStringValue());
  else RegT->SetNameFormat(CurrentTask(), GetSettingsStringValue());
  RegT->fShowStudentCode = chkCode->isChecked();
  RegT->fShowStudentBOSCode = chkBOSCode->isChecked();
  RegT->fShowStudentRollClass = chkRollClass->isChecked();
  RegT->fShowStudentYearLevel = chkYearLevel->isChecked();
  RegT->fShowStudentHouse = chkHouse->isChecked();
  RegT->fShowStudentHomeGroup = chkHomeGroup->isChecked();
  RegT->fShowStudentWebChoices = chkWebChoices->isChecked();
  RegT->fShowStudentGender = chkGender->isChecked();
  // The box of an untitled spare field is hidden, so its state is not stored and the earlier
  // setting is kept.
  if (MiscTD && !MiscTD->fStudentSpareField1.isEmpty()) RegT->fShowStudentSpareField1 = chkSpareField1->isChecked();
  if (MiscTD && !MiscTD->fStudentSpareField2.isEmpty()) RegT->fShowStudentSpareField2 = chkSpareField2->isChecked();
  if (MiscTD && !MiscTD->fStudentSpareField3.isEmpty()) RegT->fShowStudentSpareField3 = chkSpareField3->isChecked();
  RegT->fStudentNamesSeparateColumns = chkStudentNamesSeparateColumns->isChecked();
  RegT->fShowEmailAddress = chkEmail->isChecked();
  // With nothing chosen, 0 (Class) is stored instead of -1.
  RegT->fClassOrSubject = std::max(ItemIndex(rgClassOrSubject), 0);
  RegT->fCompressTT = ChkCompress->isChecked();
  RegT->fTransposeTT = chkTranspose->isChecked();
  RegT->fMergeDoubles = ChkMergeDoubles->isChecked();
  RegT->fShowRollClassCodeOnTT = chkRollClassCodes->isChecked();
  RegT->fOneRowTT = chkOneRow->isChecked();
  RegT->WriteSettings();
  if (RegCore) {
    RegCore->fNameCodeFixedCol2 = chkNameCodeFixedCol->isChecked();
    RegCore->WriteRegistry();
  }
  // Comes after the settings are stored, so a refill of the item list finds the new formats in
  // place.
  if (FindIfShowSelectItem()) FillComboBox(false);
}

namespace {

// A "Name" choice turns to "Both" where the list has duplicate names; true when it turned.
bool NameWithDuplicates(QButtonGroup* AGroup, bool AApplies, const TBaseNameList* AList) {
  // The choice is tested before the list, so duplicates are looked for only when the row stands on
  // Name. AApplies carries the caller's rule about tasks and stages.
  if (!AApplies || TDisplaySettingsTDF::ItemIndex(AGroup) != 1 || !Duplicates(AList)) return false;
  TDisplaySettingsTDF::SetItemIndex(AGroup, 2);
  return true;
}

}  // namespace

void TDisplaySettingsTDF::rgTeachersNameFormatClick() {
  // The correction comes first in the condition because it must happen in any case; StartUp and
  // the all-tasks box only hold back the message. Teachers are corrected in every stage.
  if (NameWithDuplicates(rgTeachersNameFormat, true, TeacherTDList) && !StartUp && !chkAllTasks->isChecked())
    ShowInfo("There are duplicate teacher names in the list of items. The format will be changed to show Name/Code.");
}

void TDisplaySettingsTDF::rgRoomsNameFormatClick() {
  // Rooms are corrected only in the first two stages; in a report task such as TRMasterTimetables
  // a Name choice stays at 1.
  if (NameWithDuplicates(rgRoomsNameFormat, InformationOrProcessStage(), RoomTDList) && !StartUp &&
      !chkAllTasks->isChecked())
    ShowInfo("There are duplicate room names in the list of items. The format will be changed to show Name/Code.");
}

void TDisplaySettingsTDF::rgFacultiesNameFormatClick() {
  if (NameWithDuplicates(rgFacultiesNameFormat, InformationOrProcessStage(), FacultyTDList) && !StartUp &&
      !chkAllTasks->isChecked())
    ShowInfo("Faculty codes must be shown in the Information and Process stages because duplicate names exist.  See " +
             BranchLabelFromTaskTD(TIFacultyNames) + ".");
}

void TDisplaySettingsTDF::rgMeetingNameFormatClick() {
  if (NameWithDuplicates(rgMeetingNameFormat, InformationOrProcessStage(), MeetingTDList) && !StartUp &&
      !chkAllTasks->isChecked())
    ShowInfo("Meeting codes must be shown in the Information and Process stages because duplicate names exist.  See " +
             BranchLabelFromTaskTD(TIMeetings) + ".");
}

void TDisplaySettingsTDF::rgClassesNameFormatClick() {
  // Class names are corrected only in the class information task, and chkAllTasksClick does not
  // include them.
  if (NameWithDuplicates(rgClassesNameFormat, CurrentTask() == TIClassInformation, ClassNameTDList) && !StartUp &&
      !chkAllTasks->isChecked())
    ShowInfo("There are duplicate class names in the list of items. The format will be changed to show Name/Code.");
}

void TDisplaySettingsTDF::chkAllTasksClick() {
  // Unticking the box does not bring back the choices that ticking it changed.
  if (!chkAllTasks->isChecked()) return;
  bool changed = false;
  // The call stands to the left of the "or" so that each of the four rows is corrected; the other
  // way round, the first change would skip the calls that follow. The stage does not matter here,
  // since the formats are to hold for all tasks.
  changed = NameWithDuplicates(rgFacultiesNameFormat, true, FacultyTDList) || changed;
  changed = NameWithDuplicates(rgMeetingNameFormat, true, MeetingTDList) || changed;
  changed = NameWithDuplicates(rgRoomsNameFormat, true, RoomTDList) || changed;
  changed = NameWithDuplicates(rgTeachersNameFormat, true, TeacherTDList) || changed;
  if (changed)
    ShowInfo(QString("Settings were changed to include codes for relevant items where duplicate names exist.") +
             "\r\r" +
             "Where duplicate names exist, codes must be shown for teachers, rooms, faculties, meetings and unscheduled "
             "duties during the Information and Process Stages and for teachers only in the Reports stage. As the "
             "\u2018Apply settings to ALL tasks\u2019 box is ticked, codes must be shown for all duplicate items for all "
             "stages.");
}

void TDisplaySettingsTDF::rgResetAllClick() {
  const int item = ItemIndex(rgResetAll);
  if (item < 0) return;
  // Sets the rows directly, so their click handlers and messages do not run.
  for (int position = 1; position <= 10; ++position) SetItemIndex(NameFormatGroup(position), item);
  // Corrects the rows again when the all-tasks box is ticked. Reset to Name with only teacher
  // names repeated then gives 1211111111; with the box unticked it gives 1111111111.
  chkAllTasksClick();
}

// Puts the tick back when codes are needed to tell students apart. Ticking the box is always
// accepted, and a list of at most one student is not searched for duplicates.
void TDisplaySettingsTDF::chkCodeClick() {
  if (chkCode->isChecked() || !StudentTDList || StudentTDList->Count() <= 1 || !StudentTDList->IfDuplicateNames())
    return;
  chkCode->setChecked(true);
  if (!StartUp) ShowInfo("Student codes must be shown because duplicate names exist.");
}

void TDisplaySettingsTDF::chkStudentNamesSeparateColumnsClick() {
  // Only enables or disables the email box; its tick is kept and FormClose stores it either way.
  chkEmail->setEnabled(chkStudentNamesSeparateColumns->isChecked());
}

void CreateDisplaySettingsTDF(QWidget* AOwner) {
  // A second call neither makes another dialog nor binds the routine again.
  if (DisplaySettingsTDF) return;
  DisplaySettingsTDF = new TDisplaySettingsTDF(AOwner);
  BindTaskRoutine<TUnitRoutineTD>("TDisplaySettingsTDF.ShowModal", [](const TUnitCallTD&) {
    // The routine goes through the global pointer and captures nothing, so it does nothing once
    // the dialog has been freed.
    if (!DisplaySettingsTDF) return;
    DisplaySettingsTDF->FormShow();
    DisplaySettingsTDF->FormClose(ModalService::ExecForm(*DisplaySettingsTDF));
  });
}

void FreeDisplaySettingsTDF() {
  delete DisplaySettingsTDF;
  // Cleared so that the routine, which may still be bound, finds no dialog, and so that a later
  // CreateDisplaySettingsTDF makes a new one.
  DisplaySettingsTDF = nullptr;
}
