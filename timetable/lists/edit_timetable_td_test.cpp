/*
 * Checks the three edit grids and the roll-class row finder on the fixture's small timetable. A
 * test sets the current class and period through globals, allocates class groups, fills the main
 * grid and reads back cells, comments and legend texts. The grid must be the one GetAsg answers,
 * since legends and the clash check are tied to it.
 */
#include "timetable/lists/edit_timetable_td.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/processing_lists_fixture_test.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/meeting_td.h"
#include "ui/frame/header_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

class EditTimetableGrids : public TProcessingListsTest {
protected:
  void SetUp() override {
    TProcessingListsTest::SetUp();
    // The legend labels live on this form, so it has to exist before a grid is listed.
    HeaderF = new THeaderF;
  }
  void TearDown() override {
    delete HeaderF;
    HeaderF = nullptr;
    // The current class is a global pointing into the fixture's data, so it is cleared before the
    // base class tears down.
    TheClassTDObj = nullptr;
    TProcessingListsTest::TearDown();
  }
  static TClassTD* C(TClassGroupTD* cg) { return cg->ListClasses().First(); }
  void Current(TClassTD* c, int day, int period) {
    TheClassTDObj = c;
    SetTheNumber(day, lnDayTD);
    // The current period is set by its order number over all days, which is why the day is needed
    // to find it.
    SetTheNumber(Period(day, period)->GetOrderNo(), lnPeriodTD);
  }
  static QString Legend(int index) {
    QLabel** slot = HeaderF->LblColourSlot(index);
    // A slot without a label reads as empty text, so "no legend" and "blank legend" compare equal.
    return slot && *slot ? (*slot)->text().trimmed() : QString();
  }
  TGridFormsForTests forms;
  // Members are initialised in declaration order, so forms is built before GetAsg is read.
  TAdvStringGrid* main = GetAsg();
};

TEST_F(EditTimetableGrids, OneDayWithEditsSharesClashesAndLegends) {
  RollClass("9A");  // no class rows, so no row
  MiscTD->SetNoSites(1);
  Current(C(a2), 1, 1);
  Allocate(a2, 1, 1);  // T1 in R1
  Allocate(b2, 1, 1);  // T1 in R2: the teacher twice in one period
  fR[0]->SetSeats(25);
  // 30 students against the 25 seats set above give the deficit of 5 expected below.
  C(a2)->fNoStudents = 30;
  Allocate(e1, 1, 2);
  C(e1)->ListClassTeacherEditsAdd(Period(1, 2), fT[2], "");
  C(b3)->SetRoom(nullptr);
  Allocate(b3, 1, 2);
  Allocate(a1, 1, 3);  // the MRCG: T4 and R3 shared by 7A and 7B
  Allocate(f2, 1, 3);
  C(f2)->ListClassRoomEditsAdd(Period(1, 3), RmBlank, false, "", "");
  Allocate(e2, 2, 1);  // another day
  ListTPEditTimetable(main);

  // Three periods of three columns and the roll-class column make 10.
  EXPECT_EQ(main->ColCount(), 10);
  EXPECT_EQ(main->RowCount(), 5);
  EXPECT_EQ(main->Cells(1, 0), Period(1, 1)->NameListFormat());
  EXPECT_EQ(main->Cells(7, 0), Period(1, 3)->NameListFormat());
  EXPECT_EQ(main->Rows(0).first(), "");
  QStringList column0;
  for (int row = 1; row < 5; ++row) column0 << main->Cells(0, row);
  EXPECT_EQ(column0, QStringList({"7A", "7B", "8A", "8B"}));
  EXPECT_EQ(main->Cells(1, 1), C(a2)->GetClassName()->NameListFormat());
  EXPECT_EQ(main->Cells(2, 1), "*" + fR[0]->NameListFormat());
  EXPECT_EQ(main->Comment(2, 1), "Seat deficit: 5");
  EXPECT_EQ(main->Cells(3, 1), fT[0]->NameListFormat());
  EXPECT_EQ(main->Cells(3, 2), fT[0]->NameListFormat());
  // Period 2 takes columns 4 to 6, so the teacher is in column 6; 8A is the third roll class, in
  // row 3.
  EXPECT_EQ(main->Cells(6, 3), fT[2]->NameListFormat() + " ");  // an edited teacher ends in a blank
  EXPECT_TRUE(ColourDefault(main->FontColors(6, 3)));  // the edit timetable's text rule colours it
  EXPECT_EQ(main->Cells(5, 2), "");  // no room, one site
  EXPECT_EQ(main->Cells(8, 4), "<Blank>");
  // The composite class shares its room and teacher with all: the room cell is checked in 7A's row
  // and the teacher cell in 7B's.
  EXPECT_EQ(main->Colors(8, 1), 10530498);
  EXPECT_EQ(main->Colors(9, 2), 10530498);
  EXPECT_EQ(main->Cells(1, 3), "");  // 8A's other day is not shown
  EXPECT_EQ(main->FixedRows(), 1);
  EXPECT_EQ(main->FixedCols(), 1);
  EXPECT_EQ(Legend(1), "Edit");
  EXPECT_EQ(Legend(2), "Not assigned");
  EXPECT_EQ(Legend(3), "Clash (unedited)");
  EXPECT_EQ(Legend(4), "Blank");
  EXPECT_EQ(Legend(5), "Composite class or shared room");
  EXPECT_EQ(Legend(6), "*Seat deficit");
}

TEST_F(EditTimetableGrids, RoomCellsOfAClassWithoutRoom) {
  struct Case {
    int sites;
    bool withEdit;
    QString room;
    // The room is missing only in the first case: a site text or an edit fills the cell and keeps
    // the flag down.
    bool notAssigned;
  } cases[] = {
      {1, false, "", true},
      {2, false, "Site #1", false},
      {1, true, "R2 ", false},
  };
  Allocate(b3, 1, 2);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.sites * 10 + k.withEdit);
    MiscTD->SetNoSites(k.sites);
    C(b3)->SetRoom(nullptr);
    // The class is used again for each case, so the edit of an earlier one must go first.
    C(b3)->ListClassRoomEditsRemove(Period(1, 2));
    if (k.withEdit) C(b3)->ListClassRoomEditsAdd(Period(1, 2), fR[1], false, "", "");
    Current(C(b3), 1, 2);
    ListTPEditTimetable(main);
    EXPECT_EQ(main->Cells(5, 2), k.withEdit ? fR[1]->NameListFormat() + " " : k.room);
    // The first case leaves "Not assigned" in the label, so the next ones also check that listing
    // again empties it.
    EXPECT_EQ(Legend(2), k.notAssigned ? "Not assigned" : "");
    EXPECT_EQ(Legend(3), "");
  }
}

TEST_F(EditTimetableGrids, RoomsForTheCurrentClass) {
  Current(C(a2), 1, 1);
  Allocate(a2, 1, 1);
  Allocate(a2, 1, 2);
  Allocate(e1, 1, 2);  // R1 beside the class in its second period
  Allocate(b2, 1, 3);  // T1 teaches 7B in R2
  fR[2]->ListPeriodsUnavailableAdd(Period(1, 1), "");
  fR[2]->ListPeriodsUnavailableAdd(Period(2, 1), "");  // nothing allocated then
  ListTPEditRoomOnOff(main);
  const int p11 = 5, p12 = 6, p13 = 7, p21 = 8;
  // Five fixed columns and 30 periods.
  EXPECT_EQ(main->ColCount(), 35);
  EXPECT_EQ(main->RowCount(), 6);
  EXPECT_EQ(main->Cells(1, 0), "7A2");
  EXPECT_EQ(main->Comment(1, 0), "Class: " + C(a2)->GetClassName()->GetName());
  EXPECT_EQ(main->Cells(2, 0), "T1");
  EXPECT_EQ(main->Comment(2, 0), "Teacher: " + fT[0]->GetName());
  EXPECT_EQ(main->Cells(3, 0), "");
  EXPECT_EQ(main->Rows(1).mid(0, 8), QStringList({"No", "Room", "Seats", "Pds", "Clashes", "A ", "A ", ""}));
  // R1 counts 2 periods though three classes meet there, because the two in period 2 count once.
  // Period 2 is also its one clash: "A " became " A" when the class from outside the set was met.
  EXPECT_EQ(main->Rows(2).mid(0, 9), QStringList({"1", fR[0]->NameListFormat(), "0", "2", "1", "A ", " A", "", ""}));
  EXPECT_EQ(main->Cells(p13, 3), "T ");
  EXPECT_EQ(main->Cells(3, 3), "1");
  EXPECT_EQ(main->Cells(p11, 4), "U");
  // Nobody is allocated in this period, so the room's unavailability is not written.
  EXPECT_EQ(main->Cells(p21, 4), "");
  EXPECT_EQ(main->Cells(4, 4), "1");  // unavailable where the class is allocated
  EXPECT_EQ(main->Cells(p12, 5), "");
  EXPECT_EQ(main->FixedCols(), 5);
  EXPECT_EQ(main->FixedRows(), 2);
  EXPECT_EQ(Legend(5), "Room clash");
}

TEST_F(EditTimetableGrids, TeachersForTheCurrentClass) {
  Current(C(a2), 1, 1);
  fT[0]->SetLoadProposed(1250);
  // The meeting falls on the first of the two periods allocated to 7A2, so that class does not
  // reach T1's cell there and T1 counts only 1 period.
  MeetingTDList->Item(0)->SetPeriod(Period(1, 1));  // T1 and T2
  fT[2]->ListPeriodsUnavailableAdd(Period(1, 3), "Course", false);
  Allocate(a2, 1, 1);
  Allocate(a2, 1, 2);
  Allocate(a3, 1, 2);  // T2, outside the set
  ListTPEditTeacherOnOff(main);
  EXPECT_EQ(main->ColCount(), 36);
  EXPECT_EQ(main->Rows(0).mid(1, 2), QStringList({"7A2", "T1"}));
  EXPECT_EQ(main->Rows(1).mid(0, 9), QStringList({"No", "Teacher", "Pds", "PL", "AL", "Diff", "A ", "A ", ""}));
  EXPECT_EQ(main->Rows(2).mid(0, 3), QStringList({"1", fT[0]->NameListFormat(), "1"}));
  EXPECT_EQ(main->Cells(3, 2), "12.50");
  EXPECT_EQ(main->Cells(5, 2), DecimalWrite(1250 - fT[0]->LoadFinal()));
  EXPECT_EQ(main->Cells(6, 2), "M");
  EXPECT_EQ(main->Comment(6, 2), "M: Staff");
  EXPECT_EQ(main->Cells(7, 2), "A ");
  // T2 teaches a class outside the set here, so the cell shows the period code instead of an "A"
  // mark.
  EXPECT_EQ(main->Cells(7, 3), Period(1, 2)->GetCode());
  EXPECT_EQ(main->Cells(2, 3), "1");
  EXPECT_EQ(main->Cells(8, 4), "U");
  EXPECT_TRUE(main->Comment(8, 4).startsWith("U: ")) << main->Comment(8, 4).toStdString();
  // No proposed load was set for T2, so the difference is minus the final load.
  EXPECT_EQ(main->Cells(5, 3), DecimalWrite(0 - fT[1]->LoadFinal()));
  EXPECT_EQ(main->FixedCols(), 6);
}

TEST_F(EditTimetableGrids, RollClassRowsOfTheIncludedRollClasses) {
  RollClassList()->Item(1)->fIncluded = false;  // 7B
  TAdvStringGrid small;
  small.SetRowCount(2);
  EXPECT_EQ(TTRollClassRow(&small, RollClassList()->Item(0)), 1);
  EXPECT_EQ(TTRollClassRow(&small, RollClassList()->Item(2)), 2);
  EXPECT_EQ(TTRollClassRow(&small, RollClassList()->Item(3)), 3);
  // 7B is left out, so the last included roll class, 8B in row 3, answers for it.
  EXPECT_EQ(TTRollClassRow(&small, RollClassList()->Item(1)), 3);  // not found: the last one's row
  // The three matches left the grid at 2 rows; the failed search grew it to 4 so that row 3
  // exists.
  EXPECT_EQ(small.RowCount(), 4);
}

}  // namespace
