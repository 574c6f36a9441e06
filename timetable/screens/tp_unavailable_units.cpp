/*
 * Keeps the periods at which teachers, rooms, meetings and groups are unavailable, with one grid
 * task for each kind. Teachers, rooms and meetings share TFamily, whose functions and column
 * numbers let the same add, delete and edit steps work on each owner type; groups have their own
 * code because one of their rows can join several periods of a day. A routine finds the owner and
 * period again from the grid's texts, runs its dialogs, changes the owner's list, marks the
 * project changed and redraws. Picked periods and typed reasons arrive in the globals
 * SelectedItems and GlobalString.
 */
#include "timetable/screens/tp_unavailable_units.h"

#include <QScopeGuard>
#include <functional>

#include "core/global_values.h"
#include "core/input_boxes.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/dialogs/period_picker.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace {

constexpr int kReasonLength = 80;

TAdvStringGrid* Asg() { return GetAsg(); }
// Row 0 is the heading, so a RowCount of 2 means one data row.
bool HasDataRow() { return Asg() && Asg()->RowCount() > 1; }

void Changed() {
  if (Project) Project->SetDataHasChanged();
}

// The period a row shows: its day and period texts.
TPeriodTD* RowPeriod(int ARow) {
  TAdvStringGrid* asg = Asg();
  if (!asg || ARow < 1 || ARow >= asg->RowCount()) return nullptr;
  // The lookup is by text: Mon in column 2 and 3 in column 3 ask for the period "Mon 3".
  return PeriodObjFromDayAndPeriodStr(asg->Cells(2, ARow) + ' ' + asg->Cells(3, ARow));
}

TPeriodUnavailableTD* RecordAt(TPeriodUnavailableTDList& AList, const TPeriodTD* APeriod) {
  // A null period gives no record, so the result of RowPeriod can be passed straight on.
  return APeriod ? PeriodUnavailableObjFromListAndPeriod(&AList, APeriod) : nullptr;
}

// The periods chosen in the period dialog: false after Cancel.
bool ChoosePeriods(TPeriodType AType, QList<TPeriodTD*>& APeriods) {
  APeriods.clear();
  QStringList texts;
  if (!SelectPeriods(texts, AType)) return false;
  // SelectedItems counts periods from 1 and PeriodTDList from 0, so number 5 is Item(4). True can
  // come with an empty list: the edit routines then leave the owner without records, while the add
  // routines stop.
  for (const int number : SelectedItems)
    if (TPeriodTD* period = PeriodTDList ? PeriodTDList->Item(number - 1) : nullptr) APeriods << period;
  return true;
}

// The owners chosen in the selection dialog, in the dialog's order.
template <class T>
QList<T*> ChooseOwners(TListType AType, const TBaseNameList* AList) {
  QList<T*> owners;
  QStringList chosen;
  // A missing list or a cancelled dialog gives an empty result, which callers take as nothing to
  // do. Entries that match no owner are left out below.
  if (!AList || !SelectSLFromListType(chosen, AType)) return owners;
  for (const QString& entry : chosen)
    if (auto* owner = static_cast<T*>(AList->ObjectFromNameFormat(entry, NameFormatIncExc()))) owners << owner;
  return owners;
}

bool AskReason(const QString& ACaption, const QString& APrompt, const QString& ADefault) {
  // The answer is left in GlobalString, so callers must use it before another input box replaces
  // it.
  return InputString(ACaption, APrompt, ADefault, kReasonLength);
}

// What a member of the family keeps: its owners' list and records, its add, the reason column.
template <class T>
struct TFamily {
  // A function and not a stored pointer, so each use reads the list that is current then, although
  // the family itself is built once.
  std::function<const TBaseNameList*()> list;
  // Gives a reference to the owner's own list, so Clear and Remove through it change the owner's
  // records.
  TPeriodUnavailableTDList& (*records)(T*);
  // The last argument is the not-at-school flag; only the teacher family passes it on.
  std::function<void(T*, TPeriodTD*, const QString&, bool)> add;
  // Also marks the teacher grid, where column 4 holds the U or N code and the reason stands in
  // column 5. EditPeriods relies on that, so another family must not use 5 unless its column 4 has
  // the same meaning.
  int reasonCol = 4;
  TListNumber number;
  TPeriodType periodType;

  T* Owner(int ARow = -1) const { return NameListUnit::RecordOfGridRowAs<T>(list(), ARow); }

  // The records of the row's owner for the row's period taken away.
  void DeletePeriod(bool AInPlace) const {
    TAdvStringGrid* asg = Asg();
    T* owner = asg ? Owner() : nullptr;
    if (!owner) return;
    const int row = asg->Row();
    TPeriodUnavailableTDList& list = records(owner);
    if (TPeriodUnavailableTD* record = RecordAt(list, RowPeriod(row))) {
      list.Remove(record);
      Changed();
    }
    // Taking out just the grid row needs another data row to remain. With a RowCount of 2 this is
    // the last one, and the list is rebuilt instead.
    if (AInPlace && asg->RowCount() > 2)
      asg->RemoveRows(row, 1);
    else
      MainListColRow();
  }

  // Clears every record of the selected row's owner without a question. The list is redrawn even
  // if no owner was found.
  void DeleteOwner() const {
    if (T* owner = Owner()) {
      records(owner).Clear();
      Changed();
    }
    MainListColRow();
  }

  void DeleteAll(const QString& AQuestion) const {
    // The callback receives owners as their base type, so the cast relies on list() holding
    // nothing but T. Nothing is redrawn if the answer is no.
    if (NameListUnit::DeleteAllAsked(list(), AQuestion,
                                     [this](TBaseName* owner) { records(static_cast<T*>(owner)).Clear(); }))
      MainListColRow();
  }

  // Re-picks the owner's periods. AKeep: records of periods still chosen stay as they are; otherwise all
  // go and the chosen periods come back with the row's reason.
  void EditPeriods(bool AKeep, TPeriodType AType) const {
    TAdvStringGrid* asg = Asg();
    T* owner = asg ? Owner() : nullptr;
    if (!owner) return;
    SetTheNumber(owner->GetOrderNo(), number);
    const int row = asg->Row();
    // Reason and kind are copied from the selected row before the records change; periods added
    // below take both.
    const QString reason = asg->Cells(reasonCol, row);
    const bool notAtSchool = reasonCol == 5 && asg->Cells(4, row) == QLatin1String("N");
    QList<TPeriodTD*> periods;
    // Cancel leaves the records untouched. Accepting with no period chosen goes on and removes
    // them all.
    if (!ChoosePeriods(AType, periods)) return;
    TPeriodUnavailableTDList& list = records(owner);
    if (!AKeep) list.Clear();
    // Runs from the end because Delete moves later items down. With Mon 1 and Mon 2 held and Mon 2
    // and Mon 3 chosen, AKeep drops Mon 1, leaves Mon 2 with its own reason and adds Mon 3 with
    // the row's. Without AKeep the list is already empty here, and both chosen periods get the
    // row's reason.
    for (int i = list.Count() - 1; i >= 0; --i)
      if (!periods.contains(list.Items(i)->GetPeriod())) list.Delete(i);
    for (TPeriodTD* period : periods)
      if (!RecordAt(list, period)) add(owner, period, reason, notAtSchool);
    Changed();
    MainListColRow();
  }

  void EditReason(const QString& ACaption) const {
    TAdvStringGrid* asg = Asg();
    T* owner = asg ? Owner() : nullptr;
    if (!owner) return;
    if (!AskReason(ACaption, QStringLiteral("Reason unavailable"), asg->Cells(reasonCol, asg->Row()))) return;
    // The prompt starts from the selected row's reason, but the answer goes to every record of the
    // owner.
    for (TPeriodUnavailableTD* record : records(owner)) record->fReason = GlobalString;
    Changed();
    MainListColRow();
  }

  // The edited reason of the row's record; false without an owner.
  bool EditApply(int ACol, int ARow, const QString& AValue, bool AWriteBack) const {
    T* owner = Owner(ARow);
    if (!owner) return false;
    if (TPeriodUnavailableTD* record = RecordAt(records(owner), RowPeriod(ARow))) {
      // An edit in another column changes no record.
      if (ACol == reasonCol) record->fReason = AValue;
      if (AWriteBack && Asg()) Asg()->SetCells(reasonCol, ARow, record->GetReason());
    }
    // True means that the owner was found, even if no record matched the row's period.
    return true;
  }

  // Adds for the chosen owners and periods where an owner has none; answers whether any was asked.
  void Add(TListType AType, const QString& ADefault) const {
    // All three dialogs come before the first change, so a cancel at any of them leaves the data
    // as it was.
    const QList<T*> owners = ChooseOwners<T>(AType, list());
    if (owners.isEmpty()) return;
    QList<TPeriodTD*> periods;
    if (!ChoosePeriods(periodType, periods) || periods.isEmpty()) return;
    if (!AskReason(QStringLiteral("Reason"), QStringLiteral("Enter reason"), ADefault)) return;
    // A period the owner already has keeps its record and reason. Two owners and three periods,
    // with one pair already recorded, give five new records.
    for (T* owner : owners)
      for (TPeriodTD* period : periods)
        if (!RecordAt(records(owner), period)) add(owner, period, GlobalString, false);
    Changed();
  }
};

const TFamily<TTeacherTD>& Teachers() {
  // Built once, on the first call. The values fill TFamily's fields by position, so they must stay
  // in the order in which the fields are declared.
  static const TFamily<TTeacherTD> family{
      [] { return static_cast<const TBaseNameList*>(TeacherTDList); },
      [](TTeacherTD* t) -> TPeriodUnavailableTDList& { return *t->GetListPeriodsUnavailable(); },
      [](TTeacherTD* t, TPeriodTD* p, const QString& r, bool n) { t->ListPeriodsUnavailableAdd(p, r, n); },
      5, lnTeacherTD, ptTeacherUnavailableTD};
  return family;
}

const TFamily<TRoomTD>& Rooms() {
  // Rooms have no not-at-school kind, so the add function ignores the flag.
  static const TFamily<TRoomTD> family{
      [] { return static_cast<const TBaseNameList*>(RoomTDList); },
      [](TRoomTD* r) -> TPeriodUnavailableTDList& { return r->_ListPeriodsUnavailable; },
      [](TRoomTD* r, TPeriodTD* p, const QString& s, bool) { r->ListPeriodsUnavailableAdd(p, s); },
      4, lnRoomTD, ptRoomUnavailableTD};
  return family;
}

const TFamily<TMeetingTD>& Meetings() {
  // As with rooms, the flag is ignored and the reason stands in column 4.
  static const TFamily<TMeetingTD> family{
      [] { return static_cast<const TBaseNameList*>(MeetingTDList); },
      [](TMeetingTD* m) -> TPeriodUnavailableTDList& { return m->_ListPeriodsUnavailable; },
      [](TMeetingTD* m, TPeriodTD* p, const QString& s, bool) { m->ListPeriodsUnavailableAdd(p, s); },
      4, lnMeetingTD, ptMeetingUnavailableTD};
  return family;
}

// Without RegT each row is taken to show a single period.
bool SameDayRows() { return RegT && RegT->fTPGroupsUnavailableDaySameRow; }

// The periods of a groups row: one, or with same-day rows every period the row joins.
QList<TPeriodTD*> GroupRowPeriods(int ARow) {
  QList<TPeriodTD*> periods;
  TAdvStringGrid* asg = Asg();
  if (!asg || ARow < 1 || ARow >= asg->RowCount()) return periods;
  // Mon with "1, 2, 3" looks up Mon 1, Mon 2 and Mon 3; a text without a comma gives one lookup.
  // Texts that match no period are left out.
  for (const QString& text : asg->Cells(3, ARow).split(QStringLiteral(", ")))
    if (TPeriodTD* period = PeriodObjFromDayAndPeriodStr(asg->Cells(2, ARow) + ' ' + text)) periods << period;
  return periods;
}

}  // namespace

namespace TPTeachersUnavailableUnit {

void ButtonsEnabled() {
  const bool rows = HasDataRow();
  NameListUnit::EnableButtons({{"DeletePeriod", rows}, {"DeleteTeacher", rows}, {"EditPeriods", rows},
                               {"DeleteAll", rows}, {"EditTeacherReasons", rows}});
}

// Write-back is on for teachers and off for rooms and meetings, so here the reason cell is set
// again from the record after the edit.
bool EditApply(int ACol, int ARow, const QString& Value) { return Teachers().EditApply(ACol, ARow, Value, true); }

// The flag chooses the kind of record, the suggested reason and the type of period dialog
// together. Unlike TFamily::Add, this also changes records that already exist.
void AddTeachers(bool AUnavailable) {
  const QString reason = AUnavailable ? QStringLiteral("Unavailable") : QStringLiteral("Not at School");
  const QList<TTeacherTD*> teachers = ChooseOwners<TTeacherTD>(ltTeacherTD, TeacherTDList);
  if (teachers.isEmpty()) return;
  // The current teacher stays current if chosen; otherwise the first chosen one takes over, before
  // the period dialog opens.
  if (!teachers.contains(TheTeacherTDObj())) SetTheNumber(teachers.first()->GetOrderNo(), lnTeacherTD);
  QList<TPeriodTD*> periods;
  if (!ChoosePeriods(AUnavailable ? ptTeacherUnavailableTD : ptTeacherNotAtSchoolTD, periods) || periods.isEmpty())
    return;
  if (!AskReason(QStringLiteral("Reason"), QStringLiteral("Enter Reason"), reason)) return;
  bool adjusted = false;
  for (TTeacherTD* teacher : teachers)
    for (TPeriodTD* period : periods) {
      if (TPeriodUnavailableTD* record = RecordAt(*teacher->GetListPeriodsUnavailable(), period)) {
        // A teacher recorded as not at school for Mon 1 and now added as unavailable keeps this
        // record, with fNotAtSchool turned to false and the new reason, and gets no second one.
        record->fReason = GlobalString;
        record->fNotAtSchool = !AUnavailable;
        adjusted = true;
      } else {
        teacher->ListPeriodsUnavailableAdd(period, GlobalString, !AUnavailable);
      }
    }
  Changed();
  MainListColRow();
  // One message after the redraw, however many records were changed.
  if (adjusted)
    ShowInfo("Where teachers were previously indicated as being unavailable or not at school for the selected "
             "periods, these records have been adjusted for availability type or reason.");
}

void DeletePeriod() { Teachers().DeletePeriod(false); }
void DeleteTeacher() { Teachers().DeleteOwner(); }
void DeleteAllTeacher() { Teachers().DeleteAll(QStringLiteral("Delete all period unavailable records for all teachers?")); }

void EditTeacherPeriods() {
  TAdvStringGrid* asg = Asg();
  if (!asg) return;
  // The selected row's code picks the dialog type. EditPeriods reads the same cell again to give
  // newly added periods the row's kind.
  const bool unavailable = asg->Cells(4, asg->Row()) == QLatin1String("U");
  Teachers().EditPeriods(true, unavailable ? ptTeacherUnavailableTD : ptTeacherNotAtSchoolTD);
}

void EditTeacherReason() {
  TAdvStringGrid* asg = Asg();
  if (asg) Teachers().EditReason("Teacher: " + asg->Cells(1, asg->Row()));
}

}  // namespace TPTeachersUnavailableUnit

namespace TPRoomsUnavailableUnit {

void ButtonsEnabled() {
  const bool rows = HasDataRow();
  NameListUnit::EnableButtons({{"DeletePeriod", rows}, {"DeleteRoom", rows}, {"EditPeriods", rows},
                               {"DeleteAll", rows}, {"EditRoomReasons", rows}});
}

bool EditApply(int ACol, int ARow, const QString& Value) { return Rooms().EditApply(ACol, ARow, Value, false); }

void AddRooms() {
  // Add does not report a cancel, so the list is redrawn in any case.
  Rooms().Add(ltRoomTD, QStringLiteral("Unavailable"));
  MainListColRow();
}

void DeletePeriod() { Rooms().DeletePeriod(false); }
void DeleteRoom() { Rooms().DeleteOwner(); }
void DeleteAllRooms() { Rooms().DeleteAll(QStringLiteral("Delete all period unavailable records for all rooms?")); }
// Periods that stay chosen keep their own reasons; only newly chosen ones take the selected row's.
void EditRoomPeriods() { Rooms().EditPeriods(true, ptRoomUnavailableTD); }

void EditRoomReason() {
  TAdvStringGrid* asg = Asg();
  if (asg) Rooms().EditReason("Room: " + asg->Cells(0, asg->Row()));
}

}  // namespace TPRoomsUnavailableUnit

namespace TPMeetingUnavailableUnit {

void ButtonsEnabled() {
  const bool rows = HasDataRow();
  NameListUnit::EnableButtons({{"Delete", rows}, {"DeleteMeeting", rows}, {"EditPeriods", rows}, {"DeleteAll", rows},
                               {"EditMeetingReason", rows}});
}

bool EditApply(int ACol, int ARow, const QString& Value) { return Meetings().EditApply(ACol, ARow, Value, false); }

void AddMeetings() {
  Meetings().Add(ltMeetingTD, QStringLiteral("Unavailable"));
  MainList();
}

// Meetings drop just the grid row where they can, while teachers and rooms have the list redrawn.
void DeletePeriod() { Meetings().DeletePeriod(true); }
void DeleteMeeting() { Meetings().DeleteOwner(); }
void DeleteAllMeetings() {
  Meetings().DeleteAll(QStringLiteral("Delete all period unavailable records for all meetings?"));
}
// Without AKeep the meeting's records are built anew, so all the chosen periods end with the
// selected row's reason.
void EditMeetingPeriods() { Meetings().EditPeriods(false, ptMeetingUnavailableTD); }

void EditMeetingReason() {
  TAdvStringGrid* asg = Asg();
  if (asg) Meetings().EditReason("Meeting: " + asg->Cells(0, asg->Row()));
}

}  // namespace TPMeetingUnavailableUnit

namespace TPGroupsUnavailableUnit {

void FormatDisplay() { MainList(); }

void ButtonsEnabled() {
  const bool rows = HasDataRow();
  NameListUnit::EnableButtons({{"EditGroup", rows}, {"DeletePeriod", rows}, {"DeleteGroup", rows},
                               {"EditReasonGroup", rows}, {"DeleteAll", rows}});
}

// Codes are tried over the whole list before names, so a text that is one group's name and
// another's code finds the group with the code. A result also proves that the grid exists and that
// ARow is a data row, which EditApply relies on.
TGroupTD* GetGroup(int ARow) {
  TAdvStringGrid* asg = Asg();
  if (!asg || !GroupTDList || ARow < 1 || ARow >= asg->RowCount()) return nullptr;
  const QString code = asg->Cells(1, ARow);
  for (TGroupTD* group : GroupTDList->Records())
    if (group->GetCode() == code) return group;
  for (TGroupTD* group : GroupTDList->Records())
    if (group->GetName() == code) return group;
  return nullptr;
}

bool EditApply(int, int ARow, const QString& Value) {
  TGroupTD* group = GetGroup(ARow);
  if (!group) return false;
  const TPeriodTD* period = RowPeriod(ARow);
  const TDayTD* day = nullptr;
  if (SameDayRows() && DayList()) {
    const QString text = Asg()->Cells(2, ARow);
    // The day cell may show the code, the name or the list format, so all three are compared.
    for (TDayTD* each : DayList()->Records())
      if (each->GetCode() == text || each->GetName() == text || each->NameListFormat() == text) day = each;
  }
  // With a day found, an edit on a Monday row gives the reason to all the group's Monday records,
  // say Mon 1 and Mon 2. Without one, the loop stops at the first record of the row's period.
  for (TPeriodUnavailableTD* record : group->_ListPeriodsUnavailable) {
    const bool sameDay = day && record->GetPeriod() && record->GetPeriod()->GetDay() == day;
    if (record->GetPeriod() != period && !sameDay) continue;
    record->fReason = Value;
    if (!day) break;
  }
  return true;
}

void AddGroups() {
  if (!GroupTDList) return;
  // The flags are saved in list order and cleared, so the group dialog starts with no group marked
  // as included.
  QList<bool> saved;
  for (TGroupTD* group : GroupTDList->Records()) {
    saved << group->fIncluded;
    group->fIncluded = false;
  }
  // Runs on every way out from here, cancels included. It gives the flags back by position, so
  // GroupTDList must keep its order while the dialogs are open; groups beyond the saved count are
  // not touched.
  const auto restore = qScopeGuard([&] {
    int n = 0;
    for (TGroupTD* group : GroupTDList->Records())
      if (n < saved.size()) group->fIncluded = saved[n++];
  });
  QStringList chosen;
  if (!SelectSLFromListType(chosen, ltGroupTD) || chosen.isEmpty()) return;
  // The first entry must be found, since it becomes the current group; later entries that match no
  // group are just skipped.
  TGroupTD* first = GroupTDList->ObjectFromCode(chosen.first());
  if (!first) return;
  SetTheNumber(first->GetOrderNo(), lnGroupTD);
  QList<TPeriodTD*> periods;
  if (!ChoosePeriods(ptGroupUnavailableAddTD, periods) || periods.isEmpty()) return;
  if (!AskReason(QStringLiteral("Reason"), QStringLiteral("Reason for being unavailable"), QStringLiteral("Unavailable")))
    return;
  for (const QString& entry : chosen)
    if (TGroupTD* group = GroupTDList->ObjectFromCode(entry))
      for (TPeriodTD* period : periods) group->ListPeriodsUnavailableAdd(period, GlobalString);
  Changed();
  MainList();
  // The redraw comes first because the rows of the new records are searched. The first row whose
  // column 1 equals the first chosen entry is selected; without a match the selection is left
  // alone.
  if (TAdvStringGrid* asg = Asg())
    for (int row = 1; row < asg->RowCount(); ++row)
      if (asg->Cells(1, row) == chosen.first()) {
        asg->SetRow(row);
        break;
      }
  GlobalBoolean = false;
}

void DeletePeriod() {
  TAdvStringGrid* asg = Asg();
  TGroupTD* group = asg ? GetGroup(asg->Row()) : nullptr;
  if (!group) return;
  const int row = asg->Row();
  // A joined row stands for several records: Mon with "1, 2" removes two of them but one grid row.
  for (TPeriodTD* period : GroupRowPeriods(row))
    if (TPeriodUnavailableTD* record = RecordAt(group->_ListPeriodsUnavailable, period)) {
      group->_ListPeriodsUnavailable.Remove(record);
      Changed();
    }
  if (asg->RowCount() > 2)
    asg->RemoveRows(row, 1);
  else
    MainListColRow();
}

void DeleteGroup() {
  TAdvStringGrid* asg = Asg();
  TGroupTD* group = asg ? GetGroup(asg->Row()) : nullptr;
  // Asks first, unlike the single-owner deletes of teachers, rooms and meetings.
  if (!group || !ShowQuestionNo("Delete all period unavailable records for " + group->GetName() + "?")) return;
  group->_ListPeriodsUnavailable.Clear();
  Changed();
  MainListColRow();
}

void DeleteAllRecords() {
  if (NameListUnit::DeleteAllAsked(GroupTDList, QStringLiteral("Delete all period unavailable records for all groups?"),
                                   [](TBaseName* g) { static_cast<TGroupTD*>(g)->_ListPeriodsUnavailable.Clear(); }))
    MainList();
}

void EditPeriods() {
  TAdvStringGrid* asg = Asg();
  TGroupTD* group = asg ? GetGroup(asg->Row()) : nullptr;
  if (!group) return;
  SetTheNumber(group->GetOrderNo(), lnGroupTD);
  // Copied before the records are cleared; each chosen period gets this one reason, even if the
  // old records had different ones.
  const QString reason = asg->Cells(4, asg->Row());
  QList<TPeriodTD*> periods;
  // Cancel changes nothing, while accepting with no period chosen leaves the group without
  // records.
  if (!ChoosePeriods(ptGroupUnavailableEditTD, periods)) return;
  group->_ListPeriodsUnavailable.Clear();
  for (TPeriodTD* period : periods) group->ListPeriodsUnavailableAdd(period, reason);
  Changed();
  MainListColRow();
}

void EditReasonGroup() {
  TAdvStringGrid* asg = Asg();
  TGroupTD* group = asg ? GetGroup(asg->Row()) : nullptr;
  if (!group || !AskReason("Group " + group->GetName(), QStringLiteral("Reason unavailable"), asg->Cells(4, asg->Row())))
    return;
  // As in TFamily::EditReason, the one answer goes to all the group's records and not just to the
  // selected row's.
  for (TPeriodUnavailableTD* record : group->_ListPeriodsUnavailable) record->fReason = GlobalString;
  Changed();
  MainListColRow();
}

}  // namespace TPGroupsUnavailableUnit

void InstallUnavailableUnits() {
  // Each block below holds one using directive. ButtonsEnabled, EditApply and DeletePeriod exist
  // in all four namespaces, so the plain names would be ambiguous if the directives shared a
  // scope.
  const auto button = BindButtonRoutine;
  {
    using namespace TPTeachersUnavailableUnit;
    NameListUnit::BindUnit("TPTeachersUnavailableUnit", {}, ButtonsEnabled, {}, EditApply);
    button("AddTeachers(false)", [] { AddTeachers(false); });
    button("AddTeachers(true)", [] { AddTeachers(true); });
    // DeletePeriod is an action of all four tasks, so the unit name in front keeps the bindings
    // apart.
    button("TPTeachersUnavailableUnit.DeletePeriod", DeletePeriod);
    button("TPTeachersUnavailableUnit.DeleteTeacher", DeleteTeacher);
    button("DeleteAllTeacher", DeleteAllTeacher);
    button("EditTeacherPeriods", EditTeacherPeriods);
    button("EditTeacherReason", EditTeacherReason);
  }
  {
    using namespace TPRoomsUnavailableUnit;
    NameListUnit::BindUnit("TPRoomsUnavailableUnit", {}, ButtonsEnabled, {}, EditApply);
    button("AddRooms", AddRooms);
    button("TPRoomsUnavailableUnit.DeletePeriod", DeletePeriod);
    button("TPRoomsUnavailableUnit.DeleteRoom", DeleteRoom);
    button("DeleteAllRooms", DeleteAllRooms);
    button("EditRoomPeriods", EditRoomPeriods);
    button("EditRoomReason", EditRoomReason);
  }
  {
    using namespace TPMeetingUnavailableUnit;
    NameListUnit::BindUnit("TPMeetingUnavailableUnit", {}, ButtonsEnabled, {}, EditApply);
    button("AddMeetings", AddMeetings);
    button("TPMeetingUnavailableUnit.DeletePeriod", DeletePeriod);
    button("TPMeetingUnavailableUnit.DeleteMeeting", DeleteMeeting);
    button("TPMeetingUnavailableUnit.DeleteAllMeetings", DeleteAllMeetings);
    button("EditMeetingPeriods", EditMeetingPeriods);
    button("EditMeetingReason", EditMeetingReason);
  }
  {
    using namespace TPGroupsUnavailableUnit;
    // Groups are the one unit here that hands over a FormatDisplay; the other three leave that
    // place empty.
    NameListUnit::BindUnit("TPGroupsUnavailableUnit", FormatDisplay, ButtonsEnabled, {}, EditApply);
    button("AddGroups", AddGroups);
    button("TPGroupsUnavailableUnit.DeletePeriod", DeletePeriod);
    button("TPGroupsUnavailableUnit.DeleteGroup", DeleteGroup);
    button("DeleteAllRecords", DeleteAllRecords);
    button("EditPeriods", EditPeriods);
    button("EditReasonGroup", EditReasonGroup);
  }
}
