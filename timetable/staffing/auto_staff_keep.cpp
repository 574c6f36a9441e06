/*
 * Puts classes and yard duties back to the teachers held in teachStore, and works out from the
 * model the load each teacher then carries. teachStore and minMatch share one numbering: slots 1
 * to C are classes and slot C + k is yard duty k, while column F + 1 of the faculty table stands
 * for yard duty. Restoring writes the model first and sums afterwards, because the sums read the
 * teachers from the model. The test for a needed restore compares the same slots and changes
 * nothing.
 */
#include "timetable/staffing/auto_staff_keep.h"

#include "timetable/analysis/group_clash_array.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/staffing/auto_staff_state.h"
#include "timetable/staffing/auto_staff_tables.h"

namespace {
int ClassLoad(const TClassTD* c) {
  const TClassGroupTD* cg = c->GetClassGroup();
  return cg ? cg->GetPeriods() * cg->GetLoad() : 0;
}
int TeacherCount() { return TeacherTDList ? TeacherTDList->Count() : 0; }
}  // namespace

// Builds the array anew, so a repeated call does not count a load twice. Teacher numbers outside 1
// to T are skipped.
void initialLoad() {
  const int T = TeacherCount();
  teachLoad = Array1DIntegerSetLength({}, T);
  auto add = [&](const TTeacherTD* teacher, int load) {
    const int t = TBaseName::OrderNoOf(teacher);
    if (t >= 1 && t <= T) teachLoad[t] += load;
  };
  if (GroupList())
    for (const TGroupTD* group : GroupList()->Records())
      for (const TClassTD* c : group->_ListClasses)
        if (c->GetTeacher() && !c->TeacherShare()) add(c->GetTeacher(), ClassLoad(c));
  // A meeting's load is not divided: a load of 100 with three teachers adds 100 to each of them.
  if (MeetingList())
    for (const TMeetingTD* meeting : MeetingList()->Records())
      for (const TTeacherTD* teacher : meeting->_ListTeachers) add(teacher, meeting->fLoad);
  if (TeacherTDList)
    for (const TTeacherTD* teacher : TeacherTDList->Records()) add(teacher, teacher->GetUnscheduledDutyLoad());
  if (YardDutyList())
    for (const TYardDutyTD* duty : *YardDutyList())
      if (duty->GetTeacher()) add(duty->GetTeacher(), duty->GetLoad());
}

void RestoreTeachers(bool AFinished) {
  // Going on without the table could clear the model's teachers, since a class with no slot in
  // teachStore is set to no teacher below.
  if (teachFacAutoAlloc.empty()) return;
  const int T = TeacherCount(), C = StaffClassCount(), F = StaffFacultyCount();
  if (TClassListTD* classes = ClassList())
    for (TClassTD* c : *classes) {
      const int x = c->GetClassNo();
      c->SetTeacher(x >= 1 && x < int(teachStore.size()) ? teachStore[x] : nullptr);
    }
  // Must come before the duty and class loops below, which add to these cells; otherwise the run's
  // sums would stay in them.
  for (int t = 1; t <= T && t < int(teachFacAutoAlloc.size()); ++t)
    for (int f = 1; f <= F + 1 && f < int(teachFacAutoAlloc[t].size()); ++f) teachFacAutoAlloc[t][f] = 0;
  if (YardDutyCountNo > 0 && YardDutyList())
    for (int k = 1; k <= YardDutyCountNo && k <= YardDutyList()->Count(); ++k) {
      TYardDutyTD* duty = YardDutyList()->Items(k - 1);
      TTeacherTD* kept = C + k < int(teachStore.size()) ? teachStore[C + k] : nullptr;
      duty->SetTeacher(kept);
      const int t = TBaseName::OrderNoOf(kept);
      if (t >= 1 && t < int(teachFacAutoAlloc.size())) teachFacAutoAlloc[t][F + 1] += duty->GetLoad();
    }
  SetUpArrayGroupClash(false);
  for (Array1DInteger& row : minMatch)
    for (std::size_t c = 1; c < row.size() && int(c) <= C + YardDutyCountNo; ++c) row[c] = 0;
  initialLoad();
  if (TClassListTD* classes = ClassList())
    for (const TClassTD* c : *classes) {
      const int f = TBaseName::OrderNoOf(c->GetFaculty()), t = TBaseName::OrderNoOf(c->GetTeacher());
      // Shared classes are left out, as they are in initialLoad. A class of 6 periods with load 2
      // adds 12 to its teacher's cell for that faculty.
      if (f >= 1 && f <= F && t >= 1 && t < int(teachFacAutoAlloc.size()) && !c->TeacherShare())
        teachFacAutoAlloc[t][f] += ClassLoad(c);
    }
  // The result form refreshes itself from these arrays once it exists.
  (void)AFinished;
}

bool TestRestoreTeachers() {
  const int C = StaffClassCount();
  auto proposed = [](int x) {
    return !minMatch.empty() && x >= 0 && x < int(minMatch[0].size()) ? minMatch[0][x] : 0;
  };
  auto kept = [](int x) { return x >= 0 && x < int(teachStore.size()) ? TBaseName::OrderNoOf(teachStore[x]) : 0; };
  if (TClassListTD* classes = ClassList())
    for (const TClassTD* c : *classes) {
      const int x = c->GetClassNo();
      // A proposed teacher takes precedence over the one in the model: with 7 recorded, 7 in the
      // model and 9 proposed, the class counts as changed.
      const int now = proposed(x) ? proposed(x) : TBaseName::OrderNoOf(c->GetTeacher());
      if (now != kept(x)) return false;
    }
  if (YardDutyCountNo > 0 && YardDutyList())
    for (int k = 1; k <= YardDutyCountNo && k <= YardDutyList()->Count(); ++k) {
      const TTeacherTD* teacher = YardDutyList()->Items(k - 1)->GetTeacher();
      // The order is reversed for duties: the model's teacher counts first, and the proposal only
      // for a duty without one.
      const int now = teacher ? TBaseName::OrderNoOf(teacher) : proposed(C + k);
      if (now != kept(C + k)) return false;
    }
  return true;
}
