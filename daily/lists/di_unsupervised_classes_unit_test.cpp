#include "daily/lists/di_unsupervised_classes_unit.h"

#include <gtest/gtest.h>

#include "daily/lists/daily_lists_fixture_test.h"
#include "daily/lists/information_lists_do.h"
#include "daily/model/file_lists_do.h"
#include "testing/scripted_responder.h"

namespace {

class DailyUnsupervisedClasses : public TDailyListsTest {};

TEST_F(DailyUnsupervisedClasses, DeletingARowTakesEveryClassOfItAndAllAfterTheQuestion) {
  Task(DIUnsupervisedClasses);
  TRollClassTD* sevenA = RollClass("7A");
  TClassTD* first = Lesson(sevenA, "MA", Teacher("AL"), {1});
  TClassTD* art = Lesson(sevenA, "AR", Teacher("BO"), {2});
  TClassTD* other = Lesson(RollClass("7B"), "MA", Teacher("CY"), {1});
  Build();
  for (TClassTD* cls : {first, art, other}) UnsupervisedClassList()->Add(cls);
  ListDIUnSupervisedClasses(Grid());
  ASSERT_EQ(Row(1), QStringList({"1", "7A", first->GetClassName()->NameListFormat()}));
  Grid()->SetRow(1);
  DIUnsupervisedClassesUnit::DeleteClass();
  EXPECT_EQ(UnsupervisedClassList()->Count(), 2);
  EXPECT_FALSE(UnsupervisedClassList()->Contains(first));
  EXPECT_TRUE(UnsupervisedClassList()->Contains(other));  // same class name, other roll class

  Responder().Answer(mrNo);
  DIUnsupervisedClassesUnit::DeleteAllClasses();
  EXPECT_EQ(Responder().LastText(), kDODeleteAllUnsupervised);
  EXPECT_EQ(UnsupervisedClassList()->Count(), 2);
  Responder().Answer(mrYes);
  DIUnsupervisedClassesUnit::DeleteAllClasses();
  EXPECT_TRUE(UnsupervisedClassList()->IsEmpty());
  EXPECT_EQ(Grid()->Cells(0, 0), "No Unsupervised Classes have been entered.");
}

}  // namespace
