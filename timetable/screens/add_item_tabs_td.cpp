/*
 * Adds the tabs whose items mostly consist of chosen members, such as meetings, faculty groups and
 * room usage records, and holds their required-field tests, defaults and recording. A select
 * button runs the include/exclude dialog on a string list and shows the outcome in the tab's list
 * view; recording later turns those strings back into model objects. The lists are global and made
 * on demand: clearing a tab empties its list, and FreeAddItemStringListsTD deletes them all after
 * a recording. The strings can be resolved only in the name format they were chosen in, so that
 * format must still be known when the item is recorded. The functions ending in MoreTD are reached
 * through the switches of the timetable rules, which test the form for null first.
 */
#include "timetable/screens/add_item_tabs_td.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/system_services.h"
#include "core/the_number.h"
#include "platform/radio_group.h"
#include "core/project.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/screens/ti_class_information_unit.h"
#include "timetable/screens/ti_mrcgs_unit.h"
#include "timetable/screens/ti_rurs_unit.h"
#include "ui/dialogs/add_item_fields.h"
#include "timetable/screens/add_item_rules_td.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/grid/list_methods.h"

// Each pointer is null until Selection or Fresh makes its list, so code here goes through those
// two and does not dereference the pointers itself.
QStringList* MRCGsl = nullptr;
QStringList* MeetingTchListSl = nullptr;
QStringList* FacultyGroupsSL = nullptr;
QStringList* AdjacentAllocationsSL = nullptr;
QStringList* RURsl = nullptr;
QStringList* RURsl2 = nullptr;
// A room usage record is built from two selections, and the second may be made in another name
// format. The format of the first is kept here so that its entries can still be found.
quint8 NameFormatIncExcFirst = 0;

namespace {

constexpr int kDutyLoadLimit = 72000000;   // hundredths, either sign
constexpr int kMeetingLoadLimit = 100000;  // 1000.00

// Makes the list if needed and empties it; used when a tab is cleared.
QStringList*& Fresh(QStringList*& AList) {
  if (!AList) AList = new QStringList;
  AList->clear();
  return AList;
}

// Makes the list if needed but keeps its entries; used when choosing and recording. After the
// lists have been freed it yields an empty list instead of a null pointer.
QStringList& Selection(QStringList*& AList) {
  if (!AList) AList = new QStringList;
  return *AList;
}

QPushButton* AddButton(QFormLayout* ALayout, const QString& ACaption, const char* AName) {
  auto* button = new QPushButton(ACaption);
  button->setObjectName(AName);
  ALayout->addRow(button);
  return button;
}

QListWidget* AddListView(QFormLayout* ALayout, const char* AName) {
  auto* view = new QListWidget;
  view->setObjectName(AName);
  view->setMaximumHeight(90);
  ALayout->addRow(view);
  return view;
}

// The label is created here and not by the form layout, so that a caller can keep a pointer to it
// through ALabelOut.
QComboBox* AddCombo(QFormLayout* ALayout, const QString& ALabel, const char* AName, bool AEditable,
                    QLabel** ALabelOut = nullptr) {
  auto* combo = new QComboBox;
  combo->setObjectName(AName);
  combo->setEditable(AEditable);
  auto* label = new QLabel(ALabel);
  ALayout->addRow(label, combo);
  if (ALabelOut) *ALabelOut = label;
  return combo;
}

QString Trimmed(const QLineEdit* AEdit) { return AEdit->text().trimmed(); }

// Both kinds of room usage record run under the one task TIRURs, so only the add type tells them
// apart.
bool IsRURByTeachers() { return AddItemType == atRURTeachers; }

// A conversion that fails is refused with the field's check message, never recorded.
bool ReadDecimal(QLineEdit* AEdit, int AMin, int AMax, int& AValue) {
  const QString text = Trimmed(AEdit);
  const bool valid = AMin < 0 ? CharCheck(text, ch2Dec) && FloatRange2DecCheck(text, AMin / 100, AMax / 100)
                              : FloatRange2DecPosCheck(text, AMin, AMax);
  if (text.isEmpty() || !valid) {
    // An empty text is refused too. Checking a text that is no number makes LastCheckMessage hold
    // a message to show for it.
    if (text.isEmpty()) FloatRange2DecPosCheck(QStringLiteral("x"), qMax(AMin, 0), AMax);
    ShowError(LastCheckMessage());
    AEdit->setFocus();
    return false;
  }
  AValue = DecimalRead(text);
  return true;
}

// --- Recording --------------------------------------------------------------------------------------------

bool RecordDuty(int APosition) {
  TAddItemTDF* f = AddItemTDF;
  if (!RecheckFields(f->DutyFields)) return false;
  int load = 0;
  if (!ReadDecimal(f->lbledtDutyLoad, -kDutyLoadLimit, kDutyLoadLimit, load)) return false;
  auto* duty = new TUnscheduledDutyTD(Trimmed(f->lbledtDutyName), Trimmed(f->lbledtDutyCode),
                                      f->cbDutyTeacher->currentText(), GetGuid(QString()), load, APosition + 1);
  UnscheduledDutyList()->Insert(APosition, duty);
  UnscheduledDutyList()->OrderNoUpdate();
  return true;
}

bool RecordRollClass(int APosition) {
  TAddItemTDF* f = AddItemTDF;
  if (!RecheckFields(f->RollClassFields)) return false;
  // The year level is passed as the code shown in the box; the blank first entry gives an empty
  // text.
  auto* rollClass = new TRollClassTD(Trimmed(f->lbledtRollClassName), Trimmed(f->lbledtRollClassCode),
                                     f->cbRollClassYearLevel->currentText(), GetGuid(QString()), APosition + 1);
  RollClassList()->Insert(APosition, rollClass);
  RollClassList()->OrderNoUpdate();
  return true;
}

// Field checks and load come first, so a refusal leaves the meeting list untouched. Between the
// last selection and this call the name format must not change, because AddTeachers receives the
// entries together with the current format.
bool RecordMeeting(int APosition) {
  TAddItemTDF* f = AddItemTDF;
  if (!RecheckFields(f->MeetingFields)) return false;
  int load = 0;
  if (!ReadDecimal(f->lbledtMeetingLoad, 0, kMeetingLoadLimit, load)) return false;
  auto* meeting = new TMeetingTD(Trimmed(f->lbledtMeetingName), Trimmed(f->lbledtMeetingCode), GetGuid(QString()), load,
                                 APosition + 1);
  MeetingList()->Insert(APosition, meeting);
  meeting->AddTeachers(Selection(MeetingTchListSl), NameFormatIncExc());
  MeetingList()->OrderNoUpdate();
  MainListColRow();
  return true;
}

// Turns the chosen entries into faculties before anything is created, so an empty result can be
// refused without having to remove a group again.
bool RecordFacultyGroup(int APosition) {
  TAddItemTDF* f = AddItemTDF;
  if (!RecheckFields(f->FacultyGroupFields)) return false;
  QList<TFacultyTD*> faculties;
  // Entries that match no faculty in the current name format are skipped, so the group can end up
  // with fewer members than were chosen.
  for (const QString& entry : Selection(FacultyGroupsSL))
    if (auto* faculty = static_cast<TFacultyTD*>(FacultyList()->ObjectFromNameFormat(entry, NameFormatIncExc())))
      faculties << faculty;
  // A group without faculties would vanish again: refuse it instead of reporting it as recorded.
  if (faculties.isEmpty()) {
    ShowInfo(QStringLiteral("Select at least one faculty for the faculty group."));
    f->btnSelectFaculties->setFocus();
    return false;
  }
  auto* group = new TFacultyGroupTD(Trimmed(f->lbledtFacultyGroupName), APosition + 1, GetGuid(QString()),
                                    Trimmed(f->lbledtFacultyGroupCode));
  FacultyGroupList()->Insert(APosition, group);
  FacultyGroupList()->OrderNoUpdate();
  SetTheNumber(APosition, lnFacultyGroupTD);
  // The group's own list is emptied before the chosen faculties go in, so it holds these alone.
  // UpDateListFaculties comes last, once the members are complete.
  group->DeleteFacultyList();
  for (TFacultyTD* faculty : faculties) group->AddFaculty(faculty);
  group->UpDateListFaculties();
  return true;
}

bool RecordYardDutyArea(int APosition) {
  TAddItemTDF* f = AddItemTDF;
  if (!RecheckFields(f->YardDutyAreaFields)) return false;
  auto* area = new TYardDutyAreaTD(f->lbledtYardDutyAreaName->text().trimmed(), Trimmed(f->lbledtYardDutyAreaCode),
                                   GetGuid(QString()), 1, APosition + 1);
  YardDutyAreaList()->Insert(APosition, area);
  YardDutyAreaList()->OrderNoUpdate();
  return true;
}

// Checks the name, then resolves the groups, and creates the rule only when both succeed.
bool RecordAdjacentAllocation(int APosition) {
  TAddItemTDF* f = AddItemTDF;
  if (!RecheckFields(f->AdjacentFields)) return false;
  const QString name = Trimmed(f->lbledtAdjacentName);
  // Names are compared without regard to case, so "Maths" is refused when "MATHS" exists. The name
  // is stored as the rule's code, which is why GetCode is what it is compared with.
  for (const TAdjacentAllocationTD* rule : AdjacentAllocationTDList->Records())
    if (rule->GetCode().compare(name, Qt::CaseInsensitive) == 0) {
      ShowInfo("The Name " + name + " already exists.");
      return false;
    }
  // Several class groups can lead to the same group, so a group already in the list is not added
  // twice. Codes are matched with regard to case, and entries without a class group or group are
  // passed over.
  QList<TGroupTD*> groups;
  for (const QString& code : Selection(AdjacentAllocationsSL)) {
    auto* classGroup = static_cast<TClassGroupTD*>(ClassGroupList()->ObjectFromCodeCaseSensitive(code));
    if (TGroupTD* group = classGroup ? classGroup->GetGroup() : nullptr; group && !groups.contains(group))
      groups << group;
  }
  if (groups.isEmpty()) {
    ShowInfo(QStringLiteral("None of the chosen groups was found; no adjacent allocation has been recorded."));
    return false;
  }
  // The counts keep the order of the edits on the tab: doubles, triples, quads, then 2, 3, 4 and
  // more than 4 periods. The constructor takes them in that order, and an edit without a number
  // counts as 0.
  int counts[7];
  for (int n = 0; n < 7; ++n) counts[n] = NumberOr(f->lbledtAdjacentCounts[n], 0);
  auto* rule = new TAdjacentAllocationTD(name, QString(), GetGuid(QString()), counts[0], counts[1], counts[2], counts[3],
                                         counts[4], counts[5], counts[6], APosition + 1, f->chkCanExceed->isChecked());
  AdjacentAllocationTDList->Insert(APosition, rule);
  AdjacentAllocationTDList->OrderNoUpdate();
  // The groups are attached after the rule is in the list, and the sorting follows because it
  // works on the lists just filled.
  for (TGroupTD* group : groups) rule->_ListGroups.Add(group);
  AdjacentAllocationTDList->SortGroupLists();
  return true;
}

// Records a room usage record with its teachers or classes and its rooms. Entries that cannot be
// found are skipped without a message.
bool RecordRUR(int APosition) {
  TAddItemTDF* f = AddItemTDF;
  if (!RecheckFields(f->RURFields)) return false;
  const bool byTeachers = IsRURByTeachers();
  const int choice = AddItemF ? AddItemF->rgAddPosition->ItemIndex() : 1;
  // Choice 3 appends and choice 2 puts the record first, whatever APosition says. Any other
  // choice, or a missing dialog, uses APosition held within the list: with 4 records a position of
  // 6 becomes 4, and the record gets order number 5.
  const int position = choice == 3 ? RURTDList->Count() : choice == 2 ? 0 : qBound(0, APosition, RURTDList->Count());
  auto* rur = new TRURTD(Trimmed(f->lbledtRURName), Trimmed(f->lbledtRURCode), GetGuid(QString()), position + 1);
  RURTDList->Insert(position, rur);
  RURTDList->OrderNoUpdate();
  // The first list holds teachers or classes, depending on the add type, and is read in the format
  // saved when it was chosen. Class names are matched with regard to case.
  for (const QString& entry : Selection(RURsl)) {
    if (byTeachers) {
      if (auto* teacher = static_cast<TTeacherTD*>(TeacherList()->ObjectFromNameFormat(entry, NameFormatIncExcFirst)))
        rur->AddTeacher(teacher);
    } else if (auto* className = static_cast<TClassNameTD*>(
                   ClassNameList()->ObjectFromNameFormatCaseSensitive(entry, NameFormatIncExcFirst))) {
      rur->AddClassName(className);
    }
  }
  // The rooms were chosen last, so the current name format is the one that fits them.
  for (const QString& entry : Selection(RURsl2))
    if (auto* room = static_cast<TRoomTD*>(RoomList()->ObjectFromNameFormat(entry, NameFormatIncExc())))
      rur->AddRoom(room);
  // Both calls are given the record and so have to wait until its teachers or classes and its
  // rooms are attached.
  TestForExtraTeachersClassesAndRooms(rur, byTeachers, false);
  TestForExtraTeachersClassesAndRooms(rur, byTeachers, true);
  return true;
}

// Passes the work to AddClasses unless the class box is empty while a teacher, faculty or room is
// given. A form with all four boxes empty is passed on as well: a room alone is refused, a class
// with a room is not.
bool RecordClass(int APosition) {
  TAddItemTDF* f = AddItemTDF;
  const QString text = f->cbClass->currentText().trimmed();
  const bool noneOther = f->cbTeacher->currentText().trimmed().isEmpty() &&
                         f->cbFaculty->currentText().trimmed().isEmpty() && f->cbRoom->currentText().trimmed().isEmpty();
  if (!text.isEmpty() || noneOther) return AddClasses(APosition);
  // Read before the error is shown, so that the focus can be put back where the user was.
  QWidget* had = f->focusWidget();
  ShowError("The class" + text + " has not been recorded.  Class codes (not names) must be entered when " +
            "creating a new class.  Class codes cannot exceed 15 characters.");
  // In an editable combo box the inner line edit can hold the focus, so a box also matches when it
  // contains the widget that had it. If the focus was elsewhere, none of the four boxes takes it.
  for (QWidget* box : {static_cast<QWidget*>(f->cbClass), static_cast<QWidget*>(f->cbRoom),
                       static_cast<QWidget*>(f->cbFaculty), static_cast<QWidget*>(f->cbTeacher)})
    if (had == box || box->isAncestorOf(had)) box->setFocus();
  return false;
}

}  // namespace

// --- The tabs -----------------------------------------------------------------------------------------------

void TAddItemTDF::BuildMemberTabs() {
  QFormLayout* form = nullptr;
  NewTab(pcAddItemTD, "Unscheduled Duties", "tsAddUnscheduledDutyName", &form, 2);
  lbledtDutyCode = AddEdit(form, "Code*", "lbledtDutyCode");
  lbledtDutyName = AddEdit(form, "Name*", "lbledtDutyName");
  lbledtDutyLoad = AddEdit(form, "Load", "lbledtDutyLoad");
  lbledtDutyLoad->setToolTip("Enter a number between -720000 - 720000");
  cbDutyTeacher = AddCombo(form, "Teacher", "cbDutyTeacher", false);
  FillOnEntry.push_back({lbledtDutyCode, lbledtDutyName});
  // The duty load is the one decimal field here with a negative lower limit, matching the range
  // RecordDuty passes to ReadDecimal.
  DutyFields = {Text(lbledtDutyCode, ch15), Text(lbledtDutyName, ch80),
                Decimal(lbledtDutyLoad, kDutyLoadLimit, -kDutyLoadLimit)};

  NewTab(pcAddItemTD, "MRCGs", "tsAddMRCG", &form, 5);
  form->addRow(new QLabel("Enter # in MRCG label to show Roll Class code rather than MRCG label in timetables"));
  btnSelectMRCG = AddButton(form, "Select Roll Class Groups*", "btnSelectMRCG");
  edtMRCGCode = AddEdit(form, "Label", "edtMRCGCode");
  edtMRCGName = AddEdit(form, "Name", "edtMRCGName");
  lvMRCG = AddListView(form, "lvMRCG");
  MRCGFields = {Text(edtMRCGCode, ch15), Text(edtMRCGName, ch80)};

  NewTab(pcAddItemTD, "Roll Classes", "tsAddRollClasses", &form, 6);
  lbledtRollClassName = AddEdit(form, "Name*", "lbledtRollClassName");
  lbledtRollClassCode = AddEdit(form, "Code*", "lbledtRollClassCode");
  cbRollClassYearLevel = AddCombo(form, "Year Level", "cbRollClassYearLevel", false);
  // The other way round from the other tabs: an empty name is filled from the code.
  // ClearFormMoreTD therefore puts the focus on the code first.
  FillOnEntry.push_back({lbledtRollClassName, lbledtRollClassCode});
  RollClassFields = {Text(lbledtRollClassName, ch80), Text(lbledtRollClassCode, ch15)};

  NewTab(pcAddItemTD, "Meetings", "tsAddMeeting", &form);
  btnSelectMeetingTeachers = AddButton(form, "Select Teachers*", "btnSelectMeetingTeachers");
  lbledtMeetingName = AddEdit(form, "Name*", "lbledtMeetingName");
  lbledtMeetingCode = AddEdit(form, "Code*", "lbledtMeetingCode");
  lbledtMeetingLoad = AddEdit(form, "Load", "lbledtMeetingLoad");
  lbledtMeetingLoad->setToolTip("Enter a number between 0.00-1000.00");
  lvMeeting = AddListView(form, "lvMeeting");
  FillOnEntry.push_back({lbledtMeetingCode, lbledtMeetingName});
  MeetingFields = {Text(lbledtMeetingName, ch80), Text(lbledtMeetingCode, ch15),
                   Decimal(lbledtMeetingLoad, kMeetingLoadLimit, 0, false)};

  NewTab(pcAddItemTD, "Faculty Groups", "tsFacultyGroupName", &form);
  btnSelectFaculties = AddButton(form, "Select Faculties*", "btnSelectFaculties");
  lbledtFacultyGroupName = AddEdit(form, "Name*", "lbledtFacultyGroupName");
  lbledtFacultyGroupCode = AddEdit(form, "Code*", "lbledtFacultyGroupCode");
  lvFacultyGroups = AddListView(form, "lvFacultyGroups");
  FillOnEntry.push_back({lbledtFacultyGroupCode, lbledtFacultyGroupName});
  FacultyGroupFields = {Text(lbledtFacultyGroupName, ch80), Text(lbledtFacultyGroupCode, ch15)};

  NewTab(pcAddItemTD, "Yard Duty Areas", "tsYardDutyAreaName", &form);
  lbledtYardDutyAreaName = AddEdit(form, "Yard Duty Area Name*", "lbledtYardDutyAreaName");
  lbledtYardDutyAreaCode = AddEdit(form, "Code (2 characters)", "lbledtYardDutyAreaCode");
  lbledtYardDutyAreaCode->setToolTip("Entry must have no more than 2 characters");
  YardDutyAreaFields = {Text(lbledtYardDutyAreaName, ch80), Text(lbledtYardDutyAreaCode, ch2)};

  NewTab(pcAddItemTD, "Room Usage Records", "tsRUR", &form);
  // The caption is a starting value; ClearFormMoreTD changes it to teachers when the add type asks
  // for them.
  btnSelectRURFirst = AddButton(form, "Select Classes*", "btnSelectRURFirst");
  lbledtRURName = AddEdit(form, "Name*", "lbledtRURName");
  lbledtRURCode = AddEdit(form, "Code*", "lbledtRURCode");
  btnSelectRURRooms = AddButton(form, "Select Rooms*", "btnSelectRURRooms");
  lvRURClasses = AddListView(form, "lvRURClasses");
  lvRURRooms = AddListView(form, "lvRURRooms");
  RURFields = {Text(lbledtRURName, ch80), Text(lbledtRURCode, ch15)};

  NewTab(pcAddItemTD, "Adjacent Allocations", "tsAdjacentAllocations", &form);
  btnSelectAdjacentGroups = AddButton(form, "Select Roll Class Groups*", "btnSelectAdjacentGroups");
  lbledtAdjacentName = AddEdit(form, "Adjacent Allocation Name*", "lbledtAdjacentName");
  form->addRow(new QLabel("Number of Adjacent Allocations Required:"));
  // Labels, object names and edits share one index, and RecordAdjacentAllocation hands the counts
  // to the constructor by that index, so the order of all of them must stay the same.
  const char* const countLabels[7] = {"Doubles", "Triples", "Quads", "2 Periods", "3 Periods", "4 Periods", ">4 Periods"};
  const char* const countNames[7] = {"lbledtAdjacentDoubles", "lbledtAdjacentTriples", "lbledtAdjacentQuads",
                                     "lbledtAdjacent2Periods", "lbledtAdjacent3Periods", "lbledtAdjacent4Periods",
                                     "lbledtAdjacentMore4Periods"};
  for (int n = 0; n < 7; ++n) {
    lbledtAdjacentCounts[n] = AddEdit(form, countLabels[n], countNames[n]);
    DigitsOnly(lbledtAdjacentCounts[n]);
  }
  chkCanExceed = new QCheckBox("Can Exceed");
  form->addRow(chkCanExceed);
  lvAdjacentAllocation = AddListView(form, "lvAdjacentAllocation");
  AdjacentFields = {Text(lbledtAdjacentName, ch80)};

  NewTab(pcAddItemTD, "Class Information", "tsClassInformation", &form);
  lblGroup = new QLabel;
  lblGroup->setObjectName("lblGroup");
  form->addRow(lblGroup);
  cbPeriods = AddCombo(form, "Periods", "cbPeriods", false, &lblPeriods);
  cbDoubles = AddCombo(form, "Doubles", "cbDoubles", false, &lblDoubles);
  cbTeacher = AddCombo(form, "Teacher (leave blank if specifying Faculty)", "cbTeacher", true);
  cbClass = AddCombo(form, "Class (for new class type code - case sensitive)", "cbClass", true);
  cbRoom = AddCombo(form, "Room (leave blank for 'spare' room)", "cbRoom", true);
  cbFaculty = AddCombo(form, "Faculty", "cbFaculty", true);
  // The combo box has a line edit because it was made editable; a plain one would give a null
  // pointer here. editingFinished also fires when the focus leaves, so nothing is checked while
  // the form is closing or Cancel has taken the focus.
  connect(cbClass->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    if (QueryClose || (AddItemF && AddItemF->btnCancel->hasFocus())) return;
    const QString text = cbClass->currentText();
    // A code of 15 characters passes and one of 16 is refused, in line with the limit named in the
    // message.
    if (text.size() >= 16) {
      ShowError("The class " + text + " has not been recorded. Class codes (not names) must be entered when creating a "
                "new class. Class codes cannot exceed 15 characters.");
      return;
    }
    ShowBalloonMessageBox(cbClass, ch15, false);
  });
  for (QComboBox* box : {cbTeacher, cbRoom, cbFaculty}) connect(box, &QComboBox::currentTextChanged, this, [] { HideBalloon(); });

  connect(btnSelectMRCG, &QPushButton::clicked, this, [] { btnSelectClickResponse(atMRCG); });
  connect(btnSelectMeetingTeachers, &QPushButton::clicked, this, [] { btnSelectClickResponse(atMeeting); });
  connect(btnSelectFaculties, &QPushButton::clicked, this, [] { btnSelectClickResponse(atFacultyGroupName); });
  connect(btnSelectAdjacentGroups, &QPushButton::clicked, this, [] { btnSelectClickResponse(atAdjacentAllocations); });
  // The add type is read at the click and not when the connection is made, because this button
  // serves both classes and teachers.
  connect(btnSelectRURFirst, &QPushButton::clicked, this, [] { btnSelectClickResponse(AddItemType); });
  connect(btnSelectRURRooms, &QPushButton::clicked, this, [] { btnSelectRoomsClick(); });
  // The count edits are not part of AdjacentFields, so the general wiring passes them by and they
  // need this connection of their own.
  for (QLineEdit* edit : lbledtAdjacentCounts)
    connect(edit, &QLineEdit::textChanged, this, [] { UpdateAddItemButtons(); });
}

// Works through the addresses of the pointers so that the globals themselves become null. Deleting
// a null pointer does nothing, so lists that were never made, or a second call, cause no trouble.
void FreeAddItemStringListsTD() {
  for (QStringList** list : {&MRCGsl, &MeetingTchListSl, &FacultyGroupsSL, &AdjacentAllocationsSL, &RURsl, &RURsl2}) {
    delete *list;
    *list = nullptr;
  }
}

// Runs one selection from start to finish: takes the choice shown in the tab's view, lets the
// dialog change it, shows the result, moves the focus and updates the buttons.
void btnSelectClickResponse(TAddItemType AType) {
  TAddItemTDF* f = AddItemTDF;
  if (!f) return;
  // The dialog is not opened when there is too little to combine. The present selection is shown
  // again, so view and list agree even though nothing was chosen.
  if (AType == atMRCG && (RollClassList()->Count() < 2 || ClassGroupList()->Count() < 2)) {
    ShowInfo("At least two roll classes with two or more groups of classes are needed to form a multi roll class group.");
    showSlelectedItemInLable(f->lvMRCG, Selection(MRCGsl));
    UpdateAddItemButtons();
    return;
  }
  // List is a reference to the global pointer, so that a list made by Selection is stored in the
  // global. A plain pointer here would leave the global null and the recording would find nothing.
  struct TPick {
    QStringList*& List;
    QListWidget* View;
    TListType Kind;
  };
  auto pick = [&]() -> TPick {
    switch (AType) {
      case atMRCG: return {MRCGsl, f->lvMRCG, ltMRCGTD};
      case atMeeting: return {MeetingTchListSl, f->lvMeeting, ltTeacherTD};
      case atFacultyGroupName: return {FacultyGroupsSL, f->lvFacultyGroups, ltFacultyGroupFacultiesTD};
      case atAdjacentAllocations: return {AdjacentAllocationsSL, f->lvAdjacentAllocation, ltAdjacentAllocationTD};
      // Both kinds of room usage record end here and share list and view; only the kind of entry
      // offered differs.
      default: return {RURsl, f->lvRURClasses, AType == atRURTeachers ? ltTeacherTD : ltClassNameTD};
    }
  }();
  QStringList& sl = Selection(pick.List);
  // The list is rebuilt from the view before the dialog opens, so the view decides what is
  // preselected. When ListViewChosen finds no choice in it, the dialog starts from an empty list.
  sl.clear();
  if (ListViewChosen(pick.View))
    for (int i = 0; i < pick.View->count(); ++i) sl << pick.View->item(i)->text();
  const bool ok = SelectSLFromListType(sl, pick.Kind);
  // The list is shown whatever the dialog returned; the result only steers the focus and the
  // message below.
  showSlelectedItemInLable(pick.View, sl);
  switch (AType) {
    case atMRCG:
      if (ok)
        f->edtMRCGCode->setFocus();
      else
        ShowInfo("Select at least two groups for a multi roll class group.");
      break;
    case atMeeting:
      if (ok) f->lbledtMeetingName->setFocus();
      break;
    case atAdjacentAllocations:
      if (ok) f->lbledtAdjacentName->setFocus();
      break;
    case atFacultyGroupName: f->lbledtFacultyGroupName->setFocus(); break;
    default:
      // Saved at once, before the room selection can change the current format. RecordRUR needs it
      // to find these teachers or classes again.
      NameFormatIncExcFirst = NameFormatIncExc();
      f->btnSelectRURRooms->setFocus();
      break;
  }
  UpdateAddItemButtons();
}

// The second selection of a room usage record. It saves no name format of its own, since RecordRUR
// reads the rooms in the format current at that time.
void btnSelectRoomsClick() {
  TAddItemTDF* f = AddItemTDF;
  if (!f) return;
  QStringList& sl = Selection(RURsl2);
  sl.clear();
  if (ListViewChosen(f->lvRURRooms))
    for (int i = 0; i < f->lvRURRooms->count(); ++i) sl << f->lvRURRooms->item(i)->text();
  const bool ok = SelectSLFromListType(sl, ltRoomTD);
  showSlelectedItemInLable(f->lvRURRooms, sl);
  if (ok && !sl.isEmpty()) f->lbledtRURCode->setFocus();
  UpdateAddItemButtons();
}

// Tells whether the required fields and selections of a task are present. It uses the form without
// a test, which EnableDisableButtonsTD has already made.
bool RequiredFilledMoreTD(TTaskTD ATask) {
  TAddItemTDF* f = AddItemTDF;
  switch (ATask) {
    case TIUnscheduledDuties: return Filled(f->lbledtDutyName) && Filled(f->lbledtDutyCode);
    case TIRollClassNames: return Filled(f->lbledtRollClassCode) && Filled(f->lbledtRollClassName);
    case TIFacultyGroups:
      return Filled(f->lbledtFacultyGroupName) && Filled(f->lbledtFacultyGroupCode) && ListViewChosen(f->lvFacultyGroups);
    case TIMeetings: return Filled(f->lbledtMeetingName) && Filled(f->lbledtMeetingCode) && ListViewChosen(f->lvMeeting);
    // Nothing is required up front here; RecordClass decides about the combination of boxes when
    // the item is added.
    case TIClassInformation: return true;
    case TIMRCGs: return ListViewChosen(f->lvMRCG);
    case TIRURs:
      return Filled(f->lbledtRURName) && Filled(f->lbledtRURCode) && ListViewChosen(f->lvRURRooms) &&
             ListViewChosen(f->lvRURClasses);
    // One chosen group is not enough here: the view must show at least two.
    case TIAdjacentAllocations:
      return Filled(f->lbledtAdjacentName) && ListViewChosen(f->lvAdjacentAllocation) &&
             f->lvAdjacentAllocation->count() >= 2;
    // Only the name is asked for; an empty code does not hold back the button.
    case TIYardDutyAreaNames: return !f->lbledtYardDutyAreaName->text().isEmpty();
    default: return false;
  }
}

// Sets the defaults for the tasks ClearFormTD does not handle itself. Selection lists are emptied
// with Fresh and shown at once, so list and view start out equal; ClearFormTD updates the buttons
// afterwards.
void ClearFormMoreTD(TTaskTD ATask) {
  TAddItemTDF* f = AddItemTDF;
  switch (ATask) {
    case TIUnscheduledDuties:
      f->lbledtDutyCode->clear();
      f->lbledtDutyName->clear();
      f->lbledtDutyLoad->setText("1.00");
      // Refilled at each clear, so the box follows the teachers currently included. The blank
      // entry on top lets the user go back to no teacher.
      f->cbDutyTeacher->clear();
      f->cbDutyTeacher->addItem(QString());
      for (const TTeacherTD* teacher : TeacherList()->Records())
        if (teacher->GetIncluded()) f->cbDutyTeacher->addItem(teacher->NameFormat(GetNameFormatFromListType(ltTeacherTD)));
      // Adding to an empty box selects its first entry; -1 leaves nothing selected, and the text
      // recorded is then empty.
      f->cbDutyTeacher->setCurrentIndex(-1);
      f->lbledtDutyName->setFocus();
      break;
    case TIMRCGs:
      showSlelectedItemInLable(f->lvMRCG, *Fresh(MRCGsl));
      f->edtMRCGCode->clear();
      f->edtMRCGName->clear();
      f->btnSelectMRCG->setFocus();
      break;
    case TIRollClassNames:
      f->lbledtRollClassName->clear();
      f->lbledtRollClassCode->clear();
      f->cbRollClassYearLevel->clear();
      // The blank entry comes first and is selected as soon as it is added, so a roll class has no
      // year level until one is chosen.
      f->cbRollClassYearLevel->addItem(QString());
      for (const TYearLevelTD* yearLevel : YearLevelList()->Records())
        if (yearLevel->GetIncluded()) f->cbRollClassYearLevel->addItem(yearLevel->GetCode());
      f->lbledtRollClassCode->setFocus();
      break;
    case TIMeetings:
      showSlelectedItemInLable(f->lvMeeting, *Fresh(MeetingTchListSl));
      // Proposes a name from the number of meetings: with 3 recorded it is "Meeting 4". The name
      // is not checked against existing ones here.
      f->lbledtMeetingName->setText("Meeting " + QString::number(MeetingList()->Count() + 1));
      f->lbledtMeetingCode->clear();
      f->lbledtMeetingLoad->setText("0.00");
      f->lbledtMeetingName->setFocus();
      break;
    case TIFacultyGroups:
      showSlelectedItemInLable(f->lvFacultyGroups, *Fresh(FacultyGroupsSL));
      f->lbledtFacultyGroupName->clear();
      f->lbledtFacultyGroupCode->clear();
      f->lbledtFacultyGroupName->setFocus();
      break;
    case TIYardDutyAreaNames:
      f->lbledtYardDutyAreaName->clear();
      f->lbledtYardDutyAreaCode->clear();
      f->lbledtYardDutyAreaName->setFocus();
      break;
    case TIAdjacentAllocations:
      showSlelectedItemInLable(f->lvAdjacentAllocation, *Fresh(AdjacentAllocationsSL));
      f->lbledtAdjacentName->clear();
      for (QLineEdit* edit : f->lbledtAdjacentCounts) edit->clear();
      f->chkCanExceed->setChecked(true);
      f->btnSelectAdjacentGroups->setFocus();
      break;
    case TIRURs: {
      showSlelectedItemInLable(f->lvRURClasses, *Fresh(RURsl));
      showSlelectedItemInLable(f->lvRURRooms, *Fresh(RURsl2));
      f->btnSelectRURFirst->setText(IsRURByTeachers() ? "Select Teachers*" : "Select Classes*");
      // One text serves as both name and code: with 4 records present both read "RUR 5".
      const QString next = "RUR " + QString::number(RURTDList->Count() + 1);
      f->lbledtRURName->setText(next);
      f->lbledtRURCode->setText(next);
      f->lbledtRURCode->setFocus();
      break;
    }
    case TIClassInformation:
      // Clearing an editable box and then its text leaves neither entries nor typed text. For the
      // two boxes that are not editable, setEditText has no effect.
      for (QComboBox* box : {f->cbPeriods, f->cbDoubles, f->cbTeacher, f->cbClass, f->cbRoom, f->cbFaculty}) {
        box->clear();
        box->setEditText(QString());
      }
      // Has to come after the loop, which would otherwise wipe out anything it puts into the
      // boxes.
      RetrieveClassInformation();
      break;
    default: break;
  }
}

// A false result means that nothing was recorded under a task not listed here, or that the task's
// own function refused the item. AddItemTD has tested the form before this is reached.
bool RecordMoreTD(TTaskTD ATask, int APosition) {
  switch (ATask) {
    case TIUnscheduledDuties: return RecordDuty(APosition);
    case TIMRCGs:
      // AddMRCGItem runs only when the field checks pass. It takes the name before the code, while
      // the tab shows the code, captioned Label, first.
      return RecheckFields(AddItemTDF->MRCGFields) &&
             AddMRCGItem(Selection(MRCGsl), AddItemTDF->edtMRCGName->text().trimmed(),
                         AddItemTDF->edtMRCGCode->text().trimmed(), APosition);
    case TIRollClassNames: return RecordRollClass(APosition);
    case TIMeetings: return RecordMeeting(APosition);
    case TIFacultyGroups: return RecordFacultyGroup(APosition);
    case TIYardDutyAreaNames: return RecordYardDutyArea(APosition);
    case TIAdjacentAllocations: return RecordAdjacentAllocation(APosition);
    case TIRURs: return RecordRUR(APosition);
    case TIClassInformation: return RecordClass(APosition);
    default: return false;
  }
}
