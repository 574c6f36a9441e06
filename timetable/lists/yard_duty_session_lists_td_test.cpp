#include "timetable/lists/yard_duty_session_lists_td.h"

#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "testing/scripted_responder.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

// Two days of three periods coded "1" to "3"; areas Hall (1) and Oval (2).
class YardDutySessionLists : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    MakeCycle(2, 3);
    kim = Teacher("KIM");
    hall = new TYardDutyAreaTD("Hall", "H", "", 1, 1);
    oval = new TYardDutyAreaTD("Oval", "O", "", 1, 2);
    YardDutyAreaTDList->Add(hall);
    YardDutyAreaTDList->Add(oval);
    SetTheNumber(1, lnDayTD);
  }
  TTeacherTD* kim = nullptr;
  TYardDutyAreaTD *hall = nullptr, *oval = nullptr;
  TAdvStringGrid grid;
};

TEST_F(YardDutySessionLists, LoadsLandAroundTheirPeriods) {
  AddYardDuty(oval, 1, 2, 150, 1, false, "Lunch", "L", "KIM", "");  // after period 2
  AddYardDuty(hall, 1, 1, 50, 1, true, "Early", "E", "", "");       // before period 1
  AddYardDuty(hall, 2, 1, 75, 1, false, "", "", "", "");            // another day

  ListTIYardDutySessionsAndLoads(&grid);

  // Each period has one column before it (empty heading) and one after it (" ").
  EXPECT_EQ(grid.Rows(0), QStringList({"No", "Area", "", "1", " ", "", "2", " ", "", "3", " "}));
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Rows(1), QStringList({"1", hall->NameListFormat(), "0.50", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(grid.Rows(2), QStringList({"2", oval->NameListFormat(), "", "", "", "", "", "1.50", "", "", ""}));
  EXPECT_EQ(grid.Comment(7, 2), "Teacher: " + kim->GetName());
  EXPECT_FALSE(grid.HasComment(2, 1));
  EXPECT_EQ(grid.FixedCols(), 2);
}

TEST_F(YardDutySessionLists, SessionNamesOfTheCurrentDay) {
  ListTIYardDutySessionNames(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "No yard duties load values have been specified for this day - refer to task " +
                                  BranchLabelFromTaskTD(TIYardDutySessionsAndLoads));

  AddYardDuty(oval, 1, 2, 150, 1, false, "Lunch", "L", "", "");
  AddYardDuty(oval, 2, 2, 150, 1, false, "Late", "LT", "", "");
  ListTIYardDutySessionNames(&grid);
  EXPECT_EQ(grid.Rows(0), QStringList({"Time", "Session Name", "Session Code"}));
  ASSERT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.Cells(1, 1), "Lunch");
  EXPECT_EQ(grid.Cells(2, 1), "L");
  EXPECT_FALSE(grid.Cells(0, 1).isEmpty());
}

TEST_F(YardDutySessionLists, UnplacedDutiesWithDuplicatePeriodCodesWarnOnce) {
  // Period 3 shares period 1's code: its three sessions before are looked up at period 1's column, which
  // has one column before it, so the first two would land on the fixed columns.
  for (int session = 1; session <= 3; ++session) AddYardDuty(oval, 1, 3, 50, session, true, "", "", "", "");
  ListTIYardDutySessionsAndLoads(&grid);
  EXPECT_TRUE(Responder().Texts().isEmpty());  // codes all differ: every duty has its column

  Period(1, 3)->SetCode("1");
  Responder().Answer(mrOk);
  ListTIYardDutySessionsAndLoads(&grid);
  ASSERT_EQ(Responder().Texts().size(), 1);
  EXPECT_TRUE(Responder().Texts()[0].startsWith("This display is inaccurate because there are duplicate period codes"));
  EXPECT_EQ(grid.Cells(0, 2), "2");
  EXPECT_EQ(grid.Cells(1, 2), oval->NameListFormat());  // the fixed columns are never written over
}

}  // namespace
