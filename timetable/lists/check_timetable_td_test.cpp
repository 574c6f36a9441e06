#include "timetable/lists/check_timetable_td.h"

#include <gtest/gtest.h>

#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/processing_lists_fixture_test.h"
#include "timetable/model/period_lookup_index_td.h"
#include "timetable/model/reg_t.h"

namespace {

class CheckTimetable : public TProcessingListsTest {
protected:
  static QString Name(const char* code) { return ClassNameList()->ItemFromCode(code)->NameListFormat(); }
  QStringList Texts(int col) const {
    QStringList texts;
    for (int row = 1; row < grid.RowCount(); ++row) texts << grid.Cells(col, row);
    return texts;
  }
};

TEST_F(CheckTimetable, NothingWrongShowsTheMessage) {
  Allocate(a2, 1, 1);
  ListTPCheckTimetable(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "There is no data applicable to this display.");
  EXPECT_EQ(grid.RowCount(), 1);
}

TEST_F(CheckTimetable, ASharedTeacherOfTwoGroupsIsOneRowLowerClassGroupFirst) {
  Allocate(b2, 1, 1);
  Allocate(a2, 1, 1);  // both T1
  ListTPCheckTimetable(&grid);
  EXPECT_EQ(grid.Rows(0), QStringList({"No", "Day", "Period", "Type", "Name", "Details"}));
  ASSERT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.Rows(1), QStringList({"1", Period(1, 1)->fDay->NameListFormat(), Period(1, 1)->NameListFormat(),
                                       "Teacher", fT[0]->NameListFormat(), "7A " + Name("7A2") + " & 7B " + Name("7B2")}));
  EXPECT_EQ(grid.FixedCols(), 1);
}

TEST_F(CheckTimetable, OneGroupsClashIsMetInBothOrdersUnlessDuplicatesAreExcluded) {
  Class(a3, ClassName("7A3B"), fT[1], fR[1]);  // T2 in R2 beside 7A's own T2 in R2
  MakeGroups();
  Allocate(a3, 2, 1);
  ListTPCheckTimetable(&grid);
  EXPECT_EQ(Texts(3), QStringList({"Teacher", "Room", "Teacher", "Room"}));
  EXPECT_EQ(grid.Cells(5, 1), grid.Cells(5, 3));
  EXPECT_EQ(grid.Cells(4, 2), fR[1]->NameListFormat());
  RegT->fTPCheckTimetableExclDuplicates = true;
  ListTPCheckTimetable(&grid);
  EXPECT_EQ(Texts(3), QStringList({"Teacher", "Room"}));
  RegT->fTPCheckTimetableExclDuplicates = false;
  RegT->fTPCheckTimetableExclSharedTeachersAndRooms = true;  // both share teacher and room with all
  ListTPCheckTimetable(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "There is no data applicable to this display.");
}

// Clashes through teachers and through rooms come in the order of the walk over the pairs of groups, not
// teachers' before rooms'.
TEST_F(CheckTimetable, ClashesFollowTheGroupsOrderWhateverTheyShare) {
  Allocate(a2, 1, 1);  // T1 in R1
  Allocate(a3, 1, 1);  // T2 in R2
  Allocate(b2, 1, 1);  // T1 in R2
  Allocate(e1, 1, 1);  // T2 in R1
  ListTPCheckTimetable(&grid);
  EXPECT_EQ(Texts(3), QStringList({"Teacher", "Room", "Room", "Teacher"}));
  EXPECT_EQ(Texts(4), QStringList({fT[0]->NameListFormat(), fR[0]->NameListFormat(), fR[1]->NameListFormat(),
                                   fT[1]->NameListFormat()}));
  EXPECT_EQ(Texts(0), QStringList({"1", "2", "3", "4"}));
}

// The rows are the same whether the groups at each period are found by walking them or on the period index.
TEST_F(CheckTimetable, TheSameRowsFromTheGroupsAndFromThePeriodIndex) {
  Class(a3, ClassName("7A3B"), fT[1], fR[1]);
  MakeGroups();
  Allocate(a3, 2, 1);
  Allocate(b2, 1, 1);
  Allocate(a2, 1, 1);
  ListTPCheckTimetable(&grid);
  QList<QStringList> walked;
  for (int row = 0; row < grid.RowCount(); ++row) walked << grid.Rows(row);
  ASSERT_EQ(walked.size(), 6);
  const int builds = PeriodLookupIndex::Builds();
  {
    TPeriodLookupScope lookups;
    ListTPCheckTimetable(&grid);
    EXPECT_GT(PeriodLookupIndex::Builds(), builds);
    EXPECT_TRUE(PeriodLookupIndex::Serves(Period(1, 1)));
  }
  QList<QStringList> indexed;
  for (int row = 0; row < grid.RowCount(); ++row) indexed << grid.Rows(row);
  EXPECT_EQ(indexed, walked);
}

TEST_F(CheckTimetable, MissingRoomsUnavailabilityAndRoomUsage) {
  Class(e2, ClassName("LIB"), Teacher("T6"), nullptr);
  MakeGroups();
  fT[2]->ListPeriodsUnavailableAdd(Period(1, 2), "", false);
  Allocate(e2, 1, 2);  // T3 unavailable; the LIB class has no room
  Allocate(e1, 2, 1);
  Allocate(f1, 2, 1);  // both ENG classes of the one-room RUR
  ListTPCheckTimetable(&grid);
  const QStringList types = Texts(3);
  ASSERT_EQ(types, QStringList({"No Room", "Teacher", "RUR (Class)", "Room Usage"}));
  EXPECT_EQ(grid.Cells(5, 1), "8A " + Name("LIB"));
  EXPECT_EQ(grid.Cells(4, 1), "");
  EXPECT_EQ(grid.Cells(5, 2), "Class when Unavailable");
  EXPECT_EQ(grid.Cells(5, 3), "Class is in a RUR (ENG) and this lesson, 8B " + Name("ENG") +
                                  ", has been assigned Room " + fR[2]->NameListFormat() + " which is not in the RUR");
  EXPECT_EQ(grid.Cells(4, 4), "ENG");
  EXPECT_EQ(grid.Cells(5, 4), "2 Classes for, 1 Rooms");
}

}  // namespace
