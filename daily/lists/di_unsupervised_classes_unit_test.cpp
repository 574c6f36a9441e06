/*
 * Tests adding and deleting on the unsupervised classes screen, checking both the shared class
 * list and the grid drawn from it. Adding is driven through its two dialogs by replies queued
 * beforehand, while deleting starts from the grid's current row. Classes of a second roll class
 * with the same class name are present throughout, to show that the name alone never decides.
 */
#include "daily/lists/di_unsupervised_classes_unit.h"

#include <gtest/gtest.h>

#include "daily/lists/daily_lists_fixture_test.h"
#include "daily/lists/information_lists_do.h"
#include "daily/model/file_lists_do.h"
#include "core/the_number.h"
#include "testing/scripted_responder.h"
#include "ui/dialogs/include_exclude_form.h"
#include "ui/dialogs/name_pick_form.h"

#include <QListWidget>
#include <memory>

namespace {

class DailyUnsupervisedClasses : public TDailyListsTest {
protected:
  void SetUp() override {
    TDailyListsTest::SetUp();
    // AddClass stores the picked roll class's order number through this object, so it has to exist
    // before any test runs.
    CreateTheNumberObject();
  }
  void TearDown() override {
    // The dialogs and the number object are released before the base fixture is taken down, the
    // reverse of the order in SetUp.
    FreeIncludeExcludeForms();
    FreeNamePickF();
    FreeTheNumberObject();
    TDailyListsTest::TearDown();
  }
  // The roll class picked by its code, then the class names offered taken (all, or none with Cancel).
  static QStringList AddClassPicking(const QString& rollClass, bool AOk) {
    // Shared ownership, because the list is filled inside a handler that the responder holds and
    // runs later, during AddClass.
    auto offered = std::make_shared<QStringList>();
    Responder().AnswerWith([rollClass](const TModalRequest& request) {
      auto& form = *static_cast<TNamePickF*>(request.form);
      form.cbNamePickClick(int(form.Entries().indexOf(rollClass)));
      return TModalReply{mrOk, false, {}};
    });
    // Second dialog: the offered names are noted before everything is included. The names are
    // moved across even for Cancel, so the test shows that a cancelled selection is dropped.
    Responder().AnswerWith([offered, AOk](const TModalRequest& request) {
      auto* form = static_cast<TIncludeExcludeF*>(request.form);
      for (int i = 0; i < form->SrcList->count(); ++i) *offered << form->SrcList->item(i)->text();
      form->BitBtnIncludeAllClick();
      return TModalReply{AOk ? mrOk : mrCancel, false, {}};
    });
    // Both replies are already queued here, in the order in which the dialogs open.
    DIUnsupervisedClassesUnit::AddClass();
    return *offered;
  }
};

TEST_F(DailyUnsupervisedClasses, AddingARollClassesClassesTakesEachOnceAndSorts) {
  Task(DIUnsupervisedClasses);
  TRollClassTD* sevenA = RollClass("7A");
  TRollClassTD* sevenB = RollClass("7B");
  // Three classes share one name but have different teachers, which separates counting names from
  // counting classes.
  TClassTD* maths[] = {Lesson(sevenA, "MA", Teacher("AL"), {1}), Lesson(sevenA, "MA", Teacher("BO"), {2}),
                       Lesson(sevenA, "MA", Teacher("CY"), {3})};
  TClassTD* art = Lesson(sevenA, "AR", Teacher("DI"), {1});
  TClassTD* other = Lesson(sevenB, "MA", Teacher("EV"), {2});
  Build();
  // The 7B class goes in first, so finding it last at the end proves that the list was sorted and
  // not merely appended to.
  UnsupervisedClassList()->Add(other);

  EXPECT_EQ(AddClassPicking("7A", false), QStringList({"MA", "AR"}));  // offered once each
  EXPECT_EQ(UnsupervisedClassList()->Count(), 1);                      // Cancel adds nothing

  AddClassPicking("7A", true);
  // One class from before, three for maths and one for art make five.
  ASSERT_EQ(UnsupervisedClassList()->Count(), 5);
  EXPECT_EQ(UnsupervisedClassList()->Items(0), art);  // 7A first, class-name code order
  for (TClassTD* cls : maths) EXPECT_TRUE(UnsupervisedClassList()->Contains(cls));
  EXPECT_EQ(UnsupervisedClassList()->Items(4), other);
  // The heading row counts as well: one heading and three class rows give four.
  EXPECT_EQ(Grid()->RowCount(), 4);  // 7A AR, 7A MA (three classes, one row), 7B MA
  EXPECT_EQ(Row(2), QStringList({"2", "7A", maths[0]->GetClassName()->NameListFormat()}));

  AddClassPicking("7A", true);
  EXPECT_EQ(UnsupervisedClassList()->Count(), 5);  // nothing twice
}

TEST_F(DailyUnsupervisedClasses, DeletingARowTakesEveryClassOfItAndAllAfterTheQuestion) {
  Task(DIUnsupervisedClasses);
  TRollClassTD* sevenA = RollClass("7A");
  TClassTD* first = Lesson(sevenA, "MA", Teacher("AL"), {1});
  TClassTD* art = Lesson(sevenA, "AR", Teacher("BO"), {2});
  TClassTD* other = Lesson(RollClass("7B"), "MA", Teacher("CY"), {1});
  Build();
  // Adding straight to the list skips the sort in AddClass, so MA stays ahead of AR and takes row
  // 1.
  for (TClassTD* cls : {first, art, other}) UnsupervisedClassList()->Add(cls);
  ListDIUnSupervisedClasses(Grid());
  ASSERT_EQ(Row(1), QStringList({"1", "7A", first->GetClassName()->NameListFormat()}));
  // DeleteClass reads the roll class and the class name from the current row, so the row must be
  // set first.
  Grid()->SetRow(1);
  DIUnsupervisedClassesUnit::DeleteClass();
  EXPECT_EQ(UnsupervisedClassList()->Count(), 2);
  EXPECT_FALSE(UnsupervisedClassList()->Contains(first));
  EXPECT_TRUE(UnsupervisedClassList()->Contains(other));  // same class name, other roll class

  // A refusal must leave both remaining classes in place before the same call is confirmed.
  Responder().Answer(mrNo);
  DIUnsupervisedClassesUnit::DeleteAllClasses();
  EXPECT_EQ(Responder().LastText(), kDODeleteAllUnsupervised);
  EXPECT_EQ(UnsupervisedClassList()->Count(), 2);
  Responder().Answer(mrYes);
  DIUnsupervisedClassesUnit::DeleteAllClasses();
  EXPECT_TRUE(UnsupervisedClassList()->IsEmpty());
  // The text in the first cell shows that the grid was redrawn after the list was emptied.
  EXPECT_EQ(Grid()->Cells(0, 0), "No Unsupervised Classes have been entered.");
}

}  // namespace
