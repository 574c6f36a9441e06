/*
 * SetUp creates the global project, settings, lists and calendar, and TearDown takes them down
 * again. A test first adds teachers, rooms, lessons and students with the helpers, which put each
 * new object into its global list. Lesson only notes its periods; Build allocates them and then
 * makes the timeline in which P looks up its entries. Helpers that take a period number of the
 * active day therefore belong after Build, and the display under test is called last.
 */
#pragma once
// The viewer module with its own timetable and daily lists, built in memory: a two-day cycle of three
// periods coded D1P1 .. D2P3, the active date 1 February 2027 on day 1, the main grid form and header
// strip current. Build() allocates the lessons and makes the day timeline and the day's room statuses;
// the day's changes are then added with the helpers.
#include <gtest/gtest.h>

#include <QLabel>
#include <memory>

#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/reg_g.h"
#include "core/the_number.h"
#include "daily/lists/the_numbers_fixture_test.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/calendar_activity_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/objects_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_status_do_td.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "ui/frame/header_form.h"
#include "ui/grid/grid_forms_for_tests.h"

class TViewerDayTest : public testing::Test {
protected:
  void SetUp() override {
    fAllocations.clear();
    // The project and the settings exist before any list or form is created, and are deleted after
    // all of them.
    Project = new TProject;
    Project->SetModule(QV);
    RegG = new TRegG;
    CreateTimetableObjects(QV);
    CreateDailyObjects(QV);
    CalDO = new TCalendarDO;
    fNumbers = std::make_unique<TTheNumbersForTests>();
    fForms = new TGridFormsForTests;
    HeaderF = new THeaderF;
    for (int d = 1; d <= 2; ++d) {
      DayList()->AddToList("Day " + QString::number(d), "D" + QString::number(d), d, 0, QString());
      for (int p = 1; p <= 3; ++p) {
        const QString code = QString("D%1P%2").arg(d).arg(p);
        // The periods go in day by day, three to a day, and Period counts on that order. The first
        // period of day 2 gets the code D2P1 and the order number 4, as three are already in the
        // list.
        PeriodList()->Add(new TPeriodTD(code, PeriodList()->Count() + 1, 100, PeriodList()->Count() + 1, p, d, false,
                                        true, true, true, QString(), QString(), QString(), code));
      }
    }
    // The calendar covers two weeks from Monday 1 February 2027, which is also the active date and
    // falls on the first timetable day.
    CalDO->SetStartDate(Date(1));
    CalDO->SetEndDate(Date(14));
    CalDO->SetStartTimetableday(DayList()->Item(0));
    CalDO->SetActiveDate(Date(1));
    // Both reasons are kept as fields as well, because Cancel and Absent record them with every
    // change.
    wet = new TCancelReasonDO("Wet", "WT", "", 1);
    CancelReasonList()->Add(wet);
    sick = new TAbsenceReasonDO("Sick", "SK", "", false, 1);
    AbsenceReasonList()->Add(sick);
  }
  void TearDown() override {
    delete HeaderF;
    HeaderF = nullptr;
    delete fForms;
    ClearActivityAndTeacherChangeStatus();
    ClearRoomStatusList();
    // The daily objects are freed before the timetable objects, since cancellations, replacements
    // and room changes refer to lessons and periods. The room statuses and the change status are
    // cleared earlier still.
    FreeDailyObjects(QV);
    FreePeriodYardDutySessionDAYLists();
    delete CalDO;
    CalDO = nullptr;
    fNumbers.reset();
    FreeTimetableObjects(QV);
    delete RegG;
    RegG = nullptr;
    delete Project;
    Project = nullptr;
  }
  static int Date(int day) { return DateValueFromDate(QDate(2027, 2, day)); }
  // Days and periods count from 1: Period(2, 1) is item 3, the code D2P1. Nothing checks the
  // range, so the day must be 1 or 2 and the number 1 to 3.
  static TPeriodTD* Period(int day, int no) { return PeriodList()->Item((day - 1) * 3 + no - 1); }
  static TDayTD* Day(int day) { return DayList()->Item(day - 1); }
  // The entry of period n of the active day.
  static TPeriodYardDutySessionTD* P(int no) { return PeriodYardDutyObjFromPeriodObjInDAYList(Period(1, no)); }

  // Makes a new teacher on every call, unlike RollClass and ClassName, so a test keeps the pointer
  // instead of asking twice for the same code. The teacher starts out included.
  static TTeacherDO* Teacher(const QString& code) {
    auto* teacher = new TTeacherDO(code, "Ann", "", code, "", "", "", "", "", "", 0, 0, -1, 0, 0, 0,
                                   TeacherList()->Count() + 1, false, false);
    teacher->fIncluded = true;
    TeacherList()->AddTeacher(teacher);
    return teacher;
  }
  // Also a new record on every call, included from the start.
  static TRoomDO* Room(const QString& code) {
    auto* room = new TRoomDO(code, RoomList()->Count() + 1, 30, 1, "", "", code);
    room->fIncluded = true;
    RoomList()->Add(room);
    return room;
  }
  static TRollClassTD* RollClass(const QString& code) {
    // An existing roll class is reused, so several lessons of 7A share one record while each has
    // its own class group.
    if (auto* found = static_cast<TRollClassTD*>(RollClassList()->ObjectFromCode(code))) return found;
    auto* rollClass = new TRollClassTD(code, code, "", "", RollClassList()->Count() + 1);
    RollClassList()->Add(rollClass);
    return rollClass;
  }
  static TClassNameTD* ClassName(const QString& name) {
    // Looked up by code first, so two lessons with the same name belong to one class name.
    if (auto* found = static_cast<TClassNameTD*>(ClassNameList()->ObjectFromCode(name))) return found;
    auto* className = new TClassNameTD(name, name, name, name, "", "", "", "", "", nullptr, ClassNameList()->Count() + 1);
    ClassNameList()->Add(className);
    return className;
  }
  // A class of its own class group of the roll class, allocated at the periods (day, number) by Build.
  TClassTD* Lesson(const QString& rollClass, const QString& name, TTeacherTD* teacher, TRoomTD* room,
                   std::initializer_list<std::pair<int, int>> periods) {
    auto* classGroup = new TClassGroupTD(RollClass(rollClass), ClassGroupList()->Count() + 1, 0, 100, 0, 0, 0, 3,
                                         ClassGroupList()->Count() + 1, "", "");
    ClassGroupList()->Add(classGroup);
    TClassTD* lesson = classGroup->AddClass(teacher, room, "", 1, 0, nullptr, ClassName(name));
    // The periods are noted here and allocated in Build, after the group list has been created. A
    // lesson added after Build has no periods until Build runs again. They are copied into a QList
    // because the braced list's storage does not outlast the call.
    fAllocations.append({classGroup, QList<std::pair<int, int>>(periods)});
    return lesson;
  }
  // An included student taking the classes (as individually added classes with the type given).
  static TStudentTD* Student(const QString& family, const QList<TClassTD*>& classes, const QString& type = "E") {
    auto* student = new TStudentTD(family, "Sam", "", "", family, "", "", "", "", "", "", "", "", "", "", "", "",
                                   StudentList()->Count() + 1);
    student->fIncluded = true;
    StudentList()->Add(student);
    // With an empty list the student takes no classes at all.
    for (TClassTD* c : classes) student->AddClass(c, type);
    return student;
  }
  void Build() {
    // The steps depend on each other: the groups must exist before periods are allocated to them,
    // and the timeline and the statuses are made from the finished allocations.
    GroupList()->CreateList();
    for (const auto& [classGroup, periods] : fAllocations)
      for (const auto& [day, no] : periods) classGroup->fGroup->AllocatePeriod(Period(day, no), true);
    CreatePeriodYardDutySessionList();
    CreatePeriodYardDutySessionDODAYList();
    TeacherStatusDOTDSET();
    RoomStatusList()->ReadInRoomTimetableData();
  }
  // The day's changes, as the daily file's reader records them.
  void Cancel(TClassTD* lesson, int no) {
    // A cancellation is recorded in two places, with the plain period in the cancellation list and
    // with the day's timeline entry in the room statuses. Both are needed for displays that read
    // either one.
    ClassCancellationList()->Add(new TClassCancellationDO(lesson, Period(1, no), wet, ""));
    RoomStatusList()->AddCancellation(lesson, P(no), wet);
  }
  void Absent(TTeacherDO* teacher, int no) { teacher->AddAbsenceStatus(sick, P(no), 100, 100); }
  static TTeacherReplacementDO* Replace(TClassTD* lesson, TTeacherTT* absent, TTeacherTT* by, int no) {
    // Records the replacement only. The absence of the replaced teacher is a separate call to
    // Absent. The record is returned so that a test can change it further.
    auto* r = new TTeacherReplacementDO(lesson, nullptr, P(no), absent, by, "", "", "", "", 0, 100, 0, 0, false);
    TeacherReplacementList()->Add(r);
    return r;
  }
  static void MoveRoom(TClassTD* lesson, int no, TRoomTD* room) { RoomStatusList()->AddRoomEdit(lesson, P(no), room); }
  static void MoveStudent(TStudentTD* student, TClassTD* from, TClassTD* to, int no) {
    // The list of changes is made with a student's first move; until then the pointer is null.
    // Later moves are appended to the same list.
    if (!student->_ListAttendanceChanges)
      student->_ListAttendanceChanges = std::make_unique<TOwnedList<TStudentAttendanceChangeDO>>();
    // The list owns the change, so nothing else may delete it.
    student->_ListAttendanceChanges->Add(
        new TStudentAttendanceChangeDO(DateFromDateValue(Date(1)), from, to, Period(1, no)));
  }
  // A student activity today at the periods of the active day, with those students.
  static TStudentActivityDO* Activity(const QString& name, const QList<TStudentTD*>& students, const QList<int>& periods) {
    auto* activity = new TStudentActivityDO(name, name, nullptr, nullptr, nullptr, false, false, false, false, false,
                                           StudentActivityList()->Count() + 1, "");
    StudentActivityList()->Add(activity);
    activity->AddDate(Date(1));
    auto* day = new TDayActivityDO(Date(1), activity);
    activity->_ListDayActivity.Add(day);
    // The students are set on the day's record, not on the activity, so they hold for this date
    // alone.
    day->_ListStudents = students;
    // Each number is turned into its timeline entry, which needs the timeline made by Build.
    for (int p : periods) day->_ListPeriodYardDutySessions.append(P(p));
    return activity;
  }
  static void Select(TBaseName* record, TListNumber kind, TBaseNameList* list) {
    // Selection numbers count from 1 while list positions count from 0.
    TheNumberList->SetTheNumber(list->IndexOf(record) + 1, kind);
  }
  TAdvStringGrid* Grid() const { return GetAsg(); }
  QStringList Col(int col) const {
    QStringList cells;
    for (int row = 0; row < Grid()->RowCount(); ++row) cells << Grid()->Cells(col, row);
    return cells;
  }
  QStringList Row(int row) const { return Grid()->Rows(row); }
  static QString Legend(int index) {
    // The header hands out a pointer to the label pointer, so both levels are tested; a missing
    // slot or label reads as an empty text.
    QLabel** slot = GetHeader()->LblColourSlot(index);
    return slot && *slot ? (*slot)->text() : QString();
  }

  // Class groups with their periods as pairs of day and number, waiting for Build.
  QList<std::pair<TClassGroupTD*, QList<std::pair<int, int>>>> fAllocations;
  std::unique_ptr<TTheNumbersForTests> fNumbers;
  TGridFormsForTests* fForms = nullptr;
  TCancelReasonDO* wet = nullptr;
  TAbsenceReasonDO* sick = nullptr;
};
