/*
 * Each test selects a record, sets the task with Show and reads back the grid that Build fills
 * through the viewer's dispatcher. Expected names come from the same model lists that the display
 * draws from, in the order of those lists. RegG, the fIncluded flags and GlobalString2 are shared
 * state that a draw depends on, so a test sets them first and builds again after each change. Two
 * displays are also called directly on a local grid, to show that they can leave what is already
 * there alone.
 */
#include "viewers/version9/student_lists_qv.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include "core/student_set.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_activity_do.h"
#include "daily/model/calendar_do.h"
#include "timetable/lists/list_methods_students.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "viewers/version9/viewer_folder_fixture_test.h"

namespace {

class StudentListsQV : public TViewerFolderTest {
protected:
  void TearDown() override {
    // These two are globals, not fields of RegG, so deleting RegG in the base class does not reset
    // them. They get their usual values back here, before the next test writes names.
    StudentFirstNameFirst = 1;
    StudentFullMiddleName = 2;
    TViewerFolderTest::TearDown();
  }
  // Keeps the order of the student list, which the tests compare row by row with the grid.
  // Students whose roll class has another code are passed over.
  static QList<TStudentTD*> InRollClass(const QString& ACode) {
    QList<TStudentTD*> result;
    for (TStudentTD* student : StudentList()->Records())
      if (TStudentSet::NameOf(student->GetRollClassSet()) == ACode) result << student;
    return result;
  }
  // The names below the heading row of a plain student list.
  static QStringList ListedNames(const TAdvStringGrid* asg) {
    QStringList names;
    // Names are read from column 1; a grid with one row gives an empty list.
    for (int row = 1; row < asg->RowCount(); ++row) names << asg->Cells(1, row);
    return names;
  }
  static QStringList FullNames(const QList<TStudentTD*>& AStudents) {
    QStringList names;
    for (const TStudentTD* student : AStudents) names << student->NameFull();
    return names;
  }
  // The size of 8 by 6 halves evenly to 4 by 3, which the scale checks rely on. The format is
  // passed explicitly, so the case of the file suffix does not matter. A failed ASSERT here leaves
  // only this helper: the test itself goes on, marked as failed.
  static void WriteJpeg(const QString& APath, const QColor& AColour) {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(AColour);
    ASSERT_TRUE(image.save(APath, "JPG"));
  }
  // The cast is unchecked and the index fixed, so the sample folder must hold at least one student
  // activity.
  static TStudentActivityDO* Activity() { return static_cast<TStudentActivityDO*>(StudentActivityQVList->Items(0)); }
};

TEST_F(StudentListsQV, ARollClassListsAllItsStudentsInTheChosenNameOrder) {
  const QList<TStudentTD*> members = InRollClass("7A");
  // With a handful of members the comparison also covers their order, not just their presence.
  ASSERT_GT(members.size(), 2);
  // Chosen or not, every member is listed; students of other roll classes are not.
  for (TStudentTD* student : StudentList()->Records()) student->fIncluded = !members.contains(student);
  Select(RollClassList()->ItemFromCode("7A"), lnRollClassQV, RollClassList());
  Show(GRRollClassStudentList);
  TAdvStringGrid* asg = Build();
  EXPECT_EQ(asg->Cells(1, 0), "Student");
  EXPECT_EQ(ListedNames(asg), FullNames(members));
  EXPECT_EQ(ListsQV::TheListTitleQV(false), "Roll Class Roll class 7A - Student List");
  // With the name parts in columns, the viewer's name order heads them.
  RegG->fStudentNamesSeparateColumns = true;
  struct Case {
    int firstNameFirst, fullMiddleName;
    QStringList headings;
  };
  // The first number sets the order and the second the middle name. In these cases 0 puts the
  // first name ahead of the family name, 1 the family name ahead, and 3 heads the column with the
  // preferred name; 2 gives no middle name column and 1 gives one.
  const Case cases[] = {
      {0, 2, {"First Name", "Family Name"}},
      {3, 1, {"Preferred Name", "Middle Name", "Family Name"}},
      {1, 1, {"Family Name", "First Name", "Middle Name"}},
  };
  for (const Case& c : cases) {
    RegG->fStudentFirstNameFirst = c.firstNameFirst;
    RegG->fStudentFullMiddleName = c.fullMiddleName;
    asg = Build();
    QStringList headings;
    for (int col = 1; col <= c.headings.size(); ++col) headings << asg->Cells(col, 0);
    EXPECT_EQ(headings, c.headings) << c.firstNameFirst;
    EXPECT_EQ(asg->RowCount(), members.size() + 1);
  }
}

TEST_F(StudentListsQV, TheStudentListShowsTheChosenStudentsOnly) {
  QList<TStudentTD*> chosen;
  for (int k = 0; k < StudentList()->Count(); ++k) {
    TStudentTD* student = StudentList()->Item(k);
    // Picks the indexes 1, 4, 7 and so on, so the first student is left out and the chosen ones
    // are never neighbours.
    student->fIncluded = k % 3 == 1;
    if (student->fIncluded) chosen << student;
  }
  Show(GRStudentList);
  TAdvStringGrid* asg = Build();
  EXPECT_EQ(ListedNames(asg), FullNames(chosen));
  EXPECT_EQ(ListsQV::TheListTitleQV(false), "Student List");
  EXPECT_EQ(ListsQV::TheListTitleQV(true), "Student List");
  // None chosen: the plain list says so. An empty viewer list draws nothing at all.
  for (TStudentTD* student : StudentList()->Records()) student->fIncluded = false;
  EXPECT_EQ(Text(Build()), "There are no students in this list.");
  TStudentTDList empty;
  TStudentTDList* students = StudentQVList;
  // The global list pointer is lent to a local list for a single call. It must be put back before
  // this test ends, since the local list is destroyed then and later code would follow a dangling
  // pointer.
  StudentQVList = &empty;
  TAdvStringGrid grid;
  grid.SetCells(0, 0, "before");
  const QString before = Text(&grid);
  ListsQV::ListGRStudentList(&grid);
  StudentQVList = students;
  EXPECT_EQ(Text(&grid), before);
}

TEST_F(StudentListsQV, APhotoBoardFillsRowsOfTheChosenWidthWithPhotosAboveTheNames) {
  const QString photos = TestEnvironment::NewTempFolder();
  RegG->fPhotoLocation = photos;
  RegG->fDisplayPhotos = true;
  RegG->fStudentPerRow = 4;
  RegG->fScale = "Half";
  QList<TStudentTD*> nine;
  for (TStudentTD* student : StudentList()->Records()) {
    // The size is read before the student is appended, so exactly the first nine are flagged and
    // the flag of all later ones is cleared. Nine at four to a row need three rows, the last with
    // a single cell.
    student->fIncluded = nine.size() < 9;
    if (student->fIncluded) nine << student;
  }
  ASSERT_EQ(nine.size(), 9);
  // Good photos for the first (".jpg"), the second (".JPG") and the last; a corrupt one for the third.
  WriteJpeg(QDir(photos).filePath(nine[0]->GetCode() + ".jpg"), Qt::red);
  WriteJpeg(QDir(photos).filePath(nine[1]->GetCode() + ".JPG"), Qt::blue);
  WriteJpeg(QDir(photos).filePath(nine[8]->GetCode() + ".jpg"), Qt::green);
  QFile corrupt(QDir(photos).filePath(nine[2]->GetCode() + ".jpg"));
  ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
  // The space after the last hex escape is needed: without it the b of the next word would be read
  // as a further hex digit.
  corrupt.write("\xFF\xD8\xFF\xE0 broken");
  corrupt.close();
  Show(GRStudentList);
  // The answer is queued before the draw, because the message about the unreadable photo comes up
  // while Build is running.
  Responder().Answer(mrOk);
  TAdvStringGrid* asg = Build();
  EXPECT_EQ(Responder().Texts(), QStringList{"Error with loading jpg file."});
  EXPECT_EQ(asg->ColCount(), 4);
  EXPECT_EQ(asg->RowCount(), 3);
  EXPECT_EQ(asg->FixedRows(), 0);
  EXPECT_EQ(asg->FixedCols(), 0);
  // Student k sits in column k % 4 of row k / 4: student 6 at column 2, row 1 and student 8 at
  // column 0, row 2. The cell after the ninth student stays empty.
  for (int k = 0; k < 9; ++k) EXPECT_EQ(asg->Cells(k % 4, k / 4), nine[k]->NameFull()) << k;
  EXPECT_EQ(asg->Cells(1, 2), "");
  struct Cell {
    int col, row;
    bool picture;
  };
  // Column 2 has a file that cannot be loaded and column 3 has no file; both keep the name without
  // a picture.
  for (const Cell& c : {Cell{0, 0, true}, Cell{1, 0, true}, Cell{2, 0, false}, Cell{3, 0, false},
                        Cell{0, 2, true}})
    EXPECT_EQ(asg->HasPicture(c.col, c.row), c.picture) << c.col << "," << c.row;
  ASSERT_TRUE(asg->HasPicture(0, 0));
  EXPECT_EQ(asg->Picture(0, 0)->size(), QSize(4, 3));  // half size
  EXPECT_FALSE(asg->Picture(0, 0)->isGrayscale());
  // A row grows by the height of its picture, here 3, with the default height kept for the name.
  // Row 1 holds students 4 to 7, who have no photo, so it is not raised.
  EXPECT_EQ(asg->RowHeights(0), 3 + asg->DefaultRowHeight());
  EXPECT_EQ(asg->RowHeights(1), asg->DefaultRowHeight());
  // Grey scale at full size.
  RegG->fColorSpace = 1;
  RegG->fScale = "Full";
  // The unreadable file is still in the folder, so the second draw raises the message again and
  // needs its own answer.
  Responder().Answer(mrOk);
  asg = Build();
  ASSERT_TRUE(asg->HasPicture(0, 2));
  EXPECT_EQ(asg->Picture(0, 2)->size(), QSize(8, 6));
  EXPECT_TRUE(asg->Picture(0, 2)->isGrayscale());
  EXPECT_EQ(asg->RowHeights(2), 6 + asg->DefaultRowHeight());
  // Photos off: the same students as names, every row back to its default height.
  RegG->fDisplayPhotos = false;
  asg = Build();
  EXPECT_EQ(ListedNames(asg), FullNames(nine));
  for (int row = 0; row < asg->RowCount(); ++row) {
    EXPECT_EQ(asg->RowHeights(row), asg->DefaultRowHeight()) << row;
    EXPECT_FALSE(asg->HasPicture(0, row)) << row;
  }
}

TEST_F(StudentListsQV, TheStudentsAtAnActivityPeriod) {
  TStudentActivityDO* activity = Activity();
  Select(activity, lnStudentActivityQV, StudentActivityQVList);
  const int date = CalDO->GetActiveDate();
  TDayActivityDO* day = activity->DayActivityObjFromDate(date);
  ASSERT_NE(day, nullptr);
  // The first half of the test depends on a day without links; the links are added further down.
  ASSERT_TRUE(day->_ListLinkedTeacherRooms.IsEmpty());
  // Without teacher-room links: the activity's students on the day.
  const QList<TStudentTD*> students = activity->ListStudentsFromDate(date);
  ASSERT_FALSE(students.isEmpty());
  Show(GRClassListActivity);
  // The code is set but must have no effect as long as the day has no links.
  GlobalString2 = "T2";
  EXPECT_EQ(ListedNames(Build()), FullNames(students));
  // With links, those of the link of the double-clicked teacher or room; the last when several match,
  // and the grid as it was when none does.
  TStudentTD* s1 = StudentList()->Item(0);
  TStudentTD* s2 = StudentList()->Item(1);
  TStudentTD* s3 = StudentList()->Item(2);
  auto* first = new TLinkedTeacherRoomsDO(QString(), day, Teacher("T2"), RoomList()->ItemFromCode("R1"));
  first->_ListStudents = {s1, s2};
  auto* second = new TLinkedTeacherRoomsDO(QString(), day, Teacher("T2"), RoomList()->ItemFromCode("R2"));
  second->_ListStudents = {s3};
  // The order of adding matters: T2 is the teacher of both links, and the expected result is the
  // student of the second.
  day->_ListLinkedTeacherRooms.Add(first);
  day->_ListLinkedTeacherRooms.Add(second);
  struct Case {
    QString code;
    QStringList names;
  };
  const Case cases[] = {
      {"R1", FullNames({s1, s2})},
      {"R2", FullNames({s3})},
      {"T2", FullNames({s3})},
      {"T9", {"untouched"}},
      {"", {"untouched"}},
  };
  for (const Case& c : cases) {
    GlobalString2 = c.code;
    TAdvStringGrid grid;
    // Two rows, so that ListedNames returns the one marker cell when the display leaves the grid
    // alone.
    grid.SetRowCount(2);
    grid.SetCells(1, 1, "untouched");
    ListsQV::ListGRStudentsAtActivityPeriod(&grid);
    EXPECT_EQ(ListedNames(&grid), c.names) << c.code.toStdString();
  }
  // The fixture's tear-down clears GlobalString but not this one, so the test does it.
  GlobalString2.clear();
}

TEST_F(StudentListsQV, AStudentsTeachersAfterTheDaysReplacements) {
  // The 7B student has 9ENG (an option class) and 7MAT with T5 (absent) in the cycle; T6 takes T5's Monday
  // period 1 (9ENG) and EM1 its period 3 (7MAT), so each shows in two rows, once each; T4 teaches 7ENG.
  TStudentTD* student = StudentList()->ObjectFromNameFull("Number 20 Student");
  ASSERT_NE(student, nullptr);
  Select(student, lnStudentQV, StudentList());
  Show(GRStudentTeachers);
  TAdvStringGrid* asg = Build();
  // There are as many class columns as the teacher with the most classes needs, here two for T5.
  // The other rows therefore end in a bar with an empty cell behind it.
  EXPECT_EQ(Text(asg), "No|Teacher|Class 1|Class 2\n"
                       "1|" + Teacher("T6")->NameListFormat() + "|9ENG|\n"
                       "2|" + Teacher("T5")->NameListFormat() + "|9ENG|7MAT\n"
                       "3|" + Teacher("T4")->NameListFormat() + "|7ENG|\n"
                       "4|EM1|7MAT|");  // the emergency teacher by its code
  EXPECT_EQ(asg->FixedCols(), 2);
  EXPECT_EQ(asg->FixedRows(), 1);
  EXPECT_EQ(ListsQV::TheListTitleQV(false), "Student " + student->GetName() + " - Teachers");
  EXPECT_EQ(ListsQV::TheListTitleQV(true), student->GetCode());
  // A student without classes.
  auto* alone = new TStudentTD("Alone", "Ann", "", "", "ZZ99", "", "", "", "", "", "", "", "", "", "", "", "",
                               StudentList()->Count() + 1);
  // The student has to be in the list before Select, which works out the number from the position
  // in that list.
  StudentList()->Add(alone);
  Select(alone, lnStudentQV, StudentList());
  EXPECT_EQ(Text(Build()), "No students.");
}

}  // namespace
