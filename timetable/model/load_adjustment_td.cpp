/*
 * Multiplies the stored load values of the model by ten in two passes. LoadsToScale walks the
 * model's lists and pairs each value it finds with a lambda that writes the scaled one back;
 * LoadAdjustment checks the pairs against the limit and only then runs the lambdas. Nothing is
 * written before the check has passed, so a refusal leaves the model as it was. The lambdas hold
 * raw pointers to model objects, so no object may be deleted between collecting and storing.
 */
#include "timetable/model/load_adjustment_td.h"

#include <functional>
#include <vector>

#include "core/messages.h"
#include "core/number_date_utils.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

constexpr int kFactor = 10;

// One load value: its current value and how the scaled value is stored.
struct TScaledLoad {
  // Held in 64 bits so that multiplying an int load by kFactor cannot overflow before the limit is
  // checked.
  qint64 value;
  // For a meeting this calls SetLoad, which also resets the meeting loads of its teachers; a bare
  // write to fLoad would leave those at the old scale.
  std::function<void(int)> store;
};

std::vector<TScaledLoad> LoadsToScale() {
  std::vector<TScaledLoad> loads;
  if (MiscTD) loads.push_back({MiscTD->fTeacherProposedLoad, [](int v) { MiscTD->SetTeacherProposedLoad(v); }});
  if (TPeriodTDList* periods = PeriodList())
    for (TPeriodTD* period : periods->Records()) loads.push_back({period->fLoad, [period](int v) { period->SetLoad(v); }});
  // A session with a negative load is left out and keeps its exact value: -1 stays -1 instead of
  // becoming -10.
  if (TYardDutySessionTDList* sessions = YardDutySessionList())
    for (TYardDutySessionTD* session : sessions->Records())
      if (session->GetLoad() >= 0) loads.push_back({session->GetLoad(), [session](int v) { session->fLoad = v; }});
  if (TYardDutyTDList* duties = YardDutyList())
    for (TYardDutyTD* duty : *duties) loads.push_back({duty->fLoad, [duty](int v) { duty->SetLoad(v); }});
  if (TFacultyTDList* faculties = FacultyList())
    for (TFacultyTD* faculty : faculties->Records()) {
      loads.push_back({faculty->fLoadLimit, [faculty](int v) { faculty->SetLoadLimit(v); }});
      for (TTeacherTD* teacher : faculty->_ListTeachers)
        if (TTeacherLoad* record = faculty->FindTeacherLoad(teacher)) {  // existing records only
          loads.push_back({record->fLoadLimitMin, [record](int v) { record->fLoadLimitMin = v; }});
          loads.push_back({record->fLoadLimitMax, [record](int v) { record->fLoadLimitMax = v; }});
        }
    }
  if (TTeacherTDList* teachers = TeacherList())
    for (TTeacherTD* teacher : teachers->Records()) {
      loads.push_back({teacher->fLoadProposed, [teacher](int v) { teacher->SetLoadProposed(v); }});
      loads.push_back({teacher->fLoadMaxYD, [teacher](int v) { teacher->SetLoadMaxYD(v); }});
    }
  if (TUnscheduledDutyTDList* duties = UnscheduledDutyList())
    for (TUnscheduledDutyTD* duty : duties->Records()) loads.push_back({duty->fLoad, [duty](int v) { duty->SetLoad(v); }});
  if (TMeetingTDList* meetings = MeetingList())
    for (TMeetingTD* meeting : meetings->Records())
      loads.push_back({meeting->fLoad, [meeting](int v) { meeting->SetLoad(v); }});
  if (TClassGroupTDList* classGroups = ClassGroupList())
    for (TClassGroupTD* classGroup : classGroups->Records())
      loads.push_back({classGroup->fLoad, [classGroup](int v) { classGroup->SetLoad(v); }});
  return loads;
}

}  // namespace

void LoadAdjustment() {
  if (!ShowQuestion("Do you wish to increase load values by a factor of 10?\r\rThis adjustment will apply to period "
                    "loads, yard duty loads, proposed teacher loads, maximum teacher yard duty loads, faculty load "
                    "limits, unscheduled duty loads, meeting loads and class group loads."))
    return;
  const std::vector<TScaledLoad> loads = LoadsToScale();
  // The limit holds for both signs, and a product equal to it is accepted. Checking inside the
  // storing loop instead could stop with some loads scaled and others not.
  for (const TScaledLoad& load : loads)
    if (load.value * kFactor > kLoadLimit || load.value * kFactor < -kLoadLimit) {
      ShowInfo("The load values have not been changed: a value of " + DecimalWrite(int(load.value)) +
               " would exceed the limit of " + DecimalWrite(kLoadLimit) + " when increased by a factor of 10");
      return;
    }
  // Each product uses the value read while collecting, so a setter that touches another load
  // cannot cause that one to be scaled twice.
  for (const TScaledLoad& load : loads) load.store(int(load.value * kFactor));
}
