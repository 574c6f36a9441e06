#pragma once
// The daily module with its own timetable lists, and a cycle of days and periods to build on.
#include <gtest/gtest.h>

#include "core/project.h"
#include "timetable/model/day_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_td.h"

class TDailyModelTest : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(DOM);
    CreateTimetableObjects(DOM);
  }
  void TearDown() override {
    FreeTimetableObjects(DOM);
    delete Project;
    Project = nullptr;
  }
  // Days coded "D1", "D2" ... of n periods each, numbered 1 .. n within the day.
  static void MakeCycle(int days, int periodsPerDay) {
    for (int d = 1; d <= days; ++d) {
      DayList()->AddToList("Day " + QString::number(d), "D" + QString::number(d), d, 0, QString());
      for (int p = 1; p <= periodsPerDay; ++p)
        PeriodList()->Add(new TPeriodTD(QString(), PeriodList()->Count() + 1, -1, PeriodList()->Count() + 1, p, d,
                                        false, true, true, true, QString(), QString(), QString(), QString()));
    }
  }
};

#include "core/number_date_utils.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/calendar_activity_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/objects_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "daily/model/teacher_status_do_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/yard_duty_td.h"

// One active day (day 1 of a two-day cycle of three periods, 1 February 2027) with the daily module's
// objects, daily teachers and the builders for lessons; Build() makes the day timeline.
class TDailyDayTest : public TDailyModelTest {
protected:
  void SetUp() override {
    TDailyModelTest::SetUp();
    CreateDailyObjects(DOM);
    MakeCycle(2, 3);
    for (TPeriodTD* period : PeriodList()->Records()) {
      period->SetStartTime(QString("%1:00").arg(8 + period->fPeriodNo));
      period->SetFinishTime(QString("%1:50").arg(8 + period->fPeriodNo));
    }
    CalDO->SetStartDate(Date(1));
    CalDO->SetEndDate(Date(14));
    CalDO->SetStartTimetableday(DayList()->Item(0));
    CalDO->SetActiveDate(Date(1));
  }
  void TearDown() override {
    ClearActivityAndTeacherChangeStatus();
    FreeDailyObjects(DOM);
    FreePeriodYardDutySessionDAYLists();
    FreeRegD();
    TDailyModelTest::TearDown();
  }
  static int Date(int day) { return DateValueFromDate(QDate(2027, 2, day)); }

  TTeacherDO* Teacher(const QString& code) {
    auto* teacher = new TTeacherDO(code, "Ann", "", code, "", "", "", "", "", "", 0, 0, -1, 0, 0, 0,
                                   TeacherList()->Count() + 1, false, false);
    TeacherList()->AddTeacher(teacher);
    return teacher;
  }
  TRollClassTD* RollClass(const QString& code) {
    auto* rollClass = new TRollClassTD(code, code, "", "", RollClassList()->Count() + 1);
    RollClassList()->Add(rollClass);
    return rollClass;
  }
  // A class of its own class group taught by the teacher at the given periods of day 1.
  TClassTD* Lesson(TRollClassTD* rollClass, const QString& name, TTeacherTD* teacher, std::initializer_list<int> periods) {
    auto* className = new TClassNameTD(name, name, name, name, "", "", "", "", "", nullptr, ClassNameList()->Count() + 1);
    ClassNameList()->Add(className);
    auto* classGroup = new TClassGroupTD(rollClass, ClassGroupList()->Count() + 1, 0, 100, 0, 0, 0, 3,
                                         ClassGroupList()->Count() + 1, "", "");
    ClassGroupList()->Add(classGroup);
    TClassTD* lesson = classGroup->AddClass(teacher, nullptr, "", 1, 0, nullptr, className);
    fAllocations.append({classGroup, periods});
    return lesson;
  }
  // The groups, their allocations and the day timeline of the active day.
  void Build() {
    GroupList()->CreateList();
    for (const auto& [classGroup, periods] : fAllocations)
      for (int no : periods) classGroup->fGroup->AllocatePeriod(PeriodList()->Item(no - 1), true);
    CreatePeriodYardDutySessionList();
    CreatePeriodYardDutySessionDODAYList();
    TeacherStatusDOTDSET();
  }
  // A day of the activity (added to its list when new) on the date, at those periods with those teachers.
  static TDayActivityDO* OnDay(TCalendarActivityDO* activity, TBaseNameList* list, int date,
                               const QList<TTeacherDO*>& teachers, const QList<int>& periods) {
    if (list->IndexOf(activity) < 0) list->Add(activity);
    activity->AddDate(Date(date));
    auto* day = new TDayActivityDO(Date(date), activity);
    activity->_ListDayActivity.Add(day);
    day->_ListTeachers = teachers;
    for (int p : periods) day->_ListPeriodYardDutySessions.append(P(p));
    return day;
  }
  // A replacement of the lesson at period n of the day; when taken (by given), filed in the statistics.
  static TTeacherReplacementDO* Replace(TClassTD* lesson, TTeacherTT* absent, TTeacherTT* by, int period,
                                        const QString& note = {}, int count = 100) {
    auto* r = new TTeacherReplacementDO(lesson, nullptr, P(period), absent, by, "", "", note, "", 0, count, 0, 0, false);
    TeacherReplacementDOList->Add(r);
    if (by) TeacherStatistics()->AddReplacement(by->GetCode(), P(period), count, r->fLoad, 0);
    return r;
  }
  static TPeriodYardDutySessionTD* P(int no) { return PeriodYardDutyObjFromPeriodObjInDAYList(PeriodList()->Item(no - 1)); }

  QList<std::pair<TClassGroupTD*, QList<int>>> fAllocations;
};
