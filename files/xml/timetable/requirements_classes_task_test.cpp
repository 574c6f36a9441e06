// The classes sheets of the requirements task on the sample school: created from the data, every class is a
// non-split class; a group held twice on one day gives the spread compromise, the others hold; a teacher
// given to a second class in one period shows the clash on both rows.
#include <gtest/gtest.h>

#include "files/xml/timetable/requirements_task_fixture_test.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/teacher_td.h"

namespace {

class RequirementsClassesTask : public TRequirementsTaskTest {
protected:
  void SetUp() override {
    TRequirementsTaskTest::SetUp();
    ShowRequirements();
  }
};

TEST_F(RequirementsClassesTask, TheSampleGivesSpreadCompromisesAndNoSplitClasses) {
  Choose("Split Classes");
  EXPECT_EQ(S().NoRequire(), 0);
  Choose("Non-Split Classes");
  ASSERT_EQ(S().NoRequire(), 18);
  // The sample holds every group once a day: all rows hold.
  for (int r = 1; r <= S().NoRequire(); ++r)
    if (r != 15 && r != 18) EXPECT_EQ(Cell("Result", r), "Achieved") << r;
  // 7A C moved from Tuesday P5 to Wednesday P3, where its teacher, room and roll class are free: twice on
  // Wednesday.
  TGroupTD* science7 = ClassGroupList()->Item(2)->fGroup;
  ASSERT_EQ(science7->RollClassCodeAndBlock(), "7A C");
  science7->DeletePeriodObjAllocated(PeriodList()->Item(10));
  science7->AllocatePeriod(PeriodList()->Item(14), true);
  Click("Refresh");
  EXPECT_EQ(Cell("Result", 1), "Achieved");
  EXPECT_EQ(Cell("Result", 2), "Achieved");
  EXPECT_EQ(Cell("Result", 3), "Compromised");
  EXPECT_EQ(Cell("Remarks", 3).toStdString(), "Mon P4, Wed P5, Thu P3, Fri P6, Wed P3 (Spread issue on  D3  10211)");
  // The two 9SCI classes are one group: each row finds both and the other's teacher is not listed.
  EXPECT_EQ(Cell("Result", 15), "Data Incorrect");
  EXPECT_EQ(Cell("Remarks", 15), " An unlisted teacher T2 takes the class 9SCI on Mon P3.");
  EXPECT_EQ(Cell("Remarks", 18), " An unlisted teacher T7 takes the class 9SCI on Mon P3.");
  int compromised = 0;
  for (int r = 1; r <= S().NoRequire(); ++r) {
    const TResultTypes result = S().Row(r).RequireResult;
    if (r == 15 || r == 18) continue;
    EXPECT_TRUE(result == Achieved || result == Compromised) << r;
    if (result == Compromised) {
      ++compromised;
      EXPECT_TRUE(S().Row(r).RequireRemarksMessage.contains(" (Spread issue on ")) << r;
    }
  }
  EXPECT_EQ(compromised, 1);
}

// T8 takes 8MAT (8A B) on Monday P5 and is given 7MAT (7A B) then as well.
TEST_F(RequirementsClassesTask, ATeacherGivenTwoClassesAtOnceCompromisesBothRows) {
  TClassTD* maths7 = ClassGroupList()->Item(1)->GetListClasses()->First();
  TTeacherTD* t8 = TeacherList()->Item(7);
  TPeriodTD* monday5 = PeriodList()->Item(4);
  ASSERT_EQ(maths7->GetClassGroup()->RollClassCodeAndBlock(), "7A B");
  ASSERT_EQ(t8->GetCode(), "T8");
  maths7->ListClassTeacherEditsAdd(monday5, t8, "");
  Choose("Non-Split Classes");
  ASSERT_TRUE(Type(Column("Teacher(s)"), 2, "T2, T8"));
  Click("Refresh");
  EXPECT_EQ(Cell("Result", 2), "Compromised");
  EXPECT_EQ(Cell("Remarks", 2), "Mon P5, Tue P3, Wed P6, Thu P2, Fri P5. Clash on: Mon P5: Teacher: T8  8A B (8MAT) "
                                "clashes with 7A B (7MAT) ");
  EXPECT_EQ(Cell("Result", 8), "Compromised");
  EXPECT_EQ(Cell("Remarks", 8), "Mon P5, Tue P3, Wed P6, Thu P4, Fri P2. Clash on: Mon P5: Teacher: T8  7A B (7MAT) "
                                "clashes with 8A B (8MAT) ");
  // Without the clash both rows hold again.
  maths7->ListClassTeacherEditsRemove(monday5);
  Click("Refresh");
  EXPECT_EQ(Cell("Result", 2), "Achieved");
  EXPECT_EQ(Cell("Result", 8), "Achieved");
}

}  // namespace
