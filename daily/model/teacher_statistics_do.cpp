/*
 * Keeps, for each teacher code, what the teacher did or missed as tasks filed by cycle, date and
 * session, and works out counts, loads and allowances from them on demand. Callers add and remove
 * tasks as absences, replacements, cancellations and calendar activities change, and no total is
 * stored, so a figure is right only while those calls stay in balance. Sessions are filed under
 * their order number in the timeline, and the cycle is taken from the calendar. New replacements
 * are priced by CalculateCount, which first spends credit for cancelled lessons and then what is
 * left of the cycle's uncounted allowance.
 */
#include "daily/model/teacher_statistics_do.h"

#include <algorithm>
#include <cstdlib>

#include "daily/model/activity_kinds_do.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/change_status_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"

namespace {

// The one shared set of statistics, made on first use by TeacherStatistics and deleted by
// FreeTeacherStatistics.
TTeacherStatistics* gStatistics = nullptr;

// Without a calendar the date and the cycle are both 0 and the entry is null. Queries then still
// run, while filing does nothing because it needs an entry.
int ActiveDate() { return CalDO ? CalDO->GetActiveDate() : 0; }
TDateAndDayDO* DateEntry(int ADate) { return CalDO ? CalDO->DateAndDayDOObjFromDate(ADate) : nullptr; }
TDateAndDayDO* ActiveEntry() { return DateEntry(ActiveDate()); }
int CycleOf(int ADate) { return CalDO ? CalDO->GetCycleNumber(ADate) : 0; }

bool IsCancellation(TTaskType AType) { return AType == TTaskType::Cancellation || AType == TTaskType::ActivityCancellation; }
// Groups the two kinds of absence for credit and load. CountTotal doesn't use it, since an
// activity absence is weighed there against the lesson it displaced.
bool IsAbsence(TTaskType AType) { return AType == TTaskType::Absence || AType == TTaskType::ActivityAbsence; }
bool IsTaught(TTaskType AType) { return AType == TTaskType::Lesson || AType == TTaskType::YardDuty; }

// The order number serves as an index into the timeline. Numbers outside it give null, which
// callers have to expect for a filed key.
const TPeriodYardDutySessionTD* TimelineEntry(int AOrderNo) {
  TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList();
  return timeline && AOrderNo >= 0 && AOrderNo < timeline->Count() ? timeline->Items(AOrderNo) : nullptr;
}

}  // namespace

// ---- one date ----------------------------------------------------------------------------------------------

// A session equal to one already filed (the same period and day, the same yard-duty session) joins it.
void TPeriodStatistics::AddTask(const TPeriodYardDutySessionTD* ASession, const TScheduledTask& ATask) {
  if (!ASession) return;
  int key = ASession->GetOrderNo();
  // The search is skipped when the session is the timeline's own object and already has tasks.
  // Otherwise an equal session that is already filed lends its key, so both sets of tasks are
  // weighed together. With no match the session's own number starts a new list.
  if (TimelineEntry(key) != ASession || !fSessions.count(key))
    for (const auto& [number, tasks] : fSessions) {
      const TPeriodYardDutySessionTD* filed = TimelineEntry(number);
      if (filed && filed->EqualTo(ASession)) {
        key = number;
        break;
      }
    }
  fSessions[key].append(ATask);
}

void TPeriodStatistics::RemoveTask(const TPeriodYardDutySessionTD* ASession, TTaskType AType) {
  if (!ASession) return;
  const auto session = fSessions.find(ASession->GetOrderNo());
  if (session == fSessions.end()) return;
  QList<TScheduledTask>& tasks = session->second;
  // Takes away the first task of the type and stops. Two cancellations at one session, for
  // instance two classes taught together, therefore need two calls.
  for (int i = 0; i < tasks.size(); ++i)
    if (tasks[i].ftaskType == AType) {
      tasks.removeAt(i);
      return;
    }
}

// The pointer leads into the session's task list, so use it at once: adding or removing a task
// there can make it invalid. With several tasks of the type, the first is returned.
TScheduledTask* TPeriodStatistics::GetTask(const TPeriodYardDutySessionTD* ASession, TTaskType AType) {
  if (!ASession) return nullptr;
  const auto session = fSessions.find(ASession->GetOrderNo());
  if (session == fSessions.end()) return nullptr;
  for (TScheduledTask& task : session->second)
    if (task.ftaskType == AType) return &task;
  return nullptr;
}

int TPeriodStatistics::CountTotal() const {
  // The day's adjustment is part of the count even when no task is filed, and nothing is clamped
  // here, so callers that need a figure of at least 0 do that themselves.
  int total = fAdjustmentCount;
  for (const auto& [number, tasks] : fSessions) {
    int activity = 0, lesson = 0;
    for (const TScheduledTask& task : tasks) {
      if (task.ftaskType == TTaskType::Replacement || task.ftaskType == TTaskType::Absence) total += task.GetCount();
      // Activity and lesson values are overwritten, not summed. With a lesson of 100, an activity
      // counting 150 adds 50 and one counting 100 adds nothing. With no lesson its whole count is
      // added.
      if (task.ftaskType == TTaskType::ActivityAbsence) activity = task.GetCount();
      if (task.ftaskType == TTaskType::Lesson) lesson = task.fLoadValue;
    }
    // An activity counts only beyond the lesson given up for it.
    if (activity >= 1 && activity - lesson >= 1) total += activity - lesson;
  }
  return total;
}

// The uncounted part of a replacement is its load less its count, so a load of 100 counted as 70
// leaves 30. The sum is clamped once for the day, so a session counted above its load can offset
// another.
int TPeriodStatistics::UnCountTallyTotal() const {
  int total = 0;
  for (const auto& [number, tasks] : fSessions) {
    int session = 0;
    bool duplicate = false;
    for (const TScheduledTask& task : tasks) {
      duplicate = duplicate || task.fDuplicate;
      if (task.ftaskType == TTaskType::Replacement) session += task.fLoadValue - task.GetCount();
    }
    // One duplicate at a session drops the whole session from the tally, including the replacement
    // it accompanies.
    if (!duplicate) total += session;
  }
  return std::max(0, total);
}

// Duplicates are included here, unlike in the tally above.
int TPeriodStatistics::UsedInLieuTotal() const {
  int total = 0;
  for (const auto& [number, tasks] : fSessions)
    for (const TScheduledTask& task : tasks)
      if (task.ftaskType == TTaskType::Replacement) total += task.fInLieuValue;
  return total;
}

// Works out the day's credit from cancelled lessons. A lesson of 100 that is cancelled earns 100,
// and a replacement of load 100 counted as 40 at an otherwise empty session spends 60, leaving 40.
// The result can be negative.
int TPeriodStatistics::InLieuTotal() const {
  int credit = 0;
  for (const auto& [number, tasks] : fSessions) {
    int cancelled = 0, lastCancelled = 0, remainder = 0, absence = 0, taught = 0;
    for (const TScheduledTask& task : tasks) {
      if (IsCancellation(task.ftaskType)) {
        cancelled += task.fLoadValue;
        lastCancelled = task.fLoadValue;
      }
      // A duplicate leaves the remainder as it was, so taking a second class at the same time
      // spends no credit.
      if (task.ftaskType == TTaskType::Replacement && !task.fDuplicate) remainder = task.fLoadValue - task.GetCount();
      remainder = std::max(0, remainder);
      if (IsAbsence(task.ftaskType)) absence = task.fLoadValue;
      if (IsTaught(task.ftaskType)) taught += task.fLoadValue;
    }
    // Credit is earned only when the cancellations cover all that was taught. Two lessons of 100
    // with one cancelled give 100 against 200 and earn nothing; with both cancelled the session
    // earns 100 once. If a partly uncounted replacement fills the freed session, neither branch
    // applies and the credit is neither earned nor spent.
    if (taught != 0 && absence == 0 && remainder == 0) {
      if (cancelled != 0 && cancelled >= taught) credit += lastCancelled;
    } else if (taught == 0 && absence == 0) {
      credit -= remainder;
    }
  }
  return credit;
}

int TPeriodStatistics::LoadTotal() const {
  int total = 0;
  for (const auto& [number, tasks] : fSessions) {
    int replacement = 0, cancelled = 0, cancellations = 0, taught = 0, lessons = 0, absence = 0;
    for (const TScheduledTask& task : tasks) {
      // Values are overwritten so that two lessons or two replacements at one session weigh as
      // one, because the teacher is busy for that session only once.
      if (task.ftaskType == TTaskType::Replacement) replacement = task.fLoadValue;
      if (IsCancellation(task.ftaskType)) {
        cancelled = task.fLoadValue;
        ++cancellations;
      }
      if (IsTaught(task.ftaskType)) {
        taught = task.fLoadValue;
        ++lessons;
      }
      // Only the uncounted part of an absence lowers the load. A lesson of 100 missed with a count
      // of 0 leaves 0, while one missed with a count of 100 still weighs 100.
      if (IsAbsence(task.ftaskType)) absence = task.fLoadValue - task.GetCount();
    }
    // Cancelling one of two classes taught together does not free the teacher, so the cancellation
    // is ignored unless there is one for each lesson.
    if (lessons != cancellations) cancelled = 0;
    total += std::max(0, taught - std::abs(absence - cancelled) + replacement);
  }
  return total;
}

// Adds up each cancellation separately, even where another class at the session still goes on, so
// it can exceed what LoadTotal takes off.
int TPeriodStatistics::CancellationLoad() const {
  int total = 0;
  for (const auto& [number, tasks] : fSessions)
    for (const TScheduledTask& task : tasks)
      if (IsCancellation(task.ftaskType)) total += task.fLoadValue;
  return total;
}

// The result is a number of tasks and not a yes or no: two replacements at the session give 2.
int TPeriodStatistics::GetTeacherReplacementStatus(const TPeriodYardDutySessionTD* ASession) const {
  if (!ASession) return 0;
  const auto session = fSessions.find(ASession->GetOrderNo());
  if (session == fSessions.end()) return 0;
  return int(std::count_if(session->second.begin(), session->second.end(),
                           [](const TScheduledTask& t) { return t.ftaskType == TTaskType::Replacement; }));
}

// What the day took from the cycle's allowance. With 100 uncounted, 40 of it paid from credit and
// an adjustment load of 10, that is 50. Clamping by day keeps a large adjustment from giving back
// what other days used.
int TPeriodStatistics::AllowanceUsed() const {
  return std::max(0, UnCountTallyTotal() - UsedInLieuTotal() - fAdjustmentLoad);
}

int TPeriodStatistics::TaskCount(TTaskType AType) const {
  int total = 0;
  for (const auto& [number, tasks] : fSessions)
    total += int(std::count_if(tasks.begin(), tasks.end(), [&](const TScheduledTask& t) { return t.ftaskType == AType; }));
  return total;
}

// ---- one cycle, one teacher --------------------------------------------------------------------------------

TPeriodStatistics* TDayStatistics::Date(int ADate, bool ACreate) {
  const auto found = fDates.find(ADate);
  if (found != fDates.end()) return &found->second;
  // The date is passed twice, once as the key and once to construct the record. Without ACreate a
  // missing date stays missing, so reading leaves no empty records behind.
  return ACreate ? &fDates.try_emplace(ADate, ADate).first->second : nullptr;
}

const TPeriodStatistics* TDayStatistics::Date(int ADate) const {
  const auto found = fDates.find(ADate);
  return found == fDates.end() ? nullptr : &found->second;
}

int TDayStatistics::GetTeachersCount() const {
  int total = 0;
  for (const auto& [date, statistics] : fDates) total += statistics.CountTotal();
  return total;
}

int TDayStatistics::GetUncountedReplacements() const {
  int total = 0;
  for (const auto& [date, statistics] : fDates) total += statistics.UnCountTallyTotal();
  return total;
}

// Dates after ADate are left out, so replacements already entered for later days don't reduce what
// is available on an earlier one.
int TDayStatistics::GetTeachersCycleUncount(int ADate) const {
  int used = 0;
  for (const auto& [date, statistics] : fDates)
    if (date <= ADate) used += statistics.AllowanceUsed();
  return used;
}

TDayStatistics* TCycleStatistics::Cycle(int ACycle, bool ACreate) {
  const auto found = fCycles.find(ACycle);
  if (found != fCycles.end()) return &found->second;
  return ACreate ? &fCycles[ACycle] : nullptr;
}

const TDayStatistics* TCycleStatistics::Cycle(int ACycle) const {
  const auto found = fCycles.find(ACycle);
  return found == fCycles.end() ? nullptr : &found->second;
}

const TPeriodStatistics* TCycleStatistics::DateOf(int ADate) const {
  // The cycle is derived from the date just as it is when filing. A date is found only while the
  // calendar gives it the same cycle number as when its tasks were added.
  const TDayStatistics* cycle = Cycle(CycleOf(ADate));
  return cycle ? cycle->Date(ADate) : nullptr;
}

// ---- filing ------------------------------------------------------------------------------------------------

TPeriodStatistics* TTeacherStatistics::DateOf(const QString& ACode, const TDateAndDayDO* ADate, bool ACreate) {
  // A date the calendar has no entry for gets no record, even when creation is asked for.
  if (!ADate) return nullptr;
  auto teacher = fTeachers.find(ACode);
  if (teacher == fTeachers.end()) {
    if (!ACreate) return nullptr;
    // The allowance isn't set here. It comes from SetUncount, or from RefreshTeacherData for all
    // teachers.
    teacher = fTeachers.try_emplace(ACode).first;
  }
  TDayStatistics* cycle = teacher->second.Cycle(CycleOf(ADate->fDate), ACreate);
  return cycle ? cycle->Date(ADate->fDate, ACreate) : nullptr;
}

const TPeriodStatistics* TTeacherStatistics::ActiveDateOf(const QString& ACode) const {
  const TCycleStatistics* teacher = Teacher(ACode);
  return teacher ? teacher->DateOf(ActiveDate()) : nullptr;
}

// Null means nothing was ever set or filed for the code, which CalculateCount treats differently
// from a teacher who merely has no tasks.
const TCycleStatistics* TTeacherStatistics::Teacher(const QString& ACode) const {
  const auto found = fTeachers.find(ACode);
  return found == fTeachers.end() ? nullptr : &found->second;
}

void TTeacherStatistics::AddTask(const QString& ACode, const TDateAndDayDO* ADate,
                                 const TPeriodYardDutySessionTD* ASession, const TScheduledTask& ATask) {
  // Checked before DateOf is called, because that call would otherwise create a teacher, cycle and
  // date with nothing in them.
  if (!ASession) return;
  if (TPeriodStatistics* date = DateOf(ACode, ADate, true)) date->AddTask(ASession, ATask);
}

void TTeacherStatistics::RemoveTask(const QString& ACode, const TDateAndDayDO* ADate,
                                    const TPeriodYardDutySessionTD* ASession, TTaskType AType) {
  // Looks without creating, so removing something that was never filed changes nothing.
  if (TPeriodStatistics* date = DateOf(ACode, ADate, false)) date->RemoveTask(ASession, AType);
}

TScheduledTask* TTeacherStatistics::GetTask(const QString& ACode, const TDateAndDayDO* ADate,
                                            const TPeriodYardDutySessionTD* ASession, TTaskType AType) {
  TPeriodStatistics* date = DateOf(ACode, ADate, false);
  return date ? date->GetTask(ASession, AType) : nullptr;
}

void TTeacherStatistics::SetUncount(const QString& ACode, int AUncount) { fTeachers[ACode].fUncount = AUncount; }

// Leaves unknown codes alone, whereas SetUncount adds them.
void TTeacherStatistics::UpdateUncount(const QString& ACode, int AUncount) {
  const auto found = fTeachers.find(ACode);
  if (found != fTeachers.end()) found->second.fUncount = AUncount;
}

// Copies the allowances from the teacher records and keeps the filed tasks. Call it after changing
// fUnCounted, since the calculations read the copy. A code no longer in the teacher list keeps its
// old value.
void TTeacherStatistics::RefreshTeacherData() {
  if (TTeacherTDList* teachers = TeacherList())
    for (TTeacherTD* record : teachers->Records())
      if (const TTeacherDO* t = AsTeacherDO(record)) SetUncount(t->GetCode(), t->fUnCounted);
}

void TTeacherStatistics::AddTeacherAbsence(const QString& ACode, const TPeriodYardDutySessionTD* ASession, int ACount,
                                           int ALoad) {
  // The task takes load before count, the reverse of this method's own parameters. Swapping them
  // would still compile.
  AddTask(ACode, ActiveEntry(), ASession, TScheduledTask(TTaskType::Absence, ALoad, ACount));
}

void TTeacherStatistics::RemoveTeacherAbsence(const QString& ACode, const TPeriodYardDutySessionTD* ASession) {
  RemoveTask(ACode, ActiveEntry(), ASession, TTaskType::Absence);
}

void TTeacherStatistics::AddReplacement(const QString& ACode, const TPeriodYardDutySessionTD* ASession, int ACount,
                                        int ALoad, int AInLieu) {
  TScheduledTask task(TTaskType::Replacement, ALoad, ACount);
  // The credit spent is stored with the task so that AllowanceUsed can subtract it and not charge
  // the same load to the allowance as well.
  task.fInLieuValue = AInLieu;
  AddTask(ACode, ActiveEntry(), ASession, task);
}

void TTeacherStatistics::RemoveReplacement(const QString& ACode, const TPeriodYardDutySessionTD* ASession) {
  RemoveTask(ACode, ActiveEntry(), ASession, TTaskType::Replacement);
}

void TTeacherStatistics::UpdateReplacement(const QString& ACode, const TPeriodYardDutySessionTD* ASession, int ACount,
                                           int ALoad) {
  // Count and load change in place, while the stored credit and the duplicate mark stay as they
  // were. If no replacement is filed at the session, nothing happens.
  if (TScheduledTask* task = GetTask(ACode, ActiveEntry(), ASession, TTaskType::Replacement)) {
    task->fCountValue = ACount;
    task->fLoadValue = ALoad;
  }
}

void TTeacherStatistics::SetReplacementDuplicate(const QString& ACode, const TPeriodYardDutySessionTD* ASession,
                                                 bool ADuplicate) {
  // The mark takes the session out of the uncounted tally and stops the task from spending credit.
  // Its load still counts in LoadTotal.
  if (TScheduledTask* task = GetTask(ACode, ActiveEntry(), ASession, TTaskType::Replacement)) task->fDuplicate = ADuplicate;
}

void TTeacherStatistics::AddLessonCancellation(const QString& ACode, const TPeriodYardDutySessionTD* APeriod, int ALoad) {
  AddTask(ACode, ActiveEntry(), APeriod, TScheduledTask(TTaskType::Cancellation, ALoad));
}

void TTeacherStatistics::RemoveLessonCancellation(const QString& ACode, const TPeriodYardDutySessionTD* APeriod) {
  RemoveTask(ACode, ActiveEntry(), APeriod, TTaskType::Cancellation);
}

void TTeacherStatistics::AddYardDutyCancellation(const QString& ACode, const TPeriodYardDutySessionTD* ASession,
                                                 int ALoad) {
  // Yard duties share the task type of lessons, so the session is all that tells their
  // cancellations apart.
  AddTask(ACode, ActiveEntry(), ASession, TScheduledTask(TTaskType::Cancellation, ALoad));
}

void TTeacherStatistics::RemoveYardDutyCancellation(const QString& ACode, const TPeriodYardDutySessionTD* ASession) {
  RemoveTask(ACode, ActiveEntry(), ASession, TTaskType::Cancellation);
}

void TTeacherStatistics::AddAdjustment(const QString& ACode, const QString& ANote, const TDateAndDayDO* ADate,
                                       int ACount, int ALoad) {
  // A date holds one adjustment. A second call replaces the first and doesn't add to it, and the
  // date may be other than the active one.
  if (TPeriodStatistics* date = DateOf(ACode, ADate, true)) {
    date->fAdjustmentCount = ACount;
    date->fAdjustmentLoad = ALoad;
    date->fAdjustmentNote = ANote;
  }
}

void TTeacherStatistics::RemoveAdjustment(const QString& ACode) {
  // Clears the active date only, and leaves the tasks of that day in place.
  if (TPeriodStatistics* date = DateOf(ACode, ActiveEntry(), false)) {
    date->fAdjustmentCount = 0;
    date->fAdjustmentLoad = 0;
    date->fAdjustmentNote.clear();
  }
}

// ---- calendar activities -----------------------------------------------------------------------------------

namespace {

// Free at a period: on the active date by the teacher's change status, on another by the timetable.
bool FreeAt(TTeacherDO* ATeacher, TPeriodYardDutySessionTD* ASession, int ADate) {
  // Change statuses describe the active date alone, so they can't answer for another day. Where
  // they apply, a class, a meeting or being unavailable makes the teacher not free.
  if (ADate == ActiveDate()) {
    const TChangeStatus* status = ATeacher->ChangeStatus(ASession, true);
    return status && !status->fPrimaryClass && !status->fMeeting && !status->fUnavailable;
  }
  // The timetable knows periods, so this must not be asked about a yard-duty session. The caller
  // checks for that first.
  return IfTeacherFree(ATeacher, ASession->GetPeriod());
}

}  // namespace

// Files or removes one absence for each day, session and teacher of the activity. Removal walks
// the activity's present lists, so it has to run before those lists are edited, or tasks of
// dropped teachers and sessions would stay behind.
void TTeacherStatistics::AddOrRemoveActivityAbsence(TCalendarActivityDO* AActivity, bool AAdd) {
  if (!AActivity) return;
  const auto* teacherActivity = dynamic_cast<const TTeacherActivityDO*>(AActivity);
  // Only a teacher activity can be counted. For other kinds the cast gives null and the absence
  // carries a load without a count being set.
  const bool counted = teacherActivity && TAbsenceReasonDO::GetCounted(teacherActivity->fAbsenceReason);
  for (const TDayActivityDO* day : AActivity->_ListDayActivity) {
    const TDateAndDayDO* entry = DateEntry(day->fDate);
    if (!entry) continue;
    for (TPeriodYardDutySessionTD* session : day->_ListPeriodYardDutySessions) {
      if (!session) continue;
      for (TTeacherDO* teacher : day->_ListTeachers) {
        if (!teacher) continue;
        // Removal needs no count or reason, just the type, so a reason changed in the meantime
        // does no harm.
        if (!AAdd) {
          RemoveTask(teacher->GetCode(), entry, session, TTaskType::ActivityAbsence);
          continue;
        }
        TScheduledTask task(TTaskType::ActivityAbsence, session->Load());
        // The absence is counted only where the teacher had nothing on: a free period with a load
        // of 100 counts 100. Otherwise the lesson is already given up for the activity.
        if (counted && !session->GetYardDutySession() && FreeAt(teacher, session, day->fDate))
          task.fCountValue = session->Load();
        AddTask(teacher->GetCode(), entry, session, task);
      }
    }
  }
}

// Finds the lessons an activity cancels by walking the timetable and matching its roll classes and
// sessions, then credits or debits the teacher of each one. Like absences, removal relies on the
// activity still having the days, sessions and classes it had when the credit was added.
void TTeacherStatistics::AddOrRemoveActivityCancellation(TStudentActivityDO* AActivity, bool AAdd) {
  if (!AActivity || !AActivity->fCancelLessons) return;
  TGroupTDList* groups = GroupList();
  if (!groups) return;
  for (TGroupTD* group : groups->Records())
    for (const TPeriodAllocatedTD* allocated : group->_ListPeriodsAllocated) {
      TPeriodYardDutySessionTD* session = PeriodYardDutySessionObjFromPeriod(allocated->fPeriod);
      if (!session) continue;
      for (TClassGroupTD* classGroup : group->GetListClassGroups()) {
        if (AActivity->fCancelMRCG && classGroup->GetMRCG()) continue;
        if (!AActivity->HasRollClass(classGroup->GetRollClass())) continue;
        for (TClassTD* lesson : classGroup->ListClasses())
          for (const TDayActivityDO* day : AActivity->_ListDayActivity) {
            // Sessions are compared by value, since the activity's entry need not be the same
            // object as the one found from the period.
            const bool held = std::any_of(day->_ListPeriodYardDutySessions.begin(), day->_ListPeriodYardDutySessions.end(),
                                          [session](const TPeriodYardDutySessionTD* s) { return s && s->EqualTo(session); });
            if (!held) continue;
            const TDateAndDayDO* entry = DateEntry(day->fDate);
            // A lesson without a teacher gives an empty code and is passed over, so no record is
            // made under a blank name.
            const QString credited = TBaseName::CodeOf(CancelledLessonTeacher(lesson, allocated->fPeriod));
            if (AAdd) {
              if (!credited.isEmpty())
                AddTask(credited, entry, session, TScheduledTask(TTaskType::ActivityCancellation, session->Load()));
              continue;
            }
            // The credit has to go before the recount that follows, because the recount prices
            // replacements from the tasks filed at that moment.
            if (!credited.isEmpty()) RemoveTask(credited, entry, session, TTaskType::ActivityCancellation);
            // The teacher's replacements count again without the credit of that lesson.
            if (TeacherReplacementDOList)
              TeacherReplacementDOList->UpdateNewCount(AsTeacherDO(lesson->TeacherFromPeriod(allocated->fPeriod)));
          }
      }
    }
}

void TTeacherStatistics::ValidateActivityReplacements(TCalendarActivityDO* AActivity) {
  if (!AActivity) return;
  const QString code = AActivity->GetCode();
  // If no teacher activity is found under the code, holder is null and all replacement tasks
  // carrying the code on these dates are dropped.
  TTeacherActivityDO* holder = TeacherActivityObjFromCode(code);
  // Tasks are filed under the teacher who takes the replacement, who can be anyone, so every
  // teacher has to be searched. The absent teacher is known only from the code kept in the task.
  for (auto& [teacherCode, teacher] : fTeachers)
    for (int date : AActivity->GetDatesList()) {
      // Nothing is created here. Making missing cycles or dates would add empty records to the
      // statistics being searched.
      TDayStatistics* cycle = teacher.Cycle(CycleOf(date), false);
      TPeriodStatistics* statistics = cycle ? cycle->Date(date, false) : nullptr;
      if (!statistics) continue;
      for (auto& [number, tasks] : statistics->fSessions) {
        const TPeriodYardDutySessionTD* session = TimelineEntry(number);
        tasks.removeIf([&](const TScheduledTask& task) {
          return task.ftaskType == TTaskType::Replacement && task.fActivityCode == code &&
                 !(holder && holder->IfTeacherCodeAtActivityAtPeriodYardDutyToday(task.fActivityRefTeacherCode, session));
        });
      }
    }
}

// ---- queries -----------------------------------------------------------------------------------------------

int TTeacherStatistics::GetTeacherDateCount(const QString& ACode) const {
  const TPeriodStatistics* date = ActiveDateOf(ACode);
  return date ? date->CountTotal() : 0;
}

int TTeacherStatistics::GetTeacherDateUncount(const QString& ACode) const {
  const TPeriodStatistics* date = ActiveDateOf(ACode);
  return date ? date->UnCountTallyTotal() : 0;
}

int TTeacherStatistics::GetTeacherCurrentBoth(const QString& ACode) const {
  // Counted and uncounted parts are added unclamped, so a negative count from an adjustment lowers
  // the sum.
  return GetTeacherDateCount(ACode) + GetTeacherDateUncount(ACode);
}

int TTeacherStatistics::GetTeachersCurrentCount(const QString& ACode) const {
  return std::max(0, GetTeacherDateCount(ACode));
}

int TTeacherStatistics::GetTeachersCurrentUncount(const QString& ACode) const {
  return std::max(0, GetTeacherDateUncount(ACode));
}

// One walk serves several totals, with the member pointer choosing the daily figure. The cycle is
// that of the active date, and its later dates are included too.
int TTeacherStatistics::CycleSum(const QString& ACode, bool ACycleOnly, int (TPeriodStatistics::*AValue)() const) const {
  const TCycleStatistics* teacher = Teacher(ACode);
  if (!teacher) return 0;
  const int active = CycleOf(ActiveDate());
  int total = 0;
  for (const auto& [number, cycle] : teacher->fCycles)
    if (!ACycleOnly || number == active)
      for (const auto& [date, statistics] : cycle.fDates) total += (statistics.*AValue)();
  return total;
}

int TTeacherStatistics::GetTeacherCycleCount(const QString& ACode) const {
  // Clamped after summing, so a negative day offsets others in the cycle before the floor of 0
  // applies.
  return std::max(0, CycleSum(ACode, true, &TPeriodStatistics::CountTotal));
}

int TTeacherStatistics::GetTeachersTotalCount(const QString& ACode) const {
  return std::max(0, CycleSum(ACode, false, &TPeriodStatistics::CountTotal));
}

int TTeacherStatistics::GetTeacherUncountReplacementCycle(const QString& ACode) const {
  // Needs no clamp, as the daily tally is never below 0.
  return CycleSum(ACode, true, &TPeriodStatistics::UnCountTallyTotal);
}

int TTeacherStatistics::GetTeacherUncountReplacementTotal(const QString& ACode) const {
  return CycleSum(ACode, false, &TPeriodStatistics::UnCountTallyTotal);
}

int TTeacherStatistics::CurrentCycleAllowanceUsed(const QString& ACode) const {
  const TCycleStatistics* teacher = Teacher(ACode);
  const TDayStatistics* cycle = teacher ? teacher->Cycle(CycleOf(ActiveDate())) : nullptr;
  // Counts up to and including the active date, unlike CycleSum.
  return cycle ? cycle->GetTeachersCycleUncount(ActiveDate()) : 0;
}

int TTeacherStatistics::GetTeachersCycleUncount(const QString& ACode) const {
  const TCycleStatistics* teacher = Teacher(ACode);
  if (!teacher) return 0;
  // Nothing filed in the present cycle means the allowance is still whole. What earlier cycles
  // used is never subtracted, so each cycle starts afresh.
  if (!teacher->Cycle(CycleOf(ActiveDate()))) return std::max(0, teacher->fUncount);
  return std::max(0, teacher->fUncount - CurrentCycleAllowanceUsed(ACode));
}

int TTeacherStatistics::GetTeachersInLieu(const QString& ACode) const {
  const TPeriodStatistics* date = ActiveDateOf(ACode);
  return date ? std::max(0, date->InLieuTotal()) : 0;
}

int TTeacherStatistics::GetTeachersTotalUncount(const QString& ACode) const {
  // Adds the day's credit to what the cycle still allows: 40 in credit and 30 left of the
  // allowance give 70.
  return std::max(0, GetTeachersInLieu(ACode) + GetTeachersCycleUncount(ACode));
}

int TTeacherStatistics::GetTeachersLoad(const QString& ACode) const {
  const TPeriodStatistics* date = ActiveDateOf(ACode);
  return date ? std::max(0, date->LoadTotal()) : 0;
}

int TTeacherStatistics::GetTeachersCancellationLoad(const QString& ACode) const {
  const TPeriodStatistics* date = ActiveDateOf(ACode);
  return date ? std::max(0, date->CancellationLoad()) : 0;
}

int TTeacherStatistics::GetTeacherReplacementStatus(const QString& ACode,
                                                    const TPeriodYardDutySessionTD* ASession) const {
  const TPeriodStatistics* date = ActiveDateOf(ACode);
  return date ? date->GetTeacherReplacementStatus(ASession) : 0;
}

// The active date and the nine school dates before it, newest first; from the calendar's start on no
// date is skipped.
QList<int> TTeacherStatistics::Last10(const QString& ACode, int (TPeriodStatistics::*AValue)() const) const {
  // Filled with zeros, so a date with nothing filed keeps its place in the ten.
  QList<int> out(10, 0);
  const TCycleStatistics* teacher = Teacher(ACode);
  if (!teacher || !CalDO) return out;
  const int start = ActiveDate();
  // Skipped days are carried forward to later steps. If the active date is 1000 and 999 and 998
  // are no school dates, step 1 lands on 997 with two skipped, and step 2 starts at 1000 - 2 - 2 =
  // 996.
  int skipped = 0;
  for (int i = 0; i < 10; ++i) {
    int d = start - i - skipped;
    // The start of the calendar ends the search, which would otherwise run on without finding a
    // valid date.
    while (!CalDO->IfValidDate(d) && d > CalDO->StartDate()) {
      ++skipped;
      d = start - i - skipped;
    }
    if (const TPeriodStatistics* date = teacher->DateOf(d)) out[i] = (date->*AValue)();
  }
  return out;
}

QList<int> TTeacherStatistics::GetTeachersLast10Count(const QString& ACode) const {
  return Last10(ACode, &TPeriodStatistics::CountTotal);
}

QList<int> TTeacherStatistics::GetTeachersLast10UnCount(const QString& ACode) const {
  return Last10(ACode, &TPeriodStatistics::UnCountTallyTotal);
}

QList<TAdjustment> TTeacherStatistics::GetTeacherLoadAdjustments(const QString& ACode, int ADate) const {
  QList<TAdjustment> out;
  const TCycleStatistics* teacher = Teacher(ACode);
  if (!teacher) return out;
  for (const auto& [number, cycle] : teacher->fCycles)
    for (const auto& [date, s] : cycle.fDates)
      if (date != ADate && (s.fAdjustmentCount > 0 || s.fAdjustmentLoad > 0 || !s.fAdjustmentNote.isEmpty()))
        out.append({s.fDate, s.fAdjustmentLoad, s.fAdjustmentCount, s.fAdjustmentNote});
  return out;
}

// Gives the counted part of a load and, in AInLieu, the credit it spends. With a load of 100, a
// credit of 40 and 30 left of the allowance, 60 remain after the credit and 30 are counted. All
// filed tasks weigh in, including an earlier version of the one being priced if it is still filed.
int TTeacherStatistics::CalculateCount(const QString& ACode, int ALoad, int& AInLieu) const {
  AInLieu = 0;
  const TCycleStatistics* teacher = Teacher(ACode);
  // A teacher without any record has neither credit nor allowance, so the full load counts.
  if (!teacher) return ALoad;
  const int credit = GetTeachersInLieu(ACode);
  AInLieu = credit;
  // Enough credit covers the load by itself. Only the load is reported as spent, and the allowance
  // isn't touched.
  if (credit >= ALoad) {
    AInLieu = ALoad;
    return 0;
  }
  int result = ALoad - credit;
  const int remaining = teacher->fUncount - CurrentCycleAllowanceUsed(ACode);
  // An overspent allowance gives a negative remainder. It is ignored here, as subtracting it would
  // raise the count above the load.
  if (remaining > 0) result = std::max(0, result - remaining);
  return result;
}

int TTeacherStatistics::TaskCount(const QString& ACode, TTaskType AType) const {
  // Covers all cycles and dates, not just the active date.
  const TCycleStatistics* teacher = Teacher(ACode);
  if (!teacher) return 0;
  int total = 0;
  for (const auto& [number, cycle] : teacher->fCycles)
    for (const auto& [date, statistics] : cycle.fDates) total += statistics.TaskCount(AType);
  return total;
}

TTeacherTD* CancelledLessonTeacher(TClassTD* AClass, const TPeriodTD* APeriod) {
  // The credit goes to the class's own teacher for the period, and a null class gives no teacher.
  return AClass ? AClass->TeacherFromPeriod(APeriod) : nullptr;
}

TTeacherStatistics* TeacherStatistics() {
  if (!gStatistics) gStatistics = new TTeacherStatistics;
  return gStatistics;
}

TTeacherStatistics* NewTeacherStatistics() {
  // Drops all tasks and allowances along with the old object, so pointers to it end here and
  // RefreshTeacherData is needed before allowances apply again.
  FreeTeacherStatistics();
  return TeacherStatistics();
}

void FreeTeacherStatistics() {
  delete gStatistics;
  // Reset so that a second call is harmless and the next TeacherStatistics call starts with an
  // empty set.
  gStatistics = nullptr;
}

QStringList PendingDailyModelRoutines() { return {}; }
