// The options dispatcher: which list each task's display takes, and the titles printing gives them.
#include "options/screens/list_so.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>

#include "core/the_number.h"
#include "options/model/options_model_fixture_test.h"
#include "options/model/reg_s.h"
#include "options/model/student_file_so.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_change.h"
#include "ui/dialogs/sort_form.h"
#include "ui/grid/grid_forms_for_tests.h"
#include "ui/grid/second_form.h"

namespace {

// Adds to the model fixture the forms that the dispatcher and the titles read: a header with its
// three selection labels from the start, and a second form and header combo only once a test asks
// for them.
class OptionsLists : public TOptionsModelTest {
protected:
  void SetUp() override {
    TOptionsModelTest::SetUp();
    HeaderF = new THeaderF;
    for (QLabel* THeaderF::*label : {&THeaderF::lblSelected1, &THeaderF::lblSelected2, &THeaderF::lblSelected3})
      HeaderF->*label = new QLabel(HeaderF);
    // The padding is deliberate: the expected titles hold a bare S1, so they also check that
    // Header trims label text.
    HeaderF->lblSelected1->setText(" S1 ");
    HeaderF->lblSelected2->setText("S2");
    HeaderF->lblSelected3->setText("S3");
  }
  // The labels and the combo are children of HeaderF and go with it. SecondF may still be null,
  // which delete accepts. Both pointers are reset because Tab builds a new form only when SecondF
  // is null.
  void TearDown() override {
    delete SecondF;
    SecondF = nullptr;
    delete HeaderF;
    HeaderF = nullptr;
    TOptionsModelTest::TearDown();
  }
  void Task(TTaskSO ATask) { Project->fTaskSO = ATask; }
  // Creates nine tabs, 0 to 8, one for each tab that CompareFilesChoice handles. They are added
  // before the selection so that the index asked for exists.
  void Tab(int AIndex) {
    if (!SecondF) {
      SecondF = new TSecondF;
      for (int k = 0; k < 9; ++k) SecondF->tc1->addTab(QString::number(k));
    }
    SecondF->tc1->setCurrentIndex(AIndex);
  }
  // Until this is called there is no combo, which is why the develop grid's expected title in the
  // titles test has nothing between the colon and the dash.
  void Cb1(int AIndex) {
    if (!HeaderF->cb1) {
      HeaderF->cb1 = new QComboBox(HeaderF);
      HeaderF->cb1->addItems({"Full", "Short 1", "Short 2"});
    }
    HeaderF->cb1->setCurrentIndex(AIndex);
  }
  TGridFormsForTests fForms;
};

TEST_F(OptionsLists, EveryTaskHasOneRowAndTheDevelopGridFollowsItsDisplaySetting) {
  // Walks the whole task range, so a new task without a list must be added to the condition below.
  // The first comparison covers the leading rows up to SIStudentOptionsModule.
  for (int task = NilS; task <= SRFileStatistics; ++task) {
    const QStringList routines = TaskListRoutinesSO(TTaskSO(task));
    const bool none = task <= SIStudentOptionsModule || task == SIStudentSort || task == SIGlobalChange ||
                      task == SPGridTight || task == SPManualAssignClassDetails || task == SPSetsSameClass;
    EXPECT_EQ(routines.isEmpty(), none) << task;
  }
  // This name comes from the memo field, as the task has no grid list.
  EXPECT_EQ(TaskListRoutinesSO(SPCheckGrid), QStringList({"ListSPGridCheckUnit"}));
  Task(SPDevelopGrid);
  // 14 and 17 are the neighbours of the two special values and must fall back to the ordinary
  // grid, as 0 does.
  for (const auto& [display, routine] : {std::pair<int, const char*>{0, "ListSPDevelopGrid"},
                                         {14, "ListSPDevelopGrid"},
                                         {15, "ListSPDevelopGridAllDetailsCondensed"},
                                         {16, "ListSPDevelopGridCurrentLine"},
                                         {17, "ListSPDevelopGrid"}}) {
    RegS->fGridDevelopDisplay = display;
    EXPECT_EQ(CurrentListRoutineSO(), routine) << display;
  }
}

TEST_F(OptionsLists, TheComparisonTaskFollowsItsTabAndTheHeaderCombo) {
  Task(SIStudentsCompareFiles);
  struct TCase {
    int tab;
    int cb1;
    const char* routine;
  };
  // The combo matters on tabs 1 and 2 only; the other rows pass 0 merely to fill the field. With
  // -1 on tab 1 nothing is selected, the choice is -1 and the name comes back empty.
  const TCase cases[] = {
      {0, 0, "ListSIStudentsFileCompare"},
      {1, 0, "ListSICompareStudentOptions"},
      {1, 1, "ListSICompareStudentOptionsAndClassesShortList"},
      {1, 2, "ListSICompareStudentOptionsAndClassesShortList"},
      {1, -1, ""},
      {2, 0, "ListSICompareStudentClasses"},
      {2, 2, "ListSICompareStudentOptionsAndClassesShortList"},
      {3, 0, "ListSICompareOptionsAssignedtoStudents"},
      {4, 0, "ListSPCompareSuccessRate"},
      {5, 0, "ListSPCompareNumberOfClasses"},
      {6, 0, "ListSICompareStudentNames"},
      {7, 0, "ListSICopmareOptionDetails"},
      {8, 0, "ListSICompareTallies"},
  };
  for (const TCase& c : cases) {
    Tab(c.tab);
    Cb1(c.cb1);
    EXPECT_EQ(CurrentListRoutineSO(), c.routine) << c.tab << "," << c.cb1;
  }
  // The flag moves tab 6 from index 7 to 8. The title stays "Compare Students" because
  // CompareFilesTitle looks at the tab and not at the flag.
  Tab(6);
  RegS->fSIStudentsCompareStudentNamesShowMissingStudents = true;
  EXPECT_EQ(CurrentListRoutineSO(), "ListSICompareStudentNamesShowMissingStudents");
  EXPECT_EQ(TheListTitleSO(false), "Compare Students");
  Tab(7);
  RegS->fSIStudentsCompareOptionsShowMissingStudents = true;
  EXPECT_EQ(CurrentListRoutineSO(), "ListSICopmareOptionDetailsShowMissingStudents");
}

TEST_F(OptionsLists, TitlesFullAndShort) {
  TOptionRwSO* english = Option("English", "ENG");
  // Makes the new option current by its order number, and the student likewise below, so that the
  // titles have an object to name.
  SetTheNumber(Sub(english)->GetOrderNo(), lnOptionSbSO);
  TStudentSO* ann = Student("S01", 6);
  SetTheNumber(ann->GetOrderNo(), lnStudentSO);
  struct TCase {
    TTaskSO task;
    QString full;
    QString brief;  // the short form; the full title when empty
  };
  const QString option = Sub(english)->NameListFormat();
  const TCase cases[] = {
      {NilS, "", ""},
      {SIStudentSort, "", ""},
      {SPCheckInformation, "", ""},
      {SIParameters, "Parameters", ""},
      {SIStudentNames, "Students - S1", ""},
      {SIStudentPreferencesSummary, "Student Preferences Summary – S1", ""},
      {SIPreferencesMouse1, "Preferences : " + ann->NameFull(), ann->GetName()},
      {SIStudentsNominatingOption,
       "Students Nominating " + option + " (Includes Reserve Preferences) - S2", Sub(english)->NameFormat(2)},
      {SIStudentsNominatingOptions, "Students Nominating Options (Includes Reserve Preferences) - S1 ; S2", ""},
      {SITallies,
       "Preference Tallies  (Includes Reserve Preferences) - S1 ; S2; Total number of classes to be staffed: 0", ""},
      {SIOCMoreThan, "Option Groups Requiring MORE THAN # Options Assigned", ""},
      {SPDevelopGrid, "Grid:  - S1 ; S2", ""},
      {SPStudentsNotEnough, "Students with Not Enough Units Assigned (1 Students) - S1", ""},
      {SPAssignToStudent, "Options Interactively Assigned: " + ann->NameFull(), "S01"},
      {SPNotAssignStudents, "Students Not to be Assigned to Classes - S1 ; S2 ; S3", ""},
      {SPSetsDividedClass, "Students in Divided Classes " + option, "English"},
      {SPSetsSameClass, "Students in \"Same\" Divided Classes ", ""},
      {SRGridStudentLists, "Grid Student Lists – S2 ; S3", ""},
      {SROptionsAssignedtoStudents,
       "Options assigned: " + ann->NameFull() + "; Units to assign: 6, Assigned: 0", ann->GetName()},
      {SRStudentTimetables, "", ""},  // no timetable linked
      {SRSameStudentsClasses, "Samed Classes on Grid", ""},
  };
  // Gives DataRows a count of 1, hence "(1 Students)" in the expected title. The tallies sum then
  // covers row 1 alone, whose fourth column is empty, and yields 0.
  MainAsg()->SetRowCount(2);  // a heading and one data row
  for (const TCase& c : cases) {
    Task(c.task);
    EXPECT_EQ(TheListTitleSO(false), c.full) << int(c.task);
    EXPECT_EQ(TheListTitleSO(true), c.brief.isEmpty() ? c.full : c.brief) << int(c.task);
  }
  // With reserves excluded the short title gains the second label with no separator, while the
  // full title only changes its wording.
  RegS->fIncludeReservePreferences = false;
  Task(SIStudentsNominatingOption);
  EXPECT_EQ(TheListTitleSO(true), Sub(english)->NameFormat(2) + "S2");
  EXPECT_EQ(TheListTitleSO(false), "Students Nominating " + option + " (Excludes Reserve Preferences) - S2");
}

TEST_F(OptionsLists, TheSetsTitleTakesTheSpareFieldsCaption) {
  Task(SIAssignStudentsToSets);
  // Index 0 takes a fixed label. Index 6 is the second spare field (6 - 4 = 2), which reads "Spare
  // Field 2" until a caption is set, and 8 lies beyond the last known set and gives no title.
  RegS->fSIAssignStudentsToSetsGindex = 0;
  EXPECT_EQ(TheListTitleSO(false), "Roll Class Sets – S1");
  RegS->fSIAssignStudentsToSetsGindex = 6;
  EXPECT_EQ(TheListTitleSO(false), "Spare Field 2 Sets - S1");
  MiscSO->SetStringValues(5, "Sport");
  EXPECT_EQ(TheListTitleSO(false), "Sport Sets - S1");
  RegS->fSIAssignStudentsToSetsGindex = 8;
  EXPECT_EQ(TheListTitleSO(false), "");
}

TEST_F(OptionsLists, TheTalliesTitleSumsColumnFourOfTheGrid) {
  Task(SITallies);
  TAdvStringGrid* grid = MainAsg();
  grid->SetColCount(6);
  // Row 0 is the heading, so the sum runs over rows 1 and 2: 3 + 4 = 7.
  grid->SetRowCount(3);
  grid->SetCells(4, 1, "3");
  grid->SetCells(4, 2, "4");
  EXPECT_TRUE(TheListTitleSO(false).endsWith("staffed: 7"));
}

TEST_F(OptionsLists, TheCheckTasksFillTheMemoAndATaskWithoutAListLeavesTheGridAsGiven) {
  QPlainTextEdit memo;
  // Old text is put in first to show that a task without a memo clears it and does not just leave
  // the memo alone.
  memo.setPlainText("old");
  Task(SITallies);
  TheListMemoSO(&memo);
  EXPECT_TRUE(memo.toPlainText().isEmpty());
  Task(SPCheckGrid);
  TheListMemoSO(&memo);
  EXPECT_FALSE(memo.toPlainText().isEmpty());

  TAdvStringGrid* grid = MainAsg();
  // The cell must survive while the footer must not: TheListAsgSO hides the footer before it finds
  // that the task has no routine.
  grid->SetCells(1, 1, "kept");
  grid->SetFloatingFooterVisible(true);
  Task(SIGlobalChange);  // no list of its own
  TheListAsgSO(grid);
  EXPECT_EQ(grid->Cells(1, 1), "kept");
  EXPECT_FALSE(grid->FloatingFooterVisible());
}

TEST_F(OptionsLists, TheStudentsSortGridComesFromTheOptionsLists) {
  // Copies of the global entries, put back at the end so that the installation does not carry over
  // into other tests. EXPECT_TRUE does not leave the test on failure, so the restore still runs.
  const TModuleLists lists = *ModuleLists(SO);
  const TDisplayModule display = DisplaySO;
  InstallOptionsLists();
  EXPECT_TRUE(SortUnit::HasSortGrid(srStudentsSO));
  EXPECT_TRUE(SortUnit::HasSortGrid(srOptionsRwSO));
  *ModuleLists(SO) = lists;
  DisplaySO = display;
}

// Every list an options task names is written.
TEST_F(OptionsLists, NoListIsPending) { EXPECT_EQ(PendingOptionsLists(), QStringList()); }

}  // namespace
