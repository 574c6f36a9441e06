// The viewer's lists over the sample school read as the viewer reads a published timetable, with a day's
// changes made here: a cancelled lesson, an absent teacher, a replacement and a room change.
#include <QLabel>
#include <gtest/gtest.h>

#include <memory>

#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/reg_g.h"
#include "daily/lists/cycle_timetables_do.h"
#include "daily/lists/the_numbers_fixture_test.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/objects_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_status_do_td.h"
#include "files/xml/timetable/read_td_control.h"
#include "platform/grid/adv_string_grid.h"
#include "testing/source_files.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/frame/header_form.h"
#include "ui/grid/grid_forms_for_tests.h"
#include "viewers/version9/class_lists_qv.h"
#include "viewers/version9/free_lists_qv.h"

namespace {

// Builds the global timetable, calendar and daily objects by hand, without a published daily file,
// so that a test can make its own changes and then fill a list from them.
class SampleDayQV : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(QV);
    RegG = new TRegG;
    CreateTimetableObjects(QV);
    ASSERT_TRUE(TReadTDControl::ReadDataQV(SourceTreeFile("testdata/timetable/sample.tdf9")));
    CreateDailyObjects(QV);
    CalDO = new TCalendarDO;
    // 1 February 2027 is a Monday. It is both the start of the calendar and the active date, so
    // the active day is the first timetable day.
    const int monday = DateValueFromDate(QDate(2027, 2, 1));
    CalDO->SetStartDate(monday);
    CalDO->SetEndDate(monday + 30);
    CalDO->SetStartTimetableday(DayList()->Item(0));
    CalDO->SetActiveDate(monday);
    // Comes after the calendar has its active date, since the entries are those of the active day.
    CreatePeriodYardDutySessionDODAYList();
    TeacherStatusDOTDSET();
    RoomStatusList()->ReadInRoomTimetableData();
    fNumbers = std::make_unique<TTheNumbersForTests>();
    fForms = new TGridFormsForTests;
    HeaderF = new THeaderF;
    cancel = new TCancelReasonDO("Wet", "WT", "", 1);
    CancelReasonList()->Add(cancel);
    sick = new TAbsenceReasonDO("Sick", "SK", "", false, 1);
    AbsenceReasonList()->Add(sick);
  }
  void TearDown() override {
    delete HeaderF;
    HeaderF = nullptr;
    delete fForms;
    // Released here and not left to the fixture's destructor, which runs after TearDown has freed
    // the global objects.
    fNumbers.reset();
    ClearActivityAndTeacherChangeStatus();
    ClearRoomStatusList();
    // The daily objects go before the timetable objects, because cancellations and replacements
    // are built on the timetable's classes, periods and teachers.
    FreeDailyObjects(QV);
    FreePeriodYardDutySessionDAYLists();
    delete CalDO;
    CalDO = nullptr;
    FreeTimetableObjects(QV);
    delete RegG;
    RegG = nullptr;
    delete Project;
    Project = nullptr;
  }
  // The first period of the active day at which some teacher teaches and another is free.
  static TPeriodYardDutySessionTD* FirstLessonEntry() {
    // Yard duty entries are passed over, and a class in row 1 shows that the period has a lesson.
    // The result is null when no entry qualifies, so the tests assert it before use.
    for (TPeriodYardDutySessionTD* entry : *PeriodYardDutySessionDAYList())
      if (!entry->GetYardDutySession() && ClassObjFromPeriodAndClassRow(entry->GetPeriod(), 1)) return entry;
    return nullptr;
  }
  static QList<TTeacherDO*> Teachers(const std::function<bool(TTeacherTD*)>& AWhich) {
    QList<TTeacherDO*> teachers;
    for (TTeacherTD* teacher : TeacherList()->Records())
      if (AWhich(teacher)) teachers << AsTeacherDO(teacher);
    return teachers;
  }
  TAdvStringGrid* Grid() const { return GetAsg(); }
  // Headings stand in row 0 and column 0 is not searched, so a hit is at least 1 and -1 means not
  // found.
  int ColumnOf(const QString& AHeading) const {
    for (int col = 1; col < Grid()->ColCount(); ++col)
      if (Grid()->Cells(col, 0) == AHeading) return col;
    return -1;
  }
  int RowIn(int col, const QString& AText) const {
    for (int row = 1; row < Grid()->RowCount(); ++row)
      if (Grid()->Cells(col, row) == AText) return row;
    return -1;
  }

  std::unique_ptr<TTheNumbersForTests> fNumbers;
  TGridFormsForTests* fForms = nullptr;
  // Handed to the global reason lists in SetUp; the fixture keeps plain pointers and does not
  // delete them.
  TCancelReasonDO* cancel = nullptr;
  TAbsenceReasonDO* sick = nullptr;
};

TEST_F(SampleDayQV, FreeTeachersShowTheOneFreedByACancellationAndLeaveOutTheAbsentOne) {
  ASSERT_EQ(StudentList()->Count(), 60);
  TPeriodYardDutySessionTD* entry = FirstLessonEntry();
  ASSERT_NE(entry, nullptr);
  TPeriodTD* period = entry->GetPeriod();
  const QList<TTeacherDO*> teaching = Teachers([&](TTeacherTD* t) { return !ClassListFromTeacherAndPeriod(t, period).isEmpty(); });
  const QList<TTeacherDO*> free = Teachers([&](TTeacherTD* t) { return IfTeacherFree(t, period); });
  ASSERT_FALSE(teaching.isEmpty());
  // Two are needed because the first is made absent while the last must stay listed as free. With
  // one teacher both would be the same person.
  ASSERT_GE(free.size(), 2);
  TTeacherDO* freed = teaching.first();
  // Cancels all lessons the teacher has at this period, as one left over would keep the teacher
  // busy. Each is entered both in the cancellations and in the room status.
  for (TClassTD* lesson : ClassListFromTeacherAndPeriod(freed, period)) {
    ClassCancellationList()->Add(new TClassCancellationDO(lesson, period, cancel, ""));
    RoomStatusList()->AddCancellation(lesson, entry, cancel);
  }
  TTeacherDO* absent = free.first();
  absent->AddAbsenceStatus(sick, entry, 100, 100);
  TeacherList()->SetIncluded(true);
  // The chosen number counts from one while IndexOf counts from zero, so the first day is number
  // 1.
  TheNumberList->SetTheNumber(DayList()->IndexOf(period->GetDay()) + 1, lnDayQV);

  ListGRTeachersFree(Grid());
  const int col = ColumnOf(period->NameListFormat());
  ASSERT_GT(col, 0);
  const int row = RowIn(col, freed->NameListFormat());
  ASSERT_GT(row, 0);
  EXPECT_EQ(Grid()->Colors(col, row), clGreenQV);
  EXPECT_EQ(RowIn(col, absent->NameListFormat()), -1);
  EXPECT_GT(RowIn(col, free.last()->NameListFormat()), 0);
  // A teacher who was free by the timetable is listed without the green, which marks those freed
  // by a change.
  EXPECT_NE(Grid()->Colors(col, RowIn(col, free.last()->NameListFormat())), clGreenQV);
  EXPECT_EQ((*GetHeader()->LblColourSlot(2))->text(), " Teacher is now free ");
}

TEST_F(SampleDayQV, TodaysClassListShowsTheReplacementAndTheRoomChange) {
  TPeriodYardDutySessionTD* entry = FirstLessonEntry();
  ASSERT_NE(entry, nullptr);
  TPeriodTD* period = entry->GetPeriod();
  TClassTD* lesson = ClassObjFromPeriodAndClassRow(period, 1);
  TTeacherTD* absent = lesson->TeacherFromPeriod(period);
  const QList<TTeacherDO*> free = Teachers([&](TTeacherTD* t) { return IfTeacherFree(t, period); });
  ASSERT_FALSE(free.isEmpty());
  TRoomTD* room = nullptr;
  // There is no break, so the last free room in the list is taken; null would mean that none is
  // free.
  for (TRoomTD* r : RoomList()->Records())
    if (IfRoomFree(r, period)) room = r;
  ASSERT_NE(room, nullptr);
  TTeacherDO* cover = free.first();
  TeacherReplacementList()->Add(
      new TTeacherReplacementDO(lesson, nullptr, entry, absent, cover, "", "", "", "", 0, 100, 0, 0, false));
  RoomStatusList()->AddRoomEdit(lesson, entry, room);
  // The task and the teacher's number, again counted from one, are set before the list is filled,
  // so that it shows the classes of the replacement teacher.
  Project->fTaskQV = GRTeacherClassLists;
  TheNumberList->SetTheNumber(TeacherList()->IndexOf(cover) + 1, lnTeacherQV);

  ListGRClassListsToday(Grid());
  ASSERT_EQ(Grid()->Cells(1, 0), period->DayAndPeriodNameListFormat());
  EXPECT_EQ(Grid()->Cells(1, 3), cover->NameListFormat());
  EXPECT_EQ(Grid()->Cells(1, 4), room->NameListFormat());
  // Rows 2 to 4 of the lesson's column are all green. Row 3 holds the replacement teacher and row
  // 4 the new room, so both changes show in the one column.
  EXPECT_EQ(Grid()->Colors(1, 2), clGreenQV);
  EXPECT_EQ(Grid()->Colors(1, 3), clGreenQV);
  EXPECT_EQ(Grid()->Colors(1, 4), clGreenQV);
  EXPECT_EQ((*GetHeader()->LblColourSlot(2))->text(), " Change today ");
}

}  // namespace
