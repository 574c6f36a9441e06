/*
 * Turns clicks, buttons and quick edits on the yard duty grid into changes of two kinds of model
 * data: the teacher set on a duty, and a teacher's list of session records (not at school or
 * unavailable). Single-cell actions take their target from the grid cursor: column 0 of the row
 * gives the teacher's number, the column gives the session. They change the model, mark the
 * project changed and then redraw the row through QuickList, while bulk actions refill the whole
 * list. Quick edit uses the same record code but writes the typed text into the cell itself. The
 * install function binds the routines by name.
 */
#include "timetable/screens/tp_yard_duty_allocations_unit.h"

#include <QScopeGuard>
#include <QStringList>

#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/yard_duty_allocation_lists_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace TPYardDutyAllocationsUnit {
namespace {

const QString kNominate = QStringLiteral("Nominate (click) cell in teacher row and yard duty column first, then Insert.");

bool AllDays() { return RegT && RegT->fTPYardDutyShowAllDays; }
// Column 0 or higher means a quick edit is running; a negative column means none is.
bool QuickEditRunning() { return GetAsgQuickEditCol() >= 0; }

void Changed() {
  if (Project) Project->SetDataHasChanged();
}

// Null for a cursor in the header rows or a missing grid, so callers test the result before using
// it.
TTeacherTD* CursorTeacher(TAdvStringGrid* asg) {
  return asg && asg->Row() >= asg->FixedRows() ? TeacherTDObj(sgCol0Number(asg, asg->Row())) : nullptr;
}

// The optional load columns, in the grid's order, each while its setting is on.
QStringList OptionalLoads(const TTeacherTD* ATeacher) {
  // Values are packed without gaps, so their places depend on the settings: with only the first
  // and third on, the yard duty load comes first and the maximum second. QuickList writes them
  // from column 3 in this order, so a new column must be added here at the place it has in the
  // grid.
  QStringList values;
  if (!RegT) return values;
  if (RegT->fTPYardDutyShowHideYDLoadColumn) values << DecimalWrite(ATeacher->GetYardDutyLoad());
  if (RegT->fTPYardDutyShowHideNoYDColumn) values << QString::number(ATeacher->GetNoYardDuties());
  if (RegT->fTPYardDutyShowHideMaxYDLoadColumn) values << DecimalWrite(ATeacher->GetLoadMaxYD());
  // This goes below zero once the maximum is passed, which IfCanAllocate permits after a Yes: a
  // maximum of 2 and a load of 2.5 give -0.5.
  if (RegT->fTPYardDutyShowHideYDRemainingColumn)
    values << DecimalWrite(ATeacher->GetLoadMaxYD() - ATeacher->GetYardDutyLoad());
  return values;
}

// The trailing space belongs to the cell text, because the cell tests elsewhere compare with "N "
// and "U " including it. No record gives an empty cell.
QString SessionRecordCell(const TTeacherTD* ATeacher, const TYardDutySessionTD* ASession) {
  const TYardDutySessionUnavailableTD* record =
      YardDutySessionUnavailableObjFromTeacherAndYardDutySession(ATeacher, ASession);
  return record ? record->Reason(false) + ' ' : QString();
}

// Callers remove an existing record for the session first, so that a teacher has one record per
// session at most through this path.
void AddSessionRecord(TTeacherTD* ATeacher, TYardDutySessionTD* ASession, bool ANotAtSchool) {
  ATeacher->_ListYardDutySessionsUnavailable.Add(new TYardDutySessionUnavailableTD(ASession, ANotAtSchool));
}

}  // namespace

void FormatDisplay() {
  if (GetHeader()) {
    lblSelected2(ltTeacherTD);
  }
  MainList();
}

TYardDutySessionTD* GetYardDutySession() { return YardDutySessionOfMainColumn(); }

void ButtonsEnabled() {
  TAdvStringGrid* asg = GetAsg();
  const bool s = GetYardDutySession() != nullptr;
  const bool q = QuickEditRunning();
  QString cell;
  if (asg) cell = asg->Cells(asg->Col(), asg->Row());
  sbButtonEnabled("Allocate", s && !q);
  // Quick edit can start on a session cell that is empty or shows a session record; an area name
  // means an allocated duty and keeps it off. Once running, the button ignores the cell text, so
  // that it stays usable to end the edit.
  sbButtonEnabled("QuickEdit", s && (q || cell.isEmpty() || cell == "N " || cell == "U "));
  sbButtonActive("QuickEdit", q);
  for (const char* name : {"DeleteAll", "AvailableAreas", "AutoStaff"}) sbButtonEnabled(name, !q);
  for (const char* name : {"Not", "Unavailable"}) sbButtonEnabled(name, s);
}

// Writes at the cursor, so the cursor must still be on the changed cell. The cell follows the
// duty's present teacher: after an allocation it shows the area, while after a removal the passed
// duty no longer matches ATeacher and the cell falls back to the session record, if any. AYardDuty
// may be null when only a record changed.
void QuickList(TYardDutySessionTD* AYardDutySession, TYardDutyTD* AYardDuty, TTeacherTD* ATeacher) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !ATeacher) return;
  const int row = asg->Row(), col = asg->Col();
  asg->SetCells(2, row, DecimalWrite(ATeacher->LoadFinal()));
  const QStringList loads = OptionalLoads(ATeacher);
  for (int k = 0; k < loads.size(); ++k) asg->SetCells(3 + k, row, loads[k]);
  QString cell;
  if (AYardDuty && AYardDuty->GetTeacher() == ATeacher)
    cell = AYardDuty->GetArea() ? AYardDuty->GetArea()->NameListFormat() : QString();
  else
    cell = SessionRecordCell(ATeacher, AYardDutySession);
  asg->SetCells(col, row, cell);
  // Row 1 of a session column shows how many of its duties are still to be allocated, so it has to
  // follow each allocation and removal.
  if (asg->RowCount() > 1) asg->SetCells(col, 1, QString::number(NoYardDutiesToBeAllocatedFromYardDutySession(AYardDutySession)));
  asg->AutoSizeCol(col);
  asg->Repaint();
  SuppList();
  // The count covers the days on display: all of them, or the selected day alone. The legend
  // entries are cleared only when it reaches 0.
  const int left = AllDays() ? NoYardDutiesToBeAllocated() : NoYardDutiesToBeAllocatedInDay(TheDayTDObj());
  if (left == 0)
    for (int legend : {2, 3, 6, 7, 8}) UnitLegendTD(legend, false, QString(), clWindow, clWindowText);
}

TYardDutyAreaTD* GetYardDutyArea(const TYardDutySessionTD* AYardDutySession) {
  // Null has three causes: no session or list, no vacant duty in the session, or a vacant duty
  // that has no area. AllocateOnOff treats them alike and allocates nothing.
  if (!AYardDutySession || !YardDutyList()) return nullptr;
  for (const TYardDutyTD* duty : *YardDutyList())
    if (duty->fYardDutySession == AYardDutySession && !duty->GetTeacher()) return duty->GetArea();
  return nullptr;
}

TYardDutyAreaTD* SelectYardDutyArea(TYardDutySessionTD* AYardDutySession) {
  if (!AYardDutySession || !YardDutyAreaList()) return nullptr;
  // The picker call takes no session, so the session's order number is put in the shared number
  // beforehand; this must stay ahead of the call.
  SetTheNumber(AYardDutySession->GetOrderNo(), lnYardDutySessionTD);
  const TNamePick pick = PickNameFromListType(ltYardDutyAreaNextTD, QString());
  if (!pick.Chosen() || !NamePickF) return nullptr;
  // The picked text is in the name format the form used, so the lookup must use that same format
  // to find the area again.
  return static_cast<TYardDutyAreaTD*>(
      YardDutyAreaList()->ObjectFromNameFormatCaseSensitive(pick.Text, NamePickF->NameFormat()));
}

// Sessions are matched by their day, so a duty in any session of ADay counts. Duties without a
// session have no day and are passed over.
bool IfTeacherAllocatedYDInDay(const TTeacherTD* ATeacher, const TDayTD* ADay) {
  if (!ATeacher || !ADay || !YardDutyList()) return false;
  for (const TYardDutyTD* duty : *YardDutyList())
    if (duty->GetTeacher() == ATeacher && duty->fYardDutySession && duty->fYardDutySession->Day() == ADay) return true;
  return false;
}

// Only asks and answers; the allocation is left to the caller. An unavailable area refuses
// outright, whereas the later checks put a question and the first No ends the chain, so one
// allocation can bring several questions in a row.
bool IfCanAllocate(TTeacherTD* ATeacher, TYardDutyTD* AYardDuty) {
  if (!ATeacher || !AYardDuty) return false;
  const QString name = ATeacher->NameFormatFull();
  const QString ask = QStringLiteral(" Do you still want to allocate the yard duty at this time?");
  if (ATeacher->_ListUnavailableYardDutyAreas.Contains(AYardDuty->GetArea())) {
    ShowInfo("Teacher " + name + " is not available to take yard duty " +
             (AYardDuty->GetArea() ? AYardDuty->GetArea()->GetName() : QString()));
    return false;
  }
  // Reaching the limit exactly raises no question: with a proposed load of 20 and a final load of
  // 19, a duty of 1 passes silently and a duty of 1.5 asks. The yard duty maximum below is
  // compared in the same way.
  if (ATeacher->GetLoadProposed() < ATeacher->LoadFinal() + AYardDuty->GetLoad() &&
      !ShowQuestion("The proposed load for the teacher " + name + " will be exceeded." + ask))
    return false;
  if (ATeacher->GetYardDutyLoad() + AYardDuty->GetLoad() > ATeacher->GetLoadMaxYD() &&
      !ShowQuestion("The maximum yard duty load for the teacher " + name + " will be exceeded." + ask))
    return false;
  TYardDutySessionTD* session = AYardDuty->fYardDutySession;
  if (RegT && RegT->fTPYardDutyOnePerDay && session && IfTeacherAllocatedYDInDay(ATeacher, session->Day()) &&
      !ShowQuestion("Teacher " + name + " has a yard duty allocated this day." + ask))
    return false;
  if (RegT && RegT->fTPYardDutyExcludeBetweenLessons && IfTeacherYardDutyBetweenLessons(ATeacher, session) &&
      !ShowQuestion("Teacher " + name + " has lessons allocated before and after this session." + ask))
    return false;
  return true;
}

// Works as a toggle: a teacher who holds a duty in the session loses it, otherwise a vacant duty
// is looked for and given. SelectArea lets the user pick the area; without it the area of the
// first vacant duty is taken.
void AllocateOnOff(bool SelectArea) {
  TAdvStringGrid* asg = GetAsg();
  TYardDutySessionTD* session = GetYardDutySession();
  if (!asg || !session) {
    if (!QuickEditRunning()) ShowInfo(kNominate);
    return;
  }
  const QString cell = asg->Cells(asg->Col(), asg->Row());
  // A Yes here leaves the session record in place, so the cell shows it again when the duty is
  // later taken off.
  if (cell == "N " && !ShowQuestion("This teacher is not at the school at this time. Allocate yard duty?")) return;
  if (cell == "U " &&
      !ShowQuestion("This teacher is unavailable to take a yard duty at this time. Allocate yard duty?"))
    return;
  // From here on every return refreshes the buttons, as their state depends on the cell text that
  // may just have changed.
  const auto enable = qScopeGuard([] { ButtonsEnabled(); });
  TTeacherTD* teacher = CursorTeacher(asg);
  if (!teacher) return;
  // Removal comes before the count of vacant duties; in a fully staffed session the count test
  // would otherwise stop the holder from being taken off.
  if (TYardDutyTD* held = YardDutyObjFromTeacherAndYardDutySession(teacher, session)) {
    held->SetTeacher(nullptr);
    Changed();
    QuickList(session, held, teacher);
    return;
  }
  if (NoYardDutiesToBeAllocatedFromYardDutySession(session) == 0) {
    ShowInfo("All yard duties at this time have been allocated to teachers.");
    return;
  }
  TYardDutyAreaTD* area = SelectArea ? SelectYardDutyArea(session) : GetYardDutyArea(session);
  TYardDutyTD* duty = area ? YardDutyObjFromYardDutySessionAndArea(session, area) : nullptr;
  // The user may pick an area whose duty already has a teacher; the test on GetTeacher keeps that
  // teacher from being replaced.
  if (!duty || duty->GetTeacher() || !IfCanAllocate(teacher, duty)) return;
  duty->SetTeacher(teacher);
  Changed();
  QuickList(session, duty, teacher);
}

void DeleteAllAllocations() {
  if (!ShowQuestion("Do you wish to delete ALL yard duty allocations to teachers for all days. Unavailable records "
                    "will be retained. Do you want to proceed?"))
    return;
  // The duties themselves stay in the list and only lose their teacher, on every day and not just
  // the one shown.
  if (YardDutyList())
    for (TYardDutyTD* duty : *YardDutyList()) duty->SetTeacher(nullptr);
  Changed();
  MainListColRow();
}

// False tells the caller that nothing was removed, so QuickEditApply does not mark the project
// changed.
bool DeleteTeacherUnavailable(const TYardDutySessionTD* AYardDutySession, TTeacherTD* ATeacher) {
  if (!ATeacher) return false;
  for (TYardDutySessionUnavailableTD* record : ATeacher->_ListYardDutySessionsUnavailable)
    if (record->fYardDutySession == AYardDutySession) {
      // Removing changes the list being walked, so the loop must be left at once.
      ATeacher->_ListYardDutySessionsUnavailable.Remove(record);
      return true;
    }
  return false;
}

void DeleteTeacherAvailability() {
  if (!ShowQuestion("Delete unavailability and not at school records for all selected teachers?")) return;
  if (TeacherTDList)
    for (TTeacherTD* teacher : TeacherTDList->Records())
      if (teacher->GetIncluded()) teacher->ListYardDutySessionsUnavailableDeleteAll();
  Changed();
  MainList();
}

void TeacherUnavailable(bool isUnAv) {
  TAdvStringGrid* asg = GetAsg();
  TYardDutySessionTD* session = GetYardDutySession();
  const bool quick = QuickEditRunning();
  if (!asg || !session) {
    if (!quick) ShowInfo(kNominate);
    return;
  }
  TTeacherTD* teacher = CursorTeacher(asg);
  if (!teacher) return;
  // An allocated duty takes precedence over a record: it has to be removed by hand first, and
  // quick edit leaves it alone too.
  if (YardDutyObjFromTeacherAndYardDutySession(teacher, session)) {
    ShowInfo(quick ? "The teacher has a yard duty allocated at this time. The yard duty allocations are not changed "
                     "with Quick Edit."
                   : "The teacher has a yard duty allocated at this time. Remove this allocation before making the "
                     "teacher unavailable.");
    return;
  }
  // With one day on display, a session of another day is left untouched.
  if (!AllDays() && session->Day() != TheDayTDObj()) return;
  TYardDutySessionUnavailableTD* record = YardDutySessionUnavailableObjFromTeacherAndYardDutySession(teacher, session);
  if (!record) {
    AddSessionRecord(teacher, session, !isUnAv);
  } else {
    // The flag stored is the opposite of isUnAv, so equality means the other kind. With isUnAv
    // true, a not-at-school record (true == true) is replaced by an unavailable one, while an
    // unavailable record (false == true fails) is just removed; repeating the same command
    // therefore clears it.
    const bool otherKind = record->fNotAtSchool == isUnAv;
    teacher->_ListYardDutySessionsUnavailable.Remove(record);
    if (otherKind) AddSessionRecord(teacher, session, !isUnAv);
  }
  Changed();
  // During quick edit the cell is written by QuickEditApply instead.
  if (!quick) QuickList(session, nullptr, teacher);
}

void AreasTeachersUnavailable() {
  {
    // The inner block makes the guard run before the list is refilled, so the refill sees the
    // allocation task again and not the task of the second form.
    const auto back = qScopeGuard([] {
      if (Project) Project->fTaskTD = TPAllocateYardDuties;
    });
    NameListUnit::OpenSecondFormOnTask(TPYardDutyAreasTeachersUnavailable);
  }
  MainListColRow();
}

void sgDblClick() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !GetYardDutySession()) return;
  const QString cell = asg->Cells(asg->Col(), asg->Row());
  // The kind passed matches the record shown, so a double click on "N " or "U " removes that
  // record; other cells toggle a duty.
  if (cell == "N ")
    TeacherUnavailable(false);
  else if (cell == "U ")
    TeacherUnavailable(true);
  else
    AllocateOnOff(false);
}

void sgClick() {
  if (GetYardDutySession())
    SuppList();
  else
    SupplistVisibleFalse();
  if (TAdvStringGrid* asg = GetAsg()) asg->Repaint();
}

void QuickEditApply(int ACol, int ARow, const QString& AValue) {
  TAdvStringGrid* asg = GetAsg();
  TYardDutySessionTD* session = GetYardDutySession();
  if (!asg || !QuickEditRunning() || !session) return;
  TTeacherTD* teacher = CursorTeacher(asg);
  // Blank text deletes the record, but not while the teacher holds a duty in the session.
  if (AValue.trimmed().isEmpty()) {
    if (teacher && !YardDutyObjFromTeacherAndYardDutySession(teacher, session) &&
        DeleteTeacherUnavailable(session, teacher))
      Changed();
  } else {
    // Any other text than a capital U counts as not at school: "N" and "u" both pass false.
    TeacherUnavailable(AValue.trimmed() == "U");
  }
  asg->SetCells(ACol, ARow, AValue);
}

}  // namespace TPYardDutyAllocationsUnit

void InstallYardDutyAllocationsUnit() {
  using namespace TPYardDutyAllocationsUnit;
  // Adds the unit's name in front and drops the call argument, which these routines do not use.
  // Routines with parameters are bound separately below.
  const auto unit = [](const char* ARoutine, std::function<void()> ACall) {
    BindTaskRoutine<TUnitRoutineTD>("TPYardDutyAllocationsUnit." + QString::fromLatin1(ARoutine),
                                    [ACall](const TUnitCallTD&) { ACall(); });
  };
  unit("FormatDisplay", [] { FormatDisplay(); });
  unit("ButtonsEnabled", [] { ButtonsEnabled(); });
  unit("sgClick", [] { sgClick(); });
  unit("sgDblClick", [] { sgDblClick(); });
  BindTaskRoutine<void(int, int, const QString&)>("TPYardDutyAllocationsUnit.QuickEditApply",
                                                  [](int c, int r, const QString& v) { QuickEditApply(c, r, v); });
  BindTaskRoutine<void(bool)>("TPYardDutyAllocationsUnit.TeacherUnavailable",
                              [](bool AValue) { TeacherUnavailable(AValue); });
  const auto action = BindButtonRoutine;
  // The argument is part of the name: "AllocateOnOff(true)" is bound as one string, and the value
  // really passed is the one in the lambda.
  action("AllocateOnOff(true)", [] { AllocateOnOff(true); });
  action("DeleteAllAllocations", [] { DeleteAllAllocations(); });
  action("TeacherUnavailable(false)", [] { TeacherUnavailable(false); });
  action("TeacherUnavailable(true)", [] { TeacherUnavailable(true); });
  action("DeleteTeacherAvailability", [] { DeleteTeacherAvailability(); });
  action("AreasTeachersUnavailable", [] { AreasTeachersUnavailable(); });
}
