/*
 * Checks the unavailability lists, the label of included periods and the lists of free teachers
 * and rooms, on the model and grid of the shared processing fixture. Each test changes the model,
 * runs a list into the same grid and compares cells, so it also shows that a list replaces what
 * the one before it left there.
 */
#include "timetable/lists/unavailability_lists_td.h"

#include <gtest/gtest.h>

#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/processing_lists_fixture_test.h"
#include "timetable/model/reg_t.h"

namespace {

class UnavailabilityLists : public TProcessingListsTest {
protected:
  // Builds the text of one label entry as the label does outside the blocking stage: day code, a
  // space, period code.
  QString Entry(int day, int period) { return TBaseName::CodeOf(Period(day, period)->fDay) + " " + Period(day, period)->GetCode(); }
};

TEST_F(UnavailabilityLists, EachUnavailablePeriodOfATeacherIsARow) {
  // The periods are added out of order, so the rows checked below prove the sorting. The second
  // teacher has order number 2, hence the "2" in the first column.
  fT[1]->ListPeriodsUnavailableAdd(Period(2, 1), "Course", true);
  fT[1]->ListPeriodsUnavailableAdd(Period(1, 3), "", false);
  fT[1]->ListPeriodsUnavailableAdd(Period(1, 1), "Bus", false);
  ListTPTeachersUnavailable(&grid);
  EXPECT_EQ(grid.Rows(0), QStringList({"No", "Teacher", "Day", "Period", "Type", "Reason"}));
  EXPECT_EQ(grid.Comment(4, 0), "U - Unavailable; N - Not at school");
  ASSERT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.FixedCols(), 2);
  const QString name = fT[1]->NameListFormat();
  EXPECT_EQ(grid.Rows(1), QStringList({"2", name, Period(1, 1)->fDay->NameListFormat(), Period(1, 1)->NameListFormat(), "U", "Bus"}));
  EXPECT_EQ(grid.Cells(3, 2), Period(1, 3)->NameListFormat());
  EXPECT_EQ(grid.Rows(3).mid(0, 2), QStringList({"2", name}));
  // Period 1 of day 2 was added first but sorts last. Its true argument marks the teacher as not
  // at school, which gives N in place of U.
  EXPECT_EQ(grid.Cells(4, 3), "N");
}

TEST_F(UnavailabilityLists, EmptyListsGiveTheirMessages) {
  ListTPTeachersUnavailable(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "No teachers have been specified as unavailable or not at school for any periods");
  ListTPRoomsUnavailable(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "No rooms have been specified as unavailable for any periods");
  ListTPMeetingsUnavailable(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "No meetings have been specified as unavailable for any periods");
  ListTPGroupsUnavailable(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "No roll class groups have been specified as unavailable for any periods");
  // One entry is enough to turn the message back into a normal list with headings in row 0.
  fR[0]->ListPeriodsUnavailableAdd(Period(1, 2), "Exams");
  ListTPRoomsUnavailable(&grid);
  EXPECT_EQ(grid.Rows(1), QStringList({"1", fR[0]->NameListFormat(), Period(1, 2)->fDay->NameListFormat(),
                                       Period(1, 2)->NameListFormat(), "Exams"}));
}

TEST_F(UnavailabilityLists, GroupsShowTheirClassGroupsAndMayShareADaysRow) {
  a1->fGroup->ListPeriodsUnavailableAdd(Period(1, 2), "Trip");
  a1->fGroup->ListPeriodsUnavailableAdd(Period(1, 3), "Trip");
  a1->fGroup->ListPeriodsUnavailableAdd(Period(2, 1), "Trip");
  // Keeps the order of the groups before any listing, so that the end of the test can tell whether
  // the list's own sorting was undone.
  const QList<TGroupTD*> before = [] {
    QList<TGroupTD*> groups;
    for (TGroupTD* g : GroupTDList->Records()) groups << g;
    return groups;
  }();
  ListTPGroupsUnavailable(&grid);
  ASSERT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.Rows(0).mid(4), QStringList({"Reason", "1", "2"}));  // the MRCG: two class groups
  EXPECT_EQ(grid.Rows(1).mid(4), QStringList({"Trip", "7A A", "7B A"}));
  RegT->fTPGroupsUnavailableDaySameRow = true;
  ListTPGroupsUnavailable(&grid);
  // The two periods of day 1 now share a row and day 2 has its own: two rows and the headings,
  // where there were three and the headings.
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cells(3, 1), Period(1, 2)->NameListFormat() + ", " + Period(1, 3)->NameListFormat());
  EXPECT_EQ(grid.Cells(3, 2), Period(2, 1)->NameListFormat());
  int k = 0;
  for (TGroupTD* g : GroupTDList->Records()) EXPECT_EQ(g, before[k++]);  // the usual order again
}

TEST_F(UnavailabilityLists, IncludedPeriodsLabel) {
  EXPECT_EQ(IncludedPeriodsLabel(false), "");
  // Includes the first three periods, all of them on day 1.
  for (TPeriodTD* period : PeriodList()->Records()) period->fIncluded = period->GetOrderNo() <= 3;
  EXPECT_EQ(IncludedPeriodsLabel(false), " " + Entry(1, 1) + ", " + Entry(1, 2) + ", " + Entry(1, 3));
  // Leaving out a single period is enough to make the label appear, and the many that remain push
  // it past its length limit.
  for (TPeriodTD* period : PeriodList()->Records()) period->fIncluded = period->GetOrderNo() != 30;
  const QString label = IncludedPeriodsLabel(false);
  EXPECT_TRUE(label.endsWith("..more..")) << label.toStdString();
  // Removes the 8 characters of "..more..", leaving the entries alone.
  const QString entries = label.chopped(8);
  EXPECT_GT(entries.size(), 100);
  // Takes away the last entry and the 2 characters of its separator. What is left must fit in 100,
  // which proves that the label stopped at the first entry to pass the limit.
  EXPECT_LE(entries.size() - entries.split(", ").last().size() - 2, 100);
}

TEST_F(UnavailabilityLists, UnscheduledTeachersAndRoomsAreFreeInEveryIncludedPeriod) {
  Allocate(a2, 1, 1);  // T1 in R1
  // Only period 1 stays included, the one in which T1 and R1 are taken, so number 1 is missing
  // from both lists.
  for (TPeriodTD* period : PeriodList()->Records()) period->fIncluded = period->GetOrderNo() == 1;
  ListTPUnscheduledTeachers(&grid);
  EXPECT_EQ(grid.Rows(0), QStringList({"No", "Teacher"}));
  EXPECT_EQ(grid.Cols(0), QStringList({"No", "2", "3", "4", "5"}));
  ListTPUnscheduledRooms(&grid);
  EXPECT_EQ(grid.Cols(0), QStringList({"No", "2", "3", "4"}));
  // These allocations take up the remaining rooms in period 1, so the list has only its message to
  // show.
  for (TClassGroupTD* cg : {a1, a3, b3, e2, f2}) Allocate(cg, 1, 1);
  ListTPUnscheduledRooms(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "There are no rooms unscheduled for all selected periods.");
}

}  // namespace
