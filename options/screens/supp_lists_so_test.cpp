#include "options/screens/supp_lists_so.h"

#include <gtest/gtest.h>

#include "core/global_values.h"
#include "core/reg_core.h"
#include "core/the_number.h"
#include "options/model/reg_s.h"
#include "options/screens/options_screens_fixture_test.h"
#include "ui/grid/supp_list_form.h"

namespace {

// The main grid holds a sheet of the task; the student sublist records the students it is given.
class SuppListsSO : public TOptionsListsScreensTest {
protected:
  void SetUp() override {
    TOptionsListsScreensTest::SetUp();
    RegCore = new TRegCore;
    english = Option("English", "ENG");
    maths = Option("Maths", "MAT");
    a = Student("A", 1, {Sub(english)});
    b = Student("B", 1, {Sub(english), Sub(maths)});
    SuppSublistsSO().ListStudentsFromList = [this](TAdvStringGrid*, QList<TStudentSO*>* AList, TClassSO* AClass, bool AFree) {
      shown = *AList;
      shownClass = AClass;
      if (AFree) delete AList;
    };
  }
  void TearDown() override {
    SuppSublistsSO() = {};
    delete RegCore;
    RegCore = nullptr;
    TOptionsListsScreensTest::TearDown();
  }
  bool ShownAt(int ACol, int ARow) {
    GetAsg()->SetCol(ACol);
    GetAsg()->SetRow(ARow);
    return ShowSupplistSO(false);
  }
  TOptionRwSO *english = nullptr, *maths = nullptr;
  TStudentSO *a = nullptr, *b = nullptr;
  QList<TStudentSO*> shown;
  TClassSO* shownClass = nullptr;
  TAdvStringGrid supp;
};

TEST_F(SuppListsSO, WhetherATaskShowsItsListForTheSelectedCell) {
  // Tallies: columns up to 7 show none.
  Sheet(SITallies, 11, 3, {"No", "Option", "", "", "", "", "", "", "Noms", "Res", "Pref 1"});
  EXPECT_FALSE(ShownAt(7, 1));
  EXPECT_TRUE(ShownAt(8, 1));
  EXPECT_TRUE(ShowSupplistSO(true));
  RegCore->fSuppListShow = false;
  EXPECT_FALSE(ShownAt(8, 1));
  EXPECT_TRUE(ShowSupplistSO(true));  // the task has one, switched off or not
  RegCore->fSuppListShow = true;

  // Success rates: the four summary rows at the bottom show none.
  Sheet(SPSuccessRate, 4, 8, {"Pref", "Assigned", "Not Assigned", "Success %"});
  EXPECT_TRUE(ShownAt(1, 1));
  EXPECT_TRUE(ShownAt(2, 3));
  EXPECT_FALSE(ShownAt(1, 4));
  EXPECT_FALSE(ShownAt(3, 1));

  // Option constraints: rows 0 and 1 show none, nor a column without its group.
  Sheet(SIOCNotNominated, 3, 4);
  EXPECT_FALSE(ShownAt(1, 1));
  EXPECT_FALSE(ShownAt(1, 2));

  // A task without a list.
  Sheet(SIOptionDetails, 3, 3);
  EXPECT_FALSE(ShownAt(1, 1));
  EXPECT_FALSE(ShowSupplistSO(true));
}

TEST_F(SuppListsSO, TheCellsStudentsAndTheTitle) {
  // The success rate of preference 2: b's Maths has no class.
  Sheet(SPSuccessRate, 4, 7, {"Pref", "Assigned", "Not Assigned", "Success %"});
  GetAsg()->SetCol(2);
  GetAsg()->SetRow(2);
  TheSuppListSO(&supp);
  EXPECT_EQ(shown, QList<TStudentSO*>({b}));
  EXPECT_EQ(TheSuppListTitleSO(false), "Students Not Assigned Preference 2");

  // A class heading that ends with the option's units in brackets still finds its class.
  TClassSO* cls = Place(english, 1);
  a->AssignClass(cls);
  Sheet(SRStudentsAssignedClasses, 2, 3, {"No", cls->NameListFormat() + " (1)"});
  GetAsg()->SetCol(1);
  GetAsg()->SetRow(1);
  TheSuppListSO(&supp);
  EXPECT_EQ(shownClass, cls);
  EXPECT_EQ(shown, QList<TStudentSO*>({a}));
  EXPECT_EQ(TheSuppListTitleSO(false), "Students assigned " + cls->NameListFormat() + " (1)");

  // The students nominating an option: the same reserve text on screen and in print.
  Sheet(SIStudentsNominatingOptions, 3, 3, {"No", "English"});
  GetAsg()->SetCells(1, 1, a->NameFull());
  GetAsg()->SetCells(1, 2, b->NameFull());
  GetAsg()->SetCol(1);
  GetAsg()->SetRow(1);
  TheSuppListSO(&supp);
  EXPECT_EQ(shown, QList<TStudentSO*>({a, b}));
  RegS->SetIncludeReservePreferences(false);
  EXPECT_EQ(TheSuppListTitleSO(false), "Students Nominating English (Excludes Reserve Preferences)");
  EXPECT_EQ(TheSuppListTitleSO(true), TheSuppListTitleSO(false));
  GlobalActivePrint = true;
  GlobalColumn = 1;
  GlobalRow = 2;
  GetAsg()->SetCol(0);
  EXPECT_EQ(TheSuppListTitleSO(true), "Students Nominating English (Excludes Reserve Preferences)");
  GlobalActivePrint = false;
  EXPECT_FALSE(PendingSuppListSlots().contains("TheSuppListTitleSO"));
}

}  // namespace
