/*
 * Marks the sessions at which an emergency teacher may take replacements and those at which he is
 * not to be used. Each toggle reads teacher and session from the grid's selected cell, changes the
 * teacher's two session lists, clears his replacements at the sessions concerned and rebuilds the
 * grid at the same cell. Putting a session in one list takes it out of the other; a session in
 * neither is not available. The grid's row and column are the only selection state.
 */
#include "daily/lists/dp_emergency_availability_unit.h"

#include "core/messages.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/frame/task_tree_do.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace DPEmergencyTeacherAvailabilityUnit {

namespace {

using TSessions = QList<TPeriodYardDutySessionTD*>;

TSessions DaySessions() {
  const TPeriodYardDutySessionDODAYList* day = PeriodYardDutySessionDAYList();
  return day ? day->ItemList() : TSessions();
}

// The row's teacher by its order number in column 0, never by the row's position.
TEmergencyTeacherDO* SelectedTeacher() {
  const TAdvStringGrid* asg = GetAsg();
  const TEmergencyTeacherDOList* list = EmergencyTeacherList();
  if (!asg || !list || asg->Row() < 1 || asg->Row() >= asg->RowCount()) return nullptr;
  bool ok = false;
  // toInt gives 0 for text that is no number, so ok is checked before 0 could match a teacher.
  const int orderNo = asg->Cells(0, asg->Row()).toInt(&ok);
  if (!ok) return nullptr;
  for (int k = 0; k < list->Count(); ++k)
    if (list->Item(k)->GetOrderNo() == orderNo) return list->Item(k);
  return nullptr;
}

TPeriodYardDutySessionTD* SelectedSession() {
  const TAdvStringGrid* asg = GetAsg();
  const TSessions sessions = DaySessions();
  // Sessions start at column 2: column 2 gives index 0, column 5 index 3. Columns 0 and 1 give a
  // negative index and columns past the last session an index beyond the list; both yield null.
  const int index = asg ? asg->Col() - 2 : -1;
  return index >= 0 && index < sessions.size() ? sessions[index] : nullptr;
}

// The list's entry for the session: the day list's object, else one equal to it.
int IndexIn(const TSessions& AList, const TPeriodYardDutySessionTD* ASession) {
  for (int k = 0; k < AList.size(); ++k)
    if (AList[k] == ASession || (AList[k] && AList[k]->EqualTo(ASession))) return k;
  return -1;
}

// Searches again after each removal, so duplicates and equal but distinct objects go too.
void Remove(TSessions& AList, const TPeriodYardDutySessionTD* ASession) {
  for (int k = IndexIn(AList, ASession); k >= 0; k = IndexIn(AList, ASession)) AList.removeAt(k);
}

// Keeps the list free of duplicates; a new session goes to the end, not to its place in the day.
void Add(TSessions& AList, TPeriodYardDutySessionTD* ASession) {
  if (IndexIn(AList, ASession) < 0) AList.append(ASession);
}

// True means the toggle must stop: an activity of the day decides this session, and the user has
// been told where it is set.
bool CoveredByActivity(const TEmergencyTeacherDO* ATeacher, const TPeriodYardDutySessionTD* ASession) {
  if (!EmergencyTeacherActivityObjFromTeacherAndPeriodYardDutySessionToday(ATeacher, ASession)) return false;
  ShowInfo("This teachers availabilty for this period/yard duty session is set in " +
           BranchLabelFromTaskDO(DPEmergencyTeacherActivities));
  return true;
}

bool SessionColumnSelected() { return SelectedTeacher() && SelectedSession(); }

// The grid again at the same cell, with the buttons refreshed.
void Rebuild() {
  TAdvStringGrid* asg = GetAsg();
  const int col = asg ? asg->Col() : 0, row = asg ? asg->Row() : 0;
  MainList();
  asg = GetAsg();
  if (asg) {
    // The rebuilt grid may be smaller; a position outside it is dropped rather than set.
    if (row < asg->RowCount()) asg->SetRow(row);
    if (col < asg->ColCount()) asg->SetCol(col);
  }
  ButtonsEnabled();
}

// One session's toggle of the available list, or of the not-to-be-used list; the other list gives way.
void TogglePeriod(bool AAvailable) {
  if (!SessionColumnSelected()) return;
  TEmergencyTeacherDO* teacher = SelectedTeacher();
  TPeriodYardDutySessionTD* session = SelectedSession();
  if (CoveredByActivity(teacher, session)) return;
  TSessions& on = AAvailable ? teacher->_ListPeriodYardDutySessionAvailable : teacher->_ListPeriodYardDutySessionUnavailable;
  TSessions& off = AAvailable ? teacher->_ListPeriodYardDutySessionUnavailable : teacher->_ListPeriodYardDutySessionAvailable;
  // Toggling off leaves the session in neither list; toggling on takes it out of the other list
  // first, so that it is not in both.
  if (IndexIn(on, session) >= 0) {
    Remove(on, session);
  } else {
    Remove(off, session);
    Add(on, session);
  }
  // Runs in both directions: even making a session available drops a replacement he holds there.
  teacher->ClearReplacement(session);
  Rebuild();
}

// The whole day's toggle; activities are not consulted.
void ToggleDay(bool AAvailable) {
  TEmergencyTeacherDO* teacher = SelectedTeacher();
  TPeriodYardDutySessionTD* selected = SelectedSession();
  if (!teacher || !selected) return;
  TSessions& on = AAvailable ? teacher->_ListPeriodYardDutySessionAvailable : teacher->_ListPeriodYardDutySessionUnavailable;
  TSessions& off = AAvailable ? teacher->_ListPeriodYardDutySessionUnavailable : teacher->_ListPeriodYardDutySessionAvailable;
  // The selected session decides for the whole day: with periods 1 and 2 available, a call on
  // period 2 empties the list and leaves the other one alone, while a call on period 3 adds the
  // whole day. Read before the loop, because the loop changes the list.
  const bool clearing = IndexIn(on, selected) >= 0;
  if (clearing) on.clear();
  for (TPeriodYardDutySessionTD* session : DaySessions()) {
    if (!clearing) {
      Remove(off, session);
      Add(on, session);
    }
    teacher->ClearReplacement(session);
  }
  Rebuild();
}

}  // namespace

void FormatDisplay() {
  lblLegend();  // "Open ClassCover"
  MainList();
  ButtonsEnabled();
}

void ButtonsEnabled() {
  const TAdvStringGrid* asg = GetAsg();
  const int sessions = int(DaySessions().size());
  // With 6 sessions the toggles are on in columns 2 to 7, the same range SelectedSession accepts.
  const bool session = asg && asg->Row() >= 1 && asg->Col() >= 2 && asg->Col() < sessions + 2;
  for (const char* name : {"AvailPeriod", "AvailDay", "UnavailPeriod", "UnavailDay"})
    sbButtonEnabled(QString::fromLatin1(name), session);
  sbButtonEnabled(QStringLiteral("Sort"), true);
}

void sgClick(int, int) { ButtonsEnabled(); }

void CancelForPeriod() { TogglePeriod(true); }
void NoUseForPeriod() { TogglePeriod(false); }
void CancelForDay() { ToggleDay(true); }
void NoUseForDay() { ToggleDay(false); }

}  // namespace DPEmergencyTeacherAvailabilityUnit

void InstallEmergencyTeacherAvailabilityUnit() {
  using namespace DPEmergencyTeacherAvailabilityUnit;
  const QString unit = QStringLiteral("DPEmergencyTeacherAvailabilityUnit.");
  for (const char* name : {"FormatDisplay", "ButtonsEnabled", "CancelForPeriod"})
    DeclareTaskRoutine<void()>(unit + QString::fromLatin1(name));
  BindTaskRoutine<void()>(unit + "FormatDisplay", [] { FormatDisplay(); });
  BindTaskRoutine<void()>(unit + "ButtonsEnabled", [] { ButtonsEnabled(); });
  BindTaskRoutine<void()>(unit + "CancelForPeriod", [] { CancelForPeriod(); });  // the double click
  DeclareTaskRoutine<void(int, int)>(unit + "sgClick");
  BindTaskRoutine<void(int, int)>(unit + "sgClick", [](int c, int r) { sgClick(c, r); });
  BindButtonAction(QStringLiteral("CancelForPeriod"), [] { CancelForPeriod(); });
  BindButtonAction(QStringLiteral("CancelForDay"), [] { CancelForDay(); });
  BindButtonAction(QStringLiteral("NoUseForPeriod"), [] { NoUseForPeriod(); });
  BindButtonAction(QStringLiteral("NoUseForDay"), [] { NoUseForDay(); });
}
