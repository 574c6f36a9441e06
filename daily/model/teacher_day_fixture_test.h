#pragma once
// Four daily teachers on the active day, with a lesson each for two of them, a yard duty and an absence
// reason and a cancel reason to use.
#include "daily/model/daily_model_fixture_test.h"
#include "daily/model/reason_do.h"
#include "timetable/model/yard_duty_session_td.h"

// AL teaches 7A maths at periods 1-2 and has the Oval duty at lunch (after period 2); BO teaches 7B art
// at period 1; CY is not at school at period 2; DE has nothing of the timetable. Every period loads 100.
class TTeacherDayTest : public TDailyDayTest {
protected:
  void SetUp() override {
    TDailyDayTest::SetUp();
    al = Teacher("AL");
    bo = Teacher("BO");
    cy = Teacher("CY");
    de = Teacher("DE");
    maths = Lesson(RollClass("7A"), "MA", al, {1, 2});
    art = Lesson(RollClass("7B"), "AR", bo, {1});
    cy->ListPeriodsUnavailableAdd(PeriodList()->Item(1), "Leave", true);
    auto* oval = new TYardDutyAreaTD("Oval", "OV", "", 1, 1);
    YardDutyAreaList()->Add(oval);
    auto* lunch = new TYardDutySessionTD(PeriodList()->Item(1), false, 1, 1, "", "", "Lunch");
    YardDutySessionList()->Add(lunch);
    duty = new TYardDutyTD(lunch, oval, 50, "");
    duty->fTeacher = al;
    YardDutyList()->Add(duty);
    for (TPeriodTD* period : PeriodList()->Records()) period->fLoad = 100;
    Build();
    y = PeriodYardDutyObjFromYardDutySessionObjInDAYList(lunch);
    course = new TAbsenceReasonDO("Course", "CO", "", false, 1);
    AbsenceReasonDOList->Add(course);
    wet = new TCancelReasonDO("Wet", "WT", "", 1);
    CancelReasonDOList->Add(wet);
  }
  TTeacherDO *al = nullptr, *bo = nullptr, *cy = nullptr, *de = nullptr;
  TClassTD *maths = nullptr, *art = nullptr;
  TYardDutyTD* duty = nullptr;
  TPeriodYardDutySessionTD* y = nullptr;
  TAbsenceReasonDO* course = nullptr;
  TCancelReasonDO* wet = nullptr;
};

