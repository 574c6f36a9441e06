/*
 * Runs the screen that lists teacher, emergency teacher, student and room activities, the dialog
 * that edits one of them, and the date picker the dialog opens. The project's current task decides
 * the kind, and with it the list, the captions and the panels. The dialog edits a working copy
 * held in one of four global pointers; the listed activity changes when OK has passed the checks
 * and the copy is written back. Write-back takes the old activity's effects out of statistics,
 * replacements and room status before it puts the new ones in, so its order matters. While the
 * picker is open the project's task is switched, and the replaced task is remembered so that the
 * kind is still known.
 */
#include "daily/lists/dp_calendar_activities_unit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QButtonGroup>
#include <QVBoxLayout>
#include <algorithm>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/input_boxes.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "daily/lists/activity_lists_do.h"
#include "daily/lists/information_lists_do.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/day_activities_today_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/room_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/students_at_period_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_names_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "daily/processing/activity_checks_do.h"
#include "platform/colors.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"
#include "platform/modal_service.h"
#include "platform/system_info.h"
#include "timetable/lists/cell_look_common_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/cell_entry_checks.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/second_form.h"

namespace DPCalendarActivitiesUnit {
// Working copies of the activity in the dialog, one pointer for each kind.
// InitialiseActivityEditForm empties all four and then makes the one that the task calls for, and
// FindCAObj relies on this when it takes the first that is set. The dialog's fields and day lists
// are written here, so Cancel leaves the listed activity as it was.
std::unique_ptr<TTeacherActivityDO> TAObj;
std::unique_ptr<TEmergencyTeacherActivityDO> ETAObj;
std::unique_ptr<TStudentActivityDO> SAObj;
std::unique_ptr<TRoomActivityDO> RAObj;
// True from EditActivity, false from AddActivity. CodeUsedElsewhere reads it while the dialog is
// open, to let an edited activity keep its own code.
bool EditActivityActive = false;
// Set while ListEdit writes the dialog's grid. EditApply returns at once when it is set, so a cell
// filled by the program is not taken as an entry by the user.
bool ListEditActive = false;
}  // namespace DPCalendarActivitiesUnit

using namespace DPCalendarActivitiesUnit;

namespace {

// The single dialog, made on first use and kept between openings. The write-back and day editing
// routines test it for null before they touch its controls.
TDPCalendarActivitiesEditF* EditForm = nullptr;

// While the date picker is open: the task it replaced, the dates and day records set aside.
TTaskDO DatesTask = NilD;
// True from SelectDates until its restore step. CAObjAddRemoveDate reads it to decide whether a
// removed day is deleted at once or kept for Cancel.
bool DatesOpen = false;
// Set by the first ApplyDates of an opening, so that the ApplyDates(true) which SelectDates runs
// after the picker closes cannot turn a Cancel into an OK.
bool DatesHandled = false;
// The dates as they stood when the picker opened; Cancel writes them back over the working copy's
// dates.
QList<int> SetAsideDates;
QList<TDayActivityDO*> SetAsideDays;  // in their order when the picker opened
QList<TDayActivityDO*> AddedDays;     // made in the picker
QList<TDayActivityDO*> RemovedDays;   // taken out in the picker; owned here until it closes

// Without a project there is no task, and the lookups below then fall to their default branches.
TTaskDO Task() { return Project ? Project->GetTaskDO() : NilD; }
// The activity task the screen works for; the remembered one while the date picker shows.
TTaskDO ActivityTask() { return Task() == DPActivityDates ? DatesTask : Task(); }

// The list behind the current kind of activity, or null for a task outside the four, which is why
// callers test it. It goes by ActivityTask and not Task, so the answer stays the same while the
// date picker shows.
TBaseNameList* TaskList() {
  switch (ActivityTask()) {
    case DPTeacherActivities: return TeacherActivityList();
    case DPEmergencyTeacherActivities: return EmergencyTeacherActivityList();
    case DPStudentActivities: return StudentActivityList();
    case DPRoomActivities: return RoomActivityList();
    default: return nullptr;
  }
}

// Names the "current item" counter that belongs to the same list as TaskList. A new activity kind
// needs a case in both, or the wrong list's current item would be set.
TListNumber TaskListNumber() {
  switch (ActivityTask()) {
    case DPEmergencyTeacherActivities: return lnEmergencyTeacherActivityDO;
    case DPStudentActivities: return lnStudentActivityDO;
    case DPRoomActivities: return lnRoomActivityDO;
    default: return lnTeacherActivityDO;
  }
}

QString KindCaption() {
  switch (ActivityTask()) {
    case DPEmergencyTeacherActivities: return QStringLiteral("Emergency Teacher Activity");
    case DPStudentActivities: return QStringLiteral("Student Activity");
    case DPRoomActivities: return QStringLiteral("Room Activity");
    default: return QStringLiteral("Teacher Activity");
  }
}

// Null during the date picker's task, when the grid does not show the activity list. CurrentRow
// then gives 0, and CAObjfromArow turns row 0 into null.
TAdvStringGrid* MainGrid() {
  if (Task() == DPActivityDates) return nullptr;
  return GetAsg();
}

int CurrentRow() {
  TAdvStringGrid* asg = MainGrid();
  return asg ? asg->Row() : 0;
}

// Days are numbered from 1, like the dialog grid's rows under the heading: row 1 is item 0, row 3
// is item 2. Callers pass a grid row straight in and must test the result for null.
TDayActivityDO* DayNo(TCalendarActivityDO* AActivity, int ANo) {
  return AActivity ? AActivity->_ListDayActivity.Items(ANo - 1) : nullptr;
}

QString ShortDate(int ADate) { return DateFromDateValue(ADate).toString(Platform::ShortDateFormat()); }

// ---- reason lists: each entry carries its reason's GUID -------------------------------------------------

void FillReasons(QComboBox* cb, const TBaseNameList* AList, TListNameFormat AFormat, bool AEmptyFirst) {
  // Rebuilds the box with the reasons that are marked as included. The text is for reading and the
  // GUID behind it identifies the reason, so two reasons with the same text stay apart. The
  // optional blank first entry lets the user take a choice back. Adding items makes Qt select the
  // first one, hence the reset to -1 at the end: nothing counts as chosen until the user or
  // SelectReason picks it.
  cb->clear();
  cb->setMaxVisibleItems(30);
  if (AEmptyFirst) cb->addItem(QString(), QString());
  if (!AList) return;
  const int format = GetNameFormat(AFormat);
  for (TBaseName* reason : *AList)
    if (reason && reason->GetIncluded()) cb->addItem(reason->NameFormat(format), reason->GetGuid());
  cb->setCurrentIndex(-1);
}

template <class T>
T* ChosenReason(const QComboBox* cb, const TBaseNameList* AList) {
  // Null stands for no list, nothing selected or the blank entry. The cast is unchecked, so T must
  // be the type the given list holds.
  if (!AList || cb->currentIndex() < 0) return nullptr;
  const QString guid = cb->currentData().toString();
  return guid.isEmpty() ? nullptr : static_cast<T*>(AList->ObjectFromGuid(guid));
}

// Goes by the text and not the index, because the blank first entry has index 0 but is no choice.
// With index -1 the text is empty too.
bool ReasonChosen(const QComboBox* cb) { return !cb->currentText().isEmpty(); }

void SelectReason(QComboBox* cb, const TBaseName* AReason) {
  // A reason that is not in the box, for example one no longer included, gives -1 from findData
  // and so shows as no choice.
  cb->setCurrentIndex(AReason ? cb->findData(AReason->GetGuid()) : -1);
}

// ---- write-back --------------------------------------------------------------------------------------

void CleanReplacements(const QString& ANewCode, const QString& AOldCode) {
  if (TeacherReplacementDOList) TeacherReplacementDOList->CleanOutActivityReplacements(ANewCode, AOldCode);
}
void NowAtActivity(const QString& ACode) {
  if (TeacherReplacementDOList) TeacherReplacementDOList->CleanOutReplacementsNowAtActivity(ACode);
}

template <class T>
T* NewTarget(TActivityDOList<T>* AList, T* ATarget) {
  // The new item joins the list before it is filled. The renumbering belongs here because
  // MakeCurrent later reads the item's order number.
  AList->Add(ATarget);
  AList->OrderNoUpdate();
  return ATarget;
}

void MakeCurrent(TCalendarActivityDO* ATarget) { SetTheNumber(ATarget->GetOrderNo(), TaskListNumber()); }

// Writes the dialog's teacher activity to the list. Both ways end alike: replacements are cleaned
// for the activity's code, checked against the statistics, and the working copy is dropped. A new
// activity has its absences added; an edited one first has its old absences taken off.
void UpdateTeacherActivity(bool Add) {
  TTeacherActivityDO* copy = TAObj.get();
  TTeacherActivityDOList* list = TeacherActivityList();
  if (!copy || !list || !EditForm) return;
  // The reason is held by the combo box until now; name, code and days already reached the copy
  // while the dialog was open.
  copy->fAbsenceReason = ChosenReason<TAbsenceReasonDO>(EditForm->cbTeacherAbsenceCode, AbsenceReasonList());
  TTeacherActivityDO* target = nullptr;
  if (Add) {
    target = NewTarget(list, new TTeacherActivityDO(QString(), QString(), nullptr, 0, QString()));
    target->CopyFromTA(copy, false);
    target->SetGuid(QString());
    TeacherStatistics()->AddOrRemoveActivityAbsence(target, true);
    MakeCurrent(target);
    target->ClearTeachersChangeStatus();
    MainList();
  } else {
    // The grid row still names the activity being edited, since the modal dialog kept the user
    // from moving in the list. If no activity is found the routine leaves with the list unchanged.
    target = static_cast<TTeacherActivityDO*>(CAObjfromArow(CurrentRow()));
    if (!target) return;
    target->ClearTeachersChangeStatus();
    // Kept because CopyFromTA overwrites the code. CleanReplacements needs both: after a change
    // from "EXC1" to "EXC2", replacements may still be filed under "EXC1".
    const QString oldCode = target->GetCode();
    // Must run before the copy, while the target still holds its old teachers, days and sessions.
    // Done afterwards it would subtract the new absences, and the statistics would keep the old
    // ones.
    TeacherStatistics()->AddOrRemoveActivityAbsence(target, false);
    target->CopyFromTA(copy, false);
    // The status is cleared a second time because the first call reached the old teachers and this
    // one reaches those the copy brought in.
    target->ClearTeachersChangeStatus();
    TeacherStatistics()->AddOrRemoveActivityAbsence(target, true);
    CleanReplacements(target->GetCode(), oldCode);
    MainListColRow();
  }
  NowAtActivity(target->GetCode());
  TeacherStatistics()->ValidateActivityReplacements(target);
  TAObj.reset();
}

// Emergency teacher activities carry no absence or cancellation statistics here, so write-back is
// just the copy and the removal of replacements that conflict with the activity's code.
void UpdateEmergencyTeacherActivity(bool Add) {
  TEmergencyTeacherActivityDO* copy = ETAObj.get();
  TEmergencyTeacherActivityDOList* list = EmergencyTeacherActivityList();
  if (!copy || !list || !EditForm) return;
  copy->fNote = EditForm->lblEdtETANote->text();
  copy->fAvailable = EditForm->rbETAYes->isChecked();
  TEmergencyTeacherActivityDO* target = nullptr;
  if (Add) {
    target = NewTarget(list, new TEmergencyTeacherActivityDO(QString(), QString(), QString(), QString(), true, 0));
    target->CopyFromETA(copy);
    target->SetGuid(QString());
    SetTheNumber(list->Count(), lnEmergencyTeacherActivityDO);
    MainList();
  } else {
    target = static_cast<TEmergencyTeacherActivityDO*>(CAObjfromArow(CurrentRow()));
    if (!target) return;
    target->CopyFromETA(copy);
    MainListColRow();
  }
  if (TeacherReplacementDOList) TeacherReplacementDOList->CleanOutEmergencyTeacherActivityReplacements(target->GetCode());
  ETAObj.reset();
}

// Writes a student activity, which can make teachers absent, cancel lessons and occupy rooms at
// the same time. The dialog's choices are first turned into fields of the copy, with reasons
// dropped where they have nothing to apply to. Then the copy reaches the list, with each of the
// three effects removed for the old state and added for the new.
void UpdateStudentActivity(bool Add) {
  TStudentActivityDO* copy = SAObj.get();
  TStudentActivityDOList* list = StudentActivityList();
  if (!copy || !list || !EditForm) return;
  {
    const QList<TTeacherDO*> teachers = copy->ListTeachersInActivity();
    // Derived from the day lists, not from a control: one teacher on one day is enough to make it
    // true. Without teachers the absence reason is cleared below even if the box still shows one.
    copy->fMakeTeachersAbsent = !teachers.isEmpty();
  }
  copy->fAbsenceReason = copy->fMakeTeachersAbsent
                             ? ChosenReason<TAbsenceReasonDO>(EditForm->cbTeacherAbsenceCode, AbsenceReasonList())
                             : nullptr;
  // Needs both a choice in the box and at least one room in the activity; a reason left showing
  // after the last room was removed is not stored.
  copy->fRoomAvailabilityReason =
      ReasonChosen(EditForm->cbRoomUnavailReasons) && copy->NoRoomsInActivity() > 0
          ? ChosenReason<TRoomAvailabilityReasonDO>(EditForm->cbRoomUnavailReasons, RoomAvailabilityReasonList())
          : nullptr;
  copy->fCancelLessons = !EditForm->rbCancelNone->isChecked();
  if (copy->fCancelLessons) {
    // The two narrowings exclude each other. With "Cancel lessons NOT in a MRCG" chosen,
    // fCancelMRCG becomes true and fCancelComposites false whatever the tick box says; with
    // "Cancel all" fCancelMRCG is false and the tick box decides.
    copy->fCancelMRCG = EditForm->rbCancelNotMRCG->isChecked();
    copy->fCancelReason = ChosenReason<TCancelReasonDO>(EditForm->cbLessonCancellationCode, CancelReasonList());
    copy->fCancelComposites = EditForm->chkCancelComposites->isChecked() && !copy->fCancelMRCG;
  } else {
    copy->fCancelReason = nullptr;
  }
  TStudentActivityDO* target = nullptr;
  if (Add) {
    target = NewTarget(list, new TStudentActivityDO(QString(), QString(), nullptr, nullptr, nullptr, true, true, false,
                                                    false, false, 0, QString()));
    target->CopyFromSA(copy, false);
    target->SetGuid(QString());
    TeacherStatistics()->AddOrRemoveActivityCancellation(target, true);
    TeacherStatistics()->AddOrRemoveActivityAbsence(target, true);
    target->CreateRoomsStatus(true);
    MakeCurrent(target);
    target->ClearTeachersChangeStatus();
    MainList();
  } else {
    target = static_cast<TStudentActivityDO*>(CAObjfromArow(CurrentRow()));
    if (!target) return;
    target->ClearTeachersChangeStatus();
    const QString oldCode = target->GetCode();
    // Cancellations, absences and room statuses are all taken back while the target still
    // describes its old state. After CopyFromSA the old sessions, classes and rooms can no longer
    // be found from it, and their effects would remain.
    TeacherStatistics()->AddOrRemoveActivityCancellation(target, false);
    TeacherStatistics()->AddOrRemoveActivityAbsence(target, false);
    target->RemoveRoomsStatus();
    // Today's collected activities are dropped before the target's days are replaced, so that
    // later steps do not work from the days it had before.
    ClearDayActivityListForToday();
    target->CopyFromSA(copy, true);
    TeacherStatistics()->AddOrRemoveActivityCancellation(target, true);
    TeacherStatistics()->AddOrRemoveActivityAbsence(target, true);
    CleanReplacements(target->GetCode(), oldCode);
    // Room statuses are made again from the new rooms and sessions; RemoveRoomsStatus above
    // cleared the old ones, so a room taken off the activity does not keep its status.
    target->CreateRoomsStatus(true);
    target->ClearTeachersChangeStatus();
    MainListColRow();
  }
  NowAtActivity(target->GetCode());
  TeacherStatistics()->ValidateActivityReplacements(target);
  RoomStatusList()->UpdateActivityCancellation();
  target->CleanOutAbsencesAndCancellations();
}

// Writes a room activity. Its one lasting effect outside the list is the room status, so an edit
// removes the status, copies, and creates it again, in that order.
void UpdateRoomActivity(bool Add) {
  TRoomActivityDO* copy = RAObj.get();
  TRoomActivityDOList* list = RoomActivityList();
  if (!copy || !list || !EditForm) return;
  copy->fAvailabilityReason =
      ChosenReason<TRoomAvailabilityReasonDO>(EditForm->cbAvailabilityReasons, RoomAvailabilityReasonList());
  copy->fAvailable = EditForm->rbRAAvailable->isChecked();
  TRoomActivityDO* target = nullptr;
  if (Add) {
    target = NewTarget(list, new TRoomActivityDO(QString(), QString(), copy->fAvailabilityReason, copy->fAvailable, 0,
                                                 QString()));
    target->CopyFromRA(copy, false);
    target->SetGuid(QString());
    target->CreateRoomsStatus(true);
    MakeCurrent(target);
  } else {
    target = static_cast<TRoomActivityDO*>(CAObjfromArow(CurrentRow()));
    if (!target) return;
    target->RemoveRoomsStatus();
    target->CopyFromRA(copy, true);
    target->CreateRoomsStatus(true);
  }
  MainList();
  RAObj.reset();
}

// The kind comes from the task, and each branch works on its own copy pointer. It must be called
// after the dialog has closed with OK, because the update routines do not repeat the dialog's
// checks.
void WriteBack(bool Add) {
  switch (ActivityTask()) {
    case DPTeacherActivities: return UpdateTeacherActivity(Add);
    case DPEmergencyTeacherActivities: return UpdateEmergencyTeacherActivity(Add);
    case DPStudentActivities: return UpdateStudentActivity(Add);
    case DPRoomActivities: return UpdateRoomActivity(Add);
    default: return;
  }
}

// ---- the acceptance checks ---------------------------------------------------------------------------

bool Refuse(const QString& AMessage, QWidget* AFocus) {
  ShowInfo(AMessage);
  if (AFocus) AFocus->setFocus();
  return false;
}

// Some (or, with AAll, every) day of the working copy holds something in the column; the day found (or
// the first that lacks it) becomes the dialog grid's current row.
bool NamesSelected(TCalendarActivityDO* AActivity, bool AAll,
                   const std::function<bool(const TDayActivityDO*)>& AHas) {
  // With no days the answer is true in both modes, so a caller that needs days must test for them
  // first, as CanCloseEditForm does.
  const int count = AActivity->_ListDayActivity.Count();
  if (count == 0) return true;
  for (int i = 0; i < count; ++i) {
    const bool has = AHas(AActivity->_ListDayActivity.Items(i));
    // One test serves both modes, by stopping at the first day that settles the question. Take
    // three days of which only the second has sessions. With AAll false, day 1 does not settle it,
    // day 2 does: row 2 becomes current and the result is true. With AAll true, day 1 already
    // settles it: row 1 becomes current and the result is false.
    if (AAll != has) {
      if (EditForm && EditForm->asg->RowCount() > i + 1) EditForm->asg->SetRow(i + 1);
      return !AAll;
    }
  }
  // Reached when no day settled it: every day has the item (AAll true, result true) or none has
  // (AAll false, result false).
  return AAll;
}

bool HasSessions(const TDayActivityDO* d) { return !d->_ListPeriodYardDutySessions.isEmpty(); }
bool HasTeachers(const TDayActivityDO* d) { return !d->_ListTeachers.isEmpty(); }
bool HasRooms(const TDayActivityDO* d) { return !d->_ListRooms.isEmpty(); }

// A code must be unique across all four kinds, since replacements are found by activity code
// alone. Spaces at the ends and letter case do not count: " Camp" and "CAMP" are the same code.
bool CodeUsedElsewhere(const QString& ACode) {
  const QString code = ACode.trimmed();
  // Position of the edited activity in its own list. Column 0 shows numbers from 1, so number 3
  // gives index 2. While adding it is -1, which matches no index, and every activity is compared.
  const int skip = EditActivityActive ? sgCol0Number(GetAsg(), GetAsg() ? GetAsg()->Row() : 0) - 1 : -1;
  const TTaskDO own = ActivityTask();
  const std::pair<TBaseNameList*, TTaskDO> lists[] = {{StudentActivityList(), DPStudentActivities},
                                                     {TeacherActivityList(), DPTeacherActivities},
                                                     {RoomActivityList(), DPRoomActivities},
                                                     {EmergencyTeacherActivityList(), DPEmergencyTeacherActivities}};
  for (const auto& [list, task] : lists) {
    if (!list) continue;
    for (int i = 0; i < list->Count(); ++i) {
      // The position is meaningful in the activity's own list alone; in the other three lists the
      // item at that index is a different activity and must be compared.
      if (task == own && i == skip) continue;
      if (list->Items(i)->GetCode().trimmed().compare(code, Qt::CaseInsensitive) == 0) return true;
    }
  }
  return false;
}

// ---- day editing helpers -----------------------------------------------------------------------------

QStringList NamesIn(const QList<TBaseName*>& AItems, TListNameFormat AFormat) {
  QStringList names;
  const int format = GetNameFormat(AFormat);
  for (const TBaseName* item : AItems) names << item->NameFormat(format);
  return names;
}

// Turns a name from the selection dialog back into its object. The dialog's own name format is
// tried first, then the format in which NamesIn wrote the names that were passed in. Null means
// the name is not found in the list, and callers skip it.
TBaseName* FromPicked(const TBaseNameList* AList, const QString& AName, TListNameFormat AFormat) {
  if (!AList) return nullptr;
  TBaseName* found = AList->ObjectFromNameFormat(AName, NameFormatIncExc());
  return found ? found : AList->ObjectFromNameFormat(AName, GetNameFormat(AFormat));
}

template <class T>
QList<TBaseName*> Bases(const QList<T*>& AList) {
  // Widens a typed list to the base class. A QList of derived pointers does not convert to a QList
  // of base pointers, so the items are taken over one by one; the objects stay shared.
  QList<TBaseName*> out;
  for (T* item : AList) out << item;
  return out;
}

// Sessions of two days match by period code and, for yard-duty sessions, by "precedes" and number.
bool SessionsMatch(const TPeriodYardDutySessionTD* a, const TPeriodYardDutySessionTD* b) {
  // Without a period on both sides there is nothing to compare, and the sessions count as
  // different.
  if (!a || !b || !a->GetPeriod() || !b->GetPeriod()) return false;
  if (a->GetPeriod()->GetCode() != b->GetPeriod()->GetCode()) return false;
  // Two plain periods match by code alone. From here on at least one is a yard duty session, and a
  // plain period stands in as "precedes" true with number 0. So two sessions of the same period
  // that both precede it, numbered 1 and 2, do not match.
  if (!a->GetYardDutySession() && !b->GetYardDutySession()) return true;
  const auto precedes = [](const TPeriodYardDutySessionTD* s) {
    return s->GetYardDutySession() ? s->GetYardDutySession()->GetPrecedes() : true;
  };
  const auto number = [](const TPeriodYardDutySessionTD* s) {
    return s->GetYardDutySession() ? s->GetYardDutySession()->GetSessionNo() : 0;
  };
  return precedes(a) == precedes(b) && number(a) == number(b);
}

void SizeColumn(int ACol) {
  if (EditForm) sgAutoSizeColumns(EditForm->asg);
  (void)ACol;
}

void CloseDatePicker() {
  // Ends the picker's modal run; control then returns to SelectDates just after OpenSecondForm.
  // Nothing happens when the picker is not showing.
  if (SecondF && SecondF->isVisible()) SecondF->done(0);
}

}  // namespace

// ---- the dialog ----------------------------------------------------------------------------------------

namespace {
QPushButton* EditButton(const QString& ACaption, const QString& AHint, QWidget* AParent) {
  auto* button = new QPushButton(ACaption, AParent);
  button->setToolTip(AHint);
  // The '&' marks a shortcut key and is not drawn, so it is left out of the measurement. The 30
  // pixels leave room around the text: a caption 70 pixels wide gives a minimum of 100.
  button->setMinimumWidth(button->fontMetrics().horizontalAdvance(QString(ACaption).remove('&')) + 30);
  return button;
}
QLineEdit* Required(QWidget* AParent, int AMax, const QString& AHint) {
  auto* edit = new QLineEdit(AParent);
  edit->setMaxLength(AMax);
  edit->setToolTip(AHint);
  edit->setStyleSheet(QStringLiteral("background-color: rgb(192, 220, 192);"));
  return edit;
}
}  // namespace

// Builds the panels for all kinds at once; SetPanelsAndButtonsVisible later shows those that suit
// the task. The controls have Qt parents and go with the dialog, except the grid object, which the
// destructor deletes.
TDPCalendarActivitiesEditF::TDPCalendarActivitiesEditF(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("DPCalendarActivitiesEditF"));
  setWindowTitle(QStringLiteral("Edit Calendar Activity"));
  setWindowFlag(Qt::Tool);
  auto* layout = new QVBoxLayout(this);

  pnlNameDates = new QWidget(this);
  auto* names = new QGridLayout(pnlNameDates);
  edtName = Required(pnlNameDates, 80, QStringLiteral("Entry must have no more than 80 characters"));
  EdtCode = Required(pnlNameDates, 15, QStringLiteral("Entry must have no more than 15 characters"));
  sbSelectDates = EditButton(QStringLiteral("Select Dates"), QString(), pnlNameDates);
  names->addWidget(new QLabel(QStringLiteral("Activity Name*"), pnlNameDates), 0, 0);
  names->addWidget(edtName, 0, 1);
  names->addWidget(new QLabel(QStringLiteral("Activity Code*"), pnlNameDates), 1, 0);
  names->addWidget(EdtCode, 1, 1);
  names->addWidget(sbSelectDates, 1, 2);
  names->addWidget(
      new QLabel(QStringLiteral("         All required fields are displayed in green and marked with an asterisk *"),
                 pnlNameDates),
      2, 0, 1, 3);

  pnlTeacherAbsences = new QWidget(this);
  auto* absences = new QHBoxLayout(pnlTeacherAbsences);
  cbTeacherAbsenceCode = new QComboBox(pnlTeacherAbsences);
  absences->addWidget(new QLabel(QStringLiteral("Teacher Absence Reason"), pnlTeacherAbsences));
  absences->addWidget(cbTeacherAbsenceCode, 1);

  pnlRollClassesAndLessons = new QWidget(this);
  auto* lessons = new QGridLayout(pnlRollClassesAndLessons);
  sbEditRollClasses = EditButton(QStringLiteral("Edit Roll Classes"), QString(), pnlRollClassesAndLessons);
  edtRollClassesSelected = new QLineEdit(pnlRollClassesAndLessons);
  edtRollClassesSelected->setReadOnly(true);
  edtRollClassesSelected->setPlaceholderText(QStringLiteral("Roll Classes Selected"));
  rbCancelNone = new QRadioButton(QStringLiteral("None - do not cancel lessons"), pnlRollClassesAndLessons);
  rbCancelAll = new QRadioButton(QStringLiteral("Cancel all lessons in the selected Roll Classes"), pnlRollClassesAndLessons);
  rbCancelNotMRCG =
      new QRadioButton(QStringLiteral("Cancel lessons NOT in a MRCG in the selected Roll Classes"), pnlRollClassesAndLessons);
  chkCancelComposites = new QCheckBox(QStringLiteral("Cancel composites in other Roll Classes"), pnlRollClassesAndLessons);
  cbLessonCancellationCode = new QComboBox(pnlRollClassesAndLessons);
  cbRoomUnavailReasons = new QComboBox(pnlRollClassesAndLessons);
  lessons->addWidget(new QLabel(QStringLiteral("Roll Classes on Activity"), pnlRollClassesAndLessons), 0, 0);
  lessons->addWidget(sbEditRollClasses, 0, 1);
  lessons->addWidget(edtRollClassesSelected, 0, 2);
  lessons->addWidget(new QLabel(QStringLiteral("Lesson Cancellations"), pnlRollClassesAndLessons), 1, 0);
  lessons->addWidget(rbCancelNone, 1, 1, 1, 2);
  lessons->addWidget(rbCancelAll, 2, 1, 1, 2);
  lessons->addWidget(rbCancelNotMRCG, 3, 1, 1, 2);
  lessons->addWidget(chkCancelComposites, 4, 1, 1, 2);
  lessons->addWidget(new QLabel(QStringLiteral("Lesson Cancellation Reason"), pnlRollClassesAndLessons), 5, 0);
  lessons->addWidget(cbLessonCancellationCode, 5, 1, 1, 2);
  lessons->addWidget(new QLabel(QStringLiteral("Room Availability Reason"), pnlRollClassesAndLessons), 6, 0);
  lessons->addWidget(cbRoomUnavailReasons, 6, 1, 1, 2);

  pnlRoomAvailability = new QWidget(this);
  auto* rooms = new QHBoxLayout(pnlRoomAvailability);
  rbRAAvailable = new QRadioButton(QStringLiteral("Available"), pnlRoomAvailability);
  rbRAUnavailable = new QRadioButton(QStringLiteral("Unavailable"), pnlRoomAvailability);
  rbRAAvailable->setChecked(true);
  cbAvailabilityReasons = new QComboBox(pnlRoomAvailability);
  rooms->addWidget(new QLabel(QStringLiteral("Remove classes and make room"), pnlRoomAvailability));
  rooms->addWidget(rbRAAvailable);
  rooms->addWidget(rbRAUnavailable);
  rooms->addWidget(new QLabel(QStringLiteral("Room Availability Reason"), pnlRoomAvailability));
  rooms->addWidget(cbAvailabilityReasons, 1);

  pnlEmergencyTeacherAvailability = new QWidget(this);
  auto* emergency = new QHBoxLayout(pnlEmergencyTeacherAvailability);
  rbETAYes = new QRadioButton(QStringLiteral("Yes"), pnlEmergencyTeacherAvailability);
  rbETANo = new QRadioButton(QStringLiteral("No - Cannot Use"), pnlEmergencyTeacherAvailability);
  lblEdtETANote = new QLineEdit(pnlEmergencyTeacherAvailability);
  lblEdtETANote->setPlaceholderText(QStringLiteral("Notes"));
  emergency->addWidget(new QLabel(QStringLiteral("Emergency Teacher Available"), pnlEmergencyTeacherAvailability));
  emergency->addWidget(rbETAYes);
  emergency->addWidget(rbETANo);
  emergency->addWidget(lblEdtETANote, 1);

  pnlTimetableDays = new QWidget(this);
  auto* days = new QVBoxLayout(pnlTimetableDays);
  auto* bar = new QHBoxLayout;
  lblCurrentTeachers = new QLabel(QStringLiteral("Only current teachers listed"), pnlTimetableDays);
  lblCurrentTeachers->setStyleSheet(QStringLiteral("background-color: red; color: white;"));
  lblCurrentTeachers->hide();
  sbDisplay = EditButton(QStringLiteral("Display"), QStringLiteral("Display settings"), pnlTimetableDays);
  sbEditPeriods = EditButton(QStringLiteral("Edit Periods and Yard Duties"),
                             QStringLiteral("Edit periods and yard duties (double click)"), pnlTimetableDays);
  sbEditTeachers = EditButton(QStringLiteral("Edit Teachers"), QStringLiteral("Edit teachers (double click)"), pnlTimetableDays);
  sbEditRooms = EditButton(QStringLiteral("Edit Rooms"), QStringLiteral("Edit rooms (double click)"), pnlTimetableDays);
  sbReplicateCell = EditButton(QStringLiteral("Replicate Cell All Days"),
                               QStringLiteral("Replicate the data in the highlighted cell to all days"), pnlTimetableDays);
  bar->addWidget(new QLabel(QStringLiteral("Activity Details"), pnlTimetableDays));
  bar->addWidget(new QLabel(QStringLiteral("Required Fields"), pnlTimetableDays));
  bar->addWidget(lblCurrentTeachers);
  bar->addStretch();
  for (QPushButton* b : {sbDisplay, sbEditPeriods, sbEditTeachers, sbEditRooms, sbReplicateCell}) bar->addWidget(b);
  asg = new TAdvStringGrid;
  asgView = new TAdvStringGridView(asg, pnlTimetableDays);
  auto* okBar = new QHBoxLayout;
  btnOK = new QPushButton(QStringLiteral("&OK"), pnlTimetableDays);
  btnCancel = new QPushButton(QStringLiteral("&Cancel"), pnlTimetableDays);
  okBar->addStretch();
  okBar->addWidget(btnOK);
  okBar->addWidget(btnCancel);
  days->addLayout(bar);
  days->addWidget(asgView, 1);
  days->addLayout(okBar);

  for (QWidget* panel : {pnlNameDates, pnlTeacherAbsences, pnlRollClassesAndLessons, pnlRoomAvailability,
                         pnlEmergencyTeacherAvailability})
    layout->addWidget(panel);
  layout->addWidget(pnlTimetableDays, 1);
  resize(900, 600);

  auto* lessonGroup = new QButtonGroup(this);
  for (QRadioButton* rb : {rbCancelNone, rbCancelAll, rbCancelNotMRCG}) {
    lessonGroup->addButton(rb);
    // The clicked signal comes from the user and not from setChecked. Code that sets one of these
    // buttons has to call rbCancelRollClassClick itself, as InitialiseActivityEditForm and
    // FillEditForm do.
    connect(rb, &QRadioButton::clicked, this, [this] { rbCancelRollClassClick(); });
  }
  // Both buttons go through the overridden done, where OK meets the checks and Cancel passes by
  // them.
  connect(btnOK, &QPushButton::clicked, this, [this] { done(mrOk); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
  connect(sbSelectDates, &QPushButton::clicked, this, [] { SelectDates(); });
  connect(sbEditRollClasses, &QPushButton::clicked, this, [] { SelectRollClasses(); });
  connect(sbEditPeriods, &QPushButton::clicked, this, [this] { SelectPeriods(asg->Row()); });
  connect(sbEditTeachers, &QPushButton::clicked, this, [this] { SelectTeachers(asg->Row()); });
  connect(sbEditRooms, &QPushButton::clicked, this, [this] { SelectRooms(asg->Row()); });
  // The column heading tells ReplicateCellsAllDay what to copy, because the same column number
  // holds teachers in one kind of activity and rooms in another.
  connect(sbReplicateCell, &QPushButton::clicked, this,
          [this] { ReplicateCellsAllDay(asg->Col(), asg->Row(), asg->Cells(asg->Col(), 0)); });
  connect(edtName, &QLineEdit::editingFinished, this, [] { edtNameExit(); });
  connect(EdtCode, &QLineEdit::editingFinished, this, [] { EdtCodeExit(); });
  // The heading chooses the editor, so the texts here must stay the same as those ListEdit writes.
  // Other columns do nothing on a double click.
  asg->OnDblClickCell = [this](int col, int row) {
    const QString heading = asg->Cells(col, 0);
    if (heading == QLatin1String("Periods and Yard Duties")) SelectPeriods(row);
    else if (heading == QLatin1String("Teachers")) SelectTeachers(row);
    else if (heading == QLatin1String("Rooms")) SelectRooms(row);
  };
  // Just "Add Teachers" and "Add Rooms" can be typed into; the other columns are changed through
  // the selection dialogs.
  asg->OnCanEditCell = [this](int col, int, bool& canEdit) {
    canEdit = asg->Cells(col, 0).startsWith(QLatin1String("Add "), Qt::CaseInsensitive);
  };
  // An entry is accepted as typed and stored through EditApply, which reads anything that is not a
  // whole number as 0. The second argument for the "Add Rooms" column is false.
  asg->OnCellValidate = [this](int col, int row, QString& value, bool& valid) {
    valid = true;
    EditApply(value, row, asg->Cells(col, 0) == QLatin1String("Add Teachers"));
  };
}

TDPCalendarActivitiesEditF::~TDPCalendarActivitiesEditF() {
  // The view works on the grid, so it goes first. Deleting it here also takes it off its parent's
  // list of children, and Qt does not delete it again.
  delete asgView;
  asgView = nullptr;
  delete asg;
}

void TDPCalendarActivitiesEditF::done(int r) {
  // Name and code are written to the copy once more, because Enter can trigger OK while the field
  // still has the focus. If a check fails, QDialog::done is not called and the dialog stays open
  // with its contents. Other results close without checks.
  if (r == mrOk) {
    edtNameExit();
    EdtCodeExit();
    if (!CanCloseEditForm()) return;
  }
  QDialog::done(r);
}

void TDPCalendarActivitiesEditF::rbCancelRollClassClick() {
  // Composites in other roll classes can be cancelled along with "all lessons" alone, so the tick
  // is removed and the box disabled for the other two choices. The reason box is open for both
  // ways of cancelling.
  const bool all = rbCancelAll->isChecked();
  chkCancelComposites->setEnabled(all);
  if (!all) chkCancelComposites->setChecked(false);
  cbLessonCancellationCode->setEnabled(!rbCancelNone->isChecked());
}

void TDPCalendarActivitiesEditF::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Fills the grid before the label is decided, since ListEdit is what paints the red cells that
  // ContainsColour looks for. The label and the message both follow from those cells.
  ListEdit();
  edtName->setFocus();
  lblCurrentTeachers->setVisible(ContainsColour(asg, clRed));
  if (lblCurrentTeachers->isVisible())
    ModalService::Message(TMsgDlgType::mtInformation,
                          "The teachers listed for this activity are in this current file.  One or more teachers "
                          "originally selected for the activity are not in this file.\r\rIf changes need to be made, "
                          "open the Dazer Ovurududo file on the date of the activity where all teachers originally "
                          "assigned will be available for editing.",
                          mbOK, mbOK);
}

TDPCalendarActivitiesEditF* DPCalendarActivitiesEditF() {
  // The parent is the window that is active at the first call. Later calls give the same dialog,
  // with whatever the last use left in it; InitialiseActivityEditForm clears that.
  if (!EditForm) EditForm = new TDPCalendarActivitiesEditF(QApplication::activeWindow());
  return EditForm;
}

// Drops the working copies together with the dialog, so that none outlives the lists its pointers
// refer to by way of this screen.
void FreeDPCalendarActivitiesEditF() {
  delete EditForm;
  EditForm = nullptr;
  TAObj.reset();
  ETAObj.reset();
  SAObj.reset();
  RAObj.reset();
}

namespace DPCalendarActivitiesUnit {

TCalendarActivityDO* FindCAObj() {
  // The picker's task does not tell the kind, so the one copy that exists is taken. This works
  // because no more than one of the four is set while the dialog is open.
  if (Task() == DPActivityDates) {
    if (TAObj) return TAObj.get();
    if (ETAObj) return ETAObj.get();
    if (SAObj) return SAObj.get();
    return RAObj.get();
  }
  switch (Task()) {
    case DPTeacherActivities: return TAObj.get();
    case DPEmergencyTeacherActivities: return ETAObj.get();
    case DPStudentActivities: return SAObj.get();
    case DPRoomActivities: return RAObj.get();
    default: return nullptr;
  }
}

// Goes by the number shown in column 0 and not by the row: number 4 is item 3. Null covers the
// heading row, an empty list with no number, and the date picker's task, whose grid shows
// something else.
TCalendarActivityDO* CAObjfromArow(int ARow) {
  TAdvStringGrid* asg = GetAsg();
  TBaseNameList* list = TaskList();
  if (!asg || !list || ARow <= 0 || Task() == DPActivityDates) return nullptr;
  const int number = sgCol0Number(asg, ARow);
  if (number <= 0) return nullptr;
  return static_cast<TCalendarActivityDO*>(list->Items(number - 1));
}

void FormatDisplay() {
  ListEditActive = false;
  MainList();
  ColourLegends();
  ButtonsEnabled();
}

void ButtonsEnabled() {
  const TBaseNameList* list = TaskList();
  const int n = list ? list->Count() : 0;
  sbButtonEnabled(QStringLiteral("Add"), true);
  // Copy, Edit and Delete need one activity, Sort needs two. Each action that changes the number
  // of activities calls this again.
  for (const char* name : {"Copy", "Edit", "Delete"}) sbButtonEnabled(QString::fromLatin1(name), n >= 1);
  sbButtonEnabled(QStringLiteral("Sort"), n >= 2);
}

void ColourLegends() {
  TAdvStringGrid* asg = GetAsg();
  // Red marks a row whose teachers are partly absent from the current data; without such a row
  // there is no legend to show.
  if (asg && asg->RowCount() > 1 && ContainsColour(asg, clRed))
    LookTD::Legend(5, QStringLiteral("Only current teachers listed."), clRed, clWhite);
}

// Brings the dialog to an empty state for the current kind and makes its working copy. It has to
// run before FillEditForm, which looks up reasons in the boxes filled here and writes from the
// copy made here.
void InitialiseActivityEditForm() {
  TDPCalendarActivitiesEditF* f = DPCalendarActivitiesEditF();
  for (QLineEdit* e : {f->edtName, f->EdtCode, f->edtRollClassesSelected, f->lblEdtETANote}) e->clear();
  for (QComboBox* cb : {f->cbTeacherAbsenceCode, f->cbRoomUnavailReasons, f->cbLessonCancellationCode,
                        f->cbAvailabilityReasons})
    cb->clear();
  f->rbCancelNone->setChecked(true);
  // Called by hand because setChecked does not emit clicked; it disables the composites tick box
  // and the cancellation reason to suit "None".
  f->rbCancelRollClassClick();
  TAObj.reset();
  ETAObj.reset();
  SAObj.reset();
  RAObj.reset();
  switch (ActivityTask()) {
    case DPTeacherActivities:
      TAObj = std::make_unique<TTeacherActivityDO>(QString(), QString(), nullptr, 0, QString());
      // No blank entry here or for room activities, as CanCloseEditForm demands these reasons in
      // every case. The student boxes start with a blank, because their reasons are needed only
      // with teachers, rooms or cancelled lessons.
      FillReasons(f->cbTeacherAbsenceCode, AbsenceReasonList(), lfAbsenceReasonDO, false);
      break;
    case DPEmergencyTeacherActivities:
      ETAObj = std::make_unique<TEmergencyTeacherActivityDO>(QString(), QString(), QString(), QString(), true, 0);
      f->rbETAYes->setChecked(true);
      break;
    case DPStudentActivities:
      SAObj = std::make_unique<TStudentActivityDO>(QString(), QString(), nullptr, nullptr, nullptr, true, true, false,
                                                   false, false, 0, QString());
      FillReasons(f->cbTeacherAbsenceCode, AbsenceReasonList(), lfAbsenceReasonDO, true);
      FillReasons(f->cbRoomUnavailReasons, RoomAvailabilityReasonList(), lfRoomAvailabilityReasonDO, true);
      FillReasons(f->cbLessonCancellationCode, CancelReasonList(), lfCancelReasonDO, true);
      break;
    case DPRoomActivities:
      RAObj = std::make_unique<TRoomActivityDO>(QString(), QString(), nullptr, true, 0, QString());
      FillReasons(f->cbAvailabilityReasons, RoomAvailabilityReasonList(), lfRoomAvailabilityReasonDO, false);
      break;
    default: break;
  }
  SetPanelsAndButtonsVisible();
}

void FillEditForm() {
  TDPCalendarActivitiesEditF* f = DPCalendarActivitiesEditF();
  TCalendarActivityDO* copy = FindCAObj();
  if (!copy) return;
  f->edtName->setText(copy->GetName());
  f->EdtCode->setText(copy->GetCode());
  if (TAObj) SelectReason(f->cbTeacherAbsenceCode, TAObj->fAbsenceReason);
  if (SAObj) {
    SelectReason(f->cbTeacherAbsenceCode, SAObj->fAbsenceReason);
    SelectReason(f->cbRoomUnavailReasons, SAObj->fRoomAvailabilityReason);
    if (SAObj->fCancelLessons) {
      (SAObj->fCancelMRCG ? f->rbCancelNotMRCG : f->rbCancelAll)->setChecked(true);
      // Must come before the composites tick is set, as it unticks the box unless "Cancel all" is
      // chosen, and enables or disables it to match.
      f->rbCancelRollClassClick();
      if (!SAObj->fCancelMRCG) f->chkCancelComposites->setChecked(SAObj->fCancelComposites);
      SelectReason(f->cbLessonCancellationCode, SAObj->fCancelReason);
    } else {
      f->rbCancelNone->setChecked(true);
      f->rbCancelRollClassClick();
      f->cbLessonCancellationCode->setCurrentIndex(-1);
    }
    f->edtRollClassesSelected->setText(StringFromListRollClasses(SAObj->_ListRollClasses));
  }
  if (RAObj) {
    (RAObj->fAvailable ? f->rbRAAvailable : f->rbRAUnavailable)->setChecked(true);
    SelectReason(f->cbAvailabilityReasons, RAObj->fAvailabilityReason);
  }
  if (ETAObj) {
    (ETAObj->fAvailable ? f->rbETAYes : f->rbETANo)->setChecked(true);
    f->lblEdtETANote->setText(ETAObj->fNote);
  }
}

void SetPanelsAndButtonsVisible() {
  TDPCalendarActivitiesEditF* f = DPCalendarActivitiesEditF();
  const TTaskDO task = ActivityTask();
  f->pnlTeacherAbsences->setVisible(task == DPTeacherActivities || task == DPStudentActivities);
  f->pnlRollClassesAndLessons->setVisible(task == DPStudentActivities);
  f->pnlRoomAvailability->setVisible(task == DPRoomActivities);
  f->pnlEmergencyTeacherAvailability->setVisible(task == DPEmergencyTeacherActivities);
  EditButtonsEnable();
}

void EditButtonsEnable() {
  TDPCalendarActivitiesEditF* f = DPCalendarActivitiesEditF();
  TCalendarActivityDO* copy = FindCAObj();
  // Periods, teachers and rooms belong to a day record, so their buttons wait for the first date.
  const bool dated = copy && !copy->GetDatesList().isEmpty();
  for (QPushButton* b : {f->sbEditPeriods, f->sbEditTeachers, f->sbEditRooms}) b->setEnabled(dated);
  // The heading is one row, so more than two rows means at least two days: one day gives 2 rows
  // and leaves it disabled, two days give 3 and enable it.
  f->sbReplicateCell->setEnabled(f->asg->RowCount() > 2);
  const TTaskDO task = ActivityTask();
  f->sbEditRooms->setVisible(task == DPStudentActivities || task == DPRoomActivities);
  f->sbEditTeachers->setVisible(task != DPRoomActivities);
}

// Redraws the dialog's day grid from the working copy, one row for each day in the order of the
// records. The columns depend on the kind, and the single-cell updates in SelectPeriods,
// SelectTeachers and SelectRooms use their numbers: 3 for periods, 4 for teachers or a room
// activity's rooms, 5 for a student activity's rooms. A changed layout has to be changed there
// too.
void ListEdit() {
  TDPCalendarActivitiesEditF* f = DPCalendarActivitiesEditF();
  TAdvStringGrid* asg = f->asg;
  ListEditActive = true;
  // The cursor is noted before the grid is cleared and put back at the end if the cell still
  // exists.
  const int col = asg->Col(), row = asg->Row();
  TCalendarActivityDO* copy = FindCAObj();
  const TActivityTypeDO kind = copy ? copy->ActivityType() : caTeacher;
  if (!copy || copy->_ListDayActivity.Count() == 0) {
    sgNilData(asg, QStringLiteral("Select Dates for this activity."));
  } else {
    sgClear(asg);
    QStringList headings{"No", "Date", "Day", "Periods and Yard Duties"};
    if (kind == caRoom) headings << "Rooms";
    else headings << "Teachers";
    if (kind == caStudent) headings << "Rooms" << "Add Teachers" << "Add Rooms";
    asg->SetColCount(int(headings.size()));
    sgGridHeadings(headings, asg);
    const int theDate = CalDO ? CalDO->GetTheDate() : 0;
    const int active = CalDO ? CalDO->GetActiveDate() : 0;
    for (int i = 0; i < copy->_ListDayActivity.Count(); ++i) {
      TDayActivityDO* day = copy->_ListDayActivity.Items(i);
      const int r = i + 1;
      sgRowCountCheck(asg, r);
      const int date = day->Date();
      QStringList cells{QString::number(r), FormattedDateFromDate(date), CalDO ? CalDO->DayStrFromDate(date) : QString(),
                        PeriodYardDutyNamesFromOneDay(day->_ListPeriodYardDutySessions)};
      if (kind == caRoom) cells << RoomNamesFromListOfRoomsDO(&day->_ListRooms);
      else if (kind == caEmergencyTeacher)
        cells << EmergencyTeacherNamesFromListOfEmergencyTeachersDO(&day->_ListEmergencyTeachers);
      else cells << TeacherNamesFromListOfTeachersDO(&day->_ListTeachers);
      if (kind == caStudent)
        cells << RoomNamesFromListOfRoomsDO(&day->_ListRooms) << QString::number(day->AddTeachers())
              << QString::number(day->AddRooms());
      asg->SetRows(r, cells);
      if (date == theDate)
        for (int c = 1; c < asg->ColCount(); ++c) asg->SetFontStyles(c, r, TFontStyles(fsBold));
      if ((kind == caTeacher || kind == caStudent) && !day->_ListArchiveTeachers.isEmpty()) {
        // Some teachers stored for this day are not among the current ones. This red is what the
        // dialog's label and message depend on.
        asg->SetColors(4, r, clRed);
        asg->SetFontColors(4, r, clWhite);
      }
      for (int c = 1; c <= 2; ++c)
        asg->SetColors(c, r, date == active      ? clMoneyGreen
                             : date == theDate   ? clWindow
                             : date > theDate    ? RGBToColor(255, 234, 255)
                                                 : clSkyBlue);
      for (int c = 6; kind == caStudent && c <= 7; ++c) asg->SetColors(c, r, clInfoBk);
    }
    if (kind == caStudent) {
      asg->AddComment(4, 0, QStringLiteral("Teachers are linked to Rooms in [9B] Organise Student Activities"));
      asg->AddComment(5, 0, QStringLiteral("Rooms are linked to Teachers in [9B] Organise Student Activities"));
    }
    // One heading row and one row a day, so rows left from a longer listing go. Three days give 4
    // rows.
    asg->SetRowCount(copy->_ListDayActivity.Count() + 1);
    sgAutoSizeColumns(asg);
    sgFixedColsRowsColor(asg, 3, 1);
    if (col < asg->ColCount()) asg->SetCol(std::max(col, 0));
    if (row < asg->RowCount() && row > 0) asg->SetRow(row);
  }
  EditButtonsEnable();
  ListEditActive = false;
}

// Stores a typed count in the day of the row. " 3 " gives 3, while "2x" or an empty cell gives 0.
// The row is a day number, so the grid must still show the records in their order.
void EditApply(const QString& AValue, int ARow, bool ATeacher) {
  if (ListEditActive) return;
  TDayActivityDO* day = DayNo(FindCAObj(), ARow);
  if (!day) return;
  bool ok = false;
  const int number = AValue.trimmed().toInt(&ok);
  if (ATeacher) day->SetAddTeachers(ok ? number : 0);
  else day->SetAddRooms(ok ? number : 0);
}

void UpdateCalendarEditFormComboBoxes() {
  TDPCalendarActivitiesEditF* f = DPCalendarActivitiesEditF();
  const auto refill = [](QComboBox* cb, const TBaseNameList* list, TListNameFormat format, bool emptyFirst) {
    // FillReasons ends with nothing selected, so the position is read before the refill and set
    // again after it.
    const int index = cb->currentIndex();
    FillReasons(cb, list, format, emptyFirst);
    cb->setCurrentIndex(index);
  };
  switch (ActivityTask()) {
    case DPTeacherActivities: refill(f->cbTeacherAbsenceCode, AbsenceReasonList(), lfAbsenceReasonDO, false); break;
    case DPStudentActivities:
      refill(f->cbTeacherAbsenceCode, AbsenceReasonList(), lfAbsenceReasonDO, true);
      refill(f->cbRoomUnavailReasons, RoomAvailabilityReasonList(), lfRoomAvailabilityReasonDO, true);
      refill(f->cbLessonCancellationCode, CancelReasonList(), lfCancelReasonDO, true);
      break;
    case DPRoomActivities:
      refill(f->cbAvailabilityReasons, RoomAvailabilityReasonList(), lfRoomAvailabilityReasonDO, false);
      break;
    default: break;
  }
}

void EdtCodeEnter() {
  TDPCalendarActivitiesEditF* f = DPCalendarActivitiesEditF();
  // A code is proposed only for an empty field, so a code the user typed stays. It is cut to the
  // 15 characters the field takes.
  if (f->EdtCode->text().isEmpty()) f->EdtCode->setText(CodeFromName(f->edtName->text()).left(15));
}

void EdtCodeExit() {
  TDPCalendarActivitiesEditF* f = DPCalendarActivitiesEditF();
  // The copy receives the text as typed, spaces included; the comparisons in CodeUsedElsewhere
  // trim it.
  if (TCalendarActivityDO* copy = FindCAObj()) copy->SetCode(f->EdtCode->text());
}

void edtNameExit() {
  TDPCalendarActivitiesEditF* f = DPCalendarActivitiesEditF();
  if (TCalendarActivityDO* copy = FindCAObj()) copy->SetName(f->edtName->text());
}

// Decides whether OK may close the dialog; false keeps it open, usually after a message and with
// the focus on the control concerned. The fields and dates come first, then the reasons and
// sessions by kind, then the clashes. Clash checks come last because they work through the days
// and sessions that the earlier checks have shown to be there.
bool CanCloseEditForm() {
  TDPCalendarActivitiesEditF* f = DPCalendarActivitiesEditF();
  TCalendarActivityDO* copy = FindCAObj();
  if (!copy) return false;
  if (f->edtName->text().trimmed().isEmpty()) return Refuse(QStringLiteral("Specify an Activity Name."), f->edtName);
  if (f->EdtCode->text().trimmed().isEmpty()) return Refuse(QStringLiteral("Specify an Activity Code."), f->EdtCode);
  if (CodeUsedElsewhere(f->EdtCode->text())) return Refuse(QString::fromLatin1(kDOActivityCodeUsed), nullptr);
  // Tested before the kinds' own checks, because NamesSelected answers true for an activity
  // without days.
  if (copy->GetDatesList().isEmpty() || copy->_ListDayActivity.Count() == 0)
    return Refuse(QStringLiteral("Select dates for the Activity."), f->sbSelectDates);
  const QString noPeriods = QStringLiteral("Specify periods and yard duty sessions for each day of the activity.");
  const QString noAbsence = QStringLiteral("Select a Teacher Absence Reason.");
  const QString noRoomReason = QStringLiteral("Select a Room Availability Reason.");
  switch (copy->ActivityType()) {
    case caStudent:
      // One day with sessions is enough at this point; the loop after the switch then asks for
      // sessions on each day.
      if (!NamesSelected(copy, false, HasSessions)) return Refuse(noPeriods, f->sbEditPeriods);
      // The absence reason is demanded only when the activity has teachers, and the room reason
      // below only when it has rooms.
      if (NamesSelected(copy, false, HasTeachers) && !copy->ListTeachersInActivity().isEmpty() &&
          !ReasonChosen(f->cbTeacherAbsenceCode))
        return Refuse(noAbsence, f->cbTeacherAbsenceCode);
      if (copy->NoRoomsInActivity() > 0 && NamesSelected(copy, false, HasRooms) && !ReasonChosen(f->cbRoomUnavailReasons))
        return Refuse(noRoomReason, f->cbRoomUnavailReasons);
      if (!f->rbCancelNone->isChecked() && !ReasonChosen(f->cbLessonCancellationCode))
        return Refuse(QStringLiteral("Select a Lesson Cancellation Reason."), f->cbLessonCancellationCode);
      // The cancellations are judged with the choices the dialog shows.
      SAObj->fCancelLessons = !f->rbCancelNone->isChecked();
      SAObj->fCancelMRCG = f->rbCancelNotMRCG->isChecked();
      SAObj->fCancelReason = SAObj->fCancelLessons
                                 ? ChosenReason<TCancelReasonDO>(f->cbLessonCancellationCode, CancelReasonList())
                                 : nullptr;
      // The copy and SAObj are the same object here, so the fields just set are the ones judged.
      // Left unset, the choices from before the dialog would be judged. This check brings no
      // message of its own at this place.
      if (!copy->ValidateClassCancellations()) return false;
      break;
    case caTeacher:
      if (!ReasonChosen(f->cbTeacherAbsenceCode)) return Refuse(noAbsence, f->cbTeacherAbsenceCode);
      if (!NamesSelected(copy, true, HasSessions)) return Refuse(noPeriods, f->sbEditPeriods);
      break;
    case caRoom:
      if (!ReasonChosen(f->cbAvailabilityReasons)) return Refuse(noRoomReason, f->cbAvailabilityReasons);
      if (!NamesSelected(copy, true, HasSessions)) return Refuse(noPeriods, f->sbEditPeriods);
      break;
    case caEmergencyTeacher:
      if (!CharCheck(f->lblEdtETANote->text(), ch255)) return false;
      break;
  }
  // Covers every kind. For emergency teacher activities it is the only session check, and for
  // student activities the one that looks at each day.
  for (const TDayActivityDO* day : copy->_ListDayActivity)
    if (TDayActivityDO::ListPeriodYardDutySessionsCount(day) == 0)
      return Refuse(QStringLiteral("One or more selected dates have no period or yard duty sessions specified."),
                    f->sbEditPeriods);
  slNotesClear();
  switch (copy->ActivityType()) {
    case caTeacher:
    case caStudent:
      // The checks run from left to right and stop at the first clash, so later kinds of clash
      // show up once the earlier are resolved.
      if (IfTeacherActivityClashFromTAS(copy, true) || IfTeacherActivityClashFromSAS(copy, true) ||
          IfTeacherOtherClashFromTAS(copy, true) || IfRoomClashFromTAS(copy, true) || IfRoomClashFromSAS(copy, true))
        return false;
      break;
    case caRoom:
      if (IfRoomClashFromRAS(copy, true)) return false;
      break;
    case caEmergencyTeacher: break;
  }
  return true;
}

// ---- the screen's actions ----------------------------------------------------------------------------

void AddActivity() {
  if (!TaskList()) return;
  InitialiseActivityEditForm();
  // Set before the dialog opens, because its OK check compares the code with every activity when
  // this is false.
  EditActivityActive = false;
  TDPCalendarActivitiesEditF* f = DPCalendarActivitiesEditF();
  f->setWindowTitle("Add " + KindCaption());
  // Any result but OK leaves the list untouched: up to here just the working copy has changed.
  if (ModalService::ExecForm(*f) != mrOk) return;
  WriteBack(true);
  ClearDayActivityListForToday();  // the new activity joins today's activities
  ColourLegends();
  ButtonsEnabled();
  ShowInfo(QString::fromLatin1(kDOActivityChangesFlow));
}

void EditActivity() {
  TCalendarActivityDO* activity = CAObjfromArow(CurrentRow());
  if (!activity) return;
  InitialiseActivityEditForm();
  EditActivityActive = true;
  // After InitialiseActivityEditForm one of the four copies exists, so one of these lines runs.
  // The cast is sound because the activity comes from the list of the same task.
  if (TAObj) TAObj->CopyFromTA(static_cast<TTeacherActivityDO*>(activity), false);
  if (ETAObj) ETAObj->CopyFromETA(static_cast<TEmergencyTeacherActivityDO*>(activity));
  if (SAObj) SAObj->CopyFromSA(static_cast<TStudentActivityDO*>(activity), true);
  if (RAObj) RAObj->CopyFromRA(static_cast<TRoomActivityDO*>(activity), true);
  TDPCalendarActivitiesEditF* f = DPCalendarActivitiesEditF();
  f->setWindowTitle("Edit " + KindCaption());
  FillEditForm();
  if (ModalService::ExecForm(*f) != mrOk) return;
  WriteBack(false);
  ClearDayActivityListForToday();
  ColourLegends();
  ButtonsEnabled();
  ShowInfo(QString::fromLatin1(kDOActivityChangesFlow));
}

void CopyActivity() {
  TBaseNameList* list = TaskList();
  TCalendarActivityDO* source = CAObjfromArow(CurrentRow());
  if (!list || !source) return ButtonsEnabled();
  if (!InputString(QStringLiteral("Copy Activity"), QStringLiteral("Enter Name of new activity"),
                   source->GetName() + " - Copy", 80))
    return ButtonsEnabled();
  // InputString returns its text in one shared variable, so the name has to be taken before the
  // code is asked for.
  const QString name = GlobalString;
  if (!InputString(QStringLiteral("Copy Activity"), QStringLiteral("Enter Code of new activity"),
                   source->GetCode() + " - Copy", 15))
    return ButtonsEnabled();
  const QString code = GlobalString;
  for (int i = 0; i < list->Count(); ++i)
    if (list->Items(i)->GetCode().trimmed().compare(code.trimmed(), Qt::CaseInsensitive) == 0) {
      ShowInfo("The Code " + code + " is used by activity " + QString::number(i + 1) + ". Enter a unique code.");
      return ButtonsEnabled();
    }
  // The copy goes in directly after its source. A source at index 2 gives k = 3: the copy is
  // inserted at index 3 and becomes activity number 4, which SetTheNumber then makes current.
  const int k = list->IndexOf(source) + 1;
  TCalendarActivityDO* copy = nullptr;
  switch (source->ActivityType()) {
    case caTeacher: {
      auto* t = new TTeacherActivityDO(QString(), QString(), nullptr, 0, QString());
      t->CopyFromTA(static_cast<TTeacherActivityDO*>(source), false);
      copy = t;
      break;
    }
    case caStudent: {
      auto* s = new TStudentActivityDO(QString(), QString(), nullptr, nullptr, nullptr, true, true, false, false, false,
                                       0, QString());
      s->CopyFromSA(static_cast<TStudentActivityDO*>(source), false);
      copy = s;
      break;
    }
    case caRoom: {
      auto* r = new TRoomActivityDO(QString(), QString(), nullptr, true, 0, QString());
      r->CopyFromRA(static_cast<TRoomActivityDO*>(source), false);
      copy = r;
      break;
    }
    case caEmergencyTeacher: {
      auto* e = new TEmergencyTeacherActivityDO(QString(), QString(), QString(), QString(), true, 0);
      e->CopyFromETA(static_cast<TEmergencyTeacherActivityDO*>(source));
      copy = e;
      break;
    }
  }
  // Set after the copying step, which brought over the source's own name and code.
  copy->SetName(name);
  copy->SetCode(code);
  copy->SetGuid(QString());
  list->Insert(k, copy);
  list->OrderNoUpdate();
  SetTheNumber(k + 1, TaskListNumber());
  MainListColRow();
  ButtonsEnabled();
}

void DeleteActivity() {
  TBaseNameList* list = TaskList();
  TCalendarActivityDO* activity = CAObjfromArow(CurrentRow());
  if (!list || !activity) return;
  // An activity without days also counts as a single day one, which affects just the wording of
  // the question.
  const bool single = activity->_ListDayActivity.Count() < 2;
  const QString what = activity->ActivityType() == caRoom ? QStringLiteral("room changes") : QStringLiteral("teacher absences");
  const QString text = (single ? QStringLiteral("The activity selected is a single day activity.\r")
                               : QStringLiteral("The activity selected is a multi day activity.\r")) +
                       "All records related to this activity including " + what + " and replacements will be deleted\r\r" +
                       (single ? QStringLiteral("Do you want to delete all records?")
                               : QStringLiteral("Do you want to delete all records for ALL DAYS?"));
  if (!ShowQuestion(text)) return;
  // Taken now because replacements are looked up by code after the activity has already left the
  // list in one of the branches.
  const QString code = activity->GetCode();
  switch (activity->ActivityType()) {
    case caTeacher:
      // The absences are taken off while the activity still has its teachers and days, and the
      // replacements made for it go next. ValidateActivityReplacements still reads the activity,
      // so its deletion waits until the end.
      TeacherStatistics()->AddOrRemoveActivityAbsence(activity, false);
      if (TeacherReplacementDOList) TeacherReplacementDOList->RemoveActivityByCode(code);
      TeacherStatistics()->ValidateActivityReplacements(activity);
      activity->ClearTeachersChangeStatus();
      ClearDayActivityListForToday();
      list->DeleteObject(activity);
      break;
    case caEmergencyTeacher:
      list->DeleteObject(activity);
      if (TeacherReplacementDOList) TeacherReplacementDOList->CleanOutEmergencyTeacherActivityReplacements(code);
      break;
    case caStudent: {
      auto* student = static_cast<TStudentActivityDO*>(activity);
      // Room statuses, cancellations and absences are found through the activity's own days, so
      // each is undone before the object leaves the list and is deleted.
      student->RemoveRoomsStatus();
      student->ClearTeachersChangeStatus();
      ClearDayActivityListForToday();
      TeacherStatistics()->AddOrRemoveActivityCancellation(student, false);
      TeacherStatistics()->AddOrRemoveActivityAbsence(student, false);
      if (TeacherReplacementDOList) TeacherReplacementDOList->RemoveActivityByCode(code);
      TeacherStatistics()->ValidateActivityReplacements(student);
      list->DeleteObject(activity);
      break;
    }
    case caRoom:
      activity->RemoveRoomsStatus();
      list->DeleteObject(activity);
      break;
  }
  delete activity;  // the list lets go of its item without freeing it
  MainListColRow();
  ButtonsEnabled();
}

void SortActivities() {
  TBaseNameList* list = TaskList();
  if (!list) return;
  const int answer = ShowQuestionWithCancel(
      QStringLiteral("Sort Activities by date?\r\r   Yes - Sort by date.\r   No - Sort by name.\r   Cancel - No sort."));
  if (answer == mrCancel) return;
  if (answer == mrYes) {
    // Sorting by date is offered by the typed lists and not by their base class, so each kind has
    // its own call; sorting by name works on the base.
    switch (ActivityTask()) {
      case DPTeacherActivities: TeacherActivityList()->SortOnDates(); break;
      case DPEmergencyTeacherActivities: EmergencyTeacherActivityList()->SortOnDates(); break;
      case DPStudentActivities: StudentActivityList()->SortOnDates(); break;
      case DPRoomActivities: RoomActivityList()->SortOnDates(); break;
      default: break;
    }
  } else {
    list->SortOnName();
  }
  // The order numbers follow the positions, so they are made new after sorting and before the list
  // is drawn.
  list->OrderNoUpdate();
  MainListColRow();
}

// ---- day editing -------------------------------------------------------------------------------------

bool IfCAObjContainsDate(int ADate) {
  TCalendarActivityDO* copy = FindCAObj();
  return copy && copy->GetDatesList().contains(ADate);
}

// Adds or removes one date together with its day record; the two lists in the copy must change
// together. Adding a date that is there already changes nothing, and the existing day keeps its
// sessions, teachers and rooms.
void CAObjAddRemoveDate(bool AAdd, int ADate) {
  TCalendarActivityDO* copy = FindCAObj();
  if (!copy || ADate <= 0) return;
  QList<int>& dates = copy->GetDatesList();
  if (AAdd) {
    if (dates.contains(ADate)) return;
    dates << ADate;
    auto* day = new TDayActivityDO(ADate, copy);
    copy->_ListDayActivity.Add(day);
    // Noted so that Cancel can delete the days made during this opening and nothing else.
    if (DatesOpen) AddedDays << day;
    return;
  }
  // Runs from the end, so that taking out a day does not move those still to be looked at.
  for (int i = copy->_ListDayActivity.Count() - 1; i >= 0; --i) {
    TDayActivityDO* day = copy->_ListDayActivity.Items(i);
    if (day->Date() != ADate) continue;
    if (!DatesOpen) {
      copy->_ListDayActivity.Delete(i);
      continue;
    }
    // While the picker is open a removed day is kept aside, so that Cancel can bring it back whole.
    copy->_ListDayActivity.Extract(day);
    // A day made in this same opening has no earlier state to return to and is deleted at once. It
    // also leaves AddedDays, or Cancel would delete it a second time.
    if (AddedDays.removeAll(day) > 0) delete day;
    else RemovedDays << day;
  }
  dates.removeAll(ADate);
}

// Opens the date picker on the working copy and returns when it has closed. The old dates and day
// pointers are set aside first, then the project's task is switched so that the second form shows
// dates. A second call while the picker is open is turned away, as it would overwrite what was set
// aside.
void SelectDates() {
  TCalendarActivityDO* copy = FindCAObj();
  if (!copy || !Project || DatesOpen) return;
  DatesTask = Project->fTaskDO;
  SetAsideDates = copy->GetDatesList();
  // Copies the pointers, not the day records. After OK some of them may point to deleted days, so
  // they may be used for Cancel alone and are just cleared at the end.
  SetAsideDays = copy->_ListDayActivity.ItemList();
  DatesOpen = true;
  DatesHandled = false;
  ActivityDatesActivity = copy;
  Project->fTaskDO = DPActivityDates;
  // Its destructor puts the task and the shared lists back on every way out of SelectDates, an
  // exception included. Removed days still owned here are deleted at that point, and the panels
  // are set again under the old task.
  struct TRestore {
    ~TRestore() {
      qDeleteAll(RemovedDays);
      RemovedDays.clear();
      AddedDays.clear();
      SetAsideDays.clear();
      SetAsideDates.clear();
      ActivityDatesActivity = nullptr;
      DatesOpen = false;
      if (Project) Project->fTaskDO = DatesTask;
      if (EditForm) SetPanelsAndButtonsVisible();
    }
  } restore;
  OpenSecondForm();
  ApplyDates(true);  // a close other than Cancel accepts the dates
}

// OK or Cancel of the date picker on the working copy, once per opening.
void ApplyDates(bool AOk) {
  TCalendarActivityDO* copy = FindCAObj();
  if (!DatesOpen || !copy || DatesHandled) return;
  DatesHandled = true;
  if (AOk) {
    qDeleteAll(RemovedDays);
    RemovedDays.clear();
    std::sort(copy->GetDatesList().begin(), copy->GetDatesList().end());
    copy->SortListDayActivity();
  } else {
    for (TDayActivityDO* day : AddedDays) delete copy->_ListDayActivity.Extract(day);
    AddedDays.clear();
    RemovedDays.clear();  // they are among the days set aside
    // The old order and the old records return together. RemovedDays was emptied before this,
    // since its days are in use again and the restore step in SelectDates would otherwise delete
    // them.
    copy->_ListDayActivity.Raw() = SetAsideDays;
    copy->GetDatesList() = SetAsideDates;
  }
  AddedDays.clear();
  if (EditForm) ListEdit();
}

void OkDates(bool AOk) {
  // Applied before closing, so that DatesHandled is set when SelectDates goes on and its own
  // ApplyDates(true) does nothing.
  ApplyDates(AOk);
  CloseDatePicker();
}

void SelectPeriods(int ARow) {
  TCalendarActivityDO* copy = FindCAObj();
  TDayActivityDO* day = DayNo(copy, ARow);
  if (!day || !CalDO) return;
  // The day record's own date: the dates list may be in another order than the records.
  TDayTD* timetableDay = CalDO->DayFromDate(day->Date());
  const QList<TPeriodYardDutySessionTD*> chosen =
      SelectPeriodYardDutySessionsDOList(day->_ListPeriodYardDutySessions, timetableDay);
  // An empty choice leaves the day's sessions as they were, so a day cannot be emptied this way.
  if (chosen.isEmpty()) return;
  copy->SetPeriodYardDutySessionList(day->Date(), &chosen);
  if (EditForm) {
    EditForm->asg->SetCells(3, ARow, PeriodYardDutyNamesFromOneDay(day->_ListPeriodYardDutySessions));
    SizeColumn(3);
  }
}

void SelectEmergencyTeachers(int ADayActivityNo) {
  TCalendarActivityDO* copy = FindCAObj();
  TDayActivityDO* day = DayNo(copy, ADayActivityNo);
  if (!day) return;
  // The selection dialog works on names: the day's teachers go in as text, and the chosen text is
  // turned back into objects. When the dialog is cancelled the day's list stays as it is.
  QStringList names = NamesIn(Bases(day->_ListEmergencyTeachers), lfTeacherDO);
  if (SelectSLFromListType(names, ltEmergencyTeacherDO)) {
    QList<TEmergencyTeacherDO*> chosen;
    for (const QString& name : names)
      if (TBaseName* t = FromPicked(EmergencyTeacherList(), name, lfTeacherDO))
        chosen << static_cast<TEmergencyTeacherDO*>(t);
    copy->SetEmergencyTeacherList(ADayActivityNo, &chosen);
  }
  if (EditForm) {
    EditForm->asg->SetCells(4, ADayActivityNo,
                            EmergencyTeacherNamesFromListOfEmergencyTeachersDO(&day->_ListEmergencyTeachers));
    SizeColumn(4);
  }
}

// Changes the teachers of one day. With A and B on the day and B and C chosen, B stays without a
// test, C has to pass TestTeacherAbsenseStatus, and A loses the replacements made for its classes
// in the day's sessions. SetTeacherList stores the result last, and its answer tells whether
// students were left without their teacher.
void SelectTeachers(int ADayActivityNo) {
  TCalendarActivityDO* copy = FindCAObj();
  TDayActivityDO* day = DayNo(copy, ADayActivityNo);
  if (!day) return;
  // The teacher test below depends on when the activity takes place, so the sessions must be
  // chosen first.
  if (day->_ListPeriodYardDutySessions.isEmpty()) {
    ShowInfo(QStringLiteral("Select periods and yard duty sessions and then select teachers."));
    return;
  }
  if (copy->ActivityType() == caEmergencyTeacher) return SelectEmergencyTeachers(ADayActivityNo);
  QStringList names = NamesIn(Bases(day->_ListTeachers), lfTeacherDO);
  QStringList previous;
  // Codes are kept from before the dialog, to tell a teacher who stays from one who is new or
  // gone.
  for (const TTeacherDO* t : day->_ListTeachers) previous << t->GetCode();
  if (SelectSLFromListType(names, ltTeacherDO)) {
    QList<TTeacherDO*> taken;
    for (const QString& name : names) {
      auto* teacher = dynamic_cast<TTeacherDO*>(FromPicked(TeacherList(), name, lfTeacherDO));
      if (!teacher || taken.contains(teacher)) continue;
      // The order of the two conditions matters: a teacher already on the day is taken without the
      // test. One who is new and fails it is left out, while the others are still taken.
      if (previous.contains(teacher->GetCode()) || TestTeacherAbsenseStatus(copy, teacher, ADayActivityNo))
        taken << teacher;
    }
    // A teacher taken off the day gives up at once the replacements made for its classes there.
    for (const QString& code : previous) {
      bool kept = false;
      for (const TTeacherDO* t : taken) kept |= t->GetCode() == code;
      if (kept || !TeacherList()) continue;
      auto* teacher = dynamic_cast<TTeacherDO*>(TeacherList()->ObjectFromCode(code));
      if (!teacher || !TeacherReplacementDOList) continue;
      for (TPeriodYardDutySessionTD* s : day->_ListPeriodYardDutySessions) {
        // Yard duty sessions are passed over; the replacements looked up here belong to a class in
        // a period.
        if (s->GetYardDutySession()) continue;
        for (TClassTD* cls : ClassListFromTeacherAndPeriodDO(teacher, s->GetPeriod()))
          if (TTeacherReplacementDO* rep =
                  TeacherReplacementObjFromAbsentTeacherAndPeriodYardDutySessionAndClass(teacher, s, cls))
            TeacherReplacementDOList->RemoveReplacementAndStats(rep);
      }
    }
    if (copy->SetTeacherList(ADayActivityNo, &taken))
      ShowInfo(QStringLiteral("Students had been assigned to a removed teacher.  They will need to be reassigned."));
  }
  if (EditForm) {
    EditForm->asg->SetCells(4, ADayActivityNo, TeacherNamesFromListOfTeachersDO(&day->_ListTeachers));
    SizeColumn(4);
  }
}

void SelectRooms(int ADayActivityNo) {
  TCalendarActivityDO* copy = FindCAObj();
  TDayActivityDO* day = DayNo(copy, ADayActivityNo);
  if (!day) return;
  QStringList names = NamesIn(Bases(day->_ListRooms), lfRoomDO);
  QStringList previous;
  for (const TRoomTD* r : day->_ListRooms) previous << r->GetCode();
  if (SelectSLFromListType(names, ltRoomDO)) {
    QList<TRoomTD*> taken;
    for (const QString& name : names)
      if (auto* room = static_cast<TRoomTD*>(FromPicked(RoomList(), name, lfRoomDO)); room && !taken.contains(room))
        taken << room;
    // A room taken off the day gives up the status the activity gave it, for each of the day's
    // sessions. This happens before SetRoomList, while the sessions and old codes are at hand.
    for (const QString& code : previous) {
      bool kept = false;
      for (const TRoomTD* r : taken) kept |= r->GetCode() == code;
      if (kept || !RoomList()) continue;
      auto* room = dynamic_cast<TRoomDO*>(RoomList()->ObjectFromCode(code));
      if (!room) continue;
      for (TPeriodYardDutySessionTD* s : day->_ListPeriodYardDutySessions)
        if (TRoomStatusDO* status = room->RoomStatus(s)) status->ClearActivityStatus();
    }
    copy->SetRoomList(ADayActivityNo, &taken);
  }
  if (EditForm) {
    // Room activities have rooms in the first column after the periods; student activities have
    // teachers there and rooms one further on.
    const int col = copy->ActivityType() == caRoom ? 4 : 5;
    EditForm->asg->SetCells(col, ADayActivityNo, RoomNamesFromListOfRoomsDO(&day->_ListRooms));
    SizeColumn(col);
  }
}

// Roll classes belong to the whole activity and not to a day, and they exist for student
// activities alone. Without that working copy nothing happens.
void SelectRollClasses() {
  if (!SAObj) return;
  QStringList names = NamesIn(Bases(SAObj->_ListRollClasses), lfRollClassDO);
  if (!SelectSLFromListType(names, ltRollClassDO)) return;
  QList<TRollClassTD*> chosen;
  for (const QString& name : names)
    if (auto* rollClass = static_cast<TRollClassTD*>(FromPicked(RollClassList(), name, lfRollClassDO)))
      chosen << rollClass;
  SAObj->SetRollClassList(&chosen);
  if (EditForm) EditForm->edtRollClassesSelected->setText(names.join(", "));
}

// Copies one kind of data from the row's day to all other days; the heading text says which kind.
// The target's earlier entries are replaced, not added to. An unknown heading, such as "Date",
// changes nothing.
void ReplicateCellsAllDay(int ACol, int ARow, const QString& AType) {
  (void)ACol;
  TCalendarActivityDO* copy = FindCAObj();
  TDayActivityDO* source = DayNo(copy, ARow);
  if (!source) return;
  for (TDayActivityDO* target : copy->_ListDayActivity) {
    // The source day is left out; in the branches that clear the target first, it would lose its
    // own data.
    if (target->GetGuid() == source->GetGuid()) continue;
    if (AType == QLatin1String("Periods and Yard Duties")) {
      // Days with the same timetable day code have the same sessions, so the list can be taken
      // over as it is.
      if (target->Day() && source->Day() && target->Day()->GetCode() == source->Day()->GetCode()) {
        target->_ListPeriodYardDutySessions = source->_ListPeriodYardDutySessions;
        continue;
      }
      target->_ListPeriodYardDutySessions.clear();
      // Sessions belong to a timetable day, so a day of another code needs its own session
      // objects. If the source has periods 1, 2 and 6 and the target day offers 1 to 5, the target
      // receives its own periods 1 and 2, and the user is told to check that day.
      const QList<TPeriodYardDutySessionTD*> offered = PeriodYardDutySessionListFromADay(target->Day());
      bool missing = false;
      for (const TPeriodYardDutySessionTD* s : source->_ListPeriodYardDutySessions) {
        const auto match = std::find_if(offered.begin(), offered.end(),
                                        [&](const TPeriodYardDutySessionTD* t) { return SessionsMatch(s, t); });
        if (match == offered.end()) missing = true;
        else target->_ListPeriodYardDutySessions << *match;
      }
      if (missing)
        ShowInfo("Check the Periods and Yard Duties for " + TDayTD::NameListFormatOf(target->Day()) + " " +
                 ShortDate(target->Date()) + " as this day has a different day structure");
    } else if (AType == QLatin1String("Teachers")) {
      if (copy->ActivityType() == caEmergencyTeacher) target->_ListEmergencyTeachers = source->_ListEmergencyTeachers;
      else target->_ListTeachers = source->_ListTeachers;
    } else if (AType == QLatin1String("Rooms")) {
      target->_ListRooms = source->_ListRooms;
    } else if (AType == QLatin1String("Add Teachers")) {
      target->SetAddTeachers(source->AddTeachers());
    } else if (AType == QLatin1String("Add Rooms")) {
      target->SetAddRooms(source->AddRooms());
    }
  }
  if (EditForm) ListEdit();
}

}  // namespace DPCalendarActivitiesUnit

// Connects the routines with the names by which the task system calls them. The names are matched
// as text, so a changed spelling breaks the connection without an error from the compiler. Button
// routines receive a number that is not needed here.
void InstallCalendarActivitiesUnit() {
  using TButtonRoutine = void(int);
  const QString unit = QStringLiteral("DPCalendarActivitiesUnit.");
  BindTaskRoutine<void()>(unit + "FormatDisplay", [] { FormatDisplay(); });
  BindTaskRoutine<void()>(unit + "ButtonsEnabled", [] { ButtonsEnabled(); });
  BindTaskRoutine<void()>(unit + "EditActivity", [] { EditActivity(); });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("AddActivity"), [](int) { AddActivity(); });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("DeleteActivity"), [](int) { DeleteActivity(); });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("EditActivity"), [](int) { EditActivity(); });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("CopyActivity"), [](int) { CopyActivity(); });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("SortActivities"), [](int) { SortActivities(); });
  BindTaskRoutine<TButtonRoutine>(unit + "OkDates(true)", [](int) { OkDates(true); });
  BindTaskRoutine<TButtonRoutine>(unit + "OkDates(false)", [](int) { OkDates(false); });
  // A tick in the picker's grid arrives with its cell and new state. The cell is turned into a
  // date, and a cell without a date, giving 0 or less, is ignored by CAObjAddRemoveDate.
  BindTaskRoutine<void(int, int, bool)>(QStringLiteral("DPActivityDatesUnit.CheckBoxClick"),
                                        [](int ACol, int ARow, bool AState) {
                                          TAdvStringGrid* asg = GetAsg();
                                          if (!asg || !CalDO) return;
                                          CAObjAddRemoveDate(AState, CalDO->DateFromDayAndWeekGrid(asg, ACol, ARow));
                                        });
  // This slot settles the dates without closing the form; the two OkDates buttons above settle and
  // close.
  SecondFormSlots().OkDates = [] { ApplyDates(true); };
}
