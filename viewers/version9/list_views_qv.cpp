/*
 * Fills the picker with the records that suit the current task and colours green those the active
 * day changes. FillListViewItems() resets the shared state, chooses a filler by task and leaves
 * the closing steps to a guard object. A filler that shows changes first calls its Create
 * function, which builds a set of GUIDs once and returns at once while that set exists. Most
 * fillers then describe their kind in a TKindFill and pass it to FillKind(); the timetable days
 * have a loop of their own. ItemColor, ChangedToday, maxItemText and PickerNameFormat are globals
 * that carry state between these steps, so their resets must come before the filling.
 */
#include "viewers/version9/list_views_qv.h"

#include <QHash>
#include <QLabel>
#include <functional>

#include "core/base_lists.h"
#include "core/base_name_list.h"
#include "core/progress.h"
#include "core/project.h"
#include "core/reg_g.h"
#include "core/grid_utils.h"
#include "core/the_number.h"
#include "daily/lists/cycle_timetables_do.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellation_queries_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/room_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/students_at_period_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "platform/modal_service.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/header_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "viewers/version9/methods_qv.h"
#include "viewers/version9/select_list_view_items_unit.h"

// In these sets null means not built yet, while an empty set means built with nothing changed. The
// Create functions rely on that difference, and FreeListViewStringLists() brings null back.
TGuidSet* SlTeachersChanged = nullptr;
TGuidSet* slTeachersClassesChanged = nullptr;
TGuidSet* SlStudentsChanged = nullptr;
TGuidSet* SlRoomsChanged = nullptr;
TGuidSet* slRoomsClassesChanged = nullptr;
TGuidSet* slRollClassClassesChanged = nullptr;
TGuidSet* slClassClassesChanged = nullptr;
// Reset at the start of each filling, raised by AddItemToTheList() for a green item, and read at
// the end to decide whether the changes panel shows.
bool ChangedToday = false;

namespace {

// Starts with the default look-ups. An empty function in it is allowed: the callers test each one
// before use and skip that check.
TChangeLookUpsQV gLookUps = DefaultChangeLookUpsQV();

TTaskQV CurrentTask() { return Project ? Project->GetTaskQV() : NilG; }


// The active day's entries; none without an active date.
QList<TPeriodYardDutySessionTD*> TodaysEntries() {
  QList<TPeriodYardDutySessionTD*> entries;
  if (!HasActiveDate()) return entries;
  if (const TPeriodYardDutySessionDODAYList* day = PeriodYardDutySessionDAYList())
    for (TPeriodYardDutySessionTD* entry : *day) entries.append(entry);
  return entries;
}

// An entry that carries a yard duty session does not count, even if it also has a period. Callers
// use GetPeriod() without a null test once this has returned true.
bool IsPeriodEntry(const TPeriodYardDutySessionTD* AEntry) {
  return AEntry && AEntry->GetPeriod() && !AEntry->GetYardDutySession();
}

// The day's cancellations and replacements are found by the class's group row and the period: a class
// and period that none of them names needs no look-up, which walks the whole list. Built for each
// changed list.
class TDayIndex {
public:
  TDayIndex() {
    // The first cancellation of a class and period gives its reason, as the look-up does.
    if (const TClassCancellationDOList* cancellations = ClassCancellationList())
      for (const TClassCancellationDO* cancellation : *cancellations)
        if (cancellation->fClass) {
          // The period goes in by code alone here, so Cancelled() must build its key from the code
          // too. A first cancellation with a null reason still takes the key and keeps later ones
          // out.
          const QString key = CancelKey(cancellation->fClass, TBaseName::CodeOf(cancellation->fPeriod));
          if (!fCancelled.contains(key)) fCancelled.insert(key, cancellation->fCancelReason);
        }
    if (const TTeacherReplacementDOList* replacements = TeacherReplacementList())
      for (const TTeacherReplacementDO* replacement : *replacements) {
        const TPeriodTD* period = replacement->fPeriodYardDutySession ? replacement->fPeriodYardDutySession->GetPeriod()
                                                                      : nullptr;
        // A replacement without a class, or for an entry without a period, can never match a class
        // and period.
        if (!replacement->fClass || !period) continue;
        // Periods are the same by GUID or by code.
        const QString row = replacement->fClass->GroupRowID();
        // Two keys per replacement: for row "r", GUID "g1" and code "P1" they are "r\ng1" and
        // "r\nP1". Either one is enough for Replaced() to find it.
        fReplaced.insert(Key(row, period->GetGuid()));
        fReplaced.insert(Key(row, period->fCode));
      }
    const TStudentActivityDOList* activities = StudentActivityList();
    // Lets Cancelled() skip the walk through the student activities when the list reports none on
    // the active date.
    fActivities = activities && activities->IfOnActiveDate();
  }
  bool Cancelled(TClassTD* AClass, const TPeriodTD* APeriod) {
    // value() gives null both for an absent key and for a stored null reason; in both cases the
    // student activities decide.
    if (fCancelled.value(CancelKey(AClass, TBaseName::CodeOf(APeriod)))) return true;
    return fActivities && ClassCancelReasonObjFromPeriodAndAllStudentActivities(AClass, APeriod);
  }
  TTeacherReplacementDO* Replacement(TClassTD* AClass, const TPeriodTD* APeriod) {
    // The key set is only a filter in front of the full look-up. A false match costs one look-up,
    // but a missing key would hide a replacement.
    return Replaced(AClass, APeriod) ? TeacherReplacementObjFromClassAndPeriod(AClass, APeriod) : nullptr;
  }
  bool TeacherChanged(TClassTD* AClass, const TPeriodTD* APeriod) {
    // Both sides are teacher pointers, so a replacement that leaves the timetabled teacher in
    // place is no change. Without a replacement for the class and period neither teacher is looked
    // up.
    return Replaced(AClass, APeriod) && TeacherFromPeriodDO(AClass, APeriod) != AClass->TeacherFromPeriod(APeriod);
  }

private:
  // The line break keeps the parts apart: "1" with "23" and "12" with "3" would both become "123"
  // without it.
  static QString Key(const QString& ARow, const QString& APeriod) { return ARow + QChar(u'\n') + APeriod; }
  // A cancellation names the class by its roll class and group row.
  QString CancelKey(const TClassTD* AClass, const QString& APeriod) {
    const TClassGroupTD* group = AClass->GetClassGroup();
    return Key(TBaseName::CodeOf(group ? group->GetRollClass() : nullptr) + QChar(u'\n') + Row(AClass), APeriod);
  }
  bool Replaced(const TClassTD* AClass, const TPeriodTD* APeriod) {
    // With no replacements this returns before the row is worked out, which is the quick way out
    // for every class of the day.
    if (fReplaced.isEmpty() || !APeriod) return false;
    const QString& row = Row(AClass);
    return fReplaced.contains(Key(row, APeriod->GetGuid())) || fReplaced.contains(Key(row, APeriod->fCode));
  }
  // Works out the row once per class and keeps it. The reference points into fRows, and a later
  // insert can move the values, so use it before asking for the row of another class.
  const QString& Row(const TClassTD* AClass) {
    auto at = fRows.find(AClass);
    if (at == fRows.end()) at = fRows.insert(AClass, AClass->GroupRowID());
    return *at;
  }
  QHash<QString, const TCancelReasonDO*> fCancelled;
  QSet<QString> fReplaced;
  // Keyed by class pointer, so an index must not outlive the classes. The Create functions keep
  // theirs as a local variable.
  QHash<const TClassTD*, QString> fRows;
  bool fActivities = false;
};

bool RoomChanged(TClassTD* AClass, TPeriodYardDutySessionTD* AEntry) {
  // Compares the room in use today with the timetabled one by pointer. The entry must have a
  // period.
  return RoomForTheDay(AClass, AEntry) != AClass->RoomFromPeriod(AEntry->GetPeriod());
}

// Each class of a group allocated in a period of the active day, with that entry.
void ForEachClassToday(const std::function<void(TClassTD*, TPeriodYardDutySessionTD*)>& AVisit) {
  TGroupTDList* groups = GroupList();
  if (!groups) return;
  for (TPeriodYardDutySessionTD* entry : TodaysEntries()) {
    if (!IsPeriodEntry(entry)) continue;
    for (TGroupTD* group : groups->Records()) {
      if (!group->IfPeriodAllocated(entry->GetPeriod())) continue;
      // A class comes up once for each period its group is allocated in, so a visitor must cope
      // with repeats.
      for (TClassTD* cls : group->GetListClasses()) AVisit(cls, entry);
    }
  }
}

// Each attendance change of the active day of every student.
void ForEachAttendanceChange(const std::function<void(const TStudentAttendanceChangeDO&)>& AVisit) {
  if (!HasActiveDate() || !StudentList()) return;
  for (TBaseName* record : *StudentList()) {
    // The cast is unchecked and relies on StudentList() holding TStudentTD records alone.
    const auto* student = static_cast<TStudentTD*>(record);
    if (!student->_ListAttendanceChanges) continue;
    for (const TStudentAttendanceChangeDO* change : *student->_ListAttendanceChanges)
      if (change->fPeriod) AVisit(*change);
  }
}

// The progress form while a changed list is built.
class TPreparing {
public:
  // Create it after the test for an existing set, so that the form does not appear when there is
  // nothing to build. The destructor closes it on early returns as well.
  TPreparing() { Progress().PBarSetUp(QStringLiteral("Please Wait..."), QStringLiteral("Preparing..."), 1); }
  ~TPreparing() { Progress().Close(); }
};

}  // namespace

// Affects only sets built afterwards. Sets that exist keep their results until
// FreeListViewStringLists() is called.
void SetChangeLookUpsQV(const TChangeLookUpsQV& ALookUps) { gLookUps = ALookUps; }

TChangeLookUpsQV DefaultChangeLookUpsQV() {
  TChangeLookUpsQV lookUps;
  lookUps.IfTeacherChanges = [](TTeacherDO* ATeacher) { return IfTeacherChanges(ATeacher); };
  lookUps.TeacherReplacementObjFromRoomAndPeriod = [](TRoomTD* ARoom, TPeriodTD* APeriod) {
    return TeacherReplacementObjFromRoomAndPeriod(ARoom, APeriod);
  };
  lookUps.ClassListFromRoomAndPeriodDO = [](TRoomTD* ARoom, TPeriodTD* APeriod) {
    return ClassListFromRoomAndPeriodDO(ARoom, APeriod);
  };
  return lookUps;
}

// --- Changed lists ----------------------------------------------------------------------------------

void CreateSlStudentsChanged() {
  if (SlStudentsChanged) return;
  TPreparing preparing;
  // The set is made before the tests below, so without an active date it stays empty and is not
  // built again until it is freed.
  SlStudentsChanged = new TGuidSet;
  if (!HasActiveDate() || !StudentList()) return;
  // Classes are judged first and students afterwards, so a class is tested once for the day and
  // not again for each of its students.
  QSet<const TClassTD*> changedClasses;
  TDayIndex day;
  ForEachClassToday([&](TClassTD* cls, TPeriodYardDutySessionTD* entry) {
    // One changed period is enough, so a class already found skips the look-ups for its other
    // periods.
    if (changedClasses.contains(cls)) return;
    const TPeriodTD* period = entry->GetPeriod();
    // Replacement() gives null when the class has none in this period, and that null goes on to
    // GetReplacementTeacher().
    if (day.Cancelled(cls, period) || TTeacherReplacementDO::GetReplacementTeacher(day.Replacement(cls, period)) ||
        RoomChanged(cls, entry))
      changedClasses.insert(cls);
  });
  const TStudentActivityDOList* activities = StudentActivityList();
  for (TBaseName* record : *StudentList()) {
    auto* student = static_cast<TStudentTD*>(record);
    // A non-empty list is enough here, so a change without a period counts too, unlike in
    // ForEachAttendanceChange(). The activities and then the classes are looked at only while
    // nothing has been found.
    bool changed = student->_ListAttendanceChanges && !student->_ListAttendanceChanges->IsEmpty();
    if (!changed && activities) changed = activities->IfStudentAtAnActivityToday(student);
    if (!changed)
      for (const TClassTD* cls : student->GetListClasses())
        if (changedClasses.contains(cls)) {
          changed = true;
          break;
        }
    if (changed) SlStudentsChanged->insert(student->GetGuid());
  }
}

void CreateSlTeachersChanged() {
  // Testing one set is enough, because both teacher sets are made here together and freed
  // together.
  if (SlTeachersChanged) return;
  TPreparing preparing;
  SlTeachersChanged = new TGuidSet;
  slTeachersClassesChanged = new TGuidSet;
  if (!HasActiveDate() || !TeacherList()) return;
  // Teachers whose classes gain or lose a student, looked at only when the lists are built there.
  QSet<const TTeacherTT*> attendance;
  if (CurrentTask() == GRTeacherClassLists)
    ForEachAttendanceChange([&](const TStudentAttendanceChangeDO& change) {
      // Both ends of a move count: when a student goes from class A to class B for a period, A's
      // list loses a name and B's gains one, so the teachers of both are noted. Either class may
      // be null.
      for (TClassTD* cls : {change.fClassNew, change.fClassNormal})
        if (cls) attendance.insert(TeacherFromPeriodDO(cls, change.fPeriod));
    });
  for (TBaseName* record : *TeacherList()) {
    // Records that are not a TTeacherDO are skipped, as the look-up takes only that type.
    auto* teacher = dynamic_cast<TTeacherDO*>(record);
    if (!teacher) continue;
    const QString guid = teacher->GetGuid();
    // A changed teacher goes into both sets and one touched only by attendance into the second, so
    // slTeachersClassesChanged always contains all of SlTeachersChanged.
    if (gLookUps.IfTeacherChanges && gLookUps.IfTeacherChanges(teacher)) {
      SlTeachersChanged->insert(guid);
      slTeachersClassesChanged->insert(guid);
    } else if (attendance.contains(teacher)) {
      slTeachersClassesChanged->insert(guid);
    }
  }
}

void CreateSlRoomsChanged() {
  if (SlRoomsChanged) return;
  TPreparing preparing;
  SlRoomsChanged = new TGuidSet;
  slRoomsClassesChanged = new TGuidSet;
  if (!HasActiveDate() || !RoomList()) return;
  const QList<TPeriodYardDutySessionTD*> entries = TodaysEntries();
  QSet<const TRoomTD*> attendance;
  if (CurrentTask() == GRRoomClassLists)
    ForEachAttendanceChange([&](const TStudentAttendanceChangeDO& change) {
      // RoomForTheDay() takes a day entry and not a period, so a change whose period has no entry
      // in the day is passed over.
      TPeriodYardDutySessionTD* entry = PeriodYardDutyObjFromPeriodObjInDAYList(change.fPeriod);
      if (!entry) return;
      for (TClassTD* cls : {change.fClassNew, change.fClassNormal})
        if (cls) attendance.insert(RoomForTheDay(cls, entry));
    });
  TDayIndex day;
  // True as soon as one reason is found for this room and entry. The room status is tested for all
  // entries; the tests after it need a period and leave yard duties out.
  const auto changedIn = [&](TRoomTD* room, TPeriodYardDutySessionTD* entry) {
    if (const auto* dailyRoom = dynamic_cast<const TRoomDO*>(room))
      if (TRoomStatusDO::IfChanges(dailyRoom->RoomStatus(entry), QString())) return true;
    if (!IsPeriodEntry(entry)) return false;
    TPeriodTD* period = entry->GetPeriod();
    if (gLookUps.TeacherReplacementObjFromRoomAndPeriod && gLookUps.TeacherReplacementObjFromRoomAndPeriod(room, period))
      return true;
    // Classes timetabled in this room that are cancelled or moved out. If a class moves from R1 to
    // R2, this loop marks R1 and the next one marks R2.
    for (TClassTD* cls : ClassListFromRoomAndPeriod(room, period))
      if (day.Cancelled(cls, period) || RoomForTheDay(cls, entry) != room) return true;
    // Classes in the room today whose timetabled room is another one, that is, those moved in.
    if (gLookUps.ClassListFromRoomAndPeriodDO)
      for (TClassTD* cls : gLookUps.ClassListFromRoomAndPeriodDO(room, period))
        if (cls->RoomFromPeriod(period) != room) return true;
    return false;
  };
  for (TBaseName* record : *RoomList()) {
    auto* room = static_cast<TRoomTD*>(record);
    bool changed = false;
    // The assignment inside the condition is intended: it keeps the result and ends the loop at
    // the first changed entry.
    for (TPeriodYardDutySessionTD* entry : entries)
      if ((changed = changedIn(room, entry))) break;
    const QString guid = room->GetGuid();
    if (changed) {
      SlRoomsChanged->insert(guid);
      slRoomsClassesChanged->insert(guid);
    } else if (attendance.contains(room)) {
      slRoomsClassesChanged->insert(guid);
    }
  }
}

namespace {

// A class of the active day that is cancelled or has another teacher or room today than timetabled.
bool ClassChangedToday(TDayIndex& ADay, TClassTD* AClass, TPeriodYardDutySessionTD* AEntry) {
  const TPeriodTD* period = AEntry->GetPeriod();
  // The cancellation test comes first, so a cancelled class needs no teacher or room look-up.
  return ADay.Cancelled(AClass, period) || ADay.TeacherChanged(AClass, period) || RoomChanged(AClass, AEntry);
}

}  // namespace

void CreateSlRollClassClassesChanged() {
  if (slRollClassClassesChanged) return;
  TPreparing preparing;
  slRollClassClassesChanged = new TGuidSet;
  // Takes null, and passes over a class without a group or a group without a roll class, so
  // callers need no tests of their own.
  const auto add = [](const TClassTD* cls) {
    if (const TClassGroupTD* classGroup = cls ? cls->GetClassGroup() : nullptr)
      if (const TRollClassTD* rollClass = classGroup->GetRollClass())
        slRollClassClassesChanged->insert(rollClass->GetGuid());
  };
  TDayIndex day;
  ForEachClassToday([&](TClassTD* cls, TPeriodYardDutySessionTD* entry) {
    if (ClassChangedToday(day, cls, entry)) add(cls);
  });
  ForEachAttendanceChange([&](const TStudentAttendanceChangeDO& change) { add(change.fClassNew); });
}

void CreateSlClassClassesChanged() {
  if (slClassClassesChanged) return;
  TPreparing preparing;
  slClassClassesChanged = new TGuidSet;
  TDayIndex day;
  ForEachClassToday([&](TClassTD* cls, TPeriodYardDutySessionTD* entry) {
    if (!ClassChangedToday(day, cls, entry)) return;
    // The name is asked for by period, so a class is tested again in each of its periods and may
    // add more than one name.
    if (const TClassNameTD* name = cls->ClassNameFromPeriod(entry->GetPeriod()))
      slClassClassesChanged->insert(name->GetGuid());
  });
  ForEachAttendanceChange([&](const TStudentAttendanceChangeDO& change) {
    if (change.fClassNormal && change.fClassNormal->GetClassName())
      slClassClassesChanged->insert(change.fClassNormal->GetClassName()->GetGuid());
  });
}

void FreeListViewStringLists() {
  for (TGuidSet** list : {&SlTeachersChanged, &slTeachersClassesChanged, &SlStudentsChanged, &SlRoomsChanged,
                          &slRoomsClassesChanged, &slRollClassClassesChanged, &slClassClassesChanged}) {
    // Deleting a null set does nothing. Setting the pointer to null is what makes the next Create
    // call build afresh. TKindFill.fGreen points at these sets, so do not free them during a
    // filling.
    delete *list;
    *list = nullptr;
  }
}

// --- Items ------------------------------------------------------------------------------------------

void AddItemToTheList(TPickerItemsModel& lv, const QString& AText, const QString& ACode, bool AChecked) {
  // The colour is taken from the global ItemColor, so the caller must set it before each call.
  lv.Add(AText, ACode, ItemColor, AChecked);
  if (ItemColor == clGreenQV) ChangedToday = true;
}

// Format 2 gives "First Last / C1" and format 3 "Last First / C1". A number outside 0 to 3 gives
// the code alone.
QString PersonCaptionQV(const QString& AFirstName, const QString& AFamilyName, const QString& ACode, int AFormat) {
  switch (AFormat) {
    case 0: return AFirstName + ' ' + AFamilyName;
    case 1: return AFamilyName + ' ' + AFirstName;
    case 2: return AFirstName + ' ' + AFamilyName + " / " + ACode;
    case 3: return AFamilyName + ' ' + AFirstName + " / " + ACode;
    default: return ACode;
  }
}

namespace {

// How the check mark is set: on every item; on those in slMain() and, in the changes-only view, on
// the green ones too; or only on those in slMain().
enum class TChecked { Always, GreenInChangesOnly, Selection };

// How one kind fills the picker.
struct TKindFill {
  const TBaseNameList* fRecords = nullptr;
  // An empty function takes every record.
  std::function<bool(TBaseName*)> fTake;        // the records listed
  const TGuidSet* fGreen = nullptr;             // none: nothing is green
  // Whether the "changes only" box has an effect on this kind.
  bool fChangesOnlyApplies = false;
  TChecked fChecked = TChecked::Selection;
  // Must be set, since FillKind() calls it without a test.
  std::function<QString(TBaseName*)> fCaption;
  QString fEmptyMessage;
  // Which current record of TheNumberList this kind reads and sets.
  TListNumber fNumber = lnNil;
  TListSort fSort = lsNil;                      // lsNil: never sorted
  bool fSelectFirst = false;                    // the first item is also selected when the current is absent
};

bool Included(TBaseName* ARecord) { return ARecord->GetIncluded(); }

QString NameCaption(TBaseName* ARecord) { return ARecord->NameFormat(PickerNameFormat); }

// Teachers and students come from separate types, so each is tried in turn. A record of neither
// type shows its bare code.
QString PersonCaption(TBaseName* ARecord) {
  if (const auto* teacher = dynamic_cast<const TTeacherTT*>(ARecord))
    return PersonCaptionQV(teacher->GetFirstName(), teacher->GetFamilyName(), teacher->fCode.trimmed(), PickerNameFormat);
  if (const auto* student = dynamic_cast<const TStudentTT*>(ARecord))
    return PersonCaptionQV(student->GetFirstName(), student->GetFamilyName(), student->fCode.trimmed(), PickerNameFormat);
  return ARecord->fCode;
}

void FillKind(TPickerItemsModel& lv, const TKindFill& AKind) {
  lv.Clear();
  const bool changesOnly = AKind.fChangesOnlyApplies && PickerControls().fSelChangesChecked;
  // The current record is remembered by its trimmed code, because items are added with trimmed
  // codes and are found again by them.
  const TBaseName* current = TheNumberList ? TheNumberList->GetTheObject(AKind.fNumber) : nullptr;
  const QString currentCode = current ? current->fCode.trimmed() : QString();
  QList<TBaseName*> listed;
  if (AKind.fRecords)
    for (TBaseName* record : *AKind.fRecords) {
      if (AKind.fTake && !AKind.fTake(record)) continue;
      const bool green = AKind.fGreen && AKind.fGreen->contains(record->GetGuid());
      ItemColor = green ? clGreenQV : clBlack;
      const QString caption = AKind.fCaption(record);
      // The changes-only view drops records that are not green before they reach the list, the
      // check marks or the caption width.
      if (changesOnly && !green) continue;
      const QString code = record->fCode.trimmed();
      bool checked = false;
      switch (AKind.fChecked) {
        case TChecked::Always: checked = true; break;
        // In the changes-only view only green records get this far, so all listed items are
        // checked. Otherwise the choice in slMain() decides.
        case TChecked::GreenInChangesOnly: checked = (changesOnly && green) || slMain().contains(code); break;
        case TChecked::Selection: checked = slMain().contains(code); break;
      }
      AddItemToTheList(lv, caption, code, checked);
      listed.append(record);
      if (caption.size() > maxItemText.size()) maxItemText = caption;
    }
  // Back to black, so that the colour of the last record does not leak into items added later.
  ItemColor = clBlack;
  // An empty code is not searched for, as it could match an item that has no code.
  const int at = currentCode.isEmpty() ? -1 : lv.IndexOfCode(currentCode);
  if (at >= 0) {
    lv.SetSelected(at);
  } else if (!listed.isEmpty()) {
    // The current record is not listed, so the first listed one takes its place. The number is its
    // position in the whole record list counted from 1: a record at index 4 becomes 5, even if it
    // is the first item shown.
    SetTheNumber(AKind.fRecords->IndexOf(listed.first()) + 1, AKind.fNumber);
    if (AKind.fSelectFirst) lv.SetSelected(0);
  }
  if (lv.Count() == 0 && MainAsg()) sgNilData(MainAsg(), AKind.fEmptyMessage);
  // Sorting comes last, because SetSelected(0) above relies on item 0 still being the first record
  // taken.
  if (AKind.fSort != lsNil && GetSort(AKind.fSort)) lv.SortByCaption();
}

}  // namespace

void FillListViewItemsTeachers(TPickerItemsModel& lv) {
  // Must run before fGreen is set: until then the set pointers may be null, and the copy in the
  // kind would stay null.
  CreateSlTeachersChanged();
  const TTaskQV task = CurrentTask();
  TKindFill kind;
  kind.fRecords = TeacherList();
  kind.fTake = Included;
  // Class lists also turn green when only attendance changed, while the other task looks at the
  // teacher's own changes.
  kind.fGreen = task == GRTeacherClassLists ? slTeachersClassesChanged : SlTeachersChanged;
  kind.fChangesOnlyApplies = true;
  kind.fChecked = task == GRTeacherTimetable ? TChecked::Always : TChecked::GreenInChangesOnly;
  kind.fCaption = PersonCaption;
  kind.fEmptyMessage = QStringLiteral("No teacher selected.");
  kind.fNumber = lnTeacherQV;
  kind.fSort = lsTeacherQV;
  FillKind(lv, kind);
}

void FillListViewItemsEmergencyTeachers(TPickerItemsModel& lv) {
  TKindFill kind;
  kind.fRecords = EmergencyTeacherList();
  // No changed set is built for this kind, so its items stay black and the changes-only box has no
  // effect.
  kind.fTake = [](TBaseName* record) { return IfTeacherTakesAReplacement(static_cast<TTeacherTT*>(record)); };
  kind.fCaption = PersonCaption;
  kind.fEmptyMessage =
      QStringLiteral("No emergency teacher takes replacement classes, student activities or yard duties.");
  kind.fNumber = lnEmergencyTeacherQV;
  kind.fSort = lsEmergencyTeacherQV;
  kind.fSelectFirst = true;
  FillKind(lv, kind);
}

void FillListViewItemsStudents(TPickerItemsModel& lv) {
  CreateSlStudentsChanged();
  const TTaskQV task = CurrentTask();
  TKindFill kind;
  kind.fRecords = StudentList();
  kind.fTake = Included;
  // With no set nothing turns green, so this task never raises ChangedToday.
  kind.fGreen = task == GRStudentTeachers ? nullptr : SlStudentsChanged;
  kind.fChangesOnlyApplies = task == GRStudentTimetable;
  kind.fChecked = TChecked::GreenInChangesOnly;
  kind.fCaption = PersonCaption;
  kind.fEmptyMessage = QStringLiteral("No students selected.");
  kind.fNumber = lnStudentQV;
  kind.fSort = lsStudentQV;
  FillKind(lv, kind);
}

void FillGRStudentCalendarActivities(TPickerItemsModel& lv) {
  TKindFill kind;
  kind.fRecords = StudentActivityList();
  // Activities are chosen by date and not by the included mark that the other kinds use.
  kind.fTake = [](TBaseName* record) { return static_cast<TStudentActivityDO*>(record)->IfOnActiveDate(); };
  kind.fCaption = NameCaption;
  kind.fEmptyMessage = QStringLiteral("No activity selected.");
  kind.fNumber = lnStudentActivityQV;
  kind.fSort = lsStudentActivityQV;
  FillKind(lv, kind);
}

void FillListViewItemsRollClasses(TPickerItemsModel& lv) {
  CreateSlRollClassClassesChanged();
  const TTaskQV task = CurrentTask();
  TKindFill kind;
  kind.fRecords = RollClassList();
  kind.fTake = Included;
  kind.fGreen = task == GRRollClassStudentList ? nullptr : slRollClassClassesChanged;
  kind.fChangesOnlyApplies = true;
  kind.fChecked = task == GRRollClassStudentList || task == GRRollClassTimetable ? TChecked::Always : TChecked::Selection;
  kind.fCaption = NameCaption;
  kind.fEmptyMessage = QStringLiteral("No roll class selected.");
  // No sort is given, so roll classes keep the order of their list.
  kind.fNumber = lnRollClassQV;
  FillKind(lv, kind);
}

void FillListViewItemsRooms(TPickerItemsModel& lv) {
  CreateSlRoomsChanged();
  const TTaskQV task = CurrentTask();
  TKindFill kind;
  kind.fRecords = RoomList();
  kind.fTake = Included;
  kind.fGreen = task == GRRoomClassLists ? slRoomsClassesChanged : SlRoomsChanged;
  kind.fChangesOnlyApplies = true;
  kind.fChecked = task == GRRoomTimetables ? TChecked::Always : TChecked::GreenInChangesOnly;
  kind.fCaption = NameCaption;
  kind.fEmptyMessage = QStringLiteral("No room selected.");
  kind.fNumber = lnRoomQV;
  kind.fSort = lsroomQV;
  FillKind(lv, kind);
}

void FillListViewItemsClasses(TPickerItemsModel& lv) {
  CreateSlClassClassesChanged();
  TKindFill kind;
  kind.fRecords = ClassNameList();
  kind.fTake = Included;
  // fChecked keeps its default, so only the classes in slMain() are checked, in the changes-only
  // view as well.
  kind.fGreen = slClassClassesChanged;
  kind.fChangesOnlyApplies = true;
  kind.fCaption = NameCaption;
  kind.fEmptyMessage = QStringLiteral("No class selected.");
  kind.fNumber = lnClassNameQV;
  kind.fSort = lsClassNameQV;
  FillKind(lv, kind);
}

void FillListViewItemsTimetableDays(TPickerItemsModel& lv) {
  lv.Clear();
  const TTaskQV task = CurrentTask();
  // Green here belongs to the day as a whole, so the sets that matter to the task are gathered
  // first. The master timetable looks at both teachers and rooms.
  QList<const TGuidSet*> changed;
  if (task == GRTeachersFree || task == GRMasterTimetable) {
    CreateSlTeachersChanged();
    changed.append(SlTeachersChanged);
  }
  if (task == GRStudentsFree) {
    CreateSlStudentsChanged();
    changed.append(SlStudentsChanged);
  }
  if (task == GRRoomsFree || task == GRMasterTimetable) {
    CreateSlRoomsChanged();
    changed.append(SlRoomsChanged);
  }
  bool anyChange = false;
  for (const TGuidSet* list : changed) anyChange = anyChange || (list && !list->isEmpty());
  const TDayTD* today = HasActiveDate() ? CalDO->ActiveDay() : nullptr;
  const TBaseName* current = TheNumberList ? TheNumberList->GetTheObject(lnDayQV) : nullptr;
  if (const TDayTDList* days = DayList())
    for (TBaseName* record : *days) {
      QString caption = record->NameFormat(PickerNameFormat);
      ItemColor = clBlack;
      // Today's row is found by the day's name. It alone can turn green, since the sets describe
      // only the active day.
      if (today && record->fName == today->fName) {
        caption += QStringLiteral("   (Today)");
        if (anyChange) ItemColor = clGreenQV;
      }
      AddItemToTheList(lv, caption, record->fCode, false);
      if (caption.size() > maxItemText.size()) maxItemText = caption;
    }
  ItemColor = clBlack;
  // Neither the added codes nor this one are trimmed, so they compare alike. FillKind() trims
  // both.
  const int at = current ? lv.IndexOfCode(current->fCode) : -1;
  if (at >= 0)
    lv.SetSelected(at);
  else if (lv.Count() > 0)
    SetTheNumber(1, lnDayQV);
}

// --- The picker for the task ------------------------------------------------------------------------

namespace {

// Step 5 of the filling, made also when a filler fails.
class TFillingDone {
public:
  // As a destructor this runs however the filling ends, so initializeList cannot stay true after a
  // failure.
  ~TFillingDone() {
    initializeList = false;
    const TTaskQV task = CurrentTask();
    const bool hides = task == GRTeachersFree || task == GRStudentsFree || task == GRStudentTeachers ||
                       task == GRRoomsFree || task == GRMasterTimetable;
    // The panel needs at least one green item. The tasks in hides never show it, even when today's
    // row is green.
    PickerControls().fSelChangesPanelVisible = ChangedToday && !hides;
    PickerRefresh();
  }
};

}  // namespace

void FillListViewItems() {
  // Declared before the guard below and so destroyed after it, which keeps the busy state through
  // the final PickerRefresh().
  ModalService::TBusyCursor busy;
  TFillingDone done;
  // The fillers only lengthen maxItemText and only raise ChangedToday, so both must start afresh
  // or values from the last task would remain.
  maxItemText.clear();
  initializeList = true;
  ChangedToday = false;
  const TListType listType = SelectListTypeFromTask();
  const TListNameFormat format = GetListFormatFromListType(listType);
  // Without an entry for this format the picker keeps the name format it had.
  if (ListNameFormatDictionary && ListNameFormatDictionary->contains(format))
    PickerNameFormat = ListNameFormatDictionary->value(format);
  TPickerControls& controls = PickerControls();
  controls.fSelChangesPanelVisible = false;
  controls.fNameFormatIndex = PickerNameFormat;
  TPickerItemsModel& lv = PickerItems();
  switch (CurrentTask()) {
    case GRTeacherTimetable:
    case GRTeacherClassLists: FillListViewItemsTeachers(lv); break;
    case GREmergencyTeacherTimetable:
    case GREmergencyTeacherClassLists: FillListViewItemsEmergencyTeachers(lv); break;
    case GRTeachersFree:
    case GRStudentsFree:
    case GRRoomsFree:
    case GRMasterTimetable: FillListViewItemsTimetableDays(lv); break;
    case GRStudentTimetable:
    case GRStudentTeachers: FillListViewItemsStudents(lv); break;
    case GRRoomClassLists:
    case GRRoomTimetables: FillListViewItemsRooms(lv); break;
    case GRClassLists: FillListViewItemsClasses(lv); break;
    case GRRollClassClassLists:
    case GRRollClassStudentList:
    case GRRollClassTimetable: FillListViewItemsRollClasses(lv); break;
    case GRStudentsAtActivities:
    case GRActivityClassLists: FillGRStudentCalendarActivities(lv); break;
    // Each filler clears the model itself, so a task without one leaves the items as they were.
    default: break;
  }
  // Decided after the filling, because it depends on the final count: with one item or none the
  // format choice is disabled.
  controls.fNameFormatEnabled = lv.Count() > 1;
  UpdateFormWidth();
  if (lv.Count() == 0 && HeaderF && HeaderF->lblSelectedItem) HeaderF->lblSelectedItem->clear();
}
