/*
 * Builds the timetable's add-item form and gives the dialog its rules for showing, checking,
 * clearing and recording a new item. InstallAddItemRulesTD makes the form and the rules object,
 * plugs the rules into the dialog and binds a routine for each covered add type. Calls from the
 * dialog reach TRulesTD, which forwards most of them to functions that switch on the project's
 * current task. Days, rooms, faculties, year levels and teachers are handled here, and the other
 * tasks go on to the functions whose names end in MoreTD. All of them work on the one global form,
 * so it has to exist for as long as the rules are plugged in.
 */
#include "timetable/screens/add_item_rules_td.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTabWidget>

#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/system_services.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_selection_labels.h"
#include "core/project.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/add_item_fields.h"
#include "timetable/screens/add_item_tabs_td.h"
#include "timetable/screens/ti_rurs_unit.h"
#include "ui/grid/a_string_grid_form_unit.h"

// Null until InstallAddItemRulesTD makes it, and null again after FreeAddItemRulesTD.
// EnableDisableButtonsTD, ClearFormTD and AddItemTD test it first; the Record functions and the
// MoreTD functions rely on that test and use it directly.
TAddItemTDF* AddItemTDF = nullptr;

namespace {

int NoSites() { return TMiscTD::NoSitesOf(MiscTD); }

// Without a project the task is NilT, which no switch here names, so a call ends in the default
// branches: nothing counts as filled in and nothing is recorded.
TTaskTD CurrentTask() { return Project ? Project->GetTaskTD() : NilT; }

// Adapter between the dialog and the functions below. The tab is picked by add type, whereas
// checking, clearing and recording go by the current task, so the two must belong together while
// the dialog is in use.
class TRulesTD : public TAddItemModuleRules {
public:
  QWidget* Form() override { return AddItemTDF; }
  void ShowTab(TAddItemType AType) override {
    ShowOnlyTab(AddItemTDF->pcAddItemTD, AddItemTDF->pcAddItemTD->findChild<QWidget*>(PageName(AType)));
  }
  int PanelHeight(TAddItemType) const override { return TabPanelHeight(AddItemTDF->pcAddItemTD); }
  bool EnableDisableButtons() override { return EnableDisableButtonsTD(); }
  void ClearForm() override { ClearFormTD(); }
  bool AddItem(int APosition) override { return AddItemTD(APosition); }
  int RecordNoAtRow(int ARow) override { return FindRURNo(ARow); }  // two rows per room usage record
  // The header's selection count follows the new teacher, room or faculty.
  void FormRecorded() override {
    // The chosen members belong to the item just recorded. Freeing them here keeps them out of the
    // next item, and Selection or Fresh makes a new list when one is needed again.
    FreeAddItemStringListsTD();
    switch (AddItemType) {
      case atTeacherNames: lblSelectedCaption(ltTeacherTD); break;
      case atRoomNames: lblSelectedCaption(ltRoomTD); break;
      case atFacultyNames: lblSelectedCaption(ltFacultyTD); break;
      default: break;
    }
  }

  // Gives the object name under which ShowTab looks for the page. Each name must match the one
  // passed to NewTab letter for letter, or the page is not found.
  static QString PageName(TAddItemType AType) {
    switch (AType) {
      case atDayNames: return "tsAddDayNames";
      case atRoomNames: return "tsAddRoom";
      case atTeacherNames: return "tsAddTeacherNames";
      case atyearLevelNames: return "tsAddYearLevel";
      case atFacultyNames: return "tsAddFacultyName";
      case atUnscheduledDutyName: return "tsAddUnscheduledDutyName";
      case atMRCG: return "tsAddMRCG";
      case atRollClassNames: return "tsAddRollClasses";
      case atMeeting: return "tsAddMeeting";
      case atFacultyGroupName: return "tsFacultyGroupName";
      case atYardDutyAreaName: return "tsYardDutyAreaName";
      case atAdjacentAllocations: return "tsAdjacentAllocations";
      // Both kinds of room usage record share one page; ClearFormMoreTD captions its first button
      // for classes or for teachers.
      case atRURClasses:
      case atRURTeachers: return "tsRUR";
      case atTIClassInformation: return "tsClassInformation";
      default: return QString();
    }
  }
};

TRulesTD* gRulesTD = nullptr;

// Install and free both walk this table, so a type added here is bound and unbound alike. It also
// needs a page name in PageName.
const TAddItemType kCoveredTypes[] = {atDayNames,       atRoomNames,          atUnscheduledDutyName, atFacultyNames,
                                      atTeacherNames,   atMRCG,               atRollClassNames,      atyearLevelNames,
                                      atMeeting,        atFacultyGroupName,   atYardDutyAreaName,    atAdjacentAllocations,
                                      atRURClasses,     atRURTeachers,        atTIClassInformation};

// Every refusal comes before the day is created, so a false result leaves the day list as it was.
bool RecordDay(int APosition) {
  TAddItemTDF* f = AddItemTDF;
  if (!RecheckFields(f->DayFields)) return false;
  // With 19 days recorded one more is accepted, giving 20; with 20 recorded the next is refused.
  if (DayList()->Count() >= kMaxDaysTD) {
    ShowInfo(QStringLiteral("No more than %1 days can be recorded.").arg(kMaxDaysTD));
    return false;
  }
  bool ok = false;
  // The conversion is tested again after the field check, because an empty text gives 0 with ok
  // false and a day must not be recorded with that.
  const int periods = f->lbledtDayPeriods->text().trimmed().toInt(&ok);
  if (!ok) {
    // Called for its message alone: the result is dropped, and LastCheckMessage then supplies the
    // text about the range 1 to 36.
    NumberCheck(f->lbledtDayPeriods->text(), 1, 36);
    ShowError(LastCheckMessage());
    return false;
  }
  // APosition counts from 0 and order numbers from 1, so a day inserted at position 2 gets number
  // 3. The days behind it have moved one place, which is why OrderNoUpdate follows the insert; the
  // other Record functions keep the same order of steps.
  auto* day = new TDayTD(f->lbledtDayName->text().trimmed(), APosition + 1, periods, GetGuid(QString()),
                         f->lbledtDayCode->text().trimmed());
  DayList()->Insert(APosition, day);
  DayList()->OrderNoUpdate();
  return true;
}

bool RecordRoom(int APosition) {
  TAddItemTDF* f = AddItemTDF;
  if (!RecheckFields(f->RoomFields)) return false;
  // With a single site the site field is hidden, so its text is ignored and site 1 is stored. The
  // check in RoomFields lets any text through in that case as well.
  const int site = NoSites() > 1 ? NumberOr(f->lbledtRoomSite, 1) : 1;
  auto* room = new TRoomTD(f->lbledtRoomName->text().trimmed(), APosition + 1, NumberOr(f->lbledtRoomSeats, 0), site,
                           GetGuid(QString()), f->lbledtRoomNotes->text(), f->lbledtRoomCode->text().trimmed());
  RoomList()->Insert(APosition, room);
  RoomList()->OrderNoUpdate();
  return true;
}

bool RecordFaculty(int APosition) {
  TAddItemTDF* f = AddItemTDF;
  if (!RecheckFields(f->FacultyFields)) return false;
  FacultyList()->Insert(APosition, new TFacultyTD(f->lbledtFacultyName->text().trimmed(), APosition + 1,
                                                  DecimalRead(f->lbledtFacultyLoadLimit->text().trimmed()),
                                                  GetGuid(QString()), QString(), f->lbledtFacultyCode->text().trimmed()));
  FacultyList()->OrderNoUpdate();
  // When some faculties are left out of the current selection, adding one includes the whole list
  // again. Rooms and teachers have no such step here.
  if (!FacultyList()->AllIncluded()) FacultyList()->SetIncluded(true);
  return true;
}

bool RecordYearLevel(int APosition) {
  TAddItemTDF* f = AddItemTDF;
  if (!RecheckFields(f->YearLevelFields)) return false;
  const QString code = f->lbledtYearLevel->text().trimmed();
  // The single field serves as both of the first two arguments.
  YearLevelList()->Insert(APosition, new TYearLevelTD(code, code, GetGuid(QString()), APosition + 1));
  YearLevelList()->OrderNoUpdate();
  return true;
}

bool RecordTeacher(int APosition) {
  TAddItemTDF* f = AddItemTDF;
  if (!RecheckFields(f->TeacherFields)) return false;
  // The arguments go by position and many neighbours share a type, so a swapped pair would still
  // compile. Periods unavailable comes before days unavailable and the yard duty load before the
  // proposed load, the reverse of their order on the tab.
  auto* teacher = new TTeacherTD(
      f->lbledtTeacherFamilyName->text().trimmed(), f->lbledtTeacherFirstName->text().trimmed(),
      f->chkConsecutivePeriods->isChecked(), f->chkPeriodsOff->isChecked(), APosition + 1,
      NumberOr(f->lbledtTeacherPeriodsUnavailable, 0), NumberOr(f->lbledtTeacherDaysUnavailable, 0),
      DecimalRead(f->lbledtTeacherMaxYDLoad->text().trimmed()), DecimalRead(f->lbledtTeacherProposedLoad->text().trimmed()),
      f->lbledtTeacherSpare[0]->text().trimmed(), f->lbledtTeacherSpare[1]->text().trimmed(),
      f->lbledtTeacherSpare[2]->text().trimmed(), GetGuid(QString()), f->lbledtTeacherEmail->text(),
      f->cbTeacherTitle->currentText().trimmed(), f->lbledtTeacherCode->text().trimmed(),
      f->lbledtTeacherMiddleName->text().trimmed());
  TeacherList()->InsertTeacher(APosition, teacher);
  TeacherList()->OrderNoUpdate();
  return true;
}

void ClearEdits(std::initializer_list<QLineEdit*> AEdits) {
  for (QLineEdit* edit : AEdits) edit->clear();
}

}  // namespace

// Builds the tabs first and wires them last. NewTab points form at the layout of the tab it has
// just made, so the edits that follow land on that tab and must stay below its NewTab call.
TAddItemTDF::TAddItemTDF(QWidget* parent) : QWidget(parent) {
  setObjectName("AddItemTDF");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  pcAddItemTD = new QTabWidget(this);
  pcAddItemTD->setObjectName("pcAddItemTD");
  layout->addWidget(pcAddItemTD);
  QFormLayout* form = nullptr;

  NewTab(pcAddItemTD, "Days", "tsAddDayNames", &form);
  lbledtDayCode = AddEdit(form, "Code*", "lbledtDayCode");
  lbledtDayName = AddEdit(form, "Name*", "lbledtDayName");
  lbledtDayPeriods = AddEdit(form, "Periods / Day*", "lbledtDayPeriods");
  lbledtDayPeriods->setToolTip("Enter a number between 1-36");
  DigitsOnly(lbledtDayPeriods);
  // The field lists serve twice: the loop at the end wires them for checks while the user types,
  // and the Record functions run them again through RecheckFields.
  DayFields = {Text(lbledtDayCode, ch15), Text(lbledtDayName, ch80),
               {lbledtDayPeriods, [](const QString& text) { return NumberCheck(text, 1, 36); }}};

  NewTab(pcAddItemTD, "Rooms", "tsAddRoom", &form);
  lbledtRoomCode = AddEdit(form, "Code*", "lbledtRoomCode");
  lbledtRoomName = AddEdit(form, "Name*", "lbledtRoomName");
  lbledtRoomNotes = AddEdit(form, "Notes", "lbledtRoomNotes");
  lbledtRoomSite = AddEdit(form, "Site", "lbledtRoomSite", &lblRoomSite);
  lbledtRoomSeats = AddEdit(form, "Seats", "lbledtRoomSeats");
  DigitsOnly(lbledtRoomSite);
  DigitsOnly(lbledtRoomSeats);
  // The site check asks for the number of sites each time it runs, so a change in that number
  // applies without rebuilding the form. With three sites it accepts 1 to 3.
  RoomFields = {Text(lbledtRoomCode, ch15), Text(lbledtRoomName, ch80), Text(lbledtRoomNotes, ch255, false),
                {lbledtRoomSite, [](const QString& text) { return NoSites() <= 1 || NumberCheck(text, 1, NoSites()); }},
                Whole(lbledtRoomSeats, [] { return std::pair{0, 10000}; })};

  NewTab(pcAddItemTD, "Faculties", "tsAddFacultyName", &form);
  lbledtFacultyCode = AddEdit(form, "Code*", "lbledtFacultyCode");
  lbledtFacultyName = AddEdit(form, "Name*", "lbledtFacultyName");
  lbledtFacultyLoadLimit = AddEdit(form, "Load Limit", "lbledtFacultyLoadLimit");
  lbledtFacultyLoadLimit->setToolTip("Enter a number between 0.00-720000.00 (Enter 0 to set no limit)");
  FillOnEntry.push_back({lbledtFacultyCode, lbledtFacultyName});
  FacultyFields = {Text(lbledtFacultyCode, ch15), Text(lbledtFacultyName, ch80),
                   Decimal(lbledtFacultyLoadLimit, kLoadLimit)};

  NewTab(pcAddItemTD, "Teachers", "tsAddTeacherNames", &form);
  cbTeacherTitle = new QComboBox;
  cbTeacherTitle->setObjectName("cbTeacherTitle");
  cbTeacherTitle->setEditable(true);
  form->addRow("Title", cbTeacherTitle);
  lbledtTeacherFirstName = AddEdit(form, "First Name", "lbledtTeacherFirstName");
  lbledtTeacherMiddleName = AddEdit(form, "Middle Name", "lbledtTeacherMiddleName");
  lbledtTeacherFamilyName = AddEdit(form, "Family Name*", "lbledtTeacherFamilyName");
  lbledtTeacherCode = AddEdit(form, "Code*", "lbledtTeacherCode");
  lbledtTeacherEmail = AddEdit(form, "Email", "lbledtTeacherEmail");
  lbledtTeacherProposedLoad = AddEdit(form, "Proposed Load", "lbledtTeacherProposedLoad");
  lbledtTeacherMaxYDLoad = AddEdit(form, "Max Yard Duty Load", "lbledtTeacherMaxYDLoad");
  lbledtTeacherDaysUnavailable = AddEdit(form, "Days Unavailable", "lbledtTeacherDaysUnavailable");
  lbledtTeacherPeriodsUnavailable = AddEdit(form, "Periods Unavailable", "lbledtTeacherPeriodsUnavailable");
  DigitsOnly(lbledtTeacherDaysUnavailable);
  DigitsOnly(lbledtTeacherPeriodsUnavailable);
  // Object names and captions count from 1, the arrays from 0. The text from qPrintable lives only
  // until the end of this statement, so AddEdit has to use it during the call. ClearFormTD
  // replaces the captions with the configured titles.
  for (int n = 0; n < 3; ++n)
    lbledtTeacherSpare[n] = AddEdit(form, QString("Spare%1").arg(n + 1), qPrintable(QString("lbledtTeacherSpare%1").arg(n + 1)),
                                    &lblTeacherSpare[n]);
  chkConsecutivePeriods = new QCheckBox("Consecutive Period Restrictions Apply");
  chkPeriodsOff = new QCheckBox("Period Off Restrictions Apply");
  form->addRow(chkConsecutivePeriods);
  form->addRow(chkPeriodsOff);
  TeacherFields = {Text(lbledtTeacherFirstName, ch80), Text(lbledtTeacherMiddleName, ch80),
                   Text(lbledtTeacherFamilyName, ch80), Text(lbledtTeacherCode, ch15),
                   Text(lbledtTeacherEmail, ch255, false), Decimal(lbledtTeacherProposedLoad, kLoadLimit),
                   Decimal(lbledtTeacherMaxYDLoad, kLoadLimit),
                   Whole(lbledtTeacherDaysUnavailable, [] { return std::pair{0, 20}; }),
                   Whole(lbledtTeacherPeriodsUnavailable, [] { return std::pair{0, 720}; })};
  // The spare fields are checked even while hidden; ClearFormTD empties them whether they are
  // shown or not.
  for (QLineEdit* spare : lbledtTeacherSpare) TeacherFields.push_back(Text(spare, ch80));

  NewTab(pcAddItemTD, "Year Levels", "tsAddYearLevel", &form);
  lbledtYearLevel = AddEdit(form, "Year Level*", "lbledtYearLevel");
  YearLevelFields = {Text(lbledtYearLevel, ch15)};

  // Has to run before the loops below, since it adds entries to FillOnEntry and fills the field
  // lists of the remaining tabs. An entry added later would get neither event filter nor wiring.
  BuildMemberTabs();

  for (const auto& entry : FillOnEntry) entry.first->installEventFilter(this);
  for (const auto* fields : {&DayFields, &RoomFields, &FacultyFields, &YearLevelFields, &TeacherFields, &DutyFields,
                             &MRCGFields, &RollClassFields, &MeetingFields, &FacultyGroupFields, &YardDutyAreaFields,
                             &AdjacentFields, &RURFields})
    for (const TAddItemField& field : *fields) WireAddItemField(field);
  connect(cbTeacherTitle, &QComboBox::currentTextChanged, this, [] { HideBalloon(); });
}

// Entering an empty code field fills it with the start of the name, selected.
bool TAddItemTDF::eventFilter(QObject* watched, QEvent* event) {
  // The event is not consumed, so the field still receives its focus normally. A target that
  // already has text is left alone, and an empty source leaves it empty.
  if (event->type() == QEvent::FocusIn)
    for (const auto& [target, source] : FillOnEntry)
      if (watched == target && target->text().isEmpty()) {
        target->setText(source->text().left(15));
        target->selectAll();
      }
  return QWidget::eventFilter(watched, event);
}

// Resets what an earlier use of the dialog may have left behind. The tooltip is written here and
// not in the constructor because the number of sites can change while the form lives on.
void TAddItemTDF::FormShow() {
  QueryClose = false;
  HideBalloon();
  lbledtRoomSite->setToolTip("Enter a number between 1 - " + QString::number(NoSites()));
}

// Looks at whether the required fields have content, not at whether the content is valid; the
// Record functions check that when the item is added.
bool EnableDisableButtonsTD() {
  TAddItemTDF* f = AddItemTDF;
  if (!f) return false;
  switch (CurrentTask()) {
    case TIDayNames: return Filled(f->lbledtDayName) && Filled(f->lbledtDayCode) && Filled(f->lbledtDayPeriods);
    case TIRoomNames: return Filled(f->lbledtRoomName) && Filled(f->lbledtRoomCode);
    case TIFacultyNames: return Filled(f->lbledtFacultyCode) && Filled(f->lbledtFacultyName);
    case TIYearLevelCodes: return Filled(f->lbledtYearLevel);
    case TITeacherNames: return Filled(f->lbledtTeacherFamilyName) && Filled(f->lbledtTeacherCode);
    default: return RequiredFilledMoreTD(CurrentTask());
  }
}

// Brings the tab of the current task back to its defaults and sets the focus. FormShow runs first,
// so the balloon and the closing flag are reset before any field changes.
void ClearFormTD() {
  TAddItemTDF* f = AddItemTDF;
  if (!f) return;
  f->FormShow();
  switch (CurrentTask()) {
    case TIDayNames: {
      TAdvStringGrid* sg = GetAsg();
      // The row count doubles as the number of the next day: a grid of 6 rows proposes D6 and Day6
      // and takes the periods from column 3 of row 5. Without a grid, or with one row, the
      // proposal is D1, Day1 and 1 period.
      const int rows = sg ? sg->RowCount() : 1;
      f->lbledtDayCode->setText("D" + QString::number(rows));
      f->lbledtDayName->setText("Day" + QString::number(rows));
      const QString last = sg && rows > 1 ? sg->Cells(3, rows - 1).trimmed() : QString();
      f->lbledtDayPeriods->setText(last.isEmpty() ? QStringLiteral("1") : last);
      f->lbledtDayName->setFocus();
      break;
    }
    case TIRoomNames: {
      ClearEdits({f->lbledtRoomCode, f->lbledtRoomName, f->lbledtRoomNotes});
      f->lbledtRoomSite->setText("1");
      f->lbledtRoomSeats->setText("0");
      const bool sites = NoSites() > 1;
      f->lbledtRoomSite->setVisible(sites);
      f->lblRoomSite->setVisible(sites);
      f->lbledtRoomName->setFocus();
      break;
    }
    case TIFacultyNames:
      ClearEdits({f->lbledtFacultyCode, f->lbledtFacultyName});
      f->lbledtFacultyLoadLimit->setText("0.00");
      f->lbledtFacultyName->setFocus();
      break;
    case TIYearLevelCodes:
      f->lbledtYearLevel->clear();
      f->lbledtYearLevel->setFocus();
      break;
    case TITeacherNames: {
      // Collects an empty title and the salutations in use, and adds those the box does not hold
      // yet. The box is never emptied, so repeated salutations and repeated clears do not produce
      // duplicates.
      for (const QString& title : QStringList{QString()} + [] {
             QStringList titles;
             for (const TTeacherTD* teacher : TeacherList()->Records()) titles.append(teacher->GetSalutation());
             return titles;
           }())
        if (f->cbTeacherTitle->findText(title) < 0) f->cbTeacherTitle->addItem(title);
      // Adding the first entry to an empty combo box selects it, so the selection and the edit
      // text are both reset after the filling.
      f->cbTeacherTitle->setCurrentIndex(-1);
      f->cbTeacherTitle->setEditText(QString());
      ClearEdits({f->lbledtTeacherFirstName, f->lbledtTeacherMiddleName, f->lbledtTeacherFamilyName,
                  f->lbledtTeacherCode, f->lbledtTeacherEmail});
      f->lbledtTeacherProposedLoad->setText(DecimalWrite(MiscTD ? MiscTD->fTeacherProposedLoad : 0));
      f->lbledtTeacherMaxYDLoad->setText("0.00");
      f->lbledtTeacherDaysUnavailable->setText("0");
      f->lbledtTeacherPeriodsUnavailable->setText("0");
      const QString flags = RegT ? RegT->fShowDisplayFields : QString();
      const QString titles[3] = {MiscTD ? MiscTD->fTeacherSpareField1 : QString(),
                                 MiscTD ? MiscTD->fTeacherSpareField2 : QString(),
                                 MiscTD ? MiscTD->fTeacherSpareField3 : QString()};
      // Characters 16 to 18 of the flag text, counted from 0, switch the three spare fields. A
      // text of 17 characters ending in 1 shows the first field and hides the other two.
      for (int n = 0; n < 3; ++n) {
        const bool shown = flags.size() > 16 + n && flags.at(16 + n) == '1';  // a short flag text hides them
        f->lbledtTeacherSpare[n]->clear();
        f->lbledtTeacherSpare[n]->setVisible(shown);
        f->lblTeacherSpare[n]->setVisible(shown);
        f->lblTeacherSpare[n]->setText(titles[n].isEmpty() ? QString("Spare%1").arg(n + 1) : titles[n]);
      }
      f->chkConsecutivePeriods->setChecked(false);
      f->chkPeriodsOff->setChecked(false);
      // Stores the position choice of the dialog in the registry settings object each time the
      // teacher tab is cleared.
      if (RegT && AddItemF) RegT->fAddItemPosition = AddItemF->rgAddPosition->ItemIndex();
      f->cbTeacherTitle->setFocus();
      break;
    }
    default: ClearFormMoreTD(CurrentTask()); break;
  }
  // The fields were changed by code, so the buttons are brought up to date once all of them have
  // their new values.
  UpdateAddItemButtons();
}

bool AddItemTD(int APosition) {
  if (!AddItemTDF) return false;
  switch (CurrentTask()) {
    case TIDayNames: return RecordDay(APosition);
    case TIRoomNames: return RecordRoom(APosition);
    case TIFacultyNames: return RecordFaculty(APosition);
    case TIYearLevelCodes: return RecordYearLevel(APosition);
    case TITeacherNames: return RecordTeacher(APosition);
    default: return RecordMoreTD(CurrentTask(), APosition);
  }
}

// A second call keeps the existing form and rules object and only plugs in and binds again. The
// form is made first because TRulesTD uses it without a test.
void InstallAddItemRulesTD() {
  if (!AddItemTDF) AddItemTDF = new TAddItemTDF;
  if (!gRulesTD) gRulesTD = new TRulesTD;
  SetAddItemModuleRules(TD, gRulesTD);
  // The lambda keeps its own copy of the type, since the loop variable is gone by the time the
  // routine runs. The name built here must equal the one FreeAddItemRulesTD unbinds.
  for (TAddItemType type : kCoveredTypes)
    BindTaskRoutine<TButtonRoutine>("AddItemShow(" + AddItemTypeName(type) + ")", [type](int) { AddItemShow(type); });
}

void FreeAddItemRulesTD() {
  for (TAddItemType type : kCoveredTypes) UnbindTaskRoutine("AddItemShow(" + AddItemTypeName(type) + ")");
  FreeAddItemForm();  // hands the form back first
  // The rules are unplugged before the form and the rules object are deleted, so the dialog does
  // not keep a pointer to either through them.
  SetAddItemModuleRules(TD, nullptr);
  delete AddItemTDF;
  AddItemTDF = nullptr;
  delete gRulesTD;
  gRulesTD = nullptr;
  FreeAddItemStringListsTD();
}
