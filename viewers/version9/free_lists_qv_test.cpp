/*
 * Checks the three free lists against a small timetable whose outcome can be worked out by hand.
 * SetUp enters lessons and students, builds the timetable and shows day 1, the active day; each
 * test then adds changes, fills the grid and compares columns, green cells and legend. Switching
 * to day 2 or setting fDisplayFreeTodayWithoutChanges shows the same data with the changes left
 * out.
 */
#include "viewers/version9/free_lists_qv.h"

#include <QCheckBox>

#include "daily/lists/cycle_timetables_do.h"
#include "ui/frame/header_controls.h"
#include "viewers/version9/viewer_day_fixture_test.h"

namespace {

// Day 1: AL teaches 7A maths in R1 at periods 1-2, BO 7B art in R2 at period 1; CY and DE and R3 have
// nothing. Ann takes maths, Ben art; Cat and Dan have no classes.
class FreeLists : public TViewerDayTest {
protected:
  void SetUp() override {
    TViewerDayTest::SetUp();
    al = Teacher("AL");
    bo = Teacher("BO");
    cy = Teacher("CY");
    de = Teacher("DE");
    r1 = Room("R1");
    r2 = Room("R2");
    r3 = Room("R3");
    // The pairs are day and period, so maths stands at periods 1 and 2 of day 1.
    maths = Lesson("7A", "MA", al, r1, {{1, 1}, {1, 2}});
    art = Lesson("7B", "AR", bo, r2, {{1, 1}});
    ann = Student("Ann", {maths});
    ben = Student("Ben", {art});
    cat = Student("Cat", {});
    dan = Student("Dan", {});
    Build();
    // The lists enable and disable this box, so it has to exist before one of them runs.
    chk1 = Chk1("Changes", "", true);
    ShowDay(1);
  }
  void ShowDay(int day) { Select(Day(day), lnDayQV, DayList()); }
  // Column texts below the heading, without the empty cells at the foot.
  QStringList Free(int col) const {
    // Columns shorter than the deepest one end in blank cells. Only those at the foot are dropped,
    // so a gap between two names would still fail the comparison.
    QStringList texts = Col(col).mid(1);
    while (!texts.isEmpty() && texts.last().isEmpty()) texts.removeLast();
    return texts;
  }
  // Collects the green cells as column and text, going down each column in turn, so "1:" before a
  // name means the first period.
  QStringList Green() const {
    QStringList texts;
    for (int col = 1; col < Grid()->ColCount(); ++col)
      for (int row = 1; row < Grid()->RowCount(); ++row)
        if (Grid()->Colors(col, row) == clGreenQV) texts << QString("%1:%2").arg(col).arg(Grid()->Cells(col, row));
    return texts;
  }
  static QString T(TTeacherTD* teacher) { return teacher->NameListFormat(); }
  static QString R(TRoomTD* room) { return room->NameListFormat(); }
  static QString S(TStudentTD* student) { return student->NameFull(); }

  TTeacherDO *al = nullptr, *bo = nullptr, *cy = nullptr, *de = nullptr;
  TRoomDO *r1 = nullptr, *r2 = nullptr, *r3 = nullptr;
  TClassTD *maths = nullptr, *art = nullptr;
  TStudentTD *ann = nullptr, *ben = nullptr, *cat = nullptr, *dan = nullptr;
  QCheckBox* chk1 = nullptr;
};

TEST_F(FreeLists, NoDayChosen) {
  // The days are taken out of the list without being destroyed and put back at the end, so the
  // rest of the fixture still finds them.
  QList<TBaseName*> days;
  while (DayList()->Count() > 0) days << DayList()->Extract(DayList()->First());
  ListGRTeachersFree(Grid());
  EXPECT_EQ(Grid()->Cells(0, 0), "Select a day");
  EXPECT_EQ(Grid()->ColCount(), 1);
  for (TBaseName* day : days) DayList()->Add(day);
}

TEST_F(FreeLists, TeachersByTheTimetableOnAnotherDay) {
  ShowDay(2);
  // Both changes belong to the active day. Day 2 has no lessons, so all four teachers are
  // expected, none of them green.
  Cancel(maths, 1);
  Absent(cy, 1);
  ListGRTeachersFree(Grid());
  EXPECT_EQ(Row(0), QStringList({"No", "D2P1", "D2P2", "D2P3"}));
  EXPECT_EQ(Col(0), QStringList({"No", "1", "2", "3", "4"}));
  EXPECT_EQ(Free(1), QStringList({T(al), T(bo), T(cy), T(de)}));
  EXPECT_EQ(Grid()->FixedRows(), 1);
  EXPECT_EQ(Grid()->FixedCols(), 1);
  EXPECT_TRUE(Green().isEmpty());
  EXPECT_EQ(Legend(2), "");
  EXPECT_FALSE(chk1->isEnabled());
}

TEST_F(FreeLists, TeacherFreedByTodaysCancellationIsGreenAndTheAbsentOneLeftOut) {
  Cancel(maths, 1);
  Absent(cy, 1);
  ListGRTeachersFree(Grid());
  EXPECT_EQ(Row(0), QStringList({"No", "D1P1", "D1P2", "D1P3"}));
  // AL is free through the cancellation and DE has no lesson; BO teaches art and CY is absent. In
  // period 2 AL still has maths, and CY is back.
  EXPECT_EQ(Free(1), QStringList({T(al), T(de)}));
  EXPECT_EQ(Free(2), QStringList({T(bo), T(cy), T(de)}));
  EXPECT_EQ(Green(), QStringList({"1:" + T(al)}));
  EXPECT_EQ(Legend(2), " Teacher is now free ");
  EXPECT_TRUE(chk1->isEnabled());

  // The setting to leave the day's changes out: the timetable alone, the check box still offered.
  RegG->fDisplayFreeTodayWithoutChanges = true;
  // With the changes left out AL counts as teaching again and CY's absence is ignored, so period 1
  // lists CY and DE.
  ListGRTeachersFree(Grid());
  EXPECT_EQ(Free(1), QStringList({T(cy), T(de)}));
  EXPECT_TRUE(Green().isEmpty());
  EXPECT_TRUE(chk1->isEnabled());
}

TEST_F(FreeLists, RoomsWithTodaysRoomChanges) {
  auto* closed = new TRoomAvailabilityReasonDO("Closed", "CL", "", 1);
  RoomAvailabilityReasonList()->Add(closed);
  // Maths leaves R1 for R3 in period 1, so R1 turns green there; in period 2 it is still in R1,
  // and R3 is closed.
  MoveRoom(maths, 1, r3);
  RoomStatusList()->AddRoomAvailability(P(2), r3, closed, false);
  ListGRRoomsFree(Grid());
  EXPECT_EQ(Free(1), QStringList({R(r1)}));  // R2 still has art, R3 takes maths
  EXPECT_EQ(Free(2), QStringList({R(r2)}));  // R3 is closed
  // Nothing was changed in period 3, so all three rooms are free by the timetable and stay
  // uncoloured.
  EXPECT_EQ(Free(3), QStringList({R(r1), R(r2), R(r3)}));
  EXPECT_EQ(Green(), QStringList({"1:" + R(r1)}));
  EXPECT_EQ(Legend(2), " Room is now available ");

  ShowDay(2);
  ListGRRoomsFree(Grid());
  EXPECT_EQ(Free(1), QStringList({R(r1), R(r2), R(r3)}));
  EXPECT_TRUE(Green().isEmpty());
}

TEST_F(FreeLists, StudentsAtAnActivityOrMovedIntoAClassAreNotFreeToday) {
  Activity("Trip", {cat}, {3});
  // Dan joins art from no class. With Cat on the trip, that leaves only Ann and Ben free in period
  // 3.
  MoveStudent(dan, nullptr, art, 3);
  ListGRStudentsFree(Grid());
  EXPECT_EQ(Free(1), QStringList({S(cat), S(dan)}));
  EXPECT_EQ(Free(2), QStringList({S(ben), S(cat), S(dan)}));
  EXPECT_EQ(Free(3), QStringList({S(ann), S(ben)}));
  EXPECT_TRUE(Green().isEmpty());

  RegG->fDisplayFreeTodayWithoutChanges = true;
  ListGRStudentsFree(Grid());
  EXPECT_EQ(Free(3), QStringList({S(ann), S(ben), S(cat), S(dan)}));
}

TEST_F(FreeLists, NoStudentFreeAndADayWithoutPeriods) {
  // With no student included the columns stay empty, so the message takes the place of the whole
  // grid.
  StudentList()->SetIncluded(false);
  ListGRStudentsFree(Grid());
  EXPECT_EQ(Grid()->Cells(0, 0), "No students are free this day.");
  EXPECT_EQ(Grid()->ColCount(), 1);

  // A day without periods gives the teacher list no columns. It has no message of its own, so only
  // the "No" heading remains.
  DayList()->AddToList("Day 3", "D3", 3, 0, QString());
  ShowDay(3);
  ListGRTeachersFree(Grid());
  EXPECT_EQ(Grid()->Cells(0, 0), "No");
  EXPECT_EQ(Grid()->Cells(1, 0), "");
}

}  // namespace
