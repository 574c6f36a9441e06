/*
 * Gives each test its own project and timetable model, and tears both down afterwards. Tests
 * derive from TModelTest and call its builders, which create a record with plausible defaults, add
 * it to the current module's list and return it. Order numbers come from the list's count, so
 * records are numbered in the order they are built. Classes need a class group, and class groups a
 * roll class, so the builders are called in that order, with MakeGroups after the class groups.
 */
#pragma once
// A timetable model in the timetable module, created and freed through the model's own set-up, with
// small builders for the tests.
#include <gtest/gtest.h>

#include "core/the_number.h"
#include "core/project.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

class TModelTest : public testing::Test {
protected:
  // The project and its module come first, since the lists reached through functions such as
  // DayList() depend on the current module. With TD chosen, they are the same lists that tests
  // address as RoomTDList or PeriodTDList.
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(TD);
    CreateObjectsTD();
  }
  // Undoes the set-up in reverse, so the project still exists while the model is freed. The global
  // is cleared so that nothing finds the deleted project.
  void TearDown() override {
    FreeObjectsTD();
    FreeTheNumberObject();
    delete Project;
    Project = nullptr;
  }

  // Days of n periods each, coded "D1", "D2" ..., periods coded "1", "2" ... within the day.
  void MakeCycle(int days, int periodsPerDay) {
    // Starts after the days already present, so a second call extends the cycle: MakeCycle(5, 1)
    // twice gives days 1 to 5 and then 6 to 10. The end is fixed before the loop, as the count
    // grows inside it.
    for (int d = DayList()->Count() + 1, last = d + days - 1; d <= last; ++d) {
      DayList()->AddToList("Day " + QString::number(d), "D" + QString::number(d), d, 0, QString());
      // p starts again at 1 on each day while the number from the count runs on: with 3 periods a
      // day in a new cycle, the first period of day 2 has p 1 and number 4.
      for (int p = 1; p <= periodsPerDay; ++p)
        PeriodList()->Add(new TPeriodTD(QString(), PeriodList()->Count() + 1, -1, PeriodList()->Count() + 1, p, d,
                                        false, true, true, true, QString(), QString(), QString(), QString()));
    }
  }
  // Finds a period by day number and number within the day, or returns null if the cycle has no
  // such period.
  TPeriodTD* Period(int dayNo, int periodNo) const {
    for (TPeriodTD* period : PeriodList()->Records())
      if (TBaseName::OrderNoOf(period->fDay) == dayNo && period->fPeriodNo == periodNo) return period;
    return nullptr;
  }
  TTeacherTD* Teacher(const QString& code, int proposed = 0) {
    auto* teacher = new TTeacherTD(code, "Ann", false, false, TeacherList()->Count() + 1, 0, 0, 0, proposed, "", "",
                                   "", "", "", "", code, "");
    TeacherList()->AddTeacher(teacher);
    return teacher;
  }
  // The order number is one more than the rooms already there, and the site is 1 unless the test
  // says otherwise.
  TRoomTD* Room(const QString& code, int seats = 0, int site = 1) {
    auto* room = new TRoomTD(code, RoomList()->Count() + 1, seats, site, "", "", code);
    RoomList()->Add(room);
    return room;
  }
  TRollClassTD* RollClass(const QString& code) {
    auto* rollClass = new TRollClassTD(code, code, "", "", RollClassList()->Count() + 1);
    RollClassList()->Add(rollClass);
    return rollClass;
  }
  // The one code fills four text arguments, so tests can look for the same text in any of them.
  TClassNameTD* ClassName(const QString& code) {
    auto* className = new TClassNameTD(code, code, code, code, "", "", "", "", "", nullptr, ClassNameList()->Count() + 1);
    ClassNameList()->Add(className);
    return className;
  }
  // Takes block before periods, whereas the constructor is given periods before block; keep this
  // in mind when changing either.
  TClassGroupTD* ClassGroup(TRollClassTD* rollClass, int block, int periods, int load = 100) {
    auto* classGroup = new TClassGroupTD(rollClass, ClassGroupList()->Count() + 1, 0, load, 0, 0, 0, periods, block,
                                         "", "");
    ClassGroupList()->Add(classGroup);
    return classGroup;
  }
  // The class group creates the class itself. Teacher and room may be left out and are then passed
  // as null.
  TClassTD* Class(TClassGroupTD* classGroup, TClassNameTD* className, TTeacherTD* teacher = nullptr,
                  TRoomTD* room = nullptr) {
    return classGroup->AddClass(teacher, room, "", 1, 0, nullptr, className);
  }
  TFacultyTD* Faculty(const QString& name, const QString& code, int limit = 0) {
    auto* faculty = new TFacultyTD(name, FacultyList()->Count() + 1, limit, "", "", code);
    FacultyList()->Add(faculty);
    return faculty;
  }
  TFacultyGroupTD* FacultyGroup(const QString& name, const QString& code) {
    auto* group = new TFacultyGroupTD(name, FacultyGroupList()->Count() + 1, "", code);
    FacultyGroupList()->Add(group);
    return group;
  }
  // The family name in capitals is passed as a separate text: "Smith" also gives "SMITH". Every
  // student has the same first name, so tests tell them apart by family name.
  TStudentTD* Student(const QString& family, const QString& rollClass) {
    auto* student = new TStudentTD(family, "Sam", "", "", family.toUpper(), "", "F", rollClass, "", "", "", "", "", "",
                                   "", "", "", StudentList()->Count() + 1);
    StudentList()->Add(student);
    return student;
  }
  // The groups made from the class groups, as the readers make them.
  void MakeGroups() { GroupList()->CreateList(); }
};
