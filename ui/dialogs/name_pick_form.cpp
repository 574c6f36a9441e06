/*
 * Lets the user pick one entry from a list of names or codes and hands back its bare text. Prepare
 * sets the kind and format, FillCombo builds the entries through Fill, and Run shows the dialog,
 * asks about entries in use or short of seats, and strips the notes. The choice travels in
 * ItemStr, which the box and the list both update. The state is global and serves one showing at a
 * time, so preparation must come before Run, which resets the kind and the Prepared flag. Notes
 * are part of the entry text and begin with two spaces, which the stripping relies on.
 */
#include "ui/dialogs/name_pick_form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/base_lists.h"
#include "core/base_name_list.h"
#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "platform/combo_box.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "core/project.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/students_at_period_do.h"
#include "daily/model/room_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_do.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

TNamePickF* NamePickF = nullptr;

// Active covers the time from FormActivate to the end of Run, even when another window has the
// focus.
bool NamePickFActive() { return NamePickF && (NamePickF->Active || QApplication::activeWindow() == NamePickF); }

namespace NamePickUnit {
// The text OK will return; typing, list clicks and fills update it, and FormClose cuts its notes.
QString ItemStr;
// Set back to ltNil by Run once a showing is over.
TListType ListTypeUnit = ltNil;
TListSort ListSortUnit = lsNil;
quint8 ListNameFormatValueUnit = 0;
TListNameFormat ListNameFormatUnit = lfNil;
// The caller's preset. It turns on the search for the current item in SetText, and is itself
// looked for when there is no such item.
QString TextValueUnit;
bool RequirementsActive = false;
}  // namespace NamePickUnit

using namespace NamePickUnit;

namespace {

bool Prepared = false;  // a routine filled the dialog for this showing

// The separators go into the combo as ordinary entries, so chkSortClick finds and removes them by
// their exact text.
const QString kInUseSeparator = QStringLiteral("   --- In Use ---");
const QString kNotAvailableSeparator = QStringLiteral("   --- Not Available ---");

bool ContainsText(const QString& AText, const QString& APart) { return AText.contains(APart, Qt::CaseInsensitive); }

// The text before the last occurrence of the part (any case), or the text itself without one.
QString BeforeLast(const QString& AText, const QString& APart) {
  const int at = AText.lastIndexOf(APart, -1, Qt::CaseInsensitive);
  return at < 0 ? AText : AText.left(at);
}

// The two leading spaces mark where the name ends for the code that strips notes. Without a record
// the cause is taken to be a class.
QString InUseNote(const TPeriodUnavailableTD* AUnavailable) {
  return AUnavailable ? "  (in use - " + const_cast<TPeriodUnavailableTD*>(AUnavailable)->GetReason() + ")"
                      : QStringLiteral("  (in use - Class)");
}

// The students counted for a room's seats: the current class's in its lesson, else the caller's number.
int StudentsForSeats(const TClassTD* ACurrentClass = TheClassTDObj) {
  const int inLesson = ACurrentClass ? ACurrentClass->GetNoStudentsTimetabledLesson() : 0;
  return inLesson > 0 ? inLesson : GlobalInteger;
}

// No student count means no note. A deficit of 4 gives "  (seat deficit: 4)"; FormClose and
// SetItemIndex search for that wording, so it must change in all three places together.
QString SeatNote(const TRoomTD* ARoom, const TClassTD* ACurrentClass = TheClassTDObj) {
  const int students = StudentsForSeats(ACurrentClass);
  const int deficit = students > 0 ? ARoom->SeatDeficit(students) : 0;
  return deficit > 0 ? "  (seat deficit: " + QString::number(deficit) + ")" : QString();
}

QStringList ColumnTexts(TAdvStringGrid* asg) {
  QStringList texts;
  if (!asg) return texts;
  for (int row = asg->FixedRows(); row < asg->RowCount(); ++row) texts << asg->Cells(asg->Col(), row).trimmed();
  return texts;
}

// The current period or yard-duty session of the active day, none outside it.
TPeriodYardDutySessionTD* CurrentDaySession() {
  const TPeriodYardDutySessionDODAYList* day = PeriodYardDutySessionDAYList();
  // The number counts from 1 and the list from 0: number 3 is Items(2), while 0 or a number past
  // the count gives null.
  const int number = GetTheNumber(lnPeriodYardDutySessionDayDO);
  return day && number >= 1 && number <= day->Count() ? day->Items(number - 1) : nullptr;
}

// The emergency teachers and teachers at the session: available ones first, each group in list order.
QStringList FreeTeachersAndEmergency(int AFormat, int AAreaCode, bool ASorted) {
  QStringList available, notAvailable;
  TPeriodYardDutySessionTD* session = CurrentDaySession();
  if (TEmergencyTeacherDOList* emergency = EmergencyTeacherList())
    for (int k = 0; k < emergency->Count(); ++k) {
      const TEmergencyTeacherDO* teacher = emergency->Item(k);
      const QString name = teacher->NameFormat(AFormat);
      // Without a session the status is empty, so the teacher counts as available.
      const QString status = session ? teacher->NameListTeacherStatus(session).fStatusValue : QString();
      // A second note has just one space before it, so WithoutNotes, which cuts at two spaces,
      // removes both at once: "SMI  (Emergency) (Available)" gives "SMI".
      if (status.isEmpty())
        available << name + "  (Emergency)";
      else if (status == QLatin1String("Available"))
        available << name + "  (Emergency) (Available)";
      else
        notAvailable << name + "  (Emergency) (" + status + ")";
    }
  QString areaCode;
  if (AAreaCode > 0 && YardDutyAreaList())
    areaCode = TBaseName::CodeOf(YardDutyAreaList()->ObjectFromOrderNo(AAreaCode));
  if (TTeacherTDList* teachers = TeacherList())
    for (TTeacherTD* t : teachers->Records()) {
      TTeacherDO* teacher = AsTeacherDO(t);
      if (!teacher) continue;
      const QString status = session ? teacher->StatusSetStrFromPeriodYardDutySession(session, areaCode) : QString();
      if (status.isEmpty())
        available << teacher->NameFormat(AFormat);
      else
        notAvailable << teacher->NameFormat(AFormat) + "  (" + status + ")";
    }
  // The separator is left out of a sorted list, where it would not stay between the two groups.
  if (!notAvailable.isEmpty() && !ASorted) available << kNotAvailableSeparator;
  return available + notAvailable;
}

// Every room with its seat deficit and its state at the current session: the free ones first, then the rooms
// in use (after a separator unless sorted). The entry of the room the preset names, in the room list format,
// is the one to pre-select.
QStringList RoomsWithStatus(int AFormat, bool ASorted, QString& ACurrent) {
  QStringList free, inUse;
  const TPeriodYardDutySessionTD* session = CurrentDaySession();
  if (TRoomTDList* rooms = RoomList())
    for (TRoomTD* room : rooms->Records()) {
      TRoomStatusDO* status = session ? RoomStatusOf(room, session) : nullptr;
      const QString entry =
          room->NameFormat(AFormat) + SeatNote(room, TheClassDOObj) + (status ? status->ComboBoxStatusText() : QString());
      // A daily room is asked whether it is free; another room counts as free when it has no
      // status. With no session, all rooms go to the free group.
      const auto* daily = dynamic_cast<const TRoomDO*>(room);
      (!session || (daily ? daily->IsRoomFree(session) : !status) ? free : inUse) << entry;
      // Compares the room's plain list format rather than the entry, because the entry carries
      // notes and may use another format.
      if (!TextValueUnit.isEmpty() && room->NameListFormat().compare(TextValueUnit, Qt::CaseInsensitive) == 0)
        ACurrent = entry;
    }
  if (!inUse.isEmpty() && !ASorted) free << kInUseSeparator;
  return free + inUse;
}

// Fills the combo; answers the entry to pre-select directly, empty for none.
QString Fill(QComboBox* cb, TListType AKind, int AFormat, int AAreaCode, bool ASorted) {
  QStringList entries;
  QString current;
  bool inUse = false;
  // Some kinds below force sorting whatever the check box says.
  bool sorted = ASorted;
  switch (AKind) {
    case ltFacultyTD:
      // Here and in similar cases the list writes straight into the combo and the texts are read
      // back, so that all kinds go through the same refill at the end. The comma keeps both steps
      // under the one null test.
      if (TFacultyTDList* list = FacultyList()) list->FillComboboxAll(cb, AFormat), entries = ComboItemTexts(cb);
      if (TFacultyTD* faculty = TheFacultyTDObj()) current = faculty->NameFormat(AFormat);
      break;
    case ltFacultyTagTD:
      if (TFacultyTDList* list = FacultyList())
        for (TFacultyTD* faculty : list->Records())
          if (IfFacultyTagged(faculty)) entries << faculty->NameFormat(AFormat);
      sorted = true;
      break;
    case ltGroupClassNamesTD:
      if (auto* group = TheNumberList ? static_cast<TGroupTD*>(TheNumberList->GetTheObject(lnGroupTD)) : nullptr)
        for (TClassGroupTD* classGroup : group->GetListClassGroups())
          for (TClassTD* aClass : *classGroup->GetListClasses())
            if (aClass->GetClassName()) entries << aClass->GetClassName()->NameFormat(AFormat);
      sorted = true;
      break;
    case ltBandSetTD:  // the class names of the chosen band set's classes
      if (TBandSetTD* set = BandList() ? BandList()->BandSetFromStr(BandSetStr) : nullptr)
        for (const TClassTD* aClass : set->GetListClasses())
          if (aClass->GetClassName() && !entries.contains(aClass->GetClassName()->NameFormat(AFormat)))
            entries << aClass->GetClassName()->NameFormat(AFormat);
      sorted = true;
      break;
    case ltTeacherInFacultyClassTD: {
      TTeacherTDList* teachers = TeacherList();
      if (!teachers) break;
      TFacultyTD* faculty = TheClassTDObj ? TheClassTDObj->GetFaculty() : nullptr;
      // With no current class, or a class without a faculty, there is no group to put first, so
      // the teachers are listed plainly.
      if (!faculty) {
        teachers->FillCombobox(cb, AFormat);
        entries = ComboItemTexts(cb);
        break;
      }
      QStringList others;
      for (TTeacherTD* teacher : teachers->Records())
        (faculty->_ListTeachers.Contains(teacher) ? entries : others) << teacher->NameFormat(AFormat);
      // Teachers missing from entries are in others. With 3 of 10 teachers in the faculty the
      // unsorted list is 3 names, the line and 7 names; with all 10 in it no line is added.
      if (entries.size() < teachers->Count()) {
        if (!sorted) entries << QStringLiteral("-----");
        entries << others;
      }
      break;
    }
    case ltYardDutyAreaNextTD: {
      TYardDutySessionTD* session = TheYardDutySessionTDObj();
      if (!session || !YardDutyAreaList() || !YardDutyList()) break;
      // One entry per unstaffed duty: an area with three duties at the session and one teacher
      // placed is listed twice. The outer loop keeps the order of the areas.
      for (TYardDutyAreaTD* area : YardDutyAreaList()->Records())
        for (const TYardDutyTD* duty : *YardDutyList())
          if (duty->GetYardDutySession() == session && duty->GetArea() == area && !duty->GetTeacher())
            entries << area->NameFormat(AFormat);
      break;
    }
    case ltTeacherFreeTD: {
      const TPeriodTD* period = ThePeriodTDObj();
      if (TTeacherTDList* teachers = TeacherList())
        for (TTeacherTD* teacher : teachers->Records()) {
          QString entry = teacher->NameFormat(AFormat);
          // Busy teachers stay in the list with a reason. An unavailable record is tried first,
          // then a meeting, and otherwise a class is assumed. Without a period nobody is marked.
          if (period && !IfTeacherFree(teacher, period)) {
            inUse = true;
            if (const TPeriodUnavailableTD* unavailable =
                    PeriodUnavailableObjFromListAndPeriod(teacher->GetListPeriodsUnavailable(), period))
              entry += InUseNote(unavailable);
            else if (const TMeetingTD* meeting = MeetingObjFromTeacherAndPeriod(teacher, period))
              entry += "  (in use - Meeting " + meeting->NameListFormat() + ")";
            else
              entry += InUseNote(nullptr);
          }
          entries << entry;
        }
      // Once one teacher is busy, no entry is returned for pre-selection. FillCombo then turns to
      // SetText, which looks for the current teacher only when a preset was given.
      if (!inUse)
        if (TTeacherTD* teacher = TheTeacherTDObj()) current = teacher->NameFormat(AFormat);
      break;
    }
    case ltRoomSiteNoTD:
      if (TRoomTDList* rooms = RoomList()) rooms->FillComboWithRoomsAndSiteNo(cb, AFormat), entries = ComboItemTexts(cb);
      break;
    case ltRoomFreeSeatsTD: {
      const TPeriodTD* period = ThePeriodTDObj();
      if (TRoomTDList* rooms = RoomList())
        for (TRoomTD* room : rooms->Records()) {
          // The seat note goes before the in-use note. FormClose cuts from the end, in-use note
          // first, so the two orders must stay in step.
          QString entry = room->NameFormat(AFormat) + SeatNote(room);
          if (period && !IfRoomFree(room, period)) {
            inUse = true;
            entry += InUseNote(PeriodUnavailableObjFromListAndPeriod(&room->_ListPeriodsUnavailable, period));
          }
          entries << entry;
        }
      if (!inUse)
        if (TRoomTD* room = TheRoomTDObj()) current = room->NameFormat(AFormat);
      break;
    }
    case ltRoomFreeDO: {
      // For this kind a room is in use when the grid's current column shows it, so the comparison
      // finds a room only where the column uses the same name format.
      const QStringList shown = ColumnTexts(GetAsg());
      if (TRoomTDList* rooms = RoomList())
        for (TRoomTD* room : rooms->Records()) {
          QString entry = room->NameFormat(AFormat);
          if (shown.contains(entry, Qt::CaseInsensitive)) {
            inUse = true;
            entry += QStringLiteral("  (in use)");
          }
          entries << entry;
        }
      sorted = true;
      if (!inUse)
        if (TRoomTD* room = TheRoomTDObj()) current = room->NameFormat(AFormat);
      break;
    }
    case ltClassStudentsPeriodDO:  // the current roll class's classes at the current period, with students
      FillComboWithClassAndNoStudentsInRollclassAndPeriod(cb, TheRollClassTDObj(), ThePeriodTDObj());
      entries = ComboItemTexts(cb);
      // The bare name is compared with the preset, as the entries may carry a note; if several
      // match, the last one is taken.
      for (const QString& entry : entries)
        if (!TextValueUnit.isEmpty() && WithoutNotes(entry) == TextValueUnit) current = entry;
      break;
    case ltRoomFreeSeatsDO:
      entries = RoomsWithStatus(AFormat, sorted, current);
      break;
    case ltTeacherAndEmergFreeDO:
      entries = FreeTeachersAndEmergency(AFormat, AAreaCode, sorted);
      if (TTeacherDO* teacher = TheTeacherDOObj()) current = teacher->NameFormat(AFormat);
      break;
    default:
      if (TBaseNameList* list = BaseListListType(AKind)) list->FillCombobox(cb, AFormat), entries = ComboItemTexts(cb);
      break;
  }
  // The entries must be copied out before this point, because several cases filled this same
  // combo.
  cb->clear();
  cb->addItems(entries);
  SetComboSorted(cb, sorted);
  if (inUse) cbInUse(cb);
  return current;
}

// The current item of the kinds whose pre-selection looks for it, in the format; empty for none.
QString CurrentItemText(TListType AKind, int AFormat) {
  const TBaseName* item = nullptr;
  switch (AKind) {
    case ltFacultyTD: item = TheFacultyTDObj(); break;
    case ltTeacherTD:
    case ltTeacherFreeTD: item = TheTeacherTDObj(); break;
    case ltRoomTD:
    case ltRoomSiteNoTD:
    case ltRoomFreeSeatsTD: item = TheRoomTDObj(); break;
    case ltClassNameTD: item = TheClassNameTDObj(); break;
    default: break;
  }
  // The bare name is enough: SetItemIndex can match it to an entry with notes on its second pass.
  return item ? item->NameFormat(AFormat) : QString();
}

// Prepares the dialog for the kind: steps shared by every pick of a list kind.
void Prepare(TListType AListType, const QString& ATextValue, int AAreaCode) {
  // Tells showEvent not to fill the dialog again for the current task's kind.
  Prepared = true;
  RequirementsActive = false;
  NamePickF->Startup = true;
  // The order matters. The kind gives the format and sort keys, InitialiseComponents uses those
  // keys to set the radio buttons and the check box, and NameFormat() and FillCombo then read the
  // controls.
  NamePickF->SetListTypeUnit(AListType);
  TextValueUnit = ATextValue;
  ListNameFormatUnit = GetListFormatFromListType(AListType);
  ListSortUnit = ListSortFromListType(AListType);
  InitialiseComponents();
  FillCombo(NamePickF->NameFormat(), AAreaCode);
}

// Runs the prepared dialog and its closing checks.
TNamePick Run() {
  // Runs before the dialog is shown as well as from showEvent. It ends Startup and takes ItemStr
  // from the filled box, so OK without a click returns the pre-selected entry.
  NamePickF->FormActivate();
  // FormClose runs only after OK, and refusing one of its questions turns the pick into a cancel.
  const bool ok = ModalService::ExecForm(*NamePickF) == mrOk && NamePickF->FormClose();
  TNamePick pick;
  if (!ok) {
    pick.Kind = TNamePick::TKind::Cancelled;
  } else {
    // isHidden() tells whether the group itself was hidden; isVisible() would be false for it in
    // any case once the dialog has closed.
    if (!NamePickF->rgNameFormat->isHidden() && ListNameFormatDictionary)
      ListNameFormatDictionary->insert(ListNameFormatUnit, quint8(NamePickF->NameFormat()));
    pick.Text = WithoutNotes(ItemStr);
    pick.Kind = pick.Text.isEmpty() ? TNamePick::TKind::Empty : TNamePick::TKind::Chosen;
  }
  NamePickF->Active = false;
  // Must come before ListTypeUnit is reset, because NameFormat() looks the format up by kind when
  // the radio group is hidden.
  if (Project && Project->GetModule() == TD && RegT) RegT->fIncludeExcludeShowNameCode = NamePickF->NameFormat();
  ListTypeUnit = ltNil;
  NamePickF->Startup = false;
  Prepared = false;
  return pick;
}

void HideChoices() {
  NamePickF->rgNameFormat->hide();
  NamePickF->chkSort->hide();
}

// Lists fixed entries with no format and no sort; the chosen entry, empty when cancelled.
QString PickFromEntries(const QString& ACaption, const QStringList& AEntries) {
  if (!NamePickF) CreateNamePickF(nullptr);
  Prepared = true;
  NamePickF->Startup = true;
  NamePickF->setWindowTitle(ACaption);
  // With the format group hidden, Run leaves the stored formats alone.
  HideChoices();
  NamePickF->cbNamePick->clear();
  NamePickF->cbNamePick->addItems(AEntries);
  SetComboSorted(NamePickF->cbNamePick, false);
  const TNamePick pick = Run();
  return pick.Chosen() ? pick.Text : QString();
}

}  // namespace

TNamePickF::TNamePickF(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("NamePickF"));
  setWindowTitle(QStringLiteral("Select a name or code"));
  setSizeGripEnabled(true);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setDefault(true);
  CanBtn = new QPushButton(QStringLiteral("Cancel"), this);
  Label1 = new QLabel(QStringLiteral("Type letter to find alphabetically"), this);
  rgNameFormat = new QGroupBox(QStringLiteral("Show"), this);
  fFormats = new QButtonGroup(this);
  auto* formats = new QHBoxLayout(rgNameFormat);
  // The button ids are the format numbers passed around in this code: 0 for code, 1 for name, 2
  // for both. The order of the captions therefore must not change.
  int id = 0;
  for (const char* caption : {"Code", "Name", "Name / Code"}) {
    auto* button = new QRadioButton(QString::fromLatin1(caption), rgNameFormat);
    fFormats->addButton(button, id++);
    formats->addWidget(button);
  }
  lblfilter = new QLabel(QStringLiteral("lblFilter"), this);
  cbFilter = new QComboBox(this);
  cbFilter->setEditable(true);
  cbFilter->setEditText(QStringLiteral("<No selection>"));
  cbNamePick = new QComboBox(this);
  cbNamePick->setEditable(true);
  cbNamePick->setFont(QFont(QStringLiteral("Tahoma"), 8));
  lvNamePick = new QListView(this);
  // Both controls show one model, so filling or clearing the box changes the list too.
  lvNamePick->setModel(cbNamePick->model());
  lvNamePick->setFont(cbNamePick->font());
  chkSort = new QCheckBox(QStringLiteral("Sort"), this);
  chkSort->setChecked(true);

  auto* filter = new QHBoxLayout;
  filter->addWidget(lblfilter);
  filter->addWidget(cbFilter, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(chkSort);
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CanBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(rgNameFormat);
  layout->addLayout(filter);
  layout->addWidget(cbNamePick);
  layout->addWidget(lvNamePick, 1);
  layout->addLayout(buttons);
  lblfilter->hide();
  cbFilter->hide();
  resize(320, 480);

  connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });
  connect(CanBtn, &QPushButton::clicked, this, [this] { done(mrCancel); });
  connect(fFormats, &QButtonGroup::idClicked, this, [this](int) { rgNameFormatClick(); });
  connect(chkSort, &QCheckBox::clicked, this, &TNamePickF::chkSortClick);
  connect(cbFilter, QOverload<int>::of(&QComboBox::activated), this, [this](int) { cbFilterClick(); });
  connect(lvNamePick, &QListView::clicked, this, [this](const QModelIndex& index) { cbNamePickClick(index.row()); });
  connect(lvNamePick, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
    cbNamePickClick(index.row());
    done(mrOk);
  });
  // The box is editable, so typed text that matches no entry is also what OK returns.
  connect(cbNamePick, &QComboBox::editTextChanged, this, [](const QString& text) { ItemStr = text; });
  // One current entry for the box and its list: a row reached with the keys is the one OK returns.
  connect(cbNamePick, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int AIndex) {
    const QModelIndex index = cbNamePick->model()->index(AIndex, 0);
    // The test here and the one in the next connection stop the box and the list from setting each
    // other in turn without end.
    if (lvNamePick->currentIndex() != index) lvNamePick->setCurrentIndex(index);
  });
  connect(lvNamePick->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
    if (index.isValid() && index.row() != cbNamePick->currentIndex()) cbNamePickClick(index.row());
  });
}

void TNamePickF::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!Prepared && !RequirementsActive) {
    // Opened without a preparing routine: the current task's kind.
    SetListTypeUnit(ListTypeFromTask());
    ListNameFormatUnit = GetListFormatFromListType(ListTypeUnit);
    ListSortUnit = ListSortFromListType(ListTypeUnit);
    InitialiseComponents();
    SetNameFormat(GetNameFormatFromListType(ListTypeUnit));
    FillCombo(NameFormat(), 0);
  }
  FormActivate();
  lvNamePick->setFocus();
}

void TNamePickF::FormActivate() {
  // From here on, clicks on the format buttons and the sort box take effect.
  Startup = false;
  Active = true;
  ItemStr = cbNamePick->currentText();
}

void TNamePickF::done(int result) { QDialog::done(result); }

// Works on a copy and writes ItemStr only when no question was refused. For example, "R12  (seat
// deficit: 4)  (in use - Class)" first asks about the use and becomes "R12  (seat deficit: 4)",
// then asks about the seats and becomes "R12" with two trailing spaces, which WithoutNotes trims.
bool TNamePickF::FormClose() {
  QString text = ItemStr;
  // The space after "use" limits the question to notes that give a reason; an entry marked just
  // "(in use)" passes without one.
  if (ContainsText(text, QStringLiteral(" (in use "))) {
    const QString name = BeforeLast(text, QStringLiteral(" (in use")).trimmed();
    if (!ShowQuestion(ListTypeStr(ListTypeUnit) + " " + name + " is used at this time. Do you want to proceed?"))
      return false;
    text = BeforeLast(text, QStringLiteral("  (in use"));
  }
  if (ContainsText(text, QStringLiteral("(seat deficit:"))) {
    const QString name = BeforeLast(text, QStringLiteral("(seat deficit:")).trimmed();
    if (!ShowQuestion("Room " + name + " has insufficient seats. Do you want to proceed?")) return false;
    text = BeforeLast(text, QStringLiteral("(seat deficit:"));
  }
  ItemStr = text;
  return true;
}

void TNamePickF::rgNameFormatClick() {
  if (Startup) return;
  FillCombo(NameFormat(), 0);
  // Only a format key that is already stored is updated; no new key is added.
  if (ListNameFormatDictionary && ListNameFormatDictionary->contains(ListNameFormatUnit))
    ListNameFormatDictionary->insert(ListNameFormatUnit, quint8(NameFormat()));
}

void TNamePickF::chkSortClick() {
  if (Startup) return;
  // Turning sorting on reuses the entries at hand. Turning it off has to fill again, because the
  // original order is lost. The separators are dropped, as they would be sorted in among the
  // names.
  if (chkSort->isChecked()) {
    QStringList entries = Entries();
    entries.removeAll(kInUseSeparator);
    entries.removeAll(kNotAvailableSeparator);
    // Read first, because clear() takes away the current entry that is to be selected again.
    const QString text = cbNamePick->currentText();
    cbNamePick->clear();
    cbNamePick->addItems(entries);
    SetComboSorted(cbNamePick, true);
    SetItemIndex(cbNamePick, text);
  } else {
    FillCombo(NameFormat(), 0);
  }
  if (ListSortDictionary && ListSortDictionary->contains(ListSortUnit))
    ListSortDictionary->insert(ListSortUnit, chkSort->isChecked());
}

void TNamePickF::cbFilterClick() {
  cbNamePick->clear();
  if (TBaseNameList* list = BaseListListType(ListTypeUnit)) list->FillCombobox(cbNamePick, 0);
}

void TNamePickF::cbNamePickClick(int AIndex) {
  // A row of -1, or one past the end, leaves the choice as it was.
  if (AIndex < 0 || AIndex >= cbNamePick->count()) return;
  // This moves the list as well, through the currentIndexChanged connection.
  cbNamePick->setCurrentIndex(AIndex);
  ItemNo = AIndex;
  ItemStr = cbNamePick->itemText(AIndex);
}

void TNamePickF::SetListTypeUnit(TListType AListType) { ListTypeUnit = AListType; }

int TNamePickF::NameFormat() const {
  // While the group is hidden its buttons may still show the choice for an earlier kind, so the
  // kind's own format is used.
  if (rgNameFormat->isHidden()) return GetNameFormatFromListType(ListTypeUnit);
  // checkedId() is -1 when no button is checked, which counts as format 0.
  return std::max(0, fFormats->checkedId());
}

void TNamePickF::SetNameFormat(int AFormat) {
  if (QAbstractButton* button = fFormats->button(std::clamp(AFormat, 0, 2))) button->setChecked(true);
}

QStringList TNamePickF::Entries() const { return ComboItemTexts(cbNamePick); }

QString TNamePickF::Text() const { return cbNamePick->currentText(); }

namespace NamePickUnit {

// Cuts at the last bracket that follows two spaces; a bracket after one space belongs to the name.
// "Art (North)  (in use)" gives "Art (North)".
QString WithoutNotes(const QString& AEntry) { return BeforeLast(AEntry, QStringLiteral("  (")).trimmed(); }

void InitialiseComponents() {
  NamePickF->setWindowTitle("Select " + ListTypeStr(ListTypeUnit));
  // The sort box, like the format group below, is offered only when the kind has a key with a
  // stored value.
  const bool sortShown = ListSortUnit != lsNil && ListSortDictionary && ListSortDictionary->contains(ListSortUnit);
  NamePickF->chkSort->setVisible(sortShown);
  if (sortShown) NamePickF->chkSort->setChecked(ListSortDictionary->value(ListSortUnit));
  const bool formatShown =
      ListNameFormatUnit != lfNil && ListNameFormatDictionary && ListNameFormatDictionary->contains(ListNameFormatUnit);
  NamePickF->rgNameFormat->setVisible(formatShown);
  if (formatShown) {
    int format = ListNameFormatDictionary->value(ListNameFormatUnit);
    const TBaseNameList* list = BaseListListType(ListTypeUnit);
    // Names alone can't tell duplicates apart, so format 1 becomes 2, and the stored format
    // changes with it.
    if (format == 1 && list && list->IfDuplicateNames()) format = 2;
    NamePickF->SetNameFormat(format);
    ListNameFormatDictionary->insert(ListNameFormatUnit, quint8(format));
  }
  ListNameFormatValueUnit = quint8(NamePickF->NameFormat());
}

void FillCombo(int ANameFormat, int AAreaCode) {
  QComboBox* cb = NamePickF->cbNamePick;
  // isHidden() works before the dialog is shown, when isVisible() is still false for its controls.
  const bool sorted = !NamePickF->chkSort->isHidden() && NamePickF->chkSort->isChecked();
  const QString current = Fill(cb, ListTypeUnit, ANameFormat, AAreaCode, sorted);
  // Qt makes the first entry current when an empty combo is filled. Without this reset, OK on an
  // untouched list could return that entry as if it had been chosen.
  cb->setCurrentIndex(-1);
  cb->setEditText(QString());
  if (!current.isEmpty()) SetItemIndex(cb, current);
  else SetText();
  ItemStr = cb->currentText();
  if (ANameFormat == 1 && cbIfDuplicateValuesinTStrings(ComboItemTexts(cb)))
    ShowInfo(
        "There are duplicate names in the list of items. Change the Name Format to show Code or Name/Code before "
        "proceeding with selections.");
}

void SetText() {
  QComboBox* cb = NamePickF->cbNamePick;
  // Does nothing without a preset or when the box already has text. Otherwise the kind's current
  // item is looked for, and SetItemIndex turns to the preset when that item's text is empty.
  if (!cb->currentText().isEmpty() || TextValueUnit.isEmpty()) return;
  const QString current = CurrentItemText(ListTypeUnit, NamePickF->NameFormat());
  SetItemIndex(cb, current);
}

void SetItemIndex(QComboBox* cb, const QString& AText) {
  const QString wanted = AText.isEmpty() ? TextValueUnit : AText;
  if (wanted.isEmpty()) return;
  // An exact match wins over one found by cutting notes, wherever the two stand in the list.
  for (int i = 0; i < cb->count(); ++i)
    if (cb->itemText(i) == wanted) {
      cb->setCurrentIndex(i);
      return;
    }
  for (int i = 0; i < cb->count(); ++i) {
    QString entry = cb->itemText(i);
    // Each cut takes the note and everything after it: "R12  (seat deficit: 4)  (in use - Class)"
    // becomes "R12" at the second one. When no entry matches, the selection stays as it is.
    for (const char* note : {"  (in use)", "  (seat deficit: ", "  (Emergency"})
      entry = BeforeLast(entry, QString::fromLatin1(note));
    if (entry.compare(wanted, Qt::CaseInsensitive) == 0) {
      cb->setCurrentIndex(i);
      return;
    }
  }
}

}  // namespace NamePickUnit

void CreateNamePickF(QWidget* AOwner) {
  // A second call keeps the existing dialog and its first owner.
  if (!NamePickF) NamePickF = new TNamePickF(AOwner);
}

void FreeNamePickF() {
  delete NamePickF;
  // The null pointer lets the next pick create a new dialog.
  NamePickF = nullptr;
}

TNamePick PickNameFromListType(TListType AListType, const QString& ATextValue, int AAreaCode) {
  // Returns before any shared state is touched or a dialog is created.
  if (AListType == ltNil) return {};
  if (!NamePickF) CreateNamePickF(nullptr);
  Prepare(AListType, ATextValue, AAreaCode);
  return Run();
}

QString GetNameFromListType(TListType AListType, const QString& ATextValue, int AAreaCode) {
  const TNamePick pick = PickNameFromListType(AListType, ATextValue, AAreaCode);
  // The outcomes without a name stay distinct: one space for OK with nothing chosen, a carriage
  // return for cancel, and an empty string for no dialog. Callers must test the answer before
  // trimming it, since trimming makes all three empty.
  switch (pick.Kind) {
    case TNamePick::TKind::Chosen: return pick.Text;
    case TNamePick::TKind::Empty: return QStringLiteral(" ");
    case TNamePick::TKind::Cancelled: return QStringLiteral("\r");
    case TNamePick::TKind::NoDialog: break;
  }
  return QString();
}

void GetItemRow() {
  const TListType kind = ListTypeFromTask();
  TBaseNameList* list = BaseListListType(kind);
  if (kind == ltNil || !list) return;
  if (!NamePickF) CreateNamePickF(nullptr);
  Prepare(kind, QString(), 0);
  // Taken before the dialog runs, to see afterwards whether the user changed the format.
  const int formatBefore = NamePickF->NameFormat();
  const TNamePick pick = Run();
  if (!pick.Chosen()) return;
  const int format = NamePickF->NameFormat();
  const int number = list->NumberFromNameFormat(pick.Text, format);
  TAdvStringGrid* asg = GetAsg();
  int row = -1;
  // The search starts below the heading row and stops at the first match. A number of 0 or less,
  // or a missing grid, leaves row at -1, so the grid calls further down are never reached with a
  // null grid.
  if (number > 0 && asg)
    for (int r = 1; r < asg->RowCount() && row < 0; ++r)
      if (sgCol0Number(asg, r) == number) row = r;
  if (row < 0) {
    ShowInfo("The selected name is not on the display.");
    return;
  }
  sgRow(asg, row);
  // This stores the item's number, not the row: item 12 may stand in row 3.
  SetTheNumber(number, ListNumberTypeSelectFromTask());
  if (format != formatBefore && FindIfShowSelectItem() && SelectItemListTypeUnit() == kind) FillComboBox(false);
  SuppList();
}

// Returns 0 both when nothing was chosen and for column 0 itself; only in the second case has the
// grid's column been set.
int GetItemCol() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return 0;
  QStringList headings;
  for (int col = 0; col < asg->ColCount(); ++col) headings << asg->Cells(col, 0);
  const QString chosen = PickFromEntries(QStringLiteral("Select a name or code"), headings);
  if (chosen.isEmpty()) return 0;
  // Equal headings lead to the first of them.
  const int col = int(headings.indexOf(chosen));
  if (col < 0) return 0;
  asg->SetCol(col);
  return col;
}

QString GetRequirementsType() {
  if (!NamePickF) CreateNamePickF(nullptr);
  RequirementsActive = true;
  // The first entry keeps its bracket in the answer, because just one space stands before it and
  // WithoutNotes cuts at two.
  return PickFromEntries(QStringLiteral("Select a name or code"),
                         {QStringLiteral("Result not determined (nothing listed)"), QStringLiteral("Achieved"),
                          QStringLiteral("Approved"), QStringLiteral("Alternative Used"),
                          QStringLiteral("Compromised"), QStringLiteral("Data Not Completed"),
                          QStringLiteral("Data Incorrect")});
}
