// Automatic staffing over the sample school as it is allocated: on a copy whose classes take their class
// names' faculties as tags and lose their teachers, the pre-test and its second stage propose teachers
// within the faculties, never two classes of one teacher at one period, and the sample's same-teacher
// set on one teacher; the model keeps its teachers but for split classes.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>

#include "files/xml/timetable/sample_task_fixture_test.h"
#include "files/xml/timetable/staffing_sample_test.h"
#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/staffing/auto_staff_keep.h"
#include "timetable/staffing/auto_staff_pretest.h"
#include "timetable/staffing/auto_staff_run.h"
#include "timetable/staffing/auto_staff_second_stage.h"
#include "timetable/staffing/auto_staff_setup.h"
#include "timetable/staffing/auto_staff_state.h"
#include "timetable/staffing/auto_staff_tables.h"

namespace {

using SampleStaffing = TSampleTaskTest;

using staffing_sample::TagAndUnstaff;

// The teacher of every class, in class-group order.
std::vector<TTeacherTD*> Teachers() {
  std::vector<TTeacherTD*> teachers;
  for (TClassGroupTD* cg : ClassGroupTDList->Records())
    for (TClassTD* c : *cg->GetListClasses()) teachers.push_back(c->GetTeacher());
  return teachers;
}

// The two stages as the allocation display's entry runs them, teachers already removed, no yard duties.
int Staff() {
  EXPECT_TRUE(AnalysisTablesSetUp(false, true));
  AllocationsSetup();
  YardDutyCountNo = 0;
  SetUpTeachStore();
  GetWillNotClash();
  const int result = getStaffTest(true, false);
  TotRow = TeacherTDList->Count();
  TotCol = StaffClassCount() + 1;
  setUpData();
  theOtherStaffTest(result);
  return result;
}

TEST_F(SampleStaffing, TheUntaughtSampleIsProposedWithinFacultiesPeriodsAndItsSameTeacherSet) {
  Project->fTaskTD = TPAutoStaff;
  ModalService::SetResponder(&Responder());
  const std::vector<TClassTD*> tagged = TagAndUnstaff();
  ASSERT_FALSE(tagged.empty());
  std::set<QString> faculties;
  for (const TClassTD* c : tagged) faculties.insert(c->GetFaculty()->GetCode());
  EXPECT_EQ(faculties, (std::set<QString>{"HUM", "SCI"}));
  const std::vector<TTeacherTD*> before = Teachers();

  const int result = Staff();
  EXPECT_TRUE(autoStaffString.isEmpty()) << autoStaffString.toStdString();
  EXPECT_TRUE(Responder().Texts().isEmpty()) << Responder().Texts().join("|").toStdString();

  // The teacher of each class after the run: the proposal, else its own.
  auto teacherOf = [](const TClassTD* c) {
    const int t = minMatch[0][std::size_t(c->GetClassNo())];
    return t > 0 ? TeacherTDList->ItemFromNumber(t) : c->GetTeacher();
  };
  int proposed = 0;
  for (const TClassTD* c : tagged) {
    const int t = minMatch[0][std::size_t(c->GetClassNo())];
    if (t <= 0) continue;
    ++proposed;
    EXPECT_TRUE(c->GetFaculty()->ContainsTeacher(TeacherTDList->ItemFromNumber(t)))
        << c->GetClassName()->GetCode().toStdString() << " outside " << c->GetFaculty()->GetCode().toStdString();
  }
  EXPECT_GT(proposed, 0);

  // No teacher is in two groups at one allocated period.
  std::map<std::pair<const TTeacherTD*, int>, const TGroupTD*> busy;
  for (TGroupTD* g : GroupTDList->Records())
    for (const TClassTD* c : g->_ListClasses) {
      const TTeacherTD* t = teacherOf(c);
      if (!t) continue;
      for (const TPeriodAllocatedTD* a : g->_ListPeriodsAllocated) {
        const auto [at, fresh] = busy.emplace(std::make_pair(t, a->fPeriod->GetOrderNo()), g);
        EXPECT_TRUE(fresh || at->second == g) << t->GetCode().toStdString() << " twice at " << a->fPeriod->GetOrderNo();
      }
    }

  // The same-teacher set ends on one teacher.
  ASSERT_GE(SameTeacherTDList->Count(), 1);
  for (const TSameTeacherTD* set : SameTeacherTDList->Records()) {
    std::set<const TTeacherTD*> teachers;
    for (const TClassTD* c : set->_ListClasses) teachers.insert(teacherOf(c));
    EXPECT_EQ(teachers.size(), 1u) << set->GetCode().toStdString();
    EXPECT_NE(*teachers.begin(), nullptr);
  }

  // The model keeps its teachers, but for a split class given its taught partner's teacher.
  const std::vector<TTeacherTD*> after = Teachers();
  int i = 0;
  for (TClassGroupTD* cg : ClassGroupTDList->Records())
    for (TClassTD* c : *cg->GetListClasses()) {
      if (after[std::size_t(i)] != before[std::size_t(i)]) {
        bool split = false;
        for (TClassGroupTD* other : ClassGroupTDList->Records())
          if (other != cg && other->GetRollClass() == cg->GetRollClass() && other->GetBlockNo() != cg->GetBlockNo())
            for (TClassTD* partner : *other->GetListClasses())
              split = split || (partner->GetClassName() == c->GetClassName() && partner->GetTeacher() == c->GetTeacher());
        EXPECT_TRUE(before[std::size_t(i)] == nullptr && split) << c->GetClassName()->GetCode().toStdString();
      }
      ++i;
    }
  std::cout << "sample: " << tagged.size() << " tagged classes, " << proposed << " proposed, pre-test " << result
            << ", " << AutoStaffCounters.Passes << " passes, " << AutoStaffCounters.ExchangesTried
            << " exchanges tried, " << AutoStaffCounters.ExchangesMade << " made" << std::endl;
}

}  // namespace
