/*
 * Assigns teachers to the day's lessons, yard duties and activities that need a replacement. The
 * upper grid lists what is to be replaced and the lower grid the teachers to choose from;
 * identifiers in the upper row lead back to the session, class, duty, activity and existing
 * record. A choice creates or updates a record, adjusts the teacher statistics and statuses, and
 * can extend to classes sharing the lesson. Afterwards the upper grid is rebuilt, the next row
 * without a teacher is sought, and sgClickTop refreshes what depends on the selection.
 */
#include "daily/lists/dp_allocate_teacher_replacements_unit.h"

#include <QGuiApplication>
#include <QLabel>

#include "core/base_name_list.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/the_number.h"
#include "daily/lists/replacement_grids_do.h"
#include "daily/lists/replacements_form_grids.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/calendar_activity_do.h"
#include "daily/model/change_status_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/students_at_period_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/list_methods_students.h"
#include "timetable/model/class_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_td.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/cell_entry_checks.h"
#include "ui/grid/list_methods.h"
#include "platform/guid.h"
#include "ui/grid/supp_list_form.h"

namespace DPAllocateTeacherReplacementsUnit {

// True after a click in the upper grid and false after one in the lower. Both flags are read from
// outside through the routines bound at the end.
bool UseTop = true;
bool UseEmergency = false;

namespace {

namespace Col = ReplacementsTop;


using std::clamp;

// A grid can have a row 1 with nothing in it, so the session position in that row is what tells
// data from an empty list.
bool HasDataRows(const TAdvStringGrid* asg) {
  return asg && asg->RowCount() > 1 && !asg->Cells(Col::SessionPos, 1).isEmpty();
}
bool BtmHasDataRows(const TAdvStringGrid* asg) {
  return asg && asg->RowCount() > 1 && BtmColumn(asg, "TchrNo") >= 0;
}

// Gives -1 when the grid is absent or the selection is on the header or past the last row. TopCell
// turns that into an empty string, so the finders below yield null instead of reading a wrong row.
int TopRow() {
  const TAdvStringGrid* top = TopGrid();
  return top && top->Row() >= 1 && top->Row() < top->RowCount() ? top->Row() : -1;
}
QString TopCell(int ACol) {
  const int row = TopRow();
  return row > 0 ? TopGrid()->Cells(ACol, row) : QString();
}

QList<TPeriodYardDutySessionTD*> DaySessions() {
  const TPeriodYardDutySessionDODAYList* day = PeriodYardDutySessionDAYList();
  return day ? day->ItemList() : QList<TPeriodYardDutySessionTD*>();
}

// The cell holds a position counted from 1 in the day's list: 3 means sessions[2]. Empty or
// non-numeric text converts to 0 and gives null, as does a position beyond the list.
TPeriodYardDutySessionTD* FindPeriodYardDutySessionTop() {
  const int pos = TopCell(Col::SessionPos).toInt();
  const QList<TPeriodYardDutySessionTD*> sessions = DaySessions();
  return pos >= 1 && pos <= sessions.size() ? sessions[pos - 1] : nullptr;
}

TClassTD* FindClassTop() {
  const QString key = TopCell(Col::ClassNo);
  return key.isEmpty() ? nullptr : ClassObjFromClassGroupRowID(key);
}

TYardDutyTD* YardDutyFromGuid(const QString& AGuid) {
  if (AGuid.isEmpty()) return nullptr;
  if (const TYardDutyTDList* duties = YardDutyList())
    for (TYardDutyTD* duty : *duties)
      if (duty->GetGuid() == AGuid) return duty;
  return nullptr;
}

// The ClassNo column serves two purposes: on a yard duty session it holds the duty's GUID,
// otherwise the class's group row ID. Code that creates a record therefore looks for a duty first
// and for a class only when there is none.
TYardDutyTD* FindYardDutyTop(const TPeriodYardDutySessionTD* ASession) {
  return ASession && ASession->GetYardDutySession() ? YardDutyFromGuid(TopCell(Col::ClassNo)) : nullptr;
}

// The student activity, else the teacher activity, of the row's activity GUID.
TCalendarActivityDO* GetActivity() {
  const QString guid = TopCell(Col::ActId);
  if (guid.isEmpty()) return nullptr;
  if (const TStudentActivityDOList* students = StudentActivityList())
    if (TBaseName* found = students->ObjectFromGuid(guid)) return static_cast<TCalendarActivityDO*>(found);
  if (const TTeacherActivityDOList* teachers = TeacherActivityList())
    if (TBaseName* found = teachers->ObjectFromGuid(guid)) return static_cast<TCalendarActivityDO*>(found);
  return nullptr;
}

// Null means the row has no record yet. That decides between changing a record and creating one in
// sgDbClickTop, SelectReplacement, SetNotRequired and EditApply.
TTeacherReplacementDO* RecordTop() {
  const QString guid = TopCell(Col::RepId);
  TTeacherReplacementDOList* list = TeacherReplacementList();
  return guid.isEmpty() || !list ? nullptr : list->GetObjectFromGuid(guid);
}

bool MustAssignTeacher() { return TopCell(Col::ReplacementTeacher).isEmpty(); }

TTeacherDO* DailyTeacherFromCode(const QString& ACode) {
  const TTeacherTDList* teachers = TeacherList();
  return teachers ? AsTeacherDO(teachers->ItemFromCode(ACode)) : nullptr;
}

// The teacher replaced on a class row: the class's teacher at the period, else its own teacher.
TTeacherTT* AbsentTeacherOfClass(TClassTD* AClass, const TPeriodTD* APeriod) {
  TTeacherTD* teacher = AClass->TeacherFromPeriod(APeriod);
  return teacher ? teacher : AClass->GetTeacher();
}

// Only a TTeacherDO has a status list here. For null or an emergency teacher the cast gives null
// and nothing happens, so callers pass any teacher unchecked.
void ClearStatus(TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* ASession) {
  if (TTeacherDO* teacher = dynamic_cast<TTeacherDO*>(ATeacher)) teacher->ChangeStatusList()->ClearStatus(ASession);
}

// Classes that follow the class in its composite, when the class leads it at the period.
QList<TClassTD*> FollowingSiblings(TClassTD* AClass, const TPeriodTD* APeriod) {
  // A null class or period gives an empty list, so callers can loop over the result for a yard
  // duty record without testing its class first.
  QList<TClassTD*> siblings;
  if (!AClass || !APeriod || !AClass->TeacherShareAllForPeriod(APeriod)) return siblings;
  if (AClass->TeacherShareForPeriod(APeriod) && IsClassStillComposite(AClass, APeriod, true)) return siblings;
  for (TClassTD* other : ClassListFromTeacherAndPeriodDO(AbsentTeacherOfClass(AClass, APeriod), APeriod))
    if (other->GroupRowID() != AClass->GroupRowID() && other->TeacherShareForPeriod(APeriod)) siblings << other;
  return siblings;
}

TTeacherReplacementDO* NewRecord(TClassTD* AClass, TYardDutyTD* AYardDuty, TPeriodYardDutySessionTD* ASession,
                                 TTeacherTT* AAbsent, TTeacherTT* ATeacher, const QString& AActivityCode,
                                 const QString& ANote, const QString& ACode, const TCountValues& AValues,
                                 bool ANotRequired) {
  // Each record gets a new GUID, by which the upper grid's row finds it again. Statistics and
  // statuses are not touched here: callers follow up with AddToStatistics and ClearStatus as the
  // case needs.
  auto* record = new TTeacherReplacementDO(AClass, AYardDuty, ASession, AAbsent, ATeacher, AActivityCode, Platform::NewGuidText(),
                                           ANote, ACode, AValues.fLoad, AValues.fCount, AValues.fInLieu,
                                           AValues.fBaseIndex, ANotRequired);
  TeacherReplacementList()->Add(record);
  return record;
}

// The assigned record becomes the duplicate of the record its absent teacher takes at the session.
void LinkDuplicate(TTeacherReplacementDO* ARecord) {
  // Links a chain of replacements: if AL's lesson goes to BO while AL is himself covering for CD
  // at that session, the CD record becomes the parent and the AL record its duplicate. A record
  // that already has a duplicate of its own is left alone.
  if (!ARecord->fDuplicateReplacementId.isEmpty() || ARecord->fDuplicateReplacement) return;
  TTeacherReplacementDO* parent =
      TeacherReplacementObjFromReplacementTeacherAndPeriodYardDutySession(ARecord->fAbsentTeacher,
                                                                          ARecord->fPeriodYardDutySession);
  if (!parent || parent == ARecord) return;
  ARecord->fParentReplacement = parent;
  parent->fDuplicateReplacement = ARecord;
  parent->fDuplicateReplacementId = ARecord->GetGuid();
}

void AddToStatistics(const TTeacherReplacementDO* ARecord) {
  if (ARecord->fReplacementTeacher)
    TeacherStatistics()->AddReplacement(ARecord->fReplacementTeacher->GetCode(), ARecord->fPeriodYardDutySession,
                                        ARecord->fCount, ARecord->fLoad, ARecord->fInLieu);
}

void RemoveWithStats(TTeacherReplacementDO* ARecord) {
  if (ARecord) TeacherReplacementList()->RemoveReplacementAndStats(ARecord);
}

// Rebuilds the upper grid, keeping the selected row where it was.
void RebuildTop() { RebuildKeepingRow(TopGrid(), ListDPAllocateTeacherReplacementsTop); }

// Moves to the first row at or below the selected one whose replacement teacher is empty.
void FindNextRep() {
  TAdvStringGrid* top = TopGrid();
  // The search starts at the selected row, not below it, so a row that is still open stays
  // selected. It does not wrap to the top, and with no open row further down the selection stays
  // where it is.
  if (!HasDataRows(top)) return;
  const int from = std::max(1, top->Row());
  for (int row = from; row < top->RowCount(); ++row)
    if (top->Cells(Col::ReplacementTeacher, row).isEmpty()) {
      if (row != top->Row()) top->SetRow(row);
      return;
    }
}

QString SessionName(const TPeriodYardDutySessionTD* ASession) { return ASession ? ASession->NameListFormat() : QString(); }

bool Ask(const QString& AText) { return ShowQuestion(AText); }

void ShowCursorBusy(bool ABusy) {
  // Override cursors form a stack in Qt, so each busy call needs one restoring call; TBusy pairs
  // them even on an early return. Without a GUI application both are skipped.
  if (!QGuiApplication::instance()) return;
  if (ABusy)
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QGuiApplication::restoreOverrideCursor();
}

struct TBusy {
  TBusy() { ShowCursorBusy(true); }
  ~TBusy() { ShowCursorBusy(false); }
};

void PropagateToSiblings(TClassTD* AClass, TPeriodYardDutySessionTD* ASession, TTeacherTT* AAbsent,
                         TTeacherTT* ATeacher, const QString& AActivityCode, bool ACompositeOnly) {
  for (TClassTD* sibling : FollowingSiblings(AClass, ASession->GetPeriod())) {
    // An existing record for the sibling is removed before its new one is made, so that the
    // sibling does not end up with two. The new record gets default count values, which leaves the
    // lesson's count to the leading class's record.
    TTeacherReplacementDO* existing =
        TeacherReplacementObjFromAbsentTeacherAndPeriodYardDutySessionAndClass(AAbsent, ASession, sibling);
    if (existing && (!ACompositeOnly || existing->GetIsComposite())) RemoveWithStats(existing);
    TTeacherReplacementDO* record =
        NewRecord(sibling, nullptr, ASession, AAbsent, ATeacher, AActivityCode, QString(),
                  TBaseName::CodeOf(static_cast<const TBaseName*>(AAbsent)), TCountValues{}, false);
    AddToStatistics(record);
    ClearStatus(AAbsent, ASession);
    ClearStatus(ATeacher, ASession);
  }
}

// A new record for the selected upper row with the teacher; null when the row names nothing to replace.
TTeacherReplacementDO* CreateForRow(TTeacherTT* ATeacher, TPeriodYardDutySessionTD* ASession, bool AAskCycleLimit) {
  const QString code = TopCell(Col::ActTchrCode);
  // The duty comes before the class, and the class before the activity, when the absent teacher is
  // determined. The activity is looked up in any case, because its code goes into the record
  // whichever kind the row is.
  TCalendarActivityDO* activity = GetActivity();
  TYardDutyTD* duty = FindYardDutyTop(ASession);
  TClassTD* cls = duty ? nullptr : FindClassTop();
  TTeacherTT* absent = nullptr;
  if (duty)
    absent = duty->GetTeacher();
  else if (cls)
    absent = AbsentTeacherOfClass(cls, ASession->GetPeriod());
  else if (activity)
    absent = DailyTeacherFromCode(code);
  if (!duty && !cls && !activity) return nullptr;
  const TCountValues values = BuildCountData(ASession, duty, cls, ATeacher);
  TTeacherDO* daily = dynamic_cast<TTeacherDO*>(ATeacher);
  // A negative cycle limit means no limit. With a limit of 500, 450 already counted and 100 for
  // this lesson, 500 < 550 brings the question; with 400 counted, 500 < 500 is false and none
  // comes. SelectReplacement switches this off, having put its own limit questions before.
  if (AAskCycleLimit && daily && daily->GetCycleLimit() >= 0 && values.fCount > 0 &&
      daily->GetCycleLimit() < TeacherStatistics()->GetTeacherCycleCount(daily->GetCode()) + values.fCount &&
      !Ask("The cycle limit for the number of replacements taken by the teacher " + daily->NameListFormat() +
           " will be exceeded. Do you still want this teacher as a replacement?"))
    return nullptr;
  TTeacherReplacementDO* record =
      NewRecord(cls, duty, ASession, absent, ATeacher, activity ? activity->GetCode() : QString(), QString(), code,
                values, false);
  LinkDuplicate(record);
  AddToStatistics(record);
  // Runs after the statistics entry is made, because it may set the duplicate mark there for the
  // same teacher and session.
  ValidateDuplicate(record);
  if (Project) Project->SetDataHasChanged();
  if (cls) PropagateToSiblings(cls, ASession, absent, ATeacher, record->fActivityCode, false);
  ClearStatus(ATeacher, ASession);
  ClearStatus(absent, ASession);
  return record;
}

TTeacherTT* GetTheReplacementTeacher() {
  TAdvStringGrid* btm = BtmGrid();
  const int col = BtmColumn(btm, "TchrNo");
  if (!btm || col < 0 || btm->Row() < 1 || btm->Row() >= btm->RowCount()) return nullptr;
  const QString guid = btm->Cells(col, btm->Row());
  if (guid.isEmpty()) return nullptr;
  // TchrNo holds a GUID despite its name. Daily teachers are searched first, then emergency
  // teachers; static_cast keeps a null result null, so an unknown GUID ends as null.
  if (const TTeacherTDList* teachers = TeacherList())
    if (TTeacherDO* teacher = AsTeacherDO(teachers->ItemFromGuid(guid))) return teacher;
  if (const TEmergencyTeacherDOList* emergency = EmergencyTeacherList())
    return static_cast<TEmergencyTeacherDO*>(emergency->ObjectFromGuid(guid));
  return nullptr;
}

void RemoveTeacherOfRow(TTeacherReplacementDO* ARecord) {
  // Copied first, because the record's teacher is cleared or the record removed further down while
  // both values are still needed.
  TPeriodYardDutySessionTD* session = ARecord->fPeriodYardDutySession;
  TTeacherTT* former = ARecord->fReplacementTeacher;
  const TPeriodTD* period = session ? session->GetPeriod() : nullptr;
  for (TClassTD* sibling : FollowingSiblings(ARecord->fClass, period)) {
    TTeacherReplacementDO* other = TeacherReplacementObjFromAbsentTeacherAndPeriodYardDutySessionAndClass(
        AbsentTeacherOfClass(ARecord->fClass, period), session, sibling);
    // A sibling given to another teacher is not part of this assignment and stays. One is kept for
    // its note only if the leading record has a note as well; otherwise it is removed entirely.
    if (!other || other->fReplacementTeacher != former) continue;
    if (!ARecord->fNote.isEmpty() && !other->fNote.isEmpty())
      UpdateReplacement(other, nullptr, other->fNote, false, nullptr);
    else
      RemoveWithStats(other);
  }
  // A note keeps the record alive without a teacher. UpdateReplacement takes the former teacher
  // out of the statistics, and ValidateDuplicate, finding no teacher now, drops the duplicate
  // record if there was one.
  if (!ARecord->fNote.isEmpty()) {
    UpdateReplacement(ARecord, nullptr, ARecord->fNote, false, nullptr);
    ValidateDuplicate(ARecord);
    ClearStatus(ARecord->fAbsentTeacher, session);
    return;
  }
  ClearStatus(ARecord->fAbsentTeacher, session);
  ClearStatus(former, session);
  RemoveWithStats(ARecord);
  // Comes last so that the in-lieu figure is read after the record has been removed together with
  // its statistics.
  if (TTeacherDO* teacher = dynamic_cast<TTeacherDO*>(former))
    TeacherReplacementList()->UpdateNewCount(teacher, TeacherStatistics()->GetTeachersInLieu(teacher->GetCode()));
}

}  // namespace

TAdvStringGrid* TopGrid() { return ReplacementsTopGrid(); }
TAdvStringGrid* BtmGrid() { return ReplacementsBtmGrid(); }

// Works out what a record counts when ATeacher takes the session. Default values come back when
// nothing is to be counted: no session or teacher, a lesson or yard duty of his own at that time,
// or another class of the absent teacher at the same period already given to him.
TCountValues BuildCountData(TPeriodYardDutySessionTD* ASession, TYardDutyTD* AYardDuty, TClassTD* AClass,
                            TTeacherTT* ATeacher) {
  TCountValues values;
  if (!ASession || !ATeacher) return values;
  TTeacherDO* daily = dynamic_cast<TTeacherDO*>(ATeacher);
  if (daily) {
    const TTeacherStatusStateSet set = daily->StatusSetFromPeriodYardDutySession(ASession);
    if (set.Contains(TTeacherStatusState::OwnLesson) || set.Contains(TTeacherStatusState::OwnYardDuty)) return values;
  }
  if (AClass) {
    const TPeriodTD* period = ASession->GetPeriod();
    TTeacherTT* teacher = AbsentTeacherOfClass(AClass, period);
    for (TClassTD* sibling : ClassListFromTeacherAndPeriodDO(teacher, period)) {
      // The class itself must be skipped, or its own record with this teacher would be taken for a
      // second class and the count would come back as default.
      if (sibling->GroupRowID() == AClass->GroupRowID()) continue;
      const TTeacherReplacementDO* other =
          TeacherReplacementObjFromAbsentTeacherAndPeriodYardDutySessionAndClass(teacher, ASession, sibling);
      if (other && other->fReplacementTeacher && other->fReplacementTeacher->GetCode() == ATeacher->GetCode())
        return values;
    }
  }
  values.fLoad = AYardDuty ? AYardDuty->GetLoad() : ASession->Load();
  values.fCount = TeacherStatistics()->CalculateCount(ATeacher->GetCode(), values.fLoad, values.fInLieu);
  if (daily) values.fBaseIndex = daily->fIndex;
  return values;
}

// Works through the teacher's states for the session. Absence and a calendar activity during a
// lesson end it with a message; the other states put a question, and the first No returns false
// without asking further. Several states can hold at once, so the user may have to answer more
// than one question.
bool ConfirmTeacherReplacement(TTeacherDO* ATeacher, TPeriodYardDutySessionTD* ASession) {
  if (!ATeacher || !ASession) return false;
  const QString name = ATeacher->NameFormatFull();
  const QString session = SessionName(ASession);
  const TChangeStatus* status = ATeacher->ChangeStatus(ASession, true);
  if (status && status->fAbsenceReason) {
    ShowInfo(name + " is absent in " + session + ". Remove this absence if you want to use this teacher as a replacement.");
    return false;
  }
  const TTeacherStatusStateSet set = ATeacher->StatusSetFromPeriodYardDutySession(ASession);
  using S = TTeacherStatusState;
  const QString asWell = ". Do you want this teacher to take this replacement as well?";
  if ((set.Contains(S::UnavailablePeriod) || set.Contains(S::UnavailableYardDuty)) &&
      !Ask(name + " is Unavailable for " + session + ". Do you still want this teacher as a replacement?"))
    return false;
  if (set.Contains(S::NotAtSchool) &&
      !Ask(name + " is Not at School for " + session + ". Do you still want this teacher as a replacement?"))
    return false;
  if (set.Contains(S::InEligable) &&
      !Ask(name + " is ineligible to take replacements. Do you want this teacher as the replacement?"))
    return false;
  if (set.Contains(S::CalendarActivityLesson)) {
    const TCalendarActivityDO* activity = ActivityFromPeriodAndActiveDate(ATeacher, ASession, false);
    ShowInfo("The teacher is at the calendar activity " + TCalendarActivityDO::NameListFormatOf(activity) +
             " during this period.");
    return false;
  }
  if (set.Contains(S::CalendarActivityYardDuty) &&
      !Ask(name + " is at an activity. Do you want this teacher to take this replacement as well?"))
    return false;
  if (set.Contains(S::ReplacementLesson) &&
      !Ask(name + " is already taking a replacement lesson at " + session + asWell))
    return false;
  if (set.Contains(S::ReplacementYardDuty) &&
      !Ask(name + " is already taking a replacement yard duty at " + session + asWell))
    return false;
  if (set.Contains(S::ReplacementActivity) &&
      !Ask(name + " is already taking a replacement activity at " + session + asWell))
    return false;
  if (set.Contains(S::CycleLimitReached) &&
      !Ask("The cycle limit for " + name +
           " has been reached or exceeded. Do you want this teacher to take this replacement as well?"))
    return false;
  if (set.Contains(S::Meeting) &&
      !Ask(name + " is at a meeting. Do you want this teacher to take this replacement as well?"))
    return false;
  if (set.Contains(S::TotalLimitReached) &&
      !Ask("The overall limit for " + name +
           " has been reached or exceeded. Do you want this teacher to take this replacement as well?"))
    return false;
  const TTeacherStatistics* stats = TeacherStatistics();
  const int load = ASession->Load();
  const int cycleLimit = ATeacher->GetCycleLimit();
  // A negative limit means none. A limit of 500 and a load of 100 leave 400: a current count of
  // 450 brings the question, exactly 400 does not. The session's load is used here, not the count
  // that BuildCountData works out.
  if (cycleLimit >= 0 && cycleLimit - load < stats->GetTeachersCurrentCount(ATeacher->GetCode()) &&
      !Ask("The cycle limit for " + name +
           " will be exceeded with this replacement. Do you want this teacher to take this replacement?"))
    return false;
  const int overallLimit = ATeacher->GetOverallLimit();
  if (overallLimit >= 0 && overallLimit - load < stats->GetTeachersTotalCount(ATeacher->GetCode()))
    return Ask("The overall limit for " + name +
               " will be exceeded with this replacement. Do you want this teacher to take this replacement?");
  return true;
}

bool ConfirmEmergencyTeacherReplacement(TEmergencyTeacherDO* ATeacher, TPeriodYardDutySessionTD* ASession) {
  if (!ATeacher || !ASession) return false;
  const QString name = ATeacher->NameListFormat();
  const QString session = SessionName(ASession);
  // An activity on this day takes precedence over the stored lists: only IsAvailable decides then.
  // Without one, the unavailable list refuses, and a session in neither list is added to the
  // available one, so this check can change the teacher's data.
  if (EmergencyTeacherActivityObjFromTeacherAndPeriodYardDutySessionToday(ATeacher, ASession)) {
    if (!ATeacher->IsAvailable(ASession)) {
      ShowInfo("The Emergency Teacher " + name + " is Not Available for " + session +
               " due to an activity. Change this to available if you want to use this teacher as a replacement.");
      return false;
    }
  } else if (ATeacher->InUnavailableList(ASession)) {
    ShowInfo("The Emergency Teacher " + name + " cannot be used for " + session);
    return false;
  } else if (!ATeacher->InAvailableList(ASession)) {
    ATeacher->_ListPeriodYardDutySessionAvailable.append(ASession);
  }
  if (TeacherStatistics()->GetTeacherReplacementStatus(ATeacher->GetCode(), ASession) >= 1)
    return Ask("The Emergency Teacher " + name + " is already taking a replacement at " + session +
               ". Do you want this teacher to take this replacement as well?");
  return true;
}

// Changes teacher, note and not-required mark together. The former teacher leaves the statistics
// first, so that he and his successor are not both counted. A record left with no teacher, note or
// mark has no content and is removed, so a caller that may pass such values must test the list
// before using the record again.
void UpdateReplacement(TTeacherReplacementDO* AReplacement, TTeacherTT* ATeacher, const QString& ANote,
                       bool ANotRequired, const TCountValues* AValues) {
  if (!AReplacement) return;
  if (Project) Project->SetDataHasChanged();
  TTeacherStatistics* stats = TeacherStatistics();
  if (TTeacherTT* former = AReplacement->fReplacementTeacher) {
    stats->RemoveReplacement(former->GetCode(), AReplacement->fPeriodYardDutySession);
    if (TTeacherDO* teacher = dynamic_cast<TTeacherDO*>(former)) {
      AReplacement->fCount = 0;
      TeacherReplacementList()->UpdateNewCount(teacher, 0);
    }
  }
  if (ATeacher || !ANote.isEmpty() || ANotRequired) {
    AReplacement->fReplacementTeacher = ATeacher;
    AReplacement->fNote = ANote;
    AReplacement->fNotRequired = ANotRequired;
    AReplacement->fCount = ATeacher && AValues ? AValues->fCount : 0;
    AReplacement->fInLieu = AValues ? AValues->fInLieu : 0;
    // A load of 0 keeps the load the record already had.
    if (AValues && AValues->fLoad > 0) AReplacement->fLoad = AValues->fLoad;
    if (AValues) AReplacement->fIndexValue = AValues->fBaseIndex;
    if (ATeacher) AddToStatistics(AReplacement);
  } else {
    AReplacement->fReplacementTeacher = nullptr;
    RemoveWithStats(AReplacement);
  }
}

// Keeps a second record for the work a replacement teacher has of his own. If AL takes a
// replacement while he has a class and NeedsDuplicate holds, a duplicate is made for that class
// with AL as its absent teacher. When the replacement loses its teacher, the duplicate is removed
// again.
void ValidateDuplicate(TTeacherReplacementDO* AReplacement) {
  TTeacherReplacementDOList* list = TeacherReplacementList();
  // UpdateReplacement may have removed the record just before this call, so it is looked for in
  // the list before its fields are read.
  if (!AReplacement || !list || !list->Contains(AReplacement)) return;
  TTeacherDO* teacher = dynamic_cast<TTeacherDO*>(AReplacement->fReplacementTeacher);
  TPeriodYardDutySessionTD* session = AReplacement->fPeriodYardDutySession;
  if (teacher && !AReplacement->GetDupReplacement() && AReplacement->NeedsDuplicate()) {
    // Read before ClearStatus below, as the status names the class or yard duty the teacher has of
    // his own at the session.
    const TChangeStatus* status = teacher->ChangeStatus(session, true);
    TClassTD* own = status && status->fActiveClassList && !status->fActiveClassList->IsEmpty()
                        ? status->fActiveClassList->Values().first()->fClass
                        : nullptr;
    TYardDutyTD* duty = status && status->fYardDuty ? status->fYardDuty->fYardDuty : nullptr;
    QString activityCode;
    if (const TCalendarActivityDO* activity =
            StudentActivityObjFromTeacherAndPeriodYardDutySessionToday(teacher, session, false))
      activityCode = activity->GetCode();
    else if (const TCalendarActivityDO* other = TeacherActivityObjFromTeacherAndPeriodYardDutySessionToday(teacher, session))
      activityCode = other->GetCode();
    auto* duplicate = new TTeacherReplacementDO(own, duty, session, teacher, teacher, activityCode, Platform::NewGuidText(), QString(),
                                                teacher->GetCode(), 0, 0, 0, 0, false);
    AReplacement->fDuplicateReplacement = duplicate;
    AReplacement->fDuplicateReplacementId = duplicate->GetGuid();
    duplicate->fParentReplacement = AReplacement;
    // With work of his own at the session the replacement counts nothing, in line with
    // BuildCountData, which gives default values for an own lesson or yard duty.
    AReplacement->fCount = 0;
    TeacherStatistics()->SetReplacementDuplicate(teacher->GetCode(), session, true);
    list->Add(duplicate);
    ClearStatus(teacher, session);
  } else if (!AReplacement->fReplacementTeacher) {
    if (TTeacherReplacementDO* duplicate = AReplacement->GetDupReplacement()) {
      TeacherStatistics()->SetReplacementDuplicate(TBaseName::CodeOf(static_cast<const TBaseName*>(duplicate->fAbsentTeacher)),
                                                   session, false);
      // The links are cut on both sides before the removal, so neither record keeps a pointer to
      // the other.
      AReplacement->fDuplicateReplacement = nullptr;
      AReplacement->fDuplicateReplacementId.clear();
      duplicate->fParentReplacement = nullptr;
      if (duplicate != AReplacement) list->RemoveReplacementAndStats(duplicate);
    }
  }
}

// The teacher cell decides: empty allows Select and NotRequired, "Not Required" only NotRequired,
// which then undoes the mark, and a teacher's name only Delete. With no valid row the cell reads
// as empty and the row tests switch off the rest.
void ButtonsEnabled() {
  const QString cell = TopCell(Col::ReplacementTeacher);
  const bool notRequired = cell == QLatin1String("Not Required");
  sbButtonEnabled(QStringLiteral("Select"), TopRow() > 0 && cell.isEmpty());
  sbButtonEnabled(QStringLiteral("Delete"), HasDataRows(TopGrid()) && !cell.isEmpty() && !notRequired);
  sbButtonEnabled(QStringLiteral("NotRequired"), TopRow() > 0 && (cell.isEmpty() || notRequired));
}

void sgClickTop() {
  TAdvStringGrid* top = TopGrid();
  UseTop = true;
  if (!HasDataRows(top)) return;
  if (top->Row() < 1) top->SetRow(1);
  TAdvStringGrid* btm = BtmGrid();
  if (btm && btm->RowCount() > 1 && btm->Row() < 1) btm->SetRow(1);
  const int col = top->Col();
  // The clicked column picks the supplementary list: 2 for the room, 1 for a teacher, 0 for
  // students, and 3 for a column that shows none.
  int kind = 3;
  if (col == Col::Room) kind = 2;
  else if (col == Col::AbsentTeacher || col == Col::ReplacementTeacher) kind = 1;
  else if (col == Col::Students) kind = 0;
  RegD()->fDPReplacementsSuppList = kind;
  UseEmergency = TopCell(Col::IsEmergency) == QLatin1String("1") && col == Col::ReplacementTeacher;
  // The lower list is built for the session and class set here, so both come before the call that
  // fills it.
  SetTheNumber(TopCell(Col::SessionPos).toInt(), lnPeriodYardDutySessionDayDO);
  TheClassDOObj = FindClassTop();
  ListDPAllocateTeacherReplacementsBtm(btm);
  ButtonsEnabled();
  SupplistVisibleFalse();
  if (kind == 1) {
    const QString text = TopCell(col);
    if (UseEmergency) {
      if (const TEmergencyTeacherDOList* list = EmergencyTeacherList())
        if (TBaseName* found = list->ObjectFromNameListFormat(text)) SetTheNumber(found->GetOrderNo(), lnEmergencyTeacherDO);
    } else if (const TTeacherTDList* teachers = TeacherList()) {
      if (TBaseName* found = teachers->ObjectFromNameListFormat(text)) SetTheNumber(found->GetOrderNo(), lnTeacherDO);
    }
    DisplaySuppList();
  } else if (kind == 2) {
    if (const TRoomTDList* rooms = RoomList()) {
      QString text = TopCell(Col::Room);
      // Strips what the cell adds to the room name: "R12 #3*" loses the asterisk, then everything
      // from " #", leaving "R12". A hash mark at the very start is not cut, since nothing would
      // remain.
      if (text.endsWith(QLatin1String("*"))) text = text.chopped(1).trimmed();
      if (const int hash = text.indexOf(QLatin1String(" #")); hash > 0) text = text.left(hash);
      if (TBaseName* found = rooms->ObjectFromNameListFormat(text)) SetTheNumber(found->GetOrderNo(), lnRoomDO);
    }
    DisplaySuppList();
  } else if (kind == 0 && TopCell(Col::Students).toInt() > 0) {
    DisplaySuppList();
  }
}

void sgClickBtm() {
  UseTop = false;
  RegD()->fDPReplacementsSuppList = 1;
  TAdvStringGrid* btm = BtmGrid();
  const int emergCol = BtmColumn(btm, "Emerg");
  TTeacherTT* teacher = GetTheReplacementTeacher();
  if (!teacher) {
    SupplistVisibleFalse();
    return;
  }
  // A teacher was found, so the lower grid exists and its row is valid; btm needs no test of its
  // own here.
  UseEmergency = emergCol >= 0 && btm->Cells(emergCol, btm->Row()) == QLatin1String("True");
  SetTheNumber(teacher->GetOrderNo(), UseEmergency ? lnEmergencyTeacherDO : lnTeacherDO);
  DisplaySuppList();
}

// Assigns the lower grid's teacher to an open row, or takes the teacher off a filled one. The
// button's action passes AllowRemove as true; without it a filled row is left untouched, and the
// lower grid must have rows for the same period.
void sgDbClickTop(bool AllowRemove) {
  TAdvStringGrid* top = TopGrid();
  TAdvStringGrid* btm = BtmGrid();
  if (!HasDataRows(top) || TopRow() < 1) return;
  if (!MustAssignTeacher()) {
    if (!AllowRemove || TopCell(Col::ReplacementTeacher) == QLatin1String("Not Required")) return;
    TTeacherReplacementDO* record = RecordTop();
    if (!record) return;
    TBusy busy;
    RemoveTeacherOfRow(record);
    RebuildTop();
    sgClickTop();
    return;
  }
  if (!AllowRemove && !BtmHasDataRows(btm)) return;
  if (!AllowRemove && btm && btm->Cells(0, btm->Row()) != TopCell(Col::Period)) {
    ShowInfo("The period displayed in the lower pane must be the same as the highlighted cell in the top pane before "
             "selecting a replacement teacher.");
    return;
  }
  TPeriodYardDutySessionTD* session = FindPeriodYardDutySessionTop();
  if (!session) return;
  TBusy busy;
  TTeacherTT* teacher = GetTheReplacementTeacher();
  if (TTeacherReplacementDO* record = RecordTop()) {
    TYardDutyTD* duty = record->fYardDuty;
    // On a yard duty session, a record without a stored duty has it looked up by the absent
    // teacher, since BuildCountData takes the duty's own load rather than the session's.
    if (!duty && session->GetYardDutySession())
      duty = YardDutyFromTeacherAndPeriodYardDutySession(record->fAbsentTeacher, session);
    const TCountValues values = BuildCountData(session, duty, nullptr, teacher);
    UpdateReplacement(record, teacher, record->fNote, false, teacher ? &values : nullptr);
    // Without a teacher or note the update has just removed the record, so the pointer is only
    // compared here before anything is read through it.
    if (TeacherReplacementList()->Contains(record)) {
      LinkDuplicate(record);
      ValidateDuplicate(record);
      if (record->fClass && teacher)
        for (TClassTD* sibling : FollowingSiblings(record->fClass, session->GetPeriod())) {
          TTeacherReplacementDO* other = TeacherReplacementObjFromAbsentTeacherAndPeriodYardDutySessionAndClass(
              record->fAbsentTeacher, session, sibling);
          if (other) {
            // Siblings are updated without count values, so their count becomes 0 and the lesson
            // counts once, on the leading record.
            UpdateReplacement(other, teacher, other->fNote, false, nullptr);
          } else {
            AddToStatistics(NewRecord(sibling, nullptr, session, record->fAbsentTeacher, teacher, QString(), QString(),
                                      teacher->GetCode(), TCountValues{}, false));
          }
        }
      ClearStatus(teacher, session);
      ClearStatus(record->fAbsentTeacher, session);
    }
  } else {
    if (!teacher) return;
    if (!CreateForRow(teacher, session, true)) return;
  }
  // The rebuild comes first because FindNextRep reads the teacher column; sgClickTop then works on
  // whichever row ended up selected.
  RebuildTop();
  SupplistVisibleFalse();
  FindNextRep();
  sgClickTop();
}

void SelectReplacement() {
  if (TopRow() < 1) return;
  if (!MustAssignTeacher()) {
    ShowInfo("The class, " + TopCell(Col::Class) + " (top grid), has a replacement teacher.");
    return;
  }
  TPeriodYardDutySessionTD* session = FindPeriodYardDutySessionTop();
  if (!session) return;
  // Stays 0 for a lesson. On a yard duty session the Room column names the area, whose order
  // number goes to the pick dialog.
  int areaCode = 0;
  if (session->GetYardDutySession())
    if (const TYardDutyAreaTDList* areas = YardDutyAreaList())
      if (const TBaseName* area = areas->ObjectFromCodeOrName(TopCell(Col::Room))) areaCode = area->GetOrderNo();
  SetTheNumber(TopCell(Col::SessionPos).toInt(), lnPeriodYardDutySessionDayDO);
  const TNamePick pick = PickNameFromListType(ltTeacherAndEmergFreeDO, QString(), areaCode);
  if (!pick.Chosen() || !NamePickF) return;
  // The picked text is a name in the dialog's current format, so the same format must be used to
  // find the teacher. A name not among the daily teachers is tried as an emergency teacher once
  // the "(Emergency)" mark is taken off.
  const int format = NamePickF->NameFormat();
  TTeacherTT* teacher = nullptr;
  if (const TTeacherTDList* teachers = TeacherList())
    teacher = AsTeacherDO(static_cast<TTeacherTD*>(teachers->ObjectFromNameFormat(pick.Text, format)));
  TEmergencyTeacherDO* emergency = nullptr;
  if (!teacher)
    if (const TEmergencyTeacherDOList* list = EmergencyTeacherList()) {
      QString text = pick.Text;
      text.remove(QStringLiteral("(Emergency)"));
      emergency = static_cast<TEmergencyTeacherDO*>(list->ObjectFromNameFormat(text.trimmed(), format));
      teacher = emergency;
    }
  if (!teacher) return;
  TTeacherDO* daily = AsTeacherDO(dynamic_cast<TTeacherTD*>(teacher));
  if (emergency ? !ConfirmEmergencyTeacherReplacement(emergency, session) : !ConfirmTeacherReplacement(daily, session))
    return;
  if (TTeacherReplacementDO* record = RecordTop()) {
    // Saved now, because the update overwrites the record's teacher and his status still has to be
    // cleared.
    TTeacherTT* former = record->fReplacementTeacher;
    const TCountValues values = BuildCountData(session, record->fYardDuty, record->fClass, teacher);
    UpdateReplacement(record, teacher, record->fNote, false, emergency ? nullptr : &values);
    if (!emergency) {
      ValidateDuplicate(record);
      ClearStatus(former, session);
    }
    ClearStatus(teacher, session);
    ClearStatus(record->fAbsentTeacher, session);
  } else {
    CreateForRow(teacher, session, false);
  }
  RebuildTop();
  FindNextRep();
  sgClickTop();
}

void SetNotRequired() {
  if (TopRow() < 1) return;
  TPeriodYardDutySessionTD* session = FindPeriodYardDutySessionTop();
  if (!session) return;
  // An existing record has its mark toggled. Switching it off on a record without a note leaves
  // nothing, so UpdateReplacement removes the record and the row is open again.
  if (TTeacherReplacementDO* record = RecordTop()) {
    UpdateReplacement(record, nullptr, record->fNote, !record->fNotRequired, nullptr);
    RebuildTop();
    sgClickTop();
    return;
  }
  const QString code = TopCell(Col::ActTchrCode);
  TYardDutyTD* duty = FindYardDutyTop(session);
  TClassTD* cls = duty ? nullptr : FindClassTop();
  TCalendarActivityDO* activity = duty || cls ? nullptr : GetActivity();
  TTeacherTT* absent = duty ? duty->GetTeacher() : cls ? AbsentTeacherOfClass(cls, session->GetPeriod())
                                                       : DailyTeacherFromCode(code);
  if (!duty && !cls && !activity) return;
  NewRecord(cls, duty, session, absent, nullptr, activity ? activity->GetCode() : QString(), QString(), code,
            TCountValues{}, true);
  ClearStatus(absent, session);
  if (cls)
    for (TClassTD* sibling : FollowingSiblings(cls, session->GetPeriod())) {
      RemoveWithStats(TeacherReplacementObjFromAbsentTeacherAndPeriodYardDutySessionAndClass(absent, session, sibling));
      NewRecord(sibling, nullptr, session, absent, nullptr, QString(), QString(), QString(), TCountValues{}, true);
      ClearStatus(absent, session);
    }
  RebuildTop();
  FindNextRep();
  sgClickTop();
}

// Takes a count or note typed into the upper grid and returns whether it was accepted. A record
// with a teacher or a not-required mark is changed in place, one with neither is kept only by its
// note, and a row without a record gets one from its first note.
bool EditApply(int ACol, int ARow, const QString& AValue) {
  TAdvStringGrid* top = TopGrid();
  if (!top || ARow < 1 || ARow >= top->RowCount()) return false;
  // The finders read the selected row, so the edited row is selected first.
  top->SetRow(ARow);
  TPeriodYardDutySessionTD* session = FindPeriodYardDutySessionTop();
  TTeacherReplacementDO* record = RecordTop();
  const bool notes = ACol == Col::Notes;
  if (notes && !CharCheck(AValue, ch255)) return false;
  if (record && (record->fReplacementTeacher || record->fNotRequired)) {
    if (ACol == Col::Count) {
      const int count = DecimalRead(AValue);
      // A count above the load raises the load to match: 150 entered on a load of 100 stores 150
      // for both, while 50 leaves the load at 100.
      if (count > record->fLoad) record->fLoad = count;
      record->fCount = count;
      if (record->fReplacementTeacher)
        TeacherStatistics()->UpdateReplacement(record->fReplacementTeacher->GetCode(), session, record->fCount,
                                               record->fLoad);
      if (Project) Project->SetDataHasChanged();
      return true;
    }
    if (notes) {
      record->fNote = AValue;
      if (Project) Project->SetDataHasChanged();
    }
    return notes;
  }
  if (record) {
    if (notes && !AValue.isEmpty()) {
      record->fNote = AValue;
      if (Project) Project->SetDataHasChanged();
      return true;
    }
    TTeacherTT* absent = record->fAbsentTeacher;
    for (TClassTD* sibling : FollowingSiblings(record->fClass, session ? session->GetPeriod() : nullptr))
      RemoveWithStats(TeacherReplacementObjFromAbsentTeacherAndPeriodYardDutySessionAndClass(absent, session, sibling));
    RemoveWithStats(record);
    ClearStatus(absent, session);
    RebuildTop();
    return true;
  }
  if (!notes || AValue.isEmpty() || !session) return false;
  TYardDutyTD* duty = FindYardDutyTop(session);
  TClassTD* cls = duty ? nullptr : FindClassTop();
  TCalendarActivityDO* activity = GetActivity();
  QString code = TopCell(Col::ActTchrCode);
  TTeacherTT* absent = nullptr;
  if (duty) absent = duty->GetTeacher();
  else if (cls) absent = AbsentTeacherOfClass(cls, session->GetPeriod());
  // The absent teacher's code takes the place of the cell's when he is known; a row with only an
  // activity keeps the cell's code.
  if (absent) code = absent->GetCode();
  TTeacherReplacementDO* created = NewRecord(cls, duty, session, absent, nullptr,
                                             activity ? activity->GetCode() : QString(), AValue, code, TCountValues{},
                                             false);
  // This path does not rebuild the grid, so the new GUID is written into the row. Otherwise the
  // next edit would find no record and make a second one.
  top->SetCells(Col::RepId, ARow, created->GetGuid());
  ClearStatus(absent, session);
  // Siblings receive the note only where they have no record yet; an existing one is left as it
  // is.
  if (cls)
    for (TClassTD* sibling : FollowingSiblings(cls, session->GetPeriod()))
      if (!TeacherReplacementObjFromAbsentTeacherAndPeriodYardDutySessionAndClass(absent, session, sibling))
        NewRecord(sibling, nullptr, session, absent, nullptr, QString(), AValue, code, TCountValues{}, false);
  return true;
}

void FormatDisplay() {
  ShowCursorBusy(true);
  struct TRestore {
    ~TRestore() { ShowCursorBusy(false); }
  } restore;
  THeaderF* header = GetHeader();
  if (header && header->lbl1) {
    // Hidden first, so that a notice from an earlier display does not stay when no room is marked
    // now.
    header->lbl1->setVisible(false);
  }
  CallTaskRoutine<void()>(QStringLiteral("TDPReplacementsF.ShowForTask"));
  TAdvStringGrid* top = TopGrid();
  ListDPAllocateTeacherReplacementsTop(top);
  if (HasDataRows(top) && top->Row() < 1) top->SetRow(1);
  // the lower pane is for the selected row's session and class, as after a click on the row
  if (HasDataRows(top)) {
    SetTheNumber(TopCell(Col::SessionPos).toInt(), lnPeriodYardDutySessionDayDO);
    TheClassDOObj = FindClassTop();
  } else if (!TheClassDOObj) {
    TheClassDOObj = FindClassTop();
  }
  ListDPAllocateTeacherReplacementsBtm(BtmGrid());
  SupplistVisibleFalse();
  CallTaskRoutine<void()>(QStringLiteral("TDPReplacementsF.ValidateNextPreviousButtons"));
  ButtonsEnabled();
  // Looks for the asterisk at the end of a Room cell, so it must run after the upper list is
  // built. The search stops at the first one found.
  bool deficit = false;
  if (top)
    for (int row = 1; row < top->RowCount() && !deficit; ++row)
      deficit = top->Cells(Col::Room, row).endsWith(QLatin1String("*"));
  if (header && header->lbl1 && deficit) {
    header->lbl1->setText(QStringLiteral("Bold *: Room seat deficit"));
    QFont font = header->lbl1->font();
    font.setBold(true);
    header->lbl1->setFont(font);
    header->lbl1->setVisible(true);
  }
}

void OnClose() { CallTaskRoutine<void()>(QStringLiteral("TDPReplacementsF.Hide")); }

}  // namespace DPAllocateTeacherReplacementsUnit

// Makes the screen reachable by name: routines are declared with their signature and then bound to
// a lambda, and button actions are bound directly. UseTop and UseEmergency are bound as functions,
// so a caller gets the flag as it is at that moment.
void InstallAllocateTeacherReplacementsUnit() {
  using namespace DPAllocateTeacherReplacementsUnit;
  const QString unit = QStringLiteral("DPAllocateTeacherReplacementsUnit.");
  for (const char* name : {"FormatDisplay", "ButtonsEnabled", "OnClose"})
    DeclareTaskRoutine<void()>(unit + QString::fromLatin1(name));
  BindTaskRoutine<void()>(unit + "FormatDisplay", [] { FormatDisplay(); });
  BindTaskRoutine<void()>(unit + "ButtonsEnabled", [] { ButtonsEnabled(); });
  BindTaskRoutine<void()>(unit + "OnClose", [] { OnClose(); });
  DeclareTaskRoutine<void()>(unit + "sgClickTop");
  BindTaskRoutine<void()>(unit + "sgClickTop", [] { sgClickTop(); });
  DeclareTaskRoutine<void()>(unit + "sgClickBtm");
  BindTaskRoutine<void()>(unit + "sgClickBtm", [] { sgClickBtm(); });
  DeclareTaskRoutine<void(bool)>(unit + "sgDbClickTop");
  BindTaskRoutine<void(bool)>(unit + "sgDbClickTop", [](bool AllowRemove) { sgDbClickTop(AllowRemove); });
  DeclareTaskRoutine<bool(int, int, const QString&)>(unit + "EditApply");
  BindTaskRoutine<bool(int, int, const QString&)>(unit + "EditApply",
                                                  [](int c, int r, const QString& v) { return EditApply(c, r, v); });
  DeclareTaskRoutine<bool()>(unit + "UseTop");
  BindTaskRoutine<bool()>(unit + "UseTop", [] { return UseTop; });
  DeclareTaskRoutine<bool()>(unit + "UseEmergency");
  BindTaskRoutine<bool()>(unit + "UseEmergency", [] { return UseEmergency; });
  // The students of the row's class at its period, for the supplementary list.
  DeclareTaskRoutine<void(TAdvStringGrid*)>(unit + "SuppListStudents");
  BindTaskRoutine<void(TAdvStringGrid*)>(unit + "SuppListStudents", [](TAdvStringGrid* asg) {
    ListCurrentClassStudents(asg, FindPeriodYardDutySessionTop());
  });
  BindButtonAction(unit + "SelectReplacement", [] { SelectReplacement(); });
  // The text in brackets is part of the action's name; the argument itself comes from the lambda.
  BindButtonAction(unit + "sgDbClickTop(true)", [] { sgDbClickTop(true); });
  BindButtonAction(QStringLiteral("SetNotRequired"), [] { SetNotRequired(); });
}
