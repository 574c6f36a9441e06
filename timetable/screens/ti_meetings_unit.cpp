/*
 * Runs the list of meetings: it sets button states, applies cell edits, and deletes, copies and
 * staffs meetings. The operations that act on one meeting find it through MeetingOfRow and do
 * nothing when that gives null. Those that delete, copy or change teachers then mark the project
 * as changed and refill the grid, while EditApply only redoes the duplicate legend.
 * InstallMeetingsUnit registers everything by name, so the frame reaches this code through those
 * bindings.
 */
#include "timetable/screens/ti_meetings_unit.h"

#include "core/grid_utils.h"
#include "core/list_kinds.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/frame/button_sets.h"
#include "core/project.h"
#include "core/the_number.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "timetable/screens/ti_faculty_names_unit.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/list_methods.h"

namespace TIMeetingsUnit {
namespace {

int MeetingCount() { return MeetingList() ? MeetingList()->Count() : 0; }

TMeetingTD* MeetingOfRow(int ARow = -1) { return NameListUnit::RecordOfGridRowAs<TMeetingTD>(MeetingList(), ARow); }

void Changed() {
  if (Project) Project->SetDataHasChanged();
}

// Loads are reset first because that call needs the meeting alive; AMeeting is a dangling pointer
// once this returns. The grid is not refilled here, so callers do that themselves.
void DeleteMeetingObj(TMeetingTD* AMeeting) {
  AMeeting->ResetTeacherLoads();
  MeetingList()->DeleteAndFree(AMeeting);
  Changed();
}

}  // namespace

void FormatDisplay() { MainList(); }

void SetColourLegends() {
  const TMeetingTDList* meetings = MeetingList();
  NameListUnit::DuplicateLegend(meetings, false, QStringLiteral("Duplicate codes"));
}

void ButtonsEnabled() {
  const bool addMode = GetAsgAddMode();
  const int meetings = MeetingCount();
  // In add mode these four and Sort are off however many meetings there are. With one meeting
  // outside add mode, Edit is on and Sort stays off.
  for (const char* name : {"Edit", "Copy", "Delete", "DeleteAll"}) sbButtonEnabled(name, !addMode && meetings >= 1);
  sbButtonEnabled(QStringLiteral("Sort"), !addMode && meetings >= 2);
  sbButtonActive(QStringLiteral("Add"), addMode);
}

bool EditApply(int ACol, int ARow, const QString& Value) {
  TMeetingTD* meeting = MeetingOfRow(ARow);
  if (!meeting) return false;
  switch (ACol) {
    case 1:
      // A meeting must keep a name and a code, so an empty value is refused and the old one stays.
      if (Value.isEmpty()) return false;
      meeting->SetName(Value);
      break;
    case 2:
      if (Value.isEmpty()) return false;
      meeting->SetCode(Value);
      break;
    case 3: meeting->SetLoad(DecimalRead(Value)); break;
    default: return false;
  }
  // Any applied edit may create or end a duplicate, so the legend is worked out again.
  SetColourLegends();
  return true;
}

// Yes on a meeting without teachers keeps the task open on that meeting; No deletes it and goes on.
bool CheckOnClose() {
  TMeetingTDList* meetings = MeetingList();
  if (!meetings) return true;
  bool deleted = false;
  for (TMeetingTD* meeting : meetings->Records()) {
    if (!meeting->_ListTeachers.IsEmpty()) continue;
    if (ShowQuestion("Meeting " + meeting->GetName() +
                     " has no teachers. Do you wish the edit teacher list now, otherwise the meeting will be deleted?")) {
      const int number = meeting->GetOrderNo();
      // Rows of meetings deleted earlier in this loop are still shown, so the grid is refilled
      // before the search for the row with this number.
      if (deleted) MainListColRow();
      if (TAdvStringGrid* asg = GetAsg())
        for (int row = 1; row < asg->RowCount(); ++row)
          if (sgCol0Number(asg, row) == number) sgRow(asg, row);
      return false;
    }
    DeleteMeetingObj(meeting);
    deleted = true;
  }
  return true;
}

void EditTeachers() {
  TMeetingTD* meeting = MeetingOfRow();
  if (!meeting) return;
  // The dialog finds the caller's names in the format it keeps for the kind, not the display's.
  const int format = GetListNameFormatValueFromListType(ltTeacherTD);
  // The names go in as the present choice and come back as the new one; when the dialog returns
  // false the meeting is left untouched.
  QStringList names;
  for (const TTeacherTD* teacher : meeting->_ListTeachers) names << teacher->NameFormat(format);
  if (!SelectSLFromListType(names, ltTeacherTD)) return;
  meeting->AddTeachers(names, NameFormatIncExc());
  Changed();
  MainListColRow();
}

void DeleteMeeting() {
  TAdvStringGrid* asg = GetAsg();
  TMeetingTD* meeting = MeetingOfRow();
  if (!meeting) return;
  if (!ShowQuestion("Delete Meeting No " + QString::number(asg->Row()) + "?")) return;
  DeleteMeetingObj(meeting);
  MainListColRow();
}

void DeleteAllMeetings() {
  TMeetingTDList* meetings = MeetingList();
  if (!meetings || meetings->IsEmpty()) return;
  if (!ShowQuestionNo(QStringLiteral("Delete all meetings?"))) return;
  // All loads are reset while every meeting still exists; only then are the meetings freed, from
  // the end, so the indexes still to be visited do not shift.
  for (TMeetingTD* meeting : meetings->Records()) meeting->ResetTeacherLoads();
  for (int i = meetings->Count() - 1; i >= 0; --i) meetings->DeleteAndFree(meetings->Item(i));
  Changed();
  MainList();
}

// The copy has its own identity and no allocation.
void CopyMeeting() {
  TMeetingTD* meeting = MeetingOfRow();
  TMeetingTDList* meetings = MeetingList();
  if (!meeting || !meetings) return;
  if (!ShowQuestion("Copy Meeting " + meeting->GetName())) return;
  // The number is taken before the copy joins the list: with 4 meetings the copy gets 5.
  auto* copy = new TMeetingTD(meeting->GetName(), meeting->GetCode(), QString(), meeting->fLoad, meetings->Count() + 1);
  meetings->Add(copy);
  for (TTeacherTD* teacher : meeting->_ListTeachers) copy->AddTeacher(teacher);
  // Teachers are shared between both meetings, but each unavailable period becomes a new record,
  // so changing one in the copy leaves the source alone.
  for (const TPeriodUnavailableTD* record : meeting->_ListPeriodsUnavailable)
    copy->_ListPeriodsUnavailable.Add(new TPeriodUnavailableTD(record->fPeriod, record->fNotAtSchool, record->fReason));
  Changed();
  MainListColRow();
}

}  // namespace TIMeetingsUnit

void InstallMeetingsUnit() {
  using namespace TIMeetingsUnit;
  NameListUnit::BindUnit("TIMeetingsUnit", FormatDisplay, ButtonsEnabled, SetColourLegends,
                         TIMeetingsUnit::EditApply);
  // EditTeachers is bound twice, under a unit routine name and as a button routine, because the
  // two kinds of caller pass different arguments; both are ignored.
  BindTaskRoutine<TUnitRoutineTD>("TIMeetingsUnit.EditTeachers", [](const TUnitCallTD&) { EditTeachers(); });
  BindTaskRoutine<bool()>("TIMeetingsUnit.CheckOnClose", [] { return TIMeetingsUnit::CheckOnClose(); });
  BindTaskRoutine<TButtonRoutine>("TIMeetingsUnit.DeleteMeeting", [](int) { DeleteMeeting(); });
  BindTaskRoutine<TButtonRoutine>("TIMeetingsUnit.DeleteAllMeetings", [](int) { DeleteAllMeetings(); });
  BindTaskRoutine<TButtonRoutine>("CopyMeeting", [](int) { CopyMeeting(); });
  BindTaskRoutine<TButtonRoutine>("EditTeachers", [](int) { EditTeachers(); });
}
