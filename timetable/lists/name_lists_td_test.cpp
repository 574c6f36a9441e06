/*
 * Runs the named-list routines on small models and compares the grid's text, row count and fixed
 * columns with literal expectations. The fixture's helpers add records to the model's lists, and
 * each test lists them again after changing the model or AsgAddMode, so later expectations depend
 * on the steps before them. Rooms are also listed into a locally built grid, which takes the path
 * for grids other than the display ones.
 */
#include "timetable/lists/name_lists_td.h"

#include "platform/grid/adv_string_grid.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_td.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

class NameLists : public TModelTest {
protected:
  TAdvStringGrid* Asg() const { return GetAsg(); }
  QStringList Row(int row) const { return Asg()->Rows(row); }
  // The number is the count before adding plus one, so records made in sequence get 1, 2 and so
  // on; the other helpers number theirs the same way. The code also serves as the name.
  TYearLevelTD* YearLevel(const QString& code) {
    auto* level = new TYearLevelTD(code, code, "", YearLevelList()->Count() + 1);
    YearLevelList()->Add(level);
    return level;
  }
  // The teacher is given by code, with an empty text for none, and the load in hundredths.
  TUnscheduledDutyTD* Duty(const QString& code, int load, const QString& teacher) {
    auto* duty = new TUnscheduledDutyTD("Duty " + code, code, teacher, "", load, UnscheduledDutyList()->Count() + 1);
    UnscheduledDutyList()->Add(duty);
    return duty;
  }
  TYardDutyAreaTD* Area(const QString& code, const QString& name, int site = 1) {
    auto* area = new TYardDutyAreaTD(name, code, "", site, YardDutyAreaList()->Count() + 1);
    YardDutyAreaList()->Add(area);
    return area;
  }

  TGridFormsForTests forms;
};

// An empty list shows its message; the lists that take their first record in the grid keep their
// headings in add mode instead.
TEST_F(NameLists, EmptyListsShowTheirMessageOrTheirHeadingsInAddMode) {
  struct TCase {
    void (*list)(TAdvStringGrid*);
    QString message;
    QStringList addModeHeadings;  // empty: the message also in add mode
  };
  // The last three lists pass true for headings in add mode and so name the headings they keep.
  // The first two leave them empty.
  const TCase cases[] = {
      {ListTIYearLevelCodes, "No year levels have been entered.", {}},
      {ListTIRollClassNames, "No roll classes have been entered.", {}},
      {ListTIRoomNames, "No rooms have been entered.", {"No", "Name", "Code", "Seats", "Allotment", "Notes"}},
      {ListTIUnscheduledDuties, "No unscheduled duties have been entered.", {"No", "Name", "Code", "Load", "Teacher"}},
      {ListTIYardDutyAreaNames, "No yard duty area names have been entered.", {"No", "Code", "Name"}},
  };
  for (const TCase& c : cases) {
    // The message pass comes first, so in the add mode pass the headings have to replace a message
    // already in the grid.
    AsgAddMode = false;
    c.list(Asg());
    EXPECT_EQ(Asg()->RowCount(), 1) << c.message.toStdString();
    EXPECT_EQ(Asg()->Cells(0, 0), c.message);
    AsgAddMode = true;
    c.list(Asg());
    if (c.addModeHeadings.isEmpty()) {
      EXPECT_EQ(Asg()->Cells(0, 0), c.message);
    } else {
      EXPECT_EQ(Row(0), c.addModeHeadings) << c.message.toStdString();
      // The headings are the only row, as no record exists yet.
      EXPECT_EQ(Asg()->RowCount(), 1);
    }
  }
}

TEST_F(NameLists, YearLevelsAndRollClasses) {
  TRollClassTD* a = RollClass("7A");
  RollClass("7B")->SetName("Seven B");
  // The two groups of 3 and 2 periods add up to the allotment of 5 expected for 7A further down.
  ClassGroup(a, 1, 3);
  ClassGroup(a, 2, 2);
  ListTIRollClassNames(Asg());  // no year levels: three columns, allotments computed but not shown
  EXPECT_EQ(Row(0), QStringList({"No ", "Code", "Roll Class Name"}));
  EXPECT_EQ(Row(2), QStringList({"2", "7B", "Seven B"}));

  // The first year level makes the two extra columns appear. The second is not given to a roll
  // class; it is there for the year level listing at the end.
  a->SetYearLevel(YearLevel("7"));
  YearLevel("8");
  ListTIRollClassNames(Asg());
  EXPECT_EQ(Row(0), QStringList({"No ", "Code", "Roll Class Name", "Year Level", "Allotments"}));
  EXPECT_EQ(Row(1), QStringList({"1", "7A", "7A", "7", "5"}));
  // 7B has neither a year level nor a class group: the year level is blank, but the allotment is a
  // written zero.
  EXPECT_EQ(Row(2), QStringList({"2", "7B", "Seven B", "", "0"}));
  EXPECT_EQ(Asg()->FixedCols(), 1);
  // Add mode blanks the allotment of 7A, which was 5 just before, while its column stays.
  AsgAddMode = true;
  ListTIRollClassNames(Asg());
  EXPECT_EQ(Asg()->Cells(4, 1), "");

  ListTIYearLevelCodes(Asg());
  EXPECT_EQ(Row(0), QStringList({"No ", "Year Level"}));
  EXPECT_EQ(Row(2), QStringList({"2", "8"}));
  EXPECT_EQ(Asg()->RowCount(), 3);
}

TEST_F(NameLists, RoomsShowSeatsAllotmentsAndSitesAndTheSortGridEveryRoom) {
  TRoomTD* r1 = Room("R1", 28);
  // R2 covers two cases: it is excluded, so the display grid omits it, and it has no seats, so the
  // other grid shows a blank there.
  Room("R2", 0)->fIncluded = false;
  TRoomTD* r3 = Room("R3", 12);
  r3->SetNote("Lab");
  // Gives R1 a class in a group of 4 periods, hence its allotment of 4 while the other rooms stay
  // at 0.
  Class(ClassGroup(RollClass("7A"), 1, 4), ClassName("SC"), nullptr, r1);

  ListTIRoomNames(Asg());
  EXPECT_EQ(Row(0), QStringList({"No", "Name", "Code", "Seats", "Allotment", "Notes"}));
  ASSERT_EQ(Asg()->RowCount(), 3);  // the excluded room is left out
  EXPECT_EQ(Row(1), QStringList({"1", "R1", "R1", "28", "4", ""}));
  // The second row carries number 3, because the number comes from the record and not from its
  // place in the grid.
  EXPECT_EQ(Row(2), QStringList({"3", "R3", "R3", "12", "0", "Lab"}));

  // This grid is neither GetAsg() nor GetAsg2(), so the filter is off and the three rooms fill
  // four rows with the headings.
  TAdvStringGrid sortGrid;
  ListTIRoomNames(&sortGrid);
  ASSERT_EQ(sortGrid.RowCount(), 4);
  EXPECT_EQ(sortGrid.Rows(2), QStringList({"2", "R2", "R2", "", "0", ""}));  // no seats: empty

  ListTIRoomList(Asg());
  EXPECT_EQ(Asg()->RowCount(), 3);
  EXPECT_EQ(Asg()->FixedCols(), 2);
  // With no room included, the read-only list still writes its headings, so the first cell is "No"
  // and not a message.
  for (TRoomTD* room : RoomList()->Records()) room->fIncluded = false;
  ListTIRoomList(Asg());
  EXPECT_EQ(Asg()->RowCount(), 1);
  EXPECT_EQ(Row(0).first(), "No");

  r3->SetSiteNo(2);
  // The stored site count is cleared after R3 moves to site 2, and the listing still has to find
  // two sites to add the column. The rooms are all excluded by now, yet this grid shows them, with
  // R3 in row 3.
  GetMiscTD()->fNoSites = 0;
  ListTIRoomNames(&sortGrid);
  EXPECT_EQ(sortGrid.Rows(0).last(), "Site");
  EXPECT_EQ(sortGrid.Rows(3).last(), "2");
}

TEST_F(NameLists, DutiesAndYardDutyAreas) {
  Teacher("KIM");
  Duty("LIB", 1250, "KIM");
  Duty("BUS", 0, "");
  ListTIUnscheduledDuties(Asg());
  EXPECT_EQ(Row(0), QStringList({"No", "Name", "Code", "Load", "Teacher"}));
  // The expected teacher text comes from the teacher's own NameListFormat, so the test does not
  // depend on how names are set to be shown.
  EXPECT_EQ(Row(1), QStringList({"1", "Duty LIB", "LIB", "12.50", TeacherList()->Item(0)->NameListFormat()}));
  // A zero load is written in full as "0.00", unlike a room's zero seats, and a duty without a
  // teacher has a blank cell.
  EXPECT_EQ(Row(2), QStringList({"2", "Duty BUS", "BUS", "0.00", ""}));

  Area("OV", "Oval");
  ListTIYardDutyAreaNames(Asg());
  EXPECT_EQ(Row(0), QStringList({"No", "Code", "Name"}));
  EXPECT_EQ(Row(1), QStringList({"1", "OV", "Oval"}));
  Room("R1", 10, 2);
  GetMiscTD()->fNoSites = 0;
  // The area is created on site 1 and moved afterwards; the listing reads the site as it stands
  // when the row is written.
  Area("CA", "Canteen")->fSiteNo = 2;
  ListTIYardDutyAreaNames(Asg());
  EXPECT_EQ(Row(0), QStringList({"No", "Code", "Name", "Site No"}));
  EXPECT_EQ(Row(2), QStringList({"2", "CA", "Canteen", "2"}));
}

}  // namespace
