/*
 * Marks teachers absent, or present again, from a grid with a teacher in each row and the day's
 * sessions in the columns from 2 on. Every action takes its teacher and session from the selected
 * cell and does nothing when either is missing. An absence is changed on the teacher first; then
 * the change status held for that session is dropped and the lists are redrawn. The install
 * function at the end ties the actions to the names used by the buttons and the grid.
 */
#include "daily/lists/dp_teachers_absent_unit.h"

#include <QStringList>
#include <memory>

#include "core/input_boxes.h"
#include "core/global_values.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/the_number.h"
#include "daily/lists/absence_lists_do.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/change_status_do.h"
#include "daily/model/objects_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/supp_list_form.h"

namespace DPTeachersAbsentUnit {

// Holds a grid row, not an order number: the row last clicked, or last asked for a reason.
// AbsentForPeriod compares it with the current row. The initial 0 matches no teacher, since
// teachers start at row 1.
int TeacherOrderNoUnit = 0;

namespace {

const char* const kActivityAbsence =
    "This teacher is absent because of an activity. Edits for this period must be completed on the activity screen.";

// The order of this list is the order of the grid's columns and of the search for a neighbouring
// reason. Without a day list it is empty, so no session can be selected.
QList<TPeriodYardDutySessionTD*> DaySessions() {
  const TPeriodYardDutySessionDODAYList* day = PeriodYardDutySessionDAYList();
  return day ? day->ItemList() : QList<TPeriodYardDutySessionTD*>();
}

// The teacher is found by the order number in column 0, not by the row's position. Row 0 and rows
// past the end give null.
TTeacherDO* SelectedTeacher() {
  const TAdvStringGrid* asg = GetAsg();
  if (!asg || asg->Row() < 1 || asg->Row() >= asg->RowCount()) return nullptr;
  const TTeacherTDList* teachers = TeacherList();
  return teachers ? AsTeacherDO(teachers->ItemFromNumber(asg->Cells(0, asg->Row()).toInt())) : nullptr;
}

// Two columns come before the sessions: column 2 is session 0, while columns 0 and 1 give a
// negative index and so null.
TPeriodYardDutySessionTD* SelectedSession() {
  const TAdvStringGrid* asg = GetAsg();
  const QList<TPeriodYardDutySessionTD*> sessions = DaySessions();
  const int index = asg ? asg->Col() - 2 : -1;
  return index >= 0 && index < sessions.size() ? sessions[index] : nullptr;
}

// The status object is freed on return, so the reason must not belong to it. Callers read null as
// no absence.
TAbsenceReasonDO* EffectiveReason(TTeacherDO* ATeacher, TPeriodYardDutySessionTD* ASession) {
  const std::unique_ptr<TAbsenceStatus> status = ATeacher->AbsenceStatus(ASession);
  return TAbsenceStatus::GetAbsenceReason(status.get());
}

bool FromActivity(TTeacherDO* ATeacher, TPeriodYardDutySessionTD* ASession) {
  return TeacherAbsenceReasonObjFromPeriodAndActivitiesActiveDate(ATeacher, ASession) != nullptr;
}

// The picked text is turned back into a reason with the name format of the pick form, so the form
// must still exist after the pick. Null covers a cancelled pick too, and callers then change
// nothing.
TAbsenceReasonDO* AskReason() {
  const TNamePick pick = PickNameFromListType(ltAbsenceReasonDO, QString());
  if (!pick.Chosen() || !NamePickF || !AbsenceReasonDOList) return nullptr;
  return static_cast<TAbsenceReasonDO*>(AbsenceReasonDOList->ObjectFromNameFormat(pick.Text, NamePickF->NameFormat()));
}

// Load and count are stored apart: the load is always the session's own, while the count may be 0.
void Record(TTeacherDO* ATeacher, TAbsenceReasonDO* AReason, TPeriodYardDutySessionTD* ASession) {
  ATeacher->AddAbsenceStatus(AReason, ASession, ASession->Load(), AbsenceCount(ATeacher, AReason, ASession));
}

// Comes after the absence has been changed, so that a status worked out before the change is not
// kept.
void DropStatus(TTeacherDO* ATeacher, TPeriodYardDutySessionTD* ASession) {
  ATeacher->ChangeStatusList()->ClearStatus(ASession);
}

void Refresh() {
  MainListColRow();
  SuppList();
}

}  // namespace

// Gives the whole load or nothing. A session with load 1 counts 1 for a counted reason, but 0 if
// it is a yard duty or the teacher's status there is primary class, meeting or unavailable.
// Without a status the load counts.
int AbsenceCount(TTeacherDO* ATeacher, const TAbsenceReasonDO* AReason, TPeriodYardDutySessionTD* ASession) {
  if (!ATeacher || !ASession || !TAbsenceReasonDO::GetCounted(AReason) || ASession->GetYardDutySession()) return 0;
  const TChangeStatus* status = ATeacher->ChangeStatus(ASession, true);
  if (status && (status->fPrimaryClass || status->fMeeting || status->fUnavailable)) return 0;
  return ASession->Load();
}

// Takes the closest reason earlier in the day, else the first one later, and asks only if there is
// neither. With reasons at the first, second and fifth sessions, the third gets the second's; with
// one at the fifth only, it gets the fifth's.
TAbsenceReasonDO* AbsenceReasonNoForPeriod(TTeacherDO* ATeacher, TPeriodYardDutySessionTD* ASession) {
  TAbsenceReasonDO* before = nullptr;
  bool reached = false;
  for (TPeriodYardDutySessionTD* session : DaySessions()) {
    if (session->EqualTo(ASession)) {
      // At this point the loop has passed every earlier session, and each reason found replaced
      // the one before it, so this is the nearest.
      if (before) return before;
      reached = true;
      continue;
    }
    TAbsenceReasonDO* reason = EffectiveReason(ATeacher, session);
    if (!reason) continue;
    if (reached) return reason;
    before = reason;
  }
  return AskReason();
}

void FormatDisplay() {
  MainList();
  ButtonsEnabled();
}

void ButtonsEnabled() {
  const TAdvStringGrid* asg = GetAsg();
  // A cell with text stands for an absence that can be edited. The count needs more: a reason that
  // is counted.
  const bool filled = asg && asg->Row() >= 1 && asg->Col() >= 2 && !asg->Cells(asg->Col(), asg->Row()).isEmpty();
  TTeacherDO* teacher = SelectedTeacher();
  TPeriodYardDutySessionTD* session = SelectedSession();
  const bool counted = filled && teacher && session && TAbsenceReasonDO::GetCounted(EffectiveReason(teacher, session));
  sbButtonEnabled(QStringLiteral("EditReason"), filled);
  sbButtonEnabled(QStringLiteral("EditCount"), counted);
  sbButtonEnabled(QStringLiteral("SelectPeriod"), true);
  sbButtonEnabled(QStringLiteral("SelectDay"), true);
}

// The row is remembered last. A later AbsentForPeriod(false) on this row can then take a
// neighbouring reason without asking.
void sgClick(int ACol, int ARow) {
  if (TTeacherDO* teacher = SelectedTeacher()) SetTheNumber(teacher->GetOrderNo(), lnTeacherDO);
  SuppListAtSessionColumn(ACol);
  ButtonsEnabled();
  TeacherOrderNoUnit = ARow;
}

// Works as a switch: a session with a reason is cleared, one without gets a reason. Absences from
// an activity are turned away first, because they are not kept here.
void AbsentForPeriod(bool APrompt) {
  TTeacherDO* teacher = SelectedTeacher();
  TPeriodYardDutySessionTD* session = SelectedSession();
  if (!teacher || !session) return;
  if (FromActivity(teacher, session)) {
    ShowInfo(QString::fromLatin1(kActivityAbsence));
    return;
  }
  if (TAbsenceReasonDO* reason = EffectiveReason(teacher, session)) {
    teacher->DeleteAbsenceStatus(reason, session);
  } else {
    const int row = GetAsg()->Row();
    TAbsenceReasonDO* chosen = nullptr;
    // A prompt is skipped only on the remembered row. Any other row asks and becomes the
    // remembered one, even if the pick is then cancelled.
    if (!APrompt && row == TeacherOrderNoUnit) {
      chosen = AbsenceReasonNoForPeriod(teacher, session);
    } else {
      chosen = AskReason();
      TeacherOrderNoUnit = row;
    }
    // Leaves before the project is marked as changed, so a cancelled pick has no effect on the
    // data.
    if (!chosen) return;
    Record(teacher, chosen, session);
  }
  if (Project) Project->SetDataHasChanged();
  DropStatus(teacher, session);
  Refresh();
}

// The selected session sets the direction for the whole day: absent there clears the day, present
// there fills it with one reason.
void AbsentForDay() {
  TTeacherDO* teacher = SelectedTeacher();
  TPeriodYardDutySessionTD* selected = SelectedSession();
  if (!teacher || !selected) return;
  TAbsenceReasonDO* current = EffectiveReason(teacher, selected);
  const bool clearing = current != nullptr;
  if (FromActivity(teacher, selected)) {
    ShowInfo(QString::fromLatin1(kActivityAbsence));
    return;
  }
  TAbsenceReasonDO* reason = clearing ? current : AskReason();
  if (!reason) return;
  QStringList skipped;
  for (TPeriodYardDutySessionTD* session : DaySessions()) {
    // Tested before the other cases so that activity absences are neither cleared nor overwritten;
    // their names are gathered for the message at the end.
    if (FromActivity(teacher, session)) {
      skipped << session->NameListFormat();
    } else if (clearing) {
      // When filling, sessions that already have a reason keep it. If the first is absent and the
      // second is selected and free, only the free sessions get the new reason.
      teacher->DeleteAbsenceStatus(nullptr, session);
    } else if (!EffectiveReason(teacher, session)) {
      Record(teacher, reason, session);
    }
    DropStatus(teacher, session);
  }
  Refresh();
  if (!skipped.isEmpty())
    ShowInfo("The teacher is absent for an activity for \r" + skipped.join(", ") + "\rThese absences were not changed.");
}

void EditReason() {
  TTeacherDO* teacher = SelectedTeacher();
  TPeriodYardDutySessionTD* session = SelectedSession();
  if (!teacher || !session) return;
  TAbsenceReasonDO* reason = AskReason();
  if (!reason) return;
  // The count is worked out afresh for the new reason, so a value entered through EditCount is not
  // carried over.
  Record(teacher, reason, session);
  DropStatus(teacher, session);
  Refresh();
}

void EditCount() {
  TTeacherDO* teacher = SelectedTeacher();
  TPeriodYardDutySessionTD* session = SelectedSession();
  if (!teacher || !session) return;
  TAbsenceReasonDO* reason = EffectiveReason(teacher, session);
  if (!reason) return;
  if (!TAbsenceReasonDO::GetCounted(reason)) {
    ShowInfo("Only counted absences can have their load value changed.");
    return;
  }
  // The load is the upper limit of the count, so with a load of 0 there is nothing to enter.
  const int load = session->Load();
  if (load == 0) {
    ShowInfo(session->GetYardDutySession()
                 ? "The Count value cannot be increased above the Load, which is zero for this Yard Duty"
                 : "The Count value cannot be increased above the Load, which is zero for this Period");
    return;
  }
  // The range is 0 to the load, and the box starts at the load, not at the count now stored. The
  // entered value comes back in GlobalDecimal, which is read straight away.
  if (InputDecimal2pts("Load value to be counted", "Enter value to two decimal points", DecimalWrite(load), load, 0)) {
    if (TTeacherStatusDO* status = teacher->TeacherStatusDO(session)) {
      status->fCount = GlobalDecimal;
      // The statistics take the new count at once, so rankings and limit checks see it.
      TeacherStatistics()->RemoveTeacherAbsence(teacher->GetCode(), session);
      // The old entry is taken out first, otherwise the absence would be in the statistics with
      // both counts.
      TeacherStatistics()->AddTeacherAbsence(teacher->GetCode(), session, status->fCount, status->fLoad);
    }
  }
  DropStatus(teacher, session);
  Refresh();
}

}  // namespace DPTeachersAbsentUnit

// Each routine is declared and bound with the same signature. AbsentForPeriod is bound with an
// int, where any value but 0 means prompt, while its button always prompts. The name strings are
// lookup keys, so the prefix on some and the "(true)" in one are part of the name.
void InstallTeachersAbsentUnit() {
  using namespace DPTeachersAbsentUnit;
  const QString unit = QStringLiteral("DPTeachersAbsentUnit.");
  for (const char* name : {"FormatDisplay", "ButtonsEnabled"}) DeclareTaskRoutine<void()>(unit + QString::fromLatin1(name));
  BindTaskRoutine<void()>(unit + "FormatDisplay", [] { FormatDisplay(); });
  BindTaskRoutine<void()>(unit + "ButtonsEnabled", [] { ButtonsEnabled(); });
  DeclareTaskRoutine<void(int, int)>(unit + "sgClick");
  BindTaskRoutine<void(int, int)>(unit + "sgClick", [](int c, int r) { sgClick(c, r); });
  DeclareTaskRoutine<void(int)>(unit + "AbsentForPeriod");
  BindTaskRoutine<void(int)>(unit + "AbsentForPeriod", [](int APrompt) { AbsentForPeriod(APrompt != 0); });
  BindButtonAction(QStringLiteral("AbsentForPeriod(true)"), [] { AbsentForPeriod(true); });
  BindButtonAction(QStringLiteral("AbsentForDay"), [] { AbsentForDay(); });
  BindButtonAction(unit + "EditReason", [] { EditReason(); });
  BindButtonAction(QStringLiteral("EditCount"), [] { EditCount(); });
}
