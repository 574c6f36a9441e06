/*
 * Checks the cell-line comparison on its own and then both class lists against a small timetable.
 * Each list test makes its changes to the day, picks a task and an item, usually through Show,
 * calls the list and reads cells, colours and legends back from the shared grid. Columns are
 * compared from the top, so the expected texts also fix the order of the heading rows. Several
 * tests build a second list on the same grid, which relies on the list clearing what the first one
 * left.
 */
#include "viewers/version9/class_lists_qv.h"

#include "daily/lists/cycle_timetables_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "viewers/version9/home_page_form_qv.h"
#include "viewers/version9/viewer_day_fixture_test.h"

namespace {

const QString CR(QChar(13));

// The first six cases cover the empty cell, the empty value, and a match as the whole cell or as
// its first, last or middle line. The last three hold AL only as part of a longer word, which must
// not count.
TEST(NotInCell, LinesComparedWithoutCase) {
  struct Case {
    QString cell, value;
    bool notIn;
  } const cases[] = {
      {"", "AL", true},         {"AL", "", false},          {"al", "AL", false},
      {"AL" + CR + "BO", "AL", false}, {"BO" + CR + "AL", "AL", false}, {"BO" + CR + "AL" + CR + "CY", "al", false},
      {"ALF", "AL", true},      {"BO" + CR + "ALF", "AL", true}, {"XAL" + CR + "BO", "AL", true},
  };
  for (const Case& c : cases) EXPECT_EQ(NotInCell(c.cell, c.value), c.notIn) << c.cell.toStdString() << " / " << c.value.toStdString();
}

// Day 1: AL teaches 7A maths in R1 at periods 1-2 (and at D2P1), BO 7B art in R2 at period 1, and 7B
// maths in R2 at period 3. Ann takes 7A maths, Ben art and 7B maths, Cat 7A maths and art, Dan nothing.
class ClassLists : public TViewerDayTest {
protected:
  void SetUp() override {
    // The base fixture comes first, since the makers below work on what it sets up. Build follows
    // once every lesson and student exists.
    TViewerDayTest::SetUp();
    al = Teacher("AL");
    bo = Teacher("BO");
    cy = Teacher("CY");
    r1 = Room("R1");
    r2 = Room("R2");
    r3 = Room("R3");
    // The pairs are day and period, so this class meets twice on day 1 and once on day 2.
    maths = Lesson("7A", "MA", al, r1, {{1, 1}, {1, 2}, {2, 1}});
    art = Lesson("7B", "AR", bo, r2, {{1, 1}});
    maths7B = Lesson("7B", "MA", bo, r2, {{1, 3}});
    ann = Student("Ann", {maths});
    ben = Student("Ben", {art, maths7B});
    cat = Student("Cat", {maths, art});
    dan = Student("Dan", {});
    Build();
  }
  // Sets the task field directly and then selects the item by its actual type; the casts that do
  // not fit give null and are passed over.
  void Show(TTaskQV task, TBaseName* item) {
    Project->fTaskQV = task;
    if (auto* teacher = dynamic_cast<TTeacherTD*>(item)) Select(teacher, lnTeacherQV, TeacherList());
    if (auto* room = dynamic_cast<TRoomTD*>(item)) Select(room, lnRoomQV, RoomList());
    if (auto* name = dynamic_cast<TClassNameTD*>(item)) Select(name, lnClassNameQV, ClassNameList());
    if (auto* rollClass = dynamic_cast<TRollClassTD*>(item)) Select(rollClass, lnRollClassQV, RollClassList());
  }
  // A column without the empty cells at its foot.
  QStringList Column(int col) const {
    // Every column reaches down to the deepest row of the list, so a short class ends in empty
    // cells. Empty cells between filled ones stay, which keeps a blank heading visible in a
    // comparison.
    QStringList cells = Col(col);
    while (!cells.isEmpty() && cells.last().isEmpty()) cells.removeLast();
    return cells;
  }
  static QString T(TTeacherTD* teacher) { return teacher->NameListFormat(); }
  static QString R(TRoomTD* room) { return room->NameListFormat(); }
  static QString S(TStudentTD* student) { return student->NameFull(); }
  static QString N(const QString& name) { return ClassName(name)->NameListFormat(); }
  static QString RC(const QString& code) { return RollClass(code)->NameListFormat(); }
  static QString PD(int day, int no) { return Period(day, no)->DayAndPeriodNameListFormat(); }

  TTeacherDO *al = nullptr, *bo = nullptr, *cy = nullptr;
  TRoomDO *r1 = nullptr, *r2 = nullptr, *r3 = nullptr;
  TClassTD *maths = nullptr, *art = nullptr, *maths7B = nullptr;
  TStudentTD *ann = nullptr, *ben = nullptr, *cat = nullptr, *dan = nullptr;
};

TEST_F(ClassLists, CycleClassesOfOneNameShareAColumn) {
  // Moves only the day 2 lesson to R3, so the room cell has to collect R1 and R3 from the 7A class
  // before R2 comes from 7B.
  maths->ListClassRoomEditsAdd(Period(2, 1), r3, false, "", "");
  Show(GRClassLists, ClassName("MA"));
  ListGRClassLists(Grid());
  EXPECT_EQ(Column(0), QStringList({"Roll Class", "Class", "Teacher", "Room", "No", "1", "2", "3"}));
  EXPECT_EQ(Column(1), QStringList({RC("7A"), N("MA"), T(al) + CR + T(bo), R(r1) + CR + R(r3) + CR + R(r2),
                                    "Students", S(ann), S(cat), S(ben)}));
  // The captions and one shared column, although two classes are called MA.
  EXPECT_EQ(Grid()->ColCount(), 2);
  EXPECT_EQ(Grid()->FixedRows(), 5);
  EXPECT_EQ(Grid()->FixedCols(), 1);
  EXPECT_TRUE(Grid()->MultiLineCells());
}

TEST_F(ClassLists, CycleListsOfATeacherARoomAndARollClass) {
  Show(GRTeacherClassLists, bo);
  ListGRClassLists(Grid());
  EXPECT_EQ(Row(1), QStringList({"Class", N("AR"), N("MA")}));
  EXPECT_EQ(Column(1), QStringList({RC("7B"), N("AR"), T(bo), R(r2), "Students", S(ben), S(cat)}));
  // Each cell holds one teacher and one room, so no second line was added.
  EXPECT_FALSE(Grid()->MultiLineCells());

  Show(GRRollClassClassLists, RollClass("7A"));
  ListGRClassLists(Grid());
  EXPECT_EQ(Row(1), QStringList({"Class", N("MA")}));

  // CY has no lessons and R3 no classes, so both lists must end in the message in the top left
  // cell.
  Show(GRTeacherClassLists, cy);
  ListGRClassLists(Grid());
  EXPECT_EQ(Grid()->Cells(0, 0), "There are no classes to display.");
  Show(GRRoomClassLists, r3);
  ListGRClassLists(Grid());
  EXPECT_EQ(Grid()->Cells(0, 0), "There are no classes to display.");
}

// Day 1 is the active day, so of AL's three maths periods the one on day 2 gets no column. The two
// columns together with the captions make the column count of 3.
TEST_F(ClassLists, TodayOneColumnPerClassAndPeriod) {
  Show(GRTeacherClassLists, al);
  ListGRClassListsToday(Grid());
  EXPECT_EQ(Column(0), QStringList({"Period", "Roll Class", "Class", "Teacher", "Room", "No", "1", "2"}));
  // Cat's art at period 1 clashes with maths: she is left out there.
  EXPECT_EQ(Column(1), QStringList({PD(1, 1), RC("7A"), N("MA"), T(al), R(r1), "Students", S(ann)}));
  EXPECT_EQ(Column(2), QStringList({PD(1, 2), RC("7A"), N("MA"), T(al), R(r1), "Students", S(ann), S(cat)}));
  EXPECT_EQ(Grid()->ColCount(), 3);
  EXPECT_EQ(Grid()->FixedRows(), 6);
  // Nothing has changed on this day, so the change legend must stay empty.
  EXPECT_EQ(Legend(2), "");
}

// The replacement and the room move concern period 1 only. Class, teacher and room turn green,
// while the roll class in row 1 must keep its colour.
TEST_F(ClassLists, TodayShowsTheReplacementAndTheRoomChangeInGreen) {
  Replace(maths, al, cy, 1);
  MoveRoom(maths, 1, r3);
  Show(GRTeacherClassLists, cy);
  ListGRClassListsToday(Grid());
  EXPECT_EQ(Column(1), QStringList({PD(1, 1), RC("7A"), N("MA"), T(cy), R(r3), "Students", S(ann)}));
  EXPECT_EQ(Grid()->Colors(1, 2), clGreenQV);  // the class is covered
  EXPECT_EQ(Grid()->Colors(1, 3), clGreenQV);
  EXPECT_EQ(Grid()->Colors(1, 4), clGreenQV);
  EXPECT_NE(Grid()->Colors(1, 1), clGreenQV);
  EXPECT_EQ(Legend(2), " Change today ");

  Show(GRTeacherClassLists, al);  // the replaced lesson is no longer the teacher's
  ListGRClassListsToday(Grid());
  EXPECT_EQ(Grid()->ColCount(), 2);
  EXPECT_EQ(Grid()->Cells(1, 0), PD(1, 2));
}

// An emergency teacher has no timetable of their own: the first list is empty, and one column
// appears once Sam covers BO's art lesson.
TEST_F(ClassLists, TodayOfAnEmergencyTeacherHoldsTheLessonsTheyCover) {
  auto* relief = new TEmergencyTeacherDO("Relief", "Sam", "", "RF", "", "", "", "", "", "", "", "", "", "", "", 100, 1);
  EmergencyTeacherList()->AddEmergencyTeacher(relief);
  // Show has no branch for an emergency teacher, so number and task are set by hand.
  TheNumberList->SetTheNumber(1, lnEmergencyTeacherQV);
  Project->fTaskQV = GREmergencyTeacherClassLists;
  ListGRClassListsToday(Grid());
  EXPECT_EQ(Grid()->Cells(0, 0), "There are no classes to display.");

  Absent(bo, 1);
  Replace(art, bo, relief, 1);
  ListGRClassListsToday(Grid());
  EXPECT_EQ(Grid()->ColCount(), 2);
  // Only the five headings from period to room are compared; the students are not the point here.
  EXPECT_EQ(Column(1).mid(0, 5), QStringList({PD(1, 1), RC("7B"), N("AR"), relief->NameListFormat(), R(r2)}));
  EXPECT_EQ(Grid()->Colors(1, 3), clGreenQV);
}

// The teacher task skips the list's own test for cancelled classes, so the missing period 1 column
// shows that the teacher's query has already left the class out. Period 2 stays, with AL absent
// and nobody in the cell.
TEST_F(ClassLists, TodayAnUncoveredAbsenceLeavesTheTeacherCellEmptyAndACancelledClassHasNoColumn) {
  Absent(al, 2);
  Cancel(maths, 1);
  Show(GRTeacherClassLists, al);
  ListGRClassListsToday(Grid());
  EXPECT_EQ(Grid()->ColCount(), 2);
  EXPECT_EQ(Grid()->Cells(1, 0), PD(1, 2));
  EXPECT_EQ(Grid()->Cells(1, 3), "");
  EXPECT_EQ(Grid()->Colors(1, 3), clGreenQV);

  Show(GRRoomClassLists, r3);
  ListGRClassListsToday(Grid());
  EXPECT_EQ(Grid()->Cells(0, 0), "There are no classes to display.");
}

// Covers both kinds of yellow and the green of a student moved in. In R2 at period 1 only Ben is
// listed, as Cat clashes there, and his trip is added to his name.
TEST_F(ClassLists, TodayMarksStudentsAwayMovedOutAndMovedIn) {
  Activity("Trip", {ben}, {1});
  MoveStudent(cat, maths, art, 2);
  MoveStudent(dan, nullptr, maths, 2);
  Show(GRRoomClassLists, r2);
  ListGRClassListsToday(Grid());
  const QString trip = StudentActivityList()->Item(0)->NameListFormat();
  EXPECT_EQ(Column(1), QStringList({PD(1, 1), RC("7B"), N("AR"), T(bo), R(r2), "Students",
                                    S(ben) + "  (Activity: " + trip + ")"}));
  EXPECT_EQ(Grid()->Colors(1, 6), clYellowQV);
  EXPECT_EQ(Legend(3), " Not attending today ");

  Show(GRTeacherClassLists, al);
  ListGRClassListsToday(Grid());
  // Cat stays in her row and is marked as out, and Dan, who comes from no class, follows below.
  // That makes three numbered rows, 6 to 8.
  EXPECT_EQ(Column(2).mid(6), QStringList({S(ann), S(cat) + "  (Out)", S(dan) + "  (In)"}));
  EXPECT_EQ(Grid()->Colors(2, 7), clYellowQV);
  EXPECT_EQ(Grid()->Colors(2, 8), clGreenQV);
  EXPECT_EQ(Col(0).mid(6), QStringList({"1", "2", "3"}));
}

// The day list does not merge: MA gives two columns for 7A and one for 7B, in period order. With
// the horizontal option on, the selected MA is ignored and the included AR alone gives the one
// column.
TEST_F(ClassLists, TodayForAClassNameAndTheIncludedOnes) {
  Show(GRClassLists, ClassName("MA"));
  ListGRClassListsToday(Grid());
  EXPECT_EQ(Row(0), QStringList({"Period", PD(1, 1), PD(1, 2), PD(1, 3)}));
  EXPECT_EQ(Row(1), QStringList({"Roll Class", RC("7A"), RC("7A"), RC("7B")}));

  ClassNameList()->SetIncluded(false);
  ClassName("AR")->fIncluded = true;
  RegG->fDisplaySelectedClassListHorizontally = true;
  ListGRClassListsToday(Grid());
  EXPECT_EQ(Row(2), QStringList({"Class", N("AR")}));
}

}  // namespace
