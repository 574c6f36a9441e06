/*
 * Tests the walk over the bulletin's sections, the filtering of its messages and the layout of a
 * teacher-changes page. The BulletinWalk fixture replaces the routines in PrintHooks with stubs
 * that write known cells, so each test can tell from the grid and from the list of section numbers
 * what was called. The project, the hooks, the switches and the counter are globals, which is why
 * set-up and tear-down put them into a known state around every test.
 */
#include <gtest/gtest.h>

#include "core/global_values.h"
#include "core/project.h"
#include "output/print/bulletins.h"
#include "output/print/print_entry.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/frame/task_routines.h"

namespace {

QStringList Column(const TAdvStringGrid& grid, int col) {
  QStringList cells;
  for (int row = 0; row < grid.RowCount(); ++row) cells << grid.Cells(col, row);
  return cells;
}

// Sections whose lists write their own number, so the walk shows which list filled the grid.
class BulletinWalk : public testing::Test {
protected:
  // The stub for sections 1 to 8 captures this fixture, so it must not outlive it; TearDown clears
  // the hook for that reason.
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(DOM);
    PrintHooks().BulletinSection = [this](int section, TAdvStringGrid* asg) {
      listed << section;
      asg->SetColCount(2);
      asg->SetRowCount(2);
      asg->SetCells(0, 0, "Section");
      asg->SetCells(0, 1, QString::number(section));
    };
    // Writes the heading row alone. The row filter then has nothing to test, and deleting three of
    // the five columns leaves "Title" and "Message".
    PrintHooks().BulletinMessageList = [](TAdvStringGrid* asg) {
      asg->SetColCount(5);
      asg->SetRowCount(1);
      asg->SetCells(0, 0, "No");
      asg->SetCells(1, 0, "Title");
      asg->SetCells(2, 0, "Message");
      asg->SetCells(3, 0, "New Page");
      asg->SetCells(4, 0, "Include in Bulletin");
    };
    BulletinsCounter = 0;
  }
  void TearDown() override {
    PrintHooks().BulletinSection = nullptr;
    PrintHooks().BulletinMessageList = nullptr;
    for (bool& on : BulletinsArray) on = false;
    BulletinsCounter = 0;
    delete Project;
    Project = nullptr;
  }
  // Clears every switch first, so a case does not inherit the sections of the one before. Section
  // n sits at index n - 1.
  void SwitchOn(std::initializer_list<int> sections) {
    for (bool& on : BulletinsArray) on = false;
    for (int n : sections) BulletinsArray[n - 1] = true;
  }
  QList<int> listed;
  TAdvStringGrid grid;
};

TEST_F(BulletinWalk, EachCallFillsTheNextSwitchedOnSectionAndTheEndLeavesOneEmptyCell) {
  struct Case {
    std::initializer_list<int> on;
    QList<int> counters;  // BulletinsCounter after each call until it is back at 0
  };
  // The cases cover a gap between sections, no section at all, both ends of the range and the last
  // section before the messages. For {2, 5} the calls leave the counter at 2, 5 and then 0.
  for (const Case& c : {Case{{2, 5}, {2, 5}}, Case{{}, {}}, Case{{1, 9}, {1, 9}}, Case{{8}, {8}}}) {
    SwitchOn(c.on);
    listed.clear();
    BulletinsCounter = 0;
    QList<int> counters;
    // Ten calls are enough for all nine sections and the closing one, and the bound ends the loop
    // even if the counter does not return to 0.
    for (int call = 0; call < 10; ++call) {
      PrintStringGridBulletins(&grid);
      if (BulletinsCounter == 0) break;
      counters << BulletinsCounter;
      // Section 9 is left out because the message stub writes headings and no section number.
      if (BulletinsCounter < 9) EXPECT_EQ(grid.Cells(0, 1), QString::number(BulletinsCounter));
    }
    EXPECT_EQ(counters, c.counters);
    EXPECT_EQ(BulletinsCounter, 0);
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.ColCount(), 1);
    EXPECT_EQ(grid.Cells(0, 0), QString());
  }
}

TEST_F(BulletinWalk, ThePrintChainWalksTheSectionsThroughItsBoundRoutine) {
  InstallPrintSlots();
  EXPECT_FALSE(PendingTaskRoutines().contains(QString::fromLatin1(kPrintStringGridBulletins)));
  EXPECT_TRUE(BulletinSectionsWalk());
  // Set after InstallPrintSlots, together with Bulletins and GridSource, so that the two
  // PrintStringGrid calls below start from sections 3 and 7 with the counter still at 0.
  SwitchOn({3, 7});
  Bulletins = true;
  GridSource = gsMainAsg;
  PrintStringGrid(&grid);
  EXPECT_EQ(BulletinsCounter, 3);
  PrintStringGrid(&grid);
  EXPECT_EQ(BulletinsCounter, 7);
  EXPECT_EQ(listed, QList<int>({3, 7}));
  Bulletins = false;
  UnbindTaskRoutines();
}

TEST_F(BulletinWalk, TheMessagesKeepTitleAndTextOfTheIncludedOnes) {
  // The last column alone decides: "Fire drill" has "No" under "New Page" and stays, while "Old"
  // and "Bus" go for "no" and "NO", which also shows that case does not matter.
  PrintHooks().BulletinMessageList = [](TAdvStringGrid* asg) {
    const QStringList rows[] = {{"No", "Title", "Message", "New Page", "Include in Bulletin"},
                                {"1", "Fire drill", "At ten", "No", "Yes"},
                                {"2", "Old", "Gone", "Yes", "no"},
                                {"3", "Bus", "Late", "No", "NO"},
                                {"4", "Choir", "Hall", "Yes", "Yes"}};
    asg->SetColCount(5);
    asg->SetRowCount(5);
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 5; ++c) asg->SetCells(c, r, rows[r][c]);
  };
  ListBulletinsItems(9, &grid);
  EXPECT_EQ(grid.ColCount(), 2);
  EXPECT_EQ(Column(grid, 0), QStringList({"Title", "Fire drill", "Choir"}));
  EXPECT_EQ(Column(grid, 1), QStringList({"Message", "At ten", "Hall"}));

  // Every message left out: the heading row only.
  PrintHooks().BulletinMessageList = [](TAdvStringGrid* asg) {
    asg->SetColCount(5);
    asg->SetRowCount(3);
    const QStringList heading = {"No", "Title", "Message", "New Page", "Include in Bulletin"};
    for (int c = 0; c < 5; ++c) asg->SetCells(c, 0, heading[c]);
    for (int r = 1; r < 3; ++r) asg->SetCells(4, r, "No");
  };
  ListBulletinsItems(9, &grid);
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(Column(grid, 0), QStringList({"Title"}));
}

TEST(TeacherChangesPage, LinesGoBelowAnEmptyRowAndAnEmptySecondLineIsDropped) {
  struct Case {
    QString text;
    QStringList rows;
  };
  // In the second case the empty line lands in row 2 and is removed. In the third, row 2 holds "
  // P1", so the empty line in row 3 stays, and the blanks around the texts are kept.
  const Case cases[] = {
      {"Teacher: Smith", {"", "Teacher: Smith"}},
      {"Teacher: Smith\r\r  P1 7A Maths", {"", "Teacher: Smith", "  P1 7A Maths"}},
      {"Teacher: Smith\r  P1\r\r  P2 ", {"", "Teacher: Smith", "  P1", "", "  P2 "}},
  };
  TProject project;
  Project = &project;
  for (const Case& c : cases) {
    TAdvStringGrid grid;
    // Starts wider than the result, so the column check below shows that the grid was cut down to
    // one column.
    grid.SetColCount(3);
    PrintDRTeacherChanges(&grid, c.text);
    EXPECT_EQ(grid.ColCount(), 1);
    EXPECT_EQ(Column(grid, 0), c.rows) << c.text.toStdString();
  }
  // The project is local to this test, so the global must not keep its address afterwards.
  Project = nullptr;
}

}  // namespace
