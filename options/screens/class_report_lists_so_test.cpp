// The class, option and set reports, the classes by line and by preference and the course list.
#include "options/screens/class_report_lists_so.h"

#include "core/the_number.h"
#include "options/model/options_model_fixture_test.h"
#include "options/model/reg_s.h"
#include "options/screens/classes_by_line_so.h"
#include "options/screens/report_lists_so.h"
#include "platform/grid/adv_string_grid.h"

namespace {

// Each test gets a fresh fixture object, so fGrid starts anew, but within a test the reports run
// over the same grid again; the checks after a second run therefore also cover that old cells are
// replaced.
class ClassReports : public TOptionsModelTest {
protected:
  void SetUp() override {
    TOptionsModelTest::SetUp();
    Grid(1, 4);
  }
  TAdvStringGrid fGrid;
};

TEST_F(ClassReports, TheDividedClassListShowsEachClassAsAColumnAndKeepsTheirOrder) {
  TOptionRwSO* art = Option("Art", "ART");
  Sub(art)->SetNoLessons(3);
  OptionGrSOList->AddToList(Sub(art), 2);
  OptionGrSOList->AddToList(Sub(art), 3);
  OptionGrSOList->SortUpdate();
  TClassSO* c1 = Place(art, 1);
  TClassSO* c2 = Place(art, 1, 1, 2);
  TClassSO* c3 = Place(art, 1, 1, 3);
  ClassSOList->SortUpdate();
  TStudentSO* first = Student("ANN", 1, {Sub(art)});
  first->AssignClass(c3);
  Student("BOB", 1, {Sub(art)});
  // The report takes nothing but the grid: the option and the line come from these shared current
  // numbers, which must be set before the call.
  SetTheNumber(Sub(art)->GetOrderNo(), lnOptionSbSO);
  SetTheNumber(1, lnLineSO);
  ListSPSetsDividedClass(&fGrid);
  ASSERT_TRUE(ClassSOListTemp);
  ASSERT_EQ(ClassSOListTemp->Count(), 3);
  EXPECT_EQ(ClassSOListTemp->Items(0), c1);
  EXPECT_EQ(ClassSOListTemp->Items(2), c3);
  EXPECT_EQ(fGrid.Rows(0), QStringList({"No", c1->NameListFormat(), c2->NameListFormat(), c3->NameListFormat()}));
  // ANN's name stands in column 3 because her class c3 is entry 2 of ClassSOListTemp; the columns
  // of c1 and c2 stay blank in her row.
  EXPECT_EQ(fGrid.Rows(1), QStringList({"1", "", "", first->NameFull()}));
  // nobody assigned: the message, but the columns are still known
  first->DeleteClassSO(c3);
  ListSPSetsDividedClass(&fGrid);
  EXPECT_EQ(fGrid.Cells(0, 0), "No students have nominated this option");
  EXPECT_EQ(ClassSOListTemp->Count(), 3);
}

TEST_F(ClassReports, TaggedLinesShowOnceInNumberOrderAndRenumberOnlyWhenANumberMoves) {
  Line(3)->SetLineTag(Line(1));
  Line(1)->SetLineTag(Line(2));
  // The three tags run in a ring, 3 to 1, 1 to 2 and 2 to 3, so the lines belong together from
  // whichever one the report starts.
  Line(2)->SetLineTag(Line(3));
  LineSOList->OrderNoUpdate();
  // The numbers are settled and the flag cleared first, so a flag found set after the report can
  // only come from the report itself.
  LineSOList->fChanged = false;
  ListSRTaggedLines(&fGrid);
  EXPECT_FALSE(LineSOList->fChanged);
  ASSERT_EQ(fGrid.RowCount(), 2);
  EXPECT_EQ(fGrid.Rows(0), QStringList({"Tag No", "Line 1", "Line 2", "Line 3"}));
  EXPECT_EQ(fGrid.Rows(1), QStringList({"1", Line(1)->NameListFormat(), Line(2)->NameListFormat(),
                                        Line(3)->NameListFormat()}));
  TLineSO* fourth = Line(4);
  // Nine is out of sequence for the fourth line, so the report has to put it back to 4 and mark
  // the list as changed.
  fourth->SetOrderNo(9);
  ListSRTaggedLines(&fGrid);
  EXPECT_TRUE(LineSOList->fChanged);
  EXPECT_EQ(fourth->GetOrderNo(), 4);
}

TEST_F(ClassReports, ClassesByLineShowTheLaterClassOfALineAndTheRollClassOnce) {
  TOptionRwSO* art = Option("Art", "ART");
  TOptionRwSO* music = Option("Music", "MUS");
  art->fBOSCode = "B-ART";
  TClassSO* a = Place(art, 1);
  TClassSO* m = Place(music, 1);
  a->SetRollClassCode("7A");
  TStudentSO* s = Student("ANN", 2, {Sub(art), Sub(music)});
  s->AssignClass(a);
  s->AssignClass(m);  // a second class on line 1: the later preference shows
  ListSRStudentClassesbyLine(&fGrid);
  ASSERT_EQ(fGrid.RowCount(), 2);
  EXPECT_EQ(fGrid.Cells(0, 0), "No.");
  EXPECT_EQ(fGrid.Cells(2, 0), Line(1)->NameAndTaggedLine());
  EXPECT_EQ(fGrid.Cells(2, 1), m->NameListFormat());
  s->DeleteClassSO(m);
  RegS->fSRShowOptionClassOrBOSCode = 2;
  RegS->fAddRollClassPrefix = true;
  ListSRStudentClassesbyLine(&fGrid);
  // Mode 2 joins the class name and the board code, and the roll class goes in front of the whole
  // text: 7A, the name of a, then / B-ART.
  EXPECT_EQ(fGrid.Cells(2, 1), "7A " + a->NameListFormat() + " / B-ART");
  RegS->fShowTeachersClassesByLine = true;
  RegS->fShowRoomsClassesByLine = true;
  ListSRStudentClassesbyLine(&fGrid);
  EXPECT_EQ(fGrid.Cells(2, 1).count(QChar(13)), 2);
  EXPECT_TRUE(fGrid.MultiLineCells());
}

TEST_F(ClassReports, CoursesGroupStudentsByTheirAssignedOptionsInAnyOrder) {
  QList<TOptionRwSO*> o;
  for (const char* code : {"ART", "MAT", "MUS", "PHY"}) o << Option(code, code);
  QList<TClassSO*> c;
  for (int k = 0; k < 4; ++k) c << Place(o[k], k + 1);
  const auto student = [&](const QString& code, const QList<int>& AOptions) {
    QList<TOptionSbSO*> prefs;
    for (int k : AOptions) prefs << Sub(o[k]);
    TStudentSO* s = Student(code, int(prefs.size()), prefs);
    for (int k : AOptions) s->AssignClass(c[k]);
  };
  student("A", {0, 1, 2});
  // The same three options as A in another order, so both belong to one course with a count of 2.
  student("B", {2, 0, 1});
  student("C", {0, 1, 2, 3});
  student("D", {0, 1});
  ListSRStudentCourses(&fGrid);
  // The heading and two courses: A with B, and C, whose extra option makes a course of its own. D,
  // with two options, appears in no row.
  ASSERT_EQ(fGrid.RowCount(), 3);
  EXPECT_EQ(fGrid.Rows(1).mid(1, 4), QStringList({"2", "ART", "MAT", "MUS"}));
  EXPECT_EQ(fGrid.Rows(2).mid(1, 5), QStringList({"1", "ART", "MAT", "MUS", "PHY"}));
}

TEST_F(ClassReports, FileStatisticsOfAnEmptyFileAreAllZero) {
  ListSOFileStatistics(&fGrid);
  ASSERT_EQ(fGrid.RowCount(), 9);
  EXPECT_EQ(fGrid.Cells(0, 4), "Most preferences a student nominated (max = 255)");
  // Column 1 holds the values; row 6 stays outside this check.
  for (int r = 1; r < 9; ++r)
    if (r != 6) EXPECT_EQ(fGrid.Cells(1, r), "0") << r;
}

}  // namespace
