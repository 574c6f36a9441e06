/*
 * Sets up viewer displays task by task and checks what each one leaves in the header boxes,
 * labels, picker, settings and grid. The fixture builds its own header strip, binds the viewer's
 * routines and undoes both afterwards, because handlers, header and settings are reached through
 * globals. Most tests go through Format, which chooses a task, empties the header and lays it out
 * anew, then click a box or read back the result. StartDay marks the step from a plain timetable
 * to one with an active date, which decides which boxes are offered. The grid rule tests skip the
 * header and ask the line, colour and photo routines about a grid of their own.
 */
#include "viewers/version9/format_display_qv.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "platform/grid/adv_string_grid.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_change.h"
#include "ui/grid/bottom_grid_form.h"
#include "viewers/version9/viewer_sample_day_fixture_test.h"

namespace {

// Each test gets a fresh header. The two saved structures hold the bindings that were in force
// before the viewer's own were installed.
class FormatDisplayQVTest : public TViewerSampleDayTest {
public:
  void SetUp() override {
    TViewerSampleDayTest::SetUp();
    HeaderF = new THeaderF;
    // Both copies must be taken before InstallDisplayQV overwrites the bindings; taken later,
    // TearDown would put the viewer's own routines back.
    fSavedHandlers = HeaderHandlers;
    fSavedDisplay = DisplayQV;
    InstallDisplayQV();
  }
  void TearDown() override {
    // The earlier bindings return before the header is deleted, and the pointer is nulled so that
    // code testing HeaderF doesn't meet a deleted strip.
    HeaderHandlers = fSavedHandlers;
    DisplayQV = fSavedDisplay;
    delete HeaderF;
    HeaderF = nullptr;
    Responder().Reset();
    TViewerSampleDayTest::TearDown();
  }
  // The captions of the header's check boxes 1 to 5, "" for a box not made.
  static QStringList Boxes() {
    // The list has five entries whatever the task made, so a whole layout can be compared at once
    // and a box in the wrong slot shows up as a shifted caption.
    QStringList captions;
    for (int box = 1; box <= 5; ++box) {
      QCheckBox* check = *HeaderF->ChkSlot(box);
      captions << (check ? check->text() : QString());
    }
    return captions;
  }
  // The header is emptied after the task is chosen and before it is formatted, so a box found
  // afterwards belongs to ATask and not to the task before it.
  static void Format(TTaskQV ATask) {
    Task(ATask);
    HeaderF->FreeObjects();
    FormatDisplayQV();
  }
  // Gives null for a box the task didn't make, so a test that isn't sure of the box asserts it
  // before use.
  static QCheckBox* Box(int ABox) { return *HeaderF->ChkSlot(ABox); }

  THeaderHandlers fSavedHandlers;
  TDisplayModule fSavedDisplay;
};

// The same five tasks are laid out twice, before and after StartDay. The teacher timetable, for
// instance, goes from three captions in slots 3 to 5 to five captions, as the two date-bound boxes
// fill slots 1 and 2.
TEST_F(FormatDisplayQVTest, HeaderBoxesFollowTheTaskAndTheActiveDate) {
  const QString duties = "Yard duties on timetable";
  const QString composites = "Composites and clashes";
  struct Case {
    TTaskQV task;
    QStringList withoutDate, withDate;
  } cases[] = {
      {GRTeacherTimetable,
       {"", "", duties, composites, "Duties on printout"},
       {"Today's timetable ONLY", "Timetable without changes", duties, composites, "Duties on printout"}},
      {GRTeachersFree, {"", "", "", "", ""}, {"Display without today's changes", "", "", "", ""}},
      {GRStudentTimetable,
       {"", "", "Clashes", duties, ""},
       {"Today's timetable ONLY", "Timetable without changes", "Clashes", duties, ""}},
      {GRRoomTimetables,
       {"", "", "Shared rooms and clashes", duties, ""},
       {"Today's timetable ONLY", "Timetable without changes", "Shared rooms and clashes", duties, ""}},
      {GRRoomClassLists, {"", "", "", "", ""}, {"Display today's class lists", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    Format(c.task);
    EXPECT_EQ(Boxes(), c.withoutDate) << int(c.task);
  }
  // Without a daily file the free lists show the cycle's timetable and the class lists the cycle's.
  EXPECT_TRUE(RegG->fDisplayFreeTodayWithoutChanges);
  // Both settings are read once the whole first round is over, so they show what the layouts
  // without a date left behind.
  EXPECT_FALSE(RegG->fDisplayTodaysClassLists);
  StartDay();
  for (const Case& c : cases) {
    Format(c.task);
    EXPECT_EQ(Boxes(), c.withDate) << int(c.task);
  }
}

TEST_F(FormatDisplayQVTest, TodaysTimetableOnlyDisablesThePrintoutBox) {
  StartDay();
  // The caption is chosen during layout, so the load setting has to be on before Format; with it
  // off the box reads "Duties on printout", as in the test above.
  RegG->fTeacherLoad = true;
  Format(GRTeacherTimetable);
  EXPECT_EQ(Box(5)->text(), "Duties and loads on printout");
  EXPECT_TRUE(Box(5)->isEnabled());
  // The first click switches today's timetable on and box 5 off, the second reverses both, which
  // shows that the box follows the setting in either direction.
  Box(1)->click();
  EXPECT_TRUE(RegG->fDisplayTeacherTodaysTimetable);
  EXPECT_FALSE(Box(5)->isEnabled());
  Box(1)->click();
  EXPECT_FALSE(RegG->fDisplayTeacherTodaysTimetable);
  EXPECT_TRUE(Box(5)->isEnabled());
  Box(4)->click();
  EXPECT_FALSE(RegG->fShowCompositesAndClashes);
}

// Each row names a task, a box and the setting that box must flip, held as a pointer to member so
// that one loop serves them all.
TEST_F(FormatDisplayQVTest, ClickResponsesStoreTheirSettings) {
  struct Case {
    TTaskQV task;
    int box;
    bool TRegG::*setting;
  } cases[] = {{GRStudentTimetable, 3, &TRegG::fShowStudentTimetableClashes},
               {GRStudentTimetable, 4, &TRegG::fShowStudentYardDuties},
               {GRRoomTimetables, 2, &TRegG::fDisplayRoomTimetableWithoutChanges},
               {GRClassLists, 2, &TRegG::fDisplaySelectedClassListHorizontally},
               {GRMasterTimetable, 1, &TRegG::fDisplayFreeTodayWithoutChanges},
               {GRViewFiles, 1, &TRegG::fSortByDate}};
  StartDay();
  for (const Case& c : cases) {
    Format(c.task);
    ASSERT_TRUE(Box(c.box)) << int(c.task);
    // Read after Format, because a layout may itself change a setting; read earlier, that change
    // could be taken for the click's.
    const bool before = RegG->*c.setting;
    Box(c.box)->click();
    EXPECT_NE(RegG->*c.setting, before) << int(c.task) << " box " << c.box;
  }
  // The class lists' box 2 locks the picker's list.
  Format(GRClassLists);
  Box(2)->click();
  EXPECT_FALSE(PickerControls().fListEnabled);
  // While the program sets the boxes a click changes nothing.
  Format(GRStudentTimetable);
  // ListOn is the guard the handler looks at. It is a global, so the test turns it on again at the
  // end.
  ListOn = false;
  const bool clashes = RegG->fShowStudentTimetableClashes;
  // The opposite of the stored value is passed, so a handler that ignored the guard would be
  // caught.
  ChkOnClickQV(3, !clashes);
  EXPECT_EQ(RegG->fShowStudentTimetableClashes, clashes);
  ListOn = true;
}

TEST_F(FormatDisplayQVTest, PhotoColumnsSpinKeepsTheLastNumber) {
  // The folder must be known before the layout, as the photo box and the spin edit depend on it.
  RegG->fPhotoLocation = TestEnvironment::NewTempFolder();
  Format(GRRollClassStudentList);
  ASSERT_TRUE(HeaderF->spe1);
  EXPECT_EQ(HeaderF->spe1->minimum(), 1);
  EXPECT_EQ(HeaderF->spe1->maximum(), 10);
  EXPECT_FALSE(HeaderF->spe1->isEnabled());
  Box(1)->click();
  EXPECT_TRUE(RegG->fDisplayPhotos);
  EXPECT_TRUE(HeaderF->spe1->isEnabled());
  // The handler gets the raw text of the edit: "4" is stored, while "four" is no number and leaves
  // the 4 in place.
  Spe1OnChangeQV("4");
  EXPECT_EQ(RegG->fStudentPerRow, 4);
  Spe1OnChangeQV("four");
  EXPECT_EQ(RegG->fStudentPerRow, 4);
  // Without a photo folder no photo controls are offered.
  RegG->fPhotoLocation.clear();
  Format(GRStudentList);
  // The spin edit existed for the previous task, so a null pointer here also shows that the old
  // control was dropped.
  EXPECT_FALSE(HeaderF->spe1);
  EXPECT_EQ(Boxes().first(), "");
}

// The label names the first entry, which is the selected one, while maxItemText may come from
// another: for files the label says "Word" and the text is "Excel Files".
TEST_F(FormatDisplayQVTest, BulletinsAndFilesFillThePickerWithTheirKinds) {
  struct Case {
    TTaskQV task;
    QStringList items;
    const char* widest;
    const char* label;
  } cases[] = {{GRBulletins, ListBulletinMember, "Student Attendance Changes", "Bulletin Item: Teacher Absences"},
               {GRViewFiles, ListFileMember, "Excel Files", "File Type: Word"}};
  StartDay();
  for (const Case& c : cases) {
    Format(c.task);
    EXPECT_EQ(Captions(), c.items);
    EXPECT_EQ(PickerItems().Selected(), 0);
    EXPECT_EQ(maxItemText.toStdString(), c.widest);
    ASSERT_TRUE(HeaderF->lblSelectedItem);
    EXPECT_EQ(HeaderF->lblSelectedItem->text().toStdString(), c.label);
    EXPECT_FALSE(initializeList);
    EXPECT_FALSE(PickerControls().fSettingsVisible);
  }
  // The loop ended on GRViewFiles, so this box belongs to the file list.
  EXPECT_EQ(Box(1)->text(), "Sort by date");
}

TEST_F(FormatDisplayQVTest, SelectedItemLabelNamesTheCurrentStudent) {
  Format(GRStudentTimetable);
  ASSERT_TRUE(HeaderF->lblSelectedItem);
  // GetTheNumber counts from 1 and Items from 0, hence the subtraction.
  auto* student = static_cast<TStudentTD*>(StudentList()->Items(GetTheNumber(lnStudentQV) - 1));
  EXPECT_EQ(HeaderF->lblSelectedItem->text(), "Student: " + student->GetFullName() + "  ");
  Format(GRRoomTimetables);
  EXPECT_TRUE(HeaderF->lblSelectedItem->text().startsWith("Room: "));
}

TEST_F(FormatDisplayQVTest, MasterTimetableSeparators) {
  Task(GRMasterTimetable);
  TAdvStringGrid grid;
  grid.SetColCount(7);
  grid.SetRowCount(4);
  // Rows 0 and 1 read "7A", rows 2 and 3 "7B". The one line expected is at row 1, where the text
  // changes in the next row; the last row gets none.
  for (int row = 0; row < 4; ++row) grid.SetCells(0, row, row < 2 ? "7A" : "7B");
  QList<bool> rows, cols;
  for (int row = 0; row < 4; ++row) rows << DrawRowQV(&grid, row);
  for (int col = 0; col < 7; ++col) cols << DrawColQV(&grid, col);
  EXPECT_EQ(rows, (QList<bool>{false, true, false, false}));
  // Lines are expected at columns 0, 3 and 6 of the seven.
  EXPECT_EQ(cols, (QList<bool>{true, false, false, true, false, false, true}));
  // The same grid gets no lines under another task, so the rules depend on the task as well as on
  // the texts.
  Task(GRTeacherTimetable);
  EXPECT_FALSE(DrawRowQV(&grid, 1));
  EXPECT_FALSE(DrawColQV(&grid, 3));
}

TEST_F(FormatDisplayQVTest, CellColoursAreTheStoredOnes) {
  TAdvStringGrid grid;
  grid.SetColCount(2);
  grid.SetRowCount(2);
  grid.SetColors(1, 1, clGreenQV);
  grid.SetFontColors(1, 1, clRed);
  EXPECT_EQ(BrushColorQV(&grid, 1, 1, clWhite), clGreenQV);
  // No colour was stored for this cell, so the colour passed in comes back.
  EXPECT_EQ(BrushColorQV(&grid, 0, 1, clWhite), clWhite);
  EXPECT_EQ(FontColorQV(&grid, 1, 1, clWhite), clRed);
}

TEST_F(FormatDisplayQVTest, NoDataMessagesByTask) {
  struct Case {
    TTaskQV task;
    const char* message;
  } cases[] = {{GRTeacherTimetable, "No teacher timetable assigned."},
               {GREmergencyTeacherClassLists, "No emergency teachers used today."},
               {GRStudentTimetable, "No student timetable assigned"},
               {GRStudentList, "There are no students in this list."},
               {GRStudentTeachers, "There are no students in this list."},
               {GRRoomTimetables, "No room timetable assigned."},
               {GRRoomClassLists, "There are no classes to display."},
               {GRActivityClassLists, "No students at activities today."},
               {GRViewFiles, "No bulletins recorded."},
               {GRClassLists, ""}};
  for (const Case& c : cases) {
    // Choosing the task is enough here, since the message is asked for directly and no layout is
    // needed.
    Task(c.task);
    EXPECT_EQ(DataAbsentMessageQV().toStdString(), c.message) << int(c.task);
  }
  // Absent data hides the picker and leaves the message as the grid's only text.
  Format(GREmergencyTeacherTimetable);
  // This test starts no day, so there are no emergency teachers to show.
  EXPECT_FALSE(PickerControls().fPickerVisible);
  EXPECT_EQ(MainAsg()->Cells(0, 0), "No emergency teachers used today.");

  // A teacher's duties and load, shown below the teacher timetable, go with a school without students.
  TBottomGridF bottom;
  // The global points at a local form, so it has to be cleared before the test returns and the
  // form goes out of scope.
  BottomGridF = &bottom;
  Format(GRTeacherTimetable);
  // Shown explicitly, so that finding it hidden later can only be the work of the next Format.
  bottom.show();
  // The count of students is replaced by zero, which makes the data absent for the student
  // timetable.
  ModelFacts.fStudentsQV = [] { return 0; };
  Format(GRStudentTimetable);
  EXPECT_EQ(MainAsg()->Cells(0, 0), "No student timetable assigned");
  EXPECT_TRUE(bottom.isHidden());
  BottomGridF = nullptr;
}

TEST_F(FormatDisplayQVTest, PhotoCellTakesTheJpegAndBrokenFilesAreRefused) {
  const QString folder = TestEnvironment::NewTempFolder();
  // At scale 1 the 60 pixel height is halved to 30, and the row becomes 30 plus one default row
  // height for the text.
  QImage photo(40, 60, QImage::Format_RGB32);
  photo.fill(Qt::blue);
  ASSERT_TRUE(photo.save(QDir(folder).filePath("S0001.jpg"), "JPG"));
  // The file exists and has the right extension but no picture data, so it fails in decoding,
  // unlike the missing file at the end.
  QFile broken(QDir(folder).filePath("S0002.jpg"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a picture");
  broken.close();
  TAdvStringGrid grid;
  grid.SetColCount(2);
  grid.SetRowCount(2);
  EXPECT_TRUE(asgInsertImage(&grid, QDir(folder).filePath("S0001.jpg"), 1, 0, 1, 1));
  ASSERT_TRUE(grid.HasPicture(1, 1));
  EXPECT_EQ(grid.Picture(1, 1)->height(), 30);  // half size
  EXPECT_EQ(grid.RowHeights(1), 30 + grid.DefaultRowHeight());
  // The answer is queued first because the broken file brings up a message that waits for one.
  Responder().Answer(mrOk);
  EXPECT_FALSE(asgInsertImage(&grid, QDir(folder).filePath("S0002.jpg"), 0, 0, 0, 1));
  EXPECT_EQ(Responder().LastText(), "Error with loading jpg file.");
  EXPECT_FALSE(grid.HasPicture(0, 1));
  EXPECT_FALSE(asgInsertImage(&grid, QDir(folder).filePath("missing.jpg"), 0, 0, 0, 1));
}

}  // namespace
