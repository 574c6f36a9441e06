/*
 * Sets up the global objects the viewer's lists read, lets a test change them and takes them down
 * again. SetUp creates the project in QV mode, reads the timetable and then creates the daily
 * objects and the calendar, but it does not start a day. A test calls StartDay for that before it
 * uses PeriodsToday or passes period entries to ClassesAt and Cancel. Captions and GreenCodes read
 * the result back from the picker's rows.
 */
#pragma once
// The sample school in the viewer's own lists, with a calendar whose active date is the first day of
// the cycle (Monday 1 February 2027) and the day's timeline; the changes are made by each test.
#include <gtest/gtest.h>

#include <memory>

#include "core/model_facts.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/reg_g.h"
#include "core/the_number.h"
#include "daily/lists/cycle_timetables_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/objects_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_status_do_td.h"
#include "testing/source_files.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/yard_duty_td.h"
#include "ui/grid/grid_forms_for_tests.h"
#include "viewers/version9/list_views_qv.h"
#include "viewers/version9/published_data_qv.h"
#include "viewers/version9/select_list_view_items_unit.h"

class TViewerSampleDayTest : public ::testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(QV);
    RegG = new TRegG;
    ASSERT_TRUE(ReadTDFileOnly(SourceTreeFile("testdata/timetable/sample.tdf9")));
    CreateDailyObjects(QV);
    fForms = std::make_unique<TGridFormsForTests>();
    CalDO = new TCalendarDO;
    // What the loading fills in for the shell's data-absent test.
    fSavedFacts = ModelFacts;
    FillDailyModelFacts(ModelFacts);
    // The list is looked up at each call, so the count follows the current student list and is 0
    // when there is none.
    ModelFacts.fStudentsQV = [] { return StudentList() ? StudentList()->Count() : 0; };
  }
  void TearDown() override {
    // The facts are global and hold functions, so the copy taken before SetUp filled them is put
    // back for the next test.
    ModelFacts = fSavedFacts;
    FreeListViewStringLists();
    SetChangeLookUpsQV(DefaultChangeLookUpsQV());
    ClearRoomStatusList();
    fForms.reset();
    delete CalDO;
    CalDO = nullptr;
    FreePeriodYardDutySessionDAYLists();
    FreeDailyObjects(QV);
    FreeDataObjectsQV();
    delete RegG;
    RegG = nullptr;
    delete Project;
    Project = nullptr;
    // The picker's state is reached through references and outlives the fixture, so it is reset in
    // place.
    PickerItems().Clear();
    PickerControls() = TPickerControls();
    slMain().clear();
    PickerNameFormat = 0;
  }
  static int Date(int day) { return DateValueFromDate(QDate(2027, 2, day)); }
  // The active date on the cycle's first day, and its timeline.
  static void StartDay() {
    // The first timetable day is tied to the start date. With the active date on that same 1
    // February, the day is DayList's item 0. The dates are set before the day's lists are created.
    CalDO->SetStartDate(Date(1));
    CalDO->SetEndDate(Date(28));
    CalDO->SetStartTimetableday(DayList()->Item(0));
    CalDO->SetActiveDate(Date(1));
    CreatePeriodYardDutySessionList();
    CreatePeriodYardDutySessionDODAYList();
    TeacherStatusDOTDSET();
  }
  static void Task(TTaskQV ATask) { Project->fTaskQV = ATask; }
  // The period entries of the active day.
  static QList<TPeriodYardDutySessionTD*> PeriodsToday() {
    QList<TPeriodYardDutySessionTD*> periods;
    for (TPeriodYardDutySessionTD* entry : *PeriodYardDutySessionDAYList())
      if (entry->GetPeriod() && !entry->GetYardDutySession()) periods.append(entry);
    return periods;
  }
  // The classes with a teacher and a room allocated at the entry.
  static QList<TClassTD*> ClassesAt(const TPeriodYardDutySessionTD* AEntry) {
    // A class can be met through more than one group, so it is added only the first time. One with
    // a teacher but no room at the period is left out.
    QList<TClassTD*> classes;
    for (TGroupTD* group : GroupList()->Records())
      if (group->IfPeriodAllocated(AEntry->GetPeriod()))
        for (TClassTD* cls : group->GetListClasses())
          if (cls->TeacherFromPeriod(AEntry->GetPeriod()) && cls->RoomFromPeriod(AEntry->GetPeriod()) &&
              !classes.contains(cls))
            classes.append(cls);
    return classes;
  }
  static void Cancel(TClassTD* AClass, const TPeriodYardDutySessionTD* AEntry) {
    // The number is taken before the reason is added: 1 on an empty list, 2 for the next. Each
    // call adds its own reason.
    auto* reason = new TCancelReasonDO("Wet weather", "WW", "", CancelReasonQVList->Count() + 1);
    CancelReasonQVList->Add(reason);
    ClassCancellationQVList->Add(new TClassCancellationDO(AClass, AEntry->GetPeriod(), reason, ""));
  }
  static void MoveStudent(TStudentTD* AStudent, TClassTD* AFrom, TClassTD* ATo, TPeriodTD* APeriod) {
    // The student's list is created at the first move, and later moves add to it. The date is the
    // one StartDay makes active.
    if (!AStudent->_ListAttendanceChanges)
      AStudent->_ListAttendanceChanges = std::make_unique<TOwnedList<TStudentAttendanceChangeDO>>();
    AStudent->_ListAttendanceChanges->Add(new TStudentAttendanceChangeDO(QDate(2027, 2, 1), AFrom, ATo, APeriod));
  }
  static QStringList Captions() {
    QStringList captions;
    for (int row = 0; row < PickerItems().Count(); ++row) captions << PickerItems().Item(row).fCaption;
    return captions;
  }
  static QStringList GreenCodes() {
    QStringList codes;
    for (int row = 0; row < PickerItems().Count(); ++row)
      if (PickerItems().Item(row).fColor == clGreenQV) codes << PickerItems().Item(row).fCode;
    return codes;
  }

  std::unique_ptr<TGridFormsForTests> fForms;
  TModelFacts fSavedFacts;
};
