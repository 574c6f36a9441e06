/*
 * Fills a grid with each set-up list from a small fixture file and reads back cells, fonts, tick
 * boxes and column widths. The fixture tests first make a task current with Task, since a list
 * such as ListDITimetableDays serves several tasks and differs by them. Many then change shared
 * state, such as RegD settings, CalDO or the reason and teacher lists, and list again into the
 * same grid, so the steps within a test depend on the earlier ones. The row arithmetic of the
 * calendar is tested by itself, without the fixture.
 */
#include "daily/lists/information_lists_do.h"

#include <gtest/gtest.h>

#include "core/number_date_utils.h"
#include "daily/lists/daily_lists_fixture_test.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/misc_do.h"
#include "daily/model/reason_do.h"
#include "timetable/model/misc_td.h"

namespace {

using DailyInformationLists = TDailyListsTest;

// Rows count whole weeks from the start date's week, not calendar week numbers. From 5 January to
// 28 December 2026 is 357 days, 51 weeks on, hence row 52. With two rows per week the second week
// starts at (2 - 1) * 2 + 1 = 3.
TEST(CalendarRows, WeeksCountFromTheStartWeekAcrossAYearEnd) {
  const auto d = [](int y, int m, int day) { return DateValueFromDate(QDate(y, m, day)); };
  struct {
    int date, start;
    bool twoRows;
    int row;
  } cases[] = {
      {d(2027, 2, 1), d(2027, 2, 1), false, 1},   // the start date's own week
      {d(2027, 2, 5), d(2027, 2, 1), false, 1},   // same week
      {d(2027, 2, 8), d(2027, 2, 1), false, 2},   // next Monday
      {d(2027, 2, 8), d(2027, 2, 1), true, 3},    // two rows per week
      {d(2027, 2, 7), d(2027, 2, 1), false, 2},   // a Sunday starts the next week
      {d(2027, 2, 6), d(2027, 2, 1), false, 1},   // Saturday ends it
      {d(2027, 1, 4), d(2026, 12, 21), false, 3}, // over the year end
      {d(2026, 12, 28), d(2026, 1, 5), false, 52}, // the 53rd week of 2026 ...
      {d(2027, 1, 4), d(2026, 1, 5), false, 53},   // ... and the first of 2027 keep rows of their own
  };
  // The date goes into the failure message because the expectation alone would not tell which case
  // of the table failed.
  for (const auto& c : cases)
    EXPECT_EQ(CalendarRowOfDate(c.date, c.start, c.twoRows), c.row) << DateFromDateValue(c.date).toString().toStdString();
}

// Lists the same calendar with fDITimetableDaysShow off and then on. Two weeks and the heading row
// make 3 rows; with a date row and a timetable day row per week they make 5, and week 2 moves from
// row 2 to rows 3 and 4.
TEST_F(DailyInformationLists, TimetableDaysCalendarOneAndTwoRowsPerWeek) {
  Task(DITimetableDays);
  ListDITimetableDays(Grid());
  TAdvStringGrid* g = Grid();
  EXPECT_EQ(Headings(), QStringList({"No", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday"}));
  ASSERT_EQ(g->RowCount(), 3);  // 1 to 14 February 2027: two school weeks
  EXPECT_EQ(g->Cells(0, 2), "2");
  EXPECT_EQ(g->Cells(3, 2), "Wed 10 Feb");
  EXPECT_EQ(CellDate(g, 3, 2), Date(10));
  EXPECT_EQ(g->FontStyles(3, 1), fsBold);  // today, 3 February
  // Thursday, the cell beside today's, shows that the bold style is not spread along the row.
  EXPECT_EQ(g->FontStyles(4, 1), 0);

  RegD()->fDITimetableDaysShow = true;
  ListDITimetableDays(g);
  ASSERT_EQ(g->RowCount(), 5);
  EXPECT_EQ(g->Cells(0, 3), "2");
  EXPECT_EQ(g->Cells(1, 3), "Mon 8 Feb");
  EXPECT_EQ(g->Cells(1, 4), TDayTD::NameListFormatOf(CalDO->DayFromDate(Date(8))));
  // Keeps the comparison above from passing on two empty strings.
  EXPECT_FALSE(g->Cells(1, 4).isEmpty());
  // Row 2 holds the timetable days of week 1, so the day under today's date is bold as well.
  EXPECT_EQ(g->FontStyles(3, 2), fsBold);
}

// Column 1 is Monday, so cell (1, 2) is 8 February, the added cycle start, and (2, 2) is the 9th,
// which has a box without a tick. The closed 2nd has no box at all, which is not the same as an
// unticked one.
TEST_F(DailyInformationLists, CycleStartDatesTickedExceptClosuresAndWhileTheWizardShows) {
  Task(DICycleStartDates);
  CalDO->AddClosureDate(Date(2));
  CalDO->AddRemoveCycleStartDate(true, Date(8));
  ListDITimetableDays(Grid());
  bool state = false;
  EXPECT_FALSE(Grid()->HasCheckBox(2, 1));  // closed 2 February
  ASSERT_TRUE(Grid()->GetCheckBoxState(1, 2, state));
  EXPECT_TRUE(state);
  ASSERT_TRUE(Grid()->GetCheckBoxState(2, 2, state));
  EXPECT_FALSE(state);
  NewFileWizardShown = true;
  ListDITimetableDays(Grid());
  // The flag is global and is put back before the next assertion: a failing ASSERT leaves the test
  // at once and would carry the true value into later tests.
  NewFileWizardShown = false;
  ASSERT_TRUE(Grid()->GetCheckBoxState(1, 2, state));
  EXPECT_FALSE(state);
}

// Ten weekdays less the closed 1 February leave nine dates. The test adds up both columns, so it
// does not depend on which of the two days gets the odd date.
TEST_F(DailyInformationLists, SummaryCountsTheDatesOfEachTimetableDay) {
  Task(DITimetableDaysSummary);
  CalDO->AddClosureDate(Date(1));
  ListDITimetableDaysSummary(Grid());
  TAdvStringGrid* g = Grid();
  // The counts stand in the last row, so its number is read from the grid, and read afresh after
  // the third day is added.
  const int last = g->RowCount() - 1;
  EXPECT_EQ(g->Cells(0, last), "Timetable Days");
  // Nine open school days over a two-day cycle.
  EXPECT_EQ(g->Cells(1, last).toInt() + g->Cells(2, last).toInt(), 9);
  EXPECT_EQ(g->Cells(0, 1), "1");
  EXPECT_EQ(CellDate(g, CalDO->DayFromDate(Date(2))->GetOrderNo(), 1), Date(2));

  DayList()->AddToList("Day 3", "D3", 3, 0, QString());  // a day no date falls on
  ListDITimetableDaysSummary(g);
  EXPECT_EQ(g->Cells(3, g->RowCount() - 1), "0");
}

TEST_F(DailyInformationLists, ParametersOfTheCalendarAndOfANewFile) {
  Task(DICalendarParameters);
  MiscDO->SetEmergencyTeacherSpareField2("Car");
  // Rows 11 to 17 run from Sunday to Saturday, so day 1 ticks row 11 and leaves row 17 unticked.
  CalDO->SetDayUsed(1, true);
  ListDIParameters(Grid());
  TAdvStringGrid* g = Grid();
  ASSERT_EQ(g->RowCount(), 20);
  EXPECT_EQ(g->Cells(0, 1), "Date format");
  EXPECT_EQ(g->Cells(1, 1), FormattedDateFromDate(CalDO->GetActiveDate()));
  EXPECT_EQ(g->Cells(1, 4), "Car");
  EXPECT_EQ(g->Cells(0, 7), "Calendar Parameters");
  EXPECT_EQ(g->Cells(0, 9), "Start timetable day");
  EXPECT_EQ(g->Cells(1, 9), "Day 1");
  EXPECT_EQ(g->Cells(0, 11), "Sunday status");
  EXPECT_EQ(g->Cells(1, 17), "Use Saturdays");
  EXPECT_TRUE(g->CheckBoxState(1, 11));
  EXPECT_FALSE(g->CheckBoxState(1, 17));
  EXPECT_EQ(g->Cells(1, 18), "2 day cycle");
  EXPECT_TRUE(g->HasRadio(1, 19));

  // The new-file task gives a shorter list from the same routine: 13 rows rather than 20, with
  // Sunday at row 4 rather than 11.
  Task(DINewParameters);
  ListDIParameters(g);
  ASSERT_EQ(g->RowCount(), 13);
  EXPECT_EQ(g->Cells(0, 1), "Start date for file");
  EXPECT_EQ(g->Cells(0, 4), "Sunday status");
  EXPECT_EQ(g->Cells(0, 12), "Timetable type");
}

TEST_F(DailyInformationLists, ReasonListsMessagesHeadingsAndCount) {
  Task(DITeacherAbsenceReasons);
  ListDIAbsenceReasons(Grid());
  EXPECT_EQ(Grid()->Cells(0, 0), "No reasons have been entered.");
  // Add mode shows the headings of an empty list where the message would otherwise stand.
  SetAsgAddMode(true);
  ListDIAbsenceReasons(Grid());
  EXPECT_EQ(Headings(), QStringList({"No", "Code", "Reason", "Count"}));
  SetAsgAddMode(false);

  AbsenceReasonDOList->Add(new TAbsenceReasonDO("Sick", "S", "", true, 1));
  AbsenceReasonDOList->Add(new TAbsenceReasonDO("Excursion", "E", "", false, 2));
  ListDIAbsenceReasons(Grid());
  EXPECT_EQ(Row(1), QStringList({"1", "S", "Sick", "Yes"}));
  EXPECT_EQ(Row(2), QStringList({"2", "E", "Excursion", "No"}));
  CancelReasonDOList->Add(new TCancelReasonDO("Exam", "X", "", 1));
  ListDICancellationReasons(Grid());
  EXPECT_EQ(Headings(), QStringList({"No", "Code", "Reason"}));
  EXPECT_EQ(Row(1), QStringList({"1", "X", "Exam"}));
}

// Loads and limits are kept in hundredths: 2000 shows as 20.00, and 1850 - 2000 = -150 as -1.50. A
// limit of -1 shows as NA. Spare fields 2 and 3, the ones given a title here, take the last two
// columns, 17 and 18.
TEST_F(DailyInformationLists, TeacherDetailsWithTheTitledSpareFieldsOnly) {
  Task(DITeacherDetails);
  TTeacherDO* t = Teacher("T1");
  t->fSpareField2 = "two";
  t->fSpareField3 = "three";
  t->SetLoadProposed(2000);
  t->SetFinalLoad(1850);
  t->fCycleLimit = -1;
  t->fOverallLimit = 500;
  GetMiscTD()->fTeacherSpareField2 = "Locker";
  GetMiscTD()->fTeacherSpareField3 = "Car";
  ListDITeacherDetails(Grid());
  TAdvStringGrid* g = Grid();
  ASSERT_EQ(g->ColCount(), 19);
  EXPECT_EQ(g->Cells(17, 0), "Locker");
  EXPECT_EQ(g->Cells(18, 1), "three");
  EXPECT_EQ(g->Cells(17, 1), "two");
  EXPECT_EQ(g->Cells(5, 1), "20.00");
  EXPECT_EQ(g->Cells(7, 1), "-1.50");
  EXPECT_EQ(g->Cells(11, 1), "NA");
  EXPECT_EQ(g->Cells(12, 1), "5.00");
  EXPECT_EQ(g->FixedCols(), 8);
  EXPECT_EQ(g->Comment(8, 0), "Eligible to take replacements");
}

TEST_F(DailyInformationLists, EmergencyTeacherColumnsFollowTheDisplayFieldsSetting) {
  Task(DIEmergencyTeacherDetails);
  ListDIEmergencyTeacherDetails(Grid());
  EXPECT_EQ(Grid()->Cells(0, 0), "No emergency teachers have been entered.");
  EmergencyTeacherDOList->AddEmergencyTeacher(new TEmergencyTeacherDO(
      "Brown", "Bea", "", "BB", "Ms", "", "", "", "", "", "", "555", "", "", "", 80, 1));
  RegD()->fShowDisplayFields = "000010000000000000";
  ListDIEmergencyTeacherDetails(Grid());
  EXPECT_EQ(Headings(), QStringList({"No", "Full Name", "Code"}));
  EXPECT_EQ(Grid()->Cells(2, 1), "BB");
  // Beyond the eighteenth character nothing counts; a titled spare field is headed by its title.
  MiscDO->SetEmergencyTeacherSpareField1("Car");
  EmergencyTeacherDOList->Item(0)->fSpareField1 = "Red";
  // The ones are characters 6, 11 and 16, giving Priority, Phone and the spare field, and
  // characters 19 and 20, which add no column.
  RegD()->fShowDisplayFields = "00000100001000010011";
  ListDIEmergencyTeacherDetails(Grid());
  EXPECT_EQ(Headings(), QStringList({"No", "Full Name", "Priority", "Phone", "Car"}));
  EXPECT_EQ(Row(1).mid(2), QStringList({"80", "555", "Red"}));
}

TEST_F(DailyInformationLists, ReminderNotesByTheDisplaySetting) {
  Task(DIReminderNotes);
  ListDIReminderNotes(Grid());
  EXPECT_EQ(Grid()->Cells(0, 0), "No reminder notes have been entered.");
  CalDO->SetActiveDate(Date(2));
  AddReminderNoteDO("Staff meeting", Date(1));
  struct {
    int setting;
    QString first;
  } cases[] = {{0, "1"}, {1, "No reminder notes have been entered for the selected date or later"},
               {2, "No reminder notes have been entered for the selected date or later"}};
  for (const auto& c : cases) {
    RegD()->fDisplayIndexReminderNotes = c.setting;
    ListDIReminderNotes(Grid());
    // With setting 0 the note's number stands in row 1, below the headings; with 1 and 2 the note
    // of 1 February lies before the active date, so the message takes cell (0, 0).
    EXPECT_EQ(Grid()->Cells(0, c.setting == 0 ? 1 : 0), c.first) << c.setting;
  }
  RegD()->fDisplayIndexReminderNotes = 0;
  ListDIReminderNotes(Grid());
  EXPECT_EQ(Row(1).mid(2), QStringList({"Staff meeting"}));
  EXPECT_EQ(CellDate(Grid(), 1, 1), Date(1));
}

// Columns 13 and 14 have width 0 but keep their text, the last one the teacher's GUID, so a row
// can still be matched to its record.
TEST_F(DailyInformationLists, PreviousTeachersKeepTheirHiddenColumns) {
  Task(DIPreviousTeacherDetails);
  ListDIPreviousTeacherDetails(Grid());
  EXPECT_EQ(Grid()->Cells(0, 0), "No previous teachers are recorded.");
  auto* old = new TTeacherDO("Smith", "Al", "", "AS", "", "", "", "", "", "", 1000, 0, -1, 0, 0, 0, 1, false, false);
  PreviousTeacherDOList->AddTeacher(old);
  EmergencyTeacherDOList->AddEmergencyTeacher(
      new TEmergencyTeacherDO("Smith", "Al", "", "AS", "", "", "", "", "", "", "", "", "", "", "", 0, 1));
  ListDIPreviousTeacherDetails(Grid());
  EXPECT_EQ(Grid()->Cells(13, 1), "-1");
  EXPECT_EQ(Grid()->Cells(14, 1), old->GetGuid());
  EXPECT_EQ(Grid()->ColWidths(13), 0);
  EXPECT_EQ(Grid()->ColWidths(14), 0);
}

}  // namespace
